#include "ui/mydoc.h"

#include "core/sectionfile.h"
#include "runtime/form/savefile.h"
#include "runtime/ui/message.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <span>
#include <unistd.h>

namespace fenwold {
namespace {

// The section's bytes at the start of the file: a regular file is read whole when it is small,
// and only its first bytes, those of the section, otherwise.
QString readSectionBytes(const QString &path, QByteArray &bytes) {
    constexpr qint64 WholeFileLimit = 1 << 20;
    if (QFileInfo(path).isFile() && QFileInfo(path).size() > WholeFileLimit) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("无法打开文件“%1”：%2。")
                .arg(QDir::toNativeSeparators(path), file.errorString());
        bytes = file.read(qint64(sections::SectionFileSize));
        return {};
    }
    const QString failure = runtime::ReadFile(path, WholeFileLimit, bytes);
    bytes.truncate(qsizetype(sections::SectionFileSize));
    return failure;
}

} // namespace

CMyDoc::CMyDoc(QObject *parent) : QObject(parent), pageSize_(600, 1000) {
    setObjectName(QStringLiteral("CMyDoc"));
}

QString CMyDoc::GetTitle() const {
    return pathName_.isEmpty() ? QStringLiteral("无标题") : QFileInfo(pathName_).fileName();
}

bool CMyDoc::HasWritableName() const {
    char target[4096];
    const auto length = ::readlink(QFile::encodeName(pathName_).constData(), target, sizeof target);
    if (length < 0)
        return true; // not a link: the name is the file's own
    const QByteArray raw(target, length);
    return QFile::encodeName(QFile::decodeName(raw)) == raw;
}

void CMyDoc::SetPathName(const QString &path) {
    pathName_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    emit titleChanged();
}

void CMyDoc::SetSection(const sections::SectionRecord &section) {
    section_ = section;
    emit sectionReplaced();
}

bool CMyDoc::OnNewDocument() {
    SetPathName(QString());
    return true;
}

bool CMyDoc::OnOpenDocument(const QString &path) {
    const QString shown = QDir::toNativeSeparators(path);
    // Only the first 124 bytes belong to the section; anything after them is ignored, so a
    // longer file is read only up to them. A pipe, device or folder is refused unopened.
    QByteArray bytes;
    const QString failure = readSectionBytes(path, bytes);
    if (!failure.isEmpty()) {
        runtime::ShowMessage(failure);
        return false;
    }
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    sections::SectionRecord section = section_;
    if (!sections::DecodeSectionFile(std::span(data, std::size_t(bytes.size())), section)) {
        runtime::ShowMessage(
            QStringLiteral("文件“%1”不是完整的截面文件（不足 112 字节），未能打开。").arg(shown));
        return false;
    }
    section_ = section;
    SetPathName(path);
    emit sectionReplaced();
    return true;
}

bool CMyDoc::OnSaveDocument(const QString &path) {
    const sections::SectionFileBytes bytes = sections::EncodeSectionFile(section_);
    const QString failure = runtime::SaveFile(
        path, QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
    if (!failure.isEmpty()) {
        runtime::ShowMessage(failure);
        return false;
    }
    SetPathName(path);
    return true;
}

} // namespace fenwold

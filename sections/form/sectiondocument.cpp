/*
 * Reads and writes the section document. Reading takes the file's leading bytes and decodes them
 * into a record; writing encodes a record and passes the bytes to the shared save routine. Each
 * function returns an empty string on success and a message otherwise.
 */
#include "form/sectiondocument.h"

#include "core/sectionfile.h"
#include "runtime/form/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <span>

namespace fenwold {
namespace {

// The section's bytes at the start of the file: a regular file is read whole when it is small,
// and only its first bytes, those of the section, otherwise.
QString readSectionBytes(const QString &path, QByteArray &bytes) {
    constexpr qint64 WholeFileLimit = 1 << 20;
    // A regular file over 1,048,576 bytes, say 2 MiB, is opened directly and only the section's
    // bytes are read, so the whole file is never loaded.
    if (QFileInfo(path).isFile() && QFileInfo(path).size() > WholeFileLimit) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("无法打开文件“%1”：%2。")
                .arg(QDir::toNativeSeparators(path), file.errorString());
        bytes = file.read(qint64(sections::SectionFileSize));
        return {};
    }
    const QString failure = runtime::ReadFile(path, WholeFileLimit, bytes);
    // Whole or not, only the section's leading bytes go on to decoding.
    bytes.truncate(qsizetype(sections::SectionFileSize));
    return failure;
}

} // namespace

QString ReadSectionDocument(const QString &path, sections::SectionRecord &record) {
    QByteArray bytes;
    if (const QString failure = readSectionBytes(path, bytes); !failure.isEmpty())
        return failure;
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    // Decoding rejects bytes that are too few for a section, which produces the incomplete-file
    // message below.
    if (!sections::DecodeSectionFile(std::span(data, std::size_t(bytes.size())), record))
        return QStringLiteral("文件“%1”不是完整的截面文件（不足 112 字节），未能打开。")
            .arg(QDir::toNativeSeparators(path));
    return {};
}

QString SaveSectionDocument(const QString &path, const sections::SectionRecord &record) {
    const sections::SectionFileBytes bytes = sections::EncodeSectionFile(record);
    return runtime::SaveFile(
        path, QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
}

} // namespace fenwold

/*
 * Holds the open section, its file name and the modified flag, reading and writing through the
 * section document functions and reporting failures with ShowMessage. Replacing the section emits
 * sectionReplaced, and any path change emits titleChanged.
 */
#include "ui/mydoc.h"

#include "form/sectiondocument.h"
#include "runtime/ui/message.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace fenwold {

// The view takes this 600 by 1000 size as the smallest scroll range it offers.
CMyDoc::CMyDoc(QObject *parent) : QObject(parent), pageSize_(600, 1000) {
    setObjectName(QStringLiteral("CMyDoc"));
}

QString CMyDoc::GetTitle() const {
    return pathName_.isEmpty() ? QStringLiteral("无标题") : QFileInfo(pathName_).fileName();
}

bool CMyDoc::HasWritableName() const {
    char target[4096];
    // readlink does not end the text with a zero, so the returned length bounds the bytes.
    const auto length = ::readlink(QFile::encodeName(pathName_).constData(), target, sizeof target);
    if (length < 0)
        return true; // not a link: the name is the file's own
    const QByteArray raw(target, length);
    // The link target is writable when decoding and re-encoding its bytes gives the same bytes
    // back.
    return QFile::encodeName(QFile::decodeName(raw)) == raw;
}

void CMyDoc::SetPathName(const QString &path) {
    // Stored absolute, so later saves do not depend on the current folder.
    pathName_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    emit titleChanged();
}

void CMyDoc::SetSection(const sections::SectionRecord &section) {
    section_ = section;
    modified_ = true;
    emit sectionReplaced();
}

bool CMyDoc::OnNewDocument() {
    SetPathName(QString());
    return true;
}

bool CMyDoc::OnOpenDocument(const QString &path) {
    // Reading goes into a copy, so a failed read leaves section_ as it was.
    sections::SectionRecord section = section_;
    if (const QString failure = ReadSectionDocument(path, section); !failure.isEmpty()) {
        runtime::ShowMessage(failure);
        return false;
    }
    section_ = section;
    modified_ = false;
    SetPathName(path);
    emit sectionReplaced();
    return true;
}

bool CMyDoc::OnSaveDocument(const QString &path) {
    if (const QString failure = SaveSectionDocument(path, section_); !failure.isEmpty()) {
        runtime::ShowMessage(failure);
        return false;
    }
    modified_ = false;
    SetPathName(path);
    return true;
}

} // namespace fenwold

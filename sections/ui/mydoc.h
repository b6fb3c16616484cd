#pragma once

#include "core/sectionrecord.h"

#include <QObject>
#include <QSize>
#include <QString>

namespace fenwold {

// The document of fenwold: the section of the running program, saved to and opened from a
// 124-byte ".xyz" file, its file name and the page size of the view. The section starts at zero
// in every slot; the chooser hands it a computed section, the view draws it. A section computed
// here and not yet saved marks the document modified, so that it is not lost without a question.
class CMyDoc : public QObject {
    Q_OBJECT
public:
    explicit CMyDoc(QObject *parent = nullptr);

    QSize pageSize() const { return pageSize_; }
    const sections::SectionRecord &section() const { return section_; }
    // Replaces the section with one computed here (the chooser's); the view shows it and the
    // document is modified until it is saved.
    void SetSection(const sections::SectionRecord &section);
    QString GetPathName() const { return pathName_; }
    // The file's name, or the untitled name "无标题".
    QString GetTitle() const;
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }
    // False for a file opened under a name that is not valid UTF-8: that name can be read through
    // its link but cannot be written back, so saving asks for a name.
    bool HasWritableName() const;

    // A new document keeps the section as it is; only the name becomes untitled.
    bool OnNewDocument();
    // Reads the file into the section, which then holds nothing unsaved. A file that cannot be
    // read, or holds fewer than 112 bytes, is reported and leaves the section and the document
    // as they were.
    bool OnOpenDocument(const QString &path);
    // Writes the section completely or not at all; a failure is reported and keeps the old file
    // and the document modified.
    bool OnSaveDocument(const QString &path);

signals:
    // The file name changed (title) or the section was replaced (repaint).
    void titleChanged();
    void sectionReplaced();

private:
    void SetPathName(const QString &path);

    QSize pageSize_;
    QString pathName_;
    sections::SectionRecord section_;
    bool modified_ = false;
};

} // namespace fenwold

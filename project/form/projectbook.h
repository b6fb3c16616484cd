#pragma once

#include "project/form/projectfile.h"
#include "project/form/suiteprograms.h"

#include "runtime/form/sheetdocument.h"

#include <QList>
#include <QString>

// The crane's calculation book (起重机计算书) as one runtime::SheetBook: a cover (the title, the
// project, the crane's name and data, the signatures with room for handwritten ones, the
// revision, the date and the book's 校验码), 目录 (each chapter and the page it starts on),
// 结论汇总 (every check of every chapter with its verdict, and the book's), then one chapter per
// case: its sheet computed now on its program's model, under the book's title block, its title
// line numbered "第N章　…". The PDF, Word and OpenDocument writers of runtime/ui print it.
namespace project {

// One chapter as the book gives it.
struct BookChapter {
    int number = 0;
    QString title; // the chapter's title ("主梁截面"), or its sheet's when the project gives none
    QString caseFile;    // as the project keeps it
    QString program;     // empty when no program of the suite has the file
    QString fingerprint; // the case's 校验码; empty when it has no sheet
    // Why the chapter has no sheet (its file missing or broken, another program's) or its
    // calculation stopped (the stop's cause); empty for a sheet that computed.
    QString failure;
    bool computed = false; // a sheet was computed (a stopped calculation has one too)
    bool passes = false;   // computed, not stopped, and every check within its allowable value
    int checks = 0;        // the checks its sheet makes
};

struct ProjectBook {
    runtime::SheetBook book; // parts: cover, contents, summary, then one per chapter
    QList<BookChapter> chapters;
    QString fingerprint; // the book's 校验码
    bool passes = false; // every chapter computed, none stopped, every check passed
};

// The anchor a chapter's part carries and the contents row points at: "chapter-N".
QString ChapterAnchor(int number);

// The book's 校验码: the first 8 hex digits of the SHA-256 over each chapter's program and
// 校验码 in book order ("corvell\t1a2b3c4d\n" per chapter; a chapter without a sheet gives its
// program, or its file, with an empty 校验码).
QString BookFingerprint(const QList<BookChapter> &chapters);

// The book of the project, every chapter computed now. A chapter whose case is missing, broken
// or stops is a chapter that says so, in its part and in the summary; the book is never shorter.
// The date is the book title block's date, or today's.
ProjectBook BuildProjectBook(const Project &project, const Suite &suite);

} // namespace project

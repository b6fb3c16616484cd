#pragma once

#include "project/core/crane.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The crane project: one file for a whole crane, "NAME.cranecalc", UTF-8 JSON:
//   {"program": "cranecalc", "format": 1, "saved": "2026-12-13T15:04:05+08:00",
//    "version": "1.0.0",
//    "sheet":   {the book's title block, as a case keeps its sheet's},
//    "crane":   {"capacity": "20", "trolley": "5.2", "span": "22.5", "class": "A5",
//                "name": "20t 单梁桥式起重机"},
//    "chapters": [{"case": "cases/主梁.corvell", "title": "主梁截面"}, ...]}
// The crane's values are texts as the engineer typed them, so that they go into the cases as
// typed. A chapter names its case file relative to the project file's folder ('/' between
// folders), in book order. The file is read and refused as a case file is: nothing in it is
// run, unknown keys are ignored, and what does not fit is refused with its cause before
// anything changes.
namespace project {

constexpr int ProjectFormat = 1;
// The program a project file belongs to, and its extension.
inline const QString ProjectProgram = QStringLiteral("cranecalc");

// The crane's data, each value as typed (empty: not given).
struct CraneData {
    QString capacity;   // 起重量, t
    QString trolley;    // 小车重, t
    QString span;       // 跨度, m
    QString craneClass; // 工作级别, A1 … A8
    QString name;       // the crane's name, as the book's cover gives it

    // The typed value of a quantity.
    QString text(CraneQuantity quantity) const;
    void setText(CraneQuantity quantity, const QString &text);
    bool operator==(const CraneData &) const = default;
};

// One chapter of the book: a case of one of the nine programs (fenwold: a ".xyz" section).
struct Chapter {
    QString casePath; // relative to the project file's folder, as the file keeps it
    QString title;    // the chapter's title in the book ("主梁截面"); empty: the sheet's own
    bool operator==(const Chapter &) const = default;
};

struct ProjectFile {
    int format = ProjectFormat;
    QString saved; // ISO 8601 with the offset from UTC, as runtime::CaseTime writes it
    QString version;
    QJsonObject sheet; // the book's title block (runtime::SheetTitle's keys), kept as read
    CraneData crane;
    QList<Chapter> chapters;
    bool operator==(const ProjectFile &) const = default;
};

// The file's bytes, as the one save writes them.
QByteArray ProjectJson(const ProjectFile &project);

// An open project: its file and where it lies (chapters are found from its folder).
struct Project {
    QString path; // the project file
    ProjectFile file;
};

// Reads a project out of a file's bytes. Returns empty when it is one, otherwise the cause in
// Chinese naming the file: broken, not a project file, another program's file, a newer format.
// A crane value stored as a JSON number is taken as the text it reads as.
QString ParseProject(const QByteArray &bytes, const QString &fileName, ProjectFile &project);

// Reads a project file through the suite's one reading: the cause as ParseProject gives it, or
// why the file could not be read (missing, not a regular file, over 1 MiB). project is left
// as it was on any refusal.
QString ReadProject(const QString &path, ProjectFile &project);

// Writes the project through the suite's one save, stamped with the moment ("saved") and the
// suite's version: a failed save keeps the old file whole. Returns the cause of a failure,
// empty on success.
QString WriteProject(const QString &path, const ProjectFile &project);

// The file of a chapter's case: its path taken from the project file's folder.
QString ChapterFile(const QString &projectPath, const Chapter &chapter);
// The path a project keeps for a case file: relative to the project file's folder, with '/'.
QString ChapterPathFor(const QString &projectPath, const QString &caseFile);

} // namespace project

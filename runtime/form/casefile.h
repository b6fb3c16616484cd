#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// The case file of a form program: one file per case, named after the case with the program's
// name as extension ("桥机主梁.corvell"), UTF-8 JSON:
//   {"program": "corvell", "format": 1, "saved": "2026-12-12T15:04:05+08:00",
//    "version": "1.0.0",
//    "inputs":  {objectName: text as typed | true/false for an option | a list's item},
//    "results": {objectName: text as shown},
//    "sheet":   {the calculation sheet's title block, kept as read},
//    "window":  objectName of the window it was saved from, only for a program of several}
// Nothing in a case file is run or trusted: it is read as data, unknown keys are ignored, and
// what does not fit is refused with its cause before anything is changed.
namespace runtime {

constexpr int CaseFormat = 1;
// A case is a few kilobytes; a file far larger is no case and is refused unread.
constexpr qint64 MaxCaseBytes = 1024 * 1024;

struct CaseFile {
    QString program;
    int format = CaseFormat;
    QString saved; // ISO 8601 with the offset from UTC
    QString version;
    QJsonObject inputs;
    QJsonObject results;
    QJsonObject sheet;
    // The window the case was saved from, for a program whose case spans several windows
    // ("window": its objectName); empty, and not written, for a program of one window.
    QString window;
};

// The moment as the "saved" key holds it: local time with its offset ("+08:00").
QString CaseTime(const QDateTime &moment);

QByteArray CaseJson(const CaseFile &caseFile);

// Reads the root object of one of the suite's files (a case, a project) out of its bytes and
// checks what every such file heads with: a JSON object, its "program" that of the program
// reading it, its "format" no newer than newestFormat. kind names the file in the causes
// ("算例", "工程"). Returns empty when it is one, otherwise the cause in Chinese (fileName names
// the file in it): not such a file, broken, another program's, a newer format.
QString ParseSuiteFile(const QByteArray &bytes, const QString &fileName, const QString &program,
                       int newestFormat, const QString &kind, QJsonObject &root);
// The cause for a file of that kind whose content does not fit: "算例文件 X 已损坏，不能打开。"
QString BrokenFile(const QString &kind, const QString &fileName);

// Reads the case for program out of a file's bytes. Returns an empty text when it is one,
// otherwise the cause in Chinese (fileName names the file in it): not a case, broken, another
// program's case, a newer format.
QString ParseCase(const QByteArray &bytes, const QString &fileName, const QString &program,
                  CaseFile &caseFile);

// Reads (through ReadFile) and parses a case file; the cause as ParseCase gives it, or why the
// file could not be read (missing, not a regular file, too large).
QString ReadCase(const QString &path, const QString &program, CaseFile &caseFile);

// Writes a case through SaveFile: a failed save keeps the old file whole. Returns the cause of
// a failure, empty on success.
QString WriteCase(const QString &path, const CaseFile &caseFile);

} // namespace runtime

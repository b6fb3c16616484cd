/*
 * Reads and writes stored cases as JSON objects. ParseSuiteFile makes the checks a suite file of
 * any kind must pass (valid JSON, an object, a string "program" and a whole-number "format" of at
 * least 1), then refuses a file of another program or of a newer format. ParseCase adds a case's
 * own parts on top of those checks, and ReadCase and WriteCase join it to ReadFile and SaveFile.
 * CaseJson writes the keys ParseCase reads, with "window" only when it is not empty.
 */
#include "runtime/form/casefile.h"

#include "runtime/form/savefile.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <cstdlib>

namespace runtime {
namespace {

// The kind word placed in the messages, as in "算例文件 x 已损坏".
const QString CaseKind = QStringLiteral("算例");

} // namespace

QString BrokenFile(const QString &kind, const QString &fileName) {
    return QStringLiteral("%1文件 %2 已损坏，不能打开。").arg(kind, fileName);
}

QString ParseSuiteFile(const QByteArray &bytes, const QString &fileName, const QString &program,
                       int newestFormat, const QString &kind, QJsonObject &root) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return BrokenFile(kind, fileName);
    // For an array document object() is empty, so "program" is missing and the check below refuses
    // the file.
    root = document.object();
    const QJsonValue owner = root.value(QStringLiteral("program"));
    const QJsonValue format = root.value(QStringLiteral("format"));
    // The format must be a whole number: 2 passes, while 2.5 or 0 make the file "not a case file".
    if (!document.isObject() || !owner.isString() || !format.isDouble() || format.toDouble() < 1 ||
        format.toDouble() != std::floor(format.toDouble()))
        return QStringLiteral("%1 不是%2文件，不能打开。").arg(fileName, kind);
    if (owner.toString() != program)
        return QStringLiteral("此%1属于 %2，不能在 %3 中打开").arg(kind, owner.toString(), program);
    // Older formats are read; only a newer one is refused.
    if (format.toDouble() > newestFormat)
        return QStringLiteral("%1文件 %2 的格式（第 %3 版）比本程序新，请用新版本的 %4 打开。")
            .arg(kind, fileName)
            .arg(format.toDouble())
            .arg(program);
    // Empty means readable, with root holding the document's object.
    return {};
}

QString CaseTime(const QDateTime &moment) {
    // The offset is written out in hours and minutes: UTC+8 gives 28800 seconds, 480 minutes,
    // "+08:00"; an offset of −12600 seconds gives 210 minutes, "-03:30"; zero gives "+00:00".
    const int offset = moment.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    const QString sign = offset < 0 ? QStringLiteral("-") : QStringLiteral("+");
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + sign +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QByteArray CaseJson(const CaseFile &caseFile) {
    QJsonObject root;
    root.insert(QStringLiteral("program"), caseFile.program);
    root.insert(QStringLiteral("format"), caseFile.format);
    root.insert(QStringLiteral("saved"), caseFile.saved);
    root.insert(QStringLiteral("version"), caseFile.version);
    root.insert(QStringLiteral("inputs"), caseFile.inputs);
    root.insert(QStringLiteral("results"), caseFile.results);
    root.insert(QStringLiteral("sheet"), caseFile.sheet);
    // A missing "window" is read back as an empty string, so leaving it out loses nothing.
    if (!caseFile.window.isEmpty())
        root.insert(QStringLiteral("window"), caseFile.window);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString ParseCase(const QByteArray &bytes, const QString &fileName, const QString &program,
                  CaseFile &caseFile) {
    QJsonObject root;
    if (QString cause = ParseSuiteFile(bytes, fileName, program, CaseFormat, CaseKind, root);
        !cause.isEmpty())
        return cause;
    // A missing part is read as an empty object; a part that is present but not an object makes
    // the file broken.
    for (const char *part : {"inputs", "results", "sheet"}) {
        const QJsonValue value = root.value(QLatin1String(part));
        if (!value.isUndefined() && !value.isObject())
            return BrokenFile(CaseKind, fileName);
    }
    // Program and format are set to the current ones, so a case read from an older format is
    // written back in the newest.
    caseFile.program = program;
    caseFile.format = CaseFormat;
    // A missing or non-string "saved" or "version" is read as an empty string.
    caseFile.saved = root.value(QStringLiteral("saved")).toString();
    caseFile.version = root.value(QStringLiteral("version")).toString();
    caseFile.inputs = root.value(QStringLiteral("inputs")).toObject();
    caseFile.results = root.value(QStringLiteral("results")).toObject();
    caseFile.sheet = root.value(QStringLiteral("sheet")).toObject();
    caseFile.window = root.value(QStringLiteral("window")).toString();
    return {};
}

QString ReadCase(const QString &path, const QString &program, CaseFile &caseFile) {
    QByteArray bytes;
    // The read is limited to MaxCaseBytes; messages name the file without its directory.
    const QString cause = ReadFile(path, MaxCaseBytes, bytes);
    if (!cause.isEmpty())
        return cause;
    return ParseCase(bytes, QFileInfo(path).fileName(), program, caseFile);
}

QString WriteCase(const QString &path, const CaseFile &caseFile) {
    return SaveFile(path, CaseJson(caseFile));
}

} // namespace runtime

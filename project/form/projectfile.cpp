/*
 * Reads and writes the project file as JSON. ParseProject checks the suite header through
 * runtime::ParseSuiteFile, then reads the optional sheet object, the crane values and the chapters
 * into a fresh ProjectFile. That file replaces the caller's only when everything parses.
 * ProjectJson and WriteProject write it back, WriteProject stamping the format, save time and
 * suite version. One key table drives both reading and writing of the crane values. Chapter case
 * paths are kept relative to the project's directory and resolved against it.
 */
#include "project/form/projectfile.h"

#include "runtime/form/casefile.h"
#include "runtime/form/programinfo.h"
#include "runtime/form/savefile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <array>
#include <utility>

namespace project {
namespace {

const QString ProjectKind = QStringLiteral("工程");
// A project is a page of text; a file far larger is no project and is refused unread.
constexpr qint64 MaxProjectBytes = 1024 * 1024;

// A JSON key of the crane object and the CraneData member it fills or is written from.
struct CraneKey {
    const char *key;
    QString CraneData::*member;
};

const std::array<CraneKey, 5> &craneKeys() {
    static const std::array<CraneKey, 5> keys{{{"capacity", &CraneData::capacity},
                                               {"trolley", &CraneData::trolley},
                                               {"span", &CraneData::span},
                                               {"class", &CraneData::craneClass},
                                               {"name", &CraneData::name}}};
    return keys;
}

// Class breaks out to the shared return, which also answers any value outside the listed
// enumerators.
QString CraneData::*memberOf(CraneQuantity quantity) {
    switch (quantity) {
    case CraneQuantity::Capacity:
        return &CraneData::capacity;
    case CraneQuantity::Trolley:
        return &CraneData::trolley;
    case CraneQuantity::Span:
        return &CraneData::span;
    case CraneQuantity::Class:
        break;
    }
    return &CraneData::craneClass;
}

// A stored crane value as its text: a text as it is, a number as JSON writes it ("22.5").
bool craneText(const QJsonValue &value, QString &text) {
    // A missing or null value reads as empty text and is accepted.
    if (value.isUndefined() || value.isNull()) {
        text.clear();
        return true;
    }
    if (value.isString()) {
        text = value.toString();
        return true;
    }
    // Booleans, arrays and objects are refused, which fails the whole crane object.
    if (!value.isDouble())
        return false;
    // The number is wrapped in a one-element array, serialized compactly and stripped of its
    // brackets: 22.5 gives "[22.5]" and then "22.5".
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    text = QString::fromUtf8(array.mid(1, array.size() - 2));
    return true;
}

bool readCrane(const QJsonValue &value, CraneData &crane) {
    // A missing crane object is accepted and leaves the crane empty, since the caller reads into a
    // fresh ProjectFile.
    if (value.isUndefined())
        return true;
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    for (const CraneKey &key : craneKeys())
        if (!craneText(object.value(QLatin1String(key.key)), crane.*key.member))
            return false;
    return true;
}

bool readChapters(const QJsonValue &value, QList<Chapter> &chapters) {
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    // Every entry must be an object with a non-empty string case and, optionally, a string title;
    // a missing title reads as empty. One bad entry fails the whole list.
    for (const QJsonValue &entry : value.toArray()) {
        const QJsonValue casePath = entry.toObject().value(QStringLiteral("case"));
        const QJsonValue title = entry.toObject().value(QStringLiteral("title"));
        if (!entry.isObject() || !casePath.isString() || casePath.toString().isEmpty() ||
            !(title.isString() || title.isUndefined()))
            return false;
        chapters.append({casePath.toString(), title.toString()});
    }
    return true;
}

} // namespace

QString CraneData::text(CraneQuantity quantity) const {
    return this->*memberOf(quantity);
}

void CraneData::setText(CraneQuantity quantity, const QString &text) {
    this->*memberOf(quantity) = text;
}

QByteArray ProjectJson(const ProjectFile &project) {
    QJsonObject crane;
    // Every key is written as a string, even when empty, whereas reading also accepts numbers.
    for (const CraneKey &key : craneKeys())
        crane.insert(QLatin1String(key.key), project.crane.*key.member);
    QJsonArray chapters;
    for (const Chapter &chapter : project.chapters)
        chapters.append(QJsonObject{{QStringLiteral("case"), chapter.casePath},
                                    {QStringLiteral("title"), chapter.title}});
    QJsonObject root;
    root.insert(QStringLiteral("program"), ProjectProgram);
    root.insert(QStringLiteral("format"), project.format);
    root.insert(QStringLiteral("saved"), project.saved);
    root.insert(QStringLiteral("version"), project.version);
    root.insert(QStringLiteral("sheet"), project.sheet);
    root.insert(QStringLiteral("crane"), crane);
    root.insert(QStringLiteral("chapters"), chapters);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString ParseProject(const QByteArray &bytes, const QString &fileName, ProjectFile &project) {
    QJsonObject root;
    if (QString cause = runtime::ParseSuiteFile(bytes, fileName, ProjectProgram, ProjectFormat,
                                                ProjectKind, root);
        !cause.isEmpty())
        return cause;
    // Parsing goes into a fresh ProjectFile, so on any failure the caller's project is left
    // unchanged.
    ProjectFile read;
    const QJsonValue sheet = root.value(QStringLiteral("sheet"));
    if ((!sheet.isUndefined() && !sheet.isObject()) ||
        !readCrane(root.value(QStringLiteral("crane")), read.crane) ||
        !readChapters(root.value(QStringLiteral("chapters")), read.chapters))
        return runtime::BrokenFile(ProjectKind, fileName);
    // A missing or non-string saved or version reads as empty; a missing sheet becomes an empty
    // object.
    read.saved = root.value(QStringLiteral("saved")).toString();
    read.version = root.value(QStringLiteral("version")).toString();
    read.sheet = sheet.toObject();
    project = std::move(read);
    return {};
}

QString ReadProject(const QString &path, ProjectFile &project) {
    QByteArray bytes;
    if (QString cause = runtime::ReadFile(path, MaxProjectBytes, bytes); !cause.isEmpty())
        return cause;
    return ParseProject(bytes, QFileInfo(path).fileName(), project);
}

QString WriteProject(const QString &path, const ProjectFile &project) {
    // The stamps go on a copy, so the caller's project keeps its own format, saved and version.
    ProjectFile stamped = project;
    stamped.format = ProjectFormat;
    stamped.saved = runtime::CaseTime(QDateTime::currentDateTime());
    stamped.version = runtime::SuiteVersion();
    return runtime::SaveFile(path, ProjectJson(stamped));
}

QString ChapterFile(const QString &projectPath, const Chapter &chapter) {
    // Resolves the case path against the project's directory and removes "." and "..": for a
    // project in /w, "../c/a.case" gives "/c/a.case".
    return QDir::cleanPath(QFileInfo(projectPath).absoluteDir().filePath(chapter.casePath));
}

QString ChapterPathFor(const QString &projectPath, const QString &caseFile) {
    // The inverse of ChapterFile: /w/cases/a.case for a project in /w gives "cases/a.case", which
    // ChapterFile resolves back.
    return QFileInfo(projectPath)
        .absoluteDir()
        .relativeFilePath(QFileInfo(caseFile).absoluteFilePath());
}

} // namespace project

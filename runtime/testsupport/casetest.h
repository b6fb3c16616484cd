#pragma once

// Helpers for testing a form window's cases: save and open through its menus with the file
// dialog answered, read every field at once, and the files every window must refuse.

#include "runtime/testsupport/formtest.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMenuBar>

namespace formtest {

// The controller of a window with cases; a window without one ends the test run.
inline runtime::CaseController *Cases(const QWidget *window) {
    runtime::CaseController *cases = runtime::CaseController::Of(window);
    if (!cases)
        qFatal("window %s has no case menus", qPrintable(window->objectName()));
    return cases;
}

// Every field of the window as it shows it, by objectName (an option: "1" when selected).
inline QMap<QString, QString> FieldTexts(const QWidget *window) {
    const runtime::FormFields &fields = Cases(window)->fields();
    QMap<QString, QString> texts;
    for (const runtime::FieldSpec &spec : fields.table())
        texts.insert(spec.name, fields.text(spec.name));
    return texts;
}

// Presses a menu entry of the window by its objectName.
inline void Trigger(const QWidget *window, const QString &actionName) {
    Find<QAction>(Cases(window)->menuBar(), actionName)->trigger();
}

// Presses a menu entry whose file dialog is answered with path (empty: cancel).
inline void TriggerWithFile(const QWidget *window, const QString &actionName, const QString &path) {
    FileDialogAnswerer answer(path);
    Trigger(window, actionName);
}

inline QJsonObject ReadJson(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A file a window must refuse to open, and a part of the message that names the cause.
struct BadCase {
    QString name;
    QString path;
    QString cause;
};

// Writes into folder the files every form program refuses, made from one of its good cases:
// truncated, not a case, another program's, of a newer format, a text longer than a field,
// 20 MB, and a folder named like a case.
inline QList<BadCase> WriteBadCases(const QString &folder, const QString &goodCase) {
    QFile good(goodCase);
    if (!good.open(QIODevice::ReadOnly))
        qFatal("no good case %s", qPrintable(goodCase));
    const QByteArray bytes = good.readAll();
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    const QString program = root.value("program").toString();
    const QString extension = "." + program;
    QList<BadCase> cases;
    auto write = [&](const QString &name, const QByteArray &content, const QString &cause) {
        const QString path = QDir(folder).filePath(name + extension);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        cases.append({name, path, cause});
    };
    auto changed = [&](const QString &key, const QJsonValue &value) {
        QJsonObject copy = root;
        copy.insert(key, value);
        return QJsonDocument(copy).toJson();
    };
    write("truncated", bytes.left(bytes.size() / 2), "已损坏");
    write("not a case", R"({"title": "桥机"})", "不是算例文件");
    const QString other = program == "corvell" ? "ardmere" : "corvell";
    write("other program", changed("program", other),
          QStringLiteral("此算例属于 %1，不能在 %2 中打开").arg(other, program));
    write("newer format", changed("format", 2), "比本程序新");
    QJsonObject inputs = root.value("inputs").toObject();
    for (auto input = inputs.begin(); input != inputs.end(); ++input)
        if (input->isString()) {
            *input = QString(40000, u'9');
            break;
        }
    write("text too long", changed("inputs", inputs), "过长");
    write("20 MB", QByteArray(20 * 1024 * 1024, ' '), "太大");
    const QString folderCase = QDir(folder).filePath("folder" + extension);
    QDir().mkpath(folderCase);
    cases.append({"folder", folderCase, "不是普通文件"});
    return cases;
}

} // namespace formtest

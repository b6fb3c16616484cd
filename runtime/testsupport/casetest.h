#pragma once

// Helpers for testing a form window's cases: save and open through its menus with the file
// dialog answered, read every field at once, and the files every window must refuse.

#include "runtime/testsupport/formtest.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formwidgets.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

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
    for (const runtime::FieldRow &row : fields.table())
        texts.insert(row.name, fields.text(row.name));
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

// What is wrong with a saved case file of program: "" when its keys are those of a case, its
// format 1, its time ISO 8601 with an offset, and it holds every input and result of window.
// A program whose case spans several windows also names the window ("window").
inline QString CaseFileProblem(const QString &path, const QWidget *window) {
    QJsonObject saved = ReadJson(path);
    if (saved.value("window").toString() == window->objectName())
        saved.remove("window");
    const QStringList keys{"format", "inputs", "program", "results", "saved", "sheet", "version"};
    if (saved.keys() != keys)
        return "keys " + saved.keys().join(",");
    runtime::CaseController *cases = Cases(window);
    if (saved.value("program").toString() != cases->info().name ||
        saved.value("format") != QJsonValue(1) ||
        saved.value("version").toString() != runtime::SuiteVersion())
        return "program, format or version";
    if (!QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$)")
             .match(saved.value("saved").toString())
             .hasMatch())
        return "saved " + saved.value("saved").toString();
    const QJsonObject inputs = saved.value("inputs").toObject();
    const QJsonObject results = saved.value("results").toObject();
    for (const QString &name : cases->fields().inputNames())
        if (!inputs.contains(name))
            return "no input " + name;
    for (const QString &name : cases->fields().resultNames())
        if (!results.value(name).isString())
            return "no result " + name;
    return {};
}

// The picture of a program's window as it opens the case given on its command line, taken by
// the program itself (CRANE_SNAPSHOT) run in folder, with its settings kept there. A null
// picture when the program failed.
inline QImage PictureOfProgramOpening(const QString &program, const QString &caseFile,
                                      const QString &folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString picture = QDir(folder).filePath("opened.png");
    QFile::remove(picture);
    environment.insert("CRANE_SNAPSHOT", picture);
    environment.insert("XDG_CONFIG_HOME", QDir(folder).filePath("config"));
    process.setProcessEnvironment(environment);
    process.start(program, {caseFile});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QImage(picture);
}

// The picture of a window as the program shows it on its own: active, the focus in the
// field that has it at start. Set the program's font (runtime::FormFont) on the application
// first.
inline QImage PictureOfWindow(QWidget *window, QWidget *focusAtStart) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {};
    focusAtStart->setFocus();
    return window->grab().toImage();
}

inline int DifferingPixels(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// What is wrong when window opens a file it must refuse: "" when one message naming cause
// was shown and the fields, title and current file are as before.
inline QString RefusalProblem(QWidget *window, const QString &file, const QString &cause,
                              MessageRecorder &recorder) {
    const QMap<QString, QString> before = FieldTexts(window);
    const QString title = window->windowTitle();
    const QString current = Cases(window)->currentFile();
    recorder.clear();
    TriggerWithFile(window, "caseOpen", file);
    if (recorder.messages.size() != 1 || !recorder.messages[0].text.contains(cause))
        return "messages: " + recorder.texts().join(" | ");
    if (FieldTexts(window) != before || window->windowTitle() != title ||
        Cases(window)->currentFile() != current)
        return "the window changed";
    return {};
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
    cases.append({"folder", folderCase, "不是文件"});
    return cases;
}

// The columns and rows of a refusals test: every file WriteBadCases makes from good.
inline void AddRefusalRows(const QString &folder, const QString &good) {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cause");
    for (const BadCase &bad : WriteBadCases(folder, good))
        QTest::newRow(qPrintable(bad.name)) << bad.path << bad.cause;
}

// What is wrong with the picture of program opening caseFile from its command line, run in
// folder: "" when it differs from expected in fewer than 100 pixels (the text cursor may blink
// differently; the texts of the fields are thousands of pixels). area (when given) leaves out
// what changes by itself.
inline QString CommandLinePictureProblem(const QString &program, const QString &caseFile,
                                         const QString &folder, const QImage &expected,
                                         const QRect &area = {}) {
    const QImage shown = PictureOfProgramOpening(program, caseFile, folder);
    if (shown.isNull())
        return "the program showed no picture";
    const int differing = area.isNull() ? DifferingPixels(shown, expected)
                                        : DifferingPixels(shown.copy(area), expected.copy(area));
    return differing < 100 ? QString() : QStringLiteral("%1 pixels differ").arg(differing);
}

// What every case test of a form program starts from: the program's own font (for the
// pictures) and empty settings, a message recorder, a shown window of type W, and a folder
// for the cases. The test's slots initTestCase, init and cleanup call startTests, startTest
// and endTest.
template <class W> class CaseFixture {
protected:
    explicit CaseFixture(QString program) : program_(std::move(program)) {}
    virtual ~CaseFixture() = default;

    // A new window, shown; prepare sets up what the program sets up before showing it.
    std::unique_ptr<W> newWindow() {
        auto window = std::make_unique<W>();
        prepare(*window);
        window->show();
        return window;
    }
    virtual void prepare(W &) {}

    // A new window that opened the case saved; the test's window is hidden, so that the new
    // one shows as the program alone would.
    std::unique_ptr<W> openedWindow(const QString &saved) {
        auto fresh = newWindow();
        TriggerWithFile(fresh.get(), "caseOpen", saved);
        window_->hide();
        return fresh;
    }

    // What is wrong with the picture of program opening saved from its command line: "" when
    // it is the picture of a window here that opened saved, with the focus in focused.
    QString commandLineProblem(const QString &program, const QString &saved,
                               const QString &focused) {
        auto fresh = openedWindow(saved);
        const QImage expected = PictureOfWindow(fresh.get(), Find<QWidget>(fresh.get(), focused));
        return CommandLinePictureProblem(program, saved, folder_.path(), expected);
    }

    void startTests() {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setFont(runtime::FormFont());
        QVERIFY(folder_.isValid());
    }
    void startTest() {
        QSettings("cranecalc", program_).clear();
        QSettings("cranecalc", "cranecalc").remove("sheet"); // the suite's title block
        // Made before the window, it takes what the window says as it opens.
        recorder_ = std::make_unique<MessageRecorder>();
        window_ = newWindow();
    }
    // Closes the window without keeping its case, and the windows it left for deletion.
    void endTest() {
        QuestionAnswerer discard("不保存");
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        recorder_.reset();
    }

    // The calculation sheet of the test's window, as it would be printed now.
    runtime::SheetContent sheet() const {
        return runtime::SheetController::Of(window_.get())->content();
    }

    // Tab walks the named inputs of window in the order they are read.
    static void compareTabWithReading(QWidget *window, const QStringList &inputs) {
        QCOMPARE(FocusOrder(window, inputs), ReadingOrder(window, inputs));
    }
    // What is wrong when the test's window opens the file of the current refusals row (see
    // AddRefusalRows).
    QString refusalProblem() {
        QFETCH(QString, file);
        QFETCH(QString, cause);
        return RefusalProblem(window_.get(), file, cause, *recorder_);
    }

    const QString program_;
    QTemporaryDir folder_;
    std::unique_ptr<W> window_;
    std::unique_ptr<MessageRecorder> recorder_;
};

} // namespace formtest

/*
 * Drives the girder main window through its widgets, found by objectName: it types into line
 * edits, presses buttons and switches the SSTab1 tab control, then saves and opens case files
 * through actions triggered with a file path. CorvellCasesTest inherits CaseFixture, whose
 * startTests, startTest and endTest bracket the whole run and each test. The fixture also supplies
 * window_, folder_, recorder_, newWindow, openedWindow and the refusal helpers. savedGirders
 * builds the solved, saved case that the round trip, command-line and refusal tests start from,
 * and the --check test runs the program as a separate process on a file saved from the window.
 */
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "ui/mainwindow.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

using formtest::Find;
using formtest::TriggerWithFile;

namespace {

// Types into fields of window, by objectName.
void type(QWidget *window, const QList<QPair<QString, QString>> &entries) {
    for (const auto &[name, text] : entries)
        formtest::TypeInto(Find<QLineEdit>(window, name), text);
}

void click(QWidget *window, const QString &button) {
    formtest::Click(Find<QPushButton>(window, button));
}

QTabWidget *tabs(QWidget *window) {
    // Index 0 shows the box girder and index 1 the I-beam girder, as the rows below use them.
    return Find<QTabWidget>(window, "SSTab1");
}

} // namespace

class CorvellCasesTest : public QObject, formtest::CaseFixture<girder::MainWindow> {
    Q_OBJECT
public:
    CorvellCasesTest() : CaseFixture("corvell") {}

private slots:
    // Qt Test calls initTestCase once before the first test, and init before and cleanup after
    // every test function and data row, so the fixture brackets each run.
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void roundTrip();
    void openedFromTheCommandLine();
    void refusals_data();
    void refusals();
    void checkOfASavedCaseAgrees_data();
    void checkOfASavedCaseAgrees();

private:
    // Both girders solved for P = 10 t, L = 20 m with the estimated moments of inertia, the
    // I-beam girder's tab shown, saved under name.
    QString savedGirders(const QString &name, QWidget *window) {
        // Load and span go in before Command3 so the estimate can fill the required moments: 80 ×
        // 10 × 20² = 320000 for Ix, which roundTrip finds saved in Text17, and 20 × 10 × 20² =
        // 80000 for Iy.
        type(window, {{"Text15", "10"}, {"Text16", "20"}});
        click(window, "Command3");
        // The box section is typed on tab 0 and solved with Command1 before the tab is switched,
        // so both tabs hold results when the case is saved.
        type(window, {{"Text1", "10"},
                      {"Text2", "10"},
                      {"Text3", "6"},
                      {"Text4", "300"},
                      {"Text5", "300"},
                      {"Text6", "280"},
                      {"Text7", "800"}});
        click(window, "Command1");
        tabs(window)->setCurrentIndex(1);
        // Text35 is typed as 5e2 rather than 500 so roundTrip can check that the file keeps the
        // text as it was typed.
        type(window, {{"Text22", "400"},
                      {"Text23", "300"},
                      {"Text24", "200"},
                      {"Text25", "300"},
                      {"Text26", "300"},
                      {"Text27", "100"},
                      {"Text28", "8"},
                      {"Text29", "8"},
                      {"Text30", "10"},
                      {"Text31", "900"},
                      {"Text32", "100"},
                      {"Text33", "60"},
                      {"Text34", "9000"},
                      {"Text35", "5e2"}});
        click(window, "Command4");
        // The returned path is the name as given; roundTrip appends .corvell itself for a name
        // passed without it.
        const QString path = QDir(folder_.path()).filePath(name);
        TriggerWithFile(window, "caseSave", path);
        return path;
    }
};

void CorvellCasesTest::tabFollowsReadingOrder_data() {
    QTest::addColumn<int>("tab");
    // the tab control, the tab's inputs, load and span, the required moments of inertia
    QTest::addColumn<int>("reachable");
    // 1 + 7 + 2 + 2 = 12 inputs with the box tab shown, and 1 + 14 + 2 + 2 = 19 with the I-beam
    // tab.
    QTest::newRow("box girder shown") << 0 << 1 + 7 + 2 + 2;
    QTest::newRow("I-beam girder shown") << 1 << 1 + 14 + 2 + 2;
}

// Tab reaches the inputs of the tab shown, never those hidden behind the other tab.
void CorvellCasesTest::tabFollowsReadingOrder() {
    QFETCH(int, tab);
    QFETCH(int, reachable);
    tabs(window_.get())->setCurrentIndex(tab);
    QStringList inputs;
    // Only inputs visible within the window count, so those on the hidden tab are dropped before
    // the count and the order are compared.
    for (const QString &name : formtest::Cases(window_.get())->fields().inputNames())
        if (Find<QWidget>(window_.get(), name)->isVisibleTo(window_.get()))
            inputs << name;
    QCOMPARE(inputs.size(), reachable);
    compareTabWithReading(window_.get(), inputs);
}

void CorvellCasesTest::roundTrip() {
    const QString saved = savedGirders("桥机主梁", window_.get()) + ".corvell";
    const QMap<QString, QString> shown = formtest::FieldTexts(window_.get());
    QCOMPARE(shown.value("Text21"), QStringLiteral("强度不合格"));
    QCOMPARE(shown.value("Text39"), QStringLiteral("220543.100825181"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("【corvell】 - 桥机主梁.corvell"));
    const QString problem = formtest::CaseFileProblem(saved, window_.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QJsonObject json = formtest::ReadJson(saved);
    const QJsonObject inputs = json.value("inputs").toObject();
    // The tab is stored by its caption text, and the fresh window below must map it back to index
    // 1.
    QCOMPARE(inputs.value("SSTab1").toString(), QStringLiteral("国产工字钢包梁"));
    QCOMPARE(inputs.value("Text35").toString(), QStringLiteral("5e2"));
    QCOMPARE(inputs.value("Text7").toString(), QStringLiteral("800"));
    // The required moments of inertia are inputs, as the estimate filled them.
    QCOMPARE(inputs.value("Text17").toString(), QStringLiteral("320000"));
    const QJsonObject results = json.value("results").toObject();
    // Text17 must appear under inputs only, not also among the results.
    QVERIFY(!results.contains("Text17"));
    QCOMPARE(results.value("Text44").toString(), QStringLiteral("刚度不合格"));

    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", saved);
    // Every field's text in the reopened window must equal what the saving window showed, results
    // included, with no message recorded.
    QCOMPARE(formtest::FieldTexts(fresh.get()), shown);
    QCOMPARE(tabs(fresh.get())->currentIndex(), 1);
    QCOMPARE(fresh->windowTitle(), QStringLiteral("【corvell】 - 桥机主梁.corvell"));
    QVERIFY(recorder_->messages.isEmpty());
}

void CorvellCasesTest::openedFromTheCommandLine() {
    // The clock shows the same moment in both pictures.
    qputenv("CRANE_SNAPSHOT", "unused.png");
    const QString saved = savedGirders("girders.corvell", window_.get());
    auto fresh = openedWindow(saved);
    QTest::qWait(150); // a tick of the clock
    const QImage expected =
        formtest::PictureOfWindow(fresh.get(), Find<QWidget>(fresh.get(), "SSTab1"));
    // The variable is cleared before the separate program is started; that run is given the saved
    // file, the test folder and the picture it must match.
    qunsetenv("CRANE_SNAPSHOT");
    const QString problem =
        formtest::CommandLinePictureProblem(CORVELL_PROGRAM, saved, folder_.path(), expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void CorvellCasesTest::refusals_data() {
    // Qt Test calls a data function outside init and cleanup, so this builds its own window rather
    // than using window_.
    auto window = newWindow();
    const QString good = savedGirders("good.corvell", window.get());
    formtest::AddRefusalRows(folder_.path(), good);

    // A tab the window does not have.
    QJsonObject root = formtest::ReadJson(good);
    QJsonObject inputs = root.value("inputs").toObject();
    // 箱形主梁 is not one of the tab control's entries, so opening this file must be refused with the
    // message given in the row.
    inputs.insert("SSTab1", "箱形主梁");
    root.insert("inputs", inputs);
    const QString noSuchTab = QDir(folder_.path()).filePath("no such tab.corvell");
    QFile file(noSuchTab);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
    QTest::newRow("no such tab") << noSuchTab << "“箱形主梁”不在列表中";
}

void CorvellCasesTest::refusals() {
    // Text1 holds 7 in the window when refusalProblem takes the current row.
    type(window_.get(), {{"Text1", "7"}});
    const QString problem = refusalProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void CorvellCasesTest::checkOfASavedCaseAgrees_data() {
    QTest::addColumn<int>("tab");
    QTest::newRow("box girder") << 0;
    QTest::newRow("I-beam girder") << 1;
}

// A case saved after the estimate and the solve of the girder shown is recomputed to the same
// texts by --check, which needs no display.
void CorvellCasesTest::checkOfASavedCaseAgrees() {
    QFETCH(int, tab);
    tabs(window_.get())->setCurrentIndex(tab);
    // The estimate fills 80 × 12.5 × 22² = 484000 and 20 × 12.5 × 22² = 121000 as the requirements
    // the solve is checked against.
    type(window_.get(), {{"Text15", "12.5"}, {"Text16", "22"}});
    click(window_.get(), "Command3");
    // Only the tab shown gets its section typed; the I-beam list leaves Text32 untouched, unlike
    // savedGirders.
    if (tab == 0)
        type(window_.get(), {{"Text1", "12"},
                             {"Text2", "10"},
                             {"Text3", "6"},
                             {"Text4", "400"},
                             {"Text5", "380"},
                             {"Text6", "300"},
                             {"Text7", "1000"}});
    else
        type(window_.get(), {{"Text22", "400"},
                             {"Text23", "300"},
                             {"Text24", "200"},
                             {"Text25", "300"},
                             {"Text26", "300"},
                             {"Text27", "100"},
                             {"Text28", "8"},
                             {"Text29", "8"},
                             {"Text30", "10"},
                             {"Text31", "900"},
                             {"Text33", "60"},
                             {"Text34", "9000"},
                             {"Text35", "500"}});
    click(window_.get(), tab == 0 ? "Command1" : "Command4");
    const QString path = QDir(folder_.path()).filePath("girder.corvell");
    TriggerWithFile(window_.get(), "caseSave", path);
    QVERIFY(QFile::exists(path));

    QProcess check;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An unknown platform name makes any attempt to start the GUI fail, so a passing run shows
    // that --check does without one.
    environment.insert("QT_QPA_PLATFORM", "nosuch");
    check.setProcessEnvironment(environment);
    check.start(CORVELL_PROGRAM, {"--check", path});
    // Waits up to 30 s; a run that does not finish in time fails here before the output is read.
    QVERIFY(check.waitForFinished(30000));
    // The case's 校验码, then its verdict.
    const QString out = QString::fromUtf8(check.readAllStandardOutput());
    // The first line must be the path, a tab, 校验码, a tab and eight lowercase hexadecimal digits.
    QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(path) + "\t校验码\t[0-9a-f]{8}\n")
                 .match(out)
                 .hasMatch(),
             qPrintable(out));
    // The verdict line comes last: the path, a tab and 一致, and the exit code must be 0 as well.
    QVERIFY(out.endsWith("\n" + path + "\t一致\n"));
    QCOMPARE(check.exitCode(), 0);
}

QTEST_MAIN(CorvellCasesTest)
#include "tst_corvellcases.moc"

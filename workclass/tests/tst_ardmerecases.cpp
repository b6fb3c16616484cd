/*
 * Drives ardmere's main window through its case files: the Tab order of its fields, saving and
 * reopening a case, opening one from the command line, and refusing bad files. Every test fills
 * the same crane through savedCrane, clicks Command1 to find its class and saves it with the
 * caseSave action. The later checks compare against that saved file or the window it came from.
 * The fixture's startTests, startTest and endTest bracket the whole run and each test.
 */
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "ui/mainwindow.h"

#include <QLineEdit>
#include <QPushButton>

using formtest::Find;
using formtest::TriggerWithFile;

class ArdmereCasesTest : public QObject, formtest::CaseFixture<workclass::MainWindow> {
    Q_OBJECT
public:
    ArdmereCasesTest() : CaseFixture("ardmere") {}

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void tabFollowsReadingOrder();
    void roundTrip();
    void openedFromTheCommandLine();
    void refusals_data();
    void refusals();

private:
    // 8 h a day, a cycle every 5 min, 20 years; loads 10 t at 50 %, 5 t at 30 %, 2 t at 20 %
    // of a maximum of 10 t: class A8/5m, saved under name.
    QString savedCrane(const QString &name, QWidget *window) {
        // C = 8×270×20×60/5 = 518400, which falls in row U6, and Kp = 0.5 + 0.0375 + 0.0016 =
        // 0.5391, which falls in column Q4; together they give A8/5m. Loads 4 and 5 stay empty.
        const QList<QPair<QString, QString>> typed{
            {"Text1", "8"},  {"Text2", "5"}, {"Text3", "20"}, {"Text4", "10"}, {"Text5", "10"},
            {"Text6", "50"}, {"Text7", "5"}, {"Text8", "30"}, {"Text9", "2"},  {"Text10", "20"}};
        for (const auto &[field, text] : typed)
            formtest::TypeInto(Find<QLineEdit>(window, field), text);
        formtest::Click(Find<QPushButton>(window, "Command1"));
        const QString path = QDir(folder_.path()).filePath(name);
        TriggerWithFile(window, "caseSave", path);
        return path;
    }
};

void ArdmereCasesTest::tabFollowsReadingOrder() {
    const QStringList inputs = formtest::Cases(window_.get())->fields().inputNames();
    // Fourteen inputs: four duty fields and five loads with their shares. The class in Text15 is a
    // result, not an input.
    QCOMPARE(inputs.size(), 14);
    compareTabWithReading(window_.get(), inputs);
    // The calculate button stands above the class it finds, which Tab passes over.
    const QStringList rightColumn{"Command1", "Command4"};
    QCOMPARE(formtest::FocusOrder(window_.get(), rightColumn), rightColumn);
}

void ArdmereCasesTest::roundTrip() {
    const QString saved = savedCrane("A5桥机", window_.get());
    const QMap<QString, QString> shown = formtest::FieldTexts(window_.get());
    // The extension is added to the name on save, so the file on disk is saved + ".ardmere".
    QCOMPARE(shown.value("Text15"), QStringLiteral("A8/5m"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("【ardmere】 - A5桥机.ardmere"));
    const QString problem = formtest::CaseFileProblem(saved + ".ardmere", window_.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QJsonObject file = formtest::ReadJson(saved + ".ardmere");
    QCOMPARE(file.value("inputs").toObject().value("Text6").toString(), QStringLiteral("50"));
    // A share left untyped is stored as empty text.
    QCOMPARE(file.value("inputs").toObject().value("Text14").toString(), QString());
    QCOMPARE(file.value("results").toObject().value("Text15").toString(), QStringLiteral("A8/5m"));

    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", saved + ".ardmere");
    QCOMPARE(formtest::FieldTexts(fresh.get()), shown);
    QCOMPARE(fresh->windowTitle(), QStringLiteral("【ardmere】 - A5桥机.ardmere"));
    // Reopening a valid case must show no message.
    QVERIFY(recorder_->messages.isEmpty());
}

void ArdmereCasesTest::openedFromTheCommandLine() {
    // This name already ends in .ardmere, so the returned path is passed on as it stands.
    const QString saved = savedCrane("crane.ardmere", window_.get());
    auto fresh = openedWindow(saved);
    const QImage expected =
        formtest::PictureOfWindow(fresh.get(), Find<QLineEdit>(fresh.get(), "Text1"));
    // The running clock of the status bar shows another second in the other process.
    const QRect aboveClock(0, 0, expected.width(), Find<QWidget>(fresh.get(), "St1")->y());
    const QString problem = formtest::CommandLinePictureProblem(
        ARDMERE_PROGRAM, saved, folder_.path(), expected, aboveClock);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ArdmereCasesTest::refusals_data() {
    auto window = newWindow();
    // A valid file saved from its own window is the base the refusal rows are built from.
    const QString good = savedCrane("good.ardmere", window.get());
    formtest::AddRefusalRows(folder_.path(), good);
}

void ArdmereCasesTest::refusals() {
    formtest::TypeInto(Find<QLineEdit>(window_.get(), "Text4"), "7");
    const QString problem = refusalProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(ArdmereCasesTest)
#include "tst_ardmerecases.moc"

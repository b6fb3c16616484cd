/*
 * Drives the real ibbrin window through the saving and opening of case files. Before each test,
 * the fixture named "ibbrin" prepares a window and hands it to prepare(). savedRope types one
 * known rope, calculates and saves it, and the tests build on that file. The tests check the tab
 * order against reading order, a save and reopen in a fresh window, opening the file from the
 * command line, and the refusal of damaged files. The good file for the refusal rows comes from a
 * separate window made in refusals_data.
 */
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "ui/plinthwindow5.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using formtest::Find;
using formtest::TriggerWithFile;

class IbbrinCasesTest : public QObject, formtest::CaseFixture<ropesize::PlinthWindow5> {
    Q_OBJECT
public:
    IbbrinCasesTest() : CaseFixture("ibbrin") {}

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
    void prepare(ropesize::PlinthWindow5 &window) override {
        // The opener only reports success, so clicking the support button during a test launches
        // no browser.
        window.setPageOpener([](const QUrl &) { return true; });
    }
    // 10 t, K 5, grade 170, 6×37: 32.5 mm with a margin of 7 %, saved under name.
    QString savedRope(const QString &name, QWidget *window) {
        formtest::TypeInto(Find<QLineEdit>(window, "NT(0)"), "10");
        formtest::TypeInto(Find<QLineEdit>(window, "NT(1)"), "5");
        Find<QComboBox>(window, "ComS")->setCurrentText("170");
        Find<QComboBox>(window, "ComT")->setCurrentText("6×37");
        formtest::Click(Find<QPushButton>(window, "cacu"));
        // The path has no extension. roundTrip expects the save to add ".ibbrin" to a bare name,
        // while openedFromTheCommandLine passes a name that already ends in it.
        const QString path = QDir(folder_.path()).filePath(name);
        TriggerWithFile(window, "caseSave", path);
        return path;
    }
};

void IbbrinCasesTest::tabFollowsReadingOrder() {
    // Pinning the input order here means a change to the schema's order fails plainly, before the
    // tab comparison uses that order as the reading order.
    const QStringList inputs = formtest::Cases(window_.get())->fields().inputNames();
    QCOMPARE(inputs, (QStringList{"NT(0)", "NT(1)", "ComS", "ComT"}));
    compareTabWithReading(window_.get(), inputs);
}

void IbbrinCasesTest::roundTrip() {
    // A non-ASCII name checks that the file name survives the save, the window title and the
    // reopening unchanged.
    const QString saved = savedRope("钢丝绳", window_.get());
    const QMap<QString, QString> shown = formtest::FieldTexts(window_.get());
    QCOMPARE(shown.value("dia"), QStringLiteral("32.5"));
    QCOMPARE(shown.value("mor"), QStringLiteral("7"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("ibbrin - 钢丝绳.ibbrin"));
    const QString problem = formtest::CaseFileProblem(saved + ".ibbrin", window_.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QJsonObject inputs = formtest::ReadJson(saved + ".ibbrin").value("inputs").toObject();
    QCOMPARE(inputs.value("ComS").toString(), QStringLiteral("170"));
    QCOMPARE(inputs.value("ComT").toString(), QStringLiteral("6×37"));

    // The fresh window has calculated nothing itself, so matching texts for dia and mor show that
    // opening the file restores the results as well as the inputs.
    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", saved + ".ibbrin");
    QCOMPARE(formtest::FieldTexts(fresh.get()), shown);
    QCOMPARE(fresh->windowTitle(), QStringLiteral("ibbrin - 钢丝绳.ibbrin"));
    // Neither the save nor the open may have shown any message box.
    QVERIFY(recorder_->messages.isEmpty());
}

void IbbrinCasesTest::openedFromTheCommandLine() {
    const QString saved = savedRope("rope.ibbrin", window_.get());
    const QString problem = commandLineProblem(IBBRIN_PROGRAM, saved, "NT(0)");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void IbbrinCasesTest::refusals_data() {
    auto window = newWindow();
    // The good case is saved from a window of its own, and its path seeds every refusal row.
    formtest::AddRefusalRows(folder_.path(), savedRope("good.ibbrin", window.get()));
}

void IbbrinCasesTest::refusals() {
    // The force is first set to 7, a value the good case (10) does not hold, so the form's state
    // before each refused file can be told apart from the good case.
    formtest::TypeInto(Find<QLineEdit>(window_.get(), "NT(0)"), "7");
    const QString problem = refusalProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(IbbrinCasesTest)
#include "tst_ibbrincases.moc"

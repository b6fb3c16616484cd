#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "ui/mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using formtest::Find;
using formtest::TriggerWithFile;

namespace {

const QString caption = QStringLiteral("【dunmoor】(3合1电机)");

// The worked example with wind: 10 t hoisted, 5 t dead weight, 400 mm wheels, 30 m/min, two
// motors, efficiency 0.9, power increase 1.2.
const QStringList example = {"10000", "5000", "50", "400", "30", "2", "0.9", "1.2"};

// The known quantities in reading order: Q, G, W, D, v, n, η, k.
const QStringList quantities{"Text1", "Text2", "Text3", "Text4",
                             "Text5", "Text6", "Text7", "Text8"};

void typeCase(QWidget *window, const QString &craneType, const QStringList &inputs) {
    formtest::TypeInto(Find<QComboBox>(window, "Combo1")->lineEdit(), craneType);
    for (int i = 0; i < inputs.size(); ++i)
        formtest::TypeInto(Find<QLineEdit>(window, quantities[i]), inputs[i]);
}

// Types a case, sizes it and saves it to path.
QString sizedAndSaved(QWidget *window, const QString &craneType, const QString &path) {
    typeCase(window, craneType, example);
    formtest::Click(Find<QPushButton>(window, "Command1"));
    TriggerWithFile(window, "caseSave", path);
    return path;
}

} // namespace

class DunmoorCasesTest : public QObject, formtest::CaseFixture<travelmotor::MainWindow> {
    Q_OBJECT
public:
    DunmoorCasesTest() : CaseFixture("dunmoor") {}

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void tabFollowsReadingOrder();
    void roundTrip_data();
    void roundTrip();
    void openedFromTheCommandLine();
    void refusals_data();
    void refusals();

private:
    // A gantry crane with the example, sized and saved under name in the test's folder.
    QString savedCase(const QString &name, QWidget *window) {
        return sizedAndSaved(window, QStringLiteral("门式和门座式起重机"), folder_.filePath(name));
    }
};

void DunmoorCasesTest::tabFollowsReadingOrder() {
    const QStringList inputs = formtest::Cases(window_.get())->fields().inputNames();
    QCOMPARE(inputs, (QStringList{"Combo1", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                                  "Text7", "Text8"}));
    compareTabWithReading(window_.get(), inputs);
    // The buttons come in their places: clear after the quantities, then sizing; Tab passes over
    // the results.
    const QStringList all{"Text8", "Command2", "Command1"};
    QCOMPARE(formtest::FocusOrder(window_.get(), all), all);
}

// A listed type and one typed in come back as they were, also into a window whose list shows
// a typed text of its own over the same item.
void DunmoorCasesTest::roundTrip_data() {
    QTest::addColumn<QString>("craneType");
    QTest::addColumn<QString>("power");
    QTest::newRow("listed") << QStringLiteral("门式和门座式起重机")
                            << QStringLiteral("1.31666666666667");
    QTest::newRow("typed in full")
        << QStringLiteral("铁路起重机") << QStringLiteral("1.36666666666667");
}

void DunmoorCasesTest::roundTrip() {
    QFETCH(QString, craneType);
    QFETCH(QString, power);
    const QString path = sizedAndSaved(window_.get(), craneType, folder_.filePath("门机.dunmoor"));
    const QMap<QString, QString> shown = formtest::FieldTexts(window_.get());
    QCOMPARE(shown.value("Text9"), power);
    QCOMPARE(window_->windowTitle(), caption + " - 门机.dunmoor");
    const QString problem = formtest::CaseFileProblem(path, window_.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QJsonObject json = formtest::ReadJson(path);
    QCOMPARE(json.value("inputs").toObject().value("Combo1").toString(), craneType);
    QCOMPARE(json.value("inputs").toObject().value("Text7").toString(), QStringLiteral("0.9"));
    QCOMPARE(json.value("results").toObject().value("Text9").toString(), power);

    auto fresh = newWindow();
    typeCase(fresh.get(), QStringLiteral("桥式"), {"1"});
    TriggerWithFile(fresh.get(), "caseOpen", path);
    QCOMPARE(formtest::FieldTexts(fresh.get()), shown);
    QCOMPARE(Find<QComboBox>(fresh.get(), "Combo1")->currentText(), craneType);
    QCOMPARE(fresh->windowTitle(), caption + " - 门机.dunmoor");
    // The reopened case sizes to the same results.
    formtest::Click(Find<QPushButton>(fresh.get(), "Command1"));
    QCOMPARE(formtest::FieldTexts(fresh.get()), shown);
    QVERIFY(recorder_->messages.isEmpty());
}

void DunmoorCasesTest::openedFromTheCommandLine() {
    const QString saved = savedCase("motor.dunmoor", window_.get());
    // The clock of the status bar shows the program's fixed moment in both pictures.
    qputenv("CRANE_SNAPSHOT", folder_.filePath("unused.png").toUtf8());
    const QString problem = commandLineProblem(DUNMOOR_PROGRAM, saved, "Combo1");
    qunsetenv("CRANE_SNAPSHOT");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void DunmoorCasesTest::refusals_data() {
    formtest::MessageRecorder recorder;
    auto window = newWindow();
    const QString good = savedCase("good.dunmoor", window.get());
    formtest::AddRefusalRows(folder_.path(), good);
}

void DunmoorCasesTest::refusals() {
    formtest::TypeInto(Find<QLineEdit>(window_.get(), "Text1"), "7");
    const QString problem = refusalProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(DunmoorCasesTest)
#include "tst_dunmoorcases.moc"

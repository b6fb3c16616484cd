/*
 * Drives the real galtry window through its cases: tab order against reading order, saving and
 * reopening a case, opening from the command line, and refusing bad files. The fixture's start and
 * end calls bracket each test. savedLift gives the round trip, the command line and the refusal
 * rows one known saved lift.
 */
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "ui/ropeselectionwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using formtest::Find;
using formtest::TriggerWithFile;

class GaltryCasesTest : public QObject, formtest::CaseFixture<hoistrope::RopeSelectionWindow> {
    Q_OBJECT
public:
    GaltryCasesTest() : CaseFixture("galtry") {}

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void roundTrip_data();
    void roundTrip();
    void openedFromTheCommandLine();
    void refusals_data();
    void refusals();

private:
    // H 3 m, L 4 m, B 3 m, 10 t on four slings of 1770 steel core (the core left unchosen when
    // asked): diameter 18 mm, shackle M-DW5, saved under name.
    QString savedLift(const QString &name, QWidget *window, bool coreChosen = true) {
        formtest::MessageRecorder advice; // the advice on a missing core is not the test's
        const QList<QPair<QString, QString>> typed{
            {"Text1", "3"}, {"Text2", "4"}, {"Text3", "3"}, {"Text5", "10"}};
        for (const auto &[field, text] : typed)
            formtest::TypeInto(Find<QLineEdit>(window, field), text);
        Find<QComboBox>(window, "klqd")->setCurrentText("1770");
        // Skipping the core leaves that list unchosen, which roundTrip expects as index -1 after
        // reopening.
        if (coreChosen)
            Find<QComboBox>(window, "sxcz")->setCurrentText("钢芯");
        Find<QComboBox>(window, "ddfb")->setCurrentText("四点起吊");
        // Calculating first puts the diameter and shackle into the window the case is saved from.
        formtest::Click(Find<QPushButton>(window, "Command1"));
        // The path comes back as given; roundTrip appends .galtry to reach the saved file.
        const QString path = QDir(folder_.path()).filePath(name);
        TriggerWithFile(window, "caseSave", path);
        return path;
    }
};

// Whatever the arrangement, the load comes after the width, in its place in the right column.
void GaltryCasesTest::tabFollowsReadingOrder_data() {
    QTest::addColumn<QString>("arrangement");
    QTest::newRow("nothing chosen") << QString();
    QTest::newRow("two slings") << "二点起吊";
    QTest::newRow("four slings") << "四点起吊";
}

void GaltryCasesTest::tabFollowsReadingOrder() {
    QFETCH(QString, arrangement);
    Find<QComboBox>(window_.get(), "ddfb")->setCurrentText(arrangement);
    // The inputs stay the same whichever arrangement is chosen, though only four slings use the
    // width.
    const QStringList inputs = formtest::Cases(window_.get())->fields().inputNames();
    QCOMPARE(inputs, (QStringList{"klqd", "Text1", "sxcz", "Text2", "ddfb", "Text3", "Text5"}));
    compareTabWithReading(window_.get(), inputs);
    // The results below the button are passed over by Tab.
    const QStringList rightColumn{"Text3", "Text5", "Command1"};
    // From the width, Tab must reach the load and then the button, stopping at no result field.
    QCOMPARE(formtest::FocusOrder(window_.get(), rightColumn), rightColumn);
}

void GaltryCasesTest::roundTrip_data() {
    QTest::addColumn<bool>("coreChosen");
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("diameter");
    QTest::newRow("every list chosen") << true << "钢芯"
                                       << "18";
    // Without a coefficient yet there is no diameter; the unchosen list reopens unchosen.
    QTest::newRow("core not chosen") << false << QString() << QString();
}

void GaltryCasesTest::roundTrip() {
    QFETCH(bool, coreChosen);
    QFETCH(QString, core);
    QFETCH(QString, diameter);
    // The name has no extension, yet the title and the saved file carry .galtry.
    const QString saved = savedLift("吊索", window_.get(), coreChosen);
    const QMap<QString, QString> shown = formtest::FieldTexts(window_.get());
    QCOMPARE(shown.value("Text4"), diameter);
    QCOMPARE(shown.value("Text6"), QStringLiteral("M-DW5"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("galtry选择 - 吊索.galtry"));
    const QString problem = formtest::CaseFileProblem(saved + ".galtry", window_.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Lists are saved by the item they show, so the unchosen core is saved as empty text.
    const QJsonObject inputs = formtest::ReadJson(saved + ".galtry").value("inputs").toObject();
    QCOMPARE(inputs.value("klqd").toString(), QStringLiteral("1770"));
    QCOMPARE(inputs.value("sxcz").toString(), core);
    QCOMPARE(inputs.value("ddfb").toString(), QStringLiteral("四点起吊"));

    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", saved + ".galtry");
    // Every field text, the results included, comes back on reopening.
    QCOMPARE(formtest::FieldTexts(fresh.get()), shown);
    // Index 1 is the steel core, second in its list; -1 is nothing chosen.
    QCOMPARE(Find<QComboBox>(fresh.get(), "sxcz")->currentIndex(), coreChosen ? 1 : -1);
    QCOMPARE(fresh->windowTitle(), QStringLiteral("galtry选择 - 吊索.galtry"));
    // The core advice went to savedLift's own recorder, so any box here came from saving or
    // opening.
    QVERIFY(recorder_->messages.isEmpty());
}

void GaltryCasesTest::openedFromTheCommandLine() {
    const QString saved = savedLift("lift.galtry", window_.get());
    const QString problem = commandLineProblem(GALTRY_PROGRAM, saved, "klqd");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void GaltryCasesTest::refusals_data() {
    auto window = newWindow();
    const QString good = savedLift("good.galtry", window.get());
    // Refusal rows are derived from the good file in the fixture's folder.
    formtest::AddRefusalRows(folder_.path(), good);
}

void GaltryCasesTest::refusals() {
    // Load 7 and fibre core differ from the saved lift's 10 t and steel core, giving the window
    // values of its own before each refused open.
    formtest::TypeInto(Find<QLineEdit>(window_.get(), "Text5"), "7");
    Find<QComboBox>(window_.get(), "sxcz")->setCurrentText("纤维芯");
    const QString problem = refusalProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(GaltryCasesTest)
#include "tst_galtrycases.moc"

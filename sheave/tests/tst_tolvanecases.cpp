/*
 * Tests case files of the form. A chosen or reported session is saved as JSON through the caseSave
 * action and reopened in a fresh window through caseOpen; a saved case is also opened from the
 * program's command line. The tests further cover the refusal rows made by AddRefusalRows and the
 * tab order. CaseFixture supplies window_, folder_, recorder_ and newWindow, and the initTestCase,
 * init and cleanup slots mark each start and end through startTests, startTest and endTest.
 */
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "ui/form1.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using formtest::Click;
using formtest::Find;
using formtest::TriggerWithFile;

namespace {

// The window title; a saved or opened case adds " - " and the file name to it.
const QString caption = QStringLiteral("动滑轮与定滑轮相互尺寸的计算");

// The optional rows and the sketches shown, as the engineer sees them.
QStringList shownControls(const QWidget *window, const QStringList &names) {
    QStringList shown;
    for (const QString &name : names)
        if (!Find<QWidget>(window, name)->isHidden())
            shown << name;
    return shown;
}
const QStringList optionalRows{"Label8",  "Text8",  "Label9",  "Text9",
                               "Label13", "Text11", "Label14", "Text12"};
const QStringList sketches{"Image1", "Image2", "Image3", "Image4", "Image5",
                           "Image6", "Image7", "Image8", "Image9", "Image10"};

// Chooses an arrangement, confirms it, types the dimensions and calculates when asked to.
void enterCase(QWidget *window, const QString &option,
               const QList<QPair<QString, QString>> &dimensions, bool calculate) {
    // Dimensions are typed only after Command3, when Frame1 takes input; calculate = false leaves
    // the form in the entering state.
    Click(Find<QRadioButton>(window, option));
    Click(Find<QPushButton>(window, "Command3"));
    for (const auto &[name, text] : dimensions)
        formtest::TypeInto(Find<QLineEdit>(window, name), text);
    if (calculate)
        Click(Find<QPushButton>(window, "Command1"));
}

} // namespace

class TolvaneCasesTest : public QObject, formtest::CaseFixture<sheave::Form1> {
    Q_OBJECT
public:
    TolvaneCasesTest() : CaseFixture("tolvane") {}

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
    // Arrangement 9 with its balance arm at 700 mm, reported and saved in the test's folder.
    QString reportedCase(QWidget *window, const QString &name) {
        enterCase(window, "Option9", {{"Text11", "700"}}, true);
        const QString path = folder_.filePath(name);
        TriggerWithFile(window, "caseSave", path);
        return path;
    }
};

// The options column by column as the groups stand, then the dimensions row by row across
// both columns; the keyboard walks the shown dimensions in that order once they are open.
void TolvaneCasesTest::tabFollowsReadingOrder() {
    const QStringList inputs = formtest::Cases(window_.get())->fields().inputNames();
    QCOMPARE(inputs.size(), 22);
    compareTabWithReading(window_.get(), inputs);

    // Option2 shows only the Label8/Text8 row, so Tab passes Text8 but skips Text9, Text11 and
    // Text12.
    enterCase(window_.get(), "Option2", {}, false);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QWidget *field = Find<QLineEdit>(window_.get(), "Text1");
    field->setFocus();
    QStringList walked{field->objectName()};
    // Ten presses from Text1 give the eleven expected names, ending on the two buttons.
    for (int step = 0; step < 10; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, (QStringList{"Text1", "Text6", "Text2", "Text7", "Text3", "Text8", "Text4",
                                  "Text5", "Text10", "Command1", "Command2"}));
}

// A reported case opens as after 计算; one saved before it as after 重算, its choice open.
// A long lift writes a report longer than any one-line field and comes back whole.
void TolvaneCasesTest::roundTrip_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("lift");
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<QStringList>("rows");
    // The lift and Text11 = 700 are typed in every row; where the option hides Text11, the file
    // must still hold 700.
    QTest::newRow("reported, balance arm")
        << "Option9"
        << "34000" << true << QStringList{"Label13", "Text11", "Label14", "Text12"};
    QTest::newRow("chosen only, small sheave")
        << "Option5"
        << "34000" << false << QStringList{"Label8", "Text8"};
    // 600000 / 500 + 1 = 1201 report lines, enough to pass 32767 characters, QLineEdit's default
    // maximum length.
    QTest::newRow("reported, 600 m lift") << "Option1"
                                          << "600000" << true << QStringList{};
}

void TolvaneCasesTest::roundTrip() {
    QFETCH(QString, option);
    QFETCH(QString, lift);
    QFETCH(bool, calculated);
    QFETCH(QStringList, rows);
    enterCase(window_.get(), option, {{"Text1", lift}, {"Text11", "700"}}, calculated);
    const QString path = folder_.filePath("主起升.tolvane");
    TriggerWithFile(window_.get(), "caseSave", path);
    const QMap<QString, QString> shown = formtest::FieldTexts(window_.get());
    // The report box is empty exactly when no calculation ran.
    QCOMPARE(shown.value("Text13").isEmpty(), !calculated);
    if (lift == "600000")
        QVERIFY(shown.value("Text13").size() > 32767);
    QCOMPARE(window_->windowTitle(), caption + " - 主起升.tolvane");
    const QString problem = formtest::CaseFileProblem(path, window_.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QJsonObject json = formtest::ReadJson(path);
    // The chosen option is saved as true, and Option1 as true only when it is the choice.
    QCOMPARE(json.value("inputs").toObject().value(option), QJsonValue(true));
    QCOMPARE(json.value("inputs").toObject().value("Option1"), QJsonValue(option == "Option1"));
    QCOMPARE(json.value("inputs").toObject().value("Text11").toString(), QStringLiteral("700"));
    QCOMPARE(json.value("results").toObject().value("Text13").toString(), shown.value("Text13"));

    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", path);
    // The fresh window must show the same texts as the saved one, report included.
    QCOMPARE(formtest::FieldTexts(fresh.get()), shown);
    QCOMPARE(fresh->windowTitle(), caption + " - 主起升.tolvane");
    QCOMPARE(shownControls(fresh.get(), optionalRows), rows);
    QCOMPARE(shownControls(fresh.get(), sketches), QStringList{option.replace("Option", "Image")});
    // An opened case never returns to entering: Frame1 stays disabled and Command1 hidden, while
    // the other buttons and the options follow whether a report was saved.
    QVERIFY(!Find<QGroupBox>(fresh.get(), "Frame1")->isEnabled());
    QVERIFY(Find<QPushButton>(fresh.get(), "Command1")->isHidden());
    QCOMPARE(Find<QPushButton>(fresh.get(), "Command4")->isHidden(), !calculated);
    QCOMPARE(Find<QPushButton>(fresh.get(), "Command3")->isHidden(), calculated);
    QCOMPARE(Find<QRadioButton>(fresh.get(), "Option1")->isEnabled(), !calculated);
    QCOMPARE(recorder_->messages.size(), 2); // the units reminder of each window, nothing else
}

void TolvaneCasesTest::openedFromTheCommandLine() {
    const QString saved = reportedCase(window_.get(), "hoist.tolvane");
    const QString problem = commandLineProblem(TOLVANE_PROGRAM, saved, "Text13");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TolvaneCasesTest::refusals_data() {
    // QTest does not run init before a _data function, so the good case is made in a window of its
    // own, with a recorder for its start message.
    formtest::MessageRecorder recorder;
    auto window = newWindow();
    const QString good = reportedCase(window.get(), "good.tolvane");
    formtest::AddRefusalRows(folder_.path(), good);
}

void TolvaneCasesTest::refusals() {
    // Text1 is set to 7, unlike the saved case's 34000, so the window differs from the file before
    // each refusal is checked.
    formtest::TypeInto(Find<QLineEdit>(window_.get(), "Text1"), "7");
    const QString problem = refusalProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TolvaneCasesTest)
#include "tst_tolvanecases.moc"

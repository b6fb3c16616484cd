/*
 * Drives the elsbrook crane girder windows as an engineer would and checks what each window shows,
 * says and saves. Each test starts on a new input window built in init, and reaches the other
 * windows by their object names through Window, LabelText and VisibleWindows. The flow is always
 * the same chain: crane data in inputwin, then begin to the section window outputwin, then xyjs to
 * the result window showform, with fhcs going back to the section and tjcs back to the crane data.
 * Message boxes land in a MessageRecorder, and the program-end hook is swapped for a counter so
 * closing and exit buttons can be checked without ending the test process.
 */
#include "flowwindows.h"
#include "runtime/testsupport/facecheck.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/fulldisk.h"
#include "runtime/testsupport/monkeytest.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/ui/formwidgets.h"
#include "ui/infowindow.h"
#include "ui/inputwindow.h"
#include "ui/outputwindow.h"
#include "ui/programend.h"
#include "ui/resultwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>

using formtest::Click;
using formtest::Find;
using formtest::TypeInto;

using flowwindows::LabelText;
using flowwindows::VisibleWindows;
using flowwindows::Window;

class ElsbrookWindowTest : public QObject {
    Q_OBJECT
private slots:
    void textsInCutFaces();
    void absurdSessionShowsNoUndefinedValue();
    // QtTest runs init before each test function and cleanup after it, so no test sees windows or
    // messages left by another.
    void init();
    void cleanup();

    void startsWithCraneDataAndInitialSection();
    void firstExampleShowsItsSection();
    void redThenGreenAfterThickerSection();
    void conditionsReenteredReplaceCraneData();
    void pickedDutyClassIsUsed();
    void keyboardKeepsShownDuty_data();
    void keyboardKeepsShownDuty();
    void stiffGirderRatioBeyondItsRange_data();
    void stiffGirderRatioBeyondItsRange();
    void longValuesFitTheirLabels();
    void inputWindowStaysInPlace();
    void badInput_data();
    void badInput();
    void closingWindows();
    void aboutWindow();
    void drawingSavedAsPdf();
    void drawingTellsTheCraneAsTyped();

private:
    // The result window of the check of a double-girder 5 t crane on the initial section.
    elsbrook::ResultWindow *checkedResults();
    // Fills only the input window, with the girder choice, the three crane fields and the duty
    // class; it does not press begin, so callers can still change a field first.
    void enterCraneData(const QString &lift, const QString &trolley, const QString &span,
                        const QString &duty, bool singleGirder);

    // Owned by the fixture and rebuilt in every init; the other windows are reached by name and
    // are not held here.
    std::unique_ptr<elsbrook::InputWindow> input_;
    // Made before the input window in init and dropped last in cleanup, so it covers every message
    // the windows show during a test.
    std::unique_ptr<formtest::MessageRecorder> messages_;
    // Counts calls that would end the program; closingWindows reads it to tell which close or
    // button ends the run.
    int programEnds_ = 0;
    // The end function that was in place before init, put back in cleanup once the windows are
    // gone.
    elsbrook::ProgramEndFunction previousEnd_;
};

void ElsbrookWindowTest::init() {
    // The recorder and the end hook are set before the window is built and shown, so nothing the
    // window does from its construction on escapes them.
    messages_ = std::make_unique<formtest::MessageRecorder>();
    programEnds_ = 0;
    // SetProgramEndFunction hands back the function it replaces; the lambda only counts, so an end
    // request leaves the process and its windows running.
    previousEnd_ = elsbrook::SetProgramEndFunction([this] { ++programEnds_; });
    input_ = std::make_unique<elsbrook::InputWindow>();
    input_->show();
}

void ElsbrookWindowTest::cleanup() {
    input_.reset();
    // Deletions queued with deleteLater only happen when the event loop runs; flushing them here
    // means the next test's lookups by name cannot find a window from this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Restored after the windows are destroyed, so anything they request while closing still
    // reaches the counter.
    elsbrook::SetProgramEndFunction(previousEnd_);
    messages_.reset();
}

void ElsbrookWindowTest::enterCraneData(const QString &lift, const QString &trolley,
                                        const QString &span, const QString &duty,
                                        bool singleGirder) {
    Click(Find<QRadioButton>(input_.get(), singleGirder ? "Option1" : "Option2"));
    TypeInto(Find<QLineEdit>(input_.get(), "TextG"), lift);
    TypeInto(Find<QLineEdit>(input_.get(), "TextGxc"), trolley);
    TypeInto(Find<QLineEdit>(input_.get(), "TextS"), span);
    // Picked from the drop-down list, as the engineer does.
    auto *dutyBox = Find<QComboBox>(input_.get(), "ComboC");
    // findText gives -1 for a class not in the list, and setCurrentIndex(-1) leaves the box with
    // no selection rather than keeping the old class.
    dutyBox->setFocus();
    dutyBox->setCurrentIndex(dutyBox->findText(duty));
}

void ElsbrookWindowTest::startsWithCraneDataAndInitialSection() {
    QCOMPARE(input_->objectName(), QStringLiteral("inputwin"));
    QCOMPARE(input_->windowTitle(), QStringLiteral("elsbrook"));
    // Single girder is the choice the window opens with.
    QVERIFY(Find<QRadioButton>(input_.get(), "Option1")->isChecked());
    auto *duty = Find<QComboBox>(input_.get(), "ComboC");
    QCOMPARE(duty->currentText(), QStringLiteral("A3"));
    QStringList classes;
    for (int i = 0; i < duty->count(); ++i)
        classes << duty->itemText(i);
    QCOMPARE(classes, (QStringList{"A2", "A3", "A4", "A5", "A6", "A7"}));
    QCOMPARE(VisibleWindows(), QStringList{"inputwin"});

    enterCraneData("5", "2", "10", "A3", false);
    Click(Find<QPushButton>(input_.get(), "begin"));
    QCOMPARE(VisibleWindows(), QStringList{"outputwin"});
    QWidget *geometry = Window("outputwin");
    QCOMPARE(geometry->windowTitle(), QStringLiteral("截面几何参数"));
    QStringList texts, letters;
    for (const char *name : {"Texth", "Textb", "Textb1", "Textt1", "Textt2", "Textt3"})
        texts << Find<QLineEdit>(geometry, name)->text();
    QCOMPARE(texts, (QStringList{"500", "300", "250", "8", "8", "6"}));
    // Indices 0 to 6 give seven labels for six plates, because two labels carry T3.
    for (int i = 0; i <= 6; ++i)
        letters << LabelText("outputwin", runtime::ArrayName("Label7", i));
    QCOMPARE(letters, (QStringList{"H", "B", "B1", "T1", "T2", "T3", "T3"}));
}

void ElsbrookWindowTest::firstExampleShowsItsSection() {
    enterCraneData("5", "2", "10", "A3", false);
    Click(Find<QPushButton>(input_.get(), "begin"));
    Click(Find<QPushButton>(Window("outputwin"), "xyjs"));
    QCOMPARE(VisibleWindows(), QStringList{"showform"});
    QCOMPARE(Window("showform")->windowTitle(), QStringLiteral("截面参数计算结果"));

    // The section 500, 300, 250, 8, 8, 6 traced in cm: flanges 2 × 30 × 0.8 = 48 and webs 2 × 48.4
    // × 0.6 = 58.08 give A = 106.08, shown as 106; Wzs = Iz / (H/2) = 40388.23 / 25 ≈ 1616; Wyz =
    // Iy / (B/2) = 13117.57 / 15 ≈ 875; equal flanges put the centroid at (B/2, H/2) = (150, 250)
    // mm; a 10 m span over 0.86 cm gives 1000 / 0.86 ≈ 1163.
    const QList<QPair<QString, QString>> expected = {{"LabIz", "40388.2304"},
                                                     {"LabIy", "13117.5696"},
                                                     {"LabWzs", "1616"},
                                                     {"LabWzx", "1616"},
                                                     {"LabWyz", "875"},
                                                     {"LabWyy", "875"},
                                                     {"LabSz", "942"},
                                                     {"LabA", "106"},
                                                     {"LabQ", "82"},
                                                     {"LabCzy", "(150,250)"},
                                                     {"LabNd", "挠度=0.86 达到 1/1163"},
                                                     {"LabWarning", "挠度满足 请继续进行"}};
    for (const auto &[name, text] : expected)
        QCOMPARE(LabelText("showform", name), text);
    QStringList dimensions;
    // The result window holds H in Label7 index 7 and B to T3 in indices 1 to 6, T3 twice, unlike
    // the section window's order from 0.
    for (int i : {7, 1, 2, 3, 4, 5, 6})
        dimensions << LabelText("showform", runtime::ArrayName("Label7", i));
    QCOMPARE(dimensions, (QStringList{"500", "300", "250", "8", "8", "6", "6"}));
    // A passing check raises no message box.
    QVERIFY(messages_->messages.isEmpty());
}

void ElsbrookWindowTest::redThenGreenAfterThickerSection() {
    enterCraneData("10", "3", "22", "A5", true);
    Click(Find<QPushButton>(input_.get(), "begin"));
    Click(Find<QPushButton>(Window("outputwin"), "xyjs"));

    auto *warning = Find<QLabel>(Window("showform"), "LabWarning");
    QCOMPARE(warning->text(), QStringLiteral("下挠过大 请重新设计"));
    // A failing check paints its warning pure red, and a passing one pure green as checked below.
    QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A 22 m span is 2200 cm, and 2200 / 34 ≈ 64.7, shown as 1/65.
    QCOMPARE(LabelText("showform", "LabNd"), QStringLiteral("挠度=34 达到 1/65"));
    // tzsc stays disabled while the deflection fails and becomes enabled once it passes.
    QVERIFY(!Find<QPushButton>(Window("showform"), "tzsc")->isEnabled());

    // fhcs goes back to the section window with the plates as typed, which the next check reads.
    Click(Find<QPushButton>(Window("showform"), "fhcs"));
    QCOMPARE(VisibleWindows(), QStringList{"outputwin"});
    QWidget *geometry = Window("outputwin");
    QCOMPARE(Find<QLineEdit>(geometry, "Texth")->text(), QStringLiteral("500"));
    TypeInto(Find<QLineEdit>(geometry, "Texth"), "1200");
    TypeInto(Find<QLineEdit>(geometry, "Textb"), "520");
    TypeInto(Find<QLineEdit>(geometry, "Textb1"), "460");
    TypeInto(Find<QLineEdit>(geometry, "Textt1"), "14");
    TypeInto(Find<QLineEdit>(geometry, "Textt2"), "12");
    TypeInto(Find<QLineEdit>(geometry, "Textt3"), "8");
    Click(Find<QPushButton>(geometry, "xyjs"));

    QCOMPARE(VisibleWindows(), QStringList{"showform"});
    warning = Find<QLabel>(Window("showform"), "LabWarning");
    QCOMPARE(warning->text(), QStringLiteral("挠度满足 请继续进行"));
    QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    // 2200 / 1.99 ≈ 1105.5, rounded to 1/1106.
    QCOMPARE(LabelText("showform", "LabNd"), QStringLiteral("挠度=1.99 达到 1/1106"));
    // The result window shows the height just typed, not the one of the first check.
    QCOMPARE(LabelText("showform", runtime::ArrayName("Label7", 7)), QStringLiteral("1200"));
    QVERIFY(Find<QPushButton>(Window("showform"), "tzsc")->isEnabled());
}

void ElsbrookWindowTest::conditionsReenteredReplaceCraneData() {
    enterCraneData("10", "3", "22", "A5", true);
    Click(Find<QPushButton>(input_.get(), "begin"));
    QWidget *geometry = Window("outputwin");
    // A whole thickness written with a decimal point is accepted, unlike 6.5 in badInput.
    TypeInto(Find<QLineEdit>(geometry, "Textt3"), "6.0"); // whole, written with a point
    // tjcs returns to the input window, and the crane data typed earlier is still in its fields.
    Click(Find<QPushButton>(geometry, "tjcs"));
    QCOMPARE(VisibleWindows(), QStringList{"inputwin"});
    QCOMPARE(Find<QLineEdit>(input_.get(), "TextG")->text(), QStringLiteral("10"));
    QCOMPARE(Find<QLineEdit>(input_.get(), "TextS")->text(), QStringLiteral("22"));
    QCOMPARE(Find<QComboBox>(input_.get(), "ComboC")->currentText(), QStringLiteral("A5"));

    // Double girder now: half the load on each girder.
    Click(Find<QRadioButton>(input_.get(), "Option2"));
    Click(Find<QPushButton>(input_.get(), "begin"));
    // begin reuses the same section window object, so its typed plates survive the trip back to
    // the crane data.
    QCOMPARE(Window("outputwin"), geometry);
    QCOMPARE(Find<QLineEdit>(geometry, "Textt3")->text(), QStringLiteral("6.0"));
    Click(Find<QPushButton>(geometry, "xyjs"));
    // The deflection is half the single-girder 34 cm, and 2200 / 17 ≈ 129.4 gives 1/129.
    QCOMPARE(LabelText("showform", "LabNd"), QStringLiteral("挠度=17 达到 1/129"));
    // The T3 label shows 6 for the 6.0 typed, written as a whole number.
    QCOMPARE(LabelText("showform", runtime::ArrayName("Label7", 5)), QStringLiteral("6"));
}

void ElsbrookWindowTest::pickedDutyClassIsUsed() {
    // f = 1.99 cm on a 22 m span: within L/1000 = 2.2 cm (A6), beyond L/1200 = 1.83 cm (A7).
    enterCraneData("10", "3", "22", "A7", true);
    Click(Find<QPushButton>(input_.get(), "begin"));
    QWidget *geometry = Window("outputwin");
    const QStringList thick{"1200", "520", "460", "14", "12", "8"};
    const QStringList fields{"Texth", "Textb", "Textb1", "Textt1", "Textt2", "Textt3"};
    for (int i = 0; i < fields.size(); ++i)
        TypeInto(Find<QLineEdit>(geometry, fields[i]), thick[i]);
    Click(Find<QPushButton>(geometry, "xyjs"));
    QCOMPARE(LabelText("showform", "LabWarning"), QStringLiteral("下挠过大 请重新设计"));

    Click(Find<QPushButton>(Window("showform"), "fhcs"));
    // From the results, fhcs then tjcs reach the input window while the section window keeps the
    // thick plates for the recheck.
    Click(Find<QPushButton>(geometry, "tjcs"));
    enterCraneData("10", "3", "22", "A6", true);
    Click(Find<QPushButton>(input_.get(), "begin"));
    // The same thick section is checked again, now against class A6.
    Click(Find<QPushButton>(geometry, "xyjs"));
    QCOMPARE(LabelText("showform", "LabWarning"), QStringLiteral("挠度满足 请继续进行"));
}

// The duty list's keys start from the class shown: Return, or the opened list taken with
// Return, keep it; the arrow keys step from it.
void ElsbrookWindowTest::keyboardKeepsShownDuty_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("duty");
    // The keys column is a space-separated list of tokens played in order on the duty box.
    QTest::newRow("Return at start") << ""
                                     << "Return"
                                     << "A3";
    QTest::newRow("list opened at start, Return") << ""
                                                  << "Open Return"
                                                  << "A3";
    QTest::newRow("typed A5, list opened, Return") << "A5"
                                                   << "Open Return"
                                                   << "A5";
    // Down from A5 steps to the next class in the list, A6.
    QTest::newRow("typed A5, Down") << "A5"
                                    << "Down"
                                    << "A6";
}

void ElsbrookWindowTest::keyboardKeepsShownDuty() {
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, duty);
    auto *dutyBox = Find<QComboBox>(input_.get(), "ComboC");
    // Focus and key clicks only reach the box once its window is active, so the test waits for
    // activation before focusing.
    input_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(input_.get()));
    dutyBox->setFocus();
    if (!typed.isEmpty())
        TypeInto(dutyBox->lineEdit(), typed);
    for (const QString &key : keys.split(' ')) {
        // Alt+Down opens the list, plain Down steps the selection, and any other token is a Return
        // sent to the open list or else to the line edit.
        if (key == QLatin1String("Open"))
            QTest::keyClick(dutyBox, Qt::Key_Down, Qt::AltModifier);
        else if (key == QLatin1String("Down"))
            QTest::keyClick(dutyBox, Qt::Key_Down);
        else if (dutyBox->view()->isVisible())
            QTest::keyClick(dutyBox->view(), Qt::Key_Return);
        else
            QTest::keyClick(dutyBox->lineEdit(), Qt::Key_Return);
    }
    QCOMPARE(dutyBox->currentText(), duty);
    // Comparing the index too checks that the class shown is the one selected, not only text left
    // in the edit field.
    QCOMPARE(dutyBox->currentIndex(), dutyBox->findText(duty));
}

// Span over deflection beyond the largest ratio kept, down to a deflection that rounds to
// 0.00 cm: the results open and the section passes.
void ElsbrookWindowTest::stiffGirderRatioBeyondItsRange_data() {
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("deflectionLine");
    // A 4 m span over 0.01 cm would be 400 / 0.01 = 40000, so the line says 不足 with the largest
    // ratio it keeps.
    QTest::newRow("ratio 40000") << "4"
                                 << "挠度=0.01 不足 1/32767";
    // On a 2 m span the deflection rounds to zero and is shown as 0, with the same capped ratio.
    QTest::newRow("deflection 0.00") << "2"
                                     << "挠度=0 不足 1/32767";
}

void ElsbrookWindowTest::stiffGirderRatioBeyondItsRange() {
    QFETCH(QString, span);
    QFETCH(QString, deflectionLine);
    // A 1 t lift with no trolley on a double girder keeps the deflection this small.
    enterCraneData("1", "0", span, "A3", false);
    Click(Find<QPushButton>(input_.get(), "begin"));
    Click(Find<QPushButton>(Window("outputwin"), "xyjs"));
    QCOMPARE(VisibleWindows(), QStringList{"showform"});
    QCOMPARE(LabelText("showform", "LabNd"), deflectionLine);
    QCOMPARE(LabelText("showform", "LabWarning"), QStringLiteral("挠度满足 请继续进行"));
    QVERIFY(messages_->messages.isEmpty());
}

void ElsbrookWindowTest::longValuesFitTheirLabels() {
    enterCraneData("320", "95", "35", "A7", true);
    Click(Find<QPushButton>(input_.get(), "begin"));
    QWidget *geometry = Window("outputwin");
    const QStringList heavy{"2999", "977", "901", "47", "43", "29"};
    const QStringList fields{"Texth", "Textb", "Textb1", "Textt1", "Textt2", "Textt3"};
    for (int i = 0; i < fields.size(); ++i)
        TypeInto(Find<QLineEdit>(geometry, fields[i]), heavy[i]);
    Click(Find<QPushButton>(geometry, "xyjs"));

    // The moments of inertia are shown with all their digits, with no rounding to fit.
    QCOMPARE(LabelText("showform", "LabIz"), QStringLiteral("31069571.2494667"));
    QCOMPARE(LabelText("showform", "LabIy"), QStringLiteral("4348805.02976667"));
    // 3500 / 5.68 ≈ 616.2, shown as 1/616.
    QCOMPARE(LabelText("showform", "LabNd"), QStringLiteral("挠度=5.68 达到 1/616"));
    for (const char *name : {"LabIz", "LabIy", "LabWzs", "LabWzx", "LabWyz", "LabWyy", "LabSz",
                             "LabA", "LabQ", "LabCzy", "LabNd", "LabWarning"}) {
        auto *label = Find<QLabel>(Window("showform"), name);
        // Each label's inner width must be at least the width of its text in its own font, so no
        // result is clipped.
        QVERIFY2(label->contentsRect().width() >=
                     label->fontMetrics().horizontalAdvance(label->text()),
                 name);
    }
}

void ElsbrookWindowTest::inputWindowStaysInPlace() {
    const QPoint place = input_->pos();
    // The window is moved away from where it was shown before the move event is sent.
    input_->move(place + QPoint(40, 30)); // dragged by its title bar
    QMoveEvent moved(input_->pos(), place);
    QSpontaneKeyEvent::setSpontaneous(&moved);
    QCoreApplication::instance()->notify(input_.get(), &moved); // as the window system does
    // QTRY_COMPARE polls for a while, since the window may go back to its place through queued
    // events rather than at once.
    QTRY_COMPARE(input_->pos(), place);
}

// Each row breaks one field of an otherwise valid case and names the window the flow must stay on
// and the one message it must show.
void ElsbrookWindowTest::badInput_data() {
    QTest::addColumn<QString>("window"); // where the text is typed
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stopsAt"); // the window the flow stays on
    QTest::addColumn<QString>("message");

    QTest::newRow("lift empty") << "inputwin"
                                << "TextG"
                                << ""
                                << "inputwin"
                                << "请输入起重量";
    QTest::newRow("trolley not a number") << "inputwin"
                                          << "TextGxc"
                                          << "3吨"
                                          << "inputwin"
                                          << "小车重应为数字";
    QTest::newRow("span zero") << "inputwin"
                               << "TextS"
                               << "0"
                               << "inputwin"
                               << "跨度 必须大于 0";
    // The duty class is typed into the editable box, so a class outside A2 to A7 can reach the
    // check.
    QTest::newRow("duty class none") << "inputwin"
                                     << "ComboC"
                                     << "B3"
                                     << "inputwin"
                                     << "工作制应为A2至A7之一";
    QTest::newRow("height empty") << "outputwin"
                                  << "Texth"
                                  << ""
                                  << "outputwin"
                                  << "请输入截面高度H";
    QTest::newRow("B1 not a number") << "outputwin"
                                     << "Textb1"
                                     << "二五零"
                                     << "outputwin"
                                     << "腹板间距B1应为数字";
    QTest::newRow("flange width zero") << "outputwin"
                                       << "Textb"
                                       << "0"
                                       << "outputwin"
                                       << "翼缘宽度B 必须大于 0";
    // Plate sizes must be whole millimetres; 6.0 passes but 6.5 does not.
    QTest::newRow("web half a millimetre") << "outputwin"
                                           << "Textt3"
                                           << "6.5"
                                           << "outputwin"
                                           << "腹板厚度T3 必须为整数";
    // B1 equal to the default B of 300 is refused, so B1 must be strictly less than B.
    QTest::newRow("webs as far apart as the flange is wide") << "outputwin"
                                                             << "Textb1"
                                                             << "300"
                                                             << "outputwin"
                                                             << "腹板间距B1应小于翼缘宽度B";
    // A flange width this large is refused before the section arithmetic runs.
    QTest::newRow("plates too large") << "outputwin"
                                      << "Textb"
                                      << "2000000000"
                                      << "outputwin"
                                      << "截面尺寸过大，超出整数运算范围";
}

void ElsbrookWindowTest::badInput() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, stopsAt);
    QFETCH(QString, message);

    // Valid crane data is entered first, so only the row's own field is wrong.
    enterCraneData("10", "3", "22", "A5", true);
    if (window == "outputwin")
        Click(Find<QPushButton>(input_.get(), "begin"));
    QWidget *form = Window(window);
    // ComboC is the only combo box among the fields and is typed through its line edit; every
    // other field is a line edit.
    if (auto *box = form->findChild<QComboBox *>(field))
        TypeInto(box->lineEdit(), text);
    else
        TypeInto(Find<QLineEdit>(form, field), text);
    // Each window is checked with its own button: begin on the input window, xyjs on the section
    // window.
    Click(Find<QPushButton>(form, window == "inputwin" ? "begin" : "xyjs"));
    if (stopsAt != window) {
        QVERIFY(messages_->messages.isEmpty());
        Click(Find<QPushButton>(Window(stopsAt), "xyjs"));
    }

    // Exactly one message, with the row's text, is shown.
    QCOMPARE(messages_->texts(), QStringList{message});
    QCOMPARE(messages_->messages.first().kind, 0);
    QCOMPARE(VisibleWindows(), QStringList{stopsAt});
    // A refused input never creates the result window.
    QVERIFY(!Window("showform"));
}

void ElsbrookWindowTest::closingWindows() {
    enterCraneData("5", "2", "10", "A3", false);
    Click(Find<QPushButton>(input_.get(), "begin"));
    Click(Find<QPushButton>(Window("outputwin"), "xyjs"));

    // The result window's title bar acts as 返回重算.
    Window("showform")->close();
    QCOMPARE(VisibleWindows(), QStringList{"outputwin"});
    QCOMPARE(programEnds_, 0);

    Click(Find<QPushButton>(Window("outputwin"), "xyjs"));
    // With the hook only counting, tc leaves the result window in place, so the test can go on
    // from it.
    Click(Find<QPushButton>(Window("showform"), "tc"));
    QCOMPARE(programEnds_, 1);

    Click(Find<QPushButton>(Window("showform"), "fhcs"));
    // Closing the section window by its title bar ends the program, unlike the result window's.
    Window("outputwin")->close();
    QCOMPARE(programEnds_, 2);

    // The flow hid the input window; it is shown again so its exit button and its own close can be
    // checked.
    input_->show();
    Click(Find<QPushButton>(input_.get(), "exit1"));
    QCOMPARE(programEnds_, 3);
    input_->close();
    QCOMPARE(programEnds_, 4);
}

void ElsbrookWindowTest::aboutWindow() {
    Click(Find<QPushButton>(input_.get(), "info1"));
    // The input window takes no input while the about window is open.
    QVERIFY(!input_->isEnabled());
    QWidget *info = Window("info");
    QVERIFY(info && info->isVisible() && info->isEnabled());
    // Held by the input window: above it and out of the task bar.
    QCOMPARE(info->parentWidget(), input_.get());
    QCOMPARE(info->windowHandle()->transientParent(), input_->windowHandle());
    QCOMPARE(info->windowTitle(), QStringLiteral("关于elsbrook"));
    QCOMPARE(Find<QLabel>(info, "lblTitle")->text(), QStringLiteral("elsbrook"));
    QCOMPARE(Find<QLabel>(info, "lblVersion")->text(), QStringLiteral("版本 1.0.0"));

    // No system information tool on the PATH, then one that leaves a mark when started.
    QTemporaryDir tools;
    const QByteArray oldPath = qgetenv("PATH");
    // PATH points at an empty folder, so no system information tool can be found.
    qputenv("PATH", tools.path().toLocal8Bit());
    Click(Find<QPushButton>(info, "cmdSysInfo"));
    QCOMPARE(messages_->texts(), QStringList{"此时系统信息无效"});
    // The message has an empty title.
    QCOMPARE(messages_->messages.first().title, QString());

    const QString mark = tools.filePath("started");
    // A shell script named hardinfo that, once run, writes the mark file.
    QFile tool(tools.filePath("hardinfo"));
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.write(QStringLiteral("#!/bin/sh\necho >'%1'\n").arg(mark).toLocal8Bit());
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Click(Find<QPushButton>(info, "cmdSysInfo"));
    // PATH is put back right after the click, so the rest of the run is not affected.
    qputenv("PATH", oldPath);
    // The tool runs as its own process, so the mark is polled for rather than checked at once.
    QTRY_VERIFY(QFile::exists(mark));
    // Starting the tool raises no new message; the one from the failed start is still the only
    // one.
    QCOMPARE(messages_->messages.size(), 1);

    Click(Find<QPushButton>(info, "cmdOK"));
    QVERIFY(input_->isEnabled());
    // cmdOK closes the about window and gives the input back.
    QVERIFY(!Window("info"));

    // Closed by its title bar, the input window takes the input again as well.
    Click(Find<QPushButton>(input_.get(), "info1"));
    Window("info")->close();
    QVERIFY(input_->isEnabled());
}

void ElsbrookWindowTest::drawingSavedAsPdf() {
    auto *result = checkedResults();

    QTemporaryDir folder;
    const QString fileName = folder.filePath("girder.pdf");
    QVERIFY(result->SaveDrawing(fileName));
    QFile pdf(fileName);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    QVERIFY(content.startsWith("%PDF"));
    // Counting "/Type /Page" only when a space or newline follows skips "/Type /Pages", so this
    // asks for exactly one page.
    QCOMPARE(content.count("/Type /Page\n") + content.count("/Type /Page "), 1);
    // Copied out of the PDF, the words read as printed: 截面, not 截⾯.
    const QString text = formtest::PdfText(fileName);
    for (const QString &word : {QStringLiteral("截面参数计算结果"), QStringLiteral("截面积")})
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" missing in: ") + text));
    // RadicalLookalikes returns an empty string when the text has none of the lookalike
    // characters.
    QCOMPARE(formtest::RadicalLookalikes(text), QString());

    formtest::MessageRecorder recorder;
    // Saving into a folder that does not exist fails and raises one message that says so.
    QVERIFY(!result->SaveDrawing(folder.filePath("no such folder/girder.pdf")));
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY2(recorder.messages[0].text.contains("不存在"), qPrintable(recorder.messages[0].text));

    // A full disk keeps the old drawing byte for byte and says why the new one is not there.
    const formtest::FullDisk disk;
    // Without a small disk of its own the full-disk part cannot run; the result window is closed
    // before skipping, as the other endings do.
    if (!disk.ready()) {
        result->close();
        QSKIP("no small disk of its own can be mounted here (needs root)");
    }
    const QString onFullDisk = disk.filePath("girder.pdf");
    // The good drawing is copied onto the small disk first, so there is an old file that a failed
    // save must not harm.
    QVERIFY(QFile::copy(fileName, onFullDisk));
    disk.fill();
    recorder.clear();
    QVERIFY(!result->SaveDrawing(onFullDisk));
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY2(recorder.messages[0].text.contains("磁盘空间不足"),
             qPrintable(recorder.messages[0].text));
    QFile kept(onFullDisk);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file left on the full disk must match the first drawing byte for byte.
    QCOMPARE(kept.readAll(), content);
    result->close();
}

// The drawing tells the crane data as typed: a 22.5 m span is not drawn as 22 m.
void ElsbrookWindowTest::drawingTellsTheCraneAsTyped() {
    enterCraneData("12.5", "3.5", "22.5", "A5", true);
    Click(Find<QPushButton>(input_.get(), "begin"));
    QWidget *geometry = Window("outputwin");
    const QStringList thick{"1500", "520", "460", "20", "20", "10"};
    const QStringList fields{"Texth", "Textb", "Textb1", "Textt1", "Textt2", "Textt3"};
    for (int i = 0; i < fields.size(); ++i)
        TypeInto(Find<QLineEdit>(geometry, fields[i]), thick[i]);
    Click(Find<QPushButton>(geometry, "xyjs"));
    auto *result = qobject_cast<elsbrook::ResultWindow *>(Window("showform"));
    QVERIFY(result);
    QTemporaryDir folder;
    const QString fileName = folder.filePath("girder.pdf");
    QVERIFY(result->SaveDrawing(fileName));
    // simplified collapses the line breaks and runs of spaces left by text extraction, so a phrase
    // split across them still matches.
    const QString text = formtest::PdfText(fileName).simplified();
    for (const QString &words : {QStringLiteral("起重量 12.5 吨"), QStringLiteral("小车重 3.5 吨"),
                                 QStringLiteral("跨度 22.5 米")})
        QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral(" missing in: ") + text));
    result->close();
}

void ElsbrookWindowTest::absurdSessionShowsNoUndefinedValue() {
    const formtest::MonkeyReport report =
        formtest::RunMonkey(input_.get(), {"tzsc", "cmdSysInfo"}, 1500, 2026);
    // The session must press enough buttons and menu entries to count as a real run before its
    // absence of undefined texts means anything.
    QVERIFY(report.buttonsPressed > 50);
    QVERIFY(report.menuEntriesPressed > 5);
    QVERIFY2(report.undefinedTexts.isEmpty(), qPrintable(report.undefinedTexts.join(" | ")));
}

// Every caption of the four windows is in the suite's cut faces.
void ElsbrookWindowTest::textsInCutFaces() {
    // Looked up before any button is pressed, so the section window exists once the input window
    // does.
    QWidget *output = Window("outputwin"); // loaded with the input window
    auto *result = checkedResults();
    QWidget owner;
    auto *info = new elsbrook::InfoWindow(&owner);
    // TextsOutsideCutFaces lists the captions of these four windows not covered by the cut faces;
    // the list must be empty.
    QCOMPARE(formtest::TextsOutsideCutFaces({input_.get(), output, result, info}), QStringList());
    delete info;
}

// Runs the first example through begin and xyjs and returns the result window; qobject_cast gives
// null if the window found by that name is not a ResultWindow.
elsbrook::ResultWindow *ElsbrookWindowTest::checkedResults() {
    enterCraneData("5", "2", "10", "A3", false);
    Click(Find<QPushButton>(input_.get(), "begin"));
    Click(Find<QPushButton>(Window("outputwin"), "xyjs"));
    return qobject_cast<elsbrook::ResultWindow *>(Window("showform"));
}

QTEST_MAIN(ElsbrookWindowTest)
#include "tst_elsbrookwindow.moc"

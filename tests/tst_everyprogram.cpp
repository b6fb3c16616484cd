// One worked example of every program, run three ways through its real windows: typed in ASCII
// under the C locale, typed in ASCII under a locale that writes "2,94", and typed in full width
// as a Chinese input method types it. All three must show the same texts.

#include "boxgirder/ui/inputwindow.h"
#include "boxgirder/ui/programend.h"
#include "core/sectionproperties.h"
#include "girder/ui/mainwindow.h"
#include "hoistrope/ui/ropeselectionwindow.h"
#include "lug/ui/lugcheckwindow.h"
#include "ropesize/ui/plinthwindow5.h"
#include "runtime/testsupport/decimalcomma.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/statusclock.h"
#include "sections/ui/inputdialogs.h"
#include "sections/ui/reportpage.h"
#include "sheave/ui/form1.h"
#include "travelmotor/ui/mainwindow.h"
#include "workclass/ui/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <clocale>
#include <functional>
#include <memory>

using formtest::Find;
using runtime::ArrayName;

namespace {

// One step of the engineer: type a text into a field, pick an item of a list, or press a
// button (no text). The window is the top-level window's name, or empty for the first one.
struct Step {
    QString window;
    // The objectName that Find looks up inside that window. carryOut then chooses by the control's
    // class whether to type, pick or click, so one step type serves fields, lists and buttons.
    QString control;
    // Typed into a line edit, widened first when the run is in full width, or matched exactly
    // against a list's items; a button's step leaves it empty and it is not read.
    QString text;
};

using WindowMaker = std::function<QWidget *()>;

// Only a visible top-level window with that name counts, so a window the flow has already hidden
// is passed over.
QWidget *topLevel(const QString &name) {
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    // qFatal ends the whole test program rather than failing one row, since a later step would
    // have no window to act on.
    qFatal("window %s is not shown", qPrintable(name));
}

// The text as a Chinese input method types it in full width.
QString fullWidth(const QString &text) {
    // Each printable ASCII character from 0x21 to 0x7E is moved by 0xFEE0 into the full-width
    // block; space and control characters are kept as they are. For example, "2.5" becomes U+FF12
    // U+FF0E U+FF15.
    QString wide;
    for (const QChar character : text)
        wide += character.unicode() > 0x20 && character.unicode() < 0x7f
                    ? QChar(char16_t(character.unicode() + 0xfee0))
                    : character;
    return wide;
}

// Takes the example's main window when the step names no window, so the first steps of every row
// need no window name.
void carryOut(QWidget *main, const Step &step, bool wide) {
    QWidget *window = step.window.isEmpty() ? main : topLevel(step.window);
    QWidget *control = Find<QWidget>(window, step.control);
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        formtest::TypeInto(field, wide ? fullWidth(step.text) : step.text);
    } else if (auto *list = qobject_cast<QComboBox *>(control)) {
        // findText gives -1 for an item that is not there, and the check below then reports the
        // missing item's text.
        list->setCurrentIndex(list->findText(step.text));
        QVERIFY2(list->currentText() == step.text, qPrintable(step.text));
    } else {
        // Any control that is neither a line edit nor a list is clicked as a button.
        formtest::Click(qobject_cast<QAbstractButton *>(control));
    }
}

// Walks up the parents, so any widget inside the status bar, however deep, is left out.
bool onStatusBar(const QWidget *widget) {
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const runtime::PanelStatusBar *>(widget))
            return true; // the clock's texts change by the second
    return false;
}

// Every text the visible windows show, but those of the fields typed into.
QStringList shownTexts(const QList<Step> &steps) {
    // Every control a step names is left out, buttons and lists too. The typed fields must go,
    // because in the full-width run they hold the wide texts and would never equal the ASCII run.
    QStringList typed;
    for (const Step &step : steps)
        typed << step.control;
    QStringList texts = formtest::ShownTexts([&](const QWidget *, const QWidget *control) {
        return !onStatusBar(control) && !typed.contains(control->objectName());
    });
    // Sorted so that the order in which widgets and windows are found cannot make two runs differ.
    texts.sort();
    return texts;
}

// Shows a fresh window, performs the steps and returns the sorted shown texts followed by the
// messages raised during the run.
QStringList runExample(const WindowMaker &make, const QList<Step> &steps, bool wide) {
    // Created before the window, so messages raised while the window opens are recorded as well.
    formtest::MessageRecorder messages;
    std::unique_ptr<QWidget> main(make());
    main->show();
    for (const Step &step : steps)
        carryOut(main.get(), step, wide);
    // Gathered while the windows still exist; after the reset below they show nothing.
    const QStringList texts = shownTexts(steps) + messages.texts();
    main.reset();
    // Destroys the objects the run scheduled with deleteLater, so they are gone before the next
    // run of the same row begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return texts;
}

// fenwold reads its dialog's fields and writes its report page: a box read from the fields'
// texts gives the report's texts.
QStringList fenwoldReport(bool wide) {
    // The ten texts are in the order of the dimensions assigned below; the last, "20.5", has a
    // fraction, so a locale that reads a comma would change its value.
    const QStringList typed{"500", "20", "800", "10", "10", "400", "500", "20", "20", "20.5"};
    float value[10] = {};
    for (int i = 0; i < typed.size(); ++i)
        if (!fenwold::ParseFieldNumber(wide ? fullWidth(typed[i]) : typed[i], value[i]))
            return {"not a number: " + typed[i]};
    sections::SectionDimensions d;
    d.B1 = value[0], d.t5 = value[1], d.H = value[2], d.t3 = value[3], d.t4 = value[4];
    d.B = value[5], d.B2 = value[6], d.t6 = value[7], d.d1 = value[8], d.d2 = value[9];
    sections::SectionRecord record;
    sections::ComputeSectionProperties(record, sections::shapes::Box, d);
    // The first text is d2 written back by FieldNumberText, so the comparison also covers how a
    // number is written, not only how it is read.
    QStringList texts{fenwold::FieldNumberText(d.d2)};
    for (const fenwold::ReportItem &item : fenwold::ReportItems(record))
        texts << item.text;
    return texts;
}

} // namespace

// Lets a std::function be a column of QTest data and be taken out by QFETCH.
Q_DECLARE_METATYPE(WindowMaker)

class EveryProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // elsbrook's windows end the program through this function; an empty function keeps the
        // test process running.
        elsbrook::SetProgramEndFunction([] {});
        // Remembers whether a decimal-comma locale exists, so each test can skip its third run
        // when it does not.
        decimalComma_ = formtest::UseDecimalCommaLocale();
        // The first two runs of every test then start under the C locale, whatever that call left
        // set.
        std::setlocale(LC_ALL, "C");
    }
    // Each test ends under the decimal-comma locale, so it is set back to C before the next test
    // starts.
    void cleanup() { std::setlocale(LC_ALL, "C"); }

    // One row per program. Each step list ends with the button or buttons that calculate, and
    // elsbrook's list goes on into its "outputwin" window.
    void sameTextsUnderEveryLocaleAndWidth_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QList<Step>>("steps");
        QTest::newRow("tolvane") << WindowMaker([] {
            return new sheave::Form1;
        }) << QList<Step>{{{}, "Command3", {}}, {{}, "Text1", "34000.5"}, {{}, "Command1", {}}};
        QTest::newRow("ardmere") << WindowMaker([] {
            return new workclass::MainWindow;
        }) << QList<Step>{{{}, "Text1", "8"},   {{}, "Text2", "0.9"}, {{}, "Text3", "20"},
                          {{}, "Text4", "10"},  {{}, "Text5", "10"},  {{}, "Text6", "50"},
                          {{}, "Text7", "5"},   {{}, "Text8", "30"},  {{}, "Text9", "2.5"},
                          {{}, "Text10", "20"}, {{}, "Command1", {}}};
        QTest::newRow("corvell") << WindowMaker([] {
            return new girder::MainWindow;
        }) << QList<Step>{{{}, "Text15", "10"}, {{}, "Text16", "20.5"}, {{}, "Command3", {}},
                          {{}, "Text1", "10"},  {{}, "Text2", "10"},    {{}, "Text3", "6.5"},
                          {{}, "Text4", "300"}, {{}, "Text5", "300"},   {{}, "Text6", "280"},
                          {{}, "Text7", "800"}, {{}, "Command1", {}}};
        QTest::newRow("dunmoor") << WindowMaker([] {
            return new travelmotor::MainWindow;
        }) << QList<Step>{{{}, "Combo1", "桥式起重机"}, {{}, "Text1", "10000"},
                          {{}, "Text2", "5000"},        {{}, "Text3", "0"},
                          {{}, "Text4", "400"},         {{}, "Text5", "30"},
                          {{}, "Text6", "2"},           {{}, "Text7", "0.9"},
                          {{}, "Text8", "1.2"},         {{}, "Command1", {}}};
        QTest::newRow("elsbrook") << WindowMaker([] {
            return new elsbrook::InputWindow;
        }) << QList<Step>{{{}, "Option2", {}},          {{}, "TextG", "5"},
                          {{}, "TextGxc", "2.5"},       {{}, "TextS", "10.5"},
                          {{}, "ComboC", "A3"},         {{}, "begin", {}},
                          {"outputwin", "Textt1", "8"}, {"outputwin", "xyjs", {}}};
        QTest::newRow("galtry") << WindowMaker([] {
            return new hoistrope::RopeSelectionWindow;
        }) << QList<Step>{{{}, "Text1", "3.5"},     {{}, "Text2", "4"},   {{}, "Text3", "3"},
                          {{}, "Text5", "10.5"},    {{}, "klqd", "1770"}, {{}, "sxcz", "钢芯"},
                          {{}, "ddfb", "四点起吊"}, {{}, "Command1", {}}};
        QTest::newRow("harnock") << WindowMaker([] { return new lug::LugCheckWindow; })
                                 << QList<Step>{{{}, ArrayName("Text1", 0), "10.5"},
                                                {{}, "Text2", "90"},
                                                {{}, ArrayName("Text1", 1), "200"},
                                                {{}, ArrayName("Text1", 2), "50"},
                                                {{}, ArrayName("Text1", 3), "60"},
                                                {{}, ArrayName("Text1", 4), "20"},
                                                {{}, "Text6", "170"},
                                                {{}, "Command1", {}}};
        QTest::newRow("ibbrin") << WindowMaker([] { return new ropesize::PlinthWindow5; })
                                << QList<Step>{{{}, ArrayName("NT", 0), "5.5"},
                                               {{}, ArrayName("NT", 1), "6"},
                                               {{}, "ComS", "150"},
                                               {{}, "ComT", "6×19"},
                                               {{}, "cacu", {}}};
    }
    void sameTextsUnderEveryLocaleAndWidth() {
        QFETCH(WindowMaker, make);
        QFETCH(QList<Step>, steps);
        const QStringList underC = runExample(make, steps, false);
        // A row that showed nothing would compare equal under every locale, so an empty baseline
        // fails here.
        QVERIFY(!underC.isEmpty());
        QCOMPARE(runExample(make, steps, true), underC);
        // The skip comes after the full-width comparison, so a machine without the locale still
        // tests the width.
        if (!decimalComma_)
            QSKIP("no decimal-comma locale on this machine");
        // Switches the C library's locale, under which numbers are written as "2,94". cleanup sets
        // C back.
        std::setlocale(LC_ALL, formtest::DecimalCommaLocale);
        QCOMPARE(runExample(make, steps, false), underC);
    }

    void fenwoldUnderEveryLocaleAndWidth() {
        const QStringList underC = fenwoldReport(false);
        // A known value in the report guards against three runs that are equal but all wrong.
        QVERIFY(std::any_of(underC.begin(), underC.end(),
                            [](const QString &text) { return text.startsWith("36000.0"); }));
        // "20.5" shows that the fraction survived parsing and is written with a point.
        QCOMPARE(underC.first(), QStringLiteral("20.5"));
        QCOMPARE(fenwoldReport(true), underC);
        if (!decimalComma_)
            QSKIP("no decimal-comma locale on this machine");
        std::setlocale(LC_ALL, formtest::DecimalCommaLocale);
        QCOMPARE(fenwoldReport(false), underC);
    }

private:
    // Stays false until initTestCase finds a decimal-comma locale.
    bool decimalComma_ = false;
};

QTEST_MAIN(EveryProgramTest)
#include "tst_everyprogram.moc"

// fenwold driven through its windows by name, headless: the chooser and the input dialogs, the
// main frame with its report, the document file and printing.

#include "core/sectionfile.h"
#include "core/sectionproperties.h"
#include "form/sectiondocument.h"
#include "runtime/testsupport/facecheck.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/fulldisk.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/ui/desktop.h"
#include "ui/aboutdlg.h"
#include "ui/appdialogs.h"
#include "ui/inputdialogs.h"
#include "ui/mainframe.h"
#include "ui/myapp.h"
#include "ui/mydoc.h"
#include "ui/myview.h"
#include "ui/reportpage.h"
#include "ui/resourceids.h"
#include "ui/shapepickerdlg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <vector>

using namespace fenwold;
using formtest::Find;

namespace {

// Runs action on the input dialog once it is shown modally (the chooser waits in its click).
void whenInputDialogShown(std::function<void(SectionInputDialog *)> action, int triesLeft = 200) {
    // Polls every 10 ms for up to 200 tries, rescheduling itself each time, and aborts the whole
    // run with qFatal if no visible SectionInputDialog turns up. The action runs inside the
    // dialog's own modal event loop, so whatever it does (typing, clicking OK or Cancel) decides
    // when that exec returns.
    QTimer::singleShot(10, [action, triesLeft] {
        // Only the topmost modal widget is looked at: while the chooser is still the top one the
        // cast gives null and the poll tries again.
        auto *dialog = qobject_cast<SectionInputDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            action(dialog);
        else if (triesLeft > 0)
            whenInputDialogShown(action, triesLeft - 1);
        else
            qFatal("no input dialog was shown");
    });
}

// What the chooser ended with, and the section it leaves.
struct Chosen {
    // The chooser's exec() result; the rows expect 1 after OK in the input dialog and 0 after
    // Cancel.
    int result;
    // Taken from the chooser after exec() has returned, so it holds whatever the chooser kept once
    // its dialog closed.
    sections::SectionRecord section;
};

// Shows the chooser, presses the shape's button and lets `inDialog` work the input dialog.
Chosen runChooser(int buttonId, std::function<void(SectionInputDialog *)> inDialog) {
    // The chooser lives on this stack frame, and every lambda below captures it by reference, so
    // all of them must run before runChooser returns; exec() makes sure they do.
    CShapePickerDlg chooser;
    // The poll has to be armed before the click, because the click opens the input dialog modally
    // and does not return until that dialog closes. A poll armed after the click would only start
    // once the dialog is gone and would end in qFatal.
    QTimer::singleShot(0, &chooser, [&chooser, buttonId, inDialog] {
        whenInputDialogShown(inDialog);
        formtest::Click(Find<QAbstractButton>(&chooser, QString::number(buttonId)));
    });
    // exec() drives the singleShot above, the click, the nested input dialog and the caller's
    // action, and returns only once the chooser has closed.
    const int result = chooser.exec();
    return {result, chooser.section()};
}

// ids and values are paired by index, so values must hold at least as many entries as ids; each
// field is found by its numeric object name.
void typeFields(SectionInputDialog *dialog, const QList<int> &ids, const QStringList &values) {
    for (int index = 0; index < ids.size(); ++index)
        formtest::TypeInto(Find<QLineEdit>(dialog, QString::number(ids[index])), values[index]);
}

// Each report item becomes one "x,y,text" line; for example, an item at (350,220) whose text is
// "7200.0 mm²" yields "350,220,7200.0 mm²".
QStringList reportTexts(const sections::SectionRecord &section) {
    QStringList lines;
    for (const ReportItem &item : ReportItems(section))
        lines << QStringLiteral("%1,%2,%3").arg(item.at.x()).arg(item.at.y()).arg(item.text);
    return lines;
}

// Whether the report shows the text at its place ("350,220,7200.0"), a value with its unit.
bool shows(const QStringList &report, const QString &item) {
    // Matches the whole line, or the line followed by a space, so "350,220,7200.0" matches
    // "350,220,7200.0 mm²" but does not match "350,220,7200.05".
    return std::any_of(report.begin(), report.end(), [&item](const QString &line) {
        return line == item || line.startsWith(item + u' ');
    });
}

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty expectation.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Declared void so that QVERIFY and QCOMPARE can be used here; when one of them fails, the test is
// marked failed and this helper returns.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// QtTest runs initTestCase once, then init, the test slot and cleanup around each slot and each of
// its data rows. The fixture fields below are shared by every test.
class TestFenwoldWindows : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    // Every file the tests write or create goes in here: section files, pipes and the PDF.
    QTemporaryDir files_;
    // Collects the message boxes the program shows. init recreates it, so each row starts with an
    // empty list.
    std::unique_ptr<formtest::MessageRecorder> messages_;
    // Answers each question box with a preset button text and keeps the questions it was asked.
    std::unique_ptr<formtest::QuestionAnswerer> questions_;

private slots:
    // Test mode makes QStandardPaths hand out test locations instead of the user's own folders.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // the program's settings go to a temporary folder, never the engineer's own
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        // Checked here once because every test that writes a file relies on this folder.
        QVERIFY(files_.isValid());
        runtime::PressFocusedButtonsWithEnter();
    }
    void init() {
        // A fresh recorder per row, so counts such as "one message" refer to the current row only.
        messages_ = std::make_unique<formtest::MessageRecorder>();
        // a section computed in a test and not saved is let go when its window closes
        questions_ = std::make_unique<formtest::QuestionAnswerer>(QStringLiteral("不保存"));
    }
    // Resets the recorders and the file-name and print-dialog hooks. Several tests install hooks
    // that capture their own locals by reference, so a hook left in place would reach into a stack
    // frame that no longer exists.
    void cleanup() {
        messages_.reset();
        questions_.reset();
        SetFileNameFunction(nullptr);
        SetPrintDialogFunction(nullptr);
    }

    // One row per chooser button: the button's object name, the dialog class that must open, the
    // fields to fill, the texts to type and report lines that must appear. Lines that are not
    // listed are not checked.
    void eachShapeThroughItsDialog_data() {
        QTest::addColumn<int>("buttonId");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("expected");
        // The area 36000.0 expected here, and in the box rows, equals 500×20 + 500×20 + 2×800×10,
        // built from the values typed into fields 1015–1017 here and 1008–1011 in the box row.
        // Other values are checked only as given.
        QTest::newRow("stepped box")
            << 1000 << "CStepBoxDlg" << QList<int>{1008, 1009, 1010, 1011, 1014, 1015, 1016,
                                                   1017, 1018, 1019, 1020, 1021, 1022, 1023}
            << QStringList{"300", "20", "800", "10",  "10", "400", "500",
                           "20",  "20", "20",  "150", "24", "12",  "200"}
            << QStringList{"350,100,400.0", "500,190,150.0",       "350,310,36000.0",
                           "350,370,190.9", "500,370,401.0",       "350,430,200.0",
                           "500,430,400.0", "350,790,2205472000.0"};
        QTest::newRow("box") << 1001 << "CBoxDlg" << QList<int>{1008, 1009, 1010, 1011, 1014,
                                                                1015, 1016, 1017, 1018, 1019}
                             << QStringList{"500", "20",  "800", "10", "10",
                                            "400", "500", "20",  "20", "20"}
                             << QStringList{"350,310,36000.0", "350,370,188.9", "500,370,400.0",
                                            "350,670,5700000.0", "350,790,2205472000.0"};
        // The I-beam's fields are typed out of tab order. The expected 7200.0 equals 2×200×10 +
        // 400×8.
        QTest::newRow("I-beam") << 1002 << "CIBeamDlg"
                                << QList<int>{1008, 1016, 1021, 1022, 1011, 1010}
                                << QStringList{"200", "200", "10", "10", "8", "400"}
                                << QStringList{"350,220,7200.0",      "350,280,200.0",
                                               "350,340,210800000.0", "350,370,13350400.0",
                                               "350,460,1003809.5",   "350,640,570000.0",
                                               "350,700,262080.0"};
        // 3600.0 equals 100×10 + 100×10 + 200×8, products of the typed values.
        QTest::newRow("channel") << 1003 << "CChannelDlg"
                                 << QList<int>{1008, 1021, 1016, 1022, 1010, 1011}
                                 << QStringList{"100", "10", "100", "10", "200", "8"}
                                 << QStringList{"350,100,100.0", "500,130,10.0", "350,220,3600.0"};
        // 1900.0 equals 100×10 + 90×10.
        QTest::newRow("angle") << 1004 << "CAngleDlg" << QList<int>{1021, 1010, 1022, 1015}
                               << QStringList{"10", "90", "10", "100"}
                               << QStringList{"350,100,100.0", "650,100,90.0", "350,220,1900.0"};
        // 3520.0 equals 200×10 + 190×8.
        QTest::newRow("tee") << 1005 << "CTeeDlg" << QList<int>{1015, 1021, 1010, 1022}
                             << QStringList{"200", "10", "190", "8"}
                             << QStringList{"350,130,8.0", "350,220,3520.0"};
        // The expected numbers agree with R 40 and t 10 as 3.14×(50²−40²) = 2826.0, and 57933.0 is
        // 2896650.0 divided by 50.
        QTest::newRow("ring") << 1006 << "CRingDlg" << QList<int>{1055, 1056}
                              << QStringList{"40", "10"}
                              << QStringList{"350,100,40.0",    "500,100,10.0",
                                             "350,220,2826.0",  "350,340,2896650.0",
                                             "350,460,57933.0", "350,550,5796067.5"};
        // The only shape whose button is not in the run from 1000 to 1006.
        QTest::newRow("trapezoidal box on button 1057")
            << 1057 << "CTrapezoidDlg"
            << QList<int>{1008, 1009, 1016, 1017, 1011, 1014, 1010, 1066, 1018, 1019, 1069, 1070}
            << QStringList{"600", "20",  "300", "20", "10", "10",
                           "800", "150", "20",  "20", "20", "20"}
            << QStringList{"650,190,150.0", "350,310,34278.8", "350,370,300.0", "500,370,328.2"};
        // as a Chinese input method types them in full width
        QTest::newRow("box typed in full width")
            << 1001 << "CBoxDlg"
            << QList<int>{1008, 1009, 1010, 1011, 1014, 1015, 1016, 1017, 1018, 1019}
            << QStringList{"５００", "２０",   "８００",   "１０",   "\u3000１０",
                           "４００", "５Ｅ２", "２０．０", "＋２０", "20"}
            << QStringList{"350,310,36000.0", "350,370,188.9", "500,370,400.0", "350,670,5700000.0",
                           "350,790,2205472000.0"};
        // An empty expected list: this row only checks that full-width digits are accepted (the
        // dialog name, result 1 and no message).
        QTest::newRow("ring typed in full width") << 1006 << "CRingDlg" << QList<int>{1055, 1056}
                                                  << QStringList{"４０", "１０"} << QStringList{};
    }
    // The dialog is destroyed once exec() returns, so its object name is captured inside the
    // action. The zero check runs before typing, while the fields are still fresh.
    void eachShapeThroughItsDialog() {
        QFETCH(int, buttonId);
        QFETCH(QString, dialogName);
        QFETCH(QList<int>, fields);
        QFETCH(QStringList, values);
        QFETCH(QStringList, expected);
        QString shownName;
        const Chosen chosen = runChooser(buttonId, [&](SectionInputDialog *dialog) {
            shownName = dialog->objectName();
            // every field opens showing 0
            for (int id : fields)
                QCOMPARE(Find<QLineEdit>(dialog, QString::number(id))->text(), QStringLiteral("0"));
            typeFields(dialog, fields, values);
            formtest::Click(Find<QPushButton>(dialog, QStringLiteral("IDOK")));
        });
        // Confirms that the button opened the right dialog class and not merely some input dialog.
        QCOMPARE(shownName, dialogName);
        // A 1 shows that OK was taken, which also means no field was refused.
        QCOMPARE(chosen.result, 1);
        QVERIFY(messages_->messages.isEmpty());
        const QStringList report = reportTexts(chosen.section);
        // On failure the message lists the whole report joined with " | ", so a moved or rounded
        // value is easy to spot.
        for (const QString &item : expected)
            QVERIFY2(shows(report, item), qPrintable(item + " in " + report.join(" | ")));
    }

    // Enter on a focused shape button opens its dialog; the dialog opens in its first field with
    // the 0 selected, so typing replaces it, and Enter takes OK, the I-beam dialog included.
    void keyboardAloneComputesSection_data() {
        // firstField is the object name of the field that should hold focus when the dialog opens;
        // the ring's first field differs from the others.
        QTest::addColumn<int>("buttonId");
        QTest::addColumn<QString>("firstField");
        QTest::newRow("I-beam, fields before OK") << 1002 << "1008";
        QTest::newRow("box") << 1001 << "1008";
        QTest::newRow("ring") << 1006 << "1055";
    }
    void keyboardAloneComputesSection() {
        QFETCH(int, buttonId);
        QFETCH(QString, firstField);
        // These are filled inside the dialog's event loop and checked only after the chooser has
        // returned.
        QString focused, selected, typed;
        CShapePickerDlg chooser;
        // The chooser is driven by keys alone: focus on the button and Return, with no mouse
        // click.
        QTimer::singleShot(0, &chooser, [&] {
            whenInputDialogShown([&](SectionInputDialog *dialog) {
                QWidget *field = dialog->focusWidget();
                focused = field ? field->objectName() : QString();
                // Types only when the focus widget is a QLineEdit, so a dialog that opens with a
                // button focused leaves selected and typed empty and fails the comparisons below.
                if (auto *edit = qobject_cast<QLineEdit *>(field)) {
                    selected = edit->selectedText();
                    QTest::keyClicks(edit, QStringLiteral("200"));
                    typed = edit->text();
                    QTest::keyClick(edit, Qt::Key_Return);
                }
                // If Return did not take OK the dialog is still open; rejecting it lets the
                // chooser's exec return, and the comparison with 1 then reports the failure
                // instead of hanging.
                if (dialog->isVisible())
                    dialog->reject();
            });
            auto *button = Find<QAbstractButton>(&chooser, QString::number(buttonId));
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
        });
        // A result of 1 can only come from Return taking OK in the input dialog.
        QCOMPARE(chooser.exec(), 1);
        QCOMPARE(focused, firstField);
        QCOMPARE(selected, QStringLiteral("0"));
        QCOMPARE(typed, QStringLiteral("200"));
        // The ring keeps its first typed value in B and the other shapes keep theirs in B1, so the
        // expected 200 is looked up in the matching member.
        QCOMPARE(firstField == QLatin1String("1055") ? chooser.section().B : chooser.section().B1,
                 200.0f);
    }

    // Each text is typed into one I-beam field. "1e39" is a valid number but lies beyond the
    // largest float, about 3.4e38.
    void notANumberKeepsDialogOpen_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("number with rubbish") << "12mm";
        QTest::newRow("beyond single precision") << "1e39";
    }
    // 200 goes into field 1008 so that only field 1022 is bad. After OK is refused, Cancel closes
    // the dialog so that the chooser can end.
    void notANumberKeepsDialogOpen() {
        QFETCH(QString, text);
        bool stayedOpen = false;
        bool focused = false;
        const Chosen chosen = runChooser(1002, [&](SectionInputDialog *dialog) {
            auto *field = Find<QLineEdit>(dialog, QStringLiteral("1022"));
            // The field's pointer is looked up before typing so the focus check below can compare
            // against it.
            typeFields(dialog, {1008, 1022}, {"200", text});
            formtest::Click(Find<QPushButton>(dialog, QStringLiteral("IDOK")));
            stayedOpen = dialog->isVisible();
            focused = QApplication::focusWidget() == field || field->hasFocus();
            formtest::Click(Find<QPushButton>(dialog, QStringLiteral("IDCANCEL")));
        });
        // The dialog is still visible after OK, meaning the refusal kept it open instead of
        // closing with bad data.
        QVERIFY(stayedOpen);
        QVERIFY(focused);
        // Exactly one message, and it has this text, whatever the kind of bad input.
        QCOMPARE(messages_->texts(), QStringList{QStringLiteral("请输入一个数字。")});
        QCOMPARE(chosen.result, 0);
        // Cancelling after a refused OK leaves a default-constructed section, with nothing of the
        // 200 typed into field 1008.
        QCOMPARE(chosen.section, sections::SectionRecord{});
    }

    // The ring's radius and thickness take decimals as every other dialog does: "40.5" was
    // once swallowed into 405 without a word.
    void ringFieldsTakeDecimals() {
        // Read back before OK, to show that the edits keep the decimal point as typed, in full
        // width too.
        QString typedR, typedT;
        const Chosen chosen = runChooser(1006, [&](SectionInputDialog *dialog) {
            typeFields(dialog, {1055, 1056}, {"40.5", "２．５"});
            typedR = Find<QLineEdit>(dialog, QStringLiteral("1055"))->text();
            typedT = Find<QLineEdit>(dialog, QStringLiteral("1056"))->text();
            formtest::Click(Find<QPushButton>(dialog, QStringLiteral("IDOK")));
        });
        QCOMPARE(typedR, QStringLiteral("40.5"));
        QCOMPARE(typedT, QStringLiteral("２．５"));
        // The ring's R lands in B and t lands in t1; the full-width "２．５" arrives as 2.5.
        QCOMPARE(chosen.section.B, 40.5f);
        QCOMPARE(chosen.section.t1, 2.5f);
        QVERIFY(messages_->messages.isEmpty());
    }

    // OK with every field still at 0 is accepted: zero counts as a number, so no message appears.
    void okAtOnceComputesZeros() {
        const Chosen chosen = runChooser(1001, [&](SectionInputDialog *dialog) {
            formtest::Click(Find<QPushButton>(dialog, QStringLiteral("IDOK")));
        });
        // Button 1001 yields shape 2, the same number CreateInputDialog takes for the box dialog
        // in the tests below.
        QCOMPARE(chosen.section.shape, 2);
        QCOMPARE(chosen.section.A, 0.0f);
        QVERIFY(messages_->messages.isEmpty());
    }

    // OK and Cancel lead the tab order, except in the I-beam dialog where the fields come first.
    void tabOrder_data() {
        // These are shape numbers as CreateInputDialog takes them, not chooser button ids.
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("first");
        QTest::newRow("I-beam: fields first") << 3 << "1008";
        QTest::newRow("box: OK first") << 2 << "IDOK";
        QTest::newRow("ring: OK first") << 7 << "IDOK";
    }
    // The dialog is built directly, without the chooser, and is not shown.
    void tabOrder() {
        QFETCH(int, shape);
        QFETCH(QString, first);
        // unique_ptr takes ownership of the dialog CreateInputDialog returns, so it is destroyed
        // at the end of the row.
        std::unique_ptr<SectionInputDialog> dialog(CreateInputDialog(shape));
        // The walk starts at the dialog, skips widgets that take no focus and stops if it comes
        // back to the dialog. When nothing can take focus, widget ends as the dialog and the name
        // comparison fails instead of looping.
        QWidget *widget = dialog.get();
        do
            widget = widget->nextInFocusChain();
        while (widget != dialog.get() && widget->focusPolicy() == Qt::NoFocus);
        // 1008 is the I-beam's first field; the other shapes put their OK button first.
        QCOMPARE(widget->objectName(), first);
        // Enter takes OK in every dialog, the I-beam dialog included
        QVERIFY(Find<QPushButton>(dialog.get(), QStringLiteral("IDOK"))->isDefault());
    }

    // Every dialog's caption, picture, note and the whole tab order, each field with its label
    // standing left of it on the same row.
    void dialogCaptionsLabelsAndTabOrder_data() {
        // picture and note are checked by presence only; tabOrder lists buttons by object name and
        // fields as their label's text followed by the field's object name.
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("tabOrder");
        // The box and the stepped box share one note; the channel, angle and tee share the other.
        const QString boxNote = QStringLiteral("o点为形心,e点为弯心.");
        const QString pointNote = QStringLiteral("注:O点为形心.");
        // Row names are data tags only; the picture column holds the object name of a child widget
        // the dialog must contain.
        QTest::newRow("163") << 1 << "输入截面尺寸"
                             << "164" << boxNote
                             << QStringList{"IDOK",    "IDCANCEL", "B1=1008", "t5=1009",
                                            "H=1010",  "t3=1011",  "t4=1014", "B=1015",
                                            "B2=1016", "t6=1017",  "d1=1018", "d2=1019",
                                            "b1=1020", "t1=1021",  "t2=1022", "h1=1023"};
        QTest::newRow("167") << 2 << "输入截面尺寸"
                             << "166" << boxNote
                             << QStringList{"IDOK",    "IDCANCEL", "B1=1008", "t5=1009",
                                            "H=1010",  "t3=1011",  "t4=1014", "B=1015",
                                            "B2=1016", "t6=1017",  "d1=1018", "d2=1019"};
        // The one dialog whose fields come before OK and Cancel.
        QTest::newRow("191") << 3 << "工字钢fenwold计算程序"
                             << "190"
                             << "注:O为形心点."
                             << QStringList{"B1=1008", "B2=1016", "t1=1021", "t2=1022",
                                            "t3=1011", "H=1010",  "IDOK",    "IDCANCEL"};
        QTest::newRow("193") << 4 << "槽钢fenwold计算"
                             << "192" << pointNote
                             << QStringList{"IDOK",    "IDCANCEL", "B1=1008", "t1=1021",
                                            "B2=1016", "t2=1022",  "H=1010",  "t3=1011"};
        QTest::newRow("195") << 5 << "角钢特性计算"
                             << "194" << pointNote << QStringList{"IDOK",   "IDCANCEL", "t1=1021",
                                                                  "H=1010", "t2=1022",  "B=1015"};
        QTest::newRow("197") << 6 << "T型钢fenwold计算"
                             << "196" << pointNote << QStringList{"IDOK",    "IDCANCEL", "B=1015",
                                                                  "t1=1021", "H=1010",   "t2=1022"};
        // The ring and the trapezoid have an empty note, and the check below then demands that no
        // QLabel in the dialog has empty text.
        QTest::newRow("199") << 7 << "圆环fenwold计算"
                             << "198" << QString()
                             << QStringList{"IDOK", "IDCANCEL", "R=1055", "t=1056"};
        QTest::newRow("200") << 8 << "梯形fenwold计算"
                             << "206" << QString()
                             << QStringList{"IDOK",    "IDCANCEL", "B1=1008", "t5=1009", "B2=1016",
                                            "t6=1017", "t3=1011",  "t4=1014", "H=1010",  "l=1066",
                                            "d1=1018", "d2=1019",  "d3=1069", "d4=1070"};
    }
    // Compares the caption, the picture, the note, the button texts and the full focus chain with
    // each field's label.
    void dialogCaptionsLabelsAndTabOrder() {
        QFETCH(int, shape);
        QFETCH(QString, caption);
        QFETCH(QString, picture);
        QFETCH(QString, note);
        QFETCH(QStringList, tabOrder);
        std::unique_ptr<SectionInputDialog> dialog(CreateInputDialog(shape));
        QCOMPARE(dialog->windowTitle(), caption);
        QVERIFY(dialog->findChild<QWidget *>(picture));
        QStringList labels;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            labels << label->text();
        // Both ways are checked: a note that is expected must be there, and an empty expected note
        // forbids any label with empty text.
        QCOMPARE(labels.contains(note), !note.isEmpty());
        QCOMPARE(Find<QPushButton>(dialog.get(), QStringLiteral("IDOK"))->text(),
                 QStringLiteral("确定"));
        QCOMPARE(Find<QPushButton>(dialog.get(), QStringLiteral("IDCANCEL"))->text(),
                 QStringLiteral("取消"));

        // Walks the whole focus chain once, from the widget after the dialog back around to the
        // dialog itself.
        QStringList order;
        for (QWidget *widget = dialog->nextInFocusChain(); widget != dialog.get();
             widget = widget->nextInFocusChain()) {
            if (widget->focusPolicy() == Qt::NoFocus)
                continue;
            // Anything that is not a line edit, such as OK and Cancel, is recorded by object name
            // alone.
            auto *field = qobject_cast<QLineEdit *>(widget);
            if (!field) {
                order << widget->objectName();
                continue;
            }
            // the field's label: the one standing left of it on its row
            QString label;
            // A label belongs to the field when its right edge lies 1 to 11 pixels left of the
            // field's x and both vertical centres fall in the same 4-pixel band. For example, a
            // label with its right edge at 98 and centre at 41 matches a field at x 100 with
            // centre 43 (41/4 and 43/4 are both 10). A centre at 44 falls in band 11 and does not
            // match. If several labels match, the last one found wins.
            for (const QLabel *candidate : dialog->findChildren<QLabel *>()) {
                const QRect at = candidate->geometry();
                if (at.right() < field->x() && at.right() > field->x() - 12 &&
                    at.center().y() / 4 == field->geometry().center().y() / 4)
                    label = candidate->text();
            }
            // An empty label string is left in place, so a field with no label shows up as its
            // bare object name and the comparison fails.
            order << label + field->objectName();
        }
        // The comparison covers the order and every label together, so moving a field or a label
        // breaks it.
        QCOMPARE(order, tabOrder);
    }

    // One field is typed before Cancel, to show that typed values are dropped.
    void cancelGivesHeadingAlone() {
        const Chosen chosen = runChooser(1003, [&](SectionInputDialog *dialog) {
            typeFields(dialog, {1008}, {"100"});
            formtest::Click(Find<QPushButton>(dialog, QStringLiteral("IDCANCEL")));
        });
        QCOMPARE(chosen.result, 0);
        // A cancelled choice leaves only the heading of the report at (300,40), with no values.
        QCOMPARE(reportTexts(chosen.section),
                 QStringList{QStringLiteral("300,40,截面外形尺寸及特性计算结果如下：")});
    }

    // The whole start-up path, from InitInstance through the chooser, with Escape in place of a
    // choice.
    void closingChooserEndsWithoutWindow() {
        CMyApp app({QStringLiteral("fenwold")});
        // No context object: the timer fires inside the chooser's exec, which InitInstance runs.
        QTimer::singleShot(0, [] {
            auto *chooser = qobject_cast<CShapePickerDlg *>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            QTest::keyClick(chooser, Qt::Key_Escape);
        });
        // InitInstance returns 0 when the chooser is left; the run with the main window expects
        // -1.
        QCOMPARE(app.InitInstance(), 0);
        QVERIFY(!app.mainFrame());
        // Every top-level widget is checked, so no chooser, dialog or frame may stay visible.
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }

    // A document given on the command line, as a double click in the file manager gives it,
    // opens straight into its report with its units, no chooser; a file that cannot be opened is
    // told and the program starts untitled.
    void commandLineOpensFile() {
        // A real I-beam file is made with the library's own encoder, so the test does not depend
        // on the file's byte layout.
        const QString path = files_.filePath(QStringLiteral("beam.xyz"));
        sections::SectionRecord beam;
        sections::SectionDimensions d;
        d.B1 = d.B2 = 200, d.t1 = d.t2 = 10, d.H = 400, d.t3 = 8;
        sections::ComputeSectionProperties(beam, 3, d);
        const auto bytes = sections::EncodeSectionFile(beam);
        writeFile(path, QByteArray(reinterpret_cast<const char *>(bytes.data()), bytes.size()));

        // A named pipe: opening it for reading blocks until a writer appears, so the program has
        // to refuse it without opening it.
        const QString pipe = files_.filePath(QStringLiteral("pipe.xyz"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // The arguments are a good file, a missing one, the pipe and /dev/zero, a device that
        // never ends. Only the first is expected to load.
        for (const QString &argument : {path, files_.filePath(QStringLiteral("missing.xyz")), pipe,
                                        QStringLiteral("/dev/zero")}) {
            messages_->clear();
            bool chooserShown = false;
            CMyApp app({QStringLiteral("fenwold"), argument});
            // If the chooser appears at all the flag is set and the chooser is closed, so the
            // check fails instead of the run hanging in its exec.
            QTimer::singleShot(0, &app, [&chooserShown] {
                if (auto *chooser =
                        qobject_cast<CShapePickerDlg *>(QApplication::activeModalWidget())) {
                    chooserShown = true;
                    chooser->done(0);
                }
            });
            // -1 comes with the main window open; 0 came in the test where the chooser was left
            // without it.
            QCOMPARE(app.InitInstance(), -1);
            QVERIFY(!chooserShown);
            QVERIFY(app.mainFrame()->isVisible());
            // Each failure case must leave shape 0, no report value and the untitled name.
            const bool good = argument == path;
            QCOMPARE(app.document()->section().shape, good ? 3 : 0);
            QCOMPARE(
                shows(reportTexts(app.document()->section()), QStringLiteral("350,220,7200.0 mm²")),
                good);
            // One message per refused argument; each row clears the recorder first.
            QCOMPARE(messages_->messages.size(), good ? 0 : 1);
            QCOMPARE(app.mainFrame()->windowTitle(), good ? QStringLiteral("beam.xyz - fenwold")
                                                          : QStringLiteral("无标题 - fenwold"));
            // The untitled window holds nothing new either, so no save question is expected.
            app.mainFrame()->close();
            QVERIFY(questions_->questions.isEmpty()); // an opened document holds nothing unsaved
        }
    }

    // A file whose name is not valid UTF-8 opens from the command line. Its name cannot be
    // written back, so saving asks for one, and the file stays as it was.
    void nameNotValidUtf8Opens() {
        // 0xE9 standing alone is not valid UTF-8. The raw byte name is used with POSIX open so
        // that no QString decoding touches it.
        const QByteArray raw = QFile::encodeName(files_.path()) + "/x\xe9y.xyz";
        sections::SectionRecord beam;
        beam.shape = 3;
        beam.A = 7200;
        // The file holds only shape 3 and area 7200, enough to tell it apart from an empty
        // section.
        const auto bytes = sections::EncodeSectionFile(beam);
        const QByteArray saved(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        // Reads the file back through its raw name, for the same reason the file was written that
        // way; a failed open reads as empty.
        const auto rawContents = [&raw] {
            QFile file;
            const int descriptor = ::open(raw.constData(), O_RDONLY);
            return descriptor >= 0 &&
                           file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
                       ? file.readAll()
                       : QByteArray();
        };
        {
            QFile file;
            // 0600 keeps the file private; O_TRUNC makes each run start from just these bytes.
            const int descriptor = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            QVERIFY(file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QCOMPARE(file.write(saved), saved.size());
        }
        // argv is built from byte arrays, the way a real main receives it, so CommandLineArguments
        // sees the undecodable byte.
        QByteArray program("fenwold"), name(raw);
        char *argv[] = {program.data(), name.data()};
        CMyApp app(CommandLineArguments(2, argv));
        QCOMPARE(app.InitInstance(), -1);
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(app.document()->section().A, 7200.0f);
        // The title shows U+FFFD in place of the undecodable byte.
        QCOMPARE(app.mainFrame()->windowTitle(), QStringLiteral("x\uFFFDy.xyz - fenwold"));

        // The hook returns an empty name, standing for a cancelled Save dialog; asked shows that
        // the program asked for a name instead of writing to the old one.
        bool asked = false;
        SetFileNameFunction([&](QWidget *, FileDialogKind kind, const QString &) {
            asked = kind == FileDialogKind::Save;
            return QString();
        });
        // A changed area gives Save something different to write, so an unchanged file below shows
        // that nothing was written.
        sections::SectionRecord changed = app.document()->section();
        changed.A = 1;
        app.document()->SetSection(changed);
        Find<QAction>(app.mainFrame(), QString::number(CommandFileSave))->trigger();
        QVERIFY(asked);
        // The file is byte for byte what was first written.
        QCOMPARE(rawContents(), saved);
        app.mainFrame()->close();
    }

    // Each row gives the argument list and the action, file name and printer name that Parse must
    // produce.
    void commandLineParsing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("printer");
        QTest::newRow("nothing") << QStringList{"fenwold"} << int(CommandLineInfo::FileNew) << ""
                                 << "";
        QTest::newRow("file") << QStringList{"fenwold", "a.xyz"} << int(CommandLineInfo::FileOpen)
                              << "a.xyz"
                              << "";
        // "/p" followed by a file means print.
        QTest::newRow("print") << QStringList{"fenwold", "/p", "a.xyz"}
                               << int(CommandLineInfo::FilePrint) << "a.xyz"
                               << "";
        // "/pt" takes a file and then a printer name.
        QTest::newRow("print to") << QStringList{"fenwold", "/pt", "a.xyz", "Office"}
                                  << int(CommandLineInfo::FilePrintTo) << "a.xyz"
                                  << "Office";
        // With no file after "/p" the parse falls back to a new document.
        QTest::newRow("print without file")
            << QStringList{"fenwold", "/p"} << int(CommandLineInfo::FileNew) << ""
            << "";
        // a file named like an option: after "--", or when it exists ("-1.xyz" is made below)
        QTest::newRow("after double dash")
            << QStringList{"fenwold", "--", "-p.xyz"} << int(CommandLineInfo::FileOpen) << "-p.xyz"
            << "";
        // "-1.xyz" exists in the current folder during parsing, so it is read as the file after
        // "/p" and not as an option.
        QTest::newRow("existing dash name")
            << QStringList{"fenwold", "/p", "-1.xyz"} << int(CommandLineInfo::FilePrint) << "-1.xyz"
            << "";
        // "-p" works like "/p", as an option and not a file name.
        QTest::newRow("option not a file")
            << QStringList{"fenwold", "-p", "a.xyz"} << int(CommandLineInfo::FilePrint) << "a.xyz"
            << "";
    }
    // Parsing happens with the current folder switched to files_, so the relative "-1.xyz" created
    // here exists; the folder is restored before any comparison can end the test.
    void commandLineParsing() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, file);
        QFETCH(QString, printer);
        const QString previousFolder = QDir::currentPath();
        QDir::setCurrent(files_.path());
        // The file's 112 zero bytes do not matter; only its existence affects parsing.
        writeFile(QStringLiteral("-1.xyz"), QByteArray(112, '\0'));
        const CommandLineInfo info = CommandLineInfo::Parse(arguments);
        QDir::setCurrent(previousFolder);
        QCOMPARE(int(info.action), action);
        QCOMPARE(info.fileName, file);
        QCOMPARE(info.printerName, printer);
    }

    // Save As writes the file of the record; opening it in a fresh run shows the same report,
    // l, d3 and d4 of the trapezoidal box included.
    void saveAsAndReopen() {
        // All twelve trapezoid sizes are set, including l, d3 and d4, which the reopened report
        // must still show.
        sections::SectionDimensions d;
        d.B1 = 600, d.t5 = 20, d.B2 = 300, d.t6 = 20, d.t3 = 10, d.t4 = 10, d.H = 800, d.l = 150;
        d.d1 = d.d2 = d.d3 = d.d4 = 20;
        sections::SectionRecord saved;
        sections::ComputeSectionProperties(saved, 8, d);

        // The chosen name has no extension; the saved file is read back as path plus ".xyz".
        const QString path = files_.filePath(QStringLiteral("trapez"));
        QString suggested;
        // Records the name offered to the Save dialog and returns the chosen path for every kind
        // of dialog.
        SetFileNameFunction([&](QWidget *, FileDialogKind kind, const QString &offered) {
            if (kind == FileDialogKind::Save)
                suggested = offered;
            return path;
        });
        // The document outlives its frame; the frame gets a pointer to it.
        CMyDoc document;
        document.SetSection(saved);
        auto *frame = new CMainFrame(&document);
        frame->show();
        // Save As on an untitled document offers the untitled name plus ".xyz".
        Find<QAction>(frame, QString::number(CommandFileSaveAs))->trigger();
        QCOMPARE(suggested, QStringLiteral("无标题.xyz"));
        const QByteArray bytes = readAll(path + QStringLiteral(".xyz"));
        const auto expected = sections::EncodeSectionFile(saved);
        // Compared as hex with spaces so a mismatch shows the differing byte. Exactly the first
        // 124 encoded bytes are compared, so the encoding must have at least that many.
        QCOMPARE(bytes.toHex(' '),
                 QByteArray(reinterpret_cast<const char *>(expected.data()), 124).toHex(' '));
        QCOMPARE(frame->windowTitle(), QStringLiteral("trapez.xyz - fenwold"));
        // The recent list and the settings key both hold the absolute path, the same string in
        // both places.
        QCOMPARE(frame->recentFiles().value(0), QFileInfo(path + ".xyz").absoluteFilePath());
        QCOMPARE(QSettings(SettingsOrganization(), QStringLiteral("fenwold"))
                     .value(QStringLiteral("Recent File List/File1"))
                     .toString(),
                 QFileInfo(path + ".xyz").absoluteFilePath());
        frame->close();

        // a fresh run
        CMyDoc reopened;
        // A new document and frame, with the settings loaded before showing, play the next start
        // of the program.
        auto *second = new CMainFrame(&reopened);
        second->LoadSettings();
        second->show();
        SetFileNameFunction(
            [&](QWidget *, FileDialogKind, const QString &) { return path + ".xyz"; });
        // Open returns the saved file's path whatever kind of dialog is asked for.
        Find<QAction>(second, QString::number(CommandFileOpen))->trigger();
        // The whole record must come back equal, not just the report lines below.
        QCOMPARE(reopened.section(), saved);
        QVERIFY(shows(reportTexts(reopened.section()), QStringLiteral("650,190,150.0")));
        QVERIFY(shows(reportTexts(reopened.section()), QStringLiteral("350,310,34278.8")));
        // the recent list came back from the settings
        QCOMPARE(Find<QAction>(second, QStringLiteral("57616"))->isEnabled(), true);
        second->close();
        QVERIFY(messages_->messages.isEmpty());
    }

    // 新建 opens the shape chooser: a shape taken with OK replaces the section and the document
    // becomes untitled; leaving the chooser, or its dialog with Cancel, keeps both.
    void newStartsFromChooser_data() {
        // shape is the shape the document holds afterwards: 7 for the ring, 3 when the opened file
        // is kept.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("shape");
        QTest::newRow("ring taken with OK") << "IDOK" << 7;
        QTest::newRow("dialog cancelled") << "IDCANCEL" << 3;
        QTest::newRow("chooser closed") << "Esc" << 3;
    }
    void newStartsFromChooser() {
        QFETCH(QString, how);
        QFETCH(int, shape);
        // The kept file holds shape 3 with area 7200, so a kept section can be told apart from the
        // ring.
        sections::SectionRecord kept;
        kept.shape = 3;
        kept.A = 7200;
        const QString path = files_.filePath(QStringLiteral("kept.xyz"));
        const auto bytes = sections::EncodeSectionFile(kept);
        writeFile(path, QByteArray(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
        // The file is opened first so that the title "kept.xyz - fenwold" can show whether the
        // name survived.
        CMyDoc document;
        auto *frame = new CMainFrame(&document);
        frame->show();
        QVERIFY(frame->OpenDocumentFile(path));
        // No context object: this fires inside the chooser that the New action opens.
        QTimer::singleShot(0, [how] {
            auto *chooser = qobject_cast<CShapePickerDlg *>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            // Escape closes the chooser itself, without any input dialog.
            if (how == QLatin1String("Esc")) {
                QTest::keyClick(chooser, Qt::Key_Escape);
                return;
            }
            // The poll is armed before the ring's button is clicked, as in runChooser; the same
            // ring values are typed in both rows, and only the button differs.
            whenInputDialogShown([how](SectionInputDialog *dialog) {
                typeFields(dialog, {1055, 1056}, {"40", "10"});
                formtest::Click(Find<QPushButton>(dialog, how));
            });
            formtest::Click(Find<QAbstractButton>(chooser, QStringLiteral("1006")));
        });
        // trigger() returns only after the chooser and its dialog have closed.
        Find<QAction>(frame, QString::number(CommandFileNew))->trigger();
        QCOMPARE(document.section().shape, shape);
        QCOMPARE(frame->windowTitle(), shape == 7 ? QStringLiteral("无标题 - fenwold")
                                                  : QStringLiteral("kept.xyz - fenwold"));
        // When the section is kept, its area must be the file's 7200 and not a recomputed value.
        if (shape == 3)
            QCOMPARE(document.section().A, 7200.0f);
        frame->close();
    }

    // No file the engineer can pick crashes the program; a refused file leaves the section as it
    // was, a longer one opens from its first 124 bytes.
    void badFiles_data() {
        // opens says whether OpenDocumentFile must accept the bytes.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        // 112 bytes, with 3 written as a little-endian 32-bit integer at offset 104 and 123.5f at
        // offset 0.
        QByteArray good(112, '\0');
        qToLittleEndian<qint32>(3, good.data() + 104);
        qToLittleEndian<float>(123.5f, good.data());
        QByteArray random(112, '\0');
        // A fixed seed gives the same random bytes on every run.
        QRandomGenerator generator(20240611);
        for (char &byte : random)
            byte = char(generator.bounded(256));
        // Empty and 111 bytes are refused; 112 bytes and more are accepted whatever they hold.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("truncated") << good.left(111) << false;
        // 500 extra bytes after a good file; only the leading part is decoded.
        QTest::newRow("oversized") << good + QByteArray(500, '\x7f') << true;
        QTest::newRow("zeroed") << QByteArray(112, '\0') << true;
        QTest::newRow("random") << random << true;
        // As a 32-bit integer 0xFFFFFFFF is -1, and as a float it is a NaN.
        QTest::newRow("all bits set: NaN values, shape -1") << QByteArray(112, '\xff') << true;
    }
    // Starts from a known section (shape 5, area 42) so that a refused file can be shown to leave
    // it untouched.
    void badFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        const QString path = files_.filePath(QStringLiteral("bad.xyz"));
        // The same path is rewritten for each row.
        writeFile(path, bytes);
        sections::SectionRecord before;
        before.shape = 5;
        before.A = 42;
        CMyDoc document;
        document.SetSection(before);
        auto *frame = new CMainFrame(&document);
        frame->show();
        // The return value must agree with the row's opens column.
        QCOMPARE(frame->OpenDocumentFile(path), opens);
        // Paints at once, so odd values such as NaN or shape -1 go through the drawing code within
        // this test.
        frame->view()->viewport()->repaint();
        if (opens) {
            // The expectation decodes into a copy of the old section, the same way the document is
            // expected to.
            sections::SectionRecord expected = before;
            QVERIFY(sections::DecodeSectionFile(
                std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                          std::size_t(bytes.size())),
                expected));
            // Compared as raw bytes because a NaN never compares equal to itself, so the all-ones
            // row could not pass an == comparison.
            QCOMPARE(std::memcmp(&document.section(), &expected, sizeof expected), 0);
            QVERIFY(messages_->messages.isEmpty());
        } else {
            QCOMPARE(document.section(), before);
            QCOMPARE(messages_->messages.size(), 1);
            // A refused file leaves the untitled name.
            QCOMPARE(frame->windowTitle(), QStringLiteral("无标题 - fenwold"));
        }
        frame->close();
    }

    // Each document keeps its own section and each view draws its own document's: a file opened
    // in one window leaves the section and the report of another as they were.
    void eachViewDrawsItsDocument() {
        // The beam is computed from dimensions, giving a full record and not just shape and area.
        sections::SectionDimensions d;
        d.B1 = d.B2 = 200, d.t1 = d.t2 = 10, d.H = 400, d.t3 = 8;
        sections::SectionRecord beam;
        sections::ComputeSectionProperties(beam, 3, d);
        const QString path = files_.filePath(QStringLiteral("own.xyz"));
        // An empty string from SaveSectionDocument means the file was written.
        QVERIFY(fenwold::SaveSectionDocument(path, beam).isEmpty());
        // Two documents, each with its own frame; only the first is given the file.
        CMyDoc opened, untouched;
        auto *first = new CMainFrame(&opened);
        auto *second = new CMainFrame(&untouched);
        first->show();
        second->show();
        QVERIFY(first->OpenDocumentFile(path));
        QCOMPARE(opened.section(), beam);
        QCOMPARE(untouched.section(), sections::SectionRecord{});
        // Grabs the viewport as an image, so the drawn pages are compared pixel for pixel.
        const auto page = [](CMainFrame *frame) {
            return frame->view()->viewport()->grab().toImage();
        };
        // Different pages show that the second view did not draw the first document's section.
        QVERIFY(page(first) != page(second));
        untouched.SetSection(beam);
        // Once both documents hold the same section the pages match, so the view draws from its
        // document's current section.
        QCOMPARE(page(second), page(first));
        first->close();
        second->close();
    }

    // Refused before it is opened, each with its cause: nothing hangs on a pipe or a device.
    void openWhatIsNotARegularFile() {
        // A second pipe with its own name, separate from the one commandLineOpensFile makes.
        const QString pipe = files_.filePath(QStringLiteral("opened pipe.xyz"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        CMyDoc document;
        // A missing file, a folder, a pipe and a device, in this order, to match the messages
        // checked below.
        for (const QString &path : {files_.filePath(QStringLiteral("none.xyz")), files_.path(),
                                    pipe, QStringLiteral("/dev/null")})
            QVERIFY(!document.OnOpenDocument(path));
        // One message per path, each naming its own cause.
        QCOMPARE(messages_->texts().size(), 4);
        QVERIFY(messages_->texts()[0].contains(QStringLiteral("文件不存在")));
        QVERIFY(messages_->texts()[1].contains(QStringLiteral("文件夹")));
        QVERIFY(messages_->texts()[2].contains(QStringLiteral("不是普通文件")));
        QVERIFY(messages_->texts()[3].contains(QStringLiteral("不是普通文件")));
        // None of the four touched the section.
        QCOMPARE(document.section(), sections::SectionRecord{});
    }

    // A save that cannot be written says so and leaves the document's name as it was.
    void failedSaveIsTold() {
        // The parent folders do not exist, so the write cannot even start.
        CMyDoc document;
        QVERIFY(!document.OnSaveDocument(files_.filePath(QStringLiteral("no/such/dir/a.xyz"))));
        QCOMPARE(messages_->messages.size(), 1);
        // A failed save keeps the untitled name.
        QCOMPARE(document.GetTitle(), QStringLiteral("无标题"));

        // on a full disk the old document stays byte for byte
        const formtest::FullDisk disk;
        // FullDisk needs a small file system of its own; without one the rest is skipped and the
        // first part still counts.
        if (!disk.ready())
            QSKIP("no small disk of its own can be mounted here (needs root)");
        const QString path = disk.filePath(QStringLiteral("old.xyz"));
        // 112 bytes of 0x11, so any partial overwrite shows up in the comparison.
        const QByteArray old(112, '\x11');
        writeFile(path, old);
        // Fills the disk after the old file exists, so only the new save runs out of room.
        disk.fill();
        sections::SectionRecord beam;
        beam.shape = 3;
        document.SetSection(beam);
        messages_->clear();
        // The recorder was cleared first, so this one message belongs to the full-disk save.
        QVERIFY(!document.OnSaveDocument(path));
        QCOMPARE(messages_->messages.size(), 1);
        QVERIFY2(messages_->texts()[0].contains(QStringLiteral("磁盘空间不足")),
                 qPrintable(messages_->texts()[0]));
        // The old file is unchanged, so the program did not truncate it before knowing the new
        // bytes would fit.
        QCOMPARE(readAll(path), old);
        QCOMPARE(document.GetTitle(), QStringLiteral("无标题"));
    }

    // A damaged settings file never keeps the main window from opening; each damaged value
    // falls back to its default.
    void damagedSettingsStillOpenMainWindow_data() {
        // Each row writes a single key with a damaged value; the test clears everything else
        // first.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QByteArray endlessLayout;
        {
            // Written with QDataStream, so the value is in that stream's format and not text.
            QDataStream stream(&endlessLayout, QIODevice::WriteOnly);
            stream << qint32(0xff) << qint32(0) << quint8(0xfe) << qint32(0x7fffffff);
        }
        QTest::newRow("frame layout of endless lines")
            << "Settings/WindowState" << QVariant(endlessLayout);
        QTest::newRow("geometry of random bytes")
            << "Settings/WindowGeometry" << QVariant(QByteArray("\x01\xd9\xd0\xcb\x00\x03garbage"));
        QTest::newRow("geometry far too long")
            << "Settings/WindowGeometry" << QVariant(QByteArray(100000, '\xff'));
        QTest::newRow("geometry as text") << "Settings/WindowGeometry" << QVariant("0,0,5,5");
        QTest::newRow("tool bar area beyond all") << "Settings/ToolBarArea" << QVariant("99");
        QTest::newRow("tool bar visible not a truth")
            << "Settings/ToolBarVisible" << QVariant("\x7f");
        QTest::newRow("recent file of random bytes")
            << "Recent File List/File1" << QVariant(QByteArray("\xff\xfe\x00\x01"));
    }
    // After opening with the damaged key, the tool bar must be back at the top and visible, which
    // are the defaults.
    void damagedSettingsStillOpenMainWindow() {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        {
            QSettings settings(SettingsOrganization(), QStringLiteral("fenwold"));
            // Clears whatever an earlier row or test left, so only this row's key is damaged.
            settings.clear();
            settings.setValue(key, value);
        }
        // The same start-up path as a real run, with the chooser closed by done(0) so that the
        // main window still opens.
        CMyApp app({QStringLiteral("fenwold")});
        QTimer::singleShot(0, [] {
            auto *chooser = qobject_cast<CShapePickerDlg *>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            chooser->done(0);
        });
        QCOMPARE(app.InitInstance(), -1);
        CMainFrame *frame = app.mainFrame();
        QVERIFY(frame->isVisible());
        const auto *toolBar = Find<QToolBar>(frame, QString::number(CommandViewToolBar));
        // toolBarArea takes a non-const pointer, hence the cast.
        QCOMPARE(frame->toolBarArea(const_cast<QToolBar *>(toolBar)), Qt::TopToolBarArea);
        QVERIFY(toolBar->isVisible());
        frame->close();
        // Cleared afterwards, so the damaged value cannot reach the next row or test.
        QSettings(SettingsOrganization(), QStringLiteral("fenwold")).clear();
    }

    // Where the tool bar stood and which bars were hidden come back in the next run.
    void barsComeBack() {
        // A clean start, so anything read back was written by the first frame below.
        QSettings(SettingsOrganization(), QStringLiteral("fenwold")).clear();
        {
            CMyDoc document;
            auto *frame = new CMainFrame(&document);
            frame->show();
            auto *toolBar = Find<QToolBar>(frame, QString::number(CommandViewToolBar));
            // Moves the tool bar to the left area, where the next run must find it.
            frame->addToolBar(Qt::LeftToolBarArea, toolBar);
            // Triggering the status-bar action once hides the status bar.
            Find<QAction>(frame, QString::number(CommandViewStatusBar))->trigger();
            // Closing the frame is what saves the bars' state, since the second frame is the only
            // place it is read back.
            frame->close();
        }
        CMyDoc document;
        auto *frame = new CMainFrame(&document);
        // LoadSettings before show, as a fresh start would.
        frame->LoadSettings();
        frame->show();
        auto *toolBar = Find<QToolBar>(frame, QString::number(CommandViewToolBar));
        QCOMPARE(frame->toolBarArea(toolBar), Qt::LeftToolBarArea);
        QVERIFY(toolBar->isVisible());
        // Both the bar and its menu check are restored hidden and unchecked.
        QVERIFY(!frame->statusBar()->isVisible());
        QVERIFY(!Find<QAction>(frame, QString::number(CommandViewStatusBar))->isChecked());
        frame->close();
        QSettings(SettingsOrganization(), QStringLiteral("fenwold")).clear();
    }

    void printToPdfGivesOnePage() {
        // A ring with R 40 and t 10, the same section used in copyTakesReport.
        sections::SectionDimensions d;
        d.R = 40, d.t = 10;
        sections::SectionRecord ring;
        sections::ComputeSectionProperties(ring, 7, d);
        const QString pdf = files_.filePath(QStringLiteral("report.pdf"));
        // Stands in for the print dialog: it sends the output to a PDF file and reports
        // acceptance.
        SetPrintDialogFunction([&](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        CMyDoc document;
        document.SetSection(ring);
        auto *frame = new CMainFrame(&document);
        frame->show();
        Find<QAction>(frame, QString::number(CommandFilePrint))->trigger();
        // The PDF is read once the print action has returned.
        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        // Counts page objects followed by a newline, a carriage return or a space; "/Type /Pages"
        // has an s after "Page" and is not counted.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                     bytes.count("/Type /Page "),
                 1);
        // The page tree must claim exactly one page, too.
        QCOMPARE(bytes.count("/Count 1"), 1);
        QVERIFY(messages_->messages.isEmpty());
        frame->close();

        // Copied out of the PDF, the words read as printed: 截面, not 截⾯.
        const QString text = formtest::PdfText(pdf);
        // The words have to come back through text extraction, which depends on how their glyphs
        // were embedded.
        for (const QString &word : {QStringLiteral("截面外形尺寸"), QStringLiteral("面积")})
            QVERIFY2(text.contains(word),
                     qPrintable(word + QStringLiteral(" missing in: ") + text));
        // An empty result means no character in the text was a radical lookalike.
        QCOMPARE(formtest::RadicalLookalikes(text), QString());
    }

    // Every caption of the chooser, the eight input dialogs, the main frame with its menus and
    // the about box, and every text of the report page of each shape, is in the cut faces.
    void textsInCutFaces() {
        // Every window whose texts must fit the cut fonts: the chooser, the about box, the frame
        // and the eight input dialogs.
        CShapePickerDlg chooser;
        CAboutDlg about;
        CMyDoc document;
        auto *frame = new CMainFrame(&document);
        QList<QWidget *> windows{&chooser, &about, frame};
        // Owns the eight dialogs, so they stay alive until the check below.
        std::vector<std::unique_ptr<SectionInputDialog>> dialogs;
        QStringList report;
        sections::SectionDimensions d;
        // Sets each listed size member to 200 through a pointer to member; thicknesses get 10 and
        // the remaining sizes 20 below.
        for (float sections::SectionDimensions::*size :
             {&sections::SectionDimensions::B, &sections::SectionDimensions::B1,
              &sections::SectionDimensions::b1, &sections::SectionDimensions::B2,
              &sections::SectionDimensions::H, &sections::SectionDimensions::h1,
              &sections::SectionDimensions::R})
            d.*size = 200;
        d.t = d.t1 = d.t2 = d.t3 = d.t4 = d.t5 = d.t6 = 10;
        d.l = d.d1 = d.d2 = d.d3 = d.d4 = 20;
        // Shapes 1 to 8, each through both its input dialog and its report.
        for (int shape = 1; shape <= 8; ++shape) {
            dialogs.emplace_back(CreateInputDialog(shape));
            windows << dialogs.back().get();
            sections::SectionRecord record;
            sections::ComputeSectionProperties(record, shape, d);
            for (const ReportItem &item : ReportItems(record))
                report << item.text;
        }
        // An empty list means every text in every window has glyphs in the cut faces.
        QCOMPARE(formtest::TextsOutsideCutFaces(windows), QStringList());
        // Guards against the loop collecting nothing, which would pass the font check trivially.
        QVERIFY(report.size() > 100);
        // The report texts are checked against the report's own font.
        QCOMPARE(formtest::CharactersOutsideCutFace(report, ReportFont()), QString());
        frame->close();
    }

    // The preview draws the same page on its own printer and closes without a message.
    void printPreviewOpensAndCloses() {
        // Only the shape is set; the preview needs no computed values.
        sections::SectionRecord beam;
        beam.shape = 3;
        CMyDoc document;
        document.SetSection(beam);
        auto *frame = new CMainFrame(&document);
        frame->show();
        bool shown = false;
        // Fires 100 ms later inside the preview's modal loop. Closing the preview lets trigger()
        // return; if nothing is modal, shown stays false.
        QTimer::singleShot(100, [&] {
            QWidget *preview = QApplication::activeModalWidget();
            shown = preview && preview->objectName() == QStringLiteral("PrintPreview");
            if (preview)
                preview->close();
        });
        // Returns only after the preview has been closed by the timer.
        Find<QAction>(frame, QString::number(CommandFilePrintPreview))->trigger();
        QVERIFY(shown);
        QVERIFY(messages_->messages.isEmpty());
        frame->close();
    }

    // Every command: its menu text, its status prompt and tool tip, its accelerators.
    void commandTextsAndKeys_data() {
        // prompt holds the status tip and the tool tip joined by a newline; keys holds every
        // shortcut joined by ", ".
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("keys");
        // The id doubles as the row name and as the action's object name.
        auto row = [](int id, const char *text, const char *prompt, const char *keys) {
            QTest::newRow(QByteArray::number(id).constData())
                << id << QString::fromUtf8(text) << QString::fromUtf8(prompt)
                << QString::fromUtf8(keys);
        };
        // The menu text carries its own tab and key name; the keys column checks the actual
        // shortcuts separately.
        row(57600, "新建(&N)\tCtrl+N", "建立新文档\n新建", "Ctrl+N");
        row(57601, "打开(&O)...\tCtrl+O", "打开一个现有文档\n打开", "Ctrl+O");
        row(57603, "保存(&S)\tCtrl+S", "保存活动文档\n保存", "Ctrl+S");
        row(57604, "另存为(&A)...", "将活动文档以一个新文件名保存\n另存为", "");
        row(57607, "打印(&P)...\tCtrl+P", "打印活动文档\n打印", "Ctrl+P");
        row(57609, "打印预览(&V)", "显示整页\n打印预览", "");
        row(57606, "打印设置(&R)...", "改变打印机及打印选项\n打印设置", "");
        row(57665, "退出(&X)", "退出应用程序；提示保存文档\n退出", "");
        row(57643, "撤消(&U)\tCtrl+Z", "撤消最后一步操作\n撤消", "Ctrl+Z, Alt+Backspace");
        row(57635, "剪切(&T)\tCtrl+X", "剪切被选对象并将其置于剪贴板上\n剪切", "Ctrl+X, Shift+Del");
        row(57634, "复制(&C)\tCtrl+C", "复制被选对象并将其置于剪贴板上\n复制", "Ctrl+C, Ctrl+Ins");
        row(57637, "粘贴(&P)\tCtrl+V", "插入剪贴板内容\n粘贴", "Ctrl+V, Shift+Ins");
        row(59392, "工具栏(&T)", "显示或隐藏工具栏\n显隐工具栏", "");
        row(59393, "状态栏(&S)", "显示或隐藏状态栏\n显隐状态栏", "");
        row(57664, "关于 fenwold(&A)...", "显示程序信息，版本号和版权\n关于", "");
        // The pane commands have no menu text, so only their prompts and keys are compared.
        row(57680, "", "切换到下一个窗格\n下一窗格", "F6");
        row(57681, "", "切换回前一个窗格\n前一窗格", "Shift+F6");
    }
    void commandTextsAndKeys() {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QString, prompt);
        QFETCH(QString, keys);
        CMyDoc document;
        CMainFrame frame(&document);
        const QAction *action = Find<QAction>(&frame, QString::number(id));
        // An empty text column skips the text check.
        if (!text.isEmpty())
            QCOMPARE(action->text(), text);
        // The two tips are joined so that a row compares both at once.
        QCOMPARE(action->statusTip() + QLatin1Char('\n') + action->toolTip(), prompt);
        // PortableText gives key names that do not depend on the platform or the language.
        QStringList shortcuts;
        for (const QKeySequence &key : action->shortcuts())
            shortcuts << key.toString(QKeySequence::PortableText);
        QCOMPARE(shortcuts.join(QStringLiteral(", ")), keys);
    }

    // Each menu becomes "title:object names", with "-" for a separator; the tool bar is checked
    // the same way.
    void menuTitlesAndOrder() {
        CMyDoc document;
        CMainFrame frame(&document);
        QStringList menus;
        for (const QAction *menu : frame.menuBar()->actions()) {
            QStringList items;
            // Every action on the menu bar is expected to carry a menu; menu() is used without a
            // check.
            for (const QAction *item : menu->menu()->actions())
                items << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
            menus << menu->text() + QLatin1Char(':') + items.join(QLatin1Char(' '));
        }
        // Order matters: a moved item, menu or separator changes the string.
        QCOMPARE(menus, (QStringList{
                            "文件(&F):57600 57601 57603 57604 - 57607 57609 57606 - 57616 57617 "
                            "57618 57619 - 57665",
                            "编辑(&E):57643 - 57635 57634 57637",
                            "查看(&V):59392 59393",
                            "帮助(&H):57664",
                        }));
        // The tool bar has the same object name as the View menu's tool-bar command.
        QStringList tools;
        for (const QAction *item : Find<QToolBar>(&frame, QStringLiteral("59392"))->actions())
            tools << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
        QCOMPARE(tools.join(QLatin1Char(' ')),
                 QStringLiteral("57600 57601 57603 - 57635 57634 57637 - 57607 - 57664"));
    }

    void frameMenusAndBars() {
        CMyDoc document;
        auto *frame = new CMainFrame(&document);
        frame->show();
        // With an empty document the four edit commands are disabled.
        for (int id : {CommandEditUndo, CommandEditCut, CommandEditCopy, CommandEditPaste})
            QVERIFY(!Find<QAction>(frame, QString::number(id))->isEnabled());
        // With no recent files, the first recent entry shows a placeholder and is disabled.
        QAction *recent = Find<QAction>(frame, QString::number(CommandRecentFile1));
        QCOMPARE(recent->text(), QStringLiteral("最近文件"));
        QVERIFY(!recent->isEnabled());
        QCOMPARE(Find<QAction>(frame, QString::number(CommandFileSave))->statusTip(),
                 QStringLiteral("保存活动文档"));
        QCOMPARE(Find<QAction>(frame, QString::number(CommandFileSave))->toolTip(),
                 QStringLiteral("保存"));
        // Status-bar panes are found by their object names; pane 0 holds the ready text.
        QCOMPARE(Find<QLabel>(frame, QStringLiteral("59137"))->text(), QStringLiteral("大写"));
        QCOMPARE(Find<QLabel>(frame, QStringLiteral("0"))->text(), QStringLiteral("就绪"));
        // the icon turns on its 100 ms timer
        QTRY_VERIFY_WITH_TIMEOUT(frame->iconAnimator().CurrentFrame() >= 1, 2000);
        // Triggering the tool-bar command once hides the bar.
        QAction *toolBarToggle = Find<QAction>(frame, QString::number(CommandViewToolBar));
        toolBarToggle->trigger();
        QVERIFY(Find<QWidget>(frame, QStringLiteral("59392"))->isHidden());
        frame->close();
    }

    // 编辑 → 复制 takes the report: its values as tab-separated lines of symbol, value and unit
    // for a spreadsheet, and the page as a picture; with no section shown there is nothing to
    // copy.
    void copyTakesReport() {
        // The copy action is checked before and after a section is set, and must follow it.
        CMyDoc document;
        auto *frame = new CMainFrame(&document);
        frame->show();
        QAction *copy = Find<QAction>(frame, QString::number(CommandEditCopy));
        QVERIFY(!copy->isEnabled());
        sections::SectionDimensions d;
        d.R = 40, d.t = 10;
        sections::SectionRecord ring;
        sections::ComputeSectionProperties(ring, 7, d);
        // Setting the section is enough to enable copy, with no repaint or other step.
        document.SetSection(ring);
        QVERIFY(copy->isEnabled());
        // Cleared first, so old clipboard contents cannot pass for the copy.
        QApplication::clipboard()->clear();
        copy->trigger();
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        // Each line is symbol, value and unit separated by tabs, and every line ends with a
        // newline, the last one included.
        QCOMPARE(copied->text(), QStringLiteral("截面形状\t圆环\n"
                                                "R\t40.0\tmm\n"
                                                "t\t10.0\tmm\n"
                                                "A\t2826.0\tmm²\n"
                                                "Ix\t2896650.0\tmm⁴\n"
                                                "Iy\t2896650.0\tmm⁴\n"
                                                "Wx\t57933.0\tmm³\n"
                                                "Wy\t57933.0\tmm³\n"
                                                "In\t5796067.5\tmm⁴\n"));
        QVERIFY(copied->hasImage());
        // The picture has the report page's full size.
        QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(),
                 QSize(ReportPageWidth, ReportPageHeight));
        frame->close();
    }

    // A new section (新建, a ring taken with 确定) is not given up without the question: closing,
    // another 新建 or 打开 asks "是否保存对算例的修改？"; 取消 keeps the window and the section,
    // 不保存 goes on, 保存 saves first.
    void newSectionAsksBeforeItIsGivenUp_data() {
        // how picks what gives up the section (close, new or open); answer is the button pressed;
        // goesOn says whether that action must continue.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("close, 取消") << "close"
                                     << "取消" << false;
        QTest::newRow("close, 不保存") << "close"
                                       << "不保存" << true;
        QTest::newRow("close, 保存") << "close"
                                     << "保存" << true;
        QTest::newRow("new, 取消") << "new"
                                   << "取消" << false;
        QTest::newRow("open, 取消") << "open"
                                    << "取消" << false;
        QTest::newRow("open, 不保存") << "open"
                                      << "不保存" << true;
    }
    // A ring is first taken through New, so the document holds a section that was never saved.
    void newSectionAsksBeforeItIsGivenUp() {
        QFETCH(QString, how);
        QFETCH(QString, answer);
        QFETCH(bool, goesOn);
        CMyDoc document;
        // QPointer turns null if the frame is deleted on closing, so the final check does not
        // touch a destroyed window.
        QPointer<CMainFrame> frame = new CMainFrame(&document);
        frame->show();
        // The chooser opened by the first New gets the ring with R 40 and t 10, then OK.
        QTimer::singleShot(0, [] {
            auto *chooser = qobject_cast<CShapePickerDlg *>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            whenInputDialogShown([](SectionInputDialog *dialog) {
                typeFields(dialog, {1055, 1056}, {"40", "10"});
                formtest::Click(Find<QPushButton>(dialog, QStringLiteral("IDOK")));
            });
            formtest::Click(Find<QAbstractButton>(chooser, QStringLiteral("1006")));
        });
        Find<QAction>(frame, QString::number(CommandFileNew))->trigger();
        QCOMPARE(document.section().shape, 7);
        // Starting from an empty document, the first New asks nothing.
        QVERIFY(questions_->questions.isEmpty());

        const QString saved = files_.filePath(QStringLiteral("asked.xyz"));
        // Removed first, so its existence afterwards reflects only this row's answer.
        QFile::remove(saved);
        QStringList fileDialogs;
        // Save returns the path above, and Open returns an empty name, a cancelled Open dialog;
        // each dialog kind asked is recorded.
        SetFileNameFunction([&](QWidget *, FileDialogKind kind, const QString &) {
            fileDialogs << (kind == FileDialogKind::Save ? "save" : "open");
            return kind == FileDialogKind::Save ? saved : QString();
        });
        bool chooserShown = false;
        // Set just before the action under test, so the first New above kept the default answer.
        questions_->setAnswer(answer);
        if (how == QLatin1String("close")) {
            frame->close();
        } else if (how == QLatin1String("new")) {
            // Runs in the chooser that New opens after the question; Escape leaves it, and the
            // flag shows that New got that far.
            QTimer::singleShot(0, frame, [&chooserShown] {
                if (QWidget *chooser = QApplication::activeModalWidget()) {
                    chooserShown = true;
                    QTest::keyClick(chooser, Qt::Key_Escape);
                }
            });
            Find<QAction>(frame, QString::number(CommandFileNew))->trigger();
        } else {
            Find<QAction>(frame, QString::number(CommandFileOpen))->trigger();
        }
        // Exactly one question for every row, with this text.
        QCOMPARE(questions_->questions, QStringList{QStringLiteral("是否保存对算例的修改？")});
        // For close, the window stays visible only when 取消 was pressed; for new and open, going on
        // shows as the chooser or the Open dialog appearing.
        if (how == QLatin1String("close"))
            QCOMPARE(frame->isVisible(), !goesOn);
        else
            QCOMPARE(chooserShown || fileDialogs.contains(QStringLiteral("open")), goesOn);
        // Only 保存 writes the file, through the Save name the hook returns.
        QCOMPARE(QFile::exists(saved), answer == QStringLiteral("保存"));
        // The ring survives every row: 取消 keeps it, the chooser was left with Escape, and Open was
        // cancelled.
        QCOMPARE(document.section().shape, 7);
        // Switched back so the closing below can go through without keeping the window.
        questions_->setAnswer(QStringLiteral("不保存"));
        if (frame && frame->isVisible())
            frame->close();
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because this Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFenwoldWindows)
#include "tst_fenwoldwindows.moc"

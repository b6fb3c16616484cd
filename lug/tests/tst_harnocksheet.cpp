/*
 * Tests the calculation sheet of the lug check window: its menu entries, the steps and formulas
 * behind the results, the PDF and ODT exports, the title block and a run of the program without a
 * display. Each test starts from the fixture's fresh window and temporary folder, types one of the
 * lug cases below and clicks Command1 through type(). Dialogs are answered by functions put in
 * with runtime::SetSheetDialogFunction. Each such function is put back afterwards, so no answer
 * carries over into the next test. Exported files are read back as text, as JSON or as zip entries
 * through python3.
 */
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/testsupport/sheettest.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formwidgets.h"
#include "ui/lugcheckwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>

#include <memory>

using formtest::Cases;
using formtest::Find;
using formtest::TriggerWithFile;

namespace {

using Typed = QList<std::pair<QString, QString>>;

// F 10 t, L 200, 2r 50, R 60, δ 20, [σ] 170 at 45° (σfb governs the weld) and at 90°; and a
// lug of 20 t whose hole fails.
const Typed At45{{"Text1(0)", "10"}, {"Text2", "45"},    {"Text1(1)", "200"}, {"Text1(2)", "50"},
                 {"Text1(3)", "60"}, {"Text1(4)", "20"}, {"Text6", "170"}};
const Typed At90{{"Text1(0)", "10"}, {"Text2", "90"},    {"Text1(1)", "200"}, {"Text1(2)", "50"},
                 {"Text1(3)", "60"}, {"Text1(4)", "20"}, {"Text6", "170"}};
const Typed HoleFails{{"Text1(0)", "20"}, {"Text2", "90"},    {"Text1(1)", "300"},
                      {"Text1(2)", "60"}, {"Text1(3)", "70"}, {"Text1(4)", "20"},
                      {"Text6", "170"}};

// All seven fields are filled, so the title block can be compared as a whole through toJson after
// it is saved, opened or remembered.
const runtime::SheetTitle Title{.project = "港口门机改造",
                                .projectNumber = "GJ-2026-017",
                                .revision = "B",
                                .calculatedBy = "张工",
                                .checkedBy = "李工",
                                .approvedBy = "王工",
                                .date = "2026-12-12"};

// Answers the title block dialog with the given title, as the engineer types it.
class TitleAnswerer {
public:
    // The answer types each key of the title's JSON into the dialog's line edit of the same object
    // name, so a key with no matching edit fails in Find. It accepts every sheet dialog it is
    // given.
    explicit TitleAnswerer(const runtime::SheetTitle &title) {
        previous_ = runtime::SetSheetDialogFunction([title](QDialog &dialog) {
            const QJsonObject keys = title.toJson();
            for (auto key = keys.begin(); key != keys.end(); ++key)
                formtest::TypeInto(Find<QLineEdit>(&dialog, key.key()), key.value().toString());
            return int(QDialog::Accepted);
        });
    }
    // Puts back the function that was in place before, so the answer lasts only for this object's
    // scope.
    ~TitleAnswerer() { runtime::SetSheetDialogFunction(previous_); }
    TitleAnswerer(const TitleAnswerer &) = delete;
    TitleAnswerer &operator=(const TitleAnswerer &) = delete;

private:
    runtime::SheetDialogFunction previous_;
};

// The script writes the archive's first entry name, a newline, then the named entry decoded as
// UTF-8. The mimetype check can then also see that mimetype is the archive's first entry, as
// OpenDocument requires. If python3 is missing or fails, the result is empty or partial and the
// comparison fails.
QString unzipped(const QString &archive, const QString &entry) {
    QProcess python;
    python.start("python3", {"-c",
                             "import sys, zipfile\n"
                             "z = zipfile.ZipFile(sys.argv[1])\n"
                             "names = z.namelist()\n"
                             "sys.stdout.write(names[0] + '\\n' + z.read(sys.argv[2]).decode())",
                             archive, entry});
    python.waitForFinished(30000);
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace

class HarnockSheetTest : public QObject, formtest::CaseFixture<lug::LugCheckWindow> {
    Q_OBJECT
public:
    HarnockSheetTest() : CaseFixture("harnock") {}

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void menuEntries();
    void formulasAgreeWithResults_data();
    void formulasAgreeWithResults();
    void pdfHoldsTheCase();
    void titleBlockKeptInCaseAndSettings();
    void odtIsOpenDocument();
    void failedExportKeepsOldFile();
    void headlessSheet_data();
    void headlessSheet();

private:
    // Types every pair in list order, then clicks Command1 so the form checks the lug.
    void type(const Typed &typed) {
        for (const auto &[name, text] : typed)
            formtest::TypeInto(Find<QLineEdit>(window_.get(), name), text);
        formtest::Click(Find<QPushButton>(window_.get(), "Command1"));
    }
    // Files go to the fixture's temporary folder, so no test sees another's exports.
    QString path(const QString &name) const { return QDir(folder_.path()).filePath(name); }
};

// Each of the four sheet actions must have its caption, its shortcut (only printing has one) and a
// place in the File menu.
void HarnockSheetTest::menuEntries() {
    const QList<std::tuple<QString, QString, QKeySequence>> entries{
        {"sheetInfo", "计算书信息(&I)...", QKeySequence()},
        {"sheetPreview", "打印预览(&V)...", QKeySequence()},
        {"sheetPrint", "打印计算书(&P)...", QKeySequence("Ctrl+P")},
        {"sheetExport", "导出计算书(&E)...", QKeySequence()},
    };
    QMenu *file = Cases(window_.get())->fileMenu();
    for (const auto &[name, text, shortcut] : entries) {
        auto *action = Find<QAction>(Cases(window_.get())->menuBar(), name);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), shortcut);
        QVERIFY(file->actions().contains(action));
    }
    // The preview paints the sheet into its pages; cancelled dialogs change nothing.
    type(At45);
    // Clears the message the check itself recorded, so that the later count holds only messages
    // from the three dialogs.
    recorder_->clear();
    int pages = 0;
    // Every dialog is rejected. Only the print preview is shown first, and events are processed so
    // it lays out the pages before pageCount is read.
    const runtime::SheetDialogFunction previous =
        runtime::SetSheetDialogFunction([&pages](QDialog &dialog) {
            if (auto *preview = qobject_cast<QPrintPreviewDialog *>(&dialog)) {
                preview->show();
                QApplication::processEvents();
                pages = preview->findChild<QPrintPreviewWidget *>()->pageCount();
            }
            return int(QDialog::Rejected);
        });
    for (const char *name : {"sheetInfo", "sheetPreview", "sheetPrint"})
        formtest::Trigger(window_.get(), name);
    // Puts the earlier function back before any QCOMPARE, because a failed comparison returns
    // early.
    runtime::SetSheetDialogFunction(previous);
    // The At45 sheet comes out at four pages, the same count the PDF footer expects below.
    QCOMPARE(pages, 4);
    QCOMPARE(recorder_->messages.size(), 0);
    // Rejecting the information dialog leaves the title at its default.
    QCOMPARE(runtime::SheetController::Of(window_.get())->title().toJson(),
             runtime::SheetTitle().toJson());
}

void HarnockSheetTest::formulasAgreeWithResults_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<int>("steps");
    QTest::newRow("45°") << At45 << 14;
    QTest::newRow("90°") << At90 << 14;
    QTest::newRow("hole fails") << HoleFails << 14;
    Typed bigHole = At45;
    // Index 3 is Text1(2), the hole diameter: 2r = 130 gives r = 65, more than R = 60.
    bigHole[3].second = "130"; // r > R: the lug cannot exist, nothing is worked out
    QTest::newRow("hole wider than the top") << bigHole << 0;
}

void HarnockSheetTest::formulasAgreeWithResults() {
    QFETCH(Typed, typed);
    QFETCH(int, steps);
    type(typed);
    const runtime::SheetContent content = sheet();
    QCOMPARE(static_cast<int>(content.outcome.steps.size()), steps);
    // A stop is there exactly when the sheet has fewer than the 14 steps of a complete check. Here
    // that happens only in the 0-step row.
    QCOMPARE(content.outcome.stop.has_value(), steps < 14);
    QCOMPARE(formtest::StepsWithoutFormula(content), QStringList());
    QCOMPARE(formtest::FormulaDisagreements(content), QStringList());
}

void HarnockSheetTest::pdfHoldsTheCase() {
    type(HoleFails);
    {
        // The scope ends the answer before the export, so any dialog the export opens is not
        // accepted with this title.
        TitleAnswerer answer(Title);
        formtest::Trigger(window_.get(), "sheetInfo");
    }
    const QString text = formtest::ExportedSheetText(window_.get(), path("hole.pdf"));
    // The only recorded text is the message from the check that type() made. Setting the title and
    // exporting add no message.
    QCOMPARE(recorder_->texts(), QStringList{"吊耳很重要,请慎重设计选用"});
    QVERIFY(!text.isEmpty());
    QCOMPARE(formtest::RadicalLookalikes(text), QString());

    const runtime::SheetContent content = sheet();
    QStringList expected{Title.project,
                         Title.projectNumber,
                         Title.calculatedBy,
                         Title.checkedBy,
                         Title.approvedBy,
                         Title.date,
                         "harnock",
                         runtime::SuiteVersion(),
                         "第 1 页 共 4 页",
                         "1　输入参数",
                         "2　计算过程",
                         "3　校核结论",
                         "4　简图",
                         "不合格",
                         "此截面强度不足，可考虑两侧加垫板重新验算",
                         "不安全，请重新设计"};
    // Besides the fixed words, every part that SheetParts draws from this sheet's content must be
    // found in the PDF text.
    expected << formtest::SheetParts(content);
    QCOMPARE(formtest::MissingFromText(text, expected), QStringList());
}

void HarnockSheetTest::titleBlockKeptInCaseAndSettings() {
    {
        TitleAnswerer answer(Title);
        formtest::Trigger(window_.get(), "sheetInfo");
    }
    type(At45);
    TriggerWithFile(window_.get(), "caseSave", path("titled.harnock"));
    // The saved case holds the title block under the key sheet, exactly as toJson writes it.
    QCOMPARE(formtest::ReadJson(path("titled.harnock")).value("sheet").toObject(), Title.toJson());

    // A fresh window remembers the title block last entered; a case opened brings its own.
    auto fresh = std::make_unique<lug::LugCheckWindow>();
    // Nothing has been entered in this new window, so its title can only have come from the
    // settings written by the first window.
    auto *sheets = runtime::SheetController::Of(fresh.get());
    QCOMPARE(sheets->title().toJson(), Title.toJson());
    runtime::SheetTitle other = Title;
    other.project = "另一项目";
    other.date.clear();
    // This sets a different title on purpose, so that the comparison below shows that opening the
    // case replaced it.
    sheets->setTitle(other);
    TriggerWithFile(fresh.get(), "caseOpen", path("titled.harnock"));
    QCOMPARE(sheets->title().toJson(), Title.toJson());
    // An empty date prints the day of printing.
    QCOMPARE(other.printedDate(), QDate::currentDate().toString(Qt::ISODate));
}

void HarnockSheetTest::odtIsOpenDocument() {
    type(At90);
    TriggerWithFile(window_.get(), "sheetExport", path("lug.odt"));
    // The first line is the first entry's name, and the rest is that entry's content.
    QCOMPARE(unzipped(path("lug.odt"), "mimetype"),
             QStringLiteral("mimetype\napplication/vnd.oasis.opendocument.text"));
    const QString content = unzipped(path("lug.odt"), "content.xml");
    for (const char *part : {"校核结论", "经校核，安全可靠", "σL"})
        QVERIFY2(content.contains(QString::fromUtf8(part)), part);
    // The title block heads every page: it lives in the page style.
    QVERIFY(unzipped(path("lug.odt"), "styles.xml").contains(QStringLiteral("项目名称")));
}

void HarnockSheetTest::failedExportKeepsOldFile() {
    type(At45);
    TriggerWithFile(window_.get(), "sheetExport", path("kept.pdf"));
    QFile file(path("kept.pdf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    recorder_->clear();

    // A folder that cannot be made (below a regular file), and a name that is neither PDF
    // nor ODT: each says why, and the sheet written before stays as it was.
    for (const QString &target : {path("kept.pdf") + "/sub/sheet.pdf", path("sheet.txt")}) {
        // The first target lies below kept.pdf, which is a regular file, so its folder cannot be
        // made. The second target has an extension the export does not take.
        TriggerWithFile(window_.get(), "sheetExport", target);
        QVERIFY(!QFile::exists(target));
    }
    // One message for each failed export, in the order tried: the first says no file was written,
    // the second names the accepted extensions.
    QCOMPARE(recorder_->messages.size(), 2);
    QVERIFY2(recorder_->messages[0].text.contains("没有写入任何文件"),
             qPrintable(recorder_->texts()[0]));
    QVERIFY2(recorder_->messages[1].text.contains(".docx 或 .odt"),
             qPrintable(recorder_->texts()[1]));
    // The bytes written by the first export must be unchanged after both failures.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

void HarnockSheetTest::headlessSheet_data() {
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("sheetName");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("found");
    QTest::newRow("PDF") << "good.harnock"
                         << "good.pdf" << 0 << "经校核，安全可靠";
    // Found is empty here, so only the exit code and the existence of the file are checked.
    QTest::newRow("ODT") << "good.harnock"
                         << "good.odt" << 0 << "";
    QTest::newRow("no case") << "missing.harnock"
                             << "missing.pdf" << 2 << "文件不存在";
    QTest::newRow("other type") << "good.harnock"
                                << "good.txt" << 2 << ".docx 或 .odt";
}

void HarnockSheetTest::headlessSheet() {
    QFETCH(QString, caseName);
    QFETCH(QString, sheetName);
    QFETCH(int, exitCode);
    QFETCH(QString, found);
    type(At45);
    {
        TitleAnswerer answer(Title);
        formtest::Trigger(window_.get(), "sheetInfo");
    }
    TriggerWithFile(window_.get(), "caseSave", path("good.harnock"));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the display variables gone, the program must write the sheet without a window system.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    // The child keeps its settings in the temporary folder, apart from the user's own.
    environment.insert("XDG_CONFIG_HOME", path("config"));
    program.setProcessEnvironment(environment);
    // HARNOCK_PROGRAM comes from outside this file. The program is given the case path, then
    // --sheet and the output path.
    program.start(HARNOCK_PROGRAM, {path(caseName), "--sheet", path(sheetName)});
    QVERIFY(program.waitForFinished(60000));
    const QString errors = QString::fromUtf8(program.readAllStandardError()).trimmed();
    QCOMPARE(program.exitCode(), exitCode);
    // The sheet exists exactly when the exit code is 0, so a failed run leaves no file behind.
    QCOMPARE(QFile::exists(path(sheetName)), exitCode == 0);
    if (exitCode != 0) {
        // A failure is reported in exactly one stderr line that starts with the program name and a
        // full-width colon, and that line must hold the reason.
        const QStringList lines = errors.split('\n').filter(QRegularExpression("^harnock："));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(found), qPrintable(errors));
    } else if (!found.isEmpty()) {
        const QString text = formtest::PdfText(path(sheetName));
        QVERIFY2(text.contains(found) && text.contains(Title.project), qPrintable(text));
    }
}

QTEST_MAIN(HarnockSheetTest)
#include "tst_harnocksheet.moc"

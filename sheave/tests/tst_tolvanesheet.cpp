/*
 * Drives a sheave::Form1 window through the case fixture and checks the calculation sheet the
 * runtime builds from it against what the window shows. The tests check the steps with their
 * formulas, the single result table, the verdicts and captions, how a stop is worded, the PDF
 * export, and a run of the program without a display. Each test first calls calculate(), which
 * leaves the window in its reported state, and only then reads sheet(), so the content reflects
 * that calculation. init() clears the message recorder, so each test sees only the messages it
 * raises itself.
 */
#include "runtime/form/sheetdocument.h"
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/formulaeval.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/testsupport/sheettest.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formwidgets.h"
#include "ui/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

using formtest::Find;

namespace {

using Typed = QList<std::pair<QString, QString>>;

// The report's table: 序号, y, H+h0−y, x.
enum Column { Number, Depth, Height, Distance };

// Prints the evaluator's value with 12 significant digits so it can be compared as text with the
// sheet's printed values; when Evaluate returns no value, a marker text is returned instead of a
// number.
QString evaluated(const QString &formula) {
    const std::optional<double> value = formtest::FormulaEvaluator::Evaluate(formula);
    return value ? QString::number(*value, 'g', 12) : QStringLiteral("(no formula)");
}

// The rows of the sheet's report table, each as one text, as a reader gets them back.
QStringList tableRows(const runtime::SheetContent &content) {
    QStringList rows;
    // Only the first table is read; value(0) gives a default table with no rows when the content
    // has none, and the list is then empty.
    for (const QStringList &row : content.tables.value(0).rows)
        rows << row.join(u' ');
    return rows;
}

} // namespace

// Registers SheaveStop with the meta-type system so it can be a QTest data column in
// stopIsStatedAsItsCause_data.
Q_DECLARE_METATYPE(sheave::SheaveStop)

class TolvaneSheetTest : public QObject, formtest::CaseFixture<sheave::Form1> {
    Q_OBJECT
public:
    // The fixture gets "tolvane", the same text pdfHoldsTheCase expects to find in the exported
    // sheet.
    TolvaneSheetTest() : CaseFixture("tolvane") {}

private slots:
    void initTestCase() { startTests(); }
    void init() {
        startTest();
        // Clearing after startTest means a message from an earlier test never counts toward the
        // zero-message check in pdfHoldsTheCase.
        recorder_->clear();
    }
    void cleanup() { endTest(); }
    void reportIsTheResultTable_data();
    void reportIsTheResultTable();
    void recordWords_data();
    void recordWords();
    void stopIsStatedAsItsCause_data();
    void stopIsStatedAsItsCause();
    void pdfHoldsTheCase();
    void headlessSheetPassesTheOpeningNotice();

private:
    // Chooses the arrangement, types the dimensions and presses 计算.
    void calculate(int arrangement, const Typed &typed) {
        // Arrangements are counted from 1 and ArrangementOptions from 0, hence the minus one. The
        // order matters: Command3 confirms the choice before anything is typed, and Command1
        // calculates only after the dimensions are in.
        formtest::Click(
            Find<QRadioButton>(window_.get(), sheave::field::ArrangementOptions[arrangement - 1]));
        formtest::Click(Find<QPushButton>(window_.get(), "Command3"));
        for (const auto &[name, text] : typed)
            formtest::TypeInto(Find<QLineEdit>(window_.get(), name), text);
        formtest::Click(Find<QPushButton>(window_.get(), "Command1"));
    }
    QStringList reportLines() const {
        // SkipEmptyParts drops blank lines, so each remaining line pairs with one table row.
        return Find<QPlainTextEdit>(window_.get(), "Text13")
            ->toPlainText()
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString typedText(const QString &name) const {
        return Find<QLineEdit>(window_.get(), name)->text();
    }
};

void TolvaneSheetTest::reportIsTheResultTable_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("stop");
    // An empty Typed list keeps the preset dimensions; an empty stop text means the calculation is
    // expected to run to the end.
    QTest::newRow("1, preset dimensions") << 1 << Typed{} << QString();
    QTest::newRow("5, small sheave, fractional lift")
        << 5 << Typed{{"Text1", "12345.6"}, {"Text2", "3000.5"}} << QString();
    QTest::newRow("8, balance arm") << 8 << Typed{{"Text1", "9000"}} << QString();
    QTest::newRow("7, no balance high in the lift")
        << 7 << Typed{{"Text1", "34000"}, {"Text12", "2300"}} << QString();
    // The stop text only has to appear inside the error's what(), so the sheet may add more
    // wording after it.
    QTest::newRow("block meets the fixed sheave")
        << 1 << Typed{{"Text4", "20000"}} << "动滑轮与定滑轮的中心距不大于 R1+R2";
}

// Every step's formula gives its value, every row's height is H + h0 − y, and the rows are the
// window's report lines in their order, the height and the distance each written once; a
// stopped report keeps its rows and names the cause.
void TolvaneSheetTest::reportIsTheResultTable() {
    QFETCH(int, arrangement);
    QFETCH(Typed, typed);
    QFETCH(QString, stop);
    calculate(arrangement, typed);
    const runtime::SheetContent content = sheet();

    // Exactly two steps, and the second must come to Text1 + Text2; for the row with 12345.6 and
    // 3000.5 that is 15346.1, the H + h0 that every height below is measured from.
    QCOMPARE(content.outcome.steps.size(), 2u);
    QCOMPARE(formtest::StepsWithoutFormula(content), QStringList());
    QCOMPARE(formtest::FormulaDisagreements(content), QStringList());
    QCOMPARE(runtime::StepValueText(content, content.outcome.steps[1]),
             evaluated(typedText("Text1") + "+" + typedText("Text2")));

    QCOMPARE(content.tables.size(), 1);
    const runtime::SheetTable &table = content.tables[0];
    QCOMPARE(table.columns[Height], QStringLiteral("高度 H+h0−y (mm)"));
    const QStringList shown = reportLines();
    QVERIFY(!table.rows.isEmpty());
    QCOMPARE(table.rows.size(), shown.size());
    // Row i of the table must match line i of the window, so the two must agree in both order and
    // count.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QStringList &row = table.rows[i];
        // Recomputes H + h0 − y from the typed fields and the row's depth; with 12345.6, 3000.5
        // and a depth of 1000 this gives 14346.1.
        const QString height =
            evaluated(typedText("Text1") + "+" + typedText("Text2") + "−" + row[Depth]);
        // The allowed difference comes from the printed height itself, so rounding in the table
        // text does not fail the check.
        QVERIFY2(std::abs(height.toDouble() - row[Height].toDouble()) <=
                     formtest::LastDigitUnit(row[Height]),
                 qPrintable(row.join(" | ")));
        QVERIFY2(shown[i].contains(QStringLiteral("高度为： %1mm 时").arg(row[Height])),
                 qPrintable(shown[i]));
        // A line without the no-balance phrase must end with the row's distance; otherwise the
        // row's distance cell must itself end with that phrase.
        const bool balanced = !shown[i].contains(QStringLiteral("无平衡位置"));
        QVERIFY2(balanced ? shown[i].endsWith(QStringLiteral("为： %1 mm").arg(row[Distance]))
                          : row[Distance].endsWith(QStringLiteral("内无平衡位置")),
                 qPrintable(row.join(" | ") + " for " + shown[i]));
    }
    // A stop must be present exactly when the data row names one.
    QCOMPARE(content.outcome.stop.has_value(), !stop.isEmpty());
    if (!stop.isEmpty())
        QVERIFY2(QString::fromStdString(content.outcome.stop->what()).contains(stop),
                 content.outcome.stop->what());
}

// The sheet names each dimension by what it is, not by the symbol the window's caption shows,
// and prints no word of the window unfit for a record, whether the report is whole, has heights
// without a balance or stops.
void TolvaneSheetTest::recordWords_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<Typed>("typed");
    QTest::newRow("8, balance arm") << 8 << Typed{{"Text1", "6000"}};
    QTest::newRow("7, no balance high in the lift")
        << 7 << Typed{{"Text1", "34000"}, {"Text12", "2300"}};
    QTest::newRow("block meets the fixed sheave") << 1 << Typed{{"Text4", "20000"}};
}

void TolvaneSheetTest::recordWords() {
    QFETCH(int, arrangement);
    QFETCH(Typed, typed);
    calculate(arrangement, typed);
    const runtime::SheetContent content = sheet();
    // Keyed by symbol; if two inputs shared a symbol, only the last caption would stay.
    QMap<QString, QString> captions;
    for (const runtime::SheetInput &input : content.inputs)
        captions.insert(input.symbol, input.caption);
    QCOMPARE(captions.value("R1"), QStringLiteral("动滑轮半径"));
    QCOMPARE(captions.value("l0"), QStringLiteral("卷筒轴线至定滑轮轴线的水平距离"));
    QCOMPARE(captions.value("H"), QStringLiteral("起升高度"));
    // Each caption must have no surrounding space and no Latin letter, so symbols such as R1 or l0
    // never stand in for a name.
    for (const QString &caption : captions)
        QVERIFY2(caption == caption.trimmed() && !caption.contains(QRegularExpression("[A-Za-z]")),
                 qPrintable(caption));

    // The conclusions count the heights of the table with and without a balance, and give the
    // range of the distances found.
    QList<int> distances;
    int unbalanced = 0;
    // Each row is counted either as having no balance or as one balanced distance, read with
    // toInt.
    for (const QStringList &row : content.tables[0].rows) {
        if (row[Distance].contains(QStringLiteral("无平衡位置")))
            ++unbalanced;
        else
            distances << row[Distance].toInt();
    }
    QStringList conclusions;
    for (const runtime::SheetVerdict &verdict : content.verdicts)
        conclusions << verdict.caption + "：" + verdict.text;
    // Taking the min and max requires at least one balanced height in every data row.
    QStringList expected{QStringLiteral("滑轮与卷筒的距离 x：%1～%2 mm（%3 个高度）")
                             .arg(*std::min_element(distances.begin(), distances.end()))
                             .arg(*std::max_element(distances.begin(), distances.end()))
                             .arg(distances.size())};
    // The second conclusion is expected only when some height has no balance.
    if (unbalanced > 0)
        expected << QStringLiteral("无平衡位置：%1 个高度").arg(unbalanced);
    QCOMPARE(conclusions.size(), expected.size());
    // startsWith lets a verdict carry more text after the expected part.
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(conclusions[i].startsWith(expected[i]), qPrintable(conclusions[i]));

    // The built document must not contain exponent notation ("e+"), the window's request wording,
    // or the phrasing the window uses in its report lines.
    const QString body = runtime::DocumentTexts(runtime::BuildSheetDocument(content)).join(u'\n');
    for (const char *unfit : {"e+", "请", "时, ", "高度为："})
        QVERIFY2(!body.contains(QString::fromUtf8(unfit)), unfit);
}

// The window asks the engineer to check the dimensions where a search fails; the sheet states
// the cause alone.
void TolvaneSheetTest::stopIsStatedAsItsCause_data() {
    // shown is the text the window tells; stated is the text the sheet records for the same stop.
    QTest::addColumn<sheave::SheaveStop>("stop");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stated");
    QTest::newRow("search unsettled") << sheave::SheaveStop::SearchUnsettled
                                      << "滑轮与卷筒的距离x找不到平衡位置，请检查 l0 与各项尺寸"
                                      << "滑轮与卷筒的距离x找不到平衡位置";
    QTest::newRow("distance under half a millimetre")
        << sheave::SheaveStop::DistanceUnderHalfMillimetre
        << "滑轮与卷筒的距离x不足 0.5 mm，取整为 0，请检查 l0"
        << "滑轮与卷筒的距离x不足 0.5 mm，取整为 0";
    QTest::newRow("no arrangement") << sheave::SheaveStop::NoArrangement << "未选择钢丝绳缠绕方式"
                                    << "未选择钢丝绳缠绕方式";
}

void TolvaneSheetTest::stopIsStatedAsItsCause() {
    QFETCH(sheave::SheaveStop, stop);
    QFETCH(QString, shown);
    QFETCH(QString, stated);
    // A bare report carrying only the stop and its height. Both texts begin with the height, e.g.
    // 17500 gives "高度为 17500 mm 时，".
    sheave::BalanceReport report;
    report.stop = runtime::RuntimeError(runtime::ErrorKind::InvalidCall, stop);
    report.stopHeight = 17500;
    QCOMPARE(sheave::ReportStopText(report), "高度为 17500 mm 时，" + shown);
    QCOMPARE(sheave::ReportStopCause(report), "高度为 17500 mm 时，" + stated);
}

void TolvaneSheetTest::pdfHoldsTheCase() {
    // Arrangement 8 with Text1 at 6000, the same case as the first row of recordWords.
    calculate(8, {{"Text1", "6000"}});
    const QString text =
        formtest::ExportedSheetText(window_.get(), QDir(folder_.path()).filePath("arm.pdf"));
    // Exporting must not raise any message box.
    QCOMPARE(recorder_->messages.size(), 0);
    QVERIFY(!text.isEmpty());
    QCOMPARE(formtest::RadicalLookalikes(text), QString());

    const runtime::SheetContent content = sheet();
    // The fixed headings and formula texts, the sheet's parts and every table row must all be
    // found in the PDF text.
    QStringList expected{"tolvane", "2　计算过程",     "4　简图",         "|1 − a/b| < 0.0001",
                         "0.618",   "ΣFx(x, y) → min", "高度 H+h0−y (mm)"};
    expected << formtest::SheetParts(content);
    // This case gives 13 report lines, and reportIsTheResultTable ties the table rows added next
    // to that count.
    QCOMPARE(reportLines().size(), 13);
    expected << tableRows(content);
    QCOMPARE(formtest::MissingFromText(text, expected), QStringList());
}

// The window greets the engineer with a notice on the units; writing a sheet without a display
// must not wait for it to be answered.
void TolvaneSheetTest::headlessSheetPassesTheOpeningNotice() {
    // Saves the case and then runs the program on the file with no display variables set. It must
    // write the PDF and exit with code 0 within 60 seconds, rather than waiting on the opening
    // notice.
    calculate(3, {{"Text1", "2000"}});
    const QDir folder(folder_.path());
    formtest::TriggerWithFile(window_.get(), "caseSave", folder.filePath("large.tolvane"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed together with the display variables, so no platform is forced on
    // the child process.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(TOLVANE_PROGRAM,
                  {folder.filePath("large.tolvane"), "--sheet", folder.filePath("large.pdf")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    // Whitespace is stripped from both the PDF text and each row, so differences in how the PDF
    // text breaks or spaces its lines do not matter.
    const QString flat =
        formtest::PdfText(folder.filePath("large.pdf")).remove(QRegularExpression("\\s+"));
    // sheet() comes from the fixture's window, which still holds the case just saved, so these are
    // the rows the child process must write.
    for (const QString &row : tableRows(sheet()))
        QVERIFY2(flat.contains(QString(row).remove(QRegularExpression("\\s+"))), qPrintable(row));
}

QTEST_MAIN(TolvaneSheetTest)
#include "tst_tolvanesheet.moc"

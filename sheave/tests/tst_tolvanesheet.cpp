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

#include <memory>

using formtest::Find;

namespace {

using Typed = QList<std::pair<QString, QString>>;

// The report's table: 序号, y, H+h0−y, the window's line.
enum Column { Number, Depth, Height, Line };

QString evaluated(const QString &formula) {
    const std::optional<double> value = formtest::FormulaEvaluator::Evaluate(formula);
    return value ? QString::number(*value, 'g', 12) : QStringLiteral("(no formula)");
}

} // namespace

class TolvaneSheetTest : public QObject, formtest::CaseFixture<sheave::Form1> {
    Q_OBJECT
public:
    TolvaneSheetTest() : CaseFixture("tolvane") {}

private slots:
    void initTestCase() { startTests(); }
    void init() {
        startTest();
        recorder_->clear();
    }
    void cleanup() { endTest(); }
    void reportIsTheResultTable_data();
    void reportIsTheResultTable();
    void pdfHoldsTheCase();
    void headlessSheetPassesTheOpeningNotice();

private:
    // Chooses the arrangement, types the dimensions and presses 计算.
    void calculate(int arrangement, const Typed &typed) {
        formtest::Click(
            Find<QRadioButton>(window_.get(), sheave::field::ArrangementOptions[arrangement - 1]));
        formtest::Click(Find<QPushButton>(window_.get(), "Command3"));
        for (const auto &[name, text] : typed)
            formtest::TypeInto(Find<QLineEdit>(window_.get(), name), text);
        formtest::Click(Find<QPushButton>(window_.get(), "Command1"));
    }
    QStringList reportLines() const {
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
    QTest::newRow("1, preset dimensions") << 1 << Typed{} << QString();
    QTest::newRow("5, small sheave, fractional lift")
        << 5 << Typed{{"Text1", "12345.6"}, {"Text2", "3000.5"}} << QString();
    QTest::newRow("8, balance arm") << 8 << Typed{{"Text1", "9000"}} << QString();
    QTest::newRow("7, no balance high in the lift")
        << 7 << Typed{{"Text1", "34000"}, {"Text12", "2300"}} << QString();
    QTest::newRow("block meets the fixed sheave")
        << 1 << Typed{{"Text4", "20000"}} << "动滑轮与定滑轮的中心距不大于 R1+R2";
}

// Every step's formula gives its value, every row's height is H + h0 − y, and the rows are the
// window's report lines in their order; a stopped report keeps its rows and names the cause.
void TolvaneSheetTest::reportIsTheResultTable() {
    QFETCH(int, arrangement);
    QFETCH(Typed, typed);
    QFETCH(QString, stop);
    calculate(arrangement, typed);
    const runtime::SheetContent content = sheet();

    QCOMPARE(content.outcome.steps.size(), 2u);
    QCOMPARE(formtest::StepsWithoutFormula(content), QStringList());
    QCOMPARE(formtest::FormulaDisagreements(content), QStringList());
    QCOMPARE(runtime::StepValueText(content, content.outcome.steps[1]),
             evaluated(typedText("Text1") + "+" + typedText("Text2")));

    QCOMPARE(content.tables.size(), 1);
    const runtime::SheetTable &table = content.tables[0];
    QCOMPARE(table.columns[Height], QStringLiteral("高度 H+h0−y (mm)"));
    QStringList lines;
    for (const QStringList &row : table.rows) {
        const QString height =
            evaluated(typedText("Text1") + "+" + typedText("Text2") + "−" + row[Depth]);
        QVERIFY2(std::abs(height.toDouble() - row[Height].toDouble()) <=
                     formtest::LastDigitUnit(row[Height]),
                 qPrintable(row.join(" | ")));
        QVERIFY2(row[Line].contains(QStringLiteral("高度为： %1mm 时").arg(row[Height])),
                 qPrintable(row[Line]));
        lines << row[Line];
    }
    QVERIFY(!lines.isEmpty());
    QStringList shown = reportLines();
    for (QString &line : shown)
        line = line.trimmed();
    QCOMPARE(lines, shown);
    QCOMPARE(content.outcome.stop.has_value(), !stop.isEmpty());
    if (!stop.isEmpty())
        QVERIFY2(QString::fromStdString(content.outcome.stop->what()).contains(stop),
                 content.outcome.stop->what());
}

void TolvaneSheetTest::pdfHoldsTheCase() {
    calculate(8, {{"Text1", "6000"}});
    const QString text =
        formtest::ExportedSheetText(window_.get(), QDir(folder_.path()).filePath("arm.pdf"));
    QCOMPARE(recorder_->messages.size(), 0);
    QVERIFY(!text.isEmpty());
    QCOMPARE(formtest::RadicalLookalikes(text), QString());

    const runtime::SheetContent content = sheet();
    QStringList expected{"tolvane", "2　计算过程",     "4　简图",         "|1 − a/b| < 0.0001",
                         "0.618",   "ΣFx(x, y) → min", "高度 H+h0−y (mm)"};
    expected << formtest::SheetParts(content);
    const QStringList lines = reportLines();
    QCOMPARE(lines.size(), 13);
    expected << lines;
    QCOMPARE(formtest::MissingFromText(text, expected), QStringList());
}

// The window greets the engineer with a notice on the units; writing a sheet without a display
// must not wait for it to be answered.
void TolvaneSheetTest::headlessSheetPassesTheOpeningNotice() {
    calculate(3, {{"Text1", "2000"}});
    const QDir folder(folder_.path());
    formtest::TriggerWithFile(window_.get(), "caseSave", folder.filePath("large.tolvane"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(TOLVANE_PROGRAM,
                  {folder.filePath("large.tolvane"), "--sheet", folder.filePath("large.pdf")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString flat =
        formtest::PdfText(folder.filePath("large.pdf")).remove(QRegularExpression("\\s+"));
    for (const QString &line : reportLines())
        QVERIFY2(flat.contains(QString(line).remove(QRegularExpression("\\s+"))), qPrintable(line));
}

QTEST_MAIN(TolvaneSheetTest)
#include "tst_tolvanesheet.moc"

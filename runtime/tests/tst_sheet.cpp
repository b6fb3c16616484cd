/*
 * Checks the calculation-sheet pipeline from SheetContent through BuildSheetDocument to
 * SheetDocument blocks, and from there to PDF through SheetPdf and ExportSheet. Books of several
 * parts are checked through BookPartPages, ExportSheetBook, preview and print. The sheetWith and
 * stressStep helpers build the content. Exported PDFs are read back as text with formtest::PdfText
 * and split into pages at form feeds. Each page is then checked for its title fields and page
 * label, and for the placement of the conclusion table and the formulas. Unit and sentence
 * rewriting and the input fingerprint are tested directly. The dialog test swaps the dialog runner
 * with SetSheetDialogFunction and restores the previous one afterwards.
 */
#include "runtime/form/sheetdocument.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/testsupport/sheetbook.h"
#include "runtime/ui/calcsheet.h"

#include <QDialog>
#include <QJsonObject>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>
#include <utility>

using namespace runtime;

namespace {

// The check passes when value is at most allowable, so 150 against 170 passes and 190 against 170
// fails.
CalculationStep stressStep(double value, double allowable) {
    return {.symbol = "σ1",
            .meaning = "断面A1－B1应力",
            .formula = "1000·V/(δ·L)",
            .substituted = Substitute("1000×%1/(%2×200)", {value / 50, 10.0}),
            .value = value,
            .unit = "N/mm^2",
            .check = StepCheck{allowable, "[σ]", value <= allowable}};
}

// The fingerprint and case file set here are looked for on every PDF page. The date is what the
// PDF creation date check expects at noon.
SheetContent sheetWith(std::vector<CalculationStep> steps) {
    SheetContent content;
    content.program = {QStringLiteral("tester"), QStringLiteral("测试"),
                       QStringLiteral("吊耳强度校核")};
    content.title.project = QStringLiteral("港口门座起重机");
    content.title.revision = QStringLiteral("B");
    content.title.date = QStringLiteral("2026-12-01");
    content.caseFile = QStringLiteral("吊耳.harnock");
    content.fingerprint = QStringLiteral("0a1b2c3d");
    content.inputs = {
        {QStringLiteral("载荷"), QStringLiteral("P"), QStringLiteral("16"), QStringLiteral("吨")}};
    content.outcome.steps = std::move(steps);
    return content;
}

// The rows of the first table of the document: the 结论.
QList<QStringList> conclusionRows(const SheetDocument &document) {
    // Yields an empty list when no Table block exists, so the size comparisons in the callers fail
    // first.
    for (const SheetBlock &block : document.blocks)
        if (block.kind == SheetBlock::Kind::Table)
            return block.grid.rows;
    return {};
}

} // namespace

class SheetTest : public QObject {
    Q_OBJECT
private slots:
    void recordWords_data();
    void recordWords();
    void fingerprintIsCanonical();
    void conclusionComesFirstWithItsNumbers();
    void calculationWithoutChecksSaysSoOnce();
    void stopIsAConclusion();
    void substitutionEqualToValueIsWrittenOnce();
    void pdfIsReproducibleAndHeadsEveryPage();
    void headingStaysWithItsFormula();
    void bookNumbersItsPagesThrough();
    void previewAndPrintTakeTheWholeBook();
};

// unit is the raw text and record the form the sheet must print.
void SheetTest::recordWords_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("record");
    QTest::newRow("kilogram") << "Kg"
                              << "kg";
    QTest::newRow("kilowatt") << "KW"
                              << "kW";
    QTest::newRow("newton metre") << "Nm"
                                  << "N·m";
    QTest::newRow("fourth power") << "cm^4"
                                  << "cm⁴";
    QTest::newRow("stress") << "N/mm^2"
                            << "N/mm²";
    QTest::newRow("per kilogram") << "N/Kg"
                                  << "N/kg";
    QTest::newRow("tonne") << "吨"
                           << "t";
    QTest::newRow("kept") << "mm"
                          << "mm";
}

void SheetTest::recordWords() {
    QFETCH(QString, unit);
    QFETCH(QString, record);
    QCOMPARE(RecordUnit(unit), record);
    // These sentence checks do not depend on the row, so they run once per row. Inside Chinese
    // text, ASCII punctuation must become full-width. A formula-like sentence with no Chinese must
    // stay exactly as it was.
    QCOMPARE(RecordSentence(QStringLiteral("超出范围!请重新选择,或减小载荷(t)")),
             QStringLiteral("超出范围！请重新选择，或减小载荷（t）"));
    QCOMPARE(RecordSentence(QStringLiteral("σ = (a+b)/2, x")), QStringLiteral("σ = (a+b)/2, x"));
}

void SheetTest::fingerprintIsCanonical() {
    const QJsonObject inputs{{"t1", "16"}, {"B1", "500"}, {"option", "1"}};
    // QJsonObject keeps its keys sorted, so both objects are already equal; the order check guards
    // the result as a whole.
    const QJsonObject sameInOtherOrder{{"option", "1"}, {"B1", "500"}, {"t1", "16"}};
    const QString fingerprint = InputFingerprint(inputs);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(fingerprint).hasMatch());
    QCOMPARE(InputFingerprint(sameInOtherOrder), fingerprint);
    QJsonObject retyped = inputs;
    // The fingerprint works on the values as typed, so "16.0" and "16" must give different
    // fingerprints.
    retyped.insert(QStringLiteral("t1"), QStringLiteral("16.0")); // the same value, typed apart
    QVERIFY(InputFingerprint(retyped) != fingerprint);
}

void SheetTest::conclusionComesFirstWithItsNumbers() {
    const SheetDocument document =
        BuildSheetDocument(sheetWith({stressStep(150, 170), stressStep(190, 170)}));
    // The conclusion heading must be block 1, right after the first block, and its table must
    // follow directly.
    QCOMPARE(document.blocks[1].text, QStringLiteral("结论"));
    QCOMPARE(document.blocks[2].kind, SheetBlock::Kind::Table);
    const QList<QStringList> rows = conclusionRows(document);
    QCOMPARE(rows.size(), 2);
    const QString keep(QChar(0x00A0)); // a value and its unit stay on one line
    // The ratio column is value over allowable with two decimals. For example, 150/170 ≈ 0.882
    // gives "0.88" and 190/170 ≈ 1.118 gives "1.12". The value shows one decimal and the allowable
    // none. N/mm^2 is printed as N/mm².
    QCOMPARE(rows[0], (QStringList{"断面A1－B1应力 σ1", "150.0" + keep + "N/mm²",
                                   "[σ] = 170" + keep + "N/mm²", "0.88", "合格"}));
    QCOMPARE(rows[1][3], QStringLiteral("1.12"));
    QCOMPARE(rows[1][4], QStringLiteral("不合格"));
    // failing holds (row, column) pairs; the verdict cell of the second row must be marked.
    QVERIFY(document.blocks[2].grid.failing.contains({1, 4}));
}

void SheetTest::calculationWithoutChecksSaysSoOnce() {
    CalculationStep plain = stressStep(10, 1);
    // With the check removed there is nothing to compare against. The table must open with a
    // single sentence row, followed by each verdict as a two-cell row.
    plain.check.reset();
    SheetContent content = sheetWith({plain});
    content.verdicts = {{QStringLiteral("工作级别"), QStringLiteral("A5")}};
    const QList<QStringList> rows = conclusionRows(BuildSheetDocument(content));
    QCOMPARE(rows, (QList<QStringList>{{"本计算没有对照许用值的校核项目。"}, {"工作级别", "A5"}}));
}

void SheetTest::stopIsAConclusion() {
    SheetContent content = sheetWith({stressStep(150, 170)});
    // The last row must carry the stop, with its ASCII comma turned full-width as in recordWords.
    content.outcome.stop = RuntimeError(ErrorKind::DivisionByZero, "板厚为0,无法计算");
    const QList<QStringList> rows = conclusionRows(BuildSheetDocument(content));
    QCOMPARE(rows.last(), (QStringList{"计算中止", "板厚为0，无法计算"}));
}

void SheetTest::substitutionEqualToValueIsWrittenOnce() {
    CalculationStep factor{.symbol = "φ",
                           .meaning = "动载系数",
                           .formula = "0.094",
                           .substituted = "0.094",
                           .value = 0.094,
                           .unit = {},
                           .check = {}};
    const SheetDocument document = BuildSheetDocument(sheetWith({factor}));
    const auto formula =
        std::find_if(document.blocks.begin(), document.blocks.end(), [](const SheetBlock &block) {
            return block.kind == SheetBlock::Kind::Formula;
        });
    QVERIFY(formula != document.blocks.end());
    // The formula and the substituted text are the same here, so they must appear once, followed
    // by the value with five decimals.
    QCOMPARE(formula->text, QStringLiteral("φ = 0.094 = 0.09400"));
}

void SheetTest::pdfIsReproducibleAndHeadsEveryPage() {
    std::vector<CalculationStep> steps;
    // Forty steps are enough to need at least two pages.
    for (int i = 0; i < 40; ++i)
        steps.push_back(stressStep(100 + i, 170));
    const SheetContent content = sheetWith(steps);
    const QByteArray pdf = SheetPdf(content);
    // Two renderings must be byte-identical. The creation date must come from the title date at
    // noon, not from the clock.
    QCOMPARE(SheetPdf(content), pdf);
    QVERIFY(pdf.contains("(D:20261201120000"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(ExportSheet(path, content), QString());
    const QStringList pages = formtest::PdfText(path).split(u'\f', Qt::SkipEmptyParts);
    QVERIFY(pages.size() >= 2);
    for (qsizetype page = 0; page < pages.size(); ++page) {
        // Whitespace is stripped because text extraction may break or space out the header lines.
        const QString text = QString(pages[page]).remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(text.contains(QStringLiteral("校验码：0a1b2c3d")), qPrintable(text.left(200)));
        QVERIFY(text.contains(QStringLiteral("版本") + SuiteVersion()));
        QVERIFY(text.contains(QStringLiteral("版次：B")));
        QVERIFY(text.contains(QStringLiteral("算例：吊耳.harnock")));
        // PageText gives the label for this 1-based page; its spaces are removed to match the
        // stripped page text.
        QVERIFY(text.contains(PageText(int(page) + 1, int(pages.size())).remove(u' ')));
    }
    // Exporting under a .txt name must be refused with a message that mentions .docx.
    QVERIFY(ExportSheet(folder.filePath(QStringLiteral("sheet.txt")), content).contains(".docx"));
}

// No page ends on a step's caption whose formula is on the next page.
void SheetTest::headingStaysWithItsFormula() {
    std::vector<CalculationStep> steps;
    for (int i = 0; i < 60; ++i)
        steps.push_back(stressStep(100 + i, 170));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(ExportSheet(path, sheetWith(steps)), QString());
    const QStringList pages = formtest::PdfText(path).split(u'\f', Qt::SkipEmptyParts);
    QVERIFY(pages.size() >= 3);
    for (const QString &page : pages) {
        const QStringList lines = page.split(u'\n', Qt::SkipEmptyParts);
        // For each page, the index of the last caption line and of the last formula line is
        // tracked. A caption starts with "(" and names σ1; a formula starts with "σ1 =".
        qsizetype lastCaption = -1;
        qsizetype lastFormula = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(u'(') && lines[i].contains(QStringLiteral("σ1")))
                lastCaption = i;
            if (lines[i].startsWith(QStringLiteral("σ1 =")))
                lastFormula = i;
        }
        // A caption with no formula after it on the same page fails; a page with no caption
        // passes.
        QVERIFY2(lastCaption < 0 || lastFormula > lastCaption,
                 qPrintable(lines.value(lastCaption)));
    }
}

// A bound book: each part takes the pages it takes printed alone, under its own title block,
// the pages numbered through the book, the contents giving each chapter's first page.
void SheetTest::bookNumbersItsPagesThrough() {
    const SheetBook book = formtest::SmallBook();
    QList<int> alone;
    for (const SheetDocument &part : book.parts)
        alone << BookPartPages(BookOf(part)).constFirst();
    QCOMPARE(BookPartPages(book), alone);
    // The third part must take two pages or more, so numbering inside a multi-page part is
    // exercised.
    QVERIFY(alone[2] >= 2);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("book.pdf"));
    QCOMPARE(ExportSheetBook(path, book), QString());
    const QStringList pages = formtest::PdfText(path).split(u'\f', Qt::SkipEmptyParts);
    const int total = static_cast<int>(std::accumulate(alone.begin(), alone.end(), 0));
    QCOMPARE(pages.size(), total);
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    int page = 0;
    for (qsizetype part = 0; part < alone.size(); ++part)
        for (int inPart = 0; inPart < alone[part]; ++inPart) {
            const QString text = QString(pages[page]).remove(blanks);
            const formtest::BookPartMark &mark = formtest::SmallBookMarks()[part];
            // Incrementing first makes page 1-based for the label, while pages[page] above used
            // the 0-based index.
            ++page;
            QVERIFY2(text.contains(PageText(page, total).remove(u' ')), qPrintable(text.left(300)));
            QVERIFY(text.contains(QStringLiteral("校验码：") + mark.fingerprint));
            QVERIFY(text.contains(QStringLiteral("算例：") + mark.caseFile));
        }

    // The contents are the first page of the second part, at 0-based index alone[0].
    const QString contents = QString(pages[alone[0]]).remove(blanks);
    // The first chapter starts on the first page of the third part, 1-based. For example, if alone
    // is {1, 1, 2, …}, chapter 0 starts on page 3 and chapter 1 on page 5.
    const int girderFirst = alone[0] + alone[1] + 1;
    for (const auto &[chapter, first] :
         {std::pair{0, girderFirst}, std::pair{1, girderFirst + alone[2]}}) {
        // The chapter label's ideographic spaces are dropped so the row matches the stripped
        // contents text.
        const QString row = QString(formtest::SmallBookChapters()[chapter]).remove(u'　');
        QVERIFY2(contents.contains(row + QString::number(first)), qPrintable(contents));
    }
    QVERIFY(contents.contains(QStringLiteral("封面说明—")));
    // Two fresh SmallBook instances must give identical PDF bytes.
    QCOMPARE(SheetBookPdf(book), SheetBookPdf(formtest::SmallBook()));
}

// The preview shows every page of the book and printing prints every page, as many as the PDF
// has.
void SheetTest::previewAndPrintTakeTheWholeBook() {
    const SheetBook book = formtest::SmallBook();
    const QList<int> parts = BookPartPages(book);
    const int pages = std::accumulate(parts.begin(), parts.end(), 0);
    QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    int previewed = 0;
    // The hook runs in place of each dialog. For a preview, it renders the pages, counts them and
    // rejects the dialog. For the print dialog, it redirects output to a PDF file and accepts. Any
    // other dialog is rejected.
    const SheetDialogFunction previous = SetSheetDialogFunction([&](QDialog &dialog) {
        if (auto *preview = dialog.findChild<QPrintPreviewWidget *>()) {
            preview->updatePreview();
            previewed = preview->pageCount();
            return int(QDialog::Rejected);
        }
        auto *printing = qobject_cast<QPrintDialog *>(&dialog);
        if (!printing)
            return int(QDialog::Rejected);
        printing->printer()->setOutputFormat(QPrinter::PdfFormat);
        printing->printer()->setOutputFileName(printed);
        return int(QDialog::Accepted);
    });
    PreviewSheetBook(nullptr, book);
    PrintSheetBook(nullptr, book);
    // The previous runner is restored before the checks, so a failed comparison cannot leave the
    // hook in place.
    SetSheetDialogFunction(previous);
    // Preview and print must both cover the sum of the part page counts.
    QCOMPARE(previewed, pages);
    QCOMPARE(formtest::PdfText(printed).split(u'\f', Qt::SkipEmptyParts).size(), pages);
}

QTEST_MAIN(SheetTest)
#include "tst_sheet.moc"

/*
 * Turns a SheetContent into the ordered blocks of a calculation sheet, and supports books made of
 * several sheets. BuildSheetDocument starts from SheetDocumentHead, which sets the title, creator,
 * title block, date and first title line. It then appends the 结论 grid, the input grid, the
 * numbered steps and tables, the check lines when there are checks, and a picture block when the
 * content can paint one. The same helpers word a check both as a 结论 row and as a rule line, so the
 * two sections agree. For books, BookFirstPages counts each anchored part's first page from the
 * pages each part takes, and WithContentsPages writes those numbers into the contents rows.
 */
#include "runtime/form/sheetdocument.h"

#include "runtime/core/numbers.h"

#include <algorithm>

namespace runtime {
namespace {

QString qt(const std::string &text) {
    return QString::fromStdString(text);
}

// A value with its unit, kept on one line.
QString valueWithUnit(const QString &value, const CalculationStep &step) {
    const QString unit = RecordUnit(qt(step.unit));
    // An empty unit leaves the value alone. Otherwise a no-break space (U+00A0) joins the two, so
    // that a line break cannot split "19.05" from "N/mm²".
    return unit.isEmpty() ? value : value + QChar(0x00A0) + unit;
}

QString passText(bool passes) {
    return passes ? QStringLiteral("合格") : QStringLiteral("不合格");
}

QString utilisationText(const CalculationStep &step) {
    const std::optional<double> used = Utilisation(step.value, *step.check);
    // Utilisation gives no value for some checks, and the cell then shows a dash. Otherwise it
    // shows the ratio with two decimals.
    return used ? qt(FormatNumber(*used, "0.00")) : QStringLiteral("—");
}

QString checkCaption(const CalculationStep &step) {
    return QStringLiteral("%1 %2").arg(qt(step.meaning), qt(step.symbol));
}

// "[σ] = 170 N/mm²": an allowable value as the rule or the engineer gives it.
QString allowableText(const CalculationStep &step) {
    return qt(step.check->allowableSymbol) + QStringLiteral(" = ") +
           valueWithUnit(qt(FormulaNumber(step.check->allowable)), step);
}

QString stopText(const SheetContent &content) {
    return RecordSentence(qt(content.outcome.stop->what()));
}

bool hasChecks(const SheetContent &content) {
    const auto &steps = content.outcome.steps;
    return std::any_of(steps.begin(), steps.end(), [](const auto &step) { return step.check; });
}

// What a sheet without checks says once: a calculation that has none, or one that stopped
// before it reached them.
QString noChecksText(const SheetContent &content) {
    return content.outcome.stop ? QStringLiteral("计算中止，未进行校核。")
                                : QStringLiteral("本计算没有对照许用值的校核项目。");
}

// The checks as rows of value, allowable value, utilisation and verdict.
void addCheckRows(const SheetContent &content, SheetGrid &grid) {
    for (const CalculationStep &step : content.outcome.steps) {
        if (!step.check)
            continue;
        if (!step.check->passes)
            grid.failing.append({static_cast<int>(grid.rows.size()), 4});
        grid.rows.append({checkCaption(step), valueWithUnit(StepValueText(content, step), step),
                          allowableText(step), utilisationText(step),
                          passText(step.check->passes)});
    }
}

SheetGrid checkGrid() {
    SheetGrid grid;
    grid.columns = {QStringLiteral("校核项目"), QStringLiteral("计算值"), QStringLiteral("许用值"),
                    QStringLiteral("利用率"), QStringLiteral("结论")};
    // One letter per column: the caption is left-aligned, the three numbers are right-aligned and
    // the verdict is centred.
    grid.align = QStringLiteral("lrrrc");
    return grid;
}

} // namespace

SheetGrid ConclusionGrid(const SheetContent &content, ConclusionRows rows) {
    SheetGrid grid = checkGrid();
    addCheckRows(content, grid);
    // A row of one cell spans all five columns, so the message runs across the whole table.
    if (!hasChecks(content))
        grid.rows.append({noChecksText(content)});
    // Verdict rows have two cells, so the verdict's text spans the last four columns. ChecksOnly
    // leaves them out, for a book's summary.
    if (rows == ConclusionRows::WithVerdicts)
        for (const SheetVerdict &verdict : content.verdicts)
            grid.rows.append({verdict.caption, RecordSentence(verdict.text)});
    if (content.outcome.stop) {
        // As with the checks, the index is taken before the append. Column 1 is the stop's text,
        // which spans the remaining columns.
        grid.failing.append({static_cast<int>(grid.rows.size()), 1});
        grid.rows.append({QStringLiteral("计算中止"), stopText(content)});
    }
    return grid;
}

namespace {

SheetGrid inputGrid(const SheetContent &content) {
    SheetGrid grid;
    grid.columns = {QStringLiteral("名称"), QStringLiteral("符号"), QStringLiteral("数值"),
                    QStringLiteral("单位")};
    grid.align = QStringLiteral("lcrc");
    for (const SheetInput &input : content.inputs)
        grid.rows.append({input.caption, input.symbol, input.value, RecordUnit(input.unit)});
    return grid;
}

// "σ1 = 1000×V/(δ×L) = 1000×76.1958/(20×200) = 19.05 N/mm²": the formula, the numbers put
// in and the result, each written once.
QString formulaLine(const SheetContent &content, const CalculationStep &step) {
    const QString value = StepValueText(content, step);
    QStringList parts{qt(step.symbol)};
    // The formula and the substituted numbers are each added only if non-empty, different from the
    // part before and different from the result (compared without its unit). For a constant with
    // symbol k, formula "1.2", substituted "1.2" and value "1.2", the line is just "k = 1.2
    // …unit". For σ1, all three parts differ and all are written.
    for (const QString &part : {qt(step.formula), qt(step.substituted)})
        if (!part.isEmpty() && part != parts.last() && part != value)
            parts << part;
    return parts.join(QStringLiteral(" = ")) + QStringLiteral(" = ") + valueWithUnit(value, step);
}

void addSteps(const SheetContent &content, QList<SheetBlock> &blocks) {
    int number = 0;
    for (const CalculationStep &step : content.outcome.steps) {
        // Steps are numbered from 1 in the order the outcome lists them. The caption separates
        // meaning and symbol with an ideographic space.
        blocks << TextBlock(
            SheetBlock::Kind::Caption,
            QStringLiteral("(%1) %2　%3").arg(++number).arg(qt(step.meaning), qt(step.symbol)));
        blocks << TextBlock(SheetBlock::Kind::Formula, formulaLine(content, step));
    }
    for (const SheetTable &table : content.tables) {
        blocks << TextBlock(SheetBlock::Kind::Caption, table.title);
        if (!table.note.isEmpty())
            blocks << TextBlock(SheetBlock::Kind::Note, RecordSentence(table.note));
        SheetGrid grid;
        grid.columns = table.columns;
        // A content table carries no alignment, so every column is centred: three columns give
        // "ccc".
        grid.align = QString(table.columns.size(), u'c');
        grid.rows = table.rows;
        blocks << TableBlock(std::move(grid));
    }
    // The stop comes last, after the steps that were reached and after the tables.
    if (content.outcome.stop)
        blocks << TextBlock(SheetBlock::Kind::Stop,
                            QStringLiteral("计算中止：") + stopText(content));
}

// How the value stands to its allowable value: the rule when the check holds ("≤", "<",
// "≥", ">"), its breach when it does not.
QString relationText(const StepCheck &check) {
    // For a rule "value ≤ allowable" (atLeast false, strict false), a passing check gives below
    // true and equalAllowed true, so "≤". A failing one gives below false and equalAllowed false,
    // so ">", the breach. A failing strict rule "<" gives below false and equalAllowed true, so
    // "≥".
    const bool below = check.passes != check.atLeast;
    const bool equalAllowed = check.passes != check.strict;
    if (below)
        return equalAllowed ? QStringLiteral(" ≤ ") : QStringLiteral(" < ");
    return equalAllowed ? QStringLiteral(" ≥ ") : QStringLiteral(" > ");
}

// Each check as its rule: "断面A1－B1应力 σ1 = 19.05 N/mm² ≤ [σ] = 170 N/mm²，合格".
void addCheckLines(const SheetContent &content, QList<SheetBlock> &blocks) {
    for (const CalculationStep &step : content.outcome.steps) {
        if (!step.check)
            continue;
        const bool holds = step.check->passes;
        const QString relation = relationText(*step.check);
        const QString line =
            QStringLiteral("%1 = %2%3%4，%5")
                .arg(checkCaption(step), valueWithUnit(StepValueText(content, step), step),
                     relation, allowableText(step), passText(holds));
        // A failing check is printed as a Stop block so that its line takes the failure's colour.
        blocks << TextBlock(holds ? SheetBlock::Kind::Formula : SheetBlock::Kind::Stop, line);
    }
    // The conclusions follow the checks as "caption：text" lines, worded as Chinese sentences.
    for (const SheetVerdict &verdict : content.verdicts)
        blocks << TextBlock(SheetBlock::Kind::Formula,
                            verdict.caption + QStringLiteral("：") + RecordSentence(verdict.text));
}

} // namespace

QString SheetDocumentTitle(const ProgramInfo &program) {
    // "…转速计算" becomes "…转速计算书", anything else "…计算书".
    return program.purpose.endsWith(QStringLiteral("计算"))
               ? program.purpose + u'书'
               : program.purpose + QStringLiteral("计算书");
}

QString PageText(int page, int pages) {
    return QStringLiteral("第 %1 页 共 %2 页").arg(page).arg(pages);
}

QList<TitleRow> TitleBlockRows(const SheetContent &content) {
    const SheetTitle &title = content.title;
    using Kind = TitleCell::Kind;
    // The program cell holds the program's name, the suite's version and, after an ideographic
    // space, the purpose.
    const QString program = QStringLiteral("%1 版本 %2　%3")
                                .arg(content.program.name, SuiteVersion(), content.program.purpose);
    // An unsaved case prints 未保存 instead of leaving the cell empty.
    const QString caseFile =
        content.caseFile.isEmpty() ? QStringLiteral("未保存") : content.caseFile;
    // The shares of each row add up to 1 (0.55 + 0.27 + 0.18, and so on). Signature and page cells
    // carry no value; each format fills in the page cell as it pages.
    return {
        {{QStringLiteral("项目名称"), title.project, 0.55},
         {QStringLiteral("工程编号"), title.projectNumber, 0.27},
         {QStringLiteral("版次"), title.revision, 0.18}},
        {{QStringLiteral("计算"), title.calculatedBy, 0.18},
         {QStringLiteral("签字"), {}, 0.15, Kind::Signature},
         {QStringLiteral("校核"), title.checkedBy, 0.18},
         {QStringLiteral("签字"), {}, 0.15, Kind::Signature},
         {QStringLiteral("审核"), title.approvedBy, 0.18},
         {QStringLiteral("签字"), {}, 0.16, Kind::Signature}},
        {{QStringLiteral("程序"), program, 0.7},
         {QStringLiteral("日期"), title.printedDate(), 0.3}},
        {{QStringLiteral("算例"), caseFile, 0.46},
         {QStringLiteral("校验码"), content.fingerprint, 0.27},
         {{}, {}, 0.27, Kind::Page}},
    };
}

SheetDocument SheetDocumentHead(const SheetContent &content, const QString &title) {
    SheetDocument document;
    document.title = title;
    document.creator = QStringLiteral("%1 %2").arg(content.program.name, SuiteVersion());
    document.titleBlock = TitleBlockRows(content);
    document.date = content.title.printedDate();
    // The title line is the first block, so every sheet and every book part opens with it before
    // anything the caller appends.
    document.blocks << TextBlock(SheetBlock::Kind::Title, title);
    return document;
}

SheetDocument BuildSheetDocument(const SheetContent &content) {
    SheetDocument document = SheetDocumentHead(content, SheetDocumentTitle(content.program));
    // The picture travels with the document. The Picture block added at the end marks where it is
    // drawn.
    document.picture = content.picture;
    QList<SheetBlock> &blocks = document.blocks;
    blocks << TextBlock(SheetBlock::Kind::Heading, QStringLiteral("结论"));
    // The default ConclusionRows includes the verdicts.
    blocks << TableBlock(ConclusionGrid(content));
    blocks << TextBlock(SheetBlock::Kind::Heading, QStringLiteral("1　输入参数"));
    blocks << TableBlock(inputGrid(content));
    blocks << TextBlock(SheetBlock::Kind::Heading, QStringLiteral("2　计算过程"));
    addSteps(content, blocks);
    // A calculation without checks has said so in its 结论; it has no section of checks.
    if (hasChecks(content)) {
        blocks << TextBlock(SheetBlock::Kind::Heading, QStringLiteral("3　校核结论"));
        addCheckLines(content, blocks);
    }
    // Only a content whose picture can paint gets this section; the block's text is its heading.
    if (content.picture.paint)
        blocks << TextBlock(SheetBlock::Kind::Picture, QStringLiteral("4　简图"));
    return document;
}

QStringList DocumentTexts(const SheetDocument &document) {
    QStringList texts;
    // Signature and page cells add empty strings, and a table block adds its empty text. A text
    // block's empty column list adds nothing. Callers therefore receive empty strings among the
    // texts.
    for (const TitleRow &row : document.titleBlock)
        for (const TitleCell &cell : row)
            texts << cell.caption << cell.value;
    for (const SheetBlock &block : document.blocks) {
        texts << block.text << block.grid.columns;
        for (const QStringList &row : block.grid.rows)
            texts << row;
    }
    return texts;
}

SheetBlock TextBlock(SheetBlock::Kind kind, const QString &text) {
    SheetBlock made;
    made.kind = kind;
    made.text = text;
    return made;
}

SheetBlock TableBlock(SheetGrid grid) {
    SheetBlock made;
    made.kind = SheetBlock::Kind::Table;
    made.grid = std::move(grid);
    return made;
}

SheetBook BookOf(const SheetDocument &document) {
    SheetBook book;
    book.title = document.title;
    book.creator = document.creator;
    book.date = document.date;
    book.language = document.language;
    // The book's only part is the document itself, carrying its own anchor.
    book.parts = {document};
    return book;
}

bool HasContents(const SheetDocument &part) {
    return std::any_of(part.blocks.begin(), part.blocks.end(), [](const SheetBlock &block) {
        const QStringList &anchors = block.grid.pageAnchors;
        // A block counts only if some row has a non-empty anchor. A table without pageAnchors, or
        // with all of them empty, does not.
        return std::any_of(anchors.begin(), anchors.end(),
                           [](const QString &anchor) { return !anchor.isEmpty(); });
    });
}

QHash<QString, int> BookFirstPages(const SheetBook &book, const QList<int> &partPages) {
    QHash<QString, int> firstPages;
    // Pages count from 1, and each part advances the count by its own page total. For partPages
    // {1, 2, 5} with anchors "", "contents" and "ch1", contents starts on page 2 and ch1 on page
    // 4.
    int first = 1;
    // Parts beyond the end of partPages are not counted, nor are page counts beyond the parts.
    for (qsizetype part = 0; part < book.parts.size() && part < partPages.size(); ++part) {
        const QString &anchor = book.parts[part].anchor;
        // When two parts share an anchor, the earlier part's page is kept.
        if (!anchor.isEmpty() && !firstPages.contains(anchor))
            firstPages.insert(anchor, first);
        first += partPages[part];
    }
    return firstPages;
}

SheetDocument WithContentsPages(SheetDocument part, const QHash<QString, int> &firstPages) {
    for (SheetBlock &block : part.blocks) {
        SheetGrid &grid = block.grid;
        // Rows beyond the end of pageAnchors are left as they are.
        for (qsizetype row = 0; row < grid.rows.size() && row < grid.pageAnchors.size(); ++row) {
            const auto page = firstPages.constFind(grid.pageAnchors[row]);
            // An empty row has no last cell to overwrite. An anchor that is empty, or not in
            // firstPages, leaves the row's text unchanged.
            if (page != firstPages.cend() && !grid.rows[row].isEmpty())
                grid.rows[row].last() = QString::number(*page);
        }
    }
    return part;
}

} // namespace runtime

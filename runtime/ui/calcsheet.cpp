#include "runtime/ui/calcsheet.h"

#include "runtime/core/numbers.h"
#include "runtime/form/casefile.h"
#include "runtime/form/savefile.h"
#include "runtime/ui/filedialogs.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "runtime/ui/sheetwriters.h"
#include "runtime/ui/suitefaces.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextObjectInterface>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace runtime {
namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double PageMargin = 15;    // mm, all four sides of A4
constexpr double TitleRowHeight = 7; // mm
constexpr int TitleRows = 3;
constexpr double TitleGap = 6;       // mm between the title block and the body
constexpr double PictureWidth = 130; // mm on the page
constexpr int PictureObjectType = QTextFormat::UserObject + 1;

QFont sheetFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies(SuiteFamilies(SuiteFace::Serif));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Shaped Latin runs take digits from the face's substitutions, glyphs that no character maps
    // to, and a PDF would give them back as nothing; unshaped they read back as printed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

double pixelsPerMillimetre(const QPaintDevice &device) {
    return device.logicalDpiY() / MillimetresPerInch;
}

QString programLine(const ProgramInfo &program) {
    return QStringLiteral("%1　%2　版本 %3").arg(program.name, program.purpose, SuiteVersion());
}

QString escaped(const QString &text) {
    return text.toHtmlEscaped();
}

QString cell(const QString &text, const QString &attributes = {}) {
    return QStringLiteral("<td %1>%2</td>").arg(attributes, escaped(text));
}

QString headerRow(const QStringList &captions) {
    QString row = QStringLiteral("<tr>");
    for (const QString &caption : captions)
        row += QStringLiteral("<th align=\"center\">%1</th>").arg(escaped(caption));
    return row + QStringLiteral("</tr>");
}

QString tableStart() {
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                          "style=\"border-collapse: collapse; border-color: #000000;\">");
}

QString heading(const QString &text) {
    return QStringLiteral("<p style=\"font-size: 12pt; font-weight: bold; margin-top: 10px;\">"
                          "%1</p>")
        .arg(escaped(text));
}

// A value with its unit, kept on one line.
QString valueWithUnit(const QString &value, const CalculationStep &step) {
    return step.unit.empty() ? value : value + QChar(0x00A0) + ToQt(step.unit);
}

// "σ1 = 1000×V/(δ×L) = 1000×76.1958/(20×200) = 19.05 N/mm²", as HTML.
QString stepLine(const SheetContent &content, const CalculationStep &step) {
    QString line = QStringLiteral("%1 = %2").arg(ToQt(step.symbol), ToQt(step.formula));
    if (!step.substituted.empty())
        line += QStringLiteral(" = ") + ToQt(step.substituted);
    return escaped(line + QStringLiteral(" = ") +
                   valueWithUnit(StepValueText(content, step), step));
}

QString inputSection(const SheetContent &content) {
    QString html = heading(QStringLiteral("1　输入参数")) + tableStart() +
                   headerRow({QStringLiteral("名称"), QStringLiteral("符号"),
                              QStringLiteral("数值"), QStringLiteral("单位")});
    for (const SheetInput &input : content.inputs)
        html += QStringLiteral("<tr>") + cell(input.caption) +
                cell(input.symbol, QStringLiteral("align=\"center\"")) +
                cell(input.value, QStringLiteral("align=\"right\"")) +
                cell(input.unit, QStringLiteral("align=\"center\"")) + QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}

QString stopLine(const SheetContent &content) {
    if (!content.outcome.stop)
        return {};
    return QStringLiteral("<p style=\"color: #c00000;\">计算中止：%1</p>")
        .arg(escaped(ToQt(content.outcome.stop->what())));
}

QString resultTable(const SheetTable &table) {
    QString html = QStringLiteral("<p style=\"margin-top: 8px; font-weight: bold;\">%1</p>")
                       .arg(escaped(table.title));
    if (!table.note.isEmpty())
        html += QStringLiteral("<p style=\"margin-left: 24px; font-size: 9.5pt;\">%1</p>")
                    .arg(escaped(table.note));
    html += tableStart() + headerRow(table.columns);
    for (const QStringList &row : table.rows) {
        html += QStringLiteral("<tr>");
        for (const QString &text : row)
            html += cell(text, QStringLiteral("align=\"center\""));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString stepSection(const SheetContent &content) {
    QString html = heading(QStringLiteral("2　计算过程"));
    int number = 0;
    for (const CalculationStep &step : content.outcome.steps)
        html += QStringLiteral("<p style=\"margin-top: 6px;\">(%1) %2　%3</p>"
                               "<p style=\"margin-left: 24px; font-size: 9.5pt;\">%4</p>")
                    .arg(++number)
                    .arg(escaped(ToQt(step.meaning)), escaped(ToQt(step.symbol)),
                         stepLine(content, step));
    for (const SheetTable &table : content.tables)
        html += resultTable(table);
    return html + stopLine(content);
}

QString ratioText(const CalculationStep &step) {
    const std::optional<double> used = Utilisation(step.value, *step.check);
    return used ? ToQt(FormatNumber(*used, "0.00")) : QStringLiteral("—");
}

// The checks against their allowable values; nothing for a calculation that checks none.
QString checkTable(const SheetContent &content) {
    const auto &steps = content.outcome.steps;
    if (std::none_of(steps.begin(), steps.end(), [](const auto &step) { return step.check; }))
        return {};
    QString html = tableStart() + headerRow({QStringLiteral("校核项目"), QStringLiteral("计算值"),
                                             QStringLiteral("许用值"), QStringLiteral("比值"),
                                             QStringLiteral("结论")});
    const QString right = QStringLiteral("align=\"right\"");
    for (const CalculationStep &step : steps) {
        if (!step.check)
            continue;
        html += QStringLiteral("<tr>") +
                cell(QStringLiteral("%1 %2").arg(ToQt(step.meaning), ToQt(step.symbol))) +
                cell(valueWithUnit(StepValueText(content, step), step), right) +
                cell(ToQt(step.check->allowableSymbol) + QStringLiteral(" = ") +
                         valueWithUnit(ToQt(FormulaNumber(step.check->allowable)), step),
                     right) +
                cell(ratioText(step), right) +
                cell(step.check->passes ? QStringLiteral("合格") : QStringLiteral("不合格"),
                     QStringLiteral("align=\"center\"")) +
                QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

QString checkSection(const SheetContent &content) {
    const QString checks = checkTable(content);
    if (checks.isEmpty() && content.verdicts.isEmpty())
        return heading(QStringLiteral("3　校核结论")) +
               QStringLiteral("<p>本计算没有对照许用值的校核项目。</p>") + stopLine(content);
    QString html = heading(QStringLiteral("3　校核结论")) + checks;
    if (!content.verdicts.isEmpty()) {
        html += QStringLiteral("<p style=\"margin-top: 8px;\"></p>") + tableStart() +
                headerRow({QStringLiteral("项目"), QStringLiteral("结论")});
        for (const SheetVerdict &verdict : content.verdicts)
            html += QStringLiteral("<tr>") + cell(verdict.caption) + cell(verdict.text) +
                    QStringLiteral("</tr>");
        html += QStringLiteral("</table>");
    }
    return html + stopLine(content);
}

// The picture starts a page of its own, so that it is never cut by a page's end. A program
// without a picture has no such section.
QString pictureHeading(const SheetContent &content) {
    if (!content.picture.paint)
        return {};
    return QStringLiteral("<p style=\"font-size: 12pt; font-weight: bold; "
                          "page-break-before: always;\">4　简图</p>");
}

QString bodyHtml(const SheetContent &content) {
    return QStringLiteral("<p align=\"center\" style=\"font-size: 16pt; font-weight: bold;\">"
                          "%1计算书</p>")
               .arg(escaped(content.program.purpose)) +
           inputSection(content) + stepSection(content) + checkSection(content) +
           pictureHeading(content);
}

// The program's picture inside the text of the sheet, drawn when the page is painted, so that
// it stays a vector drawing on paper and in the PDF.
class PictureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    PictureObject(SheetPicture picture, QSizeF sizeOnPage)
        : picture_(std::move(picture)), sizeOnPage_(sizeOnPage) {}

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &) override { return sizeOnPage_; }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                    const QTextFormat &) override {
        painter->save();
        painter->setClipRect(rect);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / picture_.size.width(),
                       rect.height() / picture_.size.height());
        picture_.paint(*painter, pictureFont());
        painter->restore();
    }

    // The window's 9-point text, at the window's 96 pixels an inch, in the picture's units.
    static QFont pictureFont() {
        QFont font = sheetFont(9);
        font.setPixelSize(12);
        return font;
    }

private:
    SheetPicture picture_;
    QSizeF sizeOnPage_;
};

QSizeF pictureSizeOnPage(const SheetPicture &picture, double pixelsPerMm) {
    const double width = PictureWidth * pixelsPerMm;
    return {width, width * picture.size.height() / picture.size.width()};
}

void appendCentredBlock(QTextCursor &cursor) {
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
}

// The body for a printer or PDF writer: laid out on the device, the picture as an object.
std::unique_ptr<QTextDocument> pagedBody(const SheetContent &content, QPagedPaintDevice &device,
                                         const QSizeF &bodySize, PictureObject *&pictureObject) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(sheetFont(10.5));
    document->setDocumentMargin(0);
    document->setPageSize(bodySize);
    document->setHtml(bodyHtml(content));
    if (content.picture.paint) {
        pictureObject = new PictureObject(
            content.picture, pictureSizeOnPage(content.picture, pixelsPerMillimetre(device)));
        pictureObject->setParent(document.get());
        document->documentLayout()->registerHandler(PictureObjectType, pictureObject);
        QTextCursor cursor(document.get());
        appendCentredBlock(cursor);
        QTextCharFormat format;
        format.setObjectType(PictureObjectType);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
    return document;
}

// One cell of the title block: its caption small, its value after it.
void drawTitleCell(QPainter &painter, const QRectF &box, const QString &caption,
                   const QString &value) {
    painter.drawRect(box);
    const QRectF inner = box.adjusted(box.height() * 0.15, 0, -box.height() * 0.15, 0);
    const QString text = caption.isEmpty() ? value : caption + QStringLiteral("：") + value;
    const QString fitted =
        painter.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(inner.width()));
    painter.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft, fitted);
}

// The title block over the body: project and project number, who calculated, checked and
// approved it and when, and the program with the page.
void drawTitleBlock(QPainter &painter, const SheetContent &content, double width, double mm,
                    int page, int pages) {
    painter.save();
    painter.setPen(QPen(Qt::black, 0.25 * mm));
    painter.setFont(sheetFont(9));
    const double h = TitleRowHeight * mm;
    const SheetTitle &title = content.title;
    auto box = [&](double left, double right, int row) {
        return QRectF(left * width, row * h, (right - left) * width, h);
    };
    drawTitleCell(painter, box(0, 0.7, 0), QStringLiteral("项目名称"), title.project);
    drawTitleCell(painter, box(0.7, 1, 0), QStringLiteral("工程编号"), title.projectNumber);
    drawTitleCell(painter, box(0, 0.25, 1), QStringLiteral("计算"), title.calculatedBy);
    drawTitleCell(painter, box(0.25, 0.5, 1), QStringLiteral("校核"), title.checkedBy);
    drawTitleCell(painter, box(0.5, 0.75, 1), QStringLiteral("审核"), title.approvedBy);
    drawTitleCell(painter, box(0.75, 1, 1), QStringLiteral("日期"), title.printedDate());
    drawTitleCell(painter, box(0, 0.78, 2), {}, programLine(content.program));
    drawTitleCell(painter, box(0.78, 1, 2), {},
                  QStringLiteral("第 %1 页 共 %2 页").arg(page).arg(pages));
    painter.restore();
}

int runDialogModally(QDialog &dialog) {
    return dialog.exec();
}

SheetDialogFunction &sheetDialogFunction() {
    static SheetDialogFunction function = runDialogModally;
    return function;
}

int runSheetDialog(QDialog &dialog) {
    return sheetDialogFunction()(dialog);
}

QSettings programSettings(const ProgramInfo &program) {
    return QSettings(QStringLiteral("cranecalc"), program.name);
}

QString settingsKey(const char *key) {
    return QStringLiteral("sheet/") + QLatin1String(key);
}

void prepareA4(QPagedPaintDevice &device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(PageMargin, PageMargin, PageMargin, PageMargin),
                          QPageLayout::Millimeter);
}

} // namespace

void PaintSheet(QPagedPaintDevice &device, const SheetContent &content) {
    const double mm = pixelsPerMillimetre(device);
    const QRectF paintable = device.pageLayout().paintRectPixels(device.logicalDpiY());
    const double width = paintable.width();
    const double bodyTop = (TitleRows * TitleRowHeight + TitleGap) * mm;
    const QSizeF bodySize(width, paintable.height() - bodyTop);
    PictureObject *pictureObject = nullptr;
    const std::unique_ptr<QTextDocument> body = pagedBody(content, device, bodySize, pictureObject);
    const int pages = body->pageCount();

    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        drawTitleBlock(painter, content, width, mm, page + 1, pages);
        painter.save();
        painter.translate(0, bodyTop - page * bodySize.height());
        const QRectF shown(0, page * bodySize.height(), width, bodySize.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(shown);
        body->documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

QByteArray SheetPdf(const SheetContent &content) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        prepareA4(writer);
        writer.setCreator(QStringLiteral("%1 %2").arg(content.program.name, SuiteVersion()));
        writer.setTitle(content.program.purpose + QStringLiteral("计算书"));
        PaintSheet(writer, content);
    }
    return buffer.data();
}

QString ExportSheet(const QString &path, const SheetContent &content) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("pdf"))
        return SaveFile(path, SheetPdf(content));
    if (extension == QLatin1String("docx"))
        return SaveFile(path, SheetDocx(BuildSheetDocument(content)));
    if (extension == QLatin1String("odt"))
        return SaveFile(path, SheetOdf(BuildSheetDocument(content)));
    return QStringLiteral("无法导出计算书“%1”：文件名须以 .pdf、.docx 或 .odt 结尾。").arg(path);
}

SheetDialogFunction SetSheetDialogFunction(SheetDialogFunction function) {
    SheetDialogFunction previous = std::move(sheetDialogFunction());
    sheetDialogFunction() = function ? std::move(function) : runDialogModally;
    return previous;
}

SheetController::SheetController(CaseController *cases, std::function<SheetContent()> content)
    : QObject(cases), cases_(cases), content_(std::move(content)) {
    setObjectName(QStringLiteral("sheetController"));
    if (cases_->sheet().isEmpty()) {
        const QSettings settings = programSettings(cases_->info());
        SheetTitle remembered;
        for (const SheetTitleKey &key : SheetTitleKeys())
            remembered.*key.member = settings.value(settingsKey(key.key)).toString();
        cases_->setSheet(remembered.toJson());
    }
    auto action = [this](const char *text, const char *name) {
        auto *entry = new QAction(QString::fromUtf8(text), cases_->menuBar());
        entry->setObjectName(QLatin1String(name));
        return entry;
    };
    QAction *info = action("计算书信息(&I)...", "sheetInfo");
    QAction *previewEntry = action("打印预览(&V)...", "sheetPreview");
    QAction *printEntry = action("打印计算书(&P)...", "sheetPrint");
    printEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction *exportEntry = action("导出计算书(&E)...", "sheetExport");
    connect(info, &QAction::triggered, this, [this] { RunHandler([this] { editTitle(); }); });
    connect(previewEntry, &QAction::triggered, this, [this] { RunHandler([this] { preview(); }); });
    connect(printEntry, &QAction::triggered, this, [this] { RunHandler([this] { print(); }); });
    connect(exportEntry, &QAction::triggered, this,
            [this] { RunHandler([this] { exportChosen(); }); });
    cases_->addFileActions({info, previewEntry, printEntry, exportEntry});
}

QWidget *SheetController::window() const {
    return cases_->menuBar()->parentWidget();
}

SheetController *SheetController::Of(const QWidget *window) {
    const CaseController *cases = CaseController::Of(window);
    return cases ? cases->findChild<SheetController *>(QStringLiteral("sheetController"),
                                                       Qt::FindDirectChildrenOnly)
                 : nullptr;
}

SheetContent SheetController::content() const {
    SheetContent content = content_();
    content.program = cases_->info();
    content.title = title();
    return content;
}

SheetTitle SheetController::title() const {
    return SheetTitle::FromJson(cases_->sheet());
}

void SheetController::setTitle(const SheetTitle &title) {
    cases_->setSheet(title.toJson());
    QSettings settings = programSettings(cases_->info());
    for (const SheetTitleKey &key : SheetTitleKeys())
        settings.setValue(settingsKey(key.key), title.*key.member);
}

void SheetController::editTitle() {
    QDialog dialog(window());
    dialog.setObjectName(QStringLiteral("sheetInfoDialog"));
    dialog.setWindowTitle(QStringLiteral("计算书信息"));
    auto *form = new QFormLayout(&dialog);
    const SheetTitle current = title();
    QList<QLineEdit *> edits;
    for (const SheetTitleKey &key : SheetTitleKeys()) {
        auto *edit = new QLineEdit(current.*key.member, &dialog);
        edit->setObjectName(QLatin1String(key.key));
        edit->setMaxLength(200);
        form->addRow(QString::fromUtf8(key.caption) + QStringLiteral("："), edit);
        edits << edit;
    }
    edits.last()->setPlaceholderText(QStringLiteral("留空为打印当天"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (runSheetDialog(dialog) != QDialog::Accepted)
        return;
    SheetTitle edited;
    for (qsizetype i = 0; i < edits.size(); ++i)
        edited.*SheetTitleKeys()[static_cast<std::size_t>(i)].member = edits[i]->text().trimmed();
    setTitle(edited);
}

void SheetController::preview() {
    QPrinter printer(QPrinter::HighResolution);
    prepareA4(printer);
    QPrintPreviewDialog dialog(&printer, window());
    dialog.setObjectName(QStringLiteral("sheetPreviewDialog"));
    const SheetContent sheet = content();
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&sheet](QPrinter *device) { PaintSheet(*device, sheet); });
    runSheetDialog(dialog);
}

void SheetController::print() {
    QPrinter printer(QPrinter::HighResolution);
    prepareA4(printer);
    QPrintDialog dialog(&printer, window());
    dialog.setObjectName(QStringLiteral("sheetPrintDialog"));
    if (runSheetDialog(dialog) == QDialog::Accepted)
        PaintSheet(printer, content());
}

void SheetController::exportChosen() {
    const QString caseFile = cases_->currentFile();
    const QString suggested = caseFile.isEmpty() ? QString()
                                                 : QFileInfo(caseFile).path() + QLatin1Char('/') +
                                                       QFileInfo(caseFile).completeBaseName() +
                                                       QStringLiteral(".pdf");
    QString path = AskFileName(
        FileDialogMode::Save, window(), QStringLiteral("导出计算书"), suggested,
        QStringLiteral("PDF 文件 (*.pdf);;Word 文档 (*.docx);;OpenDocument 文本 (*.odt)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    exportTo(path);
}

bool SheetController::exportTo(const QString &path) {
    const QString cause = ExportSheet(path, content());
    if (!cause.isEmpty())
        ShowMessage(cause);
    return cause.isEmpty();
}

int SheetCommandStatus(QString cause) {
    if (cause.isEmpty())
        return 0;
    cause.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fputs(qPrintable(QCoreApplication::applicationName() + QStringLiteral("：") + cause +
                          QLatin1Char('\n')),
               stderr);
    return 2;
}

} // namespace runtime

#include "calcsheet.moc"

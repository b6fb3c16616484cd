#pragma once

#include "runtime/form/sheetcontent.h"
#include "runtime/form/sheetdocument.h"
#include "runtime/ui/casecontroller.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QPainter;
class QPagedPaintDevice;
class QWidget;

// The calculation sheet (计算书) of a form program: the record of one calculation that a
// checker signs. Every page carries the title block; the body gives 1 the inputs, 2 each step
// of the calculation with its formula, the formula with the numbers and the result, 3 the
// checks against their allowable values with the window's verdicts, and 4 the program's
// picture, drawn by the same code as the window's. It prints, previews and exports as PDF
// (A4, fonts embedded, text searchable), Word or OpenDocument text; several sheets bind into
// one book with its pages numbered through.
namespace runtime {

// Paints every page of the sheet onto a printer or PDF writer (A4, title block on each page).
void PaintSheet(QPagedPaintDevice &device, const SheetContent &content);
// The sheet as PDF; the same content and date give the same bytes.
QByteArray SheetPdf(const SheetContent &content);
// A PDF made reproducible: its creation date set from the sheet's date (yyyy-MM-dd) and its
// file identifier derived from its content, so that two prints of one case compare equal by
// their checksum.
QByteArray ReproduciblePdf(QByteArray pdf, const QString &date);
// A book of sheets (sheetdocument.h) paged and painted the same way: each part from a new page
// under its own title block, the pages numbered through the book, each contents row given the
// first page of the part it points at.
void PaintSheetBook(QPagedPaintDevice &device, const SheetBook &book);
QByteArray SheetBookPdf(const SheetBook &book);
// The number of PDF pages each part of the book takes, in order.
QList<int> BookPartPages(const SheetBook &book);
// Writes the book as PDF, Word or OpenDocument text, as ExportSheet does.
QString ExportSheetBook(const QString &path, const SheetBook &book);
// Asks where to export a sheet or a book (PDF, Word or OpenDocument text), suggesting a path;
// a name without extension becomes a PDF. Empty: the engineer cancelled.
QString AskSheetExportPath(QWidget *parent, const QString &suggested);
// The book's print preview and printing, through the sheet's dialog function below. Printed to
// a file, the book goes to outputFile unless the engineer names another (empty: the printer's
// own choice).
void PreviewSheetBook(QWidget *parent, const SheetBook &book);
void PrintSheetBook(QWidget *parent, const SheetBook &book, const QString &outputFile = {});

// Writes the sheet as PDF, Word (.docx) or OpenDocument text (.odt), by the name's extension,
// through SaveFile: a failure keeps the old file. Returns the cause of a failure, empty on
// success; another extension is refused.
QString ExportSheet(const QString &path, const SheetContent &content);

// The title block last entered in any program of the suite (one settings group, "sheet/..."
// of cranecalc), which starts every new case's; a program that kept its own before reads that
// until the suite's is first written.
SheetTitle RememberedSheetTitle(const QString &program);
void RememberSheetTitle(const SheetTitle &title);

// The dialog "计算书信息": the title block's fields, 确定 and 取消, run through the sheet's dialog
// function below. Accepted, the fields as typed (trimmed) are put into title and true returned;
// cancelled, title stays as it was.
bool EditSheetTitle(QWidget *parent, SheetTitle &title);

// The sheet's menu entries for a main window with a CaseController: "计算书信息(&I)..."
// (sheetInfo), "打印预览(&V)..." (sheetPreview), "打印计算书(&P)..." (sheetPrint, Ctrl+P) and
// "导出计算书(&E)..." (sheetExport) in "文件(&F)". Create it after the CaseController:
//     new runtime::SheetController(cases, [this] { return sheetContent(); });
// The content function gives the program's part (outcome, verdicts, picture); the title block
// and the program's names are filled in here. The title block last entered is remembered
// between runs and goes into every case saved; a case opened prints the title block it holds.
class SheetController : public QObject {
    Q_OBJECT
public:
    SheetController(CaseController *cases, std::function<SheetContent()> content);

    static SheetController *Of(const QWidget *window);

    SheetContent content() const;
    SheetTitle title() const;
    void setTitle(const SheetTitle &title);

    void editTitle();
    void preview();
    void print();
    void exportChosen();
    // Exports to path; a failure gives a message with its cause. Returns true when written.
    bool exportTo(const QString &path);

private:
    QWidget *window() const;

    CaseController *cases_;
    std::function<SheetContent()> content_;
};

// The sheet's dialogs (its title block, print preview, printing) are run through one
// replaceable function, so that tests and the suite's tooling answer them without a dialog
// blocking. It returns the dialog's result (QDialog::Accepted or Rejected); the default runs
// the dialog modally. Null puts the default back; the previous function is returned.
using SheetDialogFunction = std::function<int(QDialog &dialog)>;
SheetDialogFunction SetSheetDialogFunction(SheetDialogFunction function);

// The exit status of `--sheet` for the cause of its failure (empty: written): 0, or 2 with the
// cause in one line on the error output.
int SheetCommandStatus(QString cause);

} // namespace runtime

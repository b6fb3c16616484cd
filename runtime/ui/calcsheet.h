#pragma once

#include "runtime/core/calculation.h"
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
// (A4, fonts embedded, text searchable) or ODT.
namespace runtime {

// The title block, as the dialog "计算书信息" edits it and the case file's "sheet" object holds
// it (keys project, projectNumber, calculatedBy, checkedBy, approvedBy, date).
struct SheetTitle {
    QString project;       // 项目名称
    QString projectNumber; // 工程编号
    QString calculatedBy;  // 计算
    QString checkedBy;     // 校核
    QString approvedBy;    // 审核
    QString date;          // 日期; empty: the day the sheet is printed

    static SheetTitle FromJson(const QJsonObject &sheet);
    QJsonObject toJson() const;
    // The date the sheet prints: the one given, or today's.
    QString printedDate() const;
};

// One row of the table of inputs.
struct SheetInput {
    QString caption; // 名称, as the field's caption without "&" and colon
    QString symbol;
    QString value; // the text of the field
    QString unit;
};

// A verdict as the window shows it, with its caption.
struct SheetVerdict {
    QString caption;
    QString text;
};

// A table of results the calculation gives row by row (the balance distance at each height of
// a lift, say), printed with the calculation's steps: its title, a note on how each row is
// found, the column captions and the rows as the window shows them.
struct SheetTable {
    QString title;
    QString note; // may be empty
    QStringList columns;
    QList<QStringList> rows;
};

// The program's picture: drawn by paint into a rectangle of size units at the origin (the
// window's own size, so that lines and letters keep their proportions), with the font given.
struct SheetPicture {
    QSizeF size;
    std::function<void(QPainter &painter, const QFont &font)> paint;
};

// Everything one sheet prints.
struct SheetContent {
    ProgramInfo program;
    SheetTitle title;
    QList<SheetInput> inputs;
    CalculationOutcome outcome;
    // A step's value as the sheet writes it; empty: two decimals (four for an angle in rad).
    std::function<QString(const CalculationStep &)> valueText;
    QList<SheetTable> tables;
    QList<SheetVerdict> verdicts;
    SheetPicture picture;
};

// A step's result as the sheet writes it, with the content's valueText or the default.
QString StepValueText(const SheetContent &content, const CalculationStep &step);

// The inputs and choices of a window's fields, in table order, as the sheet lists them.
QList<SheetInput> SheetInputs(const FormFields &fields);

// Paints every page of the sheet onto a printer or PDF writer (A4, title block on each page).
void PaintSheet(QPagedPaintDevice &device, const SheetContent &content);
QByteArray SheetPdf(const SheetContent &content);
QByteArray SheetOdt(const SheetContent &content);
// Writes the sheet as PDF or ODT, by the name's extension, through SaveFile: a failure keeps
// the old file. Returns the cause of a failure, empty on success.
QString ExportSheet(const QString &path, const SheetContent &content);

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

// `PROGRAM FILE --sheet OUT`: opens the case file into the window and writes its sheet to out.
// Returns the cause of a failure in one line, empty on success.
QString WriteSheetOfCase(QWidget *window, const QString &casePath, const QString &out);

// Writes the sheet of the case and deletes the window: exit status 0, or 2 with the cause in
// one line on the error output.
int RunSheetCommand(QWidget *window, const QString &casePath, const QString &out);

} // namespace runtime

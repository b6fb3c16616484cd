#pragma once

#include "runtime/form/formcases.h"

#include <QObject>
#include <QPointer>

class QWidget;

// The menu 工具(&T) of a form program's windows: "参数扫描(&S)..." (sweepDialog) in every form
// program, and "截面优选(&L)..." (lightestSection) in a program that sizes a girder (its
// description gives the plate fields and the weight per metre). CaseController puts the menu
// into every window made with the program's description.
//
// The dialogs belong to the form, not to a window: windows that show one form (elsbrook's flow)
// share them, a dialog stays open with its results while the engineer works in any of them, and
// it goes with the form. They are windows of their own that do not keep the program running.
namespace runtime {

class CaseController;
class FormModel;
class LightestDialog;
class SweepDialog;

class FormTools : public QObject {
    Q_OBJECT
public:
    // The tools of a form, made with the program's description the first time.
    static FormTools &Of(FormModel &form, const FormDescription &program);
    // The tools of a form, or null before its first window asked for them.
    static FormTools *Find(const FormModel &form);
    ~FormTools() override;

    // Does the program size a girder, so that 截面优选 is offered?
    bool sizesSections() const;
    // Shows the dialog (made the first time) in front of the window the engineer chose it in.
    SweepDialog &showSweep(QWidget *from);
    LightestDialog &showLightest(QWidget *from);

    // The dialogs made so far, or null.
    SweepDialog *sweepDialog() const;
    LightestDialog *lightestDialog() const;

private:
    FormTools(FormModel &form, const FormDescription &program);

    FormModel &form_;
    FormDescription program_;
    QPointer<SweepDialog> sweep_;
    QPointer<LightestDialog> lightest_;
};

// Adds the menu 工具(&T) before 帮助(&H) of the window's menu bar.
void AddToolsMenu(CaseController &cases, const FormDescription &program);

// The inputs and results the window shows, as a table of two columns separated by tabs for a
// spreadsheet or a Word table: "caption（unit）", then the text; the window's fields in table
// order.
QString ResultsTable(const CaseController &cases);
// Adds 文件 → 复制结果(&C) (copyResults, Ctrl+Shift+C), which puts ResultsTable on the
// clipboard. (In 文件 rather than a menu 编辑 of its own, whose Alt+E the windows' buttons
// already use.)
void AddCopyResults(CaseController &cases);

} // namespace runtime

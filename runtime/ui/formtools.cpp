/*
 * Keeps one FormTools per form as a direct child of the form, found again by its object name, and
 * makes the sweep and lightest-section dialogs it holds only when they are first asked for, so
 * every window over the form shares them. AddToolsMenu puts a tools menu before a window's help
 * menu and connects its actions, through RunHandler, to show those dialogs beside that window.
 * ResultsTable turns the fields a window shows into tab-separated lines, and AddCopyResults puts
 * them on the clipboard.
 */
#include "runtime/ui/formtools.h"

#include "runtime/form/formmodel.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/lightestdialog.h"
#include "runtime/ui/sweepdialog.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QWidget>
#include <QWindow>

namespace runtime {
namespace {

// Find uses this object name to pick the tools out from the form's other children, so Of makes at
// most one FormTools per form.
const QString ToolsName = QStringLiteral("formTools");

// Shows a dialog in front of the window it was chosen in, without making it that window's
// child: the window may be one of a flow that goes when its step is left.
void showBeside(QDialog &dialog, QWidget *from) {
    dialog.show();
    // The dialog is shown before this check because a widget's windowHandle() is null until its
    // native window exists, which show() creates. Without a handle on either side, the dialog is
    // still shown and raised, only without a transient parent.
    if (from && from->window()->windowHandle() && dialog.windowHandle())
        dialog.windowHandle()->setTransientParent(from->window()->windowHandle());
    dialog.raise();
    dialog.activateWindow();
}

// A dialog that is a window of its own neither keeps the program running when the engineer
// closes its last window nor is closed with it: it goes with its form.
void prepareToolWindow(QDialog &dialog) {
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace

FormTools::FormTools(FormModel &form, const FormDescription &program)
    : QObject(&form), form_(form), program_(program) {
    setObjectName(ToolsName);
}

FormTools::~FormTools() {
    // Deletes whichever dialog is still alive. data() yields null for one already destroyed, and
    // deleting null does nothing.
    delete sweep_.data();
    delete lightest_.data();
}

FormTools &FormTools::Of(FormModel &form, const FormDescription &program) {
    // A later window over the same form gets the existing tools, and the description it passes is
    // ignored.
    if (FormTools *tools = Find(form))
        return *tools;
    // The caller does not own the result: the form owns it through the parent set in the
    // constructor.
    return *new FormTools(form, program);
}

FormTools *FormTools::Find(const FormModel &form) {
    return form.findChild<FormTools *>(ToolsName, Qt::FindDirectChildrenOnly);
}

SweepDialog *FormTools::sweepDialog() const {
    return sweep_;
}

LightestDialog *FormTools::lightestDialog() const {
    return lightest_;
}

bool FormTools::sizesSections() const {
    // The lightest search needs both callbacks, one to read the plates and one to rank sections by
    // weight per metre, so both must be set.
    return program_.plateFields && program_.weightPerMetre;
}

SweepDialog &FormTools::showSweep(QWidget *from) {
    // The dialog is made on the first request only; later requests reuse it with whatever it still
    // shows.
    if (!sweep_) {
        sweep_ = new SweepDialog(program_, form_);
        prepareToolWindow(*sweep_);
    }
    showBeside(*sweep_, from);
    return *sweep_;
}

LightestDialog &FormTools::showLightest(QWidget *from) {
    if (!lightest_) {
        lightest_ = new LightestDialog(program_, form_);
        prepareToolWindow(*lightest_);
    }
    // Brings the plate rows up to the form's current girder before the dialog is shown again.
    lightest_->showPlates();
    showBeside(*lightest_, from);
    return *lightest_;
}

void AddToolsMenu(CaseController &cases, const FormDescription &program) {
    // A program without a model factory gets no tools menu at all.
    if (!program.makeModel)
        return;
    FormTools &tools = FormTools::Of(cases.form(), program);
    QMenuBar *menuBar = cases.menuBar();
    auto *menu = new QMenu(QStringLiteral("工具(&T)"), menuBar);
    menu->setObjectName(QStringLiteral("toolsMenu"));
    menuBar->insertMenu(cases.helpMenu()->menuAction(), menu);
    QWidget *window = menuBar->parentWidget();
    // The lambdas hold a guarded pointer, so a click after the form and its tools are destroyed
    // does nothing.
    const QPointer<FormTools> shared(&tools);
    QAction *sweep = menu->addAction(QStringLiteral("参数扫描(&S)..."));
    sweep->setObjectName(QStringLiteral("sweepDialog"));
    // The controller is the connection's context, so the connection ends when that controller is
    // destroyed.
    QObject::connect(sweep, &QAction::triggered, &cases, [shared, window] {
        RunHandler([shared, window] {
            if (shared)
                shared->showSweep(window);
        });
    });
    // Whether the lightest-section entry exists is decided once, when the menu is built.
    if (tools.sizesSections()) {
        QAction *lightest = menu->addAction(QStringLiteral("截面优选(&L)..."));
        lightest->setObjectName(QStringLiteral("lightestSection"));
        QObject::connect(lightest, &QAction::triggered, &cases, [shared, window] {
            RunHandler([shared, window] {
                if (shared)
                    shared->showLightest(window);
            });
        });
    }
}

QString ResultsTable(const CaseController &cases) {
    const FormFields &fields = cases.fields();
    const FormModel &form = cases.form();
    const QWidget *window = cases.menuBar()->parentWidget();
    QStringList lines;
    for (const FormField &field : form.table()) {
        // Leaves out options and fields this window does not bind.
        if (!fields.has(field.name) || field.kind == FieldKind::Option)
            continue;
        const QWidget *control = fields.control(field.name);
        // Leaves out fields hidden in this window, so the table matches what the engineer sees.
        // isVisibleTo judges relative to the window even while the window itself is not shown.
        if (!control || !control->isVisibleTo(window))
            continue;
        QString caption =
            QString::fromStdString(FieldName(ShownCaption(field.caption).toStdString()));
        // Falls back to the field's symbol when the shown caption yields no name.
        if (caption.isEmpty())
            caption = field.symbol;
        if (!field.unit.isEmpty())
            caption += QStringLiteral("（%1）").arg(field.unit);
        QString text = form.text(field.name);
        // A tab or line break inside a value would split the row or column when pasted, so each
        // run of them becomes one space; for example, a two-line value becomes one line.
        text.replace(QRegularExpression(QStringLiteral("[\\t\\r\\n]+")), QStringLiteral(" "));
        lines << caption + u'\t' + text;
    }
    // Ends with a newline after the last row; with no rows the result is a single newline.
    return lines.join(u'\n') + u'\n';
}

void AddCopyResults(CaseController &cases) {
    auto *copy = new QAction(QStringLiteral("复制结果(&C)"), cases.menuBar());
    copy->setObjectName(QStringLiteral("copyResults"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // A guarded pointer, so the action does nothing once the controller is gone.
    const QPointer<CaseController> shown(&cases);
    QObject::connect(copy, &QAction::triggered, &cases, [shown] {
        RunHandler([shown] {
            if (shown)
                QGuiApplication::clipboard()->setText(ResultsTable(*shown));
        });
    });
    cases.addFileActions({copy});
}

} // namespace runtime

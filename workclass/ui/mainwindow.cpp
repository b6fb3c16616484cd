/*
 * Builds the working class selector's main window over its form in a fixed order: the input frame,
 * the result column, the status bar and the connections. The fields' geometry comes from
 * WorkclassPlacements applied to the form's field table, and the hand-placed labels and rule are
 * positioned from the fields' geometry. The window's form and fields are then handed to a
 * CaseController, and a SheetController is given a callback that builds the sheet from the current
 * form. The two reference tables are created on first click and kept in QPointers.
 */
#include "ui/mainwindow.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formview.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/statusclock.h"
#include "ui/classtablewindow.h"
#include "ui/workclassplacements.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace workclass {
namespace {

using runtime::AddButton;
using runtime::AddLabel;

} // namespace

runtime::FormDescription ArdmereProgram() {
    return ArdmereForm();
}

MainWindow::MainWindow(QWidget *parent) : QWidget(parent) {
    // The sheet callback captures this copy by value, so it stays valid after the constructor
    // returns.
    const runtime::FormDescription program = ArdmereProgram();
    setObjectName(QStringLiteral("mian"));
    setWindowTitle(program.info.caption);
    // createInputFrame creates fields_, which createResultColumn and createConnections
    // dereference, so it must run first.
    createInputFrame();
    createResultColumn();
    createStatusBar();
    createConnections();
    runtime::ShowFormMessages(form_);
    setFixedSize(660, 462);
    auto *cases = new runtime::CaseController(this, *fields_, form_, program);
    // The lambda reads form_ when it is called, so the sheet follows whatever the form then holds.
    new runtime::SheetController(cases, [this, program] { return program.sheetOf(form_); });
}

// The tables have no parent, so the window deletes them. A QPointer to a table that was never
// made, or was already destroyed, is null, and deleting null does nothing.
MainWindow::~MainWindow() {
    delete craneTable_;
    delete mechanismTable_;
}

void MainWindow::createInputFrame() {
    QGroupBox *frame = runtime::AddFrame(this, QStringLiteral("Frame1"), QStringLiteral("参数输入"),
                                         QRect(10, 8, 330, 420));
    runtime::SetCaptionColor(frame, runtime::RedField);

    // Only the fields in the placements get positions here; the result field is styled later in
    // createResultColumn.
    fields_ = std::make_unique<runtime::FormFields>(
        this, runtime::PlaceFields(form_.table(), WorkclassPlacements()));
    // Only the input fields are centred and tinted light blue.
    for (const QString &name : fields_->inputNames()) {
        auto *field = fields_->lineEdit(name);
        field->setAlignment(Qt::AlignCenter);
        runtime::SetBackground(field, runtime::LightBlueField);
    }

    // A rule closes the duty rows, halfway between the design life and the maximum load.
    const QRect duty = fields_->lineEdit(field::DesignLife)->geometry();
    auto *rule = new QFrame(frame);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // With the design life field at top 94 and the maximum load at 140, the rule at 128 falls
    // between them.
    rule->setGeometry(10, duty.top() + 34, 310, 4);

    const QRect maximumLoad = fields_->lineEdit(field::MaximumLoad)->geometry();
    // Placed at 172, between the maximum load at 140 and the first load at 200.
    AddLabel(frame, QStringLiteral("Label9"), QStringLiteral("其中："),
             QRect(12, maximumLoad.top() + 32, 80, 24));
    // The labels between the loads and their shares take the even numbers 10 to 18; the odd
    // numbers 11 to 19 are the share units set in the placements.
    int labelNumber = 10;
    // Keeps the fifth load's geometry after the loop, so the note falls 36 pixels below it, at
    // 364.
    QRect load;
    for (const QString &name : field::Loads) {
        load = fields_->lineEdit(name)->geometry();
        AddLabel(frame, QStringLiteral("Label%1").arg(labelNumber), QStringLiteral("吨      占"),
                 QRect(116, load.top(), 84, 24));
        labelNumber += 2;
    }

    QLabel *note =
        AddLabel(frame, QStringLiteral("Label20"), QStringLiteral("说明：仅以5次载荷为代表"),
                 QRect(12, load.top() + 36, 300, 24));
    runtime::SetForeground(note, runtime::RedField);
}

void MainWindow::createResultColumn() {
    constexpr int left = 356;
    constexpr int width = 294;
    calculateButton_ = AddButton(this, CalculateAction, QStringLiteral("[工作级别计算]→"),
                                 QRect(left, 14, width, 34));

    // The class is shown in an ordinary field, which the engineer may also type into.
    QLineEdit *classField = fields_->lineEdit(field::WorkingClass);
    classField->setReadOnly(false);
    classField->setAlignment(Qt::AlignCenter);
    classField->setFont(runtime::FormFont(QStringLiteral("黑体"), 14.25));
    runtime::SetBackground(classField, runtime::RedField);
    // The button stands above the class: Tab reaches it first.
    QWidget::setTabOrder(calculateButton_, classField);

    clearButton_ =
        AddButton(this, ClearAction, QStringLiteral("全部清除"), QRect(left, 106, width, 28));

    const QList<QPair<QString, QString>> legend = {
        {QStringLiteral("Label21"), QStringLiteral("A0-A3/1Bm：不经常使用")},
        {QStringLiteral("Label22"), QStringLiteral("   A4/1Am：经常轻闲地使用")},
        {QStringLiteral("Label23"), QStringLiteral("    A5/2m：经常中等地使用")},
        {QStringLiteral("Label24"), QStringLiteral("    A6/3m：不经常繁忙地使用")},
        {QStringLiteral("Label25"), QStringLiteral("    A7/4m：繁忙地使用")},
        {QStringLiteral("Label27"), QStringLiteral("    A8/5m：繁忙地使用")},
    };
    // Six legend rows 21 pixels apart leave y at 270 for the items below.
    int y = 144;
    for (const auto &[name, text] : legend) {
        QLabel *label = AddLabel(this, name, text, QRect(left + 20, y, width - 20, 20));
        // The leading blanks line the slashes up, as on the engineer's printed legend.
        label->setFont(runtime::FormFont(QStringLiteral("宋体"), 9));
        // Plain text, so the strings are never read as rich text.
        label->setTextFormat(Qt::PlainText);
        y += 21;
    }

    // A row of 38 '<' characters serves as a separator.
    AddLabel(this, QStringLiteral("Label30"), QString(38, QLatin1Char('<')),
             QRect(left, y + 2, width, 18));
    QLabel *methodNote = AddLabel(this, QStringLiteral("Label26"),
                                  QStringLiteral("〖机构、零部件工作级别可按此方法计算〗"),
                                  QRect(left, y + 24, width, 20));
    runtime::SetForeground(methodNote, runtime::RedField);
    const QColor darkBlue = runtime::FormColor(0, 0, 192);
    runtime::SetForeground(AddLabel(this, QStringLiteral("Label28"),
                                    QStringLiteral("机构工作级别：M1～M8"),
                                    QRect(left + 20, y + 48, width - 20, 20)),
                           darkBlue);
    runtime::SetForeground(AddLabel(this, QStringLiteral("Label29"),
                                    QStringLiteral("零部件工作级别：E1～E8"),
                                    QRect(left + 20, y + 70, width - 20, 20)),
                           darkBlue);

    // These two buttons open the window's own tables rather than form actions; they end at 396 and
    // 430 within the fixed height of 462.
    craneTableButton_ =
        AddButton(this, QStringLiteral("Command2"), QStringLiteral("‖常用起重机工作级别‖"),
                  QRect(left, y + 98, width, 28));
    mechanismTableButton_ =
        AddButton(this, QStringLiteral("Command3"), QStringLiteral("‖常用机构工作级别‖"),
                  QRect(left, y + 132, width, 28));
}

void MainWindow::createStatusBar() {
    statusBar_ = new runtime::PanelStatusBar(QStringLiteral("St1"), this);
    new runtime::StatusClock(QStringLiteral("Timer1"), statusBar_);
}

// The form's buttons run its actions; the reference tables are the window's.
void MainWindow::createConnections() {
    runtime::BindFields(*fields_, form_);
    runtime::BindAction(calculateButton_, form_);
    runtime::BindAction(clearButton_, form_);
    // The QPointer member is passed by reference so that showTable can store a newly made window
    // in it.
    runtime::OnClick(craneTableButton_, [this] { showTable(craneTable_, false); });
    runtime::OnClick(mechanismTableButton_, [this] { showTable(mechanismTable_, true); });
}

// A table is created on first use, or again after it has been destroyed; otherwise the same window
// is shown again.
void MainWindow::showTable(QPointer<ClassTableWindow> &table, bool mechanisms) {
    if (!table)
        table =
            mechanisms ? ClassTableWindow::mechanismClasses() : ClassTableWindow::craneClasses();
    table->show();
}

} // namespace workclass

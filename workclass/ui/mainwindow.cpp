#include "ui/mainwindow.h"

#include "runtime/core/numbers.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "runtime/ui/statusclock.h"
#include "ui/classtablewindow.h"
#include "ui/workclassfields.h"
#include "ui/workclasssheet.h"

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

MainWindow::MainWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mian"));
    setWindowTitle(QStringLiteral("【ardmere】"));
    createInputFrame();
    createResultColumn();
    createStatusBar();
    createConnections();
    setFixedSize(660, 462);
    auto *cases = new runtime::CaseController(
        this, *fields_,
        {"ardmere", "【ardmere】",
         "起重机工作级别计算：由工作时间、循环时间、设计寿命和载荷谱求工作级别A1～A8"});
    cases->setCaseSteps({calculateButton_->objectName()});
    new runtime::SheetController(cases, [this] { return WorkclassSheet(*fields_); });
}

MainWindow::~MainWindow() {
    delete craneTable_;
    delete mechanismTable_;
}

void MainWindow::createInputFrame() {
    QGroupBox *frame = runtime::AddFrame(this, QStringLiteral("Frame1"), QStringLiteral("参数输入"),
                                         QRect(10, 8, 330, 420));
    runtime::SetCaptionColor(frame, runtime::RedField);

    fields_ = std::make_unique<runtime::FormFields>(this, WorkclassFields());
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
    rule->setGeometry(10, duty.top() + 34, 310, 4);

    const QRect maximumLoad = fields_->lineEdit(field::MaximumLoad)->geometry();
    AddLabel(frame, QStringLiteral("Label9"), QStringLiteral("其中："),
             QRect(12, maximumLoad.top() + 32, 80, 24));
    int labelNumber = 10;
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
    calculateButton_ = AddButton(this, QStringLiteral("Command1"),
                                 QStringLiteral("[工作级别计算]→"), QRect(left, 14, width, 34));

    // The class is shown in an ordinary field, which the engineer may also type into.
    QLineEdit *classField = fields_->lineEdit(field::WorkingClass);
    classField->setReadOnly(false);
    classField->setAlignment(Qt::AlignCenter);
    classField->setFont(runtime::FormFont(QStringLiteral("黑体"), 14.25));
    runtime::SetBackground(classField, runtime::RedField);
    // The button stands above the class: Tab reaches it first.
    QWidget::setTabOrder(calculateButton_, classField);

    clearButton_ = AddButton(this, QStringLiteral("Command4"), QStringLiteral("全部清除"),
                             QRect(left, 106, width, 28));

    const QList<QPair<QString, QString>> legend = {
        {QStringLiteral("Label21"), QStringLiteral("A0-A3/1Bm：不经常使用")},
        {QStringLiteral("Label22"), QStringLiteral("   A4/1Am：经常轻闲地使用")},
        {QStringLiteral("Label23"), QStringLiteral("    A5/2m：经常中等地使用")},
        {QStringLiteral("Label24"), QStringLiteral("    A6/3m：不经常繁忙地使用")},
        {QStringLiteral("Label25"), QStringLiteral("    A7/4m：繁忙地使用")},
        {QStringLiteral("Label27"), QStringLiteral("    A8/5m：繁忙地使用")},
    };
    int y = 144;
    for (const auto &[name, text] : legend) {
        QLabel *label = AddLabel(this, name, text, QRect(left + 20, y, width - 20, 20));
        // The leading blanks line the slashes up, as on the engineer's printed legend.
        label->setFont(runtime::FormFont(QStringLiteral("宋体"), 9));
        label->setTextFormat(Qt::PlainText);
        y += 21;
    }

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

void MainWindow::createConnections() {
    runtime::OnClick(calculateButton_, [this] { calculateWorkingClass(); });
    runtime::OnClick(clearButton_, [this] { clearAll(); });
    runtime::OnClick(craneTableButton_, [this] { showTable(craneTable_, false); });
    runtime::OnClick(mechanismTableButton_, [this] { showTable(mechanismTable_, true); });
}

void MainWindow::calculateWorkingClass() {
    // A selection that stops leaves the class as the window opened.
    fields_->resetResults();
    const ClassSelection selection = SelectFromFields(*fields_);
    if (selection.stopped == ClassStop::MissingInputs) {
        for (int i = 0; i < selection.missingInputs; ++i)
            runtime::ShowMessage(MissingInputText(), runtime::InformationMessage, StopTitle());
        return;
    }
    if (selection.stopped == ClassStop::FactorAboveOne) {
        runtime::ShowMessage(FactorAboveOneText(selection.loadSpectrumFactor),
                             runtime::InformationMessage, StopTitle());
        return;
    }
    if (selection.stop)
        throw *selection.stop; // a number beyond range, told as every such error
    fields_->setText(field::WorkingClass, runtime::ToQt(*selection.workingClass));
}

void MainWindow::clearAll() {
    for (const QString &name : fields_->inputNames())
        fields_->clear(name);
    fields_->resetResults();
}

void MainWindow::showTable(QPointer<ClassTableWindow> &table, bool mechanisms) {
    if (!table)
        table =
            mechanisms ? ClassTableWindow::mechanismClasses() : ClassTableWindow::craneClasses();
    table->show();
}

} // namespace workclass

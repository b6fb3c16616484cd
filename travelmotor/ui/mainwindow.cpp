#include "ui/mainwindow.h"

#include "core/travelmotor.h"
#include "runtime/core/numbers.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "runtime/ui/statusclock.h"
#include "runtime/ui/verticalbutton.h"
#include "ui/driveunitpicture.h"
#include "ui/motorfields.h"
#include "ui/motorsheet.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace travelmotor {
namespace {

using runtime::AddFrame;
using runtime::AddLabel;

const QString caption = QStringLiteral("【dunmoor】(3合1电机)");

constexpr int windowWidth = 690;
constexpr int windowHeight = 374;

// A result in its precision; a step that the sizing did not reach leaves its field as the
// window opened.
template <typename Number>
void writeResult(runtime::FormFields &fields, const QString &name,
                 const std::optional<Number> &value) {
    if (value)
        fields.setText(name, runtime::ToQt(runtime::NumberText(*value)));
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mian"));
    setWindowTitle(caption);
    setWindowIcon(DriveUnitIcon());
    createWidgets();
    createButtons();
    createConnections();
    setFixedSize(windowWidth, windowHeight);
    auto *cases = new runtime::CaseController(
        this, *fields_,
        {"dunmoor", caption, "三合一电机起重机运行机构的电机功率、扭矩与车轮转速计算"});
    cases->setCaseSteps({QStringLiteral("Command1")});
    new runtime::SheetController(cases, [this] { return MotorSheet(*fields_); });
}

MainWindow::~MainWindow() = default;

void MainWindow::createWidgets() {
    QGroupBox *sketchFrame = AddFrame(this, "Frame1", "简图", QRect(8, 6, 262, 300));
    auto *picture = new DriveUnitPicture(sketchFrame);
    picture->setObjectName("Image1");
    picture->setGeometry(QRect(QPoint(8, 20), DriveUnitPictureSize.toSize()));
    QLabel *pictureName = AddLabel(sketchFrame, "Label24", "三合一电机", QRect(172, 277, 82, 18));
    pictureName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pictureName->setFont(runtime::FormFont("黑体", 9));
    runtime::SetCaptionColor(sketchFrame, runtime::RedField);
    runtime::SetForeground(pictureName, runtime::RedField);

    QGroupBox *inputFrame = AddFrame(this, "Frame2", "已知参数录入", QRect(278, 6, 404, 300));
    fields_ = std::make_unique<runtime::FormFields>(this, MotorFields());
    // Known quantities are light blue with their text from the left; results are red.
    for (const QString &name : fields_->names({runtime::FieldRole::Input})) {
        QLineEdit *field = fields_->lineEdit(name);
        runtime::SetBackground(field, runtime::LightBlueField);
        field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (const QString &name : fields_->resultNames())
        runtime::SetBackground(fields_->control(name), runtime::RedField);
    // The efficiency and the power increase factor are pure numbers: their usual values stand
    // where a unit would.
    const auto addHint = [&](const char *name, const QString &field, const char *text) {
        const QRect place = fields_->row(field).geometry;
        AddLabel(inputFrame, name, text, QRect(258, place.y() + 2, 92, 18));
    };
    addHint("Label16", field::Efficiency, "(0.85～0.95)");
    addHint("Label17", field::PowerFactor, "(一般取1.2)");
    runtime::SetCaptionColor(inputFrame, runtime::RedField);
}

void MainWindow::createButtons() {
    QGroupBox *inputFrame = findChild<QGroupBox *>(QStringLiteral("Frame2"));
    // The clear button runs down the right of all nine rows of the frame.
    clearButton_ = new runtime::VerticalTextButton("Command2", "︻清  空︼",
                                                   QRect(354, 24, 40, 8 * 30 + 22), inputFrame);
    calculateButton_ =
        runtime::AddButton(this, "Command1", "电机参数计算>>", QRect(8, 316, 128, 26));
    // The clear button stands right of the known quantities and the sizing button left of the
    // results: Tab reaches each in its place.
    QWidget::setTabOrder(fields_->control(field::PowerFactor), clearButton_);
    QWidget::setTabOrder(clearButton_, calculateButton_);
    QWidget::setTabOrder(calculateButton_, fields_->control(field::Power));

    auto *statusBar = new runtime::PanelStatusBar("St1", this);
    new runtime::StatusClock("Timer1", statusBar);
}

void MainWindow::createConnections() {
    runtime::OnClick(calculateButton_, [this] { calculate(); });
    runtime::OnClick(clearButton_, [this] { clear(); });
}

// Writes each result that the sizing reached; a step that stopped it leaves its field and those
// after it as the window opened, so that no result of earlier inputs stands beside new ones,
// and its cause is told after the results that were formed.
void MainWindow::calculate() {
    fields_->resetResults();
    const Result result = Calculate(ReadInputs(*fields_));
    if (!result.wheel.inRange)
        runtime::ShowMessage(WheelOutsideText(), runtime::InformationMessage, WheelOutsideTitle());
    writeResult(*fields_, field::Power, result.power);
    writeResult(*fields_, field::Torque, result.torque);
    writeResult(*fields_, field::WheelSpeed, result.wheelSpeed);
    if (result.stop)
        throw *result.stop;
}

// Every field back to what it showed when the window opened; the crane type to its prompt.
void MainWindow::clear() {
    for (const runtime::FieldRow &row : fields_->table())
        fields_->setText(row.name, row.initialText);
}

} // namespace travelmotor

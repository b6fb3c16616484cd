/*
 * Builds the travel motor window over its MotorForm. It lays out the framed drive-unit picture,
 * places the form's fields in the input frame and the result row, and adds the two buttons and the
 * status bar with its clock. The constructor binds fields and buttons to the form only after
 * createWidgets and createButtons have run. It then hands the form to a case controller and a
 * sheet controller built from the same program description.
 */
#include "ui/mainwindow.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formview.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/statusclock.h"
#include "runtime/ui/verticalbutton.h"
#include "ui/driveunitpicture.h"
#include "ui/motorplacements.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace travelmotor {
namespace {

using runtime::AddFrame;
using runtime::AddLabel;

// Applied through setFixedSize once all children are placed.
constexpr int windowWidth = 690;
constexpr int windowHeight = 374;

} // namespace

// Takes DunmoorForm's description and adds the picture for the calculation sheet; the picture
// ignores the form model it is given.
runtime::FormDescription DunmoorProgram() {
    runtime::FormDescription program = DunmoorForm();
    program.picture = [](const runtime::FormModel &) {
        return runtime::SheetPicture{DriveUnitPictureSize,
                                     [](QPainter &painter, const QFont &labels) {
                                         // The callouts' 7 points beside the window's 9.
                                         QFont callouts = labels;
                                         // Integer scaling: an 18 px label font gives 14 px
                                         // callouts.
                                         callouts.setPixelSize(labels.pixelSize() * 7 / 9);
                                         PaintDriveUnit(painter, callouts);
                                     }};
    };
    return program;
}

MainWindow::MainWindow(QWidget *parent) : QWidget(parent) {
    // Copied into the sheet lambda below, so the lambda does not depend on this local.
    const runtime::FormDescription program = DunmoorProgram();
    setObjectName(QStringLiteral("mian"));
    setWindowTitle(program.info.caption);
    setWindowIcon(DriveUnitIcon());
    // createButtons looks up Frame2 and uses fields_, so createWidgets must run first.
    createWidgets();
    createButtons();
    runtime::BindFields(*fields_, form_);
    runtime::BindAction(calculateButton_, form_);
    runtime::BindAction(clearButton_, form_);
    runtime::ShowFormMessages(form_);
    setFixedSize(windowWidth, windowHeight);
    auto *cases = new runtime::CaseController(this, *fields_, form_, program);
    // The lambda reads form_ each time it is called, so the sheet shows the form's current state.
    new runtime::SheetController(cases, [this, program] { return program.sheetOf(form_); });
}

MainWindow::~MainWindow() = default;

void MainWindow::createWidgets() {
    QGroupBox *sketchFrame = AddFrame(this, "Frame1", "简图", QRect(8, 6, 262, 300));
    auto *picture = new DriveUnitPicture(sketchFrame);
    picture->setObjectName("Image1");
    // The 246 × 254 picture at (8, 20) fits inside the 262 × 300 frame.
    picture->setGeometry(QRect(QPoint(8, 20), DriveUnitPictureSize.toSize()));
    QLabel *pictureName = AddLabel(sketchFrame, "Label24", "三合一电机", QRect(172, 277, 82, 18));
    pictureName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pictureName->setFont(runtime::FormFont("黑体", 9));
    runtime::SetCaptionColor(sketchFrame, runtime::RedField);
    runtime::SetForeground(pictureName, runtime::RedField);

    QGroupBox *inputFrame = AddFrame(this, "Frame2", "已知参数录入", QRect(278, 6, 404, 300));
    // The controls come from the form's field table, placed by MotorPlacements.
    fields_ = std::make_unique<runtime::FormFields>(
        this, runtime::PlaceFields(form_.table(), MotorPlacements()));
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
        // The hint takes the field's row y, offset by 2, at x 258, the same spot where the unit
        // labels stand.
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
    clearButton_ = new runtime::VerticalTextButton(ClearAction, "︻清  空︼",
                                                   QRect(354, 24, 40, 8 * 30 + 22), inputFrame);
    calculateButton_ =
        runtime::AddButton(this, CalculateAction, "电机参数计算>>", QRect(8, 316, 128, 26));
    // The clear button stands right of the known quantities and the sizing button left of the
    // results: Tab reaches each in its place.
    QWidget::setTabOrder(fields_->control(field::PowerFactor), clearButton_);
    QWidget::setTabOrder(clearButton_, calculateButton_);
    QWidget::setTabOrder(calculateButton_, fields_->control(field::Power));

    auto *statusBar = new runtime::PanelStatusBar("St1", this);
    new runtime::StatusClock("Timer1", statusBar);
}

} // namespace travelmotor

#include "ui/mainwindow.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formview.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/statusclock.h"
#include "runtime/ui/verticalbutton.h"
#include "ui/girderplacements.h"
#include "ui/sectionsketch.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <tuple>

namespace girder {

// One girder kind's tab: what its frames, buttons and labels are called and where the frames
// stand. Both tabs have a sketch, the input frame, the solve and clear buttons, the result
// frame with the weld note and the frame of verdicts; the taller input frame of the I-beam
// girder leaves the verdicts less room.
struct GirderTab {
    QString titleName;
    QString inputFrameName;
    QRect inputFrame;
    QString solveName, clearName;
    QString resultFrameName;
    QString weldNoteName, weldNote;
    QString verdictFrameName;
    QRect verdictFrame;
};

namespace {

using runtime::AddFrame;
using runtime::AddLabel;
using runtime::FieldRole;

const QColor captionBlue = runtime::FormColor(0, 0, 255);

const GirderTab boxGirderTab = {
    .titleName = QStringLiteral("Label1"),
    .inputFrameName = QStringLiteral("Frame1"),
    .inputFrame = QRect(232, 6, 220, 262),
    .solveName = SolveBoxAction,
    .clearName = ClearBoxAction,
    .resultFrameName = QStringLiteral("Frame2"),
    .weldNoteName = QStringLiteral("Label36"),
    .weldNote = QStringLiteral("〖焊缝重量系数：1.015〗"),
    .verdictFrameName = QStringLiteral("Frame4"),
    .verdictFrame = QRect(232, 300, 526, 108),
};

const GirderTab beamGirderTab = {
    .titleName = QStringLiteral("Label39"),
    .inputFrameName = QStringLiteral("Frame5"),
    .inputFrame = QRect(232, 6, 220, 404),
    .solveName = SolveBeamAction,
    .clearName = ClearBeamAction,
    .resultFrameName = QStringLiteral("Frame6"),
    .weldNoteName = QStringLiteral("Label83"),
    .weldNote = QStringLiteral("〖焊缝重量系数：1.020〗"),
    .verdictFrameName = QStringLiteral("Frame7"),
    .verdictFrame = QRect(498, 300, 260, 110),
};

// Frames whose caption stands in red.
QGroupBox *addRedFrame(QWidget *parent, const QString &name, const QString &caption,
                       const QRect &geometry) {
    QGroupBox *frame = AddFrame(parent, name, caption, geometry);
    runtime::SetCaptionColor(frame, runtime::RedField);
    return frame;
}

// The sketch titles and the weld notes stand in blue.
QLabel *addBlueLabel(QWidget *parent, const QString &name, const QString &text,
                     const QRect &geometry) {
    QLabel *label = AddLabel(parent, name, text, geometry);
    runtime::SetForeground(label, captionBlue);
    return label;
}

bool showsResult(const runtime::FieldRow &row) {
    return row.role == FieldRole::Result || row.role == FieldRole::Verdict;
}

bool isRequiredMoment(const QString &name) {
    return name == field::RequiredMomentX || name == field::RequiredMomentY;
}

} // namespace

runtime::FormDescription CorvellProgram() {
    runtime::FormDescription program = CorvellForm();
    program.picture = [](const runtime::FormModel &form) {
        const GirderKind kind = static_cast<const GirderForm &>(form).shownKind();
        return runtime::SheetPicture{SectionSketchSize, [kind](QPainter &painter, const QFont &) {
                                         if (kind == GirderKind::Box)
                                             PaintBoxSection(painter);
                                         else
                                             PaintIBeamSection(painter);
                                     }};
    };
    return program;
}

MainWindow::MainWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mian"));
    setWindowTitle(QStringLiteral("【corvell】"));
    createFrames();
    fields_ = std::make_unique<runtime::FormFields>(
        this, runtime::PlaceFields(form_.table(), GirderPlacements()));
    styleFields();
    std::tie(boxSolveButton_, boxClearButton_) =
        createGirderTabControls(boxTab_, new BoxSectionSketch(boxTab_), boxGirderTab);
    std::tie(beamSolveButton_, beamClearButton_) =
        createGirderTabControls(beamTab_, new IBeamSectionSketch(beamTab_), beamGirderTab);
    estimateButton_ = runtime::AddButton(basicFrame_, EstimateAction,
                                         QStringLiteral("估算惯性距>>"), QRect(322, 24, 104, 26));
    setFixedSize(780, 548);
    createStatusBar();
    bindForm();
    setTabOrder();
    const runtime::FormDescription program = CorvellProgram();
    auto *cases = new runtime::CaseController(this, *fields_, form_, program);
    new runtime::SheetController(cases, [this, program] { return program.sheetOf(form_); });
}

MainWindow::~MainWindow() = default;

void MainWindow::createFrames() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(field::Tabs);
    tabs_->setGeometry(6, 6, 768, 450);
    boxTab_ = new QWidget;
    beamTab_ = new QWidget;
    tabs_->addTab(boxTab_, GirderTabCaptions()[0]);
    tabs_->addTab(beamTab_, GirderTabCaptions()[1]);
    createGirderTabFrames(boxTab_, boxGirderTab);
    createGirderTabFrames(beamTab_, beamGirderTab);
    tabs_->setCurrentIndex(0);
    QGroupBox *basic = AddFrame(this, QStringLiteral("Frame3"), QStringLiteral("起重机基本参数"),
                                QRect(6, 462, 768, 58));
    runtime::SetCaptionColor(basic, captionBlue);
    basicFrame_ = basic;
}

void MainWindow::createGirderTabFrames(QWidget *tab, const GirderTab &plan) {
    addRedFrame(tab, plan.inputFrameName, QStringLiteral("已知参数录入"), plan.inputFrame);
    addRedFrame(tab, plan.resultFrameName, QStringLiteral("截面参数求解"), QRect(498, 6, 260, 262));
    addRedFrame(tab, plan.verdictFrameName, QStringLiteral("结果"), plan.verdictFrame);
}

// Inputs light blue with centred text; results and verdicts red, the verdicts centred. The
// required moments of inertia, which the estimate fills, look like results. Every field stays
// editable, results too.
void MainWindow::styleFields() {
    for (const runtime::FieldRow &row : fields_->table()) {
        if (row.control != runtime::FieldControl::LineEdit)
            continue;
        QLineEdit *field = fields_->lineEdit(row.name);
        field->setReadOnly(false);
        const bool required = isRequiredMoment(row.name);
        runtime::SetBackground(field, showsResult(row) || required ? runtime::RedField
                                                                   : runtime::LightBlueField);
        if ((row.role == FieldRole::Input && !required) || row.role == FieldRole::Verdict)
            field->setAlignment(Qt::AlignCenter);
    }
}

std::pair<QPushButton *, QPushButton *>
MainWindow::createGirderTabControls(QWidget *tab, QWidget *sketch, const GirderTab &plan) {
    QLabel *title =
        addBlueLabel(tab, plan.titleName, QStringLiteral("■主梁截面简图■"), QRect(8, 8, 218, 20));
    title->setAlignment(Qt::AlignCenter);
    sketch->setGeometry(8, 32, 218, 376);
    QPushButton *solve = new runtime::VerticalTextButton(
        plan.solveName, QStringLiteral("︻求  解︼"), QRect(458, 20, 34, 116), tab);
    QPushButton *clear = new runtime::VerticalTextButton(
        plan.clearName, QStringLiteral("︻清  空︼"), QRect(458, 146, 34, 116), tab);
    addBlueLabel(tab, plan.weldNoteName, plan.weldNote, QRect(506, 274, 252, 20));
    return {solve, clear};
}

void MainWindow::createStatusBar() {
    auto *statusBar = new runtime::PanelStatusBar(QStringLiteral("St1"), this);
    new runtime::StatusClock(QStringLiteral("Timer1"), statusBar);
}

void MainWindow::bindForm() {
    // The required moments of inertia are shown from their first digit when the estimate or a
    // case writes them, as results are; what the engineer is typing (the field modified since
    // it was last written) keeps its cursor.
    for (const QString &name : {field::RequiredMomentX, field::RequiredMomentY}) {
        QLineEdit *required = fields_->lineEdit(name);
        connect(required, &QLineEdit::textChanged, required, [required] {
            if (!required->isModified())
                required->setCursorPosition(0);
        });
    }
    runtime::BindFields(*fields_, form_);
    for (QPushButton *button :
         {boxSolveButton_, boxClearButton_, estimateButton_, beamSolveButton_, beamClearButton_})
        runtime::BindAction(button, form_);
    runtime::ShowFormMessages(form_);
}

// The buttons between the fields take their reading place: solve and clear after a tab's
// inputs, the estimate after the span.
void MainWindow::setTabOrder() {
    QWidget::setTabOrder(fields_->control(field::BoxWebHeight), boxSolveButton_);
    QWidget::setTabOrder(boxSolveButton_, boxClearButton_);
    QWidget::setTabOrder(fields_->control(field::BeamMomentY), beamSolveButton_);
    QWidget::setTabOrder(beamSolveButton_, beamClearButton_);
    QWidget::setTabOrder(fields_->control(field::Span), estimateButton_);
}

} // namespace girder

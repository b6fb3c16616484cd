#include "ui/inputwindow.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formview.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "ui/boxgirderplacements.h"
#include "ui/infowindow.h"
#include "ui/outputwindow.h"
#include "ui/programend.h"
#include "ui/programicon.h"
#include "ui/resultwindow.h"
#include "ui/sectionpicture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <utility>

namespace elsbrook {

using runtime::AddButton;
using runtime::AddLabel;
using runtime::FormFont;

runtime::FormDescription ElsbrookProgram() {
    runtime::FormDescription program = ElsbrookForm();
    program.picture = [](const runtime::FormModel &form) {
        const std::array<QString, DimensionCount> dimensions =
            DimensionTexts(static_cast<const BoxGirderForm &>(form).plateTexts());
        return runtime::SheetPicture{
            QSizeF(SectionDrawing::Width, SectionDrawing::Height),
            [dimensions](QPainter &painter, const QFont &labels) {
                painter.setFont(labels);
                SectionDrawing::DrawWithTexts(
                    painter, QRectF(0, 0, SectionDrawing::Width, SectionDrawing::Height),
                    dimensions);
            }};
    };
    return program;
}

runtime::FormDescription WindowProgram(const QString &windowCaption) {
    runtime::FormDescription program = ElsbrookProgram();
    program.info.caption = windowCaption;
    return program;
}

InputWindow::InputWindow() {
    PrepareFixedWindow(this, QStringLiteral("inputwin"), QStringLiteral("elsbrook"),
                       QSize(440, 300));
    KeepInPlace(this);
    setFont(FormFont(QStringLiteral("宋体"), 10.5));
    createWidgets();
    runtime::BindFields(*fields_, form_);
    runtime::BindAction(beginButton_, form_);
    runtime::ShowFormMessages(form_);
    createConnections();

    cases_ = new runtime::CaseController(this, *fields_, form_, WindowProgram(windowTitle()));
    // A flow that stops at 开始 has its sheet here, with the cause.
    new runtime::SheetController(
        cases_, [this, program = ElsbrookProgram()] { return program.sheetOf(form_); });
    // The geometry window is loaded with this one: a case holds its dimensions too.
    outputWindow_ = new OutputWindow(form_);
    cases_->shareCases(outputWindow_->cases());
    for (runtime::CaseController *cases : {cases_, &outputWindow_->cases()}) {
        cases->setRoute(
            [this](const runtime::CaseFile &caseFile) { return windowForCase(caseFile); });
        cases->setAboutHandler([this] { showInfo(); });
    }
    connect(cases_, &runtime::CaseController::caseOpened, this,
            [this] { openCaseAt(FlowStep::CraneData); });
    connect(&outputWindow_->cases(), &runtime::CaseController::caseOpened, this,
            [this] { openCaseAt(FlowStep::Section); });
    connect(&form_, &runtime::FormModel::stateChanged, this, [this] { followStep(); });
}

InputWindow::~InputWindow() {
    delete infoWindow_.data();
    delete resultWindow_.data();
    delete outputWindow_.data();
}

void InputWindow::createWidgets() {
    QLabel *title = AddLabel(this, "Label1", "elsbrook", QRect(20, 10, 290, 54));
    title->setFont(FormFont(QStringLiteral("隶书"), 28, true));
    title->setAlignment(Qt::AlignCenter);
    runtime::SetForeground(title, runtime::FormColor(0, 0, 128));

    runtime::AddFrame(this, "Frame1", "条件输入", QRect(20, 70, 290, 214));
    fields_ = std::make_unique<runtime::FormFields>(
        this, runtime::PlaceFields(form_.table(), CranePlacements()));
    runtime::KeepPickWithText(fields_->list(field::Duty));

    const QFont buttonFont = FormFont(QStringLiteral("幼圆"), 11);
    beginButton_ = AddButton(this, "begin", "开始", QRect(330, 86, 90, 36));
    exitButton_ = AddButton(this, "exit1", "退出", QRect(330, 150, 90, 36));
    infoButton_ = AddButton(this, "info1", "信息", QRect(330, 214, 90, 36));
    for (QPushButton *button : {beginButton_, exitButton_, infoButton_})
        button->setFont(buttonFont);
}

void InputWindow::createConnections() {
    runtime::OnClick(exitButton_, [this] { EndProgramAfterAsking(*cases_); });
    runtime::OnClick(infoButton_, [this] { showInfo(); });
}

void InputWindow::showInfo() {
    setEnabled(false);
    if (!infoWindow_)
        infoWindow_ = new InfoWindow(this);
    infoWindow_->show();
    infoWindow_->raise();
    infoWindow_->activateWindow();
}

// The window a case opens in: the one it was saved from, as far as the flow goes through with
// its crane data and section; otherwise the step where the engineer meets the message.
runtime::CaseController *InputWindow::windowForCase(const runtime::CaseFile &caseFile) {
    FlowStep saved = FlowStep::CraneData;
    if (caseFile.window == QStringLiteral("showform"))
        saved = FlowStep::Check;
    else if (caseFile.window == QStringLiteral("outputwin"))
        saved = FlowStep::Section;
    switch (form_.stepReached(caseFile.inputs, saved)) {
    case FlowStep::CraneData:
        break;
    case FlowStep::Section:
        return &outputWindow_->cases();
    case FlowStep::Check:
        return &results().cases();
    }
    return cases_;
}

void InputWindow::openCaseAt(FlowStep step) {
    openingCase_ = true;
    form_.openAt(step);
    openingCase_ = false;
    showOnly(form_.step());
}

// The windows follow the form's step as the engineer takes it: the next window shows before
// the last one goes, and the result window is built afresh for every check.
void InputWindow::followStep() {
    const FlowStep from = std::exchange(shownStep_, form_.step());
    const FlowStep to = shownStep_;
    if (openingCase_)
        return;                                                   // shown once the case is in place
    if (from == FlowStep::CraneData && to == FlowStep::Section) { // 开始
        outputWindow_->show();
        hide();
    } else if (from == FlowStep::Section && to == FlowStep::Check) { // 校验计算
        dropResults();
        results().show();
        outputWindow_->hide();
    } else if (from == FlowStep::Section && to == FlowStep::CraneData) { // 条件重输
        outputWindow_->hide();
        show();
    } else if (from == FlowStep::Check && to == FlowStep::Section) { // 返回重算
        outputWindow_->show();
        dropResults();
    } else if (from != to) {
        showOnly(to);
    }
}

// Only one of the flow windows is seen at a time.
void InputWindow::showOnly(FlowStep step) {
    QWidget *window = this;
    if (step == FlowStep::Section)
        window = outputWindow_;
    else if (step == FlowStep::Check)
        window = &results();
    for (QWidget *flow : {static_cast<QWidget *>(this), static_cast<QWidget *>(outputWindow_)})
        if (flow != window)
            flow->hide();
    if (step != FlowStep::Check)
        dropResults();
    window->show();
    window->raise();
    window->activateWindow();
}

// The result window of the form's check, built when there is none.
ResultWindow &InputWindow::results() {
    if (!resultWindow_) {
        resultWindow_ = new ResultWindow(form_);
        runtime::CaseController &windowCases = resultWindow_->cases();
        windowCases.shareCases(outputWindow_->cases());
        windowCases.setRoute(
            [this](const runtime::CaseFile &caseFile) { return windowForCase(caseFile); });
        windowCases.setAboutHandler([this] { showInfo(); });
        connect(&windowCases, &runtime::CaseController::caseOpened, this,
                [this] { openCaseAt(FlowStep::Check); });
    }
    return *resultWindow_;
}

// The result window goes with its check; it may be the window whose menu opened a case, so it
// is deleted once that is done.
void InputWindow::dropResults() {
    if (!resultWindow_)
        return;
    resultWindow_->hide();
    resultWindow_->deleteLater();
    resultWindow_ = nullptr;
}

void InputWindow::closeEvent(QCloseEvent *event) {
    event->accept();
    EndProgram();
}

} // namespace elsbrook

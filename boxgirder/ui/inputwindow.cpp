#include "ui/inputwindow.h"

#include "runtime/ui/batchcases.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "ui/girderfields.h"
#include "ui/infowindow.h"
#include "ui/outputwindow.h"
#include "ui/programend.h"
#include "ui/programicon.h"
#include "ui/resultwindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace elsbrook {

using runtime::AddButton;
using runtime::AddLabel;
using runtime::FormFont;

namespace {

// The texts of a case being opened, as its fields will show them.
FieldText TextsOf(const runtime::CaseFile &caseFile) {
    return [&caseFile](const QString &name) {
        const QJsonValue value = caseFile.inputs.value(name);
        if (value.isBool())
            return value.toBool() ? QStringLiteral("1") : QString();
        return value.toString();
    };
}

// The calculation after a step of the flow with a case's texts, or nothing when the step
// stops; worked on a copy, so that nothing the program keeps changes.
template <typename Step>
std::optional<GirderCalculation> Trial(const GirderCalculation &calculation, Step step) {
    GirderCalculation trial = calculation;
    try {
        step(trial);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    return trial;
}

} // namespace

InputWindow::InputWindow() {
    PrepareFixedWindow(this, QStringLiteral("inputwin"), QStringLiteral("elsbrook"),
                       QSize(440, 300));
    KeepInPlace(this);
    setFont(FormFont(QStringLiteral("宋体"), 10.5));
    createWidgets();
    createConnections();

    cases_ = new runtime::CaseController(this, *fields_, CaseInfo(windowTitle()));
    // The geometry window is loaded with this one: a case holds its dimensions too.
    outputWindow_ = new OutputWindow(calculation_, this, *fields_);
    cases_->joinFields(outputWindow_->fields());
    cases_->shareCases(outputWindow_->cases());
    cases_->setAboutHandler([this] { showInfo(); });
    auto route = [this](const runtime::CaseFile &caseFile) { return windowForCase(caseFile); };
    cases_->setRoute(route);
    outputWindow_->setCaseRoute(route, [this] { showInfo(); });
    connect(cases_, &runtime::CaseController::caseOpened, this, [this] { showOnly(this); });
    connect(&outputWindow_->cases(), &runtime::CaseController::caseOpened, this, [this] {
        StoreCraneData(calculation_, TextsOf(*fields_));
        showOnly(outputWindow_);
    });
    connect(outputWindow_, &OutputWindow::resultsOpened, this,
            [this](ResultWindow *results) { showOnly(results); });
    setCaseSteps();
}

InputWindow::~InputWindow() {
    delete infoWindow_.data();
    delete outputWindow_.data();
}

void InputWindow::createWidgets() {
    QLabel *title = AddLabel(this, "Label1", "elsbrook", QRect(20, 10, 290, 54));
    title->setFont(FormFont(QStringLiteral("隶书"), 28, true));
    title->setAlignment(Qt::AlignCenter);
    runtime::SetForeground(title, runtime::FormColor(0, 0, 128));

    runtime::AddFrame(this, "Frame1", "条件输入", QRect(20, 70, 290, 214));
    fields_ = std::make_unique<runtime::FormFields>(this, CraneFields());
    runtime::KeepPickWithText(fields_->list(field::Duty));

    const QFont buttonFont = FormFont(QStringLiteral("幼圆"), 11);
    beginButton_ = AddButton(this, "begin", "开始", QRect(330, 86, 90, 36));
    exitButton_ = AddButton(this, "exit1", "退出", QRect(330, 150, 90, 36));
    infoButton_ = AddButton(this, "info1", "信息", QRect(330, 214, 90, 36));
    for (QPushButton *button : {beginButton_, exitButton_, infoButton_})
        button->setFont(buttonFont);
}

void InputWindow::createConnections() {
    runtime::OnClick(beginButton_, [this] { begin(); });
    runtime::OnClick(exitButton_, [this] { EndProgramAfterAsking(*cases_); });
    runtime::OnClick(infoButton_, [this] { showInfo(); });
}

// A case of a batch run or a re-check goes the engineer's way through the flow: the crane data
// typed here and 开始, the section typed into the geometry window and 校验计算; the results are
// those of the result window that check builds.
void InputWindow::setCaseSteps() {
    cases_->setCaseSteps(
        {.press =
             [this] {
                 if (runtime::PressButtons(this, {beginButton_->objectName()}) &&
                     runtime::TypeCase(outputWindow_->cases()))
                     runtime::PressButtons(outputWindow_, {QStringLiteral("xyjs")});
             },
         // Each case starts as the program does: no result window, and no crane data kept
         // from a case before (a duty that names no class would keep the one before).
         .reset =
             [this] {
                 outputWindow_->dropResultsBut(nullptr);
                 calculation_ = GirderCalculation();
             },
         .flow =
             [this](runtime::FlowWindows asked) {
                 return QList{&outputWindow_->cases(), outputWindow_->resultCases(asked)};
             }});
}

void InputWindow::begin() {
    StoreCraneData(calculation_, TextsOf(*fields_));
    outputWindow_->show();
    hide();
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
    const FieldText texts = TextsOf(caseFile);
    const bool fromResults = caseFile.window == QStringLiteral("showform");
    const bool fromSection = fromResults || caseFile.window == QStringLiteral("outputwin");
    const auto crane = Trial(calculation_, [&](GirderCalculation &c) { StoreCraneData(c, texts); });
    if (crane && fromResults)
        if (const auto results =
                Trial(*crane, [&](GirderCalculation &c) { CheckSection(c, texts); }))
            return &outputWindow_->prepareResults(*results).cases();
    if (crane && fromSection)
        return &outputWindow_->cases();
    return cases_;
}

// Only one of the flow windows is seen at a time.
void InputWindow::showOnly(QWidget *window) {
    for (QWidget *flow : {static_cast<QWidget *>(this), static_cast<QWidget *>(outputWindow_)})
        if (flow != window)
            flow->hide();
    outputWindow_->dropResultsBut(window);
    window->show();
    window->raise();
    window->activateWindow();
}

void InputWindow::closeEvent(QCloseEvent *event) {
    event->accept();
    EndProgram();
}

} // namespace elsbrook

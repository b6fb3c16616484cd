#include "ui/outputwindow.h"

#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "ui/girderfields.h"
#include "ui/programend.h"
#include "ui/programicon.h"
#include "ui/resultwindow.h"
#include "ui/sectionpicture.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace elsbrook {

OutputWindow::OutputWindow(GirderCalculation &calculation, QWidget *inputWindow,
                           runtime::FormFields &craneFields)
    : calculation_(calculation), inputWindow_(inputWindow), craneFields_(craneFields) {
    PrepareFixedWindow(this, QStringLiteral("outputwin"), QStringLiteral("截面几何参数"),
                       QSize(572, 360));
    setFont(runtime::FormFont(QStringLiteral("宋体"), 10.5));
    createWidgets();
    createConnections();

    cases_ = new runtime::CaseController(this, *fields_, CaseInfo(windowTitle()));
    cases_->joinFields(craneFields_);
}

OutputWindow::~OutputWindow() {
    delete resultWindow_.data();
    delete preparedResults_.data();
}

void OutputWindow::createWidgets() {
    picture_ = new SectionPicture(this);
    picture_->setGeometry(10, 10, 340, 340);
    const QFont letterFont = runtime::FormFont(QStringLiteral("宋体"), 10.5, true);
    const std::array<QString, DimensionCount> letters = {"H", "B", "B1", "T1", "T2", "T3", "T3"};
    for (int i = 0; i < DimensionCount; ++i) {
        QLabel *label =
            runtime::AddLabel(picture_, runtime::ArrayName("Label7", i), letters[i], QRect());
        label->setFont(letterFont);
        picture_->PlaceLabel(label, static_cast<SectionDimension>(i));
    }

    runtime::AddFrame(this, "Frame1", "截面参数", QRect(362, 6, 200, 256));
    fields_ = std::make_unique<runtime::FormFields>(this, SectionFields());

    const QFont buttonFont = runtime::FormFont(QStringLiteral("幼圆"), 11);
    checkButton_ = runtime::AddButton(this, "xyjs", "校验计算", QRect(372, 272, 180, 34));
    reenterButton_ = runtime::AddButton(this, "tjcs", "条件重输", QRect(372, 314, 180, 34));
    checkButton_->setFont(buttonFont);
    reenterButton_->setFont(buttonFont);
}

void OutputWindow::createConnections() {
    runtime::OnClick(checkButton_, [this] { check(); });
    runtime::OnClick(reenterButton_, [this] { reenterConditions(); });
}

void OutputWindow::setCaseRoute(CaseRoute route, std::function<void()> about) {
    route_ = std::move(route);
    about_ = std::move(about);
    cases_->setRoute(route_);
    cases_->setAboutHandler(about_);
}

void OutputWindow::check() {
    CheckSection(calculation_, TextsOf(*fields_));

    // The result window is built afresh for every check.
    dropResultsBut(nullptr);
    resultWindow_ = makeResults(calculation_);
    resultWindow_->show();
    // Only one of the program's main windows is seen at a time.
    hide();
}

ResultWindow *OutputWindow::makeResults(const GirderCalculation &results) {
    auto *window = new ResultWindow(results, this);
    runtime::CaseController &windowCases = window->cases();
    windowCases.joinFields(craneFields_);
    windowCases.joinFields(*fields_);
    window->offerSheet(craneFields_, *fields_);
    windowCases.shareCases(*cases_);
    windowCases.setRoute(route_);
    windowCases.setAboutHandler(about_);
    connect(&windowCases, &runtime::CaseController::caseOpened, this, [this, window] {
        window->showResults();
        emit resultsOpened(window);
    });
    return window;
}

ResultWindow &OutputWindow::prepareResults(const GirderCalculation &results) {
    delete preparedResults_.data();
    preparedResults_ = makeResults(results);
    return *preparedResults_;
}

void OutputWindow::dropResultsBut(QWidget *keep) {
    for (QPointer<ResultWindow> *results : {&resultWindow_, &preparedResults_})
        if (*results && results->data() != keep)
            delete results->data();
    if (preparedResults_ && preparedResults_.data() == keep) {
        resultWindow_ = preparedResults_;
        preparedResults_ = nullptr;
    }
}

runtime::CaseController *OutputWindow::resultCases(runtime::FlowWindows asked) {
    if (resultWindow_)
        return &resultWindow_->cases();
    if (asked == runtime::FlowWindows::Build && !preparedResults_)
        prepareResults(calculation_);
    return preparedResults_ ? &preparedResults_->cases() : nullptr;
}

void OutputWindow::reenterConditions() {
    hide();
    inputWindow_->show();
}

void OutputWindow::closeEvent(QCloseEvent *event) {
    event->accept();
    EndProgram();
}

} // namespace elsbrook

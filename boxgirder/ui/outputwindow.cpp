/*
 * Builds outputwin, a view over the form shared with the input window. It shows the section sketch
 * with its dimension letters and a frame of the six plate fields, and it binds those fields and
 * the two buttons to the form. It also has its own case controller and a sheet controller that
 * takes the sheet from the form. The order of the constructor's steps matters, because each step
 * uses what the step before it created.
 */
#include "ui/outputwindow.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formview.h"
#include "runtime/ui/formwidgets.h"
#include "ui/boxgirderplacements.h"
#include "ui/inputwindow.h"
#include "ui/programend.h"
#include "ui/programicon.h"
#include "ui/sectionpicture.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace elsbrook {

OutputWindow::OutputWindow(BoxGirderForm &form) : form_(form) {
    PrepareFixedWindow(this, QStringLiteral("outputwin"), QStringLiteral("截面几何参数"),
                       QSize(572, 360));
    setFont(runtime::FormFont(QStringLiteral("宋体"), 10.5));
    // fields_ and both buttons come into being here, and the binds below dereference them.
    createWidgets();
    runtime::BindFields(*fields_, form_);
    runtime::BindAction(checkButton_, form_);
    runtime::BindAction(reenterButton_, form_);

    // PrepareFixedWindow has already set the caption, so the case program is told 截面几何参数.
    cases_ = new runtime::CaseController(this, *fields_, form_, WindowProgram(windowTitle()));
    // A check that stops keeps the flow here: its sheet, with the steps it reached and the
    // cause, is exported from this window.
    new runtime::SheetController(
        cases_, [this, program = ElsbrookProgram()] { return program.sheetOf(form_); });
}

// Defined here, where FormFields is complete, as the unique_ptr's deleter needs it.
OutputWindow::~OutputWindow() = default;

void OutputWindow::createWidgets() {
    picture_ = new SectionPicture(this);
    picture_->setGeometry(10, 10, 340, 340);
    const QFont letterFont = runtime::FormFont(QStringLiteral("宋体"), 10.5, true);
    // There are seven letters for six dimensions, and index i is cast to SectionDimension, so this
    // order must follow that enum.
    const std::array<QString, DimensionCount> letters = {"H", "B", "B1", "T1", "T2", "T3", "T3"};
    for (int i = 0; i < DimensionCount; ++i) {
        QLabel *label =
            runtime::AddLabel(picture_, runtime::ArrayName("Label7", i), letters[i], QRect());
        label->setFont(letterFont);
        picture_->PlaceLabel(label, static_cast<SectionDimension>(i));
    }

    runtime::AddFrame(this, "Frame1", "截面参数", QRect(362, 6, 200, 256));
    fields_ = std::make_unique<runtime::FormFields>(
        this, runtime::PlaceFields(form_.table(), SectionPlacements()));

    const QFont buttonFont = runtime::FormFont(QStringLiteral("幼圆"), 11);
    checkButton_ = runtime::AddButton(this, "xyjs", "校验计算", QRect(372, 272, 180, 34));
    reenterButton_ = runtime::AddButton(this, "tjcs", "条件重输", QRect(372, 314, 180, 34));
    checkButton_->setFont(buttonFont);
    reenterButton_->setFont(buttonFont);
}

void OutputWindow::closeEvent(QCloseEvent *event) {
    // Closing by the title bar ends the program without asking about the open case.
    event->accept();
    EndProgram();
}

} // namespace elsbrook

/*
 * Builds harnock's window Form1 around a LugForm and adds the case and sheet controllers to it.
 * The constructor creates the frames, the placed fields, the stress grid, the picture and the
 * button. It then binds the fields and the button to form_, and only after that hands the fields
 * and form to a CaseController. The SheetController it makes over the cases takes each sheet from
 * form_ at the time it is asked for one. HarnockProgram adds the drawing of the lug to the form's
 * description, so sheets carry the same picture as the window.
 */
#include "ui/lugcheckwindow.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formview.h"
#include "runtime/ui/formwidgets.h"
#include "ui/lugpicture.h"
#include "ui/lugplacements.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using runtime::AddLabel;

namespace lug {

runtime::FormDescription HarnockProgram() {
    runtime::FormDescription program = HarnockForm();
    // The picture ignores the model and always draws the same lug at LugPictureSize.
    program.picture = [](const runtime::FormModel &) {
        return runtime::SheetPicture{LugPictureSize, [](QPainter &painter, const QFont &labels) {
                                         PaintLugPicture(painter, labels);
                                     }};
    };
    return program;
}

LugCheckWindow::LugCheckWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("harnock"));
    runtime::SetBackground(this, QColor(0xE0, 0xE0, 0xE0));
    createWidgets();
    // BindFields needs fields_, which only createWidgets creates, so the two calls cannot swap
    // places.
    runtime::BindFields(*fields_, form_);
    runtime::BindAction(checkButton_, form_);
    runtime::ShowFormMessages(form_);
    setFixedSize(760, 484);
    const runtime::FormDescription program = HarnockProgram();
    auto *cases = new runtime::CaseController(this, *fields_, form_, program);
    // The lambda holds this and a copy of program, so each sheet is made from form_ as it is at
    // that moment.
    new runtime::SheetController(cases, [this, program] { return program.sheetOf(form_); });
}

LugCheckWindow::~LugCheckWindow() = default;

void LugCheckWindow::createWidgets() {
    runtime::AddFrame(this, "Frame1", "吊耳结构基本参数", QRect(10, 8, 340, 232));
    QGroupBox *material =
        runtime::AddFrame(this, "Frame2", "选择输入吊耳材质[σ]", QRect(10, 248, 340, 150));
    runtime::AddFrame(this, "Frame3", "吊耳各断面强度及底部焊缝验算分析：",
                      QRect(362, 322, 388, 150));
    QGroupBox *checking = runtime::AddFrame(this, "Frame4", "验算：", QRect(10, 406, 340, 66));

    // The fields are placed from the form's table by LugPlacements. Every result field is then
    // drawn red.
    fields_ = std::make_unique<runtime::FormFields>(
        this, runtime::PlaceFields(form_.table(), LugPlacements()));
    for (const QString &name : fields_->resultNames())
        runtime::SetForeground(fields_->control(name), runtime::RedField);

    AddLabel(material, "Label4", "N/mm", QRect(212, 30, 36, 22));
    // A separate small label stands in for the squared unit, raised six pixels above N/mm.
    QLabel *squared = AddLabel(material, "Label5", "2", QRect(248, 24, 10, 12));
    squared->setFont(runtime::FormFont(QStringLiteral("宋体"), 6));
    auto *grid = new AllowableStressGrid(material);
    grid->setObjectName("StressTable");
    grid->setGeometry(14, 66, 312, 72);

    auto *picture = new LugPicture(this);
    picture->setObjectName("Picture1");
    picture->setGeometry(362, 14, 388, 300);

    checkButton_ = runtime::AddButton(checking, "Command1", "确     定", QRect(14, 24, 104, 30));
    // [σ] is the last value typed: Tab goes from it to the button, which stands left of the
    // conclusion.
    QWidget::setTabOrder(fields_->control(field::Allowable), checkButton_);
    QWidget::setTabOrder(checkButton_, fields_->control(field::Conclusion));
}

} // namespace lug

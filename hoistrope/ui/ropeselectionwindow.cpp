/*
 * Builds galtry's window Form1 and ties its widgets to the form. GaltryProgram takes GaltryForm's
 * description and adds the sling sketch as the sheet picture. The constructor creates the widgets
 * and binds the fields and Command1 to form_. It then shows the form's messages and hands fields,
 * form and program to a CaseController. Under that controller, a SheetController asks
 * program.sheetOf(form_) for the sheet whenever it needs one.
 */
#include "ui/ropeselectionwindow.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formview.h"
#include "runtime/ui/formwidgets.h"
#include "ui/ropeplacements.h"
#include "ui/slingsketch.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using runtime::AddLabel;
using runtime::ArrayName;

namespace hoistrope {

runtime::FormDescription GaltryProgram() {
    runtime::FormDescription program = GaltryForm();
    program.picture = [](const runtime::FormModel &) {
        return runtime::SheetPicture{SlingSketchSize, [](QPainter &painter, const QFont &font) {
                                         // The window's 12-point letters, at its 96 pixels an
                                         // inch.
                                         QFont letters = font;
                                         // 12 points at 96 pixels an inch are 12 × 96 / 72 = 16
                                         // pixels.
                                         letters.setPixelSize(16);
                                         PaintSlingSketch(painter, letters);
                                     }};
    };
    return program;
}

RopeSelectionWindow::RopeSelectionWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("galtry选择"));
    setFont(runtime::FormFont(QStringLiteral("宋体"), 12));
    createWidgets();
    // Binding needs fields_, so it must follow createWidgets.
    runtime::BindFields(*fields_, form_);
    runtime::BindAction(calculateButton_, form_);
    runtime::ShowFormMessages(form_);
    setFixedSize(760, 420);
    const runtime::FormDescription program = GaltryProgram();
    auto *cases = new runtime::CaseController(this, *fields_, form_, program);
    // The lambda holds this and its own copy of program, and it reads form_ on each call, so the
    // sheet shows the form's current state.
    new runtime::SheetController(cases, [this, program] { return program.sheetOf(form_); });
}

RopeSelectionWindow::~RopeSelectionWindow() = default;

void RopeSelectionWindow::createWidgets() {
    // Each field of the form's table gets its place from RopePlacements.
    fields_ = std::make_unique<runtime::FormFields>(
        this, runtime::PlaceFields(form_.table(), RopePlacements()));

    // Each list shows its prompt while nothing is chosen.
    const QList<std::pair<QString, QString>> prompts{{field::Strength, "请选择抗拉强度"},
                                                     {field::Core, "请选择绳芯材料"},
                                                     {field::Arrangement, "请选择吊点分布"}};
    for (const auto &[name, prompt] : prompts)
        fields_->list(name)->setPlaceholderText(prompt);
    const QRect strength = fields_->list(field::Strength)->geometry();
    // "N/mm" sits 7 pixels right of the strength list. The 8-point "2" sits 53 pixels right of it
    // and 6 pixels higher, so it stands raised after the unit.
    AddLabel(this, ArrayName("Label5", 3), "N/mm", QRect(strength.right() + 7, 18, 46, 24));
    QLabel *squared =
        AddLabel(this, ArrayName("Label5", 4), "2", QRect(strength.right() + 53, 12, 10, 14));
    squared->setFont(runtime::FormFont(QStringLiteral("宋体"), 8));

    // The results are ordinary fields on light blue, which the engineer may also type into.
    for (const QString &name : fields_->resultNames()) {
        QLineEdit *result = fields_->lineEdit(name);
        result->setReadOnly(false);
        runtime::SetBackground(result, runtime::LightBlueField);
    }

    auto *sketch = new SlingSketch(this);
    sketch->setObjectName("Image1");
    sketch->setGeometry(16, 134, 448, 270);

    const QRect load = fields_->lineEdit(field::Load)->geometry();
    // The button lines up with the load field's left edge, below the load row.
    calculateButton_ =
        runtime::AddButton(this, "Command1", "计算", QRect(load.left(), 172, 110, 34));
    // The button stands between the load and the results: Tab reaches it after the load.
    QWidget::setTabOrder(fields_->control(field::Load), calculateButton_);
    QWidget::setTabOrder(calculateButton_, fields_->control(field::RopeDiameter));

    // The four note lines start at the diameter caption's x, 24 pixels apart from y 300. They are
    // named Label4 indices 1 to 4, between the diameter caption (0) and the shackle caption (5).
    const int noteX = fields_->captionLabel(field::RopeDiameter)->x();
    const QStringList note{"若无，按系列往高级选用", "GB3811以M6运动绳选用，",
                           "可据经验相应调整。仅供", "参考，不对实际操作负责。"};
    for (int line = 0; line < note.size(); ++line)
        AddLabel(this, ArrayName("Label4", line + 1), note[line],
                 QRect(noteX, 300 + 24 * line, 260, 22));
}

} // namespace hoistrope

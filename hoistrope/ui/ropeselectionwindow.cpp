#include "ui/ropeselectionwindow.h"

#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "ui/ropefields.h"
#include "ui/slingsheet.h"
#include "ui/slingsketch.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using runtime::AddLabel;
using runtime::ArrayName;

namespace hoistrope {

RopeSelectionWindow::RopeSelectionWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("galtry选择"));
    setFont(runtime::FormFont(QStringLiteral("宋体"), 12));
    createWidgets();
    createConnections();
    setFixedSize(760, 420);
    auto *cases = new runtime::CaseController(
        this, *fields_,
        {"galtry", "galtry选择", "起重钢丝绳吊索直径与卸扣型号选择（二点或四点起吊）"});
    cases->setCaseSteps({QStringLiteral("Command1")});
    new runtime::SheetController(cases, [this] { return SlingSheet(*fields_, selection_); });
}

RopeSelectionWindow::~RopeSelectionWindow() = default;

void RopeSelectionWindow::createWidgets() {
    fields_ = std::make_unique<runtime::FormFields>(this, RopeFields());

    // Each list shows its prompt while nothing is chosen.
    const QList<std::pair<QString, QString>> prompts{{field::Strength, "请选择抗拉强度"},
                                                     {field::Core, "请选择绳芯材料"},
                                                     {field::Arrangement, "请选择吊点分布"}};
    for (const auto &[name, prompt] : prompts)
        fields_->list(name)->setPlaceholderText(prompt);
    const QRect strength = fields_->list(field::Strength)->geometry();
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
    calculateButton_ =
        runtime::AddButton(this, "Command1", "计算", QRect(load.left(), 172, 110, 34));
    // The button stands between the load and the results: Tab reaches it after the load.
    QWidget::setTabOrder(fields_->control(field::Load), calculateButton_);
    QWidget::setTabOrder(calculateButton_, fields_->control(field::RopeDiameter));

    const int noteX = fields_->captionLabel(field::RopeDiameter)->x();
    const QStringList note{"若无，按系列往高级选用", "GB3811以M6运动绳选用，",
                           "可据经验相应调整。仅供", "参考，不对实际操作负责。"};
    for (int line = 0; line < note.size(); ++line)
        AddLabel(this, ArrayName("Label4", line + 1), note[line],
                 QRect(noteX, 300 + 24 * line, 260, 22));
}

void RopeSelectionWindow::createConnections() {
    runtime::OnClick(calculateButton_, [this] { calculate(); });
}

void RopeSelectionWindow::calculate() {
    // A step that cannot be computed stops the click with its cause; the diameter and the
    // shackle are then as the window opened, so that none of an earlier lift stands beside
    // these inputs.
    fields_->resetResults();
    lift_ = ReadLift(*fields_);

    for (Advice advice : AdviceFor(lift_))
        runtime::ShowMessage(AdviceText(advice));

    const runtime::CalculationOutcome outcome = SelectRope(lift_, selection_);
    if (outcome.stop)
        throw *outcome.stop;

    fields_->setText(field::RopeDiameter, RopeDiameterText(selection_));
    if (!selection_.shackle)
        runtime::ShowMessage(ShackleTooLargeMessage());
    fields_->setText(field::Shackle, ShackleText(selection_));
}

} // namespace hoistrope

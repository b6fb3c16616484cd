#include "form/ropeselectionform.h"

#include "runtime/core/fieldreading.h"
#include "runtime/core/numbers.h"

#include <QStringList>

namespace hoistrope {
namespace {

using runtime::FieldKind;
using runtime::FieldRole;
using runtime::FormField;
using runtime::Optional;
using runtime::Range;
using runtime::Reading;
using runtime::Required;

// The items of the core and arrangement lists, as the engineer reads them.
const QString FibreCoreItem = QStringLiteral("纤维芯");
const QString SteelCoreItem = QStringLiteral("钢芯");
const QString TwoSlingsItem = QStringLiteral("二点起吊");
const QString FourSlingsItem = QStringLiteral("四点起吊");

// The strengths as the list offers them, in the order of NominalStrengths.
const QStringList &strengthItems() {
    static const QStringList items = [] {
        QStringList texts;
        for (int strength : NominalStrengths)
            texts << QString::number(strength);
        return texts;
    }();
    return items;
}

// A list of fixed items, nothing chosen at start.
FormField list(const QString &name, const QString &caption, const QStringList &items) {
    return {.name = name,
            .role = FieldRole::Choice,
            .caption = caption,
            .kind = FieldKind::List,
            .items = items};
}

// A field whose caption on the window is a bare symbol or cut short, with the caption the
// sheet prints.
// The lists on the left and the lengths on the right row by row, then the load and the
// results, in reading order. The hook height, the spread and the load are needed for every
// lift; the hook height and the load are greater than 0, while a spread of 0 is a lift on
// vertical slings (from a spreader beam). The width B only counts for four slings, where it
// is needed (lift()); for two it may be left empty.
const runtime::SharedSchema &ropeSchema() {
    static const runtime::SharedSchema schema = [] {
        FormField strength = list(field::Strength, "钢丝绳公称抗拉强度：", strengthItems());
        strength.unit = "N/mm²";
        return std::make_shared<runtime::FormSchema>(runtime::FormTable{
            strength,
            runtime::Recorded(runtime::TypedField(field::HookHeight, "H（m）：", "H", "m",
                                                  Required(Range::Positive)),
                              "吊钩高度"),
            list(field::Core, "绳芯材料：", {FibreCoreItem, SteelCoreItem}),
            runtime::Recorded(runtime::TypedField(field::Spread, "L（m）：", "L", "m",
                                                  Required(Range::NonNegative)),
                              "吊点间距（四点起吊为载荷长度）"),
            list(field::Arrangement, "吊点分布：", {TwoSlingsItem, FourSlingsItem}),
            runtime::Recorded(runtime::TypedField(field::Width, "B（m）：", "B", "m",
                                                  Optional(Range::NonNegative)),
                              "载荷宽度（四点起吊）"),
            runtime::Recorded(
                runtime::TypedField(field::Load, "载荷重：", "Q", "t", Required(Range::Positive)),
                "载荷重量"),
            runtime::ShownField(field::RopeDiameter, "钢丝绳直径（mm）："),
            runtime::ShownField(field::Shackle, "卸扣型号："),
        });
    }();
    return schema;
}

int strengthOf(const QString &item) {
    const qsizetype row = strengthItems().indexOf(item);
    return row < 0 ? 0 : NominalStrengths[static_cast<std::size_t>(row)];
}

RopeCore coreOf(const QString &item) {
    if (item == FibreCoreItem)
        return RopeCore::Fibre;
    return item == SteelCoreItem ? RopeCore::Steel : RopeCore::None;
}

Slings arrangementOf(const QString &item) {
    if (item == TwoSlingsItem)
        return Slings::Two;
    return item == FourSlingsItem ? Slings::Four : Slings::None;
}

// The selection for the lift in the form, from the coefficient the form keeps, with the texts
// its fields show.
runtime::SheetContent ropeSheet(const runtime::FormModel &form) {
    const auto &rope = static_cast<const RopeSelectionForm &>(form);
    runtime::SheetContent sheet;
    sheet.inputs = runtime::SheetInputs(form);
    // The sheet works on a copy: what the form keeps is for its next calculation.
    RopeSelection kept = rope.kept();
    try {
        sheet.outcome = SelectRope(rope.lift(), kept);
    } catch (const runtime::RuntimeError &error) {
        sheet.outcome.stop = error; // a field that cannot be read
    }
    if (sheet.outcome.stop)
        sheet.outcome.stop = runtime::RuntimeError(
            sheet.outcome.stop->kind(),
            runtime::CauseText<SlingStop>(*sheet.outcome.stop, StopRecordText).toStdString());
    const QString diameter = RopeDiameterText(kept);
    sheet.valueText = [diameter](const runtime::CalculationStep &step) {
        if (step.symbol == "D")
            return diameter;
        // The coefficient as the table gives it; forces in whole newtons.
        if (step.symbol == "C")
            return QString::fromStdString(runtime::FormulaNumber(step.value));
        return step.unit == "N" ? QString::fromStdString(runtime::FormatNumber(step.value, "0"))
                                : QString();
    };
    if (!sheet.outcome.stop) {
        sheet.verdicts.append({QStringLiteral("钢丝绳直径"),
                               diameter.isEmpty()
                                   ? QStringLiteral("未选定钢丝绳公称抗拉强度和绳芯材料，未求直径")
                                   : QStringLiteral("D = %1 mm").arg(diameter)});
        sheet.verdicts.append({QStringLiteral("卸扣型号"),
                               kept.shackle ? ShackleText(kept) : ShackleBeyondRangeText()});
    }
    return sheet;
}

} // namespace

QString AdviceText(Advice advice) {
    switch (advice) {
    case Advice::WidthMissing:
        return QStringLiteral("您还未输入宽度B呢!");
    case Advice::WidthUnused:
        return QStringLiteral("两点起吊，您输入宽度B也没用啊!");
    case Advice::LoadMissing:
        return QStringLiteral("您想吊多重的载荷呢？");
    case Advice::StrengthMissing:
        return QStringLiteral("您用的钢丝绳的抗拉强度是多少？提示一下：平时用的最多的是1770的。");
    case Advice::CoreMissing:
        return QStringLiteral("您用的钢丝绳的绳芯是什么材质的？");
    case Advice::ArrangementMissing:
        break;
    }
    return QStringLiteral("您用几根绳吊的？");
}

QString ShackleTooLargeMessage() {
    return QStringLiteral("没有这么大的卸扣了，自己想办法吧！");
}

QString ShackleBeyondRangeText() {
    return QStringLiteral("超出卸扣选用范围（单根吊索拉力F大于最大卸扣的额定载荷）");
}

QString StopRecordText(SlingStop stop) {
    switch (stop) {
    case SlingStop::NoHookHeight:
        return QStringLiteral("吊钩高度H为0，无法计算吊索拉力");
    case SlingStop::NegativeForce:
        break;
    }
    return QStringLiteral("吊索拉力为负值（H或载荷重为负），无法开方计算钢丝绳直径");
}

QString StopText(SlingStop stop) {
    switch (stop) {
    case SlingStop::NoHookHeight:
        return QStringLiteral("吊钩高度H为0，无法计算吊索拉力，请输入H！");
    case SlingStop::NegativeForce:
        break;
    }
    return QStringLiteral("吊索拉力为负值（H或载荷重为负），无法开方计算钢丝绳直径！");
}

QString RopeDiameterText(const RopeSelection &selection) {
    return selection.ropeDiameter
               ? QString::fromStdString(runtime::NumberText(*selection.ropeDiameter))
               : QString();
}

QString ShackleText(const RopeSelection &selection) {
    return selection.shackle ? QStringLiteral("M-") + QString::fromStdString(*selection.shackle)
                             : QStringLiteral("抱歉！帮不上你的忙！");
}

RopeSelectionForm::RopeSelectionForm() : FormModel(ropeSchema()) {
    addAction(CalculateAction, [this] { calculate(); });
}

SlingLift RopeSelectionForm::lift() const {
    SlingLift lift;
    lift.strength = strengthOf(text(field::Strength));
    lift.core = coreOf(text(field::Core));
    lift.arrangement = arrangementOf(text(field::Arrangement));
    lift.hookHeight = number(field::HookHeight);
    lift.spread = number(field::Spread);
    // Four slings hang from the corners of the load: its width is a dimension of the lift then,
    // needed as its length is.
    const FormField &width = field(field::Width);
    lift.width = lift.arrangement == Slings::Four
                     ? runtime::ReadFieldNumber(text(field::Width).toStdString(), width.reading,
                                                runtime::FieldName(width.caption.toStdString()),
                                                schema().wording(), Required(Range::NonNegative))
                     : number(field::Width);
    lift.load = number(field::Load);
    return lift;
}

QString RopeSelectionForm::stopText(const runtime::RuntimeError &stop) const {
    return runtime::CauseText<SlingStop>(stop, StopText);
}

void RopeSelectionForm::calculate() {
    // A step that cannot be computed stops the calculation with its cause; the diameter and the
    // shackle are then as at program start, so that none of an earlier lift stands beside
    // these inputs.
    resetResults();
    const SlingLift sling = lift();
    for (Advice advice : AdviceFor(sling))
        inform(AdviceText(advice));

    const runtime::CalculationOutcome outcome = SelectRope(sling, kept_);
    if (outcome.stop)
        throw *outcome.stop;

    setText(field::RopeDiameter, RopeDiameterText(kept_));
    if (!kept_.shackle)
        inform(ShackleTooLargeMessage());
    setText(field::Shackle, ShackleText(kept_));
}

runtime::FormDescription GaltryForm() {
    return {.info = {"galtry", "galtry选择", "起重钢丝绳吊索直径与卸扣型号选择（二点或四点起吊）"},
            .makeModel = [] { return std::make_unique<RopeSelectionForm>(); },
            .caseActions = {CalculateAction},
            .sheet = ropeSheet};
}

} // namespace hoistrope

/*
 * Turns galtry's fields into the lift that SelectRope works on, and turns the selection back into
 * texts for the window. SlingSheet ties these together for the calculation sheet. It reads the
 * lift, runs the selection and lists the value texts, the verdict rows and the sketch, using the
 * same text functions the window uses.
 */
#include "ui/slingsheet.h"

#include "runtime/core/fieldreading.h"
#include "runtime/core/numbers.h"
#include "runtime/ui/handlers.h"
#include "ui/ropefields.h"
#include "ui/slingsketch.h"

#include <QComboBox>

namespace hoistrope {

SlingLift ReadLift(const runtime::FormFields &fields) {
    SlingLift lift;
    lift.hookHeight = fields.number(field::HookHeight);
    lift.spread = fields.number(field::Spread);
    lift.width = fields.number(field::Width);
    lift.load = fields.number(field::Load);
    lift.strength = fields.list(field::Strength)->currentIndex();
    lift.core = fields.list(field::Core)->currentIndex();
    lift.arrangement = fields.list(field::Arrangement)->currentIndex();
    return lift;
}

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
        // Breaks to the return after the switch, which also answers any value the switch does not
        // name.
        break;
    }
    return QStringLiteral("您用几根绳吊的？");
}

QString ShackleTooLargeMessage() {
    return QStringLiteral("没有这么大的卸扣了，自己想办法吧！");
}

QString RopeDiameterText(const RopeSelection &selection) {
    return selection.ropeDiameter ? runtime::ToQt(runtime::NumberText(*selection.ropeDiameter))
                                  : QString();
}

QString ShackleText(const RopeSelection &selection) {
    return selection.shackle ? QStringLiteral("M-") + runtime::ToQt(*selection.shackle)
                             : QStringLiteral("抱歉！帮不上你的忙！");
}

runtime::SheetContent SlingSheet(const runtime::FormFields &fields, RopeSelection kept) {
    runtime::SheetContent sheet;
    sheet.inputs = runtime::SheetInputs(fields);
    try {
        // Reading the fields and the selection both run inside the try, so an error from either
        // becomes the sheet's stop instead of leaving SlingSheet.
        sheet.outcome = SelectRope(ReadLift(fields), kept);
    } catch (const runtime::RuntimeError &error) {
        sheet.outcome.stop = error; // a field that cannot be read
    }
    // The diameter text comes from the kept selection, not from the outcome. The lambda below
    // copies it, so it is still there after SlingSheet returns.
    const QString diameter = RopeDiameterText(kept);
    sheet.valueText = [diameter](const runtime::CalculationStep &step) {
        if (step.symbol == "D")
            return diameter;
        // The coefficient as the table gives it; forces in whole newtons.
        if (step.symbol == "C")
            return runtime::ToQt(runtime::FormulaNumber(step.value));
        // Steps that are neither D nor C and whose unit is not newtons get an empty text.
        return step.unit == "N" ? runtime::ToQt(runtime::FormatNumber(step.value, "0")) : QString();
    };
    // Verdict rows are added only when nothing stopped the selection.
    if (!sheet.outcome.stop) {
        auto caption = [&fields](const QString &name) {
            return runtime::ToQt(runtime::FieldName(runtime::FromQt(fields.row(name).caption)));
        };
        // With no diameter text, the diameter row is left out instead of being printed empty.
        if (!diameter.isEmpty())
            sheet.verdicts.append({caption(field::RopeDiameter), diameter});
        sheet.verdicts.append({caption(field::Shackle), ShackleText(kept)});
        // Without a shackle, the shackle caption gets a second row: the too-large message, under
        // the apology that ShackleText gave.
        if (!kept.shackle)
            sheet.verdicts.append({caption(field::Shackle), ShackleTooLargeMessage()});
    }
    sheet.picture = {SlingSketchSize, [](QPainter &painter, const QFont &font) {
                         // The window's 12-point letters, at its 96 pixels an inch.
                         QFont letters = font;
                         // 16 px is 12 pt × 96 / 72, so the sheet's letters match the window's
                         // whatever font size the sheet hands in.
                         letters.setPixelSize(16);
                         PaintSlingSketch(painter, letters);
                     }};
    return sheet;
}

} // namespace hoistrope

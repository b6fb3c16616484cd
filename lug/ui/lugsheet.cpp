/*
 * Turns the lug form's fields into a lug check and lays it out for the calculation sheet. ReadLug
 * gathers the inputs, CheckLug judges them, and each verdict text is paired with the caption of
 * the field that shows it. The parts' safety list and PartVerdictFields are walked together by
 * index, so both follow the order of LugPart.
 */
#include "ui/lugsheet.h"

#include "runtime/ui/handlers.h"
#include "ui/lugfields.h"
#include "ui/lugpicture.h"

namespace lug {

// Each fields.number call may throw runtime::RuntimeError for a field that cannot be read, and
// LugSheet catches it. The hole enters as the radius HoleRadius makes of the typed diameter.
LugInputs ReadLug(const runtime::FormFields &fields) {
    LugInputs lug;
    lug.force = fields.number(field::Force);
    lug.angle = fields.number(field::Angle);
    lug.baseLength = fields.number(field::BaseLength);
    lug.topRadius = fields.number(field::TopRadius);
    lug.thickness = fields.number(field::Thickness);
    lug.allowable = fields.number(field::Allowable);
    lug.holeRadius = HoleRadius(fields.number(field::HoleDiameter));
    return lug;
}

QString PartVerdictText(LugPart part, bool safe) {
    if (safe)
        return part == LugPart::Weld ? QStringLiteral("经校核,焊缝安全可靠.")
                                     : QStringLiteral("此截面安全");
    // Weld leaves the switch without returning, so its failure text is the one after the switch,
    // which also serves any value outside the enum.
    switch (part) {
    case LugPart::Base:
        return QStringLiteral("此截面强度不足!!!");
    case LugPart::BesideHole:
        return QStringLiteral("此截面强度不足!!!,可考虑加垫板");
    case LugPart::Hole:
        return QStringLiteral("此截面强度不足!!!,可考虑两侧加垫板重新验算");
    case LugPart::Weld:
        break;
    }
    return QStringLiteral("焊缝强度不足!!!,请重新设计");
}

QString ConclusionText(bool safe) {
    return safe ? QStringLiteral("经校核,安全可靠.") : QStringLiteral("不安全!!!,请重新设计");
}

QString ClosingAdviceText() {
    return QStringLiteral("吊耳很重要,请慎重设计选用");
}

const QStringList &PartVerdictFields() {
    static const QStringList names{field::BaseVerdict, field::BesideHoleVerdict, field::HoleVerdict,
                                   field::WeldVerdict};
    return names;
}

runtime::SheetContent LugSheet(const runtime::FormFields &fields) {
    runtime::SheetContent sheet;
    sheet.inputs = runtime::SheetInputs(fields);
    LugCheck check;
    try {
        check = CheckLug(ReadLug(fields));
    } catch (const runtime::RuntimeError &error) {
        check.stop = error; // a field that cannot be read
    }
    auto caption = [&fields](const QString &name) {
        return runtime::ToQt(runtime::FieldName(runtime::FromQt(fields.row(name).caption)));
    };
    // The index i names both the part, through its LugPart value, and the part's field, through
    // PartVerdictFields, so partsSafe must hold at most four entries, in LugPart order.
    for (std::size_t i = 0; i < check.partsSafe.size(); ++i)
        sheet.verdicts.append({caption(PartVerdictFields()[static_cast<qsizetype>(i)]),
                               PartVerdictText(static_cast<LugPart>(i), check.partsSafe[i])});
    // The conclusion line appears only when the check reached an overall verdict.
    if (check.safe)
        sheet.verdicts.append({caption(field::Conclusion), ConclusionText(*check.safe)});
    // The move comes only after the verdicts have read partsSafe and safe from the check.
    sheet.outcome = std::move(check);
    sheet.picture = {LugPictureSize, [](QPainter &painter, const QFont &labels) {
                         PaintLugPicture(painter, labels);
                     }};
    return sheet;
}

} // namespace lug

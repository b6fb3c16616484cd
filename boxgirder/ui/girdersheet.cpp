/*
 * Turns a checked GirderCalculation into the texts the result window shows and into the
 * calculation sheet of that check. The small formatters build the centroid, deflection and verdict
 * lines and the seven dimension labels. GirderSheet joins them with the typed inputs of both
 * windows and the check's outcome, and adds a picture closure that draws the section.
 */
#include "ui/girdersheet.h"

#include "runtime/core/numbers.h"
#include "runtime/ui/handlers.h"

#include <QPainter>

namespace elsbrook {
namespace {

QString text(const std::string &s) {
    return runtime::ToQt(s);
}

// The results the window shows in single precision (the deflection and its allowance) and
// those it shows as they are.
QString stepValueText(const runtime::CalculationStep &step) {
    // Only the deflection and its allowance are cut to single precision before formatting; every
    // other step keeps its full double value.
    if (step.symbol == "f" || step.symbol == "[f]")
        return text(runtime::NumberText(runtime::ToSingle(step.value)));
    return text(runtime::NumberText(step.value));
}

} // namespace

QString WholeText(std::int32_t value) {
    return text(runtime::NumberText(static_cast<double>(value)));
}

QString CentroidText(const GirderCalculation &c) {
    return QStringLiteral("(") + WholeText(c.z) + QStringLiteral(",") + WholeText(c.y) +
           QStringLiteral(")");
}

QString DeflectionLineText(const GirderCalculation &c) {
    QString line = QStringLiteral("挠度=") + text(runtime::NumberText(c.Deflection));
    // A girder so stiff that the span over the deflection is beyond the largest ratio kept.
    if (c.SpanRatioBeyond)
        return line + QStringLiteral(" 不足 1/32767");
    // A SpanRatio of 1163 gives "挠度=0.86 达到 1/1163" when the deflection is 0.86.
    return line + QStringLiteral(" 达到 ") + QStringLiteral("1/") +
           text(runtime::NumberText(static_cast<double>(c.SpanRatio)));
}

QString VerdictText(bool passes) {
    return passes ? QStringLiteral("挠度满足 请继续进行") : QStringLiteral("下挠过大 请重新设计");
}

std::array<QString, DimensionCount> DimensionTexts(const GirderCalculation &c) {
    // T3 fills the last two of the seven places, so the array order must match the drawing's
    // places.
    return {WholeText(c.H),  WholeText(c.B),  WholeText(c.B1), WholeText(c.T1),
            WholeText(c.T2), WholeText(c.T3), WholeText(c.T3)};
}

runtime::SheetContent GirderSheet(const runtime::FormFields &crane,
                                  const runtime::FormFields &section,
                                  const GirderCalculation &results) {
    runtime::SheetContent sheet;
    // The crane window's inputs come first, then the section window's.
    sheet.inputs = runtime::SheetInputs(crane) + runtime::SheetInputs(section);
    GirderCheck check = results.Check();
    sheet.valueText = stepValueText;
    // A check that stops gets no result lines, but the sheet still carries its outcome below.
    if (!check.stop) {
        sheet.verdicts = {{QStringLiteral("形心坐标mm (z,y)"), CentroidText(results)},
                          {QStringLiteral("挠度"), DeflectionLineText(results)},
                          {QStringLiteral("结论"), VerdictText(results.DeflectionPasses())}};
    }
    // The check is moved only after its stop flag has been read.
    sheet.outcome = std::move(check);
    // The texts are computed now and captured by value, so the picture does not hold a reference
    // to results.
    const std::array<QString, DimensionCount> dimensions = DimensionTexts(results);
    sheet.picture = {QSizeF(SectionDrawing::Width, SectionDrawing::Height),
                     [dimensions](QPainter &painter, const QFont &labels) {
                         painter.setFont(labels);
                         SectionDrawing::DrawWithTexts(
                             painter, QRectF(0, 0, SectionDrawing::Width, SectionDrawing::Height),
                             dimensions);
                     }};
    return sheet;
}

} // namespace elsbrook

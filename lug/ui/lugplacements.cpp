#include "ui/lugplacements.h"

#include "form/lugform.h"
#include "runtime/ui/formwidgets.h"

namespace lug {
namespace {

using runtime::FieldPlacement;

// A row of the lug geometry frame: caption on the left, field, unit on the right; rows 32
// pixels apart.
FieldPlacement geometryRow(int row, const QString &name) {
    const int y = 30 + 32 * row;
    return {.name = name,
            .frame = QStringLiteral("Frame1"),
            .geometry = {146, y - 2, 120, 26},
            .labelName = runtime::ArrayName("Label1", row),
            .labelGeometry = {14, y, 128, 22},
            .unitName = runtime::ArrayName("Label2", row),
            .unitGeometry = {274, y, 50, 22}};
}

// A verdict of the results frame, in red on a locked field; rows 30 pixels apart.
FieldPlacement sectionVerdict(int row, const QString &name) {
    const int y = 28 + 30 * row;
    return {.name = name,
            .frame = QStringLiteral("Frame3"),
            .geometry = {98, y - 2, 278, 26},
            .labelName = runtime::ArrayName("Label6", row),
            .labelGeometry = {12, y, 84, 22}};
}

} // namespace

const runtime::FieldPlacements &LugPlacements() {
    static const runtime::FieldPlacements placements{
        geometryRow(0, field::Force),
        geometryRow(1, field::Angle),
        geometryRow(2, field::BaseLength),
        geometryRow(3, field::HoleDiameter),
        geometryRow(4, field::TopRadius),
        geometryRow(5, field::Thickness),
        // The unit N/mm² is drawn by the window with a raised 2.
        {.name = field::Allowable,
         .frame = "Frame2",
         .geometry = {96, 28, 110, 26},
         .labelName = "Label3",
         .labelGeometry = {14, 30, 80, 22}},
        sectionVerdict(0, field::BaseVerdict),
        sectionVerdict(1, field::BesideHoleVerdict),
        sectionVerdict(2, field::HoleVerdict),
        sectionVerdict(3, field::WeldVerdict),
        {.name = field::Conclusion,
         .frame = "Frame4",
         .geometry = {174, 26, 154, 26},
         .labelName = "Label7",
         .labelGeometry = {130, 30, 44, 22}},
    };
    return placements;
}

} // namespace lug

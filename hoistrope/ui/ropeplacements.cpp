#include "ui/ropeplacements.h"

#include "form/ropeselectionform.h"
#include "runtime/ui/formwidgets.h"

namespace hoistrope {
namespace {

using runtime::ArrayName;
using runtime::FieldPlacement;

constexpr int rowStep = 38;
constexpr int lengthLabelX = 484;
constexpr int lengthFieldX = 566;

// A list of the left column; rows 38 pixels apart.
FieldPlacement listRow(int row, const QString &name, const QString &labelName) {
    const int y = 16 + rowStep * row;
    return {.name = name,
            .geometry = {196, y, 196, 28},
            .labelName = labelName,
            .labelGeometry = {16, y + 2, 176, 24}};
}

// A length or the load in the right column, in the same rows as the lists.
FieldPlacement lengthRow(int row, const QString &name, int labelIndex) {
    const int y = 16 + rowStep * row;
    return {.name = name,
            .geometry = {lengthFieldX, y, 150, 28},
            .labelName = ArrayName("Label5", labelIndex),
            .labelGeometry = {lengthLabelX, y + 2, 82, 24}};
}

// A result under the button, on light blue.
FieldPlacement resultRow(const QString &name, int labelIndex, int y, int fieldOffset,
                         int fieldWidth) {
    return {.name = name,
            .geometry = {lengthLabelX + fieldOffset, y, fieldWidth, 28},
            .labelName = ArrayName("Label4", labelIndex),
            .labelGeometry = {lengthLabelX, y + 2, 156, 24}};
}

runtime::FieldPlacements makePlacements() {
    FieldPlacement load = lengthRow(3, field::Load, 6);
    load.unitName = ArrayName("Label5", 7);
    load.unitGeometry = {lengthFieldX + 156, load.labelGeometry.y(), 20, 24};
    // The strength's unit N/mm² is drawn by the window with a raised 2.
    return {
        listRow(0, field::Strength, "Label1"),
        lengthRow(0, field::HookHeight, 0),
        listRow(1, field::Core, "Label3"),
        lengthRow(1, field::Spread, 1),
        listRow(2, field::Arrangement, "Label2"),
        lengthRow(2, field::Width, 2),
        load,
        resultRow(field::RopeDiameter, 0, 222, 158, 100),
        resultRow(field::Shackle, 5, 260, 90, 168),
    };
}

} // namespace

const runtime::FieldPlacements &RopePlacements() {
    static const runtime::FieldPlacements placements = makePlacements();
    return placements;
}

} // namespace hoistrope

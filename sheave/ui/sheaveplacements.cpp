#include "ui/sheaveplacements.h"

#include "form/sheaveform.h"

namespace sheave {
namespace {

using runtime::FieldControl;
using runtime::FieldPlacement;

// An option of the choice frame, 24 pixels below the one before it.
FieldPlacement arrangementRow(int arrangement, int y) {
    return {.name = field::ArrangementOptions[arrangement - 1],
            .frame = QStringLiteral("Frame2"),
            .geometry = {10, y, 212, 22}};
}

// A dimension of the input frame: the caption in its box, the field right of it. Two columns
// (left at 10, right at 200) of six rows 29 pixels apart.
FieldPlacement dimensionRow(int column, int row, const QString &name, const QString &labelName) {
    const int x = column == 0 ? 10 : 200;
    const int y = 26 + 29 * row;
    return {.name = name,
            .frame = QStringLiteral("Frame1"),
            .geometry = {x + 100, y, 82, 24},
            .labelName = labelName,
            .labelGeometry = {x, y, 96, 24}};
}

} // namespace

const runtime::FieldPlacements &SheavePlacements() {
    static const runtime::FieldPlacements placements{
        {.name = field::Report, .control = FieldControl::TextBox, .geometry = {8, 8, 424, 624}},
        // The window writes the two group captions above the options.
        arrangementRow(1, 54),
        arrangementRow(2, 78),
        arrangementRow(3, 102),
        arrangementRow(7, 126),
        arrangementRow(8, 150),
        arrangementRow(4, 208),
        arrangementRow(5, 232),
        arrangementRow(6, 256),
        arrangementRow(9, 280),
        arrangementRow(10, 304),
        dimensionRow(0, 0, field::LiftHeight, "Label1"),
        dimensionRow(1, 0, field::MovingSheave, "Label6"),
        dimensionRow(0, 1, field::UpperLimit, "Label2"),
        dimensionRow(1, 1, field::FixedSheave, "Label7"),
        dimensionRow(0, 2, field::FixedSheaveX, "Label3"),
        dimensionRow(1, 2, field::SmallSheave, "Label8"),
        dimensionRow(0, 3, field::FixedSheaveDrop, "Label4"),
        dimensionRow(1, 3, field::LargeSheave, "Label9"),
        dimensionRow(0, 4, field::DrumRadius, "Label5"),
        dimensionRow(1, 4, field::ReevingRatio, "Label10"),
        dimensionRow(0, 5, field::BalanceArmX, "Label14"),
        dimensionRow(1, 5, field::BalanceArmDrop, "Label13"),
    };
    return placements;
}

} // namespace sheave

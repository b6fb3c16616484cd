/*
 * Gives each of the window's six fields its place: a right-aligned caption and a control side by
 * side, two rows in each of three frames. The placements are built once and shared for the
 * program's life.
 */
#include "ui/ropesizeplacements.h"

#include "form/ropesizingform.h"
#include "runtime/ui/formwidgets.h"

namespace ropesize {
namespace {

using runtime::ArrayName;
using runtime::FieldPlacement;

// Two rows per frame: the caption right-aligned on the left, the control on the right.
constexpr int LabelX = 12;
constexpr int LabelWidth = 246;
constexpr int FieldX = 262;
constexpr int FieldWidth = 124;
constexpr int RowHeight = 22;
// Indexed by the row within its frame, so only rows 0 and 1 exist.
constexpr int RowY[] = {22, 52};

// The caption spans x 12 to 258 and the control starts at 262, leaving a 4-pixel gap; row 1 sits
// at y 52 in its frame.
FieldPlacement row(int rowInFrame, const QString &frame, const QString &name,
                   const QString &labelName) {
    const int y = RowY[rowInFrame];
    return {.name = name,
            .frame = frame,
            .geometry = {FieldX, y, FieldWidth, RowHeight},
            .labelName = labelName,
            .labelGeometry = {LabelX, y, LabelWidth, RowHeight},
            .labelAlignment = Qt::AlignRight | Qt::AlignVCenter};
}

runtime::FieldPlacements makePlacements() {
    const QString inputFrame = ArrayName("Frame3", 0);
    const QString listFrame = QStringLiteral("Frame4");
    const QString resultFrame = ArrayName("Frame3", 1);
    return {
        row(0, inputFrame, field::Force, ArrayName("Label1", 0)),
        row(1, inputFrame, field::SafetyFactor, ArrayName("Label2", 0)),
        row(0, listFrame, field::Grade, "Label4"),
        row(1, listFrame, field::Construction, "Label5"),
        row(0, resultFrame, field::Diameter, ArrayName("Label1", 1)),
        row(1, resultFrame, field::Margin, ArrayName("Label2", 1)),
    };
}

} // namespace

const runtime::FieldPlacements &RopePlacements() {
    // Built on the first call; the returned reference stays valid for every later caller.
    static const runtime::FieldPlacements placements = makePlacements();
    return placements;
}

} // namespace ropesize

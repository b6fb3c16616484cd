/*
 * Builds the placement lists that the three windows use to lay out their fields: the crane data,
 * the six plate dimensions and the result labels. Small helpers turn a row index into rectangles,
 * so each list reads as its rows in order. Each list is a function-local static built on the first
 * call and returned by reference, so the reference stays valid for the program's life. The numbers
 * match the rows that girderfields.cpp builds for the same field names.
 */
#include "ui/boxgirderplacements.h"

#include "form/boxgirderform.h"

namespace elsbrook {
namespace {

using runtime::FieldControl;
using runtime::FieldPlacement;

const QString Frame = QStringLiteral("Frame1");

// A row of the crane data: caption, field (or list), unit; rows 36 pixels apart.
FieldPlacement craneRow(int row, const QString &name, const QString &labelName,
                        const QString &unitName = {}) {
    // Row 2 (span) sits at 64 + 2·36 = 136; the 36-pixel step leaves 10 pixels between the
    // 26-pixel-high rows.
    const int top = 64 + row * 36;
    // An empty unitName yields an empty QRect, as for the duty row, which has no unit.
    return {.name = name,
            .frame = Frame,
            .geometry = {92, top, 130, 26},
            .labelName = labelName,
            .labelGeometry = {24, top, 64, 26},
            .unitName = unitName,
            .unitGeometry = unitName.isEmpty() ? QRect() : QRect(230, top, 40, 26)};
}

FieldPlacement girderOption(const QString &name, int left) {
    // Both options sit at top 28; at lefts 24 and 140 with width 90, they leave a 26-pixel gap
    // between them.
    return {.name = name, .frame = Frame, .geometry = {left, 28, 90, 24}};
}

// A plate dimension: its letter right-aligned before the field; rows 36 pixels apart.
FieldPlacement plateRow(int row, const QString &name, const QString &labelName) {
    // Row 5 (T3) sits at 30 + 5·36 = 210.
    const int top = 30 + row * 36;
    return {.name = name,
            .frame = Frame,
            .geometry = {66, top, 116, 26},
            .labelName = labelName,
            .labelGeometry = {16, top, 40, 26},
            .labelAlignment = Qt::AlignRight | Qt::AlignVCenter};
}

// A value label of the result window, which builds it with its caption.
FieldPlacement resultLabel(const QString &name) {
    // No geometry is given, because Existing marks a label that the result window has already
    // made.
    return {.name = name, .control = FieldControl::Existing};
}

} // namespace

const runtime::FieldPlacements &CranePlacements() {
    static const runtime::FieldPlacements placements{
        girderOption(field::SingleGirder, 24),
        girderOption(field::DoubleGirder, 140),
        craneRow(0, field::Lift, "Label2", "Label5"),
        craneRow(1, field::Trolley, "Label8", "Label7"),
        craneRow(2, field::Span, "Label3", "Label6"),
        craneRow(3, field::Duty, "Label4"),
    };
    return placements;
}

const runtime::FieldPlacements &SectionPlacements() {
    static const runtime::FieldPlacements placements{
        plateRow(0, field::Height, "Label1"),       plateRow(1, field::Width, "Label2"),
        plateRow(2, field::WebSpacing, "Label3"),   plateRow(3, field::TopFlange, "Label4"),
        plateRow(4, field::BottomFlange, "Label5"), plateRow(5, field::Web, "Label6"),
    };
    return placements;
}

const runtime::FieldPlacements &ResultPlacements() {
    static const runtime::FieldPlacements placements{
        resultLabel(field::Iz),
        resultLabel(field::Iy),
        resultLabel(field::Wzs),
        resultLabel(field::Wzx),
        resultLabel(field::Wyz),
        resultLabel(field::Wyy),
        resultLabel(field::Sz),
        resultLabel(field::Area),
        resultLabel(field::Weight),
        resultLabel(field::Centroid),
        resultLabel(field::DeflectionLine),
        resultLabel(field::Verdict),
    };
    return placements;
}

} // namespace elsbrook

#include "ui/girderplacements.h"

#include "form/girderform.h"

#include <QList>

namespace girder {
namespace {

using runtime::FieldPlacement;
using runtime::FieldPlacements;

// Where the caption, the field and the unit of a frame's rows stand.
struct RowColumns {
    int labelLeft, labelWidth, fieldLeft, fieldWidth, unitWidth;
};

// A row of a frame whose top is y: caption on the left, the field, the unit after it.
FieldPlacement labelledRow(const QString &frame, int y, const RowColumns &columns,
                           const QString &name) {
    return {
        .name = name,
        .frame = frame,
        .geometry = {columns.fieldLeft, y, columns.fieldWidth, 22},
        .labelName = name + QStringLiteral("Caption"),
        .labelGeometry = {columns.labelLeft, y + 3, columns.labelWidth, 18},
        .unitName = name + QStringLiteral("Unit"),
        .unitGeometry = {columns.fieldLeft + columns.fieldWidth + 4, y + 3, columns.unitWidth, 18}};
}

// Rows one under the other, pitch pixels apart from top on.
void addColumn(FieldPlacements &placements, const QString &frame, int top, int pitch,
               const RowColumns &columns, const QStringList &names) {
    for (int row = 0; row < names.size(); ++row)
        placements.push_back(labelledRow(frame, top + pitch * row, columns, names[row]));
}

// One girder kind's frames beside its inputs: the section results ("截面参数求解") in one
// column, and the frame "结果" with the total weight in a row of its own and the stiffness and
// strength verdicts, which have no caption.
struct ResultFrames {
    QString resultFrame;
    QString verdictFrame;
    int totalWeightTop;
    RowColumns totalWeightColumns;
    QRect stiffnessGeometry, strengthGeometry;
};

void addResults(FieldPlacements &placements, GirderKind kind, const ResultFrames &frames) {
    QStringList section;
    QString totalWeight;
    for (const auto &[quantity, name] : ResultFields(kind)) {
        if (quantity == Result::TotalWeight)
            totalWeight = name;
        else
            section << name;
    }
    addColumn(placements, frames.resultFrame, 28, 32, RowColumns{10, 84, 96, 118, 34}, section);
    placements.push_back(labelledRow(frames.verdictFrame, frames.totalWeightTop,
                                     frames.totalWeightColumns, totalWeight));
    placements.push_back({.name = StiffnessField(kind),
                          .frame = frames.verdictFrame,
                          .geometry = frames.stiffnessGeometry});
    placements.push_back({.name = StrengthField(kind),
                          .frame = frames.verdictFrame,
                          .geometry = frames.strengthGeometry});
}

FieldPlacements girderPlacements() {
    using namespace field;
    FieldPlacements placements;
    placements.push_back({.name = Tabs}); // the window's tab control

    addColumn(placements, "Frame1", 28, 32, RowColumns{10, 92, 104, 70, 24},
              TabInputs(GirderKind::Box));
    addResults(placements, GirderKind::Box,
               {"Frame2", "Frame4", 30, RowColumns{14, 64, 80, 174, 24}, QRect(14, 66, 240, 24),
                QRect(272, 66, 240, 24)});

    addColumn(placements, "Frame5", 24, 27, RowColumns{8, 112, 122, 58, 32},
              TabInputs(GirderKind::IBeam));
    addResults(placements, GirderKind::IBeam,
               {"Frame6", "Frame7", 24, RowColumns{10, 60, 72, 146, 24}, QRect(10, 52, 240, 22),
                QRect(10, 80, 240, 22)});

    // One row of the basic parameters: load, span, and the required moments of inertia right
    // of the estimate button.
    constexpr int y = 26;
    placements.push_back(labelledRow("Frame3", y, RowColumns{10, 96, 106, 64, 16}, Load));
    placements.push_back(labelledRow("Frame3", y, RowColumns{204, 30, 236, 56, 16}, Span));
    placements.push_back(
        labelledRow("Frame3", y, RowColumns{438, 16, 456, 100, 34}, RequiredMomentX));
    placements.push_back(
        labelledRow("Frame3", y, RowColumns{604, 16, 622, 100, 34}, RequiredMomentY));
    return placements;
}

} // namespace

const runtime::FieldPlacements &GirderPlacements() {
    static const runtime::FieldPlacements placements = girderPlacements();
    return placements;
}

} // namespace girder

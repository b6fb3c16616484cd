#include "ui/workclassplacements.h"

#include "form/workclassform.h"

namespace workclass {
namespace {

using runtime::FieldPlacement;

constexpr int dutyTop = 30;
constexpr int rowStep = 32;
// The maximum load stands under the rule that closes the duty rows; the five loads under the
// label "其中：".
constexpr int maximumLoadTop = dutyTop + 3 * rowStep + 14;
constexpr int firstLoadTop = maximumLoadTop + rowStep + 28;

QString label(int number) {
    return QStringLiteral("Label%1").arg(number);
}

// A row of the frame: caption on the left, field, unit on the right.
FieldPlacement captionedRow(const QString &name, int top, int labelNumber, int unitWidth) {
    return {.name = name,
            .frame = QStringLiteral("Frame1"),
            .geometry = {126, top, 80, 24},
            .labelName = label(labelNumber),
            .labelGeometry = {12, top, 112, 24},
            .unitName = label(labelNumber + 1),
            .unitGeometry = {212, top, unitWidth, 24}};
}

// Load i and its share: the label between them ("吨      占") is the window's; the share's
// "%" is its unit.
FieldPlacement loadOf(std::size_t load) {
    return {.name = field::Loads[load],
            .frame = QStringLiteral("Frame1"),
            .geometry = {30, firstLoadTop + rowStep * static_cast<int>(load), 80, 24}};
}

FieldPlacement shareOf(std::size_t load) {
    const int top = firstLoadTop + rowStep * static_cast<int>(load);
    return {.name = field::Shares[load],
            .frame = QStringLiteral("Frame1"),
            .geometry = {204, top, 80, 24},
            .unitName = label(11 + 2 * static_cast<int>(load)),
            .unitGeometry = {290, top, 20, 24}};
}

runtime::FieldPlacements makePlacements() {
    runtime::FieldPlacements placements{
        captionedRow(field::HoursPerDay, dutyTop, 1, 110),
        captionedRow(field::MinutesPerCycle, dutyTop + rowStep, 3, 110),
        captionedRow(field::DesignLife, dutyTop + 2 * rowStep, 5, 110),
        captionedRow(field::MaximumLoad, maximumLoadTop, 7, 40),
    };
    for (std::size_t load = 0; load < field::Loads.size(); ++load) {
        placements.push_back(loadOf(load));
        placements.push_back(shareOf(load));
    }
    placements.push_back({.name = field::WorkingClass, .geometry = {356, 56, 294, 42}});
    return placements;
}

} // namespace

const runtime::FieldPlacements &WorkclassPlacements() {
    static const runtime::FieldPlacements placements = makePlacements();
    return placements;
}

} // namespace workclass

/*
 * Builds the complete table of the window's fields once: four captioned rows for the duty and the
 * maximum load, five load and share pairs, and the result field. The rows sit 32 pixels apart in
 * Frame1. WorkclassFields builds the table on its first call and hands out the same table
 * afterwards.
 */
#include "ui/workclassfields.h"

namespace workclass {
namespace {

using runtime::FieldRole;
using runtime::FieldRow;
using runtime::Reading;

constexpr int dutyTop = 30;
constexpr int rowStep = 32;
// The maximum load stands under the rule that closes the duty rows; the five loads under the
// label "其中：".
constexpr int maximumLoadTop = dutyTop + 3 * rowStep + 14;
// With dutyTop 30 and rowStep 32, the maximum load sits at 140 and the first load at 200, so the
// fifth load sits at 328.
constexpr int firstLoadTop = maximumLoadTop + rowStep + 28;

QString label(int number) {
    return QStringLiteral("Label%1").arg(number);
}

// A row of the frame: caption on the left, field, unit on the right.
FieldRow captionedRow(const QString &name, int top, int labelNumber, const QString &caption,
                      const QString &symbol, const QString &unit, int unitWidth) {
    // The caption takes labelNumber and the unit labelNumber + 1, so callers pass 1, 3, 5 and 7 to
    // get Label1 to Label8.
    return {.name = name,
            .role = FieldRole::Input,
            .caption = caption,
            .symbol = symbol,
            .unit = unit,
            .reading = Reading::Lenient,
            .frame = QStringLiteral("Frame1"),
            .geometry = {126, top, 80, 24},
            .labelName = label(labelNumber),
            .labelGeometry = {12, top, 112, 24},
            .unitName = label(labelNumber + 1),
            .unitGeometry = {212, top, unitWidth, 24}};
}

// Load i and its share: the label between them ("吨      占") is the window's; the share's
// "%" is its unit.
FieldRow loadOf(int load) {
    // load must lie in 0..4 to index field::Loads. The row has no caption or label of its own.
    return {.name = field::Loads[static_cast<std::size_t>(load)],
            .role = FieldRole::Input,
            .symbol = QStringLiteral("Q%1").arg(load + 1),
            .unit = QStringLiteral("吨"),
            .reading = Reading::Lenient,
            .frame = QStringLiteral("Frame1"),
            .geometry = {30, firstLoadTop + rowStep * load, 80, 24}};
}

FieldRow shareOf(int load) {
    const int top = firstLoadTop + rowStep * load;
    // The unit labels are Label11 to Label19, all odd, leaving the even numbers between them for
    // the window's labels.
    return {.name = field::Shares[static_cast<std::size_t>(load)],
            .role = FieldRole::Input,
            .symbol = QStringLiteral("P%1").arg(load + 1),
            .unit = QStringLiteral("%"),
            .reading = Reading::Lenient,
            .frame = QStringLiteral("Frame1"),
            .geometry = {204, top, 80, 24},
            .unitName = label(11 + 2 * load),
            .unitGeometry = {290, top, 20, 24}};
}

runtime::FieldTable makeTable() {
    runtime::FieldTable table{
        captionedRow(field::HoursPerDay, dutyTop, 1, "1、每天工作时间", "t", "小时", 110),
        captionedRow(field::MinutesPerCycle, dutyTop + rowStep, 3, "2、每", "T", "分钟循环一次",
                     110),
        captionedRow(field::DesignLife, dutyTop + 2 * rowStep, 5, "3、设计寿命", "Y",
                     "年(270天/年)", 110),
        captionedRow(field::MaximumLoad, maximumLoadTop, 7, "最大载荷", "Qmax", "吨", 40),
    };
    // Each load is followed by its share, keeping the table in reading order.
    for (int load = 0; load < 5; ++load) {
        table.push_back(loadOf(load));
        table.push_back(shareOf(load));
    }
    // The result field has no frame; its geometry matches the result column's left edge of 356 and
    // width of 294.
    table.push_back({.name = field::WorkingClass,
                     .role = FieldRole::Result,
                     .initialText = QStringLiteral("A/m"),
                     .geometry = {356, 56, 294, 42}});
    return table;
}

} // namespace

const runtime::FieldTable &WorkclassFields() {
    // C++ initialises this static once, on the first call, and each later call returns the same
    // table.
    static const runtime::FieldTable table = makeTable();
    return table;
}

} // namespace workclass

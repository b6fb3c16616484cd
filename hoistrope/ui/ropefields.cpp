/*
 * Builds the table that describes each field of Form1: its role, caption, symbol, unit, list items
 * and the place of the field and its label. Three helpers lay out the rows. Lists go on the left
 * at x 196, and lengths go on the right at x 566 with their labels at 484, with rows 38 pixels
 * apart from y 16. Results sit under the button at y 222 and 260. RopeFields builds the table on
 * its first call and hands the same one to every later caller.
 */
#include "ui/ropefields.h"

#include "runtime/ui/formwidgets.h"

namespace hoistrope {
namespace {

using runtime::ArrayName;
using runtime::FieldControl;
using runtime::FieldRole;
using runtime::FieldRow;
using runtime::Reading;

constexpr int rowStep = 38;
constexpr int lengthLabelX = 484;
constexpr int lengthFieldX = 566;

// A list of the left column, nothing chosen at start; rows 38 pixels apart.
FieldRow listRow(int row, const QString &name, const QString &caption, const QString &labelName,
                 const QStringList &items) {
    // Row 2 gives y = 16 + 38 × 2 = 92; the label sits 2 pixels lower and is 4 pixels shorter than
    // the 28-pixel field.
    const int y = 16 + rowStep * row;
    return {.name = name,
            .role = FieldRole::Choice,
            .caption = caption,
            .control = FieldControl::List,
            .geometry = {196, y, 196, 28},
            .labelName = labelName,
            .labelGeometry = {16, y + 2, 176, 24},
            .items = items};
}

// A length or the load in the right column, in the same rows as the lists.
FieldRow lengthRow(int row, const QString &name, const QString &caption, const QString &symbol,
                   const QString &unit, int labelIndex) {
    const int y = 16 + rowStep * row;
    return {.name = name,
            .role = FieldRole::Input,
            .caption = caption,
            .symbol = symbol,
            .unit = unit,
            .reading = Reading::Lenient,
            .geometry = {lengthFieldX, y, 150, 28},
            .labelName = ArrayName("Label5", labelIndex),
            .labelGeometry = {lengthLabelX, y + 2, 82, 24}};
}

// A result under the button, on light blue.
FieldRow resultRow(const QString &name, const QString &caption, int labelIndex, int y,
                   int fieldOffset, int fieldWidth) {
    // The field's x is the label's x plus the offset, so the diameter field starts at 484 + 158 =
    // 642 and the shackle field at 484 + 90 = 574.
    return {.name = name,
            .role = FieldRole::Result,
            .caption = caption,
            .geometry = {lengthLabelX + fieldOffset, y, fieldWidth, 28},
            .labelName = ArrayName("Label4", labelIndex),
            .labelGeometry = {lengthLabelX, y + 2, 156, 24}};
}

runtime::FieldTable makeTable() {
    // The load takes row 3 (y 130) and adds a unit label, Label5 index 7, 156 pixels past the
    // field start, at x 722.
    FieldRow load = lengthRow(3, field::Load, "载荷重：", "Q", "t", 6);
    load.unitName = ArrayName("Label5", 7);
    load.unitGeometry = {lengthFieldX + 156, load.labelGeometry.y(), 20, 24};
    // The strength's unit N/mm² is drawn by the window with a raised 2.
    FieldRow strength = listRow(0, field::Strength, "钢丝绳公称抗拉强度：", "Label1",
                                {"1470", "1570", "1670", "1770", "1870", "1960", "2160"});
    // The unit is kept on the table only; the window draws it itself as separate labels.
    strength.unit = "N/mm²";
    return {
        strength,
        lengthRow(0, field::HookHeight, "H（m）：", "H", "m", 0),
        listRow(1, field::Core, "绳芯材料：", "Label3", {"纤维芯", "钢芯"}),
        lengthRow(1, field::Spread, "L（m）：", "L", "m", 1),
        listRow(2, field::Arrangement, "吊点分布：", "Label2", {"二点起吊", "四点起吊"}),
        lengthRow(2, field::Width, "B（m）：", "B", "m", 2),
        load,
        resultRow(field::RopeDiameter, "钢丝绳直径（mm）：", 0, 222, 158, 100),
        resultRow(field::Shackle, "卸扣型号：", 5, 260, 90, 168),
    };
}

} // namespace

const runtime::FieldTable &RopeFields() {
    // A function-local static, so makeTable runs once and each caller gets a reference to that one
    // table.
    static const runtime::FieldTable table = makeTable();
    return table;
}

} // namespace hoistrope

#include "ui/sheavefields.h"

#include "runtime/ui/formwidgets.h"

namespace sheave {
namespace {

using runtime::FieldControl;
using runtime::FieldRole;
using runtime::FieldRow;
using runtime::Reading;

// An option of the choice frame, 24 pixels below the one before it.
FieldRow arrangementRow(int arrangement, int y, const QString &caption) {
    return {.name = field::ArrangementOptions[arrangement - 1],
            .role = FieldRole::Choice,
            .caption = caption,
            .initialText = arrangement == 1 ? QStringLiteral("1") : QString(),
            .control = FieldControl::Option,
            .frame = QStringLiteral("Frame2"),
            .geometry = {10, y, 212, 22}};
}

// A dimension of the input frame: the caption in its box, the field right of it. Two columns
// (left at 10, right at 200) of six rows 29 pixels apart.
FieldRow dimensionRow(int column, int row, const QString &name, const QString &labelName,
                      const QString &caption, const QString &symbol, const QString &initialText,
                      const QString &unit = QStringLiteral("mm")) {
    const int x = column == 0 ? 10 : 200;
    const int y = 26 + 29 * row;
    return {.name = name,
            .role = FieldRole::Input,
            .caption = caption,
            .symbol = symbol,
            .unit = unit,
            .reading = Reading::Lenient,
            .initialText = initialText,
            .frame = QStringLiteral("Frame1"),
            .geometry = {x + 100, y, 82, 24},
            .labelName = labelName,
            .labelGeometry = {x, y, 96, 24}};
}

} // namespace

const runtime::FieldTable &SheaveFields() {
    static const runtime::FieldTable table{
        {.name = field::Report,
         .role = FieldRole::Result,
         .control = FieldControl::TextBox,
         .geometry = {8, 8, 424, 624}},
        // Rope led off on the same side (1, 2, 3, 7, 8), then on the opposite side; the window
        // writes the two group captions above them.
        arrangementRow(1, 54, "所有动滑轮大小相等"),
        arrangementRow(2, 78, "动滑轮中间有一个小滑轮"),
        arrangementRow(3, 102, "动滑轮中间有两个大滑轮"),
        arrangementRow(7, 126, "带平衡臂动滑轮大小相等"),
        arrangementRow(8, 150, "带平衡臂中有两个大滑轮"),
        arrangementRow(4, 208, "所有动滑轮大小相等"),
        arrangementRow(5, 232, "动滑轮中间有一个小滑轮"),
        arrangementRow(6, 256, "动滑轮中间有两个大滑轮"),
        arrangementRow(9, 280, "带平衡臂动滑轮大小相等"),
        arrangementRow(10, 304, "带平衡臂中有两个大滑轮"),
        dimensionRow(0, 0, field::LiftHeight, "Label1", "起升高度H", "H", "34000"),
        dimensionRow(1, 0, field::MovingSheave, "Label6", "   R1", "R1", "450"),
        dimensionRow(0, 1, field::UpperLimit, "Label2", "上极限h0", "h0", "2884"),
        dimensionRow(1, 1, field::FixedSheave, "Label7", "   R2", "R2", "450"),
        dimensionRow(0, 2, field::FixedSheaveX, "Label3", "   l0", "l0", "1565"),
        dimensionRow(1, 2, field::SmallSheave, "Label8", "小滑轮R3", "R3", "300"),
        dimensionRow(0, 3, field::FixedSheaveDrop, "Label4", "    h", "h", "0"),
        dimensionRow(1, 3, field::LargeSheave, "Label9", "大滑轮R4", "R4", "560"),
        dimensionRow(0, 4, field::DrumRadius, "Label5", "   R0", "R0", "800"),
        dimensionRow(1, 4, field::ReevingRatio, "Label10", "滑轮倍率n", "n", "6", {}),
        dimensionRow(0, 5, field::BalanceArmX, "Label14", "   l1", "l1", "2068"),
        dimensionRow(1, 5, field::BalanceArmDrop, "Label13", "   h1", "h1", "625"),
    };
    return table;
}

} // namespace sheave

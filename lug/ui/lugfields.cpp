#include "ui/lugfields.h"

#include "runtime/ui/formwidgets.h"

namespace lug {
namespace {

using runtime::FieldRole;
using runtime::FieldRow;
using runtime::Reading;

// A row of the lug geometry frame: caption on the left, field, unit on the right; rows 32
// pixels apart.
FieldRow geometryRow(int row, const QString &name, const QString &caption, const QString &symbol,
                     const QString &unit, Reading reading) {
    const int y = 30 + 32 * row;
    return {.name = name,
            .role = FieldRole::Input,
            .caption = caption,
            .symbol = symbol,
            .unit = unit,
            .reading = reading,
            .frame = QStringLiteral("Frame1"),
            .geometry = {146, y - 2, 120, 26},
            .labelName = runtime::ArrayName("Label1", row),
            .labelGeometry = {14, y, 128, 22},
            .unitName = runtime::ArrayName("Label2", row),
            .unitGeometry = {274, y, 50, 22}};
}

// A verdict of the results frame, in red on a locked field; rows 30 pixels apart.
FieldRow sectionVerdict(int row, const QString &name, const QString &caption) {
    const int y = 28 + 30 * row;
    return {.name = name,
            .role = FieldRole::Verdict,
            .caption = caption,
            .frame = QStringLiteral("Frame3"),
            .geometry = {98, y - 2, 278, 26},
            .labelName = runtime::ArrayName("Label6", row),
            .labelGeometry = {12, y, 84, 22}};
}

} // namespace

const runtime::FieldTable &LugFields() {
    static const runtime::FieldTable table{
        geometryRow(0, field::Force, "吊耳受力F：", "F", "吨", Reading::Lenient),
        geometryRow(1, field::Angle, "夹角θ:", "θ", "°", Reading::Lenient),
        geometryRow(2, field::BaseLength, "吊耳底部L：", "L", "mm", Reading::Lenient),
        // The hole diameter alone is read strictly: it is halved through its text.
        geometryRow(3, field::HoleDiameter, "开孔直径(2r)：", "2r", "mm", Reading::Strict),
        geometryRow(4, field::TopRadius, "上端圆角半径R：", "R", "mm", Reading::Lenient),
        geometryRow(5, field::Thickness, "吊耳板厚度δ：", "δ", "mm", Reading::Lenient),
        // The unit N/mm² is drawn by the window with a raised 2.
        {.name = field::Allowable,
         .role = FieldRole::Input,
         .caption = "对应[σ]值",
         .symbol = "[σ]",
         .unit = "N/mm²",
         .reading = Reading::Lenient,
         .frame = "Frame2",
         .geometry = {96, 28, 110, 26},
         .labelName = "Label3",
         .labelGeometry = {14, 30, 80, 22}},
        sectionVerdict(0, field::BaseVerdict, "断面A1－B1"),
        sectionVerdict(1, field::BesideHoleVerdict, "断面A2－B2"),
        sectionVerdict(2, field::HoleVerdict, "断面A3－B3"),
        sectionVerdict(3, field::WeldVerdict, "焊缝验算："),
        {.name = field::Conclusion,
         .role = FieldRole::Verdict,
         .caption = "结论：",
         .frame = "Frame4",
         .geometry = {174, 26, 154, 26},
         .labelName = "Label7",
         .labelGeometry = {130, 30, 44, 22}},
    };
    return table;
}

} // namespace lug

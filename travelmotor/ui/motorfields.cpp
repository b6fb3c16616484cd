#include "ui/motorfields.h"

#include "runtime/ui/formwidgets.h"

namespace travelmotor {
namespace {

using runtime::FieldControl;
using runtime::FieldRole;
using runtime::FieldRow;
using runtime::Reading;

// The list's prompt is also its caption; picked, it counts as no type.
const QString craneTypePrompt = QStringLiteral("起重机类型");

// Rows of the known quantities frame, 30 pixels apart; row 0 is the crane type.
constexpr int inputTop = 24;
constexpr int rowPitch = 30;

// A known quantity: caption, field and unit in one row of the frame. A pure number has no
// unit; the window writes its usual range where the unit stands.
FieldRow quantityRow(int row, const QString &name, const QString &labelName, const QString &caption,
                     const QString &symbol, const QString &unitName, const QString &unit) {
    const int y = inputTop + row * rowPitch;
    return {.name = name,
            .role = FieldRole::Input,
            .caption = caption,
            .symbol = symbol,
            .unit = unit,
            .reading = Reading::Lenient,
            .frame = QStringLiteral("Frame2"),
            .geometry = {106, y, 146, 22},
            .labelName = labelName,
            .labelGeometry = {12, y + 2, 92, 18},
            .unitName = unit.isEmpty() ? QString() : unitName,
            .unitGeometry = {258, y + 2, 92, 18}};
}

// A result of the row below the frames: caption, field and unit side by side from left.
FieldRow resultRow(int &left, const QString &name, const QString &labelName, const QString &caption,
                   int width, const QString &unitName, const QString &unit, int unitWidth) {
    constexpr int y = 316;
    FieldRow result{.name = name,
                    .role = FieldRole::Result,
                    .caption = caption,
                    .unit = unit,
                    .geometry = {left + 30, y + 1, width, 24},
                    .labelName = labelName,
                    .labelGeometry = {left, y + 4, 30, 18},
                    .unitName = unitName,
                    .unitGeometry = {left + 30 + width + 4, y + 4, unitWidth, 18}};
    left += 30 + width + 4 + unitWidth + 10;
    return result;
}

runtime::FieldTable motorFields() {
    int left = 144;
    return {
        {.name = field::CraneType,
         .role = FieldRole::Choice,
         .caption = craneTypePrompt,
         .initialText = craneTypePrompt,
         .control = FieldControl::List,
         .frame = QStringLiteral("Frame2"),
         .geometry = {106, inputTop, 146, 22},
         .labelName = QStringLiteral("Label3"),
         .labelGeometry = {12, inputTop + 2, 92, 18},
         .items = {craneTypePrompt, QStringLiteral("桥式起重机"),
                   QStringLiteral("门式和门座式起重机"), QStringLiteral("铁路起重机"),
                   QStringLiteral("建筑塔式起重机"), QStringLiteral("桥架上的小车")},
         .editable = true},
        quantityRow(1, field::HoistLoad, "Label4", "起升载荷", "Q", "Label5", "Kg"),
        quantityRow(2, field::DeadWeight, "Label6", "自重载荷", "G", "Label7", "Kg"),
        quantityRow(3, field::WindResistance, "Label8", "风阻力(室外)", "W", "Label9", "Kg"),
        quantityRow(4, field::WheelDiameter, "Label1", "车轮直径", "D", "Label2", "mm"),
        quantityRow(5, field::TravelSpeed, "Label10", "运行速度", "v", "Label11", "m/min"),
        quantityRow(6, field::MotorCount, "Label12", "电机数量", "n", "Label13", "台"),
        quantityRow(7, field::Efficiency, "Label14", "传动效率", "η", {}, {}),
        quantityRow(8, field::PowerFactor, "Label15", "功率增大系数", "k", {}, {}),
        // Power and torque are doubles of up to 15 digits; the speed, a single, has 7 at most.
        resultRow(left, field::Power, "Label18", "功率", 120, "Label19", "KW", 22),
        resultRow(left, field::Torque, "Label20", "扭矩", 120, "Label21", "Nm", 22),
        resultRow(left, field::WheelSpeed, "Label22", "转速", 80, "Label23", "r/min", 40),
    };
}

} // namespace

const runtime::FieldTable &MotorFields() {
    static const runtime::FieldTable table = motorFields();
    return table;
}

} // namespace travelmotor

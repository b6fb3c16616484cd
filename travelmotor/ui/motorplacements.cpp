#include "ui/motorplacements.h"

#include "form/motorform.h"

namespace travelmotor {
namespace {

using runtime::FieldPlacement;

// Rows of the known quantities frame, 30 pixels apart; row 0 is the crane type.
constexpr int inputTop = 24;
constexpr int rowPitch = 30;

// A known quantity: caption, field and unit in one row of the frame. A pure number has no unit
// label; the window writes its usual range where the unit stands.
FieldPlacement quantityRow(int row, const QString &name, const QString &labelName,
                           const QString &unitName) {
    const int y = inputTop + row * rowPitch;
    return {.name = name,
            .frame = QStringLiteral("Frame2"),
            .geometry = {106, y, 146, 22},
            .labelName = labelName,
            .labelGeometry = {12, y + 2, 92, 18},
            .unitName = unitName,
            .unitGeometry = {258, y + 2, 92, 18}};
}

// A result of the row below the frames: caption, field and unit side by side from left.
FieldPlacement resultRow(int &left, const QString &name, const QString &labelName, int width,
                         const QString &unitName, int unitWidth) {
    constexpr int y = 316;
    FieldPlacement result{.name = name,
                          .geometry = {left + 30, y + 1, width, 24},
                          .labelName = labelName,
                          .labelGeometry = {left, y + 4, 30, 18},
                          .unitName = unitName,
                          .unitGeometry = {left + 30 + width + 4, y + 4, unitWidth, 18}};
    left += 30 + width + 4 + unitWidth + 10;
    return result;
}

runtime::FieldPlacements motorPlacements() {
    int left = 144;
    return {
        {.name = field::CraneType,
         .frame = QStringLiteral("Frame2"),
         .geometry = {106, inputTop, 146, 22},
         .labelName = QStringLiteral("Label3"),
         .labelGeometry = {12, inputTop + 2, 92, 18}},
        quantityRow(1, field::HoistLoad, "Label4", "Label5"),
        quantityRow(2, field::DeadWeight, "Label6", "Label7"),
        quantityRow(3, field::WindResistance, "Label8", "Label9"),
        quantityRow(4, field::WheelDiameter, "Label1", "Label2"),
        quantityRow(5, field::TravelSpeed, "Label10", "Label11"),
        quantityRow(6, field::MotorCount, "Label12", "Label13"),
        quantityRow(7, field::Efficiency, "Label14", {}),
        quantityRow(8, field::PowerFactor, "Label15", {}),
        // Power and torque are doubles of up to 15 digits; the speed, a single, has 7 at most.
        resultRow(left, field::Power, "Label18", 120, "Label19", 22),
        resultRow(left, field::Torque, "Label20", 120, "Label21", 22),
        resultRow(left, field::WheelSpeed, "Label22", 80, "Label23", 40),
    };
}

} // namespace

const runtime::FieldPlacements &MotorPlacements() {
    static const runtime::FieldPlacements placements = motorPlacements();
    return placements;
}

} // namespace travelmotor

#pragma once

#include "runtime/ui/formfields.h"

// The fields of dunmoor's window `mian`: the crane type and the eight known quantities of the
// travel drive, and the power, torque and wheel speed of each motor.
namespace travelmotor {

namespace field {
inline const QString CraneType = QStringLiteral("Combo1");
inline const QString HoistLoad = QStringLiteral("Text1");      // Q, kg
inline const QString DeadWeight = QStringLiteral("Text2");     // G, kg
inline const QString WindResistance = QStringLiteral("Text3"); // W, kg
inline const QString WheelDiameter = QStringLiteral("Text4");  // D, mm
inline const QString TravelSpeed = QStringLiteral("Text5");    // v, m/min
inline const QString MotorCount = QStringLiteral("Text6");     // n
inline const QString Efficiency = QStringLiteral("Text7");     // η
inline const QString PowerFactor = QStringLiteral("Text8");    // k
inline const QString Power = QStringLiteral("Text9");          // kW per motor
inline const QString Torque = QStringLiteral("Text10");        // Nm
inline const QString WheelSpeed = QStringLiteral("Text11");    // r/min
} // namespace field

// The table of the window's fields, in reading order. The frame Frame2 is the window's.
const runtime::FieldTable &MotorFields();

} // namespace travelmotor

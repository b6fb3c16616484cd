#pragma once

#include "core/travelmotor.h"
#include "runtime/form/formcases.h"
#include "runtime/form/formmodel.h"

#include <QString>

// dunmoor's form: the crane type and the eight known quantities of the travel drive, and the
// power, torque and wheel speed of each motor.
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

// The button that sizes the motors, and the one that clears the form.
inline const QString CalculateAction = QStringLiteral("Command1");
inline const QString ClearAction = QStringLiteral("Command2");

// The notice given when the wheel lies outside the table of rolling coefficients, and its title.
QString WheelOutsideText();
QString WheelOutsideTitle();

// The cause of a stop of the sizing, as a record states it: "功率计算溢出".
QString StopCause(SizingStop stop);
// The words of a stop as the window tells the engineer: its cause, with what to do where there
// is something to do ("请检查输入的数值").
QString StopText(SizingStop stop);

class MotorForm : public runtime::FormModel {
public:
    MotorForm();

    // The known quantities as the form reads them; a number beyond any range is named by its
    // quantity.
    Inputs inputs() const;

    QString stopText(const runtime::RuntimeError &stop) const override;
    // The cause of a stop as the sheet states it: a crane type typed in is named as typed.
    QString stopCause(const runtime::RuntimeError &stop) const;

private:
    double quantity(const QString &name) const;
    void calculate();
};

// dunmoor as its cases see it: a motor form for each case, sized by Command1.
runtime::FormDescription DunmoorForm();

} // namespace travelmotor

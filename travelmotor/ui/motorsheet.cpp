#include "ui/motorsheet.h"

#include "runtime/core/numbers.h"
#include "runtime/ui/handlers.h"
#include "ui/driveunitpicture.h"
#include "ui/motorfields.h"

namespace travelmotor {
namespace {

// Reads one known quantity; a number beyond any range is named by its quantity, the caption
// without the remark in brackets ("风阻力(室外)" is the 风阻力).
double readQuantity(const runtime::FormFields &fields, const QString &name) {
    try {
        return fields.number(name);
    } catch (const runtime::RuntimeError &error) {
        const QString quantity = fields.row(name).caption.section(QLatin1Char('('), 0, 0);
        throw runtime::RuntimeError(error.kind(),
                                    runtime::FromQt(quantity) + "的数值超出范围，请检查输入");
    }
}

// The window's result fields with the symbols of their steps.
const QList<std::pair<QString, std::string>> &resultFields() {
    static const QList<std::pair<QString, std::string>> fields{
        {field::Power, "P"}, {field::Torque, "M"}, {field::WheelSpeed, "N"}};
    return fields;
}

} // namespace

Inputs ReadInputs(const runtime::FormFields &fields) {
    Inputs inputs;
    inputs.craneType = runtime::FromQt(fields.text(field::CraneType));
    inputs.hoistLoad = readQuantity(fields, field::HoistLoad);
    inputs.deadWeight = readQuantity(fields, field::DeadWeight);
    inputs.windResistance = readQuantity(fields, field::WindResistance);
    inputs.wheelDiameter = readQuantity(fields, field::WheelDiameter);
    inputs.travelSpeed = readQuantity(fields, field::TravelSpeed);
    inputs.motorCount = readQuantity(fields, field::MotorCount);
    inputs.efficiency = readQuantity(fields, field::Efficiency);
    inputs.powerFactor = readQuantity(fields, field::PowerFactor);
    return inputs;
}

QString WheelOutsideText() {
    return QStringLiteral("您选择的车轮不在范围内");
}

QString WheelOutsideTitle() {
    return QStringLiteral("注意！");
}

QString ResultText(const Result &result, const runtime::CalculationStep &step) {
    // The wheel speed is kept as a single and written in its precision.
    if (step.symbol == "N" && result.wheelSpeed)
        return runtime::ToQt(runtime::NumberText(*result.wheelSpeed));
    return runtime::ToQt(runtime::NumberText(step.value));
}

runtime::SheetContent MotorSheet(const runtime::FormFields &fields) {
    runtime::SheetContent sheet;
    sheet.inputs = runtime::SheetInputs(fields);
    Result result;
    try {
        result = Calculate(ReadInputs(fields));
    } catch (const runtime::RuntimeError &error) {
        result.stop = error; // a field beyond the range of a number
    }
    if (!result.wheel.inRange)
        sheet.verdicts.append({fields.row(field::WheelDiameter).caption, WheelOutsideText()});
    // The results of each motor as the window's fields show them.
    for (const auto &[name, symbol] : resultFields()) {
        if (const runtime::CalculationStep *step = result.step(symbol))
            sheet.verdicts.append({fields.row(name).caption,
                                   ResultText(result, *step) + u' ' + fields.row(name).unit});
    }
    sheet.valueText = [result](const runtime::CalculationStep &step) {
        return ResultText(result, step);
    };
    sheet.outcome = std::move(result);
    sheet.picture = {DriveUnitPictureSize, [](QPainter &painter, const QFont &labels) {
                         // The callouts' 7 points beside the window's 9.
                         QFont callouts = labels;
                         callouts.setPixelSize(labels.pixelSize() * 7 / 9);
                         PaintDriveUnit(painter, callouts);
                     }};
    return sheet;
}

} // namespace travelmotor

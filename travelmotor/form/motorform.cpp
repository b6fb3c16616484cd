#include "form/motorform.h"

#include "runtime/core/numbers.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace travelmotor {
namespace {

using runtime::FieldKind;
using runtime::FieldRole;
using runtime::FormField;
using runtime::Optional;
using runtime::Range;
using runtime::Reading;
using runtime::Required;
using runtime::TypedField;

// A transmission gives out at most what it takes in.
constexpr double fullEfficiency = 1;

// The list's prompt is also its caption; picked, it counts as no type.
const QString craneTypePrompt = QStringLiteral("起重机类型");

// The wind acts on cranes outdoors only, as its caption says in brackets; the sheet writes
// them as a Chinese text does.
FormField windResistance() {
    FormField wind =
        TypedField(field::WindResistance, "风阻力(室外)", "W", "Kg", Optional(Range::NonNegative));
    wind.recordCaption = QStringLiteral("风阻力（室外）");
    return wind;
}

const runtime::SharedSchema &motorSchema() {
    static const runtime::SharedSchema schema =
        std::make_shared<runtime::FormSchema>(runtime::FormTable{
            {.name = field::CraneType,
             .role = FieldRole::Choice,
             .caption = craneTypePrompt,
             .initialText = craneTypePrompt,
             .kind = FieldKind::List,
             .items = {craneTypePrompt, QStringLiteral("桥式起重机"),
                       QStringLiteral("门式和门座式起重机"), QStringLiteral("铁路起重机"),
                       QStringLiteral("建筑塔式起重机"), QStringLiteral("桥架上的小车")},
             .editable = true},
            // The hoisting load may be 0 (the crane travelling empty); the wind only acts on
            // cranes outdoors, and is left empty indoors. The motors are counted whole; the
            // efficiency is at most 1, as inputs() asks besides.
            TypedField(field::HoistLoad, "起升载荷", "Q", "Kg", Required(Range::NonNegative)),
            TypedField(field::DeadWeight, "自重载荷", "G", "Kg", Required(Range::Positive)),
            windResistance(),
            TypedField(field::WheelDiameter, "车轮直径", "D", "mm", Required(Range::Positive)),
            TypedField(field::TravelSpeed, "运行速度", "v", "m/min", Required(Range::Positive)),
            TypedField(field::MotorCount, "电机数量", "n", "台",
                       runtime::RequiredWhole(Range::Positive)),
            TypedField(field::Efficiency, "传动效率", "η", {}, Required(Range::Positive)),
            TypedField(field::PowerFactor, "功率增大系数", "k", {}, Required(Range::Positive)),
            runtime::ShownField(field::Power, "功率", {}, "KW"),
            runtime::ShownField(field::Torque, "扭矩", {}, "Nm"),
            runtime::ShownField(field::WheelSpeed, "转速", {}, "r/min"),
        });
    return schema;
}

// The form's result fields with the symbols of their steps.
const QList<std::pair<QString, std::string>> &resultFields() {
    static const QList<std::pair<QString, std::string>> fields{
        {field::Power, "P"}, {field::Torque, "M"}, {field::WheelSpeed, "N"}};
    return fields;
}

// A result in its precision; a step that the sizing did not reach leaves its field as the form
// began.
template <typename Number>
void writeResult(runtime::FormModel &form, const QString &name,
                 const std::optional<Number> &value) {
    if (value)
        form.setText(name, QString::fromStdString(runtime::NumberText(*value)));
}

// A wheel beyond the table, as a record states what it means for the sizing.
QString wheelOutsideStatement(double wheelDiameter) {
    return QStringLiteral("D = %1 mm，大于滚动摩擦系数表的最大车轮直径 %2 mm，f 按 0 计")
        .arg(QString::fromStdString(runtime::FormulaNumber(wheelDiameter)),
             QString::fromStdString(runtime::NumberText(LargestTabulatedWheel)));
}

// The sheet's numbers, per quantity: the wheel diameter as typed, the coefficients as their
// tables give them, the resistance in whole N, the power in kW to two decimals as motors are
// rated, the torque in N·m to one decimal and the wheel speed in r/min to two decimals.
QString sheetValueText(const runtime::CalculationStep &step) {
    static const std::map<std::string, const char *> patterns{
        {"F", "0"}, {"P", "0.00"}, {"M", "0.0"}, {"N", "0.00"}};
    if (const auto pattern = patterns.find(step.symbol); pattern != patterns.end())
        return QString::fromStdString(runtime::FormatNumber(step.value, pattern->second));
    if (step.symbol == "D")
        return QString::fromStdString(runtime::FormulaNumber(step.value));
    return QString::fromStdString(runtime::NumberText(step.value));
}

// The power, torque and speed of each motor, as the sheet writes their steps.
QList<runtime::SheetVerdict> motorVerdicts(const runtime::SheetContent &sheet) {
    QList<runtime::SheetVerdict> verdicts;
    for (const auto &[name, symbol] : resultFields()) {
        if (const runtime::CalculationStep *step = sheet.outcome.step(symbol))
            verdicts.append({QString::fromStdString(step->meaning),
                             runtime::StepValueText(sheet, *step) + u' ' +
                                 runtime::RecordUnit(QString::fromStdString(step->unit))});
    }
    return verdicts;
}

runtime::SheetContent motorSheet(const runtime::FormModel &form) {
    const auto &motors = static_cast<const MotorForm &>(form);
    runtime::SheetContent sheet;
    sheet.inputs = runtime::SheetInputs(form);
    // The list's prompt left standing is no type: the record says none was chosen.
    for (runtime::SheetInput &input : sheet.inputs)
        if (input.caption == craneTypePrompt && input.value == craneTypePrompt)
            input.value = QStringLiteral("未选择");
    Result result;
    try {
        result = Calculate(motors.inputs());
    } catch (const runtime::RuntimeError &error) {
        result.stop = error; // a field beyond the range of a number
    }
    if (result.stop)
        result.stop = runtime::RuntimeError(result.stop->kind(),
                                            motors.stopCause(*result.stop).toStdString());
    sheet.valueText = sheetValueText;
    sheet.outcome = std::move(result);
    if (const runtime::CalculationStep *wheel = sheet.outcome.step("D");
        wheel && !wheel->check->passes)
        sheet.verdicts.append(
            {QString::fromStdString(wheel->meaning), wheelOutsideStatement(wheel->value)});
    sheet.verdicts.append(motorVerdicts(sheet));
    return sheet;
}

} // namespace

QString WheelOutsideText() {
    return QStringLiteral("您选择的车轮不在范围内");
}

QString WheelOutsideTitle() {
    return QStringLiteral("注意！");
}

QString StopCause(SizingStop stop) {
    switch (stop) {
    case SizingStop::ResistanceOverflow:
        return QStringLiteral("运行阻力计算溢出");
    case SizingStop::PowerOverflow:
        return QStringLiteral("功率计算溢出");
    case SizingStop::TorqueOverflow:
        return QStringLiteral("扭矩计算溢出");
    case SizingStop::SpeedOverflow:
        return QStringLiteral("转速计算溢出");
    case SizingStop::EfficiencyZero:
        return QStringLiteral("传动效率为零，无法计算功率");
    case SizingStop::NoMotors:
        return QStringLiteral("电机数量为零，无法计算功率");
    case SizingStop::NoCraneType:
        return QStringLiteral("未选择起重机类型");
    case SizingStop::UnknownCraneType:
        return QStringLiteral("起重机类型不在列表中");
    case SizingStop::WheelDiameterZero:
        break;
    }
    return QStringLiteral("车轮直径为零，无法计算转速");
}

QString StopText(SizingStop stop) {
    switch (stop) {
    case SizingStop::ResistanceOverflow:
    case SizingStop::PowerOverflow:
    case SizingStop::TorqueOverflow:
    case SizingStop::SpeedOverflow:
        return StopCause(stop) + QStringLiteral("，请检查输入的数值");
    case SizingStop::NoCraneType:
        return QStringLiteral("请选择起重机类型！");
    case SizingStop::UnknownCraneType:
        return StopCause(stop) + QStringLiteral("，请从列表中选择起重机类型！");
    case SizingStop::EfficiencyZero:
    case SizingStop::NoMotors:
    case SizingStop::WheelDiameterZero:
        break;
    }
    return StopCause(stop);
}

MotorForm::MotorForm() : FormModel(motorSchema()) {
    addAction(CalculateAction, [this] { calculate(); });
    // Every field back to what it showed at start; the crane type to its prompt.
    addAction(ClearAction, [this] { reset(); });
}

// Reads one known quantity; a number beyond any range is named by its quantity, the caption
// without the remark in brackets ("风阻力(室外)" is the 风阻力). A field left empty, not a
// number or outside its values is named as the reading of its row names it.
double MotorForm::quantity(const QString &name) const {
    try {
        return number(name);
    } catch (const runtime::RuntimeError &error) {
        if (error.kind() != runtime::ErrorKind::Overflow)
            throw;
        const QString quantity = field(name).caption.section(QLatin1Char('('), 0, 0);
        throw runtime::RuntimeError(
            error.kind(), (quantity + QStringLiteral("的数值超出范围，请检查输入")).toStdString());
    }
}

Inputs MotorForm::inputs() const {
    Inputs inputs;
    // The prompt of the list is no type: the sizing asks for one.
    const QString craneType = text(field::CraneType);
    if (craneType != craneTypePrompt)
        inputs.craneType = craneType.toStdString();
    inputs.hoistLoad = quantity(field::HoistLoad);
    inputs.deadWeight = quantity(field::DeadWeight);
    inputs.windResistance = quantity(field::WindResistance);
    inputs.wheelDiameter = quantity(field::WheelDiameter);
    inputs.travelSpeed = quantity(field::TravelSpeed);
    inputs.motorCount = quantity(field::MotorCount);
    inputs.efficiency = quantity(field::Efficiency);
    if (inputs.efficiency > fullEfficiency)
        throw runtime::RuntimeError(
            runtime::ErrorKind::InvalidCall,
            (runtime::FieldName(field(field::Efficiency).caption.toStdString()) +
             " 必须大于 0 且不大于 1"));
    inputs.powerFactor = quantity(field::PowerFactor);
    return inputs;
}

// A type typed in that the list does not hold is named as typed, between quotes, so that a
// blank typed with it shows.
QString MotorForm::stopText(const runtime::RuntimeError &stop) const {
    if (stop.is(SizingStop::UnknownCraneType))
        return stopCause(stop) + QStringLiteral("，请从列表中选择起重机类型！");
    return runtime::CauseText<SizingStop>(stop, StopText);
}

QString MotorForm::stopCause(const runtime::RuntimeError &stop) const {
    if (stop.is(SizingStop::UnknownCraneType))
        return QStringLiteral("起重机类型“%1”不在列表中").arg(text(field::CraneType));
    return runtime::CauseText<SizingStop>(stop, StopCause);
}

// Writes each result that the sizing reached; a step that stopped it leaves its field and those
// after it as the form began, so that no result of earlier inputs stands beside new ones, and
// its cause is told after the results that were formed.
void MotorForm::calculate() {
    resetResults();
    // The fields show values alone; the sheet works the formulas out when it is printed.
    const Result result = Calculate(inputs(), Working::ValuesOnly);
    if (!result.wheel.inRange)
        inform({WheelOutsideText(), runtime::InformationMessage, WheelOutsideTitle()});
    writeResult(*this, field::Power, result.power);
    writeResult(*this, field::Torque, result.torque);
    writeResult(*this, field::WheelSpeed, result.wheelSpeed);
    if (result.stop)
        throw *result.stop;
}

runtime::FormDescription DunmoorForm() {
    return {.info = {QStringLiteral("dunmoor"), QStringLiteral("【dunmoor】(3合1电机)"),
                     QStringLiteral("三合一电机起重机运行机构的电机功率、扭矩与车轮转速计算")},
            .makeModel = [] { return std::make_unique<MotorForm>(); },
            .caseActions = {CalculateAction},
            .sheet = motorSheet};
}

} // namespace travelmotor

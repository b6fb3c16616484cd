#include "form/workclassform.h"

#include "runtime/core/numbers.h"

#include <functional>
#include <string>
#include <vector>

namespace workclass {
namespace {

using runtime::FieldRole;
using runtime::FormField;
using runtime::Optional;
using runtime::Range;
using runtime::Reading;
using runtime::Required;

// The name of a load or share, by its row: "载荷2", "载荷2所占百分比"; empty for other fields.
QString loadRowName(const QString &name) {
    for (std::size_t i = 0; i < field::Loads.size(); ++i) {
        if (name == field::Loads[i])
            return QStringLiteral("载荷%1").arg(i + 1);
        if (name == field::Shares[i])
            return QStringLiteral("载荷%1所占百分比").arg(i + 1);
    }
    return {};
}

// Load i and its share have no caption of their own: the window writes "吨      占" between
// them, and the sheet names them by their row. The first load is the spectrum's own; loads 2
// to 5 are given only where the crane lifts them, and a row left empty adds nothing.
FormField loadOf(std::size_t load) {
    return {.name = field::Loads[load],
            .symbol = QStringLiteral("Q%1").arg(load + 1),
            .unit = QStringLiteral("吨"),
            .reading = Reading::Lenient,
            .takes = load == 0 ? Required(Range::Positive) : Optional(Range::NonNegative),
            .recordCaption = loadRowName(field::Loads[load])};
}

FormField shareOf(std::size_t load) {
    return {.name = field::Shares[load],
            .symbol = QStringLiteral("P%1").arg(load + 1),
            .unit = QStringLiteral("%"),
            .reading = Reading::Lenient,
            .takes = load == 0 ? Required(Range::Percent) : Optional(Range::Percent),
            .recordCaption = loadRowName(field::Shares[load])};
}

// The window cuts the caption of the minutes per cycle in two around its field ("2、每",
// "分钟循环一次"); the sheet names the quantity whole.
FormField minutesPerCycle() {
    FormField minutes = runtime::TypedField(field::MinutesPerCycle, "2、每", "T", "分钟循环一次",
                                            Optional(Range::NonNegative));
    minutes.recordCaption = QStringLiteral("每个工作循环时间");
    return minutes;
}

FormField designLife() {
    FormField life = runtime::TypedField(field::DesignLife, "3、设计寿命", "Y", "年(270天/年)",
                                         Required(Range::Positive));
    life.recordCaption = QStringLiteral("设计寿命（每年270个工作日）");
    return life;
}

runtime::FormTable makeTable() {
    // The minutes per cycle and the maximum load divide: left empty or 0 they are told as
    // missing, once each, by the selection's own message; what they refuse is a negative value.
    runtime::FormTable table{
        runtime::TypedField(field::HoursPerDay, "1、每天工作时间", "t", "小时",
                            Required(Range::Positive)),
        minutesPerCycle(),
        designLife(),
        runtime::TypedField(field::MaximumLoad, "最大载荷", "Qmax", "吨",
                            Optional(Range::NonNegative)),
    };
    for (std::size_t load = 0; load < field::Loads.size(); ++load) {
        table.push_back(loadOf(load));
        table.push_back(shareOf(load));
    }
    table.push_back({.name = field::WorkingClass,
                     .role = FieldRole::Result,
                     .initialText = QStringLiteral("A/m")});
    return table;
}

const runtime::SharedSchema &workclassSchema() {
    static const runtime::SharedSchema schema = std::make_shared<runtime::FormSchema>(makeTable());
    return schema;
}

// The units of the duty as a record writes them; the window's unit labels read on from its
// captions ("分钟循环一次", "年(270天/年)").
QString recordUnit(const runtime::SheetInput &input) {
    if (input.symbol == u"t")
        return QStringLiteral("h");
    if (input.symbol == u"T")
        return QStringLiteral("min");
    if (input.symbol == u"Y")
        return QStringLiteral("年");
    return input.unit;
}

// A value the class matrix is entered with, as the sheet writes it: the first of the writings
// (shortest first) that lies in the same band as the value itself, so that a value next to a
// bound of its band keeps the digits that place it there.
std::string bandedText(const std::vector<std::string> &writings,
                       const std::function<bool(double written)> &sameBand) {
    for (const std::string &written : writings)
        if (sameBand(runtime::ReadNumber(written)))
            return written;
    return writings.back();
}

// C to four significant digits (whole cycles from 1000 on), Kp to four significant digits;
// more where that would carry either over a bound of its band.
std::function<QString(const runtime::CalculationStep &)>
lookupValueText(const ClassSelection &selection) {
    const double cycles = selection.steps.empty() ? 0 : selection.steps.front().value;
    const std::string cyclesText =
        bandedText({runtime::RecordNumber(cycles), runtime::FormulaNumber(cycles),
                    runtime::NumberText(cycles)},
                   [cycles](double written) { return CycleRow(written) == CycleRow(cycles); });
    const float factor = selection.loadSpectrumFactor;
    const std::string factorText = bandedText(
        {runtime::RecordNumber(factor), runtime::NumberText(factor)}, [factor](double written) {
            return SpectrumColumn(runtime::ToSingle(written)) == SpectrumColumn(factor);
        });
    return [cyclesText, factorText](const runtime::CalculationStep &step) {
        return QString::fromStdString(step.symbol == "C" ? cyclesText : factorText);
    };
}

// The class as the class matrix gives it: the row of C (its utilisation class), the column of
// Kp (its load state), and the class in their cell.
QList<runtime::SheetVerdict> classVerdicts(const ClassSelection &selection,
                                           const QString &cyclesText, const QString &factorText) {
    const ClassCell cell = *selection.cell;
    const QString utilisation = QStringLiteral("U%1").arg(cell.row);
    const QString loadState = QStringLiteral("Q%1").arg(cell.column + 1);
    return {
        {QStringLiteral("利用等级"),
         QStringLiteral("%1：%2（C = %3 次）")
             .arg(utilisation, QString::fromStdString(CycleBand(cell.row)), cyclesText)},
        {QStringLiteral("载荷状态"),
         QStringLiteral("%1：%2（Kp = %3）")
             .arg(loadState, QString::fromStdString(SpectrumBand(cell.column)), factorText)},
        {QStringLiteral("工作级别"),
         QStringLiteral("%1：由利用等级 %2 与载荷状态 %3 查工作级别表所得")
             .arg(QString::fromStdString(*selection.workingClass), utilisation, loadState)},
    };
}

// The selection of the form, with the class found and where the class matrix gives it; a stop
// in the engineer's words.
runtime::SheetContent workclassSheet(const runtime::FormModel &form) {
    const auto &workclassForm = static_cast<const WorkclassForm &>(form);
    runtime::SheetContent sheet;
    sheet.inputs = runtime::SheetInputs(form);
    for (runtime::SheetInput &input : sheet.inputs)
        input.unit = recordUnit(input);
    ClassSelection selection;
    try {
        selection = workclassForm.selection();
    } catch (const runtime::RuntimeError &error) {
        selection.stopped = ClassStop::Arithmetic; // a field beyond the range of a number
        selection.stop = error;
    }
    if (selection.stopped == ClassStop::SharesAboveHundred)
        selection.stop = runtime::RuntimeError(
            selection.stop->kind(), SharesAboveHundredText(selection.shareSum).toStdString());
    else if (selection.stop)
        selection.stop = runtime::RuntimeError(
            selection.stop->kind(), workclassForm.stopText(*selection.stop).toStdString());
    sheet.valueText = lookupValueText(selection);
    if (selection.cell) {
        const auto &steps = selection.steps;
        sheet.verdicts =
            classVerdicts(selection, sheet.valueText(steps[0]), sheet.valueText(steps[1]));
    }
    sheet.outcome = std::move(selection);
    return sheet;
}

} // namespace

QString MissingInputText() {
    return QStringLiteral("参数未全部输入！");
}

QString FactorAboveOneText(float factor) {
    return QStringLiteral("载荷谱系数 Kp = %1，大于 1：各载荷所占百分比之和超过 100%，"
                          "或有载荷大于最大载荷，无法确定工作级别。")
        .arg(QString::fromStdString(runtime::NumberText(factor)));
}

QString SharesAboveHundredText(double shareSum) {
    return QStringLiteral("各载荷所占百分比之和为 %1%，超过 100%，无法确定工作级别。")
        .arg(QString::fromStdString(runtime::NumberText(shareSum)));
}

QString FieldSpokenName(const runtime::FormModel &form, const QString &name) {
    if (const QString row = loadRowName(name); !row.isEmpty())
        return row;
    if (name == field::MinutesPerCycle)
        return QStringLiteral("每次循环时间");
    return QString::fromStdString(runtime::FieldName(form.field(name).caption.toStdString()));
}

QString StopTitle() {
    return QStringLiteral("出错啦！");
}

QString StopText(ClassStop stop) {
    switch (stop) {
    case ClassStop::MissingInputs:
        return QStringLiteral("每次循环时间T或最大载荷Qmax为0，无法计算");
    case ClassStop::FactorAboveOne:
        return QStringLiteral("载荷谱系数Kp大于1：各载荷所占百分比之和超过100%，"
                              "或有载荷大于最大载荷，无法确定工作级别");
    case ClassStop::SharesAboveHundred:
        return QStringLiteral("各载荷所占百分比之和超过100%，无法确定工作级别");
    case ClassStop::Arithmetic:
        break; // an arithmetic stop keeps the cause of the operation that failed
    }
    return {};
}

WorkclassForm::WorkclassForm() : FormModel(workclassSchema()) {
    addAction(CalculateAction, [this] { calculate(); });
    addAction(ClearAction, [this] { clearAll(); });
}

double WorkclassForm::value(const QString &name) const {
    const runtime::FormField &described = field(name);
    const std::string typed = text(name).toStdString();
    try {
        return runtime::ReadFieldNumber(typed, described.reading, {}, schema().wording(),
                                        described.takes);
    } catch (const runtime::RuntimeError &) {
        // The name is worked out only for the message of a field that cannot be taken.
        return runtime::ReadFieldNumber(typed, described.reading,
                                        FieldSpokenName(*this, name).toStdString(),
                                        schema().wording(), described.takes);
    }
}

ClassSelection WorkclassForm::selection(Formulas formulas) const {
    Duty duty;
    LoadSpectrum spectrum;
    // The two divisors first: left empty or 0 they are told as missing, once each, before any
    // other field is asked for; the selection then stops on them whatever the others hold.
    duty.minutesPerCycle = value(field::MinutesPerCycle);
    spectrum.maximumLoad = value(field::MaximumLoad);
    if (duty.minutesPerCycle != 0 && spectrum.maximumLoad != 0) {
        duty.hoursPerDay = value(field::HoursPerDay);
        duty.designLifeYears = value(field::DesignLife);
        for (std::size_t i = 0; i < spectrum.loads.size(); ++i) {
            spectrum.loads[i] = value(field::Loads[i]);
            spectrum.shares[i] = value(field::Shares[i]);
        }
    }
    return SelectWorkingClass(duty, spectrum, formulas);
}

QString WorkclassForm::stopText(const runtime::RuntimeError &stop) const {
    return runtime::CauseText<ClassStop>(stop, StopText);
}

// A selection that stops leaves the class as the form began. No class is no stop of the
// calculation: the engineer is told why in a box of its own, once for each missing divisor.
void WorkclassForm::calculate() {
    resetResults();
    const ClassSelection selection = this->selection(Formulas::Omitted);
    if (selection.stopped == ClassStop::MissingInputs) {
        for (int i = 0; i < selection.missingInputs; ++i)
            inform({MissingInputText(), runtime::InformationMessage, StopTitle()});
        return;
    }
    if (selection.stopped == ClassStop::SharesAboveHundred) {
        inform(
            {SharesAboveHundredText(selection.shareSum), runtime::InformationMessage, StopTitle()});
        return;
    }
    if (selection.stopped == ClassStop::FactorAboveOne) {
        inform({FactorAboveOneText(selection.loadSpectrumFactor), runtime::InformationMessage,
                StopTitle()});
        return;
    }
    if (selection.stop)
        throw *selection.stop; // a number beyond range, told as every such error
    setText(field::WorkingClass, QString::fromStdString(*selection.workingClass));
}

void WorkclassForm::clearAll() {
    for (const QString &name : schema().inputNames())
        clear(name);
    resetResults();
}

runtime::FormDescription ArdmereForm() {
    return {.info = {"ardmere", "【ardmere】",
                     "起重机工作级别计算：由工作时间、循环时间、设计寿命和载荷谱求工作级别A1～A8"},
            .makeModel = [] { return std::make_unique<WorkclassForm>(); },
            .caseActions = {CalculateAction},
            .sheet = workclassSheet};
}

} // namespace workclass

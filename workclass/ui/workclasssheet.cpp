/*
 * Reads the duty and load spectrum from the window's fields and hands them to SelectWorkingClass,
 * supplies the texts of the window's stop messages, and builds the calculation sheet.
 * WorkclassSheet names the caption-less load rows, runs the selection while turning a RuntimeError
 * into an arithmetic stop, and adds the working class as a verdict only when one was found.
 */
#include "ui/workclasssheet.h"

#include "runtime/core/numbers.h"
#include "runtime/ui/handlers.h"
#include "ui/workclassfields.h"

namespace workclass {

ClassSelection SelectFromFields(const runtime::FormFields &fields) {
    const Duty duty{fields.number(field::HoursPerDay), fields.number(field::MinutesPerCycle),
                    fields.number(field::DesignLife)};
    LoadSpectrum spectrum;
    spectrum.maximumLoad = fields.number(field::MaximumLoad);
    // Loads and shares are read pairwise by index, so field::Loads and field::Shares need at least
    // as many entries as spectrum.loads holds.
    for (std::size_t i = 0; i < spectrum.loads.size(); ++i) {
        spectrum.loads[i] = fields.number(field::Loads[i]);
        spectrum.shares[i] = fields.number(field::Shares[i]);
    }
    return SelectWorkingClass(duty, spectrum);
}

QString MissingInputText() {
    return QStringLiteral("参数未全部输入！");
}

QString FactorAboveOneText(float factor) {
    return QStringLiteral("载荷谱系数 Kp = %1，大于 1：各载荷所占百分比之和超过 100%，"
                          "或有载荷大于最大载荷，无法确定工作级别。")
        .arg(runtime::ToQt(runtime::NumberText(factor)));
}

QString StopTitle() {
    return QStringLiteral("出错啦！");
}

namespace {

// The five loads and their shares have no caption of their own in the window: the sheet
// names them by their row.
QList<runtime::SheetInput> namedInputs(const runtime::FormFields &fields) {
    QList<runtime::SheetInput> inputs = runtime::SheetInputs(fields);
    int load = 0;
    for (runtime::SheetInput &input : inputs) {
        if (!input.caption.isEmpty())
            continue;
        // A share row takes the number of the load counted last, so it must follow its load: a
        // load row then its % row give 载荷1 and 载荷1所占百分比, while a % row before any load would get
        // 0.
        if (input.unit == QStringLiteral("%"))
            input.caption = QStringLiteral("载荷%1所占百分比").arg(load);
        else
            input.caption = QStringLiteral("载荷%1").arg(++load);
    }
    return inputs;
}

} // namespace

runtime::SheetContent WorkclassSheet(const runtime::FormFields &fields) {
    runtime::SheetContent sheet;
    sheet.inputs = namedInputs(fields);
    ClassSelection selection;
    try {
        selection = SelectFromFields(fields);
    } catch (const runtime::RuntimeError &error) {
        selection.stopped = ClassStop::Arithmetic; // a field beyond the range of a number
        selection.stop = error;
    }
    if (selection.workingClass)
        sheet.verdicts.append({QStringLiteral("工作级别"), runtime::ToQt(*selection.workingClass)});
    // Kp as the window's message names it; C in the same shortest form.
    const float factor = selection.loadSpectrumFactor;
    // The factor is captured by value, so the text stays valid after the selection is moved into
    // sheet.outcome below.
    sheet.valueText = [factor](const runtime::CalculationStep &step) {
        return runtime::ToQt(step.symbol == "Kp" ? runtime::NumberText(factor)
                                                 : runtime::NumberText(step.value));
    };
    sheet.outcome = std::move(selection);
    return sheet;
}

} // namespace workclass

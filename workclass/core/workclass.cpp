#include "core/workclass.h"

#include "runtime/core/numbers.h"

namespace workclass {
namespace {

using runtime::Checked;
using runtime::Divide;
using runtime::Power;
using runtime::Substitute;

// Row bounds of total cycles; each band includes its upper bound. Cycles above the last bound
// fall in the last row.
constexpr std::array<double, 9> cycleBounds = {16000,  32000,   63000,   125000, 250000,
                                               500000, 1000000, 2000000, 4000000};

// Column bounds of the load spectrum factor, compared as singles; each includes its upper bound.
constexpr std::array<float, 4> spectrumBounds = {0.125f, 0.25f, 0.5f, 1.0f};

constexpr const char *A1 = "A1/1Bm";
constexpr const char *A2 = "A2/1Bm";
constexpr const char *A3 = "A3/1Bm";
constexpr const char *A4 = "A4/1Am";
constexpr const char *A5 = "A5/2m";
constexpr const char *A6 = "A6/3m";
constexpr const char *A7 = "A7/4m";
constexpr const char *A8 = "A8/5m";

constexpr std::array<std::array<const char *, 4>, 10> classMatrix = {{
    {A1, A1, A1, A2},
    {A1, A1, A2, A3},
    {A1, A2, A3, A4},
    {A2, A3, A4, A5},
    {A3, A4, A5, A6},
    {A4, A5, A6, A7},
    {A5, A6, A7, A8},
    {A6, A7, A8, A8},
    {A7, A8, A8, A8},
    {A8, A8, A8, A8},
}};

// A band as the class matrix heads it: "lower < symbol ≤ upper"; the first band has no lower
// bound, and a band beyond the last bound (the last row) no upper one.
template <typename Bound, std::size_t count>
std::string band(const std::array<Bound, count> &bounds, std::size_t index,
                 const std::string &symbol) {
    if (index == 0)
        return symbol + " ≤ " + runtime::NumberText(bounds[0]);
    if (index == count)
        return symbol + " > " + runtime::NumberText(bounds[count - 1]);
    return runtime::NumberText(bounds[index - 1]) + " < " + symbol + " ≤ " +
           runtime::NumberText(bounds[index]);
}

// The factor's sum written out for the loads: "(10/10)³×50/100+(5/10)³×30/100+…". A row left
// empty adds nothing and is left out; the first load is always written.
std::string spectrumSum(const LoadSpectrum &spectrum) {
    std::string sum;
    for (std::size_t i = 0; i < spectrum.loads.size(); ++i) {
        if (i > 0 && spectrum.loads[i] == 0 && spectrum.shares[i] == 0)
            continue;
        if (!sum.empty())
            sum += "+";
        sum += Substitute("(%1/%2)³×%3/100",
                          {spectrum.loads[i], spectrum.maximumLoad, spectrum.shares[i]});
    }
    return sum;
}

void selectSteps(const Duty &duty, const LoadSpectrum &spectrum, Formulas formulas,
                 ClassSelection &selection) {
    const bool written = formulas == Formulas::Written;
    const double cycles = selection.add(
        {"C",
         "总工作循环次数",
         "t×270×Y×60/T",
         written ? Substitute("%1×270×%2×60/%3",
                              {duty.hoursPerDay, duty.designLifeYears, duty.minutesPerCycle})
                 : std::string(),
         TotalCycles(duty),
         "次",
         {}});
    const float factor = LoadSpectrumFactor(spectrum);
    selection.loadSpectrumFactor = factor;
    selection.add({"Kp",
                   "载荷谱系数",
                   "Σ(Qi/Qmax)³×Pi/100",
                   written ? spectrumSum(spectrum) : std::string(),
                   factor,
                   "",
                   {}});
    selection.cell = ClassCellOf(cycles, factor);
    if (selection.cell) {
        selection.workingClass = ClassAt(*selection.cell);
    } else {
        selection.stopped = ClassStop::FactorAboveOne;
        selection.stop =
            runtime::RuntimeError(runtime::ErrorKind::InvalidCall, ClassStop::FactorAboveOne);
    }
}

} // namespace

double TotalCycles(const Duty &duty) {
    const double hours = Checked(Checked(duty.hoursPerDay * 270) * duty.designLifeYears);
    return Divide(Checked(hours * 60), duty.minutesPerCycle);
}

float LoadSpectrumFactor(const LoadSpectrum &spectrum) {
    double sum = 0;
    for (std::size_t i = 0; i < spectrum.loads.size(); ++i) {
        const double ratio = Divide(spectrum.loads[i], spectrum.maximumLoad);
        // The cube is the power operator of the hand formula, (load / maximum load) ^ 3.
        sum = Checked(sum + Checked(Power(ratio, 3) * Divide(spectrum.shares[i], 100)));
    }
    return runtime::ToSingle(sum);
}

std::size_t CycleRow(double totalCycles) {
    std::size_t row = 0;
    while (row < cycleBounds.size() && totalCycles > cycleBounds[row])
        ++row;
    return row;
}

std::optional<std::size_t> SpectrumColumn(float loadSpectrumFactor) {
    for (std::size_t column = 0; column < spectrumBounds.size(); ++column)
        if (loadSpectrumFactor <= spectrumBounds[column])
            return column;
    return std::nullopt;
}

std::optional<ClassCell> ClassCellOf(double totalCycles, float loadSpectrumFactor) {
    const auto column = SpectrumColumn(loadSpectrumFactor);
    if (!column)
        return std::nullopt;
    return ClassCell{CycleRow(totalCycles), *column};
}

std::string CycleBand(std::size_t row) {
    return band(cycleBounds, row, "C");
}

std::string SpectrumBand(std::size_t column) {
    return band(spectrumBounds, column, "Kp");
}

std::string ClassAt(ClassCell cell) {
    return classMatrix[cell.row][cell.column];
}

std::optional<std::string> WorkingClass(double totalCycles, float loadSpectrumFactor) {
    const auto cell = ClassCellOf(totalCycles, loadSpectrumFactor);
    return cell ? std::optional<std::string>(ClassAt(*cell)) : std::nullopt;
}

ClassSelection SelectWorkingClass(const Duty &duty, const LoadSpectrum &spectrum,
                                  Formulas formulas) {
    ClassSelection selection;
    // A cycle divides by its minutes, each load ratio by the maximum load.
    for (const double divisor : {duty.minutesPerCycle, spectrum.maximumLoad})
        selection.missingInputs += divisor == 0 ? 1 : 0;
    if (selection.missingInputs > 0) {
        selection.stopped = ClassStop::MissingInputs;
        selection.stop =
            runtime::RuntimeError(runtime::ErrorKind::DivisionByZero, ClassStop::MissingInputs);
        return selection;
    }
    try {
        for (const double share : spectrum.shares)
            selection.shareSum = Checked(selection.shareSum + share);
        if (selection.shareSum > AllShares + ShareSumTolerance) {
            selection.stopped = ClassStop::SharesAboveHundred;
            selection.stop = runtime::RuntimeError(runtime::ErrorKind::InvalidCall,
                                                   ClassStop::SharesAboveHundred);
            return selection;
        }
        selectSteps(duty, spectrum, formulas, selection);
    } catch (const runtime::RuntimeError &error) {
        selection.stopped = ClassStop::Arithmetic;
        selection.stop = error;
    }
    return selection;
}

} // namespace workclass

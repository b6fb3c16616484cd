#pragma once

#include "runtime/core/calculation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The working class of a crane, A1 to A8, from how much it works (total cycles over its design
// life) and how heavy its loads are (the load spectrum factor of five representative loads).
namespace workclass {

struct Duty {
    double hoursPerDay = 0;
    double minutesPerCycle = 0;
    double designLifeYears = 0; // years of 270 working days
};

struct LoadSpectrum {
    double maximumLoad = 0;         // t
    std::array<double, 5> loads{};  // t
    std::array<double, 5> shares{}; // %
};

// Total working cycles over the design life, multiplied in the order of the hand calculation:
// ((hours × 270) × years) × 60, divided by the minutes per cycle last.
double TotalCycles(const Duty &duty);

// Kp = Σ (load i / maximum load)³ × (share i / 100), summed in double precision in the order
// of the loads, then kept as a single as the class table reads it.
float LoadSpectrumFactor(const LoadSpectrum &spectrum);

// The class matrix: its rows are bands of total cycles, the utilisation classes U0 to U9; its
// columns bands of the load spectrum factor, the load states Q1 to Q4. Each band includes its
// upper bound.
struct ClassCell {
    std::size_t row = 0;    // 0 for U0 (C ≤ 16000) to 9 for U9 (C > 4000000)
    std::size_t column = 0; // 0 for Q1 (Kp ≤ 0.125) to 3 for Q4 (0.5 < Kp ≤ 1)
};

// The row of a number of cycles, compared as a double against whole numbers.
std::size_t CycleRow(double totalCycles);
// The column of a load spectrum factor, compared as a single; none above Kp = 1.
std::optional<std::size_t> SpectrumColumn(float loadSpectrumFactor);
// The cell of the two, none above Kp = 1.
std::optional<ClassCell> ClassCellOf(double totalCycles, float loadSpectrumFactor);
// The bands as the class matrix heads them: "500000 < C ≤ 1000000", "0.5 < Kp ≤ 1".
std::string CycleBand(std::size_t row);
std::string SpectrumBand(std::size_t column);
// The class text of a cell, such as "A5/2m".
std::string ClassAt(ClassCell cell);

// The class text of the class matrix, such as "A5/2m". No class exists above Kp = 1.
std::optional<std::string> WorkingClass(double totalCycles, float loadSpectrumFactor);

// Why a selection found no class. All but Arithmetic are the stop's own cause; an arithmetic
// stop keeps the cause of the operation that failed.
enum class ClassStop {
    MissingInputs = 1,  // the minutes per cycle or the maximum load is zero
    FactorAboveOne,     // Kp above 1: no column of the class matrix holds it
    Arithmetic,         // a number beyond the range of the calculation; its error is the stop
    SharesAboveHundred, // the shares of the loads add up to more than 100 %
};

// The shares of the five loads are parts of the working time: together at most 100 %. Shares
// typed with decimals may add up to a hair above it in binary arithmetic; that is still 100 %.
constexpr double AllShares = 100;
constexpr double ShareSumTolerance = 1e-9;

// The selection as the hand calculation goes: the total cycles C, then the load spectrum
// factor Kp, then the cell of the class matrix for both and its class; a Kp above 1 has no
// column and stops it. Shares that add up to more than 100 % stop it before C: the load
// spectrum they describe cannot exist.
struct ClassSelection : runtime::CalculationOutcome {
    std::optional<ClassStop> stopped;
    // How many of the two divisors (minutes per cycle, maximum load) are zero.
    int missingInputs = 0;
    double shareSum = 0; // %, once the divisors are there
    float loadSpectrumFactor = 0;
    std::optional<ClassCell> cell; // where the class was found
    std::optional<std::string> workingClass;
};

// Whether the steps carry their formulas with the numbers: the sheet prints them, while the
// class alone needs only the values (and writing the numbers costs more than the arithmetic).
enum class Formulas { Written, Omitted };

ClassSelection SelectWorkingClass(const Duty &duty, const LoadSpectrum &spectrum,
                                  Formulas formulas = Formulas::Written);

} // namespace workclass

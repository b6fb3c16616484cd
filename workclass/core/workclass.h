#pragma once

#include "runtime/core/calculation.h"

#include <array>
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
// factor Kp checked against 1, then the class the matrix gives for both. Shares that add up to
// more than 100 % stop it before C: the load spectrum they describe cannot exist.
struct ClassSelection : runtime::CalculationOutcome {
    std::optional<ClassStop> stopped;
    // How many of the two divisors (minutes per cycle, maximum load) are zero.
    int missingInputs = 0;
    double shareSum = 0; // %, once the divisors are there
    float loadSpectrumFactor = 0;
    std::optional<std::string> workingClass;
};

// Whether the steps carry their formulas with the numbers: the sheet prints them, while the
// class alone needs only the values (and writing the numbers costs more than the arithmetic).
enum class Formulas { Written, Omitted };

ClassSelection SelectWorkingClass(const Duty &duty, const LoadSpectrum &spectrum,
                                  Formulas formulas = Formulas::Written);

} // namespace workclass

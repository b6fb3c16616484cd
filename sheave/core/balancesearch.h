#pragma once

#include "core/sheavelayout.h"
#include "runtime/core/calculation.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The balance position of the hook block at every 500 mm of the lift.
namespace sheave {

// 0.618 rather than the golden ratio to full precision, so that results match the hand
// calculation digit for digit.
constexpr double SectionRatio = 0.618;
// The search ends when the bounds agree to this fraction of the upper bound.
constexpr double StopTolerance = 0.0001;
// The hook block is stepped down through the lift in steps of this many mm.
constexpr double HeightStep = 500;
// A lift longer than this many steps is refused before any line is written: such a report is
// no longer a hoist, and would only hold the window for minutes.
constexpr int MaxReportLines = 100000;
// A search over any interval that the window can hold settles in well under a hundred values;
// this bound only ends one that can never settle.
constexpr int MaxSearchEvaluations = 2000;

// The block is searched for between 1 mm from the drum axis and 1 mm short of the fixed sheave
// axis; a shorter l0 leaves no span between them, and the block would hang under the drum.
constexpr double LowerSearchBound = 1;
constexpr double ShortestFixedSheaveDistance = 2 * LowerSearchBound;

// Where a search ended: the middle x of its final interval, and whether that interval still
// reaches an end of the search range (1 or l0 − 1). Then the pull only kept falling toward that
// end: no balance lies within the range, and x is the end, not a balance position.
struct SearchEnd {
    double x = 0;
    bool onBound = false;
};

// Golden-section search for the x between 1 and l0 − 1 at which balanceValue is smallest,
// evaluating balanceValue once after each narrowing. Raises runtime::RuntimeError
// (SearchSpanEmpty, SearchUnsettled) when l0 leaves no interval or the search cannot settle.
SearchEnd BalanceSearch(double l0, const std::function<double(double x)> &balanceValue);

// The search for the balance of the hook block at depth y for arrangement 1 to 10.
SearchEnd BalanceDistance(const SheaveLayout &layout, int arrangement, double y);

// The balance distance in whole millimetres as the report writes it ("1437"). Raises
// runtime::RuntimeError (DistanceUnderHalfMillimetre) when x rounds to 0 mm: no digit would be
// left to read back.
std::string WholeMillimetres(double x);

// One height of the lift: the depth y of the block axis below the drum axis, the height
// H + h0 − y of the hook above its lowest position, the balance distance x and its whole
// millimetres as the report writes them. A height whose search ended on an end of its range has
// no balance there: balanced is false, x is that end and distance is empty; upperBound is the
// range's upper end l0 − 1, for the report to name the range.
struct BalanceRow {
    double y = 0;
    double height = 0;
    double x = 0;
    std::string distance;
    bool balanced = true;
    double upperBound = 0;
};

// The balance report of a lift: the steps that fix the search (the upper bound of x and the
// lowest depth of the block), then one row per height, highest first. Where the report cannot
// go on, stop holds the cause and the rows before it stand; when the cause lies in the row of
// one height, stopHeight is that height.
struct BalanceReport : runtime::CalculationOutcome {
    std::vector<BalanceRow> rows;
    std::optional<double> stopHeight;
};

// The report of arrangement 1 to 10 (arrangement 0, none chosen, gives an empty report): the
// block stepped from the upper limit h0 down through the lifting height H in 500 mm steps. An l0
// of 2 mm or less stops it before any row (SearchSpanTooShort): the search range 1 to l0 − 1
// would be empty or lie under the drum.
BalanceReport ReportBalance(const SheaveLayout &layout, double H, int arrangement);

} // namespace sheave

#include "core/balancesearch.h"

#include "runtime/core/numbers.h"
#include "runtime/core/runtimeerror.h"

#include <cmath>

namespace sheave {

using runtime::ErrorKind;
using runtime::RuntimeError;

SearchEnd BalanceSearch(double l0, const std::function<double(double x)> &balanceValue) {
    const double upperBound = l0 - 1;
    double b = upperBound;
    double a = LowerSearchBound;
    double x1 = b - (b - 1) * SectionRatio;
    double x2 = (b - 1) * SectionRatio + 1;
    double f1 = balanceValue(x1);
    double f2 = balanceValue(x2);
    int evaluations = 2;
    for (;;) {
        if (b == 0)
            throw RuntimeError(ErrorKind::DivisionByZero, SheaveStop::SearchSpanEmpty);
        if (std::fabs(1 - a / b) < StopTolerance)
            break;
        if (evaluations >= MaxSearchEvaluations)
            throw RuntimeError(ErrorKind::InvalidCall, SheaveStop::SearchUnsettled);
        // Equal values move the lower bound.
        if (f1 >= f2) {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = (b - a) * SectionRatio + a;
            f2 = balanceValue(x2);
        } else {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - (b - a) * SectionRatio;
            f1 = balanceValue(x1);
        }
        ++evaluations;
    }
    // A bound that never moved: every narrowing went toward it, the pull still falling there.
    return {runtime::Checked((a + b) / 2), a == LowerSearchBound || b == upperBound};
}

SearchEnd BalanceDistance(const SheaveLayout &layout, int arrangement, double y) {
    return BalanceSearch(layout.l0, [&](double x) { return layout.SideForce(arrangement, y, x); });
}

std::string WholeMillimetres(double x) {
    std::string whole = runtime::FormatNumber(x, "######");
    if (whole.empty())
        throw RuntimeError(ErrorKind::TypeMismatch, SheaveStop::DistanceUnderHalfMillimetre);
    return whole;
}

namespace {

const RuntimeError liftTooLong(ErrorKind::Overflow, SheaveStop::LiftTooLong);

// The rows of the descent from h0 to H + h0 in 500 mm steps; the end and the step are fixed when
// the descent starts. A height that cannot be computed ends the report there: its cause is the
// report's stop and the height its stopHeight. A cause of the lift as a whole is raised.
void descend(const SheaveLayout &layout, double H, double end, int arrangement,
             BalanceReport &report) {
    int lines = 0;
    for (double y = layout.h0; y <= end; y += HeightStep) {
        if (++lines > MaxReportLines)
            throw liftTooLong;
        const double height = runtime::Checked(H + layout.h0 - y);
        try {
            const SearchEnd found = BalanceDistance(layout, arrangement, y);
            report.rows.push_back(
                {.y = y,
                 .height = height,
                 .x = found.x,
                 .distance = found.onBound ? std::string() : WholeMillimetres(found.x),
                 .balanced = !found.onBound,
                 .upperBound = layout.l0 - 1});
        } catch (const RuntimeError &stop) {
            report.stop = stop;
            report.stopHeight = height;
            return;
        }
        if (y + HeightStep == y)
            throw RuntimeError(ErrorKind::Overflow, SheaveStop::UpperLimitTooLarge);
    }
}

} // namespace

BalanceReport ReportBalance(const SheaveLayout &layout, double H, int arrangement) {
    BalanceReport report;
    if (arrangement < 1 || arrangement > ArrangementCount)
        return report;
    try {
        report.add({.symbol = "xmax",
                    .meaning = "滑轮与卷筒的距离x的搜索上界",
                    .formula = "l0−1",
                    .substituted = runtime::Substitute("%1−1", {layout.l0}),
                    .value = layout.l0 - 1,
                    .unit = "mm",
                    .check = {}});
        // An l0 of 2 mm or less leaves no x between 1 and l0 − 1: the search would end at once
        // on the bound, or outside it, under the drum or beyond its axis (x = −1 for l0 = 0).
        if (!(layout.l0 > ShortestFixedSheaveDistance))
            throw RuntimeError(ErrorKind::InvalidCall, SheaveStop::SearchSpanTooShort);
        if (H / HeightStep >= MaxReportLines)
            throw liftTooLong;
        const double end = H + layout.h0;
        if (!std::isfinite(end))
            throw RuntimeError(ErrorKind::Overflow, SheaveStop::LowestDepthOutOfRange);
        report.add({.symbol = "ymax",
                    .meaning = "吊钩在最低位置时滑轮组轴线在卷筒轴线下的深度",
                    .formula = "H+h0",
                    .substituted = runtime::Substitute("%1+%2", {H, layout.h0}),
                    .value = end,
                    .unit = "mm",
                    .check = {}});
        descend(layout, H, end, arrangement, report);
    } catch (const RuntimeError &error) {
        report.stop = error;
    }
    return report;
}

} // namespace sheave

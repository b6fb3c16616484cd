#include "core/balancesearch.h"
#include "initiallayout.h"
#include "runtime/core/runtimeerror.h"

#include <QTest>

#include <cmath>
#include <limits>

using sheave::BalanceReport;
using sheave::BalanceRow;
using sheave::SheaveLayout;
using sheave::SheaveStop;

namespace {

constexpr double initialLift = 34000;

QStringList heightsOf(const BalanceReport &report) {
    QStringList heights;
    for (const BalanceRow &row : report.rows)
        heights << QString::number(row.height);
    return heights;
}

QStringList distancesOf(const BalanceReport &report) {
    QStringList distances;
    for (const BalanceRow &row : report.rows)
        distances << QString::fromStdString(row.distance);
    return distances;
}

} // namespace

Q_DECLARE_METATYPE(SheaveStop)

// The balance report of a lift: a golden-section search for the distance x at every 500 mm,
// and where the report stops, its cause and height.
class TolvaneCoreTest : public QObject {
    Q_OBJECT
private slots:
    void initialArrangementOneReportsEveryHeight();
    void firstAndLastDistanceOfEveryArrangement_data();
    void firstAndLastDistanceOfEveryArrangement();
    void liftingHeightSetsTheLines_data();
    void liftingHeightSetsTheLines();
    void shortestSpanSettlesAtOnce();
    void searchEndingOnItsBoundIsNoBalance_data();
    void searchEndingOnItsBoundIsNoBalance();
    void noArrangementWritesNothing();
    void searchAlwaysEnds();
    void undefinedStepStopsTheReport_data();
    void undefinedStepStopsTheReport();
};

void TolvaneCoreTest::initialArrangementOneReportsEveryHeight() {
    const BalanceReport report = sheave::ReportBalance(initialLayout(), initialLift, 1);
    QVERIFY(!report.stop);
    QCOMPARE(report.rows.size(), 69u);
    for (std::size_t i = 0; i < report.rows.size(); ++i) {
        const BalanceRow &row = report.rows[i];
        QCOMPARE(row.height, 34000.0 - 500 * static_cast<double>(i));
        QCOMPARE(row.y, 2884.0 + 500 * static_cast<double>(i));
        QCOMPARE(row.distance, std::string("1437"));
    }
}

void TolvaneCoreTest::firstAndLastDistanceOfEveryArrangement_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<QString>("atTop");
    QTest::addColumn<QString>("atBottom");
    const int top[] = {1437, 1438, 1227, 1193, 1193, 972, 1527, 1526, 1297, 1293};
    const int bottom[] = {1437, 1437, 1231, 1171, 1171, 964, 1522, 1522, 1256, 1256};
    for (int k = 1; k <= sheave::ArrangementCount; ++k)
        QTest::addRow("arrangement %d", k)
            << k << QString::number(top[k - 1]) << QString::number(bottom[k - 1]);
}

void TolvaneCoreTest::firstAndLastDistanceOfEveryArrangement() {
    QFETCH(int, arrangement);
    QFETCH(QString, atTop);
    QFETCH(QString, atBottom);
    const BalanceReport report = sheave::ReportBalance(initialLayout(), initialLift, arrangement);
    const QStringList distances = distancesOf(report);
    QCOMPARE(distances.size(), 69);
    QCOMPARE(distances.first(), atTop);
    QCOMPARE(distances.last(), atBottom);
    QCOMPARE(report.rows.back().height, 0.0);
}

void TolvaneCoreTest::liftingHeightSetsTheLines_data() {
    QTest::addColumn<double>("H");
    QTest::addColumn<double>("h0");
    QTest::addColumn<QStringList>("heights");
    QTest::newRow("no lift") << 0.0 << 2884.0 << QStringList{"0"};
    QTest::newRow("negative lift") << -1.0 << 2884.0 << QStringList{};
    QTest::newRow("not a whole step") << 1200.0 << 2884.0 << QStringList{"1200", "700", "200"};
    QTest::newRow("half a millimetre") << 1000.5 << 2884.0 << QStringList{"1000.5", "500.5", "0.5"};
    QTest::newRow("fractional upper limit") << 500.0 << 2884.25 << QStringList{"500", "0"};
}

void TolvaneCoreTest::liftingHeightSetsTheLines() {
    QFETCH(double, H);
    QFETCH(double, h0);
    QFETCH(QStringList, heights);
    SheaveLayout layout = initialLayout();
    layout.h0 = h0;
    const BalanceReport report = sheave::ReportBalance(layout, H, 1);
    QVERIFY(!report.stop);
    QCOMPARE(heightsOf(report), heights);
    for (const QString &distance : distancesOf(report))
        QCOMPARE(distance, QStringLiteral("1437"));
}

// l0 = 2 leaves a = b = 1: the search ends after two evaluations on its bound, so the report
// refuses such an l0 before any row rather than print x = 1 on every line.
void TolvaneCoreTest::shortestSpanSettlesAtOnce() {
    int evaluations = 0;
    const sheave::SearchEnd end = sheave::BalanceSearch(2, [&](double) {
        ++evaluations;
        return 1.0;
    });
    QCOMPARE(end.x, 1.0);
    QVERIFY(end.onBound);
    QCOMPARE(evaluations, 2);

    SheaveLayout layout = initialLayout();
    layout.l0 = 2;
    const BalanceReport report = sheave::ReportBalance(layout, 1000, 1);
    QVERIFY(report.rows.empty());
    QVERIFY(report.stop && report.stop->is(SheaveStop::SearchSpanTooShort));
}

// A pull that keeps falling toward an end of the range 1 to l0 − 1 ends the search on that end:
// no balance there. A minimum inside the range, even close to an end, is a balance.
void TolvaneCoreTest::searchEndingOnItsBoundIsNoBalance_data() {
    QTest::addColumn<double>("minimumAt");
    QTest::addColumn<bool>("onBound");
    QTest::newRow("falling toward l0 − 1") << 5000.0 << true;
    QTest::newRow("falling toward 1") << -300.0 << true;
    QTest::newRow("at l0 − 1") << 1564.0 << true;
    QTest::newRow("inside") << 1437.0 << false;
    QTest::newRow("2 mm inside l0 − 1") << 1562.0 << false;
    QTest::newRow("2 mm above 1") << 3.0 << false;
}

void TolvaneCoreTest::searchEndingOnItsBoundIsNoBalance() {
    QFETCH(double, minimumAt);
    QFETCH(bool, onBound);
    const sheave::SearchEnd end =
        sheave::BalanceSearch(1565, [&](double x) { return std::fabs(x - minimumAt); });
    QCOMPARE(end.onBound, onBound);
    if (!onBound)
        QVERIFY2(std::fabs(end.x - minimumAt) < 0.5, qPrintable(QString::number(end.x)));
}

void TolvaneCoreTest::noArrangementWritesNothing() {
    const BalanceReport report = sheave::ReportBalance(initialLayout(), initialLift, 0);
    QVERIFY(report.rows.empty() && report.steps.empty() && !report.stop);
}

// Whatever the balance procedure returns, even nothing defined, the interval narrows by the
// section ratio at every value and the search ends.
void TolvaneCoreTest::searchAlwaysEnds() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    int evaluations = 0;
    const sheave::SearchEnd end = sheave::BalanceSearch(1565, [&](double) {
        ++evaluations;
        return nan;
    });
    QVERIFY(end.x >= 1 && end.x < 1.2);
    QVERIFY(end.onBound);
    QVERIFY(evaluations < 40);

    try {
        sheave::BalanceSearch(nan, [](double x) { return x; });
        QFAIL("the search settled on no interval");
    } catch (const runtime::RuntimeError &stop) {
        QVERIFY(stop.is(SheaveStop::SearchUnsettled));
    }
}

// No stop of the report carries words: a cause, and the height where a row could not be
// computed (none for a cause of the lift as a whole).
void TolvaneCoreTest::undefinedStepStopsTheReport_data() {
    QTest::addColumn<double>("l0");
    QTest::addColumn<double>("fixedSheaveDrop");
    QTest::addColumn<double>("upperLimit");
    QTest::addColumn<double>("H");
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<SheaveStop>("cause");
    QTest::addColumn<double>("height"); // NaN: the stop names no height
    const double none = std::numeric_limits<double>::quiet_NaN();
    // The search range 1 to l0 − 1 is empty, a point, or lies across the drum axis (l0 = 0
    // gave x = −1 on every line).
    for (const double l0 : {2.0, 1.0, 0.5, 0.0, -100.0})
        QTest::addRow("l0 = %g", l0)
            << l0 << 0.0 << 2884.0 << initialLift << 0 << SheaveStop::SearchSpanTooShort << none;
    // The block passes the level of a fixed sheave hung 20 m below the drum, and runs into it.
    QTest::newRow("block meets the fixed sheave")
        << 1565.0 << 20000.0 << 2884.0 << initialLift << 33 << SheaveStop::BlockNearFixedCrossed
        << 17500.0;
    QTest::newRow("lift of more than 100000 lines")
        << 1565.0 << 0.0 << 2884.0 << 5.0e7 << 0 << SheaveStop::LiftTooLong << none;
    // Squares of such dimensions leave the range of a double.
    QTest::newRow("fixed sheave drop out of range")
        << 1565.0 << 1.0e200 << 2884.0 << initialLift << 0 << SheaveStop::DimensionOutOfRange
        << initialLift;
    QTest::newRow("upper limit out of range")
        << 1565.0 << 0.0 << 1.0e200 << initialLift << 0 << SheaveStop::DimensionOutOfRange << 0.0;
    QTest::newRow("lowest depth out of range")
        << 1565.0 << 0.0 << -1.7e308 << -1.0e308 << 0 << SheaveStop::LowestDepthOutOfRange << none;
    // A 500 mm step no longer lowers a block 1e20 mm down: one row, then the stop.
    QTest::newRow("upper limit beyond any step")
        << 1565.0 << 0.0 << 1.0e20 << 0.0 << 1 << SheaveStop::UpperLimitTooLarge << none;
}

void TolvaneCoreTest::undefinedStepStopsTheReport() {
    QFETCH(double, l0);
    QFETCH(double, fixedSheaveDrop);
    QFETCH(double, upperLimit);
    QFETCH(double, H);
    QFETCH(int, rowsBefore);
    QFETCH(SheaveStop, cause);
    QFETCH(double, height);
    SheaveLayout layout = initialLayout();
    layout.l0 = l0;
    layout.h = fixedSheaveDrop;
    layout.h0 = upperLimit;
    const BalanceReport report = sheave::ReportBalance(layout, H, 1);
    QVERIFY(report.stop);
    QVERIFY2(report.stop->is(cause), qPrintable(QString::number(report.stop->cause())));
    QCOMPARE(static_cast<int>(report.rows.size()), rowsBefore);
    QCOMPARE(report.stopHeight.has_value(), !std::isnan(height));
    if (report.stopHeight)
        QCOMPARE(*report.stopHeight, height);
}

QTEST_APPLESS_MAIN(TolvaneCoreTest)
#include "tst_tolvanecore.moc"

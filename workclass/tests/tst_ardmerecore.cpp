/*
 * Checks the class selection without any widget. WorkingClass maps a cycle count C and a load
 * spectrum factor Kp to a class text, or to nothing when Kp is above 1. LoadSpectrumFactor derives
 * Kp and TotalCycles derives C, and SelectWorkingClass runs the whole chain from a Duty and a
 * LoadSpectrum. The data rows walk the band edges of the class table, where an upper bound belongs
 * to its own row or column, and each way a selection can stop. A second run with Formulas::Omitted
 * must give the same values with no substituted text.
 */
#include "core/workclass.h"

#include <QTest>

using namespace workclass;

namespace {

// 8 h a day, a cycle every 5 min, 20 years: C = 518400.
const Duty WorkedDuty{8, 5, 20};

// Loads 10, 5 and 2 t of a maximum of 10 t at 50, 30 and 20 %: Kp = 0.5391.
LoadSpectrum workedSpectrum() {
    // Returns a fresh spectrum on each call, which rows below copy and then edit, so changing it
    // shifts every row built from it.
    LoadSpectrum spectrum;
    spectrum.maximumLoad = 10;
    // The two unused slots have zero shares and add nothing to Kp: 0.5 × 1³ + 0.3 × 0.5³ + 0.2 ×
    // 0.2³ = 0.5391.
    spectrum.loads = {10, 5, 2, 0, 0};
    spectrum.shares = {50, 30, 20, 0, 0};
    return spectrum;
}

} // namespace

// Lets these types serve as data columns and QFETCH targets; without it addColumn and QFETCH do
// not compile for them.
Q_DECLARE_METATYPE(Duty)
Q_DECLARE_METATYPE(LoadSpectrum)
Q_DECLARE_METATYPE(std::optional<ClassStop>)

class ArdmereCoreTest : public QObject {
    Q_OBJECT
private slots:
    void classMatrix_data();
    void classMatrix();
    void spectrumIsKeptAsSingle();
    void selectionStopsWithItsCause_data();
    void selectionStopsWithItsCause();
};

void ArdmereCoreTest::classMatrix_data() {
    QTest::addColumn<double>("cycles");
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("expected"); // empty: no class

    // 16000 is the first row's inclusive upper bound and 0.6 lies in the last column; 16000.5
    // already moves one row down.
    QTest::newRow("first row upper bound") << 16000.0 << 0.6f << "A2/1Bm";
    QTest::newRow("just above first row") << 16000.5 << 0.6f << "A3/1Bm";
    QTest::newRow("ninth row upper bound") << 4000000.0 << 0.1f << "A7/4m";
    QTest::newRow("last row") << 4000001.0 << 0.1f << "A8/5m";
    // Nothing below zero is refused here: zero cycles fall in the first row and a negative Kp in
    // the first column.
    QTest::newRow("zero cycles, negative factor") << 0.0 << -1.0f << "A1/1Bm";
    // Each Kp equal to a column bound stays in that column, here in the row 250000 < C ≤ 500000.
    QTest::newRow("factor 0.125 in first column") << 300000.0 << 0.125f << "A4/1Am";
    QTest::newRow("factor 0.25 in second column") << 300000.0 << 0.25f << "A5/2m";
    QTest::newRow("factor 0.5 in third column") << 300000.0 << 0.5f << "A6/3m";
    QTest::newRow("factor 1 in last column") << 300000.0 << 1.0f << "A7/4m";
    QTest::newRow("worked example") << 518400.0 << 0.5391f << "A8/5m";
    // Even the float just above 1 yields no class, compared as an empty text.
    QTest::newRow("factor above 1") << 300000.0 << 1.0000001f << "";
    QTest::newRow("factor 2") << 300000.0 << 2.0f << "";
}

void ArdmereCoreTest::classMatrix() {
    QFETCH(double, cycles);
    QFETCH(float, factor);
    QFETCH(QString, expected);
    const auto actual = WorkingClass(cycles, factor);
    QCOMPARE(actual ? QString::fromStdString(*actual) : QString(), expected);
}

void ArdmereCoreTest::spectrumIsKeptAsSingle() {
    // A double sum just above 0.125 that is 0.125 as a single belongs to the first column.
    LoadSpectrum spectrum;
    spectrum.maximumLoad = 1;
    spectrum.loads = {1, 0, 0, 0, 0};
    // 12.50000001 % of a full load gives 0.1250000001 as a double, which rounds to exactly 0.125
    // as a float, so it lands on the first column's bound.
    spectrum.shares = {12.50000001, 0, 0, 0, 0};
    QCOMPARE(LoadSpectrumFactor(spectrum), 0.125f);
    QCOMPARE(QString::fromStdString(*WorkingClass(300000, LoadSpectrumFactor(spectrum))),
             QStringLiteral("A4/1Am"));

    spectrum.maximumLoad = 10;
    spectrum.loads = {10, 5, 2, 0, 0};
    spectrum.shares = {50, 30, 20, 0, 0};
    // Each term is share/100 × (load/max)³.
    QCOMPARE(LoadSpectrumFactor(spectrum), static_cast<float>(0.5 + 0.0375 + 0.0016));
    // C = hours × 270 × years × 60 / minutes per cycle: 8 × 270 × 20 × 60 / 5 = 518400, and 80 ×
    // 270 × 1 × 60 / 81 = 16000.
    QCOMPARE(TotalCycles({8, 5, 20}), 518400.0);
    QCOMPARE(TotalCycles({80, 81, 1}), 16000.0);
}

// A selection that finds no class says why by its cause, with the steps it reached; no stop
// carries words of its own.
void ArdmereCoreTest::selectionStopsWithItsCause_data() {
    QTest::addColumn<Duty>("duty");
    QTest::addColumn<LoadSpectrum>("spectrum");
    QTest::addColumn<std::optional<ClassStop>>("stopped");
    QTest::addColumn<int>("missingInputs");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("workingClass");
    LoadSpectrum noMaximum = workedSpectrum();
    noMaximum.maximumLoad = 0;
    LoadSpectrum heavyLoad = workedSpectrum();
    heavyLoad.loads = {12, 0, 0, 0, 0};
    heavyLoad.shares = {100, 0, 0, 0, 0};
    // An empty optional marks a row in which the selection must not stop.
    const std::optional<ClassStop> none;
    QTest::newRow("worked example") << WorkedDuty << workedSpectrum() << none << 0 << 2 << "A8/5m";
    // A zero cycle time counts as one missing input, and the selection stops before any step.
    QTest::newRow("no cycle time") << Duty{8, 0, 20} << workedSpectrum()
                                   << std::optional(ClassStop::MissingInputs) << 1 << 0 << "";
    // With the maximum load also zero both are counted, so missing inputs are gathered rather than
    // stopping at the first.
    QTest::newRow("no cycle time, no maximum load")
        << Duty{8, 0, 20} << noMaximum << std::optional(ClassStop::MissingInputs) << 2 << 0 << "";
    // One load of 12 t over a 10 t maximum gives Kp = 1.2³ = 1.728; both steps are still reached
    // before the stop.
    QTest::newRow("Kp 1.728") << WorkedDuty << heavyLoad << std::optional(ClassStop::FactorAboveOne)
                              << 0 << 2 << "";
    // 10 t at 40 % and 5 t at 80 %: Kp = 0.5 found A7/4m for a spectrum that cannot exist.
    LoadSpectrum overbooked = workedSpectrum();
    // The share sum stops the selection before any step, yet with a zero cycle time as well,
    // MissingInputs is the cause reported.
    overbooked.shares = {40, 80, 0, 0, 0};
    QTest::newRow("shares 120 %") << WorkedDuty << overbooked
                                  << std::optional(ClassStop::SharesAboveHundred) << 0 << 0 << "";
    LoadSpectrum thirds = workedSpectrum();
    thirds.shares = {33.3, 33.3, 33.4, 0, 0};
    // 33.3 + 33.3 + 33.4 must not count as above 100; Kp ≈ 0.3773 falls in the column up to 0.5.
    QTest::newRow("shares 100 % in decimals") << WorkedDuty << thirds << none << 0 << 2 << "A7/4m";
    QTest::newRow("shares 120 %, no cycle time")
        << Duty{8, 0, 20} << overbooked << std::optional(ClassStop::MissingInputs) << 1 << 0 << "";
    // 1e308 hours overflow the product for C, giving an Arithmetic stop with no steps.
    QTest::newRow("hours beyond range") << Duty{1e308, 5, 20} << workedSpectrum()
                                        << std::optional(ClassStop::Arithmetic) << 0 << 0 << "";
}

void ArdmereCoreTest::selectionStopsWithItsCause() {
    QFETCH(Duty, duty);
    QFETCH(LoadSpectrum, spectrum);
    QFETCH(std::optional<ClassStop>, stopped);
    QFETCH(int, missingInputs);
    QFETCH(int, steps);
    QFETCH(QString, workingClass);
    const ClassSelection selection = SelectWorkingClass(duty, spectrum);
    QCOMPARE(selection.stopped, stopped);
    QCOMPARE(selection.missingInputs, missingInputs);
    QCOMPARE(static_cast<int>(selection.steps.size()), steps);
    QCOMPARE(selection.workingClass ? QString::fromStdString(*selection.workingClass) : QString(),
             workingClass);
    QCOMPARE(selection.stop.has_value(), stopped.has_value());
    // An arithmetic stop is checked by its kind and a cause of 0; every other stop must answer
    // is() with its ClassStop.
    if (stopped == ClassStop::Arithmetic) {
        QCOMPARE(selection.stop->cause(), 0);
        QCOMPARE(selection.stop->kind(), runtime::ErrorKind::Overflow);
    } else if (stopped) {
        QVERIFY(selection.stop->is(*stopped));
    }
    // A stop keeps the value that caused it, so a message can name it.
    if (stopped == ClassStop::FactorAboveOne)
        QCOMPARE(selection.loadSpectrumFactor, 1.728f);
    if (stopped == ClassStop::SharesAboveHundred)
        QCOMPARE(selection.shareSum, 120.0);

    // Without the formulas written out the selection is the same, value for value.
    const ClassSelection bare = SelectWorkingClass(duty, spectrum, Formulas::Omitted);
    QCOMPARE(bare.stopped, selection.stopped);
    QCOMPARE(bare.workingClass, selection.workingClass);
    QCOMPARE(bare.loadSpectrumFactor, selection.loadSpectrumFactor);
    QCOMPARE(bare.steps.size(), selection.steps.size());
    for (std::size_t i = 0; i < bare.steps.size(); ++i) {
        QCOMPARE(bare.steps[i].value, selection.steps[i].value);
        // Step values must match exactly; only the substituted text differs, empty when omitted
        // and filled otherwise.
        QVERIFY(bare.steps[i].substituted.empty() && !selection.steps[i].substituted.empty());
    }
}

QTEST_APPLESS_MAIN(ArdmereCoreTest)
#include "tst_ardmerecore.moc"

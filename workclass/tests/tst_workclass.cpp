/*
 * Data-driven Qt tests pin the working class expected for given total cycles and load spectrum
 * factor at the edges of the rows and columns, with an empty expectation where no class is
 * returned. A second test checks that the spectrum factor is compared as a float, and checks the
 * cycle arithmetic behind the worked example.
 */
#include "core/workclass.h"

#include <QTest>

using namespace workclass;

class WorkClassTest : public QObject {
    Q_OBJECT
private slots:
    void classMatrix_data();
    void classMatrix();
    void spectrumIsKeptAsSingle();
};

void WorkClassTest::classMatrix_data() {
    QTest::addColumn<double>("cycles");
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("expected"); // empty: no class

    QTest::newRow("first row upper bound") << 16000.0 << 0.6f << "A2/1Bm";
    // Half a cycle past 16000 is expected to move to the next row.
    QTest::newRow("just above first row") << 16000.5 << 0.6f << "A3/1Bm";
    QTest::newRow("ninth row upper bound") << 4000000.0 << 0.1f << "A7/4m";
    QTest::newRow("last row") << 4000001.0 << 0.1f << "A8/5m";
    // Zero cycles and a negative factor are still expected to give the lowest class rather than
    // none.
    QTest::newRow("zero cycles, negative factor") << 0.0 << -1.0f << "A1/1Bm";
    QTest::newRow("factor 0.125 in first column") << 300000.0 << 0.125f << "A4/1Am";
    QTest::newRow("factor 0.25 in second column") << 300000.0 << 0.25f << "A5/2m";
    QTest::newRow("factor 0.5 in third column") << 300000.0 << 0.5f << "A6/3m";
    QTest::newRow("factor 1 in last column") << 300000.0 << 1.0f << "A7/4m";
    QTest::newRow("worked example") << 518400.0 << 0.5391f << "A8/5m";
    // 1.0000001f rounds to the float just above 1, the smallest factor expected to give no class.
    QTest::newRow("factor above 1") << 300000.0 << 1.0000001f << "";
    QTest::newRow("factor 2") << 300000.0 << 2.0f << "";
}

void WorkClassTest::classMatrix() {
    QFETCH(double, cycles);
    QFETCH(float, factor);
    QFETCH(QString, expected);
    const auto actual = WorkingClass(cycles, factor);
    // A missing result becomes a null QString, which compares equal to the empty expectation.
    QCOMPARE(actual ? QString::fromStdString(*actual) : QString(), expected);
}

void WorkClassTest::spectrumIsKeptAsSingle() {
    // A double sum just above 0.125 that is 0.125 as a single belongs to the first column.
    LoadSpectrum spectrum;
    spectrum.maximumLoad = 1;
    spectrum.loads = {1, 0, 0, 0, 0};
    spectrum.shares = {12.50000001, 0, 0, 0, 0};
    QCOMPARE(LoadSpectrumFactor(spectrum), 0.125f);
    QCOMPARE(QString::fromStdString(*WorkingClass(300000, LoadSpectrumFactor(spectrum))),
             QStringLiteral("A4/1Am"));

    spectrum.maximumLoad = 10;
    spectrum.loads = {10, 5, 2, 0, 0};
    spectrum.shares = {50, 30, 20, 0, 0};
    // The expected value is the sum of share/100 × (load/max)³: 0.5×1 + 0.3×0.125 + 0.2×0.008 =
    // 0.5391.
    QCOMPARE(LoadSpectrumFactor(spectrum), static_cast<float>(0.5 + 0.0375 + 0.0016));
    // 8 h × 60 / 5 min = 96 cycles a day, × 270 days × 20 years = 518400, the cycles of the worked
    // example row.
    QCOMPARE(TotalCycles({8, 5, 20}), 518400.0);
    // 80 × 60 / 81 × 270 × 1 comes to exactly 16000, the first row's upper bound.
    QCOMPARE(TotalCycles({80, 81, 1}), 16000.0);
}

QTEST_APPLESS_MAIN(WorkClassTest)
#include "tst_workclass.moc"

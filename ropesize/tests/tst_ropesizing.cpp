/*
 * Tests the rope sizing core without a window. SizeRope gets force, factor and grade read from
 * field-like texts, a construction name and the built-in diameter table, and fills a RopeValues.
 * It returns either a stop or results that DiameterText and MarginText turn into the window's
 * strings. The standard-size rows trace how the computed diameter is raised to a size of its
 * series, and the stop rows check which runtime error kind ends a calculation. The remaining tests
 * check the built-in StringTable itself: each series' number range, header and rising sizes, its
 * gaps and bounds, and how Parse rejects malformed text.
 */
#include "core/ropesizing.h"
#include "core/stringtable.h"
#include "runtime/core/numbers.h"
#include "runtime/core/runtimeerror.h"
#include "ui/ropesheet.h"

#include <QTest>

using ropesize::RopeValues;
using ropesize::StringTable;

// ErrorKind is a data column in undefinedArithmeticStops and must be registered to be fetched.
Q_DECLARE_METATYPE(runtime::ErrorKind)

namespace {
// A field's text read as the window reads it: leniently.
double typed(const QString &text) {
    // Lenient reading lets " 5 t" count as 5 and an empty text as 0, which the rows for an empty
    // force and an empty factor rely on.
    return runtime::ReadNumber(text.toStdString());
}
} // namespace

class RopeSizingTest : public QObject {
    Q_OBJECT
private slots:
    void standardSize_data();
    void standardSize();
    void undefinedArithmeticStops_data();
    void undefinedArithmeticStops();
    void seriesOfTheBuiltInTable_data();
    void seriesOfTheBuiltInTable();
    void tableKeepsGapsAndHeaders();
    void malformedTableIsRefused();
};

void RopeSizingTest::standardSize_data() {
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("construction");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("margin");

    // With K 6 and 5 t the diameter comes to 25.82 mm; the next 6×19 size above it is 26.5, shown
    // with a 5 per cent margin.
    QTest::newRow("5 t, K 6, 150, 6×19: 25.82 raised to 26.5") << "5"
                                                               << "6"
                                                               << "150"
                                                               << "6×19"
                                                               << "26.5"
                                                               << "5";
    QTest::newRow("10 t, K 5, 170, 6×37") << "10"
                                          << "5"
                                          << "170"
                                          << "6×37"
                                          << "32.5"
                                          << "7";
    // A standard size keeps one decimal, so 11 is shown as "11.0".
    QTest::newRow("1 t, K 5: 10.54 raised to 11.0, its zero shown") << "1"
                                                                    << "5"
                                                                    << "150"
                                                                    << "6×19"
                                                                    << "11.0"
                                                                    << "8";
    // 87.7 mm lies above 46.5, the largest 6×19 size, so the computed value is shown and the
    // margin is left empty.
    QTest::newRow("50 t beyond every 6×19 size: computed size, no margin") << "50"
                                                                           << "6"
                                                                           << "130"
                                                                           << "6×19"
                                                                           << "87.7"
                                                                           << "";
    // A computed diameter equal to a standard size is not taken as that size; the next larger one
    // is, here 28.0 after 26.5.
    QTest::newRow("computed exactly 26.5 takes the next size") << "8.427"
                                                               << "5"
                                                               << "200"
                                                               << "6×19"
                                                               << "28.0"
                                                               << "10";
    // K·P = 533.91 kgf worked in double puts d on 3.7 in single precision, so the next size
    // is taken; K·P rounded to a single first would leave d just under 3.7.
    QTest::newRow("factored force in double: exactly 3.7 takes the next size") << "0.106782"
                                                                               << "5"
                                                                               << "130"
                                                                               << "6×19"
                                                                               << "4.0"
                                                                               << "14";
    // K·P = 9E42 kgf lies beyond the single range; only the diameter is kept as a single.
    QTest::newRow("factored force beyond single precision") << "3E35"
                                                            << "30000"
                                                            << "150"
                                                            << "6×19"
                                                            << "447213600000000000000.0"
                                                            << "";
    // 8×19 ends at 41.0, so a computed 50.0 is kept with its decimal, and there is no margin.
    QTest::newRow("computed exactly 50.0 beyond 8×19") << "20"
                                                       << "6"
                                                       << "160"
                                                       << "8×19"
                                                       << "50.0"
                                                       << "";
    // 41 equals the largest 8×19 size, but 8×37 ends at 42.0, so 42.0 is chosen with a 5 per cent
    // margin.
    QTest::newRow("computed exactly 41 below the last 8×37 size") << "20.172"
                                                                  << "5"
                                                                  << "200"
                                                                  << "8×37"
                                                                  << "42.0"
                                                                  << "5";
    // The computed 91.3 mm passes 65.0, the last 6×37 size.
    QTest::newRow("beyond 6×37") << "100"
                                 << "5"
                                 << "200"
                                 << "6×37"
                                 << "91.3"
                                 << "";
    // The empty force reads as 0, so the required diameter is 0, the smallest 6×19 size of 3.1 is
    // taken, and the whole strength is spare: 100 per cent.
    QTest::newRow("empty force: smallest size, all strength to spare") << ""
                                                                       << "5"
                                                                       << "150"
                                                                       << "6×19"
                                                                       << "3.1"
                                                                       << "100";
    // 8×19 starts at 11.5, so a very small force gets that size and a 99 per cent margin.
    QTest::newRow("small force: first 8×19 size") << "0.01"
                                                  << "5"
                                                  << "130"
                                                  << "8×19"
                                                  << "11.5"
                                                  << "99";
    // The factor is rounded to a whole number with halves going to the even one: 5.5 becomes 6 and
    // gives the same 26.5 as K 6, while 4.5 becomes 4.
    QTest::newRow("factor 5.5 counts as 6") << "5"
                                            << "5.5"
                                            << "150"
                                            << "6×19"
                                            << "26.5"
                                            << "5";
    QTest::newRow("factor 4.5 counts as 4") << "3"
                                            << "4.5"
                                            << "150"
                                            << "6×19"
                                            << "17.0"
                                            << "8";
    // The leading space and the trailing unit are passed over by the lenient reading.
    QTest::newRow("force read leniently") << " 5 t"
                                          << "6"
                                          << "150"
                                          << "6×19"
                                          << "26.5"
                                          << "5";
    // "6*19" with an asterisk matches no series, so the computed 25.8 is kept; unlike a diameter
    // beyond a series, the margin reads 0 here.
    QTest::newRow("construction of no series keeps the computed size") << "5"
                                                                       << "6"
                                                                       << "150"
                                                                       << "6*19"
                                                                       << "25.8"
                                                                       << "0";
}

void RopeSizingTest::standardSize() {
    QFETCH(QString, force);
    QFETCH(QString, factor);
    QFETCH(QString, grade);
    QFETCH(QString, construction);
    QFETCH(QString, diameter);
    QFETCH(QString, margin);

    RopeValues values;
    const auto results = ropesize::SizeRope(
        values, {typed(force), typed(factor), typed(grade), construction.toStdString()},
        StringTable::RopeDiameters());
    QVERIFY(!results.stop);
    QCOMPARE(ropesize::DiameterText(results), diameter);
    QCOMPARE(ropesize::MarginText(results), margin);
    // values outlives the call, so the flag must not carry a no-standard-size verdict into the
    // next calculation.
    QVERIFY2(!values.noStandardSize, "cleared at the end of every calculation");
}

void RopeSizingTest::undefinedArithmeticStops_data() {
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<runtime::ErrorKind>("cause");

    // The empty factor reads as 0, and the margin divides by K.
    QTest::newRow("empty factor: margin over K = 0") << "5"
                                                     << ""
                                                     << "150" << runtime::ErrorKind::DivisionByZero;
    // 0.4 rounds to 0, which leads to the same division as an empty factor.
    QTest::newRow("factor 0.4 rounds to 0") << "5"
                                            << "0.4"
                                            << "150" << runtime::ErrorKind::DivisionByZero;
    QTest::newRow("grade 0") << "5"
                             << "6"
                             << "0" << runtime::ErrorKind::DivisionByZero;
    // A negative force makes the quantity under the square root negative, which is reported as an
    // invalid call instead of yielding a value.
    QTest::newRow("negative force under the root") << "-5"
                                                   << "6"
                                                   << "150" << runtime::ErrorKind::InvalidCall;
    QTest::newRow("negative factor under the root") << "5"
                                                    << "-6"
                                                    << "150" << runtime::ErrorKind::InvalidCall;
    // 40000 lies above 32767, the largest signed 16-bit value, while the 30000 in the sizing rows
    // still passes.
    QTest::newRow("factor beyond 16 bits") << "5"
                                           << "40000"
                                           << "150" << runtime::ErrorKind::Overflow;
    // 1E40 exceeds the single-precision maximum of about 3.4E38, so the force itself overflows,
    // unlike 3E35, whose factored product is worked in double.
    QTest::newRow("force beyond single precision") << "1E40"
                                                   << "6"
                                                   << "150" << runtime::ErrorKind::Overflow;
}

void RopeSizingTest::undefinedArithmeticStops() {
    QFETCH(QString, force);
    QFETCH(QString, factor);
    QFETCH(QString, grade);
    QFETCH(runtime::ErrorKind, cause);

    RopeValues values;
    const auto stop =
        ropesize::SizeRope(values, {typed(force), typed(factor), typed(grade), "6×19"},
                           StringTable::RopeDiameters())
            .stop;
    QVERIFY2(stop, "the calculation went on");
    QCOMPARE(stop->kind(), cause);
    // The stop's text must be the standard description of its kind.
    QCOMPARE(QString::fromUtf8(stop->what()), QString::fromStdString(runtime::Description(cause)));
}

void RopeSizingTest::seriesOfTheBuiltInTable_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("sizes");
    QTest::addColumn<QString>("smallest");
    QTest::addColumn<QString>("largest");
    QTest::addColumn<QString>("header");

    // The series index follows the order of Constructions(), from 0 for 6×19 to 3 for 8×37.
    QTest::newRow("6×19") << 0 << 29 << "3.1"
                          << "46.5"
                          << "6*19 Type";
    QTest::newRow("6×37") << 1 << 28 << "4.8"
                          << "65.0"
                          << "6*37 Type";
    QTest::newRow("8×19") << 2 << 16 << "11.5"
                          << "41.0"
                          << "8*19 Type";
    QTest::newRow("8×37") << 3 << 13 << "10.5"
                          << "42.0"
                          << "8*37 Type";
}

// A mistyped size in the data would silently choose the wrong rope; the series must be whole
// and rising, and the header must stay outside the numbers searched.
void RopeSizingTest::seriesOfTheBuiltInTable() {
    QFETCH(int, series);
    QFETCH(int, sizes);
    QFETCH(QString, smallest);
    QFETCH(QString, largest);
    QFETCH(QString, header);

    const StringTable &table = StringTable::RopeDiameters();
    const auto &construction = ropesize::Constructions().at(static_cast<std::size_t>(series));
    // firstNumber and lastNumber are both inclusive, so 29 sizes need lastNumber − firstNumber + 1
    // = 29.
    QCOMPARE(construction.lastNumber - construction.firstNumber + 1, sizes);
    // Each series' header sits on the number just before its first size, outside the range that is
    // searched.
    QCOMPARE(QString::fromStdString(table.Load(construction.firstNumber - 1)), header);
    QCOMPARE(QString::fromStdString(table.Load(construction.firstNumber)), smallest);
    QCOMPARE(QString::fromStdString(table.Load(construction.lastNumber)), largest);
    // Starting at 0 means the first size only needs to be positive; each later size must be
    // strictly greater than the one before.
    double previous = 0;
    for (int number = construction.firstNumber; number <= construction.lastNumber; ++number) {
        const double size = QString::fromStdString(table.Load(number)).toDouble();
        QVERIFY2(size > previous, qPrintable(QStringLiteral("size %1").arg(number)));
        previous = size;
    }
}

void RopeSizingTest::tableKeepsGapsAndHeaders() {
    const StringTable &table = StringTable::RopeDiameters();
    // These numbers are gaps whose text is empty, and loading them does not throw.
    for (int number : {159, 177, 178, 179})
        QVERIFY(table.Load(number).empty());
    // 193 is the last number, so 194 lies beyond the table and throws, whereas Holds is simply
    // false for 99.
    QCOMPARE(table.LastNumber(), 193);
    QVERIFY(!table.Holds(99));
    try {
        table.Load(194);
        QFAIL("a number beyond the table was loaded");
    } catch (const runtime::RuntimeError &error) {
        QCOMPARE(error.kind(), runtime::ErrorKind::InvalidCall);
    }
}

void RopeSizingTest::malformedTableIsRefused() {
    // Each line reads as a number, a tab and a text; the "#" line and the blank line are skipped,
    // CRLF endings are accepted, and 8, with nothing after its tab, holds an empty text.
    const StringTable table = StringTable::Parse("# note\r\n\n7\tseven\r\n8\t\n");
    QCOMPARE(QString::fromStdString(table.Load(7)), QStringLiteral("seven"));
    QVERIFY(table.Load(8).empty());
    // A space instead of a tab, a duplicated number or a number with a leading letter each make
    // Parse throw std::invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StringTable::Parse("7 seven\n"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StringTable::Parse("7\ta\n7\tb\n"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StringTable::Parse("x7\ta\n"));
}

// No QApplication is created, since nothing here builds a widget.
QTEST_APPLESS_MAIN(RopeSizingTest)
#include "tst_ropesizing.moc"

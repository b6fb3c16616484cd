/*
 * Tests the rope sizing core and its table of standard diameters, with no form or window. SizeRope
 * takes the kept values, the force, factor, grade and construction, and a StringTable. It returns
 * either a diameter with its margin or a stop that names an error kind. The arithmetic rows check
 * that each undefined step stops with the runtime's kind and matching description. The table tests
 * check that the built-in series are whole and rising, each with its header just before it. They
 * also check how gaps, out-of-range numbers and malformed text are handled.
 */
#include "core/ropesizing.h"
#include "core/stringtable.h"
#include "runtime/core/numbers.h"
#include "runtime/core/runtimeerror.h"

#include <QTest>

#include <cmath>

using ropesize::RopeValues;
using ropesize::StringTable;

// Lets ErrorKind be used as a QTest data column in undefinedArithmeticStops_data.
Q_DECLARE_METATYPE(runtime::ErrorKind)

namespace {
// A field's text read as the form reads it: leniently.
double typed(const QString &text) {
    // An empty text reads as 0, which the "empty factor" row relies on to reach a division by
    // zero.
    return runtime::ReadNumber(text.toStdString());
}
} // namespace

class RopeSizingTest : public QObject {
    Q_OBJECT
private slots:
    void constructionOfNoSeriesKeepsTheComputedSize();
    void missingSizeStopsWithItsNumber();
    void undefinedArithmeticStops_data();
    void undefinedArithmeticStops();
    void seriesOfTheBuiltInTable_data();
    void seriesOfTheBuiltInTable();
    void tableKeepsGapsAndHeaders();
    void malformedTableIsRefused();
};

// The window's texts of sizes and margins are tst_ibbrinform's; here what only the core can be
// given: a construction that is no list item.
void RopeSizingTest::constructionOfNoSeriesKeepsTheComputedSize() {
    RopeValues values;
    const auto sizing =
        ropesize::SizeRope(values, {5, 6, 150, "6*19"}, StringTable::RopeDiameters());
    QVERIFY(!sizing.stop);
    QVERIFY(!sizing.standardSize);
    // √(6·5000/(0.3·150)) = 25.82 mm, whose allowed force is the rope force itself.
    QCOMPARE(sizing.diameter, runtime::ToSingle(std::sqrt(6 * 5000 / (0.3 * 150))));
    // With no series, the margin is set, and it is 0 rather than absent; value_or(-1) would expose
    // a missing margin.
    QCOMPARE(sizing.margin.value_or(-1), 0.0);
    QVERIFY2(!values.noStandardSize, "cleared at the end of every calculation");
}

// A table that lacks a size of the series stops the sizing at it, naming its number.
void RopeSizingTest::missingSizeStopsWithItsNumber() {
    // Number 103 is absent. For 1 t at K 5 and grade 150, the required diameter is √(5·1000/45) =
    // 10.54 mm. The sizes 3.1 and 3.4 fall below that, so the search walks on to 103.
    const StringTable table = StringTable::Parse("101\t3.1\n102\t3.4\n104\t4.0\n");
    RopeValues values;
    const auto sizing = ropesize::SizeRope(values, {1, 5, 150, "6×19"}, table);
    QVERIFY(sizing.stop);
    QVERIFY(sizing.stop->is(ropesize::TableStop::NoText));
    QCOMPARE(sizing.stop->kind(), runtime::ErrorKind::InvalidCall);
    QCOMPARE(sizing.missingText, 103);
    // Once the table stops the search, no step named d is recorded.
    QVERIFY(!sizing.step("d"));
}

void RopeSizingTest::undefinedArithmeticStops_data() {
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<runtime::ErrorKind>("cause");

    QTest::newRow("empty factor: margin over K = 0") << "5"
                                                     << ""
                                                     << "150" << runtime::ErrorKind::DivisionByZero;
    QTest::newRow("factor 0") << "5"
                              << "0"
                              << "150" << runtime::ErrorKind::DivisionByZero;
    QTest::newRow("grade 0") << "5"
                             << "6"
                             << "0" << runtime::ErrorKind::DivisionByZero;
    // A negative force or factor puts a negative number under the square root, which is reported
    // as InvalidCall rather than as a NaN diameter.
    QTest::newRow("negative force under the root") << "-5"
                                                   << "6"
                                                   << "150" << runtime::ErrorKind::InvalidCall;
    QTest::newRow("negative factor under the root") << "5"
                                                    << "-6"
                                                    << "150" << runtime::ErrorKind::InvalidCall;
    // Here 5·1E308 exceeds the double range.
    QTest::newRow("factored force beyond range") << "5"
                                                 << "1E308"
                                                 << "150" << runtime::ErrorKind::Overflow;
    // A force of 1E40 fits in a double but exceeds the single-precision range, and that still
    // counts as an overflow.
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
    // The stop's text must be exactly the runtime's description of its kind, since the form shows
    // that text to the engineer.
    QCOMPARE(QString::fromUtf8(stop->what()), QString::fromStdString(runtime::Description(cause)));
}

void RopeSizingTest::seriesOfTheBuiltInTable_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("sizes");
    QTest::addColumn<QString>("smallest");
    QTest::addColumn<QString>("largest");
    QTest::addColumn<QString>("header");

    // Each row gives a series index into Constructions(), its count of sizes, its first and last
    // diameter texts, and the header text stored one number before the first size.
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
    // The first and last numbers are inclusive, so 6×19 spans 29 numbers.
    QCOMPARE(construction.lastNumber - construction.firstNumber + 1, sizes);
    // The header sits just before firstNumber, so a search starting at firstNumber never reads it
    // as a size.
    QCOMPARE(QString::fromStdString(table.Load(construction.firstNumber - 1)), header);
    QCOMPARE(QString::fromStdString(table.Load(construction.firstNumber)), smallest);
    QCOMPARE(QString::fromStdString(table.Load(construction.lastNumber)), largest);
    // The previous size starts at 0, so the first size must be positive and every later size
    // strictly larger than the one before.
    double previous = 0;
    for (int number = construction.firstNumber; number <= construction.lastNumber; ++number) {
        const double size = QString::fromStdString(table.Load(number)).toDouble();
        QVERIFY2(size > previous, qPrintable(QStringLiteral("size %1").arg(number)));
        previous = size;
    }
}

void RopeSizingTest::tableKeepsGapsAndHeaders() {
    const StringTable &table = StringTable::RopeDiameters();
    // These numbers lie inside the table but hold empty text, and they load as empty strings
    // rather than throwing.
    for (int number : {159, 177, 178, 179})
        QVERIFY(table.Load(number).empty());
    QCOMPARE(table.LastNumber(), 193);
    // Number 99 is below the table's first entry, so it is not held.
    QVERIFY(!table.Holds(99));
    try {
        // Loading past LastNumber throws a RuntimeError of kind InvalidCall, tagged NoText, which
        // is the same stop SizeRope reports for a missing size.
        table.Load(194);
        QFAIL("a number beyond the table was loaded");
    } catch (const runtime::RuntimeError &error) {
        QCOMPARE(error.kind(), runtime::ErrorKind::InvalidCall);
        QVERIFY(error.is(ropesize::TableStop::NoText));
    }
}

void RopeSizingTest::malformedTableIsRefused() {
    // Parse skips lines starting with "#" and blank lines, accepts CRLF endings, and keeps an
    // empty text after the tab.
    const StringTable table = StringTable::Parse("# note\r\n\n7\tseven\r\n8\t\n");
    QCOMPARE(QString::fromStdString(table.Load(7)), QStringLiteral("seven"));
    QVERIFY(table.Load(8).empty());
    // The following are refused with invalid_argument: a space in place of the tab, a repeated
    // number, and a number that does not start with a digit.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StringTable::Parse("7 seven\n"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StringTable::Parse("7\ta\n7\tb\n"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StringTable::Parse("x7\ta\n"));
}

QTEST_APPLESS_MAIN(RopeSizingTest)
#include "tst_ibbrincore.moc"

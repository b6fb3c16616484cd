// What fenwold's dialogs and command line share, with no widget: the shapes and their
// dimensions, the reading of a dimension's text, the report's number format, and the batch
// and check runs on them.

#include "core/sectionfile.h"
#include "form/sectionbatch.h"
#include "form/sectiondocument.h"
#include "form/sectionentry.h"
#include "form/sectionreport.h"
#include "form/sectionshapes.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

using namespace fenwold;
using sections::SectionRecord;

namespace {

// The value of a text by each reading, or "refused": the dialogs' reading of a QString and the
// batch's reading of the same text in UTF-8.
QString readQString(const QString &text) {
    float value = -1;
    return ParseFieldNumber(text, value) ? QString::number(value, 'g', 9)
                                         : QStringLiteral("refused");
}
QString readUtf8(const QString &text) {
    float value = -1;
    const QByteArray bytes = text.toUtf8();
    return ParseFieldNumber(std::string_view(bytes.constData(), std::size_t(bytes.size())), value)
               ? QString::number(value, 'g', 9)
               : QStringLiteral("refused");
}

// The bits of a reading, so that -0 and 0 differ; 0xffffffff for a text refused.
std::uint32_t bitsOfUtf8(const std::string &text) {
    float value = 0;
    return ParseFieldNumber(std::string_view(text), value) ? std::bit_cast<std::uint32_t>(value)
                                                           : 0xffffffffu;
}
std::uint32_t bitsOfQString(const std::string &text) {
    float value = 0;
    return ParseFieldNumber(QString::fromStdString(text), value)
               ? std::bit_cast<std::uint32_t>(value)
               : 0xffffffffu;
}

std::string cConversion(float value) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, double(value), std::chars_format::fixed, 1).ptr;
    return std::string(text, end);
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

SectionRecord ring(float radius, float wall) {
    SectionEntry entry(*ShapeOf(sections::shapes::Ring));
    entry.read(0, QString::number(radius));
    entry.read(1, QString::number(wall));
    SectionRecord record;
    entry.computeInto(record);
    return record;
}

} // namespace

class FenwoldFormTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    // The shapes as --describe lists them: the dimensions in the order of each dialog's fields.
    void describeListsEachShape() {
        QCOMPARE(
            DescribeSections(),
            (QStringList{
                "1\t阶梯箱形\tB1 t5 H t3 t4 B B2 t6 d1 d2 b1 t1 t2 h1\tA x y ex ey Ix Iy Wx1 "
                "Wy1 Wx2 Wy2 Sx In",
                "2\t箱形\tB1 t5 H t3 t4 B B2 t6 d1 d2\tA x y ex ey Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In",
                "3\t工字钢\tB1 B2 t1 t2 t3 H\tA y Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In",
                "4\t槽钢\tB1 t1 B2 t2 H t3\tA x y Ix Iy Wx1 Wy1 Wx2 Wy2 In",
                "5\t角钢\tt1 H t2 B\tA x y Ix Iy Wx1 Wy1 Wx2 Wy2 In",
                "6\tT型钢\tB t1 H t2\tA y Ix Iy Wx1 Wy1 Wx2 Wy2 In",
                "7\t圆环\tR t\tA Ix Iy Wx1 Wy1 In",
                "8\t梯形\tB1 t5 B2 t6 t3 t4 H l d1 d2 d3 d4\tA x y Ix Iy Wx1 Wy1 Wx2 Wy2 In",
            }));
        QCOMPARE(ShapeOf(0), nullptr);
        QCOMPARE(ShapeOf(9), nullptr);
    }

    // A dimension's text as the dialogs read it, and the batch's reading of the same text.
    void readsFieldsAsTheDialogs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("whole") << "12"
                               << "12";
        QTest::newRow("blanks around") << " \t-0.5 "
                                       << "-0.5";
        QTest::newRow("no whole part") << ".25"
                                       << "0.25";
        QTest::newRow("no fraction") << "3."
                                     << "3";
        QTest::newRow("plus") << "+7"
                              << "7";
        QTest::newRow("tenth") << "0.1"
                               << "0.100000001";
        QTest::newRow("exponent") << "2.5E-1"
                                  << "0.25";
        QTest::newRow("beyond a float's digits") << "16777217"
                                                 << "16777216";
        // read as a double first, then rounded to single precision: just above the midpoint
        // between 1 and the next float, the double is the midpoint, which goes to the even 1
        QTest::newRow("double, then single") << "1.00000005960464477539062501"
                                             << "1";
        QTest::newRow("many digits") << "123456789012345678901234.5"
                                     << "1.23456789e+23";
        QTest::newRow("full width") << "５Ｅ２"
                                    << "500";
        QTest::newRow("ideographic space") << "\u3000１０"
                                           << "10";
        QTest::newRow("full-width point and sign") << "＋２０．５"
                                                   << "20.5";
        QTest::newRow("empty") << ""
                               << "refused";
        QTest::newRow("blank") << "  "
                               << "refused";
        QTest::newRow("letters") << "abc"
                                 << "refused";
        QTest::newRow("unit") << "12mm"
                              << "refused";
        QTest::newRow("two points") << "1.5.2"
                                    << "refused";
        QTest::newRow("sign alone") << "-"
                                    << "refused";
        QTest::newRow("point alone") << "."
                                     << "refused";
        QTest::newRow("comma") << "1,5"
                               << "refused";
        QTest::newRow("blank inside") << "1 5"
                                      << "refused";
        QTest::newRow("hexadecimal") << "0x10"
                                     << "refused";
        QTest::newRow("infinity") << "inf"
                                  << "refused";
        QTest::newRow("beyond single precision") << "1e39"
                                                 << "refused";
        QTest::newRow("plain beyond single precision") << "400000000000000000000000000000000000000"
                                                       << "refused";
    }
    void readsFieldsAsTheDialogs() {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QCOMPARE(readQString(text), value);
        QCOMPARE(readUtf8(text), value);
    }

    // A batch cell is read straight from its digits when it is a plain decimal: the value is
    // always the dialogs' own, to the bit, whatever its length and digits.
    void utf8ReadingAgreesWithTheDialogs() {
        QRandomGenerator random(20250611);
        auto digits = [&](int count) {
            std::string text;
            for (int i = 0; i < count; ++i)
                text += char('0' + random.bounded(10));
            return text;
        };
        for (int i = 0; i < 20000; ++i) {
            std::string text = std::string(random.bounded(3) == 0 ? " " : "") +
                               (random.bounded(3) == 0 ? (random.bounded(2) ? "-" : "+") : "") +
                               digits(random.bounded(0, 20));
            if (random.bounded(3) != 0)
                text += "." + digits(random.bounded(0, 25));
            QCOMPARE(bitsOfUtf8(text), bitsOfQString(text));
        }
        QCOMPARE(bitsOfUtf8("-0"), std::bit_cast<std::uint32_t>(-0.0f));
    }

    void reportNumbers_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("modulus") << 1003809.52f << "1003809.5";
        QTest::newRow("large float") << 210800000.0f << "210800000.0";
        QTest::newRow("negative") << -12.34f << "-12.3";
        QTest::newRow("negative, rounding to zero") << -0.04f << "-0.0";
        QTest::newRow("negative zero") << -0.0f << "-0.0";
        QTest::newRow("infinite quotient") << std::numeric_limits<float>::infinity() << "inf";
        QTest::newRow("negative infinite quotient")
            << -std::numeric_limits<float>::infinity() << "-inf";
        QTest::newRow("undefined quotient") << std::numeric_limits<float>::quiet_NaN() << "nan";
        QTest::newRow("zero") << 0.0f << "0.0";
        // a float exactly on a half rounds to the even digit, as the C conversion does
        QTest::newRow("half, down to even") << 12417.25f << "12417.2";
        QTest::newRow("half, up to even") << 2.75f << "2.8";
        QTest::newRow("negative half") << -0.25f << "-0.2";
        QTest::newRow("just above a half") << 0.2500001f << "0.3";
        QTest::newRow("undefined quotient with its sign bit set")
            << -std::numeric_limits<float>::quiet_NaN() << "nan";
        QTest::newRow("largest float")
            << std::numeric_limits<float>::max() << "340282346638528859811704183484516925440.0";
    }
    void reportNumbers() {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(ReportNumber(value), text);
    }

    // Every float prints as the C conversion prints it: floats of every size, and quarters,
    // whose tenfold lies on a half.
    void reportDigitsRoundTheExactValue() {
        QRandomGenerator random(77);
        for (int i = 0; i < 50000; ++i) {
            const auto value = std::bit_cast<float>(random.generate());
            if (std::isnan(value))
                continue;
            QCOMPARE(ReportDigits(value), cConversion(value));
        }
        for (int i = 0; i < 20000; ++i) {
            const float quarter = float(random.bounded(1 << 22)) + 0.25f * random.bounded(4);
            QCOMPARE(ReportDigits(quarter), cConversion(quarter));
            QCOMPARE(ReportDigits(-quarter), cConversion(-quarter));
        }
    }

    // An entry reads its shape's dimensions by their places in the dialog, keeps a value whose
    // text is refused, and opened on a record gives back what the record keeps.
    void entryOfAShape() {
        SectionEntry beam(*ShapeOf(sections::shapes::IBeam));
        QCOMPARE(beam.size(), 6);
        QCOMPARE(beam.text(0), QStringLiteral("0"));
        for (const auto &[letter, text] : {std::pair{"B1", "200"},
                                           {"B2", "２００"},
                                           {"t1", "10"},
                                           {"t2", "10"},
                                           {"t3", "8"},
                                           {"H", "400"}})
            QVERIFY(beam.read(beam.shape().indexOf(QString::fromLatin1(letter)),
                              QString::fromUtf8(text)));
        QVERIFY(!beam.read(5, QStringLiteral("12mm")));
        QCOMPARE(beam.value(5), 400.0f);
        QCOMPARE(beam.dimensions().B2, 200.0f);
        QCOMPARE(beam.text(2), QStringLiteral("10"));
        SectionRecord record;
        beam.computeInto(record);
        QCOMPARE(record.shape, sections::shapes::IBeam);
        QCOMPARE(ReportNumber(record.A), QStringLiteral("7200.0"));
        QCOMPARE(ReportNumber(record.Wx1), QStringLiteral("1003809.5"));

        // the ring keeps R in slot B and t in slot t1, and its dialog gives them back as R and t
        const SectionRecord tube = ring(40.5f, 2.5f);
        QCOMPARE(tube.B, 40.5f);
        QCOMPARE(tube.t1, 2.5f);
        const SectionEntry reopened(*ShapeOf(sections::shapes::Ring), tube);
        QCOMPARE(reopened.value(0), 40.5f);
        QCOMPARE(reopened.value(1), 2.5f);

        // a new shape computed onto a section keeps the slots it does not write
        SectionRecord after = record;
        reopened.computeInto(after);
        QCOMPARE(after.shape, sections::shapes::Ring);
        QCOMPARE(after.H, 400.0f);
    }

    // A table of sections: each row as its dialog takes it, whatever the rows before it.
    void batchTable_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QByteArray>("results");
        const QByteArray beam = "7200.0,,200.0,,,210800000.0,13350400.0,1003809.5,133504.0,"
                                "1003809.5,133504.0,570000.0,262080.0,";
        const QByteArray none = ",,,,,,,,,,,,,";
        QTest::newRow("shapes by code and name")
            << QByteArray("shape,B1,B2,t1,t2,t3,H,R,t\r\n"
                          "3,200,200,10,10,8,400,,\r\n"
                          "圆环,,,,,,,40,10\r\n"
                          "工字钢, 200 ,２００,10,10,8,400,abc,\r\n"
                          " 3 ,,,,,,,,\r\n")
            << "shape,B1,B2,t1,t2,t3,H,R,t,A,x,y,ex,ey,Ix,Iy,Wx1,Wy1,Wx2,Wy2,Sx,In,消息\r\n"
               "3,200,200,10,10,8,400,,," +
                   beam +
                   "\r\n"
                   "圆环,,,,,,,40,10,2826.0,,,,,2896650.0,2896650.0,57933.0,57933.0,,,,"
                   "5796067.5,\r\n"
                   "工字钢, 200 ,２００,10,10,8,400,abc,," +
                   beam +
                   "\r\n"
                   " 3 ,,,,,,,,," +
                   none +
                   "截面面积为零或负值（A = 0.0），尺寸不成截面 / the dimensions leave no area\r\n";
        QTest::newRow("dimensions that leave no area")
            << QByteArray("shape,B1,B2,t1,t2,t3,H\r\n3,200,200,-10,-10,8,400\r\n")
            << "shape,B1,B2,t1,t2,t3,H,A,x,y,ex,ey,Ix,Iy,Wx1,Wy1,Wx2,Wy2,Sx,In,消息\r\n"
               "3,200,200,-10,-10,8,400," +
                   none +
                   "截面面积为零或负值（A = -800.0），尺寸不成截面 / the dimensions leave "
                   "no area\r\n";
        QTest::newRow("rows that cannot be computed")
            << QByteArray("shape,B1,B2,t1,t2,t3,H\r\n"
                          "3,200,200,10,10,8,12mm\r\n"
                          "9,1,1,1,1,1,1\r\n")
            << "shape,B1,B2,t1,t2,t3,H,A,x,y,ex,ey,Ix,Iy,Wx1,Wy1,Wx2,Wy2,Sx,In,消息\r\n"
               "3,200,200,10,10,8,12mm," +
                   none +
                   "H 的值“12mm”不是数字 / H is no number\r\n"
                   "9,1,1,1,1,1,1," +
                   none +
                   "截面形状“9”应为 1 至 8 或阶梯箱形、箱形、工字钢、槽钢、角钢、T型钢、圆环、梯形 "
                   "/ "
                   "shape takes 1 to 8 or a name\r\n";
        QTest::newRow("no shape column") << QByteArray("B1,H\r\n1,2\r\n")
                                         << "B1,H,A,x,y,ex,ey,Ix,Iy,Wx1,Wy1,Wx2,Wy2,Sx,In,消息\r\n"
                                            "1,2," +
                                                none + "缺少列 shape / no column shape\r\n";
        QTest::newRow("unknown column")
            << QByteArray("shape,X\r\n3,2\r\n")
            << "shape,X,A,x,y,ex,ey,Ix,Iy,Wx1,Wy1,Wx2,Wy2,Sx,In,消息\r\n"
               "3,2," +
                   none +
                   "未知的列“X”，应为 shape 或尺寸 B B1 b1 B2 H h1 t1 t2 t3 t4 t5 t6 d1 d2 d3 d4 "
                   "l R t / unknown column X\r\n";
    }
    void batchTable() {
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, results);
        runtime::BatchCommand command;
        command.mode = runtime::BatchMode::Batch;
        command.input = folder_.filePath(QStringLiteral("in.csv"));
        command.output = folder_.filePath(QStringLiteral("out.csv"));
        writeFile(command.input, table);
        QCOMPARE(RunSectionCommand(command), 0);
        QCOMPARE(readAll(command.output), "\xEF\xBB\xBF" + results);
    }

    // A stored document recomputed from its dimensions, compared by the values the report prints.
    void checkDocuments() {
        const QString agrees = folder_.filePath(QStringLiteral("agrees.xyz"));
        const QString differs = folder_.filePath(QStringLiteral("differs.xyz"));
        const QString shapeless = folder_.filePath(QStringLiteral("shapeless.xyz"));
        const QString shortFile = folder_.filePath(QStringLiteral("short.xyz"));
        SectionRecord tube = ring(40, 10);
        QVERIFY(fenwold::SaveSectionDocument(agrees, tube).isEmpty());
        tube.In = 1;
        QVERIFY(fenwold::SaveSectionDocument(differs, tube).isEmpty());
        QVERIFY(fenwold::SaveSectionDocument(shapeless, SectionRecord{}).isEmpty());
        writeFile(shortFile, QByteArray(111, '\0'));

        int status = 0;
        QCOMPARE(CheckSectionFile(agrees, status), QStringList{agrees + "\t一致"});
        QCOMPARE(status, 0);
        QCOMPARE(CheckSectionFile(differs, status), QStringList{differs + "\tIn\t1.0\t5796067.5"});
        QCOMPARE(status, 1);
        // a file after another gives what it gives alone
        QCOMPARE(CheckSectionFile(agrees, status), QStringList{agrees + "\t一致"});
        QCOMPARE(CheckSectionFile(shapeless, status),
                 QStringList{shapeless + "\t没有可重算的截面（形状 0）/ no section to recompute"});
        QCOMPARE(status, 2);
        status = 0;
        QVERIFY(CheckSectionFile(shortFile, status).value(0).contains("不足 112 字节"));
        QCOMPARE(status, 2);
        // A pipe or a device is refused at once, never read (a pipe would block forever).
        const QString pipe = folder_.filePath(QStringLiteral("pipe.xyz"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        for (const QString &notAFile : {pipe, QStringLiteral("/dev/zero")}) {
            status = 0;
            const QStringList lines = CheckSectionFile(notAFile, status);
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].startsWith(notAFile + "\t") && !lines[0].contains("一致"),
                     qPrintable(lines[0]));
            QCOMPARE(status, 2);
        }
        // a file that cannot be checked outweighs one that differs
        QCOMPARE(CheckSectionFile(differs, status).size(), 1);
        QCOMPARE(status, 2);
    }
};

QTEST_GUILESS_MAIN(FenwoldFormTest)
#include "tst_fenwoldform.moc"

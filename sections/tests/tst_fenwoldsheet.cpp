#include "core/sectionfile.h"
#include "core/sectionproperties.h"
#include "form/sectiondocument.h"
#include "form/sectionentry.h"
#include "form/sectionreport.h"
#include "form/sectionsheet.h"
#include "runtime/testsupport/formulaeval.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/ui/calcsheet.h"
#include "ui/sectionpictures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using fenwold::ShapeDescription;
using sections::SectionRecord;

namespace {

// The program as a command line runs it: no display, and a platform that does not exist.
struct Run {
    int exitCode;
    QByteArray out;
    QByteArray error;
};
Run runFenwold(const QTemporaryDir &folder, const QStringList &arguments,
               const QByteArray &input = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    environment.insert("QT_QPA_PLATFORM", "nosuch");
    environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
    program.setProcessEnvironment(environment);
    program.start(FENWOLD_PROGRAM, arguments);
    program.write(input);
    program.closeWriteChannel();
    if (!program.waitForFinished(60000))
        return {-1, {}, {}};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

// A section as its dialog takes it: "B1=200 t1=10 ..." typed into the shape's fields.
SectionRecord typedSection(int code, const QString &typed) {
    const ShapeDescription &shape = *fenwold::ShapeOf(code);
    fenwold::SectionEntry entry(shape);
    for (const QString &field : typed.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = field.split(u'=');
        if (!entry.read(shape.indexOf(parts[0]), parts[1]))
            qFatal("no dimension %s of shape %d", qPrintable(field), code);
    }
    SectionRecord record;
    entry.computeInto(record);
    return record;
}

QString savedSection(const QTemporaryDir &folder, const QString &name,
                     const SectionRecord &record) {
    const QString path = folder.filePath(name);
    if (!fenwold::SaveSectionDocument(path, record).isEmpty())
        qFatal("cannot save %s", qPrintable(path));
    return path;
}

SectionRecord beam() {
    return typedSection(sections::shapes::IBeam, "B1=200 B2=200 t1=10 t2=10 t3=8 H=400");
}

QByteArray head(const QString &path, int size) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

// The value of a formula with numbers; the evaluator of the suite's tests reads squares and
// cubes, the ring's fourth powers are given to it as powers.
std::optional<double> evaluate(const std::string &substituted) {
    return formtest::FormulaEvaluator::Evaluate(
        QString::fromStdString(substituted).replace(QStringLiteral("⁴"), QStringLiteral("^4")));
}

} // namespace

// fenwold's calculation sheet: its content for each shape (every property a step with its
// formula and unit), and `fenwold FILE.xyz --sheet OUT` from the command line, without a
// display; --describe, --batch and --check with no platform at all.
class FenwoldSheetTest : public QObject {
    Q_OBJECT
private slots:
    // Every shape's sheet: the shape and its dimensions in mm as inputs; each property the
    // report prints as a step with its unit and its value as the report prints it; each formula
    // with numbers giving the value beside it; no number in e-notation.
    void sheetOfEachShape_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("typed");
        QTest::newRow("stepped box")
            << 1
            << "B=400 B1=300 b1=150 B2=500 d1=20 d2=20 H=800 h1=200 t1=24 t2=12 t3=10 t4=10 "
               "t5=20 t6=20";
        QTest::newRow("box") << 2
                             << "B=400 B1=500 B2=500 d1=20 d2=20 H=800 t3=10 t4=10 t5=20 t6=20";
        QTest::newRow("I-beam") << 3 << "B1=200 B2=200 t1=10 t2=10 t3=8 H=400";
        QTest::newRow("channel") << 4 << "B1=100 t1=10 B2=100 t2=10 H=200 t3=8";
        QTest::newRow("angle") << 5 << "t1=10 H=90 t2=10 B=100";
        QTest::newRow("tee") << 6 << "B=200 t1=10 H=190 t2=8";
        QTest::newRow("ring") << 7 << "R=40 t=10";
        QTest::newRow("trapezoidal box")
            << 8 << "B1=600 t5=20 B2=300 t6=20 t3=10 t4=10 H=800 l=150 d1=20 d2=20 d3=20 d4=20";
        QTest::newRow("girder of a large crane, values of eleven digits")
            << 2 << "B1=2200 t5=30 H=3000 t3=16 t4=16 B=1800 B2=2200 t6=30 d1=184 d2=184";
    }
    void sheetOfEachShape() {
        QFETCH(int, code);
        QFETCH(QString, typed);
        const ShapeDescription &shape = *fenwold::ShapeOf(code);
        const SectionRecord record = typedSection(code, typed);
        const runtime::SheetContent sheet = fenwold::SectionSheet(record, shape);

        QCOMPARE(sheet.inputs.size(), shape.dimensions.size() + 1);
        QCOMPARE(sheet.inputs[0].value, shape.name);
        for (qsizetype i = 1; i < sheet.inputs.size(); ++i) {
            const runtime::SheetInput &input = sheet.inputs[i];
            QVERIFY2(!input.caption.isEmpty() && input.unit == QStringLiteral("mm"),
                     qPrintable(input.symbol));
            QVERIFY(typed.split(u' ').contains(input.symbol + u'=' + input.value));
        }

        QVERIFY(!sheet.outcome.stop);
        const QStringList units{"mm", "mm²", "mm³", "mm⁴"};
        QStringList printed;
        for (const runtime::CalculationStep &step : sheet.outcome.steps) {
            const QString symbol = QString::fromStdString(step.symbol);
            const QString shown = runtime::StepValueText(sheet, step);
            QVERIFY2(!step.meaning.empty() && !step.formula.empty(), qPrintable(symbol));
            QVERIFY2(units.contains(QString::fromStdString(step.unit)), qPrintable(symbol));
            for (const std::string &text : {step.formula, step.substituted})
                QVERIFY2(text.find("e+") == std::string::npos, text.c_str());
            if (!step.substituted.empty()) {
                const std::optional<double> value = evaluate(step.substituted);
                QVERIFY2(value, step.substituted.c_str());
                // the numbers put in carry six significant digits
                QVERIFY2(std::abs(*value - shown.toDouble()) <= 0.1 + 2e-5 * std::abs(*value),
                         qPrintable(QStringLiteral("%1 = %2 gives %3, shown %4")
                                        .arg(symbol, QString::fromStdString(step.substituted))
                                        .arg(*value, 0, 'f', 3)
                                        .arg(shown)));
            }
            printed << symbol + u'=' + shown;
        }
        // every property the report prints, with the report's digits
        for (const QString &name : shape.results) {
            // the ring's moduli are Wx and Wy on its report and sheet
            const QString symbol =
                code == sections::shapes::Ring && name.startsWith(u'W') ? name.left(2) : name;
            QVERIFY2(printed.contains(symbol + u'=' +
                                      fenwold::ReportNumber(fenwold::ResultValue(record, name))),
                     qPrintable(symbol + QStringLiteral(" in ") + printed.join(u' ')));
        }
        QVERIFY(sheet.verdicts.isEmpty());
        QVERIFY(QRegularExpression("^[0-9a-f]{8}$").match(sheet.fingerprint).hasMatch());
    }

    // The 校验码 follows the inputs and nothing else: the same for the same section, another
    // for another dimension.
    void fingerprintFollowsInputs() {
        const ShapeDescription &shape = *fenwold::ShapeOf(sections::shapes::IBeam);
        SectionRecord stored = beam();
        const QString fingerprint = fenwold::SectionFingerprint(stored, shape);
        stored.A = 1; // a result as a file may hold it
        QCOMPARE(fenwold::SectionFingerprint(stored, shape), fingerprint);
        stored.t3 = 9;
        QVERIFY(fenwold::SectionFingerprint(stored, shape) != fingerprint);
    }

    // Dimensions that leave no area stop the sheet after the area, with the cause; a division
    // by zero further on stops it before the property without a value.
    void sheetStopsWhereSectionEnds_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lastStep");
        QTest::addColumn<QString>("cause");
        QTest::newRow("all zero") << 3 << ""
                                  << "A"
                                  << "截面面积为零或负值（A = 0.0），尺寸不成截面";
        QTest::newRow("tee without stem") << 6 << "B=200 t1=10 H=190"
                                          << "Wx2"
                                          << "截面特性Wy2无定义（除数为零）";
    }
    void sheetStopsWhereSectionEnds() {
        QFETCH(int, code);
        QFETCH(QString, typed);
        QFETCH(QString, lastStep);
        QFETCH(QString, cause);
        const runtime::SheetContent sheet =
            fenwold::SectionSheet(typedSection(code, typed), *fenwold::ShapeOf(code));
        QVERIFY(sheet.outcome.stop);
        QCOMPARE(QString::fromStdString(sheet.outcome.stop->what()), cause);
        QCOMPARE(QString::fromStdString(sheet.outcome.steps.back().symbol), lastStep);
    }

    // `--sheet` writes the format its extension names, through the suite's one export; a name
    // of another format is refused with its cause and no file, as is a file with no section.
    void sheetCommand_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("out");
        QTest::newRow("PDF") << "beam.xyz"
                             << "beam.pdf";
        QTest::newRow("OpenDocument") << "beam.xyz"
                                      << "beam.odt";
        QTest::newRow("Word") << "beam.xyz"
                              << "beam.docx";
        QTest::newRow("PDF, extension in capitals") << "beam.xyz"
                                                    << "BEAM.PDF";
        QTest::newRow("unknown extension") << "beam.xyz"
                                           << "beam.txt";
        QTest::newRow("no extension") << "beam.xyz"
                                      << "beam";
        QTest::newRow("missing file") << "missing.xyz"
                                      << "missing.pdf";
        QTest::newRow("file without a section") << "empty.xyz"
                                                << "empty.pdf";
    }
    void sheetCommand() {
        QFETCH(QString, section);
        QFETCH(QString, out);
        QTemporaryDir folder;
        savedSection(folder, "beam.xyz", beam());
        savedSection(folder, "empty.xyz", SectionRecord{});
        // what the suite's export makes of this section and name, in this process
        runtime::SheetContent sheet;
        QString expected = fenwold::SheetOfSectionFile(folder.filePath(section), sheet,
                                                       fenwold::ShapeSheetPicture);
        if (expected.isEmpty())
            expected = runtime::ExportSheet(folder.filePath("expected-" + out), sheet);

        const QString path = folder.filePath(out);
        const Run run = runFenwold(folder, {folder.filePath(section), "--sheet", path});
        QCOMPARE(run.exitCode, expected.isEmpty() ? 0 : 2);
        QCOMPARE(QFile::exists(path), expected.isEmpty());
        if (!expected.isEmpty()) {
            QVERIFY2(QString::fromUtf8(run.error).contains(expected.left(8)), run.error);
            return;
        }
        QCOMPARE(sheet.caseFile, section);
        const QString extension = QFileInfo(out).suffix().toLower();
        const QByteArray magic = extension == QStringLiteral("pdf") ? "%PDF" : "PK\x03\x04";
        QCOMPARE(head(path, 4), magic);
        QCOMPARE(head(path, 4), head(folder.filePath("expected-" + out), 4));
    }

    // The PDF as a checker reads it: the title, the inputs with mm, each property's formula
    // with the numbers and its unit, the picture's page; no number in e-notation.
    void pdfSheetReadsAsRecord() {
        QTemporaryDir folder;
        const QString path = folder.filePath("beam.pdf");
        QCOMPARE(runFenwold(folder, {savedSection(folder, "beam.xyz", beam()), "--sheet", path})
                     .exitCode,
                 0);
        const QString text = formtest::PdfText(path);
        const QString flat = QString(text).remove(QRegularExpression("\\s+"));
        for (const QString &part :
             {QStringLiteral("截面几何特性计算书"), QStringLiteral("上翼缘宽度B1200mm"),
              QStringLiteral("腹板高度H400mm"),
              QStringLiteral("A=B1·t1+B2·t2+H·t3=200×10+200×10+400×8=7200.0mm²"),
              QStringLiteral("=210800000.0mm⁴"), QStringLiteral("Wx1=Ix/(y+t1)"),
              QStringLiteral("=1003809.5mm³"), QStringLiteral("4简图")})
            QVERIFY2(flat.contains(part), qPrintable(part + QStringLiteral(" not in ") + text));
        QVERIFY(!text.contains(QStringLiteral("e+")));
        QCOMPARE(formtest::RadicalLookalikes(text), QString());
    }

    void modesWithoutPlatform() {
        QTemporaryDir folder;
        const Run described = runFenwold(folder, {"--describe"});
        QCOMPARE(described.exitCode, 0);
        QCOMPARE(described.out.count('\n'), 8);
        QVERIFY(described.out.startsWith("1\t阶梯箱形\tB1 t5 H"));

        // the table from standard input, as a pipe splits a large one over cores
        const Run batch = runFenwold(folder, {"--batch", "-"}, "shape,R,t\r\n圆环,40,10\r\n");
        QCOMPARE(batch.exitCode, 0);
        QCOMPARE(batch.out,
                 QStringLiteral("\uFEFFshape,R,t,A,x,y,ex,ey,Ix,Iy,Wx1,Wy1,Wx2,Wy2,Sx,In,消息\r\n"
                                "圆环,40,10,2826.0,,,,,2896650.0,2896650.0,57933.0,57933.0,,,,"
                                "5796067.5,\r\n")
                     .toUtf8());

        const QString file =
            savedSection(folder, "tube.xyz", typedSection(sections::shapes::Ring, "R=40 t=10"));
        const Run checked = runFenwold(folder, {"--check", file});
        QCOMPARE(checked.exitCode, 0);
        QCOMPARE(QString::fromUtf8(checked.out), file + "\t一致\n");
    }
};

QTEST_MAIN(FenwoldSheetTest)
#include "tst_fenwoldsheet.moc"

#include "core/sectionfile.h"
#include "core/sectionproperties.h"
#include "form/sectiondocument.h"
#include "runtime/testsupport/pdftext.h"
#include "ui/reportpage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program as a command line runs it: no display, and a platform that does not exist.
struct Run {
    int exitCode;
    QByteArray out;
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
        return {-1, {}};
    return {program.exitCode(), program.readAllStandardOutput()};
}

} // namespace

// fenwold from the command line, without a display: `fenwold FILE.xyz --sheet OUT.pdf`, the
// report page of a section file as a one-page PDF, drawn off screen; --describe, --batch and
// --check with no platform at all.
class FenwoldSheetTest : public QObject {
    Q_OBJECT
private slots:
    void sheetOfSectionFile_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("I-beam") << "beam.xyz" << 0;
        QTest::newRow("missing file") << "missing.xyz" << 2;
    }
    void sheetOfSectionFile() {
        QFETCH(QString, section);
        QFETCH(int, exitCode);
        QTemporaryDir folder;
        sections::SectionRecord beam;
        sections::SectionDimensions dimensions;
        dimensions.B1 = dimensions.B2 = 200;
        dimensions.t1 = dimensions.t2 = 10;
        dimensions.H = 400;
        dimensions.t3 = 8;
        sections::ComputeSectionProperties(beam, sections::shapes::IBeam, dimensions);
        QVERIFY(fenwold::SaveSectionDocument(folder.filePath("beam.xyz"), beam).isEmpty());

        const QString out = folder.filePath("report.pdf");
        QCOMPARE(runFenwold(folder, {folder.filePath(section), "--sheet", out}).exitCode, exitCode);
        QCOMPARE(QFile::exists(out), exitCode == 0);
        if (exitCode != 0)
            return;
        const QString text = formtest::PdfText(out);
        // One page: the reader puts a form feed after each.
        QCOMPARE(text.count(QChar(0x0C)), 1);
        QCOMPARE(formtest::RadicalLookalikes(text), QString());
        for (const QString &part :
             {QStringLiteral("截面外形尺寸及特性计算结果如下："), QStringLiteral("截面面积:"),
              QStringLiteral("A=") + fenwold::ReportNumber(beam.A)})
            QVERIFY2(QString(text).remove(QRegularExpression("\\s+")).contains(part),
                     qPrintable(text));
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

        sections::SectionRecord tube;
        sections::SectionDimensions dimensions;
        dimensions.R = 40;
        dimensions.t = 10;
        sections::ComputeSectionProperties(tube, sections::shapes::Ring, dimensions);
        const QString file = folder.filePath("tube.xyz");
        QVERIFY(fenwold::SaveSectionDocument(file, tube).isEmpty());
        const Run checked = runFenwold(folder, {"--check", file});
        QCOMPARE(checked.exitCode, 0);
        QCOMPARE(QString::fromUtf8(checked.out), file + "\t一致\n");
    }
};

QTEST_APPLESS_MAIN(FenwoldSheetTest)
#include "tst_fenwoldsheet.moc"

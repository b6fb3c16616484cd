#include "core/sectionfile.h"
#include "core/sectionproperties.h"
#include "runtime/testsupport/pdftext.h"
#include "ui/reportpage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// `fenwold FILE.xyz --sheet OUT.pdf`: the report page of a section file as a one-page PDF,
// written without a display.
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
        QVERIFY(sections::WriteSectionFile(folder.filePath("beam.xyz").toStdString(), beam));

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
        program.setProcessEnvironment(environment);
        const QString out = folder.filePath("report.pdf");
        program.start(FENWOLD_PROGRAM, {folder.filePath(section), "--sheet", out});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), exitCode);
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
};

QTEST_APPLESS_MAIN(FenwoldSheetTest)
#include "tst_fenwoldsheet.moc"

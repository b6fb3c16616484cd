/*
 * Runs the built cranecalc as a child process and checks its exit status and printed output. The
 * cases cover a --check over small projects written into a temporary folder with one corvell
 * chapter, the example project's check and its book in three formats, and runs refused with status
 * 2. Separately, each chapter of the example's book must take as many pages as its case's sheet
 * built alone.
 */
#include "project/form/projectbook.h"
#include "project/form/projectfile.h"
#include "project/programs/nineprograms.h"

#include "runtime/form/casefile.h"
#include "runtime/ui/calcsheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

// cranecalc from the command line on the example project and on small projects of its own:
// the re-check's exit status, the book written, and a chapter paged as its sheet alone.
class CranecalcTest : public QObject {
    Q_OBJECT

private slots:
    void checkExitStatus_data();
    void checkExitStatus();
    void exampleChecksAndWritesItsBook();
    void chaptersPageAsTheirSheetsAlone();

private:
    struct Run {
        int status = -1;
        QString out;
    };
    // Waits up to 60 s; a hang aborts the whole test run through qFatal. Returns the exit code and
    // standard output read as UTF-8.
    static Run cranecalc(const QStringList &arguments) {
        QProcess process;
        process.start(CRANECALC_PROGRAM, arguments);
        if (!process.waitForFinished(60000))
            qFatal("cranecalc did not finish");
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
    }
};

const QString Example = QStringLiteral(EXAMPLE_DIR "/20t-bridge-crane.cranecalc");

// Rows pair the crane's span with the span stored in the case. Status 0 means every chapter
// agrees, 1 means a difference in an input or a stored result, and 2 means the chapter's case file
// is missing; named is text the output must contain. E.g. "agrees" has 22 against 22 and expects
// 0, while "span differs" has 22.5 against 22 and expects 1.
void CranecalcTest::checkExitStatus_data() {
    QTest::addColumn<QString>("span");            // the crane's span
    QTest::addColumn<bool>("caseThere");          // the corvell chapter's case file
    QTest::addColumn<QByteArray>("storedText16"); // the case's span as stored
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("named");
    QTest::newRow("agrees") << "22" << true << QByteArray("22") << 0 << "一致性\t一致";
    QTest::newRow("span differs") << "22.5" << true << QByteArray("22") << 1
                                  << "一致性\t跨度\t算例 22 m\t工程数据 22.5 m";
    QTest::newRow("result differs") << "22" << true << QByteArray("22") << 1 << "Text19";
    QTest::newRow("case missing") << "22" << false << QByteArray("22") << 2 << "第1章";
}

void CranecalcTest::checkExitStatus() {
    QFETCH(QString, span);
    QFETCH(bool, caseThere);
    QFETCH(QByteArray, storedText16);
    QFETCH(int, status);
    QFETCH(QString, named);
    QTemporaryDir folder;
    // A corvell girder computed by corvell's own model, its total weight stored falsely for the
    // row about a result.
    if (caseThere) {
        runtime::CaseFile stored;
        stored.program = "corvell";
        stored.version = "1.0.0";
        stored.inputs = {{"Text1", "16"},   {"Text2", "16"},  {"Text3", "8"},
                         {"Text4", "700"},  {"Text5", "700"}, {"Text6", "600"},
                         {"Text7", "1600"}, {"Text15", "22"}, {"Text16", QString(storedText16)}};
        const project::Suite &suite = project::NinePrograms();
        QString cause;
        const auto model = runtime::ComputeCase(*project::ProgramNamed(suite, "corvell")->form,
                                                stored.inputs, cause);
        QVERIFY(model);
        // Inputs and results are replaced by the model's texts, so a faithful re-check computes
        // exactly what is stored.
        stored.inputs = model->inputTexts();
        stored.results = model->resultTexts();
        if (QString(QTest::currentDataTag()) == "result differs")
            stored.results.insert("Text19", "1");
        QCOMPARE(runtime::WriteCase(folder.filePath("主梁.corvell"), stored), QString());
    }
    project::ProjectFile file;
    file.crane.span = span;
    // Relative to the project's folder, where the case was written; in the "case missing" row no
    // file lies there.
    file.chapters = {{"主梁.corvell", "主梁"}};
    const QString path = folder.filePath("p.cranecalc");
    QCOMPARE(project::WriteProject(path, file), QString());

    const Run run = cranecalc({"--check", path});
    QVERIFY2(run.out.contains(named), qPrintable(run.out));
    QCOMPARE(run.status, status);
}

void CranecalcTest::exampleChecksAndWritesItsBook() {
    const Run check = cranecalc({"--check", Example});
    QVERIFY2(check.status == 0, qPrintable(check.out));
    // Seven agreement lines are expected, one per chapter of the example.
    QCOMPARE(check.out.count(QStringLiteral("\t一致性\t一致")), 7);

    QTemporaryDir folder;
    for (const QString name : {"book.pdf", "book.docx", "book.odt"}) {
        // Each of the three book formats must be written with status 0 and a non-empty file.
        QCOMPARE(cranecalc({Example, "--sheet", folder.filePath(name)}).status, 0);
        QVERIFY(QFileInfo(folder.filePath(name)).size() > 0);
    }
    // An unsupported book extension, a missing project file and the --batch mode each end with
    // status 2.
    QCOMPARE(cranecalc({Example, "--sheet", folder.filePath("book.txt")}).status, 2);
    QCOMPARE(cranecalc({"--check", folder.filePath("none.cranecalc")}).status, 2);
    QCOMPARE(cranecalc({"--batch", "x.csv"}).status, 2);
}

void CranecalcTest::chaptersPageAsTheirSheetsAlone() {
    const project::Suite &suite = project::NinePrograms();
    project::Project example{Example, {}};
    QCOMPARE(project::ReadProject(Example, example.file), QString());
    const project::ProjectBook book = project::BuildProjectBook(example, suite);
    QVERIFY(book.passes);
    const QList<int> pages = runtime::BookPartPages(book.book);
    // The book's parts are cover, contents and summary, then one part per chapter.
    QCOMPARE(pages.size(), 3 + 7);
    int alone = 0;
    for (qsizetype i = 0; i < example.file.chapters.size(); ++i) {
        const QString file = project::ChapterFile(Example, example.file.chapters[i]);
        runtime::SheetContent sheet;
        QCOMPARE(project::ProgramOfFile(suite, file)->sheetOfFile(file, sheet), QString());
        // The page count of the chapter's sheet built alone from its case, which must equal its
        // part at 3 + i in the book.
        const int sheetPages =
            runtime::BookPartPages(runtime::BookOf(runtime::BuildSheetDocument(sheet))).value(0);
        QCOMPARE(pages[3 + i], sheetPages);
        alone += sheetPages;
    }
    // Cover, contents and summary take a page each.
    QCOMPARE(std::accumulate(pages.begin(), pages.end(), 0), alone + 3);
}

QTEST_MAIN(CranecalcTest)
#include "tst_cranecalc.moc"

/*
 * Before each test, builds a small project in a fresh temporary folder: three cases written under
 * "cases" (ardmere, corvell, elsbrook) and a crane whose span and class differ from what those
 * cases hold. The tests call the cranelinks and projectbook functions directly and read the case
 * files back to see what was written. One test also compares the rewritten corvell case with
 * results from corvell's own --batch, run as a child process.
 */
#include "project/form/cranelinks.h"
#include "project/form/projectbook.h"
#include "project/form/projectfile.h"
#include "project/programs/nineprograms.h"

#include "runtime/form/casefile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using project::CraneReport;
using project::Project;

// The crane's data against the cases of a small project in a folder of its own: a corvell
// girder checked for a 22 m span, an elsbrook girder of class A5 and an ardmere selection that
// finds A8, for a crane of 20 t over 22.5 m.
class ProjectCasesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so each one gets a new folder with unmodified cases;
    // replacing the unique_ptr deletes the previous folder.
    void init();
    void consistencyNamesEachDifference();
    void applyWritesRecomputesAndSaves();
    void adoptsArdmeresClass();
    void bookHasEveryPartAndEveryCheck();
    void missingChapterSaysSo();

private:
    QString path(const QString &name) const { return folder_->filePath(name); }
    void writeCase(const QString &name, const QString &program, const QJsonObject &inputs) {
        runtime::CaseFile stored;
        stored.program = program;
        stored.version = QStringLiteral("1.0.0");
        stored.inputs = inputs;
        // Every case gets the same title block, so a test can check that applying crane data keeps
        // it.
        stored.sheet = QJsonObject{{"project", "案例工程"}, {"calculatedBy", "张工"}};
        QCOMPARE(runtime::WriteCase(path(name), stored), QString());
    }
    // Reads with the expected program name; any refusal aborts the run and prints its cause.
    runtime::CaseFile readCase(const QString &name, const QString &program) {
        runtime::CaseFile stored;
        const QString cause = runtime::ReadCase(path(name), program, stored);
        if (!cause.isEmpty())
            qFatal("%s", qPrintable(cause));
        return stored;
    }
    // The results corvell's own --batch gives for the inputs.
    QJsonObject corvellBatch(const QJsonObject &inputs);

    std::unique_ptr<QTemporaryDir> folder_;
    Project project_;
    const project::Suite &suite_ = project::NinePrograms();
};

// Text16 holds the girder's span, 22, against the crane's 22.5.
const QJsonObject CorvellInputs{{"Text1", "10"},   {"Text2", "10"},  {"Text3", "6"},
                                {"Text4", "600"},  {"Text5", "600"}, {"Text6", "500"},
                                {"Text7", "1200"}, {"Text15", "20"}, {"Text16", "22"}};

void ProjectCasesTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QDir(folder_->path()).mkdir("cases");
    writeCase("cases/主梁.corvell", "corvell", CorvellInputs);
    writeCase("cases/挠度.elsbrook", "elsbrook",
              {{"TextG", "20"},
               {"TextGxc", "5"},
               {"TextS", "22.5"},
               {"ComboC", "A5"},
               {"Texth", "1200"},
               {"Textb", "600"},
               {"Textb1", "500"},
               {"Textt1", "10"},
               {"Textt2", "10"},
               {"Textt3", "6"}});
    writeCase("cases/工作级别.ardmere", "ardmere",
              {{"Text1", "8"},
               {"Text2", "5"},
               {"Text3", "20"},
               {"Text4", "10"},
               {"Text5", "10"},
               {"Text6", "50"},
               {"Text7", "5"},
               {"Text8", "30"},
               {"Text9", "2"},
               {"Text10", "20"}});
    // Only the path is set and the project file is never written; chapters resolve against the
    // temporary folder.
    project_.path = path("桥机.cranecalc");
    project_.file.sheet = QJsonObject{{"project", "20t 桥机"}, {"date", "2026-12-13"}};
    // In CraneData's field order: capacity 20, trolley 5, span 22.5, class A8, then the name.
    project_.file.crane = {"20", "5", "22.5", "A8", "20t 单梁桥式起重机"};
    // Ardmere comes first; adoptsArdmeresClass removes it to test adoption without it.
    project_.file.chapters = {{"cases/工作级别.ardmere", "工作级别"},
                              {"cases/主梁.corvell", "主梁截面"},
                              {"cases/挠度.elsbrook", "主梁挠度"}};
}

// Writes the inputs as a one-row CSV (names as header, values as row), runs corvell --batch on it,
// and maps the output's result columns to their values.
QJsonObject ProjectCasesTest::corvellBatch(const QJsonObject &inputs) {
    QStringList header, row;
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        header << it.key();
        row << it.value().toString();
    }
    QFile table(path("in.csv"));
    if (!table.open(QIODevice::WriteOnly))
        qFatal("cannot write the table");
    table.write((header.join(',') + "\n" + row.join(',') + "\n").toUtf8());
    table.close();
    QProcess corvell;
    corvell.start(CORVELL_PROGRAM, {"--batch", table.fileName()});
    if (!corvell.waitForFinished(30000) || corvell.exitCode() != 0)
        qFatal("corvell --batch failed");
    const QStringList lines = QString::fromUtf8(corvell.readAllStandardOutput())
                                  .remove(QChar(0xFEFF))
                                  .split("\r\n", Qt::SkipEmptyParts);
    const QStringList names = lines.value(0).split(','), values = lines.value(1).split(',');
    QJsonObject results;
    // Result columns follow the input columns and the last column is skipped; e.g. with 9 inputs
    // and 15 columns, columns 9 to 13 are taken.
    for (qsizetype i = header.size(); i < names.size() - 1; ++i)
        results.insert(names[i], values.value(i));
    return results;
}

void ProjectCasesTest::consistencyNamesEachDifference() {
    const CraneReport report = project::CheckConsistency(project_, suite_);
    // Expected: ardmere has no linked crane data, corvell differs in span, and elsbrook differs in
    // class.
    QVERIFY(!report.clean());
    QCOMPARE(report.lines(),
             QStringList(
                 {"第1章　工作级别（cases/工作级别.ardmere）：无关联的工程数据",
                  "第2章　主梁截面（cases/主梁.corvell）", "　跨度：算例 22 m，工程数据 22.5 m",
                  "第3章　主梁挠度（cases/挠度.elsbrook）", "　工作级别：算例 A5，工程数据 A8"}));
    // Nothing changed on disk.
    QCOMPARE(readCase("cases/主梁.corvell", "corvell").inputs.value("Text16").toString(),
             QStringLiteral("22"));
}

void ProjectCasesTest::applyWritesRecomputesAndSaves() {
    const CraneReport applied = project::ApplyCraneData(project_, suite_);
    // Applying writes corvell's new span, recomputes and saves that case. Elsbrook's class list
    // has no A8, so its class stays A5 and the report says so.
    QCOMPARE(applied.lines(),
             QStringList({"第1章　工作级别（cases/工作级别.ardmere）：无关联的工程数据",
                          "第2章　主梁截面（cases/主梁.corvell）", "　跨度：22 m → 22.5 m",
                          "　已重算并保存", "第3章　主梁挠度（cases/挠度.elsbrook）",
                          "　elsbrook 的工作制列表中没有 A8，未写入（仍为 A5）"}));

    // The girder on disk: the new span, results as corvell's own batch computes them, its title
    // block kept.
    const runtime::CaseFile girder = readCase("cases/主梁.corvell", "corvell");
    QCOMPARE(girder.inputs.value("Text16").toString(), QStringLiteral("22.5"));
    QJsonObject inputs = CorvellInputs;
    inputs.insert("Text16", "22.5");
    const QJsonObject batch = corvellBatch(inputs);
    QVERIFY(!batch.isEmpty());
    // Every result corvell's batch gives must match the saved case's result of the same name.
    for (auto it = batch.begin(); it != batch.end(); ++it)
        QCOMPARE(girder.results.value(it.key()).toString(), it.value().toString());
    QCOMPARE(girder.sheet.value("calculatedBy").toString(), QStringLiteral("张工"));
    // The class elsbrook's list does not offer is not forced into its case.
    QCOMPARE(readCase("cases/挠度.elsbrook", "elsbrook").inputs.value("ComboC").toString(),
             QStringLiteral("A5"));

    const CraneReport after = project::CheckConsistency(project_, suite_);
    // After applying, corvell shows no difference, while elsbrook keeps its one difference, the
    // class.
    QCOMPARE(after.chapters[1].fields.size(), 0);
    QCOMPARE(after.chapters[2].fields.size(), 1);
    // A crane of class A5 agrees with every case.
    project_.file.crane.craneClass = "A5";
    QVERIFY(project::CheckConsistency(project_, suite_).clean());
}

void ProjectCasesTest::adoptsArdmeresClass() {
    // A3 is set first so that adoption visibly changes it to the A8 the ardmere case finds.
    project_.file.crane.craneClass = "A3";
    QCOMPARE(project::AdoptWorkClass(project_, suite_), QString());
    QCOMPARE(project_.file.crane.craneClass, QStringLiteral("A8"));

    // Without the ardmere chapter, adoption returns a cause and the class stays A3.
    project_.file.chapters.removeFirst();
    project_.file.crane.craneClass = "A3";
    QVERIFY(!project::AdoptWorkClass(project_, suite_).isEmpty());
    QCOMPARE(project_.file.crane.craneClass, QStringLiteral("A3"));
}

void ProjectCasesTest::bookHasEveryPartAndEveryCheck() {
    const project::ProjectBook book = project::BuildProjectBook(project_, suite_);
    // Three front parts (cover, contents, summary) plus one part per chapter.
    QCOMPARE(book.book.parts.size(), 3 + 3);
    QCOMPARE(book.book.title, QStringLiteral("起重机计算书"));
    // The book's date comes from the project's title block.
    QCOMPARE(book.book.date, QStringLiteral("2026-12-13"));
    QCOMPARE(book.fingerprint, project::BookFingerprint(book.chapters));
    // The fingerprint is derived from the chapters by BookFingerprint, is eight characters long,
    // and appears on the cover.
    QCOMPARE(book.fingerprint.size(), 8);
    QVERIFY(runtime::DocumentTexts(book.book.parts[0]).contains(book.fingerprint));

    // The contents point at the summary and at each chapter's part.
    const runtime::SheetGrid contents = book.book.parts[1].blocks.last().grid;
    QCOMPARE(contents.pageAnchors, QStringList({"summary", "chapter-1", "chapter-2", "chapter-3"}));
    for (int number = 1; number <= 3; ++number)
        QCOMPARE(book.book.parts[2 + number].anchor, project::ChapterAnchor(number));
    QCOMPARE(book.book.parts[5].blocks.first().text, QStringLiteral("第3章　主梁挠度"));

    // Every check of every chapter's sheet is in the summary, under its chapter.
    const QStringList summary = runtime::DocumentTexts(book.book.parts[2]);
    int checks = 0;
    for (int number = 1; number <= 3; ++number) {
        const runtime::SheetDocument &chapter = book.book.parts[2 + number];
        // Rows as wide as the conclusion grid's columns are checks; shorter rows are conclusions.
        const runtime::SheetGrid conclusion = chapter.blocks[2].grid; // the chapter's 结论
        for (const QStringList &row : conclusion.rows)
            if (row.size() == conclusion.columns.size()) // a check, not a conclusion
                QVERIFY2(summary.contains(row.first()), qPrintable(row.first()));
        checks += book.chapters[number - 1].checks;
        // The chapter is its case's sheet under the book's title block.
        QVERIFY(runtime::DocumentTexts(chapter).contains(QStringLiteral("20t 桥机")));
        QVERIFY(runtime::DocumentTexts(chapter).contains(book.chapters[number - 1].fingerprint));
    }
    const runtime::SheetGrid summaryGrid = book.book.parts[2].blocks[1].grid;
    const auto checkRows = std::count_if(summaryGrid.rows.begin(), summaryGrid.rows.end(),
                                         [](const QStringList &row) { return row.size() == 6; });
    QVERIFY(checks > 0);
    QCOMPARE(checkRows, checks);
}

void ProjectCasesTest::missingChapterSaysSo() {
    // Removing corvell's case makes chapter 2 (index 1, part 4) fail to compute.
    QVERIFY(QFile::remove(path("cases/主梁.corvell")));
    const project::ProjectBook book = project::BuildProjectBook(project_, suite_);
    // The book still has all six parts: the missing chapter's part states its failure, and the
    // summary lists it as having no sheet and fails the whole book.
    QCOMPARE(book.book.parts.size(), 6);
    QVERIFY(!book.passes);
    const project::BookChapter &missing = book.chapters[1];
    QVERIFY(!missing.computed);
    QVERIFY(!missing.failure.isEmpty());
    const QString said = runtime::DocumentTexts(book.book.parts[4]).join('\n');
    QVERIFY2(said.contains(missing.failure), qPrintable(said));
    const QString summary = runtime::DocumentTexts(book.book.parts[2]).join('\n');
    QVERIFY2(summary.contains(QStringLiteral("无计算书：")), qPrintable(summary));
    QVERIFY(summary.contains(QStringLiteral("全书结论")));
    QVERIFY(summary.contains(QStringLiteral("不合格。")));
}

QTEST_MAIN(ProjectCasesTest)
#include "tst_projectcases.moc"

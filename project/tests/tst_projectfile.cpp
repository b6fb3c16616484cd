/*
 * Tests the project module's free functions: turning a typed crane value into a field's unit and
 * comparing values across units, checking each crane quantity, taking the work class from a
 * selection string, writing and reading the project file, refusing bad files, and resolving
 * chapter paths against the project's folder. Each data-driven test pairs a _data method, which
 * declares columns and rows, with a test method that QFETCHes one row per run. All file-based
 * tests share one QTemporaryDir. The write helper always overwrites the same name in it, so
 * refusal messages that quote the file name can be compared word for word.
 */
#include "project/core/crane.h"
#include "project/form/projectfile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using project::CraneQuantity;

// The crane's values as typed, the project file written and read back, and the files it refuses.
class ProjectFileTest : public QObject {
    Q_OBJECT

private slots:
    void valuesInAFieldsUnit_data();
    void valuesInAFieldsUnit();
    void craneValueProblems_data();
    void craneValueProblems();
    void classOfASelection();
    void roundTrip();
    void refusals_data();
    void refusals();
    void chapterPaths();

private:
    // Overwrites x.cranecalc in the shared folder with exactly these bytes. qFatal stops the whole
    // run on a failed open or short write, so a row never reads what an earlier row left behind.
    QString write(const QByteArray &bytes) {
        const QString path = folder_.filePath("x.cranecalc");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Created with the test object and removed with it, so every row of every test works in the
    // same folder.
    QTemporaryDir folder_;
};

// typed is the value as entered in the crane's unit. written is what ValueInUnit must give in the
// field's unit. agreeing is a field text SameValue must accept, and differing is one it must
// reject.
void ProjectFileTest::valuesInAFieldsUnit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("craneUnit");
    QTest::addColumn<QString>("fieldUnit");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("agreeing");
    QTest::addColumn<QString>("differing");
    // With equal units the typed text comes back only trimmed, trailing zero kept. The comparison
    // is numeric, so "22.5" agrees with it.
    QTest::newRow("same unit keeps the text as typed") << " 22.50"
                                                       << "m"
                                                       << "m"
                                                       << "22.50"
                                                       << "22.5"
                                                       << "22";
    // 22.5 m × 1000 = 22500 mm. "22500.0" agrees because the numbers are compared. "22.5" differs
    // because the field's number is taken in millimetres.
    QTest::newRow("span in mm") << "22.5"
                                << "m"
                                << "mm"
                                << "22500"
                                << "22500.0"
                                << "22.5";
    // 20 t × 9.81 = 196.2 kN, so 200 (as if 10 were used) must not agree.
    QTest::newRow("capacity in kN") << "20"
                                    << "t"
                                    << "kN"
                                    << "196.2"
                                    << "196.2"
                                    << "200";
    // 123456.789 m × 1000 = 123456789 mm, which must be written out in full digits.
    QTest::newRow("a large span never in e-notation") << "123456.789"
                                                      << "m"
                                                      << "mm"
                                                      << "123456789"
                                                      << "123456789"
                                                      << "1.23456789";
    // Tonnes and millimetres have no conversion, so nothing is written. The comparison then goes
    // by the bare numbers: 20 agrees and 21 does not.
    QTest::newRow("units that do not convert") << "20"
                                               << "t"
                                               << "mm"
                                               << ""
                                               << "20"
                                               << "21";
    // With no units and a value that is not a number, agreement means equal text.
    QTest::newRow("a class compares as text") << "A5"
                                              << ""
                                              << ""
                                              << "A5"
                                              << "A5"
                                              << "A6";
}

void ProjectFileTest::valuesInAFieldsUnit() {
    QFETCH(QString, typed);
    QFETCH(QString, craneUnit);
    QFETCH(QString, fieldUnit);
    QFETCH(QString, written);
    QFETCH(QString, agreeing);
    QFETCH(QString, differing);
    // from is the crane's unit and to is the field's. Both calls below take them in that role.
    const std::string from = craneUnit.toStdString(), to = fieldUnit.toStdString();
    const std::string value = typed.toStdString();
    QCOMPARE(QString::fromStdString(project::ValueInUnit(value, from, to)), written);
    // SameValue takes the field's text and unit first, then the crane's value and unit.
    QVERIFY(project::SameValue(agreeing.toStdString(), to, value, from));
    QVERIFY(!project::SameValue(differing.toStdString(), to, value, from));
}

// An empty problem means the value is accepted. Otherwise the exact message is expected.
void ProjectFileTest::craneValueProblems_data() {
    QTest::addColumn<CraneQuantity>("quantity");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    // A value left empty is not a problem for any quantity.
    QTest::newRow("not given") << CraneQuantity::Span << ""
                               << "";
    QTest::newRow("span") << CraneQuantity::Span << "22.5"
                          << "";
    // A span must be strictly above zero, so 0 is refused.
    QTest::newRow("zero span") << CraneQuantity::Span << "0"
                               << "跨度必须大于 0";
    // A number followed by a unit is not read as a number.
    QTest::newRow("no number") << CraneQuantity::Capacity << "20吨"
                               << "起重量须为数字";
    // Unlike the span, a trolley weight of 0 passes. Only a negative one is refused, as the next
    // row shows.
    QTest::newRow("no trolley weight") << CraneQuantity::Trolley << "0"
                                       << "";
    QTest::newRow("negative trolley") << CraneQuantity::Trolley << "-1"
                                      << "小车重不能小于 0";
    // A8 is the top of the accepted class range, and A9 falls outside it.
    QTest::newRow("class") << CraneQuantity::Class << "A8"
                           << "";
    QTest::newRow("no class") << CraneQuantity::Class << "A9"
                              << "工作级别应为 A1～A8 之一";
}

void ProjectFileTest::craneValueProblems() {
    QFETCH(CraneQuantity, quantity);
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    QCOMPARE(QString::fromStdString(project::CraneValueProblem(quantity, typed.toStdString())),
             problem);
}

void ProjectFileTest::classOfASelection() {
    // The class is the part before the slash. value_or turns an absent result into "none", so a
    // failure prints something readable.
    QCOMPARE(project::ClassOfSelection("A5/2m").value_or("none"), std::string("A5"));
    QCOMPARE(project::ClassOfSelection("A8/5m").value_or("none"), std::string("A8"));
    // A letter without a digit gives no class, and neither does empty input.
    QVERIFY(!project::ClassOfSelection("A/m"));
    QVERIFY(!project::ClassOfSelection(""));
}

void ProjectFileTest::roundTrip() {
    project::ProjectFile written;
    // The sheet is free-form JSON and must come back equal as a whole.
    written.sheet = QJsonObject{{"project", "港口门机改造"}, {"revision", "B"}};
    // The span is given as "22.50" so the round trip can show the trailing zero survives.
    written.crane = {"20", "5.2", "22.50", "A5", "20t 单梁桥式起重机"};
    // The second chapter has an empty title, which must also come back empty rather than be filled
    // in.
    written.chapters = {{"cases/工作级别.ardmere", "工作级别"}, {"cases/主梁.corvell", ""}};
    const QString path = folder_.filePath("桥机.cranecalc");
    // An empty returned string means the write succeeded. Any text is the reason it failed.
    QCOMPARE(project::WriteProject(path, written), QString());

    // The raw JSON is read without ReadProject to check the keys on disk. An unreadable file gives
    // empty bytes, hence an empty object, so the checks below fail instead of crashing.
    const QJsonObject root =
        QJsonDocument::fromJson([&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }())
            .object();
    QCOMPARE(root.value("program").toString(), QStringLiteral("cranecalc"));
    QCOMPARE(root.value("format").toInt(), 1);
    // Only the presence of the save time is checked, because its value changes with every run.
    QVERIFY(!root.value("saved").toString().isEmpty());
    // Crane values are stored as JSON strings, which is what keeps "22.50" from becoming 22.5.
    QCOMPARE(root.value("crane").toObject().value("span").toString(), QStringLiteral("22.50"));
    QCOMPARE(root.value("crane").toObject().value("class").toString(), QStringLiteral("A5"));

    project::ProjectFile read;
    QCOMPARE(project::ReadProject(path, read), QString());
    QCOMPARE(read.crane, written.crane);
    QCOMPARE(read.chapters, written.chapters);
    QCOMPARE(read.sheet, written.sheet);
    // The version read back is "1.0.0" even though the written object never set one here.
    QCOMPARE(read.version, QStringLiteral("1.0.0"));

    // A project built by hand may give the crane's numbers as JSON numbers.
    project::ProjectFile numbers;
    // A file that gives numbers, not strings, and leaves out the trolley, span-only fields and
    // titles, must still read without complaint.
    QCOMPARE(project::ReadProject(write(R"({"program": "cranecalc", "format": 1,
        "crane": {"capacity": 20, "span": 22.5, "class": "A5"}, "chapters": []})"),
                                  numbers),
             QString());
    // A JSON number comes back as its shortest text: 20 gives "20", not "20.0", and 22.5 gives
    // "22.5".
    QCOMPARE(numbers.crane.capacity, QStringLiteral("20"));
    QCOMPARE(numbers.crane.span, QStringLiteral("22.5"));
}

// An empty cause means only that the file is refused is checked, not the wording of the reason.
void ProjectFileTest::refusals_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("cause");
    // Cut off mid-object, so the JSON does not parse.
    QTest::newRow("broken") << QByteArray(R"({"program": "cranecalc", "format": 1,)")
                            << "工程文件 x.cranecalc 已损坏，不能打开。";
    // Valid JSON, but an array where an object is required.
    QTest::newRow("not a project")
        << QByteArray("[1, 2]") << "x.cranecalc 不是工程文件，不能打开。";
    QTest::newRow("another program's") << QByteArray(R"({"program": "corvell", "format": 1})")
                                       << "此工程属于 corvell，不能在 cranecalc 中打开";
    // Format 2 is above the 1 this reader accepts, and the message says so with the number.
    QTest::newRow("newer format")
        << QByteArray(R"({"program": "cranecalc", "format": 2})")
        << "工程文件 x.cranecalc 的格式（第 2 版）比本程序新，请用新版本的 cranecalc 打开。";
    // chapters must be a list. An object in its place counts as damage.
    QTest::newRow("chapters not a list")
        << QByteArray(R"({"program": "cranecalc", "format": 1, "chapters": {}})")
        << "工程文件 x.cranecalc 已损坏，不能打开。";
    // A chapter with a title but no case path is refused as damage.
    QTest::newRow("a chapter without its case")
        << QByteArray(R"({"program": "cranecalc", "format": 1, "chapters": [{"title": "x"}]})")
        << "工程文件 x.cranecalc 已损坏，不能打开。";
    // A crane value must be a string or a number. An array is refused.
    QTest::newRow("a crane value of another type")
        << QByteArray(R"({"program": "cranecalc", "format": 1, "crane": {"span": [22]}})")
        << "工程文件 x.cranecalc 已损坏，不能打开。";
    // One byte over 1024 × 1024 is refused by size alone, so the content (blanks) never matters
    // and no fixed wording is expected.
    QTest::newRow("over 1 MiB") << QByteArray(1024 * 1024 + 1, ' ') << "";
}

void ProjectFileTest::refusals() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cause);
    project::ProjectFile kept;
    // Filled in beforehand so the comparison at the end shows a refused read leaves every earlier
    // value in place.
    kept.crane.span = QStringLiteral("22.5");
    const project::ProjectFile before = kept;
    const QString refused = project::ReadProject(write(bytes), kept);
    QVERIFY(!refused.isEmpty());
    if (!cause.isEmpty())
        QCOMPARE(refused, cause);
    QCOMPARE(kept, before);
    // Nor a folder or a missing file, with their causes.
    QVERIFY(!project::ReadProject(folder_.path(), kept).isEmpty());
    QVERIFY(!project::ReadProject(folder_.filePath("none.cranecalc"), kept).isEmpty());
    QCOMPARE(kept, before);
}

void ProjectFileTest::chapterPaths() {
    // The p folder is never created: both functions work on paths alone.
    const QString projectPath = folder_.filePath("p/桥机.cranecalc");
    const QString caseFile = folder_.filePath("p/cases/主梁.corvell");
    // The stored path is relative to the folder holding the project file.
    QCOMPARE(project::ChapterPathFor(projectPath, caseFile), QStringLiteral("cases/主梁.corvell"));
    // The stored path is resolved against the project's folder and cleaned, so the result equals
    // the cleaned absolute case path.
    QCOMPARE(project::ChapterFile(projectPath, {"cases/主梁.corvell", {}}),
             QDir::cleanPath(caseFile));
    // "../" climbs out of p to the temporary folder. Neither direction limits the extension to
    // known ones.
    QCOMPARE(project::ChapterFile(projectPath, {"../其他/x.xyz", {}}),
             QDir::cleanPath(folder_.filePath("其他/x.xyz")));
}

// No widgets are used here, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(ProjectFileTest)
#include "tst_projectfile.moc"

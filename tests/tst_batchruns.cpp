// The command line of every program, run as the engineer runs it, with no display (DISPLAY
// taken out of its environment, and QT_QPA_PLATFORM naming a platform that does not exist, which
// a run that builds no window never loads): a table of random cases through --batch gives,
// cell by cell, what the real window shows when the same cases are typed in and its buttons
// clicked; stored cases re-checked with --check agree, and one edited by hand does not; broken
// tables are answered row by row.
//
// A program joins by a row in subjects_data(): its executable, its window, the buttons an
// engineer clicks for one case, and a maker of random cases.

#include "boxgirder/ui/inputwindow.h"
#include "core/sectionfile.h"
#include "core/sectionproperties.h"
#include "form/sectiondocument.h"
#include "girder/ui/mainwindow.h"
#include "hoistrope/ui/ropeselectionwindow.h"
#include "lug/ui/lugcheckwindow.h"
#include "ropesize/ui/plinthwindow5.h"
#include "runtime/core/csv.h"
#include "runtime/form/programinfo.h"
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/ui/formfields.h"
#include "sections/ui/inputdialogs.h"
#include "sections/ui/reportpage.h"
#include "sections/ui/resourceids.h"
#include "sheave/ui/form1.h"
#include "travelmotor/ui/mainwindow.h"
#include "workclass/ui/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <sys/stat.h>

using formtest::Find;

namespace {

using Table = QList<QStringList>;
using CaseMaker = std::function<QStringList(QRandomGenerator &)>;

// A form program as the batch test drives it.
struct Subject {
    QString executable;
    std::function<QWidget *()> makeWindow;
    QStringList buttons;  // clicked in order for one case, in the window of the flow showing them
    CaseMaker randomCase; // one cell per input the program describes, in that order
};

QString pick(QRandomGenerator &random, const QStringList &texts) {
    return texts[random.bounded(static_cast<int>(texts.size()))];
}

// A number as engineers type it, now and then one that no engineer means.
QString typedNumber(QRandomGenerator &random, double low, double high) {
    static const QStringList absurd{"",     "0",      "-5",   "abc",   "1e5",
                                    " 12 ", "3.5.2",  "１２", "1e308", "99999999999",
                                    "NaN",  "&H7FFF", "-0"};
    if (random.bounded(8) == 0)
        return pick(random, absurd);
    const double value = low + random.generateDouble() * (high - low);
    return random.bounded(2) ? QString::number(qRound(value)) : QString::number(value, 'f', 2);
}

// One typed number for each range.
QStringList typedNumbers(QRandomGenerator &random,
                         std::initializer_list<std::pair<double, double>> ranges) {
    QStringList numbers;
    for (const auto &[low, high] : ranges)
        numbers << typedNumber(random, low, high);
    return numbers;
}

// One of tolvane's ten arrangements, then lift, sheaves, distances and ratio in the order of
// its input frame.
QStringList randomSheaveCase(QRandomGenerator &random) {
    QStringList row(10);
    row[random.bounded(10)] = "1";
    return row + typedNumbers(random, {{5000, 40000},
                                       {200, 700},
                                       {1000, 4000},
                                       {200, 700},
                                       {800, 3000},
                                       {150, 400},
                                       {0, 600},
                                       {300, 800},
                                       {400, 1200},
                                       {2, 12},
                                       {1000, 3000},
                                       {0, 1000}});
}

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QList<QByteArray> fingerprints; // --check: the 校验码 of each file, apart from its verdicts
};

// The 校验码 lines a re-check prints for each file ("FILE\t校验码\t1a2b3c4d"), taken out of its
// output so that the verdicts compare as they read; each must hold eight hex digits.
void takeFingerprints(Run &run) {
    static const QRegularExpression line(QStringLiteral("^[^\t]+\t校验码\t([0-9a-f]{8})(\t.*)?$"));
    QList<QByteArray> kept;
    for (const QByteArray &printed : run.out.split('\n')) {
        const QRegularExpressionMatch found = line.match(QString::fromUtf8(printed));
        if (found.hasMatch())
            run.fingerprints << found.captured(1).toLatin1();
        else
            kept << printed;
    }
    run.out = kept.join('\n');
}

// The program as a process on a machine without a display.
Run runProgram(const QString &executable, const QStringList &arguments, const QString &folder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    environment.insert("QT_QPA_PLATFORM", "nosuch");
    environment.insert("XDG_CONFIG_HOME", QDir(folder).filePath("config"));
    process.setProcessEnvironment(environment);
    process.start(executable, arguments);
    if (!process.waitForFinished(60000))
        return {};
    Run run{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(),
            process.readAllStandardError(),
            {}};
    if (arguments.contains(QStringLiteral("--check")))
        takeFingerprints(run);
    return run;
}

Table readTable(const QByteArray &bytes) {
    std::istringstream input(bytes.toStdString());
    runtime::CsvReader reader(input);
    runtime::CsvRow row;
    Table table;
    while (reader.next(row)) {
        QStringList cells;
        for (const std::string &cell : row.cells)
            cells << QString::fromStdString(cell);
        table << cells;
    }
    return table;
}

QString writeTable(const QString &path, const Table &rows) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    for (const QStringList &row : rows) {
        std::vector<std::string> cells;
        for (const QString &cell : row)
            cells.push_back(cell.toStdString());
        file.write(QByteArray::fromStdString(runtime::CsvLine(cells)));
    }
    return path;
}

// The program's window that holds a control of this name and is seen now (a flow of windows
// shows one at a time), or null; windows closed for good are gone first.
QWidget *shownWindowWith(const QString &name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->findChild<QWidget *>(name))
            return window;
    return nullptr;
}

// A cell of a case typed into its control as the engineer types it.
void typeCell(QWidget *control, const QString &cell) {
    if (auto *option = qobject_cast<QRadioButton *>(control)) {
        if (cell == "1")
            formtest::Click(option);
    } else if (auto *list = qobject_cast<QComboBox *>(control)) {
        if (list->isEditable())
            formtest::TypeInto(list->lineEdit(), cell);
        else
            list->setCurrentIndex(list->findText(cell));
    } else {
        formtest::TypeInto(control, cell);
    }
}

// One case typed into a fresh window and its buttons clicked, as the engineer does: before each
// button, the cells whose fields the window shown then lets the engineer type; the flow stops
// where a button is not there to click. Returns the window, still open.
std::unique_ptr<QWidget> driveWindow(const Subject &subject, const QStringList &columns,
                                     const QStringList &cells,
                                     formtest::MessageRecorder &messages) {
    std::unique_ptr<QWidget> window(subject.makeWindow());
    window->show();
    QApplication::setActiveWindow(window.get());
    messages.clear(); // a notice the program gives as it opens belongs to no case
    QList<bool> typed(columns.size(), false);
    for (const QString &button : subject.buttons) {
        QWidget *shown = shownWindowWith(button);
        if (!shown)
            break;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            QWidget *control = typed[i] ? nullptr : shown->findChild<QWidget *>(columns[i]);
            if (control && control->isEnabled()) {
                typeCell(control, cells[i]);
                typed[i] = true;
            }
        }
        auto *pressed = Find<QAbstractButton>(shown, button);
        if (!pressed->isVisible() || !pressed->isEnabled())
            break;
        formtest::Click(pressed);
    }
    QCoreApplication::processEvents();
    return window;
}

// The results the windows show after a case driven by hand (empty for a window the case did
// not reach) and the messages, joined as the batch joins them.
QStringList windowRow(const Subject &subject, const QStringList &columns,
                      const QStringList &resultNames, const QStringList &cells) {
    formtest::MessageRecorder messages;
    std::unique_ptr<QWidget> window = driveWindow(subject, columns, cells, messages);
    QStringList row = cells;
    for (const QString &name : resultNames) {
        QWidget *shown = shownWindowWith(name);
        row << (shown ? formtest::Cases(shown)->fields().text(name) : QString());
    }
    row << messages.texts().join(" | ");
    formtest::QuestionAnswerer discard("不保存");
    window.reset();
    return row;
}

// A case driven by hand and saved from the window the flow ended in, as the engineer saves it.
void saveWindowCase(const Subject &subject, const QStringList &columns, const QStringList &cells,
                    const QString &path) {
    formtest::MessageRecorder messages;
    std::unique_ptr<QWidget> window = driveWindow(subject, columns, cells, messages);
    QWidget *shown = nullptr;
    for (QWidget *candidate : QApplication::topLevelWidgets())
        if (candidate->isVisible() && runtime::CaseController::Of(candidate))
            shown = candidate;
    QVERIFY(shown);
    QVERIFY(formtest::Cases(shown)->saveCaseTo(path));
    formtest::QuestionAnswerer discard("不保存");
    window.reset();
}

// The inputs and the results of a program, as --describe lists them.
QPair<QStringList, QStringList> describedFields(const QString &executable, const QString &folder) {
    QPair<QStringList, QStringList> fields;
    const Run described = runProgram(executable, {"--describe"}, folder);
    for (const QString &line : QString::fromUtf8(described.out).split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split('\t');
        const bool input = cells.value(1) == "input" || cells.value(1) == "choice";
        (input ? fields.first : fields.second) << cells.value(0);
    }
    return fields;
}

// A table's header in the window's words: each input's caption as --describe prints it, or its
// symbol where inputs share that caption, or its objectName where neither is its own.
QStringList windowWords(const QString &executable, const QString &folder) {
    QList<QStringList> inputs;
    const Run described = runProgram(executable, {"--describe"}, folder);
    for (const QString &line : QString::fromUtf8(described.out).split('\n', Qt::SkipEmptyParts))
        if (const QStringList cells = line.split('\t');
            cells.value(1) == "input" || cells.value(1) == "choice")
            inputs << cells;
    const auto holding = [&inputs](int column, const QString &text) {
        return std::count_if(inputs.begin(), inputs.end(),
                             [&](const QStringList &cells) { return cells[column] == text; });
    };
    QStringList words;
    for (const QStringList &cells : inputs) {
        const QString caption = cells.value(2);
        const QString symbol = cells.value(3);
        if (!caption.isEmpty() && holding(2, caption) == 1)
            words << caption;
        else if (!symbol.isEmpty() && holding(3, symbol) == 1 && holding(2, symbol) == 0)
            words << symbol;
        else
            words << cells[0];
    }
    return words;
}

// The results of a fenwold section as its input dialog and report page give them: the
// dialog's fields typed, OK pressed, the report's value after each property's label (without
// its unit, as a table holds it).
QStringList sectionRow(const QStringList &cells, const QStringList &resultNames) {
    static const QMap<QString, int> fieldOf{
        {"B1", fenwold::FieldB1}, {"t5", fenwold::FieldT5},      {"H", fenwold::FieldH},
        {"t3", fenwold::FieldT3}, {"t4", fenwold::FieldT4},      {"B", fenwold::FieldB},
        {"B2", fenwold::FieldB2}, {"t6", fenwold::FieldT6},      {"d1", fenwold::FieldD1},
        {"d2", fenwold::FieldD2}, {"b1", fenwold::FieldSmallB1}, {"t1", fenwold::FieldT1},
        {"t2", fenwold::FieldT2}, {"h1", fenwold::FieldH1},      {"R", fenwold::FieldR},
        {"t", fenwold::FieldT},   {"l", fenwold::FieldL},        {"d3", fenwold::FieldD3},
        {"d4", fenwold::FieldD4}};
    const int shape = cells[0].toInt();
    formtest::MessageRecorder messages;
    std::unique_ptr<fenwold::SectionInputDialog> dialog(fenwold::CreateInputDialog(shape));
    dialog->UpdateData(false);
    for (const QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        const QString letter = fieldOf.key(edit->objectName().toInt());
        const QString typed = cells[qsizetype(fieldOf.keys().indexOf(letter)) + 1];
        if (!typed.trimmed().isEmpty())
            const_cast<QLineEdit *>(edit)->setText(typed);
    }
    QStringList row = cells;
    if (!dialog->UpdateData(true)) {
        for (qsizetype i = 0; i < resultNames.size(); ++i)
            row << QString();
        return row << "not a number";
    }
    sections::SectionRecord record;
    sections::ComputeSectionProperties(record, shape, dialog->dimensions());
    QMap<QString, QString> printed;
    const QList<fenwold::ReportItem> items = fenwold::ReportItems(record);
    bool results = false;
    for (qsizetype i = 0; i + 1 < items.size(); ++i) {
        results = results || items[i].text == "fenwold计算结果:";
        if (results && items[i].text.endsWith('='))
            printed.insert(items[i].text.chopped(1), items[i + 1].text.section(u' ', 0, 0));
    }
    if (shape == sections::shapes::Ring)
        printed.insert("Wx1", printed.value("Wx")), printed.insert("Wy1", printed.value("Wy"));
    for (const QString &name : resultNames)
        row << printed.value(name);
    return row << QString();
}

// The columns of a table of sections: the shape and every dimension letter, in the order of
// fieldOf's keys in sectionRow.
const QStringList SectionColumns{"shape", "B",  "B1", "B2", "H",  "R",  "b1", "d1", "d2", "d3",
                                 "d4",    "h1", "l",  "t",  "t1", "t2", "t3", "t4", "t5", "t6"};

} // namespace

Q_DECLARE_METATYPE(Subject)

class BatchRunTest : public QObject {
    Q_OBJECT private slots : void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
    }

    void subjects_data() {
        QTest::addColumn<Subject>("subject");
        QTest::newRow("harnock") << Subject{
            HARNOCK_PROGRAM,
            [] { return new lug::LugCheckWindow; },
            {"Command1"},
            [](QRandomGenerator &random) {
                return QStringList{typedNumber(random, 0.5, 40),
                                   typedNumber(random, 0, 90),
                                   typedNumber(random, 60, 500),
                                   typedNumber(random, 10, 120),
                                   typedNumber(random, 20, 160),
                                   typedNumber(random, 4, 60),
                                   pick(random, {"170", "155", "240", "230", "215"})};
            }};
        QTest::newRow("ibbrin") << Subject{
            IBBRIN_PROGRAM,
            [] { return new ropesize::PlinthWindow5; },
            {"cacu"},
            [](QRandomGenerator &random) {
                // A typed construction that is no item is refused on the way to the button.
                return QStringList{
                    typedNumber(random, 0, 60), typedNumber(random, 3, 9),
                    pick(random, {"130", "140", "150", "160", "170", "180", "190", "200"}),
                    pick(random, {"6×19", "6×37", "8×19", "8×37", "6x19"})};
            }};
        QTest::newRow("ardmere") << Subject{
            ARDMERE_PROGRAM,
            [] { return new workclass::MainWindow; },
            {"Command1"},
            [](QRandomGenerator &random) {
                // hours, minutes per cycle, years, maximum load, then five loads with shares
                QStringList row{typedNumber(random, 1, 24), typedNumber(random, 0.5, 30),
                                typedNumber(random, 5, 50), typedNumber(random, 5, 100)};
                for (int load = 0; load < 5; ++load)
                    row << typedNumber(random, 0, 100) << typedNumber(random, 0, 40);
                return row;
            }};
        QTest::newRow("corvell") << Subject{
            CORVELL_PROGRAM,
            [] { return new girder::MainWindow; },
            {"Command1"},
            [](QRandomGenerator &random) {
                // the box girder tab: its seven plates, the I-beam tab left empty, load and span
                QStringList row{QStringLiteral("欧标箱行主梁"), typedNumber(random, 4, 30),
                                typedNumber(random, 4, 30),     typedNumber(random, 4, 16),
                                typedNumber(random, 200, 800),  typedNumber(random, 200, 800),
                                typedNumber(random, 150, 700),  typedNumber(random, 500, 2000)};
                for (int beamField = 0; beamField < 14; ++beamField)
                    row << QString();
                // load and span, then the required Ix and Iy: empty, as before an estimate, or
                // typed
                return row << typedNumber(random, 1, 50) << typedNumber(random, 5, 35)
                           << typedNumber(random, 1e4, 1e6) << typedNumber(random, 1e3, 1e5);
            }};
        QTest::newRow("dunmoor") << Subject{
            DUNMOOR_PROGRAM,
            [] { return new travelmotor::MainWindow; },
            {"Command1"},
            [](QRandomGenerator &random) {
                const QStringList kind{
                    pick(random, {"桥式起重机", "门式和门座式起重机", "铁路起重机",
                                  "建筑塔式起重机", "桥架上的小车"})};
                return kind + typedNumbers(random, {{1000, 50000},
                                                    {500, 20000},
                                                    {0, 2000},
                                                    {250, 900},
                                                    {5, 60},
                                                    {1, 4},
                                                    {0.85, 0.95},
                                                    {1, 1.3}});
            }};
        QTest::newRow("tolvane") << Subject{TOLVANE_PROGRAM,
                                            [] { return new sheave::Form1; },
                                            {"Command3", "Command1"},
                                            randomSheaveCase};
        QTest::newRow("elsbrook") << Subject{
            ELSBROOK_PROGRAM,
            [] { return new elsbrook::InputWindow; },
            {"begin", "xyjs"},
            [](QRandomGenerator &random) {
                // single, double or no girder option clicked; lift, trolley, span, duty; then
                // the six plates
                const int girders = random.bounded(3);
                return QStringList{girders == 1 ? "1" : "",
                                   girders == 2 ? "1" : "",
                                   typedNumber(random, 1, 50),
                                   typedNumber(random, 0.5, 15),
                                   typedNumber(random, 7.5, 35),
                                   pick(random, {"A2", "A3", "A4", "A5", "A6", "A7", "A9", ""}),
                                   typedNumber(random, 400, 2000),
                                   typedNumber(random, 200, 800),
                                   typedNumber(random, 150, 700),
                                   typedNumber(random, 6, 30),
                                   typedNumber(random, 6, 30),
                                   typedNumber(random, 4, 16)};
            }};
        QTest::newRow("galtry") << Subject{
            GALTRY_PROGRAM,
            [] { return new hoistrope::RopeSelectionWindow; },
            {"Command1"},
            [](QRandomGenerator &random) {
                return QStringList{
                    pick(random, {"1470", "1570", "1670", "1770", "1870", "1960", "2160"}),
                    typedNumber(random, 0.5, 10),
                    pick(random, {"纤维芯", "钢芯"}),
                    typedNumber(random, 0.5, 12),
                    pick(random, {"二点起吊", "四点起吊"}),
                    typedNumber(random, 0.5, 8),
                    typedNumber(random, 0.5, 60)};
            }};
    }

    void batchGivesTheWindowsResults_data() { subjects_data(); }
    void batchGivesTheWindowsResults() {
        QFETCH(Subject, subject);
        QRandomGenerator random(14);
        const auto [columns, resultNames] = describedFields(subject.executable, folder_.path());
        Table cases{columns};
        for (int i = 0; i < 60; ++i)
            cases << subject.randomCase(random);
        const QString in = writeTable(folder_.filePath("cases.csv"), cases);
        const Run run = runProgram(subject.executable, {"--batch", in}, folder_.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("\xEF\xBB\xBF"), "no byte-order mark");
        const Table batch = readTable(run.out);
        QCOMPARE(batch.value(0), columns + resultNames + QStringList{"消息"});
        QCOMPARE(batch.size(), cases.size());
        for (qsizetype i = 1; i < cases.size(); ++i)
            QCOMPARE(batch[i], windowRow(subject, columns, resultNames, cases[i]));
    }

    // A table headed by the window's words gives, row by row, the results of the same table
    // headed by objectNames; its input columns keep the header as given.
    void headersInTheWindowsWords_data() { subjects_data(); }
    void headersInTheWindowsWords() {
        QFETCH(Subject, subject);
        QRandomGenerator random(15);
        const auto [columns, resultNames] = describedFields(subject.executable, folder_.path());
        const QStringList words = windowWords(subject.executable, folder_.path());
        QCOMPARE(words.size(), columns.size());
        qsizetype inWords = 0;
        for (qsizetype i = 0; i < columns.size(); ++i)
            inWords += words[i] != columns[i];
        QVERIFY(inWords * 2 >= columns.size());
        Table byNames{columns};
        Table byWords{words};
        for (int i = 0; i < 30; ++i) {
            byNames << subject.randomCase(random);
            byWords << byNames.last();
        }
        const Run named = runProgram(
            subject.executable, {"--batch", writeTable(folder_.filePath("named.csv"), byNames)},
            folder_.path());
        const Run worded = runProgram(
            subject.executable, {"--batch", writeTable(folder_.filePath("worded.csv"), byWords)},
            folder_.path());
        QCOMPARE(worded.exitCode, 0);
        const Table namedResults = readTable(named.out);
        const Table wordedResults = readTable(worded.out);
        QCOMPARE(wordedResults.value(0), words + resultNames + QStringList{"消息"});
        QCOMPARE(wordedResults.mid(1), namedResults.mid(1));
    }

    // Words that name no one input are refused in every row's 消息, naming the inputs meant:
    // a caption two inputs share, and two columns naming one input.
    void headersNamingNoOneInput_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("message");
        QTest::newRow("a caption two options share")
            << TOLVANE_PROGRAM << QByteArray("所有动滑轮大小相等,起升高度H\n1,20000\n")
            << "“所有动滑轮大小相等”可指 Option1、Option4";
        QTest::newRow("an input by objectName and caption")
            << HARNOCK_PROGRAM << QByteArray("Text1(0),Text2, 吊耳受力F： \n10,45,10\n")
            << "列“Text1(0)”和“ 吊耳受力F： ”都是输入项 Text1(0)";
    }
    void headersNamingNoOneInput() {
        QFETCH(QString, executable);
        QFETCH(QByteArray, table);
        QFETCH(QString, message);
        const Run run = runTable(executable, "no-one-input.csv", table);
        QCOMPARE(run.exitCode, 0);
        const Table rows = readTable(run.out);
        QCOMPARE(rows.size(), 2);
        QVERIFY2(rows[1].last().contains(message), qPrintable(rows[1].last()));
    }

    // Cases saved by the window are re-checked each on its own, whatever the files before
    // them: the lines of every file are those it gets alone, in either order of the files.
    // Values far beyond any crane, in each typed field in turn and in all at once, stop with a
    // message or give a finite result: never an infinity, an undefined value or a number
    // wrapped around an integer's range (under the sanitizers, never an undefined conversion).
    void hugeValuesNeverWrapOrOverflow_data() { subjects_data(); }
    void hugeValuesNeverWrapOrOverflow() {
        QFETCH(Subject, subject);
        const auto [columns, resultNames] = describedFields(subject.executable, folder_.path());
        QList<qsizetype> typed;
        const Run described = runProgram(subject.executable, {"--describe"}, folder_.path());
        for (const QString &line : QString::fromUtf8(described.out).split('\n'))
            if (line.section('\t', 1, 1) == "input")
                typed << columns.indexOf(line.section('\t', 0, 0));
        QRandomGenerator random(5);
        const QStringList base = subject.randomCase(random);
        Table cases{columns};
        for (const QString huge : {"1e18", "1e23", "1e38", "1e100", "1e308", "-1e308"}) {
            QStringList all = base;
            for (qsizetype column : typed) {
                QStringList row = base;
                row[column] = all[column] = huge;
                cases << row;
            }
            cases << all;
        }
        const QString in = writeTable(folder_.filePath("huge.csv"), cases);
        const Run run = runProgram(subject.executable, {"--batch", in}, folder_.path());
        QCOMPARE(run.exitCode, 0);
        const Table batch = readTable(run.out);
        QCOMPARE(batch.size(), cases.size());
        static const QRegularExpression broken(
            QStringLiteral("\\b(inf|nan)\\b|-2147483648|-2\\.14748e\\+0?9|-32768"),
            QRegularExpression::CaseInsensitiveOption);
        for (qsizetype i = 1; i < batch.size(); ++i)
            for (qsizetype result = columns.size(); result < batch[i].size() - 1; ++result)
                QVERIFY2(!broken.match(batch[i][result]).hasMatch(),
                         qPrintable(cases[i].join(',') + " gives " + batch[i][result]));
    }

    void checkDependsOnNoFileBefore_data() { subjects_data(); }
    void checkDependsOnNoFileBefore() {
        QFETCH(Subject, subject);
        QRandomGenerator random(21);
        const QStringList columns = describedFields(subject.executable, folder_.path()).first;
        const QString extension = QFileInfo(subject.executable).fileName();
        QStringList files;
        QList<QByteArray> alone;
        for (int i = 0; i < 8; ++i) {
            files << folder_.filePath(QString("order%1.%2").arg(i).arg(extension));
            saveWindowCase(subject, columns, subject.randomCase(random), files.last());
            alone << runProgram(subject.executable, {"--check", files.last()}, folder_.path()).out;
        }
        // Cases that stop, or a list refused before computing, may now differ; most agree.
        QVERIFY(std::count_if(alone.begin(), alone.end(),
                              [](const QByteArray &out) { return out.endsWith("\t一致\n"); }) >= 4);
        Run run = runProgram(subject.executable, QStringList{"--check"} + files, folder_.path());
        QCOMPARE(run.out, alone.join());
        std::reverse(files.begin(), files.end());
        std::reverse(alone.begin(), alone.end());
        run = runProgram(subject.executable, QStringList{"--check"} + files, folder_.path());
        QCOMPARE(run.out, alone.join());
    }

    void sectionsGiveTheReportsValues() {
        QRandomGenerator random(7);
        Table sections{SectionColumns};
        for (int i = 0; i < 200; ++i) {
            QStringList row{QString::number(random.bounded(1, 9))};
            for (qsizetype j = 1; j < SectionColumns.size(); ++j)
                row << typedNumber(random, 1, 900);
            sections << row;
        }
        const QString in = writeTable(folder_.filePath("sections.csv"), sections);
        const Run run = runProgram(FENWOLD_PROGRAM, {"--batch", in}, folder_.path());
        QCOMPARE(run.exitCode, 0);
        const Table batch = readTable(run.out);
        QCOMPARE(batch.size(), sections.size());
        const QStringList resultNames = batch[0].mid(SectionColumns.size(), 13);
        QCOMPARE(resultNames.join(' '), QString("A x y ex ey Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In"));
        for (qsizetype i = 1; i < sections.size(); ++i) {
            QStringList row = batch[i];
            if (!row.last().isEmpty())
                row.last() = "not a number"; // the dialog says so in its own words
            QCOMPARE(row, sectionRow(sections[i], resultNames));
        }
        // The shape by its name, as the chooser's pictures show it.
        const QString named =
            writeTable(folder_.filePath("named.csv"), {{"shape", "R", "t"}, {"圆环", "40", "10"}});
        const Table ring =
            readTable(runProgram(FENWOLD_PROGRAM, {"--batch", named}, folder_.path()).out);
        QCOMPARE(ring.value(1).mid(3, 7),
                 (QStringList{"2826.0", "", "", "", "", "2896650.0", "2896650.0"}));
    }

    // Tables as other programs save them: lines ended by CR alone are rows; a header whose
    // quoting is broken has swallowed the table and is refused, with nothing written.
    void tablesFromElsewhere() {
        QFile mac(folder_.filePath("mac.csv"));
        QVERIFY(mac.open(QIODevice::WriteOnly));
        mac.write("Text1(0),Text2,Text1(1),Text1(2),Text1(3),Text1(4),Text6\r"
                  "10,90,200,50,60,20,170\r10,90,200,50,25,20,170\r");
        mac.close();
        Run run = runProgram(HARNOCK_PROGRAM, {"--batch", mac.fileName()}, folder_.path());
        QCOMPARE(run.exitCode, 0);
        const Table rows = readTable(run.out);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[1].value(7), QString("此截面安全"));
        QCOMPARE(rows[2].value(8), QString());
    }

    // A table that holds no case to compute is refused whole: one line on standard error,
    // exit 2, no table of results written.
    void tablesRefusedWhole_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("fault");
        QTest::newRow("broken quoting in the header")
            << QByteArray("\"Text1(0),Text2\n10,90\n") << "表头无法读取";
        QTest::newRow("empty file") << QByteArray() << "表格是空的";
        QTest::newRow("header alone, with mark")
            << QByteArray("\xEF\xBB\xBFText1(0),Text2\r\n") << "没有算例";
        QTest::newRow("header neither UTF-8 nor GB18030")
            << QByteArray("Text1(0),\xFF\xFE\n10,90\n") << "表头无法读取";
    }
    void tablesRefusedWhole() {
        QFETCH(QByteArray, table);
        QFETCH(QString, fault);
        const QString out = folder_.filePath("refused-out.csv");
        const Run run = runTable(HARNOCK_PROGRAM, "refused.csv", table, {"--out", out});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(fault), run.err.constData());
        QVERIFY(!QFile::exists(out));
    }

    // Excel on a Chinese Windows saves GB18030: its Chinese list values are read as such, with
    // a note; a cell that is not text in the table's encoding is named, and the table of
    // results stays valid UTF-8; texts a spreadsheet would run as formulas come back quoted.
    void tableEncodingsAndFormulaCells() {
        const QString typeColumn = "Combo1,Text1,Text2,Text3,Text4,Text5,Text6,Text7,Text8\n";
        const QString numbers = ",35000,15000,0,500,40,2,0.9,1.1\n";
        QStringEncoder gb("GB18030");
        const QByteArray gbTable =
            gb(typeColumn + "桥式起重机" + numbers + "门式和门座式起重机" + numbers);
        QVERIFY(!gb.hasError());
        const Run gbRun = runTable(DUNMOOR_PROGRAM, "gb.csv", gbTable);
        QCOMPARE(gbRun.exitCode, 0);
        QVERIFY2(QString::fromUtf8(gbRun.err).contains("GB18030"), gbRun.err.constData());
        const Table gbRows = readTable(gbRun.out);
        QCOMPARE(gbRows.size(), 3);
        QCOMPARE(gbRows[1].value(0), QString("桥式起重机"));
        QCOMPARE(gbRows[1].last(), QString());
        QVERIFY(!gbRows[1].value(9).isEmpty()); // the power

        const QByteArray utf8Table = typeColumn.toUtf8() + "桥式起重机" + numbers.toUtf8() +
                                     "\xC5\xB7\xC0\xAD" + numbers.toUtf8() + "=HYPERLINK(1)" +
                                     numbers.toUtf8();
        const Run run = runTable(DUNMOOR_PROGRAM, "bad-utf8.csv", utf8Table);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(runtime::IsValidUtf8(run.out.toStdString()));
        const Table rows = readTable(run.out);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[1].last(), QString());
        QVERIFY2(rows[2].last().contains("第 3 行第 1 列不是有效的 UTF-8"),
                 qPrintable(rows[2].last()));
        QCOMPARE(rows[2].value(9), QString());
        QVERIFY(run.out.contains("'=HYPERLINK(1)"));
    }

    // Rows that cannot be computed say why in 消息, and the run goes on.
    void brokenTables_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("messages");
        const QByteArray header = "Text1(0),Text2,Text1(1),Text1(2),Text1(3),Text1(4),Text6\n";
        const QByteArray good = "10,90,200,50,60,20,170\n";
        QTest::newRow("cells too few, too many")
            << header + "1,2\n" + good + "1,2,3,4,5,6,7,8\n"
            << QStringList{"有 2 个单元格", "", "有 8 个单元格"};
        QTest::newRow("broken quoting") << header + "\"10\"x,90,200,50,60,20,170\n" + good
                                        << QStringList{"引号后有多余的字符", ""};
        QTest::newRow("unknown column") << QByteArray("Text1(0),Force\n") + "10,20\n"
                                        << QStringList{"未知的列“Force”"};
        QTest::newRow("a result as input") << QByteArray("Text3(0)\n") + "x\n"
                                           << QStringList{"未知的列“Text3(0)”"};
    }
    void brokenTables() {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, messages);
        const QString out = folder_.filePath("broken-out.csv");
        const Run run = runTable(HARNOCK_PROGRAM, "broken.csv", table, {"--out", out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const Table rows = readTable(written.readAll());
        QCOMPARE(rows.value(0).last(), QString("消息"));
        QCOMPARE(rows.size(), messages.size() + 1);
        for (qsizetype i = 0; i < messages.size(); ++i) {
            const QString shown = rows[i + 1].last();
            if (messages[i].isEmpty())
                QCOMPARE(shown, QString("吊耳很重要,请慎重设计选用"));
            else
                QVERIFY2(shown.contains(messages[i]), qPrintable(shown));
            QCOMPARE(rows[i + 1].size(), rows[0].size());
        }
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("missing table") << QStringList{"--batch", "/no/such/table.csv"};
        QTest::newRow("folder as table") << QStringList{"--batch", "/"};
        QTest::newRow("no table named") << QStringList{"--batch"};
        QTest::newRow("out without batch") << QStringList{"--out", "x.csv"};
        QTest::newRow("two modes") << QStringList{"--describe", "--check", "a.harnock"};
        QTest::newRow("unknown option") << QStringList{"--frobnicate"};
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        const Run run = runProgram(HARNOCK_PROGRAM, arguments, folder_.path());
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.startsWith("harnock："));
    }

    // The table of results is saved as a whole file: a pipe or device named as OUT is refused
    // and stays what it is (a rename over it once turned /dev/null into a plain file).
    void outputNeverReplacesAPipe() {
        const QString table =
            writeTable(folder_.filePath("pipe-case.csv"), {{"Text1(0)", "Text2"}, {"10", "45"}});
        const QString pipe = folder_.filePath("results.pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const Run run =
            runProgram(HARNOCK_PROGRAM, {"--batch", table, "--out", pipe}, folder_.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("不是普通文件"));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    void describeAndHelp() {
        const Run described = runProgram(IBBRIN_PROGRAM, {"--describe"}, folder_.path());
        QCOMPARE(described.exitCode, 0);
        QCOMPARE(QString::fromUtf8(described.out).split('\n').value(2),
                 QString("ComS\tchoice\tC.钢丝绳强度等级(公斤/平方毫米 ):\tσb\tkgf/mm²"));
        const Run shapes = runProgram(FENWOLD_PROGRAM, {"--describe"}, folder_.path());
        QVERIFY(shapes.out.contains("7\t圆环\tR t\tA Ix Iy Wx1 Wy1 In\n"));
        for (const char *program : {HARNOCK_PROGRAM, FENWOLD_PROGRAM}) {
            const Run help = runProgram(program, {"--help"}, folder_.path());
            QCOMPARE(help.exitCode, 0);
            for (const char *option : {"--describe", "--batch IN.csv", "--out OUT.csv",
                                       "--check FILE...", "逐行计算", "recomputes"})
                QVERIFY2(help.out.contains(option), option);
        }
    }

    // Cases saved by the window agree; one whose stored verdict was edited names it.
    void checkStoredCases() {
        QRandomGenerator random(3);
        QStringList files;
        for (int i = 0; i < 3; ++i) {
            lug::LugCheckWindow window;
            const QStringList columns = formtest::Cases(&window)->fields().inputNames();
            const QStringList cells{"10", "90", "200", QString::number(40 + 10 * i),
                                    "60", "20", "170"};
            for (qsizetype j = 0; j < columns.size(); ++j)
                formtest::Cases(&window)->fields().setText(columns[j], cells[j]);
            formtest::MessageRecorder messages;
            formtest::Click(Find<QAbstractButton>(&window, "Command1"));
            files << folder_.filePath(QString("lug%1.harnock").arg(i));
            formtest::TriggerWithFile(&window, "caseSave", files.last());
            QVERIFY(QFile::exists(files.last()));
        }
        Run run = runProgram(HARNOCK_PROGRAM, QStringList{"--check"} + files, folder_.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts),
                 (QStringList{files[0] + "\t一致", files[1] + "\t一致", files[2] + "\t一致"}));
        // Each case's 校验码, as its sheet prints it: three cases of other inputs, three codes.
        QCOMPARE(QSet<QByteArray>(run.fingerprints.begin(), run.fingerprints.end()).size(), 3);

        QJsonObject edited = formtest::ReadJson(files[1]);
        QJsonObject results = edited["results"].toObject();
        const QString stored = results["Text3(2)"].toString();
        results["Text3(2)"] = "此截面强度不足!!!";
        edited["results"] = results;
        QFile file(files[1]);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(edited).toJson());
        file.close();
        run = runProgram(HARNOCK_PROGRAM, QStringList{"--check"} + files, folder_.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.contains(
            (files[1] + "\tText3(2)\t此截面强度不足!!!\t" + stored + "\n").toUtf8()));

        run = runProgram(HARNOCK_PROGRAM, {"--check", files[0], folder_.filePath("none.harnock")},
                         folder_.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.startsWith((files[0] + "\t一致\n").toUtf8()));
    }

    // A sweep's candidates are batch rows: the same table, to the character, as --batch gives
    // for its input columns; --sort and --top keep the first of that order; a sweep beyond the
    // limit or of a field that is none is refused before anything is written.
    void sweepsAreBatchRows() {
        const QString lug = folder_.filePath("sweep.harnock");
        QFile file(lug);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"program", "harnock"},
                                             {"format", 1},
                                             {"inputs", QJsonObject{{"Text1(0)", "10"},
                                                                    {"Text2", "90"},
                                                                    {"Text1(1)", "200"},
                                                                    {"Text1(2)", "50"},
                                                                    {"Text1(3)", "60"},
                                                                    {"Text1(4)", "20"},
                                                                    {"Text6", "170"}}}})
                       .toJson());
        file.close();
        const QStringList sweep{lug, "--sweep", "δ=@板厚", "--sweep", "Text1(0)=5:30:12.5"};
        const Run swept = runProgram(HARNOCK_PROGRAM, sweep, folder_.path());
        QCOMPARE(swept.exitCode, 0);
        const Table candidates = readTable(swept.out);
        QCOMPARE(candidates.size(), 1 + 17 * 3);
        QCOMPARE(candidates[1].mid(0, 7), (QStringList{"5", "90", "200", "50", "60", "6", "170"}));
        QCOMPARE(candidates[2][0], QString("17.5"));
        QCOMPARE(candidates[4][5], QString("8"));

        const auto [columns, resultNames] = describedFields(HARNOCK_PROGRAM, folder_.path());
        Table rows{columns};
        for (qsizetype i = 1; i < candidates.size(); ++i)
            rows << candidates[i].mid(0, columns.size());
        const Run batch = runProgram(HARNOCK_PROGRAM,
                                     {"--batch", writeTable(folder_.filePath("swept.csv"), rows)},
                                     folder_.path());
        QCOMPARE(batch.out, swept.out);

        // The three strongest sections by the weld's stress, as the whole table orders them.
        const Run top = runProgram(
            HARNOCK_PROGRAM, sweep + QStringList{"--sort", "-δ", "--top", "3"}, folder_.path());
        QCOMPARE(top.exitCode, 0);
        Table expected = candidates.mid(1);
        std::stable_sort(expected.begin(), expected.end(), [](const auto &a, const auto &b) {
            return a[5].toDouble() > b[5].toDouble();
        });
        QCOMPARE(readTable(top.out).mid(1), expected.mid(0, 3));

        for (const QStringList &refused :
             {QStringList{lug, "--sweep", "Text2=0:90:0.000001"},
              QStringList{lug, "--sweep", "Text2=1:1000:1", "--sweep", "Text6=1:100000:1"},
              QStringList{lug, "--sweep", "Force=1,2"},
              QStringList{lug, "--sweep", "Text2=1,2", "--sort", "Force"},
              QStringList{lug, "--sweep", "Text2=1,2", "--lightest", "3"}}) {
            const Run run = runProgram(HARNOCK_PROGRAM, refused, folder_.path());
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.out, QByteArray());
            QVERIFY(!run.err.isEmpty());
        }
        QVERIFY(runProgram(HARNOCK_PROGRAM,
                           {lug, "--sweep", "Text2=1:1000:1", "--sweep", "Text6=1:100000:1"},
                           folder_.path())
                    .err.contains("100000000"));
    }

    // --lightest is what an independent search over the same candidates finds: the girders
    // whose stiffness and strength both hold, lightest first, the earlier of equal weights first.
    void lightestSectionsOfAnIndependentSearch() {
        const QString girder = QFINDTESTDATA("../scripts/examples/box-girder.corvell");
        const QStringList sweep{girder,        "--sweep", "Text1=@板厚",      "--sweep",
                                "Text2=@板厚", "--sweep", "Text4=500:800:100"};
        const Table all = readTable(runProgram(CORVELL_PROGRAM, sweep, folder_.path()).out);
        QCOMPARE(all.size(), 1 + 17 * 17 * 4);
        const qsizetype weight = all[0].indexOf("Text8");
        const qsizetype stiffness = all[0].indexOf("Text20");
        const qsizetype strength = all[0].indexOf("Text21");
        Table passing;
        for (qsizetype i = 1; i < all.size(); ++i)
            if (all[i][stiffness] == "刚度合格" && all[i][strength] == "强度合格")
                passing << all[i];
        QVERIFY(passing.size() > 5);
        std::stable_sort(passing.begin(), passing.end(), [weight](const auto &a, const auto &b) {
            return a[weight].toDouble() < b[weight].toDouble();
        });
        const Run lightest =
            runProgram(CORVELL_PROGRAM, sweep + QStringList{"--lightest", "5"}, folder_.path());
        QCOMPARE(lightest.exitCode, 0);
        QCOMPARE(readTable(lightest.out).mid(1), passing.mid(0, 5));
    }

    // A re-check proves only what a file holds: missing results are named and fail, a result
    // stored as a number is a difference shown as the file writes it, and another version is
    // told on each line of its file without making a difference.
    void checkTellsWhatTheFileLacks() {
        const QString file = folder_.filePath("lacking.harnock");
        {
            lug::LugCheckWindow window;
            const QStringList columns = formtest::Cases(&window)->fields().inputNames();
            const QStringList cells{"10", "90", "200", "50", "60", "20", "170"};
            for (qsizetype j = 0; j < columns.size(); ++j)
                formtest::Cases(&window)->fields().setText(columns[j], cells[j]);
            formtest::MessageRecorder messages;
            formtest::Click(Find<QAbstractButton>(&window, "Command1"));
            formtest::TriggerWithFile(&window, "caseSave", file);
        }
        const QJsonObject saved = formtest::ReadJson(file);
        auto checkEdited = [&](const std::function<void(QJsonObject &)> &edit) {
            QJsonObject edited = saved;
            edit(edited);
            QFile written(file);
            written.open(QIODevice::WriteOnly);
            written.write(QJsonDocument(edited).toJson());
            written.close();
            return runProgram(HARNOCK_PROGRAM, {"--check", file}, folder_.path());
        };

        Run run = checkEdited([](QJsonObject &edited) { edited["version"] = "0.9.0"; });
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QString::fromUtf8(run.out),
                 file + "\t一致\t保存于 0.9.0 版，本程序 " + runtime::SuiteVersion() +
                     " 版 / saved by version 0.9.0, this is " + runtime::SuiteVersion() + "\n");

        run = checkEdited([](QJsonObject &edited) { edited.remove("results"); });
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out.count("\t无存储结果\t"), saved["results"].toObject().size());

        run = checkEdited([](QJsonObject &edited) {
            QJsonObject results = edited["results"].toObject();
            results.remove("Text3(1)");
            results["Text4"] = 12.5;
            edited["results"] = results;
        });
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.contains(file + "\tText3(1)\t无存储结果\t此截面安全"), run.out.constData());
        QVERIFY2(lines.contains(file + "\tText4\t12.5\t"), run.out.constData());

        run = checkEdited([](QJsonObject &edited) {
            edited = QJsonObject{{"program", "harnock"}, {"format", 1}};
        });
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!run.out.contains("一致"));
    }

    // elsbrook's case spans its flow of windows: one saved from the result window, typed in the
    // first two, agrees; its deflection edited by hand is named.
    void checkStoredFlowCase() {
        const QString file = folder_.filePath("girder.elsbrook");
        {
            formtest::MessageRecorder messages;
            elsbrook::InputWindow input;
            input.show();
            for (const auto &[name, text] :
                 {std::pair{"TextG", "10"}, {"TextGxc", "3"}, {"TextS", "22"}, {"ComboC", "A5"}})
                formtest::TypeInto(input.findChild<QWidget *>(name), text);
            formtest::Click(Find<QAbstractButton>(&input, "begin"));
            QWidget *geometry = shownWindowWith("xyjs");
            formtest::TypeInto(Find<QLineEdit>(geometry, "Texth"), "1200");
            formtest::Click(Find<QAbstractButton>(geometry, "xyjs"));
            formtest::TriggerWithFile(shownWindowWith("LabNd"), "caseSave", file);
            QCOMPARE(messages.texts(), QStringList());
            formtest::QuestionAnswerer discard("不保存");
        }
        Run run = runProgram(ELSBROOK_PROGRAM, {"--check", file}, folder_.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, (file + "\t一致\n").toUtf8());

        QJsonObject edited = formtest::ReadJson(file);
        QJsonObject results = edited["results"].toObject();
        const QString stored = results["LabNd"].toString();
        results["LabNd"] = "挠度=0.01 达到 1/99999";
        edited["results"] = results;
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(QJsonDocument(edited).toJson());
        saved.close();
        run = runProgram(ELSBROOK_PROGRAM, {"--check", file}, folder_.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, (file + "\tLabNd\t挠度=0.01 达到 1/99999\t" + stored + "\n").toUtf8());
    }

    void checkSectionDocuments() {
        sections::SectionDimensions ring;
        ring.R = 40, ring.t = 10;
        sections::SectionRecord record;
        sections::ComputeSectionProperties(record, sections::shapes::Ring, ring);
        const QString path = folder_.filePath("ring.xyz");
        QVERIFY(fenwold::SaveSectionDocument(path, record).isEmpty());
        Run run = runProgram(FENWOLD_PROGRAM, {"--check", path}, folder_.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, (path + "\t一致\n").toUtf8());
        record.In = 1;
        QVERIFY(fenwold::SaveSectionDocument(path, record).isEmpty());
        run = runProgram(FENWOLD_PROGRAM, {"--check", path}, folder_.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, (path + "\tIn\t1.0\t5796067.5\n").toUtf8());
    }

private:
    // Runs --batch on a table of these bytes, saved in the test's folder under name.
    Run runTable(const QString &executable, const QString &name, const QByteArray &bytes,
                 const QStringList &more = {}) {
        QFile file(folder_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        file.close();
        return runProgram(executable, QStringList{"--batch", file.fileName()} + more,
                          folder_.path());
    }

    QTemporaryDir folder_;
};

QTEST_MAIN(BatchRunTest)
#include "tst_batchruns.moc"

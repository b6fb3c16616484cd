/*
 * Reads a suite program's command line into a BatchCommand, sets up the windowless modes, and runs
 * a CSV table of cases through a BatchProgram into a table of results. ReadBatchCommand walks the
 * arguments once, keeps one mode and the option values, and ends the process itself on help,
 * version or a usage error. RunBatch checks the header once against the program, then writes one
 * output row per input row: the input cells fitted to the header's width, the results, and the
 * row's messages joined in one cell. TableTexts settles the table's encoding on the first
 * non-ASCII cell and keeps it for every later row, ResultTable builds and writes one line at a
 * time, and RunProgress counts the rows.
 */
#include "runtime/form/batchrun.h"

#include "runtime/core/csv.h"
#include "runtime/form/formmodel.h"
#include "runtime/form/programinfo.h"
#include "runtime/form/savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <utility>

namespace runtime {
namespace {

// An option that takes a value matches both "--out X" and "--out=X" through isOption and
// optionValue; the others must match exactly.
const QString Describe = QStringLiteral("--describe");
const QString Batch = QStringLiteral("--batch");
const QString Out = QStringLiteral("--out");
const QString Check = QStringLiteral("--check");
const QString Sheet = QStringLiteral("--sheet");
const QString Sweep = QStringLiteral("--sweep");
const QString Pass = QStringLiteral("--pass");
const QString Sort = QStringLiteral("--sort");
const QString Top = QStringLiteral("--top");
const QString Lightest = QStringLiteral("--lightest");
// Heading of the last output column; MessageSeparator joins the messages of one row into it, and
// also joins the header's problems.
const QString MessagesColumn = QStringLiteral("消息");
const QString MessageSeparator = QStringLiteral(" | ");
// A run this long shows how far it has come, when someone watches it.
constexpr int ProgressFrom = 2000;
// Together with ProgressFrom this prints at 2000, 3000, 4000 and so on: a run of 2500 cases prints
// once, at 2000.
constexpr int ProgressStep = 1000;

// Writes the UTF-8 bytes as they are, with no conversion to the terminal's locale.
void printTo(FILE *stream, const QString &text) {
    const std::string bytes = Utf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

// %1 is the program name, %2 the program's own usage line and %3 its meaning, as ReadBatchCommand
// passes them.
QString helpText(const QString &program, const QString &usage, const QString &usageMeaning) {
    return QStringLiteral(
               "用法 / Usage: %1 %2\n"
               "       %1 --describe\n"
               "       %1 --batch IN.csv [--out OUT.csv]\n"
               "       %1 --check FILE...\n"
               "       %1 FILE --sheet OUT.pdf|OUT.odt\n"
               "       %1 FILE --sweep FIELD=FROM:TO:STEP|A,B,C|@板厚 ... [--pass] [--sort "
               "[-]RESULT] [--top N] [--lightest N] [--out OUT.csv]\n\n"
               "  %2\n      %3\n"
               "  --describe\n"
               "      列出程序的输入项和结果项，每行一项，制表符分隔\n"
               "      prints the program's fields, one a line, tab separated\n"
               "  --batch IN.csv\n"
               "      逐行计算 IN.csv（UTF-8，逗号分隔，首行为输入项的名称、标题或符号，见 "
               "--describe）中的算例，不需要显示器\n"
               "      computes each row of IN.csv (UTF-8, comma separated, a header naming "
               "inputs by objectName, caption or symbol, as --describe prints them) as a case, "
               "with no display needed\n"
               "      IN.csv 为 - 时从标准输入读取 / - reads the table from standard input\n"
               "  --out OUT.csv\n"
               "      结果表写入 OUT.csv（默认写到标准输出）\n"
               "      writes the table of results to OUT.csv (standard output by default)\n"
               "  --check FILE...\n"
               "      重算保存的算例，逐个文件列出“一致”或结果不同的各项\n"
               "      recomputes stored cases and lists, per file, \"一致\" or each result that "
               "differs\n"
               "  --sheet OUT\n"
               "      把 FILE 的计算书写入 OUT（.pdf 或 .odt），不需要显示器\n"
               "      writes the calculation sheet of FILE to OUT (.pdf or .odt), with no display "
               "needed\n"
               "  --sweep FIELD=VALUES\n"
               "      以 FILE 为基础，逐一计算所列输入项取值的每一种组合（范围 FROM:TO:STEP、列表 "
               "A,B,C、@板厚 为钢板厚度系列、@列表 为该项列表的全部项），结果表同 --batch\n"
               "      computes every combination of the swept inputs over the case FILE "
               "(a range, a list, @板厚 the plate thickness series, @列表 every item of the "
               "field's list); the table is as --batch writes it\n"
               "  --pass          只保留全部校核合格且未中止的方案 / keeps the candidates that "
               "pass "
               "every check\n"
               "  --sort [-]RESULT  按结果项升序（加 - 为降序）排列 / orders by a result, "
               "ascending (- descending)\n"
               "  --top N         只保留前 N 个 / keeps the first N\n"
               "  --lightest N    最轻的 N 个合格截面（corvell、elsbrook）/ the N lightest "
               "passing sections\n"
               "  -h, --help      显示本帮助 / shows this help\n"
               "  -v, --version   显示版本 / shows the version\n\n"
               "退出状态 / Exit status: 0 成功或全部一致 / done, all agree; 1 有结果不同 / a "
               "result differs; 2 用法错误或文件无法读取 / usage error or a file that cannot be "
               "read\n")
        .arg(program, usage, usageMeaning);
}

// The value of an option given as "--out X" or "--out=X".
QString optionValue(const QStringList &arguments, qsizetype &index, const QString &option,
                    const QString &program) {
    // Longer than the option means the "=" form, since isOption accepts nothing else:
    // "--out=r.csv" gives "r.csv", and "--out=" gives an empty value.
    const QString &argument = arguments[index];
    if (argument.size() > option.size())
        return argument.mid(option.size() + 1);
    // Otherwise the value is the next argument, and advancing index makes the caller's loop skip
    // it.
    if (index + 1 >= arguments.size())
        UsageError(program, QStringLiteral("%1 后缺少文件名 / %1 needs a file name").arg(option));
    return arguments[++index];
}

// The same mode twice is accepted (several --sweep options all set Sweep); only a second,
// different mode is refused.
void setMode(BatchCommand &command, BatchMode mode, const QString &program) {
    if (command.mode != BatchMode::None && command.mode != mode)
        UsageError(program, QStringLiteral("--describe、--batch、--check、--sheet 和 --sweep "
                                           "只能选一个 / choose one of --describe, --batch, "
                                           "--check, --sheet and --sweep"));
    command.mode = mode;
}

// The number given to --top or --lightest: a whole number of at least 1.
qint64 countOption(const QString &value, const QString &option, const QString &program) {
    bool whole = false;
    // toLongLong fails on "2.5" or "3x", and the lower bound refuses 0 and negatives.
    const qint64 count = value.toLongLong(&whole);
    if (!whole || count < 1)
        UsageError(program, QStringLiteral("%1 需要一个正整数，而不是“%2” / %1 takes a whole "
                                           "number of at least 1")
                                .arg(option, value));
    return count;
}

bool isOption(const QString &argument, const QString &option) {
    // "--outfile" is not --out: it falls through to the program's own arguments.
    return argument == option || argument.startsWith(option + u'=');
}

std::vector<std::string> cellsOf(const QStringList &texts) {
    std::vector<std::string> cells;
    for (const QString &text : texts)
        cells.push_back(Utf8(text));
    return cells;
}

QStringList textsOf(const std::vector<std::string> &cells) {
    QStringList texts;
    for (const std::string &cell : cells)
        texts << FromUtf8(cell);
    return texts;
}

// What is wrong with the header for every row: the columns the program cannot take, and a
// field named twice (by the same words, or by its objectName and its caption).
QString headerProblem(const QStringList &columns, const BatchProgram &program) {
    // fields runs in step with columns, holding an empty entry for a refused column so that an
    // index in one is an index in the other.
    QStringList problems;
    QStringList fields;
    for (const QString &column : columns) {
        if (const QString problem = program.columnProblem(column); !problem.isEmpty()) {
            problems << problem;
            fields << QString();
            continue;
        }
        fields << program.columnField(column);
        // The first column naming the same field; it is the current one unless the field was
        // already named. With columns "t" and "板厚" both naming field t, the second finds index 0,
        // whose text differs, so the message says both name t.
        const qsizetype first = fields.indexOf(fields.last());
        if (first == fields.size() - 1)
            continue;
        if (columns[first] == column)
            problems << QStringLiteral("列“%1”重复 / column %1 is given twice").arg(column);
        else
            problems << QStringLiteral("列“%1”和“%2”都是输入项 %3 / columns %1 and %2 both "
                                       "name %3")
                            .arg(columns[first], column, fields.last());
    }
    // Empty when every column can be taken.
    return problems.join(MessageSeparator);
}

// The texts of a table as the engineer's spreadsheet wrote them: UTF-8, or, from Excel on a
// Chinese Windows, GB18030 with no byte-order mark. The first text that is not ASCII decides:
// valid UTF-8 makes the table UTF-8; bytes that are not UTF-8 but read as GB18030 make it
// GB18030, with a note on standard error. Every cell leaves as UTF-8.
class TableTexts {
public:
    // A byte-order mark settles UTF-8 at once; without one, the first non-ASCII cell of any row
    // decides.
    explicit TableTexts(bool byteOrderMark) : encoding_(byteOrderMark ? InUtf8 : Undecided) {}

    // Makes every cell of the row valid UTF-8. A cell that is not valid text in the table's
    // encoding is named by its line and column in the returned problem and leaves with its
    // faulty bytes replaced.
    QString toUtf8(std::vector<std::string> &cells, std::size_t line) {
        QString problem;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            std::string &cell = cells[column];
            // ASCII bytes read the same in both encodings, so such a cell neither decides nor
            // needs conversion.
            if (IsAscii(cell))
                continue;
            if (encoding_ == Undecided)
                decide(cell);
            // In GB18030 the cell is converted to UTF-8 in place; in UTF-8 it is only checked.
            if (encoding_ == InGb18030 ? fromGb18030(cell) : IsValidUtf8(cell))
                continue;
            cell = Utf8(FromUtf8(cell)); // the faulty bytes become U+FFFD
            // Only the first such cell of a row is named, though every one of them is repaired.
            if (problem.isEmpty())
                problem = QStringLiteral("第 %1 行第 %2 列不是有效的 %3 文字 / line %1, column "
                                         "%2 is not valid %3")
                              .arg(line)
                              .arg(column + 1)
                              .arg(encoding_ == InGb18030 ? QStringLiteral("GB18030")
                                                          : QStringLiteral("UTF-8"));
        }
        return problem;
    }

private:
    enum Encoding { Undecided, InUtf8, InGb18030 };

    void decide(const std::string &cell) {
        // UTF-8 stays unless the cell fails as UTF-8 and passes as GB18030; bytes that are neither
        // leave the table UTF-8. The test runs on a copy, so toUtf8 converts the cell itself
        // afterwards.
        encoding_ = InUtf8;
        if (std::string converted = cell; IsValidUtf8(cell) || !fromGb18030(converted))
            return;
        encoding_ = InGb18030;
        printTo(stderr, QStringLiteral("表格不是 UTF-8，按 GB18030（Excel 在中文 Windows 上保存的 "
                                       "CSV）读取 / the table is not UTF-8 and is read as "
                                       "GB18030\n"));
    }

    // Converts a GB18030 cell to UTF-8; false when it is not valid GB18030.
    static bool fromGb18030(std::string &cell) {
        // Stateless decodes each cell on its own, carrying no partial character into the next
        // cell; hasError then reports any invalid sequence.
        QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
        const QString text = decoder(QByteArrayView(cell.data(), qsizetype(cell.size())));
        if (decoder.hasError())
            return false;
        // The cell is replaced only on success, so a cell that fails keeps its original bytes.
        cell = runtime::Utf8(text);
        return true;
    }

    // Set by the constructor or by decide, and then kept for the rest of the table.
    Encoding encoding_;
};

} // namespace

// An empty path means standard output; file_ is still built from it but is used only for a named
// file.
ResultTable::ResultTable(const QString &path) : path_(path), file_(path) {}

QString ResultTable::open() {
    return path_.isEmpty() ? QString() : file_.open();
}

// cellCount_ counts across calls, so a comma also goes between the input cells and the result
// cells of one line. Each cell goes through FormulaSafeCell before its CSV quoting.
void ResultTable::addCells(const std::vector<std::string> &cells) {
    for (const std::string &cell : cells) {
        if (cellCount_++ > 0)
            line_.push_back(',');
        AppendCsvField(line_, FormulaSafeCell(cell));
    }
}

void ResultTable::endRow() {
    // The byte-order mark goes only before the first row, which in RunBatch is the header.
    if (!headerWritten_) {
        line_.insert(0, Utf8ByteOrderMark);
        headerWritten_ = true;
    }
    line_.append("\r\n");
    if (path_.isEmpty())
        std::fwrite(line_.data(), 1, line_.size(), stdout);
    else
        file_.write(line_.data(), static_cast<qint64>(line_.size()));
    // Resetting both starts the next row without a leading comma.
    line_.clear();
    cellCount_ = 0;
}

QString ResultTable::finish() {
    // For standard output, fflush reports a write that failed; for a file, commit decides whether
    // the written table replaces the old one.
    if (path_.isEmpty())
        return std::fflush(stdout) == 0 ? QString() : QStringLiteral("标准输出写入失败");
    return file_.commit();
}

// Progress is shown only when standard error is a terminal, so an error stream sent to a file or a
// pipe gets no "\r" lines.
RunProgress::RunProgress() : shown_(::isatty(STDERR_FILENO) == 1) {}

RunProgress::~RunProgress() {
    // A progress line exists only once ProgressFrom cases are done; the newline ends it, so later
    // output starts on a line of its own.
    if (shown_ && count_ >= ProgressFrom)
        std::fputs("\n", stderr);
}

void RunProgress::caseDone() {
    ++count_;
    // "\r" rewrites the same line each time.
    if (shown_ && count_ >= ProgressFrom && count_ % ProgressStep == 0)
        printTo(stderr, QStringLiteral("\r已算 %1 例 / %1 cases").arg(count_));
}

QStringList ArgumentsOf(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void PrepareWindowlessModes(const BatchCommand &command) {
    // With no mode the program opens its ordinary window and nothing changes.
    if (command.mode == BatchMode::None)
        return;
    // Set in the environment before the application object reads it, which is why this runs first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the usage errors and the progress alone, not the toolkit's notes
    // on a machine without a desktop session.
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            // Only critical and fatal messages get through; debug, info and warning messages are
            // dropped in these modes.
            if (type == QtCriticalMsg || type == QtFatalMsg)
                printTo(stderr, qFormatLogMessage(type, context, text) + u'\n');
        });
}

void UsageError(const QString &program, const QString &message) {
    // The program name prefixes the message, and the exit status is BatchUsageError, 2.
    printTo(stderr, QStringLiteral("%1：%2\n").arg(program, message));
    std::exit(BatchUsageError);
}

BatchCommand ReadBatchCommand(const QStringList &arguments, const QString &program,
                              const QString &usage, const QString &usageMeaning) {
    BatchCommand command;
    bool outGiven = false;
    bool checking = false; // the arguments after --check are the files to check
    // Index 0 is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // "--" ends option reading. In check mode what follows is files; otherwise "--" is kept in
        // others with the rest, so the program's own reading sees it as well.
        if (argument == QStringLiteral("--")) {
            // The program's own reading sees the "--" too (a file named "-p" is no option).
            if (checking)
                command.files << arguments.mid(i + 1);
            else
                command.others << argument << arguments.mid(i + 1);
            break;
        }
        // A file whose name begins with "-" is a file, not an option.
        if (!argument.startsWith(u'-') || QFileInfo::exists(argument)) {
            (checking ? command.files : command.others) << argument;
        } else if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            // Help ends the run at once: arguments after it are never read or checked.
            printTo(stdout, helpText(program, usage, usageMeaning));
            std::exit(EXIT_SUCCESS);
        } else if (argument == QStringLiteral("-v") || argument == QStringLiteral("--version")) {
            printTo(stdout, QStringLiteral("%1 %2\n").arg(program, SuiteVersion()));
            std::exit(EXIT_SUCCESS);
        } else if (argument == Describe) {
            // --describe and --check take no value, so only an exact match counts.
            setMode(command, BatchMode::Describe, program);
        } else if (isOption(argument, Batch)) {
            setMode(command, BatchMode::Batch, program);
            command.input = optionValue(arguments, i, Batch, program);
        } else if (isOption(argument, Out)) {
            // --out may come before or after its mode, so it is checked only after the loop; a
            // later --out replaces an earlier one.
            command.output = optionValue(arguments, i, Out, program);
            outGiven = true;
        } else if (isOption(argument, Sheet)) {
            setMode(command, BatchMode::Sheet, program);
            command.sheet = optionValue(arguments, i, Sheet, program);
        } else if (argument == Check) {
            setMode(command, BatchMode::Check, program);
            // From here on, arguments that are not options are files to check; options after
            // --check are still read as options.
            checking = true;
        } else if (isOption(argument, Sweep)) {
            setMode(command, BatchMode::Sweep, program);
            // Each --sweep adds one entry, in the order given.
            command.sweeps << optionValue(arguments, i, Sweep, program);
        } else if (argument == Pass) {
            command.passOnly = true;
        } else if (isOption(argument, Sort)) {
            command.sortBy = optionValue(arguments, i, Sort, program);
        } else if (isOption(argument, Top)) {
            command.top = countOption(optionValue(arguments, i, Top, program), Top, program);
        } else if (isOption(argument, Lightest)) {
            command.lightest =
                countOption(optionValue(arguments, i, Lightest, program), Lightest, program);
        } else {
            // Unknown options are left to the program, then refused below unless the mode passes
            // them on.
            command.others << argument; // the program's own option
        }
    }
    // These checks run after the loop because the options may come in any order.
    if (outGiven && command.mode != BatchMode::Batch && command.mode != BatchMode::Sweep)
        UsageError(program, QStringLiteral("--out 只用于 --batch 和 --sweep / --out goes with "
                                           "--batch and --sweep"));
    if ((command.passOnly || !command.sortBy.isEmpty() || command.top > 0 ||
         command.lightest > 0) &&
        command.mode != BatchMode::Sweep)
        UsageError(program, QStringLiteral("--pass、--sort、--top 和 --lightest 只用于 --sweep / "
                                           "they go with --sweep"));
    // --lightest is refused together with --top or --sort.
    if (command.lightest > 0 && (command.top > 0 || !command.sortBy.isEmpty()))
        UsageError(program, QStringLiteral("--lightest 已含 --sort 和 --top / --lightest "
                                           "already sorts and keeps the first N"));
    if (command.mode == BatchMode::Check && command.files.isEmpty())
        UsageError(program, QStringLiteral("--check 后缺少文件 / --check needs files"));
    // The sheet is written, and a sweep made, of one stored case, named as the program opens it.
    if ((command.mode == BatchMode::Sheet || command.mode == BatchMode::Sweep) &&
        command.others.size() - command.others.count(QStringLiteral("--")) > 1)
        UsageError(program, QStringLiteral("只能给出一个算例 / one case at a time"));
    // Describe, Batch and Check take no other argument; Sheet and Sweep take their case file here,
    // and with no mode everything goes to the program. The count above leaves out "--", so
    // "PROGRAM --sheet o.pdf -- -p" counts "-p" as the one case.
    if (command.mode != BatchMode::None && command.mode != BatchMode::Sheet &&
        command.mode != BatchMode::Sweep && !command.others.isEmpty())
        UsageError(
            program,
            QStringLiteral("多余的参数 / unexpected argument: %1").arg(command.others.first()));
    return command;
}

int RunBatch(const BatchCommand &command, BatchProgram &program) {
    const QString programName = QCoreApplication::applicationName();
    // "-" is standard input, so that a large table can be split over cores by a pipe.
    std::ifstream file;
    const bool fromStandardInput = command.input == QStringLiteral("-");
    // Unsynced, std::cin buffers on its own, which speeds up reading a large piped table.
    if (fromStandardInput)
        std::ios::sync_with_stdio(false);
    else if (QFileInfo(command.input).isFile())
        file.open(QFile::encodeName(command.input).toStdString(), std::ios::binary);
    std::istream &input = fromStandardInput ? std::cin : file;
    if (!fromStandardInput && !file.is_open())
        UsageError(programName, QStringLiteral("无法读取 / cannot read %1").arg(command.input));
    // No cell is held longer than the longest text a field takes, in the widest encoding.
    CsvReader reader(input, static_cast<std::size_t>(MaxFieldText) * 4);
    // The reader has already looked at the first bytes, so it knows whether a byte-order mark was
    // there.
    TableTexts texts(reader.hadByteOrderMark());
    CsvRow row;
    if (!reader.next(row))
        UsageError(programName,
                   QStringLiteral("表格是空的 / the table is empty: %1").arg(command.input));
    // A header whose quoting is broken has swallowed what follows it: nothing can be read.
    QString headerFault = FromUtf8(row.problem);
    // The encoding check runs only when the quoting is intact, and it can settle the encoding from
    // the header's cells.
    if (headerFault.isEmpty())
        headerFault = texts.toUtf8(row.cells, row.line);
    if (!headerFault.isEmpty())
        UsageError(programName,
                   QStringLiteral("表头无法读取 / the header cannot be read: %1").arg(headerFault));
    // The program gets the header as texts; the output keeps its cells as bytes.
    const QStringList columns = textsOf(row.cells);
    std::vector<std::string> header = std::move(row.cells);
    // The first case row is read before the output is opened, so a table with no cases makes no
    // output file.
    if (!reader.next(row))
        UsageError(programName, QStringLiteral("表格只有表头，没有算例 / the table has a header "
                                               "and no cases: %1")
                                    .arg(command.input));
    ResultTable table(command.output);
    if (const QString problem = table.open(); !problem.isEmpty())
        UsageError(programName, problem);

    // A header problem does not stop the run: takeColumns is skipped, and every row gets the
    // problem as a message and no results, so the output still has one row per case.
    const QString forEveryRow = headerProblem(columns, program);
    if (forEveryRow.isEmpty())
        program.takeColumns(columns);
    // The result headings plus the messages column; this fixes how many cells each row's results
    // have.
    const std::vector<std::string> resultColumns =
        cellsOf(program.resultColumns() + QStringList{MessagesColumn});

    table.addCells(header);
    table.addCells(resultColumns);
    table.endRow();

    RunProgress progress;
    std::vector<std::string> results;
    QStringList messages;
    const std::size_t width = header.size();
    // A do-while, because the first case row was already read above.
    do {
        messages.clear();
        results.clear();
        if (!forEveryRow.isEmpty())
            messages << forEveryRow;
        if (!row.problem.empty())
            messages << QStringLiteral("第 %1 行：%2").arg(row.line).arg(FromUtf8(row.problem));
        if (const QString problem = texts.toUtf8(row.cells, row.line); !problem.isEmpty())
            messages << problem;
        if (row.cells.size() != width)
            messages << QStringLiteral("第 %1 行有 %2 个单元格，表头有 %3 个 / line %1 has %2 "
                                       "cells, the header %3")
                            .arg(row.line)
                            .arg(row.cells.size())
                            .arg(width);
        // runCase runs only when neither the header nor the row has a problem; otherwise results
        // stay empty.
        if (messages.isEmpty())
            program.runCase(row.cells, results, messages);
        // A short row is padded with empty cells and a long one is cut: with a header of 3
        // columns, a row of 5 cells keeps its first 3, and its message records 5 against 3.
        row.cells.resize(width);
        // Results are fitted to the result columns other than messages, so that the joined
        // messages always land in the last column.
        results.resize(resultColumns.size() - 1);
        results.push_back(Utf8(messages.join(MessageSeparator)));
        table.addCells(row.cells);
        table.addCells(results);
        table.endRow();
        progress.caseDone();
    } while (reader.next(row));
    // bad() tells a failed read apart from the end of the input; the run then exits before finish
    // is called.
    if (input.bad())
        UsageError(programName,
                   QStringLiteral("读取中断 / reading stopped: %1").arg(command.input));
    if (const QString failure = table.finish(); !failure.isEmpty())
        UsageError(programName, failure);
    // Reached only when the whole table was read and written; the problems of single rows are in
    // the table, not in the status.
    return EXIT_SUCCESS;
}

std::string Utf8(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromUtf8(const std::string &cell) {
    // fromUtf8 turns invalid bytes into U+FFFD, which TableTexts uses to repair a cell.
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

QString TabCell(const QString &text) {
    QString cell = text;
    // Backslashes are doubled first, so an existing backslash followed by "t" becomes "\\t" and
    // stays distinct from the "\t" written for a tab.
    cell.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\r', QStringLiteral("\\r"));
    return cell;
}

void PrintLine(const QString &line) {
    printTo(stdout, line + u'\n');
}

} // namespace runtime

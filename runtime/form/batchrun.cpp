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

const QString Describe = QStringLiteral("--describe");
const QString Batch = QStringLiteral("--batch");
const QString Out = QStringLiteral("--out");
const QString Check = QStringLiteral("--check");
const QString Sheet = QStringLiteral("--sheet");
const QString MessagesColumn = QStringLiteral("消息");
const QString MessageSeparator = QStringLiteral(" | ");
// A run this long shows how far it has come, when someone watches it.
constexpr int ProgressFrom = 2000;
constexpr int ProgressStep = 1000;

void printTo(FILE *stream, const QString &text) {
    const std::string bytes = Utf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

QString helpText(const QString &program, const QString &usage, const QString &usageMeaning) {
    return QStringLiteral(
               "用法 / Usage: %1 %2\n"
               "       %1 --describe\n"
               "       %1 --batch IN.csv [--out OUT.csv]\n"
               "       %1 --check FILE...\n"
               "       %1 FILE --sheet OUT.pdf|OUT.odt\n\n"
               "  %2\n      %3\n"
               "  --describe\n"
               "      列出程序的输入项和结果项，每行一项，制表符分隔\n"
               "      prints the program's fields, one a line, tab separated\n"
               "  --batch IN.csv\n"
               "      逐行计算 IN.csv（UTF-8，逗号分隔，首行为输入项名称）中的算例，不需要显示器\n"
               "      computes each row of IN.csv (UTF-8, comma separated, a header of input "
               "names) as a case, with no display needed\n"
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
    const QString &argument = arguments[index];
    if (argument.size() > option.size())
        return argument.mid(option.size() + 1);
    if (index + 1 >= arguments.size())
        UsageError(program, QStringLiteral("%1 后缺少文件名 / %1 needs a file name").arg(option));
    return arguments[++index];
}

void setMode(BatchCommand &command, BatchMode mode, const QString &program) {
    if (command.mode != BatchMode::None && command.mode != mode)
        UsageError(program, QStringLiteral("--describe、--batch、--check 和 --sheet 只能选一个 / "
                                           "choose one of --describe, --batch, --check and "
                                           "--sheet"));
    command.mode = mode;
}

bool isOption(const QString &argument, const QString &option) {
    return argument == option || argument.startsWith(option + u'=');
}

// Where the table of results goes: a file saved whole at the end through the suite's one save
// (the old file stays when anything fails), or standard output.
class ResultSink {
public:
    explicit ResultSink(const QString &path) : path_(path), file_(path) {}

    QString open() { return path_.isEmpty() ? QString() : file_.open(); }
    void write(const std::string &bytes) {
        if (path_.isEmpty())
            std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        else
            file_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    QString finish() {
        if (path_.isEmpty())
            return std::fflush(stdout) == 0 ? QString() : QStringLiteral("标准输出写入失败");
        return file_.commit();
    }

private:
    QString path_;
    StreamedSave file_;
};

// One line of the table of results, cell after cell.
class CsvLineWriter {
public:
    // Adds cells, each safe from being run as a spreadsheet formula.
    void add(const std::vector<std::string> &cells) {
        for (const std::string &cell : cells) {
            if (cellCount_++ > 0)
                line_.push_back(',');
            AppendCsvField(line_, FormulaSafeCell(cell));
        }
    }
    // The line so far, ended; the writer starts a new one.
    std::string take() {
        line_.append("\r\n");
        cellCount_ = 0;
        return std::exchange(line_, {});
    }

private:
    std::string line_;
    std::size_t cellCount_ = 0;
};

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

// What is wrong with the header for every row: the columns the program cannot take.
QString headerProblem(const QStringList &columns, const BatchProgram &program) {
    QStringList problems;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString problem = program.columnProblem(columns[i]);
        if (!problem.isEmpty())
            problems << problem;
        else if (columns.indexOf(columns[i]) < i)
            problems << QStringLiteral("列“%1”重复 / column %1 is given twice").arg(columns[i]);
    }
    return problems.join(MessageSeparator);
}

// The texts of a table as the engineer's spreadsheet wrote them: UTF-8, or, from Excel on a
// Chinese Windows, GB18030 with no byte-order mark. The first text that is not ASCII decides:
// valid UTF-8 makes the table UTF-8; bytes that are not UTF-8 but read as GB18030 make it
// GB18030, with a note on standard error. Every cell leaves as UTF-8.
class TableTexts {
public:
    explicit TableTexts(bool byteOrderMark) : encoding_(byteOrderMark ? InUtf8 : Undecided) {}

    // Makes every cell of the row valid UTF-8. A cell that is not valid text in the table's
    // encoding is named by its line and column in the returned problem and leaves with its
    // faulty bytes replaced.
    QString toUtf8(std::vector<std::string> &cells, std::size_t line) {
        QString problem;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            std::string &cell = cells[column];
            if (IsAscii(cell))
                continue;
            if (encoding_ == Undecided)
                decide(cell);
            if (encoding_ == InGb18030 ? fromGb18030(cell) : IsValidUtf8(cell))
                continue;
            cell = Utf8(FromUtf8(cell)); // the faulty bytes become U+FFFD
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
        QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
        const QString text = decoder(QByteArrayView(cell.data(), qsizetype(cell.size())));
        if (decoder.hasError())
            return false;
        cell = runtime::Utf8(text);
        return true;
    }

    Encoding encoding_;
};

class Progress {
public:
    Progress() : shown_(::isatty(STDERR_FILENO) == 1) {}
    ~Progress() {
        if (shown_ && count_ >= ProgressFrom)
            std::fputs("\n", stderr);
    }
    void caseDone() {
        ++count_;
        if (shown_ && count_ >= ProgressFrom && count_ % ProgressStep == 0)
            printTo(stderr, QStringLiteral("\r已算 %1 例 / %1 cases").arg(count_));
    }

private:
    bool shown_;
    long count_ = 0;
};

} // namespace

QStringList ArgumentsOf(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void PrepareWindowlessModes(const BatchCommand &command) {
    if (command.mode == BatchMode::None)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the usage errors and the progress alone, not the toolkit's notes
    // on a machine without a desktop session.
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                printTo(stderr, qFormatLogMessage(type, context, text) + u'\n');
        });
}

void UsageError(const QString &program, const QString &message) {
    printTo(stderr, QStringLiteral("%1：%2\n").arg(program, message));
    std::exit(BatchUsageError);
}

BatchCommand ReadBatchCommand(const QStringList &arguments, const QString &program,
                              const QString &usage, const QString &usageMeaning) {
    BatchCommand command;
    bool outGiven = false;
    bool checking = false; // the arguments after --check are the files to check
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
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
            printTo(stdout, helpText(program, usage, usageMeaning));
            std::exit(EXIT_SUCCESS);
        } else if (argument == QStringLiteral("-v") || argument == QStringLiteral("--version")) {
            printTo(stdout, QStringLiteral("%1 %2\n").arg(program, SuiteVersion()));
            std::exit(EXIT_SUCCESS);
        } else if (argument == Describe) {
            setMode(command, BatchMode::Describe, program);
        } else if (isOption(argument, Batch)) {
            setMode(command, BatchMode::Batch, program);
            command.input = optionValue(arguments, i, Batch, program);
        } else if (isOption(argument, Out)) {
            command.output = optionValue(arguments, i, Out, program);
            outGiven = true;
        } else if (isOption(argument, Sheet)) {
            setMode(command, BatchMode::Sheet, program);
            command.sheet = optionValue(arguments, i, Sheet, program);
        } else if (argument == Check) {
            setMode(command, BatchMode::Check, program);
            checking = true;
        } else {
            command.others << argument; // the program's own option
        }
    }
    if (outGiven && command.mode != BatchMode::Batch)
        UsageError(program, QStringLiteral("--out 只用于 --batch / --out goes with --batch"));
    if (command.mode == BatchMode::Check && command.files.isEmpty())
        UsageError(program, QStringLiteral("--check 后缺少文件 / --check needs files"));
    // The sheet is written of one stored case, named as the program opens it.
    if (command.mode == BatchMode::Sheet &&
        command.others.size() - command.others.count(QStringLiteral("--")) > 1)
        UsageError(program, QStringLiteral("只能给出一个算例 / one case at a time"));
    if (command.mode != BatchMode::None && command.mode != BatchMode::Sheet &&
        !command.others.isEmpty())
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
    if (fromStandardInput)
        std::ios::sync_with_stdio(false);
    else if (QFileInfo(command.input).isFile())
        file.open(QFile::encodeName(command.input).toStdString(), std::ios::binary);
    std::istream &input = fromStandardInput ? std::cin : file;
    if (!fromStandardInput && !file.is_open())
        UsageError(programName, QStringLiteral("无法读取 / cannot read %1").arg(command.input));
    // No cell is held longer than the longest text a field takes, in the widest encoding.
    CsvReader reader(input, static_cast<std::size_t>(MaxFieldText) * 4);
    TableTexts texts(reader.hadByteOrderMark());
    CsvRow row;
    if (!reader.next(row))
        UsageError(programName,
                   QStringLiteral("表格是空的 / the table is empty: %1").arg(command.input));
    // A header whose quoting is broken has swallowed what follows it: nothing can be read.
    QString headerFault = FromUtf8(row.problem);
    if (headerFault.isEmpty())
        headerFault = texts.toUtf8(row.cells, row.line);
    if (!headerFault.isEmpty())
        UsageError(programName,
                   QStringLiteral("表头无法读取 / the header cannot be read: %1").arg(headerFault));
    const QStringList columns = textsOf(row.cells);
    std::vector<std::string> header = std::move(row.cells);
    if (!reader.next(row))
        UsageError(programName, QStringLiteral("表格只有表头，没有算例 / the table has a header "
                                               "and no cases: %1")
                                    .arg(command.input));
    ResultSink sink(command.output);
    if (const QString problem = sink.open(); !problem.isEmpty())
        UsageError(programName, problem);

    const QString forEveryRow = headerProblem(columns, program);
    if (forEveryRow.isEmpty())
        program.takeColumns(columns);
    const std::vector<std::string> resultColumns =
        cellsOf(program.resultColumns() + QStringList{MessagesColumn});

    CsvLineWriter line;
    line.add(header);
    line.add(resultColumns);
    sink.write(std::string(Utf8ByteOrderMark) + line.take());

    Progress progress;
    std::vector<std::string> results;
    QStringList messages;
    const std::size_t width = header.size();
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
        if (messages.isEmpty())
            program.runCase(row.cells, results, messages);
        row.cells.resize(width);
        results.resize(resultColumns.size() - 1);
        results.push_back(Utf8(messages.join(MessageSeparator)));
        line.add(row.cells);
        line.add(results);
        sink.write(line.take());
        progress.caseDone();
    } while (reader.next(row));
    if (input.bad())
        UsageError(programName,
                   QStringLiteral("读取中断 / reading stopped: %1").arg(command.input));
    if (const QString failure = sink.finish(); !failure.isEmpty())
        UsageError(programName, failure);
    return EXIT_SUCCESS;
}

std::string Utf8(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromUtf8(const std::string &cell) {
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

QString TabCell(const QString &text) {
    QString cell = text;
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

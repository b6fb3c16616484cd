#pragma once

#include "runtime/form/savefile.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Runs without a window on the screen, from the command line: a table of cases in, a table of
// results out (--batch), the program's fields listed (--describe), stored cases recomputed and
// compared (--check). Shared by every program of the suite; each program tells what a case is
// through a BatchProgram.
//
//   PROGRAM --describe
//   PROGRAM --batch IN.csv [--out OUT.csv]
//   PROGRAM --check FILE...
//   PROGRAM FILE --sheet OUT.pdf|OUT.odt   (the calculation sheet of a stored case)
//
// Exit status: 0 when the table was read (or every stored case agrees), 1 when a stored case
// now gives another result, 2 for a usage error or a file that cannot be read.
namespace runtime {

enum class BatchMode { None, Describe, Batch, Check, Sheet, Sweep };

constexpr int BatchAgrees = 0;
constexpr int BatchDiffers = 1;
constexpr int BatchUsageError = 2;

struct BatchCommand {
    BatchMode mode = BatchMode::None;
    QString input;      // --batch
    QString output;     // --out; empty: standard output
    QStringList files;  // --check
    QString sheet;      // --sheet: where the sheet of the case goes
    QStringList others; // every other argument, in order, for the program's own reading
    // --sweep FIELD=VALUES (one per swept input, in order), --pass, --sort [-]RESULT, --top N,
    // --lightest N
    QStringList sweeps;
    bool passOnly = false;
    QString sortBy;
    qint64 top = 0; // 0: every candidate
    qint64 lightest = 0;
};

// The command line as the system hands it over, before the application object exists.
QStringList ArgumentsOf(int argc, char **argv);

// Reads the options above out of the arguments (the first one is the program). --help and
// --version print and end the program (0); a usage error prints one line on standard error
// and ends it (2). usage is the program's own line ("[FILE]"), and its meaning. Call it before
// the application object exists, so that none of this needs a display.
BatchCommand ReadBatchCommand(const QStringList &arguments, const QString &program,
                              const QString &usage, const QString &usageMeaning);

// Called before the application object exists: a mode above shows no window, so the program
// draws off screen and runs on a machine without a display.
void PrepareWindowlessModes(const BatchCommand &command);

// Ends the program after a usage error: one line on standard error, exit status 2.
[[noreturn]] void UsageError(const QString &program, const QString &message);

// What a batch run asks of a program.
class BatchProgram {
public:
    virtual ~BatchProgram() = default;
    // The columns that every output row adds after the input columns, before "消息".
    virtual QStringList resultColumns() const = 0;
    // Why a column of the input table cannot be taken; empty when it names an input.
    virtual QString columnProblem(const QString &column) const = 0;
    // The field a column that can be taken names (a caption, say, names an objectName): two
    // columns naming one field are refused. The column itself by default.
    virtual QString columnField(const QString &column) const { return column; }
    // The columns of the rows to come, once, when every one of them can be taken.
    virtual void takeColumns(const QStringList &columns) = 0;
    // Computes one case from its row (UTF-8 cells as given, one per column) into results (one
    // per result column, as the program shows them) and messages (every message it raised, in
    // order).
    virtual void runCase(const std::vector<std::string> &cells, std::vector<std::string> &results,
                         QStringList &messages) = 0;
};

// Reads the table of command.input row by row, computes each row as a case and writes the
// table of results to command.output (or standard output), UTF-8 with a byte-order mark:
// the input columns as given, the result columns, and "消息" with the case's messages joined
// by " | ". A row that cannot be computed (a column the program does not know, a cell too many
// or too few, broken quoting, a value the program refuses) names its cause in "消息" and the
// run goes on. Returns the exit status.
int RunBatch(const BatchCommand &command, BatchProgram &program);

// The table of results a run writes, row by row, to a file (saved whole at the end through the
// suite's one save: the old file stays when anything fails) or to standard output: UTF-8 with a
// byte-order mark before the first row, every cell safe from being run as a spreadsheet
// formula.
class ResultTable {
public:
    explicit ResultTable(const QString &path); // empty: standard output
    // Empty, or why the file cannot be written.
    QString open();
    // Adds cells to the row being written; endRow writes it.
    void addCells(const std::vector<std::string> &cells);
    void endRow();
    // Empty, or why the table could not be written whole.
    QString finish();

private:
    QString path_;
    StreamedSave file_;
    std::string line_;
    std::size_t cellCount_ = 0;
    bool headerWritten_ = false;
};

// How far a long run has come, on standard error when someone watches it (a terminal).
class RunProgress {
public:
    RunProgress();
    ~RunProgress();
    RunProgress(const RunProgress &) = delete;
    RunProgress &operator=(const RunProgress &) = delete;
    void caseDone();

private:
    bool shown_;
    long count_ = 0;
};

// Conversions between a cell (UTF-8) and a text.
std::string Utf8(const QString &text);
QString FromUtf8(const std::string &cell);

// A text for one cell of a tab-separated line: tabs and line breaks written as \t and \n.
QString TabCell(const QString &text);
// Writes a line (UTF-8) to standard output.
void PrintLine(const QString &line);

} // namespace runtime

#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated tables as spreadsheet programs read and write them (RFC 4180): fields in
// double quotes may hold commas, line breaks and doubled quotes. Texts are UTF-8; a byte-order
// mark at the start of the input is skipped. Lines end in LF, CR LF or CR alone (as tables saved
// on an old Mac end them). Rows are read one at a time, so that a table of
// any length takes no more memory than its longest row.
namespace runtime {

struct CsvRow {
    std::vector<std::string> cells;
    std::size_t line = 0; // the line the row begins on, from 1
    std::string problem;  // why the row's quoting is broken; empty when it is sound
};

class CsvReader {
public:
    // A cell longer than maxCellBytes (0: no limit) is refused while it is read: its row says
    // so, the cell is read as empty, and no more of it is held than the limit.
    explicit CsvReader(std::istream &input, std::size_t maxCellBytes = 0);

    // Did the input begin with the UTF-8 byte-order mark?
    bool hadByteOrderMark() const { return byteOrderMark_; }

    // Reads the next row; false at the end of the input. Lines with nothing on them are
    // passed over. A row whose quoting is broken (a quote left open at the end of the input,
    // text after a closing quote, a quote inside an unquoted field) is read as well as it
    // can be and says so in its problem.
    bool next(CsvRow &row);

private:
    int get();
    // Takes the rest of a line end whose first byte c has been read.
    void endLine(int c);
    int peek();

    std::istream &input_;
    std::string start_; // first bytes read while looking for the byte-order mark
    std::size_t startRead_ = 0;
    std::size_t line_ = 1;
    std::size_t maxCellBytes_ = 0;
    bool byteOrderMark_ = false;
};

// Is the text valid UTF-8 (no stray or missing continuation bytes, no overlong forms, no
// surrogates, nothing beyond U+10FFFF)?
bool IsValidUtf8(std::string_view text);

// Is every byte of the text ASCII?
bool IsAscii(std::string_view text);

// A cell as a spreadsheet may read it without running it: a text (not a number) beginning with
// "=", "+", "-", "@", a tab or a carriage return gets a leading apostrophe, so that a
// spreadsheet shows it rather than computing it as a formula. Numbers, negative ones included,
// stay as they are.
std::string FormulaSafeCell(std::string_view cell);

// A field as it goes into a row: quoted when it holds a comma, a quote or a line break.
void AppendCsvField(std::string &line, std::string_view field);

// A whole row ending in CR LF.
std::string CsvLine(const std::vector<std::string> &fields);

// The byte-order mark that tells spreadsheet programs the file is UTF-8.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

} // namespace runtime

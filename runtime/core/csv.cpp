/*
 * Reads comma-separated rows from a byte stream one at a time, counting lines and noting each
 * row's first problem instead of failing, and writes rows back with quoting. CsvReader takes and
 * peeks bytes through the stream buffer, first replaying any bytes it read while looking for a
 * byte-order mark. Helpers check text for ASCII and well-formed UTF-8 and put a quote before cells
 * a spreadsheet would read as formulas.
 */
#include "runtime/core/csv.h"

#include "runtime/core/numbers.h"

namespace runtime {

CsvReader::CsvReader(std::istream &input, std::size_t maxCellBytes)
    : input_(input), maxCellBytes_(maxCellBytes) {
    // The first bytes are kept back unless they are the byte-order mark.
    std::streambuf &bytes = *input_.rdbuf();
    // On a mismatch partway, the bytes already taken stay in start_, and get and peek hand them
    // out again before the stream's own.
    for (char byte : Utf8ByteOrderMark) {
        if (bytes.sgetc() != static_cast<unsigned char>(byte))
            return;
        start_.push_back(static_cast<char>(bytes.sbumpc()));
    }
    // The whole mark matched, so none of it is replayed as data.
    start_.clear();
    byteOrderMark_ = true;
}

int CsvReader::get() {
    int c;
    if (startRead_ < start_.size())
        c = static_cast<unsigned char>(start_[startRead_++]);
    else
        c = input_.rdbuf()->sbumpc();
    // Lines are counted here for LF; a lone CR is counted in endLine, so each line ending counts
    // once.
    if (c == '\n')
        ++line_;
    return c;
}

void CsvReader::endLine(int c) {
    // A line ends in LF, CR LF, or CR alone, as tables saved on an old Mac end their lines.
    if (c == '\r') {
        // For CR LF the LF is taken through get, which counts the line.
        if (peek() == '\n')
            get();
        else
            ++line_;
    }
}

int CsvReader::peek() {
    return startRead_ < start_.size() ? static_cast<unsigned char>(start_[startRead_])
                                      : input_.rdbuf()->sgetc();
}

bool CsvReader::next(CsvRow &row) {
    constexpr int End = std::char_traits<char>::eof();
    row.cells.clear();
    row.problem.clear();
    // Blank lines between rows carry no case.
    while (peek() == '\r' || peek() == '\n')
        endLine(get());
    if (peek() == End)
        return false;
    row.line = line_;

    std::string cell;
    bool quoted = false;      // inside a quoted field
    bool wasQuoted = false;   // the current field began with a quote
    bool cellStarted = false; // something of the current field has been read
    bool tooLong = false;     // the current field has outgrown the limit: the rest is dropped
    // Only the first problem of a row is kept; later ones are dropped.
    auto breakQuoting = [&row](const std::string &why) {
        if (row.problem.empty())
            row.problem = why;
    };
    auto keep = [&](int c) {
        if (tooLong)
            return;
        // A limit of zero means no limit. With a limit of 4, "abcde" fills "abcd", then at "e" the
        // cell is cleared and stays empty until it ends, so the row gets an empty cell and a
        // problem.
        if (maxCellBytes_ > 0 && cell.size() >= maxCellBytes_) {
            tooLong = true;
            cell.clear();
            cell.shrink_to_fit();
            const std::string column = std::to_string(row.cells.size() + 1);
            breakQuoting("第 " + column + " 列的单元格过长 / the cell in column " + column +
                         " is too long");
            return;
        }
        cell.push_back(static_cast<char>(c));
    };
    auto endCell = [&] {
        row.cells.push_back(std::move(cell));
        cell.clear();
        wasQuoted = false;
        cellStarted = false;
        tooLong = false;
    };
    for (;;) {
        const int c = get();
        // The last row needs no line ending; an unclosed quote takes the rest of the input into
        // its cell.
        if (c == End) {
            if (quoted)
                breakQuoting("引号未闭合 / a quote is not closed");
            endCell();
            return true;
        }
        if (quoted) {
            // Inside quotes, commas and line breaks are data, and a doubled quote stands for one
            // quote.
            if (c != '"')
                keep(c);
            else if (peek() == '"')
                keep(get());
            else
                quoted = false;
            continue;
        }
        if (c == ',') {
            endCell();
        } else if (c == '\n' || c == '\r') {
            endLine(c);
            endCell();
            return true;
        } else if (c == '"' && !cellStarted) {
            quoted = wasQuoted = cellStarted = true;
        } else {
            // Such characters are still kept: "ab"c reads as abc with a problem noted.
            if (wasQuoted)
                breakQuoting("引号后有多余的字符 / text after a closing quote");
            else if (c == '"')
                breakQuoting("未加引号的单元格中有引号 / a quote inside an unquoted cell");
            keep(c);
            cellStarted = true;
        }
    }
}

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        char32_t smallest = 0; // below it the form is overlong
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, smallest = 0x10000;
        } else {
            return false;
        }
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below 0x80), surrogate halves, and code
        // points above 0x10FFFF.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Cells starting with one of these characters get a leading apostrophe, unless TextToNumber reads
// them, so a negative number keeps its text.
std::string FormulaSafeCell(std::string_view cell) {
    static constexpr std::string_view Starts = "=+-@\t\r";
    if (cell.empty() || Starts.find(cell.front()) == std::string_view::npos)
        return std::string(cell);
    try {
        TextToNumber(cell);
        return std::string(cell);
    } catch (const RuntimeError &) {
        return "'" + std::string(cell);
    }
}

void AppendCsvField(std::string &line, std::string_view field) {
    bool plain = true;
    for (char c : field)
        plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
    // A field holding a comma, quote, CR or LF is quoted, with inner quotes doubled: a"b becomes
    // "a""b".
    if (plain) {
        line.append(field);
        return;
    }
    line.push_back('"');
    for (char c : field) {
        if (c == '"')
            line.push_back('"');
        line.push_back(c);
    }
    line.push_back('"');
}

std::string CsvLine(const std::vector<std::string> &fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.push_back(',');
        AppendCsvField(line, fields[i]);
    }
    // Every line ends in CR LF; an empty field list gives just the line ending.
    line.append("\r\n");
    return line;
}

} // namespace runtime

#include "runtime/core/csv.h"

namespace runtime {

CsvReader::CsvReader(std::istream &input) : input_(input) {
    // The first bytes are kept back unless they are the byte-order mark.
    std::streambuf &bytes = *input_.rdbuf();
    for (char byte : Utf8ByteOrderMark) {
        if (bytes.sgetc() != static_cast<unsigned char>(byte))
            return;
        start_.push_back(static_cast<char>(bytes.sbumpc()));
    }
    start_.clear();
}

int CsvReader::get() {
    int c;
    if (startRead_ < start_.size())
        c = static_cast<unsigned char>(start_[startRead_++]);
    else
        c = input_.rdbuf()->sbumpc();
    if (c == '\n')
        ++line_;
    return c;
}

void CsvReader::endLine(int c) {
    // A line ends in LF, CR LF, or CR alone, as tables saved on an old Mac end their lines.
    if (c == '\r') {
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
    auto breakQuoting = [&row](const char *why) {
        if (row.problem.empty())
            row.problem = why;
    };
    auto endCell = [&] {
        row.cells.push_back(std::move(cell));
        cell.clear();
        wasQuoted = false;
        cellStarted = false;
    };
    for (;;) {
        const int c = get();
        if (c == End) {
            if (quoted)
                breakQuoting("引号未闭合 / a quote is not closed");
            endCell();
            return true;
        }
        if (quoted) {
            if (c != '"')
                cell.push_back(static_cast<char>(c));
            else if (peek() == '"')
                cell.push_back(static_cast<char>(get()));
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
            if (wasQuoted)
                breakQuoting("引号后有多余的字符 / text after a closing quote");
            else if (c == '"')
                breakQuoting("未加引号的单元格中有引号 / a quote inside an unquoted cell");
            cell.push_back(static_cast<char>(c));
            cellStarted = true;
        }
    }
}

void AppendCsvField(std::string &line, std::string_view field) {
    bool plain = true;
    for (char c : field)
        plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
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
    line.append("\r\n");
    return line;
}

} // namespace runtime

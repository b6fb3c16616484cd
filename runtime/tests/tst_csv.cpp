// Reading and writing comma-separated tables as spreadsheet programs do: quoting, line breaks
// inside cells, the byte-order mark, and rows whose quoting is broken.

#include "runtime/core/csv.h"

#include <QTest>

#include <sstream>

using runtime::CsvReader;
using runtime::CsvRow;

namespace {

using Table = std::vector<std::vector<std::string>>;

// Every row of the input; the problems of broken rows, by line.
Table readAll(const std::string &text, std::vector<std::string> *problems = nullptr) {
    // Each row's cells are copied out as read, so every call gives a separate table.
    std::istringstream input(text);
    CsvReader reader(input);
    CsvRow row;
    Table table;
    while (reader.next(row)) {
        table.push_back(row.cells);
        // When asked, one entry is pushed for every row, empty for a sound row and "LINE:broken"
        // for a broken one, so the problems line up index by index with the rows of the table.
        if (problems)
            problems->push_back(row.problem.empty() ? std::string()
                                                    : std::to_string(row.line) + ":broken");
    }
    return table;
}

// Wraps each cell in brackets and joins the cells with nothing between them and the rows with "/",
// so empty cells stay visible: {{"a",""},{"1"}} shows as "[a][]/[1]", and an empty table shows as
// "".
QString shown(const Table &table) {
    QStringList rows;
    for (const auto &row : table) {
        QStringList cells;
        for (const auto &cell : row)
            cells << "[" + QString::fromStdString(cell) + "]";
        rows << cells.join("");
    }
    return rows.join("/");
}

} // namespace

class CsvTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs the raw bytes of a table with what shown() must give for them.
    void reads_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("rows");
        QTest::newRow("plain") << QByteArray("a,b\n1,2\n") << "[a][b]/[1][2]";
        QTest::newRow("no line end at the end") << QByteArray("a,b\n1,2") << "[a][b]/[1][2]";
        QTest::newRow("CR LF") << QByteArray("a,b\r\n1,2\r\n") << "[a][b]/[1][2]";
        // The "\r\r" makes a blank line, which is passed over, so three rows come out rather than
        // four.
        QTest::newRow("CR alone") << QByteArray("a,b\r1,2\r\r3,4") << "[a][b]/[1][2]/[3][4]";
        QTest::newRow("empty cells") << QByteArray(",x,\n") << "[][x][]";
        QTest::newRow("comma in quotes") << QByteArray("\"1,5\",2\n") << "[1,5][2]";
        QTest::newRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\",x\n") << "[say \"hi\"][x]";
        // The CR LF inside the quotes stays in the cell as it is, and only the line end outside
        // the quotes ends the row.
        QTest::newRow("line break in quotes")
            << QByteArray("\"two\r\nlines\",x\nnext,y\n") << "[two\r\nlines][x]/[next][y]";
        QTest::newRow("empty quoted cell") << QByteArray("\"\",a\n") << "[][a]";
        // The three bytes of the UTF-8 byte-order mark are dropped, so the first cell is "shape"
        // and not the mark followed by "shape".
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBFshape,B\n1,2\n") << "[shape][B]/[1][2]";
        // A full-width letter begins with the same byte as the mark and must stay whole.
        QTest::newRow("full-width first letter")
            << QByteArray("\xEF\xBC\xA1,b\n") << QString::fromUtf8("[\xEF\xBC\xA1][b]");
        QTest::newRow("Chinese cells") << QByteArray("形状,名称\n圆环,\"6×19\"\n")
                                       << QString::fromUtf8("[形状][名称]/[圆环][6×19]");
        // Blank lines, whether ended by LF or by CR LF, give no row at all.
        QTest::newRow("blank lines passed over") << QByteArray("a\n\n\r\nb\n") << "[a]/[b]";
        QTest::newRow("empty input") << QByteArray() << "";
        // A mark with nothing after it gives no rows, just as the empty input does.
        QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << "";
    }
    // Besides the rows, no row of these tables may carry a problem; the first problem found is
    // shown as the failure message.
    void reads() {
        QFETCH(QByteArray, text);
        QFETCH(QString, rows);
        std::vector<std::string> problems;
        const Table table = readAll(text.toStdString(), &problems);
        QCOMPARE(shown(table), rows);
        for (const std::string &problem : problems)
            QVERIFY2(problem.empty(), problem.c_str());
    }

    // A broken row is still read, so that the run can name it and go on with the next.
    void brokenQuoting_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("brokenLine");
        // The text after the closing quote is kept in the cell ("1x"), and the row after it is
        // read as usual.
        QTest::newRow("text after closing quote")
            << QByteArray("a,b\n\"1\"x,2\n3,4\n") << "[a][b]/[1x][2]/[3][4]" << 2;
        QTest::newRow("quote inside unquoted cell")
            << QByteArray("a,b\n1\"2,3\n4,5\n") << "[a][b]/[1\"2][3]/[4][5]" << 2;
        QTest::newRow("lines ended by CR alone")
            << QByteArray("a,b\r\"1\"x,2\r3,4\r") << "[a][b]/[1x][2]/[3][4]" << 2;
        QTest::newRow("quote never closed")
            << QByteArray("a,b\n1,2\n\"3,4\n5,6\n") << "[a][b]/[1][2]/[3,4\n5,6\n]" << 3;
    }
    void brokenQuoting() {
        QFETCH(QByteArray, text);
        QFETCH(QString, rows);
        QFETCH(int, brokenLine);
        std::vector<std::string> problems;
        QCOMPARE(shown(readAll(text.toStdString(), &problems)), rows);
        // One empty entry for each row read and "N:broken" only at the broken row. In these tables
        // each row before the broken one spans a single line, so the row's index is its line minus
        // one.
        std::vector<std::string> expected(problems.size());
        expected[static_cast<std::size_t>(brokenLine - 1)] = std::to_string(brokenLine) + ":broken";
        QCOMPARE(problems, expected);
    }

    // A cell beyond the limit is refused while it is read: the row says which column, the cell
    // holds nothing, and the cells after it are read as usual.
    void longCellRefusedWhileRead() {
        // Two cells of 5000 characters, the first unquoted and the second quoted, then a sound
        // row, so refusal is checked in both reading paths.
        std::istringstream input("a,b\n" + std::string(5000, 'x') + ",2\n\"" +
                                 std::string(5000, 'y') + "\",3\n1,2\n");
        // With a limit of 100 characters, both long cells are beyond it.
        CsvReader reader(input, 100);
        CsvRow row;
        QVERIFY(reader.next(row) && row.problem.empty());
        QVERIFY(reader.next(row));
        QCOMPARE(row.cells, (std::vector<std::string>{"", "2"}));
        // The problem names the column counted from 1, so the first cell is "第 1 列".
        QVERIFY(row.problem.find("第 1 列") != std::string::npos);
        QVERIFY(reader.next(row));
        QCOMPARE(row.cells, (std::vector<std::string>{"", "3"}));
        QVERIFY(!row.problem.empty());
        QVERIFY(reader.next(row));
        QCOMPARE(row.cells, (std::vector<std::string>{"1", "2"}));
        QVERIFY(row.problem.empty());
    }

    // A small set of sequences that UTF-8 must reject: bytes of another encoding, a sequence cut
    // short, an overlong form, a surrogate and a code point beyond U+10FFFF.
    void validUtf8_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ASCII") << QByteArray("Text1") << true;
        QTest::newRow("Chinese") << QByteArray("桥式起重机") << true;
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << true;
        QTest::newRow("GB18030 欧拉") << QByteArray("\xC5\xB7\xC0\xAD") << false;
        QTest::newRow("cut short") << QByteArray("\xE6\xA1") << false;
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    }
    void validUtf8() {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QCOMPARE(runtime::IsValidUtf8(text.toStdString()), valid);
    }

    // Text that begins with "=", "+", "-", "@" or a tab gets a leading apostrophe. A signed number
    // such as "-12.5" or "+1E+05" is written as it is, and so is empty text.
    void formulaSafeCells_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        QTest::newRow("formula") << "=1+2"
                                 << "'=1+2";
        QTest::newRow("plus text") << "+A1"
                                   << "'+A1";
        QTest::newRow("minus text") << "-A1"
                                    << "'-A1";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("tab") << "\t=1"
                             << "'\t=1";
        QTest::newRow("negative number") << "-12.5"
                                         << "-12.5";
        QTest::newRow("signed exponent") << "+1E+05"
                                         << "+1E+05";
        QTest::newRow("plain text") << "此截面安全"
                                    << "此截面安全";
        QTest::newRow("empty") << ""
                               << "";
    }
    void formulaSafeCells() {
        QFETCH(QString, cell);
        QFETCH(QString, written);
        QCOMPARE(QString::fromStdString(runtime::FormulaSafeCell(cell.toStdString())), written);
    }

    // CsvLine leaves a plain cell unquoted and ends the line with CR LF. The cells holding a
    // comma, a quote or a line break must read back unchanged.
    void writtenRowsReadBack() {
        const std::vector<std::string> cells{"plain",        "1,5", "say \"hi\"",
                                             "two\r\nlines", "",    "此截面安全"};
        const std::string line = runtime::CsvLine(cells);
        QCOMPARE(line.substr(0, 6), std::string("plain,"));
        QCOMPARE(line.substr(line.size() - 2), std::string("\r\n"));
        // A second line is appended so the test also checks that the first line ends exactly where
        // it should: two rows, no more.
        const Table table = readAll(line + runtime::CsvLine({"x"}));
        QCOMPARE(table.size(), std::size_t(2));
        QCOMPARE(table[0], cells);
    }
};

// The CSV code needs no widgets, so no GUI application is made.
QTEST_GUILESS_MAIN(CsvTest)
#include "tst_csv.moc"

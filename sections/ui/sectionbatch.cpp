/*
 * Holds the command-line side of the section program: the table of the eight shapes, lookups from
 * dimension letters and property names to members of the dimensions and the record, and the four
 * batch modes. RunSectionCommand dispatches on the mode. --describe prints the shape table,
 * --check rereads stored files and recomputes them, --sheet writes the report page as a PDF, and
 * --batch hands a SectionCases to runtime::RunBatch. SectionCases works out per-column and
 * per-shape tables in takeColumns, and runCase indexes them by column position, so every row must
 * follow the header's column order. Values are compared and written as the report prints them, so
 * the printed digits decide agreement.
 */
#include "ui/sectionbatch.h"

#include "core/sectionfile.h"
#include "runtime/form/savefile.h"
#include "ui/inputdialogs.h"
#include "ui/reportpage.h"

#include <QFile>

#include <cstdlib>

namespace fenwold {
namespace {

using sections::SectionDimensions;
using sections::SectionRecord;

// The one column that is not a dimension letter; takeColumns finds its position in the header.
const QString ShapeColumn = QStringLiteral("shape");

// Splits on single spaces, so two spaces in a row would give an empty entry.
QStringList words(const char *list) {
    return QString::fromLatin1(list).split(u' ');
}

// Every letter a batch column may name, which is the union of the shapes' dimension lists;
// DimensionMember knows each of them.
const QStringList &dimensionLetters() {
    static const QStringList letters = words("B B1 b1 B2 H h1 t1 t2 t3 t4 t5 t6 d1 d2 d3 d4 l R t");
    return letters;
}

// A linear search over the eight shapes; the returned pointer stays valid because the list is a
// function-local static.
const ShapeDescription *shapeOf(int code) {
    for (const ShapeDescription &shape : ShapeDescriptions())
        if (shape.code == code)
            return &shape;
    return nullptr;
}

// Strips only spaces and tabs, not other whitespace such as a carriage return.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The message for a shape cell that matches no code and no name; the accepted names follow in code
// order.
QString shapeProblem(const std::string &cell) {
    QStringList names;
    for (const ShapeDescription &shape : ShapeDescriptions())
        names << shape.name;
    return QStringLiteral("截面形状“%1”应为 1 至 8 或%2 / shape takes 1 to 8 or a name")
        .arg(runtime::FromUtf8(cell), names.join(QStringLiteral("、")));
}

// The properties a shape prints, as flags in the order of SectionResultNames.
std::vector<bool> printedBy(const ShapeDescription &shape) {
    // One flag per entry of SectionResultNames, so index i lines up with members_ in SectionCases;
    // the ring's flags are true only at A, Ix, Iy, Wx1, Wy1 and In.
    std::vector<bool> printed;
    for (const QString &name : SectionResultNames())
        printed.push_back(shape.results.contains(name));
    return printed;
}

// The shape's properties as the report prints them, empty for those it does not compute.
QStringList printedResults(const SectionRecord &record, const ShapeDescription &shape) {
    // Keeps one entry per property even when it is blank, so check can compare two lists from
    // different records index by index.
    QStringList printed;
    for (const QString &name : SectionResultNames())
        printed << (shape.results.contains(name) ? ReportNumber(ResultValue(record, name))
                                                 : QString());
    return printed;
}

// A batch run of sections, fast enough for a table of hundreds of thousands: what each
// column is and what each shape takes and prints is worked out once, before the rows.
class SectionCases : public runtime::BatchProgram {
public:
    // Resolves what does not depend on the table: each shape's code and name as UTF-8 so raw cells
    // compare without conversion, its printed flags, and the record members in SectionResultNames
    // order. takes stays empty until the header is known.
    SectionCases() {
        for (const ShapeDescription &shape : ShapeDescriptions()) {
            shapes_.push_back({&shape,
                               runtime::Utf8(shape.name),
                               runtime::Utf8(QString::number(shape.code)),
                               printedBy(shape),
                               {}});
        }
        for (const QString &name : SectionResultNames())
            members_.push_back(ResultMember(name));
    }

    // One output column per property, the same for every shape; a shape that does not compute a
    // property leaves its cell empty.
    QStringList resultColumns() const override { return SectionResultNames(); }

    // Accepting only these names keeps DimensionMember in takeColumns away from its qFatal branch
    // for any column that has passed here.
    QString columnProblem(const QString &column) const override {
        if (column == ShapeColumn || dimensionLetters().contains(column))
            return {};
        return QStringLiteral("未知的列“%1”，应为 shape 或尺寸 %2 / unknown column %1")
            .arg(column, dimensionLetters().join(u' '));
    }

    void takeColumns(const QStringList &columns) override {
        // indexOf gives -1 when there is no shape column, which runCase then reports on every row;
        // if the shape column is repeated, the first one counts.
        shapeAt_ = columns.indexOf(ShapeColumn);
        letters_ = columns;
        for (const QString &column : columns)
            dimensionOf_.push_back(column == ShapeColumn ? nullptr : DimensionMember(column));
        // takes[i] says whether this shape reads column i; for example, an h1 column is ignored in
        // rows of shape 3.
        for (Shape &shape : shapes_)
            for (const QString &column : columns)
                shape.takes.push_back(shape.description->dimensions.contains(column));
    }

    // As the chooser and the input dialog: the shape, its dimensions as the dialog takes its
    // fields (an empty one is 0 here), the calculation into a record that starts at zero.
    void runCase(const std::vector<std::string> &cells, std::vector<std::string> &results,
                 QStringList &messages) override {
        // Each failure adds one message and returns before anything is pushed to results.
        if (shapeAt_ < 0) {
            messages << QStringLiteral("缺少列 shape / no column shape");
            return;
        }
        // cells is indexed by column position, so each row needs at least as many cells as there
        // are columns.
        const Shape *shape = shapeNamed(cells[static_cast<std::size_t>(shapeAt_)]);
        if (!shape) {
            messages << shapeProblem(cells[static_cast<std::size_t>(shapeAt_)]);
            return;
        }
        SectionDimensions dimensions;
        for (qsizetype i = 0; i < letters_.size(); ++i) {
            const std::string &cell = cells[static_cast<std::size_t>(i)];
            // A column the shape does not take is skipped even when it holds text, so a non-number
            // there draws no message.
            if (!shape->takes[static_cast<std::size_t>(i)] || trimmed(cell).empty())
                continue;
            // Writes straight into the member through the pointer-to-member; the first bad cell
            // stops the row, so later cells are not checked.
            if (!ParseFieldNumber(std::string_view(cell),
                                  dimensions.*dimensionOf_[static_cast<std::size_t>(i)])) {
                messages << QStringLiteral("%1 的值“%2”不是数字 / %1 is no number")
                                .arg(letters_[i], runtime::FromUtf8(cell));
                return;
            }
        }
        // A fresh record for each row, so nothing from an earlier row reaches this one.
        SectionRecord record;
        sections::ComputeSectionProperties(record, shape->description->code, dimensions);
        // Pushes exactly one entry per property in SectionResultNames order, blank where the shape
        // does not print it.
        for (std::size_t i = 0; i < members_.size(); ++i)
            results.push_back(shape->prints[i] ? ReportDigits(record.*members_[i]) : std::string());
    }

private:
    struct Shape {
        const ShapeDescription *description;
        std::string name;
        std::string code;
        std::vector<bool> prints;
        std::vector<bool> takes; // per column of the table
    };

    // A shape cell: its code 1 to 8 or its name.
    const Shape *shapeNamed(std::string_view cell) const {
        // Matches the trimmed cell exactly: "3" and 工字钢 both pick shape 3, but "03" and "3.0" pick
        // nothing.
        cell = trimmed(cell);
        for (const Shape &shape : shapes_)
            if (cell == shape.code || cell == shape.name)
                return &shape;
        return nullptr;
    }

    std::vector<Shape> shapes_;
    // Parallel to SectionResultNames and to each Shape's prints.
    std::vector<float SectionRecord::*> members_;
    qsizetype shapeAt_ = -1;
    QStringList letters_;
    std::vector<float SectionDimensions::*> dimensionOf_; // per column; null for the shape
};

// One tab-separated line per shape, for example "7", 圆环, "R t" and "A Ix Iy Wx1 Wy1 In".
int describe() {
    for (const ShapeDescription &shape : ShapeDescriptions())
        runtime::PrintLine(QStringList{QString::number(shape.code), shape.name,
                                       shape.dimensions.join(u' '), shape.results.join(u' ')}
                               .join(u'\t'));
    return EXIT_SUCCESS;
}

// The dimensions a record holds, as its shape's dialog would give them back; the ring keeps R in
// slot B and t in slot t1.
SectionDimensions storedDimensions(const SectionRecord &r) {
    // Lets check recompute a stored record from the same inputs its shape's dialog would give.
    SectionDimensions d;
    d.B = r.B, d.B1 = r.B1, d.b1 = r.b1, d.B2 = r.B2, d.d1 = r.d1, d.d2 = r.d2, d.H = r.H;
    d.h1 = r.h1, d.t1 = r.t1, d.t2 = r.t2, d.t3 = r.t3, d.t4 = r.t4, d.t5 = r.t5, d.t6 = r.t6;
    d.l = r.l, d.d3 = r.d3, d.d4 = r.d4;
    d.R = r.B, d.t = r.t1;
    return d;
}

// `fenwold FILE.xyz --sheet OUT.pdf`: the report page of the file, without a window; 0, or 2
// with the cause in one line.
int writeReportSheet(const QStringList &arguments, const QString &out) {
    // The last argument other than "--" is taken as the file, and earlier ones are overwritten.
    QString file;
    for (const QString &argument : arguments)
        if (argument != QStringLiteral("--"))
            file = argument;
    sections::SectionRecord record;
    QString cause;
    // Only one cause is kept: no file, a file that cannot be read, or SaveFile's message, which is
    // empty when the PDF was written.
    if (file.isEmpty())
        cause = QStringLiteral("没有给出截面文件 / no section file given");
    else if (!sections::ReadSectionFile(QFile::encodeName(file).toStdString(), record))
        cause = QStringLiteral("无法打开截面文件“%1”").arg(file);
    else
        cause = runtime::SaveFile(out, ReportPdf(record));
    // Newlines become spaces so that the cause prints as one line.
    if (!cause.isEmpty())
        runtime::UsageError(QStringLiteral("fenwold"), cause.replace(u'\n', u' '));
    return EXIT_SUCCESS;
}

int check(const QStringList &files) {
    // Starts at agreement. An unreadable file or an unknown shape sets BatchUsageError, while a
    // difference moves the status only from BatchAgrees to BatchDiffers, so a difference never
    // replaces a usage error.
    int status = runtime::BatchAgrees;
    for (const QString &file : files) {
        SectionRecord stored;
        const ShapeDescription *shape = nullptr;
        if (!sections::ReadSectionFile(QFile::encodeName(file).toStdString(), stored)) {
            runtime::PrintLine(file + QStringLiteral("\t无法读取或不足 112 字节 / cannot be read"));
            status = runtime::BatchUsageError;
            continue;
        }
        shape = shapeOf(stored.shape);
        if (!shape) {
            runtime::PrintLine(file + QStringLiteral("\t没有可重算的截面（形状 %1）/ no section "
                                                     "to recompute")
                                          .arg(stored.shape));
            status = runtime::BatchUsageError;
            continue;
        }
        // Recomputes from a copy of the stored record. Both sides then go through printedResults,
        // so two values agree when their printed text matches, even if the floats differ slightly.
        SectionRecord now = stored;
        sections::ComputeSectionProperties(now, shape->code, storedDimensions(stored));
        const QStringList was = printedResults(stored, *shape);
        const QStringList is = printedResults(now, *shape);
        bool agrees = true;
        for (qsizetype i = 0; i < was.size(); ++i) {
            if (was[i] == is[i])
                continue;
            agrees = false;
            // One line per differing property: the file, the property name, the stored text and
            // the recomputed text.
            runtime::PrintLine(
                QStringList{file, SectionResultNames()[i], was[i], is[i]}.join(u'\t'));
        }
        if (agrees)
            runtime::PrintLine(file + QStringLiteral("\t一致"));
        else if (status == runtime::BatchAgrees)
            status = runtime::BatchDiffers;
    }
    return status;
}

} // namespace

// A static list, so pointers into it from shapeOf and Shape::description stay valid for the life
// of the program. Codes run from 1 to 8 in order, and shapes 1 and 2 share the box results.
const QList<ShapeDescription> &ShapeDescriptions() {
    static const QStringList boxResults = words("A x y ex ey Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In");
    static const QList<ShapeDescription> shapes{
        {1, QStringLiteral("阶梯箱形"), words("B1 t5 H t3 t4 B B2 t6 d1 d2 b1 t1 t2 h1"),
         boxResults},
        {2, QStringLiteral("箱形"), words("B1 t5 H t3 t4 B B2 t6 d1 d2"), boxResults},
        {3, QStringLiteral("工字钢"), words("B1 B2 t1 t2 t3 H"),
         words("A y Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In")},
        {4, QStringLiteral("槽钢"), words("B1 t1 B2 t2 H t3"),
         words("A x y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
        {5, QStringLiteral("角钢"), words("t1 H t2 B"), words("A x y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
        {6, QStringLiteral("T型钢"), words("B t1 H t2"), words("A y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
        {7, QStringLiteral("圆环"), words("R t"), words("A Ix Iy Wx1 Wy1 In")},
        {8, QStringLiteral("梯形"), words("B1 t5 B2 t6 t3 t4 H l d1 d2 d3 d4"),
         words("A x y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
    };
    return shapes;
}

// The same names in the same order as the box results, which cover every property.
const QStringList &SectionResultNames() {
    static const QStringList names = words("A x y ex ey Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In");
    return names;
}

// An unknown letter ends the program through qFatal, so callers pass only letters from
// dimensionLetters or from a shape's dimensions.
float SectionDimensions::*DimensionMember(const QString &letter) {
    static const QList<QPair<QString, float SectionDimensions::*>> members{
        {"B", &SectionDimensions::B},   {"B1", &SectionDimensions::B1},
        {"b1", &SectionDimensions::b1}, {"B2", &SectionDimensions::B2},
        {"H", &SectionDimensions::H},   {"h1", &SectionDimensions::h1},
        {"t1", &SectionDimensions::t1}, {"t2", &SectionDimensions::t2},
        {"t3", &SectionDimensions::t3}, {"t4", &SectionDimensions::t4},
        {"t5", &SectionDimensions::t5}, {"t6", &SectionDimensions::t6},
        {"d1", &SectionDimensions::d1}, {"d2", &SectionDimensions::d2},
        {"d3", &SectionDimensions::d3}, {"d4", &SectionDimensions::d4},
        {"l", &SectionDimensions::l},   {"R", &SectionDimensions::R},
        {"t", &SectionDimensions::t}};
    for (const auto &[name, member] : members)
        if (name == letter)
            return member;
    qFatal("no dimension %s", qPrintable(letter));
}

float &DimensionSlot(SectionDimensions &dimensions, const QString &letter) {
    return dimensions.*DimensionMember(letter);
}

// As with dimensions, an unknown name ends the program through qFatal.
float SectionRecord::*ResultMember(const QString &name) {
    static const QList<QPair<QString, float SectionRecord::*>> values{
        {"A", &SectionRecord::A},     {"x", &SectionRecord::x},     {"y", &SectionRecord::y},
        {"ex", &SectionRecord::ex},   {"ey", &SectionRecord::ey},   {"Ix", &SectionRecord::Ix},
        {"Iy", &SectionRecord::Iy},   {"Wx1", &SectionRecord::Wx1}, {"Wy1", &SectionRecord::Wy1},
        {"Wx2", &SectionRecord::Wx2}, {"Wy2", &SectionRecord::Wy2}, {"Sx", &SectionRecord::Sx},
        {"In", &SectionRecord::In}};
    for (const auto &[symbol, member] : values)
        if (symbol == name)
            return member;
    qFatal("no property %s", qPrintable(name));
}

float ResultValue(const SectionRecord &record, const QString &name) {
    return record.*ResultMember(name);
}

// Mode None does nothing and falls through to the success status.
int RunSectionCommand(const runtime::BatchCommand &command) {
    switch (command.mode) {
    case runtime::BatchMode::Describe:
        return describe();
    case runtime::BatchMode::Check:
        return check(command.files);
    case runtime::BatchMode::Sheet:
        return writeReportSheet(command.others, command.sheet);
    // SectionCases lives only for the run; its shape entries point into the static
    // ShapeDescriptions.
    case runtime::BatchMode::Batch: {
        SectionCases cases;
        return runtime::RunBatch(command, cases);
    }
    case runtime::BatchMode::None:
        break;
    }
    return EXIT_SUCCESS;
}

} // namespace fenwold

#include "form/sectionbatch.h"

#include "form/sectiondocument.h"
#include "form/sectionentry.h"
#include "form/sectionreport.h"
#include "form/sectionshapes.h"
#include "form/sectionsheet.h"

#include <QFile>

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fenwold {
namespace {

using sections::SectionRecord;

const QString ShapeColumn = QStringLiteral("shape");

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

QString shapeProblem(const std::string &cell) {
    QStringList names;
    for (const ShapeDescription &shape : ShapeDescriptions())
        names << shape.name;
    return QStringLiteral("截面形状“%1”应为 1 至 8 或%2 / shape takes 1 to 8 or a name")
        .arg(runtime::FromUtf8(cell), names.join(QStringLiteral("、")));
}

QStringList dimensionLetters() {
    QStringList letters;
    for (const SectionDimension &dimension : SectionDimensionTable())
        letters << dimension.letter;
    return letters;
}

// A batch run of sections, fast enough for a table of hundreds of thousands: what each
// column is for each shape, and what each shape prints, is worked out once, before the rows.
// Each row is one section as the chooser and its input dialog give it: the shape, its
// dimensions read as the dialog reads its fields (an empty cell keeps the 0 a field opens
// with), the calculation into a record that starts at zero.
class SectionCases : public runtime::BatchProgram {
public:
    SectionCases() : letters_(dimensionLetters()) {
        for (const ShapeDescription &shape : ShapeDescriptions()) {
            std::vector<float SectionRecord::*> prints;
            for (const QString &name : SectionResultNames())
                prints.push_back(shape.results.contains(name) ? ResultMember(name) : nullptr);
            shapes_.push_back({&shape,
                               runtime::Utf8(shape.name),
                               runtime::Utf8(QString::number(shape.code)),
                               {},
                               prints});
        }
    }

    QStringList resultColumns() const override { return SectionResultNames(); }

    QString columnProblem(const QString &column) const override {
        if (column == ShapeColumn || letters_.contains(column))
            return {};
        return QStringLiteral("未知的列“%1”，应为 shape 或尺寸 %2 / unknown column %1")
            .arg(column, letters_.join(u' '));
    }

    void takeColumns(const QStringList &columns) override {
        shapeAt_ = columns.indexOf(ShapeColumn);
        columns_ = columns;
        for (Shape &shape : shapes_)
            for (qsizetype column = 0; column < columns.size(); ++column)
                if (const qsizetype place = shape.description->indexOf(columns[column]); place >= 0)
                    shape.takes.push_back({std::size_t(column), place});
    }

    void runCase(const std::vector<std::string> &cells, std::vector<std::string> &results,
                 QStringList &messages) override {
        if (shapeAt_ < 0) {
            messages << QStringLiteral("缺少列 shape / no column shape");
            return;
        }
        const std::string &shapeCell = cells[static_cast<std::size_t>(shapeAt_)];
        const Shape *shape = shapeNamed(shapeCell);
        if (!shape) {
            messages << shapeProblem(shapeCell);
            return;
        }
        SectionEntry entry(*shape->description);
        for (const auto &[column, place] : shape->takes) {
            const std::string &cell = cells[column];
            if (trimmed(cell).empty())
                continue;
            if (!entry.read(place, std::string_view(cell))) {
                messages << QStringLiteral("%1 的值“%2”不是数字 / %1 is no number")
                                .arg(columns_[qsizetype(column)], runtime::FromUtf8(cell));
                return;
            }
        }
        SectionRecord record;
        entry.computeInto(record);
        if (const QString undefined = undefinedProperties(record, *shape); !undefined.isEmpty()) {
            messages << undefined;
            return;
        }
        for (float SectionRecord::*printed : shape->prints)
            results.push_back(printed ? ReportDigits(record.*printed) : std::string());
    }

private:
    struct Shape {
        const ShapeDescription *description;
        std::string name;
        std::string code;
        // The columns the shape takes, in their order: the column and the place of its
        // dimension among the shape's.
        std::vector<std::pair<std::size_t, qsizetype>> takes;
        // Per result column, the property printed there, or null where the shape has none.
        std::vector<float SectionRecord::*> prints;
    };

    // Why the section's properties mean nothing, or nothing: dimensions that leave no area, or
    // a property that came out of a division by zero.
    static QString undefinedProperties(const SectionRecord &record, const Shape &shape) {
        if (!(record.A > 0))
            return NoAreaCause(record.A) + QStringLiteral(" / the dimensions leave no area");
        for (float SectionRecord::*printed : shape.prints)
            if (printed && !std::isfinite(record.*printed))
                return UndefinedPropertyCause() +
                       QStringLiteral("/ a property is undefined (a division by zero)");
        return {};
    }

    // A shape cell: its code 1 to 8 or its name.
    const Shape *shapeNamed(std::string_view cell) const {
        cell = trimmed(cell);
        for (const Shape &shape : shapes_)
            if (cell == shape.code || cell == shape.name)
                return &shape;
        return nullptr;
    }

    QStringList letters_;
    std::vector<Shape> shapes_;
    qsizetype shapeAt_ = -1;
    QStringList columns_;
};

int check(const QStringList &files) {
    int status = runtime::BatchAgrees;
    for (const QString &file : files)
        for (const QString &line : CheckSectionFile(file, status))
            runtime::PrintLine(line);
    return status;
}

} // namespace

QStringList DescribeSections() {
    QStringList lines;
    for (const ShapeDescription &shape : ShapeDescriptions())
        lines << QStringList{QString::number(shape.code), shape.name, shape.letters().join(u' '),
                             shape.results.join(u' ')}
                     .join(u'\t');
    return lines;
}

QStringList CheckSectionFile(const QString &file, int &status) {
    SectionRecord stored;
    if (const QString failure = ReadSectionDocument(file, stored); !failure.isEmpty()) {
        status = runtime::BatchUsageError;
        return {file + u'\t' + runtime::TabCell(failure)};
    }
    const ShapeDescription *shape = ShapeOf(stored.shape);
    if (!shape) {
        status = runtime::BatchUsageError;
        return {file + QStringLiteral("\t没有可重算的截面（形状 %1）/ no section to recompute")
                           .arg(stored.shape)};
    }
    // As the shape's dialog opened on the stored dimensions and taken with OK.
    SectionRecord now = stored;
    SectionEntry(*shape, stored).computeInto(now);
    const QStringList was = PrintedResults(stored, *shape);
    const QStringList is = PrintedResults(now, *shape);
    QStringList lines;
    for (qsizetype i = 0; i < was.size(); ++i)
        if (was[i] != is[i])
            lines << QStringList{file, SectionResultNames()[i], was[i], is[i]}.join(u'\t');
    if (lines.isEmpty())
        return {file + QStringLiteral("\t一致")};
    if (status == runtime::BatchAgrees)
        status = runtime::BatchDiffers;
    return lines;
}

int RunSectionCommand(const runtime::BatchCommand &command) {
    switch (command.mode) {
    case runtime::BatchMode::Describe:
        for (const QString &line : DescribeSections())
            runtime::PrintLine(line);
        return EXIT_SUCCESS;
    case runtime::BatchMode::Check:
        return check(command.files);
    case runtime::BatchMode::Batch: {
        SectionCases cases;
        return runtime::RunBatch(command, cases);
    }
    case runtime::BatchMode::Sweep:
        runtime::UsageError(QStringLiteral("fenwold"),
                            QStringLiteral("fenwold 的截面没有可扫描的算例 / fenwold has no "
                                           "case to sweep"));
    case runtime::BatchMode::Sheet:
    case runtime::BatchMode::None:
        break;
    }
    return EXIT_SUCCESS;
}

} // namespace fenwold

/*
 * Runs a parameter sweep over a saved case from the command line: each --sweep names an input and
 * a list of values, and every combination is calculated and written as a row of a result table.
 * ReadSweepAxis turns each argument into a SweepAxis, resolving the field through FieldOfName.
 * ComputeSweep walks the combinations with Candidates, giving each one a fresh model that copies
 * the case's inputs and then types the axis values. RunSweep either writes rows as they are
 * visited, up to --top, or ranks them in BestCandidates by weight per metre or by a sort field and
 * writes the kept rows after the sweep ends.
 */
#include "runtime/form/sweeprun.h"

#include "runtime/core/fieldreading.h"
#include "runtime/core/numbers.h"
#include "runtime/form/formcases.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace runtime {
namespace {

// An axis value equal to either word stands for a whole list: the plate thickness series, or the
// field's own items.
const QString PlateSeries = QStringLiteral("@板厚");
const QString EveryItem = QStringLiteral("@列表");

// The texts of a range FROM:TO:STEP, FROM and TO included, at twelve significant digits so
// that 0.1 steps read 0.3 and not 0.30000000000000004.
QString rangeValues(const QStringList &parts, QStringList &values) {
    // FROM, TO and STEP are each read as a number. The first that cannot be read ends the function
    // with a message naming it, and values is left untouched.
    double bounds[3] = {};
    for (int i = 0; i < 3; ++i) {
        try {
            bounds[i] = TextToNumber(parts[i].toStdString());
        } catch (const RuntimeError &) {
            return QStringLiteral("范围“%1”中的“%2”不是数字 / %2 is no number")
                .arg(parts.join(u':'), parts[i]);
        }
    }
    const auto [from, to, step] = bounds;
    // A zero step, or one pointing away from TO, would never reach it. For example, 5:1:1 gives
    // (1−5)/1 = −4 and is refused.
    if (step == 0 || (to - from) / step < 0)
        return QStringLiteral("范围“%1”的步长应不为零且朝向终值 / the step must lead from FROM "
                              "to TO")
            .arg(parts.join(u':'));
    // The tolerance absorbs rounding in the division. For 0:1:0.1 the quotient may come out just
    // below 10, and the nudge still floors it to 10, giving 11 values from 0 to 1. A step that
    // does not divide the span evenly stops at the last value before TO.
    const double steps = std::floor((to - from) / step * (1 + 1e-12) + 1e-9);
    // The test is written as a negated comparison so that a NaN count, which compares false, is
    // refused too.
    if (!(steps < double(MaxSweepCandidates)))
        return QStringLiteral("范围“%1”的取值超过 %2 个 / the range has more than %2 values")
            .arg(parts.join(u':'))
            .arg(MaxSweepCandidates);
    for (qint64 i = 0; i <= qint64(steps); ++i)
        values << QString::number(from + double(i) * step, 'g', 12);
    return {};
}

} // namespace

double SweepOrderingKey(const QString &text, bool descending) {
    const std::string shown = text.toStdString();
    // A text that does not start with a number, or that ReadNumber rejects, keeps the infinite
    // key. That key stays positive even when descending, so such rows sort after every numbered
    // row in either order.
    double value = std::numeric_limits<double>::infinity();
    try {
        if (StartsWithNumber(shown))
            value = ReadNumber(shown);
    } catch (const RuntimeError &) {
    }
    if (std::isinf(value))
        return std::numeric_limits<double>::infinity();
    // Negating makes the largest value the smallest key, so a single ascending ranking serves both
    // orders.
    return descending ? -value : value;
}

namespace {

// Every combination of the axes in a fixed order: the first axis changes slowest.
class Candidates {
public:
    // The axes are held by reference and must outlive the walker. Every position starts at 0,
    // which is already the first candidate.
    explicit Candidates(const QList<SweepAxis> &axes)
        : axes_(axes), at_(std::size_t(axes.size()), 0) {}

    // The value of each axis for the current candidate.
    const QString &value(qsizetype axis) const {
        return axes_[axis].values[qsizetype(at_[std::size_t(axis)])];
    }
    // Moves to the next candidate; false after the last.
    bool next() {
        // Counts like an odometer from the last axis. With sizes 2 and 3, the positions run (0,0),
        // (0,1), (0,2), (1,0) … (1,2); after (1,2) every position wraps to 0 and next returns
        // false.
        for (qsizetype axis = axes_.size() - 1; axis >= 0; --axis) {
            std::size_t &place = at_[std::size_t(axis)];
            if (qsizetype(++place) < axes_[axis].values.size())
                return true;
            place = 0;
        }
        return false;
    }

private:
    const QList<SweepAxis> &axes_;
    std::vector<std::size_t> at_;
};

// The case the sweep starts from, named once among the arguments.
QString casePath(const BatchCommand &command) {
    // The first argument other than the "--" separator is taken as the case, and any later ones
    // are ignored.
    for (const QString &argument : command.others)
        if (argument != QStringLiteral("--"))
            return argument;
    return {};
}

} // namespace

double SweepCandidateCount(const QList<SweepAxis> &axes) {
    // The product is kept in a double so that many large axes cannot overflow an integer. No axes
    // give 1 (the case alone), and an axis without values gives 0.
    double total = 1;
    for (const SweepAxis &axis : axes)
        total *= double(axis.values.size());
    return total;
}

void ComputeSweep(const FormDescription &program, const QJsonObject &caseInputs,
                  const QList<SweepAxis> &axes,
                  const std::function<bool(const SweepCandidate &)> &visit) {
    // A count below 1 means some axis has no values, and nothing is visited.
    if (SweepCandidateCount(axes) < 1)
        return;
    Candidates candidates(axes);
    // The case's inputs are read through their checks once; each candidate's fresh model takes
    // them from this one.
    const std::unique_ptr<FormModel> base = program.makeModel();
    base->applyInputs(caseInputs);
    qint64 index = 0;
    // With no axes, next returns false at once, so the do-while visits the case itself exactly
    // once.
    do {
        const std::unique_ptr<FormModel> model = program.makeModel();
        // Copying from base avoids re-reading every input for each candidate. The axis values
        // typed next then replace the copied ones.
        model->copyInputs(*base);
        SweepCandidate candidate;
        candidate.index = index++;
        candidate.model = model.get();
        // Typing stops at the first axis value the field refuses. That candidate is reported with
        // the message and is not run.
        for (qsizetype axis = 0; axis < axes.size() && candidate.messages.isEmpty(); ++axis)
            if (const QString problem = TypeInput(*model, axes[axis].field, candidates.value(axis));
                !problem.isEmpty())
                candidate.messages << problem;
        if (candidate.messages.isEmpty()) {
            RunCaseActions(program, *model);
            // Messages raised while the actions ran join the candidate's messages before it is
            // judged.
            candidate.messages << model->takeMessages();
            candidate.passes = CasePasses(program, *model);
        }
        // candidate.model points into a model that lives only for this pass, so visit must use it
        // before returning. Returning false ends the sweep.
        if (!visit(candidate))
            return;
    } while (candidates.next());
}

const QStringList &PlateThicknessSeries() {
    static const QStringList series{"6",  "8",  "10", "12", "14", "16", "18", "20", "22",
                                    "25", "28", "30", "32", "36", "40", "45", "50"};
    return series;
}

QStringList FieldsNamed(const FormSchema &schema, const QString &name, bool inputs) {
    QStringList byCaption;
    QStringList bySymbol;
    for (const FormField &field : schema.table()) {
        // Only fields of the asked kind are looked at: given inputs when inputs is true, results
        // otherwise.
        if (IsGiven(field) != inputs)
            continue;
        // An exact objectName match wins at once, whatever caption matches came before it.
        if (field.name == name)
            return {field.name};
        const QString caption = ShownCaption(field.caption);
        // A caption matches either as shown or through FieldName. Symbol matches are kept apart
        // and count only when no caption matched, so a caption shared with another field's symbol
        // is not ambiguous.
        if (!caption.isEmpty() && (caption == name || QString::fromStdString(FieldName(
                                                          field.caption.toStdString())) == name))
            byCaption << field.name;
        else if (!field.symbol.isEmpty() && field.symbol == name)
            bySymbol << field.name;
    }
    return byCaption.isEmpty() ? bySymbol : byCaption;
}

QString FieldOfName(const FormSchema &schema, const QString &name, bool inputs, QString &cause) {
    const QStringList named = FieldsNamed(schema, name, inputs);
    // Exactly one match resolves the name. None or several fill cause and return empty; several
    // are listed joined with 、.
    if (named.size() == 1)
        return named.first();
    const QString kind = inputs ? QStringLiteral("输入项") : QStringLiteral("结果项");
    cause = named.isEmpty()
                ? QStringLiteral("没有名为“%1”的%2 / no %3 named %1")
                      .arg(name, kind, inputs ? QStringLiteral("input") : QStringLiteral("result"))
                : QStringLiteral("“%1”可指 %2，请用其中一个 / %1 may mean %2")
                      .arg(name, named.join(QStringLiteral("、")));
    return {};
}

QString ReadSweepAxis(const QString &text, const FormSchema &schema, SweepAxis &axis) {
    const qsizetype equals = text.indexOf(u'=');
    // indexOf gives −1 when there is no '=' and 0 for an empty name, and both are refused.
    if (equals <= 0)
        return QStringLiteral("--sweep 应为 FIELD=FROM:TO:STEP 或 FIELD=A,B,C，而不是“%1” / "
                              "--sweep takes FIELD=VALUES")
            .arg(text);
    QString cause;
    axis.field = FieldOfName(schema, text.left(equals).trimmed(), true, cause);
    if (axis.field.isEmpty())
        return cause;
    const QString values = text.mid(equals + 1).trimmed();
    axis.values.clear();
    // The special words are compared after trimming and take precedence over parsing the text as a
    // range or list.
    if (values == PlateSeries) {
        axis.values = PlateThicknessSeries();
        return {};
    }
    if (values == EveryItem) {
        axis.values = schema.field(axis.field).items;
        if (axis.values.isEmpty())
            return QStringLiteral("“%1”没有列表 / %1 has no list").arg(axis.field);
        return {};
    }
    const QStringList range = values.split(u':');
    // Exactly three colon-separated parts make a range. Any other count falls through to the comma
    // list, with each item trimmed.
    if (range.size() == 3)
        return rangeValues(range, axis.values);
    for (const QString &value : values.split(u','))
        axis.values << value.trimmed();
    return {};
}

int RunSweep(const BatchCommand &command, const FormDescription &program) {
    const QString programName = QCoreApplication::applicationName();
    const QString path = casePath(command);
    if (path.isEmpty())
        UsageError(programName, QStringLiteral("没有给出算例文件 / no case file given"));
    CaseFile stored;
    if (const QString cause = ReadCase(path, program.info.name, stored); !cause.isEmpty())
        UsageError(programName, cause);
    const std::unique_ptr<FormModel> prototype = program.makeModel();
    // The stored inputs and results are turned into the form's inputs and applied once to a
    // prototype. The prototype also supplies the schema that names the fields and the columns.
    const QJsonObject inputs = prototype->caseInputs(stored.inputs, stored.results);
    if (const QString cause = prototype->applyInputs(inputs); !cause.isEmpty())
        UsageError(programName, cause);
    const FormSchema &schema = prototype->schema();

    QList<SweepAxis> axes;
    // Every axis is read before anything runs, so a bad --sweep is reported before the table is
    // opened.
    for (const QString &text : command.sweeps) {
        SweepAxis axis;
        if (const QString cause = ReadSweepAxis(text, schema, axis); !cause.isEmpty())
            UsageError(programName, cause);
        axes << axis;
    }
    const double count = SweepCandidateCount(axes);
    // The product of all axes is checked against the limit up front; rangeValues only bounds a
    // single axis.
    if (count > double(MaxSweepCandidates))
        UsageError(programName, QStringLiteral("扫描共有 %1 个方案，超过上限 %2 个 / the sweep "
                                               "has %1 candidates, more than %2")
                                    .arg(QString::number(count, 'g', 16))
                                    .arg(MaxSweepCandidates));

    // What is kept and in which order: --lightest is the passing sections by weight per metre.
    const bool passOnly = command.passOnly || command.lightest > 0;
    const qint64 top = command.lightest > 0 ? command.lightest : command.top;
    QString sortField;
    bool descending = false;
    if (command.lightest > 0 && !program.weightPerMetre)
        UsageError(programName, QStringLiteral("%1 不求截面的单位长度重量，不能用 --lightest / "
                                               "%1 sizes no girder")
                                    .arg(program.info.name));
    if (!command.sortBy.isEmpty()) {
        // A leading '-' asks for descending order. The name is looked up among results first, then
        // among inputs; if both fail, the message from the result lookup is the one reported.
        descending = command.sortBy.startsWith(u'-');
        QString cause;
        // A result, or else an input (the plate swept, say) to order by.
        const QString name = command.sortBy.mid(descending ? 1 : 0);
        sortField = FieldOfName(schema, name, false, cause);
        if (sortField.isEmpty()) {
            QString notInput;
            sortField = FieldOfName(schema, name, true, notInput);
        }
        if (sortField.isEmpty())
            UsageError(programName, cause);
    }
    // Rows are ranked only when there is a key to rank them by; otherwise they stream straight to
    // the table.
    const bool ordered = command.lightest > 0 || !sortField.isEmpty();

    ResultTable table(command.output);
    if (const QString cause = table.open(); !cause.isEmpty())
        UsageError(programName, cause);
    const QStringList inputNames = schema.inputNames();
    const QStringList resultNames = schema.resultNames();
    std::vector<std::string> header;
    // The header lists every input, then every result, then 消息, in the same order that rowOf fills
    // the cells.
    for (const QString &name : inputNames + resultNames + QStringList{QStringLiteral("消息")})
        header.push_back(Utf8(name));
    table.addCells(header);
    table.endRow();

    RunProgress progress;
    BestCandidates<std::vector<std::string>> kept(top);
    qint64 written = 0;
    ComputeSweep(program, inputs, axes, [&](const SweepCandidate &candidate) {
        // Progress counts every candidate, including those filtered out below.
        progress.caseDone();
        if (passOnly && !candidate.passes)
            return true;
        const FormModel &model = *candidate.model;
        auto rowOf = [&] {
            std::vector<std::string> cells;
            cells.reserve(std::size_t(inputNames.size() + resultNames.size() + 1));
            for (const QString &name : inputNames + resultNames)
                cells.push_back(Utf8(model.text(name)));
            cells.push_back(Utf8(candidate.messages.join(QStringLiteral(" | "))));
            return cells;
        };
        if (!ordered) {
            table.addCells(rowOf());
            table.endRow();
            // Unordered rows are written as they arrive. With a top limit, the sweep stops once
            // that many rows are written; a top of 0 means no limit.
            return top == 0 || ++written < top;
        }
        // When weightPerMetre gives no weight, the key stays infinite.
        double key = std::numeric_limits<double>::infinity();
        if (command.lightest > 0) {
            if (const std::optional<double> weight = program.weightPerMetre(model))
                key = *weight;
        } else {
            key = SweepOrderingKey(model.text(sortField), descending);
        }
        // Asking first means a row's cells are built only for a candidate that kept would take.
        // The candidate index goes along with the key.
        if (kept.wouldKeep(key, candidate.index))
            kept.add(key, candidate.index, rowOf());
        return true;
    });
    // Ranked rows are written only after the whole sweep, in the order kept hands them out.
    kept.forEach([&table](const std::vector<std::string> &cells) {
        table.addCells(cells);
        table.endRow();
    });
    if (const QString failure = table.finish(); !failure.isEmpty())
        UsageError(programName, failure);
    return EXIT_SUCCESS;
}

} // namespace runtime

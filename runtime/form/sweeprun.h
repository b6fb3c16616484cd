#pragma once

#include "runtime/form/batchrun.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <iterator>
#include <map>
#include <utility>

// A sweep: one stored case tried with some of its inputs over ranges or lists, every
// combination computed as a batch row, from the command line:
//
//   PROGRAM CASE --sweep FIELD=FROM:TO:STEP --sweep FIELD=A,B,C [--pass] [--sort [-]RESULT]
//           [--top N] [--lightest N] [--out OUT.csv]
//
// The table is the one --batch writes for the same rows: every input of the candidate, its
// results and 消息.
namespace runtime {

struct FormDescription;
class FormModel;
class FormSchema;

// The standard steel plate thicknesses in mm, as "@板厚" names them.
const QStringList &PlateThicknessSeries();

// No sweep tries more candidates than this; a larger one is refused before it starts.
constexpr qint64 MaxSweepCandidates = 10'000'000;

// One swept input: its field and the texts it takes, in order.
struct SweepAxis {
    QString field;
    QStringList values;
};

// Reads "FIELD=FROM:TO:STEP", "FIELD=A,B,C", "FIELD=@板厚" or "FIELD=@列表" (every item of the
// field's list). FIELD is an input's objectName, caption or symbol. Returns the cause when the
// text cannot be taken.
QString ReadSweepAxis(const QString &text, const FormSchema &schema, SweepAxis &axis);

// The objectNames of the fields, among those of the roles given, that a name given on the
// command line or as a table's column matches: the field of that objectName alone, else every
// field of that caption (with or without its colon), else every field of that symbol.
QStringList FieldsNamed(const FormSchema &schema, const QString &name, bool inputs);

// The field a name given on the command line means, among the fields of the roles given: its
// objectName, its caption (with or without its colon) or its symbol, when only one field has
// it. Empty, with the cause, when none or several do.
QString FieldOfName(const FormSchema &schema, const QString &name, bool inputs, QString &cause);

// The number of candidates of the axes (every combination), counted without wrapping.
double SweepCandidateCount(const QList<SweepAxis> &axes);

// One candidate computed: its place in the fixed order (the first axis changes slowest), the
// model with its inputs typed and its actions run, the messages it raised, and whether it
// passes every check.
struct SweepCandidate {
    qint64 index = 0;
    const FormModel *model = nullptr;
    QStringList messages;
    bool passes = false;
};

// Computes every candidate of the axes over the case's inputs (as FormModel::caseInputs gives
// them), in order, each on a fresh model as a batch row is; visit returns false to stop (a
// cancel). Candidates whose swept value a field refuses are visited with that message.
void ComputeSweep(const FormDescription &program, const QJsonObject &caseInputs,
                  const QList<SweepAxis> &axes,
                  const std::function<bool(const SweepCandidate &)> &visit);

// The first N of candidates ordered by a key, the earlier candidate first among equal keys,
// holding no more than N (0: every one).
template <typename Row> class BestCandidates {
public:
    explicit BestCandidates(qint64 keep) : keep_(keep) {}
    // Would a candidate of this key be kept? Its row need not be made when not.
    bool wouldKeep(double key, qint64 index) const {
        return keep_ == 0 || qint64(kept_.size()) < keep_ ||
               std::pair{key, index} < std::prev(kept_.end())->first;
    }
    void add(double key, qint64 index, Row row) {
        kept_.emplace(std::pair{key, index}, std::move(row));
        if (keep_ > 0 && qint64(kept_.size()) > keep_)
            kept_.erase(std::prev(kept_.end()));
    }
    // The rows kept, in order.
    template <typename Visit> void forEach(Visit visit) const {
        for (const auto &[order, row] : kept_)
            visit(row);
    }

private:
    qint64 keep_;
    std::multimap<std::pair<double, qint64>, Row> kept_;
};

// The number a result shows, for ordering: a result that shows none goes last.
double SweepOrderingKey(const QString &text, bool descending);

// Runs the sweep of command over its case; returns the exit status, as --batch does.
int RunSweep(const BatchCommand &command, const FormDescription &program);

} // namespace runtime

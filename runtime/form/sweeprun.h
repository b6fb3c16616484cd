#pragma once

#include "runtime/form/batchrun.h"

#include <QString>
#include <QStringList>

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

// The field a name given on the command line means, among the fields of the roles given: its
// objectName, its caption (with or without its colon) or its symbol, when only one field has
// it. Empty, with the cause, when none or several do.
QString FieldOfName(const FormSchema &schema, const QString &name, bool inputs, QString &cause);

// Runs the sweep of command over its case; returns the exit status, as --batch does.
int RunSweep(const BatchCommand &command, const FormDescription &program);

} // namespace runtime

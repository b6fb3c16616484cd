#pragma once

#include "runtime/form/batchrun.h"

#include <QString>
#include <QStringList>

// fenwold from the command line (runtime/form/batchrun.h), without a widget: a table of
// sections in, their properties out as the report prints them; the shapes listed; stored
// ".xyz" documents recomputed and compared.
//
//   fenwold --batch IN.csv    columns: shape (1 to 8, or the shape's name) and the dimension
//                             letters of the input dialogs (B, B1, b1, ... l; the ring R and t);
//                             an empty cell is 0; "-" reads the table from standard input
//   fenwold --describe        one line per shape: code, name, dimensions, results
//   fenwold --check FILE.xyz...
namespace fenwold {

// The lines of --describe: code, name, dimension letters and results of each shape, tab
// separated.
QStringList DescribeSections();

// The lines --check prints for one document file: "一致", each property whose printed value
// differs (name, stored, recomputed), or why the file cannot be recomputed. status becomes
// BatchDiffers or BatchUsageError where the file calls for it, and keeps a graver one.
QStringList CheckSectionFile(const QString &file, int &status);

// Runs --describe, --batch or --check; returns the exit status.
int RunSectionCommand(const runtime::BatchCommand &command);

} // namespace fenwold

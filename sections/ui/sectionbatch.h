#pragma once

#include "core/sectionproperties.h"
#include "runtime/form/batchrun.h"

#include <QList>
#include <QString>
#include <QStringList>

// fenwold from the command line (runtime/form/batchrun.h): a table of sections in, their
// properties out, as the report prints them; the shapes listed; stored ".xyz" documents
// recomputed and compared.
//
//   fenwold --batch IN.csv    columns: shape (1 to 8, or the shape's name) and the dimension
//                             letters of the input dialogs (B, B1, b1, ... l; the ring R and t);
//                             an empty cell is 0
//   fenwold --describe        one line per shape: code, name, dimensions, results
//   fenwold --check FILE.xyz...
//   fenwold FILE.xyz --sheet OUT.pdf   the report page of the file as a one-page PDF
namespace fenwold {

// What the chooser offers for one shape: its code, its name, the dimension letters of its
// input dialog in their order, and the properties it computes (the ones its report prints).
struct ShapeDescription {
    int code;
    QString name;
    QStringList dimensions;
    QStringList results;
};

const QList<ShapeDescription> &ShapeDescriptions();

// The properties a batch run writes, in the order of the record.
const QStringList &SectionResultNames();

// A dimension letter's place in the dimensions a dialog gives (the ring's R and t included).
float sections::SectionDimensions::*DimensionMember(const QString &letter);
float &DimensionSlot(sections::SectionDimensions &dimensions, const QString &letter);

// A property of the record by its name ("A", "Wx1"), and its value.
float sections::SectionRecord::*ResultMember(const QString &name);
float ResultValue(const sections::SectionRecord &record, const QString &name);

// Runs --describe, --batch or --check; returns the exit status.
int RunSectionCommand(const runtime::BatchCommand &command);

} // namespace fenwold

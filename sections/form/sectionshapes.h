#pragma once

#include "core/sectionproperties.h"
#include "core/sectionrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// The eight shapes of fenwold as its chooser, input dialogs, report and command line know them:
// each shape's dimension letters in the order of its dialog's fields, and the properties its
// report prints. One table for the dialogs and the batch alike, so a dimension typed into a
// dialog and the same letter in a batch table reach the calculation by the same way.
namespace fenwold {

// A dimension letter of the input dialogs: where its value goes in the dimensions the
// calculation takes, and in which slot of the record (and so of the document file) the
// calculation keeps it. The ring keeps its R in slot B and its t in slot t1. Within a shape a
// letter also has its caption, what the dimension is in that shape ("上翼缘厚度" for t1 of the
// I-beam, "竖肢厚度" for t1 of the angle), as the calculation sheet names it.
struct SectionDimension {
    QString letter;
    float sections::SectionDimensions::*member;
    float sections::SectionRecord::*slot;
    QString caption = {};
};

// What the chooser offers for one shape: its code, its name, the dimensions of its input
// dialog in the order of the dialog's fields, and the properties it computes (the ones its
// report prints), by name.
struct ShapeDescription {
    int code;
    QString name;
    QList<SectionDimension> dimensions;
    QStringList results;

    // The letters of the dimensions, in their order.
    QStringList letters() const;
    // The place of a letter among the dimensions, or -1 when the shape does not take it.
    qsizetype indexOf(const QString &letter) const;
};

// The eight shapes, by code 1 to 8. Each dimension carries its caption in its shape.
const QList<ShapeDescription> &ShapeDescriptions();
// The shape of a code, or nullptr for a code outside 1 to 8.
const ShapeDescription *ShapeOf(int code);

// Every dimension letter any dialog has (the ring's R and t included).
const QList<SectionDimension> &SectionDimensionTable();
// A dimension by its letter; the program stops on a letter that no dialog has.
const SectionDimension &DimensionNamed(const QString &letter);
float sections::SectionDimensions::*DimensionMember(const QString &letter);
float &DimensionSlot(sections::SectionDimensions &dimensions, const QString &letter);

// The dimensions a record keeps, as its shape's dialog would give them back.
sections::SectionDimensions StoredDimensions(const sections::SectionRecord &record);

// The properties a batch run writes, in the order of the record.
const QStringList &SectionResultNames();
// A property of the record by its name ("A", "Wx1"); the program stops on another name.
float sections::SectionRecord::*ResultMember(const QString &name);
float ResultValue(const sections::SectionRecord &record, const QString &name);

} // namespace fenwold

#pragma once

#include "project/core/crane.h"
#include "project/form/projectfile.h"
#include "project/form/suiteprograms.h"

#include <QList>
#include <QString>
#include <QStringList>

// The crane's data against its chapters' cases: written into the linked inputs of every case
// (应用工程数据), compared with them (检查一致性), and the crane's class taken from ardmere's
// computed class (采用 ardmere 的工作级别). The fields are those of linkedfields.h.
namespace project {

// One linked field of a chapter's case against the crane's data.
struct FieldDifference {
    QString field;   // the field's objectName
    QString caption; // "跨度", as the crane's data names the quantity
    CraneQuantity quantity;
    QString caseValue;  // the case's text, as it was before an apply
    QString craneValue; // the crane's value as written into the field (its unit, as typed)
    QString unit;       // the field's unit as a record writes it ("t", "m"; empty for a class)

    // The values with their unit, as the reports print them: "22 m", "A5".
    QString caseText() const;
    QString craneText() const;
};

// What happened to one chapter.
struct ChapterLinks {
    int number = 0; // 1 for the first chapter
    QString title;
    QString caseFile; // as the project keeps it
    QString program;  // the program of its file; empty when no program of the suite has it
    // Check: each linked field whose case value differs from the crane's data.
    // Apply: each linked field written (caseValue the text before, craneValue the text now).
    QList<FieldDifference> fields;
    // What could not be: a case that cannot be read or computed, a class the field's list does
    // not offer, a crane value that does not fit its quantity, a save that failed.
    QStringList problems;
    bool linked = false; // the chapter's program has fields linked to the crane's data
    bool saved = false;  // apply: the case was written anew (recomputed, through the one save)
};

struct CraneReport {
    bool applied = false;         // the report of an apply; otherwise of a check
    QList<ChapterLinks> chapters; // one per chapter, in book order
    // Does every linked field agree (check), or was every change made (apply), with no problem?
    bool clean() const;
    // The report as the engineer reads it, one line per chapter and one per field or problem
    // under it: "第2章　主梁截面（cases/主梁.corvell）：一致", "　跨度：算例 22 m，工程数据 22.5 m"
    // (a check), "　跨度：22 m → 22.5 m" and "　已重算并保存" (an apply).
    QStringList lines() const;
};

// Writes the crane's data into the linked inputs of every chapter's case (a quantity the crane
// leaves empty is left alone), recomputes the case on its model as the engineer's calculate
// buttons do and saves it through the one save as the window saves it (every input, every
// result, its title block and window kept). A case whose linked fields already agree is not
// written. A value a field's list does not offer, or one that does not fit its quantity, is
// reported and not written; a chapter that cannot be read is reported and left alone.
CraneReport ApplyCraneData(const Project &project, const Suite &suite);

// Lists, chapter by chapter, every linked field whose case value differs from the crane's data
// (numbers by value in the field's unit), and the chapters that cannot be read. Changes nothing.
CraneReport CheckConsistency(const Project &project, const Suite &suite);

// Sets the crane's class to the class the project's first ardmere chapter computes now from
// its case's inputs (its result "A5/2m" gives "A5"). Returns empty when taken, otherwise the
// cause (no ardmere chapter, its case cannot be read, its calculation stops or finds no class),
// with the project unchanged.
QString AdoptWorkClass(Project &project, const Suite &suite);

} // namespace project

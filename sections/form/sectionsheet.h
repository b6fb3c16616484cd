#pragma once

#include "core/sectionrecord.h"
#include "form/sectionshapes.h"
#include "runtime/form/sheetcontent.h"

#include <QString>

#include <functional>

// fenwold's calculation sheet (计算书) of a section: the shape and its dimensions, then each
// property with its formula, the formula with the numbers and the value in mm, mm², mm³ or mm⁴.
// A section has no allowable values to meet, so the sheet has no checks.
namespace fenwold {

// What the sheet's title block tells of the program.
runtime::ProgramInfo SectionProgram();

// A dimension as the sheet lists it and its 校验码 takes it: the number as typed, never in
// e-notation ("200", "12.5").
QString DimensionText(float value);

// The 校验码 of a section: the first 8 hex digits of the SHA-256 of its inputs in a canonical
// form, {"shape": name, letter: DimensionText, ...} with sorted keys, so that a printed sheet can
// be matched to its document.
QString SectionFingerprint(const sections::SectionRecord &record, const ShapeDescription &shape);

// Why a section's properties mean nothing: its dimensions leave no area, or a property came
// out of a division by zero (named when given). The same words for the sheet and the batch.
QString NoAreaCause(float area);
QString UndefinedPropertyCause(const QString &symbol = {});

// The sheet of a section of the given shape, its properties computed anew from the dimensions
// the record keeps, as the shape's dialog reopened on them and taken with OK computes them. The
// steps stop, with their cause, where the dimensions leave no area or a property has no value.
// The values print as the report prints them. The title block and the picture are the caller's.
runtime::SheetContent SectionSheet(const sections::SectionRecord &record,
                                   const ShapeDescription &shape);

// The sheet of a document file, its file name as the case's and its shape's picture as
// pictureOf draws it; the cause when the file cannot be read or holds no section of the eight
// shapes.
QString SheetOfSectionFile(const QString &path, runtime::SheetContent &sheet,
                           const std::function<runtime::SheetPicture(int shape)> &pictureOf);

} // namespace fenwold

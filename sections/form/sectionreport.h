#pragma once

#include "core/sectionrecord.h"
#include "form/sectionshapes.h"

#include <QString>
#include <QStringList>

#include <string>

// The values of the report page as it prints them, for the page and for the command line alike.
namespace fenwold {

// A value as the report prints it: fixed point with one decimal, the exact binary value rounded
// half to even ("12417.2" for 12417.25), "inf" and "-inf" as they are, "nan" whatever its sign.
QString ReportNumber(float value);
// The same in plain characters, for a batch run's table.
std::string ReportDigits(float value);

// The shape's properties as the report prints them, in the order of SectionResultNames, empty
// for those the shape does not compute.
QStringList PrintedResults(const sections::SectionRecord &record, const ShapeDescription &shape);

} // namespace fenwold

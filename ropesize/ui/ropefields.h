#pragma once

#include "runtime/ui/formfields.h"

// The fields of ibbrin's window PlinthWindow5: rope force and safety factor, the strength grade
// and construction picked from fixed lists, the standard diameter and its strength margin.
namespace ropesize {

namespace field {
inline const QString Force = QStringLiteral("NT(0)");        // tonne-force
inline const QString SafetyFactor = QStringLiteral("NT(1)"); // K
inline const QString Grade = QStringLiteral("ComS");         // σb, kgf/mm²
inline const QString Construction = QStringLiteral("ComT");  // "6×19" …
inline const QString Diameter = QStringLiteral("dia");       // mm
inline const QString Margin = QStringLiteral("mor");         // %
} // namespace field

// The table of PlinthWindow5's fields, in reading order. The frames Frame3(0), Frame4 and
// Frame3(1) are the window's.
const runtime::FieldTable &RopeFields();

} // namespace ropesize

#pragma once

#include "runtime/ui/formfields.h"

#include <array>

// The fields of ardmere's window `mian`: the crane's duty, its maximum load and five
// representative loads with their shares, and the working class found from them.
namespace workclass {

namespace field {
inline const QString HoursPerDay = QStringLiteral("Text1");
inline const QString MinutesPerCycle = QStringLiteral("Text2");
inline const QString DesignLife = QStringLiteral("Text3");  // years of 270 days
inline const QString MaximumLoad = QStringLiteral("Text4"); // t
// Load i (t) and its share (%), in the order of the frame's rows.
inline const std::array<QString, 5> Loads{"Text5", "Text7", "Text9", "Text11", "Text13"};
inline const std::array<QString, 5> Shares{"Text6", "Text8", "Text10", "Text12", "Text14"};
inline const QString WorkingClass = QStringLiteral("Text15"); // "A/m" until one is found
} // namespace field

// The table of the window's fields, in reading order. The frame Frame1 is the window's.
const runtime::FieldTable &WorkclassFields();

} // namespace workclass

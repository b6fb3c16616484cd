#pragma once

#include "runtime/ui/formfields.h"

// The fields of galtry's window Form1: the rope's strength and core, the sling arrangement,
// the hook height, spread, width and load, and the rope diameter and shackle found for them.
namespace hoistrope {

namespace field {
inline const QString Strength = QStringLiteral("klqd");      // nominal tensile strength, N/mm²
inline const QString Core = QStringLiteral("sxcz");          // fibre or steel core
inline const QString Arrangement = QStringLiteral("ddfb");   // two or four slings
inline const QString HookHeight = QStringLiteral("Text1");   // H, m
inline const QString Spread = QStringLiteral("Text2");       // L, m
inline const QString Width = QStringLiteral("Text3");        // B, m, four slings only
inline const QString Load = QStringLiteral("Text5");         // t
inline const QString RopeDiameter = QStringLiteral("Text4"); // mm
inline const QString Shackle = QStringLiteral("Text6");      // designation
} // namespace field

// The table of Form1's fields, in reading order: the lists on the left and the lengths on the
// right row by row, then the load and the results.
const runtime::FieldTable &RopeFields();

} // namespace hoistrope

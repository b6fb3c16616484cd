#pragma once

#include "runtime/ui/formfields.h"

// The fields of harnock's window Form1: the lug's force, angle and dimensions with the
// allowable stress of its steel, and the verdicts for its three sections, its base weld and
// the lug as a whole.
namespace lug {

namespace field {
inline const QString Force = QStringLiteral("Text1(0)");             // F, t
inline const QString Angle = QStringLiteral("Text2");                // θ, degrees
inline const QString BaseLength = QStringLiteral("Text1(1)");        // L, mm
inline const QString HoleDiameter = QStringLiteral("Text1(2)");      // 2r, mm
inline const QString TopRadius = QStringLiteral("Text1(3)");         // R, mm
inline const QString Thickness = QStringLiteral("Text1(4)");         // δ, mm
inline const QString Allowable = QStringLiteral("Text6");            // [σ], N/mm²
inline const QString BaseVerdict = QStringLiteral("Text3(0)");       // section A1–B1
inline const QString BesideHoleVerdict = QStringLiteral("Text3(1)"); // section A2–B2
inline const QString HoleVerdict = QStringLiteral("Text3(2)");       // section A3–B3
inline const QString WeldVerdict = QStringLiteral("Text3(3)");       // base weld
inline const QString Conclusion = QStringLiteral("Text4");           // the lug as a whole
} // namespace field

// The table of Form1's fields, in reading order. The frames Frame1 to Frame4 are the window's.
const runtime::FieldTable &LugFields();

} // namespace lug

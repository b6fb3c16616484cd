#pragma once

#include "core/girdercalc.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formfields.h"
#include "ui/sectionpicture.h"

#include <QString>

#include <array>
#include <cstdint>

// What elsbrook's result window and its calculation sheet make of a checked section: the texts
// the window shows for the results and the verdict, and the sheet of the check.
namespace elsbrook {

// A whole number as the result window shows it.
QString WholeText(std::int32_t value);
// The centroid, as "(150,250)".
QString CentroidText(const GirderCalculation &calculation);
// The deflection line, as "挠度=0.86 达到 1/1163".
QString DeflectionLineText(const GirderCalculation &calculation);
// The verdict under the properties: the deflection within its allowance or not.
QString VerdictText(bool passes);
// The dimension texts in the order of the drawing's places: H, B, B1, T1, T2, T3, T3.
std::array<QString, DimensionCount> DimensionTexts(const GirderCalculation &calculation);

// The sheet of the check shown in a result window: the crane data and the plates as typed in
// their windows, the steps of the check of the kept results, the window's result lines and
// verdict, and the section with its dimensions.
runtime::SheetContent GirderSheet(const runtime::FormFields &crane,
                                  const runtime::FormFields &section,
                                  const GirderCalculation &results);

} // namespace elsbrook

#pragma once

#include "core/travelmotor.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formfields.h"

#include <QString>

// What dunmoor's window and its calculation sheet make of a sizing: the known quantities read
// from the fields, the notice on a wheel outside the table, and the sheet of the case in the
// fields.
namespace travelmotor {

// The known quantities as the window reads them; a number beyond any range is named by its
// quantity.
Inputs ReadInputs(const runtime::FormFields &fields);

// The notice given when the wheel lies outside the table of rolling coefficients, and its title.
QString WheelOutsideText();
QString WheelOutsideTitle();

// The text of a step's result as the window writes it, in the precision of the result.
QString ResultText(const Result &result, const runtime::CalculationStep &step);

// The sizing of the fields, with the results and the picture, for the sheet.
runtime::SheetContent MotorSheet(const runtime::FormFields &fields);

} // namespace travelmotor

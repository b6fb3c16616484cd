#pragma once

#include "core/balancesearch.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formfields.h"

// What tolvane's window and its calculation sheet read from the fields: the chosen reeving
// arrangement and the hoist's dimensions, and the sheet of the case in the fields.
namespace sheave {

// The hoist as the window reads it for 计算.
struct HoistInputs {
    SheaveLayout layout;
    double H = 0; // lifting height
    int arrangement = 0;
};

// The arrangement whose option is set; 0 when none is (a case may choose none).
int ChosenArrangement(const runtime::FormFields &fields);

// The dimensions in the fields. A number beyond the range of a double raises
// runtime::RuntimeError with the dimension's caption.
HoistInputs ReadHoist(const runtime::FormFields &fields);

// The balance report of the hoist in the fields, with the chosen arrangement's sketch, for the
// sheet: the condition the search solves and its tolerance, and the report lines as its table.
runtime::SheetContent SheaveSheet(const runtime::FormFields &fields);

} // namespace sheave

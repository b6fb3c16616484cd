#pragma once

#include "runtime/ui/formfields.h"

// Where tolvane's window Form1 places the fields of its form. The frames Frame2 (the choice)
// and Frame1 (the dimensions) are the window's.
namespace sheave {

const runtime::FieldPlacements &SheavePlacements();

} // namespace sheave

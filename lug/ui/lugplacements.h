#pragma once

#include "runtime/ui/formfields.h"

// Where harnock's window Form1 places the fields of its form. The frames Frame1 to Frame4 are
// the window's.
namespace lug {

const runtime::FieldPlacements &LugPlacements();

} // namespace lug

#pragma once

#include "runtime/ui/formfields.h"

// Where ardmere's window `mian` places the fields of its form. The frame Frame1 is the window's.
namespace workclass {

const runtime::FieldPlacements &WorkclassPlacements();

} // namespace workclass

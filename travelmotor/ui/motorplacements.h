#pragma once

#include "runtime/ui/formfields.h"

// Where dunmoor's window `mian` places the fields of its form: the crane type and the known
// quantities in the frame Frame2 (the window's), the results in a row below the frames.
namespace travelmotor {

const runtime::FieldPlacements &MotorPlacements();

} // namespace travelmotor

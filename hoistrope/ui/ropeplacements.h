#pragma once

#include "runtime/ui/formfields.h"

// Where galtry's window Form1 places the fields of its form: the lists on the left and the
// lengths on the right row by row, then the load and, under the button, the results.
namespace hoistrope {

const runtime::FieldPlacements &RopePlacements();

} // namespace hoistrope

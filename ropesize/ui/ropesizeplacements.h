#pragma once

#include "runtime/ui/formfields.h"

// Where ibbrin's window PlinthWindow5 places the fields of its form: two rows in each of the
// frames Frame3(0), Frame4 and Frame3(1), which are the window's.
namespace ropesize {

const runtime::FieldPlacements &RopePlacements();

} // namespace ropesize

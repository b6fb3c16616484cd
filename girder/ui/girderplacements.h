#pragma once

#include "runtime/ui/formfields.h"

// Where corvell's window mian places the fields of its form: the tab control (built by the
// window), the box girder's frames Frame1, Frame2 and Frame4, the I-beam girder's Frame5,
// Frame6 and Frame7, and the basic parameters' Frame3. The frames are the window's.
namespace girder {

const runtime::FieldPlacements &GirderPlacements();

} // namespace girder

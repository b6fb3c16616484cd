#pragma once

#include "core/ropesizing.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formfields.h"

#include <QString>

// What ibbrin's window and its calculation sheet make of a rope sizing: the rope read from the
// fields, the texts of the diameter and margin fields, and the sheet of the case in the fields.
namespace ropesize {

// The force, factor, grade and construction as the window reads them.
RopeInputs ReadRope(const runtime::FormFields &fields);

// The diameter as `dia` shows it: one decimal.
QString DiameterText(const RopeSizing &sizing);
// The margin as `mor` shows it: whole per cent, empty for a rope beyond the series.
QString MarginText(const RopeSizing &sizing);

// The sizing of the rope in the fields, with the window's result texts, for the sheet.
runtime::SheetContent RopeSheet(const runtime::FormFields &fields);

} // namespace ropesize

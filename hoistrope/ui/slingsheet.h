#pragma once

#include "core/ropeselection.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formfields.h"

#include <QString>

// What galtry's window and its calculation sheet make of a rope selection: the lift read from
// the fields, the texts the window shows, and the sheet of the case in the fields.
namespace hoistrope {

// The lift as the window reads it: lengths and load from their fields, the lists' positions.
SlingLift ReadLift(const runtime::FormFields &fields);

// The advice box shown before the calculation.
QString AdviceText(Advice advice);
// The box shown when no shackle is large enough for the sling force.
QString ShackleTooLargeMessage();

// The rope diameter as its field shows it: a whole number, empty while no coefficient was
// ever chosen.
QString RopeDiameterText(const RopeSelection &selection);
// The shackle as its field shows it: its designation, or the apology.
QString ShackleText(const RopeSelection &selection);

// The selection for the lift in the fields, from the coefficient kept in the window, with its
// texts and the sketch, for the sheet.
runtime::SheetContent SlingSheet(const runtime::FormFields &fields, RopeSelection kept);

} // namespace hoistrope

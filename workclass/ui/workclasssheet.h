#pragma once

#include "core/workclass.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formfields.h"

#include <QString>

// What ardmere's window and its calculation sheet make of a class selection: the duty and
// load spectrum read from the fields, the messages the window gives when no class is found,
// and the sheet of the case in the fields.
namespace workclass {

ClassSelection SelectFromFields(const runtime::FormFields &fields);

// The message for a zero minutes per cycle or maximum load, given once for each.
QString MissingInputText();
// The message when Kp lies above 1, naming the factor.
QString FactorAboveOneText(float factor);
// The title of both messages.
QString StopTitle();

// The selection of the fields, with the class found, for the sheet. The program has no
// picture: the sheet ends with its checks.
runtime::SheetContent WorkclassSheet(const runtime::FormFields &fields);

} // namespace workclass

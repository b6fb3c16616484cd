#pragma once

#include "runtime/form/programinfo.h"
#include "runtime/ui/formfields.h"

// Where each window of elsbrook's flow places its fields of the form: the crane data in
// `inputwin`, the plates in `outputwin`, the results in `showform`. The frames Frame1 are the
// windows' own; the result labels are built by the result window itself.
namespace elsbrook {

const runtime::FieldPlacements &CranePlacements();
const runtime::FieldPlacements &SectionPlacements();
const runtime::FieldPlacements &ResultPlacements();

} // namespace elsbrook

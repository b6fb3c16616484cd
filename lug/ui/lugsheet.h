#pragma once

#include "core/lugcheck.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formfields.h"

#include <QString>

// What harnock's window and its calculation sheet make of a lug check: the lug read from the
// fields, the verdict texts the window shows, and the sheet of the case in the fields.
namespace lug {

// The lug as the window reads it: the hole radius halved through its text.
LugInputs ReadLug(const runtime::FormFields &fields);

// The verdict of a part as its field shows it.
QString PartVerdictText(LugPart part, bool safe);
// The conclusion on the lug as a whole.
QString ConclusionText(bool safe);
// The advice shown after every completed check.
QString ClosingAdviceText();

// The field each part's verdict is shown in, in the order of LugPart.
const QStringList &PartVerdictFields();

// The check of the lug in the fields, with its verdicts and picture, for the sheet.
runtime::SheetContent LugSheet(const runtime::FormFields &fields);

} // namespace lug

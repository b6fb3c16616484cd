#pragma once

#include "core/sectionsolve.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formfields.h"

#include <QList>
#include <QString>

#include <utility>

// What corvell's window and its calculation sheet make of a girder: the sections and the
// crane's basic parameters read from the fields, the texts the window shows for the results and
// verdicts, and the sheet of the girder on the tab shown.
namespace girder {

enum class GirderKind { Box, IBeam };

// The girder kind of the tab the window shows.
GirderKind ShownKind(const runtime::FormFields &fields);

BoxSection ReadBoxSection(const runtime::FormFields &fields);
IBeamSection ReadIBeamSection(const runtime::FormFields &fields);
CraneParameters ReadCraneParameters(const runtime::FormFields &fields);

// The solve of a girder kind from the fields.
GirderSolve SolveGirder(GirderKind kind, const runtime::FormFields &fields);

// The field each quantity of a girder kind is shown in, in the order of the frames.
const QList<std::pair<Result, QString>> &ResultFields(GirderKind kind);
// The fields of the stiffness and strength verdicts of a girder kind.
QString StiffnessField(GirderKind kind);
QString StrengthField(GirderKind kind);

// The text a field shows for a quantity.
QString ResultText(Result result, double value);
// "刚度合格" or "刚度不合格"; "强度合格" or "强度不合格".
QString StiffnessText(bool holds);
QString StrengthText(bool holds);

// The estimate found no load or span: "请输入起重机基本参数！", titled "出错啦！".
QString NoParametersMessage();
QString NoParametersTitle();

// The solve of the girder on the tab shown, with its inputs, verdicts and sketch, for the sheet.
runtime::SheetContent GirderSheet(const runtime::FormFields &fields);

} // namespace girder

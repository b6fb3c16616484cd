#pragma once

#include "core/girdercalc.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"

#include <functional>

// The fields of elsbrook's three flow windows: the crane data of `inputwin`, the six plate
// dimensions of `outputwin` and the section properties, deflection and verdict of `showform`.
// A case holds all three; it opens in the window it was saved from.
namespace elsbrook {

namespace field {
// inputwin, frame Frame1
inline const QString SingleGirder = QStringLiteral("Option1");
inline const QString DoubleGirder = QStringLiteral("Option2");
inline const QString Lift = QStringLiteral("TextG");      // t
inline const QString Trolley = QStringLiteral("TextGxc"); // t
inline const QString Span = QStringLiteral("TextS");      // m
inline const QString Duty = QStringLiteral("ComboC");     // A2 … A7
// outputwin, frame Frame1: the plates in mm
inline const QString Height = QStringLiteral("Texth");
inline const QString Width = QStringLiteral("Textb");
inline const QString WebSpacing = QStringLiteral("Textb1");
inline const QString TopFlange = QStringLiteral("Textt1");
inline const QString BottomFlange = QStringLiteral("Textt2");
inline const QString Web = QStringLiteral("Textt3");
// showform, frame Frame1 (the verdict below it)
inline const QString Iz = QStringLiteral("LabIz");
inline const QString Iy = QStringLiteral("LabIy");
inline const QString Wzs = QStringLiteral("LabWzs");
inline const QString Wzx = QStringLiteral("LabWzx");
inline const QString Wyz = QStringLiteral("LabWyz");
inline const QString Wyy = QStringLiteral("LabWyy");
inline const QString Sz = QStringLiteral("LabSz");
inline const QString Area = QStringLiteral("LabA");
inline const QString Weight = QStringLiteral("LabQ");
inline const QString Centroid = QStringLiteral("LabCzy");
inline const QString DeflectionLine = QStringLiteral("LabNd");
inline const QString Verdict = QStringLiteral("LabWarning");
} // namespace field

// inputwin's fields in reading order; the frame Frame1 is the window's.
const runtime::FieldTable &CraneFields();
// outputwin's six dimensions, top to bottom; the frame Frame1 is the window's.
const runtime::FieldTable &SectionFields();
// showform's results, built by the window itself (their captions carry raised exponents).
const runtime::FieldTable &ResultFields();

// What the case files and the about box tell of the program, for the window of that caption.
runtime::ProgramInfo CaseInfo(const QString &windowCaption);

// A field's text by its name: from a window's fields or from a case being opened.
using FieldText = std::function<QString(const QString &name)>;
FieldText TextsOf(const runtime::FormFields &fields);

// What 开始 does with the crane data, and 校验计算 with the dimensions.
void StoreCraneData(GirderCalculation &calculation, const FieldText &text);
void CheckSection(GirderCalculation &calculation, const FieldText &text);

} // namespace elsbrook

#pragma once

#include "core/lugcheck.h"
#include "runtime/form/formcases.h"
#include "runtime/form/formmodel.h"

#include <QString>
#include <QStringList>

// harnock's form: the lug's force, angle and dimensions with the allowable stress of its steel,
// and the verdicts for its three sections, its base weld and the lug as a whole.
namespace lug {

namespace field {
inline const QString Force = QStringLiteral("Text1(0)");             // F, t
inline const QString Angle = QStringLiteral("Text2");                // θ, degrees
inline const QString BaseLength = QStringLiteral("Text1(1)");        // L, mm
inline const QString HoleDiameter = QStringLiteral("Text1(2)");      // 2r, mm
inline const QString TopRadius = QStringLiteral("Text1(3)");         // R, mm
inline const QString Thickness = QStringLiteral("Text1(4)");         // δ, mm
inline const QString Allowable = QStringLiteral("Text6");            // [σ], N/mm²
inline const QString BaseVerdict = QStringLiteral("Text3(0)");       // section A1–B1
inline const QString BesideHoleVerdict = QStringLiteral("Text3(1)"); // section A2–B2
inline const QString HoleVerdict = QStringLiteral("Text3(2)");       // section A3–B3
inline const QString WeldVerdict = QStringLiteral("Text3(3)");       // base weld
inline const QString Conclusion = QStringLiteral("Text4");           // the lug as a whole
} // namespace field

// The button that checks the lug.
inline const QString CheckAction = QStringLiteral("Command1");

// The field each part's verdict is shown in.
const QString &VerdictField(LugPart part);

// The verdict of a part as its field shows it.
QString PartVerdictText(LugPart part, bool safe);
// The conclusion on the lug as a whole.
QString ConclusionText(bool safe);
// The advice shown after every completed check.
QString ClosingAdviceText();
// The words of a stop of the check.
QString StopText(LugStop stop);

class LugForm : public runtime::FormModel {
public:
    LugForm();

    // The lug as the form reads it: the hole radius halved through its text.
    LugInputs lug() const;

    QString stopText(const runtime::RuntimeError &stop) const override;

private:
    void check();
};

// harnock as its cases see it: a lug form for each case, checked by Command1.
runtime::FormDescription HarnockForm();

} // namespace lug

#pragma once

#include "core/ropeselection.h"
#include "runtime/form/formcases.h"
#include "runtime/form/formmodel.h"

#include <QString>

// galtry's form: the rope's strength and core, the sling arrangement, the hook height, spread,
// width and load, and the rope diameter and shackle found for them.
namespace hoistrope {

namespace field {
inline const QString Strength = QStringLiteral("klqd");      // nominal tensile strength, N/mm²
inline const QString Core = QStringLiteral("sxcz");          // fibre or steel core
inline const QString Arrangement = QStringLiteral("ddfb");   // two or four slings
inline const QString HookHeight = QStringLiteral("Text1");   // H, m
inline const QString Spread = QStringLiteral("Text2");       // L, m
inline const QString Width = QStringLiteral("Text3");        // B, m, four slings only
inline const QString Load = QStringLiteral("Text5");         // t
inline const QString RopeDiameter = QStringLiteral("Text4"); // mm
inline const QString Shackle = QStringLiteral("Text6");      // designation
} // namespace field

// The button that selects the rope and the shackle.
inline const QString CalculateAction = QStringLiteral("Command1");

// The advice box shown before the calculation.
QString AdviceText(Advice advice);
// The box shown when no shackle is large enough for the sling force.
QString ShackleTooLargeMessage();
// No shackle is large enough, as the sheet records it.
QString ShackleBeyondRangeText();
// The words of a stop of the selection: as the window tells the engineer, and as the sheet
// records the cause.
QString StopText(SlingStop stop);
QString StopRecordText(SlingStop stop);

// The rope diameter as its field shows it: a whole number, empty while no coefficient was
// ever chosen.
QString RopeDiameterText(const RopeSelection &selection);
// The shackle as its field shows it: its designation, or the apology.
QString ShackleText(const RopeSelection &selection);

class RopeSelectionForm : public runtime::FormModel {
public:
    RopeSelectionForm();

    // The lift as the form reads it: lengths and load from their fields, the lists by the
    // items they show (nothing chosen: none).
    SlingLift lift() const;
    // What the form keeps from one calculation to the next: the coefficient last chosen, with
    // the force, diameter and shackle of the last calculation.
    const RopeSelection &kept() const { return kept_; }

    QString stopText(const runtime::RuntimeError &stop) const override;

protected:
    void resetState() override { kept_ = {}; }

private:
    void calculate();

    RopeSelection kept_;
};

// galtry as its cases see it: a rope selection form for each case, calculated by Command1.
runtime::FormDescription GaltryForm();

} // namespace hoistrope

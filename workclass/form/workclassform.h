#pragma once

#include "core/workclass.h"
#include "runtime/form/formcases.h"
#include "runtime/form/formmodel.h"

#include <QString>

#include <array>

// ardmere's form: the crane's duty, its maximum load and five representative loads with their
// shares, and the working class found from them.
namespace workclass {

namespace field {
inline const QString HoursPerDay = QStringLiteral("Text1");
inline const QString MinutesPerCycle = QStringLiteral("Text2");
inline const QString DesignLife = QStringLiteral("Text3");  // years of 270 days
inline const QString MaximumLoad = QStringLiteral("Text4"); // t
// Load i (t) and its share (%), in the order of the rows.
inline const std::array<QString, 5> Loads{"Text5", "Text7", "Text9", "Text11", "Text13"};
inline const std::array<QString, 5> Shares{"Text6", "Text8", "Text10", "Text12", "Text14"};
inline const QString WorkingClass = QStringLiteral("Text15"); // "A/m" until one is found
} // namespace field

// The buttons of the form's actions.
inline const QString CalculateAction = QStringLiteral("Command1"); // [工作级别计算]→
inline const QString ClearAction = QStringLiteral("Command4");     // 全部清除

// The message for a zero minutes per cycle or maximum load, given once for each.
QString MissingInputText();
// The message when Kp lies above 1, naming the factor.
QString FactorAboveOneText(float factor);
// The title of both messages.
QString StopTitle();
// The words of a selection's own stop, as the sheet prints it.
QString StopText(ClassStop stop);

class WorkclassForm : public runtime::FormModel {
public:
    WorkclassForm();

    // The selection of the duty and loads in the fields, its steps with their formulas written
    // out when the sheet asks. A number beyond the range of a double raises
    // runtime::RuntimeError.
    ClassSelection selection(Formulas formulas = Formulas::Written) const;

    QString stopText(const runtime::RuntimeError &stop) const override;

private:
    void calculate();
    void clearAll();
};

// ardmere as its cases see it: a form for each case, its class found by Command1. The program
// has no picture: its sheet ends with its checks.
runtime::FormDescription ArdmereForm();

} // namespace workclass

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
// The message when the shares of the loads add up to more than 100 %, naming their sum.
QString SharesAboveHundredText(double shareSum);
// The title of these messages.
QString StopTitle();
// The name a field goes by in a message: its caption's words, or where the window's caption
// does not name the value on its own ("2、每" before the minutes, no caption beside a load or
// its share) the words the engineer uses: "每次循环时间", "载荷2", "载荷2所占百分比".
QString FieldSpokenName(const runtime::FormModel &form, const QString &name);
// The words of a selection's own stop, as the sheet prints it.
QString StopText(ClassStop stop);

class WorkclassForm : public runtime::FormModel {
public:
    WorkclassForm();

    // The selection of the duty and loads in the fields, its steps with their formulas written
    // out when the sheet asks. A field that is required and empty, holds no number, lies
    // outside its values or beyond the range of a double raises runtime::RuntimeError naming it.
    ClassSelection selection(Formulas formulas = Formulas::Written) const;

    QString stopText(const runtime::RuntimeError &stop) const override;

private:
    // A field's number as its row says, named in a message as FieldSpokenName names it.
    double value(const QString &name) const;
    void calculate();
    void clearAll();
};

// ardmere as its cases see it: a form for each case, its class found by Command1. The program
// has no picture: its sheet ends with its checks.
runtime::FormDescription ArdmereForm();

} // namespace workclass

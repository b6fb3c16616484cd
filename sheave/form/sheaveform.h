#pragma once

#include "core/balancesearch.h"
#include "runtime/form/formcases.h"
#include "runtime/form/formmodel.h"

#include <QString>
#include <QStringList>

#include <optional>

// tolvane's form: the report of balance distances, the ten reeving arrangements to choose
// from, and the dimensions of the hoist. The engineer chooses an arrangement and confirms it
// (确定), types the dimensions that arrangement needs, and 计算 lists the balance distance of
// the hook block for every 500 mm of the lift in the report; 重算 clears the report and goes
// back to the choice.
namespace sheave {

namespace field {
inline const QString Report = QStringLiteral("Text13");
inline const QString LiftHeight = QStringLiteral("Text1");      // H
inline const QString UpperLimit = QStringLiteral("Text2");      // h0
inline const QString FixedSheaveX = QStringLiteral("Text3");    // l0
inline const QString FixedSheaveDrop = QStringLiteral("Text4"); // h
inline const QString DrumRadius = QStringLiteral("Text5");      // R0
inline const QString MovingSheave = QStringLiteral("Text6");    // R1
inline const QString FixedSheave = QStringLiteral("Text7");     // R2
inline const QString SmallSheave = QStringLiteral("Text8");     // R3
inline const QString LargeSheave = QStringLiteral("Text9");     // R4
inline const QString ReevingRatio = QStringLiteral("Text10");   // n
inline const QString BalanceArmDrop = QStringLiteral("Text11"); // h1
inline const QString BalanceArmX = QStringLiteral("Text12");    // l1
// The option buttons of the reeving arrangements 1 to 10, in the arrangements' order.
inline const QStringList ArrangementOptions = {
    QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3"),
    QStringLiteral("Option4"), QStringLiteral("Option5"), QStringLiteral("Option6"),
    QStringLiteral("Option7"), QStringLiteral("Option8"), QStringLiteral("Option9"),
    QStringLiteral("Option10")};
} // namespace field

// The buttons of the form's actions.
inline const QString ConfirmAction = QStringLiteral("Command3");   // 确定
inline const QString CalculateAction = QStringLiteral("Command1"); // 计算
inline const QString AgainAction = QStringLiteral("Command4");     // 重算

// Where the engineer stands in the form: choosing an arrangement (确定 offered), entering the
// dimensions it needs (计算 offered), or reading the report (重算 offered).
enum class Phase { Choosing, Entering, Reported };

// The hoist as the form reads it for 计算.
struct HoistInputs {
    SheaveLayout layout;
    double H = 0; // lifting height
    int arrangement = 0;
};

// Does the arrangement ask for the dimension of that field? R3, R4, h1 and l1 belong to some
// arrangements only; the others to all.
bool DimensionUsed(const QString &name, int arrangement);

// The cause of a stop of the balance calculation, as a record states it.
QString StopCause(SheaveStop stop);
// The words of a stop as the window tells the engineer: its cause, with what to check where
// there is something to check.
QString StopText(SheaveStop stop);
// The words of the stop of a report, naming the height where a row could not be computed: as
// the window tells it, and as the sheet states its cause.
QString ReportStopText(const BalanceReport &report);
QString ReportStopCause(const BalanceReport &report);
// A row of the report as the engineer reads it: a line feed, then the height and the balance
// distance in whole mm.
QString ReportLine(const BalanceRow &row);

// The notice the window opens with, and its title.
QString OpeningNoticeText();
QString OpeningNoticeTitle();

class SheaveForm : public runtime::FormModel {
public:
    SheaveForm();

    Phase phase() const { return phase_; }
    // The arrangement whose option is set; 0 when none is (a case may choose none).
    int chosenArrangement() const;
    // Does the form ask for this dimension? Every one until an arrangement is confirmed, then
    // those of the arrangement confirmed last (or of the case opened).
    bool asksFor(const QString &dimension) const;
    // The arrangement whose sketch is in front; none before the first choice, when every
    // sketch lies one over the other.
    std::optional<int> sketch() const { return sketch_; }
    // While choosing, the engineer looks at the sketch of an arrangement (the mouse over its
    // option) without choosing it.
    void lookAt(int arrangement);
    // A case was opened: the form shows its arrangement, and stands as after 计算 when the case
    // holds a report, otherwise as after 重算, its choice open to 确定.
    void takeUpCase();

    // The dimensions in the fields that the chosen arrangement uses (the others stay 0). A
    // dimension it uses that is empty, holds no number, lies outside its values or beyond the
    // range of a double raises runtime::RuntimeError naming the dimension by its caption.
    HoistInputs hoist() const;

    bool isEnabled(const QString &action) const override;
    QString stopText(const runtime::RuntimeError &stop) const override;

protected:
    void resetState() override;

private:
    void confirm();
    void calculate();
    void startAgain();
    void enter(Phase phase);

    Phase phase_ = Phase::Choosing;
    std::optional<int> confirmed_; // whose dimensions are asked for; none: all of them
    std::optional<int> sketch_;
};

// tolvane as its cases see it: a form for each case, its arrangement confirmed and its report
// calculated.
runtime::FormDescription TolvaneForm();

} // namespace sheave

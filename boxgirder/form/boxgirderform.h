#pragma once

#include "core/girdercalc.h"
#include "runtime/form/formcases.h"
#include "runtime/form/formmodel.h"

#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// elsbrook's form: one case through a flow of three steps, each shown in a window of its own:
// the crane data (`inputwin`), the six plate dimensions of the section (`outputwin`) and the
// check with the section's properties, its deflection and the verdict (`showform`).
namespace elsbrook {

namespace field {
// The crane data (inputwin)
inline const QString SingleGirder = QStringLiteral("Option1");
inline const QString DoubleGirder = QStringLiteral("Option2");
inline const QString Lift = QStringLiteral("TextG");      // t
inline const QString Trolley = QStringLiteral("TextGxc"); // t
inline const QString Span = QStringLiteral("TextS");      // m
inline const QString Duty = QStringLiteral("ComboC");     // A2 … A7
// The plates in mm (outputwin)
inline const QString Height = QStringLiteral("Texth");
inline const QString Width = QStringLiteral("Textb");
inline const QString WebSpacing = QStringLiteral("Textb1");
inline const QString TopFlange = QStringLiteral("Textt1");
inline const QString BottomFlange = QStringLiteral("Textt2");
inline const QString Web = QStringLiteral("Textt3");
// The check (showform)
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

// The buttons that take the flow from step to step.
namespace action {
inline const QString Begin = QStringLiteral("begin");            // 开始: crane data → section
inline const QString Check = QStringLiteral("xyjs");             // 校验计算: section → check
inline const QString ReenterConditions = QStringLiteral("tjcs"); // 条件重输: section → crane data
inline const QString BackToSection = QStringLiteral("fhcs");     // 返回重算: check → section
} // namespace action

// Where the flow stands: the step whose window the engineer sees.
enum class FlowStep { CraneData, Section, Check };

// A whole number as the result window shows it.
QString WholeText(std::int32_t value);
// The centroid, as "(150,250)".
QString CentroidText(const SectionProperties &section);
// The deflection line, as "挠度=0.86 达到 1/1163".
QString DeflectionLineText(const GirderDeflection &deflection);
// The verdict under the properties: the deflection within its allowance or not.
QString VerdictText(bool passes);
// The words of a stop of the check.
QString StopText(GirderStop stop);

// The form of the whole flow: the fields of the three windows, the step the flow is at, the
// crane data kept from one 开始 to the next, and the last check. Its actions are the buttons
// that take the flow from step to step; each window shows its own fields of it.
class BoxGirderForm : public runtime::FormModel {
public:
    BoxGirderForm();

    FlowStep step() const { return step_; }
    // The last check of a section since the last 开始 (its steps, results and verdict, or where
    // it stopped); none before one.
    const std::optional<GirderCheck> &lastCheck() const { return check_; }
    // Where the flow stopped the last time a step was taken; none when it went through.
    const std::optional<runtime::RuntimeError> &flowStop() const { return flowStop_; }
    // The section checked passes: the drawing (图纸输出) may be made.
    bool passes() const { return check_ && check_->passes.value_or(false); }
    // H, B, B1, T1, T2, T3 as the drawings of the section show them: the whole millimetres of
    // the last check, or before one the letters of the plates.
    std::array<QString, 6> plateTexts() const;

    // How far the flow goes towards the step wanted with the inputs of a case (its fields as
    // opening the case sets them) and the crane data kept now; changes nothing.
    FlowStep stepReached(const QJsonObject &inputs, FlowStep wanted) const;
    // A case opened at a step: the flow is taken there without a word, as far as it goes; a
    // stop on the way is met when the engineer takes that step.
    void openAt(FlowStep wanted);

    QString stopText(const runtime::RuntimeError &stop) const override;

protected:
    void resetState() override;

private:
    void begin();
    void check();
    void takeCraneData();
    void takeCheck();
    void enterStep(FlowStep step);
    CraneData craneData() const;
    Plates plates() const;
    double typedNumber(const QString &name, const std::string &spoken) const;
    std::int32_t wholeNumber(const QString &name, const std::string &spoken) const;

    // The results show texts of a check only at the check step.
    FlowStep step_ = FlowStep::CraneData;
    // The crane data of the last 开始 that went through; a duty that names no class keeps its
    // class. None at program start.
    std::optional<CraneData> crane_;
    std::optional<GirderCheck> check_;
    std::optional<runtime::RuntimeError> flowStop_;
};

// elsbrook as its cases see it: one form for each case, taken through 开始 and 校验计算.
runtime::FormDescription ElsbrookForm();

} // namespace elsbrook

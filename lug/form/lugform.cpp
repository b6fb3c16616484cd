#include "form/lugform.h"

#include "runtime/core/fieldreading.h"
#include "runtime/core/numbers.h"

#include <QRegularExpression>

#include <array>

namespace lug {
namespace {

using runtime::FieldRole;
using runtime::FormField;
using runtime::Range;
using runtime::Reading;
using runtime::Required;

// The force leans from the base (0°) over the square (90°) to the base on the other side
// (180°); beyond that it would push the lug into its base.
constexpr double LargestAngle = 180;

// A field whose caption on the window is not fit for a record, with the caption the sheet
// prints.
// Every value is needed: a load, a direction, a plate of some size and its allowable stress.
const runtime::SharedSchema &lugSchema() {
    static const runtime::SharedSchema schema =
        std::make_shared<runtime::FormSchema>(runtime::FormTable{
            runtime::TypedField(field::Force, "吊耳受力F：", "F", "吨", Required(Range::Positive)),
            runtime::TypedField(field::Angle, "夹角θ:", "θ", "°", Required(Range::NonNegative)),
            runtime::TypedField(field::BaseLength, "吊耳底部L：", "L", "mm",
                                Required(Range::Positive)),
            // The hole diameter alone is read strictly: it is halved through its text.
            runtime::Recorded(runtime::TypedField(field::HoleDiameter, "开孔直径(2r)：", "2r", "mm",
                                                  Required(Range::Positive), Reading::Strict),
                              "开孔直径"),
            runtime::TypedField(field::TopRadius, "上端圆角半径R：", "R", "mm",
                                Required(Range::Positive)),
            runtime::TypedField(field::Thickness, "吊耳板厚度δ：", "δ", "mm",
                                Required(Range::Positive)),
            runtime::Recorded(runtime::TypedField(field::Allowable, "对应[σ]值", "[σ]", "N/mm²",
                                                  Required(Range::Positive)),
                              "许用应力"),
            runtime::ShownField(field::BaseVerdict, "断面A1－B1", {}, {}, FieldRole::Verdict),
            runtime::ShownField(field::BesideHoleVerdict, "断面A2－B2", {}, {}, FieldRole::Verdict),
            runtime::ShownField(field::HoleVerdict, "断面A3－B3", {}, {}, FieldRole::Verdict),
            runtime::ShownField(field::WeldVerdict, "焊缝验算：", {}, {}, FieldRole::Verdict),
            runtime::ShownField(field::Conclusion, "结论：", {}, {}, FieldRole::Verdict),
        });
    return schema;
}

// The caption of a field as the sheet names it.
QString sheetCaption(const runtime::FormModel &form, const QString &name) {
    return QString::fromStdString(runtime::FieldName(form.field(name).caption.toStdString()));
}

// A text of the window as a record states it: without the exclamation marks the window
// stresses it with and without its closing full stop, with the punctuation of a Chinese
// sentence.
QString recordStatement(QString text) {
    static const QRegularExpression exclamations(QStringLiteral("[!！]+"));
    text.remove(exclamations);
    while (text.endsWith(u'.') || text.endsWith(u'。'))
        text.chop(1);
    return runtime::RecordSentence(text);
}

// Stresses to a hundredth of a N/mm²; the hole radius as half the diameter typed; every other
// value to four significant digits.
QString recordValueText(const runtime::CalculationStep &step) {
    if (step.unit == "N/mm²")
        return QString::fromStdString(runtime::FormatNumber(step.value, "0.00"));
    if (step.symbol == "r")
        return QString::fromStdString(runtime::FormulaNumber(step.value));
    return {};
}

runtime::SheetContent lugSheet(const runtime::FormModel &form) {
    const auto &lugForm = static_cast<const LugForm &>(form);
    runtime::SheetContent sheet;
    sheet.inputs = runtime::SheetInputs(form);
    sheet.valueText = recordValueText;
    LugCheck check;
    try {
        check = CheckLug(lugForm.lug());
    } catch (const runtime::RuntimeError &error) {
        check.stop = error; // a field that cannot be read
    }
    if (check.stop)
        check.stop = runtime::RuntimeError(
            check.stop->kind(), recordStatement(lugForm.stopText(*check.stop)).toStdString());
    for (std::size_t i = 0; i < check.partsSafe.size(); ++i) {
        const auto part = static_cast<LugPart>(i);
        sheet.verdicts.append({sheetCaption(form, VerdictField(part)),
                               recordStatement(PartVerdictText(part, check.partsSafe[i]))});
    }
    // The conclusion's own rule is strict and takes σf, not the combined weld stress: a
    // stress equal to [σ] passes its section's check but not the lug.
    if (check.safe)
        sheet.verdicts.append({sheetCaption(form, field::Conclusion),
                               recordStatement(ConclusionText(*check.safe)) +
                                   QStringLiteral("（σ1、σ2、σc、σL、σf 均须小于 [σ]）")});
    sheet.outcome = std::move(check);
    return sheet;
}

} // namespace

const QString &VerdictField(LugPart part) {
    static const std::array<QString, LugPartCount> names{
        field::BaseVerdict, field::BesideHoleVerdict, field::HoleVerdict, field::WeldVerdict};
    return names[static_cast<std::size_t>(part)];
}

QString PartVerdictText(LugPart part, bool safe) {
    if (safe)
        return part == LugPart::Weld ? QStringLiteral("经校核,焊缝安全可靠.")
                                     : QStringLiteral("此截面安全");
    switch (part) {
    case LugPart::Base:
        return QStringLiteral("此截面强度不足!!!");
    case LugPart::BesideHole:
        return QStringLiteral("此截面强度不足!!!,可考虑加垫板");
    case LugPart::Hole:
        return QStringLiteral("此截面强度不足!!!,可考虑两侧加垫板重新验算");
    case LugPart::Weld:
        break;
    }
    return QStringLiteral("焊缝强度不足!!!,请重新设计");
}

QString ConclusionText(bool safe) {
    return safe ? QStringLiteral("经校核,安全可靠.") : QStringLiteral("不安全!!!,请重新设计");
}

QString ClosingAdviceText() {
    return QStringLiteral("吊耳很重要,请慎重设计选用");
}

QString StopText(LugStop stop) {
    switch (stop) {
    case LugStop::ThicknessZero:
        return QStringLiteral("吊耳板厚度δ为0，无法验算！");
    case LugStop::ThicknessNegative:
        return QStringLiteral("吊耳板厚度δ为负值，无法验算！");
    case LugStop::BaseZero:
        return QStringLiteral("吊耳底部L为0，无法验算！");
    case LugStop::NoMaterialBesideHole:
        return QStringLiteral("上端圆角半径R等于开孔半径r，断面A2－B2无材料，无法验算！");
    case LugStop::HoleZero:
        return QStringLiteral("开孔直径(2r)为0，无法计算孔壁承压应力！");
    case LugStop::RadiiSquaresEqual:
        return QStringLiteral("R²－r²为0，无法计算孔边应力！");
    case LugStop::NoWeldLength:
        return QStringLiteral("吊耳底部L为10mm，焊缝计算长度L－10为0，无法验算焊缝！");
    case LugStop::BaseNegative:
        return QStringLiteral("吊耳底部L为负值，无法验算！");
    case LugStop::HoleWiderThanTop:
        return QStringLiteral("开孔半径r大于上端圆角半径R，断面A2－B2宽度为负值，无法验算！");
    case LugStop::HoleNegative:
        return QStringLiteral("开孔直径(2r)为负值，无法验算！");
    case LugStop::WeldLengthNegative:
        break;
    }
    return QStringLiteral("吊耳底部L小于10mm，焊缝计算长度L－10为负值，无法验算焊缝！");
}

LugForm::LugForm() : FormModel(lugSchema()) {
    addAction(CheckAction, [this] { check(); });
}

LugInputs LugForm::lug() const {
    LugInputs lug;
    lug.force = number(field::Force);
    lug.angle = number(field::Angle);
    if (lug.angle > LargestAngle)
        throw runtime::RuntimeError(runtime::ErrorKind::InvalidCall,
                                    runtime::FieldName(field(field::Angle).caption.toStdString()) +
                                        " 必须在 0 到 180 之间");
    lug.baseLength = number(field::BaseLength);
    lug.topRadius = number(field::TopRadius);
    lug.thickness = number(field::Thickness);
    lug.allowable = number(field::Allowable);
    lug.holeRadius = HoleRadius(number(field::HoleDiameter));
    return lug;
}

QString LugForm::stopText(const runtime::RuntimeError &stop) const {
    return runtime::CauseText<LugStop>(stop, StopText);
}

void LugForm::check() {
    // Verdicts are written as the check reaches them; one that stops leaves the sections after
    // it as the form began, so that no verdict of an earlier lug stands beside new ones.
    resetResults();
    const LugCheck result = CheckLug(lug());
    for (std::size_t i = 0; i < result.partsSafe.size(); ++i) {
        const auto part = static_cast<LugPart>(i);
        setText(VerdictField(part), PartVerdictText(part, result.partsSafe[i]));
    }
    if (result.stop)
        throw *result.stop;

    setText(field::Conclusion, ConclusionText(*result.safe));
    inform(ClosingAdviceText());
    clear(field::Conclusion);
}

runtime::FormDescription HarnockForm() {
    return {.info = {"harnock", "harnock", "板式吊耳各断面强度及底部焊缝验算"},
            .makeModel = [] { return std::make_unique<LugForm>(); },
            .caseActions = {CheckAction},
            .sheet = lugSheet};
}

} // namespace lug

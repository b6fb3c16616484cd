#include "form/boxgirderform.h"

#include "runtime/core/fieldreading.h"
#include "runtime/core/numbers.h"

#include <QHash>

#include <memory>

namespace elsbrook {
namespace {

using runtime::ErrorKind;
using runtime::FieldKind;
using runtime::FieldRole;
using runtime::FormField;
using runtime::Reading;
using runtime::RuntimeError;

const QString Frame = QStringLiteral("Frame1");

QString toText(const std::string &s) {
    return QString::fromStdString(s);
}

FormField girderOption(const QString &name, const QString &caption, bool chosen) {
    return {.name = name,
            .role = FieldRole::Choice,
            .caption = caption,
            .initialText = chosen ? QStringLiteral("1") : QString(),
            .kind = FieldKind::Option,
            .group = Frame};
}

// A plate dimension in whole mm, captioned by its letter on the window and by its name on the
// sheet: every plate is there and has a size.
FormField plate(const QString &name, const QString &letter, const QString &initialText,
                const QString &recordCaption) {
    return {.name = name,
            .caption = letter,
            .symbol = letter,
            .unit = QStringLiteral("mm"),
            .reading = Reading::Strict,
            .takes = runtime::RequiredWhole(runtime::Range::Positive),
            .initialText = initialText,
            .recordCaption = recordCaption};
}

const runtime::SharedSchema &girderSchema() {
    static const runtime::SharedSchema schema =
        std::make_shared<runtime::FormSchema>(runtime::FormTable{
            // The single-girder crane is the usual case.
            girderOption(field::SingleGirder, "单梁", true),
            girderOption(field::DoubleGirder, "双梁", false),
            // Loads and span as typed; a crane may run a hoist with no trolley weight of its own.
            runtime::TypedField(field::Lift, "起重量", "G", "吨",
                                runtime::Required(runtime::Range::Positive), Reading::Strict),
            runtime::TypedField(field::Trolley, "小车重", "Gxc", "吨",
                                runtime::Required(runtime::Range::NonNegative), Reading::Strict),
            [] {
                FormField span = runtime::TypedField(field::Span, "跨  度", "L", "米",
                                                     runtime::Required(runtime::Range::Positive),
                                                     Reading::Strict);
                span.recordCaption = QStringLiteral("跨度");
                return span;
            }(),
            {.name = field::Duty,
             .role = FieldRole::Choice,
             .caption = "工作制",
             .initialText = "A3",
             .kind = FieldKind::List,
             .items = {"A2", "A3", "A4", "A5", "A6", "A7"},
             .editable = true},
            // The initial section is a 500 mm deep girder of 8 mm flanges and 6 mm webs.
            plate(field::Height, "H", "500", "截面高度"),
            plate(field::Width, "B", "300", "翼缘宽度"),
            plate(field::WebSpacing, "B1", "250", "腹板间距"),
            plate(field::TopFlange, "T1", "8", "上翼缘厚度"),
            plate(field::BottomFlange, "T2", "8", "下翼缘厚度"),
            plate(field::Web, "T3", "6", "腹板厚度"),
            runtime::ShownField(field::Iz, "惯性矩", "Iz", "cm^4"),
            runtime::ShownField(field::Iy, "惯性矩", "Iy", "cm^4"),
            runtime::ShownField(field::Wzs, "抗弯模量", "Wzs", "cm^3"),
            runtime::ShownField(field::Wzx, "抗弯模量", "Wzx", "cm^3"),
            runtime::ShownField(field::Wyz, "抗弯模量", "Wyz", "cm^3"),
            runtime::ShownField(field::Wyy, "抗弯模量", "Wyy", "cm^3"),
            runtime::ShownField(field::Sz, "半截面静矩", "Sz", "cm^3"),
            runtime::ShownField(field::Area, "截面积", "A", "cm^2"),
            runtime::ShownField(field::Weight, "每米重", "Q", "Kg/m"),
            runtime::ShownField(field::Centroid, "形心坐标", "(z,y)", "mm"),
            runtime::ShownField(field::DeflectionLine, "跨中挠度", "f", "cm"),
            runtime::ShownField(field::Verdict, "结论", {}, {}, FieldRole::Verdict),
        });
    return schema;
}

// The duty class an item of the list names, matched exactly; none for any other text.
std::optional<DutyClass> dutyClassOf(const QString &item) {
    static const QHash<QString, DutyClass> classes{{"A2", DutyClass::A2}, {"A3", DutyClass::A3},
                                                   {"A4", DutyClass::A4}, {"A5", DutyClass::A5},
                                                   {"A6", DutyClass::A6}, {"A7", DutyClass::A7}};
    const auto found = classes.constFind(item);
    return found == classes.constEnd() ? std::nullopt : std::optional(*found);
}

// A field that is empty, not a number or too large stops the step with a message that names
// it; so does a value outside what its field takes.
const runtime::StrictWording WholeNumberWording{
    .missing = "请输入%1", .notNumber = "%1应为数字", .tooLarge = "%1数值过大"};

// The values of the section the check works in whole numbers, and the span ratio, as whole
// numbers; the deflection and its allowance to the hundredth of a cm they are rounded to; the
// second moments, the load and the others to four significant digits.
QString recordValueText(const runtime::CalculationStep &step) {
    static const QStringList wholeNumbers{"hw",  "A′",  "A",   "z",   "y", "Sz",
                                          "Wzs", "Wzx", "Wyz", "Wyy", "Q", "L/f"};
    if (wholeNumbers.contains(toText(step.symbol)))
        return toText(runtime::FormatNumber(step.value, "0"));
    if (step.symbol == "f" || step.symbol == "[f]")
        return toText(runtime::FormatNumber(step.value, "0.00"));
    return {};
}

// The deflection line of the result window as a record writes it: "f = 0.86 cm，达到 1/1163".
QString deflectionRecordText(const GirderDeflection &deflection) {
    const QString f =
        QStringLiteral("f = %1 cm，")
            .arg(toText(runtime::FormatNumber(static_cast<double>(deflection.deflection), "0.00")));
    if (deflection.spanRatioBeyond)
        return f + QStringLiteral("跨度与挠度之比 L/f 大于 32767");
    return f + QStringLiteral("达到 1/") + WholeText(deflection.spanRatio);
}

QString verdictRecordText(bool passes) {
    return passes ? QStringLiteral("挠度满足要求（f ≤ [f]），请继续进行")
                  : QStringLiteral("下挠过大（须 f ≤ [f]），请重新设计");
}

// The sheet of the flow as far as it went: the crane data and the plates, the steps of the
// check and where it stopped, and the result window's lines and verdict in a record's words.
// A flow that has not yet been checked says so.
runtime::SheetContent girderSheet(const runtime::FormModel &form) {
    const auto &girder = static_cast<const BoxGirderForm &>(form);
    runtime::SheetContent sheet;
    sheet.inputs = runtime::SheetInputs(form);
    sheet.valueText = recordValueText;
    // The last check again, its steps written down this time.
    GirderCheck check;
    if (const std::optional<GirderCheck> &last = girder.lastCheck())
        check = CheckGirder(last->crane, last->plates, Steps::Written);
    if (const auto &stop = girder.flowStop())
        check.stop = RuntimeError(stop->kind(), girder.stopText(*stop).toStdString());
    if (check.passes) {
        const SectionProperties &s = check.section;
        sheet.verdicts = {{QStringLiteral("形心坐标 (z, y)"),
                           QStringLiteral("(%1, %2) mm").arg(WholeText(s.z), WholeText(s.y))},
                          {QStringLiteral("跨中挠度"), deflectionRecordText(check.deflection)},
                          {QStringLiteral("结论"), verdictRecordText(*check.passes)}};
    } else if (!check.stop) {
        sheet.verdicts = {{QStringLiteral("校验计算"), QStringLiteral("尚未进行校验计算")}};
    }
    sheet.outcome = std::move(check);
    return sheet;
}

} // namespace

// The digits of the whole number, as NumberText writes it (no whole number of 32 bits reaches
// its exponent form).
QString WholeText(std::int32_t value) {
    return QString::number(value);
}

QString CentroidText(const SectionProperties &section) {
    return QStringLiteral("(") + WholeText(section.z) + QStringLiteral(",") + WholeText(section.y) +
           QStringLiteral(")");
}

QString DeflectionLineText(const GirderDeflection &deflection) {
    QString line = QStringLiteral("挠度=") + toText(runtime::NumberText(deflection.deflection));
    // A girder so stiff that the span over the deflection is beyond the largest ratio kept.
    if (deflection.spanRatioBeyond)
        return line + QStringLiteral(" 不足 1/32767");
    return line + QStringLiteral(" 达到 ") + QStringLiteral("1/") +
           toText(runtime::NumberText(static_cast<double>(deflection.spanRatio)));
}

QString VerdictText(bool passes) {
    return passes ? QStringLiteral("挠度满足 请继续进行") : QStringLiteral("下挠过大 请重新设计");
}

QString StopText(GirderStop stop) {
    switch (stop) {
    case GirderStop::TrolleyTooLarge:
        return QStringLiteral("小车重数值过大");
    case GirderStop::FlangesDeeperThanSection:
        return QStringLiteral("截面高度H小于上下翼缘厚度之和");
    case GirderStop::NoArea:
        return QStringLiteral("截面积A为零，请检查截面尺寸");
    case GirderStop::CentroidAtTopFace:
        return QStringLiteral("形心至上翼缘顶面距离H-y为零，请检查截面尺寸");
    case GirderStop::CentroidAtBottomFace:
        return QStringLiteral("形心高度y为零，请检查截面尺寸");
    case GirderStop::NoFlangeWidth:
        return QStringLiteral("翼缘宽度B为零，请检查截面尺寸");
    case GirderStop::SectionTooLarge:
        return QStringLiteral("截面尺寸过大，超出整数运算范围");
    case GirderStop::NoCraneData:
        return QStringLiteral("请先输入起重机条件");
    case GirderStop::NoSecondMoment:
        return QStringLiteral("惯性矩Iz为零，无法计算挠度");
    case GirderStop::DeflectionTooLarge:
        return QStringLiteral("挠度过大，超出计算范围");
    case GirderStop::NoSpan:
        return QStringLiteral("跨度为零，无法求跨度比");
    case GirderStop::LiftTooLarge:
        return QStringLiteral("起重量数值过大");
    case GirderStop::SpanTooLarge:
        break;
    }
    return QStringLiteral("跨度数值过大");
}

BoxGirderForm::BoxGirderForm() : FormModel(girderSchema()) {
    addAction(action::Begin, [this] { begin(); });
    addAction(action::Check, [this] { check(); });
    addAction(action::ReenterConditions, [this] { enterStep(FlowStep::CraneData); });
    addAction(action::BackToSection, [this] { enterStep(FlowStep::Section); });
}

void BoxGirderForm::resetState() {
    step_ = FlowStep::CraneData;
    crane_.reset();
    check_.reset();
    flowStop_.reset();
}

std::array<QString, 6> BoxGirderForm::plateTexts() const {
    if (check_) {
        const Plates &p = check_->plates;
        return {WholeText(p.h),  WholeText(p.b),  WholeText(p.b1),
                WholeText(p.t1), WholeText(p.t2), WholeText(p.t3)};
    }
    std::array<QString, 6> letters;
    std::size_t i = 0;
    for (const QString &plateField : {field::Height, field::Width, field::WebSpacing,
                                      field::TopFlange, field::BottomFlange, field::Web})
        letters[i++] = field(plateField).symbol;
    return letters;
}

// A field read as its row says, named in its messages as spoken: a value it does not take (a
// load or a plate of no size, a plate not in whole millimetres) is refused, never rounded.
double BoxGirderForm::typedNumber(const QString &name, const std::string &spoken) const {
    const runtime::FormField &described = field(name);
    return runtime::ReadFieldNumber(text(name).toStdString(), described.reading, spoken,
                                    WholeNumberWording, described.takes);
}

// A plate size, a whole number of millimetres as its field takes it.
std::int32_t BoxGirderForm::wholeNumber(const QString &name, const std::string &spoken) const {
    const double value = typedNumber(name, spoken);
    try {
        return runtime::RoundToInt32(value);
    } catch (const RuntimeError &) {
        throw RuntimeError(ErrorKind::Overflow, spoken + "数值过大");
    }
}

// The crane data as 开始 reads them: the duty class first, then the loads in tonnes and the span
// in metres, as typed.
CraneData BoxGirderForm::craneData() const {
    // A duty text that names no class keeps the class given before; before any class there is
    // no allowance to keep.
    std::optional<DutyClass> duty = dutyClassOf(text(field::Duty));
    if (!duty && crane_)
        duty = crane_->duty;
    if (!duty)
        throw RuntimeError(ErrorKind::InvalidCall, "工作制应为A2至A7之一");
    const double lift = typedNumber(field::Lift, "起重量");
    const double trolley = typedNumber(field::Trolley, "小车重");
    const double span = typedNumber(field::Span, "跨度");
    return WorkCraneData(*duty, lift, trolley, span, isSelected(field::SingleGirder));
}

// The six plate dimensions as 校验计算 reads them, in whole mm. The webs stand between the
// flanges' edges: a clear width between them as wide as the flange, or wider, leaves them no
// flange to stand on.
Plates BoxGirderForm::plates() const {
    Plates p;
    p.h = wholeNumber(field::Height, "截面高度H");
    p.b = wholeNumber(field::Width, "翼缘宽度B");
    p.b1 = wholeNumber(field::WebSpacing, "腹板间距B1");
    p.t1 = wholeNumber(field::TopFlange, "上翼缘厚度T1");
    p.t2 = wholeNumber(field::BottomFlange, "下翼缘厚度T2");
    p.t3 = wholeNumber(field::Web, "腹板厚度T3");
    if (p.b1 >= p.b)
        throw RuntimeError(ErrorKind::InvalidCall, "腹板间距B1应小于翼缘宽度B");
    return p;
}

// 开始: the crane data are kept for the checks that follow, and the section is next.
void BoxGirderForm::begin() {
    takeCraneData();
    enterStep(FlowStep::Section);
}

// 校验计算: the section of the plates under the kept crane data, shown in the check's window.
void BoxGirderForm::check() {
    takeCheck();
    enterStep(FlowStep::Check);
}

// The crane data are read and kept. No result is shown before the check step.
void BoxGirderForm::takeCraneData() {
    check_.reset();
    flowStop_.reset();
    try {
        crane_ = craneData();
    } catch (const RuntimeError &stop) {
        flowStop_ = stop;
        throw;
    }
}

// The results are shown by the check as a whole: a check that stops shows none, and the flow
// stays at the section.
void BoxGirderForm::takeCheck() {
    resetResults();
    check_.reset();
    flowStop_.reset();
    Plates typed;
    try {
        typed = plates();
    } catch (const RuntimeError &stop) {
        flowStop_ = stop;
        throw;
    }
    check_ = CheckGirder(crane_.value_or(CraneData{}), typed, Steps::Skipped);
    if (check_->stop) {
        flowStop_ = check_->stop;
        throw *check_->stop;
    }
    const SectionProperties &s = check_->section;
    setText(field::Iz, toText(runtime::NumberText(s.Iz)));
    setText(field::Iy, toText(runtime::NumberText(s.Iy)));
    setText(field::Wzs, WholeText(s.Wzs));
    setText(field::Wzx, WholeText(s.Wzx));
    setText(field::Wyz, WholeText(s.Wyz));
    setText(field::Wyy, WholeText(s.Wyy));
    setText(field::Sz, WholeText(s.Sz));
    setText(field::Area, WholeText(s.A));
    setText(field::Weight, WholeText(s.Q));
    setText(field::Centroid, CentroidText(s));
    setText(field::DeflectionLine, DeflectionLineText(check_->deflection));
    setText(field::Verdict, VerdictText(*check_->passes));
}

// Leaving the check step takes its results away with its window.
void BoxGirderForm::enterStep(FlowStep step) {
    if (step_ == FlowStep::Check && step != FlowStep::Check)
        resetResults();
    step_ = step;
    notifyState();
}

FlowStep BoxGirderForm::stepReached(const QJsonObject &inputs, FlowStep wanted) const {
    BoxGirderForm trial;
    trial.crane_ = crane_;
    if (!trial.applyInputs(inputs).isEmpty())
        return FlowStep::CraneData;
    trial.openAt(wanted);
    return trial.step();
}

void BoxGirderForm::openAt(FlowStep wanted) {
    resetResults();
    check_.reset();
    flowStop_.reset();
    step_ = FlowStep::CraneData;
    try {
        if (wanted != FlowStep::CraneData) {
            takeCraneData();
            step_ = FlowStep::Section;
        }
        if (wanted == FlowStep::Check) {
            takeCheck();
            step_ = FlowStep::Check;
        }
    } catch (const RuntimeError &) {
        // Met again when the engineer takes the step.
    }
    notifyState();
}

QString BoxGirderForm::stopText(const runtime::RuntimeError &stop) const {
    return runtime::CauseText<GirderStop>(stop, StopText);
}

namespace {

// The girder's weight per metre Q, as its field shows it.
std::optional<double> weightPerMetre(const runtime::FormModel &form) {
    const std::string shown = form.text(field::Weight).toStdString();
    if (!runtime::StartsWithNumber(shown))
        return std::nullopt;
    return runtime::ReadNumber(shown);
}

// The plates of the box: flange and web thicknesses, then its height, flange width and the
// spacing of its webs.
QList<runtime::PlateField> plateFields(const runtime::FormModel &) {
    return {{field::TopFlange, true}, {field::BottomFlange, true}, {field::Web, true},
            {field::Height, false},   {field::Width, false},       {field::WebSpacing, false}};
}

} // namespace

runtime::FormDescription ElsbrookForm() {
    return {.info = {"elsbrook", "elsbrook", "箱形主梁截面几何参数计算与跨中挠度校核"},
            .makeModel = [] { return std::make_unique<BoxGirderForm>(); },
            .caseActions = {action::Begin, action::Check},
            .sheet = girderSheet,
            .weightPerMetre = weightPerMetre,
            .plateFields = plateFields};
}

} // namespace elsbrook

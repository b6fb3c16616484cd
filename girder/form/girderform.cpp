#include "form/girderform.h"

#include "runtime/core/numbers.h"

#include <QHash>

#include <array>
#include <optional>

namespace girder {
namespace {

using runtime::FieldKind;
using runtime::FieldRole;
using runtime::FormField;
using runtime::FormTable;
using runtime::Range;

// A field whose caption on the window is not fit for a record (the window's own misspelling
// "惯性距", or a caption that is a bare symbol) with the caption the sheet prints.
// The stiffness and strength verdicts show their prompts until solved.
FormField verdict(const QString &name, const QString &prompt) {
    return {.name = name, .role = FieldRole::Verdict, .initialText = prompt};
}

// One girder kind's tab as the form describes it: its inputs, then its section results
// (both kinds show the same quantities, only the centroid goes by Yc on the box girder and by
// C on the I-beam girder), its total weight and its two verdicts.
struct TabTable {
    FormTable inputs;
    QString centroidSymbol;
};

void addTab(FormTable &table, const TabTable &tab, GirderKind kind) {
    table.insert(table.end(), tab.inputs.begin(), tab.inputs.end());
    const QList<std::pair<Result, QString>> &shown = ResultFields(kind);
    auto name = [&shown](Result quantity) {
        for (const auto &[result, field] : shown)
            if (result == quantity)
                return field;
        return QString();
    };
    const QString &c = tab.centroidSymbol;
    table.push_back(runtime::ShownField(name(Result::Weight), "理论重量G", "G", "Kg"));
    table.push_back(runtime::ShownField(name(Result::Area), "截面面积S", "S", "cm^2"));
    table.push_back(runtime::ShownField(name(Result::CentroidHeight), "中心位置" + c, c, "cm"));
    table.push_back(runtime::ShownField(name(Result::MomentX), "垂直惯性距Ix", "Ix", "cm^4"));
    table.push_back(runtime::ShownField(name(Result::ModulusX), "截面模数Wx", "Wx", "cm^3"));
    table.push_back(runtime::ShownField(name(Result::MomentY), "水平惯性距Iy", "Iy", "cm^4"));
    table.push_back(runtime::ShownField(name(Result::ModulusY), "截面模数Wy", "Wy", "cm^3"));
    table.push_back(runtime::ShownField(name(Result::TotalWeight), "主梁总重", {}, "Kg"));
    table.push_back(verdict(StiffnessField(kind), QStringLiteral("刚度校核")));
    table.push_back(verdict(StrengthField(kind), QStringLiteral("强度校核")));
}

FormTable girderTable() {
    using namespace field;
    FormTable table;
    table.push_back({.name = Tabs,
                     .role = FieldRole::Choice,
                     .initialText = GirderTabCaptions().front(),
                     .kind = FieldKind::Tabs,
                     .items = GirderTabCaptions(),
                     .recordCaption = QStringLiteral("主梁型式")});
    // Every plate of the box must be there to make a box: flanges, webs and the clear space
    // between the webs. So must the plates of the I-beam girder and the I-beam's table values.
    const runtime::Takes positive = runtime::Required(Range::Positive);
    addTab(table,
           {{runtime::TypedField(BoxTopFlangeThickness, "上翼缘厚度t1", "t1", "mm", positive),
             runtime::TypedField(BoxBottomFlangeThickness, "下翼缘厚度t2", "t2", "mm", positive),
             runtime::TypedField(BoxWebThickness, "腹板厚度t3", "t3", "mm", positive),
             runtime::TypedField(BoxTopFlangeWidth, "上翼缘宽度B1", "B1", "mm", positive),
             runtime::TypedField(BoxBottomFlangeWidth, "下翼缘宽度B2", "B2", "mm", positive),
             runtime::TypedField(BoxWebSpacing, "腹板距离B3", "B3", "mm", positive),
             runtime::TypedField(BoxWebHeight, "腹板高度H", "H", "mm", positive)},
            "Yc"},
           GirderKind::Box);
    // The I-beam girder may do without a reinforcing plate (L3 and t3 typed as 0) and its
    // inclined plates may join the I-beam right at the plate (h3 = 0); the I-beam's width is
    // drawn on the sketch and takes no part in the solve, so it may be left empty.
    const runtime::Takes zeroAllowed = runtime::Required(Range::NonNegative);
    addTab(
        table,
        {{runtime::TypedField(BeamGirderWidth, "梁宽度L1", "L1", "mm", positive),
          runtime::TypedField(BeamInclinedPlateLength, "侧板宽度L2", "L2", "mm", positive),
          runtime::TypedField(BeamReinforcingPlateWidth, "加强板宽度L3", "L3", "mm", zeroAllowed),
          runtime::TypedField(BeamSidePlateHeight, "包板高度h1", "h1", "mm", positive),
          runtime::TypedField(BeamHeight, "工字钢高度h2", "h2", "mm", positive),
          runtime::TypedField(BeamExposedHeight, "工字钢露出高度h3", "h3", "mm", zeroAllowed),
          runtime::TypedField(BeamSidePlateThickness, "包板厚度t1", "t1", "mm", positive),
          runtime::TypedField(BeamInclinedPlateThickness, "斜板厚度t2", "t2", "mm", positive),
          runtime::TypedField(BeamReinforcingPlateThickness, "加强板厚度t3", "t3", "mm",
                              zeroAllowed),
          runtime::TypedField(BeamGirderHeight, "主梁总高度H", "H", "mm", positive),
          runtime::TypedField(BeamWidth, "工字钢宽度B", "B", "mm",
                              runtime::Optional(Range::Positive)),
          runtime::TypedField(BeamArea, "工字钢截面面积S", "S", "cm^2", positive),
          runtime::Recorded(
              runtime::TypedField(BeamMomentX, "工字钢惯性距Ix", "Ix", "cm^4", positive),
              "工字钢惯性矩Ix"),
          runtime::Recorded(
              runtime::TypedField(BeamMomentY, "工字钢惯性距Iy", "Iy", "cm^4", positive),
              "工字钢惯性矩Iy")},
         "C"},
        GirderKind::IBeam);
    // Load and span typed in; the required moments of inertia proposed by the estimate (or
    // typed over it) and read by both solves. A requirement left empty is the estimate's, as
    // a solve fills it in.
    const runtime::Takes basic = runtime::Required(Range::Positive);
    table.push_back(runtime::TypedField(Load, "载荷与葫芦总重", {}, "吨", basic));
    table.push_back(runtime::TypedField(Span, "跨度", {}, "米", basic));
    const runtime::Takes requirement = runtime::Optional(Range::Positive);
    table.push_back(runtime::Recorded(
        runtime::TypedField(RequiredMomentX, "Ix", "Ix", "cm^4", requirement), "要求垂直惯性矩"));
    table.push_back(runtime::Recorded(
        runtime::TypedField(RequiredMomentY, "Iy", "Iy", "cm^4", requirement), "要求水平惯性矩"));
    return table;
}

const runtime::SharedSchema &girderSchema() {
    static const runtime::SharedSchema schema =
        std::make_shared<runtime::FormSchema>(girderTable());
    return schema;
}

QStringList tabFields(GirderKind kind) {
    QStringList names = TabInputs(kind);
    for (const auto &[quantity, name] : ResultFields(kind))
        names << name;
    return names << StiffnessField(kind) << StrengthField(kind);
}

// The girder kind as a record names it: the window's tab says "箱行" for 箱形.
QString girderKindRecordName(GirderKind kind) {
    return kind == GirderKind::Box ? QStringLiteral("欧标箱形主梁") : GirderTabCaptions()[1];
}

// The inputs of the tab shown and the basic parameters with the required moments of inertia
// the solve reads, under the symbols the formulas use; the other tab's inputs play no part.
QList<runtime::SheetInput> shownInputs(const runtime::FormModel &form, GirderKind kind) {
    const QStringList &other =
        TabInputs(kind == GirderKind::Box ? GirderKind::IBeam : GirderKind::Box);
    // The window shows the load and span without symbols, the I-beam's table values and the
    // requirements under the symbols of the girder's own results.
    using namespace field;
    static const QHash<QString, QString> formulaSymbols{{Load, QStringLiteral("P")},
                                                        {Span, QStringLiteral("L")},
                                                        {BeamArea, QStringLiteral("Si")},
                                                        {BeamMomentX, QStringLiteral("Ixi")},
                                                        {BeamMomentY, QStringLiteral("Iyi")},
                                                        {RequiredMomentX, QStringLiteral("[Ix]")},
                                                        {RequiredMomentY, QStringLiteral("[Iy]")}};
    const QList<runtime::SheetInput> all = runtime::SheetInputs(form);
    QList<runtime::SheetInput> inputs;
    qsizetype at = 0;
    for (const FormField &described : form.table()) {
        if (!runtime::IsGiven(described))
            continue;
        runtime::SheetInput input = all[at++];
        if (other.contains(described.name))
            continue;
        if (described.name == field::Tabs)
            input.value = girderKindRecordName(kind);
        input.symbol = formulaSymbols.value(described.name, input.symbol);
        inputs.append(input);
    }
    return inputs;
}

// A stop as the sheet records it: a cause of the solve as a plain statement, a field the solve
// could not read as the form words it, with the window's "惯性距" spelt as a record spells it.
std::string stopRecordText(const runtime::RuntimeError &stop) {
    if (stop.cause() != 0)
        return StopRecordText(static_cast<GirderStop>(stop.cause())).toStdString();
    return QString::fromStdString(stop.what())
        .replace(QStringLiteral("惯性距"), QStringLiteral("惯性矩"))
        .toStdString();
}

// The working stress to a tenth of a kg/cm², so that a stress just below the allowable 1400
// is not written as 1400; the heights and widths of plates in mm as they come from the sizes
// typed; every other value of the sheet to four significant digits.
QString recordValueText(const runtime::CalculationStep &step) {
    if (step.symbol == "σ")
        return QString::fromStdString(runtime::FormatNumber(step.value, "0.0"));
    if (step.unit == "mm")
        return QString::fromStdString(runtime::FormulaNumber(step.value));
    return {};
}

runtime::SheetContent girderSheet(const runtime::FormModel &form) {
    const auto &girder = static_cast<const GirderForm &>(form);
    const GirderKind kind = girder.shownKind();
    runtime::SheetContent sheet;
    sheet.inputs = shownInputs(form, kind);
    GirderSolve solve;
    try {
        solve = girder.solve(kind);
    } catch (const runtime::RuntimeError &error) {
        solve.stop = error; // a field that cannot be read
    }
    if (solve.stop)
        solve.stop = runtime::RuntimeError(solve.stop->kind(), stopRecordText(*solve.stop));
    if (solve.stiff)
        sheet.verdicts.append({QStringLiteral("刚度校核"), StiffnessRecordText(*solve.stiff)});
    if (solve.strong)
        sheet.verdicts.append({QStringLiteral("强度校核"), StrengthRecordText(*solve.strong)});
    sheet.valueText = recordValueText;
    sheet.outcome = std::move(solve);
    return sheet;
}

} // namespace

const QStringList &GirderTabCaptions() {
    static const QStringList captions{QStringLiteral("欧标箱行主梁"),
                                      QStringLiteral("国产工字钢包梁")};
    return captions;
}

const QStringList &TabInputs(GirderKind kind) {
    using namespace field;
    static const QStringList box{BoxTopFlangeThickness, BoxBottomFlangeThickness, BoxWebThickness,
                                 BoxTopFlangeWidth,     BoxBottomFlangeWidth,     BoxWebSpacing,
                                 BoxWebHeight};
    static const QStringList beam{BeamGirderWidth,
                                  BeamInclinedPlateLength,
                                  BeamReinforcingPlateWidth,
                                  BeamSidePlateHeight,
                                  BeamHeight,
                                  BeamExposedHeight,
                                  BeamSidePlateThickness,
                                  BeamInclinedPlateThickness,
                                  BeamReinforcingPlateThickness,
                                  BeamGirderHeight,
                                  BeamWidth,
                                  BeamArea,
                                  BeamMomentX,
                                  BeamMomentY};
    return kind == GirderKind::Box ? box : beam;
}

const QStringList &TabFields(GirderKind kind) {
    static const QStringList box = tabFields(GirderKind::Box);
    static const QStringList beam = tabFields(GirderKind::IBeam);
    return kind == GirderKind::Box ? box : beam;
}

const QList<std::pair<Result, QString>> &ResultFields(GirderKind kind) {
    using namespace field;
    static const QList<std::pair<Result, QString>> box{{Result::Weight, BoxWeight},
                                                       {Result::Area, BoxArea},
                                                       {Result::CentroidHeight, BoxCentroidHeight},
                                                       {Result::MomentX, BoxMomentX},
                                                       {Result::ModulusX, BoxModulusX},
                                                       {Result::MomentY, BoxMomentY},
                                                       {Result::ModulusY, BoxModulusY},
                                                       {Result::TotalWeight, BoxTotalWeight}};
    static const QList<std::pair<Result, QString>> beam{
        {Result::Weight, BeamGirderWeight},
        {Result::Area, BeamGirderArea},
        {Result::CentroidHeight, BeamCentroidHeight},
        {Result::MomentX, BeamGirderMomentX},
        {Result::ModulusX, BeamModulusX},
        {Result::MomentY, BeamGirderMomentY},
        {Result::ModulusY, BeamModulusY},
        {Result::TotalWeight, BeamTotalWeight}};
    return kind == GirderKind::Box ? box : beam;
}

QString StiffnessField(GirderKind kind) {
    return kind == GirderKind::Box ? field::BoxStiffness : field::BeamStiffness;
}

QString StrengthField(GirderKind kind) {
    return kind == GirderKind::Box ? field::BoxStrength : field::BeamStrength;
}

QString ResultText(Result result, double value) {
    // The estimate's Iy is a single, and shows as one.
    if (result == Result::RequiredMomentY)
        return QString::fromStdString(runtime::NumberText(static_cast<float>(value)));
    return QString::fromStdString(runtime::NumberText(value));
}

QString StiffnessText(bool holds) {
    return holds ? QStringLiteral("刚度合格") : QStringLiteral("刚度不合格");
}

QString StrengthText(bool holds) {
    return holds ? QStringLiteral("强度合格") : QStringLiteral("强度不合格");
}

QString StiffnessRecordText(bool holds) {
    return holds ? QStringLiteral("刚度合格（Ix ≥ [Ix] 且 Iy ≥ [Iy]）")
                 : QStringLiteral("刚度不合格（须 Ix ≥ [Ix] 且 Iy ≥ [Iy]）");
}

QString StrengthRecordText(bool holds) {
    return holds ? QStringLiteral("强度合格（σ < [σ]）")
                 : QStringLiteral("强度不合格（须 σ < [σ]）");
}

QString NoParametersMessage() {
    return QStringLiteral("请输入起重机基本参数！");
}

QString NoParametersTitle() {
    return QStringLiteral("出错啦！");
}

QString StopText(GirderStop stop) {
    switch (stop) {
    case GirderStop::BoxAreaZero:
        return QStringLiteral("截面面积S为零，无法求中心位置Yc：请输入翼缘厚度t1、t2，腹板厚度t3，"
                              "翼缘宽度B1、B2和腹板高度H！");
    case GirderStop::BoxCentroidZero:
        return QStringLiteral("中心位置Yc为零，无法求截面模数Wx：请检查翼缘和腹板尺寸！");
    case GirderStop::NoFlangeWidth:
        return QStringLiteral(
            "上翼缘宽度B1和下翼缘宽度B2均为零，无法求截面模数Wy：请输入翼缘宽度！");
    case GirderStop::BeamAreaZero:
        return QStringLiteral("截面面积S为零，无法求中心位置C：请输入各板的宽度、高度、厚度和"
                              "工字钢截面面积S！");
    case GirderStop::BeamCentroidZero:
        return QStringLiteral("中心位置C为零，无法求截面模数Wx：请检查主梁总高度H和各板尺寸！");
    case GirderStop::GirderWidthZero:
        return QStringLiteral("梁宽度L1为零，无法求截面模数Wy：请输入梁宽度L1！");
    case GirderStop::ModulusXZero:
        return QStringLiteral("截面模数Wx为零，无法校核强度：请检查截面尺寸！");
    case GirderStop::ModulusYZero:
        return QStringLiteral("截面模数Wy为零，无法校核强度：请检查截面尺寸！");
    case GirderStop::TopPlateTooNarrow:
        return QStringLiteral("顶板宽度L1−2×t1不大于零：梁宽度L1须大于包板厚度t1的两倍！");
    case GirderStop::GirderTooShallow:
        return QStringLiteral("斜板垂直高度H−h1−t3−h3小于零：主梁总高度H不能小于包板高度h1、"
                              "加强板厚度t3与工字钢露出高度h3之和！");
    case GirderStop::BeamMomentYNotPositive:
        break;
    }
    return QStringLiteral("水平惯性距Iy不大于零，无法求截面模数Wy：斜板相对其垂直高度过短，"
                          "请检查侧板宽度L2、主梁总高度H和包板高度h1！");
}

QString StopRecordText(GirderStop stop) {
    switch (stop) {
    case GirderStop::BoxAreaZero:
        return QStringLiteral("截面面积S为零，无法求形心高度Yc");
    case GirderStop::BoxCentroidZero:
        return QStringLiteral("形心高度Yc为零，无法求截面模数Wx");
    case GirderStop::NoFlangeWidth:
        return QStringLiteral("上翼缘宽度B1和下翼缘宽度B2均为零，无法求截面模数Wy");
    case GirderStop::BeamAreaZero:
        return QStringLiteral("截面面积S为零，无法求形心高度C");
    case GirderStop::BeamCentroidZero:
        return QStringLiteral("形心高度C为零，无法求截面模数Wx");
    case GirderStop::GirderWidthZero:
        return QStringLiteral("梁宽度L1为零，无法求截面模数Wy");
    case GirderStop::ModulusXZero:
        return QStringLiteral("截面模数Wx为零，无法校核强度");
    case GirderStop::ModulusYZero:
        return QStringLiteral("截面模数Wy为零，无法校核强度");
    case GirderStop::TopPlateTooNarrow:
        return QStringLiteral("顶板宽度L1−2×t1不大于零：梁宽度L1不大于包板厚度t1的两倍");
    case GirderStop::GirderTooShallow:
        return QStringLiteral("斜板垂直高度H−h1−t3−h3小于零：主梁总高度H小于包板高度h1、"
                              "加强板厚度t3与工字钢露出高度h3之和");
    case GirderStop::BeamMomentYNotPositive:
        break;
    }
    return QStringLiteral("水平惯性矩Iy不大于零，无法求截面模数Wy：斜板相对其垂直高度过短");
}

GirderForm::GirderForm() : FormModel(girderSchema()) {
    addAction(SolveBoxAction, [this] { solveTab(GirderKind::Box); });
    addAction(ClearBoxAction, [this] { resetTab(GirderKind::Box, true); });
    addAction(EstimateAction, [this] { estimate(); });
    addAction(SolveBeamAction, [this] { solveTab(GirderKind::IBeam); });
    addAction(ClearBeamAction, [this] { resetTab(GirderKind::IBeam, true); });
}

GirderKind GirderForm::shownKind() const {
    return text(field::Tabs) == GirderTabCaptions()[1] ? GirderKind::IBeam : GirderKind::Box;
}

BoxSection GirderForm::boxSection() const {
    using namespace field;
    BoxSection section;
    section.topFlangeThickness = number(BoxTopFlangeThickness);
    section.bottomFlangeThickness = number(BoxBottomFlangeThickness);
    section.webThickness = number(BoxWebThickness);
    section.topFlangeWidth = number(BoxTopFlangeWidth);
    section.bottomFlangeWidth = number(BoxBottomFlangeWidth);
    section.webSpacing = number(BoxWebSpacing);
    section.webHeight = number(BoxWebHeight);
    return section;
}

IBeamSection GirderForm::beamSection() const {
    using namespace field;
    IBeamSection section;
    section.girderWidth = number(BeamGirderWidth);
    section.inclinedPlateLength = number(BeamInclinedPlateLength);
    section.reinforcingPlateWidth = number(BeamReinforcingPlateWidth);
    section.sidePlateHeight = number(BeamSidePlateHeight);
    section.beamHeight = number(BeamHeight);
    section.beamExposedHeight = number(BeamExposedHeight);
    section.sidePlateThickness = number(BeamSidePlateThickness);
    section.inclinedPlateThickness = number(BeamInclinedPlateThickness);
    section.reinforcingPlateThickness = number(BeamReinforcingPlateThickness);
    section.girderHeight = number(BeamGirderHeight);
    section.beamWidth = number(BeamWidth);
    section.beamArea = number(BeamArea);
    section.beamMomentX = number(BeamMomentX);
    section.beamMomentY = number(BeamMomentY);
    return section;
}

// A requirement left empty is the estimate from load and span, as the estimate would show it
// in its field; a requirement typed is used as it stands.
CraneParameters GirderForm::crane() const {
    CraneParameters crane{number(field::Load), number(field::Span), number(field::RequiredMomentX),
                          number(field::RequiredMomentY)};
    const bool proposeX = isBlank(field::RequiredMomentX);
    const bool proposeY = isBlank(field::RequiredMomentY);
    if (proposeX || proposeY) {
        const GirderSolve estimate =
            EstimateRequiredMoments(crane.load, crane.span, Working::ValuesOnly);
        auto shown = [&estimate](Result quantity) {
            return runtime::ReadNumber(
                ResultText(quantity, *estimate.value(quantity)).toStdString());
        };
        if (proposeX)
            crane.requiredMomentX = shown(Result::RequiredMomentX);
        if (proposeY)
            crane.requiredMomentY = shown(Result::RequiredMomentY);
    }
    return crane;
}

GirderSolve GirderForm::solve(GirderKind kind, Working working) const {
    if (kind == GirderKind::Box) {
        const BoxSection section = boxSection();
        return SolveBoxGirder(section, crane(), working);
    }
    const IBeamSection section = beamSection();
    return SolveIBeamGirder(section, crane(), working);
}

QString GirderForm::stopText(const runtime::RuntimeError &stop) const {
    return runtime::CauseText<GirderStop>(stop, StopText);
}

void GirderForm::resetTab(GirderKind kind, bool inputsToo) {
    for (const QString &name : TabFields(kind)) {
        const runtime::FormField &described = field(name);
        if (inputsToo || runtime::IsShown(described))
            setText(name, described.initialText);
    }
}

// A solve button stands on its girder's tab and is pressed only while the tab is shown; a
// case presses both, so that the girder of the tab it shows is solved. A solve puts back only
// its tab's results and verdicts: the other girder's stay, and a stop leaves none of an
// earlier solve beside its own.
void GirderForm::solveTab(GirderKind kind) {
    if (shownKind() != kind)
        return;
    if (showsResults()) // a fresh form, as a batch row's, has none to put back
        resetTab(kind, false);
    // The fields show values alone; the sheet works the formulas out when it is printed.
    GirderSolve solved;
    if (kind == GirderKind::Box) {
        const BoxSection section = boxSection();
        solved = SolveBoxGirder(section, fillRequirements(), Working::ValuesOnly);
    } else {
        const IBeamSection section = beamSection();
        solved = SolveIBeamGirder(section, fillRequirements(), Working::ValuesOnly);
    }
    showSolve(kind, solved);
}

// Read after the girder's section, as the engineer fills them in, so that every input is read
// before anything is written. A requirement left empty is then filled with the estimate, as
// the estimate button fills it, and taken as its field shows it, so that the stiffness is
// always checked against a requirement the engineer sees.
CraneParameters GirderForm::fillRequirements() {
    using namespace field;
    CraneParameters crane{number(Load), number(Span), number(RequiredMomentX),
                          number(RequiredMomentY)};
    const bool proposeX = isBlank(RequiredMomentX);
    const bool proposeY = isBlank(RequiredMomentY);
    propose(crane.load, crane.span, proposeX, proposeY);
    if (proposeX)
        crane.requiredMomentX = number(RequiredMomentX);
    if (proposeY)
        crane.requiredMomentY = number(RequiredMomentY);
    return crane;
}

// Each quantity reached, found in one pass over the steps, written in the order of the
// frames: a value that cannot be shown stops the writing there. Then the verdicts reached,
// and a step that could not be computed: the results before it stand, the cause is told.
void GirderForm::showSolve(GirderKind kind, const GirderSolve &solved) {
    std::array<std::optional<double>, ResultCount> reached;
    for (const runtime::CalculationStep &step : solved.steps)
        if (const std::optional<Result> quantity = QuantityOfStep(step.symbol))
            if (auto &value = reached[static_cast<std::size_t>(*quantity)]; !value)
                value = step.value;
    for (const auto &[quantity, name] : ResultFields(kind))
        if (const std::optional<double> &value = reached[static_cast<std::size_t>(quantity)])
            setText(name, ResultText(quantity, *value));
    if (solved.stiff)
        setText(StiffnessField(kind), StiffnessText(*solved.stiff));
    if (solved.strong)
        setText(StrengthField(kind), StrengthText(*solved.strong));
    if (solved.stop)
        throw *solved.stop;
}

// The estimate button: load and span read first, then both requirements proposed.
void GirderForm::estimate() {
    const double load = number(field::Load);
    const double span = number(field::Span);
    propose(load, span, true, true);
}

// The estimate fills the required moments of inertia, which the engineer may type over. The
// requirements it fills go back to their initial texts, then Ix is shown before a zero
// proposal asks for the basic parameters, Iy after it.
void GirderForm::propose(double load, double span, bool proposeX, bool proposeY) {
    if (!proposeX && !proposeY)
        return;
    if (proposeX)
        clear(field::RequiredMomentX);
    if (proposeY)
        clear(field::RequiredMomentY);
    const GirderSolve estimate = EstimateRequiredMoments(load, span, Working::ValuesOnly);
    const double requiredMomentX = *estimate.value(Result::RequiredMomentX);
    if (proposeX)
        setText(field::RequiredMomentX, ResultText(Result::RequiredMomentX, requiredMomentX));
    if (requiredMomentX == 0)
        inform({NoParametersMessage(), runtime::InformationMessage, NoParametersTitle()});
    if (proposeY)
        setText(field::RequiredMomentY,
                ResultText(Result::RequiredMomentY, *estimate.value(Result::RequiredMomentY)));
}

namespace {

// The girder of the tab shown passes when both its verdicts hold: stiffness (each moment of
// inertia reaches its requirement) and strength (the working stress within [σ]).
bool passes(const runtime::FormModel &form) {
    const GirderKind kind = static_cast<const GirderForm &>(form).shownKind();
    return form.text(StiffnessField(kind)) == StiffnessText(true) &&
           form.text(StrengthField(kind)) == StrengthText(true);
}

// The theoretical weight G per metre of the girder of the tab shown, as its field shows it.
std::optional<double> weightPerMetre(const runtime::FormModel &form) {
    const auto &girder = static_cast<const GirderForm &>(form);
    for (const auto &[quantity, name] : ResultFields(girder.shownKind())) {
        if (quantity != Result::Weight)
            continue;
        const std::string shown = form.text(name).toStdString();
        if (runtime::StartsWithNumber(shown))
            return runtime::ReadNumber(shown);
    }
    return std::nullopt;
}

// The plates of the girder of the tab shown: the thicknesses first, then the widths and
// heights of those plates. The I-beam's own sizes and table values come with the rolled beam
// chosen and are no plates to size.
QList<runtime::PlateField> plateFields(const runtime::FormModel &form) {
    using namespace field;
    if (static_cast<const GirderForm &>(form).shownKind() == GirderKind::Box)
        return {{BoxTopFlangeThickness, true}, {BoxBottomFlangeThickness, true},
                {BoxWebThickness, true},       {BoxTopFlangeWidth, false},
                {BoxBottomFlangeWidth, false}, {BoxWebSpacing, false},
                {BoxWebHeight, false}};
    return {{BeamSidePlateThickness, true},        {BeamInclinedPlateThickness, true},
            {BeamReinforcingPlateThickness, true}, {BeamSidePlateHeight, false},
            {BeamInclinedPlateLength, false},      {BeamReinforcingPlateWidth, false}};
}

} // namespace

runtime::FormDescription CorvellForm() {
    return {.info = {QStringLiteral("corvell"), QStringLiteral("【corvell】"),
                     QStringLiteral("起重机主梁截面选择：箱形主梁和工字钢包梁的截面参数、重量及刚度"
                                    "、强度校核")},
            .makeModel = [] { return std::make_unique<GirderForm>(); },
            .caseActions = {SolveBoxAction, SolveBeamAction},
            .sheet = girderSheet,
            .passes = passes,
            .weightPerMetre = weightPerMetre,
            .plateFields = plateFields};
}

} // namespace girder

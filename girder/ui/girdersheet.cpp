/*
 * Reads the window's fields into a box or I-beam section and the crane's basic parameters, solves
 * the girder on the tab shown, and gives the field names and texts the window uses for each result
 * and verdict. GirderSheet ties these together for the calculation sheet. It picks the kind from
 * the tab caption, collects the inputs of that tab plus the basic parameters, and runs the solve.
 * It then adds the verdicts and number formatting and hands over the solve and a sketch painter.
 * The result field tables are built once and shared by every caller.
 */
#include "ui/girdersheet.h"

#include "runtime/core/numbers.h"
#include "runtime/ui/handlers.h"
#include "ui/girderfields.h"
#include "ui/sectionsketch.h"

namespace girder {

GirderKind ShownKind(const runtime::FormFields &fields) {
    // Only the second caption selects the I-beam; any other tab text, an empty one included, gives
    // the box girder.
    return fields.text(field::Tabs) == GirderTabCaptions()[1] ? GirderKind::IBeam : GirderKind::Box;
}

BoxSection ReadBoxSection(const runtime::FormFields &fields) {
    using namespace field;
    BoxSection section;
    section.topFlangeThickness = fields.number(BoxTopFlangeThickness);
    section.bottomFlangeThickness = fields.number(BoxBottomFlangeThickness);
    section.webThickness = fields.number(BoxWebThickness);
    section.topFlangeWidth = fields.number(BoxTopFlangeWidth);
    section.bottomFlangeWidth = fields.number(BoxBottomFlangeWidth);
    section.webSpacing = fields.number(BoxWebSpacing);
    section.webHeight = fields.number(BoxWebHeight);
    return section;
}

IBeamSection ReadIBeamSection(const runtime::FormFields &fields) {
    using namespace field;
    IBeamSection section;
    section.girderWidth = fields.number(BeamGirderWidth);
    section.inclinedPlateLength = fields.number(BeamInclinedPlateLength);
    section.reinforcingPlateWidth = fields.number(BeamReinforcingPlateWidth);
    section.sidePlateHeight = fields.number(BeamSidePlateHeight);
    section.beamHeight = fields.number(BeamHeight);
    section.beamExposedHeight = fields.number(BeamExposedHeight);
    section.sidePlateThickness = fields.number(BeamSidePlateThickness);
    section.inclinedPlateThickness = fields.number(BeamInclinedPlateThickness);
    section.reinforcingPlateThickness = fields.number(BeamReinforcingPlateThickness);
    section.girderHeight = fields.number(BeamGirderHeight);
    section.beamWidth = fields.number(BeamWidth);
    section.beamArea = fields.number(BeamArea);
    section.beamMomentX = fields.number(BeamMomentX);
    section.beamMomentY = fields.number(BeamMomentY);
    return section;
}

CraneParameters ReadCraneParameters(const runtime::FormFields &fields) {
    return {fields.number(field::Load), fields.number(field::Span),
            fields.number(field::RequiredMomentX), fields.number(field::RequiredMomentY)};
}

GirderSolve SolveGirder(GirderKind kind, const runtime::FormFields &fields) {
    // The section is read before the basic parameters, as the window reads its fields.
    if (kind == GirderKind::Box) {
        // Held in a named local so the section's fields are read before ReadCraneParameters runs;
        // the order of evaluation of two call arguments is unspecified in C++.
        const BoxSection section = ReadBoxSection(fields);
        return SolveBoxGirder(section, ReadCraneParameters(fields));
    }
    const IBeamSection section = ReadIBeamSection(fields);
    return SolveIBeamGirder(section, ReadCraneParameters(fields));
}

const QList<std::pair<Result, QString>> &ResultFields(GirderKind kind) {
    using namespace field;
    // The order matters: addResults in the placements keeps every entry but TotalWeight, in this
    // order, as the rows of the section result column, and places TotalWeight in the verdict
    // frame.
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
    // Any kind other than Box gets the I-beam list.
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
        return runtime::ToQt(runtime::NumberText(static_cast<float>(value)));
    return runtime::ToQt(runtime::NumberText(value));
}

QString StiffnessText(bool holds) {
    return holds ? QStringLiteral("刚度合格") : QStringLiteral("刚度不合格");
}

QString StrengthText(bool holds) {
    return holds ? QStringLiteral("强度合格") : QStringLiteral("强度不合格");
}

QString NoParametersMessage() {
    return QStringLiteral("请输入起重机基本参数！");
}

QString NoParametersTitle() {
    return QStringLiteral("出错啦！");
}

namespace {

// The inputs of the tab shown and the basic parameters, with the required moments of inertia
// the solve reads; the other tab's inputs play no part.
QList<runtime::SheetInput> shownInputs(const runtime::FormFields &fields, GirderKind kind) {
    // Inputs in the hidden tab's input frame are left out of the sheet.
    const QString otherFrame =
        kind == GirderKind::Box ? QStringLiteral("Frame5") : QStringLiteral("Frame1");
    const QList<runtime::SheetInput> all = runtime::SheetInputs(fields);
    QList<runtime::SheetInput> inputs;
    // at counts every Input or Choice row, kept or skipped, so all[at] stays paired with row; this
    // relies on SheetInputs giving one entry per such row in table order.
    qsizetype at = 0;
    for (const runtime::FieldRow &row : fields.table()) {
        if (row.role != runtime::FieldRole::Input && row.role != runtime::FieldRole::Choice)
            continue;
        if (row.frame != otherFrame)
            inputs.append(all[at]);
        // The tab control has no frame, so it is never skipped and inputs.back() is its own entry.
        if (row.name == field::Tabs)
            inputs.back().caption = QStringLiteral("主梁型式"); // the tab has no caption of its own
        ++at;
    }
    // The required moments of inertia are added after the loop, captioned with the prefix 要求 and
    // the symbol in brackets, showing the field text as it stands.
    for (const QString &name : {field::RequiredMomentX, field::RequiredMomentY}) {
        const runtime::FieldRow &row = fields.row(name);
        inputs.append({QStringLiteral("要求") + row.caption, QStringLiteral("[%1]").arg(row.symbol),
                       fields.text(name), row.unit});
    }
    return inputs;
}

} // namespace

runtime::SheetContent GirderSheet(const runtime::FormFields &fields) {
    const GirderKind kind = ShownKind(fields);
    runtime::SheetContent sheet;
    // Inputs are gathered before the solve, so they appear on the sheet even when the solve fails.
    sheet.inputs = shownInputs(fields, kind);
    GirderSolve solve;
    try {
        solve = SolveGirder(kind, fields);
    } catch (const runtime::RuntimeError &error) {
        // On a read error the solve keeps its default state apart from stop, so the verdict checks
        // below add nothing unless stiff or strong was set.
        solve.stop = error; // a field that cannot be read
    }
    if (solve.stiff)
        sheet.verdicts.append({QStringLiteral("刚度校核"), StiffnessText(*solve.stiff)});
    if (solve.strong)
        sheet.verdicts.append({QStringLiteral("强度校核"), StrengthText(*solve.strong)});
    // The quantities the window shows are written as it shows them.
    sheet.valueText = [](const runtime::CalculationStep &step) {
        // Steps whose symbol maps to no Result get an empty text.
        const std::optional<Result> quantity = QuantityOfStep(step.symbol);
        return quantity ? ResultText(*quantity, step.value) : QString();
    };
    // Moved only after stiff and strong have been read for the verdicts.
    sheet.outcome = std::move(solve);
    // kind is captured by value, so the sketch drawn later matches the tab that was solved.
    sheet.picture = {SectionSketchSize, [kind](QPainter &painter, const QFont &) {
                         if (kind == GirderKind::Box)
                             PaintBoxSection(painter);
                         else
                             PaintIBeamSection(painter);
                     }};
    return sheet;
}

} // namespace girder

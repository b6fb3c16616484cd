/*
 * Describes every field of the girder window as rows of one static table: the tab choice; each
 * girder kind's input column, section results and verdicts; and the shared crane row with load,
 * span and the two required moments. Helpers turn a caption, symbol and unit into a row with
 * field, caption and unit geometry, so the rows of a column differ only in their top. The table is
 * built once on first use and handed out by reference, and GirderTabCaptions fixes the tab order
 * with the box girder first.
 */
#include "ui/girderfields.h"

#include <tuple>

namespace girder {
namespace {

using runtime::FieldRole;
using runtime::FieldRow;
using runtime::Reading;

// Where the caption, the field and the unit of a frame's rows stand.
struct RowColumns {
    // Pixel positions within a frame; the unit's left edge is derived from the field's.
    int labelLeft, labelWidth, fieldLeft, fieldWidth, unitWidth;
};

// A row of a frame whose top is y: caption on the left, the field, the unit after it.
FieldRow labelledRow(const QString &frame, int y, const RowColumns &columns, const QString &name,
                     FieldRole role, const QString &caption, const QString &symbol,
                     const QString &unit) {
    // Only input rows are read, leniently; every other role is written only, though the required
    // moments override this afterwards.
    const bool read = role == FieldRole::Input;
    // The field is 22 px high; caption and unit are 18 px high and 3 px lower, centring them
    // beside it, and the unit starts 4 px right of the field. The caption and unit names are the
    // field name plus a suffix. For Frame1 at y = 28 with columns {10, 92, 104, 70, 24}, the field
    // spans x 104–174 and the unit starts at 178.
    return {
        .name = name,
        .role = role,
        .caption = caption,
        .symbol = symbol,
        .unit = unit,
        .reading = read ? Reading::Lenient : Reading::None,
        .frame = frame,
        .geometry = {columns.fieldLeft, y, columns.fieldWidth, 22},
        .labelName = name + QStringLiteral("Caption"),
        .labelGeometry = {columns.labelLeft, y + 3, columns.labelWidth, 18},
        .unitName = name + QStringLiteral("Unit"),
        .unitGeometry = {columns.fieldLeft + columns.fieldWidth + 4, y + 3, columns.unitWidth, 18}};
}

// The caption, symbol and unit of a row in a column of rows.
struct RowText {
    QString name, caption, symbol, unit;
};

// Rows one under the other, pitch pixels apart from top on.
void addColumn(runtime::FieldTable &table, const QString &frame, int top, int pitch,
               const RowColumns &columns, FieldRole role, const QList<RowText> &rows) {
    // Row i sits at top + pitch·i: Frame1's seventh row, H, is at 28 + 32 × 6 = 220, and Frame5's
    // fourteenth is at 24 + 27 × 13 = 375.
    for (int row = 0; row < rows.size(); ++row)
        table.push_back(labelledRow(frame, top + pitch * row, columns, rows[row].name, role,
                                    rows[row].caption, rows[row].symbol, rows[row].unit));
}

// One girder kind's section results, frame "截面参数求解": both kinds show the same quantities,
// only the centroid goes by Yc on the box girder and by C on the I-beam girder.
struct SectionResults {
    QString frame;
    QString weight, area, centroid, momentX, modulusX, momentY, modulusY;
    QString centroidSymbol;
};

// Seven result rows at pitch 32 from y = 28, in the same order on both tabs.
void addSectionResults(runtime::FieldTable &table, const SectionResults &results) {
    addColumn(
        table, results.frame, 28, 32, RowColumns{10, 84, 96, 118, 34}, FieldRole::Result,
        {{results.weight, "理论重量G", "G", "Kg"},
         {results.area, "截面面积S", "S", "cm^2"},
         {results.centroid, "中心位置" + results.centroidSymbol, results.centroidSymbol, "cm"},
         {results.momentX, "垂直惯性距Ix", "Ix", "cm^4"},
         {results.modulusX, "截面模数Wx", "Wx", "cm^3"},
         {results.momentY, "水平惯性距Iy", "Iy", "cm^4"},
         {results.modulusY, "截面模数Wy", "Wy", "cm^3"}});
}

// One girder kind's frame "结果": the girder's total weight, then its stiffness and strength
// verdicts, which show their prompts until solved.
struct Verdicts {
    QString frame;
    int totalWeightTop;
    RowColumns totalWeightColumns;
    QString totalWeight, stiffness, strength;
    QRect stiffnessGeometry, strengthGeometry;
};

void addVerdicts(runtime::FieldTable &table, const Verdicts &verdicts) {
    table.push_back(labelledRow(
        verdicts.frame, verdicts.totalWeightTop, verdicts.totalWeightColumns, verdicts.totalWeight,
        FieldRole::Result, QStringLiteral("主梁总重"), {}, QStringLiteral("Kg")));
    // The verdicts have no caption or unit and start with their prompt texts, which clearing and
    // failed solves bring back.
    table.push_back({.name = verdicts.stiffness,
                     .role = FieldRole::Verdict,
                     .initialText = QStringLiteral("刚度校核"),
                     .frame = verdicts.frame,
                     .geometry = verdicts.stiffnessGeometry});
    table.push_back({.name = verdicts.strength,
                     .role = FieldRole::Verdict,
                     .initialText = QStringLiteral("强度校核"),
                     .frame = verdicts.frame,
                     .geometry = verdicts.strengthGeometry});
}

runtime::FieldTable girderTable() {
    using namespace field;
    runtime::FieldTable table;
    // The tab widget already exists in the window; this row makes it a choice whose items and
    // initial text are the tab captions.
    table.push_back({.name = Tabs,
                     .role = FieldRole::Choice,
                     .initialText = GirderTabCaptions().front(),
                     .control = runtime::FieldControl::Existing,
                     .items = GirderTabCaptions()});

    // The box girder inputs, all in mm.
    addColumn(table, "Frame1", 28, 32, RowColumns{10, 92, 104, 70, 24}, FieldRole::Input,
              {{BoxTopFlangeThickness, "上翼缘厚度t1", "t1", "mm"},
               {BoxBottomFlangeThickness, "下翼缘厚度t2", "t2", "mm"},
               {BoxWebThickness, "腹板厚度t3", "t3", "mm"},
               {BoxTopFlangeWidth, "上翼缘宽度B1", "B1", "mm"},
               {BoxBottomFlangeWidth, "下翼缘宽度B2", "B2", "mm"},
               {BoxWebSpacing, "腹板距离B3", "B3", "mm"},
               {BoxWebHeight, "腹板高度H", "H", "mm"}});
    addSectionResults(table, {"Frame2", BoxWeight, BoxArea, BoxCentroidHeight, BoxMomentX,
                              BoxModulusX, BoxMomentY, BoxModulusY, "Yc"});
    addVerdicts(table, {"Frame4", 30, RowColumns{14, 64, 80, 174, 24}, BoxTotalWeight, BoxStiffness,
                        BoxStrength, QRect(14, 66, 240, 24), QRect(272, 66, 240, 24)});

    // The I-beam inputs: plates in mm, then the I-beam's table area and moments; fourteen rows
    // need the tighter 27 px pitch.
    addColumn(table, "Frame5", 24, 27, RowColumns{8, 112, 122, 58, 32}, FieldRole::Input,
              {{BeamGirderWidth, "梁宽度L1", "L1", "mm"},
               {BeamInclinedPlateLength, "侧板宽度L2", "L2", "mm"},
               {BeamReinforcingPlateWidth, "加强板宽度L3", "L3", "mm"},
               {BeamSidePlateHeight, "包板高度h1", "h1", "mm"},
               {BeamHeight, "工字钢高度h2", "h2", "mm"},
               {BeamExposedHeight, "工字钢露出高度h3", "h3", "mm"},
               {BeamSidePlateThickness, "包板厚度t1", "t1", "mm"},
               {BeamInclinedPlateThickness, "斜板厚度t2", "t2", "mm"},
               {BeamReinforcingPlateThickness, "加强板厚度t3", "t3", "mm"},
               {BeamGirderHeight, "主梁总高度H", "H", "mm"},
               {BeamWidth, "工字钢宽度B", "B", "mm"},
               {BeamArea, "工字钢截面面积S", "S", "cm^2"},
               {BeamMomentX, "工字钢惯性距Ix", "Ix", "cm^4"},
               {BeamMomentY, "工字钢惯性距Iy", "Iy", "cm^4"}});
    addSectionResults(table,
                      {"Frame6", BeamGirderWeight, BeamGirderArea, BeamCentroidHeight,
                       BeamGirderMomentX, BeamModulusX, BeamGirderMomentY, BeamModulusY, "C"});
    addVerdicts(table,
                {"Frame7", 24, RowColumns{10, 60, 72, 146, 24}, BeamTotalWeight, BeamStiffness,
                 BeamStrength, QRect(10, 52, 240, 22), QRect(10, 80, 240, 22)});

    // One row: load and span typed in; the required moments of inertia proposed by the
    // estimate (or typed over it) and read by both solves.
    constexpr int y = 26;
    // Load and span share the row at y = 26. Load's unit ends at 106 + 64 + 4 + 16 = 190, so
    // span's caption starts at 204.
    table.push_back(labelledRow("Frame3", y, RowColumns{10, 96, 106, 64, 16}, Load,
                                FieldRole::Input, "载荷与葫芦总重", {}, "吨"));
    table.push_back(labelledRow("Frame3", y, RowColumns{204, 30, 236, 56, 16}, Span,
                                FieldRole::Input, "跨度", {}, "米"));
    for (auto [name, caption, left] :
         {std::tuple{RequiredMomentX, "Ix", 438}, std::tuple{RequiredMomentY, "Iy", 604}}) {
        // For Ix at left 438, the caption sits at 438, the field spans 456–556 and the unit starts
        // at 560; Iy follows the same layout from 604.
        FieldRow required = labelledRow("Frame3", y, RowColumns{left, 16, left + 18, 100, 34}, name,
                                        FieldRole::Result, caption, caption, "cm^4");
        // Coloured as results but read leniently, so a requirement typed over the estimate is what
        // the solves use.
        required.reading = Reading::Lenient;
        table.push_back(required);
    }
    return table;
}

} // namespace

// Index 0 is the box girder and 1 the I-beam girder; the tab row's initial text takes the first
// caption.
const QStringList &GirderTabCaptions() {
    static const QStringList captions{QStringLiteral("欧标箱行主梁"),
                                      QStringLiteral("国产工字钢包梁")};
    return captions;
}

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const runtime::FieldTable &GirderFields() {
    static const runtime::FieldTable table = girderTable();
    return table;
}

} // namespace girder

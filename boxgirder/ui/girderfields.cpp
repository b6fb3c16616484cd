/*
 * Describes the fields of the three windows as tables of name, caption, symbol, unit, initial
 * text, control kind and geometry, and joins those fields to GirderCalculation. TextsOf turns the
 * form's fields into a lookup by name. StoreCraneData and CheckSection read texts through that
 * lookup, convert them with FromQt, and pass them to the calculation's methods of the same names.
 * CheckSection computes the section and then the deflection, so the crane data should be stored
 * first for the deflection to use. The tables are function-local statics built on the first call.
 */
#include "ui/girderfields.h"

#include "runtime/ui/handlers.h"

namespace elsbrook {
namespace {

using runtime::FieldControl;
using runtime::FieldRole;
using runtime::FieldRow;
using runtime::Reading;

const QString Frame = QStringLiteral("Frame1");

// A row of the crane data: caption, field (or list), unit; rows 36 pixels apart. The loads and
// the span are read by the calculation module, as whole numbers.
FieldRow craneRow(int row, const QString &name, const QString &caption, const QString &symbol,
                  const QString &unit, const QString &labelName, const QString &unitName) {
    // Same layout as the placement rows: row 3 (duty) sits at 64 + 3·36 = 172.
    const int top = 64 + row * 36;
    return {.name = name,
            .caption = caption,
            .symbol = symbol,
            .unit = unit,
            .frame = Frame,
            .geometry = {92, top, 130, 26},
            .labelName = labelName,
            .labelGeometry = {24, top, 64, 26},
            .unitName = unitName,
            .unitGeometry = unitName.isEmpty() ? QRect() : QRect(230, top, 40, 26)};
}

FieldRow girderOption(const QString &name, const QString &caption, int left, bool chosen) {
    // An initial text of "1" marks the chosen option; StoreCraneData below compares the single
    // option's text with "1" to set the girder count.
    return {.name = name,
            .role = FieldRole::Choice,
            .caption = caption,
            .initialText = chosen ? QStringLiteral("1") : QString(),
            .control = FieldControl::Option,
            .frame = Frame,
            .geometry = {left, 28, 90, 24}};
}

// A plate dimension in mm: its letter right-aligned before the field; rows 36 pixels apart.
// The initial section is a 500 mm deep girder of 8 mm flanges and 6 mm webs.
FieldRow dimensionRow(int row, const QString &name, const QString &letter,
                      const QString &initialText) {
    // The label names run from Label1 to Label6 via row + 1, the same names SectionPlacements
    // gives these rows.
    const int top = 30 + row * 36;
    return {.name = name,
            .caption = letter,
            .symbol = letter,
            .unit = QStringLiteral("mm"),
            .initialText = initialText,
            .frame = Frame,
            .geometry = {66, top, 116, 26},
            .labelName = QStringLiteral("Label%1").arg(row + 1),
            .labelGeometry = {16, top, 40, 26},
            .labelAlignment = Qt::AlignRight | Qt::AlignVCenter};
}

// A value label of the result window; its caption is the words of the separate caption label
// before it, which the window draws itself (in green, with the unit's exponent raised).
FieldRow result(const QString &name, const QString &caption, const QString &symbol,
                const QString &unit, FieldRole role = FieldRole::Result) {
    // The role defaults to Result, and only the verdict row overrides it.
    return {.name = name,
            .role = role,
            .caption = caption,
            .symbol = symbol,
            .unit = unit,
            .control = FieldControl::Existing};
}

} // namespace

const runtime::FieldTable &CraneFields() {
    static const runtime::FieldTable table{
        // The single-girder crane is the usual case.
        girderOption(field::SingleGirder, "单梁", 24, true),
        girderOption(field::DoubleGirder, "双梁", 140, false),
        craneRow(0, field::Lift, "起重量", "G", "吨", "Label2", "Label5"),
        craneRow(1, field::Trolley, "小车重", "Gxc", "吨", "Label8", "Label7"),
        craneRow(2, field::Span, "跨  度", "L", "米", "Label3", "Label6"),
        [] {
            // Built as a plain crane row and then turned into an editable list, so a class can be
            // typed as well as picked; the tests expect a text naming no class to throw at first
            // and to keep the previous class later.
            FieldRow duty = craneRow(3, field::Duty, "工作制", {}, {}, "Label4", {});
            duty.role = FieldRole::Choice;
            duty.initialText = QStringLiteral("A3");
            duty.control = FieldControl::List;
            duty.items = {"A2", "A3", "A4", "A5", "A6", "A7"};
            duty.editable = true;
            return duty;
        }(),
    };
    return table;
}

const runtime::FieldTable &SectionFields() {
    // These initial texts equal the tests' "initial section", which gives A = 106 cm² and a
    // centroid at (150, 250) mm.
    static const runtime::FieldTable table{
        dimensionRow(0, field::Height, "H", "500"),
        dimensionRow(1, field::Width, "B", "300"),
        dimensionRow(2, field::WebSpacing, "B1", "250"),
        dimensionRow(3, field::TopFlange, "T1", "8"),
        dimensionRow(4, field::BottomFlange, "T2", "8"),
        dimensionRow(5, field::Web, "T3", "6"),
    };
    return table;
}

const runtime::FieldTable &ResultFields() {
    static const runtime::FieldTable table{
        result(field::Iz, "惯性矩", "Iz", "cm^4"),
        result(field::Iy, "惯性矩", "Iy", "cm^4"),
        result(field::Wzs, "抗弯模量", "Wzs", "cm^3"),
        result(field::Wzx, "抗弯模量", "Wzx", "cm^3"),
        result(field::Wyz, "抗弯模量", "Wyz", "cm^3"),
        result(field::Wyy, "抗弯模量", "Wyy", "cm^3"),
        result(field::Sz, "半截面静矩", "Sz", "cm^3"),
        result(field::Area, "截面积", "A", "cm^2"),
        result(field::Weight, "每米重", "Q", "Kg/m"),
        result(field::Centroid, "形心坐标", "(z,y)", "mm"),
        result(field::DeflectionLine, "跨中挠度", "f", "cm"),
        result(field::Verdict, "结论", {}, {}, FieldRole::Verdict),
    };
    return table;
}

runtime::ProgramInfo CaseInfo(const QString &windowCaption) {
    // The program name and the fixed description are shared by every window; only the caption
    // varies.
    return {QStringLiteral("elsbrook"), windowCaption,
            QStringLiteral("箱形主梁截面几何参数计算与跨中挠度校核")};
}

FieldText TextsOf(const runtime::FormFields &fields) {
    // The lambda captures fields by reference, so the lookup must not outlive the FormFields it
    // reads.
    return [&fields](const QString &name) { return fields.text(name); };
}

void StoreCraneData(GirderCalculation &calculation, const FieldText &text) {
    using runtime::FromQt;
    calculation.StoreCraneData(FromQt(text(field::Duty)), FromQt(text(field::Lift)),
                               FromQt(text(field::Trolley)), FromQt(text(field::Span)),
                               text(field::SingleGirder) == QStringLiteral("1"));
}

void CheckSection(GirderCalculation &calculation, const FieldText &text) {
    using runtime::FromQt;
    // The six texts are passed in the order H, B, B1, T1, T2, T3, the order ComputeSection takes
    // in the tests.
    calculation.ComputeSection(FromQt(text(field::Height)), FromQt(text(field::Width)),
                               FromQt(text(field::WebSpacing)), FromQt(text(field::TopFlange)),
                               FromQt(text(field::BottomFlange)), FromQt(text(field::Web)));
    // If ComputeSection throws, the deflection step is skipped, and the tests expect the earlier
    // results to stay.
    calculation.ComputeDeflection();
}

} // namespace elsbrook

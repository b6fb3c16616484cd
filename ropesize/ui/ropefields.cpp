#include "ui/ropefields.h"

#include "core/ropesizing.h"
#include "runtime/ui/formwidgets.h"

namespace ropesize {
namespace {

using runtime::FieldControl;
using runtime::FieldRole;
using runtime::FieldRow;
using runtime::Reading;

// Two rows per frame: the caption right-aligned on the left, the control on the right.
constexpr int LabelX = 12;
constexpr int LabelWidth = 246;
constexpr int FieldX = 262;
constexpr int FieldWidth = 124;
constexpr int RowHeight = 22;
constexpr int RowY[] = {22, 52};

FieldRow row(int rowInFrame, const QString &frame, const QString &name, FieldRole role,
             const QString &labelName, const QString &caption, const QString &unit,
             Reading reading) {
    const int y = RowY[rowInFrame];
    return {.name = name,
            .role = role,
            .caption = caption,
            .unit = unit,
            .reading = reading,
            .frame = frame,
            .geometry = {FieldX, y, FieldWidth, RowHeight},
            .labelName = labelName,
            .labelGeometry = {LabelX, y, LabelWidth, RowHeight},
            .labelAlignment = Qt::AlignRight | Qt::AlignVCenter};
}

// The symbol the calculation sheet writes for the field.
FieldRow withSymbol(FieldRow field, const QString &symbol) {
    field.symbol = symbol;
    return field;
}

// A list of fixed values that the engineer may also type into; a typed value that is none of
// them is refused when the focus leaves the list.
template <typename Texts>
FieldRow choiceRow(int rowInFrame, const QString &name, const QString &labelName,
                   const QString &caption, const QString &unit, Reading reading, const Texts &texts,
                   const QString &initialText) {
    FieldRow choice = row(rowInFrame, QStringLiteral("Frame4"), name, FieldRole::Choice, labelName,
                          caption, unit, reading);
    choice.control = FieldControl::List;
    choice.editable = true;
    for (std::string_view text : texts)
        choice.items << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    choice.initialText = initialText;
    return choice;
}

std::vector<std::string_view> constructionNames() {
    std::vector<std::string_view> names;
    for (const Construction &construction : Constructions())
        names.push_back(construction.name);
    return names;
}

} // namespace

const runtime::FieldTable &RopeFields() {
    const QString inputFrame = runtime::ArrayName("Frame3", 0);
    const QString resultFrame = runtime::ArrayName("Frame3", 1);
    static const runtime::FieldTable table{
        withSymbol(row(0, inputFrame, field::Force, FieldRole::Input,
                       runtime::ArrayName("Label1", 0), "&A.钢丝绳受力(单位:吨力)：", "吨力",
                       Reading::Lenient),
                   "F"),
        withSymbol(row(1, inputFrame, field::SafetyFactor, FieldRole::Input,
                       runtime::ArrayName("Label2", 0), "&B.安全系数 ：", "", Reading::Lenient),
                   "K"),
        // At start the lists show the third grade and the first construction.
        withSymbol(choiceRow(0, field::Grade, "Label4", "&C.钢丝绳强度等级(公斤/平方毫米 ):",
                             "kgf/mm²", Reading::Lenient, StrengthGrades(), "150"),
                   "σb"),
        choiceRow(1, field::Construction, "Label5", "&D.钢丝绳型号:", "", Reading::None,
                  constructionNames(), "6×19"),
        row(0, resultFrame, field::Diameter, FieldRole::Result, runtime::ArrayName("Label1", 1),
            "钢丝绳直径(单位:毫米)：", "mm", Reading::None),
        row(1, resultFrame, field::Margin, FieldRole::Result, runtime::ArrayName("Label2", 1),
            "强度裕度(单位:%)：", "%", Reading::None),
    };
    return table;
}

} // namespace ropesize

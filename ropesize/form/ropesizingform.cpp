#include "form/ropesizingform.h"

#include "core/stringtable.h"
#include "runtime/core/fieldreading.h"
#include "runtime/core/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <exception>
#include <string_view>

namespace ropesize {
namespace {

using runtime::FieldKind;
using runtime::FieldRole;
using runtime::FormField;
using runtime::Range;
using runtime::Reading;
using runtime::Required;

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A list of fixed values that the engineer may also type into; a typed value that is none of
// them is refused when the engineer leaves the list (acceptChoice).
template <typename Texts>
FormField choice(const QString &name, const QString &caption, const QString &recordCaption,
                 const QString &symbol, const QString &unit, Reading reading, const Texts &texts,
                 const QString &initialText, runtime::Takes takes = {}) {
    FormField list{.name = name,
                   .role = FieldRole::Choice,
                   .caption = caption,
                   .symbol = symbol,
                   .unit = unit,
                   .reading = reading,
                   .takes = takes,
                   .initialText = initialText,
                   .kind = FieldKind::List,
                   .editable = true,
                   .recordCaption = recordCaption};
    for (std::string_view text : texts)
        list.items << fromView(text);
    return list;
}

std::vector<std::string_view> constructionNames() {
    std::vector<std::string_view> names;
    for (const Construction &construction : Constructions())
        names.push_back(construction.name);
    return names;
}

// The inputs frame, the lists (showing the third grade and the first construction at start),
// and the results, in reading order. A rope is sized for a force and a factor that are given
// and greater than 0; the safety factor is taken as typed (4.5, 5.6). The sheet names each
// field without the list letter and the unit its caption carries.
const runtime::SharedSchema &ropeSchema() {
    static const runtime::SharedSchema schema =
        std::make_shared<runtime::FormSchema>(runtime::FormTable{
            {.name = field::Force,
             .caption = "&A.钢丝绳受力(单位:吨力)：",
             .symbol = "F",
             .unit = "吨力",
             .reading = Reading::Lenient,
             .takes = Required(Range::Positive),
             .recordCaption = "钢丝绳受力"},
            {.name = field::SafetyFactor,
             .caption = "&B.安全系数 ：",
             .symbol = "K",
             .reading = Reading::Lenient,
             .takes = Required(Range::Positive),
             .recordCaption = "安全系数"},
            choice(field::Grade, "&C.钢丝绳强度等级(公斤/平方毫米 ):", "钢丝绳强度等级", "σb",
                   "kgf/mm²", Reading::Lenient, StrengthGrades(), "150", Required(Range::Positive)),
            choice(field::Construction, "&D.钢丝绳型号:", "钢丝绳型号", "", "", Reading::None,
                   constructionNames(), "6×19"),
            {.name = field::Diameter,
             .role = FieldRole::Result,
             .caption = "钢丝绳直径(单位:毫米)：",
             .unit = "mm",
             .recordCaption = "钢丝绳直径"},
            {.name = field::Margin,
             .role = FieldRole::Result,
             .caption = "强度裕度(单位:%)：",
             .unit = "%",
             .recordCaption = "强度裕度"},
        });
    return schema;
}

// The rope force is typed in tonne-force, which the window's caption spells out ("吨力").
QString recordUnit(const runtime::SheetInput &input) {
    return input.symbol == u"F" ? QStringLiteral("tf") : input.unit;
}

// The diameter and the margin as a record states them: the standard size, or the computed
// diameter marked as no standard size, and the margin in whole per cent.
QList<runtime::SheetVerdict> ropeVerdicts(const runtime::FormModel &form,
                                          const RopeSizing &sizing) {
    const QString diameter =
        DiameterNumberText(sizing) +
        (sizing.standardSize
             ? QStringLiteral(" mm（%1系列标准直径）").arg(form.text(field::Construction))
             : QStringLiteral(" mm（计算值，不是标准直径）"));
    QList<runtime::SheetVerdict> verdicts{{form.field(field::Diameter).recordCaption, diameter}};
    if (sizing.margin)
        verdicts.append({form.field(field::Margin).recordCaption, MarginText(sizing) + u'%'});
    return verdicts;
}

// The sizing of the rope in the form. The diameter is written to one decimal and the margin in
// whole per cent, as their fields show them; the forces and the required diameter to four
// significant digits.
runtime::SheetContent ropeSheet(const runtime::FormModel &form) {
    const auto &rope = static_cast<const RopeSizingForm &>(form);
    runtime::SheetContent sheet;
    sheet.inputs = runtime::SheetInputs(form);
    for (runtime::SheetInput &input : sheet.inputs)
        input.unit = recordUnit(input);
    RopeSizing sizing;
    try {
        // The sheet works on values of its own: the form's are kept for its next calculation.
        RopeValues values;
        sizing = SizeRope(values, rope.rope(), StringTable::RopeDiameters());
    } catch (const runtime::RuntimeError &error) {
        sizing.stop = error; // a field that cannot be read
    }
    if (sizing.stop)
        sizing.stop = runtime::RuntimeError(sizing.stop->kind(), StopText(sizing).toStdString());
    const QString size = DiameterNumberText(sizing);
    const QString margin = MarginText(sizing);
    sheet.valueText = [size, margin](const runtime::CalculationStep &step) {
        if (step.symbol == "d")
            return size;
        return step.symbol == "η" ? margin : QString();
    };
    if (!sizing.stop)
        sheet.verdicts = ropeVerdicts(form, sizing);
    sheet.outcome = std::move(sizing);
    return sheet;
}

} // namespace

QString DiameterNumberText(const RopeSizing &sizing) {
    return QString::fromStdString(runtime::FormatNumber(sizing.diameter, "###0.0"));
}

QString DiameterText(const RopeSizing &sizing) {
    const QString size = DiameterNumberText(sizing);
    return sizing.standardSize || sizing.stop ? size : size + QStringLiteral("（计算值）");
}

QString BeyondSeriesText(const RopeSizing &sizing, const QString &construction) {
    if (sizing.stop || sizing.standardSize || sizing.largestSize == 0)
        return {};
    return QStringLiteral("所需钢丝绳直径%1 mm超出%2系列的标准直径（最大%3 mm），"
                          "所示直径为计算值，不是标准直径。")
        .arg(DiameterNumberText(sizing), construction,
             QString::fromStdString(runtime::FormatNumber(sizing.largestSize, "###0.0")));
}

QString MarginText(const RopeSizing &sizing) {
    return sizing.margin ? QString::fromStdString(runtime::NumberText(*sizing.margin)) : QString();
}

QString StopText(const RopeSizing &sizing) {
    if (!sizing.stop)
        return {};
    if (sizing.stop->is(TableStop::NoText))
        return QStringLiteral("找不到编号为%1的字符串资源").arg(sizing.missingText);
    return QString::fromUtf8(sizing.stop->what());
}

RopeSizingForm::RopeSizingForm() : FormModel(ropeSchema()) {
    addAction(CalculateAction, [this] { calculate(); });
    addAction(SupportAction, [this] { openSupportPage(); });
}

RopeInputs RopeSizingForm::rope() const {
    return {number(field::Force), number(field::SafetyFactor), number(field::Grade),
            text(field::Construction).toStdString()};
}

void RopeSizingForm::tell(const QString &text, int kind) {
    inform(runtime::FormMessage{text, kind, ProgramTitle});
}

bool RopeSizingForm::acceptChoice(const QString &list) {
    if (field(list).items.contains(text(list)))
        return true;
    tell(QStringLiteral("不得输入,只供选择!"), runtime::InformationMessage);
    setText(list, field(list).initialText);
    return false;
}

void RopeSizingForm::calculate() {
    // The engineer leaves the lists for the button: a typed value that is none of a list's
    // items is refused on the way, and nothing is calculated.
    if (!acceptChoice(field::Grade) || !acceptChoice(field::Construction))
        return;
    // A calculation that stops shows neither the diameter nor a margin of an earlier rope. Its
    // cause is told in a box titled as all of ibbrin's boxes are.
    resetResults();
    try {
        const RopeSizing sizing = SizeRope(values_, rope(), StringTable::RopeDiameters());
        if (sizing.stop) {
            tell(StopText(sizing));
            values_.noStandardSize = false;
            return;
        }
        setText(field::Diameter, DiameterText(sizing));
        setText(field::Margin, MarginText(sizing));
        // A rope beyond the series is no rope one can buy: the engineer is told so.
        const QString beyond = BeyondSeriesText(sizing, text(field::Construction));
        if (!beyond.isEmpty())
            tell(beyond);
    } catch (const std::exception &error) {
        tell(QString::fromUtf8(error.what()));
        values_.noStandardSize = false;
    }
}

QString RopeSizingForm::InstalledSupportPage() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/cranecalc/ibbrin/index.html"));
}

QString RopeSizingForm::supportPage() const {
    return supportPage_.isEmpty() ? InstalledSupportPage() : supportPage_;
}

void RopeSizingForm::openSupportPage() {
    const QString file = supportPage();
    const QString page = QDir::toNativeSeparators(file);
    if (!QFileInfo(file).isFile()) {
        tell(QStringLiteral("找不到技术支持网页：%1").arg(page));
        return;
    }
    if (!pageOpener_ || !pageOpener_(QUrl::fromLocalFile(file)))
        tell(QStringLiteral("无法在浏览器中打开技术支持网页：%1").arg(page));
}

runtime::FormDescription IbbrinForm() {
    return {.info = {ProgramTitle, ProgramTitle,
                     QStringLiteral("钢丝绳选择计算：由钢丝绳受力、安全系数、强度等级和"
                                    "型号求标准钢丝绳直径及强度裕度")},
            .makeModel = [] { return std::make_unique<RopeSizingForm>(); },
            .caseActions = {CalculateAction},
            .sheet = ropeSheet};
}

} // namespace ropesize

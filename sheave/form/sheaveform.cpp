#include "form/sheaveform.h"

#include "runtime/core/numbers.h"

#include <algorithm>
#include <string>

namespace sheave {
namespace {

using runtime::FieldKind;
using runtime::FieldRole;
using runtime::FormField;
using runtime::Reading;

// An option of the choice of arrangement; arrangement 1 is chosen at start.
FormField arrangement(int k, const QString &caption) {
    return {.name = field::ArrangementOptions[k - 1],
            .role = FieldRole::Choice,
            .caption = caption,
            .initialText = k == 1 ? QStringLiteral("1") : QString(),
            .kind = FieldKind::Option,
            .group = QStringLiteral("Frame2")};
}

// A dimension of the hoist, read leniently as the engineer types it, with the values it takes.
// The window's captions are mostly the symbol alone ("   R1"); the sheet names what it is.
FormField dimension(const QString &name, const QString &caption, const QString &recordCaption,
                    const QString &symbol, const QString &initialText, runtime::Takes takes,
                    const QString &unit = QStringLiteral("mm")) {
    return {.name = name,
            .caption = caption,
            .symbol = symbol,
            .unit = unit,
            .reading = Reading::Lenient,
            .takes = takes,
            .initialText = initialText,
            .recordCaption = recordCaption};
}

using runtime::Optional;
using runtime::Range;
using runtime::Required;

const runtime::SharedSchema &sheaveSchema() {
    static const runtime::SharedSchema schema =
        std::make_shared<runtime::FormSchema>(runtime::FormTable{
            {.name = field::Report, .role = FieldRole::Result},
            // Rope led off on the same side (1, 2, 3, 7, 8), then on the opposite side.
            arrangement(1, "所有动滑轮大小相等"),
            arrangement(2, "动滑轮中间有一个小滑轮"),
            arrangement(3, "动滑轮中间有两个大滑轮"),
            arrangement(7, "带平衡臂动滑轮大小相等"),
            arrangement(8, "带平衡臂中有两个大滑轮"),
            arrangement(4, "所有动滑轮大小相等"),
            arrangement(5, "动滑轮中间有一个小滑轮"),
            arrangement(6, "动滑轮中间有两个大滑轮"),
            arrangement(9, "带平衡臂动滑轮大小相等"),
            arrangement(10, "带平衡臂中有两个大滑轮"),
            // The dimensions row by row across the window's two columns. A lift of 0 gives the
            // one line of the upper limit; the fixed sheave may hang above the drum axis (h < 0)
            // and the balance arm point above it (h1 < 0). R3, R4, h1 and l1 belong to some
            // arrangements only: hidden for the others, they may stay empty there.
            dimension(field::LiftHeight, "起升高度H", "起升高度", "H", "34000",
                      Required(Range::NonNegative)),
            dimension(field::MovingSheave, "   R1", "动滑轮半径", "R1", "450",
                      Required(Range::Positive)),
            dimension(field::UpperLimit, "上极限h0",
                      "吊钩在上极限位置时滑轮组轴线在卷筒轴线下的深度", "h0", "2884",
                      Required(Range::Positive)),
            dimension(field::FixedSheave, "   R2", "定滑轮半径", "R2", "450",
                      Required(Range::Positive)),
            dimension(field::FixedSheaveX, "   l0", "卷筒轴线至定滑轮轴线的水平距离", "l0", "1565",
                      Required(Range::Positive)),
            dimension(field::SmallSheave, "小滑轮R3", "小动滑轮半径", "R3", "300",
                      Optional(Range::Positive)),
            dimension(field::FixedSheaveDrop, "    h", "定滑轮轴线在卷筒轴线下的深度", "h", "0",
                      Required(Range::Any)),
            dimension(field::LargeSheave, "大滑轮R4", "大动滑轮半径", "R4", "560",
                      Optional(Range::Positive)),
            dimension(field::DrumRadius, "   R0", "卷筒半径", "R0", "800",
                      Required(Range::Positive)),
            dimension(field::ReevingRatio, "滑轮倍率n", "滑轮组倍率", "n", "6",
                      Required(Range::Positive), {}),
            dimension(field::BalanceArmX, "   l1", "卷筒轴线至平衡臂点的水平距离", "l1", "2068",
                      Optional(Range::Positive)),
            dimension(field::BalanceArmDrop, "   h1", "平衡臂点在卷筒轴线下的深度", "h1", "625",
                      Optional(Range::Any)),
        });
    return schema;
}

// A dimension as the calculation takes it. A field that is empty where the arrangement needs it,
// holds no number or lies outside its values stops the calculation with the dimension's name as
// the engineer knows it from its caption, without the blanks that line the captions up; so does
// a number beyond the range of a double. A dimension of the arrangement is needed even where the
// table lets the field stay empty for the others.
double readDimension(const runtime::FormModel &form, const QString &name) {
    const FormField &described = form.field(name);
    const QString dimension = described.caption.trimmed();
    runtime::Takes takes = described.takes;
    takes.required = true;
    try {
        return runtime::ReadFieldNumber(form.text(name).toStdString(), described.reading,
                                        dimension.toStdString(), form.schema().wording(), takes);
    } catch (const runtime::RuntimeError &error) {
        if (error.kind() != runtime::ErrorKind::Overflow)
            throw;
        throw runtime::RuntimeError(error.kind(), dimension.toStdString() +
                                                      " 的数值过大，超出计算范围（" + error.what() +
                                                      "）");
    }
}

// Appends the report line of a row, as ReportLine words it. A height without a balance in the
// search range names the range instead of a distance: its end is no balance position.
void appendLine(std::string &lines, const BalanceRow &row) {
    lines += "\n  高度为：";
    lines += runtime::NumberTextLeadingBlank(row.height);
    if (!row.balanced) {
        lines += "mm 时, 距离x在 ";
        lines += runtime::NumberText(LowerSearchBound);
        lines += "～";
        lines += runtime::NumberText(row.upperBound);
        lines += " mm 内无平衡位置";
        return;
    }
    lines += "mm 时, 滑轮与卷筒的距离x为：";
    lines += runtime::NumberTextLeadingBlank(row.distance);
    lines += " mm";
}

// The words of a report's stop, naming the height where a row could not be computed.
QString atStopHeight(const BalanceReport &report, QString (*words)(SheaveStop)) {
    const QString cause = runtime::CauseText<SheaveStop>(*report.stop, words);
    if (!report.stopHeight)
        return cause;
    return QStringLiteral("高度为 %1 mm 时，%2")
        .arg(QString::fromStdString(runtime::NumberText(*report.stopHeight)), cause);
}

// The report's stop as the engineer reads it in the message.
runtime::RuntimeError wordedStop(const BalanceReport &report) {
    return runtime::RuntimeError(report.stop->kind(), ReportStopText(report).toStdString());
}

// A length in mm as the sheet writes it: to a tenth of a millimetre where it has one, whole
// millimetres otherwise, as the dimensions are typed.
QString millimetres(double length) {
    QString text = QString::fromStdString(runtime::FormatNumber(length, "0.0"));
    if (text.endsWith(QStringLiteral(".0")))
        text.chop(2);
    return text == u"-0" ? QStringLiteral("0") : text;
}

// How each row of the report is found: the condition the search solves and when it ends.
QString searchNote() {
    return QStringLiteral("平衡条件：吊钩滑轮组所受各钢丝绳分支的水平分力之和最小，"
                          "ΣFx(x, y) → min；在 1 ≤ x ≤ l0−1 内按 %1 法（黄金分割）搜索 x，"
                          "区间两端满足 |1 − a/b| < %2 时取区间中点 x = (a+b)/2，"
                          "吊钩深度 y 自 h0 起每 %3 mm 一行至 H+h0。")
        .arg(QString::fromStdString(runtime::NumberText(SectionRatio)),
             QString::fromStdString(runtime::NumberText(StopTolerance)),
             QString::fromStdString(runtime::NumberText(HeightStep)));
}

// The balance distance of a row as the sheet writes it: whole mm, or the search range in which
// the height has no balance.
QString distanceCell(const BalanceRow &row) {
    if (!row.balanced)
        return QStringLiteral("%1～%2 内无平衡位置")
            .arg(millimetres(LowerSearchBound), millimetres(row.upperBound));
    return QString::fromStdString(row.distance);
}

// The report as a table, one row per height: the depth y of the block, its height above the
// lowest position and the balance distance x, each once.
runtime::SheetTable reportTable(const BalanceReport &report) {
    runtime::SheetTable table{QStringLiteral("各高度下滑轮与卷筒的距离 x"),
                              searchNote(),
                              {QStringLiteral("序号"), QStringLiteral("吊钩深度 y (mm)"),
                               QStringLiteral("高度 H+h0−y (mm)"),
                               QStringLiteral("滑轮与卷筒的距离 x (mm)")},
                              {}};
    int number = 0;
    for (const BalanceRow &row : report.rows)
        table.rows.append({QString::number(++number), millimetres(row.y), millimetres(row.height),
                           distanceCell(row)});
    return table;
}

// "a～b", or "a" alone when both are the same.
QString span(const QString &from, const QString &to) {
    return from == to ? from : from + u'～' + to;
}

// What the report comes to, for a checker reading the conclusions first: the range of the
// balance distances found, and the heights that have no balance in the search range.
QList<runtime::SheetVerdict> reportVerdicts(const BalanceReport &report) {
    QList<double> distances;
    QList<const BalanceRow *> unbalanced;
    for (const BalanceRow &row : report.rows) {
        if (row.balanced)
            distances << runtime::ReadNumber(row.distance);
        else
            unbalanced << &row;
    }
    QList<runtime::SheetVerdict> verdicts;
    if (!distances.isEmpty()) {
        const auto [least, most] = std::minmax_element(distances.begin(), distances.end());
        verdicts.append({QStringLiteral("滑轮与卷筒的距离 x"),
                         QStringLiteral("%1 mm（%2 个高度）")
                             .arg(span(millimetres(*least), millimetres(*most)))
                             .arg(distances.size())});
    }
    if (!unbalanced.isEmpty()) {
        const QString first = millimetres(unbalanced.front()->height);
        const QString last = millimetres(unbalanced.back()->height);
        const QString heights = first == last
                                    ? QStringLiteral("高度 %1 mm").arg(first)
                                    : QStringLiteral("高度 %1～%2 mm 之间").arg(first, last);
        verdicts.append({QStringLiteral("无平衡位置"),
                         QStringLiteral("%1 个高度（%2）在 x = %3 mm 内无平衡位置")
                             .arg(unbalanced.size())
                             .arg(heights, span(millimetres(LowerSearchBound),
                                                millimetres(unbalanced.front()->upperBound)))});
    }
    return verdicts;
}

// The inputs in table order; each arrangement's option is named with the side its rope leaves
// the drum on, as the window's group captions show it, and numbered as its sketch.
QList<runtime::SheetInput> sheetInputs(const runtime::FormModel &form) {
    QList<runtime::SheetInput> inputs = runtime::SheetInputs(form);
    qsizetype i = 0;
    for (const FormField &described : form.table()) {
        if (!runtime::IsGiven(described))
            continue;
        if (const int k = static_cast<int>(field::ArrangementOptions.indexOf(described.name)) + 1) {
            inputs[i].caption.prepend(SameSideLeadOff(k) ? QStringLiteral("同侧下绳　")
                                                         : QStringLiteral("异侧下绳　"));
            inputs[i].symbol = QString::number(k);
        }
        ++i;
    }
    return inputs;
}

// The balance report of the hoist in the form: the condition the search solves and its
// tolerance, the steps that fix the search, and the report lines as its table. The sketch is
// the view's.
runtime::SheetContent sheaveSheet(const runtime::FormModel &form) {
    const auto &sheave = static_cast<const SheaveForm &>(form);
    runtime::SheetContent sheet;
    sheet.inputs = sheetInputs(form);
    BalanceReport report;
    try {
        const HoistInputs hoist = sheave.hoist();
        report = ReportBalance(hoist.layout, hoist.H, hoist.arrangement);
    } catch (const runtime::RuntimeError &error) {
        report.stop = error; // a field that cannot be read
    }
    if (report.stop)
        report.stop =
            runtime::RuntimeError(report.stop->kind(), ReportStopCause(report).toStdString());
    sheet.valueText = [](const runtime::CalculationStep &step) { return millimetres(step.value); };
    sheet.tables.append(reportTable(report));
    sheet.verdicts = reportVerdicts(report);
    sheet.outcome = std::move(report);
    return sheet;
}

} // namespace

bool DimensionUsed(const QString &name, int arrangement) {
    if (name == field::SmallSheave)
        return UsesSmallSheave(arrangement);
    if (name == field::LargeSheave)
        return UsesLargeSheave(arrangement);
    if (name == field::BalanceArmDrop || name == field::BalanceArmX)
        return UsesBalanceArm(arrangement);
    return true;
}

QString StopCause(SheaveStop stop) {
    switch (stop) {
    case SheaveStop::NoArrangement:
        return QStringLiteral("未选择钢丝绳缠绕方式");
    case SheaveStop::DimensionOutOfRange:
        return QStringLiteral("尺寸数值过大，超出计算范围（溢出）");
    case SheaveStop::BlockUnderDrum:
        return QStringLiteral("动滑轮轴线与卷筒轴线在同一铅垂线上（x = 0），钢丝绳的方向无法确定");
    case SheaveStop::BlockUnderFixedSheave:
        return QStringLiteral(
            "动滑轮轴线与定滑轮轴线在同一铅垂线上（x = l0），钢丝绳的方向无法确定");
    case SheaveStop::BlockUnderBalanceArmPoint:
        return QStringLiteral("动滑轮轴线与平衡臂点在同一铅垂线上（x = l1），钢丝绳的方向无法确定");
    case SheaveStop::DrumNearBlockCrossed:
        return QStringLiteral("卷筒与动滑轮的中心距不大于 R0+R1，钢丝绳无法与两者相切");
    case SheaveStop::DrumNearLargeCrossed:
        return QStringLiteral("卷筒与大滑轮的中心距不大于 R0+R4，钢丝绳无法与两者相切");
    case SheaveStop::DrumNearBlockOpen:
        return QStringLiteral("卷筒与动滑轮的中心距不大于 |R0-R1|，钢丝绳无法与两者相切");
    case SheaveStop::DrumNearLargeOpen:
        return QStringLiteral("卷筒与大滑轮的中心距不大于 |R0-R4|，钢丝绳无法与两者相切");
    case SheaveStop::BlockNearFixedOpen:
        return QStringLiteral("动滑轮与定滑轮的中心距不大于 |R1-R2|，钢丝绳无法与两者相切");
    case SheaveStop::BlockNearFixedCrossed:
        return QStringLiteral("动滑轮与定滑轮的中心距不大于 R1+R2，钢丝绳无法与两者相切");
    case SheaveStop::SmallNearFixedOpen:
        return QStringLiteral("小滑轮与定滑轮的中心距不大于 |R3-R2|，钢丝绳无法与两者相切");
    case SheaveStop::SmallNearFixedCrossed:
        return QStringLiteral("小滑轮与定滑轮的中心距不大于 R3+R2，钢丝绳无法与两者相切");
    case SheaveStop::LargeNearFixedOpen:
        return QStringLiteral("大滑轮与定滑轮的中心距不大于 |R4-R2|，钢丝绳无法与两者相切");
    case SheaveStop::FixedNearLargeOpen:
        return QStringLiteral("大滑轮与定滑轮的中心距不大于 |R2-R4|，钢丝绳无法与两者相切");
    case SheaveStop::ArmPointNearBlock:
        return QStringLiteral("平衡臂点与动滑轮轴线的距离不大于 R1，钢丝绳无法与两者相切");
    case SheaveStop::ReevingRatioTooLarge:
        return QStringLiteral("滑轮倍率n过大，超出计算范围（溢出）");
    case SheaveStop::SearchSpanEmpty:
        return QStringLiteral("卷筒与定滑轮的水平距离l0过小，滑轮与卷筒的距离x的搜索区间"
                              "（1 至 l0-1）的上界为 0");
    case SheaveStop::SearchUnsettled:
        return QStringLiteral("滑轮与卷筒的距离x找不到平衡位置");
    case SheaveStop::DistanceUnderHalfMillimetre:
        return QStringLiteral("滑轮与卷筒的距离x不足 0.5 mm，取整为 0");
    case SheaveStop::LiftTooLong:
        return QStringLiteral("起升高度H过大：每 500 mm 一行，计算结果将超过 100000 行");
    case SheaveStop::LowestDepthOutOfRange:
        return QStringLiteral("起升高度H与上极限h0之和超出计算范围（溢出）");
    case SheaveStop::SearchSpanTooShort:
        return QStringLiteral("卷筒与定滑轮的水平距离l0须大于 2 mm：滑轮与卷筒的距离x在 1 至 "
                              "l0-1 之间求平衡位置，l0 过小时吊钩滑轮组将悬于卷筒之下");
    case SheaveStop::UpperLimitTooLarge:
        break;
    }
    return QStringLiteral("上极限h0过大，按 500 mm 的步长已无法降低吊钩");
}

QString StopText(SheaveStop stop) {
    switch (stop) {
    case SheaveStop::SearchUnsettled:
        return StopCause(stop) + QStringLiteral("，请检查 l0 与各项尺寸");
    case SheaveStop::DistanceUnderHalfMillimetre:
        return StopCause(stop) + QStringLiteral("，请检查 l0");
    default:
        return StopCause(stop);
    }
}

QString ReportStopText(const BalanceReport &report) {
    return atStopHeight(report, StopText);
}

QString ReportStopCause(const BalanceReport &report) {
    return atStopHeight(report, StopCause);
}

QString ReportLine(const BalanceRow &row) {
    std::string line;
    appendLine(line, row);
    return QString::fromStdString(line);
}

QString OpeningNoticeText() {
    return QStringLiteral("注意！本设计中所有长度单位为 mm ");
}

QString OpeningNoticeTitle() {
    return QStringLiteral("信息提示");
}

SheaveForm::SheaveForm() : FormModel(sheaveSchema()) {
    addAction(ConfirmAction, [this] { confirm(); });
    addAction(CalculateAction, [this] { calculate(); });
    addAction(AgainAction, [this] { startAgain(); });
}

int SheaveForm::chosenArrangement() const {
    for (int k = 1; k <= ArrangementCount; ++k)
        if (isSelected(field::ArrangementOptions[k - 1]))
            return k;
    return 0;
}

bool SheaveForm::asksFor(const QString &dimension) const {
    return !confirmed_ || DimensionUsed(dimension, *confirmed_);
}

void SheaveForm::lookAt(int arrangement) {
    if (phase_ != Phase::Choosing || sketch_ == arrangement)
        return;
    sketch_ = arrangement;
    notifyState();
}

void SheaveForm::takeUpCase() {
    confirmed_ = sketch_ = chosenArrangement();
    // A case file keeps no phase: its report tells whether it was calculated.
    phase_ = text(field::Report).isEmpty() ? Phase::Choosing : Phase::Reported;
    notifyState();
}

HoistInputs SheaveForm::hoist() const {
    HoistInputs hoist;
    hoist.arrangement = chosenArrangement();
    // The dimensions of the arrangement only: one it does not use is hidden, whatever it holds,
    // and its procedure does not read it.
    auto read = [&](const QString &name, double &value) {
        if (DimensionUsed(name, hoist.arrangement))
            value = readDimension(*this, name);
    };
    SheaveLayout &layout = hoist.layout;
    read(field::LiftHeight, hoist.H);
    read(field::UpperLimit, layout.h0);
    read(field::FixedSheaveX, layout.l0);
    read(field::FixedSheaveDrop, layout.h);
    read(field::DrumRadius, layout.R0);
    read(field::MovingSheave, layout.R1);
    read(field::FixedSheave, layout.R2);
    read(field::SmallSheave, layout.R3);
    read(field::LargeSheave, layout.R4);
    read(field::ReevingRatio, layout.n);
    read(field::BalanceArmDrop, layout.h1);
    read(field::BalanceArmX, layout.l1);
    return hoist;
}

bool SheaveForm::isEnabled(const QString &action) const {
    if (action == ConfirmAction)
        return phase_ == Phase::Choosing;
    if (action == CalculateAction)
        return phase_ == Phase::Entering;
    if (action == AgainAction)
        return phase_ == Phase::Reported;
    return FormModel::isEnabled(action);
}

QString SheaveForm::stopText(const runtime::RuntimeError &stop) const {
    return runtime::CauseText<SheaveStop>(stop, StopText);
}

void SheaveForm::resetState() {
    phase_ = Phase::Choosing;
    confirmed_.reset();
    sketch_.reset();
}

void SheaveForm::enter(Phase phase) {
    phase_ = phase;
    notifyState();
}

// 确定: the dimensions and the sketch of the chosen arrangement, the choice closed.
void SheaveForm::confirm() {
    if (const int k = chosenArrangement())
        confirmed_ = sketch_ = k;
    enter(Phase::Entering);
}

// 计算: the rows of the report are added after whatever the box already holds (the engineer may
// write notes there). A height that cannot be computed stops the report with its cause; the
// rows before it stay, and the form still moves on, so that 重算 is offered.
void SheaveForm::calculate() {
    BalanceReport report;
    try {
        const HoistInputs hoist = this->hoist();
        report = ReportBalance(hoist.layout, hoist.H, hoist.arrangement);
    } catch (...) {
        enter(Phase::Reported);
        throw;
    }
    std::string lines;
    for (const BalanceRow &row : report.rows)
        appendLine(lines, row);
    if (!lines.empty())
        setText(field::Report, text(field::Report) + QString::fromStdString(lines));
    enter(Phase::Reported);
    if (report.stop)
        throw wordedStop(report);
}

// 重算: the report cleared, the choice open again. The dimensions asked for and the sketch
// stay as the last choice left them.
void SheaveForm::startAgain() {
    resetResults();
    enter(Phase::Choosing);
}

runtime::FormDescription TolvaneForm() {
    return {.info = {"tolvane", "动滑轮与定滑轮相互尺寸的计算",
                     "起升机构滑轮布置计算：按十种钢丝绳缠绕方式，求整个起升高度内每隔500 "
                     "mm吊钩滑轮组处于水平平衡时与卷筒的水平距离"},
            .makeModel = [] { return std::make_unique<SheaveForm>(); },
            .caseActions = {ConfirmAction, CalculateAction},
            .sheet = sheaveSheet};
}

} // namespace sheave

#include "ui/sheavesheet.h"

#include "runtime/core/numbers.h"
#include "runtime/ui/handlers.h"
#include "ui/reevingpicture.h"
#include "ui/sheavefields.h"

namespace sheave {
namespace {

// A field whose number lies beyond the range of a double stops the calculation with the name
// of the dimension, as the engineer knows it from its caption.
double readDimension(const runtime::FormFields &fields, const QString &name) {
    try {
        return fields.number(name);
    } catch (const runtime::RuntimeError &error) {
        const QString dimension = fields.row(name).caption.trimmed();
        throw runtime::RuntimeError(error.kind(), runtime::FromQt(dimension) +
                                                      " 的数值过大，超出计算范围（" + error.what() +
                                                      "）");
    }
}

// How each row of the report is found: the condition the search solves and when it ends.
QString searchNote() {
    return QStringLiteral("平衡条件：吊钩滑轮组所受各钢丝绳分支的水平分力之和最小，"
                          "ΣFx(x, y) → min；在 1 ≤ x ≤ l0−1 内按 %1 法（黄金分割）搜索 x，"
                          "区间两端满足 |1 − a/b| < %2 时取区间中点 x = (a+b)/2，"
                          "吊钩深度 y 自 h0 起每 %3 mm 一行至 H+h0。")
        .arg(runtime::ToQt(runtime::NumberText(SectionRatio)),
             runtime::ToQt(runtime::NumberText(StopTolerance)),
             runtime::ToQt(runtime::NumberText(HeightStep)));
}

// The report lines as the window shows them, one row per height.
runtime::SheetTable reportTable(const BalanceReport &report) {
    runtime::SheetTable table{QStringLiteral("各高度下滑轮与卷筒的距离 x"),
                              searchNote(),
                              {QStringLiteral("序号"), QStringLiteral("吊钩深度 y (mm)"),
                               QStringLiteral("高度 H+h0−y (mm)"), QStringLiteral("计算结果")},
                              {}};
    int number = 0;
    for (const BalanceRow &row : report.rows)
        table.rows.append({QString::number(++number), runtime::ToQt(runtime::NumberText(row.y)),
                           runtime::ToQt(runtime::NumberText(row.height)),
                           runtime::ToQt(row.line).trimmed()});
    return table;
}

// The inputs in table order; each arrangement's option is named with the side its rope leaves
// the drum on, as the window's group captions show it, and numbered as its sketch.
QList<runtime::SheetInput> sheetInputs(const runtime::FormFields &fields) {
    QList<runtime::SheetInput> inputs = runtime::SheetInputs(fields);
    qsizetype i = 0;
    for (const runtime::FieldRow &row : fields.table()) {
        if (row.role != runtime::FieldRole::Input && row.role != runtime::FieldRole::Choice)
            continue;
        if (const int k = static_cast<int>(field::ArrangementOptions.indexOf(row.name)) + 1) {
            inputs[i].caption.prepend(SameSideLeadOff(k) ? QStringLiteral("同侧下绳　")
                                                         : QStringLiteral("异侧下绳　"));
            inputs[i].symbol = QString::number(k);
        }
        ++i;
    }
    return inputs;
}

} // namespace

int ChosenArrangement(const runtime::FormFields &fields) {
    for (int k = 1; k <= ArrangementCount; ++k)
        if (!fields.text(field::ArrangementOptions[k - 1]).isEmpty())
            return k;
    return 0;
}

HoistInputs ReadHoist(const runtime::FormFields &fields) {
    HoistInputs hoist;
    SheaveLayout &layout = hoist.layout;
    hoist.H = readDimension(fields, field::LiftHeight);
    layout.h0 = readDimension(fields, field::UpperLimit);
    layout.l0 = readDimension(fields, field::FixedSheaveX);
    layout.h = readDimension(fields, field::FixedSheaveDrop);
    layout.R0 = readDimension(fields, field::DrumRadius);
    layout.R1 = readDimension(fields, field::MovingSheave);
    layout.R2 = readDimension(fields, field::FixedSheave);
    layout.R3 = readDimension(fields, field::SmallSheave);
    layout.R4 = readDimension(fields, field::LargeSheave);
    layout.n = readDimension(fields, field::ReevingRatio);
    layout.h1 = readDimension(fields, field::BalanceArmDrop);
    layout.l1 = readDimension(fields, field::BalanceArmX);
    hoist.arrangement = ChosenArrangement(fields);
    return hoist;
}

runtime::SheetContent SheaveSheet(const runtime::FormFields &fields) {
    runtime::SheetContent sheet;
    sheet.inputs = sheetInputs(fields);
    BalanceReport report;
    try {
        const HoistInputs hoist = ReadHoist(fields);
        report = ReportBalance(hoist.layout, hoist.H, hoist.arrangement);
    } catch (const runtime::RuntimeError &error) {
        report.stop = error; // a field that cannot be read
    }
    sheet.valueText = [](const runtime::CalculationStep &step) {
        return runtime::ToQt(runtime::NumberText(step.value));
    };
    sheet.tables.append(reportTable(report));
    sheet.outcome = std::move(report);
    if (const int arrangement = ChosenArrangement(fields)) {
        const QSize size(ReevingPictureWidth, ReevingPictureHeight);
        sheet.picture = {size, [arrangement, size](QPainter &painter, const QFont &) {
                             PaintReevingPicture(painter, size, arrangement);
                         }};
    }
    return sheet;
}

} // namespace sheave

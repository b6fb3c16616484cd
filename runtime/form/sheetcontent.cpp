#include "runtime/form/sheetcontent.h"

#include "runtime/core/numbers.h"
#include "runtime/form/formmodel.h"

#include <QDate>

namespace runtime {

const std::array<SheetTitleKey, 6> &SheetTitleKeys() {
    static const std::array<SheetTitleKey, 6> keys{{
        {"project", "项目名称", &SheetTitle::project},
        {"projectNumber", "工程编号", &SheetTitle::projectNumber},
        {"calculatedBy", "计算", &SheetTitle::calculatedBy},
        {"checkedBy", "校核", &SheetTitle::checkedBy},
        {"approvedBy", "审核", &SheetTitle::approvedBy},
        {"date", "日期", &SheetTitle::date},
    }};
    return keys;
}

SheetTitle SheetTitle::FromJson(const QJsonObject &sheet) {
    SheetTitle title;
    for (const SheetTitleKey &key : SheetTitleKeys())
        title.*key.member = sheet.value(QLatin1String(key.key)).toString();
    return title;
}

QJsonObject SheetTitle::toJson() const {
    QJsonObject sheet;
    for (const SheetTitleKey &key : SheetTitleKeys())
        sheet.insert(QLatin1String(key.key), this->*key.member);
    return sheet;
}

QString SheetTitle::printedDate() const {
    return date.isEmpty() ? QDate::currentDate().toString(Qt::ISODate) : date;
}

QString StepValueText(const SheetContent &content, const CalculationStep &step) {
    if (content.valueText) {
        const QString text = content.valueText(step);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromStdString(FormatNumber(step.value, step.unit == "rad" ? "0.0000" : "0.00"));
}

QList<SheetInput> SheetInputs(const FormModel &form) {
    QList<SheetInput> inputs;
    for (const FormField &field : form.table()) {
        if (!IsGiven(field))
            continue;
        QString value = form.text(field.name);
        if (field.kind == FieldKind::Option)
            value = value.isEmpty() ? QStringLiteral("否") : QStringLiteral("是");
        inputs.append({QString::fromStdString(FieldName(field.caption.toStdString())), field.symbol,
                       value, field.unit});
    }
    return inputs;
}

} // namespace runtime

/*
 * Turns a form into the content of a calculation sheet: the title block read and written as JSON
 * through one key table, the given inputs with captions, symbols, values and units, and each
 * step's value as text. RecordUnit and RecordSentence rewrite units and sentences as a sheet
 * records them, and InputFingerprint marks which inputs a sheet came from.
 */
#include "runtime/form/sheetcontent.h"

#include "runtime/core/numbers.h"
#include "runtime/form/formmodel.h"

#include <QCryptographicHash>
#include <QDate>
#include <QHash>
#include <QJsonDocument>

#include <array>
#include <utility>

namespace runtime {

// One row per SheetTitle member: JSON key, caption and member pointer; FromJson and toJson both
// walk it, so a new member needs a row here and a larger array size.
const std::array<SheetTitleKey, 7> &SheetTitleKeys() {
    static const std::array<SheetTitleKey, 7> keys{{
        {"project", "项目名称", &SheetTitle::project},
        {"projectNumber", "工程编号", &SheetTitle::projectNumber},
        {"revision", "版次", &SheetTitle::revision},
        {"calculatedBy", "计算", &SheetTitle::calculatedBy},
        {"checkedBy", "校核", &SheetTitle::checkedBy},
        {"approvedBy", "审核", &SheetTitle::approvedBy},
        {"date", "日期", &SheetTitle::date},
    }};
    return keys;
}

// A key the object lacks reads as an empty text, so a partial object leaves those members empty.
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

// An empty date prints as today's date in ISO year-month-day form; a given date prints as it
// stands.
QString SheetTitle::printedDate() const {
    return date.isEmpty() ? QDate::currentDate().toString(Qt::ISODate) : date;
}

// The sheet's valueText hook wins when it gives a non-empty text; otherwise radians get four
// decimals and any other unit RecordNumber's format.
QString StepValueText(const SheetContent &content, const CalculationStep &step) {
    if (content.valueText) {
        const QString text = content.valueText(step);
        if (!text.isEmpty())
            return text;
    }
    if (step.unit == "rad")
        return QString::fromStdString(FormatNumber(step.value, "0.0000"));
    return QString::fromStdString(RecordNumber(step.value));
}

// Keeps only fields IsGiven accepts, in table order; an option reads 是 for any non-empty text, and
// the caption falls back to FieldName of the screen caption.
QList<SheetInput> SheetInputs(const FormModel &form) {
    QList<SheetInput> inputs;
    for (const FormField &field : form.table()) {
        if (!IsGiven(field))
            continue;
        QString value = form.text(field.name);
        if (field.kind == FieldKind::Option)
            value = value.isEmpty() ? QStringLiteral("否") : QStringLiteral("是");
        const QString caption = field.recordCaption.isEmpty()
                                    ? QString::fromStdString(FieldName(field.caption.toStdString()))
                                    : field.recordCaption;
        inputs.append({caption, field.symbol, value, RecordUnit(field.unit)});
    }
    return inputs;
}

QString RecordUnit(const QString &unit) {
    static const QHash<QString, QString> words{
        {QStringLiteral("Kg"), QStringLiteral("kg")},
        {QStringLiteral("KG"), QStringLiteral("kg")},
        {QStringLiteral("KW"), QStringLiteral("kW")},
        {QStringLiteral("Kw"), QStringLiteral("kW")},
        {QStringLiteral("Nm"), QStringLiteral("N·m")},
        {QStringLiteral("N.m"), QStringLiteral("N·m")},
        {QStringLiteral("N*m"), QStringLiteral("N·m")},
        {QStringLiteral("吨"), QStringLiteral("t")},
        {QStringLiteral("米"), QStringLiteral("m")},
        {QStringLiteral("毫米"), QStringLiteral("mm")},
        {QStringLiteral("KN"), QStringLiteral("kN")},
        {QStringLiteral("Kn"), QStringLiteral("kN")},
    };
    // Each slash-separated word found in the table is replaced throughout, and superscripts come
    // after, so "KN/m^2" becomes "kN/m^2", then "kN/m²".
    QString written = unit.trimmed();
    for (const QString &word : written.split(u'/')) {
        const auto found = words.constFind(word);
        if (found != words.constEnd())
            written.replace(word, *found);
    }
    static const std::array<std::pair<const char *, const char *>, 3> powers{
        {{"^2", "²"}, {"^3", "³"}, {"^4", "⁴"}}};
    for (const auto &[caret, superscript] : powers)
        written.replace(QLatin1String(caret), QString::fromUtf8(superscript));
    return written;
}

namespace {

// CJK unified ideographs, CJK symbols and punctuation, and half- and full-width forms.
bool isChinese(QChar c) {
    return (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) ||
           (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) ||
           (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
}

} // namespace

QString RecordSentence(const QString &sentence) {
    static const QString half = QStringLiteral(",:;!?()");
    static const QString full = QStringLiteral("，：；！？（）");
    QString written = sentence;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const qsizetype which = half.indexOf(written[i]);
        if (which < 0)
            continue;
        // A half-width mark beside a Chinese character on either side becomes the full-width mark
        // at the same position in full, so "a,b" stays while "载荷,t" gets "，".
        const bool beside = (i > 0 && isChinese(written[i - 1])) ||
                            (i + 1 < written.size() && isChinese(written[i + 1]));
        // A bracket encloses Chinese when its partner does: "(载荷)" as well as "载荷(t)".
        const bool bracketed = (written[i] == u'(' && i + 1 < written.size() &&
                                written.indexOf(u')', i) > i && isChinese(written[i + 1])) ||
                               (written[i] == u')' && i > 0 && isChinese(written[i - 1]));
        if (beside || bracketed)
            written[i] = full[which];
    }
    // An opening bracket made full-width takes its partner with it, and the other way round.
    for (qsizetype i = 0; i < written.size(); ++i) {
        // In "载荷(t)" only "(" borders Chinese; here the next ")" becomes "）" too, giving "载荷（t）",
        // unless a "）" comes first.
        if (written[i] == u'（') {
            const qsizetype close = written.indexOf(u')', i);
            const qsizetype fullClose = written.indexOf(u'）', i);
            if (close > i && (fullClose < 0 || close < fullClose))
                written[close] = u'）';
        }
    }
    // The mirror pass from the end: in "(t载)" only ")" borders Chinese, so the nearest "(" before
    // it becomes "（" when no "（" is nearer.
    for (qsizetype i = written.size() - 1; i >= 0; --i) {
        if (written[i] == u'）') {
            const qsizetype open = written.lastIndexOf(u'(', i);
            const qsizetype fullOpen = written.lastIndexOf(u'（', i);
            if (open >= 0 && open > fullOpen)
                written[open] = u'（';
        }
    }
    return written;
}

// QJsonObject keeps its keys sorted, so equal texts give the same compact JSON and fingerprint
// whatever their insertion order; only the first eight hex digits of the SHA-256 are kept.
QString InputFingerprint(const QJsonObject &inputTexts) {
    const QByteArray canonical = QJsonDocument(inputTexts).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex().left(8));
}

// Uses each input's raw text, so an option counts as "1" or "" here, not true or false as
// inputTexts() stores it.
QString InputFingerprint(const FormModel &form) {
    QJsonObject texts;
    for (const QString &name : form.schema().inputNames())
        texts.insert(name, form.text(name));
    return InputFingerprint(texts);
}

} // namespace runtime

/*
 * Builds the rows of a form's field table and finds them by name. TypedField and ShownField fill a
 * FormField through designated initialisers, so every member they leave out keeps its default, and
 * Recorded sets a record caption on a row already built. FormSchema takes the whole table once,
 * checks that each name is unique and keeps each name's position for indexOf() and field().
 */
#include "runtime/form/formfield.h"

#include <QtGlobal>

#include <algorithm>

namespace runtime {

FormField TypedField(const QString &name, const QString &caption, const QString &symbol,
                     const QString &unit, Reading reading) {
    return {.name = name, .caption = caption, .symbol = symbol, .unit = unit, .reading = reading};
}

FormField TypedField(const QString &name, const QString &caption, const QString &symbol,
                     const QString &unit, Takes takes, Reading reading) {
    // Built through the first overload, so only takes differs from it.
    FormField field = TypedField(name, caption, symbol, unit, reading);
    field.takes = takes;
    return field;
}

FormField Recorded(FormField field, const QString &recordCaption) {
    field.recordCaption = recordCaption;
    return field;
}

FormField ShownField(const QString &name, const QString &caption, const QString &symbol,
                     const QString &unit, FieldRole role) {
    return {.name = name, .role = role, .caption = caption, .symbol = symbol, .unit = unit};
}

bool IsGiven(const FormField &field) {
    return field.role == FieldRole::Input || field.role == FieldRole::Choice;
}

bool IsShown(const FormField &field) {
    return !IsGiven(field);
}

QString ShownCaption(const QString &caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A marker is skipped and the character after it is kept as is, so "&&Save" gives "&Save"
        // and "Lo&ad" gives "Load"; a lone "&" at the end is kept.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

FormSchema::FormSchema(FormTable table, StrictWording wording)
    : table_(std::move(table)), wording_(std::move(wording)) {
    for (std::size_t i = 0; i < table_.size(); ++i) {
        // A second row with the same name ends the program, since a lookup by name could reach
        // only one of the two.
        if (index_.contains(table_[i].name))
            qFatal("field %s described twice", qPrintable(table_[i].name));
        index_.insert(table_[i].name, static_cast<int>(i));
    }
}

const FormField &FormSchema::field(const QString &name) const {
    const int index = indexOf(name);
    if (index < 0)
        qFatal("no field %s in the form's table", qPrintable(name));
    return table_[static_cast<std::size_t>(index)];
}

QStringList FormSchema::names(std::initializer_list<FieldRole> roles) const {
    QStringList list;
    for (const FormField &field : table_)
        if (std::find(roles.begin(), roles.end(), field.role) != roles.end())
            list << field.name;
    return list;
}

} // namespace runtime

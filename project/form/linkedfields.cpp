/*
 * Keeps the suite's one static table of linked fields and answers two lookups on it: the fields of
 * a program that the crane's data is written into and compared with, and the field a program
 * offers as the source of one crane quantity. Both lookups walk the table in order.
 */
#include "project/form/linkedfields.h"

#include "boxgirder/form/boxgirderform.h"
#include "girder/form/girderform.h"
#include "workclass/form/workclassform.h"

namespace project {

// Built once, on first call, and returned by reference, so pointers into it stay valid for the
// program's life. Span is linked in two programs; Class is linked in two, one of them as a source.
const QList<LinkedField> &LinkedFields() {
    // elsbrook's crane data (inputwin), corvell's basic parameters, ardmere's result.
    static const QList<LinkedField> fields{
        {QStringLiteral("elsbrook"), elsbrook::field::Lift, CraneQuantity::Capacity},
        {QStringLiteral("elsbrook"), elsbrook::field::Trolley, CraneQuantity::Trolley},
        {QStringLiteral("elsbrook"), elsbrook::field::Span, CraneQuantity::Span},
        {QStringLiteral("elsbrook"), elsbrook::field::Duty, CraneQuantity::Class},
        {QStringLiteral("corvell"), girder::field::Span, CraneQuantity::Span},
        {QStringLiteral("ardmere"), workclass::field::WorkingClass, CraneQuantity::Class, true},
    };
    return fields;
}

QList<LinkedField> WrittenFieldsOf(const QString &program) {
    QList<LinkedField> written;
    for (const LinkedField &field : LinkedFields())
        if (field.program == program && !field.source)
            written << field;
    return written;
}

// Returns the first match in table order, as a pointer into the static table.
const LinkedField *SourceFieldOf(const QString &program, CraneQuantity quantity) {
    for (const LinkedField &field : LinkedFields())
        if (field.program == program && field.quantity == quantity && field.source)
            return &field;
    return nullptr;
}

} // namespace project

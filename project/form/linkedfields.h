#pragma once

#include "project/core/crane.h"

#include <QList>
#include <QString>

// The one table of the case fields that mean the crane's data: which field of which program
// holds the crane's capacity, trolley weight, span or working class. Applying the crane's data,
// checking consistency and adopting ardmere's class all read it; a field's unit is the one its
// program's form gives it, converted from the crane's unit where they differ.
namespace project {

struct LinkedField {
    QString program; // "elsbrook"
    QString field;   // the field's objectName in the program's form
    CraneQuantity quantity;
    // A result the crane's value is taken from on request (ardmere's computed class), never
    // written into the case nor compared with it.
    bool source = false;
};

// Every linked field of the suite.
const QList<LinkedField> &LinkedFields();
// The fields of one program written from the crane's data and compared with it, in table order.
QList<LinkedField> WrittenFieldsOf(const QString &program);
// The field the crane's quantity is taken from on request, in the program given; null when
// the program is no source of it.
const LinkedField *SourceFieldOf(const QString &program, CraneQuantity quantity);

} // namespace project

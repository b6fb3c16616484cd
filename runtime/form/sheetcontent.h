#pragma once

#include "runtime/core/calculation.h"
#include "runtime/form/programinfo.h"

#include <QJsonObject>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QFont;
class QPainter;

// What the calculation sheet (计算书) of a form prints, as data: the title block, the inputs, the
// steps of the calculation with its stop, tables, verdicts and the picture. The form says what
// its sheet holds; the view pages and paints it.
namespace runtime {

class FormModel;

// The title block, as the dialog "计算书信息" edits it and the case file's "sheet" object holds
// it (keys project, projectNumber, revision, calculatedBy, checkedBy, approvedBy, date).
struct SheetTitle {
    QString project;       // 项目名称
    QString projectNumber; // 工程编号
    QString revision;      // 版次
    QString calculatedBy;  // 计算
    QString checkedBy;     // 校核
    QString approvedBy;    // 审核
    QString date;          // 日期; empty: the day the sheet is printed

    static SheetTitle FromJson(const QJsonObject &sheet);
    QJsonObject toJson() const;
    // The date the sheet prints: the one given, or today's.
    QString printedDate() const;
};

// One row of the table of inputs.
struct SheetInput {
    QString caption; // 名称: the field's record caption, or its caption without "&" and colon
    QString symbol;
    QString value; // the text of the field
    QString unit; // as a record writes it (RecordUnit)
};

// A conclusion the sheet states beside its checks: a verdict the window shows, worded for a
// record, or what a calculation without checks concludes (the class a table gives), with its
// caption. The 结论 table lists them after the checks.
struct SheetVerdict {
    QString caption;
    QString text;
};

// A table of results the calculation gives row by row (the balance distance at each height of
// a lift, say), printed with the calculation's steps: its title, a note on how each row is
// found, the column captions and the rows as the window shows them.
struct SheetTable {
    QString title;
    QString note; // may be empty
    QStringList columns;
    QList<QStringList> rows;
};

// The program's picture: drawn by paint into a rectangle of size units at the origin (the
// window's own size, so that lines and letters keep their proportions), with the font given.
struct SheetPicture {
    QSizeF size;
    std::function<void(QPainter &painter, const QFont &font)> paint;
};

// Everything one sheet prints.
struct SheetContent {
    ProgramInfo program;
    SheetTitle title;
    QString caseFile;    // the case's file name; empty: a case not saved
    QString fingerprint; // 校验码 of the case's inputs (InputFingerprint)
    QList<SheetInput> inputs;
    CalculationOutcome outcome;
    // A step's value as the sheet writes it; empty: as RecordNumber writes it (four decimals
    // for an angle in rad).
    std::function<QString(const CalculationStep &)> valueText;
    QList<SheetTable> tables;
    QList<SheetVerdict> verdicts;
    SheetPicture picture;
};

// A step's result as the sheet writes it, with the content's valueText or the default.
QString StepValueText(const SheetContent &content, const CalculationStep &step);

// The keys of the case file's "sheet" object, with the title block's captions.
struct SheetTitleKey {
    const char *key;
    const char *caption;
    QString SheetTitle::*member;
};
const std::array<SheetTitleKey, 7> &SheetTitleKeys();

// The inputs and choices of a form, in table order, as the sheet lists them.
QList<SheetInput> SheetInputs(const FormModel &form);

// A unit as a record writes it: "Kg" kg, "KW" kW, "Nm" N·m, "cm^4" cm⁴, "N/mm^2" N/mm²,
// "吨" t, "米" m; any other as it is.
QString RecordUnit(const QString &unit);
// A Chinese sentence with the punctuation of one: a half-width comma, colon, semicolon,
// exclamation or question mark, or a bracket, next to a Chinese character becomes full-width.
QString RecordSentence(const QString &sentence);

// The 校验码 of a case: the first 8 hex digits of the SHA-256 of its inputs in a canonical
// form (every input and choice of the form by objectName, keys sorted, texts as typed, UTF-8
// compact JSON), so that a printed sheet can be matched to its case file.
QString InputFingerprint(const FormModel &form);
QString InputFingerprint(const QJsonObject &inputTexts);

} // namespace runtime

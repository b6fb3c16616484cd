#pragma once

#include "runtime/core/fieldreading.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

// What a form's fields are, as data: every value the engineer types or picks and every result
// or verdict the form shows, one row each. The model holds their texts and the view places a
// control for each; the case file, the batch run and the calculation sheet walk the same rows.
// Rows name their fields by objectName; nothing finds a field by a number in its name.
namespace runtime {

// What a field is to the engineer.
enum class FieldRole {
    Input,  // a text typed in
    Choice, // an option button or a list picked from
    Result, // a computed value shown
    Verdict // a pass or fail text shown
};

// How a field holds its value.
enum class FieldKind {
    Text,   // a text as typed or shown
    Option, // "1" when selected, empty when not; options of one group exclude each other
    List,   // an item of its list (or, when editable, any text typed)
    Tabs    // the caption of the tab shown, one of its items
};

// One field. Write tables with designated initialisers, leaving out what a field does not have:
//   {.name = "Text1(2)", .caption = "开孔直径(2r)：", .symbol = "2r", .unit = "mm",
//    .reading = Reading::Strict}
struct FormField {
    QString name{}; // objectName, as the window has always named the control
    FieldRole role = FieldRole::Input;
    QString caption{}; // as the window shows it, "&" before an access key included
    QString symbol{};  // the symbol in the caption ("t1", "δ"), empty when it has none
    QString unit{};    // "mm", "t"; empty for pure numbers and texts
    Reading reading = Reading::None;
    Takes takes{}; // required or optional, the range of values, whole numbers only
    // The value at program start: a field's text, a list's item, "1" for an option selected.
    // Results and verdicts go back to it when a calculation does not reach them.
    QString initialText{};
    FieldKind kind = FieldKind::Text;
    QString group{};       // options: the group (frame) they exclude each other in
    QStringList items{};   // lists and tabs: the items, in order
    bool editable = false; // a list whose text can be typed
    // The caption the calculation sheet prints where the window's is not fit for a record (cut
    // short, a misspelt word, a list number): "每个工作循环时间", "惯性矩". Empty: the caption.
    QString recordCaption{};
};

using FormTable = std::vector<FormField>;

// A value the engineer types, with its caption, symbol and unit, read as reading says (most
// fields leniently): the usual row of a form's table.
FormField TypedField(const QString &name, const QString &caption, const QString &symbol,
                     const QString &unit, Reading reading = Reading::Lenient);
// The same with what the value takes: TypedField(t1, "上翼缘厚度t1", "t1", "mm",
// Required(Range::Positive)).
FormField TypedField(const QString &name, const QString &caption, const QString &symbol,
                     const QString &unit, Takes takes, Reading reading = Reading::Lenient);
// The field with the caption a record prints for it: Recorded(TypedField(…, "Ix", …),
// "要求垂直惯性矩").
FormField Recorded(FormField field, const QString &recordCaption);
// A value the form shows, a result unless role says verdict, with its caption, symbol and unit.
FormField ShownField(const QString &name, const QString &caption, const QString &symbol = {},
                     const QString &unit = {}, FieldRole role = FieldRole::Result);

// Is the field one the engineer gives (an input or a choice), or one the form shows?
bool IsGiven(const FormField &field);
bool IsShown(const FormField &field);

// The caption without the access-key marker "&" ("&&" shows "&"), as the screen shows it.
QString ShownCaption(const QString &caption);

// A table with its fields found by name: built once per program, shared by every model made of
// it (a batch run makes one model per case).
class FormSchema {
public:
    explicit FormSchema(FormTable table, StrictWording wording = {});

    const FormTable &table() const { return table_; }
    const StrictWording &wording() const { return wording_; }
    // The position of a field in the table, or -1 when there is none of that name.
    int indexOf(const QString &name) const { return index_.value(name, -1); }
    // The field of a name; a name that is no field ends the program with it, as the mistake
    // is the program's.
    const FormField &field(const QString &name) const;
    QStringList names(std::initializer_list<FieldRole> roles) const;
    QStringList inputNames() const { return names({FieldRole::Input, FieldRole::Choice}); }
    QStringList resultNames() const { return names({FieldRole::Result, FieldRole::Verdict}); }

private:
    FormTable table_;
    StrictWording wording_;
    QHash<QString, int> index_;
};

using SharedSchema = std::shared_ptr<const FormSchema>;

} // namespace runtime

#pragma once

#include "runtime/core/fieldreading.h"
#include "runtime/form/formfield.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The controls of a form window's fields: every control the engineer fills in or picks and every
// control that shows a result or verdict, as one row of a table: the form's field with where
// the window places it (PlaceFields). The table builds the controls, in its order (so Tab moves
// through them in that order); the window binds them to its form (formview.h). Rows name their
// controls by objectName; nothing finds a field by a number in its name.
namespace runtime {

// The control a row builds.
enum class FieldControl {
    LineEdit, // a one-line text field (results and verdicts are made read-only)
    Label,    // a label showing a result
    TextBox,  // a multi-line text box with a vertical scroll bar (read-only for results)
    Option,   // an option button; option buttons in one frame form one group
    List,     // a drop-down list (editable when the row says so)
    Existing  // built by the window itself before the table; found by its objectName (a tab
              // control among them: its text is the caption of the tab shown, its items the
              // captions of its tabs)
};

// One row. Write tables with designated initialisers, leaving out what a row does not have:
//   {.name = "Text1(2)", .role = FieldRole::Input, .caption = "开孔直径(2r)：", .symbol = "2r",
//    .unit = "mm", .reading = Reading::Strict, .frame = "Frame1", .geometry = {146, 92, 120, 26},
//    .labelName = "Label1(3)", .labelGeometry = {14, 94, 128, 22}}
struct FieldRow {
    QString name{}; // objectName, as the window has always named the control
    FieldRole role = FieldRole::Input;
    QString caption{}; // as the window shows it, "&" before an access key included
    QString symbol{};  // the symbol in the caption ("t1", "δ"), empty when it has none
    QString unit{};    // "mm", "cm^4", "t"; empty for pure numbers and texts
    Reading reading = Reading::None;
    // What the control shows when the window opens: a field's text, a list's item, "1" for an
    // option selected at start. Results and verdicts go back to it (ResetResults).
    QString initialText{};

    FieldControl control = FieldControl::LineEdit;
    QString frame{};     // objectName of the frame it sits in; empty: the window itself
    QRect geometry{};    // in the frame's coordinates
    QString labelName{}; // a label showing the caption beside the control; empty: none
    QRect labelGeometry{};
    Qt::Alignment labelAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString unitName{}; // a label showing the unit after the control; empty: none
    QRect unitGeometry{};
    QStringList items{};   // a list's items, in order
    bool editable = false; // a list whose text can be typed
};

using FieldTable = std::vector<FieldRow>;

// The fields of one window, built from its table. Create the frames first (the rows name
// them), then this object, then the buttons and pictures.
class FormFields {
public:
    // Builds every row's control (and its caption and unit labels) in table order under
    // window.
    FormFields(QWidget *window, FieldTable table);
    FormFields(const FormFields &) = delete;
    FormFields &operator=(const FormFields &) = delete;

    const FieldTable &table() const { return table_; }
    const FieldRow &row(const QString &name) const;
    bool has(const QString &name) const { return rowOf_.contains(name); }
    // The window the fields were built in.
    QWidget *window() const { return window_; }
    QStringList names(std::initializer_list<FieldRole> roles) const;
    QStringList inputNames() const { return names({FieldRole::Input, FieldRole::Choice}); }
    QStringList resultNames() const { return names({FieldRole::Result, FieldRole::Verdict}); }

    // The control of a row; a name that is no row ends the program with its name, as the
    // mistake is the program's.
    QWidget *control(const QString &name) const;
    QLineEdit *lineEdit(const QString &name) const;
    QComboBox *list(const QString &name) const;
    QRadioButton *option(const QString &name) const;
    QLabel *captionLabel(const QString &name) const; // null when the row has none

    // The text a control shows: a field's or label's text, a list's current text, "1" or ""
    // for an option (selected or not), the caption of a tab control's tab shown.
    QString text(const QString &name) const;
    // Shows a text: results read from their first character; an option is selected by "1"; a
    // tab control shows the tab of that caption.
    void setText(const QString &name, const QString &text);
    void clear(const QString &name) { setText(name, {}); }

private:
    void build(QWidget *window, const FieldRow &row);

    QWidget *window_;
    FieldTable table_;
    QHash<QString, int> rowOf_;
    QList<QWidget *> controls_;
    QList<QLabel *> captionLabels_;
};

// Where a window places one field of its form: the control, the frame it sits in, its geometry,
// and the caption and unit labels beside it. Option, list and tab fields take the control of
// their kind; a text field a line edit unless the placement says otherwise.
struct FieldPlacement {
    QString name{};
    FieldControl control = FieldControl::LineEdit;
    QString frame{};
    QRect geometry{};
    QString labelName{};
    QRect labelGeometry{};
    Qt::Alignment labelAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString unitName{};
    QRect unitGeometry{};
};

using FieldPlacements = std::vector<FieldPlacement>;

// The window's field table: every field it places, described by the form and placed by the
// window, in the form's order. A placement naming no field of the form ends the program.
FieldTable PlaceFields(const FormTable &form, const FieldPlacements &placements);

} // namespace runtime

/*
 * Builds a form window's controls from a table of rows and then reaches them by name. PlaceFields
 * joins the form's fields with the window's placements into that table, keeping the form's order.
 * The FormFields constructor then builds each row in order: its control goes under its frame or
 * the window, with optional caption and unit labels, and its index is recorded under its name.
 * Name lookups go through rowOf_ into the parallel lists controls_ and captionLabels_. text and
 * setText dispatch on the control's actual widget class. An unknown name, a duplicate row, a
 * missing frame or a control of the wrong class ends the program through qFatal.
 */
#include "runtime/ui/formfields.h"

#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace runtime {
namespace {

// Results and verdicts are shown, not typed, so their line edits and text boxes are made
// read-only.
bool showsResult(const FieldRow &row) {
    return row.role == FieldRole::Result || row.role == FieldRole::Verdict;
}

// The frame must exist before FormFields is built. findChild searches every descendant of window
// by objectName.
QWidget *parentOf(QWidget *window, const FieldRow &row) {
    if (row.frame.isEmpty())
        return window;
    auto *frame = window->findChild<QWidget *>(row.frame);
    if (!frame)
        qFatal("frame %s of field %s not built", qPrintable(row.frame), qPrintable(row.name));
    return frame;
}

// Builds the control for the row's kind and gives it the row's name as objectName, which is how
// Existing lookups and later name lookups find it. For Existing it finds the control the window
// built instead.
QWidget *makeControl(QWidget *window, QWidget *parent, const FieldRow &row) {
    switch (row.control) {
    case FieldControl::LineEdit: {
        QLineEdit *field = AddField(parent, row.name, row.geometry, row.initialText);
        field->setReadOnly(showsResult(row));
        return field;
    }
    case FieldControl::Label:
        return AddLabel(parent, row.name, row.initialText, row.geometry);
    case FieldControl::TextBox: {
        auto *box = new QPlainTextEdit(row.initialText, parent);
        box->setObjectName(row.name);
        box->setGeometry(row.geometry);
        box->setReadOnly(showsResult(row));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return box;
    }
    case FieldControl::Option: {
        QRadioButton *option = AddOption(parent, row.name, row.caption, row.geometry);
        // Only the initial text "1" starts an option selected; any other text, empty included,
        // leaves it unchecked.
        option->setChecked(row.initialText == QStringLiteral("1"));
        return option;
    }
    case FieldControl::List: {
        QComboBox *list = AddCombo(parent, row.name, row.geometry);
        list->setEditable(row.editable);
        if (row.editable) {
            // A list offers fixed values: typing neither adds an item nor completes one.
            list->setInsertPolicy(QComboBox::NoInsert);
            list->setCompleter(nullptr);
        }
        list->addItems(row.items);
        // When the initial text is no item, findText returns -1, which leaves the list with no
        // current item.
        list->setCurrentIndex(list->findText(row.initialText));
        return list;
    }
    // Only Existing reaches the lookup below; every other case returns from inside the switch.
    case FieldControl::Existing:
        break;
    }
    auto *control = window->findChild<QWidget *>(row.name);
    if (!control)
        qFatal("field %s is not built by its window", qPrintable(row.name));
    return control;
}

} // namespace

FormFields::FormFields(QWidget *window, FieldTable table)
    : window_(window), table_(std::move(table)) {
    for (const FieldRow &row : table_)
        build(window, row);
}

void FormFields::build(QWidget *window, const FieldRow &row) {
    // Checked before anything is built, so a repeated name never creates a second control.
    if (rowOf_.contains(row.name))
        qFatal("field %s described twice", qPrintable(row.name));
    QWidget *parent = parentOf(window, row);
    QWidget *control = makeControl(window, parent, row);
    QLabel *caption = nullptr;
    if (!row.labelName.isEmpty()) {
        caption = AddLabel(parent, row.labelName, row.caption, row.labelGeometry);
        caption->setAlignment(row.labelAlignment);
        caption->setBuddy(control);
    }
    if (!row.unitName.isEmpty())
        AddLabel(parent, row.unitName, row.unit, row.unitGeometry);
    // This index is also the row's position in table_. build runs once per row in table order and
    // appends to both lists, which row() and control() rely on.
    rowOf_.insert(row.name, static_cast<int>(controls_.size()));
    controls_ << control;
    captionLabels_ << caption;
}

const FieldRow &FormFields::row(const QString &name) const {
    const auto row = rowOf_.constFind(name);
    if (row == rowOf_.constEnd())
        qFatal("no field %s in the window's table", qPrintable(name));
    return table_[static_cast<std::size_t>(*row)];
}

QStringList FormFields::names(std::initializer_list<FieldRole> roles) const {
    QStringList list;
    for (const FieldRow &row : table_)
        if (std::find(roles.begin(), roles.end(), row.role) != roles.end())
            list << row.name;
    return list;
}

QWidget *FormFields::control(const QString &name) const {
    // Called only for its check. An unknown name ends the program here, before rowOf_.value could
    // return 0 and hand back the first row's control.
    row(name);
    return controls_[rowOf_.value(name)];
}

QLineEdit *FormFields::lineEdit(const QString &name) const {
    auto *field = qobject_cast<QLineEdit *>(control(name));
    if (!field)
        qFatal("field %s is not a text field", qPrintable(name));
    return field;
}

QComboBox *FormFields::list(const QString &name) const {
    auto *list = qobject_cast<QComboBox *>(control(name));
    if (!list)
        qFatal("field %s is not a list", qPrintable(name));
    return list;
}

QRadioButton *FormFields::option(const QString &name) const {
    auto *option = qobject_cast<QRadioButton *>(control(name));
    if (!option)
        qFatal("field %s is not an option button", qPrintable(name));
    return option;
}

QLabel *FormFields::captionLabel(const QString &name) const {
    // The same check as in control(); the label may still be null when the row names no caption
    // label.
    row(name);
    return captionLabels_[rowOf_.value(name)];
}

// The widget classes are tried in this order. A control of none of these classes ends the program.
QString FormFields::text(const QString &name) const {
    QWidget *widget = control(name);
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        return field->text();
    if (auto *list = qobject_cast<QComboBox *>(widget))
        return list->currentText();
    if (auto *option = qobject_cast<QRadioButton *>(widget))
        return option->isChecked() ? QStringLiteral("1") : QString();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *box = qobject_cast<QPlainTextEdit *>(widget))
        return box->toPlainText();
    if (auto *tabs = qobject_cast<QTabWidget *>(widget))
        return tabs->tabText(tabs->currentIndex());
    qFatal("field %s has no text", qPrintable(name));
}

void FormFields::setText(const QString &name, const QString &text) {
    QWidget *widget = control(name);
    // A result field given the same text only moves its cursor back to the start. A different text
    // goes through ShowResult. An input field is written only when its text actually differs.
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        // The same text again changes nothing the engineer sees and is not laid out anew (a
        // batch run puts thousands of cases through the fields).
        if (showsResult(row(name)))
            field->text() == text ? field->setCursorPosition(0) : ShowResult(field, text);
        else if (field->text() != text)
            field->setText(text);
    } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
        // The match is exact and case-sensitive, so "Q235" does not select an item "q235"; index
        // is -1 then.
        const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A fixed list also takes -1, so a text that is no item leaves it with nothing selected.
        // An editable list keeps its current item when the text is no item, and only its edit text
        // changes below.
        if (index >= 0 || !list->isEditable())
            list->setCurrentIndex(index);
        // A typed text stays when its item was current already: it is replaced as well.
        if (list->isEditable())
            list->setEditText(text);
    } else if (auto *option = qobject_cast<QRadioButton *>(widget)) {
        const bool selected = text == QStringLiteral("1");
        // The selected option of a group cannot be unselected by itself; for a moment it is
        // taken out of its group.
        const bool exclusive = option->autoExclusive();
        // Example: a selected option given "" has autoExclusive turned off, is unchecked, and then
        // gets its exclusivity back. Given "1", it stays exclusive, so checking it unchecks the
        // other options of its group.
        option->setAutoExclusive(selected && exclusive);
        option->setChecked(selected);
        option->setAutoExclusive(exclusive);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(text);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
        box->setPlainText(text);
    } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        // Every tab is visited, so with duplicate captions the last match is the one shown. A
        // caption that matches no tab leaves the current tab unchanged.
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (tabs->tabText(tab) == text)
                tabs->setCurrentIndex(tab);
    } else {
        qFatal("field %s has no text", qPrintable(name));
    }
}

namespace {

// A tab field maps to Existing, so the window must build the tab control itself before FormFields
// looks it up by name.
FieldControl controlOf(const FormField &field, const FieldPlacement &placement) {
    switch (field.kind) {
    case FieldKind::Option:
        return FieldControl::Option;
    case FieldKind::List:
        return FieldControl::List;
    case FieldKind::Tabs:
        return FieldControl::Existing;
    case FieldKind::Text:
        break;
    }
    return placement.control;
}

} // namespace

FieldTable PlaceFields(const FormTable &form, const FieldPlacements &placements) {
    // Placements are indexed by name. If two placements share a name, the later one replaces the
    // earlier one in the hash.
    QHash<QString, const FieldPlacement *> placed;
    for (const FieldPlacement &placement : placements)
        placed.insert(placement.name, &placement);
    FieldTable table;
    for (const FormField &field : form) {
        // take removes each placement once it is used. Whatever remains in placed afterwards names
        // no field of the form. A form field the window does not place gets no row, and a repeated
        // form field name finds nothing the second time.
        const FieldPlacement *placement = placed.take(field.name);
        if (!placement)
            continue;
        table.push_back({.name = field.name,
                         .role = field.role,
                         .caption = field.caption,
                         .symbol = field.symbol,
                         .unit = field.unit,
                         .reading = field.reading,
                         .initialText = field.initialText,
                         .control = controlOf(field, *placement),
                         .frame = placement->frame,
                         .geometry = placement->geometry,
                         .labelName = placement->labelName,
                         .labelGeometry = placement->labelGeometry,
                         .labelAlignment = placement->labelAlignment,
                         .unitName = placement->unitName,
                         .unitGeometry = placement->unitGeometry,
                         .items = field.items,
                         .editable = field.editable});
    }
    // Only one leftover name is reported, and which one depends on the hash's order.
    if (!placed.isEmpty())
        qFatal("the window places %s, which is no field of its form",
               qPrintable(placed.keys().first()));
    return table;
}

} // namespace runtime

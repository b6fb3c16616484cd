#include "runtime/ui/formfields.h"

#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>

namespace runtime {
namespace {

bool showsResult(const FieldSpec &spec) {
    return spec.role == FieldRole::Result || spec.role == FieldRole::Verdict;
}

QWidget *parentOf(QWidget *window, const FieldSpec &spec) {
    if (spec.frame.isEmpty())
        return window;
    auto *frame = window->findChild<QWidget *>(spec.frame);
    if (!frame)
        qFatal("frame %s of field %s not built", qPrintable(spec.frame), qPrintable(spec.name));
    return frame;
}

QWidget *makeControl(QWidget *window, QWidget *parent, const FieldSpec &spec) {
    switch (spec.control) {
    case FieldControl::LineEdit: {
        QLineEdit *field = AddField(parent, spec.name, spec.geometry, spec.initialText);
        field->setReadOnly(showsResult(spec));
        return field;
    }
    case FieldControl::Label:
        return AddLabel(parent, spec.name, spec.initialText, spec.geometry);
    case FieldControl::TextBox: {
        auto *box = new QPlainTextEdit(spec.initialText, parent);
        box->setObjectName(spec.name);
        box->setGeometry(spec.geometry);
        box->setReadOnly(showsResult(spec));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return box;
    }
    case FieldControl::Option: {
        QRadioButton *option = AddOption(parent, spec.name, spec.caption, spec.geometry);
        option->setChecked(spec.initialText == QStringLiteral("1"));
        return option;
    }
    case FieldControl::List: {
        QComboBox *list = AddCombo(parent, spec.name, spec.geometry);
        list->setEditable(spec.editable);
        if (spec.editable) {
            // A list offers fixed values: typing neither adds an item nor completes one.
            list->setInsertPolicy(QComboBox::NoInsert);
            list->setCompleter(nullptr);
        }
        list->addItems(spec.items);
        list->setCurrentIndex(list->findText(spec.initialText));
        return list;
    }
    case FieldControl::Existing:
        break;
    }
    auto *control = window->findChild<QWidget *>(spec.name);
    if (!control)
        qFatal("field %s is not built by its window", qPrintable(spec.name));
    return control;
}

} // namespace

FormFields::FormFields(QWidget *window, FieldTable table, StrictWording wording)
    : table_(std::move(table)), wording_(std::move(wording)) {
    for (const FieldSpec &spec : table_)
        build(window, spec);
}

void FormFields::build(QWidget *window, const FieldSpec &spec) {
    if (rowOf_.contains(spec.name))
        qFatal("field %s described twice", qPrintable(spec.name));
    QWidget *parent = parentOf(window, spec);
    QWidget *control = makeControl(window, parent, spec);
    QLabel *caption = nullptr;
    if (!spec.labelName.isEmpty()) {
        caption = AddLabel(parent, spec.labelName, spec.caption, spec.labelGeometry);
        caption->setAlignment(spec.labelAlignment);
        caption->setBuddy(control);
    }
    if (!spec.unitName.isEmpty())
        AddLabel(parent, spec.unitName, spec.unit, spec.unitGeometry);
    rowOf_.insert(spec.name, static_cast<int>(controls_.size()));
    controls_ << control;
    captionLabels_ << caption;
}

const FieldSpec &FormFields::spec(const QString &name) const {
    const auto row = rowOf_.constFind(name);
    if (row == rowOf_.constEnd())
        qFatal("no field %s in the window's table", qPrintable(name));
    return table_[static_cast<std::size_t>(*row)];
}

QStringList FormFields::names(std::initializer_list<FieldRole> roles) const {
    QStringList list;
    for (const FieldSpec &spec : table_)
        if (std::find(roles.begin(), roles.end(), spec.role) != roles.end())
            list << spec.name;
    return list;
}

QWidget *FormFields::control(const QString &name) const {
    spec(name);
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
    spec(name);
    return captionLabels_[rowOf_.value(name)];
}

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
    qFatal("field %s has no text", qPrintable(name));
}

void FormFields::setText(const QString &name, const QString &text) {
    QWidget *widget = control(name);
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        if (showsResult(spec(name)))
            ShowResult(field, text);
        else
            field->setText(text);
    } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
        const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0 || !list->isEditable())
            list->setCurrentIndex(index);
        else
            list->setEditText(text);
    } else if (auto *option = qobject_cast<QRadioButton *>(widget)) {
        const bool selected = text == QStringLiteral("1");
        // The selected option of a group cannot be unselected by itself; for a moment it is
        // taken out of its group.
        const bool exclusive = option->autoExclusive();
        option->setAutoExclusive(selected && exclusive);
        option->setChecked(selected);
        option->setAutoExclusive(exclusive);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(text);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
        box->setPlainText(text);
    } else {
        qFatal("field %s has no text", qPrintable(name));
    }
}

double FormFields::number(const QString &name) const {
    const FieldSpec &row = spec(name);
    const std::string fieldName =
        row.caption.isEmpty() ? FromQt(row.name) : FieldName(FromQt(row.caption));
    return ReadFieldNumber(FromQt(text(name)), row.reading, fieldName, wording_);
}

void FormFields::resetResults() {
    for (const FieldSpec &spec : table_)
        if (showsResult(spec))
            setText(spec.name, spec.initialText);
}

} // namespace runtime

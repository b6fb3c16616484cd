#include "runtime/ui/formview.h"

#include "runtime/ui/formfields.h"
#include "runtime/ui/message.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace runtime {
namespace {

// What the engineer does to a control reaches the form's field of its name.
void followControl(QWidget *control, const QString &name, FormModel &form) {
    if (auto *field = qobject_cast<QLineEdit *>(control))
        QObject::connect(field, &QLineEdit::textChanged, &form,
                         [&form, name](const QString &text) { form.setText(name, text); });
    else if (auto *list = qobject_cast<QComboBox *>(control))
        QObject::connect(list, &QComboBox::currentTextChanged, &form,
                         [&form, name](const QString &text) { form.setText(name, text); });
    else if (auto *option = qobject_cast<QRadioButton *>(control))
        QObject::connect(option, &QRadioButton::toggled, &form, [&form, name](bool selected) {
            form.setText(name, selected ? QStringLiteral("1") : QString());
        });
    else if (auto *box = qobject_cast<QPlainTextEdit *>(control))
        QObject::connect(box, &QPlainTextEdit::textChanged, &form,
                         [&form, name, box] { form.setText(name, box->toPlainText()); });
    else if (auto *tabs = qobject_cast<QTabWidget *>(control))
        QObject::connect(tabs, &QTabWidget::currentChanged, &form,
                         [&form, name, tabs](int tab) { form.setText(name, tabs->tabText(tab)); });
    // A label only shows what the form writes.
}

} // namespace

void BindFields(FormFields &fields, FormModel &form) {
    for (const FieldRow &row : fields.table()) {
        if (fields.text(row.name) != form.text(row.name))
            fields.setText(row.name, form.text(row.name));
        followControl(fields.control(row.name), row.name, form);
    }
    QObject::connect(&form, &FormModel::textChanged, fields.window(),
                     [&fields](const QString &name, const QString &text) {
                         if (fields.has(name) && fields.text(name) != text)
                             fields.setText(name, text);
                     });
}

void BindAction(QAbstractButton *button, FormModel &form) {
    const QString action = button->objectName();
    if (!form.hasAction(action))
        qFatal("no action %s in the form for its button", qPrintable(action));
    QObject::connect(button, &QAbstractButton::clicked, &form,
                     [&form, action] { form.run(action); });
    auto showEnabled = [button, &form, action] { button->setEnabled(form.isEnabled(action)); };
    showEnabled();
    QObject::connect(&form, &FormModel::stateChanged, button, showEnabled);
}

void ShowFormMessages(FormModel &form) {
    form.setMessenger(
        [](const FormMessage &message) { ShowMessage(message.text, message.kind, message.title); });
    form.setAnswerer([](const FormQuestion &question) {
        return AskQuestion(question.text, question.answers, question.title);
    });
}

} // namespace runtime

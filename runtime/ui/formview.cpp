/*
 * Ties a window's controls to its FormModel in both directions. Each control's change signal
 * writes its text into the form's field of the same name, and the form's textChanged writes back.
 * Each side compares texts before writing, so an echo ends instead of looping. A StaleResults
 * object owned by the window greys the shown fields and marks the title while the form reports
 * stale results, and it restores the saved palettes once the results are fresh. Buttons run form
 * actions named by their objectName and follow the action's enabled state, and messages and
 * questions go to the shared message functions.
 */
#include "runtime/ui/formview.h"

#include "runtime/ui/formfields.h"
#include "runtime/ui/formkeys.h"
#include "runtime/ui/message.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace runtime {
namespace {

// What the engineer does to a control reaches the form's field of its name.
void followControl(QWidget *control, const QString &name, FormModel &form) {
    // The form is the receiver of every connection here, so each connection ends when the form is
    // destroyed.
    if (auto *field = qobject_cast<QLineEdit *>(control))
        QObject::connect(field, &QLineEdit::textChanged, &form,
                         [&form, name](const QString &text) { form.setText(name, text); });
    else if (auto *list = qobject_cast<QComboBox *>(control))
        QObject::connect(list, &QComboBox::currentTextChanged, &form,
                         [&form, name](const QString &text) { form.setText(name, text); });
    else if (auto *option = qobject_cast<QRadioButton *>(control))
        QObject::connect(option, &QRadioButton::toggled, &form, [&form, name](bool selected) {
            // A picked radio button becomes the text 1 and an unpicked one the empty text. A
            // toggle in a group sends both, so the button that was unpicked writes its empty text
            // too.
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

// Grey results whose inputs changed since they were computed, verdict colours included, and a
// window title that says so; the next calculation shows them as the program colours them.
class StaleResults : public QObject {
public:
    StaleResults(FormFields &fields, FormModel &form)
        : QObject(fields.window()), fields_(fields), form_(form) {
        connect(&form, &FormModel::resultsStaleChanged, this, &StaleResults::show);
    }

private:
    void show(bool stale) {
        QWidget *window = fields_.window();
        const QString suffix = QStringLiteral("（%1）").arg(StaleResultsText);
        QString title = window->windowTitle();
        // The suffix is added or removed only when the title needs it, so repeated signals of the
        // same state leave the title as it is.
        if (stale && !title.endsWith(suffix))
            window->setWindowTitle(title + suffix);
        else if (!stale && title.endsWith(suffix))
            window->setWindowTitle(title.chopped(suffix.size()));
        // The state is also set as the window's dynamic property resultsStale.
        window->setProperty("resultsStale", stale);
        for (const FieldRow &row : fields_.table()) {
            // Only fields the form has and IsShown accepts are greyed.
            if (!form_.hasField(row.name) || !IsShown(form_.field(row.name)))
                continue;
            QWidget *control = fields_.control(row.name);
            if (stale) {
                // Keeps the current palette so the program's own colours, verdict colours
                // included, come back when the results are fresh.
                palettes_.insert(control, control->palette());
                control->setPalette(greyed(control->palette()));
            } else if (palettes_.contains(control)) {
                // take removes the saved palette, so a control is restored once per greying.
                control->setPalette(palettes_.take(control));
            }
        }
    }

    static QPalette greyed(QPalette palette) {
        // Sets every text role in every colour group, so the grey shows whether the window is
        // active or inactive, and also while a control is disabled.
        const QColor grey(0x90, 0x90, 0x90);
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                palette.setColor(group, role, grey);
        return palette;
    }

    FormFields &fields_;
    FormModel &form_;
    QHash<QWidget *, QPalette> palettes_;
};

// Return goes on from an input field; Tab passes over what the form shows.
void prepareKeys(FormFields &fields, const FormModel &form) {
    // FormKeys::Of gives the window's key handler; each input line edit is added to it for Return.
    FormKeys *keys = FormKeys::Of(fields.window());
    for (const FieldRow &row : fields.table()) {
        if (!form.hasField(row.name))
            continue;
        QWidget *control = fields.control(row.name);
        const FieldRole role = form.field(row.name).role;
        if (role == FieldRole::Input) {
            if (auto *edit = qobject_cast<QLineEdit *>(control))
                keys->addInput(edit);
        } else if (role == FieldRole::Result || role == FieldRole::Verdict) {
            // Result and verdict controls are taken out of the Tab order.
            FormKeys::SkipOnTab(control);
        }
    }
}

} // namespace

const QString StaleResultsText = QStringLiteral("结果未更新");

void BindFields(FormFields &fields, FormModel &form) {
    for (const FieldRow &row : fields.table()) {
        // The control takes the form's text first, and only where they differ, so the binding
        // starts from the form. This write comes before followControl connects the control, so it
        // is not sent back to the form.
        if (fields.text(row.name) != form.text(row.name))
            fields.setText(row.name, form.text(row.name));
        followControl(fields.control(row.name), row.name, form);
    }
    prepareKeys(fields, form);
    // Parented to the window, so the returned pointer need not be kept.
    new StaleResults(fields, form);
    QObject::connect(&form, &FormModel::textChanged, fields.window(),
                     [&fields](const QString &name, const QString &text) {
                         // Writes only fields this window binds, and only texts that differ, so a
                         // control's own edit echoed back by the form is not written again.
                         if (fields.has(name) && fields.text(name) != text)
                             fields.setText(name, text);
                     });
}

void BindAction(QAbstractButton *button, FormModel &form) {
    const QString action = button->objectName();
    // A button with no matching action stops the program through qFatal, so every bound button's
    // objectName must name a form action.
    if (!form.hasAction(action))
        qFatal("no action %s in the form for its button", qPrintable(action));
    QObject::connect(button, &QAbstractButton::clicked, &form,
                     [&form, action] { form.run(action); });
    FormKeys::Of(button->window())->addButton(button);
    // The button is the receiver, so this connection ends with the button; the state is applied
    // now and on every stateChanged.
    auto showEnabled = [button, &form, action] { button->setEnabled(form.isEnabled(action)); };
    showEnabled();
    QObject::connect(&form, &FormModel::stateChanged, button, showEnabled);
}

void ShowFormMessages(FormModel &form) {
    form.setMessenger([](const FormMessage &message) {
        // Every form message goes to ShowMessage with its kind, title and don't-show-again key.
        ShowMessage(message.text, message.kind, message.title, message.dontShowAgainKey);
    });
    form.setAnswerer([](const FormQuestion &question) {
        // AskQuestion's answer is returned to the form.
        return AskQuestion(question.text, question.answers, question.title);
    });
}

} // namespace runtime

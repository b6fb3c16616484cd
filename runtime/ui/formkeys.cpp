/*
 * Gives a form window its Return-key behaviour. Of finds the window's one FormKeys among its
 * direct children by objectName, or creates it. Input fields and buttons are registered with it,
 * and it filters key presses on those inputs. Return in an editable field moves focus to the next
 * reachable input of the field's group, in reading order. After the group's last input, Return
 * clicks the group's first calculate button instead. Fields and buttons are held by QPointer, so
 * deleted ones simply stop being found.
 */
#include "runtime/ui/formkeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace runtime {
namespace {

// Accepts Return or the keypad's Enter with no modifier other than the keypad flag, so
// Shift+Return or Ctrl+Return is left alone.
bool isReturn(const QKeyEvent *key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isReachable(const QWidget *control) {
    return control && control->isVisible() && control->isEnabled();
}

// Reading order: by rows top to bottom (controls whose tops lie within half a field's height
// share a row), then left to right.
template <typename Control> void sortInReadingOrder(QList<Control *> &controls, QWidget *window) {
    auto place = [window](const QWidget *control) { return control->mapTo(window, QPoint(0, 0)); };
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget *a, const QWidget *b) {
        const QPoint pa = place(a);
        const QPoint pb = place(b);
        // Example: tops at y 10 and 18 with heights 26 and 22 differ by 8. That is within 22/2 =
        // 11, so the two controls share a row and are ordered by x.
        if (std::abs(pa.y() - pb.y()) > std::min(a->height(), b->height()) / 2)
            return pa.y() < pb.y();
        return pa.x() < pb.x();
    });
}

} // namespace

FormKeys::FormKeys(QWidget *window) : QObject(window), window_(window) {
    // Of finds the existing object by this name, so a window gets one FormKeys however often Of is
    // called.
    setObjectName(QStringLiteral("formKeys"));
}

FormKeys *FormKeys::Of(QWidget *window) {
    if (auto *keys =
            window->findChild<FormKeys *>(QStringLiteral("formKeys"), Qt::FindDirectChildrenOnly))
        return keys;
    return new FormKeys(window);
}

void FormKeys::addInput(QLineEdit *field) {
    inputs_ << field;
    field->installEventFilter(this);
}

void FormKeys::addButton(QAbstractButton *button) {
    buttons_ << button;
}

void FormKeys::SkipOnTab(QWidget *control) {
    control->setFocusPolicy(Qt::ClickFocus);
}

bool FormKeys::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && isReturn(static_cast<QKeyEvent *>(event)))
        if (auto *field = qobject_cast<QLineEdit *>(watched); field && !field->isReadOnly()) {
            goOn(field);
            // The event is consumed here, so the line edit does not also act on Return.
            return true;
        }
    return QObject::eventFilter(watched, event);
}

void FormKeys::goOn(QLineEdit *field) {
    const QWidget *group = groupOf(field);
    const QList<QLineEdit *> inputs = inputsIn(group);
    const qsizetype at = inputs.indexOf(field);
    // A field not in the list (hidden, disabled or read-only) is handled the same as the last one:
    // the group's calculate button is pressed.
    if (at >= 0 && at + 1 < inputs.size()) {
        inputs[at + 1]->setFocus(Qt::TabFocusReason);
        inputs[at + 1]->selectAll();
        return;
    }
    const QList<QAbstractButton *> buttons = buttonsIn(group);
    if (!buttons.isEmpty())
        buttons.first()->click();
}

QWidget *FormKeys::groupOf(const QWidget *field) const {
    for (QWidget *group = field->parentWidget(); group; group = group->parentWidget()) {
        // Walks up from the field's parent. The first ancestor that holds a reachable calculate
        // button becomes the group, and the window is where the walk stops.
        if (!buttonsIn(group).isEmpty() || group == window_)
            return group;
    }
    return window_;
}

QList<QLineEdit *> FormKeys::inputsIn(const QWidget *group) const {
    QList<QLineEdit *> found;
    for (const QPointer<QLineEdit> &input : inputs_)
        if (isReachable(input) && !input->isReadOnly() && group->isAncestorOf(input))
            found << input.data();
    sortInReadingOrder(found, window_);
    return found;
}

QList<QAbstractButton *> FormKeys::buttonsIn(const QWidget *group) const {
    QList<QAbstractButton *> found;
    for (const QPointer<QAbstractButton> &button : buttons_)
        if (isReachable(button) && group->isAncestorOf(button) &&
            calculations_.contains(button->objectName()))
            found << button.data();
    sortInReadingOrder(found, window_);
    return found;
}

} // namespace runtime

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QLineEdit;
class QWidget;

// The keyboard of a form window as an engineer expects it: Return in an input field goes on to
// the next input field in reading order (top to bottom, left to right), and in the last input
// field of a group presses the group's calculate button; Tab passes over the result fields,
// which stay selectable with the mouse. A group is the nearest frame round the field that holds
// a calculate button (the whole window when one button serves every field).
namespace runtime {

class FormKeys : public QObject {
    Q_OBJECT
public:
    // The keys of window, made on first use.
    static FormKeys *Of(QWidget *window);

    void addInput(QLineEdit *field);
    void addButton(QAbstractButton *button);
    // The actions that calculate (by their buttons' objectNames), which Return presses; a
    // button that clears or opens something else is never pressed by it.
    void setCalculations(const QStringList &actions) { calculations_ = actions; }
    // Tab no longer stops on the control; a click still selects its text.
    static void SkipOnTab(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FormKeys(QWidget *window);

    void goOn(QLineEdit *field);
    QWidget *groupOf(const QWidget *field) const;
    QList<QLineEdit *> inputsIn(const QWidget *group) const;
    QList<QAbstractButton *> buttonsIn(const QWidget *group) const;

    QWidget *window_;
    QList<QPointer<QLineEdit>> inputs_;
    QList<QPointer<QAbstractButton>> buttons_;
    QStringList calculations_;
};

} // namespace runtime

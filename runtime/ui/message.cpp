#include "runtime/ui/message.h"

#include "runtime/form/programinfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace runtime {
namespace {

// A box without a title bears the program's name.
QString boxTitle(const QString &title) {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// The running program's settings, where the engineer's choices about its boxes are kept.
QSettings programSettings() {
    return ProgramSettings(QCoreApplication::applicationName());
}

QString silencedSetting(const QString &dontShowAgainKey) {
    return QStringLiteral("messages/silenced/") + dontShowAgainKey;
}

// Whether the engineer has asked not to be shown the reminder of this key again.
bool isSilenced(const QString &dontShowAgainKey) {
    return !dontShowAgainKey.isEmpty() &&
           programSettings().value(silencedSetting(dontShowAgainKey)).toBool();
}

// The box itself; with a key it offers not to be shown again and keeps the engineer's tick.
void showBoxOfMessage(const QString &text, int kind, const QString &title,
                      const QString &dontShowAgainKey) {
    QMessageBox box(kind == InformationMessage ? QMessageBox::Information : QMessageBox::NoIcon,
                    boxTitle(title), text, QMessageBox::Ok, QApplication::activeWindow());
    if (!dontShowAgainKey.isEmpty())
        box.setCheckBox(new QCheckBox(QStringLiteral("以后不再提示")));
    box.exec();
    if (box.checkBox() && box.checkBox()->isChecked())
        programSettings().setValue(silencedSetting(dontShowAgainKey), true);
}

void showMessageBox(const QString &text, int kind, const QString &title) {
    showBoxOfMessage(text, kind, title, {});
}

// The box is the suite's own unless a test or a tool has put its function in its place.
bool isTheBox(const MessageFunction &function) {
    using Box = void (*)(const QString &, int, const QString &);
    const Box *target = function.target<Box>();
    return target && *target == showMessageBox;
}

MessageFunction &currentMessageFunction() {
    static MessageFunction function = showMessageBox;
    return function;
}

int askWithBox(const QString &text, const QStringList &answers, const QString &title) {
    QMessageBox box(QMessageBox::Question, boxTitle(title), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<QAbstractButton *> buttons;
    for (const QString &answer : answers)
        buttons << box.addButton(answer, QMessageBox::AcceptRole);
    if (!buttons.isEmpty()) {
        box.setDefaultButton(static_cast<QPushButton *>(buttons.first()));
        box.setEscapeButton(buttons.last());
    }
    box.exec();
    const auto chosen = buttons.indexOf(box.clickedButton());
    return chosen >= 0 ? static_cast<int>(chosen) : static_cast<int>(answers.size()) - 1;
}

QuestionFunction &currentQuestionFunction() {
    static QuestionFunction function = askWithBox;
    return function;
}

} // namespace

int AskQuestion(const QString &text, const QStringList &answers, const QString &title) {
    return currentQuestionFunction()(text, answers, title);
}

QuestionFunction SetQuestionFunction(QuestionFunction function) {
    QuestionFunction previous = std::move(currentQuestionFunction());
    currentQuestionFunction() = function ? std::move(function) : askWithBox;
    return previous;
}

void ShowMessage(const QString &text, int kind, const QString &title,
                 const QString &dontShowAgainKey) {
    if (isSilenced(dontShowAgainKey))
        return;
    if (isTheBox(currentMessageFunction()))
        showBoxOfMessage(text, kind, title, dontShowAgainKey);
    else
        currentMessageFunction()(text, kind, title);
}

MessageFunction SetMessageFunction(MessageFunction function) {
    MessageFunction previous = std::move(currentMessageFunction());
    currentMessageFunction() = function ? std::move(function) : showMessageBox;
    return previous;
}

} // namespace runtime

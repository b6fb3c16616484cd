#include "runtime/ui/message.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace runtime {
namespace {

// A box without a title bears the program's name.
QString boxTitle(const QString &title) {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

void showMessageBox(const QString &text, int kind, const QString &title) {
    QMessageBox box(kind == InformationMessage ? QMessageBox::Information : QMessageBox::NoIcon,
                    boxTitle(title), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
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

void ShowMessage(const QString &text, int kind, const QString &title) {
    currentMessageFunction()(text, kind, title);
}

MessageFunction SetMessageFunction(MessageFunction function) {
    MessageFunction previous = std::move(currentMessageFunction());
    currentMessageFunction() = function ? std::move(function) : showMessageBox;
    return previous;
}

} // namespace runtime

#pragma once

// Helpers for driving a real form window in a test: find its controls by name, type and
// click as the engineer does, and record the message boxes instead of blocking on them.

#include "runtime/ui/filedialogs.h"
#include "runtime/ui/message.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace formtest {

// A question no test answers (whether to save a changed case when a window closes) takes
// "不保存", or the last answer, instead of a message box that nobody could answer.
inline const bool QuestionsNeverBlock = [] {
    runtime::SetQuestionFunction([](const QString &, const QStringList &answers, const QString &) {
        const auto dontSave = answers.indexOf(QStringLiteral("不保存"));
        return static_cast<int>(dontSave >= 0 ? dontSave : answers.size() - 1);
    });
    return true;
}();

struct RecordedMessage {
    QString text;
    int kind = 0;
    QString title;
};

// Replaces the message function for its lifetime and records every box asked for.
class MessageRecorder {
public:
    MessageRecorder() {
        previous_ = runtime::SetMessageFunction(
            [this](const QString &text, int kind, const QString &title) {
                messages.append({text, kind, title});
            });
    }
    ~MessageRecorder() { runtime::SetMessageFunction(previous_); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QStringList texts() const {
        QStringList list;
        for (const auto &message : messages)
            list << message.text;
        return list;
    }
    void clear() { messages.clear(); }

    QList<RecordedMessage> messages;

private:
    runtime::MessageFunction previous_;
};

// Answers every question (AskQuestion) with the answer of the given text for its lifetime,
// and records the questions asked.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(QString answer) : answer_(std::move(answer)) {
        previous_ = runtime::SetQuestionFunction(
            [this](const QString &text, const QStringList &answers, const QString &) {
                questions << text;
                const auto chosen = answers.indexOf(answer_);
                return static_cast<int>(chosen >= 0 ? chosen : answers.size() - 1);
            });
    }
    ~QuestionAnswerer() { runtime::SetQuestionFunction(previous_); }
    QuestionAnswerer(const QuestionAnswerer &) = delete;
    QuestionAnswerer &operator=(const QuestionAnswerer &) = delete;

    void setAnswer(const QString &answer) { answer_ = answer; }
    QStringList questions;

private:
    QString answer_;
    runtime::QuestionFunction previous_;
};

// Answers every file dialog (AskFileName) with the given path for its lifetime (empty:
// cancel), and records the dialogs' modes.
class FileDialogAnswerer {
public:
    explicit FileDialogAnswerer(QString path = {}) : path_(std::move(path)) {
        previous_ = runtime::SetFileDialogFunction([this](runtime::FileDialogMode mode, QWidget *,
                                                          const QString &, const QString &suggested,
                                                          const QString &) {
            modes << mode;
            suggestions << suggested;
            return path_;
        });
    }
    ~FileDialogAnswerer() { runtime::SetFileDialogFunction(previous_); }
    FileDialogAnswerer(const FileDialogAnswerer &) = delete;
    FileDialogAnswerer &operator=(const FileDialogAnswerer &) = delete;

    void setPath(const QString &path) { path_ = path; }
    QList<runtime::FileDialogMode> modes;
    QStringList suggestions; // the file or folder each dialog suggested

private:
    QString path_;
    runtime::FileDialogFunction previous_;
};

// The control of the given name and type under root; a missing control ends the test run
// with its name, so that a renamed control is found at once.
template <typename Control> Control *Find(const QObject *root, const QString &name) {
    auto *control = root->findChild<Control *>(name);
    if (!control)
        qFatal("control %s not found under %s", qPrintable(name), qPrintable(root->objectName()));
    return control;
}

// Replaces a field's text by typing, as the engineer does. Chinese text arrives as the input
// method commits it, since no key of the keyboard carries it.
inline void TypeInto(QWidget *field, const QString &text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    bool keyboardText = true;
    for (const QChar character : text)
        keyboardText = keyboardText && character.unicode() < 0x80;
    if (keyboardText) {
        QTest::keyClicks(field, text);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
}

inline void Click(QAbstractButton *button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Answers the message box that opens next, a reminder with its check box: notes the check box's
// text in offered, ticks it when asked and presses OK. The guard ends the wait when the test
// ends before any box has opened.
inline void AnswerReminderBox(QObject &guard, QString &offered, bool tick) {
    QTimer::singleShot(0, &guard, [&offered, tick] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box && box->checkBox());
        offered = box->checkBox()->text();
        if (tick)
            Click(box->checkBox());
        box->button(QMessageBox::Ok)->click();
    });
}

// The named controls in the order the Tab key reaches them, starting from the window.
inline QStringList FocusOrder(QWidget *window, const QStringList &names) {
    QStringList order;
    QWidget *widget = window->nextInFocusChain();
    while (widget && widget != window) {
        if (names.contains(widget->objectName()) && !order.contains(widget->objectName()) &&
            (widget->focusPolicy() & Qt::TabFocus))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    return order;
}

// The named controls in reading order: frame by frame (frames top to bottom, then left to
// right), and inside a frame row by row, left to right. Controls of one row may stand a few
// pixels apart in height.
inline QStringList ReadingOrder(QWidget *window, const QStringList &names) {
    struct Place {
        QString name;
        QRect frame;
        QRect control;
    };
    QList<Place> places;
    for (const QString &name : names) {
        auto *control = window->findChild<QWidget *>(name);
        if (!control)
            qFatal("control %s not found", qPrintable(name));
        QWidget *frame = control;
        while (frame->parentWidget() && frame->parentWidget() != window)
            frame = frame->parentWidget();
        places.append({name, frame->geometry(),
                       QRect(control->mapTo(window, QPoint(0, 0)), control->size())});
    }
    auto sameRow = [](const QRect &a, const QRect &b) {
        return std::abs(a.center().y() - b.center().y()) < std::min(a.height(), b.height()) / 2;
    };
    std::stable_sort(places.begin(), places.end(), [&](const Place &a, const Place &b) {
        if (a.frame != b.frame)
            return sameRow(a.frame, b.frame) || a.frame.top() == b.frame.top()
                       ? a.frame.left() < b.frame.left()
                       : a.frame.top() < b.frame.top();
        return sameRow(a.control, b.control) ? a.control.left() < b.control.left()
                                             : a.control.top() < b.control.top();
    });
    QStringList order;
    for (const Place &place : places)
        order << place.name;
    return order;
}

// Whether a control of a visible window counts among the texts ShownTexts gathers.
using ShownTextFilter = std::function<bool(const QWidget *window, const QWidget *control)>;

// The texts the visible windows show in their fields, labels and text boxes, as
// "window/control=text" by objectName, for the controls keep accepts (every one when none is
// given).
inline QStringList ShownTexts(const ShownTextFilter &keep = {}) {
    QStringList texts;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(window) || (keep && !keep(window, widget)))
                continue;
            QString text;
            if (auto *field = qobject_cast<QLineEdit *>(widget))
                text = field->text();
            else if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *box = qobject_cast<QPlainTextEdit *>(widget))
                text = box->toPlainText();
            else
                continue;
            texts << window->objectName() + "/" + widget->objectName() + "=" + text;
        }
    }
    return texts;
}

} // namespace formtest

#pragma once

#include "runtime/form/formmessage.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace runtime {

// The one message function of the form programs: a modal box with the exact text and title.
// Kind 64 shows the information icon, kind 0 none. Without a title the box bears the
// program's name. A reminder passes a key: its box offers the check box "以后不再提示", the
// program's settings keep the engineer's tick under that key, and once ticked the message is
// not shown again.
void ShowMessage(const QString &text, int kind = PlainMessage, const QString &title = {},
                 const QString &dontShowAgainKey = {});

// What ShowMessage calls for a message that is to be shown. Tests put a recorder here so that
// no box blocks them (a reminder reaches it like any message, without its check box); the
// previous function is returned so that it can be put back.
using MessageFunction = std::function<void(const QString &text, int kind, const QString &title)>;
MessageFunction SetMessageFunction(MessageFunction function);

// A modal question with the given answers as buttons, in order; the last one is what Escape
// and closing the box choose. Returns the index of the answer chosen. Without a title the box
// bears the program's name. Example: AskQuestion("是否保存对算例的修改？", {"保存", "不保存",
// "取消"}).
int AskQuestion(const QString &text, const QStringList &answers, const QString &title = {});

// What AskQuestion calls. Tests and the suite's tooling answer here; the previous function is
// returned so that it can be put back.
using QuestionFunction =
    std::function<int(const QString &text, const QStringList &answers, const QString &title)>;
QuestionFunction SetQuestionFunction(QuestionFunction function);

} // namespace runtime

#pragma once

#include <QString>
#include <QStringList>

// What a form tells the engineer and asks, as data: the window shows it through the one message
// function, a batch run records it with the case.
namespace runtime {

// Kinds of message box, as the form programs name them.
enum MessageKind { PlainMessage = 0, InformationMessage = 64 };

// A message: its text, kind and title (empty: the program's name). A message that only
// reminds may carry a key: its box then offers "以后不再提示", and once the engineer ticks it
// the message is not shown again.
struct FormMessage {
    QString text;
    int kind = PlainMessage;
    QString title{};
    QString dontShowAgainKey{};
};

// A question: the answers in order and the one Enter gives; the last answer is what Escape
// and closing the box choose.
struct FormQuestion {
    QString text;
    QStringList answers;
    int enterAnswer = 0;
    QString title{};
};

// The words for the failure being handled: call it inside a catch block. A stop of the
// calculation gives its own text, running out of memory "内存不足", anything else what it says.
QString CurrentFailureText();

} // namespace runtime

#pragma once

#include <QAbstractButton>
#include <QString>

#include <functional>
#include <string>

namespace runtime {

// Runs an event handler so that no error can escape it: a stop of the calculation
// (RuntimeError) or any other failure becomes a message box that names its cause, and the
// program goes on. Returns false when the handler stopped on an error.
bool RunHandler(const std::function<void()> &handler);

// Connects a button's click to a handler run through RunHandler.
template <typename Handler> void OnClick(QAbstractButton *button, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { RunHandler(handler); });
}

// A text of the calculation (UTF-8) as a control's text.
inline QString ToQt(const std::string &text) {
    return QString::fromStdString(text);
}

} // namespace runtime

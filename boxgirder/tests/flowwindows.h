#pragma once

#include "runtime/testsupport/formtest.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The flow windows of elsbrook as the engineer sees them, for the tests.
namespace flowwindows {

// The program's window of that name, if one is loaded; windows closed for good are gone first.
inline QWidget *Window(const QString &name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

// The names of the main windows the engineer sees now.
inline QStringList VisibleWindows() {
    QStringList names;
    for (const char *name : {"inputwin", "outputwin", "showform"})
        if (QWidget *window = Window(name); window && window->isVisible())
            names << name;
    return names;
}

inline QString LabelText(const char *window, const QString &name) {
    return formtest::Find<QLabel>(Window(window), name)->text();
}

} // namespace flowwindows

#pragma once

#include "runtime/form/formcases.h"

#include <QApplication>

#include <functional>

class QWidget;

namespace runtime {

// The application object of every program of the suite. Its last line of defence: an error
// that escapes any event handler becomes a message box naming its cause instead of ending the
// program.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};

// Starts a form program whose behaviour is its form model: its name (which untitled message
// boxes bear) and icon, the suite's default font, the desktop conventions of desktop.h, the
// guard that turns any error escaping an event into a message box, and its main window. Returns
// when the last window closes. The start-up modes of startuphooks.h apply. The command line is
// `PROGRAM [FILE]`: a case file given there opens in the main window's CaseController ("--" ends
// the options; an existing path beginning with "-" is a file too), which may show it in another
// of the program's windows. The modes of batchrun.h (--describe, --batch, --check) run on fresh
// models under a core application (no display, no platform, no widget); `FILE --sheet OUT`
// computes the case on a model and draws its sheet off screen.
int RunFormProgram(int &argc, char **argv, const FormDescription &program,
                   const std::function<QWidget *()> &makeMainWindow);

// What RunFormProgram does for a window of any program of the suite, for a program that reads
// its own command line: the application's name and version and, with a display, the suite's
// font.
void NameApplication(const QString &name);
// Shows the main window with the desktop conventions and the program's icon (no dialog in the
// tooling modes of startuphooks.h, where nobody answers them), opens caseFile in its
// CaseController when given, installs the start-up hooks and runs until the window closes.
int ShowMainWindow(const QString &name, const std::function<QWidget *()> &makeMainWindow,
                   const QString &caseFile = {});

} // namespace runtime

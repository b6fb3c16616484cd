#pragma once

#include "runtime/form/batchrun.h"

#include <QString>
#include <QStringList>

class QWidget;

// The command-line modes of a form program (batchrun.h) on its main window, which is built as
// at program start but never shown: each case is typed into its fields and its buttons are
// pressed through the same handlers as on the screen, so that a batch run gives the window's
// results to the character. The window says which buttons one case presses with
// CaseController::setCaseSteps.
namespace runtime {

class CaseController;

// Presses the window's buttons (objectNames, anywhere in the window) in order, each as a
// click. Stops after a button that cannot be pressed (disabled) or whose handler stopped on an
// error, as an engineer would; true when every button got through.
bool PressButtons(QWidget *window, const QStringList &buttons);

// Types the inputs of the case being computed that belong to a later window of a flow into
// it (see CaseSteps::flow), as the engineer types them on reaching it; the window's other fields
// keep what they show. Outside a batch run, and for a window the case has no inputs for,
// nothing happens. False when the window refuses an input (the cause is shown as a message):
// the case ends there.
bool TypeCase(CaseController &window);

// Runs --describe, --batch or --check on the main window of a form program; returns the exit
// status.
int RunFormCommand(const BatchCommand &command, QWidget *mainWindow);

} // namespace runtime

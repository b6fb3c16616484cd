#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// How cranecalc starts the suite's programs: each one's executable beside cranecalc's own, in a
// process of its own that outlives cranecalc. The start goes through one replaceable function,
// so that tests see what would be started instead of starting it.
namespace project {

// Starts the program of the given name ("corvell") with the arguments (a case file to open),
// through the function below. Returns true when it was started.
bool StartProgram(const QString &programName, const QStringList &arguments = {});

// What StartProgram calls by default: the executable of that name in the folder of the running
// program, started detached. A missing executable, or one that does not start, gives a message
// naming it and returns false.
bool StartInstalledProgram(const QString &programName, const QStringList &arguments);

using LaunchFunction =
    std::function<bool(const QString &programName, const QStringList &arguments)>;
// Replaces what StartProgram calls (null puts StartInstalledProgram back); returns the previous.
LaunchFunction SetLaunchFunction(LaunchFunction function);

} // namespace project

/*
 * Routes every program start through one replaceable launch function held in a function-local
 * static, which StartProgram calls. The default, StartInstalledProgram, looks for the named
 * executable in the running application's folder and starts it detached. If the file is missing,
 * is not executable or does not start, it shows a message and returns false. SetLaunchFunction
 * swaps the function in and hands back the old one, so a caller can put it back.
 */
#include "project/ui/programlauncher.h"

#include "runtime/ui/message.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace project {
namespace {

LaunchFunction &currentLaunchFunction() {
    // Being a function-local static, the default is in place on first use, whatever order static
    // objects start in.
    static LaunchFunction function = StartInstalledProgram;
    return function;
}

} // namespace

bool StartProgram(const QString &programName, const QStringList &arguments) {
    return currentLaunchFunction()(programName, arguments);
}

bool StartInstalledProgram(const QString &programName, const QStringList &arguments) {
    const QString executable = QDir(QCoreApplication::applicationDirPath()).filePath(programName);
    const QFileInfo file(executable);
    if (!file.isFile() || !file.isExecutable()) {
        runtime::ShowMessage(QStringLiteral("找不到程序 %1：%2 不存在或不可执行。")
                                 .arg(programName, QDir::toNativeSeparators(executable)));
        return false;
    }
    if (!QProcess::startDetached(executable, arguments)) {
        runtime::ShowMessage(QStringLiteral("无法启动程序 %1（%2）。")
                                 .arg(programName, QDir::toNativeSeparators(executable)));
        return false;
    }
    return true;
}

LaunchFunction SetLaunchFunction(LaunchFunction function) {
    LaunchFunction previous = std::move(currentLaunchFunction());
    // A null function puts the default back, so StartProgram never calls an empty std::function.
    currentLaunchFunction() = function ? std::move(function) : StartInstalledProgram;
    return previous;
}

} // namespace project

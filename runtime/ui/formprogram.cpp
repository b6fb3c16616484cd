#include "runtime/ui/formprogram.h"

#include "runtime/form/batchrun.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/desktop.h"
#include "runtime/ui/filedialogs.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "runtime/ui/startuphooks.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QWidget>

namespace runtime {

bool GuardedApplication::notify(QObject *receiver, QEvent *event) {
    bool handled = false;
    RunHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

namespace {

// The case file a form program opens: `PROGRAM [FILE]` (what a double click on a case in the
// file manager runs), from the arguments that are no batch option.
QString caseFileOf(const QStringList &arguments, const QString &programName) {
    QStringList files;
    bool onlyFiles = false;
    for (const QString &argument : arguments) {
        if (!onlyFiles && argument == QStringLiteral("--"))
            onlyFiles = true;
        else if (!onlyFiles && argument.startsWith(u'-') && !QFileInfo::exists(argument))
            UsageError(programName,
                       QStringLiteral("未知的选项 / unknown option: %1").arg(argument));
        else
            files << argument;
    }
    if (files.size() > 1)
        UsageError(programName, QStringLiteral("只能打开一个算例 / one case at a time"));
    return files.value(0);
}

// No message box, question or file dialog is shown: nobody is there to answer them.
void answerNobody() {
    SetMessageFunction([](const QString &, int, const QString &) {});
    SetQuestionFunction([](const QString &, const QStringList &answers, const QString &) {
        return static_cast<int>(answers.size()) - 1;
    });
    SetFileDialogFunction([](FileDialogMode, QWidget *, const QString &, const QString &,
                             const QString &) { return QString(); });
    SetSheetDialogFunction([](QDialog &) { return int(QDialog::Rejected); });
}

// The window that shows what the program opened with: the main window, or, in a program of
// several windows that opened a case in another of them, that one.
QWidget *shownWindow(QWidget *mainWindow) {
    if (mainWindow->isVisible())
        return mainWindow;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && CaseController::Of(window))
            return window;
    return mainWindow;
}

BatchCommand readCommand(int argc, char **argv, const QString &name) {
    return ReadBatchCommand(ArgumentsOf(argc, argv), name, QStringLiteral("[FILE]"),
                            QStringLiteral("打开算例文件 / opens a case file"));
}

// `PROGRAM FILE --sheet OUT`: the case computed on a model, its sheet drawn off screen. Exit
// status 0, or 2 with the cause in one line on the error output.
int writeSheet(const FormDescription &program, const QString &casePath, const QString &out) {
    QString cause;
    if (casePath.isEmpty()) {
        cause = QStringLiteral("没有给出算例文件 / no case file given");
    } else {
        SheetContent sheet;
        cause = SheetOfCase(program, casePath, sheet);
        if (cause.isEmpty())
            cause = ExportSheet(out, sheet);
    }
    return SheetCommandStatus(cause);
}

} // namespace

void NameApplication(const QString &name) {
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(SuiteVersion());
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setFont(FormFont());
}

int ShowMainWindow(const QString &name, const std::function<QWidget *()> &makeMainWindow,
                   const QString &caseFile) {
    InstallDesktopConventions();
    QApplication::setWindowIcon(ProgramIcon(name));
    if (InToolingMode())
        answerNobody();

    QWidget *mainWindow = makeMainWindow();
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->show();
    if (CaseController *cases = CaseController::Of(mainWindow); cases && !caseFile.isEmpty())
        cases->openCase(caseFile);
    InstallStartupHooks(shownWindow(mainWindow));
    return QApplication::exec();
}

int RunFormProgram(int &argc, char **argv, const FormDescription &program,
                   const std::function<QWidget *()> &makeMainWindow) {
    const QString &name = program.info.name;
    const BatchCommand command = readCommand(argc, argv, name);
    const QString caseFile = caseFileOf(command.others, name);
    PrepareWindowlessModes(command);
    if (command.mode == BatchMode::Describe || command.mode == BatchMode::Batch ||
        command.mode == BatchMode::Check || command.mode == BatchMode::Sweep) {
        QCoreApplication application(argc, argv);
        NameApplication(name);
        return RunFormCommand(command, program);
    }
    GuardedApplication application(argc, argv);
    NameApplication(name);
    if (command.mode == BatchMode::Sheet)
        return writeSheet(program, caseFile, command.sheet);
    return ShowMainWindow(name, makeMainWindow, caseFile);
}

} // namespace runtime

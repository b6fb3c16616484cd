#include "runtime/ui/formprogram.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/desktop.h"
#include "runtime/ui/filedialogs.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "runtime/ui/startuphooks.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QFileInfo>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace runtime {

bool GuardedApplication::notify(QObject *receiver, QEvent *event) {
    bool handled = false;
    RunHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

namespace {

// The arguments with every path that begins with "-" and exists (a case named "-1.harnock")
// moved behind "--", so that the parser takes it as the file and not as an option.
QStringList withPathsAsFiles(const QStringList &arguments) {
    QStringList options;
    QStringList files;
    bool onlyFiles = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (!onlyFiles && argument == QStringLiteral("--"))
            onlyFiles = true;
        else if (onlyFiles || !argument.startsWith(u'-') || QFileInfo::exists(argument))
            files << argument;
        else if (argument == QStringLiteral("--sheet") && i + 1 < arguments.size())
            options << argument << arguments[++i]; // the option and the file it names
        else
            options << argument;
    }
    return QStringList{arguments.value(0)} + options + QStringList{QStringLiteral("--")} + files;
}

// What the command line asks of a form program: `PROGRAM [FILE]`, FILE a case to open (what
// a double click on a case in the file manager runs). The batch options join here.
struct FormCommandLine {
    QString caseFile;
    QString sheet; // --sheet OUT: the case's calculation sheet written to OUT
};

FormCommandLine readCommandLine(const QString &programName) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("%1：打开算例文件 / opens a case file").arg(programName));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("要打开的算例 / the case to open"),
                                 QStringLiteral("[FILE]"));
    const QCommandLineOption sheet(
        QStringLiteral("sheet"),
        QStringLiteral("把算例的计算书写入 OUT（.pdf 或 .odt）后退出 / writes the sheet"),
        QStringLiteral("OUT"));
    parser.addOption(sheet);
    parser.process(withPathsAsFiles(QCoreApplication::arguments()));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(
            qPrintable(
                QStringLiteral("%1：只能打开一个算例 / one case at a time\n").arg(programName)),
            stderr);
        std::exit(2);
    }
    return {files.value(0), parser.value(sheet)};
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

} // namespace

int RunFormProgram(int &argc, char **argv, const char *programName,
                   const std::function<QWidget *()> &makeMainWindow) {
    PrepareSheetCommand(argc, argv);
    GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(programName));
    QApplication::setApplicationVersion(SuiteVersion());
    const FormCommandLine commandLine = readCommandLine(QString::fromUtf8(programName));
    QApplication::setFont(FormFont());
    InstallDesktopConventions();

    QApplication::setWindowIcon(ProgramIcon(QString::fromUtf8(programName)));
    // Writing a sheet without a display, no box may wait for an answer (a window's opening
    // notice, say): the sheet command answers them as the tooling does.
    if (InToolingMode() || !commandLine.sheet.isEmpty()) {
        SetMessageFunction([](const QString &, int, const QString &) {});
        SetQuestionFunction([](const QString &, const QStringList &answers, const QString &) {
            return static_cast<int>(answers.size()) - 1;
        });
        SetFileDialogFunction([](FileDialogMode, QWidget *, const QString &, const QString &,
                                 const QString &) { return QString(); });
        SetSheetDialogFunction([](QDialog &) { return int(QDialog::Rejected); });
    }

    QWidget *mainWindow = makeMainWindow();
    if (!commandLine.sheet.isEmpty())
        return RunSheetCommand(mainWindow, commandLine.caseFile, commandLine.sheet);
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->show();
    if (CaseController *cases = CaseController::Of(mainWindow);
        cases && !commandLine.caseFile.isEmpty())
        cases->openCase(commandLine.caseFile);
    InstallStartupHooks(shownWindow(mainWindow));
    return QApplication::exec();
}

} // namespace runtime

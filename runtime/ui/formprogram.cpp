#include "runtime/ui/formprogram.h"

#include "runtime/ui/desktop.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "runtime/ui/startuphooks.h"

#include <QApplication>
#include <QWidget>

namespace runtime {

bool GuardedApplication::notify(QObject *receiver, QEvent *event) {
    bool handled = false;
    RunHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

int RunFormProgram(int &argc, char **argv, const char *programName,
                   const std::function<QWidget *()> &makeMainWindow) {
    GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(programName));
    QApplication::setFont(FormFont());
    InstallDesktopConventions();

    QApplication::setWindowIcon(ProgramIcon(QString::fromUtf8(programName)));
    if (InToolingMode())
        SetMessageFunction([](const QString &, int, const QString &) {});

    QWidget *mainWindow = makeMainWindow();
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->show();
    InstallStartupHooks(mainWindow);
    return QApplication::exec();
}

} // namespace runtime

#include "project/form/projectcommand.h"
#include "project/programs/nineprograms.h"
#include "project/ui/projectwindow.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/desktop.h"
#include "runtime/ui/formprogram.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/startuphooks.h"

#include <QCoreApplication>

int main(int argc, char *argv[]) {
    const runtime::BatchCommand command =
        project::ReadProjectCommand(runtime::ArgumentsOf(argc, argv));
    runtime::PrepareWindowlessModes(command);
    if (command.mode == runtime::BatchMode::Check) {
        QCoreApplication application(argc, argv);
        return project::CheckProjects(command.files, project::NinePrograms());
    }
    if (command.mode == runtime::BatchMode::Sheet) {
        // The book's pictures are painted: an application with a (headless) display.
        runtime::GuardedApplication application(argc, argv);
        return project::WriteProjectBook(command.others.value(0), command.sheet,
                                         project::NinePrograms(), runtime::ExportSheetBook);
    }
    runtime::GuardedApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cranecalc"));
    QApplication::setFont(runtime::FormFont());
    runtime::InstallDesktopConventions();
    QApplication::setWindowIcon(runtime::ProgramIcon(QStringLiteral("cranecalc")));
    auto *window = new project::ProjectWindow(command.others.value(0));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    runtime::InstallStartupHooks(window);
    return QApplication::exec();
}

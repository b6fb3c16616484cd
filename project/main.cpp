/*
 * Chooses one of three runs from the command line: re-checking project files, writing a project's
 * book, or showing the project window. Each run builds its application and names it before doing
 * its work, and its result becomes the exit status.
 */
#include "project/form/projectcommand.h"
#include "project/programs/nineprograms.h"
#include "project/ui/projectwindow.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/formprogram.h"

#include <QCoreApplication>

int main(int argc, char *argv[]) {
    const runtime::BatchCommand command =
        project::ReadProjectCommand(runtime::ArgumentsOf(argc, argv));
    runtime::PrepareWindowlessModes(command);
    // A check draws nothing, so a core application without a display suffices.
    if (command.mode == runtime::BatchMode::Check) {
        QCoreApplication application(argc, argv);
        runtime::NameApplication(QStringLiteral("cranecalc"));
        return project::CheckProjects(command.files, project::NinePrograms());
    }
    if (command.mode == runtime::BatchMode::Sheet) {
        // The book's pictures are painted: an application with a (headless) display.
        runtime::GuardedApplication application(argc, argv);
        runtime::NameApplication(QStringLiteral("cranecalc"));
        return project::WriteProjectBook(command.others.value(0), command.sheet,
                                         project::NinePrograms(), runtime::ExportSheetBook);
    }
    runtime::GuardedApplication application(argc, argv);
    runtime::NameApplication(QStringLiteral("cranecalc"));
    // The first remaining argument, or an empty path when none was given.
    const QString projectPath = command.others.value(0);
    return runtime::ShowMainWindow(QStringLiteral("cranecalc"), [&projectPath] {
        return new project::ProjectWindow(projectPath);
    });
}

#pragma once

#include "core/sectionrecord.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace fenwold {

class CMainFrame;
class CMyDoc;

// What the command line asks for: a new document, a file to open, or a file to print ("/p FILE",
// or "/pt FILE PRINTER" for a named printer) after which the program ends.
struct CommandLineInfo {
    enum Action { FileNew, FileOpen, FilePrint, FilePrintTo };
    Action action = FileNew;
    QString fileName;
    QString printerName;

    static CommandLineInfo Parse(const QStringList &arguments);
};

// The command line as the system hands it over. A file name whose bytes are not valid UTF-8
// cannot be held in a text; it comes as a link of a readable name (its bytes with the unreadable
// ones replaced) in a private folder that lives as long as the program, so that it still opens.
QStringList CommandLineArguments(int argc, char **argv);

// The application: a new section from the chooser, or the document the command line gives (as a
// double click in the file manager does) opened straight into its report without the chooser;
// the main frame with the settings.
class CMyApp : public QObject {
    Q_OBJECT
public:
    explicit CMyApp(const QStringList &arguments, QObject *parent = nullptr);
    ~CMyApp() override;

    // The snapshot of the window: no chooser, the given section, and none of the engineer's
    // stored settings, so the picture is the same on every machine.
    void setSnapshot(const sections::SectionRecord &section) {
        snapshotMode_ = true;
        snapshotSection_ = section;
    }

    // Start-up. Returns the exit code when the program ends at once (the chooser closed, a print
    // command done), or -1 when the main window is shown and the event loop should run.
    int InitInstance();

    CMainFrame *mainFrame() const;
    CMyDoc *document() const { return document_; }

private:
    int ProcessShellCommand(const CommandLineInfo &info);

    QStringList arguments_;
    bool snapshotMode_ = false;
    sections::SectionRecord snapshotSection_;
    CMyDoc *document_ = nullptr;
    QPointer<CMainFrame> frame_;
};

// The whole program, for main(): the command-line modes (--describe, --batch and --check under
// a core application, with no widget and no display; FILE --sheet OUT drawn off screen), or the
// application object with its error guard, start-up, the event loop, and the snapshot mode
// (CRANE_SNAPSHOT=<file.png>, CRANE_SNAPSHOT_REPORT=<file.png>).
int RunFenwold(int &argc, char **argv);

} // namespace fenwold

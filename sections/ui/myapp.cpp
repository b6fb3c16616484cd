/*
 * Turns the command line into one of the program's runs: a windowless mode under a core
 * application, a calculation sheet written to a file, a snapshot picture of a fixed beam section,
 * or the interactive window. RunFenwold reads the arguments once, turning undecodable byte names
 * into links, and picks the mode. For the window it builds CMyApp with the leftover arguments.
 * InitInstance then parses them, runs the shape chooser when no file is given, builds the main
 * frame and hands the parsed command to ProcessShellCommand. An exit code of zero or more from
 * that chain ends the program at once; -1 lets the event loop run.
 */
#include "ui/myapp.h"

#include "core/sectionproperties.h"
#include "form/sectionbatch.h"
#include "form/sectiondocument.h"
#include "form/sectionsheet.h"
#include "runtime/form/batchrun.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/desktop.h"
#include "runtime/ui/formprogram.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/message.h"
#include "runtime/ui/startuphooks.h"
#include "ui/appdialogs.h"
#include "ui/mainframe.h"
#include "ui/mydoc.h"
#include "ui/myview.h"
#include "ui/reportpage.h"
#include "ui/resourceids.h"
#include "ui/sectionpictures.h"
#include "ui/shapepickerdlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fenwold {
namespace {

// QImage::save picks the picture format from the file name's extension and returns false when the
// file cannot be written.
bool saveReportPicture(const QString &fileName, const sections::SectionRecord &section) {
    return ReportImage(section).save(fileName);
}

// `fenwold FILE.xyz --sheet OUT`: the calculation sheet of the file, without a window, as PDF,
// ODT or DOCX by OUT's extension; 0, or 2 with the cause in one line.
int writeSectionSheet(const QStringList &arguments, const QString &out) {
    // The last argument other than "--" wins, so with several names only the final one is read.
    QString file;
    for (const QString &argument : arguments)
        if (argument != QStringLiteral("--"))
            file = argument;
    QString cause;
    if (file.isEmpty()) {
        cause = QStringLiteral("没有给出截面文件 / no section file given");
    } else {
        runtime::SheetContent sheet;
        cause = SheetOfSectionFile(file, sheet, ShapeSheetPicture);
        // A section file keeps no title block: the suite's, as last entered, heads its sheet.
        sheet.title = runtime::RememberedSheetTitle({});
        // An empty cause means the file was read; only then is the sheet exported, and the
        // export's own cause, empty on success, becomes the status.
        if (cause.isEmpty())
            cause = runtime::ExportSheet(out, sheet);
    }
    return runtime::SheetCommandStatus(cause);
}

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("fenwold"));
    QCoreApplication::setOrganizationName(SettingsOrganization());
}

// Returns the decoded name when it encodes back to the same bytes. Otherwise it makes a symbolic
// link in a temporary folder, named by the decoded file name and pointing at the raw bytes (made
// absolute against the current folder when relative), and returns the link's path. When the folder
// is unusable or symlink fails, for instance because a link of that name already exists, the lossy
// decoded name is returned.
QString readableName(const QByteArray &raw) {
    const QString decoded = QFile::decodeName(raw);
    if (QFile::encodeName(decoded) == raw)
        return decoded;
    // Static, so the folder and the links in it survive until the program exits and the links stay
    // openable.
    static QTemporaryDir links;
    const QString link = links.filePath(QFileInfo(decoded).fileName());
    const QByteArray target =
        raw.startsWith('/') ? raw : QFile::encodeName(QDir::currentPath()) + '/' + raw;
    if (!links.isValid() || ::symlink(target.constData(), QFile::encodeName(link).constData()) != 0)
        return decoded;
    return link;
}

} // namespace

// Each argument, the program name at index 0 included, passes through readableName.
QStringList CommandLineArguments(int argc, char **argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << readableName(QByteArray(argv[index]));
    return arguments;
}

CommandLineInfo CommandLineInfo::Parse(const QStringList &arguments) {
    CommandLineInfo info;
    bool optionsEnded = false;
    // Index 0 is the program name and is skipped, so callers must keep something in front.
    for (int index = 1; index < arguments.size(); ++index) {
        const QString &argument = arguments[index];
        // "--" ends the options; a name that exists is a file even when it looks like one
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // A flag starts with '-', or is a '/' word of at most three characters such as "/p" or
        // "/pt"; a lone "-" or "/" is a name.
        const bool looksLikeFlag =
            argument.size() > 1 &&
            (argument.startsWith(QLatin1Char('-')) ||
             (argument.startsWith(QLatin1Char('/')) && argument.size() <= 3));
        // Flags other than p and pt are dropped without notice, and case is ignored, so "/PT"
        // counts as "/pt"; a path that exists is taken as a name even when it looks like a flag.
        if (!optionsEnded && looksLikeFlag && !QFileInfo::exists(argument)) {
            const QString name = argument.mid(1).toLower();
            if (name == QLatin1String("p"))
                info.action = FilePrint;
            else if (name == QLatin1String("pt"))
                info.action = FilePrintTo;
            continue;
        }
        // The first name is the file, and a second one is the printer only after "/pt". Example:
        // "/pt a.xyz Lab" gives FilePrintTo, file a.xyz, printer Lab, while "a.xyz" alone turns
        // FileNew into FileOpen and leaves a print action untouched.
        if (info.fileName.isEmpty()) {
            info.fileName = argument;
            if (info.action == FileNew)
                info.action = FileOpen;
        } else if (info.action == FilePrintTo && info.printerName.isEmpty()) {
            info.printerName = argument;
        }
    }
    // Without a file there is nothing to print, so a lone "/p" falls back to a new document.
    if (info.fileName.isEmpty())
        info.action = FileNew;
    return info;
}

CMyApp::CMyApp(const QStringList &arguments, QObject *parent)
    : QObject(parent), arguments_(arguments) {
    setObjectName(QStringLiteral("CMyApp"));
}

CMyApp::~CMyApp() {
    // QPointer reads null once the frame has been destroyed elsewhere, and deleting null does
    // nothing.
    delete frame_.data();
}

CMainFrame *CMyApp::mainFrame() const {
    return frame_;
}

int CMyApp::InitInstance() {
    const CommandLineInfo commandLine = CommandLineInfo::Parse(arguments_);
    // Parented to the app, so the document is destroyed with CMyApp, after the frame deleted in
    // the destructor body.
    document_ = new CMyDoc(this);
    if (snapshotMode_) {
        document_->SetSection(snapshotSection_);
    } else if (commandLine.action == CommandLineInfo::FileNew) {
        // A new section starts from the chooser; a document given to open or print needs none.
        CShapePickerDlg chooser;
        runtime::InstallStartupHooks(&chooser); // the start-up benchmark ends at its first paint
        const int chosen = chooser.exec();
        if (chosen == IDCANCEL)
            return EXIT_SUCCESS; // closing the chooser ends the program before anything else
        // Any other result that is not a cancel keeps the document's section as it was
        // constructed.
        if (chosen == 1)
            document_->SetSection(chooser.section());
    }
    frame_ = new CMainFrame(document_);
    if (!snapshotMode_)
        frame_->LoadSettings();
    // Non-negative means a print command finished or failed, and the window is never shown.
    const int result = ProcessShellCommand(commandLine);
    if (result >= 0)
        return result;
    frame_->show();
    if (!snapshotMode_ && commandLine.action != CommandLineInfo::FileNew)
        runtime::InstallStartupHooks(frame_); // no chooser was shown to arm them
    return -1;
}

int CMyApp::ProcessShellCommand(const CommandLineInfo &info) {
    // The name is cleared first, so a file that fails to open leaves an untitled document.
    document_->OnNewDocument();
    if (info.action == CommandLineInfo::FileNew)
        return -1;
    // A file that cannot be opened has been reported; the program goes on untitled.
    const bool opened = frame_->OpenDocumentFile(info.fileName);
    // Opening keeps the window even when the file failed to open.
    if (info.action == CommandLineInfo::FileOpen)
        return -1;
    if (!opened)
        return EXIT_FAILURE;
    // A printer name is applied to the shared printer only for "/pt"; "/p" prints to whatever that
    // printer is already set to.
    if (info.action == CommandLineInfo::FilePrintTo && !info.printerName.isEmpty())
        SharedPrinter().setPrinterName(info.printerName);
    frame_->view()->OnFilePrintDirect();
    return EXIT_SUCCESS;
}

int RunFenwold(int &argc, char **argv) {
    const QStringList arguments = CommandLineArguments(argc, argv);
    const runtime::BatchCommand command = runtime::ReadBatchCommand(
        arguments, QStringLiteral("fenwold"),
        QStringLiteral("[FILE.xyz] [/p FILE | /pt FILE PRINTER]"),
        QStringLiteral("打开或打印截面文件 / opens or prints a section file"));
    runtime::PrepareWindowlessModes(command);
    if (command.mode == runtime::BatchMode::Describe || command.mode == runtime::BatchMode::Batch ||
        command.mode == runtime::BatchMode::Check || command.mode == runtime::BatchMode::Sweep) {
        // Sections computed and compared without a widget: no platform, no display.
        QCoreApplication application(argc, argv);
        nameApplication();
        return RunSectionCommand(command);
    }
    runtime::GuardedApplication application(argc, argv);
    nameApplication();
    if (command.mode == runtime::BatchMode::Sheet)
        return writeSectionSheet(command.others, command.sheet);
    QApplication::setFont(runtime::FormFont());
    runtime::InstallDesktopConventions();

    const QString snapshot = qEnvironmentVariable("CRANE_SNAPSHOT");
    const QString reportSnapshot = qEnvironmentVariable("CRANE_SNAPSHOT_REPORT");
    // command.others lacks the program name, so arguments.value(0) is put back in front for Parse,
    // which skips index 0.
    CMyApp app(QStringList{arguments.value(0)} + command.others);
    // Either variable turns on snapshot mode; messages are silenced so no dialog stops the
    // unattended run.
    if (!snapshot.isEmpty() || !reportSnapshot.isEmpty()) {
        // a rolled I-beam I40-like section, for the gallery picture
        runtime::SetMessageFunction([](const QString &, int, const QString &) {});
        // Fixed numbers, so every snapshot shows the same section; fields not set keep their
        // defaults.
        sections::SectionDimensions beam;
        beam.B1 = beam.B2 = 200;
        beam.t1 = beam.t2 = 10;
        beam.H = 400;
        beam.t3 = 8;
        sections::SectionRecord section;
        sections::ComputeSectionProperties(section, sections::shapes::IBeam, beam);
        app.setSnapshot(section);
    }
    const int result = app.InitInstance();
    if (result >= 0)
        return result;
    // The picture is taken only once exec has started and 300 ms have passed, after the shown
    // window has had events to lay out and paint.
    if (!snapshot.isEmpty() || !reportSnapshot.isEmpty()) {
        app.mainFrame()->resize(780, 940); // tall enough for the whole report
        // app is captured by reference; it lives in this function's frame until exec returns,
        // which is after the lambda calls exit.
        QTimer::singleShot(300, app.mainFrame(), [&app, snapshot, reportSnapshot] {
            bool saved = true;
            // Each picture call sits on the left of &&, so both are attempted even when the first
            // fails; any failure makes the exit code EXIT_FAILURE.
            if (!snapshot.isEmpty())
                saved = runtime::SaveWindowPicture(app.mainFrame(), snapshot) && saved;
            if (!reportSnapshot.isEmpty())
                saved = saveReportPicture(reportSnapshot, app.document()->section()) && saved;
            QApplication::exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
        });
    }
    return QApplication::exec();
}

} // namespace fenwold

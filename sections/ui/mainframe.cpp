/*
 * Builds the main window around the one document and its view: frame-owned actions for every
 * command, the menus, tool bar and status bar, the turning window icon, the recent-file list and
 * the stored window settings. Every command that could drop an unsaved section first goes through
 * SaveModified. It then goes to the document's open or save, and on success to
 * AddToRecentFileList, which refreshes the menu and writes the settings. The document's signals
 * keep the title and the Copy command current. Actions are found again by their command id, set as
 * their object name, so createActions must run before the menus and bars.
 */
#include "ui/mainframe.h"

#include "runtime/ui/message.h"
#include "ui/aboutdlg.h"
#include "ui/appdialogs.h"
#include "ui/mydoc.h"
#include "ui/myview.h"
#include "ui/reportpage.h"
#include "ui/resourceids.h"
#include "ui/shapepickerdlg.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QTimerEvent>
#include <QToolBar>

namespace fenwold {
namespace {

// Settings groups: recent paths are stored as "Recent File List/File1" upward, window values as
// "Settings/...".
const QString RecentFileSection = QStringLiteral("Recent File List");
const QString SettingsSection = QStringLiteral("Settings");

// The tool bar pictures, drawn on a 16 x 15 button face.
QPixmap commandPicture(int id, qreal ratio) {
    // The pixmap has ratio times the device pixels but keeps a 16 x 15 logical size, so the same
    // coordinates draw both the 1x and 2x faces.
    QPixmap pixmap(QSize(16, 15) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(QColor(30, 30, 30), 1);
    p.setPen(ink);
    // A sheet whose top right corner is cut off by 3 units, filled white; New, Copy and Paste use
    // it.
    auto page = [&](qreal x, qreal y, qreal w, qreal h) {
        QPainterPath path;
        path.moveTo(x, y);
        path.lineTo(x + w - 3, y);
        path.lineTo(x + w, y + 3);
        path.lineTo(x + w, y + h);
        path.lineTo(x, y + h);
        path.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(path);
    };
    switch (id) {
    case CommandFileNew:
        page(3.5, 1.5, 9, 12);
        break;
    case CommandFileOpen:
        p.setBrush(QColor(240, 200, 60));
        p.drawPolygon(
            QPolygonF{{1.5, 3.5}, {5.5, 3.5}, {6.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}});
        p.setBrush(QColor(250, 225, 120));
        p.drawPolygon(QPolygonF{{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}});
        break;
    case CommandFileSave:
        p.setBrush(QColor(40, 70, 160));
        p.drawRect(QRectF(1.5, 1.5, 13, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 8, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 9.5, 7, 4));
        break;
    case CommandEditCut:
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(5, 1), QPointF(10, 9));
        p.drawLine(QPointF(11, 1), QPointF(6, 9));
        p.drawEllipse(QPointF(4.5, 11), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 11), 2.5, 2.5);
        break;
    case CommandEditCopy:
        page(1.5, 1.5, 8, 9);
        page(6.5, 4.5, 8, 9);
        break;
    case CommandEditPaste:
        p.setBrush(QColor(170, 120, 60));
        p.drawRect(QRectF(1.5, 2.5, 10, 11));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 1.5, 4, 2));
        page(7.5, 5.5, 7, 8);
        break;
    case CommandFilePrint:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(180, 180, 180));
        p.drawRect(QRectF(1.5, 6.5, 13, 5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 3));
        break;
    case CommandAppAbout: {
        p.setBrush(QColor(40, 90, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1.5, 0.5, 13, 13));
        QFont font;
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(1.5, 0.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    // A command without a picture gets a transparent face.
    default:
        break;
    }
    return pixmap;
}

QIcon commandIcon(int id) {
    QIcon icon;
    // Both densities go into the icon, so a high-density screen takes the sharp one.
    icon.addPixmap(commandPicture(id, 1));
    icon.addPixmap(commandPicture(id, 2));
    return icon;
}

} // namespace

// The organization name under which QSettings keeps the recent list and window values;
// RecentDocuments and the frame both use it.
QString SettingsOrganization() {
    return QStringLiteral("Local AppWizard-Generated Applications");
}

CMainFrame::CMainFrame(CMyDoc *document) : m_document(document) {
    setObjectName(QStringLiteral("CMainFrame"));
    // Closing deletes the frame, and with it the view, actions and bars that it parents.
    setAttribute(Qt::WA_DeleteOnClose);
    OnCreate();
}

CMainFrame::~CMainFrame() {
    // closeEvent zeroes the id after killing the timer, so the timer is never killed twice.
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
}

void CMainFrame::OnCreate() {
    // the turning icon starts with the frame, before its menus and bars
    if (m_iconAnimator.Create(4))
        m_nTimerId = startTimer(IconTimerPeriodMs);

    // The view must exist before createActions, since the print commands connect to it.
    m_view = new CMyView(m_document, this);
    setCentralWidget(m_view);
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    setAcceptDrops(true);
    resize(780, 600);

    // The direct calls below set the starting state; the connections keep title and Copy in step
    // afterwards.
    connect(m_document, &CMyDoc::titleChanged, this, &CMainFrame::UpdateFrameTitle);
    connect(m_document, &CMyDoc::sectionReplaced, this, &CMainFrame::UpdateEditCopy);
    UpdateFrameTitle();
    UpdateEditCopy();
    // LoadSettings refreshes the menu again once it has read the stored list.
    UpdateRecentFileMenu();
}

// Makes a frame-owned action named by its id, so command() finds it. The prompt holds the status
// tip and, after a newline, the tool tip: "建立新文档\n新建" gives status tip 建立新文档 and tool tip 新建. A
// prompt without a newline sets only the status tip.
QAction *CMainFrame::addCommand(int id, const QString &text, const QString &prompt,
                                const QList<QKeySequence> &keys) {
    auto *action = new QAction(text, this);
    action->setObjectName(QString::number(id));
    const QStringList parts = prompt.split(QLatin1Char('\n'));
    action->setStatusTip(parts.value(0));
    if (parts.size() > 1)
        action->setToolTip(parts.value(1));
    if (!keys.isEmpty()) {
        action->setShortcuts(keys);
        // The window context makes the keys work anywhere in this frame.
        action->setShortcutContext(Qt::WindowShortcut);
    }
    addAction(action); // the accelerators work whether or not a menu shows the command
    return action;
}

// Looks up an action by id among the frame's direct children only; nullptr for an id that
// createActions never made, so each id must be created before it is used.
QAction *CMainFrame::command(int id) const {
    return findChild<QAction *>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void CMainFrame::createActions() {
    using QK = QKeySequence;
    connect(addCommand(CommandFileNew, QStringLiteral("新建(&N)\tCtrl+N"),
                       QStringLiteral("建立新文档\n新建"), {QK(Qt::CTRL | Qt::Key_N)}),
            &QAction::triggered, this, &CMainFrame::OnFileNew);
    connect(addCommand(CommandFileOpen, QStringLiteral("打开(&O)...\tCtrl+O"),
                       QStringLiteral("打开一个现有文档\n打开"), {QK(Qt::CTRL | Qt::Key_O)}),
            &QAction::triggered, this, &CMainFrame::OnFileOpen);
    connect(addCommand(CommandFileSave, QStringLiteral("保存(&S)\tCtrl+S"),
                       QStringLiteral("保存活动文档\n保存"), {QK(Qt::CTRL | Qt::Key_S)}),
            &QAction::triggered, this, &CMainFrame::OnFileSave);
    connect(addCommand(CommandFileSaveAs, QStringLiteral("另存为(&A)..."),
                       QStringLiteral("将活动文档以一个新文件名保存\n另存为")),
            &QAction::triggered, this, &CMainFrame::OnFileSaveAs);
    // Print and preview go to the view, which draws the report.
    connect(addCommand(CommandFilePrint, QStringLiteral("打印(&P)...\tCtrl+P"),
                       QStringLiteral("打印活动文档\n打印"), {QK(Qt::CTRL | Qt::Key_P)}),
            &QAction::triggered, m_view, &CMyView::OnFilePrint);
    connect(addCommand(CommandFilePrintPreview, QStringLiteral("打印预览(&V)"),
                       QStringLiteral("显示整页\n打印预览")),
            &QAction::triggered, m_view, &CMyView::OnFilePrintPreview);
    connect(addCommand(CommandFilePrintSetup, QStringLiteral("打印设置(&R)..."),
                       QStringLiteral("改变打印机及打印选项\n打印设置")),
            &QAction::triggered, this, &CMainFrame::OnFilePrintSetup);
    // One action per recent slot, RecentFileCount in all; each lambda captures a list position, so
    // a slot opens whatever path sits there when it is triggered.
    for (int index = 0; index < RecentFileCount; ++index) {
        QAction *recent = addCommand(CommandRecentFile1 + index, QStringLiteral("最近文件"),
                                     QStringLiteral("打开该文档"));
        connect(recent, &QAction::triggered, this, [this, index] { OnOpenRecentFile(index); });
        m_recentActions.append(recent);
    }
    // close() goes through closeEvent, which can refuse to quit.
    connect(addCommand(CommandAppExit, QStringLiteral("退出(&X)"),
                       QStringLiteral("退出应用程序；提示保存文档\n退出")),
            &QAction::triggered, this, &QWidget::close);

    // Copy takes the report's values and page; nothing handles the other edit commands and the
    // pane commands, so their items stay disabled and their keys inert.
    connect(addCommand(CommandEditCopy, QStringLiteral("复制(&C)\tCtrl+C"),
                       QStringLiteral("复制被选对象并将其置于剪贴板上\n复制"),
                       {QK(Qt::CTRL | Qt::Key_C), QK(Qt::CTRL | Qt::Key_Insert)}),
            &QAction::triggered, this, &CMainFrame::OnEditCopy);
    addCommand(CommandEditUndo, QStringLiteral("撤消(&U)\tCtrl+Z"),
               QStringLiteral("撤消最后一步操作\n撤消"),
               {QK(Qt::CTRL | Qt::Key_Z), QK(Qt::ALT | Qt::Key_Backspace)});
    addCommand(CommandEditCut, QStringLiteral("剪切(&T)\tCtrl+X"),
               QStringLiteral("剪切被选对象并将其置于剪贴板上\n剪切"),
               {QK(Qt::CTRL | Qt::Key_X), QK(Qt::SHIFT | Qt::Key_Delete)});
    addCommand(CommandEditPaste, QStringLiteral("粘贴(&P)\tCtrl+V"),
               QStringLiteral("插入剪贴板内容\n粘贴"),
               {QK(Qt::CTRL | Qt::Key_V), QK(Qt::SHIFT | Qt::Key_Insert)});
    addCommand(CommandNextPane, QStringLiteral("下一窗格"),
               QStringLiteral("切换到下一个窗格\n下一窗格"), {QK(Qt::Key_F6)});
    addCommand(CommandPreviousPane, QStringLiteral("前一窗格"),
               QStringLiteral("切换回前一个窗格\n前一窗格"), {QK(Qt::SHIFT | Qt::Key_F6)});
    for (int id :
         {CommandEditUndo, CommandEditCut, CommandEditPaste, CommandNextPane, CommandPreviousPane})
        command(id)->setEnabled(false);

    // Checkable toggles; createToolBar and createStatusBar give them their starting checks and
    // wire them to the bars.
    addCommand(CommandViewToolBar, QStringLiteral("工具栏(&T)"),
               QStringLiteral("显示或隐藏工具栏\n显隐工具栏"))
        ->setCheckable(true);
    addCommand(CommandViewStatusBar, QStringLiteral("状态栏(&S)"),
               QStringLiteral("显示或隐藏状态栏\n显隐状态栏"))
        ->setCheckable(true);
    connect(addCommand(CommandAppAbout, QStringLiteral("关于 fenwold(&A)..."),
                       QStringLiteral("显示程序信息，版本号和版权\n关于")),
            &QAction::triggered, this, &CMainFrame::OnAppAbout);

    // Only the commands that appear on the tool bar get a drawn picture.
    for (int id : {CommandFileNew, CommandFileOpen, CommandFileSave, CommandEditCut,
                   CommandEditCopy, CommandEditPaste, CommandFilePrint, CommandAppAbout})
        command(id)->setIcon(commandIcon(id));
}

void CMainFrame::createMenus() {
    QMenu *file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    file->addActions({command(CommandFileNew), command(CommandFileOpen), command(CommandFileSave),
                      command(CommandFileSaveAs)});
    file->addSeparator();
    file->addActions({command(CommandFilePrint), command(CommandFilePrintPreview),
                      command(CommandFilePrintSetup)});
    file->addSeparator();
    // Every recent slot goes into the menu; UpdateRecentFileMenu hides those without a path.
    file->addActions(m_recentActions);
    file->addSeparator();
    file->addAction(command(CommandAppExit));

    QMenu *edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    edit->addAction(command(CommandEditUndo));
    edit->addSeparator();
    edit->addActions(
        {command(CommandEditCut), command(CommandEditCopy), command(CommandEditPaste)});

    QMenu *view = menuBar()->addMenu(QStringLiteral("查看(&V)"));
    view->addActions({command(CommandViewToolBar), command(CommandViewStatusBar)});

    QMenu *help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->addAction(command(CommandAppAbout));
}

void CMainFrame::createToolBar() {
    m_wndToolBar = new QToolBar(QStringLiteral("标准"), this);
    m_wndToolBar->setObjectName(QString::number(CommandViewToolBar));
    m_wndToolBar->setIconSize(QSize(16, 15));
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndToolBar->addActions(
        {command(CommandFileNew), command(CommandFileOpen), command(CommandFileSave)});
    m_wndToolBar->addSeparator();
    m_wndToolBar->addActions(
        {command(CommandEditCut), command(CommandEditCopy), command(CommandEditPaste)});
    m_wndToolBar->addSeparator();
    m_wndToolBar->addAction(command(CommandFilePrint));
    m_wndToolBar->addSeparator();
    m_wndToolBar->addAction(command(CommandAppAbout));
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);

    QAction *toggle = command(CommandViewToolBar);
    toggle->setChecked(true);
    // The menu check shows or hides the bar, and the bar's visibility change sets the check back.
    // Setting an action to the state it already has does not emit toggled again, so the pair never
    // loops.
    connect(toggle, &QAction::toggled, m_wndToolBar, &QWidget::setVisible);
    connect(m_wndToolBar, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

void CMainFrame::createStatusBar() {
    m_wndStatusBar = new QStatusBar(this);
    m_wndStatusBar->setObjectName(QString::number(CommandViewStatusBar));
    setStatusBar(m_wndStatusBar);
    m_messagePane = new QLabel(QStringLiteral("就绪"), m_wndStatusBar);
    m_messagePane->setObjectName(QStringLiteral("0")); // the separator pane of the prompts
    m_wndStatusBar->addWidget(m_messagePane, 1);
    // The lock-key indicators; the keyboard's lock states are not known here, so they stay
    // shown in the dimmed form.
    const QList<QPair<int, QString>> indicators = {{59137, QStringLiteral("大写")},
                                                   {59138, QStringLiteral("数字")},
                                                   {59139, QStringLiteral("滚动")}};
    for (const auto &[id, text] : indicators) {
        auto *pane = new QLabel(text, m_wndStatusBar);
        pane->setObjectName(QString::number(id));
        pane->setEnabled(false);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        // The text width plus 12 pixels for the sunken frame and padding.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + 12);
        m_wndStatusBar->addPermanentWidget(pane);
    }
    QAction *toggle = command(CommandViewStatusBar);
    toggle->setChecked(true);
    // restoreBars sets the visibility directly and then resyncs this check.
    connect(toggle, &QAction::toggled, m_wndStatusBar, &QWidget::setVisible);
}

void CMainFrame::timerEvent(QTimerEvent *event) {
    // Only the animator's timer steps the icon; every other timer goes to the base class.
    if (event->timerId() == m_nTimerId) {
        m_iconAnimator.Step(this);
        return;
    }
    QMainWindow::timerEvent(event);
}

void CMainFrame::UpdateFrameTitle() {
    // A document titled "a" gives the frame title "a - fenwold".
    setWindowTitle(QStringLiteral("%1 - fenwold").arg(m_document->GetTitle()));
}

// Copy is there while the page shows a section.
void CMainFrame::UpdateEditCopy() {
    // A shape code that ShapeOf does not know disables Copy.
    command(CommandEditCopy)->setEnabled(ShapeOf(m_document->section().shape) != nullptr);
}

// The report's values as tab-separated text, for a spreadsheet or a table of a report, and the
// page as a picture.
void CMainFrame::OnEditCopy() {
    const sections::SectionRecord &section = m_document->section();
    if (!ShapeOf(section.shape))
        return;
    // The clipboard takes ownership of the MIME data, so it is not deleted here.
    auto *copied = new QMimeData;
    copied->setText(ReportValuesText(section));
    copied->setImageData(ReportImage(section));
    QGuiApplication::clipboard()->setMimeData(copied);
}

// A section computed here and not saved is not given up without a question; false when the
// engineer cancels, or the save it asked for did not happen.
bool CMainFrame::SaveModified() {
    if (!m_document->IsModified())
        return true;
    // The answer is the index of the button pressed: 0 saves and passes on whether the save
    // happened, 1 discards the changes, and 2 or any other value cancels.
    switch (runtime::AskQuestion(
        QStringLiteral("是否保存对算例的修改？"),
        {QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")})) {
    case 0:
        return OnFileSave();
    case 1:
        return true;
    default:
        return false;
    }
}

// A new document starts from the shape chooser, as the program does; leaving the chooser or
// its input dialog without OK keeps the current section and document as they are.
void CMainFrame::OnFileNew() {
    if (!SaveModified())
        return;
    CShapePickerDlg chooser(m_document->section());
    // Only an accepted chooser (result 1) replaces the section.
    if (chooser.exec() != 1)
        return;
    m_document->SetSection(chooser.section());
    m_document->OnNewDocument();
    // The view scrolls, so it is its viewport that repaints with the new section.
    m_view->viewport()->update();
}

void CMainFrame::OnFileOpen() {
    if (!SaveModified())
        return;
    // An empty answer means the dialog was cancelled.
    const QString path = AskFileName(this, FileDialogKind::Open, QString());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

// On failure nothing enters the recent list, which lets OnOpenRecentFile drop the dead entry. The
// path recorded is the document's own name after opening.
bool CMainFrame::OpenDocumentFile(const QString &path) {
    if (!m_document->OnOpenDocument(path))
        return false;
    AddToRecentFileList(m_document->GetPathName());
    m_view->viewport()->update();
    return true;
}

bool CMainFrame::DoSave(const QString &path) {
    if (!m_document->OnSaveDocument(path))
        return false;
    AddToRecentFileList(m_document->GetPathName());
    return true;
}

bool CMainFrame::OnFileSave() {
    // Saves in place only with a known, writable name; otherwise it falls back to Save As, so a
    // new or read-only document asks for a name.
    if (m_document->GetPathName().isEmpty() || !m_document->HasWritableName())
        return OnFileSaveAs();
    return DoSave(m_document->GetPathName());
}

bool CMainFrame::OnFileSaveAs() {
    QString suggested = m_document->GetPathName();
    // A document without a file suggests its title plus the extension: title "a" gives "a.xyz".
    if (suggested.isEmpty())
        suggested = m_document->GetTitle() + DocumentExtension();
    QString path = AskFileName(this, FileDialogKind::Save, suggested);
    if (path.isEmpty())
        return false;
    // A name without a suffix gets the extension: "beam" becomes "beam.xyz", while "beam.txt"
    // stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += DocumentExtension();
    return DoSave(path);
}

void CMainFrame::OnFilePrintSetup() {
    // Edits the shared printer, so the page setup carries over to the next print.
    QPageSetupDialog dialog(&SharedPrinter(), this);
    dialog.setWindowTitle(QStringLiteral("打印设置"));
    dialog.exec();
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::AddToRecentFileList(const QString &path) {
    if (path.isEmpty())
        return;
    // An existing path moves to the front instead of appearing twice. With a full list, a new path
    // pushes the oldest one off the end.
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > RecentFileCount)
        m_recentFiles.removeLast();
    UpdateRecentFileMenu();
    // The list is written at once, not only when the frame closes.
    SaveSettings();
}

void CMainFrame::RemoveFromRecentFileList(const QString &path) {
    m_recentFiles.removeAll(path);
    UpdateRecentFileMenu();
    SaveSettings();
}

void CMainFrame::UpdateRecentFileMenu() {
    // While the list is empty its place shows the disabled "最近文件".
    for (int index = 0; index < m_recentActions.size(); ++index) {
        QAction *action = m_recentActions[index];
        if (index < m_recentFiles.size()) {
            // Entries count from 1 with an & mnemonic: the second shows "&2" followed by the path
            // in native separators.
            action->setText(QStringLiteral("&%1 %2").arg(index + 1).arg(
                QDir::toNativeSeparators(m_recentFiles[index])));
            action->setEnabled(true);
            action->setVisible(true);
        } else {
            action->setText(QStringLiteral("最近文件"));
            action->setEnabled(false);
            // Slot 0 stays visible as a disabled placeholder, and only while the list is empty.
            action->setVisible(index == 0 && m_recentFiles.isEmpty());
        }
    }
}

void CMainFrame::OnOpenRecentFile(int index) {
    // value() gives an empty path for an index past the list, and that path is ignored.
    const QString path = m_recentFiles.value(index);
    if (path.isEmpty() || !SaveModified())
        return;
    // a file that can no longer be opened leaves the list
    if (!OpenDocumentFile(path))
        RemoveFromRecentFileList(path);
}

// Reads File1 to FileN and skips empty and repeated entries, so a gap or a duplicate in the stored
// list never reaches the menu.
QStringList RecentDocuments() {
    const QSettings settings(SettingsOrganization(), QStringLiteral("fenwold"));
    QStringList documents;
    for (int index = 1; index <= RecentFileCount; ++index) {
        const QString path =
            settings.value(QStringLiteral("%1/File%2").arg(RecentFileSection).arg(index))
                .toString();
        if (!path.isEmpty() && !documents.contains(path))
            documents.append(path);
    }
    return documents;
}

// Run after construction, since restoreBars needs the tool bar and status bar.
void CMainFrame::LoadSettings() {
    QSettings settings(SettingsOrganization(), QStringLiteral("fenwold"));
    m_recentFiles = RecentDocuments();
    UpdateRecentFileMenu();
    restoreBars(settings);
}

// The saved window is taken back only where each value is sane; anything else keeps the
// defaults, so that a damaged settings file can never stop the program from starting. The bars
// are kept as three plain values instead of the frame's whole layout record, whose reading
// can run for ever on a damaged record.
void CMainFrame::restoreBars(const QSettings &settings) {
    constexpr qsizetype GeometryLimit = 256; // a saved geometry takes some 60 bytes
    const QVariant geometry = settings.value(SettingsSection + QStringLiteral("/WindowGeometry"));
    // A value of the wrong type or over the limit is ignored. restoreGeometry itself turns down
    // bytes it cannot read.
    if (geometry.typeId() == QMetaType::QByteArray &&
        geometry.toByteArray().size() <= GeometryLimit)
        restoreGeometry(geometry.toByteArray());

    bool areaRead = false;
    const int area =
        settings.value(SettingsSection + QStringLiteral("/ToolBarArea")).toInt(&areaRead);
    // Only the four docking areas are taken. A missing or non-numeric value, 0, or an OR of
    // several areas leaves the bar at the top.
    if (areaRead && (area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea ||
                     area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea))
        addToolBar(Qt::ToolBarArea(area), m_wndToolBar);
    // A missing key reads as empty text and counts as visible; only "false" or "0" hides a bar,
    // and comparing text covers a bool read back as text.
    const auto visible = [&](const QString &key) {
        const QString text = settings.value(SettingsSection + key).toString();
        return text != QLatin1String("false") && text != QLatin1String("0");
    };
    m_wndToolBar->setVisible(visible(QStringLiteral("/ToolBarVisible")));
    m_wndStatusBar->setVisible(visible(QStringLiteral("/StatusBarVisible")));
    // isHidden is used because the frame may not be shown yet, and isVisible would then be false
    // for both bars.
    command(CommandViewToolBar)->setChecked(!m_wndToolBar->isHidden());
    command(CommandViewStatusBar)->setChecked(!m_wndStatusBar->isHidden());
}

void CMainFrame::SaveSettings() const {
    QSettings settings(SettingsOrganization(), QStringLiteral("fenwold"));
    // Keys past the list's length are removed, so a shorter list leaves no old entries behind.
    for (int index = 1; index <= RecentFileCount; ++index) {
        const QString key = QStringLiteral("%1/File%2").arg(RecentFileSection).arg(index);
        if (index <= m_recentFiles.size())
            settings.setValue(key, m_recentFiles[index - 1]);
        else
            settings.remove(key);
    }
    // Window values are written only while the frame is shown, so a call from AddToRecentFileList
    // before the window appears leaves the stored ones alone.
    if (isVisible()) {
        settings.setValue(SettingsSection + QStringLiteral("/WindowGeometry"), saveGeometry());
        settings.setValue(SettingsSection + QStringLiteral("/ToolBarArea"),
                          int(toolBarArea(m_wndToolBar)));
        settings.setValue(SettingsSection + QStringLiteral("/ToolBarVisible"),
                          !m_wndToolBar->isHidden());
        settings.setValue(SettingsSection + QStringLiteral("/StatusBarVisible"),
                          !m_wndStatusBar->isHidden());
        // Any WindowState entry is cleared; the bars are kept only as the three plain values
        // above.
        settings.remove(SettingsSection + QStringLiteral("/WindowState"));
    }
}

void CMainFrame::closeEvent(QCloseEvent *event) {
    // Cancelling the save question ignores the event, so the window stays open.
    if (!SaveModified()) {
        event->ignore();
        return;
    }
    // Settings are written here, while the frame is still visible, so the window values are
    // included.
    SaveSettings();
    if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent *event) {
    // Any drag carrying URLs is accepted; dropEvent checks that the first one is a local file.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent *event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first dropped item is opened, and a non-local URL is refused.
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        event->acceptProposedAction();
        // The drop is already accepted, so cancelling the save question only skips the opening.
        if (SaveModified())
            OpenDocumentFile(urls.first().toLocalFile());
    }
}

} // namespace fenwold

/*
 * Builds the project window: a left pane with the suite's programs and their recent cases, and a
 * right pane with the crane's data, the chapters in book order and a report. Edits in the widgets
 * go straight into model_ through its setters. The model's craneChanged, chaptersChanged and
 * fileChanged signals drive showCrane, showChapters and showFileInTitle, so the widgets are
 * redrawn from the model. Opening, starting a new project and closing all pass first through
 * maySetProjectAside, which asks about unsaved changes. Programs and cases open in separate
 * processes through StartProgram, and most user actions run inside runtime::RunHandler.
 */
#include "project/ui/projectwindow.h"

#include "project/programs/nineprograms.h"
#include "project/ui/programlauncher.h"
#include "project/ui/recentcases.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/desktop.h"
#include "runtime/ui/filedialogs.h"
#include "runtime/ui/formkeys.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "runtime/ui/startuphooks.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace project {
namespace {

const QString Caption = QStringLiteral("起重机设计计算");
const QString SaveQuestion = QStringLiteral("是否保存对工程的修改？");
const QString ProjectFilter = QStringLiteral("起重机工程 (*.cranecalc)");
// Both the stored list and the File menu's numbered entries are cut to this count.
constexpr int RecentProjectCount = 4;
const QString RecentProjectsKey = QStringLiteral("recentProjects");
// Item data roles: ProgramRole holds the program name that StartProgram receives, and PathRole
// holds a recent case's path; startProgramOf and openRecentCase read them back.
constexpr int ProgramRole = Qt::UserRole;
constexpr int PathRole = Qt::UserRole + 1;
// Column indexes of chapterList_: the title column is edited in place, and the case column opens
// the case in its program.
enum ChapterColumn { TitleColumn, CaseColumn };
constexpr int TitleBarRoom = 40; // the window manager's frame above a window, at most
// Starting widths handed to the splitter; the project pane takes any extra width through its
// stretch factor.
constexpr int ProgramPaneWidth = 330;
constexpr int ProjectPaneWidth = 630;

// Reads the stored list and keeps at most the first four entries; a missing key gives an empty
// list, so no recent entries show.
QStringList recentProjects() {
    return runtime::SuiteSettings()
        .value(RecentProjectsKey)
        .toStringList()
        .mid(0, RecentProjectCount);
}

// A program as the engineer knows it: by its window's caption and, where the caption does not
// say it, its name.
QString programTitle(const runtime::ProgramInfo &info) {
    // Example: a caption that already contains the name is used alone; otherwise caption X and
    // name y give "X（y）".
    return info.caption.contains(info.name)
               ? info.caption
               : QStringLiteral("%1（%2）").arg(info.caption, info.name);
}

QString documentsFolder() {
    // Falls back to the home folder when the platform reports no writable documents location.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// The file filter of every case a chapter may hold, one entry per program besides.
QString caseFilter(const Suite &suite) {
    QStringList patterns;
    QStringList perProgram;
    for (const SuiteProgram &program : suite) {
        const QString pattern = QStringLiteral("*.") + program.extension;
        patterns << pattern;
        perProgram << QStringLiteral("%1 (%2)").arg(program.info.name, pattern);
    }
    // Example: two programs with extensions a and b give one combined entry with "*.a *.b" first,
    // then one entry per program, joined by the dialog's ";;" separator.
    return QStringLiteral("算例文件 (%1);;").arg(patterns.join(u' ')) + perProgram.join(";;");
}

QAction *addMenuAction(QMenu *menu, const QString &name, const QString &text,
                       const QKeySequence &shortcut, const std::function<void()> &handler) {
    // Each action's handler runs inside runtime::RunHandler; the menu is the connection's context,
    // so the connection ends when the menu is destroyed.
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, menu,
                     [handler] { runtime::RunHandler(handler); });
    return action;
}

QPushButton *addButton(QWidget *parent, QLayout *layout, const QString &name, const QString &text,
                       const std::function<void()> &handler) {
    // The button is owned by parent and placed in layout, and its click goes through
    // runtime::OnClick.
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    runtime::OnClick(button, handler);
    layout->addWidget(button);
    return button;
}

// Turns a cause into a message; true when there was none.
bool succeeded(const QString &cause) {
    // An empty cause means success; any other text is shown once and makes the call report
    // failure.
    if (!cause.isEmpty())
        runtime::ShowMessage(cause);
    return cause.isEmpty();
}

// The cursor says that every chapter's case is being read and computed, until the work is done
// or stops.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each WaitCursor pops exactly what it pushed;
    // copying is deleted so that no second destructor pops again.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The local files a drag carries.
QStringList draggedFiles(const QMimeData *data) {
    // Only URLs that refer to local files are kept; a drag of remote links alone gives an empty
    // list, which dragEnterEvent declines.
    QStringList files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

ProjectBook bookOf(const ProjectModel &model) {
    // The wait cursor stays up only while model.book() runs and is restored when computing goes
    // out of scope on return.
    const WaitCursor computing;
    return model.book();
}

} // namespace

// Order matters here. The panes create the widgets that createMenus and createConnections use. The
// connections exist before startNew and openProject, so whatever those emit reaches the view. A
// path given to the window is opened only after a fresh project is in place.
ProjectWindow::ProjectWindow(const QString &projectPath, QWidget *parent)
    : QMainWindow(parent), model_(NinePrograms()) {
    setObjectName(QStringLiteral("cranecalc"));
    setWindowTitle(Caption);
    auto *panes = new QSplitter(Qt::Horizontal, this);
    panes->setObjectName(QStringLiteral("panes"));
    panes->setChildrenCollapsible(false);
    panes->addWidget(createProgramPane());
    panes->addWidget(createProjectPane());
    panes->setStretchFactor(1, 1);
    panes->setSizes({ProgramPaneWidth, ProjectPaneWidth});
    setCentralWidget(panes);
    setAcceptDrops(true);
    createMenus();
    createConnections();

    showPrograms();
    showRecentCases();
    // A new project starts from the sheet title remembered by editBookTitle, passed to the model
    // as JSON.
    model_.startNew(runtime::RememberedSheetTitle({}).toJson());
    // If the open fails, its cause is shown and the fresh project stays.
    if (!projectPath.isEmpty())
        openProject(projectPath);
    // Sized last, because minimumSizeHint depends on every pane and menu built above.
    fitToScreen();
}

QWidget *ProjectWindow::createProgramPane() {
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(6, 4, 0, 6);
    programList_ = new QListWidget(pane);
    programList_->setObjectName(QStringLiteral("programList"));
    programList_->setIconSize(QSize(32, 32));
    programList_->setWordWrap(true);
    programList_->setToolTip(QStringLiteral("双击或按回车键启动程序"));
    recentList_ = new QListWidget(pane);
    recentList_->setObjectName(QStringLiteral("recentList"));
    recentList_->setToolTip(QStringLiteral("双击或按回车键在其程序中打开算例"));
    auto *programsHeading = new QLabel(QStringLiteral("计算程序(&G)"), pane);
    // The & in the label's text marks its access key, and setBuddy makes that key move focus to
    // the list.
    programsHeading->setBuddy(programList_);
    auto *recentHeading = new QLabel(QStringLiteral("最近的算例(&R)"), pane);
    recentHeading->setBuddy(recentList_);
    layout->addWidget(programsHeading);
    // Stretch factors of 3 and 2 share spare height between the program list and the recent list.
    layout->addWidget(programList_, 3);
    layout->addWidget(recentHeading);
    layout->addWidget(recentList_, 2);
    return pane;
}

QWidget *ProjectWindow::createProjectPane() {
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 4, 6, 6);
    layout->addWidget(createCraneData());
    // The chapters take three parts of spare height and the report one.
    layout->addWidget(createChapters(), 3);
    layout->addWidget(createReport(), 1);
    return pane;
}

QWidget *ProjectWindow::createCraneData() {
    auto *box = new QGroupBox(QStringLiteral("起重机数据"), this);
    box->setObjectName(QStringLiteral("craneData"));
    auto *grid = new QGridLayout(box);
    grid->setHorizontalSpacing(8);
    craneName_ = new QLineEdit(box);
    craneName_->setObjectName(QStringLiteral("craneName"));
    craneName_->setMaxLength(200);
    auto *nameCaption = new QLabel(QStringLiteral("名称(&M)："), box);
    nameCaption->setBuddy(craneName_);
    grid->addWidget(nameCaption, 0, 0);
    grid->addWidget(craneName_, 0, 1, 1, 8);

    // One entry per numeric crane quantity. Each entry takes three grid columns (caption, field,
    // unit), so column steps 0, 3, 6.
    const struct {
        CraneQuantity quantity;
        const char *name;
        const char *caption;
    } quantities[] = {{CraneQuantity::Capacity, "capacity", "起重量："},
                      {CraneQuantity::Trolley, "trolley", "小车重："},
                      {CraneQuantity::Span, "span", "跨度："}};
    int column = 0;
    for (const auto &quantity : quantities) {
        auto *field = new QLineEdit(box);
        field->setObjectName(QLatin1String(quantity.name));
        field->setMaxLength(40);
        // At least seven digit widths wide in the current font.
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(u'0') * 7);
        grid->addWidget(new QLabel(QString::fromUtf8(quantity.caption), box), 1, column);
        grid->addWidget(field, 1, column + 1);
        grid->addWidget(
            new QLabel(QString::fromStdString(std::string(QuantityUnit(quantity.quantity))), box),
            1, column + 2);
        // craneFields_ pairs each field with its quantity; createConnections and showCrane walk
        // these pairs to connect edits and show values.
        craneFields_ << qMakePair(quantity.quantity, field);
        runtime::FormKeys::Of(this)->addInput(field);
        column += 3;
    }
    runtime::FormKeys::Of(this)->addInput(craneName_);

    craneClass_ = new QComboBox(box);
    craneClass_->setObjectName(QStringLiteral("craneClass"));
    // The first entry carries an empty string as its data, and the data, not the text, is what
    // goes to the model and what showCrane matches.
    craneClass_->addItem(QStringLiteral("未给定"), QString());
    // Each class is both the text and the data of its item, so findData in showCrane finds it by
    // the value the model keeps.
    for (std::string_view craneClass : CraneClasses())
        craneClass_->addItem(QString::fromUtf8(craneClass.data(), qsizetype(craneClass.size())),
                             QString::fromUtf8(craneClass.data(), qsizetype(craneClass.size())));
    grid->addWidget(new QLabel(QStringLiteral("工作级别："), box), 2, 0);
    grid->addWidget(craneClass_, 2, 1);

    // Problems found by showCraneProblems appear here in red beside the class, across columns 3 to
    // 8; column 9 takes the spare width.
    craneProblems_ = new QLabel(box);
    craneProblems_->setObjectName(QStringLiteral("craneProblems"));
    craneProblems_->setStyleSheet(QStringLiteral("color: #c00000"));
    craneProblems_->setWordWrap(true);
    grid->addWidget(craneProblems_, 2, 3, 1, 6);
    grid->setColumnStretch(9, 1);
    return box;
}

QWidget *ProjectWindow::createChapters() {
    auto *box = new QGroupBox(QStringLiteral("章节（计算书顺序）"), this);
    box->setObjectName(QStringLiteral("chapters"));
    auto *layout = new QVBoxLayout(box);
    chapterList_ = new QTreeWidget(box);
    chapterList_->setObjectName(QStringLiteral("chapterList"));
    chapterList_->setColumnCount(2);
    chapterList_->setHeaderLabels({QStringLiteral("章节标题"), QStringLiteral("算例文件")});
    chapterList_->setRootIsDecorated(false);
    // Editing starts only from the edit key or an explicit editItem call, which leaves a double
    // click to chapterActivated.
    chapterList_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    chapterList_->header()->setSectionResizeMode(TitleColumn, QHeaderView::Interactive);
    chapterList_->header()->resizeSection(TitleColumn, 200);
    chapterList_->setToolTip(QStringLiteral("双击标题修改，双击算例文件在其程序中打开"));
    layout->addWidget(chapterList_, 1);

    auto *buttons = new QHBoxLayout;
    addButton(box, buttons, QStringLiteral("addChapter"), QStringLiteral("添加算例(&A)..."),
              [this] { addChosenCase(); });
    // Passes currentChapter(), which is -1 when no chapter is selected.
    addButton(box, buttons, QStringLiteral("removeChapter"), QStringLiteral("移除(&D)"),
              [this] { model_.removeChapter(currentChapter()); });
    // Steps of -1 and +1 move the selected chapter one place up or down in book order.
    addButton(box, buttons, QStringLiteral("moveChapterUp"), QStringLiteral("上移(&U)"),
              [this] { moveCurrentChapter(-1); });
    addButton(box, buttons, QStringLiteral("moveChapterDown"), QStringLiteral("下移(&W)"),
              [this] { moveCurrentChapter(+1); });
    addButton(box, buttons, QStringLiteral("editChapterTitle"), QStringLiteral("修改标题(&T)"),
              [this] {
                  // Does nothing when no chapter is selected.
                  if (QTreeWidgetItem *item = chapterList_->currentItem())
                      chapterList_->editItem(item, TitleColumn);
              });
    buttons->addStretch();
    layout->addLayout(buttons);
    return box;
}

QWidget *ProjectWindow::createReport() {
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    reportHeading_ = new QLabel(QStringLiteral("报告"), box);
    reportHeading_->setObjectName(QStringLiteral("reportHeading"));
    report_ = new QPlainTextEdit(box);
    report_->setObjectName(QStringLiteral("projectReport"));
    report_->setReadOnly(true);
    runtime::FormKeys::SkipOnTab(report_);
    report_->setPlaceholderText(QStringLiteral("“应用工程数据”和“检查一致性”的结果逐章列在这里。"));
    layout->addWidget(reportHeading_);
    layout->addWidget(report_);
    return box;
}

void ProjectWindow::createMenus() {
    QMenu *file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    file->setObjectName(QStringLiteral("fileMenu"));
    addMenuAction(file, QStringLiteral("newProject"), QStringLiteral("新建工程(&N)"),
                  QKeySequence::New, [this] { newProject(); });
    addMenuAction(file, QStringLiteral("openProject"), QStringLiteral("打开工程(&O)..."),
                  QKeySequence::Open, [this] { openChosenProject(); });
    addMenuAction(file, QStringLiteral("saveProject"), QStringLiteral("保存工程(&S)"),
                  QKeySequence::Save, [this] { saveProject(); });
    addMenuAction(file, QStringLiteral("saveProjectAs"), QStringLiteral("另存为(&A)..."), {},
                  [this] { saveProjectAs(); });
    file->addSeparator();
    // The four numbered entries are created once and kept in recentProjectActions_;
    // updateRecentProjects later sets their text and hides the unused ones.
    for (int number = 1; number <= RecentProjectCount; ++number)
        recentProjectActions_ << addMenuAction(
            file, QStringLiteral("recentProject%1").arg(number), {}, {}, [this, number] {
                // The path is looked up when the entry is triggered, so it opens what the stored
                // list holds now; past the end value() gives an empty path, which opens nothing.
                const QString path = recentProjects().value(number - 1);
                if (!path.isEmpty() && maySetProjectAside())
                    openProject(path);
            });
    file->addSeparator();
    addMenuAction(file, QStringLiteral("programExit"), QStringLiteral("退出(&X)"), {},
                  [this] { close(); });
    // Called here so the entries are correct before the window is first shown.
    updateRecentProjects();

    QMenu *project = menuBar()->addMenu(QStringLiteral("工程(&P)"));
    project->setObjectName(QStringLiteral("projectMenu"));
    addMenuAction(project, QStringLiteral("applyCraneData"), QStringLiteral("应用工程数据(&D)"), {},
                  [this] { applyCraneData(); });
    addMenuAction(project, QStringLiteral("checkConsistency"), QStringLiteral("检查一致性(&C)"),
                  QKeySequence(Qt::Key_F5), [this] { checkConsistency(); });
    addMenuAction(project, QStringLiteral("adoptWorkClass"),
                  QStringLiteral("采用 ardmere 的工作级别"), {}, [this] { adoptWorkClass(); });
    project->addSeparator();
    addMenuAction(project, QStringLiteral("addChapterMenu"), QStringLiteral("添加算例(&A)..."), {},
                  [this] { addChosenCase(); });

    QMenu *book = menuBar()->addMenu(QStringLiteral("计算书(&B)"));
    book->setObjectName(QStringLiteral("bookMenu"));
    addMenuAction(book, QStringLiteral("sheetInfo"), QStringLiteral("计算书信息(&I)..."), {},
                  [this] { editBookTitle(); });
    book->addSeparator();
    addMenuAction(book, QStringLiteral("bookPreview"), QStringLiteral("预览计算书(&V)..."), {},
                  [this] { previewBook(); });
    addMenuAction(book, QStringLiteral("bookPrint"), QStringLiteral("打印计算书(&P)..."),
                  QKeySequence(Qt::CTRL | Qt::Key_P), [this] { printBook(); });
    addMenuAction(book, QStringLiteral("bookExport"), QStringLiteral("导出计算书(&E)..."), {},
                  [this] { exportBook(); });

    QMenu *help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("helpMenu"));
    addMenuAction(help, QStringLiteral("programAbout"), QStringLiteral("关于(&A)..."), {}, [] {
        runtime::ShowMessage(
            QStringLiteral("程序：cranecalc\n窗口：%1\n版本：%2\n\n"
                           "九个计算程序的入口；一个工程文件记下整台起重机的数据和各章算例，"
                           "检查其一致性，并装订成一本计算书。")
                .arg(Caption, runtime::SuiteVersion()),
            runtime::InformationMessage, QStringLiteral("关于 cranecalc"));
    });
}

void ProjectWindow::createConnections() {
    // An activated item starts the program whose name is in the item's ProgramRole.
    connect(programList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { runtime::RunHandler([&] { startProgramOf(item); }); });
    // An activated recent case opens in its program; the hint item is ignored in openRecentCase.
    connect(recentList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { runtime::RunHandler([&] { openRecentCase(item); }); });
    // textEdited fires only on typing, not on setText, so showCrane writing a field back does not
    // feed the model again.
    connect(craneName_, &QLineEdit::textEdited, this,
            [this](const QString &text) { model_.setCraneName(text); });
    // The init-capture copies each pair's quantity, so each field's lambda sets its own quantity.
    for (const auto &[quantity, field] : std::as_const(craneFields_))
        connect(field, &QLineEdit::textEdited, this,
                [this, quantity = quantity](const QString &text) {
                    model_.setCraneText(quantity, text);
                });
    // activated fires only on the engineer's choice, not when showCrane sets the index; the item's
    // data, empty for the first entry, is what the model receives.
    connect(craneClass_, &QComboBox::activated, this, [this] {
        model_.setCraneText(CraneQuantity::Class, craneClass_->currentData().toString());
    });
    // itemChanged also fires while showChapters fills the list, which chapterEdited filters out
    // through showingChapters_.
    connect(chapterList_, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem *item, int column) { chapterEdited(item, column); });
    connect(chapterList_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item, int column) {
                runtime::RunHandler([&] { chapterActivated(item, column); });
            });

    // The view redraws from the model on each of its three signals.
    connect(&model_, &ProjectModel::craneChanged, this, [this] { showCrane(); });
    connect(&model_, &ProjectModel::chaptersChanged, this, [this] { showChapters(); });
    connect(&model_, &ProjectModel::fileChanged, this, [this] { showFileInTitle(); });
}

// The window opens as large as its panes like to be, within the screen; where even their least
// does not fit (a large scale on a small screen), the desktop's fitting puts them in scroll bars.
// The suite's pictures show it at the size it likes, whatever screen takes them.
void ProjectWindow::fitToScreen() {
    // Example: a screen area of 800×600 bounds the size to 800×560 after the title-bar room; an
    // area of 1920×1040 leaves 960×640 as it is.
    QSize size(960, 640);
    // In tooling mode, or with no known screen area, the screen does not bound the size.
    if (const QRect area = runtime::ScreenArea(this); !area.isEmpty() && !runtime::InToolingMode())
        size = size.boundedTo(area.size() - QSize(0, TitleBarRoom));
    // Panes that will scroll up and down leave room for their scroll bar, so that they need
    // none across.
    if (size.height() < minimumSizeHint().height())
        size.rwidth() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // expandedTo lets the minimum win in either direction, so the window is never smaller than its
    // minimumSizeHint.
    resize(size.expandedTo(minimumSizeHint()));
}

void ProjectWindow::showPrograms() {
    programList_->clear();
    for (const SuiteProgram &program : model_.suite()) {
        // Each item shows the program's title with its purpose on a second line.
        auto *item = new QListWidgetItem(runtime::ProgramIcon(program.iconName),
                                         programTitle(program.info) + u'\n' + program.info.purpose,
                                         programList_);
        // This name is what startProgramOf hands to StartProgram.
        item->setData(ProgramRole, program.info.name);
        item->setToolTip(program.info.purpose);
    }
    // Making the first row current lets Enter start a program at once.
    programList_->setCurrentRow(0);
}

void ProjectWindow::showRecentCases() {
    QStringList programs;
    for (const SuiteProgram &program : model_.suite())
        programs << program.info.name;
    recentList_->clear();
    // Only the suite's own program names are asked for.
    for (const RecentCase &recent : RecentCasesOf(programs)) {
        const SuiteProgram *program = ProgramNamed(model_.suite(), recent.program);
        // When the case's program is not in the suite, its stored program name is used both as the
        // shown name and for the icon.
        const QString shownName = program ? programTitle(program->info) : recent.program;
        auto *item = new QListWidgetItem(
            runtime::ProgramIcon(program ? program->iconName : recent.program),
            QStringLiteral("%1　—　%2").arg(QFileInfo(recent.path).fileName(), shownName),
            recentList_);
        item->setData(ProgramRole, recent.program);
        item->setData(PathRole, recent.path);
        item->setToolTip(QDir::toNativeSeparators(recent.path));
    }
    if (recentList_->count() == 0) {
        // A hint, which nothing opens.
        auto *hint = new QListWidgetItem(QStringLiteral("各程序最近打开或保存的算例列在这里。"),
                                         recentList_);
        // NoItemFlags keeps the hint from being selected or activated; it also has no ProgramRole,
        // so openRecentCase would skip it anyway.
        hint->setFlags(Qt::NoItemFlags);
    }
}

void ProjectWindow::showCrane() {
    const CraneData &crane = model_.file().crane;
    auto show = [](QLineEdit *field, const QString &text) {
        if (field->text() != text) // the engineer's cursor stays where it is while typing
            field->setText(text);
    };
    show(craneName_, crane.name);
    for (const auto &[quantity, field] : std::as_const(craneFields_))
        show(field, crane.text(quantity));
    // A class the file holds that is no class of the list is shown as it is, never dropped.
    int index = craneClass_->findData(crane.craneClass);
    // The class is appended once and found by findData on later calls; an empty class matches the
    // first entry's empty data.
    if (index < 0) {
        craneClass_->addItem(crane.craneClass, crane.craneClass);
        index = craneClass_->count() - 1;
    }
    craneClass_->setCurrentIndex(index);
    // Problems are recomputed on each crane change.
    showCraneProblems();
}

void ProjectWindow::showCraneProblems() {
    QStringList problems;
    // The three numbers and the class are checked with CraneValueProblem; the name is not checked.
    // Problems found are joined with "；".
    for (CraneQuantity quantity : {CraneQuantity::Capacity, CraneQuantity::Trolley,
                                   CraneQuantity::Span, CraneQuantity::Class}) {
        const std::string problem =
            CraneValueProblem(quantity, model_.file().crane.text(quantity).toStdString());
        if (!problem.empty())
            problems << QString::fromStdString(problem);
    }
    craneProblems_->setText(problems.join(QStringLiteral("；")));
}

QString ProjectWindow::chapterDefaultTitle(int index) const {
    // Empty when the suite does not know the chapter's program.
    const SuiteProgram *program = model_.chapterProgram(index);
    return program ? runtime::SheetDocumentTitle(program->info) : QString();
}

void ProjectWindow::showChapters() {
    // The current row is read before clear() and restored afterwards, clamped into range: with 3
    // chapters a remembered row 5 becomes 2, and -1 becomes 0.
    const int current = currentChapter();
    // Set while filling, so chapterEdited ignores the itemChanged signals that setting text, flags
    // and colours emits.
    showingChapters_ = true;
    chapterList_->clear();
    const QList<Chapter> &chapters = model_.file().chapters;
    for (int i = 0; i < chapters.size(); ++i) {
        auto *item = new QTreeWidgetItem(chapterList_);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // An empty stored title means the chapter follows its sheet's own title, which is shown
        // instead in the placeholder colour.
        const bool ownTitle = !chapters[i].title.isEmpty();
        item->setText(TitleColumn, ownTitle ? chapters[i].title : chapterDefaultTitle(i));
        if (!ownTitle) // the sheet's own title, until the engineer gives the chapter one
            item->setForeground(TitleColumn, palette().placeholderText());
        // Chapters of a program unknown to the suite get no icon.
        if (const SuiteProgram *program = model_.chapterProgram(i))
            item->setIcon(TitleColumn, runtime::ProgramIcon(program->iconName));
        item->setText(CaseColumn, QDir::toNativeSeparators(chapters[i].casePath));
        // The tooltip and the existence check use model_.chapterFile(i), while the column shows
        // the stored casePath.
        const QString file = model_.chapterFile(i);
        item->setToolTip(CaseColumn, QDir::toNativeSeparators(file));
        if (!QFileInfo(file).isFile()) {
            item->setForeground(CaseColumn, QColor(0xc0, 0, 0));
            item->setToolTip(
                CaseColumn,
                QStringLiteral("找不到算例文件：%1").arg(QDir::toNativeSeparators(file)));
        }
    }
    showingChapters_ = false;
    // With no chapters there is nothing to select, and qBound would get an upper bound of -1.
    if (!chapters.isEmpty())
        chapterList_->setCurrentItem(
            chapterList_->topLevelItem(qBound(0, current, int(chapters.size()) - 1)));
}

void ProjectWindow::showFileInTitle() {
    // Example: a project at /p/crane.cranecalc gives the caption followed by " - crane.cranecalc";
    // an unsaved project shows the caption alone.
    setWindowTitle(model_.path().isEmpty() ? Caption
                                           : QStringLiteral("%1 - %2").arg(
                                                 Caption, QFileInfo(model_.path()).fileName()));
}

void ProjectWindow::showReport(const QString &heading, const QStringList &lines) {
    reportHeading_->setText(heading);
    report_->setPlainText(lines.join(u'\n'));
}

void ProjectWindow::updateRecentProjects() {
    const QStringList recent = recentProjects();
    // All four actions are visited: those past the stored list are hidden, and the rest are
    // numbered from 1.
    for (int i = 0; i < recentProjectActions_.size(); ++i) {
        QAction *action = recentProjectActions_[i];
        action->setVisible(i < recent.size());
        if (i < recent.size()) {
            // An "&" in the project's name is shown as it is, not taken as an access key.
            const QString name =
                QFileInfo(recent[i]).fileName().replace(u'&', QStringLiteral("&&"));
            // Example: a second entry /p/A&B.cranecalc shows "&2 A&&B.cranecalc", so 2 is the
            // access key and the & appears as text.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
            action->setToolTip(QDir::toNativeSeparators(recent[i]));
        }
    }
}

void ProjectWindow::rememberRecentProject(const QString &path) {
    // Moves path to the front, dropping any earlier copy, and stores at most four: reopening the
    // third of four puts it first and keeps the others in their order.
    QStringList recent = recentProjects();
    recent.removeAll(path);
    recent.prepend(path);
    runtime::SuiteSettings().setValue(RecentProjectsKey, recent.mid(0, RecentProjectCount));
    updateRecentProjects();
}

void ProjectWindow::startProgramOf(const QListWidgetItem *item) {
    // Nothing happens without an item; the launch function reports its own failures, and the
    // result is not used here.
    if (item)
        StartProgram(item->data(ProgramRole).toString());
}

void ProjectWindow::openRecentCase(const QListWidgetItem *item) {
    // The hint item has no ProgramRole and is skipped. "--" is passed as a separate argument ahead
    // of the case path.
    if (item && !item->data(ProgramRole).toString().isEmpty())
        StartProgram(item->data(ProgramRole).toString(),
                     {QStringLiteral("--"), item->data(PathRole).toString()});
}

void ProjectWindow::chapterEdited(QTreeWidgetItem *item, int column) {
    // Ignores changes made by showChapters itself and any column but the title.
    if (showingChapters_ || column != TitleColumn)
        return;
    const int index = chapterList_->indexOfTopLevelItem(item);
    QString title = item->text(TitleColumn).trimmed();
    // Typing back exactly the default title, or one that trims to it, stores an empty title, so
    // the chapter keeps following its sheet.
    if (title == chapterDefaultTitle(index))
        title.clear(); // the sheet's own title stays the sheet's
    // showChapters is queued rather than called directly: clearing the list at once would delete
    // the item whose itemChanged is still being handled.
    model_.setChapterTitle(index, title);
    // The list shows the title as kept, whether or not it changed.
    QMetaObject::invokeMethod(
        this, [this] { showChapters(); }, Qt::QueuedConnection);
}

void ProjectWindow::chapterActivated(QTreeWidgetItem *item, int column) {
    const int index = chapterList_->indexOfTopLevelItem(item);
    // A double click on the title edits it in place; on the case column it opens the case in its
    // program.
    if (column == TitleColumn) {
        chapterList_->editItem(item, TitleColumn);
        return;
    }
    const SuiteProgram *program = model_.chapterProgram(index);
    const QString file = model_.chapterFile(index);
    // A chapter whose program the suite does not know does nothing and shows no message.
    if (!program)
        return;
    // A missing case file gives a message instead of starting the program.
    if (!QFileInfo(file).isFile()) {
        runtime::ShowMessage(
            QStringLiteral("找不到算例文件“%1”。").arg(QDir::toNativeSeparators(file)));
        return;
    }
    StartProgram(program->info.name, {QStringLiteral("--"), file});
}

int ProjectWindow::currentChapter() const {
    // -1 when nothing is selected.
    return chapterList_->indexOfTopLevelItem(chapterList_->currentItem());
}

void ProjectWindow::moveCurrentChapter(int step) {
    const int index = currentChapter();
    // The selection follows the chapter only when the model reports the move done; for example,
    // moving row 2 up selects row 1.
    if (model_.moveChapter(index, step))
        chapterList_->setCurrentItem(chapterList_->topLevelItem(index + step));
}

void ProjectWindow::newProject() {
    // A cancel, or a save that does not succeed, keeps the current project.
    if (maySetProjectAside())
        model_.startNew(runtime::RememberedSheetTitle({}).toJson());
}

void ProjectWindow::openChosenProject() {
    if (!maySetProjectAside())
        return;
    // The dialog starts in the current project's folder, or in the documents folder for a project
    // never saved.
    const QString folder =
        model_.path().isEmpty() ? documentsFolder() : QFileInfo(model_.path()).path();
    const QString path = runtime::AskFileName(runtime::FileDialogMode::Open, this,
                                              QStringLiteral("打开工程"), folder, ProjectFilter);
    if (!path.isEmpty())
        openProject(path);
}

bool ProjectWindow::openProject(const QString &path) {
    // On failure the model's cause is shown and nothing else changes here.
    if (!succeeded(model_.open(path)))
        return false;
    // The path recorded is the one the model holds after opening.
    rememberRecentProject(model_.path());
    // The previous project's report is cleared along with its heading.
    report_->clear();
    reportHeading_->setText(QStringLiteral("报告"));
    return true;
}

bool ProjectWindow::saveProject() {
    // A project never saved asks for a path first.
    return model_.path().isEmpty() ? saveProjectAs() : saveTo(model_.path());
}

bool ProjectWindow::saveProjectAs() {
    // Example: a new project for crane " Gantry 5 " suggests "Gantry 5.cranecalc" in the documents
    // folder; an empty name uses the caption instead.
    const QString suggested = model_.path().isEmpty()
                                  ? QDir(documentsFolder())
                                        .filePath((model_.file().crane.name.trimmed().isEmpty()
                                                       ? Caption
                                                       : model_.file().crane.name.trimmed()) +
                                                  QStringLiteral(".cranecalc"))
                                  : model_.path();
    QString path = runtime::AskFileName(runtime::FileDialogMode::Save, this,
                                        QStringLiteral("保存工程"), suggested, ProjectFilter);
    if (path.isEmpty())
        return false;
    // Only a path with no suffix gets ".cranecalc"; "a.b" keeps its suffix b.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".cranecalc");
    return saveTo(path);
}

bool ProjectWindow::saveTo(const QString &path) {
    // The recent list records the path the model holds after saving.
    if (!succeeded(model_.saveAs(path)))
        return false;
    rememberRecentProject(model_.path());
    return true;
}

// True when the current project may be replaced or closed: it is unchanged, saved, or discarded by
// choice.
bool ProjectWindow::maySetProjectAside() {
    if (!model_.isChanged())
        return true;
    switch (runtime::AskQuestion(
        SaveQuestion, {QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")})) {
    case 0:
        // True only if the save succeeds, so a cancelled Save As dialog also stops the caller.
        return saveProject();
    case 1:
        return true;
    // Cancel, or any other answer, keeps the project.
    default:
        return false;
    }
}

void ProjectWindow::addChosenCase() {
    const QString folder =
        model_.path().isEmpty() ? documentsFolder() : QFileInfo(model_.path()).path();
    const QString path =
        runtime::AskFileName(runtime::FileDialogMode::Open, this, QStringLiteral("添加算例"),
                             folder, caseFilter(model_.suite()));
    // After a successful add, the last row of the list is selected.
    if (!path.isEmpty() && succeeded(model_.addChapter(path)))
        chapterList_->setCurrentItem(
            chapterList_->topLevelItem(chapterList_->topLevelItemCount() - 1));
}

void ProjectWindow::applyCraneData() {
    // The lambda limits the wait cursor to the computation, so the cursor is back to normal before
    // the report is shown.
    const CraneReport report = [this] {
        const WaitCursor computing;
        return model_.applyCraneData();
    }();
    // clean() chooses the heading; the report's lines are listed either way.
    showReport(report.clean() ? QStringLiteral("应用工程数据：完成")
                              : QStringLiteral("应用工程数据：有未能写入的项"),
               report.lines());
    // Chapters are redrawn afterwards, so the case cells show whether each file is found at that
    // moment.
    showChapters();
}

void ProjectWindow::checkConsistency() {
    // Same pattern as applyCraneData: wait cursor only while the model checks.
    const CraneReport report = [this] {
        const WaitCursor computing;
        return model_.checkConsistency();
    }();
    showReport(report.clean() ? QStringLiteral("检查一致性：各章与工程数据一致")
                              : QStringLiteral("检查一致性：有不一致之处"),
               report.lines());
    showChapters();
}

void ProjectWindow::adoptWorkClass() {
    // On success the report names the class the model now holds; on failure the cause is shown and
    // the report stays as it was.
    if (succeeded(model_.adoptWorkClass()))
        showReport(QStringLiteral("采用 ardmere 的工作级别"),
                   {QStringLiteral("工作级别取为 %1。").arg(model_.file().crane.craneClass)});
}

void ProjectWindow::editBookTitle() {
    // The title is edited on a copy read from the file's JSON; cancelling the dialog changes
    // nothing.
    runtime::SheetTitle title = runtime::SheetTitle::FromJson(model_.file().sheet);
    if (!runtime::EditSheetTitle(this, title))
        return;
    model_.setSheet(title.toJson());
    // Remembering the title also makes it the starting title for newProject and for a new window.
    runtime::RememberSheetTitle(title);
}

void ProjectWindow::previewBook() {
    // bookOf computes the book under a wait cursor before the preview opens.
    runtime::PreviewSheetBook(this, bookOf(model_).book);
}

void ProjectWindow::printBook() {
    // The suggested path is a PDF beside the project, as built by suggestedBookPath.
    runtime::PrintSheetBook(this, bookOf(model_).book, suggestedBookPath(QStringLiteral("pdf")));
}

QString ProjectWindow::suggestedBookPath(const QString &extension) const {
    // Example: project /p/x.y.cranecalc with extension pdf gives /p/x.y.pdf, because
    // completeBaseName drops only the last suffix; an unsaved project uses the caption in the
    // documents folder.
    if (model_.path().isEmpty())
        return QDir(documentsFolder()).filePath(Caption + u'.' + extension);
    const QFileInfo file(model_.path());
    return file.dir().filePath(file.completeBaseName() + u'.' + extension);
}

void ProjectWindow::exportBook() {
    const QString path =
        runtime::AskSheetExportPath(this, suggestedBookPath(QStringLiteral("pdf")));
    if (path.isEmpty())
        return;
    // A failed export shows its cause; the result is otherwise unused.
    succeeded(runtime::ExportSheetBook(path, bookOf(model_).book));
}

void ProjectWindow::closeEvent(QCloseEvent *event) {
    bool mayClose = false;
    // mayClose stays false unless maySetProjectAside returns true inside the handler, so the close
    // is refused otherwise.
    runtime::RunHandler([&] { mayClose = maySetProjectAside(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

void ProjectWindow::takeFiles(const QStringList &files) {
    // Files are taken in order. Each case file is added as a chapter, with its own message on
    // failure. The first file whose suffix equals ProjectProgram ends the loop, is opened only if
    // the project may be set aside, and any files after it are ignored.
    for (const QString &file : files) {
        if (QFileInfo(file).suffix() == ProjectProgram) {
            if (maySetProjectAside())
                openProject(file);
            return;
        }
        succeeded(model_.addChapter(file));
    }
}

void ProjectWindow::dragEnterEvent(QDragEnterEvent *event) {
    // A drag is accepted only if it carries at least one local file.
    if (!draggedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ProjectWindow::dropEvent(QDropEvent *event) {
    // The file list is read from the mime data before the handler runs.
    const QStringList files = draggedFiles(event->mimeData());
    event->acceptProposedAction();
    runtime::RunHandler([&] { takeFiles(files); });
}

// Cases saved in the programs meanwhile are listed when the engineer comes back.
void ProjectWindow::changeEvent(QEvent *event) {
    // Reacts only to becoming active, not to losing activation; the base class still sees every
    // change event.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showRecentCases();
    QMainWindow::changeEvent(event);
}

} // namespace project

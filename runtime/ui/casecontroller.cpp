/*
 * Gives a form window its file menu (open, save, save as, the recent cases, exit) and its about
 * entry, and keeps the state of the case it shows. The controller remembers the current file's
 * absolute path and the field texts as last opened or saved; comparing these with the form's texts
 * now decides whether the case has unsaved changes, and every step that drops the case (open, a
 * recent entry, closing the window) first asks to save it. Opening reads a case file, may hand it
 * to another window chosen by the route function, and applies its inputs and results to the form.
 * Saving first reruns stale calculations, then writes the inputs, results and title block. Windows
 * joined by shareCases follow one another's file, title block and saved state, and recent paths
 * are kept in the program's settings.
 */
#include "runtime/ui/casecontroller.h"

#include "runtime/form/formcases.h"
#include "runtime/form/formmodel.h"

#include "runtime/ui/filedialogs.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formkeys.h"
#include "runtime/ui/formtools.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace runtime {
namespace {

// The settings list is cut to this many both when it is read and when it is written, so the menu
// never holds more recent entries.
constexpr int RecentCaseCount = 4;
const QString RecentKey = QStringLiteral("recentCases");
const QString SaveQuestion = QStringLiteral("是否保存对算例的修改？");

} // namespace

CaseController::CaseController(QWidget *window, FormFields &fields, FormModel &form,
                               ProgramInfo info)
    : QObject(window), window_(window), fields_(fields), form_(form), info_(std::move(info)) {
    setObjectName(QStringLiteral("caseController"));
    createMenus();
    makeRoomForMenuBar();
    window_->installEventFilter(this);
    // The texts at construction are the first baseline: fields edited before any case is opened or
    // saved already count as unsaved changes.
    savedTexts_ = fieldTexts();
}

CaseController::CaseController(QWidget *window, FormFields &fields, FormModel &form,
                               const FormDescription &program)
    : CaseController(window, fields, form, program.info) {
    // These actions are what updateResults reruns before a save, in this order.
    calculations_ = program.caseActions;
    FormKeys::Of(window)->setCalculations(program.caseActions);
    AddToolsMenu(*this, program);
    AddCopyResults(*this);
}

// Only direct children carrying the name set in the constructor are found; a null window gives
// null.
CaseController *CaseController::Of(const QWidget *window) {
    return window ? window->findChild<CaseController *>(QStringLiteral("caseController"),
                                                        Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void CaseController::createMenus() {
    menuBar_ = new QMenuBar(window_);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    // Each action gets an object name so it can be found by name, and its handler runs through
    // RunHandler.
    auto action = [this](QMenu *menu, const QString &name, const QString &text,
                         const QKeySequence &shortcut, auto handler) {
        QAction *added = menu->addAction(text);
        added->setObjectName(name);
        added->setShortcut(shortcut);
        connect(added, &QAction::triggered, this, [handler] { RunHandler(handler); });
        return added;
    };

    fileMenu_ = menuBar_->addMenu(QStringLiteral("文件(&F)"));
    fileMenu_->setObjectName(QStringLiteral("fileMenu"));
    action(fileMenu_, QStringLiteral("caseOpen"), QStringLiteral("打开算例(&O)..."),
           QKeySequence(Qt::CTRL | Qt::Key_O), [this] { openChosenCase(); });
    action(fileMenu_, QStringLiteral("caseSave"), QStringLiteral("保存算例(&S)"),
           QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveCase(); });
    action(fileMenu_, QStringLiteral("caseSaveAs"), QStringLiteral("算例另存为(&A)..."), {},
           [this] { saveCaseAs(); });
    recentSeparator_ = fileMenu_->addSeparator();
    // All four entries are created up front and shown or hidden by updateRecentActions; each reads
    // the list when triggered, so its number indexes the current list and does nothing past its
    // end.
    for (int number = 1; number <= RecentCaseCount; ++number) {
        QAction *recent =
            action(fileMenu_, QStringLiteral("recentCase%1").arg(number), {}, {}, [this, number] {
                const QStringList recent = recentCases();
                if (number <= recent.size() && maySetCaseAside())
                    openCase(recent[number - 1]);
            });
        recentActions_ << recent;
    }
    fileMenu_->addSeparator();
    action(fileMenu_, QStringLiteral("programExit"), QStringLiteral("退出(&X)"), {},
           [this] { window_->close(); });
    // Called here so that the recent entries already show the settings' list when the window
    // opens.
    updateRecentActions();

    helpMenu_ = menuBar_->addMenu(QStringLiteral("帮助(&H)"));
    helpMenu_->setObjectName(QStringLiteral("helpMenu"));
    action(helpMenu_, QStringLiteral("programAbout"), QStringLiteral("关于(&A)..."), {},
           [this] { showAbout(); });
}

// The window's controls stand at fixed places: all move down under the menu bar together, and
// a fixed window grows by the menu bar's height.
void CaseController::makeRoomForMenuBar() {
    // With a menu bar 22 high, a control at y 10 moves to 32 and a fixed 400x300 window becomes
    // 400x322.
    const int height = menuBar_->sizeHint().height();
    for (QObject *child : window_->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && control != menuBar_ && !control->isWindow())
            control->move(control->x(), control->y() + height);
    }
    const QSize size = window_->size();
    // Equal minimum and maximum sizes mark a fixed window, which a plain resize could not grow
    // past its maximum.
    if (window_->minimumSize() == window_->maximumSize())
        window_->setFixedSize(size.width(), size.height() + height);
    else
        window_->resize(size.width(), size.height() + height);
    menuBar_->setGeometry(0, 0, window_->width(), height);
}

void CaseController::addFileActions(const QList<QAction *> &actions) {
    // Each group goes just above the recent entries with its own separator after it, so a later
    // call lands below an earlier one.
    fileMenu_->insertActions(recentSeparator_, actions);
    fileMenu_->insertSeparator(recentSeparator_);
}

QString CaseController::suggestedPath(const QString &extension) const {
    // With a current case the suggestion keeps its folder and base name: "d/beam.x" with extension
    // "pdf" gives "d/beam.pdf".
    if (!currentFile_.isEmpty()) {
        const QFileInfo file(currentFile_);
        return file.dir().filePath(file.completeBaseName() + u'.' + extension);
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents.isEmpty() ? QDir::homePath() : documents)
        .filePath(info_.caption + u'.' + extension);
}

QString CaseController::fileFilter() const {
    return QStringLiteral("%1 算例 (*.%1)").arg(info_.name);
}

void CaseController::openChosenCase() {
    // Asked before the file dialog, so a save question answered with cancel never shows the
    // dialog.
    if (!maySetCaseAside())
        return;
    const QString directory = currentFile_.isEmpty() ? QString() : QFileInfo(currentFile_).path();
    const QString path = AskFileName(FileDialogMode::Open, window_, QStringLiteral("打开算例"),
                                     directory, fileFilter());
    if (!path.isEmpty())
        openCase(path);
}

bool CaseController::openCase(const QString &path) {
    return openCase(path, true);
}

// The routed call passes false, so the chosen window cannot route the case on again and no loop
// arises.
bool CaseController::openCase(const QString &path, bool mayRoute) {
    CaseFile caseFile;
    QString cause = ReadCase(path, info_.name, caseFile);
    // The route chooses once: the window it chose opens the case itself, whatever its own
    // route would say.
    if (cause.isEmpty() && mayRoute)
        if (CaseController *shower = showerOf(caseFile); shower != this)
            return shower->openCase(path, false);
    if (cause.isEmpty())
        cause = applyCase(caseFile);
    if (!cause.isEmpty()) {
        ShowMessage(cause);
        return false;
    }
    // The title block is taken only after the case was read and applied; on failure the cause is
    // shown and the current file, title block and baseline stay as they were.
    sheet_ = caseFile.sheet;
    caseShown(path);
    emit caseOpened();
    return true;
}

bool CaseController::saveCase() {
    return currentFile_.isEmpty() ? saveCaseAs() : saveCaseTo(currentFile_);
}

bool CaseController::saveCaseAs() {
    const QString directory = currentFile_.isEmpty() ? QString() : QFileInfo(currentFile_).path();
    QString path = AskFileName(FileDialogMode::Save, window_, QStringLiteral("算例另存为"),
                               directory, fileFilter());
    if (path.isEmpty())
        return false;
    // A path without the program's extension gets it appended: "beam" and "beam.txt" both get
    // ".<name>" added.
    const QString extension = QLatin1Char('.') + info_.name;
    if (!path.endsWith(extension))
        path += extension;
    return saveCaseTo(path);
}

bool CaseController::saveCaseTo(const QString &path) {
    // Stale results are recomputed first so that the saved results belong to the saved inputs.
    updateResults();
    CaseFile caseFile = currentCase();
    // The save time goes only into the written file, not into any state the controller keeps.
    caseFile.saved = CaseTime(QDateTime::currentDateTime());
    const QString cause = WriteCase(path, caseFile);
    if (!cause.isEmpty()) {
        ShowMessage(cause);
        return false;
    }
    caseShown(path);
    return true;
}

CaseFile CaseController::currentCase() const {
    CaseFile caseFile;
    caseFile.program = info_.name;
    caseFile.version = SuiteVersion();
    caseFile.sheet = sheet_;
    // The window's name is recorded only when windows share cases, where the route function can
    // choose by it.
    if (!partners_.isEmpty())
        caseFile.window = window_->objectName();
    caseFile.inputs = form_.inputTexts();
    caseFile.results = form_.resultTexts();
    return caseFile;
}

CaseController *CaseController::showerOf(const CaseFile &caseFile) {
    // With no route, or a route that returns null, the case stays in this window.
    CaseController *shower = route_ ? route_(caseFile) : nullptr;
    return shower ? shower : this;
}

QString CaseController::applyCase(const CaseFile &caseFile) {
    const QString cause = form_.applyCase(caseFile.inputs, caseFile.results);
    if (cause.isEmpty())
        emit caseApplied();
    return cause;
}

QJsonObject CaseController::fieldTexts() const {
    QJsonObject texts = form_.inputTexts();
    const QJsonObject results = form_.resultTexts();
    // A key among both inputs and results takes the result's text.
    for (auto result = results.begin(); result != results.end(); ++result)
        texts.insert(result.key(), result.value());
    return texts;
}

void CaseController::caseShown(const QString &path) {
    // The absolute path keeps one case from entering the recent list twice under different
    // relative paths.
    currentFile_ = QFileInfo(path).absoluteFilePath();
    savedTexts_ = fieldTexts();
    tracking_ = true;
    sheetEdited_ = false;
    showFileInTitle();
    rememberRecent(currentFile_);
    // Every window sharing the case, also through another one, follows.
    QList<CaseController *> sharing{this};
    // The list grows while it is walked, so partners of partners are reached; the contains check
    // visits each window once even when links form a ring. With A-B and B-C, showing a case in A
    // makes B and C follow it.
    for (qsizetype i = 0; i < sharing.size(); ++i)
        for (CaseController *partner : std::as_const(sharing[i]->partners_))
            if (partner && !sharing.contains(partner)) {
                sharing << partner;
                partner->followCase(*this);
            }
}

void CaseController::showFileInTitle() {
    window_->setWindowTitle(
        QStringLiteral("%1 - %2").arg(info_.caption, QFileInfo(currentFile_).fileName()));
}

// Links go both ways; this window adopts the other's case only when the other already tracks one.
void CaseController::shareCases(CaseController &other) {
    partners_ << &other;
    other.partners_ << this;
    if (other.tracking_)
        followCase(other);
}

void CaseController::keepCaseOnClose() {
    // With the filter removed, closing the window no longer asks about unsaved changes.
    window_->removeEventFilter(this);
}

void CaseController::followCase(const CaseController &leader) {
    // The leader has already written the recent list, so only the menu is refreshed from settings
    // here.
    currentFile_ = leader.currentFile_;
    sheet_ = leader.sheet_;
    sheetEdited_ = leader.sheetEdited_;
    savedTexts_ = leader.savedTexts_;
    tracking_ = leader.tracking_;
    showFileInTitle();
    updateRecentActions();
}

// Only the fields both the window and the case it last saved or opened hold are compared: the
// windows that share a case do not all show every field of it.
void CaseController::setSheet(const QJsonObject &sheet, bool edited) {
    const bool changed = sheet != sheet_;
    sheet_ = sheet;
    // Once set, the edited flag stays until caseShown clears it; setting the same block again does
    // not set it.
    sheetEdited_ = sheetEdited_ || (edited && changed);
    for (CaseController *partner : std::as_const(partners_))
        if (partner && partner->sheet_ != sheet) {
            partner->sheet_ = sheet;
            partner->sheetEdited_ = sheetEdited_;
        }
}

void CaseController::updateResults() {
    // The calculations stop at the first that fails, leaving later ones unrun; the save goes on
    // with the results as they stand.
    if (!form_.resultsStale())
        return;
    for (const QString &action : std::as_const(calculations_))
        if (!form_.run(action))
            return;
}

bool CaseController::hasUnsavedChanges() const {
    if (sheetEdited_)
        return true;
    const QJsonObject now = fieldTexts();
    for (auto it = now.begin(); it != now.end(); ++it)
        if (savedTexts_.contains(it.key()) && savedTexts_.value(it.key()) != it.value())
            return true;
    return false;
}

bool CaseController::maySetCaseAside() {
    if (!hasUnsavedChanges())
        return true;
    // Button 0 saves and keeps the case if that save is cancelled or fails; 1 drops the changes; 2
    // or any other answer keeps the case.
    switch (AskQuestion(
        SaveQuestion, {QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")})) {
    case 0:
        return saveCase();
    case 1:
        return true;
    default:
        return false;
    }
}

QStringList RecentCaseFiles(const QString &programName) {
    const QSettings settings = ProgramSettings(programName);
    return settings.value(RecentKey).toStringList().mid(0, RecentCaseCount);
}

QStringList CaseController::recentCases() const {
    return RecentCaseFiles(info_.name);
}

void CaseController::rememberRecent(const QString &path) {
    QStringList recent = recentCases();
    // Removing before prepending moves a listed path to the front without duplicating it:
    // [a,b,c,d] with c gives [c,a,b,d], with e gives [e,a,b,c].
    recent.removeAll(path);
    recent.prepend(path);
    QSettings settings = ProgramSettings(info_.name);
    settings.setValue(RecentKey, recent.mid(0, RecentCaseCount));
    updateRecentActions();
}

void CaseController::updateRecentActions() {
    const QStringList recent = recentCases();
    for (int i = 0; i < recentActions_.size(); ++i) {
        QAction *action = recentActions_[i];
        const bool listed = i < recent.size();
        action->setVisible(listed);
        if (listed) {
            // An "&" in the case's name is shown as it is, not taken as an access key.
            const QString name =
                QFileInfo(recent[i]).fileName().replace(u'&', QStringLiteral("&&"));
            // The leading "&1" to "&4" makes the entry's number its access key.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
            action->setToolTip(QDir::toNativeSeparators(recent[i]));
        }
    }
}

void CaseController::showAbout() {
    // A set about handler replaces the default message entirely.
    if (aboutHandler_) {
        aboutHandler_();
        return;
    }
    ShowMessage(QStringLiteral("程序：%1\n窗口：%2\n版本：%3\n\n%4")
                    .arg(info_.name, info_.caption, SuiteVersion(), info_.purpose),
                InformationMessage, QStringLiteral("关于 %1").arg(info_.name));
}

bool CaseController::eventFilter(QObject *watched, QEvent *event) {
    // Ignoring the close event and returning true keeps the window open; every other event passes
    // on unchanged.
    if (watched == window_ && event->type() == QEvent::Close) {
        bool mayClose = true;
        RunHandler([&] { mayClose = maySetCaseAside(); });
        if (!mayClose) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace runtime

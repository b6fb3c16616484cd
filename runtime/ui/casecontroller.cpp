#include "runtime/ui/casecontroller.h"

#include "runtime/ui/batchcases.h"
#include "runtime/ui/filedialogs.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QWidget>

namespace runtime {
namespace {

constexpr int RecentCaseCount = 4;
// What a label or list shows at most from a case; a line edit holds its own maximum, and a
// text box a report as long as the case file may be.
constexpr int LongestText = 32767;
const QString RecentKey = QStringLiteral("recentCases");
const QString SaveQuestion = QStringLiteral("是否保存对算例的修改？");

QString spokenName(const FieldRow &row) {
    const QString name = ToQt(FieldName(FromQt(row.caption)));
    return name.isEmpty() ? row.name : QStringLiteral("%1（%2）").arg(name, row.name);
}

int longestText(const FormFields &fields, const QString &name) {
    QWidget *control = fields.control(name);
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field->maxLength();
    if (qobject_cast<QPlainTextEdit *>(control))
        return static_cast<int>(MaxCaseBytes);
    return LongestText;
}

// The text a field takes from a case's value, or the cause why it cannot.
QString fieldText(const FormFields &fields, const FieldRow &row, const QJsonValue &value,
                  QString &text) {
    if (value.isUndefined()) {
        text = row.initialText; // a field the case does not know starts as the window does
        return {};
    }
    if (row.control == FieldControl::Option) {
        if (!value.isBool())
            return QStringLiteral("算例中%1的值应为 true 或 false，不能打开。")
                .arg(spokenName(row));
        text = value.toBool() ? QStringLiteral("1") : QString();
        return {};
    }
    if (!value.isString())
        return QStringLiteral("算例中%1的值应为文字，不能打开。").arg(spokenName(row));
    text = value.toString();
    if (text.size() > longestText(fields, row.name))
        return QStringLiteral("算例中%1的内容过长（%2 个字符），不能打开。")
            .arg(spokenName(row))
            .arg(text.size());
    // A list that takes typed text shows it as typed, and checks it as the window always
    // does; a list that does not, or another control with items (a tab control), must be
    // given one of its items, or what it shows at start (nothing chosen yet).
    const bool picked = row.control == FieldControl::List ? !row.editable : !row.items.isEmpty();
    if (picked && !row.items.contains(text) && text != row.initialText)
        return QStringLiteral("算例中%1的值“%2”不在列表中，不能打开。").arg(spokenName(row), text);
    return {};
}

} // namespace

CaseController::CaseController(QWidget *window, FormFields &fields, ProgramInfo info)
    : QObject(window), window_(window), fields_(fields), info_(std::move(info)) {
    setObjectName(QStringLiteral("caseController"));
    createMenus();
    makeRoomForMenuBar();
    window_->installEventFilter(this);
}

CaseController *CaseController::Of(const QWidget *window) {
    return window ? window->findChild<CaseController *>(QStringLiteral("caseController"),
                                                        Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void CaseController::createMenus() {
    menuBar_ = new QMenuBar(window_);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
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
    updateRecentActions();

    helpMenu_ = menuBar_->addMenu(QStringLiteral("帮助(&H)"));
    helpMenu_->setObjectName(QStringLiteral("helpMenu"));
    action(helpMenu_, QStringLiteral("programAbout"), QStringLiteral("关于(&A)..."), {},
           [this] { showAbout(); });
}

// The window's controls stand at fixed places: all move down under the menu bar together, and
// a fixed window grows by the menu bar's height.
void CaseController::makeRoomForMenuBar() {
    const int height = menuBar_->sizeHint().height();
    for (QObject *child : window_->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && control != menuBar_ && !control->isWindow())
            control->move(control->x(), control->y() + height);
    }
    const QSize size = window_->size();
    if (window_->minimumSize() == window_->maximumSize())
        window_->setFixedSize(size.width(), size.height() + height);
    else
        window_->resize(size.width(), size.height() + height);
    menuBar_->setGeometry(0, 0, window_->width(), height);
}

void CaseController::addFileActions(const QList<QAction *> &actions) {
    fileMenu_->insertActions(recentSeparator_, actions);
    fileMenu_->insertSeparator(recentSeparator_);
}

QString CaseController::fileFilter() const {
    return QStringLiteral("%1 算例 (*.%1)").arg(info_.name);
}

void CaseController::openChosenCase() {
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
    const QString extension = QLatin1Char('.') + info_.name;
    if (!path.endsWith(extension))
        path += extension;
    return saveCaseTo(path);
}

bool CaseController::saveCaseTo(const QString &path) {
    CaseFile caseFile = currentCase();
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
    if (!joined_.isEmpty())
        caseFile.window = window_->objectName();
    for (const FormFields *fields : allFields())
        for (const FieldRow &row : fields->table()) {
            const QString text = fields->text(row.name);
            if (row.role == FieldRole::Result || row.role == FieldRole::Verdict)
                caseFile.results.insert(row.name, text);
            else if (row.control == FieldControl::Option)
                caseFile.inputs.insert(row.name, text == QStringLiteral("1"));
            else
                caseFile.inputs.insert(row.name, text);
        }
    return caseFile;
}

CaseController *CaseController::showerOf(const CaseFile &caseFile) {
    CaseController *shower = route_ ? route_(caseFile) : nullptr;
    return shower ? shower : this;
}

QString CaseController::applyCase(const CaseFile &caseFile) {
    struct Change {
        FormFields *fields;
        QString name;
        QString text;
    };
    QList<Change> inputs;
    QList<Change> results;
    for (FormFields *fields : allFields())
        for (const FieldRow &row : fields->table()) {
            const bool result = row.role == FieldRole::Result || row.role == FieldRole::Verdict;
            const QJsonObject &values = result ? caseFile.results : caseFile.inputs;
            QString text;
            const QString cause = fieldText(*fields, row, values.value(row.name), text);
            if (!cause.isEmpty())
                return cause;
            (result ? results : inputs).append({fields, row.name, text});
        }
    // Inputs first: a window that computes as they change then shows the saved results.
    // Selected options last in their groups, so that unselecting another does not undo them.
    auto isOption = [](const Change &change) {
        return change.fields->row(change.name).control == FieldControl::Option;
    };
    for (const Change &change : inputs)
        if (!isOption(change) || change.text.isEmpty())
            change.fields->setText(change.name, change.text);
    for (const Change &change : inputs)
        if (isOption(change) && !change.text.isEmpty())
            change.fields->setText(change.name, change.text);
    for (const Change &change : results)
        change.fields->setText(change.name, change.text);
    emit caseApplied();
    return {};
}

void CaseController::setCaseSteps(const QStringList &buttons) {
    steps_.press = [window = window_, buttons] { PressButtons(window, buttons); };
}

QJsonObject CaseController::fieldTexts() const {
    QJsonObject texts;
    for (const FormFields *fields : allFields())
        for (const FieldRow &row : fields->table())
            texts.insert(row.name, fields->text(row.name));
    return texts;
}

void CaseController::caseShown(const QString &path) {
    currentFile_ = QFileInfo(path).absoluteFilePath();
    savedTexts_ = fieldTexts();
    tracking_ = true;
    showFileInTitle();
    rememberRecent(currentFile_);
    // Every window sharing the case, also through another one, follows.
    QList<CaseController *> sharing{this};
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

void CaseController::shareCases(CaseController &other) {
    partners_ << &other;
    other.partners_ << this;
    if (other.tracking_)
        followCase(other);
}

void CaseController::keepCaseOnClose() {
    window_->removeEventFilter(this);
}

void CaseController::followCase(const CaseController &leader) {
    currentFile_ = leader.currentFile_;
    sheet_ = leader.sheet_;
    savedTexts_ = leader.savedTexts_;
    tracking_ = leader.tracking_;
    showFileInTitle();
    updateRecentActions();
}

// Only the fields both the window and the case it last saved or opened hold are compared: the
// windows that share a case do not all show every field of it.
bool CaseController::hasUnsavedChanges() const {
    if (!tracking_)
        return false;
    const QJsonObject now = fieldTexts();
    for (auto it = now.begin(); it != now.end(); ++it)
        if (savedTexts_.contains(it.key()) && savedTexts_.value(it.key()) != it.value())
            return true;
    return false;
}

bool CaseController::maySetCaseAside() {
    if (!hasUnsavedChanges())
        return true;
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

QStringList CaseController::recentCases() const {
    QSettings settings(QStringLiteral("cranecalc"), info_.name);
    return settings.value(RecentKey).toStringList().mid(0, RecentCaseCount);
}

void CaseController::rememberRecent(const QString &path) {
    QStringList recent = recentCases();
    recent.removeAll(path);
    recent.prepend(path);
    QSettings settings(QStringLiteral("cranecalc"), info_.name);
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
            action->setText(
                QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(recent[i]).fileName()));
            action->setToolTip(QDir::toNativeSeparators(recent[i]));
        }
    }
}

void CaseController::showAbout() {
    if (aboutHandler_) {
        aboutHandler_();
        return;
    }
    ShowMessage(QStringLiteral("程序：%1\n窗口：%2\n版本：%3\n\n%4")
                    .arg(info_.name, info_.caption, SuiteVersion(), info_.purpose),
                InformationMessage, QStringLiteral("关于 %1").arg(info_.name));
}

bool CaseController::eventFilter(QObject *watched, QEvent *event) {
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

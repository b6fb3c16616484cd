#pragma once

#include "runtime/form/casefile.h"
#include "runtime/form/programinfo.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Cases for a form program's main window: a menu bar with "文件(&F)" and "帮助(&H)", opening
// and saving the window's fields as a case file, the four most recent cases, the case's file
// name in the window title, and the question before unsaved changes are lost.
namespace runtime {

class CaseController;
class FormFields;

// What one case is to a batch run and to a re-check (batchrun.h): the buttons an engineer
// presses, in order, on the window as it opened with the case's inputs typed in.
// How the windows of a flow are asked for (CaseSteps::flow).
enum class FlowWindows { Build, AsBuilt };

struct CaseSteps {
    std::function<void()> press;
    // Puts back what the window keeps outside its fields (a flag, a choice confirmed, which
    // frames are enabled, which window of a flow is shown) as it is at program start; called
    // before the case's inputs are typed, the fields themselves are put back by the controller.
    std::function<void()> reset = {};
    // A flow of several windows (elsbrook): the controllers of the windows after this one, in
    // order. Their inputs and results are columns of the case too; each starts a case with its
    // fields as it opens, and press types the case into it with TypeCase (batchcases.h) once
    // the flow has reached it. Asked with Build when the run starts (every window is built then,
    // so that its fields name the columns), and AsBuilt before and after each case, since a step
    // may build a window afresh (elsbrook's result window): a window that does not exist then is
    // null, and its results read as their initial texts.
    std::function<QList<CaseController *>(FlowWindows)> flow = {};
};

// One per main window: create it in the window's constructor after its fields, frames and
// size are set:
//     new runtime::CaseController(this, fields_, {"harnock", "harnock", "板式吊耳…验算"});
// It puts a menu bar above the controls (moving them all down by its height and growing the
// window's fixed height by as much), with the actions caseOpen, caseSave, caseSaveAs,
// recentCase1 … recentCase4, programExit and programAbout. The controller belongs to the
// window; fields must live as long as it.
class CaseController : public QObject {
    Q_OBJECT
public:
    CaseController(QWidget *window, FormFields &fields, ProgramInfo info);

    // The controller of a main window, or null when it has none.
    static CaseController *Of(const QWidget *window);

    const ProgramInfo &info() const { return info_; }
    FormFields &fields() const { return fields_; }
    QMenuBar *menuBar() const { return menuBar_; }
    QMenu *fileMenu() const { return fileMenu_; }
    QMenu *helpMenu() const { return helpMenu_; }
    // Puts actions into "文件(&F)" before the recent cases, behind a separator of their own
    // (the calculation sheet's entries go here).
    void addFileActions(const QList<QAction *> &actions);
    // A program whose case spans several windows: the fields of another window belong to this
    // window's cases too (saved, opened and compared with its own), and the case file names the
    // window it was saved from.
    void joinFields(FormFields &fields) { joined_ << &fields; }
    // Windows of one program whose cases are one: a case opened or saved in either is the
    // current case of both (file, title, unsaved changes). A controller made later takes the
    // current case of the one it joins.
    void shareCases(CaseController &other);
    // Chooses the controller that shows a case being opened (the one of the window it was saved
    // from); null or this controller: this one. The chosen one opens it and emits caseOpened.
    void setRoute(std::function<CaseController *(const CaseFile &)> route) {
        route_ = std::move(route);
    }
    bool routed() const { return static_cast<bool>(route_); }
    // A window whose closing leaves the case to the program's other windows (it goes back to
    // one of them): no question when it closes.
    void keepCaseOnClose();
    // How a batch run and a re-check compute one case; a window without steps cannot be run so.
    void setCaseSteps(CaseSteps steps) { steps_ = std::move(steps); }
    // The usual steps: press these buttons (objectNames) in order; a button whose handler
    // stops on an error ends the case there, as the engineer would stop.
    void setCaseSteps(const QStringList &buttons);
    const CaseSteps &caseSteps() const { return steps_; }

    // Replaces the about box (a program with an about window of its own opens it here).
    void setAboutHandler(std::function<void()> handler) { aboutHandler_ = std::move(handler); }

    // Opens a case file into the window: every input, choice and result as saved. A file that
    // cannot be opened gives a message naming the cause and changes nothing. Returns true
    // when the case is shown.
    bool openCase(const QString &path);
    // Saves to the current file (asks for a name when there is none), or to path. A failure
    // gives a message with its cause and keeps the old file. Returns true when saved.
    bool saveCase();
    bool saveCaseAs();
    bool saveCaseTo(const QString &path);

    QString currentFile() const { return currentFile_; }
    // The calculation sheet's title block: as the opened case held it (empty before), written
    // into every case saved.
    QJsonObject sheet() const { return sheet_; }
    void setSheet(const QJsonObject &sheet) { sheet_ = sheet; }
    QStringList recentCases() const;
    // True when a case was opened or saved in this run and the fields differ from it.
    bool hasUnsavedChanges() const;
    // Asks whether to save unsaved changes first; false when the engineer cancels (or the
    // save fails), so that what was about to happen must not.
    bool maySetCaseAside();

    // The window's fields as a case, and a case put into the fields; used by the menus, and
    // by whatever else reads or writes cases (the batch run, the re-check).
    CaseFile currentCase() const;
    // Checks every value first: returns the cause of the first that does not fit (wrong
    // type, too long, no item of its list) and changes nothing then.
    QString applyCase(const CaseFile &caseFile);
    // The controller of the window a case opens in: the one the route gives, or this one.
    CaseController *showerOf(const CaseFile &caseFile);

signals:
    // A case has been put into the fields (opened, or applied by another reader of cases): a
    // window whose state follows its fields takes the case up here.
    void caseApplied();
    // A case was opened into this window's fields.
    void caseOpened();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool openCase(const QString &path, bool mayRoute);
    void createMenus();
    void makeRoomForMenuBar();
    void openChosenCase();
    void showAbout();
    void rememberRecent(const QString &path);
    void updateRecentActions();
    void caseShown(const QString &path);
    void followCase(const CaseController &leader);
    void showFileInTitle();
    QJsonObject fieldTexts() const;
    QList<FormFields *> allFields() const { return QList<FormFields *>{&fields_} + joined_; }
    QString fileFilter() const;

    QWidget *window_;
    FormFields &fields_;
    ProgramInfo info_;
    QMenuBar *menuBar_ = nullptr;
    QMenu *fileMenu_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *recentSeparator_ = nullptr;
    QList<QAction *> recentActions_;
    QList<FormFields *> joined_;
    QList<QPointer<CaseController>> partners_;
    std::function<CaseController *(const CaseFile &)> route_;
    std::function<void()> aboutHandler_;
    CaseSteps steps_;
    QString currentFile_;
    QJsonObject sheet_;
    QJsonObject savedTexts_; // the fields as last opened or saved; empty before
    bool tracking_ = false;
};

} // namespace runtime

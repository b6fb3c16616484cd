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
struct FormDescription;
class FormModel;

// One per main window: create it in the window's constructor after its fields, frames and
// size are set:
//     new runtime::CaseController(this, *fields_, form_, program.info);
// It puts a menu bar above the controls (moving them all down by its height and growing the
// window's fixed height by as much), with the actions caseOpen, caseSave, caseSaveAs,
// recentCase1 … recentCase4, programExit and programAbout. A case is the form's: its inputs and
// results, whichever of the program's windows shows them (windows that share cases name
// themselves in the case as the window it opens in). The controller belongs to the window;
// fields and form must live as long as it.
class CaseController : public QObject {
    Q_OBJECT
public:
    CaseController(QWidget *window, FormFields &fields, FormModel &form, ProgramInfo info);
    // The same for a window of a form program, whose menu bar gets the menu 工具(&T) with the
    // sweep over the case shown and, for a program that sizes a girder, the search for the
    // lightest section (formtools.h).
    CaseController(QWidget *window, FormFields &fields, FormModel &form,
                   const FormDescription &program);

    // The controller of a main window, or null when it has none.
    static CaseController *Of(const QWidget *window);

    const ProgramInfo &info() const { return info_; }
    FormFields &fields() const { return fields_; }
    FormModel &form() const { return form_; }
    QMenuBar *menuBar() const { return menuBar_; }
    QMenu *fileMenu() const { return fileMenu_; }
    QMenu *helpMenu() const { return helpMenu_; }
    // Puts actions into "文件(&F)" before the recent cases, behind a separator of their own
    // (the calculation sheet's entries go here).
    void addFileActions(const QList<QAction *> &actions);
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
    // Where an export of the case is suggested: beside its file with its name and the given
    // extension ("pdf"), or for a case not saved in the documents folder under the program's
    // caption.
    QString suggestedPath(const QString &extension) const;
    // The calculation sheet's title block: as the opened case held it (empty before), written
    // into every case saved.
    QJsonObject sheet() const { return sheet_; }
    // Sets the title block of this window's case and of every window sharing it; edited, it
    // is a change of the case that asks to be saved.
    void setSheet(const QJsonObject &sheet, bool edited = false);
    QStringList recentCases() const;
    // True when the fields differ from the case as last opened or saved (from program start
    // for a case not yet saved), or its title block was edited since.
    bool hasUnsavedChanges() const;
    // Brings results that no longer belong to the inputs up to date by running the case's
    // calculation, so that a case saved or a sheet printed holds what the window shows.
    void updateResults();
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
    QString fileFilter() const;

    QWidget *window_;
    FormFields &fields_;
    FormModel &form_;
    ProgramInfo info_;
    QMenuBar *menuBar_ = nullptr;
    QMenu *fileMenu_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *recentSeparator_ = nullptr;
    QList<QAction *> recentActions_;
    QList<QPointer<CaseController>> partners_;
    std::function<CaseController *(const CaseFile &)> route_;
    std::function<void()> aboutHandler_;
    QString currentFile_;
    QJsonObject sheet_;
    QJsonObject savedTexts_; // the fields as last opened or saved, or at program start
    bool tracking_ = false;  // a case file was opened or saved
    bool sheetEdited_ = false;
    QStringList calculations_; // the case's actions, which bring its results up to date
};

// The recent cases of a form program, newest first, as its main window's 文件 menu lists them;
// cranecalc's front door reads every program's.
QStringList RecentCaseFiles(const QString &programName);

} // namespace runtime

#pragma once

#include "project/form/projectmodel.h"

#include <QList>
#include <QMainWindow>
#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// cranecalc's main window, the suite's front door: the nine programs to start, the cases they
// opened last, and the crane project (its crane's data, its chapters and its book).
namespace project {

class ProjectWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opens the project file given (from the command line or the file manager); a file that
    // cannot be opened gives its message and leaves a new project.
    explicit ProjectWindow(const QString &projectPath = {}, QWidget *parent = nullptr);

    ProjectModel &model() { return model_; }

    // The menus' work, also for the buttons and the tests.
    void newProject();
    void openChosenProject();
    bool openProject(const QString &path);
    bool saveProject();
    bool saveProjectAs();
    void addChosenCase();
    void applyCraneData();
    void checkConsistency();
    void adoptWorkClass();
    void editBookTitle();
    void previewBook();
    void printBook();
    void exportBook();
    // Asks whether to save a changed project first; false when the engineer cancels (or the
    // save fails), so that what was about to happen must not.
    bool maySetProjectAside();

    // Files dropped on the window from the file manager: a project opens, cases become the last
    // chapters.
    void takeFiles(const QStringList &files);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QWidget *createProgramPane();
    QWidget *createProjectPane();
    QWidget *createCraneData();
    QWidget *createChapters();
    QWidget *createReport();
    void createMenus();
    void createConnections();
    void fitToScreen();

    void showPrograms();
    void showRecentCases();
    void showCrane();
    void showCraneProblems();
    void showChapters();
    void showFileInTitle();
    void showReport(const QString &heading, const QStringList &lines);
    void updateRecentProjects();
    void rememberRecentProject(const QString &path);

    void startProgramOf(const QListWidgetItem *item);
    void openRecentCase(const QListWidgetItem *item);
    void chapterEdited(QTreeWidgetItem *item, int column);
    void chapterActivated(QTreeWidgetItem *item, int column);
    void moveCurrentChapter(int step);
    int currentChapter() const;
    QString chapterDefaultTitle(int index) const;
    QString suggestedBookPath(const QString &extension) const;
    bool saveTo(const QString &path);

    ProjectModel model_;
    QListWidget *programList_ = nullptr;
    QListWidget *recentList_ = nullptr;
    QLineEdit *craneName_ = nullptr;
    QList<QPair<CraneQuantity, QLineEdit *>> craneFields_;
    QComboBox *craneClass_ = nullptr;
    QLabel *craneProblems_ = nullptr;
    QTreeWidget *chapterList_ = nullptr;
    QLabel *reportHeading_ = nullptr;
    QPlainTextEdit *report_ = nullptr;
    QList<QAction *> recentProjectActions_;
    bool showingChapters_ = false; // the list is being filled: its edits are not the engineer's
};

} // namespace project

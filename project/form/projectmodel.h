#pragma once

#include "project/form/cranelinks.h"
#include "project/form/projectbook.h"
#include "project/form/projectfile.h"
#include "project/form/suiteprograms.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// The project open in cranecalc's window, without the window: its file and where it lies, what
// changed since it was opened or saved, its chapters in book order, and what is done with it
// (its crane's data applied to the cases or checked against them, ardmere's class adopted, its
// book built). The window shows it and edits it only through here.
namespace project {

class ProjectModel : public QObject {
    Q_OBJECT
public:
    explicit ProjectModel(const Suite &suite, QObject *parent = nullptr);

    const Suite &suite() const { return suite_; }
    const Project &project() const { return project_; }
    const ProjectFile &file() const { return project_.file; }
    // The project file; empty for a project not saved yet.
    QString path() const { return project_.path; }
    // True when the project differs from the file as opened or last saved (a new project: from
    // how it started).
    bool isChanged() const { return project_.file != unchanged_; }

    // An untitled project without crane data or chapters, under the given title block.
    void startNew(const QJsonObject &sheet);
    // Opens a project file. Returns empty when opened, otherwise the cause, with the open
    // project unchanged.
    QString open(const QString &path);
    // Saves the project to path through the one save; its chapters are kept relative to the
    // new file's folder, so that they still find their cases. Returns the cause of a failure
    // (the project and its old file unchanged), empty on success.
    QString saveAs(const QString &path);

    void setCraneText(CraneQuantity quantity, const QString &text);
    void setCraneName(const QString &name);
    void setSheet(const QJsonObject &sheet);

    // The case file of a chapter, wherever the project lies.
    QString chapterFile(int index) const;
    // The program of a chapter's file; null when no program of the suite has it.
    const SuiteProgram *chapterProgram(int index) const;
    // Adds a case file of one of the suite's programs as the last chapter, under its sheet's own
    // title. Returns empty when added, otherwise why not (a file no program of the suite has).
    QString addChapter(const QString &caseFile);
    void removeChapter(int index);
    // Moves a chapter one place up (-1) or down (+1); false when it is at that end already.
    bool moveChapter(int index, int step);
    void setChapterTitle(int index, const QString &title);

    // The crane's data written into every chapter's case (the cases are saved, the project
    // does not change), and compared with them.
    CraneReport applyCraneData() const;
    CraneReport checkConsistency() const;
    // The crane's class taken from the first ardmere chapter; empty when taken, else the cause.
    QString adoptWorkClass();
    ProjectBook book() const;

signals:
    // The crane's data changed (typed, adopted, or another project shown).
    void craneChanged();
    // The chapters changed (added, removed, moved, retitled, or another project shown).
    void chaptersChanged();
    // Another project is shown, or the project was saved under a name.
    void fileChanged();
    // Any edit, open or save: whether the project has unsaved changes may differ now.
    void changeStateMayDiffer();

private:
    void showProject(Project project);
    void edited();
    bool hasChapter(int index) const;

    const Suite &suite_;
    Project project_;
    ProjectFile unchanged_; // the project as opened, saved or started
};

} // namespace project

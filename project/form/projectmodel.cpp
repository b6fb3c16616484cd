/*
 * Keeps the open project together with a copy of it as it was last opened, saved or started, so
 * isChanged is a plain comparison of the two. startNew and open replace both copies through
 * showProject, and a successful saveAs replaces both directly. Each edit changes only the live
 * copy, emits the signal naming what changed, then emits changeStateMayDiffer through edited.
 * Chapter paths are stored relative to the project file once it has a path, and whole while it has
 * none; chapterFile resolves either form. The crane operations and the book hand the whole project
 * and the suite to the cranelinks and projectbook functions.
 */
#include "project/form/projectmodel.h"

#include <QFileInfo>

namespace project {

ProjectModel::ProjectModel(const Suite &suite, QObject *parent) : QObject(parent), suite_(suite) {}

void ProjectModel::startNew(const QJsonObject &sheet) {
    Project started;
    started.file.sheet = sheet;
    showProject(std::move(started));
}

QString ProjectModel::open(const QString &path) {
    Project opened;
    // ReadProject fills a fresh object, so on a refusal the function returns before project_ is
    // touched and the shown project stays as it was.
    if (QString cause = ReadProject(path, opened.file); !cause.isEmpty())
        return cause;
    // Made absolute so that relative chapter paths resolve from a fixed folder and saveAs can
    // compare whole paths to detect a rename.
    opened.path = QFileInfo(path).absoluteFilePath();
    showProject(std::move(opened));
    return {};
}

QString ProjectModel::saveAs(const QString &path) {
    const QString target = QFileInfo(path).absoluteFilePath();
    // Rebases a copy. Each chapter's case is first resolved from where it lies now (kept whole
    // while unsaved), then made relative to the target; e.g. "cases/a.corvell" under
    // /old/p.cranecalc, saved as /new/q.cranecalc, is stored as the path from /new to
    // /old/cases/a.corvell. project_ changes only after the write succeeds.
    ProjectFile rebased = project_.file;
    for (qsizetype i = 0; i < rebased.chapters.size(); ++i)
        rebased.chapters[i].casePath = ChapterPathFor(target, chapterFile(static_cast<int>(i)));
    if (QString cause = WriteProject(target, rebased); !cause.isEmpty())
        return cause;
    // fileChanged only for a new path; chaptersChanged always, since the stored chapter paths may
    // have been rewritten even under the same name.
    const bool renamed = target != project_.path;
    project_.path = target;
    project_.file = rebased;
    // The saved content becomes the reference, so isChanged turns false.
    unchanged_ = rebased;
    if (renamed)
        emit fileChanged();
    emit chaptersChanged();
    emit changeStateMayDiffer();
    return {};
}

void ProjectModel::showProject(Project project) {
    project_ = std::move(project);
    unchanged_ = project_.file;
    emit fileChanged();
    emit craneChanged();
    emit chaptersChanged();
    emit changeStateMayDiffer();
}

void ProjectModel::edited() {
    emit changeStateMayDiffer();
}

void ProjectModel::setCraneText(CraneQuantity quantity, const QString &text) {
    // Retyping the same text emits nothing and leaves isChanged untouched.
    if (project_.file.crane.text(quantity) == text)
        return;
    project_.file.crane.setText(quantity, text);
    emit craneChanged();
    edited();
}

void ProjectModel::setCraneName(const QString &name) {
    if (project_.file.crane.name == name)
        return;
    project_.file.crane.name = name;
    emit craneChanged();
    edited();
}

// No equality check: every call counts as an edit, even with the same title block.
void ProjectModel::setSheet(const QJsonObject &sheet) {
    project_.file.sheet = sheet;
    edited();
}

bool ProjectModel::hasChapter(int index) const {
    return index >= 0 && index < project_.file.chapters.size();
}

QString ProjectModel::chapterFile(int index) const {
    if (!hasChapter(index))
        return {};
    // A project not saved yet keeps its chapters' files whole; it has no folder to start from.
    const Chapter &chapter = project_.file.chapters[index];
    return project_.path.isEmpty() ? chapter.casePath : ChapterFile(project_.path, chapter);
}

const SuiteProgram *ProjectModel::chapterProgram(int index) const {
    return hasChapter(index) ? ProgramOfFile(suite_, chapterFile(index)) : nullptr;
}

QString ProjectModel::addChapter(const QString &caseFile) {
    // The program is chosen by the file's extension alone; the file itself is not opened here.
    if (!ProgramOfFile(suite_, caseFile))
        return QStringLiteral("“%1”不是本套程序的算例文件，不能作为一章。")
            .arg(QFileInfo(caseFile).fileName());
    const QString whole = QFileInfo(caseFile).absoluteFilePath();
    project_.file.chapters << Chapter{
        project_.path.isEmpty() ? whole : ChapterPathFor(project_.path, whole), {}};
    emit chaptersChanged();
    edited();
    return {};
}

void ProjectModel::removeChapter(int index) {
    if (!hasChapter(index))
        return;
    project_.file.chapters.removeAt(index);
    emit chaptersChanged();
    edited();
}

bool ProjectModel::moveChapter(int index, int step) {
    // Both ends must be existing chapters; e.g. index 0 with step -1 gives -1 and returns false
    // without change.
    if (!hasChapter(index) || !hasChapter(index + step))
        return false;
    project_.file.chapters.move(index, index + step);
    emit chaptersChanged();
    edited();
    return true;
}

void ProjectModel::setChapterTitle(int index, const QString &title) {
    if (!hasChapter(index) || project_.file.chapters[index].title == title)
        return;
    project_.file.chapters[index].title = title;
    emit chaptersChanged();
    edited();
}

CraneReport ProjectModel::applyCraneData() const {
    return ApplyCraneData(project_, suite_);
}

CraneReport ProjectModel::checkConsistency() const {
    return CheckConsistency(project_, suite_);
}

QString ProjectModel::adoptWorkClass() {
    const QString before = project_.file.crane.craneClass;
    // AdoptWorkClass writes into project_ itself; signals follow only when the class actually
    // differs from before.
    if (QString cause = AdoptWorkClass(project_, suite_); !cause.isEmpty())
        return cause;
    if (project_.file.crane.craneClass != before) {
        emit craneChanged();
        edited();
    }
    return {};
}

ProjectBook ProjectModel::book() const {
    return BuildProjectBook(project_, suite_);
}

} // namespace project

/*
 * Merges the recent-case lists of several programs into one list, newest first. existingCases
 * keeps each program's files that still exist, in that program's own order. RecentCasesOf then
 * repeatedly takes the next unread file from whichever list's next file was modified last,
 * advancing a per-list cursor, and drops any path it has already taken.
 */
#include "project/ui/recentcases.h"

#include "runtime/ui/casecontroller.h"
#include "sections/ui/mainframe.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>

namespace project {
namespace {

struct ProgramCases {
    QString program;
    QList<QFileInfo> files; // newest first
};

QList<ProgramCases> existingCases(const QStringList &programs) {
    QList<ProgramCases> lists;
    for (const QString &program : programs) {
        ProgramCases list{program, {}};
        for (const QString &path : RecentCasesOfProgram(program))
            if (const QFileInfo file(path); file.isFile())
                list.files << file;
        lists << list;
    }
    return lists;
}

// The list whose next case was saved last; -1 when all are used up.
qsizetype newestHead(const QList<ProgramCases> &lists, const QList<qsizetype> &taken) {
    qsizetype newest = -1;
    QDateTime newestTime;
    for (qsizetype i = 0; i < lists.size(); ++i) {
        if (taken[i] >= lists[i].files.size())
            continue;
        const QDateTime saved = lists[i].files[taken[i]].lastModified();
        // Only a strictly later time wins, so on equal times the program listed earlier comes
        // first.
        if (newest < 0 || saved > newestTime) {
            newest = i;
            newestTime = saved;
        }
    }
    return newest;
}

} // namespace

QStringList RecentCasesOfProgram(const QString &program) {
    if (program == QLatin1String("fenwold"))
        return fenwold::RecentDocuments();
    return runtime::RecentCaseFiles(program);
}

QList<RecentCase> RecentCasesOf(const QStringList &programs) {
    const QList<ProgramCases> lists = existingCases(programs);
    QList<qsizetype> taken(lists.size(), 0);
    QList<RecentCase> merged;
    QStringList seen;
    for (qsizetype list = newestHead(lists, taken); list >= 0; list = newestHead(lists, taken)) {
        // The cursor advances even for a duplicate, so every list is read out and the loop ends.
        const QString path = lists[list].files[taken[list]++].absoluteFilePath();
        if (seen.contains(path))
            continue;
        seen << path;
        merged << RecentCase{lists[list].program, path};
    }
    return merged;
}

} // namespace project

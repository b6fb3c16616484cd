#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The cases the suite's programs opened or saved last, gathered for cranecalc's front door from
// where each program keeps its own list.
namespace project {

struct RecentCase {
    QString program; // "corvell": the program that opens it
    QString path;
};

// The recent cases of the given programs that still exist, newest first: each program's own
// list keeps its order (it is newest first), and between programs the case saved last comes
// first. A path two programs list appears once, for the first.
QList<RecentCase> RecentCasesOf(const QStringList &programs);

// One program's own list, as it keeps it: a form program's as its 文件 menu lists them,
// fenwold's recent documents in the settings its document frame writes.
QStringList RecentCasesOfProgram(const QString &program);

} // namespace project

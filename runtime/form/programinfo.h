#pragma once

#include <QSettings>
#include <QString>

namespace runtime {

// What the about box, the case file and the calculation sheet tell of a program.
struct ProgramInfo {
    QString name;    // "harnock": the case file's extension and its "program"
    QString caption; // the main window's caption as the engineer knows it
    QString purpose; // what it computes, one sentence
};

// The suite's version, as the about box and the case files give it.
QString SuiteVersion();

// The settings a program of the suite keeps (its recent cases, the boxes not to show again);
// those of the suite as a whole (the title block, the recent projects) are the settings of
// program "cranecalc".
QSettings ProgramSettings(const QString &program);
QSettings SuiteSettings();

} // namespace runtime

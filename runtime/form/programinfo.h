#pragma once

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

} // namespace runtime

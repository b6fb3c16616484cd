/*
 * Looks programs up in the suite's listed order and returns a pointer into the suite, or null; the
 * first match wins.
 */
#include "project/form/suiteprograms.h"

#include <QFileInfo>

namespace project {

const SuiteProgram *ProgramNamed(const Suite &suite, const QString &name) {
    for (const SuiteProgram &program : suite)
        if (program.info.name == name)
            return &program;
    return nullptr;
}

const SuiteProgram *ProgramOfFile(const Suite &suite, const QString &path) {
    // The suffix after the last dot is compared exactly, so case matters.
    const QString extension = QFileInfo(path).suffix();
    for (const SuiteProgram &program : suite)
        if (program.extension == extension)
            return &program;
    return nullptr;
}

} // namespace project

#pragma once

#include "runtime/form/formcases.h"
#include "runtime/form/programinfo.h"
#include "runtime/form/sheetcontent.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The nine programs of the suite as the project sees them: their names, captions, purposes
// and icons, and, without a window, what each does with one of its files: the sheet of it
// computed now and its re-check. The programs' own libraries fill this in (project/programs);
// the project's form layer takes it as data and stays on Qt Core.
namespace project {

struct SuiteProgram {
    runtime::ProgramInfo info; // name ("corvell"), caption, purpose
    QString iconName;          // the icon's name in the desktop's theme (runtime::ProgramIcon)
    QString extension;         // of its files: its name for a form program's cases, "xyz"
    // A form program's form (fields, model, actions, sheet, picture); null for fenwold.
    std::shared_ptr<const runtime::FormDescription> form;
    // The sheet of a file of the program, computed now from its inputs on its model, with the
    // title block the file holds, its file name and 校验码; the cause when it cannot be.
    std::function<QString(const QString &path, runtime::SheetContent &sheet)> sheetOfFile;
    // The lines `PROGRAM --check FILE` prints for the file ("FILE\t校验码\t…", "FILE\t一致" or a
    // difference per line); status becomes runtime::BatchDiffers or BatchUsageError where the
    // file calls for it and keeps a graver one.
    std::function<QStringList(const QString &path, int &status)> checkFile;
};

// The nine programs in the order the suite lists them.
using Suite = QList<SuiteProgram>;

// The program of a name, or null.
const SuiteProgram *ProgramNamed(const Suite &suite, const QString &name);
// The program whose files end in the file's extension, or null.
const SuiteProgram *ProgramOfFile(const Suite &suite, const QString &path);

} // namespace project

/*
 * Builds the suite's nine entries once: eight form programs wrapped from their FormDescription,
 * whose sheet and check go through the runtime's case functions, and fenwold with its own section
 * sheet and check. The function-local static is built on the first call and returned on every
 * later one, so pointers handed out by ProgramNamed and ProgramOfFile stay valid for the whole
 * run.
 */
#include "project/programs/nineprograms.h"

#include "boxgirder/ui/inputwindow.h"
#include "girder/ui/mainwindow.h"
#include "hoistrope/ui/ropeselectionwindow.h"
#include "lug/ui/lugcheckwindow.h"
#include "ropesize/form/ropesizingform.h"
#include "sections/form/sectionbatch.h"
#include "sections/form/sectionsheet.h"
#include "sections/ui/sectionpictures.h"
#include "sheave/ui/form1.h"
#include "travelmotor/ui/mainwindow.h"
#include "workclass/ui/mainwindow.h"

#include <memory>

namespace project {
namespace {

// A form program: its cases' sheet and re-check as its own command line gives them.
SuiteProgram formProgram(runtime::FormDescription description) {
    // The lambdas and the form field all hold the same shared description, which lives as long as
    // any of them.
    auto form = std::make_shared<const runtime::FormDescription>(std::move(description));
    SuiteProgram program;
    program.info = form->info;
    program.iconName = form->info.name;
    // A form program's cases end in its own name; e.g. corvell's cases are ".corvell".
    program.extension = form->info.name;
    program.form = form;
    program.sheetOfFile = [form](const QString &path, runtime::SheetContent &sheet) {
        return runtime::SheetOfCase(*form, path, sheet);
    };
    program.checkFile = [form](const QString &path, int &status) {
        return runtime::CheckCaseFile(*form, path, status);
    };
    return program;
}

// fenwold: its ".xyz" section documents, their sheet with the shape's picture.
SuiteProgram sectionProgram() {
    SuiteProgram program;
    program.info = fenwold::SectionProgram();
    program.iconName = program.info.name;
    // fenwold has no form; its files use the fixed "xyz" extension.
    program.extension = QStringLiteral("xyz");
    program.sheetOfFile = [](const QString &path, runtime::SheetContent &sheet) {
        return fenwold::SheetOfSectionFile(path, sheet, fenwold::ShapeSheetPicture);
    };
    program.checkFile = [](const QString &path, int &status) {
        return fenwold::CheckSectionFile(path, status);
    };
    return program;
}

} // namespace

const Suite &NinePrograms() {
    // This order is the suite's listed order; fenwold comes sixth.
    static const Suite programs{
        formProgram(sheave::TolvaneProgram()),    formProgram(workclass::ArdmereProgram()),
        formProgram(girder::CorvellProgram()),    formProgram(travelmotor::DunmoorProgram()),
        formProgram(elsbrook::ElsbrookProgram()), sectionProgram(),
        formProgram(hoistrope::GaltryProgram()),  formProgram(lug::HarnockProgram()),
        formProgram(ropesize::IbbrinForm()),
    };
    return programs;
}

} // namespace project

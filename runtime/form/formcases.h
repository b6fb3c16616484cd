#pragma once

#include "runtime/form/batchrun.h"
#include "runtime/form/casefile.h"
#include "runtime/form/formmodel.h"
#include "runtime/form/programinfo.h"
#include "runtime/form/sheetcontent.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A form program as its cases see it, with no window: its names, a fresh model of its form for
// each case, the actions one case runs, and what its calculation sheet prints. The command-line
// modes (--describe, --batch, --check, --sheet) and the window's own sheet use it alike.
namespace runtime {

// A plate of a girder's section: its field, and whether it is a thickness (tried over the
// standard plate series) or another of its sizes (a width or height, kept as typed unless the
// engineer gives it a range).
struct PlateField {
    QString name;
    bool thickness = false;
};

struct FormDescription {
    ProgramInfo info;
    std::function<std::unique_ptr<FormModel>()> makeModel;
    // The actions one case runs, in order, as the engineer presses their buttons; a case ends
    // at the first that stops.
    QStringList caseActions;
    // What the sheet of the form's case holds (the title block and program are filled in from
    // the case); empty: the program has no sheet.
    std::function<SheetContent(const FormModel &)> sheet = {};
    // The program's picture on the sheet; set by the program's view, which draws it.
    std::function<SheetPicture(const FormModel &)> picture = {};

    // Does the computed case pass every check? Empty: its sheet's checks decide (no stop, every
    // check within its allowable value); a program may answer faster from what it shows.
    std::function<bool(const FormModel &)> passes = {};
    // The girder's weight per metre, for --lightest; empty: the program sizes no section.
    std::function<std::optional<double>(const FormModel &)> weightPerMetre = {};
    // The plates of the girder the model shows, which the search for the lightest section
    // (截面优选) tries; empty: the program sizes no section.
    std::function<QList<PlateField>(const FormModel &)> plateFields = {};
    // The sheet of the case in the model: its content, the program and the picture.
    SheetContent sheetOf(const FormModel &model) const;
};

// Runs the case's actions in order until one stops, as the engineer would stop.
void RunCaseActions(const FormDescription &program, FormModel &model);

// Types one cell of a table into its field as the engineer would (an option "1" clicked, a
// list's item picked), or says why it cannot be.
QString TypeInput(FormModel &model, const QString &field, const QString &cell);

// Does the computed case pass: no stop, and every check of its calculation sheet within its
// allowable value?
bool CasePasses(const FormDescription &program, const FormModel &model);

// Computes a case on a fresh model: its inputs over the form as at program start, then its
// actions. Returns the model, or null with the cause when an input does not fit the form.
std::unique_ptr<FormModel> ComputeCase(const FormDescription &program, const QJsonObject &inputs,
                                       QString &refused);
// The same for a stored case, whose inputs are as FormModel::caseInputs reads them.
std::unique_ptr<FormModel> ComputeCase(const FormDescription &program, const CaseFile &stored,
                                       QString &refused);

// Recomputes one stored case from its inputs, as --check does for each file, and gives the
// lines it prints: "FILE\t校验码\t1a2b3c4d", then "FILE\t一致" or, per result whose text now
// differs or that the file lacks, "FILE\tobjectName\tstored\tnew"; a file that cannot be read
// or computed gives one line with its cause. status becomes BatchDiffers or BatchUsageError
// where the file calls for it and keeps a graver one.
QStringList CheckCaseFile(const FormDescription &program, const QString &file, int &status);

// Runs --describe, --batch or --check; returns the exit status.
int RunFormCommand(const BatchCommand &command, const FormDescription &program);

// The sheet of a stored case, computed as a batch case is, with the title block it holds.
// Returns the cause of a failure, empty on success.
QString SheetOfCase(const FormDescription &program, const QString &casePath, SheetContent &sheet);

} // namespace runtime

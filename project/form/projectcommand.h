#pragma once

#include "project/form/suiteprograms.h"

#include "runtime/form/batchrun.h"
#include "runtime/form/sheetdocument.h"

#include <QString>
#include <QStringList>

#include <functional>

// cranecalc from the command line, without a window:
//   cranecalc [PROJECT.cranecalc]                   opens the window (with the project)
//   cranecalc --check PROJECT.cranecalc...          re-checks every chapter, then consistency
//   cranecalc PROJECT.cranecalc --sheet BOOK.pdf|BOOK.docx|BOOK.odt   writes the book
//   cranecalc --help | --version
// Exit status as the programs' --check: 0 all agree, 1 a result or a linked field differs,
// 2 a usage error or a file that cannot be read.
namespace project {

// Reads the command line (the first argument is the program). --help and --version print and
// end the program (0); a usage error prints one line on standard error and ends it (2). Call it
// before the application object exists. Modes: None (the window), Check, Sheet.
runtime::BatchCommand ReadProjectCommand(const QStringList &arguments);

// --check: for each project, every chapter's case re-checked as its program's --check does
// (its lines prefixed with the chapter, "第N章"), then each chapter's linked fields: "一致" or
// each difference. Returns the exit status.
int CheckProjects(const QStringList &projects, const Suite &suite);

// --sheet: the project's book written by write (runtime::ExportSheetBook: the format by the
// extension). Returns the exit status: 0, or 2 with the cause on standard error.
using BookWriter = std::function<QString(const QString &path, const runtime::SheetBook &book)>;
int WriteProjectBook(const QString &project, const QString &out, const Suite &suite,
                     const BookWriter &write);

} // namespace project

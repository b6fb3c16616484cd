/*
 * Every file question goes through one function, held in a function-local static that starts as a
 * wrapper over QFileDialog's open and save calls. AskFileName calls whatever is installed.
 * SetFileDialogFunction swaps it and returns the previous one, so a caller can put it back later.
 */
#include "runtime/ui/filedialogs.h"

#include <QFileDialog>

namespace runtime {
namespace {

QString askWithDialog(FileDialogMode mode, QWidget *parent, const QString &caption,
                      const QString &directory, const QString &filter) {
    return mode == FileDialogMode::Open
               ? QFileDialog::getOpenFileName(parent, caption, directory, filter)
               : QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

FileDialogFunction &currentFileDialogFunction() {
    static FileDialogFunction function = askWithDialog;
    return function;
}

} // namespace

QString AskFileName(FileDialogMode mode, QWidget *parent, const QString &caption,
                    const QString &directory, const QString &filter) {
    return currentFileDialogFunction()(mode, parent, caption, directory, filter);
}

FileDialogFunction SetFileDialogFunction(FileDialogFunction function) {
    FileDialogFunction previous = std::move(currentFileDialogFunction());
    // A null function restores the QFileDialog wrapper, so the stored function is never empty when
    // AskFileName calls it.
    currentFileDialogFunction() = function ? std::move(function) : askWithDialog;
    return previous;
}

} // namespace runtime

#pragma once

#include <QString>

#include <functional>

class QWidget;

// The file dialogs of the form programs go through one replaceable function, so that tests and
// the suite's tooling can answer them (or cancel) without a dialog blocking.
namespace runtime {

enum class FileDialogMode { Open, Save };

// Asks the engineer for a file to open or a name to save under. filter as QFileDialog takes
// it ("harnock 算例 (*.harnock)"). Returns the path chosen, or an empty text when cancelled.
QString AskFileName(FileDialogMode mode, QWidget *parent, const QString &caption,
                    const QString &directory, const QString &filter);

using FileDialogFunction =
    std::function<QString(FileDialogMode mode, QWidget *parent, const QString &caption,
                          const QString &directory, const QString &filter)>;
// Replaces what AskFileName calls (null puts the desktop's dialogs back); returns the previous.
FileDialogFunction SetFileDialogFunction(FileDialogFunction function);

} // namespace runtime

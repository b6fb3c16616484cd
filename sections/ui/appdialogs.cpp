/*
 * Routes the file-name and print-setup questions through two replaceable function slots, each
 * starting as a standard Qt dialog, and keeps one printer shared across prints. Each slot is a
 * function-local static, so it exists on first use. The setters return the previous function so a
 * caller can put it back. The printer is made on first request.
 */
#include "ui/appdialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace fenwold {
namespace {

QString askWithFileDialog(QWidget *parent, FileDialogKind kind, const QString &suggested) {
    // The second entry lets the engineer see every file as well as the document type.
    const QString filter = DocumentFilter() + QStringLiteral(";;所有文件 (*)");
    if (kind == FileDialogKind::Open)
        return QFileDialog::getOpenFileName(parent, QStringLiteral("打开"), suggested, filter);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("另存为"), suggested, filter);
}

bool askWithPrintDialog(QPrinter &printer, QWidget *parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印"));
    // the report is one page: no page range to choose
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

FileNameFunction &fileNameFunction() {
    static FileNameFunction function = askWithFileDialog;
    return function;
}

PrintDialogFunction &printDialogFunction() {
    static PrintDialogFunction function = askWithPrintDialog;
    return function;
}

QPrinter *sharedPrinter = nullptr;

} // namespace

QString DocumentFilter() {
    return QStringLiteral("截面文件 (*.xyz)");
}
QString DocumentExtension() {
    return QStringLiteral(".xyz");
}

FileNameFunction SetFileNameFunction(FileNameFunction function) {
    FileNameFunction previous = std::move(fileNameFunction());
    // An empty std::function would throw when called, so an empty argument brings back the dialog
    // default.
    fileNameFunction() = function ? std::move(function) : askWithFileDialog;
    return previous;
}

QString AskFileName(QWidget *parent, FileDialogKind kind, const QString &suggested) {
    return fileNameFunction()(parent, kind, suggested);
}

PrintDialogFunction SetPrintDialogFunction(PrintDialogFunction function) {
    PrintDialogFunction previous = std::move(printDialogFunction());
    printDialogFunction() = function ? std::move(function) : askWithPrintDialog;
    return previous;
}

bool AskPrintSettings(QPrinter &printer, QWidget *parent) {
    return printDialogFunction()(printer, parent);
}

QPrinter &SharedPrinter() {
    if (!sharedPrinter) {
        sharedPrinter = new QPrinter(QPrinter::HighResolution);
        // The post routine runs when QCoreApplication is destroyed, so the printer lives as long
        // as the application, and a later call would make a fresh one.
        qAddPostRoutine([] {
            delete sharedPrinter;
            sharedPrinter = nullptr;
        });
    }
    return *sharedPrinter;
}

} // namespace fenwold

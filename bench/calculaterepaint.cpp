// How long tolvane takes from the first press of 计算 after its start to the repainted window:
// the calculation, its report written into the box and the repaint. Prints the milliseconds.
// One sample a process, since only the first press pays for the glyphs of the report.

#include "runtime/ui/formwidgets.h"
#include "runtime/ui/message.h"
#include "ui/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setFont(runtime::FormFont());
    runtime::SetMessageFunction([](const QString &, int, const QString &) {});
    sheave::Form1 window;
    window.show();
    QApplication::processEvents();
    window.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    QApplication::processEvents();
    auto *calculate = window.findChild<QPushButton *>(QStringLiteral("Command1"));

    QElapsedTimer timer;
    timer.start();
    calculate->click();
    QApplication::processEvents(); // repaints what the calculation changed, as the window does
    std::printf("%.2f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return 0;
}

/*
 * Builds, by program name, a new main window of the same kind that program opens for itself; a
 * name that matches none ends the run.
 */
#pragma once

#include "boxgirder/ui/inputwindow.h"
#include "girder/ui/mainwindow.h"
#include "hoistrope/ui/ropeselectionwindow.h"
#include "lug/ui/lugcheckwindow.h"
#include "ropesize/ui/plinthwindow5.h"
#include "sheave/ui/form1.h"
#include "travelmotor/ui/mainwindow.h"
#include "workclass/ui/mainwindow.h"

#include <QString>
#include <QWidget>

// The main window of a form program, by the program's name, as the program itself opens it.
inline QWidget *MakeProgramWindow(const QString &program) {
    // Each window is created with new and no parent, so the caller owns it and must delete it.
    if (program == QLatin1String("tolvane"))
        return new sheave::Form1;
    if (program == QLatin1String("ardmere"))
        return new workclass::MainWindow;
    if (program == QLatin1String("corvell"))
        return new girder::MainWindow;
    if (program == QLatin1String("dunmoor"))
        return new travelmotor::MainWindow;
    if (program == QLatin1String("elsbrook"))
        return new elsbrook::InputWindow;
    if (program == QLatin1String("galtry"))
        return new hoistrope::RopeSelectionWindow;
    if (program == QLatin1String("harnock"))
        return new lug::LugCheckWindow;
    if (program == QLatin1String("ibbrin"))
        return new ropesize::PlinthWindow5;
    // qFatal does not return, so an unknown name aborts the run instead of giving back a null
    // window.
    qFatal("no program %s", qPrintable(program));
}

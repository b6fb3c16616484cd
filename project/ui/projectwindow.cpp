#include "project/ui/projectwindow.h"

#include "project/programs/nineprograms.h"

#include "runtime/ui/startuphooks.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace project {

ProjectWindow::ProjectWindow(const QString &projectPath, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cranecalc"));
    setWindowTitle(QStringLiteral("起重机设计计算"));
    auto *layout = new QVBoxLayout(this);
    auto *programs = new QListWidget(this);
    programs->setObjectName(QStringLiteral("programList"));
    programs->setIconSize(QSize(32, 32));
    for (const SuiteProgram &program : NinePrograms())
        programs->addItem(new QListWidgetItem(runtime::ProgramIcon(program.iconName),
                                              program.info.caption + QStringLiteral("　") +
                                                  program.info.purpose));
    layout->addWidget(programs);
    layout->addWidget(new QLabel(projectPath, this));
    setFixedSize(960, 640);
}

} // namespace project

#pragma once

#include <QString>
#include <QWidget>

// cranecalc's main window: the nine programs, the recent cases and the open project.
namespace project {

class ProjectWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProjectWindow(const QString &projectPath = {}, QWidget *parent = nullptr);
};

} // namespace project

#pragma once

#include "core/ropeselection.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace runtime {
class FormFields;
}

namespace hoistrope {

// The window Form1 of galtry: the rope strength, core and sling arrangement, the hook height,
// spread, width and load, and the rope diameter and shackle that suit them.
class RopeSelectionWindow : public QWidget {
public:
    explicit RopeSelectionWindow(QWidget *parent = nullptr);
    ~RopeSelectionWindow() override;

private:
    void createWidgets();
    void createConnections();
    void calculate();

    std::unique_ptr<runtime::FormFields> fields_;
    QPushButton *calculateButton_ = nullptr; // Command1

    // The values kept between clicks, the coefficient among them.
    SlingLift lift_;
    RopeSelection selection_;
};

} // namespace hoistrope

#pragma once

#include "form/motorform.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace runtime {
class FormFields;
}

namespace travelmotor {

// dunmoor with its picture: the form's cases, and its sheet with the drive unit drawn.
runtime::FormDescription DunmoorProgram();

// The travel motor selector's window `mian`, a view over its MotorForm: the picture of the
// drive unit, the known quantities with the crane type list, the sizing button with its three
// results, the clear button and the status bar with the running clock. Cases of it open and
// save through its menus.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    MotorForm &form() { return form_; }

private:
    void createWidgets();
    void createButtons();

    MotorForm form_;
    std::unique_ptr<runtime::FormFields> fields_;
    QPushButton *calculateButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
};

} // namespace travelmotor

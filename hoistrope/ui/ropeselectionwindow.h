#pragma once

#include "form/ropeselectionform.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace runtime {
class FormFields;
}

namespace hoistrope {

// galtry with its pictures: the form's cases, and its sheet with the slings sketched.
runtime::FormDescription GaltryProgram();

// The window Form1 of galtry, a view over its RopeSelectionForm: the rope strength, core and
// sling arrangement, the hook height, spread, width and load, and the rope diameter and
// shackle that suit them. Cases of them open and save through its menus.
class RopeSelectionWindow : public QWidget {
public:
    explicit RopeSelectionWindow(QWidget *parent = nullptr);
    ~RopeSelectionWindow() override;

    RopeSelectionForm &form() { return form_; }

private:
    void createWidgets();

    RopeSelectionForm form_;
    std::unique_ptr<runtime::FormFields> fields_;
    QPushButton *calculateButton_ = nullptr; // Command1
};

} // namespace hoistrope

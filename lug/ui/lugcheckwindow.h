#pragma once

#include "form/lugform.h"
#include "runtime/ui/formfields.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace lug {

// harnock with its pictures: the form's cases, and its sheet with the lug drawn.
runtime::FormDescription HarnockProgram();

// The window Form1 of harnock, a view over its LugForm: the lug's force, angle and dimensions
// with the allowable stress of its steel, and the verdicts for its three sections, its base
// weld and the lug as a whole. Cases of them open and save through its menus.
class LugCheckWindow : public QWidget {
public:
    explicit LugCheckWindow(QWidget *parent = nullptr);
    ~LugCheckWindow() override;

    LugForm &form() { return form_; }

private:
    void createWidgets();

    LugForm form_;
    std::unique_ptr<runtime::FormFields> fields_;
    QPushButton *checkButton_ = nullptr; // Command1
};

} // namespace lug

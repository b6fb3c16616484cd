#pragma once

#include "runtime/ui/formfields.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace lug {

// The window Form1 of harnock: the lug's force, angle and dimensions with the allowable stress
// of its steel, and the verdicts for its three sections, its base weld and the lug as a whole.
// Its fields are those of LugFields(); cases of them open and save through its menus.
class LugCheckWindow : public QWidget {
public:
    explicit LugCheckWindow(QWidget *parent = nullptr);
    ~LugCheckWindow() override;

private:
    void createWidgets();
    void createConnections();
    void check();

    std::unique_ptr<runtime::FormFields> fields_;
    QPushButton *checkButton_ = nullptr; // Command1
};

} // namespace lug

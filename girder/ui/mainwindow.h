#pragma once

#include "form/girderform.h"
#include "runtime/ui/formfields.h"

#include <QWidget>

#include <memory>
#include <utility>

class QPushButton;
class QTabWidget;

namespace girder {

struct GirderTab;

// corvell with its sketches: the form's cases, and its sheet with the section of the girder
// shown drawn.
runtime::FormDescription CorvellProgram();

// The main window `mian` of the girder section selector, a view over its GirderForm: the tab
// control `SSTab1` with the welded box girder and the I-beam girder, each with sketch, inputs,
// solve and clear buttons and results; under it the crane's basic parameters with the estimate
// of the required moments of inertia; the running clock at the bottom. Cases of it open and
// save through its menus.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    GirderForm &form() { return form_; }

private:
    void createFrames();
    void createGirderTabFrames(QWidget *tab, const GirderTab &plan);
    void styleFields();
    // The sketch title, the sketch and the weld note of a tab; gives its solve and clear
    // buttons.
    std::pair<QPushButton *, QPushButton *> createGirderTabControls(QWidget *tab, QWidget *sketch,
                                                                    const GirderTab &plan);
    void createStatusBar();
    void bindForm();
    void setTabOrder();

    GirderForm form_;
    std::unique_ptr<runtime::FormFields> fields_;
    QTabWidget *tabs_ = nullptr;
    QWidget *boxTab_ = nullptr;
    QWidget *beamTab_ = nullptr;
    QWidget *basicFrame_ = nullptr;          // Frame3
    QPushButton *boxSolveButton_ = nullptr;  // Command1
    QPushButton *boxClearButton_ = nullptr;  // Command2
    QPushButton *estimateButton_ = nullptr;  // Command3
    QPushButton *beamSolveButton_ = nullptr; // Command4
    QPushButton *beamClearButton_ = nullptr; // Command5
};

} // namespace girder

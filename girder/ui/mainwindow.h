#pragma once

#include <QWidget>

#include <memory>
#include <utility>

#include "core/sectionsolve.h"
#include "runtime/ui/formfields.h"
#include "ui/girdersheet.h"

class QPushButton;
class QTabWidget;

namespace girder {

struct GirderTab;

// The main window `mian` of the girder section selector: the tab control `SSTab1` with the
// welded box girder and the I-beam girder, each with sketch, inputs, solve and clear buttons
// and results; under it the crane's basic parameters with the estimate of the required moments
// of inertia; the running clock at the bottom.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private:
    void createFrames();
    void createGirderTabFrames(QWidget *tab, const GirderTab &plan);
    void styleFields();
    // The sketch title, the sketch and the weld note of a tab; gives its solve and clear
    // buttons.
    std::pair<QPushButton *, QPushButton *> createGirderTabControls(QWidget *tab, QWidget *sketch,
                                                                    const GirderTab &plan);
    void createStatusBar();
    void createConnections();
    void setTabOrder();

    // Solves the girder kind of a tab and shows its results and verdicts.
    void solve(GirderKind kind, const QWidget *tab);
    void estimateRequiredMoments();
    // Every field inside area back to what it shows when the window opens; results only, or
    // inputs too.
    void resetFieldsIn(const QWidget *area, bool inputsToo);

    double read(const QString &name) const { return fields_->number(name); }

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

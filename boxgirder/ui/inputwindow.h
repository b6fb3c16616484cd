#pragma once

#include "core/girdercalc.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;

namespace runtime {
struct CaseFile;
class CaseController;
class FormFields;
} // namespace runtime

namespace elsbrook {

class InfoWindow;
class OutputWindow;

// `inputwin`, the first window: the crane data (single or double girder, lifting capacity,
// trolley weight, span, duty class). It owns the calculation module for the whole run, and the
// geometry window (loaded with it, shown by 开始). A case opened in any of the flow windows
// holds the crane data and the section, and is shown in the window it was saved from.
class InputWindow : public QWidget {
    Q_OBJECT
public:
    InputWindow();
    ~InputWindow() override;

    GirderCalculation &calculation() { return calculation_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createWidgets();
    void createConnections();
    void setCaseSteps();
    void begin();
    void showInfo();
    runtime::CaseController *windowForCase(const runtime::CaseFile &caseFile);
    void showOnly(QWidget *window);

    GirderCalculation calculation_;
    std::unique_ptr<runtime::FormFields> fields_;
    runtime::CaseController *cases_ = nullptr;
    QPointer<OutputWindow> outputWindow_;
    QPointer<InfoWindow> infoWindow_;

    QPushButton *beginButton_ = nullptr;
    QPushButton *exitButton_ = nullptr;
    QPushButton *infoButton_ = nullptr;
};

} // namespace elsbrook

#pragma once

#include "core/girdercalc.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;

namespace runtime {
enum class FlowWindows;
struct CaseFile;
class CaseController;
class FormFields;
} // namespace runtime

namespace elsbrook {

class ResultWindow;
class SectionPicture;

// `outputwin`, the geometry window: the sketch of the box section and its six plate
// dimensions. Loaded once, then only hidden and shown, so the dimensions survive every return.
class OutputWindow : public QWidget {
    Q_OBJECT
public:
    using CaseRoute = std::function<runtime::CaseController *(const runtime::CaseFile &)>;

    // craneFields are the input window's: a case of this window holds them too.
    OutputWindow(GirderCalculation &calculation, QWidget *inputWindow,
                 runtime::FormFields &craneFields);
    ~OutputWindow() override;

    runtime::FormFields &fields() const { return *fields_; }
    runtime::CaseController &cases() const { return *cases_; }
    // How cases opened here and in the result windows find their window, and the about window.
    void setCaseRoute(CaseRoute route, std::function<void()> about);

    // A result window of the given results, not yet shown, for a case saved from one.
    ResultWindow &prepareResults(const GirderCalculation &results);
    // Closes every result window but keep (which becomes the current one when it is one).
    void dropResultsBut(QWidget *keep);
    // The cases of the result window of the last check, or null when there is none; with
    // Build, one of the present results is prepared when there is none (a batch run takes its
    // result columns from it).
    runtime::CaseController *resultCases(runtime::FlowWindows asked);

signals:
    // A case opened in a result window: it is to be shown alone.
    void resultsOpened(ResultWindow *window);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createWidgets();
    void createConnections();
    void check();
    void reenterConditions();
    ResultWindow *makeResults(const GirderCalculation &results);

    GirderCalculation &calculation_;
    QWidget *inputWindow_;
    runtime::FormFields &craneFields_;
    std::unique_ptr<runtime::FormFields> fields_;
    runtime::CaseController *cases_ = nullptr;
    CaseRoute route_;
    std::function<void()> about_;
    QPointer<ResultWindow> resultWindow_;
    QPointer<ResultWindow> preparedResults_; // made for a case being opened

    SectionPicture *picture_ = nullptr;
    QPushButton *checkButton_ = nullptr;
    QPushButton *reenterButton_ = nullptr;
};

} // namespace elsbrook

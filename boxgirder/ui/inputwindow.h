#pragma once

#include "form/boxgirderform.h"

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
class ResultWindow;

// elsbrook with its pictures: the form's cases, and its sheet with the section drawn.
runtime::FormDescription ElsbrookProgram();
// The same as the case files, the about box and the tools of the window of that caption tell
// of it.
runtime::FormDescription WindowProgram(const QString &windowCaption);

// `inputwin`, the first window: the crane data (single or double girder, lifting capacity,
// trolley weight, span, duty class). It owns the form of the whole flow, the geometry window
// (loaded with it) and the result window of a check; each is a view over the form, and the one
// of the form's step is the one seen. A case opened in any of the flow windows holds the crane
// data and the section, and is shown in the window it was saved from.
class InputWindow : public QWidget {
    Q_OBJECT
public:
    InputWindow();
    ~InputWindow() override;

    BoxGirderForm &form() { return form_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createWidgets();
    void createConnections();
    void showInfo();
    runtime::CaseController *windowForCase(const runtime::CaseFile &caseFile);
    void openCaseAt(FlowStep step);
    void followStep();
    void showOnly(FlowStep step);
    ResultWindow &results();
    void dropResults();

    BoxGirderForm form_;
    std::unique_ptr<runtime::FormFields> fields_;
    runtime::CaseController *cases_ = nullptr;
    QPointer<OutputWindow> outputWindow_;
    QPointer<ResultWindow> resultWindow_;
    QPointer<InfoWindow> infoWindow_;
    FlowStep shownStep_ = FlowStep::CraneData;
    bool openingCase_ = false;

    QPushButton *beginButton_ = nullptr;
    QPushButton *exitButton_ = nullptr;
    QPushButton *infoButton_ = nullptr;
};

} // namespace elsbrook

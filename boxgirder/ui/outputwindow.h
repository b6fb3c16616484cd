#pragma once

#include "form/boxgirderform.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace runtime {
class CaseController;
class FormFields;
} // namespace runtime

namespace elsbrook {

class SectionPicture;

// `outputwin`, the geometry window, a view over the section step of the form: the sketch of
// the box section and its six plate dimensions. Loaded once with the input window, then only
// hidden and shown, so the dimensions survive every return.
class OutputWindow : public QWidget {
    Q_OBJECT
public:
    explicit OutputWindow(BoxGirderForm &form);
    ~OutputWindow() override;

    runtime::FormFields &fields() const { return *fields_; }
    runtime::CaseController &cases() const { return *cases_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createWidgets();

    BoxGirderForm &form_;
    std::unique_ptr<runtime::FormFields> fields_;
    runtime::CaseController *cases_ = nullptr;

    SectionPicture *picture_ = nullptr;
    QPushButton *checkButton_ = nullptr;   // xyjs
    QPushButton *reenterButton_ = nullptr; // tjcs
};

} // namespace elsbrook

#pragma once

#include "form/workclassform.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QPushButton;

namespace runtime {
class FormFields;
class PanelStatusBar;
} // namespace runtime

namespace workclass {

class ClassTableWindow;

// ardmere as the window shows it: the form's cases and its sheet, which has no picture.
runtime::FormDescription ArdmereProgram();

// The main window `mian` of the working class selector, a view over its WorkclassForm: duty and
// load inputs on the left, the calculate button, result and legend on the right, the running
// clock at the bottom. The two reference tables are the window's own.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    WorkclassForm &form() { return form_; }

private:
    void createInputFrame();
    void createResultColumn();
    void createStatusBar();
    void createConnections();

    void showTable(QPointer<ClassTableWindow> &table, bool mechanisms);

    WorkclassForm form_;
    std::unique_ptr<runtime::FormFields> fields_;
    QPushButton *calculateButton_ = nullptr;
    QPushButton *craneTableButton_ = nullptr;
    QPushButton *mechanismTableButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    runtime::PanelStatusBar *statusBar_ = nullptr;
    QPointer<ClassTableWindow> craneTable_;
    QPointer<ClassTableWindow> mechanismTable_;
};

} // namespace workclass

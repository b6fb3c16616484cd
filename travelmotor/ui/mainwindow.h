#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace runtime {
class FormFields;
}

namespace travelmotor {

// The travel motor selector's window `mian`: the picture of the drive unit, the known
// quantities with the crane type list, the sizing button with its three results, the clear
// button and the status bar with the running clock.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private:
    void createWidgets();
    void createButtons();
    void createConnections();

    void calculate();
    void clear();

    std::unique_ptr<runtime::FormFields> fields_;
    QPushButton *calculateButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
};

} // namespace travelmotor

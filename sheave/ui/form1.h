#pragma once

#include "core/sheavelayout.h"
#include "form/sheaveform.h"

#include <QWidget>

#include <array>
#include <memory>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace runtime {
class FormFields;
}

namespace sheave {

class ReevingPicture;

// tolvane with its pictures: the form's cases, and its sheet with the sketch of the chosen
// arrangement.
runtime::FormDescription TolvaneProgram();

// The window `Form1` of the sheave layout calculator, a view over its SheaveForm: the choice of
// reeving arrangement with its sketches, the dimensions that arrangement needs, and the report
// box. The buttons 确定, 计算 and 重算 show as the form's phase offers them; 退出 closes the
// window.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    SheaveForm &form() { return form_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFrames();
    void styleFields();
    void createPictures();
    void createButtons();
    void showReportGrowing();

    void showState();
    void showRow(const QString &name, bool visible);

    SheaveForm form_;
    std::unique_ptr<runtime::FormFields> fields_;
    QGroupBox *choiceFrame_ = nullptr;                          // Frame2
    std::array<ReevingPicture *, ArrangementCount> pictures_{}; // Image1 … Image10
    QGroupBox *inputFrame_ = nullptr;                           // Frame1
    QPushButton *confirmButton_ = nullptr;                      // Command3 确定
    QPushButton *calculateButton_ = nullptr;                    // Command1 计算
    QPushButton *againButton_ = nullptr;                        // Command4 重算
    QPushButton *exitButton_ = nullptr;                         // Command2 退出
};

} // namespace sheave

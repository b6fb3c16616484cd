#pragma once

#include "core/sheavelayout.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace runtime {
class FormFields;
}

namespace sheave {

class ReevingPicture;

// The window `Form1` of the sheave layout calculator. The engineer chooses a reeving
// arrangement and confirms it (确定), types the dimensions that arrangement needs, and 计算
// lists the balance distance of the hook block for every 500 mm of the lift in the output box;
// 重算 clears the box and goes back to the choice.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFrames();
    void styleFields();
    void createPictures();
    void createButtons();
    void createConnections();

    void confirmChoice();
    void calculate();
    void startAgain();
    void showOpenedCase();

    int chosenArrangement() const;
    void showOnlyPicture(int arrangement);
    void showInputRows(int arrangement);
    void showRow(const QString &name, bool visible);
    void setOptionsEnabled(bool enabled);
    void enterReported();
    void appendToReport(const std::string &lines);

    std::unique_ptr<runtime::FormFields> fields_;
    QPlainTextEdit *report_ = nullptr;                          // Text13
    QGroupBox *choiceFrame_ = nullptr;                          // Frame2
    std::array<ReevingPicture *, ArrangementCount> pictures_{}; // Image1 … Image10
    QGroupBox *inputFrame_ = nullptr;                           // Frame1
    QPushButton *confirmButton_ = nullptr;                      // Command3 确定
    QPushButton *calculateButton_ = nullptr;                    // Command1 计算
    QPushButton *againButton_ = nullptr;                        // Command4 重算
    QPushButton *exitButton_ = nullptr;                         // Command2 退出
};

} // namespace sheave

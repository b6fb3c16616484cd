#include "ui/form1.h"

#include "core/balancesearch.h"
#include "runtime/core/numbers.h"
#include "runtime/core/runtimeerror.h"
#include "runtime/ui/batchcases.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "ui/reevingpicture.h"
#include "ui/sheavefields.h"
#include "ui/sheavesheet.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include <tuple>

namespace sheave {
namespace {

using runtime::FormColor;

const QString caption = QStringLiteral("动滑轮与定滑轮相互尺寸的计算");

const QColor choiceGreen = FormColor(128, 255, 128);
const QColor optionCyan = FormColor(128, 255, 255);
const QColor groupBlue = FormColor(128, 128, 255);
const QColor inputPaleBlue = FormColor(192, 192, 255);
const QColor labelGreen = FormColor(128, 255, 128);

constexpr int pictureLeft = 684;
constexpr int pictureTop = 12;

} // namespace

Form1::Form1(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(caption);
    setFont(runtime::FormFont(QStringLiteral("宋体"), 12));
    createFrames();
    fields_ = std::make_unique<runtime::FormFields>(this, SheaveFields());
    styleFields();
    createPictures();
    createButtons();
    createConnections();
    setFixedSize(1000, 640);
    auto *cases = new runtime::CaseController(
        this, *fields_,
        {"tolvane", caption,
         "起升机构滑轮布置计算：按十种钢丝绳缠绕方式，求整个起升高度内每隔500 "
         "mm吊钩滑轮组处于水平平衡时与卷筒的水平距离"});
    connect(cases, &runtime::CaseController::caseApplied, this, [this] { showOpenedCase(); });
    // A case of a batch run starts from its fields (the report empty, the choice open), then
    // 确定 and 计算 are pressed as the engineer presses them.
    cases->setCaseSteps({.press = [this] {
        showOpenedCase();
        runtime::PressButtons(this, {confirmButton_->objectName(), calculateButton_->objectName()});
    }});
    new runtime::SheetController(cases, [this] { return SheaveSheet(*fields_); });

    // The window opens on the choice of arrangement, reminding the engineer of the units.
    runtime::ShowMessage(QStringLiteral("注意！本设计中所有长度单位为 mm "), runtime::PlainMessage,
                         QStringLiteral("信息提示"));
}

Form1::~Form1() = default;

void Form1::createFrames() {
    choiceFrame_ = runtime::AddFrame(this, QStringLiteral("Frame2"),
                                     QStringLiteral("选择钢丝绳缠绕方式"), QRect(442, 6, 232, 380));
    runtime::SetBackground(choiceFrame_, choiceGreen);
    // The captions of the two groups of arrangements, above their options.
    for (const auto &[name, text, y] :
         {std::tuple{"Label11", " 同侧下绳", 28}, std::tuple{"Label12", " 异侧下绳", 182}}) {
        QLabel *label = runtime::AddLabel(choiceFrame_, QString::fromLatin1(name),
                                          QString::fromUtf8(text), QRect(10, y, 212, 22));
        runtime::SetBackground(label, groupBlue);
    }

    inputFrame_ = runtime::AddFrame(this, QStringLiteral("Frame1"), QStringLiteral("计算"),
                                    QRect(442, 392, 392, 240));
    runtime::SetBackground(inputFrame_, inputPaleBlue);
    // While locked the dimensions stay readable: the engineer checks them before confirming.
    QPalette locked = inputFrame_->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        locked.setColor(QPalette::Disabled, role, FormColor(72, 72, 72));
    inputFrame_->setPalette(locked);
    inputFrame_->setEnabled(false);
}

void Form1::styleFields() {
    report_ = qobject_cast<QPlainTextEdit *>(fields_->control(field::Report));
    report_->setFont(runtime::FormFont(QStringLiteral("宋体"), 10.5));
    // The engineer may add notes to the report, as to any text box.
    report_->setReadOnly(false);
    // Tab leaves the report for the next control instead of typing a tab into it.
    report_->setTabChangesFocus(true);
    runtime::SetForeground(report_, FormColor(0, 0, 255));

    for (const QString &name : field::ArrangementOptions) {
        QRadioButton *option = fields_->option(name);
        runtime::SetBackground(option, optionCyan);
        // Moving the mouse over an option shows its sketch.
        option->setMouseTracking(true);
        option->installEventFilter(this);
    }
    for (const QString &name : fields_->names({runtime::FieldRole::Input})) {
        QLabel *label = fields_->captionLabel(name);
        label->setTextFormat(Qt::PlainText);
        runtime::SetBackground(label, labelGreen);
        runtime::SetBackground(fields_->control(name), Qt::white);
    }
}

void Form1::createPictures() {
    // All ten sketches lie at one place; until the first choice the one of the preset option
    // is in front.
    for (int k = ArrangementCount; k >= 1; --k) {
        auto *picture = new ReevingPicture(k, this);
        picture->setGeometry(pictureLeft, pictureTop, ReevingPictureWidth, ReevingPictureHeight);
        pictures_[static_cast<std::size_t>(k - 1)] = picture;
    }
}

void Form1::createButtons() {
    confirmButton_ = runtime::AddButton(choiceFrame_, QStringLiteral("Command3"),
                                        QStringLiteral("确定"), QRect(66, 332, 100, 34));
    calculateButton_ = runtime::AddButton(inputFrame_, QStringLiteral("Command1"),
                                          QStringLiteral("计算"), QRect(146, 202, 100, 30));
    calculateButton_->hide();
    againButton_ = runtime::AddButton(this, QStringLiteral("Command4"), QStringLiteral("重算"),
                                      QRect(854, 446, 130, 40));
    againButton_->hide();
    exitButton_ = runtime::AddButton(this, QStringLiteral("Command2"), QStringLiteral("退出"),
                                     QRect(854, 560, 130, 40));
}

void Form1::createConnections() {
    runtime::OnClick(confirmButton_, [this] { confirmChoice(); });
    runtime::OnClick(calculateButton_, [this] { calculate(); });
    runtime::OnClick(againButton_, [this] { startAgain(); });
    runtime::OnClick(exitButton_, [this] { close(); });
}

bool Form1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseMove) {
        for (int k = 1; k <= ArrangementCount; ++k) {
            QRadioButton *option = fields_->option(field::ArrangementOptions[k - 1]);
            // A disabled option takes no mouse movement, as the window shows it greyed.
            if (watched == option && option->isEnabled())
                showOnlyPicture(k);
        }
    }
    return QWidget::eventFilter(watched, event);
}

int Form1::chosenArrangement() const {
    return ChosenArrangement(*fields_);
}

void Form1::showOnlyPicture(int arrangement) {
    for (ReevingPicture *picture : pictures_)
        picture->setVisible(picture->arrangement() == arrangement);
}

// A dimension's field with its caption.
void Form1::showRow(const QString &name, bool visible) {
    fields_->control(name)->setVisible(visible);
    fields_->captionLabel(name)->setVisible(visible);
}

void Form1::showInputRows(int arrangement) {
    showRow(field::SmallSheave, UsesSmallSheave(arrangement));
    showRow(field::LargeSheave, UsesLargeSheave(arrangement));
    showRow(field::BalanceArmDrop, UsesBalanceArm(arrangement));
    showRow(field::BalanceArmX, UsesBalanceArm(arrangement));
}

void Form1::setOptionsEnabled(bool enabled) {
    for (const QString &name : field::ArrangementOptions)
        fields_->option(name)->setEnabled(enabled);
}

// 确定: Choosing → Entering.
void Form1::confirmChoice() {
    if (const int arrangement = chosenArrangement()) {
        showInputRows(arrangement);
        showOnlyPicture(arrangement);
    }
    confirmButton_->hide();
    calculateButton_->show();
    inputFrame_->setEnabled(true);
    setOptionsEnabled(false);
}

// 计算: Entering → Reported. A step that cannot be computed stops the report with its cause;
// the lines written before it stay, and the window still moves on so that 重算 is offered.
void Form1::calculate() {
    std::string lines;
    try {
        const HoistInputs hoist = ReadHoist(*fields_);
        WriteReport(hoist.layout, hoist.H, hoist.arrangement,
                    [&lines](const std::string &line) { lines += line; });
    } catch (...) {
        appendToReport(lines);
        enterReported();
        throw;
    }
    appendToReport(lines);
    enterReported();
}

void Form1::enterReported() {
    inputFrame_->setEnabled(false);
    calculateButton_->hide();
    againButton_->show();
}

// Each report line opens with a line feed and closes with a carriage return; the box breaks
// the line at the line feed and has no use for the carriage return.
void Form1::appendToReport(const std::string &lines) {
    if (lines.empty())
        return;
    QString text = runtime::ToQt(lines);
    text.remove(QLatin1Char('\r'));
    QTextCursor end(report_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

// 重算: Reported → Choosing. The rows and the sketch stay as the last choice left them.
void Form1::startAgain() {
    report_->clear();
    confirmButton_->show();
    againButton_->hide();
    setOptionsEnabled(true);
}

// An opened case shows the rows and the sketch of its arrangement. With a report the window
// stands as after 计算 (重算 offered); without one as after 重算, the choice open to 确定.
void Form1::showOpenedCase() {
    const int arrangement = chosenArrangement();
    showInputRows(arrangement);
    showOnlyPicture(arrangement);
    const bool reported = !report_->toPlainText().isEmpty();
    inputFrame_->setEnabled(false);
    calculateButton_->hide();
    confirmButton_->setVisible(!reported);
    againButton_->setVisible(reported);
    setOptionsEnabled(!reported);
}

} // namespace sheave

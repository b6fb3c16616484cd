#include "ui/form1.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formview.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "ui/reevingpicture.h"
#include "ui/sheaveplacements.h"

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

const QColor choiceGreen = FormColor(128, 255, 128);
const QColor optionCyan = FormColor(128, 255, 255);
const QColor groupBlue = FormColor(128, 128, 255);
const QColor inputPaleBlue = FormColor(192, 192, 255);
const QColor labelGreen = FormColor(128, 255, 128);

constexpr int pictureLeft = 684;
constexpr int pictureTop = 12;

// Shows or hides a control, touching it only when that changes something.
void showControl(QWidget *control, bool visible) {
    if (control->isHidden() == visible)
        control->setVisible(visible);
}

} // namespace

runtime::FormDescription TolvaneProgram() {
    runtime::FormDescription program = TolvaneForm();
    program.picture = [](const runtime::FormModel &form) {
        const int arrangement = static_cast<const SheaveForm &>(form).chosenArrangement();
        if (!arrangement)
            return runtime::SheetPicture{};
        const QSize size(ReevingPictureWidth, ReevingPictureHeight);
        return runtime::SheetPicture{size, [arrangement, size](QPainter &painter, const QFont &) {
                                         PaintReevingPicture(painter, size, arrangement);
                                     }};
    };
    return program;
}

Form1::Form1(QWidget *parent) : QWidget(parent) {
    const runtime::FormDescription program = TolvaneProgram();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(program.info.caption);
    setFont(runtime::FormFont(QStringLiteral("宋体"), 12));
    createFrames();
    fields_ = std::make_unique<runtime::FormFields>(
        this, runtime::PlaceFields(form_.table(), SheavePlacements()));
    styleFields();
    createPictures();
    createButtons();
    showReportGrowing();
    runtime::BindFields(*fields_, form_);
    for (QPushButton *button : {confirmButton_, calculateButton_, againButton_})
        runtime::BindAction(button, form_);
    runtime::OnClick(exitButton_, [this] { close(); });
    runtime::ShowFormMessages(form_);
    connect(&form_, &runtime::FormModel::stateChanged, this, [this] { showState(); });
    showState();
    setFixedSize(1000, 640);
    auto *cases = new runtime::CaseController(this, *fields_, form_, program);
    connect(cases, &runtime::CaseController::caseApplied, this, [this] { form_.takeUpCase(); });
    new runtime::SheetController(cases, [this, program] { return program.sheetOf(form_); });

    // The window opens on the choice of arrangement, reminding the engineer of the units until
    // told not to.
    form_.inform({OpeningNoticeText(), runtime::PlainMessage, OpeningNoticeTitle(),
                  QStringLiteral("openingNotice")});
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
    auto *report = qobject_cast<QPlainTextEdit *>(fields_->control(field::Report));
    report->setFont(runtime::FormFont(QStringLiteral("宋体"), 10.5));
    // The engineer may add notes to the report, as to any text box.
    report->setReadOnly(false);
    // Tab leaves the report for the next control instead of typing a tab into it.
    report->setTabChangesFocus(true);
    runtime::SetForeground(report, FormColor(0, 0, 255));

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
    confirmButton_ = runtime::AddButton(choiceFrame_, ConfirmAction, QStringLiteral("确定"),
                                        QRect(66, 332, 100, 34));
    calculateButton_ = runtime::AddButton(inputFrame_, CalculateAction, QStringLiteral("计算"),
                                          QRect(146, 202, 100, 30));
    calculateButton_->hide();
    againButton_ =
        runtime::AddButton(this, AgainAction, QStringLiteral("重算"), QRect(854, 446, 130, 40));
    againButton_->hide();
    exitButton_ = runtime::AddButton(this, QStringLiteral("Command2"), QStringLiteral("退出"),
                                     QRect(854, 560, 130, 40));
}

// Rows the form adds to the report are added at the end of the box, as a report has always been
// written there: the caret, the scroll position and the undo history of what the engineer
// wrote stay. Any other change of the report the binding shows by itself.
void Form1::showReportGrowing() {
    auto *report = qobject_cast<QPlainTextEdit *>(fields_->control(field::Report));
    connect(&form_, &runtime::FormModel::textChanged, report,
            [report](const QString &name, const QString &text) {
                if (name != field::Report)
                    return;
                const QString shown = report->toPlainText();
                if (text.size() <= shown.size() || !text.startsWith(shown))
                    return;
                QTextCursor end(report->document());
                end.movePosition(QTextCursor::End);
                end.insertText(text.mid(shown.size()));
            });
}

bool Form1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseMove)
        for (int k = 1; k <= ArrangementCount; ++k)
            if (watched == fields_->option(field::ArrangementOptions[k - 1]))
                form_.lookAt(k); // the form takes it only while the choice is open
    return QWidget::eventFilter(watched, event);
}

// A dimension's field with its caption.
void Form1::showRow(const QString &name, bool visible) {
    showControl(fields_->control(name), visible);
    showControl(fields_->captionLabel(name), visible);
}

// The window as the form's phase and choice have it: the choice open while choosing, the
// dimensions while entering them, each phase's button, and the rows and sketch of the
// arrangement.
void Form1::showState() {
    const Phase phase = form_.phase();
    for (const QString &name : field::ArrangementOptions)
        fields_->option(name)->setEnabled(phase == Phase::Choosing);
    showControl(confirmButton_, phase == Phase::Choosing);
    showControl(calculateButton_, phase == Phase::Entering);
    showControl(againButton_, phase == Phase::Reported);
    inputFrame_->setEnabled(phase == Phase::Entering);
    for (const QString &name : fields_->names({runtime::FieldRole::Input}))
        showRow(name, form_.asksFor(name));
    const std::optional<int> sketch = form_.sketch();
    for (ReevingPicture *picture : pictures_)
        showControl(picture, !sketch || picture->arrangement() == *sketch);
}

} // namespace sheave

#include "ui/plinthwindow5.h"

#include "core/stringtable.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "ui/ropefields.h"
#include "ui/ropesheet.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <exception>

namespace ropesize {
namespace {

const QString ProgramTitle = QStringLiteral("ibbrin");
constexpr int FrameWidth = 400;
constexpr int FrameHeight = 84;

bool openInBrowser(const QUrl &page) {
    return QDesktopServices::openUrl(page);
}

} // namespace

PlinthWindow5::PlinthWindow5(QWidget *parent)
    // A fixed dialog border with a close button only: no minimise, no maximise, no task bar.
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      pageOpener_(openInBrowser), supportPage_(InstalledSupportPage()) {
    setObjectName(QStringLiteral("PlinthWindow5"));
    setWindowTitle(ProgramTitle);
    createWidgets();
    createConnections();
    load();
    auto *cases = new runtime::CaseController(
        this, *fields_,
        {ProgramTitle, ProgramTitle,
         QStringLiteral("钢丝绳选择计算：由钢丝绳受力、安全系数、强度等级和"
                        "型号求标准钢丝绳直径及强度裕度")});
    // The engineer types into the lists and leaves them for the button: a typed value that is
    // none of a list's items is refused on the way, and the button is then not pressed.
    cases->setCaseSteps({.press = [this] {
        if (acceptChoice(gradeList_) && acceptChoice(constructionList_))
            calculateButton_->click();
    }});
    new runtime::SheetController(cases, [this] { return RopeSheet(*fields_); });
}

PlinthWindow5::~PlinthWindow5() = default;

QString PlinthWindow5::InstalledSupportPage() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/cranecalc/ibbrin/index.html"));
}

void PlinthWindow5::createWidgets() {
    using runtime::AddFrame;
    using runtime::ArrayName;

    AddFrame(this, ArrayName("Frame3", 0), QStringLiteral("原始数据"),
             QRect(10, 8, FrameWidth, FrameHeight));
    AddFrame(this, QStringLiteral("Frame4"), QStringLiteral("运输工况"),
             QRect(10, 100, FrameWidth, FrameHeight));
    AddFrame(this, ArrayName("Frame3", 1), QStringLiteral("原始数据"),
             QRect(10, 192, FrameWidth, FrameHeight));
    fields_ = std::make_unique<runtime::FormFields>(this, RopeFields());
    gradeList_ = fields_->list(field::Grade);
    constructionList_ = fields_->list(field::Construction);

    calculateButton_ = runtime::AddButton(this, QStringLiteral("cacu"), QStringLiteral("计算(&E)"),
                                          QRect(60, 290, 120, 28));
    supportButton_ = runtime::AddButton(this, QStringLiteral("Command1"),
                                        QStringLiteral("技术支持(&T)"), QRect(240, 290, 120, 28));

    setFixedSize(420, 330);
}

void PlinthWindow5::createConnections() {
    runtime::OnClick(calculateButton_, [this] { calculate(); });
    runtime::OnClick(supportButton_, [this] { openSupportPage(); });

    // The lists refuse a typed value when the focus leaves them; the controls that could take
    // the focus away are watched so that the refused move does not act.
    for (QComboBox *list : {gradeList_, constructionList_}) {
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
    }
    for (const QString &name : {field::Force, field::SafetyFactor, field::Diameter, field::Margin})
        fields_->control(name)->installEventFilter(this);
    for (QWidget *button : {calculateButton_, supportButton_})
        button->installEventFilter(this);
}

// The lists were filled and show their first choices as the table built them.
void PlinthWindow5::load() {
    values_.noStandardSize = false;
}

void PlinthWindow5::showErrorMessage(const QString &description) {
    runtime::ShowMessage(description, runtime::PlainMessage, ProgramTitle);
}

void PlinthWindow5::calculate() {
    // A calculation that stops shows neither the diameter nor a margin of an earlier rope.
    fields_->resetResults();
    try {
        const RopeSizing sizing =
            SizeRope(values_, ReadRope(*fields_), StringTable::RopeDiameters());
        if (sizing.stop)
            throw *sizing.stop;
        fields_->setText(field::Diameter, DiameterText(sizing));
        fields_->setText(field::Margin, MarginText(sizing));
    } catch (const std::exception &error) {
        showErrorMessage(QString::fromUtf8(error.what()));
        values_.noStandardSize = false;
    }
}

void PlinthWindow5::openSupportPage() {
    const QString page = QDir::toNativeSeparators(supportPage_);
    if (!QFileInfo(supportPage_).isFile()) {
        showErrorMessage(QStringLiteral("找不到技术支持网页：%1").arg(page));
        return;
    }
    if (!pageOpener_ || !pageOpener_(QUrl::fromLocalFile(supportPage_)))
        showErrorMessage(QStringLiteral("无法在浏览器中打开技术支持网页：%1").arg(page));
}

QComboBox *PlinthWindow5::choiceList(QObject *object) const {
    for (QComboBox *list : {gradeList_, constructionList_})
        if (object == list || object == list->lineEdit())
            return list;
    return nullptr;
}

// A typed grade or construction that is not one of the list's items is refused: the engineer
// is told, the list shows its usual choice again and keeps the focus.
bool PlinthWindow5::acceptChoice(QComboBox *list) {
    if (list->findText(list->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return true;
    runtime::ShowMessage(QStringLiteral("不得输入,只供选择!"), runtime::InformationMessage,
                         ProgramTitle);
    // Back to the choice shown at start; through no choice first, so that the typed text goes.
    list->setCurrentIndex(-1);
    fields_->setText(list->objectName(), fields_->row(list->objectName()).initialText);
    refusedList_ = list;
    QTimer::singleShot(0, list, [this, list] {
        refusedList_ = nullptr;
        list->setFocus(Qt::OtherFocusReason);
    });
    return false;
}

bool PlinthWindow5::acceptFocusedChoice() {
    QComboBox *list = choiceList(QApplication::focusWidget());
    return !list || acceptChoice(list);
}

bool PlinthWindow5::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::FocusOut: {
        QComboBox *list = choiceList(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Opening the list's own drop-down or switching to another program is no move away.
        if (list && !refusedList_ && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason && !list->isAncestorOf(focusWidget()) &&
            focusWidget() != list)
            runtime::RunHandler([&] { acceptChoice(list); });
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (refusedList_ && choiceList(watched) != refusedList_)
            return true;
        break;
    case QEvent::Shortcut:
        // A button's access key clicks it without taking the focus first; the list it would
        // leave is checked here as leaving it by mouse is.
        if (watched == calculateButton_ || watched == supportButton_) {
            bool accepted = true;
            runtime::RunHandler([&] { accepted = acceptFocusedChoice(); });
            if (!accepted)
                return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ropesize

#include "ui/plinthwindow5.h"

#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formview.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "ui/ropesizeplacements.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace ropesize {
namespace {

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
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("PlinthWindow5"));
    setWindowTitle(ProgramTitle);
    form_.setPageOpener(openInBrowser);
    createWidgets();
    runtime::BindFields(*fields_, form_);
    runtime::BindAction(calculateButton_, form_);
    runtime::BindAction(supportButton_, form_);
    runtime::ShowFormMessages(form_);
    createConnections();
    const runtime::FormDescription program = IbbrinForm();
    auto *cases = new runtime::CaseController(this, *fields_, form_, program);
    new runtime::SheetController(cases, [this, program] { return program.sheetOf(form_); });
}

PlinthWindow5::~PlinthWindow5() = default;

void PlinthWindow5::createWidgets() {
    using runtime::AddFrame;
    using runtime::ArrayName;

    AddFrame(this, ArrayName("Frame3", 0), QStringLiteral("原始数据"),
             QRect(10, 8, FrameWidth, FrameHeight));
    AddFrame(this, QStringLiteral("Frame4"), QStringLiteral("运输工况"),
             QRect(10, 100, FrameWidth, FrameHeight));
    AddFrame(this, ArrayName("Frame3", 1), QStringLiteral("原始数据"),
             QRect(10, 192, FrameWidth, FrameHeight));
    fields_ = std::make_unique<runtime::FormFields>(
        this, runtime::PlaceFields(form_.table(), RopePlacements()));
    gradeList_ = fields_->list(field::Grade);
    constructionList_ = fields_->list(field::Construction);

    calculateButton_ = runtime::AddButton(this, QStringLiteral("cacu"), QStringLiteral("计算(&E)"),
                                          QRect(60, 290, 120, 28));
    supportButton_ = runtime::AddButton(this, QStringLiteral("Command1"),
                                        QStringLiteral("技术支持(&T)"), QRect(240, 290, 120, 28));

    setFixedSize(420, 330);
}

void PlinthWindow5::createConnections() {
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

QComboBox *PlinthWindow5::choiceList(QObject *object) const {
    for (QComboBox *list : {gradeList_, constructionList_})
        if (object == list || object == list->lineEdit())
            return list;
    return nullptr;
}

// A typed grade or construction that is not one of the list's items is refused by the form,
// which tells the engineer and shows the usual choice again; the list keeps the focus.
bool PlinthWindow5::acceptChoice(QComboBox *list) {
    if (form_.acceptChoice(list->objectName()))
        return true;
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

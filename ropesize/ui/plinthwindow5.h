#pragma once

#include "form/ropesizingform.h"
#include "runtime/ui/formfields.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QComboBox;
class QPushButton;

namespace ropesize {

// The window `PlinthWindow5` of the steel rope sizer, a view over its RopeSizingForm: rope
// force and safety factor, the strength grade and construction chosen from fixed lists, the
// standard diameter and its strength margin, and a button to the suite's support page. Cases
// of them open and save through its menus.
class PlinthWindow5 : public QWidget {
    Q_OBJECT
public:
    explicit PlinthWindow5(QWidget *parent = nullptr);
    ~PlinthWindow5() override;

    RopeSizingForm &form() { return form_; }

    // What opens the support page in the desktop's browser. Tests put a recorder here so that
    // no browser starts. Returns false when the page could not be opened.
    using PageOpener = RopeSizingForm::PageOpener;
    void setPageOpener(PageOpener opener) { form_.setPageOpener(std::move(opener)); }

    // The support page installed with the suite, found from the program's own folder.
    static QString InstalledSupportPage() { return RopeSizingForm::InstalledSupportPage(); }
    QString supportPage() const { return form_.supportPage(); }
    void setSupportPage(const QString &fileName) { form_.setSupportPage(fileName); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createWidgets();
    void createConnections();

    bool acceptChoice(QComboBox *list);
    bool acceptFocusedChoice();
    QComboBox *choiceList(QObject *object) const;

    RopeSizingForm form_;
    std::unique_ptr<runtime::FormFields> fields_;
    QComboBox *gradeList_ = nullptr;         // ComS
    QComboBox *constructionList_ = nullptr;  // ComT
    QPushButton *calculateButton_ = nullptr; // cacu
    QPushButton *supportButton_ = nullptr;   // Command1

    // The list whose typed value was just refused, until it has the focus back, so that the
    // click that tried to take the focus away does not act.
    QPointer<QComboBox> refusedList_;
};

} // namespace ropesize

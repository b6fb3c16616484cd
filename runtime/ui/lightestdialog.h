#pragma once

#include "runtime/form/formcases.h"
#include "runtime/form/sweeprun.h"

#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

// 截面优选: the lightest girders that pass every check, among the plates of the girder the
// window shows tried over the plate series or ranges, as `--lightest N` finds them: only
// passing candidates, ordered by weight per metre, the first N kept. The table gives each
// section's plates, weight per metre and the utilisation of each check of its sheet; a double
// click puts the section into the window and calculates it.
//
// Controls by objectName: one values editor per plate named by its field (holding mode, from,
// to, step, list), lightestCount (N), lightestCandidates, runLightest, cancelLightest,
// lightestProgress, lightestStatus, lightestTable, closeLightest.
namespace runtime {

class FormModel;
class SweepJob;
class SweepValuesEditor;

class LightestDialog : public QDialog {
    Q_OBJECT
public:
    LightestDialog(const FormDescription &program, FormModel &form);
    ~LightestDialog() override;

    bool isRunning() const;
    // Starts the search; plates that cannot be taken, an N that is no whole number from 1 to
    // 1000, or more than MaxSweepCandidates candidates are refused with a message.
    void run();
    void cancel();
    // Puts a section of the table into the window with the case it was found for, and runs the
    // case's actions, as a double click on its row does.
    void putIntoWindow(int row);
    // Lists the plates of the girder the window shows now (a girder kind of another tab has
    // other plates); the table of the last search stays.
    void showPlates();

    // The dialog closes with its search cancelled; the table stays for the next time.
    void done(int result) override;

    // One section found: the texts of every plate listed, its weight per metre, and the
    // utilisation of each check.
    struct Section {
        QStringList plates;
        double weight = 0;
        QList<std::optional<double>> utilisations;
    };

private:
    void createWidgets();
    void showCount();
    QString readSearch(QList<SweepAxis> &axes, QList<bool> &swept, qint64 &keep) const;
    void finished();
    void showSections();

    FormDescription program_;
    QPointer<FormModel> form_;
    std::unique_ptr<FormModel> prototype_;
    QList<PlateField> plates_; // as listed now
    QList<SweepValuesEditor *> editors_;

    // The search last run: the case it started from and the plates it listed.
    struct Search;
    std::shared_ptr<Search> search_; // running, or the last run
    std::shared_ptr<Search> shown_;  // the search whose sections the table shows
    SweepJob *job_ = nullptr;

    QGroupBox *platesFrame_ = nullptr;
    QGridLayout *platesLayout_ = nullptr;
    QLineEdit *keep_ = nullptr;
    QLabel *count_ = nullptr;
    QPushButton *runButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QLabel *status_ = nullptr;
    QTableWidget *table_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    QTimer *poll_ = nullptr;
};

} // namespace runtime

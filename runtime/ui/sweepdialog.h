#pragma once

class QHBoxLayout;
class QProgressBar;
class QPushButton;

#include "runtime/form/formcases.h"
#include "runtime/form/sweeprun.h"
#include "runtime/ui/sweepplot.h"

#include <QDialog>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;

// 参数扫描: the case the window shows, computed with one or two of its inputs over ranges or
// lists, every combination on a fresh model as --batch computes a row, off the GUI thread.
// The table lists each candidate (the inputs swept, 校核, every result, 消息), failing ones
// marked; one result is plotted against the first input, a line for each value of the second.
// The plot exports as PNG or PDF, the table copies as tab-separated text.
//
// Controls by objectName: firstInput, firstValues, secondAxis, secondInput, secondValues
// (each values editor holds mode, from, to, step, list), sweepCount, runSweep, cancelSweep,
// sweepProgress, sweepStatus, sweepPages, sweepTable, copyTable, plotResult, sweepPlot,
// exportPng, exportPdf, closeSweep.
namespace runtime {

// A button of the search dialogs, named; Return presses it only when it is the default.
QPushButton *AddDialogButton(const QString &name, const QString &text, QWidget *parent);

// The row that runs a search: its run button (the default), cancel (enabled while the search
// runs) and a progress bar.
struct SearchRow {
    QPushButton *run;
    QPushButton *cancel;
    QProgressBar *progress;
    QHBoxLayout *layout;
};
SearchRow MakeSearchRow(QWidget *parent, const QString &runName, const QString &runText,
                        const QString &cancelName, const QString &progressName);

class FormModel;
class SweepJob;
class SweepRows;
class SweepTable;
class SweepValuesEditor;

class SweepDialog : public QDialog {
    Q_OBJECT
public:
    SweepDialog(const FormDescription &program, FormModel &form);
    ~SweepDialog() override;

    bool isRunning() const;
    // Starts the sweep of the inputs chosen; a choice that cannot be taken, or a sweep of
    // more than MaxSweepCandidates, is refused with a message.
    void run();
    void cancel();

    // The table as tab-separated text, a line per candidate under the captions, as 复制表格
    // puts it on the clipboard.
    QString tableText() const;
    // The plot of the result chosen.
    PlotData plotData() const;
    SweepTable &table() const { return *table_; }

    // Closing the dialog (its button, Escape, the window's close) cancels a sweep running;
    // the table stays for the next time it is shown.
    void done(int result) override;

private:
    void createWidgets();
    void createConnections();
    void makeEditor(int axis);
    void showCount();
    QString readAxes(QList<SweepAxis> &axes) const;
    void takeRows();
    void finished();
    void showResultColumns();
    void fillPlotChoices();
    void exportPlot(const QString &extension);

    FormDescription program_;
    QPointer<FormModel> form_;
    std::unique_ptr<FormModel> prototype_; // the form's fields as the sweep knows them
    QStringList inputs_;                   // the fields offered, in the order of the form
    QString exportFolder_;

    SweepTable *table_ = nullptr;
    SweepJob *job_ = nullptr;
    // What the worker has computed and the dialog not yet shown.
    std::shared_ptr<SweepRows> computed_;
    std::shared_ptr<QMutex> computedGuard_;
    QTimer *poll_ = nullptr;

    QGridLayout *axesLayout_ = nullptr;
    QComboBox *inputChoices_[2] = {};
    SweepValuesEditor *editors_[2] = {};
    QCheckBox *secondAxis_ = nullptr;
    QLabel *count_ = nullptr;
    QPushButton *runButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QLabel *status_ = nullptr;
    QTabWidget *pages_ = nullptr;
    QTableView *tableView_ = nullptr;
    QPushButton *copyButton_ = nullptr;
    QComboBox *plotResult_ = nullptr;
    SweepPlotView *plot_ = nullptr;
    QPushButton *pngButton_ = nullptr;
    QPushButton *pdfButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
};

// The candidates counted as the dialogs say it: "共 4913 个方案".
QString CandidateCountText(double count);
// The refusal of a sweep beyond MaxSweepCandidates, with its count.
QString TooManyCandidatesText(double count);
// What a search dialog shows of the candidates its ranges give: the cause when a range cannot
// be read, the refusal beyond the limit, or their count.
QString CandidateLine(const QList<SweepAxis> &axes, const QString &cause);

} // namespace runtime

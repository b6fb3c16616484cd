#pragma once

#include "runtime/form/formcases.h"
#include "runtime/form/sweeprun.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QThread;

// A sweep computed on a thread of its own, so that the dialog that started it stays responsive:
// the candidates are computed by ComputeSweep there, each on a fresh model made on that thread,
// exactly as the command line computes them. The dialog reads how far it has come, may cancel
// it, and is told on its own thread when it has ended.
namespace runtime {

class SweepJob : public QObject {
    Q_OBJECT
public:
    // Called on the worker thread for each candidate, in order.
    using Visit = std::function<void(const SweepCandidate &candidate)>;
    // Called on the worker thread once the candidates are done or the sweep was cancelled,
    // for work that follows from them (the checks of the lightest sections).
    using Finish = std::function<void(bool cancelled)>;

    explicit SweepJob(QObject *parent = nullptr);
    // Cancels a sweep still running and waits for its thread.
    ~SweepJob() override;

    // Starts the sweep of the axes over the case's inputs (as FormModel::inputTexts gives
    // them). A job runs one sweep at a time: start only when none is running.
    void start(const FormDescription &program, const QJsonObject &caseInputs,
               const QList<SweepAxis> &axes, Visit visit, Finish finish = {});
    // Asks the sweep to stop after the candidate being computed.
    void cancel() { cancelled_ = true; }
    bool isRunning() const;
    // Was the last sweep stopped before its last candidate?
    bool wasCancelled() const { return cancelled_ && done_ < total_; }
    // The candidates computed so far, and how many the sweep has.
    qint64 done() const { return done_; }
    qint64 total() const { return total_; }
    // Why the last sweep ended before its end other than by a cancel (running out of memory):
    // empty when it did not.
    QString failure() const;

signals:
    // The sweep has ended (done, cancelled or failed); emitted on the job's own thread.
    void finished();

private:
    void stopThread();

    QThread *thread_ = nullptr;
    std::atomic<bool> cancelled_ = false;
    std::atomic<qint64> done_ = 0;
    qint64 total_ = 0;
    QString failure_; // written by the worker before it ends, read after
};

} // namespace runtime

/*
 * Runs one ComputeSweep at a time on a QThread created for each start. After each candidate, the
 * worker counts it and checks the cancel flag. stopThread cancels, waits and deletes the previous
 * thread before a new start and on destruction.
 */
#include "runtime/ui/sweepjob.h"

#include "runtime/form/formmessage.h"

#include <QThread>

#include <utility>

namespace runtime {

SweepJob::SweepJob(QObject *parent) : QObject(parent) {}

SweepJob::~SweepJob() {
    stopThread();
}

void SweepJob::stopThread() {
    if (!thread_)
        return;
    cancel();
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
}

bool SweepJob::isRunning() const {
    return thread_ && !thread_->isFinished();
}

QString SweepJob::failure() const {
    return isRunning() ? QString() : failure_;
}

void SweepJob::start(const FormDescription &program, const QJsonObject &caseInputs,
                     const QList<SweepAxis> &axes, Visit visit, Finish finish) {
    stopThread();
    cancelled_ = false;
    done_ = 0;
    total_ = qint64(SweepCandidateCount(axes));
    failure_.clear();
    // The worker holds its own copies: the dialog may change its inputs while it runs.
    thread_ = QThread::create(
        [this, program, caseInputs, axes, visit = std::move(visit), finish = std::move(finish)] {
            try {
                ComputeSweep(program, caseInputs, axes,
                             [this, &visit](const SweepCandidate &candidate) {
                                 visit(candidate);
                                 ++done_;
                                 // Returning false asks ComputeSweep to stop. A cancel that comes
                                 // during the last candidate leaves done_ equal to total_, which
                                 // wasCancelled then counts as finished.
                                 return !cancelled_;
                             });
                if (finish)
                    finish(cancelled_ && done_ < total_);
            } catch (...) {
                failure_ = CurrentFailureText();
            }
        });
    thread_->setObjectName(QStringLiteral("sweep"));
    connect(thread_, &QThread::finished, this, &SweepJob::finished);
    thread_->start();
}

} // namespace runtime

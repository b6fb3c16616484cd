#pragma once

#include "runtime/form/formfield.h"
#include "runtime/form/sweeprun.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

// The table of a sweep in the dialog: one row per candidate in the order computed, with the
// swept inputs, whether it passes its checks, every result as the window (and --batch) shows
// it, and its messages. A sweep may have millions of candidates: each row is kept as one block
// of UTF-8 text, and the inputs are not kept at all, since a row's place gives them.
namespace runtime {

// Rows as the worker thread hands them over.
class SweepRows {
public:
    // Adds a candidate: its results' texts and its messages joined, as --batch writes them.
    void add(const QStringList &cells, bool passes);

    qsizetype size() const { return qsizetype(passes_.size()); }
    bool passes(qsizetype row) const { return passes_[std::size_t(row)]; }
    // The text of a cell of a row (0: the first result; the last: the messages).
    QString cell(qsizetype row, qsizetype cell) const;
    // Moves other's rows behind these.
    void append(SweepRows &&other);
    void clear();
    // Has any row a text in that cell? (Results of a girder kind not shown stay empty.)
    bool anyText(qsizetype cell) const;

private:
    std::string texts_; // each cell as its length, then its bytes
    std::vector<std::size_t> starts_;
    std::vector<bool> passes_;
    std::vector<bool> anyText_;
};

class SweepTable : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SweepTable(QObject *parent = nullptr);

    // Empties the table for a sweep of the axes over the fields of the schema.
    void start(const FormSchema &schema, const QList<SweepAxis> &axes);
    // Takes the rows the worker has computed since the last call.
    void takeRows(SweepRows &computed, QMutex &guard);

    const QList<SweepAxis> &axes() const { return axes_; }
    const QStringList &resultNames() const { return resultNames_; }
    // The columns: the swept inputs, 校核, the results, 消息.
    int passColumn() const { return int(axes_.size()); }
    int resultColumn(qsizetype result) const { return passColumn() + 1 + int(result); }
    int messageColumn() const { return resultColumn(resultNames_.size()); }
    // Does any row show a text for the result?
    bool resultShown(qsizetype result) const { return rows_.anyText(result); }

    // The candidate's value of an axis, and the text of a cell as shown.
    const QString &axisValue(qsizetype row, qsizetype axis) const;
    QString text(qsizetype row, int column) const;
    bool passes(qsizetype row) const { return rows_.passes(row); }
    qsizetype failures() const { return failures_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<SweepAxis> axes_;
    QStringList axisCaptions_;
    QStringList resultNames_;
    QStringList resultCaptions_;
    SweepRows rows_;
    qsizetype failures_ = 0;
};

} // namespace runtime

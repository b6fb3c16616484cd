/*
 * Keeps a sweep's computed rows compactly and serves them to Qt views as a table model. SweepRows
 * packs each row's cells into one UTF-8 string, each cell preceded by its length, and records
 * where each row starts, whether it passes, and which cell positions ever held text.
 * SweepTable::start resets the model for a new set of axes and captions. takeRows then moves
 * whatever the worker has gathered into the model under the worker's mutex. The swept inputs are
 * never stored; axisValue derives them from the row number.
 */
#include "runtime/ui/sweeptable.h"

#include "runtime/core/numbers.h"
#include "runtime/ui/sweepvalues.h"

#include <QBrush>
#include <QColor>
#include <QMutexLocker>

#include <cstring>

namespace runtime {
namespace {

// Failing rows get a pale red background; only their 校核 cell also gets red text.
const QColor FailRow(255, 232, 232);
const QColor FailText(200, 0, 0);

// A cell's length before its bytes: one byte below 255, else 255 and four bytes.
void putLength(std::string &texts, std::size_t length) {
    if (length < 255) {
        texts.push_back(char(length));
        return;
    }
    texts.push_back(char(255));
    const auto wide = quint32(length);
    texts.append(reinterpret_cast<const char *>(&wide), sizeof wide);
}

// Reads a length written by putLength at position at, and moves at past it so that it points at
// the cell's first byte.
std::size_t takeLength(const std::string &texts, std::size_t &at) {
    const auto first = std::size_t(static_cast<unsigned char>(texts[at++]));
    if (first < 255)
        return first;
    quint32 wide = 0;
    std::memcpy(&wide, texts.data() + at, sizeof wide);
    at += sizeof wide;
    return wide;
}

} // namespace

void SweepRows::add(const QStringList &cells, bool passes) {
    // The row starts where the text currently ends, so starts_ stays in ascending order and the
    // next row's start marks this row's end.
    starts_.push_back(texts_.size());
    passes_.push_back(passes);
    // anyText_ grows to the widest row seen so far, and a flag, once set, stays set.
    if (anyText_.size() < std::size_t(cells.size()))
        anyText_.resize(std::size_t(cells.size()), false);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QByteArray bytes = cells[i].toUtf8();
        putLength(texts_, std::size_t(bytes.size()));
        texts_.append(bytes.constData(), std::size_t(bytes.size()));
        if (!bytes.isEmpty())
            anyText_[std::size_t(i)] = true;
    }
}

// Walks the row's block cell by cell, skipping each cell's bytes, until the wanted index is
// reached. An index past the row's last cell returns an empty string.
QString SweepRows::cell(qsizetype row, qsizetype cell) const {
    std::size_t at = starts_[std::size_t(row)];
    // The last row runs to the end of texts_, since no later start bounds it.
    const std::size_t end =
        std::size_t(row) + 1 < starts_.size() ? starts_[std::size_t(row) + 1] : texts_.size();
    for (qsizetype i = 0; at < end; ++i) {
        const std::size_t length = takeLength(texts_, at);
        if (i == cell)
            return QString::fromUtf8(texts_.data() + at, qsizetype(length));
        at += length;
    }
    return {};
}

void SweepRows::append(SweepRows &&other) {
    // Other's starts were offsets into its own text, so each is shifted by this text's length
    // before appending. For example, starts {0, 12} after 40 bytes become {40, 52}.
    const std::size_t offset = texts_.size();
    texts_ += other.texts_;
    for (const std::size_t start : other.starts_)
        starts_.push_back(start + offset);
    passes_.insert(passes_.end(), other.passes_.begin(), other.passes_.end());
    if (anyText_.size() < other.anyText_.size())
        anyText_.resize(other.anyText_.size(), false);
    for (std::size_t i = 0; i < other.anyText_.size(); ++i)
        if (other.anyText_[i])
            anyText_[i] = true;
    // Other is left empty, so the worker's buffer holds only rows computed after this call.
    other.clear();
}

void SweepRows::clear() {
    texts_.clear();
    starts_.clear();
    passes_.clear();
    anyText_.clear();
}

bool SweepRows::anyText(qsizetype cell) const {
    return std::size_t(cell) < anyText_.size() && anyText_[std::size_t(cell)];
}

SweepTable::SweepTable(QObject *parent) : QAbstractTableModel(parent) {}

void SweepTable::start(const FormSchema &schema, const QList<SweepAxis> &axes) {
    beginResetModel();
    axes_ = axes;
    axisCaptions_.clear();
    for (const SweepAxis &axis : axes)
        axisCaptions_ << CaptionWithUnit(schema.field(axis.field));
    resultNames_ = schema.resultNames();
    resultCaptions_.clear();
    for (const QString &name : std::as_const(resultNames_))
        resultCaptions_ << CaptionWithUnit(schema.field(name));
    rows_.clear();
    // Resetting inside begin/endResetModel lets attached views drop every row and header at once.
    failures_ = 0;
    endResetModel();
}

void SweepTable::takeRows(SweepRows &computed, QMutex &guard) {
    // The rows are moved out while the lock is held and processed after it is released, so the
    // worker waits only for the move.
    SweepRows taken;
    {
        const QMutexLocker lock(&guard);
        taken.append(std::move(computed));
    }
    // Returns early so that beginInsertRows is never called with a last row before the first.
    if (taken.size() == 0)
        return;
    for (qsizetype row = 0; row < taken.size(); ++row)
        failures_ += taken.passes(row) ? 0 : 1;
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(taken.size()) - 1);
    rows_.append(std::move(taken));
    endInsertRows();
}

// Treats the row number as a mixed-radix number whose last axis is its lowest digit. For example,
// with axes of 3 and 4 values, row 7 divided by 4 gives place 1 for the first axis. For the second
// axis, 7 mod 4 gives value 3.
const QString &SweepTable::axisValue(qsizetype row, qsizetype axis) const {
    // The first axis changes slowest.
    qsizetype place = row;
    for (qsizetype later = axes_.size() - 1; later > axis; --later)
        place /= axes_[later].values.size();
    const QStringList &values = axes_[axis].values;
    return values[place % values.size()];
}

QString SweepTable::text(qsizetype row, int column) const {
    // Columns before passColumn are the axes. After it, column passColumn()+1+k is result k, and
    // the last one is the messages.
    if (column < passColumn())
        return axisValue(row, column);
    if (column == passColumn())
        return rows_.passes(row) ? QStringLiteral("合格") : QStringLiteral("不合格");
    return rows_.cell(row, column - passColumn() - 1);
}

int SweepTable::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int SweepTable::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : messageColumn() + 1;
}

QVariant SweepTable::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return {};
    const bool fails = !rows_.passes(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::BackgroundRole:
        return fails ? QBrush(FailRow) : QVariant();
    case Qt::ForegroundRole:
        return fails && index.column() == passColumn() ? QBrush(FailText) : QVariant();
    case Qt::TextAlignmentRole: {
        // Numbers stand right-aligned, so that their digits line up down a column.
        const bool number = index.column() != passColumn() && index.column() != messageColumn() &&
                            StartsWithNumber(text(index.row(), index.column()).toStdString());
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return {};
    }
}

QVariant SweepTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 in the vertical header.
    if (orientation == Qt::Vertical)
        return QString::fromStdString(NumberText(double(section) + 1));
    if (section < passColumn())
        return axisCaptions_[section];
    if (section == passColumn())
        return QStringLiteral("校核");
    if (section == messageColumn())
        return QStringLiteral("消息");
    return resultCaptions_[section - passColumn() - 1];
}

} // namespace runtime

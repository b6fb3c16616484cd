#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The zip container of the office formats, built in memory through libzip. The entries keep
// the order given and carry one fixed time, so that the same parts give the same bytes.
namespace runtime {

struct ZipEntry {
    QString name;
    QByteArray bytes;
    bool stored = false; // kept uncompressed, as an OpenDocument's mimetype must be
};

// The archive of the entries in their order, each stamped 12:00 on day (a zip's time knows no
// zone, so every machine reads the same day; days before 1980, which a zip cannot hold, give
// 1980-01-01). Empty when libzip fails, which only a lack of memory makes it do.
QByteArray ZipArchive(const QList<ZipEntry> &entries, QDate day);

} // namespace runtime

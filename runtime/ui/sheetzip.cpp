#include "runtime/ui/sheetzip.h"

#include <zip.h>

#include <cstdint>
#include <memory>

namespace runtime {
namespace {

struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct SourceFreer {
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

// The first day a zip's DOS time can hold.
constexpr int ZipEpochYear = 1980;

struct DosStamp {
    std::uint16_t time;
    std::uint16_t date;
};

// Noon of the day as a zip writes it: two-second time, and the date counted from 1980.
DosStamp dosNoon(QDate day) {
    if (!day.isValid() || day.year() < ZipEpochYear)
        day = QDate(ZipEpochYear, 1, 1);
    constexpr int noon = 12;
    return {static_cast<std::uint16_t>(noon << 11),
            static_cast<std::uint16_t>(((day.year() - ZipEpochYear) << 9) | (day.month() << 5) |
                                       day.day())};
}

bool addEntry(zip_t *archive, const ZipEntry &entry, DosStamp stamp) {
    zip_source_t *data = zip_source_buffer(archive, entry.bytes.constData(),
                                           static_cast<zip_uint64_t>(entry.bytes.size()), 0);
    if (!data)
        return false;
    const zip_int64_t index =
        zip_file_add(archive, entry.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        return false;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    return zip_set_file_compression(archive, at, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) ==
               0 &&
           zip_file_set_dostime(archive, at, stamp.time, stamp.date, 0) == 0;
}

// The bytes libzip wrote into the buffer source.
QByteArray sourceBytes(zip_source_t *source) {
    if (zip_source_open(source) < 0)
        return {};
    QByteArray bytes;
    if (zip_source_seek(source, 0, SEEK_END) == 0) {
        bytes.resize(static_cast<qsizetype>(zip_source_tell(source)));
        if (zip_source_seek(source, 0, SEEK_SET) != 0 ||
            zip_source_read(source, bytes.data(), static_cast<zip_uint64_t>(bytes.size())) !=
                bytes.size())
            bytes.clear();
    }
    zip_source_close(source);
    return bytes;
}

} // namespace

QByteArray ZipArchive(const QList<ZipEntry> &entries, QDate day) {
    zip_error_t error;
    zip_error_init(&error);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!buffer)
        return {};
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
    if (!archive)
        return {};
    // The archive now frees the source when it is closed or discarded; one more hold keeps the
    // buffer to be read once the archive is written.
    zip_source_keep(buffer.get());
    const DosStamp stamp = dosNoon(day);
    for (const ZipEntry &entry : entries)
        if (!addEntry(archive.get(), entry, stamp))
            return {};
    if (zip_close(archive.get()) != 0)
        return {};
    archive.release(); // closed: nothing is left to discard
    return sourceBytes(buffer.get());
}

} // namespace runtime

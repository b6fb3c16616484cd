#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QSaveFile;

// The one way the suite writes and reads the engineer's files: documents, case files, drawings
// and calculation sheets. A failed save never harms the file that was there before, and a file
// that cannot be read is refused with its cause before anything is changed.
namespace runtime {

// Writes the bytes to path so that afterwards either the whole new file is there or the old
// file stays byte for byte. Returns an empty text on success, otherwise the cause in Chinese,
// for the caller to tell the engineer.
QString SaveFile(const QString &path, const QByteArray &bytes);

// A file written piece by piece, as a batch run writes its table of results row by row, with
// SaveFile's promise: the old file is replaced only when every byte is on the disk, and a
// folder, device or pipe named as the file is refused, never replaced. SaveFile is one open,
// one write and one commit of it.
class StreamedSave {
public:
    explicit StreamedSave(const QString &path);
    ~StreamedSave();
    StreamedSave(const StreamedSave &) = delete;
    StreamedSave &operator=(const StreamedSave &) = delete;

    // Empty, or the cause why the file cannot be written.
    QString open();
    // Hands the bytes to the system; after the first failure nothing more is written, and
    // commit tells it.
    void write(const char *data, qint64 size);
    // Puts the new file in the old one's place when every byte was written: empty, or the cause
    // (the old file left as it was).
    QString commit();

private:
    // The cause of a failure, and what became of the file it was to replace.
    QString failure(int error, const QString &cause = {}) const;

    QString path_;
    std::unique_ptr<QSaveFile> file_;
    int error_ = 0;
    bool hadOldFile_ = false; // a file of that name was there when the save began
};

// Reads a whole file of at most maxBytes into bytes. Anything that is not a regular file (a
// folder, a device, a pipe) is refused before it is opened, so that it can neither block nor
// mislead. Returns an empty text on success, otherwise the cause in Chinese.
QString ReadFile(const QString &path, qint64 maxBytes, QByteArray &bytes);

// The call that hands SaveFile's bytes to the system, as write(2): the count written, or -1
// with errno set. Tests put one in that fails, as a full or broken disk does; the previous one
// is returned.
using FileWriteFunction = long (*)(int descriptor, const char *data, unsigned long size);
FileWriteFunction SetFileWriteFunction(FileWriteFunction write);

} // namespace runtime

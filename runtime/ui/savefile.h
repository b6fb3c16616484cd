#pragma once

#include <QByteArray>
#include <QString>

// The one way the suite writes and reads the engineer's files: documents, case files, drawings
// and calculation sheets. A failed save never harms the file that was there before, and a file
// that cannot be read is refused with its cause before anything is changed.
namespace runtime {

// Writes the bytes to path so that afterwards either the whole new file is there or the old
// file stays byte for byte. Returns an empty text on success, otherwise the cause in Chinese,
// for the caller to tell the engineer.
QString SaveFile(const QString &path, const QByteArray &bytes);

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

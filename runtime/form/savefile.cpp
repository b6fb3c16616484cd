#include "runtime/form/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {
namespace {

long systemWrite(int descriptor, const char *data, unsigned long size) {
    return ::write(descriptor, data, size);
}

FileWriteFunction &fileWrite() {
    static FileWriteFunction write = systemWrite;
    return write;
}

// The cause of a failed system call as the engineer reads it.
QString causeText(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("磁盘空间不足");
    case EDQUOT:
        return QStringLiteral("超出磁盘配额");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有访问权限");
    case EROFS:
        return QStringLiteral("磁盘为只读");
    case ENOENT:
        return QStringLiteral("文件或文件夹不存在");
    case ENOTDIR:
        return QStringLiteral("路径中有一部分不是文件夹");
    case EIO:
        return QStringLiteral("磁盘读写错误");
    case EFBIG:
        return QStringLiteral("文件过大");
    case ENAMETOOLONG:
        return QStringLiteral("文件名太长");
    default:
        return QStringLiteral("系统错误 %1（%2）")
            .arg(error)
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString readFailure(const QString &path, const QString &cause) {
    return QStringLiteral("无法打开文件“%1”：%2。").arg(QDir::toNativeSeparators(path), cause);
}

// Hands every byte to the system, so that a full disk shows in the write that meets it.
int writeAll(int descriptor, const char *data, qint64 size) {
    qint64 left = size;
    while (left > 0) {
        errno = 0;
        const long written = fileWrite()(descriptor, data, static_cast<unsigned long>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return errno != 0 ? errno : ENOSPC; // no progress on a disk is a full disk
        data += written;
        left -= written;
    }
    return 0;
}

} // namespace

FileWriteFunction SetFileWriteFunction(FileWriteFunction write) {
    FileWriteFunction previous = fileWrite();
    fileWrite() = write ? write : systemWrite;
    return previous;
}

StreamedSave::StreamedSave(const QString &path) : path_(path) {}

StreamedSave::~StreamedSave() {
    if (file_)
        file_->cancelWriting(); // never committed: the new file goes, the old one stays
}

QString StreamedSave::open() {
    const QFileInfo target(path_);
    if (target.exists() && !target.isFile())
        return QStringLiteral("无法保存文件“%1”：它不是普通文件。")
            .arg(QDir::toNativeSeparators(path_));
    // The bytes go into a new file of a fresh name beside the old one (created exclusively, so
    // an existing link of any name is never followed) and replace the old file only when all of
    // them are on the disk.
    hadOldFile_ = target.exists();
    file_ = std::make_unique<QSaveFile>(path_);
    errno = 0;
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        const QString cause = file_->errorString();
        file_.reset();
        return failure(error, error != 0 ? QString() : cause);
    }
    return {};
}

QString StreamedSave::failure(int error, const QString &cause) const {
    return QStringLiteral("无法保存文件“%1”：%2。%3")
        .arg(QDir::toNativeSeparators(path_), cause.isEmpty() ? causeText(error) : cause,
             hadOldFile_ ? QStringLiteral("原有文件保持不变。")
                         : QStringLiteral("没有写入任何文件。"));
}

void StreamedSave::write(const char *data, qint64 size) {
    if (file_ && error_ == 0)
        error_ = writeAll(file_->handle(), data, size);
}

QString StreamedSave::commit() {
    if (!file_)
        return failure(EBADF);
    if (error_ == 0 && ::fsync(file_->handle()) != 0)
        error_ = errno;
    if (error_ != 0) {
        file_->cancelWriting(); // the new file is removed, the old one left alone
        file_.reset();
        return failure(error_);
    }
    errno = 0;
    const bool committed = file_->commit();
    const int error = errno;
    file_.reset();
    return committed ? QString() : failure(error != 0 ? error : EIO);
}

QString SaveFile(const QString &path, const QByteArray &bytes) {
    StreamedSave file(path);
    if (QString cause = file.open(); !cause.isEmpty())
        return cause;
    file.write(bytes.constData(), bytes.size());
    return file.commit();
}

QString ReadFile(const QString &path, qint64 maxBytes, QByteArray &bytes) {
    const QFileInfo info(path);
    if (!info.exists())
        return readFailure(path, QStringLiteral("文件不存在"));
    if (!info.isFile())
        return readFailure(path, info.isDir() ? QStringLiteral("它是文件夹，不是文件")
                                              : QStringLiteral("它不是普通文件（设备或管道）"));
    if (info.size() > maxBytes)
        return readFailure(path, QStringLiteral("文件太大"));
    // Opened without waiting and checked once more, in case the name was replaced meanwhile.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return readFailure(path, causeText(errno));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return readFailure(path, QStringLiteral("它不是普通文件（设备或管道）"));
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return readFailure(path, file.errorString());
    }
    bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return readFailure(path, QStringLiteral("文件太大"));
    return {};
}

} // namespace runtime

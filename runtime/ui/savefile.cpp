/*
 * Saves and reads whole files, turning each failure into a Chinese message. SaveFile writes
 * through QSaveFile, which replaces the target only on commit. ReadFile checks what the path is
 * and how big it is before opening it.
 */
#include "runtime/ui/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace runtime {

QString SaveFile(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("无法写入文件 %1：%2").arg(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The cause is read before cancelWriting, so the message names the failed write itself.
        const QString cause = file.errorString();
        file.cancelWriting();
        return QStringLiteral("无法写入文件 %1：%2").arg(path, cause);
    }
    if (!file.commit())
        return QStringLiteral("无法写入文件 %1：%2").arg(path, file.errorString());
    return {};
}

QString ReadFile(const QString &path, qint64 maxBytes, QByteArray &bytes) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("文件 %1 不存在。").arg(path);
    if (!info.isFile())
        return QStringLiteral("%1 不是普通文件，不能打开。").arg(path);
    if (info.size() > maxBytes)
        return QStringLiteral("文件 %1 太大，不能打开。").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("无法读取文件 %1：%2").arg(path, file.errorString());
    // One byte past maxBytes is asked for, so a file that grew after the size check is still
    // refused.
    bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return QStringLiteral("文件 %1 太大，不能打开。").arg(path);
    return {};
}

} // namespace runtime

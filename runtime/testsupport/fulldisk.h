#pragma once

// A really full disk for the tests of saving: a small tmpfs mounted on a temporary folder and
// filled up to its last byte. Mounting needs root, as the tests run in CI; elsewhere the
// disk is not ready and the test skips.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

namespace formtest {

class FullDisk {
public:
    FullDisk() {
        mountPoint_ = QFile::encodeName(folder_.path());
        mounted_ = ::geteuid() == 0 &&
                   ::mount("cranetest", mountPoint_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk() {
        if (mounted_)
            ::umount(mountPoint_.constData());
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool ready() const { return mounted_; }
    QString filePath(const QString &name) const { return folder_.filePath(name); }

    // Takes every free byte that is left, once the files the test needs are in place.
    void fill() const {
        QFile filler(folder_.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        while (filler.write(block.left(1)) > 0) {
        }
    }

private:
    QTemporaryDir folder_;
    QByteArray mountPoint_;
    bool mounted_ = false;
};

} // namespace formtest

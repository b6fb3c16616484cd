/*
 * Exercises runtime::SaveFile and runtime::ReadFile inside temporary folders. Saving twice must
 * leave only the last bytes and no side files. A write function that fails partway, or a full
 * disk, must leave the earlier file as it was. Links placed beside the target must not be written
 * through. Reading must refuse pipes, devices, folders and missing paths without touching the
 * output buffer. The failing writer is installed with SetFileWriteFunction, and the previous
 * writer is put back right after each save, so later saves use it again.
 */
#include "runtime/form/savefile.h"
#include "runtime/testsupport/fulldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Yields the marker "(missing)" when the file cannot be opened, so a comparison with expected
// bytes fails visibly instead of matching an empty read.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A failed check returns from this helper only; QTest records the failure, but the calling test
// carries on.
void writePlain(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A disk that takes the first 100 bytes of a save and then fails, as a broken disk does.
long failAfterHundredBytes(int descriptor, const char *data, unsigned long size) {
    // The count is static, so it carries across the calls of one save. The failing call resets it
    // to zero, so the next install starts fresh. Example: a 4096-byte save gets 100 bytes on the
    // first call, and the second call finds 100 taken and fails with EIO.
    static unsigned long taken = 0;
    if (taken >= 100) {
        taken = 0;
        errno = EIO;
        return -1;
    }
    // Caps each write so the total handed on never passes 100 bytes before the failure.
    const unsigned long piece = std::min(size, 100 - taken);
    taken += piece;
    return ::write(descriptor, data, piece);
}

} // namespace

class SaveFileTest : public QObject {
    Q_OBJECT
private slots:
    void savesAndReplaces();
    void failedWriteKeepsOldFile();
    void fullDiskKeepsOldFile();
    void neverFollowsLinkBesideTheFile();
    void readRefusesWhatIsNotARegularFile_data();
    void readRefusesWhatIsNotARegularFile();
};

void SaveFileTest::savesAndReplaces() {
    QTemporaryDir folder;
    const QString path = folder.filePath("doc.xyz");
    QCOMPARE(runtime::SaveFile(path, "first"), QString());
    QCOMPARE(runtime::SaveFile(path, "second"), QString());
    QCOMPARE(contents(path), QByteArray("second"));
    QByteArray read;
    QCOMPARE(runtime::ReadFile(path, 6, read), QString());
    QCOMPARE(read, QByteArray("second"));
    // A limit of 6 accepts the 6-byte file exactly; a limit of 5 must be refused with the
    // too-large message.
    QVERIFY(runtime::ReadFile(path, 5, read).contains("文件太大"));
    // Hidden entries are listed too, so a leftover dot-file from either save would show; only the
    // target may remain.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.xyz"});
}

void SaveFileTest::failedWriteKeepsOldFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("doc.xyz");
    writePlain(path, "old section");
    // The returned writer is kept so it can be restored straight after the failing save; leaving
    // the failing one in place would break every later save.
    const auto previous = runtime::SetFileWriteFunction(failAfterHundredBytes);
    const QString failure = runtime::SaveFile(path, QByteArray(4096, 'n'));
    runtime::SetFileWriteFunction(previous);
    QVERIFY2(failure.contains("磁盘读写错误") && failure.contains("原有文件保持不变"),
             qPrintable(failure));
    QCOMPARE(contents(path), QByteArray("old section"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.xyz"});

    // A new file that fails says that nothing was written, not that an old file stayed.
    const QString fresh = folder.filePath("new.xyz");
    runtime::SetFileWriteFunction(failAfterHundredBytes);
    const QString freshFailure = runtime::SaveFile(fresh, QByteArray(4096, 'n'));
    runtime::SetFileWriteFunction(previous);
    QVERIFY2(freshFailure.contains("没有写入任何文件") && !freshFailure.contains("原有文件"),
             qPrintable(freshFailure));
    QVERIFY(!QFile::exists(fresh));
}

void SaveFileTest::fullDiskKeepsOldFile() {
    const formtest::FullDisk disk;
    // FullDisk needs a small mount of its own; without one the test is skipped rather than failed.
    if (!disk.ready())
        QSKIP("no small disk of its own can be mounted here (needs root)");
    const QString path = disk.filePath("doc.xyz");
    writePlain(path, QByteArray(112, 'o'));
    // The disk is filled only after the 112-byte file exists, so there is an old file to keep when
    // space runs out.
    disk.fill();
    const QString failure = runtime::SaveFile(path, QByteArray(8192, 'n'));
    QVERIFY2(failure.contains("磁盘空间不足"), qPrintable(failure));
    QCOMPARE(contents(path), QByteArray(112, 'o'));
    // Besides the document, only the entry named filler may be present; no part of the failed save
    // may be left behind.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"doc.xyz", "filler"}));
}

void SaveFileTest::neverFollowsLinkBesideTheFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("doc.xyz");
    const QString victim = folder.filePath("victim");
    writePlain(victim, "untouched");
    // Links to victim sit at several names made of the document's path plus a suffix; writing
    // through any of them would change victim's content.
    for (const char *suffix : {".saving", ".tmp", ".new", "~"})
        QVERIFY(QFile::link(victim, path + suffix));
    QCOMPARE(runtime::SaveFile(path, "section"), QString());
    QCOMPARE(contents(path), QByteArray("section"));
    QCOMPARE(contents(victim), QByteArray("untouched"));
}

void SaveFileTest::readRefusesWhatIsNotARegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    // The kind column is either a name made inside the temporary folder or an absolute path used
    // as it is; cause is text the failure message must hold.
    QTest::newRow("pipe") << "pipe"
                          << "不是普通文件";
    QTest::newRow("device") << "/dev/zero"
                            << "不是普通文件";
    QTest::newRow("folder") << "folder"
                            << "是文件夹";
    QTest::newRow("missing") << "missing"
                             << "文件不存在";
}

void SaveFileTest::readRefusesWhatIsNotARegularFile() {
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    QTemporaryDir folder;
    // "missing" is never created, so it names a path that does not exist.
    const QString path = kind.startsWith('/') ? kind : folder.filePath(kind);
    if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir(folder.path()).mkdir(kind));
    QByteArray bytes("before");
    // Opening a FIFO for reading with no writer blocks under POSIX, so the pipe row would hang the
    // run if ReadFile opened it that way.
    const QString failure = runtime::ReadFile(path, 112, bytes); // must not block
    QVERIFY2(failure.contains(cause), qPrintable(failure));
    // The buffer must keep its earlier content on every refusal.
    QCOMPARE(bytes, QByteArray("before"));
}

QTEST_GUILESS_MAIN(SaveFileTest)
#include "tst_savefile.moc"

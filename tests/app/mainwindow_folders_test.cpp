#include "VX_settings.h"
#include "hdrmainwindow.h"
#include "testregistry.h"
#include "unreadablefile.h"
#include "windowtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), qint64(content.size()));
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A restore-point-like tree: a project file, a hidden file, a data folder and a hidden subfolder.
void makeTree(const QString& root)
{
    writeFile(root + "/undo.zarnProject", "project");
    writeFile(root + "/.hidden", "hidden");
    writeFile(root + "/undo.zarndata/CMap0000.dat", "pixels");
    writeFile(root + "/.cache/inner/x.bin", "x");
}
} // namespace

class MainWindowFoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void removeDirCases()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        // Nothing there counts as removed.
        QVERIFY(HDRMainWindow::removeDir(root + "/none"));
        // A file is no folder: refused and kept.
        writeFile(root + "/file.txt", "keep");
        QVERIFY(!HDRMainWindow::removeDir(root + "/file.txt"));
        QCOMPARE(readFile(root + "/file.txt"), QByteArray("keep"));
        // A whole tree with hidden entries goes.
        makeTree(root + "/tree");
        QVERIFY(HDRMainWindow::removeDir(root + "/tree"));
        QVERIFY(!QFileInfo::exists(root + "/tree"));
    }

    void removeDirDoesNotFollowLinks()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        writeFile(root + "/outside/precious.txt", "work");
        writeFile(root + "/tree/a.txt", "a");
        QVERIFY(QFile::link(root + "/outside", root + "/tree/folderlink"));
        QVERIFY(QFile::link(root + "/outside/precious.txt", root + "/tree/filelink"));
        QVERIFY(HDRMainWindow::removeDir(root + "/tree"));
        QVERIFY(!QFileInfo::exists(root + "/tree"));
        QCOMPARE(readFile(root + "/outside/precious.txt"), QByteArray("work"));
        // A link named as the folder itself is refused; its target stays.
        QVERIFY(QFile::link(root + "/outside", root + "/toplink"));
        QVERIFY(!HDRMainWindow::removeDir(root + "/toplink"));
        QCOMPARE(readFile(root + "/outside/precious.txt"), QByteArray("work"));
    }

    void copyDirCopiesTreesWithHiddenEntries()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        makeTree(root + "/src");
        // The destination does not exist yet: a subfolder creates it.
        QVERIFY(HDRMainWindow::copyDir(root + "/src", root + "/dst", true));
        for (const char* name : {"/undo.zarnProject", "/.hidden", "/undo.zarndata/CMap0000.dat", "/.cache/inner/x.bin"})
            QCOMPARE(readFile(root + "/dst" + name), readFile(root + "/src" + name));
    }

    void copyDirFailures()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        // Missing source: false, nothing created.
        QVERIFY(!HDRMainWindow::copyDir(root + "/none", root + "/d1", true));
        QVERIFY(!QFileInfo::exists(root + "/d1"));
        // Only files and no destination folder: nothing can be copied.
        writeFile(root + "/flat/a.txt", "a");
        QVERIFY(!HDRMainWindow::copyDir(root + "/flat", root + "/d2", true));
        QVERIFY(!QFileInfo::exists(root + "/d2/a.txt"));
        // Without overwrite, existing files fail and stay; missing ones are still copied.
        makeTree(root + "/src");
        writeFile(root + "/dst/undo.zarnProject", "older");
        QVERIFY(!HDRMainWindow::copyDir(root + "/src", root + "/dst", false));
        QCOMPARE(readFile(root + "/dst/undo.zarnProject"), QByteArray("older"));
        QCOMPARE(readFile(root + "/dst/.hidden"), QByteArray("hidden"));
        // With overwrite they are replaced.
        QVERIFY(HDRMainWindow::copyDir(root + "/src", root + "/dst", true));
        QCOMPARE(readFile(root + "/dst/undo.zarnProject"), QByteArray("project"));
    }

    // A copy over an existing file that fails halfway keeps the old file whole.
    void copyDirOverAnExistingFileKeepsItWhenTheCopyFails()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        writeFile(root + "/src/sub/a.txt", "new");
        QVERIFY(QDir().mkpath(root + "/src"));
        QVERIFY(!MakeUncopyableFile(root + "/src").isEmpty());
        const QString name = UncopyableFileName();
        writeFile(root + "/dst/" + name, "older");
        QVERIFY(!HDRMainWindow::copyDir(root + "/src", root + "/dst", true));
        QCOMPARE(readFile(root + "/dst/" + name), QByteArray("older"));
        QCOMPARE(readFile(root + "/dst/sub/a.txt"), QByteArray("new"));
        QCOMPARE(QDir(root + "/dst").entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // What is no regular file (a FIFO, whose open would wait for a writer for
    // ever; a socket) is passed by; the rest of the tree is copied.
    void copyDirPassesByWhatIsNoRegularFile()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        writeFile(root + "/src/sub/a.txt", "a");
        writeFile(root + "/src/b.txt", "b");
        QVERIFY(::mkfifo(QFile::encodeName(root + "/src/pipe.dat").constData(), 0600) == 0);
        QVERIFY(::mkfifo(QFile::encodeName(root + "/src/sub/pipe.dat").constData(), 0600) == 0);
        const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(sock >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketName = QFile::encodeName(root + "/src/socket");
        QVERIFY(size_t(socketName.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, socketName.constData(), size_t(socketName.size()));
        QVERIFY(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        ::close(sock);
        QVERIFY(HDRMainWindow::copyDir(root + "/src", root + "/dst", true));
        QCOMPARE(readFile(root + "/dst/sub/a.txt"), QByteArray("a"));
        QCOMPARE(readFile(root + "/dst/b.txt"), QByteArray("b"));
        QCOMPARE(QDir(root + "/dst").entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"b.txt", "sub"}));
        QCOMPARE(
            QDir(root + "/dst/sub").entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"a.txt"});
    }

    void copyDirDoesNotFollowLinks()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        writeFile(root + "/outside/big.bin", "secret");
        writeFile(root + "/src/sub/a.txt", "a");
        QVERIFY(QFile::link(root + "/outside", root + "/src/sub/folderlink"));
        QVERIFY(QFile::link(root + "/outside/big.bin", root + "/src/filelink"));
        QVERIFY(HDRMainWindow::copyDir(root + "/src", root + "/dst", true));
        QCOMPARE(readFile(root + "/dst/sub/a.txt"), QByteArray("a"));
        QVERIFY(!QFileInfo::exists(root + "/dst/sub/folderlink"));
        QVERIFY(!QFileInfo::exists(root + "/dst/filelink"));
    }

    // A tree beyond the bound of a copy, by bytes (a file's length, not the
    // room it takes) or by entries, is refused before anything is written;
    // one at the bound is copied whole. Without a bound of its own a copy
    // takes no more entries than a restore point holds.
    void copyDirIsBounded()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        writeFile(root + "/src/a.bin", QByteArray(1000, 'a'));
        writeFile(root + "/src/sub/b.bin", QByteArray(24, 'b'));
        // a.bin, sub, sub/b.bin: 1024 bytes in 3 entries.
        struct SCase {
            const char* name;
            quint64 bytes, entries;
            bool copied;
        };
        for (const SCase& c : {SCase{"at the bound", 1024, 3, true}, SCase{"a byte more", 1023, 3, false},
                               SCase{"an entry more", 1024, 2, false}}) {
            const QString target = root + "/dst-" + QString::fromLatin1(c.name);
            QCOMPARE(HDRMainWindow::copyDir(root + "/src", target, true, c.bytes, c.entries), c.copied);
            QVERIFY2(QFileInfo::exists(target) == c.copied, c.name);
            if (c.copied)
                QCOMPARE(readFile(target + "/sub/b.bin"), QByteArray(24, 'b'));
        }
        // Length counts, not the room on the disk.
        QFile sparse(root + "/sparse/big.bin");
        QVERIFY(QDir().mkpath(root + "/sparse/sub"));
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(1) << 30));
        sparse.close();
        QVERIFY(!HDRMainWindow::copyDir(root + "/sparse", root + "/dst-sparse", true, quint64(1) << 29, 16));
        QVERIFY(!QFileInfo::exists(root + "/dst-sparse"));
        for (quint64 i = 0; i <= HDRMainWindow::kRestorePointEntries; ++i)
            QVERIFY(QDir().mkpath(root + QStringLiteral("/many/sub/%1").arg(i)));
        QVERIFY(!HDRMainWindow::copyDir(root + "/many", root + "/dst-many", true));
        QVERIFY(!QFileInfo::exists(root + "/dst-many"));
    }

    void bufferListsWriteAndRead()
    {
        QTemporaryDir dir;
        const int oldMode = VX_UI_GetBufferCompressionMode();
        for (int mode : {0, 1}) {
            VX_UI_SetBufferCompressionMode(mode);
            std::vector<unsigned char> rgb(5 * 3 * 6), mask(5 * 3 * 2);
            for (size_t i = 0; i < rgb.size(); ++i)
                rgb[i] = static_cast<unsigned char>(i * 7);
            for (size_t i = 0; i < mask.size(); ++i)
                mask[i] = static_cast<unsigned char>(200 - i);
            QString names[3] = {dir.filePath("rgb.dat"), dir.filePath("skipped.dat"), dir.filePath("mask.dat")};
            unsigned char* buffers[3] = {rgb.data(), nullptr, mask.data()};
            int widths[3] = {5, 5, 5}, heights[3] = {3, 3, 3}, sizes[3] = {6, 6, 2};
            {
                CaptureCout out;
                QCOMPARE(HDRMainWindow::MT_SaveDataBuffer(3, names, buffers, widths, heights, sizes), 0);
                QVERIFY(out.Text().startsWith("MT_SaveDataBuffer - Error:0 - Time: "));
                QVERIFY(out.Text().trimmed().endsWith(" ms"));
            }
            QVERIFY(!QFileInfo::exists(names[1]));
            const QByteArray stored = readFile(names[0]);
            if (mode) {
                // The big-endian count of the uncompressed bytes leads a compressed file.
                QCOMPARE(stored.left(4), QByteArray("\x00\x00\x00\x5a", 4));
            } else {
                QCOMPARE(stored.size(), qsizetype(rgb.size()));
            }
            std::vector<unsigned char> rgbIn(rgb.size()), maskIn(mask.size());
            unsigned char* in[3] = {rgbIn.data(), nullptr, maskIn.data()};
            QCOMPARE(HDRMainWindow::MT_LoadDataBuffer(3, names, in, widths, heights, sizes), 0);
            QVERIFY(rgbIn == rgb);
            QVERIFY(maskIn == mask);
        }
        VX_UI_SetBufferCompressionMode(oldMode);
    }

    void bufferListFailures()
    {
        QTemporaryDir dir;
        std::vector<unsigned char> a(4 * 4 * 6, 1), b(4 * 4 * 6, 2), c(4 * 4 * 6, 3);
        QString names[3] = {dir.filePath("no/such/folder/a.dat"), dir.filePath("b.dat"), dir.filePath("c.dat")};
        unsigned char* buffers[3] = {a.data(), b.data(), c.data()};
        int widths[3] = {4, 4, 4}, heights[3] = {4, 4, 4}, sizes[3] = {6, 6, 6};
        {
            CaptureCout out;
            QCOMPARE(HDRMainWindow::MT_SaveDataBuffer(3, nullptr, buffers, widths, heights, sizes), -2);
            QCOMPARE(HDRMainWindow::MT_LoadDataBuffer(3, names, buffers, widths, nullptr, sizes), -2);
            QVERIFY(out.Text().contains("MT_SaveDataBuffer - Error:-2"));
            QVERIFY(out.Text().contains("MT_LoadDataBuffer - Error:-2"));
        }
        QCOMPARE(HDRMainWindow::MT_SaveDataBuffer(0, names, buffers, widths, heights, sizes), 0);
        // Only the first file cannot be opened: the call reports 1.
        QCOMPARE(HDRMainWindow::MT_SaveDataBuffer(3, names, buffers, widths, heights, sizes), 1);
        QVERIFY(QFileInfo::exists(names[2]));
        // A short or damaged file is refused and leaves the buffer as it was.
        writeFile(names[1], QByteArray("\x00\x00\x00\x60garbage", 11));
        std::vector<unsigned char> target(b.size(), 9);
        unsigned char* in[1] = {target.data()};
        QVERIFY(HDRMainWindow::MT_LoadDataBuffer(1, &names[1], in, widths, heights, sizes) != 0);
        QVERIFY(std::all_of(target.begin(), target.end(), [](unsigned char v) { return v == 9; }));
    }
};

ZO_REGISTER_TEST(MainWindowFoldersTest)
#include "mainwindow_folders_test.moc"

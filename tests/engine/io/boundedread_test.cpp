#include "io/VX_boundedread.h"

#include "../../strayfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A file of `length` bytes that takes no room on the disk.
bool makeSparse(const QString& path, qint64 length)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(length);
}

bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

bool write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Every kind of thing a name may hold, against a bound of 100 bytes: only a
// regular file within it is read, and a sparse file counts by its length.
TEST(BoundedRead, OnlyRegularFilesWithinTheBoundAreRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fits = dir.filePath(QStringLiteral("fits.ini")), exact = dir.filePath(QStringLiteral("exact.ini")),
                  sparse = dir.filePath(QStringLiteral("sparse.ini")), fifo = dir.filePath(QStringLiteral("fifo.ini")),
                  folder = dir.filePath(QStringLiteral("folder.ini")), zero = dir.filePath(QStringLiteral("zero.ini")),
                  missing = dir.filePath(QStringLiteral("missing.ini"));
    ASSERT_TRUE(write(fits, "[a]\nb=1\n"));
    ASSERT_TRUE(write(exact, QByteArray(100, 'x')));
    ASSERT_TRUE(makeSparse(sparse, qint64(3) << 30));
    ASSERT_TRUE(makeFifo(fifo));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));

    const struct {
        QString path;
        EReadCheck check;
        qint64 length;
    } cases[] = {
        {fits, EReadCheck::Fits, 8},
        {exact, EReadCheck::Fits, 100},
        {sparse, EReadCheck::TooLong, qint64(3) << 30},
        {fifo, EReadCheck::NotRegular, 0},
        {folder, EReadCheck::NotRegular, 0},
        {zero, EReadCheck::NotRegular, 0},
        {missing, EReadCheck::Missing, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        qint64 length = -1;
        EXPECT_EQ(VX_CheckReadable(c.path, 100, &length), c.check);
        EXPECT_EQ(length, c.length);
        QByteArray data("left over");
        EReadCheck why = EReadCheck::Fits;
        EXPECT_EQ(VX_ReadWholeFile(c.path, 100, &data, &why), c.check == EReadCheck::Fits);
        EXPECT_EQ(why, c.check);
        if (c.check != EReadCheck::Fits) {
            EXPECT_TRUE(data.isEmpty());
        }
    }
    QByteArray data;
    ASSERT_TRUE(VX_ReadWholeFile(fits, 100, &data));
    EXPECT_EQ(data, QByteArray("[a]\nb=1\n"));
    EXPECT_TRUE(VX_ReadRefusalText(sparse, EReadCheck::TooLong, 100).contains(QStringLiteral("3221225472")));
}

// A settings file that is refused is neither read nor written: the caller
// sees the defaults, and what it writes leaves the file as it was.
TEST(BoundedRead, RefusedSettingsFileStaysAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString big = dir.filePath(QStringLiteral("big.ini")), fifo = dir.filePath(QStringLiteral("fifo.ini"));
    QByteArray text = "[General]\nkey=stored\n";
    text.append(QByteArray(200, '#'));
    ASSERT_TRUE(write(big, text));
    ASSERT_TRUE(makeFifo(fifo));
    for (const QString& path : {big, fifo}) {
        SCOPED_TRACE(path.toStdString());
        {
            CIniFile ini(path, 100);
            EXPECT_TRUE(ini.refused());
            EXPECT_FALSE(ini->contains(QStringLiteral("key")));
            ini->setValue(QStringLiteral("key"), QStringLiteral("new"));
            ini->sync();
        }
        QFileInfo info(path);
        EXPECT_EQ(info.isFile(), path == big);
    }
    EXPECT_EQ(contentOf(big), text);
    // Within its bound the same file is an ordinary settings file.
    CIniFile ini(big, 1000);
    EXPECT_FALSE(ini.refused());
    EXPECT_EQ(ini->value(QStringLiteral("key")).toString(), QStringLiteral("stored"));
    // A missing file is read as empty and may be written.
    const QString fresh = dir.filePath(QStringLiteral("fresh.ini"));
    {
        CIniFile created(fresh, EReadKind::Note);
        EXPECT_FALSE(created.refused());
        created->setValue(QStringLiteral("a"), 1);
    }
    EXPECT_TRUE(contentOf(fresh).contains("a=1"));
}

// A settings writer reads the lock file it finds beside the file first: with
// anything but a lock file there the settings are read, but not written.
TEST(BoundedRead, SettingsBesideAStrayLockFileAreReadButNotWritten)
{
    for (const EStray kind : {EStray::Fifo, EStray::ZeroLink, EStray::Sparse}) {
        SCOPED_TRACE(StrayName(kind));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("options.ini"));
        const QByteArray text = "[General]\nkey=stored\n";
        ASSERT_TRUE(write(path, text));
        const QString lock = path + QStringLiteral(".lock");
        ASSERT_TRUE(MakeStray(lock, kind));
        EXPECT_FALSE(VX_SettingsLockClear(path));
        // A reader that opens the FIFO is let go, so that a writer which
        // waits on it fails here instead of hanging.
        CStrayFifoWatch watch(kind == EStray::Fifo ? QStringList{lock} : QStringList());
        {
            CIniFile ini(path, EReadKind::Settings);
            EXPECT_FALSE(ini.refused());
            EXPECT_TRUE(ini.dropsWrites());
            EXPECT_EQ(ini->value(QStringLiteral("key")).toString(), QStringLiteral("stored"));
            ini->setValue(QStringLiteral("key"), QStringLiteral("new"));
            ini->sync();
        }
        EXPECT_TRUE(watch.Opened().isEmpty());
        EXPECT_EQ(contentOf(path), text);
        EXPECT_TRUE(IsStillStray(lock, kind));
    }
    // A lock file a killed writer left is what the writer takes over.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("options.ini"));
    ASSERT_TRUE(write(path + QStringLiteral(".lock"), "123\nzarn-orvella\nhost\n"));
    EXPECT_TRUE(VX_SettingsLockClear(path));
    EXPECT_TRUE(VX_SettingsLockClear(dir.filePath(QStringLiteral("fresh.ini"))));
}

// Keys set on settings that lie on a copy stay in that copy: its sync fails
// and writes no file (none at the root of the file system, where a link of
// the copy once led), and no copy made at the same time or later sees them,
// however often a descriptor's number comes round again.
TEST(BoundedRead, KeysSetOnACopyReachNoFileAndNoOtherCopy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("options.ini"));
    const QByteArray text = "[General]\nkey=stored\n";
    ASSERT_TRUE(write(path, text));
    ASSERT_TRUE(MakeStray(path + QStringLiteral(".lock"), EStray::Sparse));
    const auto atRoot = [] {
        return QDir(QStringLiteral("/"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList rootBefore = atRoot();
    const auto expectStored = [](const QSettings& settings) {
        EXPECT_EQ(settings.value(QStringLiteral("key")).toString(), QStringLiteral("stored"));
        EXPECT_FALSE(settings.contains(QStringLiteral("only")));
    };
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        {
            CIniFile ini(path, EReadKind::Settings);
            ASSERT_TRUE(ini.dropsWrites());
            expectStored(*ini);
            ini->setValue(QStringLiteral("key"), QStringLiteral("new"));
            ini->setValue(QStringLiteral("only"), round);
            ini->sync();
            EXPECT_NE(ini->status(), QSettings::NoError);
            // The copy itself keeps what was set on it.
            EXPECT_EQ(ini->value(QStringLiteral("key")).toString(), QStringLiteral("new"));
            const std::unique_ptr<QSettings> beside = VX_SettingsOnCopy(text);
            ASSERT_TRUE(beside);
            expectStored(*beside);
        }
        {
            const std::unique_ptr<QSettings> bare = VX_SettingsOnCopy(text);
            ASSERT_TRUE(bare);
            expectStored(*bare);
            bare->setValue(QStringLiteral("only"), round);
            bare->sync();
            EXPECT_NE(bare->status(), QSettings::NoError);
        }
        const std::unique_ptr<QSettings> later = VX_SettingsOnCopy(text);
        ASSERT_TRUE(later);
        expectStored(*later);
        const CIniFile again(path, EReadKind::Settings);
        expectStored(*again);
    }
    EXPECT_EQ(contentOf(path), text);
    EXPECT_EQ(atRoot(), rootBefore);
}

// Settings on a copy tell, as the file's own would, whether their lines were read whole.
TEST(BoundedRead, SettingsOnACopyTellWhetherTheyWereReadWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        QByteArray text;
        QSettings::Status status;
    } cases[] = {
        {"[General]\nkey=stored\n", QSettings::NoError},
        {"[General]\nkey=stored\nno key on this line\n", QSettings::FormatError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QSettings::Status parsed = QSettings::AccessError;
        const std::unique_ptr<QSettings> copy = VX_SettingsOnCopy(c.text, &parsed);
        ASSERT_TRUE(copy);
        EXPECT_EQ(parsed, c.status);
        EXPECT_EQ(copy->value(QStringLiteral("key")).toString(), QStringLiteral("stored"));
        const QString path = dir.filePath(QStringLiteral("options.ini"));
        ASSERT_TRUE(write(path, c.text));
        const QString lock = path + QStringLiteral(".lock");
        QFile::remove(lock);
        EXPECT_EQ(CIniFile(path, EReadKind::Settings).status(), c.status);
        ASSERT_TRUE(MakeStray(lock, EStray::Sparse));
        const CIniFile beside(path, EReadKind::Settings);
        ASSERT_TRUE(beside.dropsWrites());
        EXPECT_EQ(beside.status(), c.status);
        QFile::remove(lock);
    }
}

// A folder is measured by the lengths of its files and by its entries, and
// the walk ends at the first bound it passes; links and special files are
// named and never followed.
TEST(BoundedRead, FolderMeasureCountsBytesEntriesAndOthers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("kept"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/a/b")));
    ASSERT_TRUE(write(root + QStringLiteral("/a/one.dat"), QByteArray(10, 'x')));
    ASSERT_TRUE(makeSparse(root + QStringLiteral("/a/b/two.dat"), 1000));
    ASSERT_TRUE(makeFifo(root + QStringLiteral("/pipe")));
    ASSERT_TRUE(QFile::link(dir.path(), root + QStringLiteral("/up")));

    const SFolderMeasure all = VX_MeasureFolder(root, 1 << 20, 100);
    EXPECT_FALSE(all.exceeded);
    EXPECT_EQ(all.bytes, 1010u);
    EXPECT_EQ(all.entries, 6u);
    QStringList others = all.others;
    others.sort();
    EXPECT_EQ(others, (QStringList{QStringLiteral("pipe"), QStringLiteral("up")}));
    EXPECT_TRUE(all.fits(1010, 6));
    EXPECT_FALSE(all.fits(1009, 6));
    EXPECT_FALSE(all.fits(1010, 5));

    EXPECT_TRUE(VX_MeasureFolder(root, 100, 100).exceeded);
    EXPECT_TRUE(VX_MeasureFolder(root, 1 << 20, 3).exceeded);
    EXPECT_EQ(VX_MeasureFolder(dir.filePath(QStringLiteral("none")), 0, 0).entries, 0u);
}

// Many empty folders weigh nothing in bytes but stop the walk at the entry bound.
TEST(BoundedRead, EmptyFoldersCountAsEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::number(i)));
    const SFolderMeasure m = VX_MeasureFolder(dir.path(), 0, 200);
    EXPECT_EQ(m.bytes, 0u);
    EXPECT_TRUE(m.exceeded);
    EXPECT_EQ(m.entries, 201u);
}

namespace
{
// A folder of every kind of entry a listing tells apart: plain files (one
// sparse), a hidden one, a folder, a FIFO, a link to a file, a dangling link
// and names that differ only in case or ending.
struct SListingFixture {
    QTemporaryDir dir;
    QString root;
    SListingFixture() : root(dir.path())
    {
        write(root + QStringLiteral("/a.ini"), QByteArray(10, 'a'));
        makeSparse(root + QStringLiteral("/b.ini"), 1000);
        write(root + QStringLiteral("/.hidden.ini"), "h");
        write(root + QStringLiteral("/c.txt"), "ccc");
        write(root + QStringLiteral("/UPPER.INI"), "u");
        QDir(root).mkdir(QStringLiteral("sub.ini"));
        makeFifo(root + QStringLiteral("/pipe.ini"));
        QFile::link(root + QStringLiteral("/a.ini"), root + QStringLiteral("/link.ini"));
        QFile::link(root + QStringLiteral("/gone"), root + QStringLiteral("/dangling.ini"));
    }
    static constexpr quint64 kEntries = 9;
};
} // namespace

// A listing gives the names a QDir listing of the same filters gives, and
// counts every entry it looks at and the lengths of the regular files it
// lists; a file beyond the reader's own bound weighs nothing.
TEST(BoundedRead, FolderListingCountsEntriesAndListedBytes)
{
    const SListingFixture f;
    ASSERT_TRUE(f.dir.isValid());
    const QStringList ini{QStringLiteral("*.ini")};
    const struct {
        const char* name;
        QStringList patterns;
        QDir::Filters filters;
        qint64 fileBound;
        QStringList listed;
        quint64 bytes;
    } cases[] = {
        {"files", ini, QDir::Files, -1, {"UPPER.INI", "a.ini", "b.ini", "link.ini"}, 1021},
        {"case-sensitive", ini, QDir::Files | QDir::CaseSensitive, -1, {"a.ini", "b.ini", "link.ini"}, 1020},
        {"hidden files",
         ini,
         QDir::Files | QDir::Hidden | QDir::CaseSensitive,
         -1,
         {".hidden.ini", "a.ini", "b.ini", "link.ini"},
         1021},
        {"no links", ini, QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive, -1, {"a.ini", "b.ini"}, 1010},
        {"folders", ini, QDir::Dirs, -1, {"sub.ini"}, 0},
        {"system entries", ini, QDir::System, -1, {"dangling.ini", "pipe.ini"}, 0},
        {"every name", {}, QDir::Files, -1, {"UPPER.INI", "a.ini", "b.ini", "c.txt", "link.ini"}, 1024},
        {"two patterns", {QStringLiteral("*.txt"), QStringLiteral("a.*")}, QDir::Files, -1, {"a.ini", "c.txt"}, 13},
        {"beyond the file bound", ini, QDir::Files | QDir::CaseSensitive, 100, {"a.ini", "b.ini", "link.ini"}, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWalkBudget budget(SWalkBound{100, 1 << 20});
        EXPECT_EQ(VX_ListFolder(f.root, c.patterns, c.filters, budget, c.fileBound), c.listed);
        EXPECT_FALSE(budget.exceeded());
        EXPECT_EQ(budget.entries(), SListingFixture::kEntries);
        EXPECT_EQ(budget.bytes(), c.bytes);
    }
    CWalkBudget budget(EWalkKind::Presets);
    EXPECT_TRUE(VX_ListFolder(f.root + QStringLiteral("/none"), ini, QDir::Files, budget).isEmpty());
    EXPECT_EQ(budget.entries(), 0u);
}

// A walk ends at the first entry beyond either bound, whatever it matches,
// and lists no more than the bound; a budget spent on one folder lists
// nothing of the next.
TEST(BoundedRead, FolderListingEndsAtItsBound)
{
    const SListingFixture f;
    ASSERT_TRUE(f.dir.isValid());
    const struct {
        const char* name;
        SWalkBound bound;
    } cases[] = {
        {"entries", {3, 1 << 20}},
        {"bytes", {100, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWalkBudget budget(c.bound);
        const QStringList listed = VX_ListFolder(f.root, {}, QDir::Files | QDir::Hidden, budget);
        EXPECT_TRUE(budget.exceeded());
        EXPECT_LE(budget.entries(), c.bound.entries);
        EXPECT_LE(budget.bytes(), c.bound.bytes);
        EXPECT_LE(quint64(listed.size()), c.bound.entries);
        EXPECT_FALSE(listed.contains(QStringLiteral("b.ini")) && c.bound.bytes < 1000);
        EXPECT_TRUE(budget.exceededText(f.root).contains(f.root));
        const quint64 entries = budget.entries();
        EXPECT_TRUE(VX_ListFolder(f.root, {}, QDir::Files, budget).isEmpty());
        EXPECT_EQ(budget.entries(), entries);
    }
    // The bound itself fits.
    CWalkBudget exact(SWalkBound{SListingFixture::kEntries, 1024});
    EXPECT_EQ(VX_ListFolder(f.root, {}, QDir::Files, exact).size(), 5);
    EXPECT_FALSE(exact.exceeded());
}

/*
 * Runs the add-on loading, import and clean-up functions against real files in a temporary folder
 * and checks the records they fill, the log text they write and the files left on disk. The
 * fixture builds packages, installed lists and payload files; scan() and cleanup() then run one
 * operation on that folder and return its log as a single string. The disk is the only state
 * shared between these steps, so a test has to write everything before it calls the operation.
 * Names begin with a, b, c and so on because packages land in the table in name order, which ties
 * each package to a fixed index.
 */
#include "addonimport.h"
#include "addontable.h"

#include "io/VX_boundedread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sstream>

#include <sys/stat.h>

namespace
{
// Creates missing parent folders first, so callers can name a file in a folder that does not exist
// yet. A failed ASSERT returns from this helper only: the failure is recorded, but the calling
// test goes on.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(content), qint64(content.size()));
}

// A per-user folder with an "Addons/" tree in a temporary directory.
class AddonFolder : public ::testing::Test
{
protected:
    // Both paths end in a slash, so tests append file names directly. They are also compared with
    // log text, where a changed slash would break the match.
    QString U() const { return m_dir.path() + QStringLiteral("/user/"); }
    QString A() const { return U() + QStringLiteral("Addons/"); }

    // A package copy with its keys (under "Addon/").
    void package(const QString& file, const QList<std::pair<QString, QVariant>>& keys)
    {
        // QTemporaryDir creates only its own folder, so the tree below it has to be made before
        // the first file is written.
        QDir().mkpath(A());
        QSettings ini(A() + file, QSettings::IniFormat);
        // Keys are written in list order and a repeated key overwrites the earlier one. A test can
        // therefore append a pair to good() to change a single value.
        for (const auto& [k, v] : keys)
            ini.setValue(QStringLiteral("Addon/") + k, v);
        ini.sync();
    }
    // An installed list: (path, size or -1 for no size key, checksize).
    struct Entry {
        QString path;
        qint64 size;
        bool check;
    };
    // INT_MIN stands for "use the real number of entries". It leaves 0 and negative numbers free
    // to be passed as deliberately wrong amounts.
    void list(const QString& file, const QList<Entry>& entries, int amount = INT_MIN)
    {
        QDir().mkpath(A());
        QSettings ini(A() + file, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Amount"), amount == INT_MIN ? int(entries.size()) : amount);
        for (int j = 0; j < entries.size(); ++j) {
            ini.setValue(QStringLiteral("name%1").arg(j), entries[j].path);
            // Size -1 writes no key at all, which the scan treats differently from a stored size
            // of 0.
            if (entries[j].size >= 0)
                ini.setValue(QStringLiteral("size%1").arg(j), entries[j].size);
            // The first two entries get remove0 and remove1 as true, later ones get false.
            ini.setValue(QStringLiteral("remove%1").arg(j), j < 2);
            ini.setValue(QStringLiteral("checksize%1").arg(j), entries[j].check);
        }
        ini.sync();
    }
    // A package that passes the version check at its very limit: family 10 and version 2.24.2872
    // is accepted, while build 2873 is not. Tests that need a rejection for another reason start
    // from this, so that the version cannot be the cause.
    static QList<std::pair<QString, QVariant>> good(const QString& name)
    {
        return {{"name", name},         {"family", 10},           {"majorversion", 2},     {"minorversion", 24},
                {"buildversion", 2872}, {"ppxml", name + ".xml"}, {"presets", name + "_"}, {"textures_2d", "true"}};
    }

    // googletest builds a new fixture object for each test, so each one starts with an empty
    // folder, which is deleted again with the object.
    QTemporaryDir m_dir;
};

// Fills the caller's table and returns the log, so a test can check both results of one scan.
QString scan(const QString& user, Addons::AddonTable& table)
{
    std::ostringstream log;
    Addons::LoadAllInformation(user, table, log);
    return QString::fromStdString(log.str());
}

QString cleanup(const QString& user)
{
    std::ostringstream log;
    Addons::CleanupFiles(user, log);
    return QString::fromStdString(log.str());
}

// The line of 61 underscores that closes the log of the scan as well as that of the clean-up.
const QString kRule = QString(61, QLatin1Char('_'));
} // namespace

TEST_F(AddonFolder, PackageKeysFillTheRecordAndMissingKeysKeepTheReset)
{
    package("a.oraddon", {{"name", "Alpha"},
                          {"textures_an", "FALSE"},
                          {"textures_li", "yes"},
                          {"textures_3d", "0"},
                          {"family", "ten"},
                          {"hash", 12345},
                          {"settings", "set"},
                          {"xml", "xm"},
                          {"textures", "tex"}});
    sAddon a;
    // Stale values set on purpose: the load has to clear them, although the package has no keys
    // for them.
    a.bValid = true;
    a.iStatus = 7;
    Addons::LoadToStructure(A() + "a.oraddon", &a);
    EXPECT_FALSE(a.bValid);
    EXPECT_EQ(a.iStatus, 0);
    EXPECT_EQ(a.strName, "Alpha");
    EXPECT_FALSE(a.bTexturesAN);
    EXPECT_TRUE(a.bTexturesLI);
    EXPECT_FALSE(a.bTextures3D);
    // A key with unusable text gives 0, while a missing key keeps the reset value -1, as the
    // version numbers below show.
    EXPECT_EQ(a.iFamily, 0); // not a number
    EXPECT_EQ(a.iHash, 12345);
    EXPECT_EQ(a.iMajorVersion, -1);
    EXPECT_EQ(a.iAddonVersion, -1);
    EXPECT_EQ(a.strSettings, "set");
    EXPECT_EQ(a.strXml, "xm");
    EXPECT_EQ(a.strTextures, "tex");

    // Reuses the filled record. A file that does not exist must still reset it, otherwise the name
    // "Alpha" and hash 12345 would pass for data of the missing package.
    Addons::LoadToStructure(A() + "missing.oraddon", &a);
    EXPECT_TRUE(a.strName.isEmpty());
    EXPECT_EQ(a.iFamily, -1);
    EXPECT_EQ(a.iHash, 0);
}

TEST(AddonVersion, CompatibilityIsFamilyTenAndNoNewerVersion)
{
    // The rows cover the limit itself (build 2872 passes, 2873 fails), missing version parts (-1
    // passes if the family is 10), a wrong family with an old version, and a lower major number
    // that outweighs higher minor and build numbers (1.99.99999 passes against 2.24.2872).
    struct Case {
        int family, major, minor, build;
        bool compatible;
    } cases[] = {
        {10, 2, 24, 2872, true},
        {10, 2, 24, 2873, false},
        {10, -1, -1, -1, true},
        {-1, -1, -1, -1, false},
        {9, 1, 0, 0, false},
        {10, 1, 99, 99999, true},
        // Parts that wrap a 32-bit number must not pass as old versions.
        {10, 214748, 0, 0, false},
        {10, 2147483647, 2147483647, 2147483647, false},
        {10, -2147483647, 0, 0, true},
    };
    for (const Case& c : cases) {
        sAddon a;
        a.iFamily = c.family;
        a.iMajorVersion = c.major;
        a.iMinorVersion = c.minor;
        a.iBuildVersion = c.build;
        // All rows share this one expectation, so the message adds the row's numbers to tell which
        // one failed.
        EXPECT_EQ(Addons::IsCompatible(a), c.compatible)
            << c.family << " " << c.major << "." << c.minor << "." << c.build;
    }
}

TEST_F(AddonFolder, ScanAcceptsRejectsAndLogs)
{
    const QString tex = A() + "textures/";
    writeFile(tex + "ok.dat", QByteArray(12, 'x'));
    writeFile(tex + "changed.dat", QByteArray(10, 'x'));
    // Accepted: every checked size matches; the unchecked preset may differ.
    package("a_ok.oraddon", good("Ok"));
    // The size is read from the package just written, so package() has to run before list(). The
    // file settings/p.ini is not created at all: an unchecked entry does not reject the package
    // even when its file is absent.
    list("a_ok.ini", {{A() + "a_ok.oraddon", QFileInfo(A() + "a_ok.oraddon").size(), true},
                      {A() + "settings/p.ini", 999, false},
                      {tex + "ok.dat", 12, true}});
    // Incompatible: newer program needed.
    auto newer = good("Newer");
    // good() already holds build 2872. The appended pair is written after it and wins, giving
    // 2.24.2873, one build too new.
    newer.append(std::make_pair(QStringLiteral("buildversion"), QVariant(2873)));
    package("b_newer.oraddon", newer);
    // The list is correct, so only the version can cause this rejection. That is why the expected
    // log has no wrong-size line for it.
    list("b_newer.ini", {{tex + "ok.dat", 12, true}});
    // Changed size.
    package("c_changed.oraddon", good("Changed"));
    // The list says 12 bytes and the file has 10, which the log shows as listed/found, "12/10".
    list("c_changed.ini", {{tex + "changed.dat", 12, true}});
    // No list file.
    package("d_nolist.oraddon", good("NoList"));
    // Checked entry without a size key counts as changed; a missing file counts as size 0.
    package("e_nosize.oraddon", good("NoSize"));
    list("e_nosize.ini", {{tex + "ok.dat", -1, true}});
    package("f_missing.oraddon", good("Missing"));
    // Listed size 0 equals the 0 counted for an absent file, so this package is accepted.
    list("f_missing.ini", {{tex + "gone.dat", 0, true}});
    // "Amount" below 1 leaves it rejected with status 0.
    package("g_empty.oraddon", good("Empty"));
    list("g_empty.ini", {{tex + "ok.dat", 12, true}}, 0);

    Addons::AddonTable table;
    const QString log = scan(U(), table);
    const QString expected = QStringLiteral("Loading Addons...\n"
                                            " Addon 'Ok' accepted\n"
                                            " Addon 'Newer' rejected\n"
                                            " Addon File %1changed.dat -> wrong size: 12/10\n"
                                            " Addon 'Changed' rejected\n"
                                            " Addon 'NoList' rejected\n"
                                            " Addon File %1ok.dat -> wrong size: -1/12\n"
                                            " Addon 'NoSize' rejected\n"
                                            " Addon 'Missing' accepted\n"
                                            " Addon 'Empty' rejected\n")
                                 .arg(tex) +
                             kRule + "\n";
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(log.toStdString(), expected.toStdString());
    // Status 1 is an incompatible version and 2 a wrong size. Status 0 is shared by accepted
    // packages and by those with a missing or empty list, so it has to be read together with
    // bValid.
    const int status[] = {0, 1, 2, 0, 2, 0, 0};
    const bool valid[] = {true, false, false, false, false, true, false};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(table[k].iStatus, status[k]) << k;
        EXPECT_EQ(table[k].bValid, valid[k]) << k;
    }
    // Seven packages fill slots 0 to 6. The next slot must show the reset value, not leftovers.
    EXPECT_EQ(table[7].iFamily, -1);
}

TEST_F(AddonFolder, ScanTakesTheFirst128PackagesInNameOrder)
{
    for (int i = 0; i < 130; ++i) {
        // Padding to three digits makes name order equal number order: 7 becomes p007 and sorts
        // before p010. Without it p10 would come before p2 and the indexes checked below would not
        // hold.
        const QString name = QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0'));
        package(name + ".oraddon", good(name));
        list(name + ".ini", {{A() + name + ".oraddon", QFileInfo(A() + name + ".oraddon").size(), true}});
    }
    Addons::AddonTable table;
    const QString log = scan(U(), table);
    EXPECT_EQ(table[0].strName, "p000");
    EXPECT_EQ(table[127].strName, "p127");
    EXPECT_TRUE(table[127].bValid);
    // With 130 packages, p000 to p127 fill the table, and the two left over are not even logged.
    EXPECT_FALSE(log.contains("p128"));
    EXPECT_EQ(log.count(" accepted"), 128);
}

TEST_F(AddonFolder, GarbageAndHugeAmountsAreHandled)
{
    writeFile(A() + "g.oraddon", QByteArray("\x00\xff[[[=\n\n=garbage\n", 20));
    writeFile(A() + "g.ini", QByteArray("\x01\x02 nonsense [", 14));
    package("h.oraddon", good("Huge"));
    QSettings ini(A() + "h.ini", QSettings::IniFormat);
    // Claims the largest int as the count while only entry 0 has keys. A loop that trusted the
    // count would run over two billion times.
    ini.setValue("Amount", 2147483647);
    ini.setValue("name0", A() + "h.oraddon");
    ini.setValue("size0", int(QFileInfo(A() + "h.oraddon").size()));
    ini.setValue("checksize0", true);
    // The settings object lives until the end of the test, so the keys have to be put on disk
    // here, before the scan reads them.
    ini.sync();
    package("n.oraddon", good("Negative"));
    // The listed size 1 is wrong as well, yet status 0 is expected below and not 2: with a
    // negative amount no entry is compared.
    list("n.ini", {{A() + "n.oraddon", 1, true}}, -5);

    Addons::AddonTable table;
    scan(U(), table); // returns at once despite the huge count
    // The garbage package yields no family 10, so it ends as incompatible instead of stopping the
    // scan.
    EXPECT_EQ(table[0].iStatus, 1);
    EXPECT_TRUE(table[1].bValid);
    EXPECT_FALSE(table[2].bValid);
    EXPECT_EQ(table[2].iStatus, 0);
    const QString log = cleanup(U()); // no crash, nothing listed beyond the keys
    EXPECT_TRUE(log.startsWith("Removing unused Addon files...\n"));
}

// FIFOs in the add-on folder (an open would wait for a writer for ever) are
// never opened: a list that is one counts as missing, a listed file that is
// one as size 0, and the clean-up passes them by.
TEST_F(AddonFolder, FifosAreNeverOpened)
{
    // Returns false if the path already exists or cannot be made, so the ASSERT around each call
    // stops the test before it checks an ordinary file by mistake.
    const auto fifo = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    package("a_fifolist.oraddon", good("FifoList"));
    ASSERT_TRUE(fifo(A() + "a_fifolist.ini"));
    package("b_fifoentry.oraddon", good("FifoEntry"));
    ASSERT_TRUE(fifo(A() + "textures/pipe.dat"));
    list("b_fifoentry.ini", {{A() + "textures/pipe.dat", 12, true}});
    // A list name without a package, so it is there for the clean-up, which looks at lists on
    // their own.
    ASSERT_TRUE(fifo(A() + "c_pipe.ini"));

    Addons::AddonTable table;
    const QString log = scan(U(), table);
    EXPECT_FALSE(table[0].bValid);
    EXPECT_EQ(table[0].iStatus, 0);
    EXPECT_FALSE(table[1].bValid);
    EXPECT_EQ(table[1].iStatus, 2);
    EXPECT_TRUE(log.contains("pipe.dat -> wrong size: 12/0")) << log.toStdString();
    // Returning at all is part of the check: opening one of these pipes for reading would block
    // here, as nothing writes to them.
    cleanup(U());
    EXPECT_TRUE(QFileInfo::exists(A() + "a_fifolist.ini"));
}

TEST_F(AddonFolder, NoAddonsFolder)
{
    Addons::AddonTable table;
    // A stale mark in the middle of the table shows that the whole table is reset even when there
    // is no folder to scan.
    table[3].bValid = true;
    scan(U(), table);
    EXPECT_FALSE(table[3].bValid);
    EXPECT_EQ(table[3].iFamily, -1);
    const QString log = cleanup(U());
    // Absent folders count as empty, so all four are logged, with the three subfolders before the
    // folder that holds them.
    const QString expected = "Removing unused Addon files...\nRemoving unused Addon directories...\n" + A() +
                             "textures/\n" + A() + "settings/\n" + A() + "xml/\n" + A() + "\n" + kRule + "\n";
    EXPECT_EQ(log.toStdString(), expected.toStdString());
}

TEST_F(AddonFolder, CleanupKeepsListedFilesAndTheirNamesakes)
{
    const QString t = A() + "textures/", s = A() + "settings/", x = A() + "xml/";
    // The names a.dat and A.dat differ only in case, so this test needs a case-sensitive file
    // system.
    for (const char* name : {"a.dat", "a.jpg", "a.tif", "A.dat", "b.jpg", "b.tif", "b.dat", "orphan.dat", "noext"})
        writeFile(t + name, "t");
    for (const char* name : {"pre_1.ini", "old_1.ini"})
        writeFile(s + name, "s");
    writeFile(x + "stale.xml", "x"); // never a candidate
    package("one.oraddon", good("One"));
    // A listed name also keeps the .jpg and .tif files with the same base name: a.dat keeps a.jpg
    // and a.tif, and b.jpg keeps b.tif. It does not keep a .dat file, so b.dat goes, and so does
    // A.dat, because case counts.
    list("one.ini",
         {{A() + "one.oraddon", 1, true}, {t + "a.dat", 1, true}, {t + "b.jpg", 1, true}, {s + "pre_1.ini", 1, false}});
    // A second list keeps a file the first does not name.
    list("two.ini", {{t + "orphan.dat", 1, true}});

    const QString log = cleanup(U());
    // No folder is named after the second heading, since each one still holds a file once the
    // orphans are gone.
    const QString expected = "Removing unused Addon files...\n Removing: " + t + "A.dat\n Removing: " + t +
                             "b.dat\n Removing: " + s + "old_1.ini\nRemoving unused Addon directories...\n" + kRule +
                             "\n";
    EXPECT_EQ(log.toStdString(), expected.toStdString());
    for (const char* name : {"a.dat", "a.jpg", "a.tif", "b.jpg", "b.tif", "orphan.dat", "noext"})
        EXPECT_TRUE(QFileInfo::exists(t + name)) << name;
    EXPECT_FALSE(QFileInfo::exists(t + "A.dat"));
    EXPECT_TRUE(QFileInfo::exists(x + "stale.xml"));
}

TEST_F(AddonFolder, CleanupRemovesEmptyFoldersOnlyAndKeepsNamesWithoutDot)
{
    const QString t = A() + "textures/", s = A() + "settings/";
    writeFile(t + "gone.dat", "t");
    writeFile(s + "README", "kept: no dot in its name");
    QDir().mkpath(A() + "xml");
    // There is no list at all here, which differs from a list that cannot be read: nothing is
    // claimed, so payload files with a dot in their name are removed.
    const QString log = cleanup(U());
    EXPECT_FALSE(QFileInfo::exists(t + "gone.dat"));
    // One call is enough: files go first, so a folder emptied by that step is removed in the same
    // run.
    EXPECT_FALSE(QFileInfo::exists(t));
    EXPECT_FALSE(QFileInfo::exists(A() + "xml"));
    // The settings folder is listed as empty, logged, but not removed.
    EXPECT_TRUE(QFileInfo::exists(s + "README"));
    EXPECT_TRUE(log.contains("\n" + s + "\n"));
    // The add-on folder has to stay because settings/ with its README is still inside.
    EXPECT_TRUE(QFileInfo::exists(A()));
}

TEST_F(AddonFolder, CleanupNeverLeavesTheAddonFolders)
{
    // The user's work, reached through links planted in the add-on folders.
    const QString outside = m_dir.path() + "/work/";
    // Through the link made below, this file also appears as textures/photo.jpg, which no list
    // names. Judged by its path alone it would be an orphan.
    writeFile(outside + "photo.jpg", "precious");
    writeFile(outside + "notes.txt", "precious");
    QDir().mkpath(A());
    ASSERT_TRUE(QFile::link(outside, A() + "textures")); // the whole folder is a link
    QDir().mkpath(A() + "settings");
    // Covers the other case, a single linked file inside a real folder.
    ASSERT_TRUE(QFile::link(outside + "notes.txt", A() + "settings/link.ini"));
    const QString log = cleanup(U());
    EXPECT_TRUE(QFileInfo::exists(outside + "photo.jpg"));
    EXPECT_TRUE(QFileInfo::exists(outside + "notes.txt"));
    EXPECT_FALSE(log.contains(" Removing: "));
    EXPECT_TRUE(log.contains(" Not removed (outside the add-on folders): "));
    // The folder link is no empty folder: it stays, and so does its target.
    EXPECT_TRUE(QFileInfo(A() + "textures").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside));
}

// A list that cannot be read (a FIFO, a link to a device, a folder, a sparse
// file of gigabytes) may name any payload file: the clean-up then removes
// none, and says why.
TEST_F(AddonFolder, AnUnreadableListRemovesNoFile)
{
    const QString t = A() + "textures/", s = A() + "settings/";
    const QString stray = A() + "b.ini";
    struct SCase {
        const char* what;
        // Puts the unreadable list in place and returns whether that worked, so a failed setup
        // stops the test instead of passing unnoticed.
        std::function<bool()> plant;
    };
    const SCase cases[] = {
        {"fifo", [&] { return ::mkfifo(QFile::encodeName(stray).constData(), 0600) == 0; }},
        {"link to a device", [&] { return QFile::link(QStringLiteral("/dev/zero"), stray); }},
        {"folder", [&] { return QDir().mkpath(stray); }},
        {"sparse file of 3 GiB",
         [&] {
             QFile f(stray);
             // The cast comes before the shift because 3 << 30 is 3221225472, more than a 32-bit
             // int can hold. Growing the file leaves its valid head in place, so only the length
             // makes this list unreadable.
             return f.open(QIODevice::WriteOnly) && f.write("[General]\nAmount=1\n") > 0 && f.resize(qint64(3) << 30);
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case planted, as mkfifo and link fail when the name is already
        // taken.
        QDir(U()).removeRecursively();
        writeFile(t + "orphan.dat", "t");
        writeFile(s + "old.ini", "s");
        package("a.oraddon", good("A"));
        // This list is readable and names neither orphan.dat nor old.ini. Without the planted list
        // both would be removed, so their survival is due to it alone.
        list("a.ini", {{A() + "a.oraddon", 1, true}});
        ASSERT_TRUE(c.plant());
        const QString log = cleanup(U());
        EXPECT_TRUE(QFileInfo::exists(t + "orphan.dat"));
        EXPECT_TRUE(QFileInfo::exists(s + "old.ini"));
        EXPECT_FALSE(log.contains(" Removing: ")) << log.toStdString();
        EXPECT_TRUE(log.contains(" No Addon file removed: " + stray)) << log.toStdString();
    }
    // A readable list again: the orphans go.
    QFile::remove(stray);
    cleanup(U());
    EXPECT_FALSE(QFileInfo::exists(t + "orphan.dat"));
}

// Packages and lists are read only up to the length the program writes: a
// sparse file of gigabytes with a good head reads as no file at all, at once,
// and a removal with such a list removes nothing.
TEST_F(AddonFolder, OversizedPackagesAndListsAreNotRead)
{
    package("a_big.oraddon", good("BigPackage"));
    ASSERT_TRUE(QFile(A() + "a_big.oraddon").resize(qint64(3) << 30));
    sAddon a;
    Addons::LoadToStructure(A() + "a_big.oraddon", &a);
    EXPECT_EQ(a.iFamily, -1);
    EXPECT_TRUE(a.strName.isEmpty());

    package("b_biglist.oraddon", good("BigList"));
    // The package size is taken while the list is still small, and it is correct. Once the list
    // has grown, its length is the only reason left to reject the package.
    list("b_biglist.ini", {{A() + "b_biglist.oraddon", QFileInfo(A() + "b_biglist.oraddon").size(), true}});
    ASSERT_TRUE(QFile(A() + "b_biglist.ini").resize(qint64(3) << 30));
    Addons::AddonTable table;
    scan(U(), table);
    // An unread package keeps the reset family -1 and so counts as incompatible.
    EXPECT_EQ(table[0].iStatus, 1);
    EXPECT_FALSE(table[1].bValid);
    EXPECT_EQ(table[1].strName, "BigList");

    // The package file stays too: without a readable list nothing is deleted, not even the file
    // named in the call.
    const Addons::SRemoveResult r = Addons::Remove("b_biglist.oraddon", U());
    EXPECT_FALSE(r.listFound);
    EXPECT_TRUE(r.deleted.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(A() + "b_biglist.oraddon"));
    EXPECT_EQ(QFileInfo(A() + "b_biglist.ini").size(), qint64(3) << 30);
}

// The add-on folder is walked within one bound at start. Packages whose lists
// weigh more in all than the program writes for every add-on are not all
// read; with more entries than add-ons bring, nothing staged and no payload
// file is thrown away, since a list beyond the bound may name it.
TEST_F(AddonFolder, StartWalksTheAddonFolderWithinOneBound)
{
    const qint64 listBound = VX_ReadBound(EReadKind::AddOn);
    // The smallest number of lists of full length whose sum exceeds the total. If the total were
    // 10 times one list, this would give 10 + 1 = 11.
    const int packages = int(VX_WalkBound(EWalkKind::AddOns).bytes / quint64(listBound)) + 1;
    for (int i = 0; i < packages; ++i) {
        const QString name = QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0'));
        package(name + ".oraddon", good(name));
        list(name + ".ini", {{A() + name + ".oraddon", QFileInfo(A() + name + ".oraddon").size(), true}});
        // Exactly the limit for a single file, so each list could be read on its own and only
        // their sum goes beyond the bound.
        ASSERT_TRUE(QFile(A() + name + ".ini").resize(listBound));
    }
    Addons::AddonTable table;
    const QString log = scan(U(), table);
    // Some packages must be read and some left out, so the scan has to stop partway, neither
    // giving up at the start nor ignoring the bound.
    EXPECT_GT(log.count(" Addon '"), 0);
    EXPECT_LT(log.count(" Addon '"), packages) << log.toStdString();
    EXPECT_TRUE(log.contains(A() + " holds more than")) << log.toStdString();

    QDir(U()).removeRecursively();
    const QString staged = A() + "settings/pre_1.ini.zo-import", orphan = A() + "textures/orphan.dat";
    writeFile(staged, "s");
    writeFile(orphan, "t");
    // These files alone use up the permitted number of entries, and the staged file and the orphan
    // come on top.
    for (quint64 i = 0; i < VX_WalkBound(EWalkKind::AddOns).entries; ++i) {
        QFile f(A() + QStringLiteral("note%1.txt").arg(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    std::ostringstream said;
    // Returns 0 because the staged file is neither put in place nor deleted, which the next check
    // confirms.
    EXPECT_EQ(Addons::FinishImports(U(), said), 0);
    EXPECT_TRUE(QFileInfo::exists(staged));
    EXPECT_NE(said.str().find((A() + " holds more than").toStdString()), std::string::npos) << said.str();
    const QString cleaned = cleanup(U());
    EXPECT_TRUE(QFileInfo::exists(orphan));
    EXPECT_FALSE(cleaned.contains(" Removing: ")) << cleaned.toStdString();
}

// Importing and removing add-on packages written by the tests, and the
// report of installed add-ons.
#include "addonimport.h"
#include "texturefiles.h"
#include "texturelibrary.h"

#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
class AddonImportTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString U() const { return m_dir.path() + QStringLiteral("/user/"); }
    QString A() const { return U() + QStringLiteral("Addons/"); }
    QString P() const { return m_dir.path() + QStringLiteral("/package/"); }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // What the sample package installs, below the add-on folder.
    inline static const QStringList kPayload = {"pack.oraddon", "xml/ops.xml", "settings/a.ini", "settings/b.ini",
                                                "textures/stone.dat"};
    // The contents of the installed payload files, "-" for one that is missing.
    QStringList installed() const
    {
        QStringList contents;
        for (const QString& name : kPayload) {
            QFile f(A() + name);
            contents << (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("-"));
        }
        return contents;
    }

    // A package with two presets and a texture; `keys` overrides or adds keys.
    QString package(const QList<std::pair<QString, QVariant>>& keys = {}, const QString& name = "pack.oraddon")
    {
        write(P() + "xmlfolder/ops.xml", "<operators/>");
        write(P() + "presets/b.ini", "[General]\nb=1\n");
        write(P() + "presets/a.ini", "[General]\na=1\n");
        write(P() + "presets/readme.txt", "not a preset");
        write(P() + "tex/stone.dat", QByteArray(96, 'x'));
        QSettings ini(P() + name, QSettings::IniFormat);
        ini.setValue("Addon/name", "Sample");
        ini.setValue("Addon/family", 10);
        ini.setValue("Addon/hash", Addons::kAddonIdentification);
        ini.setValue("Addon/majorversion", 2);
        ini.setValue("Addon/minorversion", 24);
        ini.setValue("Addon/buildversion", 2872);
        ini.setValue("Addon/xml", "xmlfolder");
        ini.setValue("Addon/ppxml", "ops.xml");
        ini.setValue("Addon/settings", "presets");
        ini.setValue("Addon/textures", "tex");
        ini.setValue("Addon/presets", "smp_");
        for (const auto& [key, value] : keys) {
            if (value.isValid())
                ini.setValue("Addon/" + key, value);
            else
                ini.remove("Addon/" + key);
        }
        ini.sync();
        return P() + name;
    }

    static bool fifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

    QStringList userFiles() const
    {
        QStringList files;
        QDir root(U());
        for (const QString& f : root.entryList(QDir::Files | QDir::NoDotAndDotDot))
            files << f;
        if (QFileInfo(A()).isDir())
            for (const QString& sub : QStringList{"", "xml/", "settings/", "textures/"})
                for (const QString& f : QDir(A() + sub).entryList(QDir::Files))
                    files << sub + f;
        return files;
    }
};

TEST_F(AddonImportTest, ListsFiveEntriesInOrderAndTheScanAcceptsIt)
{
    const Addons::SImportResult r = Addons::Import(package(), U());
    ASSERT_EQ(r.outcome, Addons::SImportResult::eImported);
    EXPECT_EQ(r.packageName, "pack.oraddon");
    const QSettings list(A() + "pack.ini", QSettings::IniFormat);
    ASSERT_EQ(list.value("Amount").toInt(), 5);
    const QStringList names = {A() + "pack.oraddon", A() + "xml/ops.xml", A() + "settings/a.ini",
                               A() + "settings/b.ini", A() + "textures/stone.dat"};
    const bool remove[] = {true, true, false, false, false};
    const bool check[] = {true, true, false, false, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.value(QString("name%1").arg(i)).toString(), names[i]) << i;
        EXPECT_EQ(list.value(QString("remove%1").arg(i)).toBool(), remove[i]) << i;
        EXPECT_EQ(list.value(QString("checksize%1").arg(i)).toBool(), check[i]) << i;
        EXPECT_EQ(list.value(QString("size%1").arg(i)).toInt(), QFileInfo(names[i]).size()) << i;
    }
    EXPECT_FALSE(QFile::exists(A() + "settings/readme.txt"));
    Addons::AddonTable table;
    std::ostringstream log;
    Addons::LoadAllInformation(U(), table, log);
    EXPECT_TRUE(table[0].bValid);
    EXPECT_EQ(table[0].strName, "Sample");
    // Importing again overwrites copies and keys; no staging file stays behind.
    EXPECT_EQ(Addons::Import(package(), U()).outcome, Addons::SImportResult::eImported);
    for (const QString& f : userFiles())
        EXPECT_FALSE(f.endsWith(".zo-import")) << f.toStdString();
}

TEST_F(AddonImportTest, RefusedPackagesCreateNoFile)
{
    struct SCase {
        const char* what;
        QList<std::pair<QString, QVariant>> keys;
        Addons::SImportResult::EOutcome outcome;
    };
    const SCase cases[] = {
        {"no family", {{"family", QVariant()}}, Addons::SImportResult::eIncompatible},
        {"wrong number", {{"hash", 12345}}, Addons::SImportResult::eIncompatible},
        {"newer program", {{"minorversion", 25}, {"buildversion", 100}}, Addons::SImportResult::eNeedsVersion},
        {"parent folder", {{"settings", ".."}}, Addons::SImportResult::eBadFolderKey},
        {"nested folder", {{"textures", "tex/../../x"}}, Addons::SImportResult::eBadFolderKey},
        {"absolute file", {{"ppxml", "/etc/passwd"}}, Addons::SImportResult::eBadFolderKey},
        {"backslash", {{"xml", "a\\b"}}, Addons::SImportResult::eBadFolderKey},
    };
    for (const SCase& c : cases) {
        const Addons::SImportResult r = Addons::Import(package(c.keys, "refused.oraddon"), U());
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_TRUE(userFiles().isEmpty()) << c.what;
        QFile::remove(P() + "refused.oraddon");
    }
    // Garbage and a missing file read as family -1: incompatible.
    write(P() + "garbage.oraddon", QByteArray("\x00\xff\x13garbage", 10));
    EXPECT_EQ(Addons::Import(P() + "garbage.oraddon", U()).outcome, Addons::SImportResult::eIncompatible);
    EXPECT_EQ(Addons::Import(P() + "none.oraddon", U()).outcome, Addons::SImportResult::eIncompatible);
    // A package without version keys passes the version test.
    const Addons::SImportResult r =
        Addons::Import(package({{"majorversion", QVariant()}, {"minorversion", QVariant()}}, "old.oraddon"), U());
    EXPECT_EQ(r.outcome, Addons::SImportResult::eImported);
}

TEST_F(AddonImportTest, PackageInsideTheAddonFolderSurvives)
{
    ASSERT_EQ(Addons::Import(package(), U()).outcome, Addons::SImportResult::eImported);
    const QByteArray before = [&] {
        QFile f(A() + "pack.oraddon");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_EQ(Addons::Import(A() + "pack.oraddon", U()).outcome, Addons::SImportResult::eImported);
    QFile f(A() + "pack.oraddon");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(AddonImportTest, MissingPayloadIsListedWithSizeZero)
{
    const QString path = package({{"ppxml", QVariant()}, {"settings", "absent"}, {"textures", QVariant()}});
    const Addons::SImportResult r = Addons::Import(path, U());
    ASSERT_EQ(r.outcome, Addons::SImportResult::eImported);
    const QSettings list(A() + "pack.ini", QSettings::IniFormat);
    EXPECT_EQ(list.value("Amount").toInt(), 2);
    // The empty description names the folder itself, copied nothing and is never a file.
    EXPECT_EQ(list.value("name1").toString(), A() + "xml/");
    EXPECT_EQ(list.value("size1").toInt(), 0);
    EXPECT_TRUE(QFileInfo(A() + "xml").isDir());
}

TEST_F(AddonImportTest, FailedCopyChangesNothingInstalled)
{
    ASSERT_EQ(Addons::Import(package(), U()).outcome, Addons::SImportResult::eImported);
    const QString installedList = A() + "pack.ini";
    const QDateTime listTime = QFileInfo(installedList).lastModified();
    // A staging name that is taken by a folder: that copy fails (also for root).
    write(P() + "presets/c.ini", "[General]\nc=1\n");
    ASSERT_TRUE(QDir().mkpath(A() + "settings/c.ini.zo-import"));
    write(P() + "tex/stone.dat", QByteArray(200, 'y'));
    EXPECT_EQ(Addons::Import(package(), U()).outcome, Addons::SImportResult::eFailed);
    EXPECT_EQ(QFileInfo(A() + "textures/stone.dat").size(), 96);
    EXPECT_FALSE(QFile::exists(A() + "settings/c.ini"));
    EXPECT_EQ(QFileInfo(installedList).lastModified(), listTime);
}

// A re-import stopped at any of its renames (before or after it): the next
// start finds the whole old or the whole new add-on, accepted, with all its
// presets and textures.
struct SKilled {
};
int g_killAt = 0;
bool g_killAfter = false;
int g_renames = 0;
// When set, only the renames onto this name count.
QString g_killOnto;
void killAtRename(const QString&, const QString& to, bool renamed)
{
    if (!g_killOnto.isEmpty() && to != g_killOnto)
        return;
    if (renamed == g_killAfter && ++g_renames == g_killAt)
        throw SKilled{};
}

// Imports `package` into `userFolder` as a program killed before (or after)
// its `at`-th rename; whether the kill came before the import ended.
bool importKilledAt(const QString& package, const QString& userFolder, int at, bool after)
{
    g_killAt = at;
    g_killAfter = after;
    g_renames = 0;
    CSafeFile::SetRenameHook(killAtRename);
    bool killed = false;
    try {
        Addons::Import(package, userFolder);
    } catch (const SKilled&) {
        killed = true;
    }
    CSafeFile::SetRenameHook(nullptr);
    return killed;
}

TEST_F(AddonImportTest, AReimportKilledAtAnyRenameLeavesTheWholeOldOrNewAddon)
{
    const auto newPackage = [&] {
        const QString path = package({{"addonversion", 2}});
        write(P() + "xmlfolder/ops.xml", "<operators version=\"2\"/>");
        write(P() + "presets/a.ini", "[General]\na=2\nnew=1\n");
        write(P() + "presets/b.ini", "[General]\nb=22\n");
        write(P() + "tex/stone.dat", QByteArray(160, 'z'));
        return path;
    };
    // The two complete sets, from imports that were not stopped.
    ASSERT_EQ(Addons::Import(package(), U()).outcome, Addons::SImportResult::eImported);
    const QStringList oldSet = installed();
    ASSERT_EQ(Addons::Import(newPackage(), U()).outcome, Addons::SImportResult::eImported);
    const QStringList newSet = installed();
    ASSERT_NE(oldSet, newSet);

    for (bool after : {false, true}) {
        for (int at = 1;; ++at) {
            SCOPED_TRACE(QStringLiteral("killed %1 rename %2").arg(after ? "after" : "before").arg(at).toStdString());
            QDir(U()).removeRecursively();
            QDir(P()).removeRecursively();
            ASSERT_EQ(Addons::Import(package(), U()).outcome, Addons::SImportResult::eImported);
            if (!importKilledAt(newPackage(), U(), at, after)) {
                // Every rename has had its turn; an import makes at least one per file and its list.
                EXPECT_GE(at, kPayload.size() + 2);
                break;
            }
            // The next start.
            std::ostringstream log;
            Addons::FinishImports(U(), log);
            Addons::CleanupFiles(U(), log);
            Addons::AddonTable table;
            Addons::LoadAllInformation(U(), table, log);
            EXPECT_TRUE(table[0].bValid) << log.str();
            const QStringList found = installed();
            EXPECT_TRUE(found == oldSet || found == newSet) << found.join(" | ").toStdString();
            for (const QString& f : userFiles())
                EXPECT_FALSE(f.contains(".zo-import")) << f.toStdString();
        }
    }
}

// A start that finds a staged list which is not what an import writes there
// renames nothing and leaves that file as it is: the installed add-on stays
// whole, and the log names the stray file. The list as the import wrote it is
// finished as before.
TEST_F(AddonImportTest, AStrayStagedListStaysAndTheInstalledAddonIsKept)
{
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("-");
    };
    const QString list = A() + "pack.ini";
    const QString staged = list + ".zo-import";
    const QString elsewhere = m_dir.path() + "/elsewhere.ini";
    const auto setKey = [&](const QString& key, const QVariant& value) {
        QSettings ini(staged, QSettings::IniFormat);
        ini.setValue(key, value);
        ini.sync();
        return ini.status() == QSettings::NoError;
    };
    struct SCase {
        const char* what;
        std::function<bool()> plant; // null: the staged set as the import left it
    };
    const SCase cases[] = {
        {"as the import wrote it", nullptr},
        {"empty file",
         [&] {
             QFile f(staged);
             return f.open(QIODevice::WriteOnly | QIODevice::Truncate);
         }},
        {"another package first", [&] { return setKey("name0", A() + "other.oraddon"); }},
        {"an entry outside the add-on folders", [&] { return setKey("name2", m_dir.path() + "/a.ini"); }},
        {"more entries than keys", [&] { return setKey("Amount", 9); }},
        {"a staged copy of another size",
         [&] {
             QFile f(A() + "textures/stone.dat.zo-import");
             return f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write("+") == 1;
         }},
        {"sparse file of 3 GiB", [&] { return QFile(staged).resize(qint64(3) << 30); }},
        {"fifo", [&] { return QFile::remove(staged) && fifo(staged); }},
        {"link to a list elsewhere",
         [&] { return QFile::rename(staged, elsewhere) && QFile::link(elsewhere, staged); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(U()).removeRecursively();
        QDir(P()).removeRecursively();
        QFile::remove(elsewhere);
        ASSERT_EQ(Addons::Import(package(), U()).outcome, Addons::SImportResult::eImported);
        const QStringList oldSet = installed();
        const QByteArray oldList = bytes(list);
        // A re-import killed right after its staged list was complete.
        const QString next = package({{"addonversion", 2}});
        write(P() + "presets/a.ini", "[General]\na=2\nnew=1\n");
        write(P() + "tex/stone.dat", QByteArray(160, 'z'));
        // The staged copies took their names first; the list's is the one that marks the set complete.
        g_killOnto = staged;
        const bool killed = importKilledAt(next, U(), 1, true);
        g_killOnto.clear();
        ASSERT_TRUE(killed);
        ASSERT_TRUE(QFileInfo(staged).isFile());
        if (c.plant) {
            ASSERT_TRUE(c.plant());
        }
        const QFileInfo planted(staged);

        std::ostringstream log;
        const int finished = Addons::FinishImports(U(), log);
        if (!c.plant) {
            EXPECT_EQ(finished, 1);
            EXPECT_NE(installed(), oldSet);
            EXPECT_FALSE(QFileInfo::exists(staged));
            continue;
        }
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(bytes(list), oldList);
        EXPECT_EQ(installed(), oldSet);
        const QFileInfo left(staged);
        EXPECT_TRUE(left.exists() || left.isSymLink());
        EXPECT_EQ(left.isSymLink(), planted.isSymLink());
        EXPECT_EQ(left.isFile(), planted.isFile());
        EXPECT_EQ(left.size(), planted.size());
        const std::string said = log.str();
        EXPECT_NE(said.find("Stray Addon import list left as it is: " + staged.toStdString()), std::string::npos)
            << said;
        // The next steps of the start accept the old add-on.
        Addons::CleanupFiles(U(), log);
        Addons::AddonTable table;
        Addons::LoadAllInformation(U(), table, log);
        EXPECT_TRUE(table[0].bValid) << log.str();
        EXPECT_EQ(installed(), oldSet);
    }
}

// A payload file is copied only as a regular file no longer than the
// program's own files of its kind (a sparse file of gigabytes would be copied
// whole): one beyond that fails the import, and nothing is installed.
TEST_F(AddonImportTest, PayloadBeyondTheLengthOfItsKindIsNotCopied)
{
    struct SCase {
        const char* file;
        qint64 length;
        bool imported;
    };
    const SCase cases[] = {
        {"tex/stone.dat", TextureFiles::kMaxRawBytes, true},
        {"tex/stone.dat", TextureFiles::kMaxRawBytes + 1, false},
        {"tex/stone.dat", qint64(3) << 30, false},
        {"presets/a.ini", VX_ReadBound(EReadKind::Preset) + 1, false},
        {"xmlfolder/ops.xml", qint64(3) << 30, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.length));
        QDir(U()).removeRecursively();
        const QString path = package();
        ASSERT_TRUE(QFile(P() + c.file).resize(c.length));
        const Addons::SImportResult r = Addons::Import(path, U());
        if (c.imported) {
            EXPECT_EQ(r.outcome, Addons::SImportResult::eImported);
            EXPECT_EQ(QFileInfo(A() + "textures/stone.dat").size(), c.length);
            continue;
        }
        EXPECT_EQ(r.outcome, Addons::SImportResult::eFailed);
        EXPECT_EQ(r.detail, P() + c.file);
        EXPECT_TRUE(userFiles().isEmpty()) << userFiles().join(" ").toStdString();
    }
}

// A payload folder is copied only while it holds no more than an add-on
// brings, in entries and in bytes: more textures than the library has, or
// presets each within their own length but more in all than a user keeps,
// fail the import before anything is written.
TEST_F(AddonImportTest, PayloadFoldersAreBoundedAsAWhole)
{
    const qint64 preset = VX_ReadBound(EReadKind::Preset);
    struct SCase {
        const char* what;
        const char* folder;
        const char* ending;
        quint64 files;
        qint64 length;
    };
    const SCase cases[] = {
        // With the package's own texture, one more than the bound.
        {"textures", "tex", ".dat", TextureLibrary::PayloadBound().entries, 0},
        {"presets", "presets", ".ini", VX_WalkBound(EWalkKind::Presets).bytes / quint64(preset) + 1, preset},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(U()).removeRecursively();
        QDir(P()).removeRecursively();
        const QString path = package();
        for (quint64 i = 0; i < c.files; ++i) {
            QFile f(P() + c.folder + QStringLiteral("/extra%1").arg(i) + c.ending);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(c.length));
        }
        const Addons::SImportResult r = Addons::Import(path, U());
        EXPECT_EQ(r.outcome, Addons::SImportResult::eFailed);
        EXPECT_EQ(r.detail, P() + c.folder);
        EXPECT_TRUE(userFiles().isEmpty()) << userFiles().size();
    }
}

// A FIFO under an installed name (a payload file or the list) is never
// renamed over: the re-import fails and leaves everything as it was.
TEST_F(AddonImportTest, InstalledNamesThatAreNoFilesStay)
{
    for (const char* name : {"textures/stone.dat", "pack.ini"}) {
        SCOPED_TRACE(name);
        QDir(U()).removeRecursively();
        ASSERT_EQ(Addons::Import(package(), U()).outcome, Addons::SImportResult::eImported);
        ASSERT_TRUE(QFile::remove(A() + name) && fifo(A() + name));
        const Addons::SImportResult r = Addons::Import(package(), U());
        EXPECT_EQ(r.outcome, Addons::SImportResult::eFailed);
        EXPECT_EQ(r.detail, A() + name);
        const QFileInfo info(A() + name);
        EXPECT_TRUE(info.exists() && !info.isFile());
        for (const QString& f : userFiles())
            EXPECT_FALSE(f.endsWith(".zo-import")) << f.toStdString();
    }
}

TEST_F(AddonImportTest, RemovalDeletesOnlyListedFilesInsideTheAddonFolders)
{
    ASSERT_EQ(Addons::Import(package(), U()).outcome, Addons::SImportResult::eImported);
    // A list entry pointing outside (planted by hand) is refused.
    write(m_dir.path() + "/precious.txt", "keep");
    {
        QSettings list(A() + "pack.ini", QSettings::IniFormat);
        list.setValue("Amount", 6);
        list.setValue("name5", m_dir.path() + "/precious.txt");
        list.setValue("remove5", true);
    }
    const Addons::SRemoveResult r = Addons::Remove("/elsewhere/pack.oraddon", U());
    EXPECT_TRUE(r.listFound);
    EXPECT_EQ(r.deleted, QStringList({A() + "pack.oraddon", A() + "xml/ops.xml"}));
    EXPECT_EQ(r.refused, QStringList({m_dir.path() + "/precious.txt"}));
    EXPECT_TRUE(QFile::exists(m_dir.path() + "/precious.txt"));
    EXPECT_FALSE(QFile::exists(A() + "pack.ini"));
    // Presets and textures go at the next start's clean-up.
    EXPECT_TRUE(QFile::exists(A() + "settings/a.ini"));
    std::ostringstream log;
    Addons::CleanupFiles(U(), log);
    EXPECT_FALSE(QFile::exists(A() + "settings/a.ini"));
    EXPECT_FALSE(QFile::exists(A() + "textures/stone.dat"));
    // A second removal finds no list: nothing removed.
    EXPECT_FALSE(Addons::Remove("pack.oraddon", U()).listFound);
}

// The sample texture package the texture tool writes imports and is accepted.
TEST_F(AddonImportTest, GeneratedTexturePackageImports)
{
    const QString out = m_dir.path() + "/samples";
    QProcess tool;
    tool.start(QStringLiteral(ZO_MAKE_TEXTURES), {"samples", out, "nat"});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const Addons::SImportResult r = Addons::Import(out + "/ZarnTextures_nat/ZarnTextures_nat.oraddon", U());
    ASSERT_EQ(r.outcome, Addons::SImportResult::eImported);
    EXPECT_GT(r.installed.size(), 2); // package, description entry, the textures
    Addons::AddonTable table;
    std::ostringstream log;
    Addons::LoadAllInformation(U(), table, log);
    EXPECT_TRUE(table[0].bValid) << log.str();
    EXPECT_TRUE(table[0].bTexturesNAT);
}

TEST_F(AddonImportTest, Report)
{
    Addons::AddonTable table;
    EXPECT_EQ(Addons::InfoReport(table, {}, {}, "Prog Ed"), "Es konnten keine importierten Addons gefunden werden.");
    table[0].bValid = true;
    table[0].strName = "Good";
    table[3].iStatus = 1;
    table[3].strName = "Old<b>";
    table[5].iStatus = 2;
    table[5].strName = "Changed";
    const QString report = Addons::InfoReport(table, {"new.oraddon"}, {"gone.oraddon"}, "Prog Ed");
    EXPECT_EQ(report,
              "<font color=\"#5fbf5f\">Addon -> Good -  aktiv</font><br/><br/>"
              "<font color=\"#bf5f5f\">Addon -> Old&lt;b&gt; -  deaktiviert - erfordert Prog Ed V2.24.02872</font>"
              "<br/><br/>"
              "<font color=\"#bf5f5f\">Addon -> Changed -  deaktiviert - veränderte Dateien wurden festgestellt."
              "</font><br/><br/>"
              "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
              "<font color=\"#5fbf5f\">new.oraddon - Aktivierung</font><br/><br/>"
              "<font color=\"#bf5f5f\">gone.oraddon - Deaktivierung</font><br/><br/>");
}
} // namespace

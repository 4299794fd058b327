// Preset import and export on fixture folders: the compatibility codes, the
// report of a mixed choice, and what an exported preset looks like.
#include "driveseams.h"
#include "hdrfiledialogs.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "io/VX_safefile.h"
#include "postprocessing.h"
#include "presetdialoghelpers.h"
#include "presetfixtures.h"
#include "refusalrows.h"
#include "testregistry.h"
#include "windowtesthelpers.h"
#include "writefaults.h"

#include <QDateTime>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

namespace
{
// A preset header from "key=value" lines (values as written), with one operator.
QByteArray header(const QStringList& lines)
{
    return (QStringLiteral("[General]\n") + lines.join('\n') +
            QStringLiteral("\n\n[Operator_000000]\nKernel=k\neType=0\nbActive=true\n"))
        .toUtf8();
}

// The header that passes the checks. Its stamp and name match neither preset set up by init(), and
// its version, 2/24/2872 of family 10, is the one the export test expects the program to write, so
// a build of 2873 already counts as newer.
const QStringList kComplete{"TimeStamp=1234", "DisplayName=Import", "Category=user",    "VersionFamily=10",
                            "VersionMajor=2", "VersionMinor=24",    "VersionBuild=2872"};

// Takes the list by value, so kComplete stays whole. A key must match the full text before the "="
// sign; keys that are not there are ignored.
QStringList without(QStringList lines, const QStringList& keys)
{
    lines.removeIf([&keys](const QString& l) { return keys.contains(l.section('=', 0, 0)); });
    return lines;
}

// Drops the old line of a key before adding the new one, so no key appears twice. with(kComplete,
// {"VersionBuild=2873"}) removes the 2872 line and puts 2873 at the end; a key not there before is
// simply added.
QStringList with(QStringList lines, const QStringList& changes)
{
    for (const QString& c : changes) {
        lines = without(lines, {c.section('=', 0, 0)});
        lines << c;
    }
    return lines;
}
} // namespace

class HDRPresetImportTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PresetFolders> m_folders;
    // Stands for the place a user imports from and exports to, apart from the two preset folders.
    std::unique_ptr<QTemporaryDir> m_outside;

    // Without a name this is the user preset folder itself.
    QString user(const QString& name = QString()) const { return m_folders->User(name); }
    QString outside(const QString& name) const { return m_outside->filePath(name); }

    // Runs the import with the chosen files; the report's text.
    QString import(std::unique_ptr<HDRPresetsDockWidget>& dock, std::function<QStringList()> choose,
                   QString* filter = nullptr)
    {
        SFileDialogHooks hooks;
        hooks.openFileNames = [&](QWidget*, const QString&, const QString&, const QString& f, QString* selected) {
            if (filter)
                *filter = f + "|" + *selected;
            // Called when the dialog would open, so a test can change the folders after the dock
            // was built but before anything is copied.
            return choose();
        };
        HDRFileDialogs::SetHooks(hooks);
        QString report;
        // The report is a modal box that would block the call. The poll presses "Ok" and keeps the
        // text; if no box appears, the report stays null.
        QPointer<QTimer> poll = AnswerBox(QStringLiteral("Ok"), &report);
        dock->importButtonClicked();
        // The poll writes into the local `report`, so it has to stop before that goes out of
        // scope.
        StopPoll(poll);
        return report;
    }

private slots:
    // Each test and data row starts with one system preset and one user preset. Their stamps,
    // names and categories are what the "already there" rows repeat.
    void init()
    {
        m_folders = std::make_unique<PresetFolders>();
        m_outside = std::make_unique<QTemporaryDir>();
        QVERIFY(WriteBytes(m_folders->System("brovapp_v2_a.ini"),
                           header({"TimeStamp=0", "DisplayName=Sys", "Category=natural"})));
        QVERIFY(
            WriteBytes(user("brovapp_vu_000000.ini"), header({"TimeStamp=77", "DisplayName=Mine", "Category=user"})));
    }
    void cleanup()
    {
        HDRFileDialogs::SetHooks({});
        m_folders.reset();
        m_outside.reset();
    }

    // The codes as the rows show them: 0 can be imported, 1 no time stamp, 2 no name, 3 no
    // category, 4 a newer version, 5 already there, 6 belongs to an add-on. Rows with two faults
    // settle which code wins.
    void compatibilityCodes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("code");
        QTest::newRow("complete") << "a.ini" << header(kComplete) << 0;
        QTest::newRow("no time stamp") << "a.ini" << header(without(kComplete, {"TimeStamp"})) << 1;
        QTest::newRow("no name") << "a.ini" << header(without(kComplete, {"DisplayName"})) << 2;
        QTest::newRow("no category") << "a.ini" << header(without(kComplete, {"Category"})) << 3;
        // With both missing, the category is reported and not the stamp.
        QTest::newRow("no stamp, no category") << "a.ini" << header(without(kComplete, {"TimeStamp", "Category"})) << 3;
        QTest::newRow("2/24/2873") << "a.ini" << header(with(kComplete, {"VersionBuild=2873"})) << 4;
        // The minor version decides before the build, so 23 with a large build is still older than
        // 24/2872.
        QTest::newRow("2/23/9999") << "a.ini" << header(with(kComplete, {"VersionMinor=23", "VersionBuild=9999"})) << 0;
        // A newer version outranks the missing name.
        QTest::newRow("family 11 without a name")
            << "a.ini" << header(with(without(kComplete, {"DisplayName"}), {"VersionFamily=11"})) << 4;
        // Without a build key the version is not compared at all, so even major 999 passes.
        QTest::newRow("no build key skips the test")
            << "a.ini" << header(with(without(kComplete, {"VersionBuild"}), {"VersionMajor=999"})) << 0;
        // 215 x 10^7 no longer fits 32 bits: it must not wrap to an old version.
        QTest::newRow("major 215") << "a.ini" << header(with(kComplete, {"VersionMajor=215"})) << 4;
        // The number itself still fits a signed 64-bit integer, which ends near 9.22 x 10^18, but
        // would overflow once scaled like the row above.
        QTest::newRow("absurd major") << "a.ini" << header(with(kComplete, {"VersionMajor=9000000000000000000"})) << 4;
        // A major version that cannot be read as a number does not count as newer.
        QTest::newRow("major no number") << "a.ini" << header(with(kComplete, {"VersionMajor=abc"})) << 0;
        // The contents are the complete header, so the file name alone marks it as an add-on's
        // preset.
        QTest::newRow("add-on file") << "x_pp_va_1.ini" << header(kComplete) << 6;
        QTest::newRow("add-on file, no name") << "x_pp_va_1.ini" << header(without(kComplete, {"DisplayName"})) << 2;
        // Found by its keys and not by its file, which has another name and lies in another
        // folder.
        QTest::newRow("a system preset's keys")
            << "a.ini" << header({"TimeStamp=0", "DisplayName=Sys", "Category=natural"}) << 5;
        QTest::newRow("a user preset's keys")
            << "a.ini" << header({"TimeStamp=77", "DisplayName=Mine", "Category=user"}) << 5;
        // The length is given because the text holds zero bytes, where QByteArray would otherwise
        // stop. 40 is the 39 characters plus the closing zero.
        QTest::newRow("binary") << "a.ini" << QByteArray("TimeStamp=1\0DisplayName=x\0Category=user", 40) << 1;
        QTest::newRow("empty") << "a.ini" << QByteArray() << 1;
    }
    void compatibilityCodes()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        QFETCH(int, code);
        QVERIFY(WriteBytes(outside(file), contents));
        auto dock = NewPresetsDock();
        QCOMPARE(dock->CheckSettingsImportable(outside(file)), code);
        // Checking must not write to the user's file, so its bytes are compared afterwards.
        QCOMPARE(ReadBytes(outside(file)), contents);
    }

    // Six choices, one for each way a file can be sorted, with one chosen twice. A single import
    // has to sort them into the right groups and copy just the one that passes.
    void importCopiesWhatPassesAndReportsEveryFile()
    {
        QVERIFY(WriteBytes(outside("good.ini"), header(kComplete)));
        QVERIFY(WriteBytes(outside("newer.ini"), header(with(kComplete, {"VersionBuild=2873"}))));
        QVERIFY(WriteBytes(outside("broken.ini"), header(without(kComplete, {"Category"}))));
        QVERIFY(WriteBytes(outside("x_pp_va_1.ini"), header(kComplete)));
        QVERIFY(WriteBytes(outside("sys.ini"), header({"TimeStamp=0", "DisplayName=Sys", "Category=natural"})));
        // The second "good.ini" finds the first one's copy.
        const QStringList chosen{outside("good.ini"), outside("newer.ini"),     outside("broken.ini"),
                                 outside("sys.ini"),  outside("x_pp_va_1.ini"), outside("good.ini")};
        QString filter;
        auto dock = NewPresetsDock();
        const qsizetype before = dock->m_vecPresetGroupBoxes.size();
        const QString report = import(
            dock, [&chosen] { return chosen; }, &filter);
        QCOMPARE(filter, QStringLiteral("ini (*.ini)|ini (*.ini)"));
        const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
        // The groups come in a fixed order, imported files first, whatever the order of choice.
        // Within a group the order of choice holds: sys.ini was chosen before the second good.ini.
        QCOMPARE(report,
                 QStringLiteral("<font color=\"#5fbf5f\">Importierte Presets:<br/> - good.ini</font><br/><br/>") + red +
                     "Bereits vorhandene Presets:<br/> - sys.ini<br/> - good.ini</font><br/><br/>" + red +
                     "Inkompatible Presets:<br/> - newer.ini</font><br/><br/>" + red +
                     "Fehlerhafte Presets:<br/> - broken.ini</font><br/><br/>" + red +
                     "Zu Addons gehörende Presets:<br/> - x_pp_va_1.ini</font>");
        QCOMPARE(dock->m_vecPresetGroupBoxes.size(), before + 1);
        HDRPresetGroupBox* added = dock->m_vecPresetGroupBoxes.last();
        // The copy does not keep its source's name. It takes the next number in the user folder,
        // where init() has already used 000000.
        QCOMPARE(added->m_pPostProcessing->m_strSettingsPath, user("brovapp_vu_000001.ini"));
        QCOMPARE(added->m_pPostProcessing->m_strDisplayName, QStringLiteral("Import"));
        QVERIFY(added->IsLabelHighlighted());
        // Copied byte for byte, without rewriting the keys.
        QCOMPARE(ReadBytes(user("brovapp_vu_000001.ini")), header(kComplete));
    }

    void aCopyThatFailsIsReportedAsFaulty()
    {
        QVERIFY(WriteBytes(outside("good.ini"), header(kComplete)));
        auto dock = NewPresetsDock();
        const qsizetype before = dock->m_vecPresetGroupBoxes.size();
        const QString report = import(dock, [this] {
            // The user folder turns into a file before the copy.
            QDir(user()).removeRecursively();
            // chopped(1) takes off the trailing slash, so a plain file now stands where the folder
            // was and nothing can be created below it.
            WriteBytes(user().chopped(1), "x");
            return QStringList{outside("good.ini")};
        });
        QCOMPARE(report, QStringLiteral("<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - good.ini</font>"));
        QCOMPARE(dock->m_vecPresetGroupBoxes.size(), before);
    }

    // The look at, or read of, a chosen file refused once is asked again and
    // the preset imported; refused twice, it is listed as faulty with the
    // drive's reason.
    void aFileTheDriveRefusesIsListedWithTheReason_data() { RefusalRows::Add(); }
    void aFileTheDriveRefusesIsListedWithTheReason()
    {
        if (!DriveSeams::Available() || !WriteFaults::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(bool, read);
        QFETCH(int, times);
        QFETCH(bool, known);
        const QString chosen = outside("good.ini");
        QVERIFY(WriteBytes(chosen, header(kComplete)));
        auto dock = NewPresetsDock();
        const QString folder = m_outside->path();
        // The number of the access that touches the chosen file. It is found by a first pass that
        // only counts, so the refusal can be aimed at exactly that look or read.
        int k = 0;
        {
            const RefusalRows::CCounted counted(folder);
            QVERIFY(dock->CheckSettingsImportable(chosen) == 0);
            k = counted.First(read, chosen);
        }
        // Zero would mean that the access never happened. The refusal would then hit nothing and
        // the test would prove nothing.
        QVERIFY(k > 0);
        const qsizetype before = dock->m_vecPresetGroupBoxes.size();
        QString report;
        {
            // Lives for the import alone, so the checks afterwards reach the disk normally.
            const RefusalRows::CRefused refused(folder, read, k, times);
            report = import(dock, [&chosen] { return QStringList{chosen}; });
        }
        if (known) {
            QCOMPARE(report, QStringLiteral("<font color=\"#5fbf5f\">Importierte Presets:<br/> - good.ini</font>"));
            QCOMPARE(dock->m_vecPresetGroupBoxes.size(), before + 1);
        } else {
            // The reason is built with the program's own text functions for EIO, so the check does
            // not depend on the system's wording.
            QCOMPARE(report, QStringLiteral("<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - ") +
                                 VX_FileFailureText(QStringLiteral("good.ini"), VX_SystemErrorText(EIO)) +
                                 QStringLiteral("</font>"));
            QCOMPARE(dock->m_vecPresetGroupBoxes.size(), before);
        }
    }

    void cancellingTheImportShowsNothing()
    {
        auto dock = NewPresetsDock();
        const qsizetype before = dock->m_vecPresetGroupBoxes.size();
        // An empty choice ends the import without a box, which leaves the report null.
        QCOMPARE(import(dock, [] { return QStringList(); }), QString());
        QCOMPARE(dock->m_vecPresetGroupBoxes.size(), before);
    }

    void exportWritesTheSelectedPresetAsAUserPreset()
    {
        QString suggested;
        // The hook captures this by reference, so giving it a new value below redirects the next
        // export.
        QString target = outside("out.ini");
        SFileDialogHooks hooks;
        hooks.saveFileName = [&](QWidget*, const QString&, const QString& path, const QString&, QString*) {
            suggested = path;
            return target;
        };
        HDRFileDialogs::SetHooks(hooks);
        auto dock = NewPresetsDock();

        // Nothing selected: no dialog.
        dock->exportButtonClicked();
        // The hook fills `suggested` when it is called, so an empty string proves that no dialog
        // opened.
        QVERIFY(suggested.isEmpty());

        // Taken before the export, so it is a lower bound for the stamp written there, whatever
        // time the export needs.
        const uint32_t earliest = uint32_t(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
        dock->m_vecPresetGroupBoxes[0]->SetLabelHighlight(true);
        dock->exportButtonClicked();
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("natural Sys"));
        QSettings out(target, QSettings::IniFormat);
        // The system preset had category "natural", stamp 0 and no version keys. The export makes
        // it a user preset with a current stamp and the program's version, and because of these
        // new keys it no longer counts as already there.
        QCOMPARE(out.value("Category").toString(), QStringLiteral("user"));
        QVERIFY(out.value("TimeStamp").toUInt() >= earliest);
        QCOMPARE(out.value("DisplayName").toString(), QStringLiteral("Sys"));
        QCOMPARE(QStringList({out.value("VersionMajor").toString(), out.value("VersionMinor").toString(),
                              out.value("VersionBuild").toString(), out.value("VersionFamily").toString()}),
                 QStringList({"2", "24", "2872", "10"}));
        // Exported from a system preset, it imports as a new preset.
        QCOMPARE(dock->CheckSettingsImportable(target), 0);

        // A user preset keeps its time stamp: importing it again finds it present.
        dock->resetLabelHighlights();
        // Tile 1 is the user preset "Mine" with stamp 77.
        dock->m_vecPresetGroupBoxes[1]->SetLabelHighlight(true);
        target = outside("mine.ini");
        dock->exportButtonClicked();
        QCOMPARE(QSettings(target, QSettings::IniFormat).value("TimeStamp").toString(), QStringLiteral("77"));
        QCOMPARE(dock->CheckSettingsImportable(target), 5);

        // A name typed without an ending is written as an INI file with one.
        target = outside("typed");
        dock->exportButtonClicked();
        // The dialog returned the name without an ending, and no file of that bare name may be
        // left beside typed.ini.
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(QSettings(outside("typed.ini"), QSettings::IniFormat).value("TimeStamp").toString(),
                 QStringLiteral("77"));
    }
};

ZO_REGISTER_TEST(HDRPresetImportTest)
#include "hdrpresetsdockwidget_import_test.moc"

// Handing the result to other programs: sibling discovery, send names, the
// host return in filter plug-in mode and the start of a real program with an
// argument list.
#include "GUI_ComboBox.h"
#include "VX_settings.h"
#include "bundleinfo.h"
#include "documents_helpers.h"
#include "exposureseries.h"
#include "hdrexternalprograms.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "io/VX_boundedread.h"
#include "options.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace DocumentsTest;

namespace
{
// The starts the commands asked for, instead of starting anything.
class CRecorder
{
public:
    // The lambda holds the address of this object, so a recorder has to stay where it was made and
    // live around the commands it watches. Make one per test: the hook is shared, and the
    // destructor of any recorder empties it.
    CRecorder()
    {
        HDRExternalPrograms::SetRecorder(
            [this](const QString& app, const QStringList& args) { starts << qMakePair(app, args); });
    }
    // Without the empty function a later start would append to a list that no longer exists.
    ~CRecorder() { HDRExternalPrograms::SetRecorder({}); }
    // One pair of program and argument list for each start, in the order of the calls; the tests
    // read it by index.
    QList<QPair<QString, QStringList>> starts;
};

// Writes the settings file by which one sibling makes itself known. The folder and file name are
// joined as they are, so the folder has to end in a slash. "Path" gets the folder the program lies
// in, not the program: the tests pass the bin folder and expect bin + "/" + name as the program.
void writeDiscovery(const QString& folder, const QString& file, const QString& name, const QString& program,
                    const QString& family, const QString& version)
{
    // The settings reach the disk when this object is destroyed at the end of the function, so a
    // caller may read or resize the file right after the call.
    QSettings ini(folder + file, QSettings::IniFormat);
    ini.setValue(QStringLiteral("Application"), QStringLiteral("org.example.") + name);
    ini.setValue(QStringLiteral("Path"), program);
    ini.setValue(QStringLiteral("Display_Name"), name);
    ini.setValue(QStringLiteral("Version_Family"), family);
    ini.setValue(QStringLiteral("Version_Version"), version);
}
} // namespace

// All tests share one window and one loaded bracket. State that a test changes is put back by
// init() or by the test itself, and HOME points to a temporary folder for as long as the window
// lives.
class MainWindowSendToTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    // A pointer, so that the window can be built after HOME is changed and destroyed before HOME
    // is put back.
    std::unique_ptr<HDRMainWindow> m_window;
    QStringList m_bracket;
    int m_oldAskForSave = 1;

    HDRMainWindow& w() { return *m_window; }

    // An empty sibling folder, and the folder the listed programs lie in; no sibling known yet.
    QString freshSiblingFolder(QString* bin)
    {
        const QString folder = BundleInfo::SiblingFolder();
        // Files of an earlier test would be listed along with the new ones, so the folder is taken
        // away whole and made again.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        *bin = m_home.filePath(QStringLiteral("bin"));
        QDir().mkpath(*bin);
        // The three lists run parallel, one entry per sibling in each; they are emptied together
        // so that no index points to different siblings.
        w().SetSiblingNames({});
        w().SetSiblingApplications({});
        w().SetSiblingPrograms({});
        return folder;
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        // Must come before the window is built: paths that are derived from the home folder then
        // lie in the temporary one, not in that of the user who runs the tests.
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_oldAskForSave = VX_UI_GetAskForSaveProjectMode();
        // With the save question off, loading and closing do not wait for an answer that no test
        // gives.
        VX_UI_SetAskForSaveProjectMode(0);
        m_window = std::make_unique<HDRMainWindow>();
        QDir().mkpath(m_home.filePath(QStringLiteral("pictures")));
        m_bracket = Bracket(m_home.filePath(QStringLiteral("pictures")));
        QCOMPARE(m_bracket.size(), 3);
        w().loadExposureLatitude(m_bracket, true);
        QVERIFY(w().ExposureSeries());
    }
    void cleanupTestCase()
    {
        // The window goes first, while HOME still names the temporary folder, so that whatever it
        // writes on closing stays in there.
        m_window.reset();
        VX_UI_SetAskForSaveProjectMode(m_oldAskForSave);
        qputenv("HOME", m_oldHome);
    }
    void init()
    {
        // Sends read the options window: its send-to page back at its defaults.
        g_pOptionsWindow->ResetToDefaults(false, true, false, false, false);
        // The filter and host tests set these two. A value left over after a failed check would
        // change how the next test's sends are treated, so each test starts with both empty.
        w().SetPluginType({});
        w().SetSourcePath({});
    }

    void siblingsAreListedByFamilyThenNewestVersion()
    {
        QString bin;
        const QString folder = freshSiblingFolder(&bin);
        for (const QString name : {"A 10-4", "B 10-2", "C 10-1", "D 3-0", "E 3-0", "F gone", "G bad"}) {
            // Opening for writing is what creates the empty program file. "F gone" is never
            // opened, so its settings file names a program that does not exist.
            QFile f(bin + QLatin1Char('/') + name);
            if (name != QLatin1String("F gone"))
                QVERIFY(f.open(QIODevice::WriteOnly));
        }
        writeDiscovery(folder, "a.ini", "A 10-4", bin, "10", "4");
        writeDiscovery(folder, "b.ini", "B 10-2", bin, "10", "2");
        writeDiscovery(folder, "c.ini", "C 10-1", bin, "10", "1");
        // Written before d.ini on purpose: the expected order D, E can then not come from the
        // order in which the files were made.
        writeDiscovery(folder, "e.ini", "E 3-0", bin, "3", "0");
        writeDiscovery(folder, "d.ini", "D 3-0", bin, "3", "0");
        writeDiscovery(folder, "f.ini", "F gone", bin, "1", "1");
        // The family is no number, so this entry must not appear in the list, though its program
        // exists.
        writeDiscovery(folder, "g.ini", "G bad", bin, "zehn", "9");
        w().LoadAllOrvellaSeriesIniInformation();
        // Equal family and version keep the file-name order (d.ini before e.ini).
        QCOMPARE(w().SiblingNames(), (QStringList{"D 3-0", "E 3-0", "A 10-4", "C 10-1"}));
        // The applications and programs have to be sorted along with the names: the first entry of
        // each list belongs to "D 3-0". Family 3 standing before family 10 also shows that
        // families are compared as numbers; as text, "10" would come first.
        QCOMPARE(w().SiblingApplications().first(), QStringLiteral("org.example.D 3-0"));
        QCOMPARE(w().SiblingPrograms().first(), bin + QStringLiteral("/D 3-0"));
    }

    // The shared folder is read within one bound: settings files each within
    // their own length but more in all than the family writes are not all read.
    void siblingsAreReadWithinOneBound()
    {
        QString bin;
        const QString folder = freshSiblingFolder(&bin);
        const qint64 length = VX_ReadBound(EReadKind::Settings);
        // As many full-length files as fit into the bound, and one more. With a bound of ten
        // lengths this gives 11 files, of which 10 are read; a bound of ten and a half lengths
        // gives the same numbers.
        const int files = int(VX_WalkBound(EWalkKind::Siblings).bytes / quint64(length)) + 1;
        for (int i = 0; i < files; ++i) {
            const QString name = QStringLiteral("P%1").arg(i);
            QFile program(bin + QLatin1Char('/') + name);
            QVERIFY(program.open(QIODevice::WriteOnly));
            writeDiscovery(folder, name + QStringLiteral(".ini"), name, bin, "3", "0");
            // Grows the small file to exactly the length one settings file may have, so that no
            // file is refused for its own size and only the sum goes beyond the bound.
            QVERIFY(QFile(folder + name + QStringLiteral(".ini")).resize(length));
        }
        CaptureCout log;
        w().LoadAllOrvellaSeriesIniInformation();
        QCOMPARE(int(w().SiblingNames().size()), files - 1);
        // The message names the folder without its closing slash, which is how QDir::path() gives
        // it.
        QVERIFY2(log.Text().contains(QDir(folder).path() + QStringLiteral(" holds more than")), qPrintable(log.Text()));
        QDir(folder).removeRecursively();
    }

    void aRememberedSiblingThatIsGoneLeavesTheFirstChoice()
    {
        GUI::CComboBox* box = w().SelectedOrvellaComboBox();
        QVERIFY(box);
        // The test fills the box and moves its index by hand; the blocker keeps slots connected to
        // the box from reacting to that.
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems({QStringLiteral("Eins"), QStringLiteral("Zwei")});
        box->setCurrentIndex(0);
        // The temporary QSettings is destroyed at the end of the statement, which writes the file
        // before the window reads it.
        QSettings(w().GetUserFolder() + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("Selected"), QStringLiteral("Weg"));
        w().LoadSelectedOrvellaVersionFromIni();
        // "Weg" is not in the box, so the index stays at 0 instead of becoming -1, which would
        // mean no selection.
        QCOMPARE(box->currentIndex(), 0);
        QSettings(w().GetUserFolder() + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("Selected"), QStringLiteral("Zwei"));
        w().LoadSelectedOrvellaVersionFromIni();
        QCOMPARE(box->currentIndex(), 1);
        box->clear();
    }

    void sendingToTheHostComputesAtFullSizeAndKeepsThePreviewMode()
    {
        CRecorder recorder;
        QPushButton* button = w().ImagePreview() ? w().ImagePreview()->m_pPreviewModeButton : nullptr;
        QVERIFY(button);
        COptions* options = COptions::getInstance();
        // The test needs preview mode on at the start, whatever the earlier tests left.
        if (!button->isChecked())
            button->toggle();
        QVERIFY(options->m_bPreviewMode);
        QList<bool> modes;
        const QMetaObject::Connection watch =
            QObject::connect(button, &QPushButton::toggled, [&modes](bool on) { modes << on; });
        w().SetImportApplication(QStringLiteral("Lightroom"), QString());
        w().SendToImportApplication();
        QCOMPARE(recorder.starts.size(), 1);
        // Preview was switched off once for the full-size result and on again afterwards. Both
        // changes are seen at the button, so the options alone being altered would not pass.
        QCOMPARE(modes, (QList<bool>{false, true}));
        QVERIFY(options->m_bPreviewMode);

        modes.clear();
        button->toggle();
        // The toggle by hand was noted too; it is dropped so that the list holds only what the
        // send does.
        modes.clear();
        w().SendToImportApplication();
        // With preview mode already off there is nothing to switch, and the send must not turn it
        // on at the end.
        QVERIFY(modes.isEmpty());
        QVERIFY(!options->m_bPreviewMode);
        button->toggle();
        // The lambda writes to a local list, so the connection has to end before the function
        // does.
        QObject::disconnect(watch);
        w().SetImportApplication(QStringLiteral("none"), QString());
    }

    void sendNamesCarryPrefixSuffixAndATimeOnAClash()
    {
        CRecorder recorder;
        HDROptionsWindow* options = g_pOptionsWindow;
        options->m_pExportPrefixLineEdit->setText(QStringLiteral("A"));
        options->m_pExportSuffixLineEdit->setText(QStringLiteral("B"));
        options->m_pExportFormatComboBox->setCurrentIndex(0);
        options->m_pUseOriginalPathCheckBox->setChecked(true);
        const QString folder = m_home.filePath(QStringLiteral("pictures")) + QLatin1Char('/');
        const QString name = w().ExposureSeries()->GetMergedFilename(30, false);
        // Sends to the second entry and makes it the current one. The file is named prefix,
        // underscore, name, underscore, suffix: "A_" + name + "_B.tif".
        w().sendResultImageToNo2();
        QCOMPARE(recorder.starts.size(), 1);
        QCOMPARE(recorder.starts[0].first, QStringLiteral("com.adobe.photoshop"));
        const QString first = folder + QStringLiteral("A_") + name + QStringLiteral("_B.tif");
        QCOMPARE(recorder.starts[0].second, QStringList{first});
        QVERIFY(QFileInfo::exists(first));
        // The first file still lies in the source folder, so the same name would clash and the
        // time is added after the suffix. Only its beginning is compared, as the rest depends on
        // the clock.
        w().sendResultImageTo();
        QCOMPARE(recorder.starts.size(), 2);
        const QString second = recorder.starts[1].second.value(0);
        QVERIFY2(second.startsWith(folder + QStringLiteral("A_") + name + QStringLiteral("_B_20")), qPrintable(second));
        QVERIFY(second.endsWith(QStringLiteral(".tif")));
        QCOMPARE(recorder.starts[1].first, QStringLiteral("com.adobe.photoshop"));

        // Without the source folder: the export folder holds only the last picture.
        options->m_pUseOriginalPathCheckBox->setChecked(false);
        options->m_pExportFormatComboBox->setCurrentIndex(2);
        w().sendResultImageToNo3();
        w().sendResultImageToNo3();
        QCOMPARE(recorder.starts.size(), 4);
        // Both sends give the same path: the export folder is cleared before each, so there is no
        // clash and no time in the name.
        QCOMPARE(recorder.starts[2].second, recorder.starts[3].second);
        QCOMPARE(recorder.starts[3].first, QStringLiteral("com.adobe.lightroom6"));
        // The name is followed directly by the ending, so the suffix "B" set above is not applied
        // to files in the export folder.
        QVERIFY(recorder.starts[3].second.value(0).endsWith(name + QStringLiteral(".tiff")));
        QCOMPARE(QDir(HDRMainWindow::TemporaryExportFolder()).entryList(QDir::Files).size(), 1);
    }

    // The export folder's old results are removed within a bound: a folder of
    // more entries than the program keeps there is not walked to its end.
    void oldExportsAreRemovedWithinABound()
    {
        CRecorder recorder;
        HDROptionsWindow* options = g_pOptionsWindow;
        options->m_pUseOriginalPathCheckBox->setChecked(false);
        options->m_pExportFormatComboBox->setCurrentIndex(2);
        const QString folder = HDRMainWindow::TemporaryExportFolder();
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const quint64 bound = VX_WalkBound(EWalkKind::Exports).entries;
        // Runs to the bound inclusive, which makes one file more than the bound allows.
        for (quint64 i = 0; i <= bound; ++i) {
            QFile old(folder + QStringLiteral("old%1.jpg").arg(i));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        CaptureCout log;
        w().sendResultImageToNo3();
        QCOMPARE(recorder.starts.size(), 1);
        // The new result and what lay beyond the bound.
        QVERIFY(QDir(folder).entryList(QDir::Files).size() >= 2);
        QVERIFY2(log.Text().contains(folder + QStringLiteral(" holds more than")), qPrintable(log.Text()));
        QDir(folder).removeRecursively();
    }

    void menuSendsAreRefusedInFilterModeAndExampleProjectsAreNotExported()
    {
        CRecorder recorder;
        {
            BoxCloser closer;
            w().SetPluginType(QStringLiteral("FILTER"));
            w().sendResultImageToAction();
            w().sendResultImageToNo5Action();
            w().sendResultImageToOrvella();
            // The filter mode ends here, so that the fourth refusal can only come from the example
            // project.
            w().SetPluginType({});
            w().SetExampleProject(true);
            w().sendResultImageToAction();
            w().SetExampleProject(false);
            // Three refusals in filter mode and one for the example project, each with its own
            // box.
            QCOMPARE(closer.texts.size(), 4);
            QCOMPARE(closer.texts.last(), QStringLiteral("Beispielprojekte können nicht exportiert werden."));
        }
        QVERIFY(recorder.starts.isEmpty());
    }

    void hostButtonsSendThroughTheirSlots_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("application");
        QTest::newRow("Photoshop") << "Photoshop"
                                   << "com.adobe.photoshop";
        QTest::newRow("Lightroom") << "Lightroom"
                                   << "com.adobe.lightroom6";
        QTest::newRow("Photoshop Elements") << "Photoshop Elements"
                                            << "com.adobe.photoshopelements";
    }
    void hostButtonsSendThroughTheirSlots()
    {
        QFETCH(QString, host);
        QFETCH(QString, application);
        CRecorder recorder;
        w().SetImportApplication(host, QString());
        HDROperatorDockWidget* dock = w().HDROperatorDock();
        QVERIFY(dock);
        QPushButton* button = host == QLatin1String("Photoshop")   ? dock->m_pExportPSButton
                              : host == QLatin1String("Lightroom") ? dock->m_pExportLRButton
                                                                   : dock->m_pExportPSEButton;
        // A real click, so that the connection from the button to its slot is tested, not just the
        // slot.
        button->click();
        QCOMPARE(recorder.starts.size(), 1);
        QCOMPARE(recorder.starts[0].first, application);
        w().SetImportApplication(QStringLiteral("none"), QString());
        w().SendToImportApplication();
        // With the host set to "none" the same command starts nothing, so the count stays at 1.
        QCOMPARE(recorder.starts.size(), 1);
    }

    void filterModeWritesTheHostsFileOrStaysOpen()
    {
        CRecorder recorder;
        CCloseCounter counter;
        w().installEventFilter(&counter);
        const QString host = m_home.filePath(QStringLiteral("host"));
        QDir().mkpath(host);
        w().SetImportApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
        w().SetPluginType(QStringLiteral("FILTER"));

        struct SCase {
            QString path, image;
        };
        // No folder, a name that climbs out of the folder, one that goes into a subfolder, an
        // ending that is no picture and a name without ending. Each must be refused with one box
        // and leave the window open.
        const SCase refused[] = {{QString(), QStringLiteral("result.tif")},
                                 {host, QStringLiteral("../x.tif")},
                                 {host, QStringLiteral("sub/x.tif")},
                                 {host, QStringLiteral("result.exe")},
                                 {host, QStringLiteral("result")}};
        for (const SCase& c : refused) {
            w().SetExportPath(c.path);
            w().SetExportImage(c.image);
            BoxCloser closer;
            w().SendToImportApplication();
            QCOMPARE(closer.texts.size(), 1);
            QCOMPARE(counter.closes, 0);
        }
        QVERIFY(QDir(host).entryList(QDir::Files).isEmpty());
        // This is where "../x.tif" would have landed, seen from the host folder.
        QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("x.tif"))));

        QFile old(host + QStringLiteral("/result.tif"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Three bytes, so that the size check below can tell a replaced file from the old one.
        old.write("old");
        old.close();
        w().SetExportPath(host);
        w().SetExportImage(QStringLiteral("result.tif"));
        {
            BoxCloser closer;
            // Set to a value other than 0, so that the check after the send proves the command
            // itself turned the question off.
            VX_UI_SetAskForSaveProjectMode(1);
            w().SendToImportApplication();
            QCOMPARE(VX_UI_GetAskForSaveProjectMode(), 0);
        }
        QCOMPARE(counter.closes, 1);
        QVERIFY(QFileInfo(host + QStringLiteral("/result.tif")).size() > 1000);
        QVERIFY(recorder.starts.isEmpty());
        w().removeEventFilter(&counter);
        w().SetPluginType({});
        w().SetImportApplication(QStringLiteral("none"), QString());
    }

    void aRealProgramGetsEachPathAsOneUnchangedArgument()
    {
        const QString dir = m_home.filePath(QStringLiteral("launch"));
        QDir().mkpath(dir);
        // The space in the name would split the program path if it went through a command line.
        const QString script = dir + QStringLiteral("/record args.sh");
        {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The arguments go to a file of another name, which is then renamed. The test waits
            // for args.txt to appear, and with the rename it never sees a half-written one.
            f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.part\"\n"
                    "mv \"$(dirname \"$0\")/args.part\" \"$(dirname \"$0\")/args.txt\"\n");
            f.close();
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
        // Quotes, blanks and two forms of command substitution. If a shell read this text, the
        // touch commands would create the files "pwned" and "pwned2", which are looked for below.
        const QString tricky = dir + QStringLiteral("/it's \"a\" $(touch ") + dir + QStringLiteral("/pwned) `touch ") +
                               dir + QStringLiteral("/pwned2` x.tif");
        const QStringList arguments{tricky, QStringLiteral("second; rm -rf ") + dir};
        QVERIFY(HDRExternalPrograms::Start(script, arguments));
        // The program runs on its own after Start() returns, so its result is waited for, at most
        // ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dir + QStringLiteral("/args.txt")), 10000);
        QFile out(dir + QStringLiteral("/args.txt"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        // The script prints one line per argument. Two arguments must give exactly two lines; one
        // split at a blank would give more.
        QCOMPARE(QString::fromUtf8(out.readAll()), arguments.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/pwned")));
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/pwned2")));

        // A program that cannot start is reported.
        QVERIFY(!HDRExternalPrograms::Start(dir + QStringLiteral("/missing"), arguments));
        QVERIFY(!HDRExternalPrograms::Start(QString(), arguments));
        BoxCloser closer;
        // The same failure through the window has to reach the user as a single box that names the
        // program.
        w().startExternalProgram(dir + QStringLiteral("/missing"), arguments);
        QCOMPARE(closer.texts, QStringList{dir + QStringLiteral("/missing: App konnte nicht gestartet werden.")});
    }

    // The options window reads "options.ini"; a send reads the window, not a
    // copy of its own: what the file holds arrives through the window, bad
    // values as the window mends them.
    void sendSettingsComeFromTheOptionsWindow()
    {
        {
            // The inner block ends the life of this object and so writes the file before the
            // window reads it.
            QSettings ini(HDROptionsWindow::SettingsPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("external/editor5"), QStringLiteral("/opt/My Editor/bin/edit"));
            ini.setValue(QStringLiteral("external/editorname5"), QStringLiteral("Mein Editor"));
            // Beyond the entries there are, so the window falls back to 0. That differs from the
            // default of 1 checked below, so a mended value and an untouched one can be told
            // apart.
            ini.setValue(QStringLiteral("external/index"), 12);
            ini.setValue(QStringLiteral("external/saveformat"), QStringLiteral("tiff"));
        }
        g_pOptionsWindow->FromSettings();
        // With the file gone, the settings read next can only come from the window.
        QFile::remove(HDROptionsWindow::SettingsPath());
        const HDRExternalPrograms::SSendToSettings s = HDRExternalPrograms::SendToSettings();
        // The keys count from 1 and the array from 0, so "editor5" is element 4.
        QCOMPARE(s.astrEditor[4], QStringLiteral("/opt/My Editor/bin/edit"));
        QCOMPARE(s.astrName[4], QStringLiteral("Mein Editor"));
        QCOMPARE(s.iIndex, 0);
        QCOMPARE(s.iSaveFormat, 2);
        QCOMPARE(s.astrEditor[1], QStringLiteral("com.adobe.photoshop"));
        QCOMPARE(s.strExportSuffix, QStringLiteral("ZARN orvella"));
        QCOMPARE(HDRExternalPrograms::DefaultSendToSettings().iIndex, 1);
        QCOMPARE(HDRExternalPrograms::SendFormatSuffix(0), QStringLiteral(".tif"));
        QCOMPARE(HDRExternalPrograms::SendFormatSuffix(1), QStringLiteral(".jpg"));
        // An index outside the known formats gives the same ending as index 2.
        QCOMPARE(HDRExternalPrograms::SendFormatSuffix(7), QStringLiteral(".tiff"));
    }

    // An entry, format and name suffix applied in the options window reach the
    // next send at once, and the entry current before stays the target of the
    // plain send until another is chosen.
    void appliedOptionsReachTheNextSendWithoutARestart()
    {
        CRecorder recorder;
        HDROptionsWindow* options = g_pOptionsWindow;
        // The entry is still empty, but the send makes slot 6 the current one; the plain send
        // further down relies on that.
        w().sendResultImageToNo6();
        QCOMPARE(recorder.starts.size(), 1);
        QCOMPARE(recorder.starts[0].first, QString()); // slot 6 has no entry yet

        options->m_pExternalLineEdit[5]->setText(QStringLiteral("/opt/Neu/bin/edit"));
        options->m_pExportFormatComboBox->setCurrentIndex(1);
        options->m_pUseOriginalPathCheckBox->setChecked(true);
        options->m_pExportSuffixLineEdit->setText(QStringLiteral("neu"));
        options->applyClicked();
        QVERIFY(options->SettingsWritten());
        // No slot is named here: the target is slot 6 from the send before, now with the program
        // that was just applied.
        w().sendResultImageTo();
        QCOMPARE(recorder.starts.size(), 2);
        QCOMPARE(recorder.starts[1].first, QStringLiteral("/opt/Neu/bin/edit"));
        const QString sent = recorder.starts[1].second.value(0);
        QVERIFY2(sent.endsWith(QStringLiteral("_neu.jpg")), qPrintable(sent));
        QVERIFY(QFileInfo::exists(sent));
        // What was applied is also what the next start reads.
        const QSettings ini(HDROptionsWindow::SettingsPath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("external/editor6")).toString(), QStringLiteral("/opt/Neu/bin/edit"));
        // The file lies in the shared home folder, and a later read of the settings would pick up
        // these values.
        QFile::remove(HDROptionsWindow::SettingsPath());
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the generated .moc file has to be
// included after it.
ZO_REGISTER_TEST(MainWindowSendToTest)
#include "mainwindow_sendto_test.moc"

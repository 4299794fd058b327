// The options dialog's settings file and its behaviour while it is shown.
#include "VX_settings.h"
#include "VX_system.h"
#include "documents_helpers.h"
#include "driveseams.h"
#include "filesizelimit.h"
#include "hdrfiledialogs.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrslider.h"
#include "languagestart.h"
#include "modalhelpers.h"
#include "options.h"
#include "refusalrows.h"
#include "testregistry.h"
#include "windowtesthelpers.h"
#include "writefaults.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include <cerrno>
#include <climits>
#include <cmath>
#include <memory>

namespace
{
// Replaces the real disk-space query, so that limits taken from the volume are the same on every
// machine. The path is ignored. Its total of 500 is what the row "free space beyond the volume"
// ends at.
void Volume500GB(const char*, double* total, double* free)
{
    *total = 500.0;
    *free = 400.0;
}

// The engine settings the dialog passes on, restored after each test.
struct SEngineSettings {
    // The initialisers read the engine, so merely constructing this struct takes the snapshot. A
    // setting the dialog passes on but that is not listed here has to be restored by the test that
    // changes it.
    float gamma = VX_UI_GetHDRGammaValue();
    int force = VX_UI_GetCalcForceMode();
    int compression = VX_UI_GetCompressionLevel();
    float preview = VX_UI_GetPreviewSize();
    int previewMode = VX_UI_GetPreviewScaleMode();
    int timeline = VX_UI_GetSaveTimeLineMode();
    // Writes the snapshot back. It changes the engine alone and leaves an open dialog's controls
    // as they are.
    void Restore() const
    {
        VX_UI_SetHDRGammaValue(gamma);
        VX_UI_SetCalcForceMode(force);
        VX_UI_SetCompressionLevel(compression);
        VX_UI_SetPreviewSize(preview);
        VX_UI_SetPreviewScaleMode(previewMode);
        VX_UI_SetSaveTimeLineMode(timeline);
    }
};
} // namespace

// Each test runs in a fresh temporary home: init() prepares the folder, the fake volume and the
// engine snapshot, the test writes the stored files it needs, and Build() then plays the start
// that reads them. Files have to be in place before Build(), because the constructor reads the
// options and writes them back.
class HDROptionsSettingsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TemporaryHome> m_home;
    // Empty until Build(). cleanup() releases it before m_home, so the dialog does not outlive the
    // folder that holds its files.
    std::unique_ptr<HDROptionsWindow> m_window;
    // The value taken when the fixture is constructed is of no use to a test; init() replaces it
    // before each one.
    SEngineSettings m_engine;

    // Usable between init() and cleanup() only, since m_home is null outside of them.
    QString File() const { return m_home->UserFile(QStringLiteral("options.ini")); }
    // Constructs the new dialog before the assignment deletes the previous one. A test that needs
    // the first dialog gone before the second starts has to call m_window.reset() itself. The
    // reference returned dies with the next Build() or with cleanup().
    HDROptionsWindow& Build()
    {
        m_window = std::make_unique<HDROptionsWindow>();
        return *m_window;
    }

private slots:
    void init()
    {
        // Taken before anything below touches the engine; the forced CPU mode a few lines down
        // would otherwise end up in the snapshot.
        m_engine = SEngineSettings();
        m_home = std::make_unique<TemporaryHome>();
        // Tests write options.ini before a dialog exists, so the user folder cannot be left for
        // the dialog to create.
        QVERIFY(QDir().mkpath(m_home->UserFile(QString())));
        // Has to be set before Build(), as the constructor already limits the stored free space by
        // the volume's size.
        HDROptionsWindow::s_pDiskSpaceQuery = &Volume500GB;
        // Start-up forces the CPU.
        VX_UI_SetCalcForceMode(1);
    }
    void cleanup()
    {
        // Ends refusals first, so that the teardown below runs with a drive that answers, even
        // when a test returned early at a failed check.
        DriveSeams::StopFailingLooks();
        // The dialog goes while the options, the query and the folder it was built with still
        // exist.
        m_window.reset();
        COptions::destroy();
        HDROptionsWindow::s_pDiskSpaceQuery = &VX_UI_GetDiskSpaceInformationInGB;
        m_home.reset();
        // Comes last, so that nothing the teardown does to the engine outlasts the snapshot.
        m_engine.Restore();
    }

    // With no options.ini in the folder, the constructor alone has to produce a complete file of
    // defaults and hand the same defaults to the engine.
    void firstStartWritesEveryKey()
    {
        // These four values differ from the defaults expected at the end (2.2, 1, 0 and 1), so the
        // comparisons there prove that the dialog passed its own values on and did not just find
        // them.
        VX_UI_SetHDRGammaValue(1.0f);
        VX_UI_SetCompressionLevel(4);
        VX_UI_SetPreviewScaleMode(2);
        VX_UI_SetSaveTimeLineMode(0);
        HDROptionsWindow& w = Build();
        QVERIFY(w.SettingsWritten());
        QVERIFY(w.m_bApplied);
        // The finished file must not have a partly written companion left beside it.
        QVERIFY(!QFile::exists(File() + QStringLiteral(".tmp")));
        const QSettings ini(File(), QSettings::IniFormat);
        // The number of keys in a complete file. Two further tests expect the same number after
        // completing a partial file, so a new option changes all three places.
        QCOMPARE(ini.allKeys().size(), 65);
        // The index counts slots from 0 while the editor keys count from 1: index 4 belongs to
        // editorname5, and editorname12 is the last of the twelve slots.
        QCOMPARE(ini.value("external/index").toInt(), 1);
        QCOMPARE(ini.value("external/editor_lr4").toString(), QStringLiteral("com.adobe.lightroom6"));
        QCOMPARE(ini.value("external/editorname12").toString(), QStringLiteral("---"));
        QCOMPARE(ini.value("external/exportsuffix").toString(), QStringLiteral("ZARN orvella"));
        QCOMPARE(ini.value("external/saveformat").toInt(), 2);
        QCOMPARE(ini.value("OpenCL/activated").toInt(), 0);
        QCOMPARE(ini.value("compression/undosafetymem").toDouble(), 50.0);
        QCOMPARE(ini.value("compression/undoamountindex").toInt(), 5);
        // Stored as a Qt check state, where 2 is checked, and not as true or 1.
        QCOMPARE(ini.value("ToolTips/enabled").toInt(), 2);
        QCOMPARE(ini.value("ProgressBar/m_pProgressBarComboBox").toInt(), 3);
        QCOMPARE(ini.value("automatics/m_pBatchRecsursiveCheckBox").toBool(), false);
        // Sliders are stored as a fraction of their range and not as the number shown, hence the
        // tolerance: 85 / 90 is about 0.9444.
        QVERIFY(std::abs(ini.value("fileformat/m_pFFjpgQualitySlider").toDouble() - 85.0 / 90.0) < 1e-6);
        // Fraction 0.2 goes with engine level 1, as 0.6 goes with level 3 in oddValues(): the
        // fraction times 5 is the level.
        QVERIFY(std::abs(ini.value("compression/level").toDouble() - 0.2) < 1e-6);

        QCOMPARE(VX_UI_GetHDRGammaValue(), 2.2f);
        QCOMPARE(VX_UI_GetCompressionLevel(), 1);
        QCOMPARE(VX_UI_GetPreviewSize(), 1.0f);
        QCOMPARE(VX_UI_GetPreviewScaleMode(), 0);
        QCOMPARE(VX_UI_GetSaveTimeLineMode(), 1);
        // init() set this mode, and the default for OpenCL, off, must leave it in force.
        QCOMPARE(VX_UI_GetCalcForceMode(), 1);
    }

    // Stored keys win, missing ones keep their defaults, unknown ones are dropped.
    void partialFileIsCompleted()
    {
        {
            // The braces matter: QSettings writes its changes out when it is destroyed, so the
            // file is on disk before Build() reads it.
            QSettings ini(File(), QSettings::IniFormat);
            ini.setValue("paths/results", m_home->Path());
            ini.setValue("external/editorname5", QStringLiteral("Mein Editor"));
            // Quotes, a space and an argument have to survive the ini escaping in both directions,
            // through the dialog's reading and its writing back.
            ini.setValue("external/editor5", QStringLiteral("/opt/My \"Editor\"/bin/edit --x"));
            ini.setValue("external/index", 4);
            // A stored 0 is a value and must not be taken for a missing key; the default here
            // would be 2. The false below checks the same for a switch.
            ini.setValue("fileformat/m_pFFpngCompressionComboBox", 0);
            ini.setValue("automatics/m_pResetHDRAlgorithmCheckBox", false);
            // So many foreign keys make the count of 65 further down a clear sign that they were
            // dropped and not carried along.
            for (int i = 0; i < 3000; ++i)
                ini.setValue(QStringLiteral("other/key%1").arg(i), i);
        }
        HDROptionsWindow& w = Build();
        QCOMPARE(w.GetPath(HDROptionsWindow::ePATH_RESULTS), m_home->Path());
        QCOMPARE(w.m_pExternalCheckBox[4]->text(), QStringLiteral("Mein Editor"));
        QCOMPARE(w.GetExternal(HDROptionsWindow::EExternals(4)), QStringLiteral("/opt/My \"Editor\"/bin/edit --x"));
        QCOMPARE(w.m_iExternalIndex, 4);
        // Exactly one of the twelve boxes may be checked, the one the index names.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(w.m_pExternalCheckBox[i]->isChecked(), i == 4);
        QCOMPARE(w.m_pFFpngCompressionComboBox->currentIndex(), 0);
        QVERIFY(!w.m_pResetHDRAlgorithmCheckBox->isChecked());
        // Neither this switch nor the TIFF compression below was stored, so both show their
        // defaults.
        QVERIFY(w.m_pAutoInfoBoxCheckBox->isChecked());
        QCOMPARE(w.m_pFFtifCompressionComboBox->currentIndex(), 3);

        const QSettings ini(File(), QSettings::IniFormat);
        // The eight known keys were filled up to the full set and the 3000 foreign ones are gone.
        QCOMPARE(ini.allKeys().size(), 65);
        QCOMPARE(ini.value("external/editor5").toString(), QStringLiteral("/opt/My \"Editor\"/bin/edit --x"));
        QCOMPARE(ini.value("external/index").toInt(), 4);
        QCOMPARE(ini.value("fileformat/m_pFFtifCompressionComboBox").toInt(), 3);
    }

    // Each row stores one key as text and gives the number the file must hold after the start.
    // Combo box indices that do not fit go back to the default, while numbers outside a range go
    // to its nearest end.
    void oddValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("written"); // the value written back
        // The slots run from 0 to 11, so 12 is the first index beyond them. A bad stored index
        // becomes 0, which is not the first-start default of 1.
        QTest::newRow("slot index 12") << "external/index"
                                       << "12" << 0.0;
        QTest::newRow("slot index -3") << "external/index"
                                       << "-3" << 0.0;
        // The check state 2 has to come back as 2 and not be flattened to a 1.
        QTest::newRow("tool tips as check state") << "ToolTips/enabled"
                                                  << "2" << 2.0;
        QTest::newRow("OpenCL while unavailable") << "OpenCL/activated"
                                                  << "true" << 0.0;
        QTest::newRow("compression fraction") << "compression/level"
                                              << "0.6" << 0.6;
        QTest::newRow("jpeg fraction") << "fileformat/m_pFFjpgQualitySlider"
                                       << "0.5" << 0.5;
        // NaN compares false with both ends of a range, so limiting alone would not reliably catch
        // it. The default is expected. The cast allows for a value kept in single precision; the
        // difference lies far below the tolerance of 1e-6.
        QTest::newRow("jpeg fraction not a number") << "fileformat/m_pFFjpgQualitySlider"
                                                    << "nan" << double(float(85.0 / 90.0));
        // Unlike NaN this has a direction, so it ends at the top of the range and not at the
        // default.
        QTest::newRow("jpeg fraction huge") << "fileformat/m_pFFjpgQualitySlider"
                                            << "1e30" << 1.0;
        QTest::newRow("preview mode fast") << "previewsize/mode"
                                           << "2" << 2.0;
        // Qt uses -1 for a combo box without a selection. Taken over as it stands it would leave
        // the box empty, so the default 3 is expected.
        QTest::newRow("tiff index -1") << "fileformat/m_pFFtifCompressionComboBox"
                                       << "-1" << 3.0;
        // Goes back to the default 2 and not to the last entry of the list.
        QTest::newRow("png index beyond the list") << "fileformat/m_pFFpngCompressionComboBox"
                                                   << "9" << 2.0;
        // Text that is no number converts to 0, which would be a valid index; the default 3 shows
        // that the failed conversion was noticed.
        QTest::newRow("progress index garbage") << "ProgressBar/m_pProgressBarComboBox"
                                                << "much" << 3.0;
        // Too large for a 32-bit int, so it must not be cut down to some index that happens to
        // fit.
        QTest::newRow("undo amount huge") << "compression/undoamountindex"
                                          << "99999999999999" << 5.0;
        // Fits a double but not a float, so it has to be limited before it is narrowed.
        QTest::newRow("gamma huge") << "gamma/value"
                                    << "1e300" << 9.9;
        // Limited by the total that Volume500GB reports, not by a fixed number.
        QTest::newRow("free space beyond the volume") << "compression/undosafetymem"
                                                      << "1e12" << 500.0;
        QTest::newRow("preview size tiny") << "previewsize/value"
                                           << "-4" << 0.3;
    }
    // Stores the row's single key, starts the dialog and reads the file it wrote back. The
    // branches after that check what a row's value did to the controls and the engine, which the
    // file alone does not show.
    void oddValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(double, written);
        {
            // Closed before Build() so that the value is written out by then.
            QSettings ini(File(), QSettings::IniFormat);
            ini.setValue(key, stored);
        }
        HDROptionsWindow& w = Build();
        const double back = QSettings(File(), QSettings::IniFormat).value(key).toDouble();
        QVERIFY2(std::abs(back - written) < 1e-6, qPrintable(QString::number(back)));

        if (key == QLatin1String("compression/level")) {
            // 0.6 * 5 = 3, on the slider and in the engine alike.
            QCOMPARE(w.m_pCompressionSlider->GetValueInt(), 3);
            QCOMPARE(VX_UI_GetCompressionLevel(), 3);
        } else if (key == QLatin1String("fileformat/m_pFFjpgQualitySlider") && stored == QLatin1String("0.5")) {
            // Half of the range is not 50: the numbers fit a slider that starts at 10, 10 + 0.5 *
            // 90 = 55.
            QCOMPARE(w.m_pFFjpgQualitySlider->GetValueInt(), 55);
        } else if (key == QLatin1String("previewsize/mode")) {
            // The fast mode releases the 1:1 button and locks the free size, which has no meaning
            // in that mode.
            QVERIFY(w.m_pPreviewSizeFastButton->isChecked() && !w.m_pPreviewSize1to1Button->isChecked());
            QVERIFY(!w.m_pPreviewSizeSpinBox->isEnabled());
            QCOMPARE(VX_UI_GetPreviewScaleMode(), 2);
        } else if (key == QLatin1String("ToolTips/enabled")) {
            QVERIFY(w.m_pToolTipsCheckBox->isChecked());
        } else if (key == QLatin1String("OpenCL/activated")) {
            QVERIFY(!w.m_pOpenCLCheckBox->isChecked());
            // The stored wish for OpenCL must not lift the CPU mode set in init().
            QCOMPARE(VX_UI_GetCalcForceMode(), 1);
        }
    }

    // Every start reads the options and writes them back complete. A drive
    // that refuses the look at the file or its read: asked again, it hands the
    // options over, which are written back; refused still, the options are not
    // known, and the defaults standing in for them are not written over them.
    void refusedLookOrReadAtTheStart_data() { RefusalRows::Add(false); }
    // Runs two starts. The first refuses nothing and finds out which call, counted from 1, first
    // touches options.ini; the second refuses exactly that call, once or several times as the row
    // says. Counting first keeps the test independent of how many other files a start looks at.
    void refusedLookOrReadAtTheStart()
    {
        QFETCH(bool, read);
        QFETCH(int, times);
        QFETCH(bool, known);
        if (!DriveSeams::Available() || !WriteFaults::Available())
            QSKIP("the seams are not built with the sanitizers");
        // UserFile() of an empty name ends in a slash, which is taken off to give the seams the
        // plain folder path.
        const QString folder = m_home->UserFile(QString()).chopped(1);
        // Two keys only, so any write-back, even of the same settings, changes the bytes and is
        // noticed.
        const QByteArray stored = "[external]\nindex=4\neditorname5=Mein Editor\n";
        // Needed before each start, because a successful one completes the file and would leave it
        // different from `stored`.
        const auto reset = [&] {
            QFile f(File());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(stored) == stored.size());
        };
        reset();
        // The first look at, or read of, the file in a start the drive answers.
        int k = 0;
        {
            // Position 0 and error 0 refuse nothing; the object only records the looks, as the
            // Count mode below does for the reads.
            const DriveSeams::CFailingLooks looks(folder, 0, 0);
            const WriteFaults::CArmed reads(folder, WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Reads);
            Build();
            const QStringList calls = read ? WriteFaults::Calls() : DriveSeams::Looks();
            // Takes the first call that ends in a space and the full path, so a file with a longer
            // name beside options.ini does not match. The list counts from 0 and the seams from 1:
            // a match at index 2 gives k = 3.
            for (int i = 0; i < calls.size() && k == 0; ++i)
                if (calls[i].endsWith(QLatin1Char(' ') + File()))
                    k = i + 1;
        }
        QVERIFY(k > 0);
        // Shows that the counted start really read the stored file, so k stands for a call that
        // matters.
        QCOMPARE(m_window->m_iExternalIndex, 4);
        // Deleted here so that no first dialog is alive while the second one starts under the
        // refusal.
        m_window.reset();
        reset();

        {
            // Only one of the two is created, by the row. Both end with the block, so the test's
            // own reading of the file below is not refused.
            std::unique_ptr<DriveSeams::CFailingLooks> looks;
            std::unique_ptr<WriteFaults::CArmed> reads;
            if (read)
                reads = std::make_unique<WriteFaults::CArmed>(folder, WriteFaults::EMode::FailOne, k,
                                                              WriteFaults::ECalls::Reads, times);
            else
                looks = std::make_unique<DriveSeams::CFailingLooks>(folder, k, EIO, times);
            Build();
        }
        // SettingsWritten() has to be false when the options stayed unknown, as nothing was stored
        // then.
        QCOMPARE(m_window->SettingsWritten(), known);
        QFile f(File());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Byte for byte the same: not even an equal set of values may have been written. The
        // remaining checks need options that were read, so these rows end here.
        if (!known) {
            QCOMPARE(f.readAll(), stored);
            return;
        }
        QCOMPARE(m_window->m_iExternalIndex, 4);
        QCOMPARE(m_window->m_pExternalCheckBox[4]->text(), QStringLiteral("Mein Editor"));
        const QSettings ini(File(), QSettings::IniFormat);
        QCOMPARE(ini.allKeys().size(), 65);
        QCOMPARE(ini.value("external/index").toInt(), 4);
        QCOMPARE(ini.value("external/editorname5").toString(), QStringLiteral("Mein Editor"));
    }

    // A write that fails leaves the stored file as it was and is reported.
    void failedWriteKeepsTheFile()
    {
        // This start has already written a complete file, which serves as the stored state to
        // protect.
        HDROptionsWindow& w = Build();
        QFile file(File());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // Makes the new content differ from the stored one, so that a file replaced by mistake
        // would show.
        w.m_pToolTipsCheckBox->setChecked(false);
        {
            // No file of this process may grow beyond a few bytes: the write stops part way.
            const CFileSizeLimit cut(100);
            // The limit covers Apply alone; beyond the block the process may write normally again,
            // the test's own output included.
            w.applyClicked();
        }
        QVERIFY(!w.SettingsWritten());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The 100 bytes were too few for the full file, so equality here means that the part
        // already written never took the stored file's place.
        QCOMPARE(file.readAll(), before);
    }

    // A write the drive does not take, of the options or of the language, is
    // told where the user applied them: the file and the system's reason, and
    // which of the two was stored all the same. The files that failed stay as
    // they were; the hidden dialog of the start only logs.
    void failedWritesAreTold_data()
    {
        // Kept as an int in the table and cast back to the enum where the write is armed.
        QTest::addColumn<int>("mode");      // a WriteFaults::EMode
        QTest::addColumn<QString>("fails"); // the file whose write fails: from its first on, or its last once
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("named"); // the files that fail
        QTest::addColumn<QString>("reason");
        const QString full = QStringLiteral("kein Platz auf dem Laufwerk");
        const QString failing = QStringLiteral("Lese- oder Schreibfehler des Laufwerks");
        const QString options = QStringLiteral("options.ini"), language = QStringLiteral("language.ini");
        // Both files are named although language.ini alone sets the moment: a full drive stays
        // full, and the write of options.ini is not finished by then, so it fails as well.
        QTest::newRow("drive full") << int(WriteFaults::EMode::FullFrom) << language << true
                                    << QStringList{options, language} << full;
        // A single failing call hits one file only; the box then has to say that the other one was
        // stored.
        QTest::newRow("options fail once")
            << int(WriteFaults::EMode::FailOne) << options << true << QStringList{options} << failing;
        QTest::newRow("language fails once")
            << int(WriteFaults::EMode::FailOne) << language << true << QStringList{language} << failing;
        // The same failure as in the first row, but without a visible dialog no box may appear.
        QTest::newRow("hidden, drive full")
            << int(WriteFaults::EMode::FullFrom) << language << false << QStringList{options, language} << full;
    }
    // Applies twice without changing a setting. The first Apply succeeds and yields the list of
    // write calls, from which the call to fail is chosen; the second runs into the failure, and
    // the folder and the box text are compared.
    void failedWritesAreTold()
    {
        QFETCH(int, mode);
        QFETCH(QString, fails);
        QFETCH(bool, shown);
        QFETCH(QStringList, named);
        QFETCH(QString, reason);
        if (!WriteFaults::Available())
            QSKIP("the failing writes are not built with the sanitizers");
        HDROptionsWindow& w = Build();
        if (shown) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
        const QString folder = m_home->UserFile(QString());
        // Maps every file in the folder, hidden ones too, to its bytes. Comparing whole maps also
        // catches a temporary file left behind, which would appear as an additional name.
        const auto files = [&folder] {
            QMap<QString, QByteArray> all;
            QDirIterator it(folder, QDir::Files | QDir::Hidden);
            while (it.hasNext()) {
                QFile file(it.next());
                all.insert(it.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
            }
            return all;
        };
        const QMap<QString, QByteArray> before = files();
        QVERIFY(before.contains(QStringLiteral("options.ini")) && before.contains(QStringLiteral("language.ini")));
        int k = 0;
        {
            // Counting lets the writes through, and unchanged settings give the same bytes, so the
            // folder still equals `before` afterwards.
            const WriteFaults::CArmed counting(folder, WriteFaults::EMode::Count);
            w.applyClicked();
            // Failed once, the file's last call is its sync, whose error the
            // checked writer sees itself (a write QSettings makes only tells
            // that the file came out incomplete).
            const QStringList calls = WriteFaults::Calls();
            // Matches by part of the text, so calls on names built from the file's name count too.
            // A full drive starts at the first match, a single failure takes the last: with
            // matches at calls 3, 4 and 7, k is 3 or 7.
            for (int i = 0; i < calls.size(); ++i)
                if (calls.at(i).contains(fails) && (k == 0 || mode == int(WriteFaults::EMode::FailOne)))
                    k = i + 1;
        }
        QVERIFY2(k > 0, qPrintable(fails));
        // Makes sure that applying without a change alters nothing; otherwise the same comparison
        // after the failure would prove nothing.
        QCOMPARE(files(), before);

        const DocumentsTest::BoxCloser boxes;
        {
            // Armed for this one Apply, so that reading the folder afterwards is not disturbed.
            const WriteFaults::CArmed armed(folder, WriteFaults::EMode(mode), k);
            w.applyClicked();
        }
        // Speaks of the options only: it stays true when just language.ini failed.
        QCOMPARE(w.SettingsWritten(), !named.contains(QStringLiteral("options.ini")));
        QCOMPARE(files(), before);
        // For the hidden dialog the absence of any box is the result; there is no text to compare.
        if (!shown) {
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
            return;
        }
        QCOMPARE(boxes.texts.size(), 1);
        // Gives a file's line of the box: the failure with path and reason if the row names the
        // file, otherwise the sentence `stored`.
        const auto line = [&](const QString& name, const QString& what, const QString& stored) {
            return named.contains(name)
                       ? what + QStringLiteral(" nicht gespeichert: ") + QDir::toNativeSeparators(folder + name) +
                             QStringLiteral(" (") + reason + QLatin1Char(')')
                       : stored;
        };
        // One box holds both lines, options first and language second, whichever of them failed.
        QCOMPARE(boxes.texts.first(), line(QStringLiteral("options.ini"), QStringLiteral("Die Optionen wurden"),
                                           QStringLiteral("Die Optionen wurden gespeichert.")) +
                                          QLatin1Char('\n') +
                                          line(QStringLiteral("language.ini"), QStringLiteral("Die Sprache wurde"),
                                               QStringLiteral("Die Sprache wurde gespeichert.")));
    }

    // The open of the user folder for its sync, right after language.ini was
    // renamed into place, refused once (asked again, it goes through) or
    // twice: language.ini holds the new locale and the user's own key either
    // way, and Apply tells no failed write.
    void refusedSyncAfterTheLanguagesRenameIsNoFailedWrite_data()
    {
        // How many opens of the folder are refused, counted from the moment the hook arms the
        // seam.
        QTest::addColumn<int>("times");
        QTest::newRow("refused once") << 1;
        QTest::newRow("refused twice") << 2;
    }
    // By the time the folder is opened for its sync the rename has already put the new file in
    // place, so a refusal there must not be reported as a lost write. The hook waits for exactly
    // that rename and arms the refusal from within it.
    void refusedSyncAfterTheLanguagesRenameIsNoFailedWrite()
    {
        QFETCH(int, times);
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        HDROptionsWindow& w = Build();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The folder without a trailing slash; the path put together from it is compared with the
        // hook's path by plain equality.
        const QString folder = QFileInfo(m_home->UserFile(QStringLiteral("language.ini"))).absolutePath();
        const QString language = folder + QStringLiteral("/language.ini");
        // What Apply is going to store. The file is given the other locale first, so finding this
        // one at the end proves that Apply wrote it.
        const QString locale = w.m_pLanguageComboBox->currentData().toString();
        QFile stored(language);
        QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // userNote is a key the dialog has no control for; it has to outlive the rewrite.
        stored.write(QByteArrayLiteral("[General]\nlocale=") + (locale == QLatin1String("de_DE") ? "en_GB" : "de_DE") +
                     QByteArrayLiteral("\nuserNote=kept\n"));
        stored.close();
        // The seams see what lies beneath the folder they are set on: the user folder lies in it.
        const QString drive = QFileInfo(folder).path();
        // The refusal is armed by a plain call inside the hook and not by an object that ends it,
        // so this guard ends it on every way out of the test.
        const auto stop = qScopeGuard([] { DriveSeams::StopFailingLooks(); });
        const DocumentsTest::BoxCloser boxes;
        {
            // Called around each file operation beneath `drive`. Returning 0 lets the operation go
            // on unchanged.
            const DriveSeams::CHooked hooked(drive, [&](const QString& call, const QString& path, bool after) {
                // Waits until the rename of language.ini is done. Armed earlier, the refusal could
                // strike some other opening of a folder.
                if (after && call.startsWith(QLatin1String("rename")) && path == language)
                    DriveSeams::FailLooks(drive, 1, EIO, times, DriveSeams::FolderOpen);
                return 0;
            });
            w.applyClicked();
        }
        // The first folder opened after the rename must be the user folder. Without this check the
        // test would also pass if the sync never came and nothing was refused.
        const QStringList opens = DriveSeams::Looks();
        QVERIFY2(!opens.isEmpty() && opens.first().endsWith(QLatin1Char(' ') + folder),
                 qPrintable(opens.join(QLatin1Char('\n'))));
        // An empty list means that no box told of a failed write.
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
        QVERIFY(w.SettingsWritten());
        const QSettings back(language, QSettings::IniFormat);
        QCOMPARE(back.value(QStringLiteral("locale")).toString(), locale);
        QCOMPARE(back.value(QStringLiteral("userNote")).toString(), QStringLiteral("kept"));
    }

    // A start that could not read the stored options or the stored language
    // (the user may not read the file, or the drive refused it twice) writes
    // nothing over them, and every Apply says which file was not read, why,
    // that the other one was stored (as it is), and that Cancel reads the
    // stored settings again. Once the file is readable, Cancel reads it, and
    // Apply stores the user's settings again.
    void cancelReadsAgainWhatTheStartCouldNotRead_data()
    {
        // Which of the two files the start cannot read; the other one is read and stored normally.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        const QString options = QStringLiteral("options.ini"), language = QStringLiteral("language.ini");
        const QString noRight = QStringLiteral("keine Leseberechtigung");
        QTest::newRow("options, no right to read") << options << EACCES << noRight;
        QTest::newRow("language, no right to read") << language << EACCES << noRight;
        QTest::newRow("language, failing drive")
            << language << EIO << QStringLiteral("Lese- oder Schreibfehler des Laufwerks");
    }
    // Goes through a whole session: a counted start, a start that is refused the file, two Applies
    // that must leave the file alone, then Cancel, which reads it, and an Apply that stores again.
    void cancelReadsAgainWhatTheStartCouldNotRead()
    {
        QFETCH(QString, file);
        QFETCH(int, error);
        QFETCH(QString, reason);
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        const QString folder = m_home->UserFile(QString()).chopped(1), target = m_home->UserFile(file);
        const QString languageIni = m_home->UserFile(QStringLiteral("language.ini"));
        // Both files as the user left them, kept as raw bytes so that any write to the unread one
        // is detected.
        const QMap<QString, QByteArray> stored{{File(), "[external]\nindex=4\neditorname5=Mein Editor\n"},
                                               {languageIni, "[General]\nlocale=fr_FR\nuserNote=kept\n"}};
        const auto reset = [&] {
            for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
                QFile f(it.key());
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(*it) == it->size());
            }
        };
        // Also false if the file cannot be opened, so a vanished file counts as changed.
        const auto unchanged = [&] {
            QFile f(target);
            return f.open(QIODevice::ReadOnly) && f.readAll() == stored.value(target);
        };
        // Drops the options object first, so that language.ini is really read again as in a new
        // process, and then builds the dialog.
        const auto start = [&] {
            COptions::destroy();
            COptions::getInstance()->init(CLanguageStart::Translations());
            Build();
        };
        reset();
        // The first open of the file in a start the drive answers.
        int k = 0;
        {
            // Records opens only and refuses none, so the k found here fits the refusing seam
            // below, which counts opens as well.
            const DriveSeams::CFailingLooks counting(folder, 0, 0, 1, DriveSeams::Open);
            start();
            const QStringList calls = DriveSeams::Looks();
            for (int i = 0; i < calls.size() && k == 0; ++i)
                if (calls[i].endsWith(QLatin1Char(' ') + target))
                    k = i + 1;
        }
        QVERIFY(k > 0);
        QCOMPARE(COptions::getInstance()->GetLocale(), QStringLiteral("fr_FR"));
        // The counted start may have rewritten both files, so the dialog is deleted and the stored
        // bytes are put back.
        m_window.reset();
        reset();

        // Refused at this open and when asked again.
        {
            // Two refusals, as the program asks a second time; a single one would let it read the
            // file after all.
            const DriveSeams::CFailingLooks refusing(folder, k, error, 2, DriveSeams::Open);
            start();
            // The list counts from 0, so k - 1 is the refused open and k the next one. Equal
            // entries show that the same open was tried again. value() gives an empty string
            // beyond the end, which the next check would catch.
            QCOMPARE(DriveSeams::Looks().value(k), DriveSeams::Looks().value(k - 1));
            QVERIFY2(DriveSeams::Looks().value(k).endsWith(QLatin1Char(' ') + target),
                     qPrintable(DriveSeams::Looks().join(QLatin1Char('\n'))));
        }
        HDROptionsWindow& w = *m_window;
        // A hidden dialog only logs; the box under test needs a visible one.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const bool options = target == File();
        // The part both cases share; `expected` puts it on the line of the file that was not read.
        const QString told = QStringLiteral(" nicht gespeichert, da ihre Datei nicht gelesen werden konnte: ") +
                             QDir::toNativeSeparators(target) + QStringLiteral(" (") + reason + QLatin1Char(')');
        const QString expected =
            (options ? QStringLiteral("Die Optionen wurden") + told + QStringLiteral("\nDie Sprache wurde gespeichert.")
                     : QStringLiteral("Die Optionen wurden gespeichert.\nDie Sprache wurde") + told) +
            QStringLiteral("\n\"Abbrechen\" liest die gespeicherten Einstellungen erneut.");
        // The drive answers again by now, but the dialog still holds defaults in place of the
        // unread settings. Every Apply has to hold back until Cancel has read the file, so one
        // round would not be enough.
        for (int apply = 0; apply < 2; ++apply) {
            // A change of the other file's settings, which the box says were stored.
            const QString locale = apply == 0 ? QStringLiteral("en_GB") : QStringLiteral("fr_FR");
            if (options) {
                // Keeps the change of index from setting off whatever is connected to the box, so
                // the choice takes effect through Apply alone.
                const QSignalBlocker quiet(w.m_pLanguageComboBox);
                w.m_pLanguageComboBox->setCurrentIndex(w.m_pLanguageComboBox->findData(locale));
            } else {
                // Off in the first round and on in the second, which the file has to show as 0 and
                // then 2.
                w.m_pToolTipsCheckBox->setChecked(apply == 1);
            }
            const DocumentsTest::BoxCloser boxes;
            w.applyClicked();
            QCOMPARE(boxes.texts.size(), 1);
            QCOMPARE(boxes.texts.first(), expected);
            // The file named in the box still has the user's bytes, not the defaults.
            QVERIFY(unchanged());
            if (options)
                QCOMPARE(QSettings(languageIni, QSettings::IniFormat).value("locale").toString(), locale);
            else
                QCOMPARE(QSettings(File(), QSettings::IniFormat).value("ToolTips/enabled").toInt(), apply == 1 ? 2 : 0);
        }

        // Readable again: Cancel reads what the start could not, and Apply stores it.
        w.cancelClicked();
        // Holds for both cases: the refused language has now been read, and with refused options
        // the second round had set fr_FR again.
        QCOMPARE(COptions::getInstance()->GetLocale(), QStringLiteral("fr_FR"));
        QCOMPARE(w.m_pLanguageComboBox->currentData().toString(), QStringLiteral("fr_FR"));
        QCOMPARE(w.m_iExternalIndex, 4);
        QCOMPARE(w.m_strExternalName[4], QStringLiteral("Mein Editor"));
        // Shown again so that a failure in the last Apply would bring up a box; the empty list of
        // texts then means something.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const DocumentsTest::BoxCloser boxes;
        w.applyClicked();
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
        QVERIFY(w.SettingsWritten());
        const QSettings ini(File(), QSettings::IniFormat);
        QCOMPARE(ini.value("external/index").toInt(), 4);
        // The name that stood only in the file all this time was read by Cancel and not replaced
        // by a default when stored.
        QCOMPARE(ini.value("external/editorname5").toString(), QStringLiteral("Mein Editor"));
        const QSettings choice(languageIni, QSettings::IniFormat);
        QCOMPARE(choice.value("locale").toString(), QStringLiteral("fr_FR"));
        QCOMPARE(choice.value("userNote").toString(), QStringLiteral("kept"));
    }

    // No file was there before, so the stored values that Cancel returns to are the defaults
    // written by Build().
    void cancelRestoresTheStoredValues()
    {
        HDROptionsWindow& w = Build();
        w.m_pToolTipsCheckBox->setChecked(false);
        w.m_strExternalName[5] = QStringLiteral("Neu");
        // The name was set in the array directly; this call carries it to the check box.
        w.anythingChanged();
        QCOMPARE(w.m_pExternalCheckBox[5]->text(), QStringLiteral("Neu"));
        w.cancelClicked();
        QVERIFY(w.m_pToolTipsCheckBox->isChecked());
        QCOMPARE(w.m_strExternalName[5], QStringLiteral("---"));
        QCOMPARE(w.m_pExternalCheckBox[5]->text(), QStringLiteral("---"));
    }

    // Cleaning happens as the text changes, so the field can be read back right after setText().
    void exportNameCleaningAndExample()
    {
        HDROptionsWindow& w = Build();
        w.m_pExportPrefixLineEdit->setText(QStringLiteral("a/b:c.d ä"));
        // Slash, colon, dot and umlaut each become one underscore, while the blank stays, so the
        // length does not change.
        QCOMPARE(w.m_pExportPrefixLineEdit->text(), QStringLiteral("a_b_c_d _"));
        w.m_pExportSuffixLineEdit->setText(QStringLiteral("#(x)+-_ 9"));
        // All of these characters are allowed and must come through untouched.
        QCOMPARE(w.m_pExportSuffixLineEdit->text(), QStringLiteral("#(x)+-_ 9"));
        w.m_pExportPrefixLineEdit->setText(QStringLiteral("P"));
        w.m_pExportSuffixLineEdit->setText(QStringLiteral("S"));
        w.m_pExportFormatComboBox->setCurrentIndex(1);
        QCOMPARE(w.m_pExportExampleLabel->text(), QStringLiteral("-> <b>P_Dateiname_S.jpg</b>"));
        w.m_pExportPrefixLineEdit->clear();
        w.m_pExportSuffixLineEdit->clear();
        // An empty prefix or suffix takes its underscore along, so the example does not begin or
        // end with one.
        QCOMPARE(w.m_pExportExampleLabel->text(), QStringLiteral("-> <b>Dateiname.jpg</b>"));
    }

    // The three weights share a whole of 1. When one is moved, the other two divide what is left
    // in their old proportion.
    void luminanceWeightsKeepTheirSum()
    {
        HDROptionsWindow& w = Build();
        HDRSlider* r = w.m_pLuminanceRSlider;
        HDRSlider* g = w.m_pLuminanceGSlider;
        HDRSlider* b = w.m_pLuminanceBSlider;
        const auto sum = [&] { return r->GetValueF() + g->GetValueF() + b->GetValueF(); };
        QCOMPARE(g->GetValueInt(), 33);

        // Setting the number is not enough; the signal is what makes the dialog adjust the other
        // two. 50 leaves 50, and since green and blue were equal, each gets 25.
        r->SetValueInt(50);
        emit r->valueUpdated();
        QCOMPARE(g->GetValueInt(), 25);
        QCOMPARE(b->GetValueInt(), 25);
        QCOMPARE(w.m_pLuminancePresetsComboBox->currentIndex(), 0);
        QVERIFY(std::abs(sum() - 1.0f) < 1e-6f);

        // Two at 0 share the rest.
        g->SetValueInt(0);
        b->SetValueInt(0);
        r->SetValueInt(40);
        emit r->valueUpdated();
        QCOMPARE(g->GetValueInt(), 30);
        QCOMPARE(b->GetValueInt(), 30);
        QVERIFY(std::abs(sum() - 1.0f) < 1e-6f);

        // A preset sets the sliders; the engine keeps its weights until a reader passes them.
        float before[3];
        // Read before the preset is chosen. The snapshot in SEngineSettings does not include these
        // weights, so the test writes them back itself further down.
        VX_UI_GetLuminanzConvRGB(&before[0], &before[1], &before[2]);
        w.m_pLuminancePresetsComboBox->setCurrentIndex(2);
        QCOMPARE(r->GetValueInt(), 30);
        QCOMPARE(g->GetValueInt(), 59);
        QCOMPARE(b->GetValueInt(), 11);
        float after[3];
        VX_UI_GetLuminanzConvRGB(&after[0], &after[1], &after[2]);
        QCOMPARE(after[1], before[1]);
        // The explicit hand-over: only after this call does the engine have the weights 30, 59 and
        // 11 of the preset.
        w.SetLuminanceRGBBySliderValues();
        VX_UI_GetLuminanzConvRGB(&after[0], &after[1], &after[2]);
        // The weights arrive divided by their sum, which is 1.00 here, so green stays 0.59.
        QVERIFY(std::abs(after[1] - 0.59f / (0.30f + 0.59f + 0.11f)) < 1e-4f);
        VX_UI_SetLuminanzConvRGB(before[0], before[1], before[2]);

        // SCA off also switches supersampling off, in the box and in the engine.
        const int oldPerPixel = VX_UI_GetAdaptiveLumPerPixelMode();
        // This mode is not part of the engine snapshot either; the guard restores it even if a
        // check below ends the test.
        const auto restore = qScopeGuard([oldPerPixel] { VX_UI_SetAdaptiveLumPerPixelMode(oldPerPixel); });
        w.SetLuminanceAutoMode(true, true);
        // Any value but 0 would do: the 0 expected after the click then comes from the click.
        VX_UI_SetAdaptiveLumPerPixelMode(8737);
        // While the automatic mode is on, the presets are locked on entry 1; switching it off
        // unlocks them.
        QCOMPARE(w.m_pLuminancePresetsComboBox->currentIndex(), 1);
        QVERIFY(!w.m_pLuminancePresetsComboBox->isEnabled());
        w.m_pLuminanceAutoCheckBox->click();
        QVERIFY(!w.m_pLuminanceAutoPerPixelCheckBox->isChecked());
        QCOMPARE(VX_UI_GetAdaptiveLumPerPixelMode(), 0);
        QVERIFY(w.m_pLuminancePresetsComboBox->isEnabled());
    }

    // Follows one dialog through several openings, since the dock text, the tab and the warning
    // all depend on whether it is shown.
    void shownDialog()
    {
        HDRInfoDockWidget dock;
        // The dialog reaches the dock through this global pointer, so the dock has to exist before
        // Build().
        QCOMPARE(g_pInfoDockWidget, &dock);
        // A text from before the opening, which each closing of the dialog has to bring back.
        dock.UpdateText(QStringLiteral("vorher"));
        HDROptionsWindow& w = Build();

        // Hidden, switching the questions off warns nobody.
        bool warned = false;
        // Would close any modal box and note that there was one. It has to run before the switch
        // changes, because a box blocks the caller until it is answered.
        QPointer<QTimer> poll = OnModal([](QWidget* box) { box->close(); }, &warned);
        w.m_pAutoSafeBoxCheckBox->setChecked(false);
        // Time for several polls, since the absence of a box cannot be waited for.
        QTest::qWait(50);
        StopPoll(poll);
        QVERIFY(!warned);
        w.m_pAutoSafeBoxCheckBox->setChecked(true);

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.m_pTabWidget->currentIndex(), 0);
        QVERIFY(dock.GetText().startsWith(QStringLiteral("HDROptionsWindow Programm brova")));
        // A change of tab puts the help of that page into the dock and into the dialog's own
        // browser.
        w.m_pTabWidget->setCurrentIndex(2);
        QCOMPARE(dock.GetText(), QStringLiteral("HDROptionsWindow Fileformat"));
        QVERIFY(w.InfoBrowser()->toPlainText().contains(QStringLiteral("HDROptionsWindow Fileformat")));
        w.m_pTabWidget->setCurrentIndex(3);
        QCOMPARE(dock.GetText(), QStringLiteral("HDROptionsWindow Automatics"));

        // Shown, it warns once when the questions are switched off, not when they come back.
        QString text;
        poll = AnswerOk(&text);
        w.m_pAutoSafeBoxCheckBox->click();
        QTRY_COMPARE(text, QStringLiteral("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
        // Emptied so that a text found after the second click could only come from that click.
        text.clear();
        poll = AnswerOk(&text);
        w.m_pAutoSafeBoxCheckBox->click();
        QTest::qWait(50);
        StopPoll(poll);
        QVERIFY(text.isEmpty());

        // The default button resets only the page shown.
        w.m_pTabWidget->setCurrentIndex(2);
        // Three settings are moved off their defaults, of which only this one lies on the page
        // shown, so it alone may return to its default of 2.
        w.m_pFFpngCompressionComboBox->setCurrentIndex(0);
        w.m_pExportSuffixLineEdit->setText(QStringLiteral("kept"));
        w.m_pAutoSafeBoxCheckBox->setChecked(true);
        w.m_pResetGrainEngineCheckBox->setChecked(false);
        w.m_pDefaultButton->click();
        QCOMPARE(w.m_pFFpngCompressionComboBox->currentIndex(), 2);
        QCOMPARE(w.m_pExportSuffixLineEdit->text(), QStringLiteral("kept"));
        QVERIFY(!w.m_pResetGrainEngineCheckBox->isChecked());

        w.reject();
        QCOMPARE(dock.GetText(), QStringLiteral("vorher"));

        // Closed on the automatics tab, it opens on "Programm" again.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_pTabWidget->setCurrentIndex(3);
        w.reject();
        QCOMPARE(dock.GetText(), QStringLiteral("vorher"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.m_pTabWidget->currentIndex(), 0);
        QVERIFY(dock.GetText().startsWith(QStringLiteral("HDROptionsWindow Programm brova")));
        w.reject();
        QCOMPARE(dock.GetText(), QStringLiteral("vorher"));
    }

    void sendToSlots()
    {
        // Covers the two ways of choosing a slot: by the program, which leaves Apply as it is, and
        // by a click, which enables it.
        HDROptionsWindow& w = Build();
        w.m_pApplyButton->setEnabled(false);
        // Beyond the last slot, 11, so the call is ignored and the first-start choice 1 stays. A
        // bad index in the file is treated differently and becomes 0.
        w.SetExternalCheckboxByIndex(12);
        QCOMPARE(w.m_iExternalIndex, 1);
        w.SetExternalCheckboxByIndex(4);
        QCOMPARE(w.m_iExternalIndex, 4);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(w.m_pExternalCheckBox[i]->isChecked(), i == 4);
        QVERIFY(!w.m_pApplyButton->isEnabled());

        // A click on the current slot keeps it current and checked.
        w.m_pExternalCheckBox[4]->click();
        QCOMPARE(w.m_iExternalIndex, 4);
        QVERIFY(w.m_pExternalCheckBox[4]->isChecked());
        w.m_pExternalCheckBox[7]->click();
        QCOMPARE(w.m_iExternalIndex, 7);
        QVERIFY(!w.m_pExternalCheckBox[4]->isChecked());
        QVERIFY(w.m_pApplyButton->isEnabled());
    }

    // "..." takes an executable's canonical path; anything else is refused and the entry kept.
    void choosingAProgram()
    {
        HDROptionsWindow& w = Build();
        // The blank in the name makes sure that the path is not split on its way into the entry.
        const QString program = m_home->Path() + QStringLiteral("/my editor");
        const QString plain = m_home->Path() + QStringLiteral("/notes.txt");
        for (const QString& f : {program, plain}) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
        }
        // The contents of the two files are the same, so the right to execute is the only thing
        // that tells them apart.
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(plain, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // The file chooser answers with a path; a warning that follows has its text noted.
        QString chosen;
        QString warning;
        QString caption;
        // Replaces the chooser that opens a file, so no real dialog appears. `chosen` is captured
        // by reference and can be changed between the clicks.
        HDRFileDialogs::SetHooks({nullptr,
                                  [&](QWidget*, const QString& c, const QString&, const QString&, QString*) {
                                      caption = c;
                                      return chosen;
                                  },
                                  {},
                                  {},
                                  {}});
        // The hook refers to local variables and must be gone before they are.
        const auto restore = qScopeGuard([] { HDRFileDialogs::SetHooks({}); });
        QTimer answer;
        // The click below does not return while a warning is open, so the box has to be answered
        // from this timer, which fires in the box's own event loop.
        connect(&answer, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (auto* message = qobject_cast<QMessageBox*>(box)) {
                warning = message->text();
                if (QPushButton* ok = ButtonWithText(message, QStringLiteral("Ok")))
                    ok->click();
            }
        });
        answer.start(10);

        // Disabled first, so that finding it enabled shows that the choice counted as a change.
        w.m_pApplyButton->setEnabled(false);
        chosen = program;
        w.m_pExternalSelectButton[6]->click();
        // Compared in canonical form, because the temporary folder's own path may run through a
        // symbolic link.
        QCOMPARE(w.GetExternal(HDROptionsWindow::EExternals(6)), QFileInfo(program).canonicalFilePath());
        // Choosing a program leaves the slot's name alone; that is changed by the rename button.
        QCOMPARE(w.m_strExternalName[6], QStringLiteral("---"));
        QVERIFY(w.m_pApplyButton->isEnabled());
        QVERIFY(warning.isEmpty());
        QCOMPARE(caption, QStringLiteral("Programm auswählen"));

        chosen = plain;
        w.m_pExternalSelectButton[6]->click();
        QCOMPARE(warning, QStringLiteral("BundleIndentifier nicht gefuneden"));
        // The refused file did not clear the slot: the program chosen before is still there.
        QCOMPARE(w.GetExternal(HDROptionsWindow::EExternals(6)), QFileInfo(program).canonicalFilePath());
    }

    // A rename reaches the send-to entry at once; "Abbrechen" brings the stored name back.
    void renameThenCancel()
    {
        // Needs the whole main window, as the send-to entries belong to it. The dialog is the
        // window's own one, so Build() is not used here.
        HDRMainWindow main;
        HDROptionsWindow& w = *main.OptionsWindow();
        // Started before the click, which does not return until the input dialog is closed. The
        // quotes in the name check that it is taken over literally.
        QPointer<QTimer> poll = OnModal([](QWidget* box) {
            if (auto* input = qobject_cast<QInputDialog*>(box)) {
                input->setTextValue(QStringLiteral("Mein \"Editor\""));
                input->accept();
            }
        });
        w.m_pExternalRenameButton[5]->click();
        StopPoll(poll);
        QCOMPARE(w.m_strExternalName[5], QStringLiteral("Mein \"Editor\""));
        QCOMPARE(w.m_pExternalCheckBox[5]->text(), QStringLiteral("Mein \"Editor\""));
        // The entry follows without Apply, so Cancel has to take back the menu text as well as the
        // dialog's own.
        QCOMPARE(main.SendResultImageToNoAct(5)->text(), QStringLiteral("Mein \"Editor\""));
        w.cancelClicked();
        QCOMPARE(w.m_strExternalName[5], QStringLiteral("---"));
        QCOMPARE(main.SendResultImageToNoAct(5)->text(), QStringLiteral("---"));

        // Applied, the name is stored.
        poll = OnModal([](QWidget* box) {
            if (auto* input = qobject_cast<QInputDialog*>(box)) {
                input->setTextValue(QStringLiteral("Zwei"));
                input->accept();
            }
        });
        w.m_pExternalRenameButton[5]->click();
        StopPoll(poll);
        w.applyClicked();
        // Slot 5 is stored under number 6, since the keys count from 1.
        QCOMPARE(QSettings(File(), QSettings::IniFormat).value("external/editorname6").toString(),
                 QStringLiteral("Zwei"));
    }
};

// Enters the class with the test program. The moc file is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
ZO_REGISTER_TEST(HDROptionsSettingsTest)
#include "hdroptionswindow_settings_test.moc"

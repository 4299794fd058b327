// The preset combiner run from the main window over a loaded series: the
// combination's stack and name, its three previews, and which files stay.
#include "GUI_ComboBox.h"
#include "bracketfiles.h"
#include "exposureseries.h"
#include "hdrexposurelabel.h"
#include "hdrmainwindow.h"
#include "hdrpresetcombinewindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "postprocessing.h"
#include "presetdialoghelpers.h"
#include "presetfixtures.h"
#include "testregistry.h"

#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

// Drives a real main window whose presets and home folder lie in temporary folders, and checks
// both the combiner's widgets and the ini files it writes. initTestCase builds one window with two
// preset tiles and a loaded series, and the tests share it. Each test hands its steps to
// runCombiner, which carries them out while the combiner is open, then compares the user folder
// with its listing from before. Slots run in declaration order: the last test adds a file and a
// third tile that stay, so it has to remain last.
class HDRPresetCombineTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_system;
    QByteArray m_oldHome;
    std::unique_ptr<PresetFolderHooks> m_presetHooks;
    // Declared last and so destroyed first: the window goes before the hooks and the folders it
    // works on, even if cleanupTestCase did not run.
    std::unique_ptr<HDRMainWindow> m_window;

    HDRPresetsDockWidget& dock() { return *m_window->PresetsDockWidget(); }
    // Without a name this is the folder itself, with a trailing slash.
    QString user(const QString& name = QString()) const { return m_home.filePath("Zarn Orvella 2/" + name); }
    QStringList userFiles() const { return QDir(user()).entryList(QDir::Files, QDir::Name); }
    // Loads the file into a fresh object, so a comparison sees what is on disk and not what a tile
    // holds in memory.
    static QStringList kernelsOf(const QString& path)
    {
        CPostProcessing preset;
        preset.SetSettingsPath(path);
        preset.FromSettings();
        return Kernels(preset);
    }

    // Runs the combiner through the main window; `act` works in the open window.
    void runCombiner(const std::function<void(HDRPresetCombineWindow*)>& act)
    {
        bool seen = false;
        // Armed before the click below: that call returns only once the window is closed, so the
        // steps must run from a timer inside its event loop.
        QPointer<QTimer> poll = OnModal(
            [&act](QWidget* w) {
                // The cast gives null for any other dialog. Closing that one lets the blocked call
                // go on instead of hanging the test.
                auto* combiner = qobject_cast<HDRPresetCombineWindow*>(w);
                if (!combiner) {
                    w->close();
                    return;
                }
                act(combiner);
                // A failed check returns early: the window must not stay open.
                if (combiner->isVisible())
                    combiner->close();
            },
            &seen);
        m_window->presetCombineClicked();
        StopPoll(poll);
        // The checks of a test sit inside `act`; without this line a run in which no window came
        // up would pass unnoticed.
        QVERIFY(seen);
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        // Set before the window is built, so that its user presets are looked up and written under
        // m_home.
        qputenv("HOME", m_home.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(user()));
        // Two of the bundle's presets: real operators the program's catalogue knows.
        const QDir bundle(QCoreApplication::applicationDirPath() + QStringLiteral("/bundle/settings"));
        const QStringList names = bundle.entryList({QStringLiteral("brovapp_v2_*.ini")}, QDir::Files, QDir::Name);
        QVERIFY(names.size() >= 2);
        // Exactly two, because the tests address the tiles as 0 and 1 and compare their number
        // with 2.
        for (int i = 0; i < 2; ++i)
            QVERIFY(QFile::copy(bundle.filePath(names[i]), m_system.filePath(names[i])));
        m_presetHooks = std::make_unique<PresetFolderHooks>(m_system.path());
        COptions::getInstance()->m_bPreviewMode = true;
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(dock().m_vecPresetGroupBoxes.size(), 2);
        const QStringList files = DoubledVeniceFiles(m_home.path());
        m_window->loadExposureLatitudeFromAction(files);
        QTRY_VERIFY(dock().isVisible());
        QVERIFY(g_pExposureSeries && g_pExposureSeries->m_pBufferPrev);
        // An empty stack would make the later comparisons worthless: nothing plus nothing equals
        // nothing, whether or not the combiner worked.
        for (HDRPresetGroupBox* tile : dock().m_vecPresetGroupBoxes)
            QVERIFY(!tile->m_bLoadFailed && !tile->m_pPostProcessing->m_vecOperators.empty());
    }
    void cleanupTestCase()
    {
        // The window goes while the folder hooks and the temporary HOME still hold.
        m_window.reset();
        m_presetHooks.reset();
        qputenv("HOME", m_oldHome);
    }

    void theSamePresetTwiceDoublesItsStackAndClosingLeavesNoFile()
    {
        const QStringList before = userFiles();
        dock().resetLabelHighlights();
        // The highlighted tile is the active preset, which the combiner takes as A; hence index 1
        // in box A below.
        dock().m_vecPresetGroupBoxes[1]->SetLabelHighlight(true);
        const CPostProcessing& second = *dock().m_vecPresetGroupBoxes[1]->m_pPostProcessing;
        const QString name = second.GetDisplayName();
        const QStringList stack = Kernels(second);
        QString resultPath;
        runCombiner([&](HDRPresetCombineWindow* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Voreinstellungen kombinieren"));
            // The active preset is A, the first preset B.
            QCOMPARE(w->m_pPresetComboBoxA->currentData().toInt(), 1);
            QCOMPARE(w->m_pPresetComboBoxB->currentData().toInt(), 0);
            // Both boxes now name preset 1, and the change of selection alone rewrites the result
            // file. A stack {x, y} must come out as {x, y, x, y}.
            w->m_pPresetComboBoxB->setCurrentIndex(1);
            resultPath = w->m_strResultPath;
            QCOMPARE(QFileInfo(resultPath).fileName(), QStringLiteral("brovapp_vu_000000.ini"));
            QCOMPARE(kernelsOf(resultPath), stack + stack);
            const QSettings result(resultPath, QSettings::IniFormat);
            QCOMPARE(result.value("DisplayName").toString(), name + " + " + name);
            QCOMPARE(result.value("Category").toString(), QStringLiteral("user"));
            QVERIFY(QFileInfo::exists(HDRPresetCombineWindow::TempPathA()));
            for (HDRPresetGroupBox* tile : {w->m_pPresetGroupBoxA, w->m_pPresetGroupBoxB, w->m_pPresetGroupBoxResult})
                QVERIFY(!tile->m_pPreviewLabel->pixmap().isNull());
            QCOMPARE(w->m_pPresetGroupBoxResult->m_pPreviewLabel->size(), QSize(596, 320));
            // Optional: with ZO_SCREENSHOT set to a path, the open window is saved there as an
            // image; unset, nothing is written.
            const QString shot = qEnvironmentVariable("ZO_SCREENSHOT");
            if (!shot.isEmpty())
                w->grab().save(shot);
            w->m_pCancelButton->click();
        });
        QCOMPARE(userFiles(), before);
        QCOMPARE(dock().m_vecPresetGroupBoxes.size(), 2);
    }

    void withoutALoadablePresetNothingIsCombined()
    {
        const QStringList before = userFiles();
        // Only the flags in memory change, the preset files stay loadable. The tiles are shared,
        // so the flags are put back below; a failed check inside the lambda leaves only the
        // lambda, and that loop still runs.
        for (HDRPresetGroupBox* tile : dock().m_vecPresetGroupBoxes)
            tile->m_bLoadFailed = true;
        runCombiner([&](HDRPresetCombineWindow* w) {
            QCOMPARE(w->m_pPresetComboBoxA->count(), 0);
            QCOMPARE(w->m_pPresetComboBoxB->count(), 0);
            QVERIFY(!w->m_pCombineButton->isEnabled());
            QVERIFY(!QFileInfo::exists(HDRPresetCombineWindow::TempPathA()));
            QVERIFY(!QFileInfo::exists(w->m_strResultPath));
            w->CloseControlled();
        });
        for (HDRPresetGroupBox* tile : dock().m_vecPresetGroupBoxes)
            tile->m_bLoadFailed = false;
        QCOMPARE(userFiles(), before);
    }

    // A scratch name taken by a file the program did not write (a sparse file
    // of gigabytes, a FIFO) is neither written over, read nor removed: nothing
    // is combined, and no user preset appears.
    void strayScratchFilesStayAndNothingIsCombined()
    {
        struct SCase {
            const char* what;
            std::function<bool(const QString&)> plant;
        };
        const SCase cases[] = {
            {"sparse file of 3 GiB",
             [](const QString& path) {
                 // The cast comes before the shift because 3 << 30 is 3221225472, too large for a
                 // 32-bit int. Resizing without writing keeps the file sparse.
                 QFile f(path);
                 return f.open(QIODevice::WriteOnly) && f.resize(qint64(3) << 30);
             }},
            {"fifo", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        };
        for (const SCase& c : cases) {
            // Two kinds of file at two names make four runs; `what` tells which one failed.
            for (const QString& scratch : {HDRPresetCombineWindow::TempPathA(), HDRPresetCombineWindow::TempPathB()}) {
                const QString what =
                    QStringLiteral("%1 at %2").arg(QLatin1String(c.what), QFileInfo(scratch).fileName());
                QVERIFY2(c.plant(scratch), qPrintable(what));
                const QFileInfo before(scratch);
                // The listing holds regular files, so the sparse file would appear in it and the
                // FIFO would not. Taking the scratch name out makes both cases compare alike.
                const QStringList others = [&] {
                    QStringList files = userFiles();
                    files.removeAll(before.fileName());
                    return files;
                }();
                runCombiner([&](HDRPresetCombineWindow* w) {
                    w->m_pPresetComboBoxB->setCurrentIndex(1);
                    QVERIFY2(!w->m_pCombineButton->isEnabled(), qPrintable(what));
                    QVERIFY2(!QFileInfo::exists(w->m_strResultPath), qPrintable(what));
                    w->m_pCancelButton->click();
                });
                const QFileInfo after(scratch);
                // exists() follows links and is false for a dangling one, so the link itself is
                // asked for too.
                QVERIFY2(after.exists() || after.isSymLink(), qPrintable(what));
                QCOMPARE(after.isSymLink(), before.isSymLink());
                QCOMPARE(after.isFile(), before.isFile());
                QCOMPARE(after.size(), before.size());
                QStringList files = userFiles();
                files.removeAll(before.fileName());
                QCOMPARE(files, others);
                // Frees the name for the next kind: mkfifo fails on a path that exists.
                QVERIFY(QFile::remove(scratch));
            }
        }
        QCOMPARE(dock().m_vecPresetGroupBoxes.size(), 2);
    }

    void combiningAddsOneUserPresetAndTile()
    {
        const QStringList before = userFiles();
        const QStringList stackA = Kernels(*dock().m_vecPresetGroupBoxes[0]->m_pPostProcessing);
        const QStringList stackB = Kernels(*dock().m_vecPresetGroupBoxes[1]->m_pPostProcessing);
        dock().resetLabelHighlights();
        dock().m_vecPresetGroupBoxes[0]->SetLabelHighlight(true);
        // Lives outside the lambda so that the poll can still be stopped after the window has
        // closed.
        QPointer<QTimer> namePoll;
        QString proposal;
        runCombiner([&](HDRPresetCombineWindow* w) {
            w->m_pPresetComboBoxB->setCurrentIndex(1);
            // Cancelling the name keeps the window open; a name saves and closes it.
            namePoll = AnswerInput(nullptr, std::nullopt);
            // The click opens the name dialog and blocks until it is answered, so each answer is
            // armed before its click.
            w->m_pCombineButton->click();
            QVERIFY(w->isVisible());
            namePoll = AnswerInput(&proposal, QStringLiteral("Mix"));
            w->m_pCombineButton->click();
        });
        StopPoll(namePoll);
        QVERIFY(proposal.contains(" + "));
        QStringList after = userFiles();
        // Leaves only the names that are new since `before`; exactly one may remain, which also
        // makes first() valid below.
        after.removeIf([&before](const QString& f) { return before.contains(f); });
        QCOMPARE(after, QStringList{"brovapp_vu_000000.ini"});
        const QString added = user(after.first());
        // Order matters: A's operators come first, then B's.
        QCOMPARE(kernelsOf(added), stackA + stackB);
        QCOMPARE(QSettings(added, QSettings::IniFormat).value("DisplayName").toString(), QStringLiteral("Mix"));
        QCOMPARE(dock().m_vecPresetGroupBoxes.size(), 3);
        QCOMPARE(dock().m_vecPresetGroupBoxes.last()->m_pPostProcessing->m_strSettingsPath, added);
        QVERIFY(dock().m_vecPresetGroupBoxes.last()->IsLabelHighlighted());
    }
};

ZO_REGISTER_TEST(HDRPresetCombineTest)
#include "hdrpresetcombinewindow_test.moc"

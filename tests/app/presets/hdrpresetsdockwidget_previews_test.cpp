// The tile thumbnails in the real main window over a loaded series: which
// presets each refresh and tick computes, in which order, and the stop wait.
#include "bracketfiles.h"
#include "exposureseries.h"
#include "hdrexposurelabel.h"
#include "hdrmainwindow.h"
#include "hdrpostprocessinghook.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "postprocessing.h"
#include "presetfixtures.h"
#include "testregistry.h"

#include <QAction>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace
{
// Presets whose thumbnails were computed, in order.
std::vector<CPostProcessing*> g_thumbnails;
// While set, this preset's thumbnail run is followed by another fill of the shared buffer.
CPostProcessing* g_reusedBy = nullptr;

// Only process is replaced; the other hooks are passed on as they came. The lambda captures
// nothing, so it reaches the real function through the static copy. Pass the real hooks here and
// not an earlier result of this function: the wrapper would then call itself without end.
SPostProcessingHooks recordingHooks(SPostProcessingHooks const& real)
{
    SPostProcessingHooks h = real;
    static SPostProcessingHooks s_real;
    s_real = real;
    h.process = [](CPostProcessing* preset, unsigned int w, unsigned int hh, bool preview) {
        // Recorded before the real run, so the list holds the order in which the runs start. Runs
        // that are not previews go through unrecorded.
        if (preview)
            g_thumbnails.push_back(preset);
        s_real.process(preset, w, hh, preview);
        if (preview && preset == g_reusedBy && g_pExposureSeries)
            PostProcessing::InitBuffer(g_pExposureSeries->m_pBufferPrev,
                                       QSize(g_pExposureSeries->m_iWidthPrev, g_pExposureSeries->m_iHeightPrev),
                                       QSize(64, 64), true);
    };
    return h;
}
} // namespace

class HDRPresetsPreviewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_system;
    QByteArray m_oldHome;
    SPostProcessingHooks m_oldHooks;
    std::unique_ptr<PresetFolderHooks> m_presetHooks;
    std::unique_ptr<HDRMainWindow> m_window;

    HDRPresetsDockWidget& dock() { return *m_window->PresetsDockWidget(); }
    HDRPresetGroupBox* tile(int i) { return dock().m_vecPresetGroupBoxes[i]; }

    // The tiles whose thumbnails `step` computed.
    template <class F> QList<int> computedBy(F step)
    {
        // The record is emptied first, so the list holds just the runs that step starts. A preset
        // run twice would appear twice, and a run of a preset that belongs to no tile is left out.
        g_thumbnails.clear();
        step();
        dock().m_PreviewTimer.stop(); // the test drives the ticks
        QList<int> list;
        for (CPostProcessing* p : g_thumbnails)
            for (int i = 0; i < dock().m_vecPresetGroupBoxes.size(); ++i)
                if (tile(i)->m_pPostProcessing == p)
                    list << i;
        return list;
    }
    void select(int index)
    {
        // The window is shared by all the tests, so the calculated marks left by an earlier one
        // are dropped before the tile is highlighted. The next CreateAllPreviews(true) computes
        // the highlighted tile at once and leaves the others to the ticks.
        dock().resetCalculatedStates();
        dock().resetLabelHighlights();
        tile(index)->SetLabelHighlight(true);
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        // Set before the main window is built, so that what it looks up below HOME is found in the
        // temporary folder.
        qputenv("HOME", m_home.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(m_home.filePath("Zarn Orvella 2")));
        // The digit in the file name makes the tile index equal to i. Tiles 3 and 7 are the only
        // "color" presets, which the order in checkedCategoryComesFirst depends on.
        for (int i = 0; i < 9; ++i)
            QVERIFY(WritePreset(m_system.filePath(QStringLiteral("brovapp_v2_%1.ini").arg(i)),
                                QStringLiteral("p%1").arg(i), i == 3 || i == 7 ? "color" : "natural"));
        m_presetHooks = std::make_unique<PresetFolderHooks>(m_system.path());
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bRealTimeMode = true;
        // The real hooks are fetched before the recording ones go in, both to forward to them and
        // to put them back in cleanupTestCase.
        m_oldHooks = HDRGetPostProcessingHooks();
        HDRSetPostProcessingHooks(recordingHooks(m_oldHooks));
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(dock().m_vecPresetGroupBoxes.size(), 9);
        const QStringList files = DoubledVeniceFiles(m_home.path());
        QCOMPARE(files.size(), 3);
        m_window->loadExposureLatitudeFromAction(files);
        // Loading shows the dock. The tests need the preview buffer checked below as well, since
        // the thumbnails are computed from the loaded series.
        QTRY_VERIFY(dock().isVisible());
        QVERIFY(g_pExposureSeries && g_pExposureSeries->m_pBufferPrev);
    }
    void cleanupTestCase()
    {
        // The window goes first, while the hooks and preset folders it was built with are still in
        // place.
        m_window.reset();
        HDRSetPostProcessingHooks(m_oldHooks);
        m_presetHooks.reset();
        qputenv("HOME", m_oldHome);
    }

    // Unlike the other tests, this one reads the presets in the bundle folder beside the test
    // program. Each must load with at least one operator. The set comparison asks that each of the
    // four categories occurs and that no preset names another.
    void bundledPresetsLoadWithTheProgramsCatalogue()
    {
        const QDir bundle(QCoreApplication::applicationDirPath() + QStringLiteral("/bundle/settings"));
        const QStringList names = bundle.entryList({QStringLiteral("brovapp_v2_*.ini")}, QDir::Files);
        QVERIFY(names.size() >= 4);
        QSet<QString> categories;
        for (const QString& name : names) {
            HDRPresetGroupBox tile(nullptr, false);
            tile.SetSettingsPath(bundle.filePath(name));
            QVERIFY2(!tile.m_bLoadFailed && !tile.m_pPostProcessing->m_vecOperators.empty(), qPrintable(name));
            categories << tile.m_pPostProcessing->m_strCategory;
        }
        QCOMPARE(categories, QSet<QString>({"natural", "color", "detail", "soft"}));
    }

    void refreshComputesTheSelectedTileThenTwoPerTick()
    {
        // The filter is set before select, because a filter click can itself select a tile.
        dock().SelectFilterButton(0);
        select(2);
        QCOMPARE(computedBy([this] { dock().CreateAllPreviews(true); }), QList<int>({2}));
        QVERIFY(tile(2)->m_bCurrent && tile(2)->m_bPreviewCalculated);
        QVERIFY(!tile(2)->m_pPreviewLabel->pixmap().isNull());
        // With all nine tiles shown and tile 2 done by the refresh, each tick takes the next two
        // in list order: 0 and 1, then 3 and 4, up to 7 and 8. The fifth finds nothing left.
        const QList<QList<int>> ticks{{0, 1}, {3, 4}, {5, 6}, {7, 8}, {}};
        for (const QList<int>& expected : ticks)
            QCOMPARE(computedBy([this] { dock().createOnePreview(); }), expected);
        QCOMPARE(dock().m_iPreviewBusyCount, 0);
    }

    void checkedCategoryComesFirst()
    {
        dock().SelectFilterButton(3); // "Farben": tiles 3 and 7
        select(5);
        QCOMPARE(computedBy([this] { dock().CreateAllPreviews(true); }), QList<int>({5}));
        // While the category has tiles left, a tick computes one of them and one of the rest: 3
        // with 0, then 7 with 1. After that a tick computes a single tile, and 5 is missing
        // because the refresh has done it.
        const QList<QList<int>> ticks{{3, 0}, {7, 1}, {2}, {4}, {6}, {8}, {}};
        for (const QList<int>& expected : ticks)
            QCOMPARE(computedBy([this] { dock().createOnePreview(); }), expected);
        // Back to "Alle" for the tests that follow, which expect pairs in plain list order.
        dock().SelectFilterButton(0);
    }

    void ticksNeverRunInsideAnotherRun()
    {
        select(0);
        // Tile 0 is done here and 1 to 8 are left, so an empty list below means a tick that was
        // held back and not one without work.
        computedBy([this] { dock().CreateAllPreviews(true); });
        {
            HDRPresetTimerStopHelper guard; // the main window is computing
            QCOMPARE(computedBy([this] { dock().createOnePreview(); }), QList<int>());
        }
        dock().m_iPreviewBusyCount = 1; // a tick that handles events
        QCOMPARE(computedBy([this] { dock().createOnePreview(); }), QList<int>());
        dock().m_iPreviewBusyCount = 0;
        dock().hide();
        QCOMPARE(computedBy([this] { dock().createOnePreview(); }), QList<int>());
        dock().show();
        // With the guard gone, the count at zero and the dock shown, the tick starts at tile 1:
        // the blocked ticks marked nothing as done.
        QCOMPARE(computedBy([this] { dock().createOnePreview(); }), QList<int>({1, 2}));
    }

    void aThumbnailWhoseBufferWasReusedIsDropped()
    {
        select(0);
        computedBy([this] { dock().CreateAllPreviews(true); });
        // Earlier tests left a picture here. Without clearing it, the check for an empty pixmap
        // could not tell a dropped thumbnail from an old one.
        tile(1)->ClearLabel();
        g_reusedBy = tile(1)->m_pPostProcessing;
        QCOMPARE(computedBy([this] { dock().createOnePreview(); }), QList<int>({1, 2}));
        g_reusedBy = nullptr;
        QVERIFY(!tile(1)->m_bPreviewCalculated && tile(1)->m_pPreviewLabel->pixmap().isNull());
        // Tile 2 ran in the same tick after the refill and keeps its picture, so the drop is
        // decided for each thumbnail and not for the whole tick.
        QVERIFY(tile(2)->m_bPreviewCalculated && !tile(2)->m_pPreviewLabel->pixmap().isNull());
        // The next tick computes it again.
        QCOMPARE(computedBy([this] { dock().createOnePreview(); }), QList<int>({1, 3}));
        QVERIFY(tile(1)->m_bPreviewCalculated && !tile(1)->m_pPreviewLabel->pixmap().isNull());
    }

    void stopWaitsOnlyForARunningTick()
    {
        const SPresetsDockHooks old = HDRPresetsDockWidget::Hooks();
        SPresetsDockHooks hooks = old;
        int reads = 0;
        // Each read moves the time on by 250 ms, beginning at 0, so the wait runs out without real
        // time passing and the number of reads shows how long it lasted.
        hooks.clock = [&reads] { return 250.0 * reads++; };
        HDRPresetsDockWidget::SetHooks(hooks);
        dock().StopAllPreviews();
        QVERIFY(!dock().m_PreviewTimer.isActive());
        QCOMPARE(reads, 1);
        reads = 0;
        dock().m_iPreviewBusyCount = 1;
        dock().StopAllPreviews();
        dock().m_iPreviewBusyCount = 0;
        HDRPresetsDockWidget::SetHooks(old);
        // The reads give 0, 250 and so on; the ninth gives 8 * 250 = 2000, which ends the wait
        // although the count never fell to zero.
        QCOMPARE(reads, 9); // the start, then until 2000 ms have passed
    }

    void clearedThumbnailsStayEmptyUntilTheNextRefresh()
    {
        select(0);
        computedBy([this] { dock().CreateAllPreviews(true); });
        // Tile 0 is done by the refresh, so four ticks compute 1 to 8 and the fifth finds none.
        // Clearing must not make the tiles count as missing again.
        for (int i = 0; i < 5; ++i)
            computedBy([this] { dock().createOnePreview(); });
        dock().ClearAllPreviews();
        QCOMPARE(computedBy([this] { dock().createOnePreview(); }), QList<int>());
        for (HDRPresetGroupBox* t : dock().m_vecPresetGroupBoxes)
            QVERIFY(t->m_pPreviewLabel->pixmap().isNull());
    }
};

ZO_REGISTER_TEST(HDRPresetsPreviewTest)
#include "hdrpresetsdockwidget_previews_test.moc"

// The processing loop over a real series: what a merge edit and a
// post-processing edit recompute, and the result buffers and pixmaps the
// window hands out on the way.
#include "VX_calc_hdr.h"
#include "VX_settings.h"
#include "bracketfiles.h"
#include "documents_helpers.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpixmapcreator.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinghook.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrslider.h"
#include "options.h"
#include "testregistry.h"

#include <FreeImage.h>

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace
{
// A preset as the recording pipeline below sees it. The post-processing dock
// reads the preset it is handed, so an empty real one leads; the hooks below
// find the record behind it, at the same address.
struct SFakePreset {
    CPostProcessing real;
    bool reload = false;
    bool changed = false;
    bool fullRecompute = false;
    int resultRuns = 0;    // runs at the result's size
    int thumbnailRuns = 0; // runs into a tile
    CExposureSeries* series = nullptr;
};

SFakePreset* fake(CPostProcessing* p) { return reinterpret_cast<SFakePreset*>(p); }
const SFakePreset* fake(CPostProcessing const* p) { return reinterpret_cast<const SFakePreset*>(p); }
CPostProcessing* asPreset(SFakePreset& p) { return &p.real; }

// The recording pipeline: its result is the source with red and blue swapped.
struct SPipeline {
    std::vector<unsigned short> result;
    QSize resultSize;
    QSize thumbnailSize;
    QSize lastProcessFullSize;
};
SPipeline g_pipeline;

SPostProcessingHooks recordingHooks()
{
    SPostProcessingHooks h;
    h.setAccordingExposureSeries = [](CPostProcessing* p, CExposureSeries* s) { fake(p)->series = s; };
    h.initBuffer = [](unsigned short* source, QSize const& sourceSize, QSize const& targetSize, bool preview) {
        if (preview) {
            g_pipeline.thumbnailSize = targetSize;
            return;
        }
        QCOMPARE(sourceSize, targetSize);
        g_pipeline.resultSize = targetSize;
        g_pipeline.result.assign(source, source + size_t(targetSize.width()) * size_t(targetSize.height()) * 3);
    };
    h.process = [](CPostProcessing* p, unsigned int fullWidth, unsigned int fullHeight, bool preview) {
        g_pipeline.lastProcessFullSize = QSize(int(fullWidth), int(fullHeight));
        if (preview) {
            ++fake(p)->thumbnailRuns;
            return;
        }
        ++fake(p)->resultRuns;
        fake(p)->changed = false;
        for (size_t i = 0; i + 2 < g_pipeline.result.size(); i += 3)
            std::swap(g_pipeline.result[i], g_pipeline.result[i + 2]);
    };
    h.createPixmap = [](bool, bool preview) {
        if (preview || g_pipeline.result.empty())
            return QPixmap();
        return IExposure::CreatePixmap(
            g_pipeline.result.data(), unsigned(g_pipeline.resultSize.width()), unsigned(g_pipeline.resultSize.height()),
            unsigned(g_pipeline.resultSize.width()), unsigned(g_pipeline.resultSize.height()));
    };
    h.createHistogram = [](int w, int hh, bool l, bool r, bool g, bool b, bool c) {
        if (g_pipeline.result.empty())
            return QPixmap();
        return IExposure::CreateHistogram(g_pipeline.result.data(), unsigned(g_pipeline.resultSize.width()),
                                          unsigned(g_pipeline.resultSize.height()), unsigned(w), unsigned(hh), l, r, g,
                                          b, c);
    };
    h.getBuffer = [] { return g_pipeline.result.empty() ? nullptr : g_pipeline.result.data(); };
    h.getBufferSize = [] { return g_pipeline.resultSize; };
    h.isReload = [](CPostProcessing const* p) { return fake(p)->reload; };
    h.setReload = [](CPostProcessing* p, bool on) { fake(p)->reload = on; };
    h.isChanged = [](CPostProcessing const* p) { return fake(p)->changed; };
    h.setChanged = [](CPostProcessing* p, bool on) { fake(p)->changed = on; };
    h.isFullRecompute = [](CPostProcessing const* p) { return fake(p)->fullRecompute; };
    h.setFullRecompute = [](CPostProcessing* p, bool on) { fake(p)->fullRecompute = on; };
    return h;
}

// Until the series merges itself, the engine's merge road fills its result
// pictures the way the series does, so that there is a merged picture to show.
void mergeIfTheSeriesDidNot(CExposureSeries* s)
{
    if (s->m_pBufferPrev && s->m_pBuffer)
        return;
    QVERIFY(s->CreateBuffer());
    for (bool preview : {true, false}) {
        VX_HDR_DATA data{};
        data.width = preview ? s->m_iWidthPrev : s->m_iWidth;
        data.height = preview ? s->m_iHeightPrev : s->m_iHeight;
        for (size_t i = 0; i < s->m_vecExposures.size(); ++i) {
            CExposure* e = s->m_vecExposures[i];
            data.image[i] = preview ? e->m_pBufferPrev : e->m_pBuffer;
            data.weightmap[i] = preview ? e->m_pWeightmapPrev : e->m_pWeightmap;
            data.manualweightmap[i] = preview ? e->m_pManualWeightmapPrev : e->m_pManualWeightmap;
            data.globalweight[i] = e->m_fGlobalWeight;
            data.avgluminance[i] = e->m_fAvgLuminance;
        }
        data.reference = s->m_pMaster ? (preview ? s->m_pMaster->m_pBufferPrev : s->m_pMaster->m_pBuffer) : nullptr;
        data.result = preview ? s->m_pBufferPrev : s->m_pBuffer;
        data.previewscalingfactor = 1.0f;
        data.sigmoid = 0.5f;
        for (int r = 0; r < 5; ++r)
            data.p[r][0] = 0.5f;
        QCOMPARE(VX_UI_mergeSeries(&data, "VX_calcPixelFastHDRrgbabsdist", 1.0f, 0, nullptr), 0);
    }
}

QStringList veniceFiles(const QString& folder) { return DoubledVeniceFiles(folder); }
} // namespace

// ---------------------------------------------------------------- without a series

class MainWindowResultsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_window = std::make_unique<HDRMainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanupTestCase()
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
    }

    void everyAccessorIsEmptyWithoutASeries()
    {
        using Accessor = unsigned short* (HDRMainWindow::*)(int*, int*);
        for (Accessor get : {&HDRMainWindow::GetActualHDRBuffer, &HDRMainWindow::GetActualMasterBuffer,
                             &HDRMainWindow::GetActualPPBuffer, &HDRMainWindow::GetActualResultBuffer}) {
            int w = 7, h = 7;
            QVERIFY((m_window.get()->*get)(&w, &h) == nullptr);
            QCOMPARE(w, 0);
            QCOMPARE(h, 0);
        }
        QVERIFY(m_window->GetResultImage().isNull());
        QVERIFY(m_window->GetSourceImage().isNull());
        QPixmap kept(3, 3);
        m_window->CreatePixmap(kept, nullptr, 10, 10);
        QCOMPARE(kept.size(), QSize(3, 3));
        const unsigned short pixel[3] = {1, 2, 3};
        m_window->CreatePixmap(kept, pixel, 0, 1);
        QCOMPARE(kept.size(), QSize(3, 3));
        // No histogram, no crash: the slots have nothing to show.
        m_window->showHistogram();
        m_window->updateHistogram();
        m_window->showResultImage();
        m_window->previewModeToggled(COptions::getInstance()->m_bPreviewMode);
        m_window->refreshClicked();
        m_window->operatorUpdated();
    }

    void pixmapOnTheGuiThreadIsMadeAtOnce()
    {
        QImage image(17, 9, QImage::Format_ARGB32);
        image.fill(Qt::red);
        HDRPixmapCreator creator(&image);
        QCOMPARE(creator.m_Pixmap.size(), QSize(17, 9));
        QVERIFY(creator.m_Image.isNull());
        HDRPixmapCreator empty;
        QVERIFY(empty.m_pImage == nullptr);
        QVERIFY(empty.m_Pixmap.isNull());
        empty.Create(&image);
        QCOMPARE(empty.m_Pixmap.size(), QSize(17, 9));
    }

    // A worker asking for a pixmap while the GUI thread waits for that worker
    // finishes: it gets its picture back as an image and never waits.
    void workerAskingForAPixmapWhileTheGuiThreadWaitsFinishes()
    {
        QImage kept;
        bool nullPixmap = false;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            QImage image(21, 13, QImage::Format_ARGB32);
            image.fill(Qt::blue);
            HDRPixmapCreator creator(&image);
            nullPixmap = creator.m_Pixmap.isNull();
            kept = creator.m_Image;
        }));
        worker->start();
        // The GUI thread serves no events while it waits. The bound only keeps a
        // failing run from hanging; a waiting worker is served afterwards.
        const bool finished = worker->wait(QDeadlineTimer(30000));
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 60000);
        QVERIFY(finished);
        QVERIFY(nullPixmap);
        QCOMPARE(kept.size(), QSize(21, 13));
        QCOMPARE(kept.pixelColor(4, 4), QColor(Qt::blue));
    }

    // Workers hand their images over at the same moment; the GUI thread makes
    // each its own pixmap.
    void imagesOfSeveralWorkersAreHandedOver()
    {
        constexpr int workers = 6, rounds = 20;
        struct SResult {
            QImage image;
            QPixmap pixmap;
        };
        QObject receiver;
        std::vector<std::vector<SResult>> results(workers);
        int received = 0;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < workers; ++t) {
            threads.emplace_back(QThread::create([t, &results, &received, &receiver] {
                for (int r = 0; r < rounds; ++r) {
                    QImage image(10 + t, 20 + r, QImage::Format_ARGB32);
                    image.fill(QColor(10 * t, r, 0));
                    HDRPixmapCreator::HandOver(image, &receiver, [t, image, &results, &received](QPixmap const& p) {
                        QVERIFY(HDRPixmapCreator::IsGuiThread());
                        results[size_t(t)].push_back({image, p});
                        ++received;
                    });
                }
            }));
            threads.back()->start();
        }
        for (auto& thread : threads)
            QVERIFY(thread->wait(QDeadlineTimer(30000)));
        QTRY_COMPARE_WITH_TIMEOUT(received, workers * rounds, 30000);
        for (const auto& list : results) {
            QCOMPARE(int(list.size()), rounds);
            for (const SResult& r : list) {
                QCOMPARE(r.pixmap.size(), r.image.size());
                QCOMPARE(r.pixmap.toImage().pixelColor(0, 0), r.image.pixelColor(0, 0));
            }
        }
    }
};

// ---------------------------------------------------------------- with a series

class MainWindowProcessingTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    SPostProcessingHooks m_oldHooks;
    std::unique_ptr<HDRMainWindow> m_window;
    SFakePreset m_preset;
    HDRPresetGroupBox* m_pTile = nullptr;

    HDRMainWindow& w() { return *m_window; }
    unsigned merges() const { return m_window->GetMergeRunCount(); }
    unsigned runs() const { return m_window->GetPostProcessingRunCount(); }
    bool mergeStage() const { return w_().ExposureSeriesDock()->isVisible() && w_().HDROperatorDock()->isVisible(); }
    bool postProcessingStage() const
    {
        return w_().PresetsDockWidget()->isVisible() && w_().PostProcessingDockWidget()->isVisible() &&
               !w_().ExposureSeriesDock()->isVisible() && w_().PostProcessingAct()->isChecked();
    }
    const HDRMainWindow& w_() const { return *m_window; }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bRealTimeMode = true;
        m_oldHooks = HDRGetPostProcessingHooks();
        HDRSetPostProcessingHooks(recordingHooks());
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanupTestCase()
    {
        m_window.reset();
        HDRSetPostProcessingHooks(m_oldHooks);
        g_pipeline = SPipeline();
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bRealTimeMode = true;
        qputenv("HOME", m_oldHome);
    }

    void loadingMergesOnceAndEntersPostProcessing()
    {
        const QStringList files = veniceFiles(m_home.path());
        QCOMPARE(files.size(), 3);
        w().loadExposureLatitudeFromAction(files);
        QVERIFY(w().ExposureSeries());
        QCOMPARE(int(w().ExposureSeries()->m_vecExposures.size()), 3);
        QCOMPARE(g_pExposureSeries, w().ExposureSeries());
        QCOMPARE(merges(), 1u);
        // Entering the stage computes its result with the stack it has (none
        // yet: the merged picture), so it can be saved at once.
        QCOMPARE(runs(), 1u);
        QVERIFY(postProcessingStage());
        QVERIFY(w().PresetsDockWidget()->windowTitle().startsWith(QStringLiteral(">> ")));
        QVERIFY(w().ImagePreview()->isVisible());
        QVERIFY(!w().InfoDockWidgetStart()->isVisible());
        // The merge operator dock's choice went into the series.
        QCOMPARE(w().ExposureSeries()->m_strKernelName, w().HDROperatorDock()->GetKernelName());
        mergeIfTheSeriesDidNot(w().ExposureSeries());
        // The preset tile comes after the stage was entered: with a tile the
        // stage would apply it at once.
        m_pTile = w().PresetsDockWidget()->AddPresetGroupBox(asPreset(m_preset));
    }

    void buffersFollowTheStageAndThePreviewMode()
    {
        CExposureSeries* s = w().ExposureSeries();
        QVERIFY(s);
        int width = 0, height = 0;
        QCOMPARE(w().GetActualHDRBuffer(&width, &height), s->m_pBufferPrev);
        QCOMPARE(QSize(width, height), QSize(s->m_iWidthPrev, s->m_iHeightPrev));
        QCOMPARE(w().GetActualMasterBuffer(&width, &height), s->m_pMaster->m_pBufferPrev);
        COptions::getInstance()->m_bPreviewMode = false;
        QCOMPARE(w().GetActualHDRBuffer(&width, &height), s->m_pBuffer);
        QCOMPARE(QSize(width, height), QSize(s->m_iWidth, s->m_iHeight));
        COptions::getInstance()->m_bPreviewMode = true;
        // Post-processing stage before any preset: no preset result, but the shared result buffer.
        QVERIFY(!w().CurrentPostProcessing());
        g_pipeline.result.assign(size_t(s->m_iWidthPrev) * size_t(s->m_iHeightPrev) * 3, 0);
        QVERIFY(w().GetActualPPBuffer(&width, &height) == nullptr);
        QCOMPARE(QSize(width, height), QSize(0, 0));
        QCOMPARE(w().GetActualResultBuffer(&width, &height), g_pipeline.result.data());
        QCOMPARE(QSize(width, height), QSize(s->m_iWidthPrev, s->m_iHeightPrev));
        g_pipeline = SPipeline();
    }

    void presetClickComputesTheResult()
    {
        const unsigned mergesBefore = merges(), runsBefore = runs();
        m_pTile->labelClicked();
        m_pTile->SetLabelHighlight(true); // what the label does after its click
        QCOMPARE(w().CurrentPostProcessing(), asPreset(m_preset));
        QCOMPARE(m_preset.resultRuns, 1);
        QCOMPARE(runs(), runsBefore + 1);
        QCOMPARE(merges(), mergesBefore);
        QCOMPARE(m_preset.series, w().ExposureSeries());
        // Process always learns the full size, whatever size it computes.
        QCOMPARE(g_pipeline.lastProcessFullSize,
                 QSize(w().ExposureSeries()->m_iWidth, w().ExposureSeries()->m_iHeight));
        QCOMPARE(g_pipeline.resultSize, QSize(w().ExposureSeries()->m_iWidthPrev, w().ExposureSeries()->m_iHeightPrev));
        QVERIFY(m_pTile->m_bCurrent);
        QVERIFY(!m_preset.reload);
        int width = 0, height = 0;
        QCOMPARE(w().GetActualPPBuffer(&width, &height), g_pipeline.result.data());
        QVERIFY(!w().ImagePreview()->GetPixmap().isNull());
        // Clicking the current preset again in real-time mode computes nothing; outside it, it recomputes.
        m_pTile->labelClicked();
        QCOMPARE(m_preset.resultRuns, 1);
        COptions::getInstance()->m_bRealTimeMode = false;
        m_pTile->labelClicked();
        m_pTile->SetLabelHighlight(true);
        COptions::getInstance()->m_bRealTimeMode = true;
        QCOMPARE(m_preset.resultRuns, 2);
        QVERIFY(!m_preset.reload);
        // What the swap view shows: the merged picture before, the preset's result after.
        QCOMPARE(w().GetResultImage().size(), QSize(g_pipeline.resultSize));
        QCOMPARE(w().GetSourceImage().size(),
                 QSize(w().ExposureSeries()->m_iWidthPrev, w().ExposureSeries()->m_iHeightPrev));
        QVERIFY(w().GetResultImage().toImage() != w().GetSourceImage().toImage());
    }

    void postProcessingEditRunsAgainWithoutMerging()
    {
        const unsigned mergesBefore = merges(), runsBefore = runs();
        w().PostProcessingDockWidget()->UpdatePostProcessing(true, false);
        QCOMPARE(runs(), runsBefore + 1);
        QCOMPARE(merges(), mergesBefore);
        QCOMPARE(m_preset.resultRuns, 3);
        QCOMPARE(m_preset.thumbnailRuns, 2); // the selected tile follows
        QCOMPARE(g_pipeline.thumbnailSize, QSize(230, 160));
        QVERIFY(!m_preset.changed);
        QVERIFY(m_pTile->m_pResetButton->isEnabled());
        QVERIFY(w().PostProcessingDockWidget()->windowTitle().startsWith(QStringLiteral(">> ")));
        QVERIFY(postProcessingStage());
        // Nothing changed: nothing to compute.
        w().updateCurrentPostProcessing();
        QCOMPARE(runs(), runsBefore + 1);
        // Outside real-time mode an edit only lights the refresh button; the refresh computes it.
        COptions::getInstance()->m_bRealTimeMode = false;
        w().PostProcessingDockWidget()->UpdatePostProcessing(true, false);
        QCOMPARE(runs(), runsBefore + 1);
        QVERIFY(w().ImagePreview()->GetRefreshButtonEnabled());
        w().refreshClicked();
        QCOMPARE(runs(), runsBefore + 2);
        QVERIFY(!w().ImagePreview()->GetRefreshButtonEnabled());
        QVERIFY(!COptions::getInstance()->m_bRealTimeMode);
        QVERIFY(!m_preset.reload);
        COptions::getInstance()->m_bRealTimeMode = true;
        QCOMPARE(merges(), mergesBefore);
    }

    void mergeEditMergesExactlyOnce()
    {
        const unsigned before = merges(), runsBefore = runs();
        // "Kompression" of the current algorithm (parameter group 3) takes 0.75 exactly.
        HDRSlider* compression =
            w().HDROperatorDock()->ParameterSlider(w().HDROperatorDock()->GetCurrentHDRAlgorithmIndex(), 3);
        QVERIFY(compression);
        compression->SetValueF(0.75f);
        emit w().HDROperatorDock()->operatorUpdated();
        QCOMPARE(merges(), before + 1);
        QCOMPARE(runs(), runsBefore);
        QVERIFY(mergeStage());
        QVERIFY(w().HDROperatorDock()->windowTitle().startsWith(QStringLiteral(">> ")));
        QVERIFY(!w().ExposureSeriesDock()->windowTitle().startsWith(QStringLiteral(">> ")));
        QVERIFY(!w().PostProcessingAct()->isChecked());
        QCOMPARE(w().ExposureSeries()->m_fParameters[3][0], 0.75f);
        // The same inputs again: no merge, but the stage is shown.
        emit w().HDROperatorDock()->operatorUpdated();
        QCOMPARE(merges(), before + 1);
        QVERIFY(mergeStage());
        // Forced: merges whatever the inputs are.
        emit w().HDROperatorDock()->operatorUpdatedForced();
        QCOMPARE(merges(), before + 2);
    }

    void mergeEditWaitsForRefreshOutsideRealTime()
    {
        const unsigned before = merges();
        COptions::getInstance()->m_bRealTimeMode = false;
        HDRSlider* compression =
            w().HDROperatorDock()->ParameterSlider(w().HDROperatorDock()->GetCurrentHDRAlgorithmIndex(), 3);
        QVERIFY(compression);
        compression->SetValueF(0.25f);
        emit w().HDROperatorDock()->operatorUpdated();
        QCOMPARE(merges(), before);
        QVERIFY(w().ImagePreview()->GetRefreshButtonEnabled());
        w().refreshClicked();
        QCOMPARE(merges(), before + 1);
        QVERIFY(!w().ImagePreview()->GetRefreshButtonEnabled());
        // Switching real-time mode on catches up with nothing left to do.
        w().realTimeModeToggled(true);
        QCOMPARE(merges(), before + 1);
        QVERIFY(COptions::getInstance()->m_bRealTimeMode);
    }

    void stageActionClickedInItsStageKeepsIt()
    {
        w().postProcessing();
        QVERIFY(postProcessingStage());
        const unsigned mergesBefore = merges(), runsBefore = runs();
        w().PostProcessingAct()->trigger(); // unchecks it: the user clicked the checked action
        QVERIFY(w().PostProcessingAct()->isChecked());
        QVERIFY(postProcessingStage());
        QCOMPARE(merges(), mergesBefore);
        QCOMPARE(runs(), runsBefore);
    }

    // Bringing a stage's dock to the front brings the whole stage.
    void showingADockShowsItsStage()
    {
        QVERIFY(postProcessingStage());
        w().ExposureSeriesDock()->show();
        QVERIFY(mergeStage());
        QVERIFY(w().EditExposureLatitudeAct()->isChecked());
        QVERIFY(!w().PostProcessingAct()->isChecked());
        QVERIFY(w().ExposureSeriesDock()->windowTitle().startsWith(QStringLiteral(">> ")));
        QVERIFY(!w().PresetsDockWidget()->isVisible());
        w().PostProcessingDockWidget()->show();
        QVERIFY(postProcessingStage());
        QVERIFY(!w().EditExposureLatitudeAct()->isChecked());
        QVERIFY(w().PostProcessingDockWidget()->windowTitle().startsWith(QStringLiteral(">> ")));
        QVERIFY(!w().ExposureSeriesDock()->windowTitle().startsWith(QStringLiteral(">> ")));
    }

    void previewModeSwitchRecomputesAtTheNewSize()
    {
        const unsigned mergesBefore = merges(), runsBefore = runs();
        w().previewModeToggled(false);
        const auto restore = qScopeGuard([this] { w().previewModeToggled(true); });
        QCOMPARE(merges(), mergesBefore + 1);
        QCOMPARE(runs(), runsBefore + 1);
        mergeIfTheSeriesDidNot(w().ExposureSeries());
        QCOMPARE(g_pipeline.resultSize, QSize(w().ExposureSeries()->m_iWidth, w().ExposureSeries()->m_iHeight));
        QVERIFY(!w().ImagePreview()->IsFitToScreen()); // at 100 %
        int width = 0, height = 0;
        w().GetActualResultBuffer(&width, &height);
        QCOMPARE(QSize(width, height), QSize(w().ExposureSeries()->m_iWidth, w().ExposureSeries()->m_iHeight));
    }

    void firstCalculationFitsThePreviewOnceOutsideBatchMode()
    {
        HDRImagePreview* preview = w().ImagePreview();
        preview->actualSizeClicked();
        VX_UI_SetIsBatchMode(1);
        w().SetFitOnFirstCalculation(true);
        w().FitToScreenOnFirstCalculation();
        VX_UI_SetIsBatchMode(0);
        QVERIFY(!preview->IsFitToScreen());
        QVERIFY(w().FitOnFirstCalculation());
        w().FitToScreenOnFirstCalculation();
        QVERIFY(preview->IsFitToScreen());
        QVERIFY(!w().FitOnFirstCalculation());
        preview->actualSizeClicked();
        w().FitToScreenOnFirstCalculation();
        QVERIFY(!preview->IsFitToScreen());
    }

    void nestedUpdatesRestartTheTilePreviewsOnce()
    {
        QTimer* timer = &w().PresetsDockWidget()->m_PreviewTimer;
        timer->start(1000);
        {
            HDRPresetTimerStopHelper outer;
            QVERIFY(!timer->isActive());
            {
                HDRPresetTimerStopHelper inner;
            }
            QVERIFY(!timer->isActive());
            QCOMPARE(HDRPresetTimerStopHelper::m_uiRefCnt, 1u);
        }
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 20);
        QCOMPARE(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
    }

    // The progress window turns the event loop during a long pipeline run; the
    // tile preview timer that fires then must not start a second run inside it.
    void previewTimerDuringARunWaitsForIt()
    {
        static int depth = 0, deepest = 0;
        static bool longRun = false;
        const SPostProcessingHooks saved = HDRGetPostProcessingHooks();
        SPostProcessingHooks hooks = saved;
        hooks.process = [](CPostProcessing* p, unsigned int fw, unsigned int fh, bool preview) {
            deepest = std::max(deepest, ++depth);
            if (longRun && !preview) {
                longRun = false;
                g_pHDRPresetsDockWidget->CreateAllPreviews(true); // the tile previews are due in 20 ms
                QElapsedTimer clock;
                clock.start();
                while (clock.elapsed() < 150) {
                    HDRProgressThread::AddMessage(5, 0.5f);
                    QThread::msleep(5);
                }
            }
            recordingHooks().process(p, fw, fh, preview);
            --depth;
        };
        HDRSetPostProcessingHooks(hooks);
        const auto restore = qScopeGuard([saved] { HDRSetPostProcessingHooks(saved); });
        QVERIFY(postProcessingStage());
        const unsigned runsBefore = runs();
        const int tilesBefore = m_preset.thumbnailRuns;
        depth = deepest = 0;
        longRun = true;
        COptions::getInstance()->m_bRealTimeMode = false; // a click recomputes
        w().updatePostProcessing(asPreset(m_preset), m_pTile);
        COptions::getInstance()->m_bRealTimeMode = true;
        QVERIFY(!longRun);
        QCOMPARE(deepest, 1);
        QCOMPARE(runs(), runsBefore + 1);
        // The previews come after the run.
        QTRY_VERIFY_WITH_TIMEOUT(m_preset.thumbnailRuns > tilesBefore + 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(w().QueuedRequestCount(), 0, 60000);
        QCOMPARE(deepest, 1);
        QVERIFY(!w().IsBusy());
    }

    void histogramFollowsTheResult()
    {
        QVERIFY(postProcessingStage());
        w().ShowHistogramAct()->setIcon(QIcon());
        w().updateHistogram();
        QVERIFY(!w().ShowHistogramAct()->icon().isNull());
        QVERIFY(w().HistogramDock()->m_pHistogramLabel->pixmap().size() == QSize(270, 160));
        w().showHistogram();
        QVERIFY(w().ImagePreview()->IsHistogram());
        // The next result ends the histogram display.
        m_preset.reload = true;
        w().updatePostProcessing(asPreset(m_preset), m_pTile, false);
        QVERIFY(!w().ImagePreview()->IsHistogram());
    }

    // A merge pass that fails keeps the picture on screen and says so.
    void failedMergeLeavesTheDisplayAndReports()
    {
        CExposureSeries* s = w().ExposureSeries();
        QVERIFY(s);
        w().ExposureSeriesDock()->show();
        QVERIFY(mergeStage());
        const QImage shown = w().ImagePreview()->GetPixmap().toImage();
        QVERIFY(!shown.isNull());
        const unsigned mergesBefore = merges();
        // A weight map lost to a failed allocation: the engine refuses the pass.
        CExposure* first = s->m_vecExposures[0];
        unsigned short* map = first->m_pWeightmapPrev;
        first->m_pWeightmapPrev = nullptr;
        const auto restore = qScopeGuard([first, map] { first->m_pWeightmapPrev = map; });
        DocumentsTest::ProgressWatcher watcher;
        emit w().HDROperatorDock()->operatorUpdatedForced();
        QCOMPARE(merges(), mergesBefore + 1);
        QCOMPARE(s->LastMergeResult(), EMergeResult::Failed);
        QCOMPARE(w().ImagePreview()->GetPixmap().toImage(), shown);
        QVERIFY2(watcher.Log().contains(QStringLiteral("HDR-Berechnung fehlgeschlagen")), qPrintable(watcher.Log()));
        QVERIFY(!watcher.Log().contains(QStringLiteral("HDR-Berechnung abgeschlossen")));
        QVERIFY(!w().MergeSeries(true, true));
        QVERIFY(w().LastMergeFailed());
        // With its weight map back the series merges again.
        first->m_pWeightmapPrev = map;
        QVERIFY(w().MergeSeries(true, true));
        QVERIFY(!w().LastMergeFailed());
        QCOMPARE(s->LastMergeResult(), EMergeResult::Succeeded);
    }

    // After a failed merge the commands that used to redraw the old picture as
    // the new one stop: the style reset and the panorama box as two of them.
    void failedMergeStopsTheRedraw()
    {
        CExposureSeries* s = w().ExposureSeries();
        QVERIFY(s);
        CExposure* first = s->m_vecExposures[0];
        unsigned short* map = first->m_pWeightmapPrev;
        first->m_pWeightmapPrev = nullptr;
        const auto restore = qScopeGuard([first, map] { first->m_pWeightmapPrev = map; });
        DocumentsTest::ProgressWatcher watcher;
        const unsigned runsBefore = runs();
        const unsigned mergesBefore = merges();
        s->HasStateChanged(true); // the next merge runs
        w().PostProcessingDockWidget()->m_pPanoramaModeCheckBox->click();
        const auto panoramaOff = qScopeGuard([this] {
            if (w().PostProcessingDockWidget()->m_pPanoramaModeCheckBox->isChecked())
                w().PostProcessingDockWidget()->m_pPanoramaModeCheckBox->setChecked(false);
            VX_UI_SetPanoramaMode(0);
        });
        QCOMPARE(merges(), mergesBefore + 1);
        QVERIFY(w().LastMergeFailed());
        QCOMPARE(runs(), runsBefore);
        QVERIFY2(watcher.Log().contains(QStringLiteral("HDR-Berechnung fehlgeschlagen")), qPrintable(watcher.Log()));
    }

    // Every merge of the window's series goes through its guarded road; one
    // started beside it is counted, and the test run fails on it.
    void mergeBesideTheRoadIsCounted()
    {
        CExposureSeries* s = w().ExposureSeries();
        QVERIFY(s);
        const unsigned stray = HDRMainWindow::StrayMergeCount();
        const unsigned mergesBefore = merges();
        w().PostProcessingDockWidget()->m_pPanoramaModeCheckBox->click();
        w().PostProcessingDockWidget()->m_pPanoramaModeCheckBox->click();
        QCOMPARE(merges(), mergesBefore + 2);
        QCOMPARE(HDRMainWindow::StrayMergeCount(), stray);
        QVERIFY(s->HDR(true, true));
        QCOMPARE(HDRMainWindow::StrayMergeCount(), stray + 1);
        HDRMainWindow::ResetStrayMergeCount();
        // The next test starts in the merge stage.
        w().ExposureSeriesDock()->show();
        QVERIFY(mergeStage());
    }

    // The stage's result is computed once per entry, at the result's size: by
    // the stage itself when the tile's preset is already current, and at a
    // load by the selection of the highlighted tile, whose result the stage keeps.
    void enteringTheStageComputesItsResultOnce()
    {
        QVERIFY(mergeStage());
        QCOMPARE(w().CurrentPostProcessing(), asPreset(m_preset));
        struct SCase {
            const char* name;
            bool load;
        };
        for (const SCase& c : {SCase{"back from the merge stage", false}, SCase{"a new load", true}}) {
            const unsigned runsBefore = runs();
            const int resultRunsBefore = m_preset.resultRuns, tileRunsBefore = m_preset.thumbnailRuns;
            if (c.load) {
                // The question about the unsaved project would wait for a click.
                const int ask = VX_UI_GetAskForSaveProjectMode();
                VX_UI_SetAskForSaveProjectMode(0);
                w().loadExposureLatitudeFromAction(veniceFiles(m_home.path()));
                VX_UI_SetAskForSaveProjectMode(ask);
            } else
                w().postProcessing();
            QVERIFY2(postProcessingStage(), c.name);
            QVERIFY2(m_preset.resultRuns == resultRunsBefore + 1, c.name);
            QVERIFY2(runs() == runsBefore + 1, c.name);
            QVERIFY2(m_preset.thumbnailRuns > tileRunsBefore, c.name);
            QCOMPARE(w().CurrentPostProcessing(), asPreset(m_preset));
            QVERIFY(m_pTile->m_bCurrent);
            CExposureSeries* s = w().ExposureSeries();
            QCOMPARE(g_pipeline.resultSize, QSize(s->m_iWidthPrev, s->m_iHeightPrev));
            // What is shown is the result of that one run: the merged picture with red and blue swapped.
            QVERIFY(s->m_pBufferPrev);
            QCOMPARE(g_pipeline.result.front(), s->m_pBufferPrev[2]);
            QCOMPARE(w().ImagePreview()->GetPixmap().toImage(), w().GetResultImage().toImage());
        }
    }

    // With ZO_SCREENSHOT set (a PNG path), the window with its merged and
    // post-processed picture is written there.
    void screenshot()
    {
        const QByteArray path = qgetenv("ZO_SCREENSHOT");
        if (path.isEmpty())
            QSKIP("ZO_SCREENSHOT names no file");
        w().ExposureSeriesDock()->show(); // back to the merge stage: the merged picture
        QVERIFY(mergeStage());
        w().showResultImage();
        w().ImagePreview()->FitToScreen();
        QTest::qWait(200);
        QVERIFY(w().grab().save(QString::fromLocal8Bit(path)));
    }
};

ZO_REGISTER_TEST(MainWindowResultsTest)
ZO_REGISTER_TEST(MainWindowProcessingTest)
#include "mainwindow_processing_test.moc"

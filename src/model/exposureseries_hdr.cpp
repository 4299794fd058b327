// The merge driver of the series: the merge record of each pass, the merge
// road of the engine, the preview size that follows the preview area and the
// engine's luminance weights from the master.
#include "enginemodes.h"
#include "exposureseries.h"
#include "exposureseries_tools.h"
#include "logcategories.h"

#include "hdrimagepreview.h"
#include "hdrprogresswindow.h"
#include "options.h"

#include "VX_bufferpool.h"
#include "VX_buffers.h"
#include "VX_calc_hdr.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "image/VX_grey.h"
#include "stageclock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace seriestools;

// Static, so one set of panel options applies to every series in the process.
SMergePanelOptions CExposureSeries::sm_MergeOptions;
// Also shared by all series. Each hook may be empty and is tested before it is called.
SSeriesWindowHooks CExposureSeries::sm_WindowHooks;

namespace
{

// Time of the previous merge pass, for the log line "Time since last HDR";
// per thread, so a run beside the windows keeps its own.
thread_local double hdr_lasttime = 0.0;

constexpr unsigned kCategory = 3;

// Progress texts of the steps the engine's merge road reports.
const char* const kStageTexts[] = {
    nullptr,
    QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Gewichtungsmaps"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Normalisiere Gewichtungsmaps"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Glätte Gewichtungsmaps"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Fusioniere Belichtungsreihe"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Entrausche HDR-Bild"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Automatischer Schwarz/Weißpunkt"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Luminanz-Karte"),
};

// Callback the engine gets through the merge road. The step number is the index into the texts; 0
// or an unknown number only moves the progress bar, so the empty first entry is never translated.
void postStage(void*, int stage, float fraction)
{
    if (stage > 0 && stage < int(std::size(kStageTexts)))
        HDRProgressThread::AddMessage(kCategory, seriesText(kStageTexts[stage]), 0, fraction);
    else
        HDRProgressThread::AddMessage(kCategory, fraction);
}

} // namespace

// Goes by the flag on the exposures, not by m_pMaster. If several are flagged the last one wins;
// null if there is none.
CExposure* CExposureSeries::FlaggedMaster() const
{
    CExposure* master = nullptr;
    for (CExposure* e : m_vecExposures)
        if (e->m_bMaster)
            master = e;
    return master;
}

// Sets the engine's luminance weights, from the master's full-size picture if m_bSCA is on and
// that picture is there, otherwise from the three sliders. Align and MergePass call it before they
// work with the engine.
void CExposureSeries::CreateLuminanceRGBFromMaster()
{
    const CExposure* master = FlaggedMaster();
    const SExposurePrepareOptions& options = PrepareOptions();
    if (options.m_bSCA && master && master->m_pBuffer) {
        const double t = VX_UI_GetActualTime();
        VX_UI_SetLuminanceRGBFromBuffer(master->m_pBuffer, m_iWidth, m_iHeight, 1);
        if (consoleOn())
            zoInfo(lcModel, "%11.4f ms CreateLuminanceRGBFromMaster", VX_UI_CalcTimeDifference(t));
    } else {
        VX_UI_SetLuminanzConvRGB(options.m_afLuminanceSliders[0], options.m_afLuminanceSliders[1],
                                 options.m_afLuminanceSliders[2]);
    }
}

// Renews the synthetic exposures from the master and then makes every preview from its full-size
// picture, one job per exposure. The master must hold its normal exposure at this point.
void CExposureSeries::RebuildPreviews(int width, int height)
{
    CStageClock::Scope stage(EStage::Previews);
    const int threads =
        VX_UI_getPossibleThreadsFromMemorySize(unsigned(std::max(width, 0)), unsigned(std::max(height, 0)), 0);
    if (consoleOn())
        zoInfo(lcModel, "Using up to %d threads at 32BIT", threads);
    CExposure::RegisterJobHooks();
    CAlignmentScheduler scheduler(threads);
    CExposure* master = FlaggedMaster();
    for (CExposure* e : m_vecExposures) {
        // Without a master there is no source: the run computes nothing.
        if (e->m_bSynthetic)
            reExpose(master ? master->m_pBuffer : nullptr, e->m_pBuffer, width, height, 0.5f, e->m_fExposureValue);
        // Queued after the re-exposure above, so the job of a synthetic exposure finds its
        // finished picture.
        scheduler.Enqueue(AT_ZoomPreview)->m_pExposure = e;
    }
    runJobs(scheduler);
}

// Works out the preview size that suits the preview area and rebuilds all previews only if it
// differs from the present one. Does nothing while a full-size picture is missing, as the previews
// are made from those.
void CExposureSeries::RecalcPreviewSeries()
{
    for (const CExposure* e : m_vecExposures)
        if (!e->m_pBuffer)
            return;
    const int oldWidth = m_iWidthPrev, oldHeight = m_iHeightPrev;
    const int W = m_iWidth, H = m_iHeight;
    if (W <= 0 || H <= 0)
        return;
    int vw = 0, vh = 0;
    // The hook takes precedence over the preview window. If neither yields a size, 0 x 0 remains
    // and the set preview size is used unchanged.
    if (sm_WindowHooks.previewViewport) {
        if (!sm_WindowHooks.previewViewport(vw, vh))
            vw = vh = 0;
    } else if (g_pHDRImagePreview) {
        vw = g_pHDRImagePreview->width();
        vh = g_pHDRImagePreview->height();
    }
    // Held over the trial calculation and put back after it, so a call that finds the size
    // unchanged leaves the factor as it was.
    const float savedFactor = VX_UI_GetPreviewScalingFactor();
    const int mode = VX_UI_GetPreviewScaleMode();
    if (mode > 0 && vw > 150 && vh > 150) {
        double w = W, h = H;
        // Shrinks by 0.1 percent a step, keeping the proportions, until both sides fit the area
        // with a margin of 10 pixels. It only ever shrinks, so a small picture is not enlarged.
        do {
            w *= 0.999;
            h *= 0.999;
        } while (!(int(w) < vw - 10 && int(h) < vh - 10));
        // Preview size in millions of pixels, held within 0.3 to 2.5. A 6000 x 4000 picture in an
        // area of 1210 x 810 ends near 1199 x 799: mode 1 gives about 0.96, while mode 2 halves
        // both sides to about 0.24 and is raised to 0.3.
        const double budget = std::clamp(double(int(h / mode)) * double(int(w / mode)) / 1000000.0, 0.3, 2.5);
        VX_UI_SetPreviewSize(float(budget));
        zoInfo(lcModel, "%d,%d -> %d,%d", vw, vh, int(w), int(h));
    }
    float pw = 0.0f, ph = 0.0f;
    VX_UI_calcPreviewResolution(&pw, &ph, nullptr, float(W), float(H), VX_UI_GetPreviewSize());
    VX_UI_SetPreviewScalingFactor(savedFactor);
    if (int(pw) == oldWidth && int(ph) == oldHeight)
        return;
    zoInfo(lcModel, "%s\nPreviews neu erzeugen: %d,%d -> %d,%d", kRule, oldWidth, oldHeight, int(pw), int(ph));
    const double t = VX_UI_GetActualTime();
    RecalcPreview();
    RebuildPreviews(W, H);
    zoInfo(lcModel, "%11.4f ms build Preview exposure", VX_UI_CalcTimeDifference(t));
}

// Makes one merge at preview or full size: collects the active exposures in a record, provides the
// result buffer and hands both to the engine. Without "reporting" the progress texts are dropped,
// but a failure is still posted.
EMergeResult CExposureSeries::MergePass(bool preview, bool reporting, double startTime)
{
    CStageClock::Scope stage(EStage::Merge);
    auto text = [reporting](const char* t, float fraction) {
        if (reporting)
            HDRProgressThread::AddMessage(kCategory, seriesText(t), 0, fraction);
    };
    text(QT_TRANSLATE_NOOP("CExposureSeries", "Berechne HDR-Bild"), 0.0f);
    if (consoleOn())
        zoInfo(lcModel, "%s", kRule);
    // Taken before the time stamp is renewed, otherwise the difference would always be near zero.
    const double dt = VX_UI_CalcTimeDifference(hdr_lasttime);
    hdr_lasttime = VX_UI_GetActualTime();
    if (consoleOn())
        zoInfo(lcModel, "%11.4f ms Time since last HDR - VX_buffer_size: %llu", dt,
               static_cast<unsigned long long>(VX_buffer_size));

    // Synthetic exposures are computed for one size at a time, so those last made for the other
    // mode are renewed before their buffers are used.
    for (CExposure* e : m_vecExposures)
        if (m_pMaster && e->m_bSynthetic && e->m_bSyntheticPrevMode != preview)
            e->Synthetic(m_pMaster, e->m_fExposureValue, preview);

    // The merge and the result stage take their full-size work buffers from the pool.
    VX_UI_PoolSetPicture(m_iWidth, m_iHeight);
    auto record = std::make_unique<VX_HDR_DATA>();
    // The zeros matter: a null reference below means that no active master was found, and slots
    // past the last exposure stay empty.
    std::memset(record.get(), 0, sizeof(VX_HDR_DATA));
    record->width = preview ? m_iWidthPrev : m_iWidth;
    record->height = preview ? m_iHeightPrev : m_iHeight;
    record->previewscalingfactor = preview ? VX_UI_GetPreviewScalingFactor() : 1.0f;
    record->sigmoid = sm_MergeOptions.m_fSigmoid;
    int n = 0;
    for (CExposure* e : m_vecExposures) {
        // Inactive exposures leave no gap, so a slot number is not a position in the series.
        // Active ones beyond VX_MAX_EXPOSURES are left out.
        if (!e->m_bActive || n >= VX_MAX_EXPOSURES)
            continue;
        record->image[n] = preview ? e->m_pBufferPrev : e->m_pBuffer;
        record->weightmap[n] = preview ? e->m_pWeightmapPrev : e->m_pWeightmap;
        record->manualweightmap[n] = preview ? e->m_pManualWeightmapPrev : e->m_pManualWeightmap;
        record->synthetic[n] = e->m_bSynthetic ? 1 : 0;
        record->globalweight[n] = e->m_fGlobalWeight;
        record->avgluminance[n] = e->m_fAvgLuminance;
        // Only an active master becomes the reference; if it is switched off, the engine chooses
        // one from the record below.
        if (e->m_bMaster)
            record->reference = record->image[n];
        ++n;
    }
    if (!record->reference && n > 0)
        record->reference = VX_HDR_ChooseReference(record.get(), -1);

    // The result pictures are made by the first merge; the full-size one only when a full-size pass needs it.
    unsigned short*& result = preview ? m_pBufferPrev : m_pBuffer;
    // "result" refers to the member itself, so a new buffer stays with the series and is used
    // again by later passes.
    if (!result) {
        // Three 16-bit values per pixel: 6000 x 4000 needs 144,000,000 bytes. A byte count of 0
        // yields no buffer and is not reported as lack of memory.
        const size_t bytes = ByteCount(record->width, record->height, 6);
        result = bytes ? static_cast<unsigned short*>(std::malloc(bytes)) : nullptr;
        if (bytes && !result) {
            SendOutOfMemMessage();
            return EMergeResult::OutOfMemory;
        }
        if (!preview) {
            // The RGBA store is guarded by a static mutex, so it has to be held while the store is
            // reserved.
            std::lock_guard<std::mutex> guard(sm_RGBAMutex);
            if (!ReserveRGBA(ByteCount(m_iWidth, m_iHeight, 4))) {
                SendOutOfMemMessage();
                return EMergeResult::OutOfMemory;
            }
        }
    }
    record->result = result;

    CreateLuminanceRGBFromMaster();
    for (int g = 0; g < 5; ++g)
        record->p[g][0] = m_fParameters[g][0];

    // Stays at 1 without a flagged master. Being inactive does not matter here, unlike for the
    // reference.
    float masterLuminance = 1.0f;
    for (const CExposure* e : m_vecExposures)
        if (e->m_bMaster) {
            masterLuminance = e->m_fAvgLuminance;
            break;
        }

    // Has to live until the merge call returns, because the road only holds a pointer to its
    // characters.
    const QByteArray kernel = m_strKernelName.toLatin1();
    const SExposurePrepareOptions& load = PrepareOptions();
    VX_HDR_PASS road;
    road.kernelName = kernel.constData();
    road.masterLuminance = masterLuminance;
    road.invertDepth = sm_MergeOptions.m_bDepthInverted ? 1 : 0;
    // With de-ghosting off, the blend of the manual weights is fixed at 1.
    road.manualWeightBlend = load.m_bDeGhost ? load.m_fDeGhostBlend : 1.0f;
    road.seriesSmoothing = 1;
    road.finish = 1;
    road.weighedBlackWhite = sm_MergeOptions.m_bWeighedBW ? 1 : 0;
    // Preview and full-size passes differ here: the preview sharpens with a detail span of 0, the
    // full size does not sharpen and uses 0.5.
    road.sharpen = preview ? 1 : 0;
    road.detailSpan = preview ? 0.0f : 0.5f;
    road.report = reporting ? 1 : 0;
    road.stage = postStage;
    road.startTime = startTime;
    // A series without an active exposure has nothing to merge; its result stays as it was.
    if (n == 0)
        return EMergeResult::Failed;
    const int rc = VX_UI_mergeSeriesPass(record.get(), &road);
    if (rc != VX_SUCCESS || !record->result) {
        zoWarning(lcModel, "HDR: merge pass failed (%d)", rc);
        HDRProgressThread::AddMessage(
            kCategory, seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "HDR-Berechnung fehlgeschlagen")), 2);
        return EMergeResult::Failed;
    }
    // Filled in by the engine during the merge, and therefore taken over only after a success.
    m_fHDRContrast = road.dynamic;
    text(QT_TRANSLATE_NOOP("CExposureSeries", "HDR-Berechnung abgeschlossen"), 1.0f);
    return EMergeResult::Succeeded;
}

// Takes the preview mode from the global options, like the matching alignment entry.
bool CExposureSeries::HDR(bool force, bool skipPreviewPass)
{
    return HDR(force, skipPreviewPass, COptions::getInstance()->m_bPreviewMode);
}

// Runs the merge passes with the hooks and engine modes around them. False means either that
// nothing had changed or that the merge failed; m_eLastMerge tells the failures apart, but keeps
// its earlier value when nothing was done.
bool CExposureSeries::HDR(bool force, bool skipPreviewPass, bool previewOption)
{
    const CPanoramaModeScope panorama;
    if (VX_UI_GetPainterPanoramaMode() == 1)
        panorama.Change(1);
    if (!force && !HasStateChanged(true))
        return false;
    // Stays on until it is cleared near the end. There is no return in between, and a new one
    // would have to clear it and call mergeFinished.
    VX_UI_SetIsCalculatingMode(1);
    VX_UI_SetIntegralHDRMultiplier(0.0f);
    VX_UI_SetIntegralHDRFusionMetric(0);
    if (sm_WindowHooks.mergeStarted)
        sm_WindowHooks.mergeStarted(*this);
    const double t0 = VX_UI_GetActualTime();
    HDRProgressThread::OpenCategory(kCategory, false);
    HDRProgressThread::SetTitle(titleText(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Brova-Stack Erzeugung")));
    // Must precede the passes, since a preview pass reads the preview size and buffers that this
    // may replace.
    RecalcPreviewSeries();
    if (sm_WindowHooks.fitToScreenOnFirstCalculation)
        sm_WindowHooks.fitToScreenOnFirstCalculation();

    VX_UI_SetFocusNormalizeMode(1);
    EMergeResult result = EMergeResult::Succeeded;
    // In preview mode the preview pass is the only one and reports its progress. Otherwise it runs
    // silently ahead of the full-size pass, which then does the reporting.
    if (previewOption) {
        result = MergePass(true, true, t0);
    } else {
        if (!skipPreviewPass)
            result = MergePass(true, false, t0);
        // A failed preview pass cancels the full-size one. If the preview was skipped, the result
        // still has its initial success and the pass runs.
        if (result == EMergeResult::Succeeded)
            result = MergePass(false, true, t0);
    }
    m_eLastMerge = result;

    // Called after failures too, so that every mergeStarted has its counterpart.
    if (sm_WindowHooks.mergeFinished)
        sm_WindowHooks.mergeFinished();
    panorama.Restore();
    VX_UI_SetIsCalculatingMode(0);
    // Comes last, when panorama and calculating mode are already back to normal.
    if (result == EMergeResult::OutOfMemory && sm_WindowHooks.outOfMemory)
        sm_WindowHooks.outOfMemory();
    return result == EMergeResult::Succeeded;
}

// The series' preparation of a merge: global weights by preset, automatic
// de-ghosting of the manual weight maps and the exposure optimisation towards
// the master's brightness.
#include "exposureseries.h"
#include "exposureseries_tools.h"
#include "logcategories.h"

#include "hdrprogresswindow.h"
#include "paintedmaps.h"

#include "VX_buffers.h"
#include "VX_calc_hdr.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "analysis/VX_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace seriestools;

// Presets 1 to 4 overwrite m_fGlobalWeight of the exposures. Presets 2 to 4 derive it from the
// preview pictures, so the previews must hold their final pixels first:
// OptimizeLatitudeExpose_ByExposureValue() hands them to its jobs as targets, and weights
// calculated before it no longer fit afterwards.
void CExposureSeries::CalcGlobalHDRWeights(int preset)
{
    switch (preset) {
    case 1:
        CalcGlobalHDRWeightsEqual();
        break;
    case 2:
        CalcGlobalHDRWeightsLuminance();
        break;
    case 3:
        CalcGlobalHDRWeightsCongruence();
        break;
    case 4:
        CalcGlobalHDRWeightsLuminanceCongruence();
        break;
    default:
        break; // custom: the weights stay as they are
    }
}

// Reads no picture, so it also works without previews; master and synthetic exposures get the same
// value as the rest.
void CExposureSeries::CalcGlobalHDRWeightsEqual()
{
    for (CExposure* e : m_vecExposures)
        e->m_fGlobalWeight = 0.5f;
}

void CExposureSeries::CalcGlobalHDRWeightsLuminance()
{
    VX_UI_SetTime();
    if (consoleOn())
        zoInfo(lcModel, "%s\nGlobal Luminance HDR Weights", kRule);
    int index = 0;
    for (CExposure* e : m_vecExposures) {
        const float l = VX_MT_GetAverageLuminanceFull(e->m_pBufferPrev, float(m_iWidthPrev), float(m_iHeightPrev));
        const float weight = 1.0f - std::sqrt(std::fabs(0.4f - l));
        if (consoleOn())
            zoInfo(lcModel, "GlobalWeight of Pic %d is %f", index, double(weight));
        // The clamp only matters for a luminance more than 1.0 away from 0.4; the log line above
        // shows the value before clamping.
        e->m_fGlobalWeight = std::clamp(weight, 0.0f, 1.0f);
        ++index;
    }
    if (consoleOn())
        zoInfo(lcModel, "%11.4f ms CalcGlobalHDRWeightsLuminance()", VX_UI_GetTimeDifference());
}

namespace
{

// Presets 3 and 4: the congruence of each exposure's preview with the master's,
// squared; with `luminance` also scaled by how far its brightness is from middle grey.
void congruenceWeights(std::vector<CExposure*>& exposures, int w, int h, bool luminance)
{
    // All three bitmaps are requested before the first weight is written, so a failed allocation
    // or an empty preview size can't leave the series half updated.
    auto reference = bitmapBuffer(w, h), bitmap = bitmapBuffer(w, h), scratch = bitmapBuffer(w, h);
    if (!reference || !bitmap || !scratch)
        return; // the weights stay as they are
    // The reference has to be complete before the next loop compares against it, because the
    // master may sit anywhere in the series. If several exposures carry the flag, the last one
    // wins.
    for (CExposure* e : exposures)
        if (e->m_bMaster)
            smoothedBitmap(e->m_pBufferPrev, reference.get(), scratch.get(), w, h);
    int index = 0;
    for (CExposure* e : exposures) {
        // Master and synthetic exposures skip the measurement and keep 1.0 for both factors, which
        // gives them a weight of 1.0 in either mode.
        float c = 1.0f, b = 1.0f;
        if (!e->m_bSynthetic && !e->m_bMaster) {
            smoothedBitmap(e->m_pBufferPrev, bitmap.get(), scratch.get(), w, h);
            c = VX_calcMTBcongruence(reference.get(), bitmap.get(), w, h);
            // Doubling the distance from 0.5 spreads it over 0 to 1: middle grey gives 0, black or
            // white gives 1.
            if (luminance)
                b = 2.0f * std::fabs(0.5f - VX_MT_GetAverageLuminanceFull(e->m_pBufferPrev, float(w), float(h)));
        }
        // Squaring punishes a poor match more than a good one: 0.9 becomes 0.81, but 0.5 becomes
        // 0.25.
        const float congruence = std::pow(c, 2.0f);
        if (!luminance) {
            e->m_fGlobalWeight = congruence;
            if (consoleOn())
                zoInfo(lcModel, "GlobalWeight of Pic %d is %f", index, double(congruence));
        } else {
            // Runs from 0.5 at middle grey to 1.0 at black or white, so this factor at most halves
            // a weight. A luminance of 0.25 gives b = 0.5, a fourth root of about 0.84 and a
            // brightness of about 0.92; with a congruence of 0.9 the weight is 0.81 * 0.92, about
            // 0.75.
            const float brightness = 0.5f + 0.5f * std::pow(b, 0.25f);
            e->m_fGlobalWeight = congruence * brightness;
            if (consoleOn())
                zoInfo(lcModel, "GlobalWeight of Pic %d is %f * %f = %f", index, double(congruence), double(brightness),
                       double(e->m_fGlobalWeight));
        }
        ++index;
    }
}

} // namespace

void CExposureSeries::CalcGlobalHDRWeightsCongruence()
{
    VX_UI_SetTime();
    if (consoleOn())
        zoInfo(lcModel, "%s\nGlobal HDR Weights", kRule);
    congruenceWeights(m_vecExposures, m_iWidthPrev, m_iHeightPrev, false);
    if (consoleOn())
        zoInfo(lcModel, "%11.4f ms CalcGlobalHDRWeightsCongruence()", VX_UI_GetTimeDifference());
}

// Shares its pass with CalcGlobalHDRWeightsCongruence(); the flag adds the brightness factor, so
// exposures near middle grey lose weight compared with that preset.
void CExposureSeries::CalcGlobalHDRWeightsLuminanceCongruence()
{
    VX_UI_SetTime();
    if (consoleOn())
        zoInfo(lcModel, "%s\nGlobal HDR Weights", kRule);
    congruenceWeights(m_vecExposures, m_iWidthPrev, m_iHeightPrev, true);
    if (consoleOn())
        zoInfo(lcModel, "%11.4f ms CalcGlobalHDRWeights()", VX_UI_GetTimeDifference());
}

// Works in two rounds: one job per exposure compares it with the reference and reports whether its
// manual weight maps were painted, then only the painted maps are blurred. The strength acts in
// both rounds, as a job parameter and in the blur radius.
void CExposureSeries::CalcDeGhostWeights(float strength)
{
    constexpr unsigned kDeGhost = 8;
    HDRProgressThread::OpenCategory(kDeGhost, false);
    HDRProgressThread::SetTitle(titleText(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Geisterbildkorrektur")));
    HDRProgressThread::AddMessage(kDeGhost, seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Ermittle Geisterbilder")),
                                  0, 0.0f);
    VX_ClearBuffer();
    if (consoleOn())
        zoInfo(lcModel, "%s\nAutomatic De-Ghosting", kRule);
    CreateLuminanceRGBFromMaster();
    // Must be set before the reference bitmap is built, since the choice between the local and the
    // global conversion below reads it back.
    VX_UI_SetDeGhostLocalMode(PrepareOptions().m_bDeGhostLocal ? 1 : 0);
    VX_UI_SetDeGhostLocalMethod(0);

    const int pw = m_iWidthPrev, ph = m_iHeightPrev;
    auto reference = bitmapBuffer(pw, ph);
    // Without a reference no job is started and the weight maps stay untouched; the progress
    // category is still brought to its end.
    if (!reference) {
        HDRProgressThread::AddMessage(kDeGhost, 1.0f);
        return;
    }
    VX_UI_SetTime();
    if (consoleOn())
        zoInfo(lcModel, "Find best exposure:");
    // The first exposure serves as reference when none is flagged as master; with several flagged,
    // the last one does.
    int best = 0;
    for (int i = 0; i < Count(); ++i)
        if (m_vecExposures[size_t(i)]->m_bMaster)
            best = i;
    if (consoleOn())
        zoInfo(lcModel, "Best Exposure is %d: %d", best, 0);
    CExposure* ref = m_vecExposures.empty() ? nullptr : m_vecExposures[size_t(best)];
    float lower = 0.0f, upper = 0.0f;
    if (ref && ref->m_pBufferPrev) {
        if (VX_UI_GetDeGhostLocalMode())
            VX_convertToDeGhostMTBlocal(ref->m_pBufferPrev, reference.get(), pw, ph, &lower, &upper);
        else
            VX_convertToDeGhostMTB(ref->m_pBufferPrev, reference.get(), pw, ph, &lower, &upper);
    }
    if (consoleOn())
        zoInfo(lcModel, "%11.4f ms Reference MTB", VX_UI_GetTimeDifference());
    HDRProgressThread::AddMessage(kDeGhost, 0.2f);

    // One entry per exposure, outliving the scheduler below. Exposures without a job stay 0 and
    // are therefore left out of the softening.
    std::vector<int> painted(m_vecExposures.size(), 0);
    {
        const int threads = VX_UI_getPossibleThreadsFromMemorySize(unsigned(std::max(m_iWidth, 0)),
                                                                   unsigned(std::max(m_iHeight, 0)), 1);
        if (consoleOn())
            zoInfo(lcModel, "Using up to %d threads at 32BIT", threads);
        CAlignmentScheduler scheduler(threads);
        for (int i = 0; i < Count(); ++i) {
            CExposure* e = m_vecExposures[size_t(i)];
            // The reference would only be compared with itself.
            if (e->m_bSynthetic || e == ref)
                continue;
            CAlignmentThread* job = scheduler.Enqueue(AT_DeGhost);
            job->m_pExposure = e;
            job->m_iWidth = m_iWidth;
            job->m_iHeight = m_iHeight;
            job->m_iWidth2 = pw;
            job->m_iHeight2 = ph;
            job->m_pTarget = e->m_pBufferPrev;
            job->m_pReferenceBitmap = reference.get();
            job->m_fDeGhost = strength;
            job->m_pBuffer2 = e->m_pManualWeightmapPrev;
            // The cast only fits the map to the type of the shared job field; its contents are not
            // converted.
            job->m_pBuffer = reinterpret_cast<unsigned short*>(e->m_pManualWeightmap);
            // Skipped exposures make a job's position differ from its exposure's: with the master
            // at 1, the second job belongs to exposure 2. The index leads the result back to the
            // right one.
            job->m_iExposureIndex = i;
        }
        runJobs(scheduler);
        // The results have to be copied out here, while the scheduler that holds the jobs still
        // exists.
        for (const CAlignmentThread* job : scheduler.m_Jobs)
            if (job->m_iExposureIndex >= 0 && job->m_iExposureIndex < int(painted.size())) {
                painted[size_t(job->m_iExposureIndex)] = job->m_iResult;
                if (job->m_iResult == 1)
                    PaintedMaps::Mark(m_vecExposures[size_t(job->m_iExposureIndex)]);
            }
    }
    if (consoleOn())
        zoInfo(lcModel, "%11.4f ms CalcDeGhostWeights()", VX_UI_GetTimeDifference());
    HDRProgressThread::AddMessage(
        kDeGhost, seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Glätte Geisterbildbereiche")), 0, 0.7f);

    // The painted maps are softened at both sizes, each with a radius of its own size.
    auto soften = [&](bool full) {
        VX_UI_SetTime();
        const int w = full ? m_iWidth : pw, h = full ? m_iHeight : ph;
        const int threads =
            VX_UI_getPossibleThreadsFromMemorySize(unsigned(std::max(w, 0)), unsigned(std::max(h, 0)), 2);
        // The jobs of one size share this block through a raw pointer, so it must live until they
        // have run; declared before the scheduler, it is also destroyed after it.
        auto params = zeroParams();
        // A higher strength gives a smaller radius. For a longer side of 6000, strength 0.5 gives
        // 6000 * 0.26 * 0.48 - 1, about 748, and strength 1 gives 6000 * 0.02 * 0.48 - 1, about
        // 57.
        params->p[0][0] = float(std::max(w, h)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
        params->p[1][0] = 2.0f;
        CAlignmentScheduler scheduler(threads);
        for (size_t i = 0; i < m_vecExposures.size(); ++i) {
            if (painted[i] != 1)
                continue;
            CExposure* e = m_vecExposures[i];
            CAlignmentThread* job = scheduler.Enqueue(AT_BlurManualWeights);
            job->m_pExposure = e;
            job->m_pBuffer =
                reinterpret_cast<unsigned short*>(full ? e->m_pManualWeightmap : e->m_pManualWeightmapPrev);
            job->m_iWidth = w;
            job->m_iHeight = h;
            job->m_pParams = params.get();
        }
        runJobs(scheduler);
        if (consoleOn())
            zoInfo(lcModel, "%11.4f ms CalcDeGhostBlur()-%s", VX_UI_GetTimeDifference(), full ? "Fullsize" : "Preview");
    };
    soften(true);
    soften(false);
    HDRProgressThread::AddMessage(kDeGhost, 1.0f);
}

// A first pass measures the previews to find the brightness range and the master's target, a
// second queues a job for each exposure inside that range. The jobs get the same buffers as source
// and target, so the former pixels are not kept.
void CExposureSeries::OptimizeLatitudeExpose_ByExposureValue()
{
    constexpr unsigned kOptimize = 7;
    VX_UI_SetShowExecuteKernelOutput(0);
    const double t0 = VX_UI_GetActualTime();
    HDRProgressThread::OpenCategory(kOptimize, false);
    HDRProgressThread::SetTitle(titleText(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsoptimierung")));
    zoInfo(lcModel, "%s\nOptimizeLatitude(ExposureValue) -> Exponent: %f", kRule,
           double(VX_UI_GetLatitudeOptimizeExponent()));
    HDRProgressThread::AddMessage(
        kOptimize, seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Belichtungsreihen Optimierung")), 0, 0.0f);
    HDRProgressThread::AddMessage(kOptimize,
                                  seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungen werden ermittelt")), 0);

    const int pw = m_iWidthPrev, ph = m_iHeightPrev;
    const float count = float(std::max<size_t>(m_vecExposures.size(), 1));
    // Both passes and the closing log use this one test, so they agree on which exposures take
    // part.
    auto measured = [](const CExposure* e) { return !e->m_bSynthetic && e->m_pBufferPrev; };
    // The limits start reversed so that the first measurement replaces both. The target of 0.333
    // holds only if no measured exposure is the master.
    float minimum = 1.0f, maximum = 0.0f, target = 0.333f;
    int measuredCount = 0;
    for (size_t i = 0; i < m_vecExposures.size(); ++i) {
        const CExposure* e = m_vecExposures[i];
        if (measured(e)) {
            const float l = VX_UI_GetAverageLuminanceFull(e->m_pBufferPrev, float(pw), float(ph));
            minimum = std::min(minimum, l);
            maximum = std::max(maximum, l);
            ++measuredCount;
            if (e->m_bMaster)
                target = l;
        }
        HDRProgressThread::AddMessage(kOptimize, float(i + 1) * 0.1f / count);
    }
    zoInfo(lcModel, "Bilder:%d Min: %f Max:%f", measuredCount, double(minimum), double(maximum));
    // For values between 0 and 1 the first power lowers the minimum and the second raises the
    // maximum, so a narrow range grows on both sides: 0.40 and 0.45 become about 0.22 and 0.62.
    if (maximum - minimum < 0.1f) {
        minimum = std::pow(minimum, 1.6666666f);
        maximum = std::pow(maximum, 0.6f);
        zoInfo(lcModel, "Belichtungsdistanz vergrößern Min: %f Max:%f", double(minimum), double(maximum));
    }

    // Six bytes per pixel is the size of an RGB48 preview. Widening to 64 bits before multiplying
    // keeps large sizes from overflowing int.
    const bool scratch = VX_UpdateBuffer(uint64_t(std::max(pw, 0)) * uint64_t(std::max(ph, 0)) * 6) != nullptr;
    // With fewer than two measured exposures there is nothing to match, so the pictures stay as
    // they are.
    if (scratch && measuredCount > 1) {
        const int threads =
            VX_UI_getPossibleThreadsFromMemorySize(unsigned(std::max(pw, 0)), unsigned(std::max(ph, 0)), 7);
        CAlignmentScheduler scheduler(threads);
        for (size_t i = 0; i < m_vecExposures.size(); ++i) {
            CExposure* e = m_vecExposures[i];
            if (measured(e)) {
                const float l = VX_UI_GetAverageLuminanceFull(e->m_pBufferPrev, float(pw), float(ph));
                if (l >= minimum && l <= maximum) {
                    zoInfo(lcModel, "%s: %6.4f dlum: %6.4f", qPrintable(e->m_strFileName), double(l), double(target));
                    CAlignmentThread* job = scheduler.Enqueue(AT_OptimizeByExposureValue);
                    job->m_pExposure = e;
                    job->m_iWidth = m_iWidth;
                    job->m_iHeight = m_iHeight;
                    job->m_iWidth2 = pw;
                    job->m_iHeight2 = ph;
                    job->m_pSource = e->m_pBuffer;
                    job->m_pTarget = e->m_pBuffer;
                    job->m_pSource2 = e->m_pBufferPrev;
                    job->m_pTarget2 = e->m_pBufferPrev;
                    // One pair of values serves both the full picture and the preview, so the two
                    // sizes keep matching. For the master both values are normally equal.
                    job->m_fOptimizeA = l;
                    job->m_fOptimizeB = target;
                }
            }
            // Measuring took the first tenth of the progress bar; queueing moves it from 0.1 to
            // 0.8, and the end message sets 1.0.
            HDRProgressThread::AddMessage(kOptimize, float(i + 1) * 0.7f / count + 0.1f);
        }
        runJobs(scheduler);
        // Measures again after the jobs, so the log shows how close each preview came to the
        // target.
        for (const CExposure* e : m_vecExposures)
            if (measured(e))
                zoInfo(lcModel, "%s: %6.4f", qPrintable(e->m_strFileName),
                       double(VX_UI_GetAverageLuminanceFull(e->m_pBufferPrev, float(pw), float(ph))));
    }
    HDRProgressThread::AddMessage(
        kOptimize, seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihen Optimierung abgeschlossen")), 0,
        1.0f);
    zoInfo(lcModel, "%6.2f ms OptimizeLatitude Full", VX_UI_CalcTimeDifference(t0));
    VX_UI_SetShowExecuteKernelOutput(1);
}

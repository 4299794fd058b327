// The series' alignment driver: every exposure into register with the master
// through the engine's alignment passes, run as one worker job per exposure
// and pass; the dialog entry that also optimises and de-ghosts; and the
// congruence of a picture outside the series with it.
#include "enginemodes.h"
#include "exposureseries.h"
#include "exposureseries_tools.h"
#include "logcategories.h"

#include "hdrprogresswindow.h"
#include "options.h"

#include "VX_buffers.h"
#include "VX_calc_hdr.h"
#include "VX_ownvalues.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "analysis/VX_statistics.h"
#include "image/VX_zoom.h"
#include "stageclock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

using namespace seriestools;

namespace
{

// Progress category of all alignment messages; the merge posts to a different one.
constexpr unsigned kAlign = 6;
// Each work buffer takes 8 bytes per pixel, so one for a 6000 x 4000 picture is 192,000,000 bytes;
// this cap bounds the sum for long series.
constexpr int kMaxWorkBuffers = 32;
// A cropped side has to be greater than this, so 500 pixels is the smallest that passes.
constexpr int kMinimumCropSide = 499;
// Ends the growth of the crop rectangle for pictures that are themselves too small: clamped to the
// picture, such a rectangle could never pass the size test.
constexpr int kMaxCropRounds = 1000;

// The five pass kinds in the order every iteration runs them.
enum EPass { ePassRotate, ePassShift, ePassZoom, ePassDetail, ePassMicro, ePassCount };

struct SPassKind {
    EAlignmentType type;
    // German source text, only marked for translation here and translated when it is posted.
    const char* message;
    const char* timing;
};

// Indexed by EPass, so the rows must stay in the order of the enumeration.
const SPassKind kPasses[ePassCount] = {
    {AT_AlignRotate, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"), "AlignRotate"},
    {AT_AlignScroll, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"), "AlignScroll"},
    {AT_AlignZoom, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"), "AlignZoom"},
    {AT_AlignDetail, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"), "AlignDetail"},
    {AT_AlignMicroDetail, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung"), "AlignMikro"},
};

// Message and level of an alignment job's result; null text: no message.
struct SResultText {
    const char* text;
    unsigned level;
};

// The levels grade the outcome: 0 for success, 1 where the picture stays as it is without an
// error, 2 for a real failure.
SResultText resultText(int code)
{
    switch (code) {
    case VX_SUCCESS:
        return {QT_TRANSLATE_NOOP("CExposureSeries", "wurde erfolgreich ausgerichtet"), 0};
    case VX_OUTOFMEMORY:
        return {QT_TRANSLATE_NOOP("CExposureSeries", "nicht genug freier Speicher verfügbar"), 2};
    case VX_ZEROPOINTER:
        return {QT_TRANSLATE_NOOP("CExposureSeries", "enthält einen Leerzeiger"), 2};
    case VX_ALIGN_NOINFORMATION:
        return {QT_TRANSLATE_NOOP("CExposureSeries", "enthält zu wenig Information"), 1};
    case VX_ALIGN_NOTNEEDED:
        return {QT_TRANSLATE_NOOP("CExposureSeries", "benötigt keine Ausrichtung"), 1};
    case VX_ALIGN_NOIMPROVEMENT:
        return {QT_TRANSLATE_NOOP("CExposureSeries", "erreichte keine Verbesserung"), 1};
    // Other codes give the user no message; Align still writes the number to the log.
    default:
        return {nullptr, 0};
    }
}

void message(const char* text, unsigned level) { HDRProgressThread::AddMessage(kAlign, seriesText(text), level); }

// A slider value of the load options as the alignment uses it: the lower half squeezed into 0.2..0.5.
float alignmentSlider(float v) { return v < 0.5f ? v * 0.6f + 0.2f : v; }

} // namespace

// Takes the preview mode from the global options; a caller that must not depend on them passes it
// to the other overload.
void CExposureSeries::AlignAndOptimizeFromDialog(CExposure* exposure, bool flag)
{
    AlignAndOptimizeFromDialog(exposure, flag, COptions::getInstance()->m_bPreviewMode);
}

// Runs the steps chosen in the load options in a fixed order: alignment, exposure optimisation,
// renewal of the synthetic exposures, de-ghosting. Synthetics follow the first two because they
// are derived from pictures and exposure values those steps may change.
void CExposureSeries::AlignAndOptimizeFromDialog(CExposure* exposure, bool flag, bool preview)
{
    const SExposurePrepareOptions& o = PrepareOptions();
    VX_UI_SetLuminanzConvRGB(o.m_afLuminanceSliders[0], o.m_afLuminanceSliders[1], o.m_afLuminanceSliders[2]);
    bool aligned = false;
    // The main switch alone is not enough. With no pass kind chosen, Align would still re-expose
    // the master back and forth and rebuild all previews for nothing.
    if (o.m_bAlignment && (o.m_bAlignmentDisplacement || o.m_bAlignmentRotate || o.m_bAlignmentZoom ||
                           o.m_bAlignmentDetail || o.m_bAlignmentMicroDetails)) {
        CStageClock::Scope stage(EStage::Align);
        // The 2 holds the detail and micro detail passes back until the second iteration, after
        // rotation, shift and zoom had a first go. A slider at 0.25 arrives as 0.35, one at 0.7
        // unchanged.
        Align(2, o.m_bAlignmentDisplacement, o.m_bAlignmentRotate, o.m_bAlignmentZoom, o.m_bAlignmentDetail,
              o.m_bAlignmentMicroDetails, alignmentSlider(o.m_fAlignmentRadius),
              alignmentSlider(o.m_fAlignmentAccuracy), o.m_bAlignmentAutoCrop, o.m_iAlignmentReduceArtifacts,
              o.m_bAlignmentAlignGenetic, exposure, flag);
        // Set even if Align returned early, for instance without a master, so the synthetics are
        // renewed in that case too.
        aligned = true;
    }
    if (o.m_bOptimize && o.m_bOptimizeExposure) {
        CStageClock::Scope stage(EStage::Optimise);
        OptimizeLatitudeExpose_ByExposureValue();
    }
    if (aligned || o.m_bOptimize) {
        CStageClock::Scope stage(EStage::Optimise);
        UpdateSynthetics(preview);
    }
    // De-ghosting concerns the series as a whole, so a call for a single exposure leaves it out.
    if (o.m_bDeGhost && !exposure) {
        CStageClock::Scope stage(EStage::Weights);
        CalcDeGhostWeights(o.m_fDeGhost);
    }
}

// Brings the master and very dark or bright candidates to a comparable exposure, runs the enabled
// pass kinds in one or more iterations, optionally crops to the common area, then undoes the
// temporary exposures and rebuilds the previews. With "only" set, that exposure alone is aligned;
// master and synthetic exposures are never candidates.
void CExposureSeries::Align(int detailFromPass, bool shift, bool rotate, bool zoom, bool detail, bool microDetail,
                            float radius, float accuracy, bool cutUnused, int interpolation, bool multiPass,
                            CExposure* only, bool /*unused*/)
{
    HDRProgressThread::OpenCategory(kAlign, false);
    HDRProgressThread::SetTitle(titleText(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildausrichtung")));
    // The calling thread's settings: a run beside the windows aligns with its own.
    VX_UI_SetAlignQualityValues(unsigned(std::max(0, PrepareOptions().m_iAlignQuality)));
    const VX_AlignSettings& quality = VX_CurrentAlignSettings();
    // The engine's console switch is on for the whole alignment.
    const CKernelOutputScope console(1);
    // The same interpolation value goes to every job as its align level, so table and jobs have to
    // agree.
    VX_UI_CalcZoomTable(interpolation);
    const double tStart = VX_UI_GetActualTime();
    zoInfo(lcModel, "%s\nAlignment -> Radius: %f Quality: %f", kRule, double(radius), double(accuracy));
    HDRProgressThread::AddMessage(kAlign, seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Bildausrichtung")),
                                  0, 0.0f);

    CExposure* master = FlaggedMaster();
    // Indexed by EPass, where rotation comes first, while the parameters begin with the shift;
    // keep the two orders apart when adding a kind.
    const bool enabled[ePassCount] = {rotate, shift, zoom, detail, microDetail};
    const int kinds = int(std::count(std::begin(enabled), std::end(enabled), true));
    // Share of the progress bar for one kind over all iterations. With the shift on, 0.85 is
    // spread and 0.1 is kept for cropping. Three kinds give about 0.283 each; the maximum avoids a
    // division by zero when none is enabled.
    const float step = (shift ? 0.85f : 0.95f) / float(std::max(kinds, 1));
    VX_ClearBuffer();
    // Stands before the master check on purpose: without a usable master it falls back to the
    // slider weights.
    CreateLuminanceRGBFromMaster();
    if (!master || !master->m_pBuffer)
        return;

    // Working size, read again after each crop. The buffers below keep their first size, which is
    // enough because the crop rectangle never leaves the current picture.
    int W = m_iWidth, H = m_iHeight;
    message(QT_TRANSLATE_NOOP("CExposureSeries", "Masterbild wird temporär umbelichtet"), 0);
    const float a = VX_UI_GetAverageLuminance(master->m_pBuffer, float(W), float(H));
    // Darker masters get a higher target: an average of 0.2 gives 0.8. The change is made in the
    // master's own buffer, so every way out from here has to undo it with the same "a" and the
    // last two arguments swapped.
    reExpose(master->m_pBuffer, master->m_pBuffer, W, H, 0.5f, 1.0f - a);

    auto reference = bitmapBuffer(W, H), scratch = bitmapBuffer(W, H);
    if (!reference || !scratch) {
        // Undo the temporary exposure before giving up, or the series would keep an altered
        // master.
        reExpose(master->m_pBuffer, master->m_pBuffer, W, H, 1.0f - a, 0.5f);
        return;
    }

    // The vectors below are indexed by position in the series, so its length and order must not
    // change during the alignment.
    const int count = Count();
    // Captures master by reference, so the test follows the pointer when it is fetched again after
    // a crop.
    auto isCandidate = [&](const CExposure* e) { return e != master && !e->m_bSynthetic && (!only || e == only); };
    auto countCandidates = [&] {
        return int(std::count_if(m_vecExposures.begin(), m_vecExposures.end(), isCandidate));
    };
    zoInfo(lcModel, "%d Pictures found for alignment", countCandidates());

    // Nearly black or white candidates are re-exposed towards middle grey for the passes.
    std::vector<float> reExposed(size_t(count), -1.0f);
    const bool reExposure = kinds > 0 && countCandidates() > 0;
    if (reExposure) {
        const double t = VX_UI_GetActualTime();
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_vecExposures[size_t(i)];
            if (!isCandidate(e) || !e->m_pBuffer)
                continue;
            const float l = VX_UI_GetAverageLuminance(e->m_pBuffer, float(W), float(H));
            if (l > 0.02f && l < 0.98f)
                continue;
            // Squaring pushes the target hard to the other end: an average of 0.01 gives 0.9801,
            // one of 0.99 gives 0.0001.
            const float value = (1.0f - l) * (1.0f - l);
            // Kept for the undo. The value is a square and so never negative, which leaves -1 free
            // to mark pictures that were not touched.
            reExposed[size_t(i)] = value;
            HDRProgressThread::AddMessage(
                kAlign,
                e->m_strFileName + QStringLiteral(" ") +
                    seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "wird temporär umbelichtet")),
                0);
            zoInfo(lcModel, "Umbelichtung von %f auf %f", double(l), double(value));
            reExpose(e->m_pBuffer, e->m_pBuffer, W, H, 0.5f, value);
        }
        zoInfo(lcModel, "%11.4f ms Umbelichtung", VX_UI_CalcTimeDifference(t));
    }

    VX_UI_SetAlignMultiPassMode(multiPass ? 1 : 0);
    const int maxIterations = multiPass ? quality.align_mulitpass_maxpasses : 1;
    // The minimum outranks the maximum: a multi-pass run makes two iterations even if the settings
    // allow only one.
    const int minIterations = multiPass ? 2 : 1;
    // "done" takes an exposure out of all further passes; "improved" is cleared at the start of
    // each iteration.
    std::vector<int> done(size_t(count), 0), improved(size_t(count), 0);
    // Fixed divisor of the averages below. Exposures that are done still count, so the average
    // gain falls as fewer of them take part.
    const int candidates = countCandidates();
    // The sizes are clamped at 0 because a negative int would turn into a huge unsigned number.
    const int threads = VX_UI_getPossibleThreadsFromMemorySize(unsigned(std::max(W, 0)), unsigned(std::max(H, 0)), 8);
    zoInfo(lcModel, "Using up to %d threads at 32BIT", threads);

    // One work buffer per job of a pass, made once and shared by every pass and iteration.
    const int bufferCount = std::min(
        kMaxWorkBuffers, int(std::count_if(m_vecExposures.begin(), m_vecExposures.end(),
                                           [&](const CExposure* e) { return e != master && !e->m_bSynthetic; })));
    std::vector<std::unique_ptr<uint8_t[]>> work;
    for (int k = 0; k < bufferCount; ++k)
        work.emplace_back(new (std::nothrow) uint8_t[size_t(W) * size_t(H) * 8]);

    // Progress of one kind in one iteration. Shift and rotation with at most five iterations give
    // 0.85 / 2 / 5 = 0.085.
    const float iterationStep = step / float(std::max(maxIterations, 1));
    const float cropStep = 0.1f / float(std::max(maxIterations, 1));
    // The starting values never decide anything: the first iteration overwrites all five before
    // the stop test reads their sum.
    float improvement[ePassCount] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    auto improvementSum = [&] { return std::accumulate(std::begin(improvement), std::end(improvement), 0.0f); };
    float overall = 0.0f, progress = 0.0f;
    int pass = 0;
    bool failed[ePassCount] = {};
    for (;;) {
        // Once the minimum is reached, the loop ends at the maximum or when the last iteration's
        // summed gain is no more than the threshold from the settings.
        if (pass >= minIterations &&
            (pass >= maxIterations || improvementSum() <= quality.align_multipass_minimumimprove))
            break;
        // Counts from 1 from here on; detailFromPass and the align step of the jobs use this
        // count.
        ++pass;
        // The reference bitmap is for the jobs of this pass; an iteration
        // with every candidate done (the usual second one) has none.
        bool pending = false;
        for (int i = 0; i < count && !pending; ++i)
            pending = isCandidate(m_vecExposures[size_t(i)]) && !done[size_t(i)];
        if (pending)
            smoothedBitmap(master->m_pBuffer, reference.get(), scratch.get(), W, H);
        std::fill(improved.begin(), improved.end(), 0);
        // Area covered by all aligned pictures, starting as the whole picture and narrowed by the
        // jobs of this iteration.
        int left = 0, top = 0, right = W, bottom = H;

        for (int kind = 0; kind < ePassCount; ++kind) {
            // Cleared before the skip below, so a kind that does not run adds nothing to the sum
            // that keeps the iterations going.
            improvement[kind] = 0.0f;
            // The two mesh kinds can be switched off after a failure and take no part in the crop
            // rectangle.
            const bool mesh = kind == ePassDetail || kind == ePassMicro;
            // A mesh kind that failed once stays off for the rest of the run. With detailFromPass
            // at 2 and a single iteration, neither mesh kind runs.
            if (!enabled[kind] || (mesh && (failed[kind] || pass < detailFromPass)))
                continue;
            const double t = VX_UI_GetActualTime();
            // One scheduler per kind: all jobs of a kind have to end before the next kind starts,
            // as it uses their results and the shared work buffers.
            CAlignmentScheduler scheduler(threads);
            message(kPasses[kind].message, 0);
            int enqueued = 0;
            // The test on bufferCount keeps the modulo below from dividing by zero.
            for (int i = 0; i < count && bufferCount > 0; ++i) {
                CExposure* e = m_vecExposures[size_t(i)];
                if (!isCandidate(e) || done[size_t(i)])
                    continue;
                CAlignmentThread* job = scheduler.Enqueue(kPasses[kind].type);
                job->m_pExposure = e;
                job->m_pSource = master->m_pBuffer;
                job->m_pTarget = e->m_pBuffer;
                job->m_iWidth = W;
                job->m_iHeight = H;
                // Micro detail takes neither accuracy nor radius, and like the shift it leaves
                // m_fAlignC alone; the values not set here stay as the new job has them.
                if (kind != ePassMicro) {
                    job->m_fAlignA = accuracy;
                    job->m_fAlignB = radius;
                }
                if (kind == ePassDetail)
                    job->m_iAlignBlock = 64;
                if (kind != ePassShift && kind != ePassMicro)
                    job->m_fAlignC = 0.9f;
                job->m_pReferenceBitmap = reference.get();
                // Leads from the job's result back to the entries of "done" and "improved".
                job->m_iExposureIndex = i;
                job->m_iJobIndex = i;
                job->m_iAlignLevel = interpolation;
                job->m_iAlignStep = pass;
                // Buffers are dealt out in turn: with 32 of them, the 33rd job gets the first one
                // again.
                job->m_pWorkBuffer = work[size_t(enqueued % bufferCount)].get();
                ++enqueued;
            }
            // The results are read directly afterwards, so this must not return before every job
            // has finished.
            runJobs(scheduler);
            // Assumed failed until one job succeeds; a pass without jobs therefore also switches
            // the kind off.
            if (mesh)
                failed[kind] = true;
            float sum = 0.0f;
            int position = 0;
            for (const CAlignmentThread* job : scheduler.m_Jobs) {
                const int code = job->m_iResult;
                const int index = job->m_iExposureIndex;
                const SResultText result = resultText(code);
                if (result.text)
                    HDRProgressThread::AddMessage(
                        kAlign, job->m_pExposure->m_strFileName + QStringLiteral(" ") + seriesText(result.text),
                        result.level, progress);
                if (code == VX_SUCCESS) {
                    // The gain of a job is its match after minus before: 0.90 to 0.93 adds 0.03.
                    sum += job->m_fMatchAfter - job->m_fMatchBefore;
                    if (index >= 0 && index < count)
                        improved[size_t(index)] = 1;
                    if (mesh)
                        failed[kind] = false;
                } else if (code == VX_ALIGN_NOINFORMATION && index >= 0 && index < count) {
                    // A picture with too little information will not gain any later, so it is
                    // skipped from the next kind on.
                    done[size_t(index)] = 1;
                }
                zoInfo(lcModel, "%d to Master - from %f to %f - Error:%d", position++, double(job->m_fMatchBefore),
                       double(job->m_fMatchAfter), code);
                // Intersects the rectangles whatever the result code: left edges of 4 and 7 give
                // 7, right edges of 5990 and 5995 give 5990.
                if (!mesh) {
                    left = std::max(left, job->m_iLeft);
                    top = std::max(top, job->m_iTop);
                    right = std::min(right, job->m_iRight);
                    bottom = std::min(bottom, job->m_iBottom);
                }
            }
            improvement[kind] = candidates > 0 ? sum / float(candidates) : 0.0f;
            zoInfo(lcModel, "%11.4f ms %s Gesamt", VX_UI_CalcTimeDifference(t), kPasses[kind].timing);
            // Kinds that were skipped do not advance the bar, so it can end short and is set to
            // full at the very end.
            progress += iterationStep;
            HDRProgressThread::AddMessage(kAlign, progress);
        }

        // An exposure that no kind improved in this iteration is left out from now on, which
        // includes mesh passes that only start later. Master and synthetics get marked too,
        // without effect, since they are no candidates.
        if (quality.align_skip_on_no_change == 1)
            for (size_t i = 0; i < done.size(); ++i)
                if (!improved[i])
                    done[i] = 1;

        if (cutUnused && (left > 0 || top > 0 || right < W || bottom < H)) {
            message(QT_TRANSLATE_NOOP("CExposureSeries", "Unnötige Bereiche werden entfernt"), 0);
            const double t = VX_UI_GetActualTime();
            zoInfo(lcModel, "Cropping Images\nOld size: %d/%d - %d/%d", W, H, m_iWidthPrev, m_iHeightPrev);
            zoInfo(lcModel, "Planned Size: %d,%d - %d,%d", left, top, right, bottom);
            // Too narrow a rectangle grows symmetrically, within the picture, until both sides exceed 499 pixels.
            int rounds = 0;
            // Each round adds one pixel per edge. A width of 440 inside a large picture needs 30
            // rounds to reach 500; at the picture's border only the opposite edge still moves.
            for (; rounds < kMaxCropRounds; ++rounds) {
                if (right - left > kMinimumCropSide) {
                    if (bottom - top > kMinimumCropSide)
                        break;
                    --top;
                    ++bottom;
                } else {
                    --left;
                    ++right;
                    if (bottom - top <= kMinimumCropSide) {
                        --top;
                        ++bottom;
                    }
                }
                // Clamped every round, so the rectangle handed to Resize lies within the picture.
                left = std::max(left, 0);
                top = std::max(top, 0);
                right = std::min(right, W);
                bottom = std::min(bottom, H);
            }
            zoInfo(lcModel, "Count: %d Cropped Size: %d,%d - %d,%d", rounds, left, top, right, bottom);
            Resize(left, top, right, bottom, false);
            // The remaining passes and the undo steps after the loop must work with the cropped
            // size.
            W = m_iWidth;
            H = m_iHeight;
            zoInfo(lcModel, "New size: %d/%d - %d/%d", W, H, m_iWidthPrev, m_iHeightPrev);
            zoInfo(lcModel, "%11.4f ms Alignment Rescale", VX_UI_CalcTimeDifference(t));
            // Fetched again after the resize instead of trusting the old pointer; the check at the
            // end of the iteration stops the loop if there is none.
            master = FlaggedMaster();
            progress += cropStep;
            HDRProgressThread::AddMessage(kAlign, progress);
        }
        zoInfo(lcModel, "Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f", pass,
               double(improvement[ePassShift]), double(improvement[ePassRotate]), double(improvement[ePassZoom]),
               double(improvement[ePassDetail]), double(improvement[ePassMicro]));
        overall += improvementSum();
        // The next iteration reads the master's buffer without a further test.
        if (!master)
            break;
    }
    zoInfo(lcModel, "Overall Improvement: %7.5f", double(overall));
    // Frees the largest buffers before the previews are built, which do not need them.
    work.clear();

    if (reExposure) {
        const double t = VX_UI_GetActualTime();
        for (int i = 0; i < count; ++i)
            if (reExposed[size_t(i)] >= 0.0f) {
                CExposure* e = m_vecExposures[size_t(i)];
                // Reverses the temporary exposure by swapping its two values, at the size left
                // after any crop.
                reExpose(e->m_pBuffer, e->m_pBuffer, W, H, reExposed[size_t(i)], 0.5f);
            }
        zoInfo(lcModel, "%11.4f ms Zurückbelichtung", VX_UI_CalcTimeDifference(t));
    }
    zoInfo(lcModel, "%11.4f ms Alignment Full", VX_UI_CalcTimeDifference(tStart));
    master = FlaggedMaster();
    message(QT_TRANSLATE_NOOP("CExposureSeries", "Masterbild wird wieder hergestellt"), 0);
    // Has to happen before the previews are rebuilt, because RebuildPreviews derives the synthetic
    // exposures from the master's buffer.
    if (master)
        reExpose(master->m_pBuffer, master->m_pBuffer, W, H, 1.0f - a, 0.5f);

    message(QT_TRANSLATE_NOOP("CExposureSeries", "Erstelle Preview Belichtungsreihe"), 0);
    VX_UI_SetTime();
    RebuildPreviews(W, H);
    zoInfo(lcModel, "%11.4f ms build Preview exposure", VX_UI_GetTimeDifference());
    reference.reset();
    scratch.reset();
    HDRProgressThread::AddMessage(kAlign, 1.0f);
}

// Rates how well a picture fits the series: the mean congruence of its preview with those of the
// series, lowered by distance in capture time. A different size or file extension, or a missing
// buffer, gives 0.
float CExposureSeries::CalcCongruence(CExposure* picture)
{
    if (!picture || m_vecExposures.empty() || picture->m_iWidth != m_iWidth || picture->m_iHeight != m_iHeight)
        return 0.0f;
    // Without a dot lastIndexOf returns -1 and the whole name counts as the extension. The
    // comparison is case-sensitive, so "JPG" and "jpg" differ.
    auto extension = [](const QString& name) { return name.mid(name.lastIndexOf(QLatin1Char('.')) + 1); };
    if (extension(picture->m_strFileName) != extension(m_vecExposures.front()->m_strFileName))
        return 0.0f;

    // Pictures taken long before or after the series belong to it less: 20 minutes take it all.
    float f = 1.0f;
    const int64_t t = picture->m_iCaptureTime;
    // A negative capture time means unknown and leaves the factor at 1, as does a series of fewer
    // than three exposures.
    if (t >= 0 && Count() > 2) {
        int64_t tmin = std::numeric_limits<int64_t>::max(), tmax = -1;
        for (const CExposure* e : m_vecExposures)
            if (e->m_iCaptureTime >= 0) {
                tmin = std::min(tmin, e->m_iCaptureTime);
                tmax = std::max(tmax, e->m_iCaptureTime);
            }
        // tmax is still -1 if no exposure has a capture time; tmin would then be the largest
        // integer and of no use.
        if (tmax >= 0) {
            if (t < tmin)
                f = 1.0f - float(tmin - t) / 1200.0f;
            else if (t > tmax)
                f = 1.0f - float(t - tmax) / 1200.0f;
            // A distance of 1500 seconds gives -0.25, which must not reach the square root below.
            f = std::max(f, 0.0f);
        }
    }

    // The series' preview size is applied to the picture's preview as well, so that preview must
    // have been made at the same size.
    const int pw = m_iWidthPrev, ph = m_iHeightPrev;
    auto first = bitmapBuffer(pw, ph), second = bitmapBuffer(pw, ph), third = bitmapBuffer(pw, ph);
    if (!first || !second || !third || !picture->m_pBufferPrev)
        return 0.0f;
    // Prepared once, since the picture stays the same through all the comparisons.
    smoothedBitmap(picture->m_pBufferPrev, first.get(), second.get(), pw, ph);
    const int count = Count();
    // Thins out long series: up to 39 exposures are all compared, of 100 every fifth.
    const int s = std::max(1, count / 20);
    float sum = 0.0f;
    for (int i = 0; i < count; i += s)
        if (const unsigned short* preview = m_vecExposures[size_t(i)]->m_pBufferPrev)
            sum += VX_UI_CalcImageCongruenceConstantSrc(first.get(), second.get(), third.get(), preview, pw, ph);
    // The root softens the penalty: 900 seconds away leave a factor of 0.25, which counts as 0.5.
    return std::sqrt(f) * sum / float(count / s);
}

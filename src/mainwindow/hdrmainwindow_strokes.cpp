// A finished brush stroke on the weight-painting preview: the checked tool
// applied to the hand-painted weight maps of the target exposure (and, as
// stamp, of the others), both map sizes kept in step, then one merge.
#include "VX_calc_mask.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "hdrslider.h"
#include "logcategories.h"
#include "options.h"
#include "paintedmaps.h"

#include <QAction>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

namespace
{
bool checked(const QAction* action) { return action && action->isChecked(); }

// Where one label point lands on both map sizes.
struct SDab {
    float fullX, fullY, previewX, previewY;
};

// Label pixels to picture pixels of the shown size, and the shown size to the other.
struct SStrokeMapping {
    float zoom = 0.0f;   // label pixels per shown picture pixel
    float factor = 0.0f; // preview size / full size
    bool previewShown = false;
    bool valid = false;

    SDab Map(float x, float y) const
    {
        if (previewShown)
            return {x / factor, y / factor, x, y};
        return {x, y, x * factor, y * factor};
    }
};

// The hand-painted maps of one exposure at both sizes.
struct SMaps {
    int16_t* full;
    int16_t* preview;
};

SMaps mapsOf(CExposure* e) { return {e->m_pManualWeightmap, e->m_pManualWeightmapPrev}; }

// Thinning: points closer than this (in shown pixels, both directions) to the last applied one are skipped.
constexpr float kThinning = 3.0f;
} // namespace

CExposure* HDRMainWindow::StrokeTarget() const
{
    if (!m_pExposureSeriesDock)
        return nullptr;
    CExposure* target = nullptr;
    if (checked(m_pPaintColorRedAct))
        target = m_pExposureSeriesDock->GetExposureByWeightColor(0);
    if (checked(m_pPaintColorGreenAct))
        target = m_pExposureSeriesDock->GetExposureByWeightColor(1);
    if (checked(m_pPaintColorBlueAct))
        target = m_pExposureSeriesDock->GetExposureByWeightColor(2);
    return m_pExposureSeries && target && m_pExposureSeries->Exists(target) ? target : nullptr;
}

void HDRMainWindow::weightDrawEnded(QVarLengthArray<QPoint> PointList, float fBrushSize, float fBrushOpacity)
{
    zoInfo(lcMainWindow).noquote().nospace() << "Size: " << fBrushSize << " - Opacity: " << fBrushOpacity;
    CExposure* target = StrokeTarget();
    if (!target)
        return;

    const int W = target->m_iWidth, H = target->m_iHeight;
    const int w = target->m_iWidthPrev, h = target->m_iHeightPrev;
    SStrokeMapping mapping;
    mapping.factor = VX_UI_GetPreviewScalingFactor();
    mapping.previewShown = COptions::getInstance()->m_bPreviewMode;
    const int sizeMode = VX_UI_GetImageSizeMode();
    const float s =
        m_pImagePreview && m_pImagePreview->m_pZoomSlider ? m_pImagePreview->m_pZoomSlider->GetValueF() : 1.0f;
    mapping.zoom = sizeMode > 0 ? ((s * 995.0f + 5.0f) / 100.0f) / float(sizeMode) : 0.0f;
    // Without a usable zoom, scaling or map size no point has a place on the maps.
    mapping.valid = mapping.zoom > 0.0f && std::isfinite(mapping.zoom) && mapping.factor > 0.0f &&
                    std::isfinite(mapping.factor) && W > 0 && H > 0 && w > 0 && h > 0;
    // A brush far larger than the picture covers it all; beyond that only the work grows.
    const float sizeLimit = 4.0f * float(std::max(W, H));
    const float size = std::isfinite(fBrushSize) ? std::clamp(fBrushSize, 0.0f, std::max(sizeLimit, 0.0f)) : 0.0f;
    const float opacity = std::isfinite(fBrushOpacity) ? fBrushOpacity : 0.0f;
    const float r = 0.5f * size;
    const float rPreview = mapping.factor * r;
    const bool stamp = checked(m_pPaintStampAct);
    const bool panorama = VX_UI_GetPainterPanoramaMode() == 1;
    std::vector<CExposure*> exposures;
    if (m_pExposureSeries)
        exposures = m_pExposureSeries->m_vecExposures;
    const size_t n = exposures.size();
    // The tools below write the target's maps and, stamping, softening or erasing, the others'.
    if (mapping.valid && !PointList.isEmpty())
        for (CExposure* e : exposures)
            PaintedMaps::Mark(e);

    // Each tool applies the stroke's points through `apply`, thinned as it says.
    const auto runPoints = [&](bool moveLast, auto&& apply) {
        float lastX = -10.0f, lastY = -10.0f;
        int applied = 0, skipped = 0;
        if (!mapping.valid)
            return std::pair<int, int>(0, int(PointList.size()));
        for (const QPoint& p : PointList) {
            const float x = float(p.x()) / mapping.zoom, y = float(p.y()) / mapping.zoom;
            if (std::fabs(x - lastX) < kThinning && std::fabs(y - lastY) < kThinning) {
                ++skipped;
                continue;
            }
            if (moveLast) {
                lastX = x;
                lastY = y;
            }
            apply(mapping.Map(x, y));
            ++applied;
        }
        return std::pair<int, int>(applied, skipped);
    };
    const auto report = [](const char* format, double ms, std::pair<int, int> counts, bool perBrush) {
        zoInfo(lcMainWindow, "%s", qPrintable(QString::asprintf(format, ms, counts.first, counts.second)));
        if (perBrush)
            zoInfo(lcMainWindow, "%6.4f ms per Brush", counts.first > 0 ? ms / counts.first : 0.0);
    };
    const auto zoomPreviews = [&]() {
        const double t0 = VX_UI_GetActualTime();
        CAlignmentScheduler scheduler(VX_UI_getPossibleThreadsFromMemorySize(100, 100, 1));
        for (CExposure* e : exposures)
            if (e == target || stamp)
                scheduler.Enqueue(AT_ZoomWeightmapPreview)->m_pExposure = e;
        scheduler.Process();
        zoInfo(lcMainWindow, "%6.4f ms Zoom MWeight", VX_UI_CalcTimeDifference(t0));
    };
    const auto brushJob = [&](CAlignmentScheduler& scheduler, EAlignmentType type, CExposure* e, const SDab& dab,
                              float value) {
        if (!e->m_pManualWeightmap)
            return;
        CAlignmentThread* job = scheduler.Enqueue(type);
        job->m_iWidth = W;
        job->m_iHeight = H;
        job->m_pBuffer = reinterpret_cast<unsigned short*>(e->m_pManualWeightmap);
        job->m_fBrushRadius = r;
        job->m_fBrushX = dab.fullX;
        job->m_fBrushY = dab.fullY;
        job->m_fBrushValue = value;
    };
    // Flat and erase on the GUI thread: preview map, full map, then the panorama copies.
    const auto bothMaps = [&](CExposure* e, const SDab& dab, auto&& dabOn) {
        const SMaps maps = mapsOf(e);
        const auto onPreview = [&](float x) {
            if (maps.preview)
                dabOn(w, h, maps.preview, x, dab.previewY, rPreview);
        };
        const auto onFull = [&](float x) {
            if (maps.full)
                dabOn(W, H, maps.full, x, dab.fullY, r);
        };
        onPreview(dab.previewX);
        onFull(dab.fullX);
        if (panorama) {
            onPreview(dab.previewX + float(w));
            onFull(dab.fullX + float(W));
            onPreview(dab.previewX - float(w));
            onFull(dab.fullX - float(W));
        }
    };

    if (checked(m_pPaintBrushAct)) {
        const double t0 = VX_UI_GetActualTime();
        const int threads = VX_UI_getPossibleThreadsFromMemorySize(100, 100, 1);
        const float value = 0.1f * opacity;
        const float others = n > 1 ? -value / float(n - 1) : -value;
        const auto counts = runPoints(false, [&](const SDab& dab) {
            CAlignmentScheduler scheduler(threads);
            brushJob(scheduler, AT_BrushPaint, target, dab, value);
            if (stamp)
                for (CExposure* e : exposures)
                    if (e != target)
                        brushJob(scheduler, AT_BrushPaint, e, dab, others);
            scheduler.Process();
        });
        report("%6.4f ms Paint %d Brushes to MWeight, %d skipped", VX_UI_CalcTimeDifference(t0), counts, true);
        zoomPreviews();
    }
    if (checked(m_pPaintSoftenAct)) {
        const double t0 = VX_UI_GetActualTime();
        // The brush plus the margin that smoothing reads on each side.
        const unsigned k = unsigned(int(size) + 70);
        const int threads = VX_UI_getPossibleThreadsFromMemorySize(k, k, 5);
        const auto counts = runPoints(true, [&](const SDab& dab) {
            CAlignmentScheduler scheduler(threads);
            for (CExposure* e : exposures)
                if (e == target || stamp)
                    brushJob(scheduler, AT_BrushSmooth, e, dab, 0.0f);
            scheduler.Process();
        });
        report("%6.4f ms Smooth %d Brushes to MWeight, %d skipped", VX_UI_CalcTimeDifference(t0), counts, true);
        zoomPreviews();
    }
    if (checked(m_pPaintFlatAct)) {
        const double t0 = VX_UI_GetActualTime();
        const auto flat = [](int mw, int mh, int16_t* map, float x, float y, float radius) {
            VX_UI_BrushFlat(mw, mh, map, x, y, radius);
        };
        const auto counts = runPoints(true, [&](const SDab& dab) {
            bothMaps(target, dab, flat);
            if (stamp)
                for (CExposure* e : exposures)
                    if (e != target)
                        bothMaps(e, dab, flat);
        });
        report("%6.4f ms Flat %d Brushes to MWeight, %d skipped", VX_UI_CalcTimeDifference(t0), counts, true);
    }
    if (checked(m_pPaintEraseAct)) {
        const double t0 = VX_UI_GetActualTime();
        const float value = -(0.03f * opacity);
        const auto erase = [value](int mw, int mh, int16_t* map, float x, float y, float radius) {
            VX_UI_BrushPaint(mw, mh, map, x, y, radius, value);
        };
        const auto counts = runPoints(true, [&](const SDab& dab) { bothMaps(target, dab, erase); });
        report("%6.4f ms Erase %d Brushes to MWeight, %d skipped", VX_UI_CalcTimeDifference(t0), counts, false);
    }

    {
        HDRProgressThread progress(1, getProgressThreadDelay());
        m_pExposureSeries->HasStateChanged(true);
        MergeSeries(false, true);
    }
    if (m_bLastMergeFailed)
        return;
    updateExposureDisplay(true, true, true);
}

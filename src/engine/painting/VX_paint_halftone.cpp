// Halftone dots and hatching strokes: both draw a complete filtered picture
// first and then blend it with the layer pass of the frame.
#include "VX_calc_paint.h"
#include "VX_paint_controls.h"

#include "VX_buffers.h"
#include "VX_math.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "geometry/VX_geo_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// The preview scaling factor as a size factor: NaN and negative as 0, at most 64.
inline float scaling(float s) { return s > 0.0f ? std::min(s, 64.0f) : 0.0f; }

struct LayerRecord {
    VX_GeoFrame frame;
    const uint16_t* filtered; // the filter's complete result
};

TaskFuncParams LayerParams;
LayerRecord LayerParamsV;

// Layer pass: the filtered picture blended over the source by layer method,
// opacity and region shapes.
void layerRows(TaskFuncParams tp)
{
    const auto& r = *static_cast<const LayerRecord*>(tp.paramsv);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return VX_pixelIn(r.filtered + px.i); });
}

void VX_TaskLayer_calcPixelHalftone(TaskFuncParams tp) { layerRows(tp); }
void VX_TaskLayer_calcPixelHatching(TaskFuncParams tp) { layerRows(tp); }

void runLayerPass(LayerRecord& r, VX_TaskFunc task)
{
    VX_GeoRunTask(r.frame, LayerParams, &r, task,
                  std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier), VX_GEO_EVERY_8TH);
}

inline void progress(double fraction) { C_AddMessage(category, progressstart + progressdelta * float(fraction)); }

// ---------------------------------------------------------------- halftone

struct Halftone {
    int w, h;
    const uint16_t* src;
    uint16_t* work;
    // d sets the dot size, sp is the radius a dot must exceed to be drawn, f is how far its centre
    // is darkened, and exponent shapes the response to darkness.
    float d, sp, f, exponent;
};

// One dot centred on (cx, cy) with half window v.
void halftoneCell(const Halftone& t, int cx, int cy, int v)
{
    // The window is cut at the picture's edge; a centre so far outside that nothing remains draws
    // no dot.
    const int x0 = std::max(0, cx - v), x1 = std::min(t.w - 1, cx + v);
    const int y0 = std::max(0, cy - v), y1 = std::min(t.h - 1, cy + v);
    if (x0 > x1 || y0 > y1)
        return;
    uint64_t sum = 0;
    for (int y = y0; y <= y1; ++y) {
        const uint16_t* p = t.src + (size_t(y) * size_t(t.w) + size_t(x0)) * 3;
        for (int x = x0; x <= x1; ++x, p += 3)
            sum += (uint32_t(p[0]) + 2u * p[1] + p[2]) >> 2;
    }
    const uint64_t mean = sum / (uint64_t(x1 - x0 + 1) * uint64_t(y1 - y0 + 1));
    // The dot grows with the darkness of its window: with d = 10 and exponent 1 a mid grey gives a
    // radius of about 7.07 and black gives 14.14, enough to reach the corners of a window of half
    // side 10. White gives 0.
    const float J = t.d * 1.414f * std::pow(float(65535 - int64_t(mean)) / 65535.0f, t.exponent);
    if (!(J > t.sp))
        return;
    const int r = int(J);
    const int M = int(J * J);
    // The weight has 14 fraction bits and rises with the squared distance from 1 - f at the centre
    // towards 1 at the rim: with f = 1 and J = 10, q = 25 gives 4096, a quarter of the source
    // value. Pixels outside the circle stay as they are.
    const float k = t.f * 16384.0f / (J * J);
    const float base = 16384.0f * (1.0f - t.f);
    for (int y = std::max(0, cy - r); y <= std::min(t.h - 1, cy + r); ++y) {
        const int dy = y - cy;
        for (int x = std::max(0, cx - r); x <= std::min(t.w - 1, cx + r); ++x) {
            const int dx = x - cx;
            const int q = dy * dy + dx * dx;
            if (q >= M)
                continue;
            const uint32_t wgt = uint32_t(float(q) * k + base);
            const size_t i = (size_t(y) * size_t(t.w) + size_t(x)) * 3;
            // Reads the source and not the work picture, so where dots overlap the later one
            // replaces the earlier instead of darkening it twice.
            for (int c = 0; c < 3; ++c)
                t.work[i + c] = uint16_t((wgt * t.src[i + c]) >> 14);
        }
    }
}

// ---------------------------------------------------------------- hatching

constexpr int kStrokeBatch = 65536;
constexpr int kPending = 65535;
constexpr int kStrokeBands = 4; // fixed, so that the picture is the same on any thread count

struct HatchRecord {
    uint16_t* pic; // drawn into
    int w, h;
    float slant;
    int count; // strokes of the batch
};

TaskFuncParams HatchParams;
HatchRecord HatchParamsV;

// Uniform in 0..1 without 1, in steps of 1/32768.
inline float draw() { return float(VX_rand() & 32767) / 32768.0f; }

void drawStroke(const HatchRecord& r, int j)
{
    const float sc = VX_temp_table[j], sr = VX_temp2_table[j], o = VX_temp3_table[j], L = VX_temp4_table[j];
    // The last row e must be computed just as in VX_Task_calcPixelHatching, whose band test
    // decides which rows this stroke may touch.
    const int k = int(sr), e = k + int(2.0f * L);
    // The stroke takes its colour from the picture at its middle, L rows below the start. The
    // inner clamp comes before the conversion because a float outside the range of int has no
    // defined result.
    const int cx = std::clamp(int(std::clamp(sc + r.slant * L, -1.0e9f, 1.0e9f)), 0, r.w - 1);
    const int cy = std::clamp(int(std::clamp(sr + L, -1.0e9f, 1.0e9f)), 0, r.h - 1);
    const uint16_t* cp = r.pic + (size_t(cy) * size_t(r.w) + size_t(cx)) * 3;
    // Copied before drawing, since the stroke may paint over the pixel it took the colour from.
    const uint32_t colour[3] = {cp[0], cp[1], cp[2]};
    auto blend = [&](int row, int col, float weight) {
        const uint32_t z = uint32_t(std::clamp(16383.0f * weight, 0.0f, 16383.0f));
        uint16_t* p = r.pic + (size_t(row) * size_t(r.w) + size_t(col)) * 3;
        for (int c = 0; c < 3; ++c)
            p[c] = uint16_t((p[c] * (16383u - z) + colour[c] * z) >> 14);
    };
    const int last = std::min(e, r.h - 1);
    for (int row = k, t = 0; row < last; ++row, ++t) {
        const float m = sc + r.slant * float(t);
        // Written as a negated test so that NaN is skipped too, before the conversion to int.
        if (row < 0 || !(m > -1.0f && m < float(r.w)))
            continue;
        const int a = int(m);
        if (a < 0 || a >= r.w)
            continue;
        const float u = float(t) / (2.0f * L);
        // The opacity rises to full at 80 % of the length and then falls to 0: u = 0.4 gives 0.5,
        // u = 0.8 gives 1 and u = 0.9 gives 0.5 again.
        const float g = u < 0.8f ? 1.25f * u : 1.0f - 5.0f * (u - 0.8f);
        const float w1 = (1.0f - (m - float(a))) * o * g;
        blend(row, a, w1);
        if (a + 1 < r.w)
            blend(row, a + 1, (1.0f - w1) * o * g);
    }
}

// Draws the pending strokes lying wholly in rows [y0, y1) and marks them done.
void VX_Task_calcPixelHatching(TaskFuncParams tp)
{
    const auto& r = *static_cast<const HatchRecord*>(tp.paramsv);
    for (int j = 0; j < r.count; ++j) {
        // The band first: a band reads and marks only the flags of its own strokes.
        const int k = int(VX_temp2_table[j]), e = k + int(2.0f * VX_temp4_table[j]);
        // A stroke reaching over the band's end stays pending for the later pass. Parallel bands
        // therefore read and write separate rows, and no two of them blend into the same pixel.
        if (k < tp.y0 || e >= tp.y1 || VX_itemp_table[j] != kPending)
            continue;
        VX_itemp_table[j] = 0;
        // A stroke wholly above or below the picture is marked as done without being drawn.
        if (k < r.h && e >= 0)
            drawStroke(r, j);
    }
}

} // namespace

int VX_calcPixelHalftone(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    LayerRecord& r = LayerParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelHalftone", width, height, source, destination, params, 0, status))
        return status;
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 6;
    auto* scratch = bytes <= uint64_t(SIZE_MAX) ? static_cast<uint16_t*>(VX_UpdateBuffer(bytes)) : nullptr;
    if (!scratch)
        return VX_OUTOFMEMORY;
    VX_GeoPrepareShapes(r.frame);
    const VX_PixelFrame& f = r.frame.px;
    // When a blend follows, the dots go to the scratch picture, because the layer pass still needs
    // the source; otherwise they go straight to the destination.
    const bool layerPass = f.layertype > 0 || f.layeropa < 1.0f || params->geometry_needed;
    uint16_t* work = layerPass ? scratch : destination;
    const uint16_t* measured = source;
    if (work != source) {
        std::memcpy(work, source, size_t(bytes));
    } else {
        // In place the dots would measure and scale dots drawn before them:
        // they read an untouched copy, so the picture is the same as with two buffers.
        std::memcpy(scratch, source, size_t(bytes));
        measured = scratch;
    }

    Halftone t{int(width), int(height), measured, work, 0, 0, 0, 0};
    t.sp = scaling(params->previewscalingfactor);
    // From 2 to 50 at a preview factor of 1. The added 2 keeps v at 2 or more, so that the loops
    // below advance.
    t.d = 48.0f * VX_paintUnit(params->p[0][0]) * t.sp + 2.0f;
    t.f = VX_paintUnit(params->p[1][0]);
    t.exponent = (VX_paintUnit(params->p[2][0]) + 1.0f) * (VX_paintUnit(params->p[2][0]) + 1.0f);
    const int v = int(t.d + 0.05f);
    // Rows lie 2v apart and every second one is shifted by v: with v = 10, odd rows have centres
    // at -20, 0, 20 and even rows at -10, 10, 30. Both loops stop after the first centre at or
    // past the edge, so dots reaching in from outside are included.
    for (int64_t row = 0;; ++row) {
        const int64_t y = -2 * int64_t(v) + row * 2 * v;
        const int64_t x0 = (row & 1) ? -2 * int64_t(v) : -int64_t(v);
        for (int64_t x = x0;; x += 2 * v) {
            halftoneCell(t, int(x), int(y), v);
            if (x >= t.w)
                break;
        }
        if (y >= 0 && y % 1024 == 0)
            progress(double(y) / double(t.h));
        if (y >= t.h)
            break;
    }
    if (layerPass) {
        r.filtered = work;
        runLayerPass(r, VX_TaskLayer_calcPixelHalftone);
    }
    return VX_SUCCESS;
}

int VX_calcPixelHatching(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    LayerRecord& lr = LayerParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(lr.frame, "VX_calcPixelHatching", width, height, source, destination, params, 0, status))
        return status;
    const int w = int(width), h = int(height);
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 6;
    // The strokes are drawn into the destination; the source stays as it was.
    if (destination != source)
        std::memcpy(destination, source, size_t(bytes));
    // The source may be the same memory as the destination, so it is saved before the first
    // stroke. Without memory for the copy the strokes are still drawn and the blend is left out.
    auto* copy = bytes <= uint64_t(SIZE_MAX) ? static_cast<uint16_t*>(VX_UpdateBuffer(bytes)) : nullptr;
    if (copy)
        std::memcpy(copy, source, size_t(bytes));

    // A fixed seed repeats the same strokes for the same size and parameters. The order of the
    // draw() calls below is part of the picture as well.
    VX_UI_SetRandomSeed(305419896);
    const float sp = scaling(params->previewscalingfactor);
    // For 1000 x 1000 pixels this gives 5000 strokes at parameter 0 and 500000 at 1.
    const double N = std::floor(double(h + int64_t(w)) * 250.0 * (0.01 + 0.99 * double(VX_paintUnit(params->p[0][0]))));
    const int64_t strokes = int64_t(N);
    const float B = std::sqrt(sp) * std::pow(float(h), 0.6f) * (0.01f + 0.99f * VX_paintUnit(params->p[1][0]));
    const float intensity = 0.4f * VX_paintUnit(params->p[3][0]);

    HatchRecord& r = HatchParamsV;
    r = HatchRecord{destination, w, h, (VX_paintUnit(params->p[2][0]) - 0.5f) * 4.0f, 0};
    const int bands = std::min(kStrokeBands, h);
    for (int64_t i = 0; i < strokes;) {
        // The tables hold one batch at a time: 100000 strokes give batches of 65536 and 34463,
        // after which c is 0 and the loop ends.
        const int64_t end = i + kStrokeBatch < strokes ? i + kStrokeBatch : strokes - 1;
        const int c = int(end - i);
        if (c <= 0)
            break;
        for (int j = 0; j < c; ++j) {
            // Starts are spread a tenth of the width beyond both sides, so that slanted strokes
            // also enter from outside.
            VX_temp_table[j] = (draw() * 1.2f - 0.1f) * float(w);
            // Start rows rise evenly with j from -0.2 to below 1.2 of the height, so each batch
            // covers the picture from top to bottom.
            VX_temp2_table[j] = (float(j) / float(c + 1) * 1.4f - 0.2f) * float(h);
            VX_temp3_table[j] = draw() * intensity;
            // Half the stroke's length, between B/2 and B; the floor of 1 keeps the division by 2L
            // in drawStroke defined.
            VX_temp4_table[j] = std::max(1.0f, B * (draw() * 0.5f + 0.5f));
            VX_itemp_table[j] = kPending;
        }
        r.count = c;
        HatchParams = VX_PixelFrameTask(params, &r);
        for (int b = 0; b < bands; ++b) {
            HatchParams.y0 = std::max(0, int(int64_t(b) * h / bands));
            HatchParams.y1 = std::min(h, int(int64_t(b + 1) * h / bands));
            C_AddTask(VX_Task_calcPixelHatching, HatchParams);
        }
        // The bands must be done before the crossing strokes are drawn over their borders, and the
        // second wait must end before the next batch overwrites the tables.
        C_WaitTasks();
        // Strokes that cross a band boundary, alone.
        HatchParams.y0 = -h;
        HatchParams.y1 = 2 * h;
        C_AddTask(VX_Task_calcPixelHatching, HatchParams);
        C_WaitTasks();
        progress(double(i) / N);
        i = end;
    }
    if (!copy)
        return VX_SUCCESS;
    VX_GeoPrepareShapes(lr.frame);
    const VX_PixelFrame& f = lr.frame.px;
    if (f.layertype > 0 || f.layeropa < 1.0f || params->geometry_needed) {
        // The destination already holds the strokes and may be the source itself, so the blend
        // reads the untouched copy as its lower layer.
        lr.frame.px.source = copy;
        lr.filtered = destination;
        runLayerPass(lr, VX_TaskLayer_calcPixelHatching);
    }
    return VX_SUCCESS;
}

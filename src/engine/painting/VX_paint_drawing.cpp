// Comic, pencil and colour-pencil drawing: at every pixel the mean powered
// luminance difference to its neighbourhood (the edge measure D) decides
// between a flat colour and a stroke. Neighbour luminances come from a 16-bit
// plane; the comic filter also averages the neighbours' colours, so it writes
// through the scratch buffer, while the pencils write the destination.
#include "VX_calc_paint.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "geometry/VX_geo_frame.h"
#include "kernel/VX_kerneltable.h"
#include "local/VX_local_frame.h"
#include "tone/VX_effects_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{

// Bounds both the radius and the half width of each kernel row, whatever the scale parameters
// give.
constexpr int kMaxRadius = 500;

// One static record carries a run's settings to the tasks. The entry points set exponent, gamma,
// fold, step and edge first and runDrawing fills in the rest; after that the tasks read it, and
// lumPlane writes through plane, each task in its own rows.
struct DrawRecord {
    VX_GeoFrame frame;
    bool comic;
    bool colour;     // colour pencil
    uint16_t* plane; // 16-bit luminance
    int radius;
    const short* lx; // half width of kernel row ky at lx[ky]
    // Columns in [splitLeft, splitRight) have their whole kernel inside the picture and need
    // neither clipping nor wrapping.
    int splitLeft, splitRight;
    const int* wrap;  // panorama: column of x + kx at wrap[x + kx]; null otherwise
    float exponent;   // of the differences
    float fold, step; // comic: k and q
    float gamma;      // pencil stroke power
    float edge[3];    // comic edge colour
    float lumr, lumg, lumb;
    int wr, wg, wb;
};

TaskFuncParams TaskParams;
DrawRecord TaskParamsV;

const DrawRecord& rec(const TaskFuncParams& tp) { return *static_cast<const DrawRecord*>(tp.paramsv); }

// A negative table entry counts as 0, so the row still gives its centre tap.
inline int halfWidth(const DrawRecord& r, int ky) { return std::clamp(int(r.lx[ky]), 0, kMaxRadius); }

struct Measure {
    float D;
    float sum[3]; // comic: the taps' colour sums (16-bit)
    int n;
};

// The edge measure over the kernel: pencils take every tap, the comic every
// second row and column from the first clipped ones.
template <int Cols> inline Measure measure(const DrawRecord& r, int x, int y, int N)
{
    const int W = r.frame.px.width, H = r.frame.px.height, R = r.radius;
    const int step = r.comic ? 2 : 1;
    Measure m{0.0f, {0.0f, 0.0f, 0.0f}, 0};
    // Shifts the table so that a neighbour's luminance indexes it directly: with N = 1000 a tap of
    // 1500 reads entry 66036, the one for a difference of +500. For N in 0..65535 the index runs
    // from 1 to 131071.
    const float* diff = VX_temp_table + 65536 - N;
    for (int ky = std::max(-R, -y); ky <= std::min(R, H - 1 - y); ky += step) {
        const int h = halfWidth(r, ky);
        // Columns are clipped in the edge variant alone. The direct one relies on the split tested
        // in measureAt, the wrapping one on a table that covers the kernel's reach beyond both
        // sides.
        int kx0 = -h, kx1 = h;
        if constexpr (Cols == VX_COLS_EDGE) {
            kx0 = std::max(-h, -x);
            kx1 = std::min(h, W - 1 - x);
        }
        const size_t row = size_t(y + ky) * size_t(W);
        for (int kx = kx0; kx <= kx1; kx += step) {
            const int xn = Cols == VX_COLS_WRAP ? r.wrap[x + kx] : x + kx;
            m.D += diff[r.plane[row + size_t(xn)]];
            ++m.n;
            if (r.comic) {
                const uint16_t* s = r.frame.px.source + (row + size_t(xn)) * 3;
                m.sum[0] += float(s[0]), m.sum[1] += float(s[1]), m.sum[2] += float(s[2]);
            }
        }
    }
    m.D /= float(std::max(m.n, 1));
    return m;
}

// Picks the variant per pixel, so the cost of clipping or wrapping is paid near the left and right
// borders alone. There a panorama continues on the other side, while other pictures lose the taps
// beyond the border.
inline Measure measureAt(const DrawRecord& r, int x, int y, int N)
{
    if (x >= r.splitLeft && x < r.splitRight)
        return measure<VX_COLS_DIRECT>(r, x, y, N);
    return r.wrap ? measure<VX_COLS_WRAP>(r, x, y, N) : measure<VX_COLS_EDGE>(r, x, y, N);
}

inline int planeAt(const DrawRecord& r, int x, int y)
{
    return r.plane[size_t(y) * size_t(r.frame.px.width) + size_t(x)];
}

// The comic colour of a pixel with luminance N; `lit` tells whether its luminance is positive.
float3 comicColour(const DrawRecord& r, const Measure& m, int N, bool lit)
{
    const float scale = VX_UNIT16 * (1.0f / float(std::max(m.n, 1)));
    float3 M{m.sum[0] * scale, m.sum[1] * scale, m.sum[2] * scale};
    // Maps D from 0.5..1 to S in 0..1. A negative S leaves w at 1, which is the flat colour
    // without any edge.
    const float S = (m.D - 0.5f) * 2.0f;
    const float f = VX_temp4_table[N];
    if (f > 0.0f && lit) {
        // Of the mean colour the channel ratios survive and the largest channel becomes f: (0.2,
        // 0.4, 0.1) with f = 0.8 gives (0.4, 0.8, 0.2). A black pixel or f = 0 keeps the plain
        // mean.
        M = VX_normalize(M);
        const float top = std::max({M.x, M.y, M.z});
        M = {M.x / top * f, M.y / top * f, M.z / top * f};
    }
    float w = 1.0f;
    if (S >= 0.0f) {
        // For D = 0.75, S is 0.5, a is 1 - 0.841 = 0.159 and w about 0.025, so the edge colour
        // takes nearly the whole pixel. At S = 0 w is 1, which joins the flat part without a jump.
        const float a = 1.0f - std::sqrt(std::sqrt(S));
        w = a * a;
    }
    const float k = VX_temp5_table[N];
    return {((1.0f - w) * r.edge[0] + w * VX_temp2_table[VX_unitIndex(M.x)]) * k,
            ((1.0f - w) * r.edge[1] + w * VX_temp2_table[VX_unitIndex(M.y)]) * k,
            ((1.0f - w) * r.edge[2] + w * VX_temp2_table[VX_unitIndex(M.z)]) * k};
}

// Stroke value t and curve value g of a pixel.
inline void pencilValues(const Measure& m, int N, float& t, float& g)
{
    // Below D = 0.4 there is no stroke; the rest is stretched to about 0..1, so D = 0.7 gives e =
    // 0.5 before the stroke power.
    const float e = (m.D - 0.4f) * 1.66666f;
    t = e < 0.0f ? 0.0f : VX_temp3_table[VX_unitIndex(e)];
    g = VX_temp2_table[N];
}

float3 pencilColour(const DrawRecord& r, float3 c0, const Measure& m, int N)
{
    float t, g;
    pencilValues(m, N, t, g);
    // Where t is 0 both pencils mix the pixel towards white with weight g: 0.4 with g = 0.5 gives
    // 0.2 + 0.5 = 0.7. Where t is 1 they part: the colour pencil returns the pixel itself, 0.4,
    // and the grey one leaves 0.2, a pull towards black.
    if (r.colour)
        return {c0.x * (1.0f - g) + g * (c0.x * t + (1.0f - t)), c0.y * (1.0f - g) + g * (c0.y * t + (1.0f - t)),
                c0.z * (1.0f - g) + g * (c0.z * t + (1.0f - t))};
    const float stroke = g * (1.0f - t);
    return {c0.x * (1.0f - g) + stroke, c0.y * (1.0f - g) + stroke, c0.z * (1.0f - g) + stroke};
}

// ---------------------------------------------------------------- pre-passes

void lumPlane(const TaskFuncParams& tp)
{
    const DrawRecord& r = rec(tp);
    const size_t w = size_t(r.frame.px.width);
    const uint16_t* s = r.frame.px.source + size_t(tp.y0) * w * 3;
    for (size_t i = size_t(tp.y0) * w; i < size_t(tp.y1) * w; ++i, s += 3) {
        // The weights carry 14 fraction bits, which the shift removes: a weight of 0.25 is 4096,
        // and 65535 * 4096 >> 14 is 16383. The clamp keeps the sum in 16 bits even if the weights
        // are negative or add up to more than 1.
        const int64_t v = (int64_t(s[0]) * r.wr + int64_t(s[1]) * r.wg + int64_t(s[2]) * r.wb) >> 14;
        r.plane[i] = uint16_t(std::clamp<int64_t>(v, 0, 65535));
    }
}

void differenceTable(const TaskFuncParams& tp)
{
    const float e = rec(tp).exponent;
    VX_LocalFillDifference(VX_temp_table, tp.y0, tp.y1, [e](int k) { return std::pow(float(k) * VX_UNIT16, e); });
}

void VX_TaskPre2_calcPixelComicPaint(TaskFuncParams tp) { lumPlane(tp); }
void VX_TaskPre2_calcPixelPencilPaint(TaskFuncParams tp) { lumPlane(tp); }
void VX_TaskPre2_calcPixelColorPencilPaint(TaskFuncParams tp) { lumPlane(tp); }

void VX_TaskPre1_calcPixelComicPaint(TaskFuncParams tp)
{
    // In the table tasks y0 and y1 count table entries, not picture rows. VX_temp2_table holds a
    // logarithm for the comic and the parameter curve for the pencils, so each run has to fill it
    // again.
    differenceTable(tp);
    const DrawRecord& r = rec(tp);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float x = float(i) * VX_UNIT16;
        // log2(1 + x) keeps 0 and 1 and lifts the middle: 0.5 becomes 0.585.
        VX_temp2_table[i] = std::log(1.0f + x) / std::log(2.0f);
        // Triangle wave of the luminance: with fold 3, x = 0.5 gives 1.5 and comes back as 0.5,
        // while x = 1 gives 1. With fold 1 the luminance passes unchanged.
        float v = std::fmod(x * r.fold, 2.0f);
        if (v > 1.0f)
            v = 2.0f - v;
        VX_temp4_table[i] = v;
        // The luminance rounded down to a multiple of step, divided by itself: with step 0.302, x
        // = 0.7 gives 0.604 / 0.7 = 0.863. The floors of 0.001 avoid 0 / 0, so black gets the
        // ratio 1.
        VX_temp5_table[i] = std::max(0.001f, x - std::fmod(x, r.step)) / std::max(0.001f, x);
    }
}

void pencilTables(const TaskFuncParams& tp)
{
    differenceTable(tp);
    VX_effectsCurveTable(tp.params, 2, VX_temp2_table, tp.y0, tp.y1);
    const float gamma = rec(tp).gamma;
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp3_table[i] = std::pow(float(i) * VX_UNIT16, gamma);
}

void VX_TaskPre1_calcPixelPencilPaint(TaskFuncParams tp) { pencilTables(tp); }
void VX_TaskPre1_calcPixelColorPencilPaint(TaskFuncParams tp) { pencilTables(tp); }

// ---------------------------------------------------------------- main tasks

inline int lum16(const DrawRecord& r, float3 c, float& l)
{
    l = r.lumr * c.x + r.lumg * c.y + r.lumb * c.z;
    return int(VX_unitIndex(l));
}

void VX_Task_calcPixelComicPaint(TaskFuncParams tp)
{
    const DrawRecord& r = rec(tp);
    // The lambda returns the filter's colour and leaves the blending to VX_PixelFrameFullRows; the
    // reduced task stores its result directly.
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 c0, const VX_PixelRef& px) {
        float l;
        const int N = lum16(r, c0, l);
        return comicColour(r, measureAt(r, px.x, px.y, N), N, l > 0.0f);
    });
}

void VX_Task_calcPixelComicPaintReduced_split(TaskFuncParams tp)
{
    const DrawRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const int N = planeAt(r, px.x, px.y);
        VX_pixelOut(out, comicColour(r, measureAt(r, px.x, px.y, N), N, N > 0));
    });
}

void pencilFull(const TaskFuncParams& tp)
{
    const DrawRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 c0, const VX_PixelRef& px) {
        const int N = planeAt(r, px.x, px.y);
        return pencilColour(r, c0, measureAt(r, px.x, px.y, N), N);
    });
}

void VX_Task_calcPixelPencilPaint(TaskFuncParams tp) { pencilFull(tp); }
void VX_Task_calcPixelColorPencilPaint(TaskFuncParams tp) { pencilFull(tp); }

// The grey stroke on the 16-bit value, which stays in range.
void VX_Task_calcPixelPencilPaintReduced_split(TaskFuncParams tp)
{
    const DrawRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const int N = planeAt(r, px.x, px.y);
        float t, g;
        pencilValues(measureAt(r, px.x, px.y, N), N, t, g);
        // The grey branch of pencilColour scaled by 65535; a change to one formula belongs in the
        // other too, or the full and reduced tasks drift apart.
        const float stroke = 65535.0f * g * (1.0f - t);
        for (int c = 0; c < 3; ++c)
            out[c] = VX_geoTo16(float(px.in[c]) * (1.0f - g) + stroke);
    });
}

void VX_Task_calcPixelColorPencilPaintReduced_split(TaskFuncParams tp)
{
    const DrawRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const int N = planeAt(r, px.x, px.y);
        VX_pixelOut(out, pencilColour(r, VX_pixelIn(px.in), measureAt(r, px.x, px.y, N), N));
    });
}

// ---------------------------------------------------------------- driver

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// Runs one filter in a fixed order: luminance plane, tables, then the main tasks, which read both.
// The fields that the caller has already set in TaskParamsV are left alone here.
int runDrawing(const char* kernel, bool comic, bool colour, int radius, unsigned width, unsigned height,
               unsigned short* source, unsigned short* destination, VX_Params* params, VX_TaskFunc plane,
               VX_TaskFunc tables, VX_TaskFunc full, VX_TaskFunc reduced)
{
    DrawRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, kernel, width, height, source, destination, params, comic ? 6 : 0, status))
        return status;
    const size_t pixels = size_t(width) * size_t(height);
    std::unique_ptr<uint16_t, FreeDeleter> own;
    if (comic) {
        // The comic's result goes through the scratch buffer, so its plane needs memory of its
        // own, held until this function returns. The pencils leave that buffer free and put the
        // plane there.
        own.reset(static_cast<uint16_t*>(std::malloc(pixels * sizeof(uint16_t))));
        r.plane = own.get();
    } else {
        r.plane = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(pixels) * sizeof(uint16_t)));
    }
    if (!r.plane)
        return VX_OUTOFMEMORY;
    r.comic = comic;
    r.colour = colour;
    r.radius = std::clamp(radius, 1, kMaxRadius);
    // Points at the middle of the table, so that negative ky can index it as well.
    r.lx = params->lx + VX_MAX_KERNEL_HEIGHT;
    // The widest row actually present can be narrower than the radius, which leaves more columns
    // to the direct variant.
    int reach = 0;
    for (int ky = -r.radius; ky <= r.radius; ++ky)
        reach = std::max(reach, halfWidth(r, ky));
    VX_LocalWrapTable wrap;
    // The record outlives a run, so a pointer from an earlier panorama must be cleared. The local
    // table has to stay alive until the main tasks are done.
    r.wrap = nullptr;
    if (VX_UI_GetPanoramaMode() != 0 && !wrap.build(int(width), reach, &r.wrap))
        return VX_OUTOFMEMORY;
    r.splitLeft = std::min(reach, int(width));
    // With width 1000 and reach 30 the split is [30, 969). With width 40 both ends are 30, the
    // direct range is empty and each pixel takes the border branch.
    r.splitRight = std::clamp(std::max(reach, int(width) - reach - 1), r.splitLeft, int(width));
    r.lumr = params->lumr, r.lumg = params->lumg, r.lumb = params->lumb;
    r.wr = VX_truncToInt(16384.0f * params->lumr);
    r.wg = VX_truncToInt(16384.0f * params->lumg);
    r.wb = VX_truncToInt(16384.0f * params->lumb);

    VX_GeoPrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_RunPreparationPass(plane, TaskParams, int(height));
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(tables, TaskParams);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, full, reduced, VX_GEO_EVERY_BLOCK);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

int pixelLength(float scale, const VX_Params* params)
{
    // Scales a length with the preview, so that strokes keep their size relative to the picture:
    // 25 at a preview factor of 0.5 and a multiplier of 1 gives 12.
    return VX_truncToInt(scale * params->previewscalingfactor * params->unit_kernel_multiplier);
}

int runPencil(const char* kernel, bool colour, unsigned width, unsigned height, unsigned short* source,
              unsigned short* destination, VX_Params* params, VX_TaskFunc plane, VX_TaskFunc tables, VX_TaskFunc full,
              VX_TaskFunc reduced)
{
    // Tested here because the parameters are read before VX_GeoBegin is called.
    if (!params)
        return VX_ZEROPOINTER;
    DrawRecord& r = TaskParamsV;
    // Runs from 0.261 to 0.101 for a parameter of 0..1. If each neighbour differs by 1 %, D rises
    // from 0.30, under the stroke threshold of 0.4, to 0.63, so a higher parameter draws fainter
    // detail.
    r.exponent = 1.0f - (0.16f * params->p[0][0] + 0.74f) + 0.001f;
    r.gamma = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    const int radius = std::max(2, pixelLength(25.0f, params));
    return runDrawing(kernel, false, colour, radius, width, height, source, destination, params, plane, tables, full,
                      reduced);
}

} // namespace

int VX_calcPixelComicPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (!params)
        return VX_ZEROPOINTER;
    DrawRecord& r = TaskParamsV;
    const auto& p = params->p;
    r.exponent = 1.0f - (0.08f * p[1][0] + 0.82f) + 0.001f;
    r.fold = 1.0f + 2.0f * p[2][0];
    // Runs from 0.302 down to 0.005 for a parameter of 0..1; the added 0.005 keeps it off 0, where
    // fmod would give NaN.
    r.step = (0.3f - 0.3f * p[3][0]) * 0.99f + 0.005f;
    r.edge[0] = p[4][2], r.edge[1] = p[4][3], r.edge[2] = p[4][4];
    int radius = pixelLength(50.0f * p[0][0], params);
    if (radius <= 0)
        radius = 1;
    return runDrawing("VX_calcPixelComicPaint", true, false, radius, width, height, source, destination, params,
                      VX_TaskPre2_calcPixelComicPaint, VX_TaskPre1_calcPixelComicPaint, VX_Task_calcPixelComicPaint,
                      VX_Task_calcPixelComicPaintReduced_split);
}

int VX_calcPixelPencilPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runPencil("VX_calcPixelPencilPaint", false, width, height, source, destination, params,
                     VX_TaskPre2_calcPixelPencilPaint, VX_TaskPre1_calcPixelPencilPaint, VX_Task_calcPixelPencilPaint,
                     VX_Task_calcPixelPencilPaintReduced_split);
}

int VX_calcPixelColorPencilPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runPencil("VX_calcPixelColorPencilPaint", true, width, height, source, destination, params,
                     VX_TaskPre2_calcPixelColorPencilPaint, VX_TaskPre1_calcPixelColorPencilPaint,
                     VX_Task_calcPixelColorPencilPaint, VX_Task_calcPixelColorPencilPaintReduced_split);
}

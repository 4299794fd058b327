// Region painting: regions of similar colour (flat painting) or of similar
// luminance (oil painting) grown from seeds taken in square rings around the
// picture's centre, each painted with its mean colour. The growth runs on the
// calling thread; only the colouring is spread over the task pool. The oil
// painting closes with the wax relief on its own result.
#include "VX_calc_paint.h"
#include "VX_paint_controls.h"
#include "VX_paint_effect.h"

#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{

struct RegionRecord {
    VX_GeoFrame frame;
    const int32_t* labels; // region of every pixel
    const float* sums;     // R, G, B sums of the source per region
    const int32_t* counts; // pixels per region
    uint16_t* lum;         // oil painting: (R + 2G + B) >> 2 per pixel
};

TaskFuncParams TaskParams;
RegionRecord TaskParamsV;

const RegionRecord& rec(const TaskFuncParams& tp) { return *static_cast<const RegionRecord*>(tp.paramsv); }

// ---------------------------------------------------------------- tasks

// Mean colour of the pixel's region, 0..1.
inline float3 regionMean(const RegionRecord& r, size_t pixel)
{
    const int32_t l = r.labels[pixel];
    const float* s = r.sums + size_t(l) * 3;
    const float n = float(r.counts[l]);
    return {s[0] * VX_UNIT16 / n, s[1] * VX_UNIT16 / n, s[2] * VX_UNIT16 / n};
}

void fullRows(const TaskFuncParams& tp)
{
    const RegionRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return regionMean(r, px.i / 3); });
}

void reducedRows(const TaskFuncParams& tp)
{
    const RegionRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const int32_t l = r.labels[px.i / 3];
        const float* s = r.sums + size_t(l) * 3;
        const float inv = 1.0f / float(r.counts[l]);
        out[0] = VX_geoTo16(s[0] * inv);
        out[1] = VX_geoTo16(s[1] * inv);
        out[2] = VX_geoTo16(s[2] * inv);
    });
}

void VX_Task_calcPixelPainting(TaskFuncParams tp) { fullRows(tp); }
void VX_Task_calcPixelPaintingReduced(TaskFuncParams tp) { reducedRows(tp); }
void VX_Task_calcPixelOelbild(TaskFuncParams tp) { fullRows(tp); }
void VX_Task_calcPixelOelbildReduced(TaskFuncParams tp) { reducedRows(tp); }

void VX_TaskPre2_calcPixelOelbild(TaskFuncParams tp)
{
    const RegionRecord& r = rec(tp);
    const size_t w = size_t(r.frame.px.width);
    const uint16_t* s = r.frame.px.source + size_t(tp.y0) * w * 3;
    for (size_t i = size_t(tp.y0) * w; i < size_t(tp.y1) * w; ++i, s += 3)
        r.lum[i] = uint16_t((unsigned(s[0]) + 2u * unsigned(s[1]) + unsigned(s[2])) >> 2);
}

// ---------------------------------------------------------------- growth

// Walks with explicit stacks (one frame per step of a path, at most the step
// limit deep) in the order of a depth-first recursion.
struct Growth {
    int W = 0, H = 0;
    int32_t* labels = nullptr;
    bool wrap = false; // panorama: columns wrap across the left and right edges
    int limit = 1;
    int label = 0;
    bool free(int x, int y) const { return labels[size_t(y) * size_t(W) + size_t(x)] < 0; }
    void mark(int x, int y) { labels[size_t(y) * size_t(W) + size_t(x)] = label; }
    int wrapped(int x) const { return x < 0 ? x + W : x >= W ? x - W : x; }
};

// Flat painting: up, left and right are calls, the way down is a loop.
struct ColourGrowth : Growth {
    const uint16_t* rgb = nullptr;
    int r0 = 0, g0 = 0, b0 = 0;
    struct Frame {
        int x, y, steps;
        float tol;
        int next; // 0 enter, 1 up, 2 left, 3 right, 4 down
    };
    Frame* stack = nullptr;

    bool within(int x, int y, float tol) const
    {
        const int t = VX_truncToInt(tol);
        const uint16_t* p = rgb + (size_t(y) * size_t(W) + size_t(x)) * 3;
        return std::abs(r0 - int(p[0])) <= t && std::abs(g0 - int(p[1])) <= t && std::abs(b0 - int(p[2])) <= t;
    }

    void grow(int sx, int sy, float tol)
    {
        const uint16_t* p = rgb + (size_t(sy) * size_t(W) + size_t(sx)) * 3;
        r0 = p[0], g0 = p[1], b0 = p[2];
        int top = 0;
        stack[0] = {sx, sy, 0, tol, 0};
        while (top >= 0) {
            Frame& f = stack[top];
            switch (f.next) {
            case 0:
                if (wrap)
                    f.x = wrapped(f.x);
                if (f.steps >= limit || f.y < 0 || f.y >= H || !free(f.x, f.y) || !within(f.x, f.y, f.tol)) {
                    --top;
                    break;
                }
                mark(f.x, f.y);
                ++f.steps;
                f.tol *= 0.998f;
                f.next = 1;
                break;
            case 1:
                f.next = 2;
                if (f.y > 0 && free(f.x, f.y - 1))
                    stack[++top] = {f.x, f.y - 1, f.steps, f.tol, 0};
                break;
            case 2: {
                f.next = 3;
                const int x = wrap ? wrapped(f.x - 1) : f.x - 1;
                if (x >= 0 && free(x, f.y))
                    stack[++top] = {x, f.y, f.steps, f.tol, 0};
                break;
            }
            case 3: {
                f.next = 4;
                const int x = wrap ? wrapped(f.x + 1) : f.x + 1;
                if (x < W && free(x, f.y))
                    stack[++top] = {x, f.y, f.steps, f.tol, 0};
                break;
            }
            default:
                if (f.y + 1 >= H || !free(f.x, f.y + 1) || f.steps >= limit) {
                    --top;
                } else {
                    ++f.y;
                    f.next = 0;
                }
                break;
            }
        }
    }
};

// Oil painting: every step compared with the pixel it came from, the
// allowed difference shrinking by one per step, the darkest neighbour first.
struct LuminanceGrowth : Growth {
    const uint16_t* lum = nullptr;
    int64_t sharpness = 0;
    struct Frame {
        int x, y, steps, v;
        int8_t count, next;
        int8_t order[8];
    };
    Frame* stack = nullptr;
    static constexpr int xa[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static constexpr int ya[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

    int at(int x, int y) const { return lum[size_t(y) * size_t(W) + size_t(x)]; }

    // One call of the walk; true when it labelled the pixel and pushed its frame.
    bool enter(int& top, int x, int y, int steps, int parent)
    {
        if (wrap)
            x = wrapped(x);
        if (x < 0 || x >= W || y < 0 || y >= H || steps >= limit || !free(x, y))
            return false;
        const int v = at(x, y);
        if (int64_t(std::abs(parent - v)) > sharpness - int64_t(steps))
            return false;
        mark(x, y);
        Frame& f = stack[++top];
        f = Frame{x, y, steps, v, 0, 0, {}};
        int values[8];
        for (int k = 0; k < 8; ++k) {
            int nx = x + xa[k];
            const int ny = y + ya[k];
            if (wrap)
                nx = wrapped(nx);
            if (ny < 0 || ny >= H || nx < 0 || nx >= W || !free(nx, ny))
                continue;
            f.order[f.count] = int8_t(k);
            values[f.count] = at(nx, ny);
            ++f.count;
        }
        // Stable exchange sort: equal luminances keep the fixed order.
        for (int i = 0; i + 1 < f.count; ++i)
            for (int j = 0; j + 1 < f.count - i; ++j)
                if (values[j] > values[j + 1]) {
                    std::swap(values[j], values[j + 1]);
                    std::swap(f.order[j], f.order[j + 1]);
                }
        return true;
    }

    void grow(int sx, int sy)
    {
        int top = -1;
        enter(top, sx, sy, 0, at(sx, sy));
        while (top >= 0) {
            Frame& f = stack[top];
            if (f.next >= f.count) {
                --top;
                continue;
            }
            const int k = f.order[f.next++];
            enter(top, f.x + xa[k], f.y + ya[k], f.steps + 1, f.v);
        }
    }
};

// Seeds in square rings around the centre, rows from the top, each row from
// the left; `seed(x, y)` runs for every pixel still without region.
template <class Seed> void ringScan(int W, int H, const int32_t* labels, float share, Seed&& seed)
{
    const int cx = W >> 1, cy = H >> 1, R = std::max(W, H) >> 1;
    auto visit = [&](int x, int y) {
        if (labels[size_t(y) * size_t(W) + size_t(x)] < 0)
            seed(x, y);
    };
    for (int r = 0; r <= R; ++r) {
        if (r % 511 == 0)
            C_AddMessage(category, progressstart + progressdelta * share * float(r) / float(R + 1));
        const int y0 = std::max(0, cy - r), y1 = std::min(H - 1, cy + r);
        for (int y = y0; y <= y1; ++y) {
            if (y == cy - r || y == cy + r) {
                for (int x = std::max(0, cx - r); x <= std::min(W - 1, cx + r); ++x)
                    visit(x, y);
            } else {
                if (cx - r >= 0)
                    visit(cx - r, y);
                if (cx + r < W)
                    visit(cx + r, y);
            }
        }
    }
}

// Step limit trunc(1000 x p^1.2 x s^2 + 1), the control and the scaling held to 0..1.
int stepLimit(float p, float s)
{
    const float sc = VX_paintUnit(s);
    return int(1000.0f * std::pow(VX_paintUnit(p), 1.2f) * sc * sc + 1.0f);
}

// The per-run buffers of both region painters; null members when not had.
struct RegionBuffers {
    std::unique_ptr<int32_t[]> labels, counts;
    std::unique_ptr<uint16_t[]> lum;
    float* sums = nullptr;
    bool take(size_t pixels, bool withLum)
    {
        labels.reset(new (std::nothrow) int32_t[pixels]);
        counts.reset(new (std::nothrow) int32_t[pixels]);
        if (withLum)
            lum.reset(new (std::nothrow) uint16_t[pixels]);
        const uint64_t bytes = uint64_t(pixels) * 3 * sizeof(float);
        sums = bytes <= uint64_t(SIZE_MAX) ? static_cast<float*>(VX_UpdateBuffer(bytes)) : nullptr;
        return labels && counts && sums && (!withLum || lum);
    }
};

// Sums and counts of the regions 0..regions-1, one pass in row order.
void regionSums(const uint16_t* source, size_t pixels, const int32_t* labels, int regions, float* sums, int32_t* counts)
{
    std::memset(sums, 0, size_t(regions) * 3 * sizeof(float));
    std::memset(counts, 0, size_t(regions) * sizeof(int32_t));
    for (size_t i = 0; i < pixels; ++i, source += 3) {
        float* s = sums + size_t(labels[i]) * 3;
        s[0] += float(source[0]);
        s[1] += float(source[1]);
        s[2] += float(source[2]);
        ++counts[labels[i]];
    }
}

// Colouring of both painters into the destination, no progress messages.
void colour(RegionRecord& r, const RegionBuffers& b, int regions, VX_TaskFunc full, VX_TaskFunc reduced)
{
    const VX_PixelFrame& f = r.frame.px;
    regionSums(f.source, size_t(f.width) * size_t(f.height), b.labels.get(), regions, b.sums, b.counts.get());
    r.labels = b.labels.get();
    r.sums = b.sums;
    r.counts = b.counts.get();
    VX_GeoRun(r.frame, TaskParams, &r, full, reduced, VX_GEO_SILENT);
}

} // namespace

int VX_calcPixelPainting(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    RegionRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelPainting", width, height, source, destination, params, 0, status))
        return status;
    const size_t pixels = size_t(width) * size_t(height);
    RegionBuffers b;
    if (!b.take(pixels, false))
        return VX_OUTOFMEMORY;
    ColourGrowth g;
    g.W = int(width), g.H = int(height);
    g.labels = b.labels.get();
    g.rgb = source;
    g.wrap = VX_UI_GetPanoramaMode() != 0;
    g.limit = stepLimit(params->p[0][0], params->previewscalingfactor);
    std::unique_ptr<ColourGrowth::Frame[]> stack(new (std::nothrow) ColourGrowth::Frame[size_t(g.limit) + 2]);
    if (!stack)
        return VX_OUTOFMEMORY;
    g.stack = stack.get();
    // A negative tolerance would leave a seed without region.
    const float tolerance = std::max(0.0f, 0.6f * params->p[1][0] * 65535.0f);

    std::fill_n(g.labels, pixels, -1);
    ringScan(g.W, g.H, g.labels, 1.0f, [&](int x, int y) {
        g.grow(x, y, tolerance);
        ++g.label;
    });
    VX_GeoPrepareShapes(r.frame);
    colour(r, b, g.label, VX_Task_calcPixelPainting, VX_Task_calcPixelPaintingReduced);
    return VX_SUCCESS;
}

int VX_calcPixelOelbild(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    RegionRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelOelbild", width, height, source, destination, params, 0, status))
        return status;
    const size_t pixels = size_t(width) * size_t(height);
    RegionBuffers b;
    if (!b.take(pixels, true))
        return VX_OUTOFMEMORY;
    LuminanceGrowth g;
    g.W = int(width), g.H = int(height);
    g.labels = b.labels.get();
    g.lum = b.lum.get();
    g.wrap = VX_UI_GetPanoramaMode() != 0;
    g.limit = stepLimit(params->p[1][0], params->previewscalingfactor);
    // A negative sharpness would leave a seed without region.
    g.sharpness = std::max(0, VX_truncToInt(((0.04f * params->p[2][0]) * 3.0f) * 65535.0f));
    std::unique_ptr<LuminanceGrowth::Frame[]> stack(new (std::nothrow) LuminanceGrowth::Frame[size_t(g.limit) + 2]);
    VX_GeoInnerRun wax;
    if (!stack || !wax.save(*params, 5))
        return VX_OUTOFMEMORY;
    g.stack = stack.get();

    r.lum = b.lum.get();
    TaskParams = VX_PixelFrameTask(params, &r);
    VX_PixelFrameRunRowsShort(VX_TaskPre2_calcPixelOelbild, TaskParams, int(height));
    std::fill_n(g.labels, pixels, -1);
    ringScan(g.W, g.H, g.labels, 0.5f, [&](int x, int y) {
        g.grow(x, y);
        ++g.label;
    });
    VX_GeoPrepareShapes(r.frame);
    colour(r, b, g.label, VX_Task_calcPixelOelbild, VX_Task_calcPixelOelbildReduced);

    C_AddMessage(category, progressstart + 0.75f * progressdelta);
    VX_Params& w = *wax.params();
    w.p[1][0] = 0.5f;
    w.p[2][0] = 0.35f + 0.3f * params->p[3][0];
    w.p[2][1] = 0.35f + 0.3f * params->p[3][1];
    wax.run(VX_calcPixelWaxPaint, 3, r.frame.px.layertype, r.frame.px.layeropa, width, height, destination);
    return VX_SUCCESS;
}

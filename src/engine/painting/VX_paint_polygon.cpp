// Polygons: a jittered grid whose points move to the strongest edges near
// them, its triangles (or cell quadrilaterals) filled with their mean colour,
// similar colours merged, part of the luminance structure brought back,
// borders drawn and an optional wax relief. The grid comes from the seeded
// generator, so equal pictures and settings give equal polygons.
#include "VX_calc_paint.h"
#include "VX_paint_controls.h"
#include "VX_paint_effect.h"

#include "VX_buffers.h"
#include "VX_math.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "detail/VX_calc_detail_gradient.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{

constexpr int kSeed = 305419896;
// Both limits cover the finest grid, 200 cells along each side of a square picture: 201 x 201 =
// 40401 vertices and 2 x 200 x 200 = 80000 triangles.
constexpr int kMaxVertices = 44000;
constexpr int kMaxTriangles = 88000;
constexpr int kMaxEdgeRadius = 50; // the tap rows of localexp reach -50..50

// Shared by the stages that paint into work. It owns none of its buffers. The amount is used by
// two stages with different meanings, so it has to be set anew before each of them.
struct PolyRecord {
    int W, H;
    const uint16_t* input;
    uint16_t* work;
    const int32_t* labels;
    const uint16_t* colours; // R, G, B per polygon id
    float amount;            // structure amount c, or border strength a
    int border[3];           // border colour in 16 bits
    float lumr, lumg, lumb;
};

TaskFuncParams PolyParams;
PolyRecord PolyParamsV;
TaskFuncParams LayerParams;
VX_PaintEffect LayerParamsV;

const PolyRecord& rec(const TaskFuncParams& tp) { return *static_cast<const PolyRecord*>(tp.paramsv); }

void VX_Task_calcPixelPolygonizeAvgPaint(TaskFuncParams tp)
{
    const PolyRecord& r = rec(tp);
    const size_t w = size_t(r.W);
    // Stripes write separate rows of work and only read labels and colours, so they need no
    // locking.
    for (size_t i = size_t(tp.y0) * w; i < size_t(tp.y1) * w; ++i) {
        const uint16_t* c = r.colours + size_t(r.labels[i]) * 3;
        r.work[i * 3] = c[0], r.work[i * 3 + 1] = c[1], r.work[i * 3 + 2] = c[2];
    }
}

// The polygons take part of the picture's luminance: c = 1 keeps their colour at the picture's luminance.
void VX_TaskStructure_calcPixelPolygonize(TaskFuncParams tp)
{
    const PolyRecord& r = rec(tp);
    const size_t w = size_t(r.W);
    const float c = r.amount;
    for (size_t i = size_t(tp.y0) * w * 3; i < size_t(tp.y1) * w * 3; i += 3) {
        uint16_t* o = r.work + i;
        const uint16_t* p = r.input + i;
        float lw = r.lumr * float(o[0]) + r.lumg * float(o[1]) + r.lumb * float(o[2]);
        const float lp = r.lumr * float(p[0]) + r.lumg * float(p[1]) + r.lumb * float(p[2]);
        // Avoids a division by zero for black polygons. They stay black, because their channels
        // are multiplied by the factor.
        if (lw <= 0.0f)
            lw = 0.001f;
        // All three channels get the same factor, which keeps their proportions. With lw = 20000,
        // lp = 30000 and c = 0.5 the target luminance is 25000 and the factor 1.25.
        const float f = (lp * c + lw * (1.0f - c)) / lw;
        for (int k = 0; k < 3; ++k) {
            const float v = float(o[k]) * f;
            // The value is limited before the conversion, since a float outside the 16-bit range
            // cannot be converted reliably.
            o[k] = v > 65535.0f ? 65535 : uint16_t(std::max(0.0f, v));
        }
    }
}

// Pixels on a polygon boundary (4 neighbours, clamped) take the border colour.
void VX_Task_calcPixelPolygonizeBorder(TaskFuncParams tp)
{
    const PolyRecord& r = rec(tp);
    const int W = r.W, H = r.H;
    // The share of the old colour in 1/16384 units. An amount of 0.25 gives h = 12288, so a black
    // border turns 40000 into 30000. An amount of 1 gives h = 0 and the plain border colour.
    const int64_t h = int64_t((1.0f - r.amount) * 16384.0f);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int32_t* row = r.labels + size_t(y) * size_t(W);
        const int32_t* up = r.labels + size_t(std::max(y - 1, 0)) * size_t(W);
        const int32_t* down = r.labels + size_t(std::min(y + 1, H - 1)) * size_t(W);
        for (int x = 0; x < W; ++x) {
            const int32_t l = row[x];
            // At the picture's edge the clamped neighbour is the pixel itself, so the edge alone
            // draws no border. Between two polygons the pixels on both sides differ from a
            // neighbour, which makes the line two pixels wide.
            if (l == up[x] && l == down[x] && l == row[std::max(x - 1, 0)] && l == row[std::min(x + 1, W - 1)])
                continue;
            uint16_t* o = r.work + (size_t(y) * size_t(W) + size_t(x)) * 3;
            for (int k = 0; k < 3; ++k)
                o[k] = uint16_t((int64_t(r.border[k]) * (16384 - h) + h * o[k]) >> 14);
        }
    }
}

void VX_Taskblend_calcPixelPolygonize(TaskFuncParams tp) { VX_PaintEffectRows(tp); }

inline void progress(float f) { C_AddMessage(category, progressstart + progressdelta * f); }

TaskFuncParams EdgeParams;
VX_GradientTaskV EdgeParamsV;

// Working tables of one run, sized for the largest grid.
struct PolyBuffers {
    std::unique_ptr<uint16_t[]> work, edge, colours;
    std::unique_ptr<float[]> lum, vertices, sums;
    std::unique_ptr<int32_t[]> labels, triangles, group, counts;
    std::unique_ptr<std::pair<int64_t, int32_t>[]> cells;
    // Reports failure instead of throwing. Tables already taken are released with the object, so
    // the caller can simply return. The grid tables get their full size because the grid is not
    // built yet.
    bool take(size_t pixels)
    {
        work.reset(new (std::nothrow) uint16_t[pixels * 3]);
        edge.reset(new (std::nothrow) uint16_t[pixels]);
        lum.reset(new (std::nothrow) float[pixels]);
        labels.reset(new (std::nothrow) int32_t[pixels]);
        vertices.reset(new (std::nothrow) float[size_t(kMaxVertices) * 2]);
        triangles.reset(new (std::nothrow) int32_t[size_t(kMaxTriangles) * 3]);
        group.reset(new (std::nothrow) int32_t[kMaxTriangles]);
        sums.reset(new (std::nothrow) float[size_t(kMaxTriangles) * 3]);
        counts.reset(new (std::nothrow) int32_t[kMaxTriangles]);
        colours.reset(new (std::nothrow) uint16_t[size_t(kMaxTriangles) * 3]);
        cells.reset(new (std::nothrow) std::pair<int64_t, int32_t>[kMaxTriangles]);
        return work && edge && lum && labels && vertices && triangles && group && sums && counts && colours && cells;
    }
    // Only the painted picture is needed from here on. PolyParamsV keeps pointers to the freed
    // labels and colours, so no polygon stage may run after this call.
    void freeAllButWork()
    {
        edge.reset(), lum.reset(), labels.reset(), vertices.reset(), triangles.reset();
        group.reset(), sums.reset(), counts.reset(), colours.reset(), cells.reset();
    }
};

// Sums of the polygons 0..largest over the picture, then their mean colours.
void polygonColours(const uint16_t* input, size_t pixels, const int32_t* labels, int largest, PolyBuffers& b)
{
    float* sums = b.sums.get();
    int32_t* counts = b.counts.get();
    // The function can run twice on the same tables, before and after merging, so the sums of the
    // first pass must be cleared.
    std::memset(sums, 0, size_t(largest + 1) * 3 * sizeof(float));
    std::memset(counts, 0, size_t(largest + 1) * sizeof(int32_t));
    for (size_t i = 0; i < pixels; ++i, input += 3) {
        float* s = sums + size_t(labels[i]) * 3;
        s[0] += float(input[0]), s[1] += float(input[1]), s[2] += float(input[2]);
        ++counts[labels[i]];
    }
    for (int id = 0; id <= largest; ++id) {
        uint16_t* c = b.colours.get() + size_t(id) * 3;
        const float* s = sums + size_t(id) * 3;
        // An id can have no pixels, because later triangles covered it or because it was merged
        // into another. It gets black without a division.
        const float inv = counts[id] ? 1.0f / float(counts[id]) : 0.0f;
        for (int k = 0; k < 3; ++k)
            c[k] = counts[id] ? VX_geoTo16(s[k] * inv) : 0;
    }
}

// Every id that is still its own group takes every later such id whose
// colour differs from its own by less than T in each channel. Candidates
// come from the neighbouring cells of a T-sized grid of colours; the
// result is that of comparing every pair in id order.
using ColourCell = std::pair<int64_t, int32_t>; // cell key, polygon id

void mergeColours(int largest, int T, const uint16_t* colours, int32_t* group, ColourCell* cells)
{
    const int n = largest + 1;
    // Colours that differ by less than T in a channel lie in the same or in adjacent cells there:
    // with T = 1024, 1000 is in cell 0 and 1500 in cell 1. The 27 cells around a colour therefore
    // hold all its candidates. T must be above 0.
    auto cellOf = [&](int id, int k) { return int64_t(colours[size_t(id) * 3 + size_t(k)]) / T; };
    // A cell number is at most 65535, even for T = 1, so it fits its 20 bits and different cells
    // cannot share a key.
    auto key = [](int64_t a, int64_t b, int64_t c) { return (a << 40) | (b << 20) | c; };
    for (int id = 0; id < n; ++id) {
        group[id] = id;
        cells[id] = {key(cellOf(id, 0), cellOf(id, 1), cellOf(id, 2)), id};
    }
    ColourCell* const end = cells + n;
    // Sorting puts the ids of one cell next to each other, which the binary search below needs.
    std::sort(cells, end);
    for (int i = 0; i < n; ++i) {
        // An id that was taken does not take others, so groups never form chains and one lookup
        // gives the final id. For grey values 0, 800 and 1600 with T = 1024, id 0 takes id 1,
        // while id 2 stays on its own.
        if (group[i] != i)
            continue;
        const uint16_t* ci = colours + size_t(i) * 3;
        const int64_t c0 = cellOf(i, 0), c1 = cellOf(i, 1), c2 = cellOf(i, 2);
        for (int64_t a = c0 - 1; a <= c0 + 1; ++a)
            for (int64_t b = c1 - 1; b <= c1 + 1; ++b)
                for (int64_t c = c2 - 1; c <= c2 + 1; ++c) {
                    // Negative cells hold no colours, and a negative part would spoil the packed
                    // key.
                    if (a < 0 || b < 0 || c < 0)
                        continue;
                    const int64_t k = key(a, b, c);
                    // The lowest possible id makes the search stop at the first entry of the cell.
                    const ColourCell* it = std::lower_bound(cells, end, ColourCell{k, INT32_MIN});
                    for (; it != end && it->first == k; ++it) {
                        const int j = it->second;
                        if (j <= i || group[j] != j)
                            continue;
                        const uint16_t* cj = colours + size_t(j) * 3;
                        if (std::abs(int(cj[0]) - int(ci[0])) < T && std::abs(int(cj[1]) - int(ci[1])) < T &&
                            std::abs(int(cj[2]) - int(ci[2])) < T)
                            group[j] = i;
                    }
                }
    }
}

} // namespace

namespace
{

// Edge strength 65535 x min(1, |gx| + |gy|)^0.5 of the input's luminance, radius e.
void edgeMap(int W, int H, const uint16_t* input, int e, float* lum, uint16_t* edge, VX_Params* params)
{
    VX_GradientTaskV& v = EdgeParamsV;
    // The record is static, so it is reset to drop the values of an earlier run before the new
    // ones are set.
    v = VX_GradientTaskV{};
    v.width = W, v.height = H;
    v.gradexponent = 0.5f;
    v.source = input;
    v.lumfloatpic = lum;
    v.kernelsize = e;
    v.dest = edge;
    EdgeParams = VX_PixelFrameTask(params, static_cast<VX_LocalTaskV*>(&v));
    // The table and row passes and the weight rows for radius e come first; the gradient blocks
    // run last.
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelGradient, EdgeParams);
    VX_PixelFrameRunRowsShort(VX_TaskPre2_calcPixelGradient, EdgeParams, H);
    VX_GradientWeightRows(e);
    VX_PixelFrameRunBlocks(VX_Task_calcPixelCalcGradient, EdgeParams, H,
                           std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier), VX_GEO_SILENT);
}

// Grid, vertices and triangles on the calling thread; returns the triangle count.
int buildMesh(int W, int H, int n, const uint16_t* edge, float* vertices, int32_t* triangles)
{
    const float M = float(std::max(W, H));
    // The longer side gets n cells and the shorter one its proportional part: 4000 x 3000 with n =
    // 40 gives 40 x 30 cells.
    const int C = int((float(W) / M) * float(n));
    const int R = int(float(n) * (float(H) / M));
    VX_UI_SetRandomSeed(kSeed);
    // A very narrow picture can end up with no cells on its short side, for example 1000 x 100
    // with n = 5. The caller then treats the picture as a single polygon.
    if (C <= 0 || R <= 0)
        return 0;
    // The jitter stays below 40 percent of a cell: for W = 4000 and C = 40 the limit is 39, so a
    // point moves by at most 38 pixels. The minimum of 1 keeps the modulo below from dividing by
    // zero.
    const int jx = std::max(1, int(float(W - 1) / float(C) * 0.4f));
    const int jy = std::max(1, int(float(H - 1) / float(R) * 0.4f));
    auto strength = [&](int x, int y) { return int(edge[size_t(y) * size_t(W) + size_t(x)]); };
    // Window bounds of grid line g of G over a side of `side` pixels.
    auto window = [](int g, int G, int side, int& lo, int& hi) {
        // On the first and last grid line the window is one pixel thick, so outer points can only
        // slide along the picture's edge and the mesh still reaches it.
        if (g == 0) {
            lo = 0, hi = 1;
        } else if (g == G) {
            lo = side - 1, hi = side;
        } else {
            // A reach of 0.49 cells to each side keeps the windows of neighbouring lines from
            // overlapping, so points do not change their order along a grid line.
            lo = int((float(g) - 0.49f) / float(G) * float(side - 1));
            hi = int((float(g) + 0.49f) / float(G) * float(side - 1));
        }
        lo = std::clamp(lo, 0, side);
        hi = std::clamp(hi, 0, side);
    };
    int stored = 0;
    for (int gy = 0; gy <= R; ++gy)
        for (int gx = 0; gx <= C; ++gx) {
            int x = std::clamp(int(float(gx) / float(C) * float(W - 1)), 0, W - 1);
            int y = std::clamp(int(float(gy) / float(R) * float(H - 1)), 0, H - 1);
            // Read before the jitter: the jittered place is given up only if a pixel in the window
            // is stronger than the regular grid point. In a flat area none is, and the jitter
            // remains.
            int best = strength(x, y);
            // Points on the outer lines are not jittered across them. The others draw twice per
            // axis, first the direction and then the distance, so adding or removing a draw
            // changes all points after it.
            if (gx != 0 && gx != C) {
                if (VX_rand() & 1)
                    x += VX_rand() % jx;
                else
                    x -= VX_rand() % jx;
            }
            if (gy != 0 && gy != R) {
                if (VX_rand() & 1)
                    y += VX_rand() % jy;
                else
                    y -= VX_rand() % jy;
            }
            x = std::clamp(x, 0, W - 1);
            y = std::clamp(y, 0, H - 1);
            int x0, x1, y0, y1;
            window(gx, C, W, x0, x1);
            window(gy, R, H, y0, y1);
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    if (strength(sx, sy) > best) {
                        best = strength(sx, sy);
                        x = sx, y = sy;
                    }
            if (stored < kMaxVertices) {
                // Positions are stored as fractions of the picture. A side of one pixel gives 0
                // instead of a division by zero.
                vertices[2 * stored] = W > 1 ? float(x) / float(W - 1) : 0.0f;
                vertices[2 * stored + 1] = H > 1 ? float(y) / float(H - 1) : 0.0f;
                ++stored;
            }
        }
    int count = 0;
    for (int gy = 0; gy < R; ++gy)
        for (int gx = 0; gx < C; ++gx) {
            if (count >= kMaxTriangles - 2)
                break;
            // Vertices lie row by row, C + 1 per row. For C = 40, the cell gx = 2, gy = 1 has v =
            // 43 and the triangles 43, 44, 84 and 44, 85, 84. Both triangles of a cell are stored
            // as a pair, which rasterise relies on for quadrilaterals.
            const int v = gy * (C + 1) + gx;
            const int32_t t[6] = {v, v + 1, v + C + 1, v + 1, v + C + 2, v + C + 1};
            std::copy(t, t + 6, triangles + size_t(count) * 3);
            count += 2;
        }
    return count;
}

// Fills every triangle's rows with its polygon id, later triangles over earlier ones.
void rasterise(int W, int H, const float* vertices, const int32_t* triangles, int count, bool quads, int32_t* labels)
{
    // Pixels that no triangle reaches keep label 0 and so count towards polygon 0.
    std::memset(labels, 0, size_t(W) * size_t(H) * sizeof(int32_t));
    for (int t = 0; t < count; ++t) {
        int px[3], py[3];
        for (int k = 0; k < 3; ++k) {
            const int v = triangles[size_t(t) * 3 + size_t(k)];
            // The fraction is scaled by W, not W - 1, so that 1 lands just past the last column.
            // The filling loops exclude their upper bound, which makes the last column and row
            // part of the mesh.
            px[k] = int(float(W) * vertices[2 * v]);
            py[k] = int(float(H) * vertices[2 * v + 1]);
        }
        // For quadrilaterals both triangles of a pair get one id: triangles 6 and 7 become polygon
        // 3.
        const int id = quads ? t >> 1 : t;
        const int ya = std::clamp(std::min({py[0], py[1], py[2]}), 0, H);
        const int yb = std::clamp(std::max({py[0], py[1], py[2]}), 0, H);
        for (int y = ya; y < yb; ++y) {
            // The span starts inverted, so a row that no edge crosses fills nothing.
            int lo = INT32_MAX, hi = INT32_MIN;
            for (int e = 0; e < 3; ++e) {
                int a = e, b = (e + 1) % 3;
                if (py[a] > py[b])
                    std::swap(a, b);
                // Level edges are skipped because the height is the divisor below; the two other
                // edges already give the ends of the span.
                if (py[a] == py[b] || y < py[a] || y > py[b])
                    continue;
                // Where the edge crosses the row: from (10, 0) to (30, 10), row 5 gives 5 x 20 /
                // 10 + 10 = 20.
                const int x = int(float(y - py[a]) * float(px[b] - px[a]) / float(py[b] - py[a]) + float(px[a]));
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
            lo = std::max(lo, 0);
            hi = std::min(hi, W);
            int32_t* row = labels + size_t(y) * size_t(W);
            for (int x = lo; x < hi; ++x)
                row[x] = id;
        }
    }
}

} // namespace

int VX_calcPixelPolygonize(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    VX_PaintEffect& lr = LayerParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(lr.frame, "VX_calcPixelPolygonize", width, height, source, destination, params, 0, status))
        return status;
    const int W = int(width), H = int(height);
    const size_t pixels = size_t(width) * size_t(height);
    PolyBuffers b;
    VX_GeoInnerRun wax;
    // All memory is requested before the destination is changed, so a failure here leaves it as it
    // was.
    if (!b.take(pixels) || !wax.save(*params, -1))
        return VX_OUTOFMEMORY;
    // The filter reads its input from the destination: a separate source is copied there first.
    if (source != destination)
        std::memcpy(destination, source, pixels * 6);
    // From here on the destination is the input. The stages write only to work, so the final blend
    // still finds the unchanged picture.
    lr.frame.px.source = destination;
    const uint16_t* input = destination;

    const auto& p = params->p;
    const float s = VX_paintUnit(params->previewscalingfactor);
    const float u = params->unit_kernel_multiplier;
    const int e = std::clamp(VX_truncToInt(p[0][0] * 50.0f * s * u), 1, kMaxEdgeRadius);
    const float density = VX_paintUnit(p[1][0]);
    // Squaring the density gives finer control over coarse grids: 0 gives 5 cells, 0.5 gives 53
    // and 1 gives 200.
    const int n = int(density * density * 195.0f + 5.0f);
    // A setting of 0 gives 3 and so triangles, a setting of 1 gives 4 and so quadrilaterals.
    const bool quads = VX_truncToInt(p[3][0] + 3.01f) != 3;
    // The border strength shrinks with the preview scale: a setting of 0.8 at scale 0.5 draws with
    // 0.4.
    const float a = VX_paintUnit(s * p[4][0]);
    const float c = VX_paintUnit(p[5][0]);
    // The largest setting merges colours less than 4096 apart, which is 16 steps of an 8-bit
    // channel. A result of 0 turns merging off.
    const int T = VX_truncToInt(p[6][0] * 16.0f * 256.0f);

    edgeMap(W, H, input, e, b.lum.get(), b.edge.get(), params);
    progress(0.25f);
    const int count = buildMesh(W, H, n, b.edge.get(), b.vertices.get(), b.triangles.get());
    progress(0.3f);
    rasterise(W, H, b.vertices.get(), b.triangles.get(), count, quads, b.labels.get());
    // Without triangles every pixel stays in polygon 0, which gets the picture's mean colour.
    const int largest = count > 0 ? (quads ? (count - 1) >> 1 : count - 1) : 0;
    progress(0.35f);
    polygonColours(input, pixels, b.labels.get(), largest, b);
    progress(0.4f);
    if (T > 0) {
        // Merging compares the first mean colours. The labels are then replaced by their groups
        // and the means taken again, since a group's colour must cover the pixels of all its
        // members. The ids are not renumbered, so largest still holds.
        mergeColours(largest, T, b.colours.get(), b.group.get(), b.cells.get());
        for (size_t i = 0; i < pixels; ++i)
            b.labels[i] = b.group[b.labels[i]];
        polygonColours(input, pixels, b.labels.get(), largest, b);
    }

    PolyRecord& r = PolyParamsV;
    r = PolyRecord{W,    H,         input,        b.work.get(), b.labels.get(), b.colours.get(),
                   0.0f, {0, 0, 0}, params->lumr, params->lumg, params->lumb};
    const int stripes = std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier);
    // The record is passed by address and its amount changes between stages, so a stage has to be
    // finished before the next is set up.
    auto stage = [&](VX_TaskFunc task) { VX_GeoRunTask(lr.frame, PolyParams, &r, task, stripes, VX_GEO_SILENT); };
    // This stage fills work completely and has to run first. The border comes last, so its colour
    // is not altered by the luminance structure.
    stage(VX_Task_calcPixelPolygonizeAvgPaint);
    progress(0.43f);
    if (c > 0.0f) {
        r.amount = c;
        stage(VX_TaskStructure_calcPixelPolygonize);
        progress(0.47f);
    }
    if (a > 0.0f) {
        r.amount = a;
        for (int k = 0; k < 3; ++k)
            r.border[k] = int(VX_paintUnit(p[7][2 + k]) * 65535.0f);
        stage(VX_Task_calcPixelPolygonizeBorder);
        progress(0.5f);
    }
    b.freeAllButWork();

    if (p[2][0] > 0.0f) {
        VX_Params& w = *wax.params();
        w.p[0][0] = 0.25f;
        VX_setKernelSuperquadricTable(VX_truncToInt(12.5f * s * u), &w);
        // The relief amount moves from slot 2 of this filter to slot 1 of the wax filter, before
        // slot 2 gets its fixed value.
        w.p[1][0] = p[2][0];
        w.p[2][0] = w.p[2][1] = 0.42f;
        // The relief is worked into the painted polygons, borders included, before the layer and
        // region blending.
        wax.run(VX_calcPixelWaxPaint, 3, 0, 1.0f, width, height, b.work.get());
    }
    progress(0.85f);
    VX_GeoPrepareShapes(lr.frame);
    lr.effect = b.work.get();
    VX_PaintEffectFinish(lr, LayerParams, VX_Taskblend_calcPixelPolygonize);
    progress(1.0f);
    (void)srcBpp, (void)dstBpp;
    return VX_SUCCESS;
}

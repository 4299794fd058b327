// Retouch stencils: circular patches copied with a soft rim, and the search
// for a source position whose surroundings match the ring around a destination.
#include "VX_calc_mask.h"

#include "VX_params.h"
#include "VX_rowloops.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "VX_tables.h"
#include "analysis/VX_statistics.h"
#include "image/VX_blur.h"
#include "image/VX_lines.h"
#include "image/VX_zoom.h"
#include "kernelthreads.h"
#include "tone/VX_calc_tone.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include <sys/mman.h>

float stencil_bestx[32];
float stencil_besty[32];
float stencil_bestdist[32];

namespace
{
bool unitRange(float v) { return v >= 0.0f && v <= 1.0f; } // NaN fails

// Float positions outside this cannot be a pixel of any picture.
bool usable(float v) { return std::isfinite(v) && std::fabs(v) < 1.0e9f; }

} // namespace

int VX_UI_StencilCopy(int width, int height, unsigned short* dst, const unsigned short* src, float dstX, float dstY,
                      float radius, float srcX, float srcY)
{
    if (!dst || !src)
        return VX_ZEROPOINTER;
    if (width <= 0 || height <= 0 || !usable(dstX) || !usable(dstY) || !usable(srcX) || !usable(srcY) ||
        std::isnan(radius))
        return VX_SUCCESS;
    const long long Dx = (long long)(float(width) * dstX), Dy = (long long)(float(height) * dstY);
    const long long Sx = (long long)(float(width) * srcX), Sy = (long long)(float(height) * srcY);
    const float Rf = float(std::min(width, height)) * radius;
    auto inside = [&](long long x, long long y) { return x >= 0 && y >= 0 && x < width && y < height; };
    auto at = [width](long long x, long long y) { return (size_t(y) * size_t(width) + size_t(x)) * 3; };
    if (!(Rf > 0.0f)) {
        if (inside(Dx, Dy) && inside(Sx, Sy))
            std::memmove(dst + at(Dx, Dy), src + at(Sx, Sy), 3 * sizeof(unsigned short));
        return VX_SUCCESS;
    }
    const long long R = (long long)std::min(Rf, 4.0e9f);
    const float Rf2 = Rf * Rf;
    // Only offsets where both pixels can lie inside the picture are visited.
    const long long dy0 = std::max({-R, -Dy, -Sy}), dy1 = std::min({R, height - 1 - Dy, height - 1 - Sy});
    const long long dx0 = std::max({-R, -Dx, -Sx}), dx1 = std::min({R, width - 1 - Dx, width - 1 - Sx});
    for (long long dy = dy0; dy <= dy1; ++dy)
        for (long long dx = dx0; dx <= dx1; ++dx) {
            const float q = float(dx * dx + dy * dy);
            if (!(q < Rf2))
                continue;
            const float t = q / Rf2;
            const int G = int((1.0f - t * t) * 4096.0f);
            unsigned short* d = dst + at(Dx + dx, Dy + dy);
            const unsigned short* s = src + at(Sx + dx, Sy + dy);
            for (int c = 0; c < 3; ++c)
                d[c] = (unsigned short)(((4096 - G) * int(d[c]) + G * int(s[c])) >> 12);
        }
    return VX_SUCCESS;
}

void VX_UI_StencilCopyAll(int count, const float* dstX, const float* dstY, const float* radius, const float* srcX,
                          const float* srcY, int width, int height, unsigned short* dst, const unsigned short* src)
{
    if (!dstX || !dstY || !radius || !srcX || !srcY || count <= 0)
        return;
    for (int i = 0; i < count; ++i)
        if (unitRange(dstX[i]) && unitRange(dstY[i]) && unitRange(srcX[i]) && unitRange(srcY[i]))
            VX_UI_StencilCopy(width, height, dst, src, dstX[i], dstY[i], radius[i], srcX[i], srcY[i]);
}

int VX_StencilSetForbidden(int width, int height, unsigned char* forbidden, float x, float y, float radius)
{
    if (!forbidden)
        return VX_ZEROPOINTER;
    if (width <= 0 || height <= 0 || !usable(x) || !usable(y) || std::isnan(radius))
        return VX_SUCCESS;
    const long long cx = (long long)(float(width) * x), cy = (long long)(float(height) * y);
    const float R = float(std::min(width, height)) * radius;
    const float R2 = R > 0.0f ? R * R : 0.000001f;
    const long long reach = R > 0.0f ? (long long)std::min(R, 4.0e9f) + 1 : 0;
    const long long y0 = std::max(0LL, cy - reach), y1 = std::min<long long>(height - 1, cy + reach);
    const long long x0 = std::max(0LL, cx - reach), x1 = std::min<long long>(width - 1, cx + reach);
    for (long long py = y0; py <= y1; ++py)
        for (long long px = x0; px <= x1; ++px) {
            const float dx = float(px - cx), dy = float(py - cy);
            if (dx * dx + dy * dy < R2)
                forbidden[size_t(py) * size_t(width) + size_t(px)] = 1;
        }
    return VX_SUCCESS;
}

namespace
{
// Candidates of one row that are compared together, one per vector lane.
constexpr int kLanes = 64;
// A task claims candidates in tiles of this many rows of kLanes candidates.
constexpr int kTileRows = 32;

// The working picture as planes (red, green, blue, then the three colour-direction
// components of every pixel), so that neighbouring candidates read neighbouring values.
// They share one block, on huge pages where the system gives them: the
// samples of a candidate reach hundreds of rows, and on small pages most of
// those reads would first miss the address translation cache.
class SearchPlanes
{
public:
    // Room for n pixels and the few values a row's last candidates read past it; false without memory.
    bool allocate(size_t n)
    {
        constexpr size_t kHuge = size_t(2) << 20;
        stride_ = n + kLanes;
        const size_t bytes = (9 * stride_ + kHuge - 1) / kHuge * kHuge;
        block_.reset(static_cast<uint8_t*>(std::aligned_alloc(kHuge, bytes)));
        if (!block_)
            return false;
#ifdef MADV_HUGEPAGE
        madvise(block_.get(), bytes, MADV_HUGEPAGE); // only advice: small pages work too
#endif
        // The values past each plane's last pixel are read but never count.
        for (int c = 0; c < 3; ++c) {
            std::fill_n(rgb() + size_t(c) * stride_ + n, kLanes, uint16_t(0));
            std::fill_n(dir() + size_t(c) * stride_ + n, kLanes, uint8_t(0));
        }
        return true;
    }
    size_t stride() const { return stride_; }
    uint16_t* rgb() const { return reinterpret_cast<uint16_t*>(block_.get()); }
    uint8_t* dir() const { return block_.get() + 6 * stride_; }
    const uint16_t* r() const { return rgb(); }
    const uint16_t* g() const { return rgb() + stride_; }
    const uint16_t* b() const { return rgb() + 2 * stride_; }
    const uint8_t* dr() const { return dir(); }
    const uint8_t* dg() const { return dir() + stride_; }
    const uint8_t* db() const { return dir() + 2 * stride_; }

private:
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint8_t, Free> block_;
    size_t stride_ = 0;
};

// Best candidate of a band as one task saw it: the sum and the pixel index
// (row-major order is the band's scan order, which keeps the earlier of equal sums).
struct BandBest {
    int64_t sum;
    int64_t at;
};

struct SearchParamsV {
    int W, H;
    const unsigned short* pic; // the working picture, interleaved
    const unsigned char* forbidden;
    SearchPlanes* planes;
    int R;
    int directions;          // compared directions: their outermost reference sample lies inside
    const ptrdiff_t* offset; // 5 sample offsets per compared direction, as pixel index steps
    const int32_t* ref;      // 6 values per sample: red, green, blue, the three direction components
    int64_t init;            // sums from here on never win
    int bands;               // the scan's band count: equal sums go to the lowest band
    int tiles;
    std::atomic<int> nextTile;
    std::atomic<int64_t> shared[32]; // best sum per band over all tasks so far
    BandBest* results;               // per task, `bands` entries
};

TaskFuncParams TaskParams;
SearchParamsV TaskParamsV;

int dirOf(const unsigned short* p) { return VX_stencil_rgb[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)]; }

// Rows y0..y1-1 of the working picture into the planes.
void VX_TaskPre_StencilFindBestMatch(TaskFuncParams t)
{
    const SearchParamsV& v = *static_cast<const SearchParamsV*>(t.paramsv);
    SearchPlanes& p = *v.planes;
    uint16_t* r = p.rgb();
    uint8_t* d = p.dir();
    const size_t s = p.stride();
    for (int y = t.y0; y < t.y1; ++y)
        for (size_t i = size_t(y) * size_t(v.W), e = i + size_t(v.W); i < e; ++i) {
            const unsigned short* px = v.pic + 3 * i;
            const int dir = dirOf(px);
            r[i] = px[0], r[s + i] = px[1], r[2 * s + i] = px[2];
            d[i] = uint8_t(dir >> 16), d[s + i] = uint8_t(dir >> 8), d[2 * s + i] = uint8_t(dir);
        }
}

// The differences of kLanes neighbouring candidates' sample at `at` from the
// reference sample: stored in `part` for the first sample of a direction,
// added for the others.
template <bool kFirst>
inline void addSample(const SearchPlanes& p, size_t at, const int32_t* ref, int32_t* __restrict part)
{
    const int32_t rr = ref[0], rg = ref[1], rb = ref[2], dr = ref[3], dg = ref[4], db = ref[5];
    const uint16_t* __restrict cr = p.r() + at;
    const uint16_t* __restrict cg = p.g() + at;
    const uint16_t* __restrict cb = p.b() + at;
    const uint8_t* __restrict cdr = p.dr() + at;
    const uint8_t* __restrict cdg = p.dg() + at;
    const uint8_t* __restrict cdb = p.db() + at;
    for (int i = 0; i < kLanes; ++i) {
        const int32_t d =
            std::abs(int32_t(cr[i]) - rr) + std::abs(int32_t(cg[i]) - rg) + std::abs(int32_t(cb[i]) - rb) +
            ((std::abs(int32_t(cdr[i]) - dr) + std::abs(int32_t(cdg[i]) - dg) + std::abs(int32_t(cdb[i]) - db)) << 8);
        part[i] = kFirst ? d : part[i] + d;
    }
}

// Sums of a tile's candidates: kTileRows rows of kLanes neighbouring
// candidates, the first at `base`, row r's `stride` values further. The
// directions are the outer loop, so that the rows one direction reads are
// still in the cache for the next, nearly equal one. A row whose every lane
// has reached its threshold is left (the sums only grow); the others go on.
// Returns whether any row was summed over every direction.
VX_ROW_LOOP bool sumTile(const SearchParamsV& v, size_t base, size_t stride, int rows, const int64_t* __restrict limit,
                         int64_t* __restrict total, unsigned char* __restrict open)
{
    const SearchPlanes& p = *v.planes;
    for (int i = 0; i < rows * kLanes; ++i)
        total[i] = 0;
    int left = 0;
    for (int r = 0; r < rows; ++r) {
        bool any = false;
        for (int i = 0; i < kLanes; ++i)
            any |= limit[r * kLanes + i] > 0;
        open[r] = any;
        left += any;
    }
    for (int l = 0; l < v.directions && left > 0; ++l) {
        for (int r = 0; r < rows; ++r) {
            if (!open[r])
                continue;
            alignas(64) int32_t part[kLanes];
            const size_t first = base + size_t(r) * stride;
            addSample<true>(p, size_t(ptrdiff_t(first) + v.offset[l * 5]), v.ref + l * 30, part);
            for (int j = 1; j < 5; ++j)
                addSample<false>(p, size_t(ptrdiff_t(first) + v.offset[l * 5 + j]), v.ref + (l * 5 + j) * 6, part);
            int64_t* __restrict t = total + r * kLanes;
            const int64_t* __restrict lim = limit + r * kLanes;
            int64_t still = 0;
            for (int i = 0; i < kLanes; ++i) {
                t[i] += part[i];
                still += t[i] < lim[i] ? 1 : 0;
            }
            if (!still)
                open[r] = 0, --left;
        }
    }
    return left > 0;
}

// One task of the search: claims tiles of candidates until none are left and
// keeps the best candidate of every band it saw.
void searchTiles(TaskFuncParams t)
{
    SearchParamsV& v = TaskParamsV;
    BandBest* best = v.results + size_t(t.band) * size_t(v.bands);
    for (int b = 0; b < v.bands; ++b)
        best[b] = BandBest{v.init, -1};
    const int x0 = v.R, x1 = v.W - v.R, y0 = v.R, y1 = v.H - v.R; // discs wholly inside
    const int rowTiles = (y1 - y0 + kTileRows - 1) / kTileRows;
    alignas(64) int64_t limit[kTileRows * kLanes];
    alignas(64) int64_t total[kTileRows * kLanes];
    unsigned char open[kTileRows];
    int64_t shared[32];
    for (;;) {
        const int tile = v.nextTile.fetch_add(1, std::memory_order_relaxed);
        if (tile >= v.tiles)
            break;
        // Down the column strips, so that tasks at work share the rows they read.
        const int tx = x0 + (tile / rowTiles) * kLanes, ty = y0 + (tile % rowTiles) * kTileRows;
        const int n = std::min(kLanes, x1 - tx), rows = std::min(kTileRows, y1 - ty);
        for (int b = 0; b < v.bands; ++b)
            shared[b] = v.shared[b].load(std::memory_order_relaxed);
        // A lane stays open while its sum can still reach its band's best:
        // below it, or equal to it (an earlier candidate may tie).
        const int b0 = tx % v.bands;
        for (int r = 0; r < rows; ++r) {
            const size_t row = size_t(ty + r) * size_t(v.W);
            for (int i = 0, b = b0; i < kLanes; ++i, b = b + 1 == v.bands ? 0 : b + 1) {
                const bool candidate = i < n && !v.forbidden[row + size_t(tx + i)];
                limit[r * kLanes + i] = candidate ? std::min(best[b].sum, shared[b]) + 1 : 0;
            }
        }
        if (!sumTile(v, size_t(ty) * size_t(v.W) + size_t(tx), size_t(v.W), rows, limit, total, open))
            continue;
        for (int r = 0; r < rows; ++r) {
            if (!open[r])
                continue;
            const int64_t row = int64_t(ty + r) * v.W;
            for (int i = 0, b = b0; i < n; ++i, b = b + 1 == v.bands ? 0 : b + 1) {
                const int64_t sum = total[r * kLanes + i], at = row + tx + i;
                if (sum >= limit[r * kLanes + i] || !(sum < best[b].sum || (sum == best[b].sum && at < best[b].at)))
                    continue;
                best[b] = BandBest{sum, at};
                int64_t seen = v.shared[b].load(std::memory_order_relaxed);
                while (sum < seen && !v.shared[b].compare_exchange_weak(seen, sum, std::memory_order_relaxed))
                    ;
            }
        }
    }
}
} // namespace

// One task of the search; the tasks share the candidates and keep per-band bests.
void VX_task_StencilFindBestMatch(TaskFuncParams t) { searchTiles(t); }

int VX_MT_StencilFindBestMatch(int count, int index, const float* dstX, const float* dstY, const float* radius,
                               int width, float scale, int height, const unsigned short* rgb48, float* srcX,
                               float* srcY)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!dstX || !dstY || !radius || !srcX || !srcY || !rgb48)
        return VX_ZEROPOINTER;
    const double t0 = VX_UI_GetActualTime();
    *srcX = -1.0f, *srcY = -1.0f;
    count = std::min(count, 200);
    if (index < 0 || index >= count || width <= 0 || height <= 0 || !unitRange(dstX[index]) || !unitRange(dstY[index]))
        return -3;
    int W = width, H = height;
    if (scale < 1.0f) {
        double w = width, h = height;
        const double limit = double(width) * double(height) * (0.75 * std::max(0.0f, scale) + 0.25);
        while (w * h > limit)
            w *= 0.99, h *= 0.99;
        W = std::max(1, int(w)), H = std::max(1, int(h));
    }
    const float Rf = std::isfinite(radius[index]) ? float(std::min(W, H)) * radius[index] : 0.0f;
    // A negative radius has no ring: no position qualifies.
    if (Rf < 0.0f)
        return -3;
    const size_t n = size_t(W) * size_t(H);
    std::vector<unsigned short> copy;
    std::vector<unsigned char> forbidden;
    SearchPlanes planes;
    try {
        if (W != width || H != height)
            copy.resize(n * 3);
        forbidden.assign(n, 0);
    } catch (...) {
        return VX_OUTOFMEMORY;
    }
    if (!planes.allocate(n))
        return VX_OUTOFMEMORY;
    const unsigned short* pic = rgb48;
    if (!copy.empty()) {
        VX_UI_zoomPreviewPicture(rgb48, copy.data(), float(W), float(H), float(W), float(width), float(height), 0.0f,
                                 0.0f, float(width), float(height));
        pic = copy.data();
    }
    const float minSide = float(std::min(width, height));
    for (int i = 0; i < count; ++i)
        VX_StencilSetForbidden(W, H, forbidden.data(), dstX[i], dstY[i], 1.0f / minSide + radius[i] + radius[index]);

    const float Kf = std::max(1.0f, Rf * std::numbers::pi_v<float> / 2.0f);
    const int K = int(std::min(Kf, 1.0e6f));
    const int R = int(std::min(Rf, 1.0e9f));
    const int refX = int(dstX[index] * float(W)), refY = int(dstY[index] * float(H));
    // The samples of the directions whose outermost reference sample lies
    // inside the picture (the others are skipped for every candidate alike),
    // with the reference values they are compared with.
    // Eight directions far apart are summed first: neighbouring directions
    // sample nearly the same pixels, while spread ones let the sum of a poor
    // candidate rise early. The rest follow in turn, which keeps the rows
    // they read in the cache. The order does not change a sum.
    std::vector<int> order;
    std::vector<unsigned char> taken(size_t(K), 0);
    for (int e = 0; e < 8; ++e) {
        const int l = int(int64_t(K) * ((e & 1) * 4 + (e & 2) + ((e >> 2) & 1)) / 8);
        if (!taken[size_t(l)])
            order.push_back(l), taken[size_t(l)] = 1;
    }
    for (int l = 0; l < K; ++l)
        if (!taken[size_t(l)])
            order.push_back(l);
    std::vector<ptrdiff_t> offset;
    std::vector<int32_t> ref;
    int directions = 0;
    for (const int l : order) {
        const float a = 2.0f * std::numbers::pi_v<float> * float(l) / Kf;
        int ox[5], oy[5];
        for (int j = 0; j < 5; ++j) {
            const float dist = Rf * float(4 - j) / 4.0f + 0.75f * Rf * float(j) / 4.0f;
            ox[j] = int(std::sin(a) * dist);
            oy[j] = int(std::cos(a) * dist);
        }
        if (refX + ox[0] < 0 || refY + oy[0] < 0 || refX + ox[0] >= W || refY + oy[0] >= H)
            continue;
        ++directions;
        for (int j = 0; j < 5; ++j) {
            offset.push_back(ptrdiff_t(oy[j]) * W + ox[j]);
            // An inner sample of a centre on the right or bottom edge may step
            // one pixel past it; it is read where the rows continue, never
            // outside the picture.
            const long long at = std::clamp((long long)(refY + oy[j]) * W + refX + ox[j], 0LL, (long long)n - 1);
            const unsigned short* p = pic + size_t(at) * 3;
            const int d = dirOf(p);
            ref.insert(ref.end(), {p[0], p[1], p[2], (d >> 16) & 255, (d >> 8) & 255, d & 255});
        }
    }
    const int pairs = directions * 5;
    const int bands = std::clamp(VX_idealThreadCount * VX_idealThreadMultiplier, 1, 32);
    const int tasks = std::max(1, VX_idealThreadCount);
    std::vector<BandBest> results(size_t(tasks) * size_t(bands));

    SearchParamsV& v = TaskParamsV;
    v.W = W, v.H = H, v.pic = pic, v.forbidden = forbidden.data(), v.planes = &planes;
    v.R = R, v.directions = directions, v.offset = offset.data(), v.ref = ref.data();
    v.init = int64_t(K) * 5 * 3 * 65535;
    v.bands = bands;
    const int across = std::max(0, W - 2 * R), down = std::max(0, H - 2 * R);
    v.tiles = ((across + kLanes - 1) / kLanes) * ((down + kTileRows - 1) / kTileRows);
    v.nextTile.store(0, std::memory_order_relaxed);
    for (int b = 0; b < 32; ++b)
        v.shared[b].store(v.init, std::memory_order_relaxed);
    v.results = results.data();
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &v;
    if (v.tiles > 0) {
        VX_DispatchBands(VX_TaskPre_StencilFindBestMatch, TaskParams, H, tasks, VX_BANDS_SKIP_EMPTY);
        TaskParams = TaskFuncParams{};
        TaskParams.paramsv = &v;
        VX_DispatchByNumber(VX_task_StencilFindBestMatch, TaskParams, tasks);
    }
    // Each band's best over the tasks: the smaller sum, of equal sums the earlier
    // candidate.
    for (int b = 0; b < bands; ++b) {
        BandBest best{v.init, -1};
        for (int k = 0; k < tasks && v.tiles > 0; ++k) {
            const BandBest& c = results[size_t(k) * size_t(bands) + size_t(b)];
            if (c.at >= 0 && (c.sum < best.sum || (c.sum == best.sum && c.at < best.at)))
                best = c;
        }
        const bool found = best.at >= 0;
        stencil_bestx[b] = found ? float(best.at % W) / float(W) : -1.0f;
        stencil_besty[b] = found ? float(best.at / W) / float(H) : -1.0f;
        // Without any compared pair the error is 0 for a found candidate, never 0 /
        // 0.
        stencil_bestdist[b] =
            pairs > 0 ? float(double(best.sum) / 65535.0 / 3.0 / double(pairs)) : (found ? 0.0f : 1.0f);
    }
    int winner = 0;
    for (int b = 1; b < bands; ++b)
        if (stencil_bestdist[b] < stencil_bestdist[winner])
            winner = b;
    std::printf("%6.2f ms - VX_StencilFindBestMatch - r=%4.2f - ME: %8.6f\n", VX_UI_CalcTimeDifference(t0),
                double(radius[index]), double(stencil_bestdist[winner]));
    if (stencil_bestx[winner] < 0.0f || stencil_besty[winner] < 0.0f)
        return -3;
    *srcX = stencil_bestx[winner];
    *srcY = stencil_besty[winner];
    return VX_SUCCESS;
}

void VX_paintCircle(int dash, int width, int height, unsigned short* rgb48, int red, int green, float x, float y,
                    float radius, int blue)
{
    if (!rgb48 || width <= 0 || height <= 0 || !usable(x) || !usable(y) || !usable(radius))
        return;
    const float minSide = float(std::min(width, height));
    // A circle never needs more points than a picture's perimeter allows.
    const float points = std::min(2.0f * std::numbers::pi_v<float> * radius * minSide * 0.5f + 1.0f, 4.0e6f);
    const int n = std::max(0, int(points));
    const int run = std::max(1, dash), shown = (run >> 1) + 1;
    const float cx = float(width) * x, cy = float(height) * y, r = minSide * 0.5f * radius;
    for (int i = 0; i < n; ++i) {
        if (i % run >= shown)
            continue;
        const float a = 2.0f * std::numbers::pi_v<float> * float(i) / float(n);
        const float px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
        if (!(px >= 0.0f && py >= 0.0f && px < float(width) && py < float(height)))
            continue;
        unsigned short* p = rgb48 + (size_t(py) * size_t(width) + size_t(px)) * 3;
        p[0] = (unsigned short)(red << 8), p[1] = (unsigned short)(green << 8), p[2] = (unsigned short)(blue << 8);
    }
}

void VX_UI_StencilPaint2BufferAll(int count, const float* dstX, const float* dstY, const float* radius,
                                  const float* srcX, const float* srcY, int width, int height, unsigned short* rgb48)
{
    if (!dstX || !dstY || !radius || !srcX || !srcY || !rgb48 || width <= 0 || height <= 0)
        return;
    // Line geometry in units of the smaller side, so that distances keep the
    // picture's aspect.
    const float m = float(std::min(width, height));
    const float ax = float(width) / m, ay = float(height) / m;
    const float sx1 = 1.0f / float(width), sy1 = 1.0f / float(height);
    for (int i = 0; i < std::min(count, 200); ++i) {
        if (!unitRange(dstX[i]) || !unitRange(dstY[i]) || !unitRange(srcX[i]) || !unitRange(srcY[i]) ||
            !usable(radius[i]))
            continue;
        const float x0 = srcX[i] * ax, y0 = srcY[i] * ay, x1 = dstX[i] * ax, y1 = dstY[i] * ay;
        const float len = std::hypot(x1 - x0, y1 - y0);
        if (len > 0.0f) {
            const float ux = (x1 - x0) / len, uy = (y1 - y0) / len, cut = radius[i] * 0.5f;
            const float bx = x0 + ux * cut, by = y0 + uy * cut, ex = x1 - ux * cut, ey = y1 - uy * cut;
            VX_lineToBuffer(rgb48, width, height, 65535, 0, 0, bx * m, by * m, ex * m, ey * m);
            if (len - 2.0f * cut > 0.01f) {
                for (float deg : {35.0f, -35.0f}) {
                    const float t = deg * std::numbers::pi_v<float> / 180.0f;
                    // Back along the line, towards the source.
                    const float hx = -(ux * std::cos(t) - uy * std::sin(t)),
                                hy = -(ux * std::sin(t) + uy * std::cos(t));
                    VX_lineToBuffer(rgb48, width, height, 65535, 0, 0, ex * m, ey * m, (ex + hx * 0.01f) * m,
                                    (ey + hy * 0.01f) * m);
                }
            }
        }
        const float r = radius[i] * 2.0f; // VX_paintCircle takes the diameter in units of the smaller side
        VX_paintCircle(9, width, height, rgb48, 0, 0, srcX[i] + sx1, srcY[i] + sy1, r, 0);
        VX_paintCircle(9, width, height, rgb48, 0, 255, srcX[i], srcY[i], r, 0);
        VX_paintCircle(1, width, height, rgb48, 0, 0, dstX[i] + sx1, dstY[i] + sy1, r, 0);
        VX_paintCircle(1, width, height, rgb48, 255, 255, dstX[i], dstY[i], r, 255);
    }
}

namespace
{
struct VariationParamsV {
    int width, height;
    const unsigned short* src;
    unsigned short* dst;
    int16_t* lum;
    float e;
    int D;
};
VariationParamsV VariationV;
const VariationParamsV& vrec(const TaskFuncParams& t) { return *static_cast<const VariationParamsV*>(t.paramsv); }
} // namespace

void VX_TaskPre2_StencilCalcVariationToBuffer(TaskFuncParams t)
{
    const VariationParamsV& v = vrec(t);
    for (int y = t.y0; y < t.y1; ++y) {
        const size_t row = size_t(y) * size_t(v.width);
        for (int x = 0; x < v.width; ++x) {
            const unsigned short* p = v.src + (row + size_t(x)) * 3;
            v.lum[row + size_t(x)] = int16_t((int(p[0]) + int(p[2]) + 2 * int(p[1])) >> 3);
        }
    }
}

void VX_TaskPre1_StencilCalcVariationToBuffer(TaskFuncParams t)
{
    const float e = vrec(t).e;
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) / 65535.0f, 2.0f * e) * 65535.0f;
}

void VX_MT_StencilCalcVariationToBuffer(TaskFuncParams t)
{
    const VariationParamsV& v = vrec(t);
    const int w = v.width, h = v.height;
    const double norm = 8.0 * 32767.0 * 32767.0;
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < w; ++x) {
            const int l = v.lum[size_t(y) * size_t(w) + size_t(x)];
            double sum = 0.0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = std::clamp(x + dx, 0, w - 1), ny = std::clamp(y + dy, 0, h - 1);
                    const double d = double(l - v.lum[size_t(ny) * size_t(w) + size_t(nx)]);
                    sum += d * d;
                }
            const int var = std::clamp(int(std::sqrt(sum / norm) * 65535.0), 0, 65535);
            const int G = int(VX_temp_table[var]) * v.D;
            const size_t p = (size_t(y) * size_t(w) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                v.dst[p + size_t(c)] = (unsigned short)((G + int(v.src[p + size_t(c)]) * (256 - v.D)) >> 8);
        }
}

void VX_UI_StencilCalcVariationToBuffer(int width, int height, const unsigned short* src, unsigned short* dst,
                                        float strength)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    std::vector<int16_t> lum;
    try {
        lum.resize(size_t(width) * size_t(height));
    } catch (...) {
        return;
    }
    strength = std::isnan(strength) ? 0.0f : std::clamp(strength, 0.0f, 1.0f);
    VariationV = VariationParamsV{
        width, height, src, dst, lum.data(), 0.8f - 0.5f * strength, int(256.0f * (0.96f + 0.04f * strength))};
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &VariationV;
    const int bands = std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier);
    VX_DispatchBands(VX_TaskPre2_StencilCalcVariationToBuffer, TaskParams, height, bands, VX_BANDS_SKIP_EMPTY);
    VX_Params blur{};
    blur.p[0][0] = 6.0f;
    blur.p[1][0] = 2.0f;
    VX_BlurSignedShortBuffer(width, height, lum.data(), lum.data(), 2, 2, &blur);
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &VariationV;
    VX_RunTablePass(VX_TaskPre1_StencilCalcVariationToBuffer, TaskParams, 65536);
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &VariationV;
    VX_DispatchBands(VX_MT_StencilCalcVariationToBuffer, TaskParams, height, bands, VX_BANDS_SKIP_EMPTY);
    lum.clear();
    lum.shrink_to_fit();

    VX_Params bw{};
    VX_UI_GetLuminanzConvRGB(&bw.lumr, &bw.lumg, &bw.lumb);
    bw.lummin = 0.1f, bw.lummax = 0.9f;
    VX_UI_GetMinMaxLuminance(dst, &bw.lummin, &bw.lummax, float(width), float(height));
    bw.previewscalingfactor = 1.0f;
    bw.kernel_exponent = VX_UI_GetKernelExponent();
    bw.loopstep = VX_loopstep;
    bw.p[0][1] = 100.0f;
    VX_calcPixelautomaticbwpoint(unsigned(width), unsigned(height), dst, dst, 6, 6, &bw);
}

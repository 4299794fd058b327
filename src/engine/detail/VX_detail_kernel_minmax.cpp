// Local min-max sharpening: each pixel is stretched between the darkest and
// the brightest luminance of its 3 x 3 block, all three channels by one
// factor so that colours keep their ratios.
#include "VX_buffers.h"
#include "VX_rowloops.h"
#include "VX_settings.h"
#include "detail/VX_calc_detail_kernel.h"
#include "local/VX_local_frame.h"
#include "mask/VX_mask_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

TaskFuncParams TaskParams;
VX_LocalTaskV TaskParamsV;

constexpr int kSharpenSplineRow = 1;
constexpr int kSharpenComboRow = 2;
constexpr int kSharpenGeometryRow = 3;
constexpr int kSubSharpenGeometryRow = 2;

// 20 / 65535 as the single-precision constant the range scale uses.
constexpr float kRangeScale = 0.00030518044f;
// 1 / (2 x 16384 x 65535): a Q14 mix of 16-bit luminances as half the unit range.
constexpr float kHalfMixScale = 4.65668393e-10f;
constexpr int kFusedBandsPerThread = 4;

// Largest (J) and smallest (K) luminance of the 3 x 3 block around (x, y).
// Rows outside the picture are left out, and so are columns, except in
// panorama mode, where they wrap.
inline void blockRange(const VX_LocalTaskV& v, int x, int y, int& J, int& K)
{
    const size_t w = size_t(v.width);
    int cols[3] = {x - 1, x, x + 1};
    int n = 0;
    int use[3];
    for (int c : cols) {
        if (c < 0 || c >= v.width) {
            if (!v.panorama)
                continue;
            c = c < 0 ? v.width - 1 : 0;
        }
        use[n++] = c;
    }
    J = 0;
    K = 65535;
    for (int yy = std::max(0, y - 1); yy <= std::min(v.height - 1, y + 1); ++yy) {
        const uint16_t* row = v.lumpic + size_t(yy) * w;
        for (int k = 0; k < n; ++k) {
            const int l = row[use[k]];
            J = std::max(J, l);
            K = std::min(K, l);
        }
    }
}

// Sharpen's result of one pixel before any layer step, colours as floats.
inline float3 sharpenPixel(const VX_LocalTaskV& v, float3 c, int I, int J, int K)
{
    float3 s = c;
    if (J - K > 0) {
        if (I == 0)
            // The stretch is undefined at a black centre: such a pixel holds a few units at most.
            return float3{0.0f, 0.0f, 0.0f};
        const float q = std::min(1.0f, float(J - K) * kRangeScale);
        const float k = float(I - (K >> 1)) / (float((J >> 1) + 32768 - (K >> 1)) * (float(I) * VX_LOCAL_INV65535));
        const float u = (k * q + (1.0f - q)) * v.strength + (1.0f - v.strength);
        s = float3{c.x * u, c.y * u, c.z * u};
    }
    const float t = VX_temp2_table[I];
    const float o = 1.0f - t;
    return float3{c.x * o + s.x * t, c.y * o + s.y * t, c.z * o + s.z * t};
}

VX_ROW_LOOP void columns(const uint16_t* __restrict r0, const uint16_t* __restrict r1, const uint16_t* __restrict r2,
                         uint16_t* __restrict vmax, uint16_t* __restrict vmin, size_t n)
{
    for (size_t x = 0; x < n; ++x) {
        vmax[x] = std::max(std::max(r0[x], r1[x]), r2[x]);
        vmin[x] = std::min(std::min(r0[x], r1[x]), r2[x]);
    }
}
// The three column values of each block as three pointers, one column apart:
// with one pointer the compiler carries the last two loads over to the next
// pixel, a form it cannot vectorise.
VX_ROW_LOOP void acrossMax(const uint16_t* __restrict a, const uint16_t* __restrict b, const uint16_t* __restrict c,
                           uint16_t* __restrict out, size_t n)
{
    for (size_t x = 0; x < n; ++x)
        out[x] = std::max(std::max(a[x], b[x]), c[x]);
}
VX_ROW_LOOP void acrossMin(const uint16_t* __restrict a, const uint16_t* __restrict b, const uint16_t* __restrict c,
                           uint16_t* __restrict out, size_t n)
{
    for (size_t x = 0; x < n; ++x)
        out[x] = std::min(std::min(a[x], b[x]), c[x]);
}
inline void across(const uint16_t* vmax, const uint16_t* vmin, uint16_t* J, uint16_t* K, size_t n)
{
    acrossMax(vmax, vmax + 1, vmax + 2, J, n);
    acrossMin(vmin, vmin + 1, vmin + 2, K, n);
}
// The largest (J) and smallest (K) luminance of every 3 x 3 block of the row
// r1 between r0 and r2: column extremes into vmax and vmin (n + 2 values,
// one column either side; they wrap around in panorama mode and repeat the
// edge column otherwise), then across.
inline void blockRows(const uint16_t* r0, const uint16_t* r1, const uint16_t* r2, uint16_t* vmax, uint16_t* vmin,
                      uint16_t* J, uint16_t* K, size_t n, bool panorama)
{
    columns(r0, r1, r2, vmax + 1, vmin + 1, n);
    const size_t left = panorama ? n : 1, right = panorama ? 1 : n;
    vmax[0] = vmax[left], vmin[0] = vmin[left];
    vmax[n + 1] = vmax[right], vmin[n + 1] = vmin[right];
    across(vmax, vmin, J, K, n);
}
// sharpenPixel's factor u and curve share t from the curve at the centre's
// luminance; a black centre in a block with a range gives u = 0 and
// t = 1 (the result 0), a flat block u = 1. Two-way selects on integer tests
// only, so that the loop becomes vector code.
VX_ROW_LOOP void factors(const uint16_t* __restrict lum, const uint16_t* __restrict Jr, const uint16_t* __restrict Kr,
                         const float* __restrict curve, float strength, float* __restrict u, float* __restrict t,
                         size_t n)
{
    for (size_t x = 0; x < n; ++x) {
        const int I = lum[x], J = Jr[x], K = Kr[x];
        const float q = std::min(1.0f, float(J - K) * kRangeScale);
        const float k = float(I - (K >> 1)) / (float((J >> 1) + 32768 - (K >> 1)) * (float(I) * VX_LOCAL_INV65535));
        const float f = (k * q + (1.0f - q)) * strength + (1.0f - strength);
        const bool stretch = J - K > 0;
        const bool black = stretch & (I == 0);
        const float g = stretch ? f : 1.0f;
        u[x] = black ? 0.0f : g;
        t[x] = black ? 1.0f : curve[x];
    }
}
inline uint16_t sharpenedValue(uint16_t n, float u, float t)
{
    const float c = float(n) * VX_LOCAL_INV65535;
    const float s = c * u;
    const float r = (c * (1.0f - t) + s * t) * 65535.0f;
    // VX_LocalTo16 without branches: NaN and values below 0 give 0.
    return uint16_t(int32_t(std::max(0.0f, std::min(r, 65535.0f))));
}
// The three values of each of n pixels with the pixel's u and t.
VX_ROW_LOOP void apply(const uint16_t* __restrict in, const float* __restrict U, const float* __restrict T,
                       uint16_t* __restrict out, size_t n)
{
    for (size_t x = 0; x < n; ++x)
        for (size_t k = 0; k < 3; ++k)
            out[3 * x + k] = sharpenedValue(in[3 * x + k], U[x], T[x]);
}
// apply's values mixed with the source by an opacity below 1 and held to
// 0..1, as the layer step does without a layer mode.
VX_ROW_LOOP void applyOpacity(const uint16_t* __restrict in, const float* __restrict U, const float* __restrict T,
                              float opacity, uint16_t* __restrict out, size_t n)
{
    const float keep = 1.0f - opacity;
    for (size_t x = 0; x < n; ++x)
        for (size_t k = 0; k < 3; ++k) {
            const float c = float(in[3 * x + k]) * VX_LOCAL_INV65535;
            const float s = c * U[x];
            const float e = c * (1.0f - T[x]) + s * T[x];
            const float m = e * opacity + c * keep;
            const float r = m > 0.0f ? (m < 1.0f ? m : 1.0f) : 0.0f;
            out[3 * x + k] = uint16_t(int32_t(r * 65535.0f));
        }
}
VX_ROW_LOOP void applyInPlace(uint16_t* __restrict values, const float* __restrict U, const float* __restrict T,
                              size_t n)
{
    for (size_t x = 0; x < n; ++x)
        for (size_t k = 0; k < 3; ++k)
            values[3 * x + k] = sharpenedValue(values[3 * x + k], U[x], T[x]);
}

// The largest (J) and smallest (K) luminance of every 3 x 3 block of a row
// at once, as blockRange gives them: a row or column left out repeats a
// neighbour that is in, which changes no maximum or minimum. Then Sharpen's
// pixels of the row: a factor u and a curve share t per pixel, and the
// values as c x (1 - t) + c x u x t, the form of sharpenPixel.
class SharpenRow
{
public:
    explicit SharpenRow(int width) : m_width(size_t(width))
    {
        m_range = static_cast<uint16_t*>(std::malloc((2 * (m_width + 2) + 2 * m_width) * sizeof(uint16_t)));
        m_factors = static_cast<float*>(std::malloc(3 * m_width * sizeof(float)));
    }
    ~SharpenRow()
    {
        std::free(m_range);
        std::free(m_factors);
    }
    SharpenRow(const SharpenRow&) = delete;
    SharpenRow& operator=(const SharpenRow&) = delete;
    bool ok() const { return m_range && m_factors; }

    const uint16_t* J() const { return m_range + 2 * (m_width + 2); }
    const uint16_t* K() const { return J() + m_width; }

    void ranges(const VX_LocalTaskV& v, int y)
    {
        const size_t w = m_width;
        uint16_t* vmax = m_range;
        uint16_t* vmin = vmax + w + 2;
        const uint16_t* r0 = v.lumpic + size_t(std::max(y - 1, 0)) * w;
        const uint16_t* r1 = v.lumpic + size_t(y) * w;
        const uint16_t* r2 = v.lumpic + size_t(std::min(y + 1, v.height - 1)) * w;
        blockRows(r0, r1, r2, vmax, vmin, m_range + 2 * (w + 2), m_range + 2 * (w + 2) + w, w, v.panorama);
    }

    // The reduced task's row y into dest.
    void reduced(const VX_LocalTaskV& v, int y)
    {
        ranges(v, y);
        const size_t w = m_width;
        float* u = m_factors;
        float* t = u + w;
        float* curve = t + w;
        const uint16_t* lum = v.lumpic + size_t(y) * w;
        for (size_t x = 0; x < w; ++x)
            curve[x] = VX_temp2_table[lum[x]];
        factors(lum, J(), K(), curve, v.strength, u, t, w);
        const size_t first = 3 * size_t(y) * w;
        if (v.source == v.dest)
            applyInPlace(v.dest + first, u, t, w);
        else
            apply(v.source + first, u, t, v.dest + first, w);
    }

private:
    size_t m_width;
    uint16_t* m_range = nullptr;
    float* m_factors = nullptr;
};

// The luminance pre-pass's values of one row (VX_MaskLumPixels without a
// colour map) in 32-bit sums, which hold them exactly while the weights'
// magnitudes add up to at most 32767: three 16-bit values times those stay
// below 2^31.
VX_ROW_LOOP void luminanceRow(const uint16_t* __restrict c, uint16_t* __restrict lum, int32_t wr, int32_t wg,
                              int32_t wb, size_t n)
{
    for (size_t x = 0; x < n; ++x) {
        const int32_t l = (wr * int32_t(c[3 * x]) + wg * int32_t(c[3 * x + 1]) + wb * int32_t(c[3 * x + 2])) >> 14;
        lum[x] = uint16_t(std::clamp(l, 0, 65535));
    }
}

// The pre-pass's weight: 14-bit fixed point, 0 for huge or undefined values.
int64_t lumWeight(float v)
{
    if (!(std::fabs(v) < 1.0e6f))
        return 0;
    return int64_t(16384.0f * v);
}

// The one-pass form of Sharpen for a separate destination: each band
// makes the luminance of its rows (and of the row on either side) as it goes,
// three rows at a time, instead of a pre-pass writing and this pass reading a
// whole luminance picture. Its rows live in a slot of the run's scratch buffer
// that the band's index picks: a buffer kept between runs, so no fresh pages.
struct FusedRun {
    uint8_t* slots = nullptr;
    size_t slotBytes = 0;
    bool narrowSums = false;
    int32_t wr = 0, wg = 0, wb = 0;
};
FusedRun Fused;

constexpr size_t kAlign = 64;
inline size_t alignUp(size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

// Bytes of one band's rows: three luminance rows, the column maxima and minima
// with one column either side, J and K; u, t and the curve share as floats.
size_t fusedSlotBytes(size_t w)
{
    return 3 * alignUp(w * 2) + 2 * alignUp((w + 2) * 2) + 2 * alignUp(w * 2) + 3 * alignUp(w * 4);
}

void fusedLuminance(const VX_LocalTaskV& v, const VX_Params* params, int y, uint16_t* lum)
{
    const size_t w = size_t(v.width);
    const uint16_t* c = v.source + 3 * size_t(y) * w;
    if (Fused.narrowSums)
        luminanceRow(c, lum, Fused.wr, Fused.wg, Fused.wb, w);
    else
        VX_MaskLumPixels(c, nullptr, lum, 0, w, params);
}

// How a run finishes its pixels, picked once per run: as they are, mixed with
// the source by an opacity below 1, or one at a time by layer mode, opacity
// and region shapes.
enum class Finish { Plain, Opacity, Full };

template <Finish F> void sharpenFusedRows(TaskFuncParams t)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(t.paramsv);
    const size_t w = size_t(v.width);
    uint8_t* p = Fused.slots + size_t(t.band) * Fused.slotBytes;
    auto take = [&p](size_t bytes) {
        uint8_t* q = p;
        p += alignUp(bytes);
        return q;
    };
    uint16_t* lum[3];
    for (auto& l : lum)
        l = reinterpret_cast<uint16_t*>(take(w * 2));
    uint16_t* vmax = reinterpret_cast<uint16_t*>(take((w + 2) * 2));
    uint16_t* vmin = reinterpret_cast<uint16_t*>(take((w + 2) * 2));
    uint16_t* J = reinterpret_cast<uint16_t*>(take(w * 2));
    uint16_t* K = reinterpret_cast<uint16_t*>(take(w * 2));
    float* u = reinterpret_cast<float*>(take(w * 4));
    float* share = reinterpret_cast<float*>(take(w * 4));
    float* curve = reinterpret_cast<float*>(take(w * 4));

    // Row r's luminance is in lum[r % 3]; rows outside the picture repeat the edge row.
    const int last = v.height - 1;
    if (t.y0 > 0)
        fusedLuminance(v, t.params, t.y0 - 1, lum[(t.y0 - 1) % 3]);
    fusedLuminance(v, t.params, t.y0, lum[t.y0 % 3]);
    for (int y = t.y0; y < t.y1; ++y) {
        if (y < last)
            fusedLuminance(v, t.params, y + 1, lum[(y + 1) % 3]);
        const uint16_t* mid = lum[y % 3];
        blockRows(lum[std::max(y - 1, 0) % 3], mid, lum[std::min(y + 1, last) % 3], vmax, vmin, J, K, w, v.panorama);
        const size_t first = 3 * size_t(y) * w;
        if constexpr (F == Finish::Full) {
            for (int x = 0; x < v.width; ++x) {
                const size_t i = first + 3 * size_t(x);
                VX_LocalFullPixel(v, t.params, x, y, v.source + i, v.dest + i,
                                  [&](float3 c) { return sharpenPixel(v, c, mid[x], J[x], K[x]); });
            }
        } else {
            for (size_t x = 0; x < w; ++x)
                curve[x] = VX_temp2_table[mid[x]];
            factors(mid, J, K, curve, v.strength, u, share, w);
            if constexpr (F == Finish::Opacity)
                applyOpacity(v.source + first, u, share, v.layeropa, v.dest + first, w);
            else
                apply(v.source + first, u, share, v.dest + first, w);
        }
    }
}

// Bands for the one-pass form: a few per thread, so that a thread slowed by
// other work on the machine leaves its share to the others; 0 when the
// scratch buffer has too little room or the picture too few rows.
int fusedBands(const VX_LocalTaskV& v, size_t scratchBytes)
{
    const size_t slot = fusedSlotBytes(size_t(v.width));
    const size_t room = scratchBytes > kAlign ? (scratchBytes - kAlign) / slot : 0;
    const int wanted = std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier * kFusedBandsPerThread);
    return int(std::min({room, size_t(wanted), size_t(v.height)}));
}

// SubSharpen's factor of a pixel of luminance L between the block's K and J.
inline float subSharpenFactor(const VX_LocalTaskV& v, int L, int J, int K)
{
    const int f = int(v.smoothstrength * 16384.0f);
    const int A = (16384 - f) * L;
    const float d0 = float(A + f * K) * kHalfMixScale;
    const float d1 = float(A + f * J) * kHalfMixScale;
    const float l = float(L) * VX_LOCAL_INV65535;
    const float c = v.strength;
    return (1.0f - c) + c * (l - d0) / ((d1 + 0.5f - d0) * (l + 0.001f));
}

// A channel times the factor in 0..65535: above 65535 it is capped, a negative
// (or undefined) product gives 0.
inline float scaledChannel(uint16_t n, float factor)
{
    const float p = float(n) * factor;
    if (!(p > 0.0f))
        return 0.0f;
    return std::min(p, 65535.0f);
}

// The centre's own Q14 luminance, as the luminance pre-pass computes it.
inline int centreLuminance(const VX_Params* params, const uint16_t* c)
{
    uint16_t l;
    VX_MaskLumPixels(c, nullptr, &l, 0, 1, params);
    return l;
}

// A slider value; NaN and infinities count as 0.
inline float finiteOr0(float v) { return std::isfinite(v) ? v : 0.0f; }

// SubSharpen over the rows of a band; the full form keeps the source where
// the region shapes leave a pixel out and blends by their opacity elsewhere.
template <bool Full> void subSharpenRows(TaskFuncParams t)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(t.paramsv);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* c = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            float a = 1.0f;
            if constexpr (Full) {
                a = VX_calcGeometryMethodOpacity(x, y, v.width, v.height, v.geometryRow, t.params);
                if (a <= 0.0f) {
                    if (out != c)
                        std::copy(c, c + 3, out);
                    continue;
                }
            }
            int J, K;
            blockRange(v, x, y, J, K);
            const float factor = subSharpenFactor(v, centreLuminance(t.params, c), J, K);
            for (int ch = 0; ch < 3; ++ch) {
                float r = scaledChannel(c[ch], factor);
                if (a < 1.0f)
                    r = r * a + float(c[ch]) * (1.0f - a);
                out[ch] = uint16_t(r);
            }
        }
}

// The foot of a strong step for the merge's sharpening of its preview: per
// pixel the darkest luminance of its 3 x 3 block where that block spans at
// least `step`, else 0; and afterwards every pixel held at that floor.
struct StepFloorRun {
    const uint16_t* picture = nullptr;
    uint16_t* floors = nullptr;
    const uint16_t* held = nullptr;
    uint16_t* lifted = nullptr;
    int width = 0, height = 0, step = 0;
    bool panorama = false;
};
StepFloorRun FloorRun;
TaskFuncParams FloorParams;

// Luminance rows of one band, taken once per band.
class BandRows
{
public:
    BandRows(size_t width, size_t rows) : m_p(static_cast<uint16_t*>(std::malloc(width * rows * sizeof(uint16_t)))) {}
    ~BandRows() { std::free(m_p); }
    BandRows(const BandRows&) = delete;
    BandRows& operator=(const BandRows&) = delete;
    uint16_t* get() const { return m_p; }

private:
    uint16_t* m_p;
};

void stepFloorRows(TaskFuncParams t)
{
    const StepFloorRun& r = FloorRun;
    const size_t w = size_t(r.width);
    uint16_t* out = r.floors + size_t(t.y0) * w;
    // Three luminance rows, the column maxima and minima with one column either side, J and K.
    BandRows rows(w, 7 + 4);
    if (!rows.get()) {
        // No room: the band's pixels are not held, as before.
        std::fill(out, out + size_t(t.y1 - t.y0) * w, uint16_t(0));
        return;
    }
    uint16_t* lum[3] = {rows.get(), rows.get() + w, rows.get() + 2 * w};
    uint16_t* vmax = rows.get() + 3 * w;
    uint16_t* vmin = vmax + w + 2;
    uint16_t* J = vmin + w + 2;
    uint16_t* K = J + w;
    const auto luminance = [&](int y) {
        VX_MaskLumPixels(r.picture + 3 * size_t(y) * w, nullptr, lum[y % 3], 0, w, t.params);
    };
    const int last = r.height - 1;
    if (t.y0 > 0)
        luminance(t.y0 - 1);
    luminance(t.y0);
    for (int y = t.y0; y < t.y1; ++y, out += w) {
        if (y < last)
            luminance(y + 1);
        blockRows(lum[std::max(y - 1, 0) % 3], lum[y % 3], lum[std::min(y + 1, last) % 3], vmax, vmin, J, K, w,
                  r.panorama);
        for (size_t x = 0; x < w; ++x)
            out[x] = J[x] - K[x] >= r.step ? K[x] : 0;
    }
}

void holdFloorRows(TaskFuncParams t)
{
    const StepFloorRun& r = FloorRun;
    const size_t w = size_t(r.width);
    BandRows row(w, 1);
    if (!row.get())
        return;
    for (int y = t.y0; y < t.y1; ++y) {
        uint16_t* c = r.lifted + 3 * size_t(y) * w;
        const uint16_t* floor = r.held + size_t(y) * w;
        VX_MaskLumPixels(c, nullptr, row.get(), 0, w, t.params);
        for (size_t x = 0; x < w; ++x, c += 3) {
            const int l = row.get()[x];
            if (l >= floor[x] || l == 0)
                continue;
            const float f = float(floor[x]) / float(l);
            for (int k = 0; k < 3; ++k)
                c[k] = uint16_t(std::min(65535.0f, float(c[k]) * f + 0.5f));
        }
    }
}

int floorBands(int height) { return std::max(1, std::min(height, VX_idealThreadCount * VX_idealThreadMultiplier)); }

int beginSharpenRun(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                    VX_Params* params, size_t& bytes)
{
    VX_LocalTaskV& v = TaskParamsV;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    v.panorama = VX_UI_GetPanoramaMode() == 1;
    v.source = source;
    v.dest = destination;
    return VX_SUCCESS;
}

} // namespace

void VX_TaskPre1_calcPixelSharpen(TaskFuncParams t) { VX_LocalSplineTable(t.params, kSharpenSplineRow, t.y0, t.y1); }

void VX_TaskPre2_calcPixelSharpen(TaskFuncParams t) { VX_LocalTaskLuminance(t); }

void VX_TaskPre2_calcPixelSubSharpen(TaskFuncParams t) { VX_LocalTaskLuminance(t); }

void VX_Task_calcPixelSharpen(TaskFuncParams t)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(t.paramsv);
    const size_t w = size_t(v.width);
    SharpenRow rows(v.width);
    if (rows.ok()) {
        for (int y = t.y0; y < t.y1; ++y) {
            rows.ranges(v, y);
            const uint16_t* J = rows.J();
            const uint16_t* K = rows.K();
            for (int x = 0; x < v.width; ++x) {
                const size_t i = size_t(y) * w + size_t(x);
                VX_LocalFullPixel(v, t.params, x, y, v.source + 3 * i, v.dest + 3 * i,
                                  [&](float3 c) { return sharpenPixel(v, c, v.lumpic[i], J[x], K[x]); });
            }
        }
        return;
    }
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            VX_LocalFullPixel(v, t.params, x, y, v.source + 3 * i, v.dest + 3 * i, [&](float3 c) {
                int J, K;
                blockRange(v, x, y, J, K);
                return sharpenPixel(v, c, v.lumpic[i], J, K);
            });
        }
}

void VX_Task_calcPixelSharpenReduced(TaskFuncParams t)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(t.paramsv);
    const size_t w = size_t(v.width);
    SharpenRow rows(v.width);
    if (rows.ok()) {
        for (int y = t.y0; y < t.y1; ++y)
            rows.reduced(v, y);
        return;
    }
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            int J, K;
            blockRange(v, x, y, J, K);
            VX_LocalStore(v.dest + 3 * i, sharpenPixel(v, VX_LocalFloat3(v.source + 3 * i), v.lumpic[i], J, K));
        }
}

void VX_Task_calcPixelSubSharpen(TaskFuncParams t) { subSharpenRows<true>(t); }

void VX_Task_calcPixelSubSharpenReduced(TaskFuncParams t) { subSharpenRows<false>(t); }

int VX_calcPixelSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, unsigned,
                        unsigned, VX_Params* params)
{
    size_t bytes;
    const int status = beginSharpenRun(width, height, source, destination, params, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    VX_LocalTaskV& v = TaskParamsV;
    v.strength = finiteOr0(params->p[0][0]);
    VX_LocalReadCombo(v, params, kSharpenComboRow);
    auto* lumpic = static_cast<uint16_t*>(VX_UpdateBuffer(bytes / 3));
    if (!lumpic)
        return VX_OUTOFMEMORY;
    v.lumpic = lumpic;
    v.geometryRow = kSharpenGeometryRow;

    VX_calcPrepareGeometry(v.width, v.height, kSharpenGeometryRow, params);
    VX_LocalBindTasks(TaskParams, params, v);
    const bool full = VX_LocalUsesFullTask(v, params);
    // In place, a band would overwrite the rows whose luminance its neighbours still need.
    const int bands = source == destination ? 0 : fusedBands(v, bytes / 3);
    if (bands == 0)
        VX_RunPreparationPass(VX_TaskPre2_calcPixelSharpen, TaskParams, v.height);
    VX_RunTablePass(VX_TaskPre1_calcPixelSharpen, TaskParams, 65536);
    if (bands == 0) {
        VX_RunMainPass(full ? VX_Task_calcPixelSharpen : VX_Task_calcPixelSharpenReduced, TaskParams, v.height, 8);
        return VX_SUCCESS;
    }
    const int64_t wr = lumWeight(params->lumr), wg = lumWeight(params->lumg), wb = lumWeight(params->lumb);
    Fused.narrowSums = std::abs(wr) + std::abs(wg) + std::abs(wb) <= 32767;
    Fused.wr = int32_t(wr), Fused.wg = int32_t(wg), Fused.wb = int32_t(wb);
    Fused.slotBytes = fusedSlotBytes(size_t(v.width));
    Fused.slots = reinterpret_cast<uint8_t*>(alignUp(reinterpret_cast<uintptr_t>(lumpic)));
    TaskParams.y0 = 0;
    const bool opacityOnly = v.layertype == 0 && params->geometry_needed == 0;
    VX_DispatchBands(!full         ? sharpenFusedRows<Finish::Plain>
                     : opacityOnly ? sharpenFusedRows<Finish::Opacity>
                                   : sharpenFusedRows<Finish::Full>,
                     TaskParams, v.height, bands, VX_BANDS_SKIP_EMPTY);
    return VX_SUCCESS;
}

int VX_calcPixelSubSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned, unsigned, VX_Params* params)
{
    size_t bytes;
    const int status = beginSharpenRun(width, height, source, destination, params, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    VX_LocalTaskV& v = TaskParamsV;
    v.strength = finiteOr0(params->p[0][0]);
    // The Q14 mix weight needs the travel 0..1.
    v.smoothstrength = VX_LocalSlider(params->p[1][0]);
    v.geometryRow = kSubSharpenGeometryRow;
    VX_calcPrepareGeometry(v.width, v.height, kSubSharpenGeometryRow, params);
    auto* lumpic = static_cast<uint16_t*>(VX_UpdateBuffer(bytes / 3));
    if (!lumpic)
        return VX_OUTOFMEMORY;
    v.lumpic = lumpic;

    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunPreparationPass(VX_TaskPre2_calcPixelSubSharpen, TaskParams, v.height);
    VX_RunMainPass(params->geometry_needed != 0 ? VX_Task_calcPixelSubSharpen : VX_Task_calcPixelSubSharpenReduced,
                   TaskParams, v.height, 8);
    return VX_SUCCESS;
}

int VX_SharpenStepFloors(unsigned width, unsigned height, const unsigned short* picture, const VX_Params* params,
                         int step, unsigned short* floors)
{
    if (!picture || !params || !floors)
        return VX_ZEROPOINTER;
    if (width == 0 || height == 0 || width > unsigned(INT32_MAX) || height > unsigned(INT32_MAX))
        return VX_NORESOLUTION;
    VX_AssertEngineLocked("VX_SharpenStepFloors");
    FloorRun = StepFloorRun{};
    FloorRun.picture = picture;
    FloorRun.floors = floors;
    FloorRun.width = int(width);
    FloorRun.height = int(height);
    FloorRun.step = std::max(1, step);
    FloorRun.panorama = VX_UI_GetPanoramaMode() == 1;
    FloorParams = TaskFuncParams{};
    FloorParams.params = const_cast<VX_Params*>(params);
    VX_DispatchBands(stepFloorRows, FloorParams, int(height), floorBands(int(height)), VX_BANDS_SKIP_EMPTY);
    return VX_SUCCESS;
}

void VX_SharpenHoldStepFloors(unsigned width, unsigned height, unsigned short* picture, const VX_Params* params,
                              const unsigned short* floors)
{
    if (!picture || !params || !floors || width == 0 || height == 0 || width > unsigned(INT32_MAX) ||
        height > unsigned(INT32_MAX))
        return;
    VX_AssertEngineLocked("VX_SharpenHoldStepFloors");
    FloorRun = StepFloorRun{};
    FloorRun.held = floors;
    FloorRun.lifted = picture;
    FloorRun.width = int(width);
    FloorRun.height = int(height);
    FloorParams = TaskFuncParams{};
    FloorParams.params = const_cast<VX_Params*>(params);
    VX_DispatchBands(holdFloorRows, FloorParams, int(height), floorBands(int(height)), VX_BANDS_SKIP_EMPTY);
}

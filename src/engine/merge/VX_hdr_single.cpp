// Merge weight operators that run on the calling thread and report their own
// progress: mid-tone preference, colour differences, channel gradients and
// luminance entropy of the neighbourhood. They compute powers and spatial
// weights per neighbour, so they are much slower than the table operators.
#include "VX_buffers.h"
#include "VX_calc_hdr.h"
#include "VX_math.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "merge/VX_hdr_frame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace
{

// 1 / 65535, which takes 16-bit samples to the 0..1 range in which luminances, differences and
// weights are computed here.
constexpr float kInv65535 = 1.52590219e-05f;

// What one operator call needs for every pixel, built once by makeRun and read-only afterwards. It
// borrows params, so those must outlive the run.
struct SingleRun {
    int width = 0;
    int height = 0;
    VX_HDR_OperatorV rows{};
    VX_HDR_Neighbourhood n{};
    float r2 = 1.0f; // squared radius of the spatial weight
    const VX_Params* params = nullptr;
};

// The radius is converted to float before it is squared. Width and height become int because the
// walk subtracts offsets from coordinates.
SingleRun makeRun(unsigned int width, unsigned int height, const VX_Params* params)
{
    SingleRun run;
    run.width = int(width);
    run.height = int(height);
    run.params = params;
    VX_HDR_ReadRows(params, 1.99f, run.rows);
    run.n = VX_HDR_CalcNeighbourhood(params);
    run.r2 = float(run.n.radius) * float(run.n.radius);
    return run;
}

// Rows between two progress messages. At least 1: tall pictures would
// otherwise divide by zero.
int progressInterval(int height) { return std::max(1, 100000 / (height + 1)); }

void reportRow(int y, int height, int every)
{
    // Row 0 always reports, so a pass announces its start at once. With 1000 rows the interval is
    // 100000 / 1001 = 99, giving rows 0, 99, 198 and so on. The last fraction stays below
    // progressstart + progressdelta because y ends at height - 1.
    if (y % every == 0)
        C_AddMessage(category, progressstart + float(y) / float(height) * progressdelta);
}

// Scales each channel before weighting it, whereas fillLuminance scales the finished sum. The two
// can differ in the last float bits, so one operator should not compare values from both.
float pixelLum(const uint16_t* s, const VX_Params* p)
{
    return float(s[0]) * kInv65535 * p->lumr + float(s[1]) * kInv65535 * p->lumg + float(s[2]) * kInv65535 * p->lumb;
}

// Luminance of every pixel into `lum`, with progress messages when `report`.
void fillLuminance(const SingleRun& run, const uint16_t* src, float* lum, bool report)
{
    const int every = progressInterval(run.height);
    const VX_Params* p = run.params;
    for (int y = 0; y < run.height; ++y) {
        // The distance operator fills silently; the entropy operator reports here and again in
        // mainPass, over the same progress range.
        if (report)
            reportRow(y, run.height, every);
        for (int x = 0; x < run.width; ++x) {
            // Computed in size_t, so that the pixel count of a large picture does not overflow
            // int. Source pixels are three interleaved samples, hence 3 * i.
            const size_t i = size_t(y) * size_t(run.width) + size_t(x);
            const uint16_t* s = src + 3 * i;
            lum[i] = (float(s[0]) * p->lumr + float(s[1]) * p->lumg + float(s[2]) * p->lumb) * kInv65535;
        }
    }
}

// The main pass with progress: weight(x, y, centre index) gives w; stored with both limits.
template <typename Weight> void mainPass(const SingleRun& run, uint16_t* dst, Weight&& weight)
{
    const int every = progressInterval(run.height);
    for (int y = 0; y < run.height; ++y) {
        reportRow(y, run.height, every);
        uint16_t* out = dst + size_t(y) * size_t(run.width);
        for (int x = 0; x < run.width; ++x)
            out[x] = VX_HDR_EncodeWeight(weight(x, y, size_t(y) * size_t(run.width) + size_t(x)));
    }
}

// Visits the neighbours of (x, y), handing the visitor dy first and dx second.
template <typename Visit> void walk(const SingleRun& run, int x, int y, Visit&& visit)
{
    VX_HDR_WalkNeighbourhood(x, y, run.width, run.height, run.n.radius, run.n.step, run.params->lx, visit);
}

// Index of the neighbour at (dy, dx) from centre index c. The sum is signed because offsets may be
// negative: c = 1005, width 1000, dy = -1, dx = 2 gives 7. Nothing is checked here, so the offsets
// must stay inside the picture.
inline size_t at(size_t c, int dy, int dx, int width)
{
    return size_t(ptrdiff_t(c) + ptrdiff_t(dy) * ptrdiff_t(width) + ptrdiff_t(dx));
}

// Table index of a luminance: trunc(65535 x lum), held to the table.
inline int lumIndex(float lum)
{
    const float v = lum * 65535.0f;
    // Written as a negated comparison so that NaN also ends at index 0; converting NaN to int
    // would be undefined.
    if (!(v > 0.0f))
        return 0;
    // The limit is applied before the conversion, so a sum slightly above 1 cannot index past the
    // table. A luminance of 0.5 gives 32767.
    return v >= 65535.0f ? 65535 : int(v);
}

bool emptyPicture(unsigned int width, unsigned int height) { return width == 0 || height == 0; }

// One float per pixel. The size test keeps the byte count from wrapping, and callers turn a null
// return into VX_OUTOFMEMORY. They do not free the buffer.
float* luminanceBuffer(unsigned int width, unsigned int height)
{
    const size_t n = size_t(width) * size_t(height);
    if (n > SIZE_MAX / sizeof(float))
        return nullptr;
    return static_cast<float*>(VX_UpdateBuffer(uint64_t(n) * sizeof(float)));
}

// Per-neighbour walk of the colour-difference and gradient operators: luminance
// computed per use, spatial weight per neighbour.
template <typename Add>
void walkWithCloseness(const SingleRun& run, const uint16_t* src, int x, int y, float lum0, Add&& add)
{
    const size_t c = size_t(y) * size_t(run.width) + size_t(x);
    walk(run, x, y, [&](int dy, int dx) {
        const uint16_t* sn = src + 3 * at(c, dy, dx, run.width);
        // Falls from 1 at the centre to exp(-1), about 0.37, one radius away.
        const float s = std::exp(-float(dy * dy + dx * dx) / run.r2);
        // Neighbours of similar luminance dominate: a difference of 0 multiplies s by 1000, one of
        // 0.1 by about 9.9. The 0.001 also prevents a division by zero.
        add(sn, s / (std::fabs(lum0 - pixelLum(sn, run.params)) + 0.001f));
    });
}

} // namespace

// The two unnamed arguments are ignored: the source is read as three 16-bit samples per pixel and
// one 16-bit weight per pixel is written. Null pointers are rejected before the size is looked at,
// and an empty picture succeeds without writing anything.
int VX_calcPixelHDRdistance(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                            unsigned int, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (emptyPicture(width, height))
        return VX_SUCCESS;
    const SingleRun run = makeRun(width, height, params);
    float* lum = luminanceBuffer(width, height);
    if (!lum)
        return VX_OUTOFMEMORY;
    // Must come before mainPass, whose visitor reads these spatial weights through
    // VX_HDR_Localexp.
    VX_HDR_FillLocalexp(run.n.radius, VX_HDR_KernelReach(params->lx, run.n.radius));
    const float ed = 1.99f * params->p[1][0] + 0.001f;
    // One power per 16-bit level replaces one per neighbour. The table depends on p[1][0], so each
    // call refills it. The curve x * (1 - x)^ed peaks at 1 / (1 + ed): p[1][0] = 1 gives ed =
    // 1.991 and a peak near 0.33, while 0.5 moves it to about 0.5.
    for (int v = 0; v < 65536; ++v) {
        const float x = float(v) * kInv65535;
        VX_temp_table[v] = x * VX_pow(1.0f - x, ed);
    }
    fillLuminance(run, src, lum, false);
    const VX_HDR_OperatorV& r = run.rows;
    mainPass(run, dst, [&](int x, int y, size_t c) {
        const float l0 = lum[c];
        float a1 = 0.0f, a2 = 0.0f;
        walk(run, x, y, [&](int dy, int dx) {
            const float ln = lum[at(c, dy, dx, run.width)];
            const float cl = VX_HDR_Localexp(dy, dx) / (std::fabs(l0 - ln) + 0.001f);
            a1 += cl * VX_temp_table[lumIndex(ln)];
            a2 += cl;
        });
        // Dividing by a2 makes this a weighted mean, independent of how many neighbours were
        // visited. The first factor favours centres near daynight: with daynight 0.5 and l0 0.9 it
        // is 0.6.
        return (1.0f - std::fabs(r.daynight - l0)) * a1 / a2 * r.weightfactor;
    });
    return VX_SUCCESS;
}

// Works straight from the source samples without a luminance buffer, so it has no out-of-memory
// return.
int VX_calcPixelHDRrgrbgb(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                          unsigned int, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (emptyPicture(width, height))
        return VX_SUCCESS;
    const SingleRun run = makeRun(width, height, params);
    const VX_HDR_OperatorV& r = run.rows;
    mainPass(run, dst, [&](int x, int y, size_t c) {
        const float l0 = pixelLum(src + 3 * c, params);
        float a1 = 0.0f, a2 = 0.0f;
        walkWithCloseness(run, src, x, y, l0, [&](const uint16_t* sn, float cl) {
            const float R = float(sn[0]) * kInv65535, G = float(sn[1]) * kInv65535, B = float(sn[2]) * kInv65535;
            // Each channel pair is weighted by the coefficient of the channel it leaves out. A
            // grey neighbour gives 0, a pure red one lumb + lumg.
            const float spread =
                std::fabs(R - G) * params->lumb + std::fabs(R - B) * params->lumg + std::fabs(G - B) * params->lumr;
            // The power is applied to each neighbour before averaging; raising the mean instead
            // would give a different weight.
            a1 += cl * VX_pow(spread, r.bilateralpower);
            a2 += cl;
        });
        return (1.0f - std::fabs(r.daynight - l0)) * a1 / a2 * r.weightfactor;
    });
    return VX_SUCCESS;
}

int VX_calcPixelHDRgradient(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                            unsigned int, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (emptyPicture(width, height))
        return VX_SUCCESS;
    const SingleRun run = makeRun(width, height, params);
    const VX_HDR_OperatorV& r = run.rows;
    mainPass(run, dst, [&](int x, int y, size_t c) {
        const uint16_t* s0 = src + 3 * c;
        const float l0 = pixelLum(s0, params);
        const float r0 = float(s0[0]) * kInv65535, g0 = float(s0[1]) * kInv65535, b0 = float(s0[2]) * kInv65535;
        float gr = 0.0f, gg = 0.0f, gb = 0.0f, a2 = 0.0f;
        walkWithCloseness(run, src, x, y, l0, [&](const uint16_t* sn, float cl) {
            // Differences are taken against the centre pixel, so a uniform neighbourhood gives
            // weight 0.
            gr += cl * std::fabs(float(sn[0]) * kInv65535 - r0);
            gg += cl * std::fabs(float(sn[1]) * kInv65535 - g0);
            gb += cl * std::fabs(float(sn[2]) * kInv65535 - b0);
            a2 += cl;
        });
        // The channels share the same closeness weights, so they can be mixed after the walk and
        // divided once by a2.
        return (1.0f - std::fabs(r.daynight - l0)) * (gr * params->lumr + gg * params->lumg + gb * params->lumb) / a2 *
               r.weightfactor;
    });
    return VX_SUCCESS;
}

int VX_calcPixelHDRentropy(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                           unsigned int, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (emptyPicture(width, height))
        return VX_SUCCESS;
    const SingleRun run = makeRun(width, height, params);
    float* lum = luminanceBuffer(width, height);
    if (!lum)
        return VX_OUTOFMEMORY;
    fillLuminance(run, src, lum, true);
    const VX_HDR_OperatorV& r = run.rows;
    mainPass(run, dst, [&](int x, int y, size_t c) {
        const float l0 = lum[c];
        float h = 0.0f, a2 = 0.0f;
        walk(run, x, y, [&](int dy, int dx) {
            const float ln = lum[at(c, dy, dx, run.width)];
            const float s = std::exp(-float(dy * dy + dx * dx) / run.r2);
            // The same closeness as in walkWithCloseness, but with luminances read from the buffer
            // instead of recomputed for each neighbour.
            const float cl = s / (std::fabs(l0 - ln) + 0.001f);
            // The log argument runs from 0.001 to 1 for luminances of 0..1, so black never reaches
            // log2(0). Terms are zero or negative: 0.5 gives about -0.5, while 0 and 1 give 0.
            h += cl * ln * VX_log2(0.999f * ln + 0.001f);
            a2 += cl;
        });
        // The sum is negated because its terms are not positive, which makes the mean a positive
        // weight.
        return (1.0f - std::fabs(r.daynight - l0)) * (-h) / a2 * r.weightfactor;
    });
    return VX_SUCCESS;
}

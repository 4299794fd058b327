/*
 * Makes a square picture repeat without visible joins, by evening its brightness in five filter
 * passes and by matching opposite edges in one of three ways. MatchEdges picks the way; p holds
 * the picture before and after, while w is scratch space whose old content is lost. The radial and
 * stencil ways rest on HalfShift, which moves the outer edges to the middle; the same shift
 * applied twice restores the picture. Blends use whole-number weight pairs that add up to kOne.
 */
#include "seamlesstexture.h"
#include "enginemodes.h"

#include "VX_calc_mask.h"
#include "VX_parallel.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "openclmanager.h"
#include "usertextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace SeamlessTexture
{
namespace
{
constexpr int kSide = UserTextures::kSide;
constexpr int kHalf = kSide / 2;
constexpr size_t kRowValues = size_t(kSide) * 3;
constexpr int kBands = 32;
// Two weights adding up to 16384 give at most 65535 x 16384 = 1,073,725,440, which fits 32
// unsigned bits, so the blends need no wider type.
constexpr int kShift = 14;
constexpr int kOne = 1 << kShift;

void reportTo(const Report& report, float fraction)
{
    if (report)
        report(fraction);
}

// Bands may run at the same time, so a job must write nothing outside its own row. Each band ends
// where the next begins: band 0 takes rows 0 to 31, band 31 takes 992 to 1023.
template <typename RowJob> void forRows(const RowJob& job)
{
    VX_RunParallel(kBands, [&](int band) {
        for (int y = kSide * band / kBands; y < kSide * (band + 1) / kBands; ++y)
            job(y);
    });
}

int runOnEngine(const char* kernel, uint16_t* picture, VX_Params* params)
{
    float* pixels = reinterpret_cast<float*>(picture);
    return OpenCLManager::getInstance()->executeKernel(kernel, kSide, kSide, pixels, pixels, 6, 6, params, -1, 0.0f,
                                                       0.0f, true, true);
}

// Own weight of each position along one axis for the mirror blend: half at the
// edges, growing with the square root of the distance to all at the centre.
std::array<int, kSide> mirrorWeights()
{
    std::array<int, kSide> o{};
    for (int x = 0; x < kSide; ++x) {
        // Example: x = 0 gives 8192 (one half), x = 128 gives q = 0.25 and 12288, x = 512 gives
        // 16384.
        const float q = x < kHalf ? float(x) / 512.0f : float(kSide - x) / 512.0f;
        o[size_t(x)] = int((0.5f + 0.5f * std::pow(q, 0.5f)) * float(kOne));
    }
    return o;
}

// One stencil patched over w's centre: search against w, report, copy.
void patchCentre(uint16_t* w, float s, const Report& report, float fraction)
{
    float x = 0.5f, y = 0.5f, r = s, sx = -1.0f, sy = -1.0f;
    VX_MT_StencilFindBestMatch(1, 0, &x, &y, &r, kSide, 1.0f, kSide, w, &sx, &sy);
    reportTo(report, fraction);
    VX_UI_StencilCopyAll(1, &x, &y, &r, &sx, &sy, kSide, kSide, w, w);
}
} // namespace

void HalfShift(const uint16_t* src, uint16_t* dst, bool shiftRows, bool shiftColumns)
{
    if (!src || !dst || src == dst)
        return;
    const size_t columnShift = shiftColumns ? size_t(kHalf) * 3 : 0;
    forRows([&](int y) {
        const int to = shiftRows ? (y + kHalf) % kSide : y;
        const uint16_t* in = src + size_t(y) * kRowValues;
        uint16_t* out = dst + size_t(to) * kRowValues;
        // Columns x -> x + 512: the row's two halves change places.
        std::memcpy(out + columnShift, in, (kRowValues - columnShift) * sizeof(uint16_t));
        // With no column shift the first copy already took the whole row and this one moves zero
        // bytes; otherwise both move 1536 values, or 512 pixels.
        std::memcpy(out, in + kRowValues - columnShift, columnShift * sizeof(uint16_t));
    });
}

void EvenBrightness(uint16_t* p, const KernelRunner& run)
{
    auto params = std::make_unique<VX_Params>(VX_Params{});
    params->previewscalingfactor = 1.0f;
    VX_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = VX_UI_GetKernelExponent();
    params->loopstep = VX_UI_GetLoopstep();

    // With wrap-around blur the correction keeps a seamless picture seamless.
    const CPanoramaModeScope panorama(1);
    static constexpr float kMasking[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    // Smoothing falls from 1.0 in steps of 0.2 to 0.2, and each pass works on the result of the
    // one before.
    for (int k = 0; k < 5; ++k) {
        params->p[0][0] = 1.0f - float(k) / 5.0f; // smoothing
        params->p[1][0] = 0.46f;                  // strength
        std::copy(std::begin(kMasking), std::end(kMasking), params->p[2]);
        params->p[3][0] = 0.0f;   // layer mode
        params->p[3][1] = 100.0f; // opacity in per cent
        std::fill(params->p[4], params->p[4] + VX_MAX_PARAMETERSETS, 0.0f);
        if (run)
            run("VX_calcPixelSoftContrast", p, params.get());
        else
            runOnEngine("VX_calcPixelSoftContrast", p, params.get());
    }
}

// Each pass needs a separate target, because a pixel also reads its partner at the opposite end,
// which an in-place pass could already have changed. For a row whose ends hold 100 and 300, x = 0
// becomes (300 x 8192 + 100 x 8192) >> 14 = 200 and x = 1023 becomes 204.
void Mirror(uint16_t* p, uint16_t* w, const Report& report)
{
    static const std::array<int, kSide> o = mirrorWeights();
    // Along the rows, p into w.
    forRows([&](int y) {
        const uint16_t* in = p + size_t(y) * kRowValues;
        uint16_t* out = w + size_t(y) * kRowValues;
        for (int x = 0; x < kSide; ++x) {
            const int own = o[size_t(x)];
            const uint16_t* a = in + size_t(x) * 3;
            const uint16_t* m = in + size_t(kSide - 1 - x) * 3;
            for (int c = 0; c < 3; ++c)
                out[size_t(x) * 3 + size_t(c)] =
                    uint16_t((unsigned(m[c]) * unsigned(kOne - own) + unsigned(a[c]) * unsigned(own)) >> kShift);
        }
    });
    reportTo(report, 0.6f);
    // Along the columns, w back into p.
    forRows([&](int y) {
        const unsigned own = unsigned(o[size_t(y)]);
        const uint16_t* a = w + size_t(y) * kRowValues;
        const uint16_t* m = w + size_t(kSide - 1 - y) * kRowValues;
        uint16_t* out = p + size_t(y) * kRowValues;
        for (size_t i = 0; i < kRowValues; ++i)
            out[i] = uint16_t((unsigned(m[i]) * (unsigned(kOne) - own) + unsigned(a[i]) * own) >> kShift);
    });
}

// The shifted copy continues across a tile border, since its outer edges were neighbours in the
// middle of p, but it has a seam in a cross through its centre. That is where p keeps its weight.
// Blending into p in place works because a pixel needs no other pixel of p.
void Radial(uint16_t* p, uint16_t* w)
{
    HalfShift(p, w, true, true);
    constexpr float kPi = 3.14159265358979f;
    constexpr float kQuarter = kPi / 4.0f;
    forRows([&](int y) {
        const float n = float(kHalf - y);
        uint16_t* own = p + size_t(y) * kRowValues;
        const uint16_t* shifted = w + size_t(y) * kRowValues;
        for (int x = 0; x < kSide; ++x) {
            const float m = float(kHalf - x);
            const float d = std::sqrt(m * m + n * n) / 512.0f;
            float a = float(std::atan2(double(std::fabs(n) / 512.0f), double(m / 512.0f)));
            if (a > kPi / 2.0f)
                a = kPi - a;
            // Sooner along the diagonals (1.5) than along the axes (0.15).
            const float t = 1.5f - 1.35f * std::fabs(kQuarter - a) / kQuarter;
            // At d = 0.75, b is 0.5: p keeps a share of 0.5^0.15 = 0.90 on an axis, where the
            // copy's seam runs, but 0.5^1.5 = 0.35 on a diagonal.
            const float b = d < 0.5f ? 1.0f : (d <= 1.0f ? 2.0f * (1.0f - d) : 0.0f);
            const unsigned u = unsigned(std::pow(b, t) * float(kOne));
            for (int c = 0; c < 3; ++c) {
                const size_t i = size_t(x) * 3 + size_t(c);
                own[i] = uint16_t((unsigned(shifted[i]) * (unsigned(kOne) - u) + unsigned(own[i]) * u) >> kShift);
            }
        }
    });
}

// The negated test also turns away NaN. Capping before the conversion keeps a tiny s from
// overflowing int, and 2 x 100 targets just fill kMaxStencils. s = 0.05 gives 15.
int StencilHalfCount(float s)
{
    if (!(s > 0.0f))
        return 0;
    const float h = 1.5f / s * 0.5f;
    return h >= 100.0f ? 100 : int(h);
}

int StencilTargets(float s, float* x, float* y, float* radius)
{
    const int h = StencilHalfCount(s);
    // With h = 1 the division by h - 1 below would be by zero; h drops under 2 once s exceeds
    // 0.375.
    if (h < 2 || !x || !y || !radius)
        return 0;
    const float half = float(h) / 2.0f;
    for (int v = 0; v < h; ++v) {
        // For s = 0.1 and h = 7 the centres run from 0.08 to 0.92 along the seam, and the sideways
        // offset grows from 0 at v = 0 to about 0.013 at v = 3.
        const float amplitude = (1.0f - std::fabs(half - float(v)) / half) * 0.15f * s;
        const float sign = v % 2 == 0 ? -1.0f : 1.0f;
        const float along = (1.0f - 1.6f * s) * float(v) / float(h - 1) + 0.8f * s;
        x[2 * v] = 0.5f + sign * amplitude; // on the vertical seam
        y[2 * v] = along;
        x[2 * v + 1] = along; // on the horizontal seam
        y[2 * v + 1] = 0.5f - sign * amplitude;
        radius[2 * v] = radius[2 * v + 1] = s;
    }
    return 2 * h;
}

void StencilCopy(uint16_t* p, uint16_t* w, float s, const Report& report)
{
    reportTo(report, 0.5f);
    HalfShift(p, w, true, true); // the old edges meet in the cross through w's centre
    std::array<float, kMaxStencils> tx{}, ty{}, r{}, sx{}, sy{};
    const int count = StencilTargets(s, tx.data(), ty.data(), r.data());
    // Every search runs against the unpatched picture before any copy.
    for (int i = 0; i < count; ++i) {
        sx[size_t(i)] = sy[size_t(i)] = -1.0f;
        VX_MT_StencilFindBestMatch(count, i, tx.data(), ty.data(), r.data(), kSide, 1.0f, kSide, w, &sx[size_t(i)],
                                   &sy[size_t(i)]);
        reportTo(report, 0.5f + 0.28f * float(i + 1) / float(count));
    }
    VX_UI_StencilCopyAll(count, tx.data(), ty.data(), r.data(), sx.data(), sy.data(), kSide, kSide, w, w);
    HalfShift(w, p, true, true);

    // The seams' stencils began and ended at the middles of the edges: patch those too.
    HalfShift(p, w, true, false);
    // The row shift has put the middle of the top and bottom edges at the centre. The patch must
    // be back in p before the column shift refills w.
    patchCentre(w, s, report, 0.79f);
    HalfShift(w, p, true, false);

    HalfShift(p, w, false, true);
    patchCentre(w, s, report, 0.8f);
    HalfShift(w, p, false, true);
}

void MatchEdges(int mode, float s, uint16_t* p, uint16_t* w, const Report& report)
{
    switch (mode) {
    case eMirror:
        Mirror(p, w, report);
        break;
    case eRadial:
        Radial(p, w);
        break;
    case eStencilCopy:
        StencilCopy(p, w, s, report);
        break;
    default:
        break;
    }
}
} // namespace SeamlessTexture

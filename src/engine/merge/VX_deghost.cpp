// De-ghosting: three-level bitmaps of an exposure, motion blocks painted as
// negative hand-painted weight, and the luminance balance after the fusion.
#include "VX_calc_hdr.h"
#include "VX_calc_mask.h"
#include "VX_calc_tm.h"
#include "VX_hdr_frame.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "image/VX_blur.h"
#include "kernelthreads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// Compares an exposure with a reference and paints negative weight where the two disagree, then
// corrects the brightness of the merged picture. One of two converters marks each preview pixel
// low (0), high (1) or undecided (2). VX_CalcDeGhost compares these marks with the reference's in
// blocks and paints strokes into the preview and full-size maps. VX_CalcDeGhostLuminanceBalance is
// a separate step that needs a filled result: it combines the manual weights of the exposures,
// blurs them and pulls the result towards the reference brightness. Its two tasks share file-wide
// parameters, filled under the engine lock.
constexpr int kLevels14 = 16384;

struct LumWeights {
    int r, g, b;
};

LumWeights luminanceWeights()
{
    float r = 0, g = 0, b = 0;
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    return {int(r * 16384.0f), int(g * 16384.0f), int(b * 16384.0f)};
}

// The 14-bit weights and the shift by 16 turn 16-bit samples into a level: white with weights
// summing to 16384 gives 65535 * 16384 >> 16 = 16383. The callers index tables of kLevels14
// entries with it, so the weights must not be negative or sum to more than 16384.
inline int luminance14(const uint16_t* p, const LumWeights& w)
{
    return int((uint32_t(p[0]) * uint32_t(w.r) + uint32_t(p[1]) * uint32_t(w.g) + uint32_t(p[2]) * uint32_t(w.b)) >>
               16);
}

// Level 0..255 of a pixel for the local bitmap's method.
inline uint16_t localLevel(const uint16_t* p, int method, const LumWeights& w)
{
    // Each shift brings its method's largest value down to 255, for example 4 * 65535 >> 10 for
    // the green-heavy mean. The default case measures the spread between channels, so a grey pixel
    // gets 0 however bright it is.
    switch (method) {
    case 0:
        return uint16_t(
            (uint32_t(p[0]) * uint32_t(w.r) + uint32_t(p[1]) * uint32_t(w.g) + uint32_t(p[2]) * uint32_t(w.b)) >> 22);
    case 1:
        return uint16_t((uint32_t(p[0]) + uint32_t(p[2]) + 2u * uint32_t(p[1])) >> 10);
    case 2:
        return uint16_t(std::max({p[0], p[1], p[2]}) >> 8);
    default:
        return uint16_t((std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) >> 8);
    }
}

} // namespace

// ---------------------------------------------------------------- bitmaps

void VX_convertToDeGhostMTB(const uint16_t* picture, uint8_t* bitmap, int width, int height, float* lower, float* upper)
{
    if (!picture || !bitmap || width <= 0 || height <= 0)
        return;
    const LumWeights w = luminanceWeights();
    std::array<int64_t, kLevels14> cum{};
    // The histogram needs just a sample of the picture: 4000 columns give a step of 10 and 400
    // samples per row, while sides under 800 are read in full.
    const int stepX = std::max(1, width / 400);
    const int stepY = std::max(1, height / 400);
    int64_t n = 0;
    for (int y = 0; y < height; y += stepY) {
        const uint16_t* row = picture + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += stepX, ++n)
            ++cum[size_t(luminance14(row + size_t(x) * 3, w))];
    }
    const int64_t b = n * 45 / 100;
    const int64_t a = n * 55 / 100;
    for (int i = 1; i < kLevels14; ++i)
        cum[size_t(i)] += cum[size_t(i - 1)];
    // These defaults survive when level 0 alone already reaches the 45% or 55% count, as in a
    // mostly black picture. VX_CalcDeGhost takes such extreme limits as a sign that the bitmap
    // can't be used.
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < kLevels14 - 1; ++i) {
        // The limit is the level just below the one where the running count reaches the target.
        // With 1000 samples b is 450, so counts of 440 at level 4999 and 460 at level 5000 give
        // 4999 / 16383.
        if (cum[size_t(i)] < b && b <= cum[size_t(i + 1)])
            lo = float(i) / 16383.0f;
        if (cum[size_t(i)] < a && a <= cum[size_t(i + 1)])
            hi = float(i) / 16383.0f;
    }
    const int hiLevel = int(16383.0f * hi);
    const int loLevel = int(16383.0f * lo);
    std::array<uint8_t, kLevels14> table;
    for (int y = 0; y < kLevels14; ++y)
        table[size_t(y)] = y > hiLevel ? 1 : (y >= loLevel ? 2 : 0);
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i)
        bitmap[i] = table[size_t(luminance14(picture + i * 3, w))];
    if (lower)
        *lower = lo;
    if (upper)
        *upper = hi;
}

// Judges each pixel against its own neighbourhood instead of the whole picture, so a brightness
// difference across the scene doesn't decide the marks. The window is a diamond, |dx| + |dy| <= R,
// cut off at the picture edges.
void VX_convertToDeGhostMTBlocal(const uint16_t* picture, uint8_t* bitmap, int width, int height, float* lower,
                                 float* upper)
{
    if (!picture || !bitmap || width <= 0 || height <= 0)
        return;
    const int method = std::clamp(VX_UI_GetDeGhostLocalMethod(), 0, 3);
    static const int kRadius[4] = {4, 6, 5, 4};
    const int R = kRadius[method];
    const LumWeights w = luminanceWeights();
    const size_t pixels = size_t(width) * size_t(height);
    // Without the level map the levels are computed where they are needed.
    uint16_t* levels = static_cast<uint16_t*>(malloc(pixels * sizeof(uint16_t)));
    if (levels)
        for (size_t i = 0; i < pixels; ++i)
            levels[i] = localLevel(picture + i * 3, method, w);
    auto level = [&](int x, int y) {
        const size_t i = size_t(y) * size_t(width) + size_t(x);
        return levels ? levels[i] : localLevel(picture + i * 3, method, w);
    };
    // The window holds at most 2R^2 + 2R + 1 levels (85 for R = 6): the band
    // limits are the (K+1)-th and (L+1)-th smallest of them.
    uint16_t window[2 * 6 * 6 + 2 * 6 + 1];
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int u = 0;
            for (int dy = std::max(-R, -y); dy <= std::min(R, height - 1 - y); ++dy) {
                const int half = R - std::abs(dy);
                for (int dx = std::max(-half, -x); dx <= std::min(half, width - 1 - x); ++dx)
                    window[u++] = level(x + dx, y + dy);
            }
            // The centre pixel is always inside the window, so u is at least 1 and both indices
            // stay below it. A full window of 85 levels gives K = 38 and L = 46.
            const int K = u * 45 / 100, L = u * 55 / 100;
            std::nth_element(window, window + K, window + u);
            const int lo = window[K];
            // The first selection left nothing smaller than lo from position K onwards, so
            // searching that tail is enough to find the upper limit.
            std::nth_element(window + K, window + L, window + u);
            const int hi = window[L];
            const int v = level(x, y);
            uint8_t mark = 2;
            if (method == 0) {
                // The darkest and brightest levels are never trusted.
                if (v < lo && v > 8)
                    mark = 0;
                else if (v > hi && v <= 247)
                    mark = 1;
            } else if (v < lo) {
                mark = 0;
            } else if (v > hi) {
                mark = 1;
            }
            bitmap[size_t(y) * size_t(width) + size_t(x)] = mark;
        }
    }
    free(levels);
    // There is no picture-wide limit here; these fixed values pass the range check in
    // VX_CalcDeGhost.
    if (lower)
        *lower = 0.45f;
    if (upper)
        *upper = 0.55f;
}

// ---------------------------------------------------------------- motion blocks

int VX_CalcDeGhost(int pw, int ph, int fw, int fh, const uint16_t* preview, const uint8_t* reference, float strength,
                   int16_t* previewMap, int16_t* fullMap)
{
    if (!preview || !reference || pw <= 0 || ph <= 0)
        return 0;
    const size_t pixels = size_t(pw) * size_t(ph);
    uint8_t* e = static_cast<uint8_t*>(malloc(pixels));
    if (!e)
        return VX_OUTOFMEMORY;
    // Every stroke of this call is circular. The type is handed to the brush
    // rather than set process-wide, so parallel jobs never see each other's
    // type and the user's setting is never changed.
    constexpr int kCircle = 0;
    const bool local = VX_UI_GetDeGhostLocalMode() != 0;
    float lo = 0.0f, hi = 1.0f;
    if (local)
        VX_convertToDeGhostMTBlocal(preview, e, pw, ph, &lo, &hi);
    else
        VX_convertToDeGhostMTB(preview, e, pw, ph, &lo, &hi);
    // A higher strength lowers the share of mismatches a block needs: strength 1 gives 0.08 for
    // the global bitmap and 0.12 for the local one.
    const float minError = -0.06f * strength + (local ? 0.18f : 0.14f);
    printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", double(minError), double(lo), double(hi));
    if (lo <= 0.02f || lo >= 0.98f || hi <= 0.02f || hi >= 0.98f) {
        free(e);
        return 0;
    }
    static const int kSizes[9] = {16, 14, 12, 10, 8, 6, 4, 2, 1};
    const int sizes = VX_UI_GetDeGhostLocalMethod() == 3 ? 9 : 7;
    const bool panorama = VX_UI_GetPainterPanoramaMode() == 1;
    const float f = VX_UI_GetPreviewScalingFactor();
    int result = 0;
    // Sizes run from large to small so that broad motion is covered by a few wide strokes first,
    // and smaller blocks then pick up what is left. The radius shrinks more slowly than the block:
    // 66 for size 16, about 38 for size 8.
    for (int si = 0; si < sizes; ++si) {
        const int S = kSizes[si];
        const float rad = std::pow(float(S) / 16.0f, 0.8f) * 66.0f;
        for (int by = 0; by < ph; by += S) {
            const int yEnd = std::min(ph, by + S);
            for (int bx = 0; bx < pw; bx += S) {
                const int xEnd = std::min(pw, bx + S);
                int mismatches = 0, undecided = 0;
                for (int y = by; y < yEnd; ++y) {
                    const size_t row = size_t(y) * size_t(pw);
                    for (int x = bx; x < xEnd; ++x) {
                        const uint8_t a = e[row + size_t(x)], b = reference[row + size_t(x)];
                        if (a == 2 || b == 2)
                            ++undecided;
                        else if (a != b)
                            ++mismatches;
                    }
                }
                const int total = (yEnd - by) * (xEnd - bx);
                if (total <= 0)
                    continue;
                const float share = float(mismatches) / float(total);
                // At strength 1 with the global bitmap, a 16 x 16 block needs at least 21
                // mismatches among its 256 pixels and at most 166 undecided ones.
                if (!(share > minError && float(undecided) / float(total) < 0.65f))
                    continue;
                // Marking the painted block undecided keeps later, smaller blocks from counting
                // the same mismatches and painting them again.
                for (int y = by; y < yEnd; ++y)
                    std::memset(e + size_t(y) * size_t(pw) + size_t(bx), 2, size_t(xEnd - bx));
                // The fourth root lifts small shares: a share of 0.0625 already paints at half the
                // strength, and a share of 1 at the full strength.
                const float weight = -strength * std::sqrt(std::sqrt(share));
                // The centre comes from the full block size, so for a block cut off at the right
                // or bottom edge it can lie outside the picture.
                const float cx = float(bx + S / 2), cy = float(by + S / 2);
                VX_BrushPaintType(kCircle, pw, ph, previewMap, cx, cy, rad, weight);
                // Copies shifted by one picture width carry a stroke that crosses the left or
                // right edge on to the opposite side.
                if (panorama) {
                    VX_BrushPaintType(kCircle, pw, ph, previewMap, cx + float(pw), cy, rad, weight);
                    VX_BrushPaintType(kCircle, pw, ph, previewMap, cx - float(pw), cy, rad, weight);
                }
                // Dividing by the preview scale gives full-size coordinates: at 0.25, a centre at
                // 40 moves to 160 and a radius of 66 becomes 264.
                if (f > 0.0f) {
                    const float fx = cx / f, fy = cy / f, fr = rad / f;
                    VX_BrushPaintType(kCircle, fw, fh, fullMap, fx, fy, fr, weight);
                    if (panorama) {
                        VX_BrushPaintType(kCircle, fw, fh, fullMap, fx + float(fw), fy, fr, weight);
                        VX_BrushPaintType(kCircle, fw, fh, fullMap, fx - float(fw), fy, fr, weight);
                    }
                }
                result = 1;
            }
        }
    }
    free(e);
    return result;
}

// ---------------------------------------------------------------- luminance balance

namespace
{

struct BalanceV {
    int width;
    int height;
    int16_t* balance;
    const VX_HDR_DATA* data;
    uint16_t* result;
    const uint16_t* reference;
};

// Both passes read these shared records, so they may change only under the engine lock and while
// neither pass runs.
TaskFuncParams TaskParams;
BalanceV TaskParamsV;

} // namespace

// Balance is half the sum of the negative weights, less the strongest positive one, and never
// below zero. Table values of -20000, -10000 and 4000 give 15000 - 4000 = 11000. The cap at 32767
// keeps the sum within int16_t.
void VX_task_CalcDeGhostSumManualWeights(TaskFuncParams t)
{
    const BalanceV& v = *static_cast<const BalanceV*>(t.paramsv);
    const size_t width = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y) {
        const size_t row = size_t(y) * width;
        for (size_t x = 0; x < width; ++x) {
            int P = 0, N = 0;
            for (int s = 0; s < VX_MAX_EXPOSURES; ++s) {
                const int16_t* m = v.data->manualweightmap[s];
                if (!m)
                    continue;
                // The offset maps the signed map value, -32768 to 32767, to a table index from 0
                // to 65535.
                const int w = VX_mwtemp_table[int(m[row + x]) + 32768];
                if (w >= 0)
                    P = std::max(P, w);
                else
                    N += (-w) >> 1;
            }
            v.balance[row + x] = int16_t(std::max(0, std::min(N, 32767) - P));
        }
    }
}

void VX_task_CalcDeGhostLuminanceBalance(TaskFuncParams t)
{
    const BalanceV& v = *static_cast<const BalanceV*>(t.paramsv);
    const size_t width = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y) {
        const size_t row = size_t(y) * width;
        for (size_t x = 0; x < width; ++x) {
            uint16_t* c = v.result + 3 * (row + x);
            const int S = int(c[0]) + int(c[1]) + int(c[2]);
            // A black pixel has no brightness to scale, and its zero sum would be the divisor
            // below.
            if (S <= 0)
                continue;
            const float m = std::min(float(v.balance[row + x]) / 16383.0f, 1.0f);
            if (!(m > 0.0f))
                continue;
            const uint16_t* r = v.reference + 3 * (row + x);
            const float ratio = float(int(r[0]) + int(r[1]) + int(r[2])) / float(S);
            // Blends between no change and the full reference ratio. With a result sum of 30000, a
            // reference sum of 45000 and m = 0.5, k is 1.25. One factor for all three channels
            // keeps their proportions until a channel reaches the 65535 limit.
            const float k = ratio * m + (1.0f - m);
            for (int ch = 0; ch < 3; ++ch) {
                const float scaled = float(c[ch]) * k;
                c[ch] = scaled > 65535.0f ? 65535 : uint16_t(int(scaled));
            }
        }
    }
}

int VX_CalcDeGhostLuminanceBalance(VX_HDR_DATA* data, int width, int height)
{
    if (!data || !data->reference || !data->result || width <= 0 || height <= 0)
        return VX_OUTOFMEMORY;
    VX_EngineLock lock(VX_EngineMutex());
    const size_t pixels = size_t(width) * size_t(height);
    int16_t* balance = static_cast<int16_t*>(malloc(pixels * sizeof(int16_t)));
    if (!balance)
        return VX_OUTOFMEMORY;
    TaskParamsV = {width, height, balance, data, data->result, data->reference};
    TaskParams.paramsv = &TaskParamsV;
    // The sums must be complete before the blur, and the blur before the correction, since all
    // three steps work on the same buffer.
    VX_HDR_RunMainPass(VX_task_CalcDeGhostSumManualWeights, TaskParams, height);

    // The blur scales with the picture, 400 for a longer side of 4000, so the correction fades out
    // around painted areas instead of stopping at their edges.
    const float d = float(std::max(width, height)) / 10.0f;
    if (VX_UI_GetPainterPanoramaMode() == 1) {
        VX_Params blur{};
        blur.p[0][0] = d;
        blur.p[1][0] = 1.0f;
        VX_BlurSignedShortBufferNoClip(width, height, balance, balance, 2, 2, &blur);
    } else {
        VX_MT_BlurSignedShortBufferKernelSize(int(d), 1, width, height, balance, balance, 2, 2);
    }

    VX_HDR_RunMainPass(VX_task_CalcDeGhostLuminanceBalance, TaskParams, height);
    // The tasks hold a bare pointer to this buffer, so both passes must have finished by now.
    free(balance);
    return VX_SUCCESS;
}

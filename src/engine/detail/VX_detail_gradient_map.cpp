// Gradient map and blend tasks: a picture's luminance gradient as a 16-bit
// map shaped by a power curve (or its inverse), and a blend of two pictures
// in proportion to such a map. Posted by the gradient soften and sharpen
// drivers and by the polygon painter.
#include "VX_settings.h"
#include "VX_tables.h"
#include "detail/VX_calc_detail_gradient.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

const VX_GradientTaskV& grec(const TaskFuncParams& t)
{
    return static_cast<const VX_GradientTaskV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

template <bool Inverted> void gradientRows(TaskFuncParams t)
{
    const VX_GradientTaskV& v = grec(t);
    const VX_Params* params = t.params;
    const int W = v.width, H = v.height;
    // The weight rows end at +-50: wider radii and kernel rows are cut there.
    const int r = std::clamp(v.kernelsize, 0, VX_GRADIENT_MAX_RADIUS);
    const float* ws = VX_GradientSignedWeights();
    const float* wa = VX_GradientWeightMagnitudes();
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const size_t w = size_t(W);
    for (int y = t.y0; y < t.y1; ++y) {
        const int dy0 = std::max(-r, -y);
        const int dy1 = std::min(r, H - 1 - y);
        for (int x = 0; x < W; ++x) {
            const uint16_t* c = v.source + 3 * (size_t(y) * w + size_t(x));
            const float C = float(c[0]) * VX_LOCAL_INV65535 * lr + float(c[1]) * VX_LOCAL_INV65535 * lg +
                            float(c[2]) * VX_LOCAL_INV65535 * lb;
            // Offsets j and -j are summed as pairs, w(j) (lum(-j) - lum(j)), so
            // that an even neighbourhood gives exactly 0 in a symmetric window.
            float rowsum[2 * VX_GRADIENT_MAX_RADIUS + 1];
            float SX = 0.0f, SY = 0.0f, NX = 0.0f, NY = 0.0f;
            for (int dy = dy0; dy <= dy1; ++dy) {
                const int L = std::clamp(int(params->lx[VX_MAX_KERNEL_HEIGHT + dy]), 0, VX_GRADIENT_MAX_RADIUS);
                const int dx0 = std::max(-L, -x);
                const int dx1 = std::min(L, W - 1 - x);
                float& rs = rowsum[dy + VX_GRADIENT_MAX_RADIUS];
                rs = 0.0f;
                if (dx1 < dx0)
                    continue;
                const float* row = v.lumfloatpic + size_t(y + dy) * w + size_t(x);
                const int paired = std::min(-dx0, dx1);
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const float d = C - row[dx];
                    rs += d;
                    NX += wa[dx];
                    if (dx > 0 && dx <= paired)
                        SX += ws[dx] * (row[-dx] - row[dx]);
                    else if (dx < -paired || dx > paired)
                        SX += d * ws[dx];
                }
                NY += float(dx1 - dx0 + 1) * wa[dy];
            }
            const int pairedRows = std::min(-dy0, dy1);
            for (int dy = dy0; dy <= dy1; ++dy) {
                const float rs = rowsum[dy + VX_GRADIENT_MAX_RADIUS];
                if (dy > 0 && dy <= pairedRows)
                    SY += ws[dy] * (rs - rowsum[VX_GRADIENT_MAX_RADIUS - dy]);
                else if (dy < -pairedRows || dy > pairedRows)
                    SY += rs * ws[dy];
            }
            const float gx = NX > 0.0f ? 5.0f * SX / NX : SX;
            const float gy = NY > 0.0f ? 5.0f * SY / NY : SY;
            const float G = std::fabs(gx) + std::fabs(gy);
            int index;
            if (!(G <= 1.0f)) // above 1 (or not a number): saturated
                index = Inverted ? 0 : 65535;
            else
                index = Inverted ? int((1.0f - G) * 65535.0f) : int(G * 65535.0f);
            v.dest[size_t(y) * w + size_t(x)] = VX_LocalTo16(VX_temp_table[index] * 65535.0f);
        }
    }
}

// Reduced blend in 14-bit fixed point; results held to 16 bits so that
// strengths outside 0..1 cannot wrap.
void blendReducedRows(TaskFuncParams t)
{
    const VX_GradientTaskV& v = grec(t);
    const int64_t k = VX_truncToInt(16384.0f * v.strength);
    const size_t w = size_t(v.width);
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i) {
        const int64_t e = (int64_t(v.gradpic[i] >> 2) * k) >> 14;
        const uint16_t* s = v.source + 3 * i;
        const uint16_t* f = v.effectpic + 3 * i;
        uint16_t* out = v.dest + 3 * i;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = uint16_t(std::clamp<int64_t>((s[ch] * (16384 - e) + f[ch] * e) >> 14, 0, 65535));
    }
}

void blendFullRows(TaskFuncParams t)
{
    const VX_GradientTaskV& v = grec(t);
    const VX_Params* params = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            VX_LocalFullPixel(v, params, x, y, v.source + 3 * i, v.dest + 3 * i, [&](float3 c0) {
                const float b = float(v.gradpic[i]) * VX_LOCAL_INV65535 * v.strength;
                const float3 e = VX_LocalFloat3(v.effectpic + 3 * i);
                return float3{e.x * b + c0.x * (1.0f - b), e.y * b + c0.y * (1.0f - b), e.z * b + c0.z * (1.0f - b)};
            });
        }
}

} // namespace

void VX_GradientWeightRows(int r)
{
    r = std::clamp(r, 1, VX_GRADIENT_MAX_RADIUS);
    float* ws = localexp + VX_GRADIENT_MAX_RADIUS;
    float* wa = localexp + VX_LOCALEXP_SIDE + VX_GRADIENT_MAX_RADIUS;
    // Kernel rows may be wider than r (odd half widths): their outer cells
    // weigh nothing instead of whatever an earlier filter left there.
    for (int j = -VX_GRADIENT_MAX_RADIUS; j <= VX_GRADIENT_MAX_RADIUS; ++j) {
        const float wj = std::abs(j) <= r ? VX_sign(float(j)) * float(r) / float(std::abs(j) + 1) : 0.0f;
        ws[j] = wj;
        wa[j] = std::fabs(wj);
    }
}

void VX_TaskPre1_calcPixelGradient(TaskFuncParams t)
{
    const float e = grec(t).gradexponent;
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp_table[i] = powf(float(i) * VX_LOCAL_INV65535, e);
}

void VX_TaskPre2_calcPixelGradient(TaskFuncParams t)
{
    const VX_GradientTaskV& v = grec(t);
    const VX_Params* p = t.params;
    const int64_t wr = VX_truncToInt(p->lumr * 16384.0f);
    const int64_t wg = VX_truncToInt(p->lumg * 16384.0f);
    const int64_t wb = VX_truncToInt(p->lumb * 16384.0f);
    const size_t w = size_t(v.width);
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i) {
        const uint16_t* c = v.source + 3 * i;
        v.lumfloatpic[i] = float((c[0] * wr + c[1] * wg + c[2] * wb) >> 14) * VX_LOCAL_INV65535;
    }
}

void VX_Task_calcPixelCalcGradient(TaskFuncParams t) { gradientRows<false>(t); }
void VX_Task_calcPixelCalcInvertedGradient(TaskFuncParams t) { gradientRows<true>(t); }
void VX_Taskblend_calcPixelGradient(TaskFuncParams t) { blendFullRows(t); }
void VX_Taskblend_calcPixelGradientReduced(TaskFuncParams t) { blendReducedRows(t); }

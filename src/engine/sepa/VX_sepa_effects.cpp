// The fourteen standard effects of selective painting: tone, colour, detail,
// contrast, red eyes and beauty, each blended in by its mask.
#include "VX_calc_sepa.h"
#include "VX_init.h"
#include "VX_sepa_frame.h"

#include <algorithm>
#include <cmath>

namespace
{

using sepa::kInv65535;
using sepa::MaskedArea;

// One record layout for all the standard effects. original and scratch may be null when the effect
// did not ask for them, so a task may read only what its dispatcher demands.
struct EffectRecord {
    MaskedArea area;
    const uint16_t* original; // the picture before post-processing
    const uint16_t* scratch;  // luminance map or blurred picture
};

// Rewritten by each dispatch and read by the workers through a pointer, hence the engine lock
// asserted before the write.
EffectRecord s_TaskParamsV;

inline const EffectRecord& rec(const TaskFuncParams& p) { return *static_cast<const EffectRecord*>(p.paramsv); }

inline float unit(int c) { return float(c) / 65535.0f; }

// Bit flags, tested one by one with &, so an effect could ask for both.
enum Needs { NEEDS_NOTHING = 0, NEEDS_ORIGINAL = 1, NEEDS_SCRATCH = 2 };

void dispatchEffect(VX_TaskFunc task, SSePa_Data* d, int index, int x0, int y0, int x1, int y1, const int* columns,
                    const int* rows, unsigned short* scratch, int needs, float kFactor = 1.0f)
{
    if (!d || index < 0 || index >= SEPA_STANDARD_MASKS)
        return;
    // A missing input ends the call before anything is written, so the tasks can use these
    // pointers without checking them.
    if ((needs & NEEDS_ORIGINAL) && !d->pHDRImage)
        return;
    if ((needs & NEEDS_SCRATCH) && !scratch)
        return;
    MaskedArea area;
    // The intensity passed here is only a placeholder, because k is set below once the effect's
    // factor is applied.
    if (!sepa::prepareArea(area, d, d->pStandardMask[index], 0.0f, x0, y0, x1, y1, columns, rows))
        return;
    // The intensity is held to 0..1 before the factor, so the factor is a true ceiling: with 0.5,
    // intensities of 1 and 3 both give k = 8192.
    area.k = sepa::weightK(kFactor * sepa::unitIntensity(d->fStandardIntensity[index]));
    VX_AssertEngineLocked("VX_CalcSPEffects");
    s_TaskParamsV = {area, d->pHDRImage, scratch};
    sepa::dispatchArea(task, &s_TaskParamsV, x0, y0, x1, y1);
}

// The shared steps 3 and 4 of the detail effects: the channels scaled by F,
// brought back to the pixel's brightness Y and stored.
inline void storeDetail(uint16_t* c, const float v[3], float Y, float F)
{
    const auto clamp01 = [](float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); };
    // G is the brightness the clipped trial would have, divided by the present one. Using one
    // factor for all channels keeps their proportions. For v = (0.8, 0.4, 0.2) and F = 2 the trial
    // clips to (1, 0.8, 0.4), so G is about 1.57 instead of 2.
    const float G = (clamp01(v[0] * F) + clamp01(v[1] * F) + clamp01(v[2] * F)) * 0.33333f / (Y + 0.001f);
    for (int ch = 0; ch < 3; ++ch)
        c[ch] = sepa::unitTo16(v[ch] * G);
}

// Step 1 of the detail effects: the floored channels and the ratio of the
// pixel's brightness to its neighbourhood's (blurred luminance l).
inline float detailRatio(const uint16_t* c, float v[3], float third, int l, float& Y)
{
    // The floor keeps every channel, and so Y, above 0 even for a black pixel.
    for (int ch = 0; ch < 3; ++ch)
        v[ch] = std::max(unit(c[ch]), 1.0f / 65535.0f);
    // The factor comes from the caller because the effects use thirds of different precision;
    // unifying them would change results slightly.
    Y = (v[0] + v[1] + v[2]) * third;
    // The small addend keeps the division finite where the blurred luminance is 0. Above 1 the
    // pixel is brighter than its surroundings.
    return Y / (unit(l) + 0.001f);
}

// Less detail and beauty: the same pixel work, different weights.
void lessDetail(const TaskFuncParams& p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t i, int, int, int m) {
        const float w = sepa::weightW(m, r.area.k);
        float v[3], Y;
        const float ratio = detailRatio(c, v, 0.333333f, r.scratch[i], Y);
        // Turns the ratio around, so pixels brighter than their surroundings are darkened and
        // darker ones lifted. At full weight a ratio of 1.2 gives D = 0.8, and 0.8 gives 1.2.
        const float D = 1.0f + w - w * ratio;
        // 1 at middle grey, falling to 0 at black and white, where F becomes 1 and the pixel is
        // left nearly unchanged.
        const float A = 1.0f - 2.0f * std::fabs(0.5f - Y);
        // Applies the correction a second time, with the ratio as it stands after the first. For w
        // = 1, ratio 1.2 and A = 1: 0.8 x (2 - 0.96) = 0.832.
        const float F = 1.0f - A + A * D * (1.0f + w - w * D * ratio);
        storeDetail(c, v, Y, F);
    });
}

} // namespace

void VX_Task_CalcSPEffects_OriginalBlend(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t i, int, int, int m) {
        // Small products of mask and k shift down to 0, and such pixels are skipped as they would
        // not change.
        const int a = sepa::weightA(m, r.area.k);
        if (a <= 0)
            return;
        const uint16_t* o = r.original + i * 3;
        // The weights add up to 16384, so the result lies between the two pictures and needs no
        // clamp.
        for (int ch = 0; ch < 3; ++ch)
            c[ch] = uint16_t((int(c[ch]) * (16384 - a) + int(o[ch]) * a) >> 14);
    });
}

void VX_Task_CalcSPEffects_Expose_Neg(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t, int, int, int m) {
        const float w = sepa::weightW(m, r.area.k);
        for (int ch = 0; ch < 3; ++ch) {
            const float v = unit(c[ch]);
            // Darkens by the fourth power: at full weight 0.5 becomes about 0.062. A mix of two
            // values within 0..1 needs no clamp.
            const float d = 0.999f * v;
            const float d2 = d * d;
            c[ch] = uint16_t(int((w * (d2 * d2) + (1.0f - w) * v) * 65535.0f));
        }
    });
}

void VX_Task_CalcSPEffects_Expose(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t, int, int, int m) {
        const float w = sepa::weightW(m, r.area.k);
        for (int ch = 0; ch < 3; ++ch) {
            const float v = unit(c[ch]);
            // The offset lifts the lookup off the table's start: black reads entry 65. The minimum
            // guards the top end against rounding.
            const int idx = std::min(65535, int((0.999f * v + 0.001f) * 65535.0f));
            c[ch] = uint16_t(int((w * VX_qurt_table[idx] + (1.0f - w) * v) * 65535.0f));
        }
    });
}

void VX_Task_CalcSPEffects_ColorIntensity(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t, int, int, int m) {
        const int a = sepa::weightA(m, r.area.k);
        const int avg = (int(c[0]) + int(c[1]) + int(c[2])) / 3;
        // Pushes each channel away from the average, up to nearly three times its distance. With a
        // = 8192, (30000, 20000, 10000) becomes (40000, 20000, 0). Results can leave the 16-bit
        // range, hence the clamp.
        for (int ch = 0; ch < 3; ++ch)
            c[ch] = sepa::clamp16(int(c[ch]) + 2 * ((a * (int(c[ch]) - avg)) >> 14));
    });
}

void VX_Task_CalcSPEffects_ColorIntensity_Neg(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t, int, int, int m) {
        const int a = sepa::weightA(m, r.area.k);
        const int avg = (int(c[0]) + int(c[1]) + int(c[2])) / 3;
        // Pulls each channel towards the average: with a = 8192, (30000, 20000, 10000) becomes
        // (25000, 20000, 15000). The average is within range, so no clamp is needed.
        for (int ch = 0; ch < 3; ++ch)
            c[ch] = uint16_t((int(c[ch]) * (16384 - a) + avg * a) >> 14);
    });
}

void VX_Task_CalcSPEffects_OriginalColor(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t i, int, int, int m) {
        const int a = sepa::weightA(m, r.area.k);
        if (a <= 0)
            return;
        const uint16_t* o = r.original + i * 3;
        // Brings the 14-bit weight to 0..1; 16383 gives just under 1, so 1 - u never turns
        // negative.
        const float u = 4.0f * float(a) / 65535.0f;
        const float sum = float(c[0]) + float(c[1]) + float(c[2]);
        const float osum = float(o[0]) + float(o[1]) + float(o[2]);
        // Scales the original to the current brightness, so only its colour returns. An original
        // of (60000, 30000, 30000) over a pixel with sum 60000 gives (30000, 15000, 15000) at full
        // weight. The addends cover a black original.
        const float F = (sum + 0.001f) / (osum + 0.001f) * u;
        for (int ch = 0; ch < 3; ++ch) {
            const float v = float(o[ch]) * F + float(c[ch]) * (1.0f - u);
            // A strongly coloured original scaled up to a bright pixel can pass 65535 in one
            // channel.
            c[ch] = v > 65535.0f ? uint16_t(65535) : uint16_t(int(v));
        }
    });
}

// Sharpens from the luminance map alone, so pixels already rewritten do not affect their
// neighbours. The map must be valid one pixel beyond the effect rectangle, except where the
// picture ends.
void VX_Task_CalcSPEffects_Sharpen(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    const int W = r.area.width, H = r.area.height;
    const uint16_t* L = r.scratch;
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t i, int x, int y, int m) {
        int mx = 0, mn = 65535;
        for (int dy = -1; dy <= 1; ++dy) {
            // Rows and columns beyond the picture repeat the edge pixel.
            const size_t row = size_t(std::clamp(y + dy, 0, H - 1)) * size_t(W);
            for (int dx = -1; dx <= 1; ++dx) {
                const int l = L[row + size_t(std::clamp(x + dx, 0, W - 1))];
                mx = std::max(mx, l);
                mn = std::min(mn, l);
            }
        }
        const int l = L[i];
        // A flat neighbourhood, and a black pixel (whose ratio would be 0 / 0),
        // are only written back through the float conversion.
        if (mx == mn || l == 0) {
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = uint16_t(int(unit(c[ch]) * 65535.0f));
            return;
        }
        const float w = sepa::weightW(m, r.area.k);
        // Local range times 30 on the unit scale, so the limit of 1.5 is reached at a range of
        // about 3277, or 5% of full scale.
        float h = float(mx - mn) * 0.00045777066f;
        float s;
        if (h > 1.5f) {
            h = 1.5f;
            s = -0.5f;
        } else {
            s = 1.0f - h;
        }
        // Measures where the pixel lies within its neighbourhood. With mn = 36000, mx = 40000 and
        // w = 1, a pixel at 40000 gets J = 1.055 and one at 36000 gets 0.914, so the edge grows
        // steeper.
        const float q = h * float(l - (mn >> 1)) / (float((mx >> 1) + 32768 - (mn >> 1)) * unit(l));
        const float J = 1.0f - w + w * (s + q);
        for (int ch = 0; ch < 3; ++ch) {
            const float v = unit(c[ch]);
            // Adds half of the change once more: J = 1.055 multiplies the channel by about 1.083.
            c[ch] = sepa::unitTo16((v * J - v) * 0.5f + v * J);
        }
    });
}

void VX_Task_CalcSPEffects_Blur(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t i, int, int, int m) {
        const int a = sepa::weightA(m, r.area.k);
        // Here scratch holds a blurred RGB picture with three values per pixel, unlike the
        // luminance maps, which are indexed by i alone.
        const uint16_t* b = r.scratch + i * 3;
        for (int ch = 0; ch < 3; ++ch)
            c[ch] = uint16_t((int(c[ch]) * (16384 - a) + int(b[ch]) * a) >> 14);
    });
}

void VX_Task_CalcSPEffects_Details(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t i, int, int, int m) {
        const float w = sepa::weightW(m, r.area.k);
        float v[3], Y;
        const float ratio = detailRatio(c, v, 0.33333f, r.scratch[i], Y);
        const float P = 1.0f - w + w * ratio;
        // Two weighted passes of the ratio. At w = 1 this is its cube: 1.2 gives 1.728 and 0.8
        // gives 0.512. At w = 0 it is 1.
        const float Q = P * (1.0f - w + w * P * ratio);
        // The further Q would move the brightness, the less of it is used. For Y = 0.5 and Q =
        // 1.728, R is 0.636 and S about 1.46.
        const float R = 1.0f - std::fabs(Y - std::min(1.0f, Q * Y));
        const float S = 1.0f - R + R * Q;
        // A parabola, 1 at middle grey and 0 at black and white, so the extremes are hardly
        // touched.
        const float T = 1.0f - 4.0f * (0.5f - Y) * (0.5f - Y);
        const float F = 1.0f - T + T * S;
        storeDetail(c, v, Y, F);
    });
}

// The same pixel work under two names, since the dispatcher macro builds the task name from the
// effect name. The strengths differ only through the factors given there.
void VX_Task_CalcSPEffects_Details_Neg(TaskFuncParams p) { lessDetail(p); }
void VX_Task_CalcSPEffects_Beauty(TaskFuncParams p) { lessDetail(p); }

void VX_Task_CalcSPEffects_Contrast(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t, int, int, int m) {
        const int a = sepa::weightA(m, r.area.k);
        // Stretches the distance from middle grey by up to nearly two. With a = 8192, 40000 lies
        // 7233 above 32767 and ends 10849 above it, at 43616.
        for (int ch = 0; ch < 3; ++ch)
            c[ch] = sepa::clamp16(((int(c[ch]) - 32767) * (16384 + a) >> 14) + 32767);
    });
}

void VX_Task_CalcSPEffects_Contrast_Neg(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t, int, int, int m) {
        const int a = sepa::weightA(m, r.area.k);
        // Shrinks the distance from middle grey instead: with a = 8192, 40000 becomes 36383. At
        // the highest weight the picture is almost flat grey.
        for (int ch = 0; ch < 3; ++ch)
            c[ch] = sepa::clamp16(((int(c[ch]) - 32767) * (16384 - a) >> 14) + 32767);
    });
}

void VX_Task_CalcSPEffects_Redeyes(TaskFuncParams p)
{
    const EffectRecord& r = rec(p);
    sepa::forEachMasked(r.area, p, [&](uint16_t* c, size_t, int, int, int m) {
        const int a = sepa::weightA(m, r.area.k);
        const float R = unit(c[0]);
        const float S = unit(c[1]) + unit(c[2]);
        float h = 0.5f * S;
        if (!(h > 0.0f))
            h = 0.001f;
        const float t = R / h;
        float U = R;
        if (t > 0.5000001f) {
            // The correction grows from a ratio of 0.5 and is complete near 1.83. Red 0.6 over
            // green and blue of 0.2 gives a ratio of 3, so red drops to 0.2. Neutral grey stays as
            // it is, because its red already equals the mean.
            const float u = std::min(1.0f, (t - 0.5000001f) * 0.75f);
            U = (1.0f - u) * R + u * 0.5f * S;
        }
        const int A = U < 0.0f ? 0 : (U > 1.0f ? a * 65535 : a * int(U * 65535.0f));
        // Only red is written; green and blue keep their values.
        c[0] = uint16_t((A + (16384 - a) * int(R * 65535.0f)) >> 14);
    });
}

// The dispatchers differ only in their task, what they need and the weight factor.
#define SEPA_EFFECT(Name, needs, factor)                                                                               \
    void VX_CalcSPEffects_##Name(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,      \
                                 const int* rows)                                                                      \
    {                                                                                                                  \
        dispatchEffect(VX_Task_CalcSPEffects_##Name, data, index, x0, y0, x1, y1, columns, rows, nullptr, needs,       \
                       factor);                                                                                        \
    }
// Variant for effects that read a prepared buffer. The caller must fill it first: RGB for Blur,
// luminance for the others.
#define SEPA_SCRATCH_EFFECT(Name, factor)                                                                              \
    void VX_CalcSPEffects_##Name(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,      \
                                 const int* rows, unsigned short* scratch)                                             \
    {                                                                                                                  \
        dispatchEffect(VX_Task_CalcSPEffects_##Name, data, index, x0, y0, x1, y1, columns, rows, scratch,              \
                       NEEDS_SCRATCH, factor);                                                                         \
    }

// The needs argument must match what the task reads: OriginalBlend and OriginalColor use the
// original picture without a null check of their own.
SEPA_EFFECT(OriginalBlend, NEEDS_ORIGINAL, 1.0f)
SEPA_EFFECT(Expose_Neg, NEEDS_NOTHING, 1.0f)
SEPA_EFFECT(Expose, NEEDS_NOTHING, 1.0f)
SEPA_EFFECT(ColorIntensity, NEEDS_NOTHING, 1.0f)
SEPA_EFFECT(ColorIntensity_Neg, NEEDS_NOTHING, 1.0f)
SEPA_EFFECT(OriginalColor, NEEDS_ORIGINAL, 1.0f)
SEPA_EFFECT(Contrast, NEEDS_NOTHING, 1.0f)
SEPA_EFFECT(Contrast_Neg, NEEDS_NOTHING, 1.0f)
SEPA_EFFECT(Redeyes, NEEDS_NOTHING, 1.0f)
SEPA_SCRATCH_EFFECT(Sharpen, 1.0f)
SEPA_SCRATCH_EFFECT(Blur, 1.0f)
SEPA_SCRATCH_EFFECT(Details, 1.0f)
// less detail at three quarters and beauty at half of the intensity
SEPA_SCRATCH_EFFECT(Details_Neg, 0.75f)
SEPA_SCRATCH_EFFECT(Beauty, 0.5f)

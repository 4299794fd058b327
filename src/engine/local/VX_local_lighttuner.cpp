// Light tuner: the luminance is read as a relief, its slope around each
// pixel estimated with derivative-of-Gaussian weights, and the pixel's colour
// multiplied by the bent cosine between the relief's normal and a light
// direction.
#include "VX_buffers.h"
#include "VX_settings.h"
#include "kernel/VX_kerneltable.h"
#include "local/VX_calc_local_tone.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Shades the picture as if it were a lit surface. The driver builds the float luminance plane,
// then the derivative weights and the cosine table, and starts the main pass last, because
// lightFactor reads all three for each pixel. Neighbours come from the luminance plane and not
// from the picture, so writing a pixel can't alter the slope found for a later one. The tasks
// share the static TaskParamsV and tables such as localexp and VX_temp_table, so two runs must not
// overlap.
struct LightTunerV : VX_LocalTaskV {
    float light[3] = {0.0f, 0.0f, 0.1f}; // lightx, lighty, lightz
    float lightexponent = 1.0f;
    float* lumpicf = nullptr;
};

TaskFuncParams TaskParams;
LightTunerV TaskParamsV;

constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;
// The derivative kernel holds offsets up to this radius.
constexpr int kMaxRadius = 50;

// The downcast holds only for tasks bound to a LightTunerV, as the driver below does.
const LightTunerV& rec(const TaskFuncParams& t)
{
    return static_cast<const LightTunerV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

// Signed derivative weight of offset j and its absolute value.
inline const float* signedKernel() { return localexp + kMaxRadius; }
// With offsets of at most 50 this table covers entries 1001 to 1101 of localexp, clear of the
// signed weights at 0 to 100.
inline const float* absKernel() { return localexp + 1051; }

// The relighting factor of pixel (x, y): |cos|^e x (1 + e / 2) between the
// luminance relief's normal and the light.
inline float lightFactor(const LightTunerV& v, const int16_t* lx, int x, int y)
{
    const int r = v.kernelsize;
    const size_t w = size_t(v.width);
    const float* L = v.lumpicf;
    const float L0 = L[size_t(y) * w + size_t(x)];
    const float* k = signedKernel();
    const float* ka = absKernel();
    float Sx = 0.0f, Ax = 0.0f, Sy = 0.0f, Ay = 0.0f;
    // Rows outside the picture are left out, not repeated; the division by Ay makes up for their
    // missing weight.
    const int dy0 = std::max(-r, -y), dy1 = std::min(r, v.height - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy) {
        // Rows wider than the kernel's reach read no weight from outside it.
        const int H = std::clamp(int(lx[VX_MAX_KERNEL_HEIGHT + dy]), 0, r);
        const float* row = L + size_t(y + dy) * w;
        float rowSum = 0.0f;
        int cols = 0;
        if (v.wrap) {
            for (int dx = -H; dx <= H; ++dx) {
                // Where luminance rises to the right, d is negative at dx > 0 and positive at dx <
                // 0. The signed weight makes both terms negative, so gx leans away from the
                // brighter side.
                const float d = L0 - row[v.wrap[x + dx]];
                Sx += d * k[dx];
                Ax += ka[dx];
                rowSum += d;
                ++cols;
            }
        } else {
            const int dx0 = std::max(-H, -x), dx1 = std::min(H, v.width - 1 - x);
            for (int dx = dx0; dx <= dx1; ++dx) {
                const float d = L0 - row[x + dx];
                Sx += d * k[dx];
                Ax += ka[dx];
                rowSum += d;
                ++cols;
            }
        }
        // The vertical weight is the same along a row, so the differences are summed first and
        // weighted once; Ay counts that weight once per column read.
        Sy += rowSum * k[dy];
        Ay += float(cols) * ka[dy];
    }
    // Dividing by the summed absolute weights cancels the kernel's scale. With no weight at all
    // the plain sum stands, which avoids dividing by zero.
    const float gx = Ax > 0.0f ? Sx / Ax : Sx;
    const float gy = Ay > 0.0f ? Sy / Ay : Sy;
    const float* l = v.light;
    // The normal is (gx, gy, 1), so a flat area yields light z over the light's length. The fixed
    // z of 0.1 keeps that length above zero.
    const float a = (l[0] * gx + l[1] * gy + l[2]) /
                    (std::sqrt(gx * gx + gy * gy + 1.0f) * std::sqrt(l[0] * l[0] + l[1] * l[1] + l[2] * l[2]));
    return VX_temp_table[VX_LocalUnitIndex(std::fabs(a))];
}

// Both variants use the same factor. The reduced one writes the scaled channels straight out; the
// full one passes the relighting as a callback to VX_LocalFullPixel.
template <bool Reduced> void lightRows(TaskFuncParams t)
{
    const LightTunerV& v = rec(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            const uint16_t* src = v.source + i;
            uint16_t* out = v.dest + i;
            if constexpr (Reduced) {
                const float f = lightFactor(v, p->lx, x, y);
                for (int c = 0; c < 3; ++c)
                    out[c] = VX_LocalTo16(float(src[c]) * f);
            } else {
                VX_LocalFullPixel(v, p, x, y, src, out, [&](float3 c) {
                    const float f = lightFactor(v, p->lx, x, y);
                    return float3{c.x * f, c.y * f, c.z * f};
                });
            }
        }
}

} // namespace

// The float luminance 0..1 of a row band (14-bit weights).
void VX_TaskPre2_calcPixelLightTuner(TaskFuncParams t)
{
    const LightTunerV& v = rec(t);
    const VX_Params* p = t.params;
    const int64_t wr = VX_truncToInt(p->lumr * 16384.0f), wg = VX_truncToInt(p->lumg * 16384.0f),
                  wb = VX_truncToInt(p->lumb * 16384.0f);
    const size_t w = size_t(v.width);
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i) {
        const uint16_t* c = v.source + 3 * i;
        // Weights 0.25, 0.5 and 0.25 become 4096, 8192 and 4096, so white stays 65535 after the
        // shift. The clamp catches weights that are negative or sum to more than 1.
        const int64_t l = std::clamp<int64_t>((c[0] * wr + c[1] * wg + c[2] * wb) >> 14, 0, 65535);
        v.lumpicf[i] = float(l) * VX_LOCAL_INV65535;
    }
}

void VX_TaskPre1_calcPixelLightTuner(TaskFuncParams t)
{
    const float e = rec(t).lightexponent;
    // The band counts table entries here, not rows. With e = 1.001 a cosine of 0.5 gives about 0.5
    // x 1.5 = 0.75.
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp_table[i] = powf(float(i) * VX_LOCAL_INV65535, e) * (e * 0.5f + 1.0f);
}

void VX_Task_calcPixelLightTuner(TaskFuncParams t) { lightRows<false>(t); }
void VX_Task_calcPixelLightTunerReduced_split(TaskFuncParams t) { lightRows<true>(t); }

int VX_LightTunerRadius(const VX_Params* params)
{
    const float r0 = 50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier;
    // The cap comes before the conversion because a float too large for int has no defined result.
    // A slider of 0.4 at scale 0.5 and multiplier 1 gives radius 10; zero or less ends as 1, so
    // the driver never divides by a zero r * r.
    const int r = r0 > 0.0f ? int(std::min(r0, 1.0e6f)) : 0;
    return std::clamp(r, 1, kMaxRadius);
}

int VX_calcPixelLightTuner(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned, unsigned, VX_Params* params)
{
    LightTunerV& v = TaskParamsV;
    // Clears what an earlier run left behind, such as a wrap pointer that would send lightFactor
    // down the panorama branch.
    v = LightTunerV{};
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    const int r = VX_LightTunerRadius(params);
    const float u = float(r * r);

    // A pixel takes six bytes in the picture, so bytes / 6 is the pixel count, with one float for
    // each.
    auto* lumpicf = static_cast<float*>(VX_UpdateBuffer(uint64_t(bytes / 6) * sizeof(float)));
    VX_LocalWrapTable wrap;
    if (!lumpicf || (VX_UI_GetPanoramaMode() == 1 && !wrap.build(w, r, &v.wrap)))
        return VX_OUTOFMEMORY;
    VX_calcPrepareGeometry(w, h, kGeometryRow, params);

    v.geometryRow = kGeometryRow;
    v.source = source;
    v.dest = destination;
    v.lumpicf = lumpicf;
    v.kernelsize = r;
    v.kernelstep = 1;
    VX_LocalReadCombo(v, params, kComboRow);
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunPreparationPass(VX_TaskPre2_calcPixelLightTuner, TaskParams, h);

    // Derivative-of-Gaussian weights, signed and absolute.
    const float pi = 3.14159265f;
    for (int j = -r; j <= r; ++j) {
        // For r = 2 the weights are about 0.062 at offset 1 and 0.029 at offset 2, negative on the
        // left and upper side.
        const float kj = VX_sign(float(j)) * std::exp(-float(j * j) / u) / (u * pi);
        localexp[kMaxRadius + j] = kj;
        localexp[1051 + j] = std::fabs(kj);
    }
    // Must be set before the table pass, which reads it; the 0.001 keeps the exponent above zero
    // when the slider is 0.
    v.lightexponent = 2.0f * params->p[1][0] + 0.001f;
    VX_RunTablePass(VX_TaskPre1_calcPixelLightTuner, TaskParams, 65536);
    // A slider at 0.5 puts the light straight above. At 1 the x part is 0.25, and with y centred a
    // flat area's cosine drops to 0.1 / 0.269, about 0.37.
    v.light[0] = (params->p[2][0] - 0.5f) * 0.5f;
    v.light[1] = 0.5f * (params->p[2][1] - 0.5f);
    v.light[2] = 0.1f;

    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? VX_Task_calcPixelLightTuner
                                                   : VX_Task_calcPixelLightTunerReduced_split,
                   TaskParams, h, 1);
    return VX_SUCCESS;
}

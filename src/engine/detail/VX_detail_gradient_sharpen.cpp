// Gradient sharpen: an unsharp mask whose blur follows the structure. The
// gradient of a strongly blurred luminance gives each pixel a direction; the
// picture is averaged along it and across it, and the pixel is pushed away
// from that mean, weighted by the local detail, held back where the
// luminance would change much, and optionally limited to the luminance.
#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_interpol.h"
#include "VX_settings.h"
#include "detail/VX_calc_detail_gradient.h"
#include "image/VX_blur.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

// Fills one shared task block and runs two row passes over it: the first writes a luminance
// picture, the second reads that, a blurred copy of it and the source. Results go into a separate
// buffer that is copied to the destination once the main pass has ended. The driver must set the
// fields a pass reads before starting that pass. Both blocks live at file level, so two runs at
// once would overwrite each other's state.
TaskFuncParams TaskParams;
VX_GradientSharpenTaskV TaskParamsV;

// The cast down from VX_LocalTaskV holds only while the bound block really is a
// VX_GradientSharpenTaskV, as the driver's TaskParamsV is.
const VX_GradientSharpenTaskV& srec(const TaskFuncParams& t)
{
    return static_cast<const VX_GradientSharpenTaskV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

// Sample positions of absurd settings stay finite and inside the int range;
// ordinary positions pass unchanged (the sampler clamps them to the picture).
inline float holdPosition(float v) { return v > -1.0e6f ? (v < 1.0e6f ? v : 1.0e6f) : -1.0e6f; }

// The most samples one direction takes; only absurd strengths come near it.
constexpr int kMaxSteps = 1024;

inline float notNaN(float v) { return v == v ? v : 0.0f; }

template <bool Reduced> void sharpenRows(TaskFuncParams t)
{
    const VX_GradientSharpenTaskV& v = srec(t);
    const VX_Params* params = t.params;
    const int W = v.width, H = v.height;
    const size_t w = size_t(W);
    // At least 1, so that a kernel size of 1 still compares direct neighbours; size 25 gives k =
    // 12.
    const int k = std::max(1, v.kernelsize / 2);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float gscale = 200.0f / 65535.0f;
    for (int y = t.y0; y < t.y1; ++y) {
        const int dy0 = std::max(-k, -y), dy1 = std::min(k, H - 1 - y);
        const int ry0 = std::max(-2, -y), ry1 = std::min(2, H - 1 - y);
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            const auto pixel = [&](float3 c) {
                // gradient of the blurred luminance over the clipped window
                const int dx0 = std::max(-k, -x), dx1 = std::min(k, W - 1 - x);
                const int64_t J = v.blurpic[i];
                int64_t gxi = 0, gyi = 0;
                // Brighter pixels on the right make gxi positive, brighter rows below make gyi
                // positive. With J = 100, 90 on the left and 110 on the right, left is 10, right
                // is -10 and the row adds 20 to gxi.
                for (int dy = dy0; dy <= dy1; ++dy) {
                    const uint16_t* row = v.blurpic + size_t(y + dy) * w + size_t(x);
                    int64_t left = 0, right = 0, all = 0;
                    for (int dx = dx0; dx < 0; ++dx)
                        left += J - row[dx];
                    for (int dx = 1; dx <= dx1; ++dx)
                        right += J - row[dx];
                    all = left + right; // the centre column adds J - J = 0
                    gxi += left - right;
                    gyi += dy < 0 ? all : (dy > 0 ? -all : 0);
                }
                // Dividing by the clipped area gives border pixels a mean over the cells they
                // have. gx and gy are a reach in pixels: a mean of 3277 scales to about 10, which
                // kernel size 3 and strength 1 turn into 30.
                const float cells = float((dy1 - dy0 + 1) * (dx1 - dx0 + 1));
                const float gx = float(gxi) * gscale / cells * float(v.kernelsize) * v.strength;
                const float gy = float(gyi) * gscale / cells * float(v.kernelsize) * v.strength;

                // means along the gradient and across it
                const float fx = float(x), fy = float(y);
                const float dX = (fx + gx) - (fx - gx);
                const float dY = (fy + gy) - (fy - gy);
                // The double root is the square root of the line's length, so the sample count
                // grows slower than the reach: gx = 50, gy = 0 gives length 100 and n = 10. A NaN
                // ends as n = 1 and an infinite length as kMaxSteps, without being converted to
                // int.
                const float len = std::sqrt(std::sqrt(dX * dX + dY * dY));
                const int n = len >= 1.0f ? (len < float(kMaxSteps) ? int(len) : kMaxSteps) : 1;
                int sum[3] = {0, 0, 0};
                for (int s = 0; s <= n; ++s) {
                    const float fs = float(s);
                    VX_tex2D16intBilinearAddToInt(W, H, v.source, &sum[0], &sum[1], &sum[2],
                                                  holdPosition(fx - gx + fs * dX / float(n)),
                                                  holdPosition(fy - gy + fs * dY / float(n)));
                    // The same line turned by 90 degrees, from (x - gy, y + gx) to (x + gy, y -
                    // gx). Each line takes n + 1 samples, both ends included, hence the divisor 2
                    // * n + 2.
                    VX_tex2D16intBilinearAddToInt(W, H, v.source, &sum[0], &sum[1], &sum[2],
                                                  holdPosition(fx - gy + fs * dY / float(n)),
                                                  holdPosition(fy + gx - fs * dX / float(n)));
                }
                const float samples = float(2 * n + 2);
                const float cc[3] = {c.x, c.y, c.z};
                float s1[3];
                // detail of the 5 x 5 luminance block
                const int Q = v.lumpic[i];
                const int rx0 = std::max(-2, -x), rx1 = std::min(2, W - 1 - x);
                int A = 0;
                for (int dy = ry0; dy <= ry1; ++dy) {
                    const uint16_t* row = v.lumpic + size_t(y + dy) * w + size_t(x);
                    for (int dx = rx0; dx <= rx1; ++dx)
                        A += std::abs(Q - int(row[dx]));
                }
                const float cells5 = float((ry1 - ry0 + 1) * (rx1 - rx0 + 1));
                // A mean difference of 0.04 has the root 0.2, which a detail weight of 0.5 turns
                // into d = 0.6. Weight 0 gives 1 for every pixel; weight 1 leaves a flat block
                // unsharpened.
                const float d = (std::sqrt(float(A) / cells5 * VX_LOCAL_INV65535) - 1.0f) * v.detailweight + 1.0f;
                for (int ch = 0; ch < 3; ++ch) {
                    const float m = float(sum[ch]) * VX_LOCAL_INV65535 / samples;
                    const float sh = cc[ch] - (m - cc[ch]) * v.strength;
                    s1[ch] = cc[ch] * (1.0f - d) + sh * d;
                }
                // hold back large luminance changes
                float a = 1.0f - std::fabs(lr * s1[0] + lg * s1[1] + lb * s1[2] - float(Q) * VX_LOCAL_INV65535);
                // A luminance change of 0.2 leaves a = 0.8, cubed 0.512; changeprotect 0.5 makes
                // that 0.756, and 0 lets the full change pass.
                a = a * a * a * v.changeprotect + (1.0f - v.changeprotect);
                float s2[3];
                for (int ch = 0; ch < 3; ++ch)
                    s2[ch] = cc[ch] * (1.0f - a) + s1[ch] * a;
                // luminance-only share along the pixel's own colour direction
                const float3 u = VX_normalize(c);
                float lu = lr * u.x + lg * u.y + lb * u.z;
                // The negated test catches NaN as well as zero, so the division below has a
                // positive divisor.
                if (!(lu > 0.0f))
                    lu = 0.001f;
                // L2 is the length along u that carries the luminance of s2, times lumshare: a
                // share of 1 keeps the pixel's own colour direction, 0 returns s2 as it is.
                const float L2 = (lr * s2[0] + lg * s2[1] + lb * s2[2]) / lu * v.lumshare;
                const float keep = 1.0f - v.lumshare;
                return float3{u.x * L2 + s2[0] * keep, u.y * L2 + s2[1] * keep, u.z * L2 + s2[2] * keep};
            };
            const uint16_t* src = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            if constexpr (Reduced) {
                VX_LocalStore(out, pixel(VX_LocalFloat3(src)));
            } else {
                VX_LocalFullPixel(v, params, x, y, src, out, [&](float3 c0) {
                    const float3 r = pixel(c0);
                    return float3{std::clamp(r.x, 0.0f, 1.0f), std::clamp(r.y, 0.0f, 1.0f),
                                  std::clamp(r.z, 0.0f, 1.0f)};
                });
            }
        }
    }
}

// Frees both pictures on each return of the driver; free accepts the null of one that was not
// allocated.
struct Buffers {
    uint16_t* lumpic = nullptr;
    uint16_t* blurpic = nullptr;
    ~Buffers()
    {
        std::free(lumpic);
        std::free(blurpic);
    }
};

} // namespace

VX_GradientSharpenSettings VX_GradientSharpenSettingsOf(const VX_Params* params, int width)
{
    VX_GradientSharpenSettings s;
    // held to the widest kernel so that absurd radii stay countable
    s.kernelsize =
        std::clamp(VX_truncToInt(24.0f * params->p[0][0] * params->previewscalingfactor), 0, 2 * VX_MAX_KERNEL_HEIGHT) +
        1;
    // NaN and values up to 0 give strength 0; p1 = 0.25 gives 2, and the cap limits the result to
    // 4000.
    const float p1 = params->p[1][0];
    s.strength = p1 > 0.0f ? 4.0f * std::sqrt(std::min(p1, 1.0e6f)) : 0.0f;
    // Cut to whole percent: 0.505 counts as 50, which at a width of 4000 gives a blur radius of
    // 1500.
    const float a = float(VX_truncToInt(100.0f * params->p[2][0]));
    s.blurradius = std::max(3, VX_truncToInt(0.75f * float(width) * a / 100.0f));
    s.changeprotect = notNaN(params->p[3][0]);
    s.detailweight = notNaN(params->p[4][0]);
    s.lumshare = notNaN(params->p[5][0]);
    return s;
}

void VX_TaskPre2_calcPixelGradientSharpen(TaskFuncParams t) { VX_LocalTaskLuminance(t); }
void VX_Task_calcPixelGradientSharpen(TaskFuncParams t) { sharpenRows<false>(t); }
void VX_Task_calcPixelGradientSharpenReduced(TaskFuncParams t) { sharpenRows<true>(t); }

int VX_calcPixelGradientSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned, unsigned, VX_Params* params)
{
    VX_GradientSharpenTaskV& v = TaskParamsV;
    v = VX_GradientSharpenTaskV{};
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int W = v.width, H = v.height;
    const VX_GradientSharpenSettings s = VX_GradientSharpenSettingsOf(params, W);

    Buffers b;
    b.lumpic = static_cast<uint16_t*>(std::malloc(bytes / 3));
    b.blurpic = b.lumpic ? static_cast<uint16_t*>(std::malloc(bytes / 3)) : nullptr;
    // Each allocation depends on the one before, so the single test below covers all three. The
    // main pass samples the source away from the pixel it writes, so it needs an output of its own
    // when source and destination are the same.
    auto* result = b.blurpic ? static_cast<uint16_t*>(VX_UpdateBuffer(bytes)) : nullptr;
    if (!result)
        return VX_OUTOFMEMORY;

    VX_calcPrepareGeometry(W, H, 7, params);
    v.source = source;
    v.lumpic = b.lumpic;
    // The tasks reach v through a pointer, so the main pass sees the fields set further down
    // without a second binding.
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunPreparationPass(VX_TaskPre2_calcPixelGradientSharpen, TaskParams, H);
    // The unblurred luminance must survive: the main pass takes the 5 x 5 detail and the luminance
    // change from it.
    std::memcpy(b.blurpic, b.lumpic, bytes / 3);
    // a failing blur leaves the unblurred copy: the gradient is then measured on it
    VX_MT_BlurUnsignedShortBufferKernelSize(s.blurradius, 3, W, H, b.blurpic, b.blurpic, 2, 2);

    v.kernelsize = s.kernelsize;
    v.strength = s.strength;
    v.changeprotect = s.changeprotect;
    v.detailweight = s.detailweight;
    v.lumshare = s.lumshare;
    v.geometryRow = 7;
    VX_LocalReadCombo(v, params, 6);
    v.blurpic = b.blurpic;
    v.dest = result;
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? VX_Task_calcPixelGradientSharpen
                                                   : VX_Task_calcPixelGradientSharpenReduced,
                   TaskParams, H, 1);
    VX_LocalCopyResult(destination, result, bytes);
    return VX_SUCCESS;
}

// Flatten luminance: a desaturated, locally evened-out copy of the picture is
// mixed into flat areas whose brightness lies near a chosen colour's
// luminance, and laid over the source by layer mode and region shapes.
#include "VX_settings.h"
#include "colour/VX_calc_colour.h"
#include "image/VX_blur.h"
#include "local/VX_calc_local.h"
#include "local/VX_calc_local_soft.h"
#include "local/VX_local_soft.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace
{

// Per-call record for the two passes below: the gradient pass fills flatpic and meanpic, one value
// per pixel, and the mixing pass reads both while rewriting result, which has three values per
// pixel. It owns none of these buffers.
struct FlattenV : VX_LocalTaskV {
    uint16_t* flatpic = nullptr;
    uint16_t* meanpic = nullptr;
    uint16_t* result = nullptr;
    float gamma = 1.0f;
};

TaskFuncParams TaskParams;
FlattenV TaskParamsV;

const FlattenV& rec(const TaskFuncParams& t)
{
    // The untyped pointer is read as the base record first and only then narrowed, so the tasks
    // here must be bound to a FlattenV.
    return static_cast<const FlattenV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

constexpr int kComboRow = 4;
constexpr int kGeometryRow = 5;

// Frees the working buffers on every way out of the driver, including the early error returns;
// free accepts the null of a failed allocation.
struct Buffers {
    uint16_t* result = nullptr;
    uint16_t* flat = nullptr;
    uint16_t* mean = nullptr;
    VX_Params* block = nullptr;
    ~Buffers()
    {
        std::free(result);
        std::free(flat);
        std::free(mean);
        std::free(block);
    }
};

} // namespace

// Measures flatness as the mean absolute difference between a pixel's channel sum and those in a
// window reaching 3 pixels each way. Mean differences up to 0.025 of full scale give 65535 (flat),
// and from about 0.27 upwards give 0. It writes only its own rows, so bands can run independently.
void VX_TaskGrad_calcPixelFlattenLuminance(TaskFuncParams t)
{
    const FlattenV& v = rec(t);
    const int w = v.width, h = v.height;
    const auto sum = [&](int x, int y) {
        const uint16_t* c = v.source + 3 * (size_t(y) * size_t(w) + size_t(x));
        return int(c[0]) + int(c[1]) + int(c[2]);
    };
    for (int y = t.y0; y < t.y1; ++y) {
        const int y0 = std::max(0, y - 3), y1 = std::min(h - 1, y + 3);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - 3), x1 = std::min(w - 1, x + 3);
            const int S = sum(x, y);
            int64_t D = 0;
            for (int yy = y0; yy <= y1; ++yy)
                for (int xx = x0; xx <= x1; ++xx)
                    D += std::abs(sum(xx, yy) - S);
            // The window is cut at the picture's edges, so the divisor is the real pixel count: 49
            // inside, 16 in a corner.
            const int n = (x1 - x0 + 1) * (y1 - y0 + 1);
            const float g = (float(D / 3) / float(n) * VX_LOCAL_INV65535 - 0.025f) / 0.975f;
            // With g = 0.04 the root gives f = 0.4, so about 60% flatness remains; g of 0.25 or
            // more leaves none.
            const float f = std::clamp(2.0f * sqrtf(std::clamp(g, 0.0f, 1.0f)), 0.0f, 1.0f);
            const size_t k = size_t(y) * size_t(w) + size_t(x);
            v.flatpic[k] = uint16_t((1.0f - f) * 65535.0f);
            v.meanpic[k] = uint16_t(S / 3);
        }
    }
}

// Fills the mixing weight by brightness: 16383 * q at yc, falling to 0 at distance W. The root
// keeps the peak broad: at three quarters of W half the weight is left.
void VX_table_calcPixelFlattenLuminance(float yc, float q, float t)
{
    yc = VX_SoftValue(yc);
    q = VX_LocalSlider(q);
    // W runs from 0.1 to 0.25, so the division below never meets zero.
    const float W = 0.1f + 0.15f * VX_LocalSlider(t);
    for (int i = 0; i < 65536; ++i) {
        const float d = std::clamp(std::fabs(yc - float(i) / 65535.0f), 0.0f, W);
        VX_itemp_table[i] = int(std::clamp(sqrtf(1.0f - d / W), 0.0f, 1.0f) * 16383.0f * q);
    }
}

// Needs the finished table, flatpic and meanpic. It overwrites result in place, so it must run
// exactly once per picture.
void VX_Task2_calcPixelFlattenLuminance(TaskFuncParams t)
{
    const FlattenV& v = rec(t);
    const size_t w = size_t(v.width);
    for (size_t k = size_t(t.y0) * w; k < size_t(t.y1) * w; ++k) {
        const int wv = VX_itemp_table[v.meanpic[k]];
        const int a = v.flatpic[k] >> 2;
        for (size_t i = 3 * k; i < 3 * k + 3; ++i) {
            const int s = v.source[i];
            const int P = VX_LocalTo16(powf(float(v.result[i]) * VX_LOCAL_INV65535, v.gamma) * 65535.0f);
            // Weights are 14-bit fractions that stay below 16384, so the products fit an int. With
            // s = 40000, P = 20000 and wv = a = 8192, mixed is 30000 and the stored value 35000.
            const int mixed = ((16384 - wv) * s + wv * P) >> 14;
            v.result[i] = uint16_t((mixed * a + s * (16384 - a)) >> 14);
        }
    }
}

int VX_calcPixelFlattenLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    FlattenV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    Buffers b;
    b.result = static_cast<uint16_t*>(std::malloc(bytes));
    b.flat = static_cast<uint16_t*>(std::malloc(bytes / 3));
    b.mean = static_cast<uint16_t*>(std::malloc(bytes / 3));
    b.block = static_cast<VX_Params*>(std::malloc(sizeof(VX_Params)));
    if (!b.result || !b.flat || !b.mean || !b.block)
        return VX_OUTOFMEMORY;

    // Sliders held to their travel 0..1 (NaN counts as 0).
    const float q = VX_LocalSlider(params->p[0][0]);
    const float t = VX_LocalSlider(params->p[1][0]);
    const float z = VX_LocalSlider(params->p[2][0]);
    // The sub-filters get their settings through this copy, because the caller's block is still
    // read below for the chosen colour and the final composite.
    VX_Params& P = *b.block;
    std::memcpy(&P, params, sizeof(VX_Params));
    // Each of the two sub-filters gets half the progress span, and the start moves on after each.
    progressdelta *= 0.5f;

    // Desaturation, down to grey at full strength.
    const float flat[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    P.p[0][0] = 0.25f - 0.25f * q;
    VX_ParamsCurveRow(&P, 1, flat);
    VX_ParamsPlainLayerRow(&P, 2);
    VX_ParamsZeroRow(&P, 3);
    if (VX_calcPixelColorIntensity(width, height, source, b.result, srcBpp, dstBpp, &P) != VX_SUCCESS)
        return VX_OUTOFMEMORY;
    progressstart += progressdelta;

    // Soft detail at its most negative setting evens out the local brightness.
    P.p[0][0] = t;
    P.p[1][0] = 0.0f;
    VX_ParamsCurveRow(&P, 2, flat);
    VX_ParamsPlainLayerRow(&P, 3);
    VX_ParamsZeroRow(&P, 4);
    if (VX_calcPixelSoftDetail(width, height, b.result, b.result, srcBpp, dstBpp, &P) != VX_SUCCESS)
        return VX_OUTOFMEMORY;
    progressstart += progressdelta;

    // Clears what the shared record held before; width and height were saved in w and h earlier.
    v = FlattenV{};
    v.width = w;
    v.height = h;
    v.source = source;
    v.flatpic = b.flat;
    v.meanpic = b.mean;
    v.result = b.result;
    // Exponent from 1.95 at z = 0 (darker) through 1.0 at 0.5 (unchanged) to 0.05 at 1 (much
    // lighter).
    v.gamma = (1.0f - z) * 1.9f + 0.05f;
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunMainPass(VX_TaskGrad_calcPixelFlattenLuminance, TaskParams, h, 0);
    // Softens the flatness map in place so the effect fades across borders; it has to follow the
    // gradient pass and precede the mixing.
    if (VX_MT_BlurUnsignedShortBufferKernelSize(2, 2, w, h, b.flat, b.flat, 2, 2) != VX_SUCCESS)
        return VX_OUTOFMEMORY;

    const float yc = params->lumr * VX_LocalSlider(params->p[3][2]) + params->lumg * VX_LocalSlider(params->p[3][3]) +
                     params->lumb * VX_LocalSlider(params->p[3][4]);
    VX_table_calcPixelFlattenLuminance(yc, q, t);
    VX_RunMainPass(VX_Task2_calcPixelFlattenLuminance, TaskParams, h, 0);

    VX_LocalFinishComposite(params, kComboRow, kGeometryRow, w, h, source, destination, b.result, bytes,
                            VX_Task_calcPixelFlattenLuminance);
    return VX_SUCCESS;
}

// Aura: each channel darkened by a power curve, a strongly blurred copy of the
// source screened over it, and the result's luminance range stretched by the
// automatic black and white point.
#include "VX_message.h"
#include "VX_settings.h"
#include "analysis/VX_statistics.h"
#include "image/VX_blur.h"
#include "local/VX_calc_local.h"
#include "local/VX_calc_local_soft.h"
#include "local/VX_local_soft.h"
#include "tone/VX_calc_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace
{

// Adds the power-curve exponent to the shared task record; 1 leaves the channels undarkened.
struct AuraV : VX_LocalTaskV {
    float gamma = 1.0f;
};

// Shared by every entry point below, as is VX_temp_table, so one aura run must finish before the
// next one starts.
TaskFuncParams TaskParams;
AuraV TaskParamsV;

// Reads the untyped record pointer back as the base type first and only then casts down, so it is
// valid only for tasks bound to an AuraV.
const AuraV& rec(const TaskFuncParams& t)
{
    return static_cast<const AuraV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

inline float screen(float g, float b, float I) { return g + ((1.0f - (1.0f - g) * (1.0f - b)) - g) * I; }

// The run on a blurred copy the caller provides; `work` is the blur's scratch
// (null: the blur allocates its own). -1 when the blur cannot run.
int runAura(int passes, int w, int h, unsigned short* source, unsigned short* destination, unsigned srcBpp,
            unsigned dstBpp, VX_Params* params, uint16_t* blurred, uint16_t* work)
{
    AuraV& v = TaskParamsV;
    float shapes[VX_MAX_PARAMETERSETS];
    // Saved now because every row of the block is cleared after the main pass, while the black and
    // white point still needs these shapes.
    std::memcpy(shapes, params->p[kGeometryRow], sizeof shapes);

    const int m = VX_GaussSmoothRadius(params->p[0][0], w, h);
    // Blurred first: a blur that cannot run leaves picture and block as they were.
    const int blur = work
                         ? VX_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(m, passes, w, h, source, blurred, 6, 6, work)
                         : VX_MT_BlurUnsignedShort3BufferKernelSize(m, passes, w, h, source, blurred, 6, 6);
    if (blur != VX_SUCCESS)
        return VX_OUTOFMEMORY;

    VX_calcPrepareGeometry(w, h, kGeometryRow, params);
    // Clears values left by an earlier run, including the size the driver stored. That is why w
    // and h arrive by value and are written back here.
    v = AuraV{};
    v.width = w;
    v.height = h;
    v.kernelsize = m;
    v.kernelstep = params->loopstep;
    v.strength = VX_SoftValue(params->p[1][0]);
    // A soft value of 0.5 gives gamma 2.5, which takes a channel of 0.5 down to about 0.18.
    v.gamma = 1.0f + 3.0f * VX_SoftValue(params->p[2][0]);
    v.source = source;
    v.dest = destination;
    v.blurpic = blurred;
    v.geometryRow = kGeometryRow;
    VX_LocalReadCombo(v, params, kComboRow);
    VX_LocalBindTasks(TaskParams, params, v);
    // Both main tasks look the curve up in VX_temp_table, so it has to be complete before either
    // starts.
    VX_RunTablePass(VX_TaskPre1_calcPixelGaussAura, TaskParams, 65536);
    // A pixel needs only its own source value and the separate blurred copy, so source and
    // destination may be the same buffer.
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? VX_Task_calcPixelGaussAura : VX_Task_calcPixelGaussAuraReduced,
                   TaskParams, h, 4);

    // The block now drives the black and white point: plain layer at 100 %
    // and the aura's region shapes in row 1.
    for (auto& row : params->p)
        std::fill(std::begin(row), std::end(row), 0.0f);
    params->p[0][1] = 100.0f;
    std::memcpy(params->p[1], shapes, sizeof shapes);
    // Measures the finished aura, so it has to follow the main pass; the limits go into the block
    // that the next call receives.
    VX_UI_GetMinMaxLuminance(destination, &params->lummin, &params->lummax, float(w), float(h));
    VX_calcPixelautomaticbwpoint(unsigned(w), unsigned(h), destination, destination, srcBpp, dstBpp, params);
    return VX_SUCCESS;
}

} // namespace

// Here y0 and y1 are table indices, not picture rows. Entry i holds (i / 65535)^gamma, so with
// gamma 2 entry 32768 is about 0.25.
void VX_TaskPre1_calcPixelGaussAura(TaskFuncParams t)
{
    const float g = rec(t).gamma;
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp_table[i] = powf(float(i) * VX_LOCAL_INV65535, g);
}

// Supplies only the aura colour of a pixel; VX_LocalFullPixel receives it as a callback together
// with the position, source and destination.
void VX_Task_calcPixelGaussAura(TaskFuncParams t)
{
    const AuraV& v = rec(t);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            VX_LocalFullPixel(v, t.params, x, y, v.source + i, v.dest + i, [&](float3 c) {
                const float3 b = VX_LocalFloat3(v.blurpic + i);
                const auto ch = [&](float s, float bl) {
                    const float g = VX_temp_table[VX_LocalUnitIndex(s)];
                    return std::clamp(screen(g, bl, v.strength), 0.0f, 1.0f);
                };
                return float3{ch(c.x, b.x), ch(c.y, b.y), ch(c.z, b.z)};
            });
        }
}

// Used when no full task is needed. All three channels get the same arithmetic, so the band is
// walked as one flat run of values, and each 16-bit source value is itself a valid table index.
void VX_Task_calcPixelGaussAuraReduced(TaskFuncParams t)
{
    const AuraV& v = rec(t);
    const size_t first = 3 * size_t(t.y0) * size_t(v.width);
    const size_t end = 3 * size_t(t.y1) * size_t(v.width);
    for (size_t i = first; i < end; ++i) {
        const float g = VX_temp_table[v.source[i]];
        const float r = screen(g, float(v.blurpic[i]) * VX_LOCAL_INV65535, v.strength);
        // Out-of-range results are settled before the conversion, so VX_LocalTo16 sees only 0 to
        // 65535.
        v.dest[i] = r < 0.0f ? 0 : (r > 1.0f ? 65535 : VX_LocalTo16(r * 65535.0f));
    }
}

int VX_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, TaskParamsV, bytes);
    // Success with zero bytes means there is nothing to process, so no buffer is requested.
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    auto* blurred = static_cast<uint16_t*>(std::malloc(bytes));
    if (!blurred)
        return VX_OUTOFMEMORY;
    // The null scratch makes the blur allocate its own.
    const int r = runAura(passes, TaskParamsV.width, TaskParamsV.height, source, destination, srcBpp, dstBpp, params,
                          blurred, nullptr);
    std::free(blurred);
    return r;
}

// Runs four blur passes and leaves the caller's block rewritten for the black and white point;
// VX_calcPixelGaussAuraOnCopy avoids that.
int VX_calcPixelGaussAura(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return VX_calcPixelGaussAura_Calc(4, width, height, source, destination, srcBpp, dstBpp, params);
}

int VX_ITER_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                                    unsigned short* destination, unsigned srcBpp, unsigned dstBpp, VX_Params* params,
                                    unsigned short* blurred, unsigned short* scratch)
{
    // Tested before the driver checks, so a missing buffer gives -1 even when the picture or block
    // is null too.
    if (!blurred || !scratch)
        return VX_OUTOFMEMORY;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, TaskParamsV, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    return runAura(passes, TaskParamsV.width, TaskParamsV.height, source, destination, srcBpp, dstBpp, params, blurred,
                   scratch);
}

// Forwards every argument unchanged to the Calc form.
int VX_ITER_calcPixelGaussAura_SoftenIterations(int passes, unsigned width, unsigned height, unsigned short* source,
                                                unsigned short* destination, unsigned srcBpp, unsigned dstBpp,
                                                VX_Params* params, unsigned short* blurred, unsigned short* scratch)
{
    return VX_ITER_calcPixelGaussAura_Calc(passes, width, height, source, destination, srcBpp, dstBpp, params, blurred,
                                           scratch);
}

int VX_calcPixelGaussAuraOnCopy(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    // Checked here because the copy below reads the block before any driver check could reject it.
    if (!params)
        return VX_ZEROPOINTER;
    auto* copy = static_cast<VX_Params*>(std::malloc(sizeof(VX_Params)));
    if (!copy)
        return VX_OUTOFMEMORY;
    // A byte copy is enough because the run's clearing of p and its new luminance limits land in
    // the copy; a pointer held in the block would still share its target.
    std::memcpy(copy, params, sizeof(VX_Params));
    const int r = VX_calcPixelGaussAura(width, height, source, destination, srcBpp, dstBpp, copy);
    std::free(copy);
    return r;
}

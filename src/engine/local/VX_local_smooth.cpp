// Edge-preserving smoothing: every neighbour is weighted by its distance and
// by how far its luminance lies from the centre pixel's, so that even areas
// are smoothed and strong luminance steps survive.
#include "VX_buffers.h"
#include "VX_settings.h"
#include "local/VX_calc_local.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

// Runs four smoothing filters over a 16-bit RGB picture as a chain of passes. An entry function
// hands its task table to runSmooth, which fills the task record, runs the kernel-weight, table
// and luminance passes, and then the row pass that depends on all three. Rows go to a scratch
// picture and are copied to the destination at the end, because neighbours must still be read
// unsmoothed. The task record and the VX_temp tables are shared by all four filters, so two runs
// must not overlap.
TaskFuncParams TaskParams;
VX_LocalTaskV TaskParamsV;

enum class Smooth { Image, Channel, Color };

// The static cast checks nothing: the void pointer has to refer to the VX_LocalTaskV that
// runSmooth binds.
const VX_LocalTaskV& rec(const TaskFuncParams& t) { return *static_cast<const VX_LocalTaskV*>(t.paramsv); }

// Kernel sums of one pixel: weight T, weighted colour A (16-bit units) and,
// for the sharpness filters, the weighted sharpness term S.
struct Sums {
    // Stays 0 when the kernel visits no sample; smoothWeights tests this before anything divides
    // by it.
    float T = 0.0f;
    float A[3] = {0.0f, 0.0f, 0.0f};
    float S = 0.0f;
};

// The sums are left undivided: the mixing steps divide by T, and colourWeight needs proportions
// only. WithS removes the sharpness term at compile time for the channel filter, whose table pass
// does not fill P.
template <int Cols, bool WithS> inline Sums kernelSums(const VX_LocalTaskV& v, const int16_t* lx, int x, int y, int l0)
{
    Sums s;
    const uint16_t* lum = v.lumpic;
    const uint16_t* src = v.source;
    const size_t w = size_t(v.width);
    // Moves the table origin so that W[ln] reads entry 65536 + ln - l0, the signed luminance
    // difference. With both values in 0..65535 the entries run from 1 to 131071; l0 = 1000 and ln
    // = 900 read entry 65436.
    const float* W = VX_temp4_table + 65536 - l0;
    const float* P = VX_temp_table + 65536 - l0;
    VX_LocalKernelLoop<Cols>(v, lx, x, y, [&](int yn, int xn, int dy, int dx) {
        const size_t i = size_t(yn) * w + size_t(xn);
        const int ln = lum[i];
        const float wt = VX_LocalWeightRow(dy)[dx] * W[ln];
        const uint16_t* c = src + 3 * i;
        s.T += wt;
        s.A[0] += wt * float(c[0]);
        s.A[1] += wt * float(c[1]);
        s.A[2] += wt * float(c[2]);
        if constexpr (WithS)
            s.S += wt * P[ln];
    });
    return s;
}

// Colour weight Q of the colour-selective filters: the 24th power of how close
// the neighbourhood's colour proportions (undivided sums) lie to the target's.
inline float colourWeight(const float3& target, const Sums& s)
{
    // The 0.001 keeps a black neighbourhood from being normalised as a zero vector. T need not be
    // divided out, since a common factor leaves the proportions unchanged.
    const float3 a = VX_normalize({s.A[0] + 0.001f, s.A[1] + 0.001f, s.A[2] + 0.001f});
    const float D = std::fabs(target.x - a.x) + std::fabs(target.y - a.y) + std::fabs(target.z - a.z);
    return VX_temp2_table[VX_ColorSmoothIndex(D)];
}

// The smoothing weight f of the centre colour: result = c0 x (1 - f) + mean x f
// per channel, mean = A / T. Returns false where the kernel found no sample.
template <Smooth K>
inline bool smoothWeights(const VX_LocalTaskV& v, const Sums& s, int l0, const float3& target, float f[3])
{
    // The negated comparison refuses a NaN total as well as 0.
    if (!(s.T > 0.0f))
        return false; // no sample: the pixel keeps its source
    // The channel filter takes one strength per channel straight from the sliders, so it needs
    // neither S nor the target colour.
    if constexpr (K == Smooth::Channel) {
        f[0] = v.smoothrgb[0];
        f[1] = v.smoothrgb[1];
        f[2] = v.smoothrgb[2];
    } else {
        // G is the weighted mean of P. Equal luminance all around gives G = 0 and the full weight
        // k, while large differences push G towards 1 and the pixel keeps its own colour. Example:
        // k = 0.8 and G = 0.25 give f = 0.6.
        const float G = s.S / s.T;
        const float k = K == Smooth::Image ? VX_temp2_table[l0] : colourWeight(target, s);
        f[0] = f[1] = f[2] = k * (1.0f - G);
    }
    return true;
}

// The smoothed colour on the 0..1 scale: c0 x (1 - f) + (A / T) x f per channel.
inline float3 mixFloat(const float3& c0, const Sums& s, const float f[3])
{
    // One factor divides by T and brings the 16-bit mean to the 0..1 scale of c0. T must be above
    // 0, so call this only after smoothWeights returned true.
    const float k = VX_LOCAL_INV65535 / s.T;
    return {c0.x * (1.0f - f[0]) + s.A[0] * k * f[0], c0.y * (1.0f - f[1]) + s.A[1] * k * f[1],
            c0.z * (1.0f - f[2]) + s.A[2] * k * f[2]};
}

// Handles rows y0 to y1 - 1. Tasks read any row of source but write only their own rows of dest,
// which is a different buffer, so bands do not disturb each other.
template <Smooth K, bool Reduced> void smoothRows(TaskFuncParams t)
{
    const VX_LocalTaskV& v = rec(t);
    const VX_Params* params = t.params;
    const int16_t* lx = params->lx;
    const float3 target =
        VX_normalize({v.colrgb[0] + 0.001f, v.colrgb[1] + 0.001f, v.colrgb[2] + 0.001f}); // once per task
    constexpr bool withS = K != Smooth::Channel;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y) {
        VX_LocalForRow(v, Reduced, [&](int x, auto cols) {
            // The type of cols carries the column count, which lets it serve as a template
            // argument of the kernel loop.
            constexpr int C = decltype(cols)::value;
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* c = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            const int l0 = v.lumpic[i];
            if constexpr (Reduced) {
                const Sums s = kernelSums<C, withS>(v, lx, x, y, l0);
                float f[3];
                // The source is copied explicitly because dest is a separate buffer that would
                // otherwise lack this pixel. The return leaves the lambda for this pixel only; the
                // row goes on.
                if (!smoothWeights<K>(v, s, l0, target, f)) {
                    out[0] = c[0], out[1] = c[1], out[2] = c[2];
                    return;
                }
                if constexpr (K == Smooth::Color) {
                    // this reduced task keeps the float form of the full task
                    VX_LocalStore(out, mixFloat(VX_LocalFloat3(c), s, f));
                } else {
                    // Works in 16-bit units throughout. Example: c = 10000, T = 20, A = 400000
                    // (mean 20000) and f = 0.25 give 7500 + 5000 = 12500.
                    for (int ch = 0; ch < 3; ++ch)
                        out[ch] = VX_LocalTo16(float(c[ch]) * (1.0f - f[ch]) + s.A[ch] * f[ch] / s.T);
                }
            } else {
                VX_LocalFullPixel(v, params, x, y, c, out, [&](float3 c0) {
                    const Sums s = kernelSums<C, withS>(v, lx, x, y, l0);
                    float f[3];
                    if (!smoothWeights<K>(v, s, l0, target, f))
                        return c0;
                    return mixFloat(c0, s, f);
                });
            }
        });
    }
}

// Table pre-pass: range weight W and, where the filter has one, the sharpness
// term P and the spline (or the colour-weight curve).
template <Smooth K> void smoothTables(TaskFuncParams t)
{
    // In this pass y0 and y1 count table entries, not picture rows.
    const VX_LocalTaskV& v = rec(t);
    const float e = v.smoothsharp;
    // Equal luminance weighs 1 / 0.05 = 20 and the largest difference 1 / 1.05, about 0.95, so a
    // sample across a full step counts some 21 times less. The 0.05 also keeps the division finite
    // at k = 0.
    VX_LocalFillDifference(VX_temp4_table, t.y0, t.y1,
                           [](int k) { return 1.0f / (float(k) * VX_LOCAL_INV65535 + 0.05f); });
    if constexpr (K == Smooth::Channel)
        return;
    // A difference of 0.1 gives 0.01 at e = 2 but about 0.995 at e = 0.002, so with a small
    // exponent even slight steps hold the smoothing back.
    VX_LocalFillDifference(VX_temp_table, t.y0, t.y1, [e](int k) { return powf(float(k) * VX_LOCAL_INV65535, e); });
    // VX_temp2_table has two meanings: the image filter indexes it by centre luminance, the colour
    // filters by VX_ColorSmoothIndex. The fill here and the reads in smoothWeights must change
    // together.
    if constexpr (K == Smooth::Image)
        VX_LocalSplineTable(t.params, v.splineRow, t.y0, t.y1);
    else
        for (int k = t.y0; k < t.y1; ++k)
            VX_temp2_table[k] = powf(float(k) * VX_LOCAL_INV65535, 24.0f);
}

// The macro below fills this by position, and all members have the same type, so a changed order
// would still compile and run the wrong passes.
struct SmoothTasks {
    VX_TaskFunc weights, tables, luminance, full, reduced;
};

// The driver all smoothing filters share, with their region-shape and combo rows.
int runSmooth(Smooth kind, const SmoothTasks& tasks, int geometryRow, int comboRow, unsigned width, unsigned height,
              unsigned short* source, unsigned short* destination, VX_Params* params)
{
    VX_LocalTaskV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    // Success with zero bytes means there is nothing to smooth.
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    VX_LocalSetKernel(v, params, VX_LocalCalcRadius(params));

    uint16_t* lumpic = nullptr;
    void* scratch = nullptr;
    VX_LocalWrapTable wrap;
    if (!VX_LocalTakeLuminanceAndScratch(v, bytes, wrap, lumpic, scratch))
        return VX_OUTOFMEMORY;

    VX_calcPrepareGeometry(w, h, geometryRow, params);

    v.geometryRow = geometryRow;
    v.splineRow = 2;
    v.source = source;
    v.dest = static_cast<uint16_t*>(scratch);
    v.lumpic = lumpic;
    const float sharp = VX_LocalSlider(params->p[1][0]);
    // Maps the slider from 0..1 to an exponent of 0.002..2, so it never reaches 0; a slider of 0.5
    // gives 1.001.
    v.smoothsharp = 2.0f * (0.999f * sharp + 0.001f);
    // Row 1 is read twice, as the sharpness above and as the first channel's strength here; the
    // filter kind decides which reading takes effect.
    for (int c = 0; c < 3; ++c) {
        v.smoothrgb[c] = VX_LocalSlider(params->p[1 + c][0]);
        v.colrgb[c] = params->p[2][2 + c];
    }
    VX_LocalReadCombo(v, params, comboRow);
    if (kind != Smooth::Channel)
        v.smoothrgb[0] = v.smoothrgb[1] = v.smoothrgb[2] = 0.0f;

    VX_LocalBindTasks(TaskParams, params, v);
    // The record must be filled by now, since the tasks read it through TaskParams. The weights,
    // tables and luminance all have to be ready before the main pass.
    VX_LocalRunKernelWeights(tasks.weights, TaskParams);
    VX_RunTablePass(tasks.tables, TaskParams, 65536);
    VX_RunPreparationPass(tasks.luminance, TaskParams, h);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? tasks.full : tasks.reduced, TaskParams, h, 1);

    VX_LocalCopyResult(destination, scratch, bytes);
    std::free(lumpic);
    return VX_SUCCESS;
}

} // namespace

// Defines the five task functions of one filter with external names, plus its table for runSmooth.
// The table entries must follow the member order of SmoothTasks.
#define VX_LOCAL_SMOOTH_TASKS(Name, Kind)                                                                              \
    void VX_TaskPre3_calcPixel##Name(TaskFuncParams t) { VX_LocalTaskKernelWeights(t); }                               \
    void VX_TaskPre1_calcPixel##Name(TaskFuncParams t) { smoothTables<Kind>(t); }                                      \
    void VX_TaskPre2_calcPixel##Name(TaskFuncParams t) { VX_LocalTaskLuminance(t); }                                   \
    void VX_Task_calcPixel##Name(TaskFuncParams t) { smoothRows<Kind, false>(t); }                                     \
    void VX_Task_calcPixel##Name##Reduced_split(TaskFuncParams t) { smoothRows<Kind, true>(t); }                       \
    namespace                                                                                                          \
    {                                                                                                                  \
    const SmoothTasks k##Name##Tasks = {VX_TaskPre3_calcPixel##Name, VX_TaskPre1_calcPixel##Name,                      \
                                        VX_TaskPre2_calcPixel##Name, VX_Task_calcPixel##Name,                          \
                                        VX_Task_calcPixel##Name##Reduced_split};                                       \
    }

// ColorSmooth and SkySmooth expand to the same template instances and differ only in their
// function names.
VX_LOCAL_SMOOTH_TASKS(ImageSmooth, Smooth::Image)
VX_LOCAL_SMOOTH_TASKS(ChannelSmooth, Smooth::Channel)
VX_LOCAL_SMOOTH_TASKS(ColorSmooth, Smooth::Color)
VX_LOCAL_SMOOTH_TASKS(SkySmooth, Smooth::Color)

int VX_ColorSmoothIndex(float D)
{
    // D = 0 gives 65535, and D = 0.3 gives 58981, about 0.9 of the scale.
    const float f = (1.0f - 0.33333f * D) * 65535.0f;
    // only the low 16 bits index the curve; NaN counts as 0
    const int i = f == f ? int(std::clamp(f, -1.0e9f, 1.0e9f)) : 0;
    // The mask keeps a negative value inside the 65536 table entries too: -1 becomes 65535.
    return i & 0xFFFF;
}

// Computes the same weight as the table entry without needing the table pass. For D = 0.3 it is
// about 0.9 to the 24th power, or 0.08.
float VX_ColorSmoothWeight(float D) { return powf(float(VX_ColorSmoothIndex(D)) * VX_LOCAL_INV65535, 24.0f); }

int VX_calcPixelImageSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned, unsigned, VX_Params* params)
{
    return runSmooth(Smooth::Image, kImageSmoothTasks, 4, 3, width, height, source, destination, params);
}

// Channel strengths occupy rows 1 to 3, so the combo and geometry rows lie one further than in the
// other filters.
int VX_calcPixelChannelSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned, unsigned, VX_Params* params)
{
    return runSmooth(Smooth::Channel, kChannelSmoothTasks, 5, 4, width, height, source, destination, params);
}

int VX_calcPixelColorSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned, unsigned, VX_Params* params)
{
    return runSmooth(Smooth::Color, kColorSmoothTasks, 4, 3, width, height, source, destination, params);
}

int VX_calcPixelSkySmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned, unsigned, VX_Params* params)
{
    return runSmooth(Smooth::Color, kSkySmoothTasks, 4, 3, width, height, source, destination, params);
}

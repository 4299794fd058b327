// Variance de-noise and de-noise recovery: each pixel's neighbourhood on the
// bilateral sampling grid, weighted by distance and by the luminance
// difference to the centre.
#include "VX_buffers.h"
#include "VX_rowloops.h"
#include "VX_settings.h"
#include "detail/VX_detail_bilateral_block.h"
#include "detail/VX_detail_bilateral_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

TaskFuncParams TaskParams;
VX_BilateralTaskV TaskParamsV;

constexpr int kSplineRow = 2;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;
// The recovery samples every fourth row and column.
constexpr int kRecoverStep = 4;

// trunc(50 x p0 x scale); NaN, negative and huge values do not reach the conversion.
int radius50(const VX_Params* p)
{
    if (!p)
        return 0;
    const float r0 = 50.0f * p->p[0][0] * p->previewscalingfactor * p->unit_kernel_multiplier;
    return r0 > 0.0f ? int(std::min(r0, 1.0e6f)) : 0;
}

// The offsets beyond the weight table are cut; a radius that fell to 0 or below becomes 1.
int heldRadius(int r) { return std::clamp(r, 1, VX_MAX_KERNEL_HEIGHT); }

float gaussFactor(int r) { return 65535.0f / (float(r) * 2.0f * float(r)); }

// ---------------------------------------------------------------- variance

// Summed in double: the sums of a flat neighbourhood are then exact and its
// mean is the pixel's own value, not one step below it.
struct VarianceSums {
    double total = 0.0;
    double sum = 0.0;
    double acc[3] = {0.0, 0.0, 0.0};
};

template <int Cols> inline VarianceSums varianceSums(const VX_LocalTaskV& v, const int16_t* lx, int x, int y, int lc)
{
    VarianceSums s;
    const size_t w = size_t(v.width);
    // Difference tables centred on the pixel: entry [ln] is 65536 + ln - lc.
    const float* power = VX_temp_table + 65536 - lc;
    const float* range = VX_temp4_table + 65536 - lc;
    VX_LocalKernelLoop<Cols>(v, lx, x, y, [&](int yn, int xn, int dy, int dx) {
        const size_t i = size_t(yn) * w + size_t(xn);
        const int ln = v.lumpic[i];
        const double wt = VX_LocalWeightRow(dy)[dx] * range[ln];
        s.total += wt;
        s.sum += wt * double(power[ln]);
        const uint16_t* c = v.source + 3 * i;
        s.acc[0] += wt * double(c[0]);
        s.acc[1] += wt * double(c[1]);
        s.acc[2] += wt * double(c[2]);
    });
    return s;
}

// The reduced task's pixel from its sums.
inline void varianceStore(const VarianceSums& s, float m, const uint16_t* src, uint16_t* out)
{
    if (!(s.total > 0.0)) { // no sample: the pixel keeps its value
        out[0] = src[0], out[1] = src[1], out[2] = src[2];
        return;
    }
    const double H = s.sum / s.total;
    for (int ch = 0; ch < 3; ++ch) {
        const double c = double(src[ch]);
        const double mean = s.acc[ch] * (1.0 - H) / s.total;
        out[ch] = VX_LocalTo16(float(c * (1.0 - m) + (c * H + mean) * m));
    }
}

// varianceStore over the m pixels of a block from x0 of row y, as vector
// code: the same arithmetic on every lane, the pixels without a sample
// keeping their values by a select at the end.
VX_ROW_LOOP void varianceStoreBlock(const VX_LocalTaskV& v, const VX_VarianceBlockSums& b, size_t first, int m)
{
    const uint16_t* __restrict lum = v.lumpic + first;
    const uint16_t* __restrict src = v.source + 3 * first;
    uint16_t* __restrict out = v.dest + 3 * first;
    for (int i = 0; i < m; ++i) {
        const double total = b.total[i];
        const float mf = VX_temp2_table[lum[i]];
        const double H = b.sum[i] / total;
        const bool keep = !(total > 0.0);
        for (int ch = 0; ch < 3; ++ch) {
            const double c = double(src[3 * i + ch]);
            const double mean = b.acc[ch][i] * (1.0 - H) / total;
            const float r = std::min(std::max(0.0f, float(c * (1.0 - mf) + (c * H + mean) * mf)), 65535.0f);
            const uint16_t value = uint16_t(int32_t(r));
            out[3 * i + ch] = keep ? src[3 * i + ch] : value;
        }
    }
}

template <bool Reduced> void varianceRows(TaskFuncParams t)
{
    const VX_LocalTaskV& v = VX_BilateralRecord(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y) {
        const auto pixel = [&](int x, auto cols) {
            constexpr int C = decltype(cols)::value;
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* src = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            const int lc = v.lumpic[i];
            const float m = VX_temp2_table[lc];
            if constexpr (Reduced) {
                varianceStore(varianceSums<C>(v, p->lx, x, y, lc), m, src, out);
            } else {
                VX_LocalFullPixel(v, p, x, y, src, out, [&](float3 c) {
                    const VarianceSums s = varianceSums<C>(v, p->lx, x, y, lc);
                    if (!(s.total > 0.0))
                        return c;
                    const float H = float(s.sum / s.total);
                    const auto mix = [&](float ch, double acc) {
                        const float mean = float(acc * (1.0 - H) / s.total) * VX_LOCAL_INV65535;
                        return ch * (1.0f - m) + (ch * H + mean) * m;
                    };
                    return float3{mix(c.x, s.acc[0]), mix(c.y, s.acc[1]), mix(c.z, s.acc[2])};
                });
            }
        };
        if constexpr (Reduced) {
            VX_LocalForSplitRow(v, pixel, [&](int from, int to) {
                VX_VarianceBlockSums b;
                for (int x0 = from; x0 < to; x0 += VX_VARIANCE_BLOCK) {
                    const int m = std::min(VX_VARIANCE_BLOCK, to - x0);
                    VX_VarianceBlock(v, p->lx, x0, y, m, b);
                    varianceStoreBlock(v, b, size_t(y) * w + size_t(x0), m);
                }
            });
        } else {
            VX_LocalForRow(v, false, pixel);
        }
    }
}

// ---------------------------------------------------------------- recovery

float lumOf(const VX_Params* p, float3 c) { return p->lumr * c.x + p->lumg * c.y + p->lumb * c.z; }

// The processed pixel c with the unfiltered pixel's luminance brought back
// where the processed neighbourhood deviates; c itself where the grid holds no sample.
template <int Cols>
inline float3 recoverPixel(const VX_BilateralTaskV& v, const VX_Params* p, int x, int y, float3 c,
                           const uint16_t* original)
{
    const float E = lumOf(p, c);
    const int le = VX_LocalUnitIndex(E);
    const size_t w = size_t(v.width);
    float wsum = 0.0f, dsum = 0.0f;
    VX_LocalKernelLoop<Cols>(v, p->lx, x, y, [&](int yn, int xn, int dy, int dx) {
        const float g = VX_LocalWeightRow(dy)[dx];
        wsum += g;
        dsum += float(std::abs(le - int(v.lumpic[size_t(yn) * w + size_t(xn)]))) * g;
    });
    if (!(wsum > 0.0f))
        return c;
    const float G = (1.0f / wsum) * VX_LOCAL_INV65535 * dsum * 4.0f;
    const float Hr = std::clamp(G, 0.0f, 1.0f) * v.recoverstrength;
    const float I = lumOf(p, VX_LocalFloat3(original));
    const float J = E > 0.0f ? 1.0f / E : 1.0f;
    const float m = VX_temp2_table[le];
    const auto channel = [&](float ch) {
        const float n = std::min(1.0f, ch * (1.0f - ch * Hr) + ch * I * J * (ch * Hr));
        return ch * (1.0f - m) + n * m;
    };
    return {channel(c.x), channel(c.y), channel(c.z)};
}

template <bool Reduced> void recoverRows(TaskFuncParams t)
{
    const VX_BilateralTaskV& v = VX_BilateralRecord(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        VX_LocalForRow(v, false, [&](int x, auto cols) {
            constexpr int C = decltype(cols)::value;
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            const uint16_t* processed = v.processed + i;
            uint16_t* out = v.dest + i;
            if constexpr (Reduced)
                VX_LocalStore(out, recoverPixel<C>(v, p, x, y, VX_LocalFloat3(processed), v.source + i));
            else
                VX_LocalFullPixel(v, p, x, y, processed, out,
                                  [&](float3 c) { return recoverPixel<C>(v, p, x, y, c, v.source + i); });
        });
}

// The buffers of one run: the private luminance plane, the scratch picture
// and (panorama) the wrap table; the plane is freed on every path.
struct Run {
    VX_LocalWrapTable wrap;
    uint16_t* lumpic = nullptr;
    void* scratch = nullptr;
    size_t bytes = 0;
    Run() = default;
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() { std::free(lumpic); }
};

// Starts a run: the record emptied, sizes checked, kernel set, the buffers
// taken, the region shapes prepared and the common fields stored.
int beginRun(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, VX_Params* params,
             const VX_BilateralKernel& kernel, Run& run)
{
    VX_BilateralTaskV& v = TaskParamsV;
    v = VX_BilateralTaskV{};
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, run.bytes);
    if (status != VX_SUCCESS || run.bytes == 0)
        return status;
    VX_BilateralSetKernel(v, params, kernel);
    if (!VX_LocalTakeLuminanceAndScratch(v, run.bytes, run.wrap, run.lumpic, run.scratch))
        return VX_OUTOFMEMORY;
    VX_calcPrepareGeometry(v.width, v.height, kGeometryRow, params);
    v.geometryRow = kGeometryRow;
    v.splineRow = kSplineRow;
    v.dest = static_cast<uint16_t*>(run.scratch);
    v.lumpic = run.lumpic;
    VX_LocalReadCombo(v, params, kComboRow);
    VX_LocalBindTasks(TaskParams, params, v);
    return VX_SUCCESS;
}

// The main pass with the full or the reduced task, then the scratch result into the destination.
void mainPassAndCopy(VX_Params* params, VX_TaskFunc full, VX_TaskFunc reduced, const Run& run,
                     unsigned short* destination)
{
    const VX_BilateralTaskV& v = TaskParamsV;
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? full : reduced, TaskParams, v.height, 1);
    VX_LocalCopyResult(destination, run.scratch, run.bytes);
}

} // namespace

VX_BilateralKernel VX_BilateralVarianceKernel(const VX_Params* params)
{
    const int r = heldRadius(radius50(params));
    return {r, 1, gaussFactor(r)};
}

VX_BilateralKernel VX_BilateralRecoverKernel(const VX_Params* params)
{
    const int r0 = radius50(params);
    const int r = heldRadius(r0 - r0 % kRecoverStep);
    return {r, kRecoverStep, gaussFactor(r)};
}

void VX_TaskPre1_calcPixelDeNoiseVariance(TaskFuncParams t)
{
    const float e = VX_BilateralRecord(t).smoothsharp;
    VX_BilateralFillMirrored(VX_temp_table, t.y0, t.y1, VX_BILATERAL_EVEN, [e](float x) { return powf(x, e); });
    VX_BilateralFillMirrored(VX_temp4_table, t.y0, t.y1, VX_BILATERAL_EVEN, [](float x) { return 1.0f / (x + 0.05f); });
    VX_VarianceFillPairs(t.y0, t.y1);
    VX_LocalSplineTable(t.params, kSplineRow, t.y0, t.y1);
}
void VX_TaskPre2_calcPixelDeNoiseVariance(TaskFuncParams t) { VX_LocalTaskLuminance(t); }
void VX_TaskPre3_calcPixelDeNoiseVariance(TaskFuncParams t) { VX_LocalTaskKernelWeights(t); }
void VX_Task_calcPixelDeNoiseVariance(TaskFuncParams t) { varianceRows<false>(t); }
void VX_Task_calcPixelDeNoiseVarianceReduced_split(TaskFuncParams t) { varianceRows<true>(t); }

void VX_TaskPre1_calcPixelDeNoiseRecover(TaskFuncParams t) { VX_LocalSplineTable(t.params, kSplineRow, t.y0, t.y1); }
void VX_TaskPre2_calcPixelDeNoiseRecover(TaskFuncParams t) { VX_LocalTaskLuminance(t); }
void VX_TaskPre3_calcPixelDeNoiseRecover(TaskFuncParams t) { VX_LocalTaskKernelWeights(t); }
void VX_Task_calcPixelDeNoiseRecover(TaskFuncParams t) { recoverRows<false>(t); }
void VX_Task_calcPixelDeNoiseRecoverReduced(TaskFuncParams t) { recoverRows<true>(t); }

int VX_calcPixelDeNoiseVariance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned, unsigned, VX_Params* params)
{
    Run run;
    const int status = beginRun(width, height, source, destination, params, VX_BilateralVarianceKernel(params), run);
    if (status != VX_SUCCESS || run.bytes == 0)
        return status;
    VX_BilateralTaskV& v = TaskParamsV;
    v.source = source;
    v.smoothsharp = 0.999f * VX_BilateralSlider(params, 1) + 0.001f;

    VX_RunPreparationPass(VX_TaskPre2_calcPixelDeNoiseVariance, TaskParams, v.height);
    VX_LocalRunKernelWeights(VX_TaskPre3_calcPixelDeNoiseVariance, TaskParams);
    VX_RunTablePass(VX_TaskPre1_calcPixelDeNoiseVariance, TaskParams, 65536);
    mainPassAndCopy(params, VX_Task_calcPixelDeNoiseVariance, VX_Task_calcPixelDeNoiseVarianceReduced_split, run,
                    destination);
    return VX_SUCCESS;
}

int VX_calcPixelDeNoiseRecover(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned, unsigned, VX_Params* params)
{
    Run run;
    const int status = beginRun(width, height, source, destination, params, VX_BilateralRecoverKernel(params), run);
    if (status != VX_SUCCESS || run.bytes == 0)
        return status;
    VX_BilateralTaskV& v = TaskParamsV;
    v.recoverstrength = VX_BilateralSlider(params, 1);

    VX_LocalRunKernelWeights(VX_TaskPre3_calcPixelDeNoiseRecover, TaskParams);
    v.source = destination; // the luminance of the processed picture
    VX_RunPreparationPass(VX_TaskPre2_calcPixelDeNoiseRecover, TaskParams, v.height);
    VX_RunTablePass(VX_TaskPre1_calcPixelDeNoiseRecover, TaskParams, 65536);
    v.source = source;
    v.processed = destination;
    mainPassAndCopy(params, VX_Task_calcPixelDeNoiseRecover, VX_Task_calcPixelDeNoiseRecoverReduced, run, destination);
    return VX_SUCCESS;
}

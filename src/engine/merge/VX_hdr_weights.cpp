// Merge weight operators: one 16-bit weight map per exposure. The average
// operator gives the whole exposure one weight; the fast operators look each
// pixel up in a table computed once per call over the 65536 16-bit values.
#include "VX_buffers.h"
#include "VX_calc_hdr.h"
#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernelthreads.h"
#include "merge/VX_hdr_frame.h"

#include <algorithm>
#include <cmath>

namespace
{

// Each operator reads its settings into one static record, points it at the exposure and the
// weight map, and runs a main pass over blocks of rows. Most of them first build a table of
// encoded weights and then index it by luminance or by the brightest channel; one multiplies
// entries of two float tables instead, and the average needs no table. Tasks treat the record as
// read-only, but it is shared, so two of these calls must not overlap.
TaskFuncParams TaskParams;
VX_HDR_OperatorV TaskParamsV;

constexpr float kInv65535 = 1.52590219e-05f;

enum class Index { Luminance, Brightest };

inline int luminanceY(const uint16_t* p, const VX_HDR_OperatorV& r)
{
    // The coefficients are 14-bit fractions. With a sum near 16384 the total peaks around 65535 x
    // 16384, which still fits a 32-bit int.
    return (r.kr * int(p[0]) + r.kg * int(p[1]) + r.kb * int(p[2])) >> 14;
}

void readRows(const VX_Params* params, bool withBilateral)
{
    VX_HDR_ReadRows(params, withBilateral ? 1.99f : 0.0f, TaskParamsV);
}

void setupRecord(unsigned int width, unsigned int height, const uint16_t* src, uint16_t* dst, VX_Params* params, int K)
{
    // Sets individual fields and does not clear the record, so the values from readRows survive.
    // The table pointer is left to the caller.
    TaskParamsV.width = int(width);
    TaskParamsV.height = int(height);
    TaskParamsV.src = src;
    TaskParamsV.weightmap = dst;
    VX_HDR_SetLuminanceCoefficients(params, K, TaskParamsV);
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = params;
}

// Table pass over 0..65535 (every task posted), then the main pass in blocks of rows.
void runTableAndMain(VX_TaskFunc tableTask, VX_TaskFunc mainTask, int height)
{
    // A pixel may need any table entry, so the table has to be finished before the main pass
    // starts.
    if (tableTask)
        VX_HDR_RunTablePass(tableTask, TaskParams, 65536);
    VX_HDR_RunMainPass(mainTask, TaskParams, height);
}

// ---- average

void VX_Task_calcPixelHDRaverage(TaskFuncParams p)
{
    const auto& r = *static_cast<const VX_HDR_OperatorV*>(p.paramsv);
    std::fill(r.weightmap + size_t(p.y0) * size_t(r.width), r.weightmap + size_t(p.y1) * size_t(r.width), r.constant);
}

// ---- fast table operators

template <float (*Weight)(float x, int v, const VX_HDR_OperatorV&)> void tableTask(TaskFuncParams p)
{
    const auto& r = *static_cast<const VX_HDR_OperatorV*>(p.paramsv);
    for (int v = p.y0; v < p.y1; ++v)
        r.table[v] = VX_HDR_EncodeWeight(Weight(float(v) * kInv65535, v, r));
}

float entropyWeight(float x, int, const VX_HDR_OperatorV& r)
{
    // The first factor peaks where the curved value e meets daynight, the second fades towards
    // white. With globalev 1, daynight 0.5 and weightfactor 1, mid-grey gives 1 x 0.5 = 0.5 and
    // white about 0.
    const float e = VX_pow(x, r.globalev);
    return (1.0f - std::fabs(r.daynight - e)) * (r.globalev * r.weightfactor * std::fabs(1.0f - e));
}

float maxentropyWeight(float, int v, const VX_HDR_OperatorV& r)
{
    // The small offset keeps q above zero at v = 0, where the logarithm would have no finite
    // value.
    const float q = VX_pow((0.999f * float(v) + 0.001f) * kInv65535, r.globalev);
    const float h = -q * VX_log2(q);
    return (1.0f - std::fabs(r.daynight - h)) * h * r.weightfactor;
}

float absdistWeight(float x, int, const VX_HDR_OperatorV& r)
{
    // With a above 1, white keeps some weight. For daynight 0.5 and the other factors 1, a is
    // 1.25: x = 0.5 gives 0.75 / 1.25 = 0.6 and x = 1 gives 0.5 x 0.2 = 0.1.
    const float a = 1.0f + r.daynight * 0.5f;
    return (1.0f - std::fabs(r.daynight - x)) * r.weightfactor * (std::fabs(a - x) * r.globalev / a);
}

float distanceWeight(float x, int, const VX_HDR_OperatorV& r)
{
    const float q = VX_pow(x, r.globalev);
    // A peak around mid-tone: q = 0.5 gives log2(2) = 1, q = 0.25 gives log2(1.5), about 0.58, and
    // both black and white give log2(1) = 0. The power then sharpens or flattens it.
    const float h = VX_pow(VX_log2(2.0f - 2.0f * std::fabs(0.5f - q)), r.bilateralpower);
    return (1.0f - std::fabs(r.daynight - h)) * h * r.weightfactor;
}

template <Index I> void lookupTask(TaskFuncParams p)
{
    const auto& r = *static_cast<const VX_HDR_OperatorV*>(p.paramsv);
    for (int y = p.y0; y < p.y1; ++y) {
        const uint16_t* s = r.src + size_t(y) * size_t(r.width) * 3;
        uint16_t* w = r.weightmap + size_t(y) * size_t(r.width);
        for (int x = 0; x < r.width; ++x, s += 3) {
            // The mask keeps a luminance index inside the 65536 entries whatever the coefficients;
            // the brightest channel is already a 16-bit value.
            const int idx = I == Index::Luminance ? (luminanceY(s, r) & 0xFFFF) : std::max(s[0], std::max(s[1], s[2]));
            w[x] = r.table[idx];
        }
    }
}

void VX_TaskPre1_calcPixelFastHDRrgrbgb(TaskFuncParams p)
{
    const auto& r = *static_cast<const VX_HDR_OperatorV*>(p.paramsv);
    for (int v = p.y0; v < p.y1; ++v) {
        const float x = float(v) * kInv65535;
        // Two factors with different indexes: this one is looked up by the colour spread of a
        // pixel, the next by its luminance.
        VX_temp_table[v] = VX_pow(x, r.bilateralpower);
        VX_temp2_table[v] = (1.0f - std::fabs(r.daynight - VX_pow(x, r.globalev))) * r.weightfactor;
    }
}

void VX_Task_calcPixelFastHDRrgrbgb(TaskFuncParams p)
{
    const auto& r = *static_cast<const VX_HDR_OperatorV*>(p.paramsv);
    for (int y = p.y0; y < p.y1; ++y) {
        const uint16_t* s = r.src + size_t(y) * size_t(r.width) * 3;
        uint16_t* w = r.weightmap + size_t(y) * size_t(r.width);
        for (int x = 0; x < r.width; ++x, s += 3) {
            const int R = s[0], G = s[1], B = s[2];
            // Each channel difference is weighted by the coefficient of the channel not in it. A
            // grey pixel has spread 0 and, with a positive bilateralpower, ends at the lowest
            // weight, 1.
            const int spread = (r.kg * std::abs(R - B) + r.kb * std::abs(R - G) + r.kr * std::abs(G - B)) >> 14;
            const int level = (r.kr * R + r.kg * G + r.kb * B) >> 14;
            // Weights that do not sum to one must not read past the tables.
            const float wv = VX_temp_table[std::min(spread, 65535)] * VX_temp2_table[std::clamp(level, 0, 65535)];
            // Maps 0..1 to 1..65535, so 0.5 becomes 32768 and a product of 0 still yields 1.
            w[x] = wv > 1.0f ? 65535 : uint16_t(int(65534.0f * wv + 1.0f));
        }
    }
}

// Shared driver of the fast table operators.
int runFastTable(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, VX_Params* params,
                 bool withBilateral, VX_TaskFunc table, VX_TaskFunc lookup, int failResult)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    readRows(params, withBilateral);
    uint16_t* t = static_cast<uint16_t*>(VX_UpdateBuffer(65536 * sizeof(uint16_t)));
    // Without a table the weight map is left untouched, and each operator chooses what to report
    // through failResult.
    if (!t)
        return failResult;
    setupRecord(width, height, src, dst, params, 16383);
    TaskParamsV.table = t;
    runTableAndMain(table, lookup, int(height));
    return VX_SUCCESS;
}

} // namespace

uint16_t VX_HDR_EncodeWeight(float w)
{
    // Zero, negative and NaN weights all become 1 instead of 0; the negated test is what catches
    // NaN.
    if (!(w > 0.0f))
        return 1;
    if (w > 1.0f)
        return 65535;
    return uint16_t(int(w * VX_HDR_MUL + VX_HDR_ADD));
}

int VX_calcPixelHDRaverage(unsigned int width, unsigned int height, uint16_t* /*src*/, uint16_t* dst,
                           unsigned int /*srcBpp*/, unsigned int /*dstBpp*/, VX_Params* params)
{
    if (!dst || !params)
        return VX_ZEROPOINTER;
    TaskParamsV.width = int(width);
    TaskParamsV.weightmap = dst;
    // The same 1..65535 mapping as the per-pixel weights: a setting of 0.25 gives 16384.5, cut to
    // 16384. The source picture is not read, so it may be null.
    TaskParamsV.constant = uint16_t(int(VX_clamp(params->p[2][0], 0.0f, 1.0f) * 65534.0f + 1.0f));
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = params;
    runTableAndMain(nullptr, VX_Task_calcPixelHDRaverage, int(height));
    return VX_SUCCESS;
}

int VX_calcPixelFastHDRentropy(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                               unsigned int, VX_Params* params)
{
    return runFastTable(width, height, src, dst, params, false, tableTask<entropyWeight>, lookupTask<Index::Luminance>,
                        VX_SUCCESS);
}

int VX_calcPixelFastHDRmaxentropy(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                                  unsigned int, VX_Params* params)
{
    // Indexing by the brightest channel means one saturated channel is enough to rate a pixel as
    // white: (65535, 0, 0) reads entry 65535.
    return runFastTable(width, height, src, dst, params, false, tableTask<maxentropyWeight>,
                        lookupTask<Index::Brightest>, VX_OUTOFMEMORY);
}

int VX_calcPixelFastHDRabsdist(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                               unsigned int, VX_Params* params)
{
    return runFastTable(width, height, src, dst, params, false, tableTask<absdistWeight>, lookupTask<Index::Luminance>,
                        VX_OUTOFMEMORY);
}

int VX_calcPixelFastHDRrgbabsdist(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                                  unsigned int, VX_Params* params)
{
    return runFastTable(width, height, src, dst, params, false, tableTask<absdistWeight>, lookupTask<Index::Brightest>,
                        VX_OUTOFMEMORY);
}

int VX_calcPixelFastHDRdistance(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                                unsigned int, VX_Params* params)
{
    // Passes true because distanceWeight raises its curve to bilateralpower.
    return runFastTable(width, height, src, dst, params, true, tableTask<distanceWeight>, lookupTask<Index::Luminance>,
                        VX_OUTOFMEMORY);
}

int VX_calcPixelFastHDRrgrbgb(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                              unsigned int, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    readRows(params, true);
    setupRecord(width, height, src, dst, params, 16384);
    // The pre-task fills the global float tables, so no table buffer is requested and there is no
    // out-of-memory result.
    runTableAndMain(VX_TaskPre1_calcPixelFastHDRrgrbgb, VX_Task_calcPixelFastHDRrgrbgb, int(height));
    return VX_SUCCESS;
}

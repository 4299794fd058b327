// Composite tone filters: dynamic luminance (a midtone gradation curve and an
// automatic black and white point), fog reduction (black and white point,
// darker lights, broad local contrast) and histogram equalisation. Each runs
// other filters on a private copy of its parameter block and lays the result
// over the source.
#include "VX_bufferpool.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "local/VX_calc_local.h"
#include "local/VX_local_frame.h"
#include "tone/VX_calc_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

// Builds a filtered picture in scratch memory and then blends it over the untouched source. A
// driver copies the caller's parameter block, rewrites the rows for each nested filter with a
// plain layer and zeroed rows, and chains the filters through one result picture. Only the closing
// step reads the layer and region rows of the caller's own block, so blending is applied once, at
// the end. Histogram equalisation differs: it writes its curve into the caller's block and lets
// the gradation filter write the destination directly.
struct BlendV : VX_LocalTaskV {
    const uint16_t* result = nullptr;
};

TaskFuncParams TaskParams;
BlendV TaskParamsV;

const BlendV& rec(const TaskFuncParams& t)
{
    return static_cast<const BlendV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

// The colour handed to the callback is ignored: the finished result pixel takes its place, and
// VX_LocalFullPixel is left to combine it with the source.
void blendRows(TaskFuncParams t)
{
    const BlendV& v = rec(t);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            VX_LocalFullPixel(v, t.params, x, y, v.source + i, v.dest + i,
                              [&](float3) { return VX_LocalFloat3(v.result + i); });
        }
}

// Lays `result` over the source by the layer row and region shapes of the
// caller's block, or copies it where nothing blends.
void finish(VX_Params* params, int comboRow, int geometryRow, int width, int height, const uint16_t* source,
            uint16_t* destination, const uint16_t* result, size_t bytes, VX_TaskFunc task)
{
    BlendV& v = TaskParamsV;
    // The drivers pass this same record to VX_LocalBeginDriver, so it is reset here and only the
    // size, layer and picture fields set below count.
    v = BlendV{};
    v.width = width;
    v.height = height;
    // Geometry and layer row are prepared before the test below, which decides from v and params
    // whether a plain copy is enough.
    VX_calcPrepareGeometry(width, height, geometryRow, params);
    VX_LocalReadCombo(v, params, comboRow);
    if (!VX_LocalUsesFullTask(v, params)) {
        VX_LocalCopyResult(destination, result, bytes);
        return;
    }
    v.geometryRow = geometryRow;
    v.source = source;
    v.dest = destination;
    v.result = result;
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunMainPass(task, TaskParams, height, 0);
}

void zeroRow(VX_Params& p, int row) { std::fill(std::begin(p.p[row]), std::end(p.p[row]), 0.0f); }

// Opacity is in per cent; the default of 100 lets a nested filter's output through in full.
void plainLayer(VX_Params& p, int row, float opacity = 100.0f)
{
    zeroRow(p, row);
    p.p[row][0] = 0.0f;
    p.p[row][1] = opacity;
}

// Stores six points as x, y pairs in slots 0 to 11, with x fixed at 0, 0.2, 0.4, 0.6, 0.8 and 1;
// the row's remaining slots become zero.
void setCurve(VX_Params& p, int row, const float y[6])
{
    zeroRow(p, row);
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y[i];
    }
}

// The scratch of one composite run: the result picture (a pool block) and the nested block.
struct Scratch {
    uint16_t* result = nullptr;
    VX_Params* block = nullptr;
    // The block comes back uninitialised, so callers must copy a parameter block into it before
    // use. After a false return the destructor still releases whatever was obtained.
    bool get(size_t bytes)
    {
        result = static_cast<uint16_t*>(VX_PoolTake(bytes));
        block = static_cast<VX_Params*>(std::malloc(sizeof(VX_Params)));
        return result && block;
    }
    ~Scratch()
    {
        VX_PoolGive(result);
        std::free(block);
    }
};

using Nested = int (*)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, VX_Params*);

int runDynamic(bool twice, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
               VX_Params* params)
{
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, TaskParamsV, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    Scratch s;
    if (!s.get(bytes))
        return VX_OUTOFMEMORY;
    VX_Params& q = *s.block;
    float y[6];
    VX_DynamicLuminancePoints(params->p[0][0], params->p[1][0], y);
    // Rebuilds q from the caller's block on each call, so nothing a previous run left in it
    // reaches the second gradation.
    const auto gradation = [&](unsigned short* from) {
        std::memcpy(&q, params, sizeof(VX_Params));
        setCurve(q, 0, y);
        plainLayer(q, 1);
        zeroRow(q, 2);
        return VX_calcPixelGradationLagrange(width, height, from, s.result, 6, 6, &q);
    };
    // The second gradation reads and writes s.result in place, applying the same curve to its own
    // output. Any nested failure is reported as VX_OUTOFMEMORY before the blend starts.
    if (gradation(source) != VX_SUCCESS || (twice && gradation(s.result) != VX_SUCCESS))
        return VX_OUTOFMEMORY;
    std::memcpy(&q, params, sizeof(VX_Params));
    zeroRow(q, 0);
    plainLayer(q, 1);
    zeroRow(q, 2);
    if (VX_calcPixelWeighedBW(width, height, s.result, s.result, 6, 6, &q) != VX_SUCCESS)
        return VX_OUTOFMEMORY;
    finish(params, 2, 3, int(width), int(height), source, destination, s.result, bytes,
           VX_Task_calcPixelDynamicLuminance);
    return VX_SUCCESS;
}

} // namespace

// Intensity 0.5 gives the straight line; above it the inner points rise, below it they sink.
// Compression pulls them towards the middle, but only in proportion to the distance from 0.5. For
// intensity 0.75 and compression 0.5, h = 0.5 and k = 0.25, so the inner points are 0.32, 0.525,
// 0.675 and 0.83. With both values in 0..1 the points stay in ascending order.
void VX_DynamicLuminancePoints(float intensity, float compression, float y[6])
{
    const float d = VX_LocalSlider(intensity);
    const float h = (d - 0.5f) * 2.0f;
    const float k = std::fabs(d - 0.5f) * 2.0f * VX_LocalSlider(compression);
    y[0] = 0.0f;
    y[5] = 1.0f;
    if (h < 0.0f) {
        y[1] = 0.2f + 0.16f * k + 0.15f * h;
        y[2] = 0.4f + 0.08f * k + 0.24f * h;
        y[3] = 0.6f - 0.08f * k + 0.26f * h;
        y[4] = 0.8f - 0.16f * k + 0.19f * h;
    } else {
        y[1] = 0.2f + 0.16f * k + 0.16f * h;
        y[2] = 0.4f + 0.08f * k + 0.21f * h;
        y[3] = 0.6f - 0.08f * k + 0.19f * h;
        y[4] = 0.8f - 0.16f * k + 0.14f * h;
    }
}

void VX_Task_calcPixelDynamicLuminance(TaskFuncParams t) { blendRows(t); }
void VX_Task_calcPixelReduceFog(TaskFuncParams t) { blendRows(t); }
void VX_Task_calcPixelFlattenLuminance(TaskFuncParams t) { blendRows(t); }

void VX_LocalFinishComposite(VX_Params* params, int comboRow, int geometryRow, int width, int height,
                             const uint16_t* source, uint16_t* destination, const uint16_t* result, size_t bytes,
                             VX_TaskFunc task)
{
    finish(params, comboRow, geometryRow, width, height, source, destination, result, bytes, task);
}

int VX_calcPixelDynamicLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned, unsigned, VX_Params* params)
{
    return runDynamic(false, width, height, source, destination, params);
}

int VX_calcPixelDoubleDynamicLuminance(unsigned width, unsigned height, unsigned short* source,
                                       unsigned short* destination, unsigned, unsigned, VX_Params* params)
{
    return runDynamic(true, width, height, source, destination, params);
}

int VX_calcPixelReduceFog(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned, unsigned, VX_Params* params)
{
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, TaskParamsV, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    Scratch sc;
    if (!sc.get(bytes))
        return VX_OUTOFMEMORY;
    VX_Params& q = *sc.block;
    const float s = VX_LocalSlider(params->p[0][0]);
    // Copied once for all three stages: a value set for one stage stays in q until a later stage
    // overwrites it.
    std::memcpy(&q, params, sizeof(VX_Params));
    // Each stage gets a third of the progress range, and the start moves on after each, even when
    // the third stage is skipped.
    progressdelta /= 3.0f;

    q.p[0][0] = 0.25f * s;
    // The square root makes the layer grow fast at low settings: s = 0.25 already gives 50 %
    // opacity.
    plainLayer(q, 1, sqrtf(s) * 100.0f);
    zeroRow(q, 2);
    if (VX_calcPixelWeighedBW(width, height, source, sc.result, 6, 6, &q) != VX_SUCCESS)
        return VX_OUTOFMEMORY;
    progressstart += progressdelta;

    q.p[0][0] = 1.0f;
    q.p[1][0] = 0.0f;
    q.p[2][0] = 0.5f - 0.5f * s;
    q.p[3][0] = 0.5f;
    plainLayer(q, 4);
    zeroRow(q, 5);
    if (VX_calcPixelLightShadow(width, height, sc.result, sc.result, 6, 6, &q) != VX_SUCCESS)
        return VX_OUTOFMEMORY;
    progressstart += progressdelta;

    if (s >= 0.001f) {
        // The radius follows the preview scale: factor 0.5 with multiplier 1 gives 125. The cap
        // and the test for r > 0 keep the conversion to int in range.
        const float r = 250.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
        VX_setKernelSuperquadricTable(r > 0.0f ? int(std::min(r, 1.0e6f)) : 0, &q);
        zeroRow(q, 0);
        zeroRow(q, 1);
        q.p[0][0] = 0.5f;
        q.p[1][0] = 0.25f + 0.5f * s;
        const float spline[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
        setCurve(q, 2, spline);
        plainLayer(q, 3);
        zeroRow(q, 4);
        if (VX_calcPixelLocalContrast(width, height, sc.result, sc.result, 6, 6, &q) != VX_SUCCESS)
            return VX_OUTOFMEMORY;
    }
    progressstart += progressdelta;

    finish(params, 1, 2, int(width), int(height), source, destination, sc.result, bytes, VX_Task_calcPixelReduceFog);
    return VX_SUCCESS;
}

void VX_HistogramEqualizeCurve(const uint16_t* source, int width, int height, const VX_Params* params, float y[6])
{
    std::vector<uint64_t> H(16384, 0);
    // Weights scaled to 14 bits make the sum shifted right by 16 a bin number from 0 to 16383; the
    // min below catches weights that add up to more than 1.
    const int64_t wr = int64_t(16383.0f * std::clamp(params->lumr, 0.0f, 1.0f));
    const int64_t wg = int64_t(16383.0f * std::clamp(params->lumg, 0.0f, 1.0f));
    const int64_t wb = int64_t(16383.0f * std::clamp(params->lumb, 0.0f, 1.0f));
    // Every third pixel of every third row is counted, about a ninth of the picture.
    for (int r = 0; r < height; r += 3)
        for (int x = 0; x < width; x += 3) {
            const uint16_t* c = source + 3 * (size_t(r) * size_t(width) + size_t(x));
            ++H[std::min<int64_t>(16383, (c[0] * wr + c[1] * wg + c[2] * wb) >> 16)];
        }
    std::vector<uint64_t> C(16384, 0);
    // Counting starts at bin 10 and ends at 16374, so nearly black and nearly white pixels do not
    // pull the curve.
    C[10] = H[10];
    for (int k = 11; k <= 16374; ++k)
        C[k] = C[k - 1] + H[k];
    const float x = VX_LocalSlider(params->p[0][0]);
    // Bins at 20, 40, 60 and 80 % of the range, matching the inner x positions of the curve.
    const int bins[4] = {3276, 6553, 9830, 13107};
    const float share[4] = {-0.35f * x, -0.7f * x, -0.7f * x, -0.35f * x};
    y[0] = 0.0f;
    y[5] = 1.0f;
    for (int i = 0; i < 4; ++i) {
        const float at = 0.2f * float(i + 1);
        // nothing counted: the straight line
        const float E = C[16374] > 0 ? float(double(C[bins[i]]) / double(C[16374])) : at;
        // Both factors change sign together, so the point moves towards the cumulative share E.
        // With x = 1 and E = 0.5 at 0.2, y = 0.2 + (-0.3) * (-0.35) = 0.305.
        y[i + 1] = at + (at - E) * share[i];
    }
}

int VX_calcPixelHistogramEqualize(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned, unsigned, VX_Params* params)
{
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, TaskParamsV, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    float y[6];
    // The points must be computed first, because setCurve overwrites p[0][0], the slider they
    // depend on.
    VX_HistogramEqualizeCurve(source, int(width), int(height), params, y);
    // the built curve stays in row 0 of the block
    setCurve(*params, 0, y);
    return VX_calcPixelGradationLagrange(width, height, source, destination, 6, 6, params) == VX_SUCCESS
               ? VX_SUCCESS
               : VX_OUTOFMEMORY;
}

// The neighbourhood filter frame: what every driver of the local tone,
// smoothing and detail filters shares.
#include "VX_local_frame.h"

#include "VX_buffers.h"
#include "VX_init.h"
#include "VX_settings.h"
#include "image/VX_spline.h"
#include "mask/VX_mask_rows.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Prepares what the neighbourhood filter drivers need around their passes: a checked picture size,
// an emptied task record, kernel radius and weights, a luminance plane, lookup tables and the
// final copy out of the scratch picture. A driver starts with VX_LocalBeginDriver, which resets
// the record, so radius, layer settings and picture pointers must be stored after it. The task
// functions reach that record through the untyped paramsv pointer set by VX_LocalBindTasks. The
// weight, power and spline tables are shared global state and must be filled before a pass that
// reads them starts.
size_t VX_LocalPictureBytes(int width, int height, size_t bpp)
{
    if (width <= 0 || height <= 0 || bpp == 0)
        return 0;
    const size_t pixels = size_t(width) * size_t(height);
    if (pixels > SIZE_MAX / bpp)
        return 0;
    return pixels * bpp;
}

int VX_LocalBeginDriver(unsigned width, unsigned height, const void* source, const void* destination,
                        const VX_Params* params, VX_LocalTaskV& v, size_t& bytes)
{
    // This resets the VX_LocalTaskV part alone: a record type derived from it keeps its added
    // fields from the last run, so its driver must set those again.
    v = VX_LocalTaskV{};
    bytes = 0;
    if (!source || !destination || !params)
        return VX_ZEROPOINTER;
    if (width == 0 || height == 0)
        return VX_SUCCESS;
    // A size past INT32_MAX becomes 0 here, which makes the byte count 0 and so ends in
    // VX_OUTOFMEMORY below.
    v.width = width <= unsigned(INT32_MAX) ? int(width) : 0;
    v.height = height <= unsigned(INT32_MAX) ? int(height) : 0;
    // room for a second picture of the same size, as some drivers need
    bytes = VX_LocalPictureBytes(v.width, v.height, 6);
    if (bytes == 0 || bytes > SIZE_MAX / 2) {
        bytes = 0;
        return VX_OUTOFMEMORY;
    }
    return VX_SUCCESS;
}

void VX_LocalBindTasks(TaskFuncParams& tp, VX_Params* params, VX_LocalTaskV& v)
{
    tp = TaskFuncParams{};
    tp.params = params;
    tp.paramsv = &v;
}

// The filters of this frame scale their radius slider by 500 pixels.
constexpr float kRadiusFactor = 500.0f;

VX_LocalRadius VX_LocalCalcRadius(const VX_Params* params)
{
    const VX_KernelRadius k = VX_calcKernelRadius(params, kRadiusFactor);
    const float h = float(k.radius);
    // With h = 10 the factor is 65535 / 200 = 327.675, so a sample 10 columns away gets index 100
    // x 327.675, about 32767, in the weight pass.
    return {k.radius, k.step, 65535.0f / (2.0f * h * h)};
}

int VX_LocalKernelReach(const VX_Params* params, int h)
{
    h = std::clamp(h, 0, VX_MAX_KERNEL_HEIGHT);
    int reach = 0;
    for (int dy = -h; dy <= h; ++dy)
        reach = std::max(reach, std::clamp(int(params->lx[VX_MAX_KERNEL_HEIGHT + dy]), 0, VX_MAX_KERNEL_HEIGHT));
    return reach;
}

void VX_LocalSetKernel(VX_LocalTaskV& v, const VX_Params* params, const VX_LocalRadius& r)
{
    v.kernelsize = r.h;
    v.kernelstep = r.s;
    v.gaussfactor = r.gaussfactor;
    v.reach = VX_LocalKernelReach(params, r.h);
    // The middle stretch must keep every kernel row inside the picture; on a
    // picture no wider than the kernel it is empty and the outer stretches meet.
    const int edge = std::max(int(params->lx_max), v.reach);
    v.splitLeft = std::clamp(edge, 0, v.width);
    // Width 100 and edge 10 give the middle stretch [10, 89): column 88 reaches 98, still inside.
    // Width 15 gives 10 and 10, an empty middle.
    v.splitRight = std::clamp(std::max(edge, v.width - edge - 1), v.splitLeft, v.width);
}

void VX_LocalReadCombo(VX_LocalTaskV& v, const VX_Params* params, int row)
{
    const float mode = params->p[row][0];
    // NaN, values below 1 and values from a million up give mode 0, which also keeps the
    // conversion to int in range.
    v.layertype = mode >= 1.0f && mode < 1.0e6f ? int(mode) : 0;
    const float opacity = params->p[row][1] * 0.01f;
    v.layeropa = opacity == opacity ? opacity : 1.0f;
}

bool VX_LocalUsesFullTask(const VX_LocalTaskV& v, const VX_Params* params)
{
    return v.layertype > 0 || v.layeropa < 1.0f || params->geometry_needed != 0;
}

VX_LocalWrapTable::~VX_LocalWrapTable() { std::free(base); }

bool VX_LocalTakeLuminanceAndScratch(VX_LocalTaskV& v, size_t bytes, VX_LocalWrapTable& wrap, uint16_t*& lumpic,
                                     void*& scratch)
{
    lumpic = static_cast<uint16_t*>(std::malloc(bytes / 3));
    scratch = lumpic ? VX_UpdateBuffer(bytes) : nullptr;
    // The wrap table comes last, so a failure at either step leaves lumpic as the one buffer to
    // free here.
    if (!scratch || (VX_UI_GetPanoramaMode() == 1 && !wrap.build(v.width, v.reach, &v.wrap))) {
        std::free(lumpic);
        lumpic = nullptr;
        scratch = nullptr;
        return false;
    }
    return true;
}

bool VX_LocalWrapTable::build(int width, int reach, const int** wrap)
{
    std::free(base);
    base = nullptr;
    *wrap = nullptr;
    if (width <= 0 || reach < 0)
        return false;
    const size_t n = size_t(width) + 2 * size_t(reach);
    base = static_cast<int*>(std::malloc(n * sizeof(int)));
    if (!base)
        return false;
    // The second modulo is needed because % keeps the sign: with width 10 and reach 3, entry 0
    // stands for column -3, and -3 + 10 gives column 7.
    for (size_t i = 0; i < n; ++i)
        base[i] = int(((int64_t(i) - reach) % width + width) % width);
    *wrap = base + reach;
    return true;
}

void VX_LocalTaskKernelWeights(TaskFuncParams t)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(t.paramsv);
    const int h = v.kernelsize;
    // The loops reach the widest kernel row, which the host may have built wider than h.
    const int cols = std::min(std::max(h, v.reach), VX_MAX_KERNEL_HEIGHT);
    for (int row = t.y0; row < t.y1; ++row) {
        const int dy = row - h;
        // Points at the centre column of the row, so that negative dx can index to its left.
        float* w = localexp + size_t(dy + VX_MAX_KERNEL_HEIGHT) * VX_LOCALEXP_SIDE + VX_MAX_KERNEL_HEIGHT;
        for (int dx = -cols; dx <= cols; ++dx) {
            const float q = float(dx * dx + dy * dy) * v.gaussfactor;
            w[dx] = VX_exp_table[q < 65535.0f ? int(q) : 65535];
        }
    }
}

void VX_LocalRunKernelWeights(VX_TaskFunc task, TaskFuncParams& tp)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(tp.paramsv);
    tp.y0 = 0;
    VX_DispatchBands(task, tp, 2 * v.kernelsize + 1, VX_idealThreadCount, VX_BANDS_SKIP_EMPTY);
}

void VX_LocalTaskLuminance(TaskFuncParams t)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(t.paramsv);
    const size_t w = size_t(v.width);
    VX_MaskLumPixels(v.source, nullptr, v.lumpic, size_t(t.y0) * w, size_t(t.y1) * w, t.params);
}

void VX_LocalSplineTable(const VX_Params* params, int row, int first, int end)
{
    const float* q = params->p[row];
    VX_cubicSplineTable(first, end, VX_temp2_table, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                        q[11]);
}

void VX_LocalCopyResult(uint16_t* destination, const void* scratch, size_t bytes)
{
    // Copying a buffer onto itself is skipped because memcpy does not allow overlapping ranges.
    if (VX_UI_GetIsCalculatingCancelRequest() || destination == scratch)
        return;
    std::memcpy(destination, scratch, bytes);
}

void VX_LocalLogPowerTable(int first, int end, float power, float norm)
{
    // Entry 65535 is ln(2)^power x norm, so a norm of 1 / ln(2)^power makes the curve end at 1.
    for (int i = first; i < end; ++i)
        VX_temp_table[i] = powf(logf(1.0f + float(i) * VX_LOCAL_INV65535), power) * norm;
}

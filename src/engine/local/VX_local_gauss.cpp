// Gaussian smoothing: four box-blur passes with a radius proportional to the
// picture's smaller side, laid over the source by layer mode, opacity and
// region shapes.
#include "VX_settings.h"
#include "image/VX_blur.h"
#include "local/VX_calc_local.h"
#include "local/VX_local_frame.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

// Blurs the whole source into a temporary picture, then lets a banded main pass combine the two
// pixel by pixel into the destination. The driver fills the file's one static record and picks the
// full task when layer mode, opacity or region shapes matter, else a reduced task that stores the
// blurred values directly. Because that state is static, two runs must not overlap.
TaskFuncParams TaskParams;
VX_LocalTaskV TaskParamsV;

constexpr int kComboRow = 1;
constexpr int kGeometryRow = 2;

} // namespace

void VX_Task_calcPixelGaussSmooth(TaskFuncParams t)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(t.paramsv);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            // The callback ignores the source colour, since the filter's result is simply the
            // blurred pixel; VX_LocalFullPixel does the mixing.
            VX_LocalFullPixel(v, t.params, x, y, v.source + i, v.dest + i,
                              [&](float3) { return VX_LocalFloat3(v.blurpic + i); });
        }
}

void VX_Task_calcPixelGaussSmoothReduced(TaskFuncParams t)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(t.paramsv);
    const size_t first = 3 * size_t(t.y0) * size_t(v.width);
    const size_t end = 3 * size_t(t.y1) * size_t(v.width);
    // The value takes the same float round trip as VX_LocalFloat3 followed by VX_LocalStore, so
    // truncation falls as in the full task.
    for (size_t i = first; i < end; ++i)
        v.dest[i] = VX_LocalTo16(float(v.blurpic[i]) * VX_LOCAL_INV65535 * 65535.0f);
}

int VX_GaussSmoothRadius(float amount, int width, int height)
{
    const float a = VX_LocalSlider(amount);
    // Amount 0.5 on a 4000 x 3000 picture gives 0.406 x 3000 x 0.48 = 584.8, cut to radius 584.
    const float r = powf(a, 1.3f) * std::min(float(width), float(height)) * 0.48f;
    return r > 0.0f ? int(std::min(r, 1.0e9f)) : 0;
}

int VX_calcPixelGaussSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned, unsigned, VX_Params* params)
{
    VX_LocalTaskV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    const int r = VX_GaussSmoothRadius(params->p[0][0], w, h);
    VX_LocalReadCombo(v, params, kComboRow);

    // The blur's work buffer comes with the blurred picture, so that the blur
    // itself cannot fail half-way.
    auto* blurpic = static_cast<uint16_t*>(std::malloc(2 * bytes));
    if (!blurpic)
        return VX_OUTOFMEMORY;
    // The second half of the allocation is the work buffer; doubling cannot wrap because
    // VX_LocalBeginDriver refuses sizes above SIZE_MAX / 2.
    uint16_t* work = blurpic + bytes / sizeof(uint16_t);

    VX_calcPrepareGeometry(w, h, kGeometryRow, params);
    if (VX_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(r, 4, w, h, source, blurpic, 6, 6, work) != VX_SUCCESS) {
        std::free(blurpic);
        return VX_OUTOFMEMORY;
    }

    v.geometryRow = kGeometryRow;
    v.source = source;
    v.dest = destination;
    v.blurpic = blurpic;
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? VX_Task_calcPixelGaussSmooth : VX_Task_calcPixelGaussSmoothReduced,
                   TaskParams, h, 1);
    // The tasks read the blurred picture through the record, so it may be freed only once the main
    // pass is over.
    std::free(blurpic);
    return VX_SUCCESS;
}

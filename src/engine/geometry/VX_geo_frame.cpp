// The geometry filters' frame: run set-up, main passes, the scratch copy and
// one filter run by another.
#include "geometry/VX_geo_frame.h"

#include "VX_buffers.h"
#include "VX_math.h"
#include "VX_settings.h"

#include <cstdint>
#include <cstring>
#include <new>

// Carries a geometry filter from argument check to finished picture. VX_GeoBegin resets the frame
// and, on request, points the output at shared scratch memory behind any lead planes. The run
// functions then note in rowsDone how far the blocks got, and VX_GeoFinish copies just those rows
// to the destination. Keep that order and finish before the scratch buffer is used again.
// VX_GeoLens turns one control into distortion constants, while VX_GeoInnerRun saves parameters
// early and later runs a second filter in place with them.
bool VX_GeoBegin(VX_GeoFrame& g, const char* kernel, unsigned width, unsigned height, unsigned short* source,
                 unsigned short* destination, VX_Params* params, unsigned scratchBytesPerPixel, int& status,
                 unsigned leadBytesPerPixel)
{
    g = VX_GeoFrame{};
    const int check = VX_PixelFrameCheckArgs(width, height, source, destination, params);
    if (check != 0) {
        status = check == 1 ? VX_SUCCESS : check;
        return false;
    }
    VX_PixelFrameBegin(g.px, kernel, int(width), int(height), source, destination, params);
    if (scratchBytesPerPixel) {
        const uint64_t pixels = uint64_t(width) * uint64_t(height);
        // The output needs 6 bytes per pixel behind the lead planes: with 2 lead bytes, a request
        // for 6 is raised to 8. The size is computed in 64 bits and compared with SIZE_MAX before
        // use.
        const uint64_t bytes = pixels * uint64_t(std::max(scratchBytesPerPixel, leadBytesPerPixel + 6u));
        void* scratch = bytes <= uint64_t(SIZE_MAX) ? VX_UpdateBuffer(bytes) : nullptr;
        if (!scratch) {
            status = VX_OUTOFMEMORY;
            return false;
        }
        g.lead = static_cast<uint16_t*>(scratch);
        g.px.output = reinterpret_cast<uint16_t*>(static_cast<char*>(scratch) + size_t(pixels) * leadBytesPerPixel);
        g.px.outputBytes = size_t(pixels) * 6;
    }
    g.rowsDone = g.px.height;
    status = VX_SUCCESS;
    return true;
}

void VX_GeoPrepareShapes(VX_GeoFrame& g)
{
    if (g.px.layerRow >= 0)
        VX_PixelFramePrepareShapes(g.px);
}

void VX_GeoRunTask(VX_GeoFrame& g, TaskFuncParams& tp, void* record, VX_TaskFunc task, int stripes,
                   const VX_FrameCadence& cadence, bool (*afterBlock)(void*), void* context)
{
    tp = VX_PixelFrameTask(g.px.params, record);
    g.rowsDone = VX_PixelFrameRunBlocks(task, tp, g.px.height, stripes, cadence, afterBlock, context);
}

void VX_GeoRun(VX_GeoFrame& g, TaskFuncParams& tp, void* record, VX_TaskFunc full, VX_TaskFunc reduced,
               const VX_FrameCadence& cadence)
{
    VX_GeoRunTask(g, tp, record, g.px.full ? full : reduced,
                  std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier), cadence);
}

void VX_GeoFinish(const VX_GeoFrame& g)
{
    if (!g.px.outputBytes || g.px.output == g.px.destination)
        return;
    const size_t rows = size_t(std::clamp(g.rowsDone, 0, g.px.height));
    std::memcpy(g.px.destination, g.px.output, rows * size_t(g.px.width) * 6);
}

VX_GeoLens::VX_GeoLens(float control)
{
    active = control != 0.5f;
    pincushion = control > 0.5f;
    const float a = 2.0f * std::fabs(control - 0.5f);
    const float h = std::pow(a, 0.5f);
    // The nested expression reduces to 9.5 * a^(1/8). Control 0.5 gives E = 10 and F = 1; both
    // ends give E = 0.5, with F = 1 / 1.4 at control 0 and, inverted, 1.4 at control 1.
    const float K = 9.5f * std::pow(2.0f * std::fabs((0.5f * VX_sign(control - 0.5f) * h + 0.5f) - 0.5f), 0.25f);
    E = 10.0f - K;
    const float a2 = a * a;
    F = 1.0f / (0.4f * a2 * a2 + 1.0f);
    if (pincushion)
        F = 1.0f / F;
}

bool VX_GeoInnerRun::save(const VX_Params& outer, int outerShapeRow)
{
    m_params.reset(new (std::nothrow) VX_Params(outer));
    m_shapes.reset(new (std::nothrow) float[VX_MAX_PARAMETERSETS]);
    if (!m_params || !m_shapes)
        return false;
    if (outerShapeRow >= 0 && outerShapeRow < VX_MAX_PARAMETER)
        std::memcpy(m_shapes.get(), outer.p[outerShapeRow], sizeof(outer.p[0]));
    else
        std::memset(m_shapes.get(), 0, sizeof(outer.p[0]));
    return true;
}

int VX_GeoInnerRun::run(VX_KernelDriver inner, int innerLayerRow, int layertype, float layeropa, unsigned width,
                        unsigned height, unsigned short* picture)
{
    if (!m_params || !inner)
        return VX_ZEROPOINTER;
    // Both the layer row and the shape row behind it must exist; otherwise the inner filter runs
    // with the saved block as it stands. Opacity is handed over in percent, so 0.5 becomes 50.
    if (innerLayerRow >= 0 && innerLayerRow + 1 < VX_MAX_PARAMETER) {
        m_params->p[innerLayerRow][0] = float(layertype);
        m_params->p[innerLayerRow][1] = layeropa * 100.0f;
        std::memcpy(m_params->p[innerLayerRow + 1], m_shapes.get(), sizeof(m_params->p[0]));
    }
    return inner(width, height, picture, picture, 6, 6, m_params.get());
}

// The composite look frame: working copy, intermediate picture, steps by
// kernel name, progress shares and the final blend.
#include "look/VX_look_frame.h"

#include "VX_calccl.h"
#include "VX_geometry.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "kernel/VX_kerneltable.h"
#include "kernel/VX_pixelframe.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{

// What the blend's row task receives through paramsv. The result picture must have the source's
// size and three-channel layout, because one pixel index addresses both.
struct BlendRecord {
    VX_PixelFrame frame;
    const uint16_t* result = nullptr;
};

// A single static pair serves every look, and the row tasks read the record through a pointer. Two
// blends at once would overwrite each other's record, hence the engine lock asserted in
// VX_LookBlend.
TaskFuncParams TaskParams;
BlendRecord TaskParamsV;

// The blend reports nothing: the chain has reported the whole range.
constexpr VX_FrameCadence kSilent{0, false};

} // namespace

void VX_LookBlendRows(TaskFuncParams tp)
{
    const BlendRecord& r = *static_cast<const BlendRecord*>(tp.paramsv);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return VX_pixelIn(r.result + px.i); });
}

void VX_LookBlend(int width, int height, const uint16_t* source, uint16_t* destination, const uint16_t* result,
                  VX_Params* params, int layerMethod, float opacity, int geometryRow, VX_TaskFunc blend)
{
    VX_AssertEngineLocked("VX_LookBlend");
    BlendRecord& r = TaskParamsV;
    // The static record still holds the previous blend's values; the reset keeps fields not set
    // below from carrying over.
    r = BlendRecord{};
    r.frame.width = width;
    r.frame.height = height;
    r.frame.source = source;
    r.frame.output = destination;
    r.frame.destination = destination;
    r.frame.params = params;
    // The layer row is taken to sit directly before the geometry row, but method and opacity come
    // from the arguments, already converted to an int and to 0..1.
    r.frame.layerRow = geometryRow - 1;
    r.frame.geometryRow = geometryRow;
    r.frame.layertype = layerMethod;
    r.frame.layeropa = opacity;
    r.frame.full = true;
    r.result = result;
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunRows(blend, TaskParams, height, kSilent);
}

VX_LookFrame::VX_LookFrame(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params, int layerRow, int steps,
                           unsigned options)
    : m_source(source), m_destination(destination), m_srcBpp(srcBpp), m_dstBpp(dstBpp), m_params(params),
      m_layerRow(layerRow), m_steps(steps < 1 ? 1 : steps), m_options(options)
{
    // When the check fails the sizes stay 0, so begin() returns before it allocates anything,
    // either with an error code or with 1.
    if (VX_PixelFrameCheckArgs(width, height, source, destination, params) == 0) {
        m_width = int(width);
        m_height = int(height);
    }
}

VX_LookFrame::~VX_LookFrame()
{
    // In the direct-write case the pointer is the caller's destination, which must not be freed
    // here.
    if (m_owned)
        std::free(m_intermediate);
}

bool VX_LookFrame::blendNeeded() const
{
    // A NaN opacity does not count as below 1.
    return m_layerMethod > 0 || m_opacity < 1.0f || m_params->geometry_needed != 0;
}

int VX_LookFrame::begin()
{
    if (int c = VX_PixelFrameCheckArgs(unsigned(m_width), unsigned(m_height), m_source, m_destination, m_params))
        return c;
    if (m_width == 0 || m_height == 0)
        return 1;
    VX_Params& caller = *m_params;
    const int geometryRow = m_layerRow + 1;
    // Layer and geometry row must both lie inside the table. With 11 rows, layer row 9 is the last
    // usable one; otherwise method 0 and opacity 1 stay in force.
    const bool rows = m_layerRow >= 0 && geometryRow < VX_MAX_PARAMETER;
    if (rows) {
        m_layerMethod = VX_truncToInt(caller.p[m_layerRow][0]);
        // The row stores percent: 40 becomes 0.4.
        m_opacity = caller.p[m_layerRow][1] * 0.01f;
    }
    m_bytes = size_t(m_width) * size_t(m_height) * 3 * sizeof(uint16_t);

    m_category = category;
    m_rangeStart = progressstart;
    m_rangeDelta = progressdelta;
    m_stepStart = progressstart;
    // A range of 0.6 over 4 steps gives each step 0.15, unless the look keeps the range undivided.
    m_stepDelta = (m_options & VX_LOOK_UNDIVIDED_PROGRESS) ? progressdelta : progressdelta / float(m_steps);

    m_work.reset(new (std::nothrow) VX_Params);
    if (!m_work)
        return VX_OUTOFMEMORY;
    // Taken before any preparation of the caller's shapes.
    std::memcpy(m_work.get(), &caller, sizeof(VX_Params));
    if (m_options & VX_LOOK_DIRECT_WRITE) {
        m_saved.reset(new (std::nothrow) VX_Params);
        if (!m_saved)
            return VX_OUTOFMEMORY;
        // finish() writes this copy back, so the shapes are prepared again from their original
        // values and not from rows already prepared below.
        std::memcpy(m_saved.get(), &caller, sizeof(VX_Params));
    }
    if ((m_options & VX_LOOK_SHAPES_EVERY_STEP) && rows)
        std::memcpy(m_shapes, caller.p[geometryRow], sizeof(m_shapes));
    // The direct write decides from the caller's shapes where the chain writes.
    if (m_options & VX_LOOK_DIRECT_WRITE) {
        if (rows)
            VX_calcPrepareGeometry(m_width, m_height, geometryRow, &caller);
        progressdelta = m_stepDelta;
    }

    if ((m_options & VX_LOOK_DIRECT_WRITE) && !blendNeeded()) {
        m_intermediate = m_destination;
    } else {
        m_intermediate = static_cast<uint16_t*>(std::malloc(m_bytes));
        if (!m_intermediate)
            return VX_OUTOFMEMORY;
        m_owned = true;
    }
    if ((m_options & VX_LOOK_SHAPES_EVERY_STEP) && !(m_options & VX_LOOK_DIRECT_WRITE) && rows)
        VX_calcPrepareGeometry(m_width, m_height, geometryRow, &caller);
    // Until a step writes it the intermediate picture holds the source, so a
    // chain whose first step fails passes the source on.
    if (m_intermediate != m_source)
        std::memcpy(m_intermediate, m_source, m_bytes);
    progressdelta = m_stepDelta;
    return VX_SUCCESS;
}

void VX_LookFrame::prepareStep()
{
    // Call this before writing a step's rows, since it wipes them. Only the table p is cleared;
    // other fields, such as the preview scaling, survive.
    if (m_options & VX_LOOK_ZEROED_TABLE)
        std::memset(m_work->p, 0, sizeof(m_work->p));
}

void VX_LookFrame::setLayer(int row, float method, float opacity)
{
    if (row < 0 || row >= VX_MAX_PARAMETER)
        return;
    m_work->p[row][0] = method;
    m_work->p[row][1] = opacity;
    if (row + 1 >= VX_MAX_PARAMETER)
        return;
    if (m_options & VX_LOOK_SHAPES_EVERY_STEP)
        std::memcpy(m_work->p[row + 1], m_shapes, sizeof(m_shapes));
    else
        std::memset(m_work->p[row + 1], 0, sizeof(m_work->p[row + 1]));
}

void VX_LookFrame::setKernel(float r)
{
    VX_Params& w = *m_work;
    w.p[0][0] = r;
    if (m_options & VX_LOOK_KEPT_KERNEL_TABLE)
        return;
    // With r = 0.05, a preview scaling of 0.5 and a multiplier of 1, K is 25 and the size passed
    // is 12, truncated from 12.5.
    const float K = 500.0f * r;
    VX_setKernelSuperquadricTable(VX_truncToInt(K * w.previewscalingfactor * w.unit_kernel_multiplier), &w);
}

void VX_LookFrame::setCurve(int row, const float y[6])
{
    if (row < 0 || row >= VX_MAX_PARAMETER)
        return;
    // Points are interleaved as x, y: y[2] lands in slot 5, beside x = 0.4 in slot 4.
    for (int k = 0; k < 6; ++k) {
        m_work->p[row][2 * k] = VX_LOOK_CURVE_X[k];
        m_work->p[row][2 * k + 1] = y[k];
    }
}

int VX_LookFrame::runStep(const char* kernel)
{
    // The count also rises for steps left out through advance(). The next step then reads the
    // intermediate picture, which begin() filled with the source.
    return runStepFrom(kernel, m_stepsRun == 0 ? m_source : m_intermediate);
}

int VX_LookFrame::runStepFrom(const char* kernel, unsigned short* input)
{
    const int status = VX_UI_executeKernel(kernel, unsigned(m_width), unsigned(m_height), input, m_intermediate,
                                           m_srcBpp, m_stepStart, m_stepDelta, m_dstBpp, m_work.get(), m_category);
    // Advances even when the step failed, so the following steps keep their progress shares.
    advance();
    return status;
}

void VX_LookFrame::advance()
{
    ++m_stepsRun;
    // From a start of 0.2 with shares of 0.15, the third step begins at 0.5.
    if (!(m_options & VX_LOOK_UNDIVIDED_PROGRESS))
        m_stepStart += m_stepDelta;
    // A composite step may have moved the progress globals for its own steps.
    category = m_category;
    progressstart = m_stepStart;
    progressdelta = m_stepDelta;
}

// Uses the range saved in begin(), because advance() rewrites the progress globals. Start 0.2 and
// delta 0.6 put fraction 0.5 at 0.5.
void VX_LookFrame::report(float fraction) const { C_AddMessage(m_category, m_rangeStart + fraction * m_rangeDelta); }

void VX_LookFrame::finish(VX_TaskFunc blend, const uint16_t* result)
{
    // A look may pass the source instead, as the black and white correction does when no step ran.
    if (!result)
        result = m_intermediate;
    VX_Params& caller = *m_params;
    const int geometryRow = m_layerRow + 1;
    if (m_layerRow >= 0 && geometryRow < VX_MAX_PARAMETER) {
        if (m_options & VX_LOOK_DIRECT_WRITE)
            std::memcpy(&caller, m_saved.get(), sizeof(VX_Params));
        else if (m_options & VX_LOOK_SHAPES_EVERY_STEP)
            // The steps replaced the engine-wide shape tables; the same shapes again.
            std::memcpy(caller.p[geometryRow], m_shapes, sizeof(m_shapes));
        VX_calcPrepareGeometry(m_width, m_height, geometryRow, &caller);
    } else {
        // Without a usable row pair, a leftover flag in the caller's block would otherwise force a
        // blend.
        caller.geometry_needed = 0;
    }
    // Decided only after the shapes are prepared. If nothing blends and the chain already wrote
    // into the destination, no copy is needed either.
    if (blendNeeded())
        VX_LookBlend(m_width, m_height, m_source, m_destination, result, &caller, m_layerMethod, m_opacity, geometryRow,
                     blend);
    else if (result != m_destination)
        std::memcpy(m_destination, result, m_bytes);
}

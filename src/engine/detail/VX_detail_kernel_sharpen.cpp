// The two point-spread kernel sharpeners: KernelRGBSharpen estimates a kernel
// and corrects each colour channel on its own (three passes over all sizes),
// KernelSharpen estimates it on the luminance and scales a pixel's three
// channels by one factor. Both work from a large kernel size down to a small one.
#include "VX_settings.h"
#include "detail/VX_calc_detail_kernel.h"
#include "local/VX_local_frame.h"
#include "mask/VX_calc_mask.h"
#include "tonemap/VX_calc_tm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

TaskFuncParams TaskParams;
VX_PsfTaskV TaskParamsV;

constexpr int kComboRow = 7;
constexpr int kGeometryRow = 8;

inline float finiteOr0(float v) { return std::isfinite(v) ? v : 0.0f; }

// What the rows of the block ask for.
struct Settings {
    float e0;       // first kernel size
    float ratio;    // between successive sizes
    float power;    // of the normalised kernel
    float coverage; // least share of cells kept
    float p2;       // strength slider
    VX_PsfScalePlan plan;
};

Settings readSettings(const VX_Params* params, VX_PsfTaskV& v)
{
    Settings s;
    s.e0 = VX_PsfFirstSize(params);
    s.ratio = VX_PsfRatio(params->p[3][0]);
    const float p1 = finiteOr0(params->p[1][0]);
    v.psfmix = p1;
    // 3 at p1 = 0, 1.5 at p1 = 1; a negative power would blow the kernel up.
    s.power = std::max(0.0f, 1.0f + 0.5f * (1.0f + 3.0f * (1.0f - p1)));
    const float p4 = finiteOr0(params->p[4][0]);
    s.coverage = 0.2f * p4 * p4 + 0.05f;
    s.p2 = finiteOr0(params->p[2][0]);
    v.changedamp = finiteOr0(params->p[5][0]);
    v.maskweight = finiteOr0(params->p[6][0]);
    VX_LocalTaskV combo;
    VX_LocalReadCombo(combo, params, kComboRow);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryRow = kGeometryRow;
    s.plan = VX_PsfPlanScales(s.e0, s.ratio);
    return s;
}

// The buffers of one run, freed on every way out.
struct Buffers {
    uint16_t* lumpic = nullptr;
    uint16_t* detpic = nullptr;
    uint16_t* colmap = nullptr;
    uint16_t* saved = nullptr; // own copy of the source, for a run in place
    VX_Params* entry = nullptr;
    VX_PsfTaskV* v = nullptr;
    Buffers() = default;
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;
    ~Buffers()
    {
        std::free(lumpic);
        std::free(detpic);
        std::free(colmap);
        std::free(saved);
        std::free(entry);
        if (v)
            VX_PsfFreeKernel(*v);
    }
};

// Checks the arguments and allocates the buffers: VX_SUCCESS with `work`
// false for an empty picture, -2 for null pictures or block, -1 when a buffer
// cannot be had. The source copy lives apart from the engine's scratch
// buffer, which the steps of a run may take over.
int beginRun(unsigned width, unsigned height, const unsigned short* source, const unsigned short* destination,
             VX_Params* params, const Settings& s, bool withColmap, Buffers& b, VX_PsfTaskV& v, bool& work)
{
    work = false;
    VX_LocalTaskV frame;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, frame, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    v.width = frame.width;
    v.height = frame.height;
    b.lumpic = static_cast<uint16_t*>(std::malloc(bytes / 3));
    b.detpic = static_cast<uint16_t*>(std::malloc(bytes / 3));
    b.entry = static_cast<VX_Params*>(std::malloc(sizeof(VX_Params)));
    bool ok = b.lumpic && b.detpic && b.entry;
    if (ok && withColmap)
        ok = (b.colmap = static_cast<uint16_t*>(std::calloc(bytes / 2, 2))) != nullptr;
    if (ok && source == destination)
        ok = (b.saved = static_cast<uint16_t*>(std::malloc(bytes))) != nullptr;
    // The kernel arrays hold the largest radius of the plan.
    int half = 0;
    float e = s.e0;
    for (int k = 0; k < s.plan.iterations; ++k, e *= s.ratio)
        half = std::max(half, VX_PsfRadius(int(e), v.width, v.height));
    if (ok && VX_PsfAllocKernel(v, half))
        b.v = &v;
    else
        return VX_OUTOFMEMORY;
    std::memcpy(b.entry, params, sizeof(VX_Params));
    v.lumpic = b.lumpic;
    v.detpic = b.detpic;
    work = true;
    return VX_SUCCESS;
}

// The unsharpened picture for the layer stage, and the destination holding
// the source from here on.
const uint16_t* keepSource(const unsigned short* source, unsigned short* destination, Buffers& b, const VX_PsfTaskV& v)
{
    const size_t bytes = size_t(v.width) * size_t(v.height) * 6;
    if (b.saved) {
        std::memcpy(b.saved, source, bytes);
        return b.saved;
    }
    std::memcpy(destination, source, bytes);
    return source;
}

// The block as the caller handed it, and its region shapes prepared again.
void restoreAndPrepare(VX_Params* params, const Buffers& b, const VX_PsfTaskV& v)
{
    std::memcpy(params, b.entry, sizeof(VX_Params));
    VX_calcPrepareGeometry(v.width, v.height, kGeometryRow, params);
}

void bindTasks(VX_Params* params, VX_PsfTaskV& v)
{
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.paramsv = &v;
}

// Calls scale(R, n) for the sizes of the plan whose truncation R differs from
// the size before, n counting them from 1.
template <class Scale> void forEachScale(const Settings& s, Scale&& scale)
{
    float e = s.e0;
    int previous = 0;
    int n = 0;
    for (int k = 0; k < s.plan.iterations; ++k, e *= s.ratio) {
        const int R = int(e);
        if (k > 0 && R == previous)
            continue;
        previous = R;
        scale(R, ++n);
    }
}

// One size once `lumpic` holds what it measures: detail mask, kernel estimate
// and shape, then the correction of the destination (in place only with a
// kernel of at least two cells), progress from passStart by passShare.
void sharpenScale(VX_Params* params, const Settings& s, Buffers& b, VX_PsfTaskV& v, int radius, bool rebuildMask,
                  const uint16_t* source, uint16_t* destination, VX_TaskFunc full, VX_TaskFunc reduced, float passStart,
                  float passShare)
{
    VX_Mask_CalcDetailMask(rebuildMask ? 1 : 0, VX_idealThreadCount, v.width, v.height, v.lumpic, v.detpic, 0.5f, 0.0f,
                           1.0f, params);
    VX_PsfEstimateKernel(TaskParams, v, radius);
    const int kept = VX_PsfShapeKernel(v, s.power, s.coverage);
    restoreAndPrepare(params, b, v);
    if (source == destination && kept < 2)
        return;
    v.source = source;
    v.dest = destination;
    VX_PsfRunCorrection(params->geometry_needed != 0 ? full : reduced, TaskParams, v.height, passStart, passShare);
}

// The layer stage against the unsharpened picture; the caller gets its block
// back as it handed it over.
void finishRun(VX_Params* params, Buffers& b, VX_PsfTaskV& v, uint16_t* destination, const uint16_t* saved)
{
    restoreAndPrepare(params, b, v);
    v.dest = destination;
    VX_PsfRunLayer(TaskParams, v, params, saved);
    std::memcpy(params, b.entry, sizeof(VX_Params));
}

} // namespace

int VX_calcPixelKernelRGBSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned, unsigned, VX_Params* params)
{
    if (!source || !destination || !params)
        return VX_ZEROPOINTER;
    VX_PsfTaskV& v = TaskParamsV;
    v = VX_PsfTaskV{};
    const Settings s = readSettings(params, v);
    Buffers b;
    bool work;
    const int status = beginRun(width, height, source, destination, params, s, false, b, v, work);
    if (status != VX_SUCCESS || !work)
        return status;
    const float c = float(s.plan.scales);
    v.strength = 15.0f * s.p2 / c;
    bindTasks(params, v);
    VX_RunTablePass(VX_TaskPre4_calcPixelKernelSharpen, TaskParams, 65536);
    const uint16_t* saved = keepSource(source, destination, b, v);

    for (int p = 0; p < 3; ++p)
        forEachScale(s, [&](int R, int d) {
            // Each size measures the current result's channel and corrects the source's.
            v.source = destination;
            v.channel = p;
            VX_RunPreparationPass(VX_TaskPre2_calcPixelKernelRGBSharpen, TaskParams, v.height);
            sharpenScale(params, s, b, v, VX_PsfRadius(R, v.width, v.height), p == 0 && d == 1, source, destination,
                         VX_Task_calcPixelKernelRGBSharpen, VX_Task_calcPixelKernelRGBSharpen_reduced,
                         (float(p) + float(d - 1) / c) / 3.0f, 1.0f / (3.0f * c));
        });
    finishRun(params, b, v, destination, saved);
    return VX_SUCCESS;
}

int VX_calcPixelKernelSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    if (!source || !destination || !params)
        return VX_ZEROPOINTER;
    VX_PsfTaskV& v = TaskParamsV;
    v = VX_PsfTaskV{};
    const Settings s = readSettings(params, v);
    const bool adaptive = VX_UI_GetAdaptiveLumPerPixelMode() > 0;
    Buffers b;
    bool work;
    const int status = beginRun(width, height, source, destination, params, s, adaptive, b, v, work);
    if (status != VX_SUCCESS || !work)
        return status;
    const float scales = float(s.plan.scales);
    v.strength = (1.0f / scales) * s.p2 * 15.0f;
    const float colmapScale = finiteOr0(params->p[0][0]);
    bindTasks(params, v);
    VX_RunTablePass(VX_TaskPre4_calcPixelKernelSharpen, TaskParams, 65536);
    const uint16_t* saved = keepSource(source, destination, b, v);

    forEachScale(s, [&](int R, int scale) {
        if (adaptive)
            VX_calcTMcalcColmap(source, b.colmap, v.width, v.height, int(srcBpp), int(dstBpp), colmapScale);
        // In place every scale measures the scale before it; apart, the source.
        v.source = source;
        v.colmap = adaptive ? b.colmap : nullptr;
        VX_RunPreparationPass(VX_TaskPre2_calcPixelKernelSharpen, TaskParams, v.height);
        sharpenScale(params, s, b, v, VX_PsfRadius(R, v.width, v.height), scale == 1, source, destination,
                     VX_Task_calcPixelKernelSharpen, VX_Task_calcPixelKernelSharpen_reduced, float(scale - 1) / scales,
                     1.0f / scales);
    });
    finishRun(params, b, v, destination, saved);
    return VX_SUCCESS;
}

// Highlight recovery: four integer passes over a working copy pull each
// channel towards its square where the smoothed, gamma-raised luminance
// around the pixel is high.
#include "VX_buffers.h"
#include "VX_init.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "image/VX_blur.h"
#include "local/VX_calc_local_soft.h"
#include "local/VX_local_soft.h"
#include "tonemap/VX_calc_tm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{

// Darkens bright areas step by step on a working copy, leaving the destination alone until the
// passes are over. In each pass the luminance map is taken from the current copy, blurred, and
// used as a per-pixel strength, so later passes respond to what earlier ones did. Both lookup
// tables must be filled before the first pass. At the end the copy is either blended into the
// destination with layer and geometry opacity or copied over it. The task record is static, so
// runs must not overlap.
struct RecoverV : VX_LocalTaskV {
    float gamma = 1.0f;
    const uint16_t* colmap = nullptr;
    uint16_t* work = nullptr; // the working copy
};

TaskFuncParams TaskParams;
RecoverV TaskParamsV;

// Valid only while paramsv refers to a RecoverV, which the driver binds.
const RecoverV& rec(const TaskFuncParams& t)
{
    return static_cast<const RecoverV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;
constexpr int kIterations = 4;

// Owns the two malloc-family blocks and frees them on each way out of the driver, including a
// failed allocation, as free accepts null. The working copy comes from VX_UpdateBuffer and is not
// freed here.
struct Buffers {
    uint16_t* map = nullptr;
    uint16_t* colmap = nullptr;
    ~Buffers()
    {
        std::free(map);
        std::free(colmap);
    }
};

} // namespace

void VX_TaskPre1_calcPixelHighlightRecover(TaskFuncParams t)
{
    const float g = rec(t).gamma;
    for (int i = t.y0; i < t.y1; ++i) {
        const float x = float(i) * VX_LOCAL_INV65535;
        // Gamma lies between 1 and 2 for a slider of 0 to 1; a higher one lowers the mid-tones of
        // the map, which limits the effect to brighter areas.
        VX_itemp_table[i] = int(std::clamp(powf(x, g), 0.0f, 1.0f) * 65535.0f);
        // The square on the 16-bit scale: 32768 becomes 16384, while 0 and full white hardly move.
        VX_itemp2_table[i] = int(x * x * 65535.0f);
    }
}

void VX_TaskPre2_calcPixelHighlightRecover(TaskFuncParams t)
{
    const RecoverV& v = rec(t);
    const VX_SoftLumWeights lw = VX_SoftLumWeightsOf(t.params);
    const size_t w = size_t(v.width);
    for (size_t k = size_t(t.y0) * w; k < size_t(t.y1) * w; ++k) {
        const uint16_t* c = v.source + 3 * k;
        int64_t l;
        if (v.colmap) {
            const uint16_t* cm = v.colmap + 3 * k;
            // Per-pixel weights count 32768 as 1, hence the shift by 15, against 14 for the global
            // weights.
            l = (int64_t(cm[0]) * c[0] + int64_t(cm[1]) * c[1] + int64_t(cm[2]) * c[2]) >> 15;
        } else {
            l = (c[0] * lw.r + c[1] * lw.g + c[2] * lw.b) >> 14;
        }
        // The clamp keeps the index inside the 65536 entries when the weights sum to more than 1.
        v.lumpic[k] = uint16_t(VX_itemp_table[std::clamp<int64_t>(l, 0, 65535)]);
    }
}

void VX_TaskLayer_calcPixelHighlightRecoverReduced(TaskFuncParams t)
{
    const RecoverV& v = rec(t);
    // With strength at most 1 this is at most 16384, so its product with a 16-bit map value still
    // fits in an int.
    const int e0 = int(v.strength * 16384.0f);
    const size_t w = size_t(v.width);
    for (size_t k = size_t(t.y0) * w; k < size_t(t.y1) * w; ++k) {
        uint16_t* c = v.work + 3 * k;
        // A strength of 0.5 gives e0 = 8192, and a map value of 32768 then gives e = 4096, a
        // quarter of full effect.
        const int e = (e0 * int(v.lumpic[k])) >> 16;
        // Taken before the loop so that all three channels use the brightness from before the
        // change. The weighted sum over 4 is at most 65535, a valid table index.
        const int vb = int(VX_sqrt_table[(int(c[0]) + 2 * int(c[1]) + int(c[2])) >> 2] * 16384.0f);
        for (int i = 0; i < 3; ++i)
            c[i] = uint16_t(VX_HighlightRecoverChannel(c[i], e, vb, VX_itemp2_table));
    }
}

void VX_TaskMerge_calcPixelHighlightRecover(TaskFuncParams t)
{
    const RecoverV& v = rec(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            float o = 1.0f;
            if (p->geometry_needed) {
                o = VX_calcGeometryMethodOpacity(x, y, v.width, v.height, kGeometryRow, p);
                if (o <= 0.0f)
                    continue; // the destination keeps its pixel
            }
            const float3 s = VX_LocalFloat3(v.dest + i);
            // The destination still holds the untouched pixel, which serves as the base for both
            // blends.
            float3 r = VX_calcLayerMethodOpacity(v.layertype, s, VX_LocalFloat3(v.work + i), v.layeropa);
            r = VX_calcGeometryMethodBlend(s, r, o);
            VX_LocalStore(v.dest + i, r);
        }
}

int VX_calcPixelHighlightRecover(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    RecoverV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    Buffers b;
    b.map = static_cast<uint16_t*>(std::malloc(bytes / 3));
    // zeroed: a mode without weight bits leaves the map unfilled
    b.colmap = static_cast<uint16_t*>(std::calloc(bytes / 2, 2));
    // The shared buffer is requested only after both allocations succeed, so one null test covers
    // all three failures.
    auto* work = static_cast<uint16_t*>(b.map && b.colmap ? VX_UpdateBuffer(bytes) : nullptr);
    if (!work)
        return VX_OUTOFMEMORY;

    // Sliders outside their travel would push the fixed-point weights out of 14 bits.
    const float strength = VX_LocalSlider(params->p[0][0]);
    const float smooth = VX_LocalSlider(params->p[1][0]);
    // The square gives finer control at low settings, and the 0.001 keeps the radius from being
    // zero. At 0.5 f is 0.0385, so a long side of 4000 asks for a size of 77 below.
    const float f = 0.15f * smooth * smooth + 0.001f;
    VX_calcPrepareGeometry(w, h, kGeometryRow, params);

    // Drops the colmap pointer of the previous run, whose memory is already freed; otherwise a run
    // without adaptive mode would read it. It also wipes the size, which is why width and height
    // are put back.
    v = RecoverV{};
    v.width = w;
    v.height = h;
    v.strength = strength;
    v.gamma = 1.0f + VX_LocalSlider(params->p[2][0]);
    v.lumpic = b.map;
    v.work = work;
    // The luminance task reads through source, so pointing it at the copy makes each pass measure
    // the previous one's result.
    v.source = work;
    VX_LocalReadCombo(v, params, kComboRow);
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunTablePass(VX_TaskPre1_calcPixelHighlightRecover, TaskParams, 65536);
    std::memcpy(work, destination, bytes);

    const bool adaptive = VX_UI_GetAdaptiveLumPerPixelMode() > 0;
    const bool wrap = VX_UI_GetPanoramaMode() != 0;
    const int K = VX_SoftKernelSize(float(std::max(w, h)) * f * 0.5f);
    std::unique_ptr<VX_Params> q;
    if (wrap) {
        q = std::make_unique<VX_Params>();
        // The panorama blur takes its settings from a parameter block; these are the same K and 2
        // that the other blur gets as arguments.
        q->p[0][0] = float(K);
        q->p[1][0] = 2.0f;
    }
    for (int i = 0; i < kIterations; ++i) {
        if (adaptive) {
            // the destination is not changed yet: every pass gets the same map
            VX_calcTMcalcColmap(destination, b.colmap, w, h, int(srcBpp), int(dstBpp), params->p[0][0]);
            v.colmap = b.colmap;
        }
        // The map must be complete before the blur, and the blur before the recovery, since both
        // work from neighbouring or blurred values.
        VX_RunMainPass(VX_TaskPre2_calcPixelHighlightRecover, TaskParams, h, 0);
        if (wrap)
            VX_BlurUnsignedShortBufferNoClip(w, h, b.map, b.map, 2, 2, q.get());
        else
            VX_MT_BlurUnsignedShortBufferKernelSize(K, 2, w, h, b.map, b.map, 2, 2);
        VX_RunMainPass(VX_TaskLayer_calcPixelHighlightRecoverReduced, TaskParams, h, 0);
        // The factor 0.25 belongs to four passes; changing kIterations means changing it too.
        C_AddMessage(category, progressstart + float(i + 1) * progressdelta * 0.25f);
    }

    if (VX_LocalUsesFullTask(v, params)) {
        v.source = destination;
        v.dest = destination;
        VX_RunMainPass(VX_TaskMerge_calcPixelHighlightRecover, TaskParams, h, 0);
    } else {
        VX_LocalCopyResult(destination, work, bytes);
    }
    return VX_SUCCESS;
}

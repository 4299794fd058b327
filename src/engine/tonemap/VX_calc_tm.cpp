// The common run of the local tone mappers and the finishing chain every
// mapped pixel goes through.
#include "VX_calc_tm.h"

#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_init.h"
#include "VX_settings.h"
#include "VX_tm_frame.h"
#include "image/VX_layer.h"
#include "merge/VX_hdr_frame.h"

#include <algorithm>
#include <cstring>
#include <new>

// Drives one local tone mapper from argument checks to the finished picture and supplies per-pixel
// finishing steps. VX_TM_RunOperator sizes the neighbourhood, picks buffers, fills the luminance
// picture and the kernel weights, builds the operator's and the finishing tables, then dispatches
// the operator's row task. The stages exchange data through the record TaskParamsV_TM and global
// tables, so they depend on this order and on one run at a time.
VX_TM_TaskParamsV TaskParamsV_TM;

namespace
{
TaskFuncParams TaskParams;

VX_TM_TaskParamsV& rec(const TaskFuncParams& t) { return *static_cast<VX_TM_TaskParamsV*>(t.paramsv); }

void startDispatch(VX_Params* params)
{
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &TaskParamsV_TM;
    TaskParams.params = params;
}
} // namespace

// ---------------------------------------------------------------- luminance picture

void VX_Task_calcPixelTMlumtab(TaskFuncParams t)
{
    const VX_TM_TaskParamsV& r = rec(t);
    const VX_Params* p = t.params;
    // Weights in units of 1/16384, truncated: 0.3, 0.59 and 0.11 become 4915, 9666 and 1802,
    // together 16383, so white comes out as 65531.
    const int64_t wr = int(p->lumr * 16384.0f), wg = int(p->lumg * 16384.0f), wb = int(p->lumb * 16384.0f);
    const size_t w = size_t(r.sizex);
    for (int y = t.y0; y < t.y1; ++y) {
        const size_t row = size_t(y) * w;
        const uint16_t* s = r.source + row * 3;
        uint16_t* l = r.lumpic + row;
        // The mode may be switched between rows; each row takes the one it finds.
        if (VX_UI_GetAdaptiveLumPerPixelMode() < 1) {
            for (size_t x = 0; x < w; ++x, s += 3)
                l[x] = uint16_t(std::clamp<int64_t>((wr * s[0] + wg * s[1] + wb * s[2]) >> 14, 0, 65535));
        } else {
            // The map counts in 1/32767 but the shift divides by 32768, so weights summing to
            // 32767 turn white into 65533. The sums can pass 32 bits, hence the 64-bit products;
            // nothing is negative, so only the top is bounded.
            const uint16_t* c = r.colmap + row * 3;
            for (size_t x = 0; x < w; ++x, s += 3, c += 3)
                l[x] = uint16_t(std::min<int64_t>(
                    (int64_t(c[0]) * s[0] + int64_t(c[1]) * s[1] + int64_t(c[2]) * s[2]) >> 15, 65535));
        }
    }
}

void VX_calcPixelTMlumpic(int width, int height, const uint16_t* source, uint16_t* lumpic, uint16_t* colmap,
                          VX_Params* params)
{
    VX_AssertEngineLocked("VX_calcPixelTMlumpic");
    TaskParamsV_TM.sizex = width;
    TaskParamsV_TM.source = source;
    TaskParamsV_TM.lumpic = lumpic;
    TaskParamsV_TM.colmap = colmap;
    startDispatch(params);
    VX_DispatchBands(VX_Task_calcPixelTMlumtab, TaskParams, height, VX_idealThreadCount * VX_idealThreadMultiplier,
                     VX_BANDS_SKIP_EMPTY);
}

// ---------------------------------------------------------------- kernel exponent table

void VX_Task_calcPixelTMkernelexptable(TaskFuncParams t)
{
    const VX_TM_TaskParamsV& r = rec(t);
    const int reach = r.kernelreach;
    const float scale = r.kernelexpscale;
    // Bands count rows from the top of the table: band row i is offset i - reach.
    for (int ky = t.y0 - reach; ky < t.y1 - reach; ++ky) {
        // Points at the centre of the table row, so kx can index it directly from -reach to reach.
        float* row = localexp + size_t(ky + VX_MAX_TM_KERNELSIZE) * VX_LOCALEXP_SIDE + VX_MAX_TM_KERNELSIZE;
        for (int kx = -reach; kx <= reach; ++kx) {
            // With radius 4 and the Gaussian scale 65535 / 32, offset (4, 0) lands near entry
            // 32767, a weight of about exp(-0.5), and the corner (4, 4) at the end of the table.
            const float d = float(kx * kx + ky * ky) * scale;
            row[kx] = VX_exp_table[d < 65535.0f ? int(d) : 65535];
        }
    }
}

void VX_calcPixelTMkernelexptable(int kernelsize, float scale, int reach)
{
    VX_AssertEngineLocked("VX_calcPixelTMkernelexptable");
    // The table has room for offsets up to VX_MAX_TM_KERNELSIZE and no further.
    kernelsize = std::clamp(kernelsize, 1, VX_MAX_TM_KERNELSIZE);
    // Kernelsize is bounded first because it is the lower limit here; the default reach of 0
    // becomes kernelsize.
    reach = std::clamp(reach, kernelsize, VX_MAX_TM_KERNELSIZE);
    TaskParamsV_TM.kernelsize = kernelsize;
    TaskParamsV_TM.kernelreach = reach;
    TaskParamsV_TM.kernelexpscale = scale;
    startDispatch(nullptr);
    VX_DispatchBands(VX_Task_calcPixelTMkernelexptable, TaskParams, 2 * reach + 1, VX_idealThreadCount,
                     VX_BANDS_SKIP_EMPTY);
}

// ---------------------------------------------------------------- finishing chain

float3 VX_calcTMtonecompressionfromtable(float3 c, float lum0, float licomp)
{
    // For licomp 0 to 1, v runs from 0.01 to 1, so the division below does not meet zero. licomp
    // 0.5 gives v = 0.505 and a start at 0.495; lum0 = 0.7475 then yields t = 0.5, half table
    // value and half input.
    const float v = licomp * 0.99f + 0.01f;
    float t = lum0 - (1.0f - v);
    if (t > 0.0f) {
        t = t / v;
        const float u = 1.0f - t;
        c.x = t * VX_litemp_table[VX_TM_Index(c.x)] + u * c.x;
        c.y = t * VX_litemp_table[VX_TM_Index(c.y)] + u * c.y;
        c.z = t * VX_litemp_table[VX_TM_Index(c.z)] + u * c.z;
    }
    return c;
}

void VX_calcTMtonecompressionfromtable_Pointer(const float3* c, float3* result, float lum0, float licomp)
{
    *result = VX_calcTMtonecompressionfromtable(*c, lum0, licomp);
}

float3 VX_calcTMdampdark(float3 color0b, float3 colore, float lumr, float lumg, float lumb, float amount, float lum0)
{
    const float A = VX_clamp(lumr * colore.x + lumg * colore.y + lumb * colore.z, 0.0f, 1.0f);
    const float a = 1.0f - A * amount;
    // h becomes the sixth power of this distance from mid luminance: 0 at lum0 = 0.5 and 1 at both
    // 0 and 1, where color0b returns in full. B and G add up to 1. With lum0 = 0.25, A = 0.5 and
    // amount = 0.4, h = 0.015625, B = 0.2125 and G = 0.7875.
    const float e = (0.5f - lum0) * 2.0f;
    float h = e * e * e;
    h = h * h;
    const float B = (1.0f - a) * (1.0f - h) + h;
    const float G = a * (1.0f - h);
    return {color0b.x * B + colore.x * G, color0b.y * B + colore.y * G, color0b.z * B + colore.z * G};
}

void VX_calcTMdampdark_Pointer(const float3* color0b, float3* colore, const float lumkonv[3], float amount, float lum0)
{
    *colore = VX_calcTMdampdark(*color0b, *colore, lumkonv[0], lumkonv[1], lumkonv[2], amount, lum0);
}

float3 VX_calcTMedgeprotect_table(float3 color0b, float3 colore, float lumdist2, float strength)
{
    // By the table's curve 1 - x^e * m, a small distance gives a weight near 1 and keeps colore,
    // while a larger one pulls back towards color0b.
    const float w = VX_eptemp_table[VX_TM_Index(lumdist2 * strength)];
    const float u = 1.0f - w;
    return {u * color0b.x + w * colore.x, u * color0b.y + w * colore.y, u * color0b.z + w * colore.z};
}

// ---------------------------------------------------------------- the common run

int VX_TM_RunOperator(const VX_TM_Operator& op, unsigned width, unsigned height, const uint16_t* source, uint16_t* dest,
                      unsigned srcBpp, unsigned dstBpp, VX_Params* params, uint16_t* lumbuf, uint16_t* colbuf)
{
    if (!source || !dest || !params)
        return VX_ZEROPOINTER;
    if (width == 0 || height == 0)
        return VX_SUCCESS;
    // The bound keeps the casts below and a row of width * 3 values within int.
    if (width > unsigned(INT32_MAX) / 4 || height > unsigned(INT32_MAX) / 4)
        return VX_OUTOFMEMORY;
    const int w = int(width), h = int(height);

    // Radius, step and cut to a multiple of the step: the merge operators' rule at the tone mappers' scale.
    VX_calcPrepareGeometry(w, h, VX_TM_GEOMETRY_ROW, params);
    const VX_HDR_Neighbourhood nb = VX_HDR_CalcNeighbourhood(params, VX_MAX_TM_KERNELSIZE);
    const int k = nb.radius;
    const float kk = float(k * k);
    // The Gaussian scale spreads the square of radius k over the whole exponent table. The other
    // form gives only indices 0 to 2 there, so those weights are almost equal. Both divide by k,
    // so the radius must be at least 1.
    const float scale = op.gaussScale ? 65535.0f / float(k * 2 * k) : 1.0f / kk;
    // The half widths the stripes can reach, so no sample reads an unfilled weight.
    int reach = k;
    for (int ky = -k; ky <= k; ++ky)
        reach = std::max<int>(reach, params->lx[VX_MAX_TM_KERNELSIZE + ky]);

    const size_t pixels = size_t(w) * size_t(h);
    uint16_t* own = nullptr;  // luminance or colour map
    uint16_t* own2 = nullptr; // colour map beside the working picture
    uint16_t* shared = nullptr;
    uint16_t *lumpic = nullptr, *colmap = nullptr, *target = dest;
    // Three layouts: the caller supplies both maps; or a working picture takes the shared buffer
    // and both maps are allocated; or one map is allocated and the other takes the shared buffer.
    // A colour map or picture needs 6 bytes per pixel, a luminance map 2.
    if (op.callerBuffers) {
        if (!lumbuf || !colbuf)
            return VX_OUTOFMEMORY;
        lumpic = lumbuf;
        colmap = colbuf;
        shared = colbuf;
    } else if (op.workingPicture) {
        shared = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(pixels) * 6));
        own = shared ? new (std::nothrow) uint16_t[pixels] : nullptr;
        own2 = own ? new (std::nothrow) uint16_t[pixels * 3] : nullptr;
        lumpic = own;
        colmap = own2;
        target = shared;
    } else {
        own = op.ownLumpic ? new (std::nothrow) uint16_t[pixels] : new (std::nothrow) uint16_t[pixels * 3];
        shared = own ? static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(pixels) * (op.ownLumpic ? 6 : 2))) : nullptr;
        lumpic = op.ownLumpic ? own : shared;
        colmap = op.ownLumpic ? shared : own;
    }
    // Each allocation above waits for the one before it, so this one test catches a failure at any
    // step, and deleting a null pointer does nothing.
    if (!lumpic || !colmap || !shared) {
        delete[] own;
        delete[] own2;
        return VX_OUTOFMEMORY;
    }

    if (const int mode = VX_UI_GetAdaptiveLumPerPixelMode(); mode > 0) {
        // The shared buffer holds the last operator's data.
        if (!op.callerBuffers && !VX_ColmapHasWeights(mode))
            std::memset(colmap, 0, pixels * 3 * sizeof(uint16_t));
        VX_calcTMcalcColmap(source, colmap, w, h, int(srcBpp), int(dstBpp), params->p[0][0]);
    }
    // Must follow the colour map, whose weights the luminance task reads while the mode is above
    // 0.
    VX_calcPixelTMlumpic(w, h, source, lumpic, colmap, params);
    VX_calcPixelTMkernelexptable(k, scale, reach);

    VX_TM_TaskParamsV& r = TaskParamsV_TM;
    r.strength = params->p[1][0] * op.strengthScale + op.strengthOffset;
    if (op.pre2) {
        startDispatch(params);
        VX_DispatchBands(op.pre2, TaskParams, 65536, VX_idealThreadCount, VX_BANDS_ALL);
    }
    startDispatch(params);
    VX_DispatchBands(op.pre, TaskParams, 65536, VX_idealThreadCount, VX_BANDS_ALL);

    VX_Pre_calcPixelLItable(params->p[2][0]);
    if (!op.callerBuffers || params->tmedgeprotectmul >= 0.001f)
        VX_Pre_calcPixelEPtable(params->tmedgeprotectexp, params->tmedgeprotectmul);

    r.layertype = int(params->p[6][0]);
    r.layeropa = params->p[6][1] * 0.01f;
    // The full task takes priority whenever something is blended; the radius 1 task is chosen only
    // without blending.
    VX_TaskFunc task = op.reduced;
    if (r.layertype > 0 || r.layeropa < 1.0f || params->geometry_needed != 0)
        task = op.full;
    else if (k == 1)
        task = op.size1;

    r.sizex = w;
    r.sizey = h;
    r.loopstep = nb.step;
    r.source = source;
    r.dest = target;
    r.lumpic = lumpic;
    r.colmap = colmap;
    r.licomp = params->p[2][0];
    r.macro = params->p[3][0];
    r.micro = params->p[4][0];

    startDispatch(params);
    VX_DispatchBlocked(task, TaskParams, h, VX_idealThreadCount * VX_idealThreadMultiplier, op.report ? 1 : 0);

    // A cancelled run left rows of the working picture unwritten: the destination keeps its contents.
    if (target != dest && VX_isCalculatingCancelRequest.load() == 0)
        std::memcpy(dest, target, pixels * 6);
    // Only the buffers from new[] are released; shared came from VX_UpdateBuffer or the caller. A
    // cancelled run also ends here and returns success.
    delete[] own;
    delete[] own2;
    return VX_SUCCESS;
}

// What the local tone mappers share inside the tonemap folder: the operator
// run, the neighbourhood walk and the float/16-bit conversions.
#pragma once

#include "VX_calc_tm.h"
#include "VX_geometry.h"
#include "VX_init.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_layer.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

constexpr float VX_TM_K16 = 1.0f / 65535.0f;
constexpr int VX_TM_GEOMETRY_ROW = 7;

// Index into a 65536-entry table for a value 0..1: trunc(v x 65535), low 16
// bits. Values no int can hold (and NaN) give 0 instead of undefined behaviour.
inline int VX_TM_Index(float v)
{
    const float f = v * 65535.0f;
    return (f > -2.1e9f && f < 2.1e9f) ? (int(f) & 0xFFFF) : 0;
}

// A 0..1 channel as 16 bits: below 0 (and NaN) gives 0, above 1 gives 65535.
inline uint16_t VX_TM_Out(float c)
{
    if (!(c > 0.0f))
        return 0;
    if (c > 1.0f)
        return 65535;
    return uint16_t(int(c * 65535.0f));
}

inline float3 VX_TM_Colour(const uint16_t* c)
{
    return {float(c[0]) * VX_TM_K16, float(c[1]) * VX_TM_K16, float(c[2]) * VX_TM_K16};
}

inline void VX_TM_Store(uint16_t* d, float3 c)
{
    d[0] = VX_TM_Out(c.x);
    d[1] = VX_TM_Out(c.y);
    d[2] = VX_TM_Out(c.z);
}

inline float VX_TM_Localexp(int ky, int kx)
{
    return localexp[size_t(ky + VX_MAX_TM_KERNELSIZE) * VX_LOCALEXP_SIDE + size_t(kx + VX_MAX_TM_KERNELSIZE)];
}

// One operator for the common run: its pre-pass and its three stripe tasks.
struct VX_TM_Operator {
    VX_TaskFunc pre;
    VX_TaskFunc full;    // region shapes, layer blend and opacity
    VX_TaskFunc reduced; // none of those
    VX_TaskFunc size1;   // none of those, 3 x 3 neighbourhood
    bool gaussScale;     // localexp as a Gaussian of sigma kernelsize (else nearly flat)
    bool ownLumpic;      // luminance picture allocated, colour map in the shared buffer (else the reverse)
    // strength = slider x strengthScale + strengthOffset, stored before the pre-pass.
    float strengthScale = 1.0f;
    float strengthOffset = 0.001f;
    // A first pre-pass, run and waited for before `pre` (null: none).
    VX_TaskFunc pre2 = nullptr;
    // Stripes render into the shared buffer, copied to the destination at the
    // end (the tasks read neighbours' colours); luminance and colour map are
    // then both allocated.
    bool workingPicture = false;
    // The luminance picture and colour map are the caller's (both must be given).
    bool callerBuffers = false;
    // A progress report after every block.
    bool report = true;
};

// The run every local tone mapper shares: radius and step, buffers, colour
// map, luminance picture, kernel table, pre-pass, power tables, stripes in
// blocks with progress. Returns 0, or -1 when a work buffer cannot be had.
// With callerBuffers the run takes lumbuf (width x height values) and colbuf
// (3 x width x height) instead, and returns -1 when either is missing.
int VX_TM_RunOperator(const VX_TM_Operator& op, unsigned width, unsigned height, const uint16_t* source, uint16_t* dest,
                      unsigned srcBpp, unsigned dstBpp, VX_Params* params, uint16_t* lumbuf = nullptr,
                      uint16_t* colbuf = nullptr);

// Visits the sampling grid around (x, y): row offsets ky step `step` from the
// first on-grid row inside the picture (panorama mode: from row 0 when the
// kernel reaches above it) to min(k, h - 1 - y); in each row the column
// offsets kx within the half width lx[500 + ky] (at most `reach`), inside the
// picture or, in panorama mode, wrapped around it. visit(spatial weight,
// neighbour luminance[, neighbour's pixel index]); returns the number of samples.
template <typename Visit> inline void VX_TM_VisitSample(Visit& visit, float spatial, int lum, size_t index)
{
    if constexpr (std::is_invocable_v<Visit&, float, int, size_t>)
        visit(spatial, lum, index);
    else
        visit(spatial, lum);
}

template <typename Visit>
inline int VX_TM_WalkNeighbourhood(int x, int y, const VX_TM_TaskParamsV& r, bool panorama, const int16_t* lx,
                                   Visit&& visit)
{
    const int w = r.sizex, h = r.sizey, k = r.kernelsize, s = r.loopstep;
    const int last = y + k >= h - 1 ? h - 1 - y : k;
    int first = -k;
    if (y - k < 0)
        first = panorama ? -y : -k + ((k - y + s - 1) / s) * s;
    int n = 0;
    for (int ky = first; ky <= last; ky += s) {
        const int hw = std::min<int>(lx[VX_MAX_TM_KERNELSIZE + ky], r.kernelreach);
        if (hw < 0)
            continue;
        const size_t rowIndex = size_t(y + ky) * size_t(w);
        const uint16_t* lumRow = r.lumpic + rowIndex;
        const float* expRow = localexp + size_t(ky + VX_MAX_TM_KERNELSIZE) * VX_LOCALEXP_SIDE + VX_MAX_TM_KERNELSIZE;
        if (!panorama) {
            int kx = -hw;
            if (x - hw < 0)
                kx = -hw + ((hw - x + s - 1) / s) * s;
            const int kxEnd = x + hw >= w - 1 ? w - 1 - x : hw;
            for (; kx <= kxEnd; kx += s, ++n)
                VX_TM_VisitSample(visit, expRow[kx], int(lumRow[x + kx]), rowIndex + size_t(x + kx));
        } else {
            int col = (x - hw) % w;
            if (col < 0)
                col += w;
            const int stepCols = s % w;
            for (int kx = -hw; kx <= hw; kx += s, ++n) {
                VX_TM_VisitSample(visit, expRow[kx], int(lumRow[col]), rowIndex + size_t(col));
                col += stepCols;
                if (col >= w)
                    col -= w;
            }
        }
    }
    return n;
}

// Offsets of the 3 x 3 neighbourhood of the size-1 tasks: rows clamped into
// the picture, columns clamped or (panorama mode) wrapped.
struct VX_TM_Size1Rows {
    const uint16_t* up;
    const uint16_t* mid;
    const uint16_t* down;
};
inline VX_TM_Size1Rows VX_TM_Size1RowsOf(const uint16_t* pic, int y, int w, int h)
{
    const size_t W = size_t(w);
    return {pic + size_t(y > 0 ? y - 1 : 0) * W, pic + size_t(y) * W, pic + size_t(y < h - 1 ? y + 1 : h - 1) * W};
}
inline void VX_TM_Size1Columns(int x, int w, bool panorama, int& left, int& right)
{
    if (panorama) {
        left = x > 0 ? x - 1 : w - 1;
        right = x < w - 1 ? x + 1 : 0;
    } else {
        left = x > 0 ? x - 1 : 0;
        right = x < w - 1 ? x + 1 : w - 1;
    }
}

// ---- The stripe tasks of the bilateral-mean operators

enum VX_TM_Variant { VX_TM_FULL, VX_TM_REDUCED, VX_TM_SIZE1 };

// What an operator's mapping sees of one pixel after its neighbourhood sums.
struct VX_TM_Pixel {
    float3 color0;  // source colour
    float3 color0b; // after light compression
    int L0;         // own luminance, 16 bits
    float lum0;
    float lumsum;   // weighted mean luminance
    float lumdist;  // weighted mean signed difference, pixel minus neighbour
    float lumdist2; // weighted mean absolute difference
    float lumdet;   // weighted mean of sign(d) x sqrt(|d|)
    float3 colora;  // weighted mean colour
    float strength;
};

inline uint16_t VX_TM_Out16(float c)
{
    if (!(c > 0.0f))
        return 0;
    return c >= 65535.0f ? uint16_t(65535) : uint16_t(int(c));
}

// One stripe of an operator described by Op:
//   kSigned, kDet, kColour: which sums beyond lumd, S1 and S3 it keeps;
//   kSumsForEdgeOnly: the size-1 task may skip the sums without edge protection;
//   kColourStart, kLumsumBias: start of the colour sums, offset of the mean;
//   maskIndex(variant, L0, lum0), map(pixel) -> colore.
// Runs the shared chain: damping, edge protection, masking, the full task's
// layer and region blends, and the variant's output. A pixel whose grid holds
// no sample keeps its source colour.
template <class Op, VX_TM_Variant V> void VX_TM_Stripe(const TaskFuncParams& t)
{
    const VX_TM_TaskParamsV& r = *static_cast<const VX_TM_TaskParamsV*>(t.paramsv);
    const VX_Params* p = t.params;
    const int w = r.sizex, h = r.sizey;
    const bool panorama = VX_UI_GetPanoramaMode() != 0;
    const bool edgeProtect = p->tmedgeprotectmul >= 0.001f;
    const bool geometry = V == VX_TM_FULL && p->geometry_needed != 0;
    const bool sums = V != VX_TM_SIZE1 || !Op::kSumsForEdgeOnly || edgeProtect;
    const float lumkonv[3] = {p->lumr, p->lumg, p->lumb};
    // Size-1 spatial weights: centre, edge and corner neighbours.
    const float wm = VX_TM_Localexp(0, 0);
    const float we = VX_TM_Localexp(-1, 0), wd = VX_TM_Localexp(-1, -1);
    const uint16_t* src = r.source;
    VX_TM_Pixel px{};
    px.strength = r.strength;
    for (int y = t.y0; y < t.y1; ++y) {
        const size_t row = size_t(y) * size_t(w);
        const uint16_t* s = src + row * 3;
        uint16_t* dst = r.dest + row * 3;
        const size_t up = size_t(y > 0 ? y - 1 : 0) * size_t(w);
        const size_t down = size_t(y < h - 1 ? y + 1 : h - 1) * size_t(w);
        for (int x = 0; x < w; ++x, s += 3, dst += 3) {
            px.color0 = VX_TM_Colour(s);
            float o = 1.0f;
            if (geometry) {
                o = VX_calcGeometryMethodOpacity(x, y, w, h, VX_TM_GEOMETRY_ROW, p);
                if (o <= 0.0f) {
                    VX_TM_Store(dst, px.color0);
                    continue;
                }
            }
            const int L0 = r.lumpic[row + size_t(x)];
            px.L0 = L0;
            px.lum0 = float(L0) * VX_TM_K16;
            const float c0 = V == VX_TM_SIZE1 ? 0.0f : Op::kColourStart;
            float lumd = 0.0f, S1 = 0.0f, S2 = 0.0f, S3 = 0.0f, det = 0.0f, cr = c0, cg = c0, cb = c0;
            auto add = [&](float spatial, int L1, size_t index) {
                const int dl = L0 - L1, ad = std::abs(dl);
                const float wgt = spatial * VX_temp_table[ad];
                lumd += wgt;
                S1 += float(L1) * wgt;
                S3 += float(ad) * wgt;
                if constexpr (Op::kSigned)
                    S2 += float(dl) * wgt;
                if constexpr (Op::kDet)
                    det += (dl < 0 ? -wgt : wgt) * VX_temp2_table[ad];
                if constexpr (Op::kColour) {
                    const uint16_t* c = src + index * 3;
                    cr += wgt * float(c[0]);
                    cg += wgt * float(c[1]);
                    cb += wgt * float(c[2]);
                }
            };
            if constexpr (V == VX_TM_SIZE1) {
                if (sums) {
                    int xl, xr;
                    VX_TM_Size1Columns(x, w, panorama, xl, xr);
                    const size_t X = size_t(x), XL = size_t(xl), XR = size_t(xr);
                    add(wm, L0, row + X);
                    const size_t e[4] = {up + X, row + XL, row + XR, down + X};
                    const size_t c[4] = {up + XL, up + XR, down + XL, down + XR};
                    for (int i = 0; i < 4; ++i) {
                        add(we, r.lumpic[e[i]], e[i]);
                        add(wd, r.lumpic[c[i]], c[i]);
                    }
                }
            } else {
                VX_TM_WalkNeighbourhood(x, y, r, panorama, p->lx, add);
                if (!(lumd > 0.0f)) {
                    VX_TM_Store(dst, px.color0);
                    continue;
                }
            }
            if (sums) {
                const float N = (1.0f / lumd) * VX_TM_K16;
                px.lumsum = S1 * N + Op::kLumsumBias;
                px.lumdist = S2 * N;
                px.lumdist2 = S3 * N;
                px.lumdet = det / lumd;
                px.colora = {cr * N, cg * N, cb * N};
            } else {
                px.lumsum = px.lumdist = px.lumdist2 = px.lumdet = 0.0f;
                px.colora = {0.0f, 0.0f, 0.0f};
            }
            px.color0b = VX_calcTMtonecompressionfromtable(px.color0, px.lum0, r.licomp);
            float3 colore = Op::map(px);
            if constexpr (V == VX_TM_SIZE1)
                VX_calcTMdampdark_Pointer(&px.color0b, &colore, lumkonv, VX_TM_DAMPBRIGHTNESS, px.lum0);
            else
                colore =
                    VX_calcTMdampdark(px.color0b, colore, p->lumr, p->lumg, p->lumb, VX_TM_DAMPBRIGHTNESS, px.lum0);
            if (edgeProtect)
                colore = VX_calcTMedgeprotect_table(px.color0b, colore, px.lumdist2, px.strength);
            const float S = VX_temp3_table[Op::maskIndex(V, L0, px.lum0) & 0xFFFF];
            const float3& c0f = px.color0;
            if constexpr (V == VX_TM_SIZE1) {
                const float H = 65535.0f * S;
                dst[0] = VX_TM_Out16((65535.0f - H) * c0f.x + H * colore.x);
                dst[1] = VX_TM_Out16((65535.0f - H) * c0f.y + H * colore.y);
                dst[2] = VX_TM_Out16((65535.0f - H) * c0f.z + H * colore.z);
            } else {
                colore = {c0f.x * (1.0f - S) + colore.x * S, c0f.y * (1.0f - S) + colore.y * S,
                          c0f.z * (1.0f - S) + colore.z * S};
                if constexpr (V == VX_TM_FULL) {
                    colore = VX_calcLayerMethodOpacity(r.layertype, c0f, colore, r.layeropa);
                    if (o < 1.0f)
                        colore = VX_calcGeometryMethodBlend(c0f, colore, o);
                }
                VX_TM_Store(dst, colore);
            }
        }
    }
}

// The masking index of most operators: the pixel's own luminance.
struct VX_TM_MaskAtL0 {
    static int maskIndex(VX_TM_Variant, int L0, float) { return L0; }
};

// The three tasks and the driver of an operator described by Op (see
// VX_TM_Stripe), run with the frame's common sequence.
#define VX_TM_DEFINE_OPERATOR(Name, Op, ...)                                                                           \
    void VX_Task_calcPixel##Name(TaskFuncParams t) { VX_TM_Stripe<Op, VX_TM_FULL>(t); }                                \
    void VX_Task_calcPixel##Name##_reduced(TaskFuncParams t) { VX_TM_Stripe<Op, VX_TM_REDUCED>(t); }                   \
    void VX_Task_calcPixel##Name##_reduced_size1(TaskFuncParams t) { VX_TM_Stripe<Op, VX_TM_SIZE1>(t); }               \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,              \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)                                        \
    {                                                                                                                  \
        static const VX_TM_Operator kOp = {VX_TaskPre1_calcPixel##Name, VX_Task_calcPixel##Name,                       \
                                           VX_Task_calcPixel##Name##_reduced, VX_Task_calcPixel##Name##_reduced_size1, \
                                           __VA_ARGS__};                                                               \
        return VX_TM_RunOperator(kOp, width, height, source, dest, srcBpp, dstBpp, params);                            \
    }

// Rows [t.y0, t.y1) of a mapper that finishes a whole result picture `work`:
// the region opacity of row 7 (a pixel outside keeps the source's float
// form), then layer mode and opacity over mix(source, work pixel) and the
// region blend, into `dest`.
template <typename Mix> inline void VX_TM_BlendRows(const TaskFuncParams& t, Mix&& mix)
{
    const auto& r = *static_cast<const VX_TM_TaskParamsV*>(t.paramsv);
    const VX_Params* p = t.params;
    const int w = r.sizex, h = r.sizey;
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = 3 * (size_t(y) * size_t(w) + size_t(x));
            const float3 s = VX_TM_Colour(r.source + i);
            float a = 1.0f;
            if (p->geometry_needed)
                a = VX_calcGeometryMethodOpacity(x, y, w, h, VX_TM_GEOMETRY_ROW, p);
            float3 out = s;
            if (a > 0.0f) {
                const float3 c =
                    VX_calcLayerMethodOpacity(r.layertype, s, mix(s, VX_TM_Colour(r.work + i)), r.layeropa);
                out = VX_calcGeometryMethodBlend(s, c, a);
            }
            VX_TM_Store(r.dest + i, out);
        }
}

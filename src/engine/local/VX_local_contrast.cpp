// Local contrast: pushes each pixel's luminance away from an edge-preserving
// mean of its neighbourhood along a contrast curve and scales its colour by
// the ratio of new to old luminance. The luminances come from a de-noised
// copy, and a detail mask confines the effect to textured areas. The masked
// form lets the user shape, invert and display that mask.
#include "VX_bufferpool.h"
#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_rowloops.h"
#include "VX_settings.h"
#include "local/VX_calc_local.h"
#include "local/VX_local_frame.h"
#include "mask/VX_calc_mask.h"
#include "tonemap/VX_calc_tm.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

struct ContrastV : VX_LocalTaskV {
    const uint16_t* detpic = nullptr;
};

TaskFuncParams TaskParams;
ContrastV TaskParamsV;
TaskFuncParams MaskTaskParams;
VX_MaskPrePassV MaskTaskParamsV;

// Range weight 1 / (k / 65535 + eps): eps is the single-precision value just above 0.01.
constexpr float kRangeEps = 0.010000001f;
// Pixels whose mask value lies below this keep their colour.
constexpr int kMaskFloor = 256;

// Range weight of a luminance difference of k (0..65535): the table's entries
// 65536 + k and 65536 - k, and what the blocks compute in place of a lookup.
inline float rangeWeight(int k) { return 1.0f / (float(k) * VX_LOCAL_INV65535 + kRangeEps); }

const ContrastV& rec(const TaskFuncParams& t)
{
    return static_cast<const ContrastV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

// Kernel sums of the luminance plane around (x, y) with centre luminance l0.
template <int Cols>
inline void meanSums(const ContrastV& v, const int16_t* lx, int x, int y, int l0, float& sw, float& swl)
{
    const float* W = VX_temp4_table + 65536 - l0;
    const uint16_t* lum = v.lumpic;
    const size_t w = size_t(v.width);
    sw = 0.0f;
    swl = 0.0f;
    VX_LocalKernelLoop<Cols>(v, lx, x, y, [&](int yn, int xn, int dy, int dx) {
        const int L = lum[size_t(yn) * w + size_t(xn)];
        const float wt = VX_LocalWeightRow(dy)[dx] * W[L];
        sw += wt;
        swl += wt * float(L);
    });
}

// Pixels of a row's middle stretch whose kernel sums are taken together.
constexpr int kBlock = 32;

// meanSums of kBlock neighbouring pixels of the middle stretch (direct reads):
// `lum` at the first of them, rows dy0..dy1 by s.
// The samples come in the order of VX_LocalKernelLoop and every lane does the
// single pixel's operations in their order, so the bits are the same. The
// range weight is worked out as the table entry was (a gather from the table
// costs more than the division here).
VX_ROW_LOOP void blockSums(const uint16_t* __restrict lum, ptrdiff_t w, const int16_t* __restrict lx, int dy0, int dy1,
                           int s, float* __restrict swOut, float* __restrict swlOut)
{
    int32_t l0[kBlock];
    float sw[kBlock], swl[kBlock];
    for (int i = 0; i < kBlock; ++i) {
        l0[i] = lum[i];
        sw[i] = 0.0f;
        swl[i] = 0.0f;
    }
    for (int dy = dy0; dy <= dy1; dy += s) {
        const int L = std::clamp(int(lx[VX_MAX_KERNEL_HEIGHT + dy]), 0, VX_MAX_KERNEL_HEIGHT);
        const float* g = VX_LocalWeightRow(dy);
        const uint16_t* row = lum + ptrdiff_t(dy) * w;
        for (int dx = -L; dx <= L; dx += s) {
            const float gw = g[dx];
            const uint16_t* p = row + dx;
            for (int i = 0; i < kBlock; ++i) {
                const int32_t l = p[i];
                const float wt = gw * rangeWeight(std::abs(l - l0[i]));
                sw[i] += wt;
                swl[i] += wt * float(l);
            }
        }
    }
    for (int i = 0; i < kBlock; ++i) {
        swOut[i] = sw[i];
        swlOut[i] = swl[i];
    }
}

inline int curveIndex(float d)
{
    const float k = d * 65535.0f;
    return k > 0.0f ? int(std::min(k, 65535.0f)) : 0;
}

// One pixel's result; sums(sw, swl) gives its kernel sums and is called only
// where the pixel needs them.
template <bool Reduced, class Sums>
inline void contrastPixel(const ContrastV& v, const VX_Params* params, int x, int y, Sums&& sums)
{
    const float strength = v.strength;
    const size_t i = size_t(y) * size_t(v.width) + size_t(x);
    const uint16_t* c = v.source + 3 * i;
    uint16_t* out = v.dest + 3 * i;
    const int m = v.detpic[i];
    const int l0 = v.lumpic[i];
    if constexpr (Reduced) {
        if (m < kMaskFloor) {
            out[0] = c[0], out[1] = c[1], out[2] = c[2];
            return;
        }
        float sw, swl;
        sums(sw, swl);
        const float V = float(l0);
        const float M = sw > 0.0f ? swl / sw : V;
        const float u = strength * 65535.0f * VX_temp3_table[std::min(65535, std::abs(int(V - M)))];
        const float V2 = M > V ? V - u : V + u;
        const float X = float(m) * VX_temp2_table[l0] * VX_LOCAL_INV65535;
        float F = 1.0f - X + V2 / (V + 65.536f) * X;
        if (!(F > 0.0f))
            F = 0.0f;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = VX_LocalTo16(float(c[ch]) * F);
    } else {
        VX_LocalFullPixel(v, params, x, y, c, out, [&](float3 c0) {
            if (m < kMaskFloor)
                return c0;
            float sw, swl;
            sums(sw, swl);
            const float I = float(l0) * VX_LOCAL_INV65535;
            const float o = sw > 0.0f ? swl / sw * VX_LOCAL_INV65535 : I;
            const float d = I - o;
            const float J = d >= 0.0f ? I + strength * VX_temp3_table[curveIndex(d)]
                                      : I - strength * VX_temp3_table[curveIndex(-d)];
            const float q = J / (I + 0.001f);
            const float K = float(m) * VX_temp2_table[l0] * VX_LOCAL_INV65535;
            const auto mix = [&](float ch) { return ch * (1.0f - K) + K * std::clamp(ch * q, 0.0f, 1.0f); };
            return float3{mix(c0.x), mix(c0.y), mix(c0.z)};
        });
    }
}

// Columns [from, to) of row y in the middle stretch, kBlock pixels at a time.
// The last block ends at `to` and may overlap the one before; only its new
// pixels are finished (in place, the overlap's sources are already results).
template <bool Reduced> void middleStretch(const ContrastV& v, const VX_Params* params, int y, int from, int to)
{
    if (to - from < kBlock) {
        for (int x = from; x < to; ++x)
            contrastPixel<Reduced>(v, params, x, y, [&](float& sw, float& swl) {
                meanSums<VX_COLS_DIRECT>(v, params->lx, x, y, v.lumpic[size_t(y) * size_t(v.width) + size_t(x)], sw,
                                         swl);
            });
        return;
    }
    int dy0, dy1;
    VX_LocalRowRange(y, v.height, v.kernelsize, v.kernelstep, v.wrap != nullptr, dy0, dy1);
    float sw[kBlock], swl[kBlock];
    for (int x0 = from; x0 < to; x0 += kBlock) {
        const int b = std::min(x0, to - kBlock);
        const uint16_t* lum = v.lumpic + size_t(y) * size_t(v.width) + size_t(b);
        blockSums(lum, ptrdiff_t(v.width), params->lx, dy0, dy1, v.kernelstep, sw, swl);
        for (int k = x0 - b; k < kBlock; ++k)
            contrastPixel<Reduced>(v, params, b + k, y, [&](float& s, float& sl) {
                s = sw[k];
                sl = swl[k];
            });
    }
}

// Both tasks split their rows: where a pixel's kernel stays inside the
// picture the edge rules and the wrap change nothing.
template <bool Reduced> void contrastRows(TaskFuncParams t)
{
    const ContrastV& v = rec(t);
    const VX_Params* params = t.params;
    const int16_t* lx = params->lx;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y) {
        const auto pixel = [&](int x, auto cols) {
            constexpr int C = decltype(cols)::value;
            contrastPixel<Reduced>(v, params, x, y, [&](float& sw, float& swl) {
                meanSums<C>(v, lx, x, y, v.lumpic[size_t(y) * w + size_t(x)], sw, swl);
            });
        };
        VX_LocalForSplitRow(v, pixel, [&](int from, int to) { middleStretch<Reduced>(v, params, y, from, to); });
    }
}

void contrastTables(TaskFuncParams t)
{
    VX_LocalSplineTable(t.params, rec(t).splineRow, t.y0, t.y1);
    for (int i = t.y0; i < t.y1; ++i) {
        const float x = float(i) * VX_LOCAL_INV65535;
        VX_temp3_table[i] = powf(x, 1.0f + 4.0f * x);
    }
    VX_LocalFillDifference(VX_temp4_table, t.y0, t.y1, rangeWeight);
}

// How the detail mask is built: the plain filter derives it from its strength,
// the masked form from the user's mask sliders.
struct MaskShape {
    bool user = false;
    float detail = 0.8f;
    float offset = 0.0f;
    float smoothing = 0.0f;
    int invert = 0;
    int show = 0;
};

struct ContrastForm {
    int splineRow, comboRow, geometryRow;
    VX_TaskFunc tables, luminance, weights, full, reduced;
};

struct Buffers {
    uint16_t* detpic = nullptr;
    uint16_t* colmap = nullptr;
    uint16_t* lumpic = nullptr;
    VX_Params* copy = nullptr;
    ~Buffers()
    {
        std::free(detpic);
        std::free(colmap);
        std::free(lumpic);
        std::free(copy);
    }
};

// The de-noise step's block: strength 0.5, flat spline, plain layer at full
// opacity, no region shapes.
void denoiseBlock(VX_Params& p)
{
    p.p[0][0] = 0.5f;
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = 0.2f * float(i);
        p.p[1][2 * i + 1] = 1.0f;
    }
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    std::fill(std::begin(p.p[3]), std::end(p.p[3]), 0.0f);
}

// The luminance picture of the de-noised source, a band of rows at a time: the
// de-noise reads one row above and below, so each band is de-noised with those
// rows as a sub-picture and only its own rows go into the luminance picture.
// Without the colour map nothing else reads the de-noised picture, so it never
// needs a second full-size picture. Runs the de-noise's and the luminance
// pass's tasks in the order of the whole-picture form and gives the same values.
bool denoisedLuminanceInBands(unsigned short* source, int w, int h, Buffers& b, VX_TaskFunc luminance)
{
    const int rows = std::max(VX_idealThreadCount * 64, 256);
    const size_t row = size_t(w) * 3;
    uint16_t* band = static_cast<uint16_t*>(std::malloc((size_t(std::min(rows, h)) + 2) * row * sizeof(uint16_t)));
    if (!band)
        return false;
    VX_MaskPrePassV& mv = MaskTaskParamsV;
    const float start = progressstart, delta = progressdelta;
    bool ok = true;
    for (int y0 = 0; y0 < h && ok; y0 += rows) {
        const int y1 = std::min(h, y0 + rows);
        const int a = std::max(0, y0 - 1), e = std::min(h, y1 + 1);
        progressstart = start + 0.1f * delta * float(y0) / float(h);
        progressdelta = 0.1f * delta * float(y1 - y0) / float(h);
        ok = VX_calcPixelDeNoiseMinMax(unsigned(w), unsigned(e - a), source + size_t(a) * row, band, 6, 6, b.copy) ==
             VX_SUCCESS;
        mv.height = y1 - y0;
        mv.source = band + size_t(y0 - a) * row;
        mv.colmap = nullptr;
        mv.lum = b.lumpic + size_t(y0) * size_t(w);
        if (ok)
            VX_RunPreparationPass(luminance, MaskTaskParams, y1 - y0);
    }
    progressstart = start;
    progressdelta = delta;
    std::free(band);
    VX_ClearBuffer();
    return ok;
}

int runContrast(const ContrastForm& form, const MaskShape& shape, unsigned width, unsigned height,
                unsigned short* source, unsigned short* destination, VX_Params* params)
{
    ContrastV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    VX_LocalReadCombo(v, params, form.comboRow);
    VX_LocalSetKernel(v, params, VX_LocalCalcRadius(params));
    const float strength = VX_LocalContrastStrength(params->p[1][0]);
    const float psf = params->previewscalingfactor;

    Buffers b;
    const int adaptive = VX_UI_GetAdaptiveLumPerPixelMode();
    b.detpic = static_cast<uint16_t*>(std::malloc(bytes / 3));
    b.lumpic = static_cast<uint16_t*>(std::malloc(bytes / 3));
    b.copy = static_cast<VX_Params*>(std::malloc(sizeof(VX_Params)));
    VX_LocalWrapTable wrap;
    if (!b.detpic || !b.lumpic || !b.copy || (VX_UI_GetPanoramaMode() == 1 && !wrap.build(w, v.reach, &v.wrap)))
        return VX_OUTOFMEMORY;
    std::memcpy(b.copy, params, sizeof(VX_Params));
    denoiseBlock(*b.copy);

    VX_MaskPrePassV& mv = MaskTaskParamsV;
    mv = VX_MaskPrePassV{};
    mv.width = w;
    MaskTaskParams = TaskFuncParams{};
    MaskTaskParams.params = params;
    MaskTaskParams.paramsv = &mv;
    if (adaptive > 0) {
        // The colour map is made from the whole de-noised picture.
        const VX_PoolBuffer pooled(bytes);
        b.colmap = static_cast<uint16_t*>(std::calloc(bytes / 2, 2)); // none: the plain weights serve
        if (!pooled)
            return VX_OUTOFMEMORY;
        uint16_t* denoisedPicture = pooled.as<uint16_t>();
        progressdelta /= 10.0f;
        const int denoised = VX_calcPixelDeNoiseMinMax(width, height, source, denoisedPicture, 6, 6, b.copy);
        progressdelta *= 10.0f;
        VX_ClearBuffer();
        if (denoised != VX_SUCCESS)
            return VX_OUTOFMEMORY;
        if (b.colmap)
            VX_calcTMcalcColmap(denoisedPicture, b.colmap, w, h, 6, 6, params->p[0][0]);
        mv.height = h;
        mv.source = denoisedPicture;
        mv.colmap = b.colmap;
        mv.lum = b.lumpic;
        VX_RunPreparationPass(form.luminance, MaskTaskParams, h);
    } else if (!denoisedLuminanceInBands(source, w, h, b, form.luminance)) {
        return VX_OUTOFMEMORY;
    }

    v.splineRow = form.splineRow;
    v.geometryRow = form.geometryRow;
    v.strength = strength;
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunTablePass(form.tables, TaskParams, 65536);
    mv.width = w;
    mv.height = h;
    mv.source = nullptr;
    mv.colmap = b.colmap;
    mv.lum = b.lumpic;
    C_AddMessage(category, progressstart + 0.2f * progressdelta);

    const int bands = VX_idealThreadCount * VX_idealThreadMultiplier;
    if (shape.user) {
        VX_Mask_CalcDetailMask(1, bands, w, h, b.lumpic, b.detpic, shape.detail, shape.offset, 1.0f, params);
        if (shape.smoothing >= 0.001f) {
            VX_Mask_Normalize(b.detpic, w, h, params);
            VX_Mask_Blur(b.detpic, w, h, shape.smoothing);
        }
        VX_Mask_Normalize(b.detpic, w, h, params);
        VX_Mask_Invert(b.detpic, w, h, shape.invert, params);
    } else {
        VX_Mask_CalcDetailMask(1, bands, w, h, b.lumpic, b.detpic, 0.8f, 0.0f, strength, params);
        if (20.0f * psf >= 0.001f) {
            VX_Mask_Normalize(b.detpic, w, h, params);
            VX_Mask_Blur(b.detpic, w, h, 20.0f * psf);
        }
        VX_Mask_Normalize(b.detpic, w, h, params);
    }

    VX_LocalBindTasks(TaskParams, params, v);
    VX_LocalRunKernelWeights(form.weights, TaskParams);
    C_AddMessage(category, progressstart + 0.5f * progressdelta);
    VX_calcPrepareGeometry(w, h, form.geometryRow, params);
    progressstart += 0.5f * progressdelta;
    progressdelta *= 0.5f;

    v.source = source;
    v.dest = destination;
    v.lumpic = b.lumpic;
    v.detpic = b.detpic;
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? form.full : form.reduced, TaskParams, h, 1);

    if (shape.user && shape.show > 2) {
        mv.picture = destination;
        mv.table = VX_temp2_table;
        mv.lum = b.lumpic;
        mv.detail = b.detpic;
        mv.show = shape.show;
        mv.group = form.geometryRow;
        VX_RunPreparationPass(VX_TaskPreDetShow_calcPixelMask, MaskTaskParams, h);
    }
    return VX_SUCCESS;
}

} // namespace

void VX_TaskPre1_calcPixelLocalContrast(TaskFuncParams t) { contrastTables(t); }
void VX_TaskPre2_calcPixelLocalContrast(TaskFuncParams t) { VX_TaskPreLumPic_calcPixelMask(t); }
void VX_TaskPre3_calcPixelLocalContrast(TaskFuncParams t) { VX_LocalTaskKernelWeights(t); }
void VX_Task_calcPixelLocalContrast(TaskFuncParams t) { contrastRows<false>(t); }
void VX_Task_calcPixelLocalContrastReduced_split(TaskFuncParams t) { contrastRows<true>(t); }
void VX_TaskPre1_calcPixelMaskLocalContrast(TaskFuncParams t) { contrastTables(t); }
void VX_TaskPre3_calcPixelMaskLocalContrast(TaskFuncParams t) { VX_LocalTaskKernelWeights(t); }
void VX_Task_calcPixelMaskLocalContrast(TaskFuncParams t) { contrastRows<false>(t); }
void VX_Task_calcPixelMaskLocalContrastReduced_split(TaskFuncParams t) { contrastRows<true>(t); }

float VX_LocalContrastStrength(float p1)
{
    float s0 = VX_LocalSlider(p1) - 0.25f;
    if (s0 > 0.0f)
        s0 = 2.0f * 0.75f * powf(s0 / 0.75f, 0.75f);
    return 5.0f * s0;
}

VX_LocalContrastMask VX_LocalContrastMaskOf(const VX_Params* params)
{
    VX_LocalContrastMask m;
    const float b = VX_LocalSlider(params->p[4][0]) - 0.5f;
    m.offset = VX_sign(b) * (b * 2.0f) * (b * 2.0f);
    m.invert = int(VX_LocalSlider(params->p[5][0]) + 0.4f);
    m.show = int(16384.0f * VX_LocalSlider(params->p[6][0]));
    m.smoothing = 50.0f * VX_LocalSlider(params->p[3][0]) * params->previewscalingfactor;
    return m;
}

int VX_calcPixelLocalContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned, unsigned, VX_Params* params)
{
    static const ContrastForm form = {2,
                                      3,
                                      4,
                                      VX_TaskPre1_calcPixelLocalContrast,
                                      VX_TaskPre2_calcPixelLocalContrast,
                                      VX_TaskPre3_calcPixelLocalContrast,
                                      VX_Task_calcPixelLocalContrast,
                                      VX_Task_calcPixelLocalContrastReduced_split};
    return runContrast(form, MaskShape{}, width, height, source, destination, params);
}

int VX_calcPixelMaskLocalContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned, unsigned, VX_Params* params)
{
    static const ContrastForm form = {7,
                                      8,
                                      9,
                                      VX_TaskPre1_calcPixelMaskLocalContrast,
                                      VX_TaskPreLumPic_calcPixelMask,
                                      VX_TaskPre3_calcPixelMaskLocalContrast,
                                      VX_Task_calcPixelMaskLocalContrast,
                                      VX_Task_calcPixelMaskLocalContrastReduced_split};
    if (!params)
        return VX_ZEROPOINTER;
    const VX_LocalContrastMask m = VX_LocalContrastMaskOf(params);
    MaskShape shape;
    shape.user = true;
    shape.detail = VX_LocalSlider(params->p[2][0]);
    shape.offset = m.offset;
    shape.smoothing = m.smoothing;
    shape.invert = m.invert;
    shape.show = m.show;
    return runContrast(form, shape, width, height, source, destination, params);
}

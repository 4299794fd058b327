// Region-shape runtime. The preparation turns each shape into separable
// fixed-point distance terms per column and per row (28 fraction bits), a
// per-row list of the shapes that reach the row and a radial profile, so the
// per-pixel opacity is two table reads, an addition and a profile read.
#include "VX_geometry.h"

#include "VX_params.h"
#include "VX_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Prepares up to VX_GEO_SHAPES region shapes for one image size, then answers pixel by pixel how
// strongly a filtered colour replaces the source. VX_calcPrepareGeometry converts the parameter
// block, sizes the tables and runs the passes in order: profile, column terms, row terms and,
// after the last shape, the row lists built from those row terms. VX_calcGeometryMethodOpacity
// then only reads. The tables are globals that describe the last prepared block, so opacity
// queries must use that block and must not overlap a new preparation.
int32_t* VX_geo_table[VX_GEO_SHAPES] = {};
// Allocated entries per shape, not the current image size; a table grows when needed and keeps its
// length until it is freed.
int32_t VX_geo_size[VX_GEO_SHAPES] = {};
float VX_geo_exponent2[VX_GEO_SHAPES][VX_GEO_PROFILE];
// Keys no real shape can have, so the first preparation builds every profile.
float VX_geo_exponent2_par[VX_GEO_SHAPES][3] = {{-1.0f, 0.0f, 0.0f}};
uint8_t* VX_geo_lineaddidx = nullptr;
uint8_t* VX_geo_linesubidx = nullptr;
int32_t* VX_geo_lineaddam = nullptr;
int32_t* VX_geo_linesubam = nullptr;
int32_t VX_geo_lineaddsize = 0;

namespace
{

struct GeometryTaskRecord {
    int width;
    int height;
    int shape;
    int group;
    VX_Params* params;
};

TaskFuncParams TaskParams;
// One record serves all bands of a pass, so its shape may change only between passes.
GeometryTaskRecord TaskParamsV;

constexpr float kTermScale = 268435456.0f; // 2^28

inline int32_t term(float d, float e)
{
    // Past the radius the power could exceed 32 bits, so the outside marker replaces it. Inside, d
    // = 0.5 with e = 2 gives 0.25, stored as 67108864.
    if (d > 1.0f)
        return VX_GEO_OUTSIDE;
    return int32_t(std::pow(d, e) * kTermScale);
}

inline float* shapeValues(VX_Params* p, int group, int shape) { return &p->p[group][8 * shape]; }

void freeRows()
{
    std::free(VX_geo_lineaddidx);
    std::free(VX_geo_linesubidx);
    std::free(VX_geo_lineaddam);
    std::free(VX_geo_linesubam);
    VX_geo_lineaddidx = VX_geo_linesubidx = nullptr;
    VX_geo_lineaddam = VX_geo_linesubam = nullptr;
    // A length of zero makes the opacity turn away every row instead of reading freed lists.
    VX_geo_lineaddsize = 0;
}

// One pre-pass over indices [0, n) in plain bands, one per thread. While a
// cancel request keeps the pool from posting, the pass runs on the calling
// thread instead: the opacity must never read tables that were not filled.
void prePass(VX_TaskFunc task, int n)
{
    TaskParams.y0 = 0;
    TaskParams.params = TaskParamsV.params;
    TaskParams.paramsv = &TaskParamsV;
    if (VX_UI_GetIsCalculatingCancelRequest()) {
        TaskParams.y1 = n;
        task(TaskParams);
        return;
    }
    VX_DispatchBands(task, TaskParams, n, VX_idealThreadCount, VX_BANDS_ALL);
}

// Stores the shapes of `idx` that reach row y as that row's list; returns its length.
int rowList(const int32_t* idx, int count, int y, uint8_t* lists)
{
    // Each row owns a fixed stride of VX_GEO_SHAPES bytes, so bands can fill different rows
    // without touching each other's lists.
    uint8_t* list = lists + size_t(y) * VX_GEO_SHAPES;
    int n = 0;
    for (int k = 0; k < count; ++k)
        if (VX_geo_table[idx[k]][2 * y + 1] <= VX_GEO_INSIDE_MAX)
            list[n++] = uint8_t(idx[k]);
    return n;
}

// The strongest profile value among the listed shapes that cover (x, y); -1 when none does.
inline float strongest(const uint8_t* list, int n, int x, int y)
{
    float v = -1.0f;
    for (int k = 0; k < n; ++k) {
        const int s = list[k];
        // The limit is the allocated length, which can exceed the prepared width, so callers must
        // keep x inside the image.
        if (x < 0 || x >= VX_geo_size[s])
            continue;
        const int32_t X = VX_geo_table[s][2 * x];
        if (X > VX_GEO_INSIDE_MAX)
            continue;
        // Both terms are inside values here, the row term because the row list admitted the shape,
        // so the sum fits. Dropping 14 of the 28 fraction bits gives the profile index: 0.25 is
        // 67108864, and 67108864 >> 14 = 4096.
        const int32_t t = X + VX_geo_table[s][2 * y + 1];
        if (t <= VX_GEO_INSIDE_MAX)
            v = std::max(v, VX_geo_exponent2[s][t >> 14]);
    }
    return v;
}

} // namespace

int VX_geometryAllocBuffers(int w, int h)
{
    // Column and row terms are interleaved in one table, so the longer side sets its length: 1920
    // x 1080 needs 1920 pairs, or 15360 bytes.
    const int m = std::max(w, h);
    for (int i = 0; i < VX_GEO_SHAPES; ++i) {
        if (VX_geo_size[i] >= m)
            continue;
        std::free(VX_geo_table[i]);
        VX_geo_table[i] = static_cast<int32_t*>(std::malloc(size_t(m) * 2 * sizeof(int32_t)));
        VX_geo_size[i] = VX_geo_table[i] ? m : 0;
        if (!VX_geo_table[i]) {
            // One failed allocation releases everything, so no mix of old and new sizes remains.
            VX_geometryFreeBuffers();
            return VX_OUTOFMEMORY;
        }
    }
    if (h > VX_geo_lineaddsize) {
        freeRows();
        VX_geo_lineaddidx = static_cast<uint8_t*>(std::malloc(size_t(h) * VX_GEO_SHAPES));
        VX_geo_linesubidx = static_cast<uint8_t*>(std::malloc(size_t(h) * VX_GEO_SHAPES));
        VX_geo_lineaddam = static_cast<int32_t*>(std::malloc(size_t(h) * sizeof(int32_t)));
        VX_geo_linesubam = static_cast<int32_t*>(std::malloc(size_t(h) * sizeof(int32_t)));
        if (!VX_geo_lineaddidx || !VX_geo_linesubidx || !VX_geo_lineaddam || !VX_geo_linesubam) {
            VX_geometryFreeBuffers();
            return VX_OUTOFMEMORY;
        }
        VX_geo_lineaddsize = h;
    }
    return VX_SUCCESS;
}

void VX_geometryFreeBuffers()
{
    for (int i = 0; i < VX_GEO_SHAPES; ++i) {
        std::free(VX_geo_table[i]);
        VX_geo_table[i] = nullptr;
        VX_geo_size[i] = 0;
    }
    freeRows();
}

void VX_TaskPre_calcPrepareGeometry(TaskFuncParams tp)
{
    const auto* rec = static_cast<const GeometryTaskRecord*>(tp.paramsv);
    const float* v = shapeValues(rec->params, rec->group, rec->shape);
    const float s = v[3], e = v[4], intensity = v[5];
    const float inv = 1.0f / (VX_GEOMETRY_SHARPNESS_EXP * e + 0.92f);
    const float step = 1.0f / 16383.0f;
    float* profile = VX_geo_exponent2[rec->shape];
    // The summed term j / 16383 is bent by inv and then by s. Index 0 yields the full intensity,
    // and the value fades towards zero at the rim.
    for (int j = tp.y0; j < tp.y1; ++j)
        profile[j] = std::pow(1.0f - std::pow(float(j) * step, inv), s) * intensity;
}

void VX_TaskPre_calcPrepareGeometryXTable(TaskFuncParams tp)
{
    const auto* rec = static_cast<const GeometryTaskRecord*>(tp.paramsv);
    const float* v = shapeValues(rec->params, rec->group, rec->shape);
    const float rx = v[1], e = v[4], cx = v[6];
    const float w = float(rec->width);
    const bool panorama = VX_UI_GetPanoramaMode() != 0;
    int32_t* t = VX_geo_table[rec->shape];
    for (int x = tp.y0; x < tp.y1; ++x) {
        const float fx = float(x);
        // With w = 1000 and cx = 950, column 20 is 930 away directly but 70 away across the
        // border; panorama mode takes the 70.
        float dist = std::fabs(fx - cx);
        if (panorama) // a shape near one border also reaches in from the other
            dist = std::min({std::fabs(fx - w - cx), dist, std::fabs(fx + w - cx)});
        t[2 * x] = term(dist * rx, e);
    }
}

void VX_TaskPre_calcPrepareGeometryYTable(TaskFuncParams tp)
{
    const auto* rec = static_cast<const GeometryTaskRecord*>(tp.paramsv);
    const float* v = shapeValues(rec->params, rec->group, rec->shape);
    const float ry = v[2], e = v[4], cy = v[7];
    // Rows use the odd slots and columns the even ones, so both passes can fill the same table.
    int32_t* t = VX_geo_table[rec->shape];
    for (int y = tp.y0; y < tp.y1; ++y)
        t[2 * y + 1] = term(std::fabs(float(y) - cy) * ry, e);
}

void VX_TaskPre_calcPrepareGeometryLineTable(TaskFuncParams tp)
{
    // Reads the row terms of every listed shape, which is why this pass follows the whole shape
    // loop.
    const VX_Params* p = static_cast<const GeometryTaskRecord*>(tp.paramsv)->params;
    for (int y = tp.y0; y < tp.y1; ++y) {
        VX_geo_lineaddam[y] = rowList(p->geometry_addidx, p->geometry_addam, y, VX_geo_lineaddidx);
        VX_geo_linesubam[y] = rowList(p->geometry_subidx, p->geometry_subam, y, VX_geo_linesubidx);
    }
}

// Converts the group's values in place, so each call needs a block with unconverted values; a
// second call on the same block would convert them twice.
void VX_calcPrepareGeometry(int w, int h, int group, VX_Params* params)
{
    if (!params || group < 0 || group >= VX_MAX_PARAMETER)
        return;
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    if (w < 1 || h < 1 || VX_geometryAllocBuffers(w, h) != VX_SUCCESS) {
        // Without tables no opacity can be answered: the operator then runs unmasked.
        params->geometry_needed = 0;
        if (w >= 1 && h >= 1)
            std::printf("VX ---> VX_calcPrepareGeometry: no memory for the region shapes of %d x %d\n", w, h);
        return;
    }

    TaskParamsV.width = w;
    TaskParamsV.height = h;
    TaskParamsV.group = group;
    TaskParamsV.params = params;
    int count = 0;
    for (int i = 0; i < VX_GEO_SHAPES; ++i) {
        float* v = shapeValues(params, group, i);
        if (v[0] == 0.0f)
            continue;
        if (v[0] == 1.0f)
            params->geometry_addidx[params->geometry_addam++] = i;
        else if (v[0] == 2.0f)
            params->geometry_subidx[params->geometry_subam++] = i;

        // Radii become reciprocals in pixels, and the added 0.001 keeps a zero radius from
        // dividing by zero. A radius of 0.25 at w = 1000 gives 1 / 250.75.
        v[1] = 1.0f / ((0.999f * v[1] + 0.001f) * float(w));
        v[2] = 1.0f / ((0.999f * v[2] + 0.001f) * float(h));
        v[3] = (1.0f - v[3]) * 1.999f + 0.001f;
        const float e = 0.999f * v[4] + 0.001f;
        // Both branches meet at exponent 2, an ellipse, when e is 0.5. At e = 1 the result is 4 *
        // 4 + 2 = 18, close to a rectangle.
        v[4] = e < 0.5f ? 2.0f * e + 1.0f : ((e - 0.5f) * 8.0f) * ((e - 0.5f) * 8.0f) + 2.0f;
        v[6] *= float(w);
        v[7] *= float(h);

        TaskParamsV.shape = i;
        float* key = VX_geo_exponent2_par[i];
        // The profile depends on these three converted values alone, so moving or resizing a shape
        // reuses it.
        if (key[0] != v[3] || key[1] != v[4] || key[2] != v[5]) {
            key[0] = v[3];
            key[1] = v[4];
            key[2] = v[5];
            prePass(VX_TaskPre_calcPrepareGeometry, VX_GEO_PROFILE);
        }
        prePass(VX_TaskPre_calcPrepareGeometryXTable, w);
        prePass(VX_TaskPre_calcPrepareGeometryYTable, h);
        ++count;
    }
    prePass(VX_TaskPre_calcPrepareGeometryLineTable, h);
    params->geometry_needed = count;
}

float VX_calcGeometryMethodOpacity(int x, int y, int /*width*/, int /*height*/, int /*group*/, const VX_Params* params)
{
    // With additive shapes, pixels outside them get nothing; without any, the image starts fully
    // opaque and subtractive shapes cut holes.
    const float none = params->geometry_addam > 0 ? 0.0f : 1.0f;
    if (y < 0 || y >= VX_geo_lineaddsize)
        return none;

    float a = strongest(VX_geo_lineaddidx + size_t(y) * VX_GEO_SHAPES, VX_geo_lineaddam[y], x, y);
    const float b = strongest(VX_geo_linesubidx + size_t(y) * VX_GEO_SHAPES, VX_geo_linesubam[y], x, y);
    if (a < 0.0f)
        a = none;
    // a = 0.8 and b = 0.3 leave 0.5. The -1 for "no shape" must not be subtracted, as it would
    // raise the opacity.
    if (b > 0.0f)
        a -= b;
    if (a < VX_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return std::min(a, 1.0f);
}

float3 VX_calcGeometryMethodBlend(float3 source, float3 filtered, float o)
{
    // A linear mix per channel: o = 0 returns the source, o = 1 the filtered colour, and o = 0.25
    // turns 100 and 200 into 125.
    return {filtered.x * o + source.x * (1.0f - o), filtered.y * o + source.y * (1.0f - o),
            filtered.z * o + source.z * (1.0f - o)};
}

float3 VX_calcGeometryMethod(float3 source, float3 filtered, int x, int y, int width, int height, int group,
                             const VX_Params* params)
{
    return VX_calcGeometryMethodBlend(source, filtered,
                                      VX_calcGeometryMethodOpacity(x, y, width, height, group, params));
}

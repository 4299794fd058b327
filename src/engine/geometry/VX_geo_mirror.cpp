// Pictures built from mirrored, turned or scaled copies of themselves: the
// two mirrors, the kaleidoscope, the water reflection and the frame. All
// read only their input and write another buffer (the scratch buffer, or the
// kaleidoscope's own two), so source and destination may be one picture.
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"
#include "geometry/VX_geo_tables.h"

#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernel/VX_kerneltable.h"
#include "tone/VX_calc_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace
{

struct MirrorRecord {
    VX_GeoFrame frame;
    float W, H;
    // mirrors
    float e;   // share and side of the mirror image, -1..1
    int64_t m; // column (row) of the line
    bool rows; // mirror at a row
    // kaleidoscope
    const uint16_t* input;
    uint16_t* passOut;
    const uint16_t* result;
    float beta;  // base angle of a pass
    float twist; // radians per pixel of radius
    float scale; // (1 / zoom) x 0.9995
    float cx, cy;
    // reflection
    float strength, stretch, ripple, horizon;
    // frame
    float q;
};

TaskFuncParams TaskParams;
MirrorRecord TaskParamsV;

const MirrorRecord& rec(const TaskFuncParams& tp) { return *static_cast<const MirrorRecord*>(tp.paramsv); }

// ---------------------------------------------------------------- mirrors

// Element offset of the partner of pixel (x, y), or -1 when the pixel keeps
// its own colour (on the line, on the receiving side's far side, or a partner
// outside the picture).
inline int64_t partner(const MirrorRecord& r, int x, int y)
{
    const int64_t a = r.rows ? y : x, n = r.rows ? r.frame.px.height : r.frame.px.width;
    const int64_t k = 2 * r.m - a;
    const bool take = (r.e < 0.0f && a < r.m && k < n) || (r.e > 0.0f && a > r.m && k >= 0);
    if (!take)
        return -1;
    const int64_t w = r.frame.px.width;
    return (r.rows ? k * w + x : int64_t(y) * w + k) * 3;
}

// The mirror share of the pixel's own colour and of its partner's.
inline void shares(const MirrorRecord& r, float& own, float& other)
{
    own = r.e < 0.0f ? r.e + 1.0f : 1.0f - r.e;
    other = r.e < 0.0f ? -r.e : r.e;
}

void mirrorFull(TaskFuncParams tp)
{
    const MirrorRecord& r = rec(tp);
    float own, other;
    shares(r, own, other);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        const int64_t k = partner(r, px.x, px.y);
        if (k < 0)
            return s;
        const float3 q = VX_pixelIn(r.frame.px.source + k);
        return float3{s.x * own + q.x * other, s.y * own + q.y * other, s.z * own + q.z * other};
    });
}

void mirrorReduced(TaskFuncParams tp)
{
    const MirrorRecord& r = rec(tp);
    float own, other;
    shares(r, own, other);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const int64_t k = partner(r, px.x, px.y);
        if (k < 0) {
            std::memcpy(out, px.in, 6);
            return;
        }
        const uint16_t* q = r.frame.px.source + k;
        for (int c = 0; c < 3; ++c)
            out[c] = VX_geoTo16(float(px.in[c]) * own + float(q[c]) * other);
    });
}

void VX_Task_calcPixelHorMirror(TaskFuncParams tp) { mirrorFull(tp); }
void VX_Task_calcPixelHorMirrorReduced(TaskFuncParams tp) { mirrorReduced(tp); }
void VX_Task_calcPixelVerMirror(TaskFuncParams tp) { mirrorFull(tp); }
void VX_Task_calcPixelVerMirrorReduced(TaskFuncParams tp) { mirrorReduced(tp); }

int runMirror(const char* kernel, bool rows, unsigned width, unsigned height, unsigned short* source,
              unsigned short* destination, VX_Params* params, VX_TaskFunc full, VX_TaskFunc reduced)
{
    MirrorRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, kernel, width, height, source, destination, params, 6, status))
        return status;
    VX_GeoPrepareShapes(r.frame);
    r.rows = rows;
    r.e = params->p[0][0] * 2.0f - 1.0f;
    r.m = rows ? VX_truncToInt(float(height) * params->p[1][1]) : VX_truncToInt(float(width) * params->p[1][0]);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, full, reduced, VX_GEO_EVERY_8TH);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- kaleidoscope

void VX_TaskPre1_calcPixelKaleidoskop(TaskFuncParams tp) { VX_geoFillSine(VX_temp_table, tp.y0, tp.y1); }

// One pass: every pixel keeps the brighter of itself and the input turned by
// one segment about the centre (sampled with wrap-around).
void VX_Task_calcPixelKaleidoskop(TaskFuncParams tp)
{
    const MirrorRecord& r = rec(tp);
    const int w = r.frame.px.width, h = r.frame.px.height;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const float dy = float(y) - r.cy;
        const size_t row = size_t(y) * size_t(w) * 3;
        const uint16_t* in = r.input + row;
        uint16_t* out = r.passOut + row;
        for (int x = 0; x < w; ++x, in += 3, out += 3) {
            const float dx = float(x) - r.cx;
            const float d = std::sqrt(dx * dx + dy * dy) * r.scale;
            float s, c;
            VX_geoSineCosine(VX_temp_table, std::atan2(dy, dx) + r.beta + r.twist * d, s, c);
            int F[3];
            VX_tex2D16intBilinearSeemlessToInt(w, h, r.input, F, F + 1, F + 2, r.cx - d * s, r.cy + d * c);
            for (int k = 0; k < 3; ++k)
                out[k] = uint16_t(std::clamp(std::max(int(in[k]), F[k]), 0, 65535));
        }
    }
}

// The stretched result blended with the source.
void VX_Taskblend_calcPixelKaleidoskop(TaskFuncParams tp)
{
    const MirrorRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return VX_pixelIn(r.result + px.i); });
}

struct FreeBuffer {
    void operator()(uint16_t* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<uint16_t, FreeBuffer>;

// ---------------------------------------------------------------- reflection

// What one row of the reflection takes: its source row and fade.
struct ReflectionRow {
    bool below; // at or below the horizon
    float ys;   // source row, inside the picture
    float J;    // share of the mirror image
};

inline ReflectionRow reflectionRow(const MirrorRecord& r, int i)
{
    const float fi = float(i), H = r.H, o = r.horizon, f = r.ripple;
    if (!(fi >= o))
        return {false, 0.0f, 0.0f};
    const float b = (fi - o) / H;
    const float v = std::sqrt(b);
    const float ang = fi / H * 3.1415927f;
    const float X =
        (std::sin(67.73521f * ang * f) + std::cos(f * (ang * 91.56325f))) * 0.05f * H * (std::fabs(o - fi) / H) * f;
    float ys = o - (3.0f * b * X / H + b) * r.stretch * H;
    ys = ys > 0.0f ? std::min(ys, H - 1.0f) : 0.0f; // no number counts as the top row
    return {true, ys, (1.0f - v) * r.strength};
}

// Full task over the columns x0..x1-1 of every row.
void VX_Task_calcPixelReflection(TaskFuncParams tp)
{
    const MirrorRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame.px;
    const bool shapes = f.params->geometry_needed != 0;
    const float keep = 1.0f - r.strength;
    for (int y = 0; y < f.height; ++y) {
        const ReflectionRow row = reflectionRow(r, y);
        const size_t start = size_t(y) * size_t(f.width) * 3;
        for (int x = tp.x0; x < tp.x1; ++x) {
            const size_t i = start + size_t(x) * 3;
            const float3 s = VX_pixelIn(f.source + i);
            float o = 1.0f;
            if (shapes) {
                o = VX_calcGeometryMethodOpacity(x, y, f.width, f.height, f.geometryRow, f.params);
                if (o <= 0.0f) {
                    VX_pixelOut(f.output + i, s);
                    continue;
                }
            }
            float3 effect = s;
            if (row.below) {
                const VX_float3 R = VX_tex2D16intBilinear(f.width, f.height, f.source, float(x), row.ys);
                effect = {R.r * row.J + s.x * keep, R.g * row.J + s.y * keep, R.b * row.J + s.z * keep};
            }
            float3 c = VX_calcLayerMethodOpacity(f.layertype, s, effect, f.layeropa);
            if (o < 1.0f)
                c = VX_calcGeometryMethodBlend(s, c, o);
            VX_pixelOut(f.output + i, c);
        }
    }
}

// Reduced task in the 16-bit range: above the horizon the source as it is.
void VX_Task_calcPixelReflectionReduced(TaskFuncParams tp)
{
    const MirrorRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame.px;
    const float keep = 1.0f - r.strength;
    for (int y = 0; y < f.height; ++y) {
        const ReflectionRow row = reflectionRow(r, y);
        const size_t start = size_t(y) * size_t(f.width) * 3;
        const uint16_t* in = f.source + start + size_t(tp.x0) * 3;
        uint16_t* out = f.output + start + size_t(tp.x0) * 3;
        if (!row.below) {
            std::memcpy(out, in, size_t(tp.x1 - tp.x0) * 6);
            continue;
        }
        for (int x = tp.x0; x < tp.x1; ++x, in += 3, out += 3) {
            int R[3];
            VX_tex2D16intBilinearToInt(f.width, f.height, f.source, R, R + 1, R + 2, float(x), row.ys);
            for (int c = 0; c < 3; ++c)
                out[c] = VX_geoTo16(float(R[c]) * row.J + float(in[c]) * keep);
        }
    }
}

// The reflection's pass: blocks counted from the rows as in the frame, but
// the blocks and their stripes divide the columns. Returns the end of the
// columns whose stripes were all posted with no cancel request pending.
int runColumns(VX_TaskFunc task, TaskFuncParams& tp, int width, int height)
{
    VX_AssertEngineLocked("runColumns");
    const int T = std::max(1, VX_idealThreadCount);
    const int S = T * std::max(1, VX_idealThreadMultiplier);
    const int blocks = std::max(1, height / (T * 64));
    int clean = 0;
    bool cancelled = false;
    tp.x0 = 0;
    tp.bands = S;
    for (int b = 0; b < blocks; ++b) {
        for (int s = 1; s <= S; ++s) {
            tp.x1 = int(int64_t(width) * (int64_t(b) * S + s) / (int64_t(blocks) * S));
            if (tp.x1 > tp.x0) {
                tp.band = s - 1;
                C_AddTask(task, tp);
                cancelled = cancelled || VX_UI_GetIsCalculatingCancelRequest() != 0;
                if (!cancelled)
                    clean = tp.x1;
                tp.x0 = tp.x1;
            }
        }
        C_WaitTasks();
        if (b % 8 == 0)
            C_AddMessage(category, progressstart + progressdelta * float(tp.x0) / float(width));
    }
    return clean;
}

// ---------------------------------------------------------------- frame

inline bool framed(const MirrorRecord& r, int x, int y, float& X, float& Y)
{
    X = (float(x) - r.cx) * r.q + r.cx;
    Y = (float(y) - r.cy) * r.q + r.cy;
    return X >= 0.0f && X < r.W && Y >= 0.0f && Y < r.H;
}

void VX_Task_calcPixelAddFrame(TaskFuncParams tp) { VX_GeoRemapFullTask<MirrorRecord>(tp, framed); }

// Rows whose source row lies outside are zeroed whole.
void VX_Task_calcPixelAddFrameReduced(TaskFuncParams tp)
{
    const MirrorRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame.px;
    for (int y = tp.y0; y < tp.y1; ++y) {
        uint16_t* out = f.output + size_t(y) * size_t(f.width) * 3;
        const float Y = (float(y) - r.cy) * r.q + r.cy;
        if (!(Y >= 0.0f && Y < r.H)) {
            std::memset(out, 0, size_t(f.width) * 6);
            continue;
        }
        for (int x = 0; x < f.width; ++x, out += 3) {
            const float X = (float(x) - r.cx) * r.q + r.cx;
            if (!(X >= 0.0f && X < r.W)) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            int v[3];
            VX_tex2D16intBilinearToInt(f.width, f.height, f.source, v, v + 1, v + 2, X, Y);
            for (int c = 0; c < 3; ++c)
                out[c] = uint16_t(std::clamp(v[c], 0, 65535));
        }
    }
}

} // namespace

int VX_calcPixelHorMirror(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runMirror("VX_calcPixelHorMirror", false, width, height, source, destination, params,
                     VX_Task_calcPixelHorMirror, VX_Task_calcPixelHorMirrorReduced);
}

int VX_calcPixelVerMirror(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runMirror("VX_calcPixelVerMirror", true, width, height, source, destination, params,
                     VX_Task_calcPixelVerMirror, VX_Task_calcPixelVerMirrorReduced);
}

int VX_calcPixelKaleidoskop(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    MirrorRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelKaleidoskop", width, height, source, destination, params, 0, status))
        return status;
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 6;
    std::unique_ptr<VX_Params> stretch(new (std::nothrow) VX_Params(*params));
    Buffer A(bytes <= SIZE_MAX ? static_cast<uint16_t*>(std::malloc(size_t(bytes))) : nullptr);
    Buffer B(bytes <= SIZE_MAX ? static_cast<uint16_t*>(std::malloc(size_t(bytes))) : nullptr);
    if (!stretch || !A || !B)
        return VX_OUTOFMEMORY;

    const auto& p = params->p;
    const float psf = VX_geoPreviewScale(params);
    // 3 to 16 segments; a count that is no number gives the fewest.
    const int n = std::clamp(VX_truncToInt(p[0][0] * 13.0f + 3.05f + 0.001f), 3, 16);
    r.W = float(width);
    r.H = float(height);
    r.beta = (1.0f - (1.0f / float(n) + 0.5f) - 0.75f) * 2.0f * VX_GEO_PI;
    r.twist = (1.0f - p[1][0] - 0.5f) * 0.0007f / psf;
    r.scale = (1.0f / (std::pow(p[2][0], 1.8f) + 1.0f)) * 0.9995f;
    r.cx = r.W * p[4][0];
    r.cy = r.H * p[4][1];
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelKaleidoskop, TaskParams);

    // Pass 0 reads the source and writes B, odd passes B -> A, even ones A -> B.
    const int stripes = std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier);
    bool complete = true;
    for (int i = 0; i < n; ++i) {
        r.input = i == 0 ? source : (i % 2 ? B.get() : A.get());
        r.passOut = i % 2 ? A.get() : B.get();
        VX_GeoRunTask(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelKaleidoskop, stripes, VX_GEO_SILENT);
        complete = complete && r.frame.rowsDone >= int(height);
        C_AddMessage(category, progressstart + progressdelta * float(i + 1) * 0.8f / float(n));
    }
    // A pass cut short by a cancel leaves buffers that were never written:
    // the caller's picture is kept.
    if (!complete)
        return VX_SUCCESS;

    // The brightness stretch on a copy of the block: no layer method, full
    // opacity, no region shapes.
    VX_Params& q = *stretch;
    q.p[0][0] = 0.01f + p[3][0] * 0.99f;
    q.p[1][0] = 0.0f;
    q.p[1][1] = 100.0f;
    std::fill(std::begin(q.p[2]), std::end(q.p[2]), 0.0f);
    VX_calcPixelWeighedBW(width, height, n % 2 ? B.get() : A.get(), A.get(), 6, 6, &q);
    C_AddMessage(category, progressstart + progressdelta * 0.9f);

    VX_GeoPrepareShapes(r.frame);
    if (r.frame.px.full) {
        r.result = A.get();
        VX_GeoRunTask(r.frame, TaskParams, &TaskParamsV, VX_Taskblend_calcPixelKaleidoskop, stripes, VX_GEO_SILENT);
    } else {
        std::memcpy(destination, A.get(), size_t(bytes));
    }
    C_AddMessage(category, progressstart + progressdelta);
    return VX_SUCCESS;
}

int VX_calcPixelReflection(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    MirrorRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelReflection", width, height, source, destination, params, 6, status))
        return status;
    VX_GeoPrepareShapes(r.frame);
    const auto& p = params->p;
    r.W = float(width);
    r.H = float(height);
    r.strength = p[0][0];
    r.stretch = p[1][0] * 2.0f - 0.5f + 1.0f;
    r.ripple = p[2][0];
    r.horizon = r.H * p[3][1];
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    const int clean = runColumns(r.frame.px.full ? VX_Task_calcPixelReflection : VX_Task_calcPixelReflectionReduced,
                                 TaskParams, int(width), int(height));
    // After a cancel only the columns computed reach the destination.
    const size_t columns = size_t(std::clamp(clean, 0, int(width)));
    if (columns == width) {
        VX_GeoFinish(r.frame);
    } else if (columns > 0) {
        for (size_t y = 0; y < height; ++y)
            std::memcpy(destination + y * width * 3, r.frame.px.output + y * width * 3, columns * 6);
    }
    return VX_SUCCESS;
}

int VX_calcPixelAddFrame(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return VX_GeoRemapDrive(
        TaskParamsV, TaskParams, "VX_calcPixelAddFrame", width, height, source, destination, params, 1,
        [](MirrorRecord& r, const float(&p)[VX_MAX_PARAMETER][VX_MAX_PARAMETERSETS]) {
            r.q = (1.0f / (0.5f + p[0][0] * 0.5f)) * 0.9995f;
        },
        nullptr, VX_Task_calcPixelAddFrame, VX_Task_calcPixelAddFrameReduced, VX_GEO_EVERY_8TH);
}

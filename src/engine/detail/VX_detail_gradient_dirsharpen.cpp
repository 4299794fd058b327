// Directional sharpen: every pixel is pushed away from the mean of a short
// line through it, parallel to the line between two user points, which takes
// back a linear motion blur in that direction.
#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "detail/VX_calc_detail_gradient.h"
#include "image/VX_spline.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace
{

// The driver turns two user points into pixel positions, and each task derives from them one
// sampling line that it moves from pixel to pixel. For each pixel inside the region the samples
// along that line are averaged, the pixel is pushed away from the mean, and curve, strength, layer
// and region blending follow. The two lookup tables must be filled before the main pass. Record
// and tables are shared state, so runs must not overlap.
TaskFuncParams TaskParams;
VX_DirSharpenTaskV TaskParamsV;

// The cast goes through the base type because paramsv is read as a VX_LocalTaskV; it is valid only
// for a record that really is a VX_DirSharpenTaskV.
const VX_DirSharpenTaskV& drec(const TaskFuncParams& t)
{
    return static_cast<const VX_DirSharpenTaskV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

// Truncation toward zero that stays defined for any float: far or NaN
// positions land on a picture edge through the clamp or the wrap.
inline int truncPosition(float v)
{
    if (v > -2.0e9f && v < 2.0e9f)
        return int(v);
    return v > 0.0f ? INT_MAX : INT_MIN;
}

inline float finiteOr0(float v) { return std::isfinite(v) ? v : 0.0f; }

// The exponent below 1 lifts small differences most: 0.01 becomes about 0.05. The difference must
// not be negative, as it serves as a table index.
inline float sharpPower(float d)
{
    // table up to 1, the power itself beyond
    return d <= 1.0f ? VX_temp2_table[int(65535.0f * d)] : powf(d, 0.65f);
}

} // namespace

// The line spans a quarter of the distance between the points. For dx = 400, dy = 0 and scale 1 it
// takes 100 samples, 1 pixel apart, from -50 to 49.
VX_DirSharpenLine VX_DirSharpenLineOf(float dx, float dy, float previewscalingfactor)
{
    VX_DirSharpenLine s;
    dx = finiteOr0(dx);
    dy = finiteOr0(dy);
    // Starting an eighth of the distance back centres the quarter-length line on the pixel.
    s.ox = -dx / 8.0f;
    s.oy = -dy / 8.0f;
    const float qx = dx / 4.0f, qy = dy / 4.0f;
    const int L = truncPosition(std::sqrt(qx * qx + qy * qy));
    s.L = std::max(L, 0);
    // The stride stays 1 until L reaches 1256, where 256 to the power 0.125 gives 2.
    const int h = truncPosition(powf(float(std::max(s.L - 1000, 0)), 0.125f));
    s.h = std::max(h, 1);
    const int budget = truncPosition(500.0f * finiteOr0(previewscalingfactor));
    // At least 1, so coinciding points do not divide by zero; they give one sample at the pixel
    // itself.
    s.l = std::max(std::min(s.L, budget), 1);
    // m is both the step as a fraction of the line and the weight of one sample. For L = 2000 and
    // scale 1, h = 2 and l = 500 give m = 0.004, a step of 8 pixels and n = 250.
    s.m = float(s.h) / float(s.l);
    s.stepx = qx * s.m;
    s.stepy = qy * s.m;
    s.n = (s.l + s.h - 1) / s.h;
    return s;
}

void VX_TaskPre1_calcPixelDirSharpen(TaskFuncParams t)
{
    const float* q = t.params->p[2];
    VX_cubicSplineTable(t.y0, t.y1, VX_temp_table, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                        q[11]);
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp2_table[i] = powf(float(i) * VX_LOCAL_INV65535, 0.65f);
}

void VX_Task_calcPixelDirSharpen(TaskFuncParams t)
{
    const VX_DirSharpenTaskV& v = drec(t);
    const VX_Params* params = t.params;
    const int W = v.width, H = v.height;
    const size_t w = size_t(W);
    const VX_DirSharpenLine line = VX_DirSharpenLineOf(v.px2 - v.px1, v.py2 - v.py1, params->previewscalingfactor);
    const bool panorama = VX_UI_GetPanoramaMode() != 0;
    const float s = v.strength;
    // Turns a 16-bit sum straight into a mean in 0..1.
    const float scale = line.m * VX_LOCAL_INV65535;
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* src = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            float a = 1.0f;
            if (params->geometry_needed) {
                a = VX_calcGeometryMethodOpacity(x, y, W, H, v.geometryRow, params);
                // Outside the region the source still has to be written, because the whole scratch
                // picture is copied back.
                if (a <= 0.0f) {
                    out[0] = src[0], out[1] = src[1], out[2] = src[2];
                    continue;
                }
            }
            int64_t sum[3] = {0, 0, 0};
            float px = float(x) + line.ox, py = float(y) + line.oy;
            for (int k = 0; k < line.n; ++k, px += line.stepx, py += line.stepy) {
                // Rows repeat the edge even in panorama mode; only columns wrap.
                const int row = std::clamp(truncPosition(py), 0, H - 1);
                int col = truncPosition(px);
                // panorama: a true modulo, so that lines reaching past a whole width still land inside
                col = panorama ? (col % W + W) % W : std::clamp(col, 0, W - 1);
                const uint16_t* c = v.source + 3 * (size_t(row) * w + size_t(col));
                sum[0] += c[0];
                sum[1] += c[1];
                sum[2] += c[2];
            }
            const float3 c = VX_LocalFloat3(src);
            const float cc[3] = {c.x, c.y, c.z};
            float r[3];
            const float wt = VX_temp_table[(
                VX_truncToInt(65535.0f * (params->lumr * c.x + params->lumg * c.y + params->lumb * c.z)) & 0xFFFF)];
            for (int ch = 0; ch < 3; ++ch) {
                const float mean = float(sum[ch]) * scale;
                const float d = std::fabs(mean - cc[ch]);
                const float tp = sharpPower(d);
                // Moves away from the mean: 0.5 against a mean of 0.49 becomes about 0.55.
                const float n = mean < cc[ch] ? cc[ch] + tp : cc[ch] - tp;
                r[ch] = cc[ch] * (1.0f - wt) + (n * s + cc[ch] * (1.0f - s)) * wt;
            }
            float3 res = VX_calcLayerMethodOpacity(v.layertype, c, {r[0], r[1], r[2]}, v.layeropa);
            if (a < 1.0f)
                res = VX_calcGeometryMethodBlend(c, res, a);
            VX_LocalStore(out, res);
        }
}

int VX_calcPixelDirSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned, unsigned, VX_Params* params)
{
    VX_DirSharpenTaskV& v = TaskParamsV;
    // The record is static, so this clears what an earlier run left in it.
    v = VX_DirSharpenTaskV{};
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    auto* scratch = static_cast<uint16_t*>(VX_UpdateBuffer(bytes));
    if (!scratch)
        return VX_OUTOFMEMORY;
    const int W = v.width, H = v.height;
    VX_calcPrepareGeometry(W, H, 4, params);
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunTablePass(VX_TaskPre1_calcPixelDirSharpen, TaskParams, 65536);

    const float s = params->p[0][0];
    // Only NaN is replaced; strengths above 1 pass through and overshoot.
    v.strength = s == s ? s : 0.0f;
    // The points are stored as fractions of the picture, so scaling by width and height gives the
    // line its direction in pixels.
    v.px1 = params->p[1][0] * float(W);
    v.py1 = params->p[1][1] * float(H);
    v.px2 = params->p[1][2] * float(W);
    v.py2 = params->p[1][3] * float(H);
    v.geometryRow = 4;
    VX_LocalReadCombo(v, params, 3);
    v.source = source;
    // The lines read source pixels from other rows, so results go to scratch until all rows are
    // done.
    v.dest = scratch;
    VX_RunMainPass(VX_Task_calcPixelDirSharpen, TaskParams, H, 1);
    VX_LocalCopyResult(destination, scratch, bytes);
    return VX_SUCCESS;
}

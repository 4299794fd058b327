// The Mandelbrot generator.
#include "VX_calc_paint.h"

#include "VX_geometry.h"
#include "VX_layer.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>

namespace
{

struct FractalTaskRecord {
    int width;
    int height;
    const unsigned short* source;
    unsigned short* destination;
    int iterations;
    double zoom;
    double cx, cy;
    float cycle; // colour cycle offset
    float red, green, blue;
    int layertype;
    float layeropa;
};

TaskFuncParams TaskParams;
FractalTaskRecord TaskParamsV;

constexpr int kLayerRow = 5;
constexpr int kRegionRow = 6;

// The colour of pixel (x, y), each channel 0..1: black inside the set.
float3 mandelbrotColor(const FractalTaskRecord& r, int x, int y)
{
    const double rowStep = (2.6 / r.zoom) / double(r.height);
    double ci = r.cy - 1.3 / r.zoom + double(y) * rowStep;
    if (std::fabs(ci) < 0.5 * rowStep)
        ci = 0.0;
    const double cr = r.cx - 1.65 / r.zoom + double(x) * (3.3 / r.zoom) / double(r.width);

    double zr = 0.0, zi = 0.0;
    double sr = 1.0, si = 1.0; // saved point of the cycle check
    int interval = 1, nextSave = 1;
    for (int k = 1;; ++k) {
        const double t = zr * zr - zi * zi + cr;
        zi = 2.0 * zr * zi + ci;
        zr = t;
        if (std::fabs(zr - sr) < 1e-8 && std::fabs(zi - si) < 1e-8)
            return {0.0f, 0.0f, 0.0f}; // periodic orbit: inside
        if (k == nextSave) {
            sr = zr;
            si = zi;
            ++interval;
            nextSave = k + interval;
        }
        if (k >= r.iterations)
            return {0.0f, 0.0f, 0.0f};
        if (zr * zr + zi * zi >= 4.0) {
            const float u = std::fmod(float(k) / 256.0f + 2.0f * r.cycle, 2.0f);
            const float w = (u <= 1.0f ? u : 2.0f - u);
            const float m = std::max({r.red, r.green, r.blue});
            const float f = (1.0f - w) / m;
            return {r.red * f, r.green * f, r.blue * f};
        }
    }
}

inline unsigned short to16(float v) { return (unsigned short)(std::clamp(v, 0.0f, 1.0f) * 65535.0f); }

void VX_Task_calcPixelMandelbrotReduced(TaskFuncParams tp)
{
    const auto& r = *static_cast<const FractalTaskRecord*>(tp.paramsv);
    for (int y = tp.y0; y < tp.y1; ++y) {
        unsigned short* out = r.destination + size_t(y) * size_t(r.width) * 3;
        for (int x = 0; x < r.width; ++x, out += 3) {
            const float3 c = mandelbrotColor(r, x, y);
            out[0] = to16(c.x);
            out[1] = to16(c.y);
            out[2] = to16(c.z);
        }
    }
}

// Full task: the colour blended over the source through layer mode, opacity
// and region shapes.
void VX_Task_calcPixelMandelbrot(TaskFuncParams tp)
{
    const auto& r = *static_cast<const FractalTaskRecord*>(tp.paramsv);
    const VX_Params* params = tp.params;
    const float k = 1.0f / 65535.0f;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const size_t row = size_t(y) * size_t(r.width) * 3;
        const unsigned short* in = r.source + row;
        unsigned short* out = r.destination + row;
        for (int x = 0; x < r.width; ++x, in += 3, out += 3) {
            const float3 src{float(in[0]) * k, float(in[1]) * k, float(in[2]) * k};
            float o = 1.0f;
            if (params->geometry_needed)
                o = VX_calcGeometryMethodOpacity(x, y, r.width, r.height, kRegionRow, params);
            float3 c = src;
            if (o > 0.0f) {
                c = VX_calcLayerMethodOpacity(r.layertype, src, mandelbrotColor(r, x, y), r.layeropa);
                if (o < 1.0f)
                    c = VX_calcGeometryMethodBlend(src, c, o);
            }
            out[0] = to16(c.x);
            out[1] = to16(c.y);
            out[2] = to16(c.z);
        }
    }
}

} // namespace

int VX_calcPixelMandelbrot(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (!source || !destination || !params)
        return VX_ZEROPOINTER;
    if (width == 0 || height == 0)
        return VX_SUCCESS;

    FractalTaskRecord& r = TaskParamsV;
    r.width = int(width);
    r.height = int(height);
    r.source = source;
    r.destination = destination;
    // 16..10000 for parameters 0..1; anything beyond cannot make the loop endless.
    r.iterations = int(std::clamp(9984.0f * params->p[0][0] + 16.0f, 1.0f, 10000.0f));
    r.zoom = (9900.0 * double(params->p[1][0]) + 100.0) / 100.0;
    r.cycle = params->p[2][0];
    r.cx = 3.3 * double(params->p[3][0]) - 2.3;
    r.cy = 2.6 * double(params->p[3][1]) - 1.3;
    r.red = params->p[4][2] + 0.001f;
    r.green = params->p[4][3] + 0.001f;
    r.blue = params->p[4][4] + 0.001f;
    r.layertype = int(params->p[kLayerRow][0]);
    r.layeropa = params->p[kLayerRow][1] * 0.01f;

    VX_calcPrepareGeometry(r.width, r.height, kRegionRow, params);
    const bool full = r.layertype > 0 || r.layeropa < 1.0f || params->geometry_needed != 0;

    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.paramsv = &TaskParamsV;
    VX_DispatchBlocked(full ? VX_Task_calcPixelMandelbrot : VX_Task_calcPixelMandelbrotReduced, TaskParams, r.height,
                       VX_idealThreadCount * VX_idealThreadMultiplier);
    return VX_SUCCESS;
}

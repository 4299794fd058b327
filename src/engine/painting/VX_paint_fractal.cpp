// The Mandelbrot generator.
#include "VX_calc_paint.h"

#include "VX_message.h"
#include "VX_settings.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>

namespace
{

// Filled once by VX_calcPixelMandelbrot before the tasks start; they read it and compute each
// pixel independently of the others.
struct FractalTaskRecord {
    VX_PixelFrame frame;
    int iterations;
    double zoom;
    double cx, cy;
    float cycle; // colour cycle offset
    float red, green, blue;
};

TaskFuncParams TaskParams;
FractalTaskRecord TaskParamsV;

// The colour of pixel (x, y), each channel 0..1: black inside the set.
float3 mandelbrotColor(const FractalTaskRecord& r, int x, int y)
{
    const double rowStep = (2.6 / r.zoom) / double(r.frame.height);
    double ci = r.cy - 1.3 / r.zoom + double(y) * rowStep;
    // Rounding can leave the row on the real axis slightly off 0, so anything within half a row is
    // snapped to it. With height 100, zoom 1 and cy = 0 that is row 50.
    if (std::fabs(ci) < 0.5 * rowStep)
        ci = 0.0;
    const double cr = r.cx - 1.65 / r.zoom + double(x) * (3.3 / r.zoom) / double(r.frame.width);

    double zr = 0.0, zi = 0.0;
    double sr = 1.0, si = 1.0; // saved point of the cycle check
    int interval = 1, nextSave = 1;
    for (int k = 1;; ++k) {
        const double t = zr * zr - zi * zi + cr;
        zi = 2.0 * zr * zi + ci;
        zr = t;
        if (std::fabs(zr - sr) < 1e-8 && std::fabs(zi - si) < 1e-8)
            return {0.0f, 0.0f, 0.0f}; // periodic orbit: inside
        // The saved point moves at k = 1, 3, 6, 10 and so on, with gaps growing by one, so a
        // longer period is caught once the gap reaches it. Without this check inside points would
        // run to the full iteration limit.
        if (k == nextSave) {
            sr = zr;
            si = zi;
            ++interval;
            nextSave = k + interval;
        }
        if (k >= r.iterations)
            return {0.0f, 0.0f, 0.0f};
        // Once |z| reaches 2 the orbit diverges; comparing the square with 4 saves the root.
        if (zr * zr + zi * zi >= 4.0) {
            // Brightness follows a triangle wave with a period of 512 iterations: with cycle 0, k
            // = 64 gives w = 0.25, and the largest channel becomes 0.75.
            const float u = std::fmod(float(k) / 256.0f + 2.0f * r.cycle, 2.0f);
            const float w = (u <= 1.0f ? u : 2.0f - u);
            const float m = std::max({r.red, r.green, r.blue});
            const float f = (1.0f - w) / m;
            return {r.red * f, r.green * f, r.blue * f};
        }
    }
}

void VX_Task_calcPixelMandelbrotReduced(TaskFuncParams tp)
{
    const auto& r = *static_cast<const FractalTaskRecord*>(tp.paramsv);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, mandelbrotColor(r, px.x, px.y));
    });
}

// Full task: the colour blended over the source through layer mode, opacity
// and region shapes.
void VX_Task_calcPixelMandelbrot(TaskFuncParams tp)
{
    const auto& r = *static_cast<const FractalTaskRecord*>(tp.paramsv);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return mandelbrotColor(r, px.x, px.y); });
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
    VX_PixelFrameBegin(r.frame, "VX_calcPixelMandelbrot", int(width), int(height), source, destination, params);
    // 16..10000 for parameters 0..1; anything beyond cannot make the loop endless.
    const float k = 9984.0f * params->p[0][0] + 16.0f;
    // k == k fails for NaN, whose conversion to int would be undefined; it falls back to the
    // minimum of 16.
    r.iterations = k == k ? int(std::clamp(k, 1.0f, 10000.0f)) : 16;
    // Zoom 1 to 100 for a parameter of 0..1.
    r.zoom = (9900.0 * double(params->p[1][0]) + 100.0) / 100.0;
    r.cycle = params->p[2][0];
    r.cx = 3.3 * double(params->p[3][0]) - 2.3;
    r.cy = 2.6 * double(params->p[3][1]) - 1.3;
    // The small offset keeps the largest channel above 0 for a black colour parameter, since
    // mandelbrotColor divides by it.
    r.red = params->p[4][2] + 0.001f;
    r.green = params->p[4][3] + 0.001f;
    r.blue = params->p[4][4] + 0.001f;

    VX_PixelFramePrepareShapes(r.frame);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelMandelbrot, VX_Task_calcPixelMandelbrotReduced,
                     VX_CADENCE_EVERY_BLOCK);
    return VX_SUCCESS;
}

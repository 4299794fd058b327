// Combined pre-pass of the exposure conversion: flat-area luminance
// smoothing, a dark-area step, white balance and a colour conversion through
// two 3 x 3 matrices, in one pass over the picture.
#include "VX_buffers.h"
#include "VX_settings.h"
#include "local/VX_calc_local.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Runs its corrections on float channels that keep the 0..65535 scale, and converts to 16 bits
// once at the end, so nothing is rounded between the steps. The order matters: the dark-area step
// tests the luminance left by the smoothing, and the matrices receive white-balanced values. The
// driver copies sliders into the static task record, lets the task write to a scratch buffer and
// copies that to the destination afterwards. The separate buffer is needed because the smoothing
// reads neighbours from the source while rows are being written.
TaskFuncParams TaskParams;
VX_LocalTaskV TaskParamsV;

// trunc(weight x 16383): these luminances use 16383 rather than the engine's 16384.
int64_t weight16383(float v) { return std::fabs(v) < 1.0e6f ? int64_t(16383.0f * v) : 0; }

// Channels come in on the 0..65535 scale and the result is on 0..1, given weights that sum to 1.
inline float luminance(const VX_Params* p, const float X[3])
{
    return (p->lumr * X[0] + p->lumg * X[1] + p->lumb * X[2]) * VX_LOCAL_INV65535;
}

} // namespace

void VX_Task_calcPixelCombinedPrePass(TaskFuncParams t)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(t.paramsv);
    const VX_Params* params = t.params;
    const float* A = params->p[3];
    const float* C = params->p[4];
    // Weights 0.25, 0.5 and 0.25 truncate to 4095, 8191 and 4095, so a white pixel's window
    // luminance is 65523, slightly below full scale.
    const int64_t kr = weight16383(params->lumr), kg = weight16383(params->lumg), kb = weight16383(params->lumb);
    const float s = v.smoothstrength;
    // A negative strength switches the smoothing off; the contrast value computed below is then
    // not used.
    const bool smooth = s >= 0.0f;
    const float contrast = 1.0f + (1.0f - powf(s, 4.0f)) * 10.0f;
    const float u = smooth ? powf(s, 0.25f) : 0.0f;
    const float g = v.darkweight;
    // Equal white values give gains of practically 1. Values 0.2, 0.1 and 0 give m = 1.1 and gains
    // of 0.9, 1.0 and 1.1, so a higher value lowers its channel.
    const float m = (v.whitevalues[0] + v.whitevalues[1] + v.whitevalues[2]) * 0.33333f + 1.0f;
    const float gain[3] = {m - v.whitevalues[0], m - v.whitevalues[1], m - v.whitevalues[2]};
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* c = v.source + 3 * i;
            float X[3] = {float(c[0]), float(c[1]), float(c[2])};
            float N = luminance(params, X);
            if (smooth) {
                int mx = 0, mn = 65535;
                int64_t sum = 0;
                int count = 0;
                // The window is cut at the top and bottom, and at the sides too outside panorama
                // mode. The mean therefore divides by count, which is 4 in a corner of a larger
                // picture and 9 inside.
                for (int yn = std::max(0, y - 1); yn <= std::min(v.height - 1, y + 1); ++yn)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xn = x + dx;
                        if (xn < 0 || xn >= v.width) {
                            if (!v.panorama)
                                continue;
                            // Adding the width first keeps the remainder from going negative:
                            // column -1 becomes the last column.
                            xn = (xn + v.width) % v.width;
                        }
                        const uint16_t* q = v.source + 3 * (size_t(yn) * w + size_t(xn));
                        const int Y = int((q[0] * kr + q[1] * kg + q[2] * kb) >> 14);
                        mx = std::max(mx, Y);
                        mn = std::min(mn, Y);
                        sum += Y;
                        ++count;
                    }
                if (mx - mn > 0) {
                    // The weight is near 1 in an even window and reaches 0 once the range times
                    // contrast fills the scale, so edges stay as they are.
                    const float wt = 1.0f - std::min(float(mx - mn) * VX_LOCAL_INV65535 * contrast, 1.0f);
                    // Ratio of the window's mean to the pixel's own luminance; the 0.001 keeps the
                    // division finite for black.
                    const float q = (float(sum) / float(count)) * VX_LOCAL_INV65535 /
                                    (std::trunc(N * 65535.0f) * VX_LOCAL_INV65535 + 0.001f);
                    for (float& ch : X)
                        ch = (ch * (1.0f - wt) + ch * q * wt) * u + (1.0f - u) * ch;
                    // The channels have changed, and the dark-area test and mix below need their
                    // new luminance.
                    N = luminance(params, X);
                }
            }
            // The channels are on the 0..65535 scale: the luminance they are
            // mixed with must be too, or the step would darken the shadows.
            if (N < 0.5f && g > 0.0f) {
                // The squared distance fades to 0 at N = 0.5, so the step has no visible border.
                // At N = 0.25 P2 is 0.25: with g = 1 a channel of 30000 moves to 22500 + 4096 =
                // 26596, closer to grey.
                const float P = (0.5f - N) * 2.0f;
                const float P2 = P * P;
                const float L = N * 65535.0f;
                for (float& ch : X)
                    ch = (ch * (1.0f - P2) + P2 * L) * g + (1.0f - g) * ch;
            }
            for (int k = 0; k < 3; ++k)
                X[k] *= gain[k];
            float U[3], out[3];
            // Both matrices are stored row by row. The result of the first stays in float, so
            // values below zero or above 65535 reach the second uncut.
            for (int r = 0; r < 3; ++r)
                U[r] = A[3 * r] * X[0] + A[3 * r + 1] * X[1] + A[3 * r + 2] * X[2];
            for (int r = 0; r < 3; ++r)
                out[r] = C[3 * r] * U[0] + C[3 * r + 1] * U[1] + C[3 * r + 2] * U[2];
            uint16_t* o = v.dest + 3 * i;
            for (int k = 0; k < 3; ++k)
                o[k] = VX_LocalTo16(out[k]);
        }
}

int VX_calcPixelCombinedPrePass(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned, unsigned, VX_Params* params)
{
    VX_LocalTaskV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    // Holds a whole picture, since the task must not write over pixels that later windows still
    // read.
    void* scratch = VX_UpdateBuffer(bytes);
    if (!scratch)
        return VX_OUTOFMEMORY;

    v.kernelsize = 1;
    v.smoothstrength = params->p[0][0];
    v.darkweight = params->p[1][0];
    for (int c = 0; c < 3; ++c)
        v.whitevalues[c] = params->p[2][c];
    v.panorama = VX_UI_GetPanoramaMode() == 1;
    v.source = source;
    v.dest = static_cast<uint16_t*>(scratch);
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunMainPass(VX_Task_calcPixelCombinedPrePass, TaskParams, v.height, 0);
    VX_LocalCopyResult(destination, scratch, bytes);
    return VX_SUCCESS;
}

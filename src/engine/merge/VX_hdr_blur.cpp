// Weight-map box blur with running sums; wraps at the left and right edges
// for 360-degree panoramas.
#include "VX_calc_hdr.h"
#include "VX_params.h"
#include "VX_settings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

int VX_calcPixelHDRlinBlurHorVer(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst,
                                 unsigned int /*srcBpp*/, unsigned int /*dstBpp*/, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    // The merge asks for one to four passes (its blur modes 0 to 3); a preset
    // asking for more is held to that, since every pass costs a whole picture.
    constexpr float kMostPasses = 4.0f;
    const float passesF = std::min(params->p[1][0], kMostPasses);
    const int passes = passesF >= 1.0f ? int(passesF) : 0;
    const float radius = params->p[0][0];
    const int r = passes > 0 && radius >= passesF
                      ? int(std::min(radius / passesF, float(std::numeric_limits<int>::max() / 4)))
                      : 0;
    if (r < 1 || passes < 1 || width == 0 || height == 0)
        return VX_SUCCESS;
    const int W = int(width), H = int(height);
    const size_t n = size_t(W) * size_t(H);
    const int rr = std::max(1, std::min(r, W - 1));
    const int k = 65536 / (2 * rr);
    uint16_t* mid = static_cast<uint16_t*>(malloc(n * sizeof(uint16_t)));
    int* sums = static_cast<int*>(malloc(size_t(W) * sizeof(int)));
    // Source column of every window position -rr .. W + rr, clamped or wrapped once per call.
    int* columns = static_cast<int*>(malloc((size_t(W) + 2 * size_t(rr) + 1) * sizeof(int)));
    if (!mid || !sums || !columns) {
        free(mid);
        free(sums);
        free(columns);
        return VX_OUTOFMEMORY;
    }
    const bool wrap = VX_UI_GetPanoramaMode() != 0;
    for (int c = -rr; c <= W + rr; ++c)
        columns[c + rr] = wrap ? ((c % W) + W) % W : std::clamp(c, 0, W - 1);
    auto column = [&](int c) { return columns[c + rr]; };
    for (int pass = 0; pass < passes; ++pass) {
        // Horizontal: window x - r' + 1 .. x + r'.
        for (int y = 0; y < H; ++y) {
            const uint16_t* s = src + size_t(y) * size_t(W);
            uint16_t* m = mid + size_t(y) * size_t(W);
            int sum = 0;
            for (int c = -rr + 1; c <= rr; ++c)
                sum += s[column(c)];
            for (int x = 0; x < W; ++x) {
                m[x] = uint16_t((k * (sum >> 8)) >> 8);
                sum += s[column(x + rr + 1)] - s[column(x - rr + 1)];
            }
        }
        // Vertical: rows clamped to the edges, never wrapped.
        for (int x = 0; x < W; ++x) {
            int sum = 0;
            for (int c = -rr + 1; c <= rr; ++c)
                sum += mid[size_t(std::clamp(c, 0, H - 1)) * size_t(W) + size_t(x)];
            sums[x] = sum;
        }
        for (int y = 0; y < H; ++y) {
            uint16_t* d = dst + size_t(y) * size_t(W);
            const uint16_t* enter = mid + size_t(std::clamp(y + rr + 1, 0, H - 1)) * size_t(W);
            const uint16_t* leave = mid + size_t(std::clamp(y - rr + 1, 0, H - 1)) * size_t(W);
            for (int x = 0; x < W; ++x) {
                d[x] = uint16_t((k * (sums[x] >> 8)) >> 8);
                sums[x] += enter[x] - leave[x];
            }
        }
    }
    free(mid);
    free(sums);
    free(columns);
    return VX_SUCCESS;
}

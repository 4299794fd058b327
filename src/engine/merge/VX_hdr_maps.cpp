// Whole-series side products: the motion map (heat map of disagreement), the
// focus depth map and the false-colour luminance map. Each call treats only
// its own rows and keeps its own scratch, so jobs run side by side.
#include "VX_calc_hdr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

// The slots that hold a picture, in slot order.
int imageSlots(const VX_HDR_DATA* d, int slots[VX_MAX_EXPOSURES])
{
    // Asks for a picture only, so slots without weight maps take part as well. Gaps are skipped,
    // and slots[j] leads from the dense index back to the slot.
    int n = 0;
    for (int i = 0; i < VX_MAX_EXPOSURES; ++i)
        if (d->image[i])
            slots[n++] = i;
    return n;
}

} // namespace

void VX_HDR_MotionMapPalette(uint16_t palette[256][3])
{
    // Six key colours bound five segments, which is where the factor 5 below comes from.
    static const float kKeys[6][3] = {{0.7f, 0.5f, 0.7f}, {0.4f, 0.4f, 0.8f}, {0.3f, 0.9f, 0.9f},
                                      {0.2f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}, {1.0f, 0.0f, 0.0f}};
    for (int i = 0; i < 256; ++i) {
        // Position on the key scale: i = 128 gives 2.5, halfway between keys 2 and 3. The largest
        // index, 255, gives 4.98, so k + 1 never exceeds the last key.
        const float s = float(i) * 0.00390625f * 5.0f;
        const int k = int(std::floor(s));
        const float d = s - float(k);
        for (int c = 0; c < 3; ++c)
            palette[i][c] = uint16_t(int(((1.0f - d) * kKeys[k][c] + d * kKeys[k + 1][c]) * 65535.0f));
    }
}

void VX_UI_calcMotionMap(VX_HDR_DATA* d, int firstRow, int endRow)
{
    if (!d || !d->result || !VX_HDR_ClampRows(d, firstRow, endRow))
        return;
    uint16_t palette[256][3];
    VX_HDR_MotionMapPalette(palette);
    int slots[VX_MAX_EXPOSURES];
    const int n = imageSlots(d, slots);
    const size_t width = size_t(d->width);
    for (int y = firstRow; y < endRow; ++y) {
        // Counts samples, not pixels, because image and result interleave three channels.
        const size_t row = size_t(y) * width * 3;
        uint16_t* out = d->result + row;
        for (size_t x = 0; x < width; ++x) {
            // Stays 0 when the series holds no picture; the rows are then filled with the first
            // palette colour.
            int index = 0;
            if (n > 0) {
                // The start values are the largest and smallest possible channel sums, so the
                // first exposure replaces them. With one picture the spread is 0.
                int lo = 3 * 65535, hi = 0;
                for (int j = 0; j < n; ++j) {
                    const uint16_t* p = d->image[slots[j]] + row + 3 * x;
                    const int sum = int(p[0]) + int(p[1]) + int(p[2]);
                    lo = std::min(lo, sum);
                    hi = std::max(hi, sum);
                }
                // Scales the difference of the channel sums to 0..1. A difference of 49151 gives
                // about 0.25, whose root 0.5 leads to index 127.
                const float spread = float(hi - lo) * 1.52590219e-05f * 0.33333f;
                // The square root spreads small differences over many colours.
                index = std::clamp(int(std::sqrt(spread) * 255.0f), 0, 255);
            }
            out[3 * x] = palette[index][0];
            out[3 * x + 1] = palette[index][1];
            out[3 * x + 2] = palette[index][2];
        }
    }
}

void VX_UI_calcDepthMapFusion(VX_HDR_DATA* d, int firstRow, int endRow, int invert)
{
    if (!d || !d->result || !d->depthmap || !VX_HDR_ClampRows(d, firstRow, endRow))
        return;
    int slots[VX_MAX_EXPOSURES];
    const int n = VX_HDR_UsableSlots(d, slots);
    if (n == 0)
        return;
    const size_t width = size_t(d->width);
    // Per column: the best weight so far and its slot.
    int* scratch = static_cast<int*>(malloc(width * 2 * sizeof(int)));
    if (!scratch)
        return;
    int* best = scratch;
    int* winner = scratch + width;
    // Spreads the slot positions over the 16-bit range. Five exposures give steps of 16383.75: the
    // first slot maps to 65535 and the last to 0. A single exposure would divide by zero, hence
    // the other branch; its depth is 0.
    const float F = n > 1 ? 65535.0f / float(n - 1) : 65535.0f;
    for (int y = firstRow; y < endRow; ++y) {
        const size_t row = size_t(y) * width;
        // The last exposure starts as winner; an earlier one at least as sharp takes over.
        for (int j = n - 1; j >= 0; --j) {
            const uint16_t* w = d->weightmap[slots[j]] + row;
            const int16_t* m = d->manualweightmap[slots[j]] + row;
            for (size_t x = 0; x < width; ++x) {
                const int v = int(w[x]) + 2 * int(m[x]);
                // The first round, j = n - 1, overwrites both arrays, so nothing carries over from
                // the previous row. As the loop runs downwards, >= gives ties to the earlier slot.
                if (j == n - 1 || v >= best[x]) {
                    best[x] = v;
                    winner[x] = j;
                }
            }
        }
        uint16_t* out = d->depthmap + row;
        for (size_t x = 0; x < width; ++x) {
            const int depth = int(float(n - 1 - winner[x]) * F);
            out[x] = uint16_t(invert ? 65535 - depth : depth);
        }
    }
    free(scratch);
}

void VX_UI_calcHDRLuminanceMap(VX_HDR_DATA* d, int firstRow, int endRow)
{
    if (!d || !d->result || !VX_HDR_ClampRows(d, firstRow, endRow))
        return;
    int slots[VX_MAX_EXPOSURES];
    const int n = imageSlots(d, slots);
    if (n == 0)
        return;
    static const float kStops[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    uint16_t table[256][3];
    // Same scheme as the motion palette: index 255 lies just below 5, so reading kStops[k + 1]
    // stays inside the six stops.
    for (int i = 0; i < 256; ++i) {
        const float t = float(i) / 256.0f * 5.0f;
        const int k = int(std::floor(t));
        const float f = t - float(k);
        for (int c = 0; c < 3; ++c)
            table[i][c] = uint16_t(int(((1.0f - f) * kStops[k][c] + f * kStops[k + 1][c]) * 65535.0f));
    }
    // Fixed-point 1 / n, so the pixel loop can average over the exposures with a multiplication
    // and a shift.
    const int c = 65536 / n;
    const size_t width = size_t(d->width);
    for (int y = firstRow; y < endRow; ++y) {
        const size_t row = size_t(y) * width * 3;
        uint16_t* out = d->result + row;
        for (size_t x = 0; x < width; ++x) {
            int S = 0;
            for (int j = 0; j < n; ++j) {
                const uint16_t* p = d->image[slots[j]] + row + 3 * x;
                S += int(p[0]) + int(p[1]) + int(p[2]);
            }
            // Averages over channels, reduces to 8 bits, then averages over exposures. Three
            // exposures of mean 32768 give S / 3 = 98304, shifted 384, times 21845 and shifted
            // again 127, a colour between cyan and green. The clamp guards the table index.
            const int index = std::clamp((((S / 3) >> 8) * c) >> 16, 0, 255);
            out[3 * x] = table[index][0];
            out[3 * x + 1] = table[index][1];
            out[3 * x + 2] = table[index][2];
        }
    }
}

// Mask picking (by luminance or colour around a clicked position) and the
// flood fill of the selective painting editor.
#include "VX_calc_mask.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "VX_tables.h"
#include "image/VX_blur.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// Builds a mask from the pixels that resemble a clicked spot, and flood-fills a mask region from a
// seed. A pick takes a blurred, cached copy of the picture from VX_UI_AllocCreateMaskBuffer,
// averages a patch around the click as reference, and turns each pixel's distance from it into a
// mask value through a ramp in VX_itemp_table. A fill sorts the mask into a bordered flag grid,
// spreads from the seed with two front lists, then writes the reached pixels back. Both hand their
// arguments to the row tasks through the shared TaskParamsV, so they must run under the engine
// lock.
struct PickParamsV {
    int width;
    int height;
    const uint16_t* rgb; // picture or pick buffer, RGB48
    uint16_t* buffer;    // pick buffer being built
    uint16_t* mask;
    uint8_t* flags; // fill grid, (width + 2) x (height + 2)
    int reference[3];
    // Distances from here up lie outside the pick. At least 1, because the ramp divides by it.
    int tolerance; // T
    // Mask pixels at or above this level stop the fill, and filled pixels are set to it.
    int level;     // fill level b
};

TaskFuncParams TaskParams;
PickParamsV TaskParamsV;

const PickParamsV& rec(const TaskFuncParams& t) { return *static_cast<const PickParamsV*>(t.paramsv); }

int threadBands() { return std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier); }

// The caller must have filled TaskParamsV before this call, since the bands read their arguments
// from it through paramsv.
void dispatchRows(VX_TaskFunc task, int height)
{
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &TaskParamsV;
    VX_DispatchBands(task, TaskParams, height, threadBands(), VX_BANDS_SKIP_EMPTY);
}

// Weights the channels 1-2-1 and drops two bits from the difference, so the result lies in
// 0..16383, the scale of the tolerance. A grey of 40000 against one of 30000 gives 10000 >> 2 =
// 2500.
int lumDistance(const PickParamsV& v, const uint16_t* p)
{
    const int l0 = (v.reference[0] + v.reference[2] + 2 * v.reference[1]) >> 2;
    const int l = (int(p[0]) + int(p[2]) + 2 * int(p[1])) >> 2;
    return std::abs(l0 - l) >> 2;
}

// Adds up the differences per channel, so a rise in one cannot cancel a fall in another as it can
// in lumDistance. The largest sum, 4 * 65535 = 262140, shifted by 4 gives 16383, the same range as
// the luminance distance.
int colourDistance(const PickParamsV& v, const uint16_t* p)
{
    return (std::abs(v.reference[0] - int(p[0])) + 2 * std::abs(v.reference[1] - int(p[1])) +
            std::abs(v.reference[2] - int(p[2]))) >>
           4;
}

// Solid rewrites the whole mask, with 0 outside the tolerance. The additive form only raises
// pixels, so successive picks join up. Both test the distance before the lookup, because the ramp
// falls below zero past the tolerance.
template <bool Solid, int (*Distance)(const PickParamsV&, const uint16_t*)> void pickRows(const TaskFuncParams& t)
{
    const PickParamsV& v = rec(t);
    const int* ramp = VX_itemp_table;
    for (int y = t.y0; y < t.y1; ++y) {
        const uint16_t* p = v.rgb + size_t(y) * size_t(v.width) * 3;
        uint16_t* m = v.mask + size_t(y) * size_t(v.width);
        for (int x = 0; x < v.width; ++x, p += 3) {
            const int d = Distance(v, p);
            if (Solid)
                m[x] = d < v.tolerance ? uint16_t(ramp[d]) : 0;
            else if (d < v.tolerance && ramp[d] > int(m[x]))
                m[x] = uint16_t(ramp[d]);
        }
    }
}

// Index of mask pixel (x, y) in the flag grid. The added ones step over the border, so a
// coordinate of -1, width or height is still valid and lands on a border cell. With width 4, pixel
// (0, 0) has index 1 * 6 + 1 = 7.
size_t grid(const PickParamsV& v, int x, int y) { return size_t(y + 1) * size_t(v.width + 2) + size_t(x + 1); }

// A front list of (x, y) pairs that grows instead of overrunning.
struct Front {
    int* xy = nullptr;
    // Both are counted in pairs, not in ints.
    size_t count = 0, capacity = 0;
    // Call this once on a fresh list: the pointer is overwritten, not freed.
    bool reserve(size_t n)
    {
        xy = static_cast<int*>(std::malloc(n * 2 * sizeof(int)));
        capacity = xy ? n : 0;
        return xy != nullptr;
    }
    bool push(int x, int y)
    {
        if (count == capacity) {
            // Twice the pairs at two ints each gives the factor 4. A failed realloc keeps the old
            // block, so the list stays intact and still owns it.
            int* grown = static_cast<int*>(std::realloc(xy, capacity * 4 * sizeof(int)));
            if (!grown)
                return false;
            xy = grown;
            capacity *= 2;
        }
        xy[count * 2] = x;
        xy[count * 2 + 1] = y;
        ++count;
        return true;
    }
    // Exchanges the blocks along with their ownership, without copying pairs.
    void swapWith(Front& o)
    {
        std::swap(xy, o.xy);
        std::swap(count, o.count);
        std::swap(capacity, o.capacity);
    }
    Front() = default;
    // A copy would share the block, and both destructors would free it.
    Front(const Front&) = delete;
    Front& operator=(const Front&) = delete;
    ~Front() { std::free(xy); }
};

// Common body of the four pick variants. It builds the ramp anew on each call because
// VX_itemp_table is shared: the detail mask keeps its curve in the same table.
int pickMask(bool colour, int solid, int x, int y, int width, int height, unsigned short* mask, float tolerance,
             const unsigned short* rgb48)
{
    VX_AssertEngineLocked("pickMask");
    if (!mask || !rgb48)
        return VX_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return VX_NORESOLUTION;
    // Reserved only, so that a pick fails early where the picture cannot be worked on.
    if (!VX_UpdateBuffer(uint64_t(width) * uint64_t(height) * 6))
        return VX_OUTOFMEMORY;
    const double t0 = VX_UI_GetActualTime();
    // NaN is tested first because clamp would pass it on, and converting it to int is undefined.
    const float tol = std::isnan(tolerance) ? 0.0f : std::clamp(tolerance, 0.0f, 1.0f);
    // Squaring gives finer steps at low tolerances: 0.5 gives T = 4095, a quarter of the full
    // 16383.
    const int T = std::max(1, int(tol * tol * 16383.0f));
    // Falls linearly from 65535 at distance 0 to 0 at distance T: with T = 4095, distance 1000
    // gives 49531. The products need 64 bits, as k * 65535 outgrows an int. pickRows reads only
    // the entries below T.
    for (int k = 0; k < 65536; ++k)
        VX_itemp_table[k] = int((int64_t(T) * 65535 - int64_t(k) * 65535) / T);
    const unsigned short* buffer = VX_UI_AllocCreateMaskBuffer(width, height, rgb48, colour ? 1 : 0);
    if (!buffer)
        return VX_OUTOFMEMORY;
    // Filled after VX_UI_AllocCreateMaskBuffer, which uses the same TaskParamsV to build a colour
    // buffer and would wipe these values.
    TaskParamsV = PickParamsV{};
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.rgb = buffer;
    TaskParamsV.mask = mask;
    TaskParamsV.tolerance = T;
    // The reference comes from the pick buffer, not from rgb48, so that it has gone through the
    // same conversion and blur as the pixels compared with it. Radius 3 averages 7 x 7 samples.
    VX_CreateBlurredRGBFromPos(x, y, width, height, buffer, 3, &TaskParamsV.reference[0], &TaskParamsV.reference[1],
                               &TaskParamsV.reference[2]);
    const bool isSolid = solid == 1;
    if (colour)
        dispatchRows(isSolid ? VX_task_CreateSolidMaskAtPosFromColor : VX_task_CreateAdditiveMaskAtPosFromColor,
                     height);
    else
        dispatchRows(isSolid ? VX_task_CreateSolidMaskAtPosFromLuminance : VX_task_CreateAdditiveMaskAtPosFromLuminance,
                     height);
    if (VX_UI_GetShowExecuteKernelOutput())
        std::printf(colour ? "VX_UI_CreateMaskAtPosFromColor %10.4f ms \r\n"
                           : "VX_UI_CreateMaskAtPosFromLuminance %10.4f ms \r\n",
                    VX_UI_CalcTimeDifference(t0));
    return VX_SUCCESS;
}
} // namespace

// Mode the cached buffer was built with: 1 for colour directions, 0 for a plain copy. -1 means no
// buffer and matches neither mode that pickMask asks for.
int VX_SP_CreateMaskBufferMode = -1;

void VX_task_CreateSolidMaskAtPosFromLuminance(TaskFuncParams t) { pickRows<true, lumDistance>(t); }
void VX_task_CreateAdditiveMaskAtPosFromLuminance(TaskFuncParams t) { pickRows<false, lumDistance>(t); }
void VX_task_CreateSolidMaskAtPosFromColor(TaskFuncParams t) { pickRows<true, colourDistance>(t); }
void VX_task_CreateAdditiveMaskAtPosFromColor(TaskFuncParams t) { pickRows<false, colourDistance>(t); }

// Keeps a pixel's colour direction and drops its brightness: the squared channels are divided by
// the length of their vector. Any neutral grey, black included, ends up near 65535 / sqrt(3) =
// 37836 in each channel, so light and dark shades of a hue lie close together.
void VX_task_CreateMaskBuffer(TaskFuncParams t)
{
    const PickParamsV& v = rec(t);
    for (int y = t.y0; y < t.y1; ++y) {
        const size_t row = size_t(y) * size_t(v.width) * 3;
        const uint16_t* p = v.rgb + row;
        uint16_t* q = v.buffer + row;
        for (int x = 0; x < v.width; ++x, p += 3, q += 3) {
            // The 0.001 keeps the length n above zero for black and pulls very dark pixels towards
            // neutral.
            const float a = std::pow(float(p[0]) / 65535.0f, 2.0f) + 0.001f;
            const float b = std::pow(float(p[1]) / 65535.0f, 2.0f) + 0.001f;
            const float c = std::pow(float(p[2]) / 65535.0f, 2.0f) + 0.001f;
            const float n = std::sqrt(a * a + b * b + c * c);
            q[0] = uint16_t(a * 65535.0f / n);
            q[1] = uint16_t(b * 65535.0f / n);
            q[2] = uint16_t(c * 65535.0f / n);
        }
    }
}

// Returns the engine's own buffer, which the caller must not free and which the next call with
// another size or mode replaces. A cached buffer is reused when width, height and mode match;
// rgb48 is not compared.
unsigned short* VX_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short* rgb48, int mode)
{
    // pickMask arrives here with the engine lock already held, so the mutex must let one thread
    // lock it again.
    VX_EngineLock lock(VX_EngineMutex());
    if (VX_createmask_buffer && width == VX_createmask_width && height == VX_createmask_height &&
        mode == VX_SP_CreateMaskBufferMode)
        return VX_createmask_buffer;
    // The cache is reset before the checks below, so a call that fails leaves no size or mode for
    // a later call to match.
    std::free(VX_createmask_buffer);
    VX_createmask_buffer = nullptr;
    VX_createmask_width = 0;
    VX_createmask_height = -1;
    VX_SP_CreateMaskBufferMode = -1;
    // A pixel takes 6 bytes. Dividing the limit, instead of multiplying the sizes, keeps the test
    // itself from overflowing, and the zero checks must come first to protect the division.
    if (!rgb48 || width <= 0 || height <= 0 || size_t(width) > SIZE_MAX / 6 / size_t(height))
        return nullptr;
    const size_t values = size_t(width) * size_t(height) * 3;
    auto* buffer = static_cast<unsigned short*>(std::malloc(values * sizeof(unsigned short)));
    if (!buffer)
        return nullptr;
    VX_createmask_buffer = buffer;
    VX_createmask_width = width;
    VX_createmask_height = height;
    VX_SP_CreateMaskBufferMode = mode;
    if (mode == 1) {
        TaskParamsV = PickParamsV{};
        TaskParamsV.width = width;
        TaskParamsV.height = height;
        TaskParamsV.rgb = rgb48;
        TaskParamsV.buffer = buffer;
        dispatchRows(VX_task_CreateMaskBuffer, height);
    } else {
        std::memcpy(buffer, rgb48, values * sizeof(unsigned short));
    }
    // Larger pictures get a wider blur: 2000 x 1500 is 3 megapixels and gets 4, 6000 x 4000 is 24
    // and gets 6.
    const double mp = double(width) * double(height) / 1000000.0;
    const int k = mp < 3.0 ? 2 : (mp < 18.0 ? 4 : 6);
    VX_MT_BlurUnsignedShort3BufferKernelSize(k, 2, width, height, buffer, buffer, 6, 6);
    if (VX_UI_GetShowExecuteKernelOutput())
        std::printf("VX ---> VX_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", k);
    return buffer;
}

// Averages the square of pixels around (x, y); an output pointer may be null. Positions outside
// are clamped, so border pixels count repeatedly: at x = 0 with radius 3, column 0 is taken four
// times per row. Unusable input leaves count at 0 and the outputs become 0.
void VX_CreateBlurredRGBFromPos(int x, int y, int width, int height, const unsigned short* rgb48, int radius, int* c0,
                                int* c1, int* c2)
{
    int64_t sum[3] = {0, 0, 0};
    int64_t count = 0;
    if (rgb48 && width > 0 && height > 0 && radius >= 0) {
        for (int j = -radius; j <= radius; ++j) {
            // The sum is formed in 64 bits, so a position near the end of the int range cannot
            // overflow before it is clamped.
            const int yy = std::clamp(int(std::clamp<int64_t>(int64_t(y) + j, INT32_MIN, INT32_MAX)), 0, height - 1);
            for (int i = -radius; i <= radius; ++i) {
                const int xx = std::clamp(int(std::clamp<int64_t>(int64_t(x) + i, INT32_MIN, INT32_MAX)), 0, width - 1);
                const uint16_t* p = rgb48 + (size_t(yy) * size_t(width) + size_t(xx)) * 3;
                sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
                ++count;
            }
        }
    }
    int* out[3] = {c0, c1, c2};
    for (int c = 0; c < 3; ++c)
        if (out[c])
            *out[c] = count ? int(sum[c] / count) : 0;
}

int VX_CreateMaskAtPosFromLuminance(int solid, int x, int y, int width, int height, unsigned short* mask,
                                    float tolerance, const unsigned short* rgb48)
{
    return pickMask(false, solid, x, y, width, height, mask, tolerance, rgb48);
}

int VX_CreateMaskAtPosFromColor(int solid, int x, int y, int width, int height, unsigned short* mask, float tolerance,
                                const unsigned short* rgb48)
{
    return pickMask(true, solid, x, y, width, height, mask, tolerance, rgb48);
}

int VX_UI_CreateMaskAtPosFromLuminance(int x, int y, int width, int height, unsigned short* mask,
                                       const unsigned short* rgb48, float tolerance)
{
    // Takes the lock that pickMask asserts. The 0 passed for solid selects the additive pick.
    const VX_EngineLock lock(VX_EngineMutex());
    return VX_CreateMaskAtPosFromLuminance(0, x, y, width, height, mask, tolerance, rgb48);
}

int VX_UI_CreateMaskAtPosFromColor(int x, int y, int width, int height, unsigned short* mask,
                                   const unsigned short* rgb48, float tolerance)
{
    const VX_EngineLock lock(VX_EngineMutex());
    return VX_CreateMaskAtPosFromColor(0, x, y, width, height, mask, tolerance, rgb48);
}

int VX_UI_CreateMaskAtPos(int kind, int additive, int x, int y, int width, int height, float tolerance,
                          unsigned short* mask, const unsigned short* rgb48)
{
    const VX_EngineLock lock(VX_EngineMutex());
    // The meaning is reversed here: only additive == 1 adds to the mask, any other value replaces
    // it.
    const int solid = additive == 1 ? 0 : 1;
    if (kind == 0)
        return VX_CreateMaskAtPosFromLuminance(solid, x, y, width, height, mask, tolerance, rgb48);
    if (kind == 1)
        return VX_CreateMaskAtPosFromColor(solid, x, y, width, height, mask, tolerance, rgb48);
    // An unknown kind returns an error and leaves the mask untouched.
    return VX_NORESOLUTION;
}

// Marks pixels that already reach the level as 1, a wall, and the others as 0, open. It writes
// inner cells only; the caller sets the border.
void VX_Task_PrepareFillBuffer(TaskFuncParams t)
{
    const PickParamsV& v = rec(t);
    for (int y = t.y0; y < t.y1; ++y) {
        const uint16_t* m = v.mask + size_t(y) * size_t(v.width);
        uint8_t* f = v.flags + grid(v, 0, y);
        for (int x = 0; x < v.width; ++x)
            f[x] = int(m[x]) >= v.level ? 1 : 0;
    }
}

// Only cells marked 2 are written. Apart from the seed they were all below the level, so the fill
// never darkens them.
void VX_Task_FinalizeFillBuffer(TaskFuncParams t)
{
    const PickParamsV& v = rec(t);
    for (int y = t.y0; y < t.y1; ++y) {
        uint16_t* m = v.mask + size_t(y) * size_t(v.width);
        const uint8_t* f = v.flags + grid(v, 0, y);
        for (int x = 0; x < v.width; ++x)
            if (f[x] == 2)
                m[x] = uint16_t(v.level);
    }
}

// Flags go from 0, open, to 2, filled, while 1 stays a wall. Bad arguments or failed allocations
// skip the fill silently, as there is no return value.
void VX_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, unsigned short* mask, unsigned short opacity)
{
    VX_EngineLock lock(VX_EngineMutex());
    const bool log = VX_UI_GetShowExecuteKernelOutput() != 0;
    if (log)
        std::printf("VX_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%d, opacity=%d) \r\n", ipx, ipy,
                    isizex, isizey, int(reinterpret_cast<uintptr_t>(mask)), int(opacity));
    // The upper limit keeps isizex + 2 and isizey + 2 within an int.
    const bool sized = isizex > 0 && isizey > 0 && isizex < INT32_MAX - 2 && isizey < INT32_MAX - 2;
    uint8_t* flags =
        sized ? static_cast<uint8_t*>(VX_UpdateBuffer(uint64_t(isizex + 2) * uint64_t(isizey + 2))) : nullptr;
    const size_t listSize = sized ? 4 * (size_t(isizex) + size_t(isizey) + 1) : 1;
    Front current, next;
    const bool lists = current.reserve(listSize) && next.reserve(listSize);
    // The seed must lie in the mask: a click outside fills nothing.
    const bool seedInside = ipx >= 0 && ipy >= 0 && ipx < isizex && ipy < isizey;
    double t0 = VX_UI_GetActualTime();
    if (mask && flags && lists && sized && seedInside) {
        TaskParamsV = PickParamsV{};
        TaskParamsV.width = isizex;
        TaskParamsV.height = isizey;
        TaskParamsV.mask = mask;
        TaskParamsV.flags = flags;
        // An opacity of 65535 gives level 65343, so a pixel at 65400 already counts as filled. At
        // 192 or less the level is 0, which makes every pixel a wall, and only the seed is
        // written.
        TaskParamsV.level = std::max(0, int(opacity) - 192);
        const PickParamsV& v = TaskParamsV;
        dispatchRows(VX_Task_PrepareFillBuffer, isizey);
        const size_t gw = size_t(isizex) + 2, gh = size_t(isizey) + 2;
        // A closed border of walls ends each run at the picture's edge, so visit needs no bounds
        // checks.
        std::memset(flags, 1, gw);
        std::memset(flags + (gh - 1) * gw, 1, gw);
        for (size_t r = 0; r < gh; ++r)
            flags[r * gw] = flags[r * gw + gw - 1] = 1;
        if (log)
            std::printf("Prepare Buffer.. %10.4f ms \r\n", VX_UI_CalcTimeDifference(t0));
        t0 = VX_UI_GetActualTime();

        // The seed bypasses visit, so a click on a wall still sets that pixel and spreads to open
        // neighbours.
        mask[size_t(ipy) * size_t(isizex) + size_t(ipx)] = uint16_t(v.level);
        flags[grid(v, ipx, ipy)] = 2;
        current.push(ipx, ipy);
        int iterations = 0;
        size_t maxAppended = 0;
        bool ok = true;
        while (current.count > 0 && ok) {
            ++iterations;
            next.count = 0;
            // Marks a cell when it is first reached, not when it is expanded, so no cell is queued
            // twice. False means a wall, the border or a filled cell, which ends a run.
            auto visit = [&](int c, int d) {
                uint8_t& f = flags[grid(v, c, d)];
                if (f != 0)
                    return false;
                f = 2;
                // A failed push clears ok and ends the spread; the cells marked so far are still
                // written to the mask.
                ok = ok && next.push(c, d);
                return true;
            };
            for (size_t i = 0; i < current.count && ok; ++i) {
                const int c = current.xy[i * 2], d = current.xy[i * 2 + 1];
                visit(c, d - 1);
                visit(c, d + 1);
                // Runs along the row to the next obstacle. The cells passed are queued too, so the
                // next round looks above and below them. Diagonal neighbours are not visited, so
                // the fill cannot slip through a diagonal wall.
                for (int l = c - 1; visit(l, d); --l) {
                }
                for (int r = c + 1; visit(r, d); ++r) {
                }
            }
            maxAppended = std::max(maxAppended, next.count);
            current.swapWith(next);
        }
        if (log)
            std::printf("Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\r\n", VX_UI_CalcTimeDifference(t0),
                        iterations, int(maxAppended));
        t0 = VX_UI_GetActualTime();
        dispatchRows(VX_Task_FinalizeFillBuffer, isizey);
        if (log)
            std::printf("Finalize Buffer. %10.4f ms \r\n", VX_UI_CalcTimeDifference(t0));
        t0 = VX_UI_GetActualTime();
    }
    std::free(current.xy);
    std::free(next.xy);
    // Cleared so that the destructors of Front do not free the blocks again.
    current.xy = next.xy = nullptr;
    if (log)
        std::printf("Free Memory..... %10.4f ms \r\n", VX_UI_CalcTimeDifference(t0));
}

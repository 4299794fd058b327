// Stacks of equally exposed frames: the 32-bit stack sum, the bias, dark and
// flat calibration frames, and sigma clipping of a stack.
#include "VX_calc_hdr.h"
#include "VX_math.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "analysis/VX_statistics.h"
#include "kernel/VX_kerneltable.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{

// Each public driver checks its pointers and size, takes the engine lock, fills one static record
// through begin and dispatches a row task over bands of the picture. The tasks reach that record
// through paramsv, treat it as read-only and write the rows of their own band. Since the record is
// shared, the lock has to cover everything from begin to the end of the dispatch. Pictures are
// interleaved, three 16-bit values per pixel with no row padding, and most results go back into
// the caller's buffers.
constexpr float kInv65535 = 1.52590219e-05f;

// One record serves every operation here; a driver sets the fields its own task reads and the rest
// stay zero. The pointers are borrowed, so the buffers must outlive the dispatch.
struct StackV {
    int width;
    int height;
    uint32_t* stack;
    const uint16_t* source; // picture added, or the pass's source
    uint16_t* target;       // picture written
    const uint16_t* frame;  // calibration frame
    uint16_t* flags;        // dark-frame flag map
    int radius;             // dark-frame window radius
    int sigma;              // dark-frame hot threshold
    int wr, wg, wb;         // 14-bit luminance weights
    float lumr, lumg, lumb; // float luminance weights
    float strength;         // flat-frame strength
    // Flat-frame averages on a 0..1 scale, which the task multiplies by 65535; k turns a channel
    // average into its share of the average colour.
    float lavg, ravg, gavg, bavg, k;
    // Sigma clipping
    int mode, count;
    const uint16_t* const* frames;
    float lowFactor, highFactor;
    int* output;
    int firstRow;
    int* rejected; // three counts per band
};

TaskFuncParams TaskParams;
StackV TaskParamsV;

inline const StackV& rec(const TaskFuncParams& p) { return *static_cast<const StackV*>(p.paramsv); }

// Counts channel values, not bytes or pixels: row 2 of a picture 100 wide starts at 600. Widening
// before the multiplication keeps large pictures from overflowing int.
inline size_t rowStart(const StackV& r, int y) { return size_t(y) * size_t(r.width) * 3; }

void begin(int width, int height)
{
    // Clearing the whole record drops pointers left by the previous operation, so begin must run
    // under the lock and before any other field is set.
    TaskParamsV = StackV{};
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &TaskParamsV;
}

void runBands(VX_TaskFunc task, int rows)
{
    TaskParams.y0 = 0;
    VX_DispatchBands(task, TaskParams, rows, std::max(1, VX_idealThreadCount), VX_BANDS_SKIP_EMPTY);
}

bool validSize(int width, int height) { return width > 0 && height > 0; }

// A float channel value as 16 bits, truncated and held to 0..65535 (NaN gives 0).
inline uint16_t toChannel(float v)
{
    // Written as a negated test because NaN fails every comparison and so leaves here too.
    if (!(v > 0.0f))
        return 0;
    // The limit is tested before the cast, since converting a float beyond the 16-bit range is
    // undefined.
    return v >= 65535.0f ? 65535 : uint16_t(v);
}

inline int hotBits(const uint16_t* px, int sigma)
{
    // One bit per channel, and a value equal to sigma is not hot: with sigma 1000, (1200, 1000,
    // 5000) gives 1 | 4 = 5.
    return (px[0] > sigma ? 1 : 0) | (px[1] > sigma ? 2 : 0) | (px[2] > sigma ? 4 : 0);
}

} // namespace

// ---------------------------------------------------------------- stack sum and bias

void VX_Task_calcPixelAddToStack(TaskFuncParams p)
{
    const auto& r = rec(p);
    const size_t end = rowStart(r, p.y1);
    // The sums start from whatever the caller left in the stack, so it must be zeroed before the
    // first picture. From zero, 65537 pictures of full white still fit, as 65535 x 65537 is 2^32 -
    // 1.
    for (size_t i = rowStart(r, p.y0); i < end; ++i)
        r.stack[i] += r.source[i];
}

int VX_UI_calcAddToStack(int width, int height, uint32_t* stack, const uint16_t* picture)
{
    if (!stack || !picture)
        return VX_ZEROPOINTER;
    if (!validSize(width, height))
        return VX_SUCCESS;
    VX_EngineLock lock(VX_EngineMutex());
    begin(width, height);
    TaskParamsV.stack = stack;
    TaskParamsV.source = picture;
    runBands(VX_Task_calcPixelAddToStack, height);
    return VX_SUCCESS;
}

void VX_task_CalibrateBiasFrame(TaskFuncParams p)
{
    const auto& r = rec(p);
    const size_t end = rowStart(r, p.y1);
    // The subtraction is done in int so that a bias above the pixel goes negative and is held at
    // 0: 100 - 130 gives 0 instead of wrapping.
    for (size_t i = rowStart(r, p.y0); i < end; ++i)
        r.target[i] = uint16_t(std::max(0, int(r.target[i]) - int(r.frame[i])));
}

int VX_UI_CalibrateBiasFrame(uint16_t* picture, const uint16_t* bias, int width, int height)
{
    if (!picture || !bias)
        return VX_ZEROPOINTER;
    if (!validSize(width, height))
        return VX_SUCCESS;
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    begin(width, height);
    TaskParamsV.target = picture;
    TaskParamsV.frame = bias;
    runBands(VX_task_CalibrateBiasFrame, height);
    return std::printf("VX_UI_CalibrateBiasFrame: %f ms \r\n", VX_UI_CalcTimeDifference(t0));
}

// ---------------------------------------------------------------- dark frame

void VX_taskpre_CalibrateDarkFrame(TaskFuncParams p)
{
    const auto& r = rec(p);
    // Coordinates are clamped, so a neighbour beyond the border is the border pixel itself and
    // adds no new bits.
    auto hot = [&](int x, int y) {
        x = std::clamp(x, 0, r.width - 1);
        y = std::clamp(y, 0, r.height - 1);
        return hotBits(r.frame + rowStart(r, y) + 3 * size_t(x), r.sigma);
    };
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x) {
            const int own = hot(x, y);
            const int near = own | hot(x, y - 1) | hot(x - 1, y) | hot(x + 1, y) | hot(x, y + 1);
            // Bits 0 to 2 mark the pixel's own hot channels, bits 4 to 6 those of the pixel or its
            // four direct neighbours. Own bits 1 and a right neighbour with 4 give near = 5 and a
            // flag of 0x51.
            r.flags[size_t(y) * size_t(r.width) + size_t(x)] = uint16_t(own | (near << 4));
        }
}

void VX_task_CalibrateDarkFrame(TaskFuncParams p)
{
    const auto& r = rec(p);
    const int s = r.radius;
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x) {
            const size_t i = size_t(y) * size_t(r.width) + size_t(x);
            const uint16_t* v = r.source + 3 * i;
            uint16_t* out = r.target + 3 * i;
            // No hot channel here or next door. The pixel is still copied, because the target is a
            // separate buffer that the next pass reads as its source.
            if ((r.flags[i] & 0x70) == 0) {
                std::copy_n(v, 3, out);
                continue;
            }
            int64_t cold[3] = {0, 0, 0}, all[3] = {0, 0, 0};
            int coldCount[3] = {0, 0, 0}, allCount = 0;
            const int y0 = std::max(0, y - s), y1 = std::min(r.height - 1, y + s);
            const int x0 = std::max(0, x - s), x1 = std::min(r.width - 1, x + s);
            for (int wy = y0; wy <= y1; ++wy)
                for (int wx = x0; wx <= x1; ++wx) {
                    const size_t j = size_t(wy) * size_t(r.width) + size_t(wx);
                    const uint16_t* q = r.source + 3 * j;
                    ++allCount;
                    for (int c = 0; c < 3; ++c) {
                        all[c] += q[c];
                        // Tests the own bits, per channel: a pixel hot in one channel still
                        // contributes its other two to the means.
                        if (!(r.flags[j] & (1 << c))) {
                            cold[c] += q[c];
                            ++coldCount[c];
                        }
                    }
                }
            // Shifting by 16 instead of 14 brings the luminance down to a 14-bit blend weight.
            // With weights summing to 16384, grey 32768 gives 8192, an even mix of pixel and
            // window mean; black takes the mean entirely and white keeps nearly all of its own
            // value.
            const int L = int((int64_t(v[0]) * r.wr + int64_t(v[1]) * r.wg + int64_t(v[2]) * r.wb) >> 16);
            for (int c = 0; c < 3; ++c) {
                // If the whole window is hot in this channel, the plain mean stands in. allCount
                // is at least 1, since the window includes the pixel itself.
                const int64_t mean = coldCount[c] ? cold[c] / coldCount[c] : all[c] / allCount;
                const int64_t t = (mean * (16384 - L) + int64_t(v[c]) * L) >> 14;
                // The luminance weights need not sum to exactly one, so the blend can leave the
                // 16-bit range.
                out[c] = uint16_t(std::clamp<int64_t>(t, 0, 65535));
            }
        }
}

int VX_UI_CalibrateDarkFrame(int iterations, uint16_t* picture, const uint16_t* dark, int width, int height, int s,
                             int sigma)
{
    if (!picture || !dark)
        return VX_ZEROPOINTER;
    if (!validSize(width, height))
        return VX_SUCCESS;
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    const size_t pixels = size_t(width) * size_t(height);
    std::unique_ptr<uint16_t[]> temp(new (std::nothrow) uint16_t[pixels * 3]);
    std::unique_ptr<uint16_t[]> flags(new (std::nothrow) uint16_t[pixels]);
    // Both buffers are checked before the picture is touched, so a failed allocation leaves it
    // unchanged.
    if (!temp || !flags)
        return VX_OUTOFMEMORY;
    begin(width, height);
    TaskParamsV.frame = dark;
    TaskParamsV.flags = flags.get();
    // A window wider than the picture holds no more pixels.
    TaskParamsV.radius = std::clamp(s, 0, std::max(width, height));
    TaskParamsV.sigma = sigma;
    float wr, wg, wb;
    VX_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    TaskParamsV.wr = VX_truncToInt(wr * 16384.0f);
    TaskParamsV.wg = VX_truncToInt(wg * 16384.0f);
    TaskParamsV.wb = VX_truncToInt(wb * 16384.0f);
    // The flags must be complete for the whole picture first, because a window reaches into rows
    // of other bands. They depend on the dark frame alone, so one run serves all passes.
    runBands(VX_taskpre_CalibrateDarkFrame, height);
    const int passes = std::max(1, iterations);
    uint16_t* from = picture;
    uint16_t* to = temp.get();
    // Each pass needs unmodified neighbours, so it reads one buffer and writes the other. After
    // the swap, from holds the newest result.
    for (int pass = 0; pass < passes; ++pass) {
        TaskParamsV.source = from;
        TaskParamsV.target = to;
        runBands(VX_task_CalibrateDarkFrame, height);
        std::swap(from, to);
    }
    // An odd number of passes ends in the temporary buffer and is copied back; an even number
    // already ends in the picture.
    if (from != picture)
        std::memcpy(picture, from, pixels * 3 * sizeof(uint16_t));
    return std::printf("VX_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n", s, passes, sigma,
                       VX_UI_CalcTimeDifference(t0));
}

// ---------------------------------------------------------------- flat frame

void VX_task_CalibrateFlatFrame(TaskFuncParams p)
{
    const auto& r = rec(p);
    const float t = r.strength;
    const float avg[3] = {r.ravg, r.gavg, r.bavg};
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x) {
            const size_t i = rowStart(r, y) + 3 * size_t(x);
            const uint16_t* f = r.frame + i;
            uint16_t* v = r.target + i;
            const float Rf = f[0], Gf = f[1], Bf = f[2];
            // The floors here and on the sum below keep a black flat pixel from dividing by zero.
            const float Lf = std::max(kInv65535, Rf * r.lumr + Gf * r.lumg + Bf * r.lumb);
            const float Sf = std::max(kInv65535, Rf + Gf + Bf);
            // Brightness gain, blended towards 1 as strength falls. At full strength an average of
            // 0.5 and a flat luminance of 16384 give a gain of about 2, lifting a corner that is
            // half as bright as the average.
            const float E = t * (65535.0f * r.lavg / Lf) + (1.0f - t);
            for (int c = 0; c < 3; ++c) {
                const float value = v[c];
                // The bracket is the channel's share in the average colour minus its share in this
                // flat pixel, plus 1. Average 1.2 against local 1.0 gives a factor of 1.2; a grey
                // flat gives 1, leaving just the gain. At strength 0 the value comes through
                // unchanged.
                const float out =
                    (1.0f - t) * value * E + value * E * t * (65535.0f * avg[c] * r.k - float(f[c]) * 3.0f / Sf + 1.0f);
                v[c] = toChannel(out);
            }
        }
}

int VX_UI_CalibrateFlatFrame(uint16_t* picture, const uint16_t* flat, int width, int height, float strength)
{
    if (!picture || !flat)
        return VX_ZEROPOINTER;
    if (!validSize(width, height))
        return VX_SUCCESS;
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    float L = 0.5f, R = 0.5f, G = 0.5f, B = 0.5f;
    VX_MT_GetAverageLumRGBFull(flat, &L, &R, &G, &B, float(width), float(height));
    begin(width, height);
    TaskParamsV.target = picture;
    TaskParamsV.frame = flat;
    TaskParamsV.strength = strength;
    TaskParamsV.lavg = L;
    TaskParamsV.ravg = R;
    TaskParamsV.gavg = G;
    TaskParamsV.bavg = B;
    // Makes 65535 x average x k equal 3 x average / (R + G + B), which is 1 for each channel of a
    // grey flat. The floor covers a black one.
    TaskParamsV.k = 3.0f / std::max(0.001f, 65535.0f * (R + G + B));
    VX_UI_GetLuminanzConvRGB(&TaskParamsV.lumr, &TaskParamsV.lumg, &TaskParamsV.lumb);
    runBands(VX_task_CalibrateFlatFrame, height);
    return std::printf("VX_UI_CalibrateFlatFrame %f (%f,%f,%f): %f - %f ms \r\n", L, R, G, B, strength,
                       VX_UI_CalcTimeDifference(t0));
}

// ---------------------------------------------------------------- sigma clipping

void VX_task_CalcSigmaClipping(TaskFuncParams p)
{
    const auto& r = rec(p);
    const int n = r.count;
    // With a frame pointer missing, the band returns before writing, so its output rows keep their
    // contents and its counts stay zero.
    for (int k = 0; k < n; ++k)
        if (!r.frames[k])
            return;
    std::unique_ptr<uint16_t[]> work(new (std::nothrow) uint16_t[size_t(n) * 3]);
    if (!work)
        return;
    const float q = kInv65535;
    const float invN = 1.0f / float(n);
    int rejected[3] = {0, 0, 0};
    for (int y = p.y0; y < p.y1; ++y) {
        // Output rows are absolute but frame rows are relative: with firstRow 100, band row 0
        // reads row 0 of each frame and writes output row 100.
        int* out = r.output + size_t(r.firstRow + y) * size_t(r.width) * 3;
        for (int x = 0; x < r.width; ++x) {
            const size_t at = (size_t(y) * size_t(r.width) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) {
                uint16_t* v = work.get() + size_t(c) * size_t(n);
                float sum = 0.0f;
                for (int k = 0; k < n; ++k) {
                    v[k] = r.frames[k][at + size_t(c)];
                    sum += float(v[k]);
                }
                const float mean = sum * invN * q;
                float dev = 0.0f;
                for (int k = 0; k < n; ++k) {
                    const float d = float(v[k]) * q - mean;
                    dev += d * d;
                }
                const float sd = std::sqrt(dev * invN);
                // The median and the rank windows of mode 3 both rely on ascending order. For an
                // even count v[n / 2] is the upper middle value, the third smallest of four.
                VX_UI_quickSortInsertion_ushort_single(v, 0, n - 1);
                if (r.mode == 1) {
                    out[3 * x + c] = v[n / 2];
                    rejected[c] += n - 1;
                    continue;
                }
                int64_t accepted = 0;
                int kept = 0;
                if (r.mode == 2) {
                    const float med = float(v[n / 2]) * q;
                    // Limits go back to the 16-bit scale as ints, so a negative lower limit
                    // compares correctly. Median 0.5, deviation 0.01 and factor 2 accept about
                    // 31456 to 34078.
                    const int lo = VX_truncToInt((med - r.lowFactor * sd) * 65535.0f);
                    const int hi = VX_truncToInt(65535.0f * (med + r.highFactor * sd));
                    for (int k = 0; k < n; ++k)
                        if (v[k] >= lo && v[k] <= hi) {
                            accepted += v[k];
                            ++kept;
                        }
                } else {
                    for (int k = 0; k < n; ++k) {
                        // Up to nine samples around rank k, fewer at the ends: with ten frames,
                        // rank 0 averages ranks 0 to 4. The deviation is still that of the full
                        // stack.
                        const int a = std::max(0, k - 4), b = std::min(n, k + 5);
                        float local = 0.0f;
                        for (int j = a; j < b; ++j)
                            local += float(v[j]);
                        const float mu = local / float(b - a);
                        const int lo = VX_truncToInt(mu - 65535.0f * r.lowFactor * sd);
                        const int hi = VX_truncToInt(mu + 65535.0f * r.highFactor * sd);
                        if (v[k] >= lo && v[k] <= hi) {
                            accepted += v[k];
                            ++kept;
                        }
                    }
                }
                // If every sample was rejected the result is 0, which also avoids dividing by
                // zero.
                out[3 * x + c] = kept ? int(accepted / kept) : 0;
                rejected[c] += n - kept;
            }
        }
    }
    // Each band owns its slot; the driver adds them up after the wait.
    int* slot = r.rejected + 3 * size_t(p.band);
    for (int c = 0; c < 3; ++c)
        slot[c] = rejected[c];
}

void VX_MT_CalcSigmaClipping(int mode, int count, int firstRow, int endRow, int width, const uint16_t* const* frames,
                             float lowFactor, float highFactor, int* output, int* rejectedR, int* rejectedG,
                             int* rejectedB)
{
    // Only the three modes have a result; an empty range or stack has nothing to combine.
    if (mode < 1 || mode > 3 || count <= 0 || !frames || !output || width <= 0 || firstRow < 0 || endRow <= firstRow)
        return;
    VX_EngineLock lock(VX_EngineMutex());
    const int bands = 2 * std::max(1, VX_idealThreadCount);
    // Sized by the same band count that is passed to the dispatch, as each task indexes it by its
    // band number. Slots of skipped bands stay zero.
    std::vector<int> slots(size_t(bands) * 3, 0);
    begin(width, endRow - firstRow);
    TaskParamsV.mode = mode;
    TaskParamsV.count = count;
    TaskParamsV.frames = frames;
    TaskParamsV.lowFactor = lowFactor;
    TaskParamsV.highFactor = highFactor;
    TaskParamsV.output = output;
    TaskParamsV.firstRow = firstRow;
    TaskParamsV.rejected = slots.data();
    VX_DispatchBands(VX_task_CalcSigmaClipping, TaskParams, endRow - firstRow, bands, VX_BANDS_SKIP_EMPTY);
    int* counters[3] = {rejectedR, rejectedG, rejectedB};
    for (int c = 0; c < 3; ++c) {
        if (!counters[c])
            continue;
        // Adds to the caller's counters, so successive row ranges accumulate and the caller sets
        // the starting value.
        for (int b = 0; b < bands; ++b)
            *counters[c] += slots[size_t(b) * 3 + size_t(c)];
    }
}

// Colour-space conversion through two fixed-point matrices, levels per
// channel (black point, white point, exponent) and the automatic levels that
// search the exponents by repeated runs of the levels filter.
#include "look/VX_calc_look.h"
#include "look/VX_look_frame.h"

#include "VX_buffers.h"
#include "VX_math.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernel/VX_kerneltable.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{

// Converts pictures through two integer matrices, maps each channel through its own levels table,
// and finds the exponents of such tables by trial. The conversion and levels drivers check their
// arguments, fill a file-level record and pass its address to the row tasks, so the record must
// not change until the rows are done. The automatic driver takes black and white points from
// histograms of the source, runs the levels kernel by name once per trial, and uses the median of
// each result to choose the next exponent position.
constexpr size_t kTable = 65536;
constexpr VX_FrameCadence kSilent{0, false};

// ---------------------------------------------------------------- conversion

struct ConversionRecord {
    int width = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    int64_t a[9] = {}; // picture RGB to XYZ, x 1024
    int64_t b[9] = {}; // XYZ to target RGB, x 1024
};

// Coefficients beyond +-16384 x 1024 are held there, so every sum fits 64 bits.
constexpr int64_t kCoefficientLimit = int64_t(1) << 24;

// Scales to a 1024th and drops the rest: 0.4124 becomes 422. The clamp comes after the truncation
// and works on the scaled integer.
int64_t coefficient(float v)
{
    return std::clamp<int64_t>(VX_truncToInt(1024.0f * v), -kCoefficientLimit, kCoefficientLimit);
}

// The sum carries 1024 x 1024 / 256 = 4096 times the channel value, which the shift by 12 takes
// out again. 268435455 is 65536 x 4096 - 1, the largest sum that still shifts to 65535. With two
// identity matrices a channel of 1000 gives 4000, then 4096000, then 1000 again.
inline uint16_t fixedToChannel(int64_t v) { return v < 0 ? 0 : (v > 268435455 ? 65535 : uint16_t(v >> 12)); }

// ---------------------------------------------------------------- levels

struct LevelsRecord {
    VX_PixelFrame frame;
    float lo[3] = {};          // effective black points
    float hi[3] = {};          // effective white points
    float exponent[3] = {};    // per channel
    uint16_t* table = nullptr; // three 16-bit tables: the levels of every channel value
};

TaskFuncParams TaskParams;
ConversionRecord ConversionV;
LevelsRecord LevelsV;

// Exponent of position q: 0.01 at q = 1, 1 at 0.5, 1.99 at 0; NaN counts as 0.5.
float levelsExponent(float q)
{
    const float s = 1.0f - 2.0f * VX_LookFinite(q, 0.5f);
    // The power of 1.5 makes the response gentle around the middle, and the sign restores the side
    // that fabs removed: q = 0.25 gives s = 0.5 and an exponent of about 1.35, q = 0.75 about
    // 0.65.
    return 1.0f + std::pow(std::fabs(s), 1.5f) * 0.99f * VX_sign(s);
}

// Table entries y0..y1-1 of the three channels.
void levelsTableTask(TaskFuncParams tp)
{
    const LevelsRecord& r = *static_cast<const LevelsRecord*>(tp.paramsv);
    for (int c = 0; c < 3; ++c) {
        // The ramp starts slightly below the black point, at 0.195 for a point of 0.2. The scale
        // is taken from the same lowered value, so the white point still lands on 1.
        const float black = 0.975f * r.lo[c];
        const float scale = 1.0f / (r.hi[c] - black);
        uint16_t* t = r.table + size_t(c) * kTable;
        // The task range counts table entries here, not picture rows; separate ranges write
        // separate entries.
        for (int i = tp.y0; i < tp.y1; ++i) {
            const float v = VX_clamp(scale * (float(i) * VX_UNIT16 - black), 0.0f, 1.0f);
            // NaN (degenerate points) stores 0.
            t[i] = VX_unitTo16(std::pow(v, r.exponent[c]));
        }
    }
}

// ---------------------------------------------------------------- automatic levels

struct Histograms {
    uint32_t* h[3] = {};
    // Owns three arrays. An allocation may fail, so ok() has to be asked before counting; the
    // destructor copes with a partial failure because free accepts null.
    Histograms()
    {
        for (auto& c : h)
            c = static_cast<uint32_t*>(std::malloc(kTable * sizeof(uint32_t)));
    }
    ~Histograms()
    {
        for (auto* c : h)
            std::free(c);
    }
    bool ok() const { return h[0] && h[1] && h[2]; }
    // Every `step`-th pixel of every `step`-th row, per channel; returns the count.
    uint64_t count(const uint16_t* picture, int width, int height, int step)
    {
        for (auto* c : h)
            std::fill(c, c + kTable, 0u);
        // Counts the sampled pixels, not the picture's: a 5 x 5 picture with step 2 gives 9.
        // Thresholds for the same histogram have to be based on this number.
        uint64_t n = 0;
        for (int y = 0; y < height; y += step) {
            const uint16_t* row = picture + size_t(y) * size_t(width) * 3;
            for (int x = 0; x < width; x += step, ++n) {
                const uint16_t* px = row + size_t(x) * 3;
                ++h[0][px[0]];
                ++h[1][px[1]];
                ++h[2][px[2]];
            }
        }
        return n;
    }
    // The first value whose running sum reaches `threshold`.
    int first(int c, uint64_t threshold) const
    {
        uint64_t sum = 0;
        for (size_t i = 0; i < kTable; ++i) {
            sum += h[c][i];
            // A threshold of 0 is met at once and returns 0, even if no pixel has that value. A
            // threshold above the total falls through to 65535.
            if (sum >= threshold)
                return int(i);
        }
        return int(kTable - 1);
    }
};

} // namespace

// ---------------------------------------------------------------- conversion

void VX_Task_calcPixelColorSpaceConversion(TaskFuncParams tp)
{
    const ConversionRecord& r = *static_cast<const ConversionRecord*>(tp.paramsv);
    const int64_t* a = r.a;
    const int64_t* b = r.b;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const size_t row = size_t(y) * size_t(r.width) * 3;
        const uint16_t* in = r.source + row;
        uint16_t* out = r.destination + row;
        for (int x = 0; x < r.width; ++x, in += 3, out += 3) {
            const int64_t R = in[0], G = in[1], B = in[2];
            // Arithmetic shifts keep the sign.
            const int64_t X = (a[0] * R + a[1] * G + a[2] * B) >> 8;
            const int64_t Y = (a[3] * R + a[4] * G + a[5] * B) >> 8;
            const int64_t Z = (a[6] * R + a[7] * G + a[8] * B) >> 8;
            // At the coefficient limit X, Y and Z stay within 3 x 2^32 and these sums within 9 x
            // 2^56, so 64 bits hold them.
            out[0] = fixedToChannel(b[0] * X + b[1] * Y + b[2] * Z);
            out[1] = fixedToChannel(b[3] * X + b[4] * Y + b[5] * Z);
            out[2] = fixedToChannel(b[6] * X + b[7] * Y + b[8] * Z);
        }
    }
}

int VX_calcPixelColorSpaceConversion(unsigned width, unsigned height, unsigned short* source,
                                     unsigned short* destination, unsigned, unsigned, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    ConversionRecord& r = ConversionV;
    r = ConversionRecord{};
    r.width = int(width);
    r.source = source;
    r.destination = destination;
    // Row 3 of the block holds the nine coefficients towards XYZ, row 4 the nine from XYZ to the
    // target, both row by row.
    for (int k = 0; k < 9; ++k) {
        r.a[k] = coefficient(params->p[3][k]);
        r.b[k] = coefficient(params->p[4][k]);
    }
    TaskParams = VX_PixelFrameTask(params, &ConversionV);
    VX_PixelFrameRunRows(VX_Task_calcPixelColorSpaceConversion, TaskParams, int(height), kSilent);
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- levels

void VX_TaskPre1_calcPixelRGBTransform(TaskFuncParams tp)
{
    const LevelsRecord& r = *static_cast<const LevelsRecord*>(tp.paramsv);
    // The range is held to the 65536 possible channel values, whatever rows the task is given.
    const int end = std::min(tp.y1, int(kTable));
    for (int i = std::max(tp.y0, 0); i < end; ++i) {
        const float v = float(i) * VX_UNIT16;
        VX_temp_table[i] = VX_pow(v, r.exponent[0]);
        VX_temp2_table[i] = VX_pow(v, r.exponent[1]);
        VX_temp3_table[i] = VX_pow(v, r.exponent[2]);
    }
}

void VX_Task_calcPixelRGBTransform_reduced(TaskFuncParams tp)
{
    const LevelsRecord& r = *static_cast<const LevelsRecord*>(tp.paramsv);
    // The one buffer holds the three channel tables back to back, in the order levelsTableTask
    // fills them.
    VX_PixelFrameTableRows(r.frame, tp.y0, tp.y1, r.table, r.table + kTable, r.table + 2 * kTable);
}

void VX_Task_calcPixelRGBTransform(TaskFuncParams tp) { VX_LookBlendRows(tp); }

int VX_calcPixelRGBTransform(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned, unsigned, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    LevelsRecord& r = LevelsV;
    r = LevelsRecord{};
    for (int c = 0; c < 3; ++c) {
        const float black = VX_LookFinite(params->p[3 * c][0], 0.0f);
        const float white = VX_LookFinite(params->p[3 * c + 2][0], 1.0f);
        r.exponent[c] = levelsExponent(params->p[3 * c + 1][0]);
        r.lo[c] = 0.999f * black;
        // Equal points still leave a gap: black and white at 0.5 give 0.4995 and 0.5005, so the
        // scale does not divide by zero.
        r.hi[c] = 0.001f + 0.999f * white;
        // Crossed points move the black one, not the white: black 0.8 and white 0.3 give hi =
        // 0.3007, and lo drops from 0.7992 to 0.2997.
        if (r.hi[c] < r.lo[c])
            r.lo[c] = r.hi[c] - 0.001f;
    }
    VX_PixelFrameBegin(r.frame, "VX_calcPixelRGBTransform", int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);

    // Two passes (levels into an intermediate picture, then the blend) only
    // when something blends; otherwise the levels go straight to the destination.
    const bool blend = r.frame.full;
    const size_t bytes = size_t(width) * size_t(height) * 3 * sizeof(uint16_t);
    // The deleter frees the picture on each way out, including the out-of-memory return.
    std::unique_ptr<uint16_t, decltype(&std::free)> intermediate(
        blend ? static_cast<uint16_t*>(std::malloc(bytes)) : nullptr, &std::free);
    r.table = static_cast<uint16_t*>(VX_UpdateBuffer(3 * kTable * sizeof(uint16_t)));
    // A null intermediate is a failure only when blending, since the direct path does not ask for
    // one.
    if ((blend && !intermediate) || !r.table) {
        C_AddMessage(category, progressstart + progressdelta);
        return VX_OUTOFMEMORY;
    }
    // The table has to be complete before the rows run, as they look up their values in it.
    TaskParams = VX_PixelFrameTask(params, &LevelsV);
    VX_PixelFrameRunTable(levelsTableTask, TaskParams);

    // The frame was begun with the destination as its output; when blending, the levels must go to
    // the intermediate picture instead, so that the blend gets them apart from the destination.
    r.frame.output = blend ? intermediate.get() : destination;
    TaskParams = VX_PixelFrameTask(params, &LevelsV);
    VX_PixelFrameRunRows(VX_Task_calcPixelRGBTransform_reduced, TaskParams, int(height), VX_CADENCE_TONE);
    if (blend)
        VX_LookBlend(int(width), int(height), source, destination, intermediate.get(), params, r.frame.layertype,
                     r.frame.layeropa, r.frame.geometryRow, VX_Task_calcPixelRGBTransform);
    C_AddMessage(category, progressstart + progressdelta);
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- automatic levels

void VX_Task_calcPixelAutoRGBTransform(TaskFuncParams tp) { VX_LookBlendRows(tp); }

int VX_calcPixelAutoRGBTransform(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    // Effort 0..1 gives 5..11 runs; a value outside that range or NaN is held to it.
    const float effort = std::clamp(VX_LookFinite(params->p[1][0], 0.0f), 0.0f, 1.0f);
    const int runs = VX_truncToInt(effort * 6.0f) + 5;
    // The frame is told the number of trials, as each trial is one step of the chain.
    VX_LookFrame f(width, height, source, destination, srcBpp, dstBpp, params, 2, runs);
    if (const int status = f.begin())
        return status > 0 ? VX_SUCCESS : status;
    Histograms hist;
    if (!hist.ok())
        return VX_OUTOFMEMORY;

    const int w = f.width(), h = f.height();
    hist.count(source, w, h, 1);
    // The black point is the value reached by 0.25 percent of the pixels, 2500 of them in a 1000 x
    // 1000 picture. Below 400 pixels the threshold truncates to 0 and the black point is 0.
    const auto blackAt = uint64_t(float(w) * 0.0025f * float(h));
    const auto whiteAt = uint64_t(float(w) * 0.99999f * float(h));
    float lo[3], hi[3];
    for (int c = 0; c < 3; ++c) {
        lo[c] = float(hist.first(c, blackAt)) * VX_UNIT16;
        hi[c] = float(hist.first(c, whiteAt)) * VX_UNIT16;
    }

    // Brings the wanted median to the histogram's scale: 0.5 becomes 32768.
    const int target = VX_truncToInt(VX_LookFinite(params->p[0][0], 0.0f) * 65536.0f);
    float g[3] = {0.5f, 0.5f, 0.5f};
    // The step halves after each trial, so the search is a bisection: the positions tried are 0.5,
    // then multiples of 1/4, 1/8 and so on, 1/32 in the fifth run. The steps add up to less than
    // 0.5, which keeps g between 0 and 1.
    float step = 0.25f;
    for (int run = 0; run < runs; ++run) {
        VX_Params& q = f.work();
        for (int c = 0; c < 3; ++c) {
            q.p[3 * c][0] = lo[c];
            q.p[3 * c + 1][0] = g[c];
            q.p[3 * c + 2][0] = hi[c];
        }
        // Rows 0 to 8 hold the three values of the three channels, so the layer settings go to row
        // 9.
        f.setLayer(9);
        // Each trial starts from the source again; working on the previous result would pile up
        // the exponents.
        f.runStepFrom("VX_calcPixelRGBTransform", source);

        // Every second pixel of every second row is enough for the median, and half of that
        // sampled count is its threshold.
        const uint64_t half = hist.count(f.intermediate(), w, h, 2) / 2;
        // A median above the target lowers g, which raises the exponent and darkens the next
        // trial: from 0.5 the first move goes to 0.25, an exponent of about 1.35. The move after
        // the last run changes no picture.
        for (int c = 0; c < 3; ++c)
            g[c] += target < hist.first(c, half) ? -step : step;
        step *= 0.5f;
    }

    f.finish(VX_Task_calcPixelAutoRGBTransform);
    return VX_SUCCESS;
}

// Focus-stacking weight operators: each exposure's weight is how sharp it is
// around a pixel. Direct operators measure luminance contrast over the
// kernel window; metric operators average a 3 x 3 sharpness measure over the
// window with horizontal partial sums and a carried window sum; pyramid
// operators average the metric weights of three resolutions.
#include "VX_buffers.h"
#include "VX_calc_hdr.h"
#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "image/VX_zoom.h"
#include "kernel/VX_kerneltable.h"
#include "kernelthreads.h"
#include "merge/VX_hdr_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// SetFocusSumElements rewrites this before each metric or pyramid run. The tasks read the copy in
// FocusV::run instead, so the run length used to build the partial sums is also the one used to
// read them.
int FOCUS_SUM_ELEMENTS = 16;

namespace
{

constexpr float kInv65535 = 1.52590219e-05f;
// Longest run of the partial sums: longer runs than any picture row change nothing.
constexpr int kMaxRun = 1 << 20;

// One record describes the whole operator call, and the tasks reach it through
// TaskFuncParams::paramsv. The pyramid operator changes the size, picture and weightmap between
// passes, so a pass must be finished before those fields change.
struct FocusV {
    int width;
    int height;
    int radius;
    float factor;    // (2 x p[2][0])^3
    float threshold; // by resolution
    const uint16_t* picture;
    uint16_t* weightmap;
    void* work; // luminance image (direct) or (m, s) pairs (metric, pyramid)
    int* sums;  // pyramid sum image
    int levels; // pyramid levels
    int run;    // FOCUS_SUM_ELEMENTS of the run
    int kr, kg, kb;
    float lumr, lumg, lumb;
};

TaskFuncParams TaskParams;
FocusV TaskParamsV;

inline const FocusV& rec(const TaskFuncParams& p) { return *static_cast<const FocusV*>(p.paramsv); }

// Fixed-point luminance with 14 fractional bits. With kr, kg, kb of 4096, 8192, 4096 the pixel
// (1000, 2000, 3000) gives 32768000, and shifting by 14 leaves 2000. The mask keeps the low 16
// bits, so a sum above 65535 wraps and does not saturate.
inline int lumY(const uint16_t* s, const FocusV& r)
{
    return int(((int64_t(r.kg) * s[1] + int64_t(r.kr) * s[0] + int64_t(r.kb) * s[2]) >> 14) & 0xFFFF);
}

// Thresholds: lin, lum, then the four metrics mce, mse, var, rgb.
constexpr float kMetricBase[4] = {0.14f, 0.27f, 0.4f, 0.72f};

// Dereferences params, so callers test the pointers first. It resets the whole record, which means
// threshold, work, run, sums and levels have to be assigned after this call and not before.
bool setup(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, VX_Params* params)
{
    TaskParamsV = FocusV{};
    TaskParamsV.width = int(width);
    TaskParamsV.height = int(height);
    TaskParamsV.radius = VX_HDR_CalcNeighbourhood(params).radius;
    TaskParamsV.factor = VX_pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    TaskParamsV.picture = src;
    TaskParamsV.weightmap = dst;
    // The scale 16384 has to match the shift by 14 in lumY.
    TaskParamsV.kr = VX_truncToInt(params->lumr * 16384.0f);
    TaskParamsV.kg = VX_truncToInt(params->lumg * 16384.0f);
    TaskParamsV.kb = VX_truncToInt(params->lumb * 16384.0f);
    TaskParamsV.lumr = params->lumr;
    TaskParamsV.lumg = params->lumg;
    TaskParamsV.lumb = params->lumb;
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.paramsv = &TaskParamsV;
    // Every operator works at the picture's own size.
    return CalcFocusScaling(int(width), int(height), 1.0f + 9.0f * params->p[1][0]) == 1.0f;
}

inline size_t pixelCount(int w, int h) { return size_t(w) * size_t(h); }

// ---------------------------------------------------------------- direct operators

void VX_TaskPre2_focusLuminance(TaskFuncParams p)
{
    // Each band writes only its own rows of the luminance image, two bytes per pixel. The main
    // pass reads rows outside its band, so the image must be complete before that pass starts.
    const auto& r = rec(p);
    auto* Y = static_cast<uint16_t*>(r.work);
    for (int y = p.y0; y < p.y1; ++y) {
        const size_t row = size_t(y) * size_t(r.width);
        for (int x = 0; x < r.width; ++x)
            Y[row + size_t(x)] = uint16_t(lumY(r.picture + 3 * (row + size_t(x)), r));
    }
}

// Luminance contrast of the window: the centre's distance from the window
// mean (lin) or its mean absolute difference to the window (lum).
template <bool Lin> void directMain(const TaskFuncParams& p)
{
    const auto& r = rec(p);
    const auto* Y = static_cast<const uint16_t*>(r.work);
    const int16_t* lx = p.params->lx;
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = r.weightmap + size_t(y) * size_t(r.width);
        for (int x = 0; x < r.width; ++x) {
            const size_t c = size_t(y) * size_t(r.width) + size_t(x);
            const int yc = Y[c];
            int64_t sum = 0;
            // The walker returns the number of pixels visited, which is the divisor of the mean.
            // The offset is formed in ptrdiff_t because dy and dx can be negative.
            const int n = VX_HDR_WalkNeighbourhood(x, y, r.width, r.height, r.radius, 1, lx, [&](int dy, int dx) {
                const int v = Y[size_t(ptrdiff_t(c) + ptrdiff_t(dy) * r.width + dx)];
                sum += Lin ? v : std::abs(yc - v);
            });
            // Take a centre of 40000 with four neighbours at 31000 and four at 49000, n = 9. Lin
            // gives 360000 - 360000 = 0 because opposite deviations cancel, while lum gives 72000
            // / 9 / 65535, about 0.122. Multiplying yc by n before subtracting keeps the
            // arithmetic exact, and 64 bits hold the product for large windows.
            const float measure = Lin ? float(std::llabs(int64_t(yc) * n - sum)) * (kInv65535 / float(n))
                                      : float(sum) * kInv65535 / float(n);
            out[x] = VX_HDR_EncodeWeight(r.factor * measure - r.threshold);
        }
    }
}

// ---------------------------------------------------------------- metric preparation

inline const uint16_t* at(const FocusV& r, int x, int y)
{
    // Clamping repeats the border pixels, so a neighbour outside the picture is replaced by the
    // nearest edge pixel and the metrics need no edge cases.
    x = std::clamp(x, 0, r.width - 1);
    y = std::clamp(y, 0, r.height - 1);
    return r.picture + 3 * (size_t(y) * size_t(r.width) + size_t(x));
}

// Takes the mean of the cubed grey differences to the eight neighbours, then a square root, not a
// cube root. A uniform difference d therefore yields d to the power 1.5: 0.04 becomes
// sqrt(0.000064) = 0.008. Strong edges count for far more than faint noise.
float measureMce(const FocusV& r, int x, int y)
{
    const uint16_t* c = at(r, x, y);
    const int pc = c[0] + c[1] + c[2];
    float s = 0.0f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            const uint16_t* nb = at(r, x + dx, y + dy);
            const float d = float(std::abs(nb[0] + nb[1] + nb[2] - pc)) * kInv65535 * 0.33333f;
            s += d * d * d;
        }
    return std::sqrt(0.125f * s);
}

// The four direct neighbours: up, left, right, down.
constexpr int kCross[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};

// Root mean square over twelve differences, four neighbours by three channels, so the result stays
// within 0 to 1. A step of 0.1 in all channels towards one neighbour gives sqrt(0.03 / 12) = 0.05.
float measureMse(const FocusV& r, int x, int y)
{
    const uint16_t* c = at(r, x, y);
    float s = 0.0f;
    for (const auto& o : kCross) {
        const uint16_t* nb = at(r, x + o[0], y + o[1]);
        for (int k = 0; k < 3; ++k) {
            const float d = float(int(nb[k]) - int(c[k])) * kInv65535;
            s += d * d;
        }
    }
    return std::sqrt(s / 12.0f);
}

// Mean absolute deviation of five luminances from their integer mean. A centre of 50000 among four
// values of 40000 has mean 42000 and deviations 8000 + 4 x 2000 = 16000, which gives 3200 / 65535,
// about 0.049.
float measureVar(const FocusV& r, int x, int y)
{
    int Y[5] = {lumY(at(r, x, y), r)};
    for (int k = 0; k < 4; ++k)
        Y[k + 1] = lumY(at(r, x + kCross[k][0], y + kCross[k][1]), r);
    const int I = (Y[0] + Y[1] + Y[2] + Y[3] + Y[4]) / 5;
    int s = 0;
    for (int v : Y)
        s += std::abs(v - I);
    return float(s) * kInv65535 / 5.0f;
}

// This is a sum and not a mean, so it can reach 12 where the other metrics stay near or below 1.
// The integer total is at most 12 x 65535, which fits an int.
float measureRgb(const FocusV& r, int x, int y)
{
    const uint16_t* c = at(r, x, y);
    int s = 0;
    for (const auto& o : kCross) {
        const uint16_t* nb = at(r, x + o[0], y + o[1]);
        for (int k = 0; k < 3; ++k)
            s += std::abs(int(nb[k]) - int(c[k]));
    }
    return float(s) * kInv65535;
}

// m of every pixel of the rows, then the partial sums of `run` values.
template <float (*Measure)(const FocusV&, int, int)> void prepareMetric(const TaskFuncParams& p)
{
    // Values are interleaved: slot 2x holds m at column x and slot 2x + 1 holds the sum of the n
    // values starting at x. The measures read the picture and not this buffer, so bands do not
    // depend on each other.
    const auto& r = rec(p);
    auto* pairs = static_cast<float*>(r.work);
    const int n = r.run;
    for (int y = p.y0; y < p.y1; ++y) {
        float* row = pairs + 2 * size_t(y) * size_t(r.width);
        for (int x = 0; x < r.width; ++x)
            row[2 * x] = Measure(r, x, y);
        // Runs exist only for starts up to width - n - 2. With width 100 and n = 16 the last start
        // is 82, covering columns 82 to 97. A row narrower than n + 2 gets no runs, and the odd
        // slots past the limit are left unset.
        for (int c = 0; c <= r.width - n - 2; ++c) {
            float s = 0.0f;
            for (int k = 0; k < n; ++k)
                s += row[2 * (c + k)];
            row[2 * c + 1] = s;
        }
    }
}

// Sum of m over columns a..b of a row: whole runs through the partial sums, the rest one by one.
inline float rowSum(const float* row, int a, int b, int n, int width)
{
    float s = 0.0f;
    int c = a;
    // The second condition repeats the limit used in prepareMetric, so an unset slot is never
    // read. For a = 10, b = 50, n = 16, width 100, the runs at 10 and 26 cover columns 10 to 41,
    // and the loop below adds 42 to 50 singly: eleven reads for 41 values.
    while (c + n + 1 <= b && c <= width - n - 2) {
        s += row[2 * c + 1];
        c += n;
    }
    for (; c <= b; ++c)
        s += row[2 * c];
    return s;
}

struct Window {
    int dy0, dy1;
    int count; // pixels of the unclipped rows
    int reach; // widest half width of the rows
};

// Clips the window vertically only. With radius 3, height 100 and y = 1, dy runs from -1 to 3; if
// those rows have half widths 3, 3, 3, 2, 1, then count is 7 + 7 + 7 + 5 + 3 = 29 and reach is 3.
// That count is valid only where no row is cut off at the left or right.
inline Window windowOf(const FocusV& r, const int16_t* lx, int y)
{
    Window w{std::max(-r.radius, -y), std::min(r.radius, r.height - 1 - y), 0, 0};
    for (int dy = w.dy0; dy <= w.dy1; ++dy) {
        const int hw = lx[VX_MAX_KERNEL_HEIGHT + dy];
        w.count += 2 * hw + 1;
        w.reach = std::max(w.reach, hw);
    }
    return w;
}

// Window sum of m at (x, y) from runs and single values; `count` gets the pixels summed.
inline float windowSum(const FocusV& r, const int16_t* lx, const Window& w, int x, int y, int& count)
{
    const auto* pairs = static_cast<const float*>(r.work);
    float s = 0.0f;
    count = 0;
    for (int dy = w.dy0; dy <= w.dy1; ++dy) {
        const int hw = lx[VX_MAX_KERNEL_HEIGHT + dy];
        // Rows are clipped at the picture sides here, so the returned count shrinks near the edges
        // and the caller's mean covers real pixels only.
        const int a = std::max(0, x - hw), b = std::min(r.width - 1, x + hw);
        s += rowSum(pairs + 2 * size_t(y + dy) * size_t(r.width), a, b, r.run, r.width);
        count += b - a + 1;
    }
    return s;
}

inline uint16_t metricWeight(const FocusV& r, float mean) { return VX_HDR_EncodeWeight(r.factor * mean - r.threshold); }

// ---------------------------------------------------------------- tasks of the named passes

void VX_TaskPre2_calcPixelHDRfocusstacklin(TaskFuncParams p) { VX_TaskPre2_focusLuminance(p); }
void VX_TaskPre2_calcPixelHDRfocusstacklum(TaskFuncParams p) { VX_TaskPre2_focusLuminance(p); }
void VX_TaskPre2_calcPixelHDRfocusstackmce(TaskFuncParams p) { prepareMetric<measureMce>(p); }
void VX_TaskPre2_calcPixelHDRfocusstackmse(TaskFuncParams p) { prepareMetric<measureMse>(p); }
void VX_TaskPre2_calcPixelHDRfocusstackvar(TaskFuncParams p) { prepareMetric<measureVar>(p); }
void VX_TaskPre2_calcPixelHDRfocusstackrgb(TaskFuncParams p) { prepareMetric<measureRgb>(p); }
void VX_Task_calcPixelHDRfocusstacklin(TaskFuncParams p) { directMain<true>(p); }
void VX_Task_calcPixelHDRfocusstacklum(TaskFuncParams p) { directMain<false>(p); }

// The index selects the preparation in the same order as kMetricBase, and callers check its range
// first. The pass covers TaskParamsV.height rows, so a pyramid level must store its own height
// before calling.
void runMetricPrep(int metric)
{
    static constexpr VX_TaskFunc kPrep[4] = {
        VX_TaskPre2_calcPixelHDRfocusstackmce, VX_TaskPre2_calcPixelHDRfocusstackmse,
        VX_TaskPre2_calcPixelHDRfocusstackvar, VX_TaskPre2_calcPixelHDRfocusstackrgb};
    VX_HDR_RunPreparationPass(kPrep[metric], TaskParams, TaskParamsV.height);
}

// With p[3][0] = 1 and metric 0 the base is 0.5 x 0.14 = 0.07. At four megapixels it is divided by
// 4 to the power 0.08, which gives about 0.063.
float metricThreshold(int width, int height, int metric, const VX_Params* params)
{
    return CalcThresholdByResolution(width, height, 0.5f * params->p[3][0] * kMetricBase[metric], 0.08f);
}

bool validMetric(int metric) { return metric >= 0 && metric < 4; }

void VX_Tasksum_calcPixelHDRfocusstackpyramid(TaskFuncParams p)
{
    const auto& r = rec(p);
    for (int y = p.y0; y < p.y1; ++y) {
        const size_t row = size_t(y) * size_t(r.width);
        // The sums are ints because three levels of up to 65535 add up to 196605. They are
        // accumulated, so the buffer has to start at zero.
        for (size_t x = 0; x < size_t(r.width); ++x)
            r.sums[row + x] += r.weightmap[row + x];
    }
}

void VX_Taskdiv_calcPixelHDRfocusstackpyramid(TaskFuncParams p)
{
    const auto& r = rec(p);
    for (int y = p.y0; y < p.y1; ++y) {
        const size_t row = size_t(y) * size_t(r.width);
        // Integer division rounds down: 100 + 101 + 101 = 302 becomes 100. A mean of 16-bit values
        // always fits back into 16 bits.
        for (size_t x = 0; x < size_t(r.width); ++x)
            r.weightmap[row + x] = uint16_t(r.sums[row + x] / r.levels);
    }
}

} // namespace

// Sums the window afresh near the left and right edges and slides it in between, so an inner pixel
// costs two reads per window row whatever the kernel width. The sum restarts with every picture
// row, which keeps float rounding from building up across rows.
void VX_Task_focuscalcweightsincremental(TaskFuncParams p)
{
    const auto& r = rec(p);
    const int16_t* lx = p.params->lx;
    const auto* pairs = static_cast<const float*>(r.work);
    for (int y = p.y0; y < p.y1; ++y) {
        const Window w = windowOf(r, lx, y);
        // The edge zones are as wide as the widest window row, so the carried
        // sum never reaches outside the row.
        const int r0 = std::max(int(lx[VX_MAX_KERNEL_HEIGHT]), w.reach);
        uint16_t* out = r.weightmap + size_t(y) * size_t(r.width);
        float carried = 0.0f;
        for (int x = 0; x < r.width; ++x) {
            // With width 100 and r0 = 5, columns 0 to 5 and 94 to 99 are summed afresh and 6 to 93
            // slide. The window at x = r0 is already unclipped, so it is a correct start for
            // sliding. A row narrower than 2 x r0 + 3 never slides.
            if (x <= r0 || x >= r.width - 1 - r0) {
                int count = 0;
                carried = windowSum(r, lx, w, x, y, count);
                out[x] = metricWeight(r, carried / float(count));
                continue;
            }
            // Moving one pixel to the right gains column x + hw and loses column x - hw - 1 in
            // each row. This relies on carried holding the sum for x - 1, so the columns must be
            // visited in order without gaps.
            for (int dy = w.dy0; dy <= w.dy1; ++dy) {
                const int hw = lx[VX_MAX_KERNEL_HEIGHT + dy];
                const float* row = pairs + 2 * size_t(y + dy) * size_t(r.width);
                carried += row[2 * (x + hw)] - row[2 * (x - hw - 1)];
            }
            out[x] = metricWeight(r, carried / float(w.count));
        }
    }
}

// Sums the window afresh at every pixel, with runs for the long rows, and carries nothing from one
// pixel to the next. It averages the same window as the incremental task, but the order of the
// float additions differs, so the last bits may too.
void VX_Task_focuscalcweights(TaskFuncParams p)
{
    const auto& r = rec(p);
    const int16_t* lx = p.params->lx;
    const auto* pairs = static_cast<const float*>(r.work);
    for (int y = p.y0; y < p.y1; ++y) {
        const Window w = windowOf(r, lx, y);
        const bool inside = w.dy0 == -r.radius && w.dy1 == r.radius;
        uint16_t* out = r.weightmap + size_t(y) * size_t(r.width);
        for (int x = 0; x < r.width; ++x) {
            auto rowOf = [&](int dy, int& count) {
                const int hw = lx[VX_MAX_KERNEL_HEIGHT + dy];
                const int a = std::max(0, x - hw), b = std::min(r.width - 1, x + hw);
                count += b - a + 1;
                return rowSum(pairs + 2 * size_t(y + dy) * size_t(r.width), a, b, r.run, r.width);
            };
            int count = 0;
            float s = 0.0f;
            // With the full kernel height inside the picture, rows are added from the centre
            // outwards in pairs. Near the top or bottom the clipped range has no such pairs and is
            // added from top to bottom.
            if (inside) {
                s = rowOf(0, count);
                for (int k = 1; k <= r.radius; ++k)
                    s += rowOf(-k, count) + rowOf(k, count);
            } else {
                for (int dy = w.dy0; dy <= w.dy1; ++dy)
                    s += rowOf(dy, count);
            }
            out[x] = metricWeight(r, s / float(count));
        }
    }
}

void VX_Task_focuscalcweights_lumweight(TaskFuncParams p)
{
    const auto& r = rec(p);
    const int16_t* lx = p.params->lx;
    for (int y = p.y0; y < p.y1; ++y) {
        const Window w = windowOf(r, lx, y);
        uint16_t* out = r.weightmap + size_t(y) * size_t(r.width);
        for (int x = 0; x < r.width; ++x) {
            int count = 0;
            const float mean = windowSum(r, lx, w, x, y, count) / float(count);
            const uint16_t* c = r.picture + 3 * (size_t(y) * size_t(r.width) + size_t(x));
            // Dividing by the pixel's own luminance turns absolute contrast into relative
            // contrast, so dark detail gains weight. The 0.001 keeps a black pixel from dividing
            // by zero: a mean of 0.05 there becomes 50, against about 0.1 at luminance 0.5.
            const float lum = (r.lumr * c[0] + r.lumg * c[1] + r.lumb * c[2]) * kInv65535 + 0.001f;
            out[x] = metricWeight(r, mean / lum);
        }
    }
}

int SetFocusSumElements(int radius)
{
    // A kernel exponent that is not positive has no run length of its own: the shortest run.
    const float k = VX_UI_GetKernelExponent();
    // Radius 50 with exponent 1 gives 16.5, so a run of 16. Radius 5 gives 1.65, which the clamp
    // raises to 4. The upper clamp keeps width - n - 2 within int range.
    const int n = k > 0.0f ? VX_truncToInt(float(radius) * 0.33f / k) : 4;
    FOCUS_SUM_ELEMENTS = std::clamp(n, 4, kMaxRun);
    return FOCUS_SUM_ELEMENTS;
}

float CalcFocusScaling(int, int, float) { return 1.0f; }

float CalcThresholdByResolution(int width, int height, float c, float e)
{
    // The product is formed in float, so large pictures cannot overflow an int. Up to one
    // megapixel the threshold is returned unchanged.
    const float M = float(width) * float(height) / 1000000.0f;
    return M > 1.0f ? c / VX_pow(M, e) : c;
}

namespace
{

template <bool Lin>
int directOperator(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    // An empty picture counts as success and dst stays untouched.
    if (width == 0 || height == 0)
        return VX_SUCCESS;
    setup(width, height, src, dst, params);
    TaskParamsV.threshold = Lin ? 0.13f * params->p[3][0]
                                : CalcThresholdByResolution(int(width), int(height), 0.29f * params->p[3][0], 0.01f);
    const size_t pixels = pixelCount(int(width), int(height));
    TaskParamsV.work = VX_UpdateBuffer(uint64_t(pixels) * 2);
    if (!TaskParamsV.work)
        return VX_OUTOFMEMORY;
    // The resampling buffer serves a working scale other than 1 only; it is
    // still taken so that a picture too large for it fails the same way.
    void* resample = std::malloc(pixels * 8);
    if (!resample)
        return VX_OUTOFMEMORY;
    // The main task compares each pixel with luminances from other rows, so this pass has to come
    // first.
    VX_HDR_RunPreparationPass(Lin ? VX_TaskPre2_calcPixelHDRfocusstacklin : VX_TaskPre2_calcPixelHDRfocusstacklum,
                              TaskParams, int(height));
    VX_HDR_RunMainPass(Lin ? VX_Task_calcPixelHDRfocusstacklin : VX_Task_calcPixelHDRfocusstacklum, TaskParams,
                       int(height));
    std::free(resample);
    return VX_SUCCESS;
}

// Runs the metric weights on the picture at full, half and quarter size and stores the mean of the
// three maps in dst. The kernel radius, run length and threshold are set once from the full size,
// so the same window covers twice the width of the scene at each smaller level.
int pyramidOperator(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, VX_Params* params,
                    int metric)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (width == 0 || height == 0 || !validMetric(metric))
        return VX_SUCCESS;
    setup(width, height, src, dst, params);
    TaskParamsV.run = SetFocusSumElements(TaskParamsV.radius);
    TaskParamsV.threshold = metricThreshold(int(width), int(height), metric, params);
    const size_t pixels = pixelCount(int(width), int(height));
    // Eight bytes hold one pair of floats per pixel. Smaller levels reuse the same buffer, since
    // none has more pixels than the full picture.
    TaskParamsV.work = VX_UpdateBuffer(uint64_t(pixels) * 8);
    if (!TaskParamsV.work)
        return VX_OUTOFMEMORY;
    // Eight bytes per pixel hold a resized picture of three 16-bit channels followed by its 16-bit
    // weights, which is why the level weights start 3 x sw x sh elements in.
    auto* resample = static_cast<uint16_t*>(std::malloc(pixels * 8));
    auto* sums = static_cast<int*>(std::calloc(pixels, sizeof(int)));
    // Either allocation may have failed alone; freeing a null pointer does nothing, so both are
    // released without a test.
    if (!resample || !sums) {
        std::free(resample);
        std::free(sums);
        return VX_OUTOFMEMORY;
    }
    TaskParamsV.sums = sums;
    TaskParamsV.levels = 3;
    float s = CalcFocusScaling(int(width), int(height), 1.0f + 9.0f * params->p[1][0]);
    for (int level = 0; level < TaskParamsV.levels; ++level, s *= 0.5f) {
        // A level never shrinks below one pixel.
        const int sw = std::max(1, VX_truncToInt(s * float(width)));
        const int sh = std::max(1, VX_truncToInt(s * float(height)));
        // The test compares sizes and not the level number, so a 1 x 1 picture counts as full on
        // all three levels and is never resized.
        const bool full = sw == int(width) && sh == int(height);
        uint16_t* levelWeights = full ? dst : resample + pixelCount(sw, sh) * 3;
        if (!full)
            VX_MT_zoomPreviewPicture(src, resample, float(sw), float(sh), float(sw), float(width), float(height), 0.0f,
                                     0.0f, float(width), float(height));
        // The tasks take size and buffers from the record, so all four fields must describe this
        // level before the metric passes run.
        TaskParamsV.width = sw;
        TaskParamsV.height = sh;
        TaskParamsV.picture = full ? src : resample;
        TaskParamsV.weightmap = levelWeights;
        runMetricPrep(metric);
        VX_HDR_RunMainPass(VX_Task_focuscalcweightsincremental, TaskParams, sh);
        if (!full)
            VX_MT_zoomWeightBufferInterpolate(levelWeights, dst, float(width), float(height), float(width), float(sw),
                                              float(sh), 0.0f, 0.0f, float(sw), float(sh));
        // The sum pass works at full size on dst. It has to run before the next level, which
        // overwrites dst with its own weights.
        TaskParamsV.width = int(width);
        TaskParamsV.height = int(height);
        TaskParamsV.weightmap = dst;
        VX_HDR_RunPreparationPass(VX_Tasksum_calcPixelHDRfocusstackpyramid, TaskParams, int(height));
    }
    VX_HDR_RunPreparationPass(VX_Taskdiv_calcPixelHDRfocusstackpyramid, TaskParams, int(height));
    TaskParamsV.sums = nullptr;
    std::free(resample);
    std::free(sums);
    return VX_SUCCESS;
}

} // namespace

int VX_HDR_FocusMetric(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, VX_Params* params,
                       int metric, void (*mainTask)(TaskFuncParams))
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (width == 0 || height == 0 || !validMetric(metric) || !mainTask)
        return VX_SUCCESS;
    setup(width, height, src, dst, params);
    // The run length must be known before the preparation pass, which builds sums of that length;
    // the main task then steps through rows by the same amount.
    TaskParamsV.run = SetFocusSumElements(TaskParamsV.radius);
    TaskParamsV.threshold = metricThreshold(int(width), int(height), metric, params);
    // Room for two pairs per pixel is asked for; the pairs fill the first half.
    TaskParamsV.work = VX_UpdateBuffer(uint64_t(pixelCount(int(width), int(height))) * 16);
    if (!TaskParamsV.work)
        return VX_OUTOFMEMORY;
    runMetricPrep(metric);
    VX_HDR_RunMainPass(mainTask, TaskParams, int(height));
    return VX_SUCCESS;
}

// Gives the ten entry points below one signature. The two unnamed arguments are accepted and
// ignored.
#define VX_FOCUS_ARGS                                                                                                  \
    unsigned int width, unsigned int height, uint16_t *src, uint16_t *dst, unsigned int, unsigned int, VX_Params *params

int VX_calcPixelHDRfocusstacklin(VX_FOCUS_ARGS) { return directOperator<true>(width, height, src, dst, params); }
int VX_calcPixelHDRfocusstacklum(VX_FOCUS_ARGS) { return directOperator<false>(width, height, src, dst, params); }
// The metric number selects both the sharpness measure and its base threshold, so the two tables
// must keep the same order.
int VX_calcPixelHDRfocusstackmce(VX_FOCUS_ARGS)
{
    return VX_HDR_FocusMetric(width, height, src, dst, params, 0, VX_Task_focuscalcweightsincremental);
}
int VX_calcPixelHDRfocusstackmse(VX_FOCUS_ARGS)
{
    return VX_HDR_FocusMetric(width, height, src, dst, params, 1, VX_Task_focuscalcweightsincremental);
}
int VX_calcPixelHDRfocusstackvar(VX_FOCUS_ARGS)
{
    return VX_HDR_FocusMetric(width, height, src, dst, params, 2, VX_Task_focuscalcweightsincremental);
}
int VX_calcPixelHDRfocusstackrgb(VX_FOCUS_ARGS)
{
    return VX_HDR_FocusMetric(width, height, src, dst, params, 3, VX_Task_focuscalcweightsincremental);
}
int VX_calcPixelHDRfocusstackpyramidmce(VX_FOCUS_ARGS) { return pyramidOperator(width, height, src, dst, params, 0); }
int VX_calcPixelHDRfocusstackpyramidmse(VX_FOCUS_ARGS) { return pyramidOperator(width, height, src, dst, params, 1); }
int VX_calcPixelHDRfocusstackpyramidvar(VX_FOCUS_ARGS) { return pyramidOperator(width, height, src, dst, params, 2); }
int VX_calcPixelHDRfocusstackpyramidrgb(VX_FOCUS_ARGS) { return pyramidOperator(width, height, src, dst, params, 3); }

#undef VX_FOCUS_ARGS

// Flat-area noise search, its display and the estimates built on it. The
// search runs on cell statistics on the calling thread; the measures run on
// the task pool, each band keeping its own partial sum until the wait.
#include "analysis/VX_noisearea.h"

#include "VX_settings.h"
#include "VX_system.h"
#include "analysis/VX_noisekernel.h"
#include "image/VX_blur.h"
#include "image/VX_zoom.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Finds flat cells in a 16-bit RGB picture, paints them for inspection and derives a de-noise
// strength from the noise inside them. The search fills the parallel NoiseGrid arrays and picks a
// category range; the display honours that range, while the estimate weights rectangles by
// category and ignores it. With an empty grid the estimate measures the whole picture instead.
// Pool work goes through one shared parameter record, so the entry points that use it or the grid
// hold the engine lock throughout, and a dispatch must have finished before the record changes.
int NoiseGridam = 0;
// Index i describes the same rectangle in each of these arrays, valid from 0 to NoiseGridam - 1. A
// category of 0 or less switches a rectangle off for the measurement and the mean.
int NoiseGridk[VX_NOISEGRID_MAX];
float NoiseGridx1[VX_NOISEGRID_MAX];
float NoiseGridx2[VX_NOISEGRID_MAX];
float NoiseGridy1[VX_NOISEGRID_MAX];
float NoiseGridy2[VX_NOISEGRID_MAX];
float NoiseGridv[VX_NOISEGRID_MAX];
int NoiseGridkmin = 0;
// The display shows the categories NoiseGridkmin to NoiseGridkmin + NoiseGridkspread, both ends
// included.
int NoiseGridkspread = 1;
float VarianceSum = 0.0f;

namespace
{

using vxnoise::kGauss;
using vxnoise::kInv16;
using vxnoise::kThird;
using vxnoise::noiseKernel;
using vxnoise::sumAt;

// The mask holds 0 or 32767 before it is blurred. 12287 is about 37.5 % of the full value, so a
// blurred pixel already counts as inside when it is somewhat below half.
constexpr int kGreyMaskLimit = 12287; // mask values up to this are outside the rectangles
constexpr uint16_t kOutline = 53739;

struct NoiseTaskParamsV {
    int width;
    int height;
    int step;
    const uint16_t* picture;
    uint16_t* target; // display: the picture changed in place
    const int16_t* mask;
    float* slots; // multi-kernel: one per band
    int outline;  // display: half size of the outline square
};

// paramsv points at the static record below, so pending tasks read it directly: it must stay
// unchanged until they have been waited for.
TaskFuncParams TaskParams;
NoiseTaskParamsV TaskParamsV;

const NoiseTaskParamsV& rec(const TaskFuncParams& t) { return *static_cast<const NoiseTaskParamsV*>(t.paramsv); }

// At least 1, which keeps the slot vector non-empty and the limit of pending rectangle tasks
// positive.
int bandCount() { return std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier); }

// 10 x sum x 0.33333 / 65535 x 1.2533141 / (a x b); 0 when either factor of the
// normaliser is not positive (the picture is too small for the margins).
float noiseValue(float sum, int a, int b)
{
    // Both factors are tested singly because two negative ones would multiply to a positive
    // normaliser, for example -18 x -3 = 54.
    if (a <= 0 || b <= 0)
        return 0.0f;
    return 10.0f * sum * kThird * kInv16 * kGauss / (float(a) * float(b));
}

float rectangleMeasure(int cs, int ce, int rs, int re, int w, int h, int step, const uint16_t* pic)
{
    // Runs serially on the calling thread and touches no shared state, so it serves both as a task
    // body and as a direct call.
    if (!pic || w <= 0 || h <= 0)
        return 0.0f;
    const int s = std::max(step, 1);
    // The kernel reads one pixel to each side, so the range is cut to 1 .. size - 2. An inverted
    // or outside range leaves the loops empty and gives a normaliser that is not positive, hence
    // 0.
    const int xs = std::max(cs, 1), xe = std::min(ce, w - 1);
    const int ys = std::max(rs, 1), ye = std::min(re, h - 1);
    // One sample can reach 8 x 196605 = 1572840, so a float total would start rounding after about
    // a dozen large samples.
    double sum = 0.0;
    const size_t sw = size_t(w);
    auto v = [pic, sw](int x, int y) { return sumAt(pic, sw, x, y); };
    for (int y = ys; y < ye; y += s)
        for (int x = xs; x < xe; x += s)
            sum += noiseKernel(v, x, y);
    // Columns 100 to 140 at step 1 give 6 x 38 - 12 = 216, and as many rows give 38 - 2 = 36. At
    // step 1 a side of four pixels or fewer yields a factor of 0 or less and so the value 0.
    return noiseValue(float(sum), 6 * ((xe - xs - 2) / s) - 12, (ye - ys - 2) / s - 2);
}

// Pixel position of a grid edge: (int)(size x fraction) in single precision; a
// fraction that is not a number (the grid is public) gives 0.
int edgePixel(int size, float fraction)
{
    const float v = float(size) * fraction;
    // Infinity gives 0 too. The clamp keeps the conversion defined, since a float outside the
    // range of int may not be cast to it.
    return std::isfinite(v) ? int(std::clamp(v, -1.0e9f, 1.0e9f)) : 0;
}

// Kernel weights of the larger noise kernels, row by row.
constexpr int kK5[5][5] = {
    {0, -1, 2, -1, 0}, {-1, 2, -4, 2, -1}, {2, -4, 8, -4, 2}, {-1, 2, -4, 2, -1}, {0, -1, 2, -1, 0}};
// The weights of both tables sum to 0 and are symmetric about the centre, so a constant area or a
// linear ramp gives 0 and noise or fine structure remains.
constexpr int kK7[7][7] = {{0, 0, 1, -2, 1, 0, 0},     {0, 1, -2, 4, -2, 1, 0},  {1, -2, 4, -8, 4, -2, 1},
                           {-2, 4, -8, 12, -8, 4, -2}, {1, -2, 4, -8, 4, -2, 1}, {0, 1, -2, 4, -2, 1, 0},
                           {0, 0, 1, -2, 1, 0, 0}};

// The caller keeps a margin of R pixels. The sum fits an int: the positive weights of the 7 x 7
// table add up to 56, and 56 x 196605 is about 11 million.
template <int R> int bigKernel(const uint16_t* pic, size_t w, int x, int y)
{
    int k = 0;
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
            const int c = R == 2 ? kK5[dy + 2][dx + 2] : kK7[dy + 3][dx + 3];
            if (c)
                k += c * sumAt(pic, w, x + dx, y + dy);
        }
    return std::abs(k);
}

// Adds up one band's kernel values. Sampling restarts at the band's first row, so with a step
// above 1 the sampled rows depend on how the picture was split.
template <int R> void multiKernelBand(const TaskFuncParams& t, float factor)
{
    const auto& r = rec(t);
    const int w = r.width, h = r.height, s = r.step;
    const size_t sw = size_t(w);
    const uint16_t* pic = r.picture;
    auto v = [pic, sw](int x, int y) { return sumAt(pic, sw, x, y); };
    double sum = 0.0;
    // The row margin is 3 for the three kernel sizes alike, while the column margin follows R.
    for (int y = std::max(t.y0, 3); y < std::min(t.y1, h - 3); y += s)
        for (int x = R; x < w - R; x += s)
            sum += R == 1 ? noiseKernel(v, x, y) : bigKernel<R>(pic, sw, x, y);
    // Written once at the end into the band's own slot, so the bands need no locking.
    r.slots[t.band] = float(sum) * factor;
}

double logStart() { return VX_UI_GetActualTime(); }

void printTimed(double t0, const char* what)
{
    printf("%11.4f ms %s\r\n", VX_UI_CalcTimeDifference(t0), what);
    fflush(stdout);
}

// Posts one measure task per rectangle with a category, at most one band count
// pending at a time; each writes NoiseGridv of its rectangle.
void measureRectangles(int w, int h, int step, const uint16_t* pic)
{
    TaskParamsV = NoiseTaskParamsV{};
    TaskParamsV.width = w;
    TaskParamsV.height = h;
    TaskParamsV.step = step;
    TaskParamsV.picture = pic;
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &TaskParamsV;
    const int limit = bandCount();
    int pending = 0;
    for (int i = 0; i < NoiseGridam; ++i) {
        // weightedNoise skips the same rectangles, so their old values in NoiseGridv do not count.
        if (NoiseGridk[i] <= 0)
            continue;
        NoiseGridv[i] = 0.0f; // stays 0 if a pending cancel keeps the task from running
        TaskParams.x0 = edgePixel(w, NoiseGridx1[i]);
        TaskParams.x1 = edgePixel(w, NoiseGridx2[i]);
        TaskParams.y0 = edgePixel(h, NoiseGridy1[i]);
        TaskParams.y1 = edgePixel(h, NoiseGridy2[i]);
        // Here the band field carries the rectangle index, which the task uses to store its
        // result; it is not a strip of rows.
        TaskParams.band = i;
        C_AddTask(VX_MT_CalcOptimizeDeNoiseValuePattern3x3, TaskParams);
        if (++pending >= limit) {
            C_WaitTasks();
            pending = 0;
        }
    }
    C_WaitTasks();
}

// Category-weighted mean of the rectangles' values, weight exp((7 - k) x scale).
float weightedNoise(float scale)
{
    // With scale 1 category 1 weighs e^6, about 403, and category 7 weighs 1, so the flattest
    // rectangles dominate. Values 0.02 in category 1 and 0.05 in category 3 (weight 54.6) give
    // about 0.0236.
    float num = 0.0f, den = 0.0f;
    for (int i = 0; i < NoiseGridam; ++i) {
        if (NoiseGridk[i] <= 0)
            continue;
        const float wgt = std::exp(float(7 - NoiseGridk[i]) * scale);
        num += wgt * NoiseGridv[i];
        den += wgt;
    }
    return den > 0.0f ? num / den : 0.0f;
}

// A reduced copy to one third of the size, or null when it cannot be had.
uint16_t* thirdCopy(int w, int h, const uint16_t* pic, int& sw, int& sh)
{
    sw = int(float(w) * 0.333f);
    sh = int(float(h) * 0.333f);
    // A side below 4 pixels truncates to 0 here: 3 x 0.333 = 0.999.
    if (sw < 1 || sh < 1)
        return nullptr;
    // Six bytes per pixel, for three 16-bit channels. The caller frees the copy.
    auto* copy = static_cast<uint16_t*>(std::malloc(size_t(w) * size_t(h) * 6));
    if (!copy)
        return nullptr;
    VX_MT_zoomPreviewPicture(pic, copy, float(sw), float(sh), float(sw), float(w), float(h), 0.0f, 0.0f, float(w),
                             float(h));
    return copy;
}

float multiKernel(int w, int h, const uint16_t* pic, int step, int kernelSize)
{
    const double t0 = logStart();
    // Sizes other than 5 and 7 are treated as 3.
    if (kernelSize != 5 && kernelSize != 7)
        kernelSize = 3;
    const int s = std::max(step, 1);
    // Cleared before the picture is tested, so an unusable picture does not leave the previous
    // total standing.
    VarianceSum = 0.0f;
    float value = 0.0f;
    if (pic && w > 0 && h > 0) {
        const int n = bandCount();
        std::vector<float> slots(size_t(n), 0.0f);
        TaskParamsV = NoiseTaskParamsV{};
        TaskParamsV.width = w;
        TaskParamsV.height = h;
        TaskParamsV.step = s;
        TaskParamsV.picture = pic;
        // The bands write into a local vector, so the dispatch has to be complete before the slots
        // are summed and the vector goes away.
        TaskParamsV.slots = slots.data();
        TaskParams = TaskFuncParams{};
        TaskParams.paramsv = &TaskParamsV;
        VX_DispatchBands(kernelSize == 7   ? VX_task7x7_CalcOptimizeDeNoiseValue
                         : kernelSize == 5 ? VX_task5x5_CalcOptimizeDeNoiseValue
                                           : VX_task3x3_CalcOptimizeDeNoiseValue,
                         TaskParams, h, n, VX_BANDS_ALL);
        for (float v : slots)
            VarianceSum += v;
        // A 1000 x 1000 picture at step 1 is divided by (6 x 994 - 12) x (994 - 2) = 5952 x 992.
        value = noiseValue(VarianceSum, 6 * ((w - 6) / s) - 12, (h - 6) / s - 2);
    }
    if (VX_UI_GetAnimMode() != 1) {
        printf("%11.4f ms Estimate DeNoise (%dx%d) - %f\r\n", VX_UI_CalcTimeDifference(t0), kernelSize, kernelSize,
               double(value * 50.0f));
        fflush(stdout);
    }
    return value;
}

} // namespace

// ---- tasks

void VX_MT_CalcOptimizeDeNoiseValuePattern3x3(TaskFuncParams t)
{
    const auto& r = rec(t);
    NoiseGridv[t.band] = rectangleMeasure(t.x0, t.x1, t.y0, t.y1, r.width, r.height, r.step, r.picture);
}

void VX_task3x3_CalcOptimizeDeNoiseValue(TaskFuncParams t) { multiKernelBand<1>(t, 1.0f); }
// The absolute weights of the kernels add up to 16, 48 and 112 for 3 x 3, 5 x 5 and 7 x 7. The
// larger ones are scaled down because the three share one normaliser.
void VX_task5x5_CalcOptimizeDeNoiseValue(TaskFuncParams t) { multiKernelBand<2>(t, 0.6f); }
void VX_task7x7_CalcOptimizeDeNoiseValue(TaskFuncParams t) { multiKernelBand<3>(t, 0.32f); }

void VX_task1_ShowDeNoiseRectangles(TaskFuncParams t)
{
    const auto& r = rec(t);
    const size_t w = size_t(r.width);
    for (int y = t.y0; y < t.y1; ++y) {
        const int16_t* m = r.mask + size_t(y) * w;
        uint16_t* p = r.target + size_t(y) * w * 3;
        for (size_t x = 0; x < w; ++x, p += 3) {
            if (m[x] > kGreyMaskLimit)
                continue;
            const int lum = (int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 2;
            // Cuts the contrast to a quarter around mid-grey: black becomes 24575 and white 40959.
            const uint16_t g = uint16_t(((lum - 32767) >> 2) + 32767);
            p[0] = p[1] = p[2] = g;
        }
    }
}

void VX_task2_ShowDeNoiseRectangles(TaskFuncParams t)
{
    // Edges are looked up in the mask, which this task does not write, so what neighbouring bands
    // have already painted has no influence.
    const auto& r = rec(t);
    const int w = r.width, h = r.height, d = r.outline;
    const size_t sw = size_t(w);
    auto inside = [&](int x, int y) { return r.mask[size_t(y) * sw + size_t(x)] > kGreyMaskLimit ? 1 : 0; };
    // An outline reaches d + 1 rows beyond its edge pixel. Each band draws only
    // its own rows, and so also looks at the edges just outside it: two bands
    // never write the same pixel.
    const int first = std::max(t.y0, 0), last = std::min(t.y1, h) - 1;
    for (int y = std::max(first - d - 1, 1); y < std::min(last + d + 2, h - 1); ++y)
        for (int x = 1; x < w - 1; ++x) {
            const int n = inside(x, y) + inside(x - 1, y) + inside(x + 1, y) + inside(x, y - 1) + inside(x, y + 1);
            // The cross of five pixels lies wholly outside at 0 and wholly inside at 5; the counts
            // between mark an edge.
            if (n < 1 || n > 4)
                continue;
            // Paints a square of 2 x (d + 1) + 1 pixels, 7 for d = 2, cut to the band's rows and
            // the picture's width.
            for (int yy = std::max(y - d - 1, first); yy <= std::min(y + d + 1, last); ++yy) {
                uint16_t* p = r.target + (size_t(yy) * sw + size_t(std::max(x - d - 1, 0))) * 3;
                for (int xx = std::max(x - d - 1, 0); xx <= std::min(x + d + 1, w - 1); ++xx, p += 3)
                    p[0] = p[1] = p[2] = kOutline;
            }
        }
}

// ---- entry points

float VX_CalcOptimizeDeNoiseValuePattern3x3(int xs, int xe, int ys, int ye, int width, int height, int step,
                                            const uint16_t* picture)
{
    return rectangleMeasure(xs, xe, ys, ye, width, height, step, picture);
}

float VX_MT_CalcOptimizeDeNoiseValue(int width, int height, const uint16_t* picture, int step, int kernelSize)
{
    // Needed because multiKernel writes the shared task record and VarianceSum.
    VX_EngineLock lock(VX_EngineMutex());
    return multiKernel(width, height, picture, step, kernelSize);
}

void VX_UI_FindBestDeNoiseRectangles(int width, int height, const uint16_t* picture)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = logStart();
    const int w = width, h = height;
    int c = std::max(w, h) / 50;
    int hc = c / 2;
    // Cells are at least 20 pixels wide. A 3000 x 2000 picture gets cells of 60 with hc = 30.
    if (c <= 19) {
        c = 20;
        hc = 10;
    }
    NoiseGridam = 0;
    // Indexed by category; the upper limit for the spread of the channel means within a cell.
    static constexpr int kLimit[8] = {0, 6400, 13568, 21504, 29952, 39168, 49152, 59392};
    if (picture && w > 0 && h > 0) {
        // Centres the grid by sharing the remainder between both sides: 2000 rows with cells of 60
        // leave 20, so the first cell starts at row 10.
        const int oy = (h % c) / 2, ox = (w % c) / 2;
        const size_t sw = size_t(w);
        for (int yc = oy + hc; yc < h - hc + oy; yc += c)
            for (int xc = ox + hc; xc < w - hc + ox; xc += c) {
                if (NoiseGridam >= VX_NOISEGRID_MAX)
                    continue;
                const int xa = std::max(xc - hc + 1, 0), xb = std::min(xc + hc - 1, w - 1);
                const int ya = std::max(yc - hc + 1, 0), yb = std::min(yc + hc - 1, h - 1);
                if (xa > xb || ya > yb)
                    continue;
                int64_t sum = 0;
                int lo = INT32_MAX, hi = 0;
                for (int y = ya; y <= yb; ++y)
                    for (int x = xa; x <= xb; ++x) {
                        const int v = sumAt(picture, sw, x, y);
                        sum += v >> 8;
                        lo = std::min(lo, v / 3);
                        hi = std::max(hi, v / 3);
                    }
                const int64_t count = int64_t(xb - xa + 1) * (yb - ya + 1);
                // Works on the upper bytes, so the mean is a multiple of 256. Pixels of 30000 in
                // each channel give 90000 >> 8 = 351, then 117, then 29952.
                const int mean = int(((sum / 3) / count) << 8);
                const int range = hi - lo;
                for (int k = 1; k <= 7; ++k) {
                    const int b = 1024 * k;
                    // The first fitting category wins. A higher one allows more spread but must
                    // lie further from black and white: mean 29952 with range 10000 misses 6400
                    // and becomes category 2, while mean 1536 with that range fits none. A range
                    // of 0 is refused, as a uniform cell has no noise to measure.
                    if (mean >= b && mean < 65536 - b && range > 0 && range < kLimit[k]) {
                        const int i = NoiseGridam++;
                        NoiseGridk[i] = k;
                        // Stored as fractions so that the same grid also fits the reduced copy in
                        // VX_MT_GetOptimizeDeNoiseValue.
                        NoiseGridx1[i] = float(xc - hc) / float(w);
                        NoiseGridx2[i] = float(xc + hc) / float(w);
                        NoiseGridy1[i] = float(yc - hc) / float(h);
                        NoiseGridy2[i] = float(yc + hc) / float(h);
                        NoiseGridv[i] = 0.0f;
                        break;
                    }
                }
            }
    }
    // Without a flat cell one square of 2c around the centre stands in, so the grid is not empty
    // after a search. In a small picture its edges may lie outside 0 to 1; the users of the grid
    // clip them.
    if (NoiseGridam == 0) {
        NoiseGridam = 1;
        NoiseGridk[0] = 1;
        const float fw = float(std::max(w, 1)), fh = float(std::max(h, 1));
        NoiseGridx1[0] = float(w / 2 - c) / fw;
        NoiseGridx2[0] = float(w / 2 + c) / fw;
        NoiseGridy1[0] = float(h / 2 - c) / fh;
        NoiseGridy2[0] = float(h / 2 + c) / fh;
        NoiseGridv[0] = 0.0f;
    }
    NoiseGridkmin = 7;
    for (int i = 0; i < NoiseGridam; ++i)
        NoiseGridkmin = std::min(NoiseGridkmin, NoiseGridk[i]);
    int s = 0;
    NoiseGridkspread = 0;
    // Widens the range until it holds more than 15 rectangles. With 5 in category 1 and 20 in
    // category 2, spread 0 counts 5 and spread 1 counts 25, which ends the loop at 1. If the grid
    // has fewer than 16 in total, the loop stops once they are covered.
    for (;;) {
        int count = 0;
        for (int i = 0; i < NoiseGridam; ++i)
            count += NoiseGridk[i] >= NoiseGridkmin && NoiseGridk[i] <= NoiseGridkmin + s;
        printf("NoiseGridkspread: %d - Count: %d\r\n", s, count);
        if (count > 15)
            break;
        NoiseGridkspread = ++s;
        if (s > 7 || count == NoiseGridam)
            break;
    }
    printf("%11.4f ms Best Rectangles of %dx%d - Found: %d - Min.Category: %d\r\n", VX_UI_CalcTimeDifference(t0), c, c,
           NoiseGridam, NoiseGridkmin);
    fflush(stdout);
}

void VX_UI_ShowDeNoiseRectangles(int width, int height, uint16_t* picture)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = logStart();
    const int w = width, h = height;
    int16_t* mask = nullptr;
    if (picture && w > 0 && h > 0)
        mask = static_cast<int16_t*>(std::calloc(size_t(w) * size_t(h), sizeof(int16_t)));
    if (mask) {
        for (int i = 0; i < NoiseGridam; ++i) {
            if (NoiseGridk[i] < NoiseGridkmin || NoiseGridk[i] > NoiseGridkmin + NoiseGridkspread)
                continue;
            const int xa = std::clamp(edgePixel(w, NoiseGridx1[i]), 0, w - 1);
            const int xb = std::clamp(edgePixel(w, NoiseGridx2[i]), 0, w - 1);
            const int ya = std::clamp(edgePixel(h, NoiseGridy1[i]), 0, h - 1);
            const int yb = std::clamp(edgePixel(h, NoiseGridy2[i]), 0, h - 1);
            for (int y = ya; y <= yb; ++y)
                std::fill(mask + size_t(y) * size_t(w) + xa, mask + size_t(y) * size_t(w) + xb + 1, int16_t(32767));
        }
        const int k = std::max(w, h) / 50;
        VX_MT_BlurSignedShortBufferKernelSize(k, std::min(2, k), w, h, mask, mask, 2, 2);
        TaskParamsV = NoiseTaskParamsV{};
        TaskParamsV.width = w;
        TaskParamsV.height = h;
        TaskParamsV.target = picture;
        TaskParamsV.mask = mask;
        TaskParamsV.outline = std::max(w, h) / 2000;
        TaskParams = TaskFuncParams{};
        TaskParams.paramsv = &TaskParamsV;
        // Greying must come before the outline, or it would turn outline pixels outside the
        // rectangles from 53739 to 38010.
        VX_DispatchBands(VX_task1_ShowDeNoiseRectangles, TaskParams, h, bandCount(), VX_BANDS_ALL);
        TaskParams.y0 = 0;
        VX_DispatchBands(VX_task2_ShowDeNoiseRectangles, TaskParams, h, bandCount(), VX_BANDS_ALL);
        std::free(mask);
    }
    printTimed(t0, "VX_UI_ShowDeNoiseRectangles");
}

float VX_MT_GetOptimizeDeNoiseValue(int width, int height, const uint16_t* picture, int step)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = logStart();
    const int w = width, h = height;
    float v = 0.0f;
    if (picture && w > 0 && h > 0) {
        int sw = 0, sh = 0;
        if (NoiseGridam == 0) {
            v = multiKernel(w, h, picture, step, 3);
            if (uint16_t* copy = thirdCopy(w, h, picture, sw, sh)) {
                const float t = multiKernel(sw, sh, copy, step, 3);
                std::free(copy);
                // A stronger estimate at the reduced size raises the value halfway: 0.2 and 0.4
                // give 0.3. A weaker one is ignored.
                if (t > v)
                    v = 0.5f * t + 0.5f * v;
            }
        } else {
            measureRectangles(w, h, step, picture);
            const float vF = weightedNoise(1.0f);
            printf("Estimate DeNoise (100%%) - %f\r\n", double(vF * 50.0f));
            v = vF;
            uint16_t* copy = (w > 1049 && h > 1050) ? thirdCopy(w, h, picture, sw, sh) : nullptr;
            if (copy) {
                // Overwrites NoiseGridv, so the full-size mean has to be taken before this.
                measureRectangles(sw, sh, step, copy);
                const float vT = weightedNoise(1.25f);
                printf("Estimate DeNoise ( 33%%) - %f\r\n", double(vT * 50.0f));
                if (vT > 2.0f * vF) {
                    printf("Adapting Noise value from %f to ", double(vF * 50.0f));
                    // Just a third of the excess over twice vF is added: vF = 0.1 and vT = 0.5
                    // give about 0.2.
                    v = vF + (vT - 2.0f * vF) * 0.333f;
                    printf("%f\n", double(v * 50.0f));
                }
                std::free(copy);
            }
        }
    }
    // std::clamp would let a value that is not a number through.
    if (!std::isfinite(v))
        v = 0.0f;
    const float f = std::clamp(float(double(w) * double(h) / (1050.0 * 1050.0)), 0.0f, 1.0f);
    // Pictures below 1050 x 1050 are damped by the root of their area ratio: 525 x 525 has f =
    // 0.25, so v = 1 gives 0.25.
    const float result = std::clamp(std::sqrt(f) * v * 0.5f, 0.0f, 1.999f);
    printf("%11.4f ms Estimate DeNoise (All) - %f\r\n", VX_UI_CalcTimeDifference(t0), double(result * 100.0f));
    fflush(stdout);
    return result;
}

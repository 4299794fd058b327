// Rotation and zoom alignment: candidates are measured on the bitmaps without
// warping; the exposure is warped once with the best candidate.
#include "VX_align.h"
#include "VX_align_pass.h"
#include "VX_interpol.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

// Arguments of one warp, shared by the row bands that carry it out. Pictures hold three
// interleaved 16-bit channels per pixel. The record owns nothing, so the buffers and the table
// must outlive the run.
struct WarpRecord {
    int interpolation;
    int width, height;
    uint16_t* target;
    const uint16_t* source;
    // Positions in the source picture. Rotation fills eight values, x and y for the corners in the
    // order of turnCorners; zoom fills four, in the order of zoomCorners.
    float corners[8];
    // Used by the zoom warp with interpolation; may be null, and the rotation task never reads it.
    const int* table;
};
// Per thread: two series aligning at once (a batch run beside the windows)
// use the same exposure numbers.
thread_local TaskFuncParams TaskParams_tidx[VX_MAX_TASKLISTS];
// The tasks receive a pointer into this array, so a slot must not be reused until the run on its
// list index has ended.
thread_local WarpRecord TaskParamsV_tidx[VX_MAX_TASKLISTS];

// Unpacks the shared record for one band; the rows come from the task's own y0 and y1, everything
// else is the same for the whole warp.
void VX_task_remapAlignmentRotate(TaskFuncParams p)
{
    const auto* r = static_cast<const WarpRecord*>(p.paramsv);
    VX_calc_remapAlignmentRotate(r->interpolation, r->width, r->height, p.y0, p.y1, r->target, r->corners, r->source);
}

void VX_task_remapAlignmentZoom(TaskFuncParams p)
{
    const auto* r = static_cast<const WarpRecord*>(p.paramsv);
    VX_calc_remapAlignmentZoom(r->interpolation, r->width, r->height, p.y0, p.y1, r->target, r->corners, r->source,
                               r->table);
}

// Runs a warp task over the job's list, or on the calling thread for a negative index.
void runWarp(VX_TaskFunc task, int tidx, const WarpRecord& rec)
{
    // An index past the end of the arrays is treated like a negative one: a single call covers
    // rows 0 to height.
    if (tidx < 0 || tidx >= VX_MAX_TASKLISTS) {
        TaskFuncParams tp{};
        WarpRecord local = rec;
        tp.paramsv = &local;
        tp.y0 = 0;
        tp.y1 = rec.height;
        task(tp);
        return;
    }
    // Both callers read the warped picture right after this function returns, and the zoom caller
    // also frees its table, so the list has to be finished by then.
    TaskParamsV_tidx[tidx] = rec;
    TaskFuncParams& tp = TaskParams_tidx[tidx];
    tp.paramsv = &TaskParamsV_tidx[tidx];
    tp.y0 = 0;
    VX_DispatchList(task, tp, rec.height, VX_idealThreadCount, tidx);
}

// The four picture corners (0,0), (W,0), (0,H), (W,H) turned by `angle` around (cx, cy).
void turnCorners(int width, int height, float angle, float cx, float cy, float out[8])
{
    const float W = float(width), H = float(height);
    const float pts[4][2] = {{0, 0}, {W, 0}, {0, H}, {W, H}};
    const float halfPi = float(VX_PI / 2);
    for (int i = 0; i < 4; ++i) {
        const float dx = pts[i][0] - cx, dy = pts[i][1] - cy;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float a = std::atan2(dy, dx);
        // Shifting by a quarter turn makes -sin act as cos and cos act as sin, so this is a plain
        // rotation with y pointing down. A 100 x 50 picture turned 90 degrees about (50, 25) has
        // its corner (0,0) at (75, -25).
        out[2 * i] = cx - std::sin(a + angle - halfPi) * r;
        out[2 * i + 1] = cy + std::cos(a + angle - halfPi) * r;
    }
}

// Zoom corners: left, top, right, bottom.
void zoomCorners(int width, int height, float f, float cx, float cy, float out[4])
{
    // The result is the source rectangle the target is read from, so a factor above 1 reads beyond
    // the picture and shrinks its content. With width 1024, cx 512 and factor 1.03125, left is -16
    // and right is 1040.
    out[0] = cx * (1 - f);
    out[1] = cy * (1 - f);
    out[2] = cx + (float(width) - cx) * f;
    out[3] = cy + (float(height) - cy) * f;
}

// Decides which sampling-rate setting a measure uses, with a tolerance for float rounding. The
// middle candidate of forEachCentre passes this test.
bool isCentre(int width, int height, float cx, float cy)
{
    return std::fabs(float(width) / 2 - cx) < 0.001f && std::fabs(float(height) / 2 - cy) < 0.001f;
}

// Offsets 0, -1, 1, -2, 2, ... up to +-m.
template <class F> void forEachSymmetric(int m, bool withZero, F f)
{
    // The order matters: the searches replace their best only on a strictly larger value, so among
    // equal candidates the one visited first wins, which is the one nearest to neutral.
    if (withZero)
        f(0);
    for (int k = 1; k <= m; ++k) {
        f(-k);
        f(k);
    }
}

// The (2M + 1)^2 candidate centres around the picture centre, rows outer.
template <class F> void forEachCentre(int M, float span, float W, float H, F f)
{
    forEachSymmetric(M, true, [&](int v) {
        forEachSymmetric(M, true, [&](int u) {
            // Dividing by M + 1 keeps the outermost candidates short of the full span. With W =
            // 900, M = 2 and span 1, the x values are 150, 300, 450, 600 and 750; M = 0 leaves the
            // picture centre alone.
            f(W / 2 + (float(u) / float(M + 1)) * W * 0.5f * span, H / 2 + 0.5f * span * H * (float(v) / float(M + 1)));
        });
    });
}

int reducedCenterSteps(int steps, int cycle)
{
    // With the reduction on, 3 steps become 3, 2, 1 and 0 in cycles 1 to 4, so later cycles try
    // fewer centres and end with the picture centre alone.
    return VX_CurrentAlignSettings().align_pass_reduce == 1 ? std::max(steps - cycle + 1, 0) : steps;
}

// Baseline of a search: the neutral measure, or with self congruence the before value.
float baseline(float neutralMeasure, float before)
{
    if (VX_CurrentAlignSettings().align_use_self_congruence == 0)
        return neutralMeasure;
    // Any mode other than 0 and 1 starts from 0, so the first candidate with a positive measure
    // becomes the best so far.
    return VX_CurrentAlignSettings().align_use_self_congruence == 1 ? before : 0.0f;
}

} // namespace

// The pixel whose centre is nearest to a sample position: pixel i covers
// [i - 0.5, i + 0.5), as for the smoothing samplers. Truncating instead would
// move every turned or zoomed picture half a pixel beyond the chosen transform.
// The measures and the warps use the same rule, so a warp copies exactly the
// pixels its measure compared.
static inline int nearestPixel(float p) { return int(std::floor(p + 0.5f)); }

// ---------------------------------------------------------------- rotation

// Samples that the turn carries outside the exposure count as misses: a turn
// about a far pivot that keeps only a sliver of overlap must not win on the
// few samples left inside.
float VX_buildAlignmentRotateSingle_allowSkip(const uint8_t* m, const uint8_t* e, int width, int height, float angle,
                                              float cx, float cy, float threshold)
{
    float c[8];
    turnCorners(width, height, angle, cx, cy, c);
    // The rate is roughly the number of samples along an axis. Width 4000 at rate 300 gives step
    // 13 and 308 columns; a picture smaller than the rate is sampled at every pixel.
    const int rate = std::max(1, isCentre(width, height, cx, cy) ? VX_CurrentAlignSettings().align_rotate_abtastrateC
                                                                 : VX_CurrentAlignSettings().align_rotate_abtastrate);
    const int sx = std::max(1, width / rate), sy = std::max(1, height / rate);
    // Rounding up matches the number of turns the loops below make, so `remaining` reaches exactly
    // 0 after the last row.
    const int64_t cols = (width + sx - 1) / sx, rows = (height + sy - 1) / sy;
    const int64_t n = cols * rows;
    // Matches needed to reach the threshold, rounded down so that a borderline candidate is not
    // dropped. Threshold 0 switches the early exit off.
    const int64_t need = threshold > 0 ? int64_t(float(n) * threshold) : 0;
    const float W = float(width), H = float(height);
    // A turned rectangle keeps its opposite edges parallel, so the step taken from the top edge
    // holds for every row; only the row's start moves, down the left edge.
    const float stepX = (c[2] - c[0]) / W * float(sx), stepY = (c[3] - c[1]) / W * float(sx);
    int64_t matches = 0, remaining = n;
    for (int y = 0; y < height; y += sy) {
        const float t = float(y) / H;
        float px = c[0] * (1 - t) + c[4] * t;
        float py = c[1] * (1 - t) + c[5] * t;
        const uint8_t* mr = m + size_t(y) * size_t(width);
        for (int x = 0; x < width; x += sx, px += stepX, py += stepY) {
            const int ix = nearestPixel(px), iy = nearestPixel(py);
            if (ix >= 0 && ix < width && iy >= 0 && iy < height)
                matches += mr[x] == e[size_t(iy) * size_t(width) + size_t(ix)];
        }
        // The best still possible is that every remaining sample matches. With n = 1000 and need =
        // 900, 190 matches after 300 samples allow at most 890, so the search stops.
        remaining -= cols;
        if (matches + remaining < need)
            break;
    }
    // After an early exit this is a partial count over the full n: lower than the true agreement
    // and below the threshold, good for rejecting a candidate but not as its congruence.
    return float(matches) / float(std::max<int64_t>(1, n));
}

float VX_buildAlignmentRotateSingle_noSkip(const uint8_t* m, const uint8_t* e, int width, int height, float angle,
                                           float cx, float cy)
{
    float c[8];
    turnCorners(width, height, angle, cx, cy, c);
    const int rate = std::max(1, isCentre(width, height, cx, cy) ? VX_CurrentAlignSettings().align_rotate_abtastrateC
                                                                 : VX_CurrentAlignSettings().align_rotate_abtastrate);
    const int sx = std::max(1, width / rate), sy = std::max(1, height / rate);
    const float W = float(width), H = float(height);
    const float stepX = (c[2] - c[0]) / W * float(sx), stepY = (c[3] - c[1]) / W * float(sx);
    // The divisor here is the number of samples that land inside the exposure, not the whole grid,
    // so the values are on a different scale from those of the skipping variant.
    int64_t matches = 0, inside = 0;
    for (int y = 0; y < height; y += sy) {
        const float t = float(y) / H;
        float px = c[0] * (1 - t) + c[4] * t;
        float py = c[1] * (1 - t) + c[5] * t;
        const uint8_t* mr = m + size_t(y) * size_t(width);
        for (int x = 0; x < width; x += sx, px += stepX, py += stepY) {
            const int ix = nearestPixel(px), iy = nearestPixel(py);
            if (ix >= 0 && ix < width && iy >= 0 && iy < height) {
                ++inside;
                matches += mr[x] == e[size_t(iy) * size_t(width) + size_t(ix)];
            }
        }
    }
    // No sample inside the exposure: nothing agrees.
    return inside ? float(matches) / float(inside) : 0.0f;
}

float VX_buildAlignmentRotateSingle(void*, const uint8_t* mastermtb, const uint8_t* mtb, int width, int height,
                                    float angle, float cx, float cy, float threshold)
{
    // The threshold has an effect in the skipping variant alone; the other one measures the full
    // grid every time.
    if (VX_CurrentAlignSettings().align_rotate_singleskip == 1)
        return VX_buildAlignmentRotateSingle_allowSkip(mastermtb, mtb, width, height, angle, cx, cy, threshold);
    return VX_buildAlignmentRotateSingle_noSkip(mastermtb, mtb, width, height, angle, cx, cy);
}

// Writes rows y0 to y1 - 1 of the target and just reads the source, so bands can run side by side.
// Source and target must be different buffers.
void VX_calc_remapAlignmentRotate(int interpolation, int width, int height, int y0, int y1, uint16_t* target,
                                  const float c[8], const uint16_t* source)
{
    const float W = float(width), H = float(height);
    for (int y = y0; y < y1; ++y) {
        const float t = float(y) / H;
        const float sx = c[0] * (1 - t) + c[4] * t, sy = c[1] * (1 - t) + c[5] * t;
        const float ex = c[2] * (1 - t) + c[6] * t, ey = c[3] * (1 - t) + c[7] * t;
        // Positions are computed from x rather than summed up, which keeps rounding errors from
        // growing along a wide row.
        const float dx = (ex - sx) / W, dy = (ey - sy) / W;
        uint16_t* row = target + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            const float px = sx + float(x) * dx, py = sy + float(x) * dy;
            const int ix = nearestPixel(px), iy = nearestPixel(py);
            // A target pixel without a source pixel keeps its old content, so the caller has to
            // fill the target beforehand.
            if (ix < 0 || ix >= width || iy < 0 || iy >= height)
                continue;
            uint16_t* out = row + size_t(x) * 3;
            if (interpolation > 0) {
                // Positions in [-0.5, 0) belong to the first pixel; the sampler's
                // weight of a negative fraction would lean on the second one.
                VX_tex2D16intAlignToUShort(width, height, source, out, out + 1, out + 2, std::max(px, 0.0f),
                                           std::max(py, 0.0f));
            } else {
                const uint16_t* s = source + (size_t(iy) * size_t(width) + size_t(ix)) * 3;
                out[0] = s[0];
                out[1] = s[1];
                out[2] = s[2];
            }
        }
    }
}

// Searches angle and pivot on the bitmaps, warps the exposure once into the work buffer and takes
// the result over if it is accepted. Returns the code of a failed open, VX_SUCCESS when `pic` was
// replaced, else VX_ALIGN_NOIMPROVEMENT.
int VX_UI_buildAlignmentRotate(int cycle, int tidx, uint8_t* workbuffer, const uint16_t* master, uint16_t* pic,
                               int width, float, float, float, int height, int interpolation, float* before,
                               float* after, int* x0, int* y0, int* x1, int* y1, const uint8_t* mastermtb)
{
    VX_AlignPass pass;
    const float W = float(width), H = float(height);
    // Reads pass.mtb at call time through the reference, so it can be defined before the pass is
    // opened.
    auto measure = [&](float angle, float cx, float cy, float threshold) {
        return VX_buildAlignmentRotateSingle(nullptr, mastermtb, pass.mtb, width, height, angle, cx, cy, threshold);
    };
    float b0 = 0;
    int rc = pass.open(tidx, workbuffer, master, pic, width, height, mastermtb, before, b0, false,
                       [&] { return measure(0, W / 2, H / 2, 0); });
    if (rc != VX_SUCCESS)
        return rc;

    // The neutral position is measured with threshold 0, so it is never cut short and gives a full
    // value to beat.
    const float B = baseline(measure(0, W / 2, H / 2, 0), b0);
    float best = B, bestAngle = 0, bestCx = W / 2, bestCy = H / 2;
    const VX_AlignSettings& settings = VX_CurrentAlignSettings();
    const int M = reducedCenterSteps(settings.align_rotate_centersteps, cycle);
    const int N = std::max(1, settings.align_rotate_anglesteps);
    // Coarse stride, about the cube root of N. N = 100 gives S = 5: 20 coarse angles and up to 8
    // fine ones for each centre and direction, instead of 100.
    const int S = std::max(1, int(powf(float(N), 0.33333334f) + 0.5f));
    const float span = settings.align_rotate_centerspan;
    const float maxRad = settings.align_rotate_maxangle / 180.0f * float(VX_PI);
    auto angleOf = [&](int sign, int k) {
        const float q = float(k) / float(N);
        // Squaring packs the candidates near zero. With N = 100 and a maximum of 5 degrees, k = 10
        // is 0.05 degrees, k = 50 is 1.25 and k = 100 is 5.
        return float(sign) * q * q * maxRad;
    };

    auto consider = [&](int sign, int k, float cx, float cy) {
        // Passing the best value so far lets the skipping measure give up early on candidates that
        // cannot beat it.
        const float value = measure(angleOf(sign, k), cx, cy, best);
        if (value > best) {
            best = value;
            bestAngle = angleOf(sign, k);
            bestCx = cx;
            bestCy = cy;
        }
        return value;
    };
    forEachCentre(M, span, W, H, [&](float cx, float cy) {
        for (int sign : {-1, 1}) {
            float localBest = B, previous = B;
            int E = 0, declines = 0;
            for (int k = S; k <= N; k += S) {
                const float value = consider(sign, k, cx, cy);
                if (value > localBest) {
                    localBest = best;
                    E = k;
                }
                // Counts falls in a row; an equal or higher value resets it. With B = 0.90, the
                // values 0.88, 0.87, 0.86, 0.85 stop the scan at the fourth, the first below
                // 0.855.
                declines = value < previous ? declines + 1 : 0;
                previous = value;
                if (declines >= 3 && value < 0.95f * B)
                    break;
            }
            // Fills the gaps on both sides of coarse step E, leaving out the multiples of S
            // already measured. If no coarse step won, E is 0 and the smallest angles 1 to S - 1
            // are tried.
            for (int k = std::max(1, E - (S - 1)); k <= std::min(N, E + (S - 1)); ++k)
                if (k % S != 0)
                    consider(sign, k, cx, cy);
        }
    });

    float a = b0;
    rc = VX_ALIGN_NOIMPROVEMENT;
    // In degrees. Without a winning candidate the angle is still exactly 0, and neither the warp
    // nor `after` is touched.
    if (std::fabs(bestAngle * 180.0f / float(VX_PI)) > 0.0001f) {
        // The warp skips pixels whose source lies outside the picture, so the work buffer first
        // gets the unturned exposure to fill those corners.
        VX_UI_CopyBufferForAlignment(VX_idealThreadCount, tidx, width, height, pic, pass.work);
        WarpRecord rec{interpolation, width, height, pass.work, pic, {}, nullptr};
        turnCorners(width, height, bestAngle, bestCx, bestCy, rec.corners);
        runWarp(VX_task_remapAlignmentRotate, tidx, rec);
        // With self congruence the winning measure is already on the scale of b0; otherwise the
        // warped picture itself is measured. `after` receives the value even when the result is
        // then rejected.
        a = settings.align_use_self_congruence == 1 ? best : pass.bitmapCongruence(pass.work);
        if (after)
            *after = a;
        if (VX_AlignPass::accepted(b0, a)) {
            pass.commit(pic);
            const float* c = rec.corners;
            // Takes the inner one of each pair of corners, limited to the picture. A 1000 x 600
            // picture turned 1 degree about its centre gives (5, 8) to (994, 591).
            VX_AlignPass::storeCrop(x0, y0, x1, y1, std::max(0, int(std::max(c[0], c[4]))),
                                    std::max(0, int(std::max(c[1], c[3]))), std::min(width, int(std::min(c[2], c[6]))),
                                    std::min(height, int(std::min(c[5], c[7]))));
            rc = VX_SUCCESS;
        }
    }
    pass.log("AlignRotate", b0, a);
    return rc;
}

// ---------------------------------------------------------------- zoom

float VX_buildAlignmentZoomSingle(int* columntable, const uint8_t* m, const uint8_t* e, int width, int height,
                                  float factor, float cx, float cy, float threshold)
{
    float c[4];
    zoomCorners(width, height, factor, cx, cy, c);
    const int rate = std::max(1, isCentre(width, height, cx, cy) ? VX_CurrentAlignSettings().align_zoom_abtastrateC
                                                                 : VX_CurrentAlignSettings().align_zoom_abtastrate);
    const int sx = std::max(1, width / rate), sy = std::max(1, height / rate);
    const float W = float(width), H = float(height);
    const float stepX = (c[2] - c[0]) / W * float(sx);

    // The size limit keeps the column count within the caller's table, which holds at most 30001
    // entries. Larger pictures, or a null table, take the plain loop further down.
    if (width <= 29999 && height <= 29999 && columntable) {
        // Valid master columns j = firstJ + k * sx map to exposure columns columntable[k].
        int firstJ = -1, count = 0;
        float ex = c[0];
        for (int j = 0; j < width; j += sx, ex += stepX) {
            const int col = nearestPixel(ex);
            // Columns grow with j for a positive factor, so nothing valid follows once the right
            // edge is passed. The valid ones form one unbroken run, which is why firstJ and the
            // step are enough to find them again.
            if (col >= width)
                break;
            if (col < 0)
                continue;
            if (firstJ < 0)
                firstJ = j;
            columntable[count++] = col;
        }
        std::vector<std::pair<int, int>> rows; // master row, exposure row
        for (int i = 0; i < height; i += sy) {
            const int r = nearestPixel(c[1] + float(i) * (c[3] - c[1]) / H);
            if (r >= 0 && r < height)
                rows.emplace_back(i, r);
        }
        // Counts overlapping samples only, since rows and columns outside the exposure were
        // dropped above.
        const int64_t n = int64_t(count) * int64_t(rows.size());
        // No overlap at all: no congruence instead of 0/0.
        if (n == 0)
            return 0.0f;
        // Misses a candidate may have and still reach the threshold: 0.75 with n = 10000 allows
        // 2500. The test comes once per row, and a stopped candidate returns a partial value below
        // the threshold.
        const int64_t allowed = threshold > 0 ? int64_t((1.0f - threshold) * float(n)) : n;
        int64_t matches = 0, misses = 0;
        for (const auto& [mi, er] : rows) {
            const uint8_t* mr = m + size_t(mi) * size_t(width) + firstJ;
            const uint8_t* erow = e + size_t(er) * size_t(width);
            for (int k = 0; k < count; ++k) {
                const bool eq = mr[size_t(k) * size_t(sx)] == erow[columntable[k]];
                matches += eq;
                misses += !eq;
            }
            if (threshold > 0 && misses > allowed)
                break;
        }
        return float(matches) / float(n);
    }

    // Same comparison without the table. The threshold is not used here, so the value is always
    // complete.
    int64_t matches = 0, compared = 0;
    for (int i = 0; i < height; i += sy) {
        const int r = nearestPixel(c[1] + float(i) * (c[3] - c[1]) / H);
        if (r < 0 || r >= height)
            continue;
        float ex = c[0];
        for (int j = 0; j < width; j += sx, ex += stepX) {
            const int col = nearestPixel(ex);
            if (col < 0 || col >= width)
                continue;
            ++compared;
            matches += m[size_t(i) * size_t(width) + size_t(j)] == e[size_t(r) * size_t(width) + size_t(col)];
        }
    }
    return compared ? float(matches) / float(compared) : 0.0f;
}

// A zoom keeps rows level, so one source row serves a whole target row. As in the rotation warp,
// targets without a source pixel are left as they were in the nearest-pixel path, and skipped rows
// in both.
void VX_calc_remapAlignmentZoom(int interpolation, int width, int height, int y0, int y1, uint16_t* target,
                                const float c[4], const uint16_t* source, const void* remaptable)
{
    const auto* table = static_cast<const int*>(remaptable);
    const float W = float(width), H = float(height);
    const float step = (c[2] - c[0]) / W;
    // Chooses the clipping line samplers when the source rectangle starts left of the picture or
    // reaches its right edge. This includes a right edge of exactly W.
    const bool clip = c[0] < 0 || c[2] >= W;
    for (int y = y0; y < y1; ++y) {
        const float t = float(y) / H;
        const float sy = c[1] * (1 - t) + c[3] * t;
        const int iy = nearestPixel(sy);
        if (iy < 0 || iy >= height)
            continue;
        uint16_t* row = target + size_t(y) * size_t(width) * 3;
        if (interpolation > 0) {
            if (table) {
                if (clip)
                    VX_lineclip2D16intAlignToUShortRemapTable(width, height, source, row, table, c[0], step, sy);
                else
                    VX_line2D16intAlignToUShortRemapTable(width, height, source, row, table, c[0], step, sy);
            } else if (clip) {
                VX_lineclip2D16intAlignToUShort(width, height, source, row, c[0], step, sy);
            } else {
                VX_line2D16intAlignToUShort(width, height, source, row, c[0], step, sy);
            }
            continue;
        }
        float sx = c[0];
        for (int x = 0; x < width; ++x, sx += step) {
            const int ix = nearestPixel(sx);
            if (ix < 0 || ix >= width)
                continue;
            const uint16_t* s = source + (size_t(iy) * size_t(width) + size_t(ix)) * 3;
            row[3 * size_t(x)] = s[0];
            row[3 * size_t(x) + 1] = s[1];
            row[3 * size_t(x) + 2] = s[2];
        }
    }
}

int VX_UI_buildAlignmentZoom(int cycle, int tidx, uint8_t* workbuffer, const uint16_t* master, uint16_t* pic, int width,
                             float, float, float, int height, int interpolation, float* before, float* after, int* x0,
                             int* y0, int* x1, int* y1, const uint8_t* mastermtb)
{
    VX_AlignPass pass;
    // Allocated once for the whole search and overwritten by each measure, so this lambda must not
    // be called from several threads at once.
    std::vector<int> columns(size_t(std::clamp(width, 0, 30000)) + 1);
    auto measure = [&](float f, float cx, float cy, float threshold) {
        return VX_buildAlignmentZoomSingle(columns.data(), mastermtb, pass.mtb, width, height, f, cx, cy, threshold);
    };
    const float W = float(width), H = float(height);
    float b0 = 0;
    int rc = pass.open(tidx, workbuffer, master, pic, width, height, mastermtb, before, b0, false,
                       [&] { return measure(1, W / 2, H / 2, 0); });
    if (rc != VX_SUCCESS)
        return rc;

    const float B = baseline(measure(1, W / 2, H / 2, 0), b0);
    float best = B, bestF = 1, bestCx = W / 2, bestCy = H / 2;
    const VX_AlignSettings& settings = VX_CurrentAlignSettings();
    const int M = reducedCenterSteps(settings.align_zoom_centersteps, cycle);
    const int Z = std::max(1, settings.align_zoom_steps);
    const float P = settings.align_zoom_percent;
    const float span = settings.align_zoom_centerspan;
    int direction = 0; // -1: only factors up to 1, 1: only from 1 on
    // Probes two factors on each side of 1 at the picture centre. A lead of 0.005 in the summed
    // measures rules out the other side; a smaller one keeps both open.
    if (settings.align_zoom_predict_direction == 1) {
        const float s1 = measure(0.99f, W / 2, H / 2, 0) + measure(0.98f, W / 2, H / 2, 0);
        const float s2 = measure(1.01f, W / 2, H / 2, 0) + measure(1.02f, W / 2, H / 2, 0);
        if (s1 - s2 >= 0.005f)
            direction = -1;
        else if (s2 - s1 >= 0.005f)
            direction = 1;
    }
    auto allowed = [&](float f) { return direction == 0 || (direction < 0 ? f <= 1 : f >= 1); };
    auto consider = [&](float f, float cx, float cy) {
        if (!allowed(f))
            return;
        const float value = measure(f, cx, cy, best);
        if (value > best) {
            best = value;
            bestF = f;
            bestCx = cx;
            bestCy = cy;
        }
    };
    forEachCentre(M, span, W, H, [&](float cx, float cy) {
        // With Z = 10 and P = 0.05 the factors run from 0.95 to 1.05 in steps of 0.005. Factor 1
        // is left out because the baseline stands for it.
        forEachSymmetric(Z, false, [&](int e) { consider(1 - float(e) * P / float(Z), cx, cy); });
    });
    // A copy is needed because `consider` changes bestF while the fine steps are still being laid
    // out around the coarse winner.
    const float coarse = bestF;
    // Fine steps are P / Z^2: in the same example 0.0005, up to 0.0045 to either side, which fills
    // the gap to the neighbouring coarse factors. The pivot stays fixed, and with Z = 1 nothing is
    // tried.
    forEachSymmetric(Z - 1, false, [&](int e) { consider(coarse - float(e) * P / float(Z * Z), bestCx, bestCy); });

    float a = b0;
    rc = VX_ALIGN_NOIMPROVEMENT;
    if (std::fabs(bestF - 1) > 0.0001f) {
        // Above 1 the source rectangle exceeds the picture and leaves a border unwritten, so the
        // exposure is copied in first. Below 1, with a pivot inside the picture, every target
        // pixel is covered.
        if (bestF > 1)
            VX_UI_CopyBufferForAlignment(VX_idealThreadCount, tidx, width, height, pic, pass.work);
        WarpRecord rec{interpolation, width, height, pass.work, pic, {}, nullptr};
        zoomCorners(width, height, bestF, bestCx, bestCy, rec.corners);
        int* table = nullptr;
        if (interpolation > 0) {
            // If the allocation fails, the table stays null and the warp uses the samplers that
            // work without one.
            table = static_cast<int*>(calloc(size_t(width) * VX_REMAPTABLE_FIELDS, sizeof(int)));
            if (table)
                VX_calcremaptablezoomAlignToUShort(width, table, rec.corners[0], (rec.corners[2] - rec.corners[0]) / W);
        }
        rec.table = table;
        runWarp(VX_task_remapAlignmentZoom, tidx, rec);
        // Must come after runWarp, since the tasks read the table through the record.
        free(table);
        a = settings.align_use_self_congruence == 1 ? best : pass.bitmapCongruence(pass.work);
        if (after)
            *after = a;
        if (VX_AlignPass::accepted(b0, a)) {
            pass.commit(pic);
            // The border to cut exists only when the content shrank; otherwise the crop outputs
            // are left alone. For width 1024 and factor 1.03125 about the centre, the kept columns
            // are 16 to 1008.
            if (bestF > 1) {
                const float* c = rec.corners;
                VX_AlignPass::storeCrop(x0, y0, x1, y1, int(-c[0]), int(-c[1]), width - int(c[2] - W),
                                        height - int(c[3] - H));
            }
            rc = VX_SUCCESS;
        }
    }
    // Logged in every case that got past the opening; without a warp both values are the same.
    pass.log("AlignZoom", b0, a);
    return rc;
}

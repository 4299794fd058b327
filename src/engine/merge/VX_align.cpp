// Alignment quality settings and the shift pass.
#include "VX_align.h"
#include "VX_align_pass.h"
#include "VX_settings.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

VX_AlignSettings VX_alignsettings;
int& VX_align_mtb_size = VX_alignsettings.align_mtb_size;
int& VX_align_skip_on_no_change = VX_alignsettings.align_skip_on_no_change;
int& VX_align_use_self_congruence = VX_alignsettings.align_use_self_congruence;
int& VX_align_pass_reduce = VX_alignsettings.align_pass_reduce;
float& VX_def_pic_min_equality = VX_alignsettings.def_pic_min_equality;
float& VX_align_minimum_improvement = VX_alignsettings.align_minimum_improvement;
float& VX_def_pic_percentil_for_equal = VX_alignsettings.def_pic_percentil_for_equal;
float& VX_align_multipass_minimumimprove = VX_alignsettings.align_multipass_minimumimprove;
int& VX_align_mulitpass_maxpasses = VX_alignsettings.align_mulitpass_maxpasses;
float& VX_align_scroll_radius = VX_alignsettings.align_scroll_radius;
int& VX_align_scroll_equallinesx_stop = VX_alignsettings.align_scroll_equallinesx_stop;
int& VX_align_scroll_equallinesy_stop = VX_alignsettings.align_scroll_equallinesy_stop;
int& VX_align_scroll_abtastrate = VX_alignsettings.align_scroll_abtastrate;
int& VX_align_detail_equallines_stop = VX_alignsettings.align_detail_equallines_stop;
float& VX_align_zoom_percent = VX_alignsettings.align_zoom_percent;
int& VX_align_zoom_steps = VX_alignsettings.align_zoom_steps;
int& VX_align_zoom_centersteps = VX_alignsettings.align_zoom_centersteps;
int& VX_align_zoom_abtastrate = VX_alignsettings.align_zoom_abtastrate;
int& VX_align_zoom_abtastrateC = VX_alignsettings.align_zoom_abtastrateC;
float& VX_align_zoom_centerspan = VX_alignsettings.align_zoom_centerspan;
int& VX_align_zoom_predict_direction = VX_alignsettings.align_zoom_predict_direction;
float& VX_align_rotate_maxangle = VX_alignsettings.align_rotate_maxangle;
int& VX_align_rotate_anglesteps = VX_alignsettings.align_rotate_anglesteps;
int& VX_align_rotate_centersteps = VX_alignsettings.align_rotate_centersteps;
int& VX_align_rotate_abtastrate = VX_alignsettings.align_rotate_abtastrate;
int& VX_align_rotate_abtastrateC = VX_alignsettings.align_rotate_abtastrateC;
float& VX_align_rotate_centerspan = VX_alignsettings.align_rotate_centerspan;
int& VX_align_rotate_singleskip = VX_alignsettings.align_rotate_singleskip;

namespace
{

struct AlignQualityLevel {
    int maxCycles;
    float shiftRadius;
    int verticalStall;
    int detailStall;
    float zoomPercent;
    int zoomSteps;
    int zoomCenterSteps;
    int zoomSamples;
    float maxAngle;
    int angleSteps;
    int rotateCenterSteps;
    int rotateSamples;
};

constexpr AlignQualityLevel kLevels[5] = {
    {4, 0.06f, 20, 20, 0.08f, 10, 2, 80, 4, 8, 1, 80},     {5, 0.10f, 30, 30, 0.10f, 20, 3, 100, 5, 10, 2, 100},
    {6, 0.16f, 40, 60, 0.12f, 30, 4, 100, 6, 12, 3, 100},  {7, 0.24f, 50, 90, 0.15f, 40, 5, 100, 7, 14, 4, 100},
    {7, 0.30f, 70, 120, 0.20f, 60, 7, 200, 8, 25, 7, 200},
};

void printSetting(const char* name, int value) { printf("%-31s: %d\r\n", name, value); }
void printSetting(const char* name, float value) { printf("%-31s: %f\r\n", name, value); }
#define VX_PRINT_SETTING(field) printSetting("VX_" #field, s.field)

void printAlignQuality(unsigned int level, const VX_AlignSettings& s)
{
    const char* separator = "--------------------------------------------------\r\n";
    printf("%s", separator);
    printf("Align Quality: %d\r\n", int(level));
    VX_PRINT_SETTING(align_mtb_size);
    VX_PRINT_SETTING(align_skip_on_no_change);
    VX_PRINT_SETTING(align_use_self_congruence);
    VX_PRINT_SETTING(align_pass_reduce);
    printf("\r\n");
    VX_PRINT_SETTING(def_pic_min_equality);
    VX_PRINT_SETTING(align_minimum_improvement);
    VX_PRINT_SETTING(def_pic_percentil_for_equal);
    printf("\r\n");
    VX_PRINT_SETTING(align_zoom_predict_direction);
    printf("\r\n");
    VX_PRINT_SETTING(align_scroll_radius);
    VX_PRINT_SETTING(align_scroll_abtastrate);
    printf("\r\n");
    VX_PRINT_SETTING(align_zoom_percent);
    VX_PRINT_SETTING(align_zoom_steps);
    VX_PRINT_SETTING(align_zoom_centersteps);
    VX_PRINT_SETTING(align_zoom_abtastrate);
    VX_PRINT_SETTING(align_zoom_centerspan);
    printf("\r\n");
    VX_PRINT_SETTING(align_rotate_maxangle);
    VX_PRINT_SETTING(align_rotate_anglesteps);
    VX_PRINT_SETTING(align_rotate_centersteps);
    VX_PRINT_SETTING(align_rotate_abtastrate);
    VX_PRINT_SETTING(align_rotate_centerspan);
    VX_PRINT_SETTING(align_rotate_singleskip);
    printf("%s", separator);
}

// Shift task record, one per numbered list.
struct ScrollRecord {
    int dx, dy, width, height;
    uint16_t* target;
    const uint16_t* source;
};
// Per thread: two series aligning at once (a batch run beside the windows)
// use the same exposure numbers.
thread_local TaskFuncParams TaskParams_tidx[VX_MAX_TASKLISTS];
thread_local ScrollRecord TaskParamsV_tidx[VX_MAX_TASKLISTS];

void VX_task_remapAlignmentScroll(TaskFuncParams p)
{
    const auto* r = static_cast<const ScrollRecord*>(p.paramsv);
    VX_UI_remapAlignmentScroll(r->dx, r->dy, r->width, r->height, p.y0, p.y1, r->target, r->source);
}

// Candidate offsets of one phase: 0; then -1..-S; then 1..S.
template <class F> bool forEachOffset(int phase, int S, F f)
{
    if (phase == 0)
        return f(0);
    const int sign = phase == 1 ? -1 : 1;
    for (int k = 1; k <= S; ++k)
        if (!f(sign * k))
            return false;
    return true;
}

// Fraction of equal bitmap samples when the exposure is moved by (dx, dy): a
// grid of steps (sx, sy) over the overlap. Gives up and returns -1 as soon as
// the fraction can no longer exceed `floor`.
float overlapCongruence(const uint8_t* m, const uint8_t* e, int width, int height, int dx, int dy, int sx, int sy,
                        float floor)
{
    const int cy0 = std::max(0, -dy), cy1 = height - std::max(0, dy);
    const int cx0 = std::max(0, -dx), cx1 = width - std::max(0, dx);
    if (cy1 <= cy0 || cx1 <= cx0)
        return -1.0f;
    const int64_t rows = (cy1 - cy0 + sy - 1) / sy;
    const int64_t perRow = (cx1 - cx0 + sx - 1) / sx;
    const int64_t n = rows * perRow;
    const int64_t need = int64_t(float(n) * floor);
    int64_t matches = 0, remaining = n;
    for (int y = cy0; y < cy1; y += sy) {
        const uint8_t* mr = m + size_t(y) * size_t(width);
        const uint8_t* er = e + size_t(y + dy) * size_t(width);
        for (int x = cx0; x < cx1; x += sx)
            matches += mr[x] == er[x + dx];
        remaining -= perRow;
        if (matches + remaining < need)
            return -1.0f;
    }
    return float(matches) > float(n) * floor ? float(matches) / float(n) : -1.0f;
}

// Fraction of equal pixels when the exposure is moved by (dx, dy), over whole
// rows of the overlap. `rowStep` thins the rows of large pictures; the rows
// are multiples of it, the same for every offset, so that neighbouring
// offsets are compared on the same master pixels.
float denseCongruence(const uint8_t* m, const uint8_t* e, int width, int height, int dx, int dy, int rowStep)
{
    const int cy0 = std::max(0, -dy), cy1 = height - std::max(0, dy);
    const int cx0 = std::max(0, -dx), cx1 = width - std::max(0, dx);
    int64_t matches = 0, n = 0;
    for (int y = (cy0 + rowStep - 1) / rowStep * rowStep; y < cy1; y += rowStep) {
        const uint8_t* mr = m + size_t(y) * size_t(width);
        const uint8_t* er = e + size_t(y + dy) * size_t(width);
        int row = 0;
        for (int x = cx0; x < cx1; ++x)
            row += mr[x] == er[x + dx];
        matches += row;
        n += cx1 - cx0;
    }
    return n > 0 ? float(matches) / float(n) : -1.0f;
}

// The coarse search sees only about 37 x 37 samples. Where the measure has a
// flat ridge (a slight turn spreads the vertical offset across the picture)
// that sampling noise outweighs the differences between neighbouring offsets:
// the winner can lie pixels off the best offset, and a second pass can move
// the picture again for nothing. So climb from the winner to the best
// neighbour, compared on whole rows (every row up to about a megapixel), until
// no neighbour is better, walking at most `steps` pixels; keep the result only
// when it beats the unmoved exposure by the minimum improvement, otherwise the
// offset becomes (0, 0). The climb is a step beyond the plain search, kept
// because it pays at the default quality level: on the simulated brackets of
// the accuracy harness it brings the mean residual shift from 1.11 to 0.57
// pixels in one pass (from 1 to 7 of 12 exposures within half a pixel) and
// from 0.58 to 0.43 pixels with several passes.
void refineOffset(const uint8_t* m, const uint8_t* e, int width, int height, int S, int steps, int& dx, int& dy)
{
    const int rowStep = std::max(1, int((int64_t(width) * int64_t(height)) >> 20));
    float best = denseCongruence(m, e, width, height, dx, dy, rowStep);
    for (int walked = 0; walked < steps; ++walked) {
        int nextDx = dx, nextDy = dy;
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) {
                const int cx = dx + ox, cy = dy + oy;
                if ((ox == 0 && oy == 0) || std::abs(cx) > S || std::abs(cy) > S)
                    continue;
                const float c = denseCongruence(m, e, width, height, cx, cy, rowStep);
                if (c > best) {
                    best = c;
                    nextDx = cx;
                    nextDy = cy;
                }
            }
        if (nextDx == dx && nextDy == dy)
            break;
        dx = nextDx;
        dy = nextDy;
    }
    if (!(best >
          denseCongruence(m, e, width, height, 0, 0, rowStep) + VX_CurrentAlignSettings().align_minimum_improvement))
        dx = dy = 0;
}

} // namespace

void VX_UI_SetAlignQualityValues(unsigned int level)
{
    if (level > 4)
        level = 1;
    const AlignQualityLevel& q = kLevels[level];
    VX_AlignSettings& s = VX_CurrentAlignSettings();
    s.align_skip_on_no_change = 1;
    s.align_use_self_congruence = 0;
    s.align_pass_reduce = 0;
    s.def_pic_min_equality = 0.5f;
    s.align_minimum_improvement = 0.001f;
    s.def_pic_percentil_for_equal = 0.99f;
    s.align_multipass_minimumimprove = 0.002f;
    s.align_scroll_equallinesx_stop = 2147483647;
    s.align_scroll_abtastrate = 37;
    s.align_rotate_centerspan = 1.0f;
    s.align_rotate_singleskip = 1;
    s.align_zoom_predict_direction = 0;
    s.align_zoom_centerspan = 1.0f;

    s.align_mulitpass_maxpasses = q.maxCycles;
    s.align_scroll_radius = q.shiftRadius;
    s.align_scroll_equallinesy_stop = q.verticalStall;
    s.align_detail_equallines_stop = q.detailStall;
    s.align_zoom_percent = q.zoomPercent;
    s.align_zoom_steps = q.zoomSteps;
    s.align_zoom_centersteps = q.zoomCenterSteps;
    s.align_zoom_abtastrate = q.zoomSamples;
    s.align_zoom_abtastrateC = q.zoomSamples;
    s.align_rotate_maxangle = q.maxAngle;
    s.align_rotate_anglesteps = q.angleSteps;
    s.align_rotate_centersteps = q.rotateCenterSteps;
    s.align_rotate_abtastrate = q.rotateSamples;
    s.align_rotate_abtastrateC = q.rotateSamples;

    if (VX_UI_GetShowExecuteKernelOutput())
        printAlignQuality(level, s);
}

void VX_UI_remapAlignmentScroll(int dx, int dy, int width, int height, int y0, int y1, uint16_t* target,
                                const uint16_t* source)
{
    if (width <= 0 || height <= 0)
        return;
    const size_t rowValues = size_t(width) * 3;
    for (int y = y0; y < y1; ++y) {
        const uint16_t* src = source + size_t(std::clamp(y + dy, 0, height - 1)) * rowValues;
        uint16_t* dst = target + size_t(y) * rowValues;
        for (int x = 0; x < width; ++x) {
            const uint16_t* s = src + size_t(std::clamp(x + dx, 0, width - 1)) * 3;
            dst[3 * size_t(x)] = s[0];
            dst[3 * size_t(x) + 1] = s[1];
            dst[3 * size_t(x) + 2] = s[2];
        }
    }
}

int VX_UI_buildAlignmentScroll(int tidx, uint8_t* workbuffer, const uint16_t* master, uint16_t* pic, int width,
                               int height, float /*unused*/, float radiusfactor, float* before, float* after, int* x0,
                               int* y0, int* x1, int* y1, const uint8_t* mastermtb)
{
    VX_AlignPass::storeCrop(x0, y0, x1, y1, 0, 0, width, height);
    VX_AlignPass pass;
    float b0 = 0;
    int rc = pass.open(tidx, workbuffer, master, pic, width, height, mastermtb, before, b0, true);
    if (rc != VX_SUCCESS)
        return rc;

    const VX_AlignSettings& settings = VX_CurrentAlignSettings();
    const int S = int(0.5f * float(width + height) * settings.align_scroll_radius * radiusfactor);
    const int sx = std::max(1, width / std::max(1, settings.align_scroll_abtastrate));
    const int sy = std::max(1, height / std::max(1, settings.align_scroll_abtastrate));
    const int Lx = settings.align_scroll_equallinesx_stop >> 1;
    const int Ly = settings.align_scroll_equallinesy_stop >> 1;
    const float stop = settings.def_pic_percentil_for_equal;
    const uint8_t* m = mastermtb;
    const uint8_t* e = pass.mtb;
    float best = 0.0f;
    int bestDx = 0, bestDy = 0;

    auto measure = [&](int dx, int dy) {
        const float c = overlapCongruence(m, e, width, height, dx, dy, sx, sy, best);
        if (c >= 0.0f) {
            best = c;
            bestDx = dx;
            bestDy = dy;
        }
    };

    for (int phaseY = 0; phaseY < 3 && best < stop; ++phaseY) {
        int stallY = 0;
        float lastY = -1.0f;
        forEachOffset(phaseY, S, [&](int dy) {
            if (best >= stop)
                return false;
            for (int phaseX = 0; phaseX < 3 && best < stop; ++phaseX) {
                int stallX = 0;
                float lastX = -1.0f;
                forEachOffset(phaseX, S, [&](int dx) {
                    if (best >= stop)
                        return false;
                    measure(dx, dy);
                    stallX = best == lastX ? stallX + 1 : 0;
                    lastX = best;
                    return stallX < Lx;
                });
            }
            stallY = best == lastY ? stallY + 1 : 0;
            lastY = best;
            return stallY < Ly;
        });
    }

    if (bestDx != 0 || bestDy != 0)
        refineOffset(m, e, width, height, S, std::max(sx, sy), bestDx, bestDy);

    float a = b0;
    rc = VX_ALIGN_NOIMPROVEMENT;
    if (bestDx != 0 || bestDy != 0) {
        if (tidx >= 0 && tidx < VX_MAX_TASKLISTS) {
            TaskParamsV_tidx[tidx] = {bestDx, bestDy, width, height, pass.work, pic};
            TaskFuncParams& tp = TaskParams_tidx[tidx];
            tp.paramsv = &TaskParamsV_tidx[tidx];
            tp.y0 = 0;
            VX_DispatchList(VX_task_remapAlignmentScroll, tp, height, VX_idealThreadCount, tidx);
        } else {
            VX_UI_remapAlignmentScroll(bestDx, bestDy, width, height, 0, height, pass.work, pic);
        }
        a = pass.bitmapCongruence(pass.work);
        if (after)
            *after = a;
        if (VX_AlignPass::accepted(b0, a)) {
            pass.commit(pic);
            VX_AlignPass::storeCrop(x0, y0, x1, y1, -bestDx, -bestDy, width - bestDx, height - bestDy);
            rc = VX_SUCCESS;
        }
    }
    pass.log("AlignScroll", b0, a);
    return rc;
}

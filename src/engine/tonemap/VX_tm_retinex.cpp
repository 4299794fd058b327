// Retinex tone mapping: multi-scale Retinex with colour restoration on the
// colour channels or on the luminance, smoothed with the recursive Gaussian
// of Young and van Vliet, stretched to 16 bits and mixed into the source by
// the strength curve, the layer mode and the region shapes.
#include "VX_calc_tm.h"

#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "VX_tm_frame.h"
#include "image/VX_layer.h"
#include "image/VX_spline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Sixteen entries match the upper clamp on the scale count in both stages. Each stage refills the
// array before sumScales reads it.
float RetinexScales[16];

namespace
{

// The job record shared by the phases. The calling thread fills it between phases; the workers
// only read it and write to their own share of the buffers it points to.
struct RXTask {
    int width = 0, height = 0;
    int lines = 0;    // rows or columns of a smoothing phase
    int length = 0;   // samples of one line
    int step = 1;     // between samples
    int linestep = 1; // between lines
    int count = 0;    // items of a per-pixel phase
    int channel = 0;
    int scales = 1;
    float strength = 0.0f;
    float mini = 0.0f, range = 1.0f;
    VX_RX_Coefs coefs{};
    const uint16_t* source = nullptr;
    const uint16_t* colmap = nullptr;
    uint16_t* retinex = nullptr;
    const float* in = nullptr;
    float* out = nullptr;
    float* plane = nullptr;
    // Three values per pixel, interleaved as 3i + c. The luminance variant sums its surround
    // logarithms in slot 2 alone, until the saturate phase fills all three with channel results.
    float* logsum = nullptr;
    float** lines2 = nullptr; // two line buffers per worker
    const VX_Params* params = nullptr;
};

TaskFuncParams TaskParams;
// A single record and a single TaskParams serve every phase, so two Retinex runs must not overlap.
RXTask RX;

const RXTask& rec(const TaskFuncParams& t) { return *static_cast<const RXTask*>(t.paramsv); }

// The cap of 32 belongs to Stage::lines, whose 64 slots hold two buffers for each worker. A higher
// cap needs a larger array. The stages size the buffers with this count and runPhase dispatches
// with it, so it must not change during a run.
int workers() { return std::clamp(VX_idealThreadCount, 1, 32); }

// Items [first, end) of worker `band` of `bands` over n items.
void share(const TaskFuncParams& t, int n, int& first, int& end)
{
    // One band's end is computed by the same expression as the next band's start, so the shares
    // neither overlap nor leave gaps: 10 items over 4 bands split at 2, 5 and 7. The last band
    // ends at n itself, whatever the float rounding gave.
    first = int(float(t.band) * float(n) / float(t.bands));
    end = t.band == t.bands - 1 ? n : std::min(n, int(float(t.band + 1) * float(n) / float(t.bands)));
}

void runPhase(VX_TaskFunc task)
{
    // The workers read RX through the pointer, so its fields must be complete before this call and
    // may change only once the phase has finished.
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &RX;
    TaskParams.params = const_cast<VX_Params*>(RX.params);
    VX_DispatchByNumber(task, TaskParams, workers());
}

// Smooths every row (horizontal) or every column of `in` into `out`.
void smooth(bool rows)
{
    // One filter serves both directions by swapping the strides. In a 640 by 480 plane the rows
    // are 480 lines of 640 adjacent samples; the columns are 640 lines of 480 samples that lie 640
    // apart, each line starting one sample further.
    RX.lines = rows ? RX.height : RX.width;
    RX.length = rows ? RX.width : RX.height;
    RX.step = rows ? 1 : RX.width;
    RX.linestep = rows ? RX.width : 1;
    runPhase(VX_RX_task_gausssmooth);
}

// Holds the float buffers of one stage. It owns the planes and the line buffers, but logsum comes
// from VX_UpdateBuffer and is not freed here.
struct Stage {
    float* logsum = nullptr;
    float* plane = nullptr;
    float* planetmp = nullptr;
    float* lines[64] = {};
    // A failure leaves the buffers already obtained in place for release or the destructor. The
    // line length passed in must be the longer side plus 3, because the filter keeps three extra
    // samples beside each line.
    bool get(size_t pixels, int W, int lineLength)
    {
        logsum = static_cast<float*>(VX_UpdateBuffer(uint64_t(pixels) * 3 * sizeof(float)));
        plane = static_cast<float*>(std::malloc(pixels * sizeof(float)));
        planetmp = static_cast<float*>(std::malloc(pixels * sizeof(float)));
        bool ok = logsum && plane && planetmp;
        for (int i = 0; i < 2 * W; ++i) {
            lines[i] = static_cast<float*>(std::malloc(size_t(lineLength) * sizeof(float)));
            ok = ok && lines[i];
        }
        return ok;
    }
    // Clearing the pointers lets a stage release early and the destructor run again afterwards
    // without freeing twice.
    void release()
    {
        std::free(plane);
        std::free(planetmp);
        plane = planetmp = nullptr;
        for (float*& l : lines) {
            std::free(l);
            l = nullptr;
        }
    }
    ~Stage() { release(); }
};

void timing(const char* what, double since) { std::printf("%s: %f ms \r\n", what, VX_UI_CalcTimeDifference(since)); }

// Scale by scale: the plane smoothed along its rows into planetmp and along
// its columns back, each scale smoothing the last one's result, and the
// logarithms summed into logsum[3i + c]; a progress report after each scale.
void sumScales(int n, int c, float* planetmp, float start, float delta, int category, int& m, int total)
{
    // The plane is not refilled between scales, so the blurs accumulate. Variances of successive
    // Gaussians add: scales of 33.25 and 127 leave the second result with a spread of about 131,
    // not 127.
    for (int k = 1; k <= n; ++k) {
        VX_RX_compute_coefs3(&RX.coefs, RetinexScales[k - 1]);
        RX.in = RX.plane;
        RX.out = planetmp;
        smooth(true);
        RX.in = planetmp;
        RX.out = RX.plane;
        smooth(false);
        RX.channel = c;
        RX.count = RX.width * RX.height;
        // The first scale assigns its logarithms and later ones add to them, so logsum need not be
        // cleared beforehand.
        runPhase(k == 1 ? VX_RX_task_sumfirst : VX_RX_task_sum);
        // The counter m belongs to the caller and runs on across channels, so that smoothing as a
        // whole fills the first 0.7 of the progress range. With 3 scales and 3 channels the fourth
        // report stands at about 0.31.
        ++m;
        C_AddMessage(category, start + float(m) * (0.7f * delta) / float(total));
    }
}

void stretchAndFinalize(float cvar, float start, float delta, int category, bool print)
{
    const double t0 = VX_UI_GetActualTime();
    // The window is not measured from the picture: it is centred on 20 and reaches 3 * cvar to
    // either side, so cvar 1 maps 17 to 23 onto the full output range. A larger cvar gives a
    // flatter picture. A cvar of 0 would leave a zero range to divide by, hence the replacement by
    // 1.
    RX.mini = 20.0f - 3.0f * cvar;
    RX.range = (20.0f + 3.0f * cvar) - RX.mini;
    if (RX.range == 0.0f)
        RX.range = 1.0f;
    if (print)
        timing("Variance", t0);
    const double t1 = VX_UI_GetActualTime();
    // Finalize treats each channel value as an item of its own, so the count is three times that
    // of the other per-pixel phases.
    RX.count = 3 * RX.width * RX.height;
    runPhase(VX_RX_task_finalize);
    C_AddMessage(category, start + 0.9f * delta);
    if (print)
        timing("Finalize", t1);
}

} // namespace

// ---------------------------------------------------------------- coefficients and scales

void VX_RX_retinex_scales_distribution(float* scales, int n, int smax)
{
    for (int k = 1; k <= n; ++k) {
        // The square packs the scales towards the small end. For n = 3 and smax = 250 they are
        // about 15.9, 57.6 and 127, so the largest is half of smax plus 2. n must be at least 1
        // for any scale to be written.
        const float r = float(k) / float(n);
        scales[k - 1] = r * r * (float(smax) * 0.5f) + 2.0f;
    }
}

void VX_RX_compute_coefs3(VX_RX_Coefs* c, float sigma)
{
    // The negated test sends a NaN here too, along with scales too small for the formulas below.
    if (!(sigma >= 0.5f)) {
        c->b0 = 1.8782136f;
        c->b1 = 0.3200514f;
        c->b2 = -0.020726161f;
        c->b3 = 0.0006382844f;
    } else {
        float q;
        // The square root formula serves only the small scales: its argument turns negative above
        // a sigma of about 3.7. Scales from 2.5 upwards use the straight line.
        if (sigma >= 2.5f)
            q = 0.98711f * sigma - 0.9633f;
        else
            q = float(3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * double(sigma)));
        const float q2 = q * q, q3 = q2 * q;
        c->b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
        c->b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
        c->b2 = -(1.4281f * q2 + 1.26661f * q3);
        c->b3 = 0.422205f * q3;
    }
    // B is what the three feedback weights leave over from 1, so the filter has unit gain and an
    // even area keeps its value through both passes.
    c->B = 1.0f - (c->b1 + c->b2 + c->b3) / c->b0;
}

// Slider values 0, 0.5 and 1 give 1, 3 and 5 scales. A NaN truncates to 0 and is clamped to 1.
int VX_RX_scaleCount(float p0) { return std::clamp(VX_truncSafe(1.0f + 4.0f * p0), 1, 16); }

int VX_RX_largestScale(int width, int height, float factor, bool luminance)
{
    // A twentieth of the longer side, held between 20 and 250: 4000 pixels give 200 and 6000 are
    // capped at 250. The factor counts only for luminance, where 0.25 turns the 4000 pixels into
    // 50.
    const int M = std::max(width, height);
    if (!luminance)
        return std::clamp(M / 20, 20, 250);
    return std::clamp(VX_truncSafe(float(M) * factor / 20.0f), 20, 250);
}

// ---------------------------------------------------------------- the recursive Gaussian

void VX_RX_gausssmooth(const float* in, float* out, int length, int step, const VX_RX_Coefs& c, float* w, float* y)
{
    if (length <= 0)
        return;
    const float inv = 1.0f / c.b0;
    // Shifting by three makes f[-3] to f[-1] valid, so the recursion needs no special case at the
    // start. Both w and y must therefore hold length + 3 values.
    float* f = w + 3;
    // The line is treated as if its first value continued outwards, so the edge does not darken
    // towards 0. The backward pass starts likewise from the last forward value.
    f[-3] = f[-2] = f[-1] = in[0];
    for (int n = 0; n < length; ++n)
        f[n] = c.B * in[size_t(n) * size_t(step)] + (c.b1 * f[n - 1] + c.b2 * f[n - 2] + c.b3 * f[n - 3]) * inv;
    y[length] = y[length + 1] = y[length + 2] = f[length - 1];
    // Running the same recursion backwards cancels the shift of the forward pass. The input has
    // been read completely by now, so out may be the same line as in.
    for (int n = length - 1; n >= 0; --n) {
        y[n] = c.B * f[n] + (c.b1 * y[n + 1] + c.b2 * y[n + 2] + c.b3 * y[n + 3]) * inv;
        out[size_t(n) * size_t(step)] = y[n];
    }
}

void VX_RX_gausssmooth_hor(const float* in, float* out, int length, const VX_RX_Coefs& c, float* w, float* y)
{
    VX_RX_gausssmooth(in, out, length, 1, c, w, y);
}

void VX_RX_task_gausssmooth(TaskFuncParams t)
{
    const RXTask& r = rec(t);
    int first, end;
    share(t, r.lines, first, end);
    // Each band uses its own pair of line buffers, band 3 taking 6 and 7, so the workers never
    // share filter state.
    float* w = r.lines2[2 * t.band];
    float* y = r.lines2[2 * t.band + 1];
    for (int l = first; l < end; ++l) {
        const size_t o = size_t(l) * size_t(r.linestep);
        if (r.step == 1)
            VX_RX_gausssmooth_hor(r.in + o, r.out + o, r.length, r.coefs, w, y);
        else
            VX_RX_gausssmooth(r.in + o, r.out + o, r.length, r.step, r.coefs, w, y);
    }
}

// ---------------------------------------------------------------- per-pixel phases

void VX_RX_task_preparebuffer(TaskFuncParams t)
{
    const RXTask& r = rec(t);
    int first, end;
    share(t, r.count, first, end);
    // Samples from 0 to 65535 become 1 to just under 257, so black has the logarithm 0 instead of
    // minus infinity.
    for (int i = first; i < end; ++i)
        r.plane[i] = float(r.source[3 * size_t(i) + size_t(r.channel)]) * 0.00390625f + 1.0f;
}

void VX_RXlum_task_preparebuffer(TaskFuncParams t)
{
    const RXTask& r = rec(t);
    const VX_Params* p = r.params;
    int first, end;
    // This phase is divided by rows, unlike the other per-pixel phases, so it needs RX.height and
    // not RX.count.
    share(t, r.height, first, end);
    for (size_t i = size_t(first) * size_t(r.width); i < size_t(end) * size_t(r.width); ++i) {
        const uint16_t* s = r.source + 3 * i;
        float L;
        if (r.colmap) {
            const uint16_t* m = r.colmap + 3 * i;
            // The map holds separate weights for each pixel, and the factor is 1/32767: weights
            // that add up to 32767 leave a grey at its own value.
            L = (float(m[0]) * s[0] + float(m[1]) * s[1] + float(m[2]) * s[2]) * 3.0518509e-05f;
        } else {
            L = p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2];
        }
        r.plane[i] = L * 0.00390625f + 1.0f;
    }
}

void VX_RX_task_sumfirst(TaskFuncParams t)
{
    const RXTask& r = rec(t);
    int first, end;
    share(t, r.count, first, end);
    for (int i = first; i < end; ++i)
        r.logsum[3 * size_t(i) + size_t(r.channel)] = logf(r.plane[i]);
}

void VX_RX_task_sum(TaskFuncParams t)
{
    const RXTask& r = rec(t);
    int first, end;
    share(t, r.count, first, end);
    for (int i = first; i < end; ++i)
        r.logsum[3 * size_t(i) + size_t(r.channel)] += logf(r.plane[i]);
}

void VX_RXlum_task_sumfirst(TaskFuncParams t) { VX_RX_task_sumfirst(t); }
void VX_RXlum_task_sum(TaskFuncParams t) { VX_RX_task_sum(t); }

namespace
{
// Colour restoration: the channel's log ratio against the pixel's channel sum
// times its log against the mean of its surround logs (per channel, or the
// luminance plane's in logsum[3i + 2] with small values raised to 8).
template <bool Lum> void saturateRange(const TaskFuncParams& t)
{
    const RXTask& r = rec(t);
    const float inv = 1.0f / float(r.scales);
    int first, end;
    share(t, r.count, first, end);
    for (int i = first; i < end; ++i) {
        const uint16_t* s = r.source + 3 * size_t(i);
        float* l = r.logsum + 3 * size_t(i);
        // The loop overwrites slot 2 with the blue result, so the luminance sum is taken out
        // first.
        const float S = l[2];
        // The 3 matches the 1 added to each channel below and keeps the logarithm finite for a
        // black pixel.
        const float T = logf(float(s[0]) + float(s[1]) + float(s[2]) + 3.0f);
        for (int c = 0; c < 3; ++c) {
            float v = float(s[c]) + 1.0f;
            if (Lum && v <= 7.0f)
                v = 8.0f;
            // For a grey pixel the first factor is log(128/3), about 3.75. In an even grey area of
            // 25600 the second is log(25601) less the surround's log(101), about 5.54, so the
            // result is about 20.8, close to the centre of the output window. Multiplying by inv
            // turns the sum over the scales into their mean.
            l[c] = (logf(128.0f * v) - T) * (logf(v) - (Lum ? S : l[c]) * inv);
        }
    }
}
} // namespace

void VX_RX_task_saturate(TaskFuncParams t) { saturateRange<false>(t); }
void VX_RXlum_task_saturate(TaskFuncParams t) { saturateRange<true>(t); }

void VX_RX_task_finalize(TaskFuncParams t)
{
    const RXTask& r = rec(t);
    const float scale = 65535.0f / r.range;
    int first, end;
    share(t, r.count, first, end);
    for (int j = first; j < end; ++j) {
        // With cvar 1 a value of 20.8 lands at about 41500. The limits are tested before the cast
        // because converting an out-of-range float is undefined; the negated test also turns a NaN
        // into 0.
        const float v = (r.logsum[j] - r.mini) * scale;
        r.retinex[j] = !(v > 0.0f) ? 0 : (v > 65535.0f ? 65535 : uint16_t(v));
    }
}

// ---------------------------------------------------------------- the stages

int VX_MultiscaleRetinex(const uint16_t* source, uint16_t* retinexpic, int width, int height, int channels, int scales,
                         float cvar, float start, float delta, int category)
{
    (void)channels; // always the three colour channels
    const int W = workers();
    const int n = std::clamp(scales, 1, 16);
    const int smax = VX_RX_largestScale(width, height, 1.0f, false);
    const size_t pixels = size_t(width) * size_t(height);
    Stage st;
    if (!st.get(pixels, W, std::max(width + 3, height + 3))) {
        const double t = VX_UI_GetActualTime();
        st.release();
        timing("FreeMem", t);
        return VX_OUTOFMEMORY;
    }
    const double t0 = VX_UI_GetActualTime();
    timing("memset", t0);
    VX_RX_retinex_scales_distribution(RetinexScales, n, smax);
    const double tStart = VX_UI_GetActualTime();

    // The reset discards the strength and params set by runRetinex, so the strength table has to
    // be finished before the stage starts.
    RX = RXTask{};
    RX.width = width;
    RX.height = height;
    RX.scales = n;
    RX.source = source;
    RX.retinex = retinexpic;
    RX.plane = st.plane;
    RX.logsum = st.logsum;
    RX.lines2 = st.lines;
    int m = 0;
    for (int c = 0; c < 3; ++c) {
        RX.channel = c;
        RX.count = int(pixels);
        // The plane is filled anew for each channel, because sumScales leaves it blurred.
        runPhase(VX_RX_task_preparebuffer);
        sumScales(n, c, st.planetmp, start, delta, category, m, 3 * n);
    }
    C_AddMessage(category, start + 0.7f * delta);
    timing("Smooth&Sum", tStart);

    const double t2 = VX_UI_GetActualTime();
    RX.count = int(pixels);
    // Saturate replaces the sums in logsum by its results, so it must wait until all three
    // channels are summed and may run only once.
    runPhase(VX_RX_task_saturate);
    C_AddMessage(category, start + 0.8f * delta);
    timing("Saturate", t2);

    stretchAndFinalize(cvar, start, delta, category, true);
    const double t3 = VX_UI_GetActualTime();
    st.release();
    timing("FreeMem", t3);
    return VX_SUCCESS;
}

int VX_MultiscaleLumRetinex(const uint16_t* source, uint16_t* retinexpic, int width, int height, int channels,
                            int scales, float f, float cvar, float start, float delta, int category,
                            const VX_Params* params, const uint16_t* colmap)
{
    (void)channels;
    const int W = workers();
    const int n = std::clamp(scales, 1, 16);
    const int smax = VX_RX_largestScale(width, height, f, true);
    const size_t pixels = size_t(width) * size_t(height);
    Stage st;
    if (!st.get(pixels, W, std::max(width + 3, height + 3)))
        return VX_OUTOFMEMORY;
    VX_RX_retinex_scales_distribution(RetinexScales, n, smax);

    RX = RXTask{};
    RX.width = width;
    RX.height = height;
    RX.scales = n;
    RX.source = source;
    // The map is used under the same condition under which runRetinex fills it. Otherwise it holds
    // only zeros and would make every luminance 0, so the weights in params are used instead.
    RX.colmap = VX_UI_GetAdaptiveLumPerPixelMode() > 0 ? colmap : nullptr;
    RX.retinex = retinexpic;
    RX.plane = st.plane;
    RX.logsum = st.logsum;
    RX.lines2 = st.lines;
    RX.params = params;
    runPhase(VX_RXlum_task_preparebuffer);
    int m = 0;
    // The single luminance plane is summed into slot 2, where the luminance version of saturate
    // expects it.
    sumScales(n, 2, st.planetmp, start, delta, category, m, n);
    C_AddMessage(category, start + 0.7f * delta);

    RX.count = int(pixels);
    runPhase(VX_RXlum_task_saturate);
    C_AddMessage(category, start + 0.8f * delta);
    stretchAndFinalize(cvar, start, delta, category, false);
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- strength table and final mix

void VX_TaskPre1_calcPixelRetinex(TaskFuncParams t)
{
    const float* s = t.params->p[5];
    VX_cubicSplineTable(t.y0, t.y1, VX_temp2_table, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                        s[11]);
    // The strength is multiplied into the curve once per table entry, which spares the blend a
    // multiplication per pixel. It is read from RX, which must therefore be set before this task
    // is dispatched.
    const float k = rec(t).strength;
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp2_table[i] *= k;
}

void VX_Task_calcPixelRetinex(TaskFuncParams t)
{
    VX_TM_BlendRows(t, [](float3 s, float3 rx) {
        // A is the share of the Retinex picture, looked up by the mean of the source channels: 0
        // keeps the source and 1 takes the Retinex colour whole.
        const float A = VX_temp2_table[VX_TM_Index((s.x + s.y + s.z) * 0.33333f)];
        return float3{s.x * (1.0f - A) + rx.x * A, s.y * (1.0f - A) + rx.y * A, s.z * (1.0f - A) + rx.z * A};
    });
}

// The short path for a plain layer at full opacity without shapes. It mixes the 16-bit values
// directly by the same table, and clamps because a curve outside 0 to 1 can push the mix out of
// range.
void VX_Task_calcPixelRetinex_Reduced(TaskFuncParams t)
{
    const VX_TM_TaskParamsV& r = *static_cast<const VX_TM_TaskParamsV*>(t.paramsv);
    const size_t w = size_t(r.sizex);
    for (size_t k = size_t(t.y0) * w; k < size_t(t.y1) * w; ++k) {
        const uint16_t* s = r.source + 3 * k;
        const uint16_t* x = r.work + 3 * k;
        const float A = VX_temp2_table[int((float(s[0]) + float(s[1]) + float(s[2])) * 0.33333f) & 0xFFFF];
        for (int c = 0; c < 3; ++c) {
            const float v = float(s[c]) * (1.0f - A) + float(x[c]) * A;
            r.dest[3 * k + size_t(c)] = !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : uint16_t(v));
        }
    }
}

namespace
{

int runRetinex(bool luminance, unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
               unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    if (!source || !dest || !params)
        return VX_ZEROPOINTER;
    if (width == 0 || height == 0)
        return VX_SUCCESS;
    // Besides the sides, the product is limited so that three values per pixel still fit the int
    // counts of the phases. It is formed in 64 bits, as 32 could wrap and slip under the limit.
    if (width > unsigned(INT32_MAX) / 4 || height > unsigned(INT32_MAX) / 4 ||
        uint64_t(width) * uint64_t(height) > uint64_t(INT32_MAX) / 3) {
        C_AddMessage(category, progressstart + progressdelta);
        return VX_OUTOFMEMORY;
    }
    const int w = int(width), h = int(height);
    const size_t pixels = size_t(w) * size_t(h);
    const float p0 = VX_RX_slider(params->p[0][0]);
    const float p1 = VX_RX_slider(params->p[1][0]);
    const float p2 = VX_RX_slider(params->p[2][0]);
    const float mode = params->p[6][0];
    const int layertype = mode >= 1.0f && mode < 1.0e6f ? int(mode) : 0;
    const float layeropa = params->p[6][1] * 0.01f;

    auto* retinexpic = static_cast<uint16_t*>(std::malloc(pixels * 6));
    uint16_t* colmap = luminance ? static_cast<uint16_t*>(std::calloc(pixels * 3, 2)) : nullptr;
    int status = VX_OUTOFMEMORY;
    if (retinexpic && (!luminance || colmap)) {
        if (luminance && VX_UI_GetAdaptiveLumPerPixelMode() > 0)
            VX_calcTMcalcColmap(source, colmap, w, h, int(srcBpp), int(dstBpp), 0.25f);
        RX = RXTask{};
        // For luminance the power lifts middle settings, 0.5 becoming about 0.57, while 0 and 1
        // stay put.
        RX.strength = luminance ? powf(p1, 0.8f) : p1;
        RX.params = params;
        TaskParams = TaskFuncParams{};
        TaskParams.paramsv = &RX;
        TaskParams.params = params;
        VX_DispatchBands(VX_TaskPre1_calcPixelRetinex, TaskParams, 65536, VX_idealThreadCount, VX_BANDS_ALL);

        // The first slider acts differently in the two modes. For luminance the scale count is
        // fixed at 2 and the slider moves the size factor from 0.25 to 2; for colour it chooses 1
        // to 5 scales. The third slider widens the output window in both.
        const int stage = luminance ? VX_MultiscaleLumRetinex(source, retinexpic, w, h, 3, 2,
                                                              1.75f * powf(p0, 1.5f) + 0.25f, 2.25f * p2 + 1.25f,
                                                              progressstart, progressdelta, category, params, colmap)
                                    : VX_MultiscaleRetinex(source, retinexpic, w, h, 3, VX_RX_scaleCount(p0),
                                                           1.0f + 1.5f * p2, progressstart, progressdelta, category);
        // Without its buffers the stage wrote no Retinex picture: the destination stays as it was.
        if (stage == VX_SUCCESS) {
            VX_calcPrepareGeometry(w, h, VX_TM_GEOMETRY_ROW, params);
            VX_TM_TaskParamsV& r = TaskParamsV_TM;
            r.sizex = w;
            r.sizey = h;
            r.source = source;
            r.dest = dest;
            r.work = retinexpic;
            r.layertype = layertype;
            r.layeropa = layeropa;
            TaskParams = TaskFuncParams{};
            // The blend tasks read a different record type from the Retinex phases. The cast from
            // void is unchecked, so the pointer must be switched from RX before they are
            // dispatched.
            TaskParams.paramsv = &TaskParamsV_TM;
            TaskParams.params = params;
            const bool full = layertype > 0 || layeropa < 1.0f || params->geometry_needed != 0;
            VX_DispatchBlocked(full ? VX_Task_calcPixelRetinex : VX_Task_calcPixelRetinex_Reduced, TaskParams, h,
                               VX_idealThreadCount * VX_idealThreadMultiplier, 0);
        }
        status = stage;
    }
    // Progress reaches its end on failure as well as on success, and both buffers are freed on
    // either path.
    C_AddMessage(category, progressstart + progressdelta);
    std::free(retinexpic);
    std::free(colmap);
    return status;
}

} // namespace

float VX_RX_slider(float v) { return v == v ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Converting a NaN or an out-of-range float to int is undefined, so NaN becomes 0 and the rest is
// held to one billion either way, which fits an int.
int VX_truncSafe(float v) { return v == v ? int(std::clamp(v, -1.0e9f, 1.0e9f)) : 0; }

int VX_calcPixelRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                        unsigned dstBpp, VX_Params* params)
{
    return runRetinex(false, width, height, source, dest, srcBpp, dstBpp, params);
}

int VX_calcPixelLumRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runRetinex(true, width, height, source, dest, srcBpp, dstBpp, params);
}

// Shadow and light balance: the mean colours of the darkest and the brightest
// few pixels become black and white, which widens the tonal range and takes
// colour casts out of the shadows and highlights.
#include "tone/VX_calc_tone.h"

#include "VX_settings.h"
#include "VX_tables.h"
#include "kernel/VX_pixelframe.h"

#include <cmath>

namespace
{

// One entry for each 16-bit value. It is also the stride between the red, green and blue tables
// that lie one after another in VX_itemp_table.
constexpr size_t kTable = 65536;

// runBalance fills this before the tasks start, and the tasks only read it. Since settings are
// doubled, 0.5 already gives full strength in stretchEnds; a higher one only enlarges the sampled
// groups.
struct BalanceRecord {
    VX_PixelFrame frame;
    float shadow[3]; // doubled shadow setting per channel
    float light[3];  // doubled light setting per channel
    float dark[3];   // dark level per channel
    float bright[3]; // light level per channel
};

// Shared by both drivers, so two balance runs must not overlap.
TaskFuncParams TaskParams;
BalanceRecord TaskParamsV;
// Brightness histogram of the sampling grid; one run at a time uses it.
int st_histogram[kTable];

const BalanceRecord& rec(const TaskFuncParams& tp) { return *static_cast<const BalanceRecord*>(tp.paramsv); }

// Stretch ends of channel c: the dark level moves to black by the shadow
// strength, the light level to white by the light strength.
inline void stretchEnds(const BalanceRecord& r, int c, float& lo, float& hi)
{
    // A strength of 0 leaves its end at 0 or 1. At t = 0.5 a light level of 0.8 gives hi = 0.4 +
    // 0.5 = 0.9.
    const float m = std::min(1.0f, r.shadow[c]);
    const float t = std::min(1.0f, r.light[c]);
    lo = r.dark[c] * m;
    hi = r.bright[c] * t + (1.0f - t);
    // Keeps the divisor hi - lo positive, for example when a flat picture gives equal dark and
    // light levels.
    if (lo >= hi)
        hi = lo + 0.001f;
}

// Here y0 and y1 bound table entries, not picture rows; each task fills the same range in all
// three channel tables.
void buildTables(TaskFuncParams tp)
{
    const BalanceRecord& r = rec(tp);
    for (int c = 0; c < 3; ++c) {
        float lo, hi;
        stretchEnds(r, c, lo, hi);
        int* t = VX_itemp_table + size_t(c) * kTable;
        for (int i = tp.y0; i < tp.y1; ++i) {
            const float v = (float(i) * VX_UNIT16 - lo) / (hi - lo);
            // Clamping keeps each entry within 16 bits, which the cast in reducedRows relies on.
            // The fraction is dropped: v = 0.25 gives 16383.
            t[i] = v < 0.0f ? 0 : v > 1.0f ? 65535 : int(v * 65535.0f);
        }
    }
}

// Computes the stretch directly in floats and does not read the tables. Results below 0 or above 1
// are handed to the frame as they are.
void fullRows(TaskFuncParams tp)
{
    const BalanceRecord& r = rec(tp);
    float lo[3], hi[3];
    for (int c = 0; c < 3; ++c)
        stretchEnds(r, c, lo[c], hi[c]);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef&) {
        return float3{(s.x - lo[0]) / (hi[0] - lo[0]), (s.y - lo[1]) / (hi[1] - lo[1]),
                      (s.z - lo[2]) / (hi[2] - lo[2])};
    });
}

// Looks the raw 16-bit values up, so buildTables must have finished for all entries first.
void reducedRows(TaskFuncParams tp)
{
    const BalanceRecord& r = rec(tp);
    const int* t = VX_itemp_table;
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [t](const VX_PixelRef& px, uint16_t* out) {
        out[0] = uint16_t(t[px.in[0]]);
        out[1] = uint16_t(t[kTable + px.in[1]]);
        out[2] = uint16_t(t[2 * kTable + px.in[2]]);
    });
}

void VX_TaskPre1_calcPixelBalanceShadowLight(TaskFuncParams tp) { buildTables(tp); }
void VX_Task_calcPixelBalanceShadowLight(TaskFuncParams tp) { fullRows(tp); }
void VX_Task_calcPixelBalanceShadowLight_reduced(TaskFuncParams tp) { reducedRows(tp); }
void VX_TaskPre1_calcPixelBalanceRGBShadowLight(TaskFuncParams tp) { buildTables(tp); }
void VX_Task_calcPixelBalanceRGBShadowLight(TaskFuncParams tp) { fullRows(tp); }
void VX_Task_calcPixelBalanceRGBShadowLight_reduced(TaskFuncParams tp) { reducedRows(tp); }

struct Groups {
    float dark[3];
    float bright[3];
};

// Mean colours of the darkest sh x 0.25 % and the brightest li x 0.25 % of a
// sampled grid of the picture.
Groups measureGroups(const uint16_t* src, int width, int height, float sh, float li)
{
    const int s = std::min(width, height);
    // Larger pictures are sampled more coarsely: 1200 x 800 has a short side of 800, so step 2 and
    // 600 x 400 = 240000 samples.
    const int step = s <= 500 ? 1 : s <= 1000 ? 2 : s <= 1500 ? 3 : 4;
    std::fill(st_histogram, st_histogram + kTable, 0);
    int64_t n = 0;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            const uint16_t* p = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
            const float A = float(int(p[0]) + int(p[1]) + int(p[2])) * 0.33333f;
            // The factor is just under a third, so pure white lands in bin 65534.
            ++st_histogram[A > 65535.0f ? 65535 : int(A)];
            ++n;
        }

    // For a doubled setting of 1 and 240000 samples the target is 600. A target of 0 is met at bin
    // 0, so only pure black can then join the dark group.
    const int64_t darkTarget = int64_t(sh * 0.0025f * float(n));
    int darkBin = 65535;
    int64_t count = 0;
    for (int i = 0; i < int(kTable); ++i) {
        count += st_histogram[i];
        if (count >= darkTarget) {
            darkBin = i;
            break;
        }
    }
    // The number of samples that may stay below the light group, about 239400 of 240000 for a
    // doubled setting of 1.
    const int64_t lightTarget = int64_t(float(n) * (1.0f - 0.0025f * li));
    int lightBin = 65535;
    count = n;
    for (; lightBin > 0; --lightBin) {
        // After the subtraction count holds the samples strictly below lightBin, so the walk down
        // stops at the first bin that leaves no more than the target beneath it.
        count -= st_histogram[lightBin];
        if (count <= lightTarget)
            break;
    }

    const float darkLevel = float(darkBin) / 65535.0f, lightLevel = float(lightBin) / 65535.0f;
    // Doubles keep the sums accurate over the many small values added.
    double dsum[3] = {0, 0, 0}, lsum[3] = {0, 0, 0};
    int64_t dn = 0, ln = 0;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            const float3 c = VX_pixelIn(src + (size_t(y) * size_t(width) + size_t(x)) * 3);
            const float L = (c.x + c.y + c.z) * 0.33333f;
            if (L <= darkLevel) {
                dsum[0] += c.x, dsum[1] += c.y, dsum[2] += c.z;
                ++dn;
            }
            // Tested independently of the dark group: in a picture with little range one pixel can
            // count in both.
            if (L >= lightLevel) {
                lsum[0] += c.x, lsum[1] += c.y, lsum[2] += c.z;
                ++ln;
            }
        }
    Groups g;
    for (int c = 0; c < 3; ++c) {
        // An empty group falls back to 0 or 1, which avoids a division by zero and leaves that end
        // of the stretch where it was.
        g.dark[c] = dn ? float(dsum[c] / double(dn)) : 0.0f;
        g.bright[c] = ln ? float(lsum[c] / double(ln)) : 1.0f;
    }
    return g;
}

int runBalance(const char* kernel, bool perChannel, VX_TaskFunc pre, VX_TaskFunc full, VX_TaskFunc reduced,
               unsigned width, unsigned height, unsigned short* source, unsigned short* destination, VX_Params* params)
{
    // A positive code ends the run early but counts as success; a negative one is passed on as the
    // error.
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    BalanceRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, kernel, int(width), int(height), source, destination, params);
    for (int c = 0; c < 3; ++c) {
        // Per channel, rows 0 and 1 hold red shadow and light, rows 2 and 3 green, rows 4 and 5
        // blue. Otherwise rows 0 and 1 serve all three channels.
        r.shadow[c] = 2.0f * params->p[perChannel ? 2 * c : 0][0];
        r.light[c] = 2.0f * params->p[perChannel ? 2 * c + 1 : 1][0];
    }
    // The groups are measured once for all channels, so the strongest setting decides their size.
    const float sh = std::max({r.shadow[0], r.shadow[1], r.shadow[2]});
    const float li = std::max({r.light[0], r.light[1], r.light[2]});
    const Groups g = measureGroups(source, r.frame.width, r.frame.height, sh, li);

    if (perChannel) {
        for (int c = 0; c < 3; ++c)
            r.dark[c] = g.dark[c], r.bright[c] = g.bright[c];
    } else {
        // Each group's colour is corrected by that group's own brightness.
        const float C = std::max(0.001f, std::min(std::max({g.dark[0], g.dark[1], g.dark[2]}), 0.999f));
        const float D = std::clamp(std::min({g.bright[0], g.bright[1], g.bright[2]}), 0.001f, 0.999f);
        for (int c = 0; c < 3; ++c) {
            // The exponent below 1 moves the dark level towards 0: with C = 0.2, a mean of 0.1
            // becomes 1 - 0.9^0.8, about 0.081. The light level likewise moves towards 1, so this
            // stretch is gentler than the per-channel one.
            r.dark[c] = 1.0f - std::pow(1.0f - g.dark[c], 1.0f - C);
            r.bright[c] = std::pow(g.bright[c], D);
        }
    }

    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    // The levels must be final by now, because the table tasks read them from the record, and the
    // reduced rows then read the tables.
    VX_PixelFrameRunTable(pre, TaskParams);
    VX_PixelFramePrepareShapes(r.frame);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, full, reduced);
    return VX_SUCCESS;
}

} // namespace

// One shadow and one light setting for all channels. The bytes per pixel are ignored: the source
// is read as three 16-bit values per pixel.
int VX_calcPixelBalanceShadowLight(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                   unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runBalance("VX_calcPixelBalanceShadowLight", false, VX_TaskPre1_calcPixelBalanceShadowLight,
                      VX_Task_calcPixelBalanceShadowLight, VX_Task_calcPixelBalanceShadowLight_reduced, width, height,
                      source, destination, params);
}

// Six settings, and the measured means are used directly as levels, so a colour cast is removed in
// full at full strength.
int VX_calcPixelBalanceRGBShadowLight(unsigned width, unsigned height, unsigned short* source,
                                      unsigned short* destination, unsigned /*srcBpp*/, unsigned /*dstBpp*/,
                                      VX_Params* params)
{
    return runBalance("VX_calcPixelBalanceRGBShadowLight", true, VX_TaskPre1_calcPixelBalanceRGBShadowLight,
                      VX_Task_calcPixelBalanceRGBShadowLight, VX_Task_calcPixelBalanceRGBShadowLight_reduced, width,
                      height, source, destination, params);
}

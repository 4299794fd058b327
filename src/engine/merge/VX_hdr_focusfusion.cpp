// Focus fusion in one sweep without weight maps: every result pixel is the
// mean of the exposures weighted by their 3 x 3 sharpness at that pixel.
#include "VX_calc_hdr.h"
#include "VX_math.h"
#include "VX_settings.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

namespace
{

constexpr float kInv65535 = 1.52590219e-05f;
// Added to a weight or used as its lower limit, so the sum of weights is never zero. Where no
// exposure shows any detail, all weights are equal and the result is the plain mean.
constexpr float kFloor = 0.001f;

// Holds borrowed pointers only. The result must not share memory with a picture, because the tasks
// still read a pixel's neighbours after that pixel has been written.
struct FusionSumsV {
    int width;
    int height;
    int count;
    uint16_t** pictures;
    uint16_t* result;
};

TaskFuncParams TaskParams;
FusionSumsV TaskParamsV;

inline const FusionSumsV& rec(const TaskFuncParams& p) { return *static_cast<const FusionSumsV*>(p.paramsv); }

// Element offsets of the 3 x 3 block around (x, y), rows and columns clamped; [4] is the centre.
inline void block(const FusionSumsV& r, int x, int y, size_t out[9])
{
    // At the picture border the clamped index repeats. For (0, 0) in a picture 10 pixels wide the
    // offsets are 0, 0, 3, 0, 0, 3, 30, 30, 33, so the repeated centre adds no difference.
    const int xs[3] = {std::max(0, x - 1), x, std::min(r.width - 1, x + 1)};
    const int ys[3] = {std::max(0, y - 1), y, std::min(r.height - 1, y + 1)};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            out[j * 3 + i] = 3 * (size_t(ys[j]) * size_t(r.width) + size_t(xs[i]));
}

// Grey sharpness: squared differences of R + G + B to the eight neighbours.
inline float greySharpness(const uint16_t* pic, const size_t o[9])
{
    const uint16_t* c = pic + o[4];
    const int pc = c[0] + c[1] + c[2];
    float q = 0.0f;
    for (int k = 0; k < 9; ++k) {
        if (k == 4)
            continue;
        const uint16_t* nb = pic + o[k];
        const float d = float(std::abs(nb[0] + nb[1] + nb[2] - pc)) * kInv65535 * 0.33333f;
        // The squares are summed without dividing by eight: a grey difference of 0.1 to all
        // neighbours gives 0.08.
        q += d * d;
    }
    return q;
}

inline uint16_t toChannel(float v) { return uint16_t(VX_clamp(v, 0.0f, 65535.0f)); }

// The result pixel at block centre o[4]: the exposures' mean weighted by `weight(a)`.
template <typename Weight> inline void meanPixel(const FusionSumsV& r, const size_t o[9], Weight&& weight)
{
    // Calls weight once per exposure, in order, and needs a positive total. Weights 0.081 and
    // 0.001 on values 30000 and 20000 give 2450 / 0.082, stored as 29878.
    float sum = 0.0f, c[3] = {0.0f, 0.0f, 0.0f};
    for (int a = 0; a < r.count; ++a) {
        const float w = weight(a);
        const uint16_t* v = r.pictures[a] + o[4];
        sum += w;
        for (int k = 0; k < 3; ++k)
            c[k] += w * float(v[k]);
    }
    uint16_t* out = r.result + o[4];
    for (int k = 0; k < 3; ++k)
        out[k] = toChannel(c[k] / sum);
}

// Weighted mean of the exposures with one weight per exposure from `weight(a, block)`.
template <typename Weight> void weightedMean(const TaskFuncParams& p, Weight&& weight)
{
    const auto& r = rec(p);
    size_t o[9];
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x) {
            block(r, x, y, o);
            meanPixel(r, o, [&](int a) { return weight(a, o); });
        }
}

// Weighted mean with the weights normalised between the smallest (or 0) and the largest q.
void normalisedMean(const TaskFuncParams& p, bool fromSmallest)
{
    const auto& r = rec(p);
    // Each call has its own buffer, so bands running side by side do not overwrite each other's
    // values. If the allocation fails, the band returns and its result rows keep their previous
    // content.
    std::unique_ptr<float[]> q(new (std::nothrow) float[size_t(r.count)]);
    if (!q)
        return;
    size_t o[9];
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x) {
            block(r, x, y, o);
            float lo = 0.0f, hi = 0.0f;
            for (int a = 0; a < r.count; ++a) {
                q[a] = greySharpness(r.pictures[a], o);
                lo = a == 0 ? q[a] : std::min(lo, q[a]);
                hi = a == 0 ? q[a] : std::max(hi, q[a]);
            }
            if (!fromSmallest)
                lo = 0.0f;
            // For q of 0.02, 0.05 and 0.08 the weights are 0.001, 0.5 and 1 when counted from the
            // smallest, but 0.25, 0.625 and 1 when counted from zero. The floor on m covers
            // equally sharp exposures, where hi - lo is zero.
            const float m = std::max(kFloor, hi - lo);
            meanPixel(r, o, [&](int a) { return std::max(kFloor, (q[a] - lo) / m); });
        }
}

// The tasks dereference every picture without checking, so one null entry rejects the whole call
// before any work starts.
bool validPictures(uint16_t** pictures, uint16_t* result, int width, int height, int count)
{
    if (!pictures || !result || width <= 0 || height <= 0 || count <= 0)
        return false;
    for (int a = 0; a < count; ++a)
        if (!pictures[a])
            return false;
    return true;
}

} // namespace

void VX_task_calcFusionSums_sharpness(TaskFuncParams p)
{
    const auto& r = rec(p);
    weightedMean(p, [&](int a, const size_t* o) { return greySharpness(r.pictures[a], o) + kFloor; });
}

// Weights each channel by its own sharpness instead of sharing one grey weight. Red may therefore
// come mostly from one exposure and blue from another, and each channel needs its own sum to
// divide by.
void VX_task_calcFusionSums_rgbsharpness(TaskFuncParams p)
{
    const auto& r = rec(p);
    size_t o[9];
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x) {
            block(r, x, y, o);
            float sum[3] = {0.0f, 0.0f, 0.0f}, c[3] = {0.0f, 0.0f, 0.0f};
            for (int a = 0; a < r.count; ++a) {
                const uint16_t* pic = r.pictures[a];
                const uint16_t* v = pic + o[4];
                for (int ch = 0; ch < 3; ++ch) {
                    float w = kFloor;
                    for (int k = 0; k < 9; ++k) {
                        if (k == 4)
                            continue;
                        const float d = float(std::abs(int(pic[o[k] + size_t(ch)]) - int(v[ch]))) * kInv65535;
                        w += d * d;
                    }
                    sum[ch] += w;
                    c[ch] += w * float(v[ch]);
                }
            }
            uint16_t* out = r.result + o[4];
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = toChannel(c[ch] / sum[ch]);
        }
}

// Copies the pixel of the sharpest exposure unchanged, without blending, so neighbouring result
// pixels can come from different exposures.
void VX_task_calcFusionSums_maxsharpness(TaskFuncParams p)
{
    const auto& r = rec(p);
    size_t o[9];
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x) {
            block(r, x, y, o);
            int best = 0;
            float bestW = -1.0f;
            for (int a = 0; a < r.count; ++a) {
                const float w = greySharpness(r.pictures[a], o) + kFloor;
                // The strict comparison lets the earliest exposure win a tie, so exposure 0 is
                // used in flat areas. Starting bestW at -1 guarantees that exposure 0 is accepted
                // first.
                if (w > bestW) {
                    bestW = w;
                    best = a;
                }
            }
            std::copy_n(r.pictures[best] + o[4], 3, r.result + o[4]);
        }
}

void VX_task_calcFusionSums_normmaxsharpness(TaskFuncParams p) { normalisedMean(p, false); }
void VX_task_calcFusionSums_normminmaxsharpness(TaskFuncParams p) { normalisedMean(p, true); }

void VX_HDR_RunFusionSums(void (*task)(TaskFuncParams), uint16_t** pictures, uint16_t* result, int width, int height,
                          int count)
{
    if (!task || !validPictures(pictures, result, width, height, count))
        return;
    // The record and task parameters are shared statics, so the lock is taken before they are
    // filled and held until the function returns. Invalid input leaves before this point, without
    // locking and without touching the result.
    VX_EngineLock lock(VX_EngineMutex());
    TaskParamsV = FusionSumsV{width, height, count, pictures, result};
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &TaskParamsV;
    VX_DispatchBands(task, TaskParams, height, std::max(1, VX_idealThreadCount), VX_BANDS_ALL);
}

void VX_MT_calcFusionSums(uint16_t** pictures, uint16_t* result, int width, int height, int count)
{
    // The default fusion weights each channel separately.
    VX_HDR_RunFusionSums(VX_task_calcFusionSums_rgbsharpness, pictures, result, width, height, count);
}

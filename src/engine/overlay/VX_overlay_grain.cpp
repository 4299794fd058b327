// Film grain: add, fractal and analog grain. Each builds a grain picture of
// its own (noise map, grain map, layer map), tabulates the luminance masking
// curve and then adds one signed grain value per pixel in a row pass that
// writes the destination directly: every pixel is read before it is written,
// so the grain runs in place. The patterns depend on the controls and the
// picture size only, never on the number of workers.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_frame.h"

#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_ownvalues.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_blur.h"
#include "image/VX_spline.h"
#include "kernel/VX_kerneltable.h"
#include "merge/VX_calc_hdr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{

// What filling a buffer with the byte 0x7F gives: the grain maps' zero.
constexpr int kNeutral = 32639;
// Values of one pixel lie side by side in the layer map, so pixel i, layer k sits at i x 7 + k.
// The noise tasks take the same stride from their band count, so that count must equal this
// constant.
constexpr int kLayers = 7;
// Start of the fractal and the analog pattern: with it, equal controls and an equal picture size
// give the same grain on every run.
constexpr int kFixedSeed = 305419896;
// Re-seedings beyond this come only from controls far outside 0..1; they
// would keep the driver busy for minutes.
constexpr int kMaxReseed = 1000000;

// The state one run shares with its tasks. The driver fills it before posting the tasks that read
// a field, and the tasks write through its pointers but leave the record itself alone. The
// pointers own nothing: the buffers belong to the driver or are shared.
struct GrainRecord {
    VX_OverlayFrame frame;
    int curveRow = 0;
    int lum[3] = {0, 0, 0}; // luminance weights x 16383
    // Kept within -32767..32767, so that every noise value fits 16 signed bits.
    int amplitude = 0;
    int16_t* noise = nullptr;   // add grain: smoothed noise; fractal grain: level noise
    uint16_t* map = nullptr;    // fractal grain map
    uint16_t* layers = nullptr; // analog grain: seven values per pixel
    // fractal grain level
    int lw = 0, lh = 0;
    // analog grain
    const uint16_t* stamp = nullptr; // green of the grain texture
    int tw = 0, th = 0;
    float radius = 1.0f;
    float quantum = 0.0f; // stamp strength per random step
    // Channel strengths of the grain, where 16384 stands for 1.0.
    int colour[3] = {16384, 16384, 16384};
};

// One static pair serves all three drivers, so two grain runs must not overlap in time.
TaskFuncParams TaskParams;
GrainRecord TaskParamsV;

const GrainRecord& rec(const TaskFuncParams& tp) { return *static_cast<const GrainRecord*>(tp.paramsv); }

// Takes 64 bits so that a sum of pixel and grain is complete before it is limited.
int clampInt(int64_t v, int lo, int hi) { return int(std::min<int64_t>(hi, std::max<int64_t>(lo, v))); }

int reseedCount(float v) { return clampInt(VX_truncToInt(v), 0, kMaxReseed); }

// Index of the masking curve: the pixel's luminance in 16 bits.
inline size_t lumIndex(const GrainRecord& r, const uint16_t* in)
{
    // The weights are scaled by 16383 but divided by 16384, so a full weight on one channel turns
    // 65535 into 65531. The mask keeps the index inside the 65536 entries for weights of any size;
    // it wraps and does not clamp.
    const int64_t l = int64_t(r.lum[0]) * in[0] + int64_t(r.lum[1]) * in[1] + int64_t(r.lum[2]) * in[2];
    return size_t((l >> 14) & 0xFFFF);
}

// ---------------------------------------------------------------- shared passes

void curveTask(const TaskFuncParams& tp)
{
    // Each stripe writes its own entries y0..y1-1 of both tables, so stripes can run side by side.
    // The curve row must be in the record before they are posted.
    const float* c = tp.params->p[rec(tp).curveRow];
    VX_cubicSplineTable(tp.y0, tp.y1, VX_temp_table, -0.01f, c[2], c[4], c[6], c[8], 1.01f, c[1], c[3], c[5], c[7],
                        c[9], c[11]);
    // The integer twin, 1.0 being 16384, is what the reduced task reads. It is made from the float
    // entries of the same stripe and so has to follow them.
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_itemp_table[i] = int(VX_temp_table[i] * 16384.0f);
}

// Rows of the full task: grain(pixel index, channel) gives the signed grain value.
template <class Grain> void fullRows(const GrainRecord& r, int y0, int y1, Grain&& grain)
{
    // The curve value K mixes per channel: 0 keeps the incoming colour s, 1 takes the grained
    // pixel, values between blend. The grain is added to the stored 16-bit value and limited
    // there, before it is scaled to 0..1.
    VX_PixelFrameFullRows(r.frame.geo.px, y0, y1, [&](float3 s, const VX_PixelRef& px) {
        // px.i counts channel values, three to a pixel, while the grain maps hold their data per
        // pixel.
        const size_t pixel = px.i / 3;
        const float K = VX_temp_table[lumIndex(r, px.in)];
        float e[3];
        const float sc[3] = {s.x, s.y, s.z};
        for (int c = 0; c < 3; ++c) {
            const int N = clampInt(int64_t(px.in[c]) + grain(pixel, c), 0, 65535);
            e[c] = sc[c] * (1.0f - K) + float(N) * K * VX_UNIT16;
        }
        return float3{e[0], e[1], e[2]};
    });
}

// Integer form of the full rows. With a curve value of 8192 (one half), a channel at 1000 and a
// grain of +200, the result is (8192 x 1200 + 8192 x 1000) >> 14 = 1100.
template <class Grain> void reducedRows(const GrainRecord& r, int y0, int y1, Grain&& grain)
{
    VX_PixelFrameReducedRows(r.frame.geo.px, y0, y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const size_t pixel = px.i / 3;
        const int64_t w = VX_itemp_table[lumIndex(r, px.in)];
        // All three channels are copied before the first write, since out and px.in are the same
        // memory when the grain runs in place.
        const int64_t C[3] = {px.in[0], px.in[1], px.in[2]};
        for (int c = 0; c < 3; ++c) {
            const int64_t N = clampInt(C[c] + grain(pixel, c), 0, 65535);
            out[c] = uint16_t((w * N + (16384 - w) * C[c]) >> 14);
        }
    });
}

// Has to come before the row pass, which looks up every pixel in the tables filled here.
void curvePass(GrainRecord& r, VX_Params* params, VX_TaskFunc task, int curveRow)
{
    r.curveRow = curveRow;
    VX_OverlayRunTable(task, TaskParams, &TaskParamsV, params);
}

void setLuminance(GrainRecord& r, const VX_Params* params)
{
    r.lum[0] = VX_truncToInt(params->lumr * 16383.0f);
    r.lum[1] = VX_truncToInt(params->lumg * 16383.0f);
    r.lum[2] = VX_truncToInt(params->lumb * 16383.0f);
}

// A pass over `rows` rows in the frame's blocks, reporting nothing.
void silentRows(VX_TaskFunc task, int rows)
{
    // The number of blocks follows the worker count, so a task run this way must give the same
    // result for any split of the rows.
    TaskParams = VX_PixelFrameTask(TaskParamsV.frame.geo.px.params, &TaskParamsV);
    VX_PixelFrameRunBlocks(task, TaskParams, rows,
                           std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier),
                           VX_FrameCadence{0, false});
}

// Seeds streams 0..count-1 from the global generator, each re-seeded n times.
void seedStreams(int count, int n)
{
    for (int i = 0; i < count; ++i) {
        // Two separate statements fix the order of the draws. Inside one expression the compiler
        // could choose it, and the seeds would no longer be reproducible. The halves are joined in
        // unsigned arithmetic, where overflow wraps by definition.
        const int hi = VX_rand();
        const int lo = VX_rand();
        VX_UI_SetArrayRandomSeed(i, int(uint32_t(hi) * 65536u + uint32_t(lo)));
        for (int k = 0; k < n; ++k) {
            // Each round replaces the stream's seed with two of its own draws, so a slider step
            // selects a different but repeatable pattern.
            const int a = VX_ArrayRand(i);
            const int b = VX_ArrayRand(i);
            VX_UI_SetArrayRandomSeed(i, int(uint32_t(a) * 65536u + uint32_t(b)));
        }
    }
}

// One linear congruential step: it advances the caller's seed and returns 15 bits of it, 0..32767.
// From seed 1 the state becomes 2745024 and the result is 41.
inline int stepSeed(uint32_t& seed)
{
    seed = seed * 214013u + 2531011u;
    return int((seed >> 16) & 32767u);
}

// ---------------------------------------------------------------- add grain

void VX_TaskPre1_calcPixelAddGrain(TaskFuncParams tp) { curveTask(tp); }

// Noise from the position and the global seed: any band split gives the same map.
void VX_TaskPre2_calcPixelAddGrain(TaskFuncParams tp)
{
    const GrainRecord& r = rec(tp);
    const int w = r.frame.geo.px.width;
    const uint32_t S = uint32_t(VX_CurrentRandomSeed()) * 2134756169u;
    const int A = r.amplitude;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const uint32_t uy = uint32_t(y);
        // a and b are linear in x, with a start and a step that depend on the row alone. Adding
        // the step per pixel gives the same value as evaluating them at x. Their product plus the
        // seed term is taken modulo 2^32, hence the unsigned types.
        uint32_t a = 667927u * uy + 12639234u;
        uint32_t b = 7u * uy + 236u;
        const uint32_t da = 51379u * uy + 565169u, db = uy + 17u;
        int16_t* out = r.noise + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x, a += da, b += db) {
            const uint32_t h = a * b + S;
            const int v = int((h >> 16) & 32767u);
            // Maps 0..32767 onto a signed range around zero: with A = 1000, v = 0 gives -1000,
            // 16384 gives 0 and 32767 gives 999. The limit on A keeps the product within int, as
            // 32767 x 2 x 32767 = 2147352578.
            out[x] = int16_t(((v * 2 * A) >> 15) - A);
        }
    }
}

void VX_Task_calcPixelAddGrain(TaskFuncParams tp)
{
    const GrainRecord& r = rec(tp);
    // The channel is ignored: red, green and blue get the same offset, so this grain has no colour
    // of its own.
    fullRows(r, tp.y0, tp.y1, [&](size_t i, int) { return int64_t(r.noise[i]); });
}

void VX_Task_calcPixelAddGrainReduced(TaskFuncParams tp)
{
    const GrainRecord& r = rec(tp);
    reducedRows(r, tp.y0, tp.y1, [&](size_t i, int) { return int64_t(r.noise[i]); });
}

// ---------------------------------------------------------------- fractal grain

void VX_TaskPre1_calcPixelFractalGrain(TaskFuncParams tp) { curveTask(tp); }

// Level noise of the eighth `band` of the level rows, from its own stream.
void VX_TaskPre2_calcPixelFractalGrain(TaskFuncParams tp)
{
    const GrainRecord& r = rec(tp);
    // A local copy: the stored seed stays as it was, so every level starts its eight streams from
    // the same point. Values are drawn in sequence through the band, which ties the pattern to the
    // band limits.
    uint32_t seed = uint32_t(VX_arrayrandomseed[tp.band]);
    const int A = r.amplitude;
    // The level is packed with lw values per row, not with the picture's width. At A = 1000 a draw
    // of 0 gives -1000 and one of 32767 gives 999.
    for (size_t i = size_t(tp.y0) * size_t(r.lw), end = size_t(tp.y1) * size_t(r.lw); i < end; ++i)
        r.noise[i] = int16_t(((stepSeed(seed) * A) >> 14) - A);
}

void VX_Task_calcPixelFractalGrainAddToMap(TaskFuncParams tp)
{
    const GrainRecord& r = rec(tp);
    // Sums of many levels saturate at 0 and 65535; a wrapped value would turn the brightest grain
    // into the darkest.
    for (size_t i = size_t(tp.y0) * size_t(r.lw), end = size_t(tp.y1) * size_t(r.lw); i < end; ++i)
        r.map[i] = uint16_t(clampInt(int(r.map[i]) + r.noise[i], 0, 65535));
}

void VX_Task_calcPixelFractalGrain(TaskFuncParams tp)
{
    const GrainRecord& r = rec(tp);
    // The map is indexed by picture pixel, which fits because the last level, b = 0, has the size
    // of the picture. An entry still at the neutral value adds nothing.
    fullRows(r, tp.y0, tp.y1, [&](size_t i, int) { return int64_t(r.map[i]) - kNeutral; });
}

void VX_Task_calcPixelFractalGrainReduced(TaskFuncParams tp)
{
    const GrainRecord& r = rec(tp);
    reducedRows(r, tp.y0, tp.y1, [&](size_t i, int) { return int64_t(r.map[i]) - kNeutral; });
}

// ---------------------------------------------------------------- analog grain

void VX_TaskPre1_calcPixelAnalogGrain(TaskFuncParams tp) { curveTask(tp); }

// Index of a stamp coordinate within 0..size-1: stamps wrap around the
// picture, also where the picture is smaller than the stamp.
inline size_t wrapped(int64_t v, int64_t size)
{
    // The C++ remainder takes the sign of its left operand, so -3 in a width of 100 stays -3 and
    // needs the correction to 97.
    v %= size;
    return size_t(v < 0 ? v + size : v);
}

// Layer `band` of the layer map: the grain texture stamped, mirrored, at
// jittered grid points with a random strength of either sign.
void VX_Task_calcPixelAnalogGrainNoiseMap(TaskFuncParams tp)
{
    const GrainRecord& r = rec(tp);
    const int k = tp.band;
    // The band count doubles as the number of values per pixel in the layer map.
    const int stride = std::max(1, tp.bands);
    const int w = r.frame.geo.px.width, h = r.frame.geo.px.height;
    float rk = r.radius;
    // Pulls the radius towards 1, one step more per layer, so later layers are finer: a radius of
    // 10 gives 9.1 for layer 0 and 8.29 for layer 1.
    for (int i = 0; i <= k; ++i)
        rk = 0.9f * rk + 0.1f;
    // Also true for NaN. The layer then keeps its neutral fill and adds no grain.
    if (!(rk >= 1.0f))
        return;
    uint32_t seed = uint32_t(VX_arrayrandomseed[k]);
    // Texture columns per picture pixel: the stamp's width of 2 x rk covers the whole texture.
    const float u = (1.0f / rk) * (float(r.tw) * 0.5f);
    const float uy = (float(r.th) * 0.5f) * (1.0f / rk);
    const int maxSide = int(2.0f * rk) + 3;
    std::vector<size_t> mapCol, texCol;
    mapCol.reserve(size_t(maxSide));
    texCol.reserve(size_t(maxSide));
    // The grid points lie one stamp width apart and start a radius outside the picture, so that
    // stamps also reach over its edges.
    for (float B = -rk; B < float(h) + rk; B += 2.0f * rk) {
        for (float C = -rk; C < float(w) + rk; C += 2.0f * rk) {
            // Three draws per grid point in a fixed order: horizontal shift, vertical shift,
            // strength. The shifts move the stamp by up to about one radius either way.
            const int w1 = stepSeed(seed), w2 = stepSeed(seed), w3 = stepSeed(seed);
            const float cx = float(w1 - 16383) * (rk * (1.0f / 16384.0f)) + C;
            const float cy = float(w2 - 16383) * (rk * (1.0f / 16384.0f)) + B;
            const int64_t a = VX_truncToInt(float(w3 - 16383) * r.quantum);
            const int x0 = VX_truncToInt(cx - rk), x1 = VX_truncToInt(cx + rk);
            const int y0 = VX_truncToInt(cy - rk), y1 = VX_truncToInt(cy + rk);
            mapCol.clear();
            texCol.clear();
            // Runs from the far side of the texture downwards, which mirrors the stamp. With rk =
            // 10 and a texture 200 wide, t starts near 200 and falls by 10 per pixel; the clamp
            // turns the 200 into column 199.
            float t = (cx - float(x0)) * u + float(r.tw) / 2.0f;
            for (int x = x0; x <= x1 && int(mapCol.size()) < maxSide; ++x, t -= u) {
                mapCol.push_back(wrapped(x, w));
                texCol.push_back(size_t(std::clamp(VX_truncToInt(t), 0, r.tw - 1)));
            }
            float ty = (cy - float(y0)) * uy + float(r.th) / 2.0f;
            for (int y = y0; y <= y1 && y - y0 < maxSide; ++y, ty -= uy) {
                const size_t row = wrapped(y, h) * size_t(w);
                const uint16_t* tex = r.stamp + size_t(std::clamp(VX_truncToInt(ty), 0, r.th - 1)) * size_t(r.tw);
                for (size_t j = 0; j < mapCol.size(); ++j) {
                    // Each task touches just the k-th value of a pixel, so the seven tasks share
                    // one buffer without writing to the same element.
                    uint16_t& v = r.layers[(row + mapCol[j]) * size_t(stride) + size_t(k)];
                    // A negative step relies on wrapping: -5 becomes 65531, and 32639 + 65531 is
                    // 32634 modulo 65536.
                    v = uint16_t(v + uint16_t((int64_t(tex[texCol[j]]) * a) >> 14));
                }
            }
        }
    }
}

// Adds up the deviations of the seven layers from neutral. If each layer holds 32739, M is 700,
// and a channel strength of 8192 makes it 350.
inline int64_t analogGrain(const GrainRecord& r, size_t i, int c)
{
    const uint16_t* l = r.layers + i * kLayers;
    int64_t M = -int64_t(kLayers) * kNeutral;
    for (int k = 0; k < kLayers; ++k)
        M += l[k];
    return (int64_t(r.colour[c]) * M) >> 14;
}

void VX_Task_calcPixelAnalogGrain(TaskFuncParams tp)
{
    const GrainRecord& r = rec(tp);
    fullRows(r, tp.y0, tp.y1, [&](size_t i, int c) { return analogGrain(r, i, c); });
}

void VX_Task_calcPixelAnalogGrainReduced(TaskFuncParams tp)
{
    const GrainRecord& r = rec(tp);
    reducedRows(r, tp.y0, tp.y1, [&](size_t i, int c) { return analogGrain(r, i, c); });
}

// Memory from malloc must go back through free, not through delete.
template <class T> struct FreeDeleter {
    void operator()(T* p) const { std::free(p); }
};
template <class T> using Owned = std::unique_ptr<T, FreeDeleter<T>>;
// Gives an empty pointer when memory runs out. The contents are not initialised, so a pass has to
// fill the buffer before another reads it.
template <class T> Owned<T> allocate(size_t count) { return Owned<T>(static_cast<T*>(std::malloc(count * sizeof(T)))); }

} // namespace

// Runs the curve table, raw noise, smoothing of the noise in place and the row pass, in this
// order, since each step reads what an earlier one left.
int VX_calcPixelAddGrain(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    GrainRecord& r = TaskParamsV;
    r = GrainRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, "VX_calcPixelAddGrain", 3, VX_OVERLAY_UNTEXTURED, width, height, source, destination,
                         params, false, status))
        return status;
    std::srand(unsigned(VX_UI_GetRandomSeed()));
    const size_t pixels = size_t(width) * size_t(height);
    Owned<int16_t> noise = allocate<int16_t>(pixels);
    if (!noise)
        return VX_OUTOFMEMORY;
    r.noise = noise.get();
    setLuminance(r, params);
    VX_OverlayPrepareShapes(r.frame);
    curvePass(r, params, VX_TaskPre1_calcPixelAddGrain, 2);

    const auto& p = params->p;
    const float side = float(std::max(width, height));
    // Strength grows with the longer side, so the grain looks alike at other picture sizes: a
    // control of 0.5 gives 16384 at 4000 pixels and 8192 at 2000.
    r.amplitude = std::clamp(VX_truncToInt(1.0f + p[0][0] * 32766.0f * side / 4000.0f), -32767, 32767);
    silentRows(VX_TaskPre2_calcPixelAddGrain, int(height));

    // The smoothing radius scales with the longer side too. At 4000 pixels a control of 1 gives 95
    // and three passes, while 0.02 gives 0.92, which is raised to 1 with one pass.
    const float want = 0.05f * p[1][0] * side * 0.48f - 1.0f;
    const float rho = want > 1.0f ? want : 1.0f; // NaN smooths as little as possible
    const int passes = rho < 2.0f ? 1 : rho < 3.0f ? 2 : 3;
    if (VX_UI_GetPanoramaMode() != 0) {
        std::unique_ptr<VX_Params> P(new (std::nothrow) VX_Params{});
        // If this small block cannot be allocated, the noise stays unsmoothed and the run goes on.
        if (P) {
            P->p[0][0] = rho;
            P->p[1][0] = float(passes);
            VX_BlurSignedShortBufferNoClip(int(width), int(height), r.noise, r.noise, 2, 2, P.get());
        }
    } else {
        VX_MT_BlurSignedShortBufferKernelSize(VX_truncToInt(rho), passes, int(width), int(height), r.noise, r.noise, 2,
                                              2);
    }
    VX_OverlayRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelAddGrain, VX_Task_calcPixelAddGrainReduced,
                  VX_OVERLAY_EVERY_8TH);
    // The record is static and outlives the buffer, which is freed on return.
    r.noise = nullptr;
    return VX_SUCCESS;
}

// Builds the map from coarse to fine: noise of a level is added, the sum is enlarged to the size
// of the next level, and so on down to the full picture.
int VX_calcPixelFractalGrain(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    GrainRecord& r = TaskParamsV;
    r = GrainRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, "VX_calcPixelFractalGrain", 4, VX_OVERLAY_UNTEXTURED, width, height, source,
                         destination, params, false, status))
        return status;
    const auto& p = params->p;
    VX_UI_SetRandomSeed(kFixedSeed);
    // These draws are thrown away, but their number decides where the stream seeds start; another
    // count would change every pattern.
    for (int i = 0; i < 17351; ++i)
        VX_rand();
    seedStreams(8, reseedCount(1000.0f * p[1][0]));

    const size_t pixels = size_t(width) * size_t(height);
    Owned<int16_t> level = allocate<int16_t>(pixels);
    Owned<uint16_t> zoom = allocate<uint16_t>(pixels * 3);
    Owned<uint16_t> map = allocate<uint16_t>(pixels);
    if (!level || !zoom || !map)
        return VX_OUTOFMEMORY;
    r.noise = level.get();
    r.map = map.get();
    setLuminance(r, params);
    VX_OverlayPrepareShapes(r.frame);
    curvePass(r, params, VX_TaskPre1_calcPixelFractalGrain, 3);

    const int L = VX_truncToInt(50.0f * p[2][0]);
    std::fill(r.map, r.map + pixels, uint16_t(kNeutral));
    const int A0 = std::min(32767, VX_truncToInt(std::pow(p[0][0], 0.75f) * 32766.0f + 1.0f));
    // The more levels add up, the weaker each becomes: 16 levels divide the strength by 5, so
    // 32767 becomes 6553.
    r.amplitude = std::clamp(VX_truncToInt(float(A0) / (std::pow(float(L), 0.5f) + 1.0f)), -32767, 32767);
    const int W = int(width), H = int(height);
    // Levels coarser than the picture's shorter side have no pixels; start below them.
    for (int b = std::min(L, std::min(W, H)); b >= 0; --b) {
        // The enlarged size of level b equals the size of level b - 1: a width of 1000 at b = 4
        // gives lw = 200 and nw = 250, and b = 3 starts with lw = 250. The max avoids a division
        // by zero at b = 0.
        const int lw = W / (b + 1), lh = H / (b + 1);
        const int nw = W / std::max(1, b), nh = H / std::max(1, b);
        // Sizes grow as b falls, so skipped levels come first, while the map is still uniform. A
        // picture of 15 pixels or less on a side skips them all and gets no grain.
        if (lw <= 15 || lh <= 15 || nw <= 15 || nh <= 15)
            continue;
        r.lw = lw;
        r.lh = lh;
        TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
        TaskParams.bands = 8;
        // Eight bands whatever the worker count, because each has its own random stream.
        // Neighbours share the same limit expression, so no row is missed or done twice.
        for (int j = 0; j < 8; ++j) {
            TaskParams.band = j;
            TaskParams.y0 = std::max(0, int(float(j) * 0.125f * float(lh)));
            TaskParams.y1 = std::min(lh, int(float(j + 1) * 0.125f * float(lh)));
            C_AddTask(VX_TaskPre2_calcPixelFractalGrain, TaskParams);
        }
        // The level noise must be complete before it is added, and lw and lh may not change while
        // tasks still read them.
        C_WaitTasks();
        silentRows(VX_Task_calcPixelFractalGrainAddToMap, lh);
        if (b > 0) {
            VX_MT_zoomWeightBufferInterpolate(r.map, zoom.get(), float(nw), float(nh), float(nw), float(lw), float(lh),
                                              0.0f, 0.0f, float(lw), float(lh));
            std::memcpy(r.map, zoom.get(), size_t(nw) * size_t(nh) * sizeof(uint16_t));
        }
    }
    C_AddMessage(category, progressstart + progressdelta);
    VX_OverlayRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelFractalGrain,
                  VX_Task_calcPixelFractalGrainReduced, VX_OVERLAY_EVERY_8TH);
    r.noise = nullptr;
    r.map = nullptr;
    return VX_SUCCESS;
}

int VX_calcPixelAnalogGrain(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    GrainRecord& r = TaskParamsV;
    r = GrainRecord{};
    // Without a block there is no slot to ask for; the frame then reports the null block.
    const int slot = params ? VX_overlaySlot(900, 17, params->p[0][0]) : VX_OVERLAY_UNTEXTURED;
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, "VX_calcPixelAnalogGrain", 6, slot, width, height, source, destination, params, false,
                         status))
        return status;
    const auto& p = params->p;
    const float c = std::min(std::pow(p[1][0], 0.5f), 32767.0f);
    float colour[3] = {p[5][2], p[5][3], p[5][4]};
    const float top = std::max(colour[0], std::max(colour[1], colour[2]));
    // Scales the strongest channel to 1, so the colour sets the tint but not the strength: (0.5,
    // 0.25, 0) becomes (1, 0.5, 0).
    for (float& v : colour)
        v = top > 0.0f ? v / top : 1.0f; // black (or no positive channel) is white grain
    for (int i = 0; i < 3; ++i)
        r.colour[i] = VX_truncToInt(colour[i] * 16384.0f);

    r.tw = r.frame.texture.width;
    r.th = r.frame.texture.height;
    const size_t pixels = size_t(width) * size_t(height);
    Owned<uint16_t> stamp = allocate<uint16_t>(size_t(r.tw) * size_t(r.th));
    r.layers = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(width) * kLayers * uint64_t(height) * 2));
    if (!r.layers || !stamp)
        return VX_OUTOFMEMORY;
    r.stamp = stamp.get();
    setLuminance(r, params);
    VX_OverlayPrepareShapes(r.frame);
    curvePass(r, params, VX_TaskPre1_calcPixelAnalogGrain, 4);

    const uint16_t* tex = VX_overlayTexture16(r.frame);
    // Keeps the green channel alone, packed without gaps, as the stamping tasks index it by tw and
    // th.
    for (size_t i = 0, n = size_t(r.tw) * size_t(r.th); i < n; ++i)
        stamp.get()[i] = tex[3 * i + 1];

    VX_UI_SetRandomSeed(kFixedSeed);
    // The strength takes part in the re-seeding, so changing it also changes the pattern. With c =
    // 0.5 and 100 from the other control there are 126 + 100 = 226 rounds.
    const int64_t reseed = int64_t(VX_truncToInt(253.0f * c)) + VX_truncToInt(1000.0f * p[3][0]);
    seedStreams(kLayers, clampInt(reseed, 0, kMaxReseed));
    // The stamps are added to what is there, and the row pass subtracts seven neutral values, so
    // every layer has to start at neutral.
    std::fill(r.layers, r.layers + pixels * kLayers, uint16_t(kNeutral));

    // The radius is at least one pixel and at most the longer side: beyond
    // that one stamp already covers the picture.
    const float radius = std::pow(p[2][0], 1.5f) * 10.0f * params->previewscalingfactor + 1.0f;
    // Written so that NaN ends at 1 as well. At a preview factor of 1 a control of 0.25 gives
    // 0.125 x 10 + 1 = 2.25.
    r.radius = radius >= 1.0f ? std::min(radius, float(std::max(width, height))) : 1.0f;
    r.quantum = c / 7.0f * (1.0f / 65535.0f) * float(kNeutral);

    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    TaskParams.bands = kLayers;
    for (int k = 0; k < kLayers; ++k) {
        TaskParams.band = k;
        C_AddTask(VX_Task_calcPixelAnalogGrainNoiseMap, TaskParams);
    }
    // The row pass sums all seven layers of a pixel and so cannot start before the last layer is
    // done.
    C_WaitTasks();

    VX_OverlayRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelAnalogGrain, VX_Task_calcPixelAnalogGrainReduced,
                  VX_OVERLAY_EVERY_8TH);
    r.stamp = nullptr;
    return VX_SUCCESS;
}

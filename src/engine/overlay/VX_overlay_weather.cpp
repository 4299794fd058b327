// Weather overlays: rain streaks and snowflakes. Both take every random
// number from the global generator after a fixed seed and draw straight into
// the picture; when a layer method, an opacity or region shapes are wanted an
// untouched copy in the scratch buffer is blended with the drawn picture
// afterwards. With separate buffers the source is first copied into the
// destination and the drawing happens there, so the source stays as it was.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_frame.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "kernel/VX_kerneltable.h"
#include "overlay/VX_overlay_weather.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace
{

constexpr int kWeatherSeed = 305419896;
constexpr int kSnowSlot = 32;
constexpr int kSnowLayers = 10;
constexpr int kSnowMaxPerLayer = 40000;
constexpr int kSnowFields = 12;
// The atlas is a grid of 64 x 64 cells. Columns 0..511 hold eight shapes in each of ten size rows,
// and columns 512..575 hold ten masks, so the snow task reads up to column 575 and row 639 and
// needs at least this much room.
constexpr int kAtlasWidth = 576;
constexpr int kAtlasHeight = 640;

// Shared by the rain and the snow tasks, which read it through paramsv. The array pointers are
// borrowed from buffers owned by the running driver, so the tasks must have finished before that
// driver returns.
struct WeatherRecord {
    VX_OverlayLayerStep step;
    int width = 0, height = 0;
    uint16_t* picture = nullptr;
    // rain
    int N = 0;
    // Columns moved per row, -1..1. rainClass relies on this bound for a streak's reach.
    float slant = 0.0f;
    const float* xpos = nullptr;
    const float* strength = nullptr;
    const float* length = nullptr;
    const int* klass = nullptr;
    // snow
    const uint16_t* atlas = nullptr;
    int atlasWidth = 0;
    int M = 0;
    // M records for each of the ten layers, packed without gaps. A record holds the size row (0),
    // shape columns (1..3), mask rows (4..6), weights where 16384 is one (7..9), then x and y (10,
    // 11).
    const int32_t* flakes = nullptr;
};

// One task block and one record serve both drivers, so runs must not overlap: each driver resets
// the record at its start.
TaskFuncParams TaskParams;
WeatherRecord TaskParamsV;

const WeatherRecord& rec(const TaskFuncParams& tp) { return *static_cast<const WeatherRecord*>(tp.paramsv); }

// Moves every channel of a pixel toward the grey 52428 by w / 16384.
inline void rainTouch(uint16_t* p, int w)
{
    // w must lie in 0..16384, or the unsigned difference wraps round. The sum then stays below
    // 2^32. A black channel with w = 8192 becomes 52428 * 8192 >> 14 = 26214.
    for (int c = 0; c < 3; ++c)
        p[c] = uint16_t((uint32_t(p[c]) * uint32_t(16384 - w) + 52428u * uint32_t(w)) >> 14);
}

// x brought into 0 <= x < W; one step is all a streak normally needs, the
// rest only guards pictures narrower than a streak's drift.
inline float wrapX(float x, float W)
{
    if (x >= W)
        x -= W;
    else if (x < 0.0f)
        x += W;
    // The negated test also catches NaN, and a tiny negative x that rounds to exactly W when W is
    // added.
    if (!(x >= 0.0f && x < W)) {
        x -= W * std::floor(x / W);
        if (!(x >= 0.0f && x < W))
            x = 0.0f;
    }
    return x;
}

int rainClass(int xi, int L, int width)
{
    const int F = xi - L - 1, G = xi + L + 1;
    const int Q1 = width / 4, Q2 = 2 * width / 4, Q3 = 3 * width / 4, H = width / 2;
    if (F >= 0 && G < Q1)
        return 0;
    if (F >= Q1 && G < Q2)
        return 1;
    if (F >= Q2 && G < Q3)
        return 2;
    if (F >= Q3 && G < width)
        return 3;
    // Halves are tried after the quarters, since a streak inside a quarter would fit its half too
    // and lose the wider parallel pass.
    if (F >= 0 && G < H)
        return 10;
    if (F >= H && G < width)
        return 11;
    // The streak may cross the middle or wrap round a side edge, so it can share columns with
    // either half.
    return -1;
}

} // namespace

// Limits v to 0..1; NaN fails the comparison and becomes 0.
float VX_overlayUnit(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

// First step of both weather drivers: resets the step and notes the two pictures. On false the
// caller must return `status`, and picture and source are still null.
bool VX_OverlayLayerBegin(VX_OverlayLayerStep& s, const char* kernel, int layerRow, unsigned width, unsigned height,
                          unsigned short* source, unsigned short* destination, VX_Params* params, int& status)
{
    s = VX_OverlayLayerStep{};
    if (!VX_OverlayBegin(s.frame, kernel, layerRow, VX_OVERLAY_UNTEXTURED, width, height, source, destination, params,
                         false, status))
        return false;
    s.picture = destination;
    s.source = source;
    return true;
}

// Must run after VX_OverlayLayerBegin and before the first streak or flake, because the copy it
// takes has to hold the undrawn pixels.
void VX_OverlayLayerDraw(VX_OverlayLayerStep& s)
{
    VX_PixelFrame& f = s.frame.geo.px;
    const size_t bytes = size_t(f.width) * size_t(f.height) * 6;
    if (s.source != s.picture)
        std::memcpy(s.picture, s.source, bytes);
    VX_OverlayPrepareShapes(s.frame);
    // Stays null when no blend is wanted or the buffer cannot be had; the drawn picture is then
    // the result as it stands.
    s.lower = nullptr;
    if (f.full) {
        s.lower = static_cast<uint16_t*>(VX_UpdateBuffer(bytes));
        if (s.lower)
            std::memcpy(s.lower, s.picture, bytes);
    }
    // The layer task blends the copy (lower) with the drawn picture (upper) into the picture.
    f.source = s.lower;
    f.output = s.picture;
    f.outputBytes = 0;
}

void VX_OverlayLayerRows(const VX_OverlayLayerStep& s, int y0, int y1)
{
    const VX_PixelFrame& f = s.frame.geo.px;
    if (!s.lower)
        return;
    // The lambda ignores the untouched pixel it is handed and returns the drawn one from the same
    // place in the output, leaving the blend to the frame helper.
    VX_PixelFrameFullRows(f, y0, y1, [&](float3, const VX_PixelRef& px) { return VX_pixelIn(f.output + px.i); });
}

// ---------------------------------------------------------------- rain

void VX_task_calcPixelAddRain(TaskFuncParams tp)
{
    const WeatherRecord& r = rec(tp);
    const int W = r.width, Hh = r.height;
    const float Wf = float(W);
    // Start rows are not random: streak i starts at about i * Hh / N, which spreads the streaks
    // evenly from top to bottom.
    const float rowStep = (1.0f / float(r.N)) * float(Hh);
    for (int i = 0; i < r.N; ++i) {
        // Each task walks the whole list and draws the streaks of its own class, in list order, so
        // the result does not depend on thread timing.
        if (r.klass[i] != tp.band)
            continue;
        // Rounding can lift the product to Hh, hence the wrap below.
        int y = VX_truncToInt(float(i) * rowStep);
        if (y >= Hh)
            y -= Hh;
        else if (y < 0)
            y += Hh;
        if (y < 0 || y >= Hh)
            continue;
        const float len = r.length[i];
        const int L = VX_truncToInt(len);
        const float a = r.strength[i];
        float x = r.xpos[i];
        const int xi0 = VX_truncToInt(x);
        // True when neither the rows nor the columns can leave the picture, the slant being at
        // most one column per row; the wrapping is then skipped.
        const bool fast = y + L < Hh && xi0 - L >= 1 && xi0 + L + 1 < W;
        for (int k = 0; k < L; ++k, x += r.slant) {
            if (!fast)
                x = wrapX(x, Wf);
            const float t = float(k) / len;
            // Brightness along the streak rises from 0 to 1 over the first 80 percent and falls
            // back to 0 at the end: t = 0.4 and t = 0.9 both give 0.5.
            const float pf = t < 0.8f ? 1.25f * t : 1.0f - 5.0f * (t - 0.8f);
            const int xi = std::clamp(VX_truncToInt(x), 0, W - 1);
            // Splits the streak between two neighbouring columns: x = 10.25 gives 0.75 to column
            // 10 and 0.25 to column 11.
            const float fr = 1.0f - (x - float(xi));
            const int row = fast ? y + k : (y + k) % Hh;
            uint16_t* line = r.picture + size_t(row) * size_t(W) * 3;
            rainTouch(line + size_t(xi) * 3, std::clamp(VX_truncToInt(fr * pf * a * 16384.0f), 0, 16384));
            const int xr = xi + 1 < W ? xi + 1 : 0;
            rainTouch(line + size_t(xr) * 3, std::clamp(VX_truncToInt((1.0f - fr) * pf * a * 16384.0f), 0, 16384));
        }
    }
}

void VX_TaskLayer_calcPixelRain(TaskFuncParams tp) { VX_OverlayLayerRows(rec(tp).step, tp.y0, tp.y1); }

int VX_calcPixelRain(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                     unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    WeatherRecord& r = TaskParamsV;
    r = WeatherRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayLayerBegin(r.step, "VX_calcPixelRain", 4, width, height, source, destination, params, status))
        return status;
    VX_OverlayLayerDraw(r.step);
    const auto& p = params->p;
    r.width = int(width);
    r.height = int(height);
    r.picture = r.step.picture;
    const float d = 0.01f + 0.99f * VX_overlayUnit(p[0][0]);
    r.slant = (VX_overlayUnit(p[2][0]) - 0.5f) * 2.0f;
    const float weak = VX_overlayUnit(p[3][0]);
    // Summed in 64 bits and capped below, so the conversion to int cannot overflow. A 3000 x 2000
    // picture gets about 2500 streaks at the lowest setting and 250000 at the highest.
    const float N = float(int64_t(height) + int64_t(width)) * 50.0f * d;
    r.N = N < 2.0e9f ? VX_truncToInt(N) : 0;

    std::unique_ptr<float[]> xpos(new (std::nothrow) float[size_t(r.N)]);
    std::unique_ptr<float[]> strength(new (std::nothrow) float[size_t(r.N)]);
    std::unique_ptr<float[]> length(new (std::nothrow) float[size_t(r.N)]);
    std::unique_ptr<int[]> klass(new (std::nothrow) int[size_t(r.N)]);
    if (r.N > 0 && xpos && strength && length && klass) {
        // The longest streak grows more slowly than the picture: a height of 1000 gives about 63
        // rows at full setting. Each streak takes between half and all of it.
        const float ell = std::pow(float(height), 0.6f) * (0.99f * VX_overlayUnit(p[1][0]) + 0.01f);
        VX_UI_SetRandomSeed(kWeatherSeed);
        const float xScale = float(width) * (1.0f / 32768.0f);
        // The factor is 0.4 / 32768, so a streak moves a pixel at most 40 percent of the way to
        // the grey.
        const float sScale = (1.0f - weak) * 1.2207031e-5f;
        // Three numbers are drawn per streak, in this order and before any task starts; changing
        // the order or the count changes the whole pattern.
        for (int i = 0; i < r.N; ++i) {
            xpos[i] = float(VX_rand() & 0x7fff) * xScale;
            strength[i] = float(VX_rand() & 0x7fff) * sScale;
            // At least 1, so that the task draws one row or more and can divide by the length.
            length[i] = std::max(1.0f, (float(VX_rand() & 0x7fff) * (1.0f / 32768.0f) * 0.5f + 0.5f) * ell);
            klass[i] = rainClass(VX_truncToInt(xpos[i]), VX_truncToInt(length[i]), int(width));
        }
        r.xpos = xpos.get();
        r.strength = strength.get();
        r.length = length.get();
        r.klass = klass.get();
        TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
        // Running tasks share no column: the quarters side by side, then the halves, then the rest alone.
        for (const auto& pass : {std::initializer_list<int>{0, 1, 2, 3}, {10, 11}, {-1}}) {
            for (int band : pass) {
                TaskParams.band = band;
                C_AddTask(VX_task_calcPixelAddRain, TaskParams);
            }
            C_WaitTasks();
        }
    }
    // The static record outlives the arrays, which are freed on return.
    r.xpos = r.strength = r.length = nullptr;
    r.klass = nullptr;

    // Blends once all streaks are drawn. The same task serves as full and reduced task.
    if (r.step.lower) {
        r.step.frame.geo.px.full = true;
        TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
        VX_OverlayRun(r.step.frame, TaskParams, &TaskParamsV, VX_TaskLayer_calcPixelRain, VX_TaskLayer_calcPixelRain,
                      VX_OVERLAY_EVERY_8TH);
    }
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- snow

void VX_Task_calcPixelSnow(TaskFuncParams tp)
{
    const WeatherRecord& r = rec(tp);
    const int W = r.width, Hh = r.height, AW = r.atlasWidth;
    const uint16_t* atlas = r.atlas;
    auto green = [&](int col, int row) { return int(atlas[(size_t(row) * size_t(AW) + size_t(col)) * 3 + 1]); };
    // Must match the packing used when the table is filled: M records per layer, not
    // kSnowMaxPerLayer.
    const size_t count = size_t(r.M) * kSnowLayers;
    for (size_t n = 0; n < count; ++n) {
        const int32_t* f = r.flakes + n * kSnowFields;
        const int S = f[0];
        // Skips the empty rim of smaller shapes: S = 0 covers all 64 cells, S = 9 has m = 27 and
        // covers 27..36, ten cells.
        const int m = std::clamp(3 * S, 0, 31);
        const int x = f[10], y = f[11];
        const int first = y + m, last = y + 63 - m;
        // A flake that does not wrap and misses the band is skipped whole.
        if (last < Hh && (first >= tp.y1 || last < tp.y0))
            continue;
        for (int v = m; v <= 63 - m; ++v) {
            int row = y + v;
            if (row >= Hh)
                row -= Hh;
            else if (row < 0)
                row += Hh;
            // Keeps tasks off each other's rows, and drops rows still outside after one wrap in
            // pictures lower than a flake.
            if (row < tp.y0 || row >= tp.y1 || row >= Hh || row < 0)
                continue;
            uint16_t* line = r.picture + size_t(row) * size_t(W) * 3;
            for (int u = m; u <= 63 - m; ++u) {
                int col = x + u;
                if (col >= W)
                    col -= W;
                else if (col < 0)
                    col += W;
                if (col < 0 || col >= W)
                    continue;
                // Three shape cells of the same size row, each paired with a mask cell that dims
                // it, are summed into one flake.
                const int A = green(f[1] * 64 + u, S * 64 + v), B = green(512 + u, f[4] * 64 + v);
                const int C = green(f[2] * 64 + u, S * 64 + v), D = green(512 + u, f[5] * 64 + v);
                const int E = green(f[3] * 64 + u, S * 64 + v), F = green(512 + u, f[6] * 64 + v);
                // Halving both samples keeps the product within an int. Two samples of 65535 give
                // 65532, and with a weight of 2719 that adds 10875.
                const int add = (((((A >> 1) * (B >> 1)) >> 14) * f[7]) >> 14) +
                                (((((C >> 1) * (D >> 1)) >> 14) * f[8]) >> 14) +
                                (((((E >> 1) * (F >> 1)) >> 14) * f[9]) >> 14);
                uint16_t* px = line + size_t(col) * 3;
                for (int c = 0; c < 3; ++c)
                    px[c] = uint16_t(std::min(65535, int(px[c]) + add));
            }
        }
    }
}

void VX_TaskLayer_calcPixelSnow(TaskFuncParams tp) { VX_OverlayLayerRows(rec(tp).step, tp.y0, tp.y1); }

namespace
{
// Posts `task` over T = VX_idealThreadCount row bands, empty bands left out, and waits.
void snowBands(VX_TaskFunc task, int height)
{
    const int T = std::max(1, VX_idealThreadCount);
    int start = 0;
    for (int k = 1; k <= T; ++k) {
        // The last band ends exactly at `height`. With 3 rows and T = 8 the ends are 0, 0, 1, 1,
        // 1, 2, 2, 3, so three bands of one row are posted.
        const int end = std::min(height, VX_truncToInt((float(k) / float(T)) * float(height)));
        if (end <= start)
            continue;
        TaskParams.y0 = start;
        TaskParams.y1 = end;
        C_AddTask(task, TaskParams);
        start = end;
    }
    // The flakes must all be drawn before the blend reads them, and the table must outlive its
    // tasks.
    C_WaitTasks();
}
} // namespace

int VX_calcPixelSnow(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                     unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    WeatherRecord& r = TaskParamsV;
    r = WeatherRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayLayerBegin(r.step, "VX_calcPixelSnow", 3, width, height, source, destination, params, status))
        return status;
    VX_OverlayTexture atlas;
    // Only a 16-bit atlas with room for every shape and mask cell is read.
    const bool haveAtlas = VX_OverlayTextureOf(kSnowSlot, atlas) && VX_UI_GetTextureItemsize(kSnowSlot) == 6 &&
                           atlas.width >= kAtlasWidth && atlas.height >= kAtlasHeight;
    // Sized for the largest M, 19.2 million bytes, and obtained before VX_OverlayLayerDraw copies
    // anything.
    std::unique_ptr<int32_t[]> table(new (std::nothrow) int32_t[size_t(kSnowLayers) * kSnowMaxPerLayer * kSnowFields]);
    if (!table)
        return VX_OUTOFMEMORY;
    VX_OverlayLayerDraw(r.step);
    const auto& p = params->p;
    const float scale = params->previewscalingfactor;
    // Flakes per layer: 400 to 40000 at scale 1, fewer in a scaled-down preview.
    const float amount = (0.99f * VX_overlayUnit(p[0][0]) + 0.01f) * 40000.0f * scale;
    r.M = amount > 0.0f ? std::min(VX_truncToInt(std::min(amount, 1.0e9f)), kSnowMaxPerLayer) : 0;
    const float q = 0.99f * VX_overlayUnit(p[1][0]) + 0.01f;
    const float beta = VX_overlayUnit(p[2][0]);
    r.width = int(width);
    r.height = int(height);
    r.picture = r.step.picture;
    r.atlas = static_cast<const uint16_t*>(atlas.pixels);
    r.atlasWidth = atlas.width;
    r.flakes = table.get();
    VX_UI_SetRandomSeed(kWeatherSeed);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    if (haveAtlas && r.M > 0) {
        const float kScale = beta * 5.065918e-6f;
        const float xScale = float(width) * (1.0f / 32768.0f), yScale = float(height) * (1.0f / 32768.0f);
        for (int l = 0; l < kSnowLayers; ++l)
            for (int j = 0; j < r.M; ++j) {
                int32_t* f = table.get() + (size_t(l) * size_t(r.M) + size_t(j)) * kSnowFields;
                // Later layers can hold larger flakes. Layer 0 gives 0 and so size row 9, the
                // smallest; layer 9 with scale 1, q = 1 and a draw of 16384 gives 4.5, so row 5,
                // which is 34 cells wide.
                const float ls = float(l) * scale * float(VX_rand()) * (1.0f / 32768.0f) * q;
                f[0] = std::clamp(9 - (ls < 100.0f ? VX_truncToInt(ls) : 100), 0, 9);
                for (int c = 1; c <= 3; ++c)
                    f[c] = VX_rand() & 7;
                for (int c = 4; c <= 6; ++c)
                    f[c] = VX_rand() % 10;
                for (int c = 7; c <= 9; ++c)
                    f[c] = VX_truncToInt(float(VX_rand()) * kScale * 16384.0f);
                f[10] = VX_truncToInt(float(VX_rand()) * xScale);
                f[11] = VX_truncToInt(float(VX_rand()) * yScale);
            }
        snowBands(VX_Task_calcPixelSnow, int(height));
    }
    // Also runs when no flake was drawn, as the copy is made before the atlas is considered.
    if (r.step.lower)
        snowBands(VX_TaskLayer_calcPixelSnow, int(height));
    r.flakes = nullptr;
    return VX_SUCCESS;
}

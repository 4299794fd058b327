// Chalk painting: the smoothed picture's local detail sprays cones of chalk
// whose size grows with the detail; the chalk is roughened with a paper
// texture and drawn in the picture's own lightened colours over a background
// mixed from the picture and a board colour.
#include "VX_calc_paint.h"
#include "VX_paint_controls.h"
#include "VX_paint_effect.h"

#include "VX_buffers.h"
#include "VX_interpol.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "local/VX_calc_local.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{

struct ChalkRecord {
    int W, H;
    const uint16_t* source;
    uint16_t* A; // smoothed picture, at the end the chalk picture
    uint16_t* B; // colour map
    uint16_t* C; // detail map
    uint16_t* D; // chalk map
    int K;       // colour lightening in 14 bits
    float R;     // cone radius scale
    const uint8_t* paper;
    int tw, th;
    float scale;    // paper coordinate scale
    float g;        // background mix
    float board[3]; // board colour x 65535
};

TaskFuncParams ChalkParams;
ChalkRecord ChalkParamsV;
TaskFuncParams LayerParams;
VX_PaintEffect LayerParamsV;

const ChalkRecord& rec(const TaskFuncParams& tp) { return *static_cast<const ChalkRecord*>(tp.paramsv); }

// Each pixel's hue and saturation at full brightness, lightened towards white.
void VX_TaskColMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkRecord& r = rec(tp);
    const int64_t K = r.K;
    const size_t w = size_t(r.W);
    for (size_t i = size_t(tp.y0) * w * 3; i < size_t(tp.y1) * w * 3; i += 3) {
        float t[3];
        for (int c = 0; c < 3; ++c)
            t[c] = float(((int64_t(r.A[i + c]) * (16384 - K) + K * 65535) >> 14) + 1);
        const float len = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
        const float n[3] = {t[0] / len, t[1] / len, t[2] / len};
        const float k = 65535.0f / std::max({n[0], n[1], n[2]});
        for (int c = 0; c < 3; ++c)
            r.B[i + c] = VX_geoTo16(n[c] * k);
    }
}

// Detail table: ((i / 65535)^o - 0.2) / 0.8 x 65535, 0 below the threshold.
void VX_TaskDetMapTab_calcPixelChalkPaint(TaskFuncParams tp)
{
    const float o = *static_cast<const float*>(tp.buf1);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float q = std::pow(float(i) / 65535.0f, o) - 0.2f;
        VX_temp_table[i] = q < 0.0f ? 0.0f : q / 0.8f * 65535.0f;
    }
}

// Detail: the summed differences of R + G + B to the eight neighbours (clamped) through the table.
void VX_TaskDetMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkRecord& r = rec(tp);
    const int W = r.W, H = r.H;
    auto S = [&](int x, int y) {
        const uint16_t* p = r.A + (size_t(std::clamp(y, 0, H - 1)) * size_t(W) + size_t(std::clamp(x, 0, W - 1))) * 3;
        return int(p[0]) + int(p[1]) + int(p[2]);
    };
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < W; ++x) {
            const int s = S(x, y);
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    sum += std::abs(s - S(x + dx, y + dy));
            r.C[size_t(y) * size_t(W) + size_t(x)] = VX_geoTo16(VX_temp_table[((sum >> 3) / 3) & 0xFFFF]);
        }
}

// Cones reach into other stripes: every write is an atomic maximum, so no
// stripe loses a larger value and the map does not depend on the split.
inline void raise(uint16_t& cell, uint16_t v)
{
    std::atomic_ref<uint16_t> a(cell);
    uint16_t cur = a.load(std::memory_order_relaxed);
    while (v > cur && !a.compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
    }
}

void VX_TaskChaMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkRecord& r = rec(tp);
    const int W = r.W, H = r.H;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t v = r.C[size_t(y) * size_t(W) + size_t(x)];
            const int rad = int(float(v) / 65535.0f * r.R);
            if (rad <= 0)
                continue;
            const int rr = rad * rad;
            const float frr = float(rr);
            for (int dy = -(rad - 1); dy <= rad - 1; ++dy) {
                const int py = y + dy;
                if (py < 0 || py >= H)
                    continue;
                const int q = rr - dy * dy; // dx^2 < q
                int m = int(std::sqrt(float(q)));
                while (m * m >= q)
                    --m;
                while ((m + 1) * (m + 1) < q)
                    ++m;
                uint16_t* row = r.D + size_t(py) * size_t(W);
                for (int dx = std::max(-m, -x); dx <= std::min(m, W - 1 - x); ++dx) {
                    const float c = (1.0f - float(dx * dx + dy * dy) / frr) * float(v);
                    raise(row[x + dx], uint16_t(c));
                }
            }
        }
}

// The chalk roughened by the paper's green channel, tiled.
void VX_TaskTextChaMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkRecord& r = rec(tp);
    const float M = float(std::max(r.W, r.H));
    for (int y = tp.y0; y < tp.y1; ++y) {
        const float ty = (float(y) / M - 0.5f) * float(r.th) * r.scale;
        uint16_t* row = r.D + size_t(y) * size_t(r.W);
        for (int x = 0; x < r.W; ++x) {
            const float tx = (float(x) / M - 0.5f) * float(r.tw) * r.scale;
            const int64_t s = VX_tex2D8intBilinearSeemlessGToInt(r.tw, r.th, r.paper, tx, ty);
            row[x] = uint16_t(((s >> 2) * row[x]) >> 14);
        }
    }
}

// The chalk colours over the background by the chalk map.
void VX_TaskToImage_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkRecord& r = rec(tp);
    const size_t w = size_t(r.W);
    for (size_t i = size_t(tp.y0) * w; i < size_t(tp.y1) * w; ++i) {
        const float c = float(r.D[i]) / 65535.0f;
        for (int k = 0; k < 3; ++k) {
            const float bg = float(r.source[i * 3 + k]) * r.g + r.board[k] * (1.0f - r.g);
            r.A[i * 3 + k] = VX_geoTo16(float(r.B[i * 3 + k]) * c + (1.0f - c) * bg);
        }
    }
}

void VX_TaskLayer_calcPixelChalkPaint(TaskFuncParams tp) { VX_PaintEffectRows(tp); }

// Stretches the chalk map so that its largest value becomes 65535.
void normaliseChalk(uint16_t* D, size_t n)
{
    const uint16_t E = n ? *std::max_element(D, D + n) : 0;
    if (!E)
        return;
    const float k = 1.0f / (float(E) / 65535.0f);
    for (size_t i = 0; i < n; ++i)
        D[i] = VX_geoTo16(float(D[i]) * k);
}

} // namespace

int VX_calcPixelChalkPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    VX_PaintEffect& lr = LayerParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(lr.frame, "VX_calcPixelChalkPaint", width, height, source, destination, params, 0, status))
        return status;
    const auto& p = params->p;
    const int slot = VX_geoTextureSlot(510, 3.0f, p[0][0]);
    const auto* paper = static_cast<const uint8_t*>(VX_UI_GetTexturePointer(slot));
    const int tw = VX_UI_GetTextureSizeX(slot), th = VX_UI_GetTextureSizeY(slot);
    const size_t pixels = size_t(width) * size_t(height);
    std::unique_ptr<uint16_t[]> A(new (std::nothrow) uint16_t[pixels * 3]);
    std::unique_ptr<uint16_t[]> B(new (std::nothrow) uint16_t[pixels * 3]);
    std::unique_ptr<uint16_t[]> C(new (std::nothrow) uint16_t[pixels]);
    std::unique_ptr<uint16_t[]> D(new (std::nothrow) uint16_t[pixels]);
    if (!paper || tw <= 0 || th <= 0 || !A || !B || !C || !D)
        return VX_OUTOFMEMORY;

    // Smoothing: min-max de-noise at full strength, straight curve, no layer, no shapes.
    std::unique_ptr<VX_Params> smooth(new (std::nothrow) VX_Params(*params));
    if (!smooth)
        return VX_OUTOFMEMORY;
    smooth->p[0][0] = 1.0f;
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(curve, curve + 12, smooth->p[1]);
    smooth->p[2][0] = 0.0f;
    smooth->p[2][1] = 100.0f;
    std::memset(smooth->p[3], 0, sizeof(smooth->p[3]));
    // A smoothing that cannot run leaves the destination as it was.
    if (VX_calcPixelDeNoiseMinMax(width, height, source, A.get(), srcBpp, dstBpp, smooth.get()) != VX_SUCCESS)
        return VX_OUTOFMEMORY;

    ChalkRecord& r = ChalkParamsV;
    r = ChalkRecord{};
    r.W = int(width), r.H = int(height);
    r.source = source;
    r.A = A.get(), r.B = B.get(), r.C = C.get(), r.D = D.get();
    r.K = int(16384.0f * VX_paintUnit(p[3][0]));
    r.R = ((1.0f - VX_paintUnit(p[2][0])) * 0.5f + 0.5f) * std::max(7.0f, 0.02f * float(std::max(width, height)));
    r.paper = paper, r.tw = tw, r.th = th;
    r.scale = (VX_paintUnit(p[2][0]) * 20.0f + 2.0f) * (slot == 511 || slot == 512 ? 0.4f : 1.0f);
    r.g = VX_paintUnit(p[4][0]);
    for (int k = 0; k < 3; ++k)
        r.board[k] = VX_paintUnit(p[5][2 + k]) * 65535.0f;

    const int stripes = std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier);
    auto stage = [&](VX_TaskFunc task, const VX_FrameCadence& cadence) {
        VX_GeoRunTask(lr.frame, ChalkParams, &r, task, stripes, cadence);
    };
    stage(VX_TaskColMap_calcPixelChalkPaint, VX_GEO_SILENT);
    float o = (1.0f - std::sqrt(VX_paintUnit(p[1][0]))) * 0.65f + 0.25f;
    ChalkParams = VX_PixelFrameTask(params, &r);
    ChalkParams.buf1 = &o;
    VX_PixelFrameRunTable(VX_TaskDetMapTab_calcPixelChalkPaint, ChalkParams);
    stage(VX_TaskDetMap_calcPixelChalkPaint, VX_GEO_SILENT);
    std::memset(D.get(), 0, pixels * sizeof(uint16_t));
    stage(VX_TaskChaMap_calcPixelChalkPaint, VX_GEO_EVERY_BLOCK);
    stage(VX_TaskTextChaMap_calcPixelChalkPaint, VX_GEO_SILENT);
    normaliseChalk(D.get(), pixels);
    stage(VX_TaskToImage_calcPixelChalkPaint, VX_GEO_SILENT);

    VX_GeoPrepareShapes(lr.frame);
    lr.effect = A.get();
    VX_PaintEffectFinish(lr, LayerParams, VX_TaskLayer_calcPixelChalkPaint);
    return VX_SUCCESS;
}

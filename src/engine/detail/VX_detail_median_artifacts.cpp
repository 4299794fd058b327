// Artefact removal against blocking and banding. Stage 1 (row bands) mixes
// every pixel with a multi-scale mean of its surroundings, leaning toward the
// mean where they are even, and records how even they are. Stage 2 (one
// thread, in scan order) re-quantises the smoothed picture and passes the
// rounding error on to the right and lower neighbours by their evenness.
#include "VX_message.h"
#include "VX_settings.h"
#include "detail/VX_calc_detail_median.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

// The reach control gives at most nine levels beyond the pixel itself.
constexpr int kMaxLevels = 9;

struct ArtifactV : VX_LocalTaskV {
    float levelfalloff = 0.0f; // 1 - a
    int levelcount = 1;        // n
    uint16_t* flatpic = nullptr;
};

TaskFuncParams TaskParams;
ArtifactV TaskParamsV;

const ArtifactV& rec(const TaskFuncParams& t)
{
    return static_cast<const ArtifactV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;
// (R + G + B) of a pixel on the 0..1 scale of one channel, over three.
constexpr float kChannelSumScale = 5.085832e-6f;

// Grid step of a level of radius D.
inline int gridStep(int D)
{
    if (D <= 3)
        return 1;
    if (D <= 7)
        return 2;
    if (D <= 15)
        return 4;
    if (D <= 31)
        return 8;
    if (D <= 63)
        return 16;
    if (D <= 127)
        return 32;
    if (D <= 255)
        return 64;
    if (D < 512)
        return 128;
    return 256;
}

// Value offsets of columns clamped into the picture: a table of 5 x width
// entries (column x + o at entry 2 x width + x + o), or clamping by arithmetic
// where the table cannot be had.
class ClampedColumns
{
public:
    explicit ClampedColumns(int width) : m_width(width)
    {
        m_table = static_cast<int*>(std::malloc(5 * size_t(width) * sizeof(int)));
        if (!m_table)
            return;
        for (int i = 0; i < 5 * width; ++i)
            m_table[i] = 3 * std::clamp(i - 2 * width, 0, width - 1);
    }
    ~ClampedColumns() { std::free(m_table); }
    ClampedColumns(const ClampedColumns&) = delete;
    ClampedColumns& operator=(const ClampedColumns&) = delete;
    size_t at(int column) const
    {
        if (m_table && column >= -2 * m_width && column < 3 * m_width)
            return size_t(m_table[2 * m_width + column]);
        return 3 * size_t(std::clamp(column, 0, m_width - 1));
    }

private:
    int m_width;
    int* m_table = nullptr;
};

// Adds a share of the error to one channel, limited to 0..65535.
inline void receive(uint16_t& value, int share) { value = uint16_t(std::clamp(int(value) + share, 0, 65535)); }

} // namespace

float VX_ArtifactLevelCount(float q) { return (1.0f - powf(VX_LocalSlider(q), 0.001f)) * 65521.0f + 14.0f; }

void VX_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams t)
{
    const ArtifactV& v = rec(t);
    const int w = v.width, h = v.height;
    const int n = std::clamp(v.levelcount, 1, kMaxLevels);
    const ClampedColumns cols(w);
    float E[kMaxLevels + 1];
    for (int k = 0; k <= n; ++k)
        E[k] = powf(1.0f - float(k) / float(2 * n + 1), 1.0f + 8.0f * v.levelfalloff);
    const size_t w3 = 3 * size_t(w);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = v.source + size_t(y) * w3 + 3 * size_t(x);
            const float centre = float(int(c[0]) + int(c[1]) + int(c[2])) * kChannelSumScale;
            float t2 = 0.0f, W = 0.0f, M[3] = {0.0f, 0.0f, 0.0f};
            int64_t N = 0;
            for (int k = 0;; ++k) {
                const int D = (1 << k) - 1;
                const int F = gridStep(D);
                const int H = 2 * D / F + 1;
                int64_t sum[3] = {0, 0, 0};
                for (int j = 0; j < H; ++j) {
                    const uint16_t* row = v.source + size_t(std::clamp(y - D + j * F, 0, h - 1)) * w3;
                    for (int i = 0; i < H; ++i) {
                        const uint16_t* s = row + cols.at(x - D + i * F);
                        sum[0] += s[0];
                        sum[1] += s[1];
                        sum[2] += s[2];
                        const float d = float(int(s[0]) + int(s[1]) + int(s[2])) * kChannelSumScale - centre;
                        t2 += d * d;
                    }
                }
                const float cells = float(H * H);
                W += E[k];
                N += int64_t(H) * H;
                for (int ch = 0; ch < 3; ++ch)
                    M[ch] += E[k] * float(sum[ch]) / cells;
                const int next = (2 << k) - 1;
                if (k >= n || next > (1 << n) || next >= w)
                    break;
            }
            t2 /= float(N);
            const size_t p = size_t(y) * size_t(w) + size_t(x);
            v.flatpic[p] = VX_LocalTo16((1.0f - t2) * 65535.0f);
            const float keep = std::min(1.0f, 1.5f * sqrtf(t2));
            uint16_t* out = v.dest + 3 * p;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = VX_LocalTo16(float(c[ch]) * keep + M[ch] / W * (1.0f - keep));
        }
}

void VX_RemoveArtifactsQuantise(int width, int height, uint16_t* picture, uint16_t* smoothed, const uint16_t* flat,
                                VX_Params* params)
{
    if (!picture || !smoothed || !flat || !params || width <= 0 || height <= 0)
        return;
    VX_LocalTaskV combo;
    VX_LocalReadCombo(combo, params, kComboRow);
    const float Q = VX_ArtifactLevelCount(params->p[2][0]);
    const float invQ = 1.0f / Q;
    const size_t w = size_t(width);
    for (int y = 0; y < height; ++y) {
        const bool below = y < height - 1;
        for (int x = 0; x < width; ++x) {
            const size_t p = size_t(y) * w + size_t(x);
            float a = 1.0f;
            if (params->geometry_needed) {
                a = VX_calcGeometryMethodOpacity(x, y, width, height, kGeometryRow, params);
                // Left out: the pixel stays as it was and passes nothing on.
                if (a <= 0.0f)
                    continue;
            }
            uint16_t* s = smoothed + 3 * p;
            float q[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float val = float(s[ch]) * VX_LOCAL_INV65535;
                q[ch] = float(int(Q * val)) * invQ;
                const int e = int((val - q[ch]) * 128.0f);
                if (x < width - 1)
                    receive(s[3 + ch], (e * int(flat[p + 1]) * 7) >> 11);
                if (below) {
                    const size_t d = p + w;
                    if (x >= 2)
                        receive(smoothed[3 * (d - 1) + ch], (e * int(flat[d - 1]) * 3) >> 11);
                    receive(smoothed[3 * d + ch], (e * int(flat[d]) * 5) >> 11);
                    if (x < width - 1)
                        receive(smoothed[3 * (d + 1) + ch], (e * int(flat[d + 1])) >> 11);
                }
            }
            uint16_t* out = picture + 3 * p;
            const float3 c0 = VX_LocalFloat3(out);
            float3 r = VX_calcLayerMethodOpacity(combo.layertype, c0, {q[0], q[1], q[2]}, combo.layeropa);
            r = VX_calcGeometryMethodBlend(c0, r, a);
            VX_LocalStore(out, r);
        }
        if (y % 1024 == 0)
            C_AddMessage(category, progressstart + progressdelta * (0.7f + 0.3f * float(y) / float(height)));
    }
}

int VX_calcPixelRemoveArtifacts(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned, unsigned, VX_Params* params)
{
    ArtifactV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    v = ArtifactV{};
    v.width = w;
    v.height = h;

    auto* smoothed = static_cast<uint16_t*>(std::malloc(bytes));
    auto* flat = smoothed ? static_cast<uint16_t*>(std::malloc(bytes / 3)) : nullptr;
    if (!flat) {
        std::free(smoothed);
        return VX_OUTOFMEMORY;
    }

    VX_calcPrepareGeometry(w, h, kGeometryRow, params);

    // The reach control is held to its travel: above 1 the level list would overrun.
    v.levelfalloff = 1.0f - VX_LocalSlider(params->p[0][0]);
    v.levelcount = int(1.0f + 8.0f * VX_LocalSlider(params->p[1][0]));
    v.source = destination;
    v.dest = smoothed;
    v.flatpic = flat;
    VX_LocalBindTasks(TaskParams, params, v);
    TaskParams.y0 = 0;
    VX_DispatchBlocked(VX_TaskLayer_calcPixelRemoveArtifacts, TaskParams, h,
                       VX_idealThreadCount * VX_idealThreadMultiplier, 1, 0.0f, 0.7f);

    // A cancel leaves stage 1 incomplete: nothing of it may reach the picture.
    if (!VX_UI_GetIsCalculatingCancelRequest())
        VX_RemoveArtifactsQuantise(w, h, destination, smoothed, flat, params);
    std::free(smoothed);
    std::free(flat);
    return VX_SUCCESS;
}

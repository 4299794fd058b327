// Weight-map pictures for the interface (grey and colour overlay) and the two
// resizes of 16-bit maps (box-average reduction, bilinear on the task pool).
#include "VX_calc_hdr.h"
#include "VX_calc_tm.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

// Parameters of one picture job, shared by the calling function and its bands. The overlay and the
// bilinear resize each use their own group of fields plus the geometry. An entry point fills the
// record while holding the engine lock, and the bands only read it.
struct PreviewV {
    // overlay
    const uint16_t* picture;
    // The index is the output channel: 0 red, 1 green, 2 blue. An entry of weight or manual may be
    // null.
    const uint16_t* weight[3];
    const int16_t* manual[3];
    uint32_t* argb;
    // Shares of the weights (u) and of the picture (q) in the blend, in 1/16384; together they
    // make 16384.
    int u, q;
    bool gamma;
    // bilinear resize
    const uint16_t* src;
    uint16_t* dst;
    // shared geometry
    int dw, dh, stride, srcw, srch;
    // The part of the source to show, in source pixels; it is stretched over dw x dh.
    float x0, y0, x1, y1;
};

TaskFuncParams TaskParams;
// One record for the whole file, so two jobs must not overlap. Both functions that fill it take
// the engine lock first.
PreviewV TaskParamsV;

// Adding 32768 maps the int16_t range -32768..32767 onto the table indices 0..65535.
inline int manualTerm(int16_t m) { return 2 * int(VX_mwtemp_table[int(m) + 32768]); }

// The weight part of one overlay channel, in units of 1/16384 of a 16-bit value.
inline int64_t overlayWeight(const PreviewV& v, int k, size_t i)
{
    if (!v.weight[k] && !v.manual[k])
        return 0;
    // A manual map without a weight map acts on a weight of 0, so it can still add to the channel.
    const int w = v.weight[k] ? int(v.weight[k][i]) : 0;
    if (!v.manual[k])
        return int64_t(w) * v.u;
    // The sum can leave the 16-bit range in either direction and is held to 0..65535 before it is
    // scaled.
    const int s = w + manualTerm(v.manual[k][i]);
    return s < 0 ? 0 : int64_t(std::min(s, 65535)) * v.u;
}

inline int overlaySourceRow(const PreviewV& v, int i)
{
    // Nearest-sample lookup, rounded down: rows 0..400 shown on 100 output rows take output row 50
    // from source row 200. The limits keep a region reaching beyond the source on its edge rows.
    const float r = std::min(float(v.srch - 1), v.y0 + float(i) * (v.y1 - v.y0) / float(v.dh));
    return std::clamp(int(r), 0, v.srch - 1);
}

inline int overlaySourceColumn(const PreviewV& v, int j)
{
    return std::clamp(int(v.x0 + float(j) * (v.x1 - v.x0) / float(v.dw)), 0, v.srcw - 1);
}

// Clipping colour of limit-pixel display: blue shadows, grey middle, red highlights.
void clipColour(const uint16_t* p, int out[3])
{
    // Weights 1, 2, 1, so quarter is the luminance on the 16-bit scale.
    const int L = int(p[0]) + 2 * int(p[1]) + int(p[2]);
    const int quarter = L >> 2;
    if (quarter <= 8191) {
        // L is at most 32767 here, so red runs from 0 to 255 and the blue turns to magenta towards
        // the middle range.
        out[0] = L >> 7, out[1] = 0, out[2] = 255;
    } else if (quarter <= 57343) {
        // Gives greys from 32 to 223 over this range.
        out[0] = out[1] = out[2] = L >> 10;
    } else {
        // The falling green of the highlights is below 0 for every such level.
        out[0] = 255, out[1] = std::clamp(255 - (L >> 7), 0, 255), out[2] = 0;
    }
}

// Draws rows y0 to y1 - 1 and writes to no others, so bands with separate row ranges can run side
// by side.
void overlayRows(const PreviewV& v, int y0, int y1, bool limit)
{
    for (int i = y0; i < y1; ++i) {
        const size_t srow = size_t(overlaySourceRow(v, i)) * size_t(v.srcw);
        // The stride counts pixels, not bytes, and may differ from dw.
        uint32_t* out = v.argb + size_t(i) * size_t(v.stride);
        for (int j = 0; j < v.dw; ++j) {
            const size_t s = srow + size_t(overlaySourceColumn(v, j));
            const uint16_t* p = v.picture + 3 * s;
            int64_t pic[3];
            if (limit) {
                int c[3];
                clipColour(p, c);
                // The shift brings the 8-bit colour to the 16-bit scale that the blend expects; at
                // full picture share 255 comes out as 255 again.
                for (int k = 0; k < 3; ++k)
                    pic[k] = int64_t(c[k] << 8) * v.q;
            } else {
                for (int k = 0; k < 3; ++k)
                    pic[k] = int64_t(v.gamma ? VX_itemp_table[p[k]] : int(p[k])) * v.q;
            }
            uint32_t rgb[3];
            // The shift by 22 removes 14 bits of blend share and 8 bits to get from 16-bit to
            // 8-bit. At opacity 0.5 a weight of 65535 over black gives 65535 * 8192 >> 22 = 127.
            for (int k = 0; k < 3; ++k)
                rgb[k] = uint32_t(std::clamp<int64_t>((overlayWeight(v, k, s) + pic[k]) >> 22, 0, 255));
            out[j] = 0xFF000000u | (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
        }
    }
}

} // namespace

// Draws one band of the normal overlay. Limit is false because VX_UI_previewWeightmapFusion draws
// the limit-pixel display itself and dispatches no bands for it.
void VX_task_previewWeightmapFusion(TaskFuncParams t)
{
    overlayRows(*static_cast<const PreviewV*>(t.paramsv), t.y0, t.y1, false);
}

// Bilinear resize of the rows t.y0 to t.y1 - 1. The band builds its own column table once and
// reuses it for all its rows, so bands share nothing they write to.
void VX_task_zoomWeightBufferInterpolate(TaskFuncParams t)
{
    const PreviewV& v = *static_cast<const PreviewV*>(t.paramsv);
    if (t.y1 <= t.y0)
        return;
    // Per destination column: left and right source column and the right weight.
    int* table = static_cast<int*>(malloc(size_t(v.dw) * 3 * sizeof(int)));
    if (!table)
        return;
    const float sx = (v.x1 - v.x0) / float(v.dw);
    for (int j = 0; j < v.dw; ++j) {
        const float s = v.x0 + float(j) * sx;
        const int c = int(s);
        table[3 * j] = std::clamp(c, 0, v.srcw - 1);
        // Past the right edge both columns become the last one, so the blend repeats the edge
        // pixel instead of reading beyond the row.
        table[3 * j + 1] = std::clamp(c + 1, 0, v.srcw - 1);
        // The fraction in 1/16384: s = 2.25 gives column 2 and a right weight of 4096.
        table[3 * j + 2] = int((s - float(c)) * 16384.0f);
    }
    const float sy = (v.y1 - v.y0) / float(v.dh);
    for (int i = t.y0; i < t.y1; ++i) {
        const float tv = v.y0 + float(i) * sy;
        const int r = int(tv);
        const int top = std::clamp(r, 0, v.srch - 1);
        const int bottom = std::clamp(top + 1, 0, v.srch - 1);
        const int fb = int((tv - float(r)) * 16384.0f);
        const uint16_t* a = v.src + size_t(top) * size_t(v.srcw);
        const uint16_t* b = v.src + size_t(bottom) * size_t(v.srcw);
        uint16_t* out = v.dst + size_t(i) * size_t(v.stride);
        auto column = [&](int j) {
            const int* e = table + 3 * j;
            // Blends vertically first, then horizontally. The two weights add up to 16384, so the
            // products stay below 2^30 and fit an int. With 1000 above, 2000 below and fb = 4096
            // the result is 1250.
            const int left = (int(b[e[0]]) * fb + int(a[e[0]]) * (16384 - fb)) >> 14;
            const int right = (int(b[e[1]]) * fb + int(a[e[1]]) * (16384 - fb)) >> 14;
            out[j] = uint16_t((right * e[2] + left * (16384 - e[2])) >> 14);
        };
        int j = 0;
        for (; j + 4 <= v.dw; j += 4) {
            column(j);
            column(j + 1);
            column(j + 2);
            column(j + 3);
        }
        // Takes the up to three columns left over from the groups of four.
        for (; j < v.dw; ++j)
            column(j);
    }
    free(table);
}

// Grey picture of one weight map with its manual correction added, by nearest sample and in the
// calling thread.
void VX_UI_previewWeightmap(const uint16_t* weightmap, const int16_t* manual, uint32_t* argb, float dw, float dh,
                            float stride, float srcw, float srch, float x0, float y0, float x1, float y1)
{
    // The negated comparisons also turn away NaN sizes. Source sides of at least 1 keep the upper
    // limits SH - 1 and SW - 1 from going negative.
    if (!weightmap || !manual || !argb || !(dw > 0.0f) || !(dh > 0.0f) || !(srcw >= 1.0f) || !(srch >= 1.0f))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    const int W = int(dw), H = int(dh), S = int(stride), SW = int(srcw), SH = int(srch);
    const float sy = (y1 - y0) / dh;
    // Columns are stepped in 1/16384 of a source pixel: 400 source columns on 100 output columns
    // give fx = 65536, so j = 10 lands on column 40.
    const int fx = int((x1 - x0) / dw * 16384.0f);
    const int fx0 = int(x0 * 16384.0f);
    for (int i = 0; i < H; ++i) {
        const size_t row = size_t(std::clamp(int(y0 + float(i) * sy), 0, SH - 1)) * size_t(SW);
        uint32_t* out = argb + size_t(i) * size_t(S);
        for (int j = 0; j < W; ++j) {
            const size_t s = row + size_t(std::clamp((fx0 + j * fx) >> 14, 0, SW - 1));
            const int v = (int(weightmap[s]) + manualTerm(manual[s])) >> 8;
            // The multiplication copies the grey into all three colour channels, 0x80 becoming
            // 0x808080. Sums outside the 16-bit range show as black or white.
            out[j] = v < 0 ? 0xFF000000u : (v > 255 ? 0xFFFFFFFFu : 0xFF000000u | (uint32_t(v) * 0x010101u));
        }
    }
}

// Overlay of up to three weight maps on the picture, one per colour channel. Weight and manual
// maps may be null; the picture and the output may not.
void VX_UI_previewWeightmapFusion(int dw, int dh, int stride, int srcw, int srch, const uint16_t* picture, float x0,
                                  float y0, float x1, float y1, float opacity, const uint16_t* weight1,
                                  const uint16_t* weight2, const uint16_t* weight3, const int16_t* manual1,
                                  const int16_t* manual2, const int16_t* manual3, uint32_t* argb, int gamma)
{
    if (!picture || !argb || dw < 1 || dh < 1 || srcw < 1 || srch < 1)
        return;
    VX_EngineLock lock(VX_EngineMutex());
    PreviewV& v = TaskParamsV;
    // Clears what an earlier job left behind, including the gamma flag, which is set again only
    // when needed.
    v = PreviewV{};
    v.picture = picture;
    v.weight[0] = weight1, v.weight[1] = weight2, v.weight[2] = weight3;
    v.manual[0] = manual1, v.manual[1] = manual2, v.manual[2] = manual3;
    v.argb = argb;
    // Opacity 0.25 gives u = 4096 and q = 12288. Clamping keeps both shares from going negative.
    v.u = int(std::clamp(opacity, 0.0f, 1.0f) * 16384.0f);
    v.q = 16384 - v.u;
    v.dw = dw, v.dh = dh, v.stride = stride, v.srcw = srcw, v.srch = srch;
    v.x0 = x0, v.y0 = y0, v.x1 = x1, v.y1 = y1;
    // Limit-pixel display takes precedence over gamma and is drawn completely in the calling
    // thread.
    if (VX_UI_GetLimitPixelMode()) {
        overlayRows(v, 0, dh, true);
        return;
    }
    if (gamma) {
        const double g = double(VX_UI_GetHDRGammaValue());
        // The table has to be complete before the bands are dispatched, because they read it for
        // every picture value.
        for (int i = 0; i < 65536; ++i)
            VX_itemp_table[i] = int(std::pow(double(i) / 65535.0, g) * 65535.0);
        v.gamma = true;
    }
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    VX_DispatchBands(VX_task_previewWeightmapFusion, TaskParams, dh, VX_idealThreadCount, VX_BANDS_ALL);
}

// Reduces a signed 16-bit map by averaging a box of source pixels around each sample position. It
// works on locals only, so unlike its neighbours it takes no engine lock.
void VX_UI_zoomPreviewWeightmapInterpolateLowQuantize(const int16_t* src, int16_t* dst, float dw, float dh,
                                                      float stride, float srcw, float srch, float x0, float y0,
                                                      float x1, float y1)
{
    if (!src || !dst || !(dw > 0.0f) || !(dh > 0.0f) || !(srcw >= 1.0f) || !(srch >= 1.0f))
        return;
    const int W = int(dw), H = int(dh), S = int(stride), SW = int(srcw), SH = int(srch);
    const float sx = (x1 - x0) / dw, sy = (y1 - y0) / dh;
    // Half the box size, rounded down. A reduction by 4 gives 2 and so a box of 5 x 5 pixels;
    // below a factor of 2 it is 0 and a single pixel is taken.
    const int hx = int(sx * 0.5f), hy = int(sy * 0.5f);
    const int ix0 = int(x0), iy0 = int(y0);
    for (int i = 0; i < H; ++i) {
        // The box is cut at the edges of the source, so border pixels average fewer values and
        // count has to be taken from the real box.
        const int r0 = std::max(0, iy0 - hy + int(float(i) * sy));
        const int r1 = std::min(SH - 1, iy0 + hy + int(float(i) * sy));
        int16_t* out = dst + size_t(i) * size_t(S);
        for (int j = 0; j < W; ++j) {
            const int c0 = std::max(0, ix0 - hx + int(float(j) * sx));
            const int c1 = std::min(SW - 1, ix0 + hx + int(float(j) * sx));
            int64_t sum = 0;
            int count = 0;
            for (int r = r0; r <= r1; ++r) {
                const int16_t* line = src + size_t(r) * size_t(SW);
                for (int c = c0; c <= c1; ++c)
                    sum += line[c];
                // A box lying wholly beside the source has c1 < c0; without the limit it would add
                // a negative count.
                count += std::max(0, c1 - c0 + 1);
            }
            // The mean is truncated towards zero, and an empty box gives 0 instead of a division
            // by zero.
            out[j] = count > 0 ? int16_t(int(float(sum) * (1.0f / float(count)))) : 0;
        }
    }
}

// Checks the sizes, fills the shared record and hands the rows to
// VX_task_zoomWeightBufferInterpolate in bands. The float sizes are truncated to whole pixels.
void VX_MT_zoomWeightBufferInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float stride, float srcw,
                                       float srch, float x0, float y0, float x1, float y1)
{
    if (!src || !dst || !(dw > 0.0f) || !(dh > 0.0f) || !(srcw >= 1.0f) || !(srch >= 1.0f))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    PreviewV& v = TaskParamsV;
    // Resets the overlay fields too, so no pointer from an earlier overlay stays in the record.
    v = PreviewV{};
    v.src = src, v.dst = dst;
    v.dw = int(dw), v.dh = int(dh), v.stride = int(stride), v.srcw = int(srcw), v.srch = int(srch);
    v.x0 = x0, v.y0 = y0, v.x1 = x1, v.y1 = y1;
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    VX_DispatchBands(VX_task_zoomWeightBufferInterpolate, TaskParams, v.dh, VX_idealThreadCount, VX_BANDS_ALL);
}

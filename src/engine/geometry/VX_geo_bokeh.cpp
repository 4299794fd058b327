// Bokeh blur and bokeh light: every pixel gathers its neighbourhood through
// the outline of a lens aperture (a shape texture), bright pixels weighing
// more, so that highlights turn into shaped discs. The gather runs on a
// reduced copy of the picture; the full-size pass samples its result.
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"

#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_rotate.h"
#include "image/VX_zoom.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{

// Column 0 of this row picks the layer blend mode; column 1 is the layer opacity in percent,
// brought to 0..1 in runBokeh.
constexpr int kLayerRow = 6;
constexpr int kShapeRow = 7;
// An uncovered row stores tw itself as its first column, so tw and not just tw - 1 has to fit a
// byte. That makes 255 the limit, not 256.
constexpr int kMaxShapeSide = 255; // the mask's row extents are single bytes
constexpr uint8_t kCovered = 9;    // least mask coverage that counts for the row extents

// Settings and buffer pointers of one run, reached by the worker tasks through paramsv. The mask,
// reduced and result pointers borrow from the Buffers object in runBokeh and dangle once it
// returns, so all tasks must have finished by then.
struct BokehRecord {
    VX_GeoFrame frame;
    bool light;
    int tw, th;
    // Layout: tw * th coverage bytes, then tw bytes for the first covered columns, then tw bytes
    // for the last ones. Of both lists th entries are used.
    const uint8_t* mask;
    float z; // aperture size factor
    int rw, rh;
    const uint16_t* reduced;
    uint16_t* result;
    const float* samples; // per reduced pixel: red, green, blue 0..65535 and the gather weight
    float strength;       // a
    float saturation;     // h
    float lumr, lumg, lumb;
};

// Both effects share this one task and this one record, so runs have to follow one another and
// must not overlap.
TaskFuncParams TaskParams;
BokehRecord TaskParamsV;

const BokehRecord& rec(const TaskFuncParams& tp) { return *static_cast<const BokehRecord*>(tp.paramsv); }

// Needed ahead of the clamps: std::clamp hands a NaN straight through, and turning a NaN into an
// int is undefined.
inline float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Frees the driver's own buffers on every path.
struct Buffers {
    // The null defaults let a run that failed halfway through its allocations return early, since
    // free does nothing on null.
    uint16_t* shape = nullptr;
    uint8_t* mask = nullptr;
    uint16_t* reduced = nullptr;
    uint16_t* result = nullptr;
    ~Buffers()
    {
        std::free(shape);
        std::free(mask);
        std::free(reduced);
        std::free(result);
    }
};

// The mask is the turned shape rotated by 180 degrees (the gather then
// spreads each pixel's light through the unturned shape); after it come the
// first and the last covered column of every mask row.
void prepareMask(const uint16_t* shape, uint8_t* mask, int tw, int th)
{
    // Writing pixel i to n - 1 - i reverses rows and columns at once: in a 3 x 2 shape, pixel (0,
    // 0) lands at index 5, which is (2, 1). Coverage is the high byte of the middle channel.
    const size_t n = size_t(tw) * size_t(th);
    for (size_t i = 0; i < n; ++i)
        mask[n - 1 - i] = uint8_t(shape[i * 3 + 1] >> 8);
    for (int y = 0; y < th; ++y) {
        const uint8_t* row = mask + size_t(y) * size_t(tw);
        // A row without a covered pixel keeps first = tw, a column that cannot exist; gather takes
        // it as the sign to skip the row.
        int first = tw, last = 0;
        for (int x = 0; x < tw; ++x)
            if (row[x] >= kCovered) {
                first = std::min(first, x);
                last = x;
            }
        // The list of first columns has room for tw entries before the list of last columns
        // begins, so th must not exceed tw. runBokeh refuses taller shapes for this reason.
        mask[n + size_t(y)] = uint8_t(first);
        mask[n + size_t(tw) + size_t(y)] = uint8_t(last);
    }
}

} // namespace

void VX_prepare_calcPixelBokehBlur(const uint16_t* shape, uint8_t* mask, int tw, int th)
{
    prepareMask(shape, mask, tw, th);
}

void VX_prepare_calcPixelBokehLight(const uint16_t* shape, uint8_t* mask, int tw, int th)
{
    prepareMask(shape, mask, tw, th);
}

namespace
{

// Curve tables: gather weight, and for the light the boost and the darkening.
void VX_TaskPre1_calcPixelBokehBlur(TaskFuncParams tp)
{
    // Here y0 and y1 are table indexes, not rows. A strength of 0 gives weight 1 everywhere, a
    // plain average; a strength of 1 gives half brightness a weight of 0.25, so bright pixels
    // dominate.
    const float a = rec(tp).strength;
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) / 65535.0f, 2.0f * a);
}

void VX_TaskPre1_calcPixelBokehLight(TaskFuncParams tp)
{
    // The first table is the gather weight, the other two are read by lightChannel. At strength 0
    // the third table is the identity; at strength 1 it takes 0.5 down to about 0.18, which
    // darkens the picture under the light.
    const float a = rec(tp).strength;
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float t = float(i) / 65535.0f;
        VX_temp_table[i] = std::pow(t, 8.0f * a);
        VX_temp2_table[i] = std::pow(t, 9.0f * a + 1.0f);
        VX_temp3_table[i] = std::pow(t, 1.5f * a + 1.0f);
    }
}

// Luminance weight in 14-bit fixed point: 0.3 becomes 4915. Negative and NaN weights fail the
// comparison and count as 0, so the luminance sum cannot go negative, and the cap of 4 keeps it
// far from overflow.
inline int64_t weight14(float w) { return w > 0.0f ? int64_t(std::min(w, 4.0f) * 16384.0f) : 0; }

// Sample buffer: the reduced pixels as floats with their gather weight, looked up once.
void VX_TaskPre2_calcPixelBokeh(TaskFuncParams tp)
{
    // Needs the reduced picture and a filled VX_temp_table. Storing the weight beside the colour
    // spares the gather a luminance sum and a table lookup per window pixel.
    const BokehRecord& r = rec(tp);
    const int64_t wr = weight14(r.lumr), wg = weight14(r.lumg), wb = weight14(r.lumb);
    float* out = const_cast<float*>(r.samples);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < r.rw; ++x) {
            const size_t i = size_t(y) * size_t(r.rw) + size_t(x);
            const uint16_t* c = r.reduced + i * 3;
            // The weights may add up to more than 1, so the luminance is capped at the last table
            // index.
            const int64_t L = std::min<int64_t>((wr * c[0] + wg * c[1] + wb * c[2]) >> 14, 65535);
            float* s = out + i * 4;
            s[0] = float(c[0]);
            s[1] = float(c[1]);
            s[2] = float(c[2]);
            s[3] = VX_temp_table[L];
        }
}

void VX_TaskPre2_calcPixelBokehBlur(TaskFuncParams tp) { VX_TaskPre2_calcPixelBokeh(tp); }
void VX_TaskPre2_calcPixelBokehLight(TaskFuncParams tp) { VX_TaskPre2_calcPixelBokeh(tp); }

// Weighted sums of the aperture window of D x D pixels centred on reduced
// pixel (x, y); returns the weight sum.
inline float gather(const BokehRecord& r, int x, int y, int D, float sum[3])
{
    const int tw = r.tw, th = r.th, rw = r.rw, rh = r.rh;
    // Window column k lies over picture column x - J + k. With D = 5 the window runs from -2 to
    // +2; with D = 4 from -2 to +1, so even sizes lean half a pixel to one side.
    const int J = D / 2;
    // Mask columns per window pixel, kept in 16-bit fixed point as R16 and inverted in 15-bit
    // fixed point as W15. For tw = 100 and D = 50, sx is 2, R16 is 131072 and W15 is 16384, or
    // 0.5. The floor of 1 keeps the division from meeting zero.
    const float sx = float(tw) / float(D), sy = float(th) / float(D);
    const int R16 = std::max(1, int(65536.0f * sx));
    const int64_t W15 = int64_t(2147483648.0 / double(R16));
    // Clips the window to the picture so that the inner loop needs no bounds test. With x = 1 and
    // D = 10, J is 5 and k0 is 4, which is picture column 0.
    const int k0 = std::max(0, J - x), kE = std::min(D, rw + J - x);
    const int j0 = std::max(0, J - y), jE = std::min(D, rh + J - y);
    const uint8_t* firstCol = r.mask + size_t(tw) * size_t(th);
    const uint8_t* lastCol = firstCol + tw;
    float ws = 0.0f;
    sum[0] = sum[1] = sum[2] = 0.0f;
    for (int j = j0; j < jE; ++j) {
        // Nearest mask row for this window row; the clamp catches float rounding at the lower
        // edge.
        const int ty = std::min(int(float(j) * sy), th - 1);
        const int first = firstCol[ty], last = lastCol[ty];
        if (first >= tw)
            continue;
        // Jumps over the uncovered left part of the mask row. With sx = 2, first = 20 and start =
        // 0 the jump is (20 * 16384) >> 15 = 10 pixels. c0 must be taken again from the new start,
        // or mask columns and samples would drift apart.
        int start = k0;
        int c0 = int(float(start) * sx);
        if (c0 < first) {
            start = k0 + int((int64_t(first - c0) * W15) >> 15);
            c0 = int(float(start) * sx);
        }
        // Trims the uncovered right part the same way. With sx = 2, kE = 50 and last = 89, cE is
        // 100 and the end moves back by 5 to 45; pixel 44 still reads column 88.
        int end = kE;
        const int cE = int(float(kE) * sx);
        if (last < cE)
            end = kE - int((W15 * int64_t(cE - last)) >> 15);
        // Clipping and trimming together can leave nothing of a row, for example when its covered
        // part lies outside the picture.
        if (start >= end)
            continue;
        const uint8_t* maskRow = r.mask + size_t(ty) * size_t(tw);
        const float* s = r.samples + (size_t(y - J + j) * size_t(rw) + size_t(x - J + start)) * 4;
        // The mask column advances as a 16.16 number while s advances by one sample of four
        // floats. Both start at window pixel start and must step together.
        uint32_t col = uint32_t(c0) << 16;
        for (int k = start; k < end; ++k, s += 4, col += uint32_t(R16)) {
            // Coverage times brightness weight. Coverage stays in 0..255 because the division by
            // the weight sum cancels its scale.
            const float w = float(maskRow[std::min(int(col >> 16), tw - 1)]) * s[3];
            sum[0] += s[0] * w;
            sum[1] += s[1] * w;
            sum[2] += s[2] * w;
            ws += w;
        }
    }
    // Zero when the window met no coverage or just zero weights, as over pure black with a
    // positive strength. Callers must test for it before dividing.
    return ws;
}

// Columns band, band + bands, ... of the task's rows.
template <class Pixel> inline void bandColumns(const TaskFuncParams& tp, int width, Pixel&& pixel)
{
    // Tasks of one block share its rows but no column, so they never write the same pixel. With 4
    // bands, band 1 takes columns 1, 5, 9 and so on. The floor of 1 keeps the loop moving if bands
    // is 0.
    const int step = std::max(1, tp.bands);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = std::max(0, tp.band); x < width; x += step)
            pixel(x, y);
}

void VX_Task_calcPixelBokeh(TaskFuncParams tp)
{
    // Works wholly in reduced coordinates, which is why the region shapes must have been prepared
    // for rw x rh before this pass.
    const BokehRecord& r = rec(tp);
    const VX_Params* params = tp.params;
    const bool shapes = params->geometry_needed != 0;
    bandColumns(tp, r.rw, [&](int x, int y) {
        const size_t i = (size_t(y) * size_t(r.rw) + size_t(x)) * 3;
        const uint16_t* in = r.reduced + i;
        uint16_t* out = r.result + i;
        const float o = shapes ? VX_calcGeometryMethodOpacity(x, y, r.rw, r.rh, kShapeRow, params) : 1.0f;
        const float3 p = VX_pixelIn(in);
        // The size stays within 0..5 x tw whatever the shapes give (NaN counts as 0).
        const float size = float(r.tw) * o * o * r.z;
        // The size is cut to an even number; below 2 the pixel keeps its own colour. With tw =
        // 100, z = 1 and a region opacity of 0.5, size is 25 and D becomes 24. The opacity enters
        // squared, so the blur shrinks quickly towards a region's edge.
        const int D = size >= 2.0f ? int(std::min(size, 5.0f * float(r.tw))) & ~1 : 0;
        float3 c = p;
        if (D >= 2) {
            float sum[3];
            const float ws = gather(r, x, y, D, sum);
            if (ws > 0.0f) {
                // Turns the sums into a weighted mean and brings it from 16-bit units to the scale
                // of p, so that the two can be mixed below.
                const float scale = VX_UNIT16 / ws;
                c = {sum[0] * scale, sum[1] * scale, sum[2] * scale};
            }
        }
        // The region opacity counts twice: it has already shrunk the window, and here it mixes the
        // untouched pixel back in.
        if (o < 1.0f)
            c = VX_calcGeometryMethodBlend(p, c, o);
        VX_pixelOut(out, c);
    });
}

void VX_Task_calcPixelBokehBlur(TaskFuncParams tp) { VX_Task_calcPixelBokeh(tp); }
void VX_Task_calcPixelBokehLight(TaskFuncParams tp) { VX_Task_calcPixelBokeh(tp); }

// Without region shapes, in 16-bit units; an odd size keeps its middle pixel.
void VX_Task_calcPixelBokehLight_reduced(TaskFuncParams tp)
{
    const BokehRecord& r = rec(tp);
    // One size serves the whole picture, so it is worked out once ahead of the pixels.
    const float size = float(r.tw) * r.z;
    const int D = size >= 2.0f ? int(std::min(size, 5.0f * float(r.tw))) : 0;
    bandColumns(tp, r.rw, [&](int x, int y) {
        const size_t i = (size_t(y) * size_t(r.rw) + size_t(x)) * 3;
        const uint16_t* in = r.reduced + i;
        uint16_t* out = r.result + i;
        float sum[3];
        // With D below 2 sum stays unset; the zero weight then makes the loop copy the input and
        // never read it.
        const float ws = D >= 2 ? gather(r, x, y, D, sum) : 0.0f;
        for (int c = 0; c < 3; ++c)
            out[c] = ws > 0.0f ? VX_geoTo16(sum[c] / ws) : in[c];
    });
}

// The blurred picture at full-size pixel (x, y), its saturation set.
inline float3 blurredAt(const BokehRecord& r, int x, int y)
{
    const VX_PixelFrame& f = r.frame.px;
    // Scales the full-size position into the gathered picture: x = 600 of 1200 with rw = 360 reads
    // column 180.
    const VX_float3 b = VX_tex2D16intBilinear(r.rw, r.rh, r.result, float(x) * float(r.rw) / float(f.width),
                                              float(y) * float(r.rh) / float(f.height));
    // Mixes towards grey by h: 0 leaves the colour, 1 makes it grey, and -1 doubles its distance
    // from grey.
    const float grey = (b.r + b.g + b.b) * 0.3333f;
    const float h = r.saturation;
    return {b.r * (1.0f - h) + grey * h, b.g * (1.0f - h) + grey * h, b.b * (1.0f - h) + grey * h};
}

// The light laid over the darkened channel: n the source's 16-bit value, b the blur, K the region opacity.
inline float lightChannel(const BokehRecord& r, uint16_t n, float b, float K)
{
    // The 16-bit value is itself the table index. At strength 0 the table is the identity and the
    // formula gives the source back. At strength 1 and K = 1, base 0.2 under blur 0.5 gives 0.5 +
    // 0.2 * 0.5 = 0.6 before the boost term, a screen blend capped at 1.
    const float base = VX_temp3_table[n];
    const float a = r.strength;
    const float i = base * (1.0f - K) + b * K;
    return std::min(1.0f, base * (1.0f - a) + a * (i + base * (1.0f - i) + i * VX_temp2_table[n]));
}

void VX_TaskBlend_calcPixelBokeh(TaskFuncParams tp)
{
    const BokehRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame.px;
    const VX_Params* params = tp.params;
    const bool shapes = params->geometry_needed != 0;
    bandColumns(tp, f.width, [&](int x, int y) {
        const size_t i = (size_t(y) * size_t(f.width) + size_t(x)) * 3;
        const uint16_t* in = f.source + i;
        uint16_t* out = f.output + i;
        const float3 s = VX_pixelIn(in);
        const float K = shapes ? VX_calcGeometryMethodOpacity(x, y, f.width, f.height, kShapeRow, params) : 1.0f;
        // Outside the shapes the source is still written, so the destination ends up complete, and
        // the blur lookup is saved.
        if (K <= 0.0f) {
            VX_pixelOut(out, s);
            return;
        }
        const float3 b = blurredAt(r, x, y);
        float3 e;
        if (r.light)
            e = {lightChannel(r, in[0], b.x, K), lightChannel(r, in[1], b.y, K), lightChannel(r, in[2], b.z, K)};
        else
            e = {s.x * (1.0f - K) + b.x * K, s.y * (1.0f - K) + b.y * K, s.z * (1.0f - K) + b.z * K};
        // The layer blend comes first and the region mix second, so the blend mode acts on the
        // effect and K then limits it to the region.
        float3 c = VX_calcLayerMethodOpacity(f.layertype, s, e, f.layeropa);
        if (K < 1.0f)
            c = VX_calcGeometryMethodBlend(s, c, K);
        VX_pixelOut(out, c);
    });
}

void VX_TaskBlend_calcPixelBokehBlur(TaskFuncParams tp) { VX_TaskBlend_calcPixelBokeh(tp); }
void VX_TaskBlend_calcPixelBokehLight(TaskFuncParams tp) { VX_TaskBlend_calcPixelBokeh(tp); }

void VX_TaskBlend_calcPixelBokehLight_reduced(TaskFuncParams tp)
{
    // Takes K as 1 and does no layer blend. runBokeh picks this task for the light when f.full is
    // false.
    const BokehRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame.px;
    bandColumns(tp, f.width, [&](int x, int y) {
        const size_t i = (size_t(y) * size_t(f.width) + size_t(x)) * 3;
        const uint16_t* in = f.source + i;
        uint16_t* out = f.output + i;
        const float3 b = blurredAt(r, x, y);
        VX_pixelOut(out, {lightChannel(r, in[0], b.x, 1.0f), lightChannel(r, in[1], b.y, 1.0f),
                          lightChannel(r, in[2], b.z, 1.0f)});
    });
}

// One pass over `rows` rows in blocks of about 64 rows per worker; every task
// of a block has the block's rows and its own interleaved columns.
void runBands(VX_TaskFunc task, int rows)
{
    const int T = std::max(1, VX_idealThreadCount);
    const int n = T * std::max(1, VX_idealThreadMultiplier);
    // With 4 workers, a multiplier of 2 and 1024 rows there are 4 blocks of 256 rows, with 8 tasks
    // in each.
    const int blocks = std::max(1, rows / (T * 64));
    for (int b = 1; b <= blocks; ++b) {
        // Taking both limits from the same formula makes the blocks meet without gap or overlap:
        // 1000 rows in 3 blocks split at 333 and 666. The 64-bit product keeps tall pictures from
        // overflowing.
        TaskParams.y0 = int(int64_t(b - 1) * rows / blocks);
        TaskParams.y1 = int(int64_t(b) * rows / blocks);
        if (TaskParams.y1 > TaskParams.y0)
            for (int j = 0; j < n; ++j) {
                TaskParams.band = j;
                TaskParams.bands = n;
                C_AddTask(task, TaskParams);
            }
        // Waiting per block keeps the progress value honest, and after the last block it
        // guarantees that the blend finds a finished gather and that no task outlives the buffers.
        C_WaitTasks();
        C_AddMessage(category, float(TaskParams.y1) / float(rows) * progressdelta + progressstart);
    }
}

int runBokeh(bool light, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
             VX_Params* params)
{
    // The order is fixed: shape and mask, reduced copy, weight table, weighted samples, gather,
    // full-size blend. Each stage reads what earlier ones left in the record, the tables or the
    // buffers.
    BokehRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    const char* kernel = light ? "VX_calcPixelBokehLight" : "VX_calcPixelBokehBlur";
    if (!VX_GeoBegin(r.frame, kernel, width, height, source, destination, params, 0, status))
        return status;
    r.light = light;
    VX_PixelFrame& f = r.frame.px;
    f.layerRow = kLayerRow;
    f.geometryRow = kShapeRow;
    f.layertype = VX_truncToInt(params->p[kLayerRow][0]);
    f.layeropa = params->p[kLayerRow][1] * 0.01f;

    const auto& p = params->p;
    const int slot = light ? VX_geoTextureSlot(660, 17.0f, p[0][0]) : VX_geoTextureSlot(68, 31.0f, p[0][0]);
    const void* texture = VX_UI_GetTexturePointer(slot);
    r.tw = VX_UI_GetTextureSizeX(slot);
    r.th = VX_UI_GetTextureSizeY(slot);
    // The mask keeps its row extents in bytes: wider or taller shapes cannot be described.
    if (!texture || r.tw < 1 || r.th < 1 || r.tw > kMaxShapeSide || r.th > r.tw)
        return VX_OUTOFMEMORY; // -1: no shape to gather through
    // A setting of 0 works at 0.3 of the picture size and 1 at half size, so a 1000 pixel width
    // becomes 300 or 500.
    const float resolution = std::clamp(finiteOr(0.2f * p[5][0] + 0.3f, 0.3f), 0.01f, 1.0f);
    r.rw = std::max(1, int(resolution * float(width)));
    r.rh = std::max(1, int(resolution * float(height)));
    // Includes the resolution so that a disc covers the same share of the picture at whatever
    // reduction. With tw = 100, a setting of 0.2, no preview scaling and resolution 0.3, z is 0.3:
    // 30 reduced pixels, or 100 full-size ones.
    r.z = std::clamp(finiteOr(p[1][0] * params->previewscalingfactor * 5.0f * resolution, 0.0f), 0.0f, 5.0f);
    r.strength = finiteOr(p[3][0], 0.0f);
    // Maps 0..1 to 1..-1, so the middle setting of 0.5 leaves the saturation alone.
    r.saturation = 1.0f - 2.0f * finiteOr(p[4][0], 0.5f);
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;

    Buffers own;
    const size_t shapePixels = size_t(r.tw) * size_t(r.th);
    const size_t reducedPixels = size_t(r.rw) * size_t(r.rh);
    // Six bytes are three 16-bit channels; the sample buffer below takes 16 bytes per pixel for
    // four floats. That one comes from VX_UpdateBuffer and is not freed here.
    own.shape = static_cast<uint16_t*>(std::malloc(shapePixels * 6));
    own.mask = static_cast<uint8_t*>(std::malloc(size_t(r.tw) * size_t(r.th + 2)));
    own.reduced = static_cast<uint16_t*>(std::malloc(reducedPixels * 6));
    own.result = static_cast<uint16_t*>(std::malloc(reducedPixels * 6));
    auto* samples = static_cast<float*>(VX_UpdateBuffer(uint64_t(reducedPixels) * 16));
    if (!own.shape || !own.mask || !own.reduced || !own.result || !samples)
        return VX_OUTOFMEMORY;
    const float turn = 1.0f - finiteOr(p[2][0], 0.0f) - 0.0166f;
    if (VX_UI_RotateBuffer(r.tw, r.th, static_cast<const uint16_t*>(texture), own.shape, 0, turn, 0.0f, 0.0f, 0.5f,
                           0.5f) != VX_SUCCESS)
        return VX_OUTOFMEMORY;
    if (light)
        VX_prepare_calcPixelBokehLight(own.shape, own.mask, r.tw, r.th);
    else
        VX_prepare_calcPixelBokehBlur(own.shape, own.mask, r.tw, r.th);
    VX_MT_zoomPreviewPicture(source, own.reduced, float(r.rw), float(r.rh), float(r.rw), float(width), float(height),
                             0.0f, 0.0f, float(width), float(height));
    r.mask = own.mask;
    r.reduced = own.reduced;
    r.result = own.result;
    r.samples = samples;

    // The weight table has to be complete before the sample pass, which looks up one weight per
    // reduced pixel.
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(light ? VX_TaskPre1_calcPixelBokehLight : VX_TaskPre1_calcPixelBokehBlur, TaskParams);

    // The shapes are prepared for the reduced picture first; the preparation
    // rewrites the row, so the caller's row is put back before the full size.
    std::array<float, VX_MAX_PARAMETERSETS> shapeRow;
    std::memcpy(shapeRow.data(), p[kShapeRow], sizeof(p[0]));
    VX_calcPrepareGeometry(r.rw, r.rh, kShapeRow, params);
    // f.full is read after this call to choose the gather task, and again after the second call to
    // choose the blend task.
    VX_PixelFrameDecide(f);
    TaskParams.y0 = 0;
    VX_DispatchBands(light ? VX_TaskPre2_calcPixelBokehLight : VX_TaskPre2_calcPixelBokehBlur, TaskParams, r.rh,
                     std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier), VX_BANDS_SKIP_EMPTY);
    // The blur has a single gather task for both cases; just the light has a shorter one for
    // f.full false.
    VX_TaskFunc gatherTask = VX_Task_calcPixelBokehBlur;
    if (light)
        gatherTask = f.full ? VX_Task_calcPixelBokehLight : VX_Task_calcPixelBokehLight_reduced;
    runBands(gatherTask, r.rh);

    std::memcpy(params->p[kShapeRow], shapeRow.data(), sizeof(p[0]));
    VX_calcPrepareGeometry(int(width), int(height), kShapeRow, params);
    VX_PixelFrameDecide(f);
    VX_TaskFunc blendTask = VX_TaskBlend_calcPixelBokehBlur;
    if (light)
        blendTask = f.full ? VX_TaskBlend_calcPixelBokehLight : VX_TaskBlend_calcPixelBokehLight_reduced;
    runBands(blendTask, int(height));
    return VX_SUCCESS;
}

} // namespace

int VX_calcPixelBokehBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runBokeh(false, width, height, source, destination, params);
}

int VX_calcPixelBokehLight(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runBokeh(true, width, height, source, destination, params);
}

/*
 * Turns 16-bit RGB pictures into 32-bit view bitmaps for display, comparison, cropping, region
 * shapes, sequences, textures and panoramas, and touches up some 16-bit pictures and masks
 * directly. The larger views share one path: an entry point checks its input under the engine
 * lock, places the picture in the view, fills an argument record and hands bands of rows to a task
 * function that reads that record. The records, the task parameters and the lookup tables for
 * gamma and marks are global, so they must be filled after taking the lock and left alone until
 * the bands are done. Smaller painters, such as the radar and the pixel grid, write their pixels
 * directly while holding the same lock.
 */
#include "views/VX_views.h"

#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_interpol.h"
#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_zoom.h"
#include "kernelthreads.h"
#include "mask/VX_calc_mask.h"
#include "tonemap/VX_calc_tm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{

// ---------------------------------------------------------------- shared helpers

constexpr uint32_t kOpaque = 0xFF000000u;

// Truncation toward zero that never casts a value an int cannot hold: NaN
// gives 0, values beyond +-2^30 stop there (far outside any picture).
inline int safeTrunc(float v)
{
    if (!(v == v))
        return 0;
    // Stopping at 2^30 leaves headroom: a picture offset of up to 2^30 - 1 can be added to the
    // result without overflowing an int, which the divider code does with the placement's edges.
    constexpr float kLimit = 1073741824.0f;
    if (v >= kLimit)
        return 1 << 30;
    if (v <= -kLimit)
        return -(1 << 30);
    return int(v);
}

inline int64_t safeTrunc64(double v)
{
    if (!(v == v))
        return 0;
    // 4e18 lies below 2^63, so the cast is defined for each value that gets past the two tests.
    constexpr double kLimit = 4.0e18;
    if (v >= kLimit)
        return int64_t(kLimit);
    if (v <= -kLimit)
        return -int64_t(kLimit);
    return int64_t(v);
}

// The channels must already be 0..255. Nothing is masked here, so a larger value would spill into
// the next channel: g = 256 would set the lowest bit of red.
inline uint32_t word(int r, int g, int b) { return kOpaque | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }
inline uint32_t grey(int v) { return word(v, v, v); }
inline uint32_t background() { return kOpaque | (uint32_t(VX_UI_GetBackgroundColor()) & 0xFFFFFFu); }

inline const uint16_t* pixelAt(const uint16_t* pic, int w, int x, int y)
{
    return pic + (size_t(y) * size_t(w) + size_t(x)) * 3;
}

// Needs n of at least 1, since an n of 0 would give -1. Callers have refused empty sizes before
// they index with the result.
inline int clampTo(int v, int n) { return v < 0 ? 0 : (v >= n ? n - 1 : v); }

// The per-channel average of a word and a line colour, alpha 255.
inline uint32_t averageWithLine(uint32_t p, uint32_t line)
{
    // Each channel loses its lowest bit before the halving, so two halves add up to 254 at most
    // and nothing carries into the neighbouring channel. 0xFF averaged with 0x01 gives 127.
    uint32_t out = kOpaque;
    for (int s = 0; s <= 16; s += 8)
        out |= ((((p >> s) & 0xFEu) >> 1) + (((line >> s) & 0xFEu) >> 1)) << s;
    return out;
}

// The display-gamma table: entry i is trunc(65535 * (i / 65535)^g), kept
// within 0..65535 so that a gamma of 0 or below (or NaN) cannot push a channel
// past its byte.
void buildGammaTable()
{
    // Rewrites the shared table on each call, so it must run under the engine lock and before the
    // tasks that read it start. With g = 2, entry 32768 becomes 16384. With a negative g, entry 0
    // would be infinite and is held at 65535.
    const float g = VX_UI_GetHDRGammaValue();
    for (int i = 0; i < 65536; ++i) {
        const float v = 65535.0f * powf(float(i) / 65535.0f, g);
        VX_itemp_table[i] = v >= 0.0f ? (v < 65535.0f ? int(v) : 65535) : 0;
    }
}

// Integer placement of an imgW x imgH picture in a viewW x viewH view:
// L, T, R, B with R and B exclusive. False for sizes the rule cannot place.
struct Placement {
    int L = 0, T = 0, R = 0, B = 0;
};

bool placeInt(int viewW, int viewH, int imgW, int imgH, Placement& p)
{
    p = Placement{};
    if (viewW <= 0 || viewH <= 0 || imgW <= 0 || imgH <= 0)
        return false;
    // Tries the full view height first and falls back to the full width when the picture would be
    // too wide. A 200 x 100 picture in a 400 x 300 view would need 600 columns, so it gets all 400
    // and 200 rows, with T = 50 and B = 250. A 100 x 300 picture fits by height and gets L = 150
    // and R = 250. An extremely narrow picture can end with L equal to R, which callers test
    // before dispatching.
    const float fitW = std::trunc(float(imgW) * float(viewH) / float(imgH));
    if (fitW <= float(viewW)) {
        const int fw = int(fitW);
        p.L = (viewW - fw) / 2;
        p.R = p.L + fw;
        p.T = 0;
        p.B = viewH;
    } else {
        const int fh = int(std::min(std::trunc(float(imgH) * float(viewW) / float(imgW)), float(viewH)));
        p.T = (viewH - fh) / 2;
        p.B = p.T + fh;
        p.L = 0;
        p.R = viewW;
    }
    p.L = std::clamp(p.L, 0, viewW);
    p.R = std::clamp(p.R, 0, viewW);
    p.T = std::clamp(p.T, 0, viewH);
    p.B = std::clamp(p.B, 0, viewH);
    return true;
}

// Edges as fractions of the view, with R and B still exclusive, so a picture filling the width
// reports 1 for its right edge. A view size of 0 or less divides by 1 instead, and null outputs
// are skipped.
void writeRelative(const Placement& p, int viewW, int viewH, float* x0, float* y0, float* x1, float* y1)
{
    const float w = viewW > 0 ? float(viewW) : 1.0f, h = viewH > 0 ? float(viewH) : 1.0f;
    if (x0)
        *x0 = float(p.L) / w;
    if (y0)
        *y0 = float(p.T) / h;
    if (x1)
        *x1 = float(p.R) / w;
    if (y1)
        *y1 = float(p.B) / h;
}

// Background on every word of the view outside the placed rectangle.
void fillOutside(uint32_t* dst, int viewW, int viewH, const Placement& p)
{
    // The placed rectangle itself is left as it was, because the tasks that follow write it. Rows
    // of the view are packed, with viewW words each. When L equals R the two fills meet and cover
    // the whole row.
    const uint32_t bg = background();
    for (int y = 0; y < viewH; ++y) {
        uint32_t* row = dst + size_t(y) * size_t(viewW);
        if (y < p.T || y >= p.B) {
            std::fill(row, row + viewW, bg);
        } else {
            std::fill(row, row + p.L, bg);
            std::fill(row + p.R, row + viewW, bg);
        }
    }
}

// ---------------------------------------------------------------- the file's task record

struct CompareArgs {
    // Divider and columns point into arrays owned by compareView and are valid just for the
    // duration of its dispatch. The divider is indexed by view row, the columns by view column
    // minus the placement's left edge.
    Placement pl;
    int imgW = 0, imgH = 0, viewW = 0;
    const uint16_t* first = nullptr;
    const uint16_t* second = nullptr;
    int gammaFirst = 0, gammaSecond = 0, colour = 0;
    const int* divider = nullptr;
    const int* columns = nullptr; // source column of each placed view column
    uint32_t* dst = nullptr;
};

struct CropArgs {
    Placement pl;
    int imgW = 0, imgH = 0, viewW = 0;
    int cL = 0, cT = 0, cR = 0, cB = 0;
    const uint16_t* picture = nullptr;
    uint32_t* dst = nullptr;
};

// x0 and x1 bound the columns to shade, in picture coordinates; the rows arrive as the task's
// band. clipL and clipT are the picture position of the caption layer's first pixel, which turns
// picture coordinates into layer coordinates.
struct ShadowArgs {
    uint16_t* picture = nullptr;
    const uint16_t* text = nullptr;
    int width = 0, textW = 0, textH = 0;
    int x0 = 0, x1 = 0, clipL = 0, clipT = 0;
};

struct GeometryArgs {
    Placement pl;
    int imgW = 0, imgH = 0, viewW = 0;
    int g = 0;
    bool shapes = false;
    const uint16_t* picture = nullptr;
    uint32_t* dst = nullptr;
};

// Serves two tasks: one writes mask, the other reads constMask and changes picture. The pointers a
// task does not use stay null.
struct MaskArgs {
    int width = 0, height = 0;
    uint16_t* mask = nullptr;
    const uint16_t* constMask = nullptr;
    uint16_t* picture = nullptr;
};

struct SequenceArgs {
    int srcW = 0, srcH = 0, outW = 0, outH = 0;
    const uint16_t *A = nullptr, *B = nullptr, *autoA = nullptr, *autoB = nullptr;
    const int16_t *manA = nullptr, *manB = nullptr;
    int a = 0, g = 0, mode = 0;
    uint32_t bg = 0;
    uint32_t* dst = nullptr;
};

struct TextureArgs {
    Placement pl;
    int viewW = 0, texW = 0, texH = 0, type = 0;
    const uint8_t* pix8 = nullptr;
    const uint16_t* pix16 = nullptr;
    uint32_t* dst = nullptr;
};

struct PanoramaArgs {
    int outW = 0, outH = 0, stride = 0, srcW = 0, srcH = 0, bs = 16;
    const uint16_t* src = nullptr;
    uint32_t* dst = nullptr;
    float corner[4][3] = {}; // rotated top-left, top-right, bottom-left, bottom-right
};

// One record per kind of view, so a task casts paramsv to this type and picks its own member. An
// entry point refills its member as a whole, which keeps values of an earlier call out of it.
struct ViewTaskParams {
    const VX_SRCOMPARE_DATA* sr = nullptr;
    CompareArgs compare;
    SequenceArgs sequence;
    TextureArgs texture;
    PanoramaArgs panorama;
    CropArgs crop;
    ShadowArgs shadow;
    GeometryArgs geometry;
    MaskArgs mask;
};

// Both objects are shared by the entry points below. They are written under the engine lock and
// stay in use until the dispatched bands have finished.
TaskFuncParams TaskParams;
ViewTaskParams TaskParamsV;

// Rows [ys, ye) in the engine's band count, every band posted.
void dispatchRows(VX_TaskFunc task, int ys, int ye)
{
    // Clearing params keeps a stale parameter block from reaching a task that needs none. The
    // region-shape views need a block, so they set up TaskParams themselves instead of calling
    // this.
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = nullptr;
    VX_DispatchRect(task, TaskParams, ys, ye, VX_idealThreadCount);
}

// ---------------------------------------------------------------- display conversion

enum class ConvertKind { Plain, Full, Split };
// What a converted pixel becomes: the limit view's bands, the gamma table or the plain high byte.
enum class ConvertTone { Limit, Gamma, Plain };

// Read straight from the global below rather than through paramsv. splitCol counts view columns,
// rowStride is in words of the destination and sw in pixels of the source. fx0 and fdx are source
// columns with 14 fraction bits, and lastCol is the highest column that may be read.
struct ConvertArgs {
    const uint16_t* first = nullptr;
    const uint16_t* second = nullptr;
    uint32_t* dst = nullptr;
    int outW = 0, sh = 0, splitCol = 0;
    size_t rowStride = 0, sw = 0;
    int64_t fx0 = 0, fdx = 0, lastCol = 0;
    float h = 0.0f, y0 = 0.0f, y1 = 0.0f;
};
ConvertArgs ConvertTask;

// Split and tone are template parameters, so the choice between them is made once per call and not
// per pixel. Both source pictures are addressed with the same row and column and must therefore
// have the same size.
template <bool Split, ConvertTone Tone> void convertRows(int rowFrom, int rowTo)
{
    const ConvertArgs& a = ConvertTask;
    for (int i = rowFrom; i < rowTo; ++i) {
        // The source rectangle's rows spread over the view height: with y0 = 0, y1 = 400 and h =
        // 100, view row 25 reads source row 100. The clamp repeats the first or last row where the
        // rectangle reaches beyond the picture.
        const int sy = clampTo(safeTrunc(float(i) * (a.y1 - a.y0) / a.h + a.y0), a.sh);
        const size_t rowBase = size_t(sy) * a.sw;
        uint32_t* out = a.dst + size_t(i) * a.rowStride;
        int64_t fx = a.fx0;
        for (int j = 0; j < a.outW; ++j, fx += a.fdx) {
            const int64_t c = std::clamp<int64_t>(fx >> 14, 0, a.lastCol);
            // The left half shows the second picture and the right half the first, divided at outW
            // / 2.
            const uint16_t* pic = (Split && j < a.splitCol) ? a.second : a.first;
            const uint16_t* s = pic + (rowBase + size_t(c)) * 3;
            if constexpr (Tone == ConvertTone::Limit) {
                // Luminance with green counted twice, four times too large in sum. Above 0xdfff
                // the colour runs from yellow to red: sum 229376 gives green 255, the greatest sum
                // 262140 gives 0. Up to 0x1fff it runs from blue to magenta. In between, sum >> 10
                // gives a grey from 32 to 223. The thresholds keep each shifted value inside a
                // byte.
                const int sum = int(s[0]) + 2 * int(s[1]) + int(s[2]);
                const int v = sum >> 2;
                if (v > 0xdfff)
                    out[j] = word(255, 2047 - (sum >> 7), 0);
                else if (v > 0x1fff)
                    out[j] = grey(sum >> 10);
                else
                    out[j] = word(sum >> 7, 0, 255);
            } else if constexpr (Tone == ConvertTone::Gamma) {
                out[j] = word(VX_itemp_table[s[0]] >> 8, VX_itemp_table[s[1]] >> 8, VX_itemp_table[s[2]] >> 8);
            } else {
                out[j] = word(s[0] >> 8, s[1] >> 8, s[2] >> 8);
            }
        }
    }
}

template <bool Split, ConvertTone Tone> void convertTask(TaskFuncParams p) { convertRows<Split, Tone>(p.y0, p.y1); }

// Maps the tone, known at run time, to the compiled row function for it, so that convertRect can
// pass it on as a plain task pointer.
template <bool Split> VX_TaskFunc convertTaskFor(ConvertTone tone)
{
    switch (tone) {
    case ConvertTone::Limit:
        return convertTask<Split, ConvertTone::Limit>;
    case ConvertTone::Gamma:
        return convertTask<Split, ConvertTone::Gamma>;
    default:
        return convertTask<Split, ConvertTone::Plain>;
    }
}

// A full-size picture turned into display words takes half a second on one
// core: the rows go to the task pool, with the pixel rule picked once.
void convertRect(ConvertKind kind, const uint16_t* first, const uint16_t* second, uint32_t* dst, int gamma, float w,
                 float h, float stride, float srcW, float srcH, float x0, float y0, float x1, float y1)
{
    // Refused input returns silently and leaves the destination as it was. Written as !(w > 0),
    // the tests catch NaN sizes as well.
    if (!first || !dst || !(w > 0.0f) || !(h > 0.0f))
        return;
    if (kind == ConvertKind::Split && !second)
        return;
    // Sizes that truncate to an int, a source to read from and finite corners.
    constexpr float kMax = 2.0e9f;
    if (!(w < kMax && h < kMax && stride >= 0.0f && stride < kMax && srcW >= 1.0f && srcW < kMax && srcH >= 1.0f &&
          srcH < kMax))
        return;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    const int outW = int(w), outH = int(h), sw = int(srcW), sh = int(srcH);
    // The limit view wins over gamma, and the plain conversion ignores both settings. The gamma
    // table is built just when it will be read, since filling it costs 65536 power calls.
    const bool limit = kind != ConvertKind::Plain && VX_UI_GetLimitPixelMode() != 0;
    const bool useGamma = kind != ConvertKind::Plain && !limit && gamma != 0;
    if (useGamma)
        buildGammaTable();
    ConvertArgs& a = ConvertTask;
    a.first = first;
    a.second = second;
    a.dst = dst;
    a.outW = outW;
    a.sh = sh;
    a.sw = size_t(sw);
    a.rowStride = size_t(int(stride));
    a.splitCol = outW / 2;
    // 14-bit fixed point source columns; the start and step are kept in 64
    // bits and the column is kept inside the source row.
    a.fx0 = safeTrunc64(double(x0 * 16384.0f));
    a.fdx = safeTrunc64(double(16384.0f * (x1 - x0) / w));
    a.lastCol = int64_t(sw - 1);
    a.h = h;
    a.y0 = y0;
    a.y1 = y1;
    const ConvertTone tone = limit ? ConvertTone::Limit : (useGamma ? ConvertTone::Gamma : ConvertTone::Plain);
    const VX_TaskFunc task = kind == ConvertKind::Split ? convertTaskFor<true>(tone) : convertTaskFor<false>(tone);
    // Small views are not worth waking the pool for.
    if (size_t(outW) * size_t(outH) < 65536) {
        TaskFuncParams one{};
        one.y0 = 0;
        one.y1 = outH;
        task(one);
        return;
    }
    dispatchRows(task, 0, outH);
}

// ---------------------------------------------------------------- compare views

// The first column showing the second picture, per row T..B-1.
void fillDivider(int* table, const Placement& p, float dx0, float dy0, float dx1, float dy1)
{
    // Expects dy0 <= dy1, which compareView arranges. The divider ends are fractions of the placed
    // rectangle, scaled by its size less one so that 1 falls on the last row or column.
    const float Hm = float(p.B - p.T - 1), Wm = float(p.R - p.L - 1);
    const int rowStart = p.T + safeTrunc(Hm * dy0);
    // A nearly level divider has no usable slope: rows above it get R, the others L. The task then
    // holds these entries inside the placed columns.
    if (std::fabs(dy1 - dy0) <= 0.01f) {
        for (int r = p.T; r < p.B; ++r)
            table[r] = r < rowStart ? p.R : p.L;
    } else if (std::fabs(dx1 - dx0) <= 0.01f) {
        const int c0 = p.L + safeTrunc(Wm * dx0);
        for (int r = p.T; r < p.B; ++r)
            table[r] = c0;
    } else {
        const float c0 = float(p.L + safeTrunc(Wm * dx0)), c1 = float(p.L + safeTrunc(Wm * dx1));
        // The line is continued beyond both ends, so each row gets an entry. For a placement of
        // 201 x 101 at the origin and ends (0.25, 0) and (0.75, 1), c0 is 50, c1 is 150 and n is
        // 99, so row 99 gets column 150. Ends less than two rows apart would make n zero or
        // negative, hence the fallback to 1.
        const int n = p.T + safeTrunc(Hm * dy1) - rowStart - 1;
        const float k = n > 0 ? 1.0f / float(n) : 1.0f;
        for (int r = p.T; r < p.B; ++r) {
            const float t = float(r - rowStart) * k;
            table[r] = safeTrunc((1.0f - t) * c0 + t * c1);
        }
    }
}

// Marks of the band-mark table over entries [from, to) of 65536.
void markRange(int from, int to, int value)
{
    // Clipping to the table's 65536 entries; a range that ends before it begins writes nothing.
    from = std::clamp(from, 0, 65536);
    to = std::clamp(to, 0, 65536);
    for (int k = from; k < to; ++k)
        VX_itemp2_table[k] = value;
}

void markByType(int type, float lumA, float lumB, int entries, int scale)
{
    if (type == 0) {
        markRange(0, entries, 0);
    } else if (type == 1) {
        // Marks everything closer than 1/22 to either luminance, bounds excluded. With lumA = 0.5
        // and scale 255 the bounds are 115 and 139, so entries 116 to 138 are set. Scale is the
        // highest index and entries the count, which lets the same code serve the picture's 65536
        // entries and the bar's 256.
        const float band = 1.0f / 22.0f;
        const int a = safeTrunc((lumA - band) * float(scale)), c = safeTrunc((lumA + band) * float(scale));
        const int b = safeTrunc((lumB - band) * float(scale)), d = safeTrunc((lumB + band) * float(scale));
        for (int k = 0; k < entries; ++k)
            VX_itemp2_table[k] = ((a < k && k < c) || (b < k && k < d)) ? 1 : 0;
    }
}

// Passed by value, so compareView can exchange the divider's ends and the two pictures without the
// caller noticing.
struct CompareCall {
    int viewW, viewH;
    uint32_t* dst;
    int imgW, imgH;
    const uint16_t* first;
    const uint16_t* second;
    float dx0, dy0, dx1, dy1;
    int gammaFirst, gammaSecond, swap, colour;
};

// Common body of both compare views, which differ in how they mark luminances. The mark callback
// fills the shared mark table, so it runs under the lock, after the checks and before the
// dispatch. Returns 1 when the view was painted and 0 when input or memory is missing.
template <typename MarkFn> int compareView(CompareCall c, MarkFn mark)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (c.viewH <= 0 || c.viewW <= 0)
        return 0;
    // Allocated without throwing; a null result is caught together with the null pictures below.
    std::unique_ptr<int[]> divider(new (std::nothrow) int[size_t(c.viewH)]);
    // Puts the upper end first, as fillDivider expects. Both coordinates move together, so the
    // line itself stays the same.
    if (c.dy0 > c.dy1) {
        std::swap(c.dx0, c.dx1);
        std::swap(c.dy0, c.dy1);
    }
    if (!c.dst || !c.first || !c.second || !divider)
        return 0;
    Placement p;
    if (!placeInt(c.viewW, c.viewH, c.imgW, c.imgH, p))
        return 0;
    fillOutside(c.dst, c.viewW, c.viewH, p);
    fillDivider(divider.get(), p, c.dx0, c.dy0, c.dx1, c.dy1);
    mark();
    if (c.gammaFirst || c.gammaSecond)
        buildGammaTable();
    // Each gamma flag has to travel with its picture. The table built above serves both, so the
    // exchange does not affect it.
    if (c.swap) {
        std::swap(c.first, c.second);
        std::swap(c.gammaFirst, c.gammaSecond);
    }
    // Source columns once per call instead of a division per pixel.
    std::unique_ptr<int[]> columns(new (std::nothrow) int[size_t(std::max(1, p.R - p.L))]);
    if (!columns)
        return 0;
    // A picture 1600 wide placed on 400 columns reads source column 400 for the hundredth column
    // after the left edge. The clamp guards the last column against float rounding.
    for (int x = p.L; x < p.R; ++x)
        columns[size_t(x - p.L)] = clampTo(int(float(x - p.L) * float(c.imgW) / float(p.R - p.L)), c.imgW);
    CompareArgs& a = TaskParamsV.compare;
    a = CompareArgs{p,        c.imgW,        c.imgH,        c.viewW, c.first, c.second, c.gammaFirst, c.gammaSecond,
                    c.colour, divider.get(), columns.get(), c.dst};
    // With nothing placed the view consists of background alone, which still counts as painted.
    // Otherwise both arrays must outlive the dispatch, because the record holds raw pointers to
    // them.
    if (p.B > p.T && p.R > p.L)
        dispatchRows(VX_task_previewCompareView, p.T, p.B);
    return 1;
}

// The luminance bar's column colours for one column.
struct BarColumn {
    // c is the column's normal colour and e the one used on hatch lines; in an unmarked column
    // without a tick both are equal.
    uint32_t c, e;
};

} // namespace

void VX_UI_previewColor(const uint16_t* src, uint32_t* dst, int gamma, float w, float h, float stride, float srcW,
                        float srcH, float x0, float y0, float x1, float y1)
{
    convertRect(ConvertKind::Full, src, nullptr, dst, gamma, w, h, stride, srcW, srcH, x0, y0, x1, y1);
}

void VX_UI_previewColorSimple(const uint16_t* src, uint32_t* dst, float w, float h, float stride, float srcW,
                              float srcH, float x0, float y0, float x1, float y1)
{
    convertRect(ConvertKind::Plain, src, nullptr, dst, 0, w, h, stride, srcW, srcH, x0, y0, x1, y1);
}

void VX_UI_previewColorSplit(const uint16_t* first, const uint16_t* second, uint32_t* dst, int gamma, float w, float h,
                             float stride, float srcW, float srcH, float x0, float y0, float x1, float y1)
{
    convertRect(ConvertKind::Split, first, second, dst, gamma, w, h, stride, srcW, srcH, x0, y0, x1, y1);
}

int VX_UI_previewCompareViewCalcValues(int viewW, int viewH, int imgW, int imgH, float* x0, float* y0, float* x1,
                                       float* y1)
{
    VX_EngineLock lock(VX_EngineMutex());
    Placement p;
    // The result may be ignored: on sizes that cannot be placed the rectangle is reset to zeros,
    // and those are reported as four zeros.
    placeInt(viewW, viewH, imgW, imgH, p);
    writeRelative(p, viewW, viewH, x0, y0, x1, y1);
    return 1;
}

int VX_UI_previewCompareViewLumMode(int viewW, int viewH, uint32_t* dst, int imgW, int imgH, const uint16_t* first,
                                    float dx0, float dy0, float dx1, float dy1, float lumA, float lumB,
                                    const uint16_t* second, int gammaFirst, int gammaSecond, int swap, int markType,
                                    int colour)
{
    const CompareCall c{viewW, viewH, dst, imgW,       imgH,        first, second, dx0,
                        dy0,   dx1,   dy1, gammaFirst, gammaSecond, swap,  colour};
    return compareView(c, [&] {
        // With luminances 0.25 and 0.75 the limits are 16383 and 49151. Type 2 marks the range
        // between them and type 3 the rest, both with the limits included. With lumA above lumB by
        // more than rounding, type 2 marks nothing.
        const int lo = safeTrunc(lumA * 65535.0f), hi = safeTrunc(lumB * 65535.0f);
        if (markType == 2)
            for (int k = 0; k < 65536; ++k)
                VX_itemp2_table[k] = (lo <= k && k <= hi) ? 1 : 0;
        else if (markType == 3)
            for (int k = 0; k < 65536; ++k)
                VX_itemp2_table[k] = (k <= lo || k >= hi) ? 1 : 0;
        else
            markByType(markType, lumA, lumB, 65536, 65535);
    });
}

int VX_UI_previewCompareView(int viewW, int viewH, uint32_t* dst, int imgW, int imgH, const uint16_t* first, float dx0,
                             float dy0, float dx1, float dy1, const uint16_t* second, int gammaFirst, int gammaSecond,
                             int swap, int bands, uint32_t bandMask, int colour)
{
    const CompareCall c{viewW, viewH, dst, imgW,       imgH,        first, second, dx0,
                        dy0,   dx1,   dy1, gammaFirst, gammaSecond, swap,  colour};
    return compareView(c, [&] {
        // A mask word has 32 bits: more bands than that have no mark of their own.
        const int n = std::clamp(bands, 0, 32);
        // Neighbouring bands share their bound, so the ranges leave no gap. With 4 bands, bit 1 of
        // the mask decides entries 16384 to 32767.
        for (int i = 0; i < n; ++i)
            markRange(i * 65536 / n, (i + 1) * 65536 / n, int((bandMask >> i) & 1u));
    });
}

void VX_task_previewCompareView(TaskFuncParams p)
{
    const CompareArgs& a = static_cast<const ViewTaskParams*>(p.paramsv)->compare;
    const Placement& pl = a.pl;
    const float spanH = float(pl.B - pl.T);
    for (int y = p.y0; y < p.y1; ++y) {
        const int sy = clampTo(int(float(y - pl.T) / spanH * float(a.imgH)), a.imgH);
        // Held to L..R-1 because a slanted divider is continued past the picture's sides. Columns
        // from d onwards show the second picture, so the last placed column belongs to it in each
        // row.
        int d = a.divider[y];
        if (d < pl.L)
            d = pl.L;
        if (d >= pl.R)
            d = pl.R - 1;
        uint32_t* out = a.dst + size_t(y) * size_t(a.viewW);
        for (int x = pl.L; x < pl.R; ++x) {
            const int sx = a.columns[x - pl.L];
            const bool second = x >= d;
            const uint16_t* s = pixelAt(second ? a.second : a.first, a.imgW, sx, sy);
            const bool gamma = second ? a.gammaSecond : a.gammaFirst;
            // Taken from the source samples before gamma, so a mark covers the same tones whether
            // or not the picture is shown with gamma.
            const int lum = (int(s[0]) + 2 * int(s[1]) + int(s[2])) >> 2;
            int ch[3];
            for (int k = 0; k < 3; ++k)
                ch[k] = gamma ? (VX_itemp_table[s[k]] >> 8) : (s[k] >> 8);
            // Marked tones are inverted along two sets of diagonals with a period of four pixels.
            // The pattern hangs on view coordinates and so continues across the divider and across
            // task bands. The inversion comes after gamma and before the reduction to grey.
            if (VX_itemp2_table[lum] == 1 && (((x - y) & 3) == 0 || ((x + y) & 3) == 2))
                for (int& v : ch)
                    v = 255 - v;
            if (a.colour)
                out[x] = word(ch[0], ch[1], ch[2]);
            else
                out[x] = grey((ch[0] + ch[1] + ch[2]) / 3);
        }
    }
}

int VX_UI_previewCompareViewBarLumMode(int w, int h, uint32_t* dst, int markType, int phase, float lumA, float lumB)
{
    if (!dst || w <= 0 || h <= 0)
        return 0;
    VX_EngineLock lock(VX_EngineMutex());
    // The bar needs a mark entry per byte value, so the limits are scaled to 255 and the first 256
    // entries of the shared table are rewritten here.
    const int lo = safeTrunc(lumA * 255.0f), hi = safeTrunc(lumB * 255.0f);
    if (markType == 2)
        for (int i = 0; i < 256; ++i)
            VX_itemp2_table[i] = (lo < i && i <= hi) ? 1 : 0;
    else if (markType == 3)
        for (int i = 0; i < 255; ++i)
            VX_itemp2_table[i] = (i < lo || i >= hi) ? 1 : 0;
    else
        markByType(markType, lumA, lumB, 256, 255);
    // Ten ticks at elevenths of the width: a bar 110 wide has them at columns 10, 20 and so on up
    // to 100.
    const float d = float(double(w) / 11.0);
    int ticks[10];
    for (int k = 0; k < 10; ++k)
        ticks[k] = safeTrunc(float(k + 1) * d);
    // The hatch phase only matters modulo 6; reduced first so that it cannot overflow.
    const int ph = ((phase % 6) + 6) % 6;
    for (int i = 0; i < w; ++i) {
        // The product is formed in 64 bits for wide bars. As i stays below w, A runs from 0 to 254
        // at most and entry 255 is not read, which is why the type 3 loop may end at 254.
        const int A = int(int64_t(i) * 255 / w);
        // Without marks the ramp is flattened to 63..126, so the bar looks inactive.
        const int base = markType == 0 ? (A >> 2) + 63 : A;
        const bool tick = i > 0 && i < w - 1 && std::find(ticks, ticks + 10, i) != ticks + 10;
        // Tick brightness runs against the ramp, from 151 at the dark end down to 24 at the bright
        // end. The first and last column get no tick.
        const int C = tick ? (303 - A) >> 1 : base;
        // Hatch lines mix the column's colour with the inverted ramp in the ratio 176 to 80. The
        // weights add up to 256, so the result stays in a byte: the first column, with C = 0,
        // gives 79.
        const int E = VX_itemp2_table[A] ? (C * 176 + (255 - A) * 80) >> 8 : base;
        const BarColumn col{grey(C), grey(E)};
        for (int j = 0; j < h; ++j) {
            // f is the row within a six-row pattern, and the two comparisons draw its rising and
            // falling diagonals. Stepping the phase from call to call shifts the pattern
            // vertically.
            const int f = (ph + j) % 6;
            dst[size_t(j) * size_t(w) + size_t(i)] = (f == i % 6 || f == 5 - ((i + 1) % 6)) ? col.e : col.c;
        }
    }
    return 1;
}

namespace
{

// The radar's picture needs two columns and two rows, and rows of at least its width.
bool radarSizeOk(int w, int h, int stride) { return w >= 2 && h >= 2 && stride >= w; }

uint32_t& radarAt(uint32_t* dst, int stride, int c, int r) { return dst[size_t(r) * size_t(stride) + size_t(c)]; }

void radarCentreLine(uint32_t* dst, int w, int h, int stride)
{
    // Averages the middle column with the line colour instead of replacing it, so the picture
    // shows through. Its alpha becomes 255, and for that reason it runs after the border has been
    // darkened.
    const uint32_t line = uint32_t(VX_UI_GetLineColor(2));
    for (int r = 0; r < h; ++r) {
        uint32_t& p = radarAt(dst, stride, w / 2, r);
        p = averageWithLine(p, line);
    }
}

// The offset of a radar crop: centred when the picture is narrower than
// `narrow`, else about the relative position and kept inside the picture.
int radarOffset(int src, int narrow, int view, float pos, float share, int centredDiv)
{
    if (src < narrow)
        return (src - view) / centredDiv;
    // The wanted position goes to the share of the view: a picture 1000 wide at position 0.5 in a
    // view of 100 starts at 450, and the clamp limits the start to 0..900. A picture of 60 in the
    // same view takes the branch above and starts at -20, so its first column appears in view
    // column 20.
    const int o = safeTrunc(float(src) * pos - share * float(view));
    return std::clamp(o, 0, std::max(0, src - narrow));
}

} // namespace

int VX_UI_argb_clearRadarCompare(uint32_t* dst, int w, int h, int stride)
{
    if (!dst || !radarSizeOk(w, h, stride))
        return VX_ZEROPOINTER;
    VX_EngineLock lock(VX_EngineMutex());
    const uint32_t bg = background();
    // Fills w words of each row; the words between w and the stride belong to the caller and stay
    // as they are.
    for (int r = 0; r < h; ++r)
        std::fill(&radarAt(dst, stride, 0, r), &radarAt(dst, stride, 0, r) + w, bg);
    radarCentreLine(dst, w, h, stride);
    return VX_SUCCESS;
}

int VX_UI_argb_paintRadarCompare(uint32_t* dst, int w, int h, int stride, int srcW, int srcH, float posX, float posY,
                                 const uint16_t* first, const uint16_t* second, int mode, int frame)
{
    if (!dst || !radarSizeOk(w, h, stride))
        return VX_ZEROPOINTER;
    VX_EngineLock lock(VX_EngineMutex());
    // Black with an alpha of 0x3F, for view pixels that lie beside the picture or belong to a
    // picture that was not given.
    constexpr uint32_t kOutside = 0x3F000000u;
    // Any other mode keeps the pixels already in the view and redraws just border, centre line and
    // frame on them.
    const bool pictures = (mode == 0 || mode == 1);
    if (pictures) {
        const int half = w / 2;
        const int oy = radarOffset(srcH, h, h, posY, 0.5f, 2);
        const int ox = mode == 0 ? radarOffset(srcW, w, w, posX, 0.5f, 2) : radarOffset(srcW, half, w, posX, 0.25f, 4);
        for (int r = 0; r < h; ++r) {
            const int64_t sy = int64_t(oy) + r;
            for (int c = 0; c < w; ++c) {
                const bool left = c < half;
                const uint16_t* pic = left ? first : second;
                // In mode 0 both halves are parts of one continuous crop. In mode 1 the right half
                // starts again at the left half's first source column, so the two show the same
                // part side by side. 64 bits keep the sums from overflowing.
                const int64_t sx = int64_t(ox) + c - ((mode == 1 && !left) ? half : 0);
                uint32_t& out = radarAt(dst, stride, c, r);
                if (!pic || sx < 0 || sy < 0 || sx >= srcW || sy >= srcH) {
                    out = kOutside;
                    continue;
                }
                const uint16_t* s = pixelAt(pic, srcW, int(sx), int(sy));
                out = word(s[0] >> 8, s[1] >> 8, s[2] >> 8);
            }
        }
    }
    // Darkened border; its pixels keep their own alpha where a picture was drawn.
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            if (c != 0 && c != w - 1 && r != 0 && r != h - 1)
                continue;
            uint32_t& p = radarAt(dst, stride, c, r);
            const uint32_t alpha = pictures ? (p & kOpaque) : kOpaque;
            // Clearing the lowest bit of each channel lets all three be halved in one shift
            // without bits crossing over. Over a picture the alpha is kept, so pixels beside it
            // stay translucent.
            p = alpha | ((p & 0xFEFEFEu) >> 1);
        }
    radarCentreLine(dst, w, h, stride);
    if (frame) {
        const uint32_t line = kOpaque | (uint32_t(VX_UI_GetLineColor(3)) & 0xFFFFFFu);
        // A frame three pixels thick, dashed by diagonals four on and four off. It goes on last
        // and so covers the darkened border and the ends of the centre line.
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if ((c <= 2 || c >= w - 3 || r <= 2 || r >= h - 3) && (c + r) % 8 < 4)
                    radarAt(dst, stride, c, r) = line;
    }
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- crop view

namespace
{

// Crop fractions far outside 0..1 give the same limits as -2 or 3 (all inside
// or all outside); NaN counts as 0.
float cropFraction(float v) { return v == v ? std::clamp(v, -2.0f, 3.0f) : 0.0f; }

} // namespace

int VX_UI_previewCropView(int viewW, int viewH, uint32_t* dst, int imgW, int imgH, const uint16_t* picture, float left,
                          float top, float right, float bottom, float* x0, float* y0, float* x1, float* y1)
{
    VX_EngineLock lock(VX_EngineMutex());
    Placement p;
    // A failed call writes -1 to each output it was given, which cannot be mistaken for a fraction
    // of the view.
    if (!dst || !picture || !placeInt(viewW, viewH, imgW, imgH, p)) {
        for (float* o : {x0, y0, x1, y1})
            if (o)
                *o = -1.0f;
        return 0;
    }
    // With x0, y0 and x1 all given the call just measures. Leaving one of them null makes it paint
    // as well; y1 plays no part in the choice.
    if (!x0 || !y0 || !x1) {
        left = cropFraction(left);
        top = cropFraction(top);
        right = cropFraction(right);
        bottom = cropFraction(bottom);
        std::fill(dst, dst + size_t(viewW) * size_t(viewH), background());
        const float Wm = float(p.R - p.L - 1), Hm = float(p.B - p.T - 1);
        CropArgs& a = TaskParamsV.crop;
        a = CropArgs{};
        a.pl = p;
        a.imgW = imgW;
        a.imgH = imgH;
        a.viewW = viewW;
        // All four limits are exclusive: the task keeps full colour for cL < x < cR. From the
        // middle onwards the left limit moves out by one, and up to the middle the right one does.
        // With L = 0, Wm = 100 and both fractions 0.5 the limits are 49 and 51, so column 50 stays
        // visible where equal limits would leave nothing.
        a.cL = p.L + VX_f2int(Wm * left) - (left >= 0.5f ? 1 : 0);
        a.cR = p.L + VX_f2int(Wm * right) + (right <= 0.5f ? 1 : 0);
        a.cT = p.T + VX_f2int(Hm * top) - (top >= 0.5f ? 1 : 0);
        a.cB = p.T + VX_f2int(Hm * bottom) + (bottom <= 0.5f ? 1 : 0);
        a.picture = picture;
        a.dst = dst;
        if (p.B > p.T && p.R > p.L)
            dispatchRows(VX_task_previewCropView, p.T, p.B);
    }
    writeRelative(p, viewW, viewH, x0, y0, x1, y1);
    return 1;
}

void VX_task_previewCropView(TaskFuncParams p)
{
    const CropArgs& a = static_cast<const ViewTaskParams*>(p.paramsv)->crop;
    const Placement& pl = a.pl;
    const float spanW = float(pl.R - pl.L), spanH = float(pl.B - pl.T);
    for (int y = p.y0; y < p.y1; ++y) {
        const int sy = clampTo(int(float(y - pl.T) / spanH * float(a.imgH)), a.imgH);
        const bool rowInside = a.cT < y && y < a.cB;
        uint32_t* out = a.dst + size_t(y) * size_t(a.viewW);
        for (int x = pl.L; x < pl.R; ++x) {
            const int sx = clampTo(int(float(x - pl.L) / spanW * float(a.imgW)), a.imgW);
            const uint16_t* s = pixelAt(a.picture, a.imgW, sx, sy);
            const int r = s[0] >> 8, g = s[1] >> 8, b = s[2] >> 8;
            if (rowInside && a.cL < x && x < a.cR)
                out[x] = word(r, g, b);
            else
                out[x] = grey((((r + 2 * g + b) >> 2) + 32) >> 1);
        }
    }
}

// ---------------------------------------------------------------- caption shadow

void VX_UI_calcCropViewShadowedText(uint16_t* picture, const uint16_t* text, int width, int textW, int textH,
                                    int boxLeft, int boxRight, int boxTop, int boxBottom, int clipL, int clipR,
                                    int clipT, int clipB)
{
    // The picture's height is not passed in, so the caller has to choose clipB within its rows.
    // Columns are limited to the width below.
    if (!picture || !text || width <= 0 || textW <= 0 || textH <= 0)
        return;
    // The work rectangle, kept on the picture's columns and on the caption
    // layer, whose pixels are looked up at (x - clipL, y - clipT).
    auto limit = [](int64_t v, int64_t lo, int64_t hi) { return int(std::clamp(v, lo, std::max(lo, hi))); };
    const int64_t colEnd = std::min<int64_t>({int64_t(clipR), int64_t(width), int64_t(clipL) + textW});
    const int64_t rowEnd = std::min<int64_t>(int64_t(clipB), int64_t(clipT) + textH);
    const int64_t colStart = std::max<int64_t>(0, clipL), rowStart = std::max<int64_t>(0, clipT);
    // Five pixels are added around the box because the task looks five pixels to each side;
    // farther out no letter can be in reach. The sums are 64-bit so that extreme box values cannot
    // overflow.
    const int x0 = limit(std::max<int64_t>(int64_t(boxLeft) - 5, clipL), colStart, colEnd);
    const int x1 = limit(std::max<int64_t>(int64_t(boxRight) + 5, clipL), colStart, colEnd);
    const int y0 = limit(std::max<int64_t>(int64_t(boxTop) - 5, clipT), rowStart, rowEnd);
    const int y1 = limit(std::max<int64_t>(int64_t(boxBottom) + 5, clipT), rowStart, rowEnd);
    if (x1 <= x0 || y1 <= y0)
        return;
    VX_EngineLock lock(VX_EngineMutex());
    TaskParamsV.shadow = ShadowArgs{picture, text, width, textW, textH, x0, x1, clipL, clipT};
    dispatchRows(VX_task_calcCropViewShadowedText, y0, y1);
}

void VX_task_calcCropViewShadowedText(TaskFuncParams p)
{
    const ShadowArgs& a = static_cast<const ViewTaskParams*>(p.paramsv)->shadow;
    // A pixel counts as a letter when its first channel is not 0; the other two are not looked at.
    auto letter = [&](int tx, int ty) { return pixelAt(a.text, a.textW, tx, ty)[0] != 0; };
    for (int y = p.y0; y < p.y1; ++y) {
        const int ty = y - a.clipT;
        const int wy0 = std::max(ty - 5, 0), wy1 = std::min(ty + 5, a.textH - 1);
        for (int x = a.x0; x < a.x1; ++x) {
            const int tx = x - a.clipL;
            // Letter pixels keep the picture's value, as this step adds just the shadow around
            // them.
            if (letter(tx, ty))
                continue;
            const int wx0 = std::max(tx - 5, 0), wx1 = std::min(tx + 5, a.textW - 1);
            int count = 0;
            for (int v = wy0; v <= wy1; ++v)
                for (int u = wx0; u <= wx1; ++u)
                    count += letter(u, v) ? 1 : 0;
            if (count == 0)
                continue;
            // The share of letter pixels in a window of up to 11 x 11 sets the darkness. With 11
            // of 121 set, f is 232 and a sample of 40000 drops to 36250. Near the layer's edge the
            // window is cut and so is the area, which keeps the share comparable. The centre is no
            // letter, so count stays below area. Counting reads the text layer alone, so shaded
            // neighbours do not influence each other.
            const int area = (wy1 - wy0 + 1) * (wx1 - wx0 + 1);
            const int f = int(float(area - count) / float(area) * 256.0f);
            uint16_t* s = a.picture + (size_t(y) * size_t(a.width) + size_t(x)) * 3;
            for (int k = 0; k < 3; ++k)
                s[k] = uint16_t((int(s[k]) * f) >> 8);
        }
    }
}

// ---------------------------------------------------------------- region-shape views

int VX_UI_previewGeometryViewCalcValues(int viewW, int viewH, int imgW, int imgH, float* x0, float* y0, float* x1,
                                        float* y1)
{
    VX_EngineLock lock(VX_EngineMutex());
    float l = 0, t = 0, r = 0, b = 0;
    if (viewW > 0 && viewH > 0 && imgW > 0 && imgH > 0) {
        const float vw = float(viewW), vh = float(viewH);
        // The same fit as placeInt but in fractions of a pixel, so the two can differ slightly. A
        // square picture in a 300 x 200 view gets 200 columns from 50 to 250, reported as 0.167
        // and 0.833. Sizes of 0 or less give four zeros, and the call still returns 1.
        const float fitW = float(imgW) * vh / float(imgH);
        if (vw >= fitW) {
            l = std::max(0.0f, (vw - fitW) * 0.5f);
            r = fitW + l;
            t = 0;
            b = vh;
        } else {
            const float fitH = float(imgH) * vw / float(imgW);
            t = (vh - fitH) * 0.5f;
            b = fitH + t;
            l = 0;
            r = vw;
        }
        l = std::clamp(l, 0.0f, vw) / vw;
        r = std::clamp(r, 0.0f, vw) / vw;
        t = std::clamp(t, 0.0f, vh) / vh;
        b = std::clamp(b, 0.0f, vh) / vh;
    }
    if (x0)
        *x0 = l;
    if (y0)
        *y0 = t;
    if (x1)
        *x1 = r;
    if (y1)
        *y1 = b;
    return 1;
}

int VX_UI_previewGeometryViewGeometries(int viewW, int viewH, uint32_t* dst, int imgW, int imgH,
                                        const uint16_t* picture, float strength, const float* shapes, int count)
{
    VX_EngineLock lock(VX_EngineMutex());
    Placement p;
    // Paints nothing while the calculating mode is on; the view keeps its old content and the
    // result is 0.
    if (VX_UI_GetIsCalculatingMode() != 0 || !dst || !picture || !placeInt(viewW, viewH, imgW, imgH, p))
        return 0;
    fillOutside(dst, viewW, viewH, p);
    // The block is read by the tasks; the caller waits for them.
    auto block = std::make_unique<VX_Params>();
    if (shapes) {
        // A negative count copies nothing, and one beyond VX_MAX_PARAMETERSETS is cut there.
        const int n = std::clamp(count, 0, VX_MAX_PARAMETERSETS);
        std::copy(shapes, shapes + n, block->p[0]);
    }
    if (p.R <= p.L || p.B <= p.T)
        return 1;
    // The preparation gets the placed size, not the picture's. The task must pass the same width
    // and height for each pixel, and it derives them from the same placement.
    VX_calcPrepareGeometry(p.R - p.L, p.B - p.T, 0, block.get());
    GeometryArgs& a = TaskParamsV.geometry;
    a = GeometryArgs{};
    a.pl = p;
    a.imgW = imgW;
    a.imgH = imgH;
    a.viewW = viewW;
    // The weight of the shapes in 256ths, 256 being shapes alone. NaN is turned into 0 first.
    a.g = int(VX_clamp(strength == strength ? strength : 0.0f, 0.0f, 1.0f) * 256.0f);
    a.shapes = shapes != nullptr;
    a.picture = picture;
    a.dst = dst;
    // Done here instead of through dispatchRows, which would clear params. The block is owned by
    // this call, so the pointer is set back to null before the block is released.
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = block.get();
    VX_DispatchRect(VX_task_previewGeometryView, TaskParams, p.T, p.B, VX_idealThreadCount);
    TaskParams.params = nullptr;
    return 1;
}

void VX_task_previewGeometryView(TaskFuncParams p)
{
    const GeometryArgs& a = static_cast<const ViewTaskParams*>(p.paramsv)->geometry;
    const VX_Params* block = p.params;
    const Placement& pl = a.pl;
    const int w = pl.R - pl.L, h = pl.B - pl.T;
    const bool opacity = a.shapes && block->geometry_needed != 0;
    for (int y = p.y0; y < p.y1; ++y) {
        // Dividing by h + 1 keeps the last row away from the picture's end, where bilinear
        // sampling wants a further row: with h = 99 and 1000 source rows, row 98 samples at 980.
        const float fy = float(y - pl.T) / float(h + 1) * float(a.imgH);
        uint32_t* out = a.dst + size_t(y) * size_t(a.viewW);
        for (int x = pl.L; x < pl.R; ++x) {
            int ch[3];
            VX_tex2D16intBilinearToInt(a.imgW, a.imgH, a.picture, &ch[0], &ch[1], &ch[2],
                                       float(x - pl.L) * float(a.imgW) / float(w + 1), fy);
            if (!a.shapes) {
                out[x] = word(ch[0] >> 8, ch[1] >> 8, ch[2] >> 8);
                continue;
            }
            int O = 0;
            // Opacity scaled to 16 bits and multiplied by the weight, ready to be added to the
            // picture's share. It stays 0 when the block needs no geometry, which leaves just the
            // dimmed picture.
            if (opacity)
                O = int(VX_calcGeometryMethodOpacity(x - pl.L, y - pl.T, w, h, 0, block) * 65535.0f) * a.g;
            // A shift of 17 rather than 16 halves the mix. Full opacity on a white picture gives
            // 127 at any weight, so with shapes the view is at most half bright.
            for (int& c : ch)
                c = (O + (256 - a.g) * c) >> 17;
            out[x] = word(ch[0], ch[1], ch[2]);
        }
    }
}

// Writes the opacity of the block's shapes as a packed 16-bit mask, one sample per pixel. The
// block is handed to the preparation first, and the tasks read what that leaves in it. The result
// is 0 on success and on refused input alike.
int VX_UI_calcPixelGeomtries(int width, int height, uint16_t* mask, VX_Params* block)
{
    if (!mask || !block || width <= 0 || height <= 0)
        return 0;
    VX_EngineLock lock(VX_EngineMutex());
    VX_calcPrepareGeometry(width, height, 0, block);
    TaskParamsV.mask = MaskArgs{width, height, mask, nullptr, nullptr};
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = block;
    TaskParams.y0 = 0;
    // Work is split into more parts than threads when the multiplier asks for it; a multiplier
    // below 1 counts as 1.
    VX_DispatchBlocked(VX_Task_calcPixelGeomtries, TaskParams, height,
                       VX_idealThreadCount * std::max(1, VX_idealThreadMultiplier), 0);
    TaskParams.params = nullptr;
    return 0;
}

void VX_Task_calcPixelGeomtries(TaskFuncParams p)
{
    const MaskArgs& a = static_cast<const ViewTaskParams*>(p.paramsv)->mask;
    const VX_Params* block = p.params;
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = a.mask + size_t(y) * size_t(a.width);
        // A block without geometry selects the whole picture, so the mask becomes 65535 throughout
        // instead of 0.
        for (int x = 0; x < a.width; ++x)
            out[x] = block->geometry_needed
                         ? uint16_t(int(VX_calcGeometryMethodOpacity(x, y, a.width, a.height, 0, block) * 65535.0f))
                         : uint16_t(65535);
    }
}

int VX_UI_calcPixelGeomtriesBorder(int width, int height, uint16_t* picture, const uint16_t* mask)
{
    if (!picture || !mask || width <= 0 || height <= 0)
        return 0;
    VX_EngineLock lock(VX_EngineMutex());
    // The mask goes into the read-only member and the picture into the writable one. Bands write
    // their own picture rows and read the mask across band limits, which works because the mask
    // does not change.
    TaskParamsV.mask = MaskArgs{width, height, nullptr, mask, picture};
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = nullptr;
    TaskParams.y0 = 0;
    VX_DispatchBlocked(VX_Task_calcPixelGeomtriesBorder, TaskParams, height,
                       VX_idealThreadCount * std::max(1, VX_idealThreadMultiplier), 0);
    return 0;
}

void VX_Task_calcPixelGeomtriesBorder(TaskFuncParams p)
{
    const MaskArgs& a = static_cast<const ViewTaskParams*>(p.paramsv)->mask;
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < a.width; ++x) {
            bool zero = false, nonZero = false;
            // Looks at the 13 pixels within two steps, diagonals counting as two. Coordinates are
            // held inside the mask, so the picture's own edge repeats its pixels and does not pass
            // for an outline.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    if (std::abs(dx) + std::abs(dy) > 2)
                        continue;
                    const int mx = clampTo(x + dx, a.width), my = clampTo(y + dy, a.height);
                    const bool z = a.constMask[size_t(my) * size_t(a.width) + size_t(mx)] == 0;
                    zero |= z;
                    nonZero |= !z;
                }
            // Zero and non-zero together mean that the mask's edge runs through here. The picture
            // is lifted half-way to white: 0 becomes 32767 and 65535 stays.
            if (zero && nonZero) {
                uint16_t* s = a.picture + (size_t(y) * size_t(a.width) + size_t(x)) * 3;
                for (int k = 0; k < 3; ++k)
                    s[k] = uint16_t((int(s[k]) + 65535) >> 1);
            }
        }
}

// ---------------------------------------------------------------- pixel grid

void VX_UI_previewPixelGrid(int outW, int outH, int cols, int rows, const uint32_t* src, uint32_t* dst)
{
    if (!src || !dst || cols <= 0 || rows <= 0 || outW <= 0 || outH <= 0)
        return;
    // Whole cells only: a width of 100 with 7 columns gives cells of 14, and the last two view
    // columns are not written. The same holds for the rows left over at the bottom.
    const int cw = outW / cols, ch = outH / rows;
    // Cells under one pixel have no inside and no edge to draw.
    if (cw < 1 || ch < 1)
        return;
    VX_EngineLock lock(VX_EngineMutex());
    const uint32_t white = 0xFFFFFFFFu, centre = grey(255), other = grey(46);
    for (int cy = 0; cy < rows; ++cy)
        for (int cx = 0; cx < cols; ++cx) {
            const uint32_t inside = kOpaque | src[size_t(cy) * size_t(cols) + size_t(cx)];
            const uint32_t frame = (cx == cols / 2 && cy == rows / 2) ? centre : other;
            for (int j = 0; j < ch; ++j) {
                const int y = cy * ch + j;
                uint32_t* out = dst + size_t(y) * size_t(outW);
                for (int i = 0; i < cw; ++i) {
                    const int x = cx * cw + i;
                    // A cell keeps one pixel on each side for its frame, so cells one or two
                    // pixels across consist of frame alone. The frame of the middle cell is white
                    // and sets it apart from the dark ones.
                    if (i > 0 && i < cw - 1 && j > 0 && j < ch - 1)
                        out[x] = inside;
                    else if (x == 0 || y == 0 || x == outW - 1 || y == outH - 1)
                        out[x] = white;
                    else
                        out[x] = frame;
                }
            }
        }
}

// ---------------------------------------------------------------- sequence player

int VX_UI_previewSequenceBlend(int srcW, int srcH, const uint16_t* pictureA, const uint16_t* autoA,
                               const int16_t* manualA, const uint16_t* pictureB, float position, float strength,
                               const uint16_t* autoB, const int16_t* manualB, int outW, int outH, uint32_t* dst,
                               int mode, int smooth)
{
    // Missing pictures are an error, whereas empty sizes count as success with nothing to paint.
    // None of the masks is optional.
    if (!pictureA || !autoA || !manualA || !pictureB || !autoB || !manualB || !dst)
        return VX_ZEROPOINTER;
    if (srcW <= 0 || srcH <= 0 || outW <= 0 || outH <= 0)
        return VX_SUCCESS;
    VX_EngineLock lock(VX_EngineMutex());
    if (!(position == position))
        position = 0.0f;
    SequenceArgs& a = TaskParamsV.sequence;
    a = SequenceArgs{};
    a.srcW = srcW;
    a.srcH = srcH;
    a.outW = outW;
    a.outH = outH;
    a.A = pictureA;
    a.B = pictureB;
    a.autoA = autoA;
    a.autoB = autoB;
    a.manA = manualA;
    a.manB = manualB;
    // Positions and strengths outside 0..1 are held at their ends.
    a.a = smooth == 1 ? std::clamp(safeTrunc(position * 256.0f), 0, 256) : (position < 0.5f ? 0 : 256);
    // Scaled by 255, so at least 1/256 of the untreated picture remains in the mix. A NaN strength
    // becomes 0.
    a.g = std::clamp(safeTrunc(strength * 255.0f), 0, 255);
    a.mode = mode;
    a.bg = uint32_t(VX_UI_GetBackgroundColor());
    a.dst = dst;
    TaskParams.y0 = 0;
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = nullptr;
    VX_DispatchBands(VX_task_UI_previewSequenceBlend, TaskParams, outH, VX_idealThreadCount, VX_BANDS_ALL);
    return VX_SUCCESS;
}

void VX_task_UI_previewSequenceBlend(TaskFuncParams p)
{
    const SequenceArgs& a = static_cast<const ViewTaskParams*>(p.paramsv)->sequence;
    if (a.mode < 0 || a.mode > 2)
        return;
    const int half = a.outW / 2;
    // Combines the automatic mask with the manual correction looked up in a table. The signed
    // correction is shifted by 32768 to become an index from 0 to 65535, and a negative sum is
    // held at 0.
    auto weight = [](const uint16_t* au, const int16_t* man, size_t i) {
        return std::max(0, int(au[i]) + 2 * int(VX_mwtemp_table[int(man[i]) + 32768]));
    };
    for (int y = p.y0; y < p.y1; ++y) {
        const int sy = clampTo(int(float(y) / float(a.outH) * float(a.srcH)), a.srcH);
        uint32_t* out = a.dst + size_t(y) * size_t(a.outW);
        for (int x = 0; x < a.outW; ++x) {
            const int sx = clampTo(int(float(x) * float(a.srcW) / float(a.outW)), a.srcW);
            const size_t i = size_t(sy) * size_t(a.srcW) + size_t(sx);
            const uint16_t* pa = a.A + i * 3;
            const uint16_t* pb = a.B + i * 3;
            // Both masks are blended with the same weight as the pictures, then reduced from 16 to
            // about 8 bits: a weight of 65535 on both sides gives 255.
            int h = (weight(a.autoB, a.manB, i) * a.a + weight(a.autoA, a.manA, i) * (256 - a.a)) >> 16;
            // Mode 0 shows the masked picture on a checkerboard, mode 1 changes its brightness,
            // and mode 2 does the first in the left half and the second in the right.
            const bool shade = a.mode == 0 || (a.mode == 2 && x < half);
            int byte[3];
            if (shade) {
                // The checkerboard mix is defined for weights up to 256 only.
                h = std::min(h, 256);
                // Squares of eight pixels: where bit 3 of x and y agree the background colour is
                // used, elsewhere its half.
                const bool full = (x & 8) == (y & 8);
                for (int k = 0; k < 3; ++k) {
                    const int ch = (int(pb[k]) * a.a + int(pa[k]) * (256 - a.a)) >> 8;
                    const int bc = int((a.bg >> (16 - 8 * k)) & 0xFFu);
                    const int cell = ((full ? bc : bc >> 1) & 0xFE) << 8;
                    // At h = 256 the picture covers the checkerboard completely and at 0 the cell
                    // alone remains. The next line weighs this against the untreated picture by
                    // the strength and brings the result down to a byte.
                    const int shaded = (cell * (256 - h) + h * ch) >> 8;
                    byte[k] = (shaded * a.g + ch * (256 - a.g)) >> 16;
                }
            } else {
                // The factor is one and a half times the mask weight in 256ths: h = 171 gives 256
                // and leaves the brightness alone, less darkens, more brightens. The minimum below
                // catches channels pushed past 255.
                const int I = (h * 3) >> 1;
                for (int k = 0; k < 3; ++k) {
                    const int ch = (int(pb[k]) * a.a + int(pa[k]) * (256 - a.a)) >> 8;
                    byte[k] = std::min(255, (((I * ch) >> 8) * a.g + ch * (256 - a.g)) >> 16);
                }
            }
            out[x] = word(byte[0], byte[1], byte[2]);
        }
    }
}

int VX_UI_previewSequenceTimeline(int srcW, int srcH, int outW, int outH, int frames, const uint16_t* const* pictures,
                                  uint32_t* dst, int smooth)
{
    if (!pictures || !dst || frames <= 0)
        return VX_ZEROPOINTER;
    // All pictures are checked before memory is taken, so the loops further down can zoom any
    // frame without testing again.
    for (int f = 0; f < frames; ++f)
        if (!pictures[f])
            return VX_ZEROPOINTER;
    if (srcW <= 0 || srcH <= 0 || outW <= 0 || outH <= 0)
        return VX_SUCCESS;
    VX_EngineLock lock(VX_EngineMutex());
    // A thumbnail at least one pixel wide, and no wider than the strip could ever need.
    const int thumbW = int(std::clamp(std::trunc(float(srcW) * float(outH) / float(srcH)), 1.0f, 1.0e9f));
    const size_t stripSamples = size_t(outW) * size_t(outH) * 3;
    const size_t thumbSamples = size_t(thumbW) * size_t(outH) * 3;
    // malloc reports failure with null instead of an exception, which becomes VX_OUTOFMEMORY
    // below. The deleter has to be free to match, and it releases the buffers on each return path.
    std::unique_ptr<uint16_t, decltype(&std::free)> strip(
        static_cast<uint16_t*>(std::malloc(stripSamples * sizeof(uint16_t))), &std::free);
    std::unique_ptr<uint16_t, decltype(&std::free)> first(
        static_cast<uint16_t*>(std::malloc(thumbSamples * sizeof(uint16_t))), &std::free);
    std::unique_ptr<uint16_t, decltype(&std::free)> second(
        static_cast<uint16_t*>(std::malloc(thumbSamples * sizeof(uint16_t))), &std::free);
    if (!strip || !first || !second)
        return VX_OUTOFMEMORY;
    constexpr uint16_t kFilm = 0x2e00;
    std::fill(strip.get(), strip.get() + stripSamples, kFilm);
    // As many thumbnails as fit side by side, spread so that the last one ends at the right edge.
    // Frames of 1920 x 1080 in a strip of 960 x 54 are 96 wide, so ten fit and x runs 0, 96 and so
    // on to 864. Gaps show the film colour. With a single thumbnail the step of 1 avoids a
    // division by zero and x is 0.
    const int n = std::max(1, outW / thumbW);
    const int step = std::max(1, n - 1);
    auto zoom = [&](int frame, uint16_t* into) {
        VX_MT_zoomPreviewPicture(pictures[frame], into, float(thumbW), float(outH), float(thumbW), float(srcW),
                                 float(srcH), 0.0f, 0.0f, float(srcW), float(srcH));
    };
    for (int i = 0; i < n; ++i) {
        const int x = safeTrunc(float(i) / float(step) * float(outW - thumbW));
        if (smooth) {
            // The thumbnail's place as a fractional frame number: x = 250 in a strip of 1000 with
            // 11 frames gives 2.5, so frames 2 and 3 are mixed with c = 128. With one frame both
            // indices are held at 0.
            const float w = float(x) * float(std::max(1, frames - 1)) / float(outW);
            const int f0 = std::min(frames - 1, int(w)), f1 = std::min(frames - 1, int(w) + 1);
            const int c = std::clamp(int((w - float(f0)) * 256.0f), 0, 256);
            zoom(f0, first.get());
            zoom(f1, second.get());
            for (size_t k = 0; k < thumbSamples; ++k)
                first.get()[k] = uint16_t((int(first.get()[k]) * (256 - c) + c * int(second.get()[k])) >> 8);
        } else {
            // Multiplied in 64 bits, since x times the frame count can exceed an int. With 10
            // frames, x = 864 of 960 picks frame 9.
            const int frame = int(std::min<int64_t>(frames - 1, int64_t(x) * frames / outW));
            zoom(frame, first.get());
        }
        // Cuts a thumbnail wider than the strip, so the copy stays inside both buffers.
        const int c0 = std::max(0, x), c1 = std::min(outW, x + thumbW);
        for (int r = 0; r < outH && c0 < c1; ++r)
            std::memcpy(strip.get() + (size_t(r) * size_t(outW) + size_t(c0)) * 3,
                        first.get() + (size_t(r) * size_t(thumbW) + size_t(c0 - x)) * 3,
                        size_t(c1 - c0) * 3 * sizeof(uint16_t));
    }
    // Film border with perforation holes in rows 3 to 5 and their mirrors.
    for (int j = 0; j < 7; ++j)
        for (int r : {j, outH - 1 - j}) {
            if (r < 0 || r >= outH)
                continue;
            uint16_t* row = strip.get() + size_t(r) * size_t(outW) * 3;
            for (int c = 0; c < outW; ++c) {
                // The border is painted over the finished thumbnails. Holes are pixels it skips,
                // columns 2 to 5 of every eight, so the thumbnail or gap beneath shows through. In
                // a strip lower than 14 rows the two borders overlap.
                if (j >= 3 && j <= 5 && (c & 7) >= 2 && (c & 7) <= 5)
                    continue;
                std::fill(row + size_t(c) * 3, row + size_t(c) * 3 + 3, kFilm);
            }
        }
    VX_UI_ConvertRGB48toARGB8888(outW, outH, strip.get(), dst);
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- texture preview

int VX_UI_previewTextureView(int viewW, int viewH, uint32_t* dst, int slot)
{
    if (slot < 0 || slot > 1023)
        return 0;
    // The slot's size, pointer and type are read under the same lock that covers the drawing, as
    // the tasks go on using the pointer.
    VX_EngineLock lock(VX_EngineMutex());
    const int texW = VX_UI_GetTextureSizeX(slot), texH = VX_UI_GetTextureSizeY(slot);
    const void* pixels = VX_UI_GetTexturePointer(slot);
    const int type = VX_UI_GetTextureTyp(slot), itemSize = VX_UI_GetTextureItemsize(slot);
    Placement p;
    if (!dst || !pixels || !placeInt(viewW, viewH, texW, texH, p))
        return 0;
    fillOutside(dst, viewW, viewH, p);
    TextureArgs& a = TaskParamsV.texture;
    a = TextureArgs{};
    a.pl = p;
    a.viewW = viewW;
    a.texW = texW;
    a.texH = texH;
    a.type = type;
    // Three bytes per item mean 8-bit samples; anything else is read as 16-bit. One of the two
    // pointers is set and the other stays null, and the task decides by testing pix8.
    if (itemSize == 3)
        a.pix8 = static_cast<const uint8_t*>(pixels);
    else
        a.pix16 = static_cast<const uint16_t*>(pixels);
    a.dst = dst;
    if (p.B > p.T && p.R > p.L)
        dispatchRows(VX_task_previewTextureView, p.T, p.B);
    return 1;
}

void VX_task_previewTextureView(TaskFuncParams p)
{
    const TextureArgs& a = static_cast<const ViewTaskParams*>(p.paramsv)->texture;
    // An unknown type leaves the placed rectangle untouched, although the background around it has
    // been filled already.
    if (a.type < 0 || a.type > 3)
        return;
    const Placement& pl = a.pl;
    // One more than the placed size, so that sampling positions stay short of the texture's far
    // edges: the last of 100 columns lies at 99/101 of the width.
    const float spanW = float(pl.R - pl.L + 1), spanH = float(pl.B - pl.T + 1);
    auto nearest = [&](float fx, float fy, int* c) {
        if (a.pix8)
            VX_tex2D8intToInt(a.texW, a.texH, a.pix8, &c[0], &c[1], &c[2], fx, fy);
        else
            VX_tex2D16intToInt(a.texW, a.texH, a.pix16, &c[0], &c[1], &c[2], fx, fy);
    };
    for (int y = p.y0; y < p.y1; ++y) {
        const float fy = float(y - pl.T) / spanH * float(a.texH);
        uint32_t* out = a.dst + size_t(y) * size_t(a.viewW);
        for (int x = pl.L; x < pl.R; ++x) {
            const float fx = float(x - pl.L) * float(a.texW) / spanW;
            int c[3];
            switch (a.type) {
            case 0: {
                const int g = a.pix8 ? VX_tex2D8intBilinearGreenToInt(a.texW, a.texH, a.pix8, fx, fy)
                                     : VX_tex2D16intBilinearGreenToInt(a.texW, a.texH, a.pix16, fx, fy);
                out[x] = grey(std::clamp(g >> 8, 0, 255));
                break;
            }
            case 1:
                nearest(fx, fy, c);
                // Pure magenta, with red and blue at high byte 255 and green exactly 0, is shown
                // as a dark checkerboard of 47 and 79. Its squares of eight pixels follow the view
                // and not the texture, so they keep their size at any scale.
                if (c[0] > 65279 && c[1] == 0 && c[2] > 65279) {
                    const int v = (((x & 15) < 8) == ((y & 15) < 8)) ? 0x2f00 : 0x4f00;
                    c[0] = c[1] = c[2] = v;
                }
                out[x] = word(c[0] >> 8, c[1] >> 8, c[2] >> 8);
                break;
            case 2:
                nearest(fx, fy, c);
                // Squeezes the full range into the middle half of a byte: 0 becomes 63 and 65535
                // becomes 191.
                out[x] = word((c[0] + 32767) >> 9, (c[1] + 32767) >> 9, (c[2] + 32767) >> 9);
                break;
            default:
                nearest(fx, fy, c);
                // The mean of the first two channels as grey; one shift by 9 both halves the sum
                // and takes its high byte.
                out[x] = grey((c[0] + c[1]) >> 9);
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- panorama

namespace
{

// Not of unit length: panoramaPosition divides by the length where it matters.
struct Dir {
    float x, y, z;
};

// Direction of view pixel (c, r): the rotated corners interpolated down both
// edges, then across.
Dir panoramaDirection(const PanoramaArgs& a, float c, float r)
{
    const float fr = r / float(a.outH), fc = c / float(a.outW);
    Dir d;
    float* out[3] = {&d.x, &d.y, &d.z};
    for (int k = 0; k < 3; ++k) {
        // Interpolating the rotated corners gives the same directions as rotating each pixel's
        // point, because the view is a flat plane and the rotation is linear. That saves the
        // rotation per pixel.
        const float left = a.corner[0][k] + (a.corner[2][k] - a.corner[0][k]) * fr;
        const float right = a.corner[1][k] + (a.corner[3][k] - a.corner[1][k]) * fr;
        *out[k] = left + (right - left) * fc;
    }
    return d;
}

void panoramaPosition(const PanoramaArgs& a, const Dir& d, float& u, float& v)
{
    constexpr float kPi = 3.14159265358979f;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The angle around the vertical axis selects the column: 0 is the middle of the source, half a
    // turn one way column 0 and the other way srcW. Height selects the row, straight up being 0,
    // level srcH / 2 and straight down srcH. atan2 needs no normalised input, but asin does.
    u = float(a.srcW) * (0.5f - std::atan2(d.z, d.x) / (2.0f * kPi));
    v = float(a.srcH) * (0.5f - std::asin(d.y / len) / kPi);
}

inline uint32_t panoramaWord(const uint16_t* s) { return word(s[0] >> 8, s[1] >> 8, s[2] >> 8); }

} // namespace

void VX_MT_CalcPanoramaView(int outW, int outH, int stride, int srcW, int srcH, const uint16_t* src, float yaw,
                            float pitch, float zoom, uint32_t* dst)
{
    if (!src || !dst || outW <= 0 || outH <= 0 || stride < outW || srcW <= 0 || srcH <= 0)
        return;
    if (!(zoom > 0.0f) || !std::isfinite(zoom) || !std::isfinite(yaw) || !std::isfinite(pitch))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    PanoramaArgs& a = TaskParamsV.panorama;
    a = PanoramaArgs{};
    a.outW = outW;
    a.outH = outH;
    a.stride = stride;
    a.srcW = srcW;
    a.srcH = srcH;
    // Either block size divides 32, the unit on which the bands below end.
    a.bs = outW >= 1600 ? 32 : 16;
    a.src = src;
    a.dst = dst;
    const float iz = 1.0f / zoom;
    // The view plane lies 0.7 in front of the eye, 2 / zoom wide and half as high, whatever the
    // bitmap's proportions. Zoom 2 halves both and so narrows the angle.
    const float corners[4][3] = {
        {-iz, -0.5f * iz, 0.7f}, {iz, -0.5f * iz, 0.7f}, {-iz, 0.5f * iz, 0.7f}, {iz, 0.5f * iz, 0.7f}};
    const float cf = std::cos(yaw), sf = std::sin(yaw), ct = std::cos(pitch), st = std::sin(pitch);
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0], y = corners[i][1], z = corners[i][2];
        // Pitch and yaw combined in one step. Without either the corner becomes (x, -y, z): y is
        // negated because view rows count downwards while directions count upwards.
        a.corner[i][0] = cf * x + st * sf * y - ct * sf * z;
        a.corner[i][1] = -ct * y - st * z;
        a.corner[i][2] = sf * x - st * cf * y + ct * cf * z;
    }
    // Band ends on multiples of 32 so that no block row is shared by two tasks.
    const int T = std::max(1, VX_idealThreadCount);
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = nullptr;
    TaskParams.y0 = 0;
    TaskParams.bands = T;
    for (int i = 1; i <= T; ++i) {
        // With 100 rows and 4 bands the ends are 0, 32, 64 and 100. The first band is then empty,
        // which the task's loop accepts, and the last one takes the remaining rows. The maximum
        // below keeps a start from moving backwards.
        TaskParams.y1 = i == T ? outH : (std::min(outH, int(int64_t(i) * outH / T)) & ~31);
        TaskParams.band = i - 1;
        C_AddTask(VX_task_CalcPanoramaView, TaskParams);
        TaskParams.y0 = std::max(TaskParams.y0, TaskParams.y1);
    }
    C_WaitTasks();
}

void VX_task_CalcPanoramaView(TaskFuncParams p)
{
    const PanoramaArgs& a = static_cast<const ViewTaskParams*>(p.paramsv)->panorama;
    const int bs = a.bs;
    const float fbs = float(bs);
    for (int by = p.y0; by < p.y1; by += bs) {
        const int ye = std::min(by + bs, a.outH);
        for (int bx = 0; bx < a.outW; bx += bs) {
            const int xe = std::min(bx + bs, a.outW);
            float u[4], v[4];
            // Corners are taken at the full block size even where the view cuts the block, so the
            // steps derived from them stay right in partial blocks.
            const float cx[4] = {float(bx), float(bx + bs), float(bx), float(bx + bs)};
            const float cy[4] = {float(by), float(by), float(by + bs), float(by + bs)};
            bool fast = true;
            for (int k = 0; k < 4; ++k) {
                panoramaPosition(a, panoramaDirection(a, cx[k], cy[k]), u[k], v[k]);
                // Straight steps across a block are close enough away from the poles. The outer
                // five per cent of rows at top and bottom, where columns bunch together, are
                // computed pixel by pixel.
                fast = fast && std::isfinite(u[k]) && v[k] > 0.05f * float(a.srcH) && v[k] < 0.95f * float(a.srcH);
            }
            // A spread of half the source width or more means that the block straddles the seam
            // where u jumps from srcW back to 0; interpolating would run through the whole picture
            // in between.
            fast = fast && *std::max_element(u, u + 4) - *std::min_element(u, u + 4) < 0.5f * float(a.srcW);
            if (fast) {
                // Change of source position per view pixel: corners at u = 100 and 108 in a block
                // of 16 step by 0.5. The fourth corner takes part in the tests above but not in
                // the steps.
                const float dux = (u[1] - u[0]) / fbs, dvx = (v[1] - v[0]) / fbs;
                const float duy = (u[2] - u[0]) / fbs, dvy = (v[2] - v[0]) / fbs;
                for (int y = by; y < ye; ++y) {
                    float uu = u[0] + float(y - by) * duy, vv = v[0] + float(y - by) * dvy;
                    uint32_t* out = a.dst + size_t(y) * size_t(a.stride);
                    for (int x = bx; x < xe; ++x, uu += dux, vv += dvx) {
                        // Steps can carry u onto srcW (or v past the rows): kept on the picture.
                        const int sx = clampTo(safeTrunc(uu), a.srcW), sy = clampTo(safeTrunc(vv), a.srcH);
                        out[x] = panoramaWord(pixelAt(a.src, a.srcW, sx, sy));
                    }
                }
            } else {
                // The exact way: each pixel gets its own direction, and the sampler for seamless
                // pictures handles positions at the seam. Its result is a fraction per channel and
                // is scaled to 16 bits before the high byte is taken.
                for (int y = by; y < ye; ++y) {
                    uint32_t* out = a.dst + size_t(y) * size_t(a.stride);
                    for (int x = bx; x < xe; ++x) {
                        float uu, vv;
                        panoramaPosition(a, panoramaDirection(a, float(x), float(y)), uu, vv);
                        const float3 f = VX_tex2D16intSeemless(a.srcW, a.srcH, a.src, uu, vv);
                        out[x] = word(int(f.x * 65535.0f) >> 8, int(f.y * 65535.0f) >> 8, int(f.z * 65535.0f) >> 8);
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------- super-resolution compare bitmap

int VX_UI_CalcSRCompareViewBitmap(const VX_SRCOMPARE_DATA* data)
{
    if (!data || !data->view || !data->before || !data->after)
        return VX_ZEROPOINTER;
    // Sizes the samplers cannot address and a rectangle that is not a number draw nothing.
    if (data->view_width <= 0 || data->view_height <= 0 || data->before_width <= 0 || data->before_height <= 0 ||
        data->after_width <= 0 || data->after_height <= 0)
        return VX_ZEROPOINTER;
    if (!std::isfinite(data->view_top) || !std::isfinite(data->view_left) || !std::isfinite(data->view_bottom) ||
        !std::isfinite(data->view_right))
        return VX_ZEROPOINTER;
    VX_EngineLock lock(VX_EngineMutex());
    // Just the pointer is stored, so the caller's data must stay unchanged until this function
    // returns. It is cleared afterwards so that no later call finds it.
    TaskParamsV.sr = data;
    TaskParams.y0 = 0;
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = nullptr;
    VX_DispatchBands(VX_task_CalcSRCompareViewBitmap, TaskParams, data->view_height, VX_idealThreadCount, VX_BANDS_ALL);
    TaskParamsV.sr = nullptr;
    return VX_SUCCESS;
}

namespace
{

// A sampling coordinate kept where the samplers' integer parts cannot overflow.
inline float srCoordinate(float v) { return v == v ? std::clamp(v, -1.0e8f, 1.0e8f) : 0.0f; }

} // namespace

void VX_task_CalcSRCompareViewBitmap(TaskFuncParams p)
{
    const VX_SRCOMPARE_DATA& d = *static_cast<const ViewTaskParams*>(p.paramsv)->sr;
    const int mode = d.compare_mode;
    if (mode < 0 || mode > 3)
        return;
    const bool bilinear = d.bilinear == 1;
    // The visible rectangle is given in fractions of the picture. From 0.25 to 0.75 over 500
    // columns each step is 0.001, so column 100 shows position 0.35. Fractions let the two
    // pictures differ in size and still line up.
    const float xs = (d.view_right - d.view_left) / float(d.view_width);
    const float ys = (d.view_bottom - d.view_top) / float(d.view_height);
    for (int r = p.y0; r < p.y1; ++r) {
        const float v = d.view_top + float(r) * ys;
        uint32_t* out = d.view + size_t(r) * size_t(d.view_width);
        for (int k = 0; k < d.view_width; ++k) {
            const bool left = k < d.divider;
            // Modes 0 and 2 show the processed picture left of the divider, 1 and 3 the unprocessed one.
            const bool after = (mode == 0 || mode == 2) ? left : !left;
            // Modes 2 and 3 count columns anew from the divider, so both sides show the same part
            // of the picture. Modes 0 and 1 continue across it like a curtain.
            const int column = (mode >= 2 && !left) ? k - d.divider : k;
            const float u = d.view_left + float(column) * xs;
            int ch[3];
            if (after) {
                const int w = d.after_width, h = d.after_height;
                // Bilinear sampling is moved back by half a pixel so that it refers to pixel
                // centres, and held at 0 in the first half pixel. Nearest sampling uses the
                // position as it is.
                if (bilinear)
                    VX_ui64_tex2D16intBilinearToInt(w, h, d.after, &ch[0], &ch[1], &ch[2],
                                                    srCoordinate(std::max(0.0f, float(w) * u - 0.5f)),
                                                    srCoordinate(std::max(0.0f, float(h) * v - 0.5f)));
                else
                    VX_ui64_tex2D16intToInt(w, h, d.after, &ch[0], &ch[1], &ch[2], srCoordinate(float(w) * u),
                                            srCoordinate(float(h) * v));
            } else {
                const int w = d.before_width, h = d.before_height;
                if (bilinear) {
                    // This sampler delivers 16-bit values, so they go through a small buffer and
                    // are widened to the int channels shared with the other branches.
                    uint16_t c16[3];
                    VX_tex2D16intBilinearToUShort(w, h, d.before, &c16[0], &c16[1], &c16[2],
                                                  srCoordinate(std::max(0.0f, float(w) * u - 0.5f)),
                                                  srCoordinate(std::max(0.0f, float(h) * v - 0.5f)));
                    ch[0] = c16[0], ch[1] = c16[1], ch[2] = c16[2];
                } else {
                    // Reads the picture directly, so the position is clamped here: a rectangle
                    // reaching beyond the picture repeats its edge pixels.
                    const uint16_t* s =
                        pixelAt(d.before, w, clampTo(safeTrunc(float(w) * u), w), clampTo(safeTrunc(float(h) * v), h));
                    ch[0] = s[0], ch[1] = s[1], ch[2] = s[2];
                }
            }
            // The mask keeps a sampler value outside 16 bits from spilling into the neighbouring
            // channel or the alpha.
            out[k] = word((ch[0] >> 8) & 0xFF, (ch[1] >> 8) & 0xFF, (ch[2] >> 8) & 0xFF);
        }
    }
}

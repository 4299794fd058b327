/*
 * Turns 16-bit three-channel pictures into 32-bit display words: resampled previews, a comparison
 * of two pictures with a divider and hatched tones, a matching luminance bar, and a small radar
 * crop. Previews convert on the calling thread; the comparison places the picture, fills the
 * divider and mark tables, stores its arguments in a static task record and hands the rows to a
 * task. The tables and the record are shared, so the entry points that touch them hold the engine
 * lock until the last use. The radar draws in layers whose order matters: picture, border, centre
 * line, frame.
 */
#include "VX_views.h"

#include "VX_settings.h"
#include "VX_tables.h"
#include "kernelthreads.h"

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
    // 2^30 is exact in a float, whereas INT_MAX would round up to a value an int cannot hold.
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
    constexpr double kLimit = 4.0e18;
    if (v >= kLimit)
        return int64_t(kLimit);
    if (v <= -kLimit)
        return -int64_t(kLimit);
    return int64_t(v);
}

inline uint32_t word(int r, int g, int b) { return kOpaque | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }
inline uint32_t grey(int v) { return word(v, v, v); }
inline uint32_t background() { return kOpaque | (uint32_t(VX_UI_GetBackgroundColor()) & 0xFFFFFFu); }

inline const uint16_t* pixelAt(const uint16_t* pic, int w, int x, int y)
{
    return pic + (size_t(y) * size_t(w) + size_t(x)) * 3;
}

// n must be at least 1: with n = 0 a non-negative v would come back as -1.
inline int clampTo(int v, int n) { return v < 0 ? 0 : (v >= n ? n - 1 : v); }

// The per-channel average of a word and a line colour, alpha 255.
inline uint32_t averageWithLine(uint32_t p, uint32_t line)
{
    // Clearing each low bit before halving keeps the sum at 254 or less, so no channel carries
    // into the next; 255 and 101 give 127 + 50 = 177.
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
    // This overwrites the shared table, so the caller must hold the engine lock. Readers keep the
    // top byte of an entry: with g = 0.5, entry 16384 is 32767 and shows as 127, where the plain
    // conversion gives 64.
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

// Tries full height first and falls back to full width when the picture would be too wide. A 100 x
// 100 picture in a 200 x 100 view gets L = 50, R = 150; a 200 x 100 picture in a 100 x 100 view
// gets fh = 50, T = 25, B = 75. A very thin picture can truncate to no width, so true may come
// with an empty rectangle.
bool placeInt(int viewW, int viewH, int imgW, int imgH, Placement& p)
{
    p = Placement{};
    if (viewW <= 0 || viewH <= 0 || imgW <= 0 || imgH <= 0)
        return false;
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
    // Above 2^24 float(viewW) can round up past viewW, so the edges are held inside the view here.
    p.L = std::clamp(p.L, 0, viewW);
    p.R = std::clamp(p.R, 0, viewW);
    p.T = std::clamp(p.T, 0, viewH);
    p.B = std::clamp(p.B, 0, viewH);
    return true;
}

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
    // The placed part is left for the task to write; with L == R the two fills meet and cover the
    // whole row.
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
    Placement pl;
    int imgW = 0, imgH = 0, viewW = 0;
    const uint16_t* first = nullptr;
    const uint16_t* second = nullptr;
    int gammaFirst = 0, gammaSecond = 0, colour = 0;
    const int* divider = nullptr;
    uint32_t* dst = nullptr;
};

struct ViewTaskParams {
    CompareArgs compare;
};

// Without the engine lock, a second call would overwrite this one record while tasks still read
// it.
TaskFuncParams TaskParams;
ViewTaskParams TaskParamsV;

// Rows [ys, ye) in the engine's band count, every band posted.
void dispatchRows(VX_TaskFunc task, int ys, int ye)
{
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = nullptr;
    VX_DispatchRect(task, TaskParams, ys, ye, VX_idealThreadCount);
}

// ---------------------------------------------------------------- display conversion

enum class ConvertKind { Plain, Full, Split };

// The corners are in source pixels. Each output pixel copies one source pixel without blending,
// and positions outside the source repeat its edge.
void convertRect(ConvertKind kind, const uint16_t* first, const uint16_t* second, uint32_t* dst, int gamma, float w,
                 float h, float stride, float srcW, float srcH, float x0, float y0, float x1, float y1)
{
    if (!first || !dst || !(w > 0.0f) || !(h > 0.0f))
        return;
    if (kind == ConvertKind::Split && !second)
        return;
    // Sizes that truncate to an int, a source to read from and finite corners.
    constexpr float kMax = 2.0e9f;
    // The test is negated so that NaN, which fails these comparisons, is refused too.
    if (!(w < kMax && h < kMax && stride >= 0.0f && stride < kMax && srcW >= 1.0f && srcW < kMax && srcH >= 1.0f &&
          srcH < kMax))
        return;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    const int outW = int(w), outH = int(h), sw = int(srcW), sh = int(srcH);
    const size_t rowStride = size_t(int(stride));
    const bool limit = kind != ConvertKind::Plain && VX_UI_GetLimitPixelMode() != 0;
    const bool useGamma = kind != ConvertKind::Plain && !limit && gamma != 0;
    if (useGamma)
        buildGammaTable();
    // 14-bit fixed point source columns; the start and step are kept in 64
    // bits and the column is kept inside the source row.
    const int64_t fx0 = safeTrunc64(double(x0 * 16384.0f));
    // With x0 = 0, x1 = 200 and w = 100 the step is 32768, so column 3 reads 98304 >> 14 = 6. An
    // x1 below x0 gives a negative step and a mirrored picture.
    const int64_t fdx = safeTrunc64(double(16384.0f * (x1 - x0) / w));
    const int64_t lastCol = int64_t(sw - 1);
    // In the split kind the left columns show the second picture; a width of 5 gives it two and
    // the first picture three.
    const int splitCol = outW / 2;
    for (int i = 0; i < outH; ++i) {
        const int sy = clampTo(safeTrunc(float(i) * (y1 - y0) / h + y0), sh);
        const size_t rowBase = size_t(sy) * size_t(sw);
        uint32_t* out = dst + size_t(i) * rowStride;
        int64_t fx = fx0;
        for (int j = 0; j < outW; ++j, fx += fdx) {
            const int64_t c = std::clamp<int64_t>(fx >> 14, 0, lastCol);
            const uint16_t* pic = (kind == ConvertKind::Split && j < splitCol) ? second : first;
            const uint16_t* s = pic + (rowBase + size_t(c)) * 3;
            if (limit) {
                // sum is four times the weighted mean, at most 262140. Above 0xdfff, sum >> 7 runs
                // 1792..2047, so green falls from 255 to 0 and yellow turns to red. Up to 0x1fff
                // it runs 0..255 and blue turns to magenta. Between them sum >> 10 gives greys
                // 32..223.
                const int sum = int(s[0]) + 2 * int(s[1]) + int(s[2]);
                const int v = sum >> 2;
                if (v > 0xdfff)
                    out[j] = word(255, 2047 - (sum >> 7), 0);
                else if (v > 0x1fff)
                    out[j] = grey(sum >> 10);
                else
                    out[j] = word(sum >> 7, 0, 255);
            } else if (useGamma) {
                out[j] = word(VX_itemp_table[s[0]] >> 8, VX_itemp_table[s[1]] >> 8, VX_itemp_table[s[2]] >> 8);
            } else {
                out[j] = word(s[0] >> 8, s[1] >> 8, s[2] >> 8);
            }
        }
    }
}

// ---------------------------------------------------------------- compare views

// The first column showing the second picture, per row T..B-1.
void fillDivider(int* table, const Placement& p, float dx0, float dy0, float dx1, float dy1)
{
    // Expects dy0 <= dy1, which compareView arranges. Entries outside T..B-1 stay unset, because
    // the task reads placed rows only.
    const float Hm = float(p.B - p.T - 1), Wm = float(p.R - p.L - 1);
    const int rowStart = p.T + safeTrunc(Hm * dy0);
    // A nearly level line has no single column per row, so whole rows are assigned: R above
    // rowStart, L from there on.
    if (std::fabs(dy1 - dy0) <= 0.01f) {
        for (int r = p.T; r < p.B; ++r)
            table[r] = r < rowStart ? p.R : p.L;
    } else if (std::fabs(dx1 - dx0) <= 0.01f) {
        const int c0 = p.L + safeTrunc(Wm * dx0);
        for (int r = p.T; r < p.B; ++r)
            table[r] = c0;
    } else {
        // t is 0 at rowStart and reaches 1 one row before the far end; rows beyond the ends
        // extrapolate, and the task limits the column. For a 101 x 66 placement at the origin and
        // a line from (0.25, 0) to (0.75, 1), n = 65 - 0 - 1 = 64, and row 32 gets t = 0.5 and
        // column 50.
        const float c0 = float(p.L + safeTrunc(Wm * dx0)), c1 = float(p.L + safeTrunc(Wm * dx1));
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
        // Half the spacing of the luminance bar's ticks, which stand w / 11 apart. With lumA = 0.5
        // and scale = 255 the limits are 115 and 139, both excluded, so 116..138 are marked.
        const float band = 1.0f / 22.0f;
        const int a = safeTrunc((lumA - band) * float(scale)), c = safeTrunc((lumA + band) * float(scale));
        const int b = safeTrunc((lumB - band) * float(scale)), d = safeTrunc((lumB + band) * float(scale));
        for (int k = 0; k < entries; ++k)
            VX_itemp2_table[k] = ((a < k && k < c) || (b < k && k < d)) ? 1 : 0;
    }
}

struct CompareCall {
    int viewW, viewH;
    uint32_t* dst;
    int imgW, imgH;
    const uint16_t* first;
    const uint16_t* second;
    float dx0, dy0, dx1, dy1;
    int gammaFirst, gammaSecond, swap, colour;
};

// mark runs under the engine lock, before the rows are posted, because it fills the shared table
// that the task reads. The result is 0 when the input is refused, with dst untouched, else 1.
template <typename MarkFn> int compareView(CompareCall c, MarkFn mark)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (c.viewH <= 0 || c.viewW <= 0)
        return 0;
    std::unique_ptr<int[]> divider(new (std::nothrow) int[size_t(c.viewH)]);
    // fillDivider counts rows downward from the first end; with the ends reversed n would be
    // negative and the slope lost.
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
    if (c.swap) {
        std::swap(c.first, c.second);
        std::swap(c.gammaFirst, c.gammaSecond);
    }
    // The record keeps a raw pointer to the divider array, which dies with this call, so the bands
    // must have finished when dispatchRows returns.
    CompareArgs& a = TaskParamsV.compare;
    a = CompareArgs{p,        c.imgW,        c.imgH, c.viewW, c.first, c.second, c.gammaFirst, c.gammaSecond,
                    c.colour, divider.get(), c.dst};
    // An empty rectangle would give the task a zero span to divide by.
    if (p.B > p.T && p.R > p.L)
        dispatchRows(VX_task_previewCompareView, p.T, p.B);
    return 1;
}

// The luminance bar's column colours for one column.
struct BarColumn {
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

// Works on its arguments alone, so it takes no lock. For sizes that cannot be placed it writes
// zeros and still returns 1.
int VX_UI_previewCompareViewCalcValues(int viewW, int viewH, int imgW, int imgH, float* x0, float* y0, float* x1,
                                       float* y1)
{
    Placement p;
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
        // Both limits count as marked in types 2 and 3. With lumA = 0.25 and lumB = 0.75, type 2
        // marks 16383..49151 and type 3 marks the rest plus those two values.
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
        // Each range ends where the next starts, so rounding leaves no gap: n = 3 cuts at 21845
        // and 43690. With n = 0 the division is never reached.
        for (int i = 0; i < n; ++i)
            markRange(i * 65536 / n, (i + 1) * 65536 / n, int((bandMask >> i) & 1u));
    });
}

void VX_task_previewCompareView(TaskFuncParams p)
{
    const CompareArgs& a = static_cast<const ViewTaskParams*>(p.paramsv)->compare;
    const Placement& pl = a.pl;
    const float spanH = float(pl.B - pl.T), spanW = float(pl.R - pl.L);
    for (int y = p.y0; y < p.y1; ++y) {
        const int sy = clampTo(int(float(y - pl.T) / spanH * float(a.imgH)), a.imgH);
        int d = a.divider[y];
        // The divider table may hold columns outside the placement; at the right limit the last
        // column still shows the second picture.
        if (d < pl.L)
            d = pl.L;
        if (d >= pl.R)
            d = pl.R - 1;
        uint32_t* out = a.dst + size_t(y) * size_t(a.viewW);
        for (int x = pl.L; x < pl.R; ++x) {
            const int sx = clampTo(int(float(x - pl.L) * float(a.imgW) / spanW), a.imgW);
            const bool second = x >= d;
            const uint16_t* s = pixelAt(second ? a.second : a.first, a.imgW, sx, sy);
            const bool gamma = second ? a.gammaSecond : a.gammaFirst;
            // Taken from the raw channels, so gamma does not move the marks; the weights add up to
            // 4, which keeps the index within 65535.
            const int lum = (int(s[0]) + 2 * int(s[1]) + int(s[2])) >> 2;
            int ch[3];
            for (int k = 0; k < 3; ++k)
                ch[k] = gamma ? (VX_itemp_table[s[k]] >> 8) : (s[k] >> 8);
            // Two crossing diagonals on a 4 x 4 tile: rows 0 and 2 invert columns 0 and 2, row 1
            // column 1 and row 3 column 3. View coordinates make the pattern continue across task
            // bands.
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
    const int lo = safeTrunc(lumA * 255.0f), hi = safeTrunc(lumB * 255.0f);
    if (markType == 2)
        for (int i = 0; i < 256; ++i)
            VX_itemp2_table[i] = (lo < i && i <= hi) ? 1 : 0;
    else if (markType == 3)
        for (int i = 0; i < 255; ++i)
            VX_itemp2_table[i] = (i < lo || i >= hi) ? 1 : 0;
    else
        markByType(markType, lumA, lumB, 256, 255);
    const float d = float(double(w) / 11.0);
    int ticks[10];
    for (int k = 0; k < 10; ++k)
        ticks[k] = safeTrunc(float(k + 1) * d);
    // The hatch phase only matters modulo 6; reduced first so that it cannot overflow.
    const int ph = ((phase % 6) + 6) % 6;
    for (int i = 0; i < w; ++i) {
        // Since i < w, A stays at 254 or below; the 64-bit product keeps a wide bar from
        // overflowing.
        const int A = int(int64_t(i) * 255 / w);
        const int base = markType == 0 ? (A >> 2) + 63 : A;
        const bool tick = i > 0 && i < w - 1 && std::find(ticks, ticks + 10, i) != ticks + 10;
        // The tick grey falls from 151 at A = 0 to 24 at A = 254, so ticks are light on the dark
        // end and dark on the bright end.
        const int C = tick ? (303 - A) >> 1 : base;
        // The weights 176 and 80 add up to 256, so the blend stays within a byte: A = 200 without
        // a tick gives (35200 + 4400) >> 8 = 154.
        const int E = VX_itemp2_table[A] ? (C * 176 + (255 - A) * 80) >> 8 : base;
        const BarColumn col{grey(C), grey(E)};
        for (int j = 0; j < h; ++j) {
            // The hatch is two crossing diagonals with a period of 6; raising phase by 1 moves it
            // up one row.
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
    // A negative offset becomes a margin in the painter: src = 100, view = 200 and a divisor of 2
    // give -50, so columns 50..149 carry the picture.
    if (src < narrow)
        return (src - view) / centredDiv;
    // With src = 1000, view = 200 and pos = 0.5, a share of 0.5 gives 400, the window 400..599; a
    // share of 0.25 gives 450, for a window half as wide.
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
    constexpr uint32_t kOutside = 0x3F000000u;
    // Other modes keep the words already in dst, so the border and centre line are blended over
    // those.
    const bool pictures = (mode == 0 || mode == 1);
    if (pictures) {
        const int half = w / 2;
        const int oy = radarOffset(srcH, h, h, posY, 0.5f, 2);
        // Mode 0 spreads one window over both halves, each half from its own picture. Mode 1
        // repeats a half-width window: with w = 200, columns 0 and 100 both read source column ox.
        const int ox = mode == 0 ? radarOffset(srcW, w, w, posX, 0.5f, 2) : radarOffset(srcW, half, w, posX, 0.25f, 4);
        for (int r = 0; r < h; ++r) {
            const int64_t sy = int64_t(oy) + r;
            for (int c = 0; c < w; ++c) {
                const bool left = c < half;
                const uint16_t* pic = left ? first : second;
                const int64_t sx = int64_t(ox) + c - ((mode == 1 && !left) ? half : 0);
                uint32_t& out = radarAt(dst, stride, c, r);
                // A null picture is treated like a position outside it, so either one may be
                // absent.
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
            p = alpha | ((p & 0xFEFEFEu) >> 1);
        }
    radarCentreLine(dst, w, h, stride);
    if (frame) {
        // Drawn last so that nothing darkens it; the frame is three pixels wide, with dashes and
        // gaps of four pixels each.
        const uint32_t line = kOpaque | (uint32_t(VX_UI_GetLineColor(3)) & 0xFFFFFFu);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if ((c <= 2 || c >= w - 3 || r <= 2 || r >= h - 3) && (c + r) % 8 < 4)
                    radarAt(dst, stride, c, r) = line;
    }
    return VX_SUCCESS;
}

/*
 * Resamples a rectangle of an RGB48 picture into a destination with its own row stride, and turns
 * 16-bit pictures into 8-bit display pictures, either by dropping the low byte or through a
 * 256-entry colour table. The zoom entries pack their arguments into one record and hand it to row
 * functions that work on a band of destination rows. Direct calls run those functions over the
 * full height on the calling thread. Pool calls first take the engine lock, then fill the single
 * shared task record, then dispatch bands whose tasks read that record. The lock has to stay held
 * until the dispatch returns, because the next call overwrites the same record.
 */
#include "image/VX_zoom.h"

#include "VX_math.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{

// The eleven zoom arguments, as every zoom function receives them.
struct ZoomArgs {
    const uint16_t* src;
    uint16_t* dst;
    // Destination size, destination row stride, source size and source rectangle, all in pixels
    // rather than bytes or channels. sw is also the length of a source row, so source rows are
    // packed.
    float dw, dh, dstride, sw, sh, x0, y0, x1, y1;

    // Sizes must be positive and truncate to an int; an empty source or a
    // negative stride would send reads and writes outside the buffers, and
    // coordinates far beyond any picture would overflow the index arithmetic.
    static bool sane(float v) { return v > 0.0f && v < 2.0e9f; }
    // A NaN fails both comparisons here and in sane(), so it is refused along with the
    // out-of-range values.
    static bool coordinate(float v) { return v > -1.0e8f && v < 1.0e8f; }
    bool valid() const
    {
        // sane() alone would accept a source width of 0.5, which truncates to 0 columns and makes
        // the last index -1; hence the extra tests against 1. A destination below 1 may pass,
        // since it truncates to no rows or columns.
        return src && dst && sane(dw) && sane(dh) && sane(sw) && sane(sh) && sw >= 1.0f && sh >= 1.0f &&
               dstride >= 0.0f && dstride < 2.0e9f && coordinate(x0) && coordinate(y0) && coordinate(x1) &&
               coordinate(y1);
    }
    // Source pixels per destination pixel: a rectangle 300 wide drawn 100 wide gives 3, and a
    // value below 1 enlarges. It divides by dw, so check valid() before using the result.
    float xs() const { return (x1 - x0) / dw; }
    float ys() const { return (y1 - y0) / dh; }
    // Zero rows for bad arguments, so callers can pass this on as a loop end without testing
    // first. A fraction is cut off: a height of 99.7 gives 99 rows.
    int rows() const { return valid() ? int(dh) : 0; }
};

// Arguments of both conversion families. The plain conversions use w, src16 and one of the two
// destinations; the palette conversions also use the rectangle, dw and palette.
struct ConvertArgs {
    int w, h;
    int x0, y0, x1;
    int dw;
    const uint16_t* src16;
    uint32_t* dst32;
    uint8_t* dst8;
    const uint32_t* palette;
};

// The tasks cast paramsv back to this type, so whatever is stored there before a dispatch must be
// a ZoomTaskParams, even if only one half is filled.
struct ZoomTaskParams {
    ZoomArgs zoom;
    ConvertArgs conv;
};

// One record for all callers. It may be written only with the engine lock held, and a pool task
// must not change it, because the other bands read it at the same time.
TaskFuncParams TaskParams;
ZoomTaskParams TaskParamsV;

constexpr int kOne = 16384; // 1.0 in the 14-bit fixed point of the bilinear zoom

// Source index clamped to the picture: below 0 becomes 0, an index whose float
// is at least the size becomes the last one.
inline int clampIndex(int v, float size)
{
    // With a size of 100, index -3 gives 0 and index 100 gives 99, so samples beyond the border
    // repeat the edge pixel.
    if (v < 0)
        return 0;
    if (float(v) >= size)
        return int(size) - 1;
    return v;
}

enum class ZoomKind { Copy, Bilinear, Box };

// Runs before the arguments are checked. A zero or NaN size only yields an infinite or NaN ratio
// here, and the row function chosen then rejects it.
ZoomKind chooseZoom(const ZoomArgs& a)
{
    const float rw = a.x1 - a.x0, rh = a.y1 - a.y0;
    if (rw == a.dw && rh == a.dh)
        return ZoomKind::Copy;
    // Both axes must shrink at least twofold for the box average. Its half window is int(ratio /
    // 2), which is 0 below a ratio of 2 and would leave an empty, black window; 4 by 1.5 therefore
    // goes to the bilinear zoom.
    if (rw / a.dw < 2.0f || rh / a.dh < 2.0f)
        return ZoomKind::Bilinear;
    return ZoomKind::Box;
}

// ---------------------------------------------------------------- copy and nearest neighbour

// Destination rows [rowBegin, rowEnd) of the copy or nearest-neighbour zoom.
void zoomSimpleRows(const ZoomArgs& a, int rowBegin, int rowEnd)
{
    if (!a.valid())
        return;
    // The band is cut to the destination height here and to row 0 in the loops, so this function
    // tolerates a band that reaches too far.
    const int dwi = int(a.dw), dhi = std::min(int(a.dh), rowEnd), stride = int(a.dstride);
    const int W = int(a.sw), H = int(a.sh);
    if (a.x1 - a.x0 == a.dw && a.y1 - a.y0 == a.dh) {
        // Row copy, kept inside the source where the rectangle reaches past it.
        const int c0 = int(a.x0), r0 = int(a.y0);
        // The source columns that really exist. With x0 = -10, a width of 100 and a source 80
        // wide, columns 0 to 79 are copied to destination columns 10 to 89; the remaining
        // destination pixels keep their old contents.
        const int from = std::max(0, c0), to = std::min(W, c0 + dwi);
        if (to <= from)
            return;
        for (int i = std::max(0, rowBegin); i < dhi; ++i) {
            const int r = r0 + i;
            // Rows outside the source are skipped, not blackened, just like the columns.
            if (r < 0 || r >= H)
                continue;
            // Six bytes per pixel. As this is memcpy, the source and destination ranges must not
            // overlap.
            std::memcpy(a.dst + (size_t(i) * size_t(stride) + size_t(from - c0)) * 3,
                        a.src + (size_t(r) * size_t(W) + size_t(from)) * 3, size_t(to - from) * 6);
        }
        return;
    }
    // Nearest neighbour takes the pixel at the truncated position, not at the centre of the step:
    // with a ratio of 0.5, destination columns 0 and 1 both read source column 0.
    const float xs = a.xs(), ys = a.ys();
    for (int i = std::max(0, rowBegin); i < dhi; ++i) {
        // Clamping repeats the edge row where the rectangle leaves the picture, whereas the copy
        // branch above leaves such rows untouched. The upper bound H - 1 is never negative because
        // valid() demands a height of at least 1.
        const int r = std::clamp(int(float(i) * ys + a.y0), 0, H - 1);
        const uint16_t* srow = a.src + size_t(r) * size_t(W) * 3;
        uint16_t* d = a.dst + size_t(i) * size_t(stride) * 3;
        for (int j = 0; j < dwi; ++j, d += 3) {
            const uint16_t* s = srow + size_t(std::clamp(int(float(j) * xs + a.x0), 0, W - 1)) * 3;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
}

void zoomSimple(const ZoomArgs& a) { zoomSimpleRows(a, 0, a.rows()); }

// ---------------------------------------------------------------- bilinear

struct ColumnTap {
    // Two neighbouring source columns and the weight of the right one, in units of 1/16384.
    int left, right, fx;
};

// Destination rows [rowBegin, rowEnd) of the bilinear zoom, with its own
// column table. Writes nothing when the table cannot be had.
void zoomBilinearRows(const ZoomArgs& a, int rowBegin, int rowEnd)
{
    if (!a.valid())
        return;
    const int dwi = int(a.dw);
    // Column positions are the same for every row, so they are worked out once per call. Each band
    // having its own table means the pool threads share nothing writable here.
    auto* taps = static_cast<ColumnTap*>(std::malloc(size_t(dwi) * sizeof(ColumnTap)));
    if (!taps)
        return;
    const float xs = a.xs(), ys = a.ys();
    for (int j = 0; j < dwi; ++j) {
        // For column 3 at a ratio of 0.5 and x0 = 0 the position is 1.5: left 1, right 2, weight
        // 8192.
        const float xf = float(j) * xs + a.x0;
        const int xi = int(xf);
        taps[j].left = clampIndex(xi, a.sw);
        taps[j].right = clampIndex(taps[j].left + 1, a.sw);
        // int() cuts toward zero, so a position of -0.25 has index 0 and fraction -0.25. Without
        // the lower limit of 0 the weight would turn negative and the blend would extrapolate.
        taps[j].fx = std::max(0, int((xf - float(xi)) * float(kOne))); // a left edge before 0 reads column 0
    }
    const size_t srcRow = size_t(int(a.sw)) * 3;
    const size_t stride = size_t(int(a.dstride)) * 3;
    // The band is used as given, with no cut to the destination height. Callers must keep it
    // within 0 and rows().
    for (int i = rowBegin; i < rowEnd; ++i) {
        const float yf = float(i) * ys + a.y0;
        const int yi = int(yf);
        const int top = clampIndex(yi, a.sh);
        // Taken from the clamped top row, so on the last row both taps are the same and the weight
        // has no effect.
        const int bottom = clampIndex(top + 1, a.sh);
        const int32_t fy = std::max(0, int((yf - float(yi)) * float(kOne)));
        const uint16_t* st = a.src + size_t(top) * srcRow;
        const uint16_t* sb = a.src + size_t(bottom) * srcRow;
        uint16_t* d = a.dst + size_t(i) * stride;
        for (int j = 0; j < dwi; ++j, d += 3) {
            const ColumnTap t = taps[j];
            const uint16_t* tl = st + size_t(t.left) * 3;
            const uint16_t* bl = sb + size_t(t.left) * 3;
            const uint16_t* tr = st + size_t(t.right) * 3;
            const uint16_t* br = sb + size_t(t.right) * 3;
            for (int c = 0; c < 3; ++c) {
                // Blends vertically first. The two weights add up to 16384, so the largest sum is
                // 65535 * 16384 = 1073725440, which fits 32 bits. Upper 100, lower 200 and fy 4096
                // give 2048000, or 125 after the shift.
                const int32_t L = int32_t(bl[c]) * fy + int32_t(tl[c]) * (kOne - fy);
                const int32_t R = int32_t(br[c]) * fy + int32_t(tr[c]) * (kOne - fy);
                // Shifting L and R back to 16 bits before the horizontal blend is what keeps this
                // second product inside 32 bits. Both shifts truncate.
                d[c] = uint16_t(((L >> 14) * (kOne - t.fx) + (R >> 14) * t.fx) >> 14);
            }
        }
    }
    std::free(taps);
}

// ---------------------------------------------------------------- box average

void zoomBoxRows(const ZoomArgs& a, int rowBegin, int rowEnd)
{
    if (!a.valid())
        return;
    const float xs = a.xs(), ys = a.ys();
    // Half the window, rounded down: ratios of 4 and 5 both give 2, a window of 4 pixels.
    const int hx = int(xs * 0.5f), hy = int(ys * 0.5f);
    const int X0 = int(a.x0), Y0 = int(a.y0), W = int(a.sw), H = int(a.sh);
    const int dwi = int(a.dw);
    const size_t stride = size_t(int(a.dstride)) * 3;
    for (int i = rowBegin; i < rowEnd; ++i) {
        const int F = int(float(i) * ys);
        // The window lies around the sample position instead of starting at it. With Y0 = 0, a
        // ratio of 5 and row 3, F is 15 and source rows 13 to 16 are averaged. Clipping to the
        // source makes it smaller at the borders.
        const int r0 = std::max(0, Y0 - hy + F), r1 = std::min(H, Y0 + hy + F);
        uint16_t* d = a.dst + size_t(i) * stride;
        for (int j = 0; j < dwi; ++j, d += 3) {
            const int G = int(float(j) * xs);
            const int c0 = std::max(0, X0 - hx + G), c1 = std::min(W, X0 + hx + G);
            // Nothing to average: the window lies outside the source, or a ratio below 2 made it
            // empty. This also keeps the division below away from zero.
            if (r1 <= r0 || c1 <= c0) {
                d[0] = d[1] = d[2] = 0;
                continue;
            }
            // 64-bit sums stay exact for any window size.
            uint64_t s0 = 0, s1 = 0, s2 = 0;
            for (int r = r0; r < r1; ++r) {
                const uint16_t* s = a.src + (size_t(r) * size_t(W) + size_t(c0)) * 3;
                for (int c = c0; c < c1; ++c, s += 3) {
                    s0 += s[0];
                    s1 += s[1];
                    s2 += s[2];
                }
            }
            // Divides by the clipped pixel count, not the nominal window, so borders do not
            // darken.
            const float inv = 1.0f / float(int64_t(c1 - c0) * int64_t(r1 - r0));
            d[0] = uint16_t(float(s0) * inv);
            d[1] = uint16_t(float(s1) * inv);
            d[2] = uint16_t(float(s2) * inv);
        }
    }
}

// ---------------------------------------------------------------- pool forms

void dispatchZoom(VX_TaskFunc task, const ZoomArgs& a)
{
    // The caller takes the lock; this function only checks that it is held before touching the
    // shared record.
    VX_AssertEngineLocked("dispatchZoom");
    TaskParamsV.zoom = a;
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    // Bad arguments give 0 rows here, and each row function tests valid() again for itself.
    VX_DispatchBands(task, TaskParams, a.rows(), VX_idealThreadCount, VX_BANDS_ALL);
}

// The band comes from the task's own parameters, the zoom arguments from the shared record.
void zoomCopyTask(TaskFuncParams p) { zoomSimpleRows(static_cast<const ZoomTaskParams*>(p.paramsv)->zoom, p.y0, p.y1); }

} // namespace

void VX_task_zoomPreviewPictureInterpolate(TaskFuncParams p)
{
    zoomBilinearRows(static_cast<const ZoomTaskParams*>(p.paramsv)->zoom, p.y0, p.y1);
}

void VX_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams p)
{
    zoomBoxRows(static_cast<const ZoomTaskParams*>(p.paramsv)->zoom, p.y0, p.y1);
}

void VX_UI_zoomPreviewPictureSimple(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride, float sw,
                                    float sh, float x0, float y0, float x1, float y1)
{
    zoomSimple({src, dst, dw, dh, dstride, sw, sh, x0, y0, x1, y1});
}

void VX_UI_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                         float sw, float sh, float x0, float y0, float x1, float y1)
{
    // No lock is needed, because the arguments stay on this thread's stack and the shared record
    // is not used.
    const ZoomArgs a{src, dst, dw, dh, dstride, sw, sh, x0, y0, x1, y1};
    zoomBilinearRows(a, 0, a.rows());
}

void VX_MT_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                         float sw, float sh, float x0, float y0, float x1, float y1)
{
    // Taken before the record is filled and released only after the dispatch has returned.
    const VX_EngineLock lock(VX_EngineMutex());
    dispatchZoom(VX_task_zoomPreviewPictureInterpolate, {src, dst, dw, dh, dstride, sw, sh, x0, y0, x1, y1});
}

void VX_UI_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, float dw, float dh,
                                                    float dstride, float sw, float sh, float x0, float y0, float x1,
                                                    float y1)
{
    const ZoomArgs a{src, dst, dw, dh, dstride, sw, sh, x0, y0, x1, y1};
    zoomBoxRows(a, 0, a.rows());
}

void VX_MT_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, float dw, float dh,
                                                    float dstride, float sw, float sh, float x0, float y0, float x1,
                                                    float y1)
{
    const VX_EngineLock lock(VX_EngineMutex());
    dispatchZoom(VX_task_zoomPreviewPictureInterpolateLowQuantize, {src, dst, dw, dh, dstride, sw, sh, x0, y0, x1, y1});
}

namespace
{

// The zoom of the kind the ratio asks for; `pool` puts the two expensive kinds on the task pool.
void zoomChosen(const ZoomArgs& a, bool pool)
{
    // With pool set, the caller must already hold the engine lock, as dispatchZoom checks for it.
    switch (chooseZoom(a)) {
    // 1000 x 1000 pixels reach the pool; 1280 x 720 = 921600 stay on the calling thread.
    case ZoomKind::Copy:
        // A full-size copy into a fresh buffer is mostly first-touch page
        // faults, which all cores take faster than one.
        if (pool && double(a.dw) * double(a.dh) >= 1.0e6)
            dispatchZoom(zoomCopyTask, a);
        else
            zoomSimple(a);
        break;
    case ZoomKind::Bilinear:
        if (pool)
            dispatchZoom(VX_task_zoomPreviewPictureInterpolate, a);
        else
            zoomBilinearRows(a, 0, a.rows());
        break;
    case ZoomKind::Box:
        if (pool)
            dispatchZoom(VX_task_zoomPreviewPictureInterpolateLowQuantize, a);
        else
            zoomBoxRows(a, 0, a.rows());
        break;
    }
}

} // namespace

void VX_UI_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride, float sw, float sh,
                              float x0, float y0, float x1, float y1)
{
    zoomChosen({src, dst, dw, dh, dstride, sw, sh, x0, y0, x1, y1}, false);
}

void VX_MT_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride, float sw, float sh,
                              float x0, float y0, float x1, float y1)
{
    const VX_EngineLock lock(VX_EngineMutex());
    zoomChosen({src, dst, dw, dh, dstride, sw, sh, x0, y0, x1, y1}, true);
}

// ---------------------------------------------------------------- averaged bilinear samples (float RGB)

void VX_UI_zoomPreviewPictureInterpolateQuantize(const float* src, float* dst, float dw, float dh, float dstride,
                                                 float sw, float sh, float x0, float y0, float x1, float y1)
{
    // The float pointers are cast only to reuse valid(), xs() and ys(). Pixels are read and
    // written through src and dst, never through this record.
    const ZoomArgs a{reinterpret_cast<const uint16_t*>(src),
                     reinterpret_cast<uint16_t*>(dst),
                     dw,
                     dh,
                     dstride,
                     sw,
                     sh,
                     x0,
                     y0,
                     x1,
                     y1};
    if (!a.valid())
        return;
    const float xs = a.xs(), ys = a.ys();
    // Samples on each side of the centre: a ratio of 4.7 gives 2, so five positions per axis.
    const int hx = int(xs) / 2, hy = int(ys) / 2;
    // Scales the sample number so that the offsets span one destination pixel: hx = 2 gives -0.5,
    // -0.25, 0, 0.25 and 0.5. With hx = 0 there is just the centre sample, and the 1 merely avoids
    // dividing by zero.
    const float sx = hx > 0 ? 1.0f / float(hx) : 1.0f;
    const float sy = hy > 0 ? 1.0f / float(hy) : 1.0f;
    const float norm = 1.0f / float((2 * hy + 1) * (2 * hx + 1));
    const int dwi = int(dw), dhi = int(dh);
    const size_t srcRow = size_t(int(sw)) * 3;
    const size_t stride = size_t(int(dstride)) * 3;
    for (int i = 0; i < dhi; ++i) {
        float* d = dst + size_t(i) * stride;
        for (int j = 0; j < dwi; ++j, d += 3) {
            float acc[3] = {0.0f, 0.0f, 0.0f};
            for (int ky = -hy; ky <= hy; ++ky) {
                const float yf = (float(ky) * sy * 0.5f + float(i)) * ys + y0;
                // Between -1 and 0 both indices come out as row 0, so the edge row is repeated
                // whatever the weight.
                const int top = clampIndex(int(yf), sh), bottom = clampIndex(int(yf + 1.0f), sh);
                // floor, unlike int(), keeps the weight within 0 and 1 for negative positions too.
                const float fy = yf - std::floor(yf);
                const float* rt = src + size_t(top) * srcRow;
                const float* rb = src + size_t(bottom) * srcRow;
                for (int kx = -hx; kx <= hx; ++kx) {
                    const float xf = (float(kx) * sx * 0.5f + float(j)) * xs + x0;
                    const size_t l = size_t(clampIndex(int(xf), sw)) * 3;
                    const size_t r = size_t(clampIndex(int(xf + 1.0f), sw)) * 3;
                    const float fx = xf - std::floor(xf);
                    for (int c = 0; c < 3; ++c)
                        acc[c] += ((1.0f - fy) * rt[l + c] + fy * rb[l + c]) * (1.0f - fx) +
                                  ((1.0f - fy) * rt[r + c] + fy * rb[r + c]) * fx;
                }
            }
            // The mean of all samples. Values are not clamped, so input beyond 0 to 1 passes
            // through.
            for (int c = 0; c < 3; ++c)
                d[c] = acc[c] * norm;
        }
    }
}

// ---------------------------------------------------------------- RGB48 to display pictures

void VX_task_ConvertRGB48toARGB8888(TaskFuncParams p)
{
    const ConvertArgs& a = static_cast<const ZoomTaskParams*>(p.paramsv)->conv;
    // Both pictures are packed with no row padding, so a band of rows is one continuous run of
    // pixels.
    const size_t from = size_t(p.y0) * size_t(a.w), to = size_t(p.y1) * size_t(a.w);
    const uint16_t* s = a.src16 + from * 3;
    // Alpha is fully opaque, and each channel keeps its high byte: 0xABCD becomes 0xAB, truncated
    // rather than rounded.
    for (size_t k = from; k < to; ++k, s += 3)
        a.dst32[k] = 0xFF000000u | (uint32_t(s[0] >> 8) << 16) | (uint32_t(s[1] >> 8) << 8) | uint32_t(s[2] >> 8);
}

void VX_task_ConvertRGB48toRGB888(TaskFuncParams p)
{
    const ConvertArgs& a = static_cast<const ZoomTaskParams*>(p.paramsv)->conv;
    // Counts channels, not pixels; the channel order stays the same, so one index serves both
    // buffers.
    const size_t from = size_t(p.y0) * size_t(a.w) * 3, to = size_t(p.y1) * size_t(a.w) * 3;
    for (size_t k = from; k < to; ++k)
        a.dst8[k] = uint8_t(a.src16[k] >> 8);
}

namespace
{

// Exactly one destination is given, and it must be the one the chosen task writes; the other is
// null.
void convertRGB48(VX_TaskFunc task, int w, int h, const uint16_t* src, uint32_t* dst32, uint8_t* dst8)
{
    VX_AssertEngineLocked("convertRGB48");
    // Clears the rectangle and palette pointer an earlier palette conversion left behind.
    TaskParamsV.conv = ConvertArgs{};
    TaskParamsV.conv.w = w;
    TaskParamsV.conv.h = h;
    TaskParamsV.conv.src16 = src;
    TaskParamsV.conv.dst32 = dst32;
    TaskParamsV.conv.dst8 = dst8;
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    VX_DispatchBands(task, TaskParams, h, VX_idealThreadCount, VX_BANDS_ALL);
}

} // namespace

void VX_UI_ConvertRGB48toARGB8888(int w, int h, const uint16_t* src, uint32_t* dst)
{
    const VX_EngineLock lock(VX_EngineMutex());
    if (!src || !dst || w <= 0 || h <= 0)
        return;
    convertRGB48(VX_task_ConvertRGB48toARGB8888, w, h, src, dst, nullptr);
}

void VX_UI_ConvertRGB48toRGB888(int w, int h, const uint16_t* src, uint8_t* dst)
{
    const VX_EngineLock lock(VX_EngineMutex());
    if (!src || !dst || w <= 0 || h <= 0)
        return;
    convertRGB48(VX_task_ConvertRGB48toRGB888, w, h, src, nullptr, dst);
}

// ---------------------------------------------------------------- single channel through a palette

namespace
{

void paletteRows(TaskFuncParams p)
{
    const ConvertArgs& a = static_cast<const ZoomTaskParams*>(p.paramsv)->conv;
    // Never wider than a destination row, so a narrow destination is not overrun.
    const int xEnd = std::min(a.x1, a.x0 + a.dw);
    for (int r = p.y0; r < p.y1; ++r) {
        // One 16-bit value per pixel here, with w values to a source row.
        const uint16_t* s = a.src16 + size_t(r) * size_t(a.w);
        // Bands count source rows, while the destination starts at the top left of the rectangle:
        // source row y0 lands in row 0.
        uint32_t* d = a.dst32 + size_t(r - a.y0) * size_t(a.dw);
        // The high byte is 0 to 255, so a palette needs exactly 256 entries and no range check.
        for (int c = a.x0; c < xEnd; ++c)
            d[c - a.x0] = a.palette[s[c] >> 8];
    }
}

bool paletteArgsValid(int w, int h, int dw, int dh, const uint16_t* src, const uint32_t* dst)
{
    return src && dst && w > 0 && h > 0 && dw > 0 && dh > 0;
}

void convertThroughPalette(VX_TaskFunc task, const uint32_t* palette, int w, int h, int x0, int y0, int x1, int y1,
                           int dw, const uint16_t* src, uint32_t* dst)
{
    // Clamping also moves the destination origin: a rectangle starting at -10 puts source column 0
    // into destination column 0. A reversed rectangle leaves the column loop empty.
    x0 = std::clamp(x0, 0, w);
    x1 = std::clamp(x1, 0, w);
    y0 = std::clamp(y0, 0, h);
    y1 = std::clamp(y1, 0, h);
    // Only the pointer to the palette is stored, so the table must stay alive and unchanged until
    // the dispatch is over.
    TaskParamsV.conv = ConvertArgs{w, h, x0, y0, x1, dw, src, dst, nullptr, palette};
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.x0 = x0;
    TaskParams.x1 = x1;
    VX_DispatchRect(task, TaskParams, y0, y1, VX_idealThreadCount);
}

uint32_t argb(int a, int r, int g, int b)
{
    // Nothing is masked: each part must be 0 to 255 or it spills into the next byte.
    return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

} // namespace

// The three tasks share one body; the pictures differ only through the palette in the record.
void VX_task_ConvertRGB16toARGB8888_Hi(TaskFuncParams p) { paletteRows(p); }
void VX_task_ConvertRGB16toARGB8888_HiLo(TaskFuncParams p) { paletteRows(p); }
void VX_task_ConvertGrey16toARGB8888(TaskFuncParams p) { paletteRows(p); }

void VX_MT_ConvertRGB16toARGB8888_Hi(int w, int h, int x0, int y0, int x1, int y1, int dw, int dh, const uint16_t* src,
                                     uint32_t* dst, int alpha)
{
    uint32_t palette[256];
    for (int k = 0; k < 256; ++k) {
        // With alpha on, the level is its own opacity, so level 0 is fully transparent and 255
        // opaque.
        const int a = alpha ? k : 255;
        if (k < 128) {
            palette[k] = argb(a, k, k, 0);
        } else {
            const int m = k - 128;
            // Continues from the dark yellow of the lower half: level 128 is (128, 128, 0), and
            // level 255 ends almost pure red at (254, 1, 0).
            palette[k] = argb(a, 128 + 127 * m / 128, 128 - m, 0);
        }
    }
    if (!paletteArgsValid(w, h, dw, dh, src, dst))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    convertThroughPalette(VX_task_ConvertRGB16toARGB8888_Hi, palette, w, h, x0, y0, x1, y1, dw, src, dst);
}

void VX_MT_ConvertRGB16toARGB8888_HiLo(int w, int h, int x0, int y0, int x1, int y1, int dw, int dh,
                                       const uint16_t* src, uint32_t* dst, int alpha)
{
    uint32_t palette[256];
    for (int k = 0; k < 256; ++k) {
        const int m = k % 64;
        // Opacity grows with the distance from the middle: level 0 gives 255, level 128 gives 0
        // and level 255 gives 253.
        const int a = alpha ? (std::abs(128 - k) * 255) >> 7 : 255;
        // Four ramps of 64 levels: blue to purple, purple to black, black to dark yellow, dark
        // yellow to red. Neighbouring ramps nearly meet: level 63 is (126, 0, 130) and level 64 is
        // (128, 0, 128).
        switch (k / 64) {
        case 0:
            palette[k] = argb(a, 2 * m, 0, 255 - 127 * m / 64);
            break;
        case 1:
            palette[k] = argb(a, 128 - 2 * m, 0, 128 - 2 * m);
            break;
        case 2:
            palette[k] = argb(a, 2 * m, 2 * m, 0);
            break;
        default:
            palette[k] = argb(a, 128 + 127 * m / 64, 128 - 2 * m, 0);
            break;
        }
    }
    if (!paletteArgsValid(w, h, dw, dh, src, dst))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    convertThroughPalette(VX_task_ConvertRGB16toARGB8888_HiLo, palette, w, h, x0, y0, x1, y1, dw, src, dst);
}

void VX_MT_ConvertGrey16toARGB8888(int w, int h, int x0, int y0, int x1, int y1, float exponent, int dw, int dh,
                                   const uint16_t* src, uint32_t* dst, int alpha, int tintR, int tintG, int tintB)
{
    if (!paletteArgsValid(w, h, dw, dh, src, dst))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    // The lower limit keeps level 0 black: zero to the power 0 is 1, and to a negative power it is
    // infinite, which has no int value.
    float e = VX_clamp(exponent, 0.001f, 1000000000.0f);
    if (std::isnan(e))
        e = 1.0f; // a NaN exponent would make every level undefined: show the plain grey
    // Tints above 256 or below 0 would spill into the neighbouring byte.
    const auto tint = [](int v, int t) { return std::clamp((v * t) >> 8, 0, 255); };
    // This palette lives in a shared engine table, so it may be filled only after the lock is
    // taken.
    uint32_t* palette = reinterpret_cast<uint32_t*>(VX_itemp_table);
    for (int k = 0; k < 256; ++k) {
        // An exponent of 2 turns level 128 into 64; exponents below 1 brighten the middle levels.
        const int v = int(powf(k == 0 ? 0.0f : float(k) / 255.0f, e) * 255.0f);
        // A tint of 256 leaves the level as it is, and 128 halves it: 200 becomes 100. Alpha takes
        // the untinted level.
        palette[k] = argb(alpha ? v : 255, tint(v, tintR), tint(v, tintG), tint(v, tintB));
    }
    convertThroughPalette(VX_task_ConvertGrey16toARGB8888, palette, w, h, x0, y0, x1, y1, dw, src, dst);
}

// The selective-painting brush: one 1024 x 1024 stamp that adapts to the
// picture under it (rays or region growing that stop at edges), and the
// operations that apply it to a 16-bit mask.
#include "VX_calc_mask.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "image/VX_blur.h"
#include "kernelthreads.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace
{
constexpr int kSide = VX_SP_BRUSH_SIZE;
// With a side of 1024 the centre is 512, so the stamp reaches 512 pixels to the left and 511 to
// the right of it.
constexpr int kCentre = kSide / 2;
constexpr size_t kPixels = size_t(kSide) * kSide;
} // namespace

// Stamp strength per pixel, 0 to 65535. It stays until the next calculation or clear, so one stamp
// can be applied to a mask many times.
unsigned short VX_SP_Brush[kPixels];
unsigned short VX_SP_BrushPic[kPixels * 3];
// Largest local channel difference per pixel; both brush types compare it with the threshold T.
// Pixels outside the circle hold 65535.
unsigned short VX_SP_BrushLumBase[kPixels];
// State for region growing: 0 is free, 1 lies outside the circle, 2 has been reached.
unsigned char VX_SP_BrushDone[kPixels];
unsigned short VX_SP_BrushEdgeTable[65536];
// Edge strength the table was last built for. The start value -1 lies outside the possible 0..1,
// so the first calculation builds the table.
float VX_SP_BrushEdgeDetect = -1.0f;

namespace
{
// Region-growing fronts: 8192 positions each to start with; a wave that
// reaches more grows them rather than writing past the end.
std::vector<unsigned short> VX_SP_BrushX1(8192), VX_SP_BrushY1(8192), VX_SP_BrushX2(8192), VX_SP_BrushY2(8192);

// One record serves all tasks. Each operation resets it and fills just the fields its tasks read,
// so a new task field must be set in the matching entry point.
struct BrushParamsV {
    int x, y, width, height;
    const unsigned short* rgb;
    unsigned short* mask;
    const unsigned short* copy; // blur: unchanged copy of the mask
    float e;
    int T;
    int r;
    int rPrime;
    int rays;
    // Opacity in 14-bit fixed point, 16384 being full.
    int F;
    int target;
    int direction;
    int blur;
    int k0, k1; // stamp columns over the mask
};

// Shared by all operations, so they may be changed only under the engine lock and not while a
// dispatch is running.
TaskFuncParams TaskParams;
BrushParamsV TaskParamsV;

const BrushParamsV& rec(const TaskFuncParams& t) { return *static_cast<const BrushParamsV*>(t.paramsv); }

int threadBands() { return std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier); }

// Splits from..to into bands. The unit depends on the task: stamp rows, table entries or rays.
void dispatch(VX_TaskFunc task, int from, int to)
{
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = from;
    VX_DispatchBands(task, TaskParams, to, threadBands(), VX_BANDS_SKIP_EMPTY);
}

// NaN has to be tested first because std::clamp would pass it through.
float unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// Rays of different bands meet near the centre: keep the larger value.
void atomicMax(unsigned short& cell, unsigned short v)
{
    // Relaxed order is enough, as no other data is published through the cell. A failed exchange
    // reloads old, so the loop ends as soon as another band has stored an equal or larger value.
    std::atomic_ref<unsigned short> a(cell);
    unsigned short old = a.load(std::memory_order_relaxed);
    while (old < v && !a.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
}

// Marks a plus of five pixels, which closes the small gaps between neighbouring rays.
void stampFootprint(int X, int Y, unsigned short v)
{
    const size_t c = size_t(Y) * kSide + size_t(X);
    atomicMax(VX_SP_Brush[c - kSide], v);
    atomicMax(VX_SP_Brush[c - 1], v);
    atomicMax(VX_SP_Brush[c], v);
    atomicMax(VX_SP_Brush[c + 1], v);
    atomicMax(VX_SP_Brush[c + kSide], v);
}

// Spreads from the centre in waves over the four direct neighbours. Edges decide only where the
// region can reach; the strength depends on the squared distance from the centre, not on the path
// taken.
void growRegion(int r2, float opacity, int T)
{
    std::memset(VX_SP_Brush, 0, sizeof(VX_SP_Brush));
    for (int i = 0; i < kSide; ++i)
        for (int k = 0; k < kSide; ++k) {
            const int dx = k - kCentre, dy = i - kCentre;
            // The radius is at most 510, so the stamp's border is always marked 1. That keeps the
            // wave inside the arrays and is why the neighbour lookup has no bounds check.
            VX_SP_BrushDone[size_t(i) * kSide + size_t(k)] = dx * dx + dy * dy <= r2 ? 0 : 1;
        }
    const size_t c = size_t(kCentre) * kSide + kCentre;
    // The centre is set without an edge test, so growth starts even on a strong edge.
    VX_SP_Brush[c] = (unsigned short)(opacity * 65535.0f);
    VX_SP_BrushDone[c] = 2;
    auto *cx = &VX_SP_BrushX1, *cy = &VX_SP_BrushY1, *nx = &VX_SP_BrushX2, *ny = &VX_SP_BrushY2;
    (*cx)[0] = kCentre;
    (*cy)[0] = kCentre;
    size_t count = 1;
    // Full strength at the centre, zero on the rim. With r = 100 and opacity 1 the scale is
    // 6.5535, and a pixel 60 away gets (10000 - 3600) * 6.5535 = 41942.
    const float scale = opacity * 65535.0f / float(r2);
    while (count > 0) {
        size_t next = 0;
        for (size_t p = 0; p < count; ++p) {
            const int x = (*cx)[p], y = (*cy)[p];
            const int nbx[4] = {x, x - 1, x + 1, x}, nby[4] = {y - 1, y, y, y + 1};
            for (int q = 0; q < 4; ++q) {
                const size_t n = size_t(nby[q]) * kSide + size_t(nbx[q]);
                // A pixel at or above T is not marked; another neighbour may test it again with
                // the same result.
                if (VX_SP_BrushDone[n] != 0 || int(VX_SP_BrushLumBase[n]) >= T)
                    continue;
                const int dx = nbx[q] - kCentre, dy = nby[q] - kCentre;
                VX_SP_Brush[n] = (unsigned short)(float(r2 - dx * dx - dy * dy) * scale);
                // Marked when queued, not when processed, so that no pixel enters a front twice.
                VX_SP_BrushDone[n] = 2;
                // Only the next front grows, since the current one is still being read. The x and
                // y lists must keep equal sizes.
                if (next == nx->size()) {
                    nx->resize(nx->size() * 2);
                    ny->resize(ny->size() * 2);
                }
                (*nx)[next] = (unsigned short)nbx[q];
                (*ny)[next] = (unsigned short)nby[q];
                ++next;
            }
        }
        // Swapping the pointers reuses both pairs of lists without copying.
        std::swap(cx, nx);
        std::swap(cy, ny);
        count = next;
    }
}

// Stamp rows [i0, i1) and columns [k0, k1) lying over the mask; false when empty.
bool overlap(int x, int y, int width, int height, int& i0, int& i1, int& k0, int& k1)
{
    const long long X = x, Y = y;
    // Stamp pixel (k, i) falls on mask pixel (x - 512 + k, y - 512 + i). For x = 100 and width
    // 4000, k runs from 412 to 1023.
    k0 = int(std::max(0LL, kCentre - X));
    k1 = int(std::clamp<long long>(width - X + kCentre, 0, kSide));
    i0 = int(std::max(0LL, kCentre - Y));
    i1 = int(std::clamp<long long>(height - Y + kCentre, 0, kSide));
    return k0 < k1 && i0 < i1 && k0 < kSide && i0 < kSide;
}
} // namespace

void VX_TaskPre_CalcSPBrush(TaskFuncParams t)
{
    const float e = rec(t).e;
    for (int i = t.y0; i < t.y1; ++i) {
        // Cost of an edge by its excess over T. The exponent falls from 1 to 0.75 as e rises,
        // which lifts the cost of weak edges; at e = 0 all entries are 0.
        const float v = std::pow(float(i) / 65535.0f, 1.0f - 0.25f * e) * e * 65535.0f;
        VX_SP_BrushEdgeTable[i] = (unsigned short)std::min(65535.0f, v);
    }
}

void VX_TaskCopy_CalcSPBrush(TaskFuncParams t)
{
    const BrushParamsV& v = rec(t);
    for (int i = t.y0; i < t.y1; ++i) {
        // Clamping repeats the picture's border pixels, so the border itself doesn't show up as an
        // edge in the gradient.
        const long long py = std::clamp<long long>((long long)v.y - kCentre + i, 0, v.height - 1);
        const unsigned short* row = v.rgb + size_t(py) * size_t(v.width) * 3;
        unsigned short* out = VX_SP_BrushPic + size_t(i) * kSide * 3;
        for (int k = 0; k < kSide; ++k) {
            const long long px = std::clamp<long long>((long long)v.x - kCentre + k, 0, v.width - 1);
            std::memcpy(out + size_t(k) * 3, row + size_t(px) * 3, 3 * sizeof(unsigned short));
        }
    }
}

// Must run after the copy and its blur are complete, because it reads pixels up to two rows away,
// beyond its own band. rPrime of at most 509 keeps these reads inside the stamp.
void VX_TaskGradient_CalcSPBrush(TaskFuncParams t)
{
    const BrushParamsV& v = rec(t);
    static constexpr int offs[12][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0},  {-1, 1},
                                        {0, 1},   {1, 1},  {0, -2}, {0, 2},  {-2, 0}, {2, 0}};
    for (int i = t.y0; i < t.y1; ++i) {
        unsigned short* out = VX_SP_BrushLumBase + size_t(i) * kSide;
        const int m = std::abs(i - kCentre);
        if (v.rPrime < m) {
            std::fill(out, out + kSide, 65535);
            continue;
        }
        // Half the circle's width in this row: rPrime = 100 and m = 60 give 80, so columns 432 to
        // 591 are computed.
        const int o = int(std::sqrt(float(v.rPrime * v.rPrime - m * m)));
        std::fill(out, out + kCentre - o, 65535);
        std::fill(out + kCentre + o, out + kSide, 65535);
        for (int k = kCentre - o; k < kCentre + o; ++k) {
            const unsigned short* p = VX_SP_BrushPic + (size_t(i) * kSide + size_t(k)) * 3;
            int best = 0;
            for (const auto& d : offs) {
                const unsigned short* n = VX_SP_BrushPic + (size_t(i + d[1]) * kSide + size_t(k + d[0])) * 3;
                // Taking the largest single channel difference also finds edges between colours of
                // equal brightness.
                for (int c = 0; c < 3; ++c)
                    best = std::max(best, std::abs(int(p[c]) - int(n[c])));
            }
            out[k] = (unsigned short)best;
        }
    }
}

void VX_TaskRayCast_CalcSPBrush(TaskFuncParams t)
{
    const BrushParamsV& v = rec(t);
    for (int i = t.y0; i < t.y1; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * float(i) / float(v.rays);
        // Truncation can turn both components into 0 at r = 1, for example on diagonals; such a
        // ray marks just the centre and avoids dividing by zero.
        const int ex = -int(std::sin(a) * float(v.r)), ey = -int(std::cos(a) * float(v.r));
        const float L = std::sqrt(float(ex * ex + ey * ey));
        if (!(L > 0.0f)) {
            stampFootprint(kCentre, kCentre, (unsigned short)((65535 * v.F) >> 14));
            continue;
        }
        // Step of one pixel length in 16.16 fixed point: ex = 30 and ey = 40 give L = 50, sx =
        // 39321 and sy = 52428.
        const int sx = int(float(ex) / L * 65536.0f), sy = int(float(ey) / L * 65536.0f);
        // Loss per step that uses up the strength over the ray's length. For L = 100 it is 655, so
        // a ray without edges ends after 101 stamps.
        const int D = int(65536.0f / L);
        int px = kCentre << 16, py = kCentre << 16, S = 65535;
        for (;;) {
            const int X = px >> 16, Y = py >> 16;
            // Stamped before the cost is taken off, so an edge pixel still gets the strength the
            // ray arrived with.
            stampFootprint(X, Y, (unsigned short)((S * v.F) >> 14));
            // Gradients up to T cost nothing extra; above it the table entry for the excess is
            // subtracted, and a strong edge can end the ray at once.
            const int g = int(VX_SP_BrushLumBase[size_t(Y) * kSide + size_t(X)]) - v.T;
            if (g > 0)
                S -= VX_SP_BrushEdgeTable[g];
            S -= D;
            if (S <= 0)
                break;
            px += sx;
            py += sy;
        }
    }
}

void VX_Task_ClrSPBrushToMask(TaskFuncParams t)
{
    const BrushParamsV& v = rec(t);
    for (int i = t.y0; i < t.y1; ++i) {
        const unsigned short* s = VX_SP_Brush + size_t(i) * kSide;
        unsigned short* m = v.mask + size_t(v.y - kCentre + i) * size_t(v.width);
        for (int k = v.k0; k < v.k1; ++k) {
            unsigned short& p = m[v.x - kCentre + k];
            // The shift by 3 leaves at most 8191 of 16384, so one pass covers just under half the
            // way: from 0 towards 65535 a full stamp gives 32763, and a second pass 49146.
            const int o = s[k] >> 3, old = p;
            // Direction 1 only raises and -1 only lowers, so pixels already past the target keep
            // their value.
            if ((v.direction == 1 && old < v.target) || (v.direction == -1 && old > v.target))
                p = (unsigned short)(((16384 - o) * old + o * v.target) >> 14);
        }
    }
}

// Moves each pixel towards the mean of the square around it, by up to about half. The mean comes
// from the copy, since the mask changes during the run and windows reach into other bands.
void VX_Task_BlurSPBrushToMask(TaskFuncParams t)
{
    const BrushParamsV& v = rec(t);
    for (int i = t.y0; i < t.y1; ++i) {
        const unsigned short* s = VX_SP_Brush + size_t(i) * kSide;
        const int Y = v.y - kCentre + i;
        const int y0 = std::max(0, Y - v.blur), y1 = std::min(v.height - 1, Y + v.blur);
        for (int k = v.k0; k < v.k1; ++k) {
            const int o = s[k] >> 3;
            if (o == 0)
                continue;
            const int X = v.x - kCentre + k;
            // Windows are cut at the picture border and divided by their real pixel count: with
            // blur 4 that is 81 pixels inside and 25 in a corner.
            const int x0 = std::max(0, X - v.blur), x1 = std::min(v.width - 1, X + v.blur);
            long long sum = 0;
            for (int yy = y0; yy <= y1; ++yy) {
                const unsigned short* c = v.copy + size_t(yy) * size_t(v.width);
                for (int xx = x0; xx <= x1; ++xx)
                    sum += c[xx];
            }
            const long long mean = sum / ((long long)(y1 - y0 + 1) * (x1 - x0 + 1));
            unsigned short& m = v.mask[size_t(Y) * size_t(v.width) + size_t(X)];
            m = (unsigned short)((mean * o + (16384 - o) * (long long)m) >> 14);
        }
    }
}

// Builds the stamp in a fixed order: edge table, picture copy, blur, gradient, then rays for type
// 1 or region growing for type 2, and finally softening. Other types leave the stamp empty.
void VX_UI_CalcSPBrush(int type, int x, int y, int width, int height, const unsigned short* rgb48, float size,
                       float opacity, float edgeDetect, float softness)
{
    VX_EngineLock lock(VX_EngineMutex());
    // Without a picture there is nothing to adapt to: no brush.
    if (!rgb48 || width <= 0 || height <= 0) {
        std::memset(VX_SP_Brush, 0, sizeof(VX_SP_Brush));
        return;
    }
    size = unit(size), opacity = unit(opacity), edgeDetect = unit(edgeDetect), softness = unit(softness);
    const int r = std::max(1, int(510.0f * size));
    const int r2 = std::max(1, r * r);
    // The small exponent lifts low settings, so 0.1 already gives about 0.68; below 0.001 edge
    // detection is off.
    const float e = edgeDetect < 0.001f ? 0.0f : std::pow(edgeDetect, 0.166f);
    // 65536 lies above every 16-bit gradient, so nothing stops the brush. Otherwise T falls as e
    // rises: 9226 at e = 0.5, 20 at e = 1.
    const int T = e < 0.001f ? 65536 : int((1.0f - e) * 16384.0f + (1.0f - 0.99f * e) * 2048.0f);

    TaskParamsV = BrushParamsV{};
    BrushParamsV& v = TaskParamsV;
    v.x = x, v.y = y, v.width = width, v.height = height, v.rgb = rgb48, v.e = e, v.T = T, v.r = r;
    v.rPrime = std::max(1, int(509.0f * size));
    // The table depends on e alone, so moving or resizing the brush doesn't rebuild it.
    if (e != VX_SP_BrushEdgeDetect) {
        VX_SP_BrushEdgeDetect = e;
        dispatch(VX_TaskPre_CalcSPBrush, 0, 65536);
    }
    dispatch(VX_TaskCopy_CalcSPBrush, 0, kSide);
    // Only the middle rows are blurred, so that less pixel noise counts as an edge. For r = 100,
    // strip is 414 and 196 rows remain; for r up to 2 none do.
    const int strip = std::min(514 - r, 512);
    const int stripRows = kSide - 2 * strip;
    if (stripRows > 0) {
        unsigned short* rows = VX_SP_BrushPic + size_t(strip) * kSide * 3;
        auto* work = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(kSide) * uint64_t(stripRows) * 6));
        // Without a work buffer the blur is skipped and the brush is built from the unsmoothed
        // copy.
        if (work)
            VX_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(4, 1, kSide, stripRows, rows, rows, 6, 6, work);
    }
    dispatch(VX_TaskGradient_CalcSPBrush, 0, kSide);
    if (type == 2) {
        growRegion(r2, opacity, T);
    } else {
        std::memset(VX_SP_Brush, 0, sizeof(VX_SP_Brush));
        if (type == 1) {
            // One ray per pixel of circumference, for example 628 at r = 100, keeps the outer ends
            // about a pixel apart.
            v.rays = int(float(r) * 6.2831855f);
            v.F = int(16384.0f * opacity);
            dispatch(VX_TaskRayCast_CalcSPBrush, 0, v.rays);
        }
    }
    // Softening grows with the radius: at r = 100, softness 1 gives K = 10 and 0.25 gives K = 1.
    // Below K = 1 the stamp stays as it is.
    const int K = int(0.1f * std::pow(softness, 1.5f) * float(r));
    if (K >= 1)
        VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer(K, K == 1 ? 1 : 2, kSide, kSide, VX_SP_Brush, VX_SP_Brush, 2,
                                                        2);
}

void VX_UI_ClearSPBrush()
{
    VX_EngineLock lock(VX_EngineMutex());
    // With a zero stamp the mask operations change nothing until a brush is calculated again.
    std::memset(VX_SP_Brush, 0, sizeof(VX_SP_Brush));
}

// Returns the live static buffer, not a copy; the next calculation overwrites it, and the caller
// must not free it.
unsigned short* VX_UI_GetSPBrushPointer() { return VX_SP_Brush; }
unsigned short* VX_UI_GetSPLumBaseBrushPointer() { return VX_SP_BrushLumBase; }

float VX_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size)
{
    // The root turns an area ratio into a length ratio: 6 megapixels halve the size, while 24 or
    // more leave it unchanged.
    return size * std::clamp(std::sqrt(float(width) * float(height) / 24000000.0f), 0.0f, 1.0f);
}

// Half-width of the blur window by megapixels: 24 give 5, which means 11 x 11 pixels.
int VX_CalcBlurBrushSizeFromImageSize(int width, int height)
{
    const double p = double(width) * double(height) / 1000000.0;
    return p < 8.0 ? 4 : (p < 33.0 ? 5 : 6);
}

void VX_UI_ClrSPBrushToMask(int x, int y, int width, int height, unsigned short* mask, unsigned short target,
                            int direction)
{
    // The add and subtract wrappers below rely on this lock and take none of their own.
    VX_EngineLock lock(VX_EngineMutex());
    int i0, i1, k0, k1;
    if (!mask || width <= 0 || height <= 0 || !overlap(x, y, width, height, i0, i1, k0, k1))
        return;
    TaskParamsV = BrushParamsV{};
    BrushParamsV& v = TaskParamsV;
    v.x = x, v.y = y, v.width = width, v.height = height, v.mask = mask, v.target = target;
    v.direction = direction, v.k0 = k0, v.k1 = k1;
    // Two passes: a full-strength stamp moves a pixel about three quarters of the way.
    dispatch(VX_Task_ClrSPBrushToMask, i0, i1);
    dispatch(VX_Task_ClrSPBrushToMask, i0, i1);
}

void VX_UI_AddSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    VX_UI_ClrSPBrushToMask(x, y, width, height, mask, 65535, 1);
}

void VX_UI_SubSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    VX_UI_ClrSPBrushToMask(x, y, width, height, mask, 0, -1);
}

void VX_UI_AddSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short level)
{
    // Raises towards level; pixels already at or above it stay as they are.
    VX_UI_ClrSPBrushToMask(x, y, width, height, mask, level, 1);
}

void VX_UI_SubSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short level)
{
    // Lowers towards level; pixels already at or below it stay as they are.
    VX_UI_ClrSPBrushToMask(x, y, width, height, mask, level, -1);
}

void VX_UI_BlurSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    VX_EngineLock lock(VX_EngineMutex());
    int i0, i1, k0, k1;
    if (!mask || width <= 0 || height <= 0)
        return;
    // Sized for the whole mask so that both share the same indexing, although only the part near
    // the stamp is filled.
    auto* copy = static_cast<unsigned short*>(VX_UpdateBuffer(uint64_t(width) * uint64_t(height) * 2));
    if (!copy || !overlap(x, y, width, height, i0, i1, k0, k1))
        return;
    const int b = VX_CalcBlurBrushSizeFromImageSize(width, height);
    // The margin b covers the window's reach beyond the stamp. For x = 1000 and b = 5 in a wide
    // mask, columns 483 to 1516 are copied.
    const long long cx0 = std::clamp<long long>((long long)x - kCentre - b, 0, width);
    const long long cx1 = std::clamp<long long>((long long)x + kCentre + b, 0, width);
    const long long cy0 = std::clamp<long long>((long long)y - kCentre - b, 0, height);
    const long long cy1 = std::clamp<long long>((long long)y + kCentre + b, 0, height);
    for (long long row = cy0; row < cy1; ++row)
        std::memcpy(copy + size_t(row) * size_t(width) + size_t(cx0), mask + size_t(row) * size_t(width) + size_t(cx0),
                    size_t(cx1 - cx0) * sizeof(unsigned short));
    TaskParamsV = BrushParamsV{};
    BrushParamsV& v = TaskParamsV;
    v.x = x, v.y = y, v.width = width, v.height = height, v.mask = mask, v.copy = copy, v.blur = b;
    v.k0 = k0, v.k1 = k1;
    // Starts only after the copy is complete, since the bands read it while they write the mask.
    dispatch(VX_Task_BlurSPBrushToMask, i0, i1);
}

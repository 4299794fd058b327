// Point-spread kernel sharpening, the part both drivers share: the size plan,
// the kernel estimate from the picture's self-similarity, its normalisation
// and threshold into an integer kernel, the correction tasks and the final
// layer task.
#include "VX_message.h"
#include "VX_settings.h"
#include "detail/VX_calc_detail_kernel.h"
#include "local/VX_local_frame.h"
#include "mask/VX_mask_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

// Sizes below this end the plan.
constexpr float kSmallestSize = 1.4f;
// The plan's ratio stays below 1, else it would never reach the smallest size.
constexpr float kLargestRatio = 0.99f;
// Thresholds 0.95^l tried for the kernel coverage.
constexpr int kThresholdSteps = 200;
// Rows whose integer weights sum to at most this are summed in 32 bits.
constexpr uint32_t kRowSum32 = 65537;

inline const VX_PsfTaskV& rec(const TaskFuncParams& t) { return *static_cast<const VX_PsfTaskV*>(t.paramsv); }

// Arrays are laid out for `half`, the largest radius allocated, not for the current kernelsize. A
// smaller kernel therefore sits in the middle of the array, and its rows must still be stepped by
// this width.
inline int side(const VX_PsfTaskV& v) { return 2 * v.half + 1; }

// Cell (0, 0) of a kernel array; row offset i, column offset j at [i * side + j].
template <class T> inline T* centre(T* kernel, const VX_PsfTaskV& v)
{
    // With half = 2 the side is 5 and the centre is element 2 * 5 + 2 = 12, so offsets from -2 to
    // 2 in both directions stay inside the 25 cells.
    return kernel + size_t(v.half) * size_t(side(v)) + size_t(v.half);
}

// A size as an int; the first size is held to 1e9, so this cannot overflow.
inline int truncSize(float e) { return int(e); }

// The correction factor of a pixel whose own value is m, from the kernel sum
// S over the weight sum N and the pixel's detail weight w.
inline float correctionFactor(const VX_PsfTaskV& v, float S, uint64_t N, int m, float w)
{
    // S / N is the weighted mean around the pixel, and m + 1 keeps a black pixel from dividing by
    // zero. For m = 9999, a mean of 12000, w = 1 and strength 1 the ratio is 1.2, so g = 0.8: a
    // pixel darker than its surroundings is darkened further.
    const float g = (1.0f - w) + w * (1.0f - (S / (float(N) * float(m + 1)) - 1.0f) * v.strength);
    // The product is the change g would cause as a share of full range. A change of 0.1 leaves a =
    // 0.9, which the four squarings bring to about 0.19.
    float a = 1.0f - std::fabs(float(m) * VX_LOCAL_INV65535 * (g - 1.0f));
    a *= a;
    a *= a;
    a *= a;
    a *= a; // a^16: large changes are damped
    // A changedamp of 0 makes a = 1, so g passes undamped; 1 applies the whole damping.
    a = a * v.changedamp + (1.0f - v.changedamp);
    const float f = (1.0f - a) + a * g;
    // The comparison is also false for an undefined factor, which then becomes 0 like a negative
    // one.
    return f >= 0.0f ? f : 0.0f;
}

// v x f held to 0..65535 (a product above 65535 is capped, an undefined one gives 0).
inline uint16_t scaled(uint16_t value, float f)
{
    const float p = float(value) * f;
    if (!(p > 0.0f))
        return 0;
    return p > 65535.0f ? uint16_t(65535) : uint16_t(p);
}

// The kernel sum S and weight sum N of pixel (x, y) over the cells inside the picture.
inline void kernelSums(const VX_PsfTaskV& v, const int32_t* K0, int x, int y, float& S, uint64_t& N)
{
    const int W = v.width, H = v.height, r = v.kernelsize;
    const int stride = side(v);
    // Rows without weight at the top and bottom are skipped. An empty kernel has its first row at
    // r + 1 and its last at -r - 1, so the loop does not run and N stays 0, which the callers test
    // for.
    const int i0 = std::max(v.psffirstrow, -y);
    const int i1 = std::min(v.psflastrow, H - 1 - y);
    // Columns stay inside for every row: the row sums serve as weights.
    const bool inner = x > r && x < W - r;
    // The two ways differ in rounding: smaller kernels add their rows exactly and round once at
    // the end, larger ones round row by row.
    const bool floatSum = v.psftotal > 65535;
    uint64_t isum = 0;
    float fsum = 0.0f;
    N = 0;
    for (int i = i0; i <= i1; ++i) {
        int j0 = v.psfrowfirst[i + v.half];
        int j1 = v.psfrowlast[i + v.half];
        const int32_t* k = K0 + ptrdiff_t(i) * stride;
        const uint16_t* L = v.lumpic + size_t(y + i) * size_t(W) + size_t(x);
        // Near the left and right edges the columns are clipped and their weights added up again.
        // Using the stored row sum here would count cells that have no pixel and pull the mean
        // down.
        if (!inner) {
            j0 = std::max(j0, -x);
            j1 = std::min(j1, W - 1 - x);
            for (int j = j0; j <= j1; ++j)
                N += uint32_t(k[j]);
        } else {
            N += v.psfrowsum[i + v.half];
        }
        uint64_t rs = 0;
        // The limit is exact: 65537 x 65535 = 2^32 - 1. The test uses the whole row's sum, which
        // is also an upper bound for a clipped row.
        if (v.psfrowsum[i + v.half] <= kRowSum32) {
            uint32_t r32 = 0; // cannot overflow: weights of the row x 65535 stay below 2^32
            for (int j = j0; j <= j1; ++j)
                r32 += uint32_t(L[j]) * uint32_t(k[j]);
            rs = r32;
        } else {
            for (int j = j0; j <= j1; ++j)
                rs += uint64_t(L[j]) * uint32_t(k[j]);
        }
        if (floatSum)
            fsum += float(rs);
        else
            isum += rs;
    }
    S = floatSum ? fsum : float(isum);
}

// Writes one channel of the pixels in columns band, band + step and so on, so tasks with different
// bands share rows without writing the same value. Neighbours are read from `lumpic`, never from
// source or dest. `Full` adds the test of the region shapes.
template <bool Full> void correctChannel(TaskFuncParams t)
{
    const VX_PsfTaskV& v = rec(t);
    const int32_t* K0 = centre(v.psfkernelint, v);
    const size_t W = size_t(v.width);
    const int ch = v.channel;
    const bool shapes = Full && t.params->geometry_needed != 0;
    const int step = std::max(1, t.bands);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = std::max(0, t.band); x < v.width; x += step) {
            const size_t i = size_t(y) * W + size_t(x);
            const uint16_t value = v.source[3 * i + ch];
            uint16_t& out = v.dest[3 * i + ch];
            if (shapes && VX_calcGeometryMethodOpacity(x, y, v.width, v.height, v.geometryRow, t.params) < 0.001f) {
                out = value;
                continue;
            }
            // A factor cannot lift 0, so the kernel sum is spared.
            if (value == 0) {
                out = 0;
                continue;
            }
            float S;
            uint64_t N;
            kernelSums(v, K0, x, y, S, N);
            if (N == 0) {
                // No weight inside the picture: nothing to compare with.
                out = value;
                continue;
            }
            // The factor is measured on `lumpic` but applied to the source value; the two can
            // differ when `lumpic` was filled from another picture. VX_temp_table must already
            // hold the detail weights.
            out = scaled(value, correctionFactor(v, S, N, v.lumpic[i], VX_temp_table[v.detpic[i]]));
        }
}

// One factor for all three channels keeps their proportions, apart from truncation and the cap at
// 65535. Since the sums come from `lumpic`, source and dest may be the same picture.
template <bool Full> void correctLuminance(TaskFuncParams t)
{
    const VX_PsfTaskV& v = rec(t);
    const int32_t* K0 = centre(v.psfkernelint, v);
    const size_t W = size_t(v.width);
    const bool shapes = Full && t.params->geometry_needed != 0;
    const int step = std::max(1, t.bands);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = std::max(0, t.band); x < v.width; x += step) {
            const size_t i = size_t(y) * W + size_t(x);
            const uint16_t* c = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            float S;
            // Starting at 0 lets a pixel outside the shapes leave by the same branch as one
            // without any weight.
            uint64_t N = 0;
            if (!(shapes && VX_calcGeometryMethodOpacity(x, y, v.width, v.height, v.geometryRow, t.params) < 0.001f))
                kernelSums(v, K0, x, y, S, N);
            if (N == 0) {
                // Outside the region shapes, or no weight inside the picture.
                if (out != c)
                    std::copy(c, c + 3, out);
                continue;
            }
            const float f = correctionFactor(v, S, N, v.lumpic[i], VX_temp_table[v.detpic[i]]);
            out[0] = scaled(c[0], f);
            out[1] = scaled(c[1], f);
            out[2] = scaled(c[2], f);
        }
}

} // namespace

// ---------------------------------------------------------------- plan

VX_PsfScalePlan VX_PsfPlanScales(float e0, float ratio, int* radii, int capacity)
{
    // For e0 = 3 and ratio 0.8 the sizes are 3, 2.4, 1.92 and 1.536, and 1.2288 ends the plan.
    // They truncate to 3, 2, 1, 1, giving 4 iterations but 3 scales. The first size counts as an
    // iteration even when it is below the smallest.
    VX_PsfScalePlan plan{0, 0};
    float e = e0;
    int previous = 0;
    for (;;) {
        const int R = truncSize(e);
        if (plan.iterations == 0 || R != previous) {
            // Radii beyond the capacity are not stored but still counted, so the result can be
            // larger than the array.
            if (radii && plan.scales < capacity)
                radii[plan.scales] = R;
            if (R > 0)
                ++plan.scales;
        }
        previous = R;
        e *= ratio;
        ++plan.iterations;
        // Written as a negation so that an undefined size ends the loop too.
        if (!(e >= kSmallestSize))
            break;
    }
    // The drivers divide strength and progress by this count, so it must not be 0, as it would be
    // for a first size below 1.
    plan.scales = std::max(plan.scales, 1);
    return plan;
}

float VX_PsfFirstSize(const VX_Params* params)
{
    const float e0 = 1.0f + params->p[0][0] * float(VX_DB_size - 1) * params->previewscalingfactor;
    // An undefined value would pass through the clamp and make the later conversion to int
    // undefined; infinities are caught by the clamp itself.
    if (e0 != e0)
        return 1.0f;
    return std::clamp(e0, -1.0e9f, 1.0e9f);
}

// Slider values 0 and 1 give ratios 0.2 and 0.8; higher ratios mean more sizes between the first
// and the smallest.
float VX_PsfRatio(float p3)
{
    if (p3 != p3)
        p3 = 0.0f;
    // Below 0 the sizes would change sign and grow again.
    return std::clamp(0.6f * p3 + 0.2f, 0.0f, kLargestRatio);
}

int VX_PsfRadius(int truncatedSize, int width, int height)
{
    // A size below 1 still gives radius 1, but a picture less than 4 pixels wide or high forces 0,
    // a single cell. A size of 50 in a 120 x 100 picture is cut to 25, or to VX_DB_size if that is
    // lower.
    return std::max(0, std::min({std::max(truncatedSize, 1), width / 4, height / 4, VX_DB_size}));
}

// ---------------------------------------------------------------- kernel shape

int VX_PsfShapeKernel(VX_PsfTaskV& v, float power, float coverage)
{
    const int r = v.kernelsize;
    const int stride = side(v);
    float* K0 = centre(v.psfkernel, v);
    int32_t* I0 = centre(v.psfkernelint, v);
    float mn = 1.0f, mx = 0.0f;
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j) {
            const float e = K0[i * stride + j];
            // The minimum is taken over positive cells; cells at or below 0 end up under it and
            // are set to 0 later.
            if (e > 0.0f && e < mn)
                mn = e;
            if (e > mx)
                mx = e;
        }
    float range = mx - mn;
    // A flat picture makes all cells 1, so the range is 0. Dividing by 1 instead gives base 0
    // everywhere, which for a positive power leaves an empty kernel.
    if (!(range > 0.0f))
        range = 1.0f;
    // Thresholds by repeated multiplication; a cell's first reached step by bisection.
    float thresholds[kThresholdSteps + 1];
    thresholds[0] = 1.0f;
    for (int l = 1; l <= kThresholdSteps; ++l)
        thresholds[l] = thresholds[l - 1] * 0.95f;
    // reached[l] counts the cells whose first satisfied threshold is l, and the last slot those
    // below all thresholds. This replaces a scan of the whole kernel per threshold.
    int reached[kThresholdSteps + 2] = {};
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j) {
            float& e = K0[i * stride + j];
            const float base = (e - mn) / range;
            // A cell of 0 (the whole range under its shift) lies below every threshold.
            e = base >= 0.0f ? powf(base, power) : 0.0f;
            if (!(e >= thresholds[kThresholdSteps])) {
                ++reached[kThresholdSteps + 1];
                continue;
            }
            int lo = 1, hi = kThresholdSteps; // smallest l with e >= thresholds[l]
            // For e = 0.9 the thresholds 0.95 and 0.9025 are too high and 0.857 is the first one
            // reached, so the search ends at 3.
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (e >= thresholds[mid])
                    hi = mid;
                else
                    lo = mid + 1;
            }
            ++reached[lo];
        }
    const float cells = float(2 * r + 1) * float(2 * r + 1);
    int kept = 0;
    float t = thresholds[kThresholdSteps];
    // The running sum is the number of cells at or above thresholds[l]. With r = 2 and coverage
    // 0.05, one of 25 cells is only 0.04, so the threshold drops until at least two are kept. If
    // coverage is never met, the lowest threshold stays.
    for (int l = 1; l <= kThresholdSteps; ++l) {
        kept += reached[l];
        if (float(kept) / cells >= coverage) {
            t = thresholds[l];
            break;
        }
    }
    kept = 0;
    v.psftotal = 0;
    // These start past the opposite ends, so a kernel without weight keeps an empty row range.
    v.psffirstrow = r + 1;
    v.psflastrow = -r - 1;
    for (int i = -r; i <= r; ++i) {
        int first = r, last = -r;
        uint32_t sum = 0;
        for (int j = -r; j <= r; ++j) {
            float& e = K0[i * stride + j];
            if (e < t)
                e = 0.0f;
            else
                ++kept;
            // Truncation turns cells below 1/255 into weight 0 although they were counted in
            // `kept`, so `kept` can exceed the number of cells with weight.
            const int32_t w = int32_t(255.0f * e);
            I0[i * stride + j] = w;
            if (w > 0) {
                first = std::min(first, j);
                last = std::max(last, j);
                sum += uint32_t(w);
            }
        }
        v.psfrowfirst[i + v.half] = first;
        v.psfrowlast[i + v.half] = last;
        v.psfrowsum[i + v.half] = sum;
        v.psftotal += sum;
        if (sum > 0) {
            v.psffirstrow = std::min(v.psffirstrow, i);
            v.psflastrow = std::max(v.psflastrow, i);
        }
    }
    return kept;
}

// ---------------------------------------------------------------- tasks

void VX_TaskPre4_calcPixelKernelSharpen(TaskFuncParams t)
{
    // Here y0 and y1 are table entries, not picture rows. A maskweight of 0 makes all weights 1,
    // ignoring detail; 1 gives the square root, about 0.5 for entry 16384.
    const float m = rec(t).maskweight;
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp_table[i] = 1.0f - m + sqrtf(float(i) * VX_LOCAL_INV65535) * m;
}

void VX_TaskPre2_calcPixelKernelRGBSharpen(TaskFuncParams t)
{
    const VX_PsfTaskV& v = rec(t);
    const size_t W = size_t(v.width);
    const uint16_t* s = v.source + v.channel;
    for (size_t i = size_t(t.y0) * W; i < size_t(t.y1) * W; ++i)
        v.lumpic[i] = s[3 * i];
}

void VX_TaskPre2_calcPixelKernelSharpen(TaskFuncParams t)
{
    const VX_PsfTaskV& v = rec(t);
    const size_t W = size_t(v.width);
    // The range is given in pixels, hence the rows times the width.
    VX_MaskLumPixels(v.source, v.colmap, v.lumpic, size_t(t.y0) * W, size_t(t.y1) * W, t.params);
}

void VX_Task_calcPixelCreatePSF(TaskFuncParams t)
{
    const VX_PsfTaskV& v = rec(t);
    const int r = v.kernelsize, W = v.width;
    const int step = std::max(1, v.psfstep);
    // The sample grid keeps a margin so that offsets up to r stay in the picture. For width 100, r
    // = 3 and step 5, fx = 46 and nx = 19, so px runs from 4 to 94 and reads at most column 97.
    const int fx = v.width / 2 - r - 1;
    const int fy = v.height / 2 - r - 1;
    const int nx = fx >= 0 ? 2 * fx / step + 1 : 0;
    const int ny = fy >= 0 ? 2 * fy / step + 1 : 0;
    // The lower bound avoids dividing by zero when the picture is too small for any sample; all
    // cells then come out as 1.
    const float inv = 1.0f / std::max(0.001f, float(nx) * float(ny));
    const bool lumOnly = v.psfmix < 0.001f;
    const bool detailOnly = v.psfmix > 0.999f;
    const float wl = (1.0f - v.psfmix) * VX_LOCAL_INV65535;
    const float wd = v.psfmix * VX_LOCAL_INV65535;
    float* K0 = centre(v.psfkernel, v);
    for (int row = t.y0; row < t.y1; ++row) {
        // The bands divide kernel rows, not picture rows, so a task fills whole rows of the kernel
        // and shares none of its output.
        const int i = row - r;
        float* out = K0 + ptrdiff_t(i) * side(v);
        for (int j = -r; j <= r; ++j)
            out[j] = 0.0f;
        for (int b = 0; b < ny; ++b) {
            const int py = r + 1 + b * step;
            const size_t here = size_t(py) * size_t(W);
            const size_t there = size_t(py + i) * size_t(W);
            for (int a = 0; a < nx; ++a) {
                const int px = r + 1 + a * step;
                const int l0 = v.lumpic[here + px], d0 = v.detpic[here + px];
                const uint16_t* L = v.lumpic + there + px;
                const uint16_t* D = v.detpic + there + px;
                for (int j = -r; j <= r; ++j) {
                    float d;
                    if (lumOnly)
                        d = float(L[j] - l0) * VX_LOCAL_INV65535;
                    else if (detailOnly)
                        d = float(D[j] - d0) * VX_LOCAL_INV65535;
                    else
                        d = float(L[j] - l0) * wl + float(D[j] - d0) * wd;
                    out[j] += d * d;
                }
            }
        }
        // The cell becomes 1 minus the root mean square difference at this offset: 0.2 gives 0.8.
        // The centre compares pixels with themselves and is therefore 1, the peak that the later
        // normalisation relies on.
        for (int j = -r; j <= r; ++j)
            out[j] = 1.0f - sqrtf(out[j] * inv);
    }
}

void VX_Task_calcPixelKernelRGBSharpen(TaskFuncParams t) { correctChannel<true>(t); }
void VX_Task_calcPixelKernelRGBSharpen_reduced(TaskFuncParams t) { correctChannel<false>(t); }
void VX_Task_calcPixelKernelSharpen(TaskFuncParams t) { correctLuminance<true>(t); }
void VX_Task_calcPixelKernelSharpen_reduced(TaskFuncParams t) { correctLuminance<false>(t); }

void VX_TaskLayer_calcPixelKernelSharpen(TaskFuncParams t)
{
    const VX_PsfTaskV& v = rec(t);
    VX_LocalTaskV f;
    f.width = v.width;
    f.height = v.height;
    f.layertype = v.layertype;
    f.layeropa = v.layeropa;
    f.geometryRow = v.geometryRow;
    const size_t W = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * W + size_t(x));
            uint16_t* out = v.dest + i;
            // The callback ignores its argument and returns the sharpened pixel already in dest,
            // so this pass must run after the last correction, with `source` pointing at the
            // unsharpened picture.
            VX_LocalFullPixel(f, t.params, x, y, v.source + i, out, [&](float3) { return VX_LocalFloat3(out); });
        }
}

// ---------------------------------------------------------------- driver steps

bool VX_PsfAllocKernel(VX_PsfTaskV& v, int half)
{
    // Fixes the layout for the whole run; later radii must not exceed it. Pointers already held in
    // v are overwritten without being freed.
    v.half = std::max(0, half);
    const size_t n = size_t(2 * v.half + 1);
    v.psfkernel = static_cast<float*>(std::malloc(n * n * sizeof(float)));
    v.psfkernelint = static_cast<int32_t*>(std::malloc(n * n * sizeof(int32_t)));
    v.psfrowfirst = static_cast<int32_t*>(std::malloc(n * sizeof(int32_t)));
    v.psfrowlast = static_cast<int32_t*>(std::malloc(n * sizeof(int32_t)));
    v.psfrowsum = static_cast<uint32_t*>(std::malloc(n * sizeof(uint32_t)));
    if (v.psfkernel && v.psfkernelint && v.psfrowfirst && v.psfrowlast && v.psfrowsum)
        return true;
    // Frees whatever was obtained, so a failed call leaves null pointers and nothing to release.
    VX_PsfFreeKernel(v);
    return false;
}

void VX_PsfFreeKernel(VX_PsfTaskV& v)
{
    std::free(v.psfkernel);
    std::free(v.psfkernelint);
    std::free(v.psfrowfirst);
    std::free(v.psfrowlast);
    std::free(v.psfrowsum);
    // Clearing the pointers makes a second call harmless, since freeing null does nothing.
    v.psfkernel = nullptr;
    v.psfkernelint = nullptr;
    v.psfrowfirst = v.psfrowlast = nullptr;
    v.psfrowsum = nullptr;
}

void VX_PsfEstimateKernel(TaskFuncParams& tp, VX_PsfTaskV& v, int radius)
{
    // The radius must be at most v.half, or the loops would leave the arrays.
    v.kernelsize = radius;
    v.psfstep = std::max(1, std::min(v.width, v.height) / std::max(1, VX_DB_kerneldivstep));
    // Every cell starts at 0, so that a pass the pool left out leaves no stale kernel.
    float* K0 = centre(v.psfkernel, v);
    for (int i = -radius; i <= radius; ++i)
        std::fill(K0 + ptrdiff_t(i) * side(v) - radius, K0 + ptrdiff_t(i) * side(v) + radius + 1, 0.0f);
    tp.y0 = 0;
    VX_DispatchBands(VX_Task_calcPixelCreatePSF, tp, 2 * radius + 1, VX_idealThreadCount, VX_BANDS_SKIP_EMPTY);
}

void VX_PsfRunCorrection(VX_TaskFunc task, TaskFuncParams& tp, int height, float passStart, float passShare)
{
    const int T = std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier);
    // With height 2000 and 8 threads, 2000 / 512 truncates to 3, giving 6 blocks of about 333
    // rows. Blocks exist so that progress can be reported between them.
    int B = 2 * int(float(height) / float(std::max(1, VX_idealThreadCount) * 64));
    if (B <= 0)
        B = 1;
    for (int g = 1; g <= B; ++g) {
        const int first = std::min(height, int(float(g - 1) / float(B) * float(height)));
        // A block's end is computed like the next one's start, so no row is skipped or done twice;
        // the last block takes the exact height in case of rounding.
        const int last = g == B ? height : std::min(height, int(float(g) / float(B) * float(height)));
        if (last > first) {
            // All tasks share the block's rows, each taking every T-th column.
            tp.y0 = first;
            tp.y1 = last;
            tp.bands = T;
            for (int l = 0; l < T; ++l) {
                tp.band = l;
                C_AddTask(task, tp);
            }
        }
        // The block must finish before its progress is reported and before `tp` receives the next
        // block's rows.
        C_WaitTasks();
        C_AddMessage(category, progressstart + progressdelta * (passStart + passShare * float(last) / float(height)));
    }
}

void VX_PsfRunLayer(TaskFuncParams& tp, VX_PsfTaskV& v, const VX_Params* params, const uint16_t* saved)
{
    // Without a layer type, reduced opacity or region shapes the sharpened picture is already the
    // result.
    if (!(v.layertype > 0 || v.layeropa < 1.0f || params->geometry_needed != 0))
        return;
    // After a run in place the original source has been overwritten, so the kept copy takes its
    // place for blending.
    v.source = saved;
    VX_RunMainPass(VX_TaskLayer_calcPixelKernelSharpen, tp, v.height, 0);
}

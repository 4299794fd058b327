// Bilinear samplers. Sums follow 32-bit two's-complement arithmetic: coordinates
// just below 0 extrapolate with weights above 1.0, and those products may wrap,
// so they are formed in unsigned arithmetic, where wrapping is defined.
#include "VX_interpol.h"

#include "VX_ownvalues.h"

#include <algorithm>
#include <cmath>

namespace
{

// Maps 65535 to 1.0. An 8-bit white reaches only 255 * 256 = 65280 on this scale, so it reads as
// about 0.996.
constexpr float kInv65535 = 1.5259022e-05f;

// One axis of a sample: the two source indices and the weight of the second.
struct Axis {
    // Every helper that builds an Axis keeps both indices within 0..n-1 for n >= 1, so makeTap and
    // the samplers index the picture without further checks.
    int a;
    int b;
    // Fixed point with 14 fraction bits: 16384 stands for 1.0, and the first index gets 16384 -
    // wt.
    int32_t wt;
};

// Truncates toward zero: a fraction of 0.25 gives 4096. A coordinate between -1 and 0 has index 0
// and a negative fraction, so -0.5 gives -8192 and the first pixel then weighs 24576.
inline int32_t linearWeight(float f) { return int32_t(f * 16384.0f); }
// `table`: the zoom table of the calling thread (VX_CurrentZoomTable), taken once per row.
inline int32_t tableWeight(const int* table, float f) { return table[int(f * 255.0f) & 255]; }

// Only the indices are clamped; the weight is passed through. At or beyond the right edge both
// indices are n - 1, so the weight has no effect. On the left, x = -3.25 selects pixels 0 and 1
// with weight -4096, which is 1.25 times pixel 0 minus 0.25 times pixel 1.
inline Axis clampAxis(int ix, int n, int32_t wt)
{
    const int a = ix < 0 ? 0 : (ix >= n ? n - 1 : ix);
    return {a, a + 1 >= n ? n - 1 : a + 1, wt};
}

inline Axis clampLinear(float x, int n)
{
    // The conversion truncates, and x has to lie within the range of int. There is no half-pixel
    // shift: x = 3.0 gives weight 0 and returns pixel 3 itself.
    const int ix = int(x);
    return clampAxis(ix, n, linearWeight(x - float(ix)));
}

inline Axis clampTable(const int* table, float x, int n)
{
    // A negative fraction still finds a table entry, because tableWeight masks the index to
    // 0..255: -0.5 becomes -127, which the mask turns into 129.
    const int ix = int(x);
    return clampAxis(ix, n, tableWeight(table, x - float(ix)));
}

// Negative coordinates (sign-extended) compare as huge unsigned numbers and select the last index.
inline Axis unsignedLinear(float x, int n)
{
    const int ix = int(x);
    // The sign extension to 64 bits turns -1 into a value far above n, so one comparison covers
    // both ends. Truncation comes first, so x = -0.5 still has index 0, while x = -1.5 goes to the
    // last index.
    const int a = uint64_t(int64_t(ix)) < uint64_t(n) ? ix : n - 1;
    return {a, std::min(a + 1, n - 1), linearWeight(x - float(ix))};
}

// Brings a coordinate outside [0, 2^31) into the picture: negative ones by adding n,
// far negative ones (where adding n in single precision would stop changing them)
// and huge positive ones by a remainder; not-a-number and infinities go to 0.
float wrapFar(float x, float fn)
{
    if (!std::isfinite(x))
        return 0.0f;
    // Zero and above need only the remainder, which lies in [0, fn).
    if (x >= 0.0f)
        return std::fmod(x, fn);
    // This also bounds the loop below to roughly 4096 additions; after the remainder one addition
    // is enough.
    if (x < -4096.0f * fn)
        x = std::fmod(x, fn);
    // A tiny negative x can round up to exactly fn here: -1e-9 plus 100 is 100.0 in single
    // precision. wrapLinear therefore still reduces the index after the call.
    while (x < 0.0f)
        x += fn;
    return x;
}

// Tiles the axis; the fraction comes from the wrapped coordinate.
inline Axis wrapLinear(float x, int n)
{
    // Written as a negated range test so that not-a-number also takes the slow path. The limit is
    // the largest float below 2^31, which keeps the conversion to int defined.
    if (!(x >= 0.0f && x < 2147483520.0f))
        x = wrapFar(x, float(n));
    int ix = int(x);
    // The fraction must be taken before ix is reduced, since x itself is not reduced for
    // coordinates from n up to the limit.
    const int32_t wt = linearWeight(x - float(ix));
    if (ix >= n)
        ix %= n;
    // The right neighbour of the last pixel is the first one, which closes the seam. With n = 100,
    // x = -0.25 becomes 99.75: indices 99 and 0, weight 12288.
    return {ix, ix + 1 == n ? 0 : ix + 1, wt};
}

// Element offsets of the four neighbours of a sample in a picture of C elements per pixel.
struct Tap {
    // Offsets count elements, not bytes or pixels, and are size_t so that row times stride does
    // not overflow an int in large pictures.
    size_t r0, r1; // row starts
    size_t c0, c1; // column offsets within a row
    int32_t wx, wy;
};

// Combines one Axis per direction. w must be the picture's full width, since rows are assumed to
// follow each other without padding.
template <int C> inline Tap makeTap(int w, const Axis& ax, const Axis& ay)
{
    const size_t stride = size_t(w) * C;
    return {size_t(ay.a) * stride, size_t(ay.b) * stride, size_t(ax.a) * C, size_t(ax.b) * C, ax.wt, ay.wt};
}

// (wt * v1 + (16384 - wt) * v0) >> shift, arithmetic shift, 32-bit wrap-around.
inline int32_t mix(int32_t v0, int32_t v1, int32_t wt, int shift)
{
    // With weights 0..16384 and 16-bit values the sum is at most 65535 * 16384, just below 2^31,
    // so nothing wraps there. For example v0 = 100, v1 = 200, wt = 4096 and shift 14 give 2048000
    // >> 14 = 125.
    const uint32_t s = uint32_t(wt) * uint32_t(v1) + uint32_t(16384 - wt) * uint32_t(v0);
    return int32_t(s) >> shift;
}

// Vertical first, then horizontal. 8-bit sources shift by 6 vertically, which
// lands them on the 16-bit scale.
template <typename T> inline int32_t lerp(const T* p, const Tap& t, int c)
{
    // Weights carry 14 bits, so shifting by 6 leaves a factor of 256: an 8-bit 200 becomes 51200.
    // The horizontal step can then shift by 14 for both source types.
    constexpr int vshift = sizeof(T) == 1 ? 6 : 14;
    const int32_t left = mix(p[t.r0 + t.c0 + c], p[t.r1 + t.c0 + c], t.wy, vshift);
    const int32_t right = mix(p[t.r0 + t.c1 + c], p[t.r1 + t.c1 + c], t.wy, vshift);
    return mix(left, right, t.wx, 14);
}

// Difference form of the 8-bit vertical step: v0 * 256 + ((v1 - v0) * wy >> 6).
inline int32_t lerpDiff(const uint8_t* p, const Tap& t, int c)
{
    auto vert = [&](size_t col) {
        const int32_t v0 = p[t.r0 + col + c];
        const int32_t v1 = p[t.r1 + col + c];
        // v0 * 256 passes the shift exactly, so this equals lerp's vertical step while the product
        // stays small. With v0 = 10, v1 = 20 and wy = 8192 it gives 2560 + 1280 = 3840, which is
        // 15 * 256.
        return v0 * 256 + (((v1 - v0) * t.wy) >> 6);
    };
    return mix(vert(t.c0), vert(t.c1), t.wx, 14);
}

// There is no clamp here: extrapolated sums can give results below 0 or above 1.
inline float toFloat(int32_t v) { return float(v) * kInv65535; }

template <typename T> inline VX_float3 float3(const T* p, const Tap& t)
{
    return {toFloat(lerp(p, t, 0)), toFloat(lerp(p, t, 1)), toFloat(lerp(p, t, 2))};
}

// Skips the green interpolation and returns 0 in its place, so a caller must not read g as a
// sample.
template <typename T> inline VX_float3 float3RB(const T* p, const Tap& t)
{
    return {toFloat(lerp(p, t, 0)), 0.0f, toFloat(lerp(p, t, 2))};
}

inline Tap clampTap3(int w, int h, float x, float y) { return makeTap<3>(w, clampLinear(x, w), clampLinear(y, h)); }
inline Tap wrapTap3(int w, int h, float x, float y) { return makeTap<3>(w, wrapLinear(x, w), wrapLinear(y, h)); }

// The pointer type of the outputs selects the overload. This one keeps the low 16 bits of each
// result.
inline void store3(const uint16_t* p, const Tap& t, uint16_t* r, uint16_t* g, uint16_t* b)
{
    *r = uint16_t(lerp(p, t, 0));
    *g = uint16_t(lerp(p, t, 1));
    *b = uint16_t(lerp(p, t, 2));
}

// Keeps the whole 32-bit result, so a value extrapolated below 0 or above 65535 reaches the caller
// as it is.
inline void store3(const uint16_t* p, const Tap& t, int* r, int* g, int* b)
{
    *r = lerp(p, t, 0);
    *g = lerp(p, t, 1);
    *b = lerp(p, t, 2);
}

// One Tap serves both pictures, so uv must have the same size as colour and also three elements
// per pixel. Its middle channel is not read and uvOut[1] is left untouched. With `add` the outputs
// must already hold valid sums.
void rgbuv(int w, int h, const uint8_t* colour, const uint8_t* uv, float* colourOut, float* uvOut, float x, float y,
           bool add)
{
    const Tap t = wrapTap3(w, h, x, y);
    const float v[5] = {toFloat(lerpDiff(colour, t, 0)), toFloat(lerpDiff(colour, t, 1)),
                        toFloat(lerpDiff(colour, t, 2)), toFloat(lerpDiff(uv, t, 0)), toFloat(lerpDiff(uv, t, 2))};
    float* out[5] = {&colourOut[0], &colourOut[1], &colourOut[2], &uvOut[0], &uvOut[2]};
    for (int i = 0; i < 5; ++i)
        *out[i] = add ? *out[i] + v[i] : v[i];
}

// ---- alignment rows

// Interpolates the three channels of one output pixel from the element offsets of
// the left and right columns in rows r0 and r1.
inline void alignPixel(const uint16_t* row0, const uint16_t* row1, size_t left, size_t right, int32_t wx, int32_t wy,
                       uint16_t* out)
{
    // Same order as lerp, vertical then horizontal; the intermediate shifts drop bits, so swapping
    // the two steps could change results.
    for (int c = 0; c < 3; ++c) {
        const int32_t l = mix(row0[left + c], row1[left + c], wy, 14);
        const int32_t r = mix(row0[right + c], row1[right + c], wy, 14);
        out[c] = uint16_t(mix(l, r, wx, 14));
    }
}

// The vertical axis is fixed for the row, so it is resolved once and only x moves. x is stepped by
// repeated addition, as in VX_calcremaptablezoomAlignToUShort, so both ways reach the same
// positions.
template <bool Clip> void alignRow(int w, int h, const uint16_t* pic, uint16_t* out, float x0, float dx, float y)
{
    const int* table = VX_CurrentZoomTable();
    const Axis ay = clampTable(table, y, h);
    const uint16_t* row0 = pic + size_t(ay.a) * w * 3;
    const uint16_t* row1 = pic + size_t(ay.b) * w * 3;
    float x = x0;
    for (int i = 0; i < w; ++i, x += dx) {
        const int ix = int(x);
        // A skipped pixel keeps what `out` held before. Positions between -1 and 0 truncate to
        // column 0 and are still written. The step of x sits in the loop header, so skipping does
        // not shift later pixels.
        if (Clip && (ix < 0 || ix >= w))
            continue;
        const Axis ax = clampAxis(ix, w, tableWeight(table, x - float(ix)));
        alignPixel(row0, row1, size_t(ax.a) * 3, size_t(ax.b) * 3, ax.wt, ay.wt, out + size_t(i) * 3);
    }
}

// Offsets are limited to the row, so an entry the table builder never wrote
// cannot make the plain form read outside the picture.
template <bool Clip> void remapRow(int w, int h, const uint16_t* pic, uint16_t* out, const int* table, float y)
{
    // The current zoom table supplies only the vertical weight here; the horizontal weights were
    // stored in e[2] when the remap table was built.
    const Axis ay = clampTable(VX_CurrentZoomTable(), y, h);
    const uint16_t* row0 = pic + size_t(ay.a) * w * 3;
    const uint16_t* row1 = pic + size_t(ay.b) * w * 3;
    const int last = (w - 1) * 3;
    for (int i = 0; i < w; ++i) {
        const int* e = table + size_t(i) * VX_REMAPTABLE_FIELDS;
        // The builder sets e[3] to 1 for columns inside the picture and 0 otherwise; the clipping
        // form leaves `out` unchanged for the rest.
        if (Clip && e[3] != 1)
            continue;
        const int left = std::clamp(e[0], 0, last);
        const int right = std::clamp(e[1], 0, last);
        alignPixel(row0, row1, size_t(left), size_t(right), e[2], ay.wt, out + size_t(i) * 3);
    }
}

} // namespace

// ---------------------------------------------------------------- RGB48, clamp

VX_float3 VX_tex2D16intBilinear(int w, int h, const uint16_t* pic, float x, float y)
{
    return float3(pic, clampTap3(w, h, x, y));
}

float VX_tex2D16intBilinearR(int w, int h, const uint16_t* pic, float x, float y)
{
    return toFloat(lerp(pic, clampTap3(w, h, x, y), 0));
}

float VX_tex2D16intBilinearG(int w, int h, const uint16_t* pic, float x, float y)
{
    return toFloat(lerp(pic, clampTap3(w, h, x, y), 1));
}

float VX_tex2D16intBilinearB(int w, int h, const uint16_t* pic, float x, float y)
{
    return toFloat(lerp(pic, clampTap3(w, h, x, y), 2));
}

void VX_tex2D16intBilinearToInt(int w, int h, const uint16_t* pic, int* r, int* g, int* b, float x, float y)
{
    store3(pic, clampTap3(w, h, x, y), r, g, b);
}

// Adds to the three outputs, so the caller must set them before the first sample.
void VX_tex2D16intBilinearAddToInt(int w, int h, const uint16_t* pic, int* r, int* g, int* b, float x, float y)
{
    const Tap t = clampTap3(w, h, x, y);
    *r += lerp(pic, t, 0);
    *g += lerp(pic, t, 1);
    *b += lerp(pic, t, 2);
}

void VX_tex2D16intBilinearToUShort(int w, int h, const uint16_t* pic, uint16_t* r, uint16_t* g, uint16_t* b, float x,
                                   float y)
{
    store3(pic, clampTap3(w, h, x, y), r, g, b);
}

void VX_tex2D16intBilinearToUShortRG(int w, int h, const uint16_t* pic, uint16_t* r, uint16_t* g, float x, float y)
{
    const Tap t = clampTap3(w, h, x, y);
    *r = uint16_t(lerp(pic, t, 0));
    *g = uint16_t(lerp(pic, t, 1));
}

void VX_tex2D16intBilinearToUShortBlackBorder(int w, int h, const uint16_t* pic, uint16_t* r, uint16_t* g, uint16_t* b,
                                              float x, float y)
{
    const int ix = int(x);
    const int iy = int(y);
    // The last column and row count as border because they lack a right or lower neighbour. With w
    // = 100, x = 98.9 is sampled and x = 99.0 gives black.
    if (ix < 0 || iy < 0 || ix >= w - 1 || iy >= h - 1) {
        *r = *g = *b = 0;
        return;
    }
    store3(pic, clampTap3(w, h, x, y), r, g, b);
}

int VX_tex2D16intBilinearGreenToInt(int w, int h, const uint16_t* pic, float x, float y)
{
    return lerp(pic, clampTap3(w, h, x, y), 1);
}

// Returns the squared deviation of one sample and does no summing itself. `mean` must be on the
// same 0..1 scale, built with the same factor 0.3333 to be comparable.
float VX_tex2D16intBilinearAddVar(int w, int h, const uint16_t* pic, float mean, float x, float y)
{
    const VX_float3 v = float3(pic, clampTap3(w, h, x, y));
    const float m = (v.b + (v.r + v.g)) * 0.3333f;
    return (m - mean) * (m - mean);
}

// One element per pixel, so the columns are not multiplied by 3 and channel 0 is the only one.
float VX_tex2D16ushortBilinearGrey(int w, int h, const uint16_t* grey, float x, float y)
{
    return toFloat(lerp(grey, makeTap<1>(w, clampLinear(x, w), clampLinear(y, h)), 0));
}

// ---------------------------------------------------------------- 8-bit, clamp

VX_float3 VX_tex2D8intBilinear(int w, int h, const uint8_t* pic, float x, float y)
{
    return float3(pic, clampTap3(w, h, x, y));
}

VX_float2 VX_tex2D8intBilinearRG(int w, int h, const uint8_t* pic, float x, float y)
{
    const Tap t = clampTap3(w, h, x, y);
    return {toFloat(lerp(pic, t, 0)), toFloat(lerp(pic, t, 1))};
}

// The result is on the 16-bit scale, not 0..255: a green of 255 returns 65280.
int VX_tex2D8intBilinearGreenToInt(int w, int h, const uint8_t* pic, float x, float y)
{
    return lerp(pic, clampTap3(w, h, x, y), 1);
}

// ---------------------------------------------------------------- wrap

VX_float3 VX_tex2D16intBilinearSeemless(int w, int h, const uint16_t* pic, float x, float y)
{
    return float3(pic, wrapTap3(w, h, x, y));
}

void VX_tex2D16intBilinearSeemlessToInt(int w, int h, const uint16_t* pic, int* r, int* g, int* b, float x, float y)
{
    store3(pic, wrapTap3(w, h, x, y), r, g, b);
}

float VX_tex2D16intBilinearSeemlessG(int w, int h, const uint16_t* pic, float x, float y)
{
    return toFloat(lerp(pic, wrapTap3(w, h, x, y), 1));
}

VX_float3 VX_tex2D16intBilinearSeemlessRB(int w, int h, const uint16_t* pic, float x, float y)
{
    return float3RB(pic, wrapTap3(w, h, x, y));
}

VX_float3 VX_tex2D8intBilinearSeemless(int w, int h, const uint8_t* pic, float x, float y)
{
    return float3(pic, wrapTap3(w, h, x, y));
}

float VX_tex2D8intBilinearSeemlessG(int w, int h, const uint8_t* pic, float x, float y)
{
    return toFloat(lerp(pic, wrapTap3(w, h, x, y), 1));
}

int VX_tex2D8intBilinearSeemlessGToInt(int w, int h, const uint8_t* pic, float x, float y)
{
    return lerp(pic, wrapTap3(w, h, x, y), 1);
}

VX_float3 VX_tex2D8intBilinearSeemlessRB(int w, int h, const uint8_t* pic, float x, float y)
{
    return float3RB(pic, wrapTap3(w, h, x, y));
}

void VX_tex2D8intBilinearSeemlessRGBUV(int w, int h, const uint8_t* colour, const uint8_t* uv, float* colourOut,
                                       float* uvOut, float x, float y)
{
    rgbuv(w, h, colour, uv, colourOut, uvOut, x, y, false);
}

void VX_tex2D8intBilinearSeemlessRGBUVadd(int w, int h, const uint8_t* colour, const uint8_t* uv, float* colourOut,
                                          float* uvOut, float x, float y)
{
    rgbuv(w, h, colour, uv, colourOut, uvOut, x, y, true);
}

// ---------------------------------------------------------------- unsigned clamp

void VX_ui64_tex2D16intToInt(int w, int h, const uint16_t* pic, int* r, int* g, int* b, float x, float y)
{
    // Only the first row and column of the tap are used, so this takes the truncated position, not
    // the nearest pixel: x = 4.9 reads column 4.
    const Tap t = makeTap<3>(w, unsignedLinear(x, w), unsignedLinear(y, h));
    *r = pic[t.r0 + t.c0];
    *g = pic[t.r0 + t.c0 + 1];
    *b = pic[t.r0 + t.c0 + 2];
}

void VX_ui64_tex2D16intBilinearToInt(int w, int h, const uint16_t* pic, int* r, int* g, int* b, float x, float y)
{
    store3(pic, makeTap<3>(w, unsignedLinear(x, w), unsignedLinear(y, h)), r, g, b);
}

// ---------------------------------------------------------------- alignment

void VX_tex2D16intAlignToUShort(int w, int h, const uint16_t* pic, uint16_t* r, uint16_t* g, uint16_t* b, float x,
                                float y)
{
    // Fetches the zoom table on each call; the row forms below do so once per row.
    const int* table = VX_CurrentZoomTable();
    store3(pic, makeTap<3>(w, clampTable(table, x, w), clampTable(table, y, h)), r, g, b);
}

void VX_line2D16intAlignToUShort(int w, int h, const uint16_t* pic, uint16_t* out, float x0, float dx, float y)
{
    alignRow<false>(w, h, pic, out, x0, dx, y);
}

void VX_lineclip2D16intAlignToUShort(int w, int h, const uint16_t* pic, uint16_t* out, float x0, float dx, float y)
{
    alignRow<true>(w, h, pic, out, x0, dx, y);
}

// Fills w entries for the two remap row functions, which must be called with the same w. The table
// depends only on x0, dx and the zoom weights, so it can serve each row of a picture that shares
// them.
void VX_calcremaptablezoomAlignToUShort(int w, int* table, float x0, float dx)
{
    const int* weights = VX_CurrentZoomTable();
    float x = x0;
    for (int i = 0; i < w; ++i, x += dx) {
        int* e = table + size_t(i) * VX_REMAPTABLE_FIELDS;
        const int ix = int(x);
        if (ix < 0 || ix >= w) {
            // Only the flag is written; the offsets and weight keep their former contents.
            e[3] = 0;
            continue;
        }
        // Stored as element offsets, ready for alignPixel. At w = 100, x = 99.5 gives 297 for both
        // neighbours.
        e[0] = ix * 3;
        e[1] = std::min(ix + 1, w - 1) * 3;
        e[2] = tableWeight(weights, x - float(ix));
        e[3] = 1;
    }
}

// The two unnamed floats are ignored, since horizontal positions come from the table.
void VX_line2D16intAlignToUShortRemapTable(int w, int h, const uint16_t* pic, uint16_t* out, const int* table, float,
                                           float, float y)
{
    remapRow<false>(w, h, pic, out, table, y);
}

void VX_lineclip2D16intAlignToUShortRemapTable(int w, int h, const uint16_t* pic, uint16_t* out, const int* table,
                                               float, float, float y)
{
    remapRow<true>(w, h, pic, out, table, y);
}

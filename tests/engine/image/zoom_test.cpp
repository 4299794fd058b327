/*
 * Checks the zoom functions and the display conversions against hand-worked values or against a
 * second form of the same function. Helpers build 16-bit three-channel pictures, and the zoom
 * tests pass them through one function type, so the same case can run on the single-threaded,
 * pooled and dispatching forms. Buffers start with a marker value where a test must show which
 * pixels were left alone. Two pieces of state outlive a test: the ideal thread count, which is put
 * back after use, and the shared palette table, which the grey conversion fills.
 */
#include "VX_calc.h"
#include "VX_tables.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

using Pic = std::vector<uint16_t>;

using testpics::pattern;

// One channel value per pixel, repeated into R, G and B.
Pic grey(int w, int h, std::initializer_list<uint16_t> values)
{
    Pic p;
    for (uint16_t v : values)
        p.insert(p.end(), {v, v, v});
    // A wrong number of values is reported here, but the picture is still returned, so the calling
    // test runs on with it.
    EXPECT_EQ(p.size(), size_t(w) * h * 3);
    return p;
}

// The stride counts pixels, not samples: with stride 4, pixel (1, 1) is read at (4 + 1) * 3 = 15.
// Only the first channel is compared, which is enough for pictures made by grey().
std::vector<int> channel0(const Pic& p, int w, int h, int stride)
{
    std::vector<int> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.push_back(p[(size_t(y) * stride + x) * 3]);
    return out;
}

using ZoomFn = void (*)(const uint16_t*, uint16_t*, float, float, float, float, float, float, float, float, float);

// Destination size, source size, then the two corners of the source rectangle. The step on an axis
// is the rectangle's extent over the destination's, so x0 = 3, x1 = 27 and dw = 24 give a step of
// 1.
struct Rect {
    float dw, dh, sw, sh, x0, y0, x1, y1;
};

// The destination is packed, with dw passed as its stride as well. The fill makes an unwritten
// pixel show up as 0xBEEF instead of a plausible black. Sizes must not be negative, since they are
// converted to size_t for the allocation.
Pic run(ZoomFn fn, const Pic& src, const Rect& r, uint16_t fill = 0xBEEF)
{
    Pic dst(size_t(r.dw) * size_t(r.dh) * 3, fill);
    fn(src.data(), dst.data(), r.dw, r.dh, r.dw, r.sw, r.sh, r.x0, r.y0, r.x1, r.y1);
    return dst;
}

TEST(Zoom, ChoosesMethodFromTheRatio)
{
    // The values index method[] below, so both must keep the same order.
    enum Kind { Copy, Bilinear, Box };
    // The expected kind depends on both steps: 40/20 = 2 across with 30/20 = 1.5 down is still
    // bilinear, and the box is expected only once both reach 2.
    struct Case {
        const char* name;
        Rect r;
        Kind kind;
    } cases[] = {
        {"same size copies", {24, 16, 40, 30, 3, 5, 27, 21}, Copy},
        {"2 by 1.5 is bilinear", {20, 20, 40, 30, 0, 0, 40, 30}, Bilinear},
        {"1.5 by 2 is bilinear", {20, 15, 30, 30, 0, 0, 30, 30}, Bilinear},
        {"2 by 2 is the box", {20, 15, 40, 30, 0, 0, 40, 30}, Box},
        {"3 by 2.5 is the box", {10, 12, 30, 30, 0, 0, 30, 30}, Box},
        {"enlarging is bilinear", {60, 45, 40, 30, 0, 0, 40, 30}, Bilinear},
    };
    const Pic src = pattern(40, 30);
    const ZoomFn method[] = {VX_UI_zoomPreviewPictureSimple, VX_UI_zoomPreviewPictureInterpolate,
                             VX_UI_zoomPreviewPictureInterpolateLowQuantize};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Pic expect = run(method[c.kind], src, c.r);
        for (int k = 0; k < 3; ++k) {
            // The copy case is exempt because at step 1 from a whole-numbered corner a bilinear
            // blend has no fraction and may give the very same pixels. For the other kinds, equal
            // results would let the checks below pass whichever method was picked.
            if (k != c.kind && c.kind != Copy) {
                ASSERT_NE(run(method[k], src, c.r), expect) << "methods must be told apart";
            }
        }
        EXPECT_EQ(run(VX_UI_zoomPreviewPicture, src, c.r), expect);
        EXPECT_EQ(run(VX_MT_zoomPreviewPicture, src, c.r), expect);
    }
}

TEST(Zoom, CopyStartsAtRectangleCornerAndKeepsStride)
{
    const int sw = 9, sh = 7;
    const Pic src = pattern(sw, sh);
    // The stride is two pixels wider than the copied area, so columns 4 and 5 of each row must
    // keep the marker.
    const int dw = 4, dh = 3, stride = 6;
    Pic dst(size_t(stride) * dh * 3, 0xBEEF);
    VX_UI_zoomPreviewPicture(src.data(), dst.data(), dw, dh, stride, sw, sh, 2, 3, 6, 6);
    for (int i = 0; i < dh; ++i)
        for (int j = 0; j < stride; ++j)
            for (int c = 0; c < 3; ++c) {
                // Row 1, column 2 comes from source pixel (4, 4), sample (4 * 9 + 4) * 3 = 120.
                // The source is not indexed for the padding columns.
                const uint16_t want = j < dw ? src[(size_t(3 + i) * sw + 2 + j) * 3 + c] : 0xBEEF;
                ASSERT_EQ(dst[(size_t(i) * stride + j) * 3 + c], want) << i << "," << j;
            }
}

TEST(Zoom, NearestNeighbourTruncatesSourcePosition)
{
    // 6 x 1 source to 4 x 1 at step 1.5 from x0 = 0.5: columns 0, 2, 3, 5.
    const Pic src = grey(6, 1, {10, 11, 12, 13, 14, 15});
    Pic dst(12, 0);
    // The positions are 0.5, 2, 3.5 and 5. Rounding instead of truncating would take column 4 for
    // 3.5 and give 14 where 13 is expected.
    VX_UI_zoomPreviewPictureSimple(src.data(), dst.data(), 4, 1, 4, 6, 1, 0.5f, 0, 6.5f, 1);
    EXPECT_EQ(channel0(dst, 4, 1, 4), (std::vector<int>{10, 12, 13, 15}));
}

TEST(Zoom, BilinearFixedPointAndEdgeRepeat)
{
    // 2 x 2 enlarged to 4 x 4: half steps, the last column and row repeat.
    const Pic src = grey(2, 2, {0, 1000, 2000, 3000});
    // Rows sit at y = 0, 0.5, 1 and 1.5. At (0.5, 0.5) the four pixels average to 1500; at x = 1.5
    // the right neighbour would be column 2, so column 1 stands in for it and the value stays
    // 1000.
    const std::vector<int> expect = {0,    500,  1000, 1000, //
                                     1000, 1500, 2000, 2000, //
                                     2000, 2500, 3000, 3000, //
                                     2000, 2500, 3000, 3000};
    for (ZoomFn fn : {VX_UI_zoomPreviewPictureInterpolate, VX_MT_zoomPreviewPictureInterpolate}) {
        const Pic dst = run(fn, src, {4, 4, 2, 2, 0, 0, 2, 2});
        EXPECT_EQ(channel0(dst, 4, 4, 4), expect);
    }
    // Vertical blend first, both stages truncated: third of the way between 3 and 4
    // is 3 (54613 >> 14), then halfway to the right column's 7 gives 5.
    const Pic col = grey(2, 2, {3, 7, 4, 7});
    Pic one(3, 0);
    // The left column sums to 3 * 10923 + 4 * 5461 = 54613 in units of 1/16384. The right one is 7
    // in both rows, so the vertical blend leaves it unchanged.
    VX_UI_zoomPreviewPictureInterpolate(col.data(), one.data(), 1, 1, 1, 2, 2, 0.5f, 1.0f / 3.0f, 1.5f, 4.0f / 3.0f);
    EXPECT_EQ(one[0], 5);
}

TEST(Zoom, PoolFormsMatchSingleThreaded)
{
    const Pic src = pattern(97, 61);
    // Saved because the setting outlasts this test. The checks in between are EXPECT, which carry
    // on after a failure, so the restoring call at the end is still reached.
    const int threads = VX_UI_GetIdealThreadCount();
    // Neither 45 nor 13 rows divide evenly by 7, so the work cannot be split into equal shares
    // there.
    for (int t : {1, 3, 7}) {
        VX_UI_SetIdealThreadCount(t);
        EXPECT_EQ(run(VX_MT_zoomPreviewPictureInterpolate, src, {71, 45, 97, 61, 0, 0, 97, 61}),
                  run(VX_UI_zoomPreviewPictureInterpolate, src, {71, 45, 97, 61, 0, 0, 97, 61}));
        EXPECT_EQ(run(VX_MT_zoomPreviewPictureInterpolateLowQuantize, src, {23, 13, 97, 61, 1.5f, 2, 96, 60}),
                  run(VX_UI_zoomPreviewPictureInterpolateLowQuantize, src, {23, 13, 97, 61, 1.5f, 2, 96, 60}));
    }
    // A copy of a megapixel goes to the pool too; its rectangle reaches past
    // the source's top and right edges.
    const Pic big = pattern(1280, 820);
    // The sizes match, so the step is 1. Rows -5 to -1 and columns 1280 to 1286 lie outside the
    // source, and both forms must treat them alike.
    const Rect shifted{1280, 820, 1280, 820, 7, -5, 1287, 815};
    for (int t : {1, 4}) {
        VX_UI_SetIdealThreadCount(t);
        EXPECT_EQ(run(VX_MT_zoomPreviewPicture, big, shifted), run(VX_UI_zoomPreviewPictureSimple, big, shifted));
    }
    VX_UI_SetIdealThreadCount(threads);
}

TEST(Zoom, BoxAverageClipsWindowToPicture)
{
    // value = x + 10 y; reduction by 4, window of 4 x 4 centred on each cell's corner.
    Pic src;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            src.insert(src.end(), 3, uint16_t(x + 10 * y));
    // The step is 4, so the corners are at 0 and 4 and a window covers two pixels before its
    // corner and two from it on. At (4, 0) that is columns 2 to 5 and rows 0 to 1: 3.5 + 10 * 0.5
    // = 8.5, cut to 8.
    const Pic dst = run(VX_UI_zoomPreviewPictureInterpolateLowQuantize, src, {2, 2, 8, 8, 0, 0, 8, 8});
    // Corner pixel averages only the 2 x 2 inside the picture (5.5 -> 5);
    // the others 2 x 4, 4 x 2 and 4 x 4 windows.
    EXPECT_EQ(channel0(dst, 2, 2, 2), (std::vector<int>{5, 8, 35, 38}));

    // A window that lies wholly outside the source gives 0.
    const Pic out = run(VX_UI_zoomPreviewPictureInterpolateLowQuantize, src, {2, 1, 8, 8, 0, 12, 8, 16});
    // The window around y = 12 starts at row 10, past the last row 7, so no pixel is there to
    // average. run() fills with 0xBEEF, so a 0 here was really written.
    EXPECT_EQ(channel0(out, 2, 1, 2), (std::vector<int>{0, 0}));
}

TEST(Zoom, AveragedFloatSamplesFollowALinearRamp)
{
    const int sw = 16, sh = 4;
    std::vector<float> src;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            src.insert(src.end(), {float(x), 0.25f, float(y)});
    std::vector<float> dst(4 * 2 * 3, -1.0f);
    VX_UI_zoomPreviewPictureInterpolateQuantize(src.data(), dst.data(), 4, 2, 4, sw, sh, 0, 0, sw, sh);
    // Samples spread symmetrically around each cell corner, so a ramp gives the corner.
    for (int j = 1; j < 4; ++j) {
        EXPECT_FLOAT_EQ(dst[j * 3], 4.0f * j);
        EXPECT_FLOAT_EQ(dst[j * 3 + 1], 0.25f);
    }
    // Row 1, column 1, third channel, which holds y; the vertical step is 4/2 = 2.
    EXPECT_FLOAT_EQ(dst[(4 + 1) * 3 + 2], 2.0f);
}

TEST(Zoom, InvalidArgumentsWriteNothing)
{
    const Pic src = pattern(8, 8);
    Pic dst(64 * 3, 0xBEEF);
    const Pic untouched = dst;
    // The buffer is not reset between functions, so one stray write also fails the check for those
    // that follow.
    for (ZoomFn fn : {VX_UI_zoomPreviewPicture, VX_MT_zoomPreviewPicture, VX_UI_zoomPreviewPictureSimple,
                      VX_UI_zoomPreviewPictureInterpolate, VX_MT_zoomPreviewPictureInterpolate,
                      VX_UI_zoomPreviewPictureInterpolateLowQuantize, VX_MT_zoomPreviewPictureInterpolateLowQuantize}) {
        fn(nullptr, dst.data(), 4, 4, 4, 8, 8, 0, 0, 8, 8);
        fn(src.data(), nullptr, 4, 4, 4, 8, 8, 0, 0, 8, 8);
        fn(src.data(), dst.data(), 0, 4, 4, 8, 8, 0, 0, 8, 8);
        fn(src.data(), dst.data(), 4, -1, 4, 8, 8, 0, 0, 8, 8);
        fn(src.data(), dst.data(), 4, 4, 4, 0, 8, 0, 0, 8, 8);    // empty source
        // Every ordered comparison with NaN is false, so a test such as y1 <= y0 does not catch
        // it.
        fn(src.data(), dst.data(), 4, 4, 4, 8, 8, 0, NAN, 8, 8);  // undefined rectangle
        // 3e9 is above the largest 32-bit int, 2147483647, so it must be refused before any
        // conversion to int.
        fn(src.data(), dst.data(), 4, 4, 4, 8, 8, 0, 0, 3e9f, 8); // absurd rectangle
        EXPECT_EQ(dst, untouched);
    }
}

TEST(Zoom, RectanglePastTheSourceStaysInside)
{
    // Callers must pass a rectangle inside the source; one that is not must not read past it.
    const Pic src = grey(2, 2, {1, 2, 3, 4});
    Pic dst(4 * 3, 0);
    // Step 1 takes the copying path: only source pixel (1, 1) exists and the other three stay 0.
    // The buffer starts at 0, so this holds whether they are cleared or skipped.
    VX_UI_zoomPreviewPictureSimple(src.data(), dst.data(), 2, 2, 2, 2, 2, 1, 1, 3, 3);
    EXPECT_EQ(channel0(dst, 2, 2, 2), (std::vector<int>{4, 0, 0, 0}));
    // Step 1.5 puts the second position at 2.5, also outside, but here the last column and row are
    // repeated instead.
    VX_UI_zoomPreviewPictureSimple(src.data(), dst.data(), 2, 2, 2, 2, 2, 1, 1, 4, 4);
    EXPECT_EQ(channel0(dst, 2, 2, 2), (std::vector<int>{4, 4, 4, 4}));
}

// ---------------------------------------------------------------- display conversions

TEST(DisplayConversion, Rgb48TakesTheHighByte)
{
    const Pic src = {65535, 32768, 255, 0, 256, 511, 1, 2, 3};
    // The low byte is dropped, not rounded: 255 becomes 0 and 511 becomes 1.
    std::vector<uint32_t> argb(3, 0);
    VX_UI_ConvertRGB48toARGB8888(3, 1, src.data(), argb.data());
    EXPECT_EQ(argb, (std::vector<uint32_t>{0xFFFF8000u, 0xFF000101u, 0xFF000000u}));
    std::vector<uint8_t> rgb(9, 7);
    VX_UI_ConvertRGB48toRGB888(3, 1, src.data(), rgb.data());
    EXPECT_EQ(rgb, (std::vector<uint8_t>{255, 128, 0, 0, 1, 1, 0, 0, 0}));

    // Many rows over a few bands, and refusals that write nothing.
    const int w = 5, h = 37;
    const Pic big = pattern(w, h);
    std::vector<uint32_t> out(size_t(w) * h, 0);
    VX_UI_ConvertRGB48toARGB8888(w, h, big.data(), out.data());
    for (size_t k = 0; k < out.size(); ++k)
        ASSERT_EQ(out[k], 0xFF000000u | uint32_t(big[3 * k] >> 8) << 16 | uint32_t(big[3 * k + 1] >> 8) << 8 |
                              uint32_t(big[3 * k + 2] >> 8));
    std::vector<uint32_t> none(4, 9);
    VX_UI_ConvertRGB48toARGB8888(0, 1, src.data(), none.data());
    VX_UI_ConvertRGB48toARGB8888(1, 1, nullptr, none.data());
    VX_UI_ConvertRGB48toRGB888(1, -1, src.data(), reinterpret_cast<uint8_t*>(none.data()));
    EXPECT_EQ(none, (std::vector<uint32_t>(4, 9)));
}

// All 256 palette entries: source value k << 8 with junk in the low byte.
std::vector<uint32_t> palette(void (*fn)(int, int, int, int, int, int, int, int, const uint16_t*, uint32_t*, int),
                              int alpha)
{
    // The 0xFF in the low byte catches rounding: entry 127 is sent as 0x7FFF, which would round up
    // to 128.
    std::vector<uint16_t> src(256);
    for (int k = 0; k < 256; ++k)
        src[k] = uint16_t(k << 8 | 0xFF);
    std::vector<uint32_t> dst(256, 0);
    fn(256, 1, 0, 0, 256, 1, 256, 1, src.data(), dst.data(), alpha);
    return dst;
}

TEST(DisplayConversion, ColourRampPalettes)
{
    struct Entry {
        int k;
        uint32_t opaque, withAlpha;
    };
    // Levels 127 and 128 lie on either side of the point where green turns from rising to falling.
    // With alpha on, the top byte is the level itself and the colour bytes do not change.
    const Entry hi[] = {{0, 0xFF000000u, 0x00000000u},
                        {127, 0xFF7F7F00u, 0x7F7F7F00u},
                        {128, 0xFF808000u, 0x80808000u},
                        {255, 0xFFFE0100u, 0xFFFE0100u}};
    const auto hiOpaque = palette(VX_MT_ConvertRGB16toARGB8888_Hi, 0);
    const auto hiAlpha = palette(VX_MT_ConvertRGB16toARGB8888_Hi, 1);
    for (const auto& e : hi) {
        EXPECT_EQ(hiOpaque[e.k], e.opaque) << e.k;
        EXPECT_EQ(hiAlpha[e.k], e.withAlpha) << e.k;
    }

    // The pairs 63/64, 127/128 and 191/192 straddle the joins between the four ramps. Alpha grows
    // with the distance from 128: level 191 gives 63 * 255 >> 7 = 125 = 0x7D, and level 128 is
    // fully transparent.
    const Entry hilo[] = {
        {0, 0xFF0000FFu, 0xFF0000FFu},
        {63, 0xFF7E0082u, 0x817E0082u}, // blue 255 - 127*63/64 = 130, alpha 65*255 >>
                                        // 7
        {64, 0xFF800080u, 0x7F800080u},
        {127, 0xFF020002u, 0x01020002u},
        {128, 0xFF000000u, 0x00000000u},
        {191, 0xFF7E7E00u, 0x7D7E7E00u},
        {192, 0xFF808000u, 0x7F808000u},
        {255, 0xFFFD0200u, 0xFDFD0200u},
    };
    const auto loOpaque = palette(VX_MT_ConvertRGB16toARGB8888_HiLo, 0);
    const auto loAlpha = palette(VX_MT_ConvertRGB16toARGB8888_HiLo, 1);
    for (const auto& e : hilo) {
        EXPECT_EQ(loOpaque[e.k], e.opaque) << e.k;
        EXPECT_EQ(loAlpha[e.k], e.withAlpha) << e.k;
    }
}

TEST(DisplayConversion, RectangleIsClampedAndPlacedAtTheCorner)
{
    // Each source pixel carries its own position as its level, y * 16 + x, so a result shows where
    // it was read.
    const int w = 5, h = 4;
    std::vector<uint16_t> src(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            src[size_t(y) * w + x] = uint16_t((y * 16 + x) << 8);
    const auto pal = palette(VX_MT_ConvertRGB16toARGB8888_Hi, 0);

    // Rectangle from (2, 1) reaching past the buffer: 3 columns, 3 rows land in a 4-wide destination.
    const int dw = 4;
    std::vector<uint32_t> dst(size_t(dw) * 4, 1);
    VX_MT_ConvertRGB16toARGB8888_Hi(w, h, 2, 1, 50, 99, dw, 3, src.data(), dst.data(), 0);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < dw; ++c) {
            // Row 1, column 2 must show source pixel (4, 2), level 2 * 16 + 4 = 36. The fourth
            // column and fourth row keep the marker 1, which no opaque colour can equal.
            const uint32_t want = (r < 3 && c < 3) ? pal[(r + 1) * 16 + c + 2] : 1u;
            EXPECT_EQ(dst[size_t(r) * dw + c], want) << r << "," << c;
        }

    // A destination narrower than the rectangle is not overrun.
    std::vector<uint32_t> narrow(2 * 2 + 1, 1);
    VX_MT_ConvertRGB16toARGB8888_HiLo(w, h, 0, 0, w, 2, 2, 2, src.data(), narrow.data(), 0);
    EXPECT_EQ(narrow[4], 1u);

    std::vector<uint32_t> none(4, 1);
    VX_MT_ConvertRGB16toARGB8888_Hi(w, h, 0, 0, w, h, 0, 1, src.data(), none.data(), 0);
    VX_MT_ConvertRGB16toARGB8888_HiLo(w, h, 0, 0, w, h, 2, 2, nullptr, none.data(), 0);
    EXPECT_EQ(none, (std::vector<uint32_t>(4, 1u)));
}

TEST(DisplayConversion, GreyPowerCurveWithTint)
{
    struct Case {
        const char* name;
        uint16_t value;
        float exponent;
        int alpha, tr, tg, tb;
        uint32_t expect;
    } cases[] = {
        {"plain grey", 0xAB12, 1.0f, 0, 256, 256, 256, 0xFFABABABu},
        {"alpha follows the level", 0x8000, 1.0f, 1, 256, 256, 256, 0x80808080u},
        {"squared", 0x8000, 2.0f, 0, 256, 256, 256, 0xFF404040u},
        {"exponent 0 is taken as 0.001: black stays black", 0x00FF, 0.0f, 0, 256, 256, 256, 0xFF000000u},
        {"exponent 0 is taken as 0.001", 0x0100, 0.0f, 0, 256, 256, 256, 0xFFFDFDFDu},
        {"tint per channel, 255 darkens by one part in 256", 0xAB00, 1.0f, 0, 255, 128, 0, 0xFFAA5500u},
        {"tint leaves alpha", 0xFF00, 1.0f, 1, 128, 128, 128, 0xFF7F7F7Fu},
        {"tints past the byte stay in it", 0xFF00, 1.0f, 0, 512, -256, 256, 0xFFFF00FFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The value sits at (1, 0) and the rectangle covers just that pixel, so reading from
        // another corner would give level 0.
        const uint16_t src[4] = {0, c.value, 0, 0};
        uint32_t dst[1] = {0};
        VX_MT_ConvertGrey16toARGB8888(2, 2, 1, 0, 2, 1, c.exponent, 1, 1, src, dst, c.alpha, c.tr, c.tg, c.tb);
        EXPECT_EQ(dst[0], c.expect);
        // Each call rebuilds the entries: level 0x80 holds a different colour after the second
        // case than after the third.
        EXPECT_EQ(uint32_t(VX_itemp_table[c.value >> 8]), c.expect) << "the palette stays in the shared table";
    }

    // Checks come before the palette: a refused call leaves the table alone.
    VX_itemp_table[5] = 12345;
    uint32_t dst[4] = {1, 1, 1, 1};
    const uint16_t src[4] = {};
    VX_MT_ConvertGrey16toARGB8888(2, 2, 0, 0, 2, 2, 1.0f, 2, 2, nullptr, dst, 0, 256, 256, 256);
    VX_MT_ConvertGrey16toARGB8888(2, 2, 0, 0, 2, 2, 1.0f, 2, 0, src, dst, 0, 256, 256, 256);
    EXPECT_EQ(VX_itemp_table[5], 12345);
    EXPECT_EQ(dst[0], 1u);
}

} // namespace

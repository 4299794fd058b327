/*
 * Checks the steps that prepare a mask: a luminance map from a picture, normalising, a detail mask
 * from the luminance, and blending the result over the picture for display. The same kinds of step
 * are tested as whole functions and as band tasks, which runTask spreads over the rows with one
 * shared VX_MaskPrePassV. The last test covers the pixel readers and how they treat positions
 * outside the picture. Expected numbers follow the engine's fixed-point arithmetic, so truncation
 * is part of what is checked. The detail table outlives a call, so a run without rebuild depends
 * on the run before it.
 */
#include "VX_calc.h"
#include "VX_calc_mask.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

// All other fields are zero. Tests in which the luminance weights play no part pass 0 for them.
VX_Params lumBlock(float r, float g, float b)
{
    VX_Params p;
    memset(&p, 0, sizeof(p));
    p.loopstep = 1;
    p.lumr = r;
    p.lumg = g;
    p.lumb = b;
    return p;
}

// ---------------------------------------------------------------- luminance map

TEST(MaskLuminanceMap, FixedWeightsAndColourMap)
{
    const AsEntryPoint entry;
    struct Case {
        const char* name;
        float w;           // the same weight for the three channels
        bool withColmap;   // colour map of 10922 per channel handed in
        int adaptiveMode;  // the colour map counts only while this is above 0
        uint16_t expected; // luminance of a white pixel
    };
    // Fixed weights have 14 fractional bits: 0.3333 becomes 5460, and (3 * 5460 * 65535) >> 14 is
    // 65519. The colour map has 15: (3 * 10922 * 65535) >> 15 is 65531. The small difference shows
    // which path was taken.
    const Case cases[] = {
        {"weights 0.3333", 0.3333f, false, 0, 65519},
        {"grey colour map", 0.3333f, true, 0x100, 65531},
        {"colour map ignored while mode is 0", 0.3333f, true, 0, 65519},
        {"weights above 1 clamp", 1.0f, false, 0, 65535},
        {"negative weights clamp", -1.0f, false, 0, 0},
    };
    const int w = 5, h = 37;
    std::vector<uint16_t> white(size_t(w) * h * 3, 65535);
    std::vector<uint16_t> colmap(white.size(), 10922);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdaptiveMode mode(c.adaptiveMode);
        VX_Params p = lumBlock(c.w, c.w, c.w);
        // Filled with 1, which is none of the expected values, so a pixel that was skipped makes
        // the count fall short.
        std::vector<uint16_t> lum(size_t(w) * h, 1);
        VX_Mask_LuminanceMap(white.data(), c.withColmap ? colmap.data() : nullptr, lum.data(), w, h, &p);
        EXPECT_EQ(std::count(lum.begin(), lum.end(), c.expected), w * h);
    }
}

TEST(MaskLuminanceMap, PerPixelWeights)
{
    const AsEntryPoint entry;
    AdaptiveMode mode(0x100);
    VX_Params p = lumBlock(0.3f, 0.6f, 0.1f);
    const uint16_t pic[6] = {40000, 20000, 10000, 0, 65535, 0};
    // Each pixel has its own three weights, adding up to 32767. The first takes red only, giving
    // 39998; the second takes half of its green, giving 32767, and its blue weight meets a blue of
    // 0.
    const uint16_t colmap[6] = {32767, 0, 0, 0, 16384, 16383};
    uint16_t lum[2] = {};
    VX_Mask_LuminanceMap(pic, colmap, lum, 2, 1, &p);
    EXPECT_EQ(lum[0], uint16_t((32767u * 40000u) >> 15));
    EXPECT_EQ(lum[1], uint16_t((16384u * 65535u) >> 15));

    // Without a colour map: trunc(16384 w) per channel, >> 14.
    VX_Mask_LuminanceMap(pic, nullptr, lum, 2, 1, &p);
    // The weights 0.3, 0.6 and 0.1 become 4915, 9830 and 1638, and the result is 24998. The mode
    // is still above 0 here, so the null map alone selects the fixed weights.
    EXPECT_EQ(lum[0], uint16_t((4915 * 40000 + 9830 * 20000 + 1638 * 10000) >> 14));
}

// ---------------------------------------------------------------- normalise

TEST(MaskNormalize, StretchesAcrossBands)
{
    const AsEntryPoint entry;
    // Minimum in the first rows and maximum in the last: the band results are combined.
    const int w = 3, h = 70;
    std::vector<uint16_t> mask(size_t(w) * h, 1000);
    mask[0] = 999;
    mask.back() = 1001;
    VX_Params p = lumBlock(0, 0, 0);
    VX_Mask_Normalize(mask.data(), w, h, &p);
    EXPECT_EQ(mask[0], 0);
    // The range is 1001 - 999 = 2, so the middle value gives 16383 / 2 = 8191 after truncation,
    // times 4.
    EXPECT_EQ(mask[1], 32764); // (1 * 16383 / 2) * 4
    // The top is 16383 * 4 = 65532, not 65535, because the stretch works in 14 bits.
    EXPECT_EQ(mask.back(), 65532);
}

TEST(MaskNormalize, FlatMaskAndBadInputStayUnchanged)
{
    const AsEntryPoint entry;
    VX_Params p = lumBlock(0, 0, 0);
    std::vector<uint16_t> flat(40, 1234);
    VX_Mask_Normalize(flat.data(), 5, 8, &p);
    // With minimum equal to maximum there is no range to stretch, and the mask keeps its values.
    EXPECT_EQ(std::count(flat.begin(), flat.end(), 1234), 40);
    // A null mask and a zero width only have to return.
    VX_Mask_Normalize(nullptr, 5, 8, &p);
    VX_Mask_Normalize(flat.data(), 0, 8, &p);
}

// ---------------------------------------------------------------- detail mask

struct DetailMask : testing::Test {
    static constexpr int w = 9, h = 9;
    std::vector<uint16_t> lum = std::vector<uint16_t>(size_t(w) * h, 0);
    std::vector<uint16_t> det = std::vector<uint16_t>(size_t(w) * h, 0);
    VX_Params p = lumBlock(0.3f, 0.6f, 0.1f);
    uint16_t at(int x, int y) const { return det[size_t(y) * w + x]; }
    // Each run overwrites det, so a value needed for a later comparison must be read before the
    // next run. The defaults are medium strength, no offset and no inversion.
    void run(int rebuild, float strength = 0.5f, float offset = 0.0f, float scale = 1.0f)
    {
        const AsEntryPoint entry;
        VX_Mask_CalcDetailMask(rebuild, 4, w, h, lum.data(), det.data(), strength, offset, scale, &p);
    }
};

TEST_F(DetailMask, FlatPictureIsUniformAndDim)
{
    std::fill(lum.begin(), lum.end(), 30000);
    run(1);
    const uint16_t flat = at(0, 0);
    // The count includes the border pixels, so reading past the edge must not look like detail.
    EXPECT_EQ(std::count(det.begin(), det.end(), flat), w * h);
    EXPECT_NEAR(flat, 6200, 60);

    // Strength 1 lifts flat areas almost to white, strength 0 keeps them near black.
    run(1, 1.0f);
    EXPECT_GT(at(4, 4), 60000);
    run(1, 0.0f);
    EXPECT_LT(at(4, 4), 100);
}

TEST_F(DetailMask, SinglePixelRanksItsNeighbourhood)
{
    lum[4 * w + 4] = 65535;
    run(1);
    const uint16_t centre = at(4, 4), edge = at(4, 3), corner = at(3, 3), far = at(1, 1);
    EXPECT_GT(centre, edge);
    EXPECT_GT(edge, corner);
    EXPECT_GT(corner, far);
    EXPECT_EQ(at(4, 5), edge);
    EXPECT_EQ(at(5, 5), corner);
    // Two pixels straight below the centre the value already equals that of a distant pixel, so
    // the bright dot affects only its direct neighbours.
    EXPECT_EQ(at(4, 6), far);

    // Without a rebuild the last table serves; a negative scale inverts.
    run(0, 0.5f * 0.99f, 0.0f, -1.0f);
    EXPECT_EQ(at(4, 4), 65535 - centre);
    EXPECT_EQ(at(1, 1), 65535 - far);
}

TEST_F(DetailMask, OffsetAddsBrightOrDarkAreas)
{
    std::fill(lum.begin(), lum.end(), 49152); // 16384 above the middle
    run(1);
    const uint16_t base = at(4, 4);
    // The offset acts on the distance from the middle, 49152 - 32768 = 16384. The factor 0.5 * 2
    // is 1, so the full distance is added.
    run(1, 0.5f, 0.5f); // + 0.5 * 2 * 16384
    EXPECT_EQ(at(4, 4), base + 16384);
    run(1, 0.5f, -0.5f); // bright areas get nothing from a negative offset
    EXPECT_EQ(at(4, 4), base);
}

TEST_F(DetailMask, EdgeColumnsWrapOnlyInPanoramaMode)
{
    for (int y = 0; y < h; ++y)
        lum[size_t(y) * w + 0] = 65535; // bright first column
    {
        PanoramaMode pano(0);
        run(1);
    }
    // Both values are taken before the second run replaces det.
    const uint16_t lastPlain = at(w - 1, 4);
    const uint16_t nextToBright = at(1, 4);
    {
        PanoramaMode pano(1);
        run(1);
    }
    // In panorama mode the right neighbour of the last column is the bright first column, so
    // detail appears there.
    EXPECT_GT(at(w - 1, 4), lastPlain);
    // Column 1 touches the bright column directly in both modes, so its value must not depend on
    // wrapping.
    EXPECT_EQ(at(1, 4), nextToBright);
}

TEST_F(DetailMask, NullBuffersAndTinyPictures)
{
    const AsEntryPoint entry;
    VX_Mask_CalcDetailMask(1, 4, w, h, nullptr, det.data(), 0.5f, 0, 1, &p);
    VX_Mask_CalcDetailMask(1, 4, w, h, lum.data(), nullptr, 0.5f, 0, 1, &p);
    uint16_t one = 5000, out = 0;
    VX_Mask_CalcDetailMask(1, 4, 1, 1, &one, &out, 0.5f, 0, 1, &p);
    EXPECT_NEAR(out, 6200, 60); // a lone pixel is flat
    std::vector<uint16_t> col = {0, 65535, 0}, colOut(3);
    // In a picture one pixel wide the left and right neighbours fall back on the same column, but
    // the rows above and below still differ from the middle one. The limit 6300 lies just above
    // the flat level.
    VX_Mask_CalcDetailMask(1, 4, 1, 3, col.data(), colOut.data(), 0.5f, 0, 1, &p);
    EXPECT_GT(colOut[1], 6300);
}

// ---------------------------------------------------------------- display

TEST(MaskShow, WeightDecidesTheOverlay)
{
    const AsEntryPoint entry;
    const std::vector<uint16_t> mask = {0, 40000, 65535, 1000};
    const std::vector<uint16_t> pic = {100, 200, 300, 50000, 50000, 50000, 0, 0, 0, 65535, 65535, 65535};
    VX_Params p = lumBlock(0, 0, 0);
    // Weight 0 and the tiny weight 2 must return the picture bit for bit, without even a rounding
    // change.
    for (int show : {0, 2}) {
        auto out = pic;
        VX_Mask_Show(out.data(), mask.data(), 2, 2, show, &p);
        EXPECT_EQ(out, pic) << show;
    }
    auto full = pic;
    // 16384 is full weight, so the mask value replaces all three channels.
    VX_Mask_Show(full.data(), mask.data(), 2, 2, 16384, &p);
    for (size_t i = 0; i < full.size(); ++i)
        EXPECT_NEAR(full[i], mask[i / 3], 1) << i;
    auto half = pic;
    VX_Mask_Show(half.data(), mask.data(), 2, 2, 8192, &p);
    // Red of the second pixel at half weight: (50000 + 40000) / 2.
    EXPECT_NEAR(half[3], 45000, 1);
}

// ---------------------------------------------------------------- operator pre-pass tasks

namespace prepass
{

// The bands share v through a pointer, so buffers indexed by band, such as mins and maxs, need one
// slot for each. The number of rows processed comes from h.
void runTask(VX_TaskFunc task, VX_MaskPrePassV& v, VX_Params* p, int h, int bands = 4)
{
    TaskFuncParams tp{};
    tp.paramsv = &v;
    tp.params = p;
    tp.y0 = 0;
    VX_DispatchBands(task, tp, h, bands, VX_BANDS_ALL);
}

TEST(MaskPrePass, LuminancePicture)
{
    const AsEntryPoint entry;
    const int w = 4, h = 9;
    std::vector<uint16_t> white(size_t(w) * h * 3, 65535), colmap(white.size(), 10922), lum(size_t(w) * h);
    VX_Params p = lumBlock(0.3333f, 0.3333f, 0.3333f);
    VX_MaskPrePassV v{};
    v.width = w;
    v.height = h;
    v.source = white.data();
    v.lum = lum.data();
    struct Case {
        bool withColmap;
        int mode;
        uint16_t expected;
    };
    for (const Case& c : {Case{false, 0x100, 65519}, Case{true, 0x100, 65531}, Case{true, 0, 65519}}) {
        AdaptiveMode mode(c.mode);
        v.colmap = c.withColmap ? colmap.data() : nullptr;
        // Cleared between cases, because the first and last expect the same value and old results
        // could hide a task that wrote nothing.
        std::fill(lum.begin(), lum.end(), 0);
        runTask(VX_TaskPreLumPic_calcPixelMask, v, &p, h);
        EXPECT_EQ(std::count(lum.begin(), lum.end(), c.expected), w * h) << c.withColmap << " " << c.mode;
    }
}

TEST(MaskPrePass, DetailMinMaxNormInvert)
{
    const AsEntryPoint entry;
    const int w = 3, h = 4;
    std::vector<uint16_t> det = {0, 0, 0, 0, 0, 0, 0, 5, 900, 0, 1000, 0};
    // Four rows in four bands make one slot per row. The start value -1 is never a valid result,
    // so a slot that was not written shows up.
    int mins[4] = {-1, -1, -1, -1}, maxs[4] = {-1, -1, -1, -1};
    VX_MaskPrePassV v{};
    v.width = w;
    v.height = h;
    v.detail = det.data();
    v.mins = mins;
    v.maxs = maxs;
    runTask(VX_TaskPreDetMinMax_calcPixelMask, v, nullptr, h);
    // One row per band: zeros are ignored, an all-zero band reports 65535 and 0.
    EXPECT_EQ(mins[0], 65535);
    EXPECT_EQ(maxs[0], 0);
    EXPECT_EQ(mins[2], 5);
    EXPECT_EQ(maxs[2], 900);
    EXPECT_EQ(mins[3], 1000);
    EXPECT_EQ(maxs[3], 1000);

    // Equal bounds: hi becomes lo + 1.
    std::vector<uint16_t> norm = {999, 1000, 1001, 60000};
    v.width = 4;
    v.detail = norm.data();
    v.lo = 1000;
    v.hi = 1000;
    runTask(VX_TaskPreDetNorm_calcPixelMask, v, nullptr, 1);
    // With lo 1000 and hi 1001, 999 is cut off at 0, 1001 gives 1 * 16383 * 4 = 65532, and 60000
    // is limited to 65535.
    EXPECT_EQ(norm, (std::vector<uint16_t>{0, 0, 65532, 65535}));

    // Works in place on the normalised values, turning each v into 65535 - v.
    runTask(VX_TaskPreDetInvert_calcPixelMask, v, nullptr, 1);
    EXPECT_EQ(norm, (std::vector<uint16_t>{65535, 65535, 3, 0}));
}

TEST(MaskPrePass, DetailOverlay)
{
    const AsEntryPoint entry;
    const int w = 3, h = 2;
    const std::vector<uint16_t> pic = {1000,  2000,  3000,  65535, 0, 32768, 7,     8,     9,
                                       40000, 40000, 40000, 0,     0, 0,     12345, 23456, 34567};
    std::vector<uint16_t> lum = {0, 1, 2, 3, 4, 5};
    std::vector<uint16_t> det = {0, 65535, 16384, 40000, 65535, 100};
    std::vector<float> table(65536, 1.0f);
    // The table is indexed by luminance, and only the fourth pixel has luminance 3, so it alone is
    // shown at half weight.
    table[3] = 0.5f;
    VX_Params p = lumBlock(0, 0, 0);
    VX_MaskPrePassV v{};
    v.width = w;
    v.height = h;
    v.lum = lum.data();
    v.detail = det.data();
    v.table = table.data();

    // Strength 0: the picture is only re-quantised through the float conversion.
    auto out = pic;
    v.picture = out.data();
    v.show = 0;
    runTask(VX_TaskPreDetShow_calcPixelMask, v, &p, h);
    for (size_t i = 0; i < pic.size(); ++i)
        EXPECT_NEAR(out[i], pic[i], 1) << i;

    // Full strength: the grey detail weighted by the table replaces the picture.
    out = pic;
    v.picture = out.data();
    v.show = 16384;
    runTask(VX_TaskPreDetShow_calcPixelMask, v, &p, h);
    for (size_t i = 0; i < pic.size(); ++i) {
        const int t = int(16383.0f * table[lum[i / 3]]);
        // For the fourth pixel t is 8191 and m is (8191 * 40000) >> 14 = 19997. The largest
        // product, 16383 * 65535, still fits in an int.
        const int m = (t * det[i / 3]) >> 14;
        EXPECT_NEAR(out[i], m, 1) << i;
    }
}

TEST(PixelReaders, ClampedAndWrappedPositions)
{
    const int w = 5, h = 3;
    std::vector<uint16_t> pic(size_t(w) * h * 3);
    std::vector<uint8_t> pic8(pic.size());
    for (size_t i = 0; i < pic.size(); ++i) {
        // All 45 values differ and the largest is 44001, so a wrong pixel or channel cannot match
        // by chance.
        pic[i] = uint16_t(i * 1000 + 1);
        pic8[i] = uint8_t(i);
    }
    auto idx = [&](int x, int y) { return (size_t(y) * w + x) * 3; };
    struct Case {
        float x, y;
        int cx, cy; // clamped column and row
        int wx, wy; // wrapped column and row
    };
    // Fractions are cut towards zero, so -0.5 is column 0 in both ways of reading and does not
    // wrap to 4. Wrapping takes 13 to 13 - 10 = 3 and -11 to -11 + 15 = 4. 1e30 does not fit in an
    // int: clamped reading gives the border, wrapped reading gives 0.
    const Case cases[] = {
        {-0.5f, -0.5f, 0, 0, 0, 0}, {-1.0f, 0.0f, 0, 0, 4, 0},  {5.0f, 3.0f, 4, 2, 0, 0},    {13.0f, 1.9f, 4, 1, 3, 1},
        {2.7f, -4.0f, 2, 0, 2, 2},  {-11.0f, 7.0f, 0, 2, 4, 1}, {1e30f, -1e30f, 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const size_t ci = idx(c.cx, c.cy), wi = idx(c.wx, c.wy);
        EXPECT_EQ(VX_tex2D16intGreenToInt(w, h, pic.data(), c.x, c.y), pic[ci + 1]);
        int r, g, b;
        VX_tex2D16intToInt(w, h, pic.data(), &r, &g, &b, c.x, c.y);
        EXPECT_EQ(r, pic[ci]);
        EXPECT_EQ(b, pic[ci + 2]);
        VX_tex2D8intToInt(w, h, pic8.data(), &r, &g, &b, c.x, c.y);
        // The 8-bit reader shifts its values up by 8 bits to bring them near the 16-bit range.
        EXPECT_EQ(g, pic8[ci + 1] << 8);
        const float3 s = VX_tex2D16intSeemless(w, h, pic.data(), c.x, c.y);
        EXPECT_FLOAT_EQ(s.x, float(pic[wi]) * (1.0f / 65535.0f));
        EXPECT_FLOAT_EQ(s.z, float(pic[wi + 2]) * (1.0f / 65535.0f));
    }
    // Integer readers clamp too.
    const float3 c = VX_tex2D16intClip(-3, 9, w, h, pic.data());
    EXPECT_FLOAT_EQ(c.y, float(pic[idx(0, 2) + 1]) * (1.0f / 65535.0f));
    const uint16_t* px = &pic[idx(4, 0)];
    const float mean = 0.2f;
    // Scaled channel average minus the mean, about 0.1984 - 0.2. The two nearly cancel, so a
    // different order of operations could shift the rounding beyond what EXPECT_FLOAT_EQ accepts.
    const float d = (float(px[2]) + (float(px[0]) + float(px[1]))) * (1.0f / 65535.0f) * 0.3333f - mean;
    EXPECT_FLOAT_EQ(VX_tex2D16intClipAddVar(7, -1, w, h, pic.data(), mean), d * d);
    // Null pictures read zeros.
    int r = 1, g = 1, b = 1;
    VX_tex2D16intToInt(w, h, nullptr, &r, &g, &b, 0, 0);
    EXPECT_EQ(r + g + b, 0);
}

} // namespace prepass

} // namespace

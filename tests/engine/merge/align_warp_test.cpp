#include "align_fixture.h"

namespace
{
using namespace aligntest;

// exposure(c + (q - c) * f) = master(q): what a zoom by f around the centre gives.
Picture zoomed(const Picture& master, int w, int h, float f)
{
    Picture p(master.size());
    const float cx = w / 2.0f, cy = h / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = std::clamp(int(cx + (x - cx) / f), 0, w - 1);
            const int sy = std::clamp(int(cy + (y - cy) / f), 0, h - 1);
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = master[(size_t(sy) * w + sx) * 3 + c];
        }
    return p;
}

// The master turned by `degrees` around the picture centre.
Picture turned(const Picture& master, int w, int h, float degrees)
{
    Picture p(master.size());
    const float a = degrees * float(M_PI) / 180.0f, cx = w / 2.0f, cy = h / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = x - cx, dy = y - cy;
            const int sx = std::clamp(int(std::lround(cx + std::cos(a) * dx + std::sin(a) * dy)), 0, w - 1);
            const int sy = std::clamp(int(std::lround(cy - std::sin(a) * dx + std::cos(a) * dy)), 0, h - 1);
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = master[(size_t(sy) * w + sx) * 3 + c];
        }
    return p;
}

TEST_F(Align, RotationPassCorrectsATurn)
{
    const int w = 320, h = 240;
    const Picture master = scene(w, h, 11);
    Bitmap ref(master, w, h);
    VX_UI_CalcZoomTable(1);
    for (int tidx : {-1, 4}) {
        Picture exposure = turned(master, w, h, 1.8f);
        float before = -1, after = -1;
        int x0 = 0, y0 = 0, x1 = w, y1 = h;
        const int rc = VX_UI_buildAlignmentRotate(1, tidx, nullptr, master.data(), exposure.data(), w, 0, 0, 0, h, 1,
                                                  &before, &after, &x0, &y0, &x1, &y1, ref.mtb.data());
        ASSERT_EQ(rc, 0) << tidx;
        EXPECT_GT(after, before + 0.05f);
        EXPECT_GT(x0, 0);
        EXPECT_GT(y0, 0);
        EXPECT_LT(x1, w);
        EXPECT_LT(y1, h);
        EXPECT_GT(x1 - x0, w / 2);
        EXPECT_GT(VX_UI_CalcImageCongruence(master.data(), exposure.data(), w, h), 0.9f);
    }
    Picture same = master;
    float before = -1, after = -1;
    int x0 = 0, y0 = 0, x1 = w, y1 = h;
    EXPECT_EQ(VX_UI_buildAlignmentRotate(1, -1, nullptr, master.data(), same.data(), w, 0, 0, 0, h, 1, &before, &after,
                                         &x0, &y0, &x1, &y1, ref.mtb.data()),
              VX_ALIGN_NOTNEEDED);
}

// Samples that a turn carries outside the exposure count as misses in the
// measure with early stop, so on equal uniform bitmaps a turn scores less the
// more of the frame it moves out; the form without early stop divides by the
// samples inside and scores every turn 1.
TEST_F(Align, RotationMeasureCountsSamplesTurnedOutsideAsMisses)
{
    const int w = 320, h = 240;
    const std::vector<uint8_t> ones(size_t(w) * h, 1), twos(size_t(w) * h, 2);
    const float degree = float(M_PI) / 180.0f;
    struct Case {
        float angle, cx, cy;
    };
    const Case cases[] = {{0, w / 2.0f, h / 2.0f},
                          {1 * degree, w / 2.0f, h / 2.0f},
                          {3 * degree, w / 2.0f, h / 2.0f},
                          {8 * degree, 300, 10}};
    float previous = 1.0f;
    for (const Case& c : cases) {
        const float value =
            VX_buildAlignmentRotateSingle_allowSkip(ones.data(), ones.data(), w, h, c.angle, c.cx, c.cy, 0.0f);
        if (c.angle == 0)
            EXPECT_FLOAT_EQ(value, 1.0f);
        else
            EXPECT_LT(value, previous) << c.angle << " around " << c.cx << "," << c.cy;
        EXPECT_GT(value, 0.5f);
        previous = value;
        EXPECT_FLOAT_EQ(VX_buildAlignmentRotateSingle_noSkip(ones.data(), ones.data(), w, h, c.angle, c.cx, c.cy),
                        1.0f);
        // A threshold out of reach stops the measure early, below the threshold.
        EXPECT_LT(VX_buildAlignmentRotateSingle_allowSkip(ones.data(), twos.data(), w, h, c.angle, c.cx, c.cy, 0.5f),
                  0.5f);
    }
}

TEST_F(Align, ZoomPassCorrectsAScaleAndCropsItsFrame)
{
    const int w = 320, h = 240;
    const Picture master = scene(w, h, 5);
    Bitmap ref(master, w, h);
    VX_UI_CalcZoomTable(1);
    for (int interpolation : {0, 1}) {
        Picture exposure = zoomed(master, w, h, 1.05f);
        float before = -1, after = -1;
        int x0 = 0, y0 = 0, x1 = w, y1 = h;
        const int rc = VX_UI_buildAlignmentZoom(1, 2, nullptr, master.data(), exposure.data(), w, 0, 0, 0, h,
                                                interpolation, &before, &after, &x0, &y0, &x1, &y1, ref.mtb.data());
        ASSERT_EQ(rc, 0) << interpolation;
        EXPECT_GT(after, before + 0.05f);
        // A factor above 1 leaves an unwarped frame (about 8 x 6 pixels for
        // 1.05 around the centre); the crop rectangle excludes it.
        EXPECT_GE(x0, 2);
        EXPECT_GE(y0, 2);
        EXPECT_LE(x1, w - 2);
        EXPECT_LE(y1, h - 2);
        EXPECT_LT(x0, 16);
        EXPECT_GT(x1, w - 16);
        EXPECT_GT(VX_UI_CalcImageCongruence(master.data(), exposure.data(), w, h), 0.85f);
    }
}

TEST_F(Align, ZoomMeasureWithoutOverlapIsZero)
{
    std::vector<uint8_t> a(40 * 30, 1), b(40 * 30, 1), table(64);
    std::vector<int> columns(64);
    EXPECT_FLOAT_EQ(VX_buildAlignmentZoomSingle(columns.data(), a.data(), b.data(), 40, 30, 1.0f, 20, 15, 0), 1.0f);
    // A huge shrink maps every master column outside the picture.
    EXPECT_EQ(VX_buildAlignmentZoomSingle(columns.data(), a.data(), b.data(), 40, 30, 100.0f, -5000, -5000, 0), 0.0f);
}

TEST_F(Align, DetailPassFollowsLocalOffsets)
{
    const int w = 320, h = 240;
    const Picture master = scene(w, h, 21);
    Bitmap ref(master, w, h);
    Picture exposure = shifted(master, w, h, 3, 2);
    float before = -1, after = -1;
    const int rc = VX_UI_buildAlignmentDetail(1, nullptr, master.data(), exposure.data(), w, h, 1.0f, 1.0f, 0.9f, 1, 64,
                                              &before, &after, ref.mtb.data());
    ASSERT_EQ(rc, 0);
    EXPECT_GT(after, before + 0.05f);

    // Smaller than one node spacing: only the four fixed corners, no gain.
    const int sw = 50, sh = 40;
    const Picture small = scene(sw, sh, 2);
    Bitmap smallRef(small, sw, sh);
    Picture moved = shifted(small, sw, sh, 2, 1);
    const Picture untouched = moved;
    EXPECT_EQ(VX_UI_buildAlignmentDetail(-1, nullptr, small.data(), moved.data(), sw, sh, 1.0f, 1.0f, 0.9f, 1, 64,
                                         &before, &after, smallRef.mtb.data()),
              VX_ALIGN_NOIMPROVEMENT);
    EXPECT_EQ(moved, untouched);

    Picture same = master;
    EXPECT_EQ(VX_UI_buildAlignmentMicroDetail(-1, nullptr, master.data(), same.data(), w, h, 1, &before, &after,
                                              ref.mtb.data()),
              VX_ALIGN_NOTNEEDED);
}

TEST_F(Align, DegeneratePicturesGiveResultCodes)
{
    struct Size {
        int w, h;
    } sizes[] = {{1, 1}, {7, 1}, {1, 7}, {3, 3}, {5, 5}, {20, 20}};
    for (const Size& sz : sizes) {
        for (bool black : {true, false}) {
            const int w = sz.w, h = sz.h;
            Picture master = black ? uniform(w, h, 0) : scene(w, h, 3, 1, 3);
            Picture pic = black ? uniform(w, h, 0) : shifted(master, w, h, 1, 0);
            Bitmap ref(master, w, h);
            float before = -1, after = -1;
            int x0, y0, x1, y1;
            const int codes[] = {
                VX_UI_buildAlignmentScroll(0, nullptr, master.data(), pic.data(), w, h, 0, 1, &before, &after, &x0, &y0,
                                           &x1, &y1, ref.mtb.data()),
                VX_UI_buildAlignmentRotate(1, 1, nullptr, master.data(), pic.data(), w, 0, 0, 0, h, 1, &before, &after,
                                           &x0, &y0, &x1, &y1, ref.mtb.data()),
                VX_UI_buildAlignmentZoom(1, -1, nullptr, master.data(), pic.data(), w, 0, 0, 0, h, 1, &before, &after,
                                         &x0, &y0, &x1, &y1, ref.mtb.data()),
                VX_UI_buildAlignmentDetail(2, nullptr, master.data(), pic.data(), w, h, 1, 1, 0.9f, 1, 64, &before,
                                           &after, ref.mtb.data()),
                VX_UI_buildAlignmentMicroDetail(-1, nullptr, master.data(), pic.data(), w, h, 0, &before, &after,
                                                ref.mtb.data()),
            };
            for (int code : codes) {
                EXPECT_TRUE(code == 0 || code == VX_ALIGN_NOINFORMATION || code == VX_ALIGN_NOTNEEDED ||
                            code == VX_ALIGN_NOIMPROVEMENT)
                    << w << "x" << h << (black ? " black" : "") << " code " << code;
                if (black) {
                    EXPECT_EQ(code, VX_ALIGN_NOINFORMATION) << w << "x" << h;
                }
            }
        }
    }
}

} // namespace

// The nearest-pixel warps copy the pixel whose centre is nearest to the source
// position (the same pixel the turn and zoom measures compare for that
// target), so a warp by a fraction of a pixel moves the picture by the nearest
// whole pixel, never half a pixel beyond the chosen transform.
TEST_F(Align, NearestPixelWarpsCopyWhatTheMeasureCompared)
{
    const int w = 64, h = 48;
    Picture source(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                source[(size_t(y) * w + x) * 3 + c] = uint16_t(x * 256 + y * 4 + c);
    struct Case {
        float ox, oy; // source position of target (0, 0)
        int dx, dy;   // source pixel expected for target (x, y): (x + dx, y + dy)
    };
    const Case cases[] = {{0.6f, 0.3f, 1, 0},   {1.7f, 0.2f, 2, 0},   {0.4f, 2.9f, 0, 3},
                          {0.99f, 0.99f, 1, 1}, {0.49f, 0.51f, 0, 1}, {0.2f, 0.45f, 0, 0}};
    const float W = float(w), H = float(h);
    for (const Case& k : cases) {
        const float turn[8] = {k.ox, k.oy, W + k.ox, k.oy, k.ox, H + k.oy, W + k.ox, H + k.oy};
        const float zoom[4] = {k.ox, k.oy, W + k.ox, H + k.oy};
        Picture rotated(source.size(), 7), zoomed(source.size(), 7);
        VX_calc_remapAlignmentRotate(0, w, h, 0, h, rotated.data(), turn, source.data());
        VX_calc_remapAlignmentZoom(0, w, h, 0, h, zoomed.data(), zoom, source.data(), nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int sx = x + k.dx, sy = y + k.dy;
                const size_t at = (size_t(y) * w + x) * 3;
                // Targets whose source lies outside keep what they held.
                const bool inside = sx < w && sy < h;
                const uint16_t want = inside ? source[(size_t(sy) * w + sx) * 3] : 7;
                ASSERT_EQ(rotated[at], want) << k.ox << "," << k.oy << " at " << x << "," << y;
                ASSERT_EQ(zoomed[at], want) << k.ox << "," << k.oy << " at " << x << "," << y;
            }
    }
}

// The bilinear turn warp at the top and left edges: a source position in
// [-0.5, 0) belongs to the first pixel, as for the nearest-pixel warp; the
// sampler alone would weigh the second pixel by the negative fraction's table
// entry (0.6 of it at -0.4).
TEST_F(Align, BilinearTurnWarpKeepsTheEdgePixelJustOutsideTheFirstCentre)
{
    const int w = 8, h = 6;
    Picture source(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                source[(size_t(y) * w + x) * 3 + c] = uint16_t(1000 + x * 5000 + y * 3);
    VX_UI_CalcZoomTable(1);
    const float W = float(w), H = float(h), o = -0.4f;
    const float turn[8] = {o, 0, W + o, 0, o, H, W + o, H};
    Picture warped(source.size(), 7);
    VX_calc_remapAlignmentRotate(1, w, h, 0, h, warped.data(), turn, source.data());
    for (int y = 0; y < h; ++y) {
        const size_t row = size_t(y) * w;
        EXPECT_EQ(warped[row * 3], source[row * 3]) << "row " << y;
        // Further in the positions lie between two centres: 0.6 of the way from x - 1 to x.
        const int inner = warped[(row + 3) * 3];
        EXPECT_NEAR(inner, 1000 + 2.6 * 5000 + y * 3, 60) << "row " << y;
    }
}

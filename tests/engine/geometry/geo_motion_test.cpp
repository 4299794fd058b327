// Directional, axis and radial blurs.
#include "VX_settings.h"
#include "geo_textures.h"

#include <cmath>

namespace
{

using namespace geotest;

std::unique_ptr<VX_Params> motion(const char* name) { return params(lensBlurOp(name)); }

// Equal points: one sample at the pixel itself; with glow 0 and the whole
// share the source comes back, with glow 1 the glow min(1, 2 s^2 x 0.707),
// and a share of 0 leaves the picture whatever the streak.
TEST(GeoMotion, DirBlurEqualPointsAndTheShareCurve)
{
    const int w = 37, h = 21;
    const auto src = noisePicture(w, h, 5);
    auto p = motion("DirBlur");
    p->p[1][2] = p->p[1][0], p->p[1][3] = p->p[1][1];
    flatCurve(*p, 1.0f);
    p->p[0][0] = 0.0f;
    const auto same = runNamed("DirBlur", w, h, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(same[i], src[i], 1) << i;
    p->p[0][0] = 1.0f;
    const auto glow = runNamed("DirBlur", w, h, src, p.get());
    for (size_t i = 0; i < src.size(); ++i) {
        const float s = float(src[i]) / 65535.0f;
        ASSERT_NEAR(glow[i], 65535.0f * std::min(1.0f, 2.0f * s * s * 0.707f), 2) << i;
    }
    p = motion("DirBlur");
    flatCurve(*p, 0.0f);
    const auto kept = runNamed("DirBlur", w, h, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(kept[i], src[i], 1) << i;
}

// A white column streaked horizontally over 20 pixels: a twentieth of it on
// each of the 20 columns around it, nothing beyond; across the left edge the
// panorama mode wraps the samples, otherwise they repeat the edge column.
TEST(GeoMotion, DirBlurStreakAndPanoramaWrap)
{
    const int w = 100, h = 12;
    auto p = motion("DirBlur");
    p->p[0][0] = 0.0f;
    flatCurve(*p, 1.0f);
    p->p[1][0] = 0.1f, p->p[1][2] = 0.9f, p->p[1][1] = p->p[1][3] = 0.5f; // 80 pixels apart: streak 20
    std::vector<uint16_t> src(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            src[(size_t(y) * w + 50) * 3 + c] = 65535;
    const auto out = runNamed("DirBlur", w, h, src, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool lit = x >= 41 && x <= 60; // samples x - 10 .. x + 9
            ASSERT_NEAR(at(out, w, x, y, 1), lit ? 65535 / 20 : 0, 1) << x << "," << y;
        }

    std::vector<uint16_t> edge(src.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            edge[(size_t(y) * w) * 3 + c] = 65535;
    const auto clamped = runNamed("DirBlur", w, h, edge, p.get());
    VX_UI_SetPanoramaMode(1);
    const auto wrapped = runNamed("DirBlur", w, h, edge, p.get());
    VX_UI_SetPanoramaMode(0);
    EXPECT_EQ(at(clamped, w, 97, 5, 0), 0);
    EXPECT_NEAR(at(wrapped, w, 97, 5, 0), 65535 / 20, 1);
    // Column 0 repeated for the samples left of the picture.
    EXPECT_NEAR(at(clamped, w, 2, 5, 0), 65535 * 9 / 20, 1);
    EXPECT_NEAR(at(wrapped, w, 2, 5, 0), 65535 / 20, 1);
}

// A streak far longer than the cap is capped at 500 x the preview scale and
// sampled sparser, and stays a mean: a flat picture is kept.
TEST(GeoMotion, DirBlurLongStreakKeepsAFlatPicture)
{
    const int w = 300, h = 40;
    auto p = motion("DirBlur");
    p->p[0][0] = 0.0f;
    flatCurve(*p, 1.0f);
    p->p[1][0] = -30.0f, p->p[1][2] = 40.0f; // 21000 pixels: step 2, length 250
    p->previewscalingfactor = 0.5f;
    const auto src = solidPicture(w, h, 30000, 20000, 10000);
    const auto out = runNamed("DirBlur", w, h, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], src[i], 2) << i;
}

// The axis blurs equal a box mean of radius k = trunc(distance / 8) along
// their axis, the edge pixel repeated, in the box blur's fixed point
// (65536 / (2k + 1)) x (sum >> 8) >> 8; the same x (y) for both points gives no blur.
TEST(GeoMotion, AxisBlursAreBoxMeans)
{
    const int w = 64, h = 48;
    const auto src = noisePicture(w, h, 9);
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "VerBlur" : "HorBlur");
        const char* name = vertical ? "VerBlur" : "HorBlur";
        auto p = motion(name);
        p->p[0][0] = 0.0f;
        flatCurve(*p, 1.0f);
        const int k = 3;
        if (vertical)
            p->p[1][1] = 0.2f, p->p[1][3] = 0.2f + float(8 * k) / float(h) + 0.001f;
        else
            p->p[1][0] = 0.7f, p->p[1][2] = 0.7f - float(8 * k) / float(w) - 0.001f;
        const auto out = runNamed(name, w, h, src, p.get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    int64_t sum = 0;
                    for (int d = -k; d <= k; ++d) {
                        const int X = vertical ? x : std::clamp(x + d, 0, w - 1);
                        const int Y = vertical ? std::clamp(y + d, 0, h - 1) : y;
                        sum += at(src, w, X, Y, c);
                    }
                    ASSERT_NEAR(at(out, w, x, y, c), ((65536 / (2 * k + 1)) * (sum >> 8)) >> 8, 2)
                        << x << "," << y << "," << c;
                }
        if (vertical)
            p->p[1][3] = p->p[1][1];
        else
            p->p[1][2] = p->p[1][0];
        const auto same = runNamed(name, w, h, src, p.get());
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(same[i], src[i], 1) << i;
    }
}

// No spin: every sample falls on one point, the pixel itself up to the sine
// table and the truncation, so each result is a source pixel at most one step away.
TEST(GeoMotion, RadialBlurWithoutSpinKeepsEachPixelNearby)
{
    const int w = 61, h = 47;
    const auto src = noisePicture(w, h, 3);
    auto p = motion("RadialBlur");
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.5f;
    const auto out = runNamed("RadialBlur", w, h, src, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int X = x + dx, Y = y + dy;
                    if (X < 0 || Y < 0 || X >= w || Y >= h)
                        continue;
                    found = std::abs(at(out, w, x, y, 0) - at(src, w, X, Y, 0)) <= 1 &&
                            std::abs(at(out, w, x, y, 1) - at(src, w, X, Y, 1)) <= 1 &&
                            std::abs(at(out, w, x, y, 2) - at(src, w, X, Y, 2)) <= 1;
                }
            ASSERT_TRUE(found) << x << "," << y;
        }
    // No samples at all: the source.
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.1f;
    const auto none = runNamed("RadialBlur", w, h, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(none[i], src[i], 1) << i;
}

// The samples follow the circle through the pixel: a picture that depends
// only on the distance from the centre stays nearly as it is, while one that
// depends on the angle is mixed along the arcs.
TEST(GeoMotion, RadialBlurFollowsTheCircle)
{
    const int w = 120, h = 100;
    std::vector<uint16_t> rings(size_t(w) * h * 3), halves(rings.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double r = std::hypot(x - w / 2.0, y - h / 2.0);
            for (int c = 0; c < 3; ++c) {
                rings[(size_t(y) * w + x) * 3 + c] = uint16_t(std::min(65535.0, r * 800.0));
                halves[(size_t(y) * w + x) * 3 + c] = y < h / 2 ? 60000 : 0;
            }
        }
    auto p = motion("RadialBlur");
    p->p[0][0] = 0.5f; // 100 samples
    p->p[1][0] = 0.1f; // about 0.4 x 0.5 x 2.5 = 0.5 radian
    const auto r = runNamed("RadialBlur", w, h, rings, p.get());
    for (int y = 10; y < h - 10; ++y)
        for (int x = 10; x < w - 10; ++x)
            ASSERT_NEAR(at(r, w, x, y, 0), at(rings, w, x, y, 0), 1600) << x << "," << y;
    const auto m = runNamed("RadialBlur", w, h, halves, p.get());
    // Beside the centre on the dividing rows the arcs turn clockwise on the
    // screen: right of the centre into the dark lower half, left of it into
    // the bright upper half; the mirrored pixels stay in their own half.
    EXPECT_LT(at(m, w, w / 2 + 30, h / 2 - 1, 0), 30000);
    EXPECT_EQ(at(m, w, w / 2 + 30, h / 2, 0), 0);
    EXPECT_GT(at(m, w, w / 2 - 30, h / 2, 0), 30000);
    EXPECT_NEAR(at(m, w, w / 2 - 30, h / 2 - 1, 0), 60000, 1);
}

} // namespace

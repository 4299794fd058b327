// Rotation, straightening, perspective, keystone and cyclic shift.
#include "geo_fixture.h"

#include <cmath>

namespace
{

using namespace geotest;

// Each pixel against the source sampled where the turn by `degrees` (and the
// scale 0.9995 / zoom) about the middle puts it; 0 where that lies outside.
void expectTurn(const std::vector<uint16_t>& out, const std::vector<uint16_t>& src, int w, int h, float degrees,
                float zoom, int tolerance)
{
    const float a = degrees * 3.14159265f / 180.0f, cx = w / 2.0f, cy = h / 2.0f;
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; x += 5) {
            const float dx = (x - cx) * 0.9995f / zoom, dy = (y - cy) * 0.9995f / zoom;
            const float X = cx + dx * std::cos(a) - dy * std::sin(a), Y = cy + dx * std::sin(a) + dy * std::cos(a);
            if (X < 0.5f || Y < 0.5f || X > w - 1.5f || Y > h - 1.5f)
                continue; // near the border the table angle may tip it either way
            const VX_float3 e = VX_tex2D16intBilinear(w, h, src.data(), X, Y);
            ASSERT_NEAR(at(out, w, x, y, 0), e.r * 65535.0f, tolerance) << x << "," << y;
            ASSERT_NEAR(at(out, w, x, y, 1), e.g * 65535.0f, tolerance) << x << "," << y;
        }
}

TEST(GeoRotate, NeutralScalesAndEndsTurnByHalf)
{
    const int w = 200, h = 120;
    const auto src = ramps(w, h);
    auto p = params(op("Rotate"));
    p->p[0][0] = 0.5f, p->p[1][0] = 0.5f, p->p[2][0] = 0.0f, p->p[3][0] = p->p[3][1] = 0.5f;
    const auto neutral = runNamed("Rotate", w, h, src, p.get());
    EXPECT_EQ(blackPixels(neutral), 0);
    expectTurn(neutral, src, w, h, 0.0f, 1.0f, 12);
    // A block without a preview scaling factor turns the same way.
    p->previewscalingfactor = 0.0f;
    EXPECT_EQ(runNamed("Rotate", w, h, src, p.get()), neutral);

    p->p[0][0] = 0.0f;
    const auto half = runNamed("Rotate", w, h, src, p.get());
    expectTurn(half, src, w, h, 180.0f, 1.0f, 12);
    p->p[0][0] = 1.0f;
    expectTurn(runNamed("Rotate", w, h, src, p.get()), src, w, h, 180.0f, 1.0f, 12);
    // Zoom 1 doubles.
    p->p[0][0] = 0.5f;
    p->p[2][0] = 1.0f;
    expectTurn(runNamed("Rotate", w, h, src, p.get()), src, w, h, 0.0f, 2.0f, 12);
}

// The twist is divided by the preview scaling factor: half the control on a
// half-size preview turns like the whole control at full size.
TEST(GeoRotate, TwistFollowsThePreviewScale)
{
    const int w = 90, h = 70;
    const auto src = testpics::pattern(w, h);
    auto p = params(op("Rotate"));
    p->p[0][0] = 0.5f, p->p[2][0] = 0.0f, p->p[3][0] = p->p[3][1] = 0.5f;
    p->p[1][0] = 0.25f;
    p->previewscalingfactor = 0.5f;
    const auto preview = runNamed("Rotate", w, h, src, p.get());
    p->p[1][0] = 0.0f;
    p->previewscalingfactor = 1.0f;
    EXPECT_EQ(runNamed("Rotate", w, h, src, p.get()), preview);
    // Near the centre the twist hardly turns, far out it does.
    p->p[1][0] = 0.5f;
    const auto plain = runNamed("Rotate", w, h, src, p.get());
    EXPECT_EQ(at(preview, w, 45, 35, 0), at(plain, w, 45, 35, 0));
    EXPECT_NE(at(preview, w, 5, 5, 0), at(plain, w, 5, 5, 0));
}

TEST(GeoHorizon, EndsTurnByTenDegrees)
{
    const int w = 240, h = 160;
    const auto src = ramps(w, h);
    auto p = params(op("Horizon"));
    p->p[1][0] = 0.0f;
    for (float control : {0.0f, 1.0f}) {
        p->p[0][0] = control;
        const auto out = runNamed("Horizon", w, h, src, p.get());
        expectTurn(out, src, w, h, control == 0.0f ? 10.0f : -10.0f, 1.0f, 12);
        EXPECT_GT(blackPixels(out), 0); // the corners
        EXPECT_EQ(at(out, w, 0, 0, 0), 0);
    }
    // A zoom hides the corners.
    p->p[1][0] = 0.3f;
    EXPECT_EQ(blackPixels(runNamed("Horizon", w, h, src, p.get())), 0);
}

TEST(GeoPerspective, NeutralKeepsThePictureAndUndefinedIsBlack)
{
    const int w = 57, h = 43;
    const auto src = testpics::pattern(w, h);
    auto p = params(op("Perspective"));
    p->p[0][0] = p->p[1][0] = 0.5f, p->p[2][0] = 0.0f;
    EXPECT_EQ(runNamed("Perspective", w, h, src, p.get()), src);
    // V = 5: the logarithm has no value in the upper rows.
    p->p[0][0] = -4.5f;
    const auto cut = runNamed("Perspective", w, h, src, p.get());
    EXPECT_EQ(at(cut, w, 20, 0, 0), 0);
    EXPECT_NE(at(cut, w, 20, h - 1, 0), 0);
    EXPECT_GT(blackPixels(cut), 0);
}

// The vertical keystone at its end keeps the top row, spreads the middle
// half of the bottom row and never samples outside.
TEST(GeoTrapez, FullKeystoneKeepsTheTopRowWithoutBlack)
{
    const int w = 80, h = 60;
    const auto src = ramps(w, h);
    auto p = params(op("Trapez"));
    p->p[0][0] = 1.0f, p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.5f;
    const auto out = runNamed("Trapez", w, h, src, p.get());
    EXPECT_EQ(blackPixels(out), 0);
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(at(out, w, x, 0, c), at(src, w, x, 0, c)) << x;
    // Bottom row: the middle half of its source row.
    EXPECT_GT(at(out, w, 0, h - 1, 0), at(src, w, w / 4 - 2, h - 1, 0));
    EXPECT_LT(at(out, w, w - 1, h - 1, 0), at(src, w, 3 * w / 4 + 2, h - 1, 0));
    for (float v : {0.0f, 1.0f}) {
        p->p[0][0] = p->p[1][0] = p->p[2][0] = p->p[3][0] = v;
        EXPECT_EQ(blackPixels(runNamed("Trapez", w, h, src, p.get())), 0) << v;
    }
}

// Shift 0 or 1: exactly half the picture, wrapped.
TEST(GeoOffset, EndsShiftByHalfCyclically)
{
    const int w = 40, h = 26;
    const auto src = testpics::pattern(w, h);
    for (float v : {0.0f, 1.0f})
        for (float opacity : {100.0f, 99.9f}) {
            auto p = params(op("Offset"));
            p->p[0][0] = p->p[1][0] = v;
            p->p[2][1] = opacity;
            const auto out = runNamed("Offset", w, h, src, p.get());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const float s = at(src, w, (x + w / 2) % w, (y + h / 2) % h, c);
                        // 99.9 %: a thousandth of the unshifted pixel stays
                        const float e = opacity < 100.0f ? s * 0.999f + at(src, w, x, y, c) * 0.001f : s;
                        ASSERT_NEAR(at(out, w, x, y, c), e, opacity < 100.0f ? 1.5f : 0.0f) << x << "," << y;
                    }
        }
}

} // namespace

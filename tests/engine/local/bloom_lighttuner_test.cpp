// Image bloom and light tuner.
#include "local/VX_calc_local_tone.h"
#include "local/VX_local_frame.h"
#include "local_fixture.h"

#include "VX_init.h"
#include "VX_math.h"

#include <cmath>

namespace
{

using namespace localtest;

// Rows of the bloom filter: radius, strength, colour temperature position, curve 3, combo 4. The
// temperature slider pushes curve and combo one row further down than in the curve filters.
std::unique_ptr<VX_Params> bloomBlock(float radius, float strength, float kelvinPosition, float curve = 1.0f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[2][0] = kelvinPosition;
    flatSpline(*p, 3, curve);
    combo(*p, 4, 0.0f, 100.0f);
    hostKernel(*p);
    return p;
}

// Either setting alone has to switch the bloom off, so each pair zeroes one and leaves the other
// at work. The tolerance of 1 covers the trip through float and back.
TEST(ImageBloom, StrengthZeroOrCurveZeroKeepsThePicture)
{
    const Picture src = testpics::pattern(12, 8);
    for (auto [strength, curve] : {std::pair{0.0f, 1.0f}, std::pair{0.9f, 0.0f}}) {
        auto p = bloomBlock(0.01f, strength, 0.4f, curve);
        const Picture out = runDriver(VX_calcPixelImageBloom, src, 12, 8, p.get());
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], float(src[i]) * VX_LOCAL_INV65535 * 65535.0f, 1.0f) << i;
    }
}

// Radius 0: a 3 x 3 kernel with weight 1 at the centre and exp(-1) around it.
TEST(ImageBloom, ThreeByThreeKernelByHand)
{
    // Nine pixels row by row. The centre is pixel 4, samples 12 to 14: 25000, 20000, 15000.
    Picture src = {10000, 12000, 9000,  20000, 22000, 21000, 5000, 6000,  7000,  30000, 31000, 29000, 25000, 20000,
                   15000, 40000, 41000, 39000, 1000,  2000,  3000, 50000, 52000, 51000, 8000,  16000, 24000};
    const float strength = 0.8f, kelvin = 0.3f;
    float t[3];
    // The slider spans 1000 to 16500 K; 0.3 gives 5650 K.
    VX_UI_GetRGBFromTemperatur(&t[0], &t[1], &t[2], kelvin * 15500.0f + 1000.0f);
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        auto p = bloomBlock(0.0f, strength, kelvin);
        if (full)
            p->p[4][1] = 99.9999f;
        const Picture out = runDriver(VX_calcPixelImageBloom, src, 3, 3, p.get());
        double sw = 0, sl = 0;
        for (int i = 0; i < 9; ++i) {
            // Edge and corner neighbours share one weight, so the sum of weights is 1 + 8 exp(-1),
            // about 3.94.
            const double wt = i == 4 ? 1.0 : VX_exp_table[65535];
            sw += wt;
            sl += wt * lum14(*p, &src[size_t(i) * 3]);
        }
        const double e = sl / sw / 65535.0;
        const int k = lum14(*p, &src[12]);
        // M mixes the centre's own colour over its luminance (c Q) with plain white (1 - M). The
        // 0.001 keeps Q finite for a black centre.
        const double M = VX_sqrt_table[k], Q = 1.0 / (k / 65535.0 + 0.001);
        // B - t[ch] is the tint's gain, lowest for the channel with the largest t. With t = 1,
        // 0.8, 0.6, B is about 2.4 / 3 + 1 = 1.8 and the gains are 0.8, 1.0 and 1.2.
        const double B = 1.0 + (t[0] + t[1] + t[2]) * 0.33333;
        // Half the slider: 0.8 gives 0.4, so the centre keeps 60 % of itself and gains 0.4 of the
        // glow 1.7 g^2.
        const double s = strength * 0.5;
        for (int ch = 0; ch < 3; ++ch) {
            const double c = src[12 + ch] / 65535.0;
            const double g = e * (c * M * Q + (1.0 - M)) * (B - t[ch]);
            const double b = c * (1.0 - s) + 1.7 * g * g * s;
            EXPECT_NEAR(out[12 + ch], std::min(1.0, b) * 65535.0, 3.0) << ch;
        }
    }
}

// Row 2 holds both light coordinates. The radius is worked out from row 0, so that row must be
// filled before the kernel table is built.
std::unique_ptr<VX_Params> tunerBlock(float exponent, float lightX, float lightY, float radius = 0.02f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = exponent;
    p->p[2][0] = lightX;
    p->p[2][1] = lightY;
    combo(*p, 3, 0.0f, 100.0f);
    VX_setKernelSuperquadricTable(VX_LightTunerRadius(p.get()), p.get());
    return p;
}

TEST(LightTuner, FlatAreasByTheLightsDirection)
{
    struct Case {
        const char* what;
        float exponent, x, y, factor;
    };
    const float edge = 0.1f / std::sqrt(0.0725f); // the cosine with the light at the right edge
    // The factors follow cos^n (0.5 n + 1) with n = 2 setting + 0.001. Setting 0.4995 makes n = 1,
    // and the edge light's cosine is 0.1 / sqrt(0.25^2 + 0.1^2) = 0.371, so the factor is 0.557.
    const Case cases[] = {
        {"light above, exponent setting 0", 0.0f, 0.5f, 0.5f, 1.0005f},
        {"light above, exponent setting 1", 1.0f, 0.5f, 0.5f, 2.001f * 0.5f + 1.0f},
        {"light at the right edge, exponent 1", 0.4995f, 1.0f, 0.5f, edge * 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool full : {false, true}) {
            auto p = tunerBlock(c.exponent, c.x, c.y);
            if (full)
                p->p[3][1] = 99.9999f;
            const Picture out =
                runDriver(VX_calcPixelLightTuner, solidPicture(8, 8, 30000, 20000, 10000), 8, 8, p.get());
            // Pixel 27 lies at x 3, y 3. The largest expectation is 30000 * 2.0005 = 60015, so no
            // case reaches the clamp.
            EXPECT_NEAR(out[3 * 27], std::min(65535.0f, 30000.0f * c.factor), 3.0f);
            EXPECT_NEAR(out[3 * 27 + 2], std::min(65535.0f, 10000.0f * c.factor), 3.0f);
        }
    }
}

// A relief rising to the right faces a light from the left.
TEST(LightTuner, SlopesFaceTheLight)
{
    const int w = 16, h = 8;
    Picture ramp(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ramp[(size_t(y) * w + x) * 3 + c] = uint16_t(10000 + 3000 * x);
    // The two blocks differ in the light's x only, so the difference between the pictures comes
    // from the slope.
    auto left = tunerBlock(0.5f, 0.0f, 0.5f, 0.06f);
    auto right = tunerBlock(0.5f, 1.0f, 0.5f, 0.06f);
    const Picture lit = runDriver(VX_calcPixelLightTuner, ramp, w, h, left.get());
    const Picture dark = runDriver(VX_calcPixelLightTuner, ramp, w, h, right.get());
    const size_t mid = (size_t(4) * w + 8) * 3;
    EXPECT_GT(lit[mid], dark[mid] + 1000);
}

// The fraction times 50 is held to 1..50: 0.5 gives 25, while 30 and -1 end at the limits.
TEST(LightTuner, RadiusHeldToTheKernel)
{
    auto p = hostBlock();
    for (auto [fraction, radius] :
         {std::pair{0.0f, 1}, std::pair{0.5f, 25}, std::pair{1.0f, 50}, std::pair{30.0f, 50}, std::pair{-1.0f, 1}}) {
        p->p[0][0] = fraction;
        EXPECT_EQ(VX_LightTunerRadius(p.get()), radius) << fraction;
    }
    // A larger unit multiplier must not lift the radius above 50 either.
    p->unit_kernel_multiplier = 4.0f;
    p->p[0][0] = 1.0f;
    EXPECT_EQ(VX_LightTunerRadius(p.get()), 50);
}

} // namespace

// Saturation by colour family.
#include "geometry/geo_fixture.h"
#include "painting/VX_calc_paint.h"

#include <cmath>

namespace
{

using namespace geotest;
using tonetest::through;

// The colour-family change of one colour 0..1 as written down for the filter.
float3 familyReference(const VX_Params& p, float3 c, bool brightness)
{
    // Row i is a reference colour that belongs to exponent e[i] and control p[i][0], so the two
    // tables and the parameter rows must keep the same order.
    static const float ref[8][3] = {{1, 0.01f, 0.01f}, {1, 0.5f, 0.01f},  {1, 1, 0.01f}, {0.01f, 1, 0.01f},
                                    {0.01f, 1, 1},     {0.01f, 0.01f, 1}, {1, 0.01f, 1}, {1, 0.05f, 0.5f}};
    static const float e[8] = {4, 12, 12, 3, 7, 2, 12, 12};
    // The added 0.001 keeps black from being normalised as a zero vector. Black then counts as an
    // even grey direction.
    const float3 n = VX_normalize({c.x + 0.001f, c.y + 0.001f, c.z + 0.001f});
    float M = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const float3 r = VX_normalize({ref[i][0], ref[i][1], ref[i][2]});
        // s is 1 when the colour points the same way as the reference and falls by a third of the
        // summed channel distance.
        const float s = 1.0f - 0.3333f * (std::fabs(n.x - r.x) + std::fabs(n.y - r.y) + std::fabs(n.z - r.z));
        // A control of 0.5 gives weight 0, 0 gives -1 and 1 gives +1. A larger exponent narrows
        // the family.
        M += (2.0f * p.p[i][0] - 1.0f) * std::pow(s, e[i]);
    }
    float V = std::max({c.x, c.y, c.z});
    float d = V - std::min({c.x, c.y, c.z});
    // Greys get a spread of 0.001 so that the hue division below stays defined. This is also why a
    // neutral run still lowers two of their channels.
    if (d <= 0.0f)
        d = 0.001f;
    float S = d / V, h = 0.0f;
    if (V <= 0.0f) {
        S = 0.0f;
        V = 0.0f;
    } else {
        // On a tie red wins before green. Only the red branch can go negative: x = -0.5 is -30
        // degrees, which wraps to 330 and gives h = 5.5.
        float x = V == c.x ? (c.y - c.z) / d : V == c.y ? (c.z - c.x) / d + 2.0f : (c.x - c.y) / d + 4.0f;
        float deg = 60.0f * x;
        if (deg < 0.0f)
            deg += 360.0f;
        h = deg / 60.0f;
    }
    // The root lets weakly saturated colours move more than in proportion: S = 0.25 with M = 0.2
    // becomes 0.35.
    S = std::clamp(S + std::sqrt(S) * M, 0.001f, 1.0f);
    if (brightness)
        V = std::clamp(V - 0.5f * M, 0.001f, 1.0f);
    const float i = std::floor(h), f = h - i;
    const float pp = V * (1 - S), q = V * (1 - S * f), t = V * (1 - S * (1 - f));
    switch (int(i)) {
    case 0:
        return {V, t, pp};
    case 1:
        return {q, V, pp};
    case 2:
        return {pp, V, t};
    case 3:
        return {pp, q, V};
    case 4:
        return {t, pp, V};
    case 5:
        return {V, pp, q};
    // Sectors run from 0 to 5. A hue outside them returns the input and drops the changed S and V.
    default:
        return c;
    }
}

std::unique_ptr<VX_Params> families(float value)
{
    auto p = block(8);
    for (int i = 0; i < 8; ++i)
        p->p[i][0] = value;
    return p;
}

TEST(ColourFamily, NeutralKeepsColoursAndLowersGreysByAThousandth)
{
    const int w = 31, h = 17;
    auto src = testpics::pattern(w, h);
    for (size_t i = 0; i < 30; i += 3) // grey pixels
        src[i + 1] = src[i + 2] = src[i];
    auto p = families(0.5f);
    const auto out = runNamed("ColorPalette", w, h, src, p.get());
    for (size_t i = 30; i < src.size(); ++i)
        ASSERT_NEAR(out[i], src[i], 1) << i;
    // For a grey v, S is 0.001 / v and the hue is 0, so red keeps V while green and blue become V
    // (1 - S) = v - 0.001.
    for (size_t i = 0; i < 30; i += 3) {
        const float v = float(src[i]) * VX_UNIT16;
        EXPECT_EQ(out[i], through(src[i]));
        EXPECT_NEAR(out[i + 1], (v - 0.001f) * 65535.0f, 1.0f);
        EXPECT_NEAR(out[i + 2], (v - 0.001f) * 65535.0f, 1.0f);
    }
}

TEST(ColourFamily, RedAtOneFollowsTheFormula)
{
    const int w = 64, h = 40;
    const auto src = testpics::pattern(w, h);
    auto p = families(0.5f);
    p->p[0][0] = 1.0f;
    const auto out = runNamed("ColorPalette", w, h, src, p.get());
    int exact = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        const float3 e = familyReference(*p, VX_pixelIn(&src[i]), false);
        const uint16_t ex[3] = {VX_unitTo16(e.x), VX_unitTo16(e.y), VX_unitTo16(e.z)};
        for (int c = 0; c < 3; ++c) {
            // The tolerance only reports the first large miss by its pixel. The count after the
            // loop demands equality in every channel.
            ASSERT_NEAR(out[i + c], ex[c], 1) << i / 3;
            exact += out[i + c] == ex[c];
        }
    }
    EXPECT_EQ(exact, int(src.size()));
    // A saturated red gains, a nearly grey pixel barely moves.
    const auto red = runNamed("ColorPalette", 1, 1, {40000, 20000, 20000}, p.get());
    // Here M is about 0.205, S rises from 0.5 to about 0.645, and green falls to about 40000 x
    // 0.355 = 14200. For the near grey below, S only reaches about 0.005.
    EXPECT_LT(red[1], 20000 - 3000);
    const auto grey = runNamed("ColorPalette", 1, 1, {40100, 40000, 40000}, p.get());
    EXPECT_GT(grey[1], 40000 - 1000);
}

// Black moves with the spectrum: a negative weight lightens it to 0.5 |M|.
TEST(ColourFamily, SpectrumLightensBlack)
{
    auto p = families(0.0f);
    const auto out = runNamed("ColorSpectrum", 2, 1, {0, 0, 0, 0, 0, 0}, p.get());
    const float3 e = familyReference(*p, {0, 0, 0}, true);
    EXPECT_GT(e.x, 0.1f);
    // V becomes 0.5 |M| and S is clamped up to 0.001, so red ends slightly above the other two
    // channels and each is compared on its own.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out[size_t(c)], VX_unitTo16(c == 0 ? e.x : c == 1 ? e.y : e.z));
    // Palette leaves black black.
    EXPECT_EQ(runNamed("ColorPalette", 2, 1, {0, 0, 0, 0, 0, 0}, p.get()), std::vector<uint16_t>(6, 0));
}

TEST(ColourFamily, FullAndReducedAgreeUnderAFullOpacityShape)
{
    const Picture pic = tonetest::mergedPicture("hdr/park.exr");
    ASSERT_FALSE(pic.rgb.empty());
    for (const char* name : {"ColorPalette", "ColorSpectrum"}) {
        auto p = families(0.5f);
        p->p[0][0] = 0.9f, p->p[3][0] = 0.1f, p->p[5][0] = 0.8f;
        const auto reduced = runNamed(name, pic.w, pic.h, pic.rgb, p.get());
        EXPECT_NE(reduced, pic.rgb);
        // Row 8 lies behind the eight family rows, so the colour controls stay as they were for
        // the reduced run.
        p->p[8][1] = 99.999f; // the full task with the same floats
        const auto full = runNamed(name, pic.w, pic.h, pic.rgb, p.get());
        for (size_t i = 0; i < full.size(); ++i)
            ASSERT_NEAR(full[i], reduced[i], 2) << name << " " << i;
        // The controls run from 0.2 to 0.76 and cross 0.5 after the fourth row, so negative and
        // positive weights act together.
        const tonetest::Operator op{name, 8, [](VX_Params& q) {
                                        for (int i = 0; i < 8; ++i)
                                            q.p[i][0] = 0.2f + 0.08f * float(i);
                                    }};
        for (bool blend : {false, true}) {
            const auto one = tonetest::runByName(op, pic, 1, blend, false);
            EXPECT_EQ(tonetest::runByName(op, pic, 4, blend, false), one) << name;
            EXPECT_EQ(tonetest::runByName(op, pic, 4, blend, true), one) << name;
        }
    }
}

} // namespace

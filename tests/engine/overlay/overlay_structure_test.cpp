// Texture structures and texture pictures: their formulas on flat pictures
// and flat textures, the neutral controls, the vignette mapping and the projection.
#include "overlay_fixture.h"

#include <cmath>

namespace
{

using namespace overlaytest;

constexpr int kW = 24, kH = 18;
constexpr uint16_t kV = 40000;

// An 8-bit sample as the samplers read it.
float texel8(int v) { return float(v * 256) / 65535.0f; }

// A flat picture under a flat texture (slopes at mid-grey, height h): the
// picture is not shifted, only scaled by each overlay's factor.
TEST(TextureStructures, FlatPictureScaledByTheRelief)
{
    const int h8 = 200;
    const float t = texel8(h8), mid = texel8(128);
    const float S = float(kV) * VX_UNIT16;
    const struct {
        const char* name;
        std::function<void(VX_Params&)> set;
        float factor;
    } cases[] = {
        {"StructureCloth", [](VX_Params& p) { p.p[1][0] = 0.3f, p.p[2][0] = 0.0f, p.p[3][0] = 0.7f; }, 1.0f},
        {"StructureCloth", [](VX_Params& p) { p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[3][0] = 0.7f; },
         1.8f * t * 0.5f + 0.5f},
        {"StructureCrack", [](VX_Params& p) { p.p[1][0] = 1.0f, p.p[2][0] = 1.0f, p.p[3][0] = 0.2f; }, 1.8f * t},
        {"StructureLinen", [](VX_Params& p) { p.p[1][0] = 0.0f, p.p[2][0] = 0.25f, p.p[3][0] = 1.0f; },
         1.8f * t * 0.25f + 0.75f},
        {"StructureStone", [](VX_Params& p) { p.p[1][0] = 0.5f, p.p[2][0] = 0.6f, p.p[3][0] = 0.5f, p.p[4][0] = 0.3f; },
         2.5f * t * 0.6f + 0.4f},
        {"StructurePaper",
         [](VX_Params& p) { p.p[1][0] = 0.5f, p.p[2][0] = 0.4f, p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.0f; },
         1.5f * 0.4f * t + 0.6f},
        {"StructurePuzzle", [](VX_Params& p) { p.p[1][0] = 0.5f, p.p[2][0] = 0.0f, p.p[3][0] = 0.9f; }, 1.2f},
        {"StructureMetal",
         [](VX_Params& p) { p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.0f, p.p[4][0] = p.p[4][1] = 0.5f; },
         0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Overlay& o = find(c.name);
        const TextureSlot tex(o.lastSlot(), 13, 11, false, [&](int, int, int ch) { return ch == 1 ? h8 : 128; });
        auto p = params(o);
        c.set(*p);
        float expect = S * c.factor;
        if (std::string(c.name) == "StructureMetal") {
            // Straight light on a flat texel: light 1; k = 0.2, height g lifts towards white.
            const float k = 0.2f, g = 2.0f * t - 1.0f, b = std::sqrt(k), a = std::sqrt(k / 0.4f);
            const float shade = a + k * g + (1.0f - k);
            expect = ((1.0f - g * b) * S + g * b) * shade;
        }
        const auto out = runNamed(o.name, kW, kH, solidPicture(kW, kH, kV, kV, kV), p.get());
        const float want = std::min(65535.0f, 65535.0f * expect);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], want, c.name == std::string("StructureMetal") ? 3.0f : 1.0f) << i;
        (void)mid;
    }
}

// Strength and shift 0: the picture comes back through the float conversion;
// the wave and metal with strength 0 and straight light likewise.
TEST(TextureStructures, NeutralControlsKeepThePicture)
{
    const AllTextures textures;
    const auto src = testpics::pattern(kW, kH);
    std::vector<uint16_t> expect(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        expect[i] = through(src[i]);
    const struct {
        const char* name;
        std::function<void(VX_Params&)> set;
    } cases[] = {
        {"StructureCloth", [](VX_Params& p) { p.p[2][0] = 0.0f, p.p[3][0] = 0.0f; }},
        {"StructureStone", [](VX_Params& p) { p.p[2][0] = 0.0f, p.p[3][0] = 0.0f; }},
        {"StructureVignette", [](VX_Params& p) { p.p[1][0] = 0.5f; }},
        {"StructureFilmframe", [](VX_Params& p) { p.p[1][0] = 0.0f; }},
        {"Flags", [](VX_Params& p) { p.p[1][0] = 0.0f; }},
        {"Motiv", [](VX_Params& p) { p.p[1][0] = 0.0f; }},
        {"HWMotiv", [](VX_Params& p) { p.p[1][0] = 0.0f; }},
    };
    for (const auto& c : cases) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (full ? " full" : " reduced"));
            const Overlay& o = find(c.name);
            auto p = params(o);
            c.set(*p);
            if (full)
                p->p[o.layerRow][1] = 99.99f;
            const auto out = runNamed(o.name, kW, kH, src, p.get());
            // The reduced vignette multiplies the 16-bit value itself: no float round trip.
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_NEAR(out[i], expect[i], full ? 2 : 1) << i;
        }
    }
}

// Flags at strength 1 show only the flag, stretched over the picture.
TEST(TexturePictures, FlagsAtFullStrengthShowTheFlag)
{
    const TextureSlot flag(391, kW, kH, false, [](int x, int y, int c) { return (x * 10 + y * 3 + c * 50) & 255; });
    auto p = params(find("Flags"));
    p->p[1][0] = 1.0f;
    const auto out = runNamed("Flags", kW, kH, testpics::pattern(kW, kH), p.get());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(at(out, kW, x, y, c), ((x * 10 + y * 3 + c * 50) & 255) * 256, 1) << x << "," << y;
}

// Bend 0 maps the texture linearly: the picture's left and right edge show
// the texture at 1/8 and 7/8 of its width; strength 1 (k = 2) turns a texel t
// into the factor 2t - 1.
TEST(TexturePictures, VignetteStructureMapsTheCentralThreeQuarters)
{
    const int tw = 80;
    const TextureSlot mask(260, tw, 40, false, [](int x, int, int) { return x * 3; });
    const int w = 64, h = 32;
    auto p = params(find("StructureVignette"));
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    const auto out = runNamed("StructureVignette", w, h, solidPicture(w, h, kV, kV, kV), p.get());
    auto expect = [&](float tx) {
        const float t = texel8(int(tx) * 3) + (tx - std::floor(tx)) * (texel8(int(tx) * 3 + 3) - texel8(int(tx) * 3));
        return std::max(0.0f, float(kV) * (1.0f - 2.0f * (1.0f - t)));
    };
    EXPECT_NEAR(at(out, w, 0, h / 2, 1), expect(0.125f * tw), 40.0f);
    EXPECT_NEAR(at(out, w, w / 2, h / 2, 1), expect(0.5f * tw), 40.0f);
    EXPECT_LT(at(out, w, 0, h / 2, 1), at(out, w, w - 1, h / 2, 1));
}

// Black depth with the depth slider at 1: the picture stays in place, mixed
// with the backdrop red by the weight a = 0.1 + 0.8 x slider. The position
// (x / W - 0.5) + 0.5 can land a float step short of the pixel, which the
// 1/16384 weights turn into a few units on this noisy picture.
TEST(TexturePictures, ProjectionWithBlackDepthMixesByTheWeight)
{
    const TextureSlot obscura(345, 16, 16, false, [](int, int, int c) { return c == 0 ? 100 : 0; });
    const auto src = testpics::pattern(kW, kH);
    for (float weight : {0.0f, 0.5f, 1.0f}) {
        auto p = params(find("StructureProjection"));
        p->p[1][0] = weight;
        p->p[2][0] = 1.0f;
        p->p[3][0] = 0.0f;
        const auto out = runNamed("StructureProjection", kW, kH, src, p.get());
        const float a = 0.1f + 0.8f * weight;
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], 65535.0f * (a * float(src[i]) * VX_UNIT16 + (1.0f - a) * texel8(100)), 8.0f)
                << weight << " " << i;
    }
    // The mirror turns the picture by half a turn.
    auto p = params(find("StructureProjection"));
    p->p[1][0] = 1.0f;
    p->p[2][0] = 1.0f;
    p->p[3][0] = 1.0f;
    const auto out = runNamed("StructureProjection", kW, kH, src, p.get());
    const float a = 0.9f;
    EXPECT_NEAR(at(out, kW, kW - 1, kH - 1, 0),
                65535.0f * (a * float(at(src, kW, 1, 1, 0)) * VX_UNIT16 + 0.1f * texel8(100)), 8.0f);
}

} // namespace

// Brush painting and watercolour with brushes of the texture library.
#include "painting/painters_fixture.h"

namespace
{

using namespace painterstest;
using geotest::noisyRamps;

// Colour strength 0 mixes every stamp with the work picture itself: the
// picture comes back (no wax asked for).
TEST(BrushPainting, ColourStrengthZeroReturnsTheSource)
{
    const Slots slots;
    const auto pic = noisyRamps(50, 34, 2);
    auto p = params("Paintbrush");
    p->p[3][0] = 0.0f;
    p->p[5][0] = 0.0f;
    EXPECT_EQ(run("Paintbrush", pic.w, pic.h, pic.rgb, p.get()), pic.rgb);
    p->p[3][0] = 1.0f;
    EXPECT_NE(run("Paintbrush", pic.w, pic.h, pic.rgb, p.get()), pic.rgb);
}

// The wax pass runs only above 0.01; the variation picks another stroke layout.
TEST(BrushPainting, WaxThresholdAndVariation)
{
    const Slots slots;
    const auto pic = noisyRamps(48, 40, 8);
    auto p = params("Paintbrush");
    p->p[5][0] = 0.0f;
    const auto plain = run("Paintbrush", pic.w, pic.h, pic.rgb, p.get());
    p->p[5][0] = 0.01f;
    EXPECT_EQ(run("Paintbrush", pic.w, pic.h, pic.rgb, p.get()), plain);
    p->p[5][0] = 0.02f;
    EXPECT_NE(run("Paintbrush", pic.w, pic.h, pic.rgb, p.get()), plain);

    p->p[5][0] = 0.0f;
    p->p[4][0] = 0.5f;
    EXPECT_NE(run("Paintbrush", pic.w, pic.h, pic.rgb, p.get()), plain);
    auto a = params("AquaPaintbrush");
    const auto aqua = run("AquaPaintbrush", pic.w, pic.h, pic.rgb, a.get());
    a->p[6][0] = 0.5f;
    EXPECT_NE(run("AquaPaintbrush", pic.w, pic.h, pic.rgb, a.get()), aqua);
}

// Watercolour starts on white paper: what no stamp reaches stays white; a
// brush that covers its whole texture reaches every pixel.
TEST(BrushPainting, WatercolourPaperStaysWhereNoStampReaches)
{
    const Slots slots;
    const int w = 40, h = 30;
    const auto dark = solidPicture(w, h, 9000, 7000, 5000);
    auto p = params("AquaPaintbrush");
    installBrush(kAquaSlot, kTextureSize, 100.0f, 3); // mask 3: no texel belongs to the brush
    EXPECT_EQ(run("AquaPaintbrush", w, h, dark, p.get()), solidPicture(w, h, 65535, 65535, 65535));

    installBrush(kAquaSlot, kTextureSize, 100.0f);
    const auto out = run("AquaPaintbrush", w, h, dark, p.get());
    for (size_t i = 0; i < out.size(); i += 3)
        ASSERT_LT(out[i], 65535) << i / 3;

    // A small disc brush leaves paper between the stamps of the finest pass.
    installBrush(kAquaSlot, kTextureSize, 1.0f);
    const auto sparse = run("AquaPaintbrush", w, h, dark, p.get());
    int white = 0;
    for (size_t i = 0; i < sparse.size(); i += 3)
        white += sparse[i] == 65535 && sparse[i + 1] == 65535 && sparse[i + 2] == 65535;
    EXPECT_GT(white, 0);
    EXPECT_LT(white, w * h);
}

} // namespace

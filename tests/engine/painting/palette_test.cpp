// Block palette, error-diffusion dither, hue turn by luminance and pop-art tiles.
#include "geometry/geo_fixture.h"
#include "painting/VX_calc_paint.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{

using namespace geotest;

// Entries are 8-bit RGB and are written to the picture times 256, so white becomes 65280 and not
// 65535. The order matters for ties, where the model keeps the lower index.
const int kPal[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178},
                         {111, 61, 134},  {88, 141, 67},   {53, 40, 121},  {184, 199, 111},
                         {111, 79, 37},   {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
                         {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149}};

// The tests pick operators by position: 0 is C64, 1 DitherFS, 2 Psycho and 3 Popart. A new entry
// belongs at the end, and the loop over four operators in the last test must grow with it. The
// number after each name is the row where the layer settings start, just behind the control rows.
const std::vector<Operator>& paletteOps()
{
    static const std::vector<Operator> ops = {
        {"C64", 1, [](VX_Params& p) { p.p[0][0] = 0.3f; }},
        {"DitherFS", 1, [](VX_Params& p) { p.p[0][0] = 0.9f; }},
        {"Psycho", 4,
         [](VX_Params& p) {
             p.p[0][0] = 0.7f, p.p[1][0] = 0.6f, p.p[2][0] = 0.3f;
             // Six points as pairs of position and value, the positions rising from 0 to 1 in
             // steps of 0.2. They fill the first twelve columns of row 3.
             const float curve[12] = {0, 0.2f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.9f, 0.8f, 0.7f, 1, 0.6f};
             std::copy(curve, curve + 12, p.p[3]);
         }},
        {"Popart", 5,
         [](VX_Params& p) {
             p.p[0][0] = 0.25f, p.p[1][0] = 0.6f, p.p[2][0] = 0.55f, p.p[3][0] = 0.2f, p.p[4][0] = 0.6f;
         }},
    };
    return ops;
}

std::unique_ptr<VX_Params> opParams(int which)
{
    auto p = tonetest::block(paletteOps()[size_t(which)].layerRow);
    paletteOps()[size_t(which)].set(*p);
    return p;
}

// The palette picture of blocks b rows by 2b columns, each the nearest entry of its 8-bit mean.
std::vector<uint16_t> paletteModel(const std::vector<uint16_t>& src, int w, int h, int b)
{
    std::vector<uint16_t> out(src.size());
    for (int y0 = 0; y0 < h; y0 += b)
        for (int x0 = 0; x0 < w; x0 += 2 * b) {
            // Blocks at the right and bottom edges are cut to the picture, and the mean divides by
            // the cut size, so a partial block is not darkened.
            const int y1 = std::min(h, y0 + b), x1 = std::min(w, x0 + 2 * b);
            long long sum[3] = {};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += src[(size_t(y) * w + x) * 3 + c];
            const long long n = (long long)(y1 - y0) * (x1 - x0);
            int best = 0, dist = 1 << 30;
            for (int i = 0; i < 16; ++i) {
                int d = 0;
                for (int c = 0; c < 3; ++c) {
                    // The 16-bit mean is cut to an integer first and then reduced to its high
                    // byte: 20000 becomes 78.
                    const int e = int(sum[c] / n >> 8) - kPal[i][c];
                    d += e * e;
                }
                if (d < dist)
                    dist = d, best = i;
            }
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        out[(size_t(y) * w + x) * 3 + c] = uint16_t(kPal[best][c] * 256);
        }
    return out;
}

TEST(C64, BlocksTakeTheNearestPaletteEntry)
{
    const int w = 47, h = 31;
    const auto pic = noisePicture(w, h, 21);
    // Control 0.5 gives blocks of 5 rows by 10 columns. Neither 47 nor 31 is a multiple of that,
    // so cut blocks occur on both edges.
    for (auto [control, b] : {std::pair{0.0f, 1}, std::pair{0.5f, 5}, std::pair{1.0f, 10}}) {
        auto p = opParams(0);
        p->p[0][0] = control;
        EXPECT_EQ(runNamed("C64", w, h, pic, p.get()), paletteModel(pic, w, h, b)) << b;
    }
    auto p = opParams(0);
    EXPECT_EQ(runNamed("C64", 5, 3, solidPicture(5, 3, 65535, 65535, 65535), p.get()),
              solidPicture(5, 3, 65280, 65280, 65280));
    // Half opacity: the palette colour mixed half with the picture.
    p->p[0][0] = 1.0f, p->p[1][1] = 50.0f;
    const auto grey = solidPicture(6, 4, 20000, 20000, 20000);
    const auto mixed = runNamed("C64", 6, 4, grey, p.get());
    // Grey 20000 has the 8-bit mean 78, whose nearest entry is the grey 68 (distance 3 x 10 x 10 =
    // 300). Written as 17408 and mixed half with 20000, it gives about 18704.
    const float pal = float(68 * 256) * VX_UNIT16, own = 20000.0f * VX_UNIT16;
    EXPECT_NEAR(mixed[0], (0.5f * pal + 0.5f * own) * 65535.0f, 1.0f);
}

TEST(C64, RealPictureUsesOnlyThePalette)
{
    const tonetest::Picture pic = tonetest::mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    auto p = opParams(0);
    p->p[0][0] = 0.2f; // b = 2
    const auto out = runNamed("C64", pic.w, pic.h, pic.rgb, p.get());
    EXPECT_EQ(out, paletteModel(pic.rgb, pic.w, pic.h, 2));
    std::set<int> used;
    for (size_t i = 0; i < out.size(); i += 3)
        for (int e = 0; e < 16; ++e)
            if (out[i] == kPal[e][0] * 256 && out[i + 1] == kPal[e][1] * 256 && out[i + 2] == kPal[e][2] * 256)
                used.insert(e);
    // Comparing with the model would also pass on a picture of one colour, so this asks for some
    // variety.
    EXPECT_GE(used.size(), 3u);
}

// Floyd-Steinberg as the dither defines it, without region shapes, at full opacity.
std::vector<uint16_t> ditherModel(const std::vector<uint16_t>& src, int w, int h, float p)
{
    // Two copies are needed: carry gathers the spread errors, while pic keeps the source values of
    // pixels still to come and the results of those already done.
    std::vector<uint16_t> pic = src, carry = src;
    // The number of levels runs from 65535 at p = 0 down to 32 at p = 1. The tiny exponent keeps
    // it low over most of the range: p = 0.9 already gives about 38.9.
    const float L = (1.0f - std::pow(p, 0.001f)) * 65503.0f + 32.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                const float v = float(carry[i]) * VX_UNIT16;
                const float q = float(int(L * v)) * (1.0f / L);
                // The error in steps of 1/512. The level is cut downwards, so the error is not
                // negative; with 32 levels it is at most 15.
                const int E = int((v - q) * 512.0f);
                auto spread = [&](int dx, int dy, int wt) {
                    const size_t j = i + (size_t(dy) * w + dx) * 3;
                    // The share grows with the neighbour's own source value: a neighbour of 20000
                    // with weight 7 and error 15 gains 2100000 >> 11 = 1025. The neighbour lies
                    // ahead in scan order, so pic still holds its source there. The cap stops the
                    // sum from wrapping past 16 bits.
                    carry[j] = uint16_t(std::min(65535, int(carry[j]) + ((int(pic[j]) * wt * E) >> 11)));
                };
                // The guards keep the error from running into the next row at the right edge or
                // past the end of the buffer in the last row.
                if (x < w - 1)
                    spread(1, 0, 7);
                if (y < h - 1) {
                    if (x > 0)
                        spread(-1, 1, 3);
                    spread(0, 1, 5);
                    if (x < w - 1)
                        spread(1, 1, 1);
                }
                pic[i] = uint16_t(std::min(q, 1.0f) * 65535.0f);
            }
    return pic;
}

TEST(DitherFS, DiffusesTheErrorOfItsLevels)
{
    // The one-column picture can pass errors only downwards and the one-row picture only to the
    // right, which tests each edge guard alone.
    for (auto [w, h] : {std::pair{23, 17}, std::pair{1, 12}, std::pair{12, 1}}) {
        const auto pic = noisePicture(w, h, 13);
        for (float p : {1.0f, 0.99999f}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " p " << p);
            auto params = opParams(1);
            params->p[0][0] = p;
            const auto expected = ditherModel(pic, w, h, p);
            EXPECT_EQ(runNamed("DitherFS", w, h, pic, params.get()), expected);
            // In place as the pipeline runs it.
            std::vector<uint16_t> inplace = pic;
            EXPECT_EQ(VX_UI_executeKernel("VX_calcPixelDitherFS", unsigned(w), unsigned(h), inplace.data(),
                                          inplace.data(), 6, 0.0f, 1.0f, 6, params.get(), 3),
                      VX_SUCCESS);
            EXPECT_EQ(inplace, expected);
        }
    }
    // p = 1: steps of 1/32 (0 and 1 included).
    const auto pic = noisePicture(40, 30, 14);
    auto params = opParams(1);
    params->p[0][0] = 1.0f;
    std::set<uint16_t> levels;
    for (uint16_t v : runNamed("DitherFS", 40, 30, pic, params.get()))
        levels.insert(v);
    // Finds the nearest level number and writes it again the way the dither does. Level 1 is 65535
    // / 32 = 2047.97, stored as 2047, and must come back as 2047.
    for (uint16_t v : levels)
        EXPECT_EQ(uint16_t(float(int(float(v) * VX_UNIT16 * 32.0f + 0.5f)) * (1.0f / 32.0f) * 65535.0f), v);
    EXPECT_GT(levels.size(), 8u);
    // p = 0: no error, each channel within one unit.
    params->p[0][0] = 0.0f;
    // With 65535 levels the error stays below 512 / 65535 of a step, so it is cut to 0 and nothing
    // spreads.
    const auto fine = runNamed("DitherFS", 40, 30, pic, params.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_NEAR(fine[i], pic[i], 1) << i;
}

TEST(Psycho, CurveWeighsTheTurnedColour)
{
    const auto pic = noisePicture(19, 13, 31);
    auto p = opParams(2);
    // Only the curve is set to zero. The other controls keep the strong values from the table, so
    // an unchanged picture shows that the curve alone gates the effect.
    std::fill(p->p[3], p->p[3] + 12, 0.0f);
    for (int i = 0; i < 6; ++i)
        p->p[3][2 * i] = 0.2f * float(i);
    const auto same = runNamed("Psycho", 19, 13, pic, p.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_NEAR(same[i], pic[i], 1) << i;
    // Curve at 1, half a turn, no spread, no saturation change: red becomes cyan.
    for (int i = 0; i < 6; ++i)
        p->p[3][2 * i + 1] = 1.0f;
    p->p[0][0] = 1.0f, p->p[1][0] = 0.5f, p->p[2][0] = 0.0f;
    const auto cyan = runNamed("Psycho", 4, 3, solidPicture(4, 3, 65535, 0, 0), p.get());
    EXPECT_LE(cyan[0], 1);
    EXPECT_GE(cyan[1], 65534);
    EXPECT_GE(cyan[2], 65534);
}

TEST(Popart, TilesAreReducedCopiesWithTheirOwnHue)
{
    // Both sides divide by ten, so the ten by ten tiles are exactly 6 x 4 pixels each.
    const int w = 60, h = 40;
    const auto pic = ramps(w, h);
    auto p = opParams(3);
    p->p[0][0] = 0.0f, p->p[1][0] = 0.9f, p->p[2][0] = 0.5f, p->p[3][0] = 0.3f, p->p[4][0] = 1.0f;
    // One tile, its hue turned by -144 + 144 degrees, steps of 0.005: close to the picture.
    const auto one = runNamed("Popart", w, h, pic, p.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_NEAR(one[i], pic[i], 0.02 * 65535) << i;
    // Ten by ten tiles: the first tile is the one-tile picture taken every tenth pixel.
    p->p[0][0] = 1.0f;
    const auto ten = runNamed("Popart", w, h, pic, p.get());
    for (int y = 0; y < h / 10; ++y)
        for (int x = 0; x < w / 10; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(at(ten, w, x, y, c), at(one, w, 10 * x, 10 * y, c)) << x << "," << y;
    // The next tile shows the same place in another hue.
    EXPECT_NE(at(ten, w, 6 + 2, 2, 0), at(ten, w, 2, 2, 0));
}

TEST(PaletteEffects, SameOnThreadsInPlaceAndRerun)
{
    const tonetest::Picture pic = noisyRamps(48, 40, 78);
    tonetest::expectSameOnThreadsAndInPlace(paletteOps(), pic, 4);
}

TEST(PaletteEffects, OutOfRangeControlsStayInBounds)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{9, 1}, std::pair{11, 6}}) {
        const auto pic = noisePicture(w, h, 12);
        for (float v : {std::nanf(""), 1e30f, -1e30f, 2.0f}) {
            for (int which = 0; which < 4; ++which) {
                auto p = opParams(which);
                // Overwrites the control rows only and stops before the layer row, so opacity and
                // the other layer settings keep their valid values.
                for (int r = 0; r < paletteOps()[size_t(which)].layerRow; ++r)
                    std::fill(p->p[r], p->p[r] + 12, v);
                const char* name = paletteOps()[size_t(which)].name;
                SCOPED_TRACE(testing::Message() << name << " " << w << " x " << h << " control " << v);
                definedPicture([&](uint16_t fill) { return runNamed(name, w, h, pic, p.get(), fill); });
            }
        }
    }
}

} // namespace

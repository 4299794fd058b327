// The composite picture effect: luminance curve, placement, tiling and blends.
#include "sepa/sepa_fixture.h"

#include "VX_interpol.h"
#include "VX_tables.h"
#include "image/VX_layer.h"

namespace
{

using namespace sepatest;

// The defaults are neutral: zoom and aspect 1 stretch the composite over the picture, lum 1 gives
// exponent 1, and layer 0 selects the plain blend. The model reads ow and oh only when autoAspect
// is 1.
struct Placement {
    float zoom = 1, scrollH = 0, scrollV = 0, aspect = 1, lum = 1;
    int autoAspect = 0, tiling = 0, layer = 0, ow = 0, oh = 0;
};

// A scene whose composite slot 2 is filled from a Placement. The record holds raw pointers into
// the scene's own vectors, so a test that assigns a new vector has to set the matching pointer
// again. The placement is copied in the constructor; changing it later has no effect on the scene.
struct CompositeScene : Scene {
    std::vector<uint16_t> picture;
    CompositeScene(int w, int h, int mw, int mh, const Placement& pl, float intensity = 1.0f)
        : Scene(w, h, mw, mh, 21), picture(noisePicture(mw, mh, 77))
    {
        // Valid slots are 0 to 3; run() has to pass the same number.
        const int c = 2;
        d.pCompositeMask[c] = mask.data();
        d.pCompositeImage[c] = picture.data();
        d.iCompositeActive[c] = 1;
        d.fCompositeIntensity[c] = intensity;
        d.fCompositeZoom[c] = pl.zoom;
        d.fCompositeScrollH[c] = pl.scrollH;
        d.fCompositeScrollV[c] = pl.scrollV;
        d.iCompositeTiling[c] = pl.tiling;
        d.fCompositeLuminance[c] = pl.lum;
        d.iCompositeAutoAspect[c] = pl.autoAspect;
        d.fCompositeAspect[c] = pl.aspect;
        d.iCompositeOriginalWidth[c] = pl.ow;
        d.iCompositeOriginalHeight[c] = pl.oh;
        d.iCompositeLayerFX[c] = pl.layer;
    }
    // The first call prepares the luminance table for this scene's setting and must come before
    // the drawing call. The table is global, so it has to be rebuilt for each scene with another
    // luminance.
    void run(int x0, int y0, int x1, int y1)
    {
        const AsEntryPoint lock;
        VX_Pre_CalcSPEffects_Composite(&d, 2);
        VX_CalcSPEffects_Composite(&d, 2, x0, y0, x1, y1, cols.data(), rows.data());
    }
};

// Turns the luminance setting into the exponent of the curve. With p0 = 2 - lum, values above 1
// are squared and the rest follow a line of slope 0.75; both parts meet at exponent 1 for lum 1.
// For example, lum 0.1 gives 1.9 x 1.9 = 3.61, and lum 1.9 gives -0.9 x 0.75 + 1 = 0.325. A larger
// exponent darkens.
float curveExponent(float lum)
{
    const float p0 = 2.0f - lum;
    return p0 > 1.0f ? p0 * p0 : (p0 - 1.0f) * 0.75f + 1.0f;
}

TEST(SePaComposite, LuminanceCurve)
{
    struct Case {
        float lum, exponent;
    } cases[] = {{1.0f, 1.0f}, {0.1f, 3.61f}, {1.9f, 0.325f}, {0.5f, 2.25f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(curveExponent(c.lum), c.exponent, 1e-5f);
        Placement pl;
        pl.lum = c.lum;
        CompositeScene s(4, 4, 4, 4, pl);
        {
            const ThreadCount threads(3); // bands over the entries need not divide 65536
            const AsEntryPoint lock;
            VX_Pre_CalcSPEffects_Composite(&s.d, 2);
        }
        for (int i = 0; i < 65536; i += 1) {
            // The expected entry is truncated, not rounded, so a tiny difference in the power can
            // move it by one. Only the curve of lum 1 has to match exactly.
            const int want = int(std::pow(float(i) / 65535.0f, c.exponent) * 65535.0f);
            ASSERT_NEAR(VX_itemp_table[i], want, c.lum == 1.0f ? 0 : 1) << c.lum << " at " << i;
            // Even the identity curve may give i - 1, as i / 65535 x 65535 can land just below i
            // in float and is then truncated.
            if (c.lum == 1.0f) {
                ASSERT_TRUE(VX_itemp_table[i] == i || VX_itemp_table[i] == i - 1) << i;
            }
        }
        EXPECT_EQ(VX_itemp_table[0], 0);
    }
}

// Independent model of one pixel: placement, sample, curve and blend.
void compositeModel(const CompositeScene& s, const Placement& pl, float intensity, int x, int y, int c[3])
{
    const int m = s.maskAt(x, y);
    if (m == 0)
        return;
    // Zoom works by its fifth power: 0.5 gives zf = 32, so the composite covers 1/32 of each side,
    // while 1.2 gives about 0.4 and enlarges it.
    const float zf = 1.0f / (pl.zoom * pl.zoom * pl.zoom * pl.zoom * pl.zoom);
    float e;
    if (pl.autoAspect == 1) {
        // The correction is the root of the composite's aspect over the original's. A 16 x 12
        // composite of a 400 x 300 original gives 1. Sizes below 1 count as 1, which keeps the
        // divisions defined.
        e = std::sqrt((float(std::max(1, s.MW)) / float(std::max(1, s.MH))) /
                      (float(std::max(1, pl.ow)) / float(std::max(1, pl.oh))));
    } else {
        // A manual aspect is squared above 1 and rooted below it: 1.6 becomes 2.56, and 0.3
        // becomes about 0.55.
        e = pl.aspect > 1 ? pl.aspect * pl.aspect : (pl.aspect < 1 ? std::sqrt(pl.aspect) : pl.aspect);
    }
    // Multiplying one side and dividing the other by e changes the shape but keeps the covered
    // area.
    const float sx = zf * e, sy = zf / e;
    // The pixel is taken relative to the centre, scaled and moved back, then converted to
    // composite pixels. Scroll is scaled along with it, so scrollH 1 moves the composite right by
    // half the picture's width at any zoom.
    const float u = ((float(x) * (1.0f / float(s.W)) - 0.5f) * sx + 0.5f - 0.5f * sx * pl.scrollH) * float(s.MW);
    const float v = ((float(y) / float(s.H) - 0.5f) * sy + 0.5f - 0.5f * sy * pl.scrollV) * float(s.MH);
    int t[3];
    if (pl.tiling) {
        VX_tex2D16intBilinearSeemlessToInt(s.MW, s.MH, s.picture.data(), &t[0], &t[1], &t[2], u, v);
    } else {
        // Without tiling, a position past the last sample leaves the pixel alone. With 40 pixels
        // over 20 columns, x = 39 gives u = 19.5, beyond 19, and isn't painted.
        if (u < 0 || v < 0 || u > float(s.MW - 1) || v > float(s.MH - 1))
            return;
        VX_tex2D16intBilinearToInt(s.MW, s.MH, s.picture.data(), &t[0], &t[1], &t[2], u, v);
    }
    const float ex = curveExponent(pl.lum);
    // Intensity 1 gives k = 16384, and a full mask then gives a = (65535 x 16384) >> 16 = 16383,
    // the largest weight.
    const int k = int(16384.0f * intensity);
    const int a = (m * k) >> 16;
    int T[3];
    for (int i = 0; i < 3; ++i)
        T[i] = int(std::pow(float(t[i]) / 65535.0f, ex) * 65535.0f);
    if (pl.layer <= 0) {
        // The weights add up to 16383 instead of 16384, so even a = 0 darkens a bright pixel
        // slightly. The sum stays below 16383 x 65535, which fits an int.
        for (int i = 0; i < 3; ++i)
            c[i] = ((16383 - a) * c[i] + a * T[i]) >> 14;
        return;
    }
    const float3 base{c[0] / 65535.0f, c[1] / 65535.0f, c[2] / 65535.0f};
    const float3 l = VX_calcLayerMethod(pl.layer, base, float3{T[0] / 65535.0f, T[1] / 65535.0f, T[2] / 65535.0f});
    const float lv[3] = {l.x, l.y, l.z}, bv[3] = {base.x, base.y, base.z};
    for (int i = 0; i < 3; ++i) {
        // The layer result is held to 0..1 before weighting, because a blend method may leave that
        // range.
        const int A = lv[i] < 0 ? 0 : (lv[i] > 1 ? a * 65535 : a * int(lv[i] * 65535.0f));
        c[i] = (A + (16383 - a) * int(bv[i] * 65535.0f)) >> 14;
    }
}

TEST(SePaComposite, PlacementsAgainstTheModel)
{
    auto P = [](float zoom, float sh, float sv, float aspect, int autoAspect, int tiling, int layer, float lum) {
        Placement p;
        p.zoom = zoom, p.scrollH = sh, p.scrollV = sv, p.aspect = aspect, p.autoAspect = autoAspect;
        // The original size of 400 x 300 is set in each case, but it matters only in the one with
        // automatic aspect.
        p.tiling = tiling, p.layer = layer, p.lum = lum, p.ow = 400, p.oh = 300;
        return p;
    };
    const Placement cases[] = {
        P(1.0f, 0, 0, 1.0f, 0, 0, 0, 1.0f),                                            // stretched over the picture
        P(1.2f, 0.3f, -0.6f, 1.0f, 0, 0, 0, 0.4f), P(0.5f, 0, 0, 1.0f, 0, 0, 0, 1.0f), // small, alone in the middle
        P(0.5f, 0.5f, 0.2f, 1.0f, 0, 1, 0, 1.0f),                                      // small, tiled
        P(0.8f, -1.0f, 1.0f, 1.6f, 0, 1, 0, 1.5f), P(1.0f, 0, 0, 0.3f, 0, 0, 0, 1.0f),
        P(1.1f, 0.1f, 0.1f, 1.0f, 1, 0, 0, 1.0f), // automatic aspect from 400 x 300
        P(1.0f, 0.2f, 0, 1.0f, 0, 0, 3, 1.0f),    // layer blend, multiply
        P(0.7f, 0.2f, 0, 1.0f, 0, 1, 12, 0.6f),
    };
    for (const Placement& pl : cases) {
        for (float intensity : {1.0f, 0.45f}) {
            CompositeScene s(37, 23, 16, 12, pl, intensity);
            // Pixels outside the rectangle are compared with this copy, under the same tolerance
            // of 1. The right and bottom edges, 33 and 21, are exclusive.
            const auto before = s.dst;
            s.run(3, 2, 33, 21);
            for (int y = 0; y < s.H; ++y)
                for (int x = 0; x < s.W; ++x) {
                    const size_t i = s.px(x, y);
                    int c[3] = {before[i], before[i + 1], before[i + 2]};
                    if (x >= 3 && x < 33 && y >= 2 && y < 21)
                        compositeModel(s, pl, intensity, x, y, c);
                    for (int k = 0; k < 3; ++k)
                        ASSERT_NEAR(int(s.dst[i + size_t(k)]), c[k], 1)
                            << x << "," << y << " zoom " << pl.zoom << " tiling " << pl.tiling << " layer " << pl.layer;
                }
        }
    }
}

TEST(SePaComposite, StretchedAtZoomOneSamplesProportionally)
{
    // A composite picture of one value per column: the result tells which column was read.
    Placement pl;
    // A column adds 1000 and all 15 rows together at most 30 x 14 = 420, so a value read back
    // tells its column. The largest, 19420, fits 16 bits.
    CompositeScene s(40, 30, 20, 15, pl);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x)
            for (int c = 0; c < 3; ++c)
                s.picture[(size_t(y) * 20 + size_t(x)) * 3 + size_t(c)] = uint16_t(1000 * x + 30 * y);
    std::fill(s.mask.begin(), s.mask.end(), uint16_t(65535));
    s.dst = solidPicture(40, 30, 0, 0, 0);
    // Assigning the vector may move its buffer, so the record has to be pointed at it again.
    // Filling the mask in place needs no such step.
    s.d.pDestImage = s.dst.data();
    s.run(0, 0, 40, 30);
    // x * 20 / 40 and y * 15 / 30; full weight gives (16383 x T) >> 14
    for (int y = 0; y < 30; y += 7)
        for (int x = 0; x < 38; x += 5) {
            // For x = 10 and y = 14 the sample lies at column 5 and row 7: 5000 + 210 = 5210. The
            // tested pixels end at x = 35 and y = 28, within the last sample, so all of them are
            // painted.
            const float want = 1000.0f * (float(x) * 0.5f) + 30.0f * (float(y) * 0.5f);
            EXPECT_NEAR(s.dst[s.px(x, y)], want * 16383.0f / 16384.0f, 2.0f) << x << "," << y;
        }
}

TEST(SePaComposite, SmallMaskValuesAndOutsidePixels)
{
    // Mask 1..3 at intensity 1: a = 0, and the plain blend still scales by 16383/16384.
    for (uint16_t m : {uint16_t(1), uint16_t(2), uint16_t(3)}) {
        Placement pl;
        CompositeScene s(6, 4, 6, 4, pl);
        std::fill(s.mask.begin(), s.mask.end(), m);
        s.dst = solidPicture(6, 4, 65535, 65535, 65535);
        s.d.pDestImage = s.dst.data();
        s.run(0, 0, 6, 4);
        // 65535 x 16383 >> 14 = 65531, whatever the composite holds.
        EXPECT_EQ(s.dst, solidPicture(6, 4, 65531, 65531, 65531));
    }
    // Zoom 0.5 without tiling: only a small patch in the middle changes,
    // everything outside keeps its value under a full mask.
    Placement pl;
    // The scale of 32 leaves a patch of 128 / 32 = 4 by 96 / 32 = 3 pixels around (64, 48), hence
    // the distance of 3 allowed below.
    pl.zoom = 0.5f;
    CompositeScene s(128, 96, 64, 48, pl);
    std::fill(s.mask.begin(), s.mask.end(), uint16_t(65535));
    const auto before = s.dst;
    s.run(0, 0, 128, 96);
    int changed = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x) {
            const bool differs = s.dst[s.px(x, y)] != before[s.px(x, y)];
            changed += differs;
            if (differs) {
                EXPECT_NEAR(x, 64, 3);
                EXPECT_NEAR(y, 48, 3);
            }
        }
    EXPECT_GT(changed, 0);
    // With tiling the whole picture changes.
    pl.tiling = 1;
    // A new scene is needed because the first one copied its placement when it was built.
    CompositeScene t(128, 96, 64, 48, pl);
    std::fill(t.mask.begin(), t.mask.end(), uint16_t(65535));
    const auto tb = t.dst;
    t.run(0, 0, 128, 96);
    int same = 0;
    for (size_t i = 0; i < tb.size(); i += 3)
        same += t.dst[i] == tb[i];
    // Only the first channel is compared. Noise may agree by chance, so up to 613 of the 12288
    // pixels may keep their value.
    EXPECT_LT(same, 128 * 96 / 20);
}

TEST(SePaComposite, BadPlacementAndInput)
{
    const float nan = std::nanf("");
    auto P = [](float zoom, float sh, float sv, float aspect, float lum) {
        Placement p;
        p.zoom = zoom, p.scrollH = sh, p.scrollV = sv, p.aspect = aspect, p.lum = lum;
        return p;
    };
    for (int tiling : {0, 1}) {
        // NaN in each placement value, zoom 0, a negative aspect, and a zoom whose fifth power is
        // so small that its inverse leaves the float range: each must leave the picture untouched.
        for (Placement pl : {P(nan, 0, 0, 1, 1), P(1, nan, 0, 1, 1), P(1, 0, nan, 1, 1), P(1, 0, 0, nan, 1),
                             P(0, 0, 0, 1, 1), P(1, 0, 0, -2, 1), P(1e-9f, 0, 0, 1, 1)}) {
            pl.tiling = tiling;
            CompositeScene s(20, 10, 7, 5, pl);
            const auto before = s.dst;
            s.run(0, 0, 20, 10);
            EXPECT_EQ(s.dst, before) << pl.zoom << " " << pl.scrollH << " " << pl.scrollV << " " << pl.aspect;
        }
        // Far shifts and extreme zoom: defined, and in range.
        for (Placement pl : {P(1, 1e30f, -1e30f, 1, 1), P(100, 0, 0, 1.9f, 1), P(1, 0, 0, 1, nan), P(1, 0, 0, 1, 50)}) {
            pl.tiling = tiling;
            CompositeScene s(20, 10, 7, 5, pl);
            // No pixel is compared here; the run has to come to a normal end. The rectangle also
            // reaches past the 20 x 10 picture on all four sides.
            s.run(-5, -5, 100, 100);
        }
    }
    // A 1 x 1 picture and 1 x 1 composite.
    Placement pl;
    pl.tiling = 1;
    CompositeScene one(1, 1, 1, 1, pl);
    one.mask = {65535};
    // The mask was assigned anew, so its pointer is set again.
    one.d.pCompositeMask[2] = one.mask.data();
    one.run(0, 0, 1, 1);
    const int T = one.picture[0];
    // Tiled sampling of a single pixel can return only that pixel, here at full weight over the
    // old value.
    EXPECT_NEAR(one.dst[0], (16383 * T) >> 14, 1);
    // No composite picture, or a wrong mask number: nothing happens.
    CompositeScene s(8, 8, 4, 4, Placement{});
    const auto before = s.dst;
    s.d.pCompositeImage[2] = nullptr;
    s.run(0, 0, 8, 8);
    // run() holds its own AsEntryPoint only while it lasts; the direct calls below need another.
    // Slots 4 and -1 lie just outside the valid 0 to 3.
    const AsEntryPoint lock;
    VX_CalcSPEffects_Composite(&s.d, 4, 0, 0, 8, 8, s.cols.data(), s.rows.data());
    VX_CalcSPEffects_Composite(&s.d, -1, 0, 0, 8, 8, s.cols.data(), s.rows.data());
    VX_CalcSPEffects_Composite(nullptr, 2, 0, 0, 8, 8, s.cols.data(), s.rows.data());
    VX_Pre_CalcSPEffects_Composite(nullptr, 0);
    EXPECT_EQ(s.dst, before);
}

TEST(SePaComposite, OneAndFourThreadsAgree)
{
    // Layers 0 and 5 take the plain and the layer blend in turn. The 49 rows of the rectangle
    // don't divide evenly by 4, and the results must be equal without tolerance.
    for (int layer : {0, 5}) {
        std::vector<uint16_t> out[2];
        for (int t = 0; t < 2; ++t) {
            const ThreadCount threads(t == 0 ? 1 : 4);
            Placement pl;
            pl.zoom = 0.9f, pl.tiling = 1, pl.layer = layer, pl.lum = 0.7f;
            CompositeScene s(71, 53, 20, 15, pl, 0.9f);
            s.run(4, 1, 70, 50);
            out[t] = s.dst;
        }
        EXPECT_EQ(out[0], out[1]);
    }
}

} // namespace

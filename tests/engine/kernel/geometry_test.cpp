/*
 * Checks how region shapes become an opacity per pixel. A test writes shapes as groups of eight
 * values into a parameter block, prepares the block once, then asks for the opacity at single
 * pixels. Preparation replaces the values in place and fills tables shared by all blocks, so tests
 * that prepare the same shapes twice work on copies taken beforehand. Expected opacities come from
 * a closed formula or from simple sums of the shapes' intensities.
 */
#include "VX_calc.h"
#include "VX_geometry.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Width and height differ, so a mix-up of the two axes changes the results.
constexpr int W = 200;
constexpr int H = 100;
constexpr int G = 4;

struct Shape {
    float kind, rx, ry, sharpness, exponent, intensity, cx, cy;
};

// Writes shape i in the order in which preparation reads it. The values are still fractions of the
// picture, so this has to come before prepare.
void setShape(VX_Params* p, int i, const Shape& s)
{
    float* v = &p->p[G][8 * i];
    v[0] = s.kind, v[1] = s.rx, v[2] = s.ry, v[3] = s.sharpness, v[4] = s.exponent, v[5] = s.intensity, v[6] = s.cx,
    v[7] = s.cy;
}

class RegionShapes : public ::testing::Test
{
    const AsEntryPoint entry;

protected:
    std::unique_ptr<VX_Params> p = std::make_unique<VX_Params>(VX_Params{});
    void set(int i, const Shape& s) { setShape(p.get(), i, s); }
    // Call it once per block: a second call would take the rewritten pixel values for fractions.
    void prepare() { VX_calcPrepareGeometry(W, H, G, p.get()); }
    float at(int x, int y) const { return VX_calcGeometryMethodOpacity(x, y, W, H, G, p.get()); }
};

// A circle-like blob of radius 40 px about (100, 50): rx 0.2 of 200, ry 0.4 of 100.
const Shape kBlob = {1, 0.2f, 0.4f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};

// Continuous form of the profile at normalised distance d along an axis.
float profileAt(float d, float e, float s, float intensity)
{
    // At the centre d is 0 and the result is the intensity; at the rim d is 1 and it is 0. For d =
    // 0.5, e = 2, s = 2 and intensity 1 it is about (1 - 0.277) squared, or 0.52.
    return std::pow(1.0f - std::pow(std::pow(d, e), 1.0f / (0.08f * e + 0.92f)), s) * intensity;
}

TEST_F(RegionShapes, NoShapeGivesFullOpacityEverywhere)
{
    prepare();
    EXPECT_EQ(p->geometry_needed, 0);
    for (int y : {0, 50, H - 1})
        for (int x : {0, 100, W - 1})
            EXPECT_EQ(at(x, y), 1.0f);
}

TEST_F(RegionShapes, PreparationRewritesTheShapeValues)
{
    set(3, {1, 0.2f, 0.4f, 0.25f, 0.9f, 0.8f, 0.5f, 0.25f});
    prepare();
    const float* v = &p->p[G][24];
    // The radius becomes a factor that turns pixels into a normalised distance: 0.2 gives 0.2008 *
    // 200 = 40.16 pixels, stored as 1 / 40.16.
    EXPECT_FLOAT_EQ(v[1], 1.0f / ((0.999f * 0.2f + 0.001f) * W));
    EXPECT_FLOAT_EQ(v[2], 1.0f / ((0.999f * 0.4f + 0.001f) * H));
    // Sharpness is turned round: 0.25 leaves 0.75 and gives about 1.5, while 0 gives 2, the power
    // used for kBlob.
    EXPECT_FLOAT_EQ(v[3], 0.75f * 1.999f + 0.001f);
    const float e = 0.999f * 0.9f + 0.001f;
    // Here e is 0.9001, so the stored exponent is 3.2008 squared plus 2, about 12.25. An input of
    // 0.5 gives almost exactly 2.
    EXPECT_FLOAT_EQ(v[4], ((e - 0.5f) * 8) * ((e - 0.5f) * 8) + 2);
    EXPECT_FLOAT_EQ(v[5], 0.8f);
    EXPECT_FLOAT_EQ(v[6], 100.0f);
    EXPECT_FLOAT_EQ(v[7], 25.0f);
    // After preparation this is the number of shapes in use; the position 3 is kept in
    // geometry_addidx.
    EXPECT_EQ(p->geometry_needed, 1);
    EXPECT_EQ(p->geometry_addam, 1);
    EXPECT_EQ(p->geometry_addidx[0], 3);
}

TEST_F(RegionShapes, AdditiveShapeFallsFromCentreToRim)
{
    set(0, kBlob);
    prepare();
    const float e = p->p[G][4];
    EXPECT_EQ(at(100, 50), 1.0f);
    float previous = 1.0f;
    for (int dx = 4; dx <= 36; dx += 4) {
        const float o = at(100 + dx, 50);
        EXPECT_LT(o, previous) << dx;
        const float d = float(dx) / (0.2008f * W);
        // The tolerance leaves room for the steps of the profile table, which the formula does not
        // have.
        EXPECT_NEAR(o, profileAt(d, e, 2.0f, 1.0f), 2e-3) << dx;
        previous = o;
    }
    EXPECT_EQ(at(141, 50), 0.0f);       // beyond the radius
    EXPECT_EQ(at(0, 0), 0.0f);          // with additive shapes, outside is off
    EXPECT_EQ(at(90, 50), at(110, 50)); // symmetric about the centre
}

TEST_F(RegionShapes, SubtractiveShapeCutsOutOfAFullyOnPicture)
{
    Shape cut = kBlob;
    cut.kind = 2;
    set(5, cut);
    prepare();
    EXPECT_EQ(p->geometry_subam, 1);
    // Without an additive shape the picture starts fully on, and the cut takes its profile away
    // from 1.
    EXPECT_EQ(at(0, 0), 1.0f);
    EXPECT_EQ(at(150, 50), 1.0f);
    EXPECT_EQ(at(100, 50), 0.0f); // profile 1 at the centre
    const float e = p->p[G][8 * 5 + 4];
    const float d = 20.0f / (0.2008f * W);
    // d is 20 / 40.16, about 0.5, so a little under half the opacity is left.
    EXPECT_NEAR(at(120, 50), 1.0f - profileAt(d, e, 2.0f, 1.0f), 2e-3);
}

TEST_F(RegionShapes, SubtractiveInsideAdditiveAndClipping)
{
    set(0, kBlob);
    Shape cut = kBlob;
    cut.kind = 2;
    cut.intensity = 0.5f;
    set(1, cut);
    Shape strong = kBlob; // intensity above 1 is capped
    strong.intensity = 3.0f;
    strong.cx = 0.1f;
    set(2, strong);
    prepare();
    EXPECT_EQ(p->geometry_needed, 3);
    // The first shape gives 1 and the cut takes 0.5 away; the strong shape lies 80 pixels off and
    // adds nothing.
    EXPECT_FLOAT_EQ(at(100, 50), 0.5f);
    // The centre of the strong shape, where 3 is capped to 1.
    EXPECT_EQ(at(20, 50), 1.0f);
}

TEST_F(RegionShapes, PanoramaShapeReachesAcrossTheBorder)
{
    const int panorama = VX_UI_GetPanoramaMode();
    Shape edge = kBlob;
    edge.cx = 0.02f; // 4 px from the left border, radius 40 px
    set(0, edge);
    for (int mode : {0, 1}) {
        VX_UI_SetPanoramaMode(mode);
        // Preparation rewrites the block, so each mode starts from a copy of the unprepared shape.
        auto fresh = std::make_unique<VX_Params>(*p);
        VX_calcPrepareGeometry(W, H, G, fresh.get());
        const float right = VX_calcGeometryMethodOpacity(W - 10, 50, W, H, G, fresh.get());
        const float left = VX_calcGeometryMethodOpacity(18, 50, W, H, G, fresh.get()); // 14 px right of centre
        if (mode) {
            // The centre is at x = 4. Across the border x = 190 counts as -10, which is 14 pixels
            // away, just like x = 18.
            EXPECT_NEAR(right, left, 1e-3); // 14 px left of the centre, across the border
            EXPECT_GT(right, 0.0f);
        } else {
            // Without wrapping the pixel is 186 pixels from the centre.
            EXPECT_EQ(right, 0.0f);
        }
    }
    VX_UI_SetPanoramaMode(panorama);
}

TEST_F(RegionShapes, PreparedCompletelyEvenUnderACancelRequest)
{
    set(0, kBlob);
    auto reference = std::make_unique<VX_Params>(*p);
    VX_calcPrepareGeometry(W, H, G, reference.get());
    std::vector<float> expected;
    for (int x = 0; x < W; x += 7)
        expected.push_back(VX_calcGeometryMethodOpacity(x, 50, W, H, G, reference.get()));

    // Otherwise the tables filled for the reference could be used again, and a preparation cut
    // short by the request would go unnoticed.
    VX_geometryFreeBuffers(); // fresh, unfilled memory
    VX_UI_SetIsCalculatingCancelRequest(1);
    prepare();
    VX_UI_SetIsCalculatingCancelRequest(0);
    size_t i = 0;
    for (int x = 0; x < W; x += 7)
        EXPECT_EQ(at(x, 50), expected[i++]) << x;
}

TEST_F(RegionShapes, UnknownKindCountsButDoesNotMask)
{
    Shape odd = kBlob;
    odd.kind = 3;
    set(7, odd);
    prepare();
    // The shape is counted but enters neither the additive nor the subtractive list, so the
    // no-shape opacity of 1 remains.
    EXPECT_EQ(p->geometry_needed, 1);
    EXPECT_EQ(p->geometry_addam + p->geometry_subam, 0);
    EXPECT_EQ(at(100, 50), 1.0f);
}

TEST_F(RegionShapes, ProfileIsRebuiltOnlyWhenItsValuesChange)
{
    set(9, kBlob);
    // Taken before prepare, so that the second preparation sees the same input values as the
    // first.
    auto copy = std::make_unique<VX_Params>(*p);
    prepare();
    VX_geo_exponent2[9][0] = 42.0f; // marker
    VX_calcPrepareGeometry(W, H, G, copy.get());
    // A rebuild would have overwritten the marker with the profile's first entry, which is the
    // intensity.
    EXPECT_EQ(VX_geo_exponent2[9][0], 42.0f);

    auto brighter = std::make_unique<VX_Params>(VX_Params{});
    Shape b = kBlob;
    b.intensity = 0.7f;
    setShape(brighter.get(), 9, b);
    VX_calcPrepareGeometry(W, H, G, brighter.get());
    EXPECT_FLOAT_EQ(VX_geo_exponent2[9][0], 0.7f);
}

TEST_F(RegionShapes, BlendAndBuffers)
{
    const float3 s{0.2f, 0.4f, 1.0f}, f{1.0f, 0.0f, 0.5f};
    const float3 m = VX_calcGeometryMethodBlend(s, f, 0.25f);
    // The third argument weights the second colour: 0.2 * 0.75 + 1.0 * 0.25 = 0.4.
    EXPECT_FLOAT_EQ(m.x, 0.4f);
    EXPECT_FLOAT_EQ(m.y, 0.3f);
    EXPECT_FLOAT_EQ(m.z, 0.875f);

    ASSERT_EQ(VX_geometryAllocBuffers(300, 20), 0);
    EXPECT_GE(VX_geo_size[31], 300);
    EXPECT_GE(VX_geo_lineaddsize, 20);
    VX_geometryFreeBuffers();
    EXPECT_EQ(VX_geo_table[0], nullptr);
    EXPECT_EQ(VX_geo_size[0], 0);
    EXPECT_EQ(VX_geo_lineaddsize, 0);
    // Without tables the opacity is still answered, from the no-shape rule.
    EXPECT_EQ(at(5, 5), 1.0f);
}

} // namespace

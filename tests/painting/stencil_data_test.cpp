// The stencil records: the radius scale of the size sliders, the hit test of
// relative positions and the reset of the engine record.
#include "cstencildata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Checks the stencil records on their own, without a widget or picture. The reset tests first fill
// the records with other values, so that Reset() itself has to restore them. The remaining tests
// run tables of ordinary, boundary and out-of-range input through the radius conversions and the
// hit test.
TEST(StencilData, ResetState)
{
    SStencilData d;
    d.bFindBestMatch = false;
    d.fRadiusRel = 0.3f;
    d.ptDstPosRel = QPointF(0.1, 0.2);
    d.Reset();
    EXPECT_TRUE(d.bFindBestMatch);
    EXPECT_FLOAT_EQ(d.fRadiusRel, 0.025f);
    EXPECT_FLOAT_EQ(d.fOpacity, 1.0f);
    EXPECT_EQ(d.ptDstPosRel, QPointF(0.5, 0.5));
    EXPECT_EQ(d.ptSrcPosRel, QPointF(0.5, 0.5));
}

TEST(StencilData, RadiusScaleOfTheSizeSliders)
{
    struct {
        float radius, percent;
    } const cases[] = {
        {0.025f, 0.39024392f}, {0.009f, 0.0f}, {0.05f, 1.0f}, {0.001f, 0.0f}, {-1.0f, 0.0f}, {0.2f, 1.0f},
    };
    // The scale is linear from 0.009 to 0.05 and limited at both ends: 0.025 gives 0.016 / 0.041 =
    // 0.3902.
    for (auto const& c : cases)
        EXPECT_NEAR(SStencilData::RadiusRelToPercent(c.radius), c.percent, 1e-6f) << c.radius;

    struct {
        float percent, radius;
    } const inverse[] = {
        {0.5f, 0.0295f}, {0.0f, 0.009f}, {1.0f, 0.05f}, {-0.5f, 0.009f}, {7.0f, 0.05f},
    };
    for (auto const& c : inverse)
        EXPECT_NEAR(SStencilData::PercentToRadiusRel(c.percent), c.radius, 1e-7f) << c.percent;

    // The two are inverse over the range, so a slider step lands on the same radius again.
    for (int i = 0; i <= 100; ++i) {
        const float p = float(i) / 100.0f;
        EXPECT_NEAR(SStencilData::RadiusRelToPercent(SStencilData::PercentToRadiusRel(p)), p, 1e-5f);
    }
}

TEST(StencilData, HitTestExcludesTheRightAndBottomEdges)
{
    struct {
        double x, y;
        bool hit;
    } const cases[] = {
        {0.0, 0.0, true},  {0.5, 0.5, true},    {0.999, 0.999, true}, {1.0, 0.5, false},
        {0.5, 1.0, false}, {-0.01, 0.5, false}, {0.5, -1.0, false},   {std::nan(""), 0.5, false},
    };
    // NaN counts as a miss, like a position outside the picture.
    for (auto const& c : cases) {
        CImagePosRel pos;
        pos = QPointF(c.x, c.y);
        EXPECT_EQ(pos.IsHittingImage(), c.hit) << c.x << ", " << c.y;
    }
    CImagePosRel pos;
    pos = QPointF(0.3, 0.3);
    // A bare position resets to the corner, whereas the stencil record above resets its positions
    // to the centre.
    pos.Reset();
    EXPECT_EQ(QPointF(pos), QPointF(0.0, 0.0));
}

TEST(StencilData, RawRecordResetsEveryEntry)
{
    SStencilRawData raw;
    raw.uiNumStencils = 7;
    // Touches first, middle and last entries, so a reset that stops early is noticed.
    raw.afDstX[0] = raw.afDstY[199] = raw.afSrcX[100] = raw.afSrcY[5] = raw.afRadiusRel[199] = 1.0f;
    raw.Reset();
    EXPECT_EQ(raw.uiNumStencils, 0u);
    const float* arrays[] = {raw.afDstX, raw.afDstY, raw.afSrcX, raw.afSrcY, raw.afRadiusRel};
    int nonZero = 0;
    for (const float* a : arrays)
        for (unsigned int i = 0; i < SStencilRawData::uiMAX_STENCILS; ++i)
            nonZero += a[i] != 0.0f;
    EXPECT_EQ(nonZero, 0);
    // Five arrays of 200 entries each make up the 1000 floats.
    EXPECT_EQ(sizeof(raw.afDstX) / sizeof(float) * 5, 1000u);
}
} // namespace

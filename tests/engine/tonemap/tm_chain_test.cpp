#include "VX_calc_tm.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

float3 grey(float v) { return {v, v, v}; }

void expectColour(float3 got, float3 want, float tol = 1e-4f)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

TEST(TMChain, LightCompressionOnlyAboveTheThreshold)
{
    AsEntryPoint lock;
    struct Case {
        const char* name;
        float licomp, lum0, channel, want;
    };
    // licomp 1: the table is x^2 and every lit pixel is compressed by t = lum0.
    // licomp 0: x^1.001, only pixels above 0.99, by (lum0 - 0.99) / 0.01.
    const Case cases[] = {
        {"licomp 1, lum0 0.4", 1.0f, 0.4f, 0.5f, 0.4f * 0.25f + 0.6f * 0.5f},
        {"licomp 1, lum0 0", 1.0f, 0.0f, 0.5f, 0.5f},
        {"licomp 0, lum0 0.99: untouched", 0.0f, 0.99f, 0.5f, 0.5f},
        {"licomp 0, lum0 0.995: half way", 0.0f, 0.995f, 0.5f, 0.5f * std::pow(0.5f, 1.001f) + 0.5f * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VX_Pre_calcPixelLItable(c.licomp);
        const float3 in{c.channel, 0.0f, 1.0f};
        const float3 v = VX_calcTMtonecompressionfromtable(in, c.lum0, c.licomp);
        EXPECT_NEAR(v.x, c.want, 2e-4f);
        float3 viaPointer{};
        VX_calcTMtonecompressionfromtable_Pointer(&in, &viaPointer, c.lum0, c.licomp);
        EXPECT_EQ(viaPointer.x, v.x);
        EXPECT_EQ(viaPointer.z, v.z);
    }
}

TEST(TMChain, DampingPullsBrightResultsBackAndKeepsExtremes)
{
    const float3 c0b = grey(0.2f), ce = grey(0.8f);
    const float lumkonv[3] = {0.2126f, 0.7152f, 0.0722f};
    struct Case {
        float lum0;
        float want;
    };
    // A = 0.8, a = 1 - 0.56; h = ((0.5 - lum0) x 2)^6; B = (1 - a)(1 - h) + h, G = a(1 - h).
    const auto expected = [&](float lum0) {
        const double a = 1.0 - 0.8 * 0.7, e = (0.5 - lum0) * 2.0, h = std::pow(e, 6.0);
        return float(0.2 * ((1 - a) * (1 - h) + h) + 0.8 * a * (1 - h));
    };
    const Case cases[] = {{0.5f, 0.2f * 0.56f + 0.8f * 0.44f}, {0.0f, 0.2f}, {1.0f, 0.2f}, {0.25f, expected(0.25f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lum0);
        const float3 v = VX_calcTMdampdark(c0b, ce, lumkonv[0], lumkonv[1], lumkonv[2], VX_TM_DAMPBRIGHTNESS, c.lum0);
        expectColour(v, grey(c.want));
        float3 viaPointer = ce;
        VX_calcTMdampdark_Pointer(&c0b, &viaPointer, lumkonv, VX_TM_DAMPBRIGHTNESS, c.lum0);
        EXPECT_EQ(viaPointer.x, v.x);
    }
    // The mapped luminance is clamped: an overshooting result is damped as a white one.
    expectColour(VX_calcTMdampdark(c0b, grey(3.0f), 0.2126f, 0.7152f, 0.0722f, 0.7f, 0.5f),
                 grey(0.2f * 0.7f + 3.0f * 0.3f));
}

TEST(TMChain, EdgeProtectionWithdrawsAndExtrapolates)
{
    AsEntryPoint lock;
    const float3 c0b = grey(0.2f), ce = grey(0.6f);
    VX_Pre_calcPixelEPtable(1.0f, 1.0f); // w = 1 - x
    expectColour(VX_calcTMedgeprotect_table(c0b, ce, 0.25f, 1.0f), grey(0.25f * 0.2f + 0.75f * 0.6f));
    expectColour(VX_calcTMedgeprotect_table(c0b, ce, 0.5f, 0.5f), grey(0.25f * 0.2f + 0.75f * 0.6f));
    VX_Pre_calcPixelEPtable(1.0f, 3.0f); // w below 0 pushes past the compressed colour
    expectColour(VX_calcTMedgeprotect_table(c0b, ce, 0.5f, 1.0f), grey(1.5f * 0.2f - 0.5f * 0.6f), 2e-4f);
    // Any value keeps the lookup inside the table.
    const float3 nan = VX_calcTMedgeprotect_table(c0b, ce, NAN, 1.0f);
    const float3 huge = VX_calcTMedgeprotect_table(c0b, ce, 1.0e30f, 1.0f);
    EXPECT_TRUE(std::isfinite(nan.x));
    EXPECT_TRUE(std::isfinite(huge.x));
}

} // namespace

#include "mask_fixture.h"

#include <cmath>
#include <limits>

namespace
{

using namespace masktest;

constexpr int kTable = 524288;

Mask detail(const Mask& lum, int w, int h, float strength, float k = 0.0f, float sign = 1.0f, int rebuild = 1)
{
    const AsEntryPoint entry;
    Mask out(lum.size(), 1);
    VX_Mask_CalcDetailMask(rebuild, VX_idealThreadCount, w, h, lum.data(), out.data(), strength, k, sign, nullptr);
    return out;
}

// The curve entry for a strength as the rebuild makes it.
int curveAt(int index, float strength)
{
    const float x = 0.8f - 0.799f * sqrtf(strength * 0.99f);
    return int(powf(float(index) * (1.0f / float(kTable)), x) * 65535.0f);
}

TEST(DetailMaskTable, FlatValuesAtTheStrengths)
{
    struct Case {
        float strength;
        int index;  // floor x 2^19
        int approx; // the flat detail value
    };
    const Case cases[] = {{0.5f, 26, 6204}, {0.0f, 52, 41}, {1.0f, 1, 61350}, {0.8f, 11, 25140}};
    const int w = 7, h = 5;
    const Mask flat(size_t(w) * h, 30000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        for (int threads : {1, 8}) {
            VX_idealThreadCount = threads;
            const Mask d = detail(flat, w, h, c.strength);
            EXPECT_EQ(d, Mask(d.size(), uint16_t(curveAt(c.index, c.strength))));
            EXPECT_NEAR(d[0], c.approx, c.approx / 100 + 2);
        }
        // The curve lives in the engine's shared integer table.
        for (int i : {0, 1, 26, 4096, 300000, kTable - 1})
            EXPECT_EQ(VX_itemp_table[i], curveAt(i, c.strength)) << i;
    }
    // Without a rebuild the last curve serves and the floor takes the strength as given.
    detail(flat, w, h, 0.5f);
    const Mask again = detail(flat, w, h, 0.495f, 0.0f, 1.0f, 0);
    EXPECT_EQ(again[0], curveAt(26, 0.5f));
}

// Missing rows: interior pixels of the first and last row repeat their own
// row; the corners use only what lies inside.
TEST(DetailMaskTable, FirstAndLastRows)
{
    const int w = 9, h = 4;
    Mask lum(size_t(w) * h);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = uint16_t((i * 21011) % 65536);
    // The same picture with its first and last row doubled outside.
    Mask tall(size_t(w) * (h + 2));
    std::copy(lum.begin(), lum.begin() + w, tall.begin());
    std::copy(lum.begin(), lum.end(), tall.begin() + w);
    std::copy(lum.end() - w, lum.end(), tall.end() - w);
    const Mask d = detail(lum, w, h, 0.5f);
    const Mask dt = detail(tall, w, h + 2, 0.5f);
    for (int x = 1; x < w - 1; ++x) {
        EXPECT_EQ(d[x], dt[size_t(w) + x]) << x;
        EXPECT_EQ(d[size_t(h - 1) * w + x], dt[size_t(h) * w + x]) << x;
    }
    // Corner (0, 0): the four pixels inside, weights 4, 2, 2, 1.
    const double v[4] = {double(lum[0]), double(lum[1]), double(lum[w]), double(lum[w + 1])};
    const double wt[4] = {4, 2, 2, 1};
    const double mu = (v[0] + v[1] + v[2] + v[3]) / 4.0;
    double s = 0.0;
    for (int i = 0; i < 4; ++i)
        s += wt[i] * (mu - v[i]) * (mu - v[i]);
    const double b = ((1.0 - 0.495) * 0.99 + 0.01) * 0.0001;
    const int index = int((s / 65535.0 / 65535.0 / 9.0 * (1.0 - b) + b) * kTable);
    EXPECT_NEAR(d[0], curveAt(index, 0.5f), std::abs(curveAt(index + 1, 0.5f) - curveAt(index, 0.5f)) + 1);
}

TEST(DetailMaskTable, AddLuminanceSignAndWildInput)
{
    const int w = 6, h = 4;
    Mask lum(size_t(w) * h, 65535);
    lum[0] = 0;
    const Mask base = detail(lum, w, h, 0.5f);
    const Mask bright = detail(lum, w, h, 0.5f, 1.0f);
    EXPECT_EQ(bright[0], base[0]);                                          // black gets nothing from k > 0
    EXPECT_EQ(bright[w * 3 + 3], std::min(65535, base[w * 3 + 3] + 65534)); // white gets 2 x 32767
    const Mask inverted = detail(lum, w, h, 0.5f, 0.0f, -1.0f);
    for (size_t i = 0; i < lum.size(); ++i)
        EXPECT_EQ(inverted[i], 65535 - base[i]) << i;

    // Wild controls: a strength outside 0..1 counts as its nearest end and NaN
    // as 0.5; a NaN luminance share or sign changes nothing; an infinite share
    // saturates every pixel, the black one too.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Strength {
        float given, meant;
    } const strengths[] = {{nan, 0.5f}, {inf, 1.0f}, {-inf, 0.0f}, {-3.0f, 0.0f}, {7.0f, 1.0f}};
    for (const Strength& s : strengths)
        for (float k : {nan, inf, -inf, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << "strength " << s.given << " share " << k);
            const Mask expected = std::isinf(k) ? Mask(lum.size(), 65535) : detail(lum, w, h, s.meant);
            EXPECT_EQ(detail(lum, w, h, s.given, k, nan), expected);
        }
    // A strength outside 0..1 counts as its nearest end, NaN as 0.5.
    EXPECT_EQ(detail(lum, w, h, 7.0f), detail(lum, w, h, 1.0f));
    EXPECT_EQ(detail(lum, w, h, -3.0f), detail(lum, w, h, 0.0f));
    EXPECT_EQ(detail(lum, w, h, nan), base);
}

class DetailOperators : public MaskOperatorTest
{
};

// Both operators against their steps done one by one.
TEST_F(DetailOperators, DetailAndNonDetailFollowTheirSteps)
{
    const AsEntryPoint entry;
    const int w = 48, h = 32;
    // Flat left half, noisy right half.
    auto picture = solidPicture(w, h, 30000, 30000, 30000);
    const auto noise = testpics::pattern(w, h, 4);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                picture[(size_t(y) * w + x) * 3 + k] = noise[(size_t(y) * w + x) * 3 + k];

    for (int threads : {1, 8}) {
        VX_idealThreadCount = threads;
        for (const char* k : {"VX_calcPixelMaskDetail", "VX_calcPixelMaskNonDetail"}) {
            SCOPED_TRACE(testing::Message() << k << ", " << threads << " threads");
            const bool non = std::string(k) == "VX_calcPixelMaskNonDetail";
            auto p = defaults(k);
            p->p[0][0] = 0.7f;
            p->p[1][0] = 0.0f;
            fresh(w, h);
            auto pic = picture;
            ASSERT_EQ(run(k, w, h, pic, p.get()), VX_SUCCESS);
            EXPECT_EQ(pic, picture);

            Mask lum(size_t(w) * h);
            VX_Mask_LuminanceMap(picture.data(), nullptr, lum.data(), w, h, p.get());
            Mask expected = detail(lum, w, h, non ? 1.0f - 0.7f : 0.7f);
            VX_Mask_Normalize(expected.data(), w, h, nullptr);
            EXPECT_EQ(workMask(w, h), expected);
            if (non) {
                ASSERT_EQ(VX_MT_CalcSPGrey16Erode(1, w, h, expected.data()), VX_SUCCESS);
                VX_Mask_Invert(expected.data(), w, h, 1, nullptr);
            }
            const Mask fin = finalMask(w, h);
            EXPECT_EQ(fin, expected);
            // Detail is bright in the noise; NonDetail in the flat half.
            const uint16_t flatPart = fin[size_t(h / 2) * w + 4], busyPart = fin[size_t(h / 2) * w + w - 5];
            if (non) {
                EXPECT_GT(flatPart, busyPart);
            } else {
                EXPECT_LT(flatPart, busyPart);
            }
        }
    }
}

// NonDetail inverts the whole final mask, including what earlier operators left in it.
TEST_F(DetailOperators, NonDetailInvertsEarlierMasksToo)
{
    const AsEntryPoint entry;
    const int w = 20, h = 10;
    const auto picture = testpics::pattern(w, h, 8);
    fresh(w, h);
    auto pic = picture;
    auto shadows = defaults("VX_calcPixelMaskShadows");
    ASSERT_EQ(run("VX_calcPixelMaskShadows", w, h, pic, shadows.get()), VX_SUCCESS);
    Mask expected = finalMask(w, h);
    auto p = defaults("VX_calcPixelMaskNonDetail");
    p->p[1][0] = 0.0f;
    ASSERT_EQ(run("VX_calcPixelMaskNonDetail", w, h, pic, p.get()), VX_SUCCESS);
    const Mask work = workMask(w, h);
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = std::min(expected[i], work[i]);
    VX_Mask_Normalize(expected.data(), w, h, nullptr);
    VX_MT_CalcSPGrey16Erode(1, w, h, expected.data());
    VX_Mask_Invert(expected.data(), w, h, 1, nullptr);
    EXPECT_EQ(finalMask(w, h), expected);
}

} // namespace

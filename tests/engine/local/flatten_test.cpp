/*
 * Checks luminance flattening at two levels: the global table VX_itemp_table, and whole pictures
 * sent through the driver. The table test reads that global right after the call that fills it, so
 * nothing may refill it in between. The picture tests build their settings with flattenBlock and
 * compare the result with the source, its float form or the spread of its brightness.
 */
#include "VX_tables.h"
#include "soft_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace localtest;
using namespace softtest;

namespace
{

// The grey fills three neighbouring columns of row 3 with one value, and the opacity in row 4 is a
// percentage.
std::unique_ptr<VX_Params> flattenBlock(float q, float t, float z, float grey, float opacity)
{
    auto p = hostBlock();
    p->p[0][0] = q;
    p->p[1][0] = t;
    p->p[2][0] = z;
    p->p[3][2] = p->p[3][3] = p->p[3][4] = grey;
    combo(*p, 4, 0.0f, opacity);
    return p;
}

TEST(FlattenLuminance, WindowTable)
{
    struct Case {
        float yc, q, t;
    };
    for (const Case& c : {Case{0.5f, 0.8f, 0.0f}, Case{0.9f, 1.0f, 0.0f}, Case{0.3f, 0.5f, 1.0f}}) {
        {
            const AsEntryPoint entry;
            VX_table_calcPixelFlattenLuminance(c.yc, c.q, c.t);
        }
        const float W = 0.1f + 0.15f * c.t;
        const int at = int(c.yc * 65535.0f + 0.5f);
        EXPECT_NEAR(VX_itemp_table[at], 16383.0f * c.q, 2.0f) << c.yc;
        // Two entries of slack absorb rounding at the window's ends. For yc 0.9 and W 0.1 the
        // upper end lands near 65537, past the last index 65535, so the range check must come
        // before that read.
        const int above = int((c.yc + W) * 65535.0f) + 2, below = int((c.yc - W) * 65535.0f) - 2;
        if (above <= 65535) {
            EXPECT_EQ(VX_itemp_table[above], 0) << c.yc;
        }
        EXPECT_EQ(VX_itemp_table[below], 0) << c.yc;
        EXPECT_GT(VX_itemp_table[int((c.yc + 0.5f * W) * 65535.0f)], 0) << c.yc;
        for (int i = 0; i < 65536; i += 97) {
            // Clamping d to W keeps the root's argument from going negative outside the window.
            // With yc 0.5, q 0.8 and W 0.1, an entry 0.05 away holds sqrt(0.5) * 13106.4, cut to
            // 9267.
            const float d = std::min(std::fabs(c.yc - float(i) / 65535.0f), W);
            ASSERT_EQ(VX_itemp_table[i], int(std::sqrt(1.0f - d / W) * 16383.0f * c.q)) << i;
        }
    }
}

TEST(FlattenLuminance, StrengthZeroKeepsTheSource)
{
    const int w = 40, h = 30;
    const Picture src = noisePicture(w, h, 8, 32768, 5000);
    auto plain = flattenBlock(0.0f, 0.5f, 0.5f, 0.5f, 100.0f);
    EXPECT_EQ(runDriver(VX_calcPixelFlattenLuminance, src, w, h, plain.get()), src);
    auto blended = flattenBlock(0.0f, 0.5f, 0.5f, 0.5f, 60.0f);
    EXPECT_LE(maxDiff(runDriver(VX_calcPixelFlattenLuminance, src, w, h, blended.get()), floatForm(src)), 1);
}

TEST(FlattenLuminance, EvensFlatAreasNearTheColourAndLeavesTexture)
{
    // left: a smooth, blotchy grey near half brightness; right: black and white grain
    const int w = 120, h = 60;
    Picture src(size_t(w) * h * 3);
    const Picture noise = noisePicture(w, h, 23);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = 3 * (size_t(y) * w + x) + ch;
                // The left half stays between about 29000 and 35360, or 0.44 to 0.54 of full
                // scale. The noise index leaves out ch, so the three channels of a right-hand
                // pixel agree and it is pure black or white.
                src[i] = x < w / 2 ? uint16_t(31000 + 40 * x + int(2000 * std::sin(y * 0.2)))
                                   : (noise[3 * (size_t(y) * w + x)] > 32768 ? 65535 : 0);
            }
    auto p = flattenBlock(1.0f, 0.3f, 0.5f, 0.5f, 100.0f);
    const Picture out = runDriver(VX_calcPixelFlattenLuminance, src, w, h, p.get());
    double moved = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = 3 * (size_t(y) * w + x) + ch;
                // Six columns on either side of the seam go unchecked, since the two halves may
                // influence each other there.
                if (x < w / 2 - 6) {
                    moved += std::abs(int(out[i]) - int(src[i]));
                } else if (x > w / 2 + 6) {
                    ASSERT_EQ(out[i], src[i]) << x << " " << y;
                }
            }
    EXPECT_GT(moved / (3.0 * (w / 2 - 6) * h), 50.0);
    // the flattened half has less spread of its brightness than before
    const auto l0 = luminance(src), l1 = luminance(out);
    const auto spread = [&](const std::vector<double>& l) {
        double lo = 1e9, hi = 0;
        for (int y = 5; y < h - 5; ++y)
            for (int x = 5; x < w / 2 - 6; ++x) {
                lo = std::min(lo, l[size_t(y) * w + x]);
                hi = std::max(hi, l[size_t(y) * w + x]);
            }
        return hi - lo;
    };
    EXPECT_LT(spread(l1), spread(l0));
}

} // namespace

// Luminance and gradient maps over an effect area plus a margin.
#include "sepa/sepa_fixture.h"

namespace
{

using namespace sepatest;

constexpr uint16_t kUnwritten = 12345;

// 5461 / 16384 is just under a third, so the mean of the channels comes out without a division.
// The largest product, 196605 * 5461, still fits a 32-bit int.
int lum(const uint16_t* p) { return ((p[0] + p[1] + p[2]) * 5461) >> 14; }

// Prewitt on a plane whose reads wrap around the picture.
void gradientModel(const std::vector<uint16_t>& L, int W, int H, int x, int y, float scale, int out[2])
{
    // Adding the size first keeps the remainder non-negative: with W = 19, column -1 becomes 18.
    // This covers the one-pixel steps used below.
    const auto at = [&](int xx, int yy) { return int(L[size_t((yy + H) % H) * size_t(W) + size_t((xx + W) % W)]); };
    const int gx =
        at(x + 1, y - 1) + at(x + 1, y) + at(x + 1, y + 1) - at(x - 1, y - 1) - at(x - 1, y) - at(x - 1, y + 1);
    const int gy =
        at(x - 1, y + 1) + at(x, y + 1) + at(x + 1, y + 1) - at(x - 1, y - 1) - at(x, y - 1) - at(x + 1, y - 1);
    // The order of rounding matters: the scaled sum is first cut towards zero, then the shift
    // rounds down. A sum of -20 at scale 0.37 gives -7 and then -1, while +20 gives 7 and then 0.
    // 32768 stands for no change. With scales up to 1 the result stays within 16 bits, so the mask
    // does not alter it.
    out[0] = ((int(float(gx) * scale) >> 4) + 32768) & 65535;
    out[1] = ((int(float(gy) * scale) >> 4) + 32768) & 65535;
}

TEST(SePaMaps, LuminanceOverTheAreaAndItsMargin)
{
    struct Case {
        int x0, y0, x1, y1, margin;
        int ex0, ey0, ex1, ey1; // computed rectangle
    } cases[] = {
        {4, 3, 9, 7, 0, 4, 3, 9, 7},
        {4, 3, 9, 7, 2, 2, 1, 11, 9},
        {1, 1, 14, 10, 5, 0, 0, 15, 11}, // margin past the picture
        {0, 0, 15, 11, 1000000000, 0, 0, 15, 11},
        {9, 7, 4, 3, 2, 0, 0, 0, 0},         // inverted: nothing
        {3, 3, 3, 3, 2, 0, 0, 0, 0},         // empty: nothing
        {-20, -20, 40, 40, 0, 0, 0, 15, 11}, // held to the picture
    };
    for (const Case& c : cases) {
        Scene s(15, 11, 15, 11);
        s.dst[s.px(7, 5)] = s.dst[s.px(7, 5) + 1] = s.dst[s.px(7, 5) + 2] = 65535; // white gives 65531
        s.dst[s.px(4, 3)] = s.dst[s.px(4, 3) + 1] = s.dst[s.px(4, 3) + 2] = 0;
        // The marker shows which samples the call wrote, so a rectangle that is one pixel too
        // large fails as surely as one that is too small.
        std::fill(s.scratch.begin(), s.scratch.end(), kUnwritten);
        {
            const AsEntryPoint lock;
            VX_CalcSPLuminanceMap(&s.d, s.scratch.data(), c.x0, c.y0, c.x1, c.y1, c.margin);
        }
        for (int y = 0; y < s.H; ++y)
            for (int x = 0; x < s.W; ++x) {
                const bool in = x >= c.ex0 && x < c.ex1 && y >= c.ey0 && y < c.ey1;
                ASSERT_EQ(s.scratch[size_t(y) * 15 + size_t(x)], in ? lum(&s.dst[s.px(x, y)]) : kUnwritten)
                    << x << "," << y << " margin " << c.margin;
            }
        // Luminance takes one value per pixel at the front of the scratch buffer. The two thirds
        // behind it belong to the gradient pairs and must stay as they were.
        for (size_t i = 15 * 11; i < s.scratch.size(); ++i)
            ASSERT_EQ(s.scratch[i], kUnwritten);
        // Testing the columns is enough here, because the rectangles that pass also contain column
        // 4 and rows 3 to 5.
        if (c.ex1 > 7 && c.ex0 <= 7) {
            EXPECT_EQ(s.scratch[5 * 15 + 7], 65531);
            EXPECT_EQ(s.scratch[3 * 15 + 4], 0);
        }
    }
}

TEST(SePaMaps, GradientIsPrewittWithWrapAround)
{
    const int W = 19, H = 13;
    for (float scale : {1.0f, 0.37f, 0.001f}) {
        Scene s(W, H, W, H);
        {
            const AsEntryPoint lock;
            // Luminance must come first and cover the whole picture, since the gradient at one
            // border wraps round to the opposite one.
            VX_CalcSPLuminanceMap(&s.d, s.scratch.data(), 0, 0, W, H, 0);
            VX_CalcGradientFromLuminanceMap(&s.d, s.scratch.data(), 0, 0, W, H, scale, 0);
        }
        const std::vector<uint16_t> L(s.scratch.begin(), s.scratch.begin() + W * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int g[2];
                gradientModel(L, W, H, x, y, scale, g);
                // The gradient lies behind the W * H luminance values as x, y pairs, hence the
                // factor 2.
                const size_t i = size_t(W * H) + 2 * (size_t(y) * W + size_t(x));
                ASSERT_EQ(s.scratch[i], g[0]) << x << "," << y << " scale " << scale;
                ASSERT_EQ(s.scratch[i + 1], g[1]) << x << "," << y;
            }
    }
}

TEST(SePaMaps, ColumnZeroTakesItsLeftNeighboursFromTheLastColumn)
{
    const int W = 8, H = 4;
    Scene s(W, H, W, H);
    s.dst = solidPicture(W, H, 0, 0, 0);
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c)
            s.dst[s.px(W - 1, y) + size_t(c)] = 30000; // only the last column is bright
    // The assignment above may have replaced the vector's storage, so the record needs the new
    // address.
    s.d.pDestImage = s.dst.data();
    {
        const AsEntryPoint lock;
        VX_CalcSPLuminanceMap(&s.d, s.scratch.data(), 0, 0, W, H, 0);
        VX_CalcGradientFromLuminanceMap(&s.d, s.scratch.data(), 0, 0, 2, H, 1.0f, 0);
    }
    // This is 29998. At column 0 the three left neighbours give -89994, which shifts down to
    // -5625, so the stored value is 27143. The vertical part cancels because the bright column has
    // the same value in each row.
    const int l = (90000 * 5461) >> 14;
    // Falling towards the right at column 0, arithmetic shift of the negative sum.
    EXPECT_EQ(s.scratch[W * H + 0], ((-3 * l) >> 4) + 32768);
    EXPECT_EQ(s.scratch[W * H + 1], 32768);
    EXPECT_EQ(s.scratch[W * H + 2], 32768); // column 1 sees no change
}

TEST(SePaMaps, FlatPictureAndTinyPictures)
{
    for (auto [W, H] : {std::pair{10, 6}, std::pair{1, 1}, std::pair{1, 5}, std::pair{2, 1}}) {
        Scene s(W, H, 3, 3);
        s.dst = solidPicture(W, H, 40000, 10000, 22222);
        s.d.pDestImage = s.dst.data();
        // Differences are zero here, yet zero times NaN is NaN, which has no defined conversion to
        // int. The result must still be the neutral 32768.
        for (float scale : {1.0f, std::nanf(""), 1e30f}) {
            const AsEntryPoint lock;
            VX_CalcSPLuminanceMap(&s.d, s.scratch.data(), 0, 0, W, H, 3);
            VX_CalcGradientFromLuminanceMap(&s.d, s.scratch.data(), -5, -5, W + 5, H + 5, scale, 3);
            for (size_t i = size_t(W * H); i < s.scratch.size(); ++i)
                ASSERT_EQ(s.scratch[i], 32768) << W << "x" << H;
        }
    }
}

// The gradient never reads luminance that this run did not compute: at the
// picture's border its wrapped reads are held to the computed rectangle.
TEST(SePaMaps, GradientReadsOnlyComputedLuminance)
{
    const int W = 30, H = 20;
    std::vector<uint16_t> grad[2];
    // Both rounds use the same picture and differ just in what the scratch buffer held before. A
    // stale value that entered a gradient would make the two results differ.
    for (int t = 0; t < 2; ++t) {
        Scene s(W, H, W, H, 3);
        std::fill(s.scratch.begin(), s.scratch.end(), uint16_t(t == 0 ? 0 : 65535));
        {
            const AsEntryPoint lock;
            VX_CalcSPLuminanceMap(&s.d, s.scratch.data(), 0, 0, 6, 5, 1);                 // columns 0..6, rows 0..5
            VX_CalcGradientFromLuminanceMap(&s.d, s.scratch.data(), 0, 0, 6, 5, 1.0f, 1); // one wider
            VX_SPForgetLuminanceMap();
        }
        // These 7 x 6 pixels include the rim of the computed rectangle. Column 0 would wrap to
        // column 29 and column 6 would read column 7, and neither was computed.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x)
                for (int k = 0; k < 2; ++k)
                    grad[t].push_back(s.scratch[size_t(W * H) + 2 * (size_t(y) * W + size_t(x)) + size_t(k)]);
        if (t == 0) {
            // Inside, away from the rectangle's edge, plain Prewitt.
            const std::vector<uint16_t> L(s.scratch.begin(), s.scratch.begin() + W * H);
            int g[2];
            gradientModel(L, W, H, 3, 2, 1.0f, g);
            EXPECT_EQ(s.scratch[size_t(W * H) + 2 * (2 * W + 3)], g[0]);
            EXPECT_EQ(s.scratch[size_t(W * H) + 2 * (2 * W + 3) + 1], g[1]);
        }
    }
    EXPECT_EQ(grad[0], grad[1]);
}

// The whole scratch buffer is compared, so samples outside the requested area count too. The
// margin of 4 carries the luminance rows past the bottom of the picture, where they are cut off at
// 41.
TEST(SePaMaps, OneAndFourThreadsAgree)
{
    std::vector<uint16_t> out[2];
    for (int t = 0; t < 2; ++t) {
        const ThreadCount threads(t == 0 ? 1 : 4);
        Scene s(67, 41, 10, 10, 11);
        const AsEntryPoint lock;
        VX_CalcSPLuminanceMap(&s.d, s.scratch.data(), 5, 3, 60, 40, 4);
        VX_CalcGradientFromLuminanceMap(&s.d, s.scratch.data(), 5, 3, 60, 40, 0.6f, 1);
        VX_SPForgetLuminanceMap();
        out[t] = s.scratch;
    }
    EXPECT_EQ(out[0], out[1]);
}

} // namespace

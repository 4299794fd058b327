// The bilateral local tone filters, image bloom and light tuner by name on a
// real picture: 1 and 4 threads, in place, reduced and full, panorama; bad
// input; colour clouds on a noisy exposure.
#include "../tone/effects_fixture.h"
#include "local/VX_calc_local_tone.h"
#include "local_fixture.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{

using effectstest::kernelBlock;
using tonetest::Operator;

// Fills row r with six points stored as x0, y0, x1, y1 and so on. The x values are 0.2 apart; y
// climbs to 1.0 at x = 0.6 and falls back to 0.7, so the curve is neither flat nor monotonic. The
// copy overwrites the first twelve values of the row, so a slider kept there is lost.
void curve(VX_Params& p, int r)
{
    const float pts[12] = {0.0f, 0.2f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 0.9f, 1.0f, 0.7f};
    std::memcpy(p.p[r], pts, sizeof(pts));
}

// An entry holds the name without its VX_calcPixel prefix, the number of the layer row and a
// function that fills the block. The rows from 1 up to the layer row hold the filter's own sliders
// and, where it has one, the curve in the last of them. The bad input test uses the number to know
// which rows to overwrite, so it must grow with a filter that gains a row.
const Operator kOperators[] = {
    {"ColorContrast", 3, [](VX_Params& p) { kernelBlock(p, 0.01f), p.p[1][0] = 0.5f, curve(p, 2); }},
    {"ColorClouds", 3, [](VX_Params& p) { kernelBlock(p, 0.012f), p.p[1][0] = 0.6f, curve(p, 2); }},
    {"LocalContour", 3, [](VX_Params& p) { kernelBlock(p, 0.01f), p.p[1][0] = 0.8f, curve(p, 2); }},
    {"LocalWhitebalance", 2, [](VX_Params& p) { kernelBlock(p, 0.01f), p.p[1][0] = 0.9f; }},
    {"VeilingGlare", 3, [](VX_Params& p) { kernelBlock(p, 0.01f), p.p[1][0] = 0.7f, curve(p, 2); }},
    {"ImageBloom", 4, [](VX_Params& p) { kernelBlock(p, 0.012f), p.p[1][0] = 0.7f, p.p[2][0] = 0.2f, curve(p, 3); }},
    {"LightTuner", 3,
     [](VX_Params& p) { kernelBlock(p, 0.1f, 50.0f), p.p[1][0] = 0.4f, p.p[2][0] = 0.8f, p.p[2][1] = 0.3f; }},
};

TEST(LocalToneOperators, SameResultOnOneAndFourThreadsAndInPlace)
{
    const tonetest::Picture pic = tonetest::mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        const PanoramaMode mode(panorama);
        tonetest::expectSameOnThreadsAndInPlace(kOperators, pic, 4);
    }
}

// Panorama mode wraps the columns only: away from the left and right edges
// every row, the first and last included, is the same in both modes.
TEST(LocalToneOperators, PanoramaWrapsColumnsOnly)
{
    const tonetest::Picture pic = tonetest::mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        std::vector<uint16_t> plain, wrapped;
        {
            // The inner braces end the first mode object before the second is made, so the two
            // settings do not overlap.
            const PanoramaMode mode(0);
            plain = tonetest::runByName(op, pic, 4, false, false);
        }
        {
            const PanoramaMode mode(1);
            wrapped = tonetest::runByName(op, pic, 4, false, false);
        }
        // Without this flag the test would also pass if the panorama setting were ignored and both
        // runs gave the same picture.
        bool edgeDiffers = false;
        for (int y = 0; y < pic.h; ++y)
            for (int x = 0; x < pic.w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * pic.w + x) * 3 + c;
                    // Kernels of pixels within 12 columns of a side may reach across it and read
                    // wrapped columns there. The columns from 12 to w - 13 must match exactly, so
                    // an operator with a wider kernel needs a wider margin.
                    if (x >= 12 && x < pic.w - 12)
                        ASSERT_EQ(wrapped[i], plain[i]) << x << "," << y;
                    else
                        edgeDiffers |= wrapped[i] != plain[i];
                }
        EXPECT_TRUE(edgeDiffers);
    }
}

TEST(LocalToneOperators, BadInputGivesDefinedPictures)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float bad[] = {nan, -3.0f, 7.0f, std::numeric_limits<float>::infinity()};
    const auto small = testpics::pattern(9, 9);
    for (const Operator& op : kOperators) {
        const std::string name = std::string("VX_calcPixel") + op.name;
        auto p = tonetest::block(op.layerRow);
        op.set(*p);
        std::vector<uint16_t> pic = small, dst(small.size());
        // A null source and a null destination are both refused with -2.
        EXPECT_EQ(VX_UI_executeKernel(name.c_str(), 9, 9, nullptr, dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 3), -2);
        EXPECT_EQ(VX_UI_executeKernel(name.c_str(), 9, 9, pic.data(), nullptr, 6, 0.0f, 1.0f, 6, p.get(), 3), -2);
        for (float v : bad)
            for (bool full : {false, true}) {
                SCOPED_TRACE(testing::Message() << op.name << " " << v << (full ? " full" : ""));
                auto q = tonetest::block(op.layerRow);
                op.set(*q);
                // Stops before the layer row, so that the full flag alone decides whether the
                // opacity changes.
                for (int r = 1; r < op.layerRow; ++r)
                    for (int k = 0; k < 12; ++k)
                        q->p[r][k] = v;
                q->p[0][0] = v; // radius past the picture and past 500, or NaN
                if (full)
                    q->p[op.layerRow][1] = 50.0f;
                // One pixel, one row and one column leave the kernels no neighbours on at least
                // one axis. The pattern holds 9 * 9 * 3 = 243 values and each size takes the first
                // w * h * 3 of them, so 1 x 9 takes 27.
                for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}, std::pair{9, 9}}) {
                    std::vector<uint16_t> src(small.begin(), small.begin() + size_t(w) * h * 3), out(src.size(), 0);
                    EXPECT_EQ(VX_UI_executeKernel(name.c_str(), unsigned(w), unsigned(h), src.data(), out.data(), 6,
                                                  0.0f, 1.0f, 6, q.get(), 3),
                              VX_SUCCESS);
                }
            }
    }
}

// Colour clouds on a noisy exposure: flat areas lose chroma noise, edges keep their colour.
TEST(ColorClouds, FlatAreasLoseChromaNoiseEdgesKeepTheirColour)
{
    const std::string path = testDataPath("brackets/park-ghost/exp_2.jpg");
    FIBITMAP* jpg = FreeImage_Load(FIF_JPEG, path.c_str(), 0);
    ASSERT_NE(jpg, nullptr);
    const int w = int(FreeImage_GetWidth(jpg)), h = int(FreeImage_GetHeight(jpg));
    localtest::Picture pic(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // FreeImage stores the bottom row first, so picture row 0 comes from scan line h - 1. The
        // offsets x * 3 rely on a bitmap with three bytes per pixel.
        const BYTE* row = FreeImage_GetScanLine(jpg, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &pic[(size_t(y) * w + x) * 3];
            // A factor of 257 spreads 8 bits over the full 16-bit range: 255 * 257 = 65535.
            q[0] = uint16_t(row[x * 3 + FI_RGBA_RED] * 257);
            q[1] = uint16_t(row[x * 3 + FI_RGBA_GREEN] * 257);
            q[2] = uint16_t(row[x * 3 + FI_RGBA_BLUE] * 257);
        }
    }
    FreeImage_Unload(jpg);
    // The noise goes into the input itself, so the input and the output are later judged against
    // the same noisy picture.
    pic = localtest::withNoise(pic, 600);
    auto p = localtest::hostBlock();
    kernelBlock(*p, 0.01f);
    p->p[1][0] = 0.3f;
    localtest::flatSpline(*p, 2);
    localtest::combo(*p, 3, 0.0f, 100.0f);
    const localtest::Picture out = localtest::runDriver(VX_calcPixelColorClouds, pic, w, h, p.get());

    // Flat and edge pixels are picked by the luminance of the input, so the same pixels are
    // compared before and after the filter.
    const auto lum = localtest::luminance(pic);
    // Chroma of a pixel (red and blue against green) and its deviation from the 5 x 5 mean.
    const auto chroma = [&](const localtest::Picture& q, size_t i, int k) {
        return double(q[3 * i + (k ? 2 : 0)]) - double(q[3 * i + 1]);
    };
    // Adds up both chroma differences. The 5 x 5 window reads two pixels to each side without a
    // bounds check, so callers must stay at least two pixels inside the picture.
    const auto deviation = [&](const localtest::Picture& q, int x, int y) {
        double d = 0;
        for (int k = 0; k < 2; ++k) {
            double m = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    m += chroma(q, size_t(y + dy) * w + x + dx, k);
            d += std::abs(chroma(q, size_t(y) * w + x, k) - m / 25.0);
        }
        return d;
    };
    double flatBefore = 0, flatAfter = 0, edgeShift = 0, flatShift = 0;
    int flat = 0, edge = 0;
    // Starting at 3 keeps the 5 x 5 windows inside, and steps of 2 sample about a quarter of the
    // pixels.
    for (int y = 3; y < h - 3; y += 2)
        for (int x = 3; x < w - 3; x += 2) {
            const size_t i = size_t(y) * w + x;
            double m = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    m += lum[size_t(y + dy) * w + x + dx];
            const double spread = std::abs(lum[i] - m / 25.0);
            const double shift =
                std::abs(chroma(out, i, 0) - chroma(pic, i, 0)) + std::abs(chroma(out, i, 1) - chroma(pic, i, 1));
            // A luminance within 300 of its local mean counts as flat and one more than 4000 away
            // as an edge. Pixels in between belong to neither group, so slight texture does not
            // blur the comparison.
            if (spread < 300) {
                flatBefore += deviation(pic, x, y);
                flatAfter += deviation(out, x, y);
                flatShift += shift;
                ++flat;
            } else if (spread > 4000) {
                edgeShift += shift;
                ++edge;
            }
        }
    // Enough samples of both kinds are needed for the limits below to mean anything, and edge and
    // flat are divisors there.
    ASSERT_GT(flat, 100);
    ASSERT_GT(edge, 20);
    EXPECT_LT(flatAfter, 0.6 * flatBefore) << "chroma noise in flat areas";
    // Compares means per pixel because the two groups differ in size. If flat pixels shift by 200
    // on average, edge pixels must stay below 100.
    EXPECT_LT(edgeShift / edge, 0.5 * flatShift / flat) << "edges keep their colour";
}

} // namespace

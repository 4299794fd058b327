#include "VX_calc.h"
#include "picture_files.h"

#include "../../lookpictures.h"
#include "test_pictures.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

namespace
{

using Pic = std::vector<uint16_t>;
using ThreadCount = ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount>;

void setGrey(Pic& p, int w, int x, int y, int v)
{
    uint16_t* q = p.data() + (size_t(y) * w + x) * 3;
    q[0] = q[1] = q[2] = uint16_t(v);
}

// Grey checkerboard base +- a: every noise kernel meets its full weight sum.
Pic checkerboard(int w, int h, int base, int a)
{
    Pic p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setGrey(p, w, x, y, (x + y) % 2 ? base - a : base + a);
    return p;
}

double noiseFormula(double sum, int a, int b) { return 10.0 * sum * 0.33333 / 65535.0 * 1.2533141 / (double(a) * b); }

void setOneRectangle(int k, float x1, float x2, float y1, float y2)
{
    NoiseGridam = 1;
    NoiseGridk[0] = k;
    NoiseGridx1[0] = x1;
    NoiseGridx2[0] = x2;
    NoiseGridy1[0] = y1;
    NoiseGridy2[0] = y2;
    NoiseGridkmin = 1;
    NoiseGridkspread = 1;
}

} // namespace

TEST(NoiseAreaSearch, FlatPictureGivesOneCentredRectangleTwoCellsWide)
{
    const Pic p = solidPicture(200, 100, 30000, 30000, 30000);
    VX_UI_FindBestDeNoiseRectangles(200, 100, p.data());
    ASSERT_EQ(NoiseGridam, 1);
    EXPECT_EQ(NoiseGridk[0], 1);
    EXPECT_FLOAT_EQ(NoiseGridx1[0], 80.0f / 200.0f);
    EXPECT_FLOAT_EQ(NoiseGridx2[0], 120.0f / 200.0f);
    EXPECT_FLOAT_EQ(NoiseGridy1[0], 30.0f / 100.0f);
    EXPECT_FLOAT_EQ(NoiseGridy2[0], 70.0f / 100.0f);
    EXPECT_EQ(NoiseGridkmin, 1);
    EXPECT_EQ(NoiseGridkspread, 1);
}

// One 30 x 30 picture has exactly one cell (window rows and columns 6..24):
// a grey g with one pixel at g + range decides the category.
TEST(NoiseAreaSearch, CategoryFollowsMeanBoundsAndRangeLimits)
{
    const struct {
        int grey;
        int range;
        int category; // 0: no window qualifies, the centred fallback is stored
    } cases[] = {
        {32768, 6399, 1},  {32768, 6400, 2},  {32768, 13567, 2}, {32768, 13568, 3}, {32768, 21504, 4},
        {32768, 29952, 5}, {20000, 45000, 6}, {8000, 57000, 7},  {32768, 0, 0},     {1024, 10, 1},
        {1000, 10, 0},     {64256, 10, 1},    {64512, 10, 0},    {3000, 20000, 0},  {2048, 8000, 2},
    };
    for (const auto& c : cases) {
        Pic p = solidPicture(30, 30, uint16_t(c.grey), uint16_t(c.grey), uint16_t(c.grey));
        setGrey(p, 30, 15, 15, c.grey + c.range);
        VX_UI_FindBestDeNoiseRectangles(30, 30, p.data());
        ASSERT_EQ(NoiseGridam, 1) << c.grey << "/" << c.range;
        EXPECT_EQ(NoiseGridk[0], c.category ? c.category : 1) << c.grey << "/" << c.range;
        // a cell rectangle starts at column 5, the fallback at 15 - 20
        EXPECT_FLOAT_EQ(NoiseGridx1[0], c.category ? 5.0f / 30.0f : -5.0f / 30.0f) << c.grey << "/" << c.range;
        EXPECT_EQ(NoiseGridkmin, c.category ? c.category : 1);
    }
}

// 1000 x 1000: cells of 20, the last row and column of cells not visited; more
// than 15 rectangles in the smallest category leave the spread at 0.
TEST(NoiseAreaSearch, CellsOfTwentyAndSpreadStoppingAboveFifteen)
{
    const Pic p = checkerboard(1000, 1000, 30000, 5);
    VX_UI_FindBestDeNoiseRectangles(1000, 1000, p.data());
    EXPECT_EQ(NoiseGridam, 49 * 49);
    EXPECT_EQ(NoiseGridkmin, 1);
    EXPECT_EQ(NoiseGridkspread, 0);
    EXPECT_FLOAT_EQ(NoiseGridx1[0], 0.0f);
    EXPECT_FLOAT_EQ(NoiseGridx2[0], 0.02f);
    EXPECT_FLOAT_EQ(NoiseGridy2[NoiseGridam - 1], 0.98f);
}

// Four cells in one row: categories 2, 4, 4 and a flat one. The spread ends one
// above the spread that first covered all three.
TEST(NoiseAreaSearch, SpreadEndsOneAboveTheOneCoveringAll)
{
    Pic p = solidPicture(90, 30, 32768, 32768, 32768);
    setGrey(p, 90, 15, 15, 32768 + 8000);
    setGrey(p, 90, 35, 15, 32768 + 25000);
    setGrey(p, 90, 55, 15, 32768 - 25000);
    VX_UI_FindBestDeNoiseRectangles(90, 30, p.data());
    ASSERT_EQ(NoiseGridam, 3);
    EXPECT_EQ(NoiseGridk[0], 2);
    EXPECT_EQ(NoiseGridk[1], 4);
    EXPECT_EQ(NoiseGridkmin, 2);
    EXPECT_EQ(NoiseGridkspread, 3);
}

TEST(NoiseAreaSearch, BadPicturesGiveTheFallback)
{
    for (int size : {1, 0, -5}) {
        const Pic p(3, 1000);
        VX_UI_FindBestDeNoiseRectangles(size, size, size == 1 ? p.data() : nullptr);
        EXPECT_EQ(NoiseGridam, 1);
        EXPECT_EQ(NoiseGridk[0], 1);
    }
    VX_UI_FindBestDeNoiseRectangles(100, 100, nullptr);
    EXPECT_EQ(NoiseGridam, 1);
}

// 40 x 40 (kernel size 0: the mask stays unblurred); rectangle columns and rows
// 10..20 inclusive keep their colour, the rest turns grey, the edge is outlined.
TEST(NoiseAreaDisplay, DimsOutsideAndOutlinesTheRectangle)
{
    Pic p = solidPicture(40, 40, 40000, 20000, 10000);
    setOneRectangle(1, 0.25f, 0.5f, 0.25f, 0.5f);
    VX_UI_ShowDeNoiseRectangles(40, 40, p.data());
    auto at = [&](int x, int y) { return p[(size_t(y) * 40 + x) * 3 + 1]; };
    const uint16_t grey = 30200, colour = 20000, line = 53739;
    const struct {
        int x, y;
        uint16_t g;
    } cases[] = {{15, 15, colour}, {12, 15, colour}, {18, 15, colour}, {9, 15, line},  {8, 15, line},
                 {7, 15, grey},    {21, 15, line},   {22, 15, line},   {23, 15, grey}, {15, 9, line},
                 {15, 22, line},   {15, 23, grey},   {0, 0, grey},     {39, 39, grey}};
    for (const auto& c : cases)
        EXPECT_EQ(at(c.x, c.y), c.g) << c.x << "," << c.y;
    const uint16_t* g = &p[(size_t(0) * 40 + 0) * 3];
    EXPECT_EQ(g[0], grey);
    EXPECT_EQ(g[2], grey);
}

TEST(NoiseAreaDisplay, RectanglesOutsideTheSpreadOrPictureAreSafe)
{
    // category above kmin + spread: nothing is kept
    Pic p = solidPicture(40, 40, 40000, 20000, 10000);
    setOneRectangle(3, 0.25f, 0.5f, 0.25f, 0.5f);
    VX_UI_ShowDeNoiseRectangles(40, 40, p.data());
    EXPECT_EQ(p[(size_t(15) * 40 + 15) * 3], 30200);
    // edges far outside the picture are clamped
    Pic q = solidPicture(40, 40, 40000, 20000, 10000);
    setOneRectangle(1, -3.0f, 7.0f, -1.0f, 1.5f);
    VX_UI_ShowDeNoiseRectangles(40, 40, q.data());
    EXPECT_EQ(q[(size_t(15) * 40 + 15) * 3], 40000);
    // edges that are not numbers count as 0
    Pic r = solidPicture(40, 40, 40000, 20000, 10000);
    setOneRectangle(1, std::numeric_limits<float>::quiet_NaN(), 0.5f, -std::numeric_limits<float>::infinity(), 0.5f);
    VX_UI_ShowDeNoiseRectangles(40, 40, r.data());
    EXPECT_EQ(r[(size_t(5) * 40 + 5) * 3], 40000);
    EXPECT_GT(VX_MT_GetOptimizeDeNoiseValue(40, 40, r.data(), 1), -1.0f);
    Pic one = solidPicture(1, 1, 5, 5, 5);
    VX_UI_ShowDeNoiseRectangles(1, 1, one.data());
    VX_UI_ShowDeNoiseRectangles(0, 0, one.data());
    VX_UI_ShowDeNoiseRectangles(40, 40, nullptr);
    EXPECT_EQ(one[0], 5); // inside the clamped rectangle
}

TEST(NoiseAreaMeasure, RectangleValueOnACheckerboard)
{
    const Pic p = checkerboard(50, 50, 30000, 1000);
    // |N3| = 16 x 3000 at each of 48 x 48 samples
    const double expected = noiseFormula(48.0 * 48.0 * 48000.0, 6 * 46 - 12, 46 - 2);
    EXPECT_NEAR(VX_CalcOptimizeDeNoiseValuePattern3x3(0, 50, 0, 50, 50, 50, 1, p.data()), expected, expected * 1e-5);
    EXPECT_NEAR(VX_CalcOptimizeDeNoiseValuePattern3x3(0, 50, 0, 50, 50, 50, 0, p.data()), expected, expected * 1e-5);
    const Pic flat = solidPicture(50, 50, 7, 8, 9);
    EXPECT_EQ(VX_CalcOptimizeDeNoiseValuePattern3x3(0, 50, 0, 50, 50, 50, 1, flat.data()), 0.0f);
    // too small for the margins (both factors negative) and empty ranges: 0, never inf or NaN
    for (const auto& r : {std::array<int, 4>{0, 5, 0, 5}, std::array<int, 4>{10, 10, 0, 50},
                          std::array<int, 4>{30, 20, 40, 10}, std::array<int, 4>{0, 4, 0, 50}}) {
        const float v = VX_CalcOptimizeDeNoiseValuePattern3x3(r[0], r[1], r[2], r[3], 50, 50, 1, p.data());
        EXPECT_EQ(v, 0.0f) << r[0] << " " << r[1];
    }
    EXPECT_EQ(VX_CalcOptimizeDeNoiseValuePattern3x3(0, 50, 0, 50, 50, 50, 1, nullptr), 0.0f);
}

TEST(NoiseAreaMeasure, MultiKernelEstimate)
{
    const int w = 64, h = 48;
    const Pic p = checkerboard(w, h, 30000, 1000);
    // 3 x 3: rows 3 .. h - 4, columns 1 .. w - 2
    const double e3 = noiseFormula(double(h - 6) * (w - 2) * 48000.0, 6 * (w - 6) - 12, h - 6 - 2);
    EXPECT_NEAR(VX_MT_CalcOptimizeDeNoiseValue(w, h, p.data(), 1, 3), e3, e3 * 1e-5);
    EXPECT_NEAR(VarianceSum, double(h - 6) * (w - 2) * 48000.0, 1e-5 * double(h - 6) * (w - 2) * 48000.0);
    EXPECT_NEAR(VX_MT_CalcOptimizeDeNoiseValue(w, h, p.data(), 1, 4), e3, e3 * 1e-5); // other sizes mean 3
    // 5 x 5 (weight sum 48) with factor 0.6; 7 x 7 (weight sum 112) with factor 0.32
    const double e5 = noiseFormula(double(h - 6) * (w - 4) * 3000.0 * 48 * 0.6, 6 * (w - 6) - 12, h - 8);
    const double e7 = noiseFormula(double(h - 6) * (w - 6) * 3000.0 * 112 * 0.32, 6 * (w - 6) - 12, h - 8);
    EXPECT_NEAR(VX_MT_CalcOptimizeDeNoiseValue(w, h, p.data(), 1, 5), e5, e5 * 1e-5);
    EXPECT_NEAR(VX_MT_CalcOptimizeDeNoiseValue(w, h, p.data(), 1, 7), e7, e7 * 1e-5);
    const Pic flat = solidPicture(w, h, 100, 200, 300);
    for (int k : {3, 5, 7})
        EXPECT_EQ(VX_MT_CalcOptimizeDeNoiseValue(w, h, flat.data(), 2, k), 0.0f);
    // below the margins, 1 x 1, null: 0
    for (int s : {1, 2, 3, 6, 7}) {
        const float v = VX_MT_CalcOptimizeDeNoiseValue(s, s, p.data(), 1, 7);
        EXPECT_EQ(v, 0.0f) << s;
    }
    EXPECT_EQ(VX_MT_CalcOptimizeDeNoiseValue(w, h, nullptr, 1, 3), 0.0f);
}

TEST(NoiseAreaMeasure, OneAndFourThreadsAgree)
{
    const int w = 700, h = 523;
    const Pic p = noisePicture(w, h, 17, 30000, 2000);
    VX_UI_FindBestDeNoiseRectangles(w, h, p.data());
    float mk[2][3], region[2];
    for (int i = 0; i < 2; ++i) {
        ThreadCount threads(i == 0 ? 1 : 4);
        for (int k = 0; k < 3; ++k)
            mk[i][k] = VX_MT_CalcOptimizeDeNoiseValue(w, h, p.data(), 1, 3 + 2 * k);
        region[i] = VX_MT_GetOptimizeDeNoiseValue(w, h, p.data(), 1);
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_GT(mk[0][k], 0.0f);
        EXPECT_NEAR(mk[0][k], mk[1][k], mk[0][k] * 1e-5f) << k;
    }
    EXPECT_GT(region[0], 0.0f);
    EXPECT_FLOAT_EQ(region[0], region[1]);
}

// Rectangle values are written per rectangle and weighted by exp(7 - k); the
// picture 1049 pixels wide never takes the one-third measurement.
TEST(NoiseAreaMeasure, RegionWeightedEstimate)
{
    const int w = 1049, h = 1100;
    const Pic p = checkerboard(w, h, 30000, 200);
    NoiseGridam = 2;
    const float edges[2][4] = {{0.1f, 0.2f, 0.1f, 0.2f}, {0.5f, 0.7f, 0.4f, 0.6f}};
    for (int i = 0; i < 2; ++i) {
        NoiseGridk[i] = i == 0 ? 2 : 5;
        NoiseGridx1[i] = edges[i][0];
        NoiseGridx2[i] = edges[i][1];
        NoiseGridy1[i] = edges[i][2];
        NoiseGridy2[i] = edges[i][3];
        NoiseGridv[i] = -1.0f;
    }
    const float v = VX_MT_GetOptimizeDeNoiseValue(w, h, p.data(), 1);
    float full[2];
    for (int i = 0; i < 2; ++i) {
        full[i] = VX_CalcOptimizeDeNoiseValuePattern3x3(int(float(w) * edges[i][0]), int(float(w) * edges[i][1]),
                                                        int(float(h) * edges[i][2]), int(float(h) * edges[i][3]), w, h,
                                                        1, p.data());
        EXPECT_FLOAT_EQ(NoiseGridv[i], full[i]) << i; // full-size values: no one-third pass
    }
    const double vF = (std::exp(5.0) * full[0] + std::exp(2.0) * full[1]) / (std::exp(5.0) + std::exp(2.0));
    const double f = double(w) * h / (1050.0 * 1050.0);
    EXPECT_NEAR(v, std::min(std::sqrt(std::min(f, 1.0)) * vF * 0.5, 1.999), 1e-4);

    // no rectangles: the multi-kernel fallback; a flat picture gives 0, small ones too
    NoiseGridam = 0;
    const Pic flat = solidPicture(300, 200, 9000, 9000, 9000);
    EXPECT_EQ(VX_MT_GetOptimizeDeNoiseValue(300, 200, flat.data(), 1), 0.0f);
    const Pic small = noisePicture(5, 5, 3);
    EXPECT_EQ(VX_MT_GetOptimizeDeNoiseValue(5, 5, small.data(), 1), 0.0f);
    EXPECT_EQ(VX_MT_GetOptimizeDeNoiseValue(5, 5, nullptr, 1), 0.0f);
    const Pic loud = noisePicture(1200, 1200, 5);
    const float r = VX_MT_GetOptimizeDeNoiseValue(1200, 1200, loud.data(), 1);
    EXPECT_GT(r, 0.0f);
    EXPECT_LE(r, 1.999f);
}

// A real bracket: the flat areas found, the picture dimmed outside them and the
// result written as a 48-bit PNG.
TEST(NoiseAreaRealPicture, ParkBracketAsPng)
{
    FIBITMAP* jpg = FreeImage_Load(FIF_JPEG, testDataPath("brackets/park-ghost/exp_2.jpg").c_str(), 0);
    ASSERT_NE(jpg, nullptr);
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(jpg);
    FreeImage_Unload(jpg);
    ASSERT_NE(rgb, nullptr);
    const int w = int(FreeImage_GetWidth(rgb)), h = int(FreeImage_GetHeight(rgb));
    Pic p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const BYTE* row = FreeImage_GetScanLine(rgb, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &p[(size_t(y) * w + x) * 3];
            q[0] = uint16_t(row[x * 3 + FI_RGBA_RED] << 8);
            q[1] = uint16_t(row[x * 3 + FI_RGBA_GREEN] << 8);
            q[2] = uint16_t(row[x * 3 + FI_RGBA_BLUE] << 8);
        }
    }
    FreeImage_Unload(rgb);

    VX_UI_FindBestDeNoiseRectangles(w, h, p.data());
    EXPECT_GE(NoiseGridam, 1);
    EXPECT_GE(NoiseGridkmin, 1);
    EXPECT_LE(NoiseGridkmin, 7);
    const float v = VX_MT_GetOptimizeDeNoiseValue(w, h, p.data(), 1);
    EXPECT_GT(v, 0.0f);
    EXPECT_LE(v, 1.999f);
    for (int i = 0; i < NoiseGridam; ++i)
        ASSERT_TRUE(std::isfinite(NoiseGridv[i])) << i;

    const Pic before = p;
    VX_UI_ShowDeNoiseRectangles(w, h, p.data());
    EXPECT_NE(p, before);
    const CLookPictures pictures;
    const std::string path = pictures.path("park-noise-areas.png");
    EXPECT_TRUE(testpics::saveRgb48Png(path, p, w, h));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

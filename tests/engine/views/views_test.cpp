/*
 * Draws small synthetic pictures with the preview functions and compares the resulting 32-bit
 * words with values worked out again from each view's pixel rule. Most tests draw into a Guarded
 * buffer, so a write just outside the destination shows up as a changed guard word, and a refused
 * call shows up as an untouched fill. Many drawings also go through sameAtOneAndFourThreads, which
 * requires the same picture at both thread counts. Gamma, limit pixels, thread count and the
 * weight table are global state, so they are changed through objects or fixtures tied to a scope.
 * The last test draws the views from a real picture and saves them as PNG files to look at.
 */
#include "VX_buffers.h"
#include "VX_calc.h"
#include "VX_tables.h"
#include "test_pictures.h"

#include "../../lookpictures.h"
#include "tonemap/VX_calc_tm.h"
#include "views/VX_views.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using ThreadCount = ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount>;
using LimitPixels = ScopedSetting<VX_UI_GetLimitPixelMode, VX_UI_SetLimitPixelMode>;

// Opaque pixels have 0xFF in their top byte and this value has 0xDE, so an opaque pixel written
// over a guard cannot pass for an intact one.
constexpr uint32_t kGuard = 0xDEADBEEFu;
// NaN compares false with everything, so a plain size <= 0 test does not catch it. The tests pass
// it wherever a float is accepted.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A destination of n words with guard words on both sides.
class Guarded
{
public:
    // The default fill is the mark for "nothing drawn": tests of refused calls compare the whole
    // buffer with 0x12345678. Pass another fill when words that must stay untouched are easier to
    // check as 0.
    explicit Guarded(size_t n, uint32_t fill = 0x12345678u) : m_words(n + 2 * kPad, fill)
    {
        // Overwrites the fill in words 0..15 and n + 16..n + 31, leaving exactly the n words in
        // the middle as the destination.
        for (size_t i = 0; i < kPad; ++i)
            m_words[i] = m_words[n + kPad + i] = kGuard;
    }
    // Points past the front guards, so index 0 of a drawing is m_words[16]. The pointer is good
    // only as long as this object lives.
    uint32_t* data() { return m_words.data() + kPad; }
    uint32_t at(size_t i) const { return m_words[kPad + i]; }
    // Checks the two ends in one loop, the front going forwards and the back going backwards. It
    // notices writes up to 16 words before or after the destination; one that lands further away
    // is not seen here.
    bool guardsIntact() const
    {
        for (size_t i = 0; i < kPad; ++i)
            if (m_words[i] != kGuard || m_words[m_words.size() - 1 - i] != kGuard)
                return false;
        return true;
    }
    // Returns a copy without the guards, so the picture can outlive the buffer and be compared
    // with another run.
    std::vector<uint32_t> words() const { return {m_words.begin() + kPad, m_words.end() - kPad}; }

private:
    static constexpr size_t kPad = 16;
    std::vector<uint32_t> m_words;
};

// Sets the global HDR gamma for one scope. The old value is read in the member initialiser, before
// the constructor body replaces it, and comes back in the destructor even when a failed ASSERT
// leaves the test early.
class HdrGamma
{
public:
    explicit HdrGamma(float g) : m_saved(VX_UI_GetHDRGammaValue()) { VX_UI_SetHDRGammaValue(g); }
    ~HdrGamma() { VX_UI_SetHDRGammaValue(m_saved); }

private:
    float m_saved;
};

// Packs an opaque 0xAARRGGBB word. The channels are not masked, so each must lie in 0..255; a
// larger one would spill into its neighbour and a negative one would set the bits above it.
uint32_t rgb(int r, int g, int b) { return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }
// Reads the setting at each call and replaces its top byte with 0xFF, because the views draw the
// background opaque whatever the setting holds there.
uint32_t bgWord() { return 0xFF000000u | (uint32_t(VX_UI_GetBackgroundColor()) & 0xFFFFFFu); }

// Runs a drawing at 1 and at 4 threads and checks that both pictures agree.
template <typename Draw> std::vector<uint32_t> sameAtOneAndFourThreads(size_t words, Draw draw)
{
    // The drawing runs twice, so the callable must be repeatable and must write only through the
    // pointer it is given.
    std::vector<uint32_t> result[2];
    int k = 0;
    for (int threads : {1, 4}) {
        // Both objects live for one pass of the loop. The fresh buffer matters: words that one run
        // fails to write keep the fill instead of showing the other run's pixels.
        ThreadCount t(threads);
        Guarded out(words);
        draw(out.data());
        EXPECT_TRUE(out.guardsIntact()) << threads << " threads";
        result[k++] = out.words();
    }
    // The one-thread picture is the one handed back, so the caller's own checks do not depend on
    // how bands were split.
    EXPECT_EQ(result[0], result[1]);
    return result[0];
}

// Finds a pixel in a packed picture of w pixels per row and three words per pixel. There is no
// range check, so x must be below w and y within the picture.
const uint16_t* pixelAtForTest(const std::vector<uint16_t>& pic, int w, int x, int y)
{
    return pic.data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
}

// ---------------------------------------------------------------- display conversion

TEST(PreviewColor, LimitPixelColoursTakePrecedenceOverGamma)
{
    // Limit pixels are switched on here and the call below also asks for gamma; the expected words
    // contain no gamma, which shows which of the two wins.
    LimitPixels limit(1);
    // The rule works on sum = R + 2G + B. For 60000 the sum is 240000, and 240000 >> 7 = 1875
    // leaves a green of 172. For 4000 it is 16000, and 16000 >> 7 = 125 gives the red. White gives
    // 262140 >> 7 = 2047, so green falls to exactly 0.
    struct Case {
        uint16_t v;
        uint32_t expected;
    } cases[] = {
        {65535, rgb(255, 0, 0)},                    // white: red
        {0, rgb(0, 0, 255)},                        // black: blue
        {32768, rgb(128, 128, 128)},                // mid grey: grey
        {60000, rgb(255, 2047 - (240000 >> 7), 0)}, // top eighth: yellow-red ramp
        {4000, rgb(16000 >> 7, 0, 255)},            // shadows: blue-magenta ramp
    };
    for (const Case& c : cases) {
        const auto pic = solidPicture(4, 2, c.v, c.v, c.v);
        Guarded out(8);
        VX_UI_previewColor(pic.data(), out.data(), 1, 4, 2, 4, 4, 2, 0, 0, 4, 2);
        // Word 5 is row 1, column 1 at a stride of 4, so the second row is covered as well.
        EXPECT_EQ(out.at(5), c.expected) << c.v;
        EXPECT_TRUE(out.guardsIntact());
    }
}

TEST(PreviewColor, GammaTableAndHighBytes)
{
    LimitPixels limit(0);
    HdrGamma gamma(0.5f);
    const auto pic = solidPicture(2, 1, 16384, 32768, 65535);
    Guarded out(2);
    VX_UI_previewColor(pic.data(), out.data(), 1, 2, 1, 2, 2, 1, 0, 0, 2, 1);
    // Repeats the table rule: scale to 0..1, raise to the gamma, scale back, cut to an integer and
    // keep the high byte. With 0.5, 16384 becomes 32767 and shows as 127, while 32768 becomes
    // 46340 and shows as 181.
    auto g = [](int v) { return int(65535.0f * powf(float(v) / 65535.0f, 0.5f)) >> 8; };
    EXPECT_EQ(out.at(0), rgb(g(16384), g(32768), 255));
    // With the gamma argument 0 the same pixel shows its plain high bytes, although the global
    // gamma is still 0.5.
    VX_UI_previewColor(pic.data(), out.data(), 0, 2, 1, 2, 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(out.at(0), rgb(64, 128, 255));
    // The plain form ignores limit pixels and gamma.
    LimitPixels on(1);
    VX_UI_previewColorSimple(pic.data(), out.data(), 2, 1, 2, 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(out.at(1), rgb(64, 128, 255));
}

TEST(PreviewColor, FixedPointColumnsStrideAndSplit)
{
    // The expected words below are plain high bytes, which hold only with limit pixels off.
    LimitPixels limit(0);
    // Column c of the source has red c << 8.
    const int sw = 8, sh = 4;
    // The second picture is white throughout, so any column taken from it stands out against the
    // first one's dark reds.
    std::vector<uint16_t> first(size_t(sw) * sh * 3, 0), second(first.size(), 0xFFFF);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            first[(size_t(y) * sw + x) * 3] = uint16_t(x << 8);
    // Half-size output of columns 2..6 of rows 1..3, stride 5 words.
    Guarded out(5 * 2, 0);
    // The rectangle is 4 x 2 and so is the output, which makes the step one source column: output
    // column j reads column 2 + j, whose red 2 + j << 8 shows as 2 + j.
    VX_UI_previewColor(first.data(), out.data(), 0, 4, 2, 5, sw, sh, 2, 1, 6, 3);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(out.at(size_t(j)), rgb(2 + j, 0, 0)) << j;
    EXPECT_EQ(out.at(4), 0u); // the stride's spare word stays
    // Split: the left half from the second picture.
    VX_UI_previewColorSplit(first.data(), second.data(), out.data(), 0, 4, 2, 5, sw, sh, 0, 0, 8, 4);
    // The split call spreads 8 source columns over 4, so the step is 2. Output columns 0 and 1 lie
    // in the left half and come from the white picture; column 2 reads source column 4 of the
    // first.
    EXPECT_EQ(out.at(0), rgb(255, 255, 255));
    EXPECT_EQ(out.at(1), rgb(255, 255, 255));
    EXPECT_EQ(out.at(2), rgb(4, 0, 0));
    EXPECT_TRUE(out.guardsIntact());
}

// Pictures big enough for the task pool: every row and column as the pixel
// rule makes it at 1:1, and a scaled window the same on one band and on many.
TEST(PreviewColor, BigPicturesConvertRowForRowOnThePool)
{
    const int sw = 640, sh = 360;
    const auto pic = testpics::pattern(sw, sh);
    // The complement turns a high byte h into 255 - h, which never equals h, so a pixel taken from
    // the wrong picture is bound to count as wrong.
    std::vector<uint16_t> second(pic.size());
    for (size_t i = 0; i < pic.size(); ++i)
        second[i] = uint16_t(65535 - pic[i]);
    const size_t n = size_t(sw) * sh;
    // The limit pixel rule written out a second time. The shifts make the ramps meet the byte
    // range: at the first bright value 0xe000, sum >> 7 is 1792 and green starts at 255, and at
    // the last dark value 0x1fff, sum >> 7 reaches at most 255.
    auto limitWord = [](const uint16_t* s) {
        const int sum = int(s[0]) + 2 * int(s[1]) + int(s[2]);
        const int v = sum >> 2;
        return v > 0xdfff   ? rgb(255, 2047 - (sum >> 7), 0)
               : v > 0x1fff ? rgb(sum >> 10, sum >> 10, sum >> 10)
                            : rgb(sum >> 7, 0, 255);
    };
    for (int mode : {0, 1, 2}) { // plain, split, limit pixels
        LimitPixels limit(mode == 2 ? 1 : 0);
        Guarded out(n);
        if (mode == 1)
            VX_UI_previewColorSplit(pic.data(), second.data(), out.data(), 0, float(sw), float(sh), float(sw),
                                    float(sw), float(sh), 0, 0, float(sw), float(sh));
        else
            VX_UI_previewColor(pic.data(), out.data(), 0, float(sw), float(sh), float(sw), float(sw), float(sh), 0, 0,
                               float(sw), float(sh));
        // Stops the test here if the drawing ran over its edges, before the words are compared.
        ASSERT_TRUE(out.guardsIntact());
        // Mismatches are counted, not reported one by one, so a broken band gives one message per
        // mode and not one for each of 230400 pixels.
        size_t wrong = 0;
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x) {
                const size_t i = size_t(y) * sw + size_t(x);
                // In split mode the second picture fills the columns left of the middle; in the
                // other modes the first picture is expected everywhere.
                const uint16_t* s = (mode == 1 && x < sw / 2 ? second.data() : pic.data()) + i * 3;
                const uint32_t expected = mode == 2 ? limitWord(s) : rgb(s[0] >> 8, s[1] >> 8, s[2] >> 8);
                wrong += out.at(i) != expected;
            }
        EXPECT_EQ(wrong, 0u) << "mode " << mode;
    }
    LimitPixels limit(0);
    HdrGamma gamma(0.7f);
    // The window is 587.5 source columns over 500, a step of 1.175, and 336.75 rows over 300, so
    // band starts fall between source rows. The stride of 503 leaves three spare words per row,
    // which must stay the same in both runs too.
    sameAtOneAndFourThreads(size_t(503) * 300, [&](uint32_t* out) {
        VX_UI_previewColor(pic.data(), out, 1, 500, 300, 503, float(sw), float(sh), 13.5f, 7.25f, 601.0f, 344.0f);
    });
}

TEST(PreviewColor, RectanglesPastTheSourceAndBadSizesStayInside)
{
    const auto pic = testpics::pattern(4, 3);
    Guarded out(64);
    // Past the right and bottom edges and before the left one: clamped reads.
    VX_UI_previewColorSimple(pic.data(), out.data(), 8, 8, 8, 4, 3, -3, -2, 10, 9);
    EXPECT_TRUE(out.guardsIntact());
    // The last output pixel maps to about column 8.4 and row 7.6, both past the 4 x 3 source, so
    // it must repeat the corner pixel (3, 2).
    const uint16_t* last = pic.data() + (size_t(2) * 4 + 3) * 3;
    EXPECT_EQ(out.at(63), rgb(last[0] >> 8, last[1] >> 8, last[2] >> 8));
    Guarded untouched(64);
    // Each bad value is tried as the output width and then as the source width, the other sizes
    // staying valid.
    for (float bad : {0.0f, -1.0f, kNaN}) {
        VX_UI_previewColor(pic.data(), untouched.data(), 0, bad, 8, 8, 4, 3, 0, 0, 4, 3);
        VX_UI_previewColor(pic.data(), untouched.data(), 0, 8, 8, 8, bad, 3, 0, 0, 4, 3);
    }
    VX_UI_previewColor(pic.data(), untouched.data(), 0, 8, 8, 8, 4, 3, kNaN, 0, 4, 3);
    VX_UI_previewColor(nullptr, untouched.data(), 0, 8, 8, 8, 4, 3, 0, 0, 4, 3);
    VX_UI_previewColorSplit(pic.data(), nullptr, untouched.data(), 0, 8, 8, 8, 4, 3, 0, 0, 4, 3);
    // One comparison covers all the refused calls above, since they share the buffer: a single
    // word drawn by one of them would break it.
    EXPECT_EQ(untouched.words(), std::vector<uint32_t>(64, 0x12345678u));
}

// ---------------------------------------------------------------- placement and compare views

TEST(CompareView, PlacementTable)
{
    // Results are fractions of the view. In the first row the picture keeps its 100 pixels in a
    // 200 wide view, so the margin is 50 and the edges are 50 / 200 and 150 / 200. In the third
    // row the one spare pixel halves to 0 as an integer, so it ends up entirely on the right.
    struct Case {
        int vw, vh, iw, ih;
        float x0, y0, x1, y1;
    } cases[] = {
        {200, 100, 100, 100, 0.25f, 0.0f, 0.75f, 1.0f}, // pillar box
        {100, 200, 100, 100, 0.0f, 0.25f, 1.0f, 0.75f}, // letter box
        {101, 50, 100, 50, 0.0f, 0.0f, 100.0f / 101.0f, 1.0f},
        {100, 100, 0, 100, 0, 0, 0, 0}, // no picture: nothing placed, no division by 0
        {0, 100, 100, 100, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // -9 is no possible placement, so an output the call forgot to write cannot pass for an
        // expected 0.
        float x0 = -9, y0 = -9, x1 = -9, y1 = -9;
        EXPECT_EQ(VX_UI_previewCompareViewCalcValues(c.vw, c.vh, c.iw, c.ih, &x0, &y0, &x1, &y1), 1);
        EXPECT_FLOAT_EQ(x0, c.x0);
        EXPECT_FLOAT_EQ(y0, c.y0);
        EXPECT_FLOAT_EQ(x1, c.x1);
        EXPECT_FLOAT_EQ(y1, c.y1);
    }
    // Each output is optional; with none given the call still reports 1.
    EXPECT_EQ(VX_UI_previewCompareViewCalcValues(10, 10, 5, 5, nullptr, nullptr, nullptr, nullptr), 1);
}

// Two flat pictures compared in a view twice as wide as they are. The placed picture is 20 x 20,
// so a divider position of 0..1 spans 19 steps and not 20.
struct CompareFixture : ::testing::Test {
    // 40 x 20 view, 20 x 20 pictures: placed at L = 10, R = 30.
    static constexpr int VW = 40, VH = 20, IW = 20, IH = 20;
    std::vector<uint16_t> first = solidPicture(IW, IH, 0x1000, 0x2000, 0x3000);
    std::vector<uint16_t> second = solidPicture(IW, IH, 0xA000, 0xB000, 0xC000);
    // The source channels have a zero low byte, so with gamma off they show exactly as these
    // bytes.
    const uint32_t F = rgb(0x10, 0x20, 0x30), S = rgb(0xA0, 0xB0, 0xC0);

    // Draws at both thread counts and returns the picture. The defaults switch off marks and gamma
    // and keep the colours; gamma goes to both pictures alike, and the fixed 0 after it is the
    // swap flag.
    std::vector<uint32_t> draw(float dx0, float dy0, float dx1, float dy1, int markType = 0, int gamma = 0,
                               float lumA = 0, float lumB = 1, int colour = 1)
    {
        return sameAtOneAndFourThreads(size_t(VW) * VH, [&](uint32_t* dst) {
            EXPECT_EQ(VX_UI_previewCompareViewLumMode(VW, VH, dst, IW, IH, first.data(), dx0, dy0, dx1, dy1, lumA, lumB,
                                                      second.data(), gamma, gamma, 0, markType, colour),
                      1);
        });
    }
    // Takes view coordinates, so the picture's own column 0 is x = 10.
    static uint32_t at(const std::vector<uint32_t>& v, int x, int y) { return v[size_t(y) * VW + x]; }
};

TEST_F(CompareFixture, HorizontalDividerKeepsTheRightmostColumnForTheSecond)
{
    // The two ends differ slightly in height but fall on the same row, 19 * 0.5 and 19 * 0.505
    // both cutting to 9, so the divider is flat: the first picture above row 9, the second from
    // there down.
    const auto v = draw(0.0f, 0.5f, 1.0f, 0.505f);
    const int rowStart = int(19 * 0.5f); // T + trunc(Hm * dy0)
    for (int y = 0; y < VH; ++y) {
        EXPECT_EQ(at(v, 9, y), bgWord());
        EXPECT_EQ(at(v, 30, y), bgWord());
        for (int x = 10; x < 29; ++x)
            ASSERT_EQ(at(v, x, y), y < rowStart ? F : S) << x << "," << y;
        // The last placed column belongs to the second picture in the rows above the divider as
        // well, which is why the loop before stops at 28.
        EXPECT_EQ(at(v, 29, y), S) << y;
    }
}

TEST_F(CompareFixture, DividersClampToThePlacedColumns)
{
    // For a vertical divider at 0.5 the column is 10 + int(9.5) = 19. A position of 3.0 would give
    // column 67 and is held at 29, so one column of the second picture remains; -2.0 is held at
    // 10, and the second picture fills the whole area.
    struct Case {
        float dx0, dy0, dx1, dy1;
        int column; // first column of the second picture in every row
    } cases[] = {
        {0.5f, 0.0f, 0.5f, 1.0f, 10 + int(19 * 0.5f)}, // vertical
        {3.0f, 0.0f, 3.0f, 1.0f, 29},                  // right of the picture: last placed column
        {-2.0f, 0.0f, -2.0f, 1.0f, 10},                // left of it: the first
        {0.5f, 1.0f, 0.5f, 0.0f, 10 + int(19 * 0.5f)}, // points given bottom first
    };
    for (const Case& c : cases) {
        const auto v = draw(c.dx0, c.dy0, c.dx1, c.dy1);
        for (int y = 0; y < VH; ++y)
            for (int x = 10; x < 30; ++x)
                ASSERT_EQ(at(v, x, y), x < c.column ? F : S) << c.dx0 << ": " << x << "," << y;
    }
    // A slanted line: the divider moves one way down the rows.
    const auto v = draw(0.0f, 0.0f, 1.0f, 1.0f);
    // The divider starts at the left edge in the first row, so even column 10 is already past it;
    // in the last row it has reached column 29, and column 28 still shows the first picture.
    EXPECT_EQ(at(v, 10, 0), S);
    EXPECT_EQ(at(v, 28, VH - 1), F);
}

TEST_F(CompareFixture, HatchFollowsTheStoredLuminanceNotTheGamma)
{
    HdrGamma gamma(0.4f);
    // The stored luminance is 0x2000, about 0.125. With gamma 0.4 it would display near 0.435, far
    // outside the range of 0.01 either side, so marking by the displayed value would lose the
    // hatch when g is 1.
    const float lum = float((0x1000 + 2 * 0x2000 + 0x3000) >> 2) / 65535.0f;
    // Type 2 marks the first picture's luminance; type 3 marks the outside of the same range.
    for (int g : {0, 1}) {
        // A divider at 1.5 is held at the last placed column, so columns 10..28 all show the first
        // picture.
        const auto v = draw(1.5f, 0.0f, 1.5f, 1.0f, 2, g, lum - 0.01f, lum + 0.01f);
        const int r = g ? int(65535.0f * powf(float(0x1000) / 65535.0f, 0.4f)) >> 8 : 0x10;
        for (int y = 0; y < VH; ++y)
            for (int x = 10; x < 29; ++x) {
                // Two families of diagonals, each four pixels apart. The & 3 also gives the right
                // remainder when x - y is negative.
                const bool hatch = ((x - y) & 3) == 0 || ((x + y) & 3) == 2;
                // Only red is compared. Hatched pixels show its inverse after the gamma: red 0x10
                // displays as 84 with gamma 0.4, and as 255 - 84 on the hatch.
                ASSERT_EQ((at(v, x, y) >> 16) & 0xFF, uint32_t(hatch ? 255 - r : r)) << g << ": " << x << "," << y;
            }
    }
    const auto outside = draw(1.5f, 0.0f, 1.5f, 1.0f, 3, 0, lum - 0.01f, lum + 0.01f);
    // Pixel (12, 0) lies on the hatch pattern, so it keeps the plain colour only because the
    // luminance is inside the range.
    EXPECT_EQ(at(outside, 12, 0), F);
}

TEST_F(CompareFixture, GreyBandMaskAndSwap)
{
    // Grey display: the channel average.
    const auto v = draw(0.5f, 0.0f, 0.5f, 1.0f, 0, 0, 0, 1, 0);
    // The channels 0x1000, 0x2000 and 0x3000 average to 0x2000, shown as 0x20 in each channel.
    EXPECT_EQ(at(v, 10, 3), rgb(0x20, 0x20, 0x20));
    // Four bands, the third marked: only the second picture (luminance 0xB000) is hatched.
    Guarded out(size_t(VW) * VH);
    // Four bands make 16384 values each, and mask 0x4 picks 32768..49151. The second picture's
    // 0xB000 = 45056 falls in it, the first one's 0x2000 does not. The 1 before the band count
    // swaps the sides.
    ASSERT_EQ(VX_UI_previewCompareView(VW, VH, out.data(), IW, IH, first.data(), 0.5f, 0, 0.5f, 1, second.data(), 0, 0,
                                       1, 4, 0x4u, 1),
              1);
    // Swapped: the left part shows the second picture, hatched at (12, 2).
    EXPECT_EQ(out.at(2 * VW + 12), rgb(255 - 0xA0, 255 - 0xB0, 255 - 0xC0));
    // At (13, 2), x - y = 11 and x + y = 15 both leave 3, so the pixel is off the hatch and shows
    // the second picture unchanged, next to its inverted neighbour.
    EXPECT_EQ(out.at(2 * VW + 13), S);
    EXPECT_EQ(out.at(2 * VW + 28), F);
    // The drawing leaves its marks in this shared table, one entry for each 16-bit luminance, so
    // it must be read before another marked view refills it.
    for (int k = 0; k < 65536; ++k)
        ASSERT_EQ(VX_itemp2_table[k], (k >= 32768 && k < 49152) ? 1 : 0) << k;
    EXPECT_TRUE(out.guardsIntact());
}

TEST_F(CompareFixture, MissingPicturesAndBadSizesDrawNothing)
{
    Guarded out(size_t(VW) * VH);
    EXPECT_EQ(VX_UI_previewCompareViewLumMode(VW, VH, out.data(), IW, IH, nullptr, 0, 0, 1, 1, 0, 1, second.data(), 0,
                                              0, 0, 0, 1),
              0);
    EXPECT_EQ(
        VX_UI_previewCompareView(VW, VH, nullptr, IW, IH, first.data(), 0, 0, 1, 1, second.data(), 0, 0, 0, 1, 1, 1),
        0);
    // Zero and negative sizes are tried on the view height and on the picture width.
    for (int bad : {0, -3}) {
        EXPECT_EQ(VX_UI_previewCompareView(VW, bad, out.data(), IW, IH, first.data(), 0, 0, 1, 1, second.data(), 0, 0,
                                           0, 1, 1, 1),
                  0);
        EXPECT_EQ(VX_UI_previewCompareView(VW, VH, out.data(), bad, IH, first.data(), 0, 0, 1, 1, second.data(), 0, 0,
                                           0, 1, 1, 1),
                  0);
    }
    EXPECT_EQ(out.words(), std::vector<uint32_t>(size_t(VW) * VH, 0x12345678u));
    // NaN and huge divider points and luminances draw without reading outside.
    EXPECT_EQ(VX_UI_previewCompareViewLumMode(VW, VH, out.data(), IW, IH, first.data(), kNaN, kNaN, 1e30f, -1e30f, kNaN,
                                              1e30f, second.data(), 1, 0, 0, 1, 1),
              1);
    // A thousand bands are far more than the 32 bits of the mask, and shifting a 32-bit value by
    // 32 or more is undefined in C++, so band numbers must not reach the shift unchecked.
    EXPECT_EQ(VX_UI_previewCompareView(VW, VH, out.data(), IW, IH, first.data(), 0, 0, 1, 1, second.data(), 0, 0, 0,
                                       1000, 0xFFFFFFFFu, 1),
              1);
    EXPECT_TRUE(out.guardsIntact());
}

// ---------------------------------------------------------------- luminance bar

TEST(CompareViewBar, DimmedWithoutMarksTicksAndHatch)
{
    // The width of 110 makes the tick distance a round 10. An ordinary column 55 has A = 127 and
    // shows (127 >> 2) + 63 = 94; the tick column 10 has A = 23 and shows (303 - 23) >> 1 = 140.
    const int w = 110, h = 6;
    Guarded out(size_t(w) * h);
    ASSERT_EQ(VX_UI_previewCompareViewBarLumMode(w, h, out.data(), 0, 2, 0.2f, 0.8f), 1);
    for (int i = 0; i < w; ++i) {
        const int A = i * 255 / w;
        const bool tick = i % 10 == 0 && i > 0; // d = 10: ticks at 10 .. 100
        const int c = tick ? (303 - A) >> 1 : (A >> 2) + 63;
        for (int j = 0; j < h; ++j) {
            // The hatch repeats every six rows and starts two rows into its pattern here; its two
            // conditions give diagonals running in opposite directions.
            const int f = (2 + j) % 6;
            const bool hatchRow = f == i % 6 || f == 5 - ((i + 1) % 6);
            // Unmarked hatch pixels show the base colour, the others the column colour.
            const int expected = hatchRow ? (A >> 2) + 63 : c;
            ASSERT_EQ(out.at(size_t(j) * w + i), rgb(expected, expected, expected)) << i << "," << j;
        }
    }
    EXPECT_TRUE(out.guardsIntact());
}

TEST(CompareViewBar, RangeMarksExcludeTheLowerLimit)
{
    const int w = 256, h = 6;
    Guarded out(size_t(w) * h);
    ASSERT_EQ(VX_UI_previewCompareViewBarLumMode(w, h, out.data(), 2, 2, 0.2f, 0.8f), 1);
    // The limits are 51 and 204, so entries 52..204 are marked. Entry 51 itself is not, while 204
    // is.
    const int lo = int(0.2f * 255), hi = int(0.8f * 255);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(VX_itemp2_table[i], (i > lo && i <= hi) ? 1 : 0) << i;
    // A marked column off the ticks: the hatch mixes the column with its inverse.
    const int i = lo + 4, A = i * 255 / w;
    const int e = (A * 176 + (255 - A) * 80) >> 8;
    // Solves (2 + j) mod 6 = i mod 6 for a row inside the bar. For column 55 the remainder is 1,
    // so j would be -1 and the other branch gives 5.
    const int j = (i % 6) - 2 >= 0 ? (i % 6) - 2 : (i % 6) + 4; // a row where f = i mod 6
    EXPECT_EQ(out.at(size_t(j) * w + i), rgb(e, e, e));
    EXPECT_EQ(VX_UI_previewCompareViewBarLumMode(0, h, out.data(), 2, 2, 0.2f, 0.8f), 0);
    EXPECT_EQ(VX_UI_previewCompareViewBarLumMode(w, h, nullptr, 2, 2, 0.2f, 0.8f), 0);
    // An unusual hatch start and limits of NaN and 1e30 still count as a drawing; beyond the
    // result only the guards are checked.
    EXPECT_EQ(VX_UI_previewCompareViewBarLumMode(w, h, out.data(), 1, -7, kNaN, 1e30f), 1);
    EXPECT_TRUE(out.guardsIntact());
}

// ---------------------------------------------------------------- radar

TEST(Radar, ClearDrawsBackgroundAndCentreLine)
{
    // The stride is two words wider than the picture and the fill is 0, so words 10 and 11 of each
    // row show whether the clear respects the width.
    const int w = 10, h = 4, stride = 12;
    Guarded out(size_t(stride) * h, 0);
    ASSERT_EQ(VX_UI_argb_clearRadarCompare(out.data(), w, h, stride), 0);
    const uint32_t bg = bgWord(), line = uint32_t(VX_UI_GetLineColor(2));
    // Each channel is halved before adding, so the sum is at most 254 and cannot carry into the
    // next one: 0x2f and 0xff give 0x17 + 0x7f = 0x96. Averaging the undivided words would mix
    // neighbouring channels.
    uint32_t mid = 0xFF000000u;
    for (int s = 0; s <= 16; s += 8)
        mid |= ((((bg >> s) & 0xFE) >> 1) + (((line >> s) & 0xFE) >> 1)) << s;
    for (int r = 0; r < h; ++r) {
        EXPECT_EQ(out.at(size_t(r) * stride + 0), bg);
        EXPECT_EQ(out.at(size_t(r) * stride + 5), mid);
        EXPECT_EQ(out.at(size_t(r) * stride + 10), 0u); // the stride's spare words
    }
    EXPECT_TRUE(out.guardsIntact());
}

TEST(Radar, NarrowPictureIsCentredWithTransparentSides)
{
    const int w = 20, h = 10;
    const auto first = solidPicture(8, 30, 0x4000, 0x4000, 0x4000);
    const auto second = solidPicture(8, 30, 0x8000, 0x8000, 0x8000);
    Guarded out(size_t(w) * h);
    // The second picture is compared from the middle column 10 on, so of the eight picture
    // columns, 6..9 come from the first and 10..13 from the second.
    ASSERT_EQ(VX_UI_argb_paintRadarCompare(out.data(), w, h, w, 8, 30, 0.5f, 0.5f, first.data(), second.data(), 0, 0),
              0);
    // ox = (8 - 20) / 2 = -6: picture columns at 6..13.
    const int r = 4;
    // Columns beside the picture are black with an alpha of 0x3F, not the background word that the
    // clear draws.
    EXPECT_EQ(out.at(size_t(r) * w + 5), 0x3F000000u);
    EXPECT_EQ(out.at(size_t(r) * w + 6), rgb(0x40, 0x40, 0x40));
    EXPECT_EQ(out.at(size_t(r) * w + 13), rgb(0x80, 0x80, 0x80));
    EXPECT_EQ(out.at(size_t(r) * w + 14), 0x3F000000u);
    EXPECT_EQ(out.at(size_t(r) * w + 0), 0x3F000000u); // darkened black stays black
    // Mode 1: both halves show the same region.
    const auto pic = testpics::pattern(64, 64);
    // The same picture is passed twice, so equal halves mean equal regions. The loop leaves out
    // the outermost columns of each half.
    ASSERT_EQ(VX_UI_argb_paintRadarCompare(out.data(), w, h, w, 64, 64, 0.5f, 0.5f, pic.data(), pic.data(), 1, 0), 0);
    for (int c = 1; c < 9; ++c)
        EXPECT_EQ(out.at(size_t(r) * w + c), out.at(size_t(r) * w + c + 10)) << c;
    EXPECT_TRUE(out.guardsIntact());
}

TEST(Radar, FrameIsDrawnLastAndSmallSizesAreRefused)
{
    const int w = 16, h = 12;
    const auto pic = testpics::pattern(40, 40);
    Guarded out(size_t(w) * h);
    // The last argument turns on the frame. Positions 0 and 1 look at opposite ends of the
    // picture, so clamping at its edges is exercised as well.
    ASSERT_EQ(VX_UI_argb_paintRadarCompare(out.data(), w, h, w, 40, 40, 0.0f, 1.0f, pic.data(), pic.data(), 0, 1), 0);
    // The frame uses line colour 3 and writes it opaque; it is dashed, four pixels on and four
    // off, counted by x + y.
    const uint32_t line = 0xFF000000u | (uint32_t(VX_UI_GetLineColor(3)) & 0xFFFFFFu);
    EXPECT_EQ(out.at(0), line);                     // corner, (0 + 0) mod 8 < 4
    EXPECT_EQ(out.at(size_t(w / 2)), line);         // centre column on the frame: line colour, not averaged
    EXPECT_NE(out.at(size_t(5)), line);             // (5 + 0) mod 8 = 5: a gap
    EXPECT_EQ(out.at(size_t(h - 1) * w), line);     // (0 + 11) mod 8 = 3
    EXPECT_NE(out.at(size_t(h - 1) * w + 1), line); // (1 + 11) mod 8 = 4: a gap
    EXPECT_TRUE(out.guardsIntact());

    Guarded small(16);
    // Anything narrower or lower than two pixels is refused with -2 by the clear and by the paint.
    for (auto [sw, sh] : {std::pair{1, 5}, std::pair{5, 1}, std::pair{0, 0}}) {
        EXPECT_EQ(VX_UI_argb_clearRadarCompare(small.data(), sw, sh, sw), -2);
        EXPECT_EQ(
            VX_UI_argb_paintRadarCompare(small.data(), sw, sh, sw, 4, 4, 0.5f, 0.5f, pic.data(), pic.data(), 0, 1), -2);
    }
    EXPECT_EQ(VX_UI_argb_clearRadarCompare(nullptr, 4, 4, 4), -2);
    EXPECT_EQ(small.words(), std::vector<uint32_t>(16, 0x12345678u));
    // NaN positions and missing pictures read nothing.
    EXPECT_EQ(VX_UI_argb_paintRadarCompare(small.data(), 4, 4, 4, 40, 40, kNaN, kNaN, nullptr, pic.data(), 1, 0), 0);
    EXPECT_TRUE(small.guardsIntact());
}

// ---------------------------------------------------------------- crop view

struct CropFixture : ::testing::Test {
    // 30 x 20 view, 20 x 20 picture: placed at L = 5, R = 25.
    static constexpr int VW = 30, VH = 20, IW = 20, IH = 20;
    // The three channels differ, so a pixel in colour can be told from a dimmed one, which is
    // grey.
    std::vector<uint16_t> pic = solidPicture(IW, IH, 0x8000, 0x4000, 0x2000);
    const uint32_t colour = rgb(0x80, 0x40, 0x20);
    // Outside the crop a pixel turns into grey: its luminance is 72, and (72 + 32) >> 1 gives 52
    // in each channel.
    const uint32_t dim =
        rgb(((((0x80 + 2 * 0x40 + 0x20) >> 2) + 32) >> 1), ((((0x80 + 2 * 0x40 + 0x20) >> 2) + 32) >> 1),
            ((((0x80 + 2 * 0x40 + 0x20) >> 2) + 32) >> 1));

    // Two of the four outputs are left null on purpose: with all four given the call only reports
    // the placement and draws nothing.
    std::vector<uint32_t> draw(float l, float t, float r, float b)
    {
        return sameAtOneAndFourThreads(size_t(VW) * VH, [&](uint32_t* dst) {
            float x0 = -9, y1 = -9;
            EXPECT_EQ(VX_UI_previewCropView(VW, VH, dst, IW, IH, pic.data(), l, t, r, b, &x0, nullptr, nullptr, &y1),
                      1);
            EXPECT_FLOAT_EQ(x0, 5.0f / 30.0f);
            EXPECT_FLOAT_EQ(y1, 1.0f);
        });
    }
};

TEST_F(CropFixture, WholeCropPutsTheLimitsOnTheOutermostPixels)
{
    const auto v = draw(0, 0, 1, 1);
    for (int y = 0; y < VH; ++y)
        for (int x = 0; x < VW; ++x) {
            // The limits of the full crop lie on the first and last placed pixels, and those count
            // as outside, so a one pixel border is dimmed around the coloured interior.
            uint32_t expected = bgWord();
            if (x >= 5 && x < 25)
                expected = (x == 5 || x == 24 || y == 0 || y == VH - 1) ? dim : colour;
            ASSERT_EQ(v[size_t(y) * VW + x], expected) << x << "," << y;
        }
}

TEST_F(CropFixture, HalfCropLeavesOneColumnAndOutputsOnlyPlace)
{
    const auto v = draw(0.5f, 0, 0.5f, 1);
    // Uses the same conversion function as the drawing side, so the test follows its rounding of
    // 9.5 and does not assume one. With both limits equal, that one column stays in colour.
    const int column = 5 + VX_f2int(19 * 0.5f);
    for (int x = 5; x < 25; ++x)
        EXPECT_EQ(v[size_t(5) * VW + x], x == column ? colour : dim) << x;
    // All four outputs given: only the placement, nothing drawn.
    Guarded out(size_t(VW) * VH);
    float x0, y0, x1, y1;
    EXPECT_EQ(VX_UI_previewCropView(VW, VH, out.data(), IW, IH, pic.data(), 0, 0, 1, 1, &x0, &y0, &x1, &y1), 1);
    EXPECT_FLOAT_EQ(x1, 25.0f / 30.0f);
    EXPECT_FLOAT_EQ(y0, 0.0f);
    EXPECT_EQ(out.words(), std::vector<uint32_t>(size_t(VW) * VH, 0x12345678u));
    // Missing picture: -1 in every output.
    EXPECT_EQ(VX_UI_previewCropView(VW, VH, out.data(), IW, IH, nullptr, 0, 0, 1, 1, &x0, &y0, &x1, &y1), 0);
    // -1 cannot be a placement, so a caller can tell a missing picture from one placed at 0.
    EXPECT_EQ(x0, -1.0f);
    EXPECT_EQ(y1, -1.0f);
    EXPECT_EQ(
        VX_UI_previewCropView(VW, VH, out.data(), 0, IH, pic.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
        0);
    // NaN and far-away crops draw inside the view.
    EXPECT_EQ(VX_UI_previewCropView(VW, VH, out.data(), IW, IH, pic.data(), kNaN, -1e30f, 1e30f, kNaN, nullptr, nullptr,
                                    nullptr, nullptr),
              1);
    EXPECT_TRUE(out.guardsIntact());
}

// ---------------------------------------------------------------- caption shadow

TEST(CaptionShadow, ShadeFollowsTheLettersAround)
{
    // A 30 x 20 picture; an 11 x 11 caption layer at (10, 5), all letters but its centre.
    const int W = 30, H = 20, TW = 11, TH = 11, CL = 10, CT = 5;
    // Three different channel values show that the shade multiplies each channel by the same
    // factor.
    std::vector<uint16_t> picture = solidPicture(W, H, 40000, 20000, 1000);
    std::vector<uint16_t> text = solidPicture(TW, TH, 65535, 0, 0);
    // Only the first word of a caption pixel is cleared; that alone turns it from a letter into a
    // gap.
    text[(size_t(5) * TW + 5) * 3] = 0;
    // The box is passed with its last column and row included, while the clip rectangle after it
    // ends one past them.
    VX_UI_calcCropViewShadowedText(picture.data(), text.data(), W, TW, TH, CL, CL + TW - 1, CT, CT + TH - 1, CL,
                                   CL + TW, CT, CT + TH);
    // The 11 x 11 window around the centre holds 120 letters out of 121 pixels, leaving 1 / 121 of
    // the light: a factor of 2 in 256. The red 40000 becomes 80000 >> 8 = 312 and the blue 1000
    // becomes 7.
    const int f = int(1.0f / 121.0f * 256.0f); // 2
    const uint16_t* centre = pixelAtForTest(picture, W, CL + 5, CT + 5);
    EXPECT_EQ(centre[0], (40000 * f) >> 8);
    EXPECT_EQ(centre[2], (1000 * f) >> 8);
    // Letter pixels and pixels outside the caption are left alone.
    EXPECT_EQ(pixelAtForTest(picture, W, CL, CT)[0], 40000);
    EXPECT_EQ(pixelAtForTest(picture, W, CL - 1, CT)[0], 40000);

    // A single letter: a pixel 4 away counts 1 of its 121 window pixels; the
    // work rectangle ends (exclusive) 5 right of the box.
    picture = solidPicture(W, H, 40000, 20000, 1000);
    std::vector<uint16_t> one(size_t(W) * H * 3, 0);
    // A value of 1 is enough to be a letter; the shade depends on how many letter pixels there
    // are, not on how bright they are.
    one[(size_t(10) * W + 15) * 3] = 1;
    VX_UI_calcCropViewShadowedText(picture.data(), one.data(), W, W, H, 15, 15, 10, 10, 0, W, 0, H);
    // 120 of 121 window pixels are free, so the factor is 253 and 40000 becomes 39531.
    const int f1 = int(120.0f / 121.0f * 256.0f);
    EXPECT_EQ(pixelAtForTest(picture, W, 19, 10)[0], (40000 * f1) >> 8);
    EXPECT_EQ(pixelAtForTest(picture, W, 10, 14)[0], (40000 * f1) >> 8);
    // Column 20 is five away and its window would still reach the letter; it stays unshaded
    // because the work rectangle stops before it, at five past the box.
    EXPECT_EQ(pixelAtForTest(picture, W, 20, 10)[0], 40000);
    EXPECT_EQ(pixelAtForTest(picture, W, 9, 10)[0], 40000);
    // The letter pixel itself is not shaded, or the caption would darken along with its
    // background.
    EXPECT_EQ(pixelAtForTest(picture, W, 15, 10)[0], 40000);
}

TEST(CaptionShadow, RectanglesPastTheLayerStayInside)
{
    // An 8 x 6 picture inside guard rows above and below; a 5 x 5 caption layer
    // with one letter in its middle, placed partly past the picture's corners.
    const int W = 8, H = 6, T = 5, guardRows = 4;
    const uint16_t grey = 40000;
    struct Case {
        int clipL, clipR, clipT, clipB; // the layer sits at (clipL, clipT)
    } const cases[] = {
        {-2, 900, -3, 900}, // past the top left corner; the work rectangle reaches far beyond both buffers
        {5, 40, 3, 6},      // past the right edge
        {-4, 1, -4, 1},     // the clip cuts the layer to the one corner pixel (0, 0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer at " << c.clipL << "," << c.clipT);
        // Guard rows sit above and below, and rows follow each other without gaps, so a write past
        // the left or right edge lands in a neighbouring row, which the scan also compares.
        std::vector<uint16_t> buffer = solidPicture(W, H + 2 * guardRows, grey, grey, grey);
        uint16_t* picture = buffer.data() + size_t(guardRows) * W * 3;
        std::vector<uint16_t> text(size_t(T) * T * 3, 0);
        text[(size_t(2) * T + 2) * 3] = 65535;
        VX_UI_calcCropViewShadowedText(picture, text.data(), W, T, T, -50, 500, -50, 500, c.clipL, c.clipR, c.clipT,
                                       c.clipB);
        int shaded = 0;
        for (int y = -guardRows; y < H + guardRows; ++y)
            for (int x = 0; x < W; ++x) {
                // The row number goes below zero for the guard rows, so the offset is computed
                // signed; an unsigned product would wrap.
                const uint16_t* px = picture + (ptrdiff_t(y) * W + x) * 3;
                const int tx = x - c.clipL, ty = y - c.clipT;
                // A pixel may change only if it lies in the layer, in the clip, in the picture and
                // is not the letter at (2, 2). In the first case the letter falls at row -1,
                // outside the picture, and must still shade the pixels near it.
                const bool underLayer = tx >= 0 && tx < T && ty >= 0 && ty < T && x < c.clipR && y < c.clipB &&
                                        y >= 0 && y < H && !(tx == 2 && ty == 2);
                if (!underLayer) {
                    ASSERT_EQ(px[0], grey) << x << "," << y << ": outside the layer";
                    continue;
                }
                // The one letter lies in every 11 x 11 window of the layer.
                ASSERT_LT(px[0], grey) << x << "," << y;
                ++shaded;
            }
        // Makes sure the case really had pixels under the layer; otherwise the checks above would
        // pass without testing the shade.
        EXPECT_GT(shaded, 0);
    }
    // Nothing to shade with: a missing picture or an empty layer changes nothing.
    std::vector<uint16_t> picture = solidPicture(W, H, grey, grey, grey);
    const std::vector<uint16_t> text = solidPicture(3, 3, 65535, 0, 0), before = picture;
    VX_UI_calcCropViewShadowedText(nullptr, text.data(), W, 3, 3, 0, 2, 0, 2, 0, 3, 0, 3);
    VX_UI_calcCropViewShadowedText(picture.data(), text.data(), W, 0, 3, 0, 2, 0, 2, 0, 3, 0, 3);
    VX_UI_calcCropViewShadowedText(picture.data(), text.data(), W, 3, 0, 0, 2, 0, 2, 0, 3, 0, 3);
    EXPECT_EQ(picture, before);
}

// ---------------------------------------------------------------- region-shape views

TEST(GeometryView, FloatPlacement)
{
    float x0, y0, x1, y1;
    // A 100 x 50 picture fits 300 x 100 at twice its size, so it is 200 wide with margins of 50.
    // In the 100 x 300 view it keeps its size, with 125 rows above it.
    EXPECT_EQ(VX_UI_previewGeometryViewCalcValues(300, 100, 100, 50, &x0, &y0, &x1, &y1), 1);
    EXPECT_FLOAT_EQ(x0, 50.0f / 300.0f);
    EXPECT_FLOAT_EQ(x1, 250.0f / 300.0f);
    EXPECT_FLOAT_EQ(y1, 1.0f);
    EXPECT_EQ(VX_UI_previewGeometryViewCalcValues(100, 300, 100, 50, &x0, &y0, &x1, &y1), 1);
    EXPECT_FLOAT_EQ(y0, 125.0f / 300.0f);
    EXPECT_FLOAT_EQ(y1, 175.0f / 300.0f);
    // With no picture width the call still returns 1, writes 0 and skips the null outputs.
    EXPECT_EQ(VX_UI_previewGeometryViewCalcValues(100, 300, 0, 50, &x0, nullptr, nullptr, &y1), 1);
    EXPECT_EQ(x0, 0.0f);
}

struct GeometryFixture : ::testing::Test {
    // View and picture have the same size, so one view pixel shows one picture pixel without
    // margins.
    static constexpr int VW = 60, VH = 40, IW = 60, IH = 40;
    std::vector<uint16_t> pic = solidPicture(IW, IH, 0x8000, 0x4000, 0x2000);
    // One additive blob in the middle.
    float shapes[8] = {1, 0.2f, 0.4f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};

    // Passes the shape values through as a plain array and its length; null with 0 means no shapes
    // at all, which is drawn differently from shapes that are all inactive.
    std::vector<uint32_t> draw(float strength, const float* values, int count)
    {
        return sameAtOneAndFourThreads(size_t(VW) * VH, [&](uint32_t* dst) {
            EXPECT_EQ(VX_UI_previewGeometryViewGeometries(VW, VH, dst, IW, IH, pic.data(), strength, values, count), 1);
        });
    }
};

TEST_F(GeometryFixture, StrengthMixesPictureAndShapeOpacity)
{
    // Without shapes the strength is ignored and the picture appears at full brightness.
    const auto plain = draw(0.5f, nullptr, 0);
    EXPECT_EQ(plain[size_t(20) * VW + 30], rgb(0x80, 0x40, 0x20));
    // Strength 0: the picture at half brightness only.
    const auto none = draw(0.0f, shapes, 8);
    for (size_t i : {size_t(0), size_t(20) * VW + 30})
        EXPECT_EQ(none[i], rgb(0x8000 >> 9, 0x4000 >> 9, 0x2000 >> 9)) << i;
    // Strength 1: only the opacity as grey, full at the centre, none far off.
    const auto full = draw(1.0f, shapes, 8);
    // Full opacity shows as 65535 >> 9 = 127 and not 255, since the mixed result is halved like
    // the picture.
    EXPECT_EQ(full[size_t(20) * VW + 30], rgb(127, 127, 127));
    EXPECT_EQ(full[0], rgb(0, 0, 0));
    // Shapes given but none active: half brightness mixed with nothing.
    float inactive[8] = {};
    const auto off = draw(1.0f, inactive, 8);
    EXPECT_EQ(off[size_t(20) * VW + 30], rgb(0, 0, 0));
    // NaN strength counts as 0.
    const auto nan = draw(kNaN, shapes, 8);
    EXPECT_EQ(nan[size_t(20) * VW + 30], none[size_t(20) * VW + 30]);
}

TEST_F(GeometryFixture, RefusesWhileCalculatingOrWithoutPictures)
{
    Guarded out(size_t(VW) * VH);
    {
        // The inner block ends the busy setting before the next calls, so those are refused for
        // their own reasons and not because of it.
        ScopedSetting<VX_UI_GetIsCalculatingMode, VX_UI_SetIsCalculatingMode> busy(1);
        EXPECT_EQ(VX_UI_previewGeometryViewGeometries(VW, VH, out.data(), IW, IH, pic.data(), 1, shapes, 8), 0);
    }
    EXPECT_EQ(VX_UI_previewGeometryViewGeometries(VW, VH, out.data(), IW, IH, nullptr, 1, shapes, 8), 0);
    EXPECT_EQ(VX_UI_previewGeometryViewGeometries(0, VH, out.data(), IW, IH, pic.data(), 1, shapes, 8), 0);
    EXPECT_EQ(out.words(), std::vector<uint32_t>(size_t(VW) * VH, 0x12345678u));
    // More values than a parameter row holds are cut to the row.
    std::vector<float> many(5000, 0.0f);
    EXPECT_EQ(VX_UI_previewGeometryViewGeometries(VW, VH, out.data(), IW, IH, pic.data(), 1, many.data(), 5000), 1);
    EXPECT_TRUE(out.guardsIntact());
}

TEST(GeometryMask, OpacityMaskAndOutline)
{
    const int W = 40, H = 30;
    auto block = std::make_unique<VX_Params>();
    // Starts at 7, a value neither result below contains, so entries the call skips would show.
    std::vector<uint16_t> mask(size_t(W) * H, 7);
    EXPECT_EQ(VX_UI_calcPixelGeomtries(W, H, mask.data(), block.get()), 0);
    // A block without shapes selects the whole picture: full opacity everywhere, not zero.
    EXPECT_EQ(mask, std::vector<uint16_t>(size_t(W) * H, 65535));
    const float blob[8] = {1, 0.2f, 0.4f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    // Fills the first row of the block; the blob lies at the relative centre, which is pixel (20,
    // 15) of 40 x 30.
    std::copy(blob, blob + 8, block->p[0]);
    EXPECT_EQ(VX_UI_calcPixelGeomtries(W, H, mask.data(), block.get()), 0);
    EXPECT_EQ(mask[size_t(15) * W + 20], 65535);
    EXPECT_EQ(mask[0], 0);

    // Outline: a 10 x 10 square of non-zero mask; pixels within 2 steps of its edge lighten.
    std::vector<uint16_t> square(size_t(W) * H, 0);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            square[size_t(y) * W + x] = 1;
    std::vector<uint16_t> picture = solidPicture(W, H, 1000, 1000, 1000);
    EXPECT_EQ(VX_UI_calcPixelGeomtriesBorder(W, H, picture.data(), square.data()), 0);
    auto at = [&](int x, int y) { return picture[(size_t(y) * W + x) * 3]; };
    // Outline pixels move halfway to white: (1000 + 65535) >> 1 = 33267. The band is four wide
    // across the square's edge at column 10, two pixels outside (8, 9) and two inside (10, 11).
    const uint16_t lit = uint16_t((1000 + 65535) >> 1);
    EXPECT_EQ(at(8, 15), lit);
    EXPECT_EQ(at(11, 15), lit);
    EXPECT_EQ(at(7, 15), 1000);
    EXPECT_EQ(at(12, 15), 1000);
    EXPECT_EQ(at(15, 15), 1000);
    // These two functions return 0 both after drawing and after turning down missing or empty
    // input, so the result does not tell the cases apart.
    EXPECT_EQ(VX_UI_calcPixelGeomtries(W, H, nullptr, block.get()), 0);
    EXPECT_EQ(VX_UI_calcPixelGeomtriesBorder(W, 0, picture.data(), square.data()), 0);
}

// ---------------------------------------------------------------- pixel grid

TEST(PixelGrid, CellsFramesAndTheWhiteEdge)
{
    // Three cells over 30 pixels are ten pixels each, so cell (column, row) starts at ten times
    // its position.
    const int cols = 3, rows = 3, W = 30, H = 30;
    std::vector<uint32_t> src(9);
    // The factor gives each byte of a cell its own small multiple, and k stops at 8, so no byte
    // carries into the next. The top byte stays 0, and the grid has to make the word opaque.
    for (int k = 0; k < 9; ++k)
        src[size_t(k)] = uint32_t(k * 0x010203);
    Guarded out(size_t(W) * H);
    VX_UI_previewPixelGrid(W, H, cols, rows, src.data(), out.data());
    auto at = [&](int x, int y) { return out.at(size_t(y) * W + x); };
    EXPECT_EQ(at(5, 5), 0xFF000000u);                    // inside cell 0
    // Pixel (25, 15) is column 2 of row 1, hence cell 1 * 3 + 2 = 5.
    EXPECT_EQ(at(25, 15), 0xFF000000u | (5 * 0x010203)); // inside cell 5
    for (int i = 0; i < W; ++i) {
        EXPECT_EQ(at(i, 0), 0xFFFFFFFFu);
        EXPECT_EQ(at(0, i), 0xFFFFFFFFu);
        EXPECT_EQ(at(W - 1, i), 0xFFFFFFFFu);
        EXPECT_EQ(at(i, H - 1), 0xFFFFFFFFu);
    }
    // The middle cell covers 10..19 both ways and is framed in white to stand out; the cells
    // beside it have a dark grey frame, so columns 9 and 10 differ.
    EXPECT_EQ(at(10, 15), 0xFFFFFFFFu); // the centre cell's frame
    EXPECT_EQ(at(19, 12), 0xFFFFFFFFu);
    EXPECT_EQ(at(9, 15), rgb(46, 46, 46)); // its neighbour's frame
    EXPECT_EQ(at(15, 9), rgb(46, 46, 46));
    EXPECT_TRUE(out.guardsIntact());
    // Cells under a pixel, no cells, missing buffers: nothing drawn.
    Guarded small(16);
    // Five cells over four pixels would be less than a pixel wide each, so nothing can be drawn.
    VX_UI_previewPixelGrid(4, 4, 5, 1, src.data(), small.data());
    VX_UI_previewPixelGrid(4, 4, 0, 1, src.data(), small.data());
    VX_UI_previewPixelGrid(4, 4, 1, 1, nullptr, small.data());
    EXPECT_EQ(small.words(), std::vector<uint32_t>(16, 0x12345678u));
}

// ---------------------------------------------------------------- sequence player

struct SequenceFixture : ::testing::Test {
    // The output differs from the source in size and shape, so the blend has to scale as well as
    // mix.
    static constexpr int SW = 16, SH = 16, OW = 32, OH = 24;
    std::vector<uint16_t> A = solidPicture(SW, SH, 0x2000, 0x4000, 0x6000);
    std::vector<uint16_t> B = solidPicture(SW, SH, 0xA000, 0xC000, 0xE000);
    // The weights start at zero for both pictures; a test that needs others fills them before it
    // draws.
    std::vector<uint16_t> autoA = std::vector<uint16_t>(size_t(SW) * SH, 0);
    std::vector<uint16_t> autoB = std::vector<uint16_t>(size_t(SW) * SH, 0);
    std::vector<int16_t> manA = std::vector<int16_t>(size_t(SW) * SH, 0);
    std::vector<int16_t> manB = std::vector<int16_t>(size_t(SW) * SH, 0);
    // The weight table is global and the tests overwrite it. This copy is made when the fixture is
    // built, before the test body can touch the table.
    std::vector<int16_t> savedTable = std::vector<int16_t>(VX_mwtemp_table, VX_mwtemp_table + 65536);

    // Runs after each test, also when an ASSERT ended it early, so a changed table cannot reach
    // the next one.
    ~SequenceFixture() override { std::copy(savedTable.begin(), savedTable.end(), VX_mwtemp_table); }

    // Reads the weight table as it stands at the call, so changes to it must come before this. The
    // position runs from picture A at 0 to picture B at 1.
    std::vector<uint32_t> draw(float position, float strength, int mode, int smooth = 0)
    {
        return sameAtOneAndFourThreads(size_t(OW) * OH, [&](uint32_t* dst) {
            EXPECT_EQ(VX_UI_previewSequenceBlend(SW, SH, A.data(), autoA.data(), manA.data(), B.data(), position,
                                                 strength, autoB.data(), manB.data(), OW, OH, dst, mode, smooth),
                      0);
        });
    }
};

TEST_F(SequenceFixture, HardCutAtOneHalfUnlessSmooth)
{
    for (int mode : {0, 1, 2}) {
        // With strength 0 the weights have no effect, so the three modes show the bare picture.
        // One check takes the first pixel and the other the last, covering both ends of the
        // output.
        EXPECT_EQ(draw(0.49f, 0.0f, mode)[0], rgb(0x20, 0x40, 0x60)) << mode;
        EXPECT_EQ(draw(0.5f, 0.0f, mode)[size_t(OW) * OH - 1], rgb(0xA0, 0xC0, 0xE0)) << mode;
    }
    // Smooth at 0.25: a = 64.
    const int a = 64;
    // The blend factor is 0.25 * 256 = 64. For red, (0xA000 * 64 + 0x2000 * 192) >> 8 = 16384,
    // shown as 64.
    auto mix = [&](int b, int x) { return ((b * a + x * (256 - a)) >> 8) >> 8; };
    EXPECT_EQ(draw(0.25f, 0.0f, 1, 1)[5], rgb(mix(0xA000, 0x2000), mix(0xC000, 0x4000), mix(0xE000, 0x6000)));
    // Other modes draw nothing.
    Guarded out(size_t(OW) * OH);
    // An unknown mode is not reported as an error: the call returns 0 and leaves the output alone.
    EXPECT_EQ(VX_UI_previewSequenceBlend(SW, SH, A.data(), autoA.data(), manA.data(), B.data(), 0.5f, 1.0f,
                                         autoB.data(), manB.data(), OW, OH, out.data(), 3, 0),
              0);
    EXPECT_EQ(out.words(), std::vector<uint32_t>(size_t(OW) * OH, 0x12345678u));
}

TEST_F(SequenceFixture, NegativeWeightsCountAsZero)
{
    // Makes the summed weight negative at any entry; used without a lower limit of 0 it would turn
    // into a negative brightness.
    std::fill(VX_mwtemp_table, VX_mwtemp_table + 65536, int16_t(-30000));
    // Mode 1 at full strength: black.
    const auto bright = draw(0.0f, 1.0f, 1);
    EXPECT_EQ(bright[0], rgb(0, 0, 0));
    // Mode 0: the background checkerboard; mode 2 has it on its left half only.
    const uint32_t bg = uint32_t(VX_UI_GetBackgroundColor());
    // A dark cell takes half the background channel. The lowest bit is cleared and the byte moved
    // up to 16-bit scale before blending.
    auto cell = [&](bool full, int k) {
        const int bc = int((bg >> (16 - 8 * k)) & 0xFF);
        return ((full ? bc : bc >> 1) & 0xFE) << 8;
    };
    const int chA[3] = {0x2000, 0x4000, 0x6000};
    auto expected = [&](bool full) {
        int b[3];
        // With zero weight the picture adds only its raw value to the rounding, less than one step
        // of the result. A full cell of 0x50 and a red of 0x2000 give (0x5000 * 255 + 0x2000) >>
        // 16 = 79.
        for (int k = 0; k < 3; ++k)
            b[k] = (cell(full, k) * 255 + chA[k]) >> 16;
        return rgb(b[0], b[1], b[2]);
    };
    const auto board = draw(0.0f, 1.0f, 0);
    // The squares are eight pixels wide: column 8 is a dark one, and moving eight rows down at the
    // same column brings back a full one.
    EXPECT_EQ(board[0], expected(true));
    EXPECT_EQ(board[8], expected(false));
    EXPECT_EQ(board[size_t(8) * OW + 8], expected(true));
    const auto split = draw(0.0f, 1.0f, 2);
    EXPECT_EQ(split[8], expected(false));
    // The right half of mode 2 follows mode 1, where a zero weight means black and no board.
    EXPECT_EQ(split[OW - 1], rgb(0, 0, 0));
}

TEST_F(SequenceFixture, LargeWeightsStayInRange)
{
    std::fill(autoA.begin(), autoA.end(), uint16_t(65535));
    std::fill(VX_mwtemp_table, VX_mwtemp_table + 65536, int16_t(32767));
    // Mode 0 limits the weight to 256: the picture itself.
    EXPECT_EQ(draw(0.0f, 1.0f, 0)[3], rgb(0x20, 0x40, 0x60));
    // Mode 1 brightens and clamps at 255.
    const auto v = draw(0.0f, 1.0f, 1);
    // h = (65535 + 2 * 32767) * 256 >> 16 = 511, I = 766.
    auto byte = [](int ch) { return std::min(255, ((((766 * ch) >> 8) * 255) + ch) >> 16); };
    EXPECT_EQ(v[3], rgb(byte(0x2000), byte(0x4000), byte(0x6000)));
    EXPECT_EQ(byte(0x6000), 255);
}

TEST_F(SequenceFixture, MissingBuffersAndSizes)
{
    Guarded out(size_t(OW) * OH);
    // A missing buffer returns -2, while the zero width further down returns 0. Both leave the
    // output untouched.
    EXPECT_EQ(VX_UI_previewSequenceBlend(SW, SH, A.data(), autoA.data(), nullptr, B.data(), 0.5f, 1.0f, autoB.data(),
                                         manB.data(), OW, OH, out.data(), 1, 0),
              -2);
    EXPECT_EQ(VX_UI_previewSequenceBlend(SW, SH, A.data(), autoA.data(), manA.data(), B.data(), 0.5f, 1.0f,
                                         autoB.data(), manB.data(), OW, OH, nullptr, 1, 0),
              -2);
    EXPECT_EQ(VX_UI_previewSequenceBlend(0, SH, A.data(), autoA.data(), manA.data(), B.data(), 0.5f, 1.0f, autoB.data(),
                                         manB.data(), OW, OH, out.data(), 1, 0),
              0);
    EXPECT_EQ(out.words(), std::vector<uint32_t>(size_t(OW) * OH, 0x12345678u));
    // Smoothing is on, so the NaN position would reach the blend factor directly.
    EXPECT_EQ(VX_UI_previewSequenceBlend(SW, SH, A.data(), autoA.data(), manA.data(), B.data(), kNaN, kNaN,
                                         autoB.data(), manB.data(), OW, OH, out.data(), 1, 1),
              0);
    EXPECT_TRUE(out.guardsIntact());
}

TEST(SequenceTimeline, ThumbnailsFramesAndPerforations)
{
    // 20 x 10 frames, strip 24 high: thumbnails 48 wide; a strip of 144 holds three.
    const int SW = 20, SH = 10, OW = 144, OH = 24;
    std::vector<std::vector<uint16_t>> frames;
    // Each frame has its own red, 0x4000, 0x8000 and 0xC000, so a pixel tells which frame it came
    // from.
    for (int f = 0; f < 3; ++f)
        frames.push_back(solidPicture(SW, SH, uint16_t(0x4000 * (f + 1)), 0, 0));
    const uint16_t* list[3] = {frames[0].data(), frames[1].data(), frames[2].data()};
    const auto v = sameAtOneAndFourThreads(size_t(OW) * OH, [&](uint32_t* dst) {
        EXPECT_EQ(VX_UI_previewSequenceTimeline(SW, SH, OW, OH, 3, list, dst, 0), 0);
    });
    const uint32_t film = rgb(0x2e, 0x2e, 0x2e);
    // Columns 10, 60 and 130 fall in the thumbnails that start at 0, 48 and 96.
    EXPECT_EQ(v[size_t(12) * OW + 10], rgb(0x40, 0, 0));
    EXPECT_EQ(v[size_t(12) * OW + 60], rgb(0x80, 0, 0));
    EXPECT_EQ(v[size_t(12) * OW + 130], rgb(0xC0, 0, 0));
    EXPECT_EQ(v[size_t(4) * OW + 0], film);            // border
    // In the border rows the picture shows through the perforations: column 3 has the frame's red
    // where column 0 is film. Row 19 is checked for the lower border.
    EXPECT_EQ(v[size_t(4) * OW + 3], rgb(0x40, 0, 0)); // perforation hole
    EXPECT_EQ(v[size_t(OH - 5) * OW + 11], rgb(0x40, 0, 0));
    EXPECT_EQ(v[size_t(7) * OW + 0], rgb(0x40, 0, 0)); // below the border
    // Smooth: the second thumbnail starts at 48, w = 48 * 2 / 144: frame 0 mixed with frame 1.
    const auto sm = sameAtOneAndFourThreads(size_t(OW) * OH, [&](uint32_t* dst) {
        EXPECT_EQ(VX_UI_previewSequenceTimeline(SW, SH, OW, OH, 3, list, dst, 1), 0);
    });
    const float w = 48.0f * 2.0f / 144.0f;
    // The mix is 170 parts of 256 for the second frame: (0x4000 * 86 + 0x8000 * 170) >> 8 = 27264,
    // shown as 106.
    const int c = int(w * 256.0f);
    EXPECT_EQ(sm[size_t(12) * OW + 60], rgb(((0x4000 * (256 - c) + c * 0x8000) >> 8) >> 8, 0, 0));
}

TEST(SequenceTimeline, NarrowStripsAndBadInput)
{
    const int SW = 20, SH = 10;
    const auto frame = solidPicture(SW, SH, 0x8000, 0x8000, 0x8000);
    const uint16_t* list[1] = {frame.data()};
    // Narrower than one thumbnail: one thumbnail at column 0.
    Guarded out(size_t(30) * 24);
    EXPECT_EQ(VX_UI_previewSequenceTimeline(SW, SH, 30, 24, 1, list, out.data(), 0), 0);
    // The full thumbnail would be 48 wide and the strip is 30, so it is cut at the right edge and
    // the last column still shows the picture.
    EXPECT_EQ(out.at(size_t(12) * 30 + 29), rgb(0x80, 0x80, 0x80));
    EXPECT_TRUE(out.guardsIntact());
    // A thumbnail narrower than a pixel is one pixel wide.
    const auto thin = solidPicture(1, 1000, 0x8000, 0x8000, 0x8000);
    const uint16_t* thinList[1] = {thin.data()};
    Guarded tall(size_t(5) * 24);
    EXPECT_EQ(VX_UI_previewSequenceTimeline(1, 1000, 5, 24, 1, thinList, tall.data(), 1), 0);
    EXPECT_TRUE(tall.guardsIntact());
    Guarded none(16);
    // No frames, no list or a null frame in the list give -2; a frame height of 0 gives 0 with
    // nothing drawn.
    EXPECT_EQ(VX_UI_previewSequenceTimeline(SW, SH, 4, 4, 0, list, none.data(), 0), -2);
    EXPECT_EQ(VX_UI_previewSequenceTimeline(SW, SH, 4, 4, 1, nullptr, none.data(), 0), -2);
    const uint16_t* missing[1] = {nullptr};
    EXPECT_EQ(VX_UI_previewSequenceTimeline(SW, SH, 4, 4, 1, missing, none.data(), 0), -2);
    EXPECT_EQ(VX_UI_previewSequenceTimeline(SW, 0, 4, 4, 1, list, none.data(), 0), 0);
    EXPECT_EQ(none.words(), std::vector<uint32_t>(16, 0x12345678u));
}

// ---------------------------------------------------------------- texture preview

class TextureSlot
{
public:
    // Takes over one numbered texture slot for a scope. Keep a single object per slot, because the
    // destructor frees it by number.
    TextureSlot(int slot, int w, int h, int itemSize, int type) : m_slot(slot)
    {
        VX_UI_AllocTextureData(slot, w, h, itemSize, type);
    }
    ~TextureSlot() { VX_UI_FreeTextureData(m_slot); }
    // The element type is the caller's choice and must match the item size given at allocation:
    // bytes for 3, 16-bit words for 6.
    template <typename T> T* pixels() { return static_cast<T*>(VX_UI_GetTexturePointer(m_slot)); }

private:
    int m_slot;
};

TEST(TextureView, MagentaKeyShowsTheCheckerboard)
{
    const int slot = 1000, TW = 16, TH = 16, VW = 32, VH = 32;
    // Three bytes per texel; the slot has to stay allocated until the drawing below has read it.
    TextureSlot t(slot, TW, TH, 3, 1);
    uint8_t* px = t.pixels<uint8_t>();
    ASSERT_TRUE(px);
    // A full first and third channel with an empty second one is the key colour, which the view
    // replaces by its board.
    for (int i = 0; i < TW * TH; ++i)
        px[3 * i] = 255, px[3 * i + 1] = 0, px[3 * i + 2] = 255;
    const auto v = sameAtOneAndFourThreads(
        size_t(VW) * VH, [&](uint32_t* dst) { EXPECT_EQ(VX_UI_previewTextureView(VW, VH, dst, slot), 1); });
    for (int y = 0; y < VH; ++y)
        for (int x = 0; x < VW; ++x) {
            // The board has squares of eight view pixels and is aligned to the view, not to the
            // texture: (0, 0) is 0x2f, (8, 0) is 0x4f and (8, 8) is 0x2f again.
            const int g = (((x & 15) < 8) == ((y & 15) < 8)) ? 0x2f : 0x4f;
            ASSERT_EQ(v[size_t(y) * VW + x], rgb(g, g, g)) << x << "," << y;
        }
}

TEST(TextureView, TypesAndSlots)
{
    const int slot = 1001, TW = 4, TH = 4, VW = 8, VH = 4;
    // Allocates the same slot anew for each type and frees it on return, so no texture is left
    // over from the type before.
    auto drawType = [&](int type) {
        TextureSlot t(slot, TW, TH, 6, type);
        uint16_t* px = t.pixels<uint16_t>();
        for (int i = 0; i < TW * TH; ++i)
            px[3 * i] = 0x8000, px[3 * i + 1] = 0x4000, px[3 * i + 2] = 0x2000;
        Guarded out(size_t(VW) * VH);
        EXPECT_EQ(VX_UI_previewTextureView(VW, VH, out.data(), slot), 1);
        EXPECT_TRUE(out.guardsIntact());
        return out.words();
    };
    // The 4 x 4 texture sits at columns 2..5.
    EXPECT_EQ(drawType(0)[3], rgb(0x40, 0x40, 0x40));
    EXPECT_EQ(drawType(1)[3], rgb(0x80, 0x40, 0x20));
    // Type 2 shifts the range up by half before halving it, so the channels show as 127, 95 and
    // 79. Type 3 shows 0xC000 >> 9 = 96 in each channel.
    EXPECT_EQ(drawType(2)[3], rgb((0x8000 + 32767) >> 9, (0x4000 + 32767) >> 9, (0x2000 + 32767) >> 9));
    EXPECT_EQ(drawType(3)[3], rgb((0xC000) >> 9, (0xC000) >> 9, (0xC000) >> 9));
    const auto other = drawType(7);
    // For an unknown type the margins are still filled with the background and the result is 1,
    // but the texture's own area keeps the old words.
    EXPECT_EQ(other[0], bgWord());
    EXPECT_EQ(other[3], 0x12345678u);
    Guarded out(16);
    for (int bad : {-1, 1024, 5000})
        EXPECT_EQ(VX_UI_previewTextureView(4, 4, out.data(), bad), 0);
    EXPECT_EQ(VX_UI_previewTextureView(4, 4, out.data(), 1002), 0); // empty slot
    EXPECT_EQ(out.words(), std::vector<uint32_t>(16, 0x12345678u));
}

// ---------------------------------------------------------------- panorama

// Red follows the column (byte = x * 256 / srcW), green the row.
std::vector<uint16_t> panoramaSource(int w, int h)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* s = &p[(size_t(y) * w + x) * 3];
            // At a width of 400, column 100 gets 64 in its high byte, so a quarter turn can be
            // read straight from the red of the output.
            s[0] = uint16_t((x * 256 / w) << 8);
            s[1] = uint16_t((y * 256 / h) << 8);
            s[2] = 0x1000;
        }
    return p;
}

TEST(PanoramaView, CentreRowAndEveryBandDrawn)
{
    const int SW = 400, SH = 200, OW = 100, OH = 70;
    const auto src = panoramaSource(SW, SH);
    const auto v = sameAtOneAndFourThreads(size_t(OW) * OH, [&](uint32_t* dst) {
        VX_MT_CalcPanoramaView(OW, OH, OW, SW, SH, src.data(), 0.0f, 0.0f, 1.0f, dst);
    });
    // Looking along the centre row, a quarter of the way round.
    const uint32_t centre = v[size_t(OH / 2) * OW + OW / 2];
    EXPECT_NEAR(int((centre >> 8) & 0xFF), 128, 2);
    EXPECT_NEAR(int((centre >> 16) & 0xFF), 64, 2);
    // Every word was written, the last band's rows 64..69 included.
    for (size_t i = 0; i < v.size(); ++i)
        ASSERT_NE(v[i], 0x12345678u) << i;
}

TEST(PanoramaView, SeamBlocksTakeTheExactPath)
{
    const int SW = 400, SH = 200, OW = 100, OH = 64;
    const auto src = panoramaSource(SW, SH);
    Guarded out(size_t(OW) * OH);
    // A quarter turn from the view above, where the middle was a quarter of the way round, brings
    // the joint between the last and first source column to the middle.
    VX_MT_CalcPanoramaView(OW, OH, OW, SW, SH, src.data(), 3.14159265f / 2.0f, 0.0f, 1.0f, out.data());
    // Near the seam every pixel comes from one of the picture's ends, never from between.
    for (int y = 20; y < 44; ++y)
        for (int x = 30; x < 70; ++x) {
            const int red = int((out.at(size_t(y) * OW + x) >> 16) & 0xFF);
            // Red is near 0 on one side of the joint and near 255 on the other. Source positions
            // interpolated across it would run through the whole picture and give the values in
            // between.
            ASSERT_TRUE(red < 40 || red > 215) << x << "," << y << ": " << red;
        }
    EXPECT_TRUE(out.guardsIntact());
}

TEST(PanoramaView, BadInputDrawsNothing)
{
    const auto src = panoramaSource(40, 20);
    Guarded out(size_t(32) * 16);
    for (float zoom : {0.0f, -1.0f, kNaN})
        VX_MT_CalcPanoramaView(32, 16, 32, 40, 20, src.data(), 0, 0, zoom, out.data());
    VX_MT_CalcPanoramaView(32, 16, 32, 40, 20, src.data(), kNaN, 0, 1, out.data());
    VX_MT_CalcPanoramaView(32, 16, 32, 40, 20, src.data(), 0, kNaN, 1, out.data());
    VX_MT_CalcPanoramaView(32, 16, 32, 40, 20, nullptr, 0, 0, 1, out.data());
    // The stride of 16 is smaller than the width of 32, so rows would overlap; the call is
    // refused.
    VX_MT_CalcPanoramaView(32, 16, 16, 40, 20, src.data(), 0, 0, 1, out.data());
    EXPECT_EQ(out.words(), std::vector<uint32_t>(size_t(32) * 16, 0x12345678u));
    // Looking straight up or down, and a huge zoom, stay inside the picture.
    for (float pitch : {1.5707964f, -1.5707964f})
        VX_MT_CalcPanoramaView(32, 16, 32, 40, 20, src.data(), 0.3f, pitch, 1e-6f, out.data());
    VX_MT_CalcPanoramaView(32, 16, 32, 40, 20, src.data(), 0.3f, 0.2f, 1e9f, out.data());
    EXPECT_TRUE(out.guardsIntact());
}

// ---------------------------------------------------------------- super-resolution compare bitmap

TEST(SRCompare, RecordFieldsInOrder)
{
    // Lists the fields in the order they must have in memory. Any two swapped in the record make
    // the offsets fall somewhere, which the sorted check below reports.
    const size_t offsets[] = {offsetof(VX_SRCOMPARE_DATA, title),        offsetof(VX_SRCOMPARE_DATA, before_text),
                              offsetof(VX_SRCOMPARE_DATA, after_text),   offsetof(VX_SRCOMPARE_DATA, before),
                              offsetof(VX_SRCOMPARE_DATA, before_width), offsetof(VX_SRCOMPARE_DATA, before_height),
                              offsetof(VX_SRCOMPARE_DATA, after),        offsetof(VX_SRCOMPARE_DATA, after_width),
                              offsetof(VX_SRCOMPARE_DATA, after_height), offsetof(VX_SRCOMPARE_DATA, view),
                              offsetof(VX_SRCOMPARE_DATA, view_width),   offsetof(VX_SRCOMPARE_DATA, view_height),
                              offsetof(VX_SRCOMPARE_DATA, divider),      offsetof(VX_SRCOMPARE_DATA, view_top),
                              offsetof(VX_SRCOMPARE_DATA, view_left),    offsetof(VX_SRCOMPARE_DATA, view_bottom),
                              offsetof(VX_SRCOMPARE_DATA, view_right),   offsetof(VX_SRCOMPARE_DATA, compare_mode),
                              offsetof(VX_SRCOMPARE_DATA, bilinear),     offsetof(VX_SRCOMPARE_DATA, center_x),
                              offsetof(VX_SRCOMPARE_DATA, center_y)};
    EXPECT_TRUE(std::is_sorted(std::begin(offsets), std::end(offsets)));
    // An int field and a float field are checked for four bytes each, as order alone would not
    // show a changed width.
    EXPECT_EQ(sizeof(VX_SRCOMPARE_DATA::before_width), 4u);
    EXPECT_EQ(sizeof(VX_SRCOMPARE_DATA::view_top), 4u);
}

// Two versions of one scene at different sizes, and a record that draws them side by side. Blue
// tells the two apart, while red and green hold the position, so which picture was drawn and where
// it was read can be checked separately.
struct SRFixture : ::testing::Test {
    static constexpr int VW = 40, VH = 10;
    // The scene: red follows the relative column. The unprocessed picture is half the size.
    std::vector<uint16_t> before = scene(20, 10, 0x1000);
    std::vector<uint16_t> after = scene(40, 20, 0x2000);
    VX_SRCOMPARE_DATA d{};

    // Divides the picture into 20 columns and 10 rows of constant colour whatever its size, so
    // column x of the small version and columns 2x and 2x + 1 of the large one agree. The largest
    // values, 19 << 11 and 9 << 12, fit 16 bits.
    static std::vector<uint16_t> scene(int w, int h, uint16_t blue)
    {
        std::vector<uint16_t> p(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint16_t* s = &p[(size_t(y) * w + x) * 3];
                s[0] = uint16_t((x * 20 / w) << 11);
                s[1] = uint16_t((y * 10 / h) << 12);
                s[2] = blue;
            }
        return p;
    }

    SRFixture()
    {
        // The record holds bare pointers into the fixture's vectors, so these must not be resized
        // after this.
        d.before = before.data();
        d.before_width = 20;
        d.before_height = 10;
        d.after = after.data();
        d.after_width = 40;
        d.after_height = 20;
        d.view_width = VW;
        d.view_height = VH;
        d.view_top = 0;
        d.view_left = 0;
        d.view_bottom = 1;
        d.view_right = 1;
    }

    // Changes the shared record and leaves the changes in it, so a later draw in the same test
    // starts from the previous rectangle.
    std::vector<uint32_t> draw(int mode, int divider, int bilinear = 0)
    {
        d.compare_mode = mode;
        d.divider = divider;
        d.bilinear = bilinear;
        return sameAtOneAndFourThreads(size_t(VW) * VH, [&](uint32_t* dst) {
            // Each run has its own buffer, so the destination is set inside the callable. It is
            // gone after the draw, and d.view must be set again before any direct call.
            d.view = dst;
            EXPECT_EQ(VX_UI_CalcSRCompareViewBitmap(&d), 0);
        });
    }
    static bool isAfter(uint32_t w) { return (w & 0xFF) == 0x20; }
    static bool isBefore(uint32_t w) { return (w & 0xFF) == 0x10; }
};

TEST_F(SRFixture, DividerChoosesThePictures)
{
    // Even modes put the processed picture on the left of the divider, odd modes on the right. A
    // divider at 0 or at VW and beyond leaves one picture in the whole view.
    struct Case {
        int mode, divider;
        bool afterLeft, afterRight; // pictures left and right of column VW / 2
    } cases[] = {
        {0, 0, false, false},     {1, 0, true, true},       {0, VW, true, true},      {2, VW + 5, true, true},
        {0, VW / 2, true, false}, {1, VW / 2, false, true}, {3, VW / 2, false, true},
    };
    for (const Case& c : cases)
        for (int bilinear : {0, 1}) {
            const auto v = draw(c.mode, c.divider, bilinear);
            for (int r = 0; r < VH; ++r)
                for (int k = 0; k < VW; ++k) {
                    // Both filters must pass: blue is constant within a picture, so filtering
                    // cannot change it as long as the two pictures are never mixed.
                    const bool want = k < VW / 2 ? c.afterLeft : c.afterRight;
                    ASSERT_TRUE(want ? isAfter(v[size_t(r) * VW + k]) : isBefore(v[size_t(r) * VW + k]))
                        << c.mode << "/" << c.divider << " at " << k << "," << r;
                }
        }
}

TEST_F(SRFixture, BothPartsShowTheSameRegionAndScene)
{
    // Mode 2 at the middle: the right half repeats the left half's region.
    const auto v = draw(2, VW / 2);
    for (int r = 0; r < VH; ++r)
        for (int k = 0; k < VW / 2; ++k)
            ASSERT_EQ(v[size_t(r) * VW + k] & 0xFFFF00u, v[size_t(r) * VW + k + VW / 2] & 0xFFFF00u) << k << "," << r;
    // The half-size picture shows the same content at the same view positions.
    const auto a = draw(1, VW), b = draw(0, VW);
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i] & 0xFFFF00u, b[i] & 0xFFFF00u) << i;
    // Visible rectangle past 1.0: the unprocessed picture repeats its last column.
    d.view_left = 0.5f;
    d.view_right = 2.0f;
    const auto past = draw(1, VW);
    // The last view column lies near 1.96 of the picture's width and is held at column 19, whose
    // red 19 << 11 shows as 152.
    const uint32_t lastColumn = (uint32_t(19 << 11) >> 8) << 16;
    EXPECT_EQ(past[size_t(VW) - 1] & 0xFF0000u, lastColumn);
}

TEST_F(SRFixture, MissingBuffersSizesAndModes)
{
    Guarded out(size_t(VW) * VH);
    d.view = out.data();
    // Modes outside the known range return 0 without drawing, while broken records return -2.
    d.compare_mode = 7;
    EXPECT_EQ(VX_UI_CalcSRCompareViewBitmap(&d), 0);
    d.compare_mode = -1;
    EXPECT_EQ(VX_UI_CalcSRCompareViewBitmap(&d), 0);
    d.compare_mode = 0;
    EXPECT_EQ(VX_UI_CalcSRCompareViewBitmap(nullptr), -2);
    // Each case starts again from the good record and breaks one field, so the refusal can only
    // come from that field.
    VX_SRCOMPARE_DATA bad = d;
    bad.after = nullptr;
    EXPECT_EQ(VX_UI_CalcSRCompareViewBitmap(&bad), -2);
    bad = d;
    bad.view_height = 0;
    EXPECT_EQ(VX_UI_CalcSRCompareViewBitmap(&bad), -2);
    bad = d;
    bad.before_width = -4;
    EXPECT_EQ(VX_UI_CalcSRCompareViewBitmap(&bad), -2);
    bad = d;
    bad.view_left = kNaN;
    EXPECT_EQ(VX_UI_CalcSRCompareViewBitmap(&bad), -2);
    EXPECT_EQ(out.words(), std::vector<uint32_t>(size_t(VW) * VH, 0x12345678u));
    // Far-away rectangles read inside both pictures.
    for (int bilinear : {0, 1}) {
        d.bilinear = bilinear;
        // The difference of the edges, 6e38, is larger than a float can hold and becomes infinity,
        // and zero times infinity is NaN, so clamping has to cope with both.
        d.view_left = -3e38f;
        d.view_right = 3e38f; // a width beyond float: steps of infinity
        d.view_top = -3.0f;
        d.view_bottom = 1e20f;
        d.divider = VW / 2;
        EXPECT_EQ(VX_UI_CalcSRCompareViewBitmap(&d), 0);
    }
    EXPECT_TRUE(out.guardsIntact());
}

// ---------------------------------------------------------------- a look at a real picture

// The radiance map compressed into 16 bits (v / (1 + v)).
std::vector<uint16_t> veniceRGB48(int& w, int& h)
{
    const std::string path = testDataPath("hdr/venice.exr");
    // On failure the result is empty and w and h stay as the caller set them, so test for empty
    // before using the size.
    FIBITMAP* raw = FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str());
    if (!raw)
        return {};
    FIBITMAP* rgbf = FreeImage_ConvertToRGBF(raw);
    // The first bitmap is released before the conversion is checked, so neither way out leaks it.
    FreeImage_Unload(raw);
    if (!rgbf)
        return {};
    w = int(FreeImage_GetWidth(rgbf));
    h = int(FreeImage_GetHeight(rgbf));
    std::vector<uint16_t> pic(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // FreeImage stores rows from the bottom up, while the pictures here start at the top,
        // hence the flipped row number.
        const auto* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(rgbf, h - 1 - y));
        for (int i = 0; i < w * 3; ++i) {
            // The order of the arguments matters: std::max returns its first one when the
            // comparison fails, so a NaN sample becomes 0 as negative ones do. A radiance of 1
            // maps to 32767.
            const float v = std::max(0.0f, row[i]);
            pic[size_t(y) * w * 3 + i] = uint16_t(v / (1.0f + v) * 65535.0f);
        }
    }
    FreeImage_Unload(rgbf);
    return pic;
}

// Expects the rows packed at exactly w words. Returns false if the bitmap cannot be allocated or
// the file cannot be written.
bool savePng(const std::string& path, int w, int h, const std::vector<uint32_t>& words)
{
    FIBITMAP* bmp = FreeImage_Allocate(w, h, 32);
    if (!bmp)
        return false;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(FreeImage_GetScanLine(bmp, h - 1 - y));
        // Copies whole words, which fits FreeImage's 32-bit layout on little-endian machines. The
        // alpha is forced because some views write a smaller one, such as the 0x3F beside the
        // radar.
        for (int x = 0; x < w; ++x)
            row[x] = words[size_t(y) * w + x] | 0xFF000000u;
    }
    const bool ok = FreeImage_Save(FIF_PNG, bmp, path.c_str(), 0) != 0;
    FreeImage_Unload(bmp);
    return ok;
}

TEST(ViewsLook, EveryViewOfVeniceAsPng)
{
    int w = 0, h = 0;
    const auto pic = veniceRGB48(w, h);
    // The views below index the picture by w and h, so a failed load has to end the test here.
    ASSERT_FALSE(pic.empty());
    // The reversal goes word by word, so besides the half turn it also exchanges red and blue,
    // which makes the second picture easy to recognise.
    const auto pic2 = std::vector<uint16_t>(pic.rbegin(), pic.rend()); // the same picture turned round
    const CLookPictures pictures("zo_views");
    const std::string dir = pictures.path("");
    const int VW = 640, VH = 400;
    // One buffer serves all the views in turn, so none may need more than 640 x 400 words; that
    // includes the first one, drawn at the picture's own size.
    std::vector<uint32_t> v(size_t(VW) * VH, 0);
    // Saves the first vw * vh words and checks them against their middle word. The count stops
    // there because the rest still belongs to an earlier, larger view.
    auto save = [&](const char* name, int vw, int vh) {
        EXPECT_TRUE(savePng(dir + name + ".png", vw, vh, v)) << name;
        // Something was drawn: not one colour everywhere.
        const size_t n = size_t(vw) * vh;
        EXPECT_NE(std::count(v.begin(), v.begin() + long(n), v[n / 2]), long(n)) << name;
    };
    VX_UI_previewColor(pic.data(), v.data(), 1, float(w), float(h), float(w), float(w), float(h), 0, 0, float(w),
                       float(h));
    save("color", w, h);
    VX_UI_previewCompareViewLumMode(VW, VH, v.data(), w, h, pic.data(), 0.2f, 0.0f, 0.7f, 1.0f, 0.3f, 0.5f, pic2.data(),
                                    1, 0, 0, 2, 1);
    save("compare", VW, VH);
    VX_UI_previewCompareViewBarLumMode(VW, 16, v.data(), 2, 2, 0.3f, 0.5f);
    save("bar", VW, 16);
    // The clear has to come first, as it covers the whole area with the background and the centre
    // line.
    VX_UI_argb_clearRadarCompare(v.data(), 262, 196, 262);
    VX_UI_argb_paintRadarCompare(v.data(), 262, 196, 262, w, h, 0.5f, 0.5f, pic.data(), pic2.data(), 1, 1);
    save("radar", 262, 196);
    VX_UI_previewCropView(VW, VH, v.data(), w, h, pic.data(), 0.2f, 0.2f, 0.7f, 0.8f, nullptr, nullptr, nullptr,
                          nullptr);
    save("crop", VW, VH);
    const float blob[8] = {1, 0.2f, 0.4f, 0.3f, 0.5f, 1.0f, 0.5f, 0.5f};
    VX_UI_previewGeometryViewGeometries(VW, VH, v.data(), w, h, pic.data(), 0.5f, blob, 8);
    save("geometry", VW, VH);
    // Seven by seven cells over 280 pixels are 40 pixels each. The factor 0x050403 times at most
    // 48 keeps each byte below 256, so the channels do not carry.
    std::vector<uint32_t> cells(49);
    for (size_t k = 0; k < cells.size(); ++k)
        cells[k] = uint32_t(k * 0x050403);
    VX_UI_previewPixelGrid(280, 280, 7, 7, cells.data(), v.data());
    save("grid", 280, 280);
    // One set of weights serves both pictures; the manual ones stay at zero.
    std::vector<uint16_t> autoW(size_t(w) * h, 30000);
    std::vector<int16_t> manual(size_t(w) * h, 0);
    VX_UI_previewSequenceBlend(w, h, pic.data(), autoW.data(), manual.data(), pic2.data(), 0.3f, 0.6f, autoW.data(),
                               manual.data(), VW, VH, v.data(), 2, 1);
    save("sequence", VW, VH);
    const uint16_t* frames[2] = {pic.data(), pic2.data()};
    VX_UI_previewSequenceTimeline(w, h, VW, 80, 2, frames, v.data(), 1);
    save("timeline", VW, 80);
    // Six bytes per texel match the three 16-bit words of the picture, so the copy of pic.size() *
    // 2 bytes fills the slot exactly. It is freed only after the drawing has read it.
    VX_UI_AllocTextureData(1003, w, h, 6, 2);
    std::memcpy(VX_UI_GetTexturePointer(1003), pic.data(), pic.size() * 2);
    VX_UI_previewTextureView(VW, VH, v.data(), 1003);
    VX_UI_FreeTextureData(1003);
    save("texture", VW, VH);
    VX_MT_CalcPanoramaView(VW, VH / 2, VW, w, h, pic.data(), 0.8f, 0.3f, 1.0f, v.data());
    save("panorama", VW, VH / 2);
    // The record starts zeroed, so the fields not set below, among them the texts and the centre,
    // are null or 0.
    VX_SRCOMPARE_DATA d{};
    d.before = pic.data();
    d.before_width = w;
    d.before_height = h;
    d.after = pic2.data();
    d.after_width = w;
    d.after_height = h;
    d.view = v.data();
    d.view_width = VW;
    d.view_height = VH;
    // Mode 2 with the divider in the middle shows the same region in both halves, one from each
    // picture.
    d.divider = VW / 2;
    d.view_top = 0.2f;
    d.view_left = 0.3f;
    d.view_bottom = 0.7f;
    d.view_right = 0.6f;
    d.compare_mode = 2;
    d.bilinear = 1;
    EXPECT_EQ(VX_UI_CalcSRCompareViewBitmap(&d), 0);
    save("srcompare", VW, VH);
}

} // namespace

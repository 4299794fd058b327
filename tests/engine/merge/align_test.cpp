/*
 * Checks the alignment functions on small synthetic pictures whose right answers can be worked out
 * by hand. The tests follow the path of an exposure: quality settings, conversion to a level
 * bitmap, smoothing, congruence of two bitmaps, then the shift pass, which finds an offset and
 * corrects the picture in place, and the plain shifted copy. Settings are global variables, so the
 * fixture resets them before each test, and a test that needs another bitmap size must set it
 * before building a bitmap. Several tests run the same work with thread index -1, the calling
 * thread, and with a numbered one.
 */
#include "VX_align.h"
#include "VX_calc.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "align_fixture.h"

namespace
{
using namespace aligntest;

// Walks a table of expected settings, one row per level. The last row asks for level 7, which lies
// beyond the highest level and must give the same values as level 1; the log check further down
// relies on the same fallback.
TEST_F(Align, QualityLevelsAndLog)
{
    struct Row {
        unsigned level;
        int cycles;
        float radius;
        int ystall, detail, zoomSteps, zoomC, zoomRate, angleSteps, rotC, rotRate;
        float zoomPercent, maxAngle;
    } rows[] = {
        {0, 4, 0.06f, 20, 20, 10, 2, 80, 8, 1, 80, 0.08f, 4},
        {1, 5, 0.10f, 30, 30, 20, 3, 100, 10, 2, 100, 0.10f, 5},
        {2, 6, 0.16f, 40, 60, 30, 4, 100, 12, 3, 100, 0.12f, 6},
        {3, 7, 0.24f, 50, 90, 40, 5, 100, 14, 4, 100, 0.15f, 7},
        {4, 7, 0.30f, 70, 120, 60, 7, 200, 25, 7, 200, 0.20f, 8},
        {7, 5, 0.10f, 30, 30, 20, 3, 100, 10, 2, 100, 0.10f, 5},
    };
    for (const Row& r : rows) {
        VX_UI_SetAlignQualityValues(r.level);
        EXPECT_EQ(VX_align_mulitpass_maxpasses, r.cycles) << r.level;
        EXPECT_FLOAT_EQ(VX_align_scroll_radius, r.radius);
        EXPECT_EQ(VX_align_scroll_equallinesy_stop, r.ystall);
        EXPECT_EQ(VX_align_detail_equallines_stop, r.detail);
        EXPECT_FLOAT_EQ(VX_align_zoom_percent, r.zoomPercent);
        EXPECT_EQ(VX_align_zoom_steps, r.zoomSteps);
        EXPECT_EQ(VX_align_zoom_centersteps, r.zoomC);
        EXPECT_EQ(VX_align_zoom_abtastrate, r.zoomRate);
        EXPECT_EQ(VX_align_zoom_abtastrateC, r.zoomRate);
        EXPECT_FLOAT_EQ(VX_align_rotate_maxangle, r.maxAngle);
        EXPECT_EQ(VX_align_rotate_anglesteps, r.angleSteps);
        EXPECT_EQ(VX_align_rotate_centersteps, r.rotC);
        EXPECT_EQ(VX_align_rotate_abtastrate, r.rotRate);
        EXPECT_EQ(VX_align_rotate_abtastrateC, r.rotRate);
        // These four do not vary with the level, so they are compared with constants and have no
        // column in the table.
        EXPECT_EQ(VX_align_scroll_abtastrate, 37);
        EXPECT_EQ(VX_align_scroll_equallinesx_stop, 2147483647);
        EXPECT_FLOAT_EQ(VX_def_pic_percentil_for_equal, 0.99f);
        EXPECT_FLOAT_EQ(VX_def_pic_min_equality, 0.5f);
    }
    // Output is switched on just for the captured call and off again afterwards, so the log of the
    // other tests stays quiet. Level 7 is requested, yet the log must name level 1, the one really
    // applied.
    VX_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    VX_UI_SetAlignQualityValues(7);
    const std::string out = testing::internal::GetCapturedStdout();
    VX_UI_SetShowExecuteKernelOutput(0);
    EXPECT_NE(out.find("Align Quality: 1\r\n"), std::string::npos);
    EXPECT_NE(out.find("VX_align_mtb_size              : 4\r\n"), std::string::npos);
    EXPECT_NE(out.find("VX_align_scroll_radius         : 0.100000\r\n"), std::string::npos);
    // find returns a position in the text, so a smaller value means the setting is printed
    // earlier; these two lines pin the order of the log.
    EXPECT_LT(out.find("VX_align_mtb_size"), out.find("VX_def_pic_min_equality"));
    EXPECT_LT(out.find("VX_align_rotate_centerspan"), out.find("VX_align_rotate_singleskip"));
}

TEST_F(Align, BitmapFiguresOfDegeneratePictures)
{
    // Empty picture: every percentile falls to the last bin.
    {
        float lo = 0, me = 0, hi = 0;
        // With a height of 0 there is no pixel to read or write, so null is accepted for both the
        // picture and the bitmap.
        VX_convertToMTB4(-1, nullptr, nullptr, 10, 0, &lo, &me, &hi);
        EXPECT_EQ(lo, 1.0f);
        EXPECT_EQ(me, 1.0f);
        EXPECT_EQ(hi, 1.0f);
    }
    const struct {
        uint16_t value;
        // A figure is a histogram bin scaled to 0..1: the 16-bit value loses its two lowest bits
        // and is divided by the last bin, 16383. For 32768 that is 8192 / 16383, about 0.5. The
        // tolerance of 1e-3 used below allows for roughly 16 bins.
        float figure;
    } cases[] = {{0, 0.0f}, {32768, float((32768 >> 2)) * (1.0f / 16383.0f)}};
    for (auto c : cases) {
        const int w = 37, h = 11;
        for (int size : {2, 4, 6}) {
            VX_align_mtb_size = size;
            Picture p = uniform(w, h, c.value);
            Bitmap b(p, w, h, -1, false);
            EXPECT_NEAR(b.low, c.figure, 1e-3) << size;
            EXPECT_EQ(b.low, b.median);
            EXPECT_EQ(b.median, b.high);
            // The top level is the bitmap size minus one. In a uniform picture the percentiles all
            // equal the one grey value, so this also fixes the rule for ties: a pixel that equals
            // a threshold belongs to the level above it.
            const uint8_t top = uint8_t(size == 2 ? 1 : (size == 4 ? 3 : 5));
            for (uint8_t v : b.mtb)
                ASSERT_EQ(v, top) << "uniform pictures lie on the top level, size " << size;
        }
    }
    // A null figure pointer is skipped.
    Picture p = scene(50, 40);
    std::vector<uint8_t> mtb(50 * 40);
    float hi = -1;
    VX_convertToMTB(-1, p.data(), mtb.data(), 50, 40, nullptr, nullptr, &hi);
    EXPECT_GT(hi, 0.0f);
}

// The ramp makes the expected numbers readable: column x has grey x * 65, at most 999 * 65 =
// 64935, so a percentile is also a column number. Thresholds at 17, 50 and 83 percent split the
// 1000 columns into 170, 330, 330 and 170.
TEST_F(Align, BitmapLevelsFollowPercentiles)
{
    // A horizontal ramp: quartile-like levels in column order, same from threads and calling thread.
    const int w = 1000, h = 20;
    Picture p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(x * 65);
    Bitmap calling(p, w, h, -1, false);
    Bitmap threaded(p, w, h, 6, false);
    EXPECT_EQ(calling.mtb, threaded.mtb);
    EXPECT_NEAR(calling.low, 0.17f, 0.01f);
    EXPECT_NEAR(calling.median, 0.50f, 0.01f);
    EXPECT_NEAR(calling.high, 0.83f, 0.01f);
    int counts[4] = {};
    // The first row is enough, since the rows of the ramp are identical. The level is used
    // directly as an index, which holds for bitmap size 4 with its levels 0 to 3.
    for (int x = 0; x < w; ++x)
        counts[calling.mtb[size_t(x)]]++;
    EXPECT_NEAR(counts[0], 170, 3);
    EXPECT_NEAR(counts[1], 330, 3);
    EXPECT_NEAR(counts[2], 330, 3);
    EXPECT_NEAR(counts[3], 170, 3);
    for (int x = 1; x < w; ++x)
        EXPECT_GE(calling.mtb[size_t(x)], calling.mtb[size_t(x - 1)]);

    // Two-level: only the 95th percentile changes the level.
    VX_align_mtb_size = 2;
    Bitmap two(p, w, h, -1, false);
    // With two levels the high figure carries the 95th percentile. The ramp ends at 64935 / 65535
    // = 0.991, so the exact value is about 0.941, still inside the tolerance. The 5 percent of
    // columns above it are the 50 ones counted below.
    EXPECT_NEAR(two.high, 0.95f, 0.01f);
    int ones = 0;
    for (int x = 0; x < w; ++x)
        ones += two.mtb[size_t(x)];
    EXPECT_NEAR(ones, 50, 3);
}

TEST_F(Align, LargePicturesSampleTheHistogramOnAGrid)
{
    // 1600 x 900: steps 4 and 2. Columns 4k are bright, the rest dark, so the
    // sampled histogram sees only bright pixels while every pixel is mapped.
    const int w = 1600, h = 900;
    Picture p(size_t(w) * h * 3, 1000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; x += 4)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = 60000;
    Bitmap b(p, w, h, -1, false);
    // Had all columns been counted, three quarters of the samples would be dark: low would be near
    // 1000 / 65535 = 0.015 and high near 0.92. Equal figures therefore prove that the histogram
    // skipped the dark columns.
    EXPECT_EQ(b.low, b.high) << "only the bright columns were sampled";
    EXPECT_GT(b.low, 0.8f);
    EXPECT_EQ(b.mtb[0], 3);
    EXPECT_EQ(b.mtb[1], 0) << "dark pixels are mapped too";
}

TEST_F(Align, SmoothingPaths)
{
    std::mt19937 rng(3);
    for (auto [w, h] : {std::pair{9, 7}, std::pair{31, 17}, std::pair{5, 5}, std::pair{40, 203}}) {
        std::vector<uint8_t> bits(size_t(w) * h), scratch(bits.size());
        for (auto& v : bits)
            v = uint8_t(rng() % 2);
        // Smoothing overwrites its input, so each variant gets its own copy of the same random
        // bits; scratch can be shared because the calls run one after another.
        auto a = bits, b = bits;
        VX_smoothMTB4x4(-1, w, h, a.data(), scratch.data());
        VX_smoothMTBNxN(nullptr, 2, w, h, b.data(), scratch.data());
        EXPECT_EQ(a, b) << w << "x" << h;
        auto c = bits;
        VX_smoothMTB4x4(2, w, h, c.data(), scratch.data());
        EXPECT_EQ(a, c) << "numbered list gives the calling-thread result";
        // A two-level bitmap keeps 1 only where the whole 4 x 4 window is 1.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The window is not centred: it reaches one pixel back and two forward, with edge
                // pixels repeated. Integer averages drop the fraction, so three ones out of four
                // give 0, and a single zero among the sixteen pixels is enough to clear the
                // result.
                bool all = true;
                for (int dy = -1; dy <= 2; ++dy)
                    for (int dx = -1; dx <= 2; ++dx)
                        all &=
                            bits[size_t(std::clamp(y + dy, 0, h - 1)) * w + size_t(std::clamp(x + dx, 0, w - 1))] == 1;
                EXPECT_EQ(a[size_t(y) * w + x], all ? 1 : 0);
            }
    }
    // Width 2: two-tap averages over x, x + 1.
    std::vector<uint8_t> narrow = {2, 4, 6, 8, 2, 2}, scratch(6);
    // Rows are averaged first, then columns, each rounding down: the first column becomes 3, 7, 2,
    // then (3 + 7) / 2 = 5, (7 + 2) / 2 = 4 and 2, as the last row is paired with itself.
    VX_smoothMTB(-1, 2, 2, 3, narrow.data(), scratch.data());
    // rows: (3,4), (7,8), (2,2) -> columns: (5,6), (4,5), (2,2)
    EXPECT_EQ(narrow, (std::vector<uint8_t>{5, 6, 4, 5, 2, 2}));
    // Width 1 cannot be averaged and stays as it is.
    std::vector<uint8_t> single = {1, 0, 1};
    // The height of 3 would allow averaging down the column, giving 0, 0, 1, so the unchanged
    // result shows that a width of 1 stops both directions.
    VX_smoothMTB(-1, 2, 1, 3, single.data(), scratch.data());
    EXPECT_EQ(single, (std::vector<uint8_t>{1, 0, 1}));
}

TEST_F(Align, CongruenceForms)
{
    const int w = 5, h = 5;
    std::vector<uint8_t> a(25, 1), b(25, 1);
    EXPECT_FLOAT_EQ(VX_calcMTBcongruence(a.data(), b.data(), w, h), 1.0f);
    EXPECT_FLOAT_EQ(VX_calcMTBcongruenceFull(a.data(), b.data(), w, h), 1.0f);
    EXPECT_FLOAT_EQ(VX_MT_calcMTBcongruenceFull(a.data(), b.data(), w, h), 1.0f);
    // The sampled form sees only (0,0), (4,0), (0,4), (4,4).
    b[1] = 0;
    b[24] = 0;
    // Of the two changed pixels, index 1 is (1,0) and falls between the samples, while index 24 is
    // (4,4) and is seen: 3 of 4 samples agree here, 23 of 25 pixels in the full forms.
    EXPECT_FLOAT_EQ(VX_calcMTBcongruence(a.data(), b.data(), w, h), 0.75f);
    EXPECT_FLOAT_EQ(VX_calcMTBcongruenceFull(a.data(), b.data(), w, h), 23.0f / 25.0f);
    EXPECT_FLOAT_EQ(VX_MT_calcMTBcongruenceFull(a.data(), b.data(), w, h), 23.0f / 25.0f);
    EXPECT_EQ(VX_calcMTBcongruence(nullptr, b.data(), w, h), 0.0f);
    EXPECT_EQ(VX_calcMTBcongruenceFull(a.data(), nullptr, w, h), 0.0f);
    EXPECT_EQ(VX_calcMTBcongruence(a.data(), b.data(), w, 0), 0.0f) << "empty pictures give 0, not 0/0";

    // Half-turn: an asymmetric bitmap against its own half-turn.
    std::vector<uint8_t> asym(6 * 4), turned(asym.size());
    for (size_t i = 0; i < asym.size(); ++i)
        asym[i] = uint8_t(i % 5);
    // Reversing the pixel order is a half-turn: (x, y) goes to (5 - x, 3 - y). Unturned, the two
    // bitmaps agree just where the index leaves remainder 4 when divided by 5, that is 4 of 24
    // pixels, so straight stays far below 1.
    for (size_t i = 0; i < asym.size(); ++i)
        turned[asym.size() - 1 - i] = asym[i];
    float straight = -1, half = -1;
    VX_MT_calcMTBcongruenceFull_plusRotate180(asym.data(), turned.data(), 6, 4, &straight, &half);
    EXPECT_FLOAT_EQ(half, 1.0f);
    EXPECT_LT(straight, 1.0f);
    // The outputs are reset to -1 to show that a null bitmap leaves them unwritten, unlike the
    // forms above, which return 0 for null. A caller must give them a starting value.
    straight = half = -1;
    VX_MT_calcMTBcongruenceFull_plusRotate180(nullptr, turned.data(), 6, 4, &straight, &half);
    EXPECT_EQ(straight, -1.0f);
    EXPECT_EQ(half, -1.0f);
}

TEST_F(Align, ImageCongruenceHelpers)
{
    const int w = 64, h = 48;
    Picture p = scene(w, h);
    EXPECT_FLOAT_EQ(VX_UI_CalcImageCongruence(p.data(), p.data(), w, h), 1.0f);
    EXPECT_EQ(VX_UI_CalcImageCongruence(nullptr, p.data(), w, h), 0.0f);
    EXPECT_NEAR(VX_calcRGBcongruenceFull(p.data(), p.data(), w, h), 1.0f, 1e-6);
    Bitmap ref(p, w, h);
    std::vector<uint8_t> mtb(size_t(w) * h), scratch(mtb.size());
    // The reference bitmap is passed in ready made and smoothed, as the fixture does by default. A
    // congruence of exactly 1 thus requires the bitmap built here from the picture to be prepared
    // in the same way.
    EXPECT_FLOAT_EQ(VX_UI_CalcImageCongruenceConstantSrc(ref.mtb.data(), scratch.data(), mtb.data(), p.data(), w, h),
                    1.0f);
    // The temporary picture lives until the end of the full expression, so its data pointer holds
    // for the call; keeping the pointer for a later statement would leave it dangling.
    EXPECT_TRUE(VX_UI_CalcImageCongruencePossible(uniform(w, h, 32768).data(), w, h)) << "mid-grey passes";
    EXPECT_FALSE(VX_UI_CalcImageCongruencePossible(uniform(w, h, 65535).data(), w, h)) << "nearly all bright";
    EXPECT_FALSE(VX_UI_CalcImageCongruencePossible(uniform(w, h, 0).data(), w, h)) << "nearly all dark";
    EXPECT_FALSE(VX_UI_CalcImageCongruencePossible(nullptr, w, h));
}

TEST_F(Align, ShiftPassFindsTheOffset)
{
    const int w = 320, h = 240;
    const Picture master = scene(w, h);
    Bitmap ref(master, w, h);
    for (int tidx : {-1, 3}) {
        // The pass corrects the exposure in place, so each thread index needs a freshly shifted
        // copy; a reused one would already be aligned.
        Picture exposure = shifted(master, w, h, 7, -3);
        float before = -1, after = -1;
        int x0, y0, x1, y1;
        const int rc = VX_UI_buildAlignmentScroll(tidx, nullptr, master.data(), exposure.data(), w, h, 0, 1.0f, &before,
                                                  &after, &x0, &y0, &x1, &y1, ref.mtb.data());
        ASSERT_EQ(rc, 0) << tidx;
        EXPECT_LT(before, after);
        EXPECT_GT(after, 0.95f);
        // The rectangle is the frame moved by the correction, so its signs are opposite to the
        // shift applied: (7, -3) is reported as (-7, 3), and the far corner moves by the same
        // amount.
        EXPECT_EQ(x0, -7);
        EXPECT_EQ(y0, 3);
        EXPECT_EQ(x1, w - 7);
        EXPECT_EQ(y1, h + 3);
        // Away from the replicated border the corrected picture equals the master.
        for (int y = 10; y < h - 10; ++y)
            for (int x = 10; x < w - 10; ++x)
                ASSERT_EQ(exposure[(size_t(y) * w + x) * 3], master[(size_t(y) * w + x) * 3]) << x << "," << y;
    }
}

TEST_F(Align, ShiftPassResultCodes)
{
    const int w = 160, h = 120;
    const Picture master = scene(w, h);
    Bitmap ref(master, w, h);
    float before = -1, after = -1;
    // The starting value -9 cannot be mistaken for a result, so the checks below prove that the
    // rectangle is written even when no shift is needed: it then spans the whole picture.
    int x0 = -9, y0 = -9, x1 = -9, y1 = -9;

    Picture same = master;
    EXPECT_EQ(VX_UI_buildAlignmentScroll(-1, nullptr, master.data(), same.data(), w, h, 0, 1, &before, &after, &x0, &y0,
                                         &x1, &y1, ref.mtb.data()),
              VX_ALIGN_NOTNEEDED);
    EXPECT_FLOAT_EQ(before, 1.0f);
    EXPECT_EQ(same, master);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(x1, w);
    EXPECT_EQ(y1, h);

    Picture flat = uniform(w, h, 30000);
    EXPECT_EQ(VX_UI_buildAlignmentScroll(-1, nullptr, master.data(), flat.data(), w, h, 0, 1, &before, &after, &x0, &y0,
                                         &x1, &y1, ref.mtb.data()),
              VX_ALIGN_NOINFORMATION);
    EXPECT_EQ(VX_UI_buildAlignmentScroll(-1, nullptr, nullptr, flat.data(), w, h, 0, 1, &before, &after, &x0, &y0, &x1,
                                         &y1, ref.mtb.data()),
              VX_ZEROPOINTER);
    // A missing reference bitmap is reported as VX_OUTOFMEMORY, not VX_ZEROPOINTER. The flat
    // picture alone would give VX_ALIGN_NOINFORMATION, so both null checks take precedence over
    // that result.
    EXPECT_EQ(VX_UI_buildAlignmentScroll(-1, nullptr, master.data(), flat.data(), w, h, 0, 1, &before, &after, &x0, &y0,
                                         &x1, &y1, nullptr),
              VX_OUTOFMEMORY);

    // A caller-owned work buffer is used as it is.
    std::vector<uint8_t> work(size_t(w) * h * 8);
    Picture moved = shifted(master, w, h, -4, 5);
    EXPECT_EQ(VX_UI_buildAlignmentScroll(0, work.data(), master.data(), moved.data(), w, h, 0, 1, &before, &after, &x0,
                                         &y0, &x1, &y1, ref.mtb.data()),
              0);
    EXPECT_EQ(x0, 4);
    EXPECT_EQ(y0, -5);
}

TEST_F(Align, ShiftedCopyReplicatesEdges)
{
    const int w = 4, h = 2;
    Picture src(size_t(w) * h * 3);
    // All three channels of a pixel hold its number, 0 to 3 in the first row and 4 to 7 in the
    // second, so a copied value tells which source pixel it came from.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(i / 3);
    Picture dst(src.size());
    // The offsets are added to the target position to find the source, the reverse of shifted():
    // columns 0 to 3 read 2, 3, 4, 5, and the last two are held at 3. Indices step by 3 because of
    // the channels.
    VX_UI_remapAlignmentScroll(2, 0, w, h, 0, h, dst.data(), src.data());
    EXPECT_EQ(dst[0], 2);
    EXPECT_EQ(dst[3], 3);
    EXPECT_EQ(dst[6], 3);
    EXPECT_EQ(dst[9], 3);
    // Here column x reads x - 1 and row y reads y + 1, so the first column and the last row are
    // the ones that run out of source pixels.
    VX_UI_remapAlignmentScroll(-1, 1, w, h, 0, h, dst.data(), src.data());
    EXPECT_EQ(dst[0], 4) << "row 1, first pixel repeated";
    EXPECT_EQ(dst[3], 4);
    EXPECT_EQ(dst[6], 5);
    EXPECT_EQ(dst[12], 4) << "last row repeats the last source row";
}

} // namespace

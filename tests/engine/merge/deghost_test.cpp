#include "VX_calc_hdr.h"
#include "VX_calc_mask.h"
#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "VX_params.h"
#include "alignmentthreads.h"
#include "analysis/VX_statistics.h"
#include "hdr_test_pictures.h"
#include "image/VX_blur.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace
{

// 14-bit luminance and 8-bit level of a grey pixel with the engine's weights.
int greyY14(uint16_t v)
{
    float r, g, b;
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    const uint32_t sum = uint32_t(int(r * 16384.0f)) + uint32_t(int(g * 16384.0f)) + uint32_t(int(b * 16384.0f));
    return int((uint32_t(v) * sum) >> 16);
}
int greyLevel(uint16_t v) { return greyY14(v) >> 6; }

// A grey picture whose value rises from left to right, each column its own level.
std::vector<uint16_t> columnRamp(int w, int h)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = uint16_t(1000 + x * 60000 / w);
    return p;
}

using LocalMode = ScopedSetting<VX_UI_GetDeGhostLocalMode, VX_UI_SetDeGhostLocalMode>;
using LocalMethod = ScopedSetting<VX_UI_GetDeGhostLocalMethod, VX_UI_SetDeGhostLocalMethod>;
using BrushType = ScopedSetting<VX_UI_GetBrushTypeMode, VX_UI_SetBrushTypeMode>;

// The manual weight of one stroke's centre at strength -1 after 2 x T(m).
constexpr int kFullStroke = -32767;

} // namespace

// ---------------------------------------------------------------- bitmaps

TEST(DeGhostBitmap, UniformAndBlackPictures)
{
    struct Case {
        int w, h;
        uint16_t grey;
    };
    // Sizes below and above the 400-sample grid in each direction.
    for (const Case c : {Case{7, 5, 30000}, Case{900, 3, 30000}, Case{3, 1000, 5000}, Case{64, 64, 0}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " grey " << c.grey);
        const std::vector<uint16_t> pic = solidPicture(c.w, c.h, c.grey, c.grey, c.grey);
        std::vector<uint8_t> bits(size_t(c.w) * size_t(c.h), 9);
        float lo = -1, hi = -1;
        VX_convertToDeGhostMTB(pic.data(), bits.data(), c.w, c.h, &lo, &hi);
        const int y0 = greyY14(c.grey);
        if (y0 > 0) {
            EXPECT_FLOAT_EQ(lo, float(y0 - 1) / 16383.0f);
            EXPECT_FLOAT_EQ(hi, float(y0 - 1) / 16383.0f);
            EXPECT_EQ(std::count(bits.begin(), bits.end(), 1), long(bits.size())) << "all bright";
        } else {
            EXPECT_EQ(lo, 0.0f);
            EXPECT_EQ(hi, 1.0f);
            EXPECT_EQ(std::count(bits.begin(), bits.end(), 2), long(bits.size())) << "all undecided";
        }
    }
    // Null outputs for the band limits are allowed.
    const std::vector<uint16_t> pic = solidPicture(4, 4, 100, 100, 100);
    std::vector<uint8_t> bits(16);
    VX_convertToDeGhostMTB(pic.data(), bits.data(), 4, 4, nullptr, nullptr);
    VX_convertToDeGhostMTBlocal(pic.data(), bits.data(), 4, 4, nullptr, nullptr);
}

TEST(DeGhostBitmap, GlobalSplitsAroundTheMedian)
{
    const int w = 1000, h = 2; // sampled every second column
    const std::vector<uint16_t> pic = columnRamp(w, h);
    std::vector<uint8_t> bits(size_t(w) * h);
    float lo = 0, hi = 0;
    VX_convertToDeGhostMTB(pic.data(), bits.data(), w, h, &lo, &hi);
    EXPECT_LT(lo, hi);
    int counts[3] = {0, 0, 0};
    for (int x = 0; x < w; ++x) {
        ++counts[bits[size_t(x)]];
        EXPECT_EQ(bits[size_t(x)], bits[size_t(w + x)]);
        if (x > 0) {
            EXPECT_TRUE(bits[size_t(x)] == bits[size_t(x - 1)] || bits[size_t(x)] == (bits[size_t(x - 1)] == 0 ? 2 : 1))
                << "dark, then undecided, then bright at column " << x;
        }
    }
    EXPECT_NEAR(counts[0], 450, 3);
    EXPECT_NEAR(counts[1], 450, 3);
    EXPECT_NEAR(counts[2], 100, 3);
}

TEST(DeGhostBitmap, LocalWindowsAndMethods)
{
    LocalMethod method(0);
    // One row of five pixels: every diamond window (radius 4 or more) holds
    // exactly the pixels inside the picture, so lo = hi = the median level.
    struct Case {
        int method;
        int levels[5];
        uint8_t marks[5];
    };
    const Case cases[] = {
        // Levels 0..8 and 248..255 are never decided by the luminance method.
        {0, {5, 20, 30, 40, 250}, {2, 0, 2, 1, 2}},
        {0, {12, 20, 30, 40, 240}, {0, 0, 2, 1, 1}},
        // The other methods decide every level.
        {2, {5, 20, 30, 40, 250}, {0, 0, 2, 1, 1}},
        {1, {5, 20, 30, 40, 250}, {0, 0, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method);
        VX_UI_SetDeGhostLocalMethod(c.method);
        std::vector<uint16_t> pic(15);
        for (int x = 0; x < 5; ++x) {
            uint16_t v = uint16_t(c.levels[x] * 256 + 128);
            if (c.method == 0) // find the grey whose luminance level is the wanted one
                while (greyLevel(v) < c.levels[x])
                    v = uint16_t(v + 16);
            for (int ch = 0; ch < 3; ++ch)
                pic[size_t(3 * x + ch)] = v;
        }
        std::vector<uint8_t> bits(5, 9);
        float lo = 0, hi = 0;
        VX_convertToDeGhostMTBlocal(pic.data(), bits.data(), 5, 1, &lo, &hi);
        EXPECT_EQ(bits, std::vector<uint8_t>(c.marks, c.marks + 5));
        EXPECT_EQ(lo, 0.45f);
        EXPECT_EQ(hi, 0.55f);
    }

    // Method 3 (colour spread): a grey picture has spread 0 everywhere except
    // one coloured pixel, which is brighter than its whole window.
    VX_UI_SetDeGhostLocalMethod(3);
    std::vector<uint16_t> pic = solidPicture(9, 9, 20000, 20000, 20000);
    pic[(4 * 9 + 4) * 3] = 60000;
    std::vector<uint8_t> bits(81, 9);
    VX_convertToDeGhostMTBlocal(pic.data(), bits.data(), 9, 9, nullptr, nullptr);
    EXPECT_EQ(bits[4 * 9 + 4], 1);
    EXPECT_EQ(std::count(bits.begin(), bits.end(), 2), 80);
}

TEST(DeGhostBitmap, LocalCornerUsesOnlyThePartInside)
{
    // Method 2, radius 5. At the corner the window holds 21 pixels of the
    // diamond: (0,0) .. (5,0), (0,1) .. (4,1), ... (0,5). Give them levels so
    // that the corner is dark only when the outside is not counted.
    LocalMethod method(2);
    const int w = 12, h = 12;
    std::vector<uint16_t> pic = solidPicture(w, h, 100 * 256, 100 * 256, 100 * 256);
    auto set = [&](int x, int y, int level) {
        for (int c = 0; c < 3; ++c)
            pic[(size_t(y) * w + size_t(x)) * 3 + size_t(c)] = uint16_t(level * 256);
    };
    set(0, 0, 50);
    // 20 window pixels at 100: lo = hi = 100, the corner (50) is dark.
    std::vector<uint8_t> bits(size_t(w) * h);
    VX_convertToDeGhostMTBlocal(pic.data(), bits.data(), w, h, nullptr, nullptr);
    EXPECT_EQ(bits[0], 0);
    // Twelve more dark pixels inside the corner's window make the median dark too.
    const int more[][2] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}};
    for (const auto& m : more)
        set(m[0], m[1], 50);
    VX_convertToDeGhostMTBlocal(pic.data(), bits.data(), w, h, nullptr, nullptr);
    EXPECT_EQ(bits[0], 2) << "12 of 21 window pixels are dark: the median is dark";
}

// ---------------------------------------------------------------- motion blocks

namespace
{

// An exposure with its own bitmap as the reference, then changed by the test.
struct DeGhostFixture {
    int pw = 200, ph = 40;
    std::vector<uint16_t> preview = columnRamp(pw, ph);
    std::vector<uint8_t> reference;
    std::vector<int16_t> previewMap, fullMap;
    int fw, fh;
    explicit DeGhostFixture(float scaling = 0.5f)
    {
        VX_UI_SetDeGhostLocalMode(0);
        VX_UI_SetDeGhostLocalMethod(0);
        VX_UI_SetPreviewScalingFactor(scaling);
        fw = int(float(pw) / scaling);
        fh = int(float(ph) / scaling);
        reference.assign(size_t(pw) * ph, 0);
        VX_convertToDeGhostMTB(preview.data(), reference.data(), pw, ph, nullptr, nullptr);
        previewMap.assign(size_t(pw) * ph, 0);
        fullMap.assign(size_t(fw) * fh, 0);
    }
    uint8_t& ref(int x, int y) { return reference[size_t(y) * size_t(pw) + size_t(x)]; }
    // Turns a rectangle of the reference into the opposite decided mark.
    void flip(int x0, int y0, int x1, int y1)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ref(x, y) = ref(x, y) == 0 ? 1 : (ref(x, y) == 1 ? 0 : 2);
    }
    int run(float strength)
    {
        return VX_CalcDeGhost(pw, ph, fw, fh, preview.data(), reference.data(), strength, previewMap.data(),
                              fullMap.data());
    }
    int16_t at(int x, int y) const { return previewMap[size_t(y) * size_t(pw) + size_t(x)]; }
    int16_t fullAt(int x, int y) const { return fullMap[size_t(y) * size_t(fw) + size_t(x)]; }
};

} // namespace

TEST(DeGhost, ThresholdFollowsTheStrength)
{
    struct Case {
        int local;
        float strength;
        const char* minError;
    };
    for (const Case c :
         {Case{0, 0.0f, "0.140000"}, Case{0, 1.0f, "0.080000"}, Case{1, 0.0f, "0.180000"}, Case{1, 1.0f, "0.120000"}}) {
        DeGhostFixture f;
        VX_UI_SetDeGhostLocalMode(c.local);
        testing::internal::CaptureStdout();
        f.run(c.strength);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(std::string("DeGhost MinError: ") + c.minError + " - mtb45: "), std::string::npos) << out;
        if (c.local) {
            EXPECT_NE(out.find("mtb45: 0.450000 / mtb55: 0.550000 \r\n"), std::string::npos) << out;
        }
    }
}

TEST(DeGhost, PaintsAFullyMovedBlockAtFullStrength)
{
    BrushType brush(3); // a user's square brush must not shape de-ghost strokes
    DeGhostFixture f;
    f.flip(16, 16, 32, 32); // dark columns: every pixel decided
    ASSERT_EQ(f.run(1.0f), 1);
    EXPECT_EQ(f.at(24, 24), kFullStroke) << "centre of the 16 x 16 block, strength -1";
    EXPECT_EQ(f.at(24 + 65, 24), int(-32767.0 * (66.0 * 66 - 65 * 65) / (66.0 * 66))) << "circular falloff";
    EXPECT_EQ(f.at(150, 24), 0) << "outside the radius";
    // Full size: centre and radius divided by the preview scaling factor.
    EXPECT_EQ(f.fullAt(48, 48), kFullStroke);
    EXPECT_EQ(f.fullAt(48 + 131, 48), int(-32767.0 * (132.0 * 132 - 131 * 131) / (132.0 * 132)));
    EXPECT_EQ(f.fullAt(48 + 133, 48), 0);
    EXPECT_EQ(VX_UI_GetBrushTypeMode(), 3) << "the user's brush type is kept";
}

TEST(DeGhost, StrengthZeroDetectsButPaintsNothing)
{
    DeGhostFixture f;
    f.flip(16, 16, 32, 32);
    EXPECT_EQ(f.run(0.0f), 1);
    EXPECT_EQ(std::count(f.previewMap.begin(), f.previewMap.end(), 0), long(f.previewMap.size()));
    EXPECT_EQ(std::count(f.fullMap.begin(), f.fullMap.end(), 0), long(f.fullMap.size()));
}

TEST(DeGhost, UndecidedBlocksAndSmallBlocks)
{
    {
        // Three of four pixels undecided in every block, the fourth mismatching
        // (25 %, far above the threshold): never motion.
        DeGhostFixture f;
        f.flip(16, 16, 32, 32);
        for (int y = 0; y < f.ph; ++y)
            for (int x = 0; x < f.pw; ++x)
                if (x % 2 || y % 2)
                    f.ref(x, y) = 2;
        EXPECT_EQ(f.run(1.0f), 0);
    }
    {
        // 160 undecided (62.5 %), 96 mismatching: motion with strength -(96/256)^(1/4).
        DeGhostFixture f;
        f.flip(16, 16, 32, 32);
        for (int i = 0; i < 160; ++i)
            f.ref(16 + i % 16, 16 + i / 16) = 2;
        EXPECT_EQ(f.run(1.0f), 1);
        const float w = -std::sqrt(std::sqrt(96.0f / 256.0f));
        EXPECT_EQ(f.at(24, 24), int(double(w) * 32767.0));
    }
    for (int method : {0, 3}) {
        // One mismatching pixel: only the 1-pixel blocks of method 3 see it.
        DeGhostFixture f;
        VX_UI_SetDeGhostLocalMethod(method);
        f.flip(20, 20, 21, 21);
        EXPECT_EQ(f.run(1.0f), method == 3 ? 1 : 0) << "method " << method;
    }
}

TEST(DeGhost, CutBlocksKeepTheirNominalCentre)
{
    // 40 rows: the last row of 16-blocks holds 8 rows; its stroke centre is
    // still at row 32 + 8 = 40, just below the picture.
    DeGhostFixture f;
    f.flip(0, 32, 16, 40);
    ASSERT_EQ(f.run(1.0f), 1);
    EXPECT_EQ(f.at(8, 39), int(-32767.0 * (66.0 * 66 - 1) / (66.0 * 66)));
}

TEST(DeGhost, SkipsExposuresWithoutABand)
{
    DeGhostFixture f;
    f.preview.assign(f.preview.size(), 0); // black: lo 0, hi 1
    EXPECT_EQ(f.run(1.0f), 0);
    EXPECT_EQ(std::count(f.previewMap.begin(), f.previewMap.end(), 0), long(f.previewMap.size()));
}

TEST(DeGhost, PanoramaStrokesWrapAround)
{
    DeGhostFixture f;
    VX_UI_SetPainterPanoramaMode(1);
    f.flip(0, 16, 16, 32); // stroke at x = 8, repeated at x + pw across the seam
    ASSERT_EQ(f.run(1.0f), 1);
    // (199, 24) is 9 columns from the stroke through the seam.
    EXPECT_EQ(f.at(199, 24), int(-32767.0 * (66.0 * 66 - 81) / (66.0 * 66)));
    EXPECT_EQ(f.fullAt(399, 48), int(-32767.0 * (132.0 * 132 - 17 * 17) / (132.0 * 132)));
}

TEST(DeGhost, ParallelJobsKeepTheirOwnBrush)
{
    VX_HDR_RegisterMergeJobs();
    BrushType brush(5);
    std::vector<std::unique_ptr<DeGhostFixture>> fixtures;
    for (int i = 0; i < 5; ++i) { // blocks in the dark columns, each job its own
        fixtures.push_back(std::make_unique<DeGhostFixture>());
        fixtures.back()->flip(16 * i, 16, 16 * i + 16, 32);
    }
    {
        CAlignmentScheduler scheduler(32);
        for (auto& f : fixtures) {
            CAlignmentThread* job = scheduler.Enqueue(AT_DeGhost);
            job->m_iWidth2 = f->pw;
            job->m_iHeight2 = f->ph;
            job->m_iWidth = f->fw;
            job->m_iHeight = f->fh;
            job->m_pTarget = f->preview.data();
            job->m_pReferenceBitmap = f->reference.data();
            job->m_fDeGhost = 1.0f;
            job->m_pBuffer2 = f->previewMap.data();
            job->m_pBuffer = reinterpret_cast<unsigned short*>(f->fullMap.data());
        }
        scheduler.Process();
        for (CAlignmentThread* job : scheduler.m_Jobs)
            EXPECT_EQ(job->m_iResult, 1);
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fixtures[size_t(i)]->at(16 * i + 8, 24), kFullStroke) << "job " << i << " painted a circle";
    EXPECT_EQ(VX_UI_GetBrushTypeMode(), 5);
}

// ---------------------------------------------------------------- luminance balance

namespace
{

struct BalanceFixture {
    int w = 32, h = 24;
    std::vector<uint16_t> result, reference;
    std::vector<std::vector<int16_t>> manual;
    VX_HDR_DATA d{};
    BalanceFixture(uint16_t r, uint16_t g, uint16_t b, uint16_t ref)
    {
        {
            const AsEntryPoint entry;
            VX_Pre_calcPixelMWtable(1.0f);
        }
        result = solidPicture(w, h, r, g, b);
        reference = solidPicture(w, h, ref, ref, ref);
        d.width = w;
        d.height = h;
        d.result = result.data();
        d.reference = reference.data();
    }
    void addManual(int slot, int16_t value)
    {
        manual.emplace_back(size_t(w) * h, value);
        d.manualweightmap[slot] = manual.back().data();
    }
    const uint16_t* px(int x, int y) const { return result.data() + (size_t(y) * w + size_t(x)) * 3; }
};

} // namespace

TEST(DeGhostBalance, PullsTowardsTheReference)
{
    struct Case {
        const char* name;
        std::vector<int16_t> manual; // one uniform map per slot
        uint16_t in[3], ref, out[3];
        int tolerance; // the engine's box blur loses a little of a uniform map
    };
    const Case cases[] = {
        {"no manual weights", {}, {1000, 2000, 3000}, 3000, {1000, 2000, 3000}, 0},
        {"only positive weights", {16384, 8000}, {1000, 2000, 3000}, 3000, {1000, 2000, 3000}, 0},
        // T(-16384) = -32767, twice (32767 >> 1): far above 16383, full effect:
        // the reference's channel sum with the result's colour ratios.
        {"taken out", {-16384, -16384}, {1000, 2000, 3000}, 3000, {1500, 3000, 4500}, 0},
        // T(-8192) = -16383, (16383 >> 1) = 8191: about half way.
        {"half", {-8192}, {1000, 2000, 3000}, 3000, {1249, 2499, 3749}, 8},
        // A positive weight elsewhere cancels what is taken out.
        {"added back", {-16384, 16384}, {1000, 2000, 3000}, 3000, {1000, 2000, 3000}, 0},
        // Scaling above the 16-bit top clips that channel only.
        {"clipped", {-16384, -16384}, {60000, 100, 100}, 65535, {65535, 326, 326}, 0},
        {"black stays", {-16384, -16384}, {0, 0, 0}, 30000, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        BalanceFixture f(c.in[0], c.in[1], c.in[2], c.ref);
        for (size_t i = 0; i < c.manual.size(); ++i)
            f.addManual(int(i) * 2, c.manual[i]); // slots need not be contiguous
        ASSERT_EQ(VX_CalcDeGhostLuminanceBalance(&f.d, f.w, f.h), 0) << c.name;
        for (int y : {0, f.h / 2, f.h - 1})
            for (int x : {0, f.w / 2, f.w - 1})
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_NEAR(f.px(x, y)[ch], c.out[ch], c.tolerance) << c.name << " at " << x << "," << y;
    }
}

TEST(DeGhostBalance, NeedsAReference)
{
    BalanceFixture f(1000, 2000, 3000, 3000);
    f.addManual(0, -16384);
    f.d.reference = nullptr;
    EXPECT_EQ(VX_CalcDeGhostLuminanceBalance(&f.d, f.w, f.h), -1);
    EXPECT_EQ(f.px(5, 5)[0], 1000);
    EXPECT_EQ(VX_CalcDeGhostLuminanceBalance(nullptr, f.w, f.h), -1);
}

TEST(DeGhostBalance, SmoothsAroundTheTakenOutPlace)
{
    // A small taken-out square: the balance spreads around it and fades out.
    for (int panorama : {0, 1}) {
        BalanceFixture f(1000, 1000, 1000, 3000);
        VX_UI_SetPainterPanoramaMode(panorama);
        f.w = 64, f.h = 64;
        f.result = solidPicture(f.w, f.h, 1000, 1000, 1000);
        f.reference = solidPicture(f.w, f.h, 3000, 3000, 3000);
        f.d.width = f.w, f.d.height = f.h;
        f.d.result = f.result.data();
        f.d.reference = f.reference.data();
        f.addManual(0, 0);
        for (int y = 28; y < 36; ++y)
            for (int x = 28; x < 36; ++x)
                f.manual[0][size_t(y) * 64 + size_t(x)] = -16384;
        ASSERT_EQ(VX_CalcDeGhostLuminanceBalance(&f.d, f.w, f.h), 0);
        const uint16_t centre = f.px(32, 32)[0], near = f.px(32, 38)[0], far = f.px(2, 2)[0];
        EXPECT_GT(centre, 1000) << "panorama " << panorama;
        EXPECT_LT(centre, 3000);
        EXPECT_GE(centre, near);
        EXPECT_GT(near, 1000);
        EXPECT_EQ(far, 1000);
    }
}

// ---------------------------------------------------------------- the park bracket

namespace
{

// Mean luminance inside a rectangle minus the mean in a ring of 8 pixels around it.
double stepAt(const std::vector<uint16_t>& pic, int w, int h, const Rect& r)
{
    double in = 0, ring = 0;
    int nIn = 0, nRing = 0;
    for (int y = std::max(0, r.y0 - 8); y <= std::min(h - 1, r.y1 + 8); ++y)
        for (int x = std::max(0, r.x0 - 8); x <= std::min(w - 1, r.x1 + 8); ++x) {
            const uint16_t* p = pic.data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
            const double l = (int(p[0]) + 2 * int(p[1]) + int(p[2])) / 4.0;
            if (r.contains(x, y))
                in += l, ++nIn;
            else
                ring += l, ++nRing;
        }
    return in / nIn - ring / nRing;
}

// Merges the bracket with the given hand-painted weights, reference exposure 2.
std::vector<uint16_t> mergePark(ParkGhost& g, std::vector<std::vector<int16_t>>& manual)
{
    const int w = g.pics[0].w, h = g.pics[0].h;
    std::vector<std::vector<uint16_t>> weights(5, std::vector<uint16_t>(size_t(w) * h));
    std::vector<uint16_t> result(size_t(w) * h * 3);
    VX_HDR_DATA d{};
    d.width = w;
    d.height = h;
    for (int i = 0; i < 5; ++i) {
        d.image[i] = g.pics[size_t(i)].rgb.data();
        d.weightmap[i] = weights[size_t(i)].data();
        d.manualweightmap[i] = manual[size_t(i)].data();
        d.globalweight[i] = 0.5f;
        d.avgluminance[i] = VX_UI_GetAverageLuminanceFull(d.image[i], float(w), float(h));
    }
    d.reference = d.image[2];
    d.result = result.data();
    d.previewscalingfactor = 1.0f;
    d.sigmoid = 0.5f;
    for (int r = 0; r < 5; ++r)
        d.p[r][0] = 0.5f;
    EXPECT_EQ(VX_UI_mergeSeries(&d, "VX_calcPixelFastHDRrgbabsdist", d.avgluminance[2], 0, nullptr), 0);
    return result;
}

} // namespace

TEST(DeGhostPark, RemovesTheGhostsOfTheBlock)
{
    ParkGhost g;
    ASSERT_TRUE(g.load());
    const int w = g.pics[0].w, h = g.pics[0].h;
    const size_t px = size_t(w) * size_t(h);
    VX_UI_SetShowExecuteKernelOutput(0);
    VX_UI_SetPreviewScalingFactor(1.0f);
    VX_UI_SetDeGhostLocalMethod(0);

    std::vector<std::vector<int16_t>> none(5, std::vector<int16_t>(px, 0));
    const std::vector<uint16_t> plain = mergePark(g, none);

    // As the exposure series runs it: the reference bitmap of exposure 2,
    // one de-ghost job per other exposure, then the painted maps blurred.
    std::vector<uint8_t> reference(px);
    if (VX_UI_GetDeGhostLocalMode())
        VX_convertToDeGhostMTBlocal(g.pics[2].rgb.data(), reference.data(), w, h, nullptr, nullptr);
    else
        VX_convertToDeGhostMTB(g.pics[2].rgb.data(), reference.data(), w, h, nullptr, nullptr);
    const float strength = 0.7f;
    std::vector<std::vector<int16_t>> manual(5, std::vector<int16_t>(px, 0)), preview = manual;
    VX_HDR_RegisterMergeJobs();
    {
        CAlignmentScheduler scheduler(32);
        for (int i : {0, 1, 3, 4}) {
            CAlignmentThread* job = scheduler.Enqueue(AT_DeGhost);
            job->m_iWidth2 = job->m_iWidth = w;
            job->m_iHeight2 = job->m_iHeight = h;
            job->m_pTarget = g.pics[size_t(i)].rgb.data();
            job->m_pReferenceBitmap = reference.data();
            job->m_fDeGhost = strength;
            job->m_pBuffer2 = preview[size_t(i)].data();
            job->m_pBuffer = reinterpret_cast<unsigned short*>(manual[size_t(i)].data());
        }
        scheduler.Process();
        for (CAlignmentThread* job : scheduler.m_Jobs)
            EXPECT_EQ(job->m_iResult, 1) << "every moved exposure is painted";
    }
    VX_Params blur{};
    blur.p[0][0] = float(std::max(w, h)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
    blur.p[1][0] = 2.0f;
    for (int i : {0, 1, 3, 4})
        VX_BlurSignedShortBuffer(w, h, manual[size_t(i)].data(), manual[size_t(i)].data(), 2, 2, &blur);
    EXPECT_EQ(std::count(manual[2].begin(), manual[2].end(), 0), long(px)) << "the reference is never painted";

    // Each moved exposure is taken out where its block sits.
    for (int i : {0, 1, 3, 4}) {
        const Rect& r = g.blocks[size_t(i)];
        double sum = 0;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                sum += manual[size_t(i)][size_t(y) * w + size_t(x)];
        EXPECT_LT(sum / ((r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1)), -16384.0) << "exposure " << i;
    }

    // A ghost is a step at the block's edges that the reference does not have.
    const std::vector<uint16_t> cleaned = mergePark(g, manual);
    for (int i : {0, 1, 3, 4}) {
        const Rect& r = g.blocks[size_t(i)];
        const double truth = stepAt(g.pics[2].rgb, w, h, r);
        const double before = std::abs(stepAt(plain, w, h, r) - truth);
        const double after = std::abs(stepAt(cleaned, w, h, r) - truth);
        std::printf("ghost of exposure %d: %.0f before, %.0f after de-ghosting\n", i, before, after);
        EXPECT_GT(before, 500.0) << "exposure " << i << " leaves a ghost in the plain merge";
        EXPECT_LT(after, 0.1 * before) << "exposure " << i;
    }
}

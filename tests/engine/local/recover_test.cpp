/*
 * Checks VX_calcPixelHighlightRecover, which works in place: recover passes garbage() as the first
 * picture and takes both input and result from the second. fourPasses repeats the filter in plain
 * integer code for an exact comparison. The other tests cover progress messages, zero strength,
 * half opacity and the effect on a real photograph.
 */
#include "VX_calccl.h"
#include "VX_init.h"
#include "VX_message.h"
#include "VX_tables.h"
#include "picture_files.h"

#include "../../lookpictures.h"
#include "soft_fixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace localtest;
using namespace softtest;

namespace
{

// 1 / 65535, which brings 16-bit samples to the range 0 to 1.
const float kInv = 1.52590219e-05f;

// The filter raises luminance to the power 1 + contrast, so contrast 0 gives a linear map. Opacity
// runs up to 100.
std::unique_ptr<VX_Params> recoverBlock(float strength, float smoothing, float contrast, float opacity)
{
    auto p = hostBlock();
    p->p[0][0] = strength;
    p->p[1][0] = smoothing;
    p->p[2][0] = contrast;
    combo(*p, 3, 0.0f, opacity);
    return p;
}

Picture recover(const Picture& src, int w, int h, VX_Params* p)
{
    Picture pic = src;
    const AsEntryPoint entry;
    EXPECT_EQ(VX_calcPixelHighlightRecover(w, h, garbage(), pic.data(), 6, 6, p), VX_SUCCESS);
    return pic;
}

// Four passes with an unblurred map, in the filter's integer arithmetic.
Picture fourPasses(Picture pic, const VX_Params& p, float t, float gamma)
{
    // Both tables are cut to whole numbers, not rounded: sq[32768] is 16384.25 and is stored as
    // 16384.
    std::vector<int> pw(65536), sq(65536);
    for (int i = 0; i < 65536; ++i) {
        const float x = float(i) * kInv;
        pw[i] = int(powf(x, gamma) * 65535.0f);
        sq[i] = int(x * x * 65535.0f);
    }
    // Weights in units of 1/16384. As long as they add up to at most 1, the shifted sum stays
    // within the 65536 table entries.
    const int64_t wr = int64_t(p.lumr * 16384.0f), wg = int64_t(p.lumg * 16384.0f), wb = int64_t(p.lumb * 16384.0f);
    const int e0 = int(t * 16384.0f);
    for (int pass = 0; pass < 4; ++pass) {
        // The map is rebuilt in each pass from what the previous pass left, so a pixel that has
        // become darker is changed less the next time.
        std::vector<uint16_t> map(pic.size() / 3);
        for (size_t k = 0; k < map.size(); ++k) {
            const uint16_t* c = &pic[3 * k];
            map[k] = uint16_t(pw[(c[0] * wr + c[1] * wg + c[2] * wb) >> 14]);
        }
        for (size_t k = 0; k < map.size(); ++k) {
            uint16_t* c = &pic[3 * k];
            // For a strength up to 1 the product stays below 2^31, and e reaches at most 16383.
            const int e = (e0 * map[k]) >> 16;
            // Green counts twice in this brightness, (r + 2g + b) / 4. The value v decides how far
            // the pixel moves towards its square, which is why dark pixels hardly change.
            const int v = int(VX_sqrt_table[(c[0] + 2 * c[1] + c[2]) >> 2] * 16384.0f);
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = uint16_t(((16384 - v) * c[ch] + v * (((16384 - e) * c[ch] + e * sq[c[ch]]) >> 14)) >> 14);
        }
    }
    return pic;
}

TEST(HighlightRecover, FourPassesOnAnUnblurredMap)
{
    // smoothing 0 on a picture under 2000 pixels: K / 2 = 0
    const int w = 60, h = 45;
    Picture src = noisePicture(w, h, 9, 40000, 25535);
    // A black and a white pixel are planted at the start, the two ends that squaring leaves alone.
    src[0] = src[1] = src[2] = 0;
    src[3] = src[4] = src[5] = 65535;
    struct Case {
        float t, k;
    };
    for (const Case& c : {Case{1.0f, 1.0f}, Case{0.5f, 0.0f}, Case{0.8f, 0.3f}}) {
        auto p = recoverBlock(c.t, 0.0f, c.k, 100.0f);
        const Picture out = recover(src, w, h, p.get());
        EXPECT_EQ(out, fourPasses(src, *p, c.t, 1.0f + c.k)) << c.t << " " << c.k;
        // black and white stay where they are
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[3], 65535);
        EXPECT_EQ(VX_itemp2_table[32768], int(float(32768) * kInv * float(32768) * kInv * 65535.0f));
    }
}

// The hook is a plain function without a context argument, so the values are collected in a global
// that the test clears first.
std::vector<float> g_messages;
void recordMessage(int, float f) { g_messages.push_back(f); }

TEST(HighlightRecover, ProgressAfterEachOfTheFourPasses)
{
    const int w = 30, h = 300;
    const Picture src = noisePicture(w, h, 7, 40000, 25535);
    auto p = recoverBlock(0.5f, 0.3f, 1.0f, 100.0f);
    const VX_MessageHook saved = VX_GetMessageHook();
    VX_SetMessageHook(recordMessage);
    g_messages.clear();
    Picture pic = src;
    EXPECT_EQ(
        VX_UI_executeKernel("VX_calcPixelHighlightRecover", w, h, garbage(), pic.data(), 6, 0.2f, 0.4f, 6, p.get(), 0),
        VX_SUCCESS);
    // The hook is put back before the first ASSERT, which could leave the test early.
    VX_SetMessageHook(saved);
    ASSERT_EQ(g_messages.size(), 4u);
    // The range starts at 0.2 and spans 0.4, a tenth per pass: 0.3, 0.4, 0.5 and 0.6.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(g_messages[size_t(i)], 0.2f + 0.1f * float(i + 1), 1e-6f) << i;
}

TEST(HighlightRecover, StrengthZeroKeepsThePicture)
{
    const int w = 50, h = 30;
    const Picture src = noisePicture(w, h, 3);
    // With strength 0 the squared part has weight 0 and the shifts give back each sample exactly,
    // whatever smoothing and contrast say.
    auto p = recoverBlock(0.0f, 0.7f, 1.0f, 100.0f);
    EXPECT_EQ(recover(src, w, h, p.get()), src);
}

TEST(HighlightRecover, HalfOpacityMixesDestinationAndWorkingCopy)
{
    const int w = 50, h = 30;
    const Picture src = noisePicture(w, h, 17, 40000, 25535);
    auto full = recoverBlock(1.0f, 0.0f, 1.0f, 100.0f);
    const Picture whole = recover(src, w, h, full.get());
    // half opacity mixes the destination and the working copy
    auto half = recoverBlock(1.0f, 0.0f, 1.0f, 50.0f);
    const Picture mixed = recover(src, w, h, half.get());
    for (size_t i = 0; i < src.size(); ++i) {
        // For example, 40000 from the full effect and 50000 from the source give 45000.
        const float m = (float(whole[i]) * kInv * 0.5f + float(src[i]) * kInv * 0.5f) * 65535.0f;
        ASSERT_NEAR(float(mixed[i]), m, 1.0f) << i;
    }
}

// The brightest exposure of the venice series as RGB48.
Picture loadBright(int& w, int& h)
{
    Picture pic;
    const std::string path = testDataPath("brackets/venice-aligned/exp_2.jpg");
    FIBITMAP* jpg = FreeImage_Load(FIF_JPEG, path.c_str(), 0);
    if (!jpg)
        return pic;
    FIBITMAP* rgb = FreeImage_ConvertToRGB16(jpg);
    FreeImage_Unload(jpg);
    if (!rgb)
        return pic;
    w = int(FreeImage_GetWidth(rgb));
    h = int(FreeImage_GetHeight(rgb));
    pic.resize(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // FreeImage stores the bottom row first, so the rows are turned over here.
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &pic[(size_t(y) * w + x) * 3];
            q[0] = row[x].red;
            q[1] = row[x].green;
            q[2] = row[x].blue;
        }
    }
    FreeImage_Unload(rgb);
    return pic;
}

TEST(HighlightRecover, LowersTheHighlightsOfABrightExposure)
{
    int w = 0, h = 0;
    const Picture src = loadBright(w, h);
    ASSERT_FALSE(src.empty());
    auto p = recoverBlock(0.5f, 0.5f, 1.0f, 100.0f);
    const Picture out = recover(src, w, h, p.get());
    const auto l0 = luminance(src), l1 = luminance(out);
    double brightBefore = 0, brightAfter = 0;
    size_t bright = 0;
    for (size_t i = 0; i < l0.size(); ++i) {
        // Samples close to white are left out because white maps to itself and would hide the
        // drop.
        if (l0[i] > 0.7 * 65535 && l0[i] < 0.97 * 65535) {
            brightBefore += l0[i];
            brightAfter += l1[i];
            ++bright;
        }
    }
    // At least 2 percent of the pixels must fall in the range, or the averages would say little.
    ASSERT_GT(bright, l0.size() / 50);
    // the highlights come down by a few percent at least; nothing gets brighter
    EXPECT_LT(brightAfter, 0.97 * brightBefore);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(out[i], src[i]) << i;
    // for a look
    const CLookPictures pictures;
    EXPECT_TRUE(testpics::saveRgb48Png(pictures.path("highlight-recover-venice.png"), out, w, h));
}

} // namespace

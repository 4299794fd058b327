/*
 * Checks the functions that turn merge weights into small pictures: the grey weight map, the
 * colour overlay of weights on a picture, and the box and bilinear resizers. The tests feed them
 * small maps whose result can be worked out by hand, then compare single pixels or whole buffers.
 * Where a stride gap or a call that must draw nothing matters, the output starts with a marker
 * value that has to survive. GreyPicture and ColourOverlay calculate the manual weight table
 * first, and ColourOverlay and LimitPixelDisplay set the limit-pixel mode, because both are state
 * outside the tests that the expected numbers rest on.
 */
#include "VX_calc_hdr.h"
#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "VX_settings.h"
#include "alignmentthreads.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using LimitPixelMode = ScopedSetting<VX_UI_GetLimitPixelMode, VX_UI_SetLimitPixelMode>;
} // namespace

TEST(WeightPreview, GreyPicture)
{
    const AsEntryPoint entry;
    // The expected value below reads VX_mwtemp_table, so the table has to be calculated before the
    // cases run. The literal colours hold for this argument of 1.0.
    VX_Pre_calcPixelMWtable(1.0f);
    struct Case {
        uint16_t weight;
        int16_t manual;
        uint32_t argb;
    };
    const Case cases[] = {
        {65535, 0, 0xFFFFFFFFu},   // white
        {0, -100, 0xFF000000u},    // below 0: black
        {128, 0, 0xFF000000u},     // v = 0
        {32768, 0, 0xFF808080u},   // v = 128
        {0, 8192, 0xFF7F7F7Fu},    // 2 x T(8192) = 2 x 16383: v = 127
        {1000, 16384, 0xFFFFFFFFu} // 2 x 32767 + 1000: above 255
    };
    for (const Case& c : cases) {
        const std::vector<uint16_t> w(16, c.weight);
        const std::vector<int16_t> m(16, c.manual);
        std::vector<uint32_t> out(6, 0x12345678u);
        VX_UI_previewWeightmap(w.data(), m.data(), out.data(), 2, 2, 3, 4, 4, 0, 0, 4, 4);
        // Manual weights start at -32768, so adding 32768 makes them a table index from 0: -100
        // reads entry 32668. For weight 1000 and manual 16384 the sum is 1000 + 65534 = 66534, and
        // 66534 >> 8 = 259 is clamped to white.
        const int v = (int(c.weight) + 2 * VX_mwtemp_table[int(c.manual) + 32768]) >> 8;
        const uint32_t expected = v < 0 ? 0xFF000000u : v > 255 ? 0xFFFFFFFFu : 0xFF000000u | uint32_t(v) * 0x010101u;
        EXPECT_EQ(out[0], expected) << c.weight << " " << c.manual;
        EXPECT_EQ(out[0], c.argb) << c.weight << " " << c.manual;
        // Rows are 3 entries apart, so index 4 is the second pixel of the second row and index 2
        // is the unused entry after the first row.
        EXPECT_EQ(out[4], expected);
        EXPECT_EQ(out[2], 0x12345678u) << "the stride's gap is not drawn";
    }
}

TEST(WeightPreview, GreyPictureSamplesTheRectangle)
{
    // 4 x 4 map with its column index x 1000 + row x 10000: the 2 x 2 preview of
    // the whole map reads columns 0, 2 and rows 0, 2.
    std::vector<uint16_t> w(16);
    // The code steps by 8000 per column and 10000 per row. The largest value, 3 * 8000 + 3 * 10000
    // = 54000, still fits 16 bits, so no value wraps.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            w[size_t(y * 4 + x)] = uint16_t(x * 1000 * 8 + y * 10000);
    const std::vector<int16_t> m(16, 0);
    std::vector<uint32_t> out(4);
    VX_UI_previewWeightmap(w.data(), m.data(), out.data(), 2, 2, 2, 4, 4, 0, 0, 4, 4);
    // Column 2 gives 16000 >> 8 = 62, while columns 1 and 3 would give 31 and 93, so a wrong
    // sampling position shows up. Row 2 below gives 20000 >> 8 = 78 in the same way.
    EXPECT_EQ(out[1] & 0xFF, uint32_t((2 * 8000) >> 8));
    EXPECT_EQ(out[2] & 0xFF, uint32_t((2 * 10000) >> 8));
    // A call without manual weights and one of width 0 only have to return; no pixel is compared
    // after them.
    VX_UI_previewWeightmap(w.data(), nullptr, out.data(), 2, 2, 2, 4, 4, 0, 0, 4, 4);
    VX_UI_previewWeightmap(w.data(), m.data(), out.data(), 0, 2, 2, 4, 4, 0, 0, 4, 4);
}

TEST(WeightPreview, ColourOverlay)
{
    const AsEntryPoint entry;
    VX_Pre_calcPixelMWtable(1.0f);
    // Mode 1 replaces the picture's colours, as LimitPixelDisplay shows, so the plain 8-bit values
    // expected here need mode 0.
    LimitPixelMode limit(0);
    const int w = 8, h = 6;
    const std::vector<uint16_t> pic = solidPicture(w, h, 40000, 20000, 10000);
    const std::vector<uint16_t> full(size_t(w) * h, 65535), half(size_t(w) * h, 32768);
    const std::vector<int16_t> out0(size_t(w) * h, -16384);
    std::vector<uint32_t> out(size_t(w) * h, 0);
    // Opacity 0: the picture only, in 8 bits.
    VX_UI_previewWeightmapFusion(w, h, w, w, h, pic.data(), 0, 0, float(w), float(h), 0.0f, full.data(), half.data(),
                                 nullptr, nullptr, nullptr, nullptr, out.data(), 0);
    // The channels become 40000 >> 8 = 156, 20000 >> 8 = 78 and 10000 >> 8 = 39, packed as alpha,
    // red, green, blue: 0xFF9C4E27.
    EXPECT_EQ(out[0], 0xFF000000u | (40000u >> 8) << 16 | (20000u >> 8) << 8 | (10000u >> 8));
    EXPECT_EQ(out.back(), out[0]);
    // Opacity 1: the weights only (red full, green half, blue none; a manual
    // weight of -16384 takes the red exposure out).
    VX_UI_previewWeightmapFusion(w, h, w, w, h, pic.data(), 0, 0, float(w), float(h), 1.0f, full.data(), half.data(),
                                 nullptr, nullptr, nullptr, nullptr, out.data(), 0);
    EXPECT_EQ(out[5], 0xFFFF8000u);
    VX_UI_previewWeightmapFusion(w, h, w, w, h, pic.data(), 0, 0, float(w), float(h), 1.0f, full.data(), half.data(),
                                 nullptr, out0.data(), nullptr, nullptr, out.data(), 0);
    EXPECT_EQ(out[5], 0xFF008000u);
    // The gamma flag reads the picture through the HDR gamma curve.
    VX_UI_previewWeightmapFusion(w, h, w, w, h, pic.data(), 0, 0, float(w), float(h), 0.0f, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, out.data(), 1);
    // The exponent is read from the engine, so the expected red follows the current HDR gamma
    // setting.
    const double g = VX_UI_GetHDRGammaValue();
    const uint32_t red = uint32_t(int(std::pow(40000.0 / 65535.0, g) * 65535.0)) >> 8;
    EXPECT_EQ((out[3] >> 16) & 0xFF, red);
    // Nothing for a missing picture or output.
    std::vector<uint32_t> untouched(4, 7);
    VX_UI_previewWeightmapFusion(2, 2, 2, w, h, nullptr, 0, 0, 8, 6, 0.5f, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, untouched.data(), 0);
    VX_UI_previewWeightmapFusion(0, 2, 2, w, h, pic.data(), 0, 0, 8, 6, 0.5f, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, untouched.data(), 0);
    EXPECT_EQ(untouched, std::vector<uint32_t>(4, 7));
}

TEST(WeightPreview, LimitPixelDisplay)
{
    LimitPixelMode limit(1);
    // Shadows blue with a little red, middle tones grey.
    const std::vector<uint16_t> dark = solidPicture(2, 1, 4000, 4000, 4000);
    const std::vector<uint16_t> mid = solidPicture(2, 1, 30000, 30000, 30000);
    std::vector<uint32_t> out(2);
    VX_UI_previewWeightmapFusion(2, 1, 2, 2, 1, dark.data(), 0, 0, 2, 1, 0.0f, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, out.data(), 0);
    // The red part is four times the grey value shifted down: 4 * 4000 = 16000, and 16000 >> 7 =
    // 125, which gives 0xFF7D00FF.
    EXPECT_EQ(out[0], 0xFF000000u | uint32_t(16000 >> 7) << 16 | 0xFFu);
    VX_UI_previewWeightmapFusion(2, 1, 2, 2, 1, mid.data(), 0, 0, 2, 1, 0.0f, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, out.data(), 0);
    // Again four times the value: 120000 >> 10 = 117 in all three channels. With a grey input the
    // test does not tell how the factor 4 is shared among the channels.
    EXPECT_EQ(out[1], 0xFF000000u | uint32_t(120000 >> 10) * 0x010101u);
}

TEST(WeightPreview, BoxReduction)
{
    // 16 x 16 to 4 x 4: 5 x 5 boxes away from the border, fewer at the border.
    const int sw = 16, sh = 16;
    std::vector<int16_t> src(size_t(sw) * sh);
    // The values are linear in x and y, so the mean of a box is the value at its middle; a box
    // shifted by one column is off by 1, by one row off by 100.
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            src[size_t(y * sw + x)] = int16_t(-(x + 100 * y));
    std::vector<int16_t> dst(4 * 4, 7);
    VX_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), dst.data(), 4, 4, 4, 16, 16, 0, 0, 16, 16);
    // Destination (1, 1): rows and columns 2..6, mean -(4 + 400).
    EXPECT_EQ(dst[5], -404);
    // Destination (0, 0): rows and columns 0..2, mean -(1 + 100).
    EXPECT_EQ(dst[0], -101);
    std::vector<int16_t> untouched(4, 7);
    VX_UI_zoomPreviewWeightmapInterpolateLowQuantize(nullptr, untouched.data(), 2, 2, 2, 16, 16, 0, 0, 16, 16);
    VX_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), untouched.data(), 2, 0, 2, 16, 16, 0, 0, 16, 16);
    EXPECT_EQ(untouched, std::vector<int16_t>(4, 7));
}

TEST(WeightPreview, BilinearResize)
{
    const int w = 13, h = 7;
    std::vector<uint16_t> src(size_t(w) * h);
    // The 91 values run up to 90 * 701 = 63090, so they are all different and a misplaced sample
    // cannot match by chance.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(i * 701 % 65536);
    std::vector<uint16_t> same(src.size());
    VX_MT_zoomWeightBufferInterpolate(src.data(), same.data(), w, h, w, w, h, 0, 0, w, h);
    EXPECT_EQ(same, src) << "the same size reproduces the source";

    // Two columns enlarged to four: 0, half way, the right one, the right one (clamped).
    const std::vector<uint16_t> pair = {0, 1000};
    std::vector<uint16_t> wide(4);
    // Destination column x reads source position x * 2 / 4, so 0, 0.5, 1 and 1.5; the last lies
    // beyond the right column and is held there.
    VX_MT_zoomWeightBufferInterpolate(pair.data(), wide.data(), 4, 1, 4, 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(wide, (std::vector<uint16_t>{0, 500, 1000, 1000}));
    // Rows likewise; the destination stride leaves a gap.
    const std::vector<uint16_t> column = {0, 2000};
    std::vector<uint16_t> tall(3 * 2, 9);
    // Row y reads position y * 2 / 3: row 1 lies at 0.667, which gives 1333, and row 2 at 1.333 is
    // held at 2000. The 9s between them are the stride gap.
    VX_MT_zoomWeightBufferInterpolate(column.data(), tall.data(), 1, 3, 2, 1, 2, 0, 0, 1, 2);
    EXPECT_EQ(tall, (std::vector<uint16_t>{0, 9, 1333, 9, 2000, 9}));
}

TEST(WeightPreview, ReductionIsTheWeightPreviewJobsFunction)
{
    // The hook is read from the table right after this registration, so the order matters.
    VX_HDR_RegisterMergeJobs();
    const auto zoom = VX_GetAlignmentJobHooks().zoomPreviewWeightmapInterpolateLowQuantize;
    ASSERT_NE(zoom, nullptr);
    // The job's maps are hand-painted weights: negative values average as such.
    std::vector<int16_t> src(4 * 4, -300), dst(1, 0);
    // The hook takes unsigned pointers; the casts keep the bits, so -300 is handed over as 65236
    // and read back as -300.
    zoom(reinterpret_cast<unsigned short*>(src.data()), reinterpret_cast<unsigned short*>(dst.data()), 1, 1, 1, 4, 4, 0,
         0, 4, 4);
    EXPECT_EQ(dst[0], -300);
}

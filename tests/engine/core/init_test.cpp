/*
 * Tests engine start-up and release: the lookup tables, settings and small pictures that
 * VX_UI_Init prepares, the buffers VX_UI_Release frees, and the alignment values set per quality
 * level. Results are read from engine globals, so the order inside a test matters: settings are
 * moved off their defaults before init, and buffers are filled before release. The fixture puts
 * the ideal thread count back after each of its tests. Output printed by the engine is captured,
 * either to keep the log quiet or to check its text.
 */
#include "VX_calc.h"
#include "VX_calc_hdr.h"
#include "VX_calc_mask.h"
#include "VX_calccl.h"
#include "VX_geometry.h"
#include "openclmanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Start-up runs once per process in the program; tests restore what they change.
class EngineStartup : public ::testing::Test
{
protected:
    // Read while the fixture is constructed, before a test body can call init, which sets the
    // count to 2.
    int threads = VX_UI_GetIdealThreadCount();
    void TearDown() override { VX_UI_SetIdealThreadCount(threads); }
    static void init(const char* path = "/bundle/textures")
    {
        // GoogleTest allows one stdout capture at a time, so init must not be called while a test
        // has its own capture open.
        testing::internal::CaptureStdout(); // start-up prints the alignment values
        VX_UI_Init(path, 2);
        testing::internal::GetCapturedStdout();
    }
};

TEST_F(EngineStartup, LookupTableEnds)
{
    init();
    // Entry i holds exp(-i / 65535), so the index range 0 to 65535 stands for 0 to 1.
    EXPECT_EQ(VX_exp_table[0], 1.0f);
    EXPECT_FLOAT_EQ(VX_exp_table[65535], std::exp(-1.0f));
    EXPECT_FLOAT_EQ(VX_exp_table[32768], std::exp(-32768.0f / 65535.0f));
    EXPECT_EQ(VX_sqrt_table[0], 0.0f);
    EXPECT_EQ(VX_sqrt_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(VX_sqrt_table[16384], std::sqrt(16384.0f / 65535.0f));
    EXPECT_EQ(VX_qurt_table[0], 0.0f);
    EXPECT_EQ(VX_qurt_table[65535], 1.0f);
    // Entry 0 is a special case: it holds 0.001, which is larger than entry 1, so the table does
    // not rise from its first step.
    EXPECT_EQ(VX_log2_table[0], 0.001f);
    EXPECT_EQ(VX_log2_table[65535], 1.0f);
    EXPECT_GT(VX_log2_table[1], 0.0f);
    EXPECT_LT(VX_log2_table[1], 0.001f);

    // Entry k is k - 65536 limited to -32767..32767. Index 32769 gives exactly -32767 and 98303
    // exactly 32767, so the pairs sit on both sides of the limits as well as at zero.
    const std::pair<int, int> brtemp[] = {{0, -32767}, {1, -32767}, {32769, -32767}, {32770, -32766},
                                          {65536, 0},  {65537, 1},  {98303, 32767},  {131071, 32767}};
    for (auto [k, v] : brtemp)
        EXPECT_EQ(VX_brtemp_table[k], v) << k;
}

TEST_F(EngineStartup, TexturePathAndSettings)
{
    // These four settings are moved away from their start-up values first; otherwise the checks
    // after init would pass even if init left them alone.
    VX_UI_SetShowExecuteKernelOutput(0);
    VX_UI_SetIsCalculatingCancelRequest(1);
    VX_align_mtb_size = 6;
    VX_UI_SetBackgroundColor(0);
    init("/bundle/textures");
    EXPECT_STREQ(VX_texturePath, "/bundle/textures");
    EXPECT_EQ(VX_UI_GetIdealThreadCount(), 2);
    EXPECT_EQ(VX_UI_GetShowExecuteKernelOutput(), 1);
    EXPECT_EQ(VX_UI_GetIsCalculatingCancelRequest(), 0);
    EXPECT_EQ(VX_align_mtb_size, 4);
    EXPECT_EQ(VX_UI_GetBackgroundColor(), 0x2e2e2e);
    EXPECT_FLOAT_EQ(VX_UI_GetLatitudeOptimizeExponent(), 1.7f);
    EXPECT_EQ(VX_UI_GetDeGhostLocalMode(), 1);
    EXPECT_EQ(VX_UI_GetImageSizeMode(), 1);
    EXPECT_FLOAT_EQ(VX_align_scroll_radius, 0.10f); // alignment quality 1

    // A path that is too long is cut to 2047 characters and stays terminated. The null path that
    // follows has to replace it with an empty string, not leave the old text in place.
    const std::string longPath(3000, 'x');
    init(longPath.c_str());
    EXPECT_EQ(std::strlen(VX_texturePath), 2047u);
    init(nullptr);
    EXPECT_STREQ(VX_texturePath, "");
}

TEST_F(EngineStartup, SmallPictures)
{
    init();
    // Mandelbrot: centre (-0.65, 0), 3.3 x 2.6 wide, 256 iterations.
    auto px = [](int x, int y) { return &VX_pic_mandelbrot[(size_t(y) * VX_MANDELBROT_SIZE + x) * 3]; };
    // A point inside the set never escapes and is painted black. The OR of the three channels is 0
    // only if each of them is 0.
    const unsigned short* inside = px(155, 125); // c = (-0.25, 0), in the main cardioid
    EXPECT_EQ(inside[0] | inside[1] | inside[2], 0);
    // c = (-2.3, -1.3) escapes after one iteration: colour (0.501, 0.701, 0.701) scaled by 1 - (1/256 + 0.5)
    const double shade = 1.0 - (1.0 / 256.0 + 0.5);
    // The colour is divided by its largest component before shading: green is 0.49609 * 65535 =
    // 32511.5 and red is 0.501 / 0.701 of that, about 23236. The tolerance of 2 absorbs float
    // rounding.
    const unsigned short* corner = px(0, 0);
    EXPECT_NEAR(corner[0], 0.501 / 0.701 * shade * 65535.0, 2.0);
    EXPECT_NEAR(corner[1], shade * 65535.0, 2.0);
    EXPECT_EQ(corner[1], corner[2]);

    // Colour circle: white in the centre, black on the rim.
    auto circle = [](int x, int y) { return &VX_pic_colorcicle[(size_t(y) * VX_COLORCIRCLE_SIZE + x) * 3]; };
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(circle(40, 40)[c], 65535);
        EXPECT_EQ(circle(40, 0)[c], 0);
    }
    float r, g, b;
    // VX_UI_PostoRGB takes the position as a fraction of the picture. Pixel (13, 57) has to hold
    // the same colour, with the fraction cut off by the cast, not rounded.
    VX_UI_PostoRGB(&r, &g, &b, 13.0f / 80.0f, 57.0f / 80.0f);
    EXPECT_EQ(circle(13, 57)[0], (unsigned short)(65535.0f * r));
    EXPECT_EQ(circle(13, 57)[2], (unsigned short)(65535.0f * b));
}

TEST_F(EngineStartup, StencilColourDirections)
{
    init();
    // The index packs a colour as r * 1024 + g * 32 + b with 5 bits per channel, and the entry is
    // its direction as 0xRRGGBB. A channel is 255 * c / (length + 0.001), truncated: pure red
    // 31/32 gives 254.7, so 254, and the grey (16, 16, 16) gives 147.05, so 0x93. The 0.001 also
    // keeps black from dividing by zero.
    EXPECT_EQ(VX_stencil_rgb[0], 0);
    EXPECT_EQ(VX_stencil_rgb[31 * 1024], 254 << 16);
    EXPECT_EQ(VX_stencil_rgb[16 * 1024 + 16 * 32 + 16], 0x939393);
    EXPECT_EQ(VX_stencil_rgb[1], 247); // (0, 0, 1/32): pure blue, shortened by the 0.001 guard
    // independent of brightness: (8, 4, 2) and (16, 8, 4) point the same way
    EXPECT_NEAR(VX_stencil_rgb[8 * 1024 + 4 * 32 + 2] >> 16, VX_stencil_rgb[16 * 1024 + 8 * 32 + 4] >> 16, 1);
}

TEST_F(EngineStartup, ReleaseFreesEveryEngineBuffer)
{
    init();
    ASSERT_NE(VX_UpdateBuffer(1 << 20), nullptr);
    VX_UI_AllocTextureData(3, 16, 16, 2, 0);
    ASSERT_EQ(VX_geometryAllocBuffers(64, 64), 0);
    // Buffers an earlier test left behind are replaced, not lost.
    std::free(VX_Brush_buffer);
    // Comes from malloc because release has to free it; new[] would not match.
    VX_Brush_buffer = static_cast<uint32_t*>(std::malloc(129 * 129 * 4));
    std::free(VX_createmask_buffer);
    VX_createmask_buffer = static_cast<unsigned short*>(std::malloc(100));
    // 10 * 5 pixels of two bytes match the 100 bytes allocated above.
    VX_createmask_width = 10;
    VX_createmask_height = 5;
    ASSERT_EQ(VX_FXMaskBufferCreate(32, 16), 0);
    // The last of the 512 mask values: a new mask starts fully set, right up to its end.
    EXPECT_EQ(VX_FXMaskBufferGetMask()[32 * 16 - 1], 65535);

    testing::internal::CaptureStdout();
    VX_UI_Release();
    const std::string log = testing::internal::GetCapturedStdout();

    EXPECT_NE(log.find("VX ---> VX_UI_ReleaseCreateMaskBuffer \r\n"), std::string::npos);
    EXPECT_EQ(VX_buffer, nullptr);
    EXPECT_EQ(VX_UI_GetTexturePointer(3), nullptr);
    EXPECT_EQ(VX_geo_table[0], nullptr);
    EXPECT_EQ(VX_geo_lineaddsize, 0);
    EXPECT_EQ(VX_Brush_buffer, nullptr);
    EXPECT_EQ(VX_createmask_buffer, nullptr);
    EXPECT_EQ(VX_createmask_width, 0);
    // The released height reads -1 while the width reads 0; the two are not reset to the same
    // value.
    EXPECT_EQ(VX_createmask_height, -1);
    EXPECT_EQ(VX_FXMaskBufferGetImage(), nullptr);
    EXPECT_EQ(VX_FXMaskBufferGetWidth(), 0);
    EXPECT_EQ(VX_FXMaskBufferGetHeight(), 0);
    EXPECT_EQ(VX_exp_table[65535], std::exp(-1.0f)); // the tables stay
}

// Start-up, a few operator runs and release: under the sanitizer build,
// LeakSanitizer checks at exit that nothing is left behind.
TEST_F(EngineStartup, InitRunsRelease)
{
    init();
    // Has to come after init, which switches this output on again.
    VX_UI_SetShowExecuteKernelOutput(0);
    auto p = std::make_unique<VX_Params>(VX_Params{});
    std::vector<unsigned short> pic(300 * 200 * 3, 1000), out(pic.size());
    p->p[0][0] = 0.01f;
    p->p[5][1] = 100.0f;
    p->p[4][2] = p->p[4][3] = p->p[4][4] = 0.5f;
    p->p[6][0] = 1.0f; // one region shape of the Mandelbrot operator
    p->p[6][1] = p->p[6][2] = 0.3f;
    p->p[6][5] = 1.0f;
    p->p[6][6] = p->p[6][7] = 0.5f;
    for (int i = 0; i < 3; ++i) {
        // Each run gets its own copy, so nothing a run writes into the block reaches the next one.
        // The copy dies at the end of the iteration, so the kernel must be finished with it when
        // the call returns.
        auto block = std::make_unique<VX_Params>(*p);
        EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(
                      "VX_calcPixelMandelbrot", 300, 200, reinterpret_cast<float*>(pic.data()),
                      reinterpret_cast<float*>(out.data()), 6, 6, block.get(), -1, 0, 1, true, true),
                  0);
    }
    VX_FXMaskBufferCreate(300, 200);
    OpenCLManager::destroy();
    VX_UI_Release();
    VX_UI_SetShowExecuteKernelOutput(1);
}

// One expected row per quality level. The two sample counts are each compared with a pair of
// engine globals, the plain one and the one ending in C.
struct AlignCase {
    unsigned quality;
    int maxPasses;
    float radius;
    int vStall, detailStall, zoomSteps, zoomCentre, zoomSamples, angleSteps, rotCentre, rotSamples;
    float zoomPercent, maxAngle;
};

// Levels 0 to 4 have their own values; anything above falls back to level 1. 4000000000 is
// included because it would turn negative if the level were handled as a signed int.
TEST(AlignQuality, ValuesPerLevel)
{
    const AlignCase cases[] = {
        {0, 4, 0.06f, 20, 20, 10, 2, 80, 8, 1, 80, 0.08f, 4.0f},
        {1, 5, 0.10f, 30, 30, 20, 3, 100, 10, 2, 100, 0.10f, 5.0f},
        {2, 6, 0.16f, 40, 60, 30, 4, 100, 12, 3, 100, 0.12f, 6.0f},
        {3, 7, 0.24f, 50, 90, 40, 5, 100, 14, 4, 100, 0.15f, 7.0f},
        {4, 7, 0.30f, 70, 120, 60, 7, 200, 25, 7, 200, 0.20f, 8.0f},
        {5, 5, 0.10f, 30, 30, 20, 3, 100, 10, 2, 100, 0.10f, 5.0f},
        {4000000000u, 5, 0.10f, 30, 30, 20, 3, 100, 10, 2, 100, 0.10f, 5.0f},
    };
    // Saved so that the last line can restore it; the flag is switched off for the loop to keep
    // the log short and on again for the printed summary.
    const int output = VX_UI_GetShowExecuteKernelOutput();
    VX_UI_SetShowExecuteKernelOutput(0);
    for (const auto& c : cases) {
        VX_UI_SetAlignQualityValues(c.quality);
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(VX_align_mulitpass_maxpasses, c.maxPasses);
        EXPECT_FLOAT_EQ(VX_align_scroll_radius, c.radius);
        EXPECT_EQ(VX_align_scroll_equallinesy_stop, c.vStall);
        EXPECT_EQ(VX_align_detail_equallines_stop, c.detailStall);
        EXPECT_EQ(VX_align_zoom_steps, c.zoomSteps);
        EXPECT_EQ(VX_align_zoom_centersteps, c.zoomCentre);
        EXPECT_EQ(VX_align_zoom_abtastrate, c.zoomSamples);
        EXPECT_EQ(VX_align_zoom_abtastrateC, c.zoomSamples);
        EXPECT_EQ(VX_align_rotate_anglesteps, c.angleSteps);
        EXPECT_EQ(VX_align_rotate_centersteps, c.rotCentre);
        EXPECT_EQ(VX_align_rotate_abtastrate, c.rotSamples);
        EXPECT_EQ(VX_align_rotate_abtastrateC, c.rotSamples);
        EXPECT_FLOAT_EQ(VX_align_zoom_percent, c.zoomPercent);
        EXPECT_FLOAT_EQ(VX_align_rotate_maxangle, c.maxAngle);
        EXPECT_EQ(VX_align_scroll_equallinesx_stop, 2147483647);
        EXPECT_EQ(VX_align_scroll_abtastrate, 37);
        EXPECT_FLOAT_EQ(VX_align_multipass_minimumimprove, 0.002f);
    }
    VX_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    // The printed summary has to name the level in effect, 1, and not the 9 that was asked for.
    VX_UI_SetAlignQualityValues(9);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Align Quality: 1\r\n"), std::string::npos);
    EXPECT_NE(log.find("VX_align_mtb_size              : 4\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("VX_align_scroll_radius         : 0.100000\r\n"), std::string::npos) << log;
    VX_UI_SetShowExecuteKernelOutput(0);
    // Leaves the globals at level 1, the level start-up selects, and does so before the saved
    // output flag returns, so nothing is printed.
    VX_UI_SetAlignQualityValues(1);
    VX_UI_SetShowExecuteKernelOutput(output);
}

} // namespace

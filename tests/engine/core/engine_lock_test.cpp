// The helpers behind the public services (blurs, colour map, mask steps, the
// pool dispatch of zoom, turn, statistics and image transfer) take no lock of
// their own: their entry point holds it. Checked builds stop a helper reached
// without it; the public services still take it themselves.
#include "VX_calc_mask.h"
#include "VX_calc_tm.h"
#include "VX_params.h"
#include "analysis/VX_statistics.h"
#include "image/VX_blur.h"
#include "image/VX_rotate.h"
#include "image/VX_zoom.h"
#include "io/VX_imagelib.h"
#include "kernelthreads.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

constexpr int kW = 16, kH = 12;

// One engine call with its arguments already bound, so the test without the lock and the test with
// it can walk the same list. The name goes into the failure trace.
struct Helper {
    const char* name;
    std::function<void()> call;
};

// Small pictures every helper accepts; the calls stop before they touch them
// when the lock is missing.
struct Pictures {
    std::vector<uint16_t> rgb = noisePicture(kW, kH, 5);
    std::vector<uint16_t> rgb2 = noisePicture(kW, kH, 6);
    std::vector<uint16_t> scratch = std::vector<uint16_t>(size_t(kW) * kH * 3);
    std::vector<uint16_t> grey = std::vector<uint16_t>(size_t(kW) * kH, 30000);
    std::vector<uint16_t> grey2 = std::vector<uint16_t>(size_t(kW) * kH, 20000);
    std::vector<int16_t> signedGrey = std::vector<int16_t>(size_t(kW) * kH, 100);
    std::unique_ptr<VX_Params> params = std::make_unique<VX_Params>();
};

// Binds every helper to the buffers in p. The closures hold raw pointers into p, or a reference to
// it, so p has to outlive the returned list. A new helper that relies on its caller's lock belongs
// here; both tests then pick it up.
std::vector<Helper> movedHelpers(Pictures& p)
{
    // Plain pointers are taken first so that [=] copies addresses, not whole vectors, and nothing
    // refers to this function's locals after it returns. Several calls work in place and share
    // these buffers, so a later helper sees what earlier ones wrote.
    uint16_t* rgb = p.rgb.data();
    uint16_t* tmp = p.scratch.data();
    uint16_t* g = p.grey.data();
    uint16_t* g2 = p.grey2.data();
    VX_Params* q = p.params.get();
    return {
        {"blur", [=] { VX_MT_BlurUnsignedShort3BufferKernelSize(4, 2, kW, kH, rgb, rgb, 6, 6); }},
        {"blur, caller's work",
         [=] { VX_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(4, 2, kW, kH, rgb, rgb, 6, 6, tmp); }},
        {"blur, signed",
         [&p] { VX_MT_BlurSignedShortBufferKernelSize(4, 2, kW, kH, p.signedGrey.data(), p.signedGrey.data(), 2, 2); }},
        {"blur, linear", [=] { VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer_linear(4, 2, kW, kH, g, g, 2, 2); }},
        {"blur, one direction", [=] { VX_MT_HorBlurUnsignedShort3BufferKernelSize(2, kW, kH, rgb, tmp); }},
        {"colour map", [=] { VX_calcTMcalcColmap(rgb, tmp, kW, kH, 6, 6, 1.0f); }},
        {"colour map buffer", [] { VX_alloc_TMcalcColmap(kW, kH); }},
        {"colour map blur", [=] { VX_MT_BlurColmap(4, 2, kW, kH, rgb, rgb, tmp); }},
        {"merge weight table", [] { VX_Pre_calcPixelMWtable(1.0f); }},
        {"light table", [] { VX_Pre_calcPixelLItable(0.5f); }},
        {"edge table", [] { VX_Pre_calcPixelEPtable(2.0f, 0.5f); }},
        {"mask luminance", [=] { VX_Mask_LuminanceMap(rgb, nullptr, g, kW, kH, q); }},
        {"mask detail", [=] { VX_Mask_CalcDetailMask(1, 2, kW, kH, g, g2, 0.5f, 0.0f, 1.0f, q); }},
        {"mask normalise", [=] { VX_Mask_Normalize(g, kW, kH, q); }},
        {"mask blur", [=] { VX_Mask_Blur(g, kW, kH, 3.0f); }},
        {"mask invert", [=] { VX_Mask_Invert(g, kW, kH, 1, q); }},
        {"mask to final", [=] { VX_Mask_ToFinal(g2, g, kW, kH, q); }},
        {"mask show", [=] { VX_Mask_Show(rgb, g, kW, kH, 8000, q); }},
        {"mask smooth", [=] { VX_MT_CalcSPGrey16Smooth(1, kW, kH, g); }},
        {"mask dilate", [=] { VX_MT_CalcSPGrey16Dilate(1, kW, kH, g); }},
        {"mask erode", [=] { VX_MT_CalcSPGrey16Erode(1, kW, kH, g); }},
        {"mask erode, plain", [=] { VX_MT_CalcGrey16Erode(1, kW, kH, g); }},
        {"green erode", [=] { VX_MT_CalcRGB16Erode_green(1, kW, kH, rgb); }},
        {"mask paste", [=] { VX_MT_CalcSPGrey16PasteBoolean(1, kW, kH, g, g2); }},
        {"colour pick", [=] { VX_CreateMaskAtPosFromColor(1, 2, 2, kW, kH, g, 0.2f, rgb); }},
    };
}

// A constant instead of an #if around the test: the test body compiles in both kinds of build and
// is skipped at run time where the assertion is off.
constexpr bool kChecked =
#if defined(ZO_ENGINE_CHECKS) || !defined(NDEBUG)
    true;
#else
    false;
#endif

// EXPECT_DEATH runs the call in a child process and matches the child's error output, so a helper
// that stops the process does not end this test and the loop can go on to the next one.
TEST(EngineLockDeathTest, HelpersStopWithoutTheirEntryPointsLock)
{
    if (!kChecked)
        GTEST_SKIP() << "the lock assertion is on in checked builds only";
    // In this style the child starts the test program afresh and runs this test again up to the
    // death statement, so the code before it has to behave the same on each run.
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the task pool's threads are running
    // If this thread already held the lock, the helpers would simply run and no death would be
    // seen.
    ASSERT_FALSE(VX_EngineMutexType::heldByThisThread());
    Pictures p;
    for (const Helper& h : movedHelpers(p)) {
        SCOPED_TRACE(h.name);
        EXPECT_DEATH(h.call(), "without the engine lock");
    }
}

// The counterpart of the death test: the same list has to run through once the lock is held. No
// results are compared; it is enough that the calls return.
TEST(EngineLock, HelpersRunUnderTheLock)
{
    Pictures p;
    // Stays in scope to the end of the test, so the release of the colour map buffer is covered
    // too.
    const AsEntryPoint entry;
    for (const Helper& h : movedHelpers(p)) {
        SCOPED_TRACE(h.name);
        h.call();
    }
    // The list allocates the engine's colour map buffer, which would otherwise outlive this test.
    VX_free_TMcalcColmap();
}

// The services the program calls take the lock themselves and so run from a
// thread that holds none.
TEST(EngineLock, PublicServicesTakeTheLockThemselves)
{
    // The engine lock is recursive, so a lock already held here would hide a service that forgot
    // to take its own.
    ASSERT_FALSE(VX_EngineMutexType::heldByThisThread());
    Pictures p;
    // Half the size in both directions, three values per pixel: 8 * 6 * 3 = 144.
    std::vector<uint16_t> small(size_t(kW / 2) * (kH / 2) * 3);
    VX_MT_zoomPreviewPicture(p.rgb.data(), small.data(), kW / 2, kH / 2, kW / 2, kW, kH, 0, 0, kW, kH);
    VX_MT_zoomPreviewPictureInterpolate(p.rgb.data(), small.data(), kW / 2, kH / 2, kW / 2, kW, kH, 0, 0, kW, kH);
    std::vector<uint8_t> rgb8(size_t(kW) * kH * 3);
    VX_UI_ConvertRGB48toRGB888(kW, kH, p.rgb.data(), rgb8.data());
    // Flipping twice has to restore the picture, so the copy taken here is the expected result.
    const std::vector<uint16_t> before = p.rgb;
    VX_MT_FlipImageBuffer_ushort3(p.rgb.data(), kW, kH);
    VX_MT_FlipImageBuffer_ushort3(p.rgb.data(), kW, kH);
    EXPECT_EQ(p.rgb, before);
    EXPECT_GT(VX_MT_GetAverageLuminanceFull(p.rgb.data(), kW, kH), 0.0f);
    std::vector<uint16_t> mask(size_t(kW) * kH, 0);
    EXPECT_EQ(VX_UI_CreateMaskAtPosFromColor(2, 2, kW, kH, mask.data(), p.rgb.data(), 0.2f), 0);
    // FIT_RGBF stores three floats per pixel. The bitmap belongs to this test and has to go back
    // through FreeImage_Unload.
    FIBITMAP* dib = FreeImage_AllocateT(FIT_RGBF, kW, kH);
    ASSERT_TRUE(dib);
    VX_own_FreeImage_torgbf(kW, kH, dib, p.rgb.data());
    FreeImage_Unload(dib);
    // Shows that the services release as often as they lock; a leftover level would keep other
    // threads out.
    EXPECT_FALSE(VX_EngineMutexType::heldByThisThread());
}

} // namespace

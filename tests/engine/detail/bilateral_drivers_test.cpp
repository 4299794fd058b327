// The eight drivers by name, and bad input: null pictures, sizes no buffer
// holds, tiny pictures, NaN and out-of-range sliders, a pending cancel.
#include "bilateral_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace bilateraltest;

namespace
{

// name is the part after "VX_calcPixel"; the lookup test puts the prefix in front.
struct Named {
    const char* name;
    Driver driver;
};
// The tests below loop over this list, so a driver added here is covered by the name, bad-input
// and cancel tests alike.
const Named kDrivers[] = {
    {"DeNoiseVariance", VX_calcPixelDeNoiseVariance},
    {"DeNoiseRecover", VX_calcPixelDeNoiseRecover},
    {"Enhance", VX_calcPixelEnhance},
    {"ColorEnhance", VX_calcPixelColorEnhance},
    {"ArtworkEnhance", VX_calcPixelArtworkEnhance},
    {"DeNoiseAverage", VX_calcPixelDeNoiseAverage},
    {"SubDeNoiseAverage", VX_calcPixelSubDeNoiseAverage},
    {"DeNoiseIterative", VX_calcPixelDeNoiseIterative},
};

// Sliders in rows 0 to 2, flat splines where a driver may read one, plain layer rows.
std::unique_ptr<VX_Params> anyBlock(float slider)
{
    auto p = localtest::hostBlock();
    for (int r = 0; r < 3; ++r)
        p->p[r][0] = slider;
    for (int r = 1; r <= 3; ++r)
        localtest::flatSpline(*p, r);
    for (int r = 2; r <= 4; ++r)
        localtest::combo(*p, r, 0.0f, 100.0f);
    // The sliders are written a second time because the spline and layer rows set up above share
    // rows 1 to 3 with them.
    p->p[0][0] = slider;
    p->p[1][0] = slider;
    p->p[2][0] = slider;
    // Columns 2 to 4 of row 3 are the colour enhancer's target colour. This has to come after the
    // spline and layer setup of the same row.
    p->p[3][2] = p->p[3][3] = p->p[3][4] = slider;
    VX_setKernelSuperquadricTable(5, p.get());
    return p;
}

} // namespace

TEST(BilateralDrivers, RunByNameAndUnknownNamesStayErrors)
{
    const Picture src = noisePicture(12, 9, 2, 30000, 9000);
    for (const Named& d : kDrivers) {
        auto p = anyBlock(0.3f);
        Picture in = src, out = src;
        const std::string name = std::string("VX_calcPixel") + d.name;
        EXPECT_EQ(VX_UI_executeKernel(name.c_str(), 12, 9, in.data(), out.data(), 6, 0.0f, 1.0f, 6, p.get(), 0),
                  VX_SUCCESS)
            << d.name;
        EXPECT_EQ(VX_UI_GetKernelDriver(name.c_str()), d.driver) << d.name;
    }
    Picture in = src, out = src;
    auto p = anyBlock(0.3f);
    // Captures stdout around the unknown name, so that any message about it stays out of the test
    // log.
    testing::internal::CaptureStdout();
    // A known name with one letter added: a lookup that matched just the beginning would wrongly
    // find the enhancer.
    EXPECT_EQ(VX_UI_executeKernel("VX_calcPixelEnhanceX", 12, 9, in.data(), out.data(), 6, 0.0f, 1.0f, 6, p.get(), 0),
              VX_NOKERNEL);
    testing::internal::GetCapturedStdout();
}

TEST(BilateralDrivers, NullPicturesAndSizesNoBufferHolds)
{
    const AsEntryPoint entry;
    // The destination is filled with 9, so a write made before the error is returned shows up in
    // the last check of the loop.
    Picture pic = noisePicture(4, 4, 3), dst(pic.size(), 9);
    for (const Named& d : kDrivers) {
        auto p = anyBlock(0.5f);
        EXPECT_EQ(d.driver(4, 4, nullptr, dst.data(), 6, 6, p.get()), VX_ZEROPOINTER) << d.name;
        EXPECT_EQ(d.driver(4, 4, pic.data(), nullptr, 6, 6, p.get()), VX_ZEROPOINTER) << d.name;
        EXPECT_EQ(d.driver(4, 4, pic.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER) << d.name;
        // 2^40 pixels: a size computed in 32 bits would wrap to 0 and look valid. The buffers hold
        // only 4 x 4 pixels, so the error must come before any pixel access.
        EXPECT_EQ(d.driver(1u << 20, 1u << 20, pic.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY) << d.name;
        // Here the width alone is the extreme value; read as a signed 32-bit number it would be
        // -1.
        EXPECT_EQ(d.driver(0xFFFFFFFFu, 3, pic.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY) << d.name;
        EXPECT_EQ(dst, Picture(pic.size(), 9)) << d.name;
    }
}

TEST(BilateralDrivers, TinyPicturesAndBadSliders)
{
    for (const Named& d : kDrivers)
        for (float slider : {NAN, -2.0f, 0.0f, 1.0f, 40.0f, INFINITY})
            for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 6}, std::pair{7, 1}, std::pair{3, 2}})
                for (int pano = 0; pano < 2; ++pano) {
                    SCOPED_TRACE(testing::Message() << d.name << " slider " << slider << " " << w << " x " << h);
                    const PanoramaMode mode(pano);
                    auto p = anyBlock(slider);
                    // Replaces the plain layer row 2, so that out-of-range and NaN values reach
                    // the layer settings too.
                    localtest::combo(*p, 2, slider, slider);
                    const Picture src = noisePicture(w, h, 7, 30000, 9000);
                    // Each run gets its own block (preparing the region shapes rewrites
                    // them in it); the recovery reads the destination, which keeps its fill.
                    const bool readsDestination = d.driver == VX_calcPixelDeNoiseRecover;
                    // The fill value is what the destination holds before the run, so a pixel the
                    // driver never writes would carry it into the result. The recovery gets a
                    // constant 5 instead, since there the destination is input.
                    definedPicture([&](uint16_t fill) {
                        VX_Params block = *p;
                        return run(d.driver, src, w, h, &block, false, readsDestination ? 5 : fill);
                    });
                }
}

// While a cancel is pending nothing is posted and no scratch result reaches the destination.
TEST(BilateralDrivers, PendingCancelLeavesTheDestination)
{
    const Picture src = noisePicture(20, 16, 8, 30000, 9000);
    for (const Named& d : kDrivers) {
        auto p = anyBlock(0.4f);
        const AsEntryPoint entry;
        Picture in = src, out(src.size(), 77);
        // Raised just before the call and lowered right after it, ahead of the checks, so that the
        // request cannot reach the next driver or test.
        VX_UI_SetIsCalculatingCancelRequest(1);
        const int status = d.driver(20, 16, in.data(), out.data(), 6, 6, p.get());
        VX_UI_SetIsCalculatingCancelRequest(0);
        // A cancelled run still reports success, so callers cannot recognise a cancel by the
        // status.
        EXPECT_EQ(status, VX_SUCCESS) << d.name;
        EXPECT_EQ(out, Picture(src.size(), 77)) << d.name;
    }
}

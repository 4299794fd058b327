/*
 * Tests the Gaussian smoothing driver, from the radius it derives to the mix of blurred and source
 * pixels. Most tests build a block with gaussBlock, run it through runGauss and compare with
 * floatForm, which models the conversion to float and back. Where real blur is expected, the
 * reference comes from calling the blur routine directly with the same radius.
 */
#include "VX_calccl.h"
#include "image/VX_blur.h"
#include "local/VX_calc_local.h"
#include "local_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace localtest;

namespace
{

std::unique_ptr<VX_Params> gaussBlock(float amount, float opacity)
{
    auto p = hostBlock();
    p->p[0][0] = amount;
    combo(*p, 1, 0.0f, opacity);
    return p;
}

// The radius is not proportional to the amount: at 512 x 256, amount 1 gives 122 but 0.1 gives 6.
// NaN and negative amounts count as 0, and a picture one pixel wide gets no blur even at full
// amount.
TEST(GaussSmooth, Radius)
{
    struct Case {
        float a;
        int w, h, r;
    };
    const Case cases[] = {
        {0.0f, 512, 256, 0}, {1.0f, 512, 256, 122}, {0.5f, 100, 200, 19}, {0.1f, 512, 256, 6},
        {NAN, 512, 256, 0},  {-1.0f, 512, 256, 0},  {1.0f, 1, 1000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VX_GaussSmoothRadius(c.a, c.w, c.h), c.r) << c.a << " " << c.w << " x " << c.h;
}

// Filling dst with 3 makes pixels the driver failed to write show up in the comparisons. The
// source is compared afterwards because an out-of-place run must not change it.
Picture runGauss(const Picture& src, int w, int h, VX_Params* p)
{
    const AsEntryPoint entry;
    Picture in = src, dst(src.size(), 3);
    EXPECT_EQ(VX_calcPixelGaussSmooth(unsigned(w), unsigned(h), in.data(), dst.data(), 6, 6, p), VX_SUCCESS);
    EXPECT_EQ(in, src);
    return dst;
}

// The cast truncates, so a product just under a whole number loses one unit: 257 comes back as
// 256. Tests plant 257 to tell this path from a plain copy.
Picture floatForm(Picture p)
{
    for (auto& v : p)
        v = uint16_t(float(v) * 1.52590219e-05f * 65535.0f);
    return p;
}

TEST(GaussSmooth, NoBlurGivesTheFloatFormOfTheSource)
{
    Picture src = noisePicture(40, 30, 6);
    src[0] = 257;
    // a = 0, and a radius below 4 (trunc(r / 4) = 0), leave the blurred picture a copy.
    for (float a : {0.0f, 0.12f}) {
        auto p = gaussBlock(a, 100.0f);
        const Picture out = runGauss(src, 40, 30, p.get());
        EXPECT_EQ(out, floatForm(src)) << a;
        EXPECT_EQ(out[0], 256);
    }
}

TEST(GaussSmooth, OpacityMixesBlurredAndSource)
{
    const int w = 64, h = 48;
    const Picture src = noisePicture(w, h, 8);
    const AsEntryPoint entry;
    const int r = VX_GaussSmoothRadius(0.4f, w, h);
    // Below 4 the blur is only a copy, and the mixing checks would then prove nothing.
    ASSERT_GE(r, 4);
    Picture blurred(src.size());
    Picture copy = src;
    ASSERT_EQ(VX_MT_BlurUnsignedShort3BufferKernelSize(r, 4, w, h, copy.data(), blurred.data(), 6, 6), 0);
    auto full = gaussBlock(0.4f, 100.0f);
    EXPECT_EQ(runGauss(src, w, h, full.get()), floatForm(blurred));
    auto half = gaussBlock(0.4f, 50.0f);
    const Picture mixed = runGauss(src, w, h, half.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(mixed[i], 0.5 * blurred[i] + 0.5 * src[i], 1.5) << i;
    // In place and with one thread the same picture.
    const int threads = VX_UI_GetIdealThreadCount();
    VX_UI_SetIdealThreadCount(1);
    Picture inPlace = src;
    EXPECT_EQ(VX_calcPixelGaussSmooth(w, h, inPlace.data(), inPlace.data(), 6, 6, half.get()), 0);
    // The old thread count is put back before the comparison, so later tests start from the same
    // setting.
    VX_UI_SetIdealThreadCount(threads);
    EXPECT_EQ(inPlace, mixed);
}

TEST(GaussSmooth, RegionShapesKeepTheSourceOutside)
{
    const int w = 60, h = 40;
    Picture src = noisePicture(w, h, 10);
    src[0] = 257;
    auto p = gaussBlock(0.5f, 100.0f);
    float* s = &p->p[2][0]; // one added shape around the picture's centre
    s[0] = 1, s[1] = 0.2f, s[2] = 0.2f, s[3] = 0, s[4] = 0.5f, s[5] = 1, s[6] = 0.5f, s[7] = 0.5f;
    const Picture out = runGauss(src, w, h, p.get());
    EXPECT_EQ(p->geometry_needed, 1);
    EXPECT_EQ(out[0], 256) << "a pixel of opacity 0 comes back through the float form";
    EXPECT_EQ(out[1], floatForm(src)[1]);
    const size_t centre = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_NE(out[centre], floatForm(src)[centre]);
}

TEST(GaussSmooth, BadInputAndDispatch)
{
    const AsEntryPoint entry;
    auto p = gaussBlock(1.0f, 70.0f);
    Picture pic = noisePicture(5, 5, 1), dst(pic.size(), 4);
    EXPECT_EQ(VX_calcPixelGaussSmooth(5, 5, nullptr, dst.data(), 6, 6, p.get()), VX_ZEROPOINTER);
    // The product 2^40 wraps to 0 in 32 bits, and the buffers hold only 25 pixels, so the size has
    // to be refused before a pixel is touched. The next line confirms that neither failing call
    // wrote to dst.
    EXPECT_EQ(VX_calcPixelGaussSmooth(1u << 20, 1u << 20, pic.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY);
    EXPECT_EQ(dst, Picture(pic.size(), 4));
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
        Picture one = noisePicture(w, h, 2), out(one.size());
        EXPECT_EQ(VX_calcPixelGaussSmooth(w, h, one.data(), out.data(), 6, 6, p.get()), 0);
    }
    EXPECT_EQ(
        VX_UI_executeKernel("VX_calcPixelGaussSmooth", 5, 5, pic.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0),
        VX_SUCCESS);
}

} // namespace

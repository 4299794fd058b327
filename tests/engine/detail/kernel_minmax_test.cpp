// Local min-max sharpening: Sharpen (with curve, layer row and region shapes)
// and SubSharpen (the tone-mapping iterations' form).
#include "VX_calccl.h"
#include "detail/VX_calc_detail_kernel.h"
#include "local/local_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace localtest;

namespace
{

using ThreadCount = ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount>;

std::unique_ptr<VX_Params> sharpenBlock(float strength, float curve = 1.0f, float mode = 0.0f, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = strength;
    flatSpline(*p, 1, curve);
    combo(*p, 2, mode, opacity);
    return p;
}

std::unique_ptr<VX_Params> subSharpenBlock(float strength, float weight)
{
    auto p = hostBlock();
    p->p[0][0] = strength;
    p->p[1][0] = weight;
    return p;
}

Picture floatForm(Picture p)
{
    for (auto& v : p)
        v = uint16_t(float(v) * 1.52590219e-05f * 65535.0f);
    return p;
}

Picture greyPicture(int w, int h, const std::vector<uint16_t>& values)
{
    Picture p(size_t(w) * h * 3);
    for (size_t i = 0; i < values.size(); ++i)
        p[3 * i] = p[3 * i + 1] = p[3 * i + 2] = values[i];
    return p;
}

// One added region shape around the picture's centre in row `row`.
void centreShape(VX_Params& p, int row)
{
    float* s = &p.p[row][0];
    s[0] = 1, s[1] = 0.2f, s[2] = 0.2f, s[3] = 0, s[4] = 0.5f, s[5] = 1, s[6] = 0.5f, s[7] = 0.5f;
}

TEST(MinMaxSharpen, FlatBlocksStrengthZeroAndCurveZeroGiveTheSource)
{
    const int w = 17, h = 11;
    const Picture flat = solidPicture(w, h, 257, 20000, 40000);
    auto strong = sharpenBlock(1.0f);
    EXPECT_EQ(runDriver(VX_calcPixelSharpen, flat, w, h, strong.get()), floatForm(flat)) << "a flat picture";
    // Noise without black pixels: every centre luminance is above 0.
    const Picture noise = noisePicture(w, h, 3, 30000, 20000);
    auto zero = sharpenBlock(0.0f);
    EXPECT_EQ(runDriver(VX_calcPixelSharpen, noise, w, h, zero.get()), floatForm(noise)) << "strength 0";
    auto offCurve = sharpenBlock(1.0f, 0.0f);
    EXPECT_EQ(runDriver(VX_calcPixelSharpen, noise, w, h, offCurve.get()), floatForm(noise)) << "curve 0";
    auto nan = sharpenBlock(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(runDriver(VX_calcPixelSharpen, noise, w, h, nan.get()), floatForm(noise)) << "NaN strength counts as 0";
    EXPECT_NE(runDriver(VX_calcPixelSharpen, noise, w, h, strong.get()), floatForm(noise));
}

TEST(MinMaxSharpen, HandComputedPixels)
{
    // Grey pixels: luminance (v x 16382) >> 14. Centre 30000 (I 29996) next to 10000 (K 9998).
    const Picture pic = greyPicture(3, 3, {20000, 20000, 20000, 10000, 30000, 20000, 20000, 20000, 20000});
    auto p = sharpenBlock(0.5f);
    const Picture out = runDriver(VX_calcPixelSharpen, pic, 3, 3, p.get());
    // q = min(1, 19998 x 20 / 65535) = 1; k = (29996 - 4999) / ((14998 + 32768 - 4999) x 29996 / 65535)
    const double k = (29996.0 - 4999.0) / ((14998.0 + 32768.0 - 4999.0) * (29996.0 / 65535.0));
    const double want = 30000.0 * (k * 0.5 + 0.5);
    EXPECT_NEAR(out[12], want, 1.0);
    EXPECT_EQ(out[12], out[13]);
    EXPECT_EQ(out[12], out[14]) << "all channels by one factor";
    // Half the curve: half of the change.
    auto half = sharpenBlock(0.5f, 0.5f);
    EXPECT_NEAR(runDriver(VX_calcPixelSharpen, pic, 3, 3, half.get())[12], 30000.0 + (want - 30000.0) * 0.5, 1.0);

    // A black centre beside a brighter neighbour is written as 0, whatever the strength.
    Picture dark = greyPicture(3, 1, {0, 0, 9000});
    dark[3] = 2; // luminance still 0
    auto weak = sharpenBlock(0.01f);
    const Picture d = runDriver(VX_calcPixelSharpen, dark, 3, 1, weak.get());
    EXPECT_EQ(d[3], 0);
    EXPECT_EQ(d[0], 0) << "a black pixel among black ones stays";
}

TEST(MinMaxSharpen, EdgesAndPanoramaColumns)
{
    // A bright last column: column 0 sees it only in panorama mode.
    const int w = 6, h = 3;
    std::vector<uint16_t> g(size_t(w) * h, 20000);
    for (int y = 0; y < h; ++y)
        g[size_t(y) * w + w - 1] = 50000;
    const Picture pic = greyPicture(w, h, g);
    auto p = sharpenBlock(1.0f);
    const Picture plain = runDriver(VX_calcPixelSharpen, pic, w, h, p.get());
    EXPECT_EQ(plain[0], floatForm(pic)[0]);
    {
        const PanoramaMode pano(1);
        const Picture wrapped = runDriver(VX_calcPixelSharpen, pic, w, h, p.get());
        EXPECT_LT(wrapped[0], plain[0]) << "darkened beside the wrapped bright column";
        EXPECT_EQ(wrapped[3 * 2], plain[3 * 2]) << "the middle is not affected";
    }
    // Rows never wrap: a bright last row leaves row 0 alone.
    std::vector<uint16_t> r(size_t(w) * h, 20000);
    for (int x = 0; x < w; ++x)
        r[size_t(h - 1) * w + x] = 50000;
    const PanoramaMode pano(1);
    EXPECT_EQ(runDriver(VX_calcPixelSharpen, greyPicture(w, h, r), w, h, p.get())[0],
              floatForm(greyPicture(w, h, r))[0]);

    // One row, one column, one pixel: defined pictures; a single pixel is a flat picture.
    for (auto [cw, ch] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
        SCOPED_TRACE(testing::Message() << cw << " x " << ch);
        const Picture n = noisePicture(cw, ch, 5, 30000, 20000);
        const Picture out =
            definedPicture([&](uint16_t fill) { return runDriver(VX_calcPixelSharpen, n, cw, ch, p.get(), fill); });
        if (cw * ch == 1) {
            EXPECT_EQ(out, floatForm(n));
        }
    }
}

TEST(MinMaxSharpen, LayerRowRegionShapesInPlaceAndThreads)
{
    const int w = 40, h = 30;
    const Picture noise = noisePicture(w, h, 9, 30000, 20000);
    auto p = sharpenBlock(0.8f);
    const Picture plain = runDriver(VX_calcPixelSharpen, noise, w, h, p.get());
    // Opacity 0 in the full task gives the source's float form.
    auto none = sharpenBlock(0.8f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(runDriver(VX_calcPixelSharpen, noise, w, h, none.get()), floatForm(noise));
    // Region shapes: the corner keeps the source, the centre is sharpened.
    auto shaped = sharpenBlock(0.8f);
    centreShape(*shaped, 3);
    const Picture s = runDriver(VX_calcPixelSharpen, noise, w, h, shaped.get());
    EXPECT_EQ(shaped->geometry_needed, 1);
    EXPECT_EQ(s[0], floatForm(noise)[0]);
    const size_t c = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_EQ(s[c], plain[c]);

    const AsEntryPoint entry;
    Picture inPlace = noise;
    ThreadCount one(1);
    EXPECT_EQ(VX_calcPixelSharpen(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), VX_SUCCESS);
    EXPECT_EQ(inPlace, plain) << "in place, one thread";
    ThreadCount four(4);
    EXPECT_EQ(runDriver(VX_calcPixelSharpen, noise, w, h, p.get()), plain);
}

// A separate destination takes the one-pass form (bands making their own
// luminance rows); in place, the luminance pre-pass and the row tasks. Both
// must give the same pixels, also at the seams of many bands, with wrapped
// columns and with weights too large for 32-bit luminance sums.
TEST(MinMaxSharpen, OnePassFormMatchesThePrePassForm)
{
    const int w = 64, h = 200;
    Picture noise = noisePicture(w, h, 21, 30000, 30000);
    for (size_t i = 0; i < noise.size(); i += 3 * 37)
        noise[i] = noise[i + 1] = noise[i + 2] = 0; // some black centres
    struct Case {
        const char* what;
        int panorama;
        float lumr, lumg, lumb;
        float mode, opacity;
        bool shape;
    };
    const Case cases[] = {
        {"plain", 0, 0.299f, 0.587f, 0.114f, 0.0f, 100.0f, false},
        {"wrapped columns", 1, 0.299f, 0.587f, 0.114f, 0.0f, 100.0f, false},
        {"wide weights, sums clamped", 0, 1.5f, 1.25f, -0.5f, 0.0f, 100.0f, false},
        {"opacity", 0, 0.299f, 0.587f, 0.114f, 0.0f, 60.0f, false},
        {"layer mode and opacity", 1, 0.299f, 0.587f, 0.114f, 2.0f, 60.0f, false},
        {"region shape", 0, 0.299f, 0.587f, 0.114f, 0.0f, 100.0f, true},
    };
    ThreadCount four(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PanoramaMode pano(c.panorama);
        // A fresh block per run, as the host hands it: the driver rewrites the region shapes in it.
        auto block = [&c] {
            auto p = sharpenBlock(0.7f, 0.8f, c.mode, c.opacity);
            p->lumr = c.lumr, p->lumg = c.lumg, p->lumb = c.lumb;
            if (c.shape)
                centreShape(*p, 3);
            return p;
        };
        const Picture onePass = runDriver(VX_calcPixelSharpen, noise, w, h, block().get());
        const AsEntryPoint entry;
        Picture inPlace = noise;
        EXPECT_EQ(VX_calcPixelSharpen(w, h, inPlace.data(), inPlace.data(), 6, 6, block().get()), VX_SUCCESS);
        EXPECT_EQ(onePass, inPlace);
        EXPECT_NE(onePass, floatForm(noise));
    }
}

TEST(MinMaxSubSharpen, WeightZeroStrengthZeroAndHandComputedFactors)
{
    const Picture pic = greyPicture(3, 3, {20000, 20000, 20000, 10000, 30000, 20000, 20000, 20000, 20000});
    auto off = subSharpenBlock(0.0f, 0.7f);
    EXPECT_EQ(runDriver(VX_calcPixelSubSharpen, pic, 3, 3, off.get()), pic) << "strength 0 keeps every value";

    // Weight 0: factor (1 - c) + c l / (l + 0.001), bright pixels nearly kept, dark ones darkened.
    auto w0 = subSharpenBlock(0.5f, 0.0f);
    const Picture out = runDriver(VX_calcPixelSubSharpen, pic, 3, 3, w0.get());
    const double l = 29996.0 / 65535.0;
    EXPECT_NEAR(out[12], 30000.0 * (0.5 + 0.5 * l / (l + 0.001)), 1.0);
    const Picture darkPic = greyPicture(1, 1, {300});
    const double ld = ((300 * 16382) >> 14) / 65535.0;
    EXPECT_NEAR(runDriver(VX_calcPixelSubSharpen, darkPic, 1, 1, w0.get())[0], 300.0 * (0.5 + 0.5 * ld / (ld + 0.001)),
                1.0);

    // Weight 1: the luminance placed between the block's mixes K / 2 and J / 2.
    auto w1 = subSharpenBlock(0.5f, 1.0f);
    const double K = 9998.0 / 131070.0, J = 29996.0 / 131070.0;
    const double f = 0.5 + 0.5 * (l - K) / ((J + 0.5 - K) * (l + 0.001));
    EXPECT_NEAR(runDriver(VX_calcPixelSubSharpen, pic, 3, 3, w1.get())[12], 30000.0 * f, 1.0);
}

TEST(MinMaxSubSharpen, ProductsAreHeldToTheSixteenBitRange)
{
    struct Case {
        uint16_t centre, around;
        float strength;
        int want;
        const char* what;
    };
    const Case cases[] = {
        {60000, 0, 3.0f, 65535, "a product above 65535 is capped"},
        {1000, 60000, 3.0f, 0, "a negative factor gives 0, not a wrapped value"},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> g(9, c.around);
        g[4] = c.centre;
        auto p = subSharpenBlock(c.strength, 1.0f);
        EXPECT_EQ(runDriver(VX_calcPixelSubSharpen, greyPicture(3, 3, g), 3, 3, p.get())[12], c.want) << c.what;
    }
}

TEST(MinMaxSubSharpen, RegionShapesInPlaceAndThreads)
{
    const int w = 40, h = 30;
    const Picture noise = noisePicture(w, h, 11, 30000, 20000);
    auto p = subSharpenBlock(0.6f, 0.5f);
    const Picture plain = runDriver(VX_calcPixelSubSharpen, noise, w, h, p.get());
    EXPECT_NE(plain, noise);
    auto shaped = subSharpenBlock(0.6f, 0.5f);
    centreShape(*shaped, 2);
    const Picture s = runDriver(VX_calcPixelSubSharpen, noise, w, h, shaped.get());
    EXPECT_EQ(s[0], noise[0]) << "outside the shapes the source value itself";
    const size_t c = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_EQ(s[c], plain[c]);

    const AsEntryPoint entry;
    ThreadCount one(1);
    Picture inPlace = noise;
    EXPECT_EQ(VX_calcPixelSubSharpen(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), VX_SUCCESS);
    EXPECT_EQ(inPlace, plain);
    ThreadCount four(4);
    EXPECT_EQ(runDriver(VX_calcPixelSubSharpen, noise, w, h, p.get()), plain);
}

TEST(MinMaxSharpen, RunByNameAndBadInput)
{
    const int w = 9, h = 7;
    const Picture noise = noisePicture(w, h, 2, 30000, 20000);
    for (const char* name : {"VX_calcPixelSharpen", "VX_calcPixelSubSharpen"}) {
        auto p = subSharpenBlock(0.5f, 0.5f); // row 1 doubles as Sharpen's curve: values 0 keep it off
        flatSpline(*p, 1);
        p->p[2][1] = 100.0f;
        Picture src = noise, dst(noise.size(), 7);
        EXPECT_EQ(VX_UI_executeKernel(name, w, h, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0), VX_SUCCESS)
            << name;
        EXPECT_NE(dst, Picture(noise.size(), 7)) << name;
        EXPECT_EQ(VX_UI_executeKernel(name, w, h, nullptr, dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0), VX_ZEROPOINTER);
    }
    Picture src = noise, dst(noise.size());
    auto p = sharpenBlock(0.5f);
    EXPECT_NE(VX_UI_executeKernel("VX_calcPixelSharpenX", w, h, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0),
              VX_SUCCESS);
    const AsEntryPoint entry;
    EXPECT_EQ(VX_calcPixelSharpen(w, h, src.data(), nullptr, 6, 6, p.get()), VX_ZEROPOINTER);
    EXPECT_EQ(VX_calcPixelSubSharpen(w, h, src.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER);
}

} // namespace

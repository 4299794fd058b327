/*
 * Tests the steps that work on whole masks, then the operators run by name with the effect-mask
 * buffer around them. The step tests compare inversion, merging, blending and blurring with small
 * tables or with the engine's lower-level blur calls. In the operator tests a run writes the
 * working mask, which narrows the final mask by taking the smaller value per pixel and
 * normalising. An ordinary operator's result is then blended with the picture snapshot through
 * that final mask. The buffer must therefore exist at the picture's size before a mask operator
 * runs, and the caller must refresh the snapshot after each step.
 */
#include "mask_fixture.h"
#include "picture_files.h"

#include "../../lookpictures.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace
{

using namespace masktest;

// A picture with a smooth diagonal luminance ramp and a little structure.
std::vector<uint16_t> rampPicture(int w, int h)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* c = &p[(size_t(y) * w + x) * 3];
            // The mean of both ramps runs from 0 at the top left to 65535 at the bottom right, so
            // the full range occurs. The lower limit of 1 on the divisors lets pictures one pixel
            // wide or high through without a division by zero.
            const int v = (x * 65535 / std::max(1, w - 1) + y * 65535 / std::max(1, h - 1)) / 2;
            c[0] = uint16_t(v);
            c[1] = uint16_t(std::max(0, v - ((x * 7 + y * 3) % 11) * 400));
            c[2] = uint16_t(65535 - v);
        }
    return p;
}

// ---------------------------------------------------------------- mask steps

TEST(MaskSteps, InvertAndToFinal)
{
    const AsEntryPoint entry;
    const Mask m = {0, 1, 32768, 65535, 4, 60000};
    for (int threads : {1, 8}) {
        VX_idealThreadCount = threads;
        struct Case {
            int flag;
            Mask expected;
        };
        // Inversion is 65535 - v, for example 60000 becomes 5535. The flag -1 shows that any value
        // other than 0 inverts, not just 1.
        for (const Case& c : {Case{0, m}, Case{1, {65535, 65534, 32767, 0, 65531, 5535}},
                              Case{-1, {65535, 65534, 32767, 0, 65531, 5535}}}) {
            Mask out = m;
            VX_Mask_Invert(out.data(), 2, 3, c.flag, nullptr);
            EXPECT_EQ(out, c.expected) << "flag " << c.flag << ", " << threads << " threads";
        }
        // Merging keeps the smaller value per pixel, so a final mask can only be narrowed. The
        // pairs cover both directions: 10 against 0 gives 0, while 1 against 60000 stays 1.
        Mask fin = {10, 0, 65535, 65535, 5, 1};
        VX_Mask_ToFinal(fin.data(), m.data(), 3, 2, nullptr);
        EXPECT_EQ(fin, (Mask{0, 0, 32768, 65535, 4, 1}));
    }
    // Null masks and empty sizes do nothing.
    Mask out = m;
    VX_Mask_Invert(nullptr, 2, 3, 1, nullptr);
    VX_Mask_Invert(out.data(), 0, 3, 1, nullptr);
    VX_Mask_ToFinal(out.data(), nullptr, 2, 3, nullptr);
    VX_Mask_ToFinal(nullptr, m.data(), 2, 3, nullptr);
    EXPECT_EQ(out, m);
}

TEST(MaskSteps, BlendThroughTheMask)
{
    // Per pixel: unprocessed, processed, mask.
    struct Case {
        uint16_t u, p, m, expected;
    };
    // The mask is reduced to a weight m = mask >> 2, at most 16383 out of 16384, so one part of
    // the unprocessed value remains even at full effect: 1000 and 60000 give 59996. Mask values 0
    // to 3 all have weight 0 and keep the unprocessed pixel exactly, and 4 is the first value with
    // any effect.
    const Case cases[] = {
        {1000, 60000, 0, 1000},                                       // no effect: before the operator
        {1000, 60000, 65532, uint16_t((1000 + 16383 * 60000) >> 14)}, // normalised full effect
        {1000, 60000, 65535, uint16_t((1000 + 16383 * 60000) >> 14)},
        {0, 65535, 32768, 32767}, // m = 8192: half
        {65535, 0, 3, 65535},     // m = 0
        {65535, 0, 4, 65531},     // m = 1
    };
    const int n = int(std::size(cases));
    std::vector<uint16_t> u(size_t(n) * 3), p(size_t(n) * 3), expected(size_t(n) * 3);
    Mask m(n);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k) {
            u[3 * i + k] = cases[i].u;
            p[3 * i + k] = cases[i].p;
            expected[3 * i + k] = cases[i].expected;
        }
        m[i] = cases[i].m;
    }
    for (int threads : {1, 8}) {
        VX_idealThreadCount = threads;
        // The blend works in place: the buffer goes in with the processed picture and comes out
        // with the mixture.
        std::vector<uint16_t> out = p;
        VX_MT_BlendMaskToImage(1, n, u.data(), out.data(), m.data());
        EXPECT_EQ(out, expected) << threads << " threads";
    }
    // Each call lacks one input or has a width of 0, so the processed picture must stay as it was.
    std::vector<uint16_t> out = p;
    VX_MT_BlendMaskToImage(1, n, nullptr, out.data(), m.data());
    VX_MT_BlendMaskToImage(1, n, u.data(), out.data(), nullptr);
    VX_MT_BlendMaskToImage(1, n, u.data(), nullptr, m.data());
    VX_MT_BlendMaskToImage(0, n, u.data(), out.data(), m.data());
    EXPECT_EQ(out, p);
}

TEST(MaskSteps, BlurRadiusDecidesPassesAndEdges)
{
    const AsEntryPoint entry;
    const int w = 23, h = 17;
    // Scattered values instead of a smooth ramp, so that a different radius, number of passes or
    // edge treatment shows up in the result.
    const Mask start = [&] {
        Mask m(size_t(w) * h);
        for (size_t i = 0; i < m.size(); ++i)
            m[i] = uint16_t((i * 7919) % 65536);
        return m;
    }();
    auto mtBlur = [&](int k, int passes) {
        Mask m = start;
        VX_MT_BlurUnsignedShortBufferKernelSize(k, passes, w, h, m.data(), m.data(), 2, 2);
        return m;
    };
    // The reference for panoramas. This blur takes its kernel size and number of passes from the
    // first two rows of a parameter block rather than as arguments.
    auto wrapBlur = [&](float k, float passes) {
        Mask m = start;
        auto p = std::make_unique<VX_Params>();
        std::memset(p.get(), 0, sizeof(VX_Params));
        p->p[0][0] = k;
        p->p[1][0] = passes;
        VX_BlurUnsignedShortBufferNoClip(w, h, m.data(), m.data(), 2, 2, p.get());
        return m;
    };
    struct Case {
        float radius;
        int panorama;
        Mask expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The fraction of the radius is dropped, so 5.9 blurs like 5. Exactly 1 means one pass, while
    // 1.5 has the same kernel size 1 but two passes. Below 1, negative or NaN leaves the mask
    // alone, with or without panorama mode.
    const Case cases[] = {
        {0.5f, 0, start},          {0.999f, 0, start},        {nan, 0, start},         {-4.0f, 0, start},
        {1.0f, 0, mtBlur(1, 1)},   {1.5f, 0, mtBlur(1, 2)},   {5.0f, 0, mtBlur(5, 2)}, {5.9f, 0, mtBlur(5, 2)},
        {5.0f, 1, wrapBlur(5, 2)}, {1.0f, 1, wrapBlur(1, 1)}, {nan, 1, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << ", panorama " << c.panorama);
        PanoramaMode pano(c.panorama);
        Mask m = start;
        VX_Mask_Blur(m.data(), w, h, c.radius);
        EXPECT_EQ(m, c.expected);
        Mask work(m.size());
        Mask n = start;
        VX_Mask_BlurNoAlloc(n.data(), w, h, work.data(), c.radius);
        // For the plain radii 1.5, 5.0 and 5.9 the variant with a caller's work buffer is run but
        // not compared. The other cases must match the same expected mask.
        if (c.panorama || c.radius <= 1.0f || std::isnan(c.radius)) {
            EXPECT_EQ(n, c.expected);
        }
    }
    EXPECT_NE(mtBlur(5, 2), wrapBlur(5, 2)); // the edges do differ
    // A huge radius is limited by the picture, also around a panorama.
    Mask m = start;
    // Without panorama mode the test only needs this call to return; the result is not compared.
    VX_Mask_Blur(m.data(), w, h, 1.0e30f);
    {
        PanoramaMode pano(1);
        // The mask was already blurred above, so it has to be reset before the comparison. Radii
        // of 1e30 and 1e9 must end in the same mask, because both lie far beyond the picture's
        // size.
        m = start;
        VX_Mask_Blur(m.data(), w, h, 1.0e30f);
        EXPECT_EQ(m, wrapBlur(1.0e9f, 2));
    }
    VX_Mask_Blur(nullptr, w, h, 3.0f);
}

// ---------------------------------------------------------------- the operator run

class MaskPipeline : public MaskOperatorTest
{
};

TEST_F(MaskPipeline, EveryMaskNameRunsByNameOnTheCpu)
{
    const int w = 12, h = 9;
    for (const char* k : kKernels) {
        SCOPED_TRACE(k);
        EXPECT_EQ(VX_UI_checkKernelIsMask(k), 1);
        EXPECT_EQ(VX_UI_checkKernelForcesCPU(k), 1);
        fresh(w, h);
        auto pic = rampPicture(w, h);
        auto p = defaults(k);
        EXPECT_EQ(run(k, w, h, pic, p.get()), VX_SUCCESS);
    }
    EXPECT_EQ(VX_UI_checkKernelIsMask("VX_calcPixelMaskRemove"), 1);
    auto pic = rampPicture(w, h);
    auto p = defaults("VX_calcPixelMaskLuminance");
    // The name has to match as a whole. One letter added to a valid name is as unknown as an
    // invented one.
    EXPECT_EQ(run("VX_calcPixelMaskLuminanceX", w, h, pic, p.get()), VX_NOKERNEL);
    EXPECT_EQ(run("VX_calcPixelMaskWhatever", w, h, pic, p.get()), VX_NOKERNEL);
}

TEST_F(MaskPipeline, CatalogueDefaultsLeaveThePictureUnchanged)
{
    const int w = 40, h = 30;
    for (const char* k : kKernels) {
        SCOPED_TRACE(k);
        fresh(w, h);
        const auto before = rampPicture(w, h);
        auto pic = before;
        auto p = defaults(k);
        ASSERT_EQ(run(k, w, h, pic, p.get()), VX_SUCCESS);
        EXPECT_EQ(pic, before);
        // The first mask operator's mask becomes the final mask, normalised onto 0..65532
        // (NonDetail inverts it afterwards).
        const Mask fin = finalMask(w, h);
        const bool inverted = std::string(k) == "VX_calcPixelMaskNonDetail";
        // Inversion turns 0..65532 into 3..65535, which is why NonDetail has its own limits: its
        // maximum of 65535 comes from a pixel that was 0 before.
        EXPECT_EQ(*std::max_element(fin.begin(), fin.end()), inverted ? 65535 : 65532);
        EXPECT_GE(*std::min_element(fin.begin(), fin.end()), inverted ? 3 : 0);
    }
}

// The working mask after a run equals the run without smoothing, blurred as
// the radius asks and normalised again.
TEST_F(MaskPipeline, SmoothingRadiusFollowsControlAndPreviewScale)
{
    const AsEntryPoint entry;
    const int w = 60, h = 40;
    const auto picture = testpics::pattern(w, h, 3);
    // Each run starts from a fresh buffer and a new copy of the picture, so the results do not
    // build on each other. The checks inside are EXPECT because a fatal assertion cannot be used
    // in a function that returns a value.
    auto runWith = [&](float smooth, float psf) {
        fresh(w, h);
        auto pic = picture;
        auto p = defaults("VX_calcPixelMaskLuminance");
        p->p[1][0] = smooth;
        p->previewscalingfactor = psf;
        EXPECT_EQ(run("VX_calcPixelMaskLuminance", w, h, pic, p.get()), VX_SUCCESS);
        return workMask(w, h);
    };
    const Mask unsmoothed = runWith(0.0f, 1.0f);
    // Starts from the mask of a run without smoothing. Blurring pulls the extremes towards the
    // middle, so the result is stretched onto the full range once more.
    auto expected = [&](int k, int passes) {
        Mask m = unsmoothed;
        VX_MT_BlurUnsignedShortBufferKernelSize(k, passes, w, h, m.data(), m.data(), 2, 2);
        VX_Mask_Normalize(m.data(), w, h, nullptr);
        return m;
    };
    // The radius is the control times 50 times the preview scale: 0.10 at scale 0.1 gives 0.5,
    // which is below 1 and does nothing. At scale 0.5 it gives 2.5, which is cut to 2.
    EXPECT_EQ(runWith(0.10f, 0.1f), unsmoothed); // radius 0.5
    EXPECT_EQ(runWith(std::numeric_limits<float>::quiet_NaN(), 1.0f), unsmoothed);
    EXPECT_EQ(runWith(-1.0f, 1.0f), unsmoothed);
    EXPECT_EQ(runWith(0.02f, 1.0f), expected(1, 1)); // radius exactly 1: one pass
    EXPECT_EQ(runWith(0.10f, 1.0f), expected(5, 2)); // catalogue default: radius 5, two passes
    EXPECT_EQ(runWith(0.10f, 0.5f), expected(2, 2));
    // For a huge control only the completed run and the size of the mask are checked, not its
    // contents.
    const Mask huge = runWith(1.0e30f, 1.0f);
    EXPECT_EQ(huge.size(), size_t(w) * h);
}

TEST_F(MaskPipeline, InvertAndShowControls)
{
    const int w = 30, h = 20;
    const auto picture = rampPicture(w, h);
    // Returns the final mask and hands the picture back through the reference, since the show
    // control changes the picture and the invert control changes the mask.
    auto runWith = [&](float invert, float show, std::vector<uint16_t>& pic) {
        fresh(w, h);
        pic = picture;
        auto p = defaults("VX_calcPixelMaskShadows");
        p->p[3][0] = invert;
        p->p[4][0] = show;
        EXPECT_EQ(run("VX_calcPixelMaskShadows", w, h, pic, p.get()), VX_SUCCESS);
        return finalMask(w, h);
    };
    std::vector<uint16_t> pic;
    const Mask plain = runWith(0.0f, 0.0f, pic);
    // Inverting 0..65532 gives 3..65535. The span is still 65532, so stretching only subtracts 3
    // and the result is exactly 65532 - v.
    Mask inverted = plain;
    for (auto& v : inverted)
        v = uint16_t(65532 - v); // inverted, then stretched again onto 0..65532
    EXPECT_EQ(runWith(0.59f, 0.0f, pic), plain);
    EXPECT_EQ(runWith(0.6f, 0.0f, pic), inverted);
    EXPECT_EQ(runWith(1.0f, 0.0f, pic), inverted);
    // The threshold is 0.6 itself. NaN fails the comparison and counts as not inverted.
    EXPECT_EQ(runWith(std::numeric_limits<float>::quiet_NaN(), 0.0f, pic), plain);

    // Show weight trunc(v * 16384): 2 draws nothing, 3 does, 16384 shows the grey mask.
    runWith(0.0f, 2.0f / 16384.0f, pic);
    EXPECT_EQ(pic, picture);
    runWith(0.0f, 2.9f / 16384.0f, pic);
    EXPECT_EQ(pic, picture);
    runWith(0.0f, 3.0f / 16384.0f, pic);
    EXPECT_NE(pic, picture);
    // Values above 1 are limited to the full weight, so they look the same as 1: all three
    // channels carry the final mask, give or take one step.
    for (float show : {1.0f, 7.0f, 1.0e30f}) {
        const Mask m = runWith(0.0f, show, pic);
        for (size_t i = 0; i < m.size(); ++i)
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(pic[3 * i + k], m[i], 1) << i;
    }
    for (float show : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        runWith(0.0f, show, pic);
        EXPECT_EQ(pic, picture);
    }
}

// The pipeline's side of the contract, played by hand.
TEST_F(MaskPipeline, PipelineContractByHand)
{
    const AsEntryPoint entry;
    const int w = 32, h = 24;
    auto picture = rampPicture(w, h);

    // 1. A mask operator: create at the picture size, run, refresh the snapshot.
    ASSERT_EQ(VX_FXMaskBufferCreate(w, h), VX_SUCCESS);
    auto p = defaults("VX_calcPixelMaskHighlights");
    ASSERT_EQ(run("VX_calcPixelMaskHighlights", w, h, picture, p.get()), VX_SUCCESS);
    ASSERT_EQ(VX_FXMaskBufferGetWidth(), w);
    // The snapshot holds the picture before the next operator. The blend in step 2 takes its
    // unprocessed pixels from here.
    std::copy(picture.begin(), picture.end(), VX_FXMaskBufferGetImage());
    const Mask fin = finalMask(w, h);
    ASSERT_EQ(*std::min_element(fin.begin(), fin.end()), 0);
    ASSERT_EQ(*std::max_element(fin.begin(), fin.end()), 65532);

    // 2. An ordinary operator (here: the negative), blended back through the final mask.
    const auto before = picture;
    for (auto& v : picture)
        v = uint16_t(65535 - v);
    VX_MT_BlendMaskToImage(w, h, VX_FXMaskBufferGetImage(), picture.data(), VX_FXMaskBufferGetMask());
    for (size_t i = 0; i < fin.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            // Recomputes the blend from the saved picture. A mask of 0 must give back the old
            // pixel exactly, while the normalised maximum 65532 has weight 16383 and still keeps
            // one part in 16384 of it.
            const int u = before[3 * i + k], q = 65535 - u, m = fin[i] >> 2;
            ASSERT_EQ(picture[3 * i + k], (u * (16384 - m) + q * m) >> 14) << i;
            if (fin[i] == 0) {
                ASSERT_EQ(picture[3 * i + k], u);
            }
            if (fin[i] == 65532) {
                ASSERT_EQ(picture[3 * i + k], (u + 16383 * q) >> 14);
            }
        }
    // The blended picture becomes the new starting point. With an old snapshot, a later blend
    // would bring back pixels from before the negative.
    std::copy(picture.begin(), picture.end(), VX_FXMaskBufferGetImage());

    // 3. A second mask operator keeps the buffer (whatever size is asked) and narrows the final mask.
    VX_FXMaskBufferCreate(w * 2, h);
    // That this run succeeds at the old size shows the wider request did not replace the buffer; a
    // buffer of another size would be refused.
    auto p2 = defaults("VX_calcPixelMaskMidtones");
    p2->p[1][0] = 0.0f;
    ASSERT_EQ(run("VX_calcPixelMaskMidtones", w, h, picture, p2.get()), VX_SUCCESS);
    // The final mask must be the smaller of its earlier value and the new working mask, pixel by
    // pixel, and then be normalised again.
    Mask expected = fin;
    const Mask work = workMask(w, h);
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = std::min(expected[i], work[i]);
    VX_Mask_Normalize(expected.data(), w, h, nullptr);
    EXPECT_EQ(finalMask(w, h), expected);

    // 4. The removal frees the buffer; a later mask operator starts from 65535 again.
    ASSERT_EQ(run("VX_calcPixelMaskRemove", w, h, picture, nullptr), VX_SUCCESS);
    EXPECT_EQ(VX_FXMaskBufferGetMask(), nullptr);
    EXPECT_EQ(VX_FXMaskBufferGetWidth(), 0);
    // Removing a second time, with no buffer left, still reports success.
    EXPECT_EQ(VX_calcPixelMaskRemove(w, h, picture.data(), picture.data(), 6, 6), VX_SUCCESS);
    ASSERT_EQ(VX_FXMaskBufferCreate(w, h), VX_SUCCESS);
    ASSERT_EQ(run("VX_calcPixelMaskMidtones", w, h, picture, p2.get()), VX_SUCCESS);
    // Against a fresh 65535 the smaller value is the working mask itself. It is already
    // normalised, so the two masks are equal.
    EXPECT_EQ(finalMask(w, h), workMask(w, h));
}

TEST_F(MaskPipeline, MissingOrForeignBufferIsAZeroPointer)
{
    const int w = 16, h = 8;
    const auto picture = rampPicture(w, h);
    auto p = defaults("VX_calcPixelMaskLuminance");
    p->p[4][0] = 1.0f; // would draw the mask
    auto pic = picture;
    for (const char* k : kKernels)
        EXPECT_EQ(run(k, w, h, pic, p.get()), VX_ZEROPOINTER) << k;
    EXPECT_EQ(pic, picture);

    // A buffer made for another picture: nothing is read or written.
    struct Size {
        int w, h;
    };
    // The swapped size has the same number of pixels, so comparing only the pixel count would let
    // it pass. Width and height must each match.
    for (const Size s : {Size{w, h + 1}, Size{w + 1, h}, Size{h, w}}) {
        fresh(s.w, s.h);
        const Mask fin = finalMask(s.w, s.h);
        const Mask work = workMask(s.w, s.h);
        for (const char* k : kKernels)
            EXPECT_EQ(run(k, w, h, pic, p.get()), VX_ZEROPOINTER) << k;
        EXPECT_EQ(pic, picture);
        EXPECT_EQ(finalMask(s.w, s.h), fin);
        EXPECT_EQ(workMask(s.w, s.h), work);
    }

    // Null pictures and blocks.
    fresh(w, h);
    EXPECT_EQ(VX_UI_executeKernel("VX_calcPixelMaskLuminance", w, h, nullptr, pic.data(), 6, 0, 0, 6, p.get(), -1),
              VX_ZEROPOINTER);
    EXPECT_EQ(VX_calcPixelMaskLuminance(w, h, pic.data(), nullptr, 6, 6, p.get()), VX_ZEROPOINTER);
    EXPECT_EQ(VX_calcPixelMaskShadows(w, h, pic.data(), pic.data(), 6, 6, nullptr), VX_ZEROPOINTER);
    // The refused calls must return before touching the masks, so the final mask still holds the
    // 65535 of a fresh buffer.
    EXPECT_EQ(finalMask(w, h), Mask(size_t(w) * h, 65535));
    EXPECT_EQ(pic, picture);
}

TEST_F(MaskPipeline, TinyPicturesAndWildControls)
{
    struct Size {
        int w, h;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float wild[] = {nan, -1.0f, -1.0e30f, 1.0e30f, std::numeric_limits<float>::infinity()};
    for (const Size s : {Size{1, 1}, Size{1, 7}, Size{7, 1}, Size{2, 2}})
        for (const char* k : kKernels)
            for (float v : wild) {
                SCOPED_TRACE(testing::Message() << k << " " << s.w << "x" << s.h << " control " << v);
                fresh(s.w, s.h);
                auto pic = testpics::pattern(s.w, s.h, 11);
                auto p = defaults(k);
                // One extreme value goes into the first column of all rows, the whole curve, the
                // reference colour and the preview scale, so it reaches smoothing, invert and show
                // together. Only success and an intact buffer are required: finalMask() would
                // return an empty mask if the buffer were gone.
                for (int row = 0; row < 6; ++row)
                    p->p[row][0] = v;
                for (int i = 0; i < 12; ++i)
                    p->p[4][i] = v; // the Gradation curve
                p->p[5][2] = p->p[5][3] = p->p[5][4] = v;
                p->previewscalingfactor = v;
                ASSERT_EQ(run(k, s.w, s.h, pic, p.get()), VX_SUCCESS);
                const Mask fin = finalMask(s.w, s.h);
                ASSERT_EQ(fin.size(), size_t(s.w) * s.h);
            }
}

// The bands only split the work: any thread count gives the same masks.
TEST_F(MaskPipeline, ThreadCountDoesNotChangeTheMasks)
{
    const int w = 45, h = 37;
    const auto picture = testpics::pattern(w, h, 5);
    for (int adaptive : {0, 0x100})
        for (const char* k : kKernels) {
            SCOPED_TRACE(testing::Message() << k << ", adaptive " << adaptive);
            AdaptiveMode mode(adaptive);
            std::vector<Mask> finals, works;
            std::vector<std::vector<uint16_t>> pictures;
            // The picture has 37 rows, so 40 threads also outnumber the rows. The run with one
            // thread comes first and is the reference for the others.
            for (int threads : {1, 4, 8, 40}) { // 40: more bands than the 32 minimum and maximum slots
                VX_idealThreadCount = threads;
                fresh(w, h);
                auto pic = picture;
                auto p = defaults(k);
                // The show row differs between kernels, for instance 5 for MinMax and 3 for
                // Gradation. At half weight the mask is mixed into the picture, so the drawing
                // step is compared as well.
                p->p[rowsOf(k).show][0] = 0.5f;
                ASSERT_EQ(run(k, w, h, pic, p.get()), VX_SUCCESS);
                finals.push_back(finalMask(w, h));
                works.push_back(workMask(w, h));
                pictures.push_back(pic);
            }
            for (size_t i = 1; i < finals.size(); ++i) {
                EXPECT_EQ(finals[i], finals[0]);
                EXPECT_EQ(works[i], works[0]);
                EXPECT_EQ(pictures[i], pictures[0]);
            }
        }
}

// A real panorama: Shadows then Highlights, the final mask written as a 16-bit PNG.
TEST_F(MaskPipeline, VeniceShadowsThenHighlightsAsPng)
{
    int w = 0, h = 0;
    std::vector<uint16_t> pic = testpics::loadRadianceRgb48(testDataPath("hdr/venice.exr"), w, h);
    ASSERT_FALSE(pic.empty());

    PanoramaMode pano(1);
    fresh(w, h);
    auto shadows = defaults("VX_calcPixelMaskShadows");
    auto highlights = defaults("VX_calcPixelMaskHighlights");
    // Strength 0.9 lowers the shaping exponent to about 0.36, which lifts a criterion of 0.1 to
    // about 0.44.
    highlights->p[0][0] = 0.9f; // generous, so both masks overlap somewhere
    shadows->p[0][0] = 0.9f;
    ASSERT_EQ(run("VX_calcPixelMaskShadows", w, h, pic, shadows.get()), VX_SUCCESS);
    // Kept so that the test can show the second operator really changed the final mask.
    const Mask afterShadows = finalMask(w, h);
    ASSERT_EQ(run("VX_calcPixelMaskHighlights", w, h, pic, highlights.get()), VX_SUCCESS);
    const Mask fin = finalMask(w, h);
    EXPECT_EQ(*std::max_element(fin.begin(), fin.end()), 65532);
    EXPECT_EQ(*std::min_element(fin.begin(), fin.end()), 0);
    EXPECT_NE(fin, afterShadows);

    const CLookPictures pictures;
    const std::string path = pictures.path("venice-shadows-highlights.png");
    FIBITMAP* png = FreeImage_AllocateT(FIT_UINT16, w, h);
    ASSERT_NE(png, nullptr);
    // FreeImage stores the bottom row first, so row y goes to scan line h - 1 - y. Copying row by
    // row also respects any padding at the end of a scan line.
    for (int y = 0; y < h; ++y)
        std::copy_n(&fin[size_t(y) * w], w, reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(png, h - 1 - y)));
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, png, path.c_str(), 0));
    FreeImage_Unload(png);

    // Reading the file back checks that the depth is still 16 bits and that no value changed,
    // using the same row flip as for writing.
    FIBITMAP* back = FreeImage_Load(FIF_PNG, path.c_str(), 0);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(back), FIT_UINT16);
    for (int y = 0; y < h; ++y)
        ASSERT_TRUE(std::equal(fin.begin() + ptrdiff_t(y) * w, fin.begin() + ptrdiff_t(y + 1) * w,
                               reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(back, h - 1 - y))))
            << "row " << y;
    FreeImage_Unload(back);
    std::filesystem::remove(path);
}

} // namespace

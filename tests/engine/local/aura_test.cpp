/*
 * Checks the aura operator against a slow calculation written out by hand, and checks what it
 * leaves in its parameter block. auraBlock fills the block, reference rebuilds the expected
 * picture, and the tests run the operator through its driver, by kernel name and through the
 * iteration form on caller-owned buffers. The direct driver rewrites the block it is given, so the
 * tests copy the block first wherever they need the old values again.
 */
#include "analysis/VX_statistics.h"
#include "image/VX_blur.h"
#include "soft_fixture.h"
#include "tone/VX_calc_tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace localtest;
using namespace softtest;

namespace
{

// This is 1 / 65535, which maps a 16-bit value to the range 0 to 1.
const float kInv = 1.52590219e-05f;

std::unique_ptr<VX_Params> auraBlock(float radius, float intensity, float darken)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = intensity;
    p->p[2][0] = darken;
    combo(*p, 3, 0.0f, 100.0f);
    // values of the region-shape row that make no shape
    p->p[4][3] = 0.25f;
    // An entry far along the row lets BlockAfterwardsAndByName see that the whole row is carried
    // over, not just its first values.
    p->p[4][100] = 0.5f;
    return p;
}

// The main pass by hand, then the engine's black and white point from its range.
Picture reference(const Picture& src, int w, int h, float radius, float I, float darken)
{
    const AsEntryPoint entry;
    const int m = VX_GaussSmoothRadius(radius, w, h);
    Picture in = src, blurred(src.size());
    EXPECT_EQ(VX_MT_BlurUnsignedShort3BufferKernelSize(m, 4, w, h, in.data(), blurred.data(), 6, 6), 0);
    // Darken 0 gives gamma 1 and leaves the picture alone; 0.3 gives 1.9 and 1 gives 4.
    const float gamma = 1.0f + 3.0f * darken;
    Picture out(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const float g = powf(float(src[i]) * kInv, gamma);
        const float b = float(blurred[i]) * kInv;
        const float r = g + ((1.0f - (1.0f - g) * (1.0f - b)) - g) * I;
        out[i] = r < 0.0f ? 0 : (r > 1.0f ? 65535 : uint16_t(r * 65535.0f));
    }
    auto q = std::make_unique<VX_Params>(VX_Params{});
    q->p[0][1] = 100.0f;
    // The range must be measured before the next call, which stretches out in place using this
    // block.
    VX_UI_GetMinMaxLuminance(out.data(), &q->lummin, &q->lummax, float(w), float(h));
    EXPECT_EQ(VX_calcPixelautomaticbwpoint(w, h, out.data(), out.data(), 6, 6, q.get()), 0);
    return out;
}

TEST(GaussAura, ScreenOfTheBlurredCopyThenTheStretch)
{
    const int w = 64, h = 48;
    const Picture src = noisePicture(w, h, 14, 25000, 20000);
    struct Case {
        float r, I, k;
    };
    // The cases include an intensity above 1, a zero radius with full darkening, and zero
    // intensity, where only the stretch should matter.
    for (const Case& c :
         {Case{0.2f, 0.5f, 0.0f}, Case{0.5f, 1.5f, 0.3f}, Case{0.0f, 0.7f, 1.0f}, Case{0.3f, 0.0f, 0.0f}}) {
        auto p = auraBlock(c.r, c.I, c.k);
        const Picture out = runDriver(VX_calcPixelGaussAura, src, w, h, p.get());
        EXPECT_LE(maxDiff(out, reference(src, w, h, c.r, c.I, c.k)), 1) << c.r << " " << c.I << " " << c.k;
    }
}

TEST(GaussAura, BlockAfterwardsAndByName)
{
    const int w = 40, h = 30;
    const Picture src = noisePicture(w, h, 2, 30000, 20000);
    auto p = auraBlock(0.3f, 0.8f, 0.2f);
    const auto before = *p;
    // by name the stack's block stays as it was
    Picture byName(src.size());
    Picture in = src;
    ASSERT_EQ(
        VX_UI_executeKernel("VX_calcPixelGaussAura", w, h, in.data(), byName.data(), 6, 0.0f, 1.0f, 6, p.get(), 0), 0);
    // This must come before the direct run below, which changes p.
    EXPECT_EQ(std::memcmp(p.get(), &before, sizeof(VX_Params)), 0);

    const Picture out = runDriver(VX_calcPixelGaussAura, src, w, h, p.get());
    EXPECT_EQ(out, byName);
    EXPECT_EQ(p->p[0][0], 0.0f);
    EXPECT_EQ(p->p[0][1], 100.0f);
    for (int k = 0; k < 11; ++k)
        for (int i = 0; i < 256; ++i) {
            // Row 4 of the old block ends up in row 1, so 0.25 is expected at [1][3] and 0.5 at
            // [1][100]. Row 0 holds 0 and 100, and everything else is cleared.
            const float want = k == 1 ? before.p[4][i] : (k == 0 && i == 1 ? 100.0f : 0.0f);
            ASSERT_EQ(p->p[k][i], want) << k << " " << i;
        }
    // the range of the picture before the stretch
    const Picture expect = reference(src, w, h, 0.3f, 0.8f, 0.2f);
    EXPECT_GT(p->lummax, p->lummin);
    EXPECT_LE(p->lummax, 1.0f);
    EXPECT_LE(maxDiff(out, expect), 1);
}

TEST(GaussAura, IterationFormOnTheCallersBuffers)
{
    const int w = 45, h = 33;
    const size_t n = size_t(w) * h * 3;
    const Picture src = noisePicture(w, h, 6, 30000, 20000);
    auto p = auraBlock(0.25f, 0.6f, 0.1f);
    // Saved before runDriver rewrites p, so that q can start from the same parameters.
    const auto before = *p;
    const Picture byDriver = runDriver(VX_calcPixelGaussAura, src, w, h, p.get());

    Guarded<uint16_t> pic(n), blurred(n), scratch(n);
    std::copy(src.begin(), src.end(), pic.data());
    auto q = std::make_unique<VX_Params>(before);
    const AsEntryPoint entry;
    // a missing buffer: -1, picture and block as they were
    EXPECT_EQ(VX_ITER_calcPixelGaussAura_SoftenIterations(4, w, h, pic.data(), pic.data(), 6, 6, q.get(), nullptr,
                                                          scratch.data()),
              -1);
    EXPECT_EQ(VX_ITER_calcPixelGaussAura_SoftenIterations(4, w, h, pic.data(), pic.data(), 6, 6, q.get(),
                                                          blurred.data(), nullptr),
              -1);
    // The successful call below reuses q and pic, so the two rejected calls must have left both
    // unchanged.
    EXPECT_EQ(std::memcmp(q.get(), &before, sizeof(VX_Params)), 0);
    EXPECT_TRUE(std::equal(src.begin(), src.end(), pic.data()));
    // in place, as the tone mapper runs it
    ASSERT_EQ(VX_ITER_calcPixelGaussAura_SoftenIterations(4, w, h, pic.data(), pic.data(), 6, 6, q.get(),
                                                          blurred.data(), scratch.data()),
              0);
    // No tolerance here: the iteration form has to match the driver exactly.
    EXPECT_TRUE(std::equal(byDriver.begin(), byDriver.end(), pic.data()));
    EXPECT_TRUE(pic.guardsIntact() && blurred.guardsIntact() && scratch.guardsIntact());
    EXPECT_EQ(q->p[0][1], 100.0f);
}

} // namespace

// Operators made faster keep every output pixel: their pictures on a few
// inputs and parameter sets (plain, layer mode, opacity, region shape,
// panorama wrap, colour map) hash to the values stored before the change.
#include "VX_calc.h"
#include "VX_calccl.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "local/local_fixture.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using Picture = std::vector<uint16_t>;

// Pixels are three interleaved 16-bit channels, so pic needs w * h * 3 values, which is 6771 for
// the 61 x 37 picture.
struct Input {
    int w, h;
    Picture pic;
};

// Noise, a smooth ramp with a little noise, and the thin and tiny sizes
// where every edge rule meets.
const std::vector<Input>& inputs()
{
    // Built on the first call and shared by every later run. Both the contents and the order of
    // these pictures enter the stored sums, so adding, dropping or reordering one calls for new
    // sums for every operator.
    static const std::vector<Input> in = [] {
        std::vector<Input> v;
        v.push_back({61, 37, testpics::pattern(61, 37, 7)});
        Picture ramp(size_t(64) * 48 * 3);
        uint32_t seed = 99;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    // The 32-bit arithmetic wraps, which is well defined for unsigned values, so
                    // the noise repeats exactly on each run. The seed advances once per channel
                    // value, so a different loop order gives a different picture.
                    seed = seed * 1664525u + 1013904223u;
                    const int base = 900 * x + 500 * y + 4000 * ch;
                    // The top ten bits of the seed add 0 to 1023. In the last pixel base reaches
                    // 900 * 63 + 500 * 47 + 8000 = 88200, so the limit makes the bright corner a
                    // flat 65535; the cast alone would wrap 88200 to 22664.
                    ramp[(size_t(y) * 64 + x) * 3 + ch] = uint16_t(std::min(65535, base + int(seed >> 22)));
                }
        v.push_back({64, 48, ramp});
        v.push_back({1, 7, testpics::pattern(1, 7, 3)});
        v.push_back({7, 1, testpics::pattern(7, 1, 4)});
        v.push_back({2, 2, testpics::pattern(2, 2, 5)});
        return v;
    }();
    return in;
}

// Ties a kernel name to the parameter rows that runVariant changes. In each entry below the shape
// row directly follows comboRow, and the values assigned by set lie in rows before comboRow.
struct Operator {
    const char* kernel;
    int comboRow; // layer mode and opacity
    int shapeRow; // region shapes
    // Called before runVariant writes the first two values of comboRow and the shape values, so
    // those take precedence over anything set here.
    void (*set)(VX_Params&);
};

// Stores six x, y pairs in the first twelve values of the row, with x at 0, 0.2 up to 1 and y on a
// straight line. With lo 0.3 and hi 1.0 the y values are 0.3, 0.44, 0.58, 0.72, 0.86 and 1.0;
// equal limits give a flat line.
void spline(VX_Params& p, int row, float lo, float hi)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = lo + (hi - lo) * 0.2f * float(i);
    }
}

// Six x, y pairs in the same layout as spline, but bent, so that the result differs from a
// straight line.
void curve(VX_Params& p, int row)
{
    const float pts[12] = {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f};
    std::memcpy(p.p[row], pts, sizeof(pts));
}

const Operator kOperators[] = {
    {"VX_calcPixelDeNoiseMedian", 2, 3, [](VX_Params& p) { p.p[0][0] = 0.7f, spline(p, 1, 0.3f, 1.0f); }},
    {"VX_calcPixelGradationLagrange", 1, 2, [](VX_Params& p) { curve(p, 0); }},
    {"VX_calcPixelLogGradationLagrange", 1, 2, [](VX_Params& p) { curve(p, 0); }},
    {"VX_calcPixelColorGradation", 3, 4,
     [](VX_Params& p) {
         curve(p, 0), curve(p, 1), curve(p, 2);
         // Changes the second point of row 1 from 0.3 to 0.5 and the fourth point of row 2 from
         // 0.7 to 0.6, so the three curves differ. This has to follow the curve calls, which would
         // overwrite it.
         p.p[1][3] = 0.5f, p.p[2][7] = 0.6f;
     }},
    {"VX_calcPixelAdjustLuminance", 8, 9,
     [](VX_Params& p) {
         // Gives the eight rows distinct values from 0.3 to 0.79, so no two rows can be swapped
         // unnoticed in the block.
         for (int k = 0; k < 8; ++k)
             p.p[k][0] = 0.3f + 0.07f * float(k);
     }},
    {"VX_calcPixelSharpen", 2, 3, [](VX_Params& p) { p.p[0][0] = 0.8f, spline(p, 1, 0.5f, 1.0f); }},
    {"VX_calcPixelHSL", 4, 5,
     [](VX_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.45f, spline(p, 3, 0.9f, 0.9f); }},
    {"VX_calcPixelAdjustHSL", 5, 6,
     [](VX_Params& p) {
         p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.45f, p.p[3][0] = 0.5f;
         p.p[4][2] = 0.8f, p.p[4][3] = 0.3f, p.p[4][4] = 0.6f;
     }},
    {"VX_calcPixelDeNoiseVariance", 3, 4,
     [](VX_Params& p) {
         p.p[0][0] = 0.1f, p.p[1][0] = 0.5f, spline(p, 2, 0.4f, 1.0f);
         VX_setKernelSuperquadricTable(5, &p);
     }},
    {"VX_calcPixelDeNoiseHD", 3, 4, [](VX_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 1.0f, spline(p, 2, 0.4f, 1.0f); }},
    {"VX_calcPixelGaussSmooth", 1, 2, [](VX_Params& p) { p.p[0][0] = 0.25f; }},
    {"VX_calcPixelLocalContrast", 3, 4,
     [](VX_Params& p) {
         p.p[0][0] = 0.02f, p.p[1][0] = 0.7f, spline(p, 2, 0.5f, 1.0f);
         VX_setKernelSuperquadricTable(10, &p);
     }},
    {"VX_calcPixelTMfattal", 6, 7,
     [](VX_Params& p) {
         p.p[0][0] = 0.02f, p.p[1][0] = 0.501f, p.p[2][0] = 0.25f, spline(p, 5, 0.8f, 1.0f);
         VX_setKernelSuperquadricTable(10, &p);
     }},
};

// The values index both kVariantNames and Stored::sums, so a new variant goes before VariantCount
// and needs a name and a stored sum at the same position.
enum Variant { Plain, Layer, Opacity, Shape, Panorama, ColourMap, VariantCount };
const char* const kVariantNames[] = {"plain", "layer mode", "opacity", "region shape", "panorama", "colour map"};

// FNV-1a of the outputs of one operator in one variant over every input.
uint64_t runVariant(const Operator& op, Variant variant)
{
    // Both modes are set up before the loop and stay in scope for all inputs; at most one of them
    // is given 1.
    const PanoramaMode pano(variant == Panorama ? 1 : 0);
    const AdaptiveMode adaptive(variant == ColourMap ? 1 : 0);
    uint64_t sum = 0;
    for (const Input& in : inputs()) {
        // A fresh block for each input keeps anything a kernel writes into its parameters from
        // reaching the next run.
        auto p = localtest::hostBlock();
        op.set(*p);
        // Each variant departs from the plain one in a single respect: mode 2 instead of 0, or
        // opacity 60 instead of 100.
        p->p[op.comboRow][0] = variant == Layer ? 2.0f : 0.0f;
        p->p[op.comboRow][1] = variant == Opacity ? 60.0f : 100.0f;
        if (variant == Shape) {
            float* s = p->p[op.shapeRow];
            s[0] = 1, s[1] = 0.2f, s[2] = 0.2f, s[3] = 0, s[4] = 0.5f, s[5] = 1, s[6] = 0.5f, s[7] = 0.5f;
        }
        // The kernel takes a non-const source, so it gets a copy and the shared picture stays
        // intact. Zeroing dst gives any pixel the kernel leaves unwritten a fixed value in the
        // hash.
        Picture src = in.pic, dst(src.size(), 0);
        // ASSERT_EQ can't be used in a function that returns a value, so after a failed call the
        // loop goes on and hashes whatever dst holds.
        EXPECT_EQ(VX_UI_executeKernel(op.kernel, unsigned(in.w), unsigned(in.h), src.data(), dst.data(), 6, 0.0f, 1.0f,
                                      6, p.get(), -1),
                  VX_SUCCESS)
            << op.kernel;
        // Multiplying by 31 before adding makes the sum depend on the order of the inputs;
        // overflow simply wraps at 64 bits. The checksum length is in bytes, two per channel
        // value.
        sum = sum * 31 + testpics::checksum(dst.data(), dst.size() * 2);
    }
    return sum;
}

// Rows are found by kernel name, so their order need not follow kOperators.
struct Stored {
    const char* kernel;
    // One sum per Variant, in enum order. A sum equal to the plain one is an expectation too: the
    // median filter, for example, must give the same pictures with the colour map on.
    uint64_t sums[VariantCount];
};

// Taken before the operators were made faster.
const Stored kStored[] = {
    {"VX_calcPixelDeNoiseMedian",
     {0x384619abd6e843bdull, 0x81d63bef4f3d802aull, 0xbc6d849e17a538ecull, 0xa438b19da87053aeull, 0x43d2b3bfcfaf545eull,
      0x384619abd6e843bdull}},
    {"VX_calcPixelGradationLagrange",
     {0x837eef37f0dd4e2cull, 0xf47212c1af82cbcfull, 0x1c0f36c0adc1b113ull, 0x6b22293549d41df5ull, 0x837eef37f0dd4e2cull,
      0xbaa149bede2fa00bull}},
    {"VX_calcPixelLogGradationLagrange",
     {0x290483bf0eb35d9bull, 0x972e252bc9cb1b9cull, 0xb40b805a8cc0b6b2ull, 0xd29a525d6ee777efull, 0x290483bf0eb35d9bull,
      0xbaa149bede2fa00bull}},
    {"VX_calcPixelColorGradation",
     {0x2aab7903caca605aull, 0x48d7cbbb03a53bcbull, 0x873e347cba84741cull, 0x8f3eb9a737ae6a7bull, 0x2aab7903caca605aull,
      0x2aab7903caca605aull}},
    {"VX_calcPixelAdjustLuminance",
     {0x477e366f0d80217cull, 0x4b7ad90b5f62eb1full, 0xa74095e8fbb2b6abull, 0x0954974282856848ull, 0x477e366f0d80217cull,
      0xbaa149bede2fa00bull}},
    {"VX_calcPixelSharpen",
     {0x6b9f1cbc4e8b377bull, 0xe56bd449a058131cull, 0x3819ae1798c42278ull, 0x836f40d178f89046ull, 0xf1f37338ae351cf2ull,
      0x6b9f1cbc4e8b377bull}},
    {"VX_calcPixelHSL",
     {0x98dd0e5567fc8b8eull, 0x733012ef7be0f3c7ull, 0x703980f096566eb0ull, 0x46235882e96eededull, 0x98dd0e5567fc8b8eull,
      0x98dd0e5567fc8b8eull}},
    {"VX_calcPixelAdjustHSL",
     {0xd92e1b7e53578139ull, 0x984d9b5a4bb8ce89ull, 0x3dce32205ef5a30full, 0x31e78371010f5a8aull, 0xd92e1b7e53578139ull,
      0xd92e1b7e53578139ull}},
    {"VX_calcPixelDeNoiseVariance",
     {0x38657339ee4cc8c0ull, 0x15849a302353af94ull, 0x2ab39b4d7e86a00cull, 0xcf4205b4b7410e6dull, 0x64354eb47a915130ull,
      0x38657339ee4cc8c0ull}},
    {"VX_calcPixelDeNoiseHD",
     {0x7a025298bca72d7cull, 0x2aec3d3da197c08bull, 0x21279369d666a62eull, 0x776687f5f21fbbefull, 0x7a025298bca72d7cull,
      0x7a025298bca72d7cull}},
    {"VX_calcPixelGaussSmooth",
     {0x5dca0972c45167b3ull, 0x5dca0972c45167b3ull, 0x9408c74f813bc9e9ull, 0x36c19421b0266cd4ull, 0x5dca0972c45167b3ull,
      0x5dca0972c45167b3ull}},
    // The colour-map variants of these two were taken with their maps cleared
    // first (they read memory that no one had written before).
    {"VX_calcPixelLocalContrast",
     {0xd937390ebd3a6731ull, 0x5b65e044846e2a54ull, 0x153b5d5bd6c52af1ull, 0xbeaa3d60945dd0d7ull, 0x88d0fdaed4051dafull,
      0x05895a97cb8f7564ull}},
    {"VX_calcPixelTMfattal",
     {0x89c1163c9919261cull, 0xf3410766c815c8b5ull, 0x367b5e5a4b5f02c8ull, 0x79ad2ad76f5b6a14ull, 0x7e89050ad686dfa3ull,
      0xef58519d2ee8282dull}},
};

TEST(OperatorChecksums, OutputsMatchThePicturesStoredBeforeTheSpeedWork)
{
    // A fixed count keeps the number of processor cores out of the comparison.
    const ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> threads(4);
    for (const Operator& op : kOperators) {
        // Stands in for a kernel without a stored row: all its sums are zero, so the variants
        // still run and the row to store gets printed.
        static const Stored missing{};
        const Stored* stored = &missing;
        for (const Stored& s : kStored)
            if (std::strcmp(s.kernel, op.kernel) == 0)
                stored = &s;
        EXPECT_NE(stored, &missing) << op.kernel << " has no stored sums";
        std::string got;
        for (int v = 0; v < VariantCount; ++v) {
            const uint64_t sum = runVariant(op, Variant(v));
            char hex[32];
            // Zero padding keeps all 16 digits; with prefix, suffix and terminator that takes 22
            // of the 32 characters.
            std::snprintf(hex, sizeof(hex), "0x%016" PRIx64 "ull", sum);
            got += (v ? ", " : "") + std::string(hex);
            EXPECT_EQ(sum, stored->sums[v]) << op.kernel << ", " << kVariantNames[v];
        }
        // HasFailure covers the whole test so far, so after the first mismatch the operators that
        // follow print their rows as well. The output has the form of a kStored entry.
        if (::testing::Test::HasFailure())
            std::printf("{\"%s\", {%s}},\n", op.kernel, got.c_str());
    }
}

} // namespace

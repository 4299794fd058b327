#include "VX_calc.h"
#include "picture_files.h"

#include "../../lookpictures.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

namespace
{

using Pic = std::vector<uint16_t>;
using ThreadCount = ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount>;

struct Masks {
    Pic m[4];
    explicit Masks(int w, int h, uint16_t fill = 0)
    {
        for (auto& x : m)
            x.assign(size_t(w) * h, fill);
    }
    void detect(int type, const Pic& src, int w, int h, float smoothing)
    {
        Pic dst(src.size(), 7);
        VX_calcStructureDetection(type, src.data(), dst.data(), w, h, m[0].data(), smoothing, m[1].data(), m[2].data(),
                                  m[3].data());
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << "destination written";
    }
    bool allOf(int k, uint16_t v) const
    {
        return std::all_of(m[k].begin(), m[k].end(), [v](uint16_t x) { return x == v; });
    }
};

} // namespace

TEST(StructureDetection, StructureBufferWrapsAroundTheEdges)
{
    // one bright pixel at (0, 0) of a black 4 x 4 picture
    Pic p = solidPicture(4, 4, 0, 0, 0);
    p[0] = p[1] = p[2] = 40000;
    Pic s(4 * 4 * 5);
    VX_calcStructureBuffer(p.data(), 4, 4, s.data());
    auto at = [&](int x, int y, int k) { return s[(size_t(y) * 4 + x) * 5 + k]; };
    const int L = 40000;
    const uint16_t axial = uint16_t(int(std::sqrt(float(2 * L) * 1.2715851e-6f) * 65535.0f));
    const uint16_t diagonal = uint16_t(int(std::sqrt(float(L) * 1.2715851e-6f) * 65535.0f));
    EXPECT_EQ(at(0, 0, 0), L);
    EXPECT_EQ(at(3, 0, 1), axial);    // left neighbour across the edge
    EXPECT_EQ(at(0, 3, 1), axial);    // top neighbour across the edge
    EXPECT_EQ(at(3, 3, 1), diagonal); // diagonal across both edges
    EXPECT_EQ(at(2, 2, 1), 0);
    // a black pixel's colour direction; a grey one's is 1/sqrt(3)
    EXPECT_EQ(at(2, 2, 2), 37836);
    EXPECT_EQ(at(2, 2, 4), 37836);
    EXPECT_EQ(at(0, 0, 3), uint16_t(int(40000.0f / std::sqrt(3.0f * 40000.0f * 40000.0f) * 65535.0f)));

    Pic view(4 * 4 * 3);
    VX_showStructureLuminance(nullptr, view.data(), 4, 4, s.data());
    EXPECT_EQ(view[0], L);
    EXPECT_EQ(view[2], L);
    VX_showStructureDetail(nullptr, view.data(), 4, 4, s.data());
    EXPECT_EQ(view[3 * 3 + 1], axial);
    VX_showStructureChrominance(nullptr, view.data(), 4, 4, s.data());
    EXPECT_EQ(view[(2 * 4 + 2) * 3], 37836);
}

// Uniform pictures with smoothing 0: which masks each detector fills.
TEST(StructureDetection, UniformPicturesFallIntoTheirMasks)
{
    const struct {
        int type;
        uint16_t r, g, b;
        int masks; // bit k: mask k + 1 all 32767, else all 0
    } cases[] = {
        {1, 0, 65535, 0, 1},          // pure green landscape: c1 about 0.0595
        {9, 26148, 26148, 26148, 2},  // L' + 0.001 = 0.4: M2 only
        {9, 60000, 60000, 60000, 1},  // bright: M1
        {9, 3000, 3000, 3000, 4},     // dark: M3
        {10, 0, 0, 0, 4},             // black is nearly neutral: M3
        {1, 0, 0, 0, 8},              // black landscape: c3 negative, nothing leads: M4
        {7, 2000, 3000, 60000, 2},    // deep blue under the snowy mountain: sky
        {6, 48000, 34000, 27000, 1},  // warm stone in the desert
        {5, 30000, 45000, 14000, 1},  // green forest
        {8, 20000, 20000, 20000, 4},  // flat: detail 0 leads the third class
        {0, 20000, 20000, 20000, 0},  // no detector: every mask 0
        {11, 20000, 20000, 20000, 0}, //
        {-3, 20000, 20000, 20000, 0}, //
    };
    for (const auto& c : cases) {
        const Pic p = solidPicture(6, 5, c.r, c.g, c.b);
        Masks m(6, 5, 0xFFFF);
        m.detect(c.type, p, 6, 5, 0.0f);
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(m.allOf(k, (c.masks >> k) & 1 ? 32767 : 0))
                << "type " << c.type << " colour " << c.r << "," << c.g << "," << c.b << " mask " << k + 1;
    }
}

// Smoothing blurs every mask (NaN counts as 0); the panorama mode blurs across
// the left and right edges.
TEST(StructureDetection, SmoothingAndPanoramaMode)
{
    const int w = 60, h = 20;
    Pic p = solidPicture(w, h, 0, 65535, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 6; ++x)
            p[(size_t(y) * w + x) * 3 + 1] = 0; // black stripe at the left edge: M4
    Masks sharp(w, h), nan(w, h), soft(w, h), pano(w, h);
    sharp.detect(1, p, w, h, 0.0f);
    nan.detect(1, p, w, h, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(sharp.m[0], nan.m[0]);
    EXPECT_EQ(sharp.m[0][size_t(5) * w + 10], 32767);
    soft.detect(1, p, w, h, 1.0f); // k = 60 x 0.48 x 0.5 = 14.4
    const uint16_t edge = soft.m[0][size_t(10) * w + 6];
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 32767);
    EXPECT_GT(soft.m[3][size_t(10) * w + 6], 0);
    {
        PanoramaMode on(1);
        pano.detect(1, p, w, h, 1.0f);
    }
    // near the right edge the wrapped blur sees the black stripe
    EXPECT_LT(pano.m[0][size_t(10) * w + w - 1], soft.m[0][size_t(10) * w + w - 1]);
}

TEST(StructureDetection, OneAndFourThreadsAgree)
{
    const int w = 97, h = 61;
    const Pic p = noisePicture(w, h, 9);
    for (int type = 1; type <= 10; ++type) {
        Masks one(w, h), four(w, h);
        {
            ThreadCount t(1);
            one.detect(type, p, w, h, 0.3f);
        }
        {
            ThreadCount t(4);
            four.detect(type, p, w, h, 0.3f);
        }
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(one.m[k], four.m[k]) << "type " << type << " mask " << k + 1;
    }
}

TEST(StructureDetection, BadArgumentsDoNothing)
{
    const Pic p = solidPicture(3, 3, 1, 2, 3);
    Masks m(3, 3, 5);
    VX_calcStructureDetection(1, nullptr, nullptr, 3, 3, m.m[0].data(), 0.5f, m.m[1].data(), m.m[2].data(),
                              m.m[3].data());
    VX_calcStructureDetection(1, p.data(), nullptr, 3, 3, m.m[0].data(), 0.5f, nullptr, m.m[2].data(), m.m[3].data());
    VX_calcStructureDetection(1, p.data(), nullptr, 0, 3, m.m[0].data(), 0.5f, m.m[1].data(), m.m[2].data(),
                              m.m[3].data());
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(m.allOf(k, 5));
    Masks one(1, 1);
    const Pic px = solidPicture(1, 1, 0, 65535, 0);
    one.detect(1, px, 1, 1, 1.0f);
    EXPECT_EQ(one.m[0][0], 32767);
    Pic out(9, 3);
    VX_showStructureDetection(nullptr, out.data(), 3, 3, nullptr, m.m[1].data(), 1, 1, 1, 1, m.m[2].data(),
                              m.m[3].data(), 0xFFFFFF, 0, 0, 0);
    VX_blendStructureDetection(p.data(), out.data(), 3, 3, m.m[0].data(), nullptr, 1, 1, 1, 1, m.m[2].data(),
                               m.m[3].data());
    VX_blendBufferIntensity(nullptr, out.data(), 3, 3, 0.5f);
    VX_showStructureLuminance(nullptr, nullptr, 3, 3, nullptr);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 3; }));
}

TEST(StructureDisplay, MaskColoursAndBlends)
{
    const int w = 2, h = 1;
    Masks m(w, h);
    m.m[0] = {32767, 0};
    m.m[1] = {0, 32767};
    Pic out(6, 1);
    VX_showStructureDetection(nullptr, out.data(), w, h, m.m[0].data(), m.m[1].data(), 1.0f, 0.5f, 1.0f, 1.0f,
                              m.m[2].data(), m.m[3].data(), 0xFF0000, 0x00FF80, 0, 0);
    EXPECT_EQ(out, (Pic{65535, 0, 0, 0, 32640, 16384}));
    // NaN intensities count as 0; huge ones saturate
    VX_showStructureDetection(nullptr, out.data(), w, h, m.m[0].data(), m.m[1].data(),
                              std::numeric_limits<float>::quiet_NaN(), 1e30f, 1, 1, m.m[2].data(), m.m[3].data(),
                              0xFFFFFF, 0xFFFFFF, 0, 0);
    EXPECT_EQ(out, (Pic{0, 0, 0, 65535, 65535, 65535}));

    // full mask at intensity 1: weight 16383 of 16384
    const Pic src = {1000, 1000, 1000, 1000, 1000, 1000};
    const struct {
        float i;
        uint16_t expected;
    } blends[] = {{1.0f, uint16_t((1000 * 1 + 2000 * 16383) >> 14)},
                  {0.0f, 1000},
                  {0.5f, uint16_t((1000 * 8193 + 2000 * 8191) >> 14)},
                  {std::numeric_limits<float>::quiet_NaN(), 1000}};
    for (const auto& b : blends) {
        Pic proc = {2000, 2000, 2000, 2000, 2000, 2000};
        Masks full(w, h, 32767);
        VX_blendStructureDetection(src.data(), proc.data(), w, h, full.m[0].data(), m.m[2].data(), b.i, 0, 0, 0,
                                   m.m[2].data(), m.m[3].data());
        EXPECT_EQ(proc[0], b.expected) << b.i;
    }
    // intensities above 1 on all four masks: the weight sum passes 2^31 and saturates
    Pic proc = {2000, 2000, 2000, 2000, 2000, 2000};
    Masks full(w, h, 32767);
    VX_blendStructureDetection(src.data(), proc.data(), w, h, full.m[0].data(), full.m[1].data(), 2, 2, 2, 2,
                               full.m[2].data(), full.m[3].data());
    EXPECT_EQ(proc[0], (1000 * (16384 - 32767) + 2000 * 32767) >> 14);
}

TEST(StructureDisplay, IntensityBlend)
{
    const Pic src = {1000, 3000, 0, 65535, 500, 500};
    const Pic proc0 = {3000, 1000, 65535, 0, 500, 900};
    const struct {
        float i;
        Pic expected;
    } cases[] = {
        {0.0f, src},
        {1.0f, proc0},
        {0.5f, {2000, 2000, 32767, 32767, 500, 700}},
        {2.0f, {5000, 0, 65535, 0, 500, 1300}},
        {std::numeric_limits<float>::quiet_NaN(), src},
    };
    for (const auto& c : cases) {
        Pic proc = proc0;
        VX_blendBufferIntensity(src.data(), proc.data(), 2, 1, c.i);
        EXPECT_EQ(proc, c.expected) << c.i;
    }
}

// The landscape detector on a real radiance map, shown as colours and written as
// a 48-bit PNG.
TEST(StructureRealPicture, ParkLandscapeAsPng)
{
    int w = 0, h = 0;
    const Pic pic = testpics::loadRadianceRgb48(testDataPath("hdr/park.exr"), w, h);
    ASSERT_FALSE(pic.empty());

    Masks m(w, h);
    m.detect(1, pic, w, h, 0.2f);
    size_t marked[4] = {};
    for (int k = 0; k < 4; ++k)
        marked[k] = size_t(std::count_if(m.m[k].begin(), m.m[k].end(), [](uint16_t v) { return v > 16383; }));
    EXPECT_GT(marked[0] + marked[1] + marked[2] + marked[3], size_t(w) * h / 2);

    Pic shown(pic.size());
    VX_showStructureDetection(nullptr, shown.data(), w, h, m.m[0].data(), m.m[1].data(), 1, 1, 1, 1, m.m[2].data(),
                              m.m[3].data(), 0x00FF00, 0x0000FF, 0xFFFFFF, 0x800000);
    const CLookPictures pictures;
    const std::string path = pictures.path("park-landscape-structure.png");
    EXPECT_TRUE(testpics::saveRgb48Png(path, shown, w, h));
}

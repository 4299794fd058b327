// What the region, brush and chalk painters share: the same result on any
// thread count, in place and on a rerun; empty texture slots; bad input.
#include "painting/painters_fixture.h"

#include <cmath>
#include <limits>

namespace
{

using namespace painterstest;

// Reduced and full (blend mode, opacity, region shape): the setting changes
// the picture, and 1 and 4 threads, separate and in place give one result.
TEST(Painters, SameOnThreadsInPlaceAndRerun)
{
    const Slots slots;
    const Picture pic = edgyPicture(61, 45);
    tonetest::expectSameOnThreadsAndInPlace(operators(), pic, 4);
}

// A texture filter whose slot is empty returns -1 and leaves the destination alone.
TEST(Painters, EmptySlotGivesMinusOneAndNoWrite)
{
    const Slots slots;
    const int w = 12, h = 9;
    const auto pic = geotest::ramps(w, h);
    struct Case {
        const char* name;
        float choice; // picks the slot after the synthesised one
    } cases[] = {{"Paintbrush", 1.0f / 31.0f}, {"AquaPaintbrush", 1.0f / 15.0f}, {"ChalkPaint", 1.0f / 3.0f}};
    for (const Case& c : cases) {
        auto p = params(c.name);
        p->p[0][0] = c.choice;
        std::vector<uint16_t> dst;
        EXPECT_EQ(run(c.name, w, h, pic, p.get(), dst), VX_OUTOFMEMORY) << c.name;
        EXPECT_EQ(dst, std::vector<uint16_t>(pic.size(), 7)) << c.name;
        // In place the picture stays as it was.
        std::vector<uint16_t> same = pic;
        const std::string kernel = std::string("VX_calcPixel") + c.name;
        EXPECT_EQ(VX_UI_executeKernel(kernel.c_str(), w, h, same.data(), same.data(), 6, 0.0f, 1.0f, 6, p.get(), 3),
                  VX_OUTOFMEMORY);
        EXPECT_EQ(same, pic) << c.name;
    }
}

// Tiny and elongated pictures, NaN and huge controls: every run ends with a
// result (sanitizer builds check the reads), and the counts stay bounded.
TEST(Painters, BadInputStaysInsideThePictures)
{
    const Slots slots;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct Size {
        int w, h;
    } sizes[] = {{1, 1}, {1, 9}, {9, 1}, {70, 3}, {3, 41}};
    for (const Operator& o : operators())
        for (float v : {nan, 1.0e30f, -1.0e30f, 0.0f, 1.0f})
            for (const Size& s : sizes) {
                SCOPED_TRACE(testing::Message() << o.name << " " << v << " " << s.w << "x" << s.h);
                auto p = params(o.name);
                for (int r = 0; r < o.layerRow; ++r)
                    for (int j = 0; j < 5; ++j)
                        p->p[r][j] = v;
                if (usesTexture(o.name)) // the synthesised slot, not an empty neighbour
                    p->p[0][0] = 0.0f;
                if (std::string(o.name) != "Oilpaint") // its radius would need other kernel rows
                    kernelRows(*p, 5);
                const auto pic = geotest::ramps(s.w, s.h);
                std::vector<uint16_t> dst;
                ASSERT_EQ(run(o.name, s.w, s.h, pic, p.get(), dst), VX_SUCCESS);
            }
}

// One pixel is one region: the flat painting returns it unchanged.
TEST(Painters, OnePixelIsOneRegion)
{
    const std::vector<uint16_t> px = {12345, 23456, 34567};
    auto p = params("Painting");
    p->p[0][0] = 1.0f;
    EXPECT_EQ(run("Painting", 1, 1, px, p.get()), px);
}

} // namespace

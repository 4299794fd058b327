// The focus, tilt, bokeh and motion blurs by name: thread counts, in place,
// bad input and the synthesised texture slots.
#include "geo_textures.h"

#include <cmath>
#include <limits>

namespace
{

using namespace geotest;
using tonetest::mergedPicture;
using tonetest::runByName;

TEST(GeoBlurOperators, SameResultOnOneAndFourThreadsAndInPlace)
{
    const LensTextures textures;
    const Picture pic = mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    for (const Operator& o : lensBlurOperators())
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << o.name << (full ? " full" : " reduced"));
            const auto one = runByName(o, pic, 1, full, false);
            EXPECT_NE(one, pic.rgb) << "the setting changes the picture";
            EXPECT_EQ(runByName(o, pic, 4, full, false), one);
            EXPECT_EQ(runByName(o, pic, 4, full, true), one);
        }
}

TEST(GeoBlurOperators, UnknownNamesStayUnknown)
{
    std::vector<uint16_t> pic = testpics::pattern(8, 8), out(pic.size());
    auto p = block(3);
    for (const char* name : {"VX_calcPixelFocusBlur", "VX_calcPixelBokeh", "VX_calcPixelSpinBlur"})
        EXPECT_EQ(VX_UI_executeKernel(name, 8, 8, pic.data(), out.data(), 6, 0.0f, 1.0f, 6, p.get(), 3), VX_NOKERNEL)
            << name;
}

// Progress on one thread: 64-row blocks; a message after every block, tilt
// fog after the first and every eighth, bokeh through its range twice (the
// gather on the half-size copy, then the blend).
TEST(GeoBlurOperators, ProgressCadence)
{
    const LensTextures textures;
    const ThreadCount one(1);
    const int w = 8, h = 64 * 9;
    const auto src = testpics::pattern(w, h);
    const struct {
        const char* name;
        size_t messages;
    } cases[] = {{"Focus", 9},   {"TiltShift", 9}, {"TiltFog", 2}, {"BokehBlur", 4 + 9}, {"BokehLight", 4 + 9},
                 {"DirBlur", 9}, {"HorBlur", 9},   {"VerBlur", 9}, {"RadialBlur", 9}};
    for (const auto& c : cases) {
        auto p = params(lensBlurOp(c.name));
        if (std::string(c.name).find("Bokeh") == 0)
            p->p[5][0] = 1.0f;
        const Messages messages;
        runNamed(c.name, w, h, src, p.get());
        EXPECT_EQ(messages.count(), c.messages) << c.name;
    }
}

// Tiny pictures, controls that are no number, huge or negative, and a
// preview scale of 0: each run ends with 0 and reads and writes only its
// pictures, tables and textures (the sanitizer build watches the accesses).
// The texture choice stays at the synthesised slot.
TEST(GeoBlurOperators, TinyPicturesAndWildControls)
{
    const LensTextures textures;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {nan, 1.0e9f, -1.0e9f, -0.5f, 3.0f, std::numeric_limits<float>::infinity()};
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {23, 17}};
    for (const Operator& o : lensBlurOperators()) {
        const bool textured = std::string(o.name).find("Bokeh") == 0 || std::string(o.name) == "TiltFog";
        for (const auto& s : sizes)
            for (float v : values)
                for (bool full : {false, true}) {
                    SCOPED_TRACE(testing::Message() << o.name << " " << s.w << "x" << s.h << " " << v << " " << full);
                    auto p = params(o);
                    for (int r = 0; r < 10; ++r)
                        if (r != o.layerRow && r != o.layerRow + 1)
                            for (int e = 0; e < 12; ++e)
                                if (!(textured && r == 0 && e == 0))
                                    p->p[r][e] = v;
                    p->previewscalingfactor = v;
                    p->unit_kernel_multiplier = v;
                    if (full) {
                        p->p[o.layerRow][0] = 5.0f;
                        p->p[o.layerRow][1] = 50.0f;
                        addShape(*p, o.layerRow);
                    }
                    const auto src = testpics::pattern(s.w, s.h);
                    std::vector<uint16_t> in = src, out(src.size(), 7);
                    const std::string name = std::string("VX_calcPixel") + o.name;
                    EXPECT_EQ(VX_UI_executeKernel(name.c_str(), unsigned(s.w), unsigned(s.h), in.data(), out.data(), 6,
                                                  0.0f, 1.0f, 6, p.get(), 3),
                              VX_SUCCESS);
                    EXPECT_EQ(in, src) << "the source is read only";
                }
        // A preview scale of 0 on a real size.
        auto p = params(o);
        p->previewscalingfactor = 0.0f;
        const auto src = testpics::pattern(40, 30);
        runNamed(o.name, 40, 30, src, p.get());
    }
}

} // namespace

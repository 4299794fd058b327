// All geometry filters by name: thread counts, in place, bad input and real pictures.
#include "geo_fixture.h"
#include "painting/VX_calc_paint.h"

#include <cmath>
#include <limits>

namespace
{

using namespace geotest;
using tonetest::mergedPicture;
using tonetest::runByName;

// One single-threaded run per operator and setting is the reference. The four-thread and in-place
// runs must match it bit for bit, so a result that depends on how rows are split, or on pixels
// already overwritten, fails here.
TEST(GeoOperators, SameResultOnOneAndFourThreadsAndInPlace)
{
    const Picture pic = mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    for (const Operator& o : operators())
        for (bool full : {false, true}) {
            // The full setting writes to the layer rows, so an operator with a negative layerRow
            // runs only in its reduced form.
            if (full && o.layerRow < 0)
                continue;
            SCOPED_TRACE(testing::Message() << o.name << (full ? " full" : " reduced"));
            const auto one = runByName(o, pic, 1, full, false);
            // Without this check an operator that merely copied its input would pass both
            // comparisons below.
            EXPECT_NE(one, pic.rgb) << "the setting changes the picture";
            EXPECT_EQ(runByName(o, pic, 4, full, false), one);
            EXPECT_EQ(runByName(o, pic, 4, full, true), one);
        }
}

// Tiny pictures and controls that are no number, huge or negative: each
// run ends with 0 and reads and writes only its pictures (the sanitizer
// build watches the accesses).
TEST(GeoOperators, TinyPicturesAndWildControls)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN makes every ordered comparison false, so it can slip through a clamp. 1e9 still fits a
    // 32-bit int, but three times that no longer does.
    const float values[] = {nan, 1.0e9f, -1.0e9f, -0.5f, std::numeric_limits<float>::infinity()};
    const struct {
        // With a side of 1, w - 1 or h - 1 is 0 and a pixel has no neighbour along that axis.
        int w, h;
    } sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}};
    for (const Operator& o : operators())
        for (const auto& s : sizes)
            for (float v : values)
                for (bool full : {false, true}) {
                    SCOPED_TRACE(testing::Message() << o.name << " " << s.w << "x" << s.h << " " << v << " " << full);
                    auto p = params(o);
                    for (int r = 0; r < 10; ++r)
                        if (r != o.layerRow && r != o.layerRow + 1)
                            for (int e = 0; e < 5; ++e)
                                p->p[r][e] = v;
                    p->previewscalingfactor = v;
                    // The layer entries stay finite here even when v is NaN or infinite, so the
                    // full path is entered with usable layer values.
                    if (full && o.layerRow >= 0) {
                        p->p[o.layerRow][0] = 5.0f;
                        p->p[o.layerRow][1] = 50.0f;
                    }
                    const auto src = testpics::pattern(s.w, s.h);
                    // Source and destination are separate buffers, and src keeps a third copy, so
                    // a write into the input shows up in the comparison after the run.
                    std::vector<uint16_t> in = src, out(src.size(), 7);
                    const std::string name = std::string("VX_calcPixel") + o.name;
                    EXPECT_EQ(VX_UI_executeKernel(name.c_str(), unsigned(s.w), unsigned(s.h), in.data(), out.data(), 6,
                                                  0.0f, 1.0f, 6, p.get(), 3),
                              VX_SUCCESS);
                    EXPECT_EQ(in, src) << "the source is read only";
                }
}

// Real pictures: the RAW stage turns and fits the Venice picture without an
// empty border; the fringe removal lowers its colour spread only a little
// and keeps the luminance.
TEST(GeoOperators, VenicePicture)
{
    const Picture pic = mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    const int w = pic.w, h = pic.h;

    auto raw = params(op("RAWGeometry"));
    raw->p[0][0] = 0.4f, raw->p[1][0] = 0.5f, raw->p[3][0] = 0.35f, raw->p[9][0] = 0.5f, raw->p[9][2] = 0.5f;
    raw->p[8][0] = 0.0f;
    const auto turned = runNamed("RAWGeometry", w, h, pic.rgb, raw.get());
    raw->p[8][0] = 1.0f;
    const auto fitted = runNamed("RAWGeometry", w, h, pic.rgb, raw.get());
    // Looks at the top left pixel only, and all three channels must be 0.
    auto blackCorner = [&](const std::vector<uint16_t>& o) {
        return at(o, w, 0, 0, 0) == 0 && at(o, w, 0, 0, 1) == 0 && at(o, w, 0, 0, 2) == 0;
    };
    // Shows that this turn really exposes a corner; otherwise the fitted result would prove
    // nothing. Only p[8][0] differs between the two runs.
    EXPECT_TRUE(blackCorner(turned));
    EXPECT_FALSE(blackCorner(fitted));
    // The first and last rows contain all four corners, which a turn about the centre uncovers
    // first.
    for (int y : {0, h - 1})
        for (int x = 0; x < w; ++x)
            ASSERT_FALSE(at(fitted, w, x, y, 0) == 0 && at(fitted, w, x, y, 1) == 0 && at(fitted, w, x, y, 2) == 0)
                << x << "," << y;

    auto ca = params(op("ChromaticAberration"));
    ca->p[0][0] = 0.4f;
    ca->p[1][0] = 0.3f;
    const auto clean = runNamed("ChromaticAberration", w, h, pic.rgb, ca.get());
    double spreadIn = 0, spreadOut = 0, lumShift = 0;
    for (size_t i = 0; i < clean.size(); i += 3) {
        // Largest minus smallest channel: (100, 250, 180) gives 150, and grey gives 0.
        auto spread = [&](const std::vector<uint16_t>& q) {
            return double(std::max({q[i], q[i + 1], q[i + 2]}) - std::min({q[i], q[i + 1], q[i + 2]}));
        };
        spreadIn += spread(pic.rgb);
        spreadOut += spread(clean);
        // The absolute value is taken per pixel, so brightened and darkened pixels can't cancel
        // out.
        lumShift += std::fabs((double(clean[i]) + clean[i + 1] + clean[i + 2]) -
                              (double(pic.rgb[i]) + pic.rgb[i + 1] + pic.rgb[i + 2]));
    }
    const double pixels = double(w) * h;
    EXPECT_LT(spreadOut, spreadIn);
    // The lower bound rejects a filter that lowers the spread by turning the picture grey.
    EXPECT_GT(spreadOut, 0.5 * spreadIn);
    // lumShift adds up three channels, hence the factor 3: on average 2000 of 65535 per channel.
    EXPECT_LT(lumShift / pixels, 3.0 * 2000.0);
}

// The document look's straightening and perspective, then the colour
// families, on the park picture.
TEST(GeoOperators, ParkPicture)
{
    const Picture pic = mergedPicture("hdr/park.exr");
    ASSERT_FALSE(pic.rgb.empty());
    const int w = pic.w, h = pic.h;
    auto horizon = block(3);
    horizon->p[0][0] = 0.35f, horizon->p[1][0] = 0.12f, horizon->p[2][0] = horizon->p[2][1] = 0.5f;
    // Both operators below work in place on this copy, so the perspective receives the
    // straightened picture and pic.rgb stays available for comparison.
    std::vector<uint16_t> picture = pic.rgb;
    {
        const AsEntryPoint entry;
        ASSERT_EQ(VX_calcPixelHorizon(w, h, picture.data(), picture.data(), 6, 6, horizon.get()), VX_SUCCESS);
        // Must run before the perspective call, which overwrites the straightened pixels.
        for (size_t i = 0; i < picture.size(); i += 3)
            ASSERT_FALSE(picture[i] == 0 && picture[i + 1] == 0 && picture[i + 2] == 0) << "zoomed past the corners";
        auto perspective = block(4);
        perspective->p[0][0] = 0.56f, perspective->p[1][0] = 0.47f, perspective->p[2][0] = 0.02f;
        perspective->p[3][0] = perspective->p[3][1] = 0.5f;
        ASSERT_EQ(VX_calcPixelPerspective(w, h, picture.data(), picture.data(), 6, 6, perspective.get()), VX_SUCCESS);
    }
    // The middle of the picture stays where it was.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(at(picture, w, w / 2, h / 2, c), at(pic.rgb, w, w / 2, h / 2, c), 2500);
    auto palette = block(8);
    // All eight rows start equal, so the two changed below are the only ones that differ.
    for (int i = 0; i < 8; ++i)
        palette->p[i][0] = 0.5f;
    palette->p[3][0] = 1.0f; // green up
    palette->p[5][0] = 0.0f; // blue down
    const auto out = runNamed("ColorPalette", w, h, picture, palette.get());
    double greenGain = 0, blueGain = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
        // Saturation as (max - min) / max: (200, 100, 50) gives 0.75. Black returns 0, because 0 /
        // 0 would turn the whole sum into NaN.
        auto sat = [&](const std::vector<uint16_t>& q) {
            const int mx = std::max({q[i], q[i + 1], q[i + 2]}), mn = std::min({q[i], q[i + 1], q[i + 2]});
            return mx > 0 ? double(mx - mn) / mx : 0.0;
        };
        // The family is chosen from the input, so a pixel whose hue shifts still counts where it
        // began. Ties and greys belong to neither family.
        if (picture[i + 1] > picture[i] && picture[i + 1] > picture[i + 2])
            greenGain += sat(out) - sat(picture);
        if (picture[i + 2] > picture[i] && picture[i + 2] > picture[i + 1])
            blueGain += sat(out) - sat(picture);
    }
    // Both sums start at 0 and the comparisons are strict, so the picture must contain green and
    // blue pixels for the test to pass.
    EXPECT_GT(greenGain, 0.0);
    EXPECT_LT(blueGain, 0.0);
}

} // namespace

// Comic, pencil and colour-pencil drawing.
#include "geometry/geo_fixture.h"
#include "painting/VX_calc_paint.h"

#include <algorithm>
#include <cmath>

namespace
{

using namespace geotest;

// A flat curve at `g` through the six points.
void flatCurve(VX_Params& p, int row, float g)
{
    // Even columns take the x positions 0 to 1 in steps of 0.2, odd columns the height, so the
    // curve gives `g` whatever its input.
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = g;
    }
}

// The kernel rows the kernel runner fills for a radius.
void kernelRows(VX_Params& p, int radius)
{
    // The exponent has to be in the block before the table is built, because the call receives
    // nothing else but the radius. The resulting row widths land in p.lx, which the reference
    // kernel below reads.
    p.kernel_exponent = 2.0f;
    VX_setKernelSuperquadricTable(radius, &p);
}

// The order matters: opParams and the tests pick entries by index, 0 for the comic, 1 for the
// pencil and 2 for the colour pencil. The number after each name is its count of control rows.
const std::vector<Operator>& drawingOps()
{
    static const std::vector<Operator> ops = {
        {"ComicPaint", 5,
         [](VX_Params& p) {
             p.previewscalingfactor = 1.0f, p.unit_kernel_multiplier = 1.0f;
             p.p[0][0] = 0.08f, p.p[1][0] = 0.4f, p.p[2][0] = 0.3f, p.p[3][0] = 0.6f;
             p.p[4][2] = 0.1f, p.p[4][3] = 0.05f, p.p[4][4] = 0.2f;
             kernelRows(p, 4);
         }},
        {"PencilPaint", 3,
         [](VX_Params& p) {
             // Scale and table belong together: 25 x 0.2 gives the radius 5 passed to kernelRows,
             // so a change to one needs the other.
             p.previewscalingfactor = 0.2f, p.unit_kernel_multiplier = 1.0f;
             p.p[0][0] = 0.5f, p.p[1][0] = 0.3f;
             flatCurve(p, 2, 0.8f);
             kernelRows(p, 5);
         }},
        {"ColorPencilPaint", 3,
         [](VX_Params& p) {
             p.previewscalingfactor = 0.2f, p.unit_kernel_multiplier = 1.0f;
             p.p[0][0] = 0.7f, p.p[1][0] = 0.6f;
             flatCurve(p, 2, 0.9f);
             kernelRows(p, 5);
         }},
    };
    return ops;
}

// Builds a fresh block on every call, so a test may overwrite controls without touching the next
// test.
std::unique_ptr<VX_Params> opParams(int which)
{
    auto p = tonetest::block(drawingOps()[size_t(which)].layerRow);
    drawingOps()[size_t(which)].set(*p);
    return p;
}

TEST(Pencil, FlatPictureIsLightenedByTheCurve)
{
    const int w = 21, h = 14;
    const uint16_t rgb[3] = {12000, 30000, 52000};
    const auto flat = solidPicture(w, h, rgb[0], rgb[1], rgb[2]);
    for (int which : {1, 2}) {
        auto p = opParams(which);
        const float g = 0.35f;
        flatCurve(*p, 2, g);
        const auto out = runNamed(drawingOps()[size_t(which)].name, w, h, flat, p.get());
        for (int c = 0; c < 3; ++c) {
            const float c0 = float(rgb[c]) * VX_UNIT16;
            // No pixel differs from its neighbours, so only the lightening remains: 12000 with g =
            // 0.35 gives 7800 + 22937, about 30737.
            EXPECT_NEAR(at(out, w, 3, 5, c), (c0 * (1.0f - g) + g) * 65535.0f, 2.0f) << which << " " << c;
            // The corner's window is cut by two edges. It must still match the middle, so missing
            // taps may not count as differences.
            EXPECT_EQ(at(out, w, 0, 0, c), at(out, w, 10, 7, c));
        }
    }
}

TEST(Comic, FlatPictureGivesTheSteppedLogCompressedGrey)
{
    const int w = 17, h = 12;
    auto p = opParams(0);
    // With the controls of entry 0, k is 1.6 and the step width q is 0.12 x 0.99 + 0.005 = 0.1238.
    const float k = 1.0f + 2.0f * p->p[2][0];
    const float q = (0.3f - 0.3f * p->p[3][0]) * 0.99f + 0.005f;
    for (uint16_t v : {uint16_t(9000), uint16_t(26000), uint16_t(47000)}) {
        const auto flat = solidPicture(w, h, v, v, v);
        const auto out = runNamed("ComicPaint", w, h, flat, p.get());
        // The weights are cut to 14-bit integers, so N can fall slightly below v. With weights
        // summing to at most 16384 the largest sum is 1073725440, which fits an int.
        const int wr = int(16384.0f * p->lumr), wg = int(16384.0f * p->lumg), wb = int(16384.0f * p->lumb);
        const int N = (v * wr + v * wg + v * wb) >> 14;
        const float x = float(N) * VX_UNIT16;
        // The stretched grey is folded back instead of clipped: 47000 gives x = 0.717, times 1.6
        // is 1.147, which folds to 0.853.
        float f = std::fmod(x * k, 2.0f);
        if (f > 1.0f)
            f = 2.0f - f;
        const float fi = float(int(f * 65535.0f)) * VX_UNIT16;
        // This is the ratio of the stepped grey to the real one. For 47000 it is 0.619 / 0.717 =
        // 0.863, and with the logarithm 0.89 the result is about 50300. The floor of 0.001 keeps
        // black from dividing by zero.
        const float step = std::max(0.001f, x - std::fmod(x, q)) / std::max(0.001f, x);
        const float expected = std::log(1.0f + fi) / std::log(2.0f) * step * 65535.0f;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(at(out, w, 8, 6, c), expected, 2.0f) << v;
        // The first pixel stands for the whole picture, so borders and corners have to give the
        // same value as the middle.
        EXPECT_EQ(out, solidPicture(w, h, out[0], out[1], out[2]));
    }
}

// A dark square on a light ground: the comic draws its edge colour along the
// border, the pencil a darker stroke there and white (curve at 1) elsewhere.
TEST(Drawing, EdgesGetLinesAndStrokes)
{
    const int w = 40, h = 30;
    auto pic = solidPicture(w, h, 50000, 50000, 50000);
    for (int y = 10; y < 20; ++y)
        for (int x = 12; x < 28; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(size_t(y) * w + x) * 3 + c] = 4000;
    auto comic = opParams(0);
    comic->p[4][2] = 1.0f, comic->p[4][3] = 0.0f, comic->p[4][4] = 0.0f; // red lines
    comic->p[1][0] = 1.0f, comic->p[3][0] = 1.0f;                        // fine steps
    const auto c = runNamed("ComicPaint", w, h, pic, comic.get());
    // the square's corner differs from most of its neighbourhood
    EXPECT_GT(int(at(c, w, 12, 10, 0)) - int(at(c, w, 12, 10, 1)), 2000) << "red on the edge";
    // The square starts ten columns and eight rows away, beyond the kernel radius of 4, so no line
    // colour may show here.
    EXPECT_EQ(at(c, w, 2, 2, 0), at(c, w, 2, 2, 1)) << "grey away from it";

    auto pencil = opParams(1);
    flatCurve(*pencil, 2, 1.0f);
    pencil->p[0][0] = 1.0f;
    const auto s = runNamed("PencilPaint", w, h, pic, pencil.get());
    EXPECT_EQ(at(s, w, 2, 2, 0), 65535);
    // The window of radius 5 reaches row 20, just below the square. Those few differing taps must
    // not be enough for a stroke, while on the left border at x = 12 a large part of the window
    // differs.
    EXPECT_EQ(at(s, w, 20, 15, 0), 65535);
    EXPECT_LT(at(s, w, 12, 15, 0), 60000);
}

// The colour pencil as written down, every tap clipped at the picture edge:
// the split tasks give the same picture.
TEST(Pencil, SplitRowsEqualTheClippedKernel)
{
    const int w = 31, h = 19;
    const auto pic = noisePicture(w, h, 41);
    auto p = opParams(2);
    flatCurve(*p, 2, 1.0f);
    const int R = 5; // 25 x 0.2
    // With the controls of entry 2, e is 0.149 and gamma 0.6. Such a small exponent makes faint
    // differences count: 0.01 already contributes about 0.5, while equal greys add 0.
    const float e = 1.0f - (0.16f * p->p[0][0] + 0.74f) + 0.001f;
    const float gamma = (1.0f - p->p[1][0]) * 0.5f + 0.4f;
    const int wr = int(16384.0f * p->lumr), wg = int(16384.0f * p->lumg), wb = int(16384.0f * p->lumb);
    std::vector<int> plane(size_t(w) * h);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = (pic[i * 3] * wr + pic[i * 3 + 1] * wg + pic[i * 3 + 2] * wb) >> 14;
    const auto out = runNamed("ColorPencilPaint", w, h, pic, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int N = plane[size_t(y) * w + x];
            float D = 0.0f;
            int n = 0;
            // Both loops stop at the picture edge, so taps outside are left out rather than
            // repeated. n counts the taps that remain and is at least 1, because the centre is
            // always inside.
            for (int ky = std::max(-R, -y); ky <= std::min(R, h - 1 - y); ++ky) {
                const int hw = p->lx[500 + ky];
                for (int kx = std::max(-hw, -x); kx <= std::min(hw, w - 1 - x); ++kx, ++n)
                    D += std::pow(float(std::abs(plane[size_t(y + ky) * w + x + kx] - N)) * VX_UNIT16, e);
            }
            D /= float(n);
            // A mean up to 0.4 leaves bare paper and the rest is stretched to 0..1: D = 0.7 gives
            // ev = 0.5 and t = 0.5^0.6, about 0.66. The cast to int drops the part below a 16-bit
            // step before the power is taken.
            const float ev = (D - 0.4f) * 1.66666f;
            const float t = ev < 0.0f ? 0.0f : std::pow(float(int(std::min(ev, 1.0f) * 65535.0f)) * VX_UNIT16, gamma);
            for (int c = 0; c < 3; ++c) {
                const float c0 = float(pic[(size_t(y) * w + x) * 3 + c]) * VX_UNIT16;
                // With the curve at 1 the paper is white: t = 0 gives white and t = 1 the full
                // picture colour.
                ASSERT_NEAR(at(out, w, x, y, c), std::min(c0 * t + 1.0f - t, 1.0f) * 65535.0f, 2.0f) << x << "," << y;
            }
        }
}

TEST(Drawing, SameOnThreadsInPlaceAndRerun)
{
    const tonetest::Picture pic = noisyRamps(48, 40, 79);
    tonetest::expectSameOnThreadsAndInPlace(drawingOps(), pic, 4);
}

TEST(Comic, RealPicture)
{
    const tonetest::Picture pic = tonetest::mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    auto p = opParams(0);
    const auto out = runNamed("ComicPaint", pic.w, pic.h, pic.rgb, p.get());
    EXPECT_NE(out, pic.rgb);
    std::vector<uint16_t> inplace = pic.rgb;
    // Source and destination are one buffer here. A pixel overwritten before its neighbours had
    // read it would make the result differ from the separate run.
    EXPECT_EQ(VX_UI_executeKernel("VX_calcPixelComicPaint", unsigned(pic.w), unsigned(pic.h), inplace.data(),
                                  inplace.data(), 6, 0.0f, 1.0f, 6, p.get(), 3),
              VX_SUCCESS);
    EXPECT_EQ(inplace, out);
}

TEST(Drawing, OutOfRangeControlsAndTinyPictures)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
        const auto pic = noisePicture(w, h, 15);
        for (float v : {std::nanf(""), 1e30f, -1e30f}) {
            for (int which = 0; which < 3; ++which) {
                auto p = opParams(which);
                // Overwrites the control rows up to the layer row. The kernel table built by
                // opParams stays, so the wild scale meets row widths made for an ordinary radius.
                for (int r = 0; r < drawingOps()[size_t(which)].layerRow; ++r)
                    std::fill(p->p[r], p->p[r] + 12, v);
                p->previewscalingfactor = v;
                const char* name = drawingOps()[size_t(which)].name;
                SCOPED_TRACE(testing::Message() << name << " " << w << " x " << h << " control " << v);
                // The fill value is passed on to the output buffer, so a pixel that the filter
                // never writes would show it.
                definedPicture([&](uint16_t fill) { return runNamed(name, w, h, pic, p.get(), fill); });
            }
        }
    }
}

} // namespace

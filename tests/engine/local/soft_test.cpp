/*
 * Rebuilds in plain float code what the soft-map filters should produce and compares that with the
 * pictures the drivers write. The usual path is to run a driver, blur a half-luminance map with
 * the engine's own blur, work out each channel from the map and the curve, and allow a difference
 * of 1 or 2. The curve comes from VX_temp2_table and the border map from VX_buffer, shared engine
 * memory that is only meaningful after the driver has run, so the driver call comes first. Other
 * tests pin neutral settings, single contour values and the forms that work in buffers supplied by
 * the caller.
 */
#include "VX_buffers.h"
#include "VX_calccl.h"
#include "VX_message.h"
#include "VX_tables.h"
#include "image/VX_blur.h"
#include "local/VX_calc_local.h"
#include "soft_fixture.h"
#include "tonemap/VX_calc_tm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace localtest;
using namespace softtest;

namespace
{

// This is 1 / 65535 and turns a 16-bit channel into 0..1. The next constant, 1 / 32767, does the
// same for map values, which use half that range so that they fit a signed short.
const float kInv = 1.52590219e-05f;
const float kInv32767 = 3.05185094e-05f;

// The half-luminance map of a picture, blurred with the engine's map blur.
std::vector<int16_t> blurredMap(const Picture& pic, int w, int h, const VX_Params& p, const uint16_t* colmap,
                                bool inverted, int K, int passes, bool panorama)
{
    std::vector<int16_t> m(size_t(w) * h);
    // Weights are scaled by 16384 but the sum is shifted by 15, which halves the luminance. With
    // weights adding up to 16384, white gives 65535 * 16384 >> 15 = 32767, the largest value a
    // signed short can hold.
    const int64_t wr = int64_t(p.lumr * 16384.0f), wg = int64_t(p.lumg * 16384.0f), wb = int64_t(p.lumb * 16384.0f);
    for (size_t k = 0; k < m.size(); ++k) {
        const uint16_t* c = &pic[3 * k];
        int64_t v = (c[0] * wr + c[1] * wg + c[2] * wb) >> 15;
        if (colmap) {
            const uint16_t* cm = colmap + 3 * k;
            // Here 32767 stands for a weight of 1. Each product is halved before the sum and
            // shifted by 15 after it, so a single channel at 65535 with full weight gives 32766.
            // The products need 64 bits, since 65535 * 65535 does not fit a signed 32-bit integer.
            v = ((int64_t(cm[0]) * c[0] >> 1) + (int64_t(cm[1]) * c[1] >> 1) + (int64_t(cm[2]) * c[2] >> 1)) >> 15;
        }
        m[k] = int16_t(inverted ? 32767 - v : v);
    }
    const AsEntryPoint entry;
    if (panorama) {
        // The wrapping blur takes its kernel size and pass count from rows 0 and 1 of a parameter
        // block, so a zeroed one is built for it and the caller's settings stay untouched.
        auto q = std::make_unique<VX_Params>(VX_Params{});
        q->p[0][0] = float(K);
        q->p[1][0] = float(passes);
        EXPECT_EQ(VX_BlurSignedShortBufferNoClip(w, h, m.data(), m.data(), 2, 2, q.get()), 0);
    } else {
        EXPECT_EQ(VX_MT_BlurSignedShortBufferKernelSize(K, passes, w, h, m.data(), m.data(), 2, 2), 0);
    }
    return m;
}

// The result has the scale of the channels passed in, 0..65535 or 0..1. With a colour map the
// weights come from that pixel's three map values and the block's weights are ignored.
float lumOf(const VX_Params& p, const uint16_t* cm, float r, float g, float b)
{
    if (cm)
        return float(cm[0]) * kInv32767 * r + float(cm[1]) * kInv32767 * g + float(cm[2]) * kInv32767 * b;
    return p.lumr * r + p.lumg * g + p.lumb * b;
}

// The fraction is cut off and the mask keeps the index inside the 65536 table entries. A luminance
// that rounding lifts to 65536 therefore wraps to entry 0 and does not read past the end.
int curveIndex(float v) { return int(v) & 0xFFFF; }

// Each case sets the strength to the value at which the filter's factor is 1. For soft contrast
// 0.5 gives 8 * 0.5 - 4 = 0, and for soft detail 2 * 0.5 - 1 = 0. The curve is flat at 0.6, so
// filtered and original values really are mixed and must still add up to the original.
TEST(SoftFilters, NeutralStrengthsKeepThePicture)
{
    const int w = 37, h = 23;
    Picture src = noisePicture(w, h, 5);
    src[0] = 257;
    const struct {
        Driver d;
        int row;
        float value;
        int curveRow, comboRow;
    } cases[] = {
        {VX_calcPixelSoftContrast, 1, 0.5f, 2, 3},      {VX_calcPixelSoftDetail, 1, 0.5f, 2, 3},
        {VX_calcPixelLuminanceContrast, 0, 0.0f, 3, 4}, {VX_calcPixelSoftContour, 1, 0.5f, 2, 3},
        {VX_calcPixelSoftRGBContrast, 1, 0.0f, 2, 3},
    };
    // The two opacities choose the code path: 100 takes the reduced task, while 99.9 is just low
    // enough to take the full one.
    for (const auto& c : cases)
        for (float opacity : {100.0f, 99.9f}) {
            auto p = hostBlock();
            p->p[0][0] = 0.7f;
            p->p[c.row][0] = c.value;
            flatSpline(*p, c.curveRow, 0.6f);
            combo(*p, c.comboRow, 0.0f, opacity);
            Picture pic = src;
            {
                const AsEntryPoint entry;
                ASSERT_EQ(c.d(w, h, garbage(), pic.data(), 6, 6, p.get()), VX_SUCCESS);
            }
            // the full task keeps the float form; the reduced one the values (float rounding at most 1)
            EXPECT_LE(maxDiff(pic, opacity < 100.0f ? floatForm(src) : src), 1) << c.row << " " << opacity;
        }
}

// Checks soft contrast and soft detail from end to end: kernel size, map, inversion, curve lookup
// and mixing. The cases vary one or two conditions at a time, so a failure points to the part that
// differs.
TEST(SoftFilters, FactorsAgainstAnOwnBlurOfTheMap)
{
    struct Case {
        bool detail;
        int w, h;
        float t, r0, opacity, psf;
        bool panorama, adaptive;
    };
    const Case cases[] = {
        {false, 40, 64, 0.8f, 0.75f, 100.0f, 1.0f, false, false}, // larger side is the height
        {false, 64, 40, 0.2f, 0.75f, 100.0f, 0.5f, false, false}, // inverted map; no preview scaling
        {false, 64, 40, 0.9f, 0.6f, 50.0f, 1.0f, false, false},   // full task
        {false, 64, 40, 0.8f, 0.75f, 100.0f, 1.0f, true, false},  // wrapping blur
        {false, 64, 40, 0.7f, 0.75f, 100.0f, 1.0f, false, true},  // colour-map luminance
        {true, 40, 64, 0.8f, 0.5f, 100.0f, 1.0f, false, false},
        {true, 64, 40, 0.1f, 0.3f, 100.0f, 1.0f, false, false}, // negative detail
        {true, 64, 40, 0.9f, 0.5f, 60.0f, 1.0f, false, false},
        {true, 64, 40, 0.8f, 0.5f, 100.0f, 1.0f, true, true},
    };
    for (const Case& c : cases) {
        const Picture src = noisePicture(c.w, c.h, 21, 30000, 25000);
        auto p = hostBlock();
        p->previewscalingfactor = c.psf;
        p->p[0][0] = c.r0;
        p->p[1][0] = c.t;
        // The curve rises and falls over six points, stored as x, y pairs in row 2. A luminance
        // looked up at the wrong place then gets a visibly different weight, which a flat curve
        // would hide.
        const float y[6] = {0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f};
        for (int i = 0; i < 6; ++i) {
            p->p[2][2 * i] = 0.2f * float(i);
            p->p[2][2 * i + 1] = y[i];
        }
        combo(*p, 3, 0.0f, c.opacity);
        const PanoramaMode pano(c.panorama ? 1 : 0);
        // colour-map weights by the channel values themselves
        const AdaptiveMode adaptive(c.adaptive ? 0x100 : 0);
        Picture pic = src;
        {
            const AsEntryPoint entry;
            const Driver d = c.detail ? VX_calcPixelSoftDetail : VX_calcPixelSoftContrast;
            ASSERT_EQ(d(c.w, c.h, pic.data(), pic.data(), 6, 6, p.get()), VX_SUCCESS);
        }
        // A copy is taken at once because the colour-map and blur calls below are engine calls
        // too, and the comparison must not depend on what they do to shared tables.
        const std::vector<float> curve(VX_temp2_table, VX_temp2_table + 65536);
        std::vector<uint16_t> cm;
        if (c.adaptive) {
            cm.resize(src.size());
            const AsEntryPoint entry;
            // The map is computed from src, since pic already holds the filtered result. The
            // smoothing setting goes in as the last argument.
            VX_calcTMcalcColmap(src.data(), cm.data(), c.w, c.h, 6, 6, c.r0);
        }
        // Strength runs from -1 to 1 for detail and from -4 to 4 for contrast. A setting of 0.8
        // gives 0.6 and 2.4, and 0.2 gives a contrast of -2.4, which calls for the inverted map.
        const float s = c.detail ? 2.0f * c.t - 1.0f : 8.0f * c.t - 4.0f;
        const float M = float(std::max(c.w, c.h));
        // Kernel size follows the larger side. For 40 x 64 at 0.75, contrast gets 64 * 0.1875 *
        // 0.5 = 6 and K = 12. Detail at 0.5 gets 4.32, cut to 4, and K = 8. Cutting before
        // doubling keeps K even.
        const float x = c.detail ? M * (0.01f + 0.25f * c.r0) * 0.5f : M * (0.25f * c.r0) * 0.5f;
        const int K = 2 * int(x);
        // A smaller kernel would hardly blur, and the comparison would then say little about the
        // blur size.
        ASSERT_GE(K / 2, 2);
        // Only contrast inverts the map for a negative strength. Detail keeps the sign of s in its
        // formula and reads the normal map.
        const auto map =
            blurredMap(src, c.w, c.h, *p, c.adaptive ? cm.data() : nullptr, !c.detail && s < 0.0f, K, 2, c.panorama);
        Picture expect(src.size());
        for (size_t k = 0; k < map.size(); ++k) {
            const uint16_t* px = &src[3 * k];
            const uint16_t* cmk = c.adaptive ? &cm[3 * k] : nullptr;
            const float D = float(map[k]) * kInv32767;
            for (int ch = 0; ch < 3; ++ch) {
                float out;
                // At full opacity one gain per pixel multiplies the 16-bit channels and is clamped
                // once at the end. The other branch works in 0..1 and clamps the filtered channel
                // before the curve mixes it in, so bright pixels can differ between the two.
                if (c.opacity >= 100.0f) { // reduced task
                    const float L16 = lumOf(*p, cmk, px[0], px[1], px[2]);
                    const float L = L16 * kInv;
                    float g;
                    if (c.detail) {
                        // Detail indexes the curve with the 16-bit luminance itself, while
                        // contrast goes through 0..1 and back. Truncation can put the two one
                        // entry apart, so the forms are kept separate.
                        const float T = curve[curveIndex(L16)];
                        // The added 0.001 keeps the division finite where the map is 0. With s =
                        // 0.6, L = 0.5 and D = 0.25 the root is about 1.41 and the gain about
                        // 1.25, so a pixel brighter than its surroundings is lifted.
                        g = 1.0f - T + ((1.0f - s) + s * sqrtf(L / (D + 0.001f))) * T;
                    } else {
                        const float T = curve[curveIndex(L * 65535.0f)];
                        // The factor comes from the engine's own function, so this test covers
                        // what surrounds it and not its formula. It gets the strength without
                        // sign, because the inverted map already carries the direction.
                        g = 1.0f - T + T * VX_SoftFactor(L, D, std::fabs(s));
                    }
                    out = std::clamp(float(px[ch]) * g, 0.0f, 65535.0f);
                } else {
                    const float cc = px[ch] * kInv;
                    const float L = lumOf(*p, cmk, px[0] * kInv, px[1] * kInv, px[2] * kInv);
                    const float T = curve[curveIndex(L * 65535.0f)];
                    const float r =
                        c.detail ? cc * (1.0f - T) +
                                       std::clamp(cc * ((1.0f - s) + s * sqrtf(L / (D + 0.001f))), 0.0f, 1.0f) * T
                                 : cc * (1.0f - T) + std::min(1.0f, VX_SoftFactor(L, D, std::fabs(s)) * cc) * T;
                    const float o = c.opacity * 0.01f;
                    out = std::clamp(r * o + cc * (1.0f - o), 0.0f, 1.0f) * 65535.0f;
                }
                expect[3 * k + ch] = uint16_t(out);
            }
        }
        EXPECT_LE(maxDiff(pic, expect), 1) << c.detail << " " << c.t << " " << c.opacity << " " << c.panorama;
        // The picture has to change clearly, or a filter that does nothing could slip through
        // wherever the expected change is small.
        EXPECT_GT(maxDiff(pic, src), 500) << c.detail << " " << c.t;
    }
}

TEST(SoftFilters, LuminanceContrastScreensThePowerCurve)
{
    const int w = 50, h = 30;
    const Picture src = noisePicture(w, h, 8, 30000, 25000);
    auto p = hostBlock();
    p->p[0][0] = 0.5f; // s = -1: inverted map, a = 1, m = 0.707
    p->p[1][0] = 0.4f;
    p->p[2][0] = 0.25f; // b = 1.5: gamma 3.375
    flatSpline(*p, 3);
    combo(*p, 4, 0.0f, 100.0f);
    Picture pic = src;
    {
        const AsEntryPoint entry;
        ASSERT_EQ(VX_calcPixelLuminanceContrast(w, h, garbage(), pic.data(), 6, 6, p.get()), VX_SUCCESS);
    }
    // Entry 32768 is close to one half, so it should hold about 0.5 to the power 3.375, or 0.096.
    // This checks the gamma of 1.5 cubed apart from the picture.
    EXPECT_NEAR(VX_temp_table[32768], std::pow(32768.0 / 65535.0, 3.375), 1e-5);
    // Smoothing is in row 1 for this filter: 50 * 0.401 * 0.25 * 0.5 is about 2.5, cut to 2, so K
    // = 4. The blur makes three passes here, not two.
    const int K = 2 * int(50.0f * ((0.4f + 0.001f) * 0.25f) * 0.5f);
    const auto map = blurredMap(src, w, h, *p, nullptr, true, K, 3, false);
    Picture expect(src.size());
    const float m = std::sqrt(0.5f);
    for (size_t k = 0; k < map.size(); ++k) {
        const uint16_t* px = &src[3 * k];
        const float L = lumOf(*p, nullptr, px[0] * kInv, px[1] * kInv, px[2] * kInv);
        const float F = VX_SoftFactor(L, float(map[k]) * kInv32767, 1.0f);
        const float T = VX_temp2_table[curveIndex(L * 65535.0f)];
        for (int ch = 0; ch < 3; ++ch) {
            const float c = px[ch] * kInv;
            const float q = std::clamp(F * c, 0.0f, 1.0f);
            const float inner = c * (1.0f - T) + T * std::pow(q, 3.375f);
            // The curved value is screened over the original and then mixed in by m. With c = 0.5
            // and inner = 0.2 the screen gives 1 - 0.5 * 0.8 = 0.6, and the mix at 0.707 about
            // 0.571.
            expect[3 * k + ch] = uint16_t((c * (1.0f - m) + m * (1.0f - (1.0f - c) * (1.0f - inner))) * 65535.0f);
        }
    }
    EXPECT_LE(maxDiff(pic, expect), 2);
}

TEST(SoftFilters, ContourMapValues)
{
    const int w = 9, h = 9;
    Picture flat = solidPicture(w, h, 20000, 30000, 10000);
    // With no difference to any neighbour the value is the midpoint 16384. The inverted results in
    // this test are 32767 minus the normal ones, hence 16383 on the next line.
    EXPECT_EQ(VX_SoftContourValue(flat.data(), w, h, 4, 4, false), 16384);
    EXPECT_EQ(VX_SoftContourValue(flat.data(), w, h, 0, 8, true), 16383);
    // A single pixel has no neighbours to average, so the count is zero and the midpoint must come
    // back.
    const Picture one = solidPicture(1, 1, 5000, 6000, 7000);
    EXPECT_EQ(VX_SoftContourValue(one.data(), 1, 1, 0, 0, false), 16384);
    // a bright dot slopes down all round; its neighbour at the corner of the window sees one brighter pixel
    Picture dot = flat;
    for (int ch = 0; ch < 3; ++ch)
        dot[3 * (4 * w + 4) + ch] = 60000;
    EXPECT_EQ(VX_SoftContourValue(dot.data(), w, h, 4, 4, false), 32767);
    EXPECT_EQ(VX_SoftContourValue(dot.data(), w, h, 4, 4, true), 0);
    // From (1, 1) the dot at (4, 4) is three pixels away in both directions, just inside the
    // window. That one brighter pixel is enough to pull the value down to 1.
    EXPECT_EQ(VX_SoftContourValue(dot.data(), w, h, 1, 1, false), 1);
    EXPECT_EQ(VX_SoftContourValue(dot.data(), w, h, 1, 1, true), 32766);
    // the window shrinks at the edge and never wraps: the dot is out of reach of column 0
    EXPECT_EQ(VX_SoftContourValue(dot.data(), w, h, 0, 4, false), 16384);
    // a sum smaller than the count truncates to 0: one slightly brighter neighbour among 48
    Picture faint = flat;
    faint[3 * (4 * w + 5) + 1] += 40; // d rises by 20
    // The window is 7 x 7, which leaves 48 neighbours. A total of 20 divided by 48 is 0 in whole
    // numbers, so the midpoint does not move.
    EXPECT_EQ(VX_SoftContourValue(faint.data(), w, h, 4, 4, false), 16384);
}

TEST(SoftFilters, BorderlightMapCarriesTheEdgeValues)
{
    // smoothing 0 on a picture under 40 pixels: K / 2 = 0, the map stays as written
    struct Case {
        int w, h;
        float t;
    };
    for (const Case& c : {Case{20, 10, 0.75f}, Case{20, 10, 0.05f}, Case{7, 1, 0.75f}}) {
        auto p = hostBlock();
        p->p[1][0] = c.t;
        p->p[2][0] = 0.1f; // left
        p->p[3][0] = 0.2f; // right
        p->p[4][0] = 0.3f; // top
        p->p[5][0] = 0.4f; // bottom
        flatSpline(*p, 6);
        combo(*p, 7, 0.0f, 100.0f);
        Picture pic = noisePicture(c.w, c.h, 4);
        const AsEntryPoint entry;
        ASSERT_EQ(VX_calcPixelSoftBorderlight(c.w, c.h, garbage(), pic.data(), 6, 6, p.get()), VX_SUCCESS);
        // The driver leaves its map in the shared buffer as one signed short per pixel. It has to
        // be read before the next run, which would write its own map there.
        const auto* map = static_cast<const int16_t*>(VX_buffer);
        const bool inv = 8.0f * c.t - 4.0f < 0.0f;
        const auto edge = [&](float v) {
            // A brighter edge gives a lower map value: 0.3 becomes 0.7 * 32767, cut to 22936, or
            // 9831 when inverted. The strength of 0.05 gives -3.6 and so covers the inverted form.
            const int e = int((1.0f - v) * 32767.0f);
            return inv ? 32767 - e : e;
        };
        const auto at = [&](int x, int y) { return int(map[size_t(y) * c.w + x]); };
        // Corners belong to the top and bottom rows, so the left and right values appear only in
        // the rows between them.
        EXPECT_EQ(at(0, 0), edge(0.3f));
        EXPECT_EQ(at(c.w - 1, 0), edge(0.3f));
        // A picture one row high has only a top edge. Row 3, used for the side checks, does not
        // exist there.
        if (c.h > 1) {
            EXPECT_EQ(at(0, c.h - 1), edge(0.4f));
            EXPECT_EQ(at(c.w - 1, c.h - 1), edge(0.4f));
            EXPECT_EQ(at(0, 3), edge(0.1f));
            EXPECT_EQ(at(c.w - 1, 3), edge(0.2f));
            // Inside the border the map is 16384 for both signs of the strength; only the edge
            // values are mirrored.
            EXPECT_EQ(at(5, 3), 16384);
        }
    }
}

TEST(SoftFilters, BorderlightNeutralEdgesKeepThePicture)
{
    const int w = 60, h = 40;
    const Picture src = noisePicture(w, h, 31, 30000, 20000);
    auto p = hostBlock();
    p->p[0][0] = 0.75f;
    // The negative strength matters here. An edge of 0.5 is cut to 16383 and inverting makes it
    // 16384, the same as the inside, so the map is level before and after the blur.
    p->p[1][0] = 0.05f;
    for (int k = 2; k <= 5; ++k)
        p->p[k][0] = 0.5f;
    flatSpline(*p, 6);
    combo(*p, 7, 0.0f, 100.0f);
    Picture pic = src;
    {
        const AsEntryPoint entry;
        ASSERT_EQ(VX_calcPixelSoftBorderlight(w, h, garbage(), pic.data(), 6, 6, p.get()), VX_SUCCESS);
    }
    // 16384 everywhere is a hair above half: the picture stays almost as it was
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(int(pic[i]) - int(src[i])), 1 + src[i] / 30) << i;
    // a bright left edge lightens the left side against the right
    p->p[2][0] = 1.0f;
    pic = src;
    {
        const AsEntryPoint entry;
        ASSERT_EQ(VX_calcPixelSoftBorderlight(w, h, garbage(), pic.data(), 6, 6, p.get()), VX_SUCCESS);
    }
    // Signed changes are summed over column 1 and column w - 2, 40 rows of three channels each.
    // The margin of 1000 * h is 40000 over 120 samples, so the left side must gain about 333 more
    // per sample than the right.
    double left = 0, right = 0;
    for (int y = 0; y < h; ++y)
        for (int ch = 0; ch < 3; ++ch) {
            left += double(pic[3 * (size_t(y) * w + 1) + ch]) - src[3 * (size_t(y) * w + 1) + ch];
            right += double(pic[3 * (size_t(y) * w + w - 2) + ch]) - src[3 * (size_t(y) * w + w - 2) + ch];
        }
    EXPECT_GT(left, right + 1000.0 * h);
    // the edge light never wraps: panorama mode changes nothing
    Picture pano = src;
    {
        const PanoramaMode mode(1);
        const AsEntryPoint entry;
        ASSERT_EQ(VX_calcPixelSoftBorderlight(w, h, garbage(), pano.data(), 6, 6, p.get()), VX_SUCCESS);
    }
    EXPECT_EQ(pano, pic);
}

TEST(SoftFilters, GlowUsesEachChannelsOwnMap)
{
    const int w = 160, h = 40;
    const Picture src = noisePicture(w, h, 12, 30000, 25000);
    auto p = hostBlock();
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.7f;
    flatSpline(*p, 2);
    combo(*p, 3, 0.0f, 100.0f);
    Picture pic = src;
    {
        const AsEntryPoint entry;
        ASSERT_EQ(VX_calcPixelSoftRGBContrast(w, h, garbage(), pic.data(), 6, 6, p.get()), VX_SUCCESS);
    }
    // The width of 160 is needed: 160 * 0.025 * 0.5 is about 2, while a width of 60 would give
    // 0.75, cut to 0, and no blur at all.
    const int K = 2 * int(160.0f * (0.025f * 0.8f + 0.005f) * 0.5f);
    ASSERT_GE(K / 2, 1);
    std::vector<std::vector<int16_t>> planes(3, std::vector<int16_t>(size_t(w) * h));
    {
        const AsEntryPoint entry;
        for (int ch = 0; ch < 3; ++ch) {
            for (size_t k = 0; k < planes[ch].size(); ++k)
                planes[ch][k] = int16_t(src[3 * k + ch] >> 1);
            ASSERT_EQ(VX_MT_BlurSignedShortBufferKernelSize(K, 2, w, h, planes[ch].data(), planes[ch].data(), 2, 2), 0);
        }
    }
    // Twice the setting of 0.7. At a setting of 0 the factor below is 1, which is the neutral case
    // of the first test.
    const float a = 1.4f;
    Picture expect(src.size());
    for (size_t k = 0; k < planes[0].size(); ++k)
        for (int ch = 0; ch < 3; ++ch) {
            const float c = src[3 * k + ch] * kInv;
            const float D = planes[ch][k] * kInv32767;
            // An overlay of the channel with its own blurred plane. At D = 0.5 both branches
            // return c, so a channel whose surroundings are mid-grey hardly changes.
            const float O = c < 0.5f ? 2.0f * c * D : 1.0f - 2.0f * (1.0f - c) * (1.0f - D);
            // Above a = 1 the term 1 - a is negative, so a small overlay would turn the channel
            // negative. At a = 1.4 that happens once the ratio falls below 0.4 / 1.4, about 0.286,
            // and the lower limit of 0 stops it.
            const float F = std::max(0.0f, (O / (0.001f + c)) * a + (1.0f - a)) * c;
            // The curve is looked up by the plain mean of the channels, not by weighted luminance.
            // White gives 0.9999 * 65535, entry 65528, so the index cannot wrap.
            const float T = VX_temp2_table[curveIndex(
                (src[3 * k] * kInv + src[3 * k + 1] * kInv + src[3 * k + 2] * kInv) * 0.3333f * 65535.0f)];
            expect[3 * k + ch] = uint16_t((c * (1.0f - T) + std::min(1.0f, F) * T) * 65535.0f);
        }
    EXPECT_LE(maxDiff(pic, expect), 1);
}

// The hook receives only an int and a float, so the recorder has no way to reach a test's local
// list. Tests clear this list before the run they want to measure.
std::vector<float> g_messages;
void recordMessage(int, float f) { g_messages.push_back(f); }

// Runs the forms that take map, colour map and scratch from the caller. They must give exactly the
// driver's picture and stay inside the sizes given: one value per pixel for map and scratch, three
// for the colour map.
TEST(SoftFilters, IterationFormsWorkOnlyInTheCallersBuffers)
{
    const int w = 52, h = 36;
    const size_t n = size_t(w) * h;
    const Picture src = noisePicture(w, h, 44, 30000, 25000);
    // The hook is global, so the old one is kept and put back at the end; otherwise later tests
    // would go on filling g_messages.
    const VX_MessageHook saved = VX_GetMessageHook();
    VX_SetMessageHook(recordMessage);
    for (bool detail : {false, true}) {
        auto p = hostBlock();
        p->p[0][0] = 0.6f;
        p->p[1][0] = 0.85f;
        flatSpline(*p, 2, 0.9f);
        combo(*p, 3, 0.0f, 100.0f);
        const Driver d = detail ? VX_calcPixelSoftDetail : VX_calcPixelSoftContrast;
        const auto iter = detail ? VX_ITER_calcPixelSoftDetail : VX_ITER_calcPixelSoftContrast;
        Picture byDriver = src;
        {
            const AsEntryPoint entry;
            ASSERT_EQ(d(w, h, garbage(), byDriver.data(), 6, 6, p.get()), VX_SUCCESS);
        }
        Guarded<uint16_t> pic(3 * n);
        std::copy(src.begin(), src.end(), pic.data());
        Guarded<int16_t> map(n), scratch(n);
        Guarded<uint16_t> cm(3 * n);
        const AsEntryPoint entry;
        // missing buffers: -1 and nothing written
        EXPECT_EQ(iter(w, h, pic.data(), pic.data(), 6, 6, p.get(), nullptr, cm.data(), scratch.data()), -1);
        EXPECT_EQ(iter(w, h, pic.data(), pic.data(), 6, 6, p.get(), map.data(), nullptr, scratch.data()), -1);
        if (detail) {
            // The end of the progress range is start plus delta, 0.25 + 0.5 = 0.75. Soft detail
            // must report it even when it refuses to run for lack of a scratch buffer.
            progressstart = 0.25f;
            progressdelta = 0.5f;
            g_messages.clear();
            EXPECT_EQ(iter(w, h, pic.data(), pic.data(), 6, 6, p.get(), map.data(), cm.data(), nullptr), -1);
            ASSERT_EQ(g_messages.size(), 1u);
            EXPECT_FLOAT_EQ(g_messages[0], 0.75f);
        }
        // The valid run below starts from this same buffer, so the refused calls must have left it
        // equal to the source.
        EXPECT_TRUE(std::equal(src.begin(), src.end(), pic.data()));
        g_messages.clear();
        ASSERT_EQ(iter(w, h, pic.data(), pic.data(), 6, 6, p.get(), map.data(), cm.data(), scratch.data()), 0);
        EXPECT_TRUE(std::equal(byDriver.begin(), byDriver.end(), pic.data())) << detail;
        EXPECT_TRUE(pic.guardsIntact() && map.guardsIntact() && scratch.guardsIntact() && cm.guardsIntact());
        if (detail) {
            // no message during the run, one at its end
            ASSERT_EQ(g_messages.size(), 1u);
            EXPECT_FLOAT_EQ(g_messages[0], 0.75f);
        } else {
            EXPECT_FALSE(g_messages.empty());
        }
    }
    VX_SetMessageHook(saved);
}

} // namespace

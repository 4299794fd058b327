/*
 * Feeds single pixels straight to the pre-pass tasks of the mask kinds, then runs a few complete
 * operators on small pictures. The table tests go through prePass(), which fills a one-pixel task
 * block and returns the mask value the task wrote; shaped() supplies the expected value where no
 * exact number is pinned. The fixture tests go through run() instead and read the working mask, so
 * their values are already stretched onto 0..65532. They show that each tested control is read
 * from the right row of the parameter block. There, fresh() has to come before each run, because
 * an operator narrows the final mask that is already in the buffer.
 */
#include "mask_fixture.h"

#include <cmath>
#include <limits>

namespace
{

using namespace masktest;

// One pixel through a kind's pre-pass task: luminance map value l, channels rgb.
struct Pixel {
    int l;
    uint16_t r, g, b;
};

// One row of the table. A tolerance of 0 pins the mask value exactly; 1 or 2 leaves room for
// rounding, as where the expected value comes from shaped() in double precision.
struct KindCase {
    const char* name;
    VX_TaskFunc task;
    float strength;
    float k; // add-luminance factor
    Pixel px;
    int expected;
    int tolerance;
};

// Runs one task on a 1x1 picture and returns its mask value. The default black and white points
// are the window that the catalogue's MinMax controls 0.251 and 0.750 lead to, so table rows for
// that kind need no window of their own. Without a reference colour, mid grey 0.5 is used in all
// three channels.
int prePass(VX_TaskFunc task, float strength, float k, const Pixel& px, float black = 0.250749f, float white = 0.75025f,
            const float* ref = nullptr)
{
    const AsEntryPoint entry;
    const uint16_t src[3] = {px.r, px.g, px.b};
    const uint16_t lum = uint16_t(px.l);
    // No row of the tables expects 12345, so a task that leaves the mask unwritten fails the
    // comparison.
    uint16_t out = 12345;
    VX_MaskKindV v{};
    v.width = 1;
    v.height = 1;
    v.strength = strength;
    v.addlum = k;
    v.black = black;
    v.white = white;
    for (int i = 0; i < 3; ++i)
        v.refcolor[i] = ref ? ref[i] : 0.5f;
    v.source = src;
    v.lum = &lum;
    v.mask = &out;
    TaskFuncParams tp{};
    tp.paramsv = &v;
    VX_DispatchBands(task, tp, 1, 1, VX_BANDS_ALL);
    return out;
}

// (c (1 - b) + b)^e x 65535 in double precision, for values the kinds do not pin exactly.
double shaped(double c, double s)
{
    // The strength s sets both a small floor b and the exponent e. At s = 0.5, d is 0 and e is 1,
    // so black gives 0.0000505 x 65535 = 3.3, which is cut to 3. At s = 0.25, d is 0.49975 and e
    // about 2, so one half falls to about a quarter. Above 0.5 the exponent drops below 1 and
    // lifts the values instead.
    const double b = ((1.0 - s) * 0.99 + 0.01) * 0.0001;
    const double d = s >= 0.5 ? (s - 0.5) * 1.999 : (0.5 - s) * 1.999;
    const double e = s >= 0.5 ? 1.0 - d * d : 1.0 + 4.0 * d * d;
    return std::pow(c * (1.0 - b) + b, e) * 65535.0;
}

TEST(MaskKinds, CriteriaAndShaping)
{
    const Pixel black{0, 0, 0, 0}, white{65535, 65535, 65535, 65535};
    // Rows for kinds that follow the luminance map leave the channels at 0, while the red and
    // green rows carry a luminance of 20000 that must not influence the result. Many small numbers
    // are the floor plus a small criterion: Highlights at 32768 has 2 x 32768 / 65535 - 1, one
    // step of full scale, so 1 + 3.3 is cut to 4. White under Saturation gives 0.001 x 65535 + 3.3
    // = 68.8, cut to 68.
    const KindCase cases[] = {
        // Luminance follows the luminance map at strength 0.5: floor 0.0000505, exponent 1.
        {"luminance black", VX_Mask_TaskPre_Luminance, 0.5f, 0, black, 3, 0},
        {"luminance white", VX_Mask_TaskPre_Luminance, 0.5f, 0, white, 65535, 0},
        {"luminance half", VX_Mask_TaskPre_Luminance, 0.5f, 0, {32768, 0, 0, 0}, int(shaped(32768 / 65535.0, 0.5)), 1},
        // Shaping at strengths 0 and 1: exponent about 5, about 0.001.
        {"strength 0 half", VX_Mask_TaskPre_Luminance, 0.0f, 0, {32768, 0, 0, 0}, int(shaped(32768 / 65535.0, 0.0)), 2},
        {"strength 0 black", VX_Mask_TaskPre_Luminance, 0.0f, 0, black, 0, 0},
        {"strength 0 white", VX_Mask_TaskPre_Luminance, 0.0f, 0, white, 65535, 1},
        {"strength 1 half", VX_Mask_TaskPre_Luminance, 1.0f, 0, {32768, 0, 0, 0}, int(shaped(32768 / 65535.0, 1.0)), 2},
        {"strength 1 black", VX_Mask_TaskPre_Luminance, 1.0f, 0, black, int(shaped(0.0, 1.0)), 2},
        {"strength 0.25 half",
         VX_Mask_TaskPre_Luminance,
         0.25f,
         0,
         {32768, 0, 0, 0},
         int(shaped(32768 / 65535.0, 0.25)),
         2},
        // Shadows and Highlights split between 32767 and 32768; Midtones peaks at both.
        {"shadows 32768", VX_Mask_TaskPre_Shadows, 0.5f, 0, {32768, 0, 0, 0}, 3, 0},
        {"shadows 32767", VX_Mask_TaskPre_Shadows, 0.5f, 0, {32767, 0, 0, 0}, 4, 0},
        {"shadows black", VX_Mask_TaskPre_Shadows, 0.5f, 0, black, 65535, 0},
        {"highlights 32768", VX_Mask_TaskPre_Highlights, 0.5f, 0, {32768, 0, 0, 0}, 4, 0},
        {"highlights 32767", VX_Mask_TaskPre_Highlights, 0.5f, 0, {32767, 0, 0, 0}, 3, 0},
        {"highlights white", VX_Mask_TaskPre_Highlights, 0.5f, 0, white, 65535, 0},
        {"midtones 32768", VX_Mask_TaskPre_Midtones, 0.5f, 0, {32768, 0, 0, 0}, 65534, 1},
        {"midtones 32767", VX_Mask_TaskPre_Midtones, 0.5f, 0, {32767, 0, 0, 0}, 65534, 1},
        {"midtones black", VX_Mask_TaskPre_Midtones, 0.5f, 0, black, 3, 0},
        // Saturation: grey keeps a chroma of 0.001, black gives 0.
        {"saturation white", VX_Mask_TaskPre_Saturation, 0.5f, 0, white, 68, 0},
        {"saturation dark grey",
         VX_Mask_TaskPre_Saturation,
         0.5f,
         0,
         {655, 655, 655, 655},
         int(shaped(0.001 / (655 / 65535.0), 0.5)),
         2},
        {"saturation black", VX_Mask_TaskPre_Saturation, 0.5f, 0, black, 3, 0},
        {"saturation red", VX_Mask_TaskPre_Saturation, 0.5f, 0, {20000, 65535, 0, 0}, 65535, 0},
        // Channel shares: the sum has 1 added.
        {"channel R black", VX_Mask_TaskPre_ChannelR, 0.5f, 0, black, 3, 0},
        {"channel R red",
         VX_Mask_TaskPre_ChannelR,
         0.5f,
         0,
         {20000, 65535, 0, 0},
         int(shaped(std::pow(65535 / 65536.0, 2), 0.5)),
         1},
        {"channel G green",
         VX_Mask_TaskPre_ChannelG,
         0.5f,
         0,
         {20000, 0, 65535, 0},
         int(shaped(std::pow(65535 / 65536.0, 2), 0.5)),
         1},
        {"channel G red", VX_Mask_TaskPre_ChannelG, 0.5f, 0, {20000, 65535, 0, 0}, 3, 0},
        {"channel B grey",
         VX_Mask_TaskPre_ChannelB,
         0.5f,
         0,
         {30000, 30000, 30000, 30000},
         int(shaped(std::pow(30000 / 90001.0, 2), 0.5)),
         1},
        // Colour distance to the reference 0.5, 0.5, 0.5.
        {"colour near", VX_Mask_TaskPre_Color, 0.5f, 0, {0, 32768, 32768, 32768}, 65531, 0},
        {"colour half away", VX_Mask_TaskPre_Color, 0.5f, 0, {0, 0, 65535, 0}, 259, 1},
        // Add luminance: bright pixels for k > 0, dark ones for k < 0, truncated on its own.
        {"add +1 white", VX_Mask_TaskPre_MinMax, 0.5f, 1.0f, white, 65534, 0},
        {"add -1 black", VX_Mask_TaskPre_MinMax, 0.5f, -1.0f, black, 65534, 0},
        {"add -1 white", VX_Mask_TaskPre_MinMax, 0.5f, -1.0f, white, 0, 0},
        {"add +1 black", VX_Mask_TaskPre_MinMax, 0.5f, 1.0f, black, 0, 0},
        {"add +0.25 white", VX_Mask_TaskPre_MinMax, 0.5f, 0.25f, white, 16383, 0},
        {"add +1 at 32768", VX_Mask_TaskPre_MinMax, 0.5f, 1.0f, {32768, 0, 0, 0}, 65535, 0}, // inside the window
        {"add -1 at 32769", VX_Mask_TaskPre_Shadows, 0.5f, -1.0f, {32769, 0, 0, 0}, 3, 0},
        {"add caps at 65535", VX_Mask_TaskPre_Luminance, 0.5f, 1.0f, white, 65535, 0},
        {"add on shaped", VX_Mask_TaskPre_Luminance, 0.5f, -0.5f, black, 3 + 32767, 0},
    };
    for (const KindCase& c : cases) {
        const int got = prePass(c.task, c.strength, c.k, c.px);
        EXPECT_NEAR(got, c.expected, c.tolerance) << c.name;
    }
    // The reference colour itself is the largest criterion, q = 1.
    const float whiteRef[3] = {1.0f, 1.0f, 1.0f}, blackRef[3] = {0.0f, 0.0f, 0.0f};
    // A pixel equal to its reference must reach full scale at both ends of the range. Black
    // against a white reference is the greatest distance possible, so only the floor of 3 remains.
    EXPECT_EQ(prePass(VX_Mask_TaskPre_Color, 0.5f, 0.0f, white, 0.0f, 1.0f, whiteRef), 65535);
    EXPECT_EQ(prePass(VX_Mask_TaskPre_Color, 0.5f, 0.0f, black, 0.0f, 1.0f, blackRef), 65535);
    EXPECT_EQ(prePass(VX_Mask_TaskPre_Color, 0.5f, 0.0f, black, 0.0f, 1.0f, whiteRef), 3); // q = 0
}

TEST(MaskKinds, MinMaxWindow)
{
    struct Case {
        const char* name;
        float p0, p1; // black and white point controls
        int l;
        int expected;
    };
    // Neighbouring luminance values pin each edge from both sides, and both edges belong to the
    // window. For the defaults, 0.250749 x 65535 = 16432.8, so 16433 is the first value inside;
    // 0.75025 x 65535 = 49167.6, so 49167 is the last.
    const Case cases[] = {
        // Catalogue defaults keep 0.250749 .. 0.750250 of full scale.
        {"below black", 0.251f, 0.750f, 16432, 0},
        {"at black", 0.251f, 0.750f, 16433, 65535},
        {"at white", 0.251f, 0.750f, 49167, 65535},
        {"above white", 0.251f, 0.750f, 49168, 0},
        // White below black: a window 0.001 wide from the black point.
        {"swapped below", 0.6f, 0.2f, 39281, 0},
        {"swapped inside", 0.6f, 0.2f, 39282, 65535},
        {"swapped top", 0.6f, 0.2f, 39347, 65535},
        {"swapped above", 0.6f, 0.2f, 39348, 0},
        {"full range black", 0.0f, 1.0f, 0, 65535},
        {"full range white", 0.0f, 1.0f, 65535, 65535},
    };
    for (const Case& c : cases) {
        // The window as the operator derives it from the two controls.
        float black = c.p0 * 0.999f, white = c.p1 * 0.999f + 0.001f;
        // Controls 0.6 and 0.2 give 0.5994 and 0.2008, so white is moved to 0.6004 and the window
        // covers 39282 to 39347. The negated comparison would also replace a white point that is
        // NaN.
        if (!(white > black))
            white = black + 0.001f;
        EXPECT_EQ(prePass(VX_Mask_TaskPre_MinMax, 0.5f, 0.0f, {c.l, 0, 0, 0}, black, white), c.expected) << c.name;
    }
}

// The controls reach the pre-pass from the kind's own rows.
class MaskKindRows : public MaskOperatorTest
{
};

TEST_F(MaskKindRows, MinMaxAndColorReadTheirRows)
{
    // Grey ramp: 64 luminance steps across the picture.
    const int w = 64, h = 2;
    // The brightest column is 63 x 1040 = 65520, so the ramp stays within 16 bits.
    std::vector<uint16_t> pic(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                pic[(size_t(y) * w + x) * 3 + k] = uint16_t(x * 1040);
    fresh(w, h);
    auto p = defaults("VX_calcPixelMaskMinMax");
    p->lumr = p->lumg = p->lumb = 1.0f / 3.0f;
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.6f;
    // Smoothing is off, since a blur would soften the hard window edges checked below.
    p->p[2][0] = 0.0f;
    ASSERT_EQ(run("VX_calcPixelMaskMinMax", w, h, pic, p.get()), VX_SUCCESS);
    const Mask work = workMask(w, h);
    for (int x = 0; x < w; ++x) {
        const float l = float(x * 1040) / 65535.0f;
        // The margin of 0.0002 keeps rounding in the weighted luminance from deciding a pixel at
        // an edge. With steps of about 0.0159, columns 19 to 37 are inside and the rest are
        // outside, so no column falls between the two conditions. Inside pixels read 65532 rather
        // than 65535 because the working mask has been normalised.
        const bool inside = l >= 0.3f * 0.999f + 0.0002f && l <= 0.6f * 0.999f + 0.001f - 0.0002f;
        const bool outside = l < 0.3f * 0.999f - 0.0002f || l > 0.6f * 0.999f + 0.001f + 0.0002f;
        if (inside) {
            EXPECT_EQ(work[x], 65532) << x;
        }
        if (outside) {
            EXPECT_EQ(work[x], 0) << x;
        }
    }

    // The reference colour is p5[2..4]: a red reference finds the red pixel.
    const int n = 3;
    std::vector<uint16_t> rgb = {65535, 0, 0, 0, 65535, 0, 0, 0, 65535};
    for (int target = 0; target < 3; ++target) {
        fresh(n, 1);
        auto pc = defaults("VX_calcPixelMaskColor");
        // Without smoothing the three neighbouring pixels cannot mix. The two wrong colours end at
        // exactly 0, because normalising also stretches the floor away.
        pc->p[1][0] = 0.0f;
        for (int k = 0; k < 3; ++k)
            pc->p[5][2 + k] = k == target ? 1.0f : 0.0f;
        ASSERT_EQ(run("VX_calcPixelMaskColor", n, 1, rgb, pc.get()), VX_SUCCESS);
        const Mask m = workMask(n, 1);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(m[i], i == target ? 65532 : 0) << target << " " << i;
    }
}

TEST_F(MaskKindRows, GradationCurveComesFromRowFour)
{
    const int w = 32, h = 3;
    const auto picture = testpics::pattern(w, h, 9);
    // Only the heights of the six curve points are replaced; their positions stay at the default
    // 0, 0.2 up to 1. The run works on a copy, which must come back unchanged because the show
    // control is 0.
    auto runCurve = [&](const float(&y)[6], float smooth) {
        fresh(w, h);
        auto pic = picture;
        auto p = defaults("VX_calcPixelMaskGradation");
        p->p[0][0] = smooth;
        for (int i = 0; i < 6; ++i)
            p->p[4][2 * i + 1] = y[i];
        EXPECT_EQ(run("VX_calcPixelMaskGradation", w, h, pic, p.get()), VX_SUCCESS);
        EXPECT_EQ(pic, picture);
        return workMask(w, h);
    };
    // A flat curve gives a flat working mask, which is not stretched.
    const float flat[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    // 0.5 x 65535 is cut to 32767. With equal minimum and maximum there is no range to stretch, so
    // this value survives in the working mask and, as the smaller value against the fresh 65535,
    // in the final mask too.
    EXPECT_EQ(runCurve(flat, 0.0f), Mask(size_t(w) * h, 32767));
    EXPECT_EQ(finalMask(w, h), Mask(size_t(w) * h, 32767));
    EXPECT_FLOAT_EQ(VX_temp_table[12345], 0.5f);
    // A rising curve follows the luminance; a falling one reverses it.
    const float rising[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float falling[6] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    const Mask up = runCurve(rising, 0.0f);
    const Mask down = runCurve(falling, 0.0f);
    fresh(w, h);
    auto pic = picture;
    auto lum = defaults("VX_calcPixelMaskLuminance");
    lum->p[1][0] = 0.0f;
    ASSERT_EQ(run("VX_calcPixelMaskLuminance", w, h, pic, lum.get()), VX_SUCCESS);
    const Mask byLuminance = workMask(w, h);
    for (size_t i = 0; i < up.size(); ++i) {
        // At the default strength the luminance kind is nearly a straight line, so it can serve as
        // the reference. The falling curve has to match its mirror image within 0..65532. The
        // tolerance of 400 is about 0.6 percent of full scale.
        EXPECT_NEAR(up[i], byLuminance[i], 400) << i;
        EXPECT_NEAR(down[i], 65532 - byLuminance[i], 400) << i;
    }
}

} // namespace

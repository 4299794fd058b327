// The fourteen standard effects against a per-pixel model on a picture whose
// masks have another size than the picture.
#include "sepa/sepa_fixture.h"

#include "VX_init.h"

#include <functional>

namespace
{

using namespace sepatest;

// One pixel as the model sees it.
struct Px {
    // The model overwrites these with the expected result, which is then compared with the
    // picture.
    int c[3];       // result picture before the effect
    int o[3];       // unprocessed picture
    int m;          // mask value
    int k;          // 14-bit intensity
    const Scene* s; // for the scratch buffer
    int x, y;
};

float un(int c) { return float(c) / 65535.0f; }
// Integer weight of 14 bits. A full mask at k = 16384 gives 16383, so a little of the old pixel
// stays in the blend.
int a14(const Px& p) { return (p.m * p.k) >> 16; }
// The same weight as a float. Shifting by 14 instead of 16 keeps the full 16 bits: 65535 x 16384
// still fits an int, and the result is 65535 / 65535 = 1.
float wf(const Px& p) { return float((p.m * p.k) >> 14) * 1.5259022e-05f; }
// Limits to 0..1 and then truncates; rounding here would differ from the effects by one in many
// pixels.
int store(float v) { return v < 0.0f ? 0 : (v > 1.0f ? 65535 : int(v * 65535.0f)); }
int clampI(int v) { return std::clamp(v, 0, 65535); }

// Model of the three detail effects. It compares the pixel's mean Y with the scratch plane,
// strengthens (more) or weakens the difference, and applies one gain to all three channels. Where
// the two agree, r is 1 and F becomes exactly 1 for any weight.
void detailModel(Px& p, bool more)
{
    // The detail effects read one scratch value per pixel, unlike blur, which reads three.
    const int l = p.s->scratch[size_t(p.y) * size_t(p.s->W) + size_t(p.x)];
    const float w = wf(p);
    float v[3];
    // Black counts as 1/65535, so Y stays above 0.
    for (int i = 0; i < 3; ++i)
        v[i] = std::max(un(p.c[i]), 1.0f / 65535.0f);
    // The two constants differ in their digits, and the results are compared exactly, so they must
    // not be merged.
    const float Y = (v[0] + v[1] + v[2]) * (more ? 0.33333f : 0.333333f);
    // The ratio exceeds 1 where the pixel is brighter than its surroundings in the scratch plane.
    // The 0.001 keeps it finite over a scratch value of 0.
    const float r = Y / (un(l) + 0.001f);
    float F;
    if (more) {
        // The correction is applied twice, the second time to the ratio already changed by the
        // first. R then holds back large changes, and T fades the effect from full at mid-grey to
        // none at black and white. For example, Y = 0.5 and Q = 1.5 give R = 0.75, S = 1.375, T =
        // 1 and F = 1.375.
        const float P = 1 - w + w * r;
        const float Q = P * (1 - w + w * P * r);
        const float R = 1 - std::fabs(Y - std::min(1.0f, Q * Y));
        const float S = 1 - R + R * Q;
        const float T = 1 - 4 * (0.5f - Y) * (0.5f - Y);
        F = 1 - T + T * S;
    } else {
        // For r above 1, D falls below 1 and pulls the pixel towards its surroundings. A is a
        // straight ramp, 1 at mid-grey and 0 at both ends.
        const float D = 1 + w - w * r;
        const float A = 1 - 2 * std::fabs(0.5f - Y);
        F = 1 - A + A * D * (1 + w - w * D * r);
    }
    const auto c01 = [](float x) { return std::clamp(x, 0.0f, 1.0f); };
    // Each channel is limited before the new mean is taken, so the gain allows for what clipping
    // removes. Sharing one gain keeps the ratios between the channels until store() clips.
    const float G = (c01(v[0] * F) + c01(v[1] * F) + c01(v[2] * F)) * 0.33333f / (Y + 0.001f);
    for (int i = 0; i < 3; ++i)
        p.c[i] = store(v[i] * G);
}

// Model of sharpening: the luminance range of the 3 x 3 neighbourhood sets the strength, and the
// pixel's place within that range sets the direction. At the border the nearest pixel inside is
// repeated.
void sharpenModel(Px& p)
{
    const Scene& s = *p.s;
    const auto L = [&](int x, int y) {
        return int(s.scratch[size_t(std::clamp(y, 0, s.H - 1)) * size_t(s.W) + size_t(std::clamp(x, 0, s.W - 1))]);
    };
    int mx = 0, mn = 65535;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            mx = std::max(mx, L(p.x + dx, p.y + dy));
            mn = std::min(mn, L(p.x + dx, p.y + dy));
        }
    const int l = L(p.x, p.y);
    // A flat neighbourhood has nothing to sharpen, and luminance 0 would be a divisor below. Such
    // a pixel only passes through float and back, which may cost it one step.
    if (mx == mn || l == 0) {
        for (int& c : p.c)
            c = int(un(c) * 65535.0f);
        return;
    }
    // h and sl add up to 1 and must be capped together. A range of about 2185 gives h = 1, and the
    // cap of 1.5 is reached near 3277.
    float h = float(mx - mn) * 0.00045777066f, sl = 1 - h;
    if (h > 1.5f)
        h = 1.5f, sl = -0.5f;
    // The halves are integer shifts and the comparison is exact, so they can't be replaced by
    // float halves. As the range shrinks towards 0, q approaches h, which takes sl + q to 1 and
    // leaves the pixel alone.
    const float q = h * float(l - (mn >> 1)) / (float((mx >> 1) + 32768 - (mn >> 1)) * (float(l) / 65535.0f));
    const float w = wf(p);
    const float J = 1 - w + w * (sl + q);
    for (int& c : p.c) {
        const float v = un(c);
        // Adds half of the change once more: J = 1.2 results in 1.3 times the value.
        c = store((v * J - v) * 0.5f + v * J);
    }
}

using Run = std::function<void(Scene&, int, int, int, int)>;

// One effect with its model. The index is both the slot in the record's standard arrays and the
// position in the list from cases(), and kFactor scales the intensity before it becomes a 14-bit
// number.
struct EffectCase {
    int index;
    const char* name;
    float kFactor;
    Run run;
    std::function<void(Px&)> model;
};

// The order must follow the index, as tests pick effects by position, such as all[12] for Redeyes.
std::vector<EffectCase> cases()
{
    // Two wrappers bring both signatures into one form. They capture only the function and its
    // slot; the buffers are taken from the scene at the time of the call.
    auto plain = [](void (*fn)(SSePa_Data*, int, int, int, int, int, const int*, const int*), int index) {
        return Run([fn, index](Scene& s, int x0, int y0, int x1, int y1) {
            fn(&s.d, index, x0, y0, x1, y1, s.cols.data(), s.rows.data());
        });
    };
    auto withScratch = [](void (*fn)(SSePa_Data*, int, int, int, int, int, const int*, const int*, unsigned short*),
                          int index) {
        return Run([fn, index](Scene& s, int x0, int y0, int x1, int y1) {
            fn(&s.d, index, x0, y0, x1, y1, s.cols.data(), s.rows.data(), s.scratch.data());
        });
    };
    return {
        {0, "OriginalBlend", 1, plain(VX_CalcSPEffects_OriginalBlend, 0),
         [](Px& p) {
             const int a = a14(p);
             if (a > 0)
                 for (int i = 0; i < 3; ++i)
                     p.c[i] = (p.c[i] * (16384 - a) + p.o[i] * a) >> 14;
         }},
        {1, "Expose_Neg", 1, plain(VX_CalcSPEffects_Expose_Neg, 1),
         [](Px& p) {
             // The fourth power darkens: a value of 0.5 falls to about 0.06 at full weight.
             const float w = wf(p);
             for (int& c : p.c)
                 c = int((w * std::pow(0.999f * un(c), 4.0f) + (1 - w) * un(c)) * 65535.0f);
         }},
        {2, "Expose", 1, plain(VX_CalcSPEffects_Expose, 2),
         [](Px& p) {
             const float w = wf(p);
             // The added 0.001 starts the table index at 65 for black, and the factor 0.999 keeps
             // the sum from passing 1 at white.
             for (int& c : p.c)
                 c = int((w * VX_qurt_table[int((0.999f * un(c) + 0.001f) * 65535.0f)] + (1 - w) * un(c)) * 65535.0f);
         }},
        {3, "ColorIntensity", 1, plain(VX_CalcSPEffects_ColorIntensity, 3),
         [](Px& p) {
             const int avg = (p.c[0] + p.c[1] + p.c[2]) / 3, a = a14(p);
             // The shift rounds down on both sides of the mean: at a = 16383 a difference of 1000
             // gives 999 and so +1998, while -1000 gives -2000.
             for (int& c : p.c)
                 c = clampI(c + 2 * ((a * (c - avg)) >> 14));
         }},
        {4, "ColorIntensity_Neg", 1, plain(VX_CalcSPEffects_ColorIntensity_Neg, 4),
         [](Px& p) {
             const int avg = (p.c[0] + p.c[1] + p.c[2]) / 3, a = a14(p);
             for (int& c : p.c)
                 c = (c * (16384 - a) + avg * a) >> 14;
         }},
        {5, "OriginalColor", 1, plain(VX_CalcSPEffects_OriginalColor, 5),
         [](Px& p) {
             const int a = a14(p);
             if (a <= 0)
                 return;
             const float u = 4.0f * float(a) / 65535.0f;
             // F scales the unprocessed colour to the brightness of the current pixel. The 0.001
             // in both sums avoids 0 / 0 when both pixels are black.
             const float F =
                 (float(p.c[0] + p.c[1] + p.c[2]) + 0.001f) / (float(p.o[0] + p.o[1] + p.o[2]) + 0.001f) * u;
             for (int i = 0; i < 3; ++i) {
                 const float v = float(p.o[i]) * F + float(p.c[i]) * (1 - u);
                 // Only the upper end needs a limit, since no term is negative. A strong original
                 // colour under a bright current pixel can exceed it.
                 p.c[i] = v > 65535.0f ? 65535 : int(v);
             }
         }},
        {6, "Sharpen", 1, withScratch(VX_CalcSPEffects_Sharpen, 6), sharpenModel},
        {7, "Blur", 1, withScratch(VX_CalcSPEffects_Blur, 7),
         [](Px& p) {
             const int a = a14(p);
             for (int i = 0; i < 3; ++i)
                 p.c[i] = (p.c[i] * (16384 - a) + p.s->scratch[p.s->px(p.x, p.y) + size_t(i)] * a) >> 14;
         }},
        {8, "Details", 1, withScratch(VX_CalcSPEffects_Details, 8), [](Px& p) { detailModel(p, true); }},
        {9, "Details_Neg", 0.75f, withScratch(VX_CalcSPEffects_Details_Neg, 9), [](Px& p) { detailModel(p, false); }},
        {10, "Contrast", 1, plain(VX_CalcSPEffects_Contrast, 10),
         [](Px& p) {
             for (int& c : p.c)
                 c = clampI(((c - 32767) * (16384 + a14(p)) >> 14) + 32767);
         }},
        {11, "Contrast_Neg", 1, plain(VX_CalcSPEffects_Contrast_Neg, 11),
         [](Px& p) {
             for (int& c : p.c)
                 c = clampI(((c - 32767) * (16384 - a14(p)) >> 14) + 32767);
         }},
        {12, "Redeyes", 1, plain(VX_CalcSPEffects_Redeyes, 12),
         [](Px& p) {
             const int a = a14(p);
             const float R = un(p.c[0]), S = un(p.c[1]) + un(p.c[2]);
             float h = 0.5f * S;
             // Without green and blue the mean would be 0, so a small divisor stands in.
             if (h <= 0)
                 h = 0.001f;
             const float t = R / h;
             float U = R;
             if (t > 0.5000001f) {
                 // Red moves towards the mean of green and blue as the ratio grows: a ratio of 1.5
                 // gives u = 0.75, and from about 1.83 on the mean replaces it completely.
                 const float u = std::min(1.0f, (t - 0.5000001f) * 0.75f);
                 U = (1 - u) * R + u * 0.5f * S;
             }
             const int A = U < 0 ? 0 : (U > 1 ? a * 65535 : a * int(U * 65535.0f));
             p.c[0] = (A + (16384 - a) * int(R * 65535.0f)) >> 14;
         }},
        {13, "Beauty", 0.5f, withScratch(VX_CalcSPEffects_Beauty, 13), [](Px& p) { detailModel(p, false); }},
    };
}

// Scratch content that each effect reads: a luminance map for sharpen, a
// blurred-looking picture for blur, a luminance-like plane for the details.
void fillScratch(Scene& s, int index)
{
    // Sharpening gets a luminance map made from the scene's picture, so pixels and pointers must
    // be in place before this call. The others accept noise, because the model reads the same
    // scratch buffer. Callers create their own AsEntryPoint only after this returns.
    if (index == 6) {
        const AsEntryPoint lock;
        VX_CalcSPLuminanceMap(&s.d, s.scratch.data(), 0, 0, s.W, s.H, 1);
    } else {
        s.scratch = noisePicture(s.W, s.H, 99 + uint32_t(index), 30000, 30000);
    }
}

// Runs an effect on part of the picture and compares every pixel with the model:
// outside the rectangle and where the mask is 0, nothing changes.
void checkAgainstModel(const EffectCase& e, Scene& s, float intensity, int x0, int y0, int x1, int y1)
{
    s.d.pStandardMask[e.index] = s.mask.data();
    s.d.fStandardIntensity[e.index] = intensity;
    s.d.iStandardActive[e.index] = 1;
    fillScratch(s, e.index);
    const std::vector<uint16_t> before = s.dst;
    {
        const AsEntryPoint lock;
        e.run(s, x0, y0, x1, y1);
    }
    // Repeats the effect's conversion, including the truncation: Details_Neg at 0.37 gives 16384 x
    // 0.75 x 0.37 = 4546.56, so k = 4546.
    const int k = int(16384.0f * (e.kFactor * intensity));
    for (int y = 0; y < s.H; ++y)
        for (int x = 0; x < s.W; ++x) {
            const size_t i = s.px(x, y);
            Px p{{before[i], before[i + 1], before[i + 2]},
                 {s.hdr[i], s.hdr[i + 1], s.hdr[i + 2]},
                 s.maskAt(x, y),
                 k,
                 &s,
                 x,
                 y};
            // The right and bottom edges are exclusive.
            const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
            if (inside && p.m != 0)
                e.model(p);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(int(s.dst[i + size_t(c)]), p.c[c])
                    << e.name << " at " << x << "," << y << " channel " << c << " mask " << p.m;
        }
}

TEST(SePaEffects, EachEffectFollowsItsModel)
{
    for (const EffectCase& e : cases()) {
        for (float intensity : {1.0f, 0.37f}) {
            // First masks smaller than the picture with an inner rectangle, then larger ones over
            // the whole picture, so mask positions are both repeated and skipped.
            Scene s(23, 17, 9, 6, uint32_t(e.index) * 3 + 1);
            checkAgainstModel(e, s, intensity, 2, 3, 19, 14);
            Scene whole(23, 17, 41, 30, uint32_t(e.index) * 5 + 2); // masks larger than the picture
            checkAgainstModel(e, whole, intensity, 0, 0, 23, 17);
        }
    }
}

TEST(SePaEffects, OneAndFourThreadsGiveTheSamePicture)
{
    for (const EffectCase& e : cases()) {
        std::vector<uint16_t> out[2];
        for (int t = 0; t < 2; ++t) {
            const ThreadCount threads(t == 0 ? 1 : 4);
            Scene s(64, 45, 17, 13, 5);
            s.d.pStandardMask[e.index] = s.mask.data();
            s.d.fStandardIntensity[e.index] = 0.8f;
            fillScratch(s, e.index);
            const AsEntryPoint lock;
            // The rectangle has 42 rows, which 4 threads can't share evenly.
            e.run(s, 3, 2, 60, 44);
            out[t] = s.dst;
        }
        EXPECT_EQ(out[0], out[1]) << e.name;
    }
}

// One pixel, full mask, full intensity.
std::vector<uint16_t> onePixel(const EffectCase& e, uint16_t r, uint16_t g, uint16_t b, uint16_t ro = 0,
                               uint16_t go = 0, uint16_t bo = 0)
{
    Scene s(1, 1, 1, 1);
    s.dst = {r, g, b};
    s.hdr = {ro, go, bo};
    s.mask = {65535};
    // The vectors were given new content above, so the record is pointed at their buffers again.
    s.d.pDestImage = s.dst.data();
    s.d.pHDRImage = s.hdr.data();
    s.d.pStandardMask[e.index] = s.mask.data();
    s.d.fStandardIntensity[e.index] = 1.0f;
    fillScratch(s, e.index);
    const AsEntryPoint lock;
    e.run(s, 0, 0, 1, 1);
    return s.dst;
}

TEST(SePaEffects, FullStrengthEdgeValues)
{
    const auto all = cases();
    // a = 16383 and w = 1: the original blend lands within 4 of the original.
    for (int o : {0, 1000, 40000, 65535}) {
        // The old pixel keeps a weight of 1 in 16384: 65535 over an original of 0 leaves 65535 >>
        // 14 = 3, and 0 over 65535 gives 65531, which is 4 below.
        const auto out = onePixel(all[0], 65535, 0, 30000, uint16_t(o), uint16_t(o), uint16_t(o));
        for (int c = 0; c < 3; ++c)
            EXPECT_LE(std::abs(int(out[size_t(c)]) - o), 4) << o;
    }
    // Less contrast squeezes every channel into 32765..32769.
    for (int v : {0, 1, 32767, 50000, 65535}) {
        // With a = 16383 the factor is 1, so the distance is just shifted by 14: 0 gives -32767 >>
        // 14 = -2 and 65535 gives 32768 >> 14 = 2, around 32767.
        const auto out = onePixel(all[11], uint16_t(v), uint16_t(v), uint16_t(v));
        EXPECT_GE(out[0], 32765) << v;
        EXPECT_LE(out[0], 32769) << v;
    }
    // More saturation leaves a grey pixel alone.
    EXPECT_EQ(onePixel(all[3], 23456, 23456, 23456), (std::vector<uint16_t>{23456, 23456, 23456}));
    // Red eyes without green and blue: the red falls to trunc(R x 65535) >> 14, 0 to 3.
    for (int r : {121, 1000, 30000, 65535}) {
        // 121 is the smallest red that is fully replaced: 121 / 65535 over the divisor 0.001 is
        // about 1.846, which is past 1.83.
        const auto out = onePixel(all[12], uint16_t(r), 0, 0);
        EXPECT_EQ(out[0], r >> 14) << r;
        EXPECT_EQ(out[1], 0);
    }
    // A red just below the 0.5000001 threshold of the red/mean ratio is kept.
    EXPECT_EQ(onePixel(all[12], 10000, 20000, 20000)[0], int(10000.0f / 65535.0f * 65535.0f));
    // The darkening and brightening curves at the ends.
    EXPECT_EQ(onePixel(all[1], 0, 0, 0)[0], 0);
    // Half of the range to the fourth power is a sixteenth, and the factor 0.999 takes it to about
    // 4080, under 4096.
    EXPECT_LT(onePixel(all[1], 32768, 32768, 32768)[0], 32768 / 8);
    EXPECT_GT(onePixel(all[2], 4096, 4096, 4096)[0], 32000);
}

TEST(SePaEffects, SharpenOnFlatAndBlackAreas)
{
    const auto all = cases();
    // Flat: only the float conversion.
    Scene flat(12, 9, 12, 9);
    flat.dst = solidPicture(12, 9, 30000, 20000, 10000);
    flat.src = flat.dst;
    flat.d.pDestImage = flat.dst.data();
    std::fill(flat.mask.begin(), flat.mask.end(), uint16_t(65535));
    flat.d.pStandardMask[6] = flat.mask.data();
    flat.d.fStandardIntensity[6] = 1.0f;
    fillScratch(flat, 6);
    {
        const AsEntryPoint lock;
        VX_CalcSPEffects_Sharpen(&flat.d, 6, 0, 0, 12, 9, flat.cols.data(), flat.rows.data(), flat.scratch.data());
    }
    // The expected value repeats the trip through float, because truncation may bring it one below
    // the source.
    for (size_t i = 0; i < flat.dst.size(); ++i)
        ASSERT_EQ(flat.dst[i], uint16_t(int(float(flat.src[i]) / 65535.0f * 65535.0f)));

    // A black pixel beside a bright one: luminance 0 in a neighbourhood that is
    // not flat gives a defined value, the pixel as it was.
    Scene s(5, 5, 5, 5);
    s.dst = solidPicture(5, 5, 0, 0, 0);
    s.dst[s.px(3, 2)] = 60000;
    s.dst[s.px(2, 2) + 1] = 1; // luminance (1 x 5461) >> 14 = 0
    // The new picture must be connected before the scratch buffer is filled, as the luminance map
    // is made from it.
    s.d.pDestImage = s.dst.data();
    std::fill(s.mask.begin(), s.mask.end(), uint16_t(65535));
    s.d.pStandardMask[6] = s.mask.data();
    s.d.fStandardIntensity[6] = 1.0f;
    fillScratch(s, 6);
    {
        const AsEntryPoint lock;
        VX_CalcSPEffects_Sharpen(&s.d, 6, 0, 0, 5, 5, s.cols.data(), s.rows.data(), s.scratch.data());
    }
    EXPECT_EQ(s.dst[s.px(2, 2)], 0);
    EXPECT_EQ(s.dst[s.px(2, 2) + 1], 1);
    EXPECT_EQ(s.dst[s.px(2, 2) + 2], 0);
}

TEST(SePaEffects, BadRectanglesAndIntensities)
{
    const auto all = cases();
    for (const EffectCase& e : all) {
        Scene s(9, 7, 4, 3);
        s.d.pStandardMask[e.index] = s.mask.data();
        s.d.fStandardIntensity[e.index] = 1.0f;
        fillScratch(s, e.index);
        // Taken before the runs: none of the four rectangles may change a pixel, although the mask
        // and the intensity are set.
        const auto before = s.dst;
        {
            const AsEntryPoint lock;
            e.run(s, 5, 0, 2, 7);     // inverted
            e.run(s, 0, 6, 9, 1);     // inverted
            e.run(s, 3, 3, 3, 3);     // empty
            e.run(s, 20, 20, 30, 30); // outside
        }
        EXPECT_EQ(s.dst, before) << e.name;

        // A rectangle past the picture is held to it: the same as the whole picture.
        Scene a(9, 7, 4, 3), b(9, 7, 4, 3);
        for (Scene* t : {&a, &b}) {
            // Both scenes are built with the same arguments and get the same scratch content, so a
            // difference can only come from the rectangle or the intensity.
            t->d.pStandardMask[e.index] = t->mask.data();
            fillScratch(*t, e.index);
        }
        // Intensities outside 0..1 act as their nearest end.
        a.d.fStandardIntensity[e.index] = 7.0f;
        b.d.fStandardIntensity[e.index] = 1.0f;
        {
            const AsEntryPoint lock;
            e.run(a, -100, -100, 1000, 1000);
            e.run(b, 0, 0, 9, 7);
        }
        EXPECT_EQ(a.dst, b.dst) << e.name;
        for (float f : {-0.5f, std::nanf("")}) {
            Scene z(9, 7, 4, 3);
            z.d.pStandardMask[e.index] = z.mask.data();
            z.d.fStandardIntensity[e.index] = f;
            fillScratch(z, e.index);
            Scene ref = z;
            // The copied record still points into z's buffers. Without this line both runs would
            // draw into z. The mask may stay shared, because z outlives both runs.
            ref.d.pDestImage = ref.dst.data();
            // Negative and NaN intensities are compared with a run at 0, not with the untouched
            // picture, because some effects change a pixel by one in the float conversion even at
            // weight 0.
            ref.d.fStandardIntensity[e.index] = 0.0f;
            const AsEntryPoint lock;
            e.run(z, 0, 0, 9, 7);
            e.run(ref, 0, 0, 9, 7);
            EXPECT_EQ(z.dst, ref.dst) << e.name << " " << f;
        }
    }
}

} // namespace

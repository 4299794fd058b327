// Point-spread kernel sharpening: the size plan, the kernel estimate and its
// shaping, and the two drivers (luminance and per channel).
#include "VX_calccl.h"
#include "VX_message.h"
#include "detail/VX_calc_detail_kernel.h"
#include "local/local_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace localtest;

namespace
{

using ThreadCount = ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount>;
using DeBlurSize = ScopedSetting<VX_UI_GetDeBlurSize, VX_UI_SetDeBlurSize>;

// Rows: size, kernel source and sharpness, strength, ratio, coverage, change damping, detail weight, layer.
std::unique_ptr<VX_Params> psfBlock(float size, float strength, float ratio = 0.5f, float opacity = 100.0f)
{
    // Rows 1, 4, 5 and 6 get moderate values, so a test overrides just the rows it is about.
    auto p = hostBlock();
    p->p[0][0] = size;
    p->p[1][0] = 0.3f;
    p->p[2][0] = strength;
    p->p[3][0] = ratio;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = 0.5f;
    combo(*p, 7, 0.0f, opacity);
    return p;
}

// Takes each value to 0..1 and back, cutting off the fraction, so a product landing just under a
// whole number comes out one lower. Results that passed through the float layer stage are compared
// with this form, not with the raw source.
Picture floatForm(Picture p)
{
    for (auto& v : p)
        v = uint16_t(float(v) * 1.52590219e-05f * 65535.0f);
    return p;
}

// A textured picture: soft shapes with noise, so that kernels keep several cells.
Picture texture(int w, int h, uint32_t seed = 5)
{
    Picture p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // The sum stays between 18000 and 50000, which leaves room in 16 bits for the
                // noise added afterwards. Adding c shifts the wave per channel, so the channels
                // differ. The integer divisions make a checker of 6 x 5 cells: at x 7, y 2 the
                // term is (1 + 0) % 2 = 1 and adds 8000.
                const double v =
                    30000 + 12000 * std::sin(0.37 * x + c) * std::cos(0.23 * y) + 8000 * ((x / 6 + y / 5) % 2);
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(v);
            }
    return withNoise(p, 1500, seed);
}

// Box blur of radius r with repeated edges, per channel.
Picture boxBlur(const Picture& src, int w, int h, int r)
{
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                long sum = 0, n = 0;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        // Clamping repeats the border pixel instead of skipping it, so n is (2r +
                        // 1)^2 everywhere. With r 1, a corner pixel counts four times among its
                        // own nine samples.
                        const int yy = std::clamp(y + dy, 0, h - 1), xx = std::clamp(x + dx, 0, w - 1);
                        sum += src[(size_t(yy) * w + xx) * 3 + c];
                        ++n;
                    }
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(sum / n);
            }
    return out;
}

// Needs b to be at least as long as a, and a not to be empty, since the sum is divided by its
// length.
double meanAbsDiff(const Picture& a, const Picture& b)
{
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i)
        s += std::abs(double(a[i]) - double(b[i]));
    return s / double(a.size());
}

// A kernel record with arrays of half side `half` and radius r.
struct KernelRecord {
    VX_PsfTaskV v;
    KernelRecord(int half, int r)
    {
        // A failed allocation is recorded as a test failure but does not leave the constructor, so
        // the caller's next steps still run.
        EXPECT_TRUE(VX_PsfAllocKernel(v, half));
        v.kernelsize = r;
    }
    ~KernelRecord() { VX_PsfFreeKernel(v); }
    // The row stride comes from half, not from the radius, so a kernel smaller than its arrays
    // sits in their middle. With half 2 and radius 1, cell (0, -1) is at 2 * 5 + 1 = 11.
    float& cell(int i, int j) { return v.psfkernel[(i + v.half) * (2 * v.half + 1) + j + v.half]; }
    int weight(int i, int j) const { return v.psfkernelint[(i + v.half) * (2 * v.half + 1) + j + v.half]; }
};

TEST(PsfSharpen, SizePlans)
{
    struct Case {
        float e0, ratio;
        std::vector<int> radii;
        int scales, iterations;
    };
    // Each size is the one before times the ratio, cut to a whole radius, and a repeated radius
    // adds an iteration but no scale. From 50 at 0.8 the tail is 2.75, 2.2, 1.76, 1.41, which
    // gives radii 2, 2, 1, 1; two repeats make 17 iterations but 15 scales.
    const Case cases[] = {
        {10.0f, 0.6f, {10, 6, 3, 2}, 4, 4},
        {3.0f, 0.8f, {3, 2, 1}, 3, 4}, // the second radius 1 is skipped
        {50.0f, 0.8f, {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 1}, 15, 17},
        {50.0f, 0.2f, {50, 10, 2}, 3, 3},
        {1.0f, 0.8f, {1}, 1, 1},
        {0.5f, 0.8f, {0}, 1, 1}, // a size below 1 still makes one scale
    };
    for (const Case& c : cases) {
        int radii[32] = {};
        const VX_PsfScalePlan plan = VX_PsfPlanScales(c.e0, c.ratio, radii, 32);
        EXPECT_EQ(plan.scales, c.scales) << c.e0 << " " << c.ratio;
        EXPECT_EQ(plan.iterations, c.iterations) << c.e0 << " " << c.ratio;
        EXPECT_EQ(std::vector<int>(radii, radii + c.radii.size()), c.radii) << c.e0 << " " << c.ratio;
    }
    // The ratio from the slider, held below 1 so that every plan ends.
    EXPECT_FLOAT_EQ(VX_PsfRatio(1.0f), 0.8f);
    EXPECT_FLOAT_EQ(VX_PsfRatio(0.0f), 0.2f);
    // On the straight line through 0.2 at slider 0 and 0.8 at slider 1, a slider of 4/3 would give
    // exactly 1, and the sizes would stop shrinking.
    EXPECT_LT(VX_PsfRatio(4.0f / 3.0f), 1.0f);
    EXPECT_LT(VX_PsfRatio(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(VX_PsfRatio(-1.0f), 0.0f) << "sizes never change sign";
    EXPECT_FLOAT_EQ(VX_PsfRatio(std::numeric_limits<float>::quiet_NaN()), 0.2f);
    // A ratio closer to 1 shrinks the sizes more slowly, so the plan must be longer than the 17
    // iterations found at 0.8.
    EXPECT_GT(VX_PsfPlanScales(50.0f, VX_PsfRatio(2.0f)).iterations, 17);

    auto p = hostBlock();
    p->p[0][0] = 1.0f;
    EXPECT_FLOAT_EQ(VX_PsfFirstSize(p.get()), 50.0f);
    p->p[0][0] = 0.0f;
    EXPECT_FLOAT_EQ(VX_PsfFirstSize(p.get()), 1.0f);
    p->p[0][0] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(VX_PsfFirstSize(p.get()), 1.0f);
    // Radii: at least 1, at most a quarter of each side and the de-blur size.
    EXPECT_EQ(VX_PsfRadius(0, 100, 100), 1);
    // A quarter of the shorter side wins over the requested 40: 60 / 4 = 15.
    EXPECT_EQ(VX_PsfRadius(40, 100, 60), 15);
    EXPECT_EQ(VX_PsfRadius(40, 7, 100), 1);
    // The quarter also wins over the minimum of 1, since 3 / 4 is 0 in whole numbers. A radius of
    // 0 is therefore a valid answer for tiny pictures.
    EXPECT_EQ(VX_PsfRadius(40, 3, 100), 0);
    EXPECT_EQ(VX_PsfRadius(4000, 100000, 100000), 50);
}

TEST(PsfSharpen, KernelShapeThresholdAndRowExtents)
{
    const float cells[3][3] = {{0.2f, 0.5f, 0.2f}, {0.6f, 1.0f, 0.6f}, {0.2f, 0.5f, 0.0f}};
    const auto fill = [&](KernelRecord& k) {
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                k.cell(i, j) = cells[i + 1][j + 1];
    };
    // Normalised with lo 0.2, hi 1 and power 1: 0, .375, 0 / .5, 1, .5 / 0, .375, 0 (the 0 stays below every
    // threshold).
    {
        KernelRecord k(2, 1);
        fill(k);
        // Coverage 0.3 of 9 cells asks for 2.7, so the centre alone is too few. 0.95^13 is 0.513
        // and still shuts out the two cells at 0.5; 0.95^14 is 0.488 and lets them in.
        EXPECT_EQ(VX_PsfShapeKernel(k.v, 1.0f, 0.3f), 3) << "0.95^14 is the first threshold keeping 3 of 9";
        EXPECT_EQ(k.weight(0, -1), 127);
        EXPECT_EQ(k.weight(0, 0), 255);
        EXPECT_EQ(k.weight(-1, 0), 0);
        // The row arrays are indexed by i + half, so with half 2 entry 1 is row -1 and entry 2 is
        // row 0. First above last makes a loop over an empty row run zero times.
        EXPECT_EQ(k.v.psfrowfirst[1], 1) << "an empty row runs from r to -r";
        EXPECT_EQ(k.v.psfrowlast[1], -1);
        EXPECT_EQ(k.v.psfrowfirst[2], -1);
        EXPECT_EQ(k.v.psfrowlast[2], 1);
        // 127 + 255 + 127. The other two rows are empty, so this is also the total, and row 0 is
        // both first and last.
        EXPECT_EQ(k.v.psfrowsum[2], 509u);
        EXPECT_EQ(k.v.psftotal, 509u);
        EXPECT_EQ(k.v.psffirstrow, 0);
        EXPECT_EQ(k.v.psflastrow, 0);
    }
    {
        KernelRecord k(1, 1);
        fill(k);
        // Half of 9 cells is 4.5, so the threshold has to fall below 0.375 to bring in the cells
        // above and below the centre, which makes five.
        EXPECT_EQ(VX_PsfShapeKernel(k.v, 1.0f, 0.5f), 5);
        // 255 * 0.375 is 95.6, cut to 95. The low end of the range is 0.2 and not the 0 in the
        // last cell; measured from 0, this cell would weigh 127.
        EXPECT_EQ(k.weight(-1, 0), 95);
        EXPECT_EQ(k.weight(1, 1), 0);
        EXPECT_EQ(k.v.psffirstrow, -1);
        EXPECT_EQ(k.v.psflastrow, 1);
    }
    {
        KernelRecord k(1, 1);
        fill(k);
        // Full coverage asks for all nine cells, but four normalise to 0 and stay below even the
        // last threshold. The search has to end there with the five it has.
        EXPECT_EQ(VX_PsfShapeKernel(k.v, 3.0f, 1.0f), 5) << "never covered: everything from 0.95^200 up";
        EXPECT_EQ(k.weight(-1, 0), int(255.0f * powf(0.375f, 3.0f)));
        // The 0 cell lies below the low end of the range, at (0 - 0.2) / 0.8 = -0.25. powf gives
        // NaN for a negative base with a fractional power, so such a cell must be held at 0.
        EXPECT_FALSE(std::isnan(k.cell(1, 1)));
        EXPECT_EQ(k.weight(1, 1), 0);
    }
    {
        // A picture without variation: every cell 1, nothing kept.
        KernelRecord k(1, 1);
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                k.cell(i, j) = 1.0f;
        // With equal cells the range between lowest and highest is 0, so there is nothing to
        // normalise by. The result must be an empty kernel, not a division by that range.
        EXPECT_EQ(VX_PsfShapeKernel(k.v, 2.0f, 0.1f), 0);
        EXPECT_EQ(k.v.psftotal, 0u);
        // The empty kernel uses the same convention as an empty row: first beyond last, so a loop
        // over its rows does nothing.
        EXPECT_GT(k.v.psffirstrow, k.v.psflastrow);
    }
}

TEST(PsfSharpen, KernelEstimateFromShifts)
{
    // Rows of one value each: a shift along the row changes nothing.
    const int w = 24, h = 20, r = 2;
    std::vector<uint16_t> lum(size_t(w) * h), det(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            lum[size_t(y) * w + x] = uint16_t(y % 2 ? 65535 : 0);
    // Half 3 is larger than the radius 2 on purpose, so the task has to place its cells by the
    // array size and not by the radius.
    KernelRecord k(3, r);
    k.v.width = w;
    k.v.height = h;
    k.v.psfstep = 3;
    k.v.lumpic = lum.data();
    k.v.detpic = det.data();
    TaskFuncParams t{};
    t.paramsv = &k.v;
    t.y0 = 0;
    // The task's range counts kernel rows, not picture rows: 0 to 5 covers the shifts -2 to 2.
    t.y1 = 2 * r + 1;
    VX_Task_calcPixelCreatePSF(t);
    // A cell is 1 minus the mean difference between the picture and its shifted self. An odd row
    // shift sets 0 against 65535 and gives 0, while an even one meets equal rows and gives 1.
    for (int j = -r; j <= r; ++j) {
        EXPECT_FLOAT_EQ(k.cell(0, j), 1.0f) << j;
        EXPECT_NEAR(k.cell(1, j), 0.0f, 1e-6f) << "one row down: the whole range, " << j;
        EXPECT_FLOAT_EQ(k.cell(2, j), 1.0f) << j;
    }
    // From the detail picture alone the same shifts see nothing at all.
    k.v.psfmix = 1.0f;
    // The same record is used again, so the task must overwrite its cells. Cell (1, 0) goes from 0
    // to 1 here and to 0.5 in the next run.
    VX_Task_calcPixelCreatePSF(t);
    EXPECT_FLOAT_EQ(k.cell(1, 0), 1.0f);
    // Half and half: the luminance difference counts half.
    k.v.psfmix = 0.5f;
    VX_Task_calcPixelCreatePSF(t);
    EXPECT_NEAR(k.cell(1, 0), 0.5f, 1e-5f);
}

// The name is the part after VX_calcPixel, so tests that run by name can build the full kernel
// name from it. The field type is qualified because this struct hides the fixture's Driver.
struct Driver {
    const char* name;
    localtest::Driver run;
};
const Driver kDrivers[] = {{"KernelSharpen", VX_calcPixelKernelSharpen},
                           {"KernelRGBSharpen", VX_calcPixelKernelRGBSharpen}};

TEST(PsfSharpen, FlatPicturesAndStrengthZero)
{
    const int w = 48, h = 40;
    const Picture flat = solidPicture(w, h, 257, 20000, 40000);
    const Picture tex = texture(w, h);
    for (const Driver& d : kDrivers) {
        auto p = psfBlock(0.2f, 1.0f);
        // Compared with the raw picture and not its float form: at full opacity and without
        // shapes, unchanged values must come back exactly.
        EXPECT_EQ(runDriver(d.run, flat, w, h, p.get()), flat) << d.name << ": a flat picture";
        const AsEntryPoint entry;
        Picture inPlace = flat;
        EXPECT_EQ(d.run(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), VX_SUCCESS);
        EXPECT_EQ(inPlace, flat) << d.name << " in place";
        auto zero = psfBlock(0.2f, 0.0f);
        zero->p[5][0] = 0.0f;
        EXPECT_EQ(runDriver(d.run, tex, w, h, zero.get()), tex) << d.name << ": strength 0";
        // The block that left the flat picture alone must change the textured one, which shows
        // that the equality above does not come from a driver doing nothing.
        EXPECT_NE(runDriver(d.run, tex, w, h, p.get()), tex) << d.name;
    }
}

TEST(PsfSharpen, BlackChannelStaysBlackInTheChannelForm)
{
    const int w = 40, h = 32;
    Picture tex = texture(w, h);
    for (size_t i = 0; i < tex.size(); i += 3)
        tex[i] = 0;
    auto p = psfBlock(0.1f, 1.0f);
    const Picture out = runDriver(VX_calcPixelKernelRGBSharpen, tex, w, h, p.get());
    for (size_t i = 0; i < out.size(); i += 3)
        ASSERT_EQ(out[i], 0) << i;
    // The other two channels must still be sharpened, so the black channel is not kept by leaving
    // the whole picture alone.
    EXPECT_NE(out, tex);
}

TEST(PsfSharpen, InPlaceThreadsAndTheBlockAfterwards)
{
    const int w = 56, h = 44;
    const Picture tex = texture(w, h, 8);
    for (const Driver& d : kDrivers) {
        // One scale (size slider 0): in place it reads nothing it wrote.
        auto one = psfBlock(0.0f, 1.0f);
        one->p[4][0] = 1.0f; // a quarter of the 3 x 3 cells kept
        const Picture apart = runDriver(d.run, tex, w, h, one.get());
        // Equality of in place and apart is required of the luminance driver alone; the channel
        // form is not compared here.
        if (std::string(d.name) == "KernelSharpen") {
            const AsEntryPoint entry;
            Picture inPlace = tex;
            EXPECT_EQ(d.run(w, h, inPlace.data(), inPlace.data(), 6, 6, one.get()), VX_SUCCESS);
            EXPECT_EQ(inPlace, apart) << d.name;
        }
        // Several scales, with region shapes: 1 and 4 threads agree, the block comes back as it was.
        auto p = psfBlock(0.3f, 0.8f);
        // The region shape goes into row 8, directly after the layer row 7.
        float* s = &p->p[8][0];
        s[0] = 1, s[1] = 0.3f, s[2] = 0.3f, s[3] = 0, s[4] = 0.5f, s[5] = 1, s[6] = 0.5f, s[7] = 0.5f;
        VX_Params entryBlock;
        // A byte copy from before the first run. The second run reuses the same block, so a change
        // left behind by the first could otherwise pass for a difference between thread counts.
        std::memcpy(&entryBlock, p.get(), sizeof(VX_Params));
        Picture a, b;
        {
            ThreadCount t(1);
            a = runDriver(d.run, tex, w, h, p.get());
        }
        EXPECT_EQ(std::memcmp(&entryBlock, p.get(), sizeof(VX_Params)), 0) << d.name;
        {
            ThreadCount t(4);
            b = runDriver(d.run, tex, w, h, p.get());
        }
        EXPECT_EQ(a, b) << d.name;
        // With region shapes even an untouched pixel passes through the float stage, hence the
        // float form and not the raw value.
        EXPECT_EQ(a[0], floatForm(tex)[0]) << d.name << ": outside the shapes the source";
        const size_t c = (size_t(h / 2) * w + w / 2) * 3;
        EXPECT_NE(a[c], tex[c]) << d.name;
    }
}

TEST(PsfSharpen, LayerStageBlendsWithTheUnsharpenedPicture)
{
    const int w = 40, h = 36;
    const Picture tex = texture(w, h, 3);
    for (const Driver& d : kDrivers) {
        // At opacity 0 the sharpened picture has no share in the blend, so the exact result is
        // known whatever the kernel did.
        auto none = psfBlock(0.2f, 1.0f, 0.5f, 0.0f);
        EXPECT_EQ(runDriver(d.run, tex, w, h, none.get()), floatForm(tex)) << d.name;
        const AsEntryPoint entry;
        Picture inPlace = tex;
        EXPECT_EQ(d.run(w, h, inPlace.data(), inPlace.data(), 6, 6, none.get()), VX_SUCCESS);
        EXPECT_EQ(inPlace, floatForm(tex)) << d.name << ": in place too, from the kept copy";
    }
}

TEST(PsfSharpen, SharpensABlurredPhotograph)
{
    int w, h;
    const Picture park = loadRadiance("park.exr", w, h);
    ASSERT_FALSE(park.empty());
    const Picture blurred = boxBlur(park, w, h, 1);
    // The distance of the blurred picture from the original is the yardstick. Sharpening has to
    // bring the picture closer to the original, which a mere rise in contrast would not prove.
    const double before = meanAbsDiff(blurred, park);
    for (const Driver& d : kDrivers) {
        // Apart, the last size's correction is the one that stays: one size of radius 3.
        auto one = psfBlock(0.05f, 0.1f, 0.0f);
        one->p[1][0] = 0.0f;
        one->p[4][0] = 1.0f;
        const Picture out = runDriver(d.run, blurred, w, h, one.get());
        EXPECT_LT(meanAbsDiff(out, park), before * 0.98) << d.name << " before " << before;
        EXPECT_GT(localContrast(out, w, h), localContrast(blurred, w, h) * 1.01) << d.name;
        // In place the sizes compound.
        auto sizes = psfBlock(0.1f, 0.1f, 0.5f);
        sizes->p[1][0] = 0.0f;
        sizes->p[4][0] = 1.0f;
        const AsEntryPoint entry;
        Picture inPlace = blurred;
        EXPECT_EQ(d.run(w, h, inPlace.data(), inPlace.data(), 6, 6, sizes.get()), VX_SUCCESS);
        EXPECT_LT(meanAbsDiff(inPlace, park), before * 0.97) << d.name << " in place, before " << before;
    }
}

// The hook is a plain function without state of its own, so the fractions collect in a global that
// is emptied before each driver's run.
std::vector<float> g_progress;
void recordProgress(int, float fraction) { g_progress.push_back(fraction); }

TEST(PsfSharpen, ProgressRunsThroughTheOperatorsRange)
{
    const int w = 64, h = 48;
    const Picture tex = texture(w, h, 6);
    const VX_MessageHook saved = VX_GetMessageHook();
    for (const Driver& d : kDrivers) {
        g_progress.clear();
        VX_SetMessageHook(recordProgress);
        auto p = psfBlock(0.2f, 0.5f); // three sizes
        Picture src = tex, dst(tex.size());
        const std::string name = std::string("VX_calcPixel") + d.name;
        // The operator is given start 0.2 and span 0.5, so its last report should be 0.2 + 0.5 =
        // 0.7.
        EXPECT_EQ(VX_UI_executeKernel(name.c_str(), w, h, src.data(), dst.data(), 6, 0.2f, 0.5f, 6, p.get(), 1),
                  VX_SUCCESS);
        // Restored before the checks, because a failing ASSERT leaves the test at once and would
        // keep the recorder installed for later tests.
        VX_SetMessageHook(saved);
        ASSERT_FALSE(g_progress.empty()) << d.name;
        EXPECT_GT(g_progress.front(), 0.2f) << d.name;
        EXPECT_TRUE(std::is_sorted(g_progress.begin(), g_progress.end())) << d.name;
        EXPECT_NEAR(g_progress.back(), 0.7f, 1e-5f) << d.name;
    }
}

TEST(PsfSharpen, BadInput)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Driver& d : kDrivers) {
        const AsEntryPoint entry;
        auto p = psfBlock(0.5f, 1.0f);
        Picture pic = texture(12, 12), dst(pic.size(), 4);
        EXPECT_EQ(d.run(12, 12, nullptr, dst.data(), 6, 6, p.get()), VX_ZEROPOINTER);
        EXPECT_EQ(d.run(12, 12, pic.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER);
        // Far more pixels are claimed than the 12 x 12 arrays hold, so the buffers must fail
        // before a pixel is read or written.
        EXPECT_EQ(d.run(1u << 20, 1u << 20, pic.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY);
        EXPECT_EQ(dst, Picture(pic.size(), 4)) << d.name << ": untouched after a failed buffer";
        // Tiny pictures: a radius of 0 or 1, nothing to measure.
        for (int n : {1, 3}) {
            const Picture small = texture(n, n);
            EXPECT_EQ(runDriver(d.run, small, n, n, p.get()), small) << d.name << " " << n;
        }
        // Sliders outside their travel or NaN, and the largest de-blur size: defined pictures.
        for (float bad : {nan, -1.0f, 2.0f, 1.0e30f}) {
            // Size, strength and ratio take the bad value here and rows 4 to 6 below, while
            // opacity 100 keeps the sharpened result from being blended away.
            auto q = psfBlock(bad, bad, bad, 100.0f);
            for (int row = 4; row <= 6; ++row)
                q->p[row][0] = bad;
            SCOPED_TRACE(testing::Message() << d.name << " slider " << bad);
            definedPicture([&](uint16_t fill) { return runDriver(d.run, pic, 12, 12, q.get(), fill); });
        }
        // With the de-blur size out of the way, the picture itself sets the limit: slider 1 asks
        // for 50, but a quarter of the shorter side holds the radius to 48 / 4 = 12.
        const DeBlurSize big(16383);
        const Picture tex = texture(64, 48);
        auto full = psfBlock(1.0f, 1.0f);
        EXPECT_NE(runDriver(d.run, tex, 64, 48, full.get()), tex) << d.name;
        Picture src = tex, out(tex.size());
        EXPECT_EQ(VX_UI_executeKernel((std::string("VX_calcPixel") + d.name).c_str(), 64, 48, src.data(), out.data(), 6,
                                      0.0f, 1.0f, 6, full.get(), 0),
                  VX_SUCCESS);
    }
}

} // namespace

/*
 * Checks the engine's box blurs against a slow reference model that sums every window directly and
 * repeats the fixed-point rounding, so most integer results are compared for exact equality and
 * float results within a tolerance. refBlur runs refPass horizontally and then vertically for each
 * radius in a list; a test supplies the list it expects the blur to derive from its kernel size
 * and pass count. oneChannelBlurs puts the 16-bit single-channel variants behind one signature so
 * that one loop can drive them. Each test creates an AsEntryPoint before its first blur call, and
 * the BlurTest fixture sets the thread count and cancel flag around it.
 */
#include "VX_calc.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{

// ---------------------------------------------------------------- reference model
// Direct window sums (no running sums), one direction at a time, with the fixed-point
// normalisation of the engine: ((S >> 8) * (65536 / (2r + 1))) >> 8.

int64_t norm16(int64_t s, int r) { return ((s >> 8) * (65536 / (2 * r + 1))) >> 8; }

// Maps a window position outside 0..n-1 back onto the picture; n must be above 0. For n = 5,
// position -2 becomes 3 when wrapping and 0 when clamping.
int edgeIndex(int i, int n, bool wrap)
{
    // The remainder in C++ keeps the sign of the dividend, so n is added and the remainder taken
    // again: -12 % 5 is -2, which becomes 3. This holds however far outside the position lies,
    // which windows wider than the picture need.
    if (wrap)
        return ((i % n) + n) % n;
    return std::clamp(i, 0, n - 1);
}

// One pass in one direction over the channels set in `mask`; other elements are kept.
template <typename T>
std::vector<T> refPass(const std::vector<T>& in, int w, int h, int C, int mask, int r, bool vertical, bool wrap)
{
    // The copy does two jobs: channels outside the mask keep their input values, and the sums
    // below read `in` while results go to `out`, so no window sees an already blurred pixel.
    std::vector<T> out = in;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) {
                if (!((mask >> c) & 1))
                    continue;
                // 64 bits, because a wide window of 16-bit values can exceed a 32-bit sum; one
                // test below relies on that.
                int64_t s = 0;
                for (int i = -r; i <= r; ++i) {
                    // Only the coordinate along the pass moves. Without wrapping, the border pixel
                    // is counted repeatedly: at x = 0 with r = 2 the columns read are 0, 0, 0, 1
                    // and 2.
                    const int xx = vertical ? x : edgeIndex(x + i, w, wrap);
                    const int yy = vertical ? edgeIndex(y + i, h, wrap) : y;
                    s += in[(size_t(yy) * w + xx) * C + c];
                }
                // The cast cannot wrap: the factor is 65536 / (2r + 1) rounded down, so the
                // normalised value stays within the range of the inputs. Rounding down is also why
                // bright areas get slightly darker with each pass.
                out[(size_t(y) * w + x) * C + c] = T(norm16(s, r));
            }
    return out;
}

// Passes of the given radii (each limited to w - 1), horizontal then vertical.
template <typename T>
std::vector<T> refBlur(std::vector<T> pic, int w, int h, int C, int mask, const std::vector<int>& radii,
                       bool wrap = false)
{
    // Both directions of one radius finish before the next radius starts. Each pass truncates, so
    // another order can give other values. An empty list returns the picture unchanged.
    for (int r : radii) {
        // The limit comes from the width even for the vertical pass. A 100 x 3 picture keeps
        // radius 20, so its 41-row windows repeat the border rows, while a picture one column wide
        // gets radius 0 in both directions.
        r = std::min(r, w - 1);
        pic = refPass(pic, w, h, C, mask, r, false, wrap);
        pic = refPass(pic, w, h, C, mask, r, true, wrap);
    }
    return pic;
}

// Values from lo to hi, both included, drawn as int and then narrowed to T. The fixed seed repeats
// the picture from run to run; the expected values are computed from the same picture, so they
// don't depend on the numbers drawn.
template <typename T> std::vector<T> randomPicture(int w, int h, int C, int lo, int hi, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    std::vector<T> v(size_t(w) * h * C);
    for (auto& e : v)
        e = T(d(rng));
    return v;
}

// Thread count and cancel flag are engine settings that outlast a test. SetUp saves the count and
// clears any pending cancel, which would otherwise make blurs skip their passes; TearDown puts
// both in order, and GoogleTest runs it even after a failed ASSERT.
class BlurTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_threads = VX_UI_GetIdealThreadCount();
        VX_UI_SetIdealThreadCount(5); // more bands than some test pictures have columns
        VX_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        VX_UI_SetIdealThreadCount(m_threads);
        VX_UI_SetIsCalculatingCancelRequest(0);
    }
    int m_threads = 1;
};

struct Size2 {
    int w, h;
};

using U16Blur = std::function<int(int k, int n, int w, int h, uint16_t* src, uint16_t* dst)>;

// The name is more than a label for failure messages: tests compare it as text to skip variants or
// to look one up, so renaming an entry means changing those strings too.
struct NamedU16Blur {
    const char* name;
    U16Blur run;
};

// Adapters that give the variants one signature: kernel size k, pass count n, picture size,
// source, destination. The two numbers after the buffers match the bytes per pixel in the calls of
// these tests: 2 here, 6 for 16-bit RGB, 12 for float RGB.
std::vector<NamedU16Blur> oneChannelBlurs()
{
    return {
        {"MT", [](int k, int n, int w, int h, uint16_t* s,
                  uint16_t* d) { return VX_MT_BlurUnsignedShortBufferKernelSize(k, n, w, h, s, d, 2, 2); }},
        {"MT NoAlloc",
         [](int k, int n, int w, int h, uint16_t* s, uint16_t* d) {
             // This variant takes its scratch memory from the caller, one element per pixel. The
             // vector lives until the call has returned.
             std::vector<uint16_t> work(size_t(w) * h);
             return VX_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(k, n, w, h, s, d, 2, 2, work.data());
         }},
        {"MT VXBuffer",
         [](int k, int n, int w, int h, uint16_t* s, uint16_t* d) {
             return VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer(k, n, w, h, s, d, 2, 2);
         }},
        {"MT linear",
         [](int k, int n, int w, int h, uint16_t* s, uint16_t* d) {
             return VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer_linear(k, n, w, h, s, d, 2, 2);
         }},
        {"ST", [](int k, int n, int w, int h, uint16_t* s,
                  uint16_t* d) { return VX_BlurUnsignedShortBufferKernelSize(k, n, w, h, s, d, 2, 2); }},
        {"ST params",
         [](int k, int n, int w, int h, uint16_t* s, uint16_t* d) {
             // Here kernel size and pass count travel as floats in the first value of parameter
             // rows 0 and 1; the rest of the block is zero.
             VX_Params p{};
             p.p[0][0] = float(k);
             p.p[1][0] = float(n);
             return VX_BlurUnsignedShortBuffer(w, h, s, d, 2, 2, &p);
         }},
    };
}

// ---------------------------------------------------------------- fixed-point values

TEST_F(BlurTest, UniformPictureLosesTheNormalisationRemainder)
{
    const AsEntryPoint entry;
    struct Case {
        int radius;
        uint16_t afterHorizontal;
        uint16_t afterBoth;
    };
    // Radius 1 traced: the sum 3 * 65535 = 196605 becomes 767 after >> 8, times 21845 and >> 8
    // gives 65449. The second pass starts from 3 * 65449 = 196347, which becomes 766 and then
    // 65364. Radius 2 does the same with the factor 65536 / 5 = 13107.
    for (const Case c : {Case{1, 65449, 65364}, Case{2, 65483, 65432}}) {
        const int w = 9, h = 7;
        std::vector<uint16_t> rgb(size_t(w) * h * 3, 65535), hor(rgb.size()), both(rgb.size());
        ASSERT_EQ(VX_MT_HorBlurUnsignedShort3BufferKernelSize(c.radius, w, h, rgb.data(), hor.data()), 0);
        ASSERT_EQ(VX_MT_VerBlurUnsignedShort3BufferKernelSize(c.radius, w, h, hor.data(), both.data()), 0);
        for (size_t i = 0; i < rgb.size(); ++i) {
            ASSERT_EQ(hor[i], c.afterHorizontal) << "radius " << c.radius;
            ASSERT_EQ(both[i], c.afterBoth) << "radius " << c.radius;
        }
        for (const auto& b : oneChannelBlurs()) {
            std::vector<uint16_t> pic(size_t(w) * h, 65535);
            ASSERT_EQ(b.run(c.radius, 1, w, h, pic.data(), pic.data()), 0) << b.name;
            for (uint16_t v : pic)
                ASSERT_EQ(v, c.afterBoth) << b.name << " radius " << c.radius;
        }
    }
}

TEST_F(BlurTest, RadiusZeroPassClearsTheLowByte)
{
    const AsEntryPoint entry;
    // A single column limits every radius to 0: the pass still runs and drops the low 8 bits.
    for (const auto& b : oneChannelBlurs()) {
        // With radius 0 the factor is 65536, so a value v becomes (v >> 8) << 8: 1000 gives 3 and
        // then 768, 65535 gives 255 and then 65280. The second pass changes nothing more, as the
        // low byte is already 0.
        std::vector<uint16_t> pic = {1000, 65535, 1000};
        ASSERT_EQ(b.run(3, 1, 1, 3, pic.data(), pic.data()), 0) << b.name;
        EXPECT_EQ(pic, (std::vector<uint16_t>{768, 65280, 768})) << b.name;
    }
}

TEST_F(BlurTest, SignedSumsRoundTowardMinusInfinity)
{
    const AsEntryPoint entry;
    const int w = 6, h = 4;
    // The right shifts round down, not toward zero: -3 >> 8 is -1, and -1 * 21845 >> 8 is -86.
    // Vertically -258 >> 8 is -2, and -43690 >> 8 is -171. Rounding toward zero would turn the
    // whole picture into 0.
    std::vector<int16_t> pic(size_t(w) * h, -1);
    ASSERT_EQ(VX_MT_BlurSignedShortBufferKernelSize(1, 1, w, h, pic.data(), pic.data(), 2, 2), 0);
    // -1 -> -86 horizontally, then 3 * -86 -> -171 vertically.
    for (int16_t v : pic)
        ASSERT_EQ(v, -171);

    // The single-threaded member reads the same radius and pass count from the parameter block and
    // must round identically.
    std::vector<int16_t> st(size_t(w) * h, -1);
    VX_Params p{};
    p.p[0][0] = 1;
    p.p[1][0] = 1;
    ASSERT_EQ(VX_BlurSignedShortBuffer(w, h, st.data(), st.data(), 2, 2, &p), 0);
    EXPECT_EQ(st, pic);
}

// ---------------------------------------------------------------- against direct window sums

TEST_F(BlurTest, MatchesDirectWindowSumsOnAwkwardSizes)
{
    const AsEntryPoint entry;
    struct Size {
        int w, h, k, n;
    };
    // Single pixels, single rows and columns, windows wider than the picture, rows fewer than the radius.
    const Size sizes[] = {{1, 1, 5, 1},    {1, 9, 4, 2}, {9, 1, 4, 2},   {5, 6, 40, 1},
                          {100, 3, 20, 1}, {7, 5, 6, 2}, {33, 17, 3, 1}, {4, 4, 3, 3}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " k=" << s.k << " n=" << s.n);
        const auto src16 = randomPicture<uint16_t>(s.w, s.h, 1, 0, 65535, 11);
        // Integer division, as in the variants compared here: 6 / 2 gives two passes of radius 3,
        // and 3 / 3 gives three of radius 1. refBlur then applies the limit of w - 1.
        const int r = s.k / s.n;
        const auto want16 = refBlur(src16, s.w, s.h, 1, 1, std::vector<int>(size_t(s.n), r));
        for (const auto& b : oneChannelBlurs()) {
            // A std::string makes the comparisons below compare text; two char pointers would
            // compare addresses.
            const std::string name = b.name;
            if (name == "MT" || name == "MT VXBuffer")
                continue; // other schedules: checked below
            if (name == "MT linear" && s.n > 1)
                continue; // other pass order: checked below
            // The one-channel variants blur in place on a fresh copy, while the RGB members below
            // write to a separate destination, so both ways of calling are compared with the
            // model.
            auto pic = src16;
            ASSERT_EQ(b.run(s.k, s.n, s.w, s.h, pic.data(), pic.data()), 0) << b.name;
            EXPECT_EQ(pic, want16) << b.name;
        }

        const auto src48 = randomPicture<uint16_t>(s.w, s.h, 3, 0, 65535, 12);
        // Mask 7 has bits 0, 1 and 2 set, so all three channels are blurred.
        const auto want48 = refBlur(src48, s.w, s.h, 3, 7, std::vector<int>(size_t(s.n), r));
        std::vector<uint16_t> mt(src48.size()), st(src48.size());
        ASSERT_EQ(VX_MT_BlurUnsignedShort3BufferKernelSize(s.k, s.n, s.w, s.h, const_cast<uint16_t*>(src48.data()),
                                                           mt.data(), 6, 6),
                  0);
        ASSERT_EQ(VX_BlurUnsignedShort3BufferKernelSize(s.k, s.n, s.w, s.h, const_cast<uint16_t*>(src48.data()),
                                                        st.data(), 6, 6),
                  0);
        EXPECT_EQ(mt, want48);
        EXPECT_EQ(st, want48);

        auto srcS = randomPicture<int16_t>(s.w, s.h, 1, -32768, 32767, 13);
        const auto wantS = refBlur(srcS, s.w, s.h, 1, 1, std::vector<int>(size_t(s.n), r));
        ASSERT_EQ(VX_MT_BlurSignedShortBufferKernelSize(s.k, s.n, s.w, s.h, srcS.data(), srcS.data(), 2, 2), 0);
        EXPECT_EQ(srcS, wantS);
    }
}

TEST_F(BlurTest, EveryMemberKeepsAUniformDegeneratePictureUniform)
{
    const AsEntryPoint entry;
    // Windows far larger than the picture in one or both directions; the sanitizer
    // build checks that nothing outside the buffers is read or written.
    const Size2 sizes[] = {{1, 1}, {1, 6}, {6, 1}, {2, 3}};
    // Kernel 50 in two passes, the same request the other members get as plain arguments. That is
    // radius 25 per pass before the limit of w - 1, and more than any height used here.
    VX_Params p{};
    p.p[0][0] = 50;
    p.p[1][0] = 2;
    for (const Size2 s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const size_t n = size_t(s.w) * s.h;
        // adjacent_find with not_equal_to looks for the first pair of neighbours that differ, so
        // reaching the end means all values are equal. A single element counts as uniform.
        auto uniform = [](const auto& v) {
            return std::adjacent_find(v.begin(), v.end(), std::not_equal_to<>()) == v.end();
        };
        // Each variant gets its own buffer because it writes in place; a shared one would hand the
        // next variant an already darkened picture. wk is only scratch memory.
        auto u = [&] { return std::vector<uint16_t>(n, 40000); };
        auto a = u(), b = u(), c = u(), d = u(), e = u(), f = u(), g = u(), wk = u();
        EXPECT_EQ(VX_MT_BlurUnsignedShortBufferKernelSize(50, 2, s.w, s.h, a.data(), a.data(), 2, 2), 0);
        EXPECT_EQ(VX_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(50, 2, s.w, s.h, b.data(), b.data(), 2, 2, wk.data()),
                  0);
        EXPECT_EQ(VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer(50, 2, s.w, s.h, c.data(), c.data(), 2, 2), 0);
        EXPECT_EQ(VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer_linear(50, 2, s.w, s.h, d.data(), d.data(), 2, 2), 0);
        EXPECT_EQ(VX_BlurUnsignedShortBufferKernelSize(50, 2, s.w, s.h, e.data(), e.data(), 2, 2), 0);
        EXPECT_EQ(VX_BlurUnsignedShortBuffer(s.w, s.h, f.data(), f.data(), 2, 2, &p), 0);
        EXPECT_EQ(VX_BlurUnsignedShortBufferNoClip(s.w, s.h, g.data(), g.data(), 2, 2, &p), 0);
        // Only uniformity is required of the 16-bit results, since the fixed-point passes lower
        // the level itself. The byte and float members further down must also keep the level.
        for (const auto* v : {&a, &b, &c, &d, &e, &f, &g})
            EXPECT_TRUE(uniform(*v));

        std::vector<int16_t> s1(n, -3000), s2(n, -3000), s3(n, -3000), s4(n, -3000), swk(n);
        EXPECT_EQ(VX_MT_BlurSignedShortBufferKernelSize(50, 2, s.w, s.h, s1.data(), s1.data(), 2, 2), 0);
        EXPECT_EQ(VX_MT_BlurSignedShortBufferKernelSizeNoAlloc(50, 2, s.w, s.h, s2.data(), s2.data(), 2, 2, swk.data()),
                  0);
        EXPECT_EQ(VX_BlurSignedShortBuffer(s.w, s.h, s3.data(), s3.data(), 2, 2, &p), 0);
        EXPECT_EQ(VX_BlurSignedShortBufferNoClip(s.w, s.h, s4.data(), s4.data(), 2, 2, &p), 0);
        for (const auto* v : {&s1, &s2, &s3, &s4})
            EXPECT_TRUE(uniform(*v));

        std::vector<uint8_t> b1(n, 77), b2(n, 77), bwk(n);
        EXPECT_EQ(VX_MT_BlurUnsignedCharBufferKernelSize(50, 2, s.w, s.h, b1.data(), b1.data(), 1, 1), 0);
        EXPECT_EQ(
            VX_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(50, 2, s.w, s.h, b2.data(), b2.data(), 1, 1, bwk.data()), 0);
        EXPECT_EQ(b1, std::vector<uint8_t>(n, 77));
        EXPECT_EQ(b2, b1);

        std::vector<uint16_t> rgb(n * 3, 30000), rgbWork(n * 3), rb(n * 3, 30000), single(n * 3);
        EXPECT_EQ(VX_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(50, 2, s.w, s.h, rgb.data(), rgb.data(), 6, 6,
                                                                  rgbWork.data()),
                  0);
        EXPECT_EQ(VX_MT_BlurUnsignedShort3RBBufferKernelSize(50, 2, s.w, s.h, rb.data(), rb.data(), 6, 6), 0);
        EXPECT_EQ(VX_MT_HorBlurUnsignedShort3BufferKernelSize(50, s.w, s.h, rgb.data(), single.data()), 0);
        EXPECT_EQ(VX_MT_VerBlurUnsignedShort3BufferKernelSize(50, s.w, s.h, rgb.data(), rgb.data()), 0);
        EXPECT_TRUE(uniform(rgb));

        std::vector<float> f3(n * 3, 0.25f), f1(n, 0.25f), f3st(n * 3, 0.25f);
        EXPECT_EQ(VX_MT_BlurFloat3BufferKernelSize(50, 2, s.w, s.h, f3.data(), f3.data(), 12, 12), 0);
        EXPECT_EQ(VX_BlurFloat3BufferKernelSize(50, 2, s.w, s.h, f3st.data(), f3st.data(), 12, 12), 0);
        EXPECT_EQ(VX_BlurFloatBufferKernelSize(50, 2, s.w, s.h, f1.data(), f1.data(), 4, 4), 0);
        for (float v : f3)
            EXPECT_NEAR(v, 0.25f, 1e-6f);
        for (float v : f1)
            EXPECT_NEAR(v, 0.25f, 1e-6f);
        for (float v : f3st)
            EXPECT_NEAR(v, 0.25f, 1e-6f);
    }
}

TEST_F(BlurTest, PassSchedulesSplitTheKernelSize)
{
    const AsEntryPoint entry;
    struct Case {
        const char* name;
        int k, n;
        std::vector<int> radii; // empty: destination untouched
    };
    // The expected radii record how each variant splits k over n passes. For k = 10 and n = 3,
    // plain division gives 3, 3, 3, while "MT" and "MT VXBuffer" give 4, 4, 2, which adds up to
    // 10. For k = 2 and n = 3 division gives radius 0 and nothing is written, "MT" stops after two
    // passes and "MT VXBuffer" runs three. A count of 0 writes nothing.
    const Case cases[] = {
        {"MT", 10, 3, {4, 4, 2}},
        {"MT", 2, 3, {1, 1}},
        {"MT NoAlloc", 10, 3, {3, 3, 3}},
        {"MT NoAlloc", 2, 3, {}},
        {"MT VXBuffer", 10, 3, {4, 4, 2}},
        {"MT VXBuffer", 2, 3, {1, 1, 1}},
        {"ST", 10, 3, {3, 3, 3}},
        {"ST", 2, 3, {}},
        {"ST params", 10, 3, {3, 3, 3}},
        {"ST params", 5, 2, {2, 2}},
        {"MT linear", 6, 1, {6}},
        {"MT linear", 2, 3, {}},
        {"MT", 5, 0, {}},
        {"MT VXBuffer", 5, 0, {}},
        {"ST", 5, 0, {}},
        {"ST params", 5, 0, {}},
    };
    const int w = 23, h = 19;
    const auto src = randomPicture<uint16_t>(w, h, 1, 0, 65535, 21);
    const auto blurs = oneChannelBlurs();
    for (const Case& c : cases) {
        const auto it =
            std::find_if(blurs.begin(), blurs.end(), [&](auto& b) { return c.name == std::string(b.name); });
        // Stops the test before the iterator is dereferenced if a case names a variant that isn't
        // in the list.
        ASSERT_NE(it, blurs.end());
        // The filler 7 shows whether the destination was written: for a case without radii it must
        // still be there everywhere. The radii stay below w - 1 = 22, so the width limit plays no
        // part.
        std::vector<uint16_t> dst(src.size(), 7);
        auto in = src;
        ASSERT_EQ(it->run(c.k, c.n, w, h, in.data(), dst.data()), 0) << c.name << " k=" << c.k << " n=" << c.n;
        const auto want = c.radii.empty() ? std::vector<uint16_t>(src.size(), 7) : refBlur(src, w, h, 1, 1, c.radii);
        EXPECT_EQ(dst, want) << c.name << " k=" << c.k << " n=" << c.n;
        EXPECT_EQ(in, src) << c.name << ": the source of a separate destination stays as it was";
    }
}

TEST_F(BlurTest, CyclesRunAllHorizontalPassesBeforeTheVerticalOnes)
{
    const AsEntryPoint entry;
    const int w = 31, h = 12;
    const auto src = randomPicture<uint16_t>(w, h, 1, 0, 65535, 31);
    // For n = 1 this order is the same as the interleaved one, which is why the linear variant
    // takes part in the comparison above for single passes only. From n = 2 on, truncation after
    // each pass can make the two orders differ.
    for (int n : {1, 2, 3}) {
        const int r = 2;
        auto want = src;
        for (int i = 0; i < n; ++i)
            want = refPass(want, w, h, 1, 1, r, false, false);
        for (int i = 0; i < n; ++i)
            want = refPass(want, w, h, 1, 1, r, true, false);
        auto pic = src;
        // Passing r * n as the kernel size makes the division by n return exactly r.
        ASSERT_EQ(VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer_linear(r * n, n, w, h, pic.data(), pic.data(), 2, 2),
                  0);
        EXPECT_EQ(pic, want) << "n=" << n;
    }
}

TEST_F(BlurTest, RgbMembersAtRadiusZeroCopyOtherMembersWriteNothing)
{
    const AsEntryPoint entry;
    const int w = 6, h = 5;
    auto src = randomPicture<uint16_t>(w, h, 3, 0, 65535, 41);
    std::vector<uint16_t> dst(src.size(), 3);
    // 2 / 3 gives radius 0, and the RGB members then copy the source bit for bit. This differs
    // from a radius reduced to 0 by a one-column picture, where the pass still runs and clears the
    // low byte.
    ASSERT_EQ(VX_MT_BlurUnsignedShort3BufferKernelSize(2, 3, w, h, src.data(), dst.data(), 6, 6), 0);
    EXPECT_EQ(dst, src);
    std::vector<uint16_t> work(src.size());
    std::fill(dst.begin(), dst.end(), 3);
    ASSERT_EQ(VX_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(0, 1, w, h, src.data(), dst.data(), 6, 6, work.data()),
              0);
    EXPECT_EQ(dst, src);

    // The red-blue member doesn't copy at radius 0: even its own two channels keep the filler.
    std::fill(dst.begin(), dst.end(), 3);
    ASSERT_EQ(VX_MT_BlurUnsignedShort3RBBufferKernelSize(0, 1, w, h, src.data(), dst.data(), 6, 6), 0);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 3));
}

TEST_F(BlurTest, RedBlueMemberNeverWritesGreen)
{
    const AsEntryPoint entry;
    const int w = 13, h = 8;
    const auto src = randomPicture<uint16_t>(w, h, 3, 0, 65535, 51);
    std::vector<uint16_t> dst(src.size(), 4242);
    auto in = src;
    ASSERT_EQ(VX_MT_BlurUnsignedShort3RBBufferKernelSize(4, 2, w, h, in.data(), dst.data(), 6, 6), 0);
    // Mask 5 has bits 0 and 2 set, red and blue. 4 / 2 gives the two passes of radius 2.
    auto want = refBlur(src, w, h, 3, 5, {2, 2});
    // The model carries the source's green through, but the member leaves the green already in the
    // destination, so the expected picture takes the filler there.
    for (size_t i = 1; i < want.size(); i += 3)
        want[i] = 4242;
    EXPECT_EQ(dst, want);
}

TEST_F(BlurTest, FloatNormalisation)
{
    const AsEntryPoint entry;
    const int w = 8, h = 6;
    // Multi-threaded: raw sums horizontally, one combined factor vertically.
    std::vector<float> rgb(size_t(w) * h * 3, 0.5f);
    // Radius 2 traced: five values of 0.5 add up to 2.5 horizontally, five of those to 12.5
    // vertically, and the combined factor 1 / 25 brings back 0.5.
    ASSERT_EQ(VX_MT_BlurFloat3BufferKernelSize(2, 1, w, h, rgb.data(), rgb.data(), 12, 12), 0);
    for (float v : rgb)
        ASSERT_NEAR(v, 0.5f, 1e-6f);

    // Single-threaded: negative results become 0, large ones stay.
    std::vector<float> grey(size_t(w) * h, -1.0f);
    grey[0] = 2.0f;
    for (int x = 0; x < w; ++x)
        grey[size_t(h - 1) * w + x] = 30.0f;
    ASSERT_EQ(VX_BlurFloatBufferKernelSize(1, 1, w, h, grey.data(), grey.data(), 4, 4), 0);
    // The 3 x 3 window around row 2, column 4 holds only -1, so the mean is -1 and the output 0.
    EXPECT_EQ(grey[size_t(2) * w + 4], 0.0f);
    // On the last row the window clamps to rows 4, 5 and 5, so the mean is (-1 + 30 + 30) / 3 =
    // 19.67. The -1 must survive the horizontal pass: cutting it to 0 there would give 20.
    EXPECT_NEAR(grey[size_t(h - 1) * w + 4], (2 * 30.0f - 1.0f) / 3.0f, 1e-4f);
    std::vector<float> f3(size_t(w) * h * 3, 4.0f);
    ASSERT_EQ(VX_BlurFloat3BufferKernelSize(3, 1, w, h, f3.data(), f3.data(), 12, 12), 0);
    for (float v : f3)
        ASSERT_NEAR(v, 4.0f, 1e-5f);
}

TEST_F(BlurTest, ByteBlurKeepsTheMeanToTheNearestLevel)
{
    const AsEntryPoint entry;
    const int w = 17, h = 11;
    for (int k : {1, 3, 8}) {
        std::vector<uint8_t> flat(size_t(w) * h, 200), work(flat.size());
        ASSERT_EQ(
            VX_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(k, 1, w, h, flat.data(), flat.data(), 1, 1, work.data()), 0);
        EXPECT_EQ(flat, std::vector<uint8_t>(flat.size(), 200)) << "k=" << k;
    }
    // A step edge: every output lies within one level of the exact two-pass mean.
    std::vector<uint8_t> step(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            step[size_t(y) * w + x] = x < w / 2 ? 10 : 250;
    auto out = step;
    ASSERT_EQ(VX_MT_BlurUnsignedCharBufferKernelSize(2, 1, w, h, out.data(), out.data(), 1, 1), 0);
    // All rows are alike, so the exact two-pass mean equals the mean along one row, and reading
    // row 0 of the step is enough. At x = 7 the window covers columns 5 to 9, three of 10 and two
    // of 250, giving 106.
    for (int x = 0; x < w; ++x) {
        double s = 0;
        for (int i = -2; i <= 2; ++i)
            s += step[std::clamp(x + i, 0, w - 1)];
        EXPECT_NEAR(out[size_t(5) * w + x], s / 5.0, 1.0) << "x=" << x;
    }
}

// ---------------------------------------------------------------- wrap-around members

TEST_F(BlurTest, WrapAroundSpreadsAcrossTheSeam)
{
    const AsEntryPoint entry;
    const int w = 12, h = 5;
    std::vector<uint16_t> pic(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        pic[size_t(y) * w] = 60000; // bright column at x = 0
    VX_Params p{};
    p.p[0][0] = 2;
    p.p[1][0] = 1;
    auto wrapped = pic, clamped = pic;
    ASSERT_EQ(VX_BlurUnsignedShortBufferNoClip(w, h, wrapped.data(), wrapped.data(), 2, 2, &p), 0);
    ASSERT_EQ(VX_BlurUnsignedShortBuffer(w, h, clamped.data(), clamped.data(), 2, 2, &p), 0);
    // With radius 2 and width 12, column 11 reads columns 9, 10, 11, 0 and 1, so it holds the
    // bright column once, just as column 1 does. Column 3 reads 1 to 5 and stays black.
    const uint16_t* row = wrapped.data() + size_t(2) * w;
    EXPECT_GT(row[1], 0);
    EXPECT_EQ(row[w - 1], row[1]);
    EXPECT_EQ(row[w - 2], row[2]);
    EXPECT_EQ(row[3], 0);
    const uint16_t* crow = clamped.data() + size_t(2) * w;
    EXPECT_EQ(crow[w - 1], 0);
    // The clamped window at column 0 reads 0, 0, 0, 1, 2 and gets about 36000; the wrapped one
    // reads 10, 11, 0, 1, 2 and gets about 12000.
    EXPECT_GT(crow[0], row[0]); // column 0 counts r + 1 times in its own window
    EXPECT_EQ(wrapped, refBlur(pic, w, h, 1, 1, {2}, true));
}

TEST_F(BlurTest, WrapAroundSchedulesAndWideWindows)
{
    const AsEntryPoint entry;
    struct Case {
        float kernel, count;
        std::vector<int> unsignedRadii, signedRadii;
    };
    // The unsigned and signed members split a kernel differently: 5 in two passes is 3 and 2 for
    // one, 2 and 2 for the other. Empty lists mean the picture stays as it was.
    const Case cases[] = {
        {10, 3, {3, 3, 3}, {3, 3, 3}}, {5, 2, {3, 2}, {2, 2}}, {0.5f, 1, {}, {}}, {7, 1, {7}, {7}}, {4, 0, {}, {}},
    };
    // Width 8 with radius 7: every window covers each column at least once; height 3 wraps rows repeatedly.
    const int w = 8, h = 3;
    // Radius 7 is just within the limit of w - 1. Its 15-wide window covers one column once and
    // the other seven twice, and vertically it covers each of the 3 rows five times.
    const auto src = randomPicture<uint16_t>(w, h, 1, 0, 65535, 61);
    const auto srcS = randomPicture<int16_t>(w, h, 1, -32768, 32767, 62);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kernel << "/" << c.count);
        VX_Params p{};
        p.p[0][0] = c.kernel;
        p.p[1][0] = c.count;
        auto u = src;
        ASSERT_EQ(VX_BlurUnsignedShortBufferNoClip(w, h, u.data(), u.data(), 2, 2, &p), 0);
        EXPECT_EQ(u, refBlur(src, w, h, 1, 1, c.unsignedRadii, true));
        auto s = srcS;
        ASSERT_EQ(VX_BlurSignedShortBufferNoClip(w, h, s.data(), s.data(), 2, 2, &p), 0);
        EXPECT_EQ(s, refBlur(srcS, w, h, 1, 1, c.signedRadii, true));
    }
}

// ---------------------------------------------------------------- failures

TEST_F(BlurTest, BadArgumentsAreRefusedWithoutWriting)
{
    const AsEntryPoint entry;
    // 30 elements fit the valid sizes used below, 5 x 6 with one channel and 2 x 5 with three, so
    // in those calls only the null pointer is at fault.
    std::vector<uint16_t> pic(30, 9);
    EXPECT_EQ(VX_MT_BlurUnsignedShort3BufferKernelSize(2, 1, 0, 5, pic.data(), pic.data(), 6, 6), VX_NORESOLUTION);
    EXPECT_EQ(VX_MT_BlurUnsignedShort3BufferKernelSize(2, 1, 5, -1, pic.data(), pic.data(), 6, 6), VX_NORESOLUTION);
    EXPECT_EQ(VX_MT_HorBlurUnsignedShort3BufferKernelSize(2, 0, 5, pic.data(), pic.data()), VX_NORESOLUTION);
    EXPECT_EQ(VX_MT_VerBlurUnsignedShort3BufferKernelSize(2, 5, 0, pic.data(), pic.data()), VX_NORESOLUTION);
    // A null scratch buffer is reported as out of memory, whereas a null source or parameter block
    // is reported as a zero pointer.
    EXPECT_EQ(VX_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(2, 1, 5, 6, pic.data(), pic.data(), 2, 2, nullptr),
              VX_OUTOFMEMORY);
    EXPECT_EQ(VX_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(2, 1, 2, 5, pic.data(), pic.data(), 6, 6, nullptr),
              VX_OUTOFMEMORY);
    EXPECT_EQ(VX_MT_BlurUnsignedShortBufferKernelSize(2, 1, 5, 6, nullptr, pic.data(), 2, 2), VX_ZEROPOINTER);
    EXPECT_EQ(VX_BlurSignedShortBuffer(5, 6, nullptr, nullptr, 2, 2, nullptr), VX_ZEROPOINTER);
    EXPECT_EQ(pic, std::vector<uint16_t>(30, 9));
}

TEST_F(BlurTest, InPlaceSingleDirectionUsesTheOriginalSource)
{
    const AsEntryPoint entry;
    const int w = 10, h = 7;
    const auto src = randomPicture<uint16_t>(w, h, 3, 0, 65535, 71);
    for (bool vertical : {false, true}) {
        // The same pass runs once in place and once into a separate buffer. If it read pixels it
        // had already overwritten, the two results would differ.
        auto pic = src;
        std::vector<uint16_t> sep(src.size());
        auto in = src;
        if (vertical) {
            ASSERT_EQ(VX_MT_VerBlurUnsignedShort3BufferKernelSize(3, w, h, pic.data(), pic.data()), 0);
            ASSERT_EQ(VX_MT_VerBlurUnsignedShort3BufferKernelSize(3, w, h, in.data(), sep.data()), 0);
        } else {
            ASSERT_EQ(VX_MT_HorBlurUnsignedShort3BufferKernelSize(3, w, h, pic.data(), pic.data()), 0);
            ASSERT_EQ(VX_MT_HorBlurUnsignedShort3BufferKernelSize(3, w, h, in.data(), sep.data()), 0);
        }
        // refPass is called without the width limit, which is fine here because radius 3 is below
        // w - 1 = 9.
        EXPECT_EQ(sep, refPass(src, w, h, 3, 7, 3, vertical, false));
        EXPECT_EQ(pic, sep);
    }
}

TEST_F(BlurTest, WindowSumsBeyondThirtyOneBitsStayExact)
{
    const AsEntryPoint entry;
    // 32801 rows of 65535 exceed a 32-bit sum; with e = 1 the result is S >> 16. The
    // sanitizer build shows that the sum does not overflow on the way.
    const int w = 16401, h = 2;
    std::vector<uint16_t> pic(size_t(w) * h * 3, 65535), out(pic.size());
    // The requested 20000 is limited to w - 1 = 16400, hence the large width for a vertical blur
    // of two rows. The window is 32801 rows and 65536 / 32801 rounds down to 1, so the sum
    // 2149613535 gives 32800.
    ASSERT_EQ(VX_MT_VerBlurUnsignedShort3BufferKernelSize(20000, w, h, pic.data(), out.data()), 0);
    EXPECT_EQ(out, std::vector<uint16_t>(out.size(), uint16_t((int64_t(32801) * 65535) >> 16)));
}

TEST_F(BlurTest, DispatchersCalledFromTwoThreadsDoNotMixTheirPasses)
{
    const int w = 57, h = 31;
    const auto a = randomPicture<uint16_t>(w, h, 3, 0, 65535, 91);
    const auto b = randomPicture<uint16_t>(w + 3, h + 5, 3, 0, 65535, 92);
    const auto wantA = refBlur(a, w, h, 3, 7, {3, 3});
    const auto wantB = refBlur(b, w + 3, h + 5, 3, 7, {1, 1});
    // The threads only count mismatches; the assertion follows on the main thread after both have
    // been joined.
    std::atomic<int> wrong{0};
    // Sizes and radii differ between the two callers, 6 / 2 = 3 against 2 / 2 = 1, so a pass that
    // picked up the other thread's settings would spoil the picture.
    auto run = [&](const std::vector<uint16_t>& src, const std::vector<uint16_t>& want, int pw, int ph, int k) {
        for (int i = 0; i < 30; ++i) {
            auto pic = src;
            const AsEntryPoint entry; // as the operator whose helper it is
            VX_MT_BlurUnsignedShort3BufferKernelSize(k, 2, pw, ph, pic.data(), pic.data(), 6, 6);
            if (pic != want)
                ++wrong;
        }
    };
    // std::thread copies its arguments unless they are wrapped in std::cref. The pictures are
    // shared read-only and outlive both threads, which are joined before the function ends.
    std::thread t1(run, std::cref(a), std::cref(wantA), w, h, 6);
    std::thread t2(run, std::cref(b), std::cref(wantB), w + 3, h + 5, 2);
    t1.join();
    t2.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(BlurTest, PendingCancelPostsNoPassButStillSucceeds)
{
    const AsEntryPoint entry;
    const int w = 16, h = 9;
    const auto src = randomPicture<uint16_t>(w, h, 3, 0, 65535, 81);
    // The filler 5 must survive: with a cancel pending no pass writes to the destination, yet the
    // call returns 0. A caller therefore can't tell from the return value that the blur was
    // skipped.
    std::vector<uint16_t> dst(src.size(), 5);
    auto in = src;
    VX_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(VX_MT_BlurUnsignedShort3BufferKernelSize(4, 2, w, h, in.data(), dst.data(), 6, 6), 0);
    VX_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 5));
}

} // namespace

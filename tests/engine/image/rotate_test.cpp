/*
 * Checks flipping, mirroring and free rotation of pictures, all of which run on several threads
 * and can meet a cancel request. Flip and mirror are compared with a plain single-threaded
 * reference, also while another thread raises the cancel flag. Rotation is checked on a gradient
 * whose values reveal the sampled position, and on random pictures where in-place, separate and
 * cancelled runs must agree. Thread count, cancel flag and message hook are global state, so the
 * fixture or the test that changes them has to put them back.
 */
#include "VX_calc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

namespace
{

// Sets a known starting state for global settings: four threads and no cancel request. The
// previous thread count is kept and restored, so tests elsewhere in the same process are not
// affected.
class RotateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_threads = VX_UI_GetIdealThreadCount();
        VX_UI_SetIdealThreadCount(4);
        VX_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        VX_UI_SetIdealThreadCount(m_threads);
        // Cleared here as well, because a test that stops at a failed ASSERT skips its own reset
        // and would leave the request pending.
        VX_UI_SetIsCalculatingCancelRequest(0);
    }
    int m_threads = 1;
};

// A fixed seed gives the same picture on each run, so a failure can be repeated. The cast keeps
// the low bits of the 32-bit random number.
template <typename T> std::vector<T> randomPicture(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<T> v(n);
    for (auto& e : v)
        e = T(rng());
    return v;
}

// Reference: the pixel that lands at (x, y), C elements per pixel.
template <typename T> std::vector<T> turned(const std::vector<T>& pic, int w, int h, int C, bool flip)
{
    std::vector<T> out(pic.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) {
                // A flip keeps the column and reverses the rows, a mirror does the opposite. With
                // h = 5, row 0 reads row 4 and row 2 reads itself. The C elements of a pixel keep
                // their order, so the channels are not reversed.
                const int sx = flip ? x : w - 1 - x;
                const int sy = flip ? h - 1 - y : y;
                out[(size_t(y) * w + x) * C + c] = pic[(size_t(sy) * w + sx) * C + c];
            }
    return out;
}

struct Size {
    int w, h;
};
// Single pixels, single rows and columns, odd and even sizes, fewer rows than threads.
const Size kSizes[] = {{1, 1}, {1, 7}, {7, 1}, {5, 3}, {4, 6}, {33, 9}, {2, 2}, {3, 2}};

TEST_F(RotateTest, FlipAndMirrorTurnEveryRowAndColumnOnce)
{
    for (const Size s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const auto rgb = randomPicture<uint16_t>(size_t(s.w) * s.h * 3, 1);
        const auto bytes = randomPicture<uint8_t>(size_t(s.w) * s.h, 2);

        auto a = rgb;
        VX_MT_FlipImageBuffer_ushort3(a.data(), s.w, s.h);
        EXPECT_EQ(a, turned(rgb, s.w, s.h, 3, true));
        // Applying the same turn twice must restore the picture; a row or column swapped twice or
        // left out in one pass would show in the comparison before.
        VX_MT_FlipImageBuffer_ushort3(a.data(), s.w, s.h);
        EXPECT_EQ(a, rgb);

        VX_MT_MirrorImageBuffer_ushort3(a.data(), s.w, s.h);
        EXPECT_EQ(a, turned(rgb, s.w, s.h, 3, false));
        VX_MT_MirrorImageBuffer_ushort3(a.data(), s.w, s.h);
        EXPECT_EQ(a, rgb);

        auto b = bytes;
        VX_MT_FlipImageBuffer_uchar(b.data(), s.w, s.h);
        EXPECT_EQ(b, turned(bytes, s.w, s.h, 1, true));
        b = bytes;
        VX_MT_MirrorImageBuffer_uchar(b.data(), s.w, s.h);
        EXPECT_EQ(b, turned(bytes, s.w, s.h, 1, false));
    }
    // Nothing to do and nothing touched for empty sizes or a missing buffer.
    VX_MT_FlipImageBuffer_ushort3(nullptr, 5, 5);
    VX_MT_MirrorImageBuffer_uchar(nullptr, 5, 5);
    // One byte is enough here: with a width or height of 0 nothing may be read or written, and the
    // 9 has to survive.
    std::vector<uint8_t> one = {9};
    VX_MT_FlipImageBuffer_uchar(one.data(), 1, 0);
    VX_MT_MirrorImageBuffer_uchar(one.data(), 0, 1);
    EXPECT_EQ(one[0], 9);
}

TEST_F(RotateTest, CancelDoesNotLeaveAHalfTurnedPicture)
{
    const int w = 64, h = 41;
    const auto rgb = randomPicture<uint16_t>(size_t(w) * h * 3, 3);
    // A cancel pending from the start: the pool posts nothing.
    VX_UI_SetIsCalculatingCancelRequest(1);
    // The flag is set and yet the whole turn is expected, because a picture changed in place
    // cannot be left with some rows swapped and others not.
    auto a = rgb;
    VX_MT_FlipImageBuffer_ushort3(a.data(), w, h);
    EXPECT_EQ(a, turned(rgb, w, h, 3, true));
    a = rgb;
    VX_MT_MirrorImageBuffer_ushort3(a.data(), w, h);
    EXPECT_EQ(a, turned(rgb, w, h, 3, false));
    auto bytes = randomPicture<uint8_t>(size_t(w) * h, 4);
    auto b = bytes;
    VX_MT_FlipImageBuffer_uchar(b.data(), w, h);
    EXPECT_EQ(b, turned(bytes, w, h, 1, true));
    VX_UI_SetIsCalculatingCancelRequest(0);

    // A cancel arriving while the bands run: whatever the timing, the result is whole.
    const int W = 1500, H = 1001;
    // More threads and a large picture give the cancel a chance to arrive between the bands.
    // TearDown restores the count.
    VX_UI_SetIdealThreadCount(16);
    const auto big = randomPicture<uint16_t>(size_t(W) * H * 3, 5);
    for (int round = 0; round < 4; ++round) {
        auto pic = big;
        std::atomic<bool> go{false};
        std::thread canceller([&] {
            // Waits until the main thread is about to start the turn, so the delay below is
            // measured from there and not from the creation of the thread.
            while (!go)
                std::this_thread::yield();
            // Delays of 0, 50, 100 and 150 microseconds move the cancel to different moments of
            // the work.
            std::this_thread::sleep_for(std::chrono::microseconds(50 * round));
            VX_UI_SetIsCalculatingCancelRequest(1);
        });
        go = true;
        if (round % 2)
            VX_MT_MirrorImageBuffer_ushort3(pic.data(), W, H);
        else
            VX_MT_FlipImageBuffer_ushort3(pic.data(), W, H);
        // The join has to come before the flag is cleared. Otherwise a late canceller could set it
        // again after the reset and disturb the next round.
        canceller.join();
        VX_UI_SetIsCalculatingCancelRequest(0);
        // Even rounds flip and odd rounds mirror, which is what the last argument selects in the
        // reference.
        EXPECT_EQ(pic, turned(big, W, H, 3, round % 2 == 0)) << "round " << round;
    }
}

// A smooth picture whose value at (x, y) is known, so rotated samples can be checked.
std::vector<uint16_t> gradient(int w, int h)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &p[(size_t(y) * w + x) * 3];
            // Red tells the column and green the row. The values fit 16 bits up to x = 129 and y =
            // 92; larger pictures wrap and are no longer suited to checking positions.
            q[0] = uint16_t(1000 + 500 * x);
            q[1] = uint16_t(1000 + 700 * y);
            q[2] = 30000;
        }
    return p;
}

TEST_F(RotateTest, NoTurnGivesThePictureBackAndHalfATurnPointsItTheOtherWay)
{
    const int w = 40, h = 30;
    const auto src = gradient(w, h);
    std::vector<uint16_t> same(src.size()), half(src.size());
    // A turn of 0.5 is the neutral setting and 1.0 is half a turn; twist is neutral at 0.5 and
    // zoom at 0.
    ASSERT_EQ(VX_UI_RotateBuffer(w, h, src.data(), same.data(), 0, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    ASSERT_EQ(VX_UI_RotateBuffer(w, h, src.data(), half.data(), 0, 1.0f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    // Two pixels at the border are left out, since sampling there can reach past the edge. It also
    // keeps the index j valid: x = 0 would ask for column w - 0 = 40, one past the row.
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            const size_t i = (size_t(y) * w + x) * 3;
            // Red grows 500 per column, green 700 per row: allow a tenth of a pixel.
            EXPECT_NEAR(same[i], src[i], 60) << x << "," << y;
            EXPECT_NEAR(same[i + 1], src[i + 1], 80) << x << "," << y;
            // The centre is (20, 15), so pixel (2, 2) has to show the source pixel (38, 28).
            const size_t j = (size_t(h - y) * w + (w - x)) * 3; // (2cx - x, 2cy - y)
            EXPECT_NEAR(half[i], src[j], 60) << x << "," << y;
            EXPECT_NEAR(half[i + 1], src[j + 1], 80) << x << "," << y;
        }
}

TEST_F(RotateTest, OutsideIsBlackUnlessSeamless)
{
    const int w = 24, h = 18;
    const auto src = gradient(w, h);
    std::vector<uint16_t> normal(src.size()), seamless(src.size());
    // Zoom -0.5 doubles the radius: the corners sample far outside the picture.
    ASSERT_EQ(VX_UI_RotateBuffer(w, h, src.data(), normal.data(), 0, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f), 0);
    ASSERT_EQ(VX_UI_RotateBuffer(w, h, src.data(), seamless.data(), 1, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f), 0);
    for (size_t c = 0; c < 3; ++c) {
        // The corner (0, 0) is (-12, -9) away from the centre. Doubled, it samples (-12, -9),
        // which lies outside and has to be black.
        EXPECT_EQ(normal[c], 0u);                           // top left
        EXPECT_EQ(normal[(size_t(h) * w - 1) * 3 + c], 0u); // bottom right
        // The centre has radius 0, so the zoom cannot move it and it keeps its source value.
        EXPECT_NEAR(normal[(size_t(h / 2) * w + w / 2) * 3 + c], src[(size_t(h / 2) * w + w / 2) * 3 + c], 1);
    }
    for (size_t i = 0; i < seamless.size(); i += 3)
        ASSERT_GE(seamless[i + 2], 29000u) << "pixel " << i / 3; // every pixel comes from the picture
}

TEST_F(RotateTest, InPlaceTinyAndTwistedPicturesAndCancel)
{
    struct Case {
        int w, h, seamless;
        float turn, twist, zoom, cx, cy;
    };
    // Covers single pixels, single rows and columns and a centre outside the picture (2.0, -1.0),
    // each with a twist or zoom of its own.
    const Case cases[] = {
        {1, 1, 0, 0.3f, 0.5f, 0.0f, 0.5f, 0.5f},      {1, 9, 1, 0.7f, 0.2f, 0.3f, 0.1f, 0.9f},
        {9, 1, 0, 0.9f, 0.8f, -0.4f, 0.5f, 0.5f},     {37, 300, 1, 0.61f, 0.1f, 0.2f, 0.3f, 0.6f},
        {300, 37, 0, 0.1f, 0.95f, 1.5f, 2.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " seamless " << c.seamless);
        const auto src = randomPicture<uint16_t>(size_t(c.w) * c.h * 3, 7);
        // Filled with 1 and not 0, so a pixel that is never written differs from one set to black.
        std::vector<uint16_t> apart(src.size(), 1);
        ASSERT_EQ(
            VX_UI_RotateBuffer(c.w, c.h, src.data(), apart.data(), c.seamless, c.turn, c.twist, c.zoom, c.cx, c.cy), 0);
        // Source and destination are the same buffer here. The result can only match if no source
        // pixel is overwritten while it is still needed.
        auto inPlace = src;
        ASSERT_EQ(VX_UI_RotateBuffer(c.w, c.h, inPlace.data(), inPlace.data(), c.seamless, c.turn, c.twist, c.zoom,
                                     c.cx, c.cy),
                  0);
        EXPECT_EQ(inPlace, apart);
        // A pending cancel does not leave rows of the working buffer unwritten.
        std::vector<uint16_t> cancelled(src.size(), 1);
        VX_UI_SetIsCalculatingCancelRequest(1);
        // The call reports success in spite of the request, and the picture below must be
        // complete.
        ASSERT_EQ(
            VX_UI_RotateBuffer(c.w, c.h, src.data(), cancelled.data(), c.seamless, c.turn, c.twist, c.zoom, c.cx, c.cy),
            0);
        VX_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(cancelled, apart);
    }
}

// Atomic because a hook may be called from worker threads.
std::atomic<int> s_reports{0};
void countReport(int, float) { ++s_reports; }

TEST_F(RotateTest, RotationReportsNoProgressOfItsOwn)
{
    // It runs inside texture and light operators, whose progress it must not move.
    const int w = 50, h = 700; // several blocks of rows
    const auto src = gradient(w, h);
    std::vector<uint16_t> dst(src.size());
    s_reports = 0;
    VX_SetMessageHook(countReport);
    EXPECT_EQ(VX_UI_RotateBuffer(w, h, src.data(), dst.data(), 1, 0.6f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    // The hook is global; left in place it would keep counting in later tests.
    VX_SetMessageHook(nullptr);
    EXPECT_EQ(s_reports, 0);
}

TEST_F(RotateTest, BadArgumentsLeaveTheDestination)
{
    std::vector<uint16_t> pic(12, 5);
    EXPECT_EQ(VX_UI_RotateBuffer(0, 2, pic.data(), pic.data(), 0, 0.5f, 0.5f, 0, 0.5f, 0.5f), VX_NORESOLUTION);
    EXPECT_EQ(VX_UI_RotateBuffer(2, -2, pic.data(), pic.data(), 0, 0.5f, 0.5f, 0, 0.5f, 0.5f), VX_NORESOLUTION);
    EXPECT_EQ(VX_UI_RotateBuffer(2, 2, nullptr, pic.data(), 0, 0.5f, 0.5f, 0, 0.5f, 0.5f), VX_ZEROPOINTER);
    // Has to stand before the calls below, which write to pic.
    EXPECT_EQ(pic, std::vector<uint16_t>(12, 5));

    // A zoom of -1 divides the radius by zero: still a whole, defined picture.
    const std::vector<uint16_t> src(12, 40000);
    for (int seamless : {0, 1})
        EXPECT_EQ(VX_UI_RotateBuffer(2, 2, src.data(), pic.data(), seamless, 0.5f, 0.5f, -1.0f, 0.5f, 0.5f), 0);
}

} // namespace

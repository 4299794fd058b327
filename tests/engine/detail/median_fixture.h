// Helpers shared by the median, gap-fill, flatten, erode and artefact tests.
#pragma once

#include "VX_message.h"
#include "VX_settings.h"
#include "detail/VX_calc_detail_median.h"
#include "local/local_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mediantest
{

using localtest::Picture;

constexpr float kInv = 1.52590219e-05f;

// A 16-bit value through the float form and back (257 comes back as 256).
inline uint16_t roundTrip(int v) { return uint16_t(65535.0f * (float(v) * kInv)); }

// The value offset of pixel (x, y), channel ch.
inline size_t at(int w, int x, int y, int ch = 0) { return (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(ch); }

// The nine values of channel ch around (x, y): rows repeat at the top and
// bottom edge, columns repeat or (panorama) wrap.
inline std::vector<int> nine(const Picture& s, int w, int h, int x, int y, int ch, bool panorama)
{
    std::vector<int> v;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int yn = std::clamp(y + dy, 0, h - 1);
            const int xn = panorama ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
            v.push_back(s[at(w, xn, yn, ch)]);
        }
    return v;
}

inline int medianOf(std::vector<int> v)
{
    std::nth_element(v.begin(), v.begin() + 4, v.end());
    return v[4];
}

class ThreadCount
{
public:
    explicit ThreadCount(int n) : saved_(VX_UI_GetIdealThreadCount()) { VX_UI_SetIdealThreadCount(n); }
    ~ThreadCount() { VX_UI_SetIdealThreadCount(saved_); }
    ThreadCount(const ThreadCount&) = delete;
    ThreadCount& operator=(const ThreadCount&) = delete;

private:
    int saved_;
};

// Records the progress fractions reported while it lives.
class ProgressLog
{
public:
    ProgressLog() : saved_(VX_GetMessageHook()), start_(progressstart), delta_(progressdelta)
    {
        log().clear();
        progressstart = 0.0f;
        progressdelta = 1.0f;
        VX_SetMessageHook([](int, float f) { log().push_back(f); });
    }
    ~ProgressLog()
    {
        VX_SetMessageHook(saved_);
        progressstart = start_;
        progressdelta = delta_;
    }
    ProgressLog(const ProgressLog&) = delete;
    ProgressLog& operator=(const ProgressLog&) = delete;
    static std::vector<float>& log()
    {
        static std::vector<float> fractions;
        return fractions;
    }

private:
    VX_MessageHook saved_;
    float start_, delta_;
};

// Runs a driver in place on a copy of the picture.
inline Picture runInPlace(localtest::Driver d, const Picture& src, int w, int h, VX_Params* p)
{
    const AsEntryPoint entry;
    Picture pic = src;
    EXPECT_EQ(d(unsigned(w), unsigned(h), pic.data(), pic.data(), 6, 6, p), VX_SUCCESS);
    return pic;
}

// One and four threads give the same picture, and so does a run in place.
inline void checkThreadsAndInPlace(localtest::Driver d, const Picture& src, int w, int h, VX_Params* p)
{
    Picture one, four;
    {
        const ThreadCount threads(1);
        one = localtest::runDriver(d, src, w, h, p);
    }
    {
        const ThreadCount threads(4);
        four = localtest::runDriver(d, src, w, h, p);
    }
    EXPECT_EQ(one, four);
    EXPECT_EQ(runInPlace(d, src, w, h, p), four);
}

// A driver's answers to bad input: null pictures and block, pictures of one
// row or column, and a run through the dispatcher by name.
inline void checkBadInputAndDispatch(localtest::Driver d, const char* name, VX_Params* p)
{
    const AsEntryPoint entry;
    Picture pic = noisePicture(4, 4, 3), dst(pic.size(), 9);
    EXPECT_EQ(d(4, 4, pic.data(), nullptr, 6, 6, p), VX_ZEROPOINTER) << name;
    EXPECT_EQ(d(4, 4, nullptr, dst.data(), 6, 6, p), VX_ZEROPOINTER) << name;
    EXPECT_EQ(d(4, 4, pic.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER) << name;
    EXPECT_EQ(d(1u << 20, 1u << 20, pic.data(), dst.data(), 6, 6, p), VX_OUTOFMEMORY) << name;
    EXPECT_EQ(dst, Picture(pic.size(), 9)) << name << ": a failed run leaves the destination";
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}})
        for (int pano = 0; pano < 2; ++pano) {
            const PanoramaMode mode(pano);
            Picture one = noisePicture(w, h, 2), out = one;
            EXPECT_EQ(d(unsigned(w), unsigned(h), one.data(), out.data(), 6, 6, p), VX_SUCCESS)
                << name << " " << w << " x " << h;
        }
    EXPECT_EQ(VX_UI_executeKernel(name, 4, 4, pic.data(), dst.data(), 6, 0.0f, 1.0f, 6, p, 0), VX_SUCCESS) << name;
    EXPECT_EQ(VX_UI_executeKernel(name, 4, 4, nullptr, dst.data(), 6, 0.0f, 1.0f, 6, p, 0), VX_ZEROPOINTER) << name;
}

} // namespace mediantest

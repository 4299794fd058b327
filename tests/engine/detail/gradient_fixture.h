// Blocks and helpers shared by the gradient, directional and colour-noise
// detail filter tests.
#pragma once

#include "VX_calccl.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "detail/VX_calc_detail_gradient.h"
#include "kernel/VX_kerneltable.h"
#include "local/local_fixture.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace gradtest
{

using localtest::Picture;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Runs a driver by its name as the pipeline does.
inline int runByName(const char* name, Picture& src, Picture& dst, int w, int h, VX_Params* p)
{
    return VX_UI_executeKernel(name, unsigned(w), unsigned(h), src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p, 3);
}

// A picture with a bright diagonal band over a dark even ground: flat areas
// and strong edges side by side.
inline Picture bandPicture(int w, int h)
{
    Picture p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d = std::abs(x - y - w / 4);
            const uint16_t v = d < w / 8 ? 52000 : 9000;
            uint16_t* c = &p[(size_t(y) * w + x) * 3];
            c[0] = v;
            c[1] = uint16_t(v * 3 / 4);
            c[2] = uint16_t(v / 2);
        }
    return p;
}

// Runs a driver on 1 and 4 threads, in place and by name, expecting the same
// picture from all four and a change to the source; returns that picture.
inline Picture expectRunsAgree(localtest::Driver d, const char* name, const Picture& src, int w, int h, VX_Params* p)
{
    const int threads = VX_UI_GetIdealThreadCount();
    VX_UI_SetIdealThreadCount(1);
    const Picture one = localtest::runDriver(d, src, w, h, p);
    VX_UI_SetIdealThreadCount(4);
    const Picture four = localtest::runDriver(d, src, w, h, p);
    VX_UI_SetIdealThreadCount(threads);
    EXPECT_EQ(one, four);
    EXPECT_NE(four, src);
    Picture inPlace = src;
    {
        const AsEntryPoint entry;
        EXPECT_EQ(d(unsigned(w), unsigned(h), inPlace.data(), inPlace.data(), 6, 6, p), VX_SUCCESS);
    }
    EXPECT_EQ(inPlace, four);
    Picture in = src, byName(src.size());
    EXPECT_EQ(runByName(name, in, byName, w, h, p), VX_SUCCESS);
    EXPECT_EQ(byName, four);
    return four;
}

// Whether two blocks hold the same bytes.
inline bool sameBlock(const VX_Params& a, const VX_Params& b) { return std::memcmp(&a, &b, sizeof(VX_Params)) == 0; }

} // namespace gradtest

// Texture slots the texture filters read, synthesised for the tests: a glass
// relief in slot 2, eight cube sprites in slot 3 and three theme pictures in
// slots 540 to 542 (all 16-bit RGB).
#pragma once

#include "VX_buffers.h"
#include "geometry/geo_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace painttest
{

constexpr int kGlassSlot = 2;
constexpr int kCubeSlot = 3;
constexpr int kThemeSlots[3] = {540, 541, 542};
// A sprite texel that keeps the colour: 43690 x 1.5 / 65535 is just below 1.
constexpr uint16_t kCubeTexel = 43690;
// Every sprite is a disc of this radius around texel (8, 8) of its 64-row band.
constexpr int kDiscCentre = 8;
constexpr int kDiscRadius = 4;

inline uint16_t* allocSlot(int slot, int w, int h)
{
    VX_UI_AllocTextureData(slot, w, h, 6, 1);
    return static_cast<uint16_t*>(VX_UI_GetTexturePointer(slot));
}

// Cube sprites: a disc in every 64-row band, or the whole texture filled when `full`.
inline void installCubes(int w, int h, bool full)
{
    uint16_t* t = allocSlot(kCubeSlot, w, h);
    ASSERT_TRUE(t);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dy = y % 64 - kDiscCentre, dx = x - kDiscCentre;
            const bool in = full || dx * dx + dy * dy <= kDiscRadius * kDiscRadius;
            for (int c = 0; c < 3; ++c)
                t[(size_t(y) * w + x) * 3 + c] = in ? kCubeTexel : 0;
        }
}

// A glass relief: slopes in the first and third channel (0.5 flat), noise in the second.
inline void installGlass(int w, int h, bool flat)
{
    uint16_t* t = allocSlot(kGlassSlot, w, h);
    ASSERT_TRUE(t);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &t[(size_t(y) * w + x) * 3];
            const double a = 6.2831853 * double(x) / double(w), b = 6.2831853 * double(y) / double(h);
            p[0] = flat ? 32768 : uint16_t(32768 + 20000 * std::sin(a));
            p[1] = uint16_t((x * 7919 + y * 104729) & 0xFFFF);
            p[2] = flat ? 32768 : uint16_t(32768 + 20000 * std::cos(b));
        }
}

// Theme picture of slot i: a grid of 6 x 6 tiles; tile brightness rises with
// its index and the slot (so that each slot gives other blocks).
inline void installTheme(int index, int w, int h)
{
    uint16_t* t = allocSlot(kThemeSlots[index], w, h);
    ASSERT_TRUE(t);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int tile = (y * 6 / h) * 6 + x * 6 / w;
            const uint16_t v = uint16_t(std::min(65535, 1000 + tile * 1500 + index * 300 + ((x + y) & 3) * 50));
            uint16_t* p = &t[(size_t(y) * w + x) * 3];
            p[0] = v, p[1] = uint16_t(v / 2 + index * 9000), p[2] = uint16_t(65535 - v);
        }
}

// Installs every slot for the scope of a test and empties them after.
class PaintTextures
{
public:
    PaintTextures()
    {
        installCubes(50, 498, false);
        installGlass(32, 24, false);
        for (int i = 0; i < 3; ++i)
            installTheme(i, 60 + 6 * i, 48);
    }
    ~PaintTextures()
    {
        for (int s : {kGlassSlot, kCubeSlot, kThemeSlots[0], kThemeSlots[1], kThemeSlots[2]})
            VX_UI_FreeTextureData(s);
    }
    PaintTextures(const PaintTextures&) = delete;
    PaintTextures& operator=(const PaintTextures&) = delete;
};

// Runs by name; the destination starts as 7 and is returned with the result code.
inline int runNamed(const char* name, int w, int h, std::vector<uint16_t> src, VX_Params* p, std::vector<uint16_t>& dst)
{
    dst.assign(src.size(), 7);
    const std::string kernel = std::string("VX_calcPixel") + name;
    return VX_UI_executeKernel(kernel.c_str(), unsigned(w), unsigned(h), src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p,
                               3);
}

} // namespace painttest

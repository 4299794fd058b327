// Textures and controls of the overlays that draw into the picture: a flake
// atlas in slot 32, six bubble pictures in slots 40..45, a dust sheet in slot
// 61 (slot 62 stays empty).
#pragma once

#include "overlay_fixture.h"

#include <memory>
#include <vector>

namespace weathertest
{

using namespace overlaytest;

constexpr int kWeatherSeed = 305419896;

// The next value the generator gives after `draws` draws from `seed`.
inline int nextAfter(long draws, int seed = kWeatherSeed)
{
    VX_UI_SetRandomSeed(seed);
    for (long i = 0; i < draws; ++i)
        VX_rand();
    return VX_rand();
}

// A flake atlas: shapes and masks with plenty of green.
inline std::unique_ptr<TextureSlot> flakeAtlas(int w = 576, int h = 640)
{
    return std::make_unique<TextureSlot>(
        32, w, h, true, [](int x, int y, int c) { return c == 1 ? 30000 + (x * 37 + y * 101) % 35000 : 5; });
}

// A bubble picture bright in its rows 0..14 and black below.
inline int bubbleTexel(int x, int y, int c) { return y < 15 ? 20000 + 9000 * c + 100 * x : 0; }

// A dust sheet: a black disc of radius 20 in the middle of every 128 x 128
// cell, clean (65535) elsewhere.
inline int dustTexel(int x, int y, int c)
{
    if (c != 1)
        return 65535;
    const int dx = x % 128 - 64, dy = y % 128 - 64;
    return dx * dx + dy * dy < 400 ? 0 : 65535;
}

class WeatherTextures
{
public:
    WeatherTextures()
    {
        slots_.push_back(flakeAtlas());
        for (int s = 40; s <= 45; ++s)
            slots_.push_back(std::make_unique<TextureSlot>(s, 32, 32, true, bubbleTexel));
        slots_.push_back(std::make_unique<TextureSlot>(61, 512, 512, true, dustTexel));
    }

private:
    std::vector<std::unique_ptr<TextureSlot>> slots_;
};

inline std::unique_ptr<VX_Params> rainParams(float density, float weakening)
{
    auto p = block(4);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = density;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.7f;
    p->p[3][0] = weakening;
    return p;
}

inline std::unique_ptr<VX_Params> snowParams(float amount, float scale)
{
    auto p = block(3);
    p->previewscalingfactor = scale;
    p->p[0][0] = amount;
    p->p[1][0] = 0.8f;
    p->p[2][0] = 1.0f;
    return p;
}

inline std::unique_ptr<VX_Params> bubbleParams(float amount, float spread, float cx = 0.5f, float cy = 0.5f)
{
    auto p = block(5);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = amount;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.8f;
    p->p[3][0] = spread;
    p->p[4][0] = cx;
    p->p[4][1] = cy;
    return p;
}

inline std::unique_ptr<VX_Params> dustParams(float amount, float strength, float variation = 0.0f)
{
    auto p = block(6);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.0f; // slot 61
    p->p[1][0] = amount;
    p->p[2][0] = 0.9f;
    p->p[3][0] = strength;
    p->p[4][0] = variation;
    return p;
}

// A curtain from A to B across the picture.
inline std::unique_ptr<VX_Params> polarParams(float intensity, float variation = 0.0f)
{
    auto p = block(6);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = intensity;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.8f;
    p->p[3][0] = variation;
    p->p[4][0] = 0.05f, p->p[4][1] = 0.3f, p->p[4][2] = 0.95f, p->p[4][3] = 0.6f;
    p->p[5][2] = 0.3f, p->p[5][3] = 1.0f, p->p[5][4] = 0.6f;
    return p;
}

inline std::unique_ptr<VX_Params> ornamentParams(float length, float variation = 0.0f)
{
    auto p = block(8);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = length;
    p->p[1][0] = 0.1f;
    p->p[2][0] = 0.4f;
    p->p[3][0] = 0.1f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = variation;
    p->p[7][2] = 1.0f, p->p[7][3] = 0.8f, p->p[7][4] = 0.1f;
    return p;
}

inline std::unique_ptr<VX_Params> flashParams(float length)
{
    auto p = block(8);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.1f;
    p->p[1][0] = length;
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.2f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.0f;
    p->p[6][0] = 0.2f, p->p[6][1] = 0.1f, p->p[6][2] = 0.8f, p->p[6][3] = 0.9f;
    p->p[7][2] = 0.7f, p->p[7][3] = 0.8f, p->p[7][4] = 1.0f;
    return p;
}

} // namespace weathertest

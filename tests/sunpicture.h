// A radiance picture with a sun, shared by the tests of the enlargement and of
// the saved result beside very bright spots.
#pragma once

#include <FreeImage.h>

// A 512 x 256 radiance picture: a flat bluish sky and a sun disc a thousand
// times brighter, centred at (cx, cy) from the top left with radius r. Its
// rim pixels are partly covered, as a real sun's edge falls between pixels.
// Null when it cannot be allocated; the caller unloads it.
inline FIBITMAP* SunPicture(float cx, float cy, float r)
{
    constexpr int kW = 512, kH = 256, kSamples = 8;
    constexpr float kSky[3] = {0.35f, 0.45f, 0.6f};
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGBF, kW, kH);
    if (!b)
        return nullptr;
    for (int y = 0; y < kH; ++y) {
        auto* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b, kH - 1 - y));
        for (int x = 0; x < kW; ++x) {
            int inside = 0;
            for (int i = 0; i < kSamples; ++i)
                for (int j = 0; j < kSamples; ++j) {
                    const float dx = float(x) + (float(i) + 0.5f) / kSamples - 0.5f - cx;
                    const float dy = float(y) + (float(j) + 0.5f) / kSamples - 0.5f - cy;
                    inside += dx * dx + dy * dy <= r * r;
                }
            const float brighter = 1.0f + 999.0f * float(inside) / float(kSamples * kSamples);
            line[x] = {kSky[0] * brighter, kSky[1] * brighter, kSky[2] * brighter};
        }
    }
    return b;
}

// Radiance pictures with a sun, shared by the tests of the enlargement and of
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

// The radiance map tests/data/hdr/venice.exr: 512 x 256 RGB floats, a
// clouded sky over a quay. Null when it cannot be read; the caller unloads it.
inline FIBITMAP* CloudedSky()
{
    FIBITMAP* map = FreeImage_Load(FIF_EXR, ZO_TESTDATA_DIR "/hdr/venice.exr", 0);
    if (!map || FreeImage_GetImageType(map) == FIT_RGBF)
        return map;
    FIBITMAP* b = FreeImage_ConvertToRGBF(map);
    FreeImage_Unload(map);
    return b;
}

// The clouded sky with a hard-edged sun: every whole pixel whose centre lies
// within r of pixel (cx, cy), counted from the top left, takes a thousand
// times the sky's colour at (cx, cy). A real sun's edge is softer; a hard
// one is where a sharp filter swings farthest. Null when the map cannot be
// read; the caller unloads it.
inline FIBITMAP* HardSunOnACloudedSky(int cx, int cy, int r)
{
    FIBITMAP* b = CloudedSky();
    if (!b)
        return nullptr;
    const int h = int(FreeImage_GetHeight(b));
    const auto at = [b, h](int x, int y) { return reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b, h - 1 - y)) + x; };
    const FIRGBF sky = *at(cx, cy);
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                *at(x, y) = {sky.red * 1000.0f, sky.green * 1000.0f, sky.blue * 1000.0f};
    return b;
}

// The park map tests/data/hdr/park.exr with a hard-edged sun painted over its
// own: every whole pixel whose centre lies within r of pixel (cx, cy), counted
// from the top left, takes a thousand times the sky ten pixels to the left.
// The rim of the map's round sun stays where the disc does not cover it. Null
// when the map cannot be read; the caller unloads it.
inline FIBITMAP* HardSunInThePark(int cx, int cy, int r)
{
    FIBITMAP* map = FreeImage_Load(FIF_EXR, ZO_TESTDATA_DIR "/hdr/park.exr", 0);
    if (!map)
        return nullptr;
    FIBITMAP* b = FreeImage_GetImageType(map) == FIT_RGBF ? map : FreeImage_ConvertToRGBF(map);
    if (b != map)
        FreeImage_Unload(map);
    if (!b)
        return nullptr;
    const int h = int(FreeImage_GetHeight(b));
    const auto at = [b, h](int x, int y) { return reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b, h - 1 - y)) + x; };
    const FIRGBF sky = *at(cx - 10, cy);
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                *at(x, y) = {sky.red * 1000.0f, sky.green * 1000.0f, sky.blue * 1000.0f};
    return b;
}

// Real pictures in and out of the engine tests: radiance maps read as RGB48,
// RGB48 results written as 48-bit PNGs for a look.
#pragma once

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace testpics
{

// An RGBF radiance map, compressed with v / (1 + v) into RGB48; empty on failure.
inline std::vector<uint16_t> loadRadianceRgb48(const std::string& path, int& w, int& h)
{
    std::vector<uint16_t> pic;
    FIBITMAP* exr = FreeImage_Load(FIF_EXR, path.c_str(), 0);
    if (!exr)
        return pic;
    if (FreeImage_GetImageType(exr) == FIT_RGBF) {
        w = int(FreeImage_GetWidth(exr));
        h = int(FreeImage_GetHeight(exr));
        pic.resize(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(exr, h - 1 - y));
            for (int x = 0; x < w; ++x) {
                const float c[3] = {row[x].red, row[x].green, row[x].blue};
                for (int k = 0; k < 3; ++k) {
                    const float v = std::max(0.0f, c[k]);
                    pic[(size_t(y) * w + x) * 3 + k] = uint16_t(v / (1.0f + v) * 65535.0f);
                }
            }
        }
    }
    FreeImage_Unload(exr);
    return pic;
}

inline bool saveRgb48Png(const std::string& path, const std::vector<uint16_t>& pic, int w, int h)
{
    FIBITMAP* png = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!png)
        return false;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(png, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const uint16_t* q = &pic[(size_t(y) * w + x) * 3];
            row[x] = FIRGB16{q[0], q[1], q[2]};
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, png, path.c_str(), 0) != 0;
    FreeImage_Unload(png);
    return ok;
}

} // namespace testpics

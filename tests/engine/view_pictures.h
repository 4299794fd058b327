// Real pictures for the drawing and view tests: an EXR radiance map brought
// into RGB48, and display pictures written as PNG files for a look. The PNGs
// stay in ZO_KEEP_PNG_DIR when that is set, else they are removed again
// (lookpictures.h).
#pragma once

#include "../lookpictures.h"
#include "picture_files.h"
#include "test_pictures.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace viewpics
{

// Radiance compressed by v / (1 + v) into 16 bits; rows top to bottom.
inline std::vector<uint16_t> loadExr16(const std::string& rel, int& w, int& h)
{
    w = h = 0;
    std::vector<uint16_t> pic = testpics::loadRadianceRgb48(testDataPath(rel), w, h);
    if (pic.empty())
        ADD_FAILURE() << "cannot read " << rel;
    return pic;
}

inline std::string pngPath(const std::string& name)
{
    const std::string kept = KeptPicturesFolder();
    return (std::filesystem::path(kept.empty() ? testing::TempDir() : kept) / name).string();
}

inline void finish(const std::string& path)
{
    if (KeptPicturesFolder().empty())
        std::filesystem::remove(path);
}

// An ARGB8888 picture (rows `stride` words apart) as an 8-bit PNG; true when written.
inline bool saveArgb(const std::string& name, const uint32_t* argb, int w, int h, int stride)
{
    FIBITMAP* bmp = FreeImage_Allocate(w, h, 24);
    if (!bmp)
        return false;
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bmp, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const uint32_t v = argb[size_t(y) * size_t(stride) + size_t(x)];
            line[x * 3 + FI_RGBA_RED] = BYTE(v >> 16);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(v >> 8);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(v);
        }
    }
    const std::string path = pngPath(name);
    const bool ok = FreeImage_Save(FIF_PNG, bmp, path.c_str(), 0) != 0;
    FreeImage_Unload(bmp);
    if (ok)
        finish(path);
    return ok;
}

// An RGB48 picture as its high bytes.
inline bool saveRgb48(const std::string& name, const uint16_t* pic, int w, int h)
{
    std::vector<uint32_t> argb(size_t(w) * size_t(h));
    for (size_t i = 0; i < argb.size(); ++i)
        argb[i] = 0xff000000u | uint32_t(pic[3 * i] >> 8) << 16 | uint32_t(pic[3 * i + 1] >> 8) << 8 |
                  uint32_t(pic[3 * i + 2] >> 8);
    return saveArgb(name, argb.data(), w, h, w);
}

} // namespace viewpics

// Bracket pictures of tests/data as 16-bit RGB for the merge tests.
#pragma once

#include "io/VX_imagelib.h"
#include "test_pictures.h"

#include <FreeImage.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// A named namespace: the types here are members of other headers' types
// (hdr_bracket.h), which an anonymous one would give internal linkage.
namespace hdrpictures
{

struct BitmapDeleter {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

struct Picture {
    int w = 0, h = 0;
    std::vector<uint16_t> rgb;
};

inline Picture loadRGB48(const std::string& rel)
{
    const std::string path = testDataPath(rel);
    Bitmap b(FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str()));
    Picture p;
    if (!b)
        return p;
    p.w = int(FreeImage_GetWidth(b.get()));
    p.h = int(FreeImage_GetHeight(b.get()));
    p.rgb.assign(size_t(p.w) * size_t(p.h) * 3, 0);
    VX_own_FreeImage_frombitmap(p.w, p.h, b.get(), int(FreeImage_GetPitch(b.get())), p.rgb.data());
    return p;
}

struct Rect {
    int x0, y0, x1, y1; // inclusive
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The park-ghost bracket: five exposures and where the bright block sits in each.
struct ParkGhost {
    std::vector<Picture> pics;
    std::vector<Rect> blocks;
    bool load()
    {
        std::ifstream meta(testDataPath("brackets/park-ghost/meta.txt"));
        std::string line;
        while (std::getline(meta, line)) {
            Rect r{};
            const size_t at = line.find("block=");
            if (at == std::string::npos ||
                std::sscanf(line.c_str() + at, "block=(%d,%d)-(%d,%d)", &r.x0, &r.y0, &r.x1, &r.y1) != 4)
                return false;
            blocks.push_back(r);
        }
        for (size_t i = 0; i < blocks.size(); ++i) {
            pics.push_back(loadRGB48("brackets/park-ghost/exp_" + std::to_string(i) + ".jpg"));
            if (pics.back().rgb.empty() || pics.back().w != pics[0].w || pics.back().h != pics[0].h)
                return false;
        }
        return blocks.size() == 5;
    }
    bool inAnyBlock(int x, int y) const
    {
        for (const Rect& r : blocks)
            if (r.contains(x, y))
                return true;
        return false;
    }
};

} // namespace hdrpictures

using hdrpictures::Bitmap;
using hdrpictures::BitmapDeleter;
using hdrpictures::loadRGB48;
using hdrpictures::ParkGhost;
using hdrpictures::Picture;
using hdrpictures::Rect;

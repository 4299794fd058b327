// The park pictures of tests/data as scripts/pictures/make_park.cpp makes
// them. A lossy encoder once turned the sun of the radiance map into a block
// of broken samples (red and green 0, blue far below zero and far above the
// glow), which the bracket made from it showed as a navy square.
#include "hdr_test_pictures.h"
#include "test_pictures.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// The "compression" attribute of an OpenEXR header; -1 when there is none.
int exrCompression(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The size test comes first because a file that can't be opened reads as an empty string, so a
    // missing file ends here with -1 as well.
    if (bytes.size() < 8 || bytes.compare(0, 4, "\x76\x2f\x31\x01") != 0)
        return -1;
    // Attributes start after the 4-byte magic number and the 4-byte version field. Each is a
    // zero-terminated name, a zero-terminated type, a 4-byte size and then the value; an empty
    // name ends the header.
    size_t at = 8;
    while (at < bytes.size() && bytes[at] != '\0') {
        const size_t nameEnd = bytes.find('\0', at);
        const size_t typeEnd = nameEnd == std::string::npos ? nameEnd : bytes.find('\0', nameEnd + 1);
        // npos is tested first because npos + 5 would wrap round to 4 and pass the length test.
        // The 5 bytes are the type's terminating zero and the size field.
        if (typeEnd == std::string::npos || typeEnd + 5 > bytes.size())
            return -1;
        int32_t size = 0;
        // Copied rather than cast because the field can lie at an odd address. The bytes are taken
        // in host order, which fits the format's little-endian integers only on a little-endian
        // machine.
        std::memcpy(&size, bytes.data() + typeEnd + 1, 4);
        const size_t value = typeEnd + 5;
        if (size < 0 || value + size_t(size) > bytes.size())
            return -1;
        // Going through unsigned char keeps the result in 0 to 255, so a stored value can't be
        // mistaken for the -1 of a failure.
        if (bytes.compare(at, nameEnd - at, "compression") == 0 && size == 1)
            return static_cast<unsigned char>(bytes[value]);
        at = value + size_t(size);
    }
    return -1;
}

// Interleaved RGB floats. A width and height of 0 mean that loading failed; at() checks no bounds.
struct RadianceMap {
    int w = 0, h = 0;
    std::vector<float> rgb; // top row first
    const float* at(int x, int y) const { return &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
};

RadianceMap loadRadiance(const std::string& path)
{
    RadianceMap map;
    Bitmap exr(FreeImage_Load(FIF_EXR, path.c_str(), 0));
    // Only three-float pixels are accepted, since the rows below are read as FIRGBF and another
    // pixel type would have a different stride.
    if (!exr || FreeImage_GetImageType(exr.get()) != FIT_RGBF)
        return map;
    map.w = int(FreeImage_GetWidth(exr.get()));
    map.h = int(FreeImage_GetHeight(exr.get()));
    map.rgb.resize(size_t(map.w) * size_t(map.h) * 3);
    for (int y = 0; y < map.h; ++y) {
        const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(exr.get(), map.h - 1 - y));
        for (int x = 0; x < map.w; ++x) {
            float* p = &map.rgb[(size_t(y) * size_t(map.w) + size_t(x)) * 3];
            p[0] = row[x].red;
            p[1] = row[x].green;
            p[2] = row[x].blue;
        }
    }
    return map;
}

} // namespace

TEST(ParkPictures, RadianceMapIsLosslessWithoutBrokenSamplesAndHasARoundSun)
{
    const std::string path = testDataPath("hdr/park.exr");
    // NONE, RLE, ZIPS, ZIP or PIZ: no lossy encoder's ringing.
    const int compression = exrCompression(path);
    EXPECT_GE(compression, 0);
    EXPECT_LE(compression, 4) << "park.exr is stored with lossy compression " << compression;

    const RadianceMap map = loadRadiance(path);
    ASSERT_EQ(map.w, 512);
    ASSERT_EQ(map.h, 256);
    int negative = 0, darkBesideBright = 0;
    // The box starts inside out, so the first bright pixel sets all four edges.
    int brightX0 = map.w, brightX1 = -1, brightY0 = map.h, brightY1 = -1, bright = 0;
    std::vector<bool> brightPixel(size_t(map.w) * size_t(map.h), false);
    for (int y = 0; y < map.h; ++y)
        for (int x = 0; x < map.w; ++x) {
            const float* p = map.at(x, y);
            const float low = std::min({p[0], p[1], p[2]});
            if (!(low >= 0.0f))
                ++negative;
            // A zero channel alone is allowed and counts only near a bright sample. The window
            // includes the pixel itself, so (0, 0, 150) counts too.
            if (!(low > 0.0f)) {
                bool brightNeighbour = false;
                for (int ny = std::max(0, y - 1); ny <= std::min(map.h - 1, y + 1); ++ny)
                    for (int nx = std::max(0, x - 1); nx <= std::min(map.w - 1, x + 1); ++nx) {
                        const float* q = map.at(nx, ny);
                        brightNeighbour |= std::max({q[0], q[1], q[2]}) > 100.0f;
                    }
                darkBesideBright += brightNeighbour;
            }
            // Luminance, not the largest channel as above: pure blue would need more than about
            // 1385 to count as bright.
            if (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2] > 100.0f) {
                brightPixel[size_t(y) * size_t(map.w) + size_t(x)] = true;
                ++bright;
                brightX0 = std::min(brightX0, x);
                brightX1 = std::max(brightX1, x);
                brightY0 = std::min(brightY0, y);
                brightY1 = std::max(brightY1, y);
            }
        }
    EXPECT_EQ(negative, 0) << "samples below zero (or not a number)";
    EXPECT_EQ(darkBesideBright, 0) << "pixels with a channel at or below zero next to one above 100";

    // The sun: one patch as wide as high, without the corners of a square.
    ASSERT_GE(bright, 12) << "no sun disc";
    EXPECT_EQ(brightX1 - brightX0, brightY1 - brightY0);
    // A difference of 9 allows ten pixels across. Any stray bright pixel far from the sun
    // stretches the box and fails here.
    EXPECT_LE(brightX1 - brightX0, 9);
    for (int y : {brightY0, brightY1})
        for (int x : {brightX0, brightX1})
            EXPECT_FALSE(brightPixel[size_t(y) * size_t(map.w) + size_t(x)]) << "a square corner at " << x << "," << y;
}

TEST(ParkPictures, BracketShowsNoNavyBlock)
{
    ParkGhost g;
    ASSERT_TRUE(g.load());
    for (size_t i = 0; i < g.pics.size(); ++i) {
        const Picture& pic = g.pics[i];
        const int w = pic.w, h = pic.h;
        // Navy: dark red and green under a blue of at least a quarter.
        std::vector<bool> navy(size_t(w) * size_t(h));
        for (size_t k = 0; k < navy.size(); ++k) {
            const uint16_t* p = &pic.rgb[k * 3];
            // The factor 257 scales 8-bit levels to 16 bits, as 255 * 257 = 65535; the limits are
            // therefore 8224 and 16448.
            navy[k] = p[0] < 32 * 257 && p[1] < 32 * 257 && p[2] >= 64 * 257;
        }
        // The largest 8-connected patch of navy pixels.
        int largest = 0;
        std::vector<size_t> stack;
        for (size_t start = 0; start < navy.size(); ++start) {
            if (!navy[start])
                continue;
            // The navy map doubles as the visited mark. Clearing a pixel when it is pushed, not
            // when it is popped, keeps it from being stacked and counted twice.
            navy[start] = false;
            stack.assign(1, start);
            int size = 0;
            while (!stack.empty()) {
                const size_t k = stack.back();
                stack.pop_back();
                ++size;
                const int x = int(k % size_t(w)), y = int(k / size_t(w));
                for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
                    for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                        const size_t n = size_t(ny) * size_t(w) + size_t(nx);
                        if (navy[n]) {
                            navy[n] = false;
                            stack.push_back(n);
                        }
                    }
            }
            largest = std::max(largest, size);
        }
        // Patches of up to 8 pixels pass; a solid 3 x 3 block already fails.
        EXPECT_LT(largest, 9) << "exposure " << i << " shows a navy patch of " << largest << " pixels";
    }
}

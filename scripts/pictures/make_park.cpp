// Makes the park pictures of tests/data: the radiance map hdr/park.exr and the
// de-ghosting bracket brackets/park-ghost made from it.
//   make_park repair <park.exr> <out.exr>
//       Replaces the sun of the radiance map, a 6 x 6 block of broken samples
//       (red and green 0, blue from -1876 to 11800, left by a lossy encoder), by
//       a round sun disc in the glow around it, raises every sample below 1/1024
//       (the encoder's ringing below zero) to 1/1024 and writes the map as half
//       float with lossless ZIP compression. Only the broken block is drawn anew,
//       from the pixels around it, so the repaired map repairs to itself.
//   make_park brackets <park.exr> <folder>
//       Writes exp_0.jpg ... exp_4.jpg and meta.txt of the park-ghost bracket:
//       EV -2 ... +2, a camera-like response (sRGB curve of 1.8 x radiance x 2^EV),
//       sensor noise of 0.5 code values, JPEG quality 95, and a grey block of
//       radiance 0.5 at a different place in each exposure. Noise from a fixed
//       seed: the same map gives the same files, byte for byte.
// Build and run from the repository root:
//   g++ -std=c++20 -O2 scripts/pictures/make_park.cpp -o /tmp/make_park -lfreeimage
//   /tmp/make_park repair tests/data/hdr/park.exr tests/data/hdr/park.exr
//   /tmp/make_park brackets tests/data/hdr/park.exr tests/data/brackets/park-ghost
// The map with the broken block is in the repository's history before the
// commit that added this tool.
#include "FreeImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 512;
constexpr int kHeight = 256;

// The broken block, first and last pixel inclusive; the sun is a disc about its centre.
constexpr int kSunX0 = 304, kSunY0 = 110, kSunX1 = 309, kSunY1 = 115;
constexpr double kSunCx = (kSunX0 + kSunX1 + 1) / 2.0;
constexpr double kSunCy = (kSunY0 + kSunY1 + 1) / 2.0;
constexpr double kSunRadius = 2.6;
// The disc is this many times as bright as the sky around the glow.
constexpr double kSunOverSky = 1000.0;
constexpr float kFloor = 1.0f / 1024.0f;

// The bracket: response scale, noise, the grey block and its place in exposure i.
constexpr double kResponseScale = 1.8;
constexpr double kNoise = 0.5;
constexpr double kBlockRadiance = 0.5;
constexpr int kBlockX0 = 46, kBlockStep = 92, kBlockW = 51, kBlockY0 = 128, kBlockH = 42;
constexpr int kJpegQuality = 95;

struct Map {
    std::vector<float> rgb; // top row first
    float& at(int x, int y, int c) { return rgb[(size_t(y) * kWidth + size_t(x)) * 3 + size_t(c)]; }
    float at(int x, int y, int c) const { return rgb[(size_t(y) * kWidth + size_t(x)) * 3 + size_t(c)]; }
};

bool load(const char* path, Map& map)
{
    FIBITMAP* bitmap = FreeImage_Load(FIF_EXR, path, 0);
    if (!bitmap) {
        std::fprintf(stderr, "make_park: cannot read %s\n", path);
        return false;
    }
    const bool fits = FreeImage_GetImageType(bitmap) == FIT_RGBF && FreeImage_GetWidth(bitmap) == kWidth &&
                      FreeImage_GetHeight(bitmap) == kHeight;
    if (fits) {
        map.rgb.assign(size_t(kWidth) * kHeight * 3, 0.0f);
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap, kHeight - 1 - y));
            for (int x = 0; x < kWidth; ++x) {
                map.at(x, y, 0) = row[x].red;
                map.at(x, y, 1) = row[x].green;
                map.at(x, y, 2) = row[x].blue;
            }
        }
    } else {
        std::fprintf(stderr, "make_park: %s is not a %d x %d RGB float map\n", path, kWidth, kHeight);
    }
    FreeImage_Unload(bitmap);
    return fits;
}

// Saves through a temporary name, so a failed run leaves the old file.
bool save(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags, const std::string& path)
{
    const std::string temporary = path + ".part";
    const bool saved = FreeImage_Save(format, bitmap, temporary.c_str(), flags) != 0;
    if (!saved || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        std::fprintf(stderr, "make_park: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool saveExr(const Map& map, const std::string& path)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, kWidth, kHeight);
    if (!bitmap)
        return false;
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, kHeight - 1 - y));
        for (int x = 0; x < kWidth; ++x)
            row[x] = FIRGBF{map.at(x, y, 0), map.at(x, y, 1), map.at(x, y, 2)};
    }
    // Half float (FreeImage's default) with PIZ, which is lossless.
    const bool saved = save(bitmap, FIF_EXR, EXR_PIZ, path);
    FreeImage_Unload(bitmap);
    return saved;
}

double luminance(const double c[3]) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; }

bool inSunBlock(int x, int y) { return x >= kSunX0 && x <= kSunX1 && y >= kSunY0 && y <= kSunY1; }

double sunDistance(double x, double y) { return std::hypot(x - kSunCx, y - kSunCy); }

// Share of pixel (x, y) inside the disc, from 16 x 16 samples.
double discCover(int x, int y)
{
    int inside = 0;
    for (int sy = 0; sy < 16; ++sy)
        for (int sx = 0; sx < 16; ++sx)
            inside += sunDistance(x + (sx + 0.5) / 16.0, y + (sy + 0.5) / 16.0) <= kSunRadius;
    return inside / 256.0;
}

void repairSun(Map& map)
{
    // The glow falls off about as a power of the distance: log v = a - p log r,
    // fitted per channel to the sky between the block and 8 pixels from the centre.
    double a[3], p[3];
    for (int c = 0; c < 3; ++c) {
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (int y = kSunY0 - 8; y <= kSunY1 + 8; ++y)
            for (int x = kSunX0 - 8; x <= kSunX1 + 8; ++x) {
                const double r = sunDistance(x + 0.5, y + 0.5);
                if (inSunBlock(x, y) || r < 3.5 || r > 8.0 || !(map.at(x, y, c) > 0.0f))
                    continue;
                const double lx = std::log(r), ly = std::log(double(map.at(x, y, c)));
                n += 1;
                sx += lx;
                sy += ly;
                sxx += lx * lx;
                sxy += lx * ly;
            }
        p[c] = -(n * sxy - sx * sy) / (n * sxx - sx * sx);
        a[c] = (sy + p[c] * sx) / n;
    }
    auto glowModel = [&](int c, double r) { return std::exp(a[c] - p[c] * std::log(r)); };

    // The disc has the glow's colour at its rim and kSunOverSky times the
    // luminance of the sky 16 to 24 pixels above and beside the sun.
    double skySum = 0;
    int skyCount = 0;
    for (int y = int(kSunCy) - 24; y < int(kSunCy); ++y)
        for (int x = int(kSunCx) - 24; x <= int(kSunCx) + 24; ++x) {
            const double r = sunDistance(x + 0.5, y + 0.5);
            if (r < 16.0 || r > 24.0)
                continue;
            const double c[3] = {map.at(x, y, 0), map.at(x, y, 1), map.at(x, y, 2)};
            skySum += luminance(c);
            ++skyCount;
        }
    double rim[3];
    for (int c = 0; c < 3; ++c)
        rim[c] = glowModel(c, kSunRadius);
    const double sunScale = kSunOverSky * (skySum / skyCount) / luminance(rim);

    // Around the disc the glow follows the model, bent towards the pixels
    // that frame the block (weighted by the inverse square of the distance).
    for (int y = kSunY0; y <= kSunY1; ++y)
        for (int x = kSunX0; x <= kSunX1; ++x) {
            const double r = sunDistance(x + 0.5, y + 0.5);
            const double cover = discCover(x, y);
            for (int c = 0; c < 3; ++c) {
                double weights = 0, logs = 0;
                for (int fy = kSunY0 - 1; fy <= kSunY1 + 1; ++fy)
                    for (int fx = kSunX0 - 1; fx <= kSunX1 + 1; ++fx) {
                        if (inSunBlock(fx, fy))
                            continue;
                        const double d2 = double(fx - x) * (fx - x) + double(fy - y) * (fy - y);
                        const double w = 1.0 / d2;
                        const double v = std::max(double(map.at(fx, fy, c)), double(kFloor));
                        weights += w;
                        logs += w * std::log(v / glowModel(c, sunDistance(fx + 0.5, fy + 0.5)));
                    }
                const double glow = glowModel(c, std::max(r, kSunRadius)) * std::exp(logs / weights);
                map.at(x, y, c) = float(cover * rim[c] * sunScale + (1.0 - cover) * glow);
            }
        }
    std::printf("make_park: sun disc %.0f %.0f %.0f, glow exponents %.2f %.2f %.2f\n", rim[0] * sunScale,
                rim[1] * sunScale, rim[2] * sunScale, p[0], p[1], p[2]);
}

int repair(const char* in, const char* out)
{
    Map map;
    if (!load(in, map))
        return 1;
    repairSun(map);
    int raised = 0;
    for (float& v : map.rgb)
        if (!(v >= kFloor)) {
            v = kFloor;
            ++raised;
        }
    std::printf("make_park: %d samples raised to 1/1024\n", raised);
    return saveExr(map, out) ? 0 : 1;
}

// Small, fast, reproducible noise.
uint32_t hash(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Roughly normal noise of deviation 1 (the sum of twelve uniform values), in
// integer steps so that it is the same on every machine.
double gaussian(uint32_t counter)
{
    uint32_t sum = 0;
    for (uint32_t k = 0; k < 12; ++k)
        sum += hash(counter * 12U + k + 0x9e3779b9U) & 0xffffU;
    return sum / 65536.0 - 6.0;
}

double srgb(double t)
{
    if (!(t > 0.0))
        return 0.0;
    if (t >= 1.0)
        return 1.0;
    return t <= 0.0031308 ? 12.92 * t : 1.055 * std::pow(t, 1.0 / 2.4) - 0.055;
}

int brackets(const char* in, const std::string& folder)
{
    Map map;
    if (!load(in, map))
        return 1;
    std::string meta;
    for (int i = 0; i < 5; ++i) {
        const int ev = i - 2;
        const int bx0 = kBlockX0 + kBlockStep * i, bx1 = bx0 + kBlockW - 1, by1 = kBlockY0 + kBlockH - 1;
        FIBITMAP* bitmap = FreeImage_Allocate(kWidth, kHeight, 24);
        if (!bitmap)
            return 1;
        for (int y = 0; y < kHeight; ++y) {
            BYTE* row = FreeImage_GetScanLine(bitmap, kHeight - 1 - y);
            for (int x = 0; x < kWidth; ++x) {
                const bool block = x >= bx0 && x <= bx1 && y >= kBlockY0 && y <= by1;
                for (int c = 0; c < 3; ++c) {
                    const double radiance = block ? kBlockRadiance : map.at(x, y, c);
                    const uint32_t counter = ((uint32_t(i) * 3 + uint32_t(c)) * kHeight + uint32_t(y)) * kWidth + x;
                    const double v =
                        255.0 * srgb(kResponseScale * radiance * std::ldexp(1.0, ev)) + kNoise * gaussian(counter);
                    const BYTE code = BYTE(std::clamp(std::lround(v), 0L, 255L));
                    row[x * 3 + (c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE)] = code;
                }
            }
        }
        const bool saved = save(bitmap, FIF_JPEG, kJpegQuality, folder + "/exp_" + std::to_string(i) + ".jpg");
        FreeImage_Unload(bitmap);
        if (!saved)
            return 1;
        char line[128];
        std::snprintf(line, sizeof line, "exp_%d ev=%.1f shift=(0.0,-0.0) rot=0.0 block=(%d,%d)-(%d,%d)\n", i,
                      double(ev), bx0, kBlockY0, bx1, by1);
        meta += line;
    }
    const std::string metaPath = folder + "/meta.txt";
    FILE* file = std::fopen((metaPath + ".part").c_str(), "wb");
    const bool written = file && std::fwrite(meta.data(), 1, meta.size(), file) == meta.size();
    if (!file || std::fclose(file) != 0 || !written || std::rename((metaPath + ".part").c_str(), metaPath.c_str())) {
        std::fprintf(stderr, "make_park: cannot write %s\n", metaPath.c_str());
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 || (std::strcmp(argv[1], "repair") != 0 && std::strcmp(argv[1], "brackets") != 0)) {
        std::fprintf(stderr, "usage: make_park repair <park.exr> <out.exr>\n"
                             "       make_park brackets <park.exr> <folder>\n");
        return 2;
    }
    FreeImage_Initialise();
    const int status = std::strcmp(argv[1], "repair") == 0 ? repair(argv[2], argv[3]) : brackets(argv[2], argv[3]);
    FreeImage_DeInitialise();
    return status;
}

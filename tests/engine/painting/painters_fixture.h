// Shared pieces of the region, brush and chalk painting tests: the brush
// and paper slots they read, synthesised here (440 and 770 as 16-bit RGB
// brushes, 510 as 8-bit RGB paper; 441, 771 and 511 stay empty), and the
// operators with controls away from their neutral values.
#pragma once

#include "VX_buffers.h"
#include "geometry/geo_fixture.h"
#include "painting/VX_calc_paint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace painterstest
{

using geotest::at;
using tonetest::Operator;
using tonetest::Picture;

constexpr int kBrushSlot = 440;
constexpr int kAquaSlot = 770;
constexpr int kPaperSlot = 510;
constexpr int kTextureSize = 16;

// A brush: its mask (green high byte) a disc of `radius` texels around the
// middle, `value` inside; the other channels carry noise the filters must ignore.
inline void installBrush(int slot, int size, float radius, int inside = 0xFF)
{
    VX_UI_AllocTextureData(slot, size, size, 6, 1);
    auto* t = static_cast<uint16_t*>(VX_UI_GetTexturePointer(slot));
    ASSERT_TRUE(t);
    const float c = 0.5f * float(size - 1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint16_t* p = t + (size_t(y) * size + x) * 3;
            const float dx = float(x) - c, dy = float(y) - c;
            const bool in = dx * dx + dy * dy <= radius * radius;
            p[0] = uint16_t(x * 4099 + y * 77);
            p[1] = uint16_t((in ? inside : 2) << 8 | (x * 13 & 0xFF));
            p[2] = uint16_t(y * 3001);
        }
}

// Paper: a grain of green values between 64 and 255.
inline void installPaper(int slot, int size)
{
    VX_UI_AllocTextureData(slot, size, size, 3, 0);
    auto* t = static_cast<uint8_t*>(VX_UI_GetTexturePointer(slot));
    ASSERT_TRUE(t);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = t + (size_t(y) * size + x) * 3;
            p[0] = 9;
            p[1] = uint8_t(64 + ((x * 37 + y * 91 + x * y) % 192));
            p[2] = 200;
        }
}

// Installs the three slots for the scope of a test and empties them after.
class Slots
{
public:
    Slots()
    {
        installBrush(kBrushSlot, kTextureSize, 6.0f);
        installBrush(kAquaSlot, kTextureSize, 7.0f);
        installPaper(kPaperSlot, kTextureSize);
        for (int s : {kBrushSlot + 1, kAquaSlot + 1, kPaperSlot + 1})
            VX_UI_FreeTextureData(s);
    }
    ~Slots()
    {
        for (int s : {kBrushSlot, kAquaSlot, kPaperSlot})
            VX_UI_FreeTextureData(s);
    }
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;
};

inline bool usesTexture(const std::string& name)
{
    return name == "Paintbrush" || name == "AquaPaintbrush" || name == "ChalkPaint";
}

// Noisy ramps with every other 6 x 6 block darkened: sharp edges everywhere
// (chalk needs strong detail to draw its cones).
inline Picture edgyPicture(int w, int h)
{
    Picture pic = geotest::noisyRamps(w, h, 17);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x / 6 + y / 6) % 2)
                for (int c = 0; c < 3; ++c)
                    pic.rgb[(size_t(y) * w + x) * 3 + c] /= 8;
    return pic;
}

// Preview scaling 1 and the kernel rows the kernel runner fills for `radius`.
inline void kernelRows(VX_Params& p, int radius)
{
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 100.0f; // loop step 1 up to radius 99
    VX_setKernelSuperquadricTable(std::max(1, radius), &p);
}

inline const std::vector<Operator>& operators()
{
    static const std::vector<Operator> ops = {
        {"Painting", 2, [](VX_Params& p) { kernelRows(p, 0), p.p[0][0] = 0.3f, p.p[1][0] = 0.1f; }},
        {"Oelbild", 4,
         [](VX_Params& p) {
             kernelRows(p, 5);
             p.p[0][0] = 0.1f, p.p[1][0] = 0.3f, p.p[2][0] = 0.2f, p.p[3][0] = 0.4f, p.p[3][1] = 0.6f;
         }},
        {"Oilpaint", 1, [](VX_Params& p) { kernelRows(p, 3), p.p[0][0] = 0.006f; }},
        {"Paintbrush", 7,
         [](VX_Params& p) {
             kernelRows(p, 5);
             p.p[1][0] = 0.02f, p.p[2][0] = 0.15f, p.p[3][0] = 0.8f, p.p[4][0] = 0.003f, p.p[5][0] = 0.5f;
             p.p[6][0] = 0.4f, p.p[6][1] = 0.6f;
         }},
        {"AquaPaintbrush", 7,
         [](VX_Params& p) {
             kernelRows(p, 5);
             p.p[1][0] = 0.1f, p.p[2][0] = 0.7f, p.p[3][0] = 0.5f, p.p[4][0] = 0.3f, p.p[5][0] = 0.2f;
             p.p[6][0] = 0.002f;
         }},
        {"Polygonize", 8,
         [](VX_Params& p) {
             kernelRows(p, 3);
             p.p[0][0] = 0.06f, p.p[1][0] = 0.3f, p.p[2][0] = 0.4f, p.p[3][0] = 0.5f, p.p[4][0] = 0.5f;
             p.p[5][0] = 0.3f, p.p[6][0] = 0.02f, p.p[7][2] = 0.9f, p.p[7][3] = 0.1f, p.p[7][4] = 0.2f;
         }},
        {"ChalkPaint", 6,
         [](VX_Params& p) {
             kernelRows(p, 0);
             // The lowest detail threshold and the longest strokes: cones reach over stripe ends.
             p.p[1][0] = 1.0f, p.p[2][0] = 0.0f, p.p[3][0] = 0.3f, p.p[4][0] = 0.4f;
             p.p[5][2] = 0.1f, p.p[5][3] = 0.2f, p.p[5][4] = 0.15f;
         }},
    };
    return ops;
}

inline const Operator& op(const char* name)
{
    for (const Operator& o : operators())
        if (std::string(o.name) == name)
            return o;
    ADD_FAILURE() << name;
    return operators().front();
}

inline std::unique_ptr<VX_Params> params(const char* name)
{
    auto p = tonetest::block(op(name).layerRow);
    op(name).set(*p);
    return p;
}

// Runs by name into a destination that starts as 7; returns the result code.
inline int run(const char* name, int w, int h, std::vector<uint16_t> src, VX_Params* p, std::vector<uint16_t>& dst)
{
    dst.assign(src.size(), 7);
    const std::string kernel = std::string("VX_calcPixel") + name;
    return VX_UI_executeKernel(kernel.c_str(), unsigned(w), unsigned(h), src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p,
                               3);
}

inline std::vector<uint16_t> run(const char* name, int w, int h, const std::vector<uint16_t>& src, VX_Params* p)
{
    return geotest::runNamed(name, w, h, src, p);
}

} // namespace painterstest

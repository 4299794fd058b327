// Texture slots the lens filters read, synthesised for the tests: a fog
// picture in slot 520 (8-bit RGB, green only matters) and a filled disc as
// the aperture shape in slots 68 and 660 (16-bit RGB). Every other slot of
// those ranges stays empty.
#pragma once

#include "VX_buffers.h"
#include "geo_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace geotest
{

constexpr int kFogSlot = 520;
constexpr int kBokehBlurSlot = 68;
constexpr int kBokehLightSlot = 660;
constexpr int kDiscSide = 31;
// The fog texture's green value and the share it gives (the byte scaled by 256 / 65535).
constexpr uint8_t kFogGreen = 128;
constexpr float kFogShare = float(kFogGreen) * 256.0f / 65535.0f;

// Fills a 16-bit RGB square slot with a disc of full coverage.
inline void installDisc(int slot, int side)
{
    VX_UI_AllocTextureData(slot, side, side, 6, 1);
    auto* px = static_cast<uint16_t*>(VX_UI_GetTexturePointer(slot));
    ASSERT_TRUE(px);
    const float c = 0.5f * float(side - 1), r = 0.5f * float(side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float dx = float(x) - c, dy = float(y) - c;
            const uint16_t v = dx * dx + dy * dy <= r * r ? 65535 : 0;
            for (int k = 0; k < 3; ++k)
                px[(size_t(y) * side + x) * 3 + k] = v;
        }
}

// Installs the three slots for the scope of a test and empties them after.
class LensTextures
{
public:
    LensTextures()
    {
        VX_UI_AllocTextureData(kFogSlot, 16, 12, 3, 1);
        auto* fog = static_cast<uint8_t*>(VX_UI_GetTexturePointer(kFogSlot));
        EXPECT_TRUE(fog);
        if (fog)
            for (int i = 0; i < 16 * 12; ++i) {
                fog[i * 3] = uint8_t(i * 7); // red and blue are never read
                fog[i * 3 + 1] = kFogGreen;
                fog[i * 3 + 2] = uint8_t(255 - i);
            }
        installDisc(kBokehBlurSlot, kDiscSide);
        installDisc(kBokehLightSlot, kDiscSide);
    }
    ~LensTextures()
    {
        VX_UI_FreeTextureData(kFogSlot);
        VX_UI_FreeTextureData(kBokehBlurSlot);
        VX_UI_FreeTextureData(kBokehLightSlot);
    }
    LensTextures(const LensTextures&) = delete;
    LensTextures& operator=(const LensTextures&) = delete;
};

} // namespace geotest

namespace geotest
{

// Kernel rows and loop step of a blur of radius 500 x p[0][0] at full size.
inline void blurKernel(VX_Params& p, float radius)
{
    p.p[0][0] = radius;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 8.0f;
    VX_setKernelSuperquadricTable(std::max(1, int(500.0f * radius)), &p);
}

// A flat blur-share curve at `share` for the directional and axis blurs.
inline void flatCurve(VX_Params& p, float share)
{
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * float(i);
        p.p[2][2 * i + 1] = share;
    }
}

// The focus, tilt, bokeh and motion blurs with controls away from their neutral values.
inline const std::vector<Operator>& lensBlurOperators()
{
    static const std::vector<Operator> ops = {
        {"Focus", 3, [](VX_Params& p) { blurKernel(p, 0.02f), p.p[1][0] = 0.3f, p.p[2][0] = 0.4f, p.p[2][1] = 0.6f; }},
        {"TiltShift", 4,
         [](VX_Params& p) {
             blurKernel(p, 0.02f), p.p[1][0] = 0.4f, p.p[2][0] = 0.7f;
             p.p[3][0] = 0.1f, p.p[3][1] = 0.4f, p.p[3][2] = 0.9f, p.p[3][3] = 0.6f;
         }},
        {"TiltFog", 6,
         [](VX_Params& p) {
             p.p[1][0] = 0.6f, p.p[2][0] = 0.9f, p.p[3][0] = 0.5f;
             p.p[4][0] = 0.0f, p.p[4][1] = 0.3f, p.p[4][2] = 1.0f, p.p[4][3] = 0.7f;
             p.p[5][2] = 0.8f, p.p[5][3] = 0.9f, p.p[5][4] = 1.0f;
         }},
        {"BokehBlur", 6,
         [](VX_Params& p) {
             p.previewscalingfactor = 1.0f;
             p.p[1][0] = 0.5f, p.p[2][0] = 0.2f, p.p[3][0] = 0.6f, p.p[4][0] = 0.4f, p.p[5][0] = 0.5f;
         }},
        {"BokehLight", 6,
         [](VX_Params& p) {
             p.previewscalingfactor = 1.0f;
             p.p[1][0] = 0.4f, p.p[2][0] = 0.7f, p.p[3][0] = 0.5f, p.p[4][0] = 0.6f, p.p[5][0] = 0.2f;
         }},
        {"DirBlur", 3,
         [](VX_Params& p) {
             p.previewscalingfactor = 1.0f, p.p[0][0] = 0.3f, flatCurve(p, 0.8f);
             p.p[1][0] = 0.2f, p.p[1][1] = 0.3f, p.p[1][2] = 0.6f, p.p[1][3] = 0.5f;
         }},
        {"HorBlur", 3, [](VX_Params& p) { p.p[0][0] = 0.2f, flatCurve(p, 0.9f), p.p[1][0] = 0.1f, p.p[1][2] = 0.3f; }},
        {"VerBlur", 3, [](VX_Params& p) { p.p[0][0] = 0.1f, flatCurve(p, 1.0f), p.p[1][1] = 0.7f, p.p[1][3] = 0.2f; }},
        {"RadialBlur", 2, [](VX_Params& p) { p.previewscalingfactor = 1.0f, p.p[0][0] = 0.3f, p.p[1][0] = 0.4f; }},
    };
    return ops;
}

inline const Operator& lensBlurOp(const char* name)
{
    for (const Operator& o : lensBlurOperators())
        if (std::string(o.name) == name)
            return o;
    ADD_FAILURE() << name;
    return lensBlurOperators().front();
}

} // namespace geotest

// Pieces shared by the overlays that add or tint with a light texture: their
// own working pictures, the hue and saturation shift of a texture colour, the
// amount curve over the luminance and progress points between passes.
#pragma once

#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "colour/VX_calc_colour.h"
#include "overlay/VX_overlay_frame.h"
#include "tone/VX_effects_frame.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

// A working picture of `pixels` interleaved 16-bit RGB pixels, or null when it
// cannot be had.
inline std::unique_ptr<uint16_t[]> VX_overlayPicture(size_t pixels)
{
    if (pixels == 0 || pixels > SIZE_MAX / 6)
        return nullptr;
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[pixels * 3]);
}

// The texture colour t with its hue turned by `hueTurns` of the colour wheel
// and `satShift` added to its saturation (held to 0.001..1). A hue the single
// wrap does not bring into 0..360 keeps the colour as it was.
inline float3 VX_overlayShiftColour(float3 t, float hueTurns, float satShift)
{
    const float3 hsv = VX_colourToHSV(t);
    const float s = std::min(1.0f, std::max(0.001f, hsv.y + satShift));
    float hue = hsv.x + 360.0f * hueTurns;
    if (hue < 0.0f)
        hue += 360.0f;
    if (hue >= 360.0f)
        hue -= 360.0f;
    return VX_colourFromHSV(float3{hue, s, std::min(hsv.z, 1.0f)}, t);
}

// The light colour of a texture colour t: shifted as above; a raised
// saturation also brings back t's own colour by its grey level.
inline float3 VX_overlayLightColour(float3 t, float hueTurns, float satShift)
{
    const float3 c = VX_overlayShiftColour(t, hueTurns, satShift);
    if (!(satShift > 0.0f))
        return c;
    const float m = (t.x + t.y + t.z) * 0.33333f;
    return {c.x * (1.0f - m) + t.x * m, c.y * (1.0f - m) + t.y * m, c.z * (1.0f - m) + t.z * m};
}

// Amount-curve entry of a colour's luminance; the index keeps its low 16 bits.
inline float VX_overlayAmount(const VX_Params* p, float3 s)
{
    return VX_temp2_table[VX_geoWrapIndex(VX_effectsLum(p, s) * 65535.0f)];
}

// Progress at the fraction f of the operator's run.
inline void VX_overlayProgress(float f) { C_AddMessage(category, progressstart + f * progressdelta); }

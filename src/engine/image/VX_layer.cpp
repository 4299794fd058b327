// The 48 layer blend modes. Mode numbers are shared with the device kernels,
// so the formulas (including their constants 0.333 and 0.001) stay exactly as they are.
#include "image/VX_layer.h"

#include "VX_params.h"

#include <cmath>

// Indexed by mode number, so the order must follow the cases in VX_calcLayerMethod. A new mode
// needs an entry here, a case there, a place in the combo order and a higher count.
const char* const VX_LayerMethodLabels[VX_LAYERMETHOD_COUNT] = {
    "Blendmode Normal",
    "Blendmode Aufhellen",
    "Blendmode Abdunkeln",
    "Blendmode Multiplizieren",
    "Blendmode Durchschnitt",
    "Blendmode Länge",
    "Blendmode Doppelte Stärke",
    "Blendmode Differenz",
    "Blendmode Negation",
    "Blendmode Negativ Multiplizieren",
    "Blendmode Ausschluss",
    "Blendmode Quadratische Division",
    "Blendmode Weiches Licht",
    "Blendmode Hartes Licht",
    "Blendmode Farbig abwedeln",
    "Blendmode Farbig nachbelichten",
    "Blendmode Linear abwedeln",
    "Blendmode Linear nachbelichten",
    "Blendmode Lineares Licht",
    "Blendmode Strahlendes Licht",
    "Blendmode Lichtpunkt",
    "Blendmode Harte Mischung",
    "Blendmode Reflektieren",
    "Blendmode Leuchten",
    "Blendmode Phoenix",
    "Blendmode Division",
    "Blendmode Kubisch",
    "Blendmode Euklidisch",
    "Blendmode Farbe expandieren",
    "Blendmode Farbe komprimieren",
    "Blendmode Überblenden",
    "Blendmode Invers Addieren",
    "Blendmode Schatten dominieren",
    "Blendmode Mitteltöne dominieren",
    "Blendmode Lichter dominieren",
    "Blendmode Graustufen dominieren",
    "Blendmode Farben dominieren",
    "Blendmode Rotkanal",
    "Blendmode Grünkanal",
    "Blendmode Blaukanal",
    "Blendmode kein Rotkanal",
    "Blendmode kein Grünkanal",
    "Blendmode kein Blaukanal",
    "Blendmode tiefe Schatten",
    "Blendmode helle Lichter",
    "Blendmode Addieren",
    "Blendmode begrenzt Addieren",
    "Blendmode Differenz Addieren",
};

// Each mode number from 0 to 47 occurs exactly once, so a list row maps to one mode: row 3 is mode
// 4 and row 4 is mode 45. The row is not the mode number and has to be translated through this
// table.
const int VX_LayerMethodComboOrder[VX_LAYERMETHOD_COUNT] = {
    0,  1,  2,  4,  45, 46, 47, 3,  5,  6,  26, 27, 30, 7,  8,  10, 31, 9,  12, 13, 18, 19, 20, 14,
    15, 16, 17, 22, 23, 28, 29, 21, 11, 24, 25, 43, 32, 33, 34, 44, 35, 36, 37, 38, 39, 40, 41, 42,
};

namespace
{

// Added to denominators so that a channel at exactly 0 or 1 does not divide by zero; the quotient
// can still become very large.
constexpr float kEps = VX_EPSILON;

// One formula applied to each channel of the source and the filtered colour.
template <typename F> inline float3 eachChannel(float3 c0, float3 ce, F f)
{
    // The argument order matters to the formulas that are not symmetric: in each lambda `a` is the
    // source channel and `e` the filtered one.
    return {f(c0.x, ce.x), f(c0.y, ce.y), f(c0.z, ce.z)};
}

// Filtered and source colour weighted by one value per pixel.
inline float3 mixBy(float3 c0, float3 ce, float v)
{
    // v = 0 gives the source and v = 1 the filtered colour; v is not limited, so values outside
    // 0..1 extrapolate.
    return eachChannel(c0, ce, [v](float a, float e) { return e * v + a * (1.0f - v); });
}

// The source channel chooses the branch: dark values burn, bright ones dodge. Leaving out the
// small kEps, a = 0.25 with e = 0.75 gives 1 - 0.25 / 0.5 = 0.5, and a = 0.75 with e = 0.25 gives
// 0.25 / 0.5 = 0.5.
inline float vividLight(float a, float e)
{
    return a <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * a + kEps) : e / (2.0f * (1.0f - a) + kEps);
}

// Both branches give e at a = 0.5, so there is no jump where they meet.
inline float hardLight(float a, float e) { return a <= 0.5f ? 2.0f * a * e : 1.0f - 2.0f * (1.0f - a) * (1.0f - e); }

// Roots of sums that are negative only for colours outside 0..1 count those as 0.
inline float rootOf(float v) { return std::sqrt(v > 0.0f ? v : 0.0f); }

// Mean distance of the source channels from their mean: 0 for grey.
inline float colourfulness(float3 c0, float q0)
{
    // Pure red has q0 = 0.333 and gives 0.333 * (0.667 + 0.333 + 0.333), about 0.444, so for
    // colours within 0..1 the value stays well below 1.
    return 0.333f * (std::fabs(q0 - c0.x) + std::fabs(q0 - c0.y) + std::fabs(q0 - c0.z));
}

// Clamp to 0..1; a NaN (from colours far outside 0..1) becomes 0 so it never reaches a 16-bit conversion.
inline float unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

} // namespace

float3 VX_calcLayerMethod(int mode, float3 c0, float3 ce)
{
    // Mean of the source, not of the filtered colour. The factor 0.333 makes white 0.999. The
    // modes weighted by brightness or colourfulness use it.
    const float q0 = (c0.x + c0.y + c0.z) * 0.333f;
    switch (mode) {
    case 1:
        return eachChannel(c0, ce, [](float a, float e) { return VX_max(a, e); });
    case 2:
        return eachChannel(c0, ce, [](float a, float e) { return VX_min(a, e); });
    case 3:
        return eachChannel(c0, ce, [](float a, float e) { return a * e; });
    case 4:
        return eachChannel(c0, ce, [](float a, float e) { return (a + e) * 0.5f; });
    case 5:
        return eachChannel(c0, ce, [](float a, float e) { return rootOf(a * e * (a + e) * 0.5f); });
    case 6:
        // Doubles the filter's change: a = 0.4 and e = 0.5 give 0.6.
        return eachChannel(c0, ce, [](float a, float e) { return (e - a) * 2.0f + a; });
    case 7:
        return eachChannel(c0, ce, [](float a, float e) { return std::fabs(e - a); });
    case 8:
        // Largest where the two channels add up to 1, and 0 when both are 0 or both are 1.
        return eachChannel(c0, ce, [](float a, float e) { return 1.0f - std::fabs(1.0f - e - a); });
    case 9:
        return eachChannel(c0, ce, [](float a, float e) { return 1.0f - (1.0f - a) * (1.0f - e); });
    case 10:
        return eachChannel(c0, ce, [](float a, float e) { return a + e - 2.0f * a * e; });
    case 11:
        // Squares the smaller channel and divides by the larger, so swapping the colours changes
        // nothing: 0.2 and 0.8 give about 0.05.
        return eachChannel(c0, ce, [](float a, float e) { return a < e ? a * a / (e + kEps) : e * e / (a + kEps); });
    case 12:
        return eachChannel(c0, ce, [](float a, float e) {
            // Keeps the square root below defined when a filter returns a negative channel.
            const float s = e > 0.0f ? e : 0.0f;
            return a <= 0.5f ? s + (2.0f * a - 1.0f) * (s - s * s) : s + (2.0f * a - 1.0f) * (std::sqrt(s) - s);
        });
    case 13:
        return eachChannel(c0, ce, hardLight);
    case 14:
        return eachChannel(c0, ce, [](float a, float e) { return e / (1.0f - a + kEps); });
    case 15:
        return eachChannel(c0, ce, [](float a, float e) { return 1.0f - (1.0f - e) / (a + kEps); });
    case 16:
        return eachChannel(c0, ce, [](float a, float e) { return a + e; });
    case 17:
        return eachChannel(c0, ce, [](float a, float e) { return a + e - 1.0f; });
    case 18:
        return eachChannel(c0, ce, [](float a, float e) { return e + 2.0f * a - 1.0f; });
    case 19:
        return eachChannel(c0, ce, vividLight);
    case 20:
        // Limits e to the range from 2a - 1 to 2a. With a = 0.75 the lower end is 0.5, so e = 0.3
        // becomes 0.5; with a = 0.25 the upper end is 0.5, so e = 0.8 becomes 0.5.
        return eachChannel(
            c0, ce, [](float a, float e) { return e < 2.0f * a - 1.0f ? 2.0f * a - 1.0f : VX_min(2.0f * a, e); });
    case 21:
        // Gives only 0 or 1 per channel. Apart from kEps the threshold is the same as asking
        // whether a + e reaches 1.
        return eachChannel(c0, ce, [](float a, float e) { return vividLight(a, e) < 0.5f ? 0.0f : 1.0f; });
    case 22:
        return eachChannel(c0, ce, [](float a, float e) { return e * e / (1.0f - a + kEps); });
    case 23:
        // Mode 22 with the roles swapped. The filtered colour may exceed 1, so the denominator is
        // held at kEps or above.
        return eachChannel(c0, ce,
                           [](float a, float e) { return a * a / ((1.0f - e > 0.0f ? 1.0f - e : 0.0f) + kEps); });
    case 24:
        return eachChannel(c0, ce, [](float a, float e) { return VX_min(a, e) - VX_max(a, e) + 1.0f; });
    case 25:
        return eachChannel(c0, ce, [](float a, float e) { return e / (a + kEps); });
    case 26:
        return eachChannel(c0, ce, [](float a, float e) { return rootOf(a * a * a + e * e * e); });
    case 27:
        // A sum of squares cannot be negative, so rootOf is not needed here, unlike the cubes of
        // mode 26.
        return eachChannel(c0, ce, [](float a, float e) { return std::sqrt((a * a + e * e) * 0.5f); });
    case 28: {
        const float qe = (ce.x + ce.y + ce.z) * 0.333f;
        // Adds half of the amount by which the source channel exceeds the filtered mean; mode 29
        // subtracts it. With qe = 0.4, a = 0.8 and e = 0.5, mode 28 gives 0.7 and mode 29 gives
        // 0.3.
        return eachChannel(c0, ce, [qe](float a, float e) { return e - 0.5f * (qe - a); });
    }
    case 29: {
        const float qe = (ce.x + ce.y + ce.z) * 0.333f;
        return eachChannel(c0, ce, [qe](float a, float e) { return e + 0.5f * (qe - a); });
    }
    case 30: {
        // One decision for the whole pixel, by the filtered colour's mean.
        const float qe = (ce.x + ce.y + ce.z) * 0.33333f;
        if (qe < 0.5f)
            return eachChannel(c0, ce, [](float a, float e) { return 2.0f * a * e; });
        return eachChannel(c0, ce, [](float a, float e) { return 1.0f - 2.0f * (1.0f - a) * (1.0f - e); });
    }
    case 31:
        // The added term is 0 at e = 0 and e = 1 and peaks at 0.25 for e = 0.5.
        return eachChannel(c0, ce, [](float a, float e) { return e * (1.0f - e) + a; });
    case 32:
        return mixBy(c0, ce, 1.0f - q0);
    case 33:
        // The weight is 1 at a source mean of 0.5 and falls linearly to 0 at black and nearly 0 at
        // white; a mean of 0.25 gives 0.5.
        return mixBy(c0, ce, 1.0f - std::fabs(0.5f - q0) * 2.0f);
    case 34:
        return mixBy(c0, ce, q0);
    case 35: {
        const float g = 1.0f - colourfulness(c0, q0);
        // The fourth power narrows the effect to nearly grey pixels: pure red, at 1 - 0.444, keeps
        // a weight of only about 0.1.
        const float g2 = g * g;
        return mixBy(c0, ce, g2 * g2);
    }
    case 36:
        // The fourth root does the opposite and lifts weak colours: 0.444 becomes about 0.82.
        return mixBy(c0, ce, std::sqrt(std::sqrt(colourfulness(c0, q0))));
    case 37:
        return {ce.x, c0.y, c0.z};
    case 38:
        return {c0.x, ce.y, c0.z};
    case 39:
        return {c0.x, c0.y, ce.z};
    case 40:
        return {c0.x, ce.y, ce.z};
    case 41:
        return {ce.x, c0.y, ce.z};
    case 42:
        return {ce.x, ce.y, c0.z};
    case 43:
        // Squaring holds the effect closer to black than mode 32 does: a mean of 0.5 gives 0.25
        // instead of 0.5. Mode 44 does the same towards white.
        return mixBy(c0, ce, (1.0f - q0) * (1.0f - q0));
    case 44:
        return mixBy(c0, ce, q0 * q0);
    case 45:
        return eachChannel(c0, ce, [](float a, float e) { return VX_min(1.0f, a + e); });
    case 46:
        // The darker the source pixel, the more of the filtered colour is added, so bright areas
        // are hardly raised.
        return eachChannel(c0, ce, [q0](float a, float e) { return VX_min(1.0f, a + e * (1.0f - q0)); });
    case 47:
        return eachChannel(c0, ce, [](float a, float e) { return VX_min(1.0f, e + std::fabs(e - a)); });
    default:
        return ce;
    }
}

float3 VX_calcLayerMethodOpacity(int mode, float3 c0, float3 ce, float opacity)
{
    if (mode > 0)
        ce = VX_calcLayerMethod(mode, c0, ce);
    // The mix comes before the clamp, so overshoot of the blend counts: a blend of 1.6 over 0.2 at
    // opacity 0.5 gives 0.9, while clamping first would give 0.6.
    if (opacity < 1.0f)
        ce = mixBy(c0, ce, opacity);
    return {unit(ce.x), unit(ce.y), unit(ce.z)};
}

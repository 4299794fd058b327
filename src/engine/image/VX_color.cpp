// Colour-space conversions, the colour circle, colour temperatures and the
// soft colour-range weight.
#include "VX_math.h"

#include "analysis/VX_statistics.h"

#include <cmath>
#include <cstdio>

// ---------------------------------------------------------------- HSV and HSL

// Standard HSV to RGB within sector i (0..5) at fraction f of it.
static void hsvSector(int i, float f, float s, float v, float* r, float* g, float* b)
{
    // p is the lowest channel, q falls and t rises across the sector, and the switch decides which
    // channel takes which. Sector 0 with f = 0.25 and s = v = 1 gives p = 0, q = 0.75, t = 0.25,
    // so the colour is (1, 0.25, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0:
        *r = v, *g = t, *b = p;
        break;
    case 1:
        *r = q, *g = v, *b = p;
        break;
    case 2:
        *r = p, *g = v, *b = t;
        break;
    case 3:
        *r = p, *g = q, *b = v;
        break;
    case 4:
        *r = t, *g = p, *b = v;
        break;
    default:
        *r = v, *g = p, *b = q;
        break;
    }
}

// Hue is returned as a fraction of the full turn, not in degrees. For (0.2, 0.4, 0.8), delta is
// 0.6, s is 0.75 and the blue branch gives (0.2 - 0.4) / 0.6 + 4 = 3.667, so h is about 0.611.
void VX_UI_RGBtoHSV(float* h, float* s, float* v, float r, float g, float b)
{
    const float mx = std::fmax(r, std::fmax(g, b));
    const float mn = std::fmin(r, std::fmin(g, b));
    *v = mx;
    float delta = mx - mn;
    // Grey keeps a tiny saturation (0.001 / v) instead of dividing by zero.
    if (!(delta > 0.0f))
        delta = 0.001f;
    // Black has to leave here because the saturation below divides by mx.
    if (mx == 0.0f) {
        *h = 0.0f;
        *s = 0.0f;
        *v = 0.0f;
        return;
    }
    *s = delta / mx;
    float hue;
    if (r >= mx)
        hue = (g - b) / delta;
    else if (g >= mx)
        hue = (b - r) / delta + 2.0f;
    else
        hue = (r - g) / delta + 4.0f;
    // Only the red branch can go negative, when blue exceeds green: (1, 0, 0.5) gives -0.5, which
    // becomes 5.5 and a hue of about 0.917.
    if (hue < 0.0f)
        hue += 6.0f;
    *h = hue / 6.0f;
}

void VX_UI_HSVtoRGB(float* r, float* g, float* b, float h, float s, float v)
{
    // Greys are answered before the sector test, so they are written whatever the hue is.
    if (s == 0.0f) {
        *r = *g = *b = v;
        return;
    }
    const float fi = std::floor(h * 6.0f);
    // A hue of 1 or outside [0, 1) has no sector: the outputs stay as they were.
    if (!(fi >= 0.0f && fi <= 5.0f))
        return;
    hsvSector(int(fi), h * 6.0f - fi, s, v, r, g, b);
}

// The hue matches the HSV one for saturated colours, but the saturation is measured against the
// room that the lightness leaves. (0.2, 0.4, 0.8) has l = 0.5 and a spread of 0.6 over a divisor
// of 1, so s = 0.6.
void VX_UI_RGBtoHSL(float* h, float* s, float* l, float r, float g, float b)
{
    const float mx = std::fmax(r, std::fmax(g, b));
    const float mn = std::fmin(r, std::fmin(g, b));
    *l = (mx + mn) / 2.0f;
    if (mx == mn) {
        *h = 0.0f;
        *s = 0.0f;
        return;
    }
    const float d = mx - mn;
    // Only colours outside 0..1 can make the divisor 0; they count as unsaturated.
    const float den = *l > 0.5f ? 2.0f - mx - mn : mx + mn;
    *s = den != 0.0f ? d / den : 0.0f;
    float hue;
    if (r == mx)
        hue = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (g == mx)
        hue = (b - r) / d + 2.0f;
    else
        hue = (r - g) / d + 4.0f;
    *h = hue / 6.0f;
}

// One channel as a function of hue: it climbs from p to q in the first sixth, holds q up to one
// half, falls back to p by two thirds and stays there. A single wrap each way is enough because
// the caller shifts a 0..1 hue by at most a third.
float VX_hue2rgb(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

void VX_UI_HSLtoRGB(float* r, float* g, float* b, float h, float s, float l)
{
    if (s == 0.0f) {
        *r = *g = *b = l;
        return;
    }
    // q is the highest channel and p the lowest, with l halfway between them. For l = 0.5 and s =
    // 0.6 they are 0.8 and 0.2; a hue of 0.611 then puts red on p, green on the falling ramp at
    // 0.4 and blue on q.
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    *r = VX_hue2rgb(p, q, h + 1.0f / 3.0f);
    *g = VX_hue2rgb(p, q, h);
    *b = VX_hue2rgb(p, q, h - 1.0f / 3.0f);
}

// ---------------------------------------------------------------- colour circle

void VX_UI_PostoRGB(float* r, float* g, float* b, float x, float y)
{
    // The unit square is mapped to -1..1 around its centre; the centre is white and everything
    // outside the circle is black. The point (0.5, 0.25) has d = 0.5 and hue 0, which gives (0.5,
    // 0.25, 0.25).
    const float dx = 2.0f * (x - 0.5f);
    const float dy = 2.0f * (y - 0.5f);
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > 1.0f) {
        *r = *g = *b = 0.0f;
        return;
    }
    if (d == 0.0f) {
        *r = *g = *b = 1.0f;
        return;
    }
    // Red at the top, hue growing clockwise.
    float hue = std::atan2(dy, dx) * 180.0f / 3.14159265f + 90.0f;
    // The angle plus 90 lies in -90..270, so only the upper left quadrant needs a full turn added:
    // (0.25, 0.25) gives -45, then 315.
    if (hue < 0.0f)
        hue += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which would be a seventh
    // sector.
    if (hue >= 360.0f)
        hue -= 360.0f;
    float fi = std::floor(hue / 60.0f);
    if (fi > 5.0f)
        fi = 5.0f;
    // Saturation grows and value falls towards the rim.
    hsvSector(int(fi), hue / 60.0f - fi, d, 1.0f - d, r, g, b);
}

namespace
{

// Keeps the closest colour met so far by squared RGB distance. The comparison is strict, so the
// first of several equal candidates wins, and a NaN colour never wins and leaves the centre
// position.
struct CircleSearch {
    float r, g, b;
    float bestError = 1e8f;
    float bestX = 0.5f;
    float bestY = 0.5f;

    void candidate(int i, int j)
    {
        // Steps of 1/256 are exact in float, so the caller can turn the best position back into
        // grid indices without loss.
        const float x = float(i) / 256.0f;
        const float y = float(j) / 256.0f;
        float cr, cg, cb;
        VX_UI_PostoRGB(&cr, &cg, &cb, x, y);
        const float e = (r - cr) * (r - cr) + (g - cg) * (g - cg) + (b - cb) * (b - cb);
        if (e < bestError) {
            bestError = e;
            bestX = x;
            bestY = y;
        }
    }
};

} // namespace

// Inverts the circle by search: a coarse grid of every fourth position, then single steps around
// the coarse winner. The best error carries over, so the second stage can only improve the match.
// Black already matches at the first corner tried and returns (0, 0).
void VX_UI_RGBtoPos(float* x, float* y, float r, float g, float b)
{
    CircleSearch s{r, g, b};
    for (int j = 0; j < 256; j += 4)
        for (int i = 0; i < 256; i += 4)
            s.candidate(i, j);
    const int cx = int(256.0f * s.bestX);
    const int cy = int(256.0f * s.bestY);
    // The window is at most 9 by 9 positions and is cut at the grid border: a coarse winner at 252
    // is refined over 248..255.
    const int jEnd = VX_imin(255, cy + 4);
    const int iEnd = VX_imin(255, cx + 4);
    for (int j = VX_imax(0, cy - 4); j <= jEnd; ++j)
        for (int i = VX_imax(0, cx - 4); i <= iEnd; ++i)
            s.candidate(i, j);
    *x = s.bestX;
    *y = s.bestY;
}

// ---------------------------------------------------------------- colour temperature

// (clamp(v, 0, 255) / 255)^2; a NaN (from a temperature without a logarithm) counts as 0.
static float squaredWhite(float v)
{
    const float c = v > 0.0f ? (v < 255.0f ? v : 255.0f) : 0.0f;
    const float n = c / 255.0f;
    return n * n;
}

void VX_UI_GetRGBFromTemperatur(float* r, float* g, float* b, float kelvin)
{
    // Each channel follows either a power curve or a logarithm, depending on the temperature, and
    // is then clamped and squared. At 6500 red and blue exceed 255 and are clamped to 1 while
    // green reaches about 0.998, so the result is nearly white. Null outputs are skipped.
    const float q = float(std::pow(double(kelvin), -1.5));
    const float L = std::log(kelvin);
    if (r)
        *r = squaredWhite(kelvin >= 800.0f ? q * 56100000.0f + 148.0f : L * 36.09f - 2204.0f);
    if (g)
        *g = squaredWhite(kelvin > 6500.0f ? q * 35200000.0f + 184.0f : L * 100.04f - 623.6f);
    if (b)
        *b = squaredWhite(L * 194.18f - 1448.6f);
}

void VX_UI_GetWhiteValue(const uint16_t* picture, float* r, float* g, float* b, float kelvin, float w, float h)
{
    // A negative temperature asks for the white value to be measured from the picture; otherwise
    // the picture is not read.
    if (kelvin >= 0.0f) {
        VX_UI_GetRGBFromTemperatur(r, g, b, kelvin);
        return;
    }
    // Locals receive the measurement so that the caller may pass null for channels it does not
    // want. They are squared on output, as the temperature path does in squaredWhite.
    float ar = 0.0f, ag = 0.0f, ab = 0.0f;
    VX_GetWhiteValueFromPicture(picture, &ar, &ag, &ab, w, h);
    if (r)
        *r = ar * ar;
    if (g)
        *g = ag * ag;
    if (b)
        *b = ab * ab;
}

// ---------------------------------------------------------------- colour range

float VX_CM_GetColorIntensityFromRGB(int invert, int debug, float r, float g, float b, float hueLow, float hueHigh,
                                     float satLow, float satHigh, float /*reserved*/, float softness)
{
    // The weight depends on hue and saturation only; v is just printed in debug mode.
    float h, s, v;
    VX_UI_RGBtoHSV(&h, &s, &v, r, g, b);
    if (debug) {
        std::printf("-------------------------------------------------------------------- \r");
        std::printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", hueLow, hueHigh, satLow, satHigh, v, softness);
        std::printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", r, g, b, h, s, v);
    }
    // A range across red is shifted so that it starts at 0.
    if (hueLow > hueHigh) {
        // For the range 0.9..0.1 a hue of 0.95 becomes 0.05 and the upper limit 0.2, so the plain
        // comparison below works. The upper limit must be shifted before hueLow is cleared.
        h = h + 1.0f - hueLow;
        if (h >= 1.0f)
            h -= 1.0f;
        hueHigh = hueHigh + 1.0f - hueLow;
        hueLow = 0.0f;
    }
    float weight = 0.0f;
    if (h >= hueLow && h <= hueHigh && s >= satLow && s <= satHigh) {
        weight = 1.0f;
    } else if (softness > 0.0f) {
        // The hue margin on each side is half of softness times the range width, while the
        // saturation margin rs takes the full product.
        const float m = (hueHigh - hueLow) * softness / 2.0f;
        // Moves the hue by one turn so that a margin reaching across red is still found. With the
        // range 0..0.2 and m = 0.05, a hue of 0.98 becomes -0.02 and gets a falloff of 0.6.
        if (h > hueHigh + m)
            h -= 1.0f;
        else if (h < hueLow - m)
            h += 1.0f;
        const float rs = (satHigh - satLow) * softness;
        if (h >= hueLow - m && h <= hueHigh + m && s >= satLow - rs && s <= satHigh + rs) {
            // Inside the hard range a falloff is 0, so the divisions only run on a non-empty margin.
            float satFall = 0.0f;
            if (s < satLow)
                satFall = 1.0f - (satLow - s) / rs;
            else if (s > satHigh)
                satFall = 1.0f - (s - satHigh) / rs;
            float hueFall = 0.0f;
            if (h < hueLow)
                hueFall = 1.0f - (hueLow - h) / m;
            else if (h > hueHigh)
                hueFall = 1.0f - (h - hueHigh) / m;
            // A direction inside its hard range has falloff 0 and leaves the weight to the other
            // one; when both lie in their margins the smaller falloff counts, so 0.6 and 0.3 give
            // 0.3.
            if (satFall == 0.0f)
                weight = hueFall;
            else if (hueFall > 0.0f && satFall > 0.0f)
                weight = VX_min(hueFall, satFall);
            else if (hueFall == 0.0f)
                weight = satFall;
        }
    }
    return invert ? 1.0f - weight : weight;
}

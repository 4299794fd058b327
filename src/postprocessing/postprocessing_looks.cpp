// Look passes a caller may run over any 16-bit RGB buffer: colour toning,
// document clean-up and the seven mood axes. Each turns its few values into
// a fixed chain of kernels; the rows are zeroed once per pass and each kernel
// writes its own rows, its layer row and the empty geometry row after it.
#include "postprocessing.h"
#include "postprocessing_kernelcall.h"

#include "hdrprogresswindow.h"

#include "VX_settings.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr unsigned kCategoryDocuments = 21;
constexpr unsigned kCategoryEmotions = 20;
constexpr unsigned kCategorySharpen = 12;
constexpr float kTemperatureDefault = 0.35385185f;
constexpr float kDoubleStrength = 6.0f; // blend mode "Blendmode Doppelte Stärke"

// A look value of 0..1 with its neutral value for NaN.
float lookValue(float x, float neutral) { return PanelValue(x, neutral); }

// A move of 0.001 or less counts as neutral: 0.5005 against 0.5 skips the step, 0.502 runs it.
bool movedFrom(float x, float neutral) { return std::fabs(x - neutral) > 0.001f; }

// The hue colours around the circle: red, yellow, green, cyan, blue, magenta.
constexpr float kHues[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                               {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

// Blends linearly between the two neighbouring hues. a = 0.25 gives x = 1.5, so halfway from
// yellow to green: 0.55, 1, 0.1. a = 1 gives index 6, which the modulo wraps to red. a must not be
// negative, or the index would fall below 0.
void hueColour(float a, float* rgb)
{
    const float x = 6.0f * a;
    const float base = std::floor(x);
    const float t = x - base;
    const int i = int(base) % 6;
    const int j = (i + 1) % 6;
    for (int c = 0; c < 3; ++c)
        rgb[c] = kHues[i][c] + t * (kHues[j][c] - kHues[i][c]);
}

} // namespace

// Gives the colour at the hue and the one half a turn further round the circle; an output pointer
// may be null and is then skipped.
void CPostProcessing::GetColorTonesColors(float hue, float* r1, float* g1, float* b1, float* r2, float* g2, float* b2)
{
    const float a = PanelValue(hue, 0.0f);
    float first[3], second[3];
    hueColour(a, first);
    float b = a + 0.5f;
    // Brings the opposite hue back onto the circle: 0.75 becomes 1.25 and then 0.25. Exactly 1
    // stays as it is, as hueColour() wraps it to red itself.
    if (b > 1.0f)
        b -= 1.0f;
    hueColour(b, second);
    float* out[6] = {r1, g1, b1, r2, g2, b2};
    const float values[6] = {first[0], first[1], first[2], second[0], second[1], second[2]};
    for (int i = 0; i < 6; ++i)
        if (out[i])
            *out[i] = values[i];
}

void CPostProcessing::SaturateColorTones(float r, float g, float b, float s, float* rOut, float* gOut, float* bOut)
{
    const float e = s + 0.01f;
    // A negative base with a fractional exponent would make pow return NaN.
    const float R = std::pow(std::max(r, 0.0f), e);
    const float G = std::pow(std::max(g, 0.0f), e);
    const float B = std::pow(std::max(b, 0.0f), e);
    float length = std::sqrt(R * R + G * G + B * B);
    // Black has length 0 and would divide by zero. The negated test also replaces a NaN length,
    // which a plain "less than" would let through.
    if (!(length >= 0.001f))
        length = 0.001f;
    if (rOut)
        *rOut = R / length;
    if (gOut)
        *gOut = G / length;
    if (bOut)
        *bOut = B / length;
}

// Turns the window's hue into two opposite tones and tints with them. Modes 1 to 4 run one pass
// with the first tone; modes 5 to 8 run the second tone first and then the first tone on top of
// that result. The mode picks only the weight curves, which the amount scales.
void CPostProcessing::ProcessColorTones(unsigned w0, unsigned h0, bool, unsigned short* buffer, QSize size, int mode,
                                        float amount, float saturation)
{
    // Also guarantees that the default branch of the switch below means mode 8 alone.
    if (mode < 1 || mode > 8)
        return;
    CPassKernels K(w0, h0, buffer, size);
    if (!K.HasPicture())
        return;
    const float A = lookValue(amount, 0.0f);
    const float s = lookValue(saturation, 0.0f);
    float c[6];
    GetColorTonesColors(GetWindowState().m_fColorTonesHue, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    float T1[3], T2[3];
    SaturateColorTones(c[0], c[1], c[2], s, &T1[0], &T1[1], &T1[2]);
    SaturateColorTones(c[3], c[4], c[5], s, &T2[0], &T2[1], &T2[2]);

    K.ZeroRows();
    // Writes all its rows anew on each call, so the second pass of a two-tone mode takes over no
    // weights or tone from the first.
    auto sepia = [&](std::initializer_list<float> weights, const float* tone) {
        K.Curve(0, weights);
        K.Colour(1, tone[0], tone[1], tone[2]);
        K.Layer(2);
        K.Run("VX_calcPixelSepia");
    };
    switch (mode) {
    case 1:
        sepia({A, A, A, A, A, A}, T1);
        break;
    case 2:
        // With A = 0.5 the six weights are 0.5, 0.45, 0.35, 0.15, 0.05 and 0; mode 3 mirrors them.
        sepia({A, 0.9f * A, 0.7f * A, 0.3f * A, 0.1f * A, 0.0f}, T1);
        break;
    case 3:
        sepia({0.0f, 0.1f * A, 0.3f * A, 0.7f * A, 0.9f * A, A}, T1);
        break;
    case 4:
        sepia({0.0f, 0.5f * A, 0.9f * A, 0.9f * A, 0.5f * A, 0.0f}, T1);
        break;
    case 5:
        sepia({A, 0.9f * A, 0.7f * A, 0.3f * A, 0.1f * A, 0.0f}, T2);
        sepia({0.0f, 0.35f * A, 0.6f * A, 0.75f * A, 0.9f * A, A}, T1);
        break;
    case 6:
        sepia({A, 0.6f * A, 0.2f * A, 0.05f * A, 0.02f * A, 0.0f}, T2);
        sepia({0.0f, 0.05f * A, 0.1f * A, 0.3f * A, 0.8f * A, A}, T1);
        break;
    case 7:
        sepia({A, 0.9f * A, 0.65f * A, 0.36f * A, 0.09f * A, 0.0f}, T2);
        sepia({0.0f, 0.09f * A, 0.36f * A, 0.65f * A, 0.9f * A, A}, T1);
        break;
    default:
        sepia({A, 0.8f * A, 0.1f * A, 0.1f * A, 0.8f * A, A}, T2);
        sepia({0.0f, 0.14f * A, 0.85f * A, 0.85f * A, 0.14f * A, 0.0f}, T1);
        break;
    }
}

// Runs up to eight clean-up steps, each on the result of the one before. f1 to f4 and f8 are
// neutral at 0.5, the others at 0, and a neutral value skips its step. Progress is reported for
// skipped steps too, so it still reaches 1.
void CPostProcessing::ProcessDocuments(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size,
                                       float f1, float f2, float f3, float f4, float f5, float f6, float f7, float f8,
                                       float f9, float f10)
{
    if (VX_UI_GetAnimMode() != 1 && !bPreview)
        PassLine("Documents --------------------------------------------------------");
    // NaN or infinity becomes the neutral value here, so a bad input skips its step instead of
    // reaching a kernel.
    f1 = lookValue(f1, 0.5f);
    f2 = lookValue(f2, 0.5f);
    f3 = lookValue(f3, 0.5f);
    f4 = lookValue(f4, 0.5f);
    f5 = lookValue(f5, 0.0f);
    f6 = lookValue(f6, 0.0f);
    f7 = lookValue(f7, 0.0f);
    f8 = lookValue(f8, 0.5f);
    f9 = lookValue(f9, 0.0f);
    f10 = lookValue(f10, 0.0f);

    // No test for a picture is needed: Run() returns at once without one, and the progress reports
    // still go out.
    CPassKernels K(w0, h0, buffer, size);
    K.ZeroRows();
    const int cat = int(kCategoryDocuments);
    auto report = [](float fraction) { HDRProgressThread::AddMessage(kCategoryDocuments, fraction); };

    if (movedFrom(f1, 0.5f)) {
        K.Slider(0, f1);
        K.Slider(1, 0.0f);
        K.Pair(2, 0.5f, 0.5f);
        K.Layer(3);
        K.Run("VX_calcPixelHorizon", cat, 0.0f, 1.0f);
    }
    report(0.0f);
    if (movedFrom(f2, 0.5f) || movedFrom(f3, 0.5f) || movedFrom(f4, 0.5f)) {
        K.Slider(0, f2);
        K.Slider(1, f3);
        // Unlike the two rows before it, this one is centred on 0: f4 = 0.5 gives 0, and the range
        // is -0.5 to 0.5.
        K.Slider(2, f4 - 0.5f);
        K.Pair(3, 0.5f, 0.5f);
        K.Layer(4);
        K.Run("VX_calcPixelPerspective", cat, 0.0f, 1.0f);
    }
    report(0.125f);
    if (f5 > 0.0f) {
        K.Slider(0, 0.8f * f5);
        K.Slider(1, 0.334f);
        K.Flat(2);
        K.Layer(3);
        K.Run("VX_calcPixelDeNoiseLumHD", cat, 0.0f, 1.0f);
        for (float radius : {0.15f, 0.4f}) {
            K.Slider(0, radius);
            // The strength falls from just under 0.25 to 0 as f5 rises: f5 = 0.4 gives 0.15. Both
            // radii use the same value, one run after the other.
            K.Slider(1, 0.25f - 0.25f * f5);
            K.Flat(2);
            K.Layer(3);
            K.Run("VX_calcPixelLocalContrast");
        }
    }
    report(0.25f);
    if (f6 > 0.0f) {
        K.Slider(0, 0.5f);
        K.Slider(1, f6);
        K.Layer(2);
        K.Run("VX_calcPixelLocalWhitebalance");
    }
    report(0.375f);
    // Stroke weight: erosion or dilation at a fixed strength, mixed in by the layer opacity.
    if (f8 != 0.5f) {
        // Only the opacity changes with f8: 0.75 erodes at opacity 50, 0.2 dilates at 60. Close to
        // 0.5 the opacity nears 0, so the switch between the two kernels makes no jump.
        K.Slider(0, 0.112f);
        K.Slider(1, 0.0f);
        K.Flat(2);
        if (f8 > 0.5f) {
            K.Layer(3, 0.0f, (f8 - 0.5f) * 2.0f * 100.0f);
            K.Run("VX_calcPixelErode");
        } else {
            K.Layer(3, 0.0f, (1.0f - 2.0f * f8) * 100.0f);
            K.Run("VX_calcPixelDilate");
        }
    }
    report(0.5f);
    if (f7 > 0.0f) {
        // B stays within 0.2, which keeps the curve rising: f7 = 1 gives 0, 0.02, 0.2, 0.8, 0.98,
        // 1.
        const float B = 0.2f * f7;
        K.Curve(0, {0.0f, 0.2f - 0.9f * B, 0.4f - B, 0.6f + B, 0.8f + 0.9f * B, 1.0f});
        K.Layer(1);
        K.Run("VX_calcPixelGradationLagrange");
    }
    report(0.625f);
    if (f9 > 0.0f) {
        K.Slider(0, 0.25f);
        // Here the strength goes up from 0.25, to 0.625 at f9 = 0.5 and 1 at f9 = 1, the opposite
        // direction to the runs for f5.
        K.Slider(1, 0.25f + 0.75f * f9);
        K.Curve(2, {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f});
        K.Layer(3, kDoubleStrength, 100.0f);
        K.Run("VX_calcPixelLocalContrast");
    }
    report(0.75f);
    if (f10 > 0.0f) {
        K.Slider(0, f10);
        K.Slider(1, 0.334f);
        K.Flat(2);
        K.Layer(3, kDoubleStrength, 100.0f);
        // This kernel reports its progress under the sharpen category, not the documents one.
        K.Run("VX_calcPixelHDLumSharpen", int(kCategorySharpen), 0.0f, 1.0f);
    }
    report(0.875f);
    report(1.0f);
}

// Applies seven axes in a fixed order, each to the result of the axes before it. The two sides of
// an axis are separate kernel chains whose settings scale with the distance from 0.5.
void CPostProcessing::ProcessEmotion(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size,
                                     float e1, float e2, float e3, float e4, float e5, float e6, float e7)
{
    if (VX_UI_GetAnimMode() != 1 && !bPreview)
        PassLine("Emotions --------------------------------------------------------");
    CPassKernels K(w0, h0, buffer, size);
    // The only clearing in this pass. Slider() replaces just the first value of a row, so a row
    // may still hold curve points of an earlier kernel; a kernel added here must not count on
    // zeros.
    K.ZeroRows();
    auto report = [](float fraction) { HDRProgressThread::AddMessage(kCategoryEmotions, fraction); };
    // The arrays behind these lists live as long as the named lists, so the lambdas may take
    // copies of them anywhere in this function.
    const std::initializer_list<float> hump = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f};
    const std::initializer_list<float> openHump = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f};
    const std::initializer_list<float> glow = {0.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.0f};
    auto centre = [&](int row) { K.Pair(row, 0.5f, 0.5f); };
    // Callers start the strength at 0.25 and move it from there with u or v, so a slight move of
    // an axis stays close to 0.25.
    auto localContrast = [&](float radius, float strength, std::initializer_list<float> curve) {
        K.Slider(0, radius);
        K.Slider(1, strength);
        K.Curve(2, curve);
        K.Layer(3);
        K.Run("VX_calcPixelLocalContrast");
    };
    auto colourBalance = [&](float r, float g, float b) {
        K.Slider(0, r);
        K.Slider(1, g);
        K.Slider(2, b);
        K.Layer(3);
        K.Run("VX_calcPixelColorBalance");
    };
    auto centreLight = [&](float x0, float x1) {
        K.Slider(0, x0);
        K.Slider(1, x1);
        K.Slider(2, 0.8f);
        centre(3);
        K.Layer(4);
        K.Run("VX_calcPixelCenterLight");
    };
    // Moves the inner curve points symmetrically about 0.5. Positive values flatten the curve:
    // 0.12 and 0.06 give 0, 0.32, 0.46, 0.54, 0.68, 1. Negative ones steepen it: -0.12 and -0.06
    // give 0, 0.08, 0.34, 0.66, 0.92, 1.
    auto gradation = [&](float d1, float d2) {
        K.Curve(0, {0.0f, 0.2f + d1, 0.4f + d2, 0.6f - d2, 0.8f - d1, 1.0f});
        K.Layer(1);
        K.Run("VX_calcPixelGradationLagrange");
    };
    auto temperature = [&](float t) {
        K.Slider(0, t);
        K.Flat(1);
        K.Layer(2);
        K.Run("VX_calcPixelColorTemperature");
    };

    // Below the middle an axis pulls by u, above it by v; the middle itself (or NaN) runs nothing.
    auto below = [](float e) { return e < 0.5f ? 2.0f * (0.5f - e) : 0.0f; };
    // Both lambdas stretch half an axis to 0..1: e = 0.2 gives u = 0.6, e = 0.75 gives v = 0.5.
    auto above = [](float e) { return e > 0.5f ? 2.0f * (e - 0.5f) : 0.0f; };
    // Must precede the axis tests, as u and v stay within 0..1 only for clamped values.
    e1 = lookValue(e1, 0.5f);
    e2 = lookValue(e2, 0.5f);
    e3 = lookValue(e3, 0.5f);
    e4 = lookValue(e4, 0.5f);
    e5 = lookValue(e5, 0.5f);
    e6 = lookValue(e6, 0.5f);
    e7 = lookValue(e7, 0.5f);

    // 1 winter - summer
    if (e1 > 0.5f) {
        const float v = above(e1);
        const float shift[8] = {0.2f, 0.3f, 0.13f, -0.09f, -0.23f, -0.3f, -0.27f, -0.16f};
        // At v = 1 the weights run from 0.2 to 0.8, so they stay inside 0..1. The lower side of
        // this axis has no palette step, only the temperature below.
        for (int i = 0; i < 8; ++i)
            K.Slider(i, 0.5f + v * shift[i]);
        K.Layer(8);
        K.Run("VX_calcPixelColorPalette");
    }
    // Shared by both sides: e1 = 0 gives about 0.187 and e1 = 1 about 0.520, around the default of
    // 0.354.
    if (movedFrom(e1, 0.5f))
        temperature(kTemperatureDefault + 0.333f * (e1 - 0.5f));
    // Progress moves in sixths although there are seven axes: no report follows the third one.
    report(1.0f / 6.0f);

    // 2 dreamy - dramatic
    if (e2 < 0.5f) {
        const float u = below(e2);
        localContrast(0.2f, 0.25f - 0.25f * u, hump);
        K.Slider(0, 1.0f);
        K.Slider(1, 0.5f * u);
        K.Curve(2, glow);
        K.Layer(3);
        K.Run("VX_calcPixelSoftRGBContrast");
        centreLight(0.5f + 0.3f * u, 0.5f - 0.3f * u);
    } else if (e2 > 0.5f) {
        // The same distance as above(e2), only in double: e2 = 0.75 gives 0.5, so the contrast
        // strength is 0.625 and the two sliders below are 0.15 and 0.25.
        const double v = double(e2) * 2.0 - 1.0;
        localContrast(1.0f, 0.25f + 0.75f * above(e2), hump);
        K.Slider(0, float(0.3 * v));
        K.Slider(1, float(0.5 * v));
        K.Flat(2);
        K.Layer(3);
        K.Run("VX_calcPixelBleachBypass");
    }
    report(1.0f / 3.0f);

    // 3 cool - agitated
    if (e3 < 0.5f) {
        const float u = below(e3);
        localContrast(0.2f, 0.25f - 0.25f * u, hump);
        colourBalance(0.5f - 0.22f * u, 0.5f + 0.1f * u, 0.5f + 0.2f * u);
    } else if (e3 > 0.5f) {
        const float v = above(e3);
        // Negative arguments steepen the curve here; the lower side of axis 4 passes the same
        // amounts with a positive sign to flatten it.
        gradation(-0.12f * v, -0.06f * v);
        localContrast(0.65f, 0.25f + 0.5f * v, hump);
        colourBalance(0.5f + 0.25f * v, 0.5f - 0.07f * v, 0.5f - 0.05f * v);
    }

    // 4 dreary - glamour
    if (e4 < 0.5f) {
        const float u = below(e4);
        K.Slider(0, 0.1f * u);
        K.Slider(1, 0.7f * u);
        K.Flat(2);
        K.Layer(3);
        K.Run("VX_calcPixelBleachBypass");
        gradation(0.12f * u, 0.06f * u);
    } else if (e4 > 0.5f) {
        const float v = above(e4);
        K.Slider(0, 0.5f + 0.08f * v);
        K.Flat(1);
        K.Layer(2);
        K.Run("VX_calcPixelColorIntensity");
        K.Slider(0, 0.5f * v);
        K.Layer(1);
        K.Run("VX_calcPixelHistogramEqualize");
        K.Slider(0, 1.0f);
        K.Slider(1, 0.25f * v);
        K.Curve(2, glow);
        K.Layer(3);
        K.Run("VX_calcPixelSoftRGBContrast");
    }
    report(0.5f);

    // 5 mysterious - gentle
    auto basicTools = [&](float brightness) {
        // Only row 2 follows the axis, from 0.5 down to 0.3 on the lower side or up to 0.65 on the
        // upper one.
        K.Slider(0, 0.5f);
        K.Slider(1, 0.5f);
        K.Slider(2, brightness);
        K.Curve(3, {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
        K.Layer(4);
        K.Run("VX_calcPixelBasicTools");
    };
    if (e5 < 0.5f) {
        const float u = below(e5);
        localContrast(0.5f, 0.25f + 0.5f * u, openHump);
        basicTools(0.5f - 0.2f * u);
        K.Slider(0, 0.5f - 0.3f * u);
        // The falling curve is 1 at the first two points and 0 at the last, so the change in
        // colour intensity is weighted towards the start of the curve.
        K.Curve(1, {1.0f, 1.0f, 0.9f, 0.8f, 0.3f, 0.0f});
        K.Layer(2);
        K.Run("VX_calcPixelColorIntensity");
        colourBalance(0.5f - 0.05f * u, 0.5f - 0.05f * u, 0.5f + 0.05f * u);
    } else if (e5 > 0.5f) {
        const float v = above(e5);
        localContrast(0.15f, 0.25f - 0.25f * v, openHump);
        basicTools(0.5f + 0.15f * v);
        colourBalance(0.5f + 0.1f * v, 0.5f, 0.5f - 0.1f * v);
        K.Slider(0, 0.15f);
        K.Slider(1, 0.4f * v);
        K.Slider(2, kTemperatureDefault);
        K.Curve(3, openHump);
        K.Layer(4);
        K.Run("VX_calcPixelImageBloom");
    }
    report(2.0f / 3.0f);

    // 6 wandering - focused
    if (e6 < 0.5f) {
        const float u = below(e6);
        K.Slider(0, 0.35f);
        K.Slider(1, 1.0f);
        K.Flat(2);
        // The smoothing itself is fixed and the axis only mixes it in: u = 0.4 gives opacity 40.
        K.Layer(3, 0.0f, 100.0f * u);
        K.Run("VX_calcPixelImageSmooth");
        K.Slider(0, 1.0f);
        K.Slider(1, 0.5f - 0.3f * u);
        K.Curve(2, hump);
        K.Layer(3);
        K.Run("VX_calcPixelSoftContrast");
        centreLight(0.5f - 0.1f * u, 0.5f + 0.15f * u);
    } else if (e6 > 0.5f) {
        const float v = above(e6);
        K.Slider(0, 0.2f);
        K.Slider(1, 0.8f);
        centre(2);
        // Focus and vignette keep fixed settings and share this opacity, so they fade in together;
        // the equalize step after them scales its slider instead.
        K.Layer(3, 0.0f, 100.0f * v);
        K.Run("VX_calcPixelFocus");
        K.Slider(0, 0.43f);
        K.Slider(1, 0.3f);
        K.Slider(2, 0.8f);
        centre(3);
        K.Colour(4, 1.0f, 1.0f, 1.0f);
        K.Layer(5, 0.0f, 100.0f * v);
        K.Run("VX_calcPixelVignette");
        K.Slider(0, 0.5f * v);
        K.Layer(1);
        K.Run("VX_calcPixelHistogramEqualize");
    }
    report(5.0f / 6.0f);

    // 7 old - modern
    if (e7 < 0.5f) {
        const float u = below(e7);
        K.Slider(0, 0.9f * u);
        // A fixed tan given in 8-bit steps, about 0.90, 0.70, 0.42; only the mix amount in row 0
        // follows the axis, up to 0.9.
        K.Colour(1, 229.0f / 255.0f, 178.0f / 255.0f, 108.0f / 255.0f);
        K.Layer(2);
        K.Run("VX_calcPixelColorMix");
        centreLight(0.5f, 0.5f - 0.25f * u);
    } else if (e7 > 0.5f) {
        const float v = above(e7);
        K.Slider(0, 1.0f);
        K.Slider(1, 0.5f - 0.2f * v);
        K.Flat(2);
        K.Layer(3);
        K.Run("VX_calcPixelSoftContrast");
        // The two radii move in opposite directions: at v = 1 the small one drops to strength 0
        // while the large one rises to 0.65.
        localContrast(0.05f, 0.25f - 0.25f * v, hump);
        localContrast(0.5f, 0.25f + 0.4f * v, hump);
        temperature(kTemperatureDefault - 0.03f * v);
    }
    report(1.0f);

    // This last kernel has no condition, so it is started even when all seven axes are at 0.5.
    K.Slider(0, 0.0f);
    K.Layer(1);
    K.Run("VX_calcPixelWeighedBW");
    report(1.0f);
}

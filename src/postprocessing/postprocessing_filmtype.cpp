// The film-type pass: the chosen film type of the dock's table, mixed in by
// the preset's film intensity, becomes a fixed chain of up to twelve
// kernels. A step whose value stays within 0.001 of neutral is skipped, so a
// film type that leaves most attributes neutral costs only what it needs.
#include "postprocessing.h"
#include "postprocessing_kernelcall.h"

#include "VX_math.h"

#include <cmath>

namespace
{

// Attribute columns of a film-type row.
enum EFilm : int {
    eGRADATION = 0,
    eBRIGHTNESS = 1,
    eCONTRAST = 2,
    eDENOISESHARP = 3,
    eSATURATION = 4,
    eTEMPERATURE = 5,
    eGRAINSIZE = 7,
    ePALETTE = 8, // eight palette weights, red to magenta
    eINFRARED = 16,
    eCOLORIZE_I = 17,
    eCOLORIZE_R = 18,
    eAURA = 21,
    eVIGNETTE = 22,
    eBLACKPOINT = 23,
    eWHITEPOINT = 24
};

constexpr float kNeutralTemperature = 0.36f;

bool differs(float a, float b) { return std::fabs(a - b) >= 0.001f; }

} // namespace

void CPostProcessing::ProcessFilmType(unsigned w0, unsigned h0, bool, unsigned short* buffer, QSize size)
{
    // The table is only read for a film type: most runs have none.
    if (m_iFilmType < 1)
        return;
    const SPostProcessingWindowState state = GetWindowState();
    // A type the dock's table has no row for runs nothing.
    if (size_t(m_iFilmType) >= state.m_vecFilmTypes.size())
        return;
    const SFilmTypeValues& F = state.m_vecFilmTypes[size_t(m_iFilmType)];
    CPassKernels K(w0, h0, buffer, size);
    if (!K.HasPicture())
        return;

    const float a = PanelValue(m_fFilmIntensity, 0.0f);
    const float g = PanelValue(m_fFilmGraining, 0.0f);
    const float h = 0.5f * (1.0f - a);
    float palette[8];
    bool paletteMoves = false;
    for (int i = 0; i < 8; ++i) {
        const float d = a * F[size_t(ePALETTE + i)] + h - 0.5f;
        palette[i] = 0.5f + VX_sign(d) * std::pow(std::fabs(d), 0.75f);
        paletteMoves = paletteMoves || differs(palette[i], 0.5f);
    }

    // 1: infrared look (hue exposure), only for a positive strength.
    const float L = a * F[eINFRARED];
    if (L > 0.005f) {
        K.ZeroRows();
        const float t[6] = {0.0f, 0.4f, 1.0f, 0.1f, 0.0f, 0.0f};
        for (int i = 0; i < 6; ++i)
            K.Slider(i, 0.5f * (1.0f - L) + L * t[i]);
        K.Layer(6);
        K.Run("VX_calcPixelHueExpose");
    }
    // 2: palette.
    if (paletteMoves) {
        K.ZeroRows();
        for (int i = 0; i < 8; ++i)
            K.Slider(i, palette[i]);
        K.Layer(8);
        K.Run("VX_calcPixelColorPalette");
    }
    // 3: tint; its colour is the film's, only the strength follows the intensity.
    if (differs(a * F[eCOLORIZE_I], 0.0f)) {
        K.ZeroRows();
        K.Slider(0, a * F[eCOLORIZE_I]);
        K.Colour(1, F[eCOLORIZE_R], F[eCOLORIZE_R + 1], F[eCOLORIZE_R + 2]);
        K.Layer(2);
        K.Run("VX_calcPixelColorMix");
    }
    // 4: vignette.
    const float D = a * F[eVIGNETTE];
    if (differs(D, 0.0f)) {
        K.ZeroRows();
        K.Slider(0, 0.5f + 0.5f * D);
        K.Slider(1, 0.1f);
        K.Slider(2, 1.0f);
        K.Pair(3, 0.5f, 0.5f);
        K.Colour(4, 1.0f, 1.0f, 1.0f);
        K.Layer(5);
        K.Run("VX_calcPixelVignette");
    }
    // 5: S-curve.
    const float E = a * F[eGRADATION];
    if (differs(E, 0.0f)) {
        K.ZeroRows();
        K.Curve(0, {0.0f, 0.2f - E, 0.4f - 0.5f * E, 0.6f + 0.5f * E, 0.8f + E, 1.0f});
        K.Layer(1);
        K.Run("VX_calcPixelGradationLagrange");
    }
    // 6: brightness and contrast.
    const float brightness = a * F[eBRIGHTNESS] + h;
    const float contrast = a * F[eCONTRAST] + h;
    if (differs(brightness, 0.5f) || differs(contrast, 0.5f)) {
        K.ZeroRows();
        K.Slider(0, brightness);
        K.Slider(1, contrast);
        K.Slider(2, 0.5f);
        K.Flat(3);
        K.Layer(4);
        K.Run("VX_calcPixelBasicTools");
    }
    // 7 / 7': de-noise below 0, sharpen above.
    const float H = a * F[eDENOISESHARP];
    if (differs(H, 0.0f)) {
        K.ZeroRows();
        K.Slider(0, H < 0.0f ? -H : H);
        K.Flat(1);
        K.Layer(2);
        K.Run(H < 0.0f ? "VX_calcPixelDeNoiseAverage" : "VX_calcPixelSharpen");
    }
    // 8: colour intensity.
    const float saturation = a * F[eSATURATION] + h;
    if (differs(saturation, 0.5f)) {
        K.ZeroRows();
        K.Slider(0, saturation);
        K.Flat(1);
        K.Layer(2);
        K.Run("VX_calcPixelColorIntensity");
    }
    // 9: colour temperature.
    const float T = a * F[eTEMPERATURE] + kNeutralTemperature * (1.0f - a);
    if (differs(T, kNeutralTemperature)) {
        K.ZeroRows();
        K.Slider(0, T);
        K.Flat(1);
        K.Layer(2);
        K.Run("VX_calcPixelColorTemperature");
    }
    // 10: grain, strongest in the shadows; the amount is not scaled by the intensity.
    if (differs(g, 0.0f)) {
        K.ZeroRows();
        K.Slider(0, g);
        K.Slider(1, F[eGRAINSIZE]);
        K.Curve(2, {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f});
        K.Layer(3);
        K.Run("VX_calcPixelAddGrain");
    }
    // 11: aura.
    const float A = a * F[eAURA];
    if (differs(A, 0.0f)) {
        K.ZeroRows();
        K.Slider(0, 0.2f);
        K.Slider(1, A);
        K.Slider(2, 0.25f * A);
        K.Layer(3);
        K.Run("VX_calcPixelGaussAura");
    }
    // 12: black and white point, only for a white point above the black point:
    // a film without "whitepoint" (0) would otherwise turn the picture black.
    const float black = F[eBLACKPOINT];
    const float white = F[eWHITEPOINT];
    if ((differs(black, 0.0f) || differs(white, 1.0f)) && white > black) {
        K.ZeroRows();
        K.Slider(0, black);
        K.Slider(1, white);
        K.Layer(2);
        K.Run("VX_calcPixelmanualbwpoint");
    }
}

// What the load-options window and the options window decide about preparing
// a freshly decoded picture. The windows write these values on the GUI thread;
// the exposures read them there. Without the windows (tests, batch tools) the
// defaults apply.
#pragma once

struct SExposurePrepareOptions {
    // Load-options window.
    bool m_bWhiteBalance = false;
    float m_fWhiteBalanceTemperature = 6500.0f; // Kelvin
    bool m_bDenoise = false;
    int m_iDenoiseQuality = 1; // 0 normal, 1 high, 2 ultra
    float m_fDenoise = 0.0f;   // slider value 0..1
    bool m_bDenoiseDark = false;
    bool m_bDenoiseHotPixel = false;
    bool m_bOptimize = false;
    bool m_bOptimizeDarkGrey = false;
    bool m_bOptimizeLights = false;
    bool m_bColorspace = false;
    int m_iColorspace = 0; // row of the colour-space tables; 0 is sRGB
    bool m_bAlignment = false;
    bool m_bAlignmentDisplacement = false;
    bool m_bAlignmentZoom = false;
    bool m_bAlignmentRotate = false;
    bool m_bAlignmentDetail = false;
    bool m_bAlignmentMicroDetails = false;
    float m_fAlignmentRadius = 0.5f;   // slider "Suchradius", 0..1
    float m_fAlignmentAccuracy = 0.5f; // slider "Genauigkeit", 0..1
    bool m_bAlignmentAutoCrop = false;
    int m_iAlignmentReduceArtifacts = 0;   // interpolation of the alignment samplers
    bool m_bAlignmentAlignGenetic = false; // multi-pass alignment
    int m_iAlignQuality = 1;               // 0..4
    bool m_bOptimizeExposure = false;
    // De-ghosting: automatic (group box), local bitmaps, strength and blend of the painted weights.
    bool m_bDeGhost = false;
    bool m_bDeGhostLocal = false;
    float m_fDeGhost = 0.5f;
    float m_fDeGhostBlend = 0.5f;

    // Options window: "SCA (Smart Colorspace Adaption) verwenden", its three
    // luminance-weight sliders and "HDR-Gamma in der Bildanzeige".
    bool m_bSCA = true;
    float m_afLuminanceSliders[3] = {0.2125f, 0.7154f, 0.0721f};
    bool m_bDisplayGamma = false;

    // True when an alignment pass follows that rebuilds the preview anyway.
    bool AlignmentRebuildsPreview() const
    {
        return m_bAlignment && (m_bAlignmentDisplacement || m_bAlignmentZoom || m_bAlignmentRotate ||
                                m_bAlignmentDetail || m_bAlignmentMicroDetails);
    }
};

// Colour-space matrices (3 x 3, row by row), one per entry of the load
// options' colour-space list: RGB to XYZ and XYZ to RGB. Entry 0 is sRGB.
inline constexpr int kColorSpaceCount = 24;
extern const float ColorSpacesRGBXYZ[kColorSpaceCount][9];
extern const float ColorSpacesXYZRGB[kColorSpaceCount][9];

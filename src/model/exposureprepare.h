// What the load-options window and the options window decide about decoding
// and preparing a freshly loaded picture. The windows write these values on
// the GUI thread while no load runs; loaders and exposures read them. Every
// default is the one the load-options window shows at a first start, so a
// load without the window (tests, batch tools, benchmarks) takes the same
// road as a user's first load.
#pragma once

// Decoding and scaling of the loaded pictures.
struct SExposureLoadOptions {
    bool m_bRAWjpgprvlum = true; // "Kameradislay Anpassung": match a RAW file's embedded preview luminance
    bool m_bRAWNormalize = true; // "automatische Farb-Normalisierung" of lights and shadows
    bool m_bRAWOptimize = false; // "automatische Optimieren": weighted black and white point
    bool m_bOrientation = false; // "automatische Drehung": turn pictures by their EXIF orientation
    float m_fScale = 100.0f;     // picture area of loaded series in percent (10..900)
    int m_iScaleMethod = 4;      // rescale filter: box, bilinear, B-spline, bicubic, Catmull-Rom, Lanczos 3
};

struct SExposurePrepareOptions {
    // Load-options window.
    bool m_bWhiteBalance = false;
    float m_fWhiteBalanceTemperature = -0.99994f; // Kelvin; the picker starts on its "automatisch" row
    bool m_bDenoise = false;
    int m_iDenoiseQuality = 1;        // 0 normal, 1 high, 2 ultra
    float m_fDenoise = 24.0f / 99.0f; // "Schärfe" slider 1..100 at its centre 25, as (value - 1) / 99
    bool m_bDenoiseDark = true;
    bool m_bDenoiseHotPixel = false;
    bool m_bOptimize = true;
    bool m_bOptimizeDarkGrey = false;
    bool m_bOptimizeLights = false;
    bool m_bColorspace = false;
    int m_iColorspace = 1; // row of the colour-space tables: Adobe RGB; 0 (sRGB) converts nothing
    bool m_bAlignment = true;
    bool m_bAlignmentDisplacement = true;
    bool m_bAlignmentZoom = true;
    bool m_bAlignmentRotate = true;
    bool m_bAlignmentDetail = false;
    bool m_bAlignmentMicroDetails = false;
    float m_fAlignmentRadius = 0.5f;   // slider "Suchradius", 0..1
    float m_fAlignmentAccuracy = 0.5f; // slider "Genauigkeit", 0..1
    bool m_bAlignmentAutoCrop = true;
    int m_iAlignmentReduceArtifacts = 4;  // interpolation of the alignment samplers: S-curve
    bool m_bAlignmentAlignGenetic = true; // multi-pass alignment
    int m_iAlignQuality = 1;              // 0..4
    bool m_bOptimizeExposure = true;      // "Belichtung optimieren Brova"
    // De-ghosting: automatic (group box), local bitmaps, strength and blend of the painted weights.
    bool m_bDeGhost = false;
    bool m_bDeGhostLocal = true;
    int m_iDeGhostLocalType = 2; // scene type of the local bitmaps: landscape, streets, people, cars/fire
    bool m_bDeGhostPanorama = false;
    float m_fDeGhost = 49.0f / 99.0f; // "Schärfe" 1..100 at its centre 50, as (value - 1) / 99
    float m_fDeGhostBlend = 0.5f;     // "Intensität" 0..200 at its centre 100, as value / 200

    // Options window: "SCA (Smart Colorspace Adaption) verwenden", its three
    // luminance-weight sliders and "HDR-Gamma in der Bildanzeige".
    bool m_bSCA = true;
    // "Supersampling (erhöhte Berechnungszeit)": per-pixel luminance with the SCA.
    bool m_bSupersampling = false;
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

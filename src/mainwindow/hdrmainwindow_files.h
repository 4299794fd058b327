// Values that the main window's image-file code takes from its neighbours
// (options window, load options, exposure series, merge panel, engine). Each
// is read on the GUI thread and handed on as a plain value, so that loader
// and saver threads never touch a widget.
#pragma once

#include "exposureprepare.h"
#include "imagesavesettings.h"
#include "views/VX_views.h"

#include <FreeImage.h>
#include <QVector>

#include <cstdint>
#include <functional>

struct VX_HDR_DATA;

// Two of the load-options window's check boxes (part of its
// SExposureLoadOptions, whose defaults these are).
struct SImageLoadSettings {
    // "Kameradislay Anpassung": measure a RAW file's embedded preview.
    bool bRawPreviewLuminance = SExposureLoadOptions{}.m_bRAWjpgprvlum;
    // "automatische Drehung": turn loaded pictures by their EXIF orientation.
    bool bRotateByExif = SExposureLoadOptions{}.m_bOrientation;
};

// One active exposure of the current series, at the size the merge uses.
struct SFusionExposure {
    uint16_t* pImage = nullptr;
    uint16_t* pWeights = nullptr;
    int16_t* pManualWeights = nullptr;
    float fAvgLuminance = 0.0f;
    bool bMaster = false;
};

// What a 32-bit save of the merged series needs of the series and the merge panel.
struct SFusionSource {
    int iWidth = 0;
    int iHeight = 0;
    // Active exposures in series order.
    QVector<SFusionExposure> exposures;
    // The HDR-dynamics slider as a fraction 0..1.
    float fHDRDynamics = 0.5f;
};

// Suppliers that the series, the options window and the engine register; an
// unset one means "not available" and the image files use their defaults.
struct SImageFileServices {
    std::function<SImageSaveSettings()> saveSettings;
    // True and the master exposure's destination resolution while a series with a master is loaded.
    std::function<bool(float* dpi)> masterDestDPI;
    // True and the source filled while a series is loaded.
    std::function<bool(SFusionSource* source)> fusionSource;
    // Float fusion of a merge record into its bitmap (record, first row, end row, progress category).
    void (*fuseToBitmap)(VX_HDR_DATA* data, int firstRow, int endRow, int category) = nullptr;
    // Caption shadow: (picture, caption mask, picture width, crop width, crop height,
    // minX, maxX, minY, maxY, crop left, right, top, bottom); the engine's by default.
    void (*captionShadow)(uint16_t* picture, const uint16_t* mask, int width, int cropWidth, int cropHeight, int minX,
                          int maxX, int minY, int maxY, int left, int right, int top,
                          int bottom) = VX_UI_calcCropViewShadowedText;
    // A decoded bitmap into RGB48; an exposure's conversion when the series supplies it.
    void (*convertToRGB16)(FIBITMAP* bitmap, unsigned short* rgb48, bool flag) = nullptr;
};

// The crop record and the caption drawing that the picture writer uses. The
// crop dialog itself is built elsewhere; this holds only what a save needs.
#pragma once

#include <QString>

#include <functional>

class QPainter;

struct SCropData {
    enum ETextSize { eTXT_SMALL = 0, eTXT_NORMAL = 1, eTXT_LARGE = 2 };

    // The crop rectangle as fractions 0..1 of the picture's width and height.
    struct SRectRel {
        float fLeft = 0.0f, fTop = 0.0f, fRight = 1.0f, fBottom = 1.0f;
        float Left() const { return fLeft; }
        float Top() const { return fTop; }
        float Right() const { return fRight; }
        float Bottom() const { return fBottom; }
        void Set(float left, float top, float right, float bottom);
    };

    bool bIsCropUsed = false;
    SRectRel rRectCropRel;
    // Width : height that the crop keeps; -1 when it is free.
    float fAspectRatio = -1.0f;
    bool bIsBottom = true;
    bool bHasBackground = false;
    ETextSize eTextSize = eTXT_NORMAL;
    QString strText;
    QString strFontName = QStringLiteral("Arial");
};

// What the crop dialog hands back: cancelled until the user accepts.
struct SCropResult {
    bool bCancel = true;
    SCropData cropData;
};

class CCropWindow
{
public:
    enum EMode { eMODE_IMAGECROP = 0 };
    // Runs the crop dialog modally. Until the dialog exists the hook answers,
    // and without a hook the picture is taken as it is (accepted, no crop).
    static SCropResult Show(EMode mode);
    static std::function<SCropResult(EMode)>& ShowHook();

    // Draws the caption of `crop` in opaque white into the painter's whole
    // device, centred at its top or bottom, without antialiasing.
    static void DrawText(QPainter& painter, const SCropData& crop);
};

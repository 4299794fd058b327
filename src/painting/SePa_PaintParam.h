// Brush settings of one mask slot: the user's choices as positions 0..1, the
// size range the open picture allows, the slot's defaults, and the effective
// values the painter hands to the engine.
#pragma once

#include "SePa_Param.h"

#include <QPair>

class QSettings;

// A slot's brush defaults; the setters take the paint panel's percentages.
struct SSePa_PaintParamDefaults {
    bool bRayCastEnabled;       // ray-cast brush (follows edges) instead of the filling brush
    bool bPickLuminanceEnabled; // pick by luminance instead of by colour
    float fBrushSizeRel;
    float fOpacityRel;
    float fEdgeDetectRel;
    float fSoftnessRel;
    float fToleranceRel;

    SSePa_PaintParamDefaults();

    void SetRayCastEnabled(bool bEnabled);
    void SetPickLuminanceEnabled(bool bEnabled);
    // v / 99 - 0.01, so that 1 % is the smallest brush above 0.
    void SetBrushSizeRel(float fPercent);
    void SetOpacityRel(float fPercent);
    void SetEdgedetectRrel(float fPercent);
    void SetSoftnessRel(float fPercent);
    void SetToleranceRel(float fPercent);
};

// What the open picture allows; reset on every opening of the editor.
struct SSePa_PaintInternalParam {
    bool bInitialised;
    int iBrushSizeMin;
    int iBrushSizeMax;
    float fOpacityMin, fOpacityMax;
    float fEdgeDetectMin, fEdgeDetectMax;
    float fSoftnessMin, fSoftnessMax;
    float fToleranceMin, fToleranceMax;

    SSePa_PaintInternalParam();
    void Reset();
};

// The user's choices; the field names are the settings keys.
struct SSePa_PaintUserParam {
    bool m_bRayCastEnabled;
    bool m_bPickLuminanceEnabled;
    float m_fBrushSizeRel;
    float m_fOpacityRel;
    float m_fEdgeDetectRel;
    float m_fSoftnessRel;
    float m_fToleranceRel;
    SSePa_PaintParamDefaults m_Defaults;

    SSePa_PaintUserParam();
    void Reset();
    void SetDefaults(SSePa_PaintParamDefaults const& defaults);
    void Save(QSettings& settings) const;
    // Keys missing keep the current value; a value that is not finite becomes the default.
    void Load(QSettings& settings, QPair<int, int>& version);
};

class CSePa_PaintParam : public SSePa_ParamBase, public SSePa_PaintInternalParam, public SSePa_PaintUserParam
{
public:
    using SInternalParam = SSePa_PaintInternalParam;
    using SUserParam = SSePa_PaintUserParam;

    // The effective values handed to the painter.
    struct SParam {
        int iPickMode;  // 1 = by colour, 2 = by luminance
        int iBrushType; // 1 = ray cast, 2 = filling brush
        int iBrushSize; // picture pixels
        float fBrushSizeRatio;
        float fOpacity;
        float fEdgeDetect;
        float fSoftness;
        float fTolerance;

        SParam();
        void Reset();
    };

    CSePa_PaintParam(SSePa_ParamBase::EType type, unsigned int index, SSePa_PaintParamDefaults const& defaults);

    // Not initialised any more; the user values back to the slot's defaults.
    void Reset();
    // Brush sizes 2 .. fBrushSizeMaxRel x 1024 (at most 1024) pixels.
    void Init(float fBrushSizeMaxRel);
    bool IsInitialised() const { return bInitialised; }

    void SetBrushSizeRel(float fRel);
    void SetOpacityRel(float fRel);
    void SetEdgeDetectRel(float fRel);
    void SetSoftnessRel(float fRel);
    void SetToleranceRel(float fRel);

    int GetBrushSize() const;
    SParam GetParam() const;

    // Written when the editor initialised the record or a project load filled it.
    void Save(QSettings& settings) const;
    void Load(QSettings& settings, QPair<int, int>& version);

    // The defaults of a slot (kind PaintParam of its type, slot index) as the paint panel builds them.
    static SSePa_PaintParamDefaults sDefaults(SSePa_ParamBase::EType type, unsigned int index);

private:
    bool m_bLoaded = false; // user values came from a project and are kept at the next save
};

/*
 * Keeps the relative brush settings of a slot and works out the effective values from them.
 * sDefaults builds a slot's defaults from percentages, the constructor takes them in, and the
 * setters or Load then move the positions. Init sets the pixel range for the brush size; until it
 * runs, that range is 2 to 2. GetParam combines positions and ranges and bounds the outcome,
 * because loaded positions may lie outside 0 to 1. Save writes only after Init, or after Load
 * found stored keys.
 */
#include "SePa_PaintParam.h"
#include "logcategories.h"

#include "ZT_Global.h"

#include <QSettings>
#include <QVariant>

#include <cmath>
#include <iostream>

namespace
{
float Clamp01(float v) { return Helper::MathClamp(v, 0.0f, 1.0f); }

// Linear position between the two limits: 0 gives fMin, 1 gives fMax. The clamp catches positions
// outside 0..1, so 1.5 on a range of 0 to 1 gives 1.
float RangeAt(float fMin, float fMax, float fRel) { return Helper::MathClamp(fMin + fRel * (fMax - fMin), fMin, fMax); }

// A missing key yields current, since it is passed as the default of value(). The fallback is used
// only for a stored infinity or NaN, which would otherwise spread through every later calculation.
float ReadFloat(QSettings const& settings, const char* key, float current, float fallback)
{
    const float value = settings.value(QLatin1String(key), QVariant::fromValue<float>(current)).toFloat();
    return std::isfinite(value) ? value : fallback;
}

void WriteFloat(QSettings& settings, const char* key, float value)
{
    settings.setValue(QLatin1String(key), QVariant::fromValue<float>(value));
}
} // namespace

// ---------------------------------------------------------------- SSePa_PaintParamDefaults

SSePa_PaintParamDefaults::SSePa_PaintParamDefaults()
    : bRayCastEnabled(false), bPickLuminanceEnabled(false), fBrushSizeRel(0.0f), fOpacityRel(0.0f),
      fEdgeDetectRel(0.0f), fSoftnessRel(0.0f), fToleranceRel(0.0f)
{
}

void SSePa_PaintParamDefaults::SetRayCastEnabled(bool bEnabled) { bRayCastEnabled = bEnabled; }
void SSePa_PaintParamDefaults::SetPickLuminanceEnabled(bool bEnabled) { bPickLuminanceEnabled = bEnabled; }
// 50 % becomes 50 / 99 - 0.01, about 0.495. Both ends need the clamp: 0 % would give -0.01 and 100
// % about 1.0001.
void SSePa_PaintParamDefaults::SetBrushSizeRel(float fPercent) { fBrushSizeRel = Clamp01(fPercent / 99.0f - 0.01f); }
void SSePa_PaintParamDefaults::SetOpacityRel(float fPercent) { fOpacityRel = Clamp01(fPercent / 100.0f); }
void SSePa_PaintParamDefaults::SetEdgedetectRrel(float fPercent) { fEdgeDetectRel = Clamp01(fPercent / 100.0f); }
void SSePa_PaintParamDefaults::SetSoftnessRel(float fPercent) { fSoftnessRel = Clamp01(fPercent / 100.0f); }
void SSePa_PaintParamDefaults::SetToleranceRel(float fPercent) { fToleranceRel = Clamp01(fPercent / 100.0f); }

// ---------------------------------------------------------------- internal part

SSePa_PaintInternalParam::SSePa_PaintInternalParam() { Reset(); }

// With both size limits at 2, GetBrushSize returns 2 whatever the position is, so the record can
// be read before Init. The other ranges span 0..1, where a position is its own effective value.
void SSePa_PaintInternalParam::Reset()
{
    bInitialised = false;
    iBrushSizeMin = 2;
    iBrushSizeMax = 2;
    fOpacityMin = fEdgeDetectMin = fSoftnessMin = fToleranceMin = 0.0f;
    fOpacityMax = fEdgeDetectMax = fSoftnessMax = fToleranceMax = 1.0f;
}

// ---------------------------------------------------------------- user part

SSePa_PaintUserParam::SSePa_PaintUserParam() { Reset(); }

// Copies from m_Defaults, which is a member and therefore already constructed when the constructor
// calls this.
void SSePa_PaintUserParam::Reset()
{
    m_bRayCastEnabled = m_Defaults.bRayCastEnabled;
    m_bPickLuminanceEnabled = m_Defaults.bPickLuminanceEnabled;
    m_fBrushSizeRel = m_Defaults.fBrushSizeRel;
    m_fOpacityRel = m_Defaults.fOpacityRel;
    m_fEdgeDetectRel = m_Defaults.fEdgeDetectRel;
    m_fSoftnessRel = m_Defaults.fSoftnessRel;
    m_fToleranceRel = m_Defaults.fToleranceRel;
}

// Replaces the current choices too, not only the defaults, so call it before Load or the loaded
// values are lost.
void SSePa_PaintUserParam::SetDefaults(SSePa_PaintParamDefaults const& defaults)
{
    m_Defaults = defaults;
    Reset();
}

void SSePa_PaintUserParam::Save(QSettings& settings) const
{
    settings.setValue(QStringLiteral("m_bRayCastEnabled"), m_bRayCastEnabled);
    settings.setValue(QStringLiteral("m_bPickLuminanceEnabled"), m_bPickLuminanceEnabled);
    WriteFloat(settings, "m_fBrushSizeRel", m_fBrushSizeRel);
    WriteFloat(settings, "m_fOpacityRel", m_fOpacityRel);
    WriteFloat(settings, "m_fEdgeDetectRel", m_fEdgeDetectRel);
    WriteFloat(settings, "m_fSoftnessRel", m_fSoftnessRel);
    WriteFloat(settings, "m_fToleranceRel", m_fToleranceRel);
}

// The version argument is not used. Finite values are taken over unclamped, unlike in the setters;
// code that reads these fields directly has to bound them itself, as GetBrushSize and GetParam do.
void SSePa_PaintUserParam::Load(QSettings& settings, QPair<int, int>&)
{
    m_bRayCastEnabled = settings.value(QStringLiteral("m_bRayCastEnabled"), m_bRayCastEnabled).toBool();
    m_bPickLuminanceEnabled =
        settings.value(QStringLiteral("m_bPickLuminanceEnabled"), m_bPickLuminanceEnabled).toBool();
    m_fBrushSizeRel = ReadFloat(settings, "m_fBrushSizeRel", m_fBrushSizeRel, m_Defaults.fBrushSizeRel);
    m_fOpacityRel = ReadFloat(settings, "m_fOpacityRel", m_fOpacityRel, m_Defaults.fOpacityRel);
    m_fEdgeDetectRel = ReadFloat(settings, "m_fEdgeDetectRel", m_fEdgeDetectRel, m_Defaults.fEdgeDetectRel);
    m_fSoftnessRel = ReadFloat(settings, "m_fSoftnessRel", m_fSoftnessRel, m_Defaults.fSoftnessRel);
    m_fToleranceRel = ReadFloat(settings, "m_fToleranceRel", m_fToleranceRel, m_Defaults.fToleranceRel);
}

// ---------------------------------------------------------------- CSePa_PaintParam

CSePa_PaintParam::SParam::SParam() { Reset(); }

void CSePa_PaintParam::SParam::Reset()
{
    iPickMode = iBrushType = iBrushSize = 0;
    fBrushSizeRatio = fOpacity = fEdgeDetect = fSoftness = fTolerance = 0.0f;
}

CSePa_PaintParam::CSePa_PaintParam(SSePa_ParamBase::EType type, unsigned int index,
                                   SSePa_PaintParamDefaults const& defaults)
    : SSePa_ParamBase(type, index, true)
{
    // The base constructor has already run its own Reset with all-zero defaults, so the slot's
    // defaults are stored here and Reset runs again to apply them.
    m_Defaults = defaults;
    Reset();
}

// Names both base versions explicitly because each base has its own Reset and this one hides them.
// Clearing m_bLoaded means Save writes nothing until the next Init or Load.
void CSePa_PaintParam::Reset()
{
    SInternalParam::Reset();
    SUserParam::Reset();
    m_bLoaded = false;
}

// Changes only the allowed ranges; the user's positions stay, so the same position can mean
// another pixel size in another picture.
void CSePa_PaintParam::Init(float fBrushSizeMaxRel)
{
    SInternalParam::Reset();
    iBrushSizeMin = 2;
    // 0.25 gives 256 pixels, 3.0 is cut to 1024 and 0 is raised to 2. A value that is not finite
    // is sorted out first, as it has no integer to round to.
    iBrushSizeMax =
        std::isfinite(fBrushSizeMaxRel) ? Helper::MathClamp(Helper::MathRound(fBrushSizeMaxRel * 1024.0f), 2, 1024) : 2;
    bInitialised = true;
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_PaintParam::Init() -> Brush size: " << iBrushSizeMin << " - " << iBrushSizeMax;
}

void CSePa_PaintParam::SetBrushSizeRel(float fRel)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_PaintParam::SetBrushSizeRel() -> " << fRel;
    m_fBrushSizeRel = Clamp01(fRel);
}

void CSePa_PaintParam::SetOpacityRel(float fRel) { m_fOpacityRel = Clamp01(fRel); }
void CSePa_PaintParam::SetEdgeDetectRel(float fRel) { m_fEdgeDetectRel = Clamp01(fRel); }
void CSePa_PaintParam::SetSoftnessRel(float fRel) { m_fSoftnessRel = Clamp01(fRel); }
void CSePa_PaintParam::SetToleranceRel(float fRel) { m_fToleranceRel = Clamp01(fRel); }

// Position 0.5 in a range of 2 to 256 gives 2 + 0.5 * 254 = 129 pixels.
int CSePa_PaintParam::GetBrushSize() const
{
    const float size = float(iBrushSizeMin) + m_fBrushSizeRel * float(iBrushSizeMax - iBrushSizeMin);
    if (!std::isfinite(size))
        return iBrushSizeMin;
    // Loaded positions outside 0..1 are not clamped, so the size is bounded here before rounding.
    const float bounded = Helper::MathClamp(size, float(iBrushSizeMin), float(iBrushSizeMax));
    return Helper::MathClamp(Helper::MathRound(bounded), iBrushSizeMin, iBrushSizeMax);
}

CSePa_PaintParam::SParam CSePa_PaintParam::GetParam() const
{
    SParam p;
    p.iPickMode = m_bPickLuminanceEnabled ? 2 : 1;
    p.iBrushType = m_bRayCastEnabled ? 1 : 2;
    p.iBrushSize = GetBrushSize();
    // Taken from the final pixel size and not from the user's position, so it respects the range
    // set by Init: 256 pixels give 0.25.
    p.fBrushSizeRatio = Clamp01(float(p.iBrushSize) / 1024.0f);
    p.fOpacity = RangeAt(fOpacityMin, fOpacityMax, m_fOpacityRel);
    p.fEdgeDetect = RangeAt(fEdgeDetectMin, fEdgeDetectMax, m_fEdgeDetectRel);
    p.fSoftness = RangeAt(fSoftnessMin, fSoftnessMax, m_fSoftnessRel);
    p.fTolerance = RangeAt(fToleranceMin, fToleranceMax, m_fToleranceRel);
    return p;
}

void CSePa_PaintParam::Save(QSettings& settings) const
{
    // A record that was neither initialised nor loaded holds mere defaults; returning before
    // OpenGroup leaves the settings untouched.
    if (!bInitialised && !m_bLoaded)
        return;
    if (!OpenGroup(settings))
        return;
    SUserParam::Save(settings);
    CloseGroup(settings);
}

// A group without keys still goes through the user part, but every missing key keeps its value, so
// nothing changes. CloseGroup must pair with a successful OpenGroup, hence the plain return when
// opening fails.
void CSePa_PaintParam::Load(QSettings& settings, QPair<int, int>& version)
{
    if (!OpenGroup(settings))
        return;
    // Only a group that holds settings marks the record as worth writing again.
    if (!settings.childKeys().isEmpty())
        m_bLoaded = true;
    SUserParam::Load(settings, version);
    CloseGroup(settings);
}

SSePa_PaintParamDefaults CSePa_PaintParam::sDefaults(SSePa_ParamBase::EType type, unsigned int index)
{
    // Start values in percent; the branches below override only what differs. Index 13, for
    // example, keeps opacity and tolerance at 50.
    float size = 50.0f, opacity = 50.0f, edge = 50.0f, softness = 50.0f, tolerance = 50.0f;
    const bool bStandard = type == SSePa_ParamBase::ePAINTPARAM_STANDARD;
    if (bStandard && index == 12) { // red eyes
        size = 15.0f, opacity = 75.0f, edge = 0.0f, tolerance = 50.5f;
    } else if (bStandard && index == 13) { // beauty
        size = 75.0f, edge = 65.0f, softness = 100.0f;
    } else if (type == SSePa_ParamBase::ePAINTPARAM_COMPOSITE && index < 4) {
        size = 100.0f, opacity = 100.0f, softness = 75.0f;
    }
    // The setters turn the percentages into positions: size 15 is stored as about 0.142 and
    // tolerance 50.5 as 0.505.
    SSePa_PaintParamDefaults d;
    d.SetRayCastEnabled(false);
    d.SetPickLuminanceEnabled(false);
    d.SetBrushSizeRel(size);
    d.SetOpacityRel(opacity);
    d.SetEdgedetectRrel(edge);
    d.SetSoftnessRel(softness);
    d.SetToleranceRel(tolerance);
    return d;
}

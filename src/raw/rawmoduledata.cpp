/*
 * Implements access to the settings record by value number, its reset and comparison, and its
 * exchange with profile files through QSettings. Floats and switches share one block of 32-bit
 * slots; a value number is first checked against its enumeration and then mapped to its slot.
 * Store and Restore walk both enumerations and pass each value through the activity check of
 * CRawModuleContentManagement, which depends on the loaded series, so that series has to be in
 * place before a profile is read or written. IsValid is meant for a record that Restore has just
 * filled.
 */
#include "rawmoduledata.h"
#include "logcategories.h"

#include "rawmodulecontent.h"

#include "ZT_Global.h"

#include <QSettings>
#include <QVariant>

#include <cmath>
#include <iostream>

// The effects lie in other slots than their number; the engine reads by slot.
static_assert(VX_RAWADJUST_DATA::Slot(SRawModuleData::eDISTORTION_SCROLLV) == 75);
// Slot 76 is missing from this run because the auto-fit switch sits there, between the last
// distortion value and the first effect.
static_assert(VX_RAWADJUST_DATA::Slot(SRawModuleData::eFX_FOG) == 77);
static_assert(VX_RAWADJUST_DATA::Slot(SRawModuleData::eFX_HIGHLIGHTS) == 78);
// Sepia and grain come before blur and aura in the block but after them in kFloatNames: eFX_SEPIA
// is entry 80 there, counted from 0, and lies in slot 79.
static_assert(VX_RAWADJUST_DATA::Slot(SRawModuleData::eFX_SEPIA) == 79);
static_assert(VX_RAWADJUST_DATA::Slot(SRawModuleData::eFX_GRAIN) == 80);
static_assert(VX_RAWADJUST_DATA::Slot(SRawModuleData::eFX_GAUSS_BLUR) == 81);
static_assert(VX_RAWADJUST_DATA::Slot(SRawModuleData::eFX_AURA) == 82);
static_assert(VX_RAWADJUST_DATA::Slot(SRawModuleData::eFX_ND_TOP) == 83);
static_assert(VX_RAWADJUST_DATA::Slot(SRawModuleData::eFX_ND_BOTTOM) == 84);
static_assert(VX_RAWADJUST_DATA::Slot(SRawModuleData::eFX_ND_LEFT) == 85);
// Slot 87, the next one, holds the panorama switch and ends the block of 88 slots (352 bytes at 4
// bytes each).
static_assert(VX_RAWADJUST_DATA::Slot(SRawModuleData::eFX_ND_RIGHT) == 86);

namespace
{

// Indexed by the value number, so the order has to be that of the engine's enumeration, not that
// of the slots. The strings are also the keys in profile files: after renaming one, existing
// profiles no longer supply that value and Restore takes the default.
const char* const kFloatNames[SRawModuleData::iFLOAT_COUNT] = {
    "eWHITEBALANCE_TEMPERATURE",
    "eWHITEBALANCE_RED",
    "eWHITEBALANCE_GREEN",
    "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY",
    "eDENOISE_NOISE",
    "eDENOISE_COLOR",
    "eDENOISE_COLORCLOUDS",
    "eDENOISE_BANDING",
    "eDENOISE_SMOOTH",
    "eDENOISE_HOTPIXEL",
    "eDENOISE_SHARPEN",
    "eCOLORBALANCE_CR",
    "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB",
    "eCOLORBALANCE_WHITE",
    "eCOLORBALANCE_WHITE_CR",
    "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB",
    "eCOLORBALANCE_BLACK",
    "eCOLORBALANCE_BLACK_CR",
    "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB",
    "eEXPOSE_EV",
    "eEXPOSE_EV_FINE",
    "eEXPOSE_BRILLIANCE",
    "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS",
    "eEXPOSE_CONTRAST",
    "eEXPOSE_SHADOWS",
    "eEXPOSE_LIGHTS",
    "eEXPOSE_BALANCE_SHADOWS",
    "eEXPOSE_BALANCE_LIGHTS",
    "eEXPOSE_BLACKPOINT",
    "eEXPOSE_WHITEPOINT",
    "eDETAIL_CLARITY",
    "eDETAIL_CLARITY_SHADOWS",
    "eDETAIL_CLARITY_MIDTONES",
    "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL",
    "eDETAIL_MICRODETAIL_SHADOWS",
    "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS",
    "eCOLOR_CA_GREEN",
    "eCOLOR_CA_BLUE",
    "eCOLOR_CA_RED",
    "eCOLOR_ABERRATION",
    "eCOLOR_DYNAMIC",
    "eCOLOR_INTENSITY",
    "eCOLOR_SHADOWS",
    "eCOLOR_LIGHTS",
    "eCOLOR_GAMMA_RED",
    "eCOLOR_GAMMA_GREEN",
    "eCOLOR_GAMMA_BLUE",
    "eCOLOR_HUE",
    "ePALETTE_RED",
    "ePALETTE_ORANGE",
    "ePALETTE_YELLOW",
    "ePALETTE_GREEN",
    "ePALETTE_CYAN",
    "ePALETTE_BLUE",
    "ePALETTE_PURPLE",
    "ePALETTE_MAGENTA",
    "eDISTORTION_VIGNETTE",
    "eDISTORTION_LENS",
    "eDISTORTION_ROTATE",
    "eDISTORTION_VERTICAL",
    "eDISTORTION_HORIZONTAL",
    "eDISTORTION_ZOOM",
    "eDISTORTION_TRAPEZH",
    "eDISTORTION_TRAPEZV",
    "eDISTORTION_STRETCHV",
    "eDISTORTION_STRETCHH",
    "eDISTORTION_ASPECT",
    "eDISTORTION_SCROLLH",
    "eDISTORTION_SCROLLV",
    "eFX_FOG",
    "eFX_HIGHLIGHTS",
    "eFX_GAUSS_BLUR",
    "eFX_AURA",
    "eFX_SEPIA",
    "eFX_GRAIN",
    "eFX_ND_TOP",
    "eFX_ND_BOTTOM",
    "eFX_ND_LEFT",
    "eFX_ND_RIGHT",
};

// In the order of EValueBool; these names are file keys as well.
const char* const kBoolNames[SRawModuleData::iBOOL_COUNT] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};

// Guards the name table and the block against numbers cast from int that lie outside 0..85.
bool isFloat(SRawModuleData::EValueFloat value)
{
    return Helper::MathIsIndexValid(int(value), SRawModuleData::iFLOAT_COUNT);
}

bool isBool(SRawModuleData::EValueBool value)
{
    return Helper::MathIsIndexValid(int(value), SRawModuleData::iBOOL_COUNT);
}

// 0..1; NaN (which passes any comparison) counts as 0.
float keptInRange(float v) { return std::isnan(v) ? 0.0f : Helper::MathClamp<float>(v, 0.0f, 1.0f); }

// Gives keys such as "Param/eEXPOSE_EV"; QSettings takes the slash as the border between section
// and key.
QString paramKey(const QString& name)
{
    return QLatin1String(SRawModuleData::pcPARAM_SECTION) + QLatin1Char('/') + name;
}

QString headerKey(const char* name)
{
    return QLatin1String(SRawModuleData::pcHEADER_SECTION) + QLatin1Char('/') + QLatin1String(name);
}

// Only the values active for the loaded series go into and come out of a
// file; the others are reported and skipped.
template <typename E> bool isWritten(E value)
{
    if (CRawModuleContentManagement::sIsValueActive(value))
        return true;
    zoInfo(lcRaw).noquote().nospace() << "  SRawModuleData::WriteToSettings() -> Skipping unused value '"
                                      << SRawModuleData::GetValueName(value) << "'.";
    return false;
}

// On false the caller still has to store the default, as this check only decides and logs.
template <typename E> bool isRead(E value)
{
    if (CRawModuleContentManagement::sIsValueActive(value))
        return true;
    zoInfo(lcRaw).noquote().nospace() << "  SRawModuleData::ReadFromSettings() -> Skipping unused value '"
                                      << SRawModuleData::GetValueName(value) << "' -> Using default.";
    return false;
}

} // namespace

// Zero is the lower end of a control's range and not its neutral position: eCOLORBALANCE_CR runs
// from -100 to 100, so 0.0 stands for -100, while its default of 0 would be 0.5. A cleared record
// is therefore not a default record.
void SRawModuleData::Clr()
{
    iVersionMajor = 1;
    iVersionMinor = 0;
    strName.clear();
    strHash.clear();
    iType = 0;
    for (int i = 0; i < iFLOAT_COUNT; ++i)
        SetValue(EValueFloat(i), 0.0f);
    SetValue(eDISTORTION_AUTOFIT, false);
    SetValue(ePANORAMA_MODE, false);
}

float* SRawModuleData::GetValuePtr(EValueFloat value)
{
    return isFloat(value) ? &block.m_afSlot[VX_RAWADJUST_DATA::Slot(value)] : nullptr;
}

const float* SRawModuleData::GetValuePtr(EValueFloat value) const
{
    return isFloat(value) ? &block.m_afSlot[VX_RAWADJUST_DATA::Slot(value)] : nullptr;
}

int32_t* SRawModuleData::GetValuePtr(EValueBool value)
{
    if (!isBool(value))
        return nullptr;
    // Only two switches pass the check above, so whatever is not auto-fit is panorama mode.
    const int slot =
        value == eDISTORTION_AUTOFIT ? VX_RAWADJUST_DATA::AutoFitSlot : VX_RAWADJUST_DATA::PanoramaModeSlot;
    return reinterpret_cast<int32_t*>(&block.m_afSlot[slot]);
}

const int32_t* SRawModuleData::GetValuePtr(EValueBool value) const
{
    // The cast only lets both overloads share the slot choice; the other overload computes an
    // address and writes nothing.
    return const_cast<SRawModuleData*>(this)->GetValuePtr(value);
}

// Limits the value again on the way out, because GetValuePtr hands out the bare slot and a write
// through it bypasses SetValue.
float SRawModuleData::GetValue(EValueFloat value) const
{
    const float* slot = GetValuePtr(value);
    return slot ? keptInRange(*slot) : 0.0f;
}

void SRawModuleData::SetValue(EValueFloat value, float v)
{
    if (float* slot = GetValuePtr(value))
        *slot = keptInRange(v);
}

bool SRawModuleData::GetValue(EValueBool value) const
{
    if (!isBool(value))
        return false;
    // Any non-zero integer in the slot counts as on, while SetValue writes just 0 or 1.
    return (value == eDISTORTION_AUTOFIT ? block.AutoFit() : block.PanoramaMode()) != 0;
}

void SRawModuleData::SetValue(EValueBool value, bool on)
{
    if (value == eDISTORTION_AUTOFIT)
        block.SetAutoFit(on ? 1 : 0);
    else if (value == ePANORAMA_MODE)
        block.SetPanoramaMode(on ? 1 : 0);
}

QString SRawModuleData::GetValueName(EValueFloat value)
{
    return QString::fromLatin1(isFloat(value) ? kFloatNames[value] : Helper::pcUNKNOWN);
}

QString SRawModuleData::GetValueName(EValueBool value)
{
    return QString::fromLatin1(isBool(value) ? kBoolNames[value] : Helper::pcUNKNOWN);
}

bool SRawModuleData::AreSettingsEqual(const SRawModuleData& other) const
{
    // Compares what GetValue returns, so slots holding 1.0 and 1.2 count as equal, both being read
    // as 1.0.
    for (int i = 0; i < iFLOAT_COUNT; ++i)
        if (!Helper::MathIsEqualFlt(GetValue(EValueFloat(i)), other.GetValue(EValueFloat(i))))
            return false;
    for (int i = 0; i < iBOOL_COUNT; ++i)
        if (GetValue(EValueBool(i)) != other.GetValue(EValueBool(i)))
            return false;
    return true;
}

// ---------------------------------------------------------------- profile files

void SRawModuleData::Store(QSettings& settings) const
{
    // setValue replaces single keys and nothing is removed here, so a key that an earlier Store
    // left for a now inactive value stays in the file.
    settings.setValue(headerKey("iVersionMajor"), iVersionMajor);
    settings.setValue(headerKey("iVersionMinor"), iVersionMinor);
    settings.setValue(headerKey("strName"), strName);
    settings.setValue(headerKey("strHash"), strHash);
    settings.setValue(headerKey("iType"), iType);
    zoInfo(lcRaw).noquote().nospace() << "SRawModuleData::Store() -> File: " << settings.fileName();
    for (int i = 0; i < iFLOAT_COUNT; ++i)
        WriteToSettings(EValueFloat(i), settings);
    for (int i = 0; i < iBOOL_COUNT; ++i)
        WriteToSettings(EValueBool(i), settings);
}

void SRawModuleData::Restore(const QSettings& settings, const SRawModuleData& defaults)
{
    // Clears before `defaults` is read, so `defaults` has to be a different record than this one.
    Clr();
    // A missing version reads 0 and not the 1 set by Clr, which lets IsValid turn down a file
    // without a header.
    iVersionMajor = settings.value(headerKey("iVersionMajor"), 0).toInt();
    iVersionMinor = settings.value(headerKey("iVersionMinor"), 0).toInt();
    strName = settings.value(headerKey("strName"), QString()).toString();
    strHash = settings.value(headerKey("strHash"), QString()).toString();
    iType = settings.value(headerKey("iType"), 0).toInt();
    zoInfo(lcRaw).noquote().nospace() << "SRawModuleData::Restore() -> File: " << settings.fileName();
    for (int i = 0; i < iFLOAT_COUNT; ++i)
        ReadFromSettings(EValueFloat(i), settings, defaults);
    for (int i = 0; i < iBOOL_COUNT; ++i)
        ReadFromSettings(EValueBool(i), settings, defaults);
}

bool SRawModuleData::IsValid(const QString& hash, int type) const
{
    if (strName.isEmpty() || strHash.isEmpty()) {
        zoWarning(lcRaw).noquote().nospace() << "strName isn't valid: " << strName;
        return false;
    }
    if (iType != type) {
        zoWarning(lcRaw).noquote().nospace() << "iType isn't valid: " << iType << " - Expected: " << type;
        return false;
    }
    if (strHash != hash) {
        zoWarning(lcRaw).noquote().nospace() << "strHash isn't valid: " << strHash;
        return false;
    }
    // Catches a header without iVersionMajor, which Restore reads as 0; the minor version is not
    // tested.
    if (iVersionMajor <= 0) {
        zoWarning(lcRaw).noquote().nospace() << "iVersionMajor isn't valid: " << iVersionMajor;
        return false;
    }
    return true;
}

void SRawModuleData::WriteToSettings(EValueFloat value, QSettings& settings) const
{
    if (isWritten(value))
        settings.setValue(paramKey(GetValueName(value)), QVariant::fromValue(GetValue(value)));
}

void SRawModuleData::WriteToSettings(EValueBool value, QSettings& settings) const
{
    if (isWritten(value))
        settings.setValue(paramKey(GetValueName(value)), GetValue(value));
}

void SRawModuleData::ReadFromSettings(EValueFloat value, const QSettings& settings, const SRawModuleData& defaults)
{
    // Taken through GetValue, so the fallback is itself finite and within 0..1.
    const float fallback = defaults.GetValue(value);
    if (!isRead(value)) {
        SetValue(value, fallback);
        return;
    }
    // A text that is no number reads 0; NaN and infinity (hand-edited or
    // damaged files) take the default; the rest is kept within 0..1.
    const float read = settings.value(paramKey(GetValueName(value)), QVariant::fromValue(fallback)).toFloat();
    SetValue(value, std::isfinite(read) ? read : fallback);
}

void SRawModuleData::ReadFromSettings(EValueBool value, const QSettings& settings, const SRawModuleData& defaults)
{
    const bool fallback = defaults.GetValue(value);
    // QVariant reads empty text, "0" and "false" as false and other text as true; only a missing
    // or inactive entry takes the default.
    SetValue(value, isRead(value) ? settings.value(paramKey(GetValueName(value)), fallback).toBool() : fallback);
}

/*
 * Keeps the parameter records of the masks: it turns positions into engine values through the
 * range table, resets them to defaults, and stores and reloads them through QSettings. Two tables
 * of member pointers drive resetting, saving, loading and comparing of the relative mask
 * parameters, so these four stay in step. Saving and loading run between OpenGroup and CloseGroup,
 * and the group is named after the record's kind and slot. Loading resets the record first, so a
 * key that is absent leaves the default. The buffer records share one Save and Load frame and
 * extend it through virtual SaveData, LoadData and Reset.
 */
#include "SePa_Param.h"
#include "logcategories.h"

#include "VX_defs.h"
#include "ZT_Global.h"

#include <QSettings>
#include <QVariant>

#include <cmath>
#include <iostream>

// ---------------------------------------------------------------- ranges

float SSePa_ParamRange::Value(float fRel) const { return Helper::MathClamp(fMin + fRel * (fMax - fMin), fMin, fMax); }

float SSePa_ParamRange::DefaultRel() const
{
    // Guards the division below against a zero width; written as a negated comparison, it also
    // catches a NaN bound.
    if (!(fMax > fMin))
        return 0.0f;
    return Helper::MathClamp((fDef - fMin) / (fMax - fMin), 0.0f, 1.0f);
}

namespace
{
// The enumerator is the row number in g_SePa_Ranges and is not checked, so enum and table must
// keep the same order, and eSEPA_RANGE_COUNT must not be passed.
float RangeValue(ESePa_Range range, float fRel) { return g_SePa_Ranges[range].Value(fRel); }
float DefaultRel(ESePa_Range range) { return g_SePa_Ranges[range].DefaultRel(); }

// The relative parameters of a mask with their range and settings key, in the order they are written.
struct SRelField {
    // A pointer to member, so that one loop can reach the field in whichever record it is applied
    // to, as this->*pField or other.*pField.
    float SSePa_MaskParam::*pField;
    ESePa_Range eRange;
    const char* pcKey;
};

// A row here gives its field a default, a place in the file and a part in the comparison. The
// constructor sets the floats only through these tables, so a relative field in neither of them
// would stay uninitialised. The keys are the names in stored settings: after renaming one, values
// saved under the old key are no longer found.
const SRelField s_CompositeFields[] = {
    {&SSePa_MaskParam::fCOM_ZoomRel, eSEPA_COM_ZOOM, "fCOM_ZoomRel"},
    {&SSePa_MaskParam::fCOM_ScrollHRel, eSEPA_COM_SCROLL_H, "fCOM_ScrollHRel"},
    {&SSePa_MaskParam::fCOM_ScrollVRel, eSEPA_COM_SCROLL_V, "fCOM_ScrollVRel"},
    {&SSePa_MaskParam::fCOM_LuminanceRel, eSEPA_COM_LUMINANCE, "fCOM_LuminanceRel"},
    {&SSePa_MaskParam::fCOM_AspectRel, eSEPA_COM_ASPECT, "fCOM_AspectRel"},
};

// Same rules as the composite table, but these rows are saved and loaded only for eTYPE_TEXTURE
// records.
const SRelField s_TextureFields[] = {
    {&SSePa_MaskParam::fTXT_ScaleRel, eSEPA_TXT_SCALE, "fTXT_ScaleRel"},
    {&SSePa_MaskParam::fTXT_ScaleHRel, eSEPA_TXT_SCALE_H, "fTXT_ScaleHRel"},
    {&SSePa_MaskParam::fTXT_ScaleVRel, eSEPA_TXT_SCALE_V, "fTXT_ScaleVRel"},
    {&SSePa_MaskParam::fTXT_OffsetHRel, eSEPA_TXT_OFFSET_H, "fTXT_OffsetHRel"},
    {&SSePa_MaskParam::fTXT_OffsetVRel, eSEPA_TXT_OFFSET_V, "fTXT_OffsetVRel"},
    {&SSePa_MaskParam::fTXT_PerspectiveHRel, eSEPA_TXT_PERSPECTIVE_H, "fTXT_PerspectiveHRel"},
    {&SSePa_MaskParam::fTXT_PerspectiveVRel, eSEPA_TXT_PERSPECTIVE_V, "fTXT_PerspectiveVRel"},
    {&SSePa_MaskParam::fTXT_SpecularityRel, eSEPA_TXT_SPECULARITY, "fTXT_SpecularityRel"},
    {&SSePa_MaskParam::fTXT_LuminanceRel, eSEPA_TXT_LUMINANCE, "fTXT_LuminanceRel"},
    {&SSePa_MaskParam::fTXT_ContrastRel, eSEPA_TXT_CONTRAST, "fTXT_ContrastRel"},
    {&SSePa_MaskParam::fTXT_GammaRRel, eSEPA_TXT_GAMMAR, "fTXT_GammaRRel"},
    {&SSePa_MaskParam::fTXT_GammaGRel, eSEPA_TXT_GAMMAG, "fTXT_GammaGRel"},
    {&SSePa_MaskParam::fTXT_GammaBRel, eSEPA_TXT_GAMMAB, "fTXT_GammaBRel"},
    {&SSePa_MaskParam::fTXT_ImageStructureRel, eSEPA_TXT_IMAGE_STRUCTURE, "fTXT_ImageStructureRel"},
    {&SSePa_MaskParam::fTXT_DistortHRel, eSEPA_TXT_DISTORT_H, "fTXT_DistortHRel"},
    {&SSePa_MaskParam::fTXT_DistortVRel, eSEPA_TXT_DISTORT_V, "fTXT_DistortVRel"},
    {&SSePa_MaskParam::fTXT_ColorSourceRel, eSEPA_TXT_COLOR_SOURCE, "fTXT_ColorSourceRel"},
};

void WriteFloat(QSettings& settings, const char* key, float value)
{
    // Stored as a float variant, the same type ReadFloat() hands in for an absent key.
    settings.setValue(QLatin1String(key), QVariant::fromValue<float>(value));
}

// A stored value that is not a number or infinite would reach the engine as such: the default stands in.
float ReadFloat(QSettings const& settings, const char* key, float current, float fallback)
{
    // An absent key yields the current value. A finite position outside 0..1 is kept as it is and
    // only limited when Value() maps it: a zoom position of 1.5 gives 0.5 + 1.5 x 1.0 = 2.0, held
    // at 1.5.
    const float value = settings.value(QLatin1String(key), QVariant::fromValue<float>(current)).toFloat();
    return std::isfinite(value) ? value : fallback;
}

// A picture side read from a file: one beyond the largest side the program
// handles, or below 1, is unknown (0), so that no arithmetic meets it.
int ReadSide(QSettings const& settings, const char* key, int current)
{
    bool ok = false;
    // Read as 64 bits, so that a number too large for an int meets the limit check below at its
    // full size and is narrowed only after passing it.
    const qlonglong side = settings.value(QLatin1String(key), current).toLongLong(&ok);
    return ok && side >= 1 && side <= VX_MAX_PICTURE_SIDE ? int(side) : 0;
}

// Exact comparison; NaN on either side counts as a change.
bool Differs(float a, float b) { return !(a == b); }

// Relies on the four members of each family being consecutive in EType. eNONE and values outside
// the enum give null, which OpenGroup() turns into a refusal.
const char* KindWord(SSePa_ParamBase::EType type)
{
    if (type >= SSePa_ParamBase::eTYPE_STANDARD && type <= SSePa_ParamBase::eTYPE_3D)
        return "Type";
    if (type >= SSePa_ParamBase::ePAINTPARAM_STANDARD && type <= SSePa_ParamBase::ePAINTPARAM_3D)
        return "PaintParam";
    if (type >= SSePa_ParamBase::eMASK_STANDARD && type <= SSePa_ParamBase::eMASK_3D)
        return "Mask";
    if (type == SSePa_ParamBase::eIMAGE_COMPOSITE)
        return "Image";
    return nullptr;
}

const char* TypeWord(SSePa_ParamBase::EType type)
{
    static const char* const words[] = {"Standard", "Composite", "Texture", "3D"};
    // Must come before the formula below, which would turn 13 into (13 - 1) % 4 = 0, "Standard".
    if (type == SSePa_ParamBase::eIMAGE_COMPOSITE)
        return "Composite";
    if (type < SSePa_ParamBase::eTYPE_STANDARD || type > SSePa_ParamBase::eMASK_3D)
        return nullptr;
    // The families start at 1, 5 and 9 and list their types in the same order, so the remainder
    // picks the word: eMASK_TEXTURE is 11, (11 - 1) % 4 = 2, "Texture". A new type within a family
    // would shift this.
    return words[(int(type) - 1) % 4];
}
} // namespace

// ---------------------------------------------------------------- SSePa_ParamBase

SSePa_ParamBase::SSePa_ParamBase(EType type, unsigned int index, bool flag) : eType(type), uiIndex(index), bFlag(flag)
{
}

QString SSePa_ParamBase::GroupName(QString const& kind, QString const& type) const
{
    if (uiIndex == uiNO_INDEX)
        return QStringLiteral("%1_%2").arg(kind, type);
    // The index is padded to two digits: slot 3 of a texture mask gives "Mask_Texture_03".
    // Changing the format would hide groups already stored.
    return QStringLiteral("%1_%2_%3").arg(kind, type).arg(uiIndex, 2, 10, QLatin1Char('0'));
}

// On true the caller owes one CloseGroup(); on false no group was opened, and calling CloseGroup()
// would unbalance the settings object.
bool SSePa_ParamBase::OpenGroup(QSettings& settings, EType type) const
{
    // A kind other than the record's own reaches a related group at the same slot, as the
    // conversion of version 1 files does.
    const EType kind = type == eNONE ? eType : type;
    const char* kindWord = KindWord(kind);
    const char* typeWord = TypeWord(kind);
    if (kindWord == nullptr || typeWord == nullptr)
        return false;
    // QSettings nests groups, so the name is added below whatever group the caller has open.
    settings.beginGroup(GroupName(QLatin1String(kindWord), QLatin1String(typeWord)));
    return true;
}

// Ends the innermost open group, whichever record opened it.
void SSePa_ParamBase::CloseGroup(QSettings& settings) const { settings.endGroup(); }

// ---------------------------------------------------------------- SSePa_BufferParam

SSePa_BufferParam::SSePa_BufferParam(EType type, unsigned int index, bool flag)
    : SSePa_ParamBase(type, index, flag), bOccupied(false)
{
}

void SSePa_BufferParam::Reset() { bOccupied = false; }

// Writes into the group that is open at the time, so it belongs inside Save(). Overrides call it
// first and add their own keys to the same group.
void SSePa_BufferParam::SaveData(QSettings& settings) const
{
    settings.setValue(QStringLiteral("bOccupied"), bOccupied);
}

void SSePa_BufferParam::LoadData(QSettings& settings, QPair<int, int>&)
{
    // The current value serves as the default; within Load() that is the false set by Reset().
    bOccupied = settings.value(QStringLiteral("bOccupied"), bOccupied).toBool();
}

// The fixed frame around the virtual SaveData(): derived records add keys without handling the
// group. A kind without a group writes nothing.
void SSePa_BufferParam::Save(QSettings& settings) const
{
    if (!OpenGroup(settings))
        return;
    SaveData(settings);
    CloseGroup(settings);
}

void SSePa_BufferParam::Load(QSettings& settings, QPair<int, int>& version)
{
    if (!OpenGroup(settings))
        return;
    // Without this an absent key would keep the value from before the load. It runs only once the
    // group is open, so a record whose kind has no group keeps its contents.
    Reset();
    LoadData(settings, version);
    CloseGroup(settings);
}

// ---------------------------------------------------------------- SSePa_MaskBufferParam

SSePa_MaskBufferParam::SSePa_MaskBufferParam(EType type, unsigned int index, bool flag)
    : SSePa_BufferParam(type, index, flag), bActive(false), fIntensityRel(sDefaultIntensityRel()), iLayerFX(0)
{
}

void SSePa_MaskBufferParam::Reset()
{
    SSePa_BufferParam::Reset();
    bActive = false;
    // INTENSITY spans 0..1 with default 1, so a reset mask has full strength.
    fIntensityRel = sDefaultIntensityRel();
    iLayerFX = 0;
}

void SSePa_MaskBufferParam::SaveData(QSettings& settings) const
{
    SSePa_BufferParam::SaveData(settings);
    settings.setValue(QStringLiteral("bActive"), bActive);
    WriteFloat(settings, "fIntensityRel", fIntensityRel);
    settings.setValue(QStringLiteral("iLayerFX"), iLayerFX);
}

void SSePa_MaskBufferParam::LoadData(QSettings& settings, QPair<int, int>& version)
{
    // Read before any change of group, because the occupied flag comes from the mask's own group
    // in either file version.
    SSePa_BufferParam::LoadData(settings, version);
    // Files of major version 1 keep switch, strength and layer effect in the slot's Type group.
    const bool bV1 = version.first == 1 && eType >= eMASK_STANDARD && eType <= eMASK_TEXTURE;
    // Standard, composite and texture masks are converted; eMASK_3D reads its own group whatever
    // the version.
    if (bV1) {
        zoInfo(lcPainting).noquote().nospace()
            << "SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x...";
        // The Mask group is closed first, as the Type group would otherwise be looked up inside
        // it.
        CloseGroup(settings);
        // The mask kinds lie 8 above the matching Type kinds: eMASK_COMPOSITE, 10, becomes
        // eTYPE_COMPOSITE, 2, so slot 1 reads "Type_Composite_01".
        OpenGroup(settings, EType(int(eType) - 8));
    }
    bActive = settings.value(QStringLiteral("bActive"), bActive).toBool();
    fIntensityRel = ReadFloat(settings, "fIntensityRel", fIntensityRel, sDefaultIntensityRel());
    iLayerFX = settings.value(QStringLiteral("iLayerFX"), iLayerFX).toInt();
    // Goes back to the record's own group, so that the CloseGroup() in Load() finds the group that
    // Load() opened.
    if (bV1) {
        CloseGroup(settings);
        OpenGroup(settings);
    }
}

float SSePa_MaskBufferParam::Intensity() const { return RangeValue(eSEPA_INTENSITY, fIntensityRel); }

float SSePa_MaskBufferParam::sDefaultIntensityRel() { return DefaultRel(eSEPA_INTENSITY); }

// ---------------------------------------------------------------- SSePa_MaskParam

SSePa_MaskParam::SSePa_MaskParam(EType type, unsigned int index) : SSePa_ParamBase(type, index, true) { Reset(); }

// Also the constructor's only initialisation of the fields declared in this struct, so a new field
// needs its start value here or in SetParamDefaults().
void SSePa_MaskParam::Reset()
{
    strCOM_ImagePath.clear();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    SetParamDefaults();
}

void SSePa_MaskParam::SetParamDefaults()
{
    // Both tables are applied whatever the kind, so the fields of the other kind hold defined
    // numbers too and AreParamModified() can compare them.
    for (SRelField const& f : s_CompositeFields)
        this->*f.pField = DefaultRel(f.eRange);
    for (SRelField const& f : s_TextureFields)
        this->*f.pField = DefaultRel(f.eRange);
    iTXT_TextureQuality = 0;
}

// This and the following getters map a stored position onto its range: zoom position 0.25 gives
// 0.5 + 0.25 x (1.5 - 0.5) = 0.75.
float SSePa_MaskParam::COM_Zoom() const { return RangeValue(eSEPA_COM_ZOOM, fCOM_ZoomRel); }
float SSePa_MaskParam::COM_ScrollH() const { return RangeValue(eSEPA_COM_SCROLL_H, fCOM_ScrollHRel); }
float SSePa_MaskParam::COM_ScrollV() const { return RangeValue(eSEPA_COM_SCROLL_V, fCOM_ScrollVRel); }
float SSePa_MaskParam::COM_Luminance() const { return RangeValue(eSEPA_COM_LUMINANCE, fCOM_LuminanceRel); }
float SSePa_MaskParam::COM_Aspect() const { return RangeValue(eSEPA_COM_ASPECT, fCOM_AspectRel); }
float SSePa_MaskParam::TXT_Scale() const { return RangeValue(eSEPA_TXT_SCALE, fTXT_ScaleRel); }
float SSePa_MaskParam::TXT_Scale_H() const { return RangeValue(eSEPA_TXT_SCALE_H, fTXT_ScaleHRel); }
float SSePa_MaskParam::TXT_Scale_V() const { return RangeValue(eSEPA_TXT_SCALE_V, fTXT_ScaleVRel); }
float SSePa_MaskParam::TXT_Offset_H() const { return RangeValue(eSEPA_TXT_OFFSET_H, fTXT_OffsetHRel); }
float SSePa_MaskParam::TXT_Offset_V() const { return RangeValue(eSEPA_TXT_OFFSET_V, fTXT_OffsetVRel); }
float SSePa_MaskParam::TXT_Perspective_H() const { return RangeValue(eSEPA_TXT_PERSPECTIVE_H, fTXT_PerspectiveHRel); }
float SSePa_MaskParam::TXT_Perspective_V() const { return RangeValue(eSEPA_TXT_PERSPECTIVE_V, fTXT_PerspectiveVRel); }
// The mapping is linear here too: position 0.5 gives 1 + 0.5 x 255 = 128.5.
float SSePa_MaskParam::TXT_Specularity() const { return RangeValue(eSEPA_TXT_SPECULARITY, fTXT_SpecularityRel); }
float SSePa_MaskParam::TXT_Luminance() const { return RangeValue(eSEPA_TXT_LUMINANCE, fTXT_LuminanceRel); }
float SSePa_MaskParam::TXT_Contrast() const { return RangeValue(eSEPA_TXT_CONTRAST, fTXT_ContrastRel); }
float SSePa_MaskParam::TXT_GammaR() const { return RangeValue(eSEPA_TXT_GAMMAR, fTXT_GammaRRel); }
float SSePa_MaskParam::TXT_GammaG() const { return RangeValue(eSEPA_TXT_GAMMAG, fTXT_GammaGRel); }
float SSePa_MaskParam::TXT_GammaB() const { return RangeValue(eSEPA_TXT_GAMMAB, fTXT_GammaBRel); }
float SSePa_MaskParam::TXT_ImageStructure() const
{
    return RangeValue(eSEPA_TXT_IMAGE_STRUCTURE, fTXT_ImageStructureRel);
}
float SSePa_MaskParam::TXT_DistortH() const { return RangeValue(eSEPA_TXT_DISTORT_H, fTXT_DistortHRel); }
float SSePa_MaskParam::TXT_DistortV() const { return RangeValue(eSEPA_TXT_DISTORT_V, fTXT_DistortVRel); }
float SSePa_MaskParam::TXT_ColorSource() const { return RangeValue(eSEPA_TXT_COLOR_SOURCE, fTXT_ColorSourceRel); }

float SSePa_MaskParam::sfCOM_DefaultZoomRel() { return DefaultRel(eSEPA_COM_ZOOM); }
float SSePa_MaskParam::sfCOM_DefaultScrollHRel() { return DefaultRel(eSEPA_COM_SCROLL_H); }
float SSePa_MaskParam::sfCOM_DefaultScrollVRel() { return DefaultRel(eSEPA_COM_SCROLL_V); }
float SSePa_MaskParam::sfCOM_DefaultLuminanceRel() { return DefaultRel(eSEPA_COM_LUMINANCE); }
float SSePa_MaskParam::sfCOM_DefaultAspectRel() { return DefaultRel(eSEPA_COM_ASPECT); }
// The default equals the lower bound of 1..20, so the position is 0, unlike the centred ranges.
float SSePa_MaskParam::sfTXT_DefaultScaleRel() { return DefaultRel(eSEPA_TXT_SCALE); }
float SSePa_MaskParam::sfTXT_DefaultScaleHRel() { return DefaultRel(eSEPA_TXT_SCALE_H); }
float SSePa_MaskParam::sfTXT_DefaultScaleVRel() { return DefaultRel(eSEPA_TXT_SCALE_V); }
float SSePa_MaskParam::sfTXT_DefaultOffsetHRel() { return DefaultRel(eSEPA_TXT_OFFSET_H); }
float SSePa_MaskParam::sfTXT_DefaultOffsetVRel() { return DefaultRel(eSEPA_TXT_OFFSET_V); }
float SSePa_MaskParam::sfTXT_DefaultPerspectiveHRel() { return DefaultRel(eSEPA_TXT_PERSPECTIVE_H); }
float SSePa_MaskParam::sfTXT_DefaultPerspectiveVRel() { return DefaultRel(eSEPA_TXT_PERSPECTIVE_V); }
float SSePa_MaskParam::sfTXT_DefaultSpecularityRel() { return DefaultRel(eSEPA_TXT_SPECULARITY); }
float SSePa_MaskParam::sfTXT_DefaultLuminanceRel() { return DefaultRel(eSEPA_TXT_LUMINANCE); }
float SSePa_MaskParam::sfTXT_DefaultContrastRel() { return DefaultRel(eSEPA_TXT_CONTRAST); }
float SSePa_MaskParam::sfTXT_DefaultGammaRRel() { return DefaultRel(eSEPA_TXT_GAMMAR); }
float SSePa_MaskParam::sfTXT_DefaultGammaGRel() { return DefaultRel(eSEPA_TXT_GAMMAG); }
float SSePa_MaskParam::sfTXT_DefaultGammaBRel() { return DefaultRel(eSEPA_TXT_GAMMAB); }
float SSePa_MaskParam::sfTXT_DefaultImageStructureRel() { return DefaultRel(eSEPA_TXT_IMAGE_STRUCTURE); }
float SSePa_MaskParam::sfTXT_DefaultDistortHRel() { return DefaultRel(eSEPA_TXT_DISTORT_H); }
float SSePa_MaskParam::sfTXT_DefaultDistortVRel() { return DefaultRel(eSEPA_TXT_DISTORT_V); }
float SSePa_MaskParam::sfTXT_DefaultColorSourceRel() { return DefaultRel(eSEPA_TXT_COLOR_SOURCE); }

void SSePa_MaskParam::Save(QSettings& settings) const
{
    if (!OpenGroup(settings))
        return;
    // Only the fields of the record's own kind are written; for the remaining kinds the group is
    // opened and closed without a key.
    if (eType == eTYPE_COMPOSITE) {
        settings.setValue(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        settings.setValue(QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        settings.setValue(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        settings.setValue(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth);
        settings.setValue(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight);
        for (SRelField const& f : s_CompositeFields)
            WriteFloat(settings, f.pcKey, this->*f.pField);
    } else if (eType == eTYPE_TEXTURE) {
        settings.setValue(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
        settings.setValue(QStringLiteral("iTXT_TextureQuality"), iTXT_TextureQuality);
        for (SRelField const& f : s_TextureFields)
            WriteFloat(settings, f.pcKey, this->*f.pField);
    }
    CloseGroup(settings);
}

void SSePa_MaskParam::Load(QSettings& settings, QPair<int, int>&)
{
    if (!OpenGroup(settings))
        return;
    // Clears the fields of both kinds, so nothing from an earlier load remains in those that are
    // not read below.
    Reset();
    if (eType == eTYPE_COMPOSITE) {
        strCOM_ImagePath = settings.value(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath).toString();
        bCOM_Tiling = settings.value(QStringLiteral("bCOM_Tiling"), bCOM_Tiling).toBool();
        bCOM_AutoAspect = settings.value(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect).toBool();
        // Zero stands for an unknown size, both for an absent key and for a side that ReadSide()
        // rejects.
        iCOM_OriginalWidth = ReadSide(settings, "iCOM_OriginalWidth", iCOM_OriginalWidth);
        iCOM_OriginalHeight = ReadSide(settings, "iCOM_OriginalHeight", iCOM_OriginalHeight);
        // After the reset the current value already is the default, so an absent key and a
        // non-finite number end at the same position.
        for (SRelField const& f : s_CompositeFields)
            this->*f.pField = ReadFloat(settings, f.pcKey, this->*f.pField, DefaultRel(f.eRange));
    } else if (eType == eTYPE_TEXTURE) {
        iTXT_TextureIdx = settings.value(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx).toInt();
        // Caps the quality at its highest step: a stored 5 becomes 2.
        iTXT_TextureQuality =
            Helper::MathMin(settings.value(QStringLiteral("iTXT_TextureQuality"), iTXT_TextureQuality).toInt(), 2);
        for (SRelField const& f : s_TextureFields)
            this->*f.pField = ReadFloat(settings, f.pcKey, this->*f.pField, DefaultRel(f.eRange));
    }
    CloseGroup(settings);
}

// Path, tiling, auto aspect, original size and texture index are left out, so a change in those
// alone returns false. Both tables count whatever the kind, and the first difference ends the
// search.
bool SSePa_MaskParam::AreParamModified(SSePa_MaskParam const& other) const
{
    for (SRelField const& f : s_CompositeFields)
        if (Differs(this->*f.pField, other.*f.pField))
            return true;
    // Compared by itself because it is an int and the tables hold float members only.
    if (iTXT_TextureQuality != other.iTXT_TextureQuality)
        return true;
    for (SRelField const& f : s_TextureFields)
        if (Differs(this->*f.pField, other.*f.pField))
            return true;
    return false;
}

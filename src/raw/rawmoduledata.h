// The settings record of the RAW adjustment module: the engine block of 86
// relative values (each 0..1 within the range of the control that edits it)
// and 2 switches, followed by the header of the profile the values came from.
// Plain value type: copies are independent, no locks, any thread.
#pragma once

#include "VX_rawadjust.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <type_traits>

class QSettings;

struct SRawModuleData {
    // The float values share the engine's enumeration, so that value n is the
    // same adjustment on both sides.
    using EValueFloat = VX_RAWADJUST_DATA::EValue;
    using enum VX_RAWADJUST_DATA::EValue;

    enum EValueBool : int { eDISTORTION_AUTOFIT, ePANORAMA_MODE, eVALUE_BOOL_COUNT };

    static constexpr int iFLOAT_COUNT = eVALUE_COUNT;
    static constexpr int iBOOL_COUNT = eVALUE_BOOL_COUNT;

    static constexpr const char* pcHEADER_SECTION = "Header";
    static constexpr const char* pcPARAM_SECTION = "Param";

    SRawModuleData() { Clr(); }

    // Version 1.0, empty name and hash, type 0, every slot of the block 0.
    void Clr();

    // The value's slot in the block; null outside the enumeration.
    float* GetValuePtr(EValueFloat value);
    const float* GetValuePtr(EValueFloat value) const;
    // The switch's 32-bit slot (76 or 87); null outside the enumeration.
    int32_t* GetValuePtr(EValueBool value);
    const int32_t* GetValuePtr(EValueBool value) const;

    // Reading and writing keep every float within 0..1 (NaN counts as 0);
    // numbers outside the enumeration read 0/false and are not written.
    float GetValue(EValueFloat value) const;
    void SetValue(EValueFloat value, float v);
    bool GetValue(EValueBool value) const;
    void SetValue(EValueBool value, bool on);

    // The enumerator's name, which is also the value's key in a profile file;
    // Helper::pcUNKNOWN outside the enumeration.
    static QString GetValueName(EValueFloat value);
    static QString GetValueName(EValueBool value);

    // The other record's block; the header stays as it is.
    void CopySettings(const SRawModuleData& other) { block = other.block; }

    // The header only: two records of one profile are equal whatever their values.
    bool operator==(const SRawModuleData& other) const
    {
        return iVersionMajor == other.iVersionMajor && iVersionMinor == other.iVersionMinor &&
               strName == other.strName && strHash == other.strHash && iType == other.iType;
    }
    bool operator!=(const SRawModuleData& other) const { return !(*this == other); }
    // The values only, floats within Helper::MathIsEqualFlt of each other.
    bool AreSettingsEqual(const SRawModuleData& other) const;

    // ---- Profile files (INI: sections "Header" and "Param"). Only the values
    // that are active for the loaded series are written and read.
    void Store(QSettings& settings) const;
    // Replaces the whole record by the file's contents; a missing or inactive
    // value takes `defaults`' value.
    void Restore(const QSettings& settings, const SRawModuleData& defaults);
    // Whether a record just read belongs to the file (hash of its name) and
    // to the folder (type) it was found in; writes why not.
    bool IsValid(const QString& hash, int type) const;
    void WriteToSettings(EValueFloat value, QSettings& settings) const;
    void WriteToSettings(EValueBool value, QSettings& settings) const;
    void ReadFromSettings(EValueFloat value, const QSettings& settings, const SRawModuleData& defaults);
    void ReadFromSettings(EValueBool value, const QSettings& settings, const SRawModuleData& defaults);

    VX_RAWADJUST_DATA block;
    QString strName;
    QString strHash;
    int32_t iType = 0;
    int32_t iVersionMajor = 1;
    int32_t iVersionMinor = 0;
};

// The engine receives the first 352 bytes by value and reads them by slot.
static_assert(std::is_standard_layout_v<SRawModuleData>, "offsets are only defined for a standard layout");
static_assert(offsetof(SRawModuleData, block) == 0);
static_assert(sizeof(VX_RAWADJUST_DATA) == 352);
static_assert(offsetof(SRawModuleData, strName) >= 352);
static_assert(offsetof(SRawModuleData, strHash) > offsetof(SRawModuleData, strName));
static_assert(offsetof(SRawModuleData, iType) > offsetof(SRawModuleData, strHash));
static_assert(offsetof(SRawModuleData, iVersionMajor) == offsetof(SRawModuleData, iType) + 4);
static_assert(offsetof(SRawModuleData, iVersionMinor) == offsetof(SRawModuleData, iVersionMajor) + 4);
static_assert(SRawModuleData::iFLOAT_COUNT == 86 && SRawModuleData::iBOOL_COUNT == 2);
static_assert(VX_RAWADJUST_DATA::AutoFitSlot == 76 && VX_RAWADJUST_DATA::PanoramaModeSlot == 87);

/*
 * Identifies a mask by a type and a sub-type and decides which pairs may be used. Setting a
 * description passes through sIsEnabled, which searches one merged list of enabled sub-types, and
 * a refused pair leaves the description empty. That list is built from the lists per type, and
 * both stages are filled on first use and guarded by their own flag. The tables are static and
 * shared by all descriptions, with no lock around the filling, so first use must not happen on two
 * threads at once. An index means the enum value for standard masks, but the position in the list
 * for the other types.
 */
#include "SePa_MaskDescription.h"
#include "logcategories.h"

#include <algorithm>
#include <iostream>

bool CSePa_MaskDescription::s_bSubTypesInitialised = false;
bool CSePa_MaskDescription::s_bEnableInitialised = false;
bool CSePa_MaskDescription::s_bTexturesOffered = false;
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::s_veSubTypeStandard;
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::s_veSubTypeComposite;
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::s_veSubTypeTexture;
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::s_veSubType3D;
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::s_veEnabled;

namespace
{
// Queued signals carry descriptions by this name.
[[maybe_unused]] const int s_iMetaTypeId = qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");

// Indexed by the enum value of a standard sub-type, not by its position in the shorter
// s_veSubTypeStandard. The array needs 14 entries in enum order, to match sMaxSubTypes.
const char* const s_pcStandardKeys[] = {
    "mask_standard_originalblend", "mask_standard_expose_pos",   "mask_standard_expose_neg",
    "mask_standard_colorize_pos",  "mask_standard_colorize_neg", "mask_standard_hueshift",
    "mask_standard_sharpen",       "mask_standard_blur",         "mask_standard_details_pos",
    "mask_standard_details_neg",   "mask_standard_contrast_pos", "mask_standard_contrast_neg",
    "mask_standard_redeyes",       "mask_standard_beauty"};
} // namespace

CSePa_MaskDescription::CSePa_MaskDescription() { Reset(); }

CSePa_MaskDescription::CSePa_MaskDescription(EType type, unsigned int index) { Set(type, sSubType(type, index)); }

CSePa_MaskDescription::CSePa_MaskDescription(EType type, ESubType subType) { Set(type, subType); }

void CSePa_MaskDescription::Reset()
{
    eType = eTYPE_NONE;
    eSubType = eSUBTYPE_NONE;
}

// Resetting first means a refused pair leaves both fields at NONE instead of keeping the old mask.
// An index out of range ends the same way, since sSubType turns it into eSUBTYPE_NONE.
void CSePa_MaskDescription::Set(EType type, ESubType subType)
{
    Reset();
    if (sIsEnabled(type, subType)) {
        eType = type;
        eSubType = subType;
    }
}

// Looks the index up again on each call, so the answer can change during the object's life. A
// texture description turns invalid once textures are no longer offered: its list is empty,
// SubTypeIdx() gives -1 and the range test fails.
bool CSePa_MaskDescription::IsValid() const
{
    if (eType == eTYPE_NONE || eSubType == eSUBTYPE_NONE)
        return false;
    const int index = SubTypeIdx();
    return index >= 0 && index < MaxSubTypes();
}

int CSePa_MaskDescription::SubTypeIdx() const { return sSubTypeIdx(eType, eSubType); }

int CSePa_MaskDescription::MaxSubTypes() const { return sMaxSubTypes(eType); }

// Counts the list, which may be shorter than MaxSubTypes(): 9 against 14 for standard masks, and 0
// against 16 for textures while they are not offered.
int CSePa_MaskDescription::NumSubTypes() const { return int(sList(eType).size()); }

QString CSePa_MaskDescription::NameKey() const
{
    if (!IsValid())
        return QString();
    const int index = SubTypeIdx();
    switch (eType) {
    case eTYPE_STANDARD:
        return QString::fromLatin1(s_pcStandardKeys[index]);
    case eTYPE_COMPOSITE:
        // Keys count from 1, so index 0 becomes "mask_composite_1".
        return QStringLiteral("mask_composite_%1").arg(index + 1);
    case eTYPE_TEXTURE:
        return QStringLiteral("mask_texture_%1").arg(index + 1);
    case eTYPE_3D:
        return QStringLiteral("mask_3d_depth_map");
    default:
        return QString();
    }
}

bool CSePa_MaskDescription::operator==(CSePa_MaskDescription const& other) const
{
    return eType == other.eType && eSubType == other.eSubType;
}

bool CSePa_MaskDescription::operator!=(CSePa_MaskDescription const& other) const { return !(*this == other); }

int CSePa_MaskDescription::sMaxSubTypes(EType type)
{
    switch (type) {
    case eTYPE_STANDARD:
        return 14;
    case eTYPE_COMPOSITE:
        return 4;
    case eTYPE_TEXTURE:
        return 16;
    case eTYPE_3D:
        return 1;
    default:
        return 0;
    }
}

std::vector<CSePa_MaskDescription::ESubType> const& CSePa_MaskDescription::sList(EType type)
{
    // The function returns a reference, so the empty result must be an object that outlives the
    // call.
    static const std::vector<ESubType> none;
    sInitSubTypes();
    switch (type) {
    case eTYPE_STANDARD:
        return s_veSubTypeStandard;
    case eTYPE_COMPOSITE:
        return s_veSubTypeComposite;
    case eTYPE_TEXTURE:
        return s_veSubTypeTexture;
    case eTYPE_3D:
        return s_veSubType3D;
    default:
        return none;
    }
}

// The index is unsigned, so a negative number converted to it becomes huge and fails the upper
// bound. For composites, 3 gives the fourth sub-type and 4 gives eSUBTYPE_NONE.
CSePa_MaskDescription::ESubType CSePa_MaskDescription::sSubType(EType type, unsigned int index)
{
    sInitSubTypes();
    if (type == eTYPE_STANDARD)
        return index < 14u ? ESubType(index) : eSUBTYPE_NONE;
    std::vector<ESubType> const& list = sList(type);
    return index < list.size() ? list[index] : eSUBTYPE_NONE;
}

// The reverse of sSubType, with -1 for a sub-type that the type does not have.
int CSePa_MaskDescription::sSubTypeIdx(EType type, ESubType subType)
{
    sInitSubTypes();
    if (type == eTYPE_STANDARD)
        return (subType >= 0 && subType < 14) ? int(subType) : -1;
    std::vector<ESubType> const& list = sList(type);
    const auto it = std::find(list.begin(), list.end(), subType);
    return it == list.end() ? -1 : int(it - list.begin());
}

bool CSePa_MaskDescription::sIsEnabled(EType type, ESubType subType)
{
    sInitEnable();
    if (type >= eTYPE_STANDARD && type <= eTYPE_3D &&
        std::find(s_veEnabled.begin(), s_veEnabled.end(), subType) != s_veEnabled.end())
        return true;
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: " << int(type) << " / " << int(subType);
    return false;
}

bool CSePa_MaskDescription::sIsEnabled(EType type, unsigned int index)
{
    return sIsEnabled(type, sSubType(type, index));
}

// Gives its answer without the log line that sIsEnabled writes on refusal, so it suits probing
// many indexes in a row.
bool CSePa_MaskDescription::sIsOffered(EType type, unsigned int index)
{
    sInitEnable();
    if (type < eTYPE_STANDARD || type > eTYPE_3D)
        return false;
    const ESubType subType = sSubType(type, index);
    return subType != eSUBTYPE_NONE && std::find(s_veEnabled.begin(), s_veEnabled.end(), subType) != s_veEnabled.end();
}

int CSePa_MaskDescription::sNumEnabled(EType type)
{
    sInitEnable();
    int count = 0;
    // Walks the full index range of the type, not its list. While textures are not offered, all 16
    // indexes map to eSUBTYPE_NONE, which is not in the enabled list, and the count is 0.
    const int total = sMaxSubTypes(type);
    for (int i = 0; i < total; ++i) {
        const ESubType subType = sSubType(type, unsigned(i));
        if (std::find(s_veEnabled.begin(), s_veEnabled.end(), subType) != s_veEnabled.end())
            ++count;
    }
    return count;
}

// Must not call sList or sSubType: both call this first, and the flag is set only at the end, so
// the calls would never stop.
void CSePa_MaskDescription::sInitSubTypes()
{
    if (s_bSubTypesInitialised)
        return;
    s_veSubTypeStandard = {eSTANDARD_EXPOSE_POS,   eSTANDARD_EXPOSE_NEG,   eSTANDARD_COLORIZE_POS,
                           eSTANDARD_COLORIZE_NEG, eSTANDARD_SHARPEN,      eSTANDARD_DETAILS_POS,
                           eSTANDARD_DETAILS_NEG,  eSTANDARD_CONTRAST_POS, eSTANDARD_CONTRAST_NEG};
    s_veSubTypeComposite = {eCOMPOSITE_1, eCOMPOSITE_2, eCOMPOSITE_3, eCOMPOSITE_4};
    s_veSubTypeTexture.clear();
    if (s_bTexturesOffered)
        for (int i = 0; i < 16; ++i)
            s_veSubTypeTexture.push_back(ESubType(eTEXTURE_FIRST + i));
    s_veSubType3D.clear();
    s_bSubTypesInitialised = true;
}

// Both flags have to drop. With only the first one cleared, s_veEnabled would keep the old choice.
// The lists are refilled in place at the next use, so iterators into a list from sList must not be
// kept across this call.
void CSePa_MaskDescription::sSetTexturesOfferedForTests(bool bOffered)
{
    s_bTexturesOffered = bOffered;
    s_bSubTypesInitialised = false;
    s_bEnableInitialised = false;
}

void CSePa_MaskDescription::sInitEnable()
{
    if (s_bEnableInitialised)
        return;
    sInitSubTypes();
    s_veEnabled.clear();
    for (EType type : {eTYPE_STANDARD, eTYPE_COMPOSITE, eTYPE_TEXTURE, eTYPE_3D}) {
        std::vector<ESubType> const& list = sList(type);
        // Caps each type at its maximum, so that an overlong list can't enable a sub-type whose
        // index IsValid would reject. An empty list adds nothing.
        const size_t n = std::min(list.size(), size_t(sMaxSubTypes(type)));
        s_veEnabled.insert(s_veEnabled.end(), list.begin(), list.begin() + std::ptrdiff_t(n));
    }
    s_bEnableInitialised = true;
}

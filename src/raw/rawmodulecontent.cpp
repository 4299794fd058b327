/*
 * Keeps process-wide records of which items, float values, bool values and groups exist in the
 * panel and which are usable at the moment. Each kind has an available and an active list, with a
 * query and a setter for both. The setters only add, so a new round of marking active content has
 * to start with sDeactivateContent(). Available and active are recorded independently: marking
 * something active neither checks nor changes the available list.
 */
#include "rawmodulecontent.h"
#include "logcategories.h"

#include <iostream>

// Defined once for the whole process, so every panel and every caller works on the same lists.
QVector<CRawModuleGroupData::EItem> CRawModuleContentManagement::vAVAILABLE_ITEMS;
QVector<CRawModuleGroupData::EItem> CRawModuleContentManagement::vACTIVE_ITEMS;
QVector<SRawModuleData::EValueFloat> CRawModuleContentManagement::vAVAILABLE_FLOAT_VALUES;
QVector<SRawModuleData::EValueBool> CRawModuleContentManagement::vAVAILABLE_BOOL_VALUES;
QVector<SRawModuleData::EValueFloat> CRawModuleContentManagement::vACTIVE_FLOAT_VALUES;
QVector<SRawModuleData::EValueBool> CRawModuleContentManagement::vACTIVE_BOOL_VALUES;
QVector<int> CRawModuleContentManagement::vAVAILABLE_GROUPS;
QVector<int> CRawModuleContentManagement::vACTIVE_GROUPS;

namespace
{

// Keeps the first position of an element and ignores repeats: adding 3, 5, 3 leaves 3, 5. The
// sizes can therefore serve as counts in sDBG_ContentStatus(). Each call searches the whole list,
// which suits short ones.
template <typename T> void addOnce(QVector<T>& set, T element)
{
    if (!set.contains(element))
        set.append(element);
}

} // namespace

// Anything never marked is simply not available; there is no error case.
bool CRawModuleContentManagement::sIsItemAvailable(CRawModuleGroupData::EItem item)
{
    return vAVAILABLE_ITEMS.contains(item);
}

bool CRawModuleContentManagement::sIsItemActive(CRawModuleGroupData::EItem item)
{
    return vACTIVE_ITEMS.contains(item);
}

// The enum type of the argument selects the list, here and in the setters: a float value and a
// bool value with the same number are separate entries.
bool CRawModuleContentManagement::sIsValueAvailable(SRawModuleData::EValueFloat value)
{
    return vAVAILABLE_FLOAT_VALUES.contains(value);
}

bool CRawModuleContentManagement::sIsValueActive(SRawModuleData::EValueFloat value)
{
    return vACTIVE_FLOAT_VALUES.contains(value);
}

bool CRawModuleContentManagement::sIsValueAvailable(SRawModuleData::EValueBool value)
{
    return vAVAILABLE_BOOL_VALUES.contains(value);
}

bool CRawModuleContentManagement::sIsValueActive(SRawModuleData::EValueBool value)
{
    return vACTIVE_BOOL_VALUES.contains(value);
}

// Groups are plain integers, so any number may be asked for; an unknown one gives false.
bool CRawModuleContentManagement::sIsGroupAvailable(int group) { return vAVAILABLE_GROUPS.contains(group); }

bool CRawModuleContentManagement::sIsGroupActive(int group) { return vACTIVE_GROUPS.contains(group); }

void CRawModuleContentManagement::sSetItemAvailable(CRawModuleGroupData::EItem item)
{
    addOnce(vAVAILABLE_ITEMS, item);
}

// May be called again for the same item without effect, so callers need not ask sIsItemActive()
// first.
void CRawModuleContentManagement::sSetItemActive(CRawModuleGroupData::EItem item) { addOnce(vACTIVE_ITEMS, item); }

void CRawModuleContentManagement::sSetValueAvailable(SRawModuleData::EValueFloat value)
{
    addOnce(vAVAILABLE_FLOAT_VALUES, value);
}

void CRawModuleContentManagement::sSetValueActive(SRawModuleData::EValueFloat value)
{
    addOnce(vACTIVE_FLOAT_VALUES, value);
}

void CRawModuleContentManagement::sSetValueAvailable(SRawModuleData::EValueBool value)
{
    addOnce(vAVAILABLE_BOOL_VALUES, value);
}

void CRawModuleContentManagement::sSetValueActive(SRawModuleData::EValueBool value)
{
    addOnce(vACTIVE_BOOL_VALUES, value);
}

// The number is stored as given, without comparing it with iGROUP_COUNT.
void CRawModuleContentManagement::sSetGroupAvailable(int group) { addOnce(vAVAILABLE_GROUPS, group); }

void CRawModuleContentManagement::sSetGroupActive(int group) { addOnce(vACTIVE_GROUPS, group); }

// Has to run before the content for another series is marked. Otherwise entries of the previous
// series would remain active, as no setter removes any. All four lists are emptied together so
// that no group stays active beside items that are not.
void CRawModuleContentManagement::sDeactivateContent()
{
    vACTIVE_ITEMS.clear();
    vACTIVE_FLOAT_VALUES.clear();
    vACTIVE_BOOL_VALUES.clear();
    vACTIVE_GROUPS.clear();
}

// Available sizes are set against the fixed totals, active sizes against the available ones: with
// 40 items available and 12 of them active, the second line ends in "12/40". The pairs are
// printed, not divided, so empty lists just give "0/0".
void CRawModuleContentManagement::sDBG_ContentStatus()
{
    const char* const prefix = "CRawModuleContentManagement() -> ";
    // Written as one log record with line breaks inside, so the eight lines stay together; the
    // prefix is repeated because only the first would have it otherwise.
    zoInfo(lcRaw).noquote().nospace() << prefix << "Available items: " << vAVAILABLE_ITEMS.size() << "/"
                                      << CRawModuleGroupData::iITEM_COUNT << "\n"
                                      << prefix << "Active items: " << vACTIVE_ITEMS.size() << "/"
                                      << vAVAILABLE_ITEMS.size() << "\n"
                                      << prefix << "Available float-values: " << vAVAILABLE_FLOAT_VALUES.size() << "/"
                                      << SRawModuleData::iFLOAT_COUNT << "\n"
                                      << prefix << "Active float-values: " << vACTIVE_FLOAT_VALUES.size() << "/"
                                      << vAVAILABLE_FLOAT_VALUES.size() << "\n"
                                      << prefix << "Available bool-values: " << vAVAILABLE_BOOL_VALUES.size() << "/"
                                      << SRawModuleData::iBOOL_COUNT << "\n"
                                      << prefix << "Active bool-values: " << vACTIVE_BOOL_VALUES.size() << "/"
                                      << vAVAILABLE_BOOL_VALUES.size() << "\n"
                                      << prefix << "Available groups: " << vAVAILABLE_GROUPS.size() << "/"
                                      << CRawModuleGroupData::iGROUP_COUNT << "\n"
                                      << prefix << "Active groups: " << vACTIVE_GROUPS.size() << "/"
                                      << vAVAILABLE_GROUPS.size();
}

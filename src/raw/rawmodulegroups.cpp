/*
 * Fills the ten lists of panel items from one compact number table and answers queries on them.
 * The constructor expands the table through AppendItem and then marks the groups that have entries
 * as available in CRawModuleContentManagement. A group number indexes the name list, the table and
 * the stored lists alike, so the three must keep the same order. Group numbers and positions out
 * of range give neutral results instead of an access outside the arrays.
 */
#include "rawmodulegroups.h"
#include "logcategories.h"

#include "rawmodulecontent.h"

#include "ZT_Global.h"

#include <QCoreApplication>

#include <initializer_list>
#include <iostream>

namespace
{

// Marked here for the translation tools and translated in sGetGroupName; the context there must be
// the same, or the lookup fails and the German source text is returned.
const char* const kGroupNames[CRawModuleGroupData::iGROUP_COUNT] = {
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißabgleich"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Entrauschen / Schärfen"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbbalance"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Belichtung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Detail"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Palette"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verzeichnung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "FX"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Allgemein"),
};

// Needs static lifetime because GetGroup returns a reference to it.
const QVector<CRawModuleGroupData::SItem> kNoEntries;

} // namespace

CRawModuleGroupData::CRawModuleGroupData(QObject* parent) : QObject(parent)
{
    InitGroups();
    for (int i = 0; i < iGROUP_COUNT; ++i)
        if (!m_aGroups[size_t(i)].isEmpty())
            CRawModuleContentManagement::sSetGroupAvailable(i);
}

CRawModuleGroupData::~CRawModuleGroupData()
{
    zoInfo(lcRaw).noquote().nospace() << "CRawModuleGroupData::~CRawModuleGroupData";
}

// Appends without clearing, so a second call would double the entries.
void CRawModuleGroupData::InitGroups()
{
    // A control entry is its item number, a spacer entry "-h" (height h).
    static const std::initializer_list<int> table[iGROUP_COUNT] = {
        {0, -15, 4},
        {5, -15, 6, -15, 7, 8, 9, 10, 11, -15, 12},
        {13, 14, 15, -15, 16, 17, 18, 19, -15, 20, 21, 22, 23},
        {24, 25, -15, 26, 27, 28, 29, -15, 30, 31, -15, 32, 33, -15, 34, 35},
        {36, -5, 37, 38, 39, -20, 40, -5, 41, 42, 43},
        {44, 45, 46, 47, -15, 48, 49, 50, 51, -15, 52, 53, 54, -15, 55},
        {56, 57, 58, 59, 60, 61, 62, 63},
        {-10, 64, -15, 65, -15, 66, 68, 69, 70, 71, -15, 72, 73, 74, 75, -15, 76, -15, 77, 78, -20, 79},
        {80, 81, -15, 82, 83, -15, 84, 85, -15, 86, 87, 88, 89},
        {-15, 90},
    };
    // Group 0, {0, -15, 4}, becomes item 0, a spacer of height 15 and item 4. Since 0 is a
    // control, a spacer of height 0 cannot be written.
    for (int g = 0; g < iGROUP_COUNT; ++g)
        for (const int entry : table[g])
            AppendItem(g, entry < 0 ? SItem{eITEM_SPACER, -entry} : SItem{EItem(entry), -1});
}

void CRawModuleGroupData::AppendItem(int group, const SItem& entry)
{
    if (!Helper::MathIsIndexValid(group, iGROUP_COUNT))
        return;
    m_aGroups[size_t(group)].append(entry);
}

QString CRawModuleGroupData::sGetGroupName(int group)
{
    if (!Helper::MathIsIndexValid(group, iGROUP_COUNT))
        return QString::fromLatin1(Helper::pcUNKNOWN);
    return QCoreApplication::translate("CRawModuleGroupData", kGroupNames[group]);
}

const QVector<CRawModuleGroupData::SItem>& CRawModuleGroupData::GetGroup(int group) const
{
    if (!Helper::MathIsIndexValid(group, iGROUP_COUNT))
        return kNoEntries;
    return m_aGroups[size_t(group)];
}

CRawModuleGroupData::SItem CRawModuleGroupData::GetItem(int group, int position) const
{
    const QVector<SItem>& entries = GetGroup(group);
    // Positions count spacers too. A bad group arrives here as an empty list, so this one check
    // covers both arguments.
    if (!Helper::MathIsIndexValid(position, int(entries.size())))
        return SItem{};
    return entries[position];
}

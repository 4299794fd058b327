// Which control items, adjustment values and groups the RAW adjustment panel
// has ("available": a control was created) and which of them can be used for
// the series now loaded ("active"). Process-wide sets, GUI thread only: the
// panel fills them, the group selector and the profile files consult them.
#pragma once

#include "rawmoduledata.h"
#include "rawmodulegroups.h"

#include <QObject>
#include <QVector>

class CRawModuleContentManagement : public QObject
{
    Q_OBJECT

public:
    explicit CRawModuleContentManagement(QObject* parent = nullptr) : QObject(parent) {}

    static bool sIsItemAvailable(CRawModuleGroupData::EItem item);
    static bool sIsItemActive(CRawModuleGroupData::EItem item);
    static bool sIsValueAvailable(SRawModuleData::EValueFloat value);
    static bool sIsValueActive(SRawModuleData::EValueFloat value);
    static bool sIsValueAvailable(SRawModuleData::EValueBool value);
    static bool sIsValueActive(SRawModuleData::EValueBool value);
    static bool sIsGroupAvailable(int group);
    static bool sIsGroupActive(int group);

    // Each adds the element unless the set already holds it.
    static void sSetItemAvailable(CRawModuleGroupData::EItem item);
    static void sSetItemActive(CRawModuleGroupData::EItem item);
    static void sSetValueAvailable(SRawModuleData::EValueFloat value);
    static void sSetValueActive(SRawModuleData::EValueFloat value);
    static void sSetValueAvailable(SRawModuleData::EValueBool value);
    static void sSetValueActive(SRawModuleData::EValueBool value);
    static void sSetGroupAvailable(int group);
    static void sSetGroupActive(int group);

    // Empties the four active sets; the available ones only ever grow.
    static void sDeactivateContent();
    // Eight lines "available/total" and "active/available" to standard output.
    static void sDBG_ContentStatus();

    // In insertion order, without duplicates; empty at program start.
    static QVector<CRawModuleGroupData::EItem> vAVAILABLE_ITEMS;
    static QVector<CRawModuleGroupData::EItem> vACTIVE_ITEMS;
    static QVector<SRawModuleData::EValueFloat> vAVAILABLE_FLOAT_VALUES;
    static QVector<SRawModuleData::EValueBool> vAVAILABLE_BOOL_VALUES;
    static QVector<SRawModuleData::EValueFloat> vACTIVE_FLOAT_VALUES;
    static QVector<SRawModuleData::EValueBool> vACTIVE_BOOL_VALUES;
    static QVector<int> vAVAILABLE_GROUPS;
    static QVector<int> vACTIVE_GROUPS;
};

// The description tables from which the RAW adjustment panel generates its
// sliders, spin boxes and check boxes: per control its item, the value it
// edits, the integer range and default it shows, its texts and the smallest
// picture it is usable for. Built once per dialog, read-only afterwards.
#pragma once

#include "rawmodulecontent.h"
#include "rawmoduledata.h"
#include "rawmodulegroups.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>

struct SRawModuleValueDescBase {
    SRawModuleValueDescBase() = default;
    SRawModuleValueDescBase(CRawModuleGroupData::EItem item, int minimumSize) : eItem(item), iMinimumSize(minimumSize)
    {
    }
    virtual ~SRawModuleValueDescBase() = default;
    SRawModuleValueDescBase(const SRawModuleValueDescBase&) = default;
    SRawModuleValueDescBase& operator=(const SRawModuleValueDescBase&) = default;

    // Marks the edited value active for the loaded series; nothing for
    // descriptions without a value (spacers, custom controls).
    virtual void SetValueActive() const {}

    CRawModuleGroupData::EItem eItem = CRawModuleGroupData::EItem(-1);
    // Pixels that width and height of the series must both reach; 0 or less: no limit.
    int32_t iMinimumSize = -1;
};

template <typename E> struct SRawModuleValueDesc : SRawModuleValueDescBase {
    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(CRawModuleGroupData::EItem item, int minimumSize, E value)
        : SRawModuleValueDescBase(item, minimumSize), eValue(value)
    {
    }
    void SetValueActive() const override;

    E eValue = E(-1);
};

template <typename E> void SRawModuleValueDesc<E>::SetValueActive() const
{
    CRawModuleContentManagement::sSetValueActive(eValue);
}

using SRawModuleValueFloatDescBase = SRawModuleValueDesc<SRawModuleData::EValueFloat>;
using SRawModuleValueBoolDescBase = SRawModuleValueDesc<SRawModuleData::EValueBool>;

struct SRawModuleValueFloatDesc : SRawModuleValueFloatDescBase {
    SRawModuleValueFloatDesc() = default;
    SRawModuleValueFloatDesc(const SRawModuleValueFloatDescBase& value, int minimum, int maximum, int defaultValue)
        : SRawModuleValueFloatDescBase(value), iMinimum(minimum), iMaximum(maximum), iDefault(defaultValue)
    {
    }
    int GetDefault() const { return iDefault; }
    // The default's position within minimum..maximum, 0..1 (0 for an empty range).
    float GetDefaultRel() const;

    int32_t iMinimum = 0;
    int32_t iMaximum = 0;
    int32_t iDefault = 0;
};

struct SRawModuleValueBoolDesc : SRawModuleValueBoolDescBase {
    SRawModuleValueBoolDesc() = default;
    SRawModuleValueBoolDesc(const SRawModuleValueBoolDescBase& value, bool defaultValue)
        : SRawModuleValueBoolDescBase(value), bDefault(defaultValue)
    {
    }
    bool GetDefault() const { return bDefault; }

    bool bDefault = false;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc {
    SRawModuleSliderDesc() = default;
    // The gradient stops come fifth among the texts here but are stored first.
    SRawModuleSliderDesc(const SRawModuleValueFloatDescBase& value, int minimum, int maximum, int defaultValue,
                         const QString& title, const QString& left, const QString& right, const QString& unit,
                         const QString& gradient, const QString& tooltip)
        : SRawModuleValueFloatDesc(value, minimum, maximum, defaultValue), strGradient(gradient), strTitle(title),
          strLeft(left), strRight(right), strUnit(unit), strTooltip(tooltip)
    {
    }

    QString strGradient;
    QString strTitle;
    QString strLeft;
    QString strRight;
    QString strUnit;
    QString strTooltip;
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc {
    SRawModuleSpinBoxDesc() = default;
    SRawModuleSpinBoxDesc(const SRawModuleValueFloatDescBase& value, int minimum, int maximum, int defaultValue,
                          const QString& styleSheet, const QString& tooltip)
        : SRawModuleValueFloatDesc(value, minimum, maximum, defaultValue), strStyleSheet(styleSheet),
          strTooltip(tooltip)
    {
    }

    QString strStyleSheet;
    QString strTooltip;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc {
    SRawModuleCheckBoxDesc() = default;
    SRawModuleCheckBoxDesc(const SRawModuleValueBoolDescBase& value, bool defaultValue, const QString& title,
                           const QString& tooltip)
        : SRawModuleValueBoolDesc(value, defaultValue), strTitle(title), strTooltip(tooltip)
    {
    }

    QString strTitle;
    QString strTooltip;
};

struct SRawModuleSpacerDesc : SRawModuleValueDescBase {
    using SRawModuleValueDescBase::SRawModuleValueDescBase;
};

struct SRawModuleCustomControlDesc : SRawModuleValueDescBase {
    using SRawModuleValueDescBase::SRawModuleValueDescBase;
};

// A fixed table of descriptions; an index outside it yields the fallback,
// whose item and value are -1 and so match no control and no value.
template <typename D> class CRawModuleDescContainer : public QObject
{
public:
    explicit CRawModuleDescContainer(QObject* parent = nullptr) : QObject(parent) {}

    int GetCount() const { return int(m_vDescs.size()); }
    const D& GetDesc(int index) const { return index >= 0 && index < GetCount() ? m_vDescs[index] : m_Fallback; }

protected:
    void Append(const D& desc) { m_vDescs.append(desc); }

private:
    D m_Fallback;
    QVarLengthArray<D, 256> m_vDescs;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc>
{
public:
    explicit CRawModuleSliderDescContainer(QObject* parent = nullptr);
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc>
{
public:
    explicit CRawModuleSpinBoxDescContainer(QObject* parent = nullptr);
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc>
{
public:
    explicit CRawModuleCheckBoxDescContainer(QObject* parent = nullptr);
};

// The three tables of the dialog, built in this order.
class CRawModuleValueContainer : public QObject
{
    Q_OBJECT

public:
    explicit CRawModuleValueContainer(QObject* parent = nullptr);

    const CRawModuleSliderDescContainer& GetSliderDescs() const { return m_Sliders; }
    const CRawModuleSpinBoxDescContainer& GetSpinBoxDescs() const { return m_SpinBoxes; }
    const CRawModuleCheckBoxDescContainer& GetCheckBoxDescs() const { return m_CheckBoxes; }

private:
    CRawModuleSliderDescContainer m_Sliders;
    CRawModuleSpinBoxDescContainer m_SpinBoxes;
    CRawModuleCheckBoxDescContainer m_CheckBoxes;
};

// The generated controls of the RAW adjustment panel: a toolkit widget welded
// to a copy of the description it was made from and to a small record of
// identifier, group and activity. GUI thread only.
#pragma once

#include "GUI_CheckBox.h"
#include "GUI_Slider.h"
#include "GUI_SpinBox.h"
#include "logcategories.h"
#include "rawmoduledescriptions.h"

#include <QVarLengthArray>
#include <QWidget>

#include <iostream>
#include <utility>

class CRawModuleControls;
class QAbstractButton;
namespace GUI
{
class CPushButton;
}

// Tooltips of the panel: the translated key as a rich-text heading.
inline QString RawModuleTooltip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

// Bookkeeping of every generated control; deliberately without virtuals, so
// that the panel can hold controls of all widget types through it.
class CRawModuleControlBase
{
public:
    // Takes the next identifier of the class-wide counter, then stores group and activity.
    void Construct(int iGroup, bool bActive);

    bool IsActive() const { return m_bActive; }
    void SetActive(bool bActive) { m_bActive = bActive; }
    int GetId() const { return m_iId; }
    int GetGroup() const { return m_iGroup; }

    // Handed out once per control and never reset, so identifiers stay unique
    // across dialogs.
    static int g_iId;

protected:
    bool m_bActive = false;
    int m_iId = -1;
    int m_iGroup = -1;
};

template <typename W, typename D> class CRawModuleControl : public W, public CRawModuleControlBase
{
public:
    template <typename... A>
    CRawModuleControl(int iGroup, const D& desc, A&&... widgetArgs) : W(std::forward<A>(widgetArgs)...), m_Desc(desc)
    {
        Construct(iGroup, false);
    }

    const D& GetDesc() const { return m_Desc; }

    // Opening a group shows every widget of its hide list; an inactive
    // control must stay hidden all the same.
    void setVisible(bool bVisible) override
    {
        if (bVisible && !m_bActive) {
            zoInfo(lcRaw).noquote().nospace()
                << "CRawModuleControl::setVisible() -> Hide control " << m_iId << " since it's not active.";
            bVisible = false;
        }
        W::setVisible(bVisible);
    }

protected:
    D m_Desc;
};

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSlider(QWidget* pParent, int iGroup, const SRawModuleSliderDesc& desc);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleSpinBox(QWidget* pParent, int iGroup, const SRawModuleSpinBoxDesc& desc);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleCheckBox(QWidget* pParent, int iGroup, const SRawModuleCheckBoxDesc& desc);
};

// An empty widget of fixed height above a run of controls; it is only needed
// while every control of its run is active.
class CRawModuleControlSpacer : public CRawModuleControl<QWidget, SRawModuleSpacerDesc>
{
    Q_OBJECT
public:
    CRawModuleControlSpacer(CRawModuleControls* pPanel, int iGroup, const SRawModuleSpacerDesc& desc);

    void AddControl(int iId) { m_vControls.append(iId); }
    const QVarLengthArray<int, 256>& GetControls() const { return m_vControls; }

    using CRawModuleControlBase::SetActive;
    // Active unless one of the collected controls that still exists is inactive.
    void SetActive();

private:
    CRawModuleControls* m_pPanel;
    QVarLengthArray<int, 256> m_vControls;
};

// The hand-made controls of the panel (colour picker, grid, rotate picker).
class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc>
{
    Q_OBJECT
public:
    CRawModuleCustomControl(CRawModuleControls* pPanel, int iGroup, const SRawModuleCustomControlDesc& desc);

    // Back to the state of a freshly shown dialog.
    virtual void Init() = 0;
    // Follows the dialog's record (and the control's own state).
    virtual void Update() = 0;

protected:
    // A flat button of the pickers with a theme icon and a panel tooltip.
    GUI::CPushButton* MakeButton(const char* pcIcon, const QString& strTooltip, bool bCheckable, int iWidth,
                                 int iHeight);
    // An empty widget of that width and no height.
    QWidget* MakeGap(int iWidth);
    // Brings a pick button in line with the picking state without a toggle
    // report; true when the call came from the button itself (the user's click).
    bool AlignPickButton(QAbstractButton* pButton, bool bState);
};

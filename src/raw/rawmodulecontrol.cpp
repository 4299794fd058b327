/*
 * Supplies the common parts of the panel's controls: numbering them, building them from their
 * descriptions and giving custom controls small helpers for buttons and gaps. Spacers hold the ids
 * of other controls and look these up through the panel to decide whether they are needed.
 */
#include "rawmodulecontrol.h"
#include "logcategories.h"

#include "GUI_PushButton.h"
#include "rawmodulecontrols.h"

#include <QIcon>
#include <QSignalBlocker>

int CRawModuleControlBase::g_iId = 0;

void CRawModuleControlBase::Construct(int iGroup, bool bActive)
{
    // Ids count up from 0 across all panels. A second call for the same control would give it a
    // new id, and lookups by the old one would no longer find it.
    m_iId = g_iId++;
    m_iGroup = iGroup;
    m_bActive = bActive;
}

CRawModuleSlider::CRawModuleSlider(QWidget* pParent, int iGroup, const SRawModuleSliderDesc& desc)
    : CRawModuleControl(iGroup, desc, pParent, desc.strTitle, desc.strLeft, desc.strRight, desc.strUnit, desc.iMinimum,
                        desc.iMaximum, 40)
{
}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget* pParent, int iGroup, const SRawModuleSpinBoxDesc& desc)
    : CRawModuleControl(iGroup, desc, pParent, desc.iMinimum, desc.iMaximum)
{
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget* pParent, int iGroup, const SRawModuleCheckBoxDesc& desc)
    : CRawModuleControl(iGroup, desc, pParent)
{
    setText(desc.strTitle);
}

CRawModuleControlSpacer::CRawModuleControlSpacer(CRawModuleControls* pPanel, int iGroup,
                                                 const SRawModuleSpacerDesc& desc)
    : CRawModuleControl(iGroup, desc, pPanel), m_pPanel(pPanel)
{
}

// Active only if no listed control is inactive, so the controls' states must be settled first.
// With ids 4, 5, 6 and 5 inactive, the search stops at 5. Ids that are not found are passed over,
// and an empty list leaves the spacer active.
void CRawModuleControlSpacer::SetActive()
{
    for (const int id : m_vControls) {
        const CRawModuleControlBase* control = m_pPanel ? m_pPanel->FindControlPrivate(id) : nullptr;
        if (control && !control->IsActive()) {
            zoInfo(lcRaw).noquote().nospace()
                << "CRawModuleControlSpacer::SetActive -> Spacer " << m_iId << " is not needed.";
            SetActive(false);
            return;
        }
    }
    SetActive(true);
}

CRawModuleCustomControl::CRawModuleCustomControl(CRawModuleControls* pPanel, int iGroup,
                                                 const SRawModuleCustomControlDesc& desc)
    : CRawModuleControl(iGroup, desc, pPanel)
{
}

GUI::CPushButton* CRawModuleCustomControl::MakeButton(const char* pcIcon, const QString& strTooltip, bool bCheckable,
                                                      int iWidth, int iHeight)
{
    auto* button = new GUI::CPushButton(this, false);
    button->setFixedSize(iWidth, iHeight);
    button->setFlat(true);
    // An icon missing from the theme gives an empty one, leaving a button without a picture.
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(pcIcon), QIcon()));
    button->setCheckable(bCheckable);
    button->setChecked(false);
    button->setToolTip(RawModuleTooltip(strTooltip));
    return button;
}

QWidget* CRawModuleCustomControl::MakeGap(int iWidth)
{
    auto* gap = new QWidget(this);
    // The height of 0 keeps the gap from affecting the height of the row.
    gap->setFixedSize(iWidth, 0);
    return gap;
}

// Returns true only if the running slot was triggered by this button. After a click the button
// already has the new state, so nothing is set and the result is true. A state relayed from
// elsewhere is set silently and gives false. The button must not be null.
bool CRawModuleCustomControl::AlignPickButton(QAbstractButton* pButton, bool bState)
{
    if (pButton->isChecked() != bState) {
        // Without the blocker, setChecked() would emit toggled and re-enter the slot with the
        // button as sender, making a relayed state look like a click.
        const QSignalBlocker block(pButton);
        pButton->setChecked(bState);
    }
    return sender() == pButton;
}

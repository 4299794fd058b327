// The row of category buttons of the RAW adjustment dialog: one button for
// all groups, one per control group that has controls. It chooses which group
// the control panel shows, hides the buttons of groups the loaded series
// cannot use, and marks the groups holding changed values.
#pragma once

#include "GUI_SectionFrame.h"

#include <QVarLengthArray>

class CRawModuleGroupButton;

class CRawModuleSelector : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleSelector(QWidget* pParent);

    // All groups selected, buttons shown or hidden; each time the dialog is shown.
    void Init();
    void EnableSelectors();
    // The modified marks, from the control panel.
    void Update();

    const QVarLengthArray<CRawModuleGroupButton*, 256>& GetButtons() const { return m_vButtons; }
    // The theme icon of a group's button (-1: all groups); empty outside the groups.
    static QString sGetIconName(int iGroup);

signals:
    void SigGroupSelected(int iGroup);

public slots:
    void OnSelection(int iGroup);

private:
    QVarLengthArray<CRawModuleGroupButton*, 256> m_vButtons;
};

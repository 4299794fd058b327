// A collapsible group of the RAW adjustment panel and the selector button
// that stands for one group (or for all of them), each knowing its number.
#pragma once

#include "GUI_PushButton.h"
#include "hdrcollapsible.h"

class CRawModuleGroup : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget* pParent) : HDRCollapsible(pParent) {}

    int GetGroup() const { return m_iGroup; }
    void SetGroup(int iGroup) { m_iGroup = iGroup; }

private:
    int m_iGroup = -1;
};

class CRawModuleGroupButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    explicit CRawModuleGroupButton(QWidget* pParent) : GUI::CPushButton(pParent, false) {}

    // -1: the button that selects all groups.
    int GetGroup() const { return m_iGroup; }
    void SetGroup(int iGroup) { m_iGroup = iGroup; }

private:
    int m_iGroup = -1;
};

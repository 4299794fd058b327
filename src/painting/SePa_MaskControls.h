// The editor's mask panel. Until the full panel with its per-type pages and
// mask operations is built it lists the offered masks: a click selects one, its
// check box switches the mask's effect on or off; the undo key restores the
// selected mask.
#pragma once

#include "SePa_ControlBase.h"
#include "SePa_MaskDescription.h"
#include "SePa_ScrollArea.h"

#include <QColor>

class CShortcutHelper;
class CSePa_TypeControlStack;
class QListWidget;
class QListWidgetItem;

class CSePa_MaskControls : public CSePa_ControlBase<CSePa_ScrollArea>
{
    Q_OBJECT

public:
    explicit CSePa_MaskControls(CSelectivePainter* pSelectivePainter);

    void Update(quint32 uiFlags);
    void CreateShortcuts(CShortcutHelper* pHelper);
    QListWidget* MaskList() const { return m_pList; }
    // Selects the mask in the list as a click would.
    void SelectMask(CSePa_MaskDescription const& mask);

signals:
    void SigStopPainting();
    void SigSelected(CSePa_MaskDescription const& mask);
    void SigUpdate(quint32 uiFlags);
    void SigSelectTexture(int iTextureIdx);
    void SigOpenColorWheel(int iColorId, QColor colCurrent);

public slots:
    void TXT_OnSelect(int iTextureIdx);
    void OnImageEntered();
    void OnUndo();

private:
    void OnItemChanged(QListWidgetItem* pItem);
    void OnCurrentRowChanged(int iRow);

    QListWidget* m_pList = nullptr;
    CSePa_TypeControlStack* m_pTypeStack = nullptr;
    QList<CSePa_MaskDescription> m_Masks;
    bool m_bFilling = false;
};

#include "SePa_MaskControls.h"

#include "SePa_MaskContainer.h"
#include "SePa_Painter.h"
#include "SePa_TypeControlStack.h"
#include "cselectivepainter.h"

#include "cshortcuthelper.h"

#include <QListWidget>
#include <QShortcut>
#include <QVBoxLayout>

#include <iostream>

namespace
{
using D = CSePa_MaskDescription;
}

CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter* pSelectivePainter)
    : CSePa_ControlBase<CSePa_ScrollArea>(pSelectivePainter)
{
    setFixedWidth(350);
    setWidgetResizable(true);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    m_pList = new QListWidget(content);
    layout->addWidget(m_pList);
    m_pTypeStack = new CSePa_TypeControlStack(content);
    layout->addWidget(m_pTypeStack);
    setWidget(content);
    for (D::EType type : {D::eTYPE_STANDARD, D::eTYPE_COMPOSITE})
        for (unsigned int i = 0; i < unsigned(D::sMaxSubTypes(type)); ++i)
            if (D::sIsOffered(type, i)) {
                const D mask(type, i);
                m_Masks.append(mask);
                auto* item = new QListWidgetItem(tr(qPrintable(mask.NameKey())), m_pList);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
    connect(m_pList, &QListWidget::itemChanged, this, &CSePa_MaskControls::OnItemChanged);
    connect(m_pList, &QListWidget::currentRowChanged, this, &CSePa_MaskControls::OnCurrentRowChanged);
}

void CSePa_MaskControls::Update(quint32)
{
    CSePa_MaskContainer* masks = m_pSelectivePainter->GetMaskContainer();
    m_bFilling = true;
    for (int row = 0; row < m_Masks.size(); ++row) {
        const bool active = masks->IsCreated() && masks->GetBufferParam(m_Masks[row]).bActive;
        m_pList->item(row)->setCheckState(active ? Qt::Checked : Qt::Unchecked);
    }
    m_pList->setCurrentRow(int(m_Masks.indexOf(masks->GetSelectedMask())));
    m_bFilling = false;
    CSePa_ControlBase<CSePa_ScrollArea>::Update();
}

void CSePa_MaskControls::SelectMask(CSePa_MaskDescription const& mask)
{
    const int row = int(m_Masks.indexOf(mask));
    if (row >= 0)
        m_pList->setCurrentRow(row);
}

void CSePa_MaskControls::OnCurrentRowChanged(int iRow)
{
    if (m_bFilling || iRow < 0 || iRow >= m_Masks.size())
        return;
    m_pTypeStack->SetCurrentIndex(int(m_Masks[iRow].eType));
    emit SigStopPainting();
    emit SigSelected(m_Masks[iRow]);
}

void CSePa_MaskControls::OnItemChanged(QListWidgetItem* pItem)
{
    if (m_bFilling)
        return;
    const int row = m_pList->row(pItem);
    CSePa_MaskContainer* masks = m_pSelectivePainter->GetMaskContainer();
    if (row < 0 || row >= m_Masks.size() || !masks->IsInitialised())
        return;
    masks->GetBufferParam(m_Masks[row]).bActive = pItem->checkState() == Qt::Checked;
    m_pSelectivePainter->GetPainter()->CalcResult(SSePa_Brush());
    emit SigUpdate(0x01);
}

void CSePa_MaskControls::OnUndo()
{
    CSePa_MaskContainer* masks = m_pSelectivePainter->GetMaskContainer();
    if (!masks->IsInitialised() || !masks->CopyUndoToSelectedMask())
        return;
    masks->RefreshSelectedMaskImage();
    m_pSelectivePainter->GetPainter()->CalcResult(SSePa_Brush());
    emit SigUpdate(0x01);
}

void CSePa_MaskControls::TXT_OnSelect(int) {}

void CSePa_MaskControls::OnImageEntered() {}

void CSePa_MaskControls::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    if (QShortcut* s = pHelper->CreateShortcut(this, QStringLiteral("undo")))
        connect(s, &QShortcut::activated, this, &CSePa_MaskControls::OnUndo);
}

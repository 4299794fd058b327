#include "cselectivepainter.h"

#include "pendingslot.h"

CSelectivePainter::CSelectivePainter(QWidget* parent) : QDialog(parent)
{
    m_Data.iBrushPosX = m_Data.iBrushPosY = -1;
    for (int& slot : m_Data.iTextureIndex)
        slot = -1;
}

void CSelectivePainter::CreateShortcuts(CShortcutHelper*) { ZO_PENDING_SLOT(); }

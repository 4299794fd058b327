#include "rawmoduleimage.h"

#include <QPalette>

CRawModuleImage::CRawModuleImage(QWidget* pParent) : QWidget(pParent)
{
    setMinimumSize(400, 300);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    setPalette(p);
}

void CRawModuleImage::OnPickColor(bool bState)
{
    if (bState)
        m_eMode = eMODE_PICK_COLOR;
    else if (m_eMode == eMODE_PICK_COLOR)
        m_eMode = eMODE_NONE;
}

void CRawModuleImage::OnPickRotate(bool bState)
{
    if (bState)
        m_eMode = eMODE_PICK_ROTATE;
    else if (m_eMode == eMODE_PICK_ROTATE)
        m_eMode = eMODE_NONE;
}

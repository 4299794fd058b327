#include "HDRCropWindow.h"

#include "HDRCropLabel.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

CCropWindow::CCropWindow(QWidget* parent, int iHandleSize)
    : GUI::CDialog(parent), m_iHandleSize(std::max(3, iHandleSize)), m_eMode(eMODE_IMAGE)
{
}

void CCropWindow::SetHandleSize(int iHandleSize) { m_iHandleSize = std::max(3, iHandleSize); }

void CCropWindow::DrawText(QPainter& painter, const SCropData& crop)
{
    QPaintDevice* device = painter.device();
    if (!device)
        return;
    const int iWidth = device->width();
    const int iHeight = device->height();
    if (iWidth < 1 || iHeight < 1)
        return;
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, iWidth), Helper::SRange<int>(0, iHeight));
    rect.Set(0, 0, iWidth, iHeight);
    CCropLabel::DrawCaption(painter, rect, crop, false);
}

std::function<SCropResult(CCropWindow::EMode)>& CCropWindow::ShowHook()
{
    static std::function<SCropResult(EMode)> s_hook;
    return s_hook;
}

SCropResult CCropWindow::Show(EMode mode)
{
    if (ShowHook())
        return ShowHook()(mode);
    SCropResult result;
    result.bCancel = false;
    return result;
}

#include "HDRCropWindow.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace
{
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
} // namespace

void SCropData::SRectRel::Set(float left, float top, float right, float bottom)
{
    fLeft = clamp01(left);
    fTop = clamp01(top);
    fRight = clamp01(right);
    fBottom = clamp01(bottom);
}

void CCropWindow::DrawText(QPainter& painter, const SCropData& crop)
{
    static const float kDivisor[3] = {40.0f, 30.0f, 20.0f};
    QPaintDevice* device = painter.device();
    if (!device || device->width() <= 0 || device->height() <= 0)
        return;
    if (crop.eTextSize < SCropData::eTXT_SMALL || crop.eTextSize > SCropData::eTXT_LARGE)
        return;
    const int w = device->width();
    const int h = device->height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font(crop.strFontName);
    font.setPointSizeF(std::max(0.01f, float(std::min(w, h)) / kDivisor[crop.eTextSize]));
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    const int inset = std::max(1, h / 20);
    const QRect area(0, inset, w, std::max(1, h - 2 * inset));
    const Qt::Alignment align = Qt::AlignHCenter | (crop.bIsBottom ? Qt::AlignBottom : Qt::AlignTop);
    painter.drawText(area, int(align), crop.strText);
    painter.restore();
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

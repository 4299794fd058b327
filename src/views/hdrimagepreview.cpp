#include "hdrimagepreview.h"

#include "VX_settings.h"

#include <QPainter>

HDRImagePreview* g_pHDRImagePreview = nullptr;

HDRImagePreview::HDRImagePreview(QWidget* parent) : QWidget(parent) { g_pHDRImagePreview = this; }

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, QToolBar* paintToolBar)
    : QWidget(parent), m_pImageToolBar(imageToolBar), m_pPaintToolBar(paintToolBar)
{
    g_pHDRImagePreview = this;
}

HDRImagePreview::~HDRImagePreview()
{
    if (g_pHDRImagePreview == this)
        g_pHDRImagePreview = nullptr;
}

void HDRImagePreview::SetRadiusText(QString text)
{
    m_sRadiusText = std::move(text);
    update();
}

void HDRImagePreview::SetPixmap(QPixmap const& pixmap)
{
    m_Pixmap = pixmap;
    m_bIsHistogram = false;
    update();
}

void HDRImagePreview::SetIsHistogram(bool on)
{
    if (m_bIsHistogram != on)
        FitToScreen();
    m_bIsHistogram = on;
}

void HDRImagePreview::SetRefreshButtonEnabled(bool on)
{
    m_bRefreshEnabled = on;
    update();
}

void HDRImagePreview::FitToScreen()
{
    m_bFit = true;
    update();
}

void HDRImagePreview::actualSizeClicked()
{
    m_bFit = false;
    update();
}

void HDRImagePreview::updateFrameColor(bool on)
{
    m_bFrameColor = on;
    update();
}

void HDRImagePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int background = VX_UI_GetBackgroundColor();
    painter.fillRect(rect(), m_bFrameColor ? QColor(Qt::white) : QColor::fromRgb(QRgb(background)));
    if (m_Pixmap.isNull())
        return;
    QSize size = m_Pixmap.size();
    if (m_bFit)
        size.scale(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_bFit);
    painter.drawPixmap(target, m_Pixmap);
}

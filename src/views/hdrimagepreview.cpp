#include "hdrimagepreview.h"

#include "VX_settings.h"

#include <QPainter>
#include <QPushButton>

#include <iostream>

HDRImagePreview* g_pHDRImagePreview = nullptr;

HDRImagePreview::HDRImagePreview(QWidget* parent) : QWidget(parent) { g_pHDRImagePreview = this; }

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, QToolBar* paintToolBar)
    : QWidget(parent), m_pImageToolBar(imageToolBar), m_pPaintToolBar(paintToolBar)
{
    g_pHDRImagePreview = this;
    const auto button = [this](const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setCheckable(true);
        b->hide();
        return b;
    };
    m_pAdditionalButton = button(tr("Zusatzfunktionen ein-/ausblenden"));
    m_pFitToScreenButton = button(tr("passende Größe"));
    m_pFitToScreenButton->setChecked(m_bFit);
    m_pActualSizeButton = button(tr("Originalgröße"));
    m_pActualSizeButton->setCheckable(false);
    connect(m_pFitToScreenButton, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            FitToScreen();
    });
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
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
    if (m_pFitToScreenButton && m_pFitToScreenButton->isChecked())
        m_pFitToScreenButton->setChecked(false);
    update();
}

void HDRImagePreview::zoomInClicked() { ++m_iZoomInCount; }

void HDRImagePreview::zoomOutClicked() { ++m_iZoomOutCount; }

void HDRImagePreview::fitToScreenClicked()
{
    if (m_pFitToScreenButton && !m_pFitToScreenButton->isChecked())
        m_pFitToScreenButton->setChecked(true);
    FitToScreen();
}

void HDRImagePreview::realTimeModeClicked() { std::cout << "HDRImagePreview::realTimeModeClicked()" << std::endl; }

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

#include "hdrimagepreview.h"

HDRImagePreview* g_pHDRImagePreview = nullptr;

HDRImagePreview::HDRImagePreview(QWidget* parent) : QWidget(parent) { g_pHDRImagePreview = this; }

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

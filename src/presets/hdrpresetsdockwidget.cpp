#include "hdrpresetsdockwidget.h"

#include "hdrmainwindow.h"
#include "hdrpresetgroupbox.h"

#include <QTimer>
#include <QVBoxLayout>

HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;

HDRPresetsDockWidget::HDRPresetsDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_pPreviewTimer(new QTimer(this))
{
    g_pHDRPresetsDockWidget = this;
    m_pPreviewTimer->setSingleShot(true);
    connect(m_pPreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::PreviewTick);
    if (g_pHDRMainWindow) {
        connect(this, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                g_pHDRMainWindow,
                qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRMainWindow::updatePostProcessing));
        connect(this,
                qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
                g_pHDRMainWindow,
                qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRMainWindow::updatePostProcessing));
    }
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

HDRPresetGroupBox* HDRPresetsDockWidget::AddPresetGroupBox(CPostProcessing* preset)
{
    auto* tile = new HDRPresetGroupBox(preset, this, m_pContent);
    m_pLayout->addWidget(tile);
    m_lstPresetGroupBoxes.append(tile);
    return tile;
}

void HDRPresetsDockWidget::StopAllPreviews() { m_pPreviewTimer->stop(); }

void HDRPresetsDockWidget::CreateAllPreviews(bool)
{
    StopAllPreviews();
    resetCalculatedStates();
    m_pPreviewTimer->start(20);
}

void HDRPresetsDockWidget::PreviewTick()
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes) {
        if (tile->m_bCalculated)
            continue;
        tile->m_bCalculated = true;
        emit updatePostProcessing(tile->m_pPostProcessing, tile, true);
        m_pPreviewTimer->start(20);
        return;
    }
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes)
        tile->m_bCalculated = false;
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes)
        tile->SetLabelHighlight(false);
}

// The tile thumbnails: the selected one at once, the others at most two per
// 20 ms tick, the checked category first.
#include "hdrmainwindow.h"
#include "hdrpostprocessinghook.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing.h"

#include <QScrollArea>
#include <QScrollBar>

void HDRPresetsDockWidget::CreateAllPreviews(bool)
{
    StopAllPreviews();
    if (m_vecPresetGroupBoxes.isEmpty())
        return;
    bool anyCurrent = false;
    for (qsizetype i = m_vecPresetGroupBoxes.size() - 1; i >= 0; --i)
        if (m_vecPresetGroupBoxes[i]->m_bCurrent) {
            m_vecPresetGroupBoxes[i]->SetLabelHighlight(true);
            anyCurrent = true;
        }
    if (!anyCurrent)
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
            if (tile->m_bFilterVisible) {
                tile->SetLabelHighlight(true);
                break;
            }
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->m_bPreviewCalculated = false;
    // Asked for from inside a pipeline run (a panel answering an event the run
    // handled): the selected thumbnail waits for the ticks, which wait for the run.
    if (PostProcessing::RunDepth() > 0) {
        m_PreviewTimer.start(20);
        return;
    }
    qsizetype a = 0;
    for (qsizetype i = m_vecPresetGroupBoxes.size() - 1; i >= 0; --i)
        if (m_vecPresetGroupBoxes[i]->IsLabelHighlighted()) {
            a = i;
            break;
        }
    HDRPresetGroupBox* tile = m_vecPresetGroupBoxes[a];
    emit updatePostProcessing(tile->m_pPostProcessing, tile, true);
    tile->m_bPreviewCalculated = true;
    emit updatePostProcessing(tile->m_pPostProcessing, tile, false);
    m_PreviewTimer.start(20);
    if (m_iPendingVerticalScroll >= 0) {
        m_pScrollArea->verticalScrollBar()->setValue(m_iPendingVerticalScroll);
        m_iPendingVerticalScroll = -1;
    }
    if (m_iPendingHorizontalScroll >= 0) {
        m_pScrollArea->horizontalScrollBar()->setValue(m_iPendingHorizontalScroll);
        m_iPendingHorizontalScroll = -1;
    }
}

void HDRPresetsDockWidget::createOnePreview()
{
    ++m_iPreviewBusyCount;
    // A tick never runs the pipeline inside another run: not inside a tick
    // that handles events, not while the main window computes (its guard
    // restarts the timer when it is done).
    const bool reentrant = m_iPreviewBusyCount > 1 || HDRPresetTimerStopHelper::m_uiRefCnt > 0 ||
                           PostProcessing::RunDepth() > 0 || (g_pHDRMainWindow && g_pHDRMainWindow->IsBusy());
    if (!isVisible() || reentrant) {
        --m_iPreviewBusyCount;
        return;
    }
    QString key;
    for (int i = 1; i < m_vecCategoryButtons.size(); ++i)
        if (m_vecCategoryButtons[i]->isChecked())
            key = m_vecCategoryButtons[i]->m_strCategory;
    HDRPresetGroupBox* dropped = nullptr;
    for (const QString& k : {key, QString()}) {
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
            if (tile->m_bPreviewCalculated || tile == dropped || (!k.isEmpty() && !PresetInCategory(tile, k)))
                continue;
            // A dropped thumbnail leaves the tile for a later tick.
            if (tile->UpdatePostProcessingInternal())
                tile->m_bPreviewCalculated = true;
            else
                dropped = tile;
            m_PreviewTimer.start(20);
            break;
        }
    }
    --m_iPreviewBusyCount;
}

void HDRPresetsDockWidget::StopAllPreviews()
{
    const double start = Now();
    m_PreviewTimer.stop();
    // A tick is only running when this is reached from inside it; the wait is bounded.
    while (m_iPreviewBusyCount > 0 && Now() - start < 2000.0) {
    }
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->ClearLabel();
}

void HDRPresetsDockWidget::SetAllPresetsCalculated()
{
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->m_bPreviewCalculated = true;
}

// The main window's answers to the exposure dock's rows: each changes the
// series, then merges again or offers the refresh as the real-time mode says.
#include "exposure.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "options.h"

namespace
{
bool Holds(CExposureSeries* series, CExposure* exposure) { return series && exposure && series->Exists(exposure); }
} // namespace

void HDRMainWindow::MergeIfSeriesChanged()
{
    if (!m_pExposureSeries->HasStateChanged(false))
        return;
    if (COptions::getInstance()->m_bRealTimeMode)
        UpdateHDRForced(true);
    else if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(true);
}

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    if (!Holds(m_pExposureSeries, pExposure))
        return;
    m_pExposureSeries->RememberState();
    pExposure->m_bActive = bActive;
    MergeIfSeriesChanged();
}

void HDRMainWindow::syntheticExposure(CExposure* pExposure)
{
    if (!m_pExposureSeries || (pExposure && !m_pExposureSeries->Exists(pExposure)))
        return;
    m_pExposureSeries->AddSynthetic(pExposure, pExposure ? pExposure->m_fExposureValue : 0.5f, true, false);
    UpdateHDRForced(true);
}

void HDRMainWindow::deleteExposure(CExposure* pExposure)
{
    if (!Holds(m_pExposureSeries, pExposure))
        return;
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->ClearAllWeightColors();
    weightColorSelected(false);
    if (m_pDisplayedExposure == pExposure)
        m_pDisplayedExposure = nullptr;
    m_pExposureSeries->Remove(pExposure, true, false);
    updateExposureDisplay(false, true, false);
    updateDockWidgets(eEXPOSURE_SERIES);
}

void HDRMainWindow::displayExposureColour(CExposure* pExposure)
{
    if (!Holds(m_pExposureSeries, pExposure))
        return;
    // The same view of the same exposure again goes back to the merged picture.
    const bool again = m_pDisplayedExposure == pExposure && m_bDisplayedExposureColour;
    m_pDisplayedExposure = again ? nullptr : pExposure;
    m_bDisplayedExposureColour = true;
    updateExposureDisplay(!again, true, true);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure)
{
    if (!Holds(m_pExposureSeries, pExposure))
        return;
    const bool again = m_pDisplayedExposure == pExposure && !m_bDisplayedExposureColour;
    m_pDisplayedExposure = again ? nullptr : pExposure;
    m_bDisplayedExposureColour = false;
    updateExposureDisplay(!again, true, true);
}

void HDRMainWindow::globalWeightChanged(CExposure* pExposure, float fGlobalWeight)
{
    if (!Holds(m_pExposureSeries, pExposure))
        return;
    // -1 marks a weight set by a preset: the preset stays selected.
    if (pExposure->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock)
        m_pExposureSeriesDock->ResetPresetToIndex(0);
    m_pExposureSeries->RememberState();
    pExposure->m_fGlobalWeight = fGlobalWeight;
    MergeIfSeriesChanged();
}

void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, float fExposureValue)
{
    if (!Holds(m_pExposureSeries, pExposure) || pExposure->m_fExposureValue == fExposureValue)
        return;
    if (pExposure->m_bSynthetic && m_pExposureSeries->m_pMaster)
        pExposure->Synthetic(m_pExposureSeries->m_pMaster, fExposureValue);
    else
        pExposure->ReExpose(fExposureValue);
    pExposure->m_fExposureValue = fExposureValue;
    m_pExposureSeries->UpdateSynthetics();
    UpdateHDRForced(true);
}

void HDRMainWindow::ClearAllSelectedExposureDockStates()
{
    if (m_pExposureSeriesDock && m_pExposureSeries)
        m_pExposureSeriesDock->ClearAllSelectedStates(m_pExposureSeries);
}

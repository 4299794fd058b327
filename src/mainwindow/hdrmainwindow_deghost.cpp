// The merge panel's de-ghosting controls: the hand-painted weights replaced by
// the automatic correction, cleared, or kept while only the merge runs again.
#include "exposure.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"

void HDRMainWindow::DeGhostHDROnly()
{
    if (m_pExposureSeries)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostErase(bool bRecompute)
{
    if (!m_pExposureSeries)
        return;
    m_pExposureSeries->ClearManualWeightmaps();
    if (bRecompute)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostFull(bool bRecompute)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, 0);
        m_pExposureSeries->ClearManualWeightmaps();
        m_pExposureSeries->CalcDeGhostWeights(m_pRAWDevelopmentWindow
                                                  ? m_pRAWDevelopmentWindow->PrepareOptions().m_fDeGhost
                                                  : CExposure::sm_PrepareOptions.m_fDeGhost);
    }
    if (bRecompute)
        operatorUpdatedForced();
}

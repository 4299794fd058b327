// The main window's answers to the exposure dock's rows: each changes the
// series, then merges again or offers the refresh as the real-time mode says.
#include "exposure.h"
#include "exposureseries.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "options.h"

#include <QCheckBox>
#include <QGroupBox>

#include <cmath>
#include <optional>

namespace
{
// Tests that the series still lists the exposure before a handler reads or changes it; a null
// series or exposure fails as well.
bool Holds(CExposureSeries* series, CExposure* exposure) { return series && exposure && series->Exists(exposure); }
bool RealTime() { return COptions::getInstance()->m_bRealTimeMode; }
// A missing box counts as not ticked.
bool Checked(const QGroupBox* box) { return box && box->isChecked(); }
bool Checked(const QCheckBox* box) { return box && box->isChecked(); }
} // namespace

// The common end of a row edit: in real-time mode it merges at once and redraws only if the merge
// succeeded; otherwise it just enables the refresh button and leaves the picture as it is.
void HDRMainWindow::RemergeAfterRowEdit(bool showSelected, bool refreshRowsOnly)
{
    if (RealTime()) {
        bool merged = false;
        {
            // The inner block ends the progress object before the display is updated.
            HDRProgressThread progress(1, getProgressThreadDelay());
            merged = MergeSeries(false, true);
        }
        if (merged)
            updateExposureDisplay(showSelected, true, refreshRowsOnly);
    } else if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
    }
}

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    if (Holds(m_pExposureSeries, pExposure)) {
        // The state has to be remembered before the flag changes, or it would already hold the new
        // value.
        m_pExposureSeries->RememberState();
        pExposure->m_bActive = bActive;
        RemergeAfterRowEdit(false, false);
    }
    updateDockWidgets(eEXPOSURE_SERIES);
}

// A null exposure is let through to AddSynthetic, while one the series does not hold only
// refreshes the docks. Otherwise the exposure is switched or removed, and aligned and merged again
// if it got its file's picture back.
void HDRMainWindow::syntheticExposure(CExposure* pExposure)
{
    if (!m_pExposureSeries || (pExposure && !m_pExposureSeries->Exists(pExposure))) {
        updateDockWidgets(eEXPOSURE_SERIES);
        return;
    }
    // Compared with the count at the end to tell a switch in place from an exposure added or
    // removed.
    const int countBefore = m_pExposureSeries->Count();
    // A synthetic exposure with a file turns back into its picture, which needs
    // aligning; one without a file is removed, and with it its weight colour.
    const bool alignAfterwards = pExposure && pExposure->m_bSynthetic && !pExposure->m_strFileName.isEmpty();
    // Both flags are read before AddSynthetic, because the exposure may be gone afterwards and
    // must not be read then.
    const bool clearWeightColours = pExposure && pExposure->m_bSynthetic && pExposure->m_strFileName.isEmpty();
    unsigned int categories = 1;
    unsigned int delay = getProgressThreadDelay();
    if (alignAfterwards) {
        const HDRRAWDevelopmentWindow* load = m_pRAWDevelopmentWindow;
        const bool align =
            load && Checked(load->m_pAlignmentGroupBox) &&
            (Checked(load->m_pAlignmentDisplacementCheckBox) || Checked(load->m_pAlignmentDetailCheckBox) ||
             Checked(load->m_pAlignmentMicroDetailsCheckBox));
        // With alignment and one of its options ticked, optimizing ticked and de-ghosting not,
        // this gives 3 + 1 + 0 = 4 categories; with nothing ticked, or no development window, it
        // gives 2.
        categories = (align ? 3 : 2) + (load && Checked(load->m_pOptimizeGroupBox) ? 1 : 0) +
                     (load && Checked(load->m_pDeGhostGroupBox) ? 1 : 0);
        delay = 0;
    }
    {
        HDRProgressThread progress(categories, delay);
        const CMergeRoad road(*this);
        m_pExposureSeries->AddSynthetic(pExposure, -1.0f, true, true);
        // The switch can fail and drop the exposure.
        const bool stillThere = pExposure && m_pExposureSeries->Exists(pExposure);
        // The displayed exposure may be the one just dropped; clearing the pointer here keeps the
        // later display code from using it.
        if (m_pDisplayedExposure && !m_pExposureSeries->Exists(m_pDisplayedExposure))
            m_pDisplayedExposure = nullptr;
        if (alignAfterwards && stillThere) {
            m_pExposureSeries->AlignAndOptimizeFromDialog(pExposure, true);
            if (!MergeSeries(false, true) && m_bLastMergeFailed)
                return;
        }
        if (clearWeightColours) {
            if (m_pExposureSeriesDock)
                m_pExposureSeriesDock->ClearAllWeightColors();
            weightColorSelected(false);
        }
    }
    // An unchanged count means the rows still match, so the selected exposure can stay on show.
    const bool sameCount = m_pExposureSeries->Count() == countBefore;
    updateExposureDisplay(sameCount, true, false);
    if (!RealTime() && !sameCount && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(true);
    updateDockWidgets(eEXPOSURE_SERIES);
}

// Weight colours are cleared first, while the exposure still exists. This edit does not go through
// RemergeAfterRowEdit, and the refresh button ends up disabled in either mode.
void HDRMainWindow::deleteExposure(CExposure* pExposure)
{
    if (Holds(m_pExposureSeries, pExposure)) {
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->ClearAllWeightColors();
        weightColorSelected(false);
        {
            HDRProgressThread progress(1, getProgressThreadDelay());
            const CMergeRoad road(*this);
            m_pExposureSeries->Remove(pExposure, true, false);
        }
        // Checked right after the removal and before the display update, so no pointer to the
        // removed exposure remains.
        if (m_pDisplayedExposure && !m_pExposureSeries->Exists(m_pDisplayedExposure))
            m_pDisplayedExposure = nullptr;
        updateExposureDisplay(false, true, false);
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    updateDockWidgets(eEXPOSURE_SERIES);
}

// Works as a toggle on two members: the exposure shown and whether its colour picture or its
// weight map is shown. Asking for the colour picture while the same exposure's weight map is on
// show therefore switches the view instead of returning to the result.
void HDRMainWindow::displayExposureColour(CExposure* pExposure)
{
    if (Holds(m_pExposureSeries, pExposure)) {
        if (m_pDisplayedExposure == pExposure && m_bDisplayedExposureColour) {
            // The same picture again goes back to the series picture.
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(pExposure->CreatePixmap(-1, -1));
            m_pDisplayedExposure = pExposure;
            m_bDisplayedExposureColour = true;
            if (m_pExifDock)
                m_pExifDock->UpdateExif(pExposure);
        }
    }
    updateDockWidgets(eEXPOSURE_SERIES);
}

// The counterpart of displayExposureColour, sharing its two members; here the histogram is also
// redrawn for the exposure.
void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure)
{
    if (Holds(m_pExposureSeries, pExposure)) {
        if (m_pDisplayedExposure == pExposure && !m_bDisplayedExposureColour) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(pExposure->CreatePixmapFromWeightmap(-1, -1));
            updateHistogramDisplay(pExposure, false, HistogramLabelWidth(), HistogramLabelHeight(), true);
            m_pDisplayedExposure = pExposure;
            m_bDisplayedExposureColour = false;
            if (m_pExifDock)
                m_pExifDock->UpdateExif(pExposure);
        }
    }
    updateDockWidgets(eEXPOSURE_SERIES);
}

void HDRMainWindow::globalWeightChanged(CExposure* pExposure, float fGlobalWeight)
{
    if (Holds(m_pExposureSeries, pExposure)) {
        // -1 marks a weight set by a preset: the preset stays selected.
        if (pExposure->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock)
            m_pExposureSeriesDock->ResetPresetToIndex(0);
        m_pExposureSeries->RememberState();
        pExposure->m_fGlobalWeight = fGlobalWeight;
        // Compared with the state remembered just above, so setting the weight it already has
        // causes no merge.
        if (m_pExposureSeries->HasStateChanged(false))
            RemergeAfterRowEdit(true, true);
    }
    updateDockWidgets(eEXPOSURE_SERIES);
}

void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, float fExposureValue)
{
    // A NaN never equals the current value and is handed on like any change.
    if (!Holds(m_pExposureSeries, pExposure) || pExposure->m_fExposureValue == fExposureValue) {
        updateDockWidgets(eEXPOSURE_SERIES);
        return;
    }
    m_pExposureSeries->RememberState();
    // Held in an optional so that it can be ended before the redraw without putting the code
    // between into a block.
    std::optional<HDRProgressThread> progress(std::in_place, 1u, getProgressThreadDelay());
    // A synthetic exposure is computed anew from the master at the new value. Any other is
    // re-exposed itself, and if it is the master, the synthetic ones have to follow.
    if (pExposure->m_bSynthetic && m_pExposureSeries->m_pMaster)
        pExposure->Synthetic(m_pExposureSeries->m_pMaster, fExposureValue);
    else {
        pExposure->ReExpose(fExposureValue);
        if (pExposure == m_pExposureSeries->m_pMaster)
            m_pExposureSeries->UpdateSynthetics();
    }
    const bool merged = RealTime() && MergeSeries(false, true);
    // The progress window is gone before the picture is drawn.
    progress.reset();
    // Outside real-time mode the display is updated without a merge; in real-time mode only after
    // a successful one.
    if (!RealTime() || merged)
        updateExposureDisplay(true, true, true);
    if (m_pDisplayedExposure)
        updateHistogram();
    if (!RealTime() && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(true);
    updateDockWidgets(eEXPOSURE_SERIES);
}

// Does nothing unless both the dock and a series exist.
void HDRMainWindow::ClearAllSelectedExposureDockStates()
{
    if (m_pExposureSeriesDock && m_pExposureSeries)
        m_pExposureSeriesDock->ClearAllSelectedStates(m_pExposureSeries);
}

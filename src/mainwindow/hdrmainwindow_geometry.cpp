// The exposure stage's preview buttons and the geometry edits of the whole
// series: flip, mirror and the two rotations turn every exposure together with
// the selective painting masks, then the series is merged again.
#include "HDRCropWindow.h"
#include "VX_settings.h"
#include "cselectivepainter.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrmainwindow_elements.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessinghook.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "options.h"

#include <QAction>
#include <QCoreApplication>

namespace
{
// Covers both a missing series and one without exposures, so the member call in
// EditSeriesGeometry() needs a single test.
bool hasPictures(const CExposureSeries* series) { return series && !series->m_vecExposures.empty(); }

// What differs between the four edits. The two member pointers of a row must do the same turn, or
// the painted masks no longer lie over the picture.
struct SGeometryEdit {
    unsigned int category;
    const char* title;
    const char* counter;
    bool (CExposureSeries::*series)();
    void (CSelectivePainter::*masks)();
};

// The edit's value is the row index, with no range check, so the rows must keep the order of the
// enum: flip, mirror, right, left. A new edit needs its row at the matching place.
const SGeometryEdit* GeometryEdit(HDRMainWindow::EGeometryEdit edit)
{
    static const SGeometryEdit edits[] = {
        {26, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt"), "m_iVMirrorClicked",
         &CExposureSeries::Flip, &CSelectivePainter::Flip},
        {26, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt"), "m_iHMirrorClicked",
         &CExposureSeries::Mirror, &CSelectivePainter::Mirror},
        {25, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht"), "m_iRotateRightClicked",
         &CExposureSeries::RotateRight, &CSelectivePainter::RotateRight},
        {25, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht"), "m_iRotateLeftClicked",
         &CExposureSeries::RotateLeft, &CSelectivePainter::RotateLeft},
    };
    return &edits[int(edit)];
}
} // namespace

void HDRMainWindow::RecomputePostProcessingFromSeries()
{
    // The preset is recomputed from the series even when it is current.
    PostProcessing::SetReload(m_pCurrentPostProcessing, true);
    updateCurrentPostProcessing();
    // The flag covers only the one update above; left set, it would ask for a reload in later
    // updates as well.
    PostProcessing::SetReload(m_pCurrentPostProcessing, false);
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::showHeatmapClicked()
{
    // The group box follows the heatmap mode even without a series, hence its place before the
    // return.
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDepthmapGroupboxVisible(VX_UI_GetHeatmapMode() == 1);
    if (!m_pExposureSeries)
        return;
    HDRProgressThread progress(1, getProgressThreadDelay() / 2);
    // The series is marked as changed before the merge, as geometryClicked() does too.
    m_pExposureSeries->HasStateChanged(true);
    MergeSeries(false, true);
    if (m_bLastMergeFailed)
        return;
    // The fullscreen view counts like the exposure stage, so either of them asks for the redraw.
    const bool redraw = (m_pShowFullscreenAct && m_pShowFullscreenAct->isChecked()) || IsExposureStageVisible();
    updateExposureDisplay(true, redraw, true);
}

// Only the display changes here, so there is no merge; outside the exposure stage the preset's
// result is computed anew.
void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries)
        return;
    const bool exposureStage = IsExposureStageVisible();
    updateExposureDisplay(true, exposureStage, false);
    if (!exposureStage)
        RecomputePostProcessingFromSeries();
}

void HDRMainWindow::geometryClicked()
{
    if (!m_pExposureSeries)
        return;
    // The crop is reset before the merge, so it is gone even if the merge then fails.
    if (m_pCropWindow)
        m_pCropWindow->Reset(true, false);
    {
        // The inner block ends this progress display before the result is shown and the preset
        // recomputed.
        HDRProgressThread progress(1, getProgressThreadDelay());
        m_pExposureSeries->HasStateChanged(true);
        MergeSeries(true, false);
    }
    if (m_bLastMergeFailed)
        return;
    const bool exposureStage = IsExposureStageVisible();
    updateExposureDisplay(true, exposureStage, true);
    if (!exposureStage)
        RecomputePostProcessingFromSeries();
}

// The preview's alignment buttons have no work of their own.
void HDRMainWindow::alignScrollClicked() {}
void HDRMainWindow::alignRotateClicked() {}
void HDRMainWindow::alignZoomClicked() {}
void HDRMainWindow::alignDetailClicked() {}
void HDRMainWindow::alignMikroClicked() {}

void HDRMainWindow::EditSeriesGeometry(EGeometryEdit edit)
{
    const bool rotation = edit == eRotateRight || edit == eRotateLeft;
    // A quarter turn swaps width and height, 6000 x 4000 becoming 4000 x 6000. Flip and mirror
    // keep the size and stay allowed in plug-in mode.
    if (rotation && IsFilterPluginMode()) {
        // The host editor expects its picture back in the size it handed over.
        ShowFilterPluginModeInformation(0);
        return;
    }
    const SGeometryEdit* e = GeometryEdit(edit);
    // The previews are stopped before the pixels change under them;
    // RecomputePostProcessingFromSeries() starts them again at the end of geometryClicked().
    if (IsPostProcessingStage() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    {
        // This display closes with the block, before geometryClicked() opens its own for the
        // merge.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(e->category, false);
        // The table only marks the title for translation; the lookup happens here and needs the
        // same context name.
        HDRProgressThread::SetTitle(QCoreApplication::translate("HDRMainWindow", e->title));
        HDRProgressThread::AddMessage(e->category, 0.01f);
        if (m_pHDRStatistic)
            m_pHDRStatistic->HandleValue(QLatin1String(e->counter), 1);
        if (hasPictures(m_pExposureSeries))
            (m_pExposureSeries->*(e->series))();
        HDRProgressThread::AddMessage(e->category, 0.5f);
        // The masks turn even when the series has no pictures.
        if (m_pSelectivePainter)
            (m_pSelectivePainter->*(e->masks))();
        HDRProgressThread::AddMessage(e->category, 1.0f);
    }
    // Merges the turned exposures and refreshes the display; without a series it returns at once.
    geometryClicked();
}

void HDRMainWindow::Flip() { EditSeriesGeometry(eFlip); }
void HDRMainWindow::Mirror() { EditSeriesGeometry(eMirror); }
void HDRMainWindow::RotateRight() { EditSeriesGeometry(eRotateRight); }
void HDRMainWindow::RotateLeft() { EditSeriesGeometry(eRotateLeft); }

void HDRMainWindow::editExposureLatitude()
{
    VX_UI_SetDisplayGammaHDRMode(1);
    if (m_pImagePreview) {
        m_pImagePreview->DisableShowLimits();
        m_pImagePreview->EnableShowHeatmap();
    }
    // Shows the exposures without a new merge, as only the view changes.
    updateExposureDisplay(false, true, false);
    if (!IsExposureStageVisible())
        showResultImage();
    // Cleared before the dock widgets are updated, so they no longer find a chosen preset when
    // they switch to the exposure series.
    m_pCurrentPostProcessing = nullptr;
    updateDockWidgets(eEXPOSURE_SERIES);
    UpdateCompareWindow();
}

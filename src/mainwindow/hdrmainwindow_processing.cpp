// The processing loop: stages and their docks, re-merging the series,
// re-running the current post-processing preset, showing the result.
#include "hdrmainwindow.h"
#include "hdrmainwindow_elements.h"
#include "logcategories.h"

#include "VX_settings.h"
#include "cgeometrypainter.h"
#include "csequenceplayer.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinghook.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "options.h"
#include "project.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

// Runs the loop from merging the exposure series through post-processing to the picture on show,
// one run at a time. The calculating commands first call DeferWhileBusy, which queues a request
// that the event loop delivers inside another run, and then hold a CRunScope, whose end starts the
// queue. Merges go through MergeSeries, which reports by its return value and m_bLastMergeFailed.
// Presets are calculated by InitBuffer, Process and then CreatePixmap, in that order.
// updateDockWidgets switches between the merge docks and the post-processing docks, and
// updateExposureDisplay brings picture, histogram and actions in line with the series.
unsigned int HDRPresetTimerStopHelper::m_uiRefCnt = 0;

// The helpers nest, and only the first one stops the timer. When one updatePostProcessing calls
// the other, the count goes 1, 2, 1, 0, and the timer starts again once, at the outer end.
HDRPresetTimerStopHelper::HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt++ == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->m_PreviewTimer.stop();
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper()
{
    // The test keeps the unsigned count from wrapping below zero.
    if (m_uiRefCnt > 0)
        --m_uiRefCnt;
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->m_PreviewTimer.start(20);
}

namespace
{
COptions* options() { return COptions::getInstance(); }
bool realTimeMode() { return options()->m_bRealTimeMode; }
// Covers both a missing series and one without exposures, so callers need no null test of their
// own.
bool hasPictures(const CExposureSeries* series) { return series && !series->m_vecExposures.empty(); }
// Nested event loops (modal boxes) and the progress window's event turns.
int eventDepth() { return QThread::currentThread()->loopLevel() + HDRProgressThread::EventPumpDepth(); }
} // namespace

// ---------------------------------------------------------------- one run at a time

HDRMainWindow::CRunScope::CRunScope(HDRMainWindow& window) : m_Window(window)
{
    // The run depth and the queue have no lock; they belong to the window's thread alone.
    Q_ASSERT(QThread::currentThread() == window.thread());
    // Only the outermost scope notes the event depth. Scopes opened further in are part of the
    // same run and must not move the base that DeferWhileBusy compares with.
    if (m_Window.m_iRunDepth++ == 0)
        m_Window.m_iRunEventBase = eventDepth();
}

HDRMainWindow::CRunScope::~CRunScope()
{
    // Started through a zero timer and not from here, so the functions of the ended run return
    // before the next one begins. With the window as its context, the call is dropped if the
    // window is destroyed first.
    if (--m_Window.m_iRunDepth == 0 && !m_Window.m_vQueuedRequests.empty())
        QTimer::singleShot(0, &m_Window, [w = &m_Window] { w->RunQueuedRequests(); });
}

// True means the request is stored and the caller has to return at once. Example: a run started
// from the main loop has base 1. A click delivered while the progress window turns events comes at
// depth 2 and waits; a call made by the run itself is still at depth 1 and goes ahead.
bool HDRMainWindow::DeferWhileBusy(ERunRequest kind, const void* subject, std::function<void()> request)
{
    // A call made by the run itself is part of it; only what the event loop delivers waits.
    if (m_iRunDepth == 0 || eventDepth() <= m_iRunEventBase)
        return false;
    // Subjects are compared as pointers, not by their text. A repeated request keeps its place in
    // the queue but takes the newest arguments: real-time mode toggled on and then off during a
    // merge runs only the off.
    for (SQueuedRequest& queued : m_vQueuedRequests)
        if (queued.kind == kind && queued.subject == subject) {
            queued.run = std::move(request);
            return true;
        }
    m_vQueuedRequests.push_back({kind, subject, std::move(request)});
    return true;
}

void HDRMainWindow::RunQueuedRequests()
{
    if (m_iRunDepth > 0)
        return; // the scope that ends the current run schedules them again
    // The queue is emptied before the first request runs, because a request can queue new ones;
    // adding to the vector being walked would invalidate the loop.
    std::vector<SQueuedRequest> requests;
    requests.swap(m_vQueuedRequests);
    for (SQueuedRequest& request : requests)
        request.run();
}

void HDRMainWindow::AnswerOutOfMemory()
{
    Q_ASSERT(QThread::currentThread() == thread());
    // Not done with DeferWhileBusy, which lets calls made by the run itself through. This answer
    // has to wait for the end of the run even then.
    if (m_iRunDepth > 0) {
        m_vQueuedRequests.push_back({eRunAnswer, this, [this] { AnswerOutOfMemory(); }});
        return;
    }
    static bool s_answered = false;
    if (s_answered)
        return;
    // Set before the box opens: its event loop can deliver a second call, which must not save and
    // ask again.
    s_answered = true;
    // Saved before the message, so the project is written whatever happens while the box is open.
    const bool saved = SaveProjectFromFilePath(m_strUserFolder + QStringLiteral("Recover.zarnProject"));
    zoWarning(lcMainWindow).noquote().nospace()
        << "No memory for the result pictures - recovery project " << (saved ? "saved" : "not saved");
    HDRMessageBox box(nullptr, QMessageBox::Critical, QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                      QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                      QString(), tr("Ok"));
    box.exec();
    // The event loop ends and the program returns -1, on the GUI thread and never inside a worker.
    QCoreApplication::exit(-1);
}

// ---------------------------------------------------------------- stages

void HDRMainWindow::updateDockWidgets(EDockWidget stage)
{
    // The docks are collected before anything is changed. If a single stage dock does not exist,
    // the function returns with all of them untouched instead of switching half of them.
    std::vector<std::pair<HDRDockWidget*, int>> docks;
    for (const SInterfaceElement& e : InterfaceElements())
        if (e.stage) {
            auto* dock = dynamic_cast<HDRDockWidget*>(e.widget(*this));
            if (!dock)
                return;
            docks.emplace_back(dock, e.stage);
        }
    // The stages form two groups, and one comparison serves both: for ePRESETS merge is false, so
    // the series and operator docks are hidden and the other stage docks are shown.
    const bool merge = stage == eEXPOSURE_SERIES || stage == eHDR_OPERATOR;
    const auto mergeStage = [](int s) { return s == eEXPOSURE_SERIES || s == eHDR_OPERATOR; };
    {
        // The visibility changes must not come back through dockVisibilityChanged.
        std::vector<std::unique_ptr<QSignalBlocker>> blocks;
        // All docks are blocked before the first one changes, since showing or raising a dock also
        // changes the visibility of those tabbed with it.
        for (const auto& [dock, own] : docks)
            blocks.push_back(std::make_unique<QSignalBlocker>(dock));
        for (const auto& [dock, own] : docks)
            dock->setVisible(mergeStage(own) == merge);
        // A second loop, because a dock can come to the front of its tabs only after the
        // visibilities are settled.
        for (const auto& [dock, own] : docks) {
            dock->SetHighlighted(stage == own);
            if (stage == own)
                dock->raise();
        }
        // setChecked() sends no triggered signal, so marking the stage does not start its command.
        if (m_pEditExposureLatitudeAct)
            m_pEditExposureLatitudeAct->setChecked(stage == eEXPOSURE_SERIES);
        if (m_pPostProcessingAct)
            m_pPostProcessingAct->setChecked(!merge);
    }
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->UpdateHDRContrastLabel();
}

void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    // A dock also reports false when another tab covers it. Only the dock that comes to the front
    // decides the stage.
    if (!visible)
        return;
    // The dock is known only as the sender of the signal, so a direct call has no effect.
    const QObject* dock = sender();
    if (!dock)
        return;
    for (const SInterfaceElement& e : InterfaceElements())
        if (e.stage && e.widget(*this) == dock) {
            updateDockWidgets(EDockWidget(e.stage));
            return;
        }
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    // While a project loads, changes to the presets must not move the user to another stage.
    if (!IProject::s_bLoading && IsPostProcessingStage())
        updateDockWidgets(ePRESETS);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (!IProject::s_bLoading && m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible())
        updateDockWidgets(ePOST_PROCESSING);
}

void HDRMainWindow::hideAllSubWindows()
{
    // The stage docks come to the front of their tab groups before they go.
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->raise();
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->raise();
    for (const SInterfaceElement& e : InterfaceElements())
        if (QWidget* element = e.widget(*this); element && e.hiddenWithoutSeries)
            element->hide();
    if (m_pHDROperatorDock && OptionsValues().bResetHDRAlgorithm) {
        // The reset changes many values at once; with the dock's signals blocked it does not
        // announce them.
        const QSignalBlocker block(m_pHDROperatorDock);
        m_pHDROperatorDock->ResetAllValues();
    }
    // From here StagePreset() gives the empty preset, until a preset is chosen again.
    m_pCurrentPostProcessing = nullptr;
    for (QWidget* w : {static_cast<QWidget*>(m_pImagePreview), static_cast<QWidget*>(m_pToolBarImage)})
        if (w)
            w->hide();
}

// ---------------------------------------------------------------- merging

unsigned int HDRMainWindow::s_uiStrayMerges = 0;

// Marks the time in which a merge is made on the proper way. Its m_Run member opens a run too, so
// MergeSeries is protected even when its caller holds no CRunScope.
HDRMainWindow::CMergeRoad::CMergeRoad(HDRMainWindow& window) : m_Window(window), m_Run(window)
{
    ++m_Window.m_iMergeRoadDepth;
}

HDRMainWindow::CMergeRoad::~CMergeRoad() { --m_Window.m_iMergeRoadDepth; }

// The outcome has three forms. True means merged. False with m_bLastMergeFailed unset means that
// nothing was due or there was nothing to merge. False with the flag set means that a merge ran
// and failed. Callers that must tell the last two apart have to read the flag.
bool HDRMainWindow::MergeSeries(bool force, bool fullOnly)
{
    // Cleared before the test for a series, so an early return does not leave the failure of an
    // older merge standing.
    m_bLastMergeFailed = false;
    if (!m_pExposureSeries)
        return false;
    const CMergeRoad road(*this);
    // The series' error needs a window to be read in; a caller's own makes this one inert.
    HDRProgressThread progress(1, getProgressThreadDelay());
    ++m_uiMergeRuns;
    // Compared again after HDR() to see whether a merge began at all. With 7 before and 8 after, a
    // false result is a failure; with 7 still there, no merge was needed.
    const unsigned int starts = m_uiMergeStarts;
    // A series without an active exposure has nothing to merge: its display still follows it.
    const bool anyActive =
        std::any_of(m_pExposureSeries->m_vecExposures.begin(), m_pExposureSeries->m_vecExposures.end(),
                    [](const CExposure* e) { return e && e->m_bActive; });
    const bool merged = m_pExposureSeries->HDR(force, fullOnly);
    // A merge that did not need to run is no failure; one that ran and failed left the old picture.
    m_bLastMergeFailed = anyActive && !merged && m_uiMergeStarts != starts;
    if (m_bLastMergeFailed)
        zoWarning(lcMainWindow).noquote().nospace() << "Merge failed: the picture on show stays the previous one";
    return merged;
}

bool HDRMainWindow::prepareExposureSeries()
{
    bool result = true;
    // The development window is asked only for a new series. The series is created even if
    // rawDevelopment() returns false, so the caller has to heed the result; for an existing series
    // it is true.
    if (!m_pExposureSeries) {
        if (VX_UI_GetRawDevOnLoadMode() == 1 && m_pRAWDevelopmentWindow && m_pRAWDevelopmentWindow->ShowAlways())
            result = rawDevelopment();
        if (m_pHDROperatorDock)
            m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
        m_pExposureSeries = new CExposureSeries;
    }
    // The load that follows works from a copy of the load-options window's values.
    m_pExposureSeries->m_LoadOptions = TakeLoadOptions();
    // The operator dock is the source of the kernel and its parameters: each call overwrites what
    // the series held. The parameters are written from the first element of the two-dimensional
    // array onwards.
    if (m_pHDROperatorDock) {
        m_pExposureSeries->m_strKernelName = m_pHDROperatorDock->GetKernelName();
        m_pHDROperatorDock->GetParameterValues(&m_pExposureSeries->m_fParameters[0][0]);
    }
    return result;
}

void HDRMainWindow::operatorUpdated()
{
    if (DeferWhileBusy(eRunMerge, "operatorUpdated", [this] { operatorUpdated(); }))
        return;
    const CRunScope run(*this);
    if (m_pExposureSeries) {
        // The state has to be remembered before prepareExposureSeries writes the dock's values
        // into the series. In the other order HasStateChanged would compare the new values with
        // themselves.
        m_pExposureSeries->RememberState();
        prepareExposureSeries();
        if (m_pExposureSeries->HasStateChanged(false)) {
            if (realTimeMode()) {
                HDRProgressThread progress(1, getProgressThreadDelay());
                // If the weight map of a selected exposure is on show, it stays and is redrawn
                // with the new weights. If the exposure was shown in colour, the view changes to
                // the merged picture.
                if (MergeSeries(false, true))
                    updateExposureDisplay(!m_bDisplayedExposureColour, true, true);
            } else if (m_pImagePreview) {
                // Outside real-time mode the merge is left to refreshClicked, which takes the
                // enabled button as the sign that one is waiting.
                m_pImagePreview->SetRefreshButtonEnabled(true);
            }
        }
    }
    updateDockWidgets(eHDR_OPERATOR);
}

// Like operatorUpdated, but without the HasStateChanged test and with a forced merge. The paint
// commands that clear or replace whole weight maps end here.
void HDRMainWindow::operatorUpdatedForced()
{
    if (DeferWhileBusy(eRunMerge, "operatorUpdatedForced", [this] { operatorUpdatedForced(); }))
        return;
    const CRunScope run(*this);
    if (m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        prepareExposureSeries();
        if (realTimeMode()) {
            HDRProgressThread progress(1, getProgressThreadDelay());
            if (MergeSeries(true, true))
                updateExposureDisplay(!m_bDisplayedExposureColour, true, true);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetRefreshButtonEnabled(true);
        }
    }
    updateDockWidgets(eHDR_OPERATOR);
}

// Merges at once, whatever the real-time mode, and with the values the series already has: the
// operator dock is not read.
void HDRMainWindow::UpdateHDRForced(bool showExposureStage)
{
    if (DeferWhileBusy(eRunMerge, "UpdateHDRForced", [this, showExposureStage] { UpdateHDRForced(showExposureStage); }))
        return;
    const CRunScope run(*this);
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, getProgressThreadDelay());
        MergeSeries(true, true);
    }
    // The flag is tested and not the return value, which is also false when no merge was needed.
    // After a failure the display and the stage stay as they were.
    if (m_bLastMergeFailed)
        return;
    if (showExposureStage) {
        updateExposureDisplay(false, true, false);
        updateDockWidgets(eEXPOSURE_SERIES);
    }
}

void HDRMainWindow::refreshClicked()
{
    if (DeferWhileBusy(eRunMerge, "refreshClicked", [this] { refreshClicked(); }))
        return;
    const CRunScope run(*this);
    // The button means two things: in the merge stage it makes the waiting merge, otherwise it
    // calculates the current preset again.
    if (IsExposureStageVisible()) {
        if (hasPictures(m_pExposureSeries) && m_pImagePreview && m_pImagePreview->GetRefreshButtonEnabled()) {
            {
                HDRProgressThread progress(1, getProgressThreadDelay());
                MergeSeries(false, true);
            }
            // After a failed merge the refresh stays offered and the old picture is not shown as new.
            if (m_bLastMergeFailed)
                return;
            updateExposureDisplay(true, true, true);
        }
    } else {
        const bool realTime = realTimeMode();
        // updateCurrentPostProcessing would only offer the refresh button outside real-time mode,
        // so the mode is switched on for this one call and put back after it. The reload mark
        // makes the run due even if the preset has not changed.
        options()->m_bRealTimeMode = true;
        PostProcessing::SetReload(m_pCurrentPostProcessing, true);
        updateCurrentPostProcessing();
        options()->m_bRealTimeMode = realTime;
        PostProcessing::SetReload(m_pCurrentPostProcessing, false);
    }
    if (m_pImagePreview) {
        m_pImagePreview->SetNextRefreshButtonEnabledIgnore(false);
        m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

void HDRMainWindow::realTimeModeToggled(bool on)
{
    if (DeferWhileBusy(eRunMerge, "realTimeModeToggled", [this, on] { realTimeModeToggled(on); }))
        return;
    const CRunScope run(*this);
    options()->m_bRealTimeMode = on;
    // Switching on catches up with what was waiting. The call comes from this run itself, at the
    // same event depth, so it is not deferred.
    if (on)
        refreshClicked();
    else if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::FitToScreenOnFirstCalculation()
{
    if (VX_UI_GetIsBatchMode() == 0 && m_bFitOnFirstCalculation && m_pImagePreview) {
        m_pImagePreview->FitToScreen();
        m_bFitOnFirstCalculation = false;
    }
}

// Shares its flag with FitToScreenOnFirstCalculation: whichever of the two comes first uses it up,
// and the other does nothing until it is set again.
void HDRMainWindow::CenterImageOnFirstCalculation()
{
    if (VX_UI_GetIsBatchMode() == 0 && m_bFitOnFirstCalculation && m_pImagePreview) {
        m_pImagePreview->CenterImageToScreen();
        m_bFitOnFirstCalculation = false;
    }
}

void HDRMainWindow::updateExposureDisplay(bool showSelectedExposure, bool redraw, bool refreshRowsOnly)
{
    // Without pictures the display is emptied and the actions that need one are disabled. The
    // displayed exposure is forgotten as well, so that no later call draws from it.
    if (!hasPictures(m_pExposureSeries)) {
        if (m_pImagePreview)
            m_pImagePreview->Clear();
        if (m_pExposureSeriesDock) {
            m_pExposureSeriesDock->UpdateDisplay(nullptr, refreshRowsOnly);
            m_pExposureSeriesDock->resetLabelHighlights();
        }
        m_pDisplayedExposure = nullptr;
        for (QAction* action :
             {m_pEditExposureLatitudeAct, m_pSaveResultImageAct, m_pSendResultImageToAct, m_pCreateExposureSeriesAct,
              m_pSendResultImageToOrvellaAct, m_pPrintResultImageAct, m_pClipboardResultImageAct, m_pEditWeightMapsAct})
            if (action)
                action->setEnabled(false);
        if (m_pToolBarPaint)
            m_pToolBarPaint->hide();
        for (QAction* action : {m_pPostProcessingAct, m_pShowExifAct, m_pShowHistogramAct})
            if (action)
                action->setEnabled(false);
        if (m_pShowHistogramAct)
            m_pShowHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm"), QIcon()));
        for (QAction* action : {m_pShowHistogramMenuAct, m_pShowFullscreenAct})
            if (action)
                action->setEnabled(false);
        return;
    }
    // Needs both the wish and a displayed exposure. Without one, a call with showSelectedExposure
    // set falls through to the merged picture.
    if (showSelectedExposure && m_pDisplayedExposure) {
        if (redraw && m_pImagePreview) {
            if (m_bDisplayedExposureColour) {
                m_pImagePreview->SetPixmap(m_pDisplayedExposure->CreatePixmap(-1, -1));
            } else {
                m_pImagePreview->SetPixmap(m_pDisplayedExposure->CreatePixmapFromWeightmap(-1, -1));
                updateHistogramDisplay(m_pDisplayedExposure, false, HistogramLabelWidth(), HistogramLabelHeight(),
                                       true);
            }
        }
    } else {
        if (redraw && m_pImagePreview) {
            // While the paint bar is visible, the merged picture is overlaid with the weights of
            // the exposures that carry the three paint colours. This is why editWeightMaps draws
            // again after changing the bar.
            if (m_pToolBarPaint && m_pToolBarPaint->isVisible() && m_pExposureSeriesDock)
                m_pImagePreview->SetPixmap(m_pExposureSeries->CreatePixmapWeighted(
                    -1, -1, m_pImagePreview->GetWeightSliderValue(), m_pExposureSeriesDock->GetExposureByWeightColor(0),
                    m_pExposureSeriesDock->GetExposureByWeightColor(1),
                    m_pExposureSeriesDock->GetExposureByWeightColor(2)));
            else
                m_pImagePreview->SetPixmap(m_pExposureSeries->CreatePixmap(-1, -1));
            updateHistogramDisplay(m_pExposureSeries, false, HistogramLabelWidth(), HistogramLabelHeight(), true);
        }
        // The merged picture is now the view, so the selection ends, even when redraw is false.
        m_pDisplayedExposure = nullptr;
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->resetLabelHighlights();
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->UpdateDisplay(m_pExposureSeries, refreshRowsOnly);
    for (QAction* action :
         {m_pEditExposureLatitudeAct, m_pSaveResultImageAct, m_pSendResultImageToOrvellaAct, m_pPrintResultImageAct,
          m_pClipboardResultImageAct, m_pSendResultImageToAct, m_pCreateExposureSeriesAct, m_pEditWeightMapsAct,
          m_pPostProcessingAct, m_pShowExifAct, m_pShowHistogramAct, m_pShowHistogramMenuAct, m_pShowFullscreenAct})
        if (action)
            action->setEnabled(true);
    // The player's action follows the player's own state, not merely the presence of pictures.
    if (m_pSequencePlayerAct)
        m_pSequencePlayerAct->setEnabled(m_pSequencePlayer && m_pSequencePlayer->IsEnabled());
}

// ---------------------------------------------------------------- post-processing

unsigned int HDRMainWindow::PostProcessingCategoryCount() const
{
    // Has to match the categories that OpenPostProcessingCategories opens, since callers create
    // the progress window with this number. With both optimizer passes active it is 3.
    const HDRPostProcessingDockWidget* dock = m_pPostProcessingDockWidget;
    return 1 + (dock && dock->IsOptimizerPass1Active() ? 1 : 0) + (dock && dock->IsOptimizerPass2Active() ? 1 : 0);
}

void HDRMainWindow::OpenPostProcessingCategories()
{
    // Callers create their HDRProgressThread first and then open the categories. With only the
    // first optimizer pass active these are 5 and 12, for a count of 2.
    const HDRPostProcessingDockWidget* dock = m_pPostProcessingDockWidget;
    HDRProgressThread::OpenCategory(5, false);
    if (dock && dock->IsOptimizerPass1Active())
        HDRProgressThread::OpenCategory(12, false);
    if (dock && dock->IsOptimizerPass2Active())
        HDRProgressThread::OpenCategory(13, false);
    HDRProgressThread::AddMessage(5, tr("Berechne Post Processing"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

CPostProcessing* HDRMainWindow::StagePreset() const
{
    return m_pCurrentPostProcessing ? m_pCurrentPostProcessing : PostProcessing::EmptyPreset();
}

void HDRMainWindow::RunPostProcessing(CPostProcessing* preset, bool showResult)
{
    int w = 0, h = 0;
    unsigned short* source = GetActualHDRBuffer(&w, &h);
    // No merged buffer means no run: the counter stays as it is and the old picture remains.
    if (!source || !m_pExposureSeries)
        return;
    // postProcessing compares this count before and after the previews to learn whether a result
    // was just made.
    ++m_uiPostProcessingRuns;
    PostProcessing::SetAccordingExposureSeries(preset, m_pExposureSeries);
    // Source and target have the same size here, which makes it the full-size run. The runs for a
    // tile pass the tile's picture size as the target instead.
    PostProcessing::InitBuffer(source, QSize(w, h), QSize(w, h), false);
    PostProcessing::Process(preset, unsigned(m_pExposureSeries->m_iWidth), unsigned(m_pExposureSeries->m_iHeight),
                            false);
    // The result then waits for the caller's CreatePixmap. previewModeToggled uses this to show it
    // after its progress window has closed.
    if (!showResult)
        return;
    const QPixmap result = PostProcessing::CreatePixmap(true, false);
    if (!result.isNull() && m_pImagePreview)
        m_pImagePreview->SetPixmap(result);
    updateHistogramDisplay(nullptr, true, HistogramLabelWidth(), HistogramLabelHeight(), true);
}

void HDRMainWindow::postProcessing()
{
    // A click on the checked stage action keeps the stage as it is.
    if (sender() == m_pPostProcessingAct && !m_pPostProcessingAct->isChecked()) {
        // The click has already unchecked the action. updateDockWidgets sets it again, but can
        // return early when a dock is absent, so it is set here as well. This comes before the
        // deferral because nothing is calculated.
        updateDockWidgets(ePRESETS);
        m_pPostProcessingAct->setChecked(true);
        return;
    }
    if (DeferWhileBusy(eRunPipeline, "postProcessing", [this] { postProcessing(); }))
        return;
    const CRunScope run(*this);
    // Has to come before the next line: leaving the paint mode runs editWeightMaps, which sets the
    // display gamma mode to 1.
    endPaintMode();
    VX_UI_SetDisplayGammaHDRMode(0);
    // Read before the heatmap is disabled below, so the later test sees the mode the user had.
    const int heatmap = VX_UI_GetHeatmapMode();
    if (m_pImagePreview) {
        m_pImagePreview->EnableShowLimits();
        m_pImagePreview->DisableShowHeatmap();
    }
    // A merge that waited for the refresh button is made before leaving the merge stage.
    if (!realTimeMode() && IsExposureStageVisible())
        refreshClicked();
    if (heatmap && m_pExposureSeries) {
        // Bounded by the block, so this window is gone before the one for the post-processing is
        // created.
        HDRProgressThread progress(1, getProgressThreadDelay());
        m_pExposureSeries->HasStateChanged(true);
        if (MergeSeries(true, false))
            updateExposureDisplay(false, true, false);
    }
    HDRProgressThread progress(PostProcessingCategoryCount(), getProgressThreadDelay());
    OpenPostProcessingCategories();
    // Taken before CreateAllPreviews, which can already calculate the selected preset at full
    // size.
    const unsigned int runsBefore = m_uiPostProcessingRuns;
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (m_pExifDock)
        m_pExifDock->UpdateExif(m_pExposureSeries ? m_pExposureSeries->m_pMaster : nullptr);
    updateDockWidgets(ePRESETS);
    // The stage always holds a result: the current preset's, or the merged
    // picture through an empty stack before any preset was chosen. Saving the
    // result and setting a restore point read it from the first load on.
    // Selecting the highlighted tile above has usually just computed that very
    // result from the same picture (a full-size run of seconds): it is kept.
    CPostProcessing* preset = StagePreset();
    // With 4 runs before and 5 now, exactly one run was made in between and its result can stay.
    // None or several, the empty preset, or a preset still marked as changed or for reload lead to
    // a new run.
    const bool resultJustMade = m_uiPostProcessingRuns == runsBefore + 1 && preset == m_pCurrentPostProcessing &&
                                !PostProcessing::IsChanged(preset) && !PostProcessing::IsReload(preset);
    if (resultJustMade)
        CountCalculation(); // a load has always counted its stage's result as a calculation of its own
    else
        RunPostProcessing(preset, true);
    UpdateCompareWindow();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->UpdateRadarLabel(-1, -1);
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    if (DeferWhileBusy(eRunPipeline, "updateCurrentPostProcessing", [this] { updateCurrentPostProcessing(); }))
        return;
    const CRunScope run(*this);
    HDRPresetTimerStopHelper guard;
    int w = 0, h = 0;
    CPostProcessing* preset = m_pCurrentPostProcessing;
    // The call to GetActualHDRBuffer also fills the width and height used further down.
    if (!preset || !m_pExposureSeries || !GetActualHDRBuffer(&w, &h) || !m_pImagePreview)
        return;
    updateDockWidgets(ePOST_PROCESSING);
    HDRPresetGroupBox* tile = m_pPresetsDockWidget ? m_pPresetsDockWidget->GetSelectedPresetGroupBox() : nullptr;
    const auto enableTileButtons = [tile] { tile->EnableButtons(); };
    // Returns before the full recompute mark is cleared at the end, so the mark is still there for
    // the run that the refresh button starts.
    if (!realTimeMode()) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
        if (tile && !PostProcessing::IsFullRecompute(preset))
            enableTileButtons();
        return;
    }
    // Decided once, before the tile is calculated, so the small run cannot change whether the
    // full-size run follows.
    const bool due = PostProcessing::IsChanged(preset) || PostProcessing::IsReload(preset);
    // The selected tile gets its small picture before the longer full-size run begins.
    if (VX_UI_GetAnimMode() == 0 && tile && due) {
        PostProcessing::SetAccordingExposureSeries(preset, m_pExposureSeries);
        PostProcessing::InitBuffer(GetActualHDRBuffer(&w, &h), QSize(w, h), tile->PictureSize(), true);
        PostProcessing::Process(preset, unsigned(m_pExposureSeries->m_iWidth), unsigned(m_pExposureSeries->m_iHeight),
                                true);
        tile->UpdateLabelPixmap();
        if (PostProcessing::IsChanged(preset) && !PostProcessing::IsFullRecompute(preset))
            enableTileButtons();
    }
    if (due) {
        HDRProgressThread progress(PostProcessingCategoryCount(), getProgressThreadDelay());
        OpenPostProcessingCategories();
        RunPostProcessing(preset, true);
    }
    UpdateCompareWindow();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->UpdateRadarLabel(-1, -1);
    if (g_pGeometryPainter)
        g_pGeometryPainter->Refresh();
    // Cleared last, because the tests for the tile's buttons above still need it.
    PostProcessing::SetFullRecompute(preset, false);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile)
{
    // A deferred request can outlive its tile. The guarded pointer turns null when the tile is
    // deleted, and the request is then dropped. The raw pointer is kept only to tell this from a
    // call that had no tile from the start; it is not dereferenced.
    const QPointer<HDRPresetGroupBox> tileAlive(tile);
    if (DeferWhileBusy(eRunPipeline, "updatePostProcessing", [this, preset, tileAlive, tile] {
            if (tileAlive || !tile)
                updatePostProcessing(preset, tileAlive.data());
        }))
        return;
    const CRunScope run(*this);
    HDRPresetTimerStopHelper guard;
    updateDockWidgets(ePRESETS);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    // Without a preset only the stage and the refresh button are brought in line.
    if (!preset)
        return;
    HDRProgressThread progress(PostProcessingCategoryCount(), getProgressThreadDelay());
    OpenPostProcessingCategories();
    // Outside real-time mode a click always recomputes.
    if (!realTimeMode())
        PostProcessing::SetReload(preset, true);
    // Goes on to the other overload as a full-size pass. It is called from within this run and is
    // therefore not deferred, and it works under the progress window opened here.
    updatePostProcessing(preset, tile, false);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool thumbnailPass)
{
    const QPointer<HDRPresetGroupBox> tileAlive(tile);
    // Each tile's preview waits on its own; a result request replaces the older one.
    if (DeferWhileBusy(thumbnailPass ? eRunTilePreview : eRunPipeline,
                       thumbnailPass ? static_cast<const void*>(tile) : "updatePostProcessingPass",
                       [this, preset, tileAlive, tile, thumbnailPass] {
                           if (tileAlive || !tile)
                               updatePostProcessing(preset, tileAlive.data(), thumbnailPass);
                       }))
        return;
    const CRunScope run(*this);
    HDRPresetTimerStopHelper guard;
    if (preset && hasPictures(m_pExposureSeries)) {
        CExposureSeries* series = m_pExposureSeries;
        int w = 0, h = 0;
        unsigned short* source = nullptr;
        // The thumbnail pass reads the series' small merged picture, with a size of its own; the
        // other pass reads the buffer now in use. Process is given the full size of the series in
        // both cases.
        if (thumbnailPass) {
            source = series->m_pBufferPrev;
            w = series->m_iWidthPrev;
            h = series->m_iHeightPrev;
        } else {
            source = GetActualHDRBuffer(&w, &h);
        }
        const unsigned int fullWidth = unsigned(series->m_iWidth), fullHeight = unsigned(series->m_iHeight);
        const bool reload = PostProcessing::IsReload(preset);
        // A click draws the tile anew only if the preset is marked for reload; a thumbnail pass
        // always does.
        if ((thumbnailPass || reload) && tile) {
            PostProcessing::SetAccordingExposureSeries(preset, series);
            PostProcessing::InitBuffer(source, QSize(w, h), tile->PictureSize(), true);
            PostProcessing::Process(preset, fullWidth, fullHeight, true);
            tile->UpdateLabelPixmap();
        }
        // A plain thumbnail pass ends with its tile and does not make the preset current. A click
        // makes it current in any case, but calculates only for another preset or a reload:
        // clicking the current tile in real-time mode does not cost a full-size run.
        if (!thumbnailPass || reload) {
            if (m_pPostProcessingDockWidget)
                m_pPostProcessingDockWidget->SetCurrentPostProcessing(preset);
            if ((preset != m_pCurrentPostProcessing || reload) && source) {
                // Counts full-size runs only; counting small ones would mislead postProcessing,
                // which takes one new run as a finished result.
                if (!thumbnailPass)
                    ++m_uiPostProcessingRuns;
                PostProcessing::SetAccordingExposureSeries(preset, series);
                PostProcessing::InitBuffer(source, QSize(w, h), QSize(w, h), thumbnailPass);
                PostProcessing::Process(preset, fullWidth, fullHeight, thumbnailPass);
                if (m_pImagePreview)
                    m_pImagePreview->SetPixmap(PostProcessing::CreatePixmap(true, thumbnailPass));
                updateHistogramDisplay(nullptr, true, HistogramLabelWidth(), HistogramLabelHeight(), true);
            }
            // The reset comes before the tile is marked, so it cannot undo the mark.
            if (m_pPresetsDockWidget)
                m_pPresetsDockWidget->resetCalculatedStates();
            if (tile)
                tile->m_bCurrent = true;
            // Assigned only after the comparison above, which needs the previous preset.
            m_pCurrentPostProcessing = preset;
        }
        UpdateCompareWindow();
        if (m_pPostProcessingDockWidget)
            m_pPostProcessingDockWidget->UpdateRadarLabel(-1, -1);
        if (!thumbnailPass && m_pImagePreview && m_pImagePreview->IsHistogram())
            m_pImagePreview->SetPixmap(PostProcessing::CreatePixmap(true, false));
        // A reload is an order for one time; left standing, it would make the next pass calculate
        // again.
        PostProcessing::SetReload(preset, false);
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
}

void HDRMainWindow::previewModeToggled(bool on)
{
    if (DeferWhileBusy(eRunMerge, "previewModeToggled", [this, on] { previewModeToggled(on); }))
        return;
    const CRunScope run(*this);
    HDRPresetTimerStopHelper guard;
    options()->m_bPreviewMode = on;
    if (hasPictures(m_pExposureSeries)) {
        // The stage's result follows the new size too, or a save would read a
        // result of the other size.
        const bool postProcessingDue = !IsExposureStageVisible();
        {
            // One category for the merge and those of the post-processing: with both optimizer
            // passes active this makes 4.
            HDRProgressThread progress(postProcessingDue ? 1 + PostProcessingCategoryCount() : 1,
                                       getProgressThreadDelay());
            m_pExposureSeries->HasStateChanged(true);
            // A false result without the failure flag only means that no merge was needed, and the
            // work goes on. After a real failure the previous picture stays on show.
            if (!MergeSeries(false, true) && m_bLastMergeFailed)
                return;
            if (postProcessingDue) {
                OpenPostProcessingCategories();
                // Calculated without being shown; the picture is set below, once the block has
                // closed the progress window.
                RunPostProcessing(StagePreset(), false);
                UpdateCompareWindow();
                if (m_pPostProcessingDockWidget)
                    m_pPostProcessingDockWidget->UpdateRadarLabel(-1, -1);
            }
        }
        if (postProcessingDue) {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(PostProcessing::CreatePixmap(true, false));
            updateHistogramDisplay(nullptr, true, HistogramLabelWidth(), HistogramLabelHeight(), true);
        } else {
            updateExposureDisplay(true, true, true);
        }
    }
    if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(false);
        m_pImagePreview->actualSizeClicked();
    }
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->UpdateHDRContrastLabel();
}

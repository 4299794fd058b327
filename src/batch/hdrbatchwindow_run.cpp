// The batch window's unattended run: the start decision, the settings the
// worker takes along, the progress window with its cancel button, and the end.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_ownvalues.h"
#include "VX_tsan.h"
#include "exposureseries.h"
#include "hdrbatchexposurewidget.h"
#include "hdrbatchprocessthread.h"
#include "hdrbatchwindow.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "postprocessing.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QPushButton>

namespace
{
bool IsUsableTarget(const QString& text)
{
    const QDir folder(text);
    return !text.isEmpty() && !folder.isRelative() && folder.exists();
}
} // namespace

void HDRBatchWindow::startClicked()
{
    if (IsRunning())
        return;
    if (m_strScannedSourceFolder.isEmpty() || getNumVisibleBatchExposures() == 0) {
        selectSource();
        if (m_strScannedSourceFolder.isEmpty())
            return;
    }
    if (!IsUsableTarget(m_pTargetLineEdit->text())) {
        selectTarget();
        if (!IsUsableTarget(m_pTargetLineEdit->text()))
            return;
    }
    QMutexLocker lock(&m_Mutex);
    m_bStartRequested = true;
    if (m_bLoading || !m_bPreviewsReady) {
        // The previews' end starts the run.
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    startBatchProcess();
}

std::shared_ptr<SBatchRunSettings> HDRBatchWindow::TakeRunSettings()
{
    auto run = std::make_shared<SBatchRunSettings>();
    run->target = m_pTargetLineEdit->text();
    run->extension = CurrentFormatExtension();
    run->hdrMode = m_iHDRMode;
    if (m_pOperatorDock) {
        run->kernelName = m_pOperatorDock->GetKernelName();
        m_pOperatorDock->GetParameterValues(run->parameters.data());
    }
    if (m_pPresetsDock) {
        const auto& tiles = m_pPresetsDock->m_lstPresetGroupBoxes;
        if (s_uiCurrentPPPresetIdx < unsigned(tiles.size()))
            if (const CPostProcessing* preset = tiles[int(s_uiCurrentPPPresetIdx)]->GetPostProcessing())
                run->preset = std::make_shared<CPostProcessing>(*preset);
    }
    // The weights of the options window's sliders, as the engine takes them.
    if (g_pOptionsWindow)
        g_pOptionsWindow->SetLuminanceRGBBySliderValues();
    run->engine = VX_ProgramValues();
    run->loadOptions = g_pHDRMainWindow ? g_pHDRMainWindow->TakeLoadOptions() : CExposure::sm_LoadOptions;
    run->prepareOptions = CExposure::sm_PrepareOptions;
    for (HDRBatchExposureWidget* box : m_vecBatchExposures)
        run->sequences.push_back({box, box ? box->title() : QString(), box && box->isChecked()});
    return run;
}

void HDRBatchWindow::startBatchProcess()
{
    QMutexLocker lock(&m_Mutex);
    if (IsRunning())
        return;
    m_pRunProgress = new HDRProgressThread(1, 0);
    m_bCancelRequested = false;
    emit runProgressStarted(m_pRunProgress);
    HDRProgressThread::OpenCategory(HDRBatchProcessThread::RunCategory, true);
    HDRProgressThread::AddMessage(HDRBatchProcessThread::RunCategory, tr("Progress Stapelverarbeitung starten"), 1);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));

    m_pRun = TakeRunSettings();
    // The post-processing steps read the windows' state from here on the worker.
    CPostProcessing::TakeWindowState();
    // The savers on the worker use the save options as the GUI thread last took them.
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->TakeImageSaveSettings();
    // Only one sequence is held at full size at a time.
    for (HDRBatchExposureWidget* box : m_vecBatchExposures)
        if (box) {
            box->RememberFilePaths();
            box->DeleteExposureSeries();
        }

    if (HDRProgressWindow* window = m_pRunProgress->GetWindow()) {
        QPushButton* cancel = window->EnableCancelButton(true);
        connect(cancel, &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);
    } else {
        // Without the modal progress window nothing else keeps the sequences and controls still.
        setEnabled(false);
    }
    // A buffer that cannot be had costs its sequence only; the program goes on.
    m_SavedSeriesOutOfMemory = CExposureSeries::sm_WindowHooks.outOfMemory;
    CExposureSeries::sm_WindowHooks.outOfMemory = nullptr;
    m_SavedResultOutOfMemory = CPostProcessing::GetOutOfMemoryHandler();
    CPostProcessing::SetOutOfMemoryHandler(nullptr);

    m_pProcessThread = new HDRBatchProcessThread(this);
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this, &HDRBatchWindow::disableBatchExposure);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished);
    m_pProcessThread->start(QThread::InheritPriority);
}

void HDRBatchWindow::progressCancelRequested()
{
    if (!m_bCancelRequested.exchange(true))
        HDRProgressThread::AddMessage(HDRBatchProcessThread::RunCategory, tr("Wird abgebrochen"), 1);
}

void HDRBatchWindow::EndRun()
{
    if (m_pProcessThread) {
        m_bCancelRequested = true;
        m_pProcessThread->wait();
        VX_TsanAcquire(m_pProcessThread); // the thread has ended
        delete m_pProcessThread;
        m_pProcessThread = nullptr;
        CExposureSeries::sm_WindowHooks.outOfMemory = m_SavedSeriesOutOfMemory;
        CPostProcessing::SetOutOfMemoryHandler(m_SavedResultOutOfMemory);
    }
    delete m_pRunProgress;
    m_pRunProgress = nullptr;
    m_pRun.reset();
    setEnabled(true);
}

void HDRBatchWindow::batchProcessFinished()
{
    if (!m_pProcessThread)
        return;
    EndRun();
    defaultClicked();
}

// What the model, the pipeline and the image files take from the windows:
// installed once at start, in one place, so a road users take never runs on
// a missing supplier that only tests fill.
#include "VX_calc_hdr.h"
#include "cselectivepainter.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrlowmemoryquestion.h"
#include "hdrmainwindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "logcategories.h"
#include "postprocessing.h"

#include <QThread>

#include <iostream>

void HDRMainWindow::InstallSeams()
{
    // ---- The image files: save settings of the options, the master's resolution, the float fusion.
    SImageFileServices services;
    services.saveSettings = [this] { return OptionsValues().fileFormat; };
    services.masterDestDPI = [this](float* dpi) {
        if (!m_pExposureSeries || !m_pExposureSeries->m_pMaster)
            return false;
        *dpi = float(m_pExposureSeries->m_pMaster->m_iDestDPIValue);
        return true;
    };
    // The full-size pictures and weights of the active exposures; false while
    // any of them is missing, so that no 16-bit picture stands in for the fusion.
    services.fusionSource = [this](SFusionSource* source) {
        const CExposureSeries* series = m_pExposureSeries;
        if (!series || series->m_iWidth <= 0 || series->m_iHeight <= 0)
            return false;
        source->iWidth = series->m_iWidth;
        source->iHeight = series->m_iHeight;
        source->fHDRDynamics = CExposureSeries::sm_MergeOptions.m_fSigmoid;
        source->exposures.clear();
        for (const CExposure* e : series->m_vecExposures) {
            if (!e->m_bActive)
                continue;
            if (!e->m_pBuffer || !e->m_pWeightmap || !e->m_pManualWeightmap)
                return false;
            source->exposures.push_back(
                {e->m_pBuffer, e->m_pWeightmap, e->m_pManualWeightmap, e->m_fAvgLuminance, e->m_bMaster});
        }
        return !source->exposures.isEmpty();
    };
    services.fuseToBitmap = VX_UI_calcHDRfusionIntegralf32toFiBitmap;
    services.convertToRGB16 = CExposure::own_FreeImage_ConvertToRGB16;
    SetImageFileServices(services);

    // ---- The series merge reports its window steps here; off the GUI thread (batch) there is nothing to show.
    CExposureSeries::sm_WindowHooks.mergeStarted = [this](const CExposureSeries& series) {
        if (QThread::currentThread() != thread())
            return;
        if (&series == m_pExposureSeries) {
            ++m_uiMergeStarts;
            // Every merge of the window's series goes through its guarded road.
            if (m_iMergeRoadDepth == 0) {
                ++s_uiStrayMerges;
                zoWarning(lcMainWindow).noquote().nospace() << "Merge started outside the guarded road";
            }
        }
        CountCalculation();
        updateWindowTitle();
    };
    CExposureSeries::sm_WindowHooks.fitToScreenOnFirstCalculation = [this] {
        if (QThread::currentThread() == thread())
            FitToScreenOnFirstCalculation();
    };
    CExposureSeries::sm_WindowHooks.mergeFinished = [this] {
        if (QThread::currentThread() == thread())
            UpdateCompareWindow();
    };
    CExposureSeries::sm_WindowHooks.previewViewport = [this](int& width, int& height) {
        if (!m_pImagePreview)
            return false;
        width = m_pImagePreview->width();
        height = m_pImagePreview->height();
        return true;
    };
    // Answered on the GUI thread once the current run has ended, never inside it.
    CExposureSeries::sm_WindowHooks.outOfMemory = [this] {
        QMetaObject::invokeMethod(this, &HDRMainWindow::AnswerOutOfMemory, Qt::QueuedConnection);
    };
    // Loads run on the GUI thread; the batch road never asks.
    CExposureSeries::sm_WindowHooks.askLowMemory = HDRAskLowMemory;

    // ---- The pipeline.
    CPostProcessing::SetOutOfMemoryHandler(
        [this] { QMetaObject::invokeMethod(this, &HDRMainWindow::AnswerOutOfMemory, Qt::QueuedConnection); });
    CPostProcessing::SetWindowStateProvider([this] { return m_pPostProcessingDockWidget->WindowState(); });
    // Presets keep only the operators the dock's catalogue lists.
    CPostProcessing::SetKernelCatalogue([this](const QString& kernel) {
        return m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->IsKernelInWidgetList(kernel);
    });
    // Runs take the painter's record with the window state on the GUI thread.
    CPostProcessing::SetSelectivePainterProvider([this](SSePa_Data& record, unsigned short*& hdr) {
        if (!m_pSelectivePainter)
            return false;
        record = *m_pSelectivePainter->GetData();
        int w = 0, h = 0;
        hdr = GetActualHDRBuffer(&w, &h);
        return true;
    });
}

void HDRMainWindow::UninstallSeams()
{
    CExposureSeries::sm_WindowHooks = SSeriesWindowHooks();
    CPostProcessing::SetOutOfMemoryHandler(nullptr);
    CPostProcessing::SetWindowStateProvider(nullptr);
    CPostProcessing::SetKernelCatalogue(nullptr);
    CPostProcessing::SetSelectivePainterProvider(nullptr);
    SetImageFileServices(SImageFileServices());
}

QStringList HDRMainWindow::MissingSeams() const
{
    QStringList missing;
    const auto check = [&missing](bool installed, const char* name) {
        if (!installed)
            missing << QString::fromLatin1(name);
    };
    const SImageFileServices services = TakeImageFileServices();
    check(bool(services.saveSettings), "SImageFileServices::saveSettings");
    check(bool(services.masterDestDPI), "SImageFileServices::masterDestDPI");
    check(bool(services.fusionSource), "SImageFileServices::fusionSource");
    check(services.fuseToBitmap != nullptr, "SImageFileServices::fuseToBitmap");
    check(services.captionShadow != nullptr, "SImageFileServices::captionShadow");
    check(services.convertToRGB16 != nullptr, "SImageFileServices::convertToRGB16");
    const SSeriesWindowHooks& hooks = CExposureSeries::sm_WindowHooks;
    check(bool(hooks.mergeStarted), "sm_WindowHooks.mergeStarted");
    check(bool(hooks.fitToScreenOnFirstCalculation), "sm_WindowHooks.fitToScreenOnFirstCalculation");
    check(bool(hooks.mergeFinished), "sm_WindowHooks.mergeFinished");
    check(bool(hooks.previewViewport), "sm_WindowHooks.previewViewport");
    check(bool(hooks.outOfMemory), "sm_WindowHooks.outOfMemory");
    check(bool(hooks.askLowMemory), "sm_WindowHooks.askLowMemory");
    check(CPostProcessing::HasOutOfMemoryHandler(), "CPostProcessing::SetOutOfMemoryHandler");
    check(CPostProcessing::HasWindowStateProvider(), "CPostProcessing::SetWindowStateProvider");
    check(CPostProcessing::HasKernelCatalogue(), "CPostProcessing::SetKernelCatalogue");
    check(CPostProcessing::HasSelectivePainterProvider(), "CPostProcessing::SetSelectivePainterProvider");
    return missing;
}

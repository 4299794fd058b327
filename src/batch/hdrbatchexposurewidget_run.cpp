// One sequence of the batch run at full size, on the run's worker thread: the
// remembered files are merged with the run's algorithm and either finished
// with its preset or fused into a floating-point HDR picture.
#include "VX_calc_hdr.h"
#include "VX_hdr_stack.h"
#include "exposure.h"
#include "hdrbatchexposurewidget.h"
#include "hdrbatchprocessthread.h"
#include "hdrprogresswindow.h"
#include "postprocessing.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

bool HDRBatchExposureWidget::LoadFullSize(const SBatchRunSettings& run, const QString& title)
{
    delete m_pExposureSeries;
    m_pExposureSeries = new CExposureSeries(CExposureSeries::ERole::Own);
    m_pExposureSeries->m_strKernelName = run.kernelName;
    m_pExposureSeries->m_LoadOptions = run.loadOptions;
    m_pExposureSeries->m_PrepareOptions = run.prepareOptions;
    std::copy(run.parameters.begin(), run.parameters.end(), &m_pExposureSeries->m_fParameters[0][0]);
    HDRProgressThread::AddMessage(HDRBatchProcessThread::RunCategory,
                                  tr("Brova Berechnung") + QStringLiteral(": ") + title, 0);
    // At full size by its own word: the program's preview mode belongs to the windows.
    m_pExposureSeries->AddSeries(m_vecFilesToOpen, false);
    if (m_pExposureSeries->Count() == 0) {
        HDRProgressThread::AddMessage(HDRBatchProcessThread::RunCategory,
                                      tr("Belichtungsreihe konnte nicht geladen werden."), 1);
        return false;
    }
    return true;
}

SBatchResult HDRBatchExposureWidget::CalculateResult(const SBatchRunSettings& run, const QString& title,
                                                     bool& outOfMemory)
{
    outOfMemory = false;
    SBatchResult result;
    if (!LoadFullSize(run, title))
        return result;
    HDRProgressThread::AddMessage(HDRBatchProcessThread::RunCategory,
                                  tr("Post Processing") + QStringLiteral(": ") + title, 0);
    CExposureSeries* series = m_pExposureSeries;
    const QSize size(series->m_iWidth, series->m_iHeight);
    // The run's own result buffer: the windows' result buffers stay theirs.
    if (series->m_pBuffer && !size.isEmpty())
        result.pixels.reset(new (std::nothrow) unsigned short[size_t(size.width()) * size_t(size.height()) * 3]);
    // Buffers that could not be had cost this sequence, never the run.
    if (!series->m_pBuffer || !result.pixels) {
        outOfMemory = true;
        result.pixels.reset();
        return result;
    }
    result.size = size;
    CPostProcessing::FillBuffer(series->m_pBuffer, size, result.pixels.get(), size);
    if (run.preset) {
        run.preset->SetAccordingExposureSeries(series);
        run.preset->Process(unsigned(size.width()), unsigned(size.height()), false, result.pixels.get(), size);
        run.preset->SetAccordingExposureSeries(nullptr);
    }
    return result;
}

FIBITMAP* HDRBatchExposureWidget::Calculate32BitHDR(const SBatchRunSettings& run, const QString& title,
                                                    bool& outOfMemory)
{
    outOfMemory = false;
    if (!LoadFullSize(run, title))
        return nullptr;
    const CExposureSeries* series = m_pExposureSeries;
    const int width = series->m_iWidth, height = series->m_iHeight;
    FIBITMAP* bitmap = width > 0 && height > 0 ? FreeImage_AllocateT(FIT_RGBF, width, height) : nullptr;
    const auto data = std::make_unique<VX_HDR_DATA>();
    std::memset(data.get(), 0, sizeof(VX_HDR_DATA));
    data->width = width;
    data->height = height;
    int used = 0;
    int masterSlot = -1;
    for (const CExposure* e : series->m_vecExposures) {
        if (used >= VX_MAX_EXPOSURES)
            break;
        // An exposure without its full-size buffers would end the fusion's list early or be read as null.
        if (!e->m_bActive || !e->m_pBuffer || !e->m_pWeightmap)
            continue;
        data->image[used] = e->m_pBuffer;
        data->weightmap[used] = e->m_pWeightmap;
        data->manualweightmap[used] = e->m_pManualWeightmap;
        data->avgluminance[used] = e->m_fAvgLuminance;
        if (e->m_bMaster)
            masterSlot = used;
        ++used;
    }
    if (!bitmap || used == 0) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        outOfMemory = true;
        return nullptr;
    }
    data->reference = VX_HDR_ChooseReference(data.get(), masterSlot);
    data->sigmoid = 0.5f;
    data->fibitmap = bitmap;
    VX_UI_calcHDRfusionIntegralf32toFiBitmap(data.get(), 0, height, 4);
    return bitmap;
}

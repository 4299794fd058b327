// One sequence of the batch run at full size, on the run's worker thread: the
// remembered files are merged with the run's algorithm and either finished
// with its preset or fused into a floating-point HDR picture.
#include "VX_calc_hdr.h"
#include "VX_hdr_stack.h"
#include "exposure.h"
#include "hdrbatchexposurewidget.h"
#include "hdrbatchprocessthread.h"
#include "hdrprogresswindow.h"
#include "options.h"
#include "postprocessing.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
// Every series buffer, size and post-processing step is the full-size one
// while this lives; the preview mode is on again on every way out.
class CFullSizeScope
{
public:
    CFullSizeScope() { COptions::getInstance()->m_bPreviewMode = false; }
    ~CFullSizeScope() { COptions::getInstance()->m_bPreviewMode = true; }
    CFullSizeScope(const CFullSizeScope&) = delete;
    CFullSizeScope& operator=(const CFullSizeScope&) = delete;
};
} // namespace

bool HDRBatchExposureWidget::LoadFullSize(const SBatchRunSettings& run, const QString& title)
{
    delete m_pExposureSeries;
    m_pExposureSeries = new CExposureSeries();
    m_pExposureSeries->m_strKernelName = run.kernelName;
    std::copy(run.parameters.begin(), run.parameters.end(), &m_pExposureSeries->m_fParameters[0][0]);
    HDRProgressThread::AddMessage(HDRBatchProcessThread::RunCategory,
                                  tr("Brova Berechnung") + QStringLiteral(": ") + title, 0);
    m_pExposureSeries->AddSeries(m_vecFilesToOpen);
    if (m_pExposureSeries->Count() == 0) {
        HDRProgressThread::AddMessage(HDRBatchProcessThread::RunCategory,
                                      tr("Belichtungsreihe konnte nicht geladen werden."), 1);
        return false;
    }
    return true;
}

unsigned short* HDRBatchExposureWidget::CalculateResult(const SBatchRunSettings& run, const QString& title,
                                                        bool& outOfMemory)
{
    outOfMemory = false;
    const CFullSizeScope fullSize;
    if (!LoadFullSize(run, title))
        return nullptr;
    HDRProgressThread::AddMessage(HDRBatchProcessThread::RunCategory,
                                  tr("Post Processing") + QStringLiteral(": ") + title, 0);
    CExposureSeries* series = m_pExposureSeries;
    const QSize size(series->m_iWidth, series->m_iHeight);
    if (series->m_pBuffer && !size.isEmpty())
        CPostProcessing::InitBuffer(series->m_pBuffer, size, size, false);
    // Buffers that could not be had cost this sequence, never the run.
    if (!series->m_pBuffer || !CPostProcessing::GetBuffer() || CPostProcessing::GetBufferSize() != size) {
        outOfMemory = true;
        return nullptr;
    }
    if (run.preset) {
        run.preset->SetAccordingExposureSeries(series);
        run.preset->Process(unsigned(size.width()), unsigned(size.height()), false);
    }
    return CPostProcessing::GetBuffer();
}

FIBITMAP* HDRBatchExposureWidget::Calculate32BitHDR(const SBatchRunSettings& run, const QString& title,
                                                    bool& outOfMemory)
{
    outOfMemory = false;
    const CFullSizeScope fullSize;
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

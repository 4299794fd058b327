// The RAW adjustment dialog over a real series of three bracketed pictures,
// handed to the preview through its series hook.
#pragma once

#include "rawmodulepanelfixture.h"

#include "exposure.h"
#include "exposureseries.h"
#include "image/VX_zoom.h"
#include "rawmoduleexposureseries.h"
#include "rawmodulelabel.h"
#include "rawmoduletopcontrols.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QElapsedTimer>

class RawModulePreview : public RawModulePanel
{
protected:
    void SetUp() override
    {
        RawModulePanel::SetUp();
        CRawModuleLabel::sm_fnSeries = [this] { return m_pSeries.get(); };
    }

    void TearDown() override
    {
        {
            CaptureLog quiet;
            CRawModuleLabel::WaitForCalcThread();
        }
        RawModulePanel::TearDown();
        CRawModuleLabel::sm_fnSeries = nullptr;
        CRawModuleHistogramm::sm_fnCalcHistogram = nullptr;
        m_pSeries.reset();
    }

    // Exposures exp_0.. of the aligned Venice brackets; the middle one is the master.
    void LoadSeries(int count)
    {
        CaptureLog quiet;
        m_pSeries = std::make_unique<CExposureSeries>();
        for (int i = 0; i < count; ++i) {
            const std::string path = ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_" + std::to_string(i) + ".jpg";
            FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(path.c_str(), 0), path.c_str(), 0);
            ASSERT_NE(bitmap, nullptr) << path;
            auto* exposure = new CExposure;
            ASSERT_TRUE(exposure->Load(QString::fromStdString(path), bitmap));
            ASSERT_TRUE(exposure->Prepare(bitmap, -1.0f));
            // The preview-size picture, as the series loader makes it.
            const float w = float(exposure->m_iWidth), h = float(exposure->m_iHeight);
            const float pw = float(exposure->m_iWidthPrev), ph = float(exposure->m_iHeightPrev);
            VX_UI_zoomPreviewPicture(exposure->m_pBuffer, exposure->m_pBufferPrev, pw, ph, pw, w, h, 0, 0, w, h);
            m_pSeries->AddExposure(exposure);
        }
        m_pSeries->UpdateMaster();
        m_bSeries = true;
        m_iWidth = m_pSeries->m_iWidth;
        m_iHeight = m_pSeries->m_iHeight;
    }

    // Turns the event loop until no worker is left (the finish arrives queued).
    static bool WaitIdle(int ms = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (CRawModuleLabel::g_pCalcThread && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return CRawModuleLabel::g_pCalcThread == nullptr;
    }

    std::unique_ptr<CExposureSeries> m_pSeries;
};

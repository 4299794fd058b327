// The current result pictures, pixmaps made on the GUI thread and the histogram.
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "ccomparedockwidget.h"
#include "exposureseries.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "hdroperatordockwidget.h"
#include "hdrpixmapcreator.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinghook.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QToolBar>

#include <iostream>

namespace
{
bool previewMode() { return COptions::getInstance()->m_bPreviewMode; }

// A series with pictures; an empty one has no size to read.
bool hasPictures(const CExposureSeries* series) { return series && !series->m_vecExposures.empty(); }

// Writes 0 through each size pointer that was given, so a caller that gets null back does not go
// on with old numbers. Either pointer may be null.
unsigned short* noPicture(int* width, int* height)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    return nullptr;
}

// Hands the buffer on unchanged even when it is null, while the sizes are still reported. A caller
// therefore has to test the buffer itself and not just the sizes, as CreatePixmap does.
unsigned short* picture(unsigned short* buffer, int w, int h, int* width, int* height)
{
    if (width)
        *width = w;
    if (height)
        *height = h;
    return buffer;
}

// Without a dock the flags are those of a default-constructed SHistogramFlags, so histograms can
// still be drawn before the dock exists.
SHistogramFlags histogramFlags(const HDRHistogramDockWidget* dock)
{
    return dock ? dock->HistogramFlags() : SHistogramFlags();
}
} // namespace

// Also false while the dock has not been created or one of its parents is hidden. The buffer
// getters and the histogram methods then take the post-processing branch.
bool HDRMainWindow::IsExposureStageVisible() const
{
    return m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible();
}

// Reads the checked state of the action, not the visibility of a dock. This test and
// IsExposureStageVisible are independent, so code here must not take one as the opposite of the
// other.
bool HDRMainWindow::IsPostProcessingStage() const { return m_pPostProcessingAct && m_pPostProcessingAct->isChecked(); }

int HDRMainWindow::HistogramLabelWidth() const
{
    // 270 here and 160 in HistogramLabelHeight stand in as the picture size while there is no dock
    // to ask.
    return m_pHistogramDock ? m_pHistogramDock->HistogramSize().width() : 270;
}

int HDRMainWindow::HistogramLabelHeight() const
{
    return m_pHistogramDock ? m_pHistogramDock->HistogramSize().height() : 160;
}

// ---------------------------------------------------------------- buffers

unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height)
{
    const CExposureSeries* s = m_pExposureSeries;
    if (!hasPictures(s))
        return noPicture(width, height);
    // Buffer and sizes have to come from the same set: the preview buffer with the full sizes
    // would be read past its end.
    return previewMode() ? picture(s->m_pBufferPrev, s->m_iWidthPrev, s->m_iHeightPrev, width, height)
                         : picture(s->m_pBuffer, s->m_iWidth, s->m_iHeight, width, height);
}

unsigned short* HDRMainWindow::GetActualMasterBuffer(int* width, int* height)
{
    const CExposureSeries* s = m_pExposureSeries;
    // The master's buffers are described by the series' sizes, since the sizes are read from the
    // series and not from the master. Without a chosen master there is no picture, even if the
    // series has exposures.
    if (!hasPictures(s) || !s->m_pMaster)
        return noPicture(width, height);
    return previewMode() ? picture(s->m_pMaster->m_pBufferPrev, s->m_iWidthPrev, s->m_iHeightPrev, width, height)
                         : picture(s->m_pMaster->m_pBuffer, s->m_iWidth, s->m_iHeight, width, height);
}

unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height)
{
    // Yields nothing while the exposure dock is visible or no post-processing is current, so
    // GetResultImage then returns a null pixmap.
    if (!hasPictures(m_pExposureSeries) || IsExposureStageVisible() || !m_pCurrentPostProcessing)
        return noPicture(width, height);
    const QSize size = PostProcessing::GetBufferSize();
    return picture(PostProcessing::GetBuffer(), size.width(), size.height(), width, height);
}

unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height)
{
    const CExposureSeries* s = m_pExposureSeries;
    if (!hasPictures(s))
        return noPicture(width, height);
    const bool preview = previewMode();
    // Unlike GetActualPPBuffer, this path does not ask for a current post-processing; the buffer
    // it returns may be null if PostProcessing holds none.
    if (!IsExposureStageVisible()) {
        // The result has the size it was computed at; the series' sizes of the
        // current mode could describe a larger picture than the buffer holds.
        const QSize size = PostProcessing::GetBufferSize();
        return picture(PostProcessing::GetBuffer(), size.width(), size.height(), width, height);
    }
    return preview ? picture(s->m_pBufferPrev, s->m_iWidthPrev, s->m_iHeightPrev, width, height)
                   : picture(s->m_pBuffer, s->m_iWidth, s->m_iHeight, width, height);
}

// ---------------------------------------------------------------- pixmaps

void HDRMainWindow::CreatePixmap(QPixmap& pixmap, unsigned short const* buffer, int width, int height) const
{
    // QPixmap belongs to the GUI thread. The assertion is compiled out in release builds, so
    // callers have to keep to this themselves.
    Q_ASSERT(HDRPixmapCreator::IsGuiThread());
    // The pixmap is left as it was. Both callers in this part pass a fresh one, so for them a
    // missing buffer becomes a null pixmap.
    if (!buffer || width <= 0 || height <= 0)
        return;
    pixmap = IExposure::CreatePixmap(const_cast<unsigned short*>(buffer), unsigned(width), unsigned(height),
                                     unsigned(width), unsigned(height));
}

QPixmap HDRMainWindow::GetSourceImage()
{
    int w = 0, h = 0;
    // The picture "before" depends on the stage: post-processing starts from the series' HDR
    // buffer, the stage before it from the master exposure.
    unsigned short* buffer = IsPostProcessingStage() ? GetActualHDRBuffer(&w, &h) : GetActualMasterBuffer(&w, &h);
    QPixmap pixmap;
    CreatePixmap(pixmap, buffer, w, h);
    return pixmap;
}

// The counterpart of GetSourceImage. The order of cases matters: post-processing wins over a
// displayed single exposure, and that wins over the whole series. If no case applies, the pixmap
// stays null.
QPixmap HDRMainWindow::GetResultImage()
{
    QPixmap pixmap;
    int w = 0, h = 0;
    if (IsPostProcessingStage()) {
        unsigned short* buffer = GetActualPPBuffer(&w, &h);
        CreatePixmap(pixmap, buffer, w, h);
    } else if (m_pDisplayedExposure) {
        // The colour flag chooses between the exposure's own picture and a picture of its weight
        // map.
        pixmap = m_bDisplayedExposureColour ? m_pDisplayedExposure->CreatePixmap(-1, -1)
                                            : m_pDisplayedExposure->CreatePixmapFromWeightmap(-1, -1);
    } else if (hasPictures(m_pExposureSeries) && m_pExposureSeriesDock && m_pToolBarPaint && m_pImagePreview) {
        // While the paint tool bar is visible, the series is drawn with the exposures assigned to
        // weight colours 0, 1 and 2 and the slider's value; otherwise the plain buffer of the
        // current preview mode is used.
        if (m_pToolBarPaint->isVisible()) {
            pixmap = m_pExposureSeries->CreatePixmapWeighted(
                -1, -1, m_pImagePreview->GetWeightSliderValue(), m_pExposureSeriesDock->GetExposureByWeightColor(0),
                m_pExposureSeriesDock->GetExposureByWeightColor(1), m_pExposureSeriesDock->GetExposureByWeightColor(2));
        } else {
            unsigned short* buffer = GetActualHDRBuffer(&w, &h);
            CreatePixmap(pixmap, buffer, w, h);
        }
    }
    return pixmap;
}

// ---------------------------------------------------------------- display

void HDRMainWindow::showResultImage()
{
    // Only the drawing needs a series and a preview. The label highlights further down are reset
    // in any case, so they do not survive an emptied series.
    if (hasPictures(m_pExposureSeries) && m_pImagePreview) {
        if (m_pToolBarPaint && m_pToolBarPaint->isVisible() && m_pExposureSeriesDock)
            m_pImagePreview->SetPixmap(m_pExposureSeries->CreatePixmapWeighted(
                -1, -1, m_pImagePreview->GetWeightSliderValue(), m_pExposureSeriesDock->GetExposureByWeightColor(0),
                m_pExposureSeriesDock->GetExposureByWeightColor(1),
                m_pExposureSeriesDock->GetExposureByWeightColor(2)));
        else
            m_pImagePreview->SetPixmap(m_pExposureSeries->CreatePixmap(-1, -1));
        if (m_pExifDock)
            m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
        updateHistogramDisplay(m_pExposureSeries, false, HistogramLabelWidth(), HistogramLabelHeight(), true);
        // From here on showHistogram, updateHistogram and GetResultImage fall back to the whole
        // series instead of a single exposure.
        m_pDisplayedExposure = nullptr;
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible())
        m_pPresetsDockWidget->resetLabelHighlights();
}

void HDRMainWindow::UpdateCompareWindow()
{
    // The test comes first in the condition below, so Refresh is not called while both stage docks
    // are hidden.
    const bool stageDockShown = (m_pHDROperatorDock && m_pHDROperatorDock->isVisible()) ||
                                (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible());
    if (stageDockShown && m_pCompareDock && m_pCompareDock->Refresh())
        zoInfo(lcMainWindow).noquote().nospace() << "m_pCompareDock->Refresh()";
}

// Draws the histogram twice from one source, large for the dock or the preview and small for the
// action's icon. A non-null exposure takes precedence over postProcessed; with neither, nothing
// changes on screen.
void HDRMainWindow::updateHistogramDisplay(IExposure* exposure, bool postProcessed, int width, int height, bool toDock)
{
    const SHistogramFlags f = histogramFlags(m_pHistogramDock);
    QPixmap large, small;
    if (exposure) {
        // Nothing to count in a series without pictures.
        if (exposure != m_pExposureSeries || hasPictures(m_pExposureSeries)) {
            large = exposure->CreateHistogram(width, height, f.luminance, f.red, f.green, f.blue, f.cumulative);
            small = exposure->CreateHistogram(32, 28, f.luminance, f.red, f.green, f.blue, f.cumulative);
        }
    } else if (postProcessed) {
        large = PostProcessing::CreateHistogram(width, height, f.luminance, f.red, f.green, f.blue, f.cumulative);
        small = PostProcessing::CreateHistogram(32, 28, f.luminance, f.red, f.green, f.blue, f.cumulative);
    }
    // A null pixmap, as for a series without pictures, leaves the former histogram standing
    // instead of blanking it.
    if (!large.isNull()) {
        if (toDock) {
            if (m_pHistogramDock)
                m_pHistogramDock->SetPixmap(large);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetPixmap(large);
        }
    }
    if (!small.isNull() && m_pShowHistogramAct)
        m_pShowHistogramAct->setIcon(QIcon(small));
}

void HDRMainWindow::showHistogram()
{
    if (!hasPictures(m_pExposureSeries))
        return;
    // Puts the histogram in the preview in place of the picture. A displayed single exposure is
    // counted before the series.
    if (IsExposureStageVisible()) {
        updateHistogramDisplay(m_pDisplayedExposure ? static_cast<IExposure*>(m_pDisplayedExposure)
                                                    : static_cast<IExposure*>(m_pExposureSeries),
                               false, -1, -1, false);
    } else {
        if (!m_pCurrentPostProcessing)
            return;
        int w = 0, h = 0;
        // Called just for the sizes, which follow the preview mode; the returned buffer is not
        // needed.
        GetActualHDRBuffer(&w, &h);
        updateHistogramDisplay(nullptr, true, w, h, false);
    }
    if (m_pImagePreview)
        m_pImagePreview->SetIsHistogram(true);
}

void HDRMainWindow::updateHistogram()
{
    if (!hasPictures(m_pExposureSeries))
        return;
    IExposure* source = nullptr;
    bool postProcessed = false;
    if (IsExposureStageVisible()) {
        source = m_pDisplayedExposure ? static_cast<IExposure*>(m_pDisplayedExposure)
                                      : static_cast<IExposure*>(m_pExposureSeries);
    } else {
        if (!m_pCurrentPostProcessing)
            return;
        postProcessed = true;
    }
    updateHistogramDisplay(source, postProcessed, HistogramLabelWidth(), HistogramLabelHeight(), true);
    // A preview that is showing a histogram has to follow the new data too. showHistogram does not
    // call back into this method, so there is no recursion.
    if (m_pImagePreview && m_pImagePreview->IsHistogram())
        showHistogram();
}

// The crop of the whole series: pixel bounds of a crop record on the series,
// the minimum crop size, and the crop of every exposure with the masks.
#include "HDRCropData.h"
#include "HDRCropWindow.h"
#include "VX_settings.h"
#include "cselectivepainter.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "logcategories.h"

#include <QAction>

#include <algorithm>
#include <cstdio>

namespace
{
// A null series, one without exposures and one with a zero or negative size all count as no
// pictures, so callers may use the width and height without further checks once this holds.
bool hasPictures(const CExposureSeries* series)
{
    return series && !series->m_vecExposures.empty() && series->m_iWidth > 0 && series->m_iHeight > 0;
}
} // namespace

// Each output may be null. Without a crop record or pictures the outputs still get 0, never a
// leftover value. The size is passed on as the conversion gives it; cutting to the picture and
// growing to the minimum happen only in CalcCropRectCoordsFromCropData.
void HDRMainWindow::CalcCropSizeInPixel(SCropData* crop, int* cropWidth, int* cropHeight)
{
    // Without a series there is no picture to crop: an empty size.
    int w = 0;
    int h = 0;
    if (crop && hasPictures(m_pExposureSeries))
        CreateCropLRTBvaluesFromData(crop, m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, nullptr, nullptr,
                                     nullptr, nullptr, &w, &h);
    if (cropWidth)
        *cropWidth = w;
    if (cropHeight)
        *cropHeight = h;
}

// Returns 0 for a usable crop, -2 without a record or pictures, and -9 when the crop was below the
// minimum size. With -9 the coordinates are already widened, so a caller may go on with them; with
// -2 they are only the default square from 0 to MinimumCropSize.
int HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData* CropData, qint32* x1, qint32* x2, qint32* y1, qint32* y2)
{
    int left = 0, right = MinimumCropSize, top = 0, bottom = MinimumCropSize;
    int result = -2;
    if (CropData && hasPictures(m_pExposureSeries)) {
        const int width = m_pExposureSeries->m_iWidth;
        const int height = m_pExposureSeries->m_iHeight;
        CreateCropLRTBvaluesFromData(CropData, width, height, &left, &right, &top, &bottom, nullptr, nullptr);
        left = std::max(left, 0);
        right = std::min(right, width);
        top = std::max(top, 0);
        bottom = std::min(bottom, height);
        // Judged after the cut to the picture but before the widening, so the code still tells
        // that the requested crop was too small.
        result = right - left >= MinimumCropSize && bottom - top >= MinimumCropSize ? 0 : -9;
        // One pixel per side and step; stops at the picture's edges.
        while (right - left < MinimumCropSize && (left > 0 || right < width)) {
            // Were the minimum 64, 10 to 71 would become 9 to 72, then 8 to 73: 65 wide, one over,
            // as both sides move. At the left edge only the right side moves. A picture narrower
            // than the minimum ends at its full width.
            left = std::max(left - 1, 0);
            right = std::min(right + 1, width);
        }
        while (bottom - top < MinimumCropSize && (top > 0 || bottom < height)) {
            top = std::max(top - 1, 0);
            bottom = std::min(bottom + 1, height);
        }
    }
    if (x1)
        *x1 = left;
    if (x2)
        *x2 = right;
    if (y1)
        *y1 = top;
    if (y2)
        *y2 = bottom;
    return result;
}

void HDRMainWindow::CropExposureSeriesFromCropData(SCropData* CropData)
{
    if (!CropData || !hasPictures(m_pExposureSeries))
        return;
    qint32 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const int result = CalcCropRectCoordsFromCropData(CropData, &x1, &x2, &y1, &y2);
    zoInfo(lcMainWindow, "Crop to (%d,%d) - (%d,%d) \r", x1, y1, x2, y2);
    if (result == -2)
        return;
    // Being too small does not stop the crop: the user confirms the notice and the widened
    // coordinates are used.
    if (result == -9) {
        HDRMessageBox box(
            this, QMessageBox::Warning, tr("Warnung"),
            tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst").arg(MinimumCropSize),
            QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
    }
    if (m_pExposureSeries->Resize(x1, y1, x2, y2, true)) {
        m_pExposureSeries->UpdateSynthetics();
        if (m_pImagePreview)
            m_pImagePreview->SetPreviewButtonVisible(VX_UI_GetPreviewScalingFactor() < 1.0f);
    }
}

void HDRMainWindow::OnImageCrop()
{
    if (IsFilterPluginMode()) {
        // The host editor expects its picture back in the size it handed over.
        ShowFilterPluginModeInformation(0);
        return;
    }
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iOriginalImageCropOpened"), 1);
    // Kept in a variable so that cancelling restarts the previews only if they were stopped here.
    const bool previewsRun = IsPostProcessingStage() && m_pPresetsDockWidget;
    if (previewsRun)
        m_pPresetsDockWidget->StopAllPreviews();
    SCropResult crop = CCropWindow::Show(CCropWindow::eMODE_EXPOSURE_SERIES);
    if (crop.bCancel) {
        if (previewsRun)
            m_pPresetsDockWidget->CreateAllPreviews(true);
        return;
    }
    {
        // The block ends the progress object before geometryClicked runs.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(24, false);
        HDRProgressThread::SetTitle(tr("Bilddaten werden zugeschnitten"));
        HDRProgressThread::AddMessage(24, 0.0f);
        qint32 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        // Taken before the crop: the bounds are worked out from the series' current width and
        // height, and the masks need those of the uncropped pictures.
        const int result = CalcCropRectCoordsFromCropData(&crop.sCropData, &x1, &x2, &y1, &y2);
        HDRProgressThread::AddMessage(24, 0.01f);
        CropExposureSeriesFromCropData(&crop.sCropData);
        HDRProgressThread::AddMessage(24, 0.5f);
        // The masks follow only a crop the series took.
        if (result != -2 && m_pSelectivePainter)
            m_pSelectivePainter->Crop(Helper::CRect(QRect(QPoint(x1, y1), QPoint(x2, y2))));
        HDRProgressThread::AddMessage(24, 1.0f);
    }
    geometryClicked();
}

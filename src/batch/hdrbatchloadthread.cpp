#include "hdrbatchloadthread.h"

#include "VX_tsan.h"
#include "hdrmainwindow.h"
#include "imageloader.h"

#include <FreeImage.h>

void HDRBatchLoadThread::run()
{
    const VX_TsanReleaseAtEnd handOver(this);
    FREE_IMAGE_FORMAT format = HDRMainWindow::VX_FreeImage_GetFileType(m_strFilePath, 0);
    if (format == FIF_UNKNOWN)
        format = HDRMainWindow::VX_FreeImage_GetFIFFromFilename(m_strFilePath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return;
    // The header is read first, as the main window's loader does: a small
    // file declaring a huge picture is never decoded.
    m_strRefusal = CImageLoader::CheckBeforeDecode(format, m_strFilePath);
    if (!m_strRefusal.isEmpty())
        return;
    // Fast JPEG decoding and the preview embedded in a RAW file are enough for grouping and previews.
    const int flags = (format == FIF_JPEG || format == FIF_RAW) ? 1 : 0;
    FIBITMAP* bitmap = HDRMainWindow::VX_FreeImage_Load(format, m_strFilePath, flags);
    m_pBitmap = HDRMainWindow::RotateFreeImageByExifOrientation(bitmap, m_bRotateByExif);
}

#include "imageloader.h"

#include "exposure.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"

#include "VX_settings.h"
#include "VX_statistics.h"
#include "VX_system.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr unsigned int kLoadCategory = 1;
} // namespace

// ---------------------------------------------------------------- file access

FREE_IMAGE_FORMAT CImageLoader::FileFormat(const QString& path)
{
    FREE_IMAGE_FORMAT format = HDRMainWindow::VX_FreeImage_GetFileType(path, 0);
    if (format == FIF_UNKNOWN)
        format = HDRMainWindow::VX_FreeImage_GetFIFFromFilename(path);
    return format;
}

FIBITMAP* CImageLoader::LoadFile(FREE_IMAGE_FORMAT format, const QString& path, int flags)
{
    return HDRMainWindow::VX_FreeImage_Load(format, path, flags);
}

// ---------------------------------------------------------------- one file

CLoadThread::CLoadThread(const QString& path, bool load) : m_strFileName(path), m_bLoad(load) {}

void CLoadThread::run()
{
    const double t0 = VX_UI_GetActualTime();
    const FREE_IMAGE_FORMAT format = CImageLoader::FileFormat(m_strFileName);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) {
        HDRProgressThread::AddMessage(kLoadCategory,
                                      CExposure::ExtractFileName(m_strFileName) + QStringLiteral(": ") +
                                          QCoreApplication::translate("CLoadThread", "Datei ist kein Bild"),
                                      2);
        m_pBitmap = nullptr;
        return;
    }
    if (!m_bLoad) {
        m_pBitmap = ReadableMarker();
        return;
    }
    const bool console = VX_UI_GetShowExecuteKernelOutput() != 0;
    FIBITMAP* bitmap = nullptr;
    if (format == FIF_JPEG) {
        bitmap = CImageLoader::LoadFile(format, m_strFileName, JPEG_ACCURATE | JPEG_EXIFROTATE);
    } else if (format == FIF_RAW) {
        if (CExposure::sm_LoadOptions.m_bRAWjpgprvlum) {
            const double tp = VX_UI_GetActualTime();
            if (FIBITMAP* preview = CImageLoader::LoadFile(format, m_strFileName, RAW_PREVIEW)) {
                const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
                const size_t samples = size_t(w) * size_t(h) * 3;
                if (auto* buffer = static_cast<unsigned short*>(std::calloc(samples ? samples : 1, 2))) {
                    CExposure::own_FreeImage_ConvertToRGB16(preview, buffer, false);
                    m_fPreviewLuminance = VX_UI_GetAverageLuminance(buffer, float(w), float(h));
                    std::free(buffer);
                }
                FreeImage_Unload(preview);
                if (console)
                    std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", VX_UI_CalcTimeDifference(tp),
                                qPrintable(m_strFileName), double(m_fPreviewLuminance));
            }
        }
        bitmap = CImageLoader::LoadFile(format, m_strFileName, 0);
    } else {
        bitmap = CImageLoader::LoadFile(format, m_strFileName, 0);
    }
    if (console)
        std::printf("%8.2f ms       Load: %s\n", VX_UI_CalcTimeDifference(t0), qPrintable(m_strFileName));
    m_pBitmap = g_pHDRMainWindow ? g_pHDRMainWindow->RotateFreeImageByExifOrientation(bitmap) : bitmap;
}

// ---------------------------------------------------------------- the loader

CImageLoader::CImageLoader() : m_iMaxThreads(QThread::idealThreadCount()) {}

CImageLoader::~CImageLoader()
{
    DestroyThreads();
    m_vecBitmaps.clear();
    m_vecPreviewLuminances.clear();
}

void CImageLoader::Enqueue(const QString& path, bool load) { m_vecThreads.push_back(new CLoadThread(path, load)); }

bool CImageLoader::AllFinished() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (!Done(thread))
            return false;
    return true;
}

bool CImageLoader::HasNext() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (!thread->isRunning() && !Done(thread))
            return true;
    return false;
}

void CImageLoader::UpdateProgressBar() const
{
    if (m_vecThreads.empty())
        return;
    size_t finished = 0;
    for (const CLoadThread* thread : m_vecThreads)
        finished += Done(thread) ? 1 : 0;
    HDRProgressThread::AddMessage(kLoadCategory, float(finished) / float(m_vecThreads.size()));
}

void CImageLoader::Load()
{
    HDRProgressThread::OpenCategory(kLoadCategory, false);
    HDRProgressThread::AddMessage(kLoadCategory, QCoreApplication::translate("CImageLoader", "Ladevorgang"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    // The conversions on the loader threads read what the GUI thread takes now.
    CExposure::CaptureConvertSettings();

    while (!AllFinished()) {
        int started = 0;
        for (CLoadThread* thread : m_vecThreads) {
            if (m_iMaxThreads > 0 && started >= m_iMaxThreads)
                break;
            if (thread->isRunning() || Done(thread))
                continue;
            const char* text = thread->m_bLoad ? "Lade Bild" : "Prüfe Datei";
            HDRProgressThread::AddMessage(kLoadCategory,
                                          QCoreApplication::translate("CImageLoader", text) + QStringLiteral(": ") +
                                              CExposure::ExtractFileName(thread->m_strFileName),
                                          0);
            thread->start(QThread::InheritPriority);
            ++started;
            if (!thread->isRunning() && !thread->isFinished()) {
                // The system refused a thread: decode here rather than wait forever.
                thread->run();
                thread->m_bRanHere = true;
            }
        }
        for (CLoadThread* thread : m_vecThreads) {
            if (!thread->isRunning())
                continue;
            thread->wait();
            UpdateProgressBar();
        }
    }
    for (const CLoadThread* thread : m_vecThreads) {
        m_vecBitmaps.push_back(thread->m_pBitmap);
        m_vecPreviewLuminances.push_back(thread->m_fPreviewLuminance);
    }
    DestroyThreads();
}

void CImageLoader::DestroyThreads()
{
    for (CLoadThread* thread : m_vecThreads) {
        thread->wait();
        delete thread;
    }
    m_vecThreads.clear();
}

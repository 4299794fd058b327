// Decoding picture files in parallel: one CLoadThread per file, at most as
// many at a time as the machine has cores, results in queue order.
#pragma once

#include "exposureprepare.h"

#include <FreeImage.h>

#include <QString>
#include <QThread>

#include <cstdint>
#include <vector>

struct VX_OwnValues;

class CLoadThread : public QThread
{
public:
    // `load` false only checks that the file is a readable picture. The
    // thread reads its own copy of the load options, never the window's.
    CLoadThread(const QString& path, bool load, const SExposureLoadOptions& options);

    QString m_strFileName;
    bool m_bLoad;
    const SExposureLoadOptions m_Options;
    // The engine values of the thread that made this one (VX_ownvalues.h).
    VX_OwnValues* const m_pOwnValues;
    // The decoded picture; null when the file is none. In check-only mode a
    // readable picture is marked by the value 1, which is no bitmap.
    FIBITMAP* m_pBitmap = nullptr;
    // Average luminance of a camera RAW file's embedded preview; -1 when not measured.
    float m_fPreviewLuminance = -1.0f;

    // Marker of a readable picture in check-only mode.
    static FIBITMAP* ReadableMarker() { return reinterpret_cast<FIBITMAP*>(uintptr_t(1)); }

protected:
    void run() override;

private:
    friend class CImageLoader;
    bool m_bRanHere = false; // run on the caller's thread because no thread could be started
};

class CImageLoader
{
public:
    // The load options are taken here, on the GUI thread, and handed to every
    // loader thread by value.
    explicit CImageLoader(const SExposureLoadOptions& options);
    // Deletes the threads; the bitmaps belong to the caller and stay.
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    void Enqueue(const QString& path, bool load);
    // Decodes every queued file in rounds of m_iMaxThreads, blocking the
    // calling (GUI) thread, and appends the results in queue order.
    void Load();
    bool AllFinished() const;
    bool HasNext() const;
    void UpdateProgressBar() const;
    void DestroyThreads();

    // The image-file readers, which read no window (loader threads call them):
    // the format from the contents, else from the name (FIF_UNKNOWN when
    // neither tells), and a load with FreeImage flags.
    static FREE_IMAGE_FORMAT FileFormat(const QString& path);
    static FIBITMAP* LoadFile(FREE_IMAGE_FORMAT format, const QString& path, int flags);

    // The size a picture file declares, from its header alone (the library's
    // header-only load, else the reader of the format's own header), and the
    // bytes decoding it takes. False with `reason` set when the header cannot
    // be read or does not tell the size.
    static bool DeclaredSize(FREE_IMAGE_FORMAT format, const QString& path, uint64_t* width, uint64_t* height,
                             uint64_t* bytes, QString* reason);
    // Why the pixels of a picture file must not be decoded, from its header
    // alone: sizes the file cannot hold, data that ends early, or a picture
    // larger than `availableBytes` allows (0: the memory free now). Empty
    // when it may be decoded.
    static QString CheckBeforeDecode(FREE_IMAGE_FORMAT format, const QString& path, uint64_t availableBytes = 0);
    // The same for the JPEG previews a camera RAW file embeds, which the
    // library decodes without a header-only load.
    static QString CheckEmbeddedPreview(const QString& path, uint64_t availableBytes = 0);
    // Average luminance of the preview a camera RAW file embeds, decoded only
    // behind the checks of the file's and the preview's own size; a preview
    // whose data ends early or that decodes to no usable pixels is refused.
    // -1 when not measured, with `reason` set when the file was refused.
    static float EmbeddedPreviewLuminance(const QString& path, QString* reason = nullptr);
    // A full decode behind that check. Data that ends early is refused;
    // integer and double greyscale are widened to float and non-finite float
    // values replaced by the nearest valid one (said in `note`). Null with
    // `reason` set when the file is refused; null without a reason when the
    // library could not read it.
    static FIBITMAP* Decode(FREE_IMAGE_FORMAT format, const QString& path, int flags, QString* reason, QString* note);
    // Turns a decoded bitmap into one of the types the exposures take, as
    // Decode does; false with `reason` set when it cannot be.
    static bool Normalise(FIBITMAP*& bitmap, QString* reason, QString* note);
    // FreeImage's messages go to `handler` (may be null); those of a decode
    // are also collected by the decoding thread.
    static void SetFreeImageMessageHandler(FreeImage_OutputMessageFunction handler);

    int m_iMaxThreads;
    std::vector<CLoadThread*> m_vecThreads;
    std::vector<FIBITMAP*> m_vecBitmaps;
    std::vector<float> m_vecPreviewLuminances;

private:
    const SExposureLoadOptions m_Options;
    static bool Done(const CLoadThread* thread) { return thread->isFinished() || thread->m_bRanHere; }
};

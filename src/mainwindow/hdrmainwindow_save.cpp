// Main window: image file writing, metadata and the writer of finished pictures.
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "HDRCropWindow.h"
#include "VX_buffers.h"
#include "VX_calc_hdr.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "hdrprogresswindow.h"
#include "image/VX_rotate.h"
#include "io/VX_imagelib.h"
#include "io/VX_safefile.h"
#include "programversion.h"
#include "stageclock.h"
#include "tiffexif.h"
#include "tiffstripwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace
{
// The progress messages in this code carry this category, and the fusion gets it as well, so that
// its progress lands in the same place.
constexpr unsigned kSaveCategory = 4;

// Picture formats by the lower-cased file name's ending.
struct SFormat {
    // Compared with the end of a lower-cased path, so it has to be lower case itself. No ending is
    // the tail of another (".tif" does not match "a.tiff"), so the order of the table does not
    // matter.
    const char* ending;
    FREE_IMAGE_FORMAT format;
    // Bits per channel, which decide how SaveImageFile builds the bitmap: 8 copies the high bytes,
    // 16 uses the picture's own memory, 32 allocates a float bitmap.
    int depth;
    bool thumbnail;
    // Ending written in place of `ending`, or null.
    const char* writtenEnding;
    // Marked for translation here and translated by tr() when the message is sent; the context has
    // to stay "HDRMainWindow" for tr() to find it.
    const char* announcement;
};

const SFormat kFormats[] = {
    {".tif", FIF_TIFF, 8, true, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {".pn8", FIF_PNG, 8, false, ".png", QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert.")},
    {".jpg", FIF_JPEG, 8, true, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {".tiff", FIF_TIFF, 16, true, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {".png", FIF_PNG, 16, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {".jp2", FIF_JP2, 16, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.")},
    {".ppm", FIF_PPMRAW, 16, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert.")},
    {".hdr", FIF_HDR, 32, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {".exr", FIF_EXR, 32, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {".tif32", FIF_TIFF, 32, false, ".tif", QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {".pfm", FIF_PFM, 32, false, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

// The pointer leads into the static table, so nobody frees it and it stays valid. Null means that
// the ending is not supported.
const SFormat* formatOf(const QString& lowerPath)
{
    for (const SFormat& f : kFormats)
        if (lowerPath.endsWith(QLatin1String(f.ending)))
            return &f;
    return nullptr;
}

QString writtenName(const QString& path, const SFormat& format)
{
    QString name = path;
    // Ignores case because the path still has the user's spelling, while the format was found with
    // the lower-cased one: "a.PN8" becomes "a.png" and "a.tif32" becomes "a.tif".
    if (format.writtenEnding)
        name.replace(QLatin1String(format.ending), QLatin1String(format.writtenEnding), Qt::CaseInsensitive);
    return name;
}

int tiffFlags(const SImageSaveSettings& s)
{
    // An index outside 0 to 3 gives 0, which leaves the choice of compression to the library.
    switch (s.iTifCompression) {
    case 0:
        return TIFF_NONE;
    case 1:
        return TIFF_PACKBITS;
    case 2:
        return TIFF_DEFLATE;
    case 3:
        return TIFF_LZW;
    default:
        return 0;
    }
}

int pngFlags(const SImageSaveSettings& s)
{
    int flags = 0;
    switch (s.iPngCompression) {
    case 0:
        flags = PNG_Z_NO_COMPRESSION;
        break;
    case 1:
        flags = PNG_Z_BEST_SPEED;
        break;
    case 2:
        flags = PNG_Z_DEFAULT_COMPRESSION;
        break;
    case 3:
        flags = PNG_Z_BEST_COMPRESSION;
        break;
    default:
        break;
    }
    // Interlacing is a separate bit on top of the compression level, so it combines with each of
    // the levels above.
    return s.bPngInterlace ? flags | PNG_INTERLACED : flags;
}

int jpegFlags(int quality, const SImageSaveSettings& s)
{
    // A quality from 1 to 99 is taken as given. Anything else, 0 and 100 included, means "use the
    // setting", whose 0 to 1 is mapped to 10 to 100: 0.5 gives 0.5 * 90 + 10 = 55.
    int q = quality;
    if (q < 1 || q > 99) {
        const float f = std::clamp(s.fJpgQuality * 90.0f + 10.0f, 1.0f, 100.0f);
        q = std::clamp(int(f), 1, 100);
    }
    // The flags lie above the bits that hold the quality, so they can be joined to it without
    // changing the number.
    if (s.bJpgOptimize)
        q |= JPEG_OPTIMIZE;
    if (s.bJpgProgressive)
        q |= JPEG_PROGRESSIVE;
    return q;
}

// Reports every height / 20 + 1 rows, the first half of the save's progress.
void reportRow(int row, int height, bool report)
{
    // For 1000 rows the step is 51, which makes 20 messages; row 510 reports 0.255. The + 1 keeps
    // the divisor above zero for pictures of fewer than 20 rows.
    if (report && row % (height / 20 + 1) == 0)
        HDRProgressThread::AddMessage(kSaveCategory, float(row) / float(height) * 0.5f);
}

// A 24-bit bitmap of the high bytes of an RGB48 picture, its first row on top.
FIBITMAP* makeBitmap24(const unsigned short* picture, int width, int height, bool report)
{
    FIBITMAP* dib = FreeImage_AllocateT(FIT_BITMAP, width, height, 24);
    if (!dib)
        return nullptr;
    for (int i = 0; i < height; ++i) {
        // Fetched anew for each row, because the library pads its rows to a multiple of four bytes
        // and they do not follow each other without gaps.
        BYTE* line = FreeImage_GetScanLine(dib, i);
        const unsigned short* src = picture + size_t(height - 1 - i) * size_t(width) * 3;
        for (int x = 0; x < width; ++x, line += 3, src += 3) {
            // The low byte is cut off without rounding: 65535 becomes 255 and 255 becomes 0. The
            // index macros hide the channel order, which differs between platforms.
            line[FI_RGBA_RED] = BYTE(src[0] >> 8);
            line[FI_RGBA_GREEN] = BYTE(src[1] >> 8);
            line[FI_RGBA_BLUE] = BYTE(src[2] >> 8);
        }
        reportRow(i, height, report);
    }
    return dib;
}

// A 16-bit bitmap whose pixels are the picture itself, without a copy.
// FreeImage counts rows from the bottom, so the picture's rows are turned in
// place; the returned guard turns them back and must outlive the bitmap.
class CWrappedBitmap48
{
public:
    CWrappedBitmap48(unsigned short* picture, int width, int height)
        : m_pPicture(picture), m_iWidth(width), m_iHeight(height)
    {
        // Turned before the bitmap is made, and turned back by the destructor whether or not a
        // bitmap came about, so the two turns stay paired even on failure.
        VX_MT_FlipImageBuffer_ushort3(m_pPicture, m_iWidth, m_iHeight);
        // The first FALSE tells the library to use this memory instead of copying it. The pitch is
        // width * 6, three channels of two bytes, since the picture's rows have no padding.
        m_pBitmap = FreeImage_ConvertFromRawBitsEx(FALSE, reinterpret_cast<BYTE*>(m_pPicture), FIT_RGB16, width, height,
                                                   width * 6, 48, 0, 0, 0, FALSE);
        HDRProgressThread::AddMessage(kSaveCategory, 0.5f);
    }
    ~CWrappedBitmap48()
    {
        // The bitmap goes first, so that no bitmap refers to the rows while they are turned back.
        // Unloading it does not free the picture, which the library does not own.
        if (m_pBitmap)
            FreeImage_Unload(m_pBitmap);
        VX_MT_FlipImageBuffer_ushort3(m_pPicture, m_iWidth, m_iHeight);
    }
    // A copy would unload the same bitmap twice and turn the rows once too often, which would
    // leave the caller's picture upside down.
    CWrappedBitmap48(const CWrappedBitmap48&) = delete;
    CWrappedBitmap48& operator=(const CWrappedBitmap48&) = delete;
    // The bitmap; unloading it is left to this guard.
    FIBITMAP* Bitmap() const { return m_pBitmap; }

private:
    // Borrowed from the caller. It has to outlive this object, and nobody else may read it
    // meanwhile because its rows are upside down.
    unsigned short* m_pPicture;
    int m_iWidth;
    int m_iHeight;
    FIBITMAP* m_pBitmap = nullptr;
};

void addThumbnail(FIBITMAP* dib)
{
    // At most 100 pixels on the longer side; TRUE asks for a standard 8-bit type. If none can be
    // made, the picture is saved without a thumbnail.
    if (FIBITMAP* thumbnail = FreeImage_MakeThumbnail(dib, 100, TRUE)) {
        FreeImage_SetThumbnail(dib, thumbnail);
        // The bitmap keeps its own copy of the thumbnail, so this one has to be released here.
        FreeImage_Unload(thumbnail);
    }
}

// The picture as it lies, without a copy: a bitmap upside down in the
// library's order, which only the strip writer's tags and the thumbnail use.
FIBITMAP* wrapTopDown(const unsigned short* picture, int width, int height)
{
    // The const is cast away just to satisfy the signature. Nothing may write through this bitmap,
    // because its pixels are the caller's picture.
    return FreeImage_ConvertFromRawBitsEx(FALSE, reinterpret_cast<BYTE*>(const_cast<unsigned short*>(picture)),
                                          FIT_RGB16, width, height, width * 6, 48, 0, 0, 0, FALSE);
}

// The thumbnail addThumbnail makes of the picture turned into the library's
// order: the scaling treats both directions alike, so the thumbnail of the
// upside-down bitmap, turned, is the same one.
void addThumbnailTopDown(FIBITMAP* dib)
{
    if (FIBITMAP* thumbnail = FreeImage_MakeThumbnail(dib, 100, TRUE)) {
        FreeImage_FlipVertical(thumbnail);
        FreeImage_SetThumbnail(dib, thumbnail);
        FreeImage_Unload(thumbnail);
    }
}

// Why a picture was not written when no system error stands behind it, in the user's words.
QString libraryFailureText()
{
    return QCoreApplication::translate("HDRMainWindow", "die Bildbibliothek konnte das Bild nicht schreiben");
}
QString exifFailureText()
{
    return QCoreApplication::translate("HDRMainWindow", "die EXIF-Daten konnten nicht angefügt werden");
}

// A 16-bit TIFF written from the picture as it lies, its strips compressed on
// all cores while the thumbnail is made; NotHandled (nothing written) leaves
// the file to the library. Why it failed goes to `reason`.
CTiffStripWriter::EResult saveStripTiff(const QString& path, FIBITMAP* tags, const unsigned short* picture, int width,
                                        int height, int flags, bool thumbnail, QString* reason)
{
    CSafeFile file(path);
    if (!file.open()) {
        zoWarning(lcMainWindow).noquote().nospace() << "Saving failed: " << path.toLocal8Bit().constData() << " ("
                                                    << file.errorString().toLocal8Bit().constData() << ")";
        *reason = file.errorString();
        // Failed, not NotHandled: SaveImageFile must not try the library on a file that could not
        // even be opened.
        return CTiffStripWriter::EResult::Failed;
    }
    {
        CStageClock::Scope stage(EStage::Encode);
        const CTiffStripWriter::EResult result =
            CTiffStripWriter::Write(file, tags, picture, width, height, flags, [&] {
                if (thumbnail)
                    addThumbnailTopDown(tags);
            });
        // Leaves without a commit, and `reason` stays unset because this is not an error.
        if (result == CTiffStripWriter::EResult::NotHandled)
            return result;
        // EXIF data is appended to a finished TIFF, so this has to follow a successful write. A
        // failure is recorded in the file, and the commit below then reports it together with
        // drive errors.
        if (result == CTiffStripWriter::EResult::Written && !AppendExifToTiff(file, tags))
            file.setFailed(exifFailureText());
    }
    // The encode scope ended with the block above, so encoding and committing are timed as
    // separate stages.
    CStageClock::Scope stage(EStage::Write);
    if (!file.commit()) {
        zoWarning(lcMainWindow).noquote().nospace() << "Saving failed: " << path.toLocal8Bit().constData() << " ("
                                                    << file.errorString().toLocal8Bit().constData() << ")";
        *reason = file.errorString();
        return CTiffStripWriter::EResult::Failed;
    }
    return CTiffStripWriter::EResult::Written;
}

// FreeImage writes through these into the safe file, so that every write is checked.
unsigned DLL_CALLCONV ioRead(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    // Guards the division below.
    if (size == 0)
        return 0;
    const qint64 n = static_cast<CSafeFile*>(handle)->read(static_cast<char*>(buffer), qint64(size) * count);
    // The library expects whole items, not bytes: 10 bytes read with an item size of 4 count as 2.
    // A read error becomes 0 items.
    return n < 0 ? 0 : unsigned(n / size);
}

unsigned DLL_CALLCONV ioWrite(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    // All or nothing: a failed write reports 0 items, which the library takes as an error. The
    // product is formed in 64 bits so that size times count cannot wrap.
    return static_cast<CSafeFile*>(handle)->write(static_cast<const char*>(buffer), qint64(size) * count) ? count : 0;
}

int DLL_CALLCONV ioSeek(fi_handle handle, long offset, int origin)
{
    auto* file = static_cast<CSafeFile*>(handle);
    // Stays 0 for SEEK_SET, where the offset counts from the beginning.
    qint64 base = 0;
    if (origin == SEEK_CUR)
        base = file->pos();
    else if (origin == SEEK_END)
        base = file->size();
    // Refuses a target before the start of the file. The results follow fseek: 0 for success,
    // anything else for failure.
    if (base < 0 || base + offset < 0)
        return -1;
    return file->seek(base + offset) ? 0 : -1;
}

long DLL_CALLCONV ioTell(fi_handle handle) { return long(static_cast<CSafeFile*>(handle)->pos()); }

// Milliseconds since `start`, for the timing lines.
int elapsed(double start) { return int(VX_UI_CalcTimeDifference(start)); }

} // namespace

// ---------------------------------------------------------------- writing and metadata

bool HDRMainWindow::VX_FreeImage_Save(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, QString path, int flags,
                                      QString* reason)
{
    // Fails without touching `reason`, so callers have to cope with an empty one; they then name
    // the file alone.
    if (!bitmap || path.isEmpty())
        return false;
    CSafeFile file(path);
    // Shared by the failed open and the failed commit, so that both log the same line and pass on
    // the file's own error text.
    const auto failed = [&] {
        zoWarning(lcMainWindow).noquote().nospace() << "Saving failed: " << path.toLocal8Bit().constData() << " ("
                                                    << file.errorString().toLocal8Bit().constData() << ")";
        if (reason)
            *reason = file.errorString();
        return false;
    };
    if (!file.open())
        return failed();
    // The four functions have to stand in the order of FreeImageIO's members: read, write, seek,
    // tell.
    FreeImageIO io{ioRead, ioWrite, ioSeek, ioTell};
    {
        CStageClock::Scope stage(EStage::Encode);
        // A write the drive refused is the file's failure already; these only tell the rest.
        if (!FreeImage_SaveToHandle(format, bitmap, &io, static_cast<fi_handle>(&file), flags))
            file.setFailed(libraryFailureText());
        else if (format == FIF_TIFF && !AppendExifToTiff(file, bitmap))
            file.setFailed(exifFailureText());
    }
    CStageClock::Scope stage(EStage::Write);
    // Success is decided here and not by the encoder's result: an encoding or EXIF error was
    // stored in the file above and comes out as a failed commit.
    if (!file.commit())
        return failed();
    return true;
}

void HDRMainWindow::SaveImageFile_PrepareAllMetaData(FIBITMAP* source, FIBITMAP* target)
{
    // Both bitmaps are needed. Without a source the target gets no resolution and no program tags
    // either.
    if (!source || !target)
        return;
    FreeImage_CloneMetadata(target, source);
    VX_FreeImage_CopyICCProfile(source, target);
    // A default of 300 dpi that the master's own value replaces below when there is one.
    SetFreeImageDpi(target, 300.0f);
    TakeImageSaveSettings();
    bool hasMaster;
    float dpi;
    {
        // The flag and its value are copied under one lock so that they belong together; the lock
        // is released before the library is called.
        QMutexLocker lock(&m_SaveSettingsMutex);
        hasMaster = m_bHasMasterDPI;
        dpi = m_fMasterDPI;
    }
    if (hasMaster)
        SetFreeImageDpi(target, dpi);
    // Comes after the cloning, so the program's entries replace entries of the same key taken over
    // from the source.
    add_tags(target);
}

void HDRMainWindow::VX_FreeImage_CopyICCProfile(FIBITMAP* source, FIBITMAP* target)
{
    if (!source || !target)
        return;
    // A source without profile data gives an empty copy, and the target's own profile is removed
    // all the same: the target ends up like its source.
    FIICCPROFILE* from = FreeImage_GetICCProfile(source);
    void* data = from ? from->data : nullptr;
    const long size = from && from->data ? from->size : 0;
    // The target's own profile goes first, so the copy never reads freed memory.
    QByteArray copy(static_cast<const char*>(data), data ? qsizetype(size) : 0);
    // Kept apart because creating a profile takes just data and size; the flags have to be set on
    // the new profile afterwards.
    const WORD flags = from ? from->flags : 0;
    FreeImage_DestroyICCProfile(target);
    if (FIICCPROFILE* to =
            FreeImage_CreateICCProfile(target, copy.isEmpty() ? nullptr : copy.data(), long(copy.size())))
        to->flags = flags;
    if (data && VX_UI_GetShowExecuteKernelOutput())
        zoInfo(lcMainWindow).noquote().nospace() << "ICC Profile cloned of size: " << size;
}

void HDRMainWindow::SetFreeImageDpi(FIBITMAP* bitmap, float dpi)
{
    if (!bitmap)
        return;
    // The library stores dots per metre and an inch is 0.0254 m: 300 dpi becomes 11811, with the
    // fraction cut off.
    const auto dotsPerMetre = unsigned(dpi / 0.0254f);
    FreeImage_SetDotsPerMeterX(bitmap, dotsPerMetre);
    FreeImage_SetDotsPerMeterY(bitmap, dotsPerMetre);
}

void HDRMainWindow::add_tag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const char* text)
{
    if (!bitmap || !key || !text)
        return;
    FITAG* tag = FreeImage_CreateTag();
    if (!tag)
        return;
    // Counts the terminating zero, so "abc" has length 4. An ASCII item is one byte, which is why
    // count and length get the same number below.
    const auto length = DWORD(std::strlen(text) + 1);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagValue(tag, text);
    // The bitmap stores its own copy of the tag, so the one created here is deleted right after.
    FreeImage_SetMetadata(model, bitmap, key, tag);
    FreeImage_DeleteTag(tag);
}

void HDRMainWindow::add_tags(FIBITMAP* bitmap)
{
    // Named variables keep the UTF-8 bytes alive while add_tag reads them through plain pointers.
    const QByteArray version(ProgramVersion::kText);
    const QByteArray program = QCoreApplication::translate("Program", "VERSION_NAME BROVA").toUtf8();
    const QByteArray programVersion = QStringLiteral("%1 %2")
                                          .arg(QCoreApplication::translate("Program", "BROVA VERSION_NORMAL"),
                                               QCoreApplication::translate("Program", version.constData()))
                                          .toUtf8();
    add_tag(FIMD_IPTC, bitmap, "OriginatingProgram", program.constData());
    add_tag(FIMD_IPTC, bitmap, "ProgramVersion", programVersion.constData());
}

// Writes a finished float bitmap. It accepts the 32-bit endings and returns false without a
// message for others. The bitmap stays the caller's, on success as well as on failure.
bool HDRMainWindow::SaveImageFileFromFiBitmap(QString path, int width, int height, FIBITMAP* bitmap)
{
    Q_UNUSED(width);
    Q_UNUSED(height);
    VX_ClearBuffer();
    const QString lower = path.toLower();
    const SFormat* format = formatOf(lower);
    if (!format || format->depth != 32)
        return false;
    // A missing bitmap is reported as lack of memory, on the assumption that the caller could not
    // allocate it.
    if (!bitmap) {
        HDRProgressThread::AddMessage(kSaveCategory, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2,
                                      1.0f);
        return false;
    }
    zoInfo(lcMainWindow).noquote().nospace() << "Saving " << path.toUtf8().constData();
    HDRProgressThread::AddMessage(kSaveCategory, path + QLatin1Char(' ') + tr(format->announcement), 0, 0.5f);
    // Fixed choices: the user's TIFF compression is not consulted here, unlike in SaveImageFile.
    const int flags = format->format == FIF_EXR ? EXR_NONE : (format->format == FIF_TIFF ? TIFF_LZW : 0);
    const QString written = writtenName(path, *format);
    QString reason;
    const bool ok = VX_FreeImage_Save(format->format, bitmap, written, flags, &reason);
    if (ok)
        HDRProgressThread::AddMessage(kSaveCategory, tr("Speichern erfolgreich"), 0, 1.0f);
    else
        HDRProgressThread::AddMessage(
            kSaveCategory,
            tr("Dateifehler:") + QLatin1Char(' ') +
                (reason.isEmpty() ? QDir::toNativeSeparators(written) : VX_FileFailureText(written, reason)) +
                QLatin1Char(' ') + tr("konnte nicht erstellt werden"),
            2);
    return ok;
}

// A short way to a JPEG without progress messages, thumbnail or metadata. The quality goes to the
// library as it is, without the fallback to the settings that jpegFlags has.
bool HDRMainWindow::SaveJpgImageFileSimple(QString path, unsigned short* buffer, int quality, int width, int height)
{
    VX_ClearBuffer();
    if (!buffer || width < 1 || height < 1 || !path.toLower().endsWith(QLatin1String(".jpg")))
        return false;
    FIBITMAP* dib = makeBitmap24(buffer, width, height, false);
    if (!dib)
        return false;
    const bool ok = VX_FreeImage_Save(FIF_JPEG, dib, path, quality);
    FreeImage_Unload(dib);
    return ok;
}

// Encodes into the caller's memory stream and writes no file; `name` serves just to check for the
// ".jpg" ending.
bool HDRMainWindow::SaveJpgImageFileToMemorySimple(FIMEMORY* stream, QString name, unsigned short* buffer, int quality,
                                                   int width, int height)
{
    if (!stream)
        return false;
    VX_ClearBuffer();
    if (!buffer || width < 1 || height < 1 || !name.toLower().endsWith(QLatin1String(".jpg")))
        return false;
    FIBITMAP* dib = makeBitmap24(buffer, width, height, false);
    if (!dib)
        return false;
    const bool ok = FreeImage_SaveToMemory(FIF_JPEG, dib, stream, quality);
    FreeImage_Unload(dib);
    return ok;
}

// ---------------------------------------------------------------- finished pictures

bool HDRMainWindow::SaveSuperResolutionImageFile(const QString& path, unsigned short* picture, int jpegQuality,
                                                 bool hdrStage, int width, int height, const QString& metadataSource,
                                                 SCropData* crop)
{
    // The null is the prepared float buffer, so a 32-bit file of the HDR stage is fused from the
    // series.
    return SaveImageFile(path, picture, jpegQuality, hdrStage, nullptr, width, height, metadataSource, crop);
}

namespace
{
// The picture cut to a crop record, with its caption burnt in. Owns the
// buffers it allocates; `picture` stays the caller's when nothing was cropped.
class CCroppedPicture
{
public:
    ~CCroppedPicture()
    {
        // Freeing null does nothing, so this also fits when Apply returned early or got just one
        // of the two buffers.
        std::free(m_pCrop);
        std::free(m_pWork);
    }

    // False when the crop buffers could not be had; the whole picture is used then.
    bool Apply(HDRMainWindow& window, SCropData& crop, const SImageFileServices& services,
               const unsigned short*& picture, int& width, int& height);

private:
    void DrawCaptionMask(const SCropData& crop, int cw, int ch);
    // Used twice: first as the caption mask, where 0 means no text, then overwritten pixel by
    // pixel with the finished cropped picture.
    unsigned short* m_pCrop = nullptr;
    // A copy of the whole picture that takes the shadows and the background, so that the caller's
    // picture is not altered.
    unsigned short* m_pWork = nullptr;
};

// Draws the caption into a black raster of the crop's shape and marks each non-black pixel in
// m_pCrop with 65535. Apply then reads the text's place from there.
void CCroppedPicture::DrawCaptionMask(const SCropData& crop, int cw, int ch)
{
    const double start = VX_UI_GetActualTime();
    int k = 1;
    int rw = cw, rh = ch;
    // Both sides are halved until they are at most 16383: a crop of 20000 x 10000 is drawn at
    // 10000 x 5000 with k = 2.
    while (rw > 16383 || rh > 16383) {
        rw /= 2;
        rh /= 2;
        k *= 2;
    }
    // Repeated halving can bring a narrow side down to 0, which would make the raster null.
    rw = std::max(rw, 1);
    rh = std::max(rh, 1);
    zoInfo(lcMainWindow).noquote().nospace() << "QImage scaling Faktor: " << k << " - " << rw << "," << rh;
    QImage raster(rw, rh, QImage::Format_RGB32);
    // The mask keeps its zeros, so the picture is still cropped, just without a caption.
    if (raster.isNull())
        return;
    // Black has to be the ground because the test below takes every other colour for text.
    raster.fill(qRgba(0, 0, 0, 255));
    {
        // The block ends the painter before the raster's pixels are read.
        QPainter painter(&raster);
        CCropWindow::DrawText(painter, crop);
    }
    const float sx = float(rw) / float(cw);
    const float sy = float(rh) / float(ch);
    for (int y = 0; y < ch; ++y) {
        // At half size row 7 of the crop reads raster row 3. The minimum keeps a rounding error
        // from leading past the last row; columns work the same way.
        const auto* line =
            reinterpret_cast<const QRgb*>(raster.constScanLine(k == 1 ? y : std::min(int(float(y) * sy), rh - 1)));
        unsigned short* out = m_pCrop + size_t(y) * size_t(cw) * 3;
        for (int x = 0; x < cw; ++x) {
            // The mask drops the alpha byte, which is set in this format even for black. A
            // half-covered edge pixel counts as full text.
            if ((line[k == 1 ? x : std::min(int(float(x) * sx), rw - 1)] & 0x00FFFFFFu) != 0)
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = 65535;
        }
    }
    zoInfo(lcMainWindow).noquote().nospace() << "CropData.strText=" << crop.strText.toUtf8().constData();
    zoInfo(lcMainWindow).noquote().nospace() << elapsed(start) << " ms - Paint subtitle to QImage";
}

bool CCroppedPicture::Apply(HDRMainWindow& window, SCropData& crop, const SImageFileServices& services,
                            const unsigned short*& picture, int& width, int& height)
{
    int left = 0, right = 0, top = 0, bottom = 0, cw = 0, ch = 0;
    // Fills the crop's edges in picture coordinates; right and bottom lie one past the last pixel,
    // as the loops below use them.
    window.CreateCropLRTBvaluesFromData(&crop, width, height, &left, &right, &top, &bottom, &cw, &ch);
    // An empty crop counts as success: the arguments stay as they are and the whole picture is
    // saved without a message.
    if (cw < 1 || ch < 1)
        return true;
    // Has to be zeroed, because 0 means "no text here" in the blending at the end, also when no
    // caption is drawn.
    m_pCrop = static_cast<unsigned short*>(std::calloc(size_t(cw) * size_t(ch) * 3, sizeof(unsigned short)));
    const size_t wholeSamples = size_t(width) * size_t(height) * 3;
    m_pWork = static_cast<unsigned short*>(std::malloc(wholeSamples * sizeof(unsigned short)));
    if (!m_pCrop || !m_pWork)
        return false;
    std::memcpy(m_pWork, picture, wholeSamples * sizeof(unsigned short));
    const bool caption = !crop.strText.isEmpty();
    if (caption)
        DrawCaptionMask(crop, cw, ch);
    zoInfo(lcMainWindow).noquote().nospace()
        << "Crop Dimension: " << width << "," << height << " to " << cw << "," << ch;

    const size_t w = size_t(width);
    // Takes picture coordinates and subtracts the crop's corner: with left = 100, x = 103 in the
    // top row gives sample 9. Coordinates outside the crop must not be passed.
    auto maskAt = [&](int x, int y) { return m_pCrop + (size_t(y - top) * size_t(cw) + size_t(x - left)) * 3; };
    if (caption) {
        double start = VX_UI_GetActualTime();
        // Starts turned inside out, minimum at the far edge and maximum at the near one. If no
        // text pixel is met, the minimum stays above the maximum and `found` becomes false.
        int minX = right, maxX = left, minY = bottom, maxY = top;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (maskAt(x, y)[0] != 0) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        zoInfo(lcMainWindow).noquote().nospace() << elapsed(start) << " ms - Find minimum rectangle of Text (" << minX
                                                 << "," << minY << ")-(" << maxX << "," << maxY << ")";
        // A caption that drew no pixel (a font without its glyphs) has nothing to shade.
        const bool found = minX <= maxX && minY <= maxY;
        start = VX_UI_GetActualTime();
        // Runs while m_pCrop is still the pure mask and before the background is darkened. The
        // service is optional; without it the caption has no shadow.
        if (found && services.captionShadow)
            services.captionShadow(m_pWork, m_pCrop, width, cw, ch, minX, maxX, minY, maxY, left, right, top, bottom);
        zoInfo(lcMainWindow).noquote().nospace() << elapsed(start) << " ms - Paint Text Shadows";
        if (crop.bHasBackground) {
            start = VX_UI_GetActualTime();
            if (found) {
                // The margin grows more slowly than the text: a height of 120 gives 20 to the
                // power of 0.8, about 10.98, cut to 10 and raised to 11. Small text gets at least
                // 2.
                const int pad = std::max(2, int(std::pow(double((maxY - minY) / 6), 0.8)) + 1);
                int x0 = minX - pad, x1 = maxX + pad, y0 = minY - pad, y1 = maxY + pad;
                // Each pass darkens the box by 240/256 and then widens it by one pixel, so the
                // middle is darkened four times, to about 77 percent, and the rim less often. That
                // gives the box a soft edge.
                for (int pass = 0; pass < 4; ++pass) {
                    // Clipped again in each pass, since the widening at the end of the last one
                    // may have left the crop.
                    x0 = std::max(x0, left);
                    y0 = std::max(y0, top);
                    if (x1 >= right)
                        x1 = right - 1;
                    if (y1 >= bottom)
                        y1 = bottom - 1;
                    for (int y = y0; y < y1; ++y) {
                        unsigned short* p = m_pWork + (size_t(y) * w + size_t(x0)) * 3;
                        for (int x = x0; x < x1; ++x, p += 3)
                            for (int c = 0; c < 3; ++c)
                                p[c] = static_cast<unsigned short>((unsigned(p[c]) * 240u) >> 8);
                    }
                    --x0;
                    --y0;
                    ++x1;
                    ++y1;
                }
            }
            zoInfo(lcMainWindow).noquote().nospace() << elapsed(start) << " ms - Paint Text Background";
        }
    }
    const double start = VX_UI_GetActualTime();
    for (int y = top; y < bottom; ++y) {
        const unsigned short* p = m_pWork + (size_t(y) * w + size_t(left)) * 3;
        unsigned short* m = maskAt(left, y);
        for (int x = left; x < right; ++x, p += 3, m += 3) {
            // The mask value is read before the same three samples are overwritten. Each pixel is
            // visited once, so the mask is not needed again afterwards.
            if (m[0] != 0) {
                // The weights add up to 256, so the result cannot exceed 65535. White text over
                // black gives 46079, over white 65535: the caption stays slightly see-through.
                for (int c = 0; c < 3; ++c)
                    m[c] = static_cast<unsigned short>((unsigned(m[c]) * 180u + unsigned(p[c]) * 76u) >> 8);
            } else {
                m[0] = p[0];
                m[1] = p[1];
                m[2] = p[2];
            }
        }
    }
    zoInfo(lcMainWindow).noquote().nospace() << elapsed(start) << " ms - Copy Text to Image";
    // From now on the picture points into this object, so the object has to live until the file is
    // written. Width and height change with it, because the buffer has the crop's size.
    picture = m_pCrop;
    width = cw;
    height = ch;
    return true;
}

// Fuses the current series into a float bitmap of width x height; false when
// there is no series of that size or no fusion to run.
bool fuseSeries(const SImageFileServices& services, FIBITMAP* dib, int width, int height)
{
    if (!services.fusionSource || !services.fuseToBitmap)
        return false;
    SFusionSource source;
    // The sizes have to match exactly, since the fusion fills the bitmap row by row from the
    // series and does not scale.
    if (!services.fusionSource(&source) || source.iWidth != width || source.iHeight != height)
        return false;
    auto data = std::make_unique<VX_HDR_DATA>();
    // Zeroed so that the slots not filled below hold null pointers.
    std::memset(data.get(), 0, sizeof(VX_HDR_DATA));
    data->width = width;
    data->height = height;
    int used = 0;
    int masterSlot = -1;
    for (const SFusionExposure& e : source.exposures) {
        // Exposures beyond the fixed number of slots are left out.
        if (used >= VX_MAX_EXPOSURES)
            break;
        data->image[used] = e.pImage;
        data->weightmap[used] = e.pWeights;
        data->manualweightmap[used] = e.pManualWeights;
        data->avgluminance[used] = e.fAvgLuminance;
        // Remembers the slot in `data`, not the exposure; -1 tells VX_HDR_ChooseReference that
        // there is no master among them.
        if (e.bMaster)
            masterSlot = used;
        ++used;
    }
    // Has to wait until the slots are filled, as the choice is made from `data`.
    data->reference = VX_HDR_ChooseReference(data.get(), masterSlot);
    data->sigmoid = source.fHDRDynamics;
    data->fibitmap = dib;
    services.fuseToBitmap(data.get(), 0, data->height, int(kSaveCategory));
    return true;
}
} // namespace

// Crops if asked, loads the metadata source, builds a bitmap by the format's depth, adds the
// metadata, picks the encoder's flags and writes. `failed`, if given, receives the file's name,
// with the reason if there is one. The caller's picture may be turned during the write, so no
// other thread may read it meanwhile.
bool HDRMainWindow::SaveImageFile(const QString& path, unsigned short* picture, int jpegQuality, bool hdrStage,
                                  float* preparedFloat, int width, int height, const QString& metadataSource,
                                  SCropData* crop, QString* failed)
{
    VX_ClearBuffer();
    // Options are read here, on the calling (GUI) thread, never by a worker.
    const SImageSaveSettings settings = TakeImageSaveSettings();
    const QString lower = path.toLower();
    const SFormat* format = formatOf(lower);
    if (!format) {
        HDRProgressThread::AddMessage(kSaveCategory,
                                      tr("Dateiformat wird nicht unterstützt:") + QLatin1Char(' ') + path, 2, 1.0f);
        if (failed)
            *failed = QDir::toNativeSeparators(path);
        return false;
    }
    // The file as the user finds it on the disk (".pn8" asks for a ".png"),
    // with the reason when one is known.
    const QString written = writtenName(path, *format);
    // Does two things: it fills `failed` and returns the message. It therefore has to be called on
    // an error path even if the text were not needed.
    const auto fileError = [&](const QString& reason) {
        const QString file = reason.isEmpty() ? QDir::toNativeSeparators(written) : VX_FileFailureText(written, reason);
        if (failed)
            *failed = file;
        return tr("Dateifehler:") + QLatin1Char(' ') + file + QLatin1Char(' ') + tr("konnte nicht erstellt werden");
    };
    // True when a 32-bit file can come from the float data. A crop rules that out, because
    // cropping and captions work on the 16-bit picture.
    const bool fromFloat = format->depth == 32 && !crop && hdrStage;
    // The 16-bit picture may be missing just when the float data takes its place.
    if ((!picture && !fromFloat) || width < 1 || height < 1) {
        HDRProgressThread::AddMessage(kSaveCategory, fileError(QString()), 2, 1.0f);
        return false;
    }

    const unsigned short* pixels = picture;
    // Declared before `wrapped`, so it is destroyed after it: the guard's last turn of the rows
    // still finds the crop buffer in place.
    CCroppedPicture cropped;
    if (crop) {
        // Changes `pixels`, `width` and `height` together. If memory is short, all three keep
        // their values and the whole picture is saved after a notice.
        if (!cropped.Apply(*this, *crop, m_ImageFileServices, pixels, width, height))
            HDRProgressThread::AddMessage(kSaveCategory,
                                          tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 0);
    } else if (VX_UI_GetShowExecuteKernelOutput()) {
        zoInfo(lcMainWindow).noquote().nospace() << "CropData=NULL";
    }

    FIBITMAP* source = nullptr;
    // For these four endings no source is loaded, so the metadata step further down does nothing.
    const bool noMetadata = lower.endsWith(QLatin1String(".ppm")) || lower.endsWith(QLatin1String(".pfm")) ||
                            lower.endsWith(QLatin1String(".exr")) || lower.endsWith(QLatin1String(".hdr"));
    if (!noMetadata && !metadataSource.isEmpty()) {
        // The file's content is asked first, and its name just when the content is not recognised.
        FREE_IMAGE_FORMAT sourceFormat = VX_FreeImage_GetFileType(metadataSource, 0);
        if (sourceFormat == FIF_UNKNOWN)
            sourceFormat = VX_FreeImage_GetFIFFromFilename(metadataSource);
        // Only the metadata and the colour profile are taken, so no pixels are decoded: formats the
        // library reads only whole carry neither.
        if (sourceFormat != FIF_UNKNOWN && FreeImage_FIFSupportsReading(sourceFormat) &&
            FreeImage_FIFSupportsNoPixels(sourceFormat))
            source = VX_FreeImage_Load(sourceFormat, metadataSource, FIF_LOAD_NOPIXELS);
        if (source && VX_UI_GetShowExecuteKernelOutput())
            zoInfo(lcMainWindow).noquote().nospace()
                << "Load Master to CloneMetaData: " << metadataSource.toLocal8Bit().constData();
    }
    // Covers the early returns below as well as the normal end.
    const auto freeSource = qScopeGuard([&] {
        if (source)
            FreeImage_Unload(source);
    });

    FIBITMAP* dib = nullptr;
    int flags = 0;
    // The picture (the caller's or the crop's own) is only turned for the
    // write and turned back before this function returns.
    std::unique_ptr<CWrappedBitmap48> wrapped;
    // A 16-bit TIFF is written from the picture as it lies, never turned.
    const bool stripTiff = format->format == FIF_TIFF && format->depth == 16;
    if (format->depth == 8) {
        dib = makeBitmap24(pixels, width, height, true);
    } else if (stripTiff) {
        dib = wrapTopDown(pixels, width, height);
    } else if (format->depth == 16) {
        // The const is cast away because the rows are really turned in this memory, be it the
        // caller's picture or the crop's buffer.
        wrapped = std::make_unique<CWrappedBitmap48>(const_cast<unsigned short*>(pixels), width, height);
        dib = wrapped->Bitmap();
    } else if ((dib = FreeImage_AllocateT(FIT_RGBF, width, height))) {
        // The sources in order of preference: a prepared float buffer, then a fusion of the
        // current series, and the 16-bit picture just when no float data was asked for.
        if (fromFloat && preparedFloat) {
            zoInfo(lcMainWindow).noquote().nospace() << "--> 32bit image from prepared buffer \r";
            VX_own_FreeImage_torgbf_fromf32(width, height, dib, preparedFloat);
        } else if (fromFloat && fuseSeries(m_ImageFileServices, dib, width, height)) {
            zoInfo(lcMainWindow).noquote().nospace() << "--> 32bit image from HDR fusion \r";
        } else if (pixels && !fromFloat) {
            // Reached outside the HDR stage or with a crop; the values are floats then, but carry
            // no more detail than 16 bits.
            zoInfo(lcMainWindow).noquote().nospace() << "--> 32bit image from 16-bit image";
            VX_own_FreeImage_torgbf(width, height, dib, pixels);
        } else {
            // Asked for the merged series while none is there to fuse: the
            // 16-bit picture would only pass for 32-bit data, so nothing is written.
            zoWarning(lcMainWindow).noquote().nospace() << "--> 32bit image: no merged series to fuse, not saved";
            // Released by hand, because this return skips the common clean-up at the end.
            FreeImage_Unload(dib);
            HDRProgressThread::AddMessage(kSaveCategory, fileError(QString()), 2, 1.0f);
            return false;
        }
    }
    if (!dib) {
        HDRProgressThread::AddMessage(kSaveCategory, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2,
                                      1.0f);
        if (failed)
            *failed = QDir::toNativeSeparators(written);
        return false;
    }
    HDRProgressThread::AddMessage(kSaveCategory, path + QLatin1Char(' ') + tr(format->announcement), 0, 0.5f);
    SaveImageFile_PrepareAllMetaData(source, dib);
    // The strip writer makes the thumbnail while it compresses.
    if (format->thumbnail && !stripTiff)
        addThumbnail(dib);

    switch (format->format) {
    case FIF_TIFF:
        flags = tiffFlags(settings);
        break;
    case FIF_JPEG:
        flags = jpegFlags(jpegQuality, settings);
        break;
    case FIF_PNG:
        flags = pngFlags(settings);
        // Replaces the flags as a whole, so interlacing is dropped along with the compression.
        if (format->depth == 8 && VX_UI_GetShowPreviewGenerationMode() != 0)
            flags = PNG_Z_NO_COMPRESSION;
        break;
    case FIF_EXR:
        flags = EXR_NONE;
        break;
    default:
        flags = 0;
        break;
    }

    bool ok = false;
    QString reason;
    // The starting value stays unused for other formats; for a 16-bit TIFF it tells whether the
    // library has to step in.
    CTiffStripWriter::EResult strips = CTiffStripWriter::EResult::NotHandled;
    if (stripTiff) {
        strips = saveStripTiff(written, dib, pixels, width, height, flags, format->thumbnail, &reason);
        ok = strips == CTiffStripWriter::EResult::Written;
        // The bitmap in top-down order has served its purpose whatever the result. Setting it to
        // null keeps the common save below from writing the file again after Written or Failed.
        FreeImage_Unload(dib);
        dib = nullptr;
        if (strips == CTiffStripWriter::EResult::NotHandled) {
            // The strip writer has declined, so the library gets a bitmap in its own row order.
            wrapped = std::make_unique<CWrappedBitmap48>(const_cast<unsigned short*>(pixels), width, height);
            dib = wrapped->Bitmap();
            if (dib) {
                // The metadata went with the first bitmap and has to be attached again, and so
                // does the thumbnail.
                SaveImageFile_PrepareAllMetaData(source, dib);
                if (format->thumbnail)
                    addThumbnail(dib);
            }
        }
    }
    // Null here means that the strip writer has settled the matter or that the fallback bitmap
    // could not be made; `ok` then keeps the strip writer's result.
    if (dib)
        ok = VX_FreeImage_Save(format->format, dib, written, flags, &reason);
    // A wrapped bitmap belongs to its guard, which unloads it and turns the rows back on return.
    // Unloading it here as well would free it twice.
    if (dib && !wrapped)
        FreeImage_Unload(dib);
    if (ok)
        HDRProgressThread::AddMessage(kSaveCategory, tr("Speichern erfolgreich"), 0, 1.0f);
    else
        HDRProgressThread::AddMessage(kSaveCategory, fileError(reason), 2);
    return ok;
}

/*
 * Decodes picture files into FreeImage bitmaps and refuses a file early when its declared size
 * fits neither the file nor the memory. CImageLoader queues one CLoadThread per path; Load() runs
 * them in batches and then appends their results in queue order. Each thread finds the format,
 * runs CheckBeforeDecode and goes through decodeChecked, which also rejects truncated data and
 * normalises the pixel type. Messages of the library reach the decode that caused them through the
 * thread-local t_messages, which nested decodes save and restore.
 */
#include "imageloader.h"
#include "logcategories.h"

#include "exposure.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "imageheader.h"
#include "tiffstripdecoder.h"

#include "VX_ownvalues.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "VX_tsan.h"
#include "analysis/VX_statistics.h"
#include "io/VX_safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

namespace
{
constexpr unsigned int kLoadCategory = 1;

// No image format of the library packs more than about 1 : 1100 (deflate
// 1 : 1032, LZW and JPEG less); a file declaring more pixels than it could
// unpack into, beyond a margin for small pictures, lies about its size.
constexpr uint64_t kMaxPackRatio = 4096;
// 64 MiB: a file of 1 KiB may declare up to 4 MiB + 64 MiB = 68 MiB of decoded data.
constexpr uint64_t kUnpackedMargin = uint64_t(64) << 20;

QString loaderText(const char* text) { return QCoreApplication::translate("CLoadThread", text); }

QString withSize(const QString& text, uint64_t w, uint64_t h)
{
    return text + QStringLiteral(" (%1 x %2)").arg(w).arg(h);
}

// ---------------------------------------------------------------- library messages

std::atomic<FreeImage_OutputMessageFunction> s_forward{nullptr};
// Null while no decode on this thread collects. It points to a local list of the collecting
// function, so it has to be restored before that list goes out of scope.
thread_local QStringList* t_messages = nullptr;
std::once_flag s_collectorInstalled;

void collectMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    // The library calls back on the thread that is decoding, so the thread-local list needs no
    // lock.
    if (t_messages)
        t_messages->append(QString::fromLocal8Bit(message ? message : ""));
    // The collector occupies the library's single handler slot; a handler set by
    // SetFreeImageMessageHandler gets its messages from here, whether they were collected or not.
    if (const FreeImage_OutputMessageFunction forward = s_forward.load())
        forward(format, message);
}

void installCollector()
{
    // Several loader threads may arrive here at once; call_once installs the collector once and
    // holds the others back until it is in place.
    std::call_once(s_collectorInstalled, [] { FreeImage_SetOutputMessage(collectMessage); });
}

// The decoders keep going when the data ends early (libjpeg fills grey,
// libtiff leaves rows empty) and only say so.
bool saysDataEndsEarly(const QString& message)
{
    // A match makes decodeChecked throw the picture away, so a phrase that also occurs in harmless
    // warnings must not be added.
    return message.contains(QLatin1String("Premature end"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("incomplete"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("truncated"), Qt::CaseInsensitive);
}

// ---------------------------------------------------------------- memory

uint64_t addressSpaceLeft()
{
    rlimit limit{};
    // No limit, or a failed query, gives the largest value, which memoryForDecode takes as
    // unknown.
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<uint64_t>::max();
    unsigned long long pages = 0;
    // The first field is the total virtual size in pages, the quantity RLIMIT_AS limits. If it
    // cannot be read, the whole limit counts as left.
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%llu", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    const uint64_t used = uint64_t(pages) * uint64_t(sysconf(_SC_PAGESIZE));
    // An exhausted limit gives 1 and not 0, because 0 would mean unknown further up and switch the
    // memory check off.
    return uint64_t(limit.rlim_cur) > used ? uint64_t(limit.rlim_cur) - used : 1;
}

// What a decode may take now: the system's free memory, within the
// process's address-space limit; 0 when neither is known.
uint64_t memoryForDecode()
{
    const uint64_t left = addressSpaceLeft();
    const uint64_t available = VX_UI_GetAvailableMemoryBytes();
    // Without a figure for free memory the address-space limit decides alone; without that too,
    // the 0 makes sizeRefusal skip its memory check.
    if (available == 0)
        return left == std::numeric_limits<uint64_t>::max() ? 0 : left;
    return std::min(available, left);
}

// ---------------------------------------------------------------- BMP

uint32_t le32(const unsigned char* p)
{
    // Each byte is widened before its shift, since a top byte from 0x80 on would overflow an int.
    // The bytes 36 00 0C 00 give 0x000C0036 = 786486.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// An uncompressed BMP must hold all its rows; the library reads past the end
// without a word and leaves them black.
bool bmpRowsPresent(const QString& path, uint64_t fileBytes)
{
    QFile file(path);
    // 34 bytes reach just to the end of the compression field, four bytes at offset 30.
    unsigned char head[34] = {};
    if (!file.open(QIODevice::ReadOnly) || file.read(reinterpret_cast<char*>(head), sizeof head) != qint64(sizeof head))
        return true; // too short for the header: the library refuses it itself
    if (head[0] != 'B' || head[1] != 'M')
        return true;
    const uint64_t offset = le32(head + 10);
    const uint32_t infoSize = le32(head + 14);
    uint64_t width = 0, height = 0, bits = 0, compression = 0;
    // The 12-byte info header has 16-bit sizes and no compression field, so compression stays 0
    // and the rows are counted.
    if (infoSize == 12) {
        width = le16(head + 18);
        height = le16(head + 20);
        bits = le16(head + 24);
    } else if (infoSize >= 40) {
        width = uint64_t(std::abs(int64_t(int32_t(le32(head + 18)))));
        // A negative height only marks rows stored top down. The value is widened to 64 bits
        // first, as the absolute value of the smallest int32_t does not fit 32.
        height = uint64_t(std::abs(int64_t(int32_t(le32(head + 22)))));
        bits = le16(head + 28);
        compression = le32(head + 30);
    } else {
        // Info headers of other sizes are not read here; true means no objection, and the library
        // decides.
        return true;
    }
    if (compression != 0 && compression != 3) // run-length and embedded formats pack their rows
        return true;
    // Rows are padded to 32 bits: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8 words or
    // 32 bytes. Five such rows after an offset of 54 need a file of at least 214 bytes.
    const uint64_t row = (width * bits + 31) / 32 * 4;
    return offset + row * height <= fileBytes;
}

// Why a picture of `bytes` decoded must not be decoded from a file of
// `fileBytes`: more than the file could unpack into, or more than the memory
// (`availableBytes`, 0: what is free now) allows for it and a converted copy.
QString sizeRefusal(uint64_t w, uint64_t h, uint64_t bytes, uint64_t fileBytes, uint64_t availableBytes)
{
    // Saturates where the product would wrap; a wrapped, small limit would refuse valid pictures
    // in very large files.
    const uint64_t holds = fileBytes > (std::numeric_limits<uint64_t>::max() - kUnpackedMargin) / kMaxPackRatio
                               ? std::numeric_limits<uint64_t>::max()
                               : fileBytes * kMaxPackRatio + kUnpackedMargin;
    if (bytes > holds)
        return withSize(loaderText("Die Datei ist zu klein für die angegebene Bildgröße"), w, h);
    const uint64_t available = availableBytes ? availableBytes : memoryForDecode();
    // Half is kept for the converted copy: with 8 GiB available a picture of 4 GiB passes, one
    // byte more is refused. Still 0 here means unknown, and the check is skipped.
    if (available > 0 && bytes > available / 2)
        return withSize(loaderText("Das Bild ist zu groß für den freien Arbeitsspeicher"), w, h);
    return QString();
}

// ---------------------------------------------------------------- odd pixel types

// Integer and double greyscale into float, value for value.
template <typename T> FIBITMAP* widenGrey(FIBITMAP* bitmap)
{
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    FIBITMAP* out = FreeImage_AllocateT(FIT_FLOAT, int(w), int(h));
    // The input is neither changed nor freed here, on success or failure; Normalise unloads it.
    if (!out)
        return nullptr;
    for (unsigned y = 0; y < h; ++y) {
        // T has to match the bitmap's pixel type, which nothing checks here. Rows are fetched
        // singly because the library pads them.
        const auto* in = reinterpret_cast<const T*>(FreeImage_GetScanLine(bitmap, int(y)));
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(out, int(y)));
        // Values are not scaled: 300 becomes 300.0f. A float holds integers exactly up to 2^24, so
        // a 32-bit 16777217 becomes 16777216.
        for (unsigned x = 0; x < w; ++x)
            line[x] = float(in[x]);
    }
    // The source is unloaded after the conversion, and its tags would be lost with it.
    FreeImage_CloneMetadata(out, bitmap);
    return out;
}

// NaN and infinite samples of a float bitmap replaced by the nearest valid
// value: infinities by the largest or smallest finite sample, NaN by the
// nearest finite sample of its channel in the same row (else the smallest
// finite sample). Returns how many were replaced; -1 when none is finite.
int64_t replaceNonFinite(FIBITMAP* bitmap, unsigned channels)
{
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    const size_t samples = size_t(w) * channels;
    // The two start crossed, so the first finite sample sets both; lowest > highest after the pass
    // means there was none.
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    int64_t bad = 0;
    for (unsigned y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(y)));
        for (size_t i = 0; i < samples; ++i) {
            if (!std::isfinite(line[i])) {
                ++bad;
                continue;
            }
            lowest = std::min(lowest, line[i]);
            highest = std::max(highest, line[i]);
        }
    }
    if (bad == 0)
        return 0;
    if (lowest > highest)
        return -1;
    // A second pass is needed because an infinity in the first row may take its replacement from
    // the last one.
    for (unsigned y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, int(y)));
        // Each channel is repaired from its own samples, while lowest and highest come from all
        // channels together.
        for (unsigned c = 0; c < channels; ++c) {
            float left = std::numeric_limits<float>::quiet_NaN();
            // With highest = 9 the row NaN, 2, NaN, +inf, NaN becomes 2, 2, 2, 9, 2: the first
            // takes its right neighbour, the later NaNs the last value on their left.
            for (unsigned x = 0; x < w; ++x) {
                float& v = line[size_t(x) * channels + c];
                if (std::isfinite(v)) {
                    left = v;
                    continue;
                }
                // `left` is not set here, so a NaN after an infinity takes the last ordinary value
                // and not the picture's extreme.
                if (std::isinf(v)) {
                    v = v > 0.0f ? highest : lowest;
                    continue;
                }
                float right = std::numeric_limits<float>::quiet_NaN();
                for (unsigned r = x + 1; r < w && std::isnan(right); ++r) {
                    const float candidate = line[size_t(r) * channels + c];
                    // Infinities further right are not replaced yet and must be passed over.
                    if (std::isfinite(candidate))
                        right = candidate;
                }
                // The nearer neighbour; the left one is the nearer when it exists, as
                // replaced samples to the left count as valid now.
                v = !std::isnan(left) ? left : !std::isnan(right) ? right : lowest;
                // The following NaNs reuse this value; in a row without finite samples they all
                // become the lowest one.
                left = v;
            }
        }
    }
    return bad;
}

// The decode behind a passed header check.
FIBITMAP* decodeChecked(FREE_IMAGE_FORMAT format, const QString& path, int flags, QString* reason, QString* note)
{
    // Has to come before the decode: the warnings about missing data are the only sign of a
    // truncated file.
    installCollector();
    QStringList messages;
    QStringList* const outer = t_messages;
    // Only messages of this decode may decide about this picture, so it collects into its own list
    // and hands them on to the outer one afterwards.
    t_messages = &messages;
    // A TIFF without flags goes to the strip decoder first; when that returns null, the library's
    // loader gets the file.
    FIBITMAP* bitmap = format == FIF_TIFF && flags == 0 ? CTiffStripDecoder::Decode(path) : nullptr;
    if (!bitmap)
        bitmap = CImageLoader::LoadFile(format, path, flags);
    // Restored ahead of every return, as `messages` dies with this function.
    t_messages = outer;
    if (outer)
        outer->append(messages);
    if (!bitmap)
        return nullptr;
    for (const QString& message : std::as_const(messages))
        if (saysDataEndsEarly(message)) {
            // There is a bitmap, but part of it holds no data from the file, so it is not passed
            // on as a picture.
            FreeImage_Unload(bitmap);
            if (reason)
                *reason =
                    loaderText("Die Bilddaten sind unvollständig") + QStringLiteral(" (") + message + QLatin1Char(')');
            return nullptr;
        }
    // Normalise has already unloaded the bitmap when it fails, so nothing is freed here.
    if (!CImageLoader::Normalise(bitmap, reason, note))
        return nullptr;
    return bitmap;
}

} // namespace

// ---------------------------------------------------------------- file access

FREE_IMAGE_FORMAT CImageLoader::FileFormat(const QString& path)
{
    FREE_IMAGE_FORMAT format = HDRMainWindow::VX_FreeImage_GetFileType(path, 0);
    // The name is asked only when the file itself does not tell its format, so a wrong extension
    // does not override the contents.
    if (format == FIF_UNKNOWN)
        format = HDRMainWindow::VX_FreeImage_GetFIFFromFilename(path);
    return format;
}

FIBITMAP* CImageLoader::LoadFile(FREE_IMAGE_FORMAT format, const QString& path, int flags)
{
    return HDRMainWindow::VX_FreeImage_Load(format, path, flags);
}

void CImageLoader::SetFreeImageMessageHandler(FreeImage_OutputMessageFunction handler)
{
    // The handler is called on whichever thread is decoding, so it must cope with several at once.
    // Null ends the forwarding, while collecting goes on.
    s_forward = handler;
    installCollector();
}

// Takes the size from a header-only load where the library offers one, else from the parsers of
// CImageHeader. The outputs are written only on success, and each pointer may be null.
bool CImageLoader::DeclaredSize(FREE_IMAGE_FORMAT format, const QString& path, uint64_t* width, uint64_t* height,
                                uint64_t* bytes, QString* reason)
{
    const auto refuse = [reason](const char* why) {
        if (reason)
            *reason = loaderText(why);
        return false;
    };
    uint64_t w = 0, h = 0, decoded = 0;
    // Comes before the header-only load, which would itself make the library read the attributes.
    if (format == FIF_EXR && CImageHeader::ExrAttributesFit(path) != CImageHeader::eREAD)
        return refuse("Datei ist kein Bild");
    if (FreeImage_FIFSupportsNoPixels(format)) {
        installCollector();
        QStringList ignored; // what the header read says is said again by the decode
        QStringList* const outer = t_messages;
        t_messages = &ignored;
        FIBITMAP* header = LoadFile(format, path, FIF_LOAD_NOPIXELS);
        t_messages = outer;
        // A header the library cannot read is no picture it could decode.
        if (!header)
            return refuse("Datei ist kein Bild");
        w = FreeImage_GetWidth(header);
        h = FreeImage_GetHeight(header);
        const uint64_t bits = FreeImage_GetBPP(header);
        FreeImage_Unload(header);
        if (w == 0 || h == 0 || bits == 0)
            return refuse("Datei ist kein Bild");
        // 101 x 50 pixels of 24 bits: 2424 bits are 76 words, so 304 bytes a row and 15200 in all.
        decoded = (w * bits + 31) / 32 * 4 * h;
    } else {
        // The library reads these formats only whole: their own headers are read here.
        SDeclaredPicture declared;
        switch (CImageHeader::Read(format, path, &declared)) {
        case CImageHeader::eREAD:
            break;
        case CImageHeader::eMALFORMED:
            return refuse("Datei ist kein Bild");
        // Formats without a parser end here too. An untold size is refused because sizeRefusal
        // would have no number to judge.
        case CImageHeader::eUNTOLD:
            return refuse("Die Bildgröße steht nicht im Dateikopf");
        }
        w = declared.width;
        h = declared.height;
        decoded = declared.bytes;
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
    if (bytes)
        *bytes = decoded;
    return true;
}

// An empty result lets the decode go ahead; otherwise it is the translated reason. With
// availableBytes 0 the memory free at this moment counts.
QString CImageLoader::CheckBeforeDecode(FREE_IMAGE_FORMAT format, const QString& path, uint64_t availableBytes)
{
    // There is no header to judge for an unknown format; CLoadThread::run refuses such a file
    // before it gets here.
    if (format == FIF_UNKNOWN)
        return QString();
    // A FIFO or device named like a picture would keep every reader below
    // waiting for ever. Backslashes count as "/", as the image library's readers take them.
    if (!VX_IsRegularFile(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))))
        return loaderText("Datei nicht gefunden");
    const uint64_t fileBytes = uint64_t(std::max<qint64>(QFileInfo(path).size(), 0));
    uint64_t w = 0, h = 0, bytes = 0;
    QString why;
    if (!DeclaredSize(format, path, &w, &h, &bytes, &why))
        return why;
    if (const QString why = sizeRefusal(w, h, bytes, fileBytes, availableBytes); !why.isEmpty())
        return why;
    // The 64 MiB margin lets small pictures with missing rows through the size check, so a BMP's
    // rows are counted exactly.
    if (format == FIF_BMP && !bmpRowsPresent(path, fileBytes))
        return withSize(loaderText("Die Bilddaten sind unvollständig"), w, h);
    return QString();
}

namespace
{
// CheckEmbeddedPreview, also giving the largest preview declared (bytes 0: none).
QString embeddedPreviewRefusal(const QString& path, uint64_t availableBytes, SDeclaredPicture* largest)
{
    // An unreadable file and a search that ran out of its budget give the same refusal.
    if (CImageHeader::LargestEmbeddedJpeg(path, largest) != CImageHeader::eREAD)
        return loaderText("Die Bildgröße steht nicht im Dateikopf");
    // No embedded JPEG was found, so there is no declared size to refuse.
    if (largest->bytes == 0)
        return QString();
    const uint64_t fileBytes = uint64_t(std::max<qint64>(QFileInfo(path).size(), 0));
    return sizeRefusal(largest->width, largest->height, largest->bytes, fileBytes, availableBytes);
}
} // namespace

QString CImageLoader::CheckEmbeddedPreview(const QString& path, uint64_t availableBytes)
{
    SDeclaredPicture largest;
    return embeddedPreviewRefusal(path, availableBytes, &largest);
}

// Returns the average luminance of a RAW file's preview, or -1 with a reason. Both the RAW picture
// and its previews are checked first, because the library may decode the whole picture in place of
// a broken preview.
float CImageLoader::EmbeddedPreviewLuminance(const QString& path, QString* reason)
{
    const auto refuse = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return -1.0f;
    };
    SDeclaredPicture largest;
    QString why = CheckBeforeDecode(FIF_RAW, path);
    if (why.isEmpty())
        why = embeddedPreviewRefusal(path, 0, &largest);
    if (!why.isEmpty())
        return refuse(why);
    QStringList messages;
    QStringList* const outer = t_messages;
    // decodeChecked passes its messages on to this list, where the library's notice of having
    // replaced the preview is looked for below.
    t_messages = &messages;
    FIBITMAP* preview = decodeChecked(FIF_RAW, path, RAW_PREVIEW, &why, nullptr);
    t_messages = outer;
    if (outer)
        outer->append(messages);
    if (!preview)
        return refuse(why);
    const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(preview);
    // A preview whose data cannot be decoded is replaced by the library with
    // the whole RAW picture: it says so, and that picture may well be larger
    // than any preview the file declares.
    const bool fallback = !messages.filter(QLatin1String("make_mem_thumb")).isEmpty() ||
                          (largest.bytes > 0 && uint64_t(w) * h > largest.width * largest.height);
    const bool filled = FreeImage_HasPixels(preview) && w > 0 && h > 0 && !fallback;
    // Only the types the conversion fills: any other would be measured as black.
    const bool known = type == FIT_BITMAP || type == FIT_UINT16 || type == FIT_RGB16 || type == FIT_RGBA16;
    // Three 16-bit samples a pixel: a preview of 160 x 120 takes 57600 samples or 115200 bytes.
    const size_t samples = size_t(w) * size_t(h) * 3;
    auto* buffer =
        filled && known ? static_cast<unsigned short*>(std::calloc(samples, sizeof(unsigned short))) : nullptr;
    if (buffer)
        CExposure::own_FreeImage_ConvertToRGB16(preview, buffer, false);
    // Unloaded once for all the returns below; size and type were read before for that reason.
    FreeImage_Unload(preview);
    // The order of the three tests picks the right reason: the buffer is null in every one of
    // these cases, and only the last means that memory ran out.
    if (!filled)
        return refuse(loaderText("Die Bilddaten sind unvollständig"));
    if (!known)
        return refuse(loaderText("Der Bildtyp wird nicht unterstützt"));
    if (!buffer)
        return refuse(QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
    const float luminance = VX_UI_GetAverageLuminance(buffer, float(w), float(h));
    std::free(buffer);
    return luminance;
}

// Checks the header and then decodes. The caller owns the returned bitmap and has to unload it.
FIBITMAP* CImageLoader::Decode(FREE_IMAGE_FORMAT format, const QString& path, int flags, QString* reason, QString* note)
{
    if (const QString why = CheckBeforeDecode(format, path); !why.isEmpty()) {
        if (reason)
            *reason = why;
        return nullptr;
    }
    return decodeChecked(format, path, flags, reason, note);
}

// Lets integer pictures pass unchanged, widens odd greyscale types to float and makes float
// samples finite. The pointer is a reference because the bitmap may be exchanged; after a failure
// it is unloaded and null.
bool CImageLoader::Normalise(FIBITMAP*& bitmap, QString* reason, QString* note)
{
    if (!bitmap)
        return false;
    const auto fail = [&](const QString& why) {
        if (reason)
            *reason = why;
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    };
    FIBITMAP* widened = nullptr;
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP:
    case FIT_UINT16:
    case FIT_RGB16:
    case FIT_RGBA16:
        // Integer samples cannot be NaN or infinite, so these types skip the scan.
        return true;
    case FIT_FLOAT:
    case FIT_RGBF:
    case FIT_RGBAF:
        break;
    case FIT_INT16:
        widened = widenGrey<int16_t>(bitmap);
        break;
    case FIT_UINT32:
        widened = widenGrey<uint32_t>(bitmap);
        break;
    case FIT_INT32:
        widened = widenGrey<int32_t>(bitmap);
        break;
    case FIT_DOUBLE:
        widened = widenGrey<double>(bitmap);
        break;
    default:
        return fail(loaderText("Der Bildtyp wird nicht unterstützt"));
    }
    const FREE_IMAGE_TYPE decoded = FreeImage_GetImageType(bitmap);
    // For the float types `widened` is rightly null; for the others null means that the float copy
    // could not be allocated.
    if (decoded != FIT_FLOAT && decoded != FIT_RGBF && decoded != FIT_RGBAF) {
        if (!widened)
            return fail(
                QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        FreeImage_Unload(bitmap);
        bitmap = widened;
    }
    // Asked again, as a widened bitmap is now FIT_FLOAT.
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    // Alpha counts as a channel, so invalid values there are replaced as well.
    const unsigned channels = type == FIT_FLOAT ? 1u : type == FIT_RGBF ? 3u : 4u;
    const int64_t replaced = replaceNonFinite(bitmap, channels);
    if (replaced < 0)
        return fail(loaderText("Das Bild enthält keine gültigen Werte"));
    if (replaced > 0 && note)
        *note = loaderText("Ungültige Werte (NaN, unendlich) durch den nächsten gültigen Wert ersetzt") +
                QStringLiteral(": %1").arg(replaced);
    return true;
}

// ---------------------------------------------------------------- one file

CLoadThread::CLoadThread(const QString& path, bool load, const SExposureLoadOptions& options)
    : m_strFileName(path), m_bLoad(load), m_Options(options), m_pOwnValues(VX_OwnValuesOfThread())
{
}

// Leaves its result in the members: a bitmap, the marker of a passed check, or null after a
// refusal. Load() may call it directly, so it must not depend on running in a thread of its own.
void CLoadThread::run()
{
    // Declared first and therefore destroyed last, after the results are written; the matching
    // VX_TsanAcquire calls are in Load() and DestroyThreads().
    const VX_TsanReleaseAtEnd handOver(this);
    // m_pOwnValues was fetched in the constructor, so it comes from the thread that queued the
    // file and not from this one.
    const VX_OwnValuesScope values(m_pOwnValues);
    const double t0 = VX_UI_GetActualTime();
    const QString name = CExposure::ExtractFileName(m_strFileName);
    const auto refuse = [this](const QString& who, const QString& why) {
        HDRProgressThread::AddMessage(kLoadCategory, who + QStringLiteral(": ") + why, 2);
        zoWarning(lcModel, "%s: %s", qPrintable(m_strFileName), qPrintable(why));
        m_pBitmap = nullptr;
    };
    // A path that names no file is given whole: its last part may well be
    // another, valid file (a list read as one path).
    if (!QFileInfo(m_strFileName).isFile()) {
        refuse(m_strFileName, loaderText("Datei nicht gefunden"));
        return;
    }
    const FREE_IMAGE_FORMAT format = CImageLoader::FileFormat(m_strFileName);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) {
        refuse(name, loaderText("Datei ist kein Bild"));
        return;
    }
    // The header says what decoding would take before any pixel is read.
    if (const QString why = CImageLoader::CheckBeforeDecode(format, m_strFileName); !why.isEmpty()) {
        refuse(name, why);
        return;
    }
    // A mere check ends here without decoding; the marker tells a file that passed from the null
    // of a refused one.
    if (!m_bLoad) {
        m_pBitmap = ReadableMarker();
        return;
    }
    const bool console = VX_UI_GetShowExecuteKernelOutput() != 0;
    FIBITMAP* bitmap = nullptr;
    QString reason, note;
    if (format == FIF_JPEG) {
        bitmap = decodeChecked(format, m_strFileName, JPEG_ACCURATE | JPEG_EXIFROTATE, &reason, &note);
    } else if (format == FIF_RAW) {
        // The preview is measured only on request, and a refusal there does not stop the picture
        // itself from loading.
        if (m_Options.m_bRAWjpgprvlum) {
            const double tp = VX_UI_GetActualTime();
            QString previewRefusal;
            m_fPreviewLuminance = CImageLoader::EmbeddedPreviewLuminance(m_strFileName, &previewRefusal);
            if (console && !previewRefusal.isEmpty())
                zoWarning(lcModel, "%s: preview not measured: %s", qPrintable(m_strFileName),
                          qPrintable(previewRefusal));
            else if (console && m_fPreviewLuminance >= 0.0f)
                zoInfo(lcModel, "%8.2f ms PrvLumLoad: %s - PrevLum:%f ", VX_UI_CalcTimeDifference(tp),
                       qPrintable(m_strFileName), double(m_fPreviewLuminance));
        }
        bitmap = decodeChecked(format, m_strFileName, 0, &reason, &note);
    } else {
        bitmap = decodeChecked(format, m_strFileName, 0, &reason, &note);
    }
    // Where decodeChecked sets a reason it has already freed the bitmap, so there is nothing to
    // unload.
    if (!reason.isEmpty()) {
        refuse(name, reason);
        return;
    }
    // Unlike a reason, a note leaves the picture in use and is only reported.
    if (!note.isEmpty()) {
        HDRProgressThread::AddMessage(kLoadCategory, name + QStringLiteral(": ") + note, 1);
        zoInfo(lcModel, "%s: %s", qPrintable(m_strFileName), qPrintable(note));
    }
    if (console)
        zoInfo(lcModel, "%8.2f ms       Load: %s", VX_UI_CalcTimeDifference(t0), qPrintable(m_strFileName));
    m_pBitmap = HDRMainWindow::RotateFreeImageByExifOrientation(bitmap, m_Options.m_bOrientation);
}

// ---------------------------------------------------------------- the loader

CImageLoader::CImageLoader(const SExposureLoadOptions& options)
    : m_iMaxThreads(QThread::idealThreadCount()), m_Options(options)
{
}

CImageLoader::~CImageLoader()
{
    // Waits for threads still running before the result vectors are cleared.
    DestroyThreads();
    m_vecBitmaps.clear();
    m_vecPreviewLuminances.clear();
}

void CImageLoader::Enqueue(const QString& path, bool load)
{
    // Only creates the thread, with the options as they are now; Load() starts it and
    // DestroyThreads() deletes it.
    m_vecThreads.push_back(new CLoadThread(path, load, m_Options));
}

bool CImageLoader::AllFinished() const
{
    // An empty queue counts as finished, so Load() then skips its loop.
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
    // Keeps the division below from dividing by zero.
    if (m_vecThreads.empty())
        return;
    size_t finished = 0;
    for (const CLoadThread* thread : m_vecThreads)
        finished += Done(thread) ? 1 : 0;
    // A fraction from 0 to 1: 3 of 8 files give 0.375.
    HDRProgressThread::AddMessage(kLoadCategory, float(finished) / float(m_vecThreads.size()));
}

// Blocks until all queued files are done. Each turn starts at most m_iMaxThreads threads and waits
// for them: 10 files with 4 threads take turns of 4, 4 and 2.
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
            // A maximum of 0 or less sets no limit.
            if (m_iMaxThreads > 0 && started >= m_iMaxThreads)
                break;
            if (thread->isRunning() || Done(thread))
                continue;
            const char* text = thread->m_bLoad ? QT_TRANSLATE_NOOP("CImageLoader", "Lade Bild")
                                               : QT_TRANSLATE_NOOP("CImageLoader", "Prüfe Datei");
            HDRProgressThread::AddMessage(kLoadCategory,
                                          QCoreApplication::translate("CImageLoader", text) + QStringLiteral(": ") +
                                              CExposure::ExtractFileName(thread->m_strFileName),
                                          0);
            thread->start(QThread::InheritPriority);
            ++started;
            if (!thread->isRunning() && !thread->isFinished()) {
                // The system refused a thread: decode here rather than wait forever.
                thread->run();
                // A QThread that never started does not report itself finished after a direct
                // run(), hence a flag of its own, set once the results are complete.
                thread->m_bRanHere = true;
            }
        }
        for (CLoadThread* thread : m_vecThreads) {
            if (!thread->isRunning())
                continue;
            // Waits in queue order, so a slow early file holds back the progress of later ones
            // that are already done.
            thread->wait();
            UpdateProgressBar();
        }
    }
    for (const CLoadThread* thread : m_vecThreads) {
        VX_TsanAcquire(thread); // finished: its results are complete
        // One entry per queued file, null for a refused one, so results match the order of the
        // Enqueue calls.
        m_vecBitmaps.push_back(thread->m_pBitmap);
        m_vecPreviewLuminances.push_back(thread->m_fPreviewLuminance);
    }
    DestroyThreads();
}

void CImageLoader::DestroyThreads()
{
    for (CLoadThread* thread : m_vecThreads) {
        // Returns at once for a thread that has ended or never started; deleting a QThread that
        // still runs is fatal.
        thread->wait();
        VX_TsanAcquire(thread);
        delete thread;
    }
    // The destructor calls this again after Load(); an emptied list keeps it from deleting the
    // threads twice.
    m_vecThreads.clear();
}

// Main window: dialog folder memory and image file reading.
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "VX_defs.h"
#include "analysis/VX_statistics.h"
#include "exposure.h"
#include "freeimagetags.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "imageloader.h"
#include "io/VX_boundedread.h"
#include "io/VX_imagelib.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace
{
// Both files lie in m_strUserFolder, whose path is joined to the name without a separator and so
// has to end in a slash. A renamed file or key leaves behind what was stored under the old one.
const QString kFolderSettings = QStringLiteral("lastsaveformat.ini");
const QString kFilterSettings = QStringLiteral("lastfilefilter.ini");
const QString kFileFilterKey = QStringLiteral("FileFilter");

// Characters that FreeImage may see in a path; every other one goes through a copy.
const QString kSafePathChars =
    QStringLiteral("/:.ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");

// The test is case-sensitive and goes by single characters: an umlaut fails it, a space passes.
bool isSafePathChar(QChar c) { return kSafePathChars.contains(c, Qt::CaseSensitive); }

// The copies live in a folder of this process only (created with owner-only
// access, removed at exit), never under a guessable name in the shared temp folder.
QString copyFolder()
{
    // A local static is set up once even when several threads arrive together, and QTemporaryDir
    // replaces the six X's with random characters.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zarnorvella-XXXXXX"));
        return dir;
    }();
    // An empty result tells the caller that no folder could be created.
    return folder->isValid() ? folder->path() : QString();
}

// Parallel loads of files with the same name get copies of their own.
std::atomic<unsigned> s_copyCounter{0};

// A bitmap of any type into RGB48, with the engine's transfers; used until
// the exposure model supplies its conversion. Other types go through the
// nearest one the engine reads.
void convertToRGB48(FIBITMAP* bitmap, unsigned short* rgb48)
{
    // A bitmap loaded as a header only has no pixels to convert; rgb48 then stays as it was.
    if (!bitmap || !rgb48 || !FreeImage_HasPixels(bitmap))
        return;
    using Transfer = void (*)(int, int, FIBITMAP*, int, uint16_t*);
    // Holds a bitmap made in this function, which is released at the end; the one passed in stays
    // the caller's.
    FIBITMAP* converted = nullptr;
    bool convert = false;
    Transfer transfer = nullptr;
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP:
        // Pictures of 24 and 32 bits go to the transfer as they are; an 8-bit one, for example,
        // becomes a 24-bit one first.
        convert = FreeImage_GetBPP(bitmap) != 24 && FreeImage_GetBPP(bitmap) != 32;
        if (convert)
            converted = FreeImage_ConvertTo24Bits(bitmap);
        transfer = VX_own_FreeImage_frombitmap;
        break;
    case FIT_UINT16:
    case FIT_RGBA16:
        convert = true;
        converted = FreeImage_ConvertToRGB16(bitmap);
        [[fallthrough]];
    case FIT_RGB16:
        transfer = VX_own_FreeImage_fromrgb16;
        break;
    case FIT_FLOAT:
    case FIT_RGBAF:
        convert = true;
        converted = FreeImage_ConvertToRGBF(bitmap);
        [[fallthrough]];
    case FIT_RGBF:
        transfer = VX_own_FreeImage_fromrgbf;
        break;
    default:
        return;
    }
    if (convert && !converted)
        return;
    FIBITMAP* source = converted ? converted : bitmap;
    // The pitch goes along because FreeImage pads rows to a multiple of four bytes: five pixels of
    // 24 bits fill 15 bytes, but the next row starts after 16.
    transfer(int(FreeImage_GetWidth(source)), int(FreeImage_GetHeight(source)), source, int(FreeImage_GetPitch(source)),
             rgb48);
    if (converted)
        FreeImage_Unload(converted);
}

// The series' conversion when it is there, else the one above.
void toRGB48(const SImageFileServices& services, FIBITMAP* bitmap, unsigned short* rgb48)
{
    if (services.convertToRGB16)
        services.convertToRGB16(bitmap, rgb48, false);
    else
        convertToRGB48(bitmap, rgb48);
}

// The load's progress display: category 1, opened only when asked for.
class LoadProgress
{
public:
    // Without `show` no thread is created, and report() and the destructor do nothing, so the
    // loading methods need no tests of their own.
    explicit LoadProgress(bool show)
    {
        if (!show)
            return;
        m_pThread = std::make_unique<HDRProgressThread>(
            1, QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"), 0);
        HDRProgressThread::OpenCategory(1, false);
        report(0.0f);
    }
    // Leaving the scope ends the display, so an early return needs no closing call.
    ~LoadProgress()
    {
        if (m_pThread)
            m_pThread->Quit();
    }
    void report(float fraction) const
    {
        if (m_pThread)
            HDRProgressThread::AddMessage(1, fraction);
    }

private:
    std::unique_ptr<HDRProgressThread> m_pThread;
};

} // namespace

// ---------------------------------------------------------------- folder and filter memory

void HDRMainWindow::pathToFolderSettings(QString path, QString key, bool stripFileName)
{
    // With one kind of slash the search below finds the last folder of either style:
    // C:\Bilder\a.jpg is stored as C:/Bilder when the file name is stripped.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (stripFileName) {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        // A bare name without a slash is stored whole.
        if (slash >= 0)
            path.truncate(slash);
    }
    QDir().mkpath(m_strUserFolder);
    // Through the checked writer: QSettings' own write takes a look at the file
    // the drive refuses for "nothing there" and drops the file's other keys.
    CSafeIniFile settings(m_strUserFolder + kFolderSettings, EReadKind::Settings, CSafeIniFile::EKeep::OtherKeys);
    settings->setValue(key, path);
    if (!settings.commit())
        zoWarning(lcMainWindow).noquote().nospace() << "pathToFolderSettings: not written: " << settings.failureText();
}

// A missing file and an unknown key both give an empty string, so the caller has to bring its own
// default folder.
QString HDRMainWindow::pathfromFolderSettings(QString key)
{
    const QString file = m_strUserFolder + kFolderSettings;
    if (!QFileInfo::exists(file))
        return QString();
    return CIniFile(file, EReadKind::Settings)->value(key).toString();
}

// There is one filter for the whole program under a fixed key, unlike the folders, which are kept
// by the caller's key. A failed write is logged and not reported to the caller.
void HDRMainWindow::fileFilterToSettings(QString filter)
{
    QDir().mkpath(m_strUserFolder);
    CSafeIniFile settings(m_strUserFolder + kFilterSettings, EReadKind::Settings, CSafeIniFile::EKeep::OtherKeys);
    settings->setValue(kFileFilterKey, filter);
    if (!settings.commit())
        zoWarning(lcMainWindow).noquote().nospace() << "fileFilterToSettings: not written: " << settings.failureText();
}

QString HDRMainWindow::fileFilterFromSettings()
{
    const QString file = m_strUserFolder + kFilterSettings;
    if (!QFileInfo::exists(file))
        return QString();
    return CIniFile(file, EReadKind::Settings)->value(kFileFilterKey).toString();
}

// ---------------------------------------------------------------- neighbours

void HDRMainWindow::SetImageFileServices(SImageFileServices services)
{
    // The whole set is replaced under the lock that TakeImageFileServices() takes too, so a loader
    // thread gets the old suppliers or the new ones, but no mixture.
    const QMutexLocker lock(&m_ImageFileServicesMutex);
    m_ImageFileServices = std::move(services);
}

// Returns a copy, so the lock is free again before the caller runs a supplier. A set registered
// later counts from the next call on.
SImageFileServices HDRMainWindow::TakeImageFileServices() const
{
    const QMutexLocker lock(&m_ImageFileServicesMutex);
    return m_ImageFileServices;
}

// The two check boxes are the load-options window's; a request to it changes them.
void HDRMainWindow::SetImageLoadSettings(const SImageLoadSettings& settings)
{
    // Without the window the request is dropped, and GetImageLoadSettings() goes on reporting the
    // static options of CExposure.
    if (m_pRAWDevelopmentWindow)
        m_pRAWDevelopmentWindow->SetRawPreviewLuminanceAndRotation(settings.bRawPreviewLuminance,
                                                                   settings.bRotateByExif);
}

SImageLoadSettings HDRMainWindow::GetImageLoadSettings() const
{
    const SExposureLoadOptions load = TakeLoadOptions();
    SImageLoadSettings settings;
    settings.bRawPreviewLuminance = load.m_bRAWjpgprvlum;
    settings.bRotateByExif = load.m_bOrientation;
    return settings;
}

// The window's state counts while the window exists; without it the static options apply.
SExposureLoadOptions HDRMainWindow::TakeLoadOptions() const
{
    return m_pRAWDevelopmentWindow ? m_pRAWDevelopmentWindow->LoadOptions() : CExposure::sm_LoadOptions;
}

SImageSaveSettings HDRMainWindow::TakeImageSaveSettings()
{
    // Another thread gets the settings as they stood at the last call on the GUI thread. A saver
    // thread that needs current values therefore relies on such a call before it starts.
    if (QThread::currentThread() != thread()) {
        QMutexLocker lock(&m_SaveSettingsMutex);
        return m_LastSaveSettings;
    }
    // The suppliers read widgets: only here, on the GUI thread, and without the lock held.
    const SImageSaveSettings settings =
        m_ImageFileServices.saveSettings ? m_ImageFileServices.saveSettings() : SImageSaveSettings();
    float dpi = 0.0f;
    // An unset supplier ends the test early and leaves the resolution at 0.
    const bool hasMaster = m_ImageFileServices.masterDestDPI && m_ImageFileServices.masterDestDPI(&dpi);
    QMutexLocker lock(&m_SaveSettingsMutex);
    // Settings and master resolution change under one lock, so a reader that holds it sees values
    // of the same call.
    m_LastSaveSettings = settings;
    m_bHasMasterDPI = hasMaster;
    m_fMasterDPI = dpi;
    return settings;
}

// ---------------------------------------------------------------- reading

QString HDRMainWindow::VX_FreeImage_DuplicateFileIfIllegalChars(QString path, bool* copied)
{
    // The caller hands the returned path and this flag to VX_FreeImage_RemoveFileIfIllegalChars()
    // after reading. The flag is cleared first because several ways out below return the original
    // path.
    if (copied)
        *copied = false;
    // Only a regular file is copied: the copy of a FIFO or device would never end.
    if (!VX_IsRegularFile(path))
        return path;
    bool safe = true;
    // The whole path is tested, so one umlaut in a folder name is enough to need a copy.
    for (QChar c : path)
        if (!isSafePathChar(c)) {
            safe = false;
            break;
        }
    if (safe)
        return path;
    const QString folder = copyFolder();
    if (folder.isEmpty())
        return path;
    // The copy keeps the file name (FreeImage also reads the format from its
    // ending) behind a number that keeps parallel copies apart.
    QString name =
        QStringLiteral("%1_").arg(s_copyCounter.fetch_add(1)) + path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // With the counter at 7, "/fotos/Büro 1.jpg" becomes "7_B_ro 1.jpg". The slash is a safe
    // character in a path but would name a subfolder here.
    for (QChar& c : name)
        if (!isSafePathChar(c) || c == QLatin1Char('/'))
            c = QLatin1Char('_');
    const QString newPath = folder + QLatin1Char('/') + name;
    zoInfo(lcMainWindow).noquote().nospace() << "DUPLICATE: " << newPath.toLocal8Bit().constData();
    if (!QFile::copy(path, newPath))
        zoWarning(lcMainWindow).noquote().nospace() << "DUPLICATE failed: " << path.toLocal8Bit().constData();
    // A caller that passes null does not learn of the copy, which then stays until the folder is
    // removed at exit.
    if (copied)
        *copied = true;
    return newPath;
}

void HDRMainWindow::VX_FreeImage_RemoveFileIfIllegalChars(QString path, bool copied)
{
    // Without a copy the path is the user's own file, which must not be deleted.
    if (!copied)
        return;
    zoInfo(lcMainWindow).noquote().nospace() << "REMOVE: " << path.toLocal8Bit().constData();
    QFile::remove(path);
}

// Tells the format from the file's content, not from its name; FIF_UNKNOWN sends
// LoadImageToFiBitmap() on to the name.
FREE_IMAGE_FORMAT HDRMainWindow::VX_FreeImage_GetFileType(QString path, int size)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The image library would wait for ever on a FIFO or device: only regular files are read.
    if (!VX_IsRegularFile(path))
        return FIF_UNKNOWN;
    bool copied = false;
    const QString used = VX_FreeImage_DuplicateFileIfIllegalChars(path, &copied);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(used.toUtf8().constData(), size);
    // The copy may go only after FreeImage has looked at it.
    VX_FreeImage_RemoveFileIfIllegalChars(used, copied);
    return format;
}

// Goes by the file name alone, so it can name a format for content without a known signature.
FREE_IMAGE_FORMAT HDRMainWindow::VX_FreeImage_GetFIFFromFilename(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool copied = false;
    const QString used = VX_FreeImage_DuplicateFileIfIllegalChars(path, &copied);
    const FREE_IMAGE_FORMAT format = VX_FormatFromFileName(used.toUtf8().constData());
    VX_FreeImage_RemoveFileIfIllegalChars(used, copied);
    return format;
}

// The caller owns the returned bitmap and releases it with FreeImage_Unload(); null means that
// nothing was loaded.
FIBITMAP* HDRMainWindow::VX_FreeImage_Load(FREE_IMAGE_FORMAT format, QString path, int flags)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!VX_IsRegularFile(path))
        return nullptr;
    bool copied = false;
    const QString used = VX_FreeImage_DuplicateFileIfIllegalChars(path, &copied);
    FIBITMAP* bitmap = FreeImage_Load(format, used.toUtf8().constData(), flags);
    // FreeImage has read and closed the file when it returns, so the copy can go while the bitmap
    // lives on.
    VX_FreeImage_RemoveFileIfIllegalChars(used, copied);
    return bitmap;
}

// The full decodes go behind the loader's header check and come back as the
// types the exposures take; a refusal is said on the console, the callers
// word the message.
FIBITMAP* HDRMainWindow::LoadImageToFiBitmap(QString path, float* luminance, bool measureRawPreview)
{
    // -1 stands for "not measured" and remains for formats other than RAW, for a failed format
    // test and when no measurement is asked for.
    if (luminance)
        *luminance = -1.0f;
    // Content comes before name: a JPEG picture called "a.png" is still read as JPEG.
    FREE_IMAGE_FORMAT format = VX_FreeImage_GetFileType(path, 0);
    if (format == FIF_UNKNOWN)
        format = VX_FreeImage_GetFIFFromFilename(path);
    // A known format is not enough, as FreeImage can lack a reader for it.
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return nullptr;
    // Each format is decoded through this lambda, so refusals and remarks reach the log in the
    // same form. A remark can come with a valid bitmap.
    const auto decode = [&path, format](int flags) {
        QString reason, note;
        FIBITMAP* bitmap = CImageLoader::Decode(format, path, flags, &reason, &note);
        for (const QString& said : {reason, note})
            if (!said.isEmpty())
                zoWarning(lcMainWindow).noquote().nospace()
                    << path.toLocal8Bit().constData() << ": " << said.toLocal8Bit().constData();
        return bitmap;
    };
    // JPEG_EXIFROTATE has FreeImage turn the picture by its EXIF orientation while loading, and
    // JPEG_ACCURATE prefers exact decoding to speed.
    if (format == FIF_JPEG)
        return decode(JPEG_ACCURATE | JPEG_EXIFROTATE);
    if (format == FIF_RAW) {
        // The embedded preview is decoded only behind the checks of the file's and its own size.
        if (luminance && measureRawPreview)
            *luminance = CImageLoader::EmbeddedPreviewLuminance(path);
        return decode(0);
    }
    return decode(0);
}

// Loads a picture and scales it into the caller's buffer, which must hold width * height * 3
// values: 300 x 200 needs 180000. The steps are decode, scale, convert, with the larger bitmap
// released as soon as its scaled form exists.
int HDRMainWindow::LoadImageToRGB48Buffer(QString path, int width, int height, unsigned short* buffer, int* fileWidth,
                                          int* fileHeight, bool showProgress)
{
    if (!buffer)
        return VX_ZEROPOINTER;
    if (width < 1 || height < 1)
        return VX_NORESOLUTION;
    if (path.isEmpty())
        return VX_NOPATH;
    // Created after the argument checks, so a refused call opens no display.
    LoadProgress progress(showProgress);
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    progress.report(0.7f);
    // The reason for a missing bitmap is not passed on: an unreadable file and a lack of memory
    // give the same code.
    if (!bitmap) {
        progress.report(1.0f);
        return VX_OUTOFMEMORY;
    }
    // This is the size before scaling, and it is set even if the scaling then fails.
    if (fileWidth)
        *fileWidth = int(FreeImage_GetWidth(bitmap));
    if (fileHeight)
        *fileHeight = int(FreeImage_GetHeight(bitmap));
    // The picture is stretched to exactly the size asked for, so keeping the proportions is up to
    // the caller: 6000 x 4000 asked for as 300 x 300 comes out squeezed.
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM);
    FreeImage_Unload(bitmap);
    progress.report(0.9f);
    // A picture that cannot be scaled leaves the caller's buffer as it was.
    if (!scaled) {
        progress.report(1.0f);
        return VX_OUTOFMEMORY;
    }
    toRGB48(TakeImageFileServices(), scaled, buffer);
    progress.report(0.99f);
    FreeImage_Unload(scaled);
    progress.report(1.0f);
    return VX_SUCCESS;
}

// Takes the same way as LoadImageToRGB48Buffer(), but converts into a scratch buffer and averages
// the three channels, so the caller's buffer needs only width * height values. It is written only
// after load, scaling and allocation have all succeeded.
int HDRMainWindow::LoadImageToGrey16Buffer(QString path, int width, int height, unsigned short* buffer)
{
    if (!buffer)
        return VX_ZEROPOINTER;
    if (width < 1 || height < 1)
        return VX_NORESOLUTION;
    if (path.isEmpty())
        return VX_NOPATH;
    // Widened before multiplying: 50000 x 50000 is 2500000000, more than a 32-bit int holds.
    const size_t pixels = size_t(width) * size_t(height);
    auto* scratch = static_cast<unsigned short*>(std::calloc(pixels * 3, sizeof(unsigned short)));
    LoadProgress progress(true);
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    progress.report(0.7f);
    int result = VX_OUTOFMEMORY;
    if (bitmap && scratch) {
        if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM)) {
            progress.report(0.9f);
            toRGB48(TakeImageFileServices(), scaled, scratch);
            progress.report(0.97f);
            FreeImage_Unload(scaled);
            // A plain mean, rounded down: 300, 600 and 901 add up to 1801 and give 600. Even three
            // times 65535 is only 196605, so the sum fits.
            for (size_t i = 0; i < pixels; ++i)
                buffer[i] = static_cast<unsigned short>(
                    (unsigned(scratch[3 * i]) + unsigned(scratch[3 * i + 1]) + unsigned(scratch[3 * i + 2])) / 3u);
            progress.report(0.99f);
            result = VX_SUCCESS;
        }
    }
    if (bitmap)
        FreeImage_Unload(bitmap);
    // Success and failure both pass here, so the display reaches its end and the scratch buffer is
    // freed; free() accepts null.
    progress.report(1.0f);
    std::free(scratch);
    return result;
}

// Decodes the whole picture to learn its size. On failure neither output is written, so callers
// set a start value to recognise it.
void HDRMainWindow::GetImageResolution(QString path, int* width, int* height)
{
    if (path.isEmpty())
        return;
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    HDRProgressThread::AddMessage(1, 0.7f);
    if (!bitmap)
        return;
    if (width)
        *width = int(FreeImage_GetWidth(bitmap));
    if (height)
        *height = int(FreeImage_GetHeight(bitmap));
    FreeImage_Unload(bitmap);
}

// Takes over the bitmap: after a turn the old one is released and a new one returned, so the
// caller may go on only with the result.
FIBITMAP* HDRMainWindow::RotateFreeImageByExifOrientation(FIBITMAP* bitmap, bool byExif)
{
    if (!bitmap || !byExif)
        return bitmap;
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return bitmap;
    // The tag belongs to the bitmap, so its text is read before the bitmap can be released.
    const QString value = FreeImageTagText(FIMD_EXIF_MAIN, tag);
    double angle = 0.0;
    bool upsideDown = false;
    // Mirrored orientations such as "top, right side" match none of these texts and leave the
    // picture unturned.
    if (value.contains(QLatin1String("top, left side")))
        angle = 0.0;
    if (value.contains(QLatin1String("right side, top")))
        angle = 90.0;
    if (value.contains(QLatin1String("left side, bottom")))
        angle = -90.0;
    if (value.contains(QLatin1String("bottom, right side"))) {
        angle = 180.0;
        upsideDown = true;
    }
    if (!upsideDown && std::abs(angle) <= 0.01)
        return bitmap;
    FIBITMAP* rotated = FreeImage_Rotate(bitmap, angle, nullptr);
    // A failed turn gives back the unturned picture instead of losing it.
    if (!rotated)
        return bitmap;
    FreeImage_Unload(bitmap);
    return rotated;
}

// Main window: documents made from the merge's depth map and the frame
// sequence of the series. The depth map as a grey picture, the web page that
// plays how the exposures add up to the result, the same sequence as a
// QuickTime movie, and the depth map as a textured VRML relief.
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "HDRCropWindow.h"
#include "VX_buffers.h"
#include "exposureseries.h"
#include "hdranimationfiles.h"
#include "hdrdialogs.h"
#include "hdrfiledialogs.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "hdrurlopener.h"
#include "image/VX_zoom.h"
#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include <iostream>
#include <memory>
#include <new>
#include <vector>

namespace
{
// startFolder reads the folder under this key and SaveDepthMap stores it there, so both must use
// the same one.
const QString kLastDialogPath = QStringLiteral("lastDialogPath");
constexpr unsigned kAnimationCategory = 14;
constexpr unsigned kVrmlCategory = 15;

// The lookup happens at run time, and a text without a translation comes back unchanged.
QString titleText(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }
QString programText(const char* text) { return QCoreApplication::translate("Program", text); }

// Only builds the text. Some exports prepare it before they start writing, so that several failing
// steps can show the same message.
QString fileError(const QString& path)
{
    return HDRMainWindow::tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
           HDRMainWindow::tr("konnte nicht erstellt werden");
}

// An export stops at its first file that could not be written and says so at
// error level, so the window waits until the user has read it.
void reportFileError(unsigned category, const QString& path)
{
    HDRProgressThread::AddMessage(category, fileError(path), 2, 1.0f);
}

// "name edition - version", as the page and the model name their maker.
QString programTitle()
{
    return QStringLiteral("%1 %2 - %3")
        .arg(programText("VERSION_NAME BROVA"), programText("BROVA VERSION_NORMAL"), AnimationFiles::VersionText());
}

// The project's home page; translations may name a local one.
QString homepageAddress()
{
    // tr() returns its key when there is no translation. Equality with the key therefore means
    // that none exists, and the default address is used.
    const QString key = QStringLiteral("HomepageURL BROVA NORMAL");
    const QString translated = HDRMainWindow::tr("HomepageURL BROVA NORMAL");
    return translated == key ? QStringLiteral("www.zarn-orvella.example") : translated;
}

// Start folder of the export dialogs: the options' results folder when set, else the remembered one.
QString startFolder(HDRMainWindow& window)
{
    // The options window may not exist yet; that counts the same as an empty results folder and
    // leads to the remembered one.
    const QString results = g_pOptionsWindow ? g_pOptionsWindow->GetPath(HDROptionsWindow::ePATH_RESULTS) : QString();
    return results.isEmpty() ? window.pathfromFolderSettings(kLastDialogPath) : results;
}

void countUsage(HDRMainWindow& window, const char* key) { window.CountStatistic(QLatin1String(key)); }

void warn(HDRMainWindow& window, const QString& text)
{
    HDRMessageBox box(&window, QMessageBox::Warning, HDRMainWindow::tr("Warnung"), text, QString(),
                      HDRMainWindow::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

// The exposures and the result of the series, the frame that the sequence
// builds one step after the other, and the frame scaled for the file.
class CFrameSequence
{
public:
    using SizeRule = AnimationFiles::SSize (*)(int, int);
    // Must succeed before the other methods are used. It fails when there is no exposure or
    // result, when the sizes are empty or differ, or when a frame cannot be allocated. Both
    // exports call it before their first dialog, so the user is not asked for a place when there
    // is nothing to write.
    bool Prepare(HDRMainWindow& window, SizeRule scaledSize)
    {
        VX_ClearBuffer();
        m_pSeries = window.ExposureSeries();
        m_iExposures = m_pSeries ? m_pSeries->Count() : 0;
        int rw = 0, rh = 0;
        m_pResult = window.GetActualResultBuffer(&rw, &rh);
        // Only the size is wanted here; the returned buffer is ignored.
        window.GetActualHDRBuffer(&m_iWidth, &m_iHeight);
        // The result must cover the frames it fills.
        if (m_iExposures < 1 || !m_pResult || m_iWidth < 1 || m_iHeight < 1 || rw != m_iWidth || rh != m_iHeight)
            return false;
        // The size rule is passed in, so the web page and the movie share this class and differ
        // only in how large their frames become.
        m_Scaled = scaledSize(m_iWidth, m_iHeight);
        // The nothrow form gives null instead of an exception, which the return below turns into
        // false. The casts come before the multiplication so that it is done in size_t: 6000 x
        // 4000 pixels need 72000000 samples, or 144 MB.
        m_Frame.reset(new (std::nothrow) uint16_t[size_t(m_iWidth) * size_t(m_iHeight) * 3]);
        m_ScaledFrame.reset(new (std::nothrow) uint16_t[size_t(m_Scaled.width) * size_t(m_Scaled.height) * 3]);
        return m_Frame && m_ScaledFrame;
    }
    // Five frames follow the exposures: a series of 3 has 8 frames, of which 0 to 2 bring in an
    // exposure and 3 to 7 are built without one.
    int Count() const { return m_iExposures + 5; }
    const AnimationFiles::SSize& ScaledSize() const { return m_Scaled; }
    // Frame `index`, the part within `margin` (a fraction of each side) scaled to the file's size.
    uint16_t* Scaled(int index, float margin)
    {
        // Past the last exposure the pointer is null, and the frame is made from the result and
        // what m_Frame already holds.
        const uint16_t* exposure = index < m_iExposures ? m_pSeries->GetExposureBuffer(index) : nullptr;
        // m_Frame is kept between calls and is not cleared here. Both exports ask for the frames
        // in order from 0, and new callers should do the same.
        AnimationFiles::BuildFrame(m_Frame.get(), size_t(m_iWidth), size_t(m_iHeight), index, m_iExposures, exposure,
                                   m_pResult);
        const float w = float(m_iWidth), h = float(m_iHeight);
        // The margins become a source rectangle. With 0.03 and a frame of 4000 x 3000 it runs from
        // 120 to 3880 across and from 90 to 2910 down; with 0 the whole frame is used.
        VX_MT_zoomPreviewPicture(m_Frame.get(), m_ScaledFrame.get(), float(m_Scaled.width), float(m_Scaled.height),
                                 float(m_Scaled.width), w, h, margin * w, margin * h, (1.0f - margin) * w,
                                 (1.0f - margin) * h);
        // The buffer belongs to the sequence and is overwritten by the next call, so the caller
        // has to save or copy the frame first.
        return m_ScaledFrame.get();
    }

private:
    // Borrowed from the window, like m_pResult; only the two frame buffers are owned here.
    CExposureSeries* m_pSeries = nullptr;
    int m_iExposures = 0;
    const uint16_t* m_pResult = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    AnimationFiles::SSize m_Scaled;
    std::unique_ptr<uint16_t[]> m_Frame;
    std::unique_ptr<uint16_t[]> m_ScaledFrame;
};

// A movie frame is a JPEG of the video's size: even of noise at the highest
// quality below four bytes a sample (27 bits a coefficient at most), with
// room for its headers.
constexpr qint64 kMaxFrameBytes =
    qint64(AnimationFiles::kVideoWidth) * AnimationFiles::kVideoHeight * 3 * 4 + 1024 * 1024;

// The frame's size for the movie index; 0 when it is no regular file of a frame's length.
uint32_t fileSize(const QString& path)
{
    qint64 size = 0;
    if (VX_CheckReadable(path, kMaxFrameBytes, &size) != EReadCheck::Fits)
        return 0;
    // An empty file gives 0 just like an unreadable one, so the caller has a single value to test
    // for failure.
    return size > 0 ? uint32_t(size) : 0;
}
} // namespace

// ---------------------------------------------------------------- depth map

void HDRMainWindow::SaveDepthMap()
{
    CExposureSeries* series = m_pExposureSeries;
    // Without a series both sizes become 0, so the test below can cover a missing series, a
    // missing map and an empty one together.
    const int width = series ? series->m_iDepthMapWidth : 0;
    const int height = series ? series->m_iDepthMapHeight : 0;
    if (!series || !series->m_pDepthMap || width < 1 || height < 1) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Tiefenkarte speichern"),
                          tr("Es ist keine Tiefenkarte vorhanden."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        return;
    }
    // Kept for the test after the dialog: the chosen path is remembered only when the options name
    // no results folder, since startFolder would otherwise not use it.
    const QString results = g_pOptionsWindow ? g_pOptionsWindow->GetPath(HDROptionsWindow::ePATH_RESULTS) : QString();
    QString name = series->GetMergedFilename(30, false);
    if (name.isEmpty())
        name = tr("MyImage");
    // Preselects 16 bits although an 8-bit format heads the list. The text has to match its entry
    // in the filter list exactly.
    QString selectedFilter = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString path = HDRFileDialogs::GetSaveFileName(
        this, tr("Tiefenkarte speichern"), startFolder(*this) + QLatin1Char('/') + name + QStringLiteral("_depthmap"),
        QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;Jpeg 8-Bit (*.jpg)") +
            QStringLiteral(";;TIFF 16-Bit (*.tiff)") + QStringLiteral(";;PNG 16-Bit (*.png)"),
        &selectedFilter);
    if (path.isEmpty())
        return;
    if (results.isEmpty())
        pathToFolderSettings(path, kLastDialogPath, true);

    // The second value of each point is its depth; the others are ignored.
    SaveGreyPicture(path, series->m_pDepthMap + 1, 3, width, height, tr("Tiefenkarte wird gespeichert"),
                    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tiefenkarte speichern"));
}

// ---------------------------------------------------------------- web animation

void HDRMainWindow::CalcWebAnim(int quality, QString author, QString title)
{
    CFrameSequence sequence;
    if (!sequence.Prepare(*this, &AnimationFiles::WebFrameSize))
        return;
    // One frame count drives the loop, the progress and the page, so the page cannot ask for more
    // pictures than were written.
    const int frames = sequence.Count();
    const AnimationFiles::SSize web = sequence.ScaledSize();

    const QString folder = HDRFileDialogs::GetExistingDirectory(this, tr("Speicherpfad auswählen"), startFolder(*this));
    if (folder.isEmpty())
        return;
    SCropResult crop = CCropWindow::Show(CCropWindow::eMODE_IMAGE);
    if (crop.bCancel)
        return;
    // Null tells the writer that there is neither a crop nor a caption. Otherwise the pointer
    // leads to the local crop result, which lives until the function ends and is used for every
    // frame.
    SCropData* cropData = crop.sCropData.bIsCropUsed || !crop.sCropData.strText.isEmpty() ? &crop.sCropData : nullptr;
    // Counted only after both dialogs were accepted, but before anything is written.
    countUsage(*this, "m_iWebAnimCreated");

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kAnimationCategory, false);
    HDRProgressThread::SetTitle(titleText("Web-Animation"));

    // Taken once, so that the folder name and the date and time on the page agree.
    const QDateTime now = QDateTime::currentDateTime();
    const QString target = folder + QLatin1Char('/') + programText("VERSION_NAME BROVA") + QStringLiteral("_html_") +
                           AnimationFiles::Stamp(now);
    const QString pictures = target + QStringLiteral("/ImageSequence");
    // mkpath also creates the folder above the pictures, which is where Web.html is written later.
    if (!QDir().mkpath(pictures)) {
        reportFileError(kAnimationCategory, pictures);
        return;
    }
    // The page is given only the number of frames and no file names. The pictures therefore have
    // to be numbered without gaps from 0000.jpg on.
    for (int i = 0; i < frames; ++i) {
        const QString path = pictures + QString::asprintf("/%04d.jpg", i);
        // A page with a missing frame would play wrong: stop at the first one.
        if (!SaveImageFile(path, sequence.Scaled(i, 0.0f), quality, false, nullptr, web.width, web.height, QString(),
                           cropData)) {
            reportFileError(kAnimationCategory, path);
            return;
        }
        // The last half percent is left for the page: after 4 of 8 frames the bar stands at
        // 0.4975.
        HDRProgressThread::AddMessage(kAnimationCategory, float(i + 1) / float(frames) * 0.995f);
    }

    // The page is written after the last picture, so a failed export leaves no page that refers to
    // pictures which do not exist.
    AnimationFiles::SWebPage page;
    page.programTitle = programTitle();
    page.heading = AnimationFiles::Heading(title, author);
    page.frames = frames;
    page.dateText = now.date().toString(Qt::TextDate);
    page.timeText = now.time().toString(Qt::TextDate);
    page.createdWith = tr("Erstellt mit");
    page.homepage = homepageAddress();
    const QString html = target + QStringLiteral("/Web.html");
    if (!CSafeFile::WriteWhole(html, AnimationFiles::WebPage(page))) {
        reportFileError(kAnimationCategory, html);
        return;
    }
    HDRProgressThread::AddMessage(kAnimationCategory, 1.0f);
    HDRUrlOpener::OpenLocalFile(html);
}

// ---------------------------------------------------------------- video animation

void HDRMainWindow::CalcVideoAnim(int quality, QString author, QString title)
{
    using AnimationFiles::kVideoHeight;
    using AnimationFiles::kVideoWidth;
    CFrameSequence sequence;
    if (!sequence.Prepare(*this, &AnimationFiles::VideoFrameSize))
        return;
    const int frames = sequence.Count();
    const AnimationFiles::SSize scaledSize = sequence.ScaledSize();
    // Every movie frame is saved from this one canvas, so all of them have the video's size
    // whatever the proportions of the series.
    std::unique_ptr<uint16_t[]> canvas(new (std::nothrow) uint16_t[size_t(kVideoWidth) * kVideoHeight * 3]);
    if (!canvas)
        return;

    const QString proposed = startFolder(*this) + QLatin1Char('/') + programText("VERSION_NAME BROVA") +
                             QLatin1Char('_') + AnimationFiles::Stamp(QDateTime::currentDateTime());
    const QString chosen = HDRFileDialogs::GetSaveFileName(this, tr("Video speichern"), proposed,
                                                           QStringLiteral(";;Quicktime (*.mov)"), nullptr);
    if (chosen.isEmpty())
        return;
    countUsage(*this, "m_iVideoCreated");
    // The caption is set up here without the crop dialog. It is small text at the bottom on a
    // background, and the same for every frame.
    SCropData caption;
    caption.bIsCropUsed = true;
    caption.bIsBottom = true;
    caption.bHasBackground = true;
    caption.eTextSize = SCropData::eTXT_SMALL;
    caption.strText = AnimationFiles::Heading(title, author);

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kAnimationCategory, false);
    HDRProgressThread::SetTitle(titleText("Video"));
    const QString movie = AnimationFiles::MovieName(chosen);
    // A failure in the temporary frames is reported under the movie's name, the only file the user
    // has asked for.
    const QString failed = fileError(movie);

    // The frames live in a folder of their own that goes with the command.
    QTemporaryDir temporary(QDir::tempPath() + QStringLiteral("/OrvellaVideo-XXXXXX"));
    // The folder may fail to be created, for example on a full or read-only disk.
    if (!temporary.isValid()) {
        HDRProgressThread::AddMessage(kAnimationCategory, failed, 2, 1.0f);
        return;
    }
    // Paths and sizes grow together, so entry i of both belongs to frame i. The loop that writes
    // the movie relies on this.
    std::vector<QString> paths;
    std::vector<uint32_t> sizes;
    uint64_t total = 0;
    for (int i = 0; i < frames; ++i) {
        // Trims 3 percent from each side before placing the frame; the web page uses the whole
        // picture.
        AnimationFiles::PlaceOnCanvas(sequence.Scaled(i, 0.03f), scaledSize.width, scaledSize.height, canvas.get());
        const QString path = temporary.filePath(QString::asprintf("%04d.jpg", i));
        const bool saved =
            SaveImageFile(path, canvas.get(), quality, false, nullptr, kVideoWidth, kVideoHeight, QString(), &caption);
        // The size is read back from the disk because the movie's head and index need the encoded
        // length, which is known only after saving.
        const uint32_t size = saved ? fileSize(path) : 0;
        // A movie with a missing frame would play wrong: stop it here.
        if (size == 0) {
            HDRProgressThread::AddMessage(kAnimationCategory, failed, 2, 1.0f);
            return;
        }
        paths.push_back(path);
        sizes.push_back(size);
        total += size;
        HDRProgressThread::AddMessage(kAnimationCategory, float(i + 1) / float(frames) * 0.995f);
    }
    // Lengths in the movie are 32-bit, and the 8 bytes are for the header in front of the frame
    // data. The largest total that passes is 4294967287. The sum is kept in 64 bits so that it
    // cannot wrap before this test.
    if (total + 8 > 0xFFFFFFFFull) {
        HDRProgressThread::AddMessage(kAnimationCategory, failed, 2, 1.0f);
        return;
    }

    CSafeFile file(movie);
    // The head already states the total length of the frames, which is why they are all encoded
    // first and only then copied into the movie.
    bool written = file.open() && file.write(AnimationFiles::MovieHead(uint32_t(total)));
    for (size_t i = 0; written && i < paths.size(); ++i) {
        QByteArray bytes;
        // The index is built from the sizes measured earlier. A frame whose length has changed
        // since would shift everything behind it, so it stops the writing.
        written = VX_ReadWholeFile(paths[i], kMaxFrameBytes, &bytes) && qsizetype(sizes[i]) == bytes.size() &&
                  file.write(bytes);
    }
    // The index comes last, and commit() is reached only when every write before it has succeeded.
    written = written && file.write(AnimationFiles::MovieIndex(sizes)) && file.commit();
    // Runs after a failed write as well. The earlier returns skip it and leave the files to the
    // temporary folder, which deletes its contents when it goes out of scope.
    for (const QString& path : paths) {
        const bool removed = QFile::remove(path);
        zoInfo(lcMainWindow).noquote().nospace()
            << "Removed: " << (removed ? 1 : 0) << " - " << path.toLocal8Bit().constData();
    }
    HDRProgressThread::AddMessage(kAnimationCategory, 1.0f);
    if (!written) {
        HDRProgressThread::AddMessage(kAnimationCategory, failed, 2, 1.0f);
        return;
    }
    HDRUrlOpener::OpenLocalFile(movie);
}

// ---------------------------------------------------------------- 3D model

void HDRMainWindow::ExportVrml(float density, float size, float depth, int backMode, bool edgeFade, float thickness)
{
    const AnimationFiles::SVrmlParams params{density, size, depth, backMode, edgeFade, thickness};
    // An empty text means that the values are usable. They are checked first, before the grid size
    // is derived from the density.
    if (!AnimationFiles::VrmlParamsProblem(params).isEmpty()) {
        warn(*this, tr("Ungültige Werte für den VRML-Export."));
        return;
    }
    const QString start = startFolder(*this);
    CExposureSeries* series = m_pExposureSeries;
    int W = 0, H = 0;
    unsigned short* result = GetActualResultBuffer(&W, &H);
    const bool hasDepth =
        series && series->m_pDepthMap && series->m_iDepthMapWidth > 0 && series->m_iDepthMapHeight > 0;
    // The grid follows the size of the result and not that of the depth map, because the result is
    // the picture laid over the relief.
    const AnimationFiles::SSize grid = AnimationFiles::VrmlGridSize(density, W, H);
    std::unique_ptr<uint16_t[]> points;
    if (hasDepth && result)
        points.reset(new (std::nothrow) uint16_t[size_t(grid.width) * size_t(grid.height) * 3]);
    // Null stands for three cases at once: no depth map, no result, or no memory for the grid.
    if (!points) {
        warn(*this, tr("Zu wenig Speicher für den VRML-Export verfügbar."));
        return;
    }
    // Resamples the whole depth map to the grid with all three values of each point. This brings a
    // map of another size into line with the result.
    VX_MT_zoomPreviewPicture(series->m_pDepthMap, points.get(), float(grid.width), float(grid.height),
                             float(grid.width), float(series->m_iDepthMapWidth), float(series->m_iDepthMapHeight), 0.0f,
                             0.0f, float(series->m_iDepthMapWidth), float(series->m_iDepthMapHeight));

    const QString folder = HDRFileDialogs::GetExistingDirectory(this, tr("Speicherpfad auswählen"), start);
    if (folder.isEmpty())
        return;
    countUsage(*this, "m_iVrmlCreated");
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kVrmlCategory, false);
    HDRProgressThread::SetTitle(titleText("VRML Export"));
    // The time stamp gives each export its own folder, so the fixed names texture.jpg and vrml.wrl
    // inside do not collide with an earlier one.
    const QString target = folder + QLatin1Char('/') + programText("VERSION_NAME BROVA") + QStringLiteral("_vrml_") +
                           AnimationFiles::Stamp(QDateTime::currentDateTime());
    const QString failed = fileError(target);
    if (!QDir().mkpath(target)) {
        HDRProgressThread::AddMessage(kVrmlCategory, failed, 2, 1.0f);
        return;
    }
    HDRProgressThread::AddMessage(kVrmlCategory, 0.0f);
    const QString texture = target + QStringLiteral("/texture.jpg");
    // The model names its texture: without it the world would open blank.
    if (!SaveImageFile(texture, result, 95, false, nullptr, W, H, QString(), nullptr)) {
        reportFileError(kVrmlCategory, texture);
        return;
    }
    // The texture counts for the first 5 percent; from here on WriteVrml moves the bar through its
    // callback.
    HDRProgressThread::AddMessage(kVrmlCategory, 0.05f);

    CSafeFile file(target + QStringLiteral("/vrml.wrl"));
    // The chain stops at the first failure, so commit() runs only on a complete model. The text
    // goes out in pieces through the first callback, whose result tells WriteVrml whether the
    // write succeeded.
    const bool written = file.open() &&
                         AnimationFiles::WriteVrml(
                             points.get(), grid.width, grid.height, params, programTitle(),
                             [&file](const std::string& text) { return file.write(text.data(), qint64(text.size())); },
                             [](float f) { HDRProgressThread::AddMessage(kVrmlCategory, f); }) &&
                         file.commit();
    if (!written) {
        HDRProgressThread::AddMessage(kVrmlCategory, failed, 2, 1.0f);
        return;
    }
    HDRProgressThread::AddMessage(kVrmlCategory, 1.0f);
    // The vertex count is two for each grid point: a grid of 100 x 80 logs 16000. The factors are
    // widened to 64 bits before they are multiplied.
    zoInfo(lcMainWindow).noquote().nospace()
        << "VRML Export - " << AnimationFiles::VrmlTriangleCount(grid.width, grid.height) << " triganles / vertices "
        << 2 * uint64_t(grid.width) * uint64_t(grid.height);
    HDRUrlOpener::OpenLocalFile(file.target());
}

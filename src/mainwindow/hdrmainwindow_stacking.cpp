// Main window: stacking bias, dark, flat and light frames into their average
// and saving it.
#include "enginemodes.h"
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "VX_align.h"
#include "VX_buffers.h"
#include "VX_hdr_stack.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "exposure.h"
#include "hdrdialogs.h"
#include "hdrfiledialogs.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "hdrstacking.h"
#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

using namespace HDRStacking;

namespace
{
const QString kLastDialogPath = QStringLiteral("lastDialogPath");
const QString kFormatSettings = QStringLiteral("lastsaveformat.ini");
const QString kLastSavedStackFormat = QStringLiteral("lastSavedStackFormat");
const char* const kFrame = "----------------------------------------------------\r";

QString optionsPath(int kind) { return g_pOptionsWindow ? g_pOptionsWindow->GetPath(kind) : QString(); }
QString seriesText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString titleText(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// Matches the malloc/calloc in allocate(): the default deleter of unique_ptr<T[]> would call
// delete[], which must not be used on such memory.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using CBuffer = std::unique_ptr<T[], FreeDeleter>;
// Asks for at least one element, so a null result means that memory ran out and never that the
// count was 0. With zeroed set the buffer can be summed into at once; otherwise its contents are
// undefined until the caller has filled it.
template <typename T> CBuffer<T> allocate(size_t count, bool zeroed)
{
    return CBuffer<T>(static_cast<T*>(zeroed ? std::calloc(count ? count : 1, sizeof(T))
                                             : std::malloc((count ? count : 1) * sizeof(T))));
}

// Luminance weights of the engine and the options' sliders, put back when the run ends.
class CLuminanceWeights
{
public:
    // The current values have to be read before set() overwrites them, because the destructor has
    // no other source for them. The engine's weights and the sliders are kept apart, since they
    // need not be equal when the run starts.
    CLuminanceWeights()
    {
        VX_UI_GetLuminanzConvRGB(&m_afEngine[0], &m_afEngine[1], &m_afEngine[2]);
        std::copy(std::begin(CExposure::sm_PrepareOptions.m_afLuminanceSliders),
                  std::end(CExposure::sm_PrepareOptions.m_afLuminanceSliders), m_afSliders);
        set(0.33333334f, 0.33333334f, 0.33333334f);
    }
    ~CLuminanceWeights()
    {
        std::copy(std::begin(m_afSliders), std::end(m_afSliders), CExposure::sm_PrepareOptions.m_afLuminanceSliders);
        VX_UI_SetLuminanzConvRGB(m_afEngine[0], m_afEngine[1], m_afEngine[2]);
    }
    CLuminanceWeights(const CLuminanceWeights&) = delete;
    CLuminanceWeights& operator=(const CLuminanceWeights&) = delete;

private:
    // Writes the same three numbers to the sliders and to the engine, so that code reading either
    // one computes the same luminance.
    static void set(float r, float g, float b)
    {
        float* sliders = CExposure::sm_PrepareOptions.m_afLuminanceSliders;
        sliders[0] = r, sliders[1] = g, sliders[2] = b;
        VX_UI_SetLuminanzConvRGB(r, g, b);
    }
    float m_afEngine[3] = {};
    float m_afSliders[3] = {};
};

// Timing of the run in milliseconds, printed as the summary.
struct STimes {
    double load = 0, exif = 0, convert = 0, drizzle = 0, memory = 0, alignment = 0;
};

// Squeezes the lower half of the slider into 0.2 to 0.5 and leaves the upper half alone: 0 gives
// 0.2, 0.25 gives 0.35, and 0.5 gives 0.5 from either branch, so there is no jump in the middle.
float remapSlider(float v) { return v < 0.5f ? 0.6f * v + 0.2f : v; }

// The loading jobs of a run read through the window's loader, which also
// measures a RAW file's embedded preview; the previous loader comes back after.
std::atomic<HDRMainWindow*> s_pLoadingWindow{nullptr};
// The run's copy of "Kameradislay Anpassung", taken on the GUI thread before the jobs start.
std::atomic<bool> s_bMeasureRawPreview{false};

// The hook is a plain function pointer and cannot carry a window or a flag with it, which is why
// both come from the atomics above. Without a window it returns no bitmap and sets the luminance
// to -1, the same value the stacking loop uses for "not measured".
FIBITMAP* loadThroughWindow(const QString& path, float* luminance)
{
    if (HDRMainWindow* window = s_pLoadingWindow.load())
        return window->LoadImageToFiBitmap(path, luminance, s_bMeasureRawPreview.load());
    if (luminance)
        *luminance = -1.0f;
    return nullptr;
}

// Swaps a single entry of the global job hooks for its lifetime. The hook table and both atomics
// are shared by the process, so two of these objects must not overlap.
class CWindowLoader
{
public:
    CWindowLoader(HDRMainWindow* window, bool measureRawPreview)
    {
        // Registering comes first, so that the hooks read next, and the loader saved from them,
        // are the registered ones. The whole struct is read, changed in one field and written
        // back, which leaves the other hooks as they were.
        CExposure::RegisterJobHooks();
        SAlignmentJobHooks hooks = VX_GetAlignmentJobHooks();
        m_pSaved = hooks.loadImageToFiBitmap;
        // The flag and the window are stored before the hook is installed, so a job that gets in
        // through the hook finds both in place.
        s_bMeasureRawPreview.store(measureRawPreview);
        s_pLoadingWindow.store(window);
        hooks.loadImageToFiBitmap = loadThroughWindow;
        VX_SetAlignmentJobHooks(hooks);
    }
    ~CWindowLoader()
    {
        // Reverse order of the constructor: the old loader is back before the window pointer is
        // cleared. The table is read afresh, so changes made to other hooks in the meantime
        // survive.
        SAlignmentJobHooks hooks = VX_GetAlignmentJobHooks();
        hooks.loadImageToFiBitmap = m_pSaved;
        VX_SetAlignmentJobHooks(hooks);
        s_pLoadingWindow.store(nullptr);
    }
    CWindowLoader(const CWindowLoader&) = delete;
    CWindowLoader& operator=(const CWindowLoader&) = delete;

private:
    FIBITMAP* (*m_pSaved)(const QString&, float*) = nullptr;
};
} // namespace

// Entry point that clears the way for a run: filter plug-in mode only shows its notice, and an
// open exposure series has to be closed through newProject() first. If that returns false, nothing
// is stacked and the series stays.
void HDRMainWindow::loadAndStackImages()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    if (m_pExposureSeries && !newProject())
        return;
    CalcLoadAndStackImages();
}

// Runs the whole job in sequence: ask for kind and files, plan a block size, then load, convert,
// align and sum the pictures block by block, and finally average, save and offer the result. Only
// one block of pictures is held in memory at a time; the running sum is what carries over from
// block to block.
void HDRMainWindow::CalcLoadAndStackImages()
{
    // The disk-space report looks at the system's temporary folder itself: a
    // fixed folder of our own in a shared place could be someone else's.
    const QString tempFolder = QDir::tempPath();

    // ---- Frame kind
    int kind = eKIND_NONE;
    {
        QMessageBox box;
        box.setIcon(QMessageBox::Question);
        box.setText(seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Bildsequenz stapeln")));
        box.setInformativeText(
            seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Welche Art von Bildern wollen Sie stapeln?")));
        QPushButton* buttons[4] = {};
        // The buttons are stored at k - 1, so the kinds from eKIND_BIAS to eKIND_LIGHT must be
        // consecutive, start at 1 and number no more than four.
        for (int k = eKIND_BIAS; k <= eKIND_LIGHT; ++k) {
            buttons[k - 1] = box.addButton(seriesText(KindButtonText(k)), QMessageBox::ActionRole);
            buttons[k - 1]->setStyleSheet(
                ReplaceStyleSheetCodes(k == eKIND_LIGHT ? QStringLiteral("QPushButton { min-width:150px; }")
                                                        : QStringLiteral("QPushButton { min-width:120px; }"),
                                       INT_MAX));
        }
        QPushButton* cancel =
            box.addButton(seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen")), QMessageBox::RejectRole);
        cancel->setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral("QPushButton { min-width:150px; }"), INT_MAX));
        SetButtonStyleCancel(cancel);
        box.setStyleSheet(ReplaceStyleSheetCodes(MessageBoxStyleTemplate(120, 30), INT_MAX));
        box.exec();
        const QAbstractButton* clicked = box.clickedButton();
        if (clicked && clicked == cancel)
            return;
        // If no button matches, kind stays eKIND_NONE; the file dialog is then skipped and the
        // empty file list ends the function.
        for (int k = eKIND_BIAS; k <= eKIND_LIGHT; ++k)
            if (clicked && clicked == buttons[k - 1])
                kind = k;
    }
    // Read before the file dialog opens. This value is given to the engine for the run, while the
    // one read after the dialog is set again at the end.
    const unsigned alignQualityOfDialog = unsigned(CExposure::sm_PrepareOptions.m_iAlignQuality);

    // ---- Pictures
    QStringList files;
    if (kind != eKIND_NONE) {
        // The folder from the options wins over the last one used, and the user's Pictures folder
        // is the fallback when both are empty.
        QString folder = pathfromFolderSettings(kLastDialogPath);
        if (!optionsPath(HDROptionsWindow::ePATH_SINGLE).isEmpty())
            folder = optionsPath(HDROptionsWindow::ePATH_SINGLE);
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        files = HDRFileDialogs::GetOpenFileNames(this, tr(KindDialogTitle(kind)), folder, m_strOpenFilter, nullptr);
        if (!files.isEmpty() && optionsPath(HDROptionsWindow::ePATH_SERIES).isEmpty())
            pathToFolderSettings(files.first(), kLastDialogPath, true);
    }
    if (files.isEmpty())
        return;
    // Plain character order, so "img_10" comes before "img_2". The order matters: the first file
    // feeds the memory plan, the first readable one fixes the size of the stack, and the cut to
    // kMaxPictures drops names from the end.
    files.sort(Qt::CaseSensitive);
    if (files.size() > kMaxPictures)
        files = files.mid(0, kMaxPictures);
    const int count = int(files.size());

    // ---- Set-up: every luminance of the run is the plain mean of R, G and B.
    std::unique_ptr<CLuminanceWeights> weights = std::make_unique<CLuminanceWeights>();
    const SExposurePrepareOptions& options = CExposure::sm_PrepareOptions;
    SLightFrameSettings light;
    light.radius = remapSlider(options.m_fAlignmentRadius);
    light.accuracy = remapSlider(options.m_fAlignmentAccuracy);
    light.interpolation = options.m_iAlignmentReduceArtifacts;
    // The run's copy of the load options.
    const SExposureLoadOptions load = TakeLoadOptions();
    light.previewCorrection = load.m_bRAWjpgprvlum;
    const unsigned alignQuality = unsigned(options.m_iAlignQuality);
    VX_UI_SetAlignQualityValues(alignQualityOfDialog);
    VX_UI_CalcZoomTable(light.interpolation);
    const CKernelOutputScope console(1);
    const double startTime = VX_UI_GetActualTime();
    // The value must stay at 1 or more, here and after the memory plan, because the loop below
    // computes k % blockSize and sizes its slot vectors with it.
    int blockSize = InitialBlockSize(VX_UI_GetIdealThreadCount());
    const CWindowLoader windowLoader(this, load.m_bRAWjpgprvlum);

    // ---- Memory plan from the first picture's header
    {
        // The file's content is asked for the format first and its name only if that fails.
        // FIF_LOAD_NOPIXELS then reads just the header, which is enough for the size. If no header
        // can be read, the block size stays at its initial value.
        FREE_IMAGE_FORMAT format = VX_FreeImage_GetFileType(files.first(), 0);
        if (format == FIF_UNKNOWN)
            format = VX_FreeImage_GetFIFFromFilename(files.first());
        FIBITMAP* header = format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format)
                               ? VX_FreeImage_Load(format, files.first(), FIF_LOAD_NOPIXELS)
                               : nullptr;
        const int w0 = header ? int(FreeImage_GetWidth(header)) : 0;
        const int h0 = header ? int(FreeImage_GetHeight(header)) : 0;
        // A header without a size plans nothing.
        if (w0 > 0 && h0 > 0) {
            // Three channels of 16 bits make 6 bytes per pixel, so 6000 x 4000 pixels give 144 MB.
            // With 8 threads and 20 pictures the report shows 8 * 144 * 2 = 2304 MB of RAM and 20
            // * 144 = 2880 MB of disk.
            const double pictureMB = double(w0) * double(h0) * 6.0 / 1000000.0;
            float totalMB = 0.0f, usableMB = 0.0f;
            VX_UI_GetMemoryInformation(&totalMB, &usableMB);
            zoInfo(lcMainWindow, "%s", kFrame);
            zoInfo(lcMainWindow, "Threads: %d \r", blockSize);
            zoInfo(lcMainWindow, "ImageSize: %d/%d - %8.2f MB \r", w0, h0, pictureMB);
            zoInfo(lcMainWindow, "Needed RAM: %8.2f MB \r", double(std::min(blockSize, count)) * pictureMB * 2.0);
            zoInfo(lcMainWindow, "Needed HD:  %8.2f MB \r", double(count) * pictureMB);
            zoInfo(lcMainWindow, "RAM Available %8.2f MB of %8.2f MB \r", double(usableMB), double(totalMB));
            int fitting = 0;
            // The planned size replaces blockSize for everything that follows: the slot vectors,
            // the schedulers and the light frame object are all created with the reduced number.
            const int planned = PlannedBlockSize(blockSize, usableMB, pictureMB, &fitting);
            zoInfo(lcMainWindow, "Enough RAM for %d images \r", fitting);
            if (planned != blockSize)
                zoInfo(lcMainWindow, "Reduced to %d threads \r", planned);
            blockSize = planned;
            zoInfo(lcMainWindow, "%s", kFrame);
            double totalGB = 0.0, freeGB = 0.0;
            VX_UI_GetDiskSpaceInformationInGB(tempFolder.toUtf8().constData(), &totalGB, &freeGB);
            // Purely informative: the disk figures are printed when both are known and have no
            // influence on the run.
            if (totalGB > 0.0 && freeGB > 0.0) {
                zoInfo(lcMainWindow, "%s", kFrame);
                zoInfo(lcMainWindow, "Total HD:  %8.2f GB \r", totalGB);
                zoInfo(lcMainWindow, "Free HD:   %8.2f GB \r", freeGB);
                zoInfo(lcMainWindow, "%s", kFrame);
            }
        }
        if (header)
            FreeImage_Unload(header);
    }

    // ---- The stack
    STimes times;
    // Zero in both means that no picture has set the size yet. The first readable one does so and
    // also becomes definingPath, from which the proposed file name is made.
    int width = 0, height = 0;
    QString definingPath;
    unsigned added = 0;
    CBuffer<uint32_t> sum;
    std::unique_ptr<CLightFrames> lights;
    // One slot per picture of a block, reused by the next block. Picture i of the block starting
    // at k uses slot i - k in all three vectors.
    std::vector<FIBITMAP*> bitmaps(static_cast<size_t>(blockSize), nullptr);
    std::vector<float> previewLuminance(size_t(blockSize), -1.0f);
    std::vector<CBuffer<uint16_t>> pictures(static_cast<size_t>(blockSize));
    {
        // The inner scope ends the progress display before the message boxes and the save dialog
        // appear.
        HDRProgressThread progress(1, getProgressThreadDelay());
        HDRProgressThread::OpenCategory(1, false);
        const QString baseTitle = titleText(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildsequenz Stapeln"));
        HDRProgressThread::AddMessage(1, 0.0f);
        const auto report = [&](int done) {
            HDRProgressThread::SetTitle(baseTitle + QString::asprintf(" - %d/%d", done, count));
            HDRProgressThread::AddMessage(1, float(done) / float(count));
        };
        for (int k = 0; k < count; ++k) {
            report(k);
            // The real work happens at the first index of each block. With 20 pictures and a block
            // size of 8 that is at k = 0, 8 and 16, for pictures 0-7, 8-15 and 16-19; the other
            // passes only update the progress.
            if (k % blockSize == 0) {
                const int end = std::min(k + blockSize, count);
                zoInfo(lcMainWindow, "\r");
                VX_ClearBuffer();
                double t = VX_UI_GetActualTime();
                {
                    CAlignmentScheduler loader(blockSize);
                    for (int i = k; i < end; ++i) {
                        bitmaps[size_t(i - k)] = nullptr;
                        previewLuminance[size_t(i - k)] = -1.0f;
                        loader.Enqueue(AT_LoadImage)->m_sFilePath = files[i];
                    }
                    loader.Process();
                    // Relies on m_Jobs keeping the order of the Enqueue() calls, so that job j
                    // belongs to file k + j. From here on this function unloads the bitmaps
                    // itself, so the pointers have to be taken before the scheduler goes out of
                    // scope.
                    for (size_t j = 0; j < loader.m_Jobs.size(); ++j) {
                        bitmaps[j] = loader.m_Jobs[j]->m_pBitmap;
                        previewLuminance[j] = loader.m_Jobs[j]->m_fLuminance;
                    }
                    HDRProgressThread::AddMessage(1, float(k) / float(count));
                }
                times.load += VX_UI_CalcTimeDifference(t);

                // Filled while the block is converted and run once after it. The picture buffers
                // handed to lights->Process() must therefore stay alive and in place until
                // aligner.Process() has returned.
                CAlignmentScheduler aligner(blockSize);
                for (int i = k; i < end; ++i) {
                    // A reference to the slot, so the rotated bitmap and the later null are
                    // written back to the vector.
                    FIBITMAP*& bitmap = bitmaps[size_t(i - k)];
                    if (!bitmap)
                        continue;
                    t = VX_UI_GetActualTime();
                    // Has to precede the size check, because a quarter turn swaps width and
                    // height: a 4000 x 6000 portrait shot stored as 6000 x 4000 must be compared
                    // in its final position.
                    bitmap = RotateFreeImageByExifOrientation(bitmap, load.m_bOrientation);
                    times.exif += VX_UI_CalcTimeDifference(t);
                    const double d0 = VX_UI_GetActualTime();
                    times.drizzle += VX_UI_GetActualTime() - d0;
                    const int w = int(FreeImage_GetWidth(bitmap));
                    const int h = int(FreeImage_GetHeight(bitmap));
                    if (width == 0 && height == 0 && w > 0 && h > 0) {
                        t = VX_UI_GetActualTime();
                        // The sum must start at zero. A 32-bit sample has room for 65537 additions
                        // of the largest 16-bit value, as 65535 * 65537 = 4294967295.
                        sum = allocate<uint32_t>(size_t(w) * size_t(h) * 3, true);
                        times.memory += VX_UI_CalcTimeDifference(t);
                        if (!sum)
                            HDRProgressThread::AddMessage(1, tr("Nicht genug Speicher für das Stacking-Ergebnisbild"),
                                                          2);
                        definingPath = files[i];
                        // Set even if the allocation failed, so it is not tried again for later
                        // pictures. They are all skipped for want of a sum, added stays 0, and the
                        // run ends with the warning below.
                        width = w;
                        height = h;
                    }
                    // Pictures of another size are left out silently and not counted, since the
                    // sum is added sample by sample over a fixed width and height.
                    if (sum && w == width && h == height) {
                        t = VX_UI_GetActualTime();
                        CBuffer<uint16_t>& picture = pictures[size_t(i - k)];
                        picture = allocate<uint16_t>(size_t(width) * size_t(height) * 3, false);
                        times.memory += VX_UI_CalcTimeDifference(t);
                        if (!picture) {
                            HDRProgressThread::AddMessage(1, tr("Nicht genug Speicher für die Bildverrechnung"), 2);
                        } else {
                            zoInfo(lcMainWindow, "---------------------------- convert to buffer \r");
                            t = VX_UI_GetActualTime();
                            CExposure::own_FreeImage_ConvertToRGB16(bitmap, picture.get(), true);
                            times.convert += VX_UI_CalcTimeDifference(t);
                            if (kind == eKIND_LIGHT) {
                                if (!lights)
                                    lights = std::make_unique<CLightFrames>(width, height, blockSize, light);
                                // Passes added before it is raised, so frames are numbered by
                                // acceptance and not by file index: if the second file is
                                // unreadable, the third one gets number 1.
                                lights->Process(picture.get(), files[i], previewLuminance[size_t(i - k)], int(added),
                                                &aligner);
                            }
                            // Counts exactly the filled buffers that are summed below, which makes
                            // it the right divisor for the average.
                            ++added;
                        }
                    }
                    t = VX_UI_GetActualTime();
                    // The 16-bit copy has replaced the bitmap, so its memory is released before
                    // the alignment starts. The null keeps the clean-up after the loop from
                    // unloading it a second time.
                    FreeImage_Unload(bitmap);
                    bitmap = nullptr;
                    times.memory += VX_UI_CalcTimeDifference(t);
                }
                t = VX_UI_GetActualTime();
                // Must come before the summing: a frame added earlier would enter the stack
                // unaligned.
                aligner.Process();
                times.alignment += VX_UI_CalcTimeDifference(t);
                if (sum) {
                    for (int i = k; i < end; ++i) {
                        // An empty slot stands for a picture that was unreadable, had another size
                        // or got no memory.
                        if (const CBuffer<uint16_t>& picture = pictures[size_t(i - k)]) {
                            t = VX_UI_GetActualTime();
                            VX_UI_calcAddToStack(width, height, sum.get(), picture.get());
                            zoInfo(lcMainWindow, "Add to Stack: %f ms\r", VX_UI_CalcTimeDifference(t));
                        }
                        report(i + 1);
                    }
                }
                t = VX_UI_GetActualTime();
                // Emptying the slots is needed for correctness too: a slot left over from this
                // block would be added again if the next block has no usable picture in that
                // place.
                for (CBuffer<uint16_t>& picture : pictures)
                    picture.reset();
                times.memory += VX_UI_CalcTimeDifference(t);
            }
            HDRProgressThread::AddMessage(1, float(k + 1) / float(count));
        }
        const double t = VX_UI_GetActualTime();
        // Bitmaps already handled are null here, so this releases only what a slot still holds.
        for (FIBITMAP*& bitmap : bitmaps)
            if (bitmap)
                FreeImage_Unload(std::exchange(bitmap, nullptr));
        pictures.clear();
        times.memory += VX_UI_CalcTimeDifference(t);
    }
    const double t = VX_UI_GetActualTime();
    double previewMs = 0, luminanceMs = 0, rotationMs = 0;
    if (lights) {
        // The timings live in the light frame object and have to be copied out before it is
        // destroyed.
        previewMs = lights->m_dPreviewMs, luminanceMs = lights->m_dLuminanceMs, rotationMs = lights->m_dRotationMs;
        lights.reset();
    }
    VX_ClearBuffer();
    times.memory += VX_UI_CalcTimeDifference(t);
    const char* const rule = "-------------------------------------";
    zoInfo(lcMainWindow, "%s", rule);
    zoInfo(lcMainWindow, "%10.3f sec - Load Images", times.load / 1000.0);
    zoInfo(lcMainWindow, "%10.3f sec - Exif Rotation", times.exif / 1000.0);
    zoInfo(lcMainWindow, "%10.3f sec - Convert to 16-Bit", times.convert / 1000.0);
    zoInfo(lcMainWindow, "%10.3f sec - PrvLum Correction", previewMs / 1000.0);
    zoInfo(lcMainWindow, "%10.3f sec - Luminance Correction", luminanceMs / 1000.0);
    zoInfo(lcMainWindow, "%10.3f sec - Biasframe Calibration", 0.0);
    zoInfo(lcMainWindow, "%10.3f sec - Darkframe Calibration", 0.0);
    zoInfo(lcMainWindow, "%10.3f sec - Flatframe Calibration", 0.0);
    zoInfo(lcMainWindow, "%10.3f sec - 180° Rotation", rotationMs / 1000.0);
    zoInfo(lcMainWindow, "%10.3f sec - Alignment", times.alignment / 1000.0);
    zoInfo(lcMainWindow, "%10.3f sec - Drizzling", times.drizzle / 1000.0);
    zoInfo(lcMainWindow, "%10.3f sec - Sigma-Clipping", 0.0);
    zoInfo(lcMainWindow, "%10.3f sec - Temp-File handling", 0.0);
    zoInfo(lcMainWindow, "%10.3f sec - Memory handling", times.memory / 1000.0);
    zoInfo(lcMainWindow, "%s", rule);
    zoInfo(lcMainWindow, "%10.3f sec - Full Stacking Time", VX_UI_CalcTimeDifference(startTime) / 1000.0);
    std::fflush(stdout);

    // ---- The average and its file
    QString chosen;
    if (added == 0) {
        // No picture could be read or added: there is no average to offer.
        HDRMessageBox box(this, QMessageBox::Warning, tr("Hinweis"),
                          tr("Es konnte kein Bild zum Stapeln verrechnet werden."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
    } else if (sum) {
        const size_t samples = size_t(width) * size_t(height) * 3;
        CBuffer<uint16_t> average16 = allocate<uint16_t>(samples, false);
        CBuffer<float> averageF = allocate<float>(samples, false);
        // added is at least 1 in this branch, so the division has a valid divisor. If no average
        // can be made, chosen stays empty and nothing is offered for loading.
        if (Averages(sum.get(), samples, added, average16.get(), averageF.get()))
            chosen = SaveStackedImage(average16.get(), averageF.get(), width, height, definingPath, int(added), kind);
    }

    // ---- Restore
    VX_UI_SetAlignQualityValues(alignQuality);
    sum.reset();
    weights.reset();
    console.Restore();

    // Empty after a cancelled dialog, a failed save or a run without an average.
    if (chosen.isEmpty())
        return;
    HDRMessageBox box(this, QMessageBox::Question, tr("Gestapeltes Bild einladen"),
                      tr("Wollen Sie das gestapelte Ergebnisbild einladen?"), tr("Ja"), tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.SetYesIsStandardButton();
    box.exec();
    if (box.YesClicked())
        loadImage(chosen, true);
}

// Returns the path of the written file, or an empty string if the user cancelled or writing
// failed. Both buffers stay the caller's; definingPath serves for the proposed name and is passed
// on to SaveImageFile().
QString HDRMainWindow::SaveStackedImage(unsigned short* average16, float* averageF, int width, int height,
                                        const QString& definingPath, int added, int kind)
{
    // A stored value that is not a number turns into 0 through toUInt(), so FormatFilter() has to
    // cope with any unsigned index.
    const unsigned index = CIniFile(m_strUserFolder + kFormatSettings, EReadKind::Settings)
                               ->value(kLastSavedStackFormat, kDefaultStackFormat)
                               .toUInt();
    QString selectedFilter = FormatFilter(index);
    const QString resultsFolder = optionsPath(HDROptionsWindow::ePATH_RESULTS);
    const QString folder = resultsFolder.isEmpty() ? pathfromFolderSettings(kLastDialogPath) : resultsFolder;
    zoInfo(lcMainWindow, "%s", folder.toLocal8Bit().constData());
    const QString fileName = HDRFileDialogs::GetSaveFileName(
        this, tr("gestapeltes Bild speichern"), folder + QLatin1Char('/') + ProposedName(definingPath, added, kind),
        m_strSaveFilter, &selectedFilter);
    if (!fileName.isEmpty()) {
        // The folder is remembered only if the options name no results folder, and this happens
        // before writing, so it is kept even if the save then fails.
        if (resultsFolder.isEmpty())
            pathToFolderSettings(fileName, kLastDialogPath, true);
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(4, false);
        HDRProgressThread::SetTitle(
            titleText(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Gestapeltes Bild wird gespeichert...")));
        // A picture that is not on disk is neither remembered nor offered for loading.
        if (!SaveImageFile(fileName, average16, 100, true, averageF, width, height, definingPath, nullptr)) {
            HDRProgressThread::AddMessage(4,
                                          tr("Dateifehler:") + QLatin1Char(' ') + fileName + QLatin1Char(' ') +
                                              tr("konnte nicht erstellt werden"),
                                          2, 1.0f);
            return QString();
        }
    }
    // The format is taken from the final file name and not from selectedFilter, so an extension
    // typed by the user decides. A negative index means no known format, and the stored one then
    // stays.
    const int chosenIndex = FormatIndexOf(fileName);
    if (!fileName.isEmpty() && chosenIndex >= 0) {
        QDir().mkpath(m_strUserFolder);
        // EKeep::OtherKeys keeps the file's remaining entries when this one is replaced. A failed
        // commit is only logged: the picture is already on disk, so its path is still returned.
        CSafeIniFile settings(m_strUserFolder + kFormatSettings, EReadKind::Settings, CSafeIniFile::EKeep::OtherKeys);
        settings->setValue(kLastSavedStackFormat, unsigned(chosenIndex));
        if (!settings.commit())
            zoWarning(lcMainWindow).noquote().nospace() << "Stacking: not written: " << settings.failureText();
    }
    return fileName;
}

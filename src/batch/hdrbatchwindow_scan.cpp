// The batch window's folder scan: listing and filtering on the GUI thread,
// decoding on load threads in waves, placing each picture into a sequence.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_settings.h"
#include "VX_tsan.h"
#include "analysis/VX_statistics.h"
#include "exposure.h"
#include "hdrbatchexposurewidget.h"
#include "hdrbatchloadthread.h"
#include "hdrbatchwindow.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "io/VX_boundedread.h"
#include "logcategories.h"
#include "merge/VX_align.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
// How often pictures that wait for another computation to end ask again.
constexpr int kPlacingRetryMs = 10;

struct SExtensionGroup {
    unsigned bit;
    std::initializer_list<const char*> extensions;
};

// In the order the bits are tested and the list is built.
const SExtensionGroup kExtensionGroups[] = {
    {1, {".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp"}},
    {2, {".tif", ".tiff", ".tif32"}},
    {16, {".png"}},
    {32,
     {".jp2", ".bmp", ".psd", ".pcx", ".tga", ".pcd", ".ppm", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi"}},
    {4, {".exr", ".hdr", ".pfm"}},
    {8, {".dng", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".iiq", ".kdc", ".dcr", ".mrw", ".nef", ".nrw",
         ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef", ".x3f", ".srw", ".sr2", ".srf", ".arw"}},
};

// The mean luminance of a prepared picture's preview, 0 to 1.
float PreviewLuminance(const CExposure* picture)
{
    if (!picture || !picture->m_pBufferPrev || picture->m_iWidthPrev <= 0 || picture->m_iHeightPrev <= 0)
        return std::nanf("");
    return VX_UI_GetAverageLuminanceFull(picture->m_pBufferPrev, float(picture->m_iWidthPrev),
                                         float(picture->m_iHeightPrev));
}
} // namespace

bool HDRBatchWindow::caseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    return CExposureSeries::caseInsensitiveGreaterThan(a, b);
}

QStringList HDRBatchWindow::ListFolder(const QString& folder, bool recursive, bool* exceeded)
{
    QStringList files;
    if (exceeded)
        *exceeded = false;
    if (folder.isEmpty())
        return files;
    // A folder of any size may be chosen: the scan looks at no more entries than a photographer keeps there.
    CWalkBudget budget(EWalkKind::Pictures);
    if (recursive) {
        // Without FollowSymlinks the iterator never descends through a link, so a link loop ends.
        QDirIterator it(QDir(folder).absolutePath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (!budget.takeEntry())
                break;
            if (!it.fileInfo().isDir())
                files << it.filePath();
        }
    } else {
        for (const QString& name : VX_ListFolder(folder, {QStringLiteral("*.*")}, QDir::Files, budget))
            files << folder + QLatin1Char('/') + name;
    }
    if (budget.exceeded()) {
        zoWarning(lcBatch).noquote().nospace() << "Batch: " << budget.exceededText(folder);
        if (exceeded)
            *exceeded = true;
    }
    std::sort(files.begin(), files.end(), caseInsensitiveGreaterThan);
    return files;
}

QStringList HDRBatchWindow::ExtensionsOf(unsigned bits)
{
    QStringList extensions;
    for (const SExtensionGroup& group : kExtensionGroups)
        if (bits & group.bit)
            for (const char* extension : group.extensions)
                extensions << QLatin1String(extension);
    return extensions;
}

QStringList HDRBatchWindow::AcceptedFiles(const QStringList& files, unsigned bits, const QString& text)
{
    const QStringList extensions = ExtensionsOf(bits);
    QStringList accepted;
    for (const QString& file : files) {
        const bool known = std::any_of(extensions.begin(), extensions.end(), [&](const QString& extension) {
            return file.endsWith(extension, Qt::CaseInsensitive);
        });
        if (!known)
            continue;
        // The name keeps its leading slash, so "/IMG" asks for names that start with IMG.
        const QString name = file.mid(file.lastIndexOf(QLatin1Char('/')));
        if (text.isEmpty() || name.contains(text, Qt::CaseInsensitive))
            accepted << file;
    }
    return accepted;
}

float HDRBatchWindow::AutoMatchThreshold(float luminance, int mtbSize)
{
    float threshold = mtbSize == 6 ? 0.4f : 0.5f;
    if (luminance >= 0.8f)
        threshold -= std::fabs(luminance - 0.8f);
    if (luminance <= 0.2f)
        threshold -= std::fabs(luminance - 0.2f);
    return threshold;
}

bool HDRBatchWindow::AutoKeepsLuminance(float luminance)
{
    // A NaN fails both comparisons and is dropped too.
    return luminance >= 0.01f && luminance < 0.95f;
}

int HDRBatchWindow::ChooseAutomaticSlot(float luminance, int mtbSize, const std::vector<SAutoCandidate>& newestFirst,
                                        const std::function<float(int)>& match)
{
    float threshold = AutoMatchThreshold(luminance, mtbSize);
    int best = -1;
    for (const SAutoCandidate& candidate : newestFirst) {
        if (candidate.count >= CExposureSeries::MaxExposures)
            continue;
        const float first = candidate.count > 0 ? candidate.luminance : luminance;
        if (std::fabs(luminance - first) > 0.05f)
            continue;
        const float c = match(candidate.slot);
        if (c >= 0.99f)
            return candidate.slot;
        // Strictly greater: on a tie the newer sequence, met first, keeps the picture.
        if (c > threshold) {
            threshold = c;
            best = candidate.slot;
        }
    }
    return best;
}

unsigned HDRBatchWindow::GroupingChoice() const { return m_pMatchModeComboBox->currentData().toUInt(); }

void HDRBatchWindow::PlacePicture(CExposureBatch* picture, int width, int height)
{
    const unsigned n = GroupingChoice();
    int slot = -1;
    if (n != 0) {
        for (int i = int(m_vecBatchExposures.size()) - 1; i >= 0; --i) {
            const HDRBatchExposureWidget* box = m_vecBatchExposures[i];
            if (!box || !box->m_pExposureSeries || unsigned(box->NumExposures()) >= n)
                continue;
            if (box->m_pExposureSeries->m_iWidth == width && box->m_pExposureSeries->m_iHeight == height) {
                slot = i;
                break;
            }
        }
    } else {
        const float luminance = PreviewLuminance(picture);
        if (!AutoKeepsLuminance(luminance)) {
            delete picture;
            return;
        }
        std::vector<SAutoCandidate> candidates;
        for (int i = int(m_vecBatchExposures.size()) - 1; i >= 0; --i) {
            const HDRBatchExposureWidget* box = m_vecBatchExposures[i];
            if (!box || !box->m_pExposureSeries)
                continue;
            const auto& exposures = box->m_pExposureSeries->m_vecExposures;
            candidates.push_back(
                {i, exposures.empty() ? luminance : PreviewLuminance(exposures.front()), int(exposures.size())});
        }
        slot = ChooseAutomaticSlot(luminance, VX_align_mtb_size, candidates,
                                   [&](int i) { return m_vecBatchExposures[i]->CalculateMatch(picture); });
    }
    if (slot < 0)
        addBatchExposureSeries(picture);
    else if (!appendToBatchExposureSeries(slot, picture))
        delete picture;
}

// ---------------------------------------------------------------- scanning and the load threads

void HDRBatchWindow::ShowStatus(const QString& text)
{
    // A few lines say what happened; a folder full of refused files does not grow the window.
    constexpr qsizetype kShownRefusals = 3;
    QStringList lines{text};
    if (m_uiSmallPictures > 0)
        lines << tr("%n Bild(er) kleiner als %1 × %1 Pixel ausgelassen.", nullptr, int(m_uiSmallPictures))
                     .arg(CExposureBatch::MinSide);
    lines << m_lstScanRefusals.mid(0, kShownRefusals);
    if (m_lstScanRefusals.size() > kShownRefusals)
        lines << QStringLiteral("… (+%1)").arg(m_lstScanRefusals.size() - kShownRefusals);
    m_pStatusLabel->setText(lines.join(QLatin1Char('\n')));
}

void HDRBatchWindow::startImageLoading()
{
    stopImageLoading();
    m_lstScanRefusals.clear();
    m_uiSmallPictures = 0;
    m_ScanLoadOptions = g_pHDRMainWindow ? g_pHDRMainWindow->TakeLoadOptions() : CExposure::sm_LoadOptions;
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    m_pStatusLabel->repaint();
    HDRProgressThread::ProcessEvents(QEventLoop::ExcludeUserInputEvents);
    const bool diagnostics = VX_UI_GetShowExecuteKernelOutput() != 0;
    if (diagnostics)
        zoInfo(lcBatch).noquote().nospace() << "LoadPath: " << m_strScannedSourceFolder;
    bool exceeded = false;
    const QStringList files = ListFolder(m_strScannedSourceFolder, m_pRecursiveCheckBox->isChecked(), &exceeded);
    if (exceeded)
        m_lstScanRefusals << tr("Der Quellordner %1 enthält mehr als %2 Einträge: nur %2 davon werden durchsucht.")
                                 .arg(QDir::toNativeSeparators(m_strScannedSourceFolder))
                                 .arg(VX_WalkBound(EWalkKind::Pictures).entries);
    if (diagnostics)
        zoInfo(lcBatch).noquote().nospace() << "Batchfiles before Extension Filter: " << files.size();
    const QStringList accepted =
        AcceptedFiles(files, m_pExtensionComboBox->currentData().toUInt(), m_pTextFilterLineEdit->text());
    if (diagnostics)
        zoInfo(lcBatch).noquote().nospace() << "Batchfiles after Extension Filter: " << accepted.size();
    if (accepted.isEmpty()) {
        ShowStatus(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    QMutexLocker lock(&m_Mutex);
    // Captured by every connection of this scan: a queued finished() of an earlier scan is dropped.
    const quint32 generation = m_uiLoadGeneration;
    for (const QString& file : accepted) {
        auto* thread = new HDRBatchLoadThread();
        thread->m_strFilePath = file;
        thread->m_bRotateByExif = m_ScanLoadOptions.m_bOrientation;
        connect(
            thread, &QThread::finished, this,
            [this, thread, generation] {
                if (generation == m_uiLoadGeneration)
                    PlaceLoadedPicture(thread);
            },
            Qt::QueuedConnection);
        m_vecLoadThreads.push_back(thread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Bildsequenzen durchsucht..."));
    m_bLoading = startLoadThreads();
    if (m_bLoading) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

bool HDRBatchWindow::startLoadThreads()
{
    QMutexLocker lock(&m_Mutex);
    const unsigned n = GroupingChoice();
    const unsigned wave = n != 0 ? n : unsigned(std::max(1, QThread::idealThreadCount()));
    unsigned started = 0;
    for (HDRBatchLoadThread* thread : m_vecLoadThreads) {
        if (started >= wave)
            break;
        if (thread->isRunning() || thread->isFinished())
            continue;
        thread->start(QThread::NormalPriority);
        ++started;
    }
    m_iRunningLoadThreads += int(started);
    return started != 0;
}

void HDRBatchWindow::ReleaseLoadThreads()
{
    QMutexLocker lock(&m_Mutex);
    ++m_uiLoadGeneration;
    for (HDRBatchLoadThread* thread : m_vecLoadThreads) {
        // Blocked so that no new placing is queued; a running decode is waited for, never terminated.
        thread->blockSignals(true);
        thread->wait();
        VX_TsanAcquire(thread); // finished: its results are complete
        if (thread->m_pBitmap)
            FreeImage_Unload(thread->m_pBitmap);
        delete thread;
    }
    m_vecLoadThreads.clear();
    m_vecWaitingPictures.clear();
    m_uiFinishedLoadThreads = 0;
    m_iRunningLoadThreads = 0;
    m_bLoading = false;
}

void HDRBatchWindow::stopImageLoading()
{
    ReleaseLoadThreads();
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

void HDRBatchWindow::loadThreadFinished() { PlaceLoadedPicture(static_cast<HDRBatchLoadThread*>(sender())); }

void HDRBatchWindow::PlaceLoadedPicture(HDRBatchLoadThread* thread)
{
    m_vecWaitingPictures.push_back(thread);
    PlaceWaitingPictures();
}

void HDRBatchWindow::PlaceWaitingPictures()
{
    // Placing a picture merges its sequence's preview: it waits while the GUI
    // thread is inside another computation, then in the order the loads ended.
    if (InsideAComputation()) {
        if (!m_bPlacingRetryQueued) {
            m_bPlacingRetryQueued = true;
            QTimer::singleShot(kPlacingRetryMs, this, [this] {
                m_bPlacingRetryQueued = false;
                PlaceWaitingPictures();
            });
        }
        return;
    }
    while (!m_vecWaitingPictures.empty()) {
        HDRBatchLoadThread* thread = m_vecWaitingPictures.front();
        m_vecWaitingPictures.erase(m_vecWaitingPictures.begin());
        PlaceOnePicture(thread);
    }
}

void HDRBatchWindow::PlaceOnePicture(HDRBatchLoadThread* thread)
{
    VX_TsanAcquire(thread); // its finished signal: the results are complete
    QMutexLocker lock(&m_Mutex);
    if (!m_bLoading)
        return;
    if (std::find(m_vecLoadThreads.begin(), m_vecLoadThreads.end(), thread) == m_vecLoadThreads.end()) {
        if (m_iRunningLoadThreads == 0 && !startLoadThreads())
            CompleteLoading();
        return;
    }
    FIBITMAP* bitmap = thread->m_pBitmap;
    // A picture too small for a batch is still left out, but counted, so that
    // a folder of small pictures is not said to hold none.
    const bool small =
        bitmap && FreeImage_HasPixels(bitmap) &&
        (FreeImage_GetWidth(bitmap) < CExposureBatch::MinSide || FreeImage_GetHeight(bitmap) < CExposureBatch::MinSide);
    if (small)
        ++m_uiSmallPictures;
    if (!thread->m_strRefusal.isEmpty())
        m_lstScanRefusals << QFileInfo(thread->m_strFilePath).fileName() + QStringLiteral(": ") + thread->m_strRefusal;
    if (small || !thread->m_strRefusal.isEmpty())
        ShowStatus(tr("Order wird nach Bildsequenzen durchsucht..."));
    auto* picture = new CExposureBatch();
    picture->m_LoadOptions = m_ScanLoadOptions;
    if (picture->Load(thread->m_strFilePath, bitmap) && picture->Prepare(bitmap, thread->m_fPreviewLuminance)) {
        if (GroupingChoice() == 0)
            picture->SetDateTime(bitmap);
        PlacePicture(picture, int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
    } else {
        delete picture;
    }
    for (int i = int(m_vecBatchExposures.size()) - 1; i >= 0; --i)
        if (m_vecBatchExposures[i] && m_vecBatchExposures[i]->m_pExposureSeries)
            m_vecBatchExposures[i]->m_pExposureSeries->RemoveFullSizeBuffer();
    if (bitmap)
        FreeImage_Unload(bitmap);
    thread->m_pBitmap = nullptr;
    ++m_uiFinishedLoadThreads;
    const double maximum = double(m_pProgressBar->maximum());
    m_pProgressBar->setValue(
        int(std::trunc(maximum * 0.8 * double(m_uiFinishedLoadThreads) / double(m_vecLoadThreads.size()))));
    if (--m_iRunningLoadThreads == 0 && !startLoadThreads())
        CompleteLoading();
}

void HDRBatchWindow::CompleteLoading()
{
    if (GroupingChoice() == 0)
        refreshBatchExposures();
    m_pProgressBar->setValue(int(std::trunc(double(m_pProgressBar->maximum()) * 0.8)));
    m_bLoading = false;
    for (HDRBatchExposureWidget* box : m_vecBatchExposures)
        if (box)
            SetContextMenuEnabledAndConnect(box);
    startPreviewCalculation(-1, -1, true);
}

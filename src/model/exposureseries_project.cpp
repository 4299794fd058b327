// The series in a project: its scalar state as keys of the project file and
// every exposure's full-size picture and manual weight map as side files in
// the project's data folder, written and read on worker jobs.
#include "exposureseries.h"
#include "logcategories.h"

#include "hdrprogresswindow.h"
#include "paintedmaps.h"

#include "VX_buffers.h"
#include "VX_defs.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "exposureseries_tools.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace
{

constexpr unsigned int kSaveCategory = IProject::SaveMessages;
constexpr unsigned int kLoadCategory = 10;
// Staged side files carry this suffix until every file of the save is written.
const QString kStagedSuffix = QStringLiteral(".new");
// What a side file can hold: the writer refuses larger buffers.
constexpr uint64_t kMaxSideFileBytes = std::numeric_limits<unsigned int>::max();

QString seriesText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

QString exposureKey(int i, const char* name) { return QString::asprintf("Exposure%04i/", i) + QLatin1String(name); }

QString pictureFile(const QString& folder, int i)
{
    return folder + QDir::separator() + QString::asprintf("CMap%04i.dat", i);
}

QString weightFile(const QString& folder, int i)
{
    return folder + QDir::separator() + QString::asprintf("MWMap%04i.dat", i);
}

void printRule(const char* title) { zoInfo(lcModel, "%s%s", std::string(61, '_').c_str(), title); }

int threadEstimate(int width, int height, unsigned int bytesPerPixel)
{
    const int threads = VX_UI_getPossibleThreadsFromMemorySize(unsigned(std::max(width, 0)),
                                                               unsigned(std::max(height, 0)), bytesPerPixel);
    if (VX_UI_GetShowExecuteKernelOutput())
        zoInfo(lcModel, "Using up to %d threads at 32BIT", threads);
    return threads;
}

// The buffer transform flags the side files are written with.
int currentSaveMode()
{
    const SAlignmentJobHooks& hooks = VX_GetAlignmentJobHooks();
    return hooks.projectSaveMode ? hooks.projectSaveMode() : 8;
}

// The compression setting and buffer transform a project's side files were
// written with, in force for the jobs of one load.
std::atomic<int> s_loadSaveMode{8};
int loadSaveMode() { return s_loadSaveMode; }

class CSideFileModeScope
{
public:
    CSideFileModeScope(int compression, int saveMode)
        : m_iCompression(VX_UI_GetBufferCompressionMode()), m_Hooks(VX_GetAlignmentJobHooks())
    {
        VX_UI_SetBufferCompressionMode(compression);
        s_loadSaveMode = saveMode;
        SAlignmentJobHooks hooks = m_Hooks;
        hooks.projectSaveMode = loadSaveMode;
        VX_SetAlignmentJobHooks(hooks);
    }
    ~CSideFileModeScope()
    {
        VX_UI_SetBufferCompressionMode(m_iCompression);
        SAlignmentJobHooks hooks = VX_GetAlignmentJobHooks();
        hooks.projectSaveMode = m_Hooks.projectSaveMode;
        VX_SetAlignmentJobHooks(hooks);
    }
    CSideFileModeScope(const CSideFileModeScope&) = delete;
    CSideFileModeScope& operator=(const CSideFileModeScope&) = delete;

private:
    int m_iCompression;
    SAlignmentJobHooks m_Hooks;
};

// A whole number key that is absent reads as 0; one that is no number as -1.
qint64 readCount(const QSettings& settings, const QString& key)
{
    const QVariant v = settings.value(key, 0);
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? n : -1;
}

// A side the program can handle. Each side is checked on its own before any
// product of sides is formed: a product of unchecked sides can wrap into one
// that fits the side files.
bool sideFits(qint64 side) { return side > 0 && side <= VX_MAX_PICTURE_SIDE; }

// What the series part of a project states. Every size is read wide: nothing
// is trusted before it is checked.
struct SStatedSeries {
    qint64 size = 0, w = 0, h = 0, pw = 0, ph = 0;
    int n = 0;
    bool sizesValid = false;
};

SStatedSeries readStated(const QSettings& settings)
{
    SStatedSeries s;
    s.size = readCount(settings, QStringLiteral("ExposureSeries/Size"));
    s.w = readCount(settings, QStringLiteral("ExposureSeries/Width"));
    s.h = readCount(settings, QStringLiteral("ExposureSeries/Height"));
    s.pw = readCount(settings, QStringLiteral("ExposureSeries/WidthPrev"));
    s.ph = readCount(settings, QStringLiteral("ExposureSeries/HeightPrev"));
    s.n = int(std::clamp<qint64>(s.size, 0, CExposureSeries::MaxExposures));
    s.sizesValid = sideFits(s.w) && sideFits(s.h) && sideFits(s.pw) && sideFits(s.ph) && s.pw <= s.w && s.ph <= s.h &&
                   uint64_t(s.w) * uint64_t(s.h) * 6 <= kMaxSideFileBytes;
    return s;
}

// Whether the project holds any key of the series: its own group or one of an exposure.
bool hasSeriesPart(const QSettings& settings)
{
    static const QRegularExpression exposureGroup(QStringLiteral("^Exposure\\d{4}$"));
    const QStringList groups = settings.childGroups();
    return std::any_of(groups.begin(), groups.end(), [](const QString& group) {
        return group == QLatin1String("ExposureSeries") || exposureGroup.match(group).hasMatch();
    });
}

QString sizeProblem(const SStatedSeries& s)
{
    return seriesText("Die Bildgröße im Projekt ist ungültig") +
           QStringLiteral(" (%1 x %2, %3 x %4)").arg(s.w).arg(s.h).arg(s.pw).arg(s.ph);
}

// Projects without the key were written with the engine's setting of their time.
int statedCompression(const QSettings& settings)
{
    return settings.value(QStringLiteral("ExposureSeries/Compression"), VX_UI_GetBufferCompressionMode()).toInt() ? 1
                                                                                                                  : 0;
}

// The message of a side file the drive refused to hand over: its name and the drive's reason.
QString unreadText(const QString& file, int error)
{
    return seriesText("Dateifehler:") + QLatin1Char(' ') +
           CExposureSeries::UnreadFileText(CExposure::ExtractFileName(file), error);
}

// The first side file of the n exposures that is missing or cannot fill its
// buffer, as the message names it; empty when all of them fit. A file the
// drive refused to show is no answer: it is named with the drive's reason,
// and `unread` (if given) says so.
QString sideFilesProblem(const QSettings& settings, const QString& folder, int n, uint64_t pixels, int compression,
                         bool* unread = nullptr)
{
    if (unread)
        *unread = false;
    for (int i = 0; i < n; ++i) {
        const bool synthetic = settings.value(exposureKey(i, "Synthetic"), false).toBool();
        const QString picture = pictureFile(folder, i), weights = weightFile(folder, i);
        int refused = 0;
        const QString bad = !synthetic && !VX_DataBufferFileFits(picture, pixels * 6, compression, false, &refused)
                                ? picture
                            : !VX_DataBufferFileFits(weights, pixels * 2, compression, false, &refused) ? weights
                                                                                                        : QString();
        if (bad.isEmpty())
            continue;
        if (refused != 0) {
            if (unread)
                *unread = true;
            return unreadText(bad, refused);
        }
        return seriesText("Dateifehler:") + QLatin1Char(' ') +
               seriesText("Eine Datei fehlt oder passt nicht zum Projekt") + QStringLiteral(": ") +
               CExposure::ExtractFileName(bad);
    }
    return {};
}

// Memory a load of n exposures takes: per exposure the picture (6 bytes a
// pixel) and the automatic and manual weight maps (2 each) at full and
// preview size, the shared display picture (4 bytes a pixel) and the packed
// and unpacked copy of one side file per worker.
uint64_t projectLoadBytes(int n, uint64_t pixels, uint64_t previewPixels, int workers)
{
    return uint64_t(n) * 10 * (pixels + previewPixels) + 4 * pixels + uint64_t(std::max(workers, 1)) * 12 * pixels;
}

bool renameOver(const QString& from, const QString& to) { return CSafeFile::Rename(from, to); }

// The message of a side file that could not be written: the file as the
// project names it (not its staged name) and the reason.
QString writeFailureText(QString file, const QString& reason)
{
    if (file.endsWith(kStagedSuffix))
        file.chop(kStagedSuffix.size());
    QString text =
        seriesText("Dateifehler:") + QLatin1Char(' ') + seriesText("Eine Datei konnte nicht geschrieben werden");
    if (!file.isEmpty())
        text += QStringLiteral(": ") + CExposure::ExtractFileName(file);
    if (!reason.isEmpty())
        text += QStringLiteral(" (") + reason + QLatin1Char(')');
    return text;
}

} // namespace

// ---------------------------------------------------------------- side files

QString CExposureSeries::UnreadFileText(const QString& file, int error)
{
    return seriesText("Eine Datei konnte nicht gelesen werden") + QStringLiteral(": ") +
           VX_FileFailureText(QDir::toNativeSeparators(file), VX_ReadErrorText(error));
}

bool CExposureSeries::SaveDataBuffer(const char* data, unsigned int length, const QString& path)
{
    return VX_SaveDataBufferFile(data, length, path) == 0;
}

bool CExposureSeries::LoadDataBuffer(char* data, unsigned int length, const QString& path)
{
    return VX_LoadDataBufferFile(data, length, path) == 0;
}

QString CExposureSeries::GetFileName(int i) const
{
    if (m_vecExposures.empty())
        return QString();
    return m_vecExposures[size_t(std::clamp(i, 0, Count() - 1))]->m_strFileName;
}

// ---------------------------------------------------------------- saving

// The new side files are written under staged names first; only when all of
// them are complete do they replace the old ones, so a failed or interrupted
// save leaves the project saved before it loadable.
void CExposureSeries::SaveProject(QSettings& settings, QString const& folder) const
{
    const double t0 = VX_UI_GetActualTime();
    m_bSavedUntold = false;
    HDRProgressThread::AddMessage(kSaveCategory, seriesText("Speichere Projektdatei."), 0);
    const int n = std::min(Count(), MaxExposures);
    const int compression = VX_UI_GetBufferCompressionMode() ? 1 : 0;
    const int saveMode = currentSaveMode();

    settings.setValue(QStringLiteral("ExposureSeries/Size"), unsigned(n));
    settings.setValue(QStringLiteral("ExposureSeries/Width"), unsigned(std::max(m_iWidth, 0)));
    settings.setValue(QStringLiteral("ExposureSeries/Height"), unsigned(std::max(m_iHeight, 0)));
    settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), unsigned(std::max(m_iWidthPrev, 0)));
    settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), unsigned(std::max(m_iHeightPrev, 0)));
    settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"), VX_UI_GetPreviewScalingFactor());
    // Nothing in the side files says how they were written; the project does.
    settings.setValue(QStringLiteral("ExposureSeries/Compression"), compression);
    settings.setValue(QStringLiteral("ExposureSeries/SaveMode"), saveMode);

    printRule("Save Project");
    VX_ClearBuffer();
    // The data folder, one level, through the folder the save holds: one
    // above it that is gone (a drive pulled) is not made anew, nor is this
    // one under the mount point a pulled drive leaves.
    VX_MakeFolderAt(folder);
    CExposure::RegisterJobHooks();

    bool failed = false;
    {
        CAlignmentScheduler scheduler(threadEstimate(m_iWidth, m_iHeight, 14));
        for (int i = 0; i < MaxExposures; ++i) {
            // Leftovers of an interrupted save.
            QFile::remove(pictureFile(folder, i) + kStagedSuffix);
            QFile::remove(weightFile(folder, i) + kStagedSuffix);
            if (i >= n)
                continue;
            const CExposure* e = m_vecExposures[size_t(i)];
            settings.setValue(exposureKey(i, "FileName"), e->m_strFileName);
            settings.setValue(exposureKey(i, "FilePath"), e->m_strFilePath);
            settings.setValue(exposureKey(i, "Active"), e->m_bActive);
            settings.setValue(exposureKey(i, "Master"), e->m_bMaster);
            settings.setValue(exposureKey(i, "Dark"), e->m_bDark);
            settings.setValue(exposureKey(i, "Flat"), e->m_bFlat);
            settings.setValue(exposureKey(i, "Synthetic"), e->m_bSynthetic);
            settings.setValue(exposureKey(i, "GlobalWeight"), e->m_fGlobalWeight);
            settings.setValue(exposureKey(i, "ExposureValue"), e->m_fExposureValue);
            settings.setValue(exposureKey(i, "AvgLuminance"), e->m_fAvgLuminance);

            CAlignmentThread* job = scheduler.Enqueue(AT_SaveExposureBuffers);
            job->m_pExposure = const_cast<CExposure*>(e);
            job->m_sImagePath = pictureFile(folder, i) + kStagedSuffix;
            job->m_sWeightPath = weightFile(folder, i) + kStagedSuffix;
            HDRProgressThread::AddMessage(kSaveCategory,
                                          seriesText("Belichtungsreihenbild wird komprimiert") +
                                              QStringLiteral(" ... %0/%1").arg(i + 1).arg(n),
                                          0, 0.75f * float(i + 1) / float(n));
        }
        HDRProgressThread::AddMessage(kSaveCategory, seriesText("Bitte Geduld"), 1);
        seriestools::runJobs(scheduler);
        for (const CAlignmentThread* job : scheduler.m_Jobs) {
            if (job->m_iResult == 0)
                continue;
            failed = true;
            HDRProgressThread::AddMessage(kSaveCategory, writeFailureText(job->m_sFailedFile, job->m_sFailedReason), 2);
        }
    }

    for (int i = 0; i < MaxExposures; ++i) {
        const QString picture = pictureFile(folder, i), weights = weightFile(folder, i);
        if (failed) {
            QFile::remove(picture + kStagedSuffix);
            QFile::remove(weights + kStagedSuffix);
            continue;
        }
        if (i >= n) {
            QFile::remove(picture);
            QFile::remove(weights);
            continue;
        }
        // A synthetic exposure has no picture file; an old one must not survive.
        QString notPlaced;
        int error = 0;
        if (m_vecExposures[size_t(i)]->m_bSynthetic)
            QFile::remove(picture);
        else if (!renameOver(picture + kStagedSuffix, picture)) {
            notPlaced = picture;
            error = errno;
        }
        if (!renameOver(weights + kStagedSuffix, weights) && notPlaced.isEmpty()) {
            notPlaced = weights;
            error = errno;
        }
        if (!notPlaced.isEmpty()) {
            failed = true;
            HDRProgressThread::AddMessage(kSaveCategory, writeFailureText(notPlaced, VX_SystemErrorText(error)), 2);
        }
    }

    m_bLastSaveSucceeded = !failed;
    if (failed) {
        IProject::ReportSaveFailure();
    } else {
        m_bSavedUntold = true;
        if (!IProject::s_bSaving)
            PostProjectSaved();
    }
    zoInfo(lcModel, "%11.4f ms Save Project time", VX_UI_CalcTimeDifference(t0));
}

void CExposureSeries::PostProjectSaved() const
{
    if (!m_bSavedUntold)
        return;
    m_bSavedUntold = false;
    HDRProgressThread::AddMessage(kSaveCategory, seriesText("Projekt gespeichert"), 0);
}

// ---------------------------------------------------------------- loading

QString CExposureSeries::CheckProject(const QSettings& settings, const QString& folder, QSize* verified, int* exposures,
                                      bool* unread)
{
    if (unread)
        *unread = false;
    if (verified)
        *verified = QSize();
    if (exposures)
        *exposures = 0;
    const SStatedSeries stated = readStated(settings);
    if (stated.size < 0)
        return seriesText("Die Projektdatei ist beschädigt");
    if (stated.n == 0) {
        // A project without pictures loads nothing and harms nothing; a series part without
        // exposures is what is left of a cut-off or forged file.
        return hasSeriesPart(settings) ? seriesText("Die Projektdatei ist beschädigt") : QString();
    }
    if (!stated.sizesValid)
        return sizeProblem(stated);
    const QString badFile = sideFilesProblem(settings, folder, stated.n, uint64_t(stated.w) * uint64_t(stated.h),
                                             statedCompression(settings), unread);
    if (!badFile.isEmpty())
        return badFile;
    if (verified)
        *verified = QSize(int(stated.w), int(stated.h));
    if (exposures)
        *exposures = stated.n;
    return {};
}

void CExposureSeries::LoadProject(QSettings& settings, QString const& folder)
{
    const double t0 = VX_UI_GetActualTime();
    HDRProgressThread::AddMessage(kLoadCategory, seriesText("Lade Projektdatei."), 0);

    // A project replaces what the series holds.
    for (CExposure* e : m_vecExposures)
        delete e;
    m_vecExposures.clear();
    m_pMaster = nullptr;

    auto refuse = [&](const QString& reason) {
        for (CExposure* e : m_vecExposures)
            delete e;
        m_vecExposures.clear();
        m_pMaster = nullptr;
        if (!reason.isEmpty())
            HDRProgressThread::AddMessage(kLoadCategory, reason, 2);
        HDRProgressThread::AddMessage(kLoadCategory, seriesText("Projekt could not be loaded"), 2);
    };

    // Every size is checked before anything is allocated.
    const SStatedSeries stated = readStated(settings);
    const int n = stated.n;
    const bool sizesValid = stated.sizesValid;
    if (stated.size < 0) {
        refuse(seriesText("Die Projektdatei ist beschädigt"));
        return;
    }
    if (n > 0 && !sizesValid) {
        refuse(sizeProblem(stated));
        return;
    }
    if (sizesValid) {
        m_iWidth = int(stated.w);
        m_iHeight = int(stated.h);
        m_iWidthPrev = int(stated.pw);
        m_iHeightPrev = int(stated.ph);
    }
    const float factor = settings.value(QStringLiteral("ExposureSeries/ScalingFactor"), 0.0f).toFloat();
    if (std::isfinite(factor))
        VX_UI_SetPreviewScalingFactor(factor);
    else if (sizesValid)
        VX_UI_SetPreviewScalingFactor(
            VX_UI_GetPreviewScalingFactorFromResolution(m_iWidth, m_iHeight, m_iWidthPrev, m_iHeightPrev));

    // Projects without the keys were written with the settings of their time;
    // the main window's "SaveMode" (3 when missing) stands for theirs.
    const int compression = statedCompression(settings);
    const int saveMode =
        settings.value(QStringLiteral("ExposureSeries/SaveMode"), settings.value(QStringLiteral("SaveMode"), 3))
            .toInt();

    printRule("Load Project");
    VX_ClearBuffer();

    // A side file the drive refused to hand over fails the open, which says
    // why: the series is not known to lack it.
    const auto unread = [&](const QString& text) {
        for (CExposure* e : m_vecExposures)
            delete e;
        m_vecExposures.clear();
        m_pMaster = nullptr;
        IProject::ReportLoadRefusal(text);
    };

    // The side files must match the project before memory is taken for them.
    const uint64_t pixels = sizesValid ? uint64_t(stated.w) * uint64_t(stated.h) : 0;
    const uint64_t previewPixels = sizesValid ? uint64_t(stated.pw) * uint64_t(stated.ph) : 0;
    bool refused = false;
    const QString badFile = sideFilesProblem(settings, folder, n, pixels, compression, &refused);
    if (refused) {
        unread(badFile);
        return;
    }
    if (!badFile.isEmpty()) {
        refuse(badFile);
        return;
    }

    // Refused rather than left to the system to end the program half way.
    const uint64_t available = VX_UI_GetAvailableMemoryBytes();
    const int workers =
        std::min(n, VX_UI_getPossibleThreadsFromMemorySize(unsigned(m_iWidth), unsigned(m_iHeight), 14));
    const uint64_t needed = projectLoadBytes(n, pixels, previewPixels, workers);
    if (n > 0 && available > 0 && needed > available) {
        refuse(QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.") +
               QStringLiteral(" (%1 MB / %2 MB)").arg(needed >> 20).arg(available >> 20));
        return;
    }

    for (int i = 0; i < n; ++i) {
        auto* e = new CExposure;
        e->m_LoadOptions = m_LoadOptions;
        m_vecExposures.push_back(e);
        e->m_strFileName = settings.value(exposureKey(i, "FileName"), QString()).toString();
        e->m_strFilePath = settings.value(exposureKey(i, "FilePath"), QString()).toString();
        e->m_bActive = settings.value(exposureKey(i, "Active"), false).toBool();
        const bool master = settings.value(exposureKey(i, "Master"), false).toBool();
        e->m_bDark = settings.contains(exposureKey(i, "Dark")) && settings.value(exposureKey(i, "Dark")).toBool();
        e->m_bFlat = settings.contains(exposureKey(i, "Flat")) && settings.value(exposureKey(i, "Flat")).toBool();
        e->m_bSynthetic = settings.value(exposureKey(i, "Synthetic"), false).toBool();
        e->m_fGlobalWeight = settings.value(exposureKey(i, "GlobalWeight"), 0.0f).toFloat();
        e->m_fExposureValue = settings.value(exposureKey(i, "ExposureValue"), 0.0f).toFloat();
        e->m_fAvgLuminance = settings.value(exposureKey(i, "AvgLuminance"), 0.0f).toFloat();
        e->m_iWidth = m_iWidth;
        e->m_iHeight = m_iHeight;
        e->m_iWidthPrev = m_iWidthPrev;
        e->m_iHeightPrev = m_iHeightPrev;
        if (!e->CreateBuffer()) {
            refuse(QString());
            return;
        }
        e->ClearBuffer();
        // A synthetic picture is computed from the master; until then it is black.
        if (e->m_bSynthetic)
            std::memset(e->m_pBuffer, 0, size_t(pixels) * 6);
        // One master; a synthetic exposure cannot be one.
        if (master && !e->m_bSynthetic) {
            if (m_pMaster)
                m_pMaster->m_bMaster = false;
            m_pMaster = e;
        }
        e->m_bMaster = e == m_pMaster;
    }

    bool failed = false;
    QString unreadFile;
    {
        const CSideFileModeScope modes(compression, saveMode);
        CExposure::RegisterJobHooks();
        CAlignmentScheduler scheduler(threadEstimate(m_iWidth, m_iHeight, 14));
        for (int i = 0; i < n; ++i) {
            CAlignmentThread* job = scheduler.Enqueue(AT_LoadExposureBuffers);
            job->m_pExposure = m_vecExposures[size_t(i)];
            job->m_sImagePath = pictureFile(folder, i);
            job->m_sWeightPath = weightFile(folder, i);
            HDRProgressThread::AddMessage(kLoadCategory,
                                          seriesText("Belichtungsreihenbild wird dekomprimiert") +
                                              QStringLiteral(" ... %0/%1").arg(i + 1).arg(n),
                                          0, 0.8f * float(i + 1) / float(n));
        }
        HDRProgressThread::AddMessage(kLoadCategory, seriesText("Bitte Geduld"), 1);
        seriestools::runJobs(scheduler);
        for (const CAlignmentThread* job : scheduler.m_Jobs) {
            failed = failed || job->m_iResult != 0;
            if (job->m_iResult != 0 && job->m_iFailedError != 0 && unreadFile.isEmpty())
                unreadFile = unreadText(job->m_sFailedFile, job->m_iFailedError);
        }
        // The side files may hold strokes.
        for (CExposure* e : m_vecExposures)
            PaintedMaps::Mark(e);
    }
    if (!unreadFile.isEmpty()) {
        unread(unreadFile);
        return;
    }
    if (failed) {
        refuse(seriesText("Dateifehler:") + QLatin1Char(' ') + seriesText("Eine Datei konnte nicht gelesen werden"));
        return;
    }

    HDRProgressThread::AddMessage(kLoadCategory, seriesText("Erzeuge Previewbilder"), 0, 0.8f);
    zoInfo(lcModel, "%11.4f ms time for Load", VX_UI_CalcTimeDifference(t0));
    const double t1 = VX_UI_GetActualTime();
    {
        CAlignmentScheduler scheduler(threadEstimate(m_iWidth, m_iHeight, 1));
        for (CExposure* e : m_vecExposures)
            scheduler.Enqueue(AT_ZoomPreviewOnLoad)->m_pExposure = e;
        seriestools::runJobs(scheduler);
    }

    HDRProgressThread::AddMessage(kLoadCategory, seriesText("Erzeuge synthetische Bilder"), 0, 0.92f);
    UpdateSynthetics();
    HDRProgressThread::AddMessage(kLoadCategory, seriesText("Projekt geladen"), 0, 1.0f);
    zoInfo(lcModel, "%11.4f ms Zoom Previews", VX_UI_CalcTimeDifference(t1));
}

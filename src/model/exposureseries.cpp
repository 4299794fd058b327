/*
 * Keeps the ordered list of exposures of one merge, their common size and the master among them,
 * and turns or crops them all together. A decoded file goes through Add, which loads it, checks
 * its size, prepares it and appends it; the series then owns it and deletes what is left at its
 * own end. A removal can lead to UpdateMaster, which picks the middle real exposure, and SetMaster
 * then rebuilds the synthetic ones from a new master. Turns and crops queue one job per exposure,
 * run them and only then change the sizes of the series. HasStateChanged compares with the
 * snapshot of RememberState, so that has to be taken first.
 */
#include "exposureseries.h"
#include "logcategories.h"

#include "hdrprogresswindow.h"
#include "options.h"
#include "paintedmaps.h"

#include "VX_bufferpool.h"
#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "exposureseries_tools.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

CExposureSeries* g_pExposureSeries = nullptr;

namespace
{

// About 160 MiB, claimed as one block by CreateDummyBuffer and shared by nested callers.
constexpr size_t kReserveBytes = 168000000;

// The lookup happens at run time under the class's own context; a text without a translation comes
// back unchanged.
QString seriesText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

void sendOutOfMemory()
{
    HDRProgressThread::AddMessage(
        2, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
}

bool consoleOn() { return VX_UI_GetShowExecuteKernelOutput() != 0; }

} // namespace

// ---------------------------------------------------------------- snapshot

void CExposureSeries::SState::Remember(CExposureSeries* series)
{
    // The snapshot arrays hold 30 entries while the list is public, so the bound keeps a longer
    // list from writing past them.
    const int n = std::min(series->Count(), MaxExposures);
    for (int i = 0; i < n; ++i) {
        const CExposure* e = series->m_vecExposures[size_t(i)];
        // Kept as an identity only: Compare checks the address and reads the values through the
        // series' own list, so an exposure deleted since then is not touched through this pointer.
        m_apExposure[i] = series->m_vecExposures[size_t(i)];
        m_afAvgLuminance[i] = e->m_fAvgLuminance;
        m_afGlobalWeight[i] = e->m_fGlobalWeight;
        m_abActive[i] = e->m_bActive;
        m_abMaster[i] = e->m_bMaster;
        m_abSynthetic[i] = e->m_bSynthetic;
        m_afExposureValue[i] = e->m_fExposureValue;
    }
    m_strKernelName = series->m_strKernelName;
    std::memcpy(m_fParameters, series->m_fParameters, sizeof(m_fParameters));
}

bool CExposureSeries::SState::Compare(CExposureSeries* series)
{
    const int n = std::min(series->Count(), MaxExposures);
    for (int i = 0; i < n; ++i) {
        const CExposure* e = series->m_vecExposures[size_t(i)];
        // Entries are compared by position and without tolerance: two exchanged exposures count as
        // a change, and so does a weight that went from 0.5 to 0.5001.
        if (m_apExposure[i] != e || m_afAvgLuminance[i] != e->m_fAvgLuminance ||
            m_afGlobalWeight[i] != e->m_fGlobalWeight || m_abActive[i] != e->m_bActive ||
            m_abMaster[i] != e->m_bMaster || m_abSynthetic[i] != e->m_bSynthetic ||
            m_afExposureValue[i] != e->m_fExposureValue)
            return false;
    }
    if (m_strKernelName != series->m_strKernelName)
        return false;
    // Compared as floats and not as bytes, so 0.0 and -0.0 are equal, while a NaN never equals
    // itself and reads as a change.
    for (int g = 0; g < 11; ++g)
        for (int v = 0; v < 256; ++v)
            if (m_fParameters[g][v] != series->m_fParameters[g][v])
                return false;
    return true;
}

void CExposureSeries::SState::Clear()
{
    for (int i = 0; i < MaxExposures; ++i) {
        // A null entry matches no exposure, so after Clear a series with exposures compares as
        // changed. An empty series is told apart by the kernel name and the parameters alone.
        m_apExposure[i] = nullptr;
        m_afAvgLuminance[i] = 0.0f;
        m_afGlobalWeight[i] = 0.0f;
        m_abActive[i] = false;
        m_abMaster[i] = false;
        m_abSynthetic[i] = false;
        m_afExposureValue[i] = 0.0f;
    }
    m_strKernelName.clear();
    std::memset(m_fParameters, 0, sizeof(m_fParameters));
}

void CExposureSeries::RememberState() { m_State.Remember(this); }

bool CExposureSeries::HasStateChanged(bool clear)
{
    // The comparison has to come before the clear, which wipes what it reads. After a call with
    // clear set, a series with exposures reports a change again until RememberState runs.
    const bool changed = !m_State.Compare(this);
    if (clear)
        m_State.Clear();
    return changed;
}

// ---------------------------------------------------------------- life

CExposureSeries::CExposureSeries(ERole role) : m_eRole(role)
{
    // Room for the full 30 from the start, so adding within the limit does not reallocate the
    // list.
    m_vecExposures.reserve(MaxExposures);
    CExposure::RegisterJobHooks();
    if (role == ERole::Current)
        g_pExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    // Pointers to these exposures held elsewhere are invalid from here on, those in m_State
    // included.
    for (CExposure* e : m_vecExposures)
        delete e;
    m_vecExposures.clear();
    m_pMaster = nullptr;
    // Released with free, so whoever fills m_pDepthMap has to allocate it with malloc or its
    // relatives.
    std::free(m_pDepthMap);
    m_pDepthMap = nullptr;
    // A series of its own (made and ended on a worker) leaves the windows' current one alone.
    if (m_eRole == ERole::Current)
        g_pExposureSeries = nullptr;
    // The work buffers were this series' size.
    VX_UI_PoolRelease();
}

bool CExposureSeries::CreateDummyBuffer()
{
    if (!m_pDummyBuffer)
        m_pDummyBuffer = static_cast<unsigned char*>(std::malloc(kReserveBytes));
    // Counted even when the allocation failed, so a caller that got false still owes one
    // ClearDummyBuffer, as AddSynthetic does it.
    ++m_iDummyBufferCount;
    return m_pDummyBuffer != nullptr;
}

void CExposureSeries::ClearDummyBuffer()
{
    if (m_iDummyBufferCount == 0)
        return;
    // Only the last user frees the block: after two calls of CreateDummyBuffer the first clear
    // goes from 2 to 1 and keeps it, the second reaches 0 and releases it.
    if (--m_iDummyBufferCount == 0) {
        std::free(m_pDummyBuffer);
        m_pDummyBuffer = nullptr;
    }
}

// ---------------------------------------------------------------- membership

bool CExposureSeries::Exists(CExposure* exposure)
{
    return exposure && std::find(m_vecExposures.begin(), m_vecExposures.end(), exposure) != m_vecExposures.end();
}

// The result does not tell whether the picture was accepted: in a series of 5, a refused one and
// an added one both return false. Compare Count() before and after to know.
bool CExposureSeries::Add(SExposure const& record)
{
    if (IsFull()) {
        HDRProgressThread::AddMessage(0, seriesText("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        return true;
    }
    auto* exposure = new CExposure;
    exposure->m_LoadOptions = m_LoadOptions;
    exposure->m_PrepareOptions = m_PrepareOptions;
    // A refused picture: the exposure goes, the series stays as it was.
    auto refuse = [&](const char* sizeText) {
        // A size refusal brings its own text. Without one, a failure with a bitmap at hand is
        // reported as lack of memory, and one without a bitmap stays silent here. The text needs
        // the exposure's file name, so the delete comes last.
        if (sizeText)
            HDRProgressThread::AddMessage(1, exposure->m_strFileName + QStringLiteral(": ") + seriesText(sizeText), 2);
        else if (record.pBitmap)
            sendOutOfMemory();
        delete exposure;
        return IsFull();
    };
    if (!exposure->Load(record.strFilePath, record.pBitmap))
        return refuse(nullptr);
    if (m_vecExposures.empty()) {
        // Both sides need 500 pixels: 500 x 500 passes, 2000 x 499 does not. Later pictures need
        // no such test because they must match the first one's size.
        if (exposure->m_iWidth < 500 || exposure->m_iHeight < 500)
            return refuse("Die geladene Bilddatei hat eine zu geringe Auflösung.");
        // The first picture sets the size for the series. If Prepare then refuses it the list is
        // still empty, and the next picture takes this road and sets the size anew.
        TakeSizes(*exposure);
        // The series' preview factor, set here on the loading thread rather than by the exposures.
        VX_UI_calcPreviewResolution(nullptr, nullptr, nullptr, float(m_iWidth), float(m_iHeight),
                                    VX_UI_GetPreviewSize());
    } else {
        if (consoleOn())
            zoInfo(lcModel, "  Size Match (Series - New Image): %d,%d - %d,%d", m_iWidth, m_iHeight, exposure->m_iWidth,
                   exposure->m_iHeight);
        // The match is exact and knows no orientation: a 3000 x 4000 picture is refused in a 4000
        // x 3000 series.
        if (exposure->m_iWidth != m_iWidth || exposure->m_iHeight != m_iHeight)
            return refuse("Die geladene Bilddatei hat nicht die passene Auflösung.");
    }
    if (!exposure->Prepare(record.pBitmap, record.fPreviewLuminance))
        return refuse(nullptr);
    m_vecExposures.push_back(exposure);
    return IsFull();
}

// Null, a present member and a full series are passed over without a message; the exposure then
// still belongs to the caller. Sizes are not compared as in Add, so the caller has to bring one
// that fits.
void CExposureSeries::AddExposure(CExposure* exposure)
{
    if (!exposure || Exists(exposure))
        return;
    if (m_vecExposures.empty())
        TakeSizes(*exposure);
    if (!IsFull())
        m_vecExposures.push_back(exposure);
}

// The master pointer never outlives its exposure's membership.
bool CExposureSeries::RemoveEntry(CExposure* exposure, bool deleteIt, bool allowMaster)
{
    if (!allowMaster && exposure == m_pMaster)
        return false;
    auto it = std::find(m_vecExposures.begin(), m_vecExposures.end(), exposure);
    if (!exposure || it == m_vecExposures.end())
        return false;
    m_vecExposures.erase(it);
    if (exposure == m_pMaster) {
        m_pMaster = nullptr;
        // Without deleteIt the exposure lives on outside the series and must not go on calling
        // itself master.
        exposure->m_bMaster = false;
    }
    if (deleteIt)
        delete exposure;
    return true;
}

void CExposureSeries::Remove(CExposure* exposure, bool deleteIt, bool allowMaster)
{
    if (!RemoveEntry(exposure, deleteIt, allowMaster))
        return;
    if (!m_vecExposures.empty()) {
        // Needed even when the master stayed, because the middle moves: of A B C D E the master is
        // C at index 2; without A, index 2 of B C D E is D.
        UpdateMaster();
        HDR(false, true);
    }
}

void CExposureSeries::RemoveNoCalcHDR(CExposure* exposure, bool deleteIt, bool allowMaster)
{
    if (!RemoveEntry(exposure, deleteIt, allowMaster))
        return;
    // With allowMaster false the master cannot have been the one removed, so the present choice is
    // kept. No merge is started here; that is left to the caller.
    if (!m_vecExposures.empty() && allowMaster)
        UpdateMaster();
}

void CExposureSeries::ExchangeExposures(int i, int j)
{
    if (i < 0 || j < 0 || i >= Count() || j >= Count())
        return;
    // The master stays the same exposure for now, but UpdateMaster picks by position, so the new
    // order can change its next choice.
    std::swap(m_vecExposures[size_t(i)], m_vecExposures[size_t(j)]);
}

int CExposureSeries::GetNumActive() const
{
    return int(
        std::count_if(m_vecExposures.begin(), m_vecExposures.end(), [](const CExposure* e) { return e->m_bActive; }));
}

// ---------------------------------------------------------------- master and synthetics

void CExposureSeries::SetMaster(CExposure* exposure) { SetMaster(exposure, COptions::getInstance()->m_bPreviewMode); }

void CExposureSeries::SetMaster(CExposure* exposure, bool preview)
{
    if (!exposure)
        return;
    CExposure* previous = m_pMaster;
    // Cleared before the new flag is set, so that setting the present master again leaves its flag
    // on.
    if (previous)
        previous->m_bMaster = false;
    m_pMaster = exposure;
    exposure->m_bMaster = true;
    // Choosing the same master again ends here, without rebuilding the synthetic exposures or
    // reading the EXIF data once more.
    if (exposure != previous) {
        UpdateSynthetics(preview);
        exposure->GetExif();
    }
}

void CExposureSeries::UpdateMaster() { UpdateMaster(COptions::getInstance()->m_bPreviewMode); }

void CExposureSeries::UpdateMaster(bool preview)
{
    std::vector<CExposure*> real;
    real.reserve(m_vecExposures.size());
    for (CExposure* e : m_vecExposures) {
        if (e->m_bSynthetic)
            continue;
        e->m_bMaster = false;
        real.push_back(e);
    }
    // With nothing but synthetic exposures left, a master that is still a member remains. Exists
    // compares addresses only, so a stale pointer is not followed.
    if (real.empty()) {
        // No exposure can be the reference: none is rather than a stale one.
        if (m_pMaster && !Exists(m_pMaster))
            m_pMaster = nullptr;
        return;
    }
    // Integer division over the real exposures in list order: 1 gives index 0, 4 and 5 both give
    // 2. Nothing is sorted here, so the list order decides which one is the middle.
    const size_t index = real.size() / 2;
    CExposure* picked = real[index];
    if (consoleOn())
        zoInfo(lcModel, "Masterindex: %d - Lum: %f", int(index), double(picked->m_fAvgLuminance));
    SetMaster(picked, preview);
}

void CExposureSeries::UpdateSynthetics() { UpdateSynthetics(COptions::getInstance()->m_bPreviewMode); }

void CExposureSeries::UpdateSynthetics(bool preview)
{
    // Without a master a synthetic exposure has no source; it keeps its picture.
    if (!m_pMaster)
        return;
    // A synthetic master is left out because it would be its own source. The others are rebuilt at
    // the exposure value they already have.
    for (CExposure* e : m_vecExposures)
        if (e->m_bSynthetic && e != m_pMaster)
            e->Synthetic(m_pMaster, e->m_fExposureValue, preview);
}

// Null makes a new synthetic exposure at the end or the front; a member is switched between real
// and synthetic instead, and exposureValue and append play no part. False means either that there
// is room left or that the reserve could not be had.
bool CExposureSeries::AddSynthetic(CExposure* exposure, float exposureValue, bool append, bool recalc)
{
    if (!exposure) {
        if (IsFull())
            return true;
        if (!CreateDummyBuffer()) {
            sendOutOfMemory();
            ClearDummyBuffer();
            return false;
        }
        auto* synthetic = new CExposure;
        synthetic->m_LoadOptions = m_LoadOptions;
        const bool made = m_pMaster && synthetic->Synthetic(m_pMaster, exposureValue);
        ClearDummyBuffer();
        if (!made) {
            delete synthetic;
            return IsFull();
        }
        // Neither place calls for a new master, since UpdateMaster counts only real exposures and
        // their order among themselves is unchanged.
        if (append)
            m_vecExposures.push_back(synthetic);
        else
            m_vecExposures.insert(m_vecExposures.begin(), synthetic);
    } else {
        // The master is the source of the synthetic pictures and so cannot be switched itself.
        if (exposure == m_pMaster || !Exists(exposure))
            return IsFull();
        if (exposure->m_bSynthetic) {
            if (!exposure->Synthetic(nullptr, -1.0f)) {
                // Remove picks the master and calls HDR on its own, so this way out can skip the
                // merge at the end.
                Remove(exposure, true, false);
                return IsFull();
            }
            // As a real exposure again it takes part in the choice of the middle one.
            UpdateMaster();
        } else {
            // Without a master there is nothing to copy; the exposure stays as it is.
            if (!m_pMaster)
                return IsFull();
            if (!exposure->Synthetic(m_pMaster, -1.0f)) {
                Remove(exposure, true, false);
                return IsFull();
            }
        }
    }
    if (COptions::getInstance()->m_bRealTimeMode && recalc)
        HDR(false, true);
    return IsFull();
}

// ---------------------------------------------------------------- buffers

unsigned short* CExposureSeries::GetExposureBuffer(int i)
{
    // Has to come before the clamp, whose upper bound would be -1 for an empty list, which
    // std::clamp does not allow. With 3 exposures, index 7 gives the last and -1 the first.
    if (m_vecExposures.empty())
        return nullptr;
    const CExposure* e = m_vecExposures[size_t(std::clamp(i, 0, Count() - 1))];
    return COptions::getInstance()->m_bPreviewMode ? e->m_pBufferPrev : e->m_pBuffer;
}

unsigned short* CExposureSeries::GetAWeightBuffer(int i)
{
    if (m_vecExposures.empty())
        return nullptr;
    const CExposure* e = m_vecExposures[size_t(std::clamp(i, 0, Count() - 1))];
    return COptions::getInstance()->m_bPreviewMode ? e->m_pWeightmapPrev : e->m_pWeightmap;
}

short* CExposureSeries::GetMWeightBuffer(int i)
{
    if (m_vecExposures.empty())
        return nullptr;
    const CExposure* e = m_vecExposures[size_t(std::clamp(i, 0, Count() - 1))];
    return COptions::getInstance()->m_bPreviewMode ? e->m_pManualWeightmapPrev : e->m_pManualWeightmap;
}

void CExposureSeries::ClearManualWeightmaps()
{
    for (CExposure* e : m_vecExposures) {
        // The byte count comes from the size of the series, so this relies on each exposure's map
        // having that size; at 4000 x 3000 it is 24,000,000 bytes.
        if (e->m_pManualWeightmap)
            std::memset(e->m_pManualWeightmap, 0, ByteCount(m_iWidth, m_iHeight, 2));
        if (e->m_pManualWeightmapPrev)
            std::memset(e->m_pManualWeightmapPrev, 0, ByteCount(m_iWidthPrev, m_iHeightPrev, 2));
        PaintedMaps::Unmark(e);
    }
}

void CExposureSeries::RemoveFullSizeBuffer()
{
    if (!COptions::getInstance()->m_bPreviewMode)
        return;
    // The null set below also tells Resize that there is no full-size result to reallocate.
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
}

// The preview size of the full size; an existing preview result gets that size (contents undefined).
void CExposureSeries::UpdatePreviewResult()
{
    float pw = 0.0f, ph = 0.0f;
    VX_UI_calcPreviewResolution(&pw, &ph, nullptr, float(m_iWidth), float(m_iHeight), VX_UI_GetPreviewSize());
    // Fractions are cut off, not rounded: 799.6 becomes 799. The buffer size below is taken from
    // these whole numbers, 6 bytes a pixel.
    m_iWidthPrev = int(pw);
    m_iHeightPrev = int(ph);
    if (m_pBufferPrev && !Reallocate(m_pBufferPrev, ByteCount(m_iWidthPrev, m_iHeightPrev, 6)))
        SendOutOfMemMessage();
}

void CExposureSeries::RecalcPreview()
{
    VX_ClearBuffer();
    for (CExposure* e : m_vecExposures)
        e->RecalcPreview();
    UpdatePreviewResult();
}

// ---------------------------------------------------------------- jobs

void seriestools::runJobs(CAlignmentScheduler& scheduler)
{
    // Which jobs could not run is read after Process has returned; each of them gives one message.
    scheduler.Process();
    // Category 0 carries errors that belong in the log and the window without counting as progress.
    for (const CAlignmentThread* job : scheduler.JobsThatCouldNotRun())
        HDRProgressThread::AddMessage(
            0,
            seriesText(QT_TRANSLATE_NOOP("CExposureSeries",
                                         "Rechenschritt %1 konnte nicht ausgeführt werden: %2 ist nicht verfügbar."))
                .arg(int(job->m_eType))
                .arg(QString::fromLatin1(job->m_pMissingFunction.load())),
            2);
}

// ---------------------------------------------------------------- geometry

void CExposureSeries::RunExposureJobs(int type, int threads, int left, int top, int right, int bottom)
{
    CAlignmentScheduler scheduler(threads);
    for (CExposure* e : m_vecExposures) {
        // The fields are filled in after the job is queued, which relies on no job starting before
        // Process is called.
        CAlignmentThread* job = scheduler.Enqueue(EAlignmentType(type));
        job->m_pExposure = e;
        job->m_iLeft = left;
        job->m_iTop = top;
        job->m_iRight = right;
        job->m_iBottom = bottom;
    }
    seriestools::runJobs(scheduler);
}

bool CExposureSeries::Turn(int type, bool swapSizes, const char* name)
{
    const double t0 = VX_UI_GetActualTime();
    VX_ClearBuffer();
    // The max keeps a negative size from wrapping: -30 + 20 as unsigned would be 4294967286 and
    // upset the memory estimate.
    const int threads = VX_UI_getPossibleThreadsFromMemorySize(unsigned(std::max(m_iWidth, 0) + 20),
                                                               unsigned(std::max(m_iHeight, 0) + 20), 6);
    if (consoleOn())
        zoInfo(lcModel, "Using up to %d threads at 32BIT", threads);
    CExposure::RegisterJobHooks();
    RunExposureJobs(type, threads);
    // A quarter turn makes 4000 x 6000 out of 6000 x 4000, and the preview follows; Flip and
    // Mirror keep both. The merged result is not turned here.
    if (swapSizes) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iWidthPrev, m_iHeightPrev);
    }
    zoInfo(lcModel, "%11.4f ms %s", VX_UI_CalcTimeDifference(t0), name);
    return true;
}

bool CExposureSeries::RotateLeft() { return Turn(AT_RotateLeft, true, "RotateLeft"); }
bool CExposureSeries::RotateRight() { return Turn(AT_RotateRight, true, "RotateRight"); }
bool CExposureSeries::Flip() { return Turn(AT_Flip, false, "Flip"); }
bool CExposureSeries::Mirror() { return Turn(AT_Mirror, false, "Mirror"); }

bool CExposureSeries::Resize(int left, int top, int right, int bottom, bool rebuildPreview)
{
    // The exposures clip the same way, so the series keeps their size.
    if (!ClipRectangle(left, top, right, bottom, m_iWidth, m_iHeight)) {
        zoDebug(lcModel, "CExposureSeries::Resize: empty rectangle, series kept");
        return false;
    }
    const double t0 = VX_UI_GetActualTime();
    VX_ClearBuffer();
    const int threads = VX_UI_getPossibleThreadsFromMemorySize(unsigned(m_iWidth), unsigned(m_iHeight), 6);
    CExposure::RegisterJobHooks();
    // The jobs get the clipped rectangle, in coordinates of the old size, so the sizes of the
    // series may change only after this.
    RunExposureJobs(rebuildPreview ? AT_ResizeAndPreview : AT_Resize, threads, left, top, right, bottom);

    // The right and bottom edges are exclusive: left 100 and right 1100 give a width of 1000.
    m_iWidth = right - left;
    m_iHeight = bottom - top;
    VX_UI_PoolSetPicture(m_iWidth, m_iHeight);
    if (m_pBuffer && !Reallocate(m_pBuffer, ByteCount(m_iWidth, m_iHeight, 6)))
        SendOutOfMemMessage();
    {
        // Holds the lock only for the exchange, so code that takes the same mutex does not meet
        // the buffer half replaced.
        std::lock_guard<std::mutex> guard(sm_RGBAMutex);
        if (!ReplaceRGBA(ByteCount(m_iWidth, m_iHeight, 4)))
            SendOutOfMemMessage();
    }
    // Derives the preview size from the new full size and therefore has to follow the assignments
    // above.
    UpdatePreviewResult();
    if (consoleOn())
        zoInfo(lcModel, "CExposureSeries::Resize: %f ms", VX_UI_CalcTimeDifference(t0));
    return true;
}

// ---------------------------------------------------------------- name orders

bool CExposureSeries::caseInsensitiveLessThan(const QString& a, const QString& b) { return a.toLower() < b.toLower(); }

bool CExposureSeries::caseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    // The operands are exchanged rather than the result negated, so names that differ only in case
    // give false both ways, as std::sort demands of a comparison.
    return b.toLower() < a.toLower();
}

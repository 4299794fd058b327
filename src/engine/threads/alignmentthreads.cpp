/*
 * Runs alignment, merge, brush and file jobs on worker threads and keeps picture buffers in side
 * files. A caller installs the subsystem functions as hooks, enqueues jobs, fills in their fields
 * and calls Process, which starts them in batches and waits. Each job's run() picks the work for
 * its kind and leaves status and results in the job's fields, to be read before DestroyThreads
 * deletes it. The file functions commit only a complete write and check sizes before filling a
 * buffer. The hook table is shared by all jobs, so it has to be set before they start.
 */
#include "alignmentthreads.h"

#include "VX_ownvalues.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "VX_tsan.h"
#include "image/VX_blur.h"
#include "image/VX_zoom.h"
#include "io/VX_compress.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"
#include "kernelthreads.h"

#include <QByteArray>
#include <QFile>

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace
{

SAlignmentJobHooks s_hooks;

// Jobs at the same time: the task pool has 32 numbered lists, one per running alignment job.
constexpr int kMaxJobs = 32;
// zlib cannot expand data by more than this factor; a larger length header is forged.
constexpr uint64_t kZlibMaxRatio = 1032;
// The uncompressed size in front of a qCompress stream.
constexpr qsizetype kLengthHeader = 4;
// zlib counts in 32 bits: larger files are inflated in pieces.
constexpr uint64_t kInflateChunk = uint64_t(1) << 30;

int projectSaveMode() { return s_hooks.projectSaveMode ? s_hooks.projectSaveMode() : 8; }

// Byte count of w x h elements of `bpp` bytes; 0 for a negative or empty size.
size_t byteCount(int w, int h, int bpp)
{
    // Negative and zero sizes are sorted out before the casts, which would turn -1 into a huge
    // count. Multiplying as size_t keeps 50000 x 50000 x 6 = 15,000,000,000 bytes from overflowing
    // int.
    if (w <= 0 || h <= 0 || bpp <= 0)
        return 0;
    return size_t(w) * size_t(h) * size_t(bpp);
}

} // namespace

int VX_SaveDataBufferFile(const char* data, size_t length, const QString& path, QString* error)
{
    if (!data && length > 0)
        return VX_ZEROPOINTER;
    // The length in front of a compressed stream has 32 bits, so nothing longer can be saved; the
    // limit holds for plain files too.
    if (length > size_t(UINT_MAX))
        return VX_NORESOLUTION;
    CSafeFile file(path);
    // Failures of the file itself return 1 and pass on its message; the checks above return their
    // own codes and leave error alone.
    const auto failed = [&file, error] {
        if (error)
            *error = file.errorString();
        return 1;
    };
    if (!file.open())
        return failed();
    bool written;
    if (VX_UI_GetBufferCompressionMode()) {
        // qCompress puts the uncompressed length in front of the stream, high byte first;
        // VX_DataBufferFileFits and VX_LoadDataBufferFile test it before going further.
        const QByteArray packed =
            qCompress(reinterpret_cast<const uchar*>(data), qsizetype(length), VX_UI_GetCompressionLevel());
        written = file.write(packed);
    } else {
        written = file.write(data, qint64(length));
    }
    // Commit is tried only after a complete write, so a cut-off write is never committed as the
    // finished file.
    if (!written || !file.commit())
        return failed();
    return 0;
}

namespace
{
// A side file open for reading. Its look, open, fstat and each read are
// asked once more when the drive refuses them; refused again, error() gives
// the system error, and the file is neither missing nor damaged but unknown.
class CSideFile
{
public:
    explicit CSideFile(const QString& path)
    {
        // Construction has three outcomes: open; not open with an error, when the look or the open
        // was refused; not open with error 0, when the file is missing or is no regular file.
        const SVXLook look = VX_Look(path, true);
        if (look.refused()) {
            m_iError = look.error;
            return;
        }
        // Checked by name first, so that no device is even opened.
        if (!look.regular())
            return;
        // O_NONBLOCK keeps the open from hanging if a pipe has taken the name since the look;
        // O_NOCTTY keeps a terminal from becoming the controlling one.
        constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = VX_OpenAt(path, kFlags);
        if (fd < 0 && refusedOpen(errno))
            fd = VX_OpenAt(path, kFlags);
        // A file without the rights to read it is that, not a refusal of the
        // drive: not asked again, but told as what it is, not as missing.
        if (fd < 0) {
            noteRefusal(errno);
            return;
        }
        // The name may have been replaced since: the type of what was opened decides.
        struct stat st;
        if (::fstat(fd, &st) != 0 && (!VX_IsRefusedLook(errno) || ::fstat(fd, &st) != 0)) {
            noteRefusal(errno);
            ::close(fd);
            return;
        }
        // Anything but a regular file is closed again with error() still 0. For a regular file the
        // non-blocking flag has done its work and is taken off before reading.
        const int flags = S_ISREG(st.st_mode) ? ::fcntl(fd, F_GETFL) : -1;
        if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
            ::close(fd);
            return;
        }
        m_iFd = fd;
        m_uiSize = uint64_t(std::max<off_t>(st.st_size, 0));
    }
    ~CSideFile()
    {
        if (m_iFd >= 0)
            ::close(m_iFd);
    }
    // A copy would close the same descriptor a second time.
    CSideFile(const CSideFile&) = delete;
    CSideFile& operator=(const CSideFile&) = delete;

    bool open() const { return m_iFd >= 0; }
    uint64_t size() const { return m_uiSize; }
    int error() const { return m_iError; }

    // `n` bytes from the start into `into`; false when the file ends before or the drive refused.
    bool read(char* into, uint64_t n)
    {
        uint64_t done = 0;
        // Allows one repeat per refused piece: a successful read clears it, so a later piece may
        // be repeated once too. Interruptions by a signal do not count.
        bool askedAgain = false;
        while (done < n) {
            const ssize_t got =
                ::pread(m_iFd, into + done, size_t(std::min<uint64_t>(n - done, kInflateChunk)), off_t(done));
            if (got < 0 && errno == EINTR)
                continue;
            // A refused read did not move anything: the same bytes are asked for once more.
            if (got < 0 && !askedAgain) {
                askedAgain = true;
                continue;
            }
            if (got < 0) {
                noteRefusal(errno);
                return false;
            }
            // End of file before n bytes: false with error() still 0, which the loader reports as
            // a bad file rather than a refusal.
            if (got == 0)
                return false;
            askedAgain = false;
            done += uint64_t(got);
        }
        return true;
    }

private:
    int m_iFd = -1;
    uint64_t m_uiSize = 0;
    int m_iError = 0;

    void noteRefusal(int error)
    {
        if (VX_IsRefusedLook(error))
            m_iError = error;
    }
    static bool refusedOpen(int error) { return VX_IsRefusedLook(error) && error != EACCES && error != EPERM; }
};

uint64_t storedLength(const unsigned char* head)
{
    // High byte first: 0, 1, 0, 0 means 65536.
    return (uint64_t(head[0]) << 24) | (uint64_t(head[1]) << 16) | (uint64_t(head[2]) << 8) | head[3];
}
} // namespace

bool VX_DataBufferFileFits(const QString& path, uint64_t bytes, bool compressed, bool exact, int* refused)
{
    constexpr uint64_t kStreamOverhead = 64; // zlib header, block headers and check sum
    if (refused)
        *refused = 0;
    CSideFile file(path);
    // A refusal turns even a fitting size into no, and refused tells the caller that the answer is
    // unknown rather than negative.
    const auto answer = [&](bool fits) {
        if (refused)
            *refused = file.error();
        return fits && file.error() == 0;
    };
    if (!file.open())
        return answer(false);
    // Judged from the size and at most the 4 header bytes, without reading or inflating the data.
    const uint64_t size = file.size();
    if (!compressed)
        return answer(exact ? size == bytes : size >= bytes);
    unsigned char head[kLengthHeader];
    if (size <= uint64_t(kLengthHeader) || !file.read(reinterpret_cast<char*>(head), kLengthHeader))
        return answer(false);
    const uint64_t stored = storedLength(head);
    // The stored length must match, and the stream must be long enough to hold it: a 100-byte file
    // can stand for at most (100 - 4 + 64) * 1032 = 165120 bytes. exact has no bearing here.
    return answer(stored == bytes && bytes <= (size - uint64_t(kLengthHeader) + kStreamOverhead) * kZlibMaxRatio);
}

int VX_LoadDataBufferFile(char* data, size_t length, const QString& path, int* refused)
{
    if (refused)
        *refused = 0;
    if (!data && length > 0)
        return VX_ZEROPOINTER;
    CSideFile file(path);
    // A refusal by the drive overrides the given status: it returns 1 with the system error in
    // refused, so callers can tell it from a damaged file.
    const auto unread = [&](int status) {
        if (file.error() == 0)
            return status;
        if (refused)
            *refused = file.error();
        return 1;
    };
    if (!file.open())
        return unread(1);
    const uint64_t fileSize = file.size();
    if (!VX_UI_GetBufferCompressionMode()) {
        // A longer plain file is accepted and its first length bytes are taken.
        if (fileSize < length)
            return VX_BADFILE;
        return file.read(data, length) ? 0 : unread(VX_BADFILE);
    }
    // A compressed side file is never much larger than its data; refuse to read
    // an oversized one whole, and check the stored length before uncompressing.
    if (fileSize < uint64_t(kLengthHeader) || fileSize > uint64_t(length) + length / 1000 + 1024)
        return VX_BADFILE;
    QByteArray packed;
    packed.resize(qsizetype(fileSize));
    if (!file.read(packed.data(), fileSize))
        return unread(VX_BADFILE);
    const auto* head = reinterpret_cast<const uchar*>(packed.constData());
    const uint64_t stored = storedLength(head);
    // The stored length may be above length, since the stream's surplus is drained below, but not
    // under it, and not more than zlib could expand the file to.
    if (stored < length || stored > (fileSize - kLengthHeader) * kZlibMaxRatio + 64)
        return VX_BADFILE;
    // Inflated into a buffer of exactly `length` bytes; what the stream holds
    // beyond them goes through a small scratch block, only to reach the
    // stream's end and its checksum. A forged stream therefore cannot make the
    // reader allocate more than the buffer it fills.
    std::unique_ptr<char[]> plain(new (std::nothrow) char[length ? length : 1]);
    if (!plain)
        return VX_OUTOFMEMORY;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return VX_BADFILE;
    const auto* in = reinterpret_cast<const Bytef*>(packed.constData()) + kLengthHeader;
    uint64_t inLeft = fileSize - kLengthHeader, outLeft = length;
    auto* out = reinterpret_cast<Bytef*>(plain.get());
    Bytef scratch[4096];
    int status = Z_OK;
    while (status == Z_OK) {
        // New input is handed over only when zlib has used up the last piece, in pieces of at most
        // 1 GiB because avail_in has 32 bits. Input gone before the stream ends leaves the loop
        // and fails the check after it.
        if (zs.avail_in == 0) {
            if (inLeft == 0)
                break;
            zs.next_in = const_cast<Bytef*>(in);
            zs.avail_in = uInt(std::min<uint64_t>(inLeft, kInflateChunk));
            in += zs.avail_in;
            inLeft -= zs.avail_in;
        }
        // Until the plain buffer is full the output goes there; after that it goes to scratch and
        // is overwritten each round, without being counted.
        const bool filling = outLeft > 0;
        zs.next_out = filling ? out : scratch;
        zs.avail_out = filling ? uInt(std::min<uint64_t>(outLeft, kInflateChunk)) : uInt(sizeof scratch);
        const uInt before = zs.avail_out;
        status = inflate(&zs, Z_NO_FLUSH);
        if (filling) {
            out += before - zs.avail_out;
            outLeft -= before - zs.avail_out;
        }
        if (status == Z_BUF_ERROR && (zs.avail_in > 0 || inLeft > 0))
            status = Z_OK; // one piece used up; the next round brings more
    }
    inflateEnd(&zs);
    // Z_STREAM_END comes only after zlib has compared the checksum, and outLeft of 0 shows that
    // the stream held at least length bytes.
    if (status != Z_STREAM_END || outLeft != 0)
        return VX_BADFILE;
    // The caller's buffer is written here for the first time, so a damaged compressed file leaves
    // it unchanged.
    std::memcpy(data, plain.get(), length);
    return 0;
}

void VX_SetAlignmentJobHooks(const SAlignmentJobHooks& hooks) { s_hooks = hooks; }

const SAlignmentJobHooks& VX_GetAlignmentJobHooks() { return s_hooks; }

// ---------------------------------------------------------------- scheduler

CAlignmentScheduler::CAlignmentScheduler(int maxRunning)
{
    // Zero, a negative number and anything above 32 all mean 32; with multithreading switched off
    // the limit is 1 whatever was asked.
    if (!VX_UI_GetUseMultithreadingMode())
        m_iMaxRunning = 1;
    else
        m_iMaxRunning = (maxRunning <= 0 || maxRunning > kMaxJobs) ? kMaxJobs : maxRunning;
}

CAlignmentScheduler::~CAlignmentScheduler() { DestroyThreads(); }

CAlignmentThread* CAlignmentScheduler::Enqueue(EAlignmentType type)
{
    // The scheduler owns the job. The caller may fill in its fields until Process starts it and
    // read them until DestroyThreads deletes it.
    auto* job = new CAlignmentThread(type);
    m_Jobs.push_back(job);
    return job;
}

bool CAlignmentScheduler::AllFinished() const
{
    // A job run on the caller's thread never reports finished as a thread, so its own flag stands
    // in for that.
    for (const CAlignmentThread* job : m_Jobs)
        if (!job->isFinished() && !job->m_bRanHere)
            return false;
    return true;
}

void CAlignmentScheduler::Process()
{
    // A run that holds the engine lock waits here for its jobs: they borrow it.
    const bool lent = VX_EngineMutexType::heldByThisThread();
    for (CAlignmentThread* job : m_Jobs) {
        // Set before any job starts, because run() reads both values at its beginning.
        job->m_bLentEngineLock = lent;
        job->m_pOwnValues = VX_OwnValuesOfThread();
    }
    // Works in batches: with 10 jobs and a limit of 4 it starts 4, 4 and 2, and waits for a whole
    // batch before the next. The order of enqueueing decides who starts first.
    while (!AllFinished()) {
        int started = 0;
        for (CAlignmentThread* job : m_Jobs) {
            if (m_iMaxRunning > 0 && started >= m_iMaxRunning)
                break;
            if (job->isRunning() || job->isFinished() || job->m_bRanHere)
                continue;
            job->start(QThread::InheritPriority);
            ++started;
            if (!job->isRunning() && !job->isFinished()) {
                // The system refused a thread: do the work here rather than wait forever.
                printf("CAlignmentScheduler: no thread for job kind %d, running it on the caller's thread\n",
                       int(job->m_eType));
                job->run();
                // Without this flag AllFinished would stay false and the job would be run again on
                // each round.
                job->m_bRanHere = true;
            }
        }
        for (CAlignmentThread* job : m_Jobs)
            if (job->isRunning())
                job->wait();
    }
    for (CAlignmentThread* job : m_Jobs)
        VX_TsanAcquire(job); // finished: its results are complete
}

std::vector<const CAlignmentThread*> CAlignmentScheduler::JobsThatCouldNotRun() const
{
    // Tells jobs whose function was not installed from jobs that ran and failed; the pointers stay
    // good until DestroyThreads.
    std::vector<const CAlignmentThread*> failed;
    for (const CAlignmentThread* job : m_Jobs)
        if (job->m_pMissingFunction)
            failed.push_back(job);
    return failed;
}

void CAlignmentScheduler::DestroyThreads()
{
    for (CAlignmentThread* job : m_Jobs) {
        // A QThread must not be deleted while it runs, so each is waited for first; for a job that
        // was never started the wait returns at once.
        job->wait();
        VX_TsanAcquire(job);
        delete job;
    }
    m_Jobs.clear();
}

int CAlignmentScheduler::ThreadsFromMemory(unsigned int w, unsigned int h, unsigned int bytesPerPixel)
{
    const int threads = VX_UI_getPossibleThreadsFromMemorySize(w, h, bytesPerPixel);
    printf("Using up to %d threads at 32BIT\n", threads);
    return threads;
}

// ---------------------------------------------------------------- jobs

CAlignmentThread::CAlignmentThread(EAlignmentType type) : m_eType(type) {}

CAlignmentThread::~CAlignmentThread() { wait(); }

int CAlignmentThread::missing(const char* function)
{
    // Only the pointer is kept, so the name has to outlive the job; the callers pass string
    // literals.
    m_pMissingFunction = function;
    printf("CAlignmentThread: job kind %d cannot run, %s is not available\n", int(m_eType), function);
    return VX_NOFUNCTION;
}

// Calls a subsystem's entry point, or reports that it is not there. Entry
// points without a result count as success.
template <typename R, typename... P, typename... A>
int CAlignmentThread::invoke(R (*fn)(P...), const char* name, A... args)
{
    if (!fn)
        return missing(name);
    // Decided at compile time, since a void result cannot be converted to int. The arguments have
    // their own type pack, so they convert to the function's parameter types as in a direct call.
    if constexpr (std::is_void_v<R>) {
        fn(args...);
        return VX_SUCCESS;
    } else {
        return int(fn(args...));
    }
}

int CAlignmentThread::exposureBuffers(const SAlignmentJobHooks& h, SExposureBuffers& e)
{
    if (!h.exposureBuffers)
        return missing("CExposure buffers");
    // An absent hook is reported as such even when the job has no exposure; without an exposure
    // the hook is not called.
    return m_pExposure && h.exposureBuffers(m_pExposure, &e) ? VX_SUCCESS : VX_ZEROPOINTER;
}

int CAlignmentThread::alignScroll(const SAlignmentJobHooks& h)
{
    if (!h.buildAlignmentScroll)
        return missing("VX_UI_buildAlignmentScroll");
    // The hook gets the addresses of the rectangle and match values, so in the combined kinds a
    // later pass starts from what the earlier one left in them.
    return h.buildAlignmentScroll(m_iExposureIndex, m_pWorkBuffer, m_pSource, m_pTarget, m_iWidth, m_iHeight, m_fAlignA,
                                  m_fAlignB, &m_fMatchBefore, &m_fMatchAfter, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom,
                                  m_pReferenceBitmap);
}

int CAlignmentThread::alignRotateOrZoom(const SAlignmentJobHooks& h, bool zoom, int step)
{
    // Both hooks share one signature, which lets the condition choose the function along with its
    // name. step is a parameter of its own so that a second pass can ask for m_iAlignStep + 1.
    return invoke(zoom ? h.buildAlignmentZoom : h.buildAlignmentRotate,
                  zoom ? "VX_UI_buildAlignmentZoom" : "VX_UI_buildAlignmentRotate", step, m_iExposureIndex,
                  m_pWorkBuffer, m_pSource, m_pTarget, m_iWidth, m_fAlignA, 0.1f, m_fAlignC, m_iHeight, m_iAlignLevel,
                  &m_fMatchBefore, &m_fMatchAfter, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom, m_pReferenceBitmap);
}

// The live picture is never transformed: saving runs the buffer transform on a
// copy, so the picture in memory stays exactly what the user is editing.
int CAlignmentThread::saveExposureBuffers(const SAlignmentJobHooks& h)
{
    SExposureBuffers e;
    if (const int found = exposureBuffers(h, e); found != VX_SUCCESS)
        return found;
    int status = 0;
    // A synthetic exposure saves only its weight map.
    if (!e.synthetic) {
        const size_t bytes = byteCount(e.width, e.height, 6);
        if (!e.picture)
            status = VX_CombineFileStatus(status, VX_ZEROPOINTER);
        else if (VX_UI_GetBufferCompressionMode()) {
            // At least one byte, so that an empty picture does not get a null pointer that would
            // read as out of memory.
            auto* copy = static_cast<unsigned short*>(std::malloc(bytes ? bytes : 1));
            if (!copy) {
                status = VX_CombineFileStatus(status, VX_OUTOFMEMORY);
            } else {
                std::memcpy(copy, e.picture, bytes);
                // Transforms the copy in place with the project's save mode; loading converts back
                // with the same mode, so the two calls have to stay a pair.
                const int converted = VX_UI_ConvertToCompress(copy, e.width, e.height, projectSaveMode());
                status = VX_CombineFileStatus(
                    status, converted != VX_SUCCESS ? converted : saveSideFile(h, copy, bytes, m_sImagePath));
                std::free(copy);
            }
        } else {
            status = VX_CombineFileStatus(status, saveSideFile(h, e.picture, bytes, m_sImagePath));
        }
    }
    // Reached even when the picture failed, so the weight map is still saved and both outcomes go
    // into one status.
    if (!e.weightmap)
        return VX_CombineFileStatus(status, VX_ZEROPOINTER);
    return VX_CombineFileStatus(status, saveSideFile(h, e.weightmap, byteCount(e.width, e.height, 2), m_sWeightPath));
}

int CAlignmentThread::saveSideFile(const SAlignmentJobHooks& h, const void* data, size_t length, const QString& path)
{
    QString why;
    const int status = h.saveDataBuffer(static_cast<const char*>(data), length, path, &why);
    // Keeps the first failure only, so the path and the reason belong together.
    if (status != 0 && m_sFailedFile.isEmpty()) {
        m_sFailedFile = path;
        m_sFailedReason = why;
    }
    return status;
}

// A side file that cannot be read leaves the buffer as it was and reports the failure.
int CAlignmentThread::loadExposureBuffers(const SAlignmentJobHooks& h)
{
    SExposureBuffers e;
    if (const int found = exposureBuffers(h, e); found != VX_SUCCESS)
        return found;
    int status = 0;
    if (!e.synthetic) {
        if (!e.picture) {
            status = VX_CombineFileStatus(status, VX_ZEROPOINTER);
        } else {
            const int loaded = loadSideFile(h, e.picture, byteCount(e.width, e.height, 6), m_sImagePath);
            // The transform back runs only on data that was loaded; applying it after a failed
            // load would garble the picture in memory.
            if (loaded != 0) {
                printf("CAlignmentThread: cannot read \"%s\" (%d)\n", qPrintable(m_sImagePath), loaded);
                status = VX_CombineFileStatus(status, loaded);
            } else if (VX_UI_GetBufferCompressionMode()) {
                status = VX_CombineFileStatus(
                    status, VX_UI_ConvertFromCompress(e.picture, e.width, e.height, projectSaveMode()));
            }
        }
    }
    if (!e.weightmap)
        return VX_CombineFileStatus(status, VX_ZEROPOINTER);
    const int loaded = loadSideFile(h, e.weightmap, byteCount(e.width, e.height, 2), m_sWeightPath);
    if (loaded != 0)
        printf("CAlignmentThread: cannot read \"%s\" (%d)\n", qPrintable(m_sWeightPath), loaded);
    return VX_CombineFileStatus(status, loaded);
}

int CAlignmentThread::loadSideFile(const SAlignmentJobHooks& h, void* data, size_t length, const QString& path)
{
    int refused = 0;
    const int status = h.loadDataBuffer(static_cast<char*>(data), length, path, &refused);
    // Recorded only for refusals by the drive; a missing or damaged file shows in the status
    // alone.
    if (status != 0 && refused != 0 && m_sFailedFile.isEmpty()) {
        m_sFailedFile = path;
        m_sFailedReason = VX_ReadErrorText(refused);
        m_iFailedError = refused;
    }
    return status;
}

// Previews scaled from the whole full-size buffers: the picture (when asked) and the weight map.
int CAlignmentThread::zoomPreviews(const SAlignmentJobHooks& h, bool picture)
{
    SExposureBuffers e;
    if (const int found = exposureBuffers(h, e); found != VX_SUCCESS)
        return found;
    const float pw = float(e.previewWidth), ph = float(e.previewHeight), w = float(e.width), hh = float(e.height);
    if (picture) {
        if (!e.picture || !e.preview)
            return VX_ZEROPOINTER;
        VX_UI_zoomPreviewPicture(e.picture, e.preview, pw, ph, pw, w, hh, 0.0f, 0.0f, w, hh);
    }
    if (!h.zoomPreviewWeightmapInterpolateLowQuantize)
        return missing("VX_UI_zoomPreviewWeightmapInterpolateLowQuantize");
    if (!e.weightmap || !e.previewWeightmap)
        return VX_ZEROPOINTER;
    // A map without strokes scales to the zeros its preview holds already; reading it would only touch its pages.
    if (e.weightmapPainted)
        h.zoomPreviewWeightmapInterpolateLowQuantize(e.weightmap, e.previewWeightmap, pw, ph, pw, w, hh, 0.0f, 0.0f, w,
                                                     hh);
    return VX_SUCCESS;
}

int CAlignmentThread::exposureOperation(void (*op)(CExposure*), const char* name)
{
    // With no operation installed the call goes on to invoke, which reports the missing function
    // before the exposure matters.
    if (op && !m_pExposure)
        return VX_ZEROPOINTER;
    return invoke(op, name, m_pExposure);
}

// A brush stroke; on a panorama it also reaches across the left and right edges.
int CAlignmentThread::brush(const SAlignmentJobHooks& h, bool paint)
{
    if (paint ? !h.brushPaint : !h.brushSmooth)
        return missing(paint ? "VX_UI_BrushPaint" : "VX_UI_BrushSmooth");
    if (!m_pBuffer)
        return VX_ZEROPOINTER;
    const bool panorama = VX_UI_GetPainterPanoramaMode() == 1;
    // On a panorama 1000 wide, a stroke at x = 990 is repeated at -10 and 1990; the part of the
    // brush past the right edge lands on the left through the copy at -10.
    const float xs[3] = {m_fBrushX, m_fBrushX - float(m_iWidth), m_fBrushX + float(m_iWidth)};
    for (int i = 0; i < (panorama ? 3 : 1); ++i) {
        if (paint)
            h.brushPaint(m_iWidth, m_iHeight, m_pBuffer, xs[i], m_fBrushY, m_fBrushRadius, m_fBrushValue);
        else
            h.brushSmooth(m_iWidth, m_iHeight, m_pBuffer, xs[i], m_fBrushY, m_fBrushRadius);
    }
    return VX_SUCCESS;
}

void CAlignmentThread::run()
{
    // Declared first and so destroyed last: the results are handed over after the scopes for the
    // lock and the values have ended.
    const VX_TsanReleaseAtEnd handOver(this);
    VX_LeaveWideVectorState();
    const VX_EngineJobScope scope(m_bLentEngineLock);
    const VX_OwnValuesScope values(m_pOwnValues);
    const SAlignmentJobHooks& h = s_hooks;
    // Kinds without a status of their own only store a failure to run at all.
    auto failureOnly = [this](int status) {
        if (status != VX_SUCCESS)
            m_iResult = status;
    };
    auto wholeRectangle = [this] { m_iLeft = 0, m_iTop = 0, m_iRight = m_iWidth, m_iBottom = m_iHeight; };
    switch (m_eType) {
    case AT_AlignScroll:
        wholeRectangle();
        m_iResult = alignScroll(h);
        break;
    case AT_AlignDetail:
        m_iResult = invoke(h.buildAlignmentDetail, "VX_UI_buildAlignmentDetail", m_iExposureIndex, m_pWorkBuffer,
                           m_pSource, m_pTarget, m_iWidth, m_iHeight, m_fAlignA, m_fAlignB, m_fAlignC, m_iAlignLevel,
                           m_iAlignBlock, &m_fMatchBefore, &m_fMatchAfter, m_pReferenceBitmap);
        break;
    case AT_AlignMicroDetail:
        m_iResult = invoke(h.buildAlignmentMicroDetail, "VX_UI_buildAlignmentMicroDetail", m_iExposureIndex,
                           m_pWorkBuffer, m_pSource, m_pTarget, m_iWidth, m_iHeight, m_iAlignLevel, &m_fMatchBefore,
                           &m_fMatchAfter, m_pReferenceBitmap);
        break;
    case AT_Resize:
    case AT_ResizeAndPreview:
        // Guarded only when the hook exists, so that an absent hook is still reported as missing
        // rather than as a null exposure.
        if (h.exposureResize && !m_pExposure)
            failureOnly(VX_ZEROPOINTER);
        else
            failureOnly(invoke(h.exposureResize, "CExposure::Resize", m_pExposure, m_iLeft, m_iTop, m_iRight, m_iBottom,
                               m_eType == AT_ResizeAndPreview));
        break;
    case AT_ZoomPreview:
    case AT_ZoomPreviewOnLoad:
        failureOnly(zoomPreviews(h, true));
        break;
    case AT_ZoomWeightmapPreview:
        failureOnly(zoomPreviews(h, false));
        break;
    case AT_BlurWeightmap:
        m_iResult = invoke(h.calcPixelHDRlinBlurHorVer, "VX_calcPixelHDRlinBlurHorVer", m_iWidth, m_iHeight, m_pSource,
                           m_pTarget, 2, 2, m_pParams);
        break;
    case AT_Fusion:
        failureOnly(invoke(h.calcHDRfusion, "VX_UI_calcHDRfusion", m_pHDRData, m_iRowStart, m_iRowEnd));
        break;
    case AT_NormalizeWeightmaps:
        failureOnly(invoke(h.normalizeWeightmaps, "VX_UI_normalizeWeightmaps", m_pHDRData, m_iRowStart, m_iRowEnd,
                           m_iMergeOption));
        break;
    case AT_MotionMap:
        failureOnly(invoke(h.calcMotionMap, "VX_UI_calcMotionMap", m_pHDRData, m_iRowStart, m_iRowEnd));
        break;
    case AT_DepthMapFusion:
        failureOnly(invoke(h.calcDepthMapFusion, "VX_UI_calcDepthMapFusion", m_pHDRData, m_iRowStart, m_iRowEnd,
                           m_iMergeOption));
        break;
    case AT_BlurManualWeights: {
        // Weights painted across a panorama's seam blur around it.
        auto* buffer = reinterpret_cast<int16_t*>(m_pBuffer);
        if (!buffer || !m_pParams)
            failureOnly(VX_ZEROPOINTER);
        else if (VX_UI_GetPainterPanoramaMode() == 1)
            failureOnly(VX_BlurSignedShortBufferNoClip(m_iWidth, m_iHeight, buffer, buffer, 2, 2, m_pParams));
        else
            failureOnly(VX_BlurSignedShortBuffer(m_iWidth, m_iHeight, buffer, buffer, 2, 2, m_pParams));
        break;
    }
    case AT_DeGhost:
        m_iResult = invoke(h.calcDeGhost, "VX_CalcDeGhost", m_iWidth2, m_iHeight2, m_iWidth, m_iHeight, m_pTarget,
                           m_pReferenceBitmap, m_fDeGhost, m_pBuffer2, static_cast<void*>(m_pBuffer));
        break;
    case AT_OptimizeByGamma:
    case AT_OptimizeByExposureValue: {
        const bool gamma = m_eType == AT_OptimizeByGamma;
        m_iResult = invoke(gamma ? h.optimizeByGammaCorrection : h.optimizeByExposureValue,
                           gamma ? "VX_UI_OptimizeSingleExpose_ByGammaCorrection"
                                 : "VX_UI_OptimizeSingleExpose_ByExposureValue",
                           m_iWidth, m_iHeight, m_iWidth2, m_iHeight2, m_pSource, m_pTarget, m_fOptimizeA, m_fOptimizeB,
                           m_pSource2, m_pTarget2);
        break;
    }
    case AT_BrushSmooth:
        failureOnly(brush(h, false));
        break;
    case AT_BrushPaint:
        failureOnly(brush(h, true));
        break;
    case AT_SaveExposureBuffers:
        m_iResult = VX_CombineFileStatus(m_iResult, saveExposureBuffers(h));
        break;
    case AT_LoadExposureBuffers:
        failureOnly(loadExposureBuffers(h));
        break;
    case AT_RotateLeft:
        failureOnly(exposureOperation(h.exposureRotateLeft, "CExposure::RotateLeft"));
        break;
    case AT_RotateRight:
        failureOnly(exposureOperation(h.exposureRotateRight, "CExposure::RotateRight"));
        break;
    case AT_Mirror:
        failureOnly(exposureOperation(h.exposureMirror, "CExposure::Mirror"));
        break;
    case AT_Flip:
        failureOnly(exposureOperation(h.exposureFlip, "CExposure::Flip"));
        break;
    case AT_AlignRotate:
    case AT_AlignZoom:
        wholeRectangle();
        m_iResult = alignRotateOrZoom(h, m_eType == AT_AlignZoom, m_iAlignStep);
        break;
    case AT_LoadImage:
        if (h.loadImageToFiBitmap)
            m_pBitmap = h.loadImageToFiBitmap(m_sFilePath, &m_fLuminance);
        else
            failureOnly(missing("HDRMainWindow::LoadImageToFiBitmap"));
        break;
    case AT_AlignRotateScroll:
        // Every pass stores its status, so the zoom pass has the last word.
        wholeRectangle();
        m_iResult = alignRotateOrZoom(h, false, m_iAlignStep);
        // A missing hook ends the kind here; the later passes would overwrite the status and hide
        // it.
        if (m_iResult == VX_NOFUNCTION)
            break;
        // A first pass that improved nothing rules out the second, one step on; scroll and zoom
        // run either way.
        if (m_iResult != VX_NOIMPROVEMENT)
            m_iResult = alignRotateOrZoom(h, false, m_iAlignStep + 1);
        m_iResult = alignScroll(h);
        m_iResult = alignRotateOrZoom(h, true, m_iAlignStep);
        break;
    case AT_AlignScrollRotate:
        wholeRectangle();
        m_iResult = alignScroll(h);
        if (m_iResult == VX_NOFUNCTION)
            break;
        // The second scroll starts from the first one's outcome and is left out when that brought
        // no improvement; rotation and zoom follow in any case, and the zoom status is the one
        // kept.
        if (m_iResult != VX_NOIMPROVEMENT)
            m_iResult = alignScroll(h);
        m_iResult = alignRotateOrZoom(h, false, m_iAlignStep);
        m_iResult = alignRotateOrZoom(h, true, m_iAlignStep);
        break;
    case AT_SaveDataBuffer:
        // Without a buffer the job reports a null pointer and opens no file.
        m_iResult = VX_CombineFileStatus(
            m_iResult, m_pWorkBuffer ? saveSideFile(h, m_pWorkBuffer, byteCount(m_iWidth, m_iHeight, m_iBytesPerPixel),
                                                    m_sFilePath)
                                     : VX_ZEROPOINTER);
        break;
    case AT_LoadDataBuffer:
        failureOnly(m_pWorkBuffer
                        ? loadSideFile(h, m_pWorkBuffer, byteCount(m_iWidth, m_iHeight, m_iBytesPerPixel), m_sFilePath)
                        : VX_ZEROPOINTER);
        break;
    case AT_SaveJpg:
        failureOnly(invoke(h.saveJpgImageFileSimple, "HDRMainWindow::SaveJpgImageFileSimple", m_sImagePath, m_pSource,
                           90, m_iWidth, m_iHeight));
        break;
    case AT_None:
    default:
        break;
    }
}

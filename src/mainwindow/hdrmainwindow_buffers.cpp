// Parallel writing and reading of raw buffer files (one worker job per
// buffer), and the folder copy and removal that move restore points between
// the user folder and a project's data folder.
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "VX_system.h"
#include "alignmentthreads.h"
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Runs one job of `type` per listed buffer (null buffers are skipped); the
// codes of the jobs that failed, 0 when all succeeded.
int RunBufferJobs(EAlignmentType type, int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                  int* pixelSizes, QString* failed)
{
    if (count <= 0)
        return 0;
    // The budget the queue is handed: how many first-entry-sized RGB48
    // pictures still fit into memory.
    CAlignmentScheduler scheduler(
        VX_UI_getPossibleThreadsFromMemorySize(unsigned(std::max(widths[0], 0)), unsigned(std::max(heights[0], 0)), 6));
    for (int i = 0; i < count; ++i) {
        if (!buffers[i])
            continue;
        CAlignmentThread* job = scheduler.Enqueue(type);
        job->m_pWorkBuffer = buffers[i];
        job->m_iWidth = widths[i];
        job->m_iHeight = heights[i];
        job->m_iBytesPerPixel = pixelSizes[i];
        job->m_sFilePath = names[i];
    }
    scheduler.Process();
    int result = 0;
    for (const CAlignmentThread* job : scheduler.m_Jobs) {
        if (job->m_iResult == 0)
            continue;
        result = job->m_iResult;
        // The file by its name, the folder is the caller's; the reason as the user reads it.
        if (failed && failed->isEmpty() && !job->m_sFailedFile.isEmpty())
            *failed = VX_FileFailureText(QFileInfo(job->m_sFailedFile).fileName(), job->m_sFailedReason);
    }
    return result;
}

// -2 for a missing list; else the jobs' result, logged with the time they took.
int RunTimedBufferJobs(const char* name, EAlignmentType type, int count, QString* names, unsigned char** buffers,
                       int* widths, int* heights, int* pixelSizes, QString* failed = nullptr)
{
    const double start = VX_UI_GetActualTime();
    int result = -2;
    if (names && buffers && widths && heights && pixelSizes) {
        result = RunBufferJobs(type, count, names, buffers, widths, heights, pixelSizes, failed);
        // A failed write is reported as 1 whatever the job's own code.
        if (type == AT_SaveDataBuffer && result != 0)
            result = 1;
    }
    zoInfo(lcMainWindow).noquote().nospace()
        << name << " - Error:" << result << " - Time: " << VX_UI_CalcTimeDifference(start) << " ms";
    return result;
}

// A link is never followed out of the tree: it counts as an entry of its own.
bool isLink(const QFileInfo& info) { return info.isSymLink() || info.isShortcut() || info.isJunction(); }
} // namespace

int HDRMainWindow::MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                                     int* pixelSizes, QString* failed)
{
    return RunTimedBufferJobs("MT_SaveDataBuffer", AT_SaveDataBuffer, count, names, buffers, widths, heights,
                              pixelSizes, failed);
}

int HDRMainWindow::MT_LoadDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                                     int* pixelSizes)
{
    return RunTimedBufferJobs("MT_LoadDataBuffer", AT_LoadDataBuffer, count, names, buffers, widths, heights,
                              pixelSizes);
}

namespace
{
// What a copy may still write: bytes and entries, and one block to carry the bytes.
struct SCopyBudget {
    quint64 bytes = 0;
    quint64 entries = 0;
    std::vector<char> block;
    // Takes `n` from `left`; false when less is left.
    static bool take(quint64& left, quint64 n)
    {
        if (n > left)
            return false;
        left -= n;
        return true;
    }
};

// Copies the regular file `from` to `to` through a temporary name, within the
// budget: a file that grew beyond it since it was measured stops the copy.
// `failed` (if given) names the file and the reason of a failure; `unread`
// (if given) says that it was `from` the drive refused to show or hand over
// (a look, open or read refused twice).
bool copyFile(const QString& from, const QString& to, SCopyBudget& budget, QString* failed = nullptr,
              bool* unread = nullptr)
{
    if (unread)
        *unread = false;
    const auto fail = [failed](const QString& file, const QString& reason) {
        zoWarning(lcMainWindow).noquote().nospace() << "copyFile: " << file << " (" << reason << ")";
        if (failed)
            *failed = VX_FileFailureText(file, reason);
        return false;
    };
    const auto refused = [&](int error) {
        if (unread)
            *unread = true;
        return fail(from, VX_ReadErrorText(error));
    };
    // Looked at by name first, so that no device is even opened.
    if (const SVXLook look = VX_Look(from, true); look.refused())
        return refused(look.error);
    else if (!look.regular())
        return fail(from, VX_NotRegularFileText());
    // What is open decides: the name may have been replaced since it was looked at.
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // A file without the rights to read it is that, not a refusal of the drive.
    const auto refusedOpen = [](int error) { return VX_IsRefusedLook(error) && error != EACCES && error != EPERM; };
    int fd = VX_OpenAt(from, kFlags);
    if (fd < 0 && refusedOpen(errno))
        fd = VX_OpenAt(from, kFlags);
    // Nor is one without the rights to read it what takes another file's place.
    if (fd < 0)
        return VX_IsRefusedLook(errno) ? refused(errno) : fail(from, VX_NotRegularFileText());
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat st;
    if (::fstat(fd, &st) != 0 && (!VX_IsRefusedLook(errno) || ::fstat(fd, &st) != 0))
        return refused(errno);
    const int flags = S_ISREG(st.st_mode) ? ::fcntl(fd, F_GETFL) : -1;
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
        return fail(from, VX_NotRegularFileText());
    // The copy goes to a temporary name first and counts only once it is on
    // the disk: a failed copy leaves the old file as it was.
    CSafeFile out(to);
    if (!out.open())
        return fail(to, out.errorString());
    off_t at = 0;
    bool askedAgain = false;
    for (;;) {
        const ssize_t n = ::pread(fd, budget.block.data(), budget.block.size(), at);
        if (n < 0 && errno == EINTR)
            continue;
        // A refused read moved nothing: the same bytes are asked for once more.
        if (n < 0 && !askedAgain) {
            askedAgain = true;
            continue;
        }
        if (n < 0)
            return refused(errno);
        askedAgain = false;
        if (n == 0)
            break;
        if (!SCopyBudget::take(budget.bytes, quint64(n)))
            return fail(from, VX_SystemErrorText(EFBIG));
        if (!out.write(budget.block.data(), n))
            return fail(to, out.errorString());
        at += n;
    }
    if (!out.commit())
        return fail(to, out.errorString());
    return true;
}

bool copyTree(const QString& source, const QString& destination, bool overwrite, SCopyBudget& budget)
{
    const QDir dir(source);
    bool ok = true;
    // Folders first: creating a subfolder's target creates the destination too.
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& name : folders) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString from = source + QLatin1Char('/') + name;
        const QFileInfo info(from);
        if (isLink(info) || !info.isDir())
            continue;
        const QString to = destination + QLatin1Char('/') + name;
        if (!SCopyBudget::take(budget.entries, 1))
            return false;
        if (!QDir().mkpath(to) || !copyTree(from, to, overwrite, budget))
            ok = false;
    }
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& name : files) {
        const QString from = source + QLatin1Char('/') + name;
        if (isLink(QFileInfo(from)))
            continue;
        // Only regular files are copied: a FIFO, socket or device would block
        // the copy for ever or never end.
        if (!VX_IsRegularFile(from)) {
            zoWarning(lcMainWindow).noquote().nospace() << "copyDir: not a regular file, skipped: " << from;
            continue;
        }
        const QString to = destination + QLatin1Char('/') + name;
        const bool exists = QFileInfo::exists(to) || QFileInfo(to).isSymLink();
        if (exists && !overwrite) {
            ok = false;
            continue;
        }
        if (!SCopyBudget::take(budget.entries, 1))
            return false;
        if (!copyFile(from, to, budget))
            ok = false;
    }
    return ok;
}
} // namespace

bool HDRMainWindow::copyDir(QString source, QString destination, bool overwrite, quint64 maxBytes, quint64 maxEntries)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir() || isLink(sourceInfo))
        return false;
    // Measured before anything is written: a tree beyond the bound leaves nothing behind.
    if (!VX_MeasureFolder(source, maxBytes, maxEntries).fits(maxBytes, maxEntries)) {
        zoWarning(lcMainWindow).noquote().nospace() << "copyDir: " << source << " holds more than " << maxBytes
                                                    << " bytes or " << maxEntries << " entries, not copied";
        return false;
    }
    SCopyBudget budget;
    budget.bytes = maxBytes;
    budget.entries = maxEntries;
    budget.block.resize(size_t(1) << 20);
    return copyTree(source, destination, overwrite, budget);
}

bool HDRMainWindow::copyFileWithin(const QString& from, const QString& to, quint64& bytesLeft, QString* failed,
                                   bool* unread)
{
    SCopyBudget budget;
    budget.bytes = bytesLeft;
    budget.block.resize(size_t(1) << 20);
    const bool copied = copyFile(from, to, budget, failed, unread);
    bytesLeft = budget.bytes;
    return copied;
}

bool HDRMainWindow::removeDir(QString path)
{
    // Without a slash at its end the look sees a link as what it is, not what it leads to.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // A look or listing the drive refused twice is no folder that is gone:
    // nothing is said to be removed that may still be there.
    const SVXLook top = VX_Look(path);
    if (top.refused())
        return false;
    if (!top.there)
        return true;
    // Only a real folder is removed; a link or file named here stays.
    if (!top.dir())
        return false;
    QStringList names;
    if (VX_ReadFolderAt(path, &names) != 0)
        return false;
    for (const QString& name : std::as_const(names)) {
        const QString entry = path + QLatin1Char('/') + name;
        const SVXLook seen = VX_Look(entry);
        if (seen.refused())
            return false;
        // A link inside the tree is removed itself; what it points to stays.
        const bool removed = seen.dir() ? removeDir(entry) : QFile::remove(entry);
        if (!removed)
            return false;
    }
    return QDir().rmdir(path);
}

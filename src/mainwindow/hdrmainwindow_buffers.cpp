// Parallel writing and reading of raw buffer files: one worker job per buffer.
#include "hdrmainwindow.h"

#include "alignmentthreads.h"

#include <QElapsedTimer>
#include <QThread>

#include <iostream>

namespace
{
// Runs one job of `type` per listed buffer (null buffers are skipped) and
// returns the last failure of any job, 0 when all succeeded.
int RunBufferJobs(EAlignmentType type, int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                  int* pixelSizes)
{
    CAlignmentScheduler scheduler(QThread::idealThreadCount());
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
    for (const CAlignmentThread* job : scheduler.m_Jobs)
        if (job->m_iResult != 0)
            result = job->m_iResult;
    return result;
}

// -2 for a missing list; else the jobs' result, logged with the time they took.
int RunTimedBufferJobs(const char* name, EAlignmentType type, int count, QString* names, unsigned char** buffers,
                       int* widths, int* heights, int* pixelSizes)
{
    if (!names || !buffers || !widths || !heights || !pixelSizes)
        return -2;
    QElapsedTimer timer;
    timer.start();
    const int result = RunBufferJobs(type, count, names, buffers, widths, heights, pixelSizes);
    std::cout << name << " - Error:" << result << " - Time: " << timer.elapsed() << std::endl;
    return result;
}
} // namespace

int HDRMainWindow::MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                                     int* pixelSizes)
{
    return RunTimedBufferJobs("MT_SaveDataBuffer", AT_SaveDataBuffer, count, names, buffers, widths, heights,
                              pixelSizes);
}

int HDRMainWindow::MT_LoadDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                                     int* pixelSizes)
{
    return RunTimedBufferJobs("MT_LoadDataBuffer", AT_LoadDataBuffer, count, names, buffers, widths, heights,
                              pixelSizes);
}

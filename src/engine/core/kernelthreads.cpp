#include "kernelthreads.h"

#include "VX_message.h"
#include "VX_settings.h"

#include <QFuture>
#include <QThreadPool>
#include <QVarLengthArray>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
using FutureList = QVarLengthArray<QFuture<void>, 256>;

FutureList& taskList(int list)
{
    static FutureList s_FutureList[VX_MAX_TASKLISTS];
    return s_FutureList[list];
}

bool validList(int list) { return list >= 0 && list < VX_MAX_TASKLISTS; }

void post(VX_TaskFunc task, const TaskFuncParams& params, int list)
{
    FutureList& l = taskList(list);
    if (l.size() == l.capacity())
        l.reserve(l.capacity() * 2);
    l.append(QtConcurrent::run(QThreadPool::globalInstance(), [task, params] {
        VX_LeaveWideVectorState();
        task(params);
    }));
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void clearUpperHalves() { __builtin_ia32_vzeroupper(); }
#endif

void waitList(int list)
{
    FutureList& l = taskList(list);
    for (QFuture<void>& f : l)
        f.waitForFinished();
    l.clear(); // keeps the capacity
}
} // namespace

void VX_LeaveWideVectorState()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        clearUpperHalves();
#endif
}

void CKernelThreads::AddTask(VX_TaskFunc task, const TaskFuncParams& params) { post(task, params, 0); }
void CKernelThreads::WaitTasks() { waitList(0); }

void CKernelThreads::AddTask_tidx(VX_TaskFunc task, const TaskFuncParams& params, int list)
{
    if (validList(list))
        post(task, params, list);
}

void CKernelThreads::WaitTasks_tidx(int list)
{
    if (validList(list))
        waitList(list);
}

int CKernelThreads::PendingTasks(int list) { return validList(list) ? int(taskList(list).size()) : -1; }
int CKernelThreads::Capacity(int list) { return validList(list) ? int(taskList(list).capacity()) : -1; }

extern "C" void C_AddTask(VX_TaskFunc task, TaskFuncParams params)
{
    if (VX_UI_GetIsCalculatingCancelRequest())
        return;
    CKernelThreads::AddTask(task, params);
}

extern "C" void C_WaitTasks() { CKernelThreads::WaitTasks(); }

extern "C" void C_AddTask_tidx(VX_TaskFunc task, TaskFuncParams params, int list)
{
    if (VX_UI_GetIsCalculatingCancelRequest())
        return;
    CKernelThreads::AddTask_tidx(task, params, list);
}

extern "C" void C_WaitTasks_tidx(int list) { CKernelThreads::WaitTasks_tidx(list); }

// ---------------------------------------------------------------- dispatch forms

void VX_DispatchBands(VX_TaskFunc task, TaskFuncParams& tp, int H, int N, VX_BandMode mode)
{
    VX_AssertEngineLocked("VX_DispatchBands");
    if (N < 1)
        N = 1;
    tp.bands = N;
    for (int i = 1; i <= N; ++i) {
        tp.y1 = std::min(H, int(float(i) * float(H) / float(N)));
        if (mode == VX_BANDS_SKIP_EMPTY && tp.y1 <= tp.y0)
            continue;
        tp.band = i - 1; // drivers with one partial result per band index by it
        C_AddTask(task, tp);
        tp.y0 = tp.y1;
    }
    C_WaitTasks();
}

// Shared by the row (B) and column (F) forms: `lo`/`hi` are y0/y1 or x0/x1.
static void VX_dispatchBlockedOn(VX_TaskFunc task, TaskFuncParams& tp, int32_t TaskFuncParams::*lo,
                                 int32_t TaskFuncParams::*hi, int size, int N, int reportEvery, float passStart,
                                 float passShare)
{
    if (N < 1)
        N = 1;
    int blocks = int(float(size) / float(VX_idealThreadCount * 64));
    if (blocks < 1)
        blocks = 1;
    for (int b = 0; b < blocks; ++b) {
        const float base = float(size) * (float(b) / float(blocks));
        for (int j = 1; j <= N; ++j) {
            tp.*hi = std::min(size, int(float(j) * float(size) / float(N * blocks) + base));
            // The float sum can fall just short of the end: the last band always closes the range.
            if (b == blocks - 1 && j == N)
                tp.*hi = size;
            if (tp.*hi > tp.*lo) {
                C_AddTask(task, tp);
                tp.*lo = tp.*hi;
            }
        }
        C_WaitTasks();
        if (reportEvery > 0 && b % reportEvery == 0 && size > 0)
            C_AddMessage(category,
                         progressstart + progressdelta * (passStart + passShare * float(tp.*hi) / float(size)));
    }
}

void VX_DispatchBlocked(VX_TaskFunc task, TaskFuncParams& tp, int H, int N, int reportEvery, float passStart,
                        float passShare)
{
    VX_AssertEngineLocked("VX_DispatchBlocked");
    VX_dispatchBlockedOn(task, tp, &TaskFuncParams::y0, &TaskFuncParams::y1, H, N, reportEvery, passStart, passShare);
}

void VX_DispatchColumnsBlocked(VX_TaskFunc task, TaskFuncParams& tp, int W, int N, int reportEvery, float passStart,
                               float passShare)
{
    VX_AssertEngineLocked("VX_DispatchColumnsBlocked");
    VX_dispatchBlockedOn(task, tp, &TaskFuncParams::x0, &TaskFuncParams::x1, W, N, reportEvery, passStart, passShare);
}

void VX_DispatchByNumber(VX_TaskFunc task, TaskFuncParams& tp, int N)
{
    VX_AssertEngineLocked("VX_DispatchByNumber");
    if (N < 1)
        N = 1;
    tp.bands = N;
    for (int i = 0; i < N; ++i) {
        tp.band = i;
        C_AddTask(task, tp);
    }
    C_WaitTasks();
}

void VX_DispatchRect(VX_TaskFunc task, TaskFuncParams& tp, int ys, int ye, int N)
{
    VX_AssertEngineLocked("VX_DispatchRect");
    if (N < 1)
        N = 1;
    tp.y0 = ys;
    for (int i = 1; i <= N; ++i) {
        tp.y1 = std::min(ye, ys + int(float(i) * float(ye - ys) / float(N)));
        if (tp.y1 <= tp.y0)
            continue;
        C_AddTask(task, tp);
        tp.y0 = tp.y1;
    }
    C_WaitTasks();
}

void VX_DispatchList(VX_TaskFunc task, TaskFuncParams& tp, int H, int N, int list)
{
    if (list < 0 || list >= VX_MAX_TASKLISTS) {
        tp.y1 = H;
        task(tp);
        return;
    }
    if (N < 1)
        N = 1;
    for (int i = 1; i <= N; ++i) {
        tp.y1 = std::min(H, int(float(i) * float(H) / float(N)));
        C_AddTask_tidx(task, tp, list);
        tp.y0 = tp.y1;
    }
    C_WaitTasks_tidx(list);
}

void VX_RunTablePass(VX_TaskFunc task, TaskFuncParams& tp, int count)
{
    tp.y0 = 0;
    VX_DispatchBands(task, tp, count, VX_idealThreadCount, VX_BANDS_ALL);
}

void VX_RunPreparationPass(VX_TaskFunc task, TaskFuncParams& tp, int height)
{
    tp.y0 = 0;
    VX_DispatchBands(task, tp, height, VX_idealThreadCount * VX_idealThreadMultiplier, VX_BANDS_SKIP_EMPTY);
}

void VX_RunMainPass(VX_TaskFunc task, TaskFuncParams& tp, int height, int reportEvery)
{
    tp.y0 = 0;
    VX_DispatchBlocked(task, tp, height, VX_idealThreadCount * VX_idealThreadMultiplier, reportEvery);
}

namespace
{
thread_local bool t_lentRun = false; // a worker job of a run whose starter holds the lock
thread_local int t_held = 0;         // lock depth of this thread
} // namespace

void VX_EngineMutexType::lock()
{
    (t_lentRun ? m_Lent : m_Engine).lock();
    ++t_held;
}

void VX_EngineMutexType::unlock()
{
    --t_held;
    (t_lentRun ? m_Lent : m_Engine).unlock();
}

bool VX_EngineMutexType::try_lock()
{
    if (!(t_lentRun ? m_Lent : m_Engine).try_lock())
        return false;
    ++t_held;
    return true;
}

bool VX_EngineMutexType::heldByThisThread() { return t_held > 0; }

VX_EngineMutexType& VX_EngineMutex()
{
    static VX_EngineMutexType m;
    return m;
}

VX_EngineJobScope::VX_EngineJobScope(bool lent) : m_bPrevious(t_lentRun)
{
    if (lent)
        t_lentRun = true;
}

VX_EngineJobScope::~VX_EngineJobScope() { t_lentRun = m_bPrevious; }

#if defined(ZO_ENGINE_CHECKS) || !defined(NDEBUG)
void VX_EngineLockMissing(const char* where)
{
    std::fprintf(stderr, "VX ---> %s: engine state written without the engine lock\n", where);
    std::abort();
}
#endif

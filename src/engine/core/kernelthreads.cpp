#include "kernelthreads.h"

#include "VX_message.h"
#include "VX_ownvalues.h"
#include "VX_parallel.h"
#include "VX_settings.h"
#include "VX_tsan.h"

#include <QRunnable>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// Finished jobs say so here; a waiter sleeps on it until its job is done.
std::mutex s_DoneMutex;
std::condition_variable s_Done;

// One posted task. Its list keeps it for the next wave (the pool never
// deletes it), so posting allocates only while a list grows.
class CJob final : public QRunnable
{
public:
    CJob() { setAutoDelete(false); }
    // Only while the job is not queued: never posted, or done and waited for.
    void Set(VX_TaskFunc task, const TaskFuncParams& params)
    {
        m_Task = task;
        m_Params = params;
        m_pOwnValues = VX_OwnValuesOfThread();
        m_bDone.store(false, std::memory_order_relaxed);
    }
    void run() override
    {
        // The pool hands the job over under its own lock, which a thread
        // sanitizer cannot see in a Qt built without it (see VX_tsan.h).
        VX_TsanAcquire(this);
        // Tasks mixing SSE loops and libm calls slow down badly when earlier code left wide vector state behind.
        VX_LeaveWideVectorState();
        {
            // The poster's values: a run beside the windows keeps its own in its bands.
            const VX_OwnValuesScope values(m_pOwnValues);
            m_Task(m_Params);
        }
        {
            const std::lock_guard<std::mutex> lock(s_DoneMutex);
            m_bDone.store(true, std::memory_order_release);
        }
        // The job is not touched after this point: its waiter may reuse it at once.
        s_Done.notify_all();
    }
    bool Done() const { return m_bDone.load(std::memory_order_acquire); }

private:
    VX_TaskFunc m_Task = nullptr;
    TaskFuncParams m_Params{};
    VX_OwnValues* m_pOwnValues = nullptr;
    std::atomic<bool> m_bDone{true};
};

struct STaskList {
    std::vector<std::unique_ptr<CJob>> jobs; // the first `pending` belong to the current wave
    size_t pending = 0;
};

// Every thread posts and waits on lists of its own: a batch run's alignment
// job on list 0 and the GUI thread's band dispatch on list 0 must neither wait
// for nor reuse each other's jobs. A list is only ever waited on by the thread
// that posted to it, so its jobs are all done before the thread ends.
STaskList& taskList(int list)
{
    static thread_local STaskList s_Lists[VX_MAX_TASKLISTS];
    return s_Lists[list];
}

bool validList(int list) { return list >= 0 && list < VX_MAX_TASKLISTS; }

void start(CJob* job, VX_TaskFunc task, const TaskFuncParams& params)
{
    job->Set(task, params);
    VX_TsanRelease(job);
    QThreadPool::globalInstance()->start(job);
}

void finish(CJob* job)
{
    if (job->Done())
        return;
    // A job no thread has taken yet runs here: a waiter on a pool thread never waits for its own queue.
    if (QThreadPool::globalInstance()->tryTake(job)) {
        job->run();
        return;
    }
    std::unique_lock<std::mutex> lock(s_DoneMutex);
    s_Done.wait(lock, [job] { return job->Done(); });
}

void post(VX_TaskFunc task, const TaskFuncParams& params, int list)
{
    STaskList& l = taskList(list);
    if (l.pending == l.jobs.size())
        l.jobs.push_back(std::make_unique<CJob>());
    start(l.jobs[l.pending++].get(), task, params);
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void clearUpperHalves() { __builtin_ia32_vzeroupper(); }
#endif

void waitList(int list)
{
    STaskList& l = taskList(list);
    for (size_t i = 0; i < l.pending; ++i)
        finish(l.jobs[i].get());
    l.pending = 0; // the jobs stay for the next wave
}

void runIndexed(TaskFuncParams p) { (*static_cast<const std::function<void(int)>*>(p.paramsv))(p.band); }
} // namespace

void VX_RunParallel(int count, const std::function<void(int index)>& job)
{
    if (count <= 0)
        return;
    const auto jobs = std::make_unique<CJob[]>(size_t(count));
    TaskFuncParams tp{};
    tp.bands = count;
    tp.paramsv = const_cast<std::function<void(int)>*>(&job);
    for (int i = 0; i < count; ++i) {
        tp.band = i;
        start(&jobs[size_t(i)], runIndexed, tp);
    }
    for (int i = 0; i < count; ++i)
        finish(&jobs[size_t(i)]);
}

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

int CKernelThreads::PendingTasks(int list) { return validList(list) ? int(taskList(list).pending) : -1; }
int CKernelThreads::Capacity(int list) { return validList(list) ? int(taskList(list).jobs.size()) : -1; }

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

// The CPU task pool: drivers cut a picture into row bands and post one task
// per band to Qt's global thread pool, then wait for them.
#pragma once

#include <cstdint>
#include <mutex>

struct VX_Params;

// The value record every task receives (a copy travels with each post).
struct TaskFuncParams {
    int32_t x0;
    int32_t x1;
    int32_t y0;
    int32_t y1;
    int32_t band;
    int32_t bands;
    void* buf1;
    void* buf2;
    VX_Params* params;
    void* paramsv;
};

typedef void (*VX_TaskFunc)(TaskFuncParams);

#define VX_MAX_TASKLISTS 32

class CKernelThreads
{
public:
    static void AddTask(VX_TaskFunc task, const TaskFuncParams& params);
    static void WaitTasks();
    static void AddTask_tidx(VX_TaskFunc task, const TaskFuncParams& params, int list);
    static void WaitTasks_tidx(int list);
    // Number of tasks posted to a list and not yet waited for; -1 for an invalid list.
    static int PendingTasks(int list);
    // Number of jobs a list keeps for its waves (it only grows).
    static int Capacity(int list);
};

extern "C" {
void C_AddTask(VX_TaskFunc task, TaskFuncParams params);
void C_WaitTasks();
void C_AddTask_tidx(VX_TaskFunc task, TaskFuncParams params, int list);
void C_WaitTasks_tidx(int list);
}

// Frees the upper halves of the vector registers on this thread. Engine loops
// of plain SSE code call the system's math functions, which on most x86
// processors are VEX-encoded; with the upper halves left in use by earlier
// code on the thread, each switch costs a state save, about twenty times the
// work of such a loop. Every task and job starts with it; no value changes.
void VX_LeaveWideVectorState();

// ---- The row-band dispatch forms. Each posts with the cancel rule of
// C_AddTask, waits, and (form B/F) reports progress through C_AddMessage.
// `tp` is the dispatching file's TaskParams; its y0 (x0 for form F) is the
// first row and is advanced as bands are posted.

enum VX_BandMode { VX_BANDS_ALL = 0, VX_BANDS_SKIP_EMPTY = 1 };

// Form A: N plain bands over rows [tp.y0, H); each task gets its band number
// (0..N-1) in `band` and N in `bands`.
void VX_DispatchBands(VX_TaskFunc task, TaskFuncParams& tp, int H, int N, VX_BandMode mode);

// Form B: blocks of T x 64 rows with N tasks each; progress after every block
// whose number is a multiple of `reportEvery`, as passStart + passShare * y1 / H
// of the current operator's progress range; 0 reports nothing.
void VX_DispatchBlocked(VX_TaskFunc task, TaskFuncParams& tp, int H, int N, int reportEvery = 1, float passStart = 0.0f,
                        float passShare = 1.0f);

// Form C: N tasks, task i with band = i and bands = N.
void VX_DispatchByNumber(VX_TaskFunc task, TaskFuncParams& tp, int N);

// Form D: rows [ys, ye) of a sub-rectangle whose columns the caller set in x0, x1.
void VX_DispatchRect(VX_TaskFunc task, TaskFuncParams& tp, int ys, int ye, int N);

// Form E: on numbered list `list` (every band posted), or, for a negative
// list, the whole range on the calling thread.
void VX_DispatchList(VX_TaskFunc task, TaskFuncParams& tp, int H, int N, int list);

// Form F: form B over the columns [tp.x0, W).
void VX_DispatchColumnsBlocked(VX_TaskFunc task, TaskFuncParams& tp, int W, int N, int reportEvery = 1,
                               float passStart = 0.0f, float passShare = 1.0f);

// ---- Pass schedules of the neighbourhood frames (each starts at row 0 of `tp`)

// Table pass: VX_idealThreadCount tasks over the indices 0..count-1, every one posted.
void VX_RunTablePass(VX_TaskFunc task, TaskFuncParams& tp, int count);
// Preparation pass: VX_idealThreadCount x VX_idealThreadMultiplier bands, empty ones skipped.
void VX_RunPreparationPass(VX_TaskFunc task, TaskFuncParams& tp, int height);
// Main pass: form B with VX_idealThreadCount x VX_idealThreadMultiplier bands per block,
// progress after every `reportEvery`-th block (0: none).
void VX_RunMainPass(VX_TaskFunc task, TaskFuncParams& tp, int height, int reportEvery);

// ---- The engine lock
// The engine runs one operation at a time: its task records, progress globals
// and shared tables are engine-wide. The rule:
// - public entry points take the engine lock for their whole run: the name
//   dispatcher, OpenCLManager's runs, the VX_UI_ functions and the services
//   of the public headers the GUI may call (VX_MT_, VX_own_, tone-map and
//   mask services);
// - drivers (VX_calcPixel...), row-band tasks and the helpers behind the
//   services (blurs, colour map, mask steps, pool dispatch of zoom, rotation,
//   statistics and image transfer) never take it: their entry point holds it,
//   and checked builds assert so (VX_AssertEngineLocked). A public service a
//   driver calls takes it once more, which the recursive lock allows;
// - worker jobs (CAlignmentThread) run without it. A job started by a thread
//   that holds the lock borrows it when it reaches a locking entry: such jobs
//   take a second lock among themselves, as the holder only waits for them, so
//   the holder's run never deadlocks on its own jobs.
// File-level state is written only under the lock (VX_AssertEngineLocked).
class VX_EngineMutexType
{
public:
    void lock();
    void unlock();
    bool try_lock();
    // Whether the calling thread holds the lock (or the lock its run lent it).
    static bool heldByThisThread();

private:
    std::recursive_mutex m_Engine;
    std::recursive_mutex m_Lent;
};

VX_EngineMutexType& VX_EngineMutex();
using VX_EngineLock = std::lock_guard<VX_EngineMutexType>;

// Marks the calling thread, for its lifetime, as a worker job of a run whose
// starter holds the engine lock (lent = true); lent = false changes nothing.
class VX_EngineJobScope
{
public:
    explicit VX_EngineJobScope(bool lent);
    ~VX_EngineJobScope();
    VX_EngineJobScope(const VX_EngineJobScope&) = delete;
    VX_EngineJobScope& operator=(const VX_EngineJobScope&) = delete;

private:
    bool m_bPrevious;
};

// Checked builds stop where file-level state is written without the engine lock.
#if defined(ZO_ENGINE_CHECKS) || !defined(NDEBUG)
void VX_EngineLockMissing(const char* where);
#define VX_AssertEngineLocked(where)                                                                                   \
    do {                                                                                                               \
        if (!VX_EngineMutexType::heldByThisThread())                                                                   \
            VX_EngineLockMissing(where);                                                                               \
    } while (0)
#else
#define VX_AssertEngineLocked(where) ((void)0)
#endif

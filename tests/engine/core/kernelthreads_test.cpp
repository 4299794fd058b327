/*
 * Tests the task pool and the engine lock beneath the operators. The dispatch forms split rows or
 * columns into tasks, and counting tasks record what they were given through a CoverageRecord, so
 * gaps and overlaps both show. Further tests cover progress reports, cancelling, numbered task
 * lists and jobs run without a list. Dispatching needs the engine lock, which is why those tests
 * hold an AsEntryPoint, while posting with C_AddTask and waiting are done without one. Hook,
 * cancel flag and progress range are shared by the process and have to be reset by the test that
 * sets them.
 */
#include "VX_calc.h"
#include "VX_parallel.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace
{

// Each task counts the rows (or columns) of its band; every row must be hit exactly once.
struct CoverageRecord {
    // Points at an array owned by the test, which has to live until the tasks are done. The
    // counters are atomic because tasks of one dispatch run at the same time.
    std::atomic<int>* hits;
    std::atomic<int> tasks{0};
    std::atomic<int> emptyTasks{0};
};

// A band is half open, y0 up to but not including y1, so neighbouring bands share a border value
// without counting a row twice. A band without rows still counts as a task.
void coverRows(TaskFuncParams p)
{
    auto* rec = static_cast<CoverageRecord*>(p.paramsv);
    rec->tasks++;
    if (p.y1 <= p.y0)
        rec->emptyTasks++;
    for (int y = p.y0; y < p.y1; ++y)
        rec->hits[y]++;
}

// Does not record empty bands, so the column form says nothing about whether it skips them.
void coverColumns(TaskFuncParams p)
{
    auto* rec = static_cast<CoverageRecord*>(p.paramsv);
    rec->tasks++;
    for (int x = p.x0; x < p.x1; ++x)
        rec->hits[x]++;
}

void coverByNumber(TaskFuncParams p)
{
    auto* rec = static_cast<CoverageRecord*>(p.paramsv);
    rec->tasks++;
    rec->hits[p.band]++;
    EXPECT_GT(p.bands, p.band);
}

enum class Form { A_All, A_Skip, B, D, E_List, E_Calling, F };

// Runs one dispatch form over size rows, or columns for F, and returns the number of tasks that
// ran. The counters are read right after the call, so every form has to wait for its own tasks
// before it returns.
int runForm(Form form, int size, int threads, CoverageRecord& rec)
{
    TaskFuncParams tp{};
    tp.paramsv = &rec;
    tp.y0 = 0;
    tp.x0 = 0;
    switch (form) {
    case Form::A_All:
        VX_DispatchBands(coverRows, tp, size, threads, VX_BANDS_ALL);
        break;
    case Form::A_Skip:
        VX_DispatchBands(coverRows, tp, size, threads, VX_BANDS_SKIP_EMPTY);
        break;
    case Form::B:
        VX_DispatchBlocked(coverRows, tp, size, threads * VX_idealThreadMultiplier);
        break;
    case Form::D:
        // The rectangle form also takes a column range; one column is enough, as coverRows looks
        // at rows only.
        tp.x0 = 0;
        tp.x1 = 1;
        VX_DispatchRect(coverRows, tp, 0, size, threads);
        break;
    case Form::E_List:
        VX_DispatchList(coverRows, tp, size, threads, 5);
        break;
    case Form::E_Calling:
        // Here -1 is a valid choice and the rows are still covered, unlike in C_AddTask_tidx,
        // which refuses it.
        VX_DispatchList(coverRows, tp, size, threads, -1);
        break;
    case Form::F:
        VX_DispatchColumnsBlocked(coverColumns, tp, size, threads);
        break;
    }
    return rec.tasks.load();
}

TEST(TaskPool, EveryRowExactlyOnceInEveryForm)
{
    const AsEntryPoint entry;
    // Includes no rows at all, fewer rows than threads and sizes that do not divide evenly, where
    // a split most easily loses or repeats a row.
    const int heights[] = {0, 1, 2, 7, 64, 191, 600, 4000};
    const int threadCounts[] = {1, 3, 8};
    const Form forms[] = {Form::A_All, Form::A_Skip, Form::B, Form::D, Form::E_List, Form::E_Calling, Form::F};
    for (int T : threadCounts) {
        VX_UI_SetIdealThreadCount(T);
        for (Form form : forms) {
            for (int H : heights) {
                // One more element than rows, so that height 0 still has a real array behind the
                // pointer.
                std::vector<std::atomic<int>> hits(size_t(H) + 1);
                CoverageRecord rec;
                rec.hits = hits.data();
                runForm(form, H, T, rec);
                for (int y = 0; y < H; ++y) {
                    ASSERT_EQ(hits[size_t(y)].load(), 1)
                        << "form " << int(form) << " T " << T << " H " << H << " row " << y;
                }
                // Holds for small heights too: 2 rows on 8 threads still post 8 tasks, at least 6
                // of them empty. The skipping forms below must not run those.
                if (form == Form::A_All || form == Form::E_List) {
                    EXPECT_EQ(rec.tasks.load(), T) << "every band is posted";
                }
                if (form == Form::A_Skip || form == Form::D || form == Form::B) {
                    EXPECT_EQ(rec.emptyTasks.load(), 0) << "empty bands are skipped";
                }
            }
        }
    }
    VX_UI_SetIdealThreadCount(8);
}

TEST(TaskPool, ByNumberGivesEachTaskItsBand)
{
    const AsEntryPoint entry;
    // A count of 40 checks that the number of tasks may exceed the thread counts of 1 to 8 used in
    // this file.
    for (int N : {1, 3, 8, 40}) {
        std::vector<std::atomic<int>> hits(static_cast<size_t>(N));
        CoverageRecord rec;
        rec.hits = hits.data();
        TaskFuncParams tp{};
        tp.paramsv = &rec;
        VX_DispatchByNumber(coverByNumber, tp, N);
        for (int i = 0; i < N; ++i)
            EXPECT_EQ(hits[size_t(i)].load(), 1);
    }
}

// The log is static because the hook is a plain function without a context pointer. It keeps its
// content between tests, so each user clears it first.
struct ProgressLog {
    static std::vector<float> fractions;
    static void hook(int, float f) { fractions.push_back(f); }
};
std::vector<float> ProgressLog::fractions;

TEST(TaskPool, BlockedFormReportsAfterEveryBlock)
{
    const AsEntryPoint entry;
    VX_UI_SetIdealThreadCount(8);
    // These globals set the share of the overall progress the dispatcher reports: it starts from
    // 0.2 and ends at 0.2 + 0.5 = 0.7 after the last block. They are put back at the end of the
    // test.
    category = 3;
    progressstart = 0.2f;
    progressdelta = 0.5f;
    ProgressLog::fractions.clear();
    VX_SetMessageHook(ProgressLog::hook);

    std::vector<std::atomic<int>> hits(4000);
    CoverageRecord rec;
    rec.hits = hits.data();
    TaskFuncParams tp{};
    tp.paramsv = &rec;
    VX_DispatchBlocked(coverRows, tp, 4000, 8);
    // trunc(4000 / 512) = 7 blocks of 8 tasks, the last one ending at row 4000.
    EXPECT_EQ(rec.tasks.load(), 56);
    // One report per block. Seven blocks of 512 rows would end at 3584; the other 416 rows are
    // taken up by these seven and do not add an eighth report.
    ASSERT_EQ(ProgressLog::fractions.size(), 7u);
    for (size_t i = 1; i < ProgressLog::fractions.size(); ++i)
        EXPECT_GT(ProgressLog::fractions[i], ProgressLog::fractions[i - 1]);
    EXPECT_FLOAT_EQ(ProgressLog::fractions.back(), 0.7f);
    // The dispatcher works on the caller's own parameters and leaves the last bounds in them, so
    // y0 is set back to 0 before tp is used again.
    EXPECT_EQ(tp.y1, 4000);

    // Reporting only every 4th block: blocks 0 and 4.
    ProgressLog::fractions.clear();
    tp.y0 = 0;
    VX_DispatchBlocked(coverRows, tp, 4000, 8, 4);
    EXPECT_EQ(ProgressLog::fractions.size(), 2u);

    // Operators that report their own progress dispatch silently.
    ProgressLog::fractions.clear();
    tp.y0 = 0;
    VX_DispatchBlocked(coverRows, tp, 4000, 8, 0);
    EXPECT_TRUE(ProgressLog::fractions.empty());

    VX_SetMessageHook(nullptr);
    category = 0;
    progressstart = 0.0f;
    progressdelta = 1.0f;
}

TEST(TaskPool, CancelRequestPostsNothingButStillReports)
{
    const AsEntryPoint entry;
    ProgressLog::fractions.clear();
    VX_SetMessageHook(ProgressLog::hook);
    // With the request set, the dispatch forms post no tasks, yet progress still reaches the hook,
    // so a listener is not left waiting.
    VX_UI_SetIsCalculatingCancelRequest(1);
    std::vector<std::atomic<int>> hits(1000);
    CoverageRecord rec;
    rec.hits = hits.data();
    TaskFuncParams tp{};
    tp.paramsv = &rec;
    VX_DispatchBlocked(coverRows, tp, 1000, 8);
    tp.y0 = 0;
    VX_DispatchBands(coverRows, tp, 1000, 8, VX_BANDS_ALL);
    tp.y0 = 0;
    VX_DispatchList(coverRows, tp, 1000, 8, 2);
    // Cleared before the checks: left on, it would make later dispatches in this process do
    // nothing.
    VX_UI_SetIsCalculatingCancelRequest(0);
    VX_SetMessageHook(nullptr);
    EXPECT_EQ(rec.tasks.load(), 0);
    for (auto& h : hits)
        EXPECT_EQ(h.load(), 0);
    EXPECT_FALSE(ProgressLog::fractions.empty());
    EXPECT_EQ(CKernelThreads::PendingTasks(0), 0);
    EXPECT_EQ(CKernelThreads::PendingTasks(2), 0);
}

TEST(TaskPool, ListGrowsPast256AndKeepsCapacity)
{
    std::vector<std::atomic<int>> hits(300);
    CoverageRecord rec;
    rec.hits = hits.data();
    TaskFuncParams tp{};
    tp.paramsv = &rec;
    for (int i = 0; i < 300; ++i) {
        tp.y0 = i;
        tp.y1 = i + 1;
        C_AddTask(coverRows, tp);
    }
    // Pending means posted and not yet waited for. The count stays at 300 however many tasks have
    // already finished; the wait is what empties the list.
    EXPECT_EQ(CKernelThreads::PendingTasks(0), 300);
    C_WaitTasks();
    EXPECT_EQ(CKernelThreads::PendingTasks(0), 0);
    EXPECT_GE(CKernelThreads::Capacity(0), 300);
    for (auto& h : hits)
        EXPECT_EQ(h.load(), 1);
    C_WaitTasks(); // a wait on an empty list returns at once
}

TEST(TaskPool, InvalidListNumbersAreRefused)
{
    CoverageRecord rec;
    std::atomic<int> hit{0};
    rec.hits = &hit;
    TaskFuncParams tp{};
    tp.paramsv = &rec;
    // 32 and -1 lie just outside the valid list numbers. The band is empty, but coverRows would
    // still count the task, so a total of 0 proves that none ran.
    C_AddTask_tidx(coverRows, tp, 32);
    C_AddTask_tidx(coverRows, tp, -1);
    C_WaitTasks_tidx(32);
    C_WaitTasks_tidx(-7);
    EXPECT_EQ(rec.tasks.load(), 0);
    EXPECT_EQ(CKernelThreads::PendingTasks(40), -1);
}

// A slow task on list 1 must not hold up the wait of list 2.
std::atomic<bool> g_releaseSlow{false};
// Keeps running until the flag is set, so a test has to set it before waiting on this task's list,
// or the wait never ends.
void slowTask(TaskFuncParams)
{
    while (!g_releaseSlow.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
void quickTask(TaskFuncParams p) { static_cast<std::atomic<int>*>(p.paramsv)->fetch_add(1); }

TEST(TaskPool, NumberedListsWaitIndependently)
{
    // Two tests share this flag and each leaves it true, so it has to be cleared before the slow
    // task is posted.
    g_releaseSlow = false;
    TaskFuncParams slow{};
    C_AddTask_tidx(slowTask, slow, 1);

    std::atomic<int> done{0};
    TaskFuncParams quick{};
    quick.paramsv = &done;
    for (int i = 0; i < 4; ++i)
        C_AddTask_tidx(quickTask, quick, 2);
    C_WaitTasks_tidx(2);
    EXPECT_EQ(done.load(), 4);
    // The slow task is still running here, which proves that the wait on list 2 did not include
    // list 1.
    EXPECT_EQ(CKernelThreads::PendingTasks(1), 1);
    g_releaseSlow = true;
    C_WaitTasks_tidx(1);
    EXPECT_EQ(CKernelThreads::PendingTasks(1), 0);
}

// A batch run's alignment job posts on list 0 (its exposure number) while the
// GUI thread dispatches bands on list 0: each thread waits for its own jobs only
// and never resets the other's list.
TEST(TaskPool, ThreadsPostingOnTheSameListNumberKeepTheirOwnJobs)
{
    g_releaseSlow = false;
    TaskFuncParams slow{};
    C_AddTask_tidx(slowTask, slow, 0);

    std::atomic<int> done{0};
    // std::launch::async forces a second thread. A deferred call would run inside get() on this
    // thread and would use this thread's own list.
    auto other = std::async(std::launch::async, [&done] {
        TaskFuncParams quick{};
        quick.paramsv = &done;
        for (int i = 0; i < 4; ++i)
            C_AddTask_tidx(quickTask, quick, 0);
        C_WaitTasks_tidx(0);
        return CKernelThreads::PendingTasks(0);
    });
    // The time limit turns a wait that hangs into a failed check.
    const bool returned = other.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_EQ(CKernelThreads::PendingTasks(0), 1) << "this thread's job left its list";
    // Has to come before other.get(): if the other thread were stuck on this thread's job, get()
    // would otherwise block for good.
    g_releaseSlow = true;
    EXPECT_TRUE(returned) << "the other thread's wait waited for this thread's job";
    EXPECT_EQ(other.get(), 0);
    EXPECT_EQ(done.load(), 4);
    C_WaitTasks_tidx(0);
    EXPECT_EQ(CKernelThreads::PendingTasks(0), 0);
}

} // namespace

namespace
{

TEST(EngineLock, HeldOnlyByTheLockingThread)
{
    EXPECT_FALSE(VX_EngineMutexType::heldByThisThread());
    {
        VX_EngineLock lock(VX_EngineMutex());
        // Taking the lock twice on one thread must not block, and the lock counts as held until
        // both levels are gone.
        VX_EngineLock again(VX_EngineMutex()); // recursive
        EXPECT_TRUE(VX_EngineMutexType::heldByThisThread());
        // Starts as true, so the false checked below can only have been written by the other
        // thread, and join makes that write visible here.
        bool elsewhere = true;
        std::thread other([&] { elsewhere = VX_EngineMutexType::heldByThisThread(); });
        other.join();
        EXPECT_FALSE(elsewhere);
    }
    EXPECT_FALSE(VX_EngineMutexType::heldByThisThread());
}

#if defined(ZO_ENGINE_CHECKS) || !defined(NDEBUG)
void noBand(TaskFuncParams) {}

// The dispatcher itself checks the lock, so the process stops before noBand can matter.
TEST(EngineLockDeathTest, BandsWithoutTheLockStopTheCheckedBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TaskFuncParams tp{};
    EXPECT_DEATH(VX_DispatchBands(noBand, tp, 8, 2, VX_BANDS_ALL), "without the engine lock");
}
#endif

// Jobs run without a task list: every index once, and two callers on their
// own threads at once each wait only for their own jobs.
TEST(TaskPool, ParallelJobsOfSeveralCallers)
{
    constexpr int kJobs = 40;
    // Each caller has its own half of the counters: job 5 of caller 1 counts at 1 * 40 + 5 = 45.
    // After 20 rounds a counter at any other value means a lost, repeated or misdirected job.
    std::vector<std::atomic<int>> hits(2 * kJobs);
    std::vector<std::thread> callers;
    for (int c = 0; c < 2; ++c)
        callers.emplace_back([&hits, c] {
            // A round starts only when the previous call has returned, which must mean that its 40
            // jobs are finished.
            for (int round = 0; round < 20; ++round)
                VX_RunParallel(kJobs, [&hits, c](int i) { ++hits[size_t(c * kJobs + i)]; });
        });
    for (std::thread& caller : callers)
        caller.join();
    for (const auto& h : hits)
        EXPECT_EQ(h.load(), 20);
    int calls = 0;
    // No jobs means that the function is not called at all, so a plain int is enough here.
    VX_RunParallel(0, [&calls](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

} // namespace

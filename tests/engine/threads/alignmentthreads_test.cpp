/*
 * Checks the scheduler that runs alignment, fusion, side-file, blur, preview and gamma jobs, with
 * fakes in the engine's hook table in place of the real functions. A test installs hooks, enqueues
 * jobs on a CAlignmentScheduler, fills in their fields and calls Process, and then reads job
 * results, files or what the fakes have logged. The fakes report through globals of this
 * namespace, so a test resets those it uses before jobs run. The fixtures put hooks and modes back
 * afterwards, and the side-file tests work in a temporary folder of their own.
 */
#include "VX_calc.h"
#include "VX_settings.h"
#include "alignmentthreads.h"
#include "analysis/VX_optimizer.h"
#include "kernelthreads.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace
{

// Installs hooks for one test and puts the previous ones and settings back.
class JobTest : public ::testing::Test
{
protected:
    // Threading is switched on because a scheduler takes its limit from this mode when it is
    // built; a test that wants serial runs sets 0 before it creates one. Compression is saved here
    // but left as it was.
    void SetUp() override
    {
        saved = VX_GetAlignmentJobHooks();
        multithreading = VX_UI_GetUseMultithreadingMode();
        compression = VX_UI_GetBufferCompressionMode();
        VX_UI_SetUseMultithreadingMode(1);
    }
    // Runs after a failed ASSERT too, so a test that stops half-way does not leave its fakes in
    // the engine.
    void TearDown() override
    {
        VX_SetAlignmentJobHooks(saved);
        VX_UI_SetUseMultithreadingMode(multithreading);
        VX_UI_SetBufferCompressionMode(compression);
    }
    // Also the starting point for a test that swaps one hook and keeps the engine's own functions
    // in the others.
    SAlignmentJobHooks saved;
    int multithreading = 1;
    int compression = 1;
};

// ---- scheduling, observed through the row-range kind

struct Event {
    // The job's m_iRowStart, which the fusion hook receives as its first int; the tests use it as
    // a job number.
    int job;
    bool start;
};
// Guards g_events while jobs run. eventAt and resetEvents take no lock, so they may be called only
// before Process or after it has returned.
std::mutex g_eventLock;
std::vector<Event> g_events;
std::atomic<int> g_running{0};
// Highest value g_running has reached since the last resetEvents.
std::atomic<int> g_mostRunning{0};

void record(int job, bool start)
{
    // Besides keeping push_back from racing, the lock gives the events one total order, which the
    // pass checks compare by index.
    std::lock_guard<std::mutex> lock(g_eventLock);
    g_events.push_back({job, start});
}

// rowEnd carries the number of jobs that must be seen running together before this one ends.
void meetingFusion(VX_HDR_DATA*, int job, int together)
{
    record(job, true);
    int now = ++g_running;
    // Raises the maximum without a lock. A failed exchange reloads seen, so the loop ends when
    // this value is stored or another thread has stored one at least as high: with now 2 and seen
    // 1, a 3 stored meanwhile makes seen 3 and 2 > 3 stops it.
    int seen = g_mostRunning.load();
    while (now > seen && !g_mostRunning.compare_exchange_weak(seen, now)) {
    }
    // If too few jobs run together, the wait ends after five seconds and the test fails on
    // g_mostRunning instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (g_running.load() < together && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The others look at the count about once a millisecond. Holding it up for two lets them see
    // the full number before this job lowers it; one that missed it would wait until its deadline.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    --g_running;
    record(job, false);
}

void resetEvents()
{
    g_events.clear();
    g_running = 0;
    g_mostRunning = 0;
}

// Index of a job's start or end event in the log.
int eventAt(int job, bool start)
{
    // Takes the first match, which is enough because a job logs one start and one end. The result
    // is -1 when the event is not in the log.
    for (size_t i = 0; i < g_events.size(); ++i)
        if (g_events[i].job == job && g_events[i].start == start)
            return int(i);
    return -1;
}

} // namespace

// The mode has to be set before the scheduler is built, since the limit is read right after
// construction. Asking for 0 gives the full 32, asking for 100 is cut to 32, and with threading
// off even 8 becomes 1.
TEST_F(JobTest, LimitFollowsMultithreadingModeAndStaysWithin32)
{
    const struct {
        int mode, asked, expected;
    } cases[] = {{1, 3, 3}, {1, 32, 32}, {1, 100, 32}, {1, 0, 32}, {0, 8, 1}, {0, 1, 1}};
    for (const auto& c : cases) {
        VX_UI_SetUseMultithreadingMode(c.mode);
        CAlignmentScheduler s(c.asked);
        EXPECT_EQ(s.m_iMaxRunning, c.expected) << "mode " << c.mode << " asked " << c.asked;
    }
    // The thread count from memory is not pinned to one number, just to the range 1 to 32.
    const int threads = CAlignmentScheduler::ThreadsFromMemory(64, 64, 6);
    EXPECT_GE(threads, 1);
    EXPECT_LE(threads, 32);
}

TEST_F(JobTest, EmptySchedulerReturnsAtOnce)
{
    CAlignmentScheduler s(4);
    // With no job in the list there is none unfinished, so an empty scheduler counts as done
    // before Process is called.
    EXPECT_TRUE(s.AllFinished());
    s.Process();
    EXPECT_TRUE(s.m_Jobs.empty());
}

// Limit 3 and 7 jobs: passes 1-3, 4-6, 7, each pass ending before the next starts.
// Jobs enqueued after a Process run on their own; finished ones never again.
TEST_F(JobTest, JobsRunInPassesOfTheLimit)
{
    // A default-constructed table has no functions in it, so fusion is the one kind these jobs can
    // run.
    SAlignmentJobHooks hooks;
    hooks.calcHDRfusion = meetingFusion;
    VX_SetAlignmentJobHooks(hooks);
    resetEvents();

    CAlignmentScheduler s(3);
    for (int i = 0; i < 7; ++i) {
        CAlignmentThread* job = s.Enqueue(AT_Fusion);
        EXPECT_EQ(job->m_eType, AT_Fusion);
        job->m_iRowStart = i;
        // Jobs 0 to 5 fill two passes of three and wait for each other. Job 6 is alone in its pass
        // and asks for 1, as waiting for partners would cost it the whole deadline.
        job->m_iRowEnd = i < 6 ? 3 : 1;
    }
    // Enqueue does not start a job; the work begins with Process.
    EXPECT_FALSE(s.AllFinished());
    s.Process();
    EXPECT_TRUE(s.AllFinished());
    ASSERT_EQ(g_events.size(), 14u);
    EXPECT_EQ(g_mostRunning.load(), 3);
    // Dividing by 3 gives the pass: jobs 0 to 2 are in pass 0, 3 to 5 in pass 1 and 6 in pass 2.
    // Order within a pass is left open.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j)
            if (j / 3 < i / 3) {
                EXPECT_LT(eventAt(j, false), eventAt(i, true)) << "job " << j << " must end before " << i << " starts";
            }

    for (int i = 7; i < 9; ++i) {
        CAlignmentThread* job = s.Enqueue(AT_Fusion);
        job->m_iRowStart = i;
        job->m_iRowEnd = 2;
    }
    s.Process();
    // Seven jobs logged 14 events and the two new ones add 4. From index 14 on only jobs 7 and 8
    // may appear, which shows that finished jobs were not run again.
    ASSERT_EQ(g_events.size(), 18u);
    for (size_t k = 14; k < g_events.size(); ++k)
        EXPECT_GE(g_events[k].job, 7);
    // Process keeps finished jobs in the list, so the pointers from Enqueue can still be read for
    // results until DestroyThreads empties it.
    EXPECT_EQ(s.m_Jobs.size(), 9u);
    s.DestroyThreads();
    EXPECT_TRUE(s.m_Jobs.empty());
}

TEST_F(JobTest, SerialModeRunsOneAfterAnotherInOrder)
{
    SAlignmentJobHooks hooks;
    hooks.calcHDRfusion = meetingFusion;
    VX_SetAlignmentJobHooks(hooks);
    VX_UI_SetUseMultithreadingMode(0);
    resetEvents();

    // Asks for 8, but mode 0 brings the limit down to 1. The jobs therefore ask for 1 running job,
    // or each would wait for a partner that cannot start.
    CAlignmentScheduler s(8);
    for (int i = 0; i < 5; ++i) {
        CAlignmentThread* job = s.Enqueue(AT_Fusion);
        job->m_iRowStart = i;
        job->m_iRowEnd = 1;
    }
    s.Process();
    ASSERT_EQ(g_events.size(), 10u);
    // In a strictly serial run job i owns the events 2i and 2i + 1, for example job 3 the events 6
    // and 7.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g_events[2 * i].job, i);
        EXPECT_TRUE(g_events[2 * i].start);
        EXPECT_EQ(g_events[2 * i + 1].job, i);
        EXPECT_FALSE(g_events[2 * i + 1].start);
    }
    EXPECT_EQ(g_mostRunning.load(), 1);
}

TEST_F(JobTest, UnknownKindsDoNothing)
{
    // With an empty table a known kind would end with VX_NOFUNCTION, so a result that stays as set
    // shows that the kind was not recognised at all.
    VX_SetAlignmentJobHooks(SAlignmentJobHooks{});
    CAlignmentScheduler s(4);
    const int kinds[] = {AT_None, 34, 99, -1};
    for (int kind : kinds) {
        CAlignmentThread* job = s.Enqueue(EAlignmentType(kind));
        job->m_iWidth = 10;
        job->m_iHeight = 20;
        // Differs from the default 0, so a job that wrote any success status would be noticed. The
        // width and height above would likewise show up in m_iRight and m_iBottom if the rectangle
        // were set up for these kinds.
        job->m_iResult = 7;
    }
    s.Process();
    for (CAlignmentThread* job : s.m_Jobs) {
        EXPECT_TRUE(job->isFinished());
        EXPECT_EQ(job->m_iResult, 7);
        EXPECT_EQ(job->m_iRight, 0);
        EXPECT_EQ(job->m_iBottom, 0);
        EXPECT_FLOAT_EQ(job->m_fMatchBefore, 0.0f);
        EXPECT_FLOAT_EQ(job->m_fMatchAfter, 1.0f);
    }
}

TEST_F(JobTest, DefaultsOfANewJob)
{
    CAlignmentScheduler s(1);
    // Process is not called, so the fields are seen as construction left them.
    const CAlignmentThread* j = s.Enqueue(AT_AlignScroll);
    EXPECT_EQ(j->m_iResult, 0);
    EXPECT_EQ(j->m_iJobIndex, -1);
    EXPECT_EQ(j->m_iExposureIndex, -1);
    EXPECT_FLOAT_EQ(j->m_fMatchAfter, 1.0f);
    EXPECT_FLOAT_EQ(j->m_fDeGhost, 0.5f);
    EXPECT_FLOAT_EQ(j->m_fOptimizeA, 0.5f);
    EXPECT_FLOAT_EQ(j->m_fOptimizeB, 0.5f);
    EXPECT_FLOAT_EQ(j->m_fBrushRadius, 1.0f);
    EXPECT_EQ(j->m_pWorkBuffer, nullptr);
    EXPECT_TRUE(j->m_sImagePath.isEmpty());
}

// A job whose subsystem function is not there reports it instead of pretending to work.
TEST_F(JobTest, MissingFunctionIsAnError)
{
    VX_SetAlignmentJobHooks(SAlignmentJobHooks{});
    CAlignmentScheduler s(4);
    // A direct alignment, a row-range job, a brush job, a resize and a combined alignment: each
    // has to notice the empty hook itself.
    const EAlignmentType kinds[] = {AT_AlignScroll, AT_Fusion, AT_BrushPaint, AT_Resize, AT_AlignScrollRotate};
    for (EAlignmentType kind : kinds)
        s.Enqueue(kind);
    s.Process();
    for (CAlignmentThread* job : s.m_Jobs)
        EXPECT_EQ(job->m_iResult, VX_NOFUNCTION) << "kind " << int(job->m_eType);
}

// ---- the combined alignment kinds

namespace
{

// Filled without a lock, which holds because the test runs a single job on a scheduler with limit
// 1.
std::vector<std::pair<char, int>> g_passes; // pass letter and its first int argument
// Returned by whichever pass is called first, scroll as well as rotate.
int g_firstRotateStatus = 0;

int fakeScroll(int, void*, unsigned short*, unsigned short*, int, int, float, float, float*, float* after, int*, int*,
               int*, int*, void*)
{
    // The scroll hook gets no step, unlike rotate and zoom, so a fixed 0 is logged for it.
    g_passes.push_back({'S', 0});
    *after = 0.25f;
    // The call has just logged itself, so a size of 1 means it was the first pass of the job.
    return g_passes.size() == 1 ? g_firstRotateStatus : 0;
}

int fakeRotate(int step, int, void*, unsigned short*, unsigned short*, int, float, float b, float, int, int, float*,
               float*, int*, int*, int* right, int*, void*)
{
    EXPECT_FLOAT_EQ(b, 0.1f);
    EXPECT_EQ(*right, 40); // the rectangle starts as the whole picture
    g_passes.push_back({'R', step});
    return g_passes.size() == 1 ? g_firstRotateStatus : 0;
}

int fakeZoom(int step, int, void*, unsigned short*, unsigned short*, int, float, float, float, int, int, float*, float*,
             int*, int*, int*, int*, void*)
{
    g_passes.push_back({'Z', step});
    // A value no other pass returns here, so the job's result shows whether it came from the last
    // pass.
    return 3;
}

} // namespace

// In the combined kinds the first pass is repeated when it returns 0 and not when it reports
// VX_NOIMPROVEMENT. A repeated rotation gets the next step, so step 5 gives R5 R6, while the
// single kinds run one pass whatever it returns.
TEST_F(JobTest, CombinedAlignmentPasses)
{
    SAlignmentJobHooks hooks;
    hooks.buildAlignmentScroll = fakeScroll;
    hooks.buildAlignmentRotate = fakeRotate;
    hooks.buildAlignmentZoom = fakeZoom;
    VX_SetAlignmentJobHooks(hooks);
    const struct {
        EAlignmentType kind;
        int firstStatus;
        const char* passes;
    } cases[] = {
        {AT_AlignRotateScroll, VX_NOIMPROVEMENT, "R5 S0 Z5"},
        {AT_AlignRotateScroll, 0, "R5 R6 S0 Z5"},
        {AT_AlignScrollRotate, VX_NOIMPROVEMENT, "S0 R5 Z5"},
        {AT_AlignScrollRotate, 0, "S0 S0 R5 Z5"},
        {AT_AlignRotate, 0, "R5"},
        {AT_AlignZoom, 0, "Z5"},
    };
    for (const auto& c : cases) {
        g_passes.clear();
        g_firstRotateStatus = c.firstStatus;
        CAlignmentScheduler s(1);
        CAlignmentThread* job = s.Enqueue(c.kind);
        job->m_iWidth = 40;
        job->m_iHeight = 30;
        // A stale value: the job has to replace it with the width 40 before it rotates, which
        // fakeRotate checks.
        job->m_iRight = 7;
        job->m_iAlignStep = 5;
        s.Process();
        // Joins the log into text such as "R5 R6 S0 Z5", so a mismatch shows the whole order of
        // passes at once.
        std::string seen;
        for (const auto& p : g_passes) {
            if (!seen.empty())
                seen += ' ';
            seen += p.first;
            seen += std::to_string(p.second);
        }
        EXPECT_EQ(seen, c.passes) << "kind " << int(c.kind) << " first status " << c.firstStatus;
        // The job returns the status of its last pass: 3 from zoom, or 0 from the lone rotation.
        const bool endsWithZoom = c.kind != AT_AlignRotate;
        EXPECT_EQ(job->m_iResult, endsWithZoom ? 3 : 0);
    }
}

// ---- side files of exposure buffers

namespace
{

// Stand-in for the exposure model: the buffers a job reaches through its exposure.
struct FakeExposure {
    int width = 13, height = 9;
    std::vector<unsigned short> picture, weightmap;
    bool synthetic = false;

    FakeExposure(int w, int h, unsigned short fill) : width(w), height(h)
    {
        // Three 16-bit channels for each pixel of the picture, against one value per pixel in the
        // weight map.
        picture.assign(size_t(w) * h * 3, fill);
        weightmap.assign(size_t(w) * h, fill);
    }
    // The pointer is an opaque handle that fakeExposureBuffers casts back. That hook must be
    // installed before a job gets it, and the object has to outlive the job, which keeps a bare
    // pointer.
    CExposure* handle() { return reinterpret_cast<CExposure*>(this); }
};

// Lends pointers into the vectors, so these must not be resized while a job runs. The preview
// members of out are not touched.
bool fakeExposureBuffers(CExposure* exposure, SExposureBuffers* out)
{
    auto* e = reinterpret_cast<FakeExposure*>(exposure);
    out->picture = e->picture.data();
    out->width = e->width;
    out->height = e->height;
    out->weightmap = e->weightmap.data();
    out->synthetic = e->synthetic;
    return true;
}

// Read through the hook while a job runs, so a test sets it before runJob.
int g_saveMode = 8;
int fakeSaveMode() { return g_saveMode; }

// A smooth ramp with a small ripple and an offset per channel. The largest picture used, 16 x 12,
// peaks at 3000 + 22500 + 9900 + 10000 + 10 = 45410 at most, so no value wraps round in 16 bits.
void fillPhotoLike(FakeExposure& e)
{
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x) {
            const size_t i = size_t(y) * e.width + x;
            for (int c = 0; c < 3; ++c)
                e.picture[i * 3 + c] = (unsigned short)(3000 + 1500 * x + 900 * y + 5000 * c + (x * 7 + y * 3) % 11);
            e.weightmap[i] = (unsigned short)(i * 97);
        }
}

class SideFileTest : public JobTest
{
protected:
    void SetUp() override
    {
        // Has to come first: it saves the engine's hooks, and after the fakes are installed it
        // would save those instead.
        JobTest::SetUp();
        SAlignmentJobHooks hooks;
        hooks.exposureBuffers = fakeExposureBuffers;
        hooks.projectSaveMode = fakeSaveMode;
        VX_SetAlignmentJobHooks(hooks);
        ASSERT_TRUE(dir.isValid());
        image = dir.filePath("exposure.dat");
        weight = dir.filePath("exposure.wgt");
    }

    // Runs one job on a scheduler of its own and copies the result out before that scheduler goes.
    // The paths are read at each call, so a test can redirect image beforehand.
    int runJob(EAlignmentType kind, FakeExposure& e)
    {
        CAlignmentScheduler s(2);
        CAlignmentThread* job = s.Enqueue(kind);
        job->m_pExposure = e.handle();
        job->m_sImagePath = image;
        job->m_sWeightPath = weight;
        s.Process();
        return job->m_iResult;
    }

    QTemporaryDir dir;
    QString image, weight;
};

// A missing file and an empty one both give an empty array, so callers that care check the size or
// the existence separately.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening with WriteOnly alone truncates, so nothing of a longer earlier file stays behind the
    // new bytes.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Saving never changes the picture being edited; the side file holds the
// transformed picture, and loading gives it back within the transform's loss.
TEST_F(SideFileTest, SaveLeavesThePictureAloneAndLoadRestoresIt)
{
    // Modes 0 and 1 must come back exactly, 3 within 1 and 8 within 64. With compression off the
    // transform is skipped, so even mode 8 is exact.
    const struct {
        int compression, mode, tolerance;
    } cases[] = {{1, 8, 64}, {1, 3, 1}, {1, 1, 0}, {1, 0, 0}, {0, 8, 0}};
    for (const auto& c : cases) {
        VX_UI_SetBufferCompressionMode(c.compression);
        g_saveMode = c.mode;
        FakeExposure saved(13, 9, 0);
        fillPhotoLike(saved);
        const auto original = saved.picture;

        ASSERT_EQ(runJob(AT_SaveExposureBuffers, saved), 0);
        EXPECT_EQ(saved.picture, original) << "saving changed the picture in memory (mode " << c.mode << ")";

        // What the file holds: the transformed picture, compressed when compression is on.
        auto expected = original;
        if (c.compression)
            VX_UI_ConvertToCompress(expected.data(), 13, 9, c.mode);
        // qUncompress takes the four length bytes and the zlib stream behind them, the form
        // qCompress writes. The result must be 13 x 9 x 3 = 351 values, that is 702 bytes.
        QByteArray stored = readFile(image);
        if (c.compression)
            stored = qUncompress(stored);
        ASSERT_EQ(size_t(stored.size()), expected.size() * 2);
        EXPECT_EQ(std::memcmp(stored.constData(), expected.data(), stored.size()), 0);

        // Filled with 1 while the saved values start at 3000, so a load that wrote nothing would
        // miss every tolerance.
        FakeExposure loaded(13, 9, 1);
        ASSERT_EQ(runJob(AT_LoadExposureBuffers, loaded), 0);
        EXPECT_EQ(loaded.weightmap, saved.weightmap);
        int worst = 0;
        for (size_t i = 0; i < original.size(); ++i)
            worst = std::max(worst, std::abs(int(loaded.picture[i]) - int(original[i])));
        EXPECT_LE(worst, c.tolerance) << "compression " << c.compression << " mode " << c.mode;
    }
}

TEST_F(SideFileTest, SyntheticExposureWritesOnlyTheWeightMap)
{
    FakeExposure e(8, 8, 500);
    e.synthetic = true;
    ASSERT_EQ(runJob(AT_SaveExposureBuffers, e), 0);
    EXPECT_FALSE(QFile::exists(image));
    EXPECT_TRUE(QFile::exists(weight));
}

TEST_F(SideFileTest, UnwritableFileIsReported)
{
    FakeExposure e(8, 8, 500);
    // The folder "missing" is never created, so the picture file cannot be opened. The weight map
    // goes to an intact path and must still be written.
    image = dir.filePath("missing/exposure.dat");
    EXPECT_EQ(runJob(AT_SaveExposureBuffers, e), 1);
    EXPECT_TRUE(QFile::exists(weight));
}

// A side file that is short, altered or forged is refused; the picture keeps its values.
TEST_F(SideFileTest, DamagedSideFileIsRefused)
{
    // Without compression the file is just the raw bytes, with no length or checksum in it. A
    // flipped byte could not be told from picture data there, so those cases are limited to a
    // wrong size.
    const struct {
        int compression;
        const char* damage;
    } cases[] = {{1, "truncate"}, {1, "flip"},     {1, "huge length"}, {1, "short length"},
                 {1, "empty"},    {0, "truncate"}, {0, "empty"}};
    for (const auto& c : cases) {
        VX_UI_SetBufferCompressionMode(c.compression);
        g_saveMode = 3;
        FakeExposure saved(16, 12, 0);
        fillPhotoLike(saved);
        ASSERT_EQ(runJob(AT_SaveExposureBuffers, saved), 0);

        QByteArray bytes = readFile(image);
        const std::string damage = c.damage;
        // The raw picture has 16 x 12 x 3 x 2 = 1152 bytes, and cutting a third leaves 768. In a
        // compressed file the length in front is big-endian, 1152 being 00 00 04 80: 7F in the
        // first byte claims about 2 GB, and 0 and 1 in the last two claim a single byte.
        if (damage == "truncate")
            bytes.chop(bytes.size() / 3);
        else if (damage == "flip")
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x5A);
        else if (damage == "huge length")
            bytes[0] = char(0x7F);
        else if (damage == "short length")
            bytes[2] = 0, bytes[3] = 1;
        else
            bytes.clear();
        writeFile(image, bytes);

        // A marker value: after the refusal every channel must still be 4321, so a partly filled
        // picture fails as well.
        FakeExposure loaded(16, 12, 4321);
        EXPECT_NE(runJob(AT_LoadExposureBuffers, loaded), 0) << c.damage << " compression " << c.compression;
        EXPECT_EQ(loaded.picture, std::vector<unsigned short>(loaded.picture.size(), 4321)) << c.damage;
        EXPECT_EQ(loaded.weightmap, saved.weightmap) << "the intact weight map still loads";
    }
}

// A side file that is a FIFO (or anything but a regular file) is refused at
// once in both modes; reading it would wait for a writer for ever.
TEST_F(SideFileTest, FifoInASideFilesPlaceIsRefused)
{
    const QString path = dir.filePath("fifo.dat");
    // The owner may read and write it, so a refusal comes from the kind of file and not from
    // missing rights.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    for (int compression : {0, 1}) {
        VX_UI_SetBufferCompressionMode(compression);
        std::vector<char> buffer(64, 'q');
        EXPECT_NE(VX_LoadDataBufferFile(buffer.data(), buffer.size(), path), 0) << compression;
        EXPECT_EQ(buffer, std::vector<char>(64, 'q')) << compression;
    }
}

// A compressed side file fills its buffer and nothing more: a stream that
// holds more than the buffer is read only up to the buffer's end, whatever
// length stands in front; one that holds less, has no end or whose checksum
// fails is refused, and nothing is written past the buffer.
TEST_F(SideFileTest, CompressedFileFillsOnlyItsBuffer)
{
    VX_UI_SetBufferCompressionMode(1);
    const int length = 4096;
    QByteArray plain(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        plain[i] = char((i * 7) ^ (i >> 5));
    const QString path = dir.filePath("side.dat");
    // Loads the bytes into a buffer with 16 guard bytes behind it and returns the loader's status.
    // The guard is checked on refusal too, the content only on success.
    auto reads = [&](const QByteArray& bytes, const QByteArray& expected) {
        writeFile(path, bytes);
        std::vector<char> buffer(size_t(length) + 16, 'q');
        const int result = VX_LoadDataBufferFile(buffer.data(), size_t(length), path);
        for (size_t i = size_t(length); i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], 'q') << "written past the buffer at " << i;
        if (result == 0) {
            EXPECT_EQ(std::memcmp(buffer.data(), expected.constData(), size_t(length)), 0);
        }
        return result;
    };
    // Replaces the big-endian length in front, highest byte first, and leaves the stream alone.
    // The array is taken by value, so the caller's copy stays intact.
    auto withLength = [](QByteArray packed, uint32_t stored) {
        for (int i = 0; i < 4; ++i)
            packed[i] = char(stored >> (24 - 8 * i));
        return packed;
    };

    EXPECT_EQ(reads(qCompress(plain), plain), 0);
    const QByteArray longer = plain + QByteArray(length * 2, 'z');
    EXPECT_EQ(reads(qCompress(longer), plain), 0) << "a longer stream gives its first bytes";
    EXPECT_EQ(reads(withLength(qCompress(plain), 3 * length), plain), 0) << "a longer claim";
    // 1228800 bytes that shrink to very little. The length is then set to 4096, exactly the
    // buffer, so just the limit on output keeps the stream from running past it.
    const QByteArray bomb(length * 300, 'z');
    EXPECT_EQ(reads(withLength(qCompress(bomb, 9), length), bomb), 0) << "a stream longer than it claims";
    // One gigabyte. Deflate expands at most about 1032 to 1, so a stream of a few kilobytes cannot
    // hold that; the claim of 12288 above is still possible and is accepted.
    EXPECT_NE(reads(withLength(qCompress(plain), 0x40000000), plain), 0) << "a claim no stream of its size holds";
    EXPECT_NE(reads(qCompress(plain.left(length - 1)), plain), 0) << "a stream shorter than the buffer";
    QByteArray cut = qCompress(plain);
    // A zlib stream ends with a four-byte checksum, so this removes it and two bytes of the data
    // before it.
    cut.chop(6);
    EXPECT_NE(reads(cut, plain), 0) << "a stream without its end";
    QByteArray garbled = qCompress(plain);
    // The last byte but one lies inside the checksum, so the data still unpacks in full and only
    // the comparison at the end can fail.
    garbled[garbled.size() - 2] = char(garbled[garbled.size() - 2] ^ 0x40);
    EXPECT_NE(reads(garbled, plain), 0) << "a checksum that does not match";
}

// The raw buffer kinds write and read w x h x bytes-per-pixel bytes.
TEST_F(SideFileTest, RawBufferRoundTrip)
{
    for (int compression = 0; compression < 2; ++compression) {
        VX_UI_SetBufferCompressionMode(compression);
        std::vector<unsigned char> out(7 * 5 * 4), in(out.size(), 0);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = (unsigned char)(i * 31 + 7);
        const QString path = dir.filePath("raw.buf");

        // One scheduler serves all three steps. The first Process returns after the file is
        // written, so the load reads a complete file, and the finished save is not run again.
        CAlignmentScheduler s(2);
        CAlignmentThread* save = s.Enqueue(AT_SaveDataBuffer);
        save->m_pWorkBuffer = out.data();
        save->m_iWidth = 7;
        save->m_iHeight = 5;
        save->m_iBytesPerPixel = 4;
        save->m_sFilePath = path;
        s.Process();
        ASSERT_EQ(save->m_iResult, 0);

        CAlignmentThread* load = s.Enqueue(AT_LoadDataBuffer);
        load->m_pWorkBuffer = in.data();
        load->m_iWidth = 7;
        load->m_iHeight = 5;
        load->m_iBytesPerPixel = 4;
        load->m_sFilePath = path;
        s.Process();
        EXPECT_EQ(load->m_iResult, 0);
        EXPECT_EQ(in, out) << "compression " << compression;

        CAlignmentThread* missingFile = s.Enqueue(AT_LoadDataBuffer);
        missingFile->m_pWorkBuffer = in.data();
        missingFile->m_iWidth = 7;
        missingFile->m_iHeight = 5;
        missingFile->m_iBytesPerPixel = 4;
        missingFile->m_sFilePath = dir.filePath("nothing.buf");
        s.Process();
        // A file that is not there gives the status 1, the same as one that cannot be written.
        EXPECT_EQ(missingFile->m_iResult, 1);
    }
}

// ---- weight-map blur and preview jobs

// The manual-weights blur works in place and wraps around the picture's edge on a panorama.
TEST_F(JobTest, ManualWeightsBlurWrapsOnlyOnPanoramas)
{
    // The fixture does not restore the panorama mode, so the test keeps it here and puts it back
    // at the end.
    const int saved = VX_UI_GetPainterPanoramaMode();
    const int w = 16, h = 8;
    VX_Params params{};
    params.p[0][0] = 2.0f; // radius 2 in one pass
    params.p[1][0] = 1.0f;
    for (int panorama = 0; panorama < 2; ++panorama) {
        VX_UI_SetPainterPanoramaMode(panorama);
        std::vector<unsigned short> weights(size_t(w) * h, 0);
        for (int y = 0; y < h; ++y)
            weights[size_t(y) * w] = 5000; // a stroke along the left edge
        CAlignmentScheduler s(1);
        CAlignmentThread* job = s.Enqueue(AT_BlurManualWeights);
        job->m_pBuffer = weights.data();
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_pParams = &params;
        s.Process();
        // With radius 2 the stroke at x = 0 reaches x = 1 and 2. Column 15 is 15 pixels away in a
        // flat picture but a direct neighbour once the edges join.
        EXPECT_EQ(job->m_iResult, 0);
        EXPECT_GT(weights[1], 0) << "the stroke spreads to its right";
        EXPECT_LT(weights[0], 5000);
        if (panorama) {
            EXPECT_GT(weights[w - 1], 0) << "and across the seam";
        } else {
            EXPECT_EQ(weights[w - 1], 0);
        }
    }
    VX_UI_SetPainterPanoramaMode(saved);
}

namespace
{

// Holds the last call and how many there were. It has no lock, as a single job runs at a time.
struct ZoomCall {
    unsigned short* weightmap = nullptr;
    unsigned short* preview = nullptr;
    float args[9] = {};
    int calls = 0;
} g_zoomCall;

void recordWeightmapZoom(unsigned short* weightmap, unsigned short* preview, float a, float b, float c, float d,
                         float e, float f, float g, float h, float i)
{
    g_zoomCall.weightmap = weightmap;
    g_zoomCall.preview = preview;
    const float args[9] = {a, b, c, d, e, f, g, h, i};
    std::copy(args, args + 9, g_zoomCall.args);
    ++g_zoomCall.calls;
}

// The picture is one flat colour, so a correct scaling gives 1234 in every preview channel, while
// an untouched preview stays 0.
struct PreviewExposure {
    std::vector<unsigned short> picture = std::vector<unsigned short>(20 * 10 * 3, 1234);
    std::vector<unsigned short> preview = std::vector<unsigned short>(5 * 4 * 3, 0);
    std::vector<unsigned short> weightmap = std::vector<unsigned short>(20 * 10, 7);
    std::vector<unsigned short> previewWeightmap = std::vector<unsigned short>(5 * 4, 0);
};

// The sizes are literals and must match those of the vectors in PreviewExposure.
bool previewExposureBuffers(CExposure* exposure, SExposureBuffers* out)
{
    auto* e = reinterpret_cast<PreviewExposure*>(exposure);
    *out = {e->picture.data(), 20, 10, e->preview.data(), 5, 4, e->weightmap.data(), e->previewWeightmap.data(), false};
    return true;
}

} // namespace

// The preview rebuild scales the whole picture and the whole weight map into the previews.
TEST_F(JobTest, PreviewRebuildScalesTheWholePicture)
{
    SAlignmentJobHooks hooks;
    hooks.exposureBuffers = previewExposureBuffers;
    hooks.zoomPreviewWeightmapInterpolateLowQuantize = recordWeightmapZoom;
    VX_SetAlignmentJobHooks(hooks);
    const struct {
        EAlignmentType kind;
        bool picture;
    } cases[] = {{AT_ZoomPreview, true}, {AT_ZoomPreviewOnLoad, true}, {AT_ZoomWeightmapPreview, false}};
    for (const auto& c : cases) {
        PreviewExposure e;
        // Cleared for each kind, so the count of 1 below belongs to this job alone.
        g_zoomCall = ZoomCall{};
        CAlignmentScheduler s(1);
        CAlignmentThread* job = s.Enqueue(c.kind);
        job->m_pExposure = reinterpret_cast<CExposure*>(&e);
        s.Process();
        EXPECT_EQ(job->m_iResult, 0);
        EXPECT_EQ(e.preview, std::vector<unsigned short>(e.preview.size(), c.picture ? 1234 : 0)) << int(c.kind);
        ASSERT_EQ(g_zoomCall.calls, 1);
        EXPECT_EQ(g_zoomCall.weightmap, e.weightmap.data());
        EXPECT_EQ(g_zoomCall.preview, e.previewWeightmap.data());
        const float expected[9] = {5, 4, 5, 20, 10, 0, 0, 20, 10};
        for (int i = 0; i < 9; ++i)
            EXPECT_FLOAT_EQ(g_zoomCall.args[i], expected[i]) << "argument " << i;
    }
}

namespace
{

// ---- the engine lock and worker jobs

std::atomic<int> g_optimised{0};

// A job that reaches a locking entry point of the engine, as the optimiser's jobs do.
int optimiseThroughLockingEntry(int width, int height, int, int, unsigned short* a, unsigned short*, float, float,
                                unsigned short*, unsigned short*)
{
    // Takes the engine lock. The counter is raised after it returns, so it counts jobs that came
    // through.
    VX_UI_CalcOptimizeGammaValue(width, height, a);
    ++g_optimised;
    return VX_SUCCESS;
}

TEST_F(JobTest, JobsOfARunHoldingTheEngineLockReachLockingEntries)
{
    // Replaces one function in the engine's own table, so the others stay as they are outside the
    // tests.
    SAlignmentJobHooks h = saved;
    h.optimizeByGammaCorrection = optimiseThroughLockingEntry;
    VX_SetAlignmentJobHooks(h);
    std::vector<unsigned short> picture(64 * 48 * 3, 20000);
    g_optimised = 0;
    {
        // Held by this thread while worker threads ask for it. If they were made to wait, Process
        // would wait for them in turn and never return.
        VX_EngineLock lock(VX_EngineMutex()); // as VX_UI_mergeSeries holds it around its jobs
        CAlignmentScheduler scheduler(4);
        for (int i = 0; i < 4; ++i) {
            CAlignmentThread* job = scheduler.Enqueue(AT_OptimizeByGamma);
            job->m_iWidth = 64;
            job->m_iHeight = 48;
            job->m_pSource = picture.data();
        }
        scheduler.Process();
    }
    EXPECT_EQ(g_optimised.load(), 4);
    // Checked outside the block, where the lock has gone out of scope, so it shows that the jobs
    // left no hold behind on this thread.
    EXPECT_FALSE(VX_EngineMutexType::heldByThisThread());
}

// Thread t climbs to (t + 1) / 8, so only the last one reaches 1.0. The first ends at 0.125 and
// may report that after the 1.0, which must not pull the value back.
TEST(EngineThreads, ProgressOnlyGrowsWhenManyThreadsReport)
{
    VX_UI_ResetGlobalCalculationProgress();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i <= 1000; ++i)
                VX_UI_SetGlobalCalculationProgress(float(i) / 1000.0f * float(t + 1) / 8.0f);
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_FLOAT_EQ(VX_UI_GetGlobalCalculationProgress(), 1.0f);
    // The progress is global, so the 1.0 would otherwise be seen by later tests.
    VX_UI_ResetGlobalCalculationProgress();
}

} // namespace

/*
 * Runs kernels through OpenCLManager::executeKernel with a small inverting operator as their
 * driver, and checks the return code, pixels, log line, progress reports and the values filled
 * into the parameter block. The fixture notes the global engine settings, puts in a known
 * configuration and sets the noted ones again afterwards. The operator hands its work to row
 * blocks through file globals and counts its calls, which lets a test tell a skipped run from a
 * completed one. Tests that swap the driver of a built-in kernel put the old one back themselves,
 * because the fixture only removes its own. The last test destroys the manager, so a pointer to it
 * must not be kept past that point.
 */
#include "VX_calc.h"
#include "VX_calccl.h"
#include "openclmanager.h"
#include "test_pictures.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{

// ---------------------------------------------------------------- a small test operator

struct InvertRecord {
    // Pixels per row. A block is given as a range of rows only, so its first value is found as y0
    // * width * 3.
    int width;
    const unsigned short* src;
    unsigned short* dst;
};
// One set shared by all calls. A second run entering before the first has finished would replace
// the pointers that the first run's blocks still read, so the operator depends on the engine
// running one kernel at a time.
TaskFuncParams TaskParams;
InvertRecord TaskParamsV;
std::atomic<int> s_calls{0};
// Calls inside the operator at this moment. A call that finds another one there sets s_overlap,
// which stays set until a test clears it.
std::atomic<int> s_running{0};
std::atomic<bool> s_overlap{false};

// Inverts the rows from y0 up to, but not including, y1. Blocks with separate rows write separate
// parts of dst and so need no lock. With a width of 8, rows 1 to 3 are the values 24 to 71.
void invertRows(TaskFuncParams tp)
{
    const auto& r = *static_cast<const InvertRecord*>(tp.paramsv);
    for (size_t i = size_t(tp.y0) * r.width * 3; i < size_t(tp.y1) * r.width * 3; ++i)
        r.dst[i] = (unsigned short)(65535 - r.src[i]);
}

// Has the signature of a kernel driver, so it can be registered under its own name or in place of
// a built-in kernel. It reads the buffers as three 16-bit values per pixel.
int VX_calcPixelTestInvert(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned, unsigned, VX_Params* params)
{
    // fetch_add returns the count before the addition, so anything but 0 means that another call
    // has not yet reached its fetch_sub below.
    if (s_running.fetch_add(1) != 0)
        s_overlap = true;
    ++s_calls;
    TaskParamsV = {int(width), source, destination};
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.paramsv = &TaskParamsV;
    VX_DispatchBlocked(invertRows, TaskParams, int(height), VX_idealThreadCount);
    // Lets other threads in while s_running is still raised, which makes a missing engine lock
    // more likely to show up.
    std::this_thread::yield();
    s_running.fetch_sub(1);
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- picture and progress

struct Picture {
    // A size of 0 by 0 stands for a picture that could not be loaded, so the width has to be
    // checked before rgb is used.
    unsigned width = 0, height = 0;
    std::vector<unsigned short> rgb;
};

// Loads a TIFF from the test data as packed RGB values. A missing file and a picture of another
// pixel type both give an empty Picture instead of an error.
Picture loadTiff16(const char* file)
{
    Picture pic;
    const std::string path = testDataPath("brackets/venice-aligned/" + std::string(file));
    FIBITMAP* bmp = FreeImage_Load(FIF_TIFF, path.c_str(), 0);
    if (!bmp)
        return pic;
    if (FreeImage_GetImageType(bmp) == FIT_RGB16) {
        pic.width = FreeImage_GetWidth(bmp);
        pic.height = FreeImage_GetHeight(bmp);
        pic.rgb.resize(size_t(pic.width) * pic.height * 3);
        // FreeImage numbers scan lines from the bottom, so row 0 here is the lowest row of the
        // picture. Inverting treats each value alone, so the order makes no difference to these
        // tests.
        for (unsigned y = 0; y < pic.height; ++y) {
            const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bmp, int(y)));
            for (unsigned x = 0; x < pic.width; ++x) {
                unsigned short* px = &pic.rgb[(size_t(y) * pic.width + x) * 3];
                px[0] = row[x].red, px[1] = row[x].green, px[2] = row[x].blue;
            }
        }
    }
    // Placed after the type check so that the bitmap is also released when it is not RGB16.
    FreeImage_Unload(bmp);
    return pic;
}

std::mutex s_progressMutex;
std::vector<std::pair<int, float>> s_progress;
// Message hook that keeps the reports in order of arrival. The lock keeps the vector intact if
// reports come from more than one thread.
void recordProgress(int category, float fraction)
{
    std::lock_guard<std::mutex> lock(s_progressMutex);
    s_progress.emplace_back(category, fraction);
}

const char* kTestKernel = "VX_calcPixelTestInvert";

class ExecuteKernel : public ::testing::Test
{
protected:
    // These initialisers run when the fixture is built, before SetUp changes anything, so they
    // hold the settings as the test found them.
    int threads = VX_UI_GetIdealThreadCount();
    int force = VX_UI_GetCalcForceMode();
    int output = VX_UI_GetShowExecuteKernelOutput();
    double mem[4] = {VX_UI_GetMaxMemAllocSize(0), VX_UI_GetMaxMemAllocSize(1), VX_UI_GetMaxMemAllocSize(2),
                     VX_UI_GetMaxMemAllocSize(3)};
    // Starts as a zero block for each test. A run writes into it, so a second run in the same test
    // sees what the first one left.
    std::unique_ptr<VX_Params> params = std::make_unique<VX_Params>(VX_Params{});

    void SetUp() override
    {
        // the start-up configuration of the application
        VX_UI_SetMaxMemAllocSize(1, 1073741824.0);
        VX_UI_SetMaxMemAllocSize(2, 0);
        VX_UI_SetMaxMemAllocSize(3, 0);
        VX_UI_SetCalcMode(1);
        VX_UI_SetCalcForceMode(1);
        VX_UI_SetShowExecuteKernelOutput(1);
        // A request left standing would make each run return 0 without doing any work.
        VX_UI_SetIsCalculatingCancelRequest(0);
        VX_UI_RegisterKernelDriver(kTestKernel, VX_calcPixelTestInvert);
        s_calls = 0;
        s_progress.clear();
    }
    void TearDown() override
    {
        // Registering null takes the driver away again, so the test kernel does not stay behind
        // for other suites.
        VX_UI_RegisterKernelDriver(kTestKernel, nullptr);
        VX_SetMessageHook(nullptr);
        VX_UI_SetIdealThreadCount(threads);
        VX_UI_SetCalcForceMode(force);
        VX_UI_SetShowExecuteKernelOutput(output);
        for (int m = 0; m < 4; ++m)
            VX_UI_SetMaxMemAllocSize(m, mem[m]);
        VX_UI_SetIsCalculatingCancelRequest(0);
    }

    // Passes 16-bit buffers through the float pointers of executeKernel; the operator receives
    // them as unsigned short again. Both vectors must hold w * h * 3 values, which is not checked
    // here.
    int run(const char* name, std::vector<unsigned short>& src, std::vector<unsigned short>& dst, unsigned w,
            unsigned h, int category = -1, float start = 0.0f, float delta = 1.0f)
    {
        return OpenCLManager::getInstance()->executeKernel(name, w, h, reinterpret_cast<float*>(src.data()),
                                                           reinterpret_cast<float*>(dst.data()), 6, 6, params.get(),
                                                           category, start, delta, true, true);
    }
};

TEST_F(ExecuteKernel, RunsARegisteredOperatorOnA16BitPicture)
{
    Picture pic = loadTiff16("exp_1.tif");
    ASSERT_GT(pic.width, 0u) << "test picture missing";
    std::vector<unsigned short> out(pic.rgb.size(), 0);
    VX_UI_SetIdealThreadCount(1); // 64-row blocks: one progress report per block
    VX_SetMessageHook(recordProgress);
    // A stale value: the run has to replace it with 0, since no shape is set.
    params->geometry_needed = 99;

    testing::internal::CaptureStdout();
    const int rc = run(kTestKernel, pic.rgb, out, pic.width, pic.height, 7, 0.2f, 0.5f);
    const std::string log = testing::internal::GetCapturedStdout();

    ASSERT_EQ(rc, 0);
    EXPECT_EQ(s_calls, 1);
    // A step of 997 leaves a remainder of 1 when divided by 3, so the samples go through red,
    // green and blue in turn.
    for (size_t i = 0; i < pic.rgb.size(); i += 997)
        ASSERT_EQ(out[i], 65535 - pic.rgb[i]) << i;

    // Progress: one report per block, rising to the end of the caller's range.
    const size_t blocks = pic.height / 64;
    // The division drops a remainder: rows left over after the last full 64 are expected to bring
    // no report of their own. The size is asserted because the loop indexes s_progress.
    ASSERT_EQ(s_progress.size(), blocks);
    for (size_t b = 0; b < blocks; ++b) {
        EXPECT_EQ(s_progress[b].first, 7);
        // With four blocks the reports would be 0.325, 0.45, 0.575 and 0.7, the last being start
        // plus delta.
        EXPECT_NEAR(s_progress[b].second, 0.2f + 0.5f * float(b + 1) / float(blocks), 1e-6);
    }
    EXPECT_EQ(category, 7);
    EXPECT_FLOAT_EQ(progressstart, 0.2f);
    EXPECT_FLOAT_EQ(progressdelta, 0.5f);

    // Unknown to the tables: size 500, radius 500 x quality 0.5.
    EXPECT_TRUE(std::regex_match(
        log, std::regex(" *[0-9]+\\.[0-9]{4} ms VX_calcPixelTestInvert/CPU/komplett\\(250,500\\),Err:0\n")))
        << log;

    // The fields the run completes.
    EXPECT_EQ(params->width, int(pic.width));
    EXPECT_EQ(params->height, int(pic.height));
    EXPECT_EQ(params->y_offset, 0);
    EXPECT_EQ(params->geometry_needed, 0);
    EXPECT_FLOAT_EQ(params->unit_kernel_multiplier, VX_UI_GetCalculationQuality());
    EXPECT_FLOAT_EQ(params->cpu_loopstep_mulitplier, 1.0f * VX_UI_GetKernelSampleRate() * 17.5f);
    EXPECT_FLOAT_EQ(params->gpu_loopstep_mulitplier, params->cpu_loopstep_mulitplier);
    EXPECT_EQ(params->panoramamode, VX_UI_GetPanoramaMode());
    EXPECT_GT(params->lx_max, 0);
    EXPECT_EQ(VX_UI_GetCalcMode(), 1);
}

TEST_F(ExecuteKernel, CompletesShapesAndCurveOfAKnownKernel)
{
    // Sepia: region shapes in group 3, curve points in group 0, size 0.
    const VX_KernelDriver previous = VX_UI_RegisterKernelDriver("VX_calcPixelSepia", VX_calcPixelTestInvert);
    std::vector<unsigned short> src(8 * 4 * 3, 1000), dst(src.size(), 0);
    // A shape takes eight values and is in use when its first one is not 0. Index 32 begins the
    // fifth shape, index 72 the tenth.
    params->p[3][8 * 4] = 1.0f;          // shape 5
    params->p[3][8 * 9] = std::nanf(""); // shape 10: NaN counts as in use
    for (int i = 0; i < 6; ++i) {
        params->p[0][2 * i] = 0.2f * float(i);
        params->p[0][2 * i + 1] = 0.1f + 0.15f * float(i);
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(run("VX_calcPixelSepia", src, dst, 8, 4), 0);
    const std::string log = testing::internal::GetCapturedStdout();
    // Put back before the checks, as TearDown knows nothing of this kernel.
    VX_UI_RegisterKernelDriver("VX_calcPixelSepia", previous);

    // The number of the highest shape in use, not how many there are: only two are set here. The
    // test operator does not prepare the shapes, so this value stays as executeKernel wrote it.
    EXPECT_EQ(params->geometry_needed, 10);
    // Coefficients through the six points, x values first, then y values.
    auto expected = std::make_unique<VX_Params>(VX_Params{});
    const float* c = params->p[0];
    VX_cubicSplineCoefficients(expected.get(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                               c[11]);
    // Compares bytes from the start of a over five times its size, so the values stored behind it
    // count too. The next check makes sure that the match is not merely between two zero blocks.
    EXPECT_EQ(std::memcmp(expected->a, params->a, 5 * sizeof(params->a)), 0);
    EXPECT_NE(std::memcmp(expected->a, VX_Params{}.a, 5 * sizeof(params->a)), 0);
    EXPECT_EQ(dst[0], 65535 - 1000);
    // Size 0 is logged as a radius of 1, not 0.
    EXPECT_NE(log.find("VX_calcPixelSepia/CPU/komplett(1,500),Err:0"), std::string::npos) << log;
}

TEST_F(ExecuteKernel, MissingDriversAreErrorsThatSayWhich)
{
    std::vector<unsigned short> src(4 * 4 * 3, 1), dst(src.size(), 7);
    struct Case {
        const char* name;
        const char* says;
    } cases[] = {
        {"VX_calcPixelNoSuchOperator", "unknown kernel \"VX_calcPixelNoSuchOperator\""},
        {"", "unknown kernel \"\""},
        {"VX_calcPixel3duv", "unknown kernel"},
        {"VX_calcPixelmandelbrot", "unknown kernel"},
        {"VX_calcPixelOilpaint", "kernel VX_calcPixelOilpaint has no CPU driver"},
    };
    // Taking the driver away leaves the name in the tables, so this case must report a missing CPU
    // driver, while the others report an unknown kernel.
    const VX_KernelDriver oil = VX_UI_RegisterKernelDriver("VX_calcPixelOilpaint", nullptr);
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(run(c.name, src, dst, 4, 4), VX_NOKERNEL) << c.name;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(c.says), std::string::npos) << log;
        EXPECT_NE(log.find("Err:" + std::to_string(VX_NOKERNEL)), std::string::npos) << log;
        // The operator would have turned the source value 1 into 65534.
        EXPECT_EQ(dst[0], 7); // nothing ran
    }
    VX_UI_RegisterKernelDriver("VX_calcPixelOilpaint", oil);
    testing::internal::CaptureStdout();
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(nullptr, 4, 4, reinterpret_cast<float*>(src.data()),
                                                          reinterpret_cast<float*>(dst.data()), 6, 6, params.get(), -1,
                                                          0, 1, true, true),
              VX_NOKERNEL);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("unknown kernel"), std::string::npos);
}

TEST_F(ExecuteKernel, NullPicturesAndBlock)
{
    std::vector<unsigned short> pic(4 * 4 * 3, 1);
    auto* m = OpenCLManager::getInstance();
    testing::internal::CaptureStdout();
    EXPECT_EQ(m->executeKernel(kTestKernel, 4, 4, reinterpret_cast<float*>(pic.data()), nullptr, 6, 6, params.get(), 3,
                               0.5f, 0.25f, true, true),
              VX_ZEROPOINTER);
    // The second failing call passes other progress values, yet the globals are expected to keep
    // those of the first.
    EXPECT_EQ(m->executeKernel(kTestKernel, 4, 4, reinterpret_cast<float*>(pic.data()),
                               reinterpret_cast<float*>(pic.data()), 6, 6, nullptr, -1, 0, 1, true, true),
              VX_ZEROPOINTER);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(s_calls, 0);
    EXPECT_EQ(category, 3); // the progress globals hold the failed call's values
    EXPECT_FLOAT_EQ(progressstart, 0.5f);
    EXPECT_FLOAT_EQ(progressdelta, 0.25f);
}

TEST_F(ExecuteKernel, SkippedRunsLogNothing)
{
    std::vector<unsigned short> src(4 * 4 * 3, 1), dst(src.size(), 7);
    // With the counting operator in place, a Sharpen run that was not skipped would raise s_calls
    // to 2 below.
    const VX_KernelDriver previous = VX_UI_RegisterKernelDriver("VX_calcPixelSharpen", VX_calcPixelTestInvert);
    testing::internal::CaptureStdout();
    // Sharpen at strength 0 changes nothing.
    EXPECT_EQ(run("VX_calcPixelSharpen", src, dst, 4, 4), 0);
    VX_UI_SetShowExecuteKernelOutput(0);
    EXPECT_EQ(run(kTestKernel, src, dst, 4, 4), 0); // runs, but silently
    const std::string log = testing::internal::GetCapturedStdout();
    VX_UI_RegisterKernelDriver("VX_calcPixelSharpen", previous);
    EXPECT_EQ(s_calls, 1);
    EXPECT_EQ(log, "");
}

// The cancel request must be looked at before the engine lock is taken. The holder gives up the
// lock only after run has returned, so a run that waited for it would hang this test instead of
// failing a check.
TEST_F(ExecuteKernel, CancelReturnsAtOnceEvenWhileAnotherRunHoldsTheEngine)
{
    std::vector<unsigned short> src(4 * 4 * 3, 1), dst(src.size(), 7);
    std::atomic<bool> locked{false}, done{false};
    std::thread holder([&] {
        VX_EngineLock lock(VX_EngineMutex());
        locked = true;
        while (!done)
            std::this_thread::yield();
    });
    // The run may start only once the lock is really held, or the test would prove nothing.
    while (!locked)
        std::this_thread::yield();
    VX_UI_SetIsCalculatingCancelRequest(1);
    testing::internal::CaptureStdout();
    const int rc = run(kTestKernel, src, dst, 4, 4);
    const std::string log = testing::internal::GetCapturedStdout();
    done = true;
    holder.join();
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(s_calls, 0);
    EXPECT_EQ(dst[0], 7);
    EXPECT_EQ(log, "");
}

TEST_F(ExecuteKernel, DeviceModesFallBackToTheCpu)
{
    std::vector<unsigned short> src(16 * 16 * 3, 100), dst(src.size(), 0);
    // Limits this high rule out that a 16 by 16 picture goes to the CPU for want of memory.
    VX_UI_SetMaxMemAllocSize(2, 1e12);
    VX_UI_SetMaxMemAllocSize(3, 1e12);
    for (int forced : {0, 2, 3}) {
        VX_UI_SetCalcForceMode(forced);
        testing::internal::CaptureStdout();
        EXPECT_EQ(run(kTestKernel, src, dst, 16, 16), 0);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("/CPU/komplett("), std::string::npos) << forced << ": " << log;
        EXPECT_EQ(dst[0], 65535 - 100);
        EXPECT_EQ(VX_UI_GetCalcMode(), 1);
    }
    // From the second pass on dst already holds the inverted value, so only this count proves that
    // each mode really ran the operator.
    EXPECT_EQ(s_calls, 3);
}

TEST_F(ExecuteKernel, RunsFromSeveralThreadsNeverOverlap)
{
    VX_UI_SetShowExecuteKernelOutput(0);
    // SetUp does not clear this flag, so the test does it before its threads start.
    s_overlap = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this] {
            // Pictures and parameter block belong to one thread, which leaves the engine and the
            // operator's globals as what the threads share.
            std::vector<unsigned short> src(64 * 64 * 3, 9), dst(src.size(), 0);
            auto p = std::make_unique<VX_Params>(VX_Params{});
            for (int i = 0; i < 20; ++i)
                OpenCLManager::getInstance()->executeKernel(kTestKernel, 64, 64, reinterpret_cast<float*>(src.data()),
                                                            reinterpret_cast<float*>(dst.data()), 6, 6, p.get(), -1, 0,
                                                            1, true, true);
        });
    for (auto& t : threads)
        t.join();
    // Four threads with 20 runs each; a run that was dropped instead of made to wait would lower
    // the count.
    EXPECT_EQ(s_calls, 80);
    EXPECT_FALSE(s_overlap);
}

TEST(OpenCLManagerInstance, SingletonAndShapeStore)
{
    OpenCLManager* m = OpenCLManager::getInstance();
    EXPECT_EQ(OpenCLManager::getInstancePtr(), m);
    EXPECT_EQ(OpenCLManager::getInstance(), m);
    EXPECT_FLOAT_EQ(m->getKernelMultiplier("anything"), VX_UI_GetCalculationQuality());

    auto p = std::make_unique<VX_Params>(VX_Params{});
    m->SetGeometryToParams(p.get(), 4, 31, 1, 2, 3, 4, 5, 6, 7, 8);
    // Shape 31 begins at 8 * 31 = 248 and takes the last eight values of a group of 32 shapes.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(p->p[4][248 + i], float(i + 1));
    m->SetGeometryToParams(p.get(), 4, 32, 9, 9, 9, 9, 9, 9, 9, 9); // beyond the group: ignored
    m->SetGeometryToParams(p.get(), 11, 0, 9, 9, 9, 9, 9, 9, 9, 9);

    p->kernel_exponent = 1.0f;
    m->setKernelSuperquadricTable(3, p.get());
    // The table is centred on entry 500. For radius 3 and exponent 1 it holds 3 in the middle and
    // still 1 at a distance of 3 on both sides; lx_max is the largest value.
    EXPECT_EQ(p->lx[500], 3);
    EXPECT_EQ(p->lx[503], 1);
    EXPECT_EQ(p->lx[497], 1);
    EXPECT_EQ(p->lx_max, 3);

    // Leaves m dangling, so nothing may use it after this line.
    OpenCLManager::destroy();
    EXPECT_EQ(OpenCLManager::getInstancePtr(), nullptr);
}

} // namespace

// Kernel runs on a real OpenCL device (PoCL's CPU device where installed),
// compared with the CPU drivers, and the fallbacks to the CPU.
#include "../../strayfiles.h"
#include "VX_calc.h"
#include "VX_calccl.h"
#include "VX_message.h"
#include "openclmanager_device.h"
#include "test_pictures.h"

#include <CL/cl.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>

// Reaches the striped device run and the device objects, which have no
// public entry of their own.
class OpenCLManagerDeviceAccess
{
public:
    // Goes straight to the striped run, past executeKernel. The caller therefore sets the width
    // and height in p and the calc mode first. Both 6s are bytes per pixel, three 16-bit channels,
    // and the float pointers are merely the type the manager takes.
    static int striped(OpenCLManager* m, const char* name, unsigned w, unsigned h, unsigned short* src,
                       unsigned short* dst, VX_Params* p, int radius)
    {
        return m->runStripedOnDevice(name, w, h, reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst), 6, 6, p,
                                     radius, 0.0f, 1.0f);
    }
    // Without upload the run takes its input from the buffer an earlier run left on the device,
    // and without download the result stays there.
    static int full(OpenCLManager* m, const char* name, unsigned w, unsigned h, unsigned short* src,
                    unsigned short* dst, VX_Params* p, bool upload = true, bool download = true)
    {
        return m->runFullOnDevice(name, w, h, reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst), 6, 6, p, -1,
                                  0.0f, 1.0f, upload, download);
    }
    // Replaces the CPU device's program with one built from text, the length including the closing
    // zero. It uses the context that init made, so init must have succeeded before.
    static int rebuild(OpenCLManager* m, const char* text)
    {
        cl_platform_id platform = nullptr;
        cl_device_id device = nullptr;
        clGetPlatformIDs(1, &platform, nullptr);
        clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, nullptr);
        return m->buildProgram(VX_CALCMODE_OCL_CPU, device, m->m_pDevice->m_pContextCPU, text, std::strlen(text) + 1,
                               0.0);
    }
    static bool chainHeld(OpenCLManager* m)
    {
        // A chain can be left in either of the two buffers, so one that is set is enough.
        return m->m_pDevice->m_pChainBuffer[0] || m->m_pDevice->m_pChainBuffer[1];
    }
};

// The engine's kernel source resource, taken away and put back.
static void removeKernelSource() { Q_CLEANUP_RESOURCE(vxkernels); }
// Qt's resource macros cannot be used inside a namespace, which is why both helpers stand before
// the anonymous one.
static void restoreKernelSource() { Q_INIT_RESOURCE(vxkernels); }

namespace
{

const char* kMandelbrot = "VX_calcPixelMandelbrot";
// Known to the engine through the driver the fixture registers and absent from the OpenCL program,
// so a device run of it fails when the kernel is created.
const char* kNoDeviceKernel = "VX_calcPixelTestDeviceInvert";

// Does not look at the bytes per pixel, which lets a test pass an absurd value to upset the device
// and still get a correct picture here.
int invertDriver(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, unsigned,
                 unsigned, VX_Params*)
{
    for (size_t i = 0; i < size_t(width) * height * 3; ++i)
        destination[i] = (unsigned short)(65535 - source[i]);
    return VX_SUCCESS;
}

// Looks at the first platform only, the same one rebuild uses. Having no platform may show as an
// error or as a count of 0, so both are tested.
bool haveCpuDevice()
{
    cl_platform_id platform = nullptr;
    cl_uint n = 0;
    if (clGetPlatformIDs(1, &platform, &n) != CL_SUCCESS || n == 0)
        return false;
    cl_device_id device = nullptr;
    return clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, &n) == CL_SUCCESS && n > 0;
}

// A picture with some texture: the Mandelbrot kernel ignores it, the test
// operator inverts it.
std::vector<unsigned short> texture(unsigned w, unsigned h)
{
    // Each value depends on its index alone, so two calls of one size give the same picture. Index
    // 1 gives 2654435761 >> 13 = 324027, of which the low 16 bits are 61883.
    std::vector<unsigned short> v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = (unsigned short)((i * 2654435761u) >> 13);
    return v;
}

// Mandelbrot parameters: the engine's start-up picture, and a zoom onto the
// border where iteration counts vary from pixel to pixel.
struct MandelbrotCase {
    // Names the case in failure messages and does not reach the kernel.
    const char* label;
    float iterations, zoom, cycle, cx, cy;
    float layerMode = 0.0f, opacity = 100.0f;
    bool shapes = false; // an additive ellipse with a subtractive hole
};
// Tests pick these by position, and the stored checksums follow the same order, so a new case
// belongs at the end.
const MandelbrotCase kMandelbrotCases[] = {
    {"start-up picture", 0.0241f, 0.0f, 0.25f, 0.5f, 0.5f},
    {"zoomed border", 0.05f, 0.3f, 0.1f, 0.45f, 0.62f},
    {"over the picture in shapes", 0.05f, 0.3f, 0.1f, 0.45f, 0.62f, 12.0f, 70.0f, true},
};

// Clears the whole block, including width and height, so a test that runs a device function
// directly sets those two afterwards. It is called again before every run because a run may write
// into the parameters.
void setMandelbrot(VX_Params& p, const MandelbrotCase& c)
{
    std::memset(&p, 0, sizeof(p));
    p.kernel_exponent = 1.0f;
    p.p[0][0] = c.iterations;
    p.p[1][0] = c.zoom;
    p.p[2][0] = c.cycle;
    p.p[3][0] = c.cx;
    p.p[3][1] = c.cy;
    p.p[4][2] = 0.5f;
    p.p[4][3] = 0.7f;
    p.p[4][4] = 0.7f;
    p.p[5][0] = c.layerMode;
    p.p[5][1] = c.opacity;
    if (c.shapes) {
        // kind, radius x, radius y, sharpness, exponent, intensity, centre x, centre y
        const float add[8] = {1.0f, 0.35f, 0.3f, 0.4f, 0.3f, 0.9f, 0.45f, 0.55f};
        const float hole[8] = {2.0f, 0.1f, 0.08f, 0.7f, 0.8f, 0.8f, 0.5f, 0.5f};
        // Each ellipse takes eight floats of row 6, the additive one from 0 and the hole from 8.
        std::memcpy(&p.p[6][0], add, sizeof(add));
        std::memcpy(&p.p[6][8], hole, sizeof(hole));
        p.geometry_needed = 2; // as a kernel run sets it
    }
}

// Device and CPU agree up to float rounding: the device may round the
// single-precision colour division differently by one unit, so a channel may
// be 1 apart; nothing more.
void expectSamePicture(const std::vector<unsigned short>& cpu, const std::vector<unsigned short>& dev, const char* what)
{
    ASSERT_EQ(cpu.size(), dev.size());
    // Counts first and reports once, as a 331 x 257 picture has 255201 channels and a failure for
    // each would bury the log.
    size_t off = 0;
    for (size_t i = 0; i < cpu.size(); ++i)
        if (std::abs(int(cpu[i]) - int(dev[i])) > 1)
            ++off;
    EXPECT_EQ(off, 0u) << what << ": " << off << " of " << cpu.size() << " channels differ";
}

class OpenCLDevice : public ::testing::Test
{
protected:
    OpenCLManager* mgr = nullptr;
    // The initialisers read the settings when the fixture is built, before SetUp changes them.
    // TearDown can therefore restore them even when SetUp skips the test.
    int force = VX_UI_GetCalcForceMode();
    int output = VX_UI_GetShowExecuteKernelOutput();
    double mem[4] = {VX_UI_GetMaxMemAllocSize(0), VX_UI_GetMaxMemAllocSize(1), VX_UI_GetMaxMemAllocSize(2),
                     VX_UI_GetMaxMemAllocSize(3)};
    std::unique_ptr<VX_Params> params = std::make_unique<VX_Params>();

    // The memory limit is set before init, because init refuses a device that has none. Every test
    // gets a fresh init, so a program broken by one test does not reach the next.
    void SetUp() override
    {
        if (!haveCpuDevice())
            GTEST_SKIP() << "no OpenCL platform with a CPU device";
        mgr = OpenCLManager::getInstance();
        VX_UI_SetShowExecuteKernelOutput(1);
        VX_UI_SetIsCalculatingCancelRequest(0);
        VX_UI_SetMaxMemAllocSize(1, 1073741824.0);
        testing::internal::CaptureStdout();
        const int limit = mgr->setMaxMemAllocSize(VX_CALCMODE_OCL_CPU);
        const int init = mgr->init(VX_CALCMODE_OCL_CPU);
        // The capture ends before the ASSERTs, since a return with it still open would make the
        // next CaptureStdout fail.
        initLog = testing::internal::GetCapturedStdout();
        ASSERT_EQ(limit, 0) << initLog;
        ASSERT_EQ(init, 0) << initLog;
        VX_UI_RegisterKernelDriver(kNoDeviceKernel, invertDriver);
    }
    void TearDown() override
    {
        // A null driver takes the entry out again, so the invented kernel name does not outlive
        // the fixture.
        VX_UI_RegisterKernelDriver(kNoDeviceKernel, nullptr);
        VX_SetMessageHook(nullptr);
        VX_UI_SetIsCalculatingCancelRequest(0);
        VX_UI_SetCalcForceMode(force);
        VX_UI_SetShowExecuteKernelOutput(output);
        for (int m = 0; m < 4; ++m)
            VX_UI_SetMaxMemAllocSize(m, mem[m]);
        // The calc mode is not among the saved values; it is set to 1 whatever it was before.
        VX_UI_SetCalcMode(1);
    }

    // executeKernel under a force mode; the log goes to `log`.
    int run(const char* name, int forceMode, unsigned w, unsigned h, std::vector<unsigned short>& src,
            std::vector<unsigned short>& dst, VX_Params& p, std::string& log, unsigned srcBpp = 6, bool upload = true,
            bool download = true)
    {
        // The force mode stays in place after the run, until the next run or TearDown changes it.
        VX_UI_SetCalcForceMode(forceMode);
        testing::internal::CaptureStdout();
        const int rc =
            mgr->executeKernel(name, w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()),
                               srcBpp, 6, &p, -1, 0.0f, 1.0f, upload, download);
        log = testing::internal::GetCapturedStdout();
        return rc;
    }

    // A whole-picture device run of a kernel that the run table keeps on the
    // CPU (every existing operator with a device kernel does so far).
    int runFull(const char* name, unsigned w, unsigned h, std::vector<unsigned short>& src,
                std::vector<unsigned short>& dst, VX_Params& p, std::string& log, bool upload = true,
                bool download = true)
    {
        // Fills in the picture's size and a row offset of 0 itself, since this way leads past
        // executeKernel. A failure comes back as a status here and is not made good by the CPU
        // driver.
        p.width = int(w);
        p.height = int(h);
        p.y_offset = 0;
        // The device is chosen through this global mode, which also stays set for a direct striped
        // run that follows.
        VX_UI_SetCalcMode(VX_CALCMODE_OCL_CPU);
        testing::internal::CaptureStdout();
        const int rc = OpenCLManagerDeviceAccess::full(mgr, name, w, h, src.data(), dst.data(), &p, upload, download);
        log = testing::internal::GetCapturedStdout();
        return rc;
    }

    // What the set-up printed, kept so that the init test can search it and a failed set-up can
    // show it.
    std::string initLog;
};

TEST_F(OpenCLDevice, InitFindsTheDeviceAndSetsItsMemoryLimit)
{
    EXPECT_GT(VX_UI_GetMaxMemAllocSize(VX_CALCMODE_OCL_CPU), 0.0);
    // Looks for fragments rather than whole lines, as device names and times differ from one
    // machine to the next.
    for (const char* text : {"OpenCLManager::setMaxMemAllocSize", "OpenCLManager::init", "Initializing OpenCL: CPU",
                             "Device: ", " ms - clCreateProgramWithSource", " ms - OpenCL Init"})
        EXPECT_NE(initLog.find(text), std::string::npos) << text << "\n" << initLog;
    EXPECT_EQ(initLog.find("ERROR"), std::string::npos) << initLog;

    // Without a memory limit the device is not set up.
    VX_UI_SetMaxMemAllocSize(VX_CALCMODE_OCL_CPU, 0);
    testing::internal::CaptureStdout();
    // The refusal comes before the device is described, yet the line with the total time is still
    // printed.
    EXPECT_EQ(mgr->init(VX_CALCMODE_OCL_CPU), -1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("Device: "), std::string::npos) << log;
    EXPECT_NE(log.find(" ms - OpenCL Init"), std::string::npos) << log;
}

TEST_F(OpenCLDevice, WholePictureOnTheDeviceMatchesTheCpuDriver)
{
    const unsigned w = 331, h = 257; // a width that leaves a right border column block
    for (const MandelbrotCase& c : kMandelbrotCases) {
        // Both results start as zeros in buffers of their own, so a run that wrote nothing cannot
        // pass by showing the other's picture.
        std::vector<unsigned short> src = texture(w, h), cpu(src.size(), 0), dev(src.size(), 0);
        std::string log;
        setMandelbrot(*params, c);
        ASSERT_EQ(run(kMandelbrot, VX_CALCMODE_CPU, w, h, src, cpu, *params, log), 0) << log;
        setMandelbrot(*params, c);
        ASSERT_EQ(runFull(kMandelbrot, w, h, src, dev, *params, log), 0) << log;
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
        expectSamePicture(cpu, dev, c.label);
    }

    // Every layer blend mode over a textured picture, at part opacity.
    for (int mode = 0; mode < VX_LAYERMETHOD_COUNT; ++mode) {
        // Small, because each blend mode needs a run on both sides.
        const unsigned lw = 67, lh = 23;
        MandelbrotCase c = kMandelbrotCases[1];
        c.layerMode = float(mode);
        c.opacity = 60.0f;
        std::vector<unsigned short> src = texture(lw, lh), cpu(src.size(), 0), dev(src.size(), 0);
        std::string log;
        setMandelbrot(*params, c);
        ASSERT_EQ(run(kMandelbrot, VX_CALCMODE_CPU, lw, lh, src, cpu, *params, log), 0) << log;
        setMandelbrot(*params, c);
        ASSERT_EQ(runFull(kMandelbrot, lw, lh, src, dev, *params, log), 0) << log;
        expectSamePicture(cpu, dev, (std::string("layer mode ") + std::to_string(mode)).c_str());
    }

    // The operator itself is kept on the CPU whatever the force mode.
    std::vector<unsigned short> src = texture(w, h), dst(src.size(), 0);
    std::string log;
    setMandelbrot(*params, kMandelbrotCases[0]);
    // The device is asked for, but the log must name the CPU driver. This is why the comparisons
    // above go through runFull.
    ASSERT_EQ(run(kMandelbrot, VX_CALCMODE_OCL_CPU, w, h, src, dst, *params, log), 0);
    EXPECT_NE(log.find("VX_calcPixelMandelbrot/CPU/komplett("), std::string::npos) << log;
}

// The exposure kernels follow their CPU drivers, which build the same values as tables.
TEST_F(OpenCLDevice, ExposureKernelsMatchTheCpuDrivers)
{
    const unsigned w = 131, h = 45;
    struct Case {
        const char* name;
        float p0, p1;
    } cases[] = {
        {"VX_calcPixelReExposePicture", 0.5f, 0.9f},        {"VX_calcPixelReExposePicture", 0.7f, 0.1f},
        {"VX_calcPixelReExposePicture", 0.3f, 0.3f},        {"VX_calcPixelSyntheticExposePicture", 0.8f, 0.0f},
        {"VX_calcPixelSyntheticExposePicture", 0.5f, 0.0f}, {"VX_calcPixelSyntheticExposePicture", 0.1f, 0.0f},
    };
    for (const Case& c : cases) {
        // Builds the block afresh for each of the two runs. The luminance weights have to come
        // after the memset, which would clear them.
        auto set = [&] {
            std::memset(params.get(), 0, sizeof(VX_Params));
            VX_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
            params->p[0][0] = c.p0;
            params->p[1][0] = c.p1;
        };
        std::vector<unsigned short> src = texture(w, h), cpu(src.size(), 0), dev(src.size(), 0);
        std::string log;
        set();
        ASSERT_EQ(run(c.name, VX_CALCMODE_CPU, w, h, src, cpu, *params, log), 0) << log;
        set();
        ASSERT_EQ(runFull(c.name, w, h, src, dev, *params, log), 0) << log;
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
        expectSamePicture(cpu, dev, (std::string(c.name) + " " + std::to_string(c.p0)).c_str());
    }
}

TEST_F(OpenCLDevice, StripedRunsMatchTheCpuDriver)
{
    // Heights: three stripes; exactly r + 500 rows (a stripe of 500 and one of
    // r rows); a last stripe of a single row.
    struct Case {
        // Stripes have 500 rows: 1200 splits into 500, 500 and 200; 510 into 500 and 10, which is
        // just the radius; 1001 into 500, 500 and 1.
        unsigned height;
        int radius;
    } cases[] = {{1200, 10}, {510, 10}, {1001, 3}};
    const unsigned w = 97;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << ", radius " << c.radius);
        std::vector<unsigned short> src = texture(w, c.height), cpu(src.size(), 0);
        std::string log;
        setMandelbrot(*params, kMandelbrotCases[2]);
        ASSERT_EQ(run(kMandelbrot, VX_CALCMODE_CPU, w, c.height, src, cpu, *params, log), 0);

        // In place: the destination is written only after the last stripe.
        std::vector<unsigned short> dev = src;
        setMandelbrot(*params, kMandelbrotCases[2]);
        // These follow setMandelbrot because it has just zeroed them.
        params->width = int(w);
        params->height = int(c.height);
        VX_UI_SetCalcMode(VX_CALCMODE_OCL_CPU);
        testing::internal::CaptureStdout();
        // Source and destination are one buffer. If a stripe were written back early, the rows the
        // next one reads around its edge would already be results.
        const int rc = OpenCLManagerDeviceAccess::striped(mgr, kMandelbrot, w, c.height, dev.data(), dev.data(),
                                                          params.get(), c.radius);
        log = testing::internal::GetCapturedStdout();
        ASSERT_EQ(rc, 0) << log;
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
        expectSamePicture(cpu, dev, "striped");
        // The stripes report progress as they go, and the last one must bring it to the full
        // value.
        EXPECT_NEAR(VX_UI_GetGlobalCalculationProgress(), 1.0f, 1e-6);
    }
}

// The CPU driver gives the picture it gave when the checksums were stored.
// The device's arithmetic belongs to the OpenCL implementation and its
// version, so its runs are held to the CPU picture within one step per
// channel, and the striped run to the whole-picture run exactly.
TEST_F(OpenCLDevice, RunsGiveTheirStoredPictures)
{
    const unsigned w = 331, h = 257;
    // One checksum per entry of kMandelbrotCases, over the bytes of the CPU picture. They hold for
    // this size, this texture and these parameters, so changing any of them calls for new values.
    const uint64_t kStoredCpu[3] = {0xfa887c78d4b3df5aull, 0x7de694095a9228f2ull, 0x65bc5a6e1d7ad06dull};
    for (size_t i = 0; i < 3; ++i) {
        const MandelbrotCase& c = kMandelbrotCases[i];
        std::vector<unsigned short> src = texture(w, h), cpu(src.size(), 0), dev(src.size(), 0);
        std::string log;
        setMandelbrot(*params, c);
        ASSERT_EQ(run(kMandelbrot, VX_CALCMODE_CPU, w, h, src, cpu, *params, log), 0) << log;
        setMandelbrot(*params, c);
        ASSERT_EQ(runFull(kMandelbrot, w, h, src, dev, *params, log), 0) << log;
        std::vector<unsigned short> striped = src;
        setMandelbrot(*params, c);
        params->width = int(w);
        params->height = int(h);
        testing::internal::CaptureStdout();
        // Relies on runFull having left the calc mode on the CPU device.
        const int rc =
            OpenCLManagerDeviceAccess::striped(mgr, kMandelbrot, w, h, striped.data(), striped.data(), params.get(), 7);
        log = testing::internal::GetCapturedStdout();
        ASSERT_EQ(rc, 0) << log;
        EXPECT_EQ(testpics::checksum(cpu.data(), cpu.size() * 2), kStoredCpu[i]) << c.label;
        expectSamePicture(cpu, dev, c.label);
        // Exact, unlike the comparison with the CPU: both runs use the same kernel and device, so
        // cutting the picture into stripes must not change a single channel.
        EXPECT_TRUE(striped == dev) << c.label << ": the striped run differs from the whole-picture run";
    }
}

TEST_F(OpenCLDevice, DeviceFailuresFallBackToTheCpu)
{
    // The picture takes 64 x 1200 x 6 = 460800 bytes. A limit of 1000 is far below that and leads
    // to stripes, while 1e9 leaves room for a whole-picture run.
    const unsigned w = 64, h = 1200;
    std::vector<unsigned short> src = texture(w, h);
    std::vector<unsigned short> inverted(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        inverted[i] = (unsigned short)(65535 - src[i]);

    struct Case {
        const char* label;
        double deviceLimit; // small: striped run; large: whole picture
        const char* error;
    } cases[] = {
        {"striped, kernel not in the program", 1000.0, "ERROR checkErr: clCreateKernel (-46)"},
        {"whole, kernel not in the program", 1e9, "ERROR checkErr: clCreateKernel (-46)"},
    };
    for (const Case& c : cases) {
        // Neither source nor result is filled with 7, so leftovers of a failed device run would
        // show in the comparison below.
        std::vector<unsigned short> dst(src.size(), 7);
        std::memset(params.get(), 0, sizeof(VX_Params));
        VX_UI_SetMaxMemAllocSize(VX_CALCMODE_OCL_CPU, c.deviceLimit);
        std::string log;
        EXPECT_EQ(run(kNoDeviceKernel, VX_CALCMODE_OCL_CPU, w, h, src, dst, *params, log), 0) << c.label;
        // The code -46 is CL_INVALID_KERNEL_NAME. The failure is logged, but executeKernel still
        // returns 0 because the CPU driver then does the work.
        EXPECT_NE(log.find(c.error), std::string::npos) << c.label << "\n" << log;
        EXPECT_NE(log.find("/CPU/komplett("), std::string::npos) << c.label << "\n" << log;
        EXPECT_EQ(dst, inverted) << c.label;
    }

    // A device buffer that cannot be allocated: the bytes per source pixel
    // ask for terabytes; the CPU driver does not read them.
    std::vector<unsigned short> small = texture(w, 64), dst(small.size(), 0);
    std::string log;
    std::memset(params.get(), 0, sizeof(VX_Params));
    VX_UI_SetMaxMemAllocSize(VX_CALCMODE_OCL_CPU, 1e9);
    // 2^31 bytes for each of 64 x 64 pixels makes 2^43 bytes, 8 TiB, more than the device will
    // allocate.
    EXPECT_EQ(run(kNoDeviceKernel, VX_CALCMODE_OCL_CPU, w, 64, small, dst, *params, log, 1u << 31), 0);
    EXPECT_NE(log.find("ERROR checkErr: clCreateBuffer ("), std::string::npos) << log;
    // Buffers are made before the kernel, so this failure must end the device run ahead of the
    // error the cases above look for.
    EXPECT_EQ(log.find("clCreateKernel"), std::string::npos) << "no kernel without its buffers\n" << log;
    EXPECT_NE(log.find("/CPU/komplett("), std::string::npos) << log;
    for (size_t i = 0; i < small.size(); ++i)
        ASSERT_EQ(dst[i], 65535 - small[i]) << i;
}

TEST_F(OpenCLDevice, BrokenOrMissingKernelSourceFallsBackToTheCpu)
{
    const unsigned w = 80, h = 60;
    std::vector<unsigned short> src = texture(w, h), cpu(src.size(), 0);
    std::string log;

    // The device program yields no kernel: the run fails before any work.
    auto expectNoKernel = [&](const char* what) {
        std::vector<unsigned short> dst(src.size(), 5);
        setMandelbrot(*params, kMandelbrotCases[0]);
        // The run is called directly, so the failure itself comes back and the destination keeps
        // its 5s.
        EXPECT_EQ(runFull(kMandelbrot, w, h, src, dst, *params, log), VX_DEVICEFAILED) << what;
        EXPECT_NE(log.find("ERROR checkErr: clCreateKernel ("), std::string::npos) << what << "\n" << log;
        EXPECT_EQ(dst, std::vector<unsigned short>(src.size(), 5)) << what;
    };
    setMandelbrot(*params, kMandelbrotCases[0]);
    // The control: it shows that the kernel exists beforehand, so the failures below come from the
    // damage done to the program.
    ASSERT_EQ(runFull(kMandelbrot, w, h, src, cpu, *params, log), 0) << "the intact program has the kernel\n" << log;

    // A build error keeps the CPU device's program, which yields no kernel.
    testing::internal::CaptureStdout();
    // Returns 0 in spite of the error, so a failed build is seen in the log and when a kernel is
    // asked for, not in this status.
    EXPECT_EQ(OpenCLManagerDeviceAccess::rebuild(mgr, "__kernel void broken( { }"), 0);
    log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("ERROR checkBuildErr: clBuildProgram ("), std::string::npos) << log;
    expectNoKernel("failed build");

    // Without the kernel resource the program holds the define lines only.
    removeKernelSource();
    testing::internal::CaptureStdout();
    const int rc = mgr->init(VX_CALCMODE_OCL_CPU);
    log = testing::internal::GetCapturedStdout();
    // Put back straight after init and before the checks, so later set-ups find the source again
    // whatever happens here.
    restoreKernelSource();
    EXPECT_EQ(rc, 0);
    EXPECT_NE(log.find("ERROR checkErr: VX_calc.cl (-1)"), std::string::npos) << log;
    expectNoKernel("missing source");
}

// Cancels the engine's run at its first progress report.
void cancelOnProgress(int, float) { VX_UI_SetIsCalculatingCancelRequest(1); }

TEST_F(OpenCLDevice, CancelledStripedRunLeavesTheDestinationAlone)
{
    const unsigned w = 50, h = 1200;
    std::vector<unsigned short> src = texture(w, h), dst(src.size(), 4242);
    setMandelbrot(*params, kMandelbrotCases[0]);
    params->width = int(w);
    params->height = int(h);
    VX_UI_SetCalcMode(VX_CALCMODE_OCL_CPU);
    // category is a global the fixture does not restore, so it is kept here and put back right
    // after the run.
    const int savedCategory = category;
    category = 3; // the stripes report to the progress thread
    VX_SetMessageHook(cancelOnProgress);
    testing::internal::CaptureStdout();
    // 1200 rows make three stripes, so the request set at the first report arrives while work is
    // still outstanding.
    const int rc = OpenCLManagerDeviceAccess::striped(mgr, kMandelbrot, w, h, src.data(), dst.data(), params.get(), 5);
    const std::string log = testing::internal::GetCapturedStdout();
    category = savedCategory;
    // A cancelled run is not an error: it returns 0, and the request flag is what tells a caller
    // that the destination was not written.
    EXPECT_EQ(rc, 0) << log;
    EXPECT_EQ(VX_UI_GetIsCalculatingCancelRequest(), 1);
    EXPECT_EQ(dst, std::vector<unsigned short>(src.size(), 4242));
}

TEST_F(OpenCLDevice, ChainedWholeRunsKeepTheResultOnTheDeviceUntilDownload)
{
    const unsigned w = 40, h = 30;
    std::vector<unsigned short> src = texture(w, h), cpu(src.size(), 0), dst(src.size(), 9);
    std::string log;
    setMandelbrot(*params, kMandelbrotCases[0]);
    ASSERT_EQ(run(kMandelbrot, VX_CALCMODE_CPU, w, h, src, cpu, *params, log), 0);

    setMandelbrot(*params, kMandelbrotCases[0]);
    // Uploads without downloading, so the result must stay in a chain buffer and dst keeps its 9s.
    ASSERT_EQ(runFull(kMandelbrot, w, h, src, dst, *params, log, true, false), 0) << log;
    EXPECT_EQ(dst, std::vector<unsigned short>(src.size(), 9)) << "nothing read back without download";
    EXPECT_TRUE(OpenCLManagerDeviceAccess::chainHeld(mgr));

    setMandelbrot(*params, kMandelbrotCases[0]);
    // The second run takes the first one's result as its input. The Mandelbrot kernel ignores its
    // source in this case, so two runs must still equal the single CPU run.
    ASSERT_EQ(runFull(kMandelbrot, w, h, src, dst, *params, log, false, true), 0) << log;
    expectSamePicture(cpu, dst, "chained");
    // The download ends the chain, and its buffers are released with it.
    EXPECT_FALSE(OpenCLManagerDeviceAccess::chainHeld(mgr));
}

TEST_F(OpenCLDevice, LocalSizeDividesThePicture)
{
    VX_UI_SetCalcMode(VX_CALCMODE_OCL_CPU);
    size_t lx = 0, ly = 0;
    // A work-group size has to divide the global size in each direction. 6 x 4 fits as a whole,
    // and a width of 7 can be divided by 1 or 7 only.
    mgr->generateKernelLocalSize(6, 4, &lx, &ly);
    EXPECT_EQ(lx, 6u);
    EXPECT_EQ(ly, 4u);
    mgr->generateKernelLocalSize(7, 1, &lx, &ly); // a prime width
    EXPECT_EQ(lx, 7u);
    EXPECT_EQ(ly, 1u);
}

TEST_F(OpenCLDevice, SpeedComparisonLeavesAutomaticModeAndLogOn)
{
    testing::internal::CaptureStdout();
    mgr->compareKernelSpeeds();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Checking kernel specific execution speeds"), std::string::npos);
    EXPECT_NE(log.find("VX_calcPixelDeNoiseLumHD --> "), std::string::npos) << log;
    EXPECT_NE(log.find("compareKernelSpeeds: "), std::string::npos);
    // The comparison switches between force modes while it measures, so it has to end on 0, the
    // automatic choice. The log switch must still be at the 1 from SetUp.
    EXPECT_EQ(VX_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(VX_UI_GetShowExecuteKernelOutput(), 1);
    // Both operators must come out of the comparison with the same setting.
    EXPECT_EQ(forceCPU_VX_calcPixelHDLumSharpen, forceCPU_VX_calcPixelDeNoiseLumHD);
}

// Run by NoOpenCLPlatform below in a child process whose ICD folder is empty.
TEST(OpenCLNoPlatform, DISABLED_RunsOnTheCpu)
{
    cl_uint n = 0;
    cl_platform_id platform = nullptr;
    // Stops at once if a platform is visible, because the checks below would then say nothing
    // about running without one.
    ASSERT_NE(clGetPlatformIDs(1, &platform, &n) == CL_SUCCESS && n > 0, true) << "a platform was found";
    OpenCLManager* mgr = OpenCLManager::getInstance();
    testing::internal::CaptureStdout();
    EXPECT_EQ(mgr->setMaxMemAllocSize(VX_CALCMODE_OCL_CPU), -1);
    // A limit has to be there, or init would fail for the lack of it and not for the missing
    // platform.
    VX_UI_SetMaxMemAllocSize(VX_CALCMODE_OCL_CPU, 1e9); // as if a limit had been set by hand
    EXPECT_EQ(mgr->init(VX_CALCMODE_OCL_CPU), -1);
    testing::internal::GetCapturedStdout();

    VX_UI_RegisterKernelDriver(kNoDeviceKernel, invertDriver);
    VX_UI_SetCalcForceMode(VX_CALCMODE_OCL_CPU);
    std::vector<unsigned short> src = texture(30, 20), dst(src.size(), 0);
    VX_Params p{};
    testing::internal::CaptureStdout();
    // The device is forced but absent, and the call must still succeed with the driver's inverted
    // picture.
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(kNoDeviceKernel, 30, 20, reinterpret_cast<float*>(src.data()),
                                                          reinterpret_cast<float*>(dst.data()), 6, 6, &p, -1, 0.0f,
                                                          1.0f, true, true),
              0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("/CPU/komplett("), std::string::npos) << log;
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], 65535 - src[i]);
    VX_UI_SetCalcForceMode(0);
    VX_UI_SetMaxMemAllocSize(VX_CALCMODE_OCL_CPU, 0);
}

TEST(OpenCLNoPlatform, ProgramRunsOnTheCpuWithAnEmptyIcdFolder)
{
    QTemporaryDir vendors;
    ASSERT_TRUE(vendors.isValid());
    // Resolved here in the parent, since within the command line /proc/self/exe would name the
    // shell or env and not this test program.
    const std::string self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toStdString();
    // The child runs its one test whatever shard of the tests this process is.
    const std::string cmd = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX OCL_ICD_VENDORS='" +
                            vendors.path().toStdString() + "' '" + self +
                            "' --gtest_also_run_disabled_tests --gtest_filter=OpenCLNoPlatform.DISABLED_RunsOnTheCpu "
                            "2>&1";
    // A filter that matches nothing also ends with 0: the child's own report
    // must name the test as run and passed.
    std::string out;
    FILE* child = popen(cmd.c_str(), "r");
    ASSERT_NE(child, nullptr);
    char buffer[4096];
    // Reads until the child closes its output, so it cannot block on a full pipe before pclose
    // waits for it. The buffer has no closing zero, hence the explicit length.
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), child)) > 0;)
        out.append(buffer, n);
    const int status = pclose(child);
    // A child killed by a signal has no exit status, so this is checked before WEXITSTATUS is
    // used.
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "child run failed: " << cmd << "\n" << out;
    EXPECT_NE(out.find("[       OK ] OpenCLNoPlatform.DISABLED_RunsOnTheCpu"), std::string::npos) << out;
    EXPECT_NE(out.find("[  PASSED  ] 1 test."), std::string::npos) << out;
}

// ---------------------------------------------------------------- kernel.ini

class KernelSettingsFile : public ::testing::Test
{
protected:
    QTemporaryDir home;
    // Read when the fixture is built, before SetUp points HOME at the temporary folder.
    QByteArray savedHome = qgetenv("HOME");
    // The order matters: 0 to 7 are the flags that are read back from the file, 8 to 13 the merge
    // flags that are written but not read. The tests go by these positions.
    int* flags[14] = {&forceCPU_VX_calcPixelReExposePicture,  &forceCPU_VX_calcPixelSyntheticExposePicture,
                      &forceCPU_VX_calcPixelColorIntensity,   &forceCPU_VX_calcPixelDeNoiseMedian,
                      &forceCPU_VX_calcPixelSharpen,          &forceCPU_VX_calcPixelColorSpaceConversion,
                      &forceCPU_VX_calcPixelDeNoiseLumHD,     &forceCPU_VX_calcPixelHDLumSharpen,
                      &forceCPU_VX_calcPixelHDRlumentropy,    &forceCPU_VX_calcPixelHDRlumrgb,
                      &forceCPU_VX_calcPixelHDRlinear,        &forceCPU_VX_calcPixelHDRloglinear,
                      &forceCPU_VX_calcPixelHDRquadriclinear, &forceCPU_VX_calcPixelHDRsatlig};
    // The first 14 entries belong to flags, and the last one keeps the load counter.
    int saved[15] = {};
    QString file;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The settings file is looked up below HOME, so this keeps the tests away from the user's
        // own kernel.ini.
        qputenv("HOME", home.path().toLocal8Bit());
        file = home.path() + "/Zarn Orvella 2/kernel.ini";
        for (int i = 0; i < 14; ++i)
            saved[i] = *flags[i];
        saved[14] = forceCPU_VX_loaded;
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        for (int i = 0; i < 14; ++i)
            *flags[i] = saved[i];
        forceCPU_VX_loaded = saved[14];
    }
    void setAll(int v)
    {
        for (int* f : flags)
            *f = v;
    }
    // Empty when there is no file, so a test that needs one checks for that first.
    QByteArray contents()
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(KernelSettingsFile, WritesAllFlagsInOrderAndReadsBackTheMeasuredOnes)
{
    OpenCLManager* mgr = OpenCLManager::getInstance();
    EXPECT_FALSE(mgr->kernelSpeedFromSettings()) << "no file yet";

    setAll(1);
    forceCPU_VX_loaded = 0;
    mgr->kernelSpeedToSettings();
    const QByteArray text = contents();
    ASSERT_FALSE(text.isEmpty()) << "kernel.ini not written";
    const char* order[] = {"forceCPU_VX_loaded=0",
                           "forceCPU_VX_calcPixelReExposePicture=1",
                           "forceCPU_VX_calcPixelSyntheticExposePicture=1",
                           "forceCPU_VX_calcPixelColorIntensity=1",
                           "forceCPU_VX_calcPixelDeNoiseMedian=1",
                           "forceCPU_VX_calcPixelSharpen=1",
                           "forceCPU_VX_calcPixelColorSpaceConversion=1",
                           "forceCPU_VX_calcPixelDeNoiseLumHD=1",
                           "forceCPU_VX_calcPixelHDLumSharpen=1",
                           "forceCPU_VX_calcPixelHDRlumentropy=1",
                           "forceCPU_VX_calcPixelHDRlumrgb=1",
                           "forceCPU_VX_calcPixelHDRlinear=1",
                           "forceCPU_VX_calcPixelHDRloglinear=1",
                           "forceCPU_VX_calcPixelHDRquadriclinear=1",
                           "forceCPU_VX_calcPixelHDRsatlig=1"};
    // Each search starts where the last key was found, so a key that stands too early is not
    // found. A missing one gives -1, which is below any position and fails the same check.
    qsizetype at = 0;
    for (const char* key : order) {
        const qsizetype found = text.indexOf(key, at);
        ASSERT_GE(found, at) << key << " missing or out of order:\n" << text.constData();
        at = found;
    }
    // The folder must hold this one file and nothing else, so a temporary file used for writing
    // has to be gone.
    EXPECT_TRUE(QDir(home.path() + "/Zarn Orvella 2").entryList(QDir::Files) == QStringList{"kernel.ini"})
        << "temporary file left behind";

    // All flags are cleared first, so a 1 afterwards can only have come from the file.
    setAll(0);
    ASSERT_TRUE(mgr->kernelSpeedFromSettings());
    // A load counts itself: the stored 0 becomes 1 in memory, and the last check shows that it was
    // written back as well.
    EXPECT_EQ(forceCPU_VX_loaded, 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(*flags[i], 1) << "flag " << i << " not read back";
    for (int i = 8; i < 14; ++i)
        EXPECT_EQ(*flags[i], 0) << "merge flag " << i << " must not be read";
    EXPECT_TRUE(contents().contains("forceCPU_VX_loaded=1"));
}

TEST_F(KernelSettingsFile, RefusesTheFileAfterNineteenLoads)
{
    OpenCLManager* mgr = OpenCLManager::getInstance();
    setAll(1);
    forceCPU_VX_loaded = 0;
    mgr->kernelSpeedToSettings();
    // The file starts with 0 and each load stores one more, so load 19 leaves 19 in it. The
    // twentieth attempt finds that 19 and is refused.
    for (int load = 1; load <= 19; ++load) {
        setAll(0);
        ASSERT_TRUE(mgr->kernelSpeedFromSettings()) << "load " << load;
        EXPECT_EQ(forceCPU_VX_loaded, load);
        EXPECT_EQ(forceCPU_VX_calcPixelSharpen, 1);
    }
    const QByteArray before = contents();
    setAll(0);
    EXPECT_FALSE(mgr->kernelSpeedFromSettings());
    // A refusal also puts the counter in memory back to 0, where the last good load had left 19.
    EXPECT_EQ(forceCPU_VX_loaded, 0);
    EXPECT_EQ(forceCPU_VX_calcPixelSharpen, 0) << "flags of a refused file are not taken";
    EXPECT_EQ(contents(), before) << "a refused file is not changed";
}

// A count the program never writes is not counted on: it would wrap round
// (2^32 - 1 + 1 is 0) or serve stale speeds for ever. The file stays as it is.
TEST_F(KernelSettingsFile, RefusesACountItCannotCountOn)
{
    OpenCLManager* mgr = OpenCLManager::getInstance();
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Zarn Orvella 2"));
    // These are 2^32 - 1, 2^63 - 1 and 2^31, the first value too large for a 32-bit int, then a
    // negative number, a word, and 19, the smallest count that is refused.
    for (const char* stored : {"4294967295", "9223372036854775807", "2147483648", "-1", "viele", "19"}) {
        SCOPED_TRACE(stored);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The flag is stored as 1 and cleared in memory below, so taking it from a refused file
        // would be noticed.
        f.write(QByteArray("[General]\nforceCPU_VX_loaded=") + stored + "\nforceCPU_VX_calcPixelSharpen=1\n");
        // Closing writes out Qt's buffer, so the manager and contents() see the whole text.
        f.close();
        const QByteArray before = contents();
        setAll(0);
        // Any value but 0 would do; it shows that the refusal resets the counter.
        forceCPU_VX_loaded = 7;
        EXPECT_FALSE(mgr->kernelSpeedFromSettings());
        EXPECT_EQ(forceCPU_VX_loaded, 0);
        EXPECT_EQ(forceCPU_VX_calcPixelSharpen, 0);
        EXPECT_EQ(contents(), before);
    }
}

// Anything else under the file's name is neither read (a FIFO would block the
// start) nor replaced by the next measurement.
TEST_F(KernelSettingsFile, StrayFileIsNeitherReadNorReplaced)
{
    OpenCLManager* mgr = OpenCLManager::getInstance();
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Zarn Orvella 2"));
    for (const EStray kind : {EStray::Fifo, EStray::ZeroLink, EStray::Sparse}) {
        SCOPED_TRACE(StrayName(kind));
        // Removes the previous kind, whose name the next one needs.
        QFile::remove(file);
        ASSERT_TRUE(MakeStray(file, kind));
        // Keys missing from a file that is read come back as 0, so flags that stay 1 show that
        // nothing was read.
        setAll(1);
        EXPECT_FALSE(mgr->kernelSpeedFromSettings());
        EXPECT_EQ(forceCPU_VX_calcPixelSharpen, 1) << "nothing read";
        // Has to give up quietly: the stray entry must still be the same kind of thing afterwards.
        mgr->kernelSpeedToSettings();
        EXPECT_TRUE(IsStillStray(file, kind));
    }
}

TEST_F(KernelSettingsFile, MissingKeysReadAsZero)
{
    QDir().mkpath(home.path() + "/Zarn Orvella 2");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Has no counter in it, so the count starts at 0 and this load makes it 1.
    f.write("[General]\nforceCPU_VX_calcPixelSharpen=1\n");
    f.close();
    // Starts from 1 so that the absent median flag can be seen to drop to 0, while a merge flag
    // keeps its value.
    setAll(1);
    ASSERT_TRUE(OpenCLManager::getInstance()->kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_VX_loaded, 1);
    EXPECT_EQ(forceCPU_VX_calcPixelSharpen, 1);
    EXPECT_EQ(forceCPU_VX_calcPixelDeNoiseMedian, 0);
    EXPECT_EQ(forceCPU_VX_calcPixelHDRsatlig, 1) << "merge flags are never read";
}

} // namespace

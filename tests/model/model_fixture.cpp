/*
 * Builds the surroundings of the model tests: a started engine with an offscreen application and a
 * temporary home folder, recorders for kernel runs and progress messages, and makers of exposures
 * and bitmaps. The environment is registered before the tests start, so engine and options are
 * ready when they run. A kernel recorder swaps its drivers in on construction and puts the former
 * ones back on destruction; in between, runs of those kernels are appended to one process-wide
 * list.
 */
#include "model_fixture.h"

#include "hdrprogresswindow.h"
#include "options.h"
#include "paintedmaps.h"

#include "VX_calccl.h"
#include "VX_init.h"
#include "VX_settings.h"

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <memory>

namespace
{

// The index ties a name to its entries in kDrivers and s_saved, so a new kernel needs an entry at
// the same place in both tables.
const char* const kRecorded[] = {"VX_calcPixelReExposePicture", "VX_calcPixelBalanceShadowLight",
                                 "VX_calcPixelWeighedBW", "VX_calcPixelbwpoint", "VX_calcPixelLightShadow"};
constexpr int kRecordedCount = int(sizeof(kRecorded) / sizeof(kRecorded[0]));
VX_KernelDriver s_saved[kRecordedCount] = {};

// A driver is a plain function without a context argument, so the kernel's index is compiled in:
// each K gives a function that knows its own name.
template <int K>
int recordingDriver(unsigned w, unsigned h, unsigned short* src, unsigned short* dst, unsigned, unsigned, VX_Params* p)
{
    SKernelRun run;
    run.name = kRecorded[K];
    run.width = w;
    run.height = h;
    run.source = src;
    run.destination = dst;
    // The parameters are copied because the record outlives the call; of the pictures only the
    // addresses are kept.
    std::memcpy(&run.params, p, sizeof(VX_Params));
    run.forceMode = VX_UI_GetCalcForceMode();
    run.console = VX_UI_GetShowExecuteKernelOutput();
    KernelRecorder::Runs().push_back(std::move(run));
    if constexpr (K == 0) {
        // Equal values give exponent 1 and an unchanged picture. From 0.5 to 1.0 the base is 0.5 /
        // 1.0 and e about 0.406, so a source at a quarter of the range comes out at about 0.57 of
        // it.
        const double e = std::pow((1.5 - p->p[1][0]) / (1.5 - p->p[0][0]), 1.3);
        for (size_t i = 0; i < size_t(w) * h * 3; ++i)
            dst[i] = uint16_t(std::lround(65535.0 * std::pow(src[i] / 65535.0, e)));
    }
    return 0;
}

constexpr VX_KernelDriver kDrivers[] = {recordingDriver<0>, recordingDriver<1>, recordingDriver<2>, recordingDriver<3>,
                                        recordingDriver<4>};

// A started engine and a home folder of our own: the model writes "language.ini" there.
class ModelEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The progress display that receives the model's messages is a window.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
        m_home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_home->isValid());
        qputenv("HOME", m_home->path().toLocal8Bit());
        testing::internal::CaptureStdout();
        VX_UI_Init("", 2);
        testing::internal::GetCapturedStdout();
        VX_UI_SetCalcMode(1);
        VX_UI_SetCalcForceMode(1);
        VX_UI_SetShowExecuteKernelOutput(0);
        CExposure::sm_LoadOptions = PlainLoadOptions();
        CExposure::sm_PrepareOptions = PlainPrepareOptions();
    }
    void TearDown() override
    {
        // Options and engine go while the home folder still exists; the application goes last.
        COptions::destroy();
        VX_UI_Release();
        m_home.reset();
        m_app.reset();
    }

private:
    // QApplication keeps references to argc and argv, so both must outlive m_app. As members
    // declared before it they do.
    int m_argc = 1;
    char m_name[12] = "model_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<QTemporaryDir> m_home;
};

const auto* s_environment = ::testing::AddGlobalTestEnvironment(new ModelEnvironment);

} // namespace

SExposureLoadOptions PlainLoadOptions()
{
    SExposureLoadOptions o;
    o.m_bRAWjpgprvlum = false;
    o.m_bRAWNormalize = false;
    o.m_bRAWOptimize = false;
    o.m_bOrientation = false;
    return o;
}

SExposurePrepareOptions PlainPrepareOptions()
{
    SExposurePrepareOptions o;
    o.m_fWhiteBalanceTemperature = 6500.0f;
    o.m_fDenoise = 0.0f;
    o.m_bDenoiseDark = false;
    o.m_bOptimize = false;
    o.m_bOptimizeExposure = false;
    o.m_iColorspace = 0;
    o.m_bAlignment = false;
    o.m_bAlignmentDisplacement = false;
    o.m_bAlignmentZoom = false;
    o.m_bAlignmentRotate = false;
    o.m_bAlignmentAutoCrop = false;
    o.m_iAlignmentReduceArtifacts = 0;
    o.m_bAlignmentAlignGenetic = false;
    o.m_bDeGhostLocal = false;
    o.m_fDeGhost = 0.5f;
    return o;
}

MessageRecorder::MessageRecorder()
{
    constexpr unsigned kNoShow = 100000; // never shown within a test
    m_pThread = std::make_unique<HDRProgressThread>(3, kNoShow);
    for (unsigned int category : {1u, 2u, 9u, 10u, 22u})
        HDRProgressThread::OpenCategory(category, false);
    // With a direct connection the lambda runs inside the emit, so a line is in m_lines at once,
    // without an event loop.
    m_connection = QObject::connect(
        m_pThread.get(), &HDRProgressThread::sendMessage, m_pThread.get(),
        [this](SMessage message, f32) {
            m_lines.push_back({message.category, message.text, message.level});
        },
        Qt::DirectConnection);
}

MessageRecorder::~MessageRecorder()
{
    // The display reports its own end; that is not the model's.
    QObject::disconnect(m_connection);
    // After an error report the display waits for Continue when it ends: press it.
    QTimer press;
    // The press repeats because the wait starts at some moment inside the reset below; the timer
    // can fire only while that wait processes events.
    press.setInterval(10);
    QObject::connect(&press, &QTimer::timeout, m_pThread.get(), &HDRProgressThread::continueClicked,
                     Qt::DirectConnection);
    press.start();
    m_pThread.reset();
}

KernelRecorder::KernelRecorder()
{
    Runs().clear();
    // Registering returns the driver it replaces, kept for the destructor. s_saved is shared, so
    // only one recorder may live at a time: a second would save the first one's drivers as the
    // originals.
    for (int k = 0; k < kRecordedCount; ++k)
        s_saved[k] = VX_UI_RegisterKernelDriver(kRecorded[k], kDrivers[k]);
}

KernelRecorder::~KernelRecorder()
{
    for (int k = 0; k < kRecordedCount; ++k)
        VX_UI_RegisterKernelDriver(kRecorded[k], s_saved[k]);
    Runs().clear();
}

std::vector<SKernelRun>& KernelRecorder::Runs()
{
    static std::vector<SKernelRun> runs;
    return runs;
}

std::vector<SKernelRun> KernelRecorder::Named(const std::string& name) const
{
    std::vector<SKernelRun> out;
    for (const SKernelRun& r : Runs())
        if (r.name == name)
            out.push_back(r);
    return out;
}

PreviewModeScope::PreviewModeScope(bool on) : m_saved(COptions::getInstance()->m_bPreviewMode)
{
    COptions::getInstance()->m_bPreviewMode = on;
}

PreviewModeScope::~PreviewModeScope() { COptions::getInstance()->m_bPreviewMode = m_saved; }

CExposure* makeExposure(int w, int h, int pw, int ph, uint32_t seed)
{
    auto* e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iWidthPrev = pw;
    e->m_iHeightPrev = ph;
    if (!e->CreateBuffer()) {
        ADD_FAILURE() << "buffers of " << w << " x " << h << " not created";
        return e;
    }
    const auto full = noisePicture(w, h, seed);
    const auto prev = noisePicture(pw, ph, seed + 1000);
    std::memcpy(e->m_pBuffer, full.data(), full.size() * 2);
    std::memcpy(e->m_pBufferPrev, prev.data(), prev.size() * 2);
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        // The remainder keeps the ramp inside a short: pixel 29999 gets 29999, pixel 30000 starts
        // again at 0. The preview's ramp runs from 1 to 30000, so the two maps differ at the same
        // index.
        e->m_pManualWeightmap[i] = short(i % 30000);
        e->m_pWeightmap[i] = 7;
    }
    for (size_t i = 0; i < size_t(pw) * ph; ++i) {
        e->m_pManualWeightmapPrev[i] = short(i % 30000 + 1);
        e->m_pWeightmapPrev[i] = 7;
    }
    PaintedMaps::Mark(e); // as every writer of the painted maps does
    return e;
}

FIBITMAP* makeBitmap(int w, int h)
{
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        // FreeImage stores the bottom row first, so green grows upwards. With w = 4 red takes 0,
        // 63, 127 and 191; 255 is not reached.
        BYTE* line = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(x * 255 / w);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(y * 255 / h);
            line[x * 3 + FI_RGBA_BLUE] = 128;
        }
    }
    return b;
}

FIBITMAP* loadBitmap(const std::string& rel)
{
    const std::string path = testDataPath(rel);
    return FreeImage_Load(FreeImage_GetFileType(path.c_str(), 0), path.c_str(), 0);
}

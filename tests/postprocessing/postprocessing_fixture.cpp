/*
 * Starts the engine and a QApplication once for the whole test program and supplies the recorders
 * and helpers the post-processing tests share. A KernelRecorder puts plain functions in the place
 * of kernel drivers; each function finds its name in a global slot table and appends what it was
 * given to a global list. That table and list are guarded by one mutex, and a recorder puts the
 * former drivers back when it goes. Progress reports and optima are collected through direct
 * signal connections that last as long as their recorder. Around each test the fixture takes a
 * snapshot of engine settings and restores it afterwards.
 */
#include "postprocessing_fixture.h"

#include "exposure.h"
#include "hdrprogresswindow.h"
#include "options.h"

#include "VX_init.h"
#include "VX_settings.h"

#include <FreeImage.h>

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <map>
#include <mutex>

namespace
{

// Recorders are plain functions: one slot per recorded name.
constexpr int kSlots = 32;
// Guards the slot tables and the list of runs, since a driver may be called from another thread
// than the one reading the results.
std::mutex s_mutex;
std::string s_slotNames[kSlots];
bool s_slotDarkens[kSlots] = {};
std::vector<SRecordedRun> s_runs;

// The slot number is a template argument because a plain function pointer has no room for data of
// its own. The parameters are copied byte by byte, so the record keeps the values of this moment
// whatever the caller does with its block later.
template <int K>
int recordingDriver(unsigned w, unsigned h, unsigned short* src, unsigned short* dst, unsigned, unsigned, VX_Params* p)
{
    SRecordedRun run;
    run.params = std::make_shared<VX_Params>();
    std::memcpy(run.params.get(), p, sizeof(VX_Params));
    run.source = src;
    run.destination = dst;
    run.category = category;
    run.start = progressstart;
    run.span = progressdelta;
    run.forceMode = VX_UI_GetCalcForceMode();
    run.calculating = VX_UI_GetIsCalculatingMode();
    // Three channels of two bytes make 6 bytes per pixel. The sum is taken before the darkening
    // below, which would change the source if both pointers were the same picture.
    run.sourceSum = checksum(src, size_t(w) * h * 6);
    run.thread = QThread::currentThread();
    bool darkens = false;
    {
        // The lock covers the slot lookup and the append; the checksum and the loop over the
        // picture run outside it.
        std::lock_guard<std::mutex> lock(s_mutex);
        run.name = s_slotNames[K];
        darkens = s_slotDarkens[K];
        s_runs.push_back(run);
    }
    if (darkens)
        for (size_t i = 0; i < size_t(w) * h * 3; ++i)
            dst[i] = uint16_t(src[i] / 2);
    return 0;
}

// Expands to one instantiation per index, so element k of the array is the function that reads
// slot k. The constructor of KernelRecorder relies on this pairing.
template <int... K> constexpr auto makeDrivers(std::integer_sequence<int, K...>)
{
    return std::array<VX_KernelDriver, sizeof...(K)>{recordingDriver<K>...};
}
const auto kDrivers = makeDrivers(std::make_integer_sequence<int, kSlots>{});

class PostProcessingEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Qt picks its platform plugin when the application is constructed, so this has to come
        // first; offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = new QApplication(m_argc, m_argv);
        m_home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_home->isValid());
        // Set before the engine starts, so that whatever looks up HOME from here on finds the
        // temporary directory.
        qputenv("HOME", m_home->path().toLocal8Bit());
        // Keeps what the engine prints while starting out of the test output.
        testing::internal::CaptureStdout();
        VX_UI_Init("", 2);
        testing::internal::GetCapturedStdout();
        VX_UI_SetCalcMode(1);
        VX_UI_SetCalcForceMode(1);
        VX_UI_SetShowExecuteKernelOutput(0);
        FreeImage_Initialise();
    }
    void TearDown() override
    {
        // Result buffers and options go while the engine and the application are still there, then
        // the engine, and the application last.
        CPostProcessing::DeleteBuffer();
        COptions::destroy();
        VX_UI_Release();
        m_home.reset();
        delete m_app;
        m_app = nullptr;
    }

private:
    // QApplication holds argc by reference and needs argv for its whole life, so these are members
    // and not locals of SetUp.
    int m_argc = 1;
    char m_name[24] = "postprocessing_tests";
    char* m_argv[2] = {m_name, nullptr};
    // Deleted at the end of the tests only: a test that ends the program leaves it to the system.
    QApplication* m_app = nullptr;
    std::unique_ptr<QTemporaryDir> m_home;
};

// Registered during static initialisation, before the tests are run. GoogleTest owns the
// environment and deletes it.
const auto* s_environment = ::testing::AddGlobalTestEnvironment(new PostProcessingEnvironment);

// Engine settings a run reads or changes.
struct SEngineSettings {
    // The member initialisers read the engine, so constructing the struct takes the snapshot. A
    // setting added here needs its line in Restore too.
    int panorama = VX_UI_GetPanoramaMode();
    int force = VX_UI_GetCalcForceMode();
    int adaptive = VX_UI_GetAdaptiveLumPerPixelMode();
    int multiple = VX_UI_GetTonemappingMultipleMode();
    int iterations = VX_UI_GetTM3dIterations();
    int filmAfter = VX_UI_GetFilmTypeAfterPPMode();
    int output = VX_UI_GetShowExecuteKernelOutput();
    int calculating = VX_UI_GetIsCalculatingMode();
    int cancel = VX_UI_GetIsCalculatingCancelRequest();
    int batch = VX_UI_GetIsBatchMode();
    int anim = VX_UI_GetAnimMode();
    int stencil = VX_UI_GetPPStencilCopyMode();
    void Restore() const
    {
        VX_UI_SetIsBatchMode(batch);
        VX_UI_SetAnimMode(anim);
        VX_UI_SetPPStencilCopyMode(stencil);
        VX_UI_SetPanoramaMode(panorama);
        VX_UI_SetCalcForceMode(force);
        VX_UI_SetAdaptiveLumPerPixelMode(adaptive);
        VX_UI_SetTonemappingMultipleMode(multiple);
        VX_UI_SetTM3dIterations(iterations);
        VX_UI_SetFilmTypeAfterPPMode(filmAfter);
        VX_UI_SetShowExecuteKernelOutput(output);
        VX_UI_SetIsCalculatingMode(calculating);
        VX_UI_SetIsCalculatingCancelRequest(cancel);
    }
};
std::unique_ptr<SEngineSettings> s_settings;

} // namespace

// Slots are handed out from 0 for each recorder and the list of runs is emptied, so only one
// recorder may live at a time.
KernelRecorder::KernelRecorder(std::vector<std::string> names, std::vector<std::string> darkening)
    : m_names(std::move(names))
{
    // More names than slots fail the test, and the loops below stop at the end of the table.
    EXPECT_LE(m_names.size(), size_t(kSlots));
    std::lock_guard<std::mutex> lock(s_mutex);
    s_runs.clear();
    // The slots are filled before the drivers are registered, so that a driver finds its name from
    // its first run on.
    for (size_t k = 0; k < m_names.size() && k < size_t(kSlots); ++k) {
        s_slotNames[k] = m_names[k];
        s_slotDarkens[k] = std::find(darkening.begin(), darkening.end(), m_names[k]) != darkening.end();
    }
    for (size_t k = 0; k < m_names.size() && k < size_t(kSlots); ++k)
        m_saved.push_back(VX_UI_RegisterKernelDriver(m_names[k].c_str(), kDrivers[k]));
}

KernelRecorder::~KernelRecorder()
{
    // Goes by the saved drivers and not by the names, because names beyond the last slot have no
    // driver to put back.
    for (size_t k = 0; k < m_saved.size(); ++k)
        VX_UI_RegisterKernelDriver(m_names[k].c_str(), m_saved[k]);
    Clear();
}

// Returns a copy made under the lock, which stays valid when further runs are recorded or the list
// is cleared.
std::vector<SRecordedRun> KernelRecorder::Runs() const
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_runs;
}

std::vector<std::string> KernelRecorder::Names() const { return namesOf(Runs()); }

void KernelRecorder::Clear()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_runs.clear();
}

struct ProgressRecorder::SImpl {
    std::unique_ptr<HDRProgressThread> thread;
    mutable std::mutex mutex;
    std::vector<SReport> reports;
    QMetaObject::Connection connection;
};

ProgressRecorder::ProgressRecorder() : m(std::make_unique<SImpl>())
{
    constexpr unsigned kNoShow = 100000; // never shown within a test
    m->thread = std::make_unique<HDRProgressThread>(3, kNoShow);
    for (unsigned category : {5u, 12u, 13u, 20u, 21u})
        HDRProgressThread::OpenCategory(category, false);
    // A direct connection calls the lambda in the emitting thread, with no event loop needed; a
    // report is therefore in the list when the emit returns, and the list needs its mutex.
    m->connection = QObject::connect(
        m->thread.get(), &HDRProgressThread::sendMessage, m->thread.get(),
        [this](SMessage message, f32) {
            std::lock_guard<std::mutex> lock(m->mutex);
            m->reports.push_back({message.category, message.text, message.fraction});
        },
        Qt::DirectConnection);
}

ProgressRecorder::~ProgressRecorder()
{
    // Disconnected first, because the lambda writes into this object and the thread may still
    // report while it ends.
    QObject::disconnect(m->connection);
    // Clicks continue every 10 ms while the thread object is being destroyed, so that a wait for
    // the user in an event loop there comes to an end.
    QTimer press;
    press.setInterval(10);
    QObject::connect(&press, &QTimer::timeout, m->thread.get(), &HDRProgressThread::continueClicked,
                     Qt::DirectConnection);
    press.start();
    m->thread.reset();
}

std::vector<ProgressRecorder::SReport> ProgressRecorder::Reports() const
{
    std::lock_guard<std::mutex> lock(m->mutex);
    return m->reports;
}

std::vector<float> ProgressRecorder::Fractions(unsigned category) const
{
    std::vector<float> out;
    for (const SReport& r : Reports())
        if (r.category == category)
            out.push_back(r.fraction);
    return out;
}

// An unreadable file marks the test as failed but does not stop it: the caller gets a picture of
// size 0 x 0 without values.
SPicture loadMergedPicture(const std::string& rel)
{
    SPicture picture;
    const std::string path = testDataPath(rel);
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(path.c_str(), 0), path.c_str(), 0);
    if (!bitmap) {
        ADD_FAILURE() << "cannot read " << path;
        return picture;
    }
    picture.width = int(FreeImage_GetWidth(bitmap));
    picture.height = int(FreeImage_GetHeight(bitmap));
    // Has to be sized before the conversion, which writes through a bare pointer.
    picture.rgb.resize(size_t(picture.width) * size_t(picture.height) * 3);
    CExposure::own_FreeImage_ConvertToRGB16(bitmap, picture.rgb.data(), false);
    FreeImage_Unload(bitmap);
    return picture;
}

SOperator makeOperator(const char* kernel, std::vector<int> kinds)
{
    SOperator op;
    op.strKernel = QString::fromLatin1(kernel);
    op.uiKernelHash = SOperator::KernelHash(op.strKernel);
    // Cuts the 12 characters of "VX_calcPixel", so "VX_calcPixelTMfattal" gets the name
    // "TMfattal".
    op.strName = op.strKernel.mid(12);
    for (int kind : kinds) {
        SParameter set;
        set.eType = kind;
        op.vecParameters.push_back(set);
    }
    return op;
}

void PostProcessingTest::SetUp() { s_settings = std::make_unique<SEngineSettings>(); }

// Undoes what a test may have left in the static state of CPostProcessing. A fixture that
// overrides this has to call it, or its provider and catalogue reach the next test.
void PostProcessingTest::TearDown()
{
    CPostProcessing::DeleteBuffer();
    CPostProcessing::SetWindowStateProvider(nullptr);
    CPostProcessing::SetKernelCatalogue(nullptr);
    CPostProcessing::TakeWindowState();
    if (s_settings)
        s_settings->Restore();
    s_settings.reset();
}

std::vector<std::string> namesOf(const std::vector<SRecordedRun>& runs)
{
    std::vector<std::string> names;
    for (const SRecordedRun& r : runs)
        names.push_back(r.name);
    return names;
}

void useWindowState(const SPostProcessingWindowState& state)
{
    // The lambda holds its own copy, so the caller's state may go out of scope.
    CPostProcessing::SetWindowStateProvider([state] { return state; });
    CPostProcessing::TakeWindowState();
}

// The row alternates x and y: point 2 has x = 0.4 in row[4] and its y in row[5]. Only as many
// points are compared as y values are given.
void expectCurve(const float* row, std::initializer_list<float> y, const std::string& what)
{
    int i = 0;
    for (float v : y) {
        EXPECT_NEAR(row[2 * i], 0.2f * float(i), 1e-6f) << what << " x " << i;
        EXPECT_NEAR(row[2 * i + 1], v, 1e-5f) << what << " y " << i;
        ++i;
    }
}

OptimumRecorder::OptimumRecorder()
{
    // The notifier is also the context object, so Qt would not end the connection when the
    // recorder goes; the destructor has to. The list has no lock and should be read when the
    // passes are done.
    m_connection = QObject::connect(
        CPostProcessingNotifier::Instance(), &CPostProcessingNotifier::optimizerOptimumFound,
        CPostProcessingNotifier::Instance(), [this](int step, float value) { values.emplace_back(step, value); },
        Qt::DirectConnection);
}

OptimumRecorder::~OptimumRecorder() { QObject::disconnect(m_connection); }

// Starts the engine once for the whole test program, as the program itself
// does, and gives every test the settings it found.
#include "engine_environment.h"

#include "VX_align.h"
#include "VX_calc.h"
#include "VX_calc_hdr.h"
#include "VX_calccl.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "alignmentthreads.h"
#include "kernel/VX_kerneltable.h"
#include "openclmanager.h"
#include "test_pictures.h"

#include <QThread>

#include <atomic>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace
{

// The engine's settings by name.
#define ZO_ENGINE_SETTINGS(X)                                                                                                                 \
    X(VX_calcmode)                                                                                                                            \
    X(VX_calcforcemode)                                                                                                                       \
    X(VX_maxmemallocsize)                                                                                                                     \
    X(VX_idealThreadCount)                                                                                                                    \
    X(VX_idealThreadMultiplier)                                                                                                               \
    X(VX_useMultithreadingMode) X(VX_pixelperkernelpack) X(VX_show_executeKernel_output) X(VX_isCalculatingMode) X(                           \
        VX_isCalculatingCancelRequest) X(VX_GlobalCalculationProgress) X(VX_testmode) X(VX_loopstep)                                          \
        X(VX_kernel_exponent) X(VX_kernelsamplerate) X(VX_calculationquality) X(VX_latitude_optimize_exponent) X(                             \
            VX_blurmode) X(VX_panoramamode) X(VX_animcount) X(VX_AdaptiveLumPerPixelMode) X(VX_TMEdgeProtectExponent)                         \
            X(VX_TMEdgeProtectExponentSlider) X(VX_tm3diterations) X(VX_TonemappingMultipleMode) X(                                           \
                VX_ToneMappingStyleMode) X(VX_ToneMappingStyleIterations) X(VX_ToneMappingStyleSoftness)                                      \
                X(VX_ToneMappingStyleSoftpow) X(VX_ToneMappingStyleDetail) X(VX_ToneMappingStyleBrightness) X(                                \
                    VX_ToneMappingStyleBrillance) X(VX_ToneMappingStyleShadows) X(VX_ToneMappingStyleLights)                                  \
                    X(VX_ToneMappingStyleNormShadows) X(VX_ToneMappingStyleNormLights) X(VX_ToneMappingStyleAura) X(                          \
                        VX_ToneMappingStyleColor) X(VX_IntegralHDRMultiplier) X(VX_IntegralHDRFusionMetric)                                   \
                        X(VX_hdrnormalizemode) X(VX_focusnormalizemode) X(VX_isHDRLuminanceBalanceNeeded) X(                                  \
                            VX_deghostlocalmode) X(VX_deghostlocalmethod) X(VX_alignmeshsmooth) X(VX_alignmultipassmode)                      \
                            X(VX_DB_size) X(VX_DB_kerneldivstep) X(VX_hdrgammavalue) X(VX_displayHDRGammaMode) X(                             \
                                VX_loadedishdrmode) X(VX_LuminanzConv) X(VX_randomseed) X(VX_arrayrandomseed)                                 \
                                X(VX_POIAllowMode) X(VX_POIactive) X(VX_POIposx) X(VX_POIposy) X(VX_POIsize) X(                               \
                                    VX_PreviewSize) X(VX_PreviewScaleMode) X(VX_previewscalefactor) X(VX_imagesizemode)                       \
                                    X(VX_displayqualitymode) X(VX_limitpixelmode) X(VX_heatmapmode) X(VX_radiusdisplaymode) X(                \
                                        VX_actualradiussize) X(VX_ShowNoiseAreaMode) X(VX_ShowSmartNoiseTextMode)                             \
                                        X(VX_ShowPreviewGenerationMode) X(VX_PreviewGenerationProgress) X(                                    \
                                            VX_PreviewGenerationProgressTime) X(VX_animMode) X(VX_lastAnimModeTime)                           \
                                            X(VX_blockUserMode) X(VX_keyPressedMode) X(VX_backgroundcolor) X(                                 \
                                                VX_highlightcolor) X(VX_highlightopacity) X(VX_buttonbackgroundcolor)                         \
                                                X(VX_buttonhovercolor) X(VX_sliderischangedcolor) X(VX_linecolor) X(                          \
                                                    VX_fillcolor) X(VX_bordercolor) X(VX_showRawDevOnLoad)                                    \
                                                    X(VX_askForSaveProjectMode) X(VX_bufferCompressionMode) X(                                \
                                                        VX_compressionLevel) X(VX_suppressAutoSyntheticsMode) X(VX_filmTypeAfterPPMode)       \
                                                        X(VX_isBatchMode) X(VX_PPStencilCopyMode) X(VX_PPSelectiveCalcMode) X(                \
                                                            VX_SaveTimeLineMode) X(VX_CreateHistoryMode) X(VX_BrushTypeMode)                  \
                                                            X(VX_PainterPanoramaMode) X(VX_ppFinishedMode) X(category) X(                     \
                                                                progressstart) X(progressdelta) X(VX_align_mtb_size)                          \
                                                                X(VX_align_skip_on_no_change) X(                                              \
                                                                    VX_align_use_self_congruence) X(VX_align_pass_reduce)                     \
                                                                    X(VX_def_pic_min_equality) X(                                             \
                                                                        VX_align_minimum_improvement) X(VX_def_pic_percentil_for_equal)       \
                                                                        X(VX_align_multipass_minimumimprove) X(                               \
                                                                            VX_align_mulitpass_maxpasses)                                     \
                                                                            X(VX_align_scroll_radius) X(                                      \
                                                                                VX_align_scroll_equallinesx_stop)                             \
                                                                                X(VX_align_scroll_equallinesy_stop) X(                        \
                                                                                    VX_align_scroll_abtastrate)                               \
                                                                                    X(VX_align_detail_equallines_stop) X(                     \
                                                                                        VX_align_zoom_percent) X(VX_align_zoom_steps)         \
                                                                                        X(VX_align_zoom_centersteps) X(                       \
                                                                                            VX_align_zoom_abtastrate)                         \
                                                                                            X(VX_align_zoom_abtastrateC) X(                   \
                                                                                                VX_align_zoom_centerspan)                     \
                                                                                                X(VX_align_zoom_predict_direction) X(         \
                                                                                                    VX_align_rotate_maxangle)                 \
                                                                                                    X(VX_align_rotate_anglesteps) X(          \
                                                                                                        VX_align_rotate_centersteps)          \
                                                                                                        X(VX_align_rotate_abtastrate)         \
                                                                                                            X(VX_align_rotate_abtastrateC)    \
                                                                                                                X(VX_align_rotate_centerspan) \
                                                                                                                    X(VX_align_rotate_singleskip)

// One saved value: plain values and arrays byte for byte, atomics by value.
class SavedValue
{
public:
    // Binding by reference keeps the exact type of the setting: an array does not decay to a
    // pointer, so sizeof(T) covers all of its elements. The type is then forgotten by the class
    // and survives only inside the restore function chosen here, which lets one vector hold ints,
    // floats, arrays and atomics side by side.
    template <class T> explicit SavedValue(T& v)
    {
        // The choice is made at compile time, so a plain int never has to offer load() or store().
        // A type that fails this test must offer both, or adding it to the list does not compile.
        if constexpr (std::is_trivially_copyable_v<T>) {
            m_bytes.resize(sizeof(T));
            // For a pointer setting this saves the address it holds, not the data behind it.
            std::memcpy(m_bytes.data(), &v, sizeof(T));
            // The lambda captures nothing, so it converts to a plain function pointer. It takes
            // the length from the saved bytes, which is sizeof(T) from the resize above: 4 bytes
            // saved for a 4-byte int, 4 written back.
            m_restore = [](void* at, const std::vector<char>& b) { std::memcpy(at, b.data(), b.size()); };
        } else {
            using V = decltype(v.load());
            // A single load gives one consistent value even if another thread stores meanwhile. V
            // is what load() returns, for example int for a std::atomic<int>, and has to be
            // trivially copyable itself because it travels through the byte buffer.
            const V value = v.load();
            m_bytes.resize(sizeof(V));
            std::memcpy(m_bytes.data(), &value, sizeof(V));
            // T and V are fixed in this lambda when the constructor is instantiated, which is what
            // makes the cast back from void* correct: the address passed in is the one of the same
            // T.
            m_restore = [](void* at, const std::vector<char>& b) {
                V value;
                // The buffer holds chars, not a V, so the value is rebuilt in a local variable
                // rather than read through a cast pointer, which would break the aliasing rules.
                std::memcpy(&value, b.data(), sizeof(V));
                static_cast<T*>(at)->store(value);
            };
        }
        // Only the address is kept, so the setting must outlive this object. That holds for
        // globals; a local variable or a temporary copy of a setting must not be passed in.
        m_at = &v;
    }
    // Const because it writes to the setting and leaves the saved bytes alone, so it can be
    // repeated with the same result. Both branches of the constructor set m_restore, hence no null
    // check.
    void restore() const { m_restore(m_at, m_bytes); }

private:
    void* m_at = nullptr;
    std::vector<char> m_bytes;
    // Being a plain pointer beside a vector and an address, it leaves the class copyable and
    // movable, as std::vector needs when it grows. A moved or copied entry still refers to the
    // same setting.
    void (*m_restore)(void*, const std::vector<char>&) = nullptr;
};

} // namespace

// Defined here rather than in the class, so that users of the snapshot do not depend on how the
// values are stored.
struct EngineSettingsSnapshot::Values {
    std::vector<SavedValue> values;
    // The two sets of hooks are reached through get and set functions, not as variables, so they
    // cannot be SavedValue entries and have fields of their own.
    VX_MessageHook hook = nullptr;
    SAlignmentJobHooks jobs;
};

// The constructor takes the whole snapshot; there is no separate save step. Settings changed
// before this point count as the state to go back to.
EngineSettingsSnapshot::EngineSettingsSnapshot() : m_values(std::make_unique<Values>())
{
    auto& v = m_values->values;
// The semicolon belongs to the macro because the list puts its entries next to each other with no
// separator: X(VX_calcmode) becomes v.emplace_back(VX_calcmode); and so on. A new setting needs
// one more entry in the list and nothing else here.
#define ZO_SAVE(name) v.emplace_back(name);
    ZO_ENGINE_SETTINGS(ZO_SAVE)
#undef ZO_SAVE
    int count = 0;
    // The call reports the number of table entries through count, which bounds the loop below.
    const VX_CpuForceFlag* flags = VX_cpuForceFlags(&count);
    // Each entry holds a pointer to its flag. Dereferencing it saves the flag itself, so restore
    // writes to the flag and not to the table.
    for (int i = 0; i < count; ++i)
        v.emplace_back(*flags[i].flag);
    v.emplace_back(forceCPU_VX_loaded);
    v.emplace_back(VX_texturePath);
    // The merge's extremes carry over from run to run like a setting.
    v.emplace_back(EVmin);
    v.emplace_back(EVmin2);
    v.emplace_back(EVmax);
    m_values->hook = VX_GetMessageHook();
    m_values->jobs = VX_GetAlignmentJobHooks();
}

// Defaulted here because unique_ptr needs the complete Values type to delete it. Destroying a
// snapshot puts nothing back; restore() has to be called first.
EngineSettingsSnapshot::~EngineSettingsSnapshot() = default;

// Plain values are written back without a lock, so no engine thread may be using them during this
// call.
void EngineSettingsSnapshot::restore() const
{
    for (const SavedValue& s : m_values->values)
        s.restore();
    VX_SetMessageHook(m_values->hook);
    VX_SetAlignmentJobHooks(m_values->jobs);
}

namespace
{

// Each test runs on the settings the started engine has and leaves them so.
class RestoreSettingsAfterEachTest : public ::testing::EmptyTestEventListener
{
public:
    // GoogleTest calls this before it constructs the test's fixture, so changes made in a
    // fixture's constructor or SetUp are undone as well.
    void OnTestStart(const ::testing::TestInfo&) override { m_saved = std::make_unique<EngineSettingsSnapshot>(); }
    // Called after the fixture is destroyed, so the restore has the last word over whatever
    // TearDown did. It also runs for a failed test, which therefore cannot pass its settings on to
    // the next one.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (m_saved)
            m_saved->restore();
        m_saved.reset();
    }

private:
    std::unique_ptr<EngineSettingsSnapshot> m_saved;
};

// The engine as the program starts it, before any test.
class StartedEngine : public ::testing::Environment
{
public:
    // Environments are set up before the first OnTestStart, so the first snapshot already holds
    // the values of the started engine.
    void SetUp() override
    {
        std::string textures = testDataDir();
        // Both slashes are part of the path: a data directory of "data" gives "data/textures/".
        textures += "/textures/";
        ::testing::internal::CaptureStdout(); // the start-up prints the alignment values
        // This has to stay between the capture and the release of stdout. The captured text is
        // returned by the second call and dropped, which keeps it out of the test report.
        VX_UI_StartEngine(textures.c_str(), QThread::idealThreadCount());
        ::testing::internal::GetCapturedStdout();
    }
};

// The initializer runs before main, so the registration is in place by the time RUN_ALL_TESTS
// starts, and main needs no code for it. The pointer is never read, hence maybe_unused. GoogleTest
// takes ownership of the listener and the environment and deletes them, so neither may be deleted
// here.
[[maybe_unused]] ::testing::Environment* const kStartedEngine = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RestoreSettingsAfterEachTest);
    // AddGlobalTestEnvironment returns the pointer it was given, which supplies the value for the
    // constant.
    return ::testing::AddGlobalTestEnvironment(new StartedEngine);
}();

} // namespace

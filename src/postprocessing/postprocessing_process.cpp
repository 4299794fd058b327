// The run of a preset over one of the shared result buffers: set-up, the
// operator stack with its pre-passes, de-noise and tone-mapping variants and
// masks, and the finishing order. Runs on the GUI thread or on the batch
// thread; it reads no widget and calls no window, see SPostProcessingWindowState.
#include "enginemodes.h"
#include "logcategories.h"
#include "postprocessing.h"

#include "exposure.h"
#include "exposureseries.h"
#include "hdrprogresswindow.h"
#include "openclmanager.h"

#include "VX_buffers.h"
#include "VX_calc_mask.h"
#include "VX_calccl.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "analysis/VX_statistics.h"
#include "image/VX_grey.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace
{

// Progress category of the operator stack. The two below it belong to the optimizer passes and
// must match the numbers in postprocessing_optimizer.cpp.
constexpr unsigned kCategory = 5;
constexpr unsigned kCategoryOptimizer1 = 12;
constexpr unsigned kCategoryOptimizer2 = 13;
constexpr const char* kLocalContrast = "VX_calcPixelLocalContrast";
constexpr const char* kBWPoint = "VX_calcPixelbwpoint";
constexpr const char* kDeNoiseLumHD = "VX_calcPixelDeNoiseLumHD";
constexpr const char* kDeNoiseLumUHD = "VX_calcPixelDeNoiseLumUHD";
constexpr const char* kDeNoiseLumU2HD = "VX_calcPixelDeNoiseLumU2HD";
constexpr const char* kDeNoiseLumIterHD = "VX_calcPixelDeNoiseLumIterHD";
constexpr const char* kSubSharpen = "VX_calcPixelSubSharpen";
constexpr const char* kSubDeNoiseAverage = "VX_calcPixelSubDeNoiseAverage";

// Guards the two providers, the snapshot and its flag, which the GUI thread and the batch thread
// share.
std::mutex s_stateMutex;
std::function<SPostProcessingWindowState()> s_stateProvider;
std::function<bool(SSePa_Data&, unsigned short*&)> s_painterProvider;
SPostProcessingWindowState s_state;
// False until the first snapshot is stored; until then GetWindowState() builds a state from the
// model's options.
bool s_stateTaken = false;

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object the caller counts as the GUI thread, so a snapshot can still
    // be taken.
    return !app || QThread::currentThread() == app->thread();
}

// What a run knows without any window: the options' luminance conversion as the model keeps it.
SPostProcessingWindowState stateWithoutWindows()
{
    SPostProcessingWindowState state;
    state.m_bSCA = CExposure::sm_PrepareOptions.m_bSCA;
    std::copy(std::begin(CExposure::sm_PrepareOptions.m_afLuminanceSliders),
              std::end(CExposure::sm_PrepareOptions.m_afLuminanceSliders), state.m_afLuminanceSliders);
    return state;
}

bool forcesCPU(const char* name) { return VX_UI_checkKernelForcesCPU(name) == 1; }
bool forcesCPU(const QString& name) { return forcesCPU(name.toLatin1().constData()); }

// Full layer strength: the optimizer writes 100 times its opacity in the same place. Entries after
// the second keep their values.
void setLayerRow(float* row)
{
    row[0] = 0.0f;
    row[1] = 100.0f;
}

void copyRow(float* to, const float* from) { std::memcpy(to, from, sizeof(float) * VX_MAX_PARAMETERSETS); }

// Clears the rows alone. The luminance weights, scaling factor and depth map in the same block
// survive, which the black and white point step relies on.
void zeroRows(VX_Params& p) { std::memset(p.p, 0, sizeof(p.p)); }

// Sets 0.. of an operator into rows 0..; the table has VX_MAX_PARAMETER rows.
// The rows are held to their controls' ranges whoever filled the sets.
void setsToRows(const SOperator& op, VX_Params& p)
{
    // Sets beyond the table are dropped, and rows beyond the operator's sets are left as they
    // were, so the caller clears the block first where that matters.
    const size_t n = std::min(op.vecParameters.size(), size_t(VX_MAX_PARAMETER));
    for (size_t j = 0; j < n; ++j) {
        copyRow(p.p[j], op.vecParameters[j].pfValues);
        // The range is applied to the copied row, so the operator's own sets stay untouched.
        SParameter::HoldToRange(op.vecParameters[j].eType, p.p[j]);
    }
}

} // namespace

// The working state of one run.
struct CPostProcessing::SRun {
    // w0 and h0 are the reference size for the preview scaling factor, while w and h below are the
    // size of the buffer being worked on.
    unsigned w0 = 0, h0 = 0;
    bool full = false;
    // Not owned. The kernels work on it in place, so it holds the current picture between
    // operators.
    unsigned short* buffer = nullptr;
    int w = 0, h = 0;
    unsigned short* input = nullptr; // copy of the input picture for original-blend operators
    // Number of active operators, at least 1, because the progress is divided by it.
    int N = 1;
    // P is the block the kernels receive and is altered between runs. S keeps the operator's sets
    // unaltered, and copy saves P for operators that need several runs. The three blocks are
    // reused for the whole stack.
    std::unique_ptr<VX_Params> P{new VX_Params{}};
    std::unique_ptr<VX_Params> S{new VX_Params{}};
    std::unique_ptr<VX_Params> copy{new VX_Params{}};

    // One kernel over the whole buffer in place (or from `source`), with the
    // progress of a full-size run; a preview run reports none.
    void Run(const char* name, float start, float span, bool up, bool down, unsigned short* source = nullptr)
    {
        OpenCLManager::getInstance()->executeKernel(
            name, unsigned(w), unsigned(h), reinterpret_cast<float*>(source ? source : buffer),
            reinterpret_cast<float*>(buffer), 6, 6, P.get(), full ? int(kCategory) : -1, full ? start : 0.0f,
            full ? span : 0.0f, up, down);
    }
};

// ---------------------------------------------------------------- the windows' state

void CPostProcessing::SetWindowStateProvider(std::function<SPostProcessingWindowState()> provider)
{
    std::lock_guard<std::mutex> lock(s_stateMutex);
    s_stateProvider = std::move(provider);
}

bool CPostProcessing::HasWindowStateProvider()
{
    std::lock_guard<std::mutex> lock(s_stateMutex);
    return bool(s_stateProvider);
}

bool CPostProcessing::HasSelectivePainterProvider()
{
    std::lock_guard<std::mutex> lock(s_stateMutex);
    return bool(s_painterProvider);
}

void CPostProcessing::SetSelectivePainterProvider(std::function<bool(SSePa_Data&, unsigned short*&)> provider)
{
    std::lock_guard<std::mutex> lock(s_stateMutex);
    s_painterProvider = std::move(provider);
}

// Takes the snapshot that later runs work from. Off the GUI thread it does nothing, so a batch run
// goes on with the last snapshot instead of reaching into the windows.
void CPostProcessing::TakeWindowState()
{
    if (!onGuiThread())
        return;
    std::function<SPostProcessingWindowState()> provider;
    std::function<bool(SSePa_Data&, unsigned short*&)> painter;
    {
        // The providers are copied under the lock but called without it. The mutex is not
        // recursive, so a provider that called GetWindowState() while it was held would deadlock.
        std::lock_guard<std::mutex> lock(s_stateMutex);
        provider = s_stateProvider;
        painter = s_painterProvider;
    }
    SPostProcessingWindowState state = provider ? provider() : stateWithoutWindows();
    state.m_bSelectivePainter = painter && painter(state.m_SelectivePainter, state.m_pHDRImage);
    std::lock_guard<std::mutex> lock(s_stateMutex);
    s_state = state;
    s_stateTaken = true;
}

// Returns a copy, so the caller can go on reading it while the GUI thread stores a newer snapshot.
SPostProcessingWindowState CPostProcessing::GetWindowState()
{
    std::lock_guard<std::mutex> lock(s_stateMutex);
    return s_stateTaken ? s_state : stateWithoutWindows();
}

void CPostProcessing::SetProcessData() { SetProcessData(GetWindowState()); }

void CPostProcessing::SetProcessData(const SPostProcessingWindowState& state)
{
    // Without the dock the state carries no film settings of its own, so the film type, intensity
    // and graining already held stay in force.
    if (!state.m_bDockPresent)
        return;
    SetFilmTyp(state.m_iFilmType);
    m_fFilmIntensity = state.m_fFilmIntensity;
    m_fFilmGraining = state.m_fFilmGraining;
}

// ---------------------------------------------------------------- kernel placement

bool CPostProcessing::IsMainKernelNeeded(const SOperator& op) const
{
    auto params = std::make_unique<VX_Params>();
    setsToRows(op, *params);
    return VX_UI_isKernelExecutionNeeded(op.strKernel.toLatin1().constData(), params.get()) != 0;
}

bool CPostProcessing::KernelForcesCPU(const SOperator& op) const { return forcesCPU(op.strKernel); }

// Finds where the picture is needed next, so that a run knows whether to bring its result back
// from the device. It walks the later active operators in the order of their stages: local
// contrast pre-pass, main kernel, black and white point. The first stage that would run decides.
bool CPostProcessing::IsNextKernelCPU(unsigned i) const
{
    for (size_t n = size_t(i) + 1; n < m_vecOperators.size(); ++n) {
        const SOperator& op = m_vecOperators[n];
        if (!op.bActive)
            continue;
        if (op.iprecalcSmooth > 0)
            return forcesCPU(kLocalContrast);
        if (IsMainKernelNeeded(op))
            return KernelForcesCPU(op);
        if (op.bCalcBW)
            return forcesCPU(kBWPoint);
    }
    // Nothing follows in the stack, and the finishing steps read the buffer in main memory, so the
    // answer is the CPU.
    return true;
}

// The mirror of IsNextKernelCPU(): it walks backwards and tests the stages in reverse, so the last
// stage that ran decides whether the picture has to be uploaded. If the order of stages in
// RunOperator() changes, both functions must follow.
bool CPostProcessing::IsLastKernelCPU(unsigned i) const
{
    // Starts at the operator before i. For i = 0 the loop does not run and the result is true,
    // because the picture starts out in main memory.
    for (size_t n = std::min(size_t(i), m_vecOperators.size()); n-- > 0;) {
        const SOperator& op = m_vecOperators[n];
        if (!op.bActive)
            continue;
        if (op.bCalcBW)
            return forcesCPU(kBWPoint);
        if (IsMainKernelNeeded(op))
            return KernelForcesCPU(op);
        if (op.iprecalcSmooth > 0)
            return forcesCPU(kLocalContrast);
    }
    return true;
}

// ---------------------------------------------------------------- the run

void CPostProcessing::Process(unsigned w0, unsigned h0, bool bPreview)
{
    Process(w0, h0, bPreview, bPreview ? _s_pusPreviewBuffer : _s_pusBuffer, bPreview ? _s_PreviewSize : _s_Size);
}

void CPostProcessing::Process(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size)
{
    // Leaves before a mode is changed or a signal is sent, so there is nothing to put back.
    if (!buffer || size.isEmpty())
        return;

    const bool full = !bPreview;
    auto banner = [full](const char* line) {
        if (full && VX_UI_GetShowExecuteKernelOutput() != 0 && VX_UI_GetAnimMode() != 1) {
            zoInfo(lcPostProcessing, "%s", line);
            std::fflush(stdout);
        }
    };

    VX_UI_SetPOIAllowMode(bPreview ? 0 : 1);
    if (full) {
        banner("BEGIN");
        VX_ClearBuffer();
        // The mode is set and an old cancel request cleared before the signal goes out, so
        // receivers see a run in progress and a request made from then on is kept.
        VX_UI_SetIsCalculatingMode(1);
        VX_UI_SetIsCalculatingCancelRequest(0);
        emit CPostProcessingNotifier::Instance()->fullCalculationStarted();
    }

    // Refreshes the snapshot on the GUI thread, then works from one copy of it. The optimizer
    // passes fetch the snapshot themselves through GetWindowState().
    TakeWindowState();
    const SPostProcessingWindowState state = GetWindowState();
    SetProcessData(state);

    const CPanoramaModeScope panorama;
    // Panorama mode is switched off for pictures with a side under 500 pixels and put back near
    // the end of the run.
    if (size.width() < 500 || size.height() < 500)
        panorama.Change(0);

    const double start = VX_UI_GetActualTime();

    SRun run;
    run.w0 = w0;
    run.h0 = h0;
    run.full = full;
    run.buffer = buffer;
    run.w = size.width();
    run.h = size.height();
    // Three 16-bit channels make 6 bytes a pixel: 1000 x 1000 pixels take 6,000,000 bytes, or
    // 3,000,000 array elements.
    const size_t bytes = size_t(run.w) * size_t(run.h) * 6;

    int active = 0;
    bool originalBlend = false;
    for (const SOperator& op : m_vecOperators) {
        if (!op.bActive)
            continue;
        ++active;
        originalBlend = originalBlend || VX_UI_checkKernelIsOriginalBlend(op.strKernel.toLatin1().constData()) == 1;
    }
    run.N = std::max(active, 1);
    std::unique_ptr<unsigned short[]> input;
    if (originalBlend) {
        // The copy is made before the first step changes the buffer, and only if an active
        // operator blends with the original. A failed allocation does not end the run:
        // RunOperator() then falls back to the current picture.
        input.reset(new (std::nothrow) unsigned short[bytes / 2]);
        if (input)
            std::memcpy(input.get(), buffer, bytes);
        else
            zoWarning(lcPostProcessing,
                      "CPostProcessing::Process() -> no memory for the input copy: original blends use the "
                      "current picture");
        run.input = input.get();
    }

    // The luminance weights come either from the picture itself or from the sliders. They are set
    // before the stack because RunOperator() reads them back into each operator's block.
    if (state.m_bSCA)
        VX_UI_SetLuminanceRGBFromBuffer(buffer, run.w, run.h, 1);
    else
        VX_UI_SetLuminanzConvRGB(state.m_afLuminanceSliders[0], state.m_afLuminanceSliders[1],
                                 state.m_afLuminanceSliders[2]);

    if (full && !m_bShowStructure) {
        ProcessOptimizerPass1(w0, h0, false, buffer, size);
        HDRProgressThread::AddMessage(kCategoryOptimizer1, 1.0f);
    }
    // The film type runs once in a run, before the stack in mode 0 and after pass 2 in the other
    // modes.
    if (VX_UI_GetFilmTypeAfterPPMode() == 0) {
        banner("Prcoess Filmtype (Pre) --------------------------------------------");
        ProcessFilmType(w0, h0, bPreview, buffer, size);
    }
    banner("Post-Processing ---------------------------------------------------");

    // The stack.
    // Mask operators switch to the CPU; the run puts the mode back after them.
    const CCalcForceModeScope calcMode;
    // k counts active operators for the progress, while i is the place in the whole list that the
    // neighbour searches need. With the second of three operators off, the third has i = 2 and k =
    // 1.
    int k = 0;
    for (size_t i = 0; i < m_vecOperators.size(); ++i) {
        if (!m_vecOperators[i].bActive)
            continue;
        RunOperator(run, unsigned(i), k);
        ++k;
    }
    // The mask is dropped here so that it limits neither the finishing steps nor the operators of
    // the next run.
    VX_FXMaskBufferFree();
    calcMode.Restore();
    if (full)
        HDRProgressThread::AddMessage(kCategory, 1.0f);

    // Finishing.
    const bool selective = VX_UI_GetIsBatchMode() == 0 && VX_UI_GetPPSelectiveCalcMode() != 0;
    // The selective painter has two possible places, before pass 2 or after the film grain. The
    // flag is tested the opposite way further down, so it runs in one of them at most.
    if (full && state.m_bSelectivePainterBeforeOptimizer && selective)
        ProcessSelectivePainter(state, buffer, size);
    if (full && !m_bShowStructure) {
        ProcessOptimizerPass2(w0, h0, false, buffer, size);
        HDRProgressThread::AddMessage(kCategoryOptimizer2, 1.0f);
    }
    if (VX_UI_GetFilmTypeAfterPPMode() != 0) {
        banner("Prcoess Filmtype (Post) -------------------------------------------");
        ProcessFilmType(w0, h0, bPreview, buffer, size);
    }
    if (full)
        ProcessFilmGrain(state, w0, h0, buffer, size);
    if (full && !state.m_bSelectivePainterBeforeOptimizer && selective)
        ProcessSelectivePainter(state, buffer, size);
    if (VX_UI_GetPPStencilCopyMode() != 0)
        ProcessStencilCopy(state, buffer, size);
    input.reset();
    run.input = nullptr;
    if (state.m_bShowSCA)
        ProcessLuminanceWeightView(buffer, size);
    // A preview leaves the flag alone, since the full-size picture still lacks the new parameters.
    if (full)
        m_bParametersChanged = false;
    panorama.Restore();
    banner("END");

    const double elapsed = VX_UI_CalcTimeDifference(start);
    if (VX_UI_GetShowExecuteKernelOutput() == 1) {
        zoInfo(lcPostProcessing, "%11.4f ms Process()", elapsed);
        std::fflush(stdout);
    }
    emit CPostProcessingNotifier::Instance()->calculationTime(int(elapsed));

    if (full) {
        // The scratch is at the picture's size now; the display, the save and
        // the next merge need the memory more.
        VX_ClearBuffer();
        VX_UI_SetIsCalculatingMode(0);
        // The request is tested before it is cleared below; the other way round the signal would
        // be lost.
        if (VX_UI_GetIsCalculatingCancelRequest() == 1)
            emit CPostProcessingNotifier::Instance()->cancelRequestConsumed();
        VX_UI_SetIsCalculatingCancelRequest(0);
    }
    VX_UI_SetPOIAllowMode(0);
}

// Runs one operator in up to three stages, local contrast pre-pass, main kernel and black and
// white point, then applies an effect mask. Each stage works out from its neighbours whether the
// picture must be uploaded before it and downloaded after it.
void CPostProcessing::RunOperator(SRun& run, unsigned i, int k)
{
    const SOperator& op = m_vecOperators[i];
    const QByteArray kernelName = op.strKernel.toLatin1();
    const char* K = kernelName.constData();
    VX_Params& P = *run.P;
    VX_Params& S = *run.S;
    const float N = float(run.N);

    // Operators of families this build does not have yet are left out.
    if (!VX_UI_GetKernelDriver(K)) {
        zoWarning(lcPostProcessing, "CPostProcessing::Process() -> %s has no driver in this build: skipped", K);
        std::fflush(stdout);
        // A skipped operator still fills its share of the progress, because N counted it.
        if (run.full)
            HDRProgressThread::AddMessage(kCategory, float(k + 1) / N);
        return;
    }

    // 1-3: the block, the region-shape row and the operator's sets.
    std::memset(&P, 0, sizeof(VX_Params));
    P.previewscalingfactor = VX_UI_GetPreviewScalingFactorFromResolution(int(run.w0), int(run.h0), run.w, run.h);
    VX_UI_GetLuminanzConvRGB(&P.lumr, &P.lumg, &P.lumb);
    P.kernel_exponent = VX_UI_GetKernelExponent();
    P.loopstep = VX_UI_GetLoopstep();
    const int g = VX_UI_getKernelGeometryIndex(K);
    std::memset(&S, 0, sizeof(VX_Params));
    // S keeps the sets because the pre-pass clears the rows of P and the tone-mapping runs
    // overwrite some of them.
    setsToRows(op, S);

    // 4-5
    if (op.bReadBWPoint)
        VX_UI_GetMinMaxLuminance(run.buffer, &P.lummin, &P.lummax, float(run.w), float(run.h));
    const bool mask = VX_UI_checkKernelIsMask(K) == 1;
    // The mask buffer must exist before the kernel runs. The forced CPU mode stays on for the
    // operators that follow, until Process() restores it after the stack.
    if (mask) {
        VX_FXMaskBufferCreate(run.w, run.h);
        VX_UI_SetCalcForceMode(1);
    }

    // 6: local-contrast pre-pass.
    const bool prepass = op.iprecalcSmooth > 0;
    const bool mainNeeded = IsMainKernelNeeded(op);
    float o = 0.0f;
    if (prepass) {
        const bool up = IsLastKernelCPU(i);
        // The next stage may belong to this same operator: its main kernel if needed, else its
        // black and white point, and only then a later operator.
        const bool down = mainNeeded ? forcesCPU(K) : op.bCalcBW ? forcesCPU(kBWPoint) : IsNextKernelCPU(i);
        zeroRows(P);
        P.p[0][0] = 0.05f;
        P.p[1][0] = 0.0f;
        const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
        std::memcpy(P.p[2], curve, sizeof(curve));
        setLayerRow(P.p[3]);
        // The pre-pass takes over the region and strength of its operator. With g = 5 the strength
        // comes from row 4 and the shape from row 5. With g = 0 there is no row before the shape,
        // so the strength stays at 100.
        if (g > 0 && g < VX_MAX_PARAMETER) {
            P.p[3][1] = S.p[g - 1][1];
            copyRow(P.p[4], S.p[g]);
        } else if (g == 0) {
            copyRow(P.p[4], S.p[0]);
        }
        // Local contrast makes full-size pictures of its own; the scratch an
        // earlier operator grew would sit beside them.
        if (run.full)
            VX_ClearBuffer();
        run.Run(kLocalContrast, float(k) / N, 0.5f / N, up, down);
        o = 0.5f;
    }

    // 7-11
    setsToRows(op, P);
    if (run.full)
        HDRProgressThread::AddMessage(kCategory, op.strName, 0, (float(k) + o) / N);
    const bool u = prepass ? forcesCPU(kLocalContrast) : IsLastKernelCPU(i);
    const bool d = op.bCalcBW ? forcesCPU(kBWPoint) : IsNextKernelCPU(i);
    // One black pixel stands in for a missing depth map, so the block holds a valid address with a
    // size of 1 x 1. It is static because the block keeps the bare address.
    static unsigned short s_black[3] = {0, 0, 0};
    const CExposureSeries* series = m_pAccordingExposureSeries;
    if (series && series->m_pDepthMap && series->m_iDepthMapWidth > 0 && series->m_iDepthMapHeight > 0) {
        P.depthmapwidth = series->m_iDepthMapWidth;
        P.depthmapheight = series->m_iDepthMapHeight;
        P.depthmap = vx_uint64(reinterpret_cast<uintptr_t>(series->m_pDepthMap));
    } else {
        P.depthmapwidth = 1;
        P.depthmapheight = 1;
        P.depthmap = vx_uint64(reinterpret_cast<uintptr_t>(s_black));
    }
    // 12: the operator's kernel.
    const float s0 = (float(k) + o) / N;
    // Share of the progress left for the main kernel. With N = 4, k = 1 and a pre-pass, the
    // pre-pass covers 0.25 to 0.375 and the main kernel 0.375 to 0.5.
    const float T = (1.0f - o) / N;
    const bool full = run.full;
    if (VX_UI_checkKernelIsTonemapping(K) == 1) {
        RunToneMapping(run, K, k, o, u, d);
    } else if (VX_UI_checkKernelIsOriginalBlend(K) == 1) {
        run.Run(K, s0, T, u, d, run.input ? run.input : run.buffer);
    } else if (full && std::strcmp(K, kDeNoiseLumHD) == 0) {
        // Full size de-noises twice: first at full layer strength, then with the operator's own
        // layer row and weaker values, so a first slider of 0.6 becomes 0.2. The picture stays
        // where it is between the runs, as both use the same kernel. A preview takes the plain
        // single run.
        std::memcpy(run.copy.get(), &P, sizeof(VX_Params));
        setLayerRow(P.p[3]);
        run.Run(K, s0, 0.75f * T, u, false);
        std::memcpy(&P, run.copy.get(), sizeof(VX_Params));
        P.p[0][0] *= 0.33333f;
        P.p[1][0] *= 0.5f;
        run.Run(K, s0 + 0.75f * T, 0.25f * T, false, d);
    } else if (full && (std::strcmp(K, kDeNoiseLumUHD) == 0 || std::strcmp(K, kDeNoiseLumU2HD) == 0)) {
        const float first = std::strcmp(K, kDeNoiseLumUHD) == 0 ? 0.75f : 0.85f;
        // The second run uses a different kernel here. If just one of the two runs on the CPU, the
        // picture has to move between them, so f is the download flag of the first and the upload
        // flag of the second.
        const bool f = forcesCPU(K) != forcesCPU(kDeNoiseLumHD);
        std::memcpy(run.copy.get(), &P, sizeof(VX_Params));
        setLayerRow(P.p[3]);
        run.Run(K, s0, first * T, u, f);
        std::memcpy(&P, run.copy.get(), sizeof(VX_Params));
        P.p[0][0] *= 0.33333f;
        // Lifts the second slider into 0.2..1: a value of 0.5 becomes 0.6.
        P.p[1][0] = std::clamp(P.p[1][0], 0.0f, 1.0f) * 0.8f + 0.2f;
        run.Run(kDeNoiseLumHD, s0 + first * T, (1.0f - first) * T, f, d);
    } else if (full && std::strcmp(K, kDeNoiseLumIterHD) == 0) {
        std::memcpy(run.copy.get(), &P, sizeof(VX_Params));
        const float a0 = P.p[0][0], b0 = P.p[1][0];
        // The third slider sets the upper limit of rounds, from 1 at 0 to 200 at 1.
        const float m = 199.0f * P.p[2][0] + 1.0f;
        // Rounds while the strength stays above 0.001; the strength falls, so the count is found quickly.
        const int M = m >= 1.0f ? int(std::min(m, 1.0e6f)) : 0;
        int n = 0;
        // The strength falls by 3.41 percent a round. With a0 = 1 all 200 rounds stay above 0.001,
        // with a0 = 0.5 the count ends at 180. A strength of 0 gives no round, and the check below
        // makes it one.
        for (int r = 1; r <= M && a0 * std::pow(0.9659f, float(r - 1)) > 0.001f; ++r)
            n = r;
        if (n < 1)
            n = 1;
        for (int r = 1; r <= n; ++r) {
            // Each round starts from the saved block, so the last one gets the operator's own
            // layer row back after the earlier ones ran at full strength. Strengths are worked out
            // from a0 and b0, not from the previous round.
            std::memcpy(&P, run.copy.get(), sizeof(VX_Params));
            P.p[0][0] = a0 * std::pow(0.9659f, float(r - 1));
            P.p[1][0] = b0 * std::pow(0.5f, float(r - 1));
            if (r < n)
                setLayerRow(P.p[4]);
            // The slot is cut into n + 1 parts and the first is passed over: with n = 3 the rounds
            // start at 1/4, 2/4 and 3/4 of T and end at its end.
            const float at = s0 + float(r) * T / float(n + 1);
            // One upload before the first round and one download after the last; between them the
            // picture stays in place.
            run.Run(K, at, T / float(n + 1), r == 1 ? u : false, r == n ? d : false);
            HDRProgressThread::AddMessage(kCategory, at);
        }
    } else {
        run.Run(K, s0, T, u, d);
    }

    // 13: black and white point.
    if (op.bCalcBW) {
        // The stage before this one is the main kernel if it was needed, else the pre-pass, else
        // something in an earlier operator.
        const bool up = mainNeeded ? forcesCPU(K) : prepass ? forcesCPU(kLocalContrast) : IsLastKernelCPU(i);
        const bool down = IsNextKernelCPU(i);
        zeroRows(P);
        // The extremes are measured again because the stages before this one may have changed the
        // picture.
        VX_UI_GetMinMaxLuminance(run.buffer, &P.lummin, &P.lummax, float(run.w), float(run.h));
        OpenCLManager::getInstance()->executeKernel(
            kBWPoint, unsigned(run.w), unsigned(run.h), reinterpret_cast<float*>(run.buffer),
            reinterpret_cast<float*>(run.buffer), 6, 6, &P, -1, 0.0f, 0.0f, up, down);
    }

    // 14
    if (full)
        HDRProgressThread::AddMessage(kCategory, float(k + 1) / N);

    // 15: an effect mask limits the operators after it, each against the picture just before it.
    unsigned short* maskImage = VX_FXMaskBufferGetImage();
    unsigned short* maskValues = VX_FXMaskBufferGetMask();
    // Without a mask buffer of exactly this picture's size nothing is blended, and no copy is
    // kept.
    if (maskImage && maskValues && VX_FXMaskBufferGetWidth() == run.w && VX_FXMaskBufferGetHeight() == run.h) {
        // The mask operator itself is not limited by its own mask. The copy below is made in both
        // cases, so that the next operator is blended against this result.
        if (!mask)
            VX_MT_BlendMaskToImage(run.w, run.h, maskImage, run.buffer, maskValues);
        std::memcpy(maskImage, run.buffer, size_t(run.w) * size_t(run.h) * 6);
    }
}

// Runs the tone-mapping kernel once, repeats it mm times with altered sliders, then adds it rounds
// of sharpening and average de-noising with a closing sharpening. With both counts at 0 it is a
// single run.
void CPostProcessing::RunToneMapping(SRun& run, const char* K, int k, float o, bool u, bool d)
{
    VX_Params& P = *run.P;
    const VX_Params& S = *run.S;
    const int mm = VX_UI_GetTonemappingMultipleMode();
    const int it = VX_UI_GetTM3dIterations();
    // Number of progress units in the operator's slot. With it = 2 and mm = 3 there are 25: the
    // first run takes 17, the repeats start at 17, 18 and 19, and the sharpening rounds at 20.
    const float L = float(2 * it + 21);
    const float U = (1.0f - o) / float(run.N) / L;
    const float s0 = (float(k) + o) / float(run.N);
    // Saved now because the repeats set both rows to 0, while the sharpening rounds still need the
    // larger value as their first slider.
    const float m = std::max(P.p[3][0], P.p[4][0]);

    if (mm > 0) {
        const float x = P.p[1][0];
        // Lowers the middle of the range when repeats follow, and leaves the ends alone: 0.5
        // becomes 0.326, while 0 and 1 stay.
        P.p[1][0] = std::pow(x, 3.71f) + x - x * x;
    }
    const bool more = it > 0 || mm > 0;
    run.Run(K, s0, float(20 - mm) * U, u, more ? false : d);

    // The per-pixel mode is off during the repeats and restored before the sharpening rounds. Its
    // earlier state also decides the transfer flags of the runs that follow.
    const CAdaptiveLumPerPixelScope perPixelOff(0);
    const bool a = perPixelOff.Saved() != 0;
    for (int j = 0; j < mm; ++j) {
        P.p[0][0] = 0.0f;
        // Each repeat halves the distance to 0.5: 0.326 becomes 0.413, then 0.457.
        P.p[1][0] = 0.5f * P.p[1][0] + 0.25f;
        P.p[3][0] = 0.0f;
        P.p[4][0] = 0.0f;
        copyRow(P.p[7], S.p[7]);
        // The last repeat hands the picture on itself only if no sharpening rounds come after it.
        run.Run(K, s0 + float(20 - mm + j) * U, U, a, a || (d && j == mm - 1 && it == 0));
    }
    perPixelOff.Restore();

    if (it > 0) {
        // The strength r / D grows from round to round: with it = 2, D is 3.4 and the rounds use
        // 0.294 and 0.588. The factor 1.7 shrinks as the number of rounds rises.
        const float D = float(it) * (1.7f + float(it - 2) / -18.0f);
        for (int r = 1; r <= it; ++r) {
            P.p[0][0] = m;
            P.p[1][0] = float(r) / D;
            // The row is filled again before each run from S, whose values the runs leave as the
            // operator set them.
            copyRow(P.p[2], S.p[7]);
            run.Run(kSubSharpen, s0 + float(18 + 2 * r) * U, U, a, a);
            copyRow(P.p[2], S.p[7]);
            run.Run(kSubDeNoiseAverage, s0 + float(19 + 2 * r) * U, U, a, a);
        }
        copyRow(P.p[2], S.p[7]);
        // The closing run keeps the strength of the last round, as the first two rows are not set
        // again. It also does the download that the next stage or operator asked for.
        run.Run(kSubSharpen, s0 + L * U, U, a, d || a);
    }
}

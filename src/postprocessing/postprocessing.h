// A post-processing preset: an ordered stack of named operators with their
// parameter sets and a few tool settings, its INI file, and the run of the
// stack over the merged picture in the result buffers shared by all presets.
#pragma once

#include "cstencildata.h"
#include "sepa/VX_sepa_data.h"

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct VX_Params;
class CExposureSeries;

// One parameter set of an operator; set j fills row j of the parameter table.
struct SParameter {
    enum EType : int32_t { eSLIDER = 0, ePOS = 1, eSPLINE = 2, eCOLOR = 3, eLINE = 4, eCOMBO = 5, eGEO = 6 };
    static constexpr int kValues = 256;
    static constexpr int kHighestBlendMode = 47;

    int32_t eType = eSLIDER;
    float pfValues[kValues] = {};

    // Values a set of this kind holds (0 for a kind outside eSLIDER..eGEO).
    static int ValueCount(int kind);
    // Holds the values of a set of `kind` to the ranges of its control: a
    // slider's fraction, curve points and colours to 0..1, a combo's blend
    // mode and opacity to theirs; values that are no number become 0. Sliders
    // drive the operators' loop counts, radii and particle counts, so a preset
    // asking for more than the control offers gets the control's end.
    static void HoldToRange(int kind, float* values);
};

// One operator of a preset's stack; also the type of the catalogue templates.
struct SOperator {
    enum EType : int32_t {
        eTONEMAPPING = 0,
        eENHANCE = 1,
        eGEOMETRY = 2,
        eEXPOSURE = 3,
        eCOLOR = 4,
        eSMOOTH = 5,
        eARTWORK = 6,
        eMASK = 7
    };

    QString strKernel;         // "VX_calcPixel" + the operator's name
    uint32_t uiKernelHash = 0; // KernelHash of the kernel name
    QString strName;           // display name; not stored in preset files
    int32_t eType = eTONEMAPPING;
    bool bActive = true;
    int32_t iprecalcSmooth = 0; // above 0: a local-contrast pre-pass runs first
    bool bReadBWPoint = false;  // measure the luminance range before the operator
    bool bCalcBW = false;       // black and white point after the operator
    bool bCalcGradation = false;
    bool bPano = false; // not stored in preset files
    std::vector<SParameter> vecParameters;

    // The operator's id: FNV-1a over the kernel name's UTF-8 bytes, the same
    // in every run and on every machine.
    static uint32_t KernelHash(const QString& kernel);
};

// The five steps of the optimisation assistant: switches, corrections and
// the optimum written back to the step's slider are indexed by these.
enum EOptimizerStep : int {
    eOPTIMIZE_DENOISE = 0,
    eOPTIMIZE_GAMMA = 1,    // tonal value
    eOPTIMIZE_CONTRAST = 2, // clarity
    eOPTIMIZE_COLOR = 3,    // dynamics
    eOPTIMIZE_SHARPEN = 4,
    eOPTIMIZE_STEPS = 5
};

// One film type of the dock's film-type table, in the film-type file's
// attribute order (gradation, brightness, ..., blackpoint, whitepoint).
constexpr int kFilmTypeValues = 25;
using SFilmTypeValues = std::array<float, kFilmTypeValues>;

// What a run reads of the windows: the post-processing dock's film-type
// controls and switches and the options window's luminance conversion. The
// windows install a provider; a run on the GUI thread takes a fresh state,
// a run on any other thread works from the last state taken on the GUI thread.
struct SPostProcessingWindowState {
    bool m_bDockPresent = false;
    int m_iFilmType = 0; // the film-type combo's current item data
    float m_fFilmIntensity = 0.0f;
    float m_fFilmGraining = 0.0f;
    bool m_bSelectivePainterBeforeOptimizer = false; // "SP_optimize"
    bool m_bAnalogGrain = false;
    bool m_bFractalGrain = false;
    bool m_bShowSCA = false; // "tooltip SCA anzeigen an/aus"
    // The film-type table: row n holds film type n; rows the dock did not fill are absent.
    std::vector<SFilmTypeValues> m_vecFilmTypes;
    // Optimisation panel: opacity ("Deckkraft", 0..1), type combo index, the
    // five step switches and the user's correction of each step's optimum.
    float m_fOptimizerOpacity = 1.0f;
    int m_iOptimizerType = 0;
    bool m_abOptimizerSteps[eOPTIMIZE_STEPS] = {};
    float m_afOptimizerCorrections[eOPTIMIZE_STEPS] = {};
    // Grain panel: analog form (0..5, "GrainForm1".."GrainForm6"), "ISO",
    // "Größe", random value and mask (0..3, "GrainMask1".."GrainMask4");
    // fractal "ISO", random value and "Qualität".
    int m_iGrainForm = 0;
    float m_fGrainISO = 0.0f;
    float m_fGrainSize = 0.0f;
    float m_fGrainRandom = 0.5f;
    int m_iGrainMask = 0;
    float m_fFractalGrainISO = 0.0f;
    float m_fFractalGrainRandom = 0.5f;
    float m_fFractalGrainQuality = 0.0f;
    // Colour-tones panel: the hue angle (0..1) of the first tone colour.
    float m_fColorTonesHue = 0.0f;
    // The stencil painter's stencils.
    SStencilRawData m_Stencils{};
    // Options window: "SCA (Smart Colorspace Adaption) verwenden" and the three luminance-weight sliders.
    bool m_bSCA = true;
    float m_afLuminanceSliders[3] = {0.2125f, 0.7154f, 0.0721f};
    // The selective painter's record and the merged picture it blends from,
    // copied on the GUI thread: a run on a worker reads no window.
    bool m_bSelectivePainter = false;
    SSePa_Data m_SelectivePainter{};
    unsigned short* m_pHDRImage = nullptr;
};

// What a run has to tell the windows. Lives on the GUI thread: a run there
// reaches the receivers at once, a run on another thread through queued signals.
class CPostProcessingNotifier : public QObject
{
    Q_OBJECT
public:
    static CPostProcessingNotifier* Instance();

signals:
    // A full-size run begins: fit the preview on the first calculation, enable
    // "Projekt speichern", count the calculation, deselect the timeline from the
    // third on and rebuild the window title.
    void fullCalculationStarted();
    // Milliseconds of a run, for the statistics' "m_iHighestPPCalcTime".
    void calculationTime(int milliseconds);
    // A full-size run ended on a cancel request: re-enable the preview's
    // refresh button and ignore its next change of state.
    void cancelRequestConsumed();
    // An optimizer pass measured the optimum of a step (EOptimizerStep): show
    // it on the step's slider. Never emitted in batch mode.
    void optimizerOptimumFound(int step, float value);

private:
    CPostProcessingNotifier() = default;
};

class CPostProcessing
{
public:
    CPostProcessing();
    virtual ~CPostProcessing();
    CPostProcessing(const CPostProcessing&) = default;
    CPostProcessing& operator=(const CPostProcessing&) = default;

    // ---- Accessors
    void SetGreyScaleColor(float value) { m_fGreyScaleColor = value; }
    float GetGreyScaleColor() const { return m_fGreyScaleColor; }
    void SetGreyScaleSaturation(float value) { m_fGreyScaleSaturation = value; }
    float GetGreyScaleSaturation() const { return m_fGreyScaleSaturation; }
    void SetFilmTyp(int type) { m_iFilmType = type; }
    void SetAccordingExposureSeries(CExposureSeries* series) { m_pAccordingExposureSeries = series; }
    void SetSettingsPath(const QString& path) { m_strSettingsPath = path; }
    void SetCategory(const QString& category) { m_strCategory = category; }
    void SetDisplayName(const QString& name) { m_strDisplayName = name; }
    void SetStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool show, int i0, int i1, int i2,
                          int i3);

    QString GetDisplayName() const;
    QString GetDisplayNameWithCategory() const;
    // INI group of parameter set i: "Parameter_0".."Parameter_9", "Parameter_a".."Parameter_f"; else empty.
    static QString GetGroupNameByIndex(int i);
    // Stack-list icon code of the operator at row: blend-mode code, bit 0x80 for region shapes; 0xFFFF for none.
    int GetLayerIconIndex(int row) const;

    // Region shape 0 of parameter row `row`.
    static void SetGeometryToParams(VX_Params* params, int row, float kind, float radiusX, float radiusY,
                                    float sharpness, float exponent, float intensity, float centreX, float centreY);
    // Clears parameter row `row` and writes the ready-made shape of mode 1..7 (s = size).
    static void SetGeometryModeToParams(VX_Params* params, int row, int mode, float size);

    // ---- Shared result buffers
    static unsigned short* GetBuffer() { return _s_pusBuffer; }
    static QSize GetBufferSize() { return _s_Size; }
    static void DeleteBuffer();
    // Fills the full-size (bPreview false) or preview result buffer with the
    // source picture fitted into targetSize. Without memory for the buffer it
    // stays empty, the log says so and the out-of-memory handler is called.
    static void InitBuffer(unsigned short* source, const QSize& sourceSize, const QSize& targetSize, bool bPreview);
    // The fill of InitBuffer into a caller's buffer of `size` pixels (16-bit RGB).
    static void FillBuffer(const unsigned short* source, const QSize& sourceSize, unsigned short* buffer,
                           const QSize& size);
    // Who answers a missing result buffer (the main window); called from the thread that ran out.
    static void SetOutOfMemoryHandler(std::function<void()> handler);
    static bool HasOutOfMemoryHandler();
    static std::function<void()> GetOutOfMemoryHandler();
    static QPixmap CreatePixmap(bool bBorderColor, bool bPreview);
    static QPixmap CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue,
                                   bool cumulative);
    // Marks a 16-bit RGB picture as a cancelled calculation.
    static void AddCancelRequestToBuffer(unsigned short* buffer, int width, int height);

    // ---- Preset file. ToSettings returns whether the file was written; when
    // not, `failed` (if given) names the file and the reason.
    bool ToSettings(bool bUser, QString* failed = nullptr);
    bool ToSettings(const QString& path, bool bUser, QString* failed = nullptr);
    bool FromSettings();
    bool FromSettings(const QString& path);
    // The system error of the last FromSettings' read that the drive refused twice (0: none):
    // the preset stayed as it was, and the file is not known to be anything else.
    int ReadError() const { return m_iReadError; }

    // ---- The run
    void Process(unsigned w0, unsigned h0, bool bPreview);
    // The same run over a caller's own buffer (size, 16-bit RGB), for a run
    // that shares no result buffer with the windows.
    void Process(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size);

    // Passes around the stack that take their settings from the tool panels
    // (the window state last taken). Each works in place on `buffer`
    // (size, 16-bit RGB); w0 x h0 is the full-size picture, for the scaling.
    void ProcessOptimizerPass1(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size);
    void ProcessOptimizerPass2(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size);
    void ProcessFilmType(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size);

    // Look passes for any caller; not part of Process. Colour tones: mode
    // 1..8 with the colour-tones panel's hue; documents: rotation,
    // perspective v/h, zoom, softening, whitening, contrast, stroke weight,
    // detail, sharpening; emotions: seven mood axes, each neutral at 0.5.
    void ProcessColorTones(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size, int mode,
                           float amount, float saturation);
    void ProcessDocuments(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size, float f1,
                          float f2, float f3, float f4, float f5, float f6, float f7, float f8, float f9, float f10);
    void ProcessEmotion(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size, float e1, float e2,
                        float e3, float e4, float e5, float e6, float e7);

    // The colour-tones panel's two tone colours for a hue angle (0..1): the
    // hue colour at the angle and its complement; null outputs are skipped.
    static void GetColorTonesColors(float hue, float* r1, float* g1, float* b1, float* r2, float* g2, float* b2);
    // Each component to the power s + 0.01, then scaled to unit length.
    static void SaturateColorTones(float r, float g, float b, float s, float* rOut, float* gOut, float* bOut);
    // The optimizer's style number c of a type combo index (0 for any other index).
    static int OptimizerStyle(int typeIndex);
    void SetProcessData();
    bool IsMainKernelNeeded(const SOperator& op) const;
    bool IsNextKernelCPU(unsigned i) const;
    bool IsLastKernelCPU(unsigned i) const;

    // The windows' state for runs (see SPostProcessingWindowState). The
    // provider is called on the GUI thread only.
    static void SetWindowStateProvider(std::function<SPostProcessingWindowState()> provider);
    // The selective painter's part of the state: fills the record and the
    // merged picture and says whether there is a painter. GUI thread only.
    static void SetSelectivePainterProvider(std::function<bool(SSePa_Data& record, unsigned short*& hdr)> provider);
    // Whether a window installed its provider.
    static bool HasWindowStateProvider();
    static bool HasSelectivePainterProvider();
    static void TakeWindowState();
    static SPostProcessingWindowState GetWindowState();
    // Whether the post-processing dock's catalogue lists a kernel. Installed
    // by the dock; while none is installed every kernel is accepted.
    static void SetKernelCatalogue(std::function<bool(const QString&)> isKernelListed);
    static bool HasKernelCatalogue();

    // ---- The preset
    std::vector<SOperator> m_vecOperators;
    QString m_strDisplayName;
    QString m_strCategory; // "user" marks a user preset
    QString m_strSettingsPath;
    int m_iReadError = 0;
    bool m_bAppendOnRead = false;
    bool m_bForceRecalculation = false;
    bool m_bParametersChanged = false;
    bool m_bFullUpdate = false;
    uint32_t m_uiTimeStamp = 0;
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    int32_t m_iStructureType = 0;
    float m_fStructureValues[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    int32_t m_iStructureInts[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bShowStructure = false;
    int32_t m_iFilmType = 0;
    float m_fFilmIntensity = 0.0f;
    float m_fFilmGraining = 0.0f;
    CExposureSeries* m_pAccordingExposureSeries = nullptr;
    QString m_strSearchTagTranslated = QStringLiteral("");
    QString m_strSearchTag;

    // Result buffers of the whole program (interleaved 16-bit RGB).
    static unsigned short* _s_pusBuffer;
    static unsigned short* _s_pusPreviewBuffer;
    static QSize _s_Size;
    static QSize _s_PreviewSize;

private:
    struct SRun;
    void SetProcessData(const SPostProcessingWindowState& state);
    void RunOperator(SRun& run, unsigned i, int k);
    void RunToneMapping(SRun& run, const char* kernel, int k, float o, bool up, bool down);
    bool KernelForcesCPU(const SOperator& op) const;

    // Finishing passes of Process, with the state the run took.
    void ProcessSelectivePainter(const SPostProcessingWindowState& state, unsigned short* buffer, QSize size);
    void ProcessFilmGrain(const SPostProcessingWindowState& state, unsigned w0, unsigned h0, unsigned short* buffer,
                          QSize size);
    void ProcessStencilCopy(const SPostProcessingWindowState& state, unsigned short* buffer, QSize size);
    void ProcessLuminanceWeightView(unsigned short* buffer, QSize size);
};

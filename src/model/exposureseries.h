// The picture model of one merge: up to 30 exposures, one of them the
// master, the merge operator's name and parameters, the merged result
// pictures and a snapshot of the merge inputs.
#pragma once

#include "exposure.h"
#include "project.h"

#include "VX_rawadjust.h"

#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

// One decoded picture file as the loader hands it to the series.
struct SExposure {
    QString strFilePath;
    FIBITMAP* pBitmap = nullptr;
    float fPreviewLuminance = -1.0f;
};

// What the merge panel decides about a merge. The panel writes these values
// on the GUI thread; without the panel (tests, batch tools) the defaults apply.
struct SMergePanelOptions {
    float m_fSigmoid = 0.5f;       // slider "HDR-Dynamik", 0..1
    bool m_bWeighedBW = false;     // "gewogener Schwarz-Weißpunkt"
    bool m_bDepthInverted = false; // "Tiefenkarte invertieren"
};

// What the series asks of the main window around a merge; each is optional.
// What a load whose pictures do not fit into memory does: shrink every
// picture, leave some out spread over the list, or load them as they are.
enum class ELowMemoryChoice { Shrink, Thin, LoadAnyway };

class CExposureSeries;

struct SSeriesWindowHooks {
    // A merge of `series` begins: save action enabled, change counter, timeline, title.
    std::function<void(const CExposureSeries& series)> mergeStarted;
    std::function<void()> fitToScreenOnFirstCalculation;
    // After the last pass (the window decides whether its compare view is visible).
    std::function<void()> mergeFinished;
    // Size of the preview's visible area; false when there is none.
    std::function<bool(int& width, int& height)> previewViewport;
    // A merge found no memory for its result; called after the merge, from its thread.
    std::function<void()> outOfMemory;
    // A load does not fit into memory: the window asks the user, on the GUI
    // thread the load runs on. Unset (no window) the pictures are shrunk, as
    // the batch road does without asking.
    std::function<ELowMemoryChoice()> askLowMemory;
};

// How the last merge ended. Out of memory is answered by the window (the
// recovery project and the critical box); the series never ends the program.
enum class EMergeResult { Succeeded, Failed, OutOfMemory };

class CExposureSeries : public IExposure, public IProject
{
public:
    static constexpr int MaxExposures = 30;

    // Snapshot of the merge inputs.
    class SState
    {
    public:
        SState() { Clear(); }
        void Remember(CExposureSeries* series);
        // True when nothing that the merge reads differs from the snapshot.
        bool Compare(CExposureSeries* series);
        void Clear();

        CExposure* m_apExposure[MaxExposures];
        float m_afAvgLuminance[MaxExposures];
        float m_afGlobalWeight[MaxExposures];
        bool m_abActive[MaxExposures];
        bool m_abMaster[MaxExposures];
        bool m_abSynthetic[MaxExposures];
        float m_afExposureValue[MaxExposures];
        QString m_strKernelName;
        float m_fParameters[11][256];
    };

    // A series the windows show becomes the current one (g_pExposureSeries);
    // a series of its own (a batch sequence's) never does.
    enum class ERole { Current, Own };
    explicit CExposureSeries(ERole role = ERole::Current);
    ~CExposureSeries() override;

    void SaveProject(QSettings& settings, QString const& dataFolder) const override;
    void LoadProject(QSettings& settings, QString const& dataFolder) override;
    // Whether a project's series part can be loaded, found without allocating
    // anything: it states exposures, its sizes are valid and its side files in
    // `dataFolder` fit them. Empty when it can (also for a project without any
    // series part, which loads no picture), else the reason as LoadProject
    // reports it. `verified`, when given, receives the picture size the side
    // files bear out (invalid when there is none), and `exposures` the number
    // of exposures whose side files they are (0 when there is none). A side
    // file the drive refused to show twice is named with the drive's reason,
    // and `unread` (if given) says so: nothing is known of it.
    static QString CheckProject(const QSettings& settings, const QString& dataFolder, QSize* verified = nullptr,
                                int* exposures = nullptr, bool* unread = nullptr);
    // The user's account of a file of a project that the drive refused to
    // show or hand over (a look or read refused twice): that it could not be
    // read, the file and the drive's reason.
    static QString UnreadFileText(const QString& file, int error);

    // ---- Loading picture files into the series
    // The load options of the series' loads: its owner puts a copy of the
    // load-options window's values here on the GUI thread before a load; the
    // loader threads and the new exposures get copies of it.
    SExposureLoadOptions m_LoadOptions = CExposure::sm_LoadOptions;
    // The prepare options of a load beside the windows, handed on to every
    // exposure it adds; none: the windows' current ones.
    std::optional<SExposurePrepareOptions> m_PrepareOptions;
    const SExposurePrepareOptions& PrepareOptions() const
    {
        return m_PrepareOptions ? *m_PrepareOptions : CExposure::sm_PrepareOptions;
    }
    // Decodes the files of the records in parallel and adds them; may shrink
    // or thin out the list when memory is short. Writes each record's bitmap
    // (owned by the series afterwards) and preview luminance back.
    void AddSeries(QVector<SExposure>& records);
    // The same at the picture size given (preview or full) instead of the
    // program's preview mode, for a load that shares nothing with the windows.
    void AddSeries(QVector<SExposure>& records, bool preview);
    // The bitmap at the load options' scale (times `scale` when > 0), or at
    // exactly width x height when both are > 0. A new bitmap replaces (and
    // unloads) the input; the input comes back when nothing changes or the
    // rescale fails.
    static FIBITMAP* RescaleFreeImage(FIBITMAP* bitmap, float scale, int width, int height);
    static FIBITMAP* RescaleFreeImage(FIBITMAP* bitmap, float scale, int width, int height,
                                      const SExposureLoadOptions& options);
    // The size RescaleFreeImage gives a W x H picture without a forced size.
    static void RescaleTarget(unsigned int W, unsigned int H, float scale, float& width, float& height);
    static void RescaleTarget(unsigned int W, unsigned int H, float scale, float& width, float& height,
                              const SExposureLoadOptions& options);
    // Estimate of the memory a load of `count` pictures of width x height
    // needs, in MB; `skip` and `skipF` say how many pictures do not fit into
    // `usableMB` (whole and fractional). No picture size: nothing to skip.
    static float EstimateLoadMemory(float usableMB, int width, int height, int count, int& skip, float& skipF);
    // Alignment, optimisation and de-ghosting of freshly loaded pictures as
    // the load options ask (the alignment driver by default; tests replace it).
    static void (*sm_pfnAlignAfterLoad)(CExposureSeries* series, bool preview);

    // ---- Project side files
    // Writes `length` bytes (compressed when the engine's buffer compression
    // is on) under a temporary name and renames it over `path`; true when the
    // file was written completely.
    static bool SaveDataBuffer(const char* data, unsigned int length, const QString& path);
    // Reads a side file into `length` bytes of `data`; false (data untouched)
    // when it cannot be read, is too short or does not uncompress.
    static bool LoadDataBuffer(char* data, unsigned int length, const QString& path);
    // File name of exposure i (clamped to the series); empty for an empty series.
    QString GetFileName(int i) const;
    // False after a save of the series' side files failed.
    bool LastSaveSucceeded() const { return m_bLastSaveSucceeded; }
    // "Projekt gespeichert" of a series saved within a project's save
    // (IProject::Save), which the writer may still refuse as a whole: it
    // waits for the writer, who posts it once the whole project is in place.
    // A series saved on its own posts it at once.
    void PostProjectSaved() const;

    // ---- RAW development of the series
    void CalcRAWAdjust(VX_RAWADJUST_DATA data);
    void CalcRAWAdjustOnBuffer(VX_RAWADJUST_DATA data, unsigned int width, unsigned int height, unsigned short* source,
                               unsigned short* destination, int category, float offset, float scale, float divisor);
    void CalcRAWAdjustSelectivePainterMasks(VX_RAWADJUST_DATA data);
    void CalcRAWAdjustManualWeightmaps(VX_RAWADJUST_DATA data);
    void CalcRAWAdjustDistortionOnMask(VX_RAWADJUST_DATA data, int width, int height, unsigned short* mask,
                                       unsigned short* scratch, int channels);
    void CalcRAWAdjustDistortionOnManualWeightmap(VX_RAWADJUST_DATA data, int width, int height, short* map,
                                                  unsigned short* scratch);
    static bool IsRAWAdjustDistortionActive(VX_RAWADJUST_DATA data);
    static void CalcRAWAdjustMinimumSize(unsigned int width, unsigned int height, unsigned int* outWidth,
                                         unsigned int* outHeight);
    // The selective-painting editor's buffers that follow the geometry of a
    // development, as the editor lends them (all of mask width x height).
    struct SRAWAdjustMasks {
        int iMaskWidth = 0;
        int iMaskHeight = 0;
        unsigned short* pStandardMask[14] = {};
        unsigned short* pCompositeMask[4] = {};
        unsigned short* pCompositeImage[4] = {}; // RGB48
    };
    // Filled by the selective-painting editor; false (or unset) when there is none.
    static bool (*sm_pfnSelectivePainterMasks)(SRAWAdjustMasks* masks);

    // Memory reserve; pair every CreateDummyBuffer with one ClearDummyBuffer.
    bool CreateDummyBuffer();
    void ClearDummyBuffer();

    // Membership.
    bool Exists(CExposure* exposure);
    // Builds an exposure from a decoded file and appends it; true when the series is full afterwards.
    bool Add(SExposure const& record);
    void AddExposure(CExposure* exposure);
    void Remove(CExposure* exposure, bool deleteIt, bool allowMaster);
    void RemoveNoCalcHDR(CExposure* exposure, bool deleteIt, bool allowMaster);
    void ExchangeExposures(int i, int j);
    int GetNumActive() const;
    // Number of exposures, active or not.
    int Count() const { return int(m_vecExposures.size()); }

    // Master and synthetic exposures.
    void SetMaster(CExposure* exposure);
    void SetMaster(CExposure* exposure, bool preview);
    void UpdateMaster();
    // The same at the picture size given instead of the program's preview mode.
    void UpdateMaster(bool preview);
    void UpdateSynthetics();
    void UpdateSynthetics(bool preview);
    bool AddSynthetic(CExposure* exposure, float exposureValue, bool append, bool recalc);

    // Buffers of exposure i (clamped to the series) in the current preview mode.
    unsigned short* GetExposureBuffer(int i);
    unsigned short* GetAWeightBuffer(int i);
    short* GetMWeightBuffer(int i);
    void ClearManualWeightmaps();
    void RemoveFullSizeBuffer();
    void RecalcPreview();

    // Merges the active exposures; without `force` only when the inputs changed.
    // True only when a merge ran and every pass of it succeeded; a failed pass
    // leaves the previous result and is reported in the progress log.
    bool HDR(bool force, bool skipPreviewPass);
    // The same at the picture size given (preview or full) instead of the program's preview mode.
    bool HDR(bool force, bool skipPreviewPass, bool preview);
    EMergeResult LastMergeResult() const { return m_eLastMerge; }

    // Adapts the preview size to the preview area; rebuilds the previews when it changed.
    void RecalcPreviewSeries();
    // The engine's luminance weights from the master (or from the options' sliders).
    void CreateLuminanceRGBFromMaster();

    // Global weights by preset: 0 custom (unchanged), 1 equal, 2 luminance,
    // 3 congruence, 4 luminance and congruence.
    void CalcGlobalHDRWeights(int preset);
    void CalcGlobalHDRWeightsEqual();
    void CalcGlobalHDRWeightsLuminance();
    void CalcGlobalHDRWeightsCongruence();
    void CalcGlobalHDRWeightsLuminanceCongruence();
    // Paints the manual weights where exposures moved against the master, then softens them.
    void CalcDeGhostWeights(float strength);
    // Re-exposes every exposure towards the master's average luminance.
    void OptimizeLatitudeExpose_ByExposureValue();

    // Alignment as the load options ask, then exposure optimisation and de-ghosting.
    void AlignAndOptimizeFromDialog(CExposure* exposure, bool flag);
    void AlignAndOptimizeFromDialog(CExposure* exposure, bool flag, bool preview);
    void Align(int detailFromPass, bool shift, bool rotate, bool zoom, bool detail, bool microDetail, float radius,
               float accuracy, bool cutUnused, int interpolation, bool multiPass, CExposure* only, bool unused);
    // How well a picture outside the series matches it, 0..1.
    float CalcCongruence(CExposure* picture);

    // Filled by the merge panel and the main window.
    static SMergePanelOptions sm_MergeOptions;
    static SSeriesWindowHooks sm_WindowHooks;

    void RememberState();
    bool HasStateChanged(bool clear);

    // Whole-series geometry, one worker job per exposure.
    bool RotateLeft();
    bool RotateRight();
    bool Flip();
    bool Mirror();
    // Crops to [left, right) x [top, bottom) in full-size pixels; a rectangle
    // reaching outside the series is clipped to it, an empty one changes nothing.
    bool Resize(int left, int top, int right, int bottom, bool rebuildPreview);

    // Names for the user and for files: the master's camera, the camera as a
    // profile name and the default base name of a file made from the series.
    QString GetMakerAndCameraName(bool withISO);
    QString GetProfileName(bool fileNameForm);
    QString GetMergedFilename(int maximumLength, bool singlePictureMark);

    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    static bool caseInsensitiveGreaterThan(const QString& a, const QString& b);

    std::vector<CExposure*> m_vecExposures;
    CExposure* m_pMaster = nullptr;
    QString m_strKernelName;
    float m_fParameters[11][256] = {};
    unsigned char* m_pDummyBuffer = nullptr;
    int m_iDummyBufferCount = 0;
    float m_fHDRContrast = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    unsigned short* m_pDepthMap = nullptr;
    SState m_State;
    mutable bool m_bLastSaveSucceeded = true;

private:
    bool IsFull() const { return Count() >= MaxExposures; }
    // Runs one job of `type` per exposure and waits for them all.
    void RunExposureJobs(int type, int threads, int left = 0, int top = 0, int right = 0, int bottom = 0);
    bool Turn(int type, bool swapSizes, const char* name);
    bool RemoveEntry(CExposure* exposure, bool deleteIt, bool allowMaster);
    void UpdatePreviewResult();
    // One merge pass at preview or full size; the options' preview mode is not touched.
    EMergeResult MergePass(bool preview, bool reporting, double startTime);
    EMergeResult m_eLastMerge = EMergeResult::Succeeded;
    // The master: the last exposure whose master flag is set, or null.
    CExposure* FlaggedMaster() const;
    // Rebuilds synthetic exposures from the master and every preview, in parallel jobs.
    void RebuildPreviews(int width, int height);
    ERole m_eRole;
    // The last save's "Projekt gespeichert" waits for PostProjectSaved().
    mutable bool m_bSavedUntold = false;
};

// The current series; null when there is none.
extern CExposureSeries* g_pExposureSeries;

// Worker jobs of the exposure series and the main window: a caller creates a
// CAlignmentScheduler on its stack, enqueues one job per unit of work, fills
// the job's fields, calls Process() and reads the results back.
#pragma once

#include "VX_defs.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <vector>

struct VX_OwnValues;

struct VX_Params;
struct VX_HDR_DATA;
struct FIBITMAP;
class CExposure;

enum EAlignmentType : int {
    AT_None = 0,
    AT_AlignScroll = 1,
    AT_AlignDetail = 2,
    AT_AlignMicroDetail = 3,
    AT_Resize = 4,
    AT_ZoomPreview = 5,
    AT_BlurWeightmap = 6,
    AT_Fusion = 7,
    AT_NormalizeWeightmaps = 8,
    AT_BlurManualWeights = 9,
    AT_DeGhost = 10,
    AT_OptimizeByGamma = 11,
    AT_OptimizeByExposureValue = 12,
    AT_BrushSmooth = 13,
    AT_BrushPaint = 14,
    AT_ZoomWeightmapPreview = 15,
    AT_SaveExposureBuffers = 16,
    AT_LoadExposureBuffers = 17,
    AT_ZoomPreviewOnLoad = 18,
    AT_RotateLeft = 19,
    AT_RotateRight = 20,
    AT_Mirror = 21,
    AT_Flip = 22,
    AT_MotionMap = 23,
    AT_AlignRotate = 24,
    AT_AlignZoom = 25,
    AT_DepthMapFusion = 26,
    AT_ResizeAndPreview = 27,
    AT_LoadImage = 28,
    AT_AlignRotateScroll = 29,
    AT_AlignScrollRotate = 30,
    AT_SaveDataBuffer = 31,
    AT_LoadDataBuffer = 32,
    AT_SaveJpg = 33
};

// The buffers of an exposure that the jobs work on, as the exposure model reports them.
struct SExposureBuffers {
    unsigned short* picture = nullptr; // RGB48, width x height
    int width = 0;
    int height = 0;
    unsigned short* preview = nullptr; // RGB48, previewWidth x previewHeight
    int previewWidth = 0;
    int previewHeight = 0;
    unsigned short* weightmap = nullptr;        // one 16-bit value per pixel
    unsigned short* previewWeightmap = nullptr; // one 16-bit value per preview pixel
    bool synthetic = false;                     // computed from another exposure, no files of its own
    bool weightmapPainted = true;               // false: the weight map and its preview are all zero
};

// Side file of a buffer: `length` bytes, or with buffer compression on
// qCompress(data, VX_UI_GetCompressionLevel()) (4-byte big-endian length, then a
// zlib stream). Written under a temporary name and renamed. 0 written, 1 when the
// file cannot be written (`error`, if given, then tells why in the user's
// language), -99 for a length the format cannot hold.
int VX_SaveDataBufferFile(const char* data, size_t length, const QString& path, QString* error = nullptr);
// Reads a side file into `length` bytes of `data`. 0 read, 1 when the file cannot
// be opened, VX_BADFILE when it holds fewer than `length` bytes or does not
// uncompress; `data` is left untouched then. A look or read the drive refuses
// is asked once more; refused again, the result is 1 and `refused` (if given)
// receives the system error: the file is not known to be missing or damaged.
// An open refused for want of the right to read is told so at once.
int VX_LoadDataBufferFile(char* data, size_t length, const QString& path, int* refused = nullptr);
// Whether the side file at `path` can fill a buffer of `bytes`, found without
// reading its data: a regular file of at least that many bytes (exactly that
// many when `exact`), or with compression a stream whose stored length is
// `bytes` and that is long enough to unpack into it, so that a few bytes
// claiming gigabytes are refused before memory is taken. A FIFO or device in
// its place is never opened. A look or read the drive refuses is asked once
// more; refused again, the answer is false and `refused` (if given) receives
// the system error, which says that nothing is known of the file (an open
// refused for want of the right to read is told so at once).
bool VX_DataBufferFileFits(const QString& path, uint64_t bytes, bool compressed, bool exact, int* refused = nullptr);

// Entry points the jobs call in the subsystems that own the work. Each owner
// registers its functions (VX_SetAlignmentJobHooks) when it starts; a job whose
// function is missing logs one line and stores VX_NOFUNCTION in m_iResult.
struct SAlignmentJobHooks {
    // Alignment passes
    int (*buildAlignmentScroll)(int exposureIndex, void* work, unsigned short* a, unsigned short* b, int width,
                                int height, float, float, float* matchBefore, float* matchAfter, int* left, int* top,
                                int* right, int* bottom, void* reference) = nullptr;
    int (*buildAlignmentDetail)(int exposureIndex, void* work, unsigned short* a, unsigned short* b, int width,
                                int height, float, float, float, int level, int block, float* matchBefore,
                                float* matchAfter, void* reference) = nullptr;
    int (*buildAlignmentMicroDetail)(int exposureIndex, void* work, unsigned short* a, unsigned short* b, int width,
                                     int height, int level, float* matchBefore, float* matchAfter,
                                     void* reference) = nullptr;
    int (*buildAlignmentRotate)(int step, int exposureIndex, void* work, unsigned short* a, unsigned short* b,
                                int width, float, float, float, int height, int level, float* matchBefore,
                                float* matchAfter, int* left, int* top, int* right, int* bottom,
                                void* reference) = nullptr;
    int (*buildAlignmentZoom)(int step, int exposureIndex, void* work, unsigned short* a, unsigned short* b, int width,
                              float, float, float, int height, int level, float* matchBefore, float* matchAfter,
                              int* left, int* top, int* right, int* bottom, void* reference) = nullptr;
    // Merging, weight maps, de-ghosting and optimisation
    int (*calcPixelHDRlinBlurHorVer)(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                     int dstBpp, VX_Params* params) = nullptr;
    void (*calcHDRfusion)(VX_HDR_DATA* data, int rowStart, int rowEnd) = nullptr;
    void (*normalizeWeightmaps)(VX_HDR_DATA* data, int rowStart, int rowEnd, int option) = nullptr;
    void (*calcMotionMap)(VX_HDR_DATA* data, int rowStart, int rowEnd) = nullptr;
    void (*calcDepthMapFusion)(VX_HDR_DATA* data, int rowStart, int rowEnd, int option) = nullptr;
    int (*calcDeGhost)(int bitmapWidth, int bitmapHeight, int width, int height, unsigned short* picture,
                       void* reference, float strength, void* buffer2, void* buffer) = nullptr;
    int (*optimizeByGammaCorrection)(int width, int height, int width2, int height2, unsigned short* a,
                                     unsigned short* b, float, float, unsigned short* c, unsigned short* d) = nullptr;
    int (*optimizeByExposureValue)(int width, int height, int width2, int height2, unsigned short* a, unsigned short* b,
                                   float, float, unsigned short* c, unsigned short* d) = nullptr;
    void (*zoomPreviewWeightmapInterpolateLowQuantize)(unsigned short* weightmap, unsigned short* preview, float dw,
                                                       float dh, float stride, float sw, float sh, float x0, float y0,
                                                       float x1, float y1) = nullptr;
    // Brushes on weight maps
    void (*brushSmooth)(int width, int height, unsigned short* buffer, float x, float y, float radius) = nullptr;
    void (*brushPaint)(int width, int height, unsigned short* buffer, float x, float y, float radius,
                       float value) = nullptr;
    // Exposure model
    bool (*exposureBuffers)(CExposure* exposure, SExposureBuffers* out) = nullptr;
    void (*exposureResize)(CExposure* exposure, int left, int top, int right, int bottom,
                           bool rebuildPreviews) = nullptr;
    void (*exposureRotateLeft)(CExposure* exposure) = nullptr;
    void (*exposureRotateRight)(CExposure* exposure) = nullptr;
    void (*exposureMirror)(CExposure* exposure) = nullptr;
    void (*exposureFlip)(CExposure* exposure) = nullptr;
    // Side files of buffers: 0 written, 1 cannot be written (`error` then tells why).
    int (*saveDataBuffer)(const char* data, size_t length, const QString& path, QString* error) = VX_SaveDataBufferFile;
    // 0 read; 1 cannot be opened (`refused`, if given, then receives the system error of a
    // look or read the drive refused twice, else 0); VX_BADFILE when it holds too little or
    // does not uncompress.
    int (*loadDataBuffer)(char* data, size_t length, const QString& path, int* refused) = VX_LoadDataBufferFile;
    // Main window
    FIBITMAP* (*loadImageToFiBitmap)(const QString& path, float* luminance) = nullptr;
    void (*saveJpgImageFileSimple)(const QString& path, unsigned short* picture, int quality, int width,
                                   int height) = nullptr;
    // The project's buffer-transform flags ("SaveMode"); 8 when no main window registered one.
    int (*projectSaveMode)() = nullptr;
};

void VX_SetAlignmentJobHooks(const SAlignmentJobHooks& hooks);
const SAlignmentJobHooks& VX_GetAlignmentJobHooks();

class CAlignmentThread : public QThread
{
public:
    explicit CAlignmentThread(EAlignmentType type);
    ~CAlignmentThread() override;

    EAlignmentType m_eType;
    int m_iResult = 0;
    // The entry point the job lacked when it could not run (VX_NOFUNCTION), else null.
    std::atomic<const char*> m_pMissingFunction{nullptr};
    CExposure* m_pExposure = nullptr;
    unsigned short* m_pSource = nullptr;
    unsigned short* m_pTarget = nullptr;
    unsigned short* m_pSource2 = nullptr;
    unsigned short* m_pTarget2 = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iWidth2 = 0;
    int m_iHeight2 = 0;
    float m_fAlignA = 0.0f;
    float m_fAlignB = 0.0f;
    int m_iAlignBlock = 0;
    float m_fAlignC = 0.0f;
    float m_fMatchBefore = 0.0f;
    float m_fMatchAfter = 1.0f;
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;
    void* m_pReferenceBitmap = nullptr;
    int m_iJobIndex = -1;
    int m_iExposureIndex = -1;
    VX_Params* m_pParams = nullptr;
    VX_HDR_DATA* m_pHDRData = nullptr;
    int m_iRowStart = 0;
    int m_iRowEnd = 0;
    unsigned short* m_pBuffer = nullptr;
    void* m_pBuffer2 = nullptr;
    float m_fDeGhost = 0.5f;
    float m_fOptimizeA = 0.5f;
    float m_fOptimizeB = 0.5f;
    float m_fBrushRadius = 1.0f;
    float m_fBrushX = 0.0f;
    float m_fBrushY = 0.0f;
    QString m_sImagePath;
    QString m_sWeightPath;
    float m_fBrushValue = 0.0f;
    int m_iMergeOption = 0;
    void* m_pWorkBuffer = nullptr;
    int m_iAlignLevel = 0;
    int m_iAlignStep = 0;
    float m_fLuminance = -1.0f;
    FIBITMAP* m_pBitmap = nullptr;
    QString m_sFilePath;
    int m_iBytesPerPixel = 0;
    // The first side file a save job could not write, and why (in the user's language);
    // or the first one a load job could not read because the drive refused it, with the
    // system error in m_iFailedError.
    QString m_sFailedFile;
    QString m_sFailedReason;
    int m_iFailedError = 0;

protected:
    void run() override;

private:
    friend class CAlignmentScheduler;
    bool m_bRanHere = false;              // run on the scheduler's thread because no thread could be started
    bool m_bLentEngineLock = false;       // started by a thread that holds the engine lock
    VX_OwnValues* m_pOwnValues = nullptr; // the starter's own engine values, if it has any

    int missing(const char* function);
    template <typename R, typename... P, typename... A> int invoke(R (*fn)(P...), const char* name, A... args);
    int exposureBuffers(const SAlignmentJobHooks& h, SExposureBuffers& e);
    int alignScroll(const SAlignmentJobHooks& h);
    int alignRotateOrZoom(const SAlignmentJobHooks& h, bool zoom, int step);
    int saveExposureBuffers(const SAlignmentJobHooks& h);
    // One side file through the hook; a failure is noted with its reason.
    int saveSideFile(const SAlignmentJobHooks& h, const void* data, size_t length, const QString& path);
    int loadExposureBuffers(const SAlignmentJobHooks& h);
    // One side file through the hook; a read the drive refused is noted with its reason.
    int loadSideFile(const SAlignmentJobHooks& h, void* data, size_t length, const QString& path);
    int zoomPreviews(const SAlignmentJobHooks& h, bool picture);
    int exposureOperation(void (*op)(CExposure*), const char* name);
    int brush(const SAlignmentJobHooks& h, bool paint);
};

class CAlignmentScheduler
{
public:
    explicit CAlignmentScheduler(int maxRunning);
    ~CAlignmentScheduler();
    CAlignmentScheduler(const CAlignmentScheduler&) = delete;
    CAlignmentScheduler& operator=(const CAlignmentScheduler&) = delete;

    CAlignmentThread* Enqueue(EAlignmentType type);
    bool AllFinished() const;
    void Process();
    // Jobs of the last Process() that could not run because an entry point was missing.
    std::vector<const CAlignmentThread*> JobsThatCouldNotRun() const;
    void DestroyThreads();

    // The number of jobs memory allows for pictures of w x h x bpp bytes
    // (1 to 32), logged as "Using up to N threads at 32BIT".
    static int ThreadsFromMemory(unsigned int w, unsigned int h, unsigned int bytesPerPixel);

    int m_iMaxRunning;
    std::vector<CAlignmentThread*> m_Jobs;
};

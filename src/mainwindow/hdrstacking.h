// Pieces of the stacking command of the main window that need no window: the
// frame kinds, the memory plan, the averages, the proposed name, the format
// memory and the matching and alignment of light frames.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class CAlignmentScheduler;
struct VX_Params;

namespace HDRStacking
{
enum EFrameKind { eKIND_NONE = 0, eKIND_BIAS = 1, eKIND_DARK = 2, eKIND_FLAT = 3, eKIND_LIGHT = 4 };

// 30,000 x 65,535 stays below 2^32: the 32-bit sums cannot overflow.
constexpr int kMaxPictures = 30000;
constexpr int kMaxBlockSize = 32;
// Default index of the stack format memory: "TIFF 16-Bit (*.tiff)".
constexpr unsigned kDefaultStackFormat = 2;

// Untranslated texts of a kind (1 to 4); null for any other value.
const char* KindButtonText(int kind);
const char* KindDialogTitle(int kind);
const char* KindResultWord(int kind);

// Pictures loaded together: min(max(1, threads), 32).
int InitialBlockSize(int threads);
// The memory plan: pictures of `pictureMB` that fit twice into `usableMB`
// (`fitting`), and the block size cut down to them (at least 1).
int PlannedBlockSize(int blockSize, float usableMB, double pictureMB, int* fitting);

// average16 = sum / n (truncating), averageF = sum / 65535 / n (1.0 full scale).
// False without a picture added (n = 0) or without buffers.
bool Averages(const uint32_t* sum, size_t samples, unsigned n, uint16_t* average16, float* averageF);

// "<name of the defining path without ending>_plus_<n - 1>_<result word>".
QString ProposedName(const QString& definingPath, int added, int kind);

// Filter of a remembered format index; empty above 9.
QString FormatFilter(unsigned index);
// Index of a chosen file's ending, or -1 when the ending is not remembered.
int FormatIndexOf(const QString& fileName);

// The part of a path after its last backslash (the whole path without one).
QString LogName(const QString& path);

// What the light frames take from the load options.
struct SLightFrameSettings {
    float accuracy = 0.5f;
    float radius = 0.5f;
    int interpolation = 4;
    bool previewCorrection = true; // "Kameradislay Anpassung"
};

// Light frames of one stack: the first one fixes the reference brightness and
// the reference bitmaps; every later one is matched to its brightness, turned
// when it lies upside down, and gets an alignment job on the block's scheduler.
class CLightFrames
{
public:
    CLightFrames(int width, int height, int blockSize, SLightFrameSettings settings);
    ~CLightFrames();
    CLightFrames(const CLightFrames&) = delete;
    CLightFrames& operator=(const CLightFrames&) = delete;

    // `added`: pictures added to the stack before this one (0 for the first).
    void Process(unsigned short* picture, const QString& path, float previewLuminance, int added,
                 CAlignmentScheduler* scheduler);
    void Release();

    float Reference() const { return m_fReference; }
    // Exposure of the last brightness match (0.5 unchanged) and its rounds.
    float LastExposure() const { return m_fLastExposure; }
    int LastRounds() const { return m_iLastRounds; }
    // Whether the last picture was turned by 180 degrees.
    bool LastTurned() const { return m_bLastTurned; }
    bool HasAlignmentReference() const { return bool(m_pAlignReference); }

    // Milliseconds spent, for the timing summary.
    double m_dPreviewMs = 0.0;
    double m_dLuminanceMs = 0.0;
    double m_dRotationMs = 0.0;

private:
    void reExpose(unsigned short* picture, VX_Params* params, float from, float to);
    void previewCorrection(unsigned short* picture, float previewLuminance);
    void matchBrightness(unsigned short* picture, const QString& name);
    void buildReferences(unsigned short* picture);
    void turnAndAlign(unsigned short* picture, const QString& name, CAlignmentScheduler* scheduler);

    int m_iWidth;
    int m_iHeight;
    int m_iBlockSize;
    SLightFrameSettings m_Settings;
    std::unique_ptr<VX_Params> m_pParams;
    float m_fReference = 0.0f;
    float m_fLastExposure = 0.5f;
    int m_iLastRounds = 0;
    bool m_bLastTurned = false;
    int m_iSlot = 0;
    std::unique_ptr<uint8_t[]> m_pAlignReference;
    std::unique_ptr<uint8_t[]> m_pOrientationReference;
    std::unique_ptr<uint8_t[]> m_pScratch;
    std::unique_ptr<uint8_t[]> m_pCurrent;
    std::unique_ptr<uint16_t[]> m_pMatch;
    size_t m_uMatchSamples = 0;
};
} // namespace HDRStacking

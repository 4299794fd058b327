/*
 * Does the stacking work that needs no window: texts per frame kind, block size, averages, file
 * names and the preparation of light frames. CLightFrames::Process changes interleaved 16-bit RGB
 * pictures in place. The frame with `added` 0 sets the reference brightness and bitmaps; later
 * ones are matched to it, turned if needed and queued for alignment. A queued job holds plain
 * pointers to the picture and to the alignment reference, so both must outlive it. Parameters and
 * work buffers are members reused from frame to frame, so one object handles one frame at a time.
 */
#include "hdrstacking.h"

#include "VX_align.h"
#include "VX_params.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "analysis/VX_statistics.h"
#include "hdrsaveformats.h"
#include "image/VX_rotate.h"
#include "image/VX_zoom.h"
#include "openclmanager.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace HDRStacking
{
namespace
{
// The texts are stored untranslated. The button belongs to the translation context
// "CExposureSeries", title and word to "HDRMainWindow"; a lookup in the other context would not
// find them.
struct SKindTexts {
    const char* button;
    const char* title;
    const char* word;
};
// The order follows EFrameKind from eKIND_BIAS on, since kindTexts indexes with kind - 1.
constexpr SKindTexts kKinds[] = {
    {QT_TRANSLATE_NOOP("CExposureSeries", "Biasframes"), QT_TRANSLATE_NOOP("HDRMainWindow", "BIASframes auswählen"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "Masterbias")},
    {QT_TRANSLATE_NOOP("CExposureSeries", "Darkframes"), QT_TRANSLATE_NOOP("HDRMainWindow", "DARKframes auswählen"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "Masterdark")},
    {QT_TRANSLATE_NOOP("CExposureSeries", "Flatframes"), QT_TRANSLATE_NOOP("HDRMainWindow", "FLATframes auswählen"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "Masterflat")},
    {QT_TRANSLATE_NOOP("CExposureSeries", "Lightframes"), QT_TRANSLATE_NOOP("HDRMainWindow", "LIGHTframes auswählen"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "Masterlight")},
};

const SKindTexts* kindTexts(int kind) { return kind >= 1 && kind <= 4 ? &kKinds[kind - 1] : nullptr; }

// One byte per pixel, not initialised; null instead of an exception when memory runs out, so
// callers test the result.
std::unique_ptr<uint8_t[]> byteBitmap(int w, int h)
{
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size_t(w) * size_t(h)]);
}

void smoothedBitmap(const unsigned short* picture, uint8_t* bitmap, uint8_t* scratch, int w, int h)
{
    // The conversion hands back three statistics that are not used here; just the bitmap is kept,
    // and `scratch` must be as large as it.
    float low = 0.0f, median = 0.0f, high = 0.0f;
    VX_convertToMTB(-1, picture, bitmap, w, h, &low, &median, &high);
    VX_smoothMTB(-1, 2, w, h, bitmap, scratch);
}
} // namespace

const char* KindButtonText(int kind) { return kindTexts(kind) ? kindTexts(kind)->button : nullptr; }
const char* KindDialogTitle(int kind) { return kindTexts(kind) ? kindTexts(kind)->title : nullptr; }
const char* KindResultWord(int kind) { return kindTexts(kind) ? kindTexts(kind)->word : nullptr; }

int InitialBlockSize(int threads) { return std::min(std::max(1, threads), kMaxBlockSize); }

// Each picture is counted twice. With 1000 MB usable and 120 MB a picture, 1000 / 240 gives 4
// fitting, so a block of 8 shrinks to 4 and a block of 3 stays 3.
int PlannedBlockSize(int blockSize, float usableMB, double pictureMB, int* fitting)
{
    // Without a picture size there is nothing to divide by, and the largest block counts as
    // fitting.
    const float fit = pictureMB > 0.0 ? std::floor(usableMB / float(2.0 * pictureMB)) : float(kMaxBlockSize);
    // Clamped while still a float, because converting a value beyond the int range would be
    // undefined.
    const int fits = int(std::clamp(fit, 0.0f, float(kMaxPictures)));
    if (fitting)
        *fitting = fits;
    // When nothing fits the block still becomes 1, while `fitting` reports 0, so the caller can
    // tell the two cases apart.
    if (blockSize > fits)
        blockSize = std::max(1, std::min(blockSize, fits));
    return blockSize;
}

bool Averages(const uint32_t* sum, size_t samples, unsigned n, uint16_t* average16, float* averageF)
{
    if (n == 0 || !sum || !average16 || !averageF)
        return false;
    const float count = float(n);
    for (size_t s = 0; s < samples; ++s) {
        // The integer division drops the fraction: a sum of 65535 over 2 pictures gives 32767 here
        // and 0.5 in the float average.
        average16[s] = uint16_t(sum[s] / n);
        averageF[s] = (float(sum[s]) / 65535.0f) / count;
    }
    return true;
}

// "D:\pics\a.cr2" with 5 pictures of kind 1 gives "a_plus_4_Masterbias" when the word is left
// untranslated.
QString ProposedName(const QString& definingPath, int added, int kind)
{
    QString name = definingPath;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    name += QStringLiteral("_plus_%1").arg(added - 1);
    // With one kind of separator left, a single search finds where the folder part ends.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        name = QCoreApplication::translate("HDRMainWindow", "MyImage");
    if (const char* word = KindResultWord(kind))
        name += QLatin1Char('_') + QCoreApplication::translate("HDRMainWindow", word);
    return name;
}

QString FormatFilter(unsigned index) { return HDRSaveFormats::FilterOf(index); }

int FormatIndexOf(const QString& fileName) { return HDRSaveFormats::IndexOf(fileName); }

// Without a backslash lastIndexOf gives -1, so the cut starts at 0 and keeps the whole path.
QString LogName(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1); }

// ---------------------------------------------------------------- light frames

CLightFrames::CLightFrames(int width, int height, int blockSize, SLightFrameSettings settings)
    : m_iWidth(width), m_iHeight(height), m_iBlockSize(std::max(1, blockSize)), m_Settings(settings),
      m_pParams(std::make_unique<VX_Params>())
{
    std::memset(m_pParams.get(), 0, sizeof(VX_Params));
}

// Defined here because the header only declares VX_Params, and unique_ptr needs the complete type
// to delete it.
CLightFrames::~CLightFrames() = default;

// Call it only once the queued jobs are done, as they point into the alignment reference.
// Afterwards later frames are still matched in brightness but neither turned nor aligned, until a
// frame with `added` 0 builds new references.
void CLightFrames::Release()
{
    m_pAlignReference.reset();
    m_pOrientationReference.reset();
    m_pScratch.reset();
    m_pCurrent.reset();
    m_pMatch.reset();
    m_uMatchSamples = 0;
}

// Source and target are the same buffer. 0.5 is the neutral exposure, and `from` names the
// exposure the picture has now, which lets buildReferences go back by passing its two values the
// other way round.
void CLightFrames::reExpose(unsigned short* picture, VX_Params* params, float from, float to)
{
    params->p[0][0] = from;
    params->p[1][0] = to;
    OpenCLManager::getInstance()->executeKernel("VX_calcPixelReExposePicture", unsigned(m_iWidth), unsigned(m_iHeight),
                                                reinterpret_cast<float*>(picture), reinterpret_cast<float*>(picture), 6,
                                                6, params, -1, 0.0f, 0.0f, true, true);
}

void CLightFrames::Process(unsigned short* picture, const QString& path, float previewLuminance, int added,
                           CAlignmentScheduler* scheduler)
{
    if (!picture || m_iWidth <= 0 || m_iHeight <= 0)
        return;
    const QString name = LogName(path);
    // Cleared first, so that a frame which never reaches the turning step does not report the turn
    // of the one before.
    m_bLastTurned = false;
    // A negative luminance stands for no preview value and skips the correction.
    if (m_Settings.previewCorrection && previewLuminance >= 0.0f) {
        const double t = VX_UI_GetActualTime();
        previewCorrection(picture, previewLuminance);
        m_dPreviewMs += VX_UI_CalcTimeDifference(t);
    }
    const double t = VX_UI_GetActualTime();
    if (added == 0) {
        // Measured after the preview correction, so later frames are matched to the corrected
        // brightness.
        m_fReference = VX_UI_GetAverageLuminanceFull(picture, float(m_iWidth), float(m_iHeight));
        std::printf("%s - %f", name.toLocal8Bit().constData(), m_fReference);
    } else {
        std::printf("%s - ", name.toLocal8Bit().constData());
        matchBrightness(picture, name);
    }
    const double ms = VX_UI_CalcTimeDifference(t);
    m_dLuminanceMs += ms;
    std::printf(" -> %f ms \r\n", ms);
    if (added == 0)
        buildReferences(picture);
    else if (m_pAlignReference)
        turnAndAlign(picture, name, scheduler);
    std::fflush(stdout);
}

void CLightFrames::previewCorrection(unsigned short* picture, float previewLuminance)
{
    const float l = VX_UI_GetAverageLuminance(picture, float(m_iWidth), float(m_iHeight));
    const float d = previewLuminance - l;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    // The small exponent strengthens small differences: d = 0.1 gives about 0.83, d = -0.1 about
    // 0.17, and d = 0 stays at the neutral 0.5. The sign is kept apart because a power of a
    // negative number with this exponent is not a number.
    const float v = std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
    auto params = std::make_unique<VX_Params>();
    std::memset(params.get(), 0, sizeof(VX_Params));
    reExpose(picture, params.get(), 0.5f, v);
}

// Searches the exposure by halving steps on a reduced copy, then applies it once to the full
// picture. If a buffer cannot be had, the picture stays as it is and LastExposure reports 0.5 with
// 0 rounds.
void CLightFrames::matchBrightness(unsigned short* picture, const QString& name)
{
    Q_UNUSED(name);
    m_fLastExposure = 0.5f;
    m_iLastRounds = 0;
    const int pw = std::max(32, m_iWidth / 4);
    const int ph = std::max(32, m_iHeight / 4);
    const size_t reducedSamples = size_t(pw) * size_t(ph) * 3;
    // The trial re-exposures go to the match buffer: it holds the reduced copy
    // also where that is larger than the picture (pictures under 128 pixels).
    const size_t samples = std::max(size_t(m_iWidth) * size_t(m_iHeight) * 3, reducedSamples);
    if (!m_pMatch) {
        m_pMatch.reset(new (std::nothrow) uint16_t[samples]);
        m_uMatchSamples = m_pMatch ? samples : 0;
    }
    if (!m_pMatch)
        return;
    std::unique_ptr<uint16_t[]> reduced(new (std::nothrow) uint16_t[reducedSamples]);
    if (!reduced)
        return;
    // The engine's box reduction centres each window on the top-left corner of
    // its cell, which counts the top and left edges twice and drops the bottom
    // and right ones. Shifting the rectangle by half a window centres the
    // windows on their cells, so the copy's mean is the picture's mean and the
    // match does not carry the edges' brightness into the whole stack.
    const float hx = std::trunc(float(m_iWidth) / float(pw) * 0.5f);
    const float hy = std::trunc(float(m_iHeight) / float(ph) * 0.5f);
    VX_MT_zoomPreviewPicture(picture, reduced.get(), float(pw), float(ph), float(pw), float(m_iWidth), float(m_iHeight),
                             hx, hy, float(m_iWidth) + hx, float(m_iHeight) + hy);
    // The steps start at 0.25 and halve, so x stays between 0 and 1: too bright at 0.5 leads to
    // 0.25, too dark there to 0.375.
    float x = 0.5f, s = 0.25f, l = 0.0f;
    for (int round = 0; round < 10; ++round) {
        m_pParams->p[0][0] = 0.5f;
        m_pParams->p[1][0] = x;
        // Each trial starts from the untouched reduced copy, so rounding and clipping do not add
        // up over the rounds.
        OpenCLManager::getInstance()->executeKernel(
            "VX_calcPixelReExposePicture", unsigned(pw), unsigned(ph), reinterpret_cast<float*>(reduced.get()),
            reinterpret_cast<float*>(m_pMatch.get()), 6, 6, m_pParams.get(), -1, 0.0f, 0.0f, true, true);
        l = VX_MT_GetAverageLuminanceFull(m_pMatch.get(), float(pw), float(ph));
        m_iLastRounds = round + 1;
        std::printf(" %f ", l);
        // Leaves before x moves on, so x is the exposure just measured. After ten misses x is one
        // small step past the last one measured.
        if (std::fabs(l - m_fReference) < 0.001f)
            break;
        x = l > m_fReference ? x - s : x + s;
        s /= 2.0f;
    }
    reExpose(picture, m_pParams.get(), 0.5f, x);
    m_fLastExposure = x;
    std::printf("-> %f (changed)", l);
}

// Each bitmap may come back null; the steps that need one test for it. The two re-exposures run in
// any case, as the second takes back the first.
void CLightFrames::buildReferences(unsigned short* picture)
{
    m_pAlignReference = byteBitmap(m_iWidth, m_iHeight);
    m_pOrientationReference = byteBitmap(m_iWidth, m_iHeight);
    m_pScratch = byteBitmap(m_iWidth, m_iHeight);
    m_pCurrent = byteBitmap(m_iWidth, m_iHeight);
    // The orientation bitmap is taken before the brightness is mirrored, because turnAndAlign
    // compares it with frames at their matched brightness.
    if (m_pOrientationReference && m_pScratch)
        smoothedBitmap(picture, m_pOrientationReference.get(), m_pScratch.get(), m_iWidth, m_iHeight);
    // The alignment reference is taken at the mirrored brightness 1 - L0, then
    // the picture goes back to its own.
    const float l0 = VX_UI_GetAverageLuminance(picture, float(m_iWidth), float(m_iHeight));
    // A luminance of 0.3 re-exposes from 0.5 to 0.7, and the last step goes from 0.7 back to 0.5.
    reExpose(picture, m_pParams.get(), 0.5f, 1.0f - l0);
    if (m_pScratch && m_pAlignReference)
        smoothedBitmap(picture, m_pAlignReference.get(), m_pScratch.get(), m_iWidth, m_iHeight);
    reExpose(picture, m_pParams.get(), 1.0f - l0, 0.5f);
}

void CLightFrames::turnAndAlign(unsigned short* picture, const QString& name, CAlignmentScheduler* scheduler)
{
    const double t = VX_UI_GetActualTime();
    if (m_pCurrent && m_pScratch && m_pOrientationReference) {
        smoothedBitmap(picture, m_pCurrent.get(), m_pScratch.get(), m_iWidth, m_iHeight);
        float c0 = 0.0f, c180 = 0.0f;
        VX_MT_calcMTBcongruenceFull_plusRotate180(m_pOrientationReference.get(), m_pCurrent.get(), m_iWidth, m_iHeight,
                                                  &c0, &c180);
        // A tie leaves the picture as it is.
        m_bLastTurned = c180 > c0;
        if (m_bLastTurned) {
            // Mirroring along both axes equals a turn by 180 degrees, done in place before the
            // alignment job sees the picture.
            VX_MT_MirrorImageBuffer_ushort3(picture, m_iWidth, m_iHeight);
            VX_MT_FlipImageBuffer_ushort3(picture, m_iWidth, m_iHeight);
        }
        std::printf("%s: 180 Congruence: %f - %f - %s", name.toLocal8Bit().constData(), double(c0), double(c180),
                    m_bLastTurned ? "flipped" : "not flipped");
    }
    const double ms = VX_UI_CalcTimeDifference(t);
    m_dRotationMs += ms;
    std::printf(" -> %f ms \r\n", ms);
    if (!scheduler)
        return;
    CAlignmentThread* job = scheduler->Enqueue(AT_AlignScrollRotate);
    // Source and target are the same, so the aligned frame replaces the loaded one.
    job->m_pSource = picture;
    job->m_pTarget = picture;
    job->m_iWidth = m_iWidth;
    job->m_iHeight = m_iHeight;
    job->m_fAlignA = m_Settings.accuracy;
    job->m_fAlignB = m_Settings.radius;
    job->m_pReferenceBitmap = m_pAlignReference.get();
    job->m_iAlignLevel = m_Settings.interpolation;
    job->m_fAlignC = 0.9f;
    job->m_iAlignStep = 1;
    job->m_pWorkBuffer = nullptr;
    job->m_iExposureIndex = m_iSlot;
    // Slots run round the block: with a block of 4 they are 0, 1, 2, 3, 0. The constructor keeps
    // the block size at 1 or more, so the remainder never divides by zero. The first frame of a
    // stack takes no slot.
    m_iSlot = (m_iSlot + 1) % m_iBlockSize;
}
} // namespace HDRStacking

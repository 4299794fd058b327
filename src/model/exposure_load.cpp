// Decoded pictures into exposures: the pixel conversion of every supported
// FreeImage type into RGB48, the preparation a freshly loaded picture gets
// and the reload of an exposure's file.
#include "enginemodes.h"
#include "exposure.h"
#include "logcategories.h"

#include "hdrprogresswindow.h"
#include "imageloader.h"
#include "options.h"

#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "analysis/VX_optimizer.h"
#include "analysis/VX_statistics.h"
#include "batchpreview.h"
#include "image/VX_grey.h"
#include "image/VX_zoom.h"
#include "io/VX_imagelib.h"
#include "openclmanager.h"
#include "stageclock.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

// Fallback returned by PrepareOptions() while an exposure carries no copy of its own. The static
// pixel conversion has no exposure at hand and reads it directly, on the GUI thread only.
SExposurePrepareOptions CExposure::sm_PrepareOptions;

namespace
{

// The values a conversion reads, as the GUI thread last took them.
struct SConvertSnapshot {
    // Atomic because the GUI thread may store a new gamma while loader threads read it; 2.2
    // applies until the first capture.
    std::atomic<float> hdrGamma{2.2f};
};
SConvertSnapshot s_Snapshot;

// Without an application object every thread counts as the GUI thread, so the model running on its
// own still captures settings and updates the engine.
bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

QString exposureMessage(const QString& fileName, const char* text)
{
    return fileName + QStringLiteral(": ") + QCoreApplication::translate("IExposure", text);
}

// Works in place: the same buffer is source and destination at 6 bytes per pixel. The float
// pointers are only a cast for the call, the data stays RGB48. A missing or empty picture is
// skipped silently.
void runKernel(const char* kernel, unsigned short* picture, int width, int height, VX_Params* params)
{
    if (!picture || width <= 0 || height <= 0)
        return;
    OpenCLManager::getInstance()->executeKernel(kernel, unsigned(width), unsigned(height),
                                                reinterpret_cast<float*>(picture), reinterpret_cast<float*>(picture), 6,
                                                6, params, -1, 0.0f, 0.0f, true, true);
}

// Runs a kernel with the engine's panorama mode on, restoring it afterwards.
void runKernelPanorama(const char* kernel, unsigned short* picture, int width, int height, VX_Params* params)
{
    const CPanoramaModeScope panorama(1);
    runKernel(kernel, picture, width, height, params);
}

// The quality settings every preparation block starts with.
void fillPrepareParams(VX_Params& p)
{
    p.loopstep = 1;
    p.kernel_exponent = VX_UI_GetKernelExponent();
    p.previewscalingfactor = 1.0f;
    VX_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
}

// Six points of a flat curve at 1.
void flatCurve(float* group)
{
    // Writes x/y pairs: x runs 0, 0.2 up to 1.0 and y is 1 throughout, so the group must have room
    // for 12 floats.
    for (int i = 0; i < 6; ++i) {
        group[2 * i] = 0.2f * float(i);
        group[2 * i + 1] = 1.0f;
    }
}

// Maps 0..1 to 0..65535, cutting off the fraction: 0.5 gives 32767. Clamping comes before the cast
// because converting an out-of-range float to an integer is undefined.
unsigned short floatTo16(float v)
{
    const float s = v * 65535.0f;
    if (!(s > 0.0f)) // also NaN
        return 0;
    if (s > 65535.0f)
        return 65535;
    return static_cast<unsigned short>(s);
}

// Float grey (channels 1) or RGBA float (channels 4, alpha ignored) mapped by
// the value range of the picture; negative values are zeroed in the bitmap.
void rangeMap(FIBITMAP* bitmap, unsigned short* dst, unsigned channels, float gamma)
{
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    // Alpha is kept out of the range search, otherwise an opaque alpha of 1 could stretch the
    // range of a dark picture.
    const unsigned used = std::min(channels, 3u);
    float minimum = 100000000.0f, maximum = 0.0f;
    for (unsigned r = 0; r < h; ++r) {
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, int(r)));
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < used; ++c) {
                float& v = line[size_t(x) * channels + c];
                if (v < 0.0f)
                    v = 0.0f;
                // A NaN fails both comparisons and so leaves the limits untouched; floatTo16 later
                // turns it into 0.
                minimum = std::min(minimum, v);
                maximum = std::max(maximum, v);
            }
    }
    // A uniform picture has no range to divide by. At 0.5 throughout, the range becomes 0.001 and
    // every pixel maps to 0.
    if (!(maximum > minimum))
        maximum = minimum + 0.001f;
    const float range = maximum - minimum;
    // Wide ranges get a stronger gamma. A range of 100 adds ln(ln(100) + 1), about 1.72, so gamma
    // 2.2 becomes 3.92 and a relative value of 0.5 rises to about 0.84 instead of 0.73. The inner
    // + 1 keeps the outer logarithm positive for ranges just above 1.
    const float add = range > 1.0f ? std::log(std::log(range) + 1.0f) : 0.0f;
    zoInfo(lcModel, "Min: %f | Max: %f -> add: %f\r", minimum, maximum, add);
    const float exponent = 1.0f / (gamma + add);
    for (unsigned r = 0; r < h; ++r) {
        const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(r)));
        unsigned short* out = dst + size_t(h - 1 - r) * size_t(w) * 3;
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c) {
                const float v = line[size_t(x) * channels + (channels == 1 ? 0 : c)];
                out[size_t(x) * 3 + c] = floatTo16(std::pow((v - minimum) / range, exponent));
            }
    }
}

// 16-bit grey (channels 1), RGB (3) or RGBA (4) rows copied, flipped.
void copy16(FIBITMAP* bitmap, unsigned short* dst, unsigned channels)
{
    // Values are taken over unscaled and without gamma. FreeImage's 16-bit colour pixels are
    // ordered red, green, blue, so the channel index can be used directly, unlike in the 8-bit
    // case.
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    for (unsigned r = 0; r < h; ++r) {
        const auto* line = reinterpret_cast<const unsigned short*>(FreeImage_GetScanLine(bitmap, int(r)));
        unsigned short* out = dst + size_t(h - 1 - r) * size_t(w) * 3;
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c)
                out[size_t(x) * 3 + c] = line[size_t(x) * channels + (channels == 1 ? 0 : c)];
    }
}

// 24- or 32-bit bitmaps: each byte shifted into the high byte.
void copy8(FIBITMAP* bitmap, unsigned short* dst)
{
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    // The line length excludes the padding at the row's end, so the division gives the exact pixel
    // size: 300 bytes at width 100 are 3 bytes per pixel.
    const unsigned bytes = FreeImage_GetLine(bitmap) / w;
    for (unsigned r = 0; r < h; ++r) {
        const BYTE* line = FreeImage_GetScanLine(bitmap, int(r));
        unsigned short* out = dst + size_t(h - 1 - r) * size_t(w) * 3;
        for (unsigned x = 0; x < w; ++x) {
            const BYTE* px = line + size_t(x) * bytes;
            // The low byte stays 0, so 255 becomes 65280 and not 65535. The FI_RGBA constants hide
            // the platform's byte order, which is blue first on little-endian systems.
            out[size_t(x) * 3 + 0] = static_cast<unsigned short>(px[FI_RGBA_RED] << 8);
            out[size_t(x) * 3 + 1] = static_cast<unsigned short>(px[FI_RGBA_GREEN] << 8);
            out[size_t(x) * 3 + 2] = static_cast<unsigned short>(px[FI_RGBA_BLUE] << 8);
        }
    }
}

} // namespace

void CExposure::CaptureConvertSettings() { s_Snapshot.hdrGamma = VX_UI_GetHDRGammaValue(); }

// Off the GUI thread (loader threads) the conversion reads the values the GUI
// thread took last and leaves the engine's process-wide settings alone.
void CExposure::own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* dst, bool parallel)
{
    // A bitmap loaded as header only has no pixels to read; dst then keeps whatever it held.
    if (!bitmap || !dst || !FreeImage_HasPixels(bitmap))
        return;
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    if (w == 0 || h == 0)
        return;
    const bool gui = onGuiThread();
    if (gui)
        CaptureConvertSettings();
    // Read once, so that one picture is mapped with a single gamma here even if the GUI thread
    // stores another one meanwhile.
    const float gamma = s_Snapshot.hdrGamma;
    int hdrMode = 0;

    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP: {
        FIBITMAP* colour = bitmap;
        const FREE_IMAGE_COLOR_TYPE type = FreeImage_GetColorType(bitmap);
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        // 16-bit 555/565 bitmaps also report RGB; only whole bytes per channel are used directly.
        if (!((type == FIC_RGB || type == FIC_RGBALPHA) && (bpp == 24 || bpp == 32)))
            colour = FreeImage_ConvertTo24Bits(bitmap);
        if (!colour)
            return;
        if (parallel)
            VX_own_FreeImage_frombitmap(int(w), int(h), colour, int(FreeImage_GetPitch(colour)), dst);
        else
            copy8(colour, dst);
        // The conversion to 24 bits creates a new bitmap that belongs to this function; the one
        // passed in stays with the caller.
        if (colour != bitmap)
            FreeImage_Unload(colour);
        break;
    }
    case FIT_UINT16:
        copy16(bitmap, dst, 1);
        break;
    case FIT_FLOAT:
        hdrMode = 1;
        rangeMap(bitmap, dst, 1, gamma);
        break;
    case FIT_RGB16:
        if (parallel)
            VX_own_FreeImage_fromrgb16(int(w), int(h), bitmap, int(FreeImage_GetPitch(bitmap)), dst);
        else
            copy16(bitmap, dst, 3);
        break;
    case FIT_RGBA16:
        copy16(bitmap, dst, 4);
        break;
    case FIT_RGBF:
        hdrMode = 1;
        if (parallel) {
            VX_own_FreeImage_fromrgbf(int(w), int(h), bitmap, int(FreeImage_GetPitch(bitmap)), dst);
        } else {
            // Unlike rangeMap this path does not stretch by the picture's own range: 1.0 is full
            // white, anything brighter is clipped and negative values become black.
            const float exponent = 1.0f / gamma;
            for (unsigned r = 0; r < h; ++r) {
                const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(r)));
                unsigned short* out = dst + size_t(h - 1 - r) * size_t(w) * 3;
                for (size_t i = 0; i < size_t(w) * 3; ++i)
                    out[i] = floatTo16(line[i] > 0.0f ? std::pow(line[i], exponent) : 0.0f);
            }
        }
        break;
    case FIT_RGBAF:
        hdrMode = 1;
        rangeMap(bitmap, dst, 4, gamma);
        break;
    case FIT_INT16:
    case FIT_UINT32:
    case FIT_INT32:
    case FIT_DOUBLE: {
        // Greyscale the loader did not widen (handed over decoded) goes the float way.
        FIBITMAP* widened = FreeImage_Clone(bitmap);
        if (!CImageLoader::Normalise(widened, nullptr, nullptr))
            return;
        hdrMode = 1;
        // The widened copy is single-channel float. rangeMap overwrites negative values in the
        // bitmap it gets, which here touches only the clone and not the caller's picture.
        rangeMap(widened, dst, 1, gamma);
        FreeImage_Unload(widened);
        break;
    }
    // Other image types write nothing to dst and leave the engine settings below as they were.
    default:
        return;
    }

    if (!gui)
        return;
    // These settings are process-wide and describe the picture converted last. The luminance
    // weights can be derived from dst, so this has to follow the pixel conversion.
    VX_UI_SetLoadedIsHDRMode(hdrMode);
    const SExposurePrepareOptions& options = sm_PrepareOptions;
    if (options.m_bSCA)
        VX_UI_SetLuminanceRGBFromBuffer(dst, int(w), int(h), parallel ? 1 : 0);
    else
        VX_UI_SetLuminanzConvRGB(options.m_afLuminanceSliders[0], options.m_afLuminanceSliders[1],
                                 options.m_afLuminanceSliders[2]);
}

// Takes over only the path and the sizes. It allocates nothing and leaves the bitmap with the
// caller, but must run before Prepare because the buffers are allocated for these sizes.
bool CExposure::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap) {
        HDRProgressThread::AddMessage(1, exposureMessage(ExtractFileName(path), "Datei konnte nicht geladen werden."),
                                      2);
        return false;
    }
    SetFilePath(path);
    m_iWidth = int(FreeImage_GetWidth(bitmap));
    m_iHeight = int(FreeImage_GetHeight(bitmap));
    PreviewSize(m_iWidth, m_iHeight, VX_UI_GetPreviewSize(), m_iWidthPrev, m_iHeightPrev);
    return true;
}

// Consumes the bitmap on success and on failure alike. The pointer is passed by value, so the
// caller's own copy dangles afterwards and must not be used or freed again.
bool CExposure::Prepare(FIBITMAP* bitmap, float previewLuminance)
{
    CStageClock::Scope stage(EStage::Convert);
    const double t0 = VX_UI_GetActualTime();
    if (!CreateBuffer()) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        return false;
    }
    if (!ConvertToExposure(bitmap, previewLuminance))
        return false;
    // Measured last, so the value describes the picture after all preparation passes rather than
    // the decoded one.
    m_fAvgLuminance = VX_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
    zoInfo(lcModel, "%11.4f ms - Prepare Exposure \r", VX_UI_CalcTimeDifference(t0));
    return true;
}

// Frees the bitmap and sets the caller's pointer to null on every path. The passes run in place on
// the full-size picture and each one sees the result of those before it, so their order affects
// the outcome.
bool CExposure::ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance)
{
    // The manual weight maps are left out on purpose of this list: they outlive a new conversion.
    // Nulling the pointers keeps a later failure from freeing the same memory twice.
    for (unsigned short** b : {&m_pBuffer, &m_pBufferPrev, &m_pWeightmap, &m_pWeightmapPrev}) {
        std::free(*b);
        *b = nullptr;
    }
    if (!CreateBuffer()) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    own_FreeImage_ConvertToRGB16(bitmap, m_pBuffer, true);
    if (bitmap)
        FreeImage_Unload(bitmap);
    // Released before the kernels start, so the decoded bitmap does not occupy memory next to the
    // new buffers during the passes.
    bitmap = nullptr;

    // Comes before any measurement: the noise, average and white values below all refer to the
    // re-exposed picture.
    ReExposeRAWPrv(previewLuminance);

    const SExposurePrepareOptions& o = PrepareOptions();
    const float w = float(m_iWidth), h = float(m_iHeight);
    const float s = o.m_fDenoise;
    auto post = [this](const char* text) { HDRProgressThread::AddMessage(2, exposureMessage(m_strFileName, text), 0); };

    // Non-local-means noise reduction of the high qualities.
    if (o.m_bDenoise && (o.m_iDenoiseQuality == 1 || o.m_iDenoiseQuality == 2)) {
        auto q = std::make_unique<VX_Params>(VX_Params{});
        fillPrepareParams(*q);
        const float sigma = VX_UI_CalcOptimizeDeNoiseValue(m_iWidth, m_iHeight, m_pBuffer, 2);
        float a;
        if (o.m_bDenoiseDark) {
            const float average = VX_UI_GetAverageLuminance(m_pBuffer, w, h);
            // With a strength below 1, a smaller exponent gives a larger result, so dark pictures
            // are smoothed more. At strength 0.5 the first factor is about 0.946 for average 0 and
            // 0.920 for average 1; at average 0.5 the exponent is 0.1, the same as without the
            // dark option.
            a = VX_clamp(std::pow(s, 0.12f - 0.04f * (1.0f - average)) * std::pow(sigma, 0.75f), 0.0f, 1.0f);
        } else {
            a = VX_clamp(std::pow(s, 0.1f) * std::pow(sigma, 0.75f), 0.0f, 1.0f);
        }
        q->p[0][0] = a;
        if (VX_UI_GetShowExecuteKernelOutput())
            zoInfo(lcModel).noquote().nospace() << "DeNoiseLumHD -> sigma: " << sigma << " -> " << a;
        q->p[1][0] = o.m_iDenoiseQuality == 1 ? 0.112f : 0.445f;
        flatCurve(q->p[2]);
        q->p[3][0] = 0.0f;
        q->p[3][1] = 100.0f;
        runKernel("VX_calcPixelDeNoiseLumHD", m_pBuffer, m_iWidth, m_iHeight, q.get());
    }

    // Placed after the strong noise reduction and before the white and average measurements, which
    // therefore see the optimized lights.
    if (VX_UI_GetRawDevOnLoadMode() != 0 && o.m_bOptimize && o.m_bOptimizeLights)
        PrepareOptimizeLights();

    // A fresh block, because the kernels below give the parameter groups other meanings than the
    // noise kernel above.
    auto p = std::make_unique<VX_Params>(VX_Params{});
    fillPrepareParams(*p);

    if (o.m_bDenoise && o.m_bDenoiseHotPixel) {
        post("Hotpixel werden entfernt");
        p->p[0][0] = 1.0f;
        flatCurve(p->p[1]);
        p->p[2][0] = 0.0f;
        p->p[2][1] = 100.0f;
        std::fill(std::begin(p->p[3]), std::end(p->p[3]), 0.0f);
        // Runs before the white value is measured, so that single outlier pixels no longer enter
        // it.
        runKernelPanorama("VX_calcPixelDeNoiseMedian", m_pBuffer, m_iWidth, m_iHeight, p.get());
    }

    // The combined pre-pass: bit 1 dark areas, 2 white balance, 4 noise, 8 colour space.
    int mode = 0;
    p->p[1][0] = 0.0f;
    if (o.m_bOptimize && o.m_bOptimizeDarkGrey) {
        post("dunkle Bereiche werden optimiert");
        p->p[1][0] = 1.0f;
        mode = 1;
    }

    // Gains of 1 leave the colours unchanged when the pre-pass runs for another reason than white
    // balance.
    p->p[2][0] = p->p[2][1] = p->p[2][2] = 1.0f;
    if (o.m_bWhiteBalance) {
        post("Weißabgleich wird berechnet");
        VX_UI_SetTime();
        // The temperature scale 1000..16500 K is mirrored piecewise-linearly around about 6485 K.
        const float c = 0.35385185f;
        const float t = (o.m_fWhiteBalanceTemperature - 1000.0f) / 15500.0f;
        // 0.64614815 is 1 - c, so the two ends swap and the middle stays: 1000 K becomes 16500 K,
        // 16500 K becomes 1000 K, and 4000 K becomes about 11020 K. Changing c means changing this
        // factor with it.
        const float tm = t < c ? c + (c - t) / c * 0.64614815f : c - (t - c) / 0.64614815f * c;
        const float kelvin = tm * 15500.0f + 1000.0f;
        mode += 2;
        VX_UI_GetWhiteValue(m_pBuffer, &p->p[2][0], &p->p[2][1], &p->p[2][2], kelvin, w, h);
        zoInfo(lcModel, "%11.4f ms VX_GetWhiteValue r:%f g:%f b:%f", VX_UI_GetTimeDifference(), p->p[2][0], p->p[2][1],
               p->p[2][2]);
    }

    // Stays at -1 unless quality 0 is chosen. Qualities 1 and 2 were already handled by their own
    // kernel, so a picture gets only one of the two noise reductions.
    p->p[0][0] = -1.0f;
    if (o.m_bDenoise && o.m_iDenoiseQuality == 0) {
        post("Entrauschen wird berechnet");
        mode += 4;
        p->p[0][0] = std::pow(s, 0.5f);
        if (o.m_bDenoiseDark) {
            VX_UI_SetTime();
            const float average = VX_UI_GetAverageLuminance(m_pBuffer, w, h);
            // Moves the strength towards 1 the darker the picture is. A setting of 0.25 gives 0.5
            // from the square root; with an average of 0.4 that becomes 0.5 + 0.6 * 0.5 = 0.8.
            p->p[0][0] += (1.0f - average) * (1.0f - p->p[0][0]);
            zoInfo(lcModel, "%11.4f ms VX_UI_GetAverageLuminance Lum:%f -> Schärfe:%f", VX_UI_GetTimeDifference(),
                   average, p->p[0][0]);
        }
    }

    // Both matrices start with colour space 0, so they cancel each other out. A conversion
    // replaces only the first one, which turns the chosen space into space 0; index 0 itself
    // therefore needs no bit.
    std::copy_n(ColorSpacesRGBXYZ[0], 9, p->p[3]);
    std::copy_n(ColorSpacesXYZRGB[0], 9, p->p[4]);
    // An index outside the list converts nothing rather than reading past the tables.
    if (o.m_bColorspace && o.m_iColorspace > 0 && o.m_iColorspace < kColorSpaceCount) {
        mode += 8;
        std::copy_n(ColorSpacesRGBXYZ[o.m_iColorspace], 9, p->p[3]);
    }

    // Colour space conversion alone has its own kernel and runs without panorama mode. Combined
    // with anything else it goes through the pre-pass, for example mode 10 with white balance;
    // mode 0 runs nothing.
    if (mode == 8)
        runKernel("VX_calcPixelColorSpaceConversion", m_pBuffer, m_iWidth, m_iHeight, p.get());
    else if (mode > 0)
        runKernelPanorama("VX_calcPixelCombinedPrePass", m_pBuffer, m_iWidth, m_iHeight, p.get());

    // Success here does not mean the preview is filled: its buffer is left for the alignment to
    // draw.
    if (o.AlignmentRebuildsPreview())
        return true;
    CStageClock::Scope previews(EStage::Previews);
    // Scaled down last, so the preview shows the result of every pass above.
    VX_MT_zoomPreviewPicture(m_pBuffer, m_pBufferPrev, float(m_iWidthPrev), float(m_iHeightPrev), float(m_iWidthPrev),
                             w, h, 0.0f, 0.0f, w, h);
    return true;
}

// The picture of the exposure is replaced only when the new one could be
// made: until then the old buffers stay, so a failed reload loses nothing.
bool CExposure::Reload()
{
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    RegisterJobHooks();
    const SAlignmentJobHooks& hooks = VX_GetAlignmentJobHooks();
    float luminance = -1.0f;
    FIBITMAP* bitmap = hooks.loadImageToFiBitmap ? hooks.loadImageToFiBitmap(m_strFilePath, &luminance) : nullptr;
    // Marks the metadata as unread before the outcome is known, so this holds even when the reload
    // fails.
    m_bExifLoaded = false;
    if (!bitmap) {
        HDRProgressThread::AddMessage(
            1, exposureMessage(m_strFileName, "Die Bilddatei konnte nicht neu geladen werden"), 2);
        return false;
    }
    // The sizes must match because the manual weight maps are kept and the exposure's width and
    // height are not updated here.
    if (int(FreeImage_GetWidth(bitmap)) != m_iWidth || int(FreeImage_GetHeight(bitmap)) != m_iHeight) {
        HDRProgressThread::AddMessage(
            1, exposureMessage(m_strFileName, "Die neu geladene Bilddatei hat nicht die passene Auflösung"), 2);
        FreeImage_Unload(bitmap);
        return false;
    }

    // The conversion begins by freeing the buffers it finds in the members, so the old ones must
    // be detached first. Old and new pictures exist side by side until the end, which needs about
    // twice the memory.
    unsigned short* kept[4] = {m_pBuffer, m_pBufferPrev, m_pWeightmap, m_pWeightmapPrev};
    m_pBuffer = m_pBufferPrev = m_pWeightmap = m_pWeightmapPrev = nullptr;
    if (!ConvertToExposure(bitmap, luminance)) {
        // The failed conversion may have left some new buffers behind; they are freed before the
        // old pointers return. The bitmap has already been released by the conversion.
        unsigned short** owners[4] = {&m_pBuffer, &m_pBufferPrev, &m_pWeightmap, &m_pWeightmapPrev};
        for (int i = 0; i < 4; ++i) {
            std::free(*owners[i]);
            *owners[i] = kept[i];
        }
        return false;
    }
    for (unsigned short* b : kept)
        std::free(b);

    VX_UI_SetTime();
    m_fAvgLuminance = VX_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
    zoInfo(lcModel, "%11.4f ms VX_UI_GetAverageLuminance", VX_UI_GetTimeDifference());
    // Back to the value a new exposure starts with, since the pixels come from the file again and
    // earlier exposure changes are gone.
    m_fExposureValue = 0.5f;
    return true;
}

// ---------------------------------------------------------------- CExposureBatch

bool CExposureBatch::Load(const QString& path, FIBITMAP* bitmap)
{
    // Reports nothing itself, unlike the base class; the caller learns of the failure only from
    // the result.
    if (!bitmap)
        return false;
    SetFilePath(path);
    m_iWidth = int(FreeImage_GetWidth(bitmap));
    m_iHeight = int(FreeImage_GetHeight(bitmap));
    // Uses the fixed batch budget in place of the preview size set in the engine.
    PreviewSize(m_iWidth, m_iHeight, kBatchPreviewMegapixels, m_iWidthPrev, m_iHeightPrev);
    return true;
}

// Makes no CreateBuffer call of its own because the conversion allocates once the picture has
// passed its checks.
bool CExposureBatch::Prepare(FIBITMAP* bitmap, float previewLuminance)
{
    if (!ConvertToExposure(bitmap, previewLuminance))
        return false;
    m_fAvgLuminance = VX_UI_GetAverageLuminance(m_pBufferPrev, float(m_iWidthPrev), float(m_iHeightPrev));
    return true;
}

// The batch window owns the bitmap and releases it.
bool CExposureBatch::ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance)
{
    for (unsigned short** b : {&m_pBuffer, &m_pBufferPrev, &m_pWeightmap, &m_pWeightmapPrev}) {
        std::free(*b);
        *b = nullptr;
    }
    // The allocation stands last, so a rejected picture costs no memory: 499 x 2000 is refused,
    // 500 x 500 is accepted. The previous buffers are gone by then in either case.
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < MinSide ||
        FreeImage_GetHeight(bitmap) < MinSide || !CreateBuffer())
        return false;
    own_FreeImage_ConvertToRGB16(bitmap, m_pBuffer, true);
    // The batch stops at re-exposure: none of the noise, white balance or colour space passes of
    // the base class run here.
    ReExposeRAWPrv(previewLuminance);
    if (COptions::getInstance()->m_bPreviewMode) {
        VX_UI_zoomPreviewPicture(m_pBuffer, m_pBufferPrev, float(m_iWidthPrev), float(m_iHeightPrev),
                                 float(m_iWidthPrev), float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth),
                                 float(m_iHeight));
        // Only after the preview has been drawn from it. In preview mode m_pBuffer is null from
        // here on although the conversion succeeded, so later code has to work on m_pBufferPrev.
        std::free(m_pBuffer);
        m_pBuffer = nullptr;
    }
    return true;
}

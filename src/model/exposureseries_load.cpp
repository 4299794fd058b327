// Loading a list of picture files into the series: the memory estimate and
// the offer to shrink or thin out the list, parallel decoding, fitting every
// picture to the first one's size, then alignment and the merge.
#include "exposureseries.h"
#include "logcategories.h"

#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "imageloader.h"
#include "options.h"
#include "stageclock.h"

#include "VX_settings.h"
#include "VX_system.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <vector>

static void AlignAfterLoad(CExposureSeries* series, bool preview)
{
    series->AlignAndOptimizeFromDialog(nullptr, true, preview);
}

void (*CExposureSeries::sm_pfnAlignAfterLoad)(CExposureSeries* series, bool preview) = AlignAfterLoad;

namespace
{

QString seriesText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

bool fromFilterHost() { return g_pHDRMainWindow && g_pHDRMainWindow->IsFilterPluginMode(); }

// Half the width, in source pixels, of the filters whose kernel has negative
// lobes (FreeImage's bicubic, Catmull-Rom and Lanczos 3); 0 for the others,
// which never leave the range of the values they mix.
double swingingFilterWidth(FREE_IMAGE_FILTER filter)
{
    switch (filter) {
    case FILTER_BICUBIC:
    case FILTER_CATMULLROM:
        return 2.0;
    case FILTER_LANCZOS3:
        return 3.0;
    default:
        return 0.0;
    }
}

// Source pixels [first, last) along one axis.
struct SSpan {
    size_t first, last;
};

// The source pixels FreeImage's resize mixes into output pixel u along one
// axis (its contribution window), for a filter of the given half width.
SSpan sourceSpan(size_t u, size_t sourceSize, size_t size, double width)
{
    const double scale = double(size) / double(sourceSize);
    const double support = scale < 1.0 ? width / scale : width;
    const double centre = (double(u) + 0.5) / scale;
    const size_t first = std::min(size_t(std::max(0.0, centre - support + 0.5)), sourceSize - 1);
    const size_t last = size_t(std::min(centre + support + 0.5, double(sourceSize)));
    return {first, std::max(last, first + 1)};
}

SSpan grownSpan(SSpan span, size_t sourceSize)
{
    return {span.first ? span.first - 1 : 0, std::min(span.last + 1, sourceSize)};
}

// A pixel brighter than this many times the picture's mean brightness (of
// its strongest colour) is a very bright spot. A sun or a bare lamp is
// hundreds to thousands of times brighter than its surroundings, and stays
// far above the mean unless it fills a good part of the picture. Lit surfaces
// and highlights of ordinary radiance pictures stay well below: in the
// radiance test pictures the first swing that is not already below zero lies
// beside a pixel of about 40 times the mean, so a level more than twice that
// leaves their enlargement as the filter makes it.
constexpr double kBrightSpotLevel = 100.0;

// A sharp enlarging filter swings beyond the source values it mixes beside a
// very bright spot of a radiance picture, a sun a thousand times brighter than
// its sky: far below zero, which the conversion to 16 bits turns into a black
// ring; where the spot's rim or a partly covered pixel is read, to a fraction
// of the sky that stays above zero and shows as a dark outline; and beside the
// corners of a hard-edged spot, where the kernel's two negative lobes multiply
// to a positive weight, to several times the sky: bright dots. These pixels
// take the value of a bilinear enlargement, which stays within the range of
// the source pixels it lies between: every pixel that went below zero and its
// direct neighbours, and every pixel next to a very bright spot (its filter,
// or one source pixel around it, reads one) that lies outside the range of a
// colour among the source pixels it lies between, on either side. The rest
// keeps the chosen filter, so pictures without such a spot keep the filter's
// values. Only float pictures: the resize stops the swing of an integer
// picture at its range, and a spot of display values a hundred times their
// mean can only sit in a picture that is nearly black around it.
void liftRinging(FIBITMAP* source, FIBITMAP* scaled, FREE_IMAGE_FILTER filter)
{
    const double width = swingingFilterWidth(filter);
    if (width <= 0.0)
        return;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(scaled);
    const unsigned channels = type == FIT_FLOAT ? 1u : type == FIT_RGBF ? 3u : type == FIT_RGBAF ? 4u : 0u;
    if (channels == 0 || FreeImage_GetImageType(source) != type)
        return;
    const unsigned colours = std::min(channels, 3u);
    const size_t W = FreeImage_GetWidth(source), H = FreeImage_GetHeight(source);
    const size_t w = FreeImage_GetWidth(scaled), h = FreeImage_GetHeight(scaled);
    if (W == 0 || H == 0 || w == 0 || h == 0)
        return;
    const auto brightness = [colours](const float* p) {
        float b = p[0];
        for (unsigned c = 1; c < colours; ++c)
            b = std::max(b, p[c]);
        return b;
    };

    std::vector<uint8_t> replace;
    const auto mark = [&](size_t x, size_t y) {
        if (replace.empty())
            replace.assign(w * h, 0);
        replace[y * w + x] = 1;
    };
    for (size_t y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(scaled, int(y)));
        for (size_t x = 0; x < w; ++x) {
            if (std::none_of(line + x * channels, line + x * channels + colours, [](float v) { return v < 0.0f; }))
                continue;
            for (size_t yy = y ? y - 1 : 0; yy <= std::min(y + 1, h - 1); ++yy)
                for (size_t xx = x ? x - 1 : 0; xx <= std::min(x + 1, w - 1); ++xx)
                    mark(xx, yy);
        }
    }

    // The mean brightness, and the brightest pixel of each source row.
    std::vector<float> rowPeak(H, -HUGE_VALF);
    double sum = 0.0;
    for (size_t y = 0; y < H; ++y) {
        const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(source, int(y)));
        for (size_t x = 0; x < W; ++x) {
            const float b = brightness(line + x * channels);
            if (b > 0.0f && std::isfinite(b))
                sum += double(b);
            rowPeak[y] = std::max(rowPeak[y], b);
        }
    }
    const float spot = float(kBrightSpotLevel * sum / (double(W) * double(H)));
    if (std::any_of(rowPeak.begin(), rowPeak.end(), [spot](float b) { return b > spot; })) {
        // Per source row and output column, in a ring of the rows one output
        // row reads: the smallest and the largest value of each colour among
        // the source pixels the output pixel lies between (the bilinear
        // enlargement's), and the brightest pixel its filter reads or one
        // more source pixel.
        std::vector<SSpan> columns(w), between(w);
        for (size_t x = 0; x < w; ++x) {
            columns[x] = sourceSpan(x, W, w, width);
            between[x] = sourceSpan(x, W, w, 1.0);
        }
        size_t ringRows = 1;
        for (size_t y = 0; y < h; ++y) {
            const SSpan near = grownSpan(sourceSpan(y, H, h, width), H);
            ringRows = std::max(ringRows, near.last - near.first);
        }
        const size_t highs = colours, peak = 2 * colours, stride = peak + 1;
        std::vector<float> ring(ringRows * w * stride);
        std::vector<size_t> ringRow(ringRows, SIZE_MAX);
        for (size_t y = 0; y < h; ++y) {
            const SSpan near = grownSpan(sourceSpan(y, H, h, width), H), rows = sourceSpan(y, H, h, 1.0);
            if (std::none_of(rowPeak.begin() + std::ptrdiff_t(near.first), rowPeak.begin() + std::ptrdiff_t(near.last),
                             [spot](float b) { return b > spot; }))
                continue;
            for (size_t sy = near.first; sy < near.last; ++sy) {
                if (ringRow[sy % ringRows] == sy)
                    continue;
                ringRow[sy % ringRows] = sy;
                const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(source, int(sy)));
                float* out = &ring[(sy % ringRows) * w * stride];
                for (size_t x = 0; x < w; ++x, out += stride) {
                    std::fill_n(out, colours, HUGE_VALF);
                    std::fill_n(out + highs, colours, -HUGE_VALF);
                    for (size_t sx = between[x].first; sx < between[x].last; ++sx)
                        for (unsigned c = 0; c < colours; ++c) {
                            out[c] = std::min(out[c], line[sx * channels + c]);
                            out[highs + c] = std::max(out[highs + c], line[sx * channels + c]);
                        }
                    const SSpan around = grownSpan(columns[x], W);
                    out[peak] = -HUGE_VALF;
                    for (size_t sx = around.first; sx < around.last; ++sx)
                        out[peak] = std::max(out[peak], brightness(line + sx * channels));
                }
            }
            const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(scaled, int(y)));
            for (size_t x = 0; x < w; ++x) {
                const auto at = [&](size_t sy) { return &ring[((sy % ringRows) * w + x) * stride]; };
                float brightest = -HUGE_VALF;
                for (size_t sy = near.first; sy < near.last; ++sy)
                    brightest = std::max(brightest, at(sy)[peak]);
                if (!(brightest > spot))
                    continue;
                for (unsigned c = 0; c < colours; ++c) {
                    float low = HUGE_VALF, high = -HUGE_VALF;
                    for (size_t sy = rows.first; sy < rows.last; ++sy) {
                        low = std::min(low, at(sy)[c]);
                        high = std::max(high, at(sy)[highs + c]);
                    }
                    const float v = line[x * channels + c];
                    if (v < low || v > high) {
                        mark(x, y);
                        break;
                    }
                }
            }
        }
    }
    if (replace.empty())
        return;

    FIBITMAP* smooth = FreeImage_Rescale(source, int(w), int(h), FILTER_BILINEAR);
    if (!smooth) {
        zoWarning(lcModel, "Rescale: no memory to lift the ringing beside bright spots");
        return;
    }
    for (size_t y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(scaled, int(y)));
        const auto* even = reinterpret_cast<const float*>(FreeImage_GetScanLine(smooth, int(y)));
        for (size_t x = 0; x < w; ++x)
            if (replace[y * w + x])
                std::copy_n(even + x * channels, channels, line + x * channels);
    }
    FreeImage_Unload(smooth);
}

FREE_IMAGE_FILTER scaleFilter(int method)
{
    switch (method) {
    case 0:
        return FILTER_BOX;
    case 1:
        return FILTER_BILINEAR;
    case 2:
        return FILTER_BSPLINE;
    case 3:
        return FILTER_BICUBIC;
    case 4:
        return FILTER_CATMULLROM;
    case 5:
        return FILTER_LANCZOS3;
    default:
        return FILTER_BILINEAR;
    }
}

// Width and height of a picture file from its header only; 0 x 0 when it cannot be read.
void probeSize(const QString& path, int& width, int& height)
{
    width = height = 0;
    const FREE_IMAGE_FORMAT format = CImageLoader::FileFormat(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return;
    // Formats the library reads only whole are not decoded for their size.
    uint64_t w = 0, h = 0;
    if (CImageLoader::DeclaredSize(format, path, &w, &h, nullptr, nullptr) && w <= uint64_t(INT_MAX) &&
        h <= uint64_t(INT_MAX)) {
        width = int(w);
        height = int(h);
    }
}

} // namespace

float CExposureSeries::EstimateLoadMemory(float usableMB, int width, int height, int count, int& skip, float& skipF)
{
    skip = 0;
    skipF = 0.0f;
    if (width <= 0 || height <= 0 || count <= 0)
        return 0.0f;
    const float n = float(count);
    const float e = float(width) * float(height) / 1048576.0f;
    const float needed = 5.0f * e * float(std::min(count, 32)) + 11.0f * n * e + 11.0f * n * 0.95367431640625f;
    zoInfo(lcModel).noquote().nospace() << "Available (MB): " << usableMB << " - Needed (MB): " << needed;
    if (usableMB < needed) {
        const float kept = usableMB / needed * n;
        skipF = n - kept;
        skip = count - int(kept);
    }
    return needed;
}

void CExposureSeries::RescaleTarget(unsigned int W, unsigned int H, float scale, float& width, float& height)
{
    RescaleTarget(W, H, scale, width, height, CExposure::sm_LoadOptions);
}

void CExposureSeries::RescaleTarget(unsigned int W, unsigned int H, float scale, float& width, float& height,
                                    const SExposureLoadOptions& options)
{
    const float area = fromFilterHost() ? 1.0f : options.m_fScale * 0.01f;
    float linear = std::sqrt(area);
    if (scale > 0.0f)
        linear *= scale;
    const unsigned int percent = unsigned(std::max(0.0f, linear * 100.0f));
    float nw = float((W * percent) / 100u), nh = float((H * percent) / 100u);
    // The shorter side is at least 500.25 pixels, keeping the aspect.
    float rw = nw / 500.25f, rh = nh / 500.25f;
    if (nw < 1.0f) {
        nw = 1.0f;
        rw = 1.0f / 500.25f;
    }
    if (nh < 1.0f) {
        nh = 1.0f;
        rh = 1.0f / 500.25f;
    }
    if (nw < 500.25f || nh < 500.25f) {
        const float r = std::min(rw, rh);
        nw /= r;
        nh /= r;
    }
    // At most about 716 megapixels.
    while (double(nw) * double(nh) / 1000000.0 > 715.827881) {
        nw *= 0.995f;
        nh *= 0.995f;
    }
    width = nw;
    height = nh;
}

FIBITMAP* CExposureSeries::RescaleFreeImage(FIBITMAP* bitmap, float scale, int width, int height)
{
    return RescaleFreeImage(bitmap, scale, width, height, CExposure::sm_LoadOptions);
}

FIBITMAP* CExposureSeries::RescaleFreeImage(FIBITMAP* bitmap, float scale, int width, int height,
                                            const SExposureLoadOptions& options)
{
    const FREE_IMAGE_FILTER filter = scaleFilter(options.m_iScaleMethod);
    if (!bitmap)
        return nullptr;

    const unsigned int W = FreeImage_GetWidth(bitmap), H = FreeImage_GetHeight(bitmap);
    float nw = 0.0f, nh = 0.0f;
    RescaleTarget(W, H, scale, nw, nh, options);
    if (width > 0 && height > 0) {
        nw = float(width);
        nh = float(height);
    }
    if (std::fabs(float(W) - nw) < 1.0f && std::fabs(float(H) - nh) < 1.0f)
        return bitmap;

    const double t0 = VX_UI_GetActualTime();
    zoInfo(lcModel).noquote().nospace() << "ReScaling Image: " << W << "," << H << " -> " << nw << "," << nh;
    FIBITMAP* result = bitmap;
    if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, int(nw), int(nh), filter)) {
        liftRinging(bitmap, scaled, filter);
        zoInfo(lcModel).noquote().nospace() << "Clone Metadata";
        FreeImage_CloneMetadata(scaled, bitmap);
        zoInfo(lcModel).noquote().nospace() << "Unload Source Image";
        FreeImage_Unload(bitmap);
        result = scaled;
    }
    zoInfo(lcModel, "ReScaling finsihed - %11.4f ms", VX_UI_CalcTimeDifference(t0));
    return result;
}

void CExposureSeries::AddSeries(QVector<SExposure>& records)
{
    AddSeries(records, COptions::getInstance()->m_bPreviewMode);
}

void CExposureSeries::AddSeries(QVector<SExposure>& records, bool preview)
{
    if (records.isEmpty())
        return;
    const int n = int(records.size());
    const bool console = VX_UI_GetShowExecuteKernelOutput() != 0;
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));

    if (!CreateDummyBuffer()) {
        HDRProgressThread::AddMessage(
            2, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
        ClearDummyBuffer();
        return;
    }

    // Thinning step (share of files left out, spread over the list) and extra scale.
    float thin = 0.0f, scale = -1.0f;
    if (!fromFilterHost()) {
        float total = 0.0f, usable = 0.0f;
        VX_UI_GetMemoryInformation(&total, &usable);
        // What the system can give now, rather than a share of what it has.
        if (const uint64_t available = VX_UI_GetAvailableMemoryBytes(); available > 0)
            usable = float(double(available) / 1048576.0);
        zoInfo(lcModel).noquote().nospace() << "Total: " << int64_t(total) << " - Avail: " << int64_t(usable);

        const double tp = VX_UI_GetActualTime();
        int W = 0, H = 0;
        probeSize(records.front().strFilePath, W, H);
        const int percent = int(std::sqrt(m_LoadOptions.m_fScale * 0.01f) * 100.0f);
        const int w = int(int64_t(W) * percent / 100), h = int(int64_t(H) * percent / 100);
        if (console) {
            zoInfo(lcModel, "              Size (%d/%d) - Scaled(%d/%d) ", W, H, w, h);
            zoInfo(lcModel, "%8.2f ms   SizeLoad: %s", VX_UI_CalcTimeDifference(tp),
                   qPrintable(records.front().strFilePath));
        }
        int skip = 0;
        float skipF = 0.0f;
        EstimateLoadMemory(usable, w, h, n, skip, skipF);
        zoInfo(lcModel).noquote().nospace() << "Skip Images: " << skip << " - " << skipF << " of " << n;
        if (skip > 0 && n > 1) {
            // The batch road never asks.
            const bool ask = VX_UI_GetIsBatchMode() != 1 && sm_WindowHooks.askLowMemory;
            const ELowMemoryChoice choice = ask ? sm_WindowHooks.askLowMemory() : ELowMemoryChoice::Shrink;
            if (choice == ELowMemoryChoice::Shrink)
                scale = std::pow(1.0f - skipF / float(n), 0.7f);
            else if (choice == ELowMemoryChoice::Thin)
                thin = std::min(0.99f, float(skip) / float(n));
        }
    }

    // The loader threads get copies of the series' options, which its owner set on the GUI thread.
    CImageLoader loader(m_LoadOptions);
    const int before = Count();
    float sum = 0.0f;
    for (const SExposure& record : records) {
        sum += thin;
        if (sum >= 1.0f) {
            sum -= 1.0f;
            continue;
        }
        // Records that arrive decoded (the batch window, a checked drop) are not read again.
        if (!record.strFilePath.isEmpty() && !record.pBitmap)
            loader.Enqueue(record.strFilePath, true);
    }
    {
        CStageClock::Scope stage(EStage::Decode);
        loader.Load();
    }

    HDRProgressThread::OpenCategory(2, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    std::vector<FIBITMAP*>& results = loader.m_vecBitmaps;
    sum = 0.0f;
    int passed = 0;
    size_t k = 0;
    int fixedW = -1, fixedH = -1;
    // Decoded records left out or left over are unloaded here.
    const auto dropSupplied = [](SExposure& record) {
        if (record.pBitmap) {
            FreeImage_Unload(record.pBitmap);
            record.pBitmap = nullptr;
        }
    };
    qsizetype index = -1;
    for (SExposure& record : records) {
        ++index;
        sum += thin;
        if (sum >= 1.0f) {
            sum -= 1.0f;
            dropSupplied(record);
            continue;
        }
        ++passed;
        const bool supplied = record.pBitmap != nullptr;
        if (record.strFilePath.isEmpty() || (!supplied && k >= results.size())) {
            dropSupplied(record);
            continue;
        }
        HDRProgressThread::AddMessage(2,
                                      CExposure::ExtractFileName(record.strFilePath) + QStringLiteral(": ") +
                                          seriesText("Bild wird vorbereitet"),
                                      0, float(passed) / float(n));
        FIBITMAP* decoded = supplied ? record.pBitmap : results[k];
        const float previewLuminance = supplied ? record.fPreviewLuminance : loader.m_vecPreviewLuminances[k];
        if (!supplied) {
            results[k] = nullptr;
            ++k;
        }
        record.pBitmap = nullptr;
        const int w = decoded ? int(FreeImage_GetWidth(decoded)) : 0;
        const int h = decoded ? int(FreeImage_GetHeight(decoded)) : 0;
        float quotient = 1.0f, fixedAspect = 1.0f, actualAspect = 1.0f;
        if ((fixedW > 0 || fixedH > 0) && w > 0 && h > 0) {
            const float area = float(w) * float(h);
            quotient = scale > 0.0f ? float(fixedW) * float(fixedH) / (area * scale * scale)
                                    : float(fixedW) * float(fixedH) / area;
            fixedAspect = float(fixedW) / float(std::max(1, fixedH));
            actualAspect = float(w) / float(std::max(1, h));
        }
        if (console) {
            zoInfo(lcModel).noquote().nospace()
                << "Size Fixed: " << fixedW << "," << fixedH << " - Actual: " << w << "," << h;
            zoInfo(lcModel).noquote().nospace() << "  Quotient: " << quotient << " -> Scale: " << scale
                                                << " -> Aspect fixed: " << fixedAspect << " - Actual: " << actualAspect;
        }
        const bool fit = decoded && fixedW > 0 && fixedH > 0 && quotient >= 0.5f && quotient <= 2.0f &&
                         std::fabs(fixedAspect - actualAspect) < 0.25f;
        // Sides so unequal that the shorter one cannot reach the series' 500
        // pixels within the size cap: refused now instead of after enlarging
        // a strip towards the cap.
        if (decoded && !fit) {
            float tw = 0.0f, th = 0.0f;
            RescaleTarget(unsigned(w), unsigned(h), scale, tw, th, m_LoadOptions);
            if (int(tw) < 500 || int(th) < 500) {
                HDRProgressThread::AddMessage(2,
                                              CExposure::ExtractFileName(record.strFilePath) + QStringLiteral(": ") +
                                                  seriesText("Die Seiten des Bildes sind zu ungleich für eine "
                                                             "Belichtungsreihe") +
                                                  QStringLiteral(" (%1 x %2)").arg(w).arg(h),
                                              2);
                FreeImage_Unload(decoded);
                continue;
            }
        }
        FIBITMAP* bitmap = fit ? RescaleFreeImage(decoded, scale, fixedW, fixedH, m_LoadOptions)
                               : RescaleFreeImage(decoded, scale, -1, -1, m_LoadOptions);
        record.pBitmap = bitmap;
        if (fixedW < 0 && fixedH < 0) {
            fixedW = bitmap ? int(FreeImage_GetWidth(bitmap)) : 0;
            fixedH = bitmap ? int(FreeImage_GetHeight(bitmap)) : 0;
        }
        record.fPreviewLuminance = previewLuminance;

        // Add keeps a picture it refuses for its size or a full series; it is unloaded here.
        const int count = Count();
        const bool wasFull = IsFull();
        const int bw = bitmap ? int(FreeImage_GetWidth(bitmap)) : 0, bh = bitmap ? int(FreeImage_GetHeight(bitmap)) : 0;
        const bool wrongSize = count == 0 ? (bw < 500 || bh < 500) : (bw != m_iWidth || bh != m_iHeight);
        const bool full = Add(record);
        if (bitmap && Count() == count && (wasFull || wrongSize)) {
            FreeImage_Unload(bitmap);
            record.pBitmap = nullptr;
        }
        if (full) {
            HDRProgressThread::AddMessage(2, seriesText("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
            bool more = false;
            for (size_t rest = k; rest < results.size(); ++rest) {
                if (results[rest]) {
                    FreeImage_Unload(results[rest]);
                    results[rest] = nullptr;
                }
                more = true;
            }
            for (qsizetype rest = index + 1; rest < records.size(); ++rest) {
                more = more || records[rest].pBitmap;
                dropSupplied(records[rest]);
            }
            if (more)
                HDRProgressThread::AddMessage(2, seriesText("Es konnten nicht alle Bilder geladen werden."), 2);
            break;
        }
    }

    UpdateMaster(preview);
    bool reserved = true;
    if (Count() > before) {
        ClearDummyBuffer();
        reserved = false;
        if (sm_pfnAlignAfterLoad)
            sm_pfnAlignAfterLoad(this, preview);
        HDR(false, true, preview);
    }
    if (reserved)
        ClearDummyBuffer();
}

/*
 * Turns a series target and its exposures into file names, sample tables and bitmaps, with plain
 * functions that share nothing but a constant table of ranges. Names run from NumberedNames
 * through SplitTarget and, if need be, FilterSuffix to NumberedName. The gamma path of a synthetic
 * series goes from a range to an exponent, then to a table, which ApplyTable puts over the
 * samples. Both functions that walk a whole picture split it into row bands running in parallel,
 * so a band body may write only to its own rows.
 */
#include "hdrseriesfiles.h"

#include "VX_parallel.h"

#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace
{
// Runs body(firstRow, endRow) over bands of rows on the engine's task pool,
// whose hand-overs are visible to the thread sanitizer.
template <class Body> void forRowBands(size_t height, Body body)
{
    if (height == 0)
        return;
    // Four bands per thread even out bands that take different times; the minimum keeps a low
    // picture from getting empty bands.
    const size_t bands = std::min(height, size_t(std::max(1, QThread::idealThreadCount())) * 4);
    VX_RunParallel(int(bands), [&](int band) {
        const size_t b = size_t(band);
        // Neighbouring bands share their bound, so no row is lost or done twice: 10 rows in 4
        // bands give 0-2, 2-5, 5-7 and 7-10.
        body(height * b / bands, height * (b + 1) / bands);
    });
}

constexpr SeriesFiles::SRange kRanges[] = {
    // The ±1 choice shares its exposure bounds with ±2.
    {2.0, 0.5, 0.4, 0.6},
    {3.0, 0.35, 0.4, 0.6},
    {4.0, 0.25, 0.3, 0.7},
    {6.0, 0.12, 0.2, 0.8},
};
} // namespace

// `path` must not be the string behind `base`, because it is read again after `base` is written.
void SeriesFiles::SplitTarget(const QString& path, QString* base, QString* extension)
{
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    // A dot in a folder name is not the file's ending.
    if (dot < 0 || dot < int(path.lastIndexOf(QLatin1Char('/')))) {
        *base = path;
        extension->clear();
        return;
    }
    *base = path.left(dot);
    *extension = path.mid(dot + 1);
}

QString SeriesFiles::NumberedName(const QString& base, int number, const QString& extension)
{
    return QStringLiteral("%1_%2.%3").arg(base).arg(number, 2, 10, QLatin1Char('0')).arg(extension);
}

QString SeriesFiles::FilterSuffix(const QString& filter)
{
    // Takes the first ending in the brackets only: "(*.tif32 *.tif)" gives "tif32".
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QStringList SeriesFiles::NumberedNames(const QString& target, int count, const QString& selectedFilter)
{
    QString base, extension;
    SplitTarget(target, &base, &extension);
    // An ending typed by the user wins over the filter's.
    if (extension.isEmpty())
        extension = FilterSuffix(selectedFilter);
    QStringList names;
    for (int number = 1; number <= count; ++number)
        names << NumberedName(base, number, extension);
    return names;
}

const SeriesFiles::SRange& SeriesFiles::SyntheticRange(int index)
{
    return kRanges[std::clamp(index, 0, int(std::size(kRanges)) - 1)];
}

double SeriesFiles::GammaExponent(const SRange& range, int i, int n)
{
    // A single picture counts as the darkest. The root moves the early pictures faster: with i =
    // 1, n = 5 and exponents 2.0 to 0.5, t is 0.25, g is 0.5 and the result 1.25.
    const double t = n > 1 ? double(i) / double(n - 1) : 0.0;
    const double g = std::sqrt(t);
    return (1.0 - g) * range.gammaDarkest + g * range.gammaBrightest;
}

double SeriesFiles::EvParameter(const SRange& range, int i, int n)
{
    if (n < 2)
        return range.evDarkest;
    return range.evDarkest + double(i) * (range.evBrightest - range.evDarkest) / double(n - 1);
}

double SeriesFiles::EvOfParameter(double parameter) { return (parameter - 0.5) * 2.0 * 10.0; }

void SeriesFiles::BuildGammaTable(double gamma, uint16_t* table)
{
    // For a positive gamma both ends stay fixed; with gamma 2 the entry 32768 becomes 16384.
    for (int v = 0; v < 65536; ++v)
        table[v] = uint16_t(std::pow(double(v) / 65535.0, gamma) * 65535.0);
}

void SeriesFiles::ApplyTable(const uint16_t* table, const uint16_t* source, uint16_t* target, size_t width,
                             size_t height)
{
    // Rows are packed without padding, three samples a pixel.
    const size_t rowValues = width * 3;
    forRowBands(height, [&](size_t y0, size_t y1) {
        const uint16_t* in = source + y0 * rowValues;
        uint16_t* out = target + y0 * rowValues;
        for (size_t i = 0, n = (y1 - y0) * rowValues; i < n; ++i)
            out[i] = table[in[i]];
    });
}

double SeriesFiles::SignificanceThreshold(int candidates)
{
    // Four candidates give 327.675; the lower bound of 1 keeps zero candidates from dividing by
    // zero.
    return 655.35 / std::max(1.0, std::sqrt(double(candidates)));
}

// The caller owns the returned bitmap and frees it with FreeImage_Unload. Both weight arrays hold
// one value per pixel and may be null when the alpha is opaque.
FIBITMAP* SeriesFiles::MakeExposureBitmap(const uint16_t* picture, const uint16_t* weights,
                                          const int16_t* manualWeights, int width, int height, bool alphaFromWeights,
                                          bool sixteenBits)
{
    if (!picture || width < 1 || height < 1 || (alphaFromWeights && (!weights || !manualWeights)))
        return nullptr;
    FIBITMAP* dib =
        sixteenBits ? FreeImage_AllocateT(FIT_RGBA16, width, height, 64)
                    : FreeImage_Allocate(width, height, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (!dib)
        return nullptr;
    const size_t w = size_t(width);
    const size_t h = size_t(height);
    forRowBands(h, [&](size_t y0, size_t y1) {
        for (size_t y = y0; y < y1; ++y) {
            // FreeImage counts scan lines from the bottom.
            BYTE* line = FreeImage_GetScanLine(dib, int(h - 1 - y));
            const uint16_t* rgb = picture + y * w * 3;
            const uint16_t* a = alphaFromWeights ? weights + y * w : nullptr;
            const int16_t* m = alphaFromWeights ? manualWeights + y * w : nullptr;
            if (sixteenBits) {
                auto* out = reinterpret_cast<FIRGBA16*>(line);
                for (size_t x = 0; x < w; ++x) {
                    out[x].red = rgb[3 * x];
                    out[x].green = rgb[3 * x + 1];
                    out[x].blue = rgb[3 * x + 2];
                    out[x].alpha = a ? WeightAlpha(a[x], m[x]) : uint16_t(65535);
                }
            } else {
                for (size_t x = 0; x < w; ++x) {
                    BYTE* px = line + 4 * x;
                    // The shift keeps the high byte, so 65535 becomes 255; the FI_RGBA constants
                    // give each channel's byte position on the platform.
                    px[FI_RGBA_RED] = BYTE(rgb[3 * x] >> 8);
                    px[FI_RGBA_GREEN] = BYTE(rgb[3 * x + 1] >> 8);
                    px[FI_RGBA_BLUE] = BYTE(rgb[3 * x + 2] >> 8);
                    px[FI_RGBA_ALPHA] = a ? BYTE(WeightAlpha(a[x], m[x]) >> 8) : BYTE(255);
                }
            }
        }
    });
    return dib;
}

// The arithmetic of the series documents: numbered file names, the ranges of
// a synthetic series, the significance threshold and the weight alpha of an
// exported exposure. Kept apart from the window so that it can be checked alone.
#pragma once

#include <FreeImage.h>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace SeriesFiles
{
// Target split at the last "." of its file name: base without the dot, and
// the text after it (empty, with the whole path as base, when the name has no dot).
void SplitTarget(const QString& path, QString* base, QString* extension);
// "%1_%2.%3": base, number with at least two digits, extension.
QString NumberedName(const QString& base, int number, const QString& extension);
// The ending of a dialog filter such as "TIFF 16-Bit (*.tiff)" ("tiff"), or empty.
QString FilterSuffix(const QString& filter);
// The `count` numbered names of a series written for `target`; a target
// without an ending takes that of the type `selectedFilter`.
QStringList NumberedNames(const QString& target, int count, const QString& selectedFilter);

// One choice of the exposure range of a synthetic series.
struct SRange {
    double gammaDarkest;
    double gammaBrightest;
    double evDarkest;
    double evBrightest;
};
// The four ranges in the order of their buttons (±1, ±2, ±4, ±6 EV); index clamped.
const SRange& SyntheticRange(int index);
// Gamma exponent of picture i of n (darkest first), running along sqrt(i / (n - 1)).
double GammaExponent(const SRange& range, int i, int n);
// Exposure parameter of picture i of n for the exposure filter (0.5 is 0 EV).
double EvParameter(const SRange& range, int i, int n);
// The exposure value the log reports for a parameter.
double EvOfParameter(double parameter);
// entry v = trunc((v / 65535)^gamma * 65535) for all 65536 values.
void BuildGammaTable(double gamma, uint16_t* table);
// Maps every sample of a w x h RGB48 picture through the table, in row bands.
void ApplyTable(const uint16_t* table, const uint16_t* source, uint16_t* target, size_t width, size_t height);

// An exposure is insignificant when this exceeds its value: 1 % of 65535 over sqrt(candidates).
double SignificanceThreshold(int candidates);

// Automatic plus manual weight, clamped to 0..65535.
inline uint16_t WeightAlpha(uint16_t automatic, int16_t manual)
{
    const int sum = int(automatic) + int(manual);
    return uint16_t(sum < 0 ? 0 : sum > 65535 ? 65535 : sum);
}
// A TIFF-ready RGBA bitmap of an exposure: 8 bits a channel (high bytes) or
// 16; alpha from the weights when `alphaFromWeights`, else opaque; the top
// row of the picture is the top row of the file. Null when it cannot be had.
FIBITMAP* MakeExposureBitmap(const uint16_t* picture, const uint16_t* weights, const int16_t* manualWeights, int width,
                             int height, bool alphaFromWeights, bool sixteenBits);
} // namespace SeriesFiles

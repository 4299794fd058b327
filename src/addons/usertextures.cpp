/*
 * Covers the part of the user textures that works on paths and raw buffers: mapping slots to
 * files, replacing a file, widening 8-bit values and filling empty grid cells. Filling takes two
 * steps: FillWeights turns the occupancy of the 8 x 8 grid into one weight per anchor, and
 * FillCell blends the anchors' pictures by those weights into a 16-bit picture. Nothing is
 * remembered between calls, and the caller provides all picture buffers. The pixel loops are cut
 * into bands that write separate ranges.
 */
#include "usertextures.h"

#include "VX_parallel.h"
#include "io/VX_safefile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace UserTextures
{
QString ResultText(int result)
{
    switch (result) {
    case eDone:
        return QString();
    case eNotLoadable:
        return QStringLiteral("The picture can't be loaded.");
    case eNoMemory:
        return QStringLiteral("Not enough memory for the texture.");
    case eNoPath:
        return QStringLiteral("No file name.");
    case eBadSlot:
        return QStringLiteral("No user-texture slot.");
    case eCancelled:
        return QStringLiteral("Cancelled.");
    case eWriteFailed:
        return QStringLiteral("The texture file can't be written; the previous textures are kept.");
    case eBadFile:
        return QStringLiteral("Not a readable texture database; the user textures are unchanged.");
    default:
        return QStringLiteral("Error %1").arg(result);
    }
}

QString FileName(int index) { return QString::asprintf("sp_%03d.dat", index); }

QString Folder(const QString& userFolder) { return userFolder + QStringLiteral("textures/"); }

QString FilePath(const QString& userFolder, int slot)
{
    // Files are numbered by cell, not by slot: slot 805 is cell 5 and maps to "sp_005.dat".
    return IsUserSlot(slot) ? Folder(userFolder) + FileName(slot - kFirstSlot) : QString();
}

bool WriteFileSafely(const QString& path, const void* data, size_t bytes, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create the folder ") + folder);
    // Never over a FIFO, device or folder; the new file replaces the old one
    // only once all of it is on the disk.
    CSafeFile file(path);
    if (!file.open() || !file.write(static_cast<const char*>(data), qint64(bytes)) || !file.commit())
        return fail(file.errorString());
    return true;
}

// The product has to fit 16 bits: 255 x 257 is exactly 65535, and a larger multiplier would wrap
// bright values round to dark ones.
void Expand8To16(const uint8_t* source, uint16_t* destination, size_t values, unsigned multiplier)
{
    if (!source || !destination)
        return;
    constexpr int kBands = 16;
    VX_RunParallel(kBands, [&](int band) {
        // Multiplying before dividing makes neighbouring bands meet exactly when the count is no
        // multiple of 16: of 100 values, band 0 takes 0 to 5 and band 1 takes 6 to 11.
        const size_t first = values * size_t(band) / kBands;
        const size_t last = values * size_t(band + 1) / kBands;
        for (size_t i = first; i < last; ++i)
            destination[i] = uint16_t(source[i] * multiplier);
    });
}

std::array<bool, kCount> Anchors(const std::array<bool, kCount>& present)
{
    std::array<bool, kCount> anchor = present;
    for (int corner : {0, kGrid - 1, kCount - kGrid, kCount - 1})
        anchor[size_t(corner)] = true;
    return anchor;
}

// An index splits into column (remainder) and row (quotient). Cells 0 and 9 give sqrt(2) / 7,
// about 0.2; cells 0 and 63 give about 1.41, capped to 1 so that the base 1 - distance in
// FillWeights can't turn negative.
float CellDistance(int a, int b)
{
    const float dx = float(a % kGrid - b % kGrid);
    const float dy = float(a / kGrid - b / kGrid);
    return std::min(1.0f, std::sqrt(dx * dx + dy * dy) / 7.0f);
}

std::array<float, kCount> FillWeights(const std::array<bool, kCount>& present, int cell)
{
    const std::array<bool, kCount> anchor = Anchors(present);
    // Density: how close the anchors lie to each other (1 for the corners alone).
    float density = 7.0f;
    for (int i = 0; i < kCount; ++i)
        for (int j = 0; j < kCount; ++j)
            if (i != j && anchor[size_t(i)] && anchor[size_t(j)])
                density = std::min(density, CellDistance(i, j));
    float nearest = 7.0f;
    // An empty corner is an anchor too; without skipping the cell itself its nearest distance
    // would be 0.
    for (int j = 0; j < kCount; ++j)
        if (j != cell && anchor[size_t(j)])
            nearest = std::min(nearest, CellDistance(cell, j));
    // The denser the anchors and the nearer the closest one, the more a cell
    // takes after its nearest anchors.
    const float exponent = 1.0f + 7.0f * (1.0f - (nearest * (1.0f - density) + density * density));
    // The exponent runs from 1 to 7. With the corners alone the density value is 1 and the
    // exponent 1, a linear falloff; with adjacent anchors and one beside the cell both distances
    // are 1/7 and it becomes 7. Anchors at distance 1 get weight 0.
    std::array<float, kCount> weight{};
    for (int l = 0; l < kCount; ++l)
        if (anchor[size_t(l)])
            weight[size_t(l)] = std::pow(1.0f - CellDistance(cell, l), exponent);
    return weight;
}

bool FillCell(const std::array<const uint8_t*, kCount>& pictures, const std::array<float, kCount>& weights,
              uint16_t* out)
{
    if (!out)
        return false;
    // The anchors that take part, in index order; an anchor without a picture is skipped.
    std::array<const uint8_t*, kCount> source{};
    std::array<float, kCount> scaled{};
    int used = 0;
    float weightSum = 0.0f;
    // The sum takes in only anchors that really contribute, so a missing picture doesn't darken
    // the result.
    for (int l = 0; l < kCount; ++l)
        if (pictures[size_t(l)] && weights[size_t(l)] > 0.0f) {
            source[size_t(used)] = pictures[size_t(l)];
            scaled[size_t(used)] = weights[size_t(l)] * (1.0f / 255.0f);
            weightSum += weights[size_t(l)];
            ++used;
        }
    if (used == 0 || !(weightSum > 0.0f))
        return false;

    constexpr size_t kRowValues = size_t(kSide) * 3;
    constexpr int kBands = 32;
    VX_RunParallel(kBands, [&](int band) {
        // Each band has its own row of sums, so bands running at once share only data they read.
        float colour[kRowValues];
        for (int y = kSide * band / kBands; y < kSide * (band + 1) / kBands; ++y) {
            const size_t row = size_t(y) * kRowValues;
            std::fill(colour, colour + kRowValues, 0.0f);
            for (int a = 0; a < used; ++a) {
                const uint8_t* in = source[size_t(a)] + row;
                const float g = scaled[size_t(a)];
                for (size_t i = 0; i < kRowValues; ++i)
                    colour[i] += float(in[i]) * g;
            }
            uint16_t* o = out + row;
            // Weights 0.75 and 0.25 on values 255 and 0 give 0.75 x 65535, cut to 49151. The cap
            // catches float rounding just above 65535, which the 16-bit conversion couldn't hold.
            for (size_t i = 0; i < kRowValues; ++i)
                o[i] = uint16_t(std::min(65535.0f, colour[i] / weightSum * 65535.0f));
        }
    });
    return true;
}
} // namespace UserTextures

// Draws the texture library's pictures as raw ".dat" textures (16-bit RGB,
// least significant byte first, top row first, no header).
//   make_textures grain <folder>    the 18 grain textures the bundle ships
//                                   (src/resources/bundle/textures)
//   make_textures samples <folder>  one sample add-on package per texture
//                                   family, every texture at its table size
//                                   (about 632 MiB; the "texture_samples" target);
//                                   a third argument ("nat", ...) writes one family
// The pictures are procedural and deterministic; type 1 textures are
// transparent (pure magenta) outside their motif.
#include "addonimport.h"
#include "texturelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace
{
// Small, fast, reproducible noise.
uint32_t hash(uint32_t x)
{
    // Each step can be undone (xor-shifts and odd multipliers modulo 2^32), so different inputs
    // never collide. An input of 0 gives 0.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The position is hashed before the seed is mixed in, so another seed gives another pattern. The
// unsigned casts let the products wrap instead of overflowing int. The low 16 bits give a value
// from 0 to 1, both ends included.
double noise(uint32_t seed, int x, int y)
{
    return double(hash(seed ^ hash(uint32_t(x) * 73856093U ^ uint32_t(y) * 19349663U)) & 0xffff) / 65535.0;
}

// Clamping comes first because a value outside 0 to 1 would wrap in the cast: 1.1 would give
// 72089, which 16 bits cannot hold. 0.5 becomes 32768.
uint16_t to16(double v) { return uint16_t(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0)); }

bool writeTexture(const QString& path, const TextureLibrary::SRow& row, uint32_t seed)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const int w = row.width, h = row.height;
    std::vector<uint16_t> line(size_t(w) * 3);
    // The motif's radius is 0.25 to 0.45 of the shorter side, so it stays inside the picture: seed
    // 7 gives 0.25 + 0.2 * 2 / 4 = 0.35.
    const double cx = w / 2.0, cy = h / 2.0, radius = std::min(w, h) * (0.25 + 0.2 * (seed % 5) / 4.0);
    // Whole numbers of periods, 2 to 8 across and 3 to 7 down, make the wave continue across
    // opposite edges when the picture is tiled.
    const double fx = 2.0 + seed % 7, fy = 3.0 + seed % 5;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double n = noise(seed, x, y);
            const double wave = 0.5 + 0.5 * std::sin(6.2831853 * (fx * x / w + fy * y / h));
            double r = 0, g = 0, b = 0;
            switch (row.type) {
            case 0: // grey structure
                r = g = b = 0.35 * wave + 0.3 * n + 0.2;
                break;
            case 1: { // coloured motif on transparent magenta
                const double d = std::hypot(x - cx, y - cy) / radius;
                // Outside the radius everything is transparent; between 0.6 and 1.0 of it the
                // noise drops about half the pixels, which frays the rim.
                if (d > 1.0 || (d > 0.6 && n < 0.5)) {
                    r = b = 1.0;
                    g = 0.0;
                } else {
                    // Red stays at or below 0.9 and green at or above 0.3, so no motif pixel can
                    // turn into the magenta that means transparent.
                    r = 0.5 + 0.4 * wave;
                    g = 0.3 + 0.5 * (1.0 - d);
                    b = 0.2 + 0.3 * n;
                }
                break;
            }
            case 2: // colour at half contrast around mid-grey
                r = 0.5 + 0.25 * (wave - 0.5);
                g = 0.5 + 0.25 * (n - 0.5);
                b = 0.5 - 0.25 * (wave - 0.5);
                break;
            default: // two-channel map
                r = wave;
                g = n;
                b = 0.0;
                break;
            }
            line[size_t(x) * 3] = to16(r);
            line[size_t(x) * 3 + 1] = to16(g);
            line[size_t(x) * 3 + 2] = to16(b);
        }
        QByteArray bytes;
        bytes.reserve(int(line.size() * 2));
        // Splitting by shift and mask fixes the byte order whatever the host's: 0x1234 is written
        // as 34 12.
        for (uint16_t v : line) {
            bytes.append(char(v & 0xff));
            bytes.append(char(v >> 8));
        }
        if (f.write(bytes) != bytes.size())
            return false;
    }
    // QFile buffers its writes, so a full disk may show only here; the destructor's close could
    // not report it.
    return f.flush();
}

// The family value is the index, so the keys must keep the enum's order. There is no range check:
// main calls this only for rows that are not grain.
const char* familyKey(int family)
{
    static const char* keys[] = {"2d", "cd0", "cd2", "an", "nat", "li"};
    return keys[family];
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make_textures grain|samples <folder> [family]\n");
        return 2;
    }
    // Samples of one family only ("2d", "cd0", "cd2", "an", "nat", "li").
    const QString only = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/");
    const bool grain = mode == QStringLiteral("grain");
    if (!grain && mode != QStringLiteral("samples")) {
        std::fprintf(stderr, "unknown mode\n");
        return 2;
    }
    uint32_t seed = 1;
    for (const TextureLibrary::SRow& row : TextureLibrary::Rows()) {
        // Counted before the filters, so a texture gets the same seed whether one family or all
        // are written. Inserting a row changes the pictures of all rows after it.
        ++seed;
        if (grain != (row.family == TextureLibrary::eFamilyGrain))
            continue;
        if (!grain && !only.isEmpty() && only != QLatin1String(familyKey(row.family)))
            continue;
        QString folder = out;
        if (!grain) {
            const QString package = QStringLiteral("ZarnTextures_") + familyKey(row.family);
            folder = out + package + QStringLiteral("/textures/");
            // Opened again for each texture of the family with the same values; leaving the block
            // writes them out.
            QSettings ini(out + package + QStringLiteral("/") + package + QStringLiteral(".oraddon"),
                          QSettings::IniFormat);
            ini.setValue(QStringLiteral("Addon/name"), QStringLiteral("Texturen ") + familyKey(row.family));
            ini.setValue(QStringLiteral("Addon/family"), 10);
            ini.setValue(QStringLiteral("Addon/hash"), Addons::kAddonIdentification);
            ini.setValue(QStringLiteral("Addon/majorversion"), 2);
            ini.setValue(QStringLiteral("Addon/minorversion"), 24);
            ini.setValue(QStringLiteral("Addon/buildversion"), 2872);
            ini.setValue(QStringLiteral("Addon/addonversion"), 1);
            // Must match the subfolder in `folder`, since Import looks for the .dat files in the
            // folder the package names beside itself.
            ini.setValue(QStringLiteral("Addon/textures"), QStringLiteral("textures"));
            ini.setValue(QStringLiteral("Addon/textures_") + familyKey(row.family), true);
        }
        // The folder has to exist first, as opening a QFile does not create it. The first failure
        // ends the run and leaves the textures already written.
        if (!QDir().mkpath(folder) || !writeTexture(folder + row.name, row, seed)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder + row.name));
            return 1;
        }
    }
    return 0;
}

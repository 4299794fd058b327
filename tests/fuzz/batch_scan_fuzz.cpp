// The batch window's folder scan over a folder of hostile picture files: the
// listing and extension filter, the load thread's header check and decode,
// and the picture made from what it decoded, as the window places it.
#include "fuzzdriver.h"
#include "fuzzsupport.h"

#include "exposure.h"
#include "hdrbatchloadthread.h"
#include "hdrbatchwindow.h"

#include <FreeImage.h>

#include <QFileInfo>

#include <cstdio>

#include <vector>

namespace
{
fuzz::CScratch* g_pScratch = nullptr;
// FUZZ_VERBOSE=1 says what became of each file (for a reproducer).
const bool g_bVerbose = qEnvironmentVariableIsSet("FUZZ_VERBOSE");
constexpr unsigned kAllPictures = 63;

// A small picture with a gradient, so that every writer has something to compress.
FIBITMAP* SmallPicture(int w, int h)
{
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < w; ++x) {
            row[3 * x + 0] = BYTE(x * 5);
            row[3 * x + 1] = BYTE(y * 7);
            row[3 * x + 2] = BYTE((x + y) * 3);
        }
    }
    return bitmap;
}

QByteArray Encode(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags)
{
    FIMEMORY* memory = FreeImage_OpenMemory();
    QByteArray bytes;
    if (FreeImage_SaveToMemory(format, bitmap, memory, flags)) {
        BYTE* data = nullptr;
        DWORD size = 0;
        if (FreeImage_AcquireMemory(memory, &data, &size))
            bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    FreeImage_CloseMemory(memory);
    return bytes;
}
} // namespace

namespace fuzz
{
void Init() { g_pScratch = new CScratch; }

QStringList Dictionary()
{
    return {QStringLiteral("a.jpg\n"),      QStringLiteral("b.JPG\n"),
            QStringLiteral("c.bmp\n"),      QStringLiteral("d.tif\n"),
            QStringLiteral("e.png\n"),      QStringLiteral("f.hdr\n"),
            QStringLiteral("g.psd\n"),      QStringLiteral("h.pfm\n"),
            QStringLiteral("BM"),           QStringLiteral("II*"),
            QStringLiteral("MM\0*"),        QStringLiteral("8BPS"),
            QStringLiteral("#?RADIANCE\n"), QStringLiteral("-Y 30000 +X 30000\n"),
            QStringLiteral("PF\n"),         QStringLiteral("Exif"),
            QStringLiteral("JFIF")};
}

void WriteSeeds(QString const& folder)
{
    // Compressed formats at the smallest size a batch picture may have, so
    // that the picture is made from them; the others small, for their headers.
    FIBITMAP* rgb = SmallPicture(40, 30);
    FIBITMAP* large = SmallPicture(520, 500);
    const struct {
        const char* name;
        FREE_IMAGE_FORMAT format;
        int flags;
        bool large;
    } kinds[] = {
        {"a.jpg", FIF_JPEG, JPEG_QUALITYNORMAL, true},
        {"b.JPG", FIF_JPEG, JPEG_PROGRESSIVE, true},
        {"c.bmp", FIF_BMP, 0, false},
        {"d.tif", FIF_TIFF, 0, false},
        {"e.png", FIF_PNG, 0, true},
        {"f.tga", FIF_TARGA, 0, false},
        {"g.ppm", FIF_PPMRAW, 0, false},
        {"h.jp2", FIF_JP2, 0, true},
        {"l.tif", FIF_TIFF, TIFF_LZW, true},
    };
    std::vector<QByteArray> files;
    for (auto const& k : kinds) {
        const QByteArray bytes = Encode(k.large ? large : rgb, k.format, k.flags);
        if (!bytes.isEmpty()) {
            WriteBytes(folder + QStringLiteral("/seed-") + QLatin1String(k.name),
                       NamedPart(QLatin1String(k.name), bytes));
            files.push_back(NamedPart(QLatin1String(k.name), bytes));
        }
    }
    // Floating-point formats, each alone, and one folder of three.
    if (FIBITMAP* f = FreeImage_ConvertToRGBF(large)) {
        for (auto const& k : {std::pair{"i.hdr", FIF_HDR}, std::pair{"j.exr", FIF_EXR}, std::pair{"k.pfm", FIF_PFM}}) {
            const QByteArray bytes = Encode(f, k.second, 0);
            if (!bytes.isEmpty())
                WriteBytes(folder + QStringLiteral("/seed-") + QLatin1String(k.first),
                           NamedPart(QLatin1String(k.first), bytes));
        }
        FreeImage_Unload(f);
    }
    if (files.size() >= 3)
        WriteBytes(folder + QStringLiteral("/seed-folder"), JoinParts({files[0], files[2], files[4]}));
    FreeImage_Unload(rgb);
    FreeImage_Unload(large);
}

// Parts: up to four named files.
uint64_t RunOne(QByteArray const& input)
{
    const QString folder = g_pScratch->Fresh(QStringLiteral("source"));
    for (QByteArray const& part : SplitParts(input, 4))
        WriteNamedPart(folder, part);
    uint64_t h = 0xcbf29ce484222325ull;
    const QStringList files =
        HDRBatchWindow::AcceptedFiles(HDRBatchWindow::ListFolder(folder, false), kAllPictures, {});
    h = Mix(h, uint64_t(files.size()));
    for (QString const& file : files) {
        HDRBatchLoadThread thread;
        thread.m_strFilePath = file;
        thread.start();
        thread.wait();
        h = Mix(h, uint64_t(thread.m_strRefusal.isEmpty()) * 2 + uint64_t(thread.m_pBitmap != nullptr));
        FIBITMAP* bitmap = thread.m_pBitmap;
        CExposureBatch picture;
        const bool placed = picture.Load(file, bitmap) && picture.Prepare(bitmap, thread.m_fPreviewLuminance);
        if (placed) {
            picture.SetDateTime(bitmap);
            h = Mix(h, 7);
        }
        if (g_bVerbose)
            std::fprintf(stderr, "%s: refusal \"%s\", decoded %ux%u, placed %d, luminance %f\n",
                         qPrintable(QFileInfo(file).fileName()), qPrintable(thread.m_strRefusal),
                         bitmap ? FreeImage_GetWidth(bitmap) : 0u, bitmap ? FreeImage_GetHeight(bitmap) : 0u,
                         int(placed), double(placed ? picture.m_fAvgLuminance : -1.0f));
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
    return h;
}
} // namespace fuzz

// The strip decoder must give exactly what the image library gives for the
// plain camera TIFF (pixels, resolution, metadata), and leave every other
// file, or a damaged one, to the library.
#include "tiffstripdecoder.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

// A w x h picture of the given type with varied samples, resolution and a comment.
FIBITMAP* pattern(FREE_IMAGE_TYPE type, int w, int h, int bpp = 24)
{
    FIBITMAP* bitmap = type == FIT_BITMAP ? FreeImage_Allocate(w, h, bpp) : FreeImage_AllocateT(type, w, h);
    const unsigned line = FreeImage_GetLine(bitmap);
    uint32_t seed = 12345u;
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (unsigned i = 0; i < line; ++i) {
            seed = seed * 1664525u + 1013904223u;
            row[i] = BYTE(seed >> 24);
        }
    }
    FreeImage_SetDotsPerMeterX(bitmap, 11811);
    FreeImage_SetDotsPerMeterY(bitmap, 3937);
    FITAG* tag = FreeImage_CreateTag();
    const char text[] = "bracket exposure";
    FreeImage_SetTagKey(tag, "ImageDescription");
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagCount(tag, sizeof text);
    FreeImage_SetTagLength(tag, sizeof text);
    FreeImage_SetTagValue(tag, text);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "ImageDescription", tag);
    FreeImage_DeleteTag(tag);
    return bitmap;
}

bool samePixels(FIBITMAP* a, FIBITMAP* b)
{
    if (FreeImage_GetImageType(a) != FreeImage_GetImageType(b) || FreeImage_GetWidth(a) != FreeImage_GetWidth(b) ||
        FreeImage_GetHeight(a) != FreeImage_GetHeight(b))
        return false;
    for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y)
        if (std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)), FreeImage_GetLine(a)))
            return false;
    return true;
}

std::string description(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "ImageDescription", &tag) || !tag)
        return {};
    return static_cast<const char*>(FreeImage_GetTagValue(tag));
}

// Both decodes of a file; the strip decoder's result may be null.
void expectLikeLibrary(const QString& path)
{
    FIBITMAP* ours = CTiffStripDecoder::Decode(path);
    FIBITMAP* library = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    ASSERT_NE(ours, nullptr) << path.toStdString();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(samePixels(ours, library));
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(ours), FreeImage_GetDotsPerMeterX(library));
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(ours), FreeImage_GetDotsPerMeterY(library));
    for (FREE_IMAGE_MDMODEL model : {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_IPTC, FIMD_XMP})
        EXPECT_EQ(FreeImage_GetMetadataCount(model, ours), FreeImage_GetMetadataCount(model, library));
    EXPECT_EQ(description(ours), description(library));
    FreeImage_Unload(ours);
    FreeImage_Unload(library);
}

TEST(TiffStripDecoder, GivesTheLibrarysPictureForPlainTiffs)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        int flags;
    } cases[] = {{"none", TIFF_NONE}, {"lzw", TIFF_LZW}, {"deflate", TIFF_DEFLATE}, {"adobe", TIFF_ADOBE_DEFLATE}};
    FIBITMAP* picture = pattern(FIT_RGB16, 257, 131); // rows in many strips, a short last strip
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("%1.tif").arg(QLatin1String(c.name)));
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, picture, QFile::encodeName(path).constData(), c.flags));
        expectLikeLibrary(path);
    }
    FreeImage_Unload(picture);
    // A camera bracket with a predictor and two rows per strip.
    expectLikeLibrary(QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_0.tif"));
}

TEST(TiffStripDecoder, LeavesOtherAndDamagedFilesToTheLibrary)
{
    QTemporaryDir dir;
    const QString rgb8 = dir.filePath(QStringLiteral("rgb8.tif"));
    const QString grey16 = dir.filePath(QStringLiteral("grey16.tif"));
    const QString cut = dir.filePath(QStringLiteral("cut.tif"));
    FIBITMAP* eight = pattern(FIT_BITMAP, 64, 40);
    FIBITMAP* grey = pattern(FIT_UINT16, 64, 40);
    FIBITMAP* wide = pattern(FIT_RGB16, 300, 200);
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, eight, QFile::encodeName(rgb8).constData(), TIFF_LZW));
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, grey, QFile::encodeName(grey16).constData(), TIFF_LZW));
    // The pixels go first in the library's files: codes that fit no LZW table
    // over the first strips, the directory left whole.
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, wide, QFile::encodeName(cut).constData(), TIFF_LZW));
    FreeImage_Unload(eight);
    FreeImage_Unload(grey);
    FreeImage_Unload(wide);
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GT(file.size(), 30000);
    ASSERT_TRUE(file.seek(2000));
    ASSERT_EQ(file.write(QByteArray(20000, '\xff')), 20000);
    file.close();

    for (const QString& path : {rgb8, grey16, cut, dir.filePath(QStringLiteral("missing.tif"))}) {
        SCOPED_TRACE(path.toStdString());
        FIBITMAP* bitmap = CTiffStripDecoder::Decode(path);
        EXPECT_EQ(bitmap, nullptr);
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
}

} // namespace

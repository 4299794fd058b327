// The strip writer must make the file the image library makes for the same
// picture and tags: the same pixels, the same tags in every directory (read by
// libtiff, ExifTool and the image library), the same compressed strips; and
// leave what it does not make to the library without writing a byte.
#include "io/VX_safefile.h"
#include "tiffexif.h"
#include "tiffstripwriter.h"

#include <FreeImage.h>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tiffio.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Attaches one ASCII tag to a bitmap. FreeImage checks the value against type, count and length,
// so these are set before it. SetMetadata stores a copy, which is why the tag made here is deleted
// at the end.
void setText(FIBITMAP* dib, FREE_IMAGE_MDMODEL model, const char* key, WORD id, const QByteArray& text)
{
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagID(tag, id);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    // One more than the text, for the closing zero that QByteArray keeps behind its data;
    // "ZarnTestCam" counts 12.
    FreeImage_SetTagCount(tag, DWORD(text.size() + 1));
    FreeImage_SetTagLength(tag, DWORD(text.size() + 1));
    FreeImage_SetTagValue(tag, text.constData());
    FreeImage_SetMetadata(model, dib, key, tag);
    FreeImage_DeleteTag(tag);
}

// A picture of smooth ramps with noise (so that the predictor and the
// codecs have work to do), first row on top.
std::vector<unsigned short> picture(int w, int h)
{
    std::vector<unsigned short> p(size_t(w) * size_t(h) * 3);
    // A fixed seed gives the same noise on every run; the unsigned arithmetic wraps by definition.
    uint32_t seed = 99u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                // The shift leaves the top four bits, noise of 0 to 15. The sum is cut to 16 bits,
                // so wide rows wrap: in the top row x = 675 gives 65475 plus noise, and x = 676
                // gives 65572, which becomes 36 plus noise. Each channel climbs at its own rate
                // down the picture.
                p[(size_t(y) * w + x) * 3 + c] = static_cast<unsigned short>(x * 97 + y * 31 * (c + 1) + (seed >> 28));
            }
    return p;
}

// The tags the save gives a result: camera text, EXIF, IPTC, a colour
// profile, a resolution and a thumbnail.
void addTags(FIBITMAP* dib, FIBITMAP* thumbnail)
{
    // The same calls serve both bitmaps, the library's and the strip writer's, so a difference
    // between the files cannot come from their input.
    setText(dib, FIMD_EXIF_MAIN, "Make", 0x010F, "ZarnTestCam");
    setText(dib, FIMD_EXIF_MAIN, "ImageDescription", 0x010E, "bracket result");
    setText(dib, FIMD_EXIF_EXIF, "LensModel", 0xA434, "Lens 50mm F1.8");
    setText(dib, FIMD_IPTC, "OriginatingProgram", 0x0241, "Zarn Orvella");
    setText(dib, FIMD_XMP, "XMLPacket", 0, "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"></x:xmpmeta>");
    // Arbitrary bytes, not a real colour profile; the test only needs them to come back unchanged
    // and 600 long.
    std::vector<char> profile(600);
    for (size_t i = 0; i < profile.size(); ++i)
        profile[i] = char(i * 7);
    FreeImage_CreateICCProfile(dib, profile.data(), long(profile.size()));
    // 11811 dots per metre are 300 per inch, since 11811 x 0.0254 is 299.9994.
    FreeImage_SetDotsPerMeterX(dib, 11811);
    FreeImage_SetDotsPerMeterY(dib, 11811);
    // FreeImage attaches a copy, so the caller still owns the thumbnail and has to unload it.
    if (thumbnail)
        FreeImage_SetThumbnail(dib, thumbnail);
}

// Everything libtiff prints of each directory (main, thumbnail, EXIF), less
// the offsets, which differ with the layout; plus the decoded thumbnail rows.
struct SDump {
    // The printed directories in a fixed order, main, thumbnail, EXIF, the last two after a
    // heading line, so a directory missing from one file shows up as a difference.
    std::string text;
    // Compressed size of the main picture's strips added up; the thumbnail's strips are not
    // included.
    uint64_t stripBytes = 0;
    std::vector<char> thumbnail;
    std::string profile;
};

// Lets libtiff print the current directory into memory, then copies it line by line without the
// lines that depend on the file's layout.
std::string printed(TIFF* tif)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    TIFFPrintDirectory(tif, out, TIFFPRINT_NONE);
    // The buffer and its size are certain only once the stream is closed, so this comes before
    // they are read. The buffer is then ours to free.
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    std::string kept;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The line keeps its newline, and a last line without one runs to the end of the text:
        // "ab\ncd" is split at 3 and 5.
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        if (line.find("Offset") == std::string::npos && line.find("TIFF Directory at") == std::string::npos)
            kept += line;
        start = end;
    }
    return kept;
}

// Reads all it needs from the main directory first, because entering the thumbnail or EXIF
// directory replaces the current one. A file that does not open gives an empty dump, which the
// caller has to check for.
SDump dump(const QString& path)
{
    SDump d;
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tif)
        return d;
    d.text = printed(tif);
    uint32_t profileSize = 0;
    const char* profile = nullptr;
    if (TIFFGetField(tif, TIFFTAG_ICCPROFILE, &profileSize, &profile) && profile)
        d.profile.assign(profile, profileSize);
    // Must run while the main directory is current, as both calls refer to whichever directory
    // that is.
    for (tstrile_t s = 0; s < TIFFNumberOfStrips(tif); ++s)
        d.stripBytes += TIFFGetStrileByteCount(tif, s);
    uint16_t subCount = 0;
    uint64_t* subs = nullptr;
    std::vector<uint64_t> subOffsets;
    // The array belongs to libtiff and does not outlive a change of directory, so the offsets are
    // copied before the loop below enters the first one.
    if (TIFFGetField(tif, TIFFTAG_SUBIFD, &subCount, &subs))
        subOffsets.assign(subs, subs + subCount);
    // Fetched here although it is used last: once a thumbnail directory has been entered, the main
    // directory's EXIF offset can no longer be asked for.
    toff_t exif = 0;
    const bool hasExif = TIFFGetField(tif, TIFFTAG_EXIFIFD, &exif) != 0;
    for (uint64_t offset : subOffsets)
        if (TIFFSetSubDirectory(tif, offset)) {
            d.text += "-- thumbnail\n" + printed(tif);
            std::vector<char> row(size_t(TIFFScanlineSize(tif)));
            uint32_t rows = 0;
            TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &rows);
            // A row that cannot be read is left out, so the collected bytes come out shorter and
            // differ from those of a complete thumbnail.
            for (uint32_t y = 0; y < rows; ++y)
                if (TIFFReadScanline(tif, row.data(), y) == 1)
                    d.thumbnail.insert(d.thumbnail.end(), row.begin(), row.end());
        }
    if (hasExif && TIFFReadEXIFDirectory(tif, exif))
        d.text += "-- exif\n" + printed(tif);
    TIFFClose(tif);
    return d;
}

// ExifTool's view of every tag, less those that tell where things are.
QString exiftoolTags(const QString& exiftool, const QString& path)
{
    // The groups left out describe the file on disk and ExifTool itself, such as the file's name,
    // and would differ between two files with equal tags.
    QProcess p;
    p.start(exiftool,
            {QStringLiteral("-a"), QStringLiteral("-G1"), QStringLiteral("-s"), QStringLiteral("-b0"),
             QStringLiteral("--System:all"), QStringLiteral("--File:all"), QStringLiteral("--ExifTool:all"), path});
    if (!p.waitForFinished(60000))
        return QStringLiteral("exiftool did not finish");
    QStringList kept;
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // These follow from the layout, so lines that mention them are dropped; the strip sizes are
    // compared as a sum through dump() instead.
    static const QRegularExpression placed(QStringLiteral("StripOffsets|StripByteCounts|SubIFD|ExifOffset"));
    for (const QString& line : lines)
        if (!placed.match(line).hasMatch())
            kept << line;
    return kept.join(QLatin1Char('\n'));
}

// Compares one metadata model of two bitmaps and names the first difference in `why`. Equal counts
// come first: keys are unique within a model, so finding each tag of a in b then also rules out
// extra tags in b.
bool sameMetadata(FIBITMAP* a, FIBITMAP* b, FREE_IMAGE_MDMODEL model, std::string& why)
{
    if (FreeImage_GetMetadataCount(model, a) != FreeImage_GetMetadataCount(model, b)) {
        why = "count of model " + std::to_string(int(model));
        return false;
    }
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(model, a, &tag);
    // No handle means that a has no tags in this model, and by the equal counts neither has b.
    if (!handle)
        return true;
    bool same = true;
    // The search above has already delivered the first tag, so the body runs before the next one
    // is asked for.
    do {
        FITAG* other = nullptr;
        // The order matters: a missing tag is caught before its length is read, and unequal
        // lengths before memcmp could read past the shorter value.
        if (!FreeImage_GetMetadata(model, b, FreeImage_GetTagKey(tag), &other) || !other ||
            FreeImage_GetTagLength(tag) != FreeImage_GetTagLength(other) ||
            std::memcmp(FreeImage_GetTagValue(tag), FreeImage_GetTagValue(other), FreeImage_GetTagLength(tag)) != 0) {
            why = FreeImage_GetTagKey(tag);
            same = false;
        }
    } while (same && FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    return same;
}

struct SCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the list.
    const char* name;
    int flags;
    int width;
    int height;
    bool thumbnail;
};

class TiffStripWriterTest : public ::testing::TestWithParam<SCase>
{
protected:
    // GoogleTest builds a new fixture for each case, so each one gets its own directory, removed
    // with the fixture.
    QTemporaryDir m_dir;
};

// The same picture and tags through the image library and through the strip writer.
TEST_P(TiffStripWriterTest, WritesTheLibrarysFileOnAllCores)
{
    const SCase c = GetParam();
    ASSERT_TRUE(m_dir.isValid());
    const std::vector<unsigned short> pixels = picture(c.width, c.height);
    std::vector<unsigned short> turned(pixels.size());
    const size_t row = size_t(c.width) * 3;
    // FreeImage keeps the bottom row first, whereas picture() puts the top row first, so the rows
    // are reversed for the library. `row` counts 16-bit samples, hence the factor 2 for bytes.
    for (int y = 0; y < c.height; ++y)
        std::memcpy(&turned[size_t(c.height - 1 - y) * row], &pixels[size_t(y) * row], row * 2);
    // A row takes 6 bytes per pixel, three samples of two bytes, so 1500 pixels make a pitch of
    // 9000. The first argument makes FreeImage copy the samples into a bitmap of its own.
    FIBITMAP* library = FreeImage_ConvertFromRawBitsEx(TRUE, reinterpret_cast<BYTE*>(turned.data()), FIT_RGB16, c.width,
                                                       c.height, c.width * 6, 48, 0, 0, 0, FALSE);
    // The strip writer's bitmap only carries the tags; its pixels are not read.
    FIBITMAP* header = FreeImage_AllocateT(FIT_RGB16, 1, 1);
    ASSERT_TRUE(library && header);
    FIBITMAP* thumbnail = c.thumbnail ? FreeImage_MakeThumbnail(library, 100, TRUE) : nullptr;
    addTags(library, thumbnail);
    // No thumbnail yet: the header receives it in the callback given to the strip writer.
    addTags(header, nullptr);

    const QString expected = m_dir.filePath(QStringLiteral("library.tif"));
    const QString actual = m_dir.filePath(QStringLiteral("strips.tif"));
    {
        // Saved to memory first so that the bytes pass through a CSafeFile, and AppendExifToTiff
        // can complete this file just as it does the strip writer's.
        FIMEMORY* memory = FreeImage_OpenMemory();
        ASSERT_TRUE(FreeImage_SaveToMemory(FIF_TIFF, library, memory, c.flags));
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(memory, &data, &size);
        CSafeFile file(expected);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write(reinterpret_cast<const char*>(data), qint64(size)));
        // The data pointer refers to the memory stream's own buffer, so the stream may be closed
        // only after the write.
        FreeImage_CloseMemory(memory);
        ASSERT_TRUE(AppendExifToTiff(file, library));
        ASSERT_TRUE(file.commit());
    }
    {
        CSafeFile file(actual);
        ASSERT_TRUE(file.open());
        // The thumbnail arrives while the strips are compressed, as the save makes it.
        int calls = 0;
        // The writer gets the pixels with the top row first, without the reversal done for the
        // library. The callback must run exactly once, even in a case without a thumbnail.
        ASSERT_EQ(CTiffStripWriter::Write(file, header, pixels.data(), c.width, c.height, c.flags,
                                          [&] {
                                              ++calls;
                                              if (thumbnail)
                                                  FreeImage_SetThumbnail(header, thumbnail);
                                          }),
                  CTiffStripWriter::EResult::Written);
        EXPECT_EQ(calls, 1);
        // Not before Write has returned, because the callback still uses it. Both bitmaps hold
        // copies by now.
        if (thumbnail)
            FreeImage_Unload(thumbnail);
        ASSERT_TRUE(AppendExifToTiff(file, header));
        ASSERT_TRUE(file.commit());
    }

    const SDump want = dump(expected), got = dump(actual);
    // Two files that fail to open would give equal, empty dumps, so the reference must have text
    // before the comparisons mean anything.
    ASSERT_FALSE(want.text.empty());
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.stripBytes, want.stripBytes) << "the strips are compressed differently";
    EXPECT_EQ(got.thumbnail, want.thumbnail);
    EXPECT_EQ(got.profile, want.profile);
    // Checks the reference itself; otherwise a profile lost from both files would pass as equal.
    EXPECT_EQ(want.profile.size(), 600u);
    EXPECT_EQ(want.thumbnail.empty(), !c.thumbnail);

    FIBITMAP* back = FreeImage_Load(FIF_TIFF, QFile::encodeName(actual).constData(), 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(FreeImage_GetImageType(back), FIT_RGB16);
    ASSERT_EQ(FreeImage_GetWidth(back), unsigned(c.width));
    ASSERT_EQ(FreeImage_GetHeight(back), unsigned(c.height));
    bool samePixels = true;
    for (int y = 0; y < c.height && samePixels; ++y)
        samePixels = std::memcmp(FreeImage_GetScanLine(back, c.height - 1 - y), &pixels[size_t(y) * row], row * 2) == 0;
    EXPECT_TRUE(samePixels);
    FIBITMAP* reference = FreeImage_Load(FIF_TIFF, QFile::encodeName(expected).constData(), 0);
    ASSERT_TRUE(reference);
    for (FREE_IMAGE_MDMODEL model : {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_IPTC, FIMD_XMP}) {
        std::string why;
        // The library's file is the one walked through, so `why` names a tag that is missing or
        // different in the strip writer's.
        EXPECT_TRUE(sameMetadata(reference, back, model, why)) << why;
    }
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(back), FreeImage_GetDotsPerMeterX(reference));
    FreeImage_Unload(reference);
    FreeImage_Unload(back);
    FreeImage_Unload(library);
    FreeImage_Unload(header);

    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    // ExifTool is an optional extra check, skipped on machines where it is not in the search path.
    if (!exiftool.isEmpty()) {
        EXPECT_EQ(exiftoolTags(exiftool, actual).toStdString(), exiftoolTags(exiftool, expected).toStdString());
    }
}

// Wide rows make strips of one row; narrow ones strips of many, the last one short.
INSTANTIATE_TEST_SUITE_P(
    Compressions, TiffStripWriterTest,
    ::testing::Values(SCase{"lzw", TIFF_LZW, 1500, 130, true}, SCase{"lzw_narrow", TIFF_LZW, 200, 333, true},
                      SCase{"deflate", TIFF_DEFLATE, 1500, 70, true},
                      SCase{"adobe_deflate", TIFF_ADOBE_DEFLATE, 90, 250, false},
                      SCase{"packbits", TIFF_PACKBITS, 300, 101, true}, SCase{"none", TIFF_NONE, 120, 77, true},
                      SCase{"default", TIFF_DEFAULT, 64, 48, true},
                      // Flags the library does not use for 16-bit RGB.
                      SCase{"jpeg_asked", TIFF_JPEG, 70, 40, true}, SCase{"fax_asked", TIFF_CCITTFAX4, 70, 40, false},
                      SCase{"one_pixel", TIFF_LZW, 1, 1, false}),
    [](const ::testing::TestParamInfo<SCase>& info) { return std::string(info.param.name); });

// A bitmap of another kind, or a picture too large for a classic TIFF, is
// left to the library with the file untouched (the pixels are not read then).
TEST(TiffStripWriterFallback, LeavesOtherKindsToTheLibrary)
{
    QTemporaryDir dir;
    // Holds just 32 x 16 x 3 = 1536 samples, far fewer than the largest size asked for below, so
    // the writer has to refuse that one before it touches the pixels.
    const std::vector<unsigned short> pixels = picture(32, 16);
    struct SOther {
        FREE_IMAGE_TYPE type;
        int width;
        int height;
    };
    // At 6 bytes a pixel, 40000 x 30000 needs 7.2 billion bytes, beyond the 4294967296 that the
    // 32-bit offsets of a classic TIFF can reach. The last entry has the right type but no width.
    for (const SOther other : {SOther{FIT_BITMAP, 32, 16}, SOther{FIT_RGBF, 32, 16}, SOther{FIT_RGB16, 40000, 30000},
                               SOther{FIT_RGB16, 0, 16}}) {
        // Only the type of this small bitmap matters here; the size of the picture is passed to
        // Write separately.
        FIBITMAP* header =
            other.type == FIT_BITMAP ? FreeImage_Allocate(4, 4, 24) : FreeImage_AllocateT(other.type, 4, 4);
        ASSERT_TRUE(header);
        CSafeFile file(dir.filePath(QStringLiteral("other.tif")));
        ASSERT_TRUE(file.open());
        EXPECT_EQ(CTiffStripWriter::Write(file, header, pixels.data(), other.width, other.height, TIFF_LZW),
                  CTiffStripWriter::EResult::NotHandled)
            << other.type << " " << other.width;
        // An empty file without an error is what lets a caller go on and write the library's
        // version into the same file.
        EXPECT_EQ(file.size(), 0);
        EXPECT_FALSE(file.failed());
        FreeImage_Unload(header);
    }
}
} // namespace

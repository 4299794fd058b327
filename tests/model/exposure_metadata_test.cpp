// Metadata of exposures: a real JPEG given an EXIF block here, capture times,
// shutter texts, resolution, GPS degrees and file names.
#include "../exifblock.h"
#include "exposure_support.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

// A real JPEG of the test set with an EXIF block written right after its start marker.
QString jpegWithExif(const QTemporaryDir& dir)
{
    // The tag values chosen here are the ones RealJpegGivesItsExifValuesAndTables expects. The
    // description holds markup characters on purpose, to see them escaped in the HTML table.
    const QByteArray jpeg = readFile(testPicture("brackets/venice-aligned/exp_0.jpg"));
    // The three lists become the main, EXIF and GPS directories. Rationals are pairs of numerator
    // and denominator: 56/10 is f/5.6 and 1234/100 is 12.34 seconds of latitude.
    const QByteArray block =
        exifBlock({ascii(0x010E, "<script>alert(1)</script> & co"), ascii(0x010F, "NIKON CORPORATION"),
                   ascii(0x0110, "NIKON D800"), rationals(0x011A, {{240, 1}}), rationals(0x011B, {{240, 1}}),
                   ascii(0x0132, "2014:06:01 12:00:00")},
                  {rationals(0x829A, {{1, 250}}), rationals(0x829D, {{56, 10}}), shortValue(0x8827, 200),
                   ascii(0x9003, "2014:06:01 11:59:30"), rationals(0x920A, {{50, 1}})},
                  {ascii(0x0001, "N"), rationals(0x0002, {{48, 1}, {8, 1}, {1234, 100}}), ascii(0x0003, "E"),
                   rationals(0x0004, {{11, 1}, {34, 1}, {5, 1}})});
    // The first two bytes are the JPEG start marker. Everything after them follows the block
    // unchanged, so the picture data stays decodable.
    return writeFile(dir, "exif.jpg", jpeg.left(2) + block + jpeg.mid(2));
}

// A bitmap carrying one text tag of `model`; descriptions make the table show the rewritten value.
FIBITMAP* bitmapWithTag(FREE_IMAGE_MDMODEL model, const char* key, const char* text)
{
    FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagDescription(tag, "test tag");
    FreeImage_SetTagType(tag, FIDT_ASCII);
    // Count and length include the closing zero, as EXIF text requires, and are equal because an
    // ASCII character takes one byte.
    FreeImage_SetTagCount(tag, DWORD(std::strlen(text) + 1));
    FreeImage_SetTagLength(tag, DWORD(std::strlen(text) + 1));
    FreeImage_SetTagValue(tag, text);
    FreeImage_SetMetadata(model, b, key, tag);
    // FreeImage_SetMetadata stores its own copy of the tag, so this one must be deleted here. The
    // bitmap goes to the caller, who unloads it.
    FreeImage_DeleteTag(tag);
    return b;
}

} // namespace

// Follows one file from the decoded bitmap to the parsed fields and the HTML tables, then checks
// that the metadata is read once and cached.
TEST(ExposureMetadata, RealJpegGivesItsExifValuesAndTables)
{
    QTemporaryDir dir;
    const QString path = jpegWithExif(dir);
    FIBITMAP* decoded = decodeFile(path);
    ASSERT_NE(decoded, nullptr) << "the JPEG with EXIF still decodes";

    CExposure e;
    ASSERT_TRUE(e.Load(path, decoded));
    // Takes the capture time from the bitmap's own tags, so it has to run before the unload.
    e.SetDateTime(decoded);
    FreeImage_Unload(decoded);
    // Matches the main DateTime of 12:00:00: 12570 days * 86400 + 43200. The original time of
    // 11:59:30 would give 30 less.
    EXPECT_EQ(e.m_iCaptureTime, 1086091200);

    EXPECT_FALSE(e.m_bExifLoaded);
    // The bitmap is already gone, so the metadata comes from the file itself; the temporary folder
    // must live until the last GetExif.
    const CExposure::SExifRecord* exif = e.GetExif();
    ASSERT_NE(exif, nullptr);
    EXPECT_TRUE(e.m_bExifLoaded);
    EXPECT_EQ(e.m_strCameraMaker, QStringLiteral("NIKON CORPORATION"));
    EXPECT_EQ(e.m_strCameraModel, QStringLiteral("NIKON D800"));
    EXPECT_EQ(e.m_iISOSpeedRatings, 200);
    EXPECT_EQ(e.m_strExposureTime, QStringLiteral("1/250 sec"));
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.004f);
    EXPECT_TRUE(e.m_strFNumber.contains(QStringLiteral("5.6"))) << e.m_strFNumber.toStdString();
    EXPECT_TRUE(e.m_strFocalLength.contains(QStringLiteral("50"))) << e.m_strFocalLength.toStdString();
    EXPECT_EQ(e.m_strDateTime, QStringLiteral("2014:06:01 12:00:00"));
    EXPECT_EQ(e.m_strDateTimeOriginal, QStringLiteral("2014:06:01 11:59:30"));
    EXPECT_EQ(e.m_iSourceDPIValue, 240);
    EXPECT_EQ(e.m_iDestDPIValue, 240);
    EXPECT_EQ(e.m_strGPSLatitudeRef, QStringLiteral("N"));
    EXPECT_EQ(e.m_strGPSLongitudeRef, QStringLiteral("E"));
    // 48 + 8/60 + 12.34/3600 is about 48.13676. The whole text is compared, so a change in the
    // precision of the calculation shows here, whereas the longitude is compared to five decimals
    // only.
    EXPECT_EQ(e.GetGPSNSvalue(), QStringLiteral("48.13676453"));
    EXPECT_EQ(e.GetGPSWEvalue().left(8), QStringLiteral("11.56805"));

    EXPECT_EQ(exif->titles->at(FIMD_EXIF_MAIN), QStringLiteral("Exif - main info"));
    EXPECT_EQ(exif->titles->at(FIMD_EXIF_EXIF), QStringLiteral("Exif - advanced info"));
    EXPECT_EQ(exif->titles->at(FIMD_EXIF_GPS), QStringLiteral("Exif GPS"));
    const QString main = exif->tables->at(FIMD_EXIF_MAIN);
    EXPECT_TRUE(main.startsWith(QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">")));
    EXPECT_TRUE(main.endsWith(QStringLiteral("</table>")));
    EXPECT_TRUE(
        main.contains(QStringLiteral("<TR><TD width=\"125\">Make</TD><TD width=\"200\">NIKON CORPORATION</TD>")));
    // The table is HTML, so <, > and & from a tag must arrive as entities. The next check makes
    // sure that the raw form is not present as well.
    EXPECT_TRUE(main.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; co")));
    EXPECT_FALSE(main.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(exif->tables->at(FIMD_EXIF_EXIF).contains(QStringLiteral("1/250 sec")));
    // Categories without tags are in the record, empty; maker notes and IPTC only with tags.
    for (FREE_IMAGE_MDMODEL model : {FIMD_EXIF_INTEROP, FIMD_GEOTIFF}) {
        // Stops the test if the entry is absent, because at() would throw in the next line.
        ASSERT_EQ(exif->titles->count(model), 1u) << model;
        EXPECT_TRUE(exif->titles->at(model).isEmpty());
        EXPECT_TRUE(exif->tables->at(model).isEmpty());
    }
    EXPECT_EQ(exif->titles->count(FIMD_EXIF_MAKERNOTE), 0u);
    EXPECT_EQ(exif->titles->count(FIMD_IPTC), 0u);

    // Read once: later requests keep the values until a reload clears the mark.
    e.m_strCameraModel = QStringLiteral("changed");
    e.GetExif();
    EXPECT_EQ(e.m_strCameraModel, QStringLiteral("changed"));
    // Clearing the mark makes the next GetExif read the file again and overwrite the changed model
    // name.
    e.m_bExifLoaded = false;
    e.GetExif();
    EXPECT_EQ(e.m_strCameraModel, QStringLiteral("NIKON D800"));
}

// Covers a file that is no picture, one that does not exist and an empty path. The mark is set in
// each case, so a later request does not try the file again, and the record is still there to be
// read, with empty maps.
TEST(ExposureMetadata, FilesWithoutReadableMetadataLeaveEmptyTablesMarkedRead)
{
    QTemporaryDir dir;
    for (const QString& path : {writeFile(dir, "text.tif", "no picture"), dir.filePath("missing.jpg"), QString()}) {
        CExposure e;
        e.SetFilePath(path);
        const CExposure::SExifRecord* exif = e.GetExif();
        EXPECT_TRUE(e.m_bExifLoaded);
        EXPECT_TRUE(exif->titles->empty());
        EXPECT_TRUE(exif->tables->empty());
    }
}

// The accepted years run from 1980 to 2054; a date outside them or unreadable text gives -1. 1980
// was a leap year, so 1 March lies 31 + 29 = 60 days after the start, which is 5184000 seconds.
TEST(ExposureMetadata, CaptureTimeCountsSecondsSince1980)
{
    const struct {
        const char* text;
        // The last moment of 2054 is 2366841599, more than a signed 32-bit integer holds.
        int64_t seconds;
    } cases[] = {{"1980:01:01 00:00:00", 0},          {"1980:03:01 00:00:00", 5184000},
                 {"2000:01:01 00:00:00", 631152000},  {"2014:06:01 12:00:00", 1086091200},
                 {"2054:12:31 23:59:59", 2366841599}, {"1979:12:31 23:59:59", -1},
                 {"2055:01:01 00:00:00", -1},         {"garbage", -1}};
    for (const auto& c : cases) {
        FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
        FreeImage_SetMetadataKeyValue(FIMD_EXIF_MAIN, b, "DateTime", c.text);
        CExposure e;
        e.SetDateTime(b);
        EXPECT_EQ(e.m_iCaptureTime, c.seconds) << c.text;
        FreeImage_Unload(b);
    }
    FIBITMAP* none = FreeImage_Allocate(4, 4, 24);
    CExposure e;
    // Starts from a value other than -1, so the check shows that a missing tag resets the time
    // instead of keeping the old one.
    e.m_iCaptureTime = 5;
    e.SetDateTime(none);
    EXPECT_EQ(e.m_iCaptureTime, -1);
    FreeImage_Unload(none);
}

// Three results come from one tag: the text member keeps the original, the number is the exact
// quotient, and only the table shows the nearest camera value. For 1/13 that means 0.0769 seconds
// but 1/10 in the table.
TEST(ExposureMetadata, ShutterTextsSnapToCameraValues)
{
    const struct {
        const char* text;
        const char* shown;
        // Computed from the tag and not from the shown text, so 1/247 stays 1/247 here. 0/0 counts
        // as 0 seconds instead of an undefined quotient.
        float seconds;
    } cases[] = {{"1/250 sec", "1/250 sec", 0.004f},
                 {"10/2500 sec", "1/250 sec", 0.004f},
                 {"1/247 sec", "1/250 sec", 1.0f / 247},
                 {"1/125 sec", "1/120 sec", 0.008f},
                 {"1/13 sec", "1/10 sec", 1.0f / 13},
                 {"1/3 sec", "1/3 sec", 1.0f / 3},
                 {"30/1 sec", "30 sec", 30.0f},
                 {"3/2 sec", "1 sec", 1.5f},
                 {"1/4000 sec", "1/4000 sec", 0.00025f},
                 {"2 sec", "2 sec", 2.0f},
                 {"0/0 sec", "0/0 sec", 0.0f},
                 // Quotients beyond an int are shown as the largest one, never wrapped.
                 {"1/2147483647 sec", "1/2147483647 sec", 1.0f / 2147483647.0f},
                 {"2147483647/1 sec", "2147483647 sec", 2147483647.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FIBITMAP* b = bitmapWithTag(FIMD_EXIF_EXIF, "ExposureTime", c.text);
        CExposure e;
        e.ParseMetadata(b, "Exif - advanced info", FIMD_EXIF_EXIF);
        FreeImage_Unload(b);
        EXPECT_EQ(e.m_strExposureTime, QString::fromLatin1(c.text));
        EXPECT_FLOAT_EQ(e.m_fExposureTime, c.seconds);
        // The shown value and the tag description are matched as neighbouring cells, so the
        // original text elsewhere in the table cannot satisfy the check.
        EXPECT_TRUE(e.m_mapExifHtml[FIMD_EXIF_EXIF].contains(
            QStringLiteral("<TD width=\"200\">%1</TD><TD width=\"200\">test tag</TD>").arg(c.shown)))
            << e.m_mapExifHtml[FIMD_EXIF_EXIF].toStdString();
    }
}

// Resolutions are stored per metre: 11811 * 0.0254 is 299.9994 and must round to 300, where
// cutting off would give 299. In the third case x and y differ, and x decides: 3937 gives 100.
TEST(ExposureMetadata, ResolutionDefaultsTo300Dpi)
{
    const struct {
        unsigned x, y;
        int dpi;
    } cases[] = {{0, 0, 300}, {11811, 11811, 300}, {3937, 2835, 100}, {2835, 2835, 72}};
    for (const auto& c : cases) {
        FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
        FreeImage_SetDotsPerMeterX(b, c.x);
        FreeImage_SetDotsPerMeterY(b, c.y);
        CExposure e;
        e.ParseExif(b);
        EXPECT_EQ(e.m_iSourceDPIValue, c.dpi) << c.x;
        // The destination resolution starts out equal to that of the source, including the
        // default.
        EXPECT_EQ(e.m_iDestDPIValue, c.dpi);
        FreeImage_Unload(b);
    }
}

TEST(ExposureMetadata, GpsDegreesAndFileNames)
{
    const struct {
        const char* text;
        const char* degrees;
    } gps[] = {{"48:8:12.34", "48.13676453"}, {"", ""}, {"10:30:0", "10.50000000"}};
    // The same text is used for latitude and longitude. An empty text must stay empty, since 0
    // would be a real position.
    for (const auto& g : gps) {
        CExposure e;
        e.SetGPSData(QString(), QString(), QString::fromLatin1(g.text), QString::fromLatin1(g.text));
        EXPECT_EQ(e.GetGPSNSvalue(), QString::fromLatin1(g.degrees)) << g.text;
        EXPECT_EQ(e.GetGPSWEvalue(), QString::fromLatin1(g.degrees));
    }
    // Consecutive fields: 12 degrees, 12 minutes, 30 seconds and 50 hundredths.
    CExposure consecutive;
    consecutive.SetGPSData(QString(), QString(), QStringLiteral("12:12:30.50"), QString());
    // The hundredths add only 50/360000, about 0.00014 degrees. The tolerance of 1e-5 is small
    // enough to notice if they were dropped.
    EXPECT_NEAR(consecutive.GetGPSNSvalue().toDouble(), 12.0 + 12.0 / 60 + 30.0 / 3600 + 50.0 / 360000, 1e-5);
    CExposure e;
    e.SetGPSData(QStringLiteral("S"), QString(), QStringLiteral("1:2:3"), QString());
    // Empty arguments leave the stored values alone, so the two calls add up: the first sets the
    // latitude and its reference, the second only the longitude reference.
    e.SetGPSData(QString(), QStringLiteral("W"), QString(), QString());
    EXPECT_EQ(e.m_strGPSLatitudeRef, QStringLiteral("S"));
    EXPECT_EQ(e.m_strGPSLatitude, QStringLiteral("1:2:3"));
    EXPECT_EQ(e.m_strGPSLongitudeRef, QStringLiteral("W"));

    // Both separators count and the last one wins, whichever kind it is, so mixed paths are tried
    // in both orders. A name without a separator comes back whole.
    EXPECT_EQ(CExposure::ExtractFileName(QStringLiteral("C:\\photos/img.jpg")), QStringLiteral("img.jpg"));
    EXPECT_EQ(CExposure::ExtractFileName(QStringLiteral("C:/photos\\img.jpg")), QStringLiteral("img.jpg"));
    EXPECT_EQ(CExposure::ExtractFileName(QStringLiteral("img.jpg")), QStringLiteral("img.jpg"));
}

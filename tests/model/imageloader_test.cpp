// Hostile and odd picture files, made by hand in a temporary folder: sizes
// the files cannot hold, strips, data that ends early, integer and double
// greyscale, non-finite floats and a path that names no file. The hostile
// ones are read in a child whose address space is bounded, so a reader that
// decoded them anyway would fail there instead of taking the machine.
#include "exposure_support.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "imageloader.h"
#include "model_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr uint64_t kChildHeadroom = uint64_t(2) << 30;

// A little-endian TIFF of one strip right after its directory: width x
// height samples of `bits` (`format` 1 unsigned, 2 signed, 3 float) and
// `data` as the strip, which may be shorter than the strip it declares.
QByteArray tiff(uint32_t width, uint32_t height, uint16_t bits, uint16_t format, const QByteArray& data)
{
    struct SEntry {
        uint16_t tag, type;
        uint32_t value;
    };
    const uint32_t declared = uint32_t(std::min<uint64_t>(uint64_t(width) * height * (bits / 8), UINT32_MAX));
    const std::vector<SEntry> entries = {{256, 4, width},    {257, 4, height}, {258, 3, bits},  {259, 3, 1},
                                         {262, 3, 1},        {273, 4, 0},      {277, 3, 1},     {278, 4, height},
                                         {279, 4, declared}, {284, 3, 1},      {339, 3, format}};
    QByteArray out("II\x2a\x00\x08\x00\x00\x00", 8);
    const auto put16 = [&out](uint32_t v) { out += char(v & 0xff), out += char((v >> 8) & 0xff); };
    const auto put32 = [&](uint32_t v) { put16(v & 0xffff), put16(v >> 16); };
    const uint32_t dataOffset = 8 + 2 + uint32_t(entries.size()) * 12 + 4;
    put16(uint32_t(entries.size()));
    for (const SEntry& e : entries) {
        put16(e.tag), put16(e.type), put32(1);
        const uint32_t value = e.tag == 273 ? dataOffset : e.value;
        if (e.type == 3)
            put16(value), put16(0);
        else
            put32(value);
    }
    put32(0);
    return out + data;
}

template <typename T> QByteArray samples(const std::vector<T>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size() * sizeof(T)));
}

// A little-endian DNG: a raw picture of 64 x 48 zero samples behind an
// embedded JPEG preview of `jpeg`, declared previewWidth x previewHeight.
QByteArray dng(const QByteArray& jpeg, uint32_t previewWidth, uint32_t previewHeight)
{
    struct SEntry {
        uint16_t tag, type;
        uint32_t count, value;
    };
    constexpr uint32_t kWidth = 64, kHeight = 48, kEntries = 14;
    constexpr uint32_t kIfdBytes = 2 + kEntries * 12 + 4;
    const uint32_t bitsAt = 8 + kIfdBytes, rawIfdAt = bitsAt + 8, jpegAt = rawIfdAt + kIfdBytes;
    const uint32_t rawAt = jpegAt + uint32_t(jpeg.size() + jpeg.size() % 2), rawBytes = kWidth * kHeight * 2;
    const std::vector<SEntry> preview = {{254, 4, 1, 1},
                                         {256, 3, 1, previewWidth},
                                         {257, 3, 1, previewHeight},
                                         {258, 3, 3, bitsAt},
                                         {259, 3, 1, 7},
                                         {262, 3, 1, 6},
                                         {271, 2, 4, 0x006f6f46},
                                         {273, 4, 1, jpegAt},
                                         {277, 3, 1, 3},
                                         {278, 3, 1, previewHeight},
                                         {279, 4, 1, uint32_t(jpeg.size())},
                                         {284, 3, 1, 1},
                                         {330, 4, 1, rawIfdAt},
                                         {50706, 1, 4, 0x00000401}};
    const std::vector<SEntry> raw = {{254, 4, 1, 0},
                                     {256, 3, 1, kWidth},
                                     {257, 3, 1, kHeight},
                                     {258, 3, 1, 16},
                                     {259, 3, 1, 1},
                                     {262, 3, 1, 32803},
                                     {273, 4, 1, rawAt},
                                     {277, 3, 1, 1},
                                     {278, 3, 1, kHeight},
                                     {279, 4, 1, rawBytes},
                                     {284, 3, 1, 1},
                                     {33421, 3, 2, 0x00020002},
                                     {33422, 1, 4, 0x02010100},
                                     {50717, 3, 1, 65535}};
    QByteArray out("II\x2a\x00\x08\x00\x00\x00", 8);
    const auto put16 = [&out](uint32_t v) { out += char(v & 0xff), out += char((v >> 8) & 0xff); };
    const auto put32 = [&](uint32_t v) { put16(v & 0xffff), put16(v >> 16); };
    for (const auto* entries : {&preview, &raw}) {
        put16(kEntries);
        for (const SEntry& e : *entries) {
            put16(e.tag), put16(e.type), put32(e.count);
            if (e.type == 3 && e.count == 1)
                put16(e.value), put16(0);
            else
                put32(e.value);
        }
        put32(0);
        if (entries == &preview)
            put16(8), put16(8), put16(8), put16(0);
    }
    out += jpeg;
    if (jpeg.size() % 2)
        out += '\0';
    return out + QByteArray(int(rawBytes), '\0');
}

// One file through the loader as the series reads it: the bitmap (the
// caller unloads it) and the messages it posted.
struct SLoaded {
    FIBITMAP* bitmap = nullptr;
    QStringList errors, warnings;
};
SLoaded loadOne(const QString& path)
{
    SLoaded out;
    MessageRecorder messages;
    CImageLoader loader(CExposure::sm_LoadOptions);
    loader.Enqueue(path, true);
    loader.Load();
    out.bitmap = loader.m_vecBitmaps.at(0);
    out.errors = messageTexts(messages, 1, 2);
    out.warnings = messageTexts(messages, 1, 1);
    return out;
}

bool anyContains(const QStringList& texts, const QString& part)
{
    for (const QString& t : texts)
        if (t.contains(part))
            return true;
    return false;
}

class HostileFiles : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
    OptionsGuard options;
};

} // namespace

// A 70-byte BMP declaring 60000 x 60000 and a 210-byte 16-bit TIFF declaring
// 30000 x 30000 are refused from their headers with the file's name and the
// reason; nothing is decoded.
TEST_F(HostileFiles, DeclaredHugePicturesAreRefusedFromTheirHeader)
{
    FIBITMAP* small = makeBitmap(4, 4);
    QByteArray bmp = savedBytes(small, FIF_BMP, 0);
    FreeImage_Unload(small);
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = char((60000 >> (8 * i)) & 0xff);
        bmp[22 + i] = char((60000 >> (8 * i)) & 0xff);
    }
    bmp.truncate(70);
    const QString hugeBmp = writeFile(dir, "huge.bmp", bmp);
    const QByteArray hugeTiff = tiff(30000, 30000, 16, 1, QByteArray(64, '\1'));
    ASSERT_EQ(hugeTiff.size(), 210);
    const QString tif = writeFile(dir, "huge.tif", hugeTiff);

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            limitAddressSpace(kChildHeadroom);
            bool refused = true;
            for (const QString& path : {hugeBmp, tif}) {
                const SLoaded r = loadOne(path);
                const QString name = CExposure::ExtractFileName(path);
                refused = refused && !r.bitmap &&
                          anyContains(r.errors, name + QStringLiteral(": Die Datei ist zu klein für die angegebene "
                                                                      "Bildgröße"));
                refused = refused &&
                          CImageLoader::CheckBeforeDecode(CImageLoader::FileFormat(path), path).contains("zu klein");
            }
            std::fprintf(stderr, refused ? "refused\n" : "decoded\n");
            std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "refused");
}

// An OpenEXR file of a few hundred bytes whose header declares an attribute
// of gigabytes kept the image library's header read busy for minutes: it is
// refused from its own header, in the main window's road and the batch
// scan's, while the same file without that attribute is read. A child that
// still hangs is stopped by its alarm.
TEST_F(HostileFiles, AnExrAttributeLargerThanTheFileIsRefusedFromItsHeader)
{
    FIBITMAP* small = makeBitmap(8, 8);
    FIBITMAP* floats = FreeImage_ConvertToRGBF(small);
    FreeImage_Unload(small);
    ASSERT_TRUE(floats);
    const QByteArray good = savedBytes(floats, FIF_EXR, EXR_NONE);
    FreeImage_Unload(floats);
    ASSERT_GT(good.size(), 8);
    const QString goodPath = writeFile(dir, "good.exr", good);
    ASSERT_TRUE(CImageLoader::CheckBeforeDecode(FIF_EXR, goodPath).isEmpty());
    // The attribute goes first, after the magic number and the version.
    QByteArray attribute("comments\0string\0", 16);
    for (uint32_t size : {0x70707070u, 0xfffffff0u}) {
        QByteArray declared = attribute;
        for (int i = 0; i < 4; ++i)
            declared += char((size >> (8 * i)) & 0xff);
        const QString path =
            writeFile(dir, QStringLiteral("hostile-%1.exr").arg(size, 0, 16), good.left(8) + declared + good.mid(8));
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                alarm(60);
                const SLoaded r = loadOne(path);
                const bool refused =
                    !r.bitmap &&
                    CImageLoader::CheckBeforeDecode(FIF_EXR, path) == QStringLiteral("Datei ist kein Bild") &&
                    anyContains(r.errors, CExposure::ExtractFileName(path) + QStringLiteral(": Datei ist kein Bild"));
                std::fprintf(stderr, refused ? "refused\n" : "read\n");
                std::_Exit(refused ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "refused")
            << size;
    }
}

// A 4,000,000 x 1 TIFF and a valid 3000 x 1 PNG cannot become series
// pictures: refused with a message instead of enlarged towards the size cap.
// The 210-byte form of the strip, whose data is missing, is refused as well.
TEST_F(HostileFiles, StripsAreRefusedNotEnlarged)
{
    const QString strip = writeFile(dir, "strip.tif", tiff(4000000, 1, 8, 1, QByteArray(4000000, '\x60')));
    const QString stub = writeFile(dir, "stub.tif", tiff(4000000, 1, 16, 1, QByteArray(64, '\1')));
    FIBITMAP* line = makeBitmap(3000, 1);
    const QString png = writeFile(dir, "line.png", savedBytes(line, FIF_PNG, 0));
    FreeImage_Unload(line);

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            limitAddressSpace(kChildHeadroom);
            bool refused = true;
            for (const QString& path : {strip, png, stub}) {
                CExposureSeries series;
                SExposure record;
                record.strFilePath = path;
                QVector<SExposure> list{record};
                MessageRecorder messages;
                series.AddSeries(list);
                const QString name = CExposure::ExtractFileName(path);
                const QString why = path == stub ? QStringLiteral(": Die Bilddaten sind unvollständig")
                                                 : QStringLiteral(": Die Seiten des Bildes sind zu ungleich");
                refused = refused && series.m_vecExposures.empty() &&
                          anyContains(messageTexts(messages, 1, 2) + messageTexts(messages, 2, 2), name + why);
            }
            std::fprintf(stderr, refused ? "refused\n" : "enlarged\n");
            std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "refused");
}

// Data that ends early is refused with a message, whatever the format does
// about it: a JPEG cut in the middle (the library fills grey), a TIFF whose
// strip is half there (left empty) and an uncompressed BMP (read as black).
TEST_F(HostileFiles, TruncatedDataIsRefused)
{
    FIBITMAP* picture = loadBitmap("brackets/venice-aligned/exp_1.jpg");
    const QByteArray jpeg = savedBytes(picture, FIF_JPEG, 90);
    const QByteArray bmp = savedBytes(picture, FIF_BMP, 0);
    FreeImage_Unload(picture);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"cut.jpg", jpeg.left(jpeg.size() * 6 / 10)},
                 {"cut.tif", tiff(600, 600, 16, 1, QByteArray(600 * 300 * 2, '\x40'))},
                 {"cut.bmp", bmp.left(bmp.size() / 2)}};
    for (const auto& c : cases) {
        const QString path = writeFile(dir, QString::fromLatin1(c.name), c.bytes);
        const SLoaded r = loadOne(path);
        EXPECT_EQ(r.bitmap, nullptr) << c.name;
        EXPECT_TRUE(anyContains(r.errors, QString::fromLatin1(c.name) + QStringLiteral(": Die Bilddaten sind "
                                                                                       "unvollständig")))
            << c.name << ": " << r.errors.join(" | ").toStdString();
    }
    // The whole files load.
    for (const auto& [name, bytes] : {std::pair{"whole.jpg", jpeg}, std::pair{"whole.bmp", bmp}}) {
        const SLoaded r = loadOne(writeFile(dir, QString::fromLatin1(name), bytes));
        EXPECT_NE(r.bitmap, nullptr) << name;
        EXPECT_TRUE(r.errors.isEmpty()) << name;
        FreeImage_Unload(r.bitmap);
    }
}

// Integer and double greyscale come out as float with their values, so the
// conversion maps them by their range instead of leaving the exposure black.
TEST_F(HostileFiles, IntegerAndDoubleGreyscaleAreWidened)
{
    const int w = 8, h = 8;
    std::vector<int32_t> i32(w * h);
    std::vector<uint32_t> u32(w * h);
    std::vector<int16_t> i16(w * h);
    std::vector<double> f64(w * h);
    for (int i = 0; i < w * h; ++i) {
        i32[size_t(i)] = i * 1000 - 20000;
        u32[size_t(i)] = uint32_t(i) * 60000u;
        i16[size_t(i)] = int16_t(i * 100 - 3000);
        f64[size_t(i)] = i * 0.25;
    }
    const struct {
        const char* name;
        QByteArray bytes;
        double first, step;
    } cases[] = {{"i32.tif", tiff(w, h, 32, 2, samples(i32)), -20000.0, 1000.0},
                 {"u32.tif", tiff(w, h, 32, 1, samples(u32)), 0.0, 60000.0},
                 {"i16.tif", tiff(w, h, 16, 2, samples(i16)), -3000.0, 100.0},
                 {"f64.tif", tiff(w, h, 64, 3, samples(f64)), 0.0, 0.25}};
    for (const auto& c : cases) {
        const SLoaded r = loadOne(writeFile(dir, QString::fromLatin1(c.name), c.bytes));
        ASSERT_NE(r.bitmap, nullptr) << c.name;
        ASSERT_EQ(FreeImage_GetImageType(r.bitmap), FIT_FLOAT) << c.name;
        // Row 0 of the file is the library's top row.
        const auto* top = reinterpret_cast<const float*>(FreeImage_GetScanLine(r.bitmap, h - 1));
        EXPECT_FLOAT_EQ(top[0], float(c.first)) << c.name;
        EXPECT_FLOAT_EQ(top[3], float(c.first + 3 * c.step)) << c.name;
        std::vector<unsigned short> rgb(size_t(w) * h * 3, 0);
        CExposure::own_FreeImage_ConvertToRGB16(r.bitmap, rgb.data(), false);
        EXPECT_EQ(rgb[0], 0) << c.name << ": the smallest value";
        EXPECT_EQ(rgb.back(), 65535) << c.name << ": the largest value";
        const size_t last = size_t(w) * h - 1;
        EXPECT_LT(rgb[3 * (last - 1)], rgb[3 * last]) << c.name;
        FreeImage_Unload(r.bitmap);
    }
}

// NaN and infinity in a float picture are replaced by the nearest valid
// value and said in the log; a picture without a finite value is refused.
TEST_F(HostileFiles, NonFiniteFloatsAreReplacedAndLogged)
{
    const int w = 6, h = 2;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::vector<float> values = {nan,   0.5f, nan,  nan,   2.0f, inf, //
                                       0.25f, -inf, 1.0f, 0.75f, 0.5f, 0.125f};
    const SLoaded r = loadOne(writeFile(dir, "nan.tif", tiff(w, h, 32, 3, samples(values))));
    ASSERT_NE(r.bitmap, nullptr);
    const auto* top = reinterpret_cast<const float*>(FreeImage_GetScanLine(r.bitmap, 1));
    const auto* bottom = reinterpret_cast<const float*>(FreeImage_GetScanLine(r.bitmap, 0));
    const std::vector<float> fixedTop = {0.5f, 0.5f, 0.5f, 0.5f, 2.0f, 2.0f};
    const std::vector<float> fixedBottom = {0.25f, 0.125f, 1.0f, 0.75f, 0.5f, 0.125f};
    EXPECT_EQ(std::vector<float>(top, top + w), fixedTop) << "NaN: the neighbour; infinity: the largest value";
    EXPECT_EQ(std::vector<float>(bottom, bottom + w), fixedBottom) << "minus infinity: the smallest value";
    EXPECT_TRUE(anyContains(r.warnings, QStringLiteral("nan.tif: Ungültige Werte")))
        << r.warnings.join('|').toStdString();
    FreeImage_Unload(r.bitmap);

    const SLoaded none = loadOne(writeFile(dir, "none.tif", tiff(2, 2, 32, 3, samples(std::vector<float>(4, nan)))));
    EXPECT_EQ(none.bitmap, nullptr);
    EXPECT_TRUE(anyContains(none.errors, QStringLiteral("none.tif: Das Bild enthält keine gültigen Werte")));
}

// The memory rule: a picture whose decoded bitmap (and a copy) would not fit
// into what the program may take is refused before decoding.
TEST_F(HostileFiles, PicturesLargerThanTheMemoryLeftAreRefused)
{
    const QString path = testPicture("brackets/venice-aligned/exp_0.tif");
    const FREE_IMAGE_FORMAT format = CImageLoader::FileFormat(path);
    EXPECT_TRUE(CImageLoader::CheckBeforeDecode(format, path).isEmpty());
    EXPECT_TRUE(CImageLoader::CheckBeforeDecode(format, path, uint64_t(64) << 20).isEmpty());
    EXPECT_EQ(CImageLoader::CheckBeforeDecode(format, path, 512 * 1024),
              QStringLiteral("Das Bild ist zu groß für den freien Arbeitsspeicher (512 x 256)"));
}

// A message read as one path ("a.png b.tif", both valid files) is refused
// naming that whole path, not the valid b.tif its last part names.
TEST_F(HostileFiles, APathNamingNoFileIsGivenWhole)
{
    writeFile(dir, "a.png", readFile(testPicture("brackets/venice-aligned/exp_0.jpg")));
    const QString b = writeFile(dir, "b.tif", readFile(testPicture("brackets/venice-aligned/exp_0.tif")));
    const QString joined = dir.filePath("a.png") + QLatin1Char(' ') + b;
    for (bool load : {false, true}) {
        MessageRecorder messages;
        CImageLoader loader(CExposure::sm_LoadOptions);
        loader.Enqueue(joined, load);
        loader.Load();
        EXPECT_EQ(loader.m_vecBitmaps.at(0), nullptr);
        EXPECT_EQ(messageTexts(messages, 1, 2), QStringList{joined + QStringLiteral(": Datei nicht gefunden")});
    }
}

// A FIFO named like a picture (a project's source path, a texture; an open
// would wait for a writer for ever) is never opened: every reader of picture
// files refuses it at once, the loader as a file that is not there.
TEST_F(HostileFiles, FifosNamedLikePicturesAreNeverOpened)
{
    for (const char* name : {"pipe.tif", "pipe.jpg"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << name;
        const FREE_IMAGE_FORMAT byName = FreeImage_GetFIFFromFilename(name);
        EXPECT_EQ(HDRMainWindow::VX_FreeImage_GetFileType(path, 0), FIF_UNKNOWN) << name;
        EXPECT_EQ(CImageLoader::FileFormat(path), byName) << name;
        EXPECT_EQ(HDRMainWindow::VX_FreeImage_Load(byName, path, 0), nullptr) << name;
        EXPECT_EQ(CImageLoader::CheckBeforeDecode(byName, path), QStringLiteral("Datei nicht gefunden")) << name;
        QString reason;
        EXPECT_EQ(CImageLoader::Decode(byName, path, 0, &reason, nullptr), nullptr) << name;
        EXPECT_EQ(reason, QStringLiteral("Datei nicht gefunden")) << name;
        CExposure exposure;
        exposure.SetFilePath(path);
        ASSERT_NE(exposure.GetExif(), nullptr) << name;
        const SLoaded loaded = loadOne(path);
        EXPECT_EQ(loaded.bitmap, nullptr) << name;
        EXPECT_TRUE(anyContains(loaded.errors, QStringLiteral("Datei nicht gefunden"))) << name;
    }
}

// The luminance of a RAW file's embedded preview is measured from a whole
// preview only: a preview cut short (which the library would replace by the
// whole RAW picture), one declaring more than the file holds and a file that
// is no RAW are refused with the reason; the picture itself still loads.
TEST_F(HostileFiles, RawPreviewLuminanceIsMeasuredFromAWholePreviewOnly)
{
    const auto greyJpeg = [](BYTE level) {
        FIBITMAP* grey = FreeImage_Allocate(32, 24, 24);
        for (unsigned y = 0; y < 24; ++y)
            std::memset(FreeImage_GetScanLine(grey, int(y)), level, 32 * 3);
        const QByteArray bytes = savedBytes(grey, FIF_JPEG, 90);
        FreeImage_Unload(grey);
        return bytes;
    };
    const QByteArray jpeg = greyJpeg(128);
    QByteArray huge = jpeg;
    const qsizetype frame = huge.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(frame, 0);
    huge[frame + 5] = huge[frame + 7] = char(0xea); // 60000 = 0xea60
    huge[frame + 6] = huge[frame + 8] = char(0x60);

    float dark = -1.0f, bright = -1.0f;
    QString why;
    dark = CImageLoader::EmbeddedPreviewLuminance(writeFile(dir, "dark.dng", dng(jpeg, 32, 24)), &why);
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    bright = CImageLoader::EmbeddedPreviewLuminance(writeFile(dir, "bright.dng", dng(greyJpeg(220), 32, 24)), &why);
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    EXPECT_GT(dark, 0.0f);
    EXPECT_GT(bright, dark);

    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } refused[] = {
        {"cut.dng", dng(jpeg.left(jpeg.size() / 2), 32, 24), "Die Bilddaten sind unvollständig"},
        {"huge.dng", dng(huge, 32, 24), "Die Datei ist zu klein für die angegebene Bildgröße (60000 x 60000)"},
        {"none.dng", QByteArray(4000, '\x11'), "Datei ist kein Bild"},
    };
    for (const auto& c : refused) {
        const QString path = writeFile(dir, QString::fromLatin1(c.name), c.bytes);
        why.clear();
        EXPECT_EQ(CImageLoader::EmbeddedPreviewLuminance(path, &why), -1.0f) << c.name;
        EXPECT_TRUE(why.startsWith(QString::fromUtf8(c.reason))) << c.name << ": " << why.toStdString();
    }

    // Through the loader: the cut preview is not measured, the RAW picture loads.
    CExposure::sm_LoadOptions.m_bRAWjpgprvlum = true;
    CImageLoader loader(CExposure::sm_LoadOptions);
    loader.Enqueue(dir.filePath(QStringLiteral("cut.dng")), true);
    loader.Enqueue(dir.filePath(QStringLiteral("dark.dng")), true);
    loader.Load();
    ASSERT_EQ(loader.m_vecPreviewLuminances.size(), 2u);
    EXPECT_EQ(loader.m_vecPreviewLuminances[0], -1.0f);
    EXPECT_EQ(loader.m_vecPreviewLuminances[1], dark);
    for (FIBITMAP* bitmap : loader.m_vecBitmaps) {
        EXPECT_NE(bitmap, nullptr);
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
}

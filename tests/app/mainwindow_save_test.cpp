/*
 * Saves small generated pictures through the main window's file writers, reads the files back with
 * FreeImage or libtiff, and compares pixels, metadata, file sizes and leftover files with what
 * went in. One window with its own home folder serves the whole run: it is started before the
 * first test and stopped after the last. Settings, resolution, caption shadow and fusion reach the
 * saver through the hooks of SImageFileServices, so a test that installs hooks must put the
 * defaults back before it returns. Qt's check macros return from the test on failure, which is why
 * many bitmaps and hooks are released by scope guards.
 */
#include "HDRCropWindow.h"
#include "VX_calc_hdr.h"
#include "VX_settings.h"
#include "hdrmainwindow.h"
#include "hdrmainwindow_files.h"
#include "imagefile_helpers.h"
#include "testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <tiffio.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>

using namespace ImageFileTest;

namespace
{
// Sizes of the shared picture: 64 x 48 x 3 gives 9216 samples. The crop test cuts at a quarter and
// three quarters of the width and at half the height, so kW must stay a multiple of 4 and kH even.
constexpr int kW = 64;
constexpr int kH = 48;

// Whether a font here draws a caption at all, drawn as the saver draws it: a
// machine without fonts lacks what the caption tests need.
bool FontDrawsCaption(const SCropData& crop, int w, int h)
{
    // RGB32 pixels read back with the alpha byte at 0xFF, so the scan below masks with 0x00FFFFFF;
    // unmasked, a black pixel would count as drawn.
    QImage raster(w, h, QImage::Format_RGB32);
    raster.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&raster);
        CCropWindow::DrawText(painter, crop);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((raster.pixel(x, y) & 0x00FFFFFFu) != 0)
                return true;
    // Still black throughout: no glyph was drawn, and callers fail with a message about fonts
    // instead of a puzzling pixel mismatch.
    return false;
}

// How a format's samples come back.
enum EKind { e8Bit, e16Bit, eFloat };

// A JPEG whose EXIF block names a camera, written with FreeImage's metadata
// API (the raw EXIF block is what its JPEG writer stores).
bool WriteJpegWithExif(const QString& path)
{
    // Little-endian TIFF header, IFD0 with Make, Model and Orientation.
    const char make[] = "ZarnTestCam";
    // The sizes below come from sizeof and so include the closing NUL, as TIFF ASCII values
    // require: 12 bytes for the make, 9 for the model.
    const char model[] = "Model Z7";
    // The length is given because the marker ends in two NUL bytes, at which a plain C string
    // would stop.
    QByteArray exif("Exif\0\0", 6);
    QByteArray tiff;
    // Both helpers append the low byte first, matching the "II" byte order written below; u32 is
    // built from two u16 calls, low half first.
    auto u16 = [&](unsigned v) { tiff.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto u32 = [&](unsigned v) { u16(v & 0xFFFF), u16(v >> 16); };
    tiff.append("II", 2);
    u16(42);
    // The directory starts at offset 8, right behind the header. Offsets count from the start of
    // the TIFF block, not from the "Exif" marker, which is why the two are built separately and
    // joined at the end.
    u32(8);
    // The entry count must match the number of entries below, and it also enters the offset sum on
    // the next line.
    u16(3);
    // First byte after the directory: 8 header + 2 count + 3 entries of 12 + 4 for the
    // next-directory link = 50. The make therefore lies at 50 and the model at 50 + 12 = 62.
    const unsigned data = 8 + 2 + 3 * 12 + 4;
    // An entry is tag, type, count, value. Type 2 is ASCII, and a text longer than 4 bytes is held
    // elsewhere with its offset in the value field. Entries must stay in ascending tag order.
    u16(0x010F), u16(2), u32(sizeof(make)), u32(data);
    u16(0x0110), u16(2), u32(sizeof(model)), u32(data + sizeof(make));
    // Type 3 is a 16-bit number, which fits into the value field itself. Writing it as a 32-bit 1
    // works because in little-endian order the low half comes first.
    u16(0x0112), u16(3), u32(1), u32(1);
    // A zero link says that no further directory follows.
    u32(0);
    // Make, then model, in the order assumed by the offsets above.
    tiff.append(make, sizeof(make)).append(model, sizeof(model));
    exif += tiff;

    FIBITMAP* dib = FreeImage_Allocate(kW, kH, 24);
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "ExifRaw");
    FreeImage_SetTagType(tag, FIDT_BYTE);
    // For byte data, length and count are the same number; both are set before the value because
    // FreeImage takes the number of bytes to copy from the length.
    FreeImage_SetTagLength(tag, DWORD(exif.size()));
    FreeImage_SetTagCount(tag, DWORD(exif.size()));
    FreeImage_SetTagValue(tag, exif.constData());
    FreeImage_SetMetadata(FIMD_EXIF_RAW, dib, "ExifRaw", tag);
    // The bitmap keeps its own copy of the tag, so this one has to be freed here.
    FreeImage_DeleteTag(tag);
    const bool ok = FreeImage_Save(FIF_JPEG, dib, QFile::encodeName(path).constData(), 90);
    FreeImage_Unload(dib);
    return ok;
}

// Returns an empty string when the tag is absent, so a comparison with an expected text fails
// cleanly. The tag belongs to the bitmap and is not freed here; the text is copied, so it outlives
// the bitmap. Meant for text tags, since the value is read up to its NUL.
QString TagText(FIBITMAP* dib, FREE_IMAGE_MDMODEL model, const char* key)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(model, dib, key, &tag) || !tag)
        return QString();
    return QString::fromUtf8(static_cast<const char*>(FreeImage_GetTagValue(tag)));
}

} // namespace

// Qt runs the private slots as tests in the order of declaration, and a slot named like a test
// plus "_data" supplies that test's rows. Files of different tests share the home folder, so a new
// test needs its own file names or must rewrite a file before judging it.
class MainWindowSaveTest : public QObject
{
    Q_OBJECT
private:
    WindowInTemporaryHome m_window;
    // Interleaved RGB, 16 bits a sample, top row first. Tests compare against it after saving, so
    // it must not be changed by one.
    std::vector<uint16_t> m_picture = Gradient(kW, kH);

    QString Path(const QString& name) const { return m_window.Home().filePath(name); }
    // Saves the shared picture with the HDR stage off and no prepared floats, so float formats are
    // derived from the 16-bit samples. The metadata argument is the path of a picture whose EXIF
    // data is to be carried over.
    bool Save(const QString& path, SCropData* crop = nullptr, const QString& metadata = QString(), int quality = 100)
    {
        return m_window->SaveImageFile(path, m_picture.data(), quality, false, nullptr, kW, kH, metadata, crop);
    }
    // Mean difference of a saved 8-bit picture from the high bytes of the original.
    double JpegError(const QString& path) const
    {
        // Only for files of the shared picture's size, since samples are matched by index. A file
        // that cannot be loaded counts as a huge error.
        FIBITMAP* dib = Load(path);
        if (!dib)
            return 1e9;
        const std::vector<uint16_t> samples = Samples(dib);
        FreeImage_Unload(dib);
        double sum = 0.0;
        for (size_t i = 0; i < samples.size(); ++i)
            sum += std::abs(int(samples[i]) - int(m_picture[i] >> 8));
        return sum / double(samples.size());
    }
    // The names in a folder, temporary files included.
    static QStringList Entries(const QString& folder)
    {
        // Hidden files are listed too, so a dot-named temporary file would show up; sorting by
        // name makes the list comparable.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void initTestCase() { m_window.Start(); }
    void cleanupTestCase() { m_window.Stop(); }

    void roundTrip_data()
    {
        // The order of the columns must match the order in which the rows below stream their
        // values. The kind travels as an int, and the test casts nothing back but compares it with
        // the enum.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("tolerance");
        // Lossless formats keep every value; the others within their precision.
        QTest::newRow("tif") << ".tif"
                             << ".tif" << int(e8Bit) << 0.0;
        // Upper case on purpose: the ending is matched regardless of case, and this one is
        // replaced by .png in the written name.
        QTest::newRow("pn8") << ".PN8"
                             << ".png" << int(e8Bit) << 0.0;
        // Tolerances are in units of the samples read back: 4 out of 255 here, but 1200 out of
        // 65535, about 1.8 percent, for the 16-bit jp2 row.
        QTest::newRow("jpg") << ".jpg"
                             << ".jpg" << int(e8Bit) << 4.0;
        QTest::newRow("tiff") << ".tiff"
                              << ".tiff" << int(e16Bit) << 0.0;
        QTest::newRow("png") << ".png"
                             << ".png" << int(e16Bit) << 0.0;
        QTest::newRow("ppm") << ".ppm"
                             << ".ppm" << int(e16Bit) << 0.0;
        QTest::newRow("jp2") << ".jp2"
                             << ".jp2" << int(e16Bit) << 1200.0;
        // For float rows the tolerance is a fraction of the pixel's largest channel, not an
        // absolute difference.
        QTest::newRow("hdr") << ".hdr"
                             << ".hdr" << int(eFloat) << 0.01;
        QTest::newRow("exr") << ".exr"
                             << ".exr" << int(eFloat) << 0.001;
        QTest::newRow("tif32") << ".tif32"
                               << ".tif" << int(eFloat) << 1e-6;
        QTest::newRow("pfm") << ".pfm"
                             << ".pfm" << int(eFloat) << 1e-6;
    }
    void roundTrip()
    {
        QFETCH(QString, ending);
        QFETCH(QString, written);
        QFETCH(int, kind);
        QFETCH(double, tolerance);
        // The row's tag is part of the name, so rows that write the same ending do not meet: "tif"
        // gives round_tif.tif and "tif32" gives round_tif32.tif.
        const QString base = Path(QStringLiteral("round_") + QString(QTest::currentDataTag()));
        QVERIFY(Save(base + ending));
        QVERIFY2(QFileInfo::exists(base + written), qPrintable(base + written));
        // When the ending is translated, the file must exist under the new name alone; nothing may
        // remain under the requested one.
        if (written != ending)
            QVERIFY(!QFileInfo::exists(base + ending));
        FIBITMAP* dib = Load(base + written);
        QVERIFY(dib);
        const auto unload = qScopeGuard([&] { FreeImage_Unload(dib); });
        QCOMPARE(int(FreeImage_GetWidth(dib)), kW);
        QCOMPARE(int(FreeImage_GetHeight(dib)), kH);

        if (kind == eFloat) {
            std::vector<float> floats;
            Samples(dib, &floats);
            QCOMPARE(floats.size(), m_picture.size());
            // Float files hold the 16-bit sample scaled to 0..1 and raised to this gamma, so the
            // expected value is computed the same way.
            const float gamma = VX_UI_GetHDRGammaValue();
            for (size_t i = 0; i < floats.size(); ++i) {
                // A full sample of 65535 gives 1.0 and 0 gives 0.0 whatever the positive gamma.
                const double expected = std::pow(m_picture[i] / 65535.0, double(gamma));
                // Shared-exponent formats hold each value relative to the pixel's largest.
                const size_t p = i - i % 3;
                // Index of the pixel's first channel: i = 7 gives p = 6, so samples 6, 7 and 8 are
                // searched. With a largest value of 0.5 and a tolerance of 0.01, a deviation up to
                // 0.005 passes; the added 1e-6 leaves room for rounding in black pixels.
                double largest = 0.0;
                for (size_t c = p; c < p + 3; ++c)
                    largest = std::max(largest, std::pow(m_picture[c] / 65535.0, double(gamma)));
                if (std::fabs(floats[i] - expected) > tolerance * largest + 1e-6)
                    QFAIL(qPrintable(QStringLiteral("sample %1: %2, expected %3").arg(i).arg(floats[i]).arg(expected)));
            }
            // The checks below apply to integer samples.
            return;
        }
        const std::vector<uint16_t> samples = Samples(dib);
        if (kind == e16Bit)
            QCOMPARE(FreeImage_GetImageType(dib), FIT_RGB16);
        QCOMPARE(samples.size(), m_picture.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            // An 8-bit file keeps the high byte: 0x1234 is expected as 0x12, which is 18.
            const int expected = kind == e8Bit ? m_picture[i] >> 8 : m_picture[i];
            if (std::abs(int(samples[i]) - expected) > tolerance)
                QFAIL(qPrintable(QStringLiteral("sample %1: %2, expected %3").arg(i).arg(samples[i]).arg(expected)));
        }
    }

    // A 16-bit TIFF is written from the picture as it lies: the caller's
    // picture is left as it was, and the thumbnail is the one the image
    // library makes of the full picture.
    void tiffKeepsPictureAndThumbnail()
    {
        // Neither side is a multiple of the thumbnail's, so scaling has to blend pixels, and the
        // thumbnail becomes 100 wide and about 63 high.
        const int w = 333, h = 211;
        std::vector<uint16_t> picture = Gradient(w, h);
        // Roughens the smooth gradient so that a thumbnail made in another way would differ. The
        // product is shifted right by 20 and cut to 16 bits: sample 0 is left alone, sample 1 is
        // XORed with 2531.
        for (size_t i = 0; i < picture.size(); ++i)
            picture[i] = uint16_t(picture[i] ^ uint16_t(i * 2654435761u >> 20));
        const std::vector<uint16_t> before = picture;
        const QString path = Path(QStringLiteral("thumbnail.tiff"));
        QVERIFY(m_window->SaveImageFile(path, picture.data(), 100, false, nullptr, w, h, QString(), nullptr));
        QVERIFY(picture == before);

        FIBITMAP* dib = Load(path);
        QVERIFY(dib);
        // The longer side becomes 100 pixels; TRUE asks for conversion to 8 bits a channel, which
        // the 24-bit check below relies on. The full bitmap is no longer needed afterwards.
        FIBITMAP* expected = FreeImage_MakeThumbnail(dib, 100, TRUE);
        FreeImage_Unload(dib);
        QVERIFY(expected);
        const auto unload = qScopeGuard([&] { FreeImage_Unload(expected); });
        // FreeImage's loader gave the main picture, so libtiff is used directly to reach the
        // thumbnail in the sub-directory.
        TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), "r");
        QVERIFY(tif);
        const auto close = qScopeGuard([&] { TIFFClose(tif); });
        uint16_t subCount = 0;
        uint64_t* subs = nullptr;
        // The offsets array belongs to the TIFF handle and describes the current directory, so it
        // is used at once and not after the switch.
        QVERIFY(TIFFGetField(tif, TIFFTAG_SUBIFD, &subCount, &subs) && subCount == 1);
        // From here on, fields and scanlines are those of the thumbnail.
        QVERIFY(TIFFSetSubDirectory(tif, subs[0]));
        uint32_t tw = 0, th = 0;
        TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &tw);
        TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &th);
        QCOMPARE(tw, FreeImage_GetWidth(expected));
        QCOMPARE(th, FreeImage_GetHeight(expected));
        QCOMPARE(FreeImage_GetBPP(expected), 24u);
        std::vector<uint8_t> row(size_t(TIFFScanlineSize(tif)));
        for (uint32_t y = 0; y < th; ++y) {
            QCOMPARE(TIFFReadScanline(tif, row.data(), y, 0), 1);
            // TIFF rows run from the top, FreeImage rows from the bottom: with 63 rows, TIFF row 0
            // is compared with scanline 62.
            const BYTE* line = FreeImage_GetScanLine(expected, int(th - 1 - y));
            for (uint32_t x = 0; x < tw; ++x) {
                const uint8_t* rgb = &row[size_t(x) * 3];
                const BYTE* bgr = line + size_t(x) * 3;
                // The file stores red, green, blue; FreeImage's channel order depends on the
                // platform, so its index constants are used.
                if (rgb[0] != bgr[FI_RGBA_RED] || rgb[1] != bgr[FI_RGBA_GREEN] || rgb[2] != bgr[FI_RGBA_BLUE])
                    QFAIL(qPrintable(QStringLiteral("thumbnail pixel %1,%2 differs").arg(x).arg(y)));
            }
        }
    }

    void exifSurvivesJpegToTiff()
    {
        const QString jpeg = Path(QStringLiteral("camera.jpg"));
        QVERIFY(WriteJpegWithExif(jpeg));
        {
            FIBITMAP* source = Load(jpeg);
            QVERIFY(source);
            // Checks the hand-built EXIF block first, so that a later mismatch points at the saver
            // and not at the source file.
            QCOMPARE(TagText(source, FIMD_EXIF_MAIN, "Make"), QStringLiteral("ZarnTestCam"));
            FreeImage_Unload(source);
        }
        const QString tiff = Path(QStringLiteral("fromcamera.tiff"));
        QVERIFY(Save(tiff, nullptr, jpeg));
        FIBITMAP* dib = Load(tiff);
        QVERIFY(dib);
        const auto unload = qScopeGuard([&] { FreeImage_Unload(dib); });
        QCOMPARE(TagText(dib, FIMD_EXIF_MAIN, "Make"), QStringLiteral("ZarnTestCam"));
        QCOMPARE(TagText(dib, FIMD_EXIF_MAIN, "Model"), QStringLiteral("Model Z7"));
        // Without a loaded series the picture carries 300 dpi.
        QCOMPARE(FreeImage_GetDotsPerMeterX(dib), 11811u);
    }

    void jpegKeepsExifAndGetsProgramTags()
    {
        const QString jpeg = Path(QStringLiteral("camera2.jpg"));
        QVERIFY(WriteJpegWithExif(jpeg));
        const QString out = Path(QStringLiteral("result.jpg"));
        QVERIFY(Save(out, nullptr, jpeg));
        FIBITMAP* dib = Load(out);
        QVERIFY(dib);
        const auto unload = qScopeGuard([&] { FreeImage_Unload(dib); });
        QCOMPARE(TagText(dib, FIMD_EXIF_MAIN, "Model"), QStringLiteral("Model Z7"));
        // The program's own tags live in the IPTC block, apart from the camera's EXIF data, so
        // both can be present at once.
        QCOMPARE(TagText(dib, FIMD_IPTC, "OriginatingProgram"), QStringLiteral("VERSION_NAME BROVA"));
        QVERIFY(TagText(dib, FIMD_IPTC, "ProgramVersion").startsWith(QStringLiteral("BROVA VERSION_NORMAL V")));
    }

    void masterResolutionReplacesDefault()
    {
        const QString jpeg = Path(QStringLiteral("camera72.jpg"));
        QVERIFY(WriteJpegWithExif(jpeg));
        SImageFileServices services;
        // The hook writes the resolution through the pointer and returns true to say that it
        // supplied one. 72 / 0.0254 = 2834.6, where the test above, without the hook, gets 11811.
        services.masterDestDPI = [](float* dpi) {
            *dpi = 72.0f;
            return true;
        };
        m_window->SetImageFileServices(services);
        // The window outlives this test, so the default hooks are restored even when a check
        // fails; later tests expect 300 dpi again.
        const auto reset = qScopeGuard([&] { m_window->SetImageFileServices(SImageFileServices()); });
        const QString tiff = Path(QStringLiteral("dpi72.tiff"));
        QVERIFY(Save(tiff, nullptr, jpeg));
        FIBITMAP* dib = Load(tiff);
        QVERIFY(dib);
        // The file holds dots per inch; 2834 dots per metre come back as 2834 or 2835.
        QVERIFY(std::abs(int(FreeImage_GetDotsPerMeterX(dib)) - 2834) <= 1);
        FreeImage_Unload(dib);
    }

    // Every failure is reported, leaves no temporary file and keeps the file
    // that was there.
    void failureKeepsExistingFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fullDisk");
        // The first three rows fail over the name: .jpeg is refused although .jpg is written. The
        // last three have valid names and fail while writing.
        QTest::newRow("unknown ending") << "old.bmp" << false;
        QTest::newRow("jpeg ending") << "old.jpeg" << false;
        QTest::newRow("no ending") << "old" << false;
        QTest::newRow("full disk tiff") << "old.tiff" << true;
        QTest::newRow("full disk jpg") << "old.jpg" << true;
        QTest::newRow("full disk exr") << "old.exr" << true;
    }
    void failureKeepsExistingFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, fullDisk);
        // A fresh folder per row, so the listing at the end can be compared with exactly one name.
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const QByteArray old("previous picture");
        QVERIFY(WriteAll(path, old));
        bool ok;
        {
            // The limit lasts for the save alone; it is lifted at the end of the block, before the
            // checks read files. Rows without a full disk hold a null pointer and change nothing.
            std::unique_ptr<FullDisk> limit(fullDisk ? new FullDisk(256) : nullptr);
            ok = Save(path);
        }
        QVERIFY(!ok);
        QCOMPARE(ReadAll(path), old);
        // A leftover temporary file, hidden or not, would appear as a second entry.
        QCOMPARE(Entries(folder.path()), QStringList{name});
    }

    void unwritablePlaceFails_data()
    {
        // The home folder is already available here because Qt runs initTestCase before it asks
        // for rows.
        QTest::addColumn<QString>("path");
        // A regular file where a folder should be, and a read-only file system.
        QTest::newRow("through a file") << Path(QStringLiteral("plain.txt/picture.tiff"));
        QTest::newRow("read-only file system") << QStringLiteral("/proc/self/picture.tiff");
        QTest::newRow("missing folder") << Path(QStringLiteral("missing/picture.jpg"));
    }
    void unwritablePlaceFails()
    {
        QFETCH(QString, path);
        // Written anew for each row; it is the regular file that the first row's path tries to
        // pass through.
        QVERIFY(WriteAll(Path(QStringLiteral("plain.txt")), "x"));
        QVERIFY(!Save(path));
        QVERIFY(!QFileInfo::exists(path));
    }

    void readOnlyFolderFails()
    {
        if (::geteuid() == 0)
            QSKIP("the super-user writes into read-only folders");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("old.png"));
        QVERIFY(WriteAll(path, "previous"));
        // Read and execute stay on so that the old file can still be opened; without write
        // permission no file can be created or renamed in the folder.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        // Declared after the folder and therefore run before its destructor, which needs write
        // permission to remove the contents.
        const auto restore = qScopeGuard(
            [&] { QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        QVERIFY(!Save(path));
        QCOMPARE(ReadAll(path), QByteArray("previous"));
    }

    void successReplacesExistingFile()
    {
        const QString path = Path(QStringLiteral("replace.tiff"));
        QVERIFY(WriteAll(path, "previous picture"));
        QVERIFY(Save(path));
        // Loading as a picture shows that the old text is gone.
        FIBITMAP* dib = Load(path);
        QVERIFY(dib);
        FreeImage_Unload(dib);
        // The home folder holds files of other tests as well, so the listing is filtered by the
        // temporary ending instead of compared whole.
        QCOMPARE(Entries(m_window.Home().path()).filter(QStringLiteral(".tmp")), QStringList());
    }

    void optionsChooseCompressionAndQuality()
    {
        SImageFileServices services;
        SImageSaveSettings settings;
        // Captured by reference: the assignments below take effect at the next save without
        // installing the hooks again. The hook must be removed before settings goes out of scope,
        // which the guard does, being declared later and destroyed earlier.
        services.saveSettings = [&settings] { return settings; };
        m_window->SetImageFileServices(services);
        const auto reset = qScopeGuard([&] { m_window->SetImageFileServices(SImageFileServices()); });

        settings.iPngCompression = 0;
        QVERIFY(Save(Path(QStringLiteral("plain.png"))));
        settings.iPngCompression = 3;
        QVERIFY(Save(Path(QStringLiteral("packed.png"))));
        // Same picture and format, so a difference in size can only come from the compression
        // setting.
        QVERIFY(QFileInfo(Path(QStringLiteral("plain.png"))).size() >
                QFileInfo(Path(QStringLiteral("packed.png"))).size());

        // A quality argument of 1..99 wins over the slider; 100 takes the slider.
        settings.fJpgQuality = 0.0f;
        QVERIFY(Save(Path(QStringLiteral("slider.jpg"))));
        // The slider still stands at 0 here. If the argument were ignored, both files would have
        // the same error and the factor of 4 below could not hold.
        QVERIFY(Save(Path(QStringLiteral("argument.jpg")), nullptr, QString(), 98));
        QVERIFY(JpegError(Path(QStringLiteral("argument.jpg"))) * 4 < JpegError(Path(QStringLiteral("slider.jpg"))));
    }

    void cropCutsThePicture()
    {
        SCropData crop;
        // Left, top, right, bottom as fractions of the picture: columns 16 to 47 and rows 24 to
        // 47, giving 32 x 24 pixels.
        crop.rRectCropRel.Set(0.25f, 0.5f, 0.75f, 1.0f);
        const QString path = Path(QStringLiteral("crop.tiff"));
        QVERIFY(Save(path, &crop));
        FIBITMAP* dib = Load(path);
        QVERIFY(dib);
        const std::vector<uint16_t> samples = Samples(dib);
        QCOMPARE(int(FreeImage_GetWidth(dib)), kW / 2);
        QCOMPARE(int(FreeImage_GetHeight(dib)), kH / 2);
        FreeImage_Unload(dib);
        for (int y = 0; y < kH / 2; ++y)
            for (int x = 0; x < kW / 2; ++x)
                for (int c = 0; c < 3; ++c)
                    QCOMPARE(samples[(size_t(y) * (kW / 2) + x) * 3 + c],
                             m_picture[(size_t(y + kH / 2) * kW + x + kW / 4) * 3 + c]);
    }

    void emptyCropSavesWholePicture()
    {
        SCropData crop;
        // Left and right are equal, so the rectangle has no width. It counts as no crop, and the
        // save succeeds with the full picture.
        crop.rRectCropRel.Set(0.5f, 0.0f, 0.5f, 1.0f);
        const QString path = Path(QStringLiteral("nocrop.tiff"));
        QVERIFY(Save(path, &crop));
        FIBITMAP* dib = Load(path);
        QVERIFY(dib);
        QVERIFY(Samples(dib) == m_picture);
        FreeImage_Unload(dib);
    }

    void captionIsBurntIn()
    {
        const int w = 400, h = 200;
        // On black, darkening by a shadow changes nothing, so the letters are the only thing that
        // can show.
        std::vector<uint16_t> black(size_t(w) * h * 3, 0);
        SCropData crop;
        crop.strText = QStringLiteral("HHHH");
        crop.eTextSize = SCropData::eTXT_LARGE;
        // scripts/bootstrap installs a font: without one the caption would be missing.
        QVERIFY2(FontDrawsCaption(crop, w, h), "no font installed that draws a caption");
        const QString path = Path(QStringLiteral("caption.tiff"));
        QVERIFY(m_window->SaveImageFile(path, black.data(), 100, false, nullptr, w, h, QString(), &crop));
        FIBITMAP* dib = Load(path);
        QVERIFY(dib);
        const std::vector<uint16_t> samples = Samples(dib);
        FreeImage_Unload(dib);
        // The caption's tone: 65535 * 180 = 11796300, shifted right by 8 gives 46079, the number
        // used again below. On black the letters have this value or none, without shades between.
        const size_t caption = size_t(std::count(samples.begin(), samples.end(), uint16_t((65535u * 180u) >> 8)));
        QVERIFY(caption > 0);
        // Only caption pixels changed: black elsewhere, the light tone on the letters, all at the bottom.
        QVERIFY(std::all_of(samples.begin(), samples.end(), [](uint16_t v) { return v == 0 || v == 46079; }));
        for (int y = 0; y < h / 2; ++y)
            for (int x = 0; x < w; ++x)
                QCOMPARE(samples[(size_t(y) * w + x) * 3], uint16_t(0));
    }

    // The engine's caption shadow is the saver's default: it darkens the
    // picture about the letters and nowhere else.
    void captionCastsShadow()
    {
        // A freshly made set of hooks already has the shadow on; a null pointer switches it off.
        QVERIFY(SImageFileServices{}.captionShadow == &VX_UI_calcCropViewShadowedText);
        const int w = 400, h = 200;
        // A middle grey leaves room both for brighter letters and for a darker shadow.
        const uint16_t grey = 0x8000;
        std::vector<uint16_t> picture(size_t(w) * h * 3, grey);
        // Saves the grey picture with the caption and returns the samples read back. On a failed
        // save or load the result is empty, which the size comparison below turns into a test
        // failure.
        auto saveWith = [&](bool shadow, const QString& name) {
            SImageFileServices services;
            if (!shadow)
                services.captionShadow = nullptr;
            m_window->SetImageFileServices(services);
            SCropData crop;
            crop.strText = QStringLiteral("HHHH");
            crop.eTextSize = SCropData::eTXT_LARGE;
            const QString path = Path(name);
            std::vector<uint16_t> samples;
            if (m_window->SaveImageFile(path, picture.data(), 100, false, nullptr, w, h, QString(), &crop))
                if (FIBITMAP* dib = Load(path)) {
                    samples = Samples(dib);
                    FreeImage_Unload(dib);
                }
            return samples;
        };
        SCropData probe;
        probe.strText = QStringLiteral("HHHH");
        probe.eTextSize = SCropData::eTXT_LARGE;
        QVERIFY2(FontDrawsCaption(probe, w, h), "no font installed that draws a caption");
        // saveWith leaves its hooks on the window, so the guard is in place before the first call.
        const auto reset = qScopeGuard([&] { m_window->SetImageFileServices(SImageFileServices()); });
        const std::vector<uint16_t> shaded = saveWith(true, QStringLiteral("shadow.tiff"));
        const std::vector<uint16_t> plain = saveWith(false, QStringLiteral("noshadow.tiff"));
        QCOMPARE(shaded.size(), size_t(w) * h * 3);
        QCOMPARE(plain.size(), shaded.size());
        // Letters mix their light tone with the picture: brighter than the grey.
        QVERIFY(std::count_if(plain.begin(), plain.end(), [&](uint16_t v) { return v > grey; }) > 0);
        size_t darker = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            // Where the plain file is still grey there is no letter, and the shadow may darken the
            // sample but not brighten it. On letter samples the mix with a darkened picture is
            // left open.
            QVERIFY(shaded[i] <= plain[i] || plain[i] != grey);
            darker += plain[i] == grey && shaded[i] < grey ? 1 : 0;
        }
        QVERIFY(darker > 0);
        for (int y = 0; y < h / 2; ++y)
            for (int x = 0; x < w; ++x)
                QCOMPARE(shaded[(size_t(y) * w + x) * 3], grey);
    }

    void hdrStageUsesPreparedFloats()
    {
        // The 16-bit picture passed along is a gradient, so a uniform result proves that the
        // floats were used.
        std::vector<float> floats(size_t(kW) * kH * 3, 0.25f);
        const QString path = Path(QStringLiteral("prepared.pfm"));
        QVERIFY(m_window->SaveImageFile(path, m_picture.data(), 100, true, floats.data(), kW, kH, QString(), nullptr));
        FIBITMAP* dib = Load(path);
        QVERIFY(dib);
        std::vector<float> values;
        Samples(dib, &values);
        FreeImage_Unload(dib);
        // Prepared floats are raised to the gamma before they are stored, like the values derived
        // from 16-bit samples.
        const float expected = std::pow(0.25f, VX_UI_GetHDRGammaValue());
        QVERIFY(std::all_of(values.begin(), values.end(), [&](float v) { return std::fabs(v - expected) < 1e-6f; }));
    }

    // The merged series goes to a 32-bit file through the float fusion, with
    // the master's picture as reference; a crop record makes it the 16-bit picture.
    void hdrStageFusesTheSeries()
    {
        // Static so that the hook below can write to it without a capture.
        static VX_HDR_DATA seen;
        std::vector<uint16_t> images[3] = {m_picture, m_picture, m_picture};
        std::vector<uint16_t> weights(size_t(kW) * kH, 1);
        std::vector<int16_t> manual(size_t(kW) * kH, 0);
        SImageFileServices services;
        // Stands in for the loaded series. Captured by reference, the buffers must live until the
        // hook is removed; the guard is declared after them and so runs first.
        services.fusionSource = [&](SFusionSource* source) {
            source->iWidth = kW;
            source->iHeight = kH;
            source->fHDRDynamics = 0.3f;
            // Three exposures with luminance 0, 0.2 and 0.4; the last one is marked as master and
            // must turn up as the reference.
            for (int i = 0; i < 3; ++i)
                source->exposures.push_back({images[i].data(), weights.data(), manual.data(), 0.2f * float(i), i == 2});
            return true;
        };
        // Replaces the engine's fusion: it records the request and fills the bitmap with a known
        // value. A failing comparison in here returns from the hook only, but Qt still marks the
        // test as failed.
        services.fuseToBitmap = [](VX_HDR_DATA* data, int first, int end, int category) {
            seen = *data;
            QCOMPARE(first, 0);
            // One call has to cover the whole height, with the end row exclusive.
            QCOMPARE(end, kH);
            QCOMPARE(category, 4);
            auto* dib = static_cast<FIBITMAP*>(data->fibitmap);
            for (int y = 0; y < data->height; ++y) {
                auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(dib, y));
                std::fill(line, line + size_t(data->width) * 3, 2.5f);
            }
        };
        m_window->SetImageFileServices(services);
        const auto reset = qScopeGuard([&] { m_window->SetImageFileServices(SImageFileServices()); });

        const QString path = Path(QStringLiteral("fused.pfm"));
        // Neither a picture nor prepared floats are passed, so the pixels can come from the fusion
        // alone.
        QVERIFY(m_window->SaveImageFile(path, nullptr, 100, true, nullptr, kW, kH, QString(), nullptr));
        QCOMPARE(seen.width, kW);
        QCOMPARE(seen.image[1], images[1].data());
        // Slots beyond the three exposures must be null.
        QCOMPARE(seen.image[3], static_cast<uint16_t*>(nullptr));
        QCOMPARE(seen.avgluminance[2], 0.4f);
        QCOMPARE(seen.reference, images[2].data());
        QCOMPARE(seen.sigmoid, 0.3f);
        FIBITMAP* dib = Load(path);
        QVERIFY(dib);
        std::vector<float> values;
        Samples(dib, &values);
        FreeImage_Unload(dib);
        // Exact comparison: the fused values are stored as they are, and a value above 1 is not
        // clipped.
        QVERIFY(std::all_of(values.begin(), values.end(), [](float v) { return v == 2.5f; }));

        // Cleared so that a width of 0 afterwards proves that the fusion was not called. The
        // default crop record, with no rectangle or text set here, is enough to choose the 16-bit
        // route.
        seen = VX_HDR_DATA{};
        SCropData crop;
        QVERIFY(m_window->SaveImageFile(Path(QStringLiteral("cropped.pfm")), m_picture.data(), 100, true, nullptr, kW,
                                        kH, QString(), &crop));
        QCOMPARE(seen.width, 0);
    }

    void previewGenerationWritesPlainPng8()
    {
        SImageFileServices services;
        services.saveSettings = [] {
            SImageSaveSettings s;
            s.iPngCompression = 3;
            return s;
        };
        m_window->SetImageFileServices(services);
        // The preview mode is program-wide state, so it is switched off here along with the hooks.
        const auto reset = qScopeGuard([&] {
            m_window->SetImageFileServices(SImageFileServices());
            VX_UI_SetShowPreviewGenerationMode(0);
        });
        // The .pn8 ending is written as .png, hence the names measured below. Another test uses
        // the same two files; both are rewritten here before their sizes are compared.
        QVERIFY(Save(Path(QStringLiteral("packed.pn8"))));
        VX_UI_SetShowPreviewGenerationMode(1);
        QVERIFY(Save(Path(QStringLiteral("plain.pn8"))));
        QVERIFY(Save(Path(QStringLiteral("still16.png"))));
        QVERIFY(QFileInfo(Path(QStringLiteral("plain.png"))).size() >
                QFileInfo(Path(QStringLiteral("packed.png"))).size());
        // The 16-bit PNG keeps the options' compression.
        QVERIFY(QFileInfo(Path(QStringLiteral("still16.png"))).size() < qint64(kW) * kH * 6);
    }

    void floatBitmapWriterChoosesByEnding()
    {
        FIBITMAP* dib = FreeImage_AllocateT(FIT_RGBF, 8, 4);
        const auto unload = qScopeGuard([&] { FreeImage_Unload(dib); });
        QVERIFY(m_window->SaveImageFileFromFiBitmap(Path(QStringLiteral("batch.TIF32")), 8, 4, dib));
        QVERIFY(QFileInfo::exists(Path(QStringLiteral("batch.tif"))));
        // The last ending decides: this name counts as .tif, which this writer refuses, although
        // .hdr appears in it and .tif32 is accepted.
        QVERIFY(!m_window->SaveImageFileFromFiBitmap(Path(QStringLiteral("batch.hdr.tif")), 8, 4, dib));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("batch.hdr.tif"))));
        // A null bitmap is reported as a failure, and no file is left behind.
        QVERIFY(!m_window->SaveImageFileFromFiBitmap(Path(QStringLiteral("none.exr")), 8, 4, nullptr));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("none.exr"))));
    }

    void simpleJpegWriters()
    {
        const std::vector<uint16_t> twoRows{0x1234, 0x1234, 0x1234, 0xFFFF, 0xFFFF, 0xFFFF};
        std::vector<uint16_t> tall(size_t(16) * 16 * 3, 0);
        // The first 8 of 16 rows become white, 384 of 768 samples. The edge falls on a boundary of
        // JPEG's 8-row blocks, which keeps ringing away from the samples checked below.
        std::fill(tall.begin(), tall.begin() + 16 * 8 * 3, 0xFFFF);
        const QString path = Path(QStringLiteral("simple.jpg"));
        QVERIFY(m_window->SaveJpgImageFileSimple(path, tall.data(), 90, 16, 16));
        FIBITMAP* dib = Load(path);
        QVERIFY(dib);
        const std::vector<uint16_t> samples = Samples(dib);
        FreeImage_Unload(dib);
        // The buffer's first rows (white) are the top of the picture.
        QVERIFY(samples[0] > 240);
        QVERIFY(samples[samples.size() - 1] < 15);
        // As with the full saver, .jpeg is not taken for .jpg.
        QVERIFY(!m_window->SaveJpgImageFileSimple(Path(QStringLiteral("simple.jpeg")), tall.data(), 90, 16, 16));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("simple.jpeg"))));

        FIMEMORY* memory = FreeImage_OpenMemory();
        // The name has no file behind it; its ending is checked regardless of case.
        QVERIFY(m_window->SaveJpgImageFileToMemorySimple(memory, QStringLiteral("x.JPG"), tall.data(), 90, 16, 16));
        BYTE* data = nullptr;
        DWORD size = 0;
        // The data pointer refers to the stream's own memory and is valid only until the stream is
        // closed.
        FreeImage_AcquireMemory(memory, &data, &size);
        QVERIFY(size > 100);
        FreeImage_CloseMemory(memory);
        Q_UNUSED(twoRows);
    }

    void metadataPreparation()
    {
        FIBITMAP* source = FreeImage_Allocate(4, 4, 24);
        FIBITMAP* target = FreeImage_Allocate(4, 4, 24);
        const auto unload = qScopeGuard([&] {
            FreeImage_Unload(source);
            FreeImage_Unload(target);
        });
        const char profile[] = "profile bytes";
        // An old profile is put in place first, so the next check shows that it is removed and not
        // merely never set.
        FreeImage_CreateICCProfile(target, const_cast<char*>("old"), 3);
        // A source without a profile leaves the target with an empty one.
        m_window->VX_FreeImage_CopyICCProfile(source, target);
        QCOMPARE(FreeImage_GetICCProfile(target)->size, 0);
        FreeImage_CreateICCProfile(source, const_cast<char*>(profile), sizeof(profile));
        m_window->VX_FreeImage_CopyICCProfile(source, target);
        // sizeof counts the closing NUL, so 14 bytes are copied and compared.
        QCOMPARE(FreeImage_GetICCProfile(target)->size, long(sizeof(profile)));
        QCOMPARE(std::memcmp(FreeImage_GetICCProfile(target)->data, profile, sizeof(profile)), 0);

        m_window->add_tag(FIMD_IPTC, target, "OriginatingProgram", "abc");
        FITAG* tag = nullptr;
        QVERIFY(FreeImage_GetMetadata(FIMD_IPTC, target, "OriginatingProgram", &tag));
        QCOMPARE(FreeImage_GetTagType(tag), FIDT_ASCII);
        // Three letters and the closing NUL make 4; for ASCII tags the count equals the length in
        // bytes.
        QCOMPARE(FreeImage_GetTagLength(tag), 4u);
        QCOMPARE(FreeImage_GetTagCount(tag), 4u);
        m_window->add_tags(target);
        // Only the form is checked here, some text with a space in it, so a new version number
        // does not break the test.
        QVERIFY(TagText(target, FIMD_IPTC, "ProgramVersion").contains(QLatin1Char(' ')));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the complete class; without it the signals and slots code would be missing at link
// time.
ZO_REGISTER_TEST(MainWindowSaveTest)
#include "mainwindow_save_test.moc"

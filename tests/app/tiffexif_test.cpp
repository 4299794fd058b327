// The EXIF block the program adds to the TIFF files it writes, read back by
// readers that share no code with it (libtiff's tiffinfo, ExifTool) and by
// the image library the program loads pictures with.
#include "VX_tsan.h"
#include "hdrmainwindow.h"
#include "imagefile_helpers.h"
#include "testregistry.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <FreeImage.h>
#include <cstdlib>

namespace
{
// Environment variable that carries a picture's path to a child copy of this program.
// imageLibraryReadsWithinItsBuffers sets it and initTestCase acts on it; a normal run has it
// unset.
const char kLoadOnly[] = "ZO_TIFF_LOAD_ONLY";

// `count` is in elements of the type and `length` in bytes: three rationals are count 3 and length
// 24, as each is two 32-bit numbers.
void setTag(FIBITMAP* dib, FREE_IMAGE_MDMODEL model, const char* key, WORD id, FREE_IMAGE_MDTYPE type, DWORD count,
            const void* value, DWORD length)
{
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagID(tag, id);
    FreeImage_SetTagType(tag, type);
    FreeImage_SetTagCount(tag, count);
    FreeImage_SetTagLength(tag, length);
    // The value goes in last, because FreeImage copies it by the type, count and length already
    // set and refuses it when these disagree.
    FreeImage_SetTagValue(tag, value);
    // The picture keeps its own copy of the tag, so this one must still be deleted here.
    FreeImage_SetMetadata(model, dib, key, tag);
    FreeImage_DeleteTag(tag);
}

void setText(FIBITMAP* dib, FREE_IMAGE_MDMODEL model, const char* key, WORD id, const QByteArray& bytes)
{
    // The size is taken as it stands, so a closing null byte is part of the tag only if the caller
    // counted it in.
    setTag(dib, model, key, id, FIDT_ASCII, DWORD(bytes.size()), bytes.constData(), DWORD(bytes.size()));
}

// A picture with the tags a camera picture brings along; `damaged` gives
// some of them the faults of careless writers: text without its closing
// null byte, and dates shorter than the layout fixes.
FIBITMAP* taggedPicture(bool damaged)
{
    // The caller owns the returned picture and has to unload it; null means it could not be
    // allocated.
    FIBITMAP* dib = FreeImage_AllocateT(FIT_RGB16, 64, 48);
    if (!dib)
        return nullptr;
    setText(dib, FIMD_EXIF_MAIN, "Make", 0x010F, QByteArray("ZarnTestCam", 12));
    // "Model Z7" has 8 characters: length 9 takes in the closing null byte, and the damaged form
    // stops at 8 without one.
    setText(dib, FIMD_EXIF_MAIN, "Model", 0x0110, damaged ? QByteArray("Model Z7") : QByteArray("Model Z7", 9));
    // A whole date is 19 characters and a null, 20 bytes. The damaged one has 16 characters and
    // two nulls, 18 bytes; DateTimeOriginal below is also 18 bytes but has no null at all.
    setText(dib, FIMD_EXIF_MAIN, "DateTime", 0x0132,
            damaged ? QByteArray("2024:01:02 03:04\0\0", 18) : QByteArray("2024:01:02 03:04:05", 20));
    // Numerator and denominator pairs: 1/250 s and 56/10, which is f/5.6.
    const DWORD exposure[2] = {1, 250}, fnumber[2] = {56, 10};
    setTag(dib, FIMD_EXIF_EXIF, "ExposureTime", 0x829A, FIDT_RATIONAL, 1, exposure, 8);
    setTag(dib, FIMD_EXIF_EXIF, "FNumber", 0x829D, FIDT_RATIONAL, 1, fnumber, 8);
    const WORD iso = 200, srgb = 1;
    setTag(dib, FIMD_EXIF_EXIF, "ISOSpeedRatings", 0x8827, FIDT_SHORT, 1, &iso, 2);
    setTag(dib, FIMD_EXIF_EXIF, "ExifVersion", 0x9000, FIDT_UNDEFINED, 4, "0230", 4);
    setTag(dib, FIMD_EXIF_EXIF, "FlashpixVersion", 0xA000, FIDT_UNDEFINED, 4, "0100", 4);
    setTag(dib, FIMD_EXIF_EXIF, "ColorSpace", 0xA001, FIDT_SHORT, 1, &srgb, 2);
    setText(dib, FIMD_EXIF_EXIF, "DateTimeOriginal", 0x9003,
            damaged ? QByteArray("2024:01:02 03:04:0", 18) : QByteArray("2024:01:02 03:04:05", 20));
    // An odd length, so the next value must be moved to an even offset.
    setText(dib, FIMD_EXIF_EXIF, "LensModel", 0xA434, QByteArray("Lens 50mm F1.8", damaged ? 14 : 15));
    const BYTE version[4] = {2, 3, 0, 0};
    setTag(dib, FIMD_EXIF_GPS, "GPSVersionID", 0x0000, FIDT_BYTE, 4, version, 4);
    setText(dib, FIMD_EXIF_GPS, "GPSLatitudeRef", 0x0001, QByteArray("N", 2));
    // Degrees, minutes and seconds as three fractions: 45/1, 26/1 and 1234/100, so 12.34 seconds.
    const DWORD latitude[6] = {45, 1, 26, 1, 1234, 100};
    setTag(dib, FIMD_EXIF_GPS, "GPSLatitude", 0x0002, FIDT_RATIONAL, 3, latitude, 24);
    // An eight-byte character code, "ASCII" filled up with three nulls, and then the text "GPS":
    // 11 bytes, with no closing null.
    setTag(dib, FIMD_EXIF_GPS, "GPSProcessingMethod", 0x001B, FIDT_UNDEFINED, 11, "ASCII\0\0\0GPS", 11);
    setText(dib, FIMD_EXIF_GPS, "GPSDateStamp", 0x001D, QByteArray("2024:01:02", 11));
    return dib;
}

struct SRun {
    // -1 stays when the program did not start or ran out of time, -2 stands for a crash, and other
    // values are the program's own exit code.
    int exitCode = -1;
    QString out, err;
};

SRun run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    SRun r;
    if (!p.waitForFinished(60000)) {
        // After the kill it is waited for again, so that the QProcess is not destroyed while its
        // program still runs.
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString tagText(FIBITMAP* dib, FREE_IMAGE_MDMODEL model, const char* key)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(model, dib, key, &tag) || !tag)
        return QString();
    // The text is copied up to its first null byte, so it outlives the picture that owns the tag.
    // A missing tag has already given a null string above.
    return QString::fromUtf8(static_cast<const char*>(FreeImage_GetTagValue(tag)));
}
} // namespace

// Each check runs once per row of cases_data and writes its picture anew through the main window's
// VX_FreeImage_Save, then hands the path to one reader. The window is started in initTestCase and
// shared by all checks.
class TiffExifTest : public QObject
{
    Q_OBJECT

    ImageFileTest::WindowInTemporaryHome m_window;

    QString written(bool damaged)
    {
        const QString path =
            m_window.Home().filePath(damaged ? QStringLiteral("damaged.tif") : QStringLiteral("camera.tif"));
        FIBITMAP* dib = taggedPicture(damaged);
        // A picture that could not be made skips the save; FreeImage_Unload accepts null, so both
        // ways end in the same clean-up. Callers see a failure as an empty path.
        const bool saved = dib && m_window->VX_FreeImage_Save(FIF_TIFF, dib, path, TIFF_LZW);
        FreeImage_Unload(dib);
        return saved ? path : QString();
    }

private slots:
    void initTestCase()
    {
        // As a child under a memory checker: only load the picture.
        if (const QString path = qEnvironmentVariable(kLoadOnly); !path.isEmpty()) {
            // This has to come before the window is started, so that the checker watches little
            // more than the load itself.
            FIBITMAP* dib = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
            const int code = dib ? 0 : 1;
            FreeImage_Unload(dib);
            // Leaves without running destructors or exit handlers, which would only add work under
            // the checker. The parent reads 0 as loaded and 1 as not loaded.
            std::_Exit(code);
        }
        m_window.Start();
    }
    void cleanupTestCase() { m_window.Stop(); }

    // Qt Test looks for a slot named after the test with _data added, so each test has a small one
    // that calls this. The column name must match the one in QFETCH.
    void cases_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("camera tags") << false;
        QTest::newRow("damaged tags") << true;
    }

    // libtiff's own reader walks every directory and warns about any entry
    // out of place; the main, EXIF and GPS directories must all be there.
    void tiffinfoReadsEveryDirectory_data() { cases_data(); }
    void tiffinfoReadsEveryDirectory()
    {
        QFETCH(bool, damaged);
        const QString tiffinfo = QStandardPaths::findExecutable(QStringLiteral("tiffinfo"));
        if (tiffinfo.isEmpty())
            QSKIP("tiffinfo is not installed (Debian package libtiff-tools)");
        const QString path = written(damaged);
        QVERIFY(!path.isEmpty());
        const SRun r = run(tiffinfo, {path});
        QCOMPARE(r.exitCode, 0);
        // libtiff's warnings go to the error output and need not change the exit code, so that
        // output has to be empty as well.
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY(r.out.contains(QStringLiteral("Make: ZarnTestCam")));
        // The line break right after the text shows that nothing trails it, also for the model
        // written without its closing null.
        QVERIFY(r.out.contains(QStringLiteral("Model: Model Z7\n")));
        QVERIFY(r.out.contains(QStringLiteral("EXIF directory")));
        QVERIFY(r.out.contains(QStringLiteral("ExposureTime: 0.004000")));
        QVERIFY(r.out.contains(QStringLiteral("LensModel: Lens 50mm F1.8")));
        QVERIFY(r.out.contains(QStringLiteral("GPS directory")));
        QVERIFY(r.out.contains(QStringLiteral("LatitudeRef: N")));
        // A date of the wrong length is left out rather than passed on.
        QCOMPARE(r.out.contains(QStringLiteral("DateTime: 2024:01:02 03:04:05")), !damaged);
        QCOMPARE(r.out.contains(QStringLiteral("DateTimeOriginal")), !damaged);
    }

    // ExifTool checks offsets, counts, alignment and the directory links.
    void exiftoolValidates_data() { cases_data(); }
    void exiftoolValidates()
    {
        QFETCH(bool, damaged);
        const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
        if (exiftool.isEmpty())
            QSKIP("exiftool is not installed (Debian package libimage-exiftool-perl)");
        const QString path = written(damaged);
        QVERIFY(!path.isEmpty());
        // -a keeps duplicate tags, -s prints tag names instead of descriptions and -G1 puts the
        // exact directory in front. The expected lines below, with their column widths, depend on
        // these options.
        const SRun r = run(exiftool, {QStringLiteral("-validate"), QStringLiteral("-warning"), QStringLiteral("-error"),
                                      QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-G1"),
                                      QStringLiteral("-Make"), QStringLiteral("-ExposureTime"),
                                      QStringLiteral("-LensModel"), QStringLiteral("-GPSLatitude"), path});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(QStringLiteral("Validate                        : OK")), qPrintable(r.out));
        QVERIFY(!r.out.contains(QStringLiteral("Warning")));
        QVERIFY(!r.out.contains(QStringLiteral("Error")));
        QVERIFY(r.out.contains(QStringLiteral("[IFD0]          Make                            : ZarnTestCam")));
        QVERIFY(r.out.contains(QStringLiteral("[ExifIFD]       ExposureTime                    : 1/250")));
        QVERIFY(r.out.contains(QStringLiteral("[ExifIFD]       LensModel                       : Lens 50mm F1.8")));
        QVERIFY(r.out.contains(QStringLiteral("[GPS]           GPSLatitude")));
    }

    // The image library reads the tags back with every text whole.
    void imageLibraryReadsTheTags_data() { cases_data(); }
    void imageLibraryReadsTheTags()
    {
        QFETCH(bool, damaged);
        const QString path = written(damaged);
        QVERIFY(!path.isEmpty());
        FIBITMAP* dib = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
        QVERIFY(dib);
        QCOMPARE(tagText(dib, FIMD_EXIF_MAIN, "Make"), QStringLiteral("ZarnTestCam"));
        QCOMPARE(tagText(dib, FIMD_EXIF_MAIN, "Model"), QStringLiteral("Model Z7"));
        QCOMPARE(tagText(dib, FIMD_EXIF_EXIF, "LensModel"), QStringLiteral("Lens 50mm F1.8"));
        // A damaged date was left out of the file, so tagText finds no tag and gives the null
        // string expected here.
        QCOMPARE(tagText(dib, FIMD_EXIF_MAIN, "DateTime"), damaged ? QString() : QStringLiteral("2024:01:02 03:04:05"));
        FreeImage_Unload(dib);
    }

    // The image library's reader stays inside its buffers on the written
    // file. Its copies are not the sanitizer's to see (the library is not
    // built with it), so memcheck watches a child that loads the file.
    void imageLibraryReadsWithinItsBuffers_data() { cases_data(); }
    void imageLibraryReadsWithinItsBuffers()
    {
        QFETCH(bool, damaged);
#if defined(VX_TSAN) || defined(__SANITIZE_ADDRESS__)
        QSKIP("memcheck cannot run a program built with a sanitizer");
#endif
        const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
        if (valgrind.isEmpty())
            QSKIP("valgrind is not installed (Debian package valgrind)");
        const QString path = written(damaged);
        QVERIFY(!path.isEmpty());
        QProcess p;
        // Starts from the parent's environment, so the child keeps its search paths, and adds to
        // it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kLoadOnly), path);
        // Lets the child start without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        // valgrind exits with 9 when memcheck found an error and otherwise passes on the child's 0
        // or 1, so only 0 means loaded without a report. Leaks are not asked for, as the child
        // exits without clean-up. The last argument is the name this class is registered under
        // below.
        p.start(valgrind,
                {QStringLiteral("-q"), QStringLiteral("--error-exitcode=9"), QStringLiteral("--leak-check=no"),
                 QCoreApplication::applicationFilePath(), QStringLiteral("TiffExifTest")});
        // Five minutes, because a program runs many times slower under memcheck.
        QVERIFY(p.waitForFinished(300000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(p.readAllStandardError()).right(3000)));
    }
};

ZO_REGISTER_TEST(TiffExifTest)
#include "tiffexif_test.moc"

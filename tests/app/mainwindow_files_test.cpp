/*
 * Runs a started main window against real files to check what it remembers between dialogs and how
 * it loads images. The small helpers first write 16-bit TIFFs or build a marked bitmap, so the
 * tests know which samples or pixel position must come back. The tests share one window in a
 * temporary home, so its settings files outlive a single test; those that need a known state
 * delete or rewrite the file, or restore the settings afterwards. Loader tests hand over
 * caller-owned buffers filled with a marker value, which shows whether a call wrote to them.
 */
#include "VX_defs.h"
#include "driveseams.h"
#include "hdrmainwindow.h"
#include "imagefile_helpers.h"
#include "testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <thread>
#include <vector>

using namespace ImageFileTest;

namespace
{
// A 16-bit TIFF of the given RGB48 samples.
bool WriteTiff16(const QString& path, const std::vector<uint16_t>& rgb, int w, int h)
{
    // The samples must number w * h * 3. FreeImage keeps the bottom row first, so source row y
    // goes to scan line h - 1 - y. For w = 40 a row is 120 samples or 240 bytes, and row 2 starts
    // at sample 240. Copying row by row also leaves room for padding at the end of a scan line.
    FIBITMAP* dib = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y)
        std::memcpy(FreeImage_GetScanLine(dib, h - 1 - y), rgb.data() + size_t(y) * w * 3, size_t(w) * 6);
    const bool ok = FreeImage_Save(FIF_TIFF, dib, QFile::encodeName(path).constData(), 0);
    FreeImage_Unload(dib);
    return ok;
}

// A 3 x 2 bitmap whose top-left pixel is red, with an EXIF orientation (0: none).
FIBITMAP* OrientedBitmap(int orientation)
{
    FIBITMAP* dib = FreeImage_Allocate(3, 2, 24);
    BYTE* topLeft = FreeImage_GetScanLine(dib, 1);
    // The position of red within a pixel depends on the platform's byte order, so the FreeImage
    // index is used instead of a fixed offset.
    topLeft[FI_RGBA_RED] = 255;
    if (orientation > 0) {
        // Type, count and length come before the value because FreeImage uses them to check and
        // copy it: one SHORT is 2 bytes. The bitmap gets its own copy of the tag, so this one must
        // still be deleted.
        FITAG* tag = FreeImage_CreateTag();
        const WORD value = WORD(orientation);
        FreeImage_SetTagID(tag, 0x0112);
        FreeImage_SetTagKey(tag, "Orientation");
        FreeImage_SetTagType(tag, FIDT_SHORT);
        FreeImage_SetTagCount(tag, 1);
        FreeImage_SetTagLength(tag, 2);
        FreeImage_SetTagValue(tag, &value);
        FreeImage_SetMetadata(FIMD_EXIF_MAIN, dib, "Orientation", tag);
        FreeImage_DeleteTag(tag);
    }
    return dib;
}

// Where the red pixel ended up, as (x, y) from the top left.
QPoint RedPixel(FIBITMAP* dib)
{
    // Expects 24 bits per pixel, as the step of 3 bytes shows. Rows are walked from the top by the
    // same flip as in WriteTiff16, and the first match wins; a bitmap without red gives (-1, -1),
    // which no expected position equals.
    const int w = int(FreeImage_GetWidth(dib)), h = int(FreeImage_GetHeight(dib));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (FreeImage_GetScanLine(dib, h - 1 - y)[x * 3 + FI_RGBA_RED] > 128)
                return QPoint(x, y);
    return QPoint(-1, -1);
}
} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before them and
// cleanupTestCase last. A slot ending in _data supplies the rows for the slot of the same name.
class MainWindowFilesTest : public QObject
{
    Q_OBJECT
private:
    WindowInTemporaryHome m_window;

    QString Path(const QString& name) const { return m_window.Home().filePath(name); }
    QString UserFile(const QString& name) const { return m_window->GetUserFolder() + name; }

private slots:
    void initTestCase() { m_window.Start(); }
    void cleanupTestCase() { m_window.Stop(); }

    void folderMemory()
    {
        // Without the file the path must read as empty, and the check after it shows that reading
        // alone does not create the file.
        QFile::remove(UserFile(QStringLiteral("lastsaveformat.ini")));
        QCOMPARE(m_window->pathfromFolderSettings(QStringLiteral("lastDialogPath")), QString());
        QVERIFY(!QFileInfo::exists(UserFile(QStringLiteral("lastsaveformat.ini"))));

        // With true the last part is cut off as a file name and backslashes become slashes, so
        // C:\a\b.jpg is remembered as C:/a. With false the text is kept whole, as /x/y shows. A
        // bare name.jpg has no folder to keep and stays as it is even with true.
        m_window->pathToFolderSettings(QStringLiteral("C:\\a\\b.jpg"), QStringLiteral("lastDialogPath"), true);
        QCOMPARE(m_window->pathfromFolderSettings(QStringLiteral("lastDialogPath")), QStringLiteral("C:/a"));
        m_window->pathToFolderSettings(QStringLiteral("/x/y"), QStringLiteral("lastDialogPath"), false);
        QCOMPARE(m_window->pathfromFolderSettings(QStringLiteral("lastDialogPath")), QStringLiteral("/x/y"));
        m_window->pathToFolderSettings(QStringLiteral("name.jpg"), QStringLiteral("lastDialogPath"), true);
        QCOMPARE(m_window->pathfromFolderSettings(QStringLiteral("lastDialogPath")), QStringLiteral("name.jpg"));
        // Other keys of the file are left alone.
        m_window->pathToFolderSettings(QStringLiteral("TIFF"), QStringLiteral("lastSavedFormat"), false);
        QCOMPARE(m_window->pathfromFolderSettings(QStringLiteral("lastDialogPath")), QStringLiteral("name.jpg"));
        // Read through a separate QSettings, so the key's name and the INI format on disk are
        // checked too, not just the window's own reading.
        QCOMPARE(QSettings(UserFile(QStringLiteral("lastsaveformat.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("lastSavedFormat"))
                     .toString(),
                 QStringLiteral("TIFF"));
    }

    void filterMemory()
    {
        QFile::remove(UserFile(QStringLiteral("lastfilefilter.ini")));
        QCOMPARE(m_window->fileFilterFromSettings(), QString());
        m_window->fileFilterToSettings(QStringLiteral("PNG (*.png)"));
        QCOMPARE(m_window->fileFilterFromSettings(), QStringLiteral("PNG (*.png)"));
        // Storing an empty filter replaces the earlier one but does not remove the file.
        m_window->fileFilterToSettings(QString());
        QVERIFY(QFileInfo::exists(UserFile(QStringLiteral("lastfilefilter.ini"))));
        QCOMPARE(m_window->fileFilterFromSettings(), QString());
    }

    // The folder and filter memories and the sections' open states each change
    // one key of a file that holds others. Whichever look the drive refuses
    // (once or twice in a row, the program's own looks and the toolkit's), the
    // other keys stay: the key is written with them, or not at all.
    void aRefusedLookNeverDropsTheOtherKeys_data()
    {
        // Three writers times one or two refusals make six rows. The writer number also indexes
        // the files and lines arrays of the test.
        QTest::addColumn<int>("writer"); // 0 folders, 1 filter, 2 sections
        QTest::addColumn<int>("times");
        for (int times : {1, 2}) {
            const QByteArray refused = times == 1 ? ", refused once" : ", refused twice";
            QTest::newRow("folders" + refused) << 0 << times;
            QTest::newRow("filter" + refused) << 1 << times;
            QTest::newRow("sections" + refused) << 2 << times;
        }
    }
    void aRefusedLookNeverDropsTheOtherKeys()
    {
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(int, writer);
        QFETCH(int, times);
        const char* const files[] = {"lastsaveformat.ini", "lastfilefilter.ini", "collapsibles.ini"};
        const char* const lines[] = {"lastDialogPath=", "FileFilter=", "Radar="};
        const QString file = UserFile(QLatin1String(files[writer]));
        // The starting content lacks all three written keys, so a key found later can only come
        // from the write under test.
        const QByteArray others = "[General]\nlastSavedFormat=TIFF\nlastUserTexturePath=/textures\n";
        // The k-th value as the file holds it.
        const auto value = [&](int k) {
            // For the sections, an odd k gives false and an even k gives true, which must match
            // the k % 2 == 0 passed in write. The other two writers store /k and the number, such
            // as /k3, so a stored line can be tied to its round.
            return writer == 2 ? QByteArray(k % 2 ? "false" : "true") : "/k" + QByteArray::number(k);
        };
        const auto write = [&](int k) {
            // The refusals last as long as this object, so just the one write below meets them.
            // The count is read in the return statement, before the object is destroyed. The
            // folder is passed without its closing slash.
            const DriveSeams::CFailingLooks failing(m_window->GetUserFolder().chopped(1), k, EIO, times,
                                                    DriveSeams::EveryLook);
            const QString text = QString::fromLatin1(value(k));
            if (writer == 0)
                m_window->pathToFolderSettings(text, QStringLiteral("lastDialogPath"), false);
            else if (writer == 1)
                m_window->fileFilterToSettings(text);
            else
                m_window->CollapsibleValueToSettings(QStringLiteral("PostProcessingDock/Radar"), k % 2 == 0);
            return DriveSeams::LooksCounted();
        };
        // The file is put back before each round, so a key lost or written in one round cannot
        // colour the next. QVERIFY leaves by a plain return, which is why this lambda returns
        // nothing.
        const auto reset = [&] {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(others) == others.size());
        };
        reset();
        // The round with k = 0 counts how many looks a write takes. The loop then starts the
        // refusals at each of these in turn, from 1 up to the count, so no place in the write is
        // left out. A count of zero would make the loop empty and the test pass without checking,
        // hence the check.
        const int looks = write(0);
        QVERIFY(looks > 0);
        for (int k = 1; k <= looks; ++k) {
            reset();
            write(k);
            // Read as bytes: QSettings of this process may hold an earlier read of the same length and time.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray stored = f.readAll();
            const QString at = QStringLiteral("look %1 of %2: ").arg(k).arg(looks) + QString::fromUtf8(stored);
            // The other keys are searched with their line ends, so a line cut short fails as well.
            QVERIFY2(stored.contains("lastSavedFormat=TIFF\n"), qPrintable(at));
            QVERIFY2(stored.contains("lastUserTexturePath=/textures\n"), qPrintable(at));
            const QByteArray line = lines[writer];
            // Either the key is missing altogether or its whole line is there: for writer 0 and k
            // = 3 that is lastDialogPath=/k3. An empty or half-written value fails.
            QVERIFY2(!stored.contains(line) || stored.contains(line + value(k) + '\n'), qPrintable(at));
        }
    }

    void sixteenBitValuesComeBack()
    {
        const int w = 40, h = 30;
        const std::vector<uint16_t> rgb = Gradient(w, h);
        const QString path = Path(QStringLiteral("exact.tiff"));
        QVERIFY(WriteTiff16(path, rgb, w, h));
        // Filled with 1, so a load that reports success without writing cannot pass the
        // comparison. The size asked for equals the file's, so the samples must come back exactly.
        std::vector<uint16_t> buffer(rgb.size(), 1);
        int fw = 0, fh = 0;
        QCOMPARE(m_window->LoadImageToRGB48Buffer(path, w, h, buffer.data(), &fw, &fh, false), VX_SUCCESS);
        QCOMPARE(fw, w);
        QCOMPARE(fh, h);
        QVERIFY(buffer == rgb);
        // Backslashes read as "/".
        QString backslashed = path;
        backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
        // Cleared first, or the result of the load above would satisfy the second comparison. The
        // null pointers show that the file's size need not be asked for.
        std::fill(buffer.begin(), buffer.end(), 0);
        QCOMPARE(m_window->LoadImageToRGB48Buffer(backslashed, w, h, buffer.data(), nullptr, nullptr, false),
                 VX_SUCCESS);
        QVERIFY(buffer == rgb);
    }

    void bufferLoadErrors()
    {
        // Room for 2 x 2 pixels of three samples. The 7 is the mark that the last check looks for
        // after all the failed loads.
        std::vector<uint16_t> buffer(12, 7);
        const QString missing = Path(QStringLiteral("missing.tiff"));
        // Several arguments are bad at once to pin the order of the checks: a null buffer is
        // reported before a zero width, and a zero width before an empty path. Only then is the
        // file tried, and a missing one gives VX_OUTOFMEMORY.
        QCOMPARE(m_window->LoadImageToRGB48Buffer(missing, 0, 2, nullptr, nullptr, nullptr, false), VX_ZEROPOINTER);
        QCOMPARE(m_window->LoadImageToRGB48Buffer(QString(), 0, 2, buffer.data(), nullptr, nullptr, false),
                 VX_NORESOLUTION);
        QCOMPARE(m_window->LoadImageToRGB48Buffer(QString(), 2, 2, buffer.data(), nullptr, nullptr, false), VX_NOPATH);
        QCOMPARE(m_window->LoadImageToRGB48Buffer(missing, 2, 2, buffer.data(), nullptr, nullptr, false),
                 VX_OUTOFMEMORY);
        QCOMPARE(m_window->LoadImageToGrey16Buffer(missing, 2, 2, nullptr), VX_ZEROPOINTER);
        QCOMPARE(m_window->LoadImageToGrey16Buffer(missing, 2, 0, buffer.data()), VX_NORESOLUTION);
        QCOMPARE(m_window->LoadImageToGrey16Buffer(QString(), 2, 2, buffer.data()), VX_NOPATH);
        // A truncated file reads as unreadable, and the buffer stays as it was.
        const QString broken = Path(QStringLiteral("broken.tiff"));
        QVERIFY(WriteTiff16(broken, Gradient(8, 8), 8, 8));
        QVERIFY(WriteAll(broken, ReadAll(broken).left(20)));
        QCOMPARE(m_window->LoadImageToRGB48Buffer(broken, 2, 2, buffer.data(), nullptr, nullptr, false),
                 VX_OUTOFMEMORY);
        QCOMPARE(m_window->LoadImageToGrey16Buffer(broken, 2, 2, buffer.data()), VX_OUTOFMEMORY);
        QVERIFY(std::all_of(buffer.begin(), buffer.end(), [](uint16_t v) { return v == 7; }));
    }

    void greyIsTheTruncatedMean()
    {
        const QString path = Path(QStringLiteral("grey.tiff"));
        // The sum is 196604, more than 16 bits hold, and a third of it is 65534.67. Truncation
        // gives 65534 where rounding would give 65535, so this pixel tells the two apart.
        QVERIFY(WriteTiff16(path, {65535, 65535, 65534}, 1, 1));
        uint16_t grey = 0;
        QCOMPARE(m_window->LoadImageToGrey16Buffer(path, 1, 1, &grey), VX_SUCCESS);
        QCOMPARE(grey, uint16_t(65534));
    }

    void resolutionWithoutLoadingPixelsTwice()
    {
        const QString path = Path(QStringLiteral("size.tiff"));
        QVERIFY(WriteTiff16(path, Gradient(12, 5), 12, 5));
        int w = -1, h = -1;
        m_window->GetImageResolution(path, &w, &h);
        QCOMPARE(w, 12);
        QCOMPARE(h, 5);
        // A file that cannot be read leaves the width from the earlier call in place. Callers
        // therefore cannot tell failure from the outputs unless they set them beforehand, as the
        // -1 above does.
        m_window->GetImageResolution(Path(QStringLiteral("none.tiff")), &w, &h);
        QCOMPARE(w, 12);
        m_window->GetImageResolution(path, nullptr, nullptr);
    }

    // Paths with characters the image library must not see are read through
    // a private copy that is gone afterwards; parallel loads keep theirs apart.
    void unsafePathsReadThroughPrivateCopy()
    {
        // The space, #, apostrophe and umlauts are the point of this name; Qt replaces the XXXXXX
        // with a unique ending.
        QTemporaryDir folder(m_window.Home().filePath(QStringLiteral("Bilder #1 für Ä's-XXXXXX")));
        QVERIFY(folder.isValid());
        const int w = 16, h = 8;
        const std::vector<uint16_t> a = Gradient(w, h);
        // The second image is one flat value, so a load that picked up the other file's pixels
        // shows at once. Both files are called bild.tiff on purpose: copies named by the file name
        // alone would collide.
        std::vector<uint16_t> b(a.size(), 4242);
        const QString pathA = folder.filePath(QStringLiteral("bild.tiff"));
        QDir(folder.path()).mkdir(QStringLiteral("ü"));
        const QString pathB = folder.filePath(QStringLiteral("ü/bild.tiff"));
        QVERIFY(WriteTiff16(pathA, a, w, h));
        QVERIFY(WriteTiff16(pathB, b, w, h));

        bool copied = false;
        const QString copy = m_window->VX_FreeImage_DuplicateFileIfIllegalChars(pathA, &copied);
        QVERIFY(copied);
        // The copy must sit in a folder below the temporary one, not directly in it, and keep the
        // original name as its ending. Only the part after the last slash is checked for ASCII and
        // #.
        QVERIFY(!copy.startsWith(QDir::tempPath() + QStringLiteral("/bild")));
        QVERIFY(copy.endsWith(QStringLiteral("bild.tiff")));
        for (QChar c : copy.mid(copy.lastIndexOf(QLatin1Char('/')) + 1))
            QVERIFY(c.unicode() < 128 && c != QLatin1Char('#'));
        QCOMPARE(ReadAll(copy), ReadAll(pathA));
        QVERIFY(!(QFileInfo(copy).dir().path() == QDir::tempPath()));
        // The flag from the duplicating call is handed back here and tells whether there is a copy
        // to delete.
        m_window->VX_FreeImage_RemoveFileIfIllegalChars(copy, copied);
        QVERIFY(!QFileInfo::exists(copy));

        // A harmless path comes back unchanged with the flag reset to false. This test does not
        // create plain.tiff: the path's characters decide, not the file.
        QString safe = m_window->VX_FreeImage_DuplicateFileIfIllegalChars(Path(QStringLiteral("plain.tiff")), &copied);
        QVERIFY(!copied);
        QCOMPARE(safe, Path(QStringLiteral("plain.tiff")));

        // Compared again after the parallel loads: an equal listing means that they left no copy
        // behind.
        const QStringList before = QFileInfo(copy).dir().entryList(QDir::Files);
        for (int round = 0; round < 5; ++round) {
            std::vector<uint16_t> outA(a.size()), outB(a.size());
            int rA = -9, rB = -9;
            std::thread ta(
                [&] { rA = m_window->LoadImageToRGB48Buffer(pathA, w, h, outA.data(), nullptr, nullptr, false); });
            std::thread tb(
                [&] { rB = m_window->LoadImageToRGB48Buffer(pathB, w, h, outB.data(), nullptr, nullptr, false); });
            // Both threads are joined before the first check, because a failing QCOMPARE returns
            // at once and destroying a thread that is still joinable ends the program.
            ta.join();
            tb.join();
            QCOMPARE(rA, VX_SUCCESS);
            QCOMPARE(rB, VX_SUCCESS);
            QVERIFY(outA == a);
            QVERIFY(outB == b);
        }
        QCOMPARE(QFileInfo(copy).dir().entryList(QDir::Files), before);
    }

    void contentDecidesBeforeName()
    {
        // A PNG named .jpg is read as PNG; an unknown file is refused.
        const QString path = Path(QStringLiteral("really.jpg"));
        FIBITMAP* dib = FreeImage_Allocate(4, 4, 24);
        QVERIFY(FreeImage_Save(FIF_PNG, dib, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(dib);
        // The two lookups must disagree here: the content says PNG, the name says JPEG. The load
        // below succeeding shows that the misleading name does not stop it.
        QCOMPARE(m_window->VX_FreeImage_GetFileType(path, 0), FIF_PNG);
        QCOMPARE(m_window->VX_FreeImage_GetFIFFromFilename(path), FIF_JPEG);
        float luminance = 0.0f;
        FIBITMAP* loaded = m_window->LoadImageToFiBitmap(path, &luminance);
        QVERIFY(loaded);
        // Starting from 0 proves that the load sets the value: -1 comes back for this picture, and
        // also for the refused file below.
        QCOMPARE(luminance, -1.0f);
        FreeImage_Unload(loaded);

        QVERIFY(WriteAll(Path(QStringLiteral("text.xyz")), "no picture here"));
        luminance = 0.0f;
        QVERIFY(!m_window->LoadImageToFiBitmap(Path(QStringLiteral("text.xyz")), &luminance));
        QCOMPARE(luminance, -1.0f);
    }

    void slotIsInvocable()
    {
        const QString path = Path(QStringLiteral("slot.tiff"));
        QVERIFY(WriteTiff16(path, Gradient(4, 4), 4, 4));
        FIBITMAP* result = nullptr;
        float* noLuminance = nullptr;
        // The slot is found by name at run time, so the argument types must match its declaration
        // as text. A direct connection runs it before invokeMethod returns, which the return value
        // needs. The bitmap then belongs to the caller.
        QVERIFY(QMetaObject::invokeMethod(m_window.Window(), "LoadImageToFiBitmap", Qt::DirectConnection,
                                          Q_RETURN_ARG(FIBITMAP*, result), Q_ARG(QString, path),
                                          Q_ARG(float*, noLuminance)));
        QVERIFY(result);
        FreeImage_Unload(result);
    }

    void rotationByExifOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("red");
        QTest::newRow("none") << 0 << QSize(3, 2) << QPoint(0, 0);
        QTest::newRow("1") << 1 << QSize(3, 2) << QPoint(0, 0);
        QTest::newRow("2 mirrored: left alone") << 2 << QSize(3, 2) << QPoint(0, 0);
        // A half turn keeps 3 x 2 and moves the mark from (0, 0) to the opposite corner, (2, 1).
        QTest::newRow("3") << 3 << QSize(3, 2) << QPoint(2, 1);
        QTest::newRow("4 mirrored: left alone") << 4 << QSize(3, 2) << QPoint(0, 0);
        QTest::newRow("5 mirrored: left alone") << 5 << QSize(3, 2) << QPoint(0, 0);
        QTest::newRow("6") << 6 << QSize(2, 3) << QPoint(0, 2);
        QTest::newRow("7 mirrored: left alone") << 7 << QSize(3, 2) << QPoint(0, 0);
        QTest::newRow("8") << 8 << QSize(2, 3) << QPoint(1, 0);
    }
    void rotationByExifOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(QPoint, red);
        // The load's copy of "automatische Drehung" decides.
        FIBITMAP* dib = OrientedBitmap(orientation);
        // With turning switched off the same pointer must come back, so the bitmap is still valid
        // for the second call.
        QCOMPARE(HDRMainWindow::RotateFreeImageByExifOrientation(dib, false), dib);
        // The result replaces the pointer, since a turned picture may be a new bitmap. From here
        // on the test uses and frees only what was returned.
        dib = HDRMainWindow::RotateFreeImageByExifOrientation(dib, true);
        QVERIFY(dib);
        QCOMPARE(QSize(int(FreeImage_GetWidth(dib)), int(FreeImage_GetHeight(dib))), size);
        QCOMPARE(RedPixel(dib), red);
        FreeImage_Unload(dib);
        QVERIFY(!HDRMainWindow::RotateFreeImageByExifOrientation(nullptr, true));
    }

    // The two check boxes are the load-options window's: the main window asks it.
    void loadSettingsAreTheLoadOptionsWindows()
    {
        const SImageLoadSettings before = m_window->GetImageLoadSettings();
        // Restores the shared window's settings even when a QCOMPARE below leaves the test early.
        const auto restore = qScopeGuard([&] { m_window->SetImageLoadSettings(before); });
        for (const bool on : {true, false}) {
            SImageLoadSettings settings;
            // The two flags are set opposite to each other, and both ways round, so swapping them
            // or sticking to one value would fail.
            settings.bRawPreviewLuminance = !on;
            settings.bRotateByExif = on;
            m_window->SetImageLoadSettings(settings);
            const SExposureLoadOptions load = m_window->TakeLoadOptions();
            QCOMPARE(load.m_bOrientation, on);
            QCOMPARE(load.m_bRAWjpgprvlum, !on);
            QCOMPARE(m_window->GetImageLoadSettings().bRotateByExif, on);
        }
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
ZO_REGISTER_TEST(MainWindowFilesTest)
#include "mainwindow_files_test.moc"

/*
 * Checks how the main window fills the program's table of texture slots from files below a
 * temporary home folder. The slots are global state that outlives a window, so they are emptied
 * before and after each test. A typical test writes raw or JPEG files, marks a slot as needed,
 * loads it through the window and reads the slot memory back. Later tests run the whole loading
 * pass instead, and check which slots it fills, when it runs again and how add-ons widen it.
 */
#include "VX_buffers.h"
#include "VX_settings.h"
#include "hdrmainwindow.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <vector>

namespace
{
// Every engine slot empty and not needed.
void resetSlots()
{
    // The need flags are cleared as well as the data, so that a slot marked by one test is not
    // loaded in the next.
    VX_UI_FreeTexturesData();
    for (int i = 0; i < VX_MAX_TEXTURES; ++i)
        VX_UI_SetTextureNeeded(i, 0);
}

// Slots are appended in ascending order, which lets callers compare the list directly or read its
// ends as lowest and highest slot. The list is not cleared first.
int filledSlots(std::vector<int>* list = nullptr)
{
    int n = 0;
    for (int i = 0; i < VX_MAX_TEXTURES; ++i)
        if (VX_UI_GetTexturePointer(i)) {
            ++n;
            if (list)
                list->push_back(i);
        }
    return n;
}

// A raw texture of w x h pixels, every pixel (r, g, b).
QByteArray rawTexture(int w, int h, quint16 r, quint16 g, quint16 b)
{
    QByteArray data;
    data.reserve(w * h * 6);
    for (int i = 0; i < w * h; ++i)
        for (quint16 v : {r, g, b}) {
            // Low byte first, three 16-bit values per pixel and no header: 300 (0x012C) becomes 2C
            // 01.
            data.append(char(v & 0xff));
            data.append(char(v >> 8));
        }
    return data;
}

void writeFile(const QString& path, const QByteArray& content)
{
    // QFile does not create missing folders, so the parent path has to exist before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failure here marks the test as failed but returns only from this helper; the calling test
    // runs on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), qint64(content.size()));
}

// An accepted add-on in the temporary home that declares the given families.
void installAddon(const TemporaryHome& home, const QString& name, const QStringList& families)
{
    const QString a = home.UserFile(QStringLiteral("Addons/"));
    QDir().mkpath(a);
    {
        // QSettings writes its pending values at the latest when destroyed, so this scope puts the
        // .oraddon file on disk before the list that names it.
        QSettings ini(a + name + ".oraddon", QSettings::IniFormat);
        ini.setValue("Addon/name", name);
        ini.setValue("Addon/family", 10);
        for (const QString& family : families)
            ini.setValue("Addon/textures_" + family, "true");
    }
    // Each add-on gets a list file of its own with one entry, so two installed add-ons do not
    // overwrite each other's list.
    QSettings list(a + name + ".ini", QSettings::IniFormat);
    list.setValue("Amount", 1);
    list.setValue("name0", a + name + ".oraddon");
    list.setValue("checksize0", false);
}

quint16 pixel16(int slot, int index, int channel)
{
    // Valid only for a filled slot with three 16-bit channels. Pixel 15, channel 2 lies at byte
    // (15 * 3 + 2) * 2 = 94, the last value of a 4 x 4 texture of 96 bytes.
    quint16 v;
    std::memcpy(&v, static_cast<const char*>(VX_UI_GetTexturePointer(slot)) + (index * 3 + channel) * 2, 2);
    return v;
}
} // namespace

class MainWindowTexturesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, so a test that returns early
    // on a failed check still leaves empty slots.
    void init() { resetSlots(); }
    void cleanup() { resetSlots(); }

    void slotsNotNeededOrOutsideAreLeftAlone()
    {
        TemporaryHome home;
        HDRMainWindow w;
        writeFile(home.UserFile("textures/t.dat"), rawTexture(4, 4, 1, 2, 3));
        // Slot 5 is a usable slot whose need flag is off; -1 and 1024 are outside the table. The
        // file exists, so only the slot number can stop the load.
        for (int slot : {5, -1, 1024})
            w.LoadTexture("t.dat", slot, 4, 4, 6, 0, 0, 0);
        QCOMPARE(filledSlots(), 0);
        QCOMPARE(VX_UI_GetTextureSizeX(5), -1);
    }

    void folderOrderBeatsFileKind()
    {
        TemporaryHome home;
        HDRMainWindow w;
        writeFile(home.UserFile("Addons/textures/t.dat"), rawTexture(4, 4, 100, 200, 300));
        QImage jpg(4, 4, QImage::Format_RGB888);
        jpg.fill(Qt::white);
        QVERIFY(QDir().mkpath(home.UserFile("textures")));
        QVERIFY(jpg.save(home.UserFile("textures/t.jpg")));
        VX_UI_SetTextureNeeded(7, 1);
        w.LoadTexture("t.dat", 7, 4, 4, 6, 2, 1, 0);
        QCOMPARE(VX_UI_GetTextureTyp(7), 2);
        // 100 and 300 are the raw file's values; the white JPEG would give values near 65535. The
        // Addons folder therefore wins over the home's own textures folder.
        QCOMPARE(pixel16(7, 15, 0), quint16(100));
        QCOMPARE(pixel16(7, 15, 2), quint16(300));
    }

    void imageIsStretchedToTheSlot()
    {
        TemporaryHome home;
        HDRMainWindow w;
        QImage jpg(300, 200, QImage::Format_RGB888);
        jpg.fill(QColor(255, 0, 0));
        QDir().mkpath(home.UserFile("textures"));
        QVERIFY(jpg.save(home.UserFile("textures/s.jpg"), "JPG", 100));
        VX_UI_SetTextureNeeded(8, 1);
        // Only s.jpg exists, so the request for s.dat has to fall back to the picture.
        w.LoadTexture("s.dat", 8, 512, 512, 6, 0, 0, 0);
        QCOMPARE(VX_UI_GetTextureSizeX(8), 512);
        QCOMPARE(VX_UI_GetTextureSizeY(8), 512);
        // The four corners and the centre. A 300 x 200 picture copied without stretching would not
        // reach column 511 or row 511. The limits below are loose because JPEG is lossy.
        for (int index : {0, 511, 256 * 512 + 256, 511 * 512, 512 * 512 - 1}) {
            QVERIFY2(pixel16(8, index, 0) > 60000, qPrintable(QString::number(index)));
            QVERIFY(pixel16(8, index, 1) < 3000);
        }
    }

    void shortMissingAndUndecodableFilesLeaveZero()
    {
        TemporaryHome home;
        HDRMainWindow w;
        writeFile(home.UserFile("textures/short.dat"), rawTexture(2, 1, 9, 9, 9));
        writeFile(home.UserFile("textures/long.dat"), rawTexture(4, 4, 5, 5, 5) + QByteArray(1000, '\x7f'));
        writeFile(home.UserFile("textures/bad.jpg"), QByteArray("not a picture"));
        // The slot takes 4 x 4 x 6 = 96 bytes. short.dat brings 12, so two pixels are set;
        // long.dat has 1000 bytes too many, which are ignored; bad.dat exists only as an
        // undecodable JPEG; none.dat has no file at all.
        struct Case {
            const char* name;
            int filledPixels;
            quint16 value;
        } cases[] = {{"short.dat", 2, 9}, {"long.dat", 16, 5}, {"bad.dat", 0, 0}, {"none.dat", 0, 0}};
        for (const Case& c : cases) {
            VX_UI_SetTextureNeeded(9, 1);
            // A slot that held something before is refilled from scratch.
            w.LoadTexture("long.dat", 9, 4, 4, 6, 0, 0, 0);
            // The load before this one left 5 in all 16 pixels, so a stale remainder would show up
            // as 5 instead of 0.
            w.LoadTexture(c.name, 9, 4, 4, 6, 0, 0, 0);
            QVERIFY(VX_UI_GetTexturePointer(9));
            for (int i = 0; i < 16; ++i)
                for (int ch = 0; ch < 3; ++ch)
                    QCOMPARE(pixel16(9, i, ch), i < c.filledPixels ? c.value : quint16(0));
        }
    }

    void eightBitKeepsTheHighByte()
    {
        TemporaryHome home;
        HDRMainWindow w;
        writeFile(home.UserFile("textures/e.dat"), rawTexture(3, 2, 65535, 256, 255));
        VX_UI_SetTextureNeeded(10, 1);
        // The last argument asks for 8 bits per channel, so the slot holds 3 bytes per pixel
        // although 6 are passed. Values are cut, not rounded: 65535 gives 255, 256 gives 1 and 255
        // gives 0.
        w.LoadTexture("e.dat", 10, 3, 2, 6, 1, 0, 1);
        QCOMPARE(VX_UI_GetTextureItemsize(10), 3);
        QCOMPARE(VX_UI_GetTextureSizeX(10), 3);
        QCOMPARE(VX_UI_GetTextureSizeY(10), 2);
        QCOMPARE(VX_UI_GetTextureTyp(10), 1);
        const auto* p = static_cast<const unsigned char*>(VX_UI_GetTexturePointer(10));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(int(p[i * 3]), 255);
            QCOMPARE(int(p[i * 3 + 1]), 1);
            QCOMPARE(int(p[i * 3 + 2]), 0);
        }
    }

    void freeAllTexturesEmptiesEverySlotAndAllowsAReload()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.LoadAllTexturesIfNeeded();
        QVERIFY(w.TexturesLoaded());
        QCOMPARE(filledSlots(), 18);
        {
            CaptureCout out;
            w.FreeAllTextures();
            QCOMPARE(out.Text(), QStringLiteral("FreeAllTextures - Texture Memory: 0 MB\n"));
        }
        QVERIFY(!w.TexturesLoaded());
        for (int i = 0; i < VX_MAX_TEXTURES; ++i)
            QCOMPARE(VX_UI_GetTextureSizeX(i), -1);
        // Freeing drops the data but keeps the need flag, which is why the next pass can fill the
        // same 18 slots again.
        QCOMPARE(VX_UI_GetTextureNeeded(900), 1);
        w.LoadAllTexturesIfNeeded();
        QCOMPARE(filledSlots(), 18);
    }

    void withoutAddonsOnlyGrainLoadsOnce()
    {
        TemporaryHome home;
        HDRMainWindow w;
        writeFile(home.UserFile("textures/gr_grain01.dat"), rawTexture(64, 64, 7, 7, 7));
        VX_UI_SetTextureNeeded(2, 1); // a 2d slot: its family is off
        const int saved = VX_UI_GetShowExecuteKernelOutput();
        VX_UI_SetShowExecuteKernelOutput(1);
        QString log;
        {
            CaptureCout out;
            // An event arriving while the pass runs asks for another pass.
            QTimer::singleShot(0, &w, [&w] { w.LoadAllTextures(); });
            // Both timers have the window as context object, so they cannot fire after it is gone.
            QTimer::singleShot(0, &w, [&w] { w.LoadAllTexturesIfNeeded(); });
            w.LoadAllTexturesIfNeeded();
            // A second call does nothing.
            static_cast<unsigned char*>(VX_UI_GetTexturePointer(900))[0] = 0xAB;
            // A further pass would write slot 900 anew, so the 0xAB still found there at the end
            // shows that this call loaded nothing.
            w.LoadAllTexturesIfNeeded();
            log = out.Text();
        }
        // Restored ahead of the checks, because a failing one returns from the test and would
        // leave the global switch changed.
        VX_UI_SetShowExecuteKernelOutput(saved);
        QCOMPARE(log.count(" ms - LoadAllTextures - Texture Memory: "), 1);
        // 18 slots of 64 x 64 x 6 = 24576 bytes make 442368 bytes, and divided by 1048576 that is
        // 0.421875.
        QVERIFY(log.contains(" ms - LoadAllTextures - Texture Memory: 0.421875 MB"));
        std::vector<int> filled;
        QCOMPARE(filledSlots(&filled), 18);
        QCOMPARE(filled.front(), 900);
        QCOMPARE(filled.back(), 917);
        QCOMPARE(int(static_cast<unsigned char*>(VX_UI_GetTexturePointer(900))[0]), 0xAB);
        // Only one grain file was written; slot 901 counts as filled all the same, with zeros.
        QCOMPARE(pixel16(901, 0, 0), quint16(0));
    }

    void loadedSeriesTriggersOnePassAndANewProjectFreesIt()
    {
        TemporaryHome home;
        const int oldAsk = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        HDRMainWindow w;
        const QString data = QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/");
        const QStringList bracket{data + "exp_0.jpg", data + "exp_1.jpg", data + "exp_2.jpg"};
        QVERIFY(!w.TexturesLoaded());
        const int saved = VX_UI_GetShowExecuteKernelOutput();
        VX_UI_SetShowExecuteKernelOutput(1);
        QString log;
        {
            CaptureCout out;
            w.loadExposureLatitude(bracket, true);
            QVERIFY(w.TexturesLoaded());
            QCOMPARE(filledSlots(), 18);
            w.loadExposureLatitude(bracket, true); // the new project frees, the load refills
            log = out.Text();
        }
        VX_UI_SetShowExecuteKernelOutput(saved);
        VX_UI_SetAskForSaveProjectMode(oldAsk);
        // One pass for each of the two loads. The second one is needed only because the new
        // project freed the slots in between.
        QCOMPARE(log.count(" ms - LoadAllTextures - Texture Memory: "), 2);
        QVERIFY(log.contains("FreeAllTextures - Texture Memory: 0 MB\n"));
        QVERIFY(w.TexturesLoaded());
    }

    void laterFamilyWinsTheSharedSlots()
    {
        TemporaryHome home;
        // The add-ons are installed before the window is built, as the window is asked for them
        // right after its construction.
        installAddon(home, "paper", {"2d", "an"});
        installAddon(home, "light", {"li"});
        writeFile(home.UserFile("textures/2d_paper01.dat"), rawTexture(512, 512, 1, 1, 1));
        writeFile(home.UserFile("textures/an_paper01.dat"), rawTexture(512, 512, 0x2200, 0x2200, 0x2200));
        writeFile(home.UserFile("textures/an_lierr01.dat"), rawTexture(1024, 1024, 0x3300, 0x3300, 0x3300));
        writeFile(home.UserFile("textures/li_lierr01.dat"), rawTexture(1024, 1024, 0x4400, 0x4400, 0x4400));
        HDRMainWindow w;
        QVERIFY(w.AddonIsValid(0));
        QVERIFY(w.AddonIsValid(1));
        QVERIFY(!w.AddonIsValid(-1));
        QVERIFY(!w.AddonIsValid(128));
        QVERIFY(w.AddonGetXmlName(200).isEmpty());
        VX_UI_SetTextureNeeded(18, 1);
        VX_UI_SetTextureNeeded(680, 1);
        w.LoadAllTexturesIfNeeded();
        // Both series are 8-bit: the high byte stays.
        QCOMPARE(int(static_cast<unsigned char*>(VX_UI_GetTexturePointer(18))[0]), 0x22);
        // 0x44 comes from li_lierr01.dat, where an_lierr01.dat would give 0x33. Likewise 0x22 in
        // slot 18 is from an_paper01.dat, as the 2d file's value 1 has a high byte of 0.
        QCOMPARE(int(static_cast<unsigned char*>(VX_UI_GetTexturePointer(680))[0]), 0x44);
    }

    void familyWithoutTextureSlidersFillsOnlyItsOwnSlots()
    {
        TemporaryHome home;
        installAddon(home, "two", {"2d"});
        HDRMainWindow w;
        w.LoadAllTexturesIfNeeded();
        std::vector<int> filled;
        filledSlots(&filled);
        // The whole list is compared, so an extra slot fails the test just as a missing one does.
        // 900 to 917 are the slots filled even without add-ons.
        std::vector<int> expected{2, 3, 40, 41, 42, 43, 44, 45};
        for (int slot = 900; slot <= 917; ++slot)
            expected.push_back(slot);
        QCOMPARE(filled, expected);
        // No texture file is written in this test, so the width does not come from a file.
        QCOMPARE(VX_UI_GetTextureSizeX(2), 993);
    }
};

// The moc include after this is required because the Q_OBJECT class is defined in a .cpp file.
ZO_REGISTER_TEST(MainWindowTexturesTest)
#include "mainwindow_textures_test.moc"

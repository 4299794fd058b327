#include "exposure_support.h"
#include "exposureseries.h"
#include "model_fixture.h"
#include "options.h"

#include "VX_settings.h"
#include "alignmentthreads.h"
#include "io/VX_safefile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{

int g_saveMode = 8;
int fakeSaveMode() { return g_saveMode; }

// A failing disk for the side files whose name holds `g_failOn`: half of the
// data reaches the file, then the drive is full.
QString g_failOn;
int failingSave(const char* data, size_t length, const QString& path, QString* error)
{
    if (!g_failOn.isEmpty() && path.contains(g_failOn)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(data, qint64(length / 2));
        if (error)
            *error = VX_SystemErrorText(ENOSPC);
        return 1;
    }
    return VX_SaveDataBufferFile(data, length, path, error);
}

// Engine settings, hooks and options a test changes, put back afterwards.
class ProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        m_iCompression = VX_UI_GetBufferCompressionMode();
        m_iLevel = VX_UI_GetCompressionLevel();
        m_fScaling = VX_UI_GetPreviewScalingFactor();
        CExposure::RegisterJobHooks();
        m_Hooks = VX_GetAlignmentJobHooks();
        SAlignmentJobHooks hooks = m_Hooks;
        hooks.projectSaveMode = fakeSaveMode;
        hooks.saveDataBuffer = failingSave;
        VX_SetAlignmentJobHooks(hooks);
        g_saveMode = 8;
        g_failOn.clear();
        ini = dir.filePath("project.ini");
        data = dir.filePath("project.data");
    }
    void TearDown() override
    {
        VX_SetAlignmentJobHooks(m_Hooks);
        VX_UI_SetBufferCompressionMode(m_iCompression);
        VX_UI_SetCompressionLevel(m_iLevel);
        VX_UI_SetPreviewScalingFactor(m_fScaling);
    }

    // The venice bracket at 512 x 256 with painted weights on two exposures,
    // the middle one the master, cropped to 480 x 236.
    std::unique_ptr<CExposureSeries> bracketSeries()
    {
        auto series = std::make_unique<CExposureSeries>();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "brackets/venice-aligned/exp_" + std::to_string(i) + ".jpg";
            FIBITMAP* bitmap = loadBitmap(name);
            EXPECT_NE(bitmap, nullptr) << name;
            CExposure* e = makeExposure(512, 256, 128, 64, uint32_t(i));
            if (bitmap) {
                CExposure::own_FreeImage_ConvertToRGB16(bitmap, e->m_pBuffer, false);
                FreeImage_Unload(bitmap);
            }
            e->SetFilePath(testPicture(name.c_str()));
            e->m_fAvgLuminance = 0.2f + 0.25f * float(i);
            e->m_fGlobalWeight = 0.3f + 0.1f * float(i);
            e->m_fExposureValue = 0.45f + 0.05f * float(i);
            e->m_bActive = i != 2;
            e->m_bDark = i == 0;
            // Weights painted with a brush: a plus disc and a minus band; the rest unpainted.
            std::memset(e->m_pManualWeightmap, 0, size_t(512) * 256 * 2);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 512; ++x) {
                    const int dx = x - 100 - 60 * i, dy = y - 120;
                    short& w = e->m_pManualWeightmap[size_t(y) * 512 + x];
                    if (dx * dx + dy * dy < 40 * 40)
                        w = short(20000 - 37 * (dx * dx + dy * dy) / 40);
                    else if (i > 0 && y > 200 && x > 300)
                        w = short(-12000 - x);
                }
            series->AddExposure(e);
        }
        series->SetMaster(series->m_vecExposures[1]);
        EXPECT_TRUE(series->Resize(20, 12, 500, 248, true));
        return series;
    }

    void save(const CExposureSeries& series)
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.clear();
        series.SaveProject(settings, data);
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }

    std::unique_ptr<CExposureSeries> load()
    {
        auto series = std::make_unique<CExposureSeries>();
        QSettings settings(ini, QSettings::IniFormat);
        series->LoadProject(settings, data);
        return series;
    }

    void setKey(const QString& key, const QVariant& value)
    {
        QSettings settings(ini, QSettings::IniFormat);
        if (value.isValid())
            settings.setValue(key, value);
        else
            settings.remove(key);
        settings.sync();
    }

    QStringList sideFiles() const
    {
        QStringList files = QDir(data).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        return files;
    }

    QTemporaryDir dir;
    QString ini, data;

private:
    int m_iCompression = 0, m_iLevel = 0;
    float m_fScaling = 1.0f;
    SAlignmentJobHooks m_Hooks;
};

// Everything the project keeps, compared value by value; pictures may differ by `tolerance`.
void expectSameSeries(const CExposureSeries& a, const CExposureSeries& b, int tolerance, const std::string& what)
{
    ASSERT_EQ(a.m_vecExposures.size(), b.m_vecExposures.size()) << what;
    EXPECT_EQ(a.m_iWidth, b.m_iWidth) << what;
    EXPECT_EQ(a.m_iHeight, b.m_iHeight) << what;
    EXPECT_EQ(a.m_iWidthPrev, b.m_iWidthPrev) << what;
    EXPECT_EQ(a.m_iHeightPrev, b.m_iHeightPrev) << what;
    const size_t pixels = size_t(a.m_iWidth) * size_t(a.m_iHeight);
    for (size_t i = 0; i < a.m_vecExposures.size(); ++i) {
        const CExposure* x = a.m_vecExposures[i];
        const CExposure* y = b.m_vecExposures[i];
        EXPECT_EQ(x->m_strFileName, y->m_strFileName) << what << " " << i;
        EXPECT_EQ(x->m_strFilePath, y->m_strFilePath) << what << " " << i;
        EXPECT_EQ(x->m_bActive, y->m_bActive) << what << " " << i;
        EXPECT_EQ(x->m_bMaster, y->m_bMaster) << what << " " << i;
        EXPECT_EQ(x->m_bDark, y->m_bDark) << what << " " << i;
        EXPECT_EQ(x->m_bFlat, y->m_bFlat) << what << " " << i;
        EXPECT_EQ(x->m_bSynthetic, y->m_bSynthetic) << what << " " << i;
        EXPECT_EQ(x->m_fGlobalWeight, y->m_fGlobalWeight) << what << " " << i;
        EXPECT_EQ(x->m_fExposureValue, y->m_fExposureValue) << what << " " << i;
        EXPECT_EQ(x->m_fAvgLuminance, y->m_fAvgLuminance) << what << " " << i;
        ASSERT_NE(y->m_pBuffer, nullptr);
        ASSERT_NE(y->m_pManualWeightmap, nullptr);
        EXPECT_EQ(std::memcmp(x->m_pManualWeightmap, y->m_pManualWeightmap, pixels * 2), 0)
            << what << ": manual weights of " << i;
        int worst = 0;
        for (size_t k = 0; k < pixels * 3; ++k)
            worst = std::max(worst, std::abs(int(x->m_pBuffer[k]) - int(y->m_pBuffer[k])));
        EXPECT_LE(worst, tolerance) << what << ": picture of " << i;
    }
    EXPECT_EQ(b.m_pMaster, b.m_vecExposures[1]) << what;
}

bool posted(const MessageRecorder& recorder, unsigned category, unsigned level, const QString& part)
{
    for (const QString& text : messageTexts(recorder, category, level))
        if (text.contains(part))
            return true;
    return false;
}

} // namespace

// The test bracket with painted weights and a crop comes back as it was saved:
// exactly without compression and with the lossless buffer transforms, within
// the block transform's rounding (0.2 %) with the default one. The way the side files
// were written travels with the project, so the engine's setting at load time
// does not matter.
TEST_F(ProjectTest, BracketWithWeightsAndCropLoadsBackAsSaved)
{
    const PreviewModeScope fullSize(false);
    const auto original = bracketSeries();
    ASSERT_EQ(original->m_iWidth, 480);
    ASSERT_EQ(original->m_iHeight, 236);
    const struct {
        int compression, saveMode, loadCompression, tolerance;
    } cases[] = {{0, 8, 0, 0}, {1, 0, 1, 0}, {1, 1, 0, 0}, {0, 8, 1, 0}, {1, 8, 1, 128}};
    for (const auto& c : cases) {
        const std::string what = "compression " + std::to_string(c.compression) + " mode " +
                                 std::to_string(c.saveMode) + " loaded with " + std::to_string(c.loadCompression);
        VX_UI_SetBufferCompressionMode(c.compression);
        VX_UI_SetCompressionLevel(3);
        g_saveMode = c.saveMode;
        MessageRecorder messages;
        save(*original);
        EXPECT_TRUE(original->LastSaveSucceeded()) << what;
        EXPECT_TRUE(posted(messages, 9, 0, QStringLiteral("Projekt gespeichert"))) << what;

        VX_UI_SetBufferCompressionMode(c.loadCompression);
        g_saveMode = 8 - c.saveMode;
        const auto loaded = load();
        expectSameSeries(*original, *loaded, c.tolerance, what);
        EXPECT_TRUE(posted(messages, 10, 0, QStringLiteral("Projekt geladen"))) << what;
        // The previews are made from the loaded pictures.
        const CExposure* dark = loaded->m_vecExposures[0];
        const size_t previewSamples = size_t(dark->m_iWidthPrev) * size_t(dark->m_iHeightPrev) * 3;
        EXPECT_GT(std::count_if(dark->m_pBufferPrev, dark->m_pBufferPrev + previewSamples,
                                [](unsigned short v) { return v > 0; }),
                  0)
            << what;
    }
}

// The side files of a project are replaced only after every new one is
// complete: a write that breaks off leaves the project saved before intact,
// and the failure is reported instead of "Projekt gespeichert".
TEST_F(ProjectTest, FailedSaveKeepsThePreviousProjectLoadable)
{
    const PreviewModeScope fullSize(false);
    for (int compression = 0; compression < 2; ++compression) {
        VX_UI_SetBufferCompressionMode(compression);
        g_saveMode = 1;
        const auto first = bracketSeries();
        save(*first);
        const QByteArray iniBefore = readFile(ini);
        std::vector<QByteArray> before;
        const QStringList files = sideFiles();
        for (const QString& f : files)
            before.push_back(readFile(QDir(data).filePath(f)));

        // A changed series whose save breaks off in the middle of a weight map.
        auto second = bracketSeries();
        second->m_vecExposures[0]->m_pBuffer[7] ^= 0x5555;
        second->m_vecExposures[2]->m_pManualWeightmap[9] = 123;
        g_failOn = QStringLiteral("MWMap0001");
        IProject::s_bSaveFailed = false;
        MessageRecorder messages;
        {
            QSettings scratch(dir.filePath("second.ini"), QSettings::IniFormat);
            second->SaveProject(scratch, data);
        }
        g_failOn.clear();
        EXPECT_FALSE(second->LastSaveSucceeded());
        EXPECT_TRUE(IProject::SaveFailed());
        EXPECT_TRUE(posted(messages, 9, 2, QStringLiteral("Dateifehler:")));
        // The message names the file (as the project calls it) and the reason.
        EXPECT_TRUE(posted(messages, 9, 2, QStringLiteral("MWMap0001.dat (kein Platz auf dem Laufwerk)")));
        EXPECT_FALSE(posted(messages, 9, 0, QStringLiteral("Projekt gespeichert")));

        EXPECT_EQ(sideFiles(), files) << "no staged file is left behind";
        for (int i = 0; i < files.size(); ++i)
            EXPECT_EQ(readFile(QDir(data).filePath(files[i])), before[size_t(i)]) << files[i].toStdString();
        EXPECT_EQ(readFile(ini), iniBefore);
        const auto loaded = load();
        expectSameSeries(*first, *loaded, 0, "after the failed save");
    }
}

// A project whose sizes, counts or side files do not fit together is refused
// with a message; nothing is allocated for claimed sizes and no file is changed.
TEST_F(ProjectTest, DamagedProjectsAreRefusedWithAMessage)
{
    const PreviewModeScope fullSize(false);
    const auto original = bracketSeries();
    const struct {
        const char* damage;
        const char* message;
    } cases[] = {{"width 20000 x 20000", "passt nicht zum Projekt"},
                 {"width 70000 x 70000", "Bildgröße"},
                 {"width that wraps", "Bildgröße"},
                 {"height that wraps", "Bildgröße"},
                 {"negative height", "Bildgröße"},
                 {"preview larger", "Bildgröße"},
                 {"size not a number", "beschädigt"},
                 {"truncated picture", "Dateifehler:"},
                 {"missing weight map", "Dateifehler:"},
                 {"truncated compressed picture", "Dateifehler:"},
                 {"garbled compressed weights", "Dateifehler:"}};
    for (const auto& c : cases) {
        const std::string damage = c.damage;
        VX_UI_SetBufferCompressionMode(damage.find("compressed") != std::string::npos ? 1 : 0);
        g_saveMode = 1;
        save(*original);
        const QString picture = QDir(data).filePath("CMap0001.dat");
        const QString weights = QDir(data).filePath("MWMap0002.dat");
        if (damage == "width 20000 x 20000") {
            setKey("ExposureSeries/Width", 20000);
            setKey("ExposureSeries/Height", 20000);
        } else if (damage == "width 70000 x 70000") {
            setKey("ExposureSeries/Width", 70000);
            setKey("ExposureSeries/Height", 70000);
        } else if (damage == "width that wraps") {
            // 2^62 + 480 times 236 is 59 * 2^64 + 480 * 236: in 64 bits the picture's own pixel count.
            setKey("ExposureSeries/Width", (qint64(1) << 62) + 480);
        } else if (damage == "height that wraps") {
            setKey("ExposureSeries/Height", (qint64(1) << 59) + 236);
        } else if (damage == "negative height") {
            setKey("ExposureSeries/Height", -236);
        } else if (damage == "preview larger") {
            setKey("ExposureSeries/WidthPrev", 4800);
        } else if (damage == "size not a number") {
            setKey("ExposureSeries/Size", "three");
        } else if (damage == "truncated picture" || damage == "truncated compressed picture") {
            QByteArray bytes = readFile(picture);
            bytes.chop(bytes.size() / 3);
            writeFile(dir, "project.data/CMap0001.dat", bytes);
        } else if (damage == "missing weight map") {
            QFile::remove(weights);
        } else {
            QByteArray bytes = readFile(weights);
            for (int i = 8; i < bytes.size(); i += 5)
                bytes[i] = char(bytes[i] ^ 0x33);
            writeFile(dir, "project.data/MWMap0002.dat", bytes);
        }
        const QByteArray pictureBefore = QFile::exists(picture) ? readFile(picture) : QByteArray();

        MessageRecorder messages;
        const auto loaded = load();
        EXPECT_TRUE(loaded->m_vecExposures.empty()) << damage;
        EXPECT_EQ(loaded->m_pMaster, nullptr) << damage;
        EXPECT_TRUE(posted(messages, 10, 2, QString::fromUtf8(c.message))) << damage;
        EXPECT_TRUE(posted(messages, 10, 2, QStringLiteral("Projekt could not be loaded"))) << damage;
        EXPECT_FALSE(posted(messages, 10, 0, QStringLiteral("Projekt geladen"))) << damage;
        EXPECT_EQ(QFile::exists(picture) ? readFile(picture) : QByteArray(), pictureBefore) << damage;
    }
}

// A project of a few kilobytes, thirty exposures whose side files are five
// bytes each with a packed length as large as a side file may claim, is
// refused before any memory is taken for the pictures: the child that reads
// it may take no more than 2 GiB above what it holds.
TEST_F(ProjectTest, TinySideFilesClaimingHugePicturesAreRefusedUpFront)
{
    const uint32_t w = 29000, h = 24000; // 6 bytes a pixel just below 4 GiB
    setKey("ExposureSeries/Size", 30);
    setKey("ExposureSeries/Width", w);
    setKey("ExposureSeries/Height", h);
    setKey("ExposureSeries/WidthPrev", 1000);
    setKey("ExposureSeries/HeightPrev", 800);
    setKey("ExposureSeries/Compression", 1);
    ASSERT_TRUE(QDir().mkpath(data));
    const auto packed = [](uint64_t bytes) {
        QByteArray b(5, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char((bytes >> (24 - 8 * i)) & 0xff);
        return b;
    };
    for (int i = 0; i < 30; ++i) {
        writeFile(dir, QString::asprintf("project.data/CMap%04i.dat", i), packed(uint64_t(w) * h * 6));
        writeFile(dir, QString::asprintf("project.data/MWMap%04i.dat", i), packed(uint64_t(w) * h * 2));
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            limitAddressSpace(uint64_t(2) << 30);
            MessageRecorder messages;
            const auto loaded = load();
            const bool refused = loaded->m_vecExposures.empty() &&
                                 posted(messages, 10, 2, QStringLiteral("passt nicht zum Projekt: CMap0000.dat"));
            std::fprintf(stderr, refused ? "refused\n" : "not refused\n");
            std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "refused");
}

// A side file that is a FIFO (no writer: an open would wait for ever) is
// refused as not matching the project, in both storage modes, and the load
// ends at once.
TEST_F(ProjectTest, SideFilesThatAreFifosAreRefused)
{
    const PreviewModeScope fullSize(false);
    const auto original = bracketSeries();
    for (int compression : {0, 1})
        for (const char* name : {"CMap0001.dat", "MWMap0002.dat"}) {
            const std::string what = std::string(name) + " compression " + std::to_string(compression);
            VX_UI_SetBufferCompressionMode(compression);
            save(*original);
            const QString path = QDir(data).filePath(QString::fromLatin1(name));
            ASSERT_TRUE(QFile::remove(path)) << what;
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << what;

            MessageRecorder messages;
            const auto loaded = load();
            EXPECT_TRUE(loaded->m_vecExposures.empty()) << what;
            EXPECT_TRUE(
                posted(messages, 10, 2,
                       QStringLiteral("Eine Datei fehlt oder passt nicht zum Projekt: ") + QString::fromLatin1(name)))
                << what;
            EXPECT_FALSE(posted(messages, 10, 0, QStringLiteral("Projekt geladen"))) << what;
            ASSERT_TRUE(QFile::remove(path)) << what;
        }
}

// Saving over a project of more exposures removes the side files of the
// slots no longer used; a synthetic exposure has a weight map file only and
// gets its picture back from the master.
TEST_F(ProjectTest, SlotsAndSyntheticExposures)
{
    const PreviewModeScope fullSize(false);
    VX_UI_SetBufferCompressionMode(0);
    auto five = std::make_unique<CExposureSeries>();
    for (int i = 0; i < 5; ++i)
        five->AddExposure(makeExposure(40, 30, 20, 15, uint32_t(i)));
    five->SetMaster(five->m_vecExposures[2]);
    save(*five);
    EXPECT_EQ(sideFiles().size(), 10);

    auto three = std::make_unique<CExposureSeries>();
    for (int i = 0; i < 2; ++i)
        three->AddExposure(makeExposure(40, 30, 20, 15, uint32_t(10 + i)));
    three->SetMaster(three->m_vecExposures[1]);
    ASSERT_FALSE(three->AddSynthetic(nullptr, 0.8f, true, false));
    ASSERT_EQ(three->m_vecExposures.size(), 3u);
    CExposure* synthetic = three->m_vecExposures[2];
    ASSERT_TRUE(synthetic->m_bSynthetic);
    synthetic->m_pManualWeightmap[5] = -321;
    save(*three);
    EXPECT_EQ(sideFiles(),
              QStringList({"CMap0000.dat", "CMap0001.dat", "MWMap0000.dat", "MWMap0001.dat", "MWMap0002.dat"}));

    const auto loaded = load();
    ASSERT_EQ(loaded->m_vecExposures.size(), 3u);
    const CExposure* back = loaded->m_vecExposures[2];
    EXPECT_TRUE(back->m_bSynthetic);
    EXPECT_EQ(back->m_fExposureValue, 0.8f);
    EXPECT_EQ(back->m_pManualWeightmap[5], -321);
    EXPECT_EQ(std::memcmp(back->m_pBuffer, synthetic->m_pBuffer, size_t(40) * 30 * 6), 0)
        << "the synthetic picture is made again from the master";
}

// Keys of older or edited projects: more than 30 exposures load 30, missing
// dark and flat keys read as false, the scaling factor goes to the engine.
TEST_F(ProjectTest, KeysOfEditedProjects)
{
    VX_UI_SetBufferCompressionMode(1);
    auto full = std::make_unique<CExposureSeries>();
    for (int i = 0; i < 30; ++i) {
        CExposure* e = makeExposure(24, 16, 12, 8, uint32_t(i));
        e->m_bDark = e->m_bFlat = true;
        full->AddExposure(e);
    }
    full->SetMaster(full->m_vecExposures[0]);
    VX_UI_SetPreviewScalingFactor(0.5f);
    save(*full);
    {
        QSettings settings(ini, QSettings::IniFormat);
        EXPECT_EQ(settings.value("ExposureSeries/Size").toInt(), 30);
        EXPECT_EQ(settings.value("Exposure0029/FileName").toString(), full->m_vecExposures[29]->m_strFileName);
        EXPECT_FLOAT_EQ(settings.value("ExposureSeries/ScalingFactor").toFloat(), 0.5f);
    }
    setKey("ExposureSeries/Size", 35);
    setKey("ExposureSeries/ScalingFactor", 0.25f);
    for (int i = 0; i < 30; ++i) {
        setKey(QString::asprintf("Exposure%04i/Dark", i), QVariant());
        setKey(QString::asprintf("Exposure%04i/Flat", i), QVariant());
    }
    const auto loaded = load();
    ASSERT_EQ(loaded->m_vecExposures.size(), 30u);
    for (const CExposure* e : loaded->m_vecExposures) {
        EXPECT_FALSE(e->m_bDark);
        EXPECT_FALSE(e->m_bFlat);
    }
    EXPECT_EQ(loaded->m_pMaster, loaded->m_vecExposures[0]);
    EXPECT_FLOAT_EQ(VX_UI_GetPreviewScalingFactor(), 0.25f);
    EXPECT_EQ(loaded->GetFileName(-4), loaded->m_vecExposures[0]->m_strFileName);
    EXPECT_EQ(loaded->GetFileName(99), loaded->m_vecExposures[29]->m_strFileName);
    EXPECT_EQ(CExposureSeries().GetFileName(0), QString());
}

// The raw buffer file functions report success: false for a folder that does
// not exist, a missing file or one too short for the buffer (left untouched).
TEST_F(ProjectTest, BufferFiles)
{
    for (int compression = 0; compression < 2; ++compression) {
        VX_UI_SetBufferCompressionMode(compression);
        std::vector<char> out(600), in(600, 'x');
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = char(i * 13);
        const QString path = dir.filePath("buffer.dat");
        EXPECT_FALSE(CExposureSeries::SaveDataBuffer(out.data(), 600, dir.filePath("no/such/folder/b.dat")));
        ASSERT_TRUE(CExposureSeries::SaveDataBuffer(out.data(), 600, path));
        EXPECT_FALSE(CExposureSeries::LoadDataBuffer(in.data(), 601, path));
        EXPECT_EQ(in, std::vector<char>(600, 'x'));
        EXPECT_FALSE(CExposureSeries::LoadDataBuffer(in.data(), 600, dir.filePath("none.dat")));
        EXPECT_TRUE(CExposureSeries::LoadDataBuffer(in.data(), 600, path));
        EXPECT_EQ(in, out);
    }
}

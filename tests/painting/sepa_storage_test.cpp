// The editor's folder in a project: its settings and buffer files, a round
// trip, older and newer versions, a save stopped half-way, and forged input.
#include "sepa_editor_fixture.h"

#include "VX_settings.h"
#include "writefaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
using namespace sepatest;

const D kMask3(D::eTYPE_STANDARD, 3u);

class SePaStorage : public SePaEditorFixture
{
protected:
    void SetUp() override
    {
        SePaEditorFixture::SetUp();
        ASSERT_TRUE(m_Dir.isValid());
        m_iOldMode = VX_UI_GetBufferCompressionMode();
        m_strData = m_Dir.path();
    }
    void TearDown() override
    {
        CSelectivePainter::sm_fnSaveStep = nullptr;
        VX_UI_SetBufferCompressionMode(m_iOldMode);
        SePaEditorFixture::TearDown();
    }
    // Standard mask 3 painted with a ramp, switched on at `intensity`, the editor closed again.
    void PaintAndClose(float intensity = 0.7f, unsigned short seed = 1)
    {
        Open();
        SelectMask(kMask3);
        CSePa_MaskBuffer& mask = Masks()->AccessMaskBuffer(kMask3);
        for (size_t i = 0; i < size_t(kW) * kH; ++i)
            mask.GetData()[i] = static_cast<unsigned short>(i * 7 + seed);
        SSePa_MaskBufferParam& p = Masks()->GetBufferParam(kMask3);
        p.bOccupied = true;
        p.bActive = true;
        p.fIntensityRel = intensity;
        m_pEditor->hide();
        m_pEditor->Exit();
    }
    void Save(CSelectivePainter& editor, QString const& data)
    {
        QSettings project(data + QStringLiteral("/project.ini"), QSettings::IniFormat);
        editor.SaveProject(project, data);
    }
    void Load(CSelectivePainter& editor, QString const& data)
    {
        QSettings project(data + QStringLiteral("/project.ini"), QSettings::IniFormat);
        editor.LoadProject(project, data);
    }
    QString Folder() const { return m_strData + QStringLiteral("/SelectivePainter"); }
    QString Ini() const { return Folder() + QStringLiteral("/SelectivePainter.ini"); }
    // A second editor over the same picture, as after a restart.
    std::unique_ptr<CSelectivePainter> Fresh()
    {
        auto editor = std::make_unique<CSelectivePainter>(nullptr);
        editor->SetImageSources([this] { return Source(); },
                                [this] { return Helper::SImageMetric(m_Hdr.data(), Helper::CSize(kW, kH)); });
        return editor;
    }
    // A folder written by hand: settings from `fill`, no buffer files.
    void WriteFolder(std::function<void(QSettings&)> const& fill)
    {
        QDir().mkpath(Folder());
        QSettings s(Ini(), QSettings::IniFormat);
        fill(s);
    }
    // The project's file states a series of one exposure at `size`; with `sideFiles` its data folder
    // holds the side files that bear that size out.
    void WriteSeries(QSize const& size, bool sideFiles)
    {
        {
            QSettings project(m_strData + QStringLiteral("/project.ini"), QSettings::IniFormat);
            project.setValue(QStringLiteral("ExposureSeries/Size"), 1);
            project.setValue(QStringLiteral("ExposureSeries/Width"), size.width());
            project.setValue(QStringLiteral("ExposureSeries/Height"), size.height());
            project.setValue(QStringLiteral("ExposureSeries/WidthPrev"), size.width() / 2);
            project.setValue(QStringLiteral("ExposureSeries/HeightPrev"), size.height() / 2);
            project.setValue(QStringLiteral("ExposureSeries/Compression"), 0);
        }
        if (!sideFiles)
            return;
        const qint64 pixels = qint64(size.width()) * size.height();
        for (auto const& [name, bytes] :
             {std::pair{"CMap0000.dat", pixels * 6}, std::pair{"MWMap0000.dat", pixels * 2}}) {
            QFile file(m_strData + QLatin1Char('/') + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(bytes));
        }
    }
    // The masks and pictures that hold memory.
    static int Buffers(CSelectivePainter& editor)
    {
        int n = 0;
        for (auto [type, count] : {std::pair{D::eTYPE_STANDARD, 14}, std::pair{D::eTYPE_COMPOSITE, 4},
                                   std::pair{D::eTYPE_TEXTURE, 16}, std::pair{D::eTYPE_3D, 1}})
            for (int i = 0; i < count; ++i)
                if (CSePa_MaskBuffer* b = editor.GetMaskContainer()->SlotBuffer(type, unsigned(i)); b && b->HasMemory())
                    ++n;
        for (unsigned int i = 0; i < 4; ++i)
            n += editor.GetImageContainer()->AccessCompositeImageBuffer(i).HasMemory() ? 1 : 0;
        return n;
    }
    // The bytes of the plain files under `folder`.
    static qint64 TreeBytes(QString const& folder)
    {
        qint64 bytes = 0;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            bytes += it.fileInfo().size();
        }
        return bytes;
    }
    // A file of `bytes` that takes next to no room on the disk.
    static bool Sparse(QString const& path, qint64 bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(bytes);
    }
    // Runs `fn` with the temporary folder of the program redirected to `folder`.
    template <typename F> static void WithTemporaryFolder(QString const& folder, F const& fn)
    {
        const QByteArray old = qgetenv("TMPDIR");
        qputenv("TMPDIR", folder.toLocal8Bit());
        fn();
        if (old.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", old);
    }

    bool SameMask(CSelectivePainter& editor, unsigned short seed = 1)
    {
        CSePa_MaskBuffer& mask = editor.GetMaskContainer()->AccessMaskBuffer(kMask3);
        if (!mask.HasMemory() || mask.GetSize() != Helper::CSize(kW, kH))
            return false;
        for (size_t i = 0; i < size_t(kW) * kH; ++i)
            if (mask.GetData()[i] != static_cast<unsigned short>(i * 7 + seed))
                return false;
        return true;
    }

    QTemporaryDir m_Dir;
    QString m_strData;
    int m_iOldMode = 1;
};

TEST_F(SePaStorage, FolderLayoutWithRawAndCompressedFiles)
{
    for (int mode : {0, 1}) {
        VX_UI_SetBufferCompressionMode(mode);
        PaintAndClose();
        Save(*m_pEditor, m_strData);
        QSettings s(Ini(), QSettings::IniFormat);
        EXPECT_EQ(s.value(QStringLiteral("VersionMajor")).toInt(), 2);
        EXPECT_EQ(s.value(QStringLiteral("VersionMinor")).toInt(), 0);
        EXPECT_EQ(s.value(QStringLiteral("BufferCompression")).toInt(), mode);
        EXPECT_EQ(s.value(QStringLiteral("MaskResolution")).toSize(), QSize(kW, kH));
        EXPECT_EQ(s.value(QStringLiteral("CompositeImageResolution")).toSize(), QSize(kW, kH));
        const QStringList groups = s.childGroups();
        for (int i : {1, 2, 3, 4, 6, 8, 9, 10, 11}) {
            const QString g = QStringLiteral("Mask_Standard_%1").arg(i, 2, 10, QLatin1Char('0'));
            EXPECT_TRUE(groups.contains(g)) << qPrintable(g);
            EXPECT_EQ(s.value(g + QStringLiteral("/bOccupied")).toBool(), i == 3) << qPrintable(g);
        }
        EXPECT_FALSE(groups.contains(QStringLiteral("Mask_Standard_05")));
        for (QString const& g : groups)
            EXPECT_FALSE(g.startsWith(QStringLiteral("Type_Standard"))) << qPrintable(g);

        QFile file(Folder() + QStringLiteral("/StandardMask03.dat"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << mode;
        const QByteArray bytes = file.readAll();
        const QByteArray raw = mode ? qUncompress(bytes) : bytes;
        ASSERT_EQ(raw.size(), kW * kH * 2) << mode;
        if (mode) {
            const auto* head = reinterpret_cast<const unsigned char*>(bytes.constData());
            EXPECT_EQ((head[0] << 24) | (head[1] << 16) | (head[2] << 8) | head[3], kW * kH * 2);
        }
        EXPECT_EQ(reinterpret_cast<const unsigned short*>(raw.constData())[kW + 1],
                  static_cast<unsigned short>((kW + 1) * 7 + 1));
        EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/StandardMask02.dat")));
        EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral(".saving")));
        EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral(".replaced")));
    }
}

TEST_F(SePaStorage, RoundTripIntoAFreshEditor)
{
    for (int mode : {0, 1}) {
        VX_UI_SetBufferCompressionMode(mode);
        PaintAndClose(0.3f);
        Panel()->GetPaintParam(kMask3).SetSoftnessRel(0.2f);
        m_pEditor->GetImageContainer()->AccessCompositeImageBuffer(1).GetData()[5] = 4321;
        m_pEditor->GetImageContainer()->AccessCompositeImageBuffer(1).m_pParam->bOccupied = true;
        Save(*m_pEditor, m_strData);

        auto loaded = Fresh();
        Load(*loaded, m_strData);
        EXPECT_TRUE(SameMask(*loaded)) << mode;
        SSePa_MaskBufferParam const& p = loaded->GetMaskContainer()->GetBufferParam(kMask3);
        EXPECT_TRUE(p.bOccupied);
        EXPECT_TRUE(p.bActive);
        EXPECT_FLOAT_EQ(p.fIntensityRel, 0.3f);
        EXPECT_FLOAT_EQ(loaded->GetPaintControls()->GetPaintParam(kMask3).m_fSoftnessRel, 0.2f);
        EXPECT_EQ(loaded->GetImageContainer()->AccessCompositeImageBuffer(1).GetData()[5], 4321);
        // The pipeline sees the loaded masks at once.
        SSePa_Data const& d = *loaded->GetData();
        EXPECT_EQ(d.iMaskWidth, kW);
        EXPECT_EQ(d.iStandardActive[3], 1);
        EXPECT_EQ(d.pStandardMask[3], loaded->GetMaskContainer()->AccessMaskBuffer(kMask3).GetData());
    }
}

TEST_F(SePaStorage, AnEmptiedMaskLosesItsFile)
{
    PaintAndClose();
    Save(*m_pEditor, m_strData);
    ASSERT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/StandardMask03.dat")));
    Masks()->GetBufferParam(kMask3).bOccupied = false;
    Save(*m_pEditor, m_strData);
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/StandardMask03.dat")));
}

// Written before the mode was stored: the file's length tells raw from compressed.
TEST_F(SePaStorage, WithoutTheModeTheLengthDecides)
{
    for (int written : {0, 1}) {
        VX_UI_SetBufferCompressionMode(written);
        PaintAndClose();
        Save(*m_pEditor, m_strData);
        {
            QSettings s(Ini(), QSettings::IniFormat);
            s.remove(QStringLiteral("BufferCompression"));
        }
        VX_UI_SetBufferCompressionMode(1 - written);
        auto loaded = Fresh();
        Load(*loaded, m_strData);
        EXPECT_TRUE(SameMask(*loaded)) << written;
        EXPECT_EQ(VX_UI_GetBufferCompressionMode(), 1 - written) << "the switch is the user's again";
    }
}

TEST_F(SePaStorage, VersionOneKeepsTheSwitchInTheTypeGroup)
{
    WriteFolder([](QSettings& s) {
        s.setValue(QStringLiteral("VersionMajor"), 1);
        s.setValue(QStringLiteral("VersionMinor"), 0);
        s.setValue(QStringLiteral("MaskResolution"), QSize(kW, kH));
        s.setValue(QStringLiteral("Mask_Standard_02/bOccupied"), false);
        s.setValue(QStringLiteral("Type_Standard_02/bActive"), true);
        s.setValue(QStringLiteral("Type_Standard_02/fIntensityRel"), QVariant(0.25f));
        s.setValue(QStringLiteral("Type_Standard_02/iLayerFX"), 2);
    });
    Load(*m_pEditor, m_strData);
    SSePa_MaskBufferParam const& p = Masks()->GetBufferParam(D(D::eTYPE_STANDARD, 2u));
    EXPECT_FLOAT_EQ(p.fIntensityRel, 0.25f);
    EXPECT_TRUE(p.bActive);
    EXPECT_EQ(p.iLayerFX, 2);
    // Saved again, it is version 2.
    Save(*m_pEditor, m_strData);
    QSettings s(Ini(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("VersionMajor")).toInt(), 2);
    EXPECT_FLOAT_EQ(s.value(QStringLiteral("Mask_Standard_02/fIntensityRel")).toFloat(), 0.25f);
}

// A newer program's folder: nothing is loaded, the user is told, and a save keeps the folder. Its bytes
// are not copied at opening (nothing lands in the temporary folder, where a killed program would leave
// it): each save copies it from where it lies, into its own folder, whether the project is saved over
// itself or elsewhere; once saved elsewhere the project's copy is the one kept.
TEST_F(SePaStorage, UnknownVersionIsKeptUnread)
{
    WriteFolder([](QSettings& s) {
        s.setValue(QStringLiteral("VersionMajor"), 3);
        s.setValue(QStringLiteral("VersionMinor"), 1);
        s.setValue(QStringLiteral("MaskResolution"), QSize(kW, kH));
        s.setValue(QStringLiteral("FutureKey"), 42);
    });
    QFile extra(Folder() + QStringLiteral("/StandardMask03.dat"));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.write("future data");
    extra.close();
    QTemporaryDir temporary;
    WithTemporaryFolder(temporary.path(), [&] {
        CBoxAnswerer boxes;
        Load(*m_pEditor, m_strData);
        EXPECT_EQ(boxes.Boxes(), 1);
        EXPECT_TRUE(boxes.Last().contains(QStringLiteral("V3.1")));
    });
    EXPECT_TRUE(QDir(temporary.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_FALSE(Masks()->IsCreated());
    const auto kept = [](QString const& data) {
        QSettings s(data + QStringLiteral("/SelectivePainter/SelectivePainter.ini"), QSettings::IniFormat);
        QFile mask(data + QStringLiteral("/SelectivePainter/StandardMask03.dat"));
        return s.value(QStringLiteral("VersionMajor")).toInt() == 3 &&
               s.value(QStringLiteral("FutureKey")).toInt() == 42 && mask.open(QIODevice::ReadOnly) &&
               mask.readAll() == "future data";
    };
    QTemporaryDir other;
    Save(*m_pEditor, other.path());
    EXPECT_TRUE(kept(other.path()));
    EXPECT_TRUE(kept(m_strData)) << "the folder it was loaded from is left as it was";
    Save(*m_pEditor, m_strData);
    EXPECT_TRUE(kept(m_strData)) << "saved over itself";
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral(".saving")));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral(".replaced")));
    // The project now lives in the other folder; the one it was loaded from may go.
    Save(*m_pEditor, other.path());
    m_pEditor->ProjectSaved(other.path());
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    QTemporaryDir third;
    IProject::s_bSaveFailed = false;
    Save(*m_pEditor, third.path());
    EXPECT_FALSE(IProject::SaveFailed());
    EXPECT_TRUE(kept(third.path()));
    // Once the user paints (a new project's masks), the ordinary folder is written.
    m_pEditor->Clear();
    PaintAndClose();
    Save(*m_pEditor, other.path());
    QSettings again(other.path() + QStringLiteral("/SelectivePainter/SelectivePainter.ini"), QSettings::IniFormat);
    EXPECT_EQ(again.value(QStringLiteral("VersionMajor")).toInt(), 2);
}

// A kept folder's copy counts only when its bytes are on the disk: whichever
// write or sync of the copy fails, the save says so.
TEST_F(SePaStorage, KeptFolderCopyThatFailsFailsTheSave)
{
    if (!WriteFaults::Available())
        GTEST_SKIP() << "the failing writes are not built into this program";
    WriteFolder([](QSettings& s) {
        s.setValue(QStringLiteral("VersionMajor"), 3);
        s.setValue(QStringLiteral("VersionMinor"), 1);
        s.setValue(QStringLiteral("MaskResolution"), QSize(kW, kH));
    });
    QFile extra(Folder() + QStringLiteral("/StandardMask03.dat"));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.write("future data");
    extra.close();
    {
        CBoxAnswerer boxes;
        Load(*m_pEditor, m_strData);
    }
    QTemporaryDir target;
    const QString copying = target.path() + QStringLiteral("/SelectivePainter.saving");
    int calls = 0;
    {
        const WriteFaults::CArmed armed(copying, WriteFaults::EMode::Count);
        IProject::s_bSaveFailed = false;
        Save(*m_pEditor, target.path());
        calls = WriteFaults::Counted();
        ASSERT_FALSE(IProject::SaveFailed());
    }
    const QStringList names = WriteFaults::Calls();
    ASSERT_TRUE(names.filter(QStringLiteral("fsync")).size() >= 2) << names.join(QLatin1Char('\n')).toStdString();
    for (int k = 1; k <= calls; ++k) {
        QTemporaryDir again;
        IProject::s_bSaveFailed = false;
        {
            CBoxAnswerer boxes;
            const WriteFaults::CArmed armed(again.path() + QStringLiteral("/SelectivePainter.saving"),
                                            WriteFaults::EMode::FailOne, k);
            Save(*m_pEditor, again.path());
        }
        EXPECT_TRUE(IProject::SaveFailed()) << names.value(k - 1).toStdString();
    }
}

// What a kept folder may hold is bounded by what a painting folder of the picture can: a folder with a
// sparse file of 4 GiB is not kept (the user is told at opening) and a save writes next to nothing of it;
// one that grows beyond the bound after opening fails the save, which says so and changes nothing.
TEST_F(SePaStorage, KeptFolderIsBoundedByThePicture)
{
    constexpr qint64 kHuge = qint64(4) << 30;
    WriteFolder([](QSettings& s) { s.setValue(QStringLiteral("VersionMajor"), 3); });
    ASSERT_TRUE(Sparse(Folder() + QStringLiteral("/Huge.dat"), kHuge));
    QTemporaryDir temporary;
    WithTemporaryFolder(temporary.path(), [&] {
        CBoxAnswerer boxes;
        Load(*m_pEditor, m_strData);
        EXPECT_EQ(boxes.Boxes(), 1);
        EXPECT_TRUE(boxes.Last().contains(QStringLiteral("4096 MB"))) << qPrintable(boxes.Last());
    });
    EXPECT_EQ(TreeBytes(temporary.path()), 0);
    QTemporaryDir other;
    IProject::s_bSaveFailed = false;
    Save(*m_pEditor, other.path());
    EXPECT_FALSE(IProject::SaveFailed());
    EXPECT_FALSE(QFileInfo::exists(other.path() + QStringLiteral("/SelectivePainter/Huge.dat")));
    EXPECT_LT(TreeBytes(other.path()), qint64(1) << 20);

    // Kept at opening, grown since.
    ASSERT_TRUE(QFile::remove(Folder() + QStringLiteral("/Huge.dat")));
    {
        CBoxAnswerer boxes;
        Load(*m_pEditor, m_strData);
        EXPECT_EQ(boxes.Boxes(), 1);
    }
    ASSERT_TRUE(Sparse(Folder() + QStringLiteral("/Huge.dat"), kHuge));
    for (QString const& data : {QString(other.path()), m_strData}) {
        CBoxAnswerer boxes;
        const qint64 before = TreeBytes(data);
        IProject::s_bSaveFailed = false;
        Save(*m_pEditor, data);
        EXPECT_TRUE(IProject::SaveFailed());
        EXPECT_EQ(boxes.Boxes(), 1);
        EXPECT_TRUE(boxes.Last().contains(QStringLiteral("MB"))) << qPrintable(boxes.Last());
        EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/SelectivePainter.saving")));
        EXPECT_EQ(TreeBytes(data), before) << "nothing written, nothing replaced";
    }
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/Huge.dat")));
}

// A kept folder is bounded by its entries too: an unknown version's folder of
// hundreds of empty folders (a painting folder holds its settings and at most
// 39 buffer files) is not kept, and the user is told; one that grows beyond
// the bound after opening fails the save, which says so and writes nothing.
TEST_F(SePaStorage, KeptFolderIsBoundedByItsEntries)
{
    const auto addFolders = [this](int count) {
        for (int i = 0; i < count; ++i)
            if (!QDir().mkpath(Folder() + QStringLiteral("/empty/%1").arg(i)))
                return false;
        return true;
    };
    const auto entries = [](QString const& folder) {
        int n = 0;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++n;
        }
        return n;
    };
    WriteFolder([](QSettings& s) { s.setValue(QStringLiteral("VersionMajor"), 3); });
    ASSERT_TRUE(addFolders(400));
    {
        CBoxAnswerer boxes;
        Load(*m_pEditor, m_strData);
        EXPECT_EQ(boxes.Boxes(), 1);
        EXPECT_TRUE(boxes.Last().contains(QStringLiteral("256"))) << qPrintable(boxes.Last());
        EXPECT_FALSE(boxes.Last().contains(QStringLiteral("bleiben beim Speichern des Projekts erhalten")))
            << qPrintable(boxes.Last());
    }
    QTemporaryDir other;
    IProject::s_bSaveFailed = false;
    Save(*m_pEditor, other.path());
    EXPECT_FALSE(IProject::SaveFailed());
    EXPECT_LT(entries(other.path()), 10);

    // Kept at opening, grown since.
    ASSERT_TRUE(QDir(Folder() + QStringLiteral("/empty")).removeRecursively());
    {
        CBoxAnswerer boxes;
        Load(*m_pEditor, m_strData);
        EXPECT_EQ(boxes.Boxes(), 1);
        EXPECT_TRUE(boxes.Last().contains(QStringLiteral("bleiben beim Speichern des Projekts erhalten")));
    }
    ASSERT_TRUE(addFolders(400));
    const int before = entries(other.path());
    CBoxAnswerer boxes;
    IProject::s_bSaveFailed = false;
    Save(*m_pEditor, other.path());
    EXPECT_TRUE(IProject::SaveFailed());
    EXPECT_EQ(boxes.Boxes(), 1);
    EXPECT_TRUE(boxes.Last().contains(QStringLiteral("256"))) << qPrintable(boxes.Last());
    EXPECT_FALSE(QFileInfo::exists(other.path() + QStringLiteral("/SelectivePainter.saving")));
    EXPECT_EQ(entries(other.path()), before) << "nothing written, nothing replaced";
}

// A kept folder is copied without its links, FIFOs and other special files:
// the box that says it is kept names them, a few at most, and counts them.
TEST_F(SePaStorage, KeptFolderNamesWhatItLeavesOut)
{
    const struct {
        const char* what;
        int links, fifos;
    } cases[] = {{"a link and a FIFO", 1, 1}, {"twelve links", 12, 0}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Folder()).removeRecursively();
        WriteFolder([](QSettings& s) { s.setValue(QStringLiteral("VersionMajor"), 4); });
        for (int i = 0; i < c.links; ++i)
            ASSERT_TRUE(QFile::link(Ini(), Folder() + QStringLiteral("/link%1.dat").arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/more")));
        for (int i = 0; i < c.fifos; ++i)
            ASSERT_EQ(::mkfifo(QFile::encodeName(Folder() + QStringLiteral("/more/pipe%1").arg(i)).constData(), 0600),
                      0);
        m_pEditor->Clear();
        CBoxAnswerer boxes;
        Load(*m_pEditor, m_strData);
        ASSERT_EQ(boxes.Boxes(), 1);
        const QString text = boxes.Last();
        EXPECT_TRUE(text.contains(QStringLiteral("bleiben beim Speichern des Projekts erhalten"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral(" %1 ").arg(c.links + c.fifos))) << qPrintable(text);
        EXPECT_EQ(text.contains(QDir::toNativeSeparators(QStringLiteral("more/pipe0"))), c.fifos > 0)
            << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("link00.dat"))) << qPrintable(text);
        EXPECT_LE(text.count(QStringLiteral("link")), 3) << qPrintable(text);
    }
}

// The settings file is read whole: one that is no regular file, or longer
// than a painting record can be, is not read; the painting is not loaded and
// the user is told which file it is.
TEST_F(SePaStorage, SettingsThatAreNoRegularFileOrTooLongAreNotRead)
{
    const struct {
        const char* what;
        std::function<bool(QString const&)> forge;
    } cases[] = {
        {"a record with a sparse tail of 5 MiB",
         [](QString const& ini) { return QFile::resize(ini, qint64(5) << 20); }},
        {"a FIFO",
         [](QString const& ini) {
             return QFile::remove(ini) && ::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0;
         }},
        {"a folder", [](QString const& ini) { return QFile::remove(ini) && QDir().mkpath(ini); }},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Folder()).removeRecursively();
        m_pEditor->Clear();
        PaintAndClose();
        Save(*m_pEditor, m_strData);
        ASSERT_TRUE(c.forge(Ini()));
        auto loaded = Fresh();
        CBoxAnswerer boxes;
        Load(*loaded, m_strData);
        EXPECT_EQ(boxes.Boxes(), 1);
        EXPECT_TRUE(boxes.Last().contains(QDir::toNativeSeparators(Ini()))) << qPrintable(boxes.Last());
        EXPECT_FALSE(loaded->GetMaskContainer()->IsCreated());
        EXPECT_FALSE(SameMask(*loaded));
    }
}

// A load makes buffers only for the entries it reads data for: occupied ones whose files fit; the
// box names the files that are not there. Opening the editor makes the others (empty masks,
// checkerboard pictures) and keeps what was read.
TEST_F(SePaStorage, OnlyEntriesWithDataGetBuffersUntilTheEditorOpens)
{
    const D lost(D::eTYPE_STANDARD, 4u);
    PaintAndClose();
    CSePa_ImageBuffer& picture = m_pEditor->GetImageContainer()->AccessCompositeImageBuffer(1);
    picture.GetData()[5] = 4321;
    picture.m_pParam->bOccupied = true;
    Save(*m_pEditor, m_strData);
    {
        // Entries whose files went missing.
        QSettings s(Ini(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Mask_Standard_04/bOccupied"), true);
        s.setValue(QStringLiteral("Image_Composite_02/bOccupied"), true);
    }
    auto loaded = Fresh();
    {
        CBoxAnswerer boxes;
        Load(*loaded, m_strData);
        EXPECT_EQ(boxes.Boxes(), 1);
        for (const char* name : {"/StandardMask04.dat", "/CompositeImage02.dat"})
            EXPECT_TRUE(boxes.Last().contains(QDir::toNativeSeparators(Folder() + QLatin1String(name)) +
                                              QStringLiteral(": Die Datei fehlt.")))
                << qPrintable(boxes.Last());
    }
    EXPECT_TRUE(loaded->GetMaskContainer()->IsCreated());
    EXPECT_TRUE(loaded->GetImageContainer()->IsCreated());
    EXPECT_EQ(Buffers(*loaded), 2) << "mask 3 and picture 1";
    EXPECT_TRUE(SameMask(*loaded));
    EXPECT_FALSE(loaded->GetMaskContainer()->GetBufferParam(lost).bOccupied);
    EXPECT_EQ(loaded->GetData()->pStandardMask[4], nullptr);

    ASSERT_TRUE(loaded->Init());
    EXPECT_TRUE(SameMask(*loaded)) << "what was read stays";
    EXPECT_EQ(loaded->GetImageContainer()->AccessCompositeImageBuffer(1).GetData()[5], 4321);
    EXPECT_EQ(loaded->GetImageContainer()->AccessCompositeImageBuffer(0).GetData()[0], 0x5858);
    CSePa_MaskBuffer const& empty = loaded->GetMaskContainer()->AccessMaskBuffer(lost);
    ASSERT_TRUE(empty.HasData());
    EXPECT_EQ(std::count(empty.GetData(), empty.GetData() + kW * kH, 0), kW * kH);
    EXPECT_TRUE(loaded->GetMaskContainer()->GetBufferParam(kMask3).bActive) << "records are kept";
    loaded->Exit();
}

// Wherever a save stops, the folder of the previous save still loads.
TEST_F(SePaStorage, AStoppedSaveLeavesTheOldFolderLoadable)
{
    PaintAndClose(0.4f, 1);
    Save(*m_pEditor, m_strData);
    PaintAndClose(0.9f, 2);
    for (const char* step : {"masks", "images", "settings"}) {
        CSelectivePainter::sm_fnSaveStep = [step](char const* at) {
            if (std::string(at) == step)
                throw std::runtime_error("stopped");
        };
        CBoxAnswerer boxes;
        Save(*m_pEditor, m_strData);
        EXPECT_EQ(boxes.Boxes(), 1) << step;
        EXPECT_TRUE(IProject::SaveFailed()) << step;
        EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral(".saving"))) << step;
        EXPECT_TRUE(SameMask(*m_pEditor, 2)) << "the masks stay after a failed save";
        auto loaded = Fresh();
        Load(*loaded, m_strData);
        EXPECT_TRUE(SameMask(*loaded, 1)) << step;
        EXPECT_FLOAT_EQ(loaded->GetMaskContainer()->GetBufferParam(kMask3).fIntensityRel, 0.4f) << step;
    }
    // Stopped between moving the old folder aside and moving the new one in.
    CSelectivePainter::sm_fnSaveStep = nullptr;
    ASSERT_TRUE(QDir().rename(Folder(), Folder() + QStringLiteral(".replaced")));
    auto loaded = Fresh();
    Load(*loaded, m_strData);
    EXPECT_TRUE(SameMask(*loaded, 1));
}

// The data folder's sync after the new folder took the old one's place
// fails: the masks are in place and the save is no failed one (the
// project's own sync of its data folder decides); the old folder goes.
TEST_F(SePaStorage, AFailedSyncAfterTheFolderIsInPlaceIsNoFailedSave)
{
    if (!WriteFaults::Available())
        GTEST_SKIP() << "the failing writes are not built into this program";
    PaintAndClose(0.4f, 1);
    Save(*m_pEditor, m_strData);
    PaintAndClose(0.9f, 2);
    // The writes beneath the folder that holds the data folder, so that the data folder's own sync counts too.
    const QString above = QFileInfo(m_strData).absolutePath();
    int k = 0;
    {
        const WriteFaults::CArmed counting(above, WriteFaults::EMode::Count);
        Save(*m_pEditor, m_strData);
        const QStringList calls = WriteFaults::Calls();
        k = int(calls.lastIndexOf(QStringLiteral("fsync ") + QFileInfo(m_strData).absoluteFilePath())) + 1;
        ASSERT_GT(k, 0) << calls.join(QLatin1Char('\n')).toStdString();
    }
    PaintAndClose(0.6f, 1);
    IProject::s_bSaveFailed = false;
    {
        CBoxAnswerer boxes;
        const WriteFaults::CArmed failing(above, WriteFaults::EMode::FailOne, k);
        Save(*m_pEditor, m_strData);
        ASSERT_EQ(WriteFaults::FirstFailed(), QStringLiteral("fsync ") + QFileInfo(m_strData).absoluteFilePath());
        EXPECT_EQ(boxes.Boxes(), 0);
    }
    EXPECT_FALSE(IProject::SaveFailed());
    for (const char* suffix : {".saving", ".replaced"})
        EXPECT_FALSE(QFileInfo::exists(Folder() + QLatin1String(suffix))) << suffix;
    auto loaded = Fresh();
    Load(*loaded, m_strData);
    EXPECT_TRUE(SameMask(*loaded, 1));
    EXPECT_FLOAT_EQ(loaded->GetMaskContainer()->GetBufferParam(kMask3).fIntensityRel, 0.6f);
}

// Forged or broken settings: defaults or nothing, never a huge allocation.
TEST_F(SePaStorage, ForgedResolutionsLoadNothing)
{
    const QVariant values[] = {QVariant(QSize(100000, 100000)), QVariant(QSize(-5, 10)),
                               QVariant(QStringLiteral("abc")), QVariant(QSize(40000, 40000)),
                               QVariant(QSize(65536, 2))};
    for (QVariant const& v : values) {
        QDir(Folder()).removeRecursively();
        WriteFolder([&v](QSettings& s) {
            s.setValue(QStringLiteral("VersionMajor"), 2);
            s.setValue(QStringLiteral("MaskResolution"), v);
            s.setValue(QStringLiteral("CompositeImageResolution"), v);
            s.setValue(QStringLiteral("Mask_Standard_03/bOccupied"), true);
        });
        {
            CBoxAnswerer boxes;
            Load(*m_pEditor, m_strData);
            EXPECT_EQ(boxes.Boxes(), 1) << qPrintable(v.toString());
        }
        EXPECT_FALSE(Masks()->IsCreated()) << qPrintable(v.toString());
        EXPECT_FALSE(m_pEditor->GetImageContainer()->IsCreated());
    }
}

// Stored resolutions are checked against the picture before any buffer is
// made: one that does not fit leaves its buffers out and is named in a
// message; the rest of the folder loads. The picture is the series' size from
// the project's file, else the editor's picture (kW x kH).
TEST_F(SePaStorage, ResolutionsThatDoNotFitThePictureAreDroppedAndNamed)
{
    struct SCase {
        const char* what;
        QSize masks, images;
        QSize series;   // stored in the project's file; invalid: none
        bool sideFiles; // the series' side files bear its size out
        bool picture;   // the editor has a picture
        bool masksLoad, imagesLoad;
    };
    const QSize invalid;
    const SCase cases[] = {
        {"masks wider", QSize(2 * kW, kH), QSize(kW, kH), invalid, false, true, false, true},
        {"pictures higher", QSize(kW, kH), QSize(kW, kH + 1), invalid, false, true, true, false},
        {"reduced masks", QSize(kW / 2, kH / 2), QSize(kW / 2, kH / 2), invalid, false, true, true, true},
        {"series size decides", QSize(300, 200), QSize(301, 200), QSize(300, 200), true, true, true, false},
        {"no picture at all", QSize(kW, kH), QSize(kW, kH), invalid, false, false, false, false},
        {"a record far larger than the series", QSize(4000, 3000), QSize(4000, 3000), QSize(600, 400), true, true,
         false, false},
        // A few bytes of project file claim the picture; nothing bears it out.
        {"a series size no side file bears out", QSize(2000, 1000), QSize(2000, 1000), QSize(2000, 1000), false, true,
         false, false},
    };
    for (SCase const& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_strData).removeRecursively();
        QDir().mkpath(m_strData);
        if (c.series.isValid())
            WriteSeries(c.series, c.sideFiles);
        WriteFolder([&c](QSettings& s) {
            s.setValue(QStringLiteral("VersionMajor"), 2);
            s.setValue(QStringLiteral("MaskResolution"), c.masks);
            s.setValue(QStringLiteral("CompositeImageResolution"), c.images);
            s.setValue(QStringLiteral("PaintParam_Standard_03/m_fOpacityRel"), 0.25f);
        });
        m_bNoPicture = !c.picture;
        {
            CBoxAnswerer boxes;
            Load(*m_pEditor, m_strData);
            const bool dropped = !c.masksLoad || !c.imagesLoad;
            EXPECT_EQ(boxes.Boxes(), dropped ? 1 : 0);
            if (dropped) {
                EXPECT_TRUE(boxes.Last().contains(QStringLiteral("SelectivePainter.ini")));
                EXPECT_EQ(boxes.Last().contains(QStringLiteral("MaskResolution")), !c.masksLoad);
                EXPECT_EQ(boxes.Last().contains(QStringLiteral("CompositeImageResolution")), !c.imagesLoad);
            }
        }
        m_bNoPicture = false;
        EXPECT_EQ(Masks()->IsCreated(), c.masksLoad);
        EXPECT_EQ(m_pEditor->GetImageContainer()->IsCreated(), c.imagesLoad);
        if (c.masksLoad) {
            EXPECT_EQ(Masks()->GetSize(), Helper::CSize(c.masks.width(), c.masks.height()));
        }
        // The brush settings load whatever happened to the buffers.
        EXPECT_FLOAT_EQ(Panel()->GetPaintParam(kMask3).m_fOpacityRel, 0.25f);
    }
}

// Buffer files that cannot fill their buffer exactly, or whose stream breaks while it
// is read: the file is left out (its mask empty, the rest of the project loads) and the
// box names it and says why. Never a huge allocation.
TEST_F(SePaStorage, BrokenBufferFilesAreNotRead)
{
    struct SCase {
        const char* name;
        int mode;
        std::function<QByteArray(QByteArray const&)> forge;
        const char* why;
    };
    const char* const kOtherSize = "nicht zur gespeicherten Größe 160 x 120";
    const SCase cases[] = {{"short raw", 0, [](QByteArray const& b) { return b.left(b.size() / 2); }, kOtherSize},
                           {"long raw", 0, [](QByteArray const& b) { return b + QByteArray(10, 'x'); }, kOtherSize},
                           {"lying length", 1,
                            [](QByteArray const& b) {
                                QByteArray f = b;
                                f[1] = char(0x7F); // claims far more than the mask holds
                                return f;
                            },
                            kOtherSize},
                           {"header only", 1, [](QByteArray const& b) { return b.left(3); }, "mit 3 Bytes"},
                           {"zlib bomb", 1,
                            [](QByteArray const& b) {
                                QByteArray bomb = qCompress(QByteArray(64 << 20, '\0'), 9);
                                bomb.replace(0, 4, b.left(4)); // the right length in front of a stream of 64 MB
                                return bomb;
                            },
                            "beschädigt"},
                           {"cut stream", 1, [](QByteArray const& b) { return b.left(b.size() / 2); }, "beschädigt"}};
    const QString file = Folder() + QStringLiteral("/StandardMask03.dat");
    for (SCase const& c : cases) {
        SCOPED_TRACE(c.name);
        VX_UI_SetBufferCompressionMode(c.mode);
        m_pEditor->Clear();
        PaintAndClose();
        m_pEditor->GetImageContainer()->AccessCompositeImageBuffer(1).GetData()[5] = 4321;
        m_pEditor->GetImageContainer()->AccessCompositeImageBuffer(1).m_pParam->bOccupied = true;
        Save(*m_pEditor, m_strData);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray forged = c.forge(f.readAll());
        f.resize(0);
        f.seek(0);
        f.write(forged);
        f.close();
        auto loaded = Fresh();
        CBoxAnswerer boxes;
        Load(*loaded, m_strData);
        EXPECT_EQ(boxes.Boxes(), 1);
        EXPECT_TRUE(boxes.Last().contains(QDir::toNativeSeparators(file) + QStringLiteral(": ")))
            << qPrintable(boxes.Last());
        EXPECT_TRUE(boxes.Last().contains(QString::fromUtf8(c.why))) << qPrintable(boxes.Last());
        EXPECT_FALSE(SameMask(*loaded));
        EXPECT_TRUE(loaded->GetMaskContainer()->IsCreated());
        EXPECT_FALSE(loaded->GetMaskContainer()->GetBufferParam(kMask3).bOccupied);
        EXPECT_TRUE(loaded->GetMaskContainer()->GetBufferParam(kMask3).bActive);
        CSePa_ImageBuffer const& picture = loaded->GetImageContainer()->AccessCompositeImageBuffer(1);
        EXPECT_TRUE(picture.HasData() && picture.GetData()[5] == 4321) << "the other files load";
    }
}

// A FIFO in the folder (an open would wait for a writer for ever) is never
// opened: in a folder of this program's version its buffer is left empty, the
// box names it and the rest loads; a folder of an unknown version is kept
// without it.
TEST_F(SePaStorage, FifosInTheFolderAreNeitherReadNorCopied)
{
    const auto makeFifo = [](QString const& path) {
        QFile::remove(path);
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    for (int mode : {0, 1}) {
        VX_UI_SetBufferCompressionMode(mode);
        m_pEditor->Clear();
        PaintAndClose();
        Save(*m_pEditor, m_strData);
        ASSERT_TRUE(makeFifo(Folder() + QStringLiteral("/StandardMask03.dat")));
        auto loaded = Fresh();
        CBoxAnswerer boxes;
        Load(*loaded, m_strData);
        EXPECT_EQ(boxes.Boxes(), 1) << mode;
        EXPECT_TRUE(boxes.Last().contains(QDir::toNativeSeparators(Folder() + QStringLiteral("/StandardMask03.dat")) +
                                          QStringLiteral(": Die Datei ist keine gewöhnliche Datei.")))
            << qPrintable(boxes.Last());
        EXPECT_TRUE(loaded->GetMaskContainer()->IsCreated()) << mode;
        EXPECT_FALSE(loaded->GetMaskContainer()->GetBufferParam(kMask3).bOccupied) << mode;
        EXPECT_FALSE(SameMask(*loaded)) << mode;
    }

    QDir(Folder()).removeRecursively();
    WriteFolder([](QSettings& s) {
        s.setValue(QStringLiteral("VersionMajor"), 9);
        s.setValue(QStringLiteral("VersionMinor"), 0);
    });
    QFile extra(Folder() + QStringLiteral("/StandardMask03.dat"));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.write("future data");
    extra.close();
    ASSERT_TRUE(makeFifo(Folder() + QStringLiteral("/StandardMask04.dat")));
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/more")));
    ASSERT_TRUE(makeFifo(Folder() + QStringLiteral("/more/pipe.dat")));
    m_pEditor->Clear();
    {
        CBoxAnswerer boxes;
        Load(*m_pEditor, m_strData);
        EXPECT_EQ(boxes.Boxes(), 1);
        EXPECT_TRUE(boxes.Last().contains(QStringLiteral("V9.0")));
    }
    QTemporaryDir other;
    Save(*m_pEditor, other.path());
    const QString saved = other.path() + QStringLiteral("/SelectivePainter");
    EXPECT_EQ(QSettings(saved + QStringLiteral("/SelectivePainter.ini"), QSettings::IniFormat)
                  .value(QStringLiteral("VersionMajor"))
                  .toInt(),
              9);
    QFile copied(saved + QStringLiteral("/StandardMask03.dat"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("future data"));
    EXPECT_FALSE(QFileInfo::exists(saved + QStringLiteral("/StandardMask04.dat")));
    EXPECT_FALSE(QFileInfo::exists(saved + QStringLiteral("/more/pipe.dat")));
}

// Runs `fn` as an ordinary user (when run as root) and gives the rights back;
// false when they cannot be dropped.
template <typename F> bool AsOrdinaryUser(F const& fn)
{
    if (::geteuid() != 0) {
        fn();
        return true;
    }
    constexpr uid_t kNobody = 65534;
    if (::setegid(kNobody) != 0)
        return false;
    if (::seteuid(kNobody) != 0) {
        EXPECT_EQ(::setegid(0), 0);
        return false;
    }
    fn();
    EXPECT_EQ(::seteuid(0), 0);
    EXPECT_EQ(::setegid(0), 0);
    return true;
}

// More ways a saved mask or picture is refused at opening: the box names the
// file (or the stored size) and why, and the rest of the painting loads.
TEST_F(SePaStorage, RefusedLayersAreNamedAndTheRestLoads)
{
    const QString mask = Folder() + QStringLiteral("/StandardMask03.dat");
    const QString picture = Folder() + QStringLiteral("/CompositeImage01.dat");
    const QString elsewhere = m_strData + QStringLiteral("/elsewhere");
    const auto fifo = [](QString const& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; };
    const auto replace = [](QString const& path, auto const& make) { return QFile::remove(path) && make(path); };
    const auto file = [](QString const& path) { return QDir::toNativeSeparators(path) + QStringLiteral(": "); };
    const QString notAFile = QStringLiteral("Die Datei ist keine gewöhnliche Datei.");
    struct SCase {
        const char* what;
        std::function<bool()> forge;
        QString line; // in the box
        bool maskLoads, pictureLoads;
        bool asUser = false; // the file is refused to an ordinary user only
    };
    const SCase cases[] = {
        {"a link to a FIFO",
         [&] { return fifo(elsewhere) && replace(mask, [&](QString const& p) { return QFile::link(elsewhere, p); }); },
         file(mask) + notAFile, false, true},
        {"a link to nothing",
         [&] {
             return replace(mask,
                            [&](QString const& p) { return QFile::link(elsewhere + QStringLiteral(".gone"), p); });
         },
         file(mask) + notAFile, false, true},
        {"a picture that is a FIFO", [&] { return replace(picture, fifo); }, file(picture) + notAFile, true, false},
        {"a picture that is a folder",
         [&] { return replace(picture, [](QString const& p) { return QDir().mkpath(p); }); }, file(picture) + notAFile,
         true, false},
        {"painted masks without their size",
         [&] {
             QSettings s(Ini(), QSettings::IniFormat);
             s.remove(QStringLiteral("MaskResolution"));
             return true;
         },
         QStringLiteral("MaskResolution: Die gespeicherte Größe fehlt."), false, true},
        {"a size larger than the picture",
         [&] {
             QSettings s(Ini(), QSettings::IniFormat);
             s.setValue(QStringLiteral("CompositeImageResolution"), QSize(kW + 1, kH));
             return true;
         },
         QStringLiteral(
             "CompositeImageResolution (161 x 120): Die gespeicherte Größe passt nicht zum Bild (160 x 120)."),
         true, false},
        // Last: a test that cannot drop its rights stops here.
        {"a file without rights", [&] { return ::chmod(QFile::encodeName(mask).constData(), 0) == 0; },
         file(mask) + QStringLiteral("Die Datei kann nicht gelesen werden."), false, true, true},
    };
    for (SCase const& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_strData).removeRecursively();
        QDir().mkpath(m_strData);
        m_pEditor->Clear();
        PaintAndClose();
        m_pEditor->GetImageContainer()->AccessCompositeImageBuffer(1).GetData()[5] = 4321;
        m_pEditor->GetImageContainer()->AccessCompositeImageBuffer(1).m_pParam->bOccupied = true;
        Save(*m_pEditor, m_strData);
        ASSERT_TRUE(c.forge());
        auto loaded = Fresh();
        CBoxAnswerer boxes;
        if (c.asUser) {
            // The ordinary user may walk the folders and read the rest.
            for (QString const& folder : {m_strData, Folder()})
                ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
            for (QString const& other : {Ini(), picture})
                ASSERT_EQ(::chmod(QFile::encodeName(other).constData(), 0644), 0);
            if (!AsOrdinaryUser([&] { Load(*loaded, m_strData); }))
                GTEST_SKIP() << "the rights cannot be dropped to the ordinary user 65534";
        } else {
            Load(*loaded, m_strData);
        }
        EXPECT_EQ(boxes.Boxes(), 1);
        EXPECT_TRUE(boxes.Last().startsWith(QDir::toNativeSeparators(Ini()) + QStringLiteral(": ")))
            << qPrintable(boxes.Last());
        EXPECT_TRUE(boxes.Last().contains(QLatin1Char('\n') + c.line)) << qPrintable(boxes.Last());
        EXPECT_EQ(SameMask(*loaded), c.maskLoads);
        CSePa_ImageBuffer const& loadedPicture = loaded->GetImageContainer()->AccessCompositeImageBuffer(1);
        EXPECT_EQ(loadedPicture.HasData() && loadedPicture.GetData()[5] == 4321, c.pictureLoads);
    }
}

TEST_F(SePaStorage, NotFiniteFloatsBecomeDefaults)
{
    WriteFolder([](QSettings& s) {
        s.setValue(QStringLiteral("VersionMajor"), 2);
        s.setValue(QStringLiteral("MaskResolution"), QSize(kW, kH));
        s.setValue(QStringLiteral("Mask_Standard_03/fIntensityRel"), QVariant(float(NAN)));
        s.setValue(QStringLiteral("PaintParam_Standard_03/m_fOpacityRel"), QVariant(float(INFINITY)));
    });
    Load(*m_pEditor, m_strData);
    ASSERT_TRUE(Masks()->IsCreated());
    EXPECT_TRUE(std::isfinite(Masks()->GetBufferParam(kMask3).fIntensityRel));
    EXPECT_FLOAT_EQ(Masks()->GetBufferParam(kMask3).fIntensityRel, SSePa_MaskBufferParam::sDefaultIntensityRel());
    EXPECT_TRUE(std::isfinite(Panel()->GetPaintParam(kMask3).m_fOpacityRel));
}

TEST_F(SePaStorage, NoFolderOrNoSettingsMeansNoPainting)
{
    PaintAndClose();
    Load(*m_pEditor, m_strData);
    EXPECT_FALSE(Masks()->IsCreated()) << "loading starts from an empty editor";
    QDir().mkpath(Folder());
    Load(*m_pEditor, m_strData);
    EXPECT_FALSE(Masks()->IsCreated());
}
} // namespace

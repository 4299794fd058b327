// Camera, profile and merged file names of a series.
#include "exposure_support.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace
{

// A series of exposures that only carry names; the first one is the master.
class NamedSeries
{
public:
    // Keeps the files in the order given, which lets the tests hand them over unsorted. The
    // exposures are made with plain new and belong to this class, not to the series.
    explicit NamedSeries(std::initializer_list<const char*> files)
    {
        for (const char* f : files) {
            auto* e = new CExposure;
            // The path gets a directory, so the expected names below also show that it is left
            // out.
            e->SetFilePath(QStringLiteral("/pictures/") + QString::fromUtf8(f));
            m_Series.m_vecExposures.push_back(e);
        }
        // An empty list has no front() to mark, so it simply makes a series without a master.
        if (!m_Series.m_vecExposures.empty())
            Master()->m_bMaster = true;
    }
    ~NamedSeries()
    {
        for (CExposure* e : m_Series.m_vecExposures)
            delete e;
        // The member series is destroyed after this body has run, so it must not be left holding
        // pointers to deleted exposures.
        m_Series.m_vecExposures.clear();
    }
    // Gives the first exposure by position, whatever its m_bMaster says; a test that moves the
    // flag still gets the first one here.
    CExposure* Master() { return m_Series.m_vecExposures.front(); }
    CExposureSeries* operator->() { return &m_Series; }

private:
    CExposureSeries m_Series;
};

} // namespace

TEST(SeriesNames, CameraNameFromMakerModelAndIso)
{
    // An ISO of 0 or -1 adds no suffix, and neither does a positive one when the maker or model is
    // too short to use, as in the X / Y and Canon rows. The 30 digits after Pentax are cut to 25,
    // which makes 32 characters with the maker and the space. The file name column differs where a
    // slash or an ampersand turns into an underscore, where a trailing space goes, and where an
    // empty name becomes Unknown.
    const struct {
        const char *maker, *model;
        int iso;
        const char *name, *withIso, *fileName;
    } cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 200, "Nikon D800", "Nikon D800 - ISO 200", "Nikon D800 - ISO 200"},
        {"SONY", "DSC-RX100", 0, "Sony DSC-RX100", "Sony DSC-RX100", "Sony DSC-RX100"},
        {"SONY ERICSSON", "K800i", -1, "Sony Ericsson K800i", "Sony Ericsson K800i", "Sony Ericsson K800i"},
        {"Sony Ericsson", "SONY ERICSSON K800i", 0, "Sony ERICSSON K800i", "Sony ERICSSON K800i",
         "Sony ERICSSON K800i"},
        {"KONICA MINOLTA", "DiMAGE A2", 100, "Minolta DiMAGE A2", "Minolta DiMAGE A2 - ISO 100",
         "Minolta DiMAGE A2 - ISO 100"},
        {"Canon", "Canon EOS 5D Mark III", 0, "Canon EOS 5D Mark III", "Canon EOS 5D Mark III",
         "Canon EOS 5D Mark III"},
        {"CANON", "EOS 5D/II", 100, "Canon EOS 5D/II", "Canon EOS 5D/II - ISO 100", "Canon EOS 5D_II - ISO 100"},
        {"  Leica  ", " M9 ", 0, "Leica M9", "Leica M9", "Leica M9"},
        {"Pentax", "123456789012345678901234567890", 0, "Pentax 1234567890123456789012345",
         "Pentax 1234567890123456789012345", "Pentax 1234567890123456789012345"},
        {"X", "Y", 400, "", "", "Unknown"},
        {"Canon", "", 400, "Canon ", "Canon ", "Canon"},
        {"", "", 0, "", "", "Unknown"},
        {"Acme Optics", "Zoom+ (2x) & more", 50, "Acme Optics Zoom+ (2x) & more",
         "Acme Optics Zoom+ (2x) & more - ISO 50", "Acme Optics Zoom+ (2x) _ more - ISO 50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.maker) + " / " + c.model);
        NamedSeries s({"a.jpg", "b.jpg"});
        s.Master()->m_strCameraMaker = QString::fromUtf8(c.maker);
        s.Master()->m_strCameraModel = QString::fromUtf8(c.model);
        s.Master()->m_iISOSpeedRatings = c.iso;
        EXPECT_EQ(s->GetMakerAndCameraName(false), QString::fromUtf8(c.name));
        EXPECT_EQ(s->GetMakerAndCameraName(true), QString::fromUtf8(c.withIso));
        EXPECT_EQ(s->GetProfileName(true), QString::fromUtf8(c.fileName));
        // Without the file name form the text stays as it is: "Canon EOS 5D/II - ISO 100" keeps
        // its slash and "Canon " its trailing space. Only an empty name is replaced, hence the
        // test of the first character.
        EXPECT_EQ(s->GetProfileName(false), *c.withIso ? QString::fromUtf8(c.withIso) : QStringLiteral("Unknown"));
    }
}

// The flag decides which exposure is asked, not its place in the series.
TEST(SeriesNames, OnlyTheMasterNamesTheCamera)
{
    NamedSeries s({"a.jpg", "b.jpg"});
    s.Master()->m_bMaster = false;
    s->m_vecExposures[1]->m_bMaster = true;
    s->m_vecExposures[1]->m_strCameraMaker = QStringLiteral("Kodak");
    s->m_vecExposures[1]->m_strCameraModel = QStringLiteral("DCS 14n");
    // A lookup that took the first exposure would pick up this model, so the Kodak name below
    // proves that the flag was followed.
    s.Master()->m_strCameraModel = QStringLiteral("Other 1");
    EXPECT_EQ(s->GetMakerAndCameraName(false), QStringLiteral("Kodak DCS 14n"));
    // With no master left there is no fallback to another exposure: the camera name is empty and
    // the profile name becomes Unknown.
    s->m_vecExposures[1]->m_bMaster = false;
    EXPECT_EQ(s->GetMakerAndCameraName(false), QString());
    EXPECT_EQ(s->GetProfileName(false), QStringLiteral("Unknown"));
}

TEST(SeriesNames, MergedFileNameJoinsTheFileNames)
{
    // The names are sorted, b and a giving a_b, and a later name adds only what differs from the
    // one before: IMG_1002 after IMG_1001 adds 2. Two equal names therefore leave a bare
    // underscore. The maximum does not bound the whole length, since a limit of 10 still gives the
    // 14 characters of IMG_1001_2___3. The suffix for a single file needs the flag, one file only
    // and enough room: photo_ZARN has 10 characters and is dropped at a limit of 8. Only the last
    // extension is removed.
    const struct {
        std::initializer_list<const char*> files;
        int maximum;
        bool single;
        const char* name;
    } cases[] = {
        {{"IMG_1002.CR2", "IMG_1001.CR2", "IMG_1003.CR2"}, 30, false, "IMG_1001_2_3"},
        {{"IMG_1001.CR2", "IMG_1002.CR2", "IMG_1003.CR2"}, 10, false, "IMG_1001_2___3"},
        {{"b.jpg", "a.jpg"}, 30, false, "a_b"},
        {{"photo.tif"}, 30, true, "photo_ZARN"},
        {{"photo.tif"}, 8, true, "photo"},
        {{"photo.tif"}, 30, false, "photo"},
        {{"x.jpg", "x.tif"}, 30, false, "x_"},
        {{"scan", "Scan2.png"}, 30, false, "scan_Scan2"},
        {{"archive.tar.gz", "Beta.jpg"}, 30, true, "archive.tar_Beta"},
    };
    for (const auto& c : cases) {
        NamedSeries s(c.files);
        EXPECT_EQ(s->GetMergedFilename(c.maximum, c.single), QString::fromUtf8(c.name)) << c.name;
    }

    // Synthetic exposures give no name.
    NamedSeries s({"IMG_1001.jpg", "IMG_1002.jpg", "IMG_1003.jpg"});
    // The middle exposure drops out entirely, so 3 follows 1001 directly.
    s->m_vecExposures[1]->m_bSynthetic = true;
    EXPECT_EQ(s->GetMergedFilename(30, false), QStringLiteral("IMG_1001_3"));
}

TEST(SeriesNames, PicturesHandedOverByLightroomAreNamedInReverseOrder)
{
    NamedSeries s({"IMG_1001.CR2", "IMG_1002.CR2", "IMG_1003.CR2"});
    {
        // No system presets beside the tests: the window starts without the critical box.
        const SPresetsDockHooks old = HDRPresetsDockWidget::Hooks();
        // A copy of the current hooks, so that only the one for missing presets changes.
        SPresetsDockHooks quiet = old;
        quiet.noSystemPresets = [] {};
        HDRPresetsDockWidget::SetHooks(quiet);
        HDRMainWindow window;
        // The quiet hook is needed only while the window is constructed. Putting the old hooks
        // back at once keeps later tests in this process from inheriting it.
        HDRPresetsDockWidget::SetHooks(old);
        window.SetImportApplication(QStringLiteral("Lightroom"), QString());
        // The series is never handed the window, yet its file name follows the import application
        // set there; the order is reversed for Lightroom only, not for the other application tried
        // below.
        EXPECT_EQ(s->GetMergedFilename(30, false), QStringLiteral("IMG_1003_2_1"));
        window.SetImportApplication(QStringLiteral("Photoshop"), QString());
        EXPECT_EQ(s->GetMergedFilename(30, false), QStringLiteral("IMG_1001_2_3"));
    }
    // The window is gone by now, and the name must still come out in ascending order without it.
    EXPECT_EQ(s->GetMergedFilename(30, false), QStringLiteral("IMG_1001_2_3"));
}

// Parameter records: ranges and defaults, comparison, and their settings groups.
#include "../widgets/capturelog.h"
#include "SePa_Param.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

namespace
{
using P = SSePa_ParamBase;

// Checks the parameter records of masks and buffers: how positions become values, what a reset
// clears, what counts as modified, and how records are stored. A record keeps positions in its Rel
// members, and the accessors map them into the range of the setting, limiting them on the way. The
// first tests work in memory only; the later ones save to a settings file in a temporary directory
// and load into fresh records. A record's type and index choose its group, so saving and loading
// must use the same pair.
TEST(SePaParam, RangesAndDefaultPositions)
{
    const SSePa_MaskParam m(P::eTYPE_COMPOSITE, 0);
    struct Case {
        const char* name;
        float value, rel, expectedValue, expectedRel;
    };
    // Value and position are checked together because the position follows from the default's
    // place within its range. Zoom starts at 0.5 and has its default 1.0 at position 0.5, so with
    // linear mapping its range ends at 1.5. A changed range end therefore moves the expected
    // position even if the default value stays.
    const Case cases[] = {
        {"COM_Zoom", m.COM_Zoom(), m.fCOM_ZoomRel, 1.0f, 0.5f},
        {"COM_ScrollH", m.COM_ScrollH(), m.fCOM_ScrollHRel, 0.0f, 0.5f},
        {"COM_ScrollV", m.COM_ScrollV(), m.fCOM_ScrollVRel, 0.0f, 0.5f},
        {"COM_Luminance", m.COM_Luminance(), m.fCOM_LuminanceRel, 1.0f, 0.5f},
        {"COM_Aspect", m.COM_Aspect(), m.fCOM_AspectRel, 1.0f, 0.5f},
        {"TXT_Scale", m.TXT_Scale(), m.fTXT_ScaleRel, 1.0f, 0.0f},
        {"TXT_Scale_H", m.TXT_Scale_H(), m.fTXT_ScaleHRel, 0.0f, 0.5f},
        {"TXT_Scale_V", m.TXT_Scale_V(), m.fTXT_ScaleVRel, 0.0f, 0.5f},
        {"TXT_Offset_H", m.TXT_Offset_H(), m.fTXT_OffsetHRel, 0.0f, 0.5f},
        {"TXT_Offset_V", m.TXT_Offset_V(), m.fTXT_OffsetVRel, 0.0f, 0.5f},
        {"TXT_Perspective_H", m.TXT_Perspective_H(), m.fTXT_PerspectiveHRel, 0.0f, 0.5f},
        {"TXT_Perspective_V", m.TXT_Perspective_V(), m.fTXT_PerspectiveVRel, 0.0f, 0.5f},
        {"TXT_Specularity", m.TXT_Specularity(), m.fTXT_SpecularityRel, 1.0f, 0.0f},
        {"TXT_Luminance", m.TXT_Luminance(), m.fTXT_LuminanceRel, 1.0f, 0.5f},
        {"TXT_Contrast", m.TXT_Contrast(), m.fTXT_ContrastRel, 0.0f, 0.5f},
        {"TXT_GammaR", m.TXT_GammaR(), m.fTXT_GammaRRel, 0.5f, 0.5f},
        {"TXT_GammaG", m.TXT_GammaG(), m.fTXT_GammaGRel, 0.5f, 0.5f},
        {"TXT_GammaB", m.TXT_GammaB(), m.fTXT_GammaBRel, 0.5f, 0.5f},
        {"TXT_ImageStructure", m.TXT_ImageStructure(), m.fTXT_ImageStructureRel, 0.4f, 0.2f},
        {"TXT_DistortH", m.TXT_DistortH(), m.fTXT_DistortHRel, 0.0f, 0.5f},
        {"TXT_DistortV", m.TXT_DistortV(), m.fTXT_DistortVRel, 0.0f, 0.5f},
        {"TXT_ColorSource", m.TXT_ColorSource(), m.fTXT_ColorSourceRel, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.value, c.expectedValue) << c.name;
        EXPECT_FLOAT_EQ(c.rel, c.expectedRel) << c.name;
    }
    EXPECT_EQ(m.strCOM_ImagePath, QString());
    EXPECT_EQ(m.iTXT_TextureIdx, -1);
    EXPECT_EQ(m.iTXT_TextureQuality, 0);
    EXPECT_FLOAT_EQ(SSePa_MaskParam::sfTXT_DefaultImageStructureRel(), 0.2f);
    EXPECT_FLOAT_EQ(SSePa_MaskParam::fTXT_SPECULARITY_MAX, 256.0f);
    EXPECT_FLOAT_EQ(SSePa_MaskParam::fCOM_ZOOM_MIN, 0.5f);

    const SSePa_MaskBufferParam b(P::eMASK_STANDARD, 3, true);
    EXPECT_FLOAT_EQ(SSePa_MaskBufferParam::sDefaultIntensityRel(), 1.0f);
    EXPECT_FLOAT_EQ(b.Intensity(), 1.0f);
    EXPECT_FALSE(b.bActive);
    EXPECT_FALSE(b.bOccupied);

    // Positions map linearly and never leave the range.
    SSePa_MaskParam t(P::eTYPE_TEXTURE, 1);
    t.fTXT_ScaleRel = 0.5f;
    // The range runs from 1 to 20, so position 0.5 gives 1 + 0.5 * 19 = 10.5. Position 1.5 is cut
    // to 1 and gives 20.
    EXPECT_FLOAT_EQ(t.TXT_Scale(), 10.5f);
    t.fTXT_ScaleRel = 1.5f;
    EXPECT_FLOAT_EQ(t.TXT_Scale(), 20.0f);
    t.fCOM_ScrollHRel = -3.0f;
    // Position -3 is raised to 0, which is the lower end of the scroll range.
    EXPECT_FLOAT_EQ(t.COM_ScrollH(), -1.0f);
    // An empty range has its default at position 0.
    EXPECT_FLOAT_EQ((SSePa_ParamRange{1.0f, 1.0f, 3.0f}.DefaultRel()), 0.0f);
}

TEST(SePaParam, ResetKeepsNothingAndSetParamDefaultsKeepsTheRest)
{
    SSePa_MaskParam m(P::eTYPE_COMPOSITE, 2);
    m.strCOM_ImagePath = QStringLiteral("/p/sky.tif");
    m.bCOM_Tiling = true;
    m.iCOM_OriginalWidth = 640;
    m.iTXT_TextureIdx = 12;
    m.iTXT_TextureQuality = 2;
    m.fCOM_ZoomRel = 0.9f;
    // Only the adjustable settings go back: the positions and the texture quality. What identifies
    // the content stays, namely the path, the tiling switch, the picture size and the texture
    // number.
    m.SetParamDefaults();
    EXPECT_EQ(m.strCOM_ImagePath, QStringLiteral("/p/sky.tif"));
    EXPECT_TRUE(m.bCOM_Tiling);
    EXPECT_EQ(m.iCOM_OriginalWidth, 640);
    EXPECT_EQ(m.iTXT_TextureIdx, 12);
    EXPECT_EQ(m.iTXT_TextureQuality, 0);
    EXPECT_FLOAT_EQ(m.fCOM_ZoomRel, 0.5f);
    // Reset() clears the content as well, with -1 as the texture number of an empty record.
    m.Reset();
    EXPECT_EQ(m.strCOM_ImagePath, QString());
    EXPECT_FALSE(m.bCOM_Tiling);
    EXPECT_EQ(m.iCOM_OriginalWidth, 0);
    EXPECT_EQ(m.iTXT_TextureIdx, -1);
}

// The comparison covers the same settings that SetParamDefaults() restores, so choosing another
// picture or texture does not count as a modification. A setting added to one of the two methods
// has to be considered for the other and for this table.
TEST(SePaParam, AreParamModified)
{
    const SSePa_MaskParam fresh(P::eTYPE_TEXTURE, 0);
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(SSePa_MaskParam&);
        bool modified;
    };
    // The scale entry moves its position from the default 0 to 1e-7, which must already count:
    // positions are compared exactly, without a tolerance.
    const Case cases[] = {
        {"nothing", [](SSePa_MaskParam&) {}, false},
        {"texture number", [](SSePa_MaskParam& m) { m.iTXT_TextureIdx = 5; }, false},
        {"image path", [](SSePa_MaskParam& m) { m.strCOM_ImagePath = QStringLiteral("x.tif"); }, false},
        {"switches and size",
         [](SSePa_MaskParam& m) {
             m.bCOM_Tiling = m.bCOM_AutoAspect = true;
             m.iCOM_OriginalWidth = m.iCOM_OriginalHeight = 9;
         },
         false},
        {"zoom", [](SSePa_MaskParam& m) { m.fCOM_ZoomRel = 0.51f; }, true},
        {"aspect", [](SSePa_MaskParam& m) { m.fCOM_AspectRel = 0.0f; }, true},
        {"quality", [](SSePa_MaskParam& m) { m.iTXT_TextureQuality = 1; }, true},
        {"colour source", [](SSePa_MaskParam& m) { m.fTXT_ColorSourceRel = 0.25f; }, true},
        {"scale", [](SSePa_MaskParam& m) { m.fTXT_ScaleRel = 1e-7f; }, true},
        {"not a number", [](SSePa_MaskParam& m) { m.fTXT_DistortVRel = std::numeric_limits<float>::quiet_NaN(); },
         true},
    };
    for (const Case& c : cases) {
        SSePa_MaskParam m(P::eTYPE_TEXTURE, 0);
        c.change(m);
        EXPECT_EQ(m.AreParamModified(fresh), c.modified) << c.name;
        // The result must not depend on which record is asked, also when only one side holds a
        // NaN.
        EXPECT_EQ(fresh.AreParamModified(m), c.modified) << c.name;
    }
    SSePa_MaskParam nan(P::eTYPE_TEXTURE, 0);
    nan.fCOM_ScrollVRel = std::numeric_limits<float>::quiet_NaN();
    // The record is compared with itself, so a shortcut for identical addresses would break this
    // check.
    EXPECT_TRUE(nan.AreParamModified(nan)); // NaN differs even from itself
}

// Each test gets a directory of its own, so the fixed file name cannot carry values from one test
// into another.
class SePaParamSettings : public ::testing::Test
{
protected:
    // A fatal failure in SetUp() makes the test body be skipped, so no test runs without a usable
    // directory.
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }
    QString Path() const { return m_Dir.filePath(QStringLiteral("SelectivePainter.ini")); }

    QTemporaryDir m_Dir;
    QPair<int, int> m_Version{2, 0};
};

TEST_F(SePaParamSettings, GroupNames)
{
    QSettings s(Path(), QSettings::IniFormat);
    struct Case {
        // The second type is the one passed to OpenGroup(). With eNONE the record's own type names
        // the group, otherwise the given type replaces it while the index stays.
        P::EType type, open;
        unsigned int index;
        const char* group; // nullptr: no group
    };
    // The index is padded to two digits, and uiNO_INDEX leaves the number out entirely. The two
    // last rows have no group name, so OpenGroup() must return false and leave the settings where
    // they are.
    const Case cases[] = {{P::eMASK_STANDARD, P::eNONE, 3, "Mask_Standard_03"},
                          {P::eTYPE_3D, P::eNONE, P::uiNO_INDEX, "Type_3D"},
                          {P::eMASK_3D, P::eNONE, 0, "Mask_3D_00"},
                          {P::ePAINTPARAM_TEXTURE, P::eNONE, 15, "PaintParam_Texture_15"},
                          {P::eIMAGE_COMPOSITE, P::eNONE, 1, "Image_Composite_01"},
                          {P::eMASK_COMPOSITE, P::eTYPE_COMPOSITE, 2, "Type_Composite_02"},
                          {P::eNONE, P::eNONE, 0, nullptr},
                          {P::EType(14), P::eNONE, 0, nullptr}};
    for (const Case& c : cases) {
        const P record(c.type, c.index, true);
        const bool opened = record.OpenGroup(s, c.open);
        EXPECT_EQ(opened, c.group != nullptr) << int(c.type);
        if (opened) {
            EXPECT_EQ(s.group(), QString::fromLatin1(c.group));
            // Only a successful OpenGroup() may be paired with CloseGroup(). A group left open
            // would become the prefix of the next one, as in Mask_Standard_03/Type_3D.
            record.CloseGroup(s);
        }
        EXPECT_EQ(s.group(), QString());
    }
}

TEST_F(SePaParamSettings, RecordsRoundTripWithFloatTypedValues)
{
    SSePa_MaskParam composite(P::eTYPE_COMPOSITE, 1), texture(P::eTYPE_TEXTURE, 4);
    composite.strCOM_ImagePath = QStringLiteral("/pics/sky.tif");
    composite.bCOM_AutoAspect = true;
    composite.iCOM_OriginalWidth = 4000;
    composite.iCOM_OriginalHeight = 3000;
    composite.fCOM_LuminanceRel = 0.125f;
    texture.iTXT_TextureIdx = 812;
    texture.iTXT_TextureQuality = 2;
    texture.fTXT_GammaBRel = 0.75f;
    SSePa_MaskBufferParam mask(P::eMASK_STANDARD, 6, true);
    mask.bOccupied = mask.bActive = true;
    mask.fIntensityRel = 0.3f;
    mask.iLayerFX = 45;
    SSePa_BufferParam image(P::eIMAGE_COMPOSITE, 0, true);
    image.bOccupied = true;
    {
        QSettings s(Path(), QSettings::IniFormat);
        composite.Save(s);
        texture.Save(s);
        mask.Save(s);
        image.Save(s);
        SSePa_MaskParam(P::eTYPE_STANDARD, 1).Save(s); // writes no keys
        s.sync();
    }
    QSettings s(Path(), QSettings::IniFormat);
    // The stored value has to keep the type float; a double or a text would show up here as
    // another type.
    EXPECT_EQ(s.value(QStringLiteral("Type_Composite_01/fCOM_LuminanceRel")).typeId(), QMetaType::Float);
    EXPECT_EQ(s.value(QStringLiteral("Mask_Standard_06/fIntensityRel")).typeId(), QMetaType::Float);
    // QSettings lists a group only if it holds a key, so opening and closing one without writing
    // leaves no trace.
    EXPECT_FALSE(s.childGroups().contains(QStringLiteral("Type_Standard_01")));
    // A record writes only the members that belong to its type, although it has the composite and
    // the texture members alike.
    EXPECT_FALSE(s.contains(QStringLiteral("Type_Texture_04/strCOM_ImagePath")));

    SSePa_MaskParam composite2(P::eTYPE_COMPOSITE, 1), texture2(P::eTYPE_TEXTURE, 4);
    composite2.fCOM_ZoomRel = 0.9f; // reset by the load, since the key was written
    composite2.Load(s, m_Version);
    texture2.Load(s, m_Version);
    // The path, the switches, the picture size and the texture number are checked one by one
    // because AreParamModified() ignores them.
    EXPECT_EQ(composite2.strCOM_ImagePath, composite.strCOM_ImagePath);
    EXPECT_TRUE(composite2.bCOM_AutoAspect);
    EXPECT_EQ(composite2.iCOM_OriginalHeight, 3000);
    EXPECT_FALSE(composite2.AreParamModified(composite));
    EXPECT_EQ(texture2.iTXT_TextureIdx, 812);
    EXPECT_FALSE(texture2.AreParamModified(texture));
    SSePa_MaskBufferParam mask2(P::eMASK_STANDARD, 6, true);
    mask2.Load(s, m_Version);
    EXPECT_TRUE(mask2.bOccupied && mask2.bActive);
    EXPECT_FLOAT_EQ(mask2.fIntensityRel, 0.3f);
    EXPECT_EQ(mask2.iLayerFX, 45);
    SSePa_BufferParam image2(P::eIMAGE_COMPOSITE, 0, true);
    image2.Load(s, m_Version);
    EXPECT_TRUE(image2.bOccupied);
    // A record whose group is absent is reset by its load.
    SSePa_MaskBufferParam absent(P::eMASK_STANDARD, 9, true);
    // Set beforehand so that the check can tell a reset from a load that merely leaves the record
    // alone.
    absent.bActive = true;
    absent.Load(s, m_Version);
    EXPECT_FALSE(absent.bActive);
}

TEST_F(SePaParamSettings, LoadLimitsQualityAndReplacesValuesThatAreNotNumbers)
{
    {
        QSettings s(Path(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Type_Texture_00/iTXT_TextureQuality"), 7);
        // Written as text, the way such a value appears in an INI file; Qt's conversion to float
        // accepts nan and inf.
        s.setValue(QStringLiteral("Type_Texture_00/fTXT_ScaleHRel"), QStringLiteral("nan"));
        s.setValue(QStringLiteral("Type_Texture_00/fTXT_ContrastRel"), QStringLiteral("inf"));
        s.setValue(QStringLiteral("Type_Texture_00/fTXT_LuminanceRel"), 1.75);
        s.setValue(QStringLiteral("Mask_Standard_02/fIntensityRel"), QStringLiteral("-inf"));
        s.sync();
    }
    QSettings s(Path(), QSettings::IniFormat);
    SSePa_MaskParam t(P::eTYPE_TEXTURE, 0);
    t.Load(s, m_Version);
    // Quality is limited on loading, so 7 becomes the highest step 2, unlike the positions, which
    // are stored as they come.
    EXPECT_EQ(t.iTXT_TextureQuality, 2);
    EXPECT_FLOAT_EQ(t.fTXT_ScaleHRel, SSePa_MaskParam::sfTXT_DefaultScaleHRel());
    // An infinite position is replaced by the default in the middle and not limited, which would
    // have put it at the upper end.
    EXPECT_FLOAT_EQ(t.fTXT_ContrastRel, SSePa_MaskParam::sfTXT_DefaultContrastRel());
    EXPECT_FLOAT_EQ(t.fTXT_LuminanceRel, 1.75f); // outside 0..1 but a number: kept, the accessor clamps
    EXPECT_FLOAT_EQ(t.TXT_Luminance(), 2.0f);
    SSePa_MaskBufferParam m(P::eMASK_STANDARD, 2, true);
    m.Load(s, m_Version);
    // Limiting -inf would give the lowest intensity; the default of 1 applies instead.
    EXPECT_FLOAT_EQ(m.fIntensityRel, 1.0f);
}

TEST_F(SePaParamSettings, VersionOneKeepsMaskSettingsInTheTypeGroup)
{
    {
        QSettings s(Path(), QSettings::IniFormat);
        // In version 1 only this key lies in the mask's own group. The other three are read from
        // the type group of the same index, so the load has to visit both groups.
        s.setValue(QStringLiteral("Mask_Standard_02/bOccupied"), true);
        s.setValue(QStringLiteral("Type_Standard_02/bActive"), true);
        s.setValue(QStringLiteral("Type_Standard_02/fIntensityRel"), 0.25f);
        s.setValue(QStringLiteral("Type_Standard_02/iLayerFX"), 3);
        s.sync();
    }
    QSettings s(Path(), QSettings::IniFormat);
    QPair<int, int> v1(1, 0);
    SSePa_MaskBufferParam m(P::eMASK_STANDARD, 2, true);
    std::string log;
    {
        CaptureLog capture;
        m.Load(s, v1);
        // The text is copied out while the capture still exists, since it is needed after the
        // scope ends.
        log = capture.Text();
    }
    EXPECT_TRUE(m.bOccupied);
    EXPECT_TRUE(m.bActive);
    EXPECT_FLOAT_EQ(m.Intensity(), 0.25f);
    EXPECT_EQ(m.iLayerFX, 3);
    // Both groups must be closed again after the conversion, otherwise later reads from the same
    // settings object would look in the wrong place.
    EXPECT_EQ(s.group(), QString());
    EXPECT_NE(log.find("SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x..."),
              std::string::npos);
}

// The composite's picture size is a size read from a file: a side beyond the
// largest picture side, or below 1, is unknown (0) rather than taken.
TEST_F(SePaParamSettings, CompositePictureSidesBeyondTheLargestAreUnknown)
{
    // The sides are judged separately, so 70000 x 3000 keeps its height. 65535 is still accepted.
    // The text 4294967297 is 2^32 + 1, which would turn into a plausible 1 if it were cut to 32
    // bits before the range check.
    const struct {
        QVariant width, height;
        int loadedWidth, loadedHeight;
    } cases[] = {{70000, 3000, 0, 3000}, {65535, -3, 65535, 0}, {QStringLiteral("4294967297"), 1, 0, 1}};
    for (unsigned int i = 0; i < std::size(cases); ++i) {
        QSettings s(Path(), QSettings::IniFormat);
        // The loop index doubles as record index, padded like the names from OpenGroup(), so the
        // cases use separate groups within one file.
        const QString group = QStringLiteral("Type_Composite_%1/").arg(i, 2, 10, QLatin1Char('0'));
        s.setValue(group + QStringLiteral("iCOM_OriginalWidth"), cases[i].width);
        s.setValue(group + QStringLiteral("iCOM_OriginalHeight"), cases[i].height);
        SSePa_MaskParam m(P::eTYPE_COMPOSITE, i);
        m.Load(s, m_Version);
        EXPECT_EQ(m.iCOM_OriginalWidth, cases[i].loadedWidth) << i;
        EXPECT_EQ(m.iCOM_OriginalHeight, cases[i].loadedHeight) << i;
    }
}
} // namespace

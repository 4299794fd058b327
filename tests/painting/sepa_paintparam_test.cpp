// Brush settings of one slot: percentages, size ranges, effective values and storage.
#include "../widgets/capturelog.h"
#include "SePa_PaintParam.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
using P = SSePa_ParamBase;

// Checks the brush settings of one slot in three stages: percentages turned into positions of
// 0..1, positions turned into a brush size and effective values, and storage in a settings group.
// A record is built with the defaults of its type and index, and Init() then opens its size range.
// The setters limit their input, but Load() and direct writes to the members do not, so
// GetBrushSize() and GetParam() limit again on reading. Save() depends on that history: it writes
// only after Init() or after a Load() that found keys.
TEST(SePaPaintParam, DefaultsFromPercentages)
{
    SSePa_PaintParamDefaults d;
    EXPECT_FALSE(d.bRayCastEnabled);
    EXPECT_FLOAT_EQ(d.fBrushSizeRel, 0.0f);
    struct Case {
        float percent, size, other;
    };
    // The size column follows percent / 99 - 0.01, limited to 0..1, while the other settings
    // follow percent / 100. For 50 the size is 0.5050505 - 0.01 = 0.4950505; for 100 it is
    // 1.000101, cut to 1; for 0 it is -0.01, raised to 0.
    const Case cases[] = {{1.0f, 0.0001010f, 0.01f},  {50.0f, 0.4950505f, 0.5f}, {15.0f, 0.1415152f, 0.15f},
                          {75.0f, 0.7475758f, 0.75f}, {100.0f, 1.0f, 1.0f},      {0.0f, 0.0f, 0.0f},
                          {250.0f, 1.0f, 1.0f},       {-5.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        d.SetBrushSizeRel(c.percent);
        d.SetOpacityRel(c.percent);
        d.SetEdgedetectRrel(c.percent);
        d.SetSoftnessRel(c.percent);
        d.SetToleranceRel(c.percent);
        // The expected sizes are rounded decimals, so they get a fixed tolerance instead of the
        // few units in the last place that EXPECT_FLOAT_EQ allows.
        EXPECT_NEAR(d.fBrushSizeRel, c.size, 1e-7f) << c.percent;
        EXPECT_FLOAT_EQ(d.fOpacityRel, c.other) << c.percent;
        EXPECT_FLOAT_EQ(d.fEdgeDetectRel, c.other) << c.percent;
        EXPECT_FLOAT_EQ(d.fSoftnessRel, c.other) << c.percent;
        EXPECT_FLOAT_EQ(d.fToleranceRel, c.other) << c.percent;
    }
}

TEST(SePaPaintParam, SlotDefaults)
{
    struct Case {
        P::EType type;
        unsigned int index;
        float size, opacity, edge, softness, tolerance;
    };
    // Standard 11 and 12 lie on either side of a change from the general 50 percent defaults to
    // special ones. Texture 12 shows that the same index under another type keeps the general
    // values, and so does a record without type or index.
    const Case cases[] = {
        {P::ePAINTPARAM_STANDARD, 0, 0.4950505f, 0.5f, 0.5f, 0.5f, 0.5f},
        {P::ePAINTPARAM_STANDARD, 11, 0.4950505f, 0.5f, 0.5f, 0.5f, 0.5f},
        {P::ePAINTPARAM_STANDARD, 12, 0.1415152f, 0.75f, 0.0f, 0.5f, 0.505f},
        {P::ePAINTPARAM_STANDARD, 13, 0.7475758f, 0.5f, 0.65f, 1.0f, 0.5f},
        {P::ePAINTPARAM_COMPOSITE, 3, 1.0f, 1.0f, 0.5f, 0.75f, 0.5f},
        {P::ePAINTPARAM_TEXTURE, 12, 0.4950505f, 0.5f, 0.5f, 0.5f, 0.5f},
        {P::ePAINTPARAM_3D, P::uiNO_INDEX, 0.4950505f, 0.5f, 0.5f, 0.5f, 0.5f},
        {P::eNONE, P::uiNO_INDEX, 0.4950505f, 0.5f, 0.5f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        const CSePa_PaintParam p(c.type, c.index, CSePa_PaintParam::sDefaults(c.type, c.index));
        EXPECT_FALSE(p.m_bRayCastEnabled || p.m_bPickLuminanceEnabled);
        EXPECT_NEAR(p.m_fBrushSizeRel, c.size, 1e-6f) << c.type << "/" << c.index;
        EXPECT_FLOAT_EQ(p.m_fOpacityRel, c.opacity) << c.type << "/" << c.index;
        EXPECT_FLOAT_EQ(p.m_fEdgeDetectRel, c.edge) << c.type << "/" << c.index;
        EXPECT_FLOAT_EQ(p.m_fSoftnessRel, c.softness) << c.type << "/" << c.index;
        EXPECT_FLOAT_EQ(p.m_fToleranceRel, c.tolerance) << c.type << "/" << c.index;
        EXPECT_FALSE(p.IsInitialised());
    }
}

TEST(SePaPaintParam, BrushSizeRangeAndEffectiveValues)
{
    CSePa_PaintParam p(P::ePAINTPARAM_STANDARD, 1, CSePa_PaintParam::sDefaults(P::ePAINTPARAM_STANDARD, 1));
    EXPECT_EQ(p.iBrushSizeMin, 2);
    EXPECT_EQ(p.iBrushSizeMax, 2);
    struct Case {
        float maxRel;
        int max;
    };
    // The upper end is the argument limited to 0..1, times 1024, but not below the lower end: 0.25
    // gives 256, 2.0 gives 1024 and 0.0 gives 2. One record serves all passes, so a later Init()
    // has to replace the earlier range, even with a smaller one.
    for (const Case& c : {Case{0.0f, 2}, Case{2.0f, 1024}, Case{1.0f, 1024}, Case{0.5f, 512}, Case{0.25f, 256}}) {
        CaptureLog log;
        p.Init(c.maxRel);
        EXPECT_TRUE(p.IsInitialised());
        EXPECT_EQ(p.iBrushSizeMin, 2);
        EXPECT_EQ(p.iBrushSizeMax, c.max) << c.maxRel;
        EXPECT_NE(log.Text().find("CSePa_PaintParam::Init() -> Brush size: 2 - " + std::to_string(c.max)),
                  std::string::npos);
    }
    // The default size on a quarter of 24 megapixels.
    p.Init(0.5f);
    // 2 + 0.4950505 * (512 - 2) = 254.48, which becomes 254.
    EXPECT_EQ(p.GetBrushSize(), 254);
    p.SetBrushSizeRel(0.0f);
    CSePa_PaintParam::SParam s = p.GetParam();
    EXPECT_EQ(s.iBrushSize, 2);
    // The ratio is 2 / 1024, so it refers to the full size and not to the current upper end of
    // 512, which would give 0.00390625.
    EXPECT_FLOAT_EQ(s.fBrushSizeRatio, 0.001953125f);
    p.SetBrushSizeRel(1.5f);
    EXPECT_FLOAT_EQ(p.m_fBrushSizeRel, 1.0f);
    EXPECT_EQ(p.GetBrushSize(), 512);

    p.m_bPickLuminanceEnabled = true;
    p.SetOpacityRel(0.25f);
    p.SetEdgeDetectRel(-1.0f);
    p.SetSoftnessRel(0.8f);
    p.SetToleranceRel(3.0f);
    s = p.GetParam();
    EXPECT_EQ(s.iPickMode, 2);
    EXPECT_EQ(s.iBrushType, 2);
    EXPECT_FLOAT_EQ(s.fOpacity, 0.25f);
    EXPECT_FLOAT_EQ(s.fEdgeDetect, 0.0f);
    EXPECT_FLOAT_EQ(s.fSoftness, 0.8f);
    EXPECT_FLOAT_EQ(s.fTolerance, 1.0f);
    p.m_bRayCastEnabled = true;
    p.m_bPickLuminanceEnabled = false;
    EXPECT_EQ(p.GetParam().iBrushType, 1);
    EXPECT_EQ(p.GetParam().iPickMode, 1);

    // A loaded size beyond the range stays in force but the brush keeps within its ends.
    p.m_fBrushSizeRel = 4.0f;
    // Writing the member directly bypasses the limit in SetBrushSizeRel(). Position 4 would map to
    // 2 + 4 * 510 = 2042, so the limit has to be applied when the size is read.
    EXPECT_EQ(p.GetBrushSize(), 512);
    p.m_fBrushSizeRel = -1.0f;
    EXPECT_EQ(p.GetBrushSize(), 2);

    // Reset() returns to the defaults passed to the constructor and closes the size range again,
    // so Init() is needed before the next use.
    p.Reset();
    EXPECT_FALSE(p.IsInitialised());
    EXPECT_EQ(p.iBrushSizeMax, 2);
    EXPECT_NEAR(p.m_fBrushSizeRel, 0.4950505f, 1e-6f);
    EXPECT_FLOAT_EQ(p.m_fOpacityRel, 0.5f);
    EXPECT_FALSE(p.m_bRayCastEnabled);
    const CSePa_PaintParam::SParam zero;
    EXPECT_EQ(zero.iBrushSize, 0);
    EXPECT_EQ(zero.fTolerance, 0.0f);
}

class SePaPaintParamSettings : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }
    QString Path(const char* name) const { return m_Dir.filePath(QString::fromLatin1(name)); }
    // The type and index fix the group name PaintParam_Composite_02 that the tests spell out in
    // their keys.
    static CSePa_PaintParam Make()
    {
        return CSePa_PaintParam(P::ePAINTPARAM_COMPOSITE, 2, CSePa_PaintParam::sDefaults(P::ePAINTPARAM_COMPOSITE, 2));
    }

    QTemporaryDir m_Dir;
    QPair<int, int> m_Version{2, 0};
};

TEST_F(SePaPaintParamSettings, OnlyInitialisedOrLoadedRecordsAreWritten)
{
    CSePa_PaintParam p = Make();
    {
        QSettings s(Path("a.ini"), QSettings::IniFormat);
        p.Save(s);
        EXPECT_TRUE(s.childGroups().isEmpty());
        p.Init(1.0f);
        p.SetBrushSizeRel(0.25f);
        p.m_bRayCastEnabled = true;
        p.Save(s);
        s.sync();
    }
    QSettings a(Path("a.ini"), QSettings::IniFormat);
    EXPECT_EQ(a.value(QStringLiteral("PaintParam_Composite_02/m_fBrushSizeRel")).typeId(), QMetaType::Float);
    EXPECT_TRUE(a.value(QStringLiteral("PaintParam_Composite_02/m_bRayCastEnabled")).toBool());

    // A project loaded and saved again without opening the editor keeps its brush settings.
    CSePa_PaintParam loaded = Make();
    loaded.Load(a, m_Version);
    // Loading does not count as initialising, yet the Save() below must still write, because the
    // record remembers that it was loaded.
    EXPECT_FALSE(loaded.IsInitialised());
    EXPECT_FLOAT_EQ(loaded.m_fBrushSizeRel, 0.25f);
    {
        QSettings b(Path("b.ini"), QSettings::IniFormat);
        loaded.Save(b);
        b.sync();
    }
    QSettings b(Path("b.ini"), QSettings::IniFormat);
    EXPECT_FLOAT_EQ(b.value(QStringLiteral("PaintParam_Composite_02/m_fBrushSizeRel")).toFloat(), 0.25f);
    EXPECT_TRUE(b.value(QStringLiteral("PaintParam_Composite_02/m_bRayCastEnabled")).toBool());

    // After a reset (new project) nothing is written again; a group without keys does not count as loaded.
    loaded.Reset();
    CSePa_PaintParam other(P::ePAINTPARAM_STANDARD, 4, CSePa_PaintParam::sDefaults(P::ePAINTPARAM_STANDARD, 4));
    // The file holds only the group of Composite 2, so this load finds no key for Standard 4 and
    // the later Save() must stay silent.
    other.Load(a, m_Version);
    QSettings c(Path("c.ini"), QSettings::IniFormat);
    loaded.Save(c);
    other.Save(c);
    EXPECT_TRUE(c.childGroups().isEmpty());
}

TEST_F(SePaPaintParamSettings, LoadedValuesAreKeptButNotNumbersBecomeDefaults)
{
    {
        QSettings s(Path("a.ini"), QSettings::IniFormat);
        s.setValue(QStringLiteral("PaintParam_Composite_02/m_fOpacityRel"), 1.5);
        s.setValue(QStringLiteral("PaintParam_Composite_02/m_fSoftnessRel"), QStringLiteral("nan"));
        s.setValue(QStringLiteral("PaintParam_Composite_02/m_fToleranceRel"), QStringLiteral("inf"));
        s.sync();
    }
    QSettings s(Path("a.ini"), QSettings::IniFormat);
    CSePa_PaintParam p = Make();
    p.m_fEdgeDetectRel = 0.1f; // missing key: current value stays
    p.Init(1.0f);
    p.Load(s, m_Version);
    EXPECT_TRUE(p.IsInitialised()); // the internal part is not touched
    EXPECT_FLOAT_EQ(p.m_fOpacityRel, 1.5f);
    EXPECT_FLOAT_EQ(p.m_fEdgeDetectRel, 0.1f);
    // Softness returns to this slot's own default of 0.75, not to the general 0.5. A NaN that
    // slipped through would fail here as well, since it compares equal to nothing.
    EXPECT_FLOAT_EQ(p.m_fSoftnessRel, 0.75f);
    EXPECT_FLOAT_EQ(p.m_fToleranceRel, 0.5f);
    EXPECT_FLOAT_EQ(p.GetParam().fOpacity, 1.0f);
}
} // namespace

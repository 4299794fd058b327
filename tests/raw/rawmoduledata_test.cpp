// The RAW adjustment record: slots, clamping, names and the two comparisons.
#include "rawmoduledata.h"

#include "exposureseries.h"

#include "ZT_Global.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{

using D = SRawModuleData;

// Byte offset of a value's slot within the record.
template <typename E> std::ptrdiff_t offsetOf(D& d, E value)
{
    const void* p = d.GetValuePtr(value);
    return p ? reinterpret_cast<const char*>(p) - reinterpret_cast<const char*>(&d) : -1;
}

} // namespace

TEST(RawModuleData, EmptiedRecord)
{
    D d;
    d.strName = QStringLiteral("x");
    d.iType = 1;
    d.iVersionMajor = 7;
    d.SetValue(D::eEXPOSE_EV, 0.8f);
    d.SetValue(D::ePANORAMA_MODE, true);
    d.Clr();
    for (int i = 0; i < D::iFLOAT_COUNT; ++i)
        EXPECT_EQ(d.GetValue(D::EValueFloat(i)), 0.0f) << i;
    EXPECT_FALSE(d.GetValue(D::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(d.GetValue(D::ePANORAMA_MODE));
    EXPECT_TRUE(d.strName.isEmpty());
    EXPECT_TRUE(d.strHash.isEmpty());
    EXPECT_EQ(d.iType, 0);
    EXPECT_EQ(d.iVersionMajor, 1);
    EXPECT_EQ(d.iVersionMinor, 0);
    const VX_RAWADJUST_DATA zero{};
    EXPECT_EQ(std::memcmp(&d.block, &zero, sizeof zero), 0);
}

TEST(RawModuleData, SlotsAndNames)
{
    const struct {
        int value;
        bool isBool;
        int slot;
        const char* name;
    } cases[] = {
        {0, false, 0, "eWHITEBALANCE_TEMPERATURE"},
        {23, false, 23, "eEXPOSE_EV"},
        {69, false, 69, "eDISTORTION_TRAPEZH"},
        {75, false, 75, "eDISTORTION_SCROLLV"},
        {76, false, 77, "eFX_FOG"},
        {77, false, 78, "eFX_HIGHLIGHTS"},
        {78, false, 81, "eFX_GAUSS_BLUR"},
        {79, false, 82, "eFX_AURA"},
        {80, false, 79, "eFX_SEPIA"},
        {81, false, 80, "eFX_GRAIN"},
        {82, false, 83, "eFX_ND_TOP"},
        {83, false, 84, "eFX_ND_BOTTOM"},
        {84, false, 85, "eFX_ND_LEFT"},
        {85, false, 86, "eFX_ND_RIGHT"},
        {86, false, -1, "___UNKNOWN___"},
        {-1, false, -1, "___UNKNOWN___"},
        {0, true, 76, "eDISTORTION_AUTOFIT"},
        {1, true, 87, "ePANORAMA_MODE"},
        {2, true, -1, "___UNKNOWN___"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        D d;
        if (c.isBool) {
            EXPECT_EQ(D::GetValueName(D::EValueBool(c.value)), QLatin1String(c.name));
            EXPECT_EQ(offsetOf(d, D::EValueBool(c.value)), c.slot < 0 ? -1 : 4 * c.slot);
            d.SetValue(D::EValueBool(c.value), true);
            EXPECT_EQ(d.GetValue(D::EValueBool(c.value)), c.slot >= 0);
        } else {
            EXPECT_EQ(D::GetValueName(D::EValueFloat(c.value)), QLatin1String(c.name));
            EXPECT_EQ(offsetOf(d, D::EValueFloat(c.value)), c.slot < 0 ? -1 : 4 * c.slot);
            d.SetValue(D::EValueFloat(c.value), 0.25f);
            EXPECT_EQ(d.GetValue(D::EValueFloat(c.value)), c.slot < 0 ? 0.0f : 0.25f);
        }
        // Exactly the named slot changed (an unknown number changes none).
        int changed = 0;
        for (int s = 0; s < VX_RAWADJUST_DATA::SlotCount; ++s)
            if (std::memcmp(&d.block.m_afSlot[s], "\0\0\0\0", 4) != 0) {
                ++changed;
                EXPECT_EQ(s, c.slot);
            }
        EXPECT_EQ(changed, c.slot < 0 ? 0 : 1);
    }
    EXPECT_EQ(QLatin1String(Helper::pcUNKNOWN), QLatin1String("___UNKNOWN___"));
    EXPECT_EQ(QLatin1String(Helper::pcEMPTY), QLatin1String("___EMPTY___"));
}

TEST(RawModuleData, SwitchesAreIntegersInTheirSlots)
{
    D d;
    d.SetValue(D::eDISTORTION_AUTOFIT, true);
    d.SetValue(D::ePANORAMA_MODE, true);
    EXPECT_EQ(*d.GetValuePtr(D::eDISTORTION_AUTOFIT), 1);
    EXPECT_EQ(d.block.AutoFit(), 1);
    EXPECT_EQ(d.block.PanoramaMode(), 1);
    d.SetValue(D::ePANORAMA_MODE, false);
    EXPECT_EQ(d.block.PanoramaMode(), 0);
    EXPECT_TRUE(d.GetValue(D::eDISTORTION_AUTOFIT));
}

TEST(RawModuleData, ValuesStayWithinZeroToOne)
{
    const struct {
        float set, read;
    } cases[] = {
        {1.5f, 1.0f},
        {-0.2f, 0.0f},
        {0.3f, 0.3f},
        {1e9f, 1.0f},
        {-1e9f, 0.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& c : cases) {
        D d;
        d.SetValue(D::eCOLOR_HUE, c.set);
        EXPECT_EQ(d.GetValue(D::eCOLOR_HUE), c.read) << c.set;
        EXPECT_EQ(*d.GetValuePtr(D::eCOLOR_HUE), c.read) << c.set;
    }
    // A block that arrived from elsewhere still reads within the range.
    D d;
    d.block.Set(VX_RAWADJUST_DATA::eFX_AURA, 4.0f);
    d.block.Set(VX_RAWADJUST_DATA::eFX_GRAIN, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(d.GetValue(D::eFX_AURA), 1.0f);
    EXPECT_EQ(d.GetValue(D::eFX_GRAIN), 0.0f);
}

TEST(RawModuleData, HeaderAndValueComparisonsAreSeparate)
{
    D a, b;
    a.strName = QStringLiteral("Canon");
    b.strName = QStringLiteral("Nikon");
    EXPECT_TRUE(a.AreSettingsEqual(b));
    EXPECT_FALSE(a == b);

    D c = a;
    c.SetValue(D::eEXPOSE_CONTRAST, 0.7f);
    EXPECT_TRUE(a == c);
    EXPECT_FALSE(a.AreSettingsEqual(c));
    D e = a;
    e.SetValue(D::ePANORAMA_MODE, true);
    EXPECT_FALSE(a.AreSettingsEqual(e));

    // Each header field on its own.
    D h = a;
    h.iVersionMinor = 1;
    EXPECT_FALSE(a == h);
    h = a;
    h.strHash = QStringLiteral("00");
    EXPECT_FALSE(a == h);
    h = a;
    h.iType = 1;
    EXPECT_FALSE(a == h);

    const struct {
        float delta;
        bool equal;
    } tolerance[] = {{1.0e-6f, true}, {2.0e-6f, false}};
    for (const auto& t : tolerance) {
        D x, y;
        x.SetValue(D::eFX_ND_RIGHT, 0.5f);
        y.SetValue(D::eFX_ND_RIGHT, 0.5f + t.delta);
        EXPECT_EQ(x.AreSettingsEqual(y), t.equal) << t.delta;
    }
}

TEST(RawModuleData, CopySettingsKeepsTheHeader)
{
    D defaults;
    defaults.SetValue(D::eWHITEBALANCE_TEMPERATURE, 0.348f);
    defaults.SetValue(D::eDISTORTION_AUTOFIT, true);
    defaults.strName = QStringLiteral("defaults");

    D edited;
    edited.strName = QStringLiteral("Mine");
    edited.strHash = QStringLiteral("abc");
    edited.iType = 1;
    edited.iVersionMinor = 3;
    edited.SetValue(D::eEXPOSE_EV, 0.9f);
    const D before = edited;
    edited.CopySettings(defaults);
    EXPECT_TRUE(edited == before);
    EXPECT_TRUE(edited.AreSettingsEqual(defaults));
    EXPECT_EQ(edited.GetValue(D::eEXPOSE_EV), 0.0f);

    // A copy is independent of its source.
    D copy = edited;
    copy.strName += QStringLiteral("2");
    copy.SetValue(D::eEXPOSE_EV, 1.0f);
    EXPECT_EQ(edited.strName, QStringLiteral("Mine"));
    EXPECT_EQ(edited.GetValue(D::eEXPOSE_EV), 0.0f);
}

TEST(RawModuleData, TheBlockReachesTheSeriesSlotForSlot)
{
    D d;
    for (int i = 0; i < D::iFLOAT_COUNT; ++i)
        d.SetValue(D::EValueFloat(i), float(i + 1) / 100.0f);
    d.SetValue(D::ePANORAMA_MODE, true);
    const VX_RAWADJUST_DATA block = d.block;
    EXPECT_EQ(std::memcmp(&d, &block, sizeof block), 0);
    for (int i = 0; i < D::iFLOAT_COUNT; ++i)
        EXPECT_EQ(block.Get(VX_RAWADJUST_DATA::EValue(i)), d.GetValue(D::EValueFloat(i))) << i;
    EXPECT_EQ(block.AutoFit(), 0);
    EXPECT_EQ(block.PanoramaMode(), 1);

    // The series reads the geometry values by slot: neutral positions leave it off.
    D neutral;
    for (const auto v :
         {D::eDISTORTION_LENS, D::eDISTORTION_ROTATE, D::eDISTORTION_VERTICAL, D::eDISTORTION_HORIZONTAL,
          D::eDISTORTION_ZOOM, D::eDISTORTION_ASPECT, D::eDISTORTION_SCROLLH, D::eDISTORTION_SCROLLV,
          D::eDISTORTION_TRAPEZH, D::eDISTORTION_TRAPEZV, D::eDISTORTION_STRETCHH, D::eDISTORTION_STRETCHV})
        neutral.SetValue(v, 0.5f);
    EXPECT_FALSE(CExposureSeries::IsRAWAdjustDistortionActive(neutral.block));
    neutral.SetValue(D::eDISTORTION_STRETCHV, 0.6f);
    EXPECT_TRUE(CExposureSeries::IsRAWAdjustDistortionActive(neutral.block));
}

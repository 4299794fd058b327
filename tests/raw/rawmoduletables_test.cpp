// The control groups, the availability sets and the description tables, and
// how the panel's activation combines them.
#include "rawmodulecontent.h"
#include "rawmoduledescriptions.h"
#include "rawmodulegroups.h"

#include "GUI_Functions.h"

#include "capturelog.h"
#include "rawmodulestatus.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

using G = CRawModuleGroupData;
using M = CRawModuleContentManagement;
using D = SRawModuleData;

// Empties the static sets that the tests here share through CRawModuleContentManagement. The
// available sets are cleared one by one because sDeactivateContent empties only the active ones.
// Without this, one test's marks would count in the next.
void clearAllSets()
{
    M::vAVAILABLE_ITEMS.clear();
    M::vAVAILABLE_FLOAT_VALUES.clear();
    M::vAVAILABLE_BOOL_VALUES.clear();
    M::vAVAILABLE_GROUPS.clear();
    M::sDeactivateContent();
}

class RawModuleTables : public ::testing::Test
{
protected:
    // Clearing before and after each test keeps out marks left by earlier tests and leaves none
    // for later ones. Any group table built in a test marks its groups available again.
    void SetUp() override { clearAllSets(); }
    void TearDown() override { clearAllSets(); }
};

// The group an item stands in; the spin boxes and the rotation slider stand
// with the picker that makes them.
int groupOf(const G& groups, G::EItem item)
{
    // Relies on the three white balance colours being consecutive in the enumeration. They and the
    // rotation slider have no entries of their own in the groups, so the lookup goes through their
    // picker.
    if (item >= G::eITEM_WHITEBALANCE_RED && item <= G::eITEM_WHITEBALANCE_BLUE)
        item = G::eITEM_WHITEBALANCE_PICKER;
    if (item == G::eITEM_DISTORTION_ROTATE)
        item = G::eITEM_DISTORTION_ROTATE_PICKER;
    for (int g = 0; g < groups.GetGroupCount(); ++g)
        for (const G::SItem& entry : groups.GetGroup(g))
            if (entry.eItem == item)
                return g;
    // An item in no group gives -1, which is no valid group number.
    return -1;
}

// What the generated panel does: every control made (available), then
// activated for a series of the given size.
std::string createAndActivate(const G& groups, const CRawModuleValueContainer& values, int width, int height)
{
    const auto& sliders = values.GetSliderDescs();
    const auto& spins = values.GetSpinBoxDescs();
    const auto& checks = values.GetCheckBoxDescs();
    // Everything is marked available before anything is activated, because the activation below
    // skips items that are not available.
    for (int i = 0; i < sliders.GetCount(); ++i) {
        M::sSetItemAvailable(sliders.GetDesc(i).eItem);
        M::sSetValueAvailable(sliders.GetDesc(i).eValue);
    }
    for (int i = 0; i < spins.GetCount(); ++i) {
        M::sSetItemAvailable(spins.GetDesc(i).eItem);
        M::sSetValueAvailable(spins.GetDesc(i).eValue);
    }
    for (int i = 0; i < checks.GetCount(); ++i) {
        M::sSetItemAvailable(checks.GetDesc(i).eItem);
        M::sSetValueAvailable(checks.GetDesc(i).eValue);
    }
    // The custom controls have an item but no value. They bring the items to 83 + 3 + 2 + 3 = 91,
    // while the float values stay at 83 + 3 = 86.
    const SRawModuleCustomControlDesc customs[] = {
        {G::eITEM_WHITEBALANCE_PICKER, -1}, {G::eITEM_DISTORTION_GRID, -1}, {G::eITEM_DISTORTION_ROTATE_PICKER, -1}};
    for (const auto& c : customs)
        M::sSetItemAvailable(c.eItem);

    // Drops what an earlier call activated, so a second call with another size starts from nothing
    // active.
    M::sDeactivateContent();
    const auto activate = [&](const SRawModuleValueDescBase& desc) {
        // A minimum of 0 or less means no limit; otherwise both sides must reach it. At 600 x 45 a
        // minimum of 50 is missed because of the height, though the width is ample.
        const bool fits = desc.iMinimumSize <= 0 || (width >= desc.iMinimumSize && height >= desc.iMinimumSize);
        if (!M::sIsItemAvailable(desc.eItem) || !fits)
            return;
        M::sSetItemActive(desc.eItem);
        // A group becomes active with its first active item and is marked again by the others,
        // which the set ignores. A group whose items are all too large for the picture stays
        // inactive.
        M::sSetGroupActive(groupOf(groups, desc.eItem));
        desc.SetValueActive();
    };
    for (int i = 0; i < sliders.GetCount(); ++i)
        activate(sliders.GetDesc(i));
    for (int i = 0; i < spins.GetCount(); ++i)
        activate(spins.GetDesc(i));
    for (int i = 0; i < checks.GetCount(); ++i)
        activate(checks.GetDesc(i));
    for (const auto& c : customs)
        activate(c);
    // Capturing begins only now, so the returned text holds the status lines and nothing printed
    // while activating.
    CaptureLog log;
    M::sDBG_ContentStatus();
    return log.Text();
}

} // namespace

TEST_F(RawModuleTables, GroupTable)
{
    G groups;
    int entries = 0;
    std::set<int> items;
    for (int g = 0; g < groups.GetGroupCount(); ++g) {
        entries += groups.GetItemCount(g);
        for (const G::SItem& e : groups.GetGroup(g)) {
            // Spacers share one item number and occur many times, so they are left out of the
            // uniqueness check; they must carry a height, real items -1.
            if (e.eItem == G::eITEM_SPACER) {
                EXPECT_GT(e.iSpacerHeight, 0);
                continue;
            }
            EXPECT_EQ(e.iSpacerHeight, -1);
            EXPECT_TRUE(items.insert(e.eItem).second) << "item " << e.eItem << " twice";
        }
    }
    // The 114 entries are 87 different items and 27 spacers.
    EXPECT_EQ(entries, 114);
    EXPECT_EQ(items.size(), size_t(87));
    for (const int missing : {1, 2, 3, 67})
        EXPECT_EQ(items.count(missing), 0u) << missing;

    // Item 92 is the spacer, with its height in the last column. The rows after {9, 1} ask outside
    // the table, by position or by group, and expect the fallback of -1 for both item and height.
    const struct {
        int group, position, item, height;
    } cases[] = {
        {0, 0, 0, -1},  {0, 1, 92, 15},  {0, 2, 4, -1},   {4, 1, 92, 5},   {4, 5, 92, 20},
        {7, 0, 92, 10}, {7, 1, 64, -1},  {7, 21, 79, -1}, {9, 0, 92, 15},  {9, 1, 90, -1},
        {9, 2, -1, -1}, {-1, 0, -1, -1}, {10, 0, -1, -1}, {3, -1, -1, -1},
    };
    for (const auto& c : cases) {
        const G::SItem e = groups.GetItem(c.group, c.position);
        EXPECT_EQ(int(e.eItem), c.item) << c.group << "/" << c.position;
        EXPECT_EQ(e.iSpacerHeight, c.height) << c.group << "/" << c.position;
    }

    EXPECT_EQ(G::sGetGroupName(0), QString::fromUtf8("Weißabgleich"));
    EXPECT_EQ(G::sGetGroupName(1), QString::fromUtf8("Entrauschen / Schärfen"));
    EXPECT_EQ(G::sGetGroupName(9), QStringLiteral("Allgemein"));
    EXPECT_EQ(G::sGetGroupName(-1), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(G::sGetGroupName(10), QStringLiteral("___UNKNOWN___"));

    // Appending outside the ten groups changes nothing; construction marked all ten available.
    groups.AppendItem(10, {G::eITEM_FX_FOG, -1});
    groups.AppendItem(-1, {G::eITEM_FX_FOG, -1});
    EXPECT_EQ(groups.GetItemCount(10), 0);
    EXPECT_EQ(M::vAVAILABLE_GROUPS, (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    CaptureLog log;
    {
        // The inner block ends the object's life while the log is still capturing. The exact
        // comparison also shows that construction prints nothing.
        G destroyed;
    }
    EXPECT_EQ(log.Text(), "CRawModuleGroupData::~CRawModuleGroupData\n");
}

TEST_F(RawModuleTables, SetsHoldEachElementOnce)
{
    // Each mark is set twice and must be held once, because the status lines report the sizes of
    // these sets as counts.
    M::sSetItemAvailable(G::eITEM_FX_FOG);
    M::sSetItemAvailable(G::eITEM_FX_FOG);
    M::sSetItemActive(G::eITEM_FX_FOG);
    M::sSetItemActive(G::eITEM_FX_FOG);
    M::sSetValueAvailable(D::eFX_FOG);
    M::sSetValueAvailable(D::eFX_FOG);
    // The type of the argument picks the set: this flag goes to the bool values, while the fog
    // value above goes to the float values.
    M::sSetValueActive(D::ePANORAMA_MODE);
    M::sSetValueActive(D::ePANORAMA_MODE);
    M::sSetGroupActive(3);
    M::sSetGroupActive(3);
    EXPECT_EQ(M::vAVAILABLE_ITEMS.size(), 1);
    EXPECT_EQ(M::vACTIVE_ITEMS.size(), 1);
    EXPECT_EQ(M::vAVAILABLE_FLOAT_VALUES.size(), 1);
    EXPECT_EQ(M::vACTIVE_BOOL_VALUES.size(), 1);
    EXPECT_EQ(M::vACTIVE_GROUPS.size(), 1);
    // Float and bool sets are apart: flag 0 is not float value 0.
    EXPECT_FALSE(M::sIsValueActive(D::eWHITEBALANCE_TEMPERATURE));
    EXPECT_TRUE(M::sIsValueActive(D::ePANORAMA_MODE));
}

TEST_F(RawModuleTables, ActivationFollowsThePictureSize)
{
    // Building the groups is part of the setup: it marks all ten available, which the status lines
    // and the checks at the end expect.
    G groups;
    CRawModuleValueContainer values(nullptr);

    // Only the five sliders with minimum size 500 are off at 400 x 300.
    EXPECT_EQ(createAndActivate(groups, values, 400, 300), RawModuleStatusLines(91, 86, 86, 81, 10));
    EXPECT_FALSE(M::sIsItemActive(G::eITEM_DETAIL_CLARITY));
    EXPECT_TRUE(M::sIsItemActive(G::eITEM_DENOISE_COLORCLOUDS));
    // Group 4 loses the clarity slider but stays active through its other items.
    EXPECT_TRUE(M::sIsGroupActive(4));

    // A shorter side of 45 also turns off the sizes 50 and 250: group "Detail" goes.
    EXPECT_EQ(createAndActivate(groups, values, 600, 45), RawModuleStatusLines(91, 76, 86, 71, 9));
    EXPECT_FALSE(M::sIsGroupActive(4));
    EXPECT_FALSE(M::sIsValueActive(D::eDETAIL_MICRODETAIL));
    EXPECT_TRUE(M::sIsValueActive(D::eDENOISE_QUALITY));

    // Deactivation empties only the active sets.
    M::sDeactivateContent();
    // The items are numbered from 0 to 90, the same 91 that the status lines count.
    for (int i = 0; i <= 90; ++i) {
        EXPECT_FALSE(M::sIsItemActive(G::EItem(i)));
        EXPECT_TRUE(M::sIsItemAvailable(G::EItem(i)));
    }
    for (int i = 0; i < D::iFLOAT_COUNT; ++i) {
        EXPECT_FALSE(M::sIsValueActive(D::EValueFloat(i)));
        EXPECT_TRUE(M::sIsValueAvailable(D::EValueFloat(i)));
    }
    for (int g = 0; g < G::iGROUP_COUNT; ++g) {
        EXPECT_FALSE(M::sIsGroupActive(g));
        EXPECT_TRUE(M::sIsGroupAvailable(g));
    }
    EXPECT_FALSE(M::sIsValueActive(D::eDISTORTION_AUTOFIT));
    EXPECT_TRUE(M::sIsValueAvailable(D::eDISTORTION_AUTOFIT));
}

TEST_F(RawModuleTables, DescriptionTablesCoverEveryValueOnce)
{
    CRawModuleValueContainer values(nullptr);
    const auto& sliders = values.GetSliderDescs();
    const auto& spins = values.GetSpinBoxDescs();
    const auto& checks = values.GetCheckBoxDescs();
    // The counts are asserted first because the rows below are picked by number, up to the last
    // slider at 82.
    ASSERT_EQ(sliders.GetCount(), 83);
    ASSERT_EQ(spins.GetCount(), 3);
    ASSERT_EQ(checks.GetCount(), 2);

    // Shared by sliders and spin boxes, so a value or item used in both tables is caught as well
    // as one repeated within a table.
    std::set<int> floats, items;
    for (int i = 0; i < sliders.GetCount(); ++i) {
        EXPECT_TRUE(floats.insert(sliders.GetDesc(i).eValue).second) << i;
        EXPECT_TRUE(items.insert(sliders.GetDesc(i).eItem).second) << i;
        EXPECT_TRUE(sliders.GetDesc(i).strTooltip.startsWith(QLatin1String("tooltip Raw Adjust Window "))) << i;
        EXPECT_TRUE(sliders.GetDesc(i).strGradient.startsWith(QLatin1String("stop:"))) << i;
    }
    for (int i = 0; i < spins.GetCount(); ++i) {
        EXPECT_TRUE(floats.insert(spins.GetDesc(i).eValue).second) << i;
        EXPECT_TRUE(items.insert(spins.GetDesc(i).eItem).second) << i;
    }
    // No value was repeated, so 83 sliders and 3 spin boxes fill the set with 86 entries, one for
    // each float value.
    EXPECT_EQ(floats.size(), size_t(D::iFLOAT_COUNT));
    EXPECT_EQ(checks.GetDesc(0).eValue, D::eDISTORTION_AUTOFIT);
    EXPECT_EQ(checks.GetDesc(1).eValue, D::ePANORAMA_MODE);

    // Rows as written, per-mille and degree units included.
    const SRawModuleSliderDesc& temperature = sliders.GetDesc(0);
    EXPECT_EQ(temperature.eItem, G::eITEM_WHITEBALANCE_TEMPERATURE);
    EXPECT_EQ(temperature.strUnit, QStringLiteral("K"));
    EXPECT_EQ(temperature.strGradient, QStringLiteral("stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, "
                                                      "stop:0.67 #ffc090, stop:1 #e04002"));
    EXPECT_EQ(temperature.strTitle, QStringLiteral("Temperatur"));
    EXPECT_EQ(temperature.strTooltip, QString::fromUtf8("tooltip Raw Adjust Window Weißabgleich Temperatur"));
    const SRawModuleSliderDesc& quality = sliders.GetDesc(1);
    EXPECT_EQ(quality.strRight, QStringLiteral("hoch "));
    EXPECT_EQ(quality.iMinimumSize, 10);
    EXPECT_EQ(quality.strUnit, QString());
    EXPECT_EQ(quality.strGradient, QStringLiteral("stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f"));
    EXPECT_EQ(sliders.GetDesc(2).strUnit, QString::fromUtf8("\u2030"));
    // Compared with the shared constant as well as the character, so that the table and the
    // constant can't drift apart.
    EXPECT_EQ(sliders.GetDesc(2).strUnit, QString::fromUtf8(GUI::pcUTF8_PER_MILL));
    EXPECT_EQ(sliders.GetDesc(4).strGradient, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    EXPECT_EQ(sliders.GetDesc(27).eItem, G::eITEM_EXPOSE_BALANCE_SHADOWS);
    EXPECT_EQ(sliders.GetDesc(29).eValue, D::eEXPOSE_LIGHTS);
    EXPECT_EQ(sliders.GetDesc(51).strUnit, QString::fromUtf8("\u00b0"));
    EXPECT_EQ(sliders.GetDesc(51).strLeft, QStringLiteral("-180"));
    EXPECT_EQ(sliders.GetDesc(62).eItem, G::eITEM_DISTORTION_ROTATE);
    EXPECT_EQ(sliders.GetDesc(62).strUnit, QStringLiteral("'"));
    EXPECT_EQ(sliders.GetDesc(66).eValue, D::eDISTORTION_TRAPEZV);
    EXPECT_EQ(sliders.GetDesc(66).strTitle, QStringLiteral("Trapez L-R"));
    EXPECT_EQ(sliders.GetDesc(71).strRight, QStringLiteral("rechts "));
    EXPECT_EQ(sliders.GetDesc(73).strTitle, QStringLiteral("Dunst & Nebel"));
    EXPECT_EQ(sliders.GetDesc(82).eValue, D::eFX_ND_RIGHT);
    EXPECT_EQ(sliders.GetDesc(82).eItem, G::eITEM_FX_ND_RIGHT);

    EXPECT_EQ(spins.GetDesc(1).strStyleSheet,
              QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: #1f6f1f; }"));
    EXPECT_EQ(spins.GetDesc(2).strTooltip, QString::fromUtf8("tooltip Raw Adjust Window Weißabgleich Farbe"));
    EXPECT_EQ(checks.GetDesc(1).strTitle, QStringLiteral("360-Grad Panorama-Modus"));
    EXPECT_EQ(checks.GetDesc(0).strTooltip, QStringLiteral("tooltip Raw Adjust Window DistortionAutofit"));

    // The fallback outside each table matches no control and no value.
    for (const int index : {-1, 83}) {
        EXPECT_EQ(int(sliders.GetDesc(index).eItem), -1);
        EXPECT_EQ(int(sliders.GetDesc(index).eValue), -1);
        EXPECT_EQ(sliders.GetDesc(index).GetDefaultRel(), 0.0f);
        EXPECT_TRUE(sliders.GetDesc(index).strTitle.isEmpty());
    }
    EXPECT_EQ(int(spins.GetDesc(3).eItem), -1);
    EXPECT_EQ(int(checks.GetDesc(-1).eValue), -1);
}

TEST_F(RawModuleTables, RelativeDefaults)
{
    CRawModuleValueContainer values(nullptr);
    const auto& sliders = values.GetSliderDescs();
    const struct {
        int row;
        // Row 0 is (5700 - 1000) / (14500 - 1000) = 4700 / 13500, about 0.348. This loop allows
        // for rounding; the check after it asks for exactly the same float.
        float rel;
    } rows[] = {{0, 0.34814814f}, {1, 0.22222222f}, {31, 1.0f}, {65, 0.5f}, {45, 0.5f}, {33, 0.5f}};
    for (const auto& r : rows)
        EXPECT_FLOAT_EQ(sliders.GetDesc(r.row).GetDefaultRel(), r.rel) << r.row;
    EXPECT_EQ(sliders.GetDesc(0).GetDefaultRel(), float(5700 - 1000) / float(14500 - 1000));

    const SRawModuleValueFloatDescBase value(G::eITEM_FX_FOG, -1, D::eFX_FOG);
    const struct {
        int minimum, maximum, def;
        // A default outside the range is held to its end: 150 of 0 to 100 gives 1, -20 gives 0. An
        // empty range would divide by zero and a reversed one, 10 to 0, would give 0.5, so both
        // are expected to yield 0.
        float rel;
    } made[] = {{0, 100, 150, 1.0f}, {0, 100, -20, 0.0f}, {5, 5, 5, 0.0f}, {10, 0, 5, 0.0f}};
    for (const auto& m : made)
        EXPECT_EQ(SRawModuleValueFloatDesc(value, m.minimum, m.maximum, m.def).GetDefaultRel(), m.rel) << m.def;

    // The default record made from the tables: auto-fit on, panorama off.
    D defaults;
    // Fills a record the way the tables describe it, sliders, spin boxes and check boxes in turn,
    // so the checks below test the defaults and the value numbers together.
    for (int i = 0; i < sliders.GetCount(); ++i)
        defaults.SetValue(sliders.GetDesc(i).eValue, sliders.GetDesc(i).GetDefaultRel());
    for (int i = 0; i < values.GetSpinBoxDescs().GetCount(); ++i)
        defaults.SetValue(values.GetSpinBoxDescs().GetDesc(i).eValue,
                          values.GetSpinBoxDescs().GetDesc(i).GetDefaultRel());
    for (int i = 0; i < values.GetCheckBoxDescs().GetCount(); ++i)
        defaults.SetValue(values.GetCheckBoxDescs().GetDesc(i).eValue,
                          values.GetCheckBoxDescs().GetDesc(i).GetDefault());
    EXPECT_TRUE(defaults.GetValue(D::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(defaults.GetValue(D::ePANORAMA_MODE));
    EXPECT_EQ(defaults.GetValue(D::eWHITEBALANCE_RED), 1.0f);
    EXPECT_EQ(defaults.GetValue(D::eDISTORTION_ZOOM), 0.5f);

    // A description marks its own value active, a custom one nothing.
    sliders.GetDesc(3).SetValueActive();
    values.GetCheckBoxDescs().GetDesc(1).SetValueActive();
    SRawModuleCustomControlDesc(G::eITEM_DISTORTION_GRID, -1).SetValueActive();
    EXPECT_EQ(M::vACTIVE_FLOAT_VALUES, QVector<D::EValueFloat>{D::eDENOISE_COLOR});
    EXPECT_EQ(M::vACTIVE_BOOL_VALUES, QVector<D::EValueBool>{D::ePANORAMA_MODE});
    // Marking a value does not mark its item; createAndActivate has to do that in a separate call.
    EXPECT_TRUE(M::vACTIVE_ITEMS.isEmpty());
}

// Which masks exist, which are offered, and where each one's slot is.
#include "../widgets/capturelog.h"
#include "SePa_MaskDescription.h"

#include <QMetaType>
#include <QVariant>
#include <gtest/gtest.h>

namespace
{
using D = CSePa_MaskDescription;

TEST(SePaMaskDescription, OfferedMasksPerType)
{
    // Keeps two ideas apart: the slots a type has and the masks it offers to the user. Textures
    // have 16 slots but offer none.
    struct Case {
        D::EType type;
        int maxSlots, offered, listLength;
    };
    const Case cases[] = {{D::eTYPE_STANDARD, 14, 9, 9}, {D::eTYPE_COMPOSITE, 4, 4, 4}, {D::eTYPE_TEXTURE, 16, 0, 0},
                          {D::eTYPE_3D, 1, 0, 0},        {D::EType(4), 0, 0, 0},        {D::eTYPE_NONE, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(D::sMaxSubTypes(c.type), c.maxSlots) << c.type;
        EXPECT_EQ(D::sNumEnabled(c.type), c.offered) << c.type;
        D d;
        // Set on the field directly, because the constructor leaves a description reset when its
        // mask is not offered.
        d.eType = c.type;
        EXPECT_EQ(d.NumSubTypes(), c.listLength) << c.type;
    }
    // The offered standard slots, in slot order.
    std::vector<int> offered;
    for (unsigned int i = 0; i < 14; ++i)
        if (D(D::eTYPE_STANDARD, i).IsValid())
            offered.push_back(int(i));
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 3, 4, 6, 8, 9, 10, 11}));
}

TEST(SePaMaskDescription, SlotIndexesAndSubTypes)
{
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_COMPOSITE, D::eCOMPOSITE_3), 2);
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_COMPOSITE, D::ESubType(5)), -1);
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_STANDARD, D::ESubType(14)), -1);
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_STANDARD, D::eSTANDARD_BEAUTY), 13);
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_STANDARD, D::eSUBTYPE_NONE), -1);
    // The depth map has a slot count of 1 but no slot index, as it is not offered.
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_3D, D::e3D_DEPTH_MAP), -1);
    // Slot 0 names its sub-type although it is not offered, so a result other than eSUBTYPE_NONE
    // does not mean that the mask can be used.
    EXPECT_EQ(D::sSubType(D::eTYPE_STANDARD, 0), D::eSTANDARD_ORIGINALBLEND);
    EXPECT_EQ(D::sSubType(D::eTYPE_STANDARD, 14), D::eSUBTYPE_NONE);
    EXPECT_EQ(D::sSubType(D::eTYPE_COMPOSITE, 3), D::eCOMPOSITE_4);
    EXPECT_EQ(D::sSubType(D::eTYPE_COMPOSITE, 4), D::eSUBTYPE_NONE);
    EXPECT_EQ(D::sSubType(D::eTYPE_TEXTURE, 0), D::eSUBTYPE_NONE);
    EXPECT_EQ(D::sSubType(D::EType(7), 0), D::eSUBTYPE_NONE);

    // The unsigned argument is a zero-based slot, so 2 means eCOMPOSITE_3 and the name ends in 3.
    // Passing an enumerator instead names the sub-type itself.
    const D composite(D::eTYPE_COMPOSITE, 2u);
    EXPECT_TRUE(composite.IsValid());
    EXPECT_EQ(composite.eSubType, D::eCOMPOSITE_3);
    EXPECT_EQ(composite.SubTypeIdx(), 2);
    EXPECT_EQ(composite.MaxSubTypes(), 4);
    EXPECT_EQ(composite.NameKey(), QStringLiteral("mask_composite_3"));
    EXPECT_EQ(D(D::eTYPE_STANDARD, D::eSTANDARD_SHARPEN).NameKey(), QStringLiteral("mask_standard_sharpen"));
    EXPECT_EQ(composite, D(D::eTYPE_COMPOSITE, D::eCOMPOSITE_3));
    EXPECT_NE(composite, D(D::eTYPE_COMPOSITE, D::eCOMPOSITE_4));
}

TEST(SePaMaskDescription, MasksNotOfferedStayResetAndSaySo)
{
    struct Case {
        D::EType type;
        unsigned int index;
        const char* line;
    };
    // The expected text ends in type and slot index. Standard slot 0 exists and is reported as 0,
    // while 14 is past the end and is reported as -1.
    const Case cases[] = {{D::eTYPE_TEXTURE, 0, "Mask not enabled: 2 / -1"},
                          {D::eTYPE_3D, 0, "Mask not enabled: 3 / -1"},
                          {D::eTYPE_STANDARD, 0, "Mask not enabled: 0 / 0"},
                          {D::eTYPE_STANDARD, 14, "Mask not enabled: 0 / -1"}};
    for (const Case& c : cases) {
        // A fresh capture for each case, so a message from an earlier one cannot satisfy the
        // search.
        CaptureLog log;
        const D d(c.type, c.index);
        EXPECT_FALSE(d.IsValid()) << c.line;
        EXPECT_EQ(d, D()) << c.line;
        EXPECT_EQ(d.NameKey(), QString()) << c.line;
        EXPECT_NE(log.Text().find(std::string("CSePa_MaskDescription::sIsEnabled() -> ") + c.line), std::string::npos)
            << log.Text();
    }
    // Offered sub-types are checked without their own type, as the tables are one list.
    EXPECT_TRUE(D::sIsEnabled(D::eTYPE_TEXTURE, D::eCOMPOSITE_1));
    // The type still has to be in range, even when the sub-type is an offered one.
    EXPECT_FALSE(D::sIsEnabled(D::EType(4), D::eCOMPOSITE_1));
    // A sub-type of another type may be set but does not name a slot of its type.
    const D odd(D::eTYPE_STANDARD, D::eCOMPOSITE_1);
    EXPECT_FALSE(odd.IsValid());
    EXPECT_EQ(odd.SubTypeIdx(), -1);
}

TEST(SePaMaskDescription, TravelsAsRegisteredMetaType)
{
    // Looked up by name before any QVariant is made, so the type must already be registered at
    // this point.
    const QMetaType type = QMetaType::fromName("CSePa_MaskDescription");
    ASSERT_TRUE(type.isValid());
    const D d(D::eTYPE_STANDARD, 8u);
    const QVariant v = QVariant::fromValue(d);
    // Compares type and sub-type after the trip through QVariant.
    EXPECT_EQ(v.value<D>(), d);
}
} // namespace

// Aspect presets: values of the table, clamps, names and the settings group.
#include "GUI_Functions.h"
#include "HDRCropRatio.h"
#include "HDRCropTopControls.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace
{
// The pair reads 1 and 1, yet the ratio is -1 and not 1 / 1. Code that needs to know whether a
// ratio is kept must ask Ratio() and not divide the values.
TEST(CropAspectRatio, NewRecordIsFreeWithoutRatio)
{
    const CAspectRatio aspect;
    EXPECT_EQ(aspect.GetRatio(), CAspectRatio::eRATIO_FREE);
    EXPECT_FLOAT_EQ(aspect.GetValue(0), 1.0f);
    EXPECT_FLOAT_EQ(aspect.GetValue(1), 1.0f);
    EXPECT_EQ(aspect.Ratio(), -1.0f);
    EXPECT_FALSE(aspect.InputAvailable());
}

TEST(CropAspectRatio, PresetsGiveTheirPairInSinglePrecision)
{
    // The rows mix landscape and upright pairs. All of them accept input; the presets that do not
    // are free, tested above, and the fixed pair, tested below.
    struct Case {
        CAspectRatio::ERatios eRatio;
        float fA, fB;
        bool bInput;
    } const aCase[] = {
        {CAspectRatio::eRATIO_FREE_AB, 1.0f, 1.0f, true},
        {CAspectRatio::eRATIO_FOTO_00, 10.0f, 7.0f, true},
        {CAspectRatio::eRATIO_MITTELFORMAT_02, 6.0f, 6.0f, true},
        {CAspectRatio::eRATIO_MISC_02, 28.0f, 28.0f, true},
        {CAspectRatio::eRATIO_DIN_00, 29.7f, 21.0f, true},
        {CAspectRatio::eRATIO_DIN_07, 19.2f, 27.2f, true},
        {CAspectRatio::eRATIO_GOLDEN_RATIO_00, 16.18f, 10.0f, true},
        {CAspectRatio::eRATIO_POSTCARD_05, 10.16f, 15.24f, true},
        {CAspectRatio::eRATIO_POSTCARD_06, 17.78f, 12.7f, true},
        {CAspectRatio::eRATIO_MONITOR_08, 16.0f, 9.0f, true},
        {CAspectRatio::eRATIO_MONITOR_15, 16.0f, 25.0f, true},
    };
    // One record runs through all rows, so a value left over from the preset before would show up.
    CAspectRatio aspect;
    for (const Case& c : aCase) {
        SCOPED_TRACE(aspect.ToString(c.eRatio).toStdString());
        aspect.Set(c.eRatio);
        EXPECT_EQ(aspect.GetRatio(), c.eRatio);
        // Exact comparison works because both sides are float: 29.7f equals a stored 29.7f, while
        // the double 29.7 would not. The quotient is likewise taken in single precision.
        EXPECT_EQ(aspect.GetValue(0), c.fA);
        EXPECT_EQ(aspect.GetValue(1), c.fB);
        EXPECT_EQ(aspect.Ratio(), c.fA / c.fB);
        EXPECT_EQ(aspect.InputAvailable(), c.bInput);
    }
    // Going back to free must replace the last pair, 16 and 25, with 1 and 1 and bring back the
    // -1.
    aspect.Set(CAspectRatio::eRATIO_FREE);
    EXPECT_EQ(aspect.Ratio(), -1.0f);
    EXPECT_FLOAT_EQ(aspect.GetValue(0), 1.0f);
}

TEST(CropAspectRatio, FixedPairIsClampedWhenTaken)
{
    CAspectRatio aspect;
    // The rows lie inside, below and above the range 1 to 999.99. 0.5 is raised to 1 and 2000 is
    // cut to 999.99.
    struct Case {
        float fA, fB, fWantA, fWantB;
    } const aCase[] = {{1.5f, 1.0f, 1.5f, 1.0f}, {0.5f, 1.0f, 1.0f, 1.0f}, {2000.0f, 1.0f, 999.99f, 1.0f}};
    for (const Case& c : aCase) {
        // This stores the pair without selecting it; the values are taken over when the fixed
        // preset is set two steps later.
        aspect.SetFixedAB(c.fA, c.fB);
        EXPECT_EQ(aspect.GetRatio(), CAspectRatio::eRATIO_FREE) << "takes effect only with the preset";
        aspect.Set(CAspectRatio::eRATIO_FREE_AB_FIXED);
        EXPECT_EQ(aspect.GetValue(0), c.fWantA);
        EXPECT_EQ(aspect.GetValue(1), c.fWantB);
        EXPECT_EQ(aspect.Ratio(), c.fWantA / c.fWantB);
        EXPECT_FALSE(aspect.InputAvailable());
        // Without the reset the fixed preset would still be selected, and the check for the free
        // preset would fail in the next round.
        aspect.Reset();
    }
}

TEST(CropAspectRatio, OutOfRangePresetAndValueIndexChangeNothingElse)
{
    CAspectRatio aspect;
    aspect.Set(CAspectRatio::eRATIO_DIN_00);
    // 72 is one past the last preset, eRATIO_MONITOR_15 with number 71. The old preset stays
    // selected, but pair and ratio turn to -1, so the two no longer belong together until a valid
    // preset is set.
    aspect.Set(static_cast<CAspectRatio::ERatios>(72));
    EXPECT_EQ(aspect.GetRatio(), CAspectRatio::eRATIO_DIN_00);
    EXPECT_EQ(aspect.GetValue(0), -1.0f);
    EXPECT_EQ(aspect.GetValue(1), -1.0f);
    EXPECT_EQ(aspect.Ratio(), -1.0f);

    // A valid preset brings back a usable pair of 1 and 1, on which the clamps of SetValue are
    // tried: 0.2 becomes 1 and 5000 becomes 999.99.
    aspect.Set(CAspectRatio::eRATIO_FREE_AB);
    aspect.SetValue(1, 0.2f);
    EXPECT_EQ(aspect.GetValue(1), 1.0f);
    aspect.SetValue(0, 5000.0f);
    EXPECT_EQ(aspect.GetValue(0), 999.99f);
    // The pair has indexes 0 and 1. Writing to index 2 is ignored, and reading it gives -1.
    aspect.SetValue(2, 5.0f);
    EXPECT_EQ(aspect.GetValue(2), -1.0f);
    EXPECT_EQ(aspect.GetValue(0), 999.99f);
    EXPECT_EQ(aspect.GetValue(1), 1.0f);
}

TEST(CropAspectRatio, NamesRoundTripExactly)
{
    const CAspectRatio aspect;
    // A failed lookup gives the free preset, so a missing or misspelt name shows up here for all
    // presets but the free one.
    for (int i = 0; i < CAspectRatio::iRATIO_COUNT; ++i) {
        const auto eRatio = static_cast<CAspectRatio::ERatios>(i);
        EXPECT_EQ(aspect.FromString(aspect.ToString(eRatio)), eRatio) << i;
    }
    EXPECT_EQ(aspect.ToString(CAspectRatio::eRATIO_MONITOR_15), QStringLiteral("eRATIO_MONITOR_15"));
    EXPECT_EQ(aspect.ToString(CAspectRatio::eRATIO_MITTELFORMAT_03), QStringLiteral("eRATIO_MITTELFORMAT_03"));
    // The number is pinned because the description table is indexed with it. A preset inserted in
    // the middle would shift the texts against the presets.
    EXPECT_EQ(int(aspect.FromString(QStringLiteral("eRATIO_MONITOR_15"))), 71);
    EXPECT_EQ(aspect.ToString(static_cast<CAspectRatio::ERatios>(72)), QStringLiteral("eRATIO_FREE"));
    // The match is exact: a different case, a trailing space or an unknown number all end at the
    // free preset.
    for (const char* pcText : {"eratio_monitor_15", "", "eRATIO_MONITOR_15 ", "eRATIO_MONITOR_16"})
        EXPECT_EQ(aspect.FromString(QString::fromLatin1(pcText)), CAspectRatio::eRATIO_FREE) << pcText;
}

TEST(CropAspectRatio, SettingsKeepPresetNameAndFixedPairOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strPath = dir.filePath(QStringLiteral("aspect.ini"));
    {
        CAspectRatio aspect;
        // The fixed pair is saved even though another preset is selected afterwards.
        aspect.SetFixedAB(1.75f, 1.0f);
        aspect.Set(CAspectRatio::eRATIO_DIN_02);
        aspect.SetValue(0, 123.0f); // typed by the user: not stored
        // QSettings writes its changes when it is destroyed at the end of the block, so the next
        // block reads them from disk.
        QSettings settings(strPath, QSettings::IniFormat);
        aspect.Save(settings);
    }
    {
        QSettings settings(strPath, QSettings::IniFormat);
        // The preset is stored by name and not by number, so the names have to stay stable for
        // saved files.
        EXPECT_EQ(settings.value(QStringLiteral("CAspectRatio/m_eRatio")).toString(), QStringLiteral("eRATIO_DIN_02"));
        CAspectRatio aspect;
        aspect.Load(settings);
        EXPECT_EQ(aspect.GetRatio(), CAspectRatio::eRATIO_DIN_02);
        // 35.3 is the preset's own value; the typed 123 is gone after loading.
        EXPECT_EQ(aspect.GetValue(0), 35.3f);
        EXPECT_EQ(aspect.GetFixedA(), 1.75f);
        aspect.Set(CAspectRatio::eRATIO_FREE_AB_FIXED);
        EXPECT_EQ(aspect.Ratio(), 1.75f);
    }
    {
        // Without the group: preset and fixed pair stay, the values follow the preset.
        QSettings settings(dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
        CAspectRatio aspect;
        aspect.SetFixedAB(2.0f, 1.0f);
        aspect.Set(CAspectRatio::eRATIO_FREE_AB_FIXED);
        // The typed 7 differs from the fixed 2, which shows that Load fills in the pair anew even
        // when the file has nothing to offer.
        aspect.SetValue(0, 7.0f);
        aspect.Load(settings);
        EXPECT_EQ(aspect.GetRatio(), CAspectRatio::eRATIO_FREE_AB_FIXED);
        EXPECT_EQ(aspect.GetValue(0), 2.0f);
    }
    {
        // Hand-edited files: an unknown name gives the free preset, a fixed value that is no number stays.
        const QString strBad = dir.filePath(QStringLiteral("bad.ini"));
        {
            QSettings settings(strBad, QSettings::IniFormat);
            settings.setValue(QStringLiteral("CAspectRatio/m_eRatio"), QStringLiteral("eRATIO_SQUARE"));
            // The text nan converts to a float that is not a number, while abc does not convert at
            // all. Both have to leave the old value in place.
            settings.setValue(QStringLiteral("CAspectRatio/m_fFixedA"), QStringLiteral("nan"));
            settings.setValue(QStringLiteral("CAspectRatio/m_fFixedB"), QStringLiteral("abc"));
        }
        QSettings settings(strBad, QSettings::IniFormat);
        CAspectRatio aspect;
        aspect.SetFixedAB(1.5f, 1.0f);
        // Starting from a preset other than free makes the fallback visible. An unknown name
        // changes the preset, whereas a missing group keeps it.
        aspect.Set(CAspectRatio::eRATIO_DIN_00);
        aspect.Load(settings);
        EXPECT_EQ(aspect.GetRatio(), CAspectRatio::eRATIO_FREE);
        EXPECT_EQ(aspect.GetFixedA(), 1.5f);
        EXPECT_EQ(aspect.GetFixedB(), 1.0f);
    }
}

TEST(CropAspectRatio, DescriptionsAreTranslatedPieceByPiece)
{
    // The separator is part of the stored entries, so changing it means changing the table as
    // well.
    EXPECT_EQ(CCropTopControls::strDESC_SEPARATOR, QStringLiteral("___SPACE___"));
    struct Case {
        int iRatio;
        const char* pcStored;
        const char* pcShown;
    } const aCase[] = {
        {0, "ItemDesc_Aspect_Free", "ItemDesc_Aspect_Free"},
        {3, "ItemDesc_Aspect_Foto___SPACE___(10 x 7)", "ItemDesc_Aspect_Foto (10 x 7)"},
        {20, "ItemDesc_Aspect_Mittelformat_Kleinst___SPACE___(hoch)", "ItemDesc_Aspect_Mittelformat_Kleinst (hoch)"},
        {32, "ItemDesc_Aspect_Portraet___SPACE___2:1", "ItemDesc_Aspect_Portraet 2:1"},
        {57, "ItemDesc_Aspect_Monitor___SPACE___2:3___SPACE___(hoch)", "ItemDesc_Aspect_Monitor 2:3 (hoch)"},
        {71, "ItemDesc_Aspect_Monitor___SPACE___16:25___SPACE___(hoch)", "ItemDesc_Aspect_Monitor 16:25 (hoch)"},
    };
    for (const Case& c : aCase) {
        // The index is the number of the preset: entry 3 describes 10 x 7 and entry 71 describes
        // 16:25, the pair of eRATIO_MONITOR_15.
        const QString& strEntry = CCropTopControls::pstrASPECT_ITEM_DESC[c.iRatio];
        EXPECT_EQ(strEntry, QString::fromLatin1(c.pcStored));
        // The entry is split at the separators, each piece is looked up, and the pieces are joined
        // with spaces. The expected texts are the untranslated keys, so no translation for this
        // context may be loaded.
        EXPECT_EQ(GUI::TranslateString(QStringLiteral("CCropTopControls"), strEntry,
                                       CCropTopControls::strDESC_SEPARATOR, QStringLiteral(" ")),
                  QString::fromLatin1(c.pcShown));
    }
    // Array elements without an initialiser would be empty strings; the prefix check finds such a
    // gap.
    for (const QString& strEntry : CCropTopControls::pstrASPECT_ITEM_DESC)
        EXPECT_TRUE(strEntry.startsWith(QStringLiteral("ItemDesc_Aspect_"))) << strEntry.toStdString();
}

TEST(CropAspectRatio, PresetTravelsAsRegisteredItemData)
{
    // fromName finds a type only under a name that has been registered, so this fails if the
    // registration is dropped or spelt differently.
    const QMetaType type = QMetaType::fromName("CAspectRatio::ERatios");
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(type, QMetaType::fromType<CAspectRatio::ERatios>());
    const QVariant value = QVariant::fromValue(CAspectRatio::eRATIO_DIN_03);
    EXPECT_EQ(value.value<CAspectRatio::ERatios>(), CAspectRatio::eRATIO_DIN_03);
}
} // namespace

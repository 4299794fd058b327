// The crop record: reset values, enumeration names and the settings group.
#include "HDRCropData.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
// Holds the expected reset values for every route to them: a new record, Reset(), the record
// inside SCropResult and a load that finds no group. The checks are EXPECT, so one run reports all
// the fields that differ. The fixed pair of the aspect is left out on purpose, since a reset keeps
// it.
void ExpectResetRecord(SCropData const& s)
{
    EXPECT_FALSE(s.bIsCropUsed);
    EXPECT_EQ(s.rRectCropRel.Left(), 0.0f);
    EXPECT_EQ(s.rRectCropRel.Top(), 0.0f);
    EXPECT_EQ(s.rRectCropRel.Right(), 1.0f);
    EXPECT_EQ(s.rRectCropRel.Bottom(), 1.0f);
    EXPECT_EQ(s.fAspectRatio, -1.0f);
    EXPECT_EQ(s.fHelperRatio, -1.0f);
    EXPECT_FALSE(s.bCenterEnabled);
    EXPECT_FALSE(s.bCenterCrop);
    EXPECT_FALSE(s.bFlipHelperX);
    EXPECT_FALSE(s.bFlipHelperY);
    EXPECT_EQ(s.eHelper, SCropData::eHELPER_NONE);
    EXPECT_EQ(s.aspect.GetRatio(), CAspectRatio::eRATIO_FREE);
    EXPECT_TRUE(s.bIsBottom);
    EXPECT_FALSE(s.bHasBackground);
    EXPECT_EQ(s.eTextSize, SCropData::eTXT_NORMAL);
    EXPECT_TRUE(s.strText.isEmpty());
    EXPECT_EQ(s.strFontName, QStringLiteral("Arial"));
}

// Lets floats be compared by representation, which is stricter than ==: 0.0f and -0.0f are equal
// as numbers but differ here in the top bit. The bytes are copied because reading a float through
// an integer pointer is undefined.
uint32_t Bits(float f)
{
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// The line break is part of the search text, so a longer line that merely starts the same way does
// not count. Output without a match gives 0.
int CountResetLines(std::string const& strOut)
{
    int n = 0;
    for (size_t i = strOut.find("SCropData::Reset()\n"); i != std::string::npos;
         i = strOut.find("SCropData::Reset()\n", i + 1))
        ++n;
    return n;
}

// GoogleTest builds a new fixture for each test, so each one gets an empty folder of its own,
// removed again with m_dir.
class CropDataSettings : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so nothing is written under an
    // invalid path.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const char* pcName) const { return m_dir.filePath(QString::fromLatin1(pcName)); }
    // A record loaded from a group holding only `values`.
    SCropData LoadFrom(std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        const QString strPath = Path("partial.ini");
        // A test may call this several times with the same file name; keys left from the call
        // before would otherwise join the new group.
        QFile::remove(strPath);
        {
            // The inner block ends the writer's life, which writes its pending values out before
            // the second QSettings opens the file.
            QSettings settings(strPath, QSettings::IniFormat);
            for (auto const& [pcKey, value] : values)
                settings.setValue(QStringLiteral("SCropData/") + QString::fromLatin1(pcKey), value);
        }
        QSettings settings(strPath, QSettings::IniFormat);
        SCropData s;
        s.Load(settings);
        return s;
    }
    QTemporaryDir m_dir;
};

TEST(CropData, NewRecordIsTheResetRecordAndSaysSoOnce)
{
    testing::internal::CaptureStdout();
    // Exactly one line is expected: a constructor that filled the fields without Reset() would
    // give 0, one that reset twice would give 2.
    SCropData s;
    std::fflush(stdout);
    EXPECT_EQ(CountResetLines(testing::internal::GetCapturedStdout()), 1);
    ExpectResetRecord(s);

    // Each value set here differs from its reset value, so the check after Reset() fails if one of
    // them is left standing.
    s.bIsCropUsed = true;
    s.rRectCropRel.Set(0.1f, 0.2f, 0.3f, 0.4f);
    s.eHelper = SCropData::eHELPER_SPIRAL;
    s.aspect.SetFixedAB(3.0f, 1.0f);
    s.aspect.Set(CAspectRatio::eRATIO_FREE_AB_FIXED);
    s.strText = QStringLiteral("Venedig");
    s.strFontName = QStringLiteral("Liberation Sans");
    testing::internal::CaptureStdout();
    s.Reset();
    std::fflush(stdout);
    EXPECT_EQ(CountResetLines(testing::internal::GetCapturedStdout()), 1);
    ExpectResetRecord(s);
    EXPECT_EQ(s.aspect.GetFixedA(), 3.0f) << "the fixed pair survives a reset";

    // A result nobody has filled in counts as cancelled.
    const SCropResult result;
    EXPECT_TRUE(result.bCancel);
    ExpectResetRecord(result.sCropData);
}

TEST(CropData, EnumerationNamesFallBack)
{
    const SCropData s;
    EXPECT_EQ(s.TextSizeToString(SCropData::eTXT_SMALL), QStringLiteral("eTXT_SMALL"));
    EXPECT_EQ(s.TextSizeToString(SCropData::eTXT_LARGE), QStringLiteral("eTXT_LARGE"));
    // A number without a name, 7 here and -1 for the helper below, yields the name of the reset
    // value instead of an empty string.
    EXPECT_EQ(s.TextSizeToString(static_cast<SCropData::ETextSize>(7)), QStringLiteral("eTXT_NORMAL"));
    EXPECT_EQ(s.HelperToString(SCropData::eHELPER_SPIRAL), QStringLiteral("eHELPER_SPIRAL"));
    EXPECT_EQ(s.HelperToString(static_cast<SCropData::EHelper>(-1)), QStringLiteral("eHELPER_NONE"));
    EXPECT_EQ(s.TextSizeFromString(QStringLiteral("eTXT_LARGE")), SCropData::eTXT_LARGE);
    // Names are matched with their case: one wrong letter case gives the reset value, as does the
    // null string below.
    EXPECT_EQ(s.TextSizeFromString(QStringLiteral("etxt_large")), SCropData::eTXT_NORMAL);
    EXPECT_EQ(s.HelperFromString(QStringLiteral("eHELPER_LINES")), SCropData::eHELPER_LINES);
    EXPECT_EQ(s.HelperFromString(QStringLiteral("EHELPER_LINES")), SCropData::eHELPER_NONE);
    EXPECT_EQ(s.HelperFromString(QString()), SCropData::eHELPER_NONE);
}

TEST_F(CropDataSettings, BothGroupsRoundTripWithBitExactFloats)
{
    SCropData saved;
    saved.bIsCropUsed = true;
    // Values that a short decimal form would spoil: 0.99999994f is the largest float below 1 and
    // would turn into 1 if written with six digits. All four lie within 0 to 1, so the clamping on
    // load leaves them alone.
    saved.rRectCropRel.Set(0.1f, 1.0f / 3.0f, 0.7071068f, 0.99999994f);
    saved.fAspectRatio = 29.7f / 21.0f;
    saved.fHelperRatio = 0.381966011250105f;
    saved.bCenterEnabled = true;
    saved.bCenterCrop = true;
    saved.bFlipHelperX = true;
    // Stays false beside a true bFlipHelperX, so two flip keys mixed up would show.
    saved.bFlipHelperY = false;
    saved.eHelper = SCropData::eHELPER_SPIRAL;
    saved.aspect.SetFixedAB(1.4993f, 1.0f);
    saved.aspect.Set(CAspectRatio::eRATIO_DIN_00);
    saved.bIsBottom = false;
    saved.bHasBackground = true;
    saved.eTextSize = SCropData::eTXT_LARGE;
    // The comma, the equals sign and the umlaut need quoting or escaping in an ini file; a bare
    // comma would come back as a list of strings.
    saved.strText = QStringLiteral("Canal Grande, Übergang = 100%");
    saved.strFontName = QStringLiteral("Liberation Serif");
    {
        QSettings settings(Path("crop.ini"), QSettings::IniFormat);
        saved.Save(settings);
    }
    QSettings settings(Path("crop.ini"), QSettings::IniFormat);
    // The raw keys are read to pin the stored form: enumerations are kept as names, not numbers,
    // and the aspect has its own group nested in the record's.
    EXPECT_EQ(settings.value(QStringLiteral("SCropData/eHelper")).toString(), QStringLiteral("eHELPER_SPIRAL"));
    EXPECT_EQ(settings.value(QStringLiteral("SCropData/eTextSize")).toString(), QStringLiteral("eTXT_LARGE"));
    EXPECT_EQ(settings.value(QStringLiteral("SCropData/CAspectRatio/m_eRatio")).toString(),
              QStringLiteral("eRATIO_DIN_00"));
    SCropData loaded;
    loaded.Load(settings);
    EXPECT_EQ(loaded.bIsCropUsed, saved.bIsCropUsed);
    EXPECT_EQ(Bits(loaded.rRectCropRel.Left()), Bits(saved.rRectCropRel.Left()));
    EXPECT_EQ(Bits(loaded.rRectCropRel.Top()), Bits(saved.rRectCropRel.Top()));
    EXPECT_EQ(Bits(loaded.rRectCropRel.Right()), Bits(saved.rRectCropRel.Right()));
    EXPECT_EQ(Bits(loaded.rRectCropRel.Bottom()), Bits(saved.rRectCropRel.Bottom()));
    EXPECT_EQ(Bits(loaded.fAspectRatio), Bits(saved.fAspectRatio));
    EXPECT_EQ(Bits(loaded.fHelperRatio), Bits(saved.fHelperRatio));
    EXPECT_EQ(loaded.bCenterEnabled, true);
    EXPECT_EQ(loaded.bCenterCrop, true);
    EXPECT_EQ(loaded.bFlipHelperX, true);
    EXPECT_EQ(loaded.bFlipHelperY, false);
    EXPECT_EQ(loaded.eHelper, SCropData::eHELPER_SPIRAL);
    EXPECT_EQ(loaded.aspect.GetRatio(), CAspectRatio::eRATIO_DIN_00);
    // The fixed pair is stored even though the chosen ratio is a different one.
    EXPECT_EQ(Bits(loaded.aspect.GetFixedA()), Bits(1.4993f));
    EXPECT_EQ(loaded.bIsBottom, false);
    EXPECT_EQ(loaded.bHasBackground, true);
    EXPECT_EQ(loaded.eTextSize, SCropData::eTXT_LARGE);
    EXPECT_EQ(loaded.strText, saved.strText);
    EXPECT_EQ(loaded.strFontName, saved.strFontName);
}

TEST_F(CropDataSettings, EdgesAreClampedAfterReadingAndNeverReordered)
{
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    const float fInf = std::numeric_limits<float>::infinity();
    struct Case {
        QVariant left;
        // Finite values go to the nearer limit, so 1.5 becomes 1 and -0.2 becomes 0. Infinity is
        // not clamped but replaced by the reset value, hence 0 and not 1. The text "1e30" is a
        // finite number and ends at 1, while "links" is no number and gives 0.
        float fWant;
    } const aCase[] = {{1.5f, 1.0f},
                       {-0.2f, 0.0f},
                       {0.25f, 0.25f},
                       {fNaN, 0.0f},
                       {fInf, 0.0f},
                       {-fInf, 0.0f},
                       {QStringLiteral("1e30"), 1.0f},
                       {QStringLiteral("links"), 0.0f}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.left.toString().toStdString());
        const SCropData s = LoadFrom({{"fRRectCropRelLeft", c.left}});
        EXPECT_EQ(s.rRectCropRel.Left(), c.fWant);
        // The right edge has no key in this file and keeps its reset value, whatever the left one
        // holds.
        EXPECT_EQ(s.rRectCropRel.Right(), 1.0f);
    }
    // Both edges are in range, so they stay as stored: code using a loaded record cannot rely on
    // Left being below Right.
    const SCropData inverted = LoadFrom({{"fRRectCropRelLeft", 0.8f}, {"fRRectCropRelRight", 0.2f}});
    EXPECT_EQ(inverted.rRectCropRel.Left(), 0.8f);
    EXPECT_EQ(inverted.rRectCropRel.Right(), 0.2f);
    // The replacement is each field's own reset value: -1 for the ratios, where the left edge got
    // 0.
    const SCropData nanRatio = LoadFrom({{"fAspectRatio", fNaN}, {"fHelperRatio", fInf}});
    EXPECT_EQ(nanRatio.fAspectRatio, -1.0f);
    EXPECT_EQ(nanRatio.fHelperRatio, -1.0f);
}

TEST_F(CropDataSettings, UnknownNamesAndEmptyFontFallBack)
{
    const SCropData s = LoadFrom({{"eTextSize", QStringLiteral("eTXT_HUGE")},
                                  {"eHelper", QStringLiteral("ehelper_lines")},
                                  {"strFontName", QString()},
                                  {"strText", QStringLiteral("Rialto")}});
    EXPECT_EQ(s.eTextSize, SCropData::eTXT_NORMAL);
    EXPECT_EQ(s.eHelper, SCropData::eHELPER_NONE);
    EXPECT_EQ(s.strFontName, QStringLiteral("Arial"));
    // One valid key among the bad ones still arrives; a fallback concerns its own field only.
    EXPECT_EQ(s.strText, QStringLiteral("Rialto"));
}

TEST_F(CropDataSettings, LoadWithoutGroupGivesTheResetRecordButKeepsTheFixedPair)
{
    // Nothing has written this file, so Load() finds no keys. The fields changed beforehand must
    // still return to their reset values, while the pair 1.25 to 1 set before the load remains.
    QSettings settings(Path("none.ini"), QSettings::IniFormat);
    SCropData s;
    s.bCenterCrop = true;
    s.strText = QStringLiteral("alt");
    s.aspect.SetFixedAB(1.25f, 1.0f);
    s.Load(settings);
    ExpectResetRecord(s);
    EXPECT_EQ(s.aspect.GetFixedA(), 1.25f);
}
} // namespace

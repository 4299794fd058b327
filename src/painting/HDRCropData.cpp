/*
 * Holds the settings of one crop, gives them their defaults and carries them to and from
 * QSettings. Reset is the one source of defaults: the constructor calls it, and Load calls it
 * before reading, so a key that is absent keeps its default. Enum values are stored by name
 * through two lookup tables, and a value or name the tables don't know turns into a fixed
 * fallback. SCropResult wraps such a record together with the cancel flag.
 */
#include "HDRCropData.h"

#include <QSettings>

#include <cstdio>

namespace
{
// The position in each table is the enumerator's number, so order and length must follow the enums
// in the header. The strings are also the stored form: after renaming one, settings saved earlier
// would load as the fallback.
const char* const s_apcTextSize[] = {"eTXT_SMALL", "eTXT_NORMAL", "eTXT_LARGE"};
const char* const s_apcHelper[] = {"eHELPER_NONE", "eHELPER_LINES", "eHELPER_SPIRAL"};

// A number outside the table gives the fallback's name: with three text sizes, 7 becomes
// eTXT_NORMAL. The fallback itself is not checked and has to be a valid index.
template <std::size_t N> QString NameOf(const char* const (&apcNames)[N], int iValue, int iFallback)
{
    const int i = (iValue >= 0 && iValue < int(N)) ? iValue : iFallback;
    return QString::fromLatin1(apcNames[i]);
}

// The comparison is exact and case-sensitive, so "eTXT_LARGE" gives 2, while "etxt_large" or an
// empty string gives the fallback.
template <std::size_t N> int ValueOf(const char* const (&apcNames)[N], QString const& strName, int iFallback)
{
    for (int i = 0; i < int(N); ++i)
        if (strName == QLatin1String(apcNames[i]))
            return i;
    return iFallback;
}
} // namespace

SCropData::SCropData()
    : bIsCropUsed(false), fAspectRatio(-1.0f), fHelperRatio(-1.0f), bCenterEnabled(false), bCenterCrop(false),
      bFlipHelperX(false), bFlipHelperY(false), eHelper(eHELPER_NONE), bIsBottom(true), bHasBackground(false),
      eTextSize(eTXT_NORMAL)
{
    // Also sets what the initialiser list leaves out, namely the rectangle, the aspect and the
    // font name.
    Reset();
}

SCropData::~SCropData() = default;

void SCropData::Reset()
{
    // Writes a line to stdout on every reset, which includes each construction and each Load.
    std::fputs("SCropData::Reset()\n", stdout);
    bIsCropUsed = false;
    // The default rectangle spans the whole picture.
    rRectCropRel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    fAspectRatio = -1.0f;
    fHelperRatio = -1.0f;
    bCenterEnabled = false;
    bCenterCrop = false;
    bFlipHelperX = false;
    bFlipHelperY = false;
    eHelper = eHELPER_NONE;
    aspect.Reset();
    bIsBottom = true;
    bHasBackground = false;
    eTextSize = eTXT_NORMAL;
    strText = QString();
    strFontName = QStringLiteral("Arial");
}

QString SCropData::TextSizeToString(ETextSize eSize) const { return NameOf(s_apcTextSize, eSize, eTXT_NORMAL); }

SCropData::ETextSize SCropData::TextSizeFromString(QString const& strSize) const
{
    return static_cast<ETextSize>(ValueOf(s_apcTextSize, strSize, eTXT_NORMAL));
}

QString SCropData::HelperToString(EHelper eHelperKind) const { return NameOf(s_apcHelper, eHelperKind, eHELPER_NONE); }

SCropData::EHelper SCropData::HelperFromString(QString const& strHelper) const
{
    return static_cast<EHelper>(ValueOf(s_apcHelper, strHelper, eHELPER_NONE));
}

void SCropData::Save(QSettings& settings) const
{
    const float fLeft = rRectCropRel.Left();
    const float fTop = rRectCropRel.Top();
    const float fRight = rRectCropRel.Right();
    const float fBottom = rRectCropRel.Bottom();
    settings.beginGroup(QStringLiteral("SCropData"));
    settings.setValue(QStringLiteral("bIsCropUsed"), bIsCropUsed);
    settings.setValue(QStringLiteral("fRRectCropRelLeft"), fLeft);
    settings.setValue(QStringLiteral("fRRectCropRelTop"), fTop);
    settings.setValue(QStringLiteral("fRRectCropRelRight"), fRight);
    settings.setValue(QStringLiteral("fRRectCropRelBottom"), fBottom);
    settings.setValue(QStringLiteral("fAspectRatio"), fAspectRatio);
    settings.setValue(QStringLiteral("fHelperRatio"), fHelperRatio);
    settings.setValue(QStringLiteral("bCenterEnabled"), bCenterEnabled);
    settings.setValue(QStringLiteral("bCenterCrop"), bCenterCrop);
    settings.setValue(QStringLiteral("bFlipHelperX"), bFlipHelperX);
    settings.setValue(QStringLiteral("bFlipHelperY"), bFlipHelperY);
    // Stored as a name, so the saved settings don't depend on the enumerator's number.
    settings.setValue(QStringLiteral("eHelper"), HelperToString(eHelper));
    // Runs while the group is open, so keys it writes relative to the current group land inside
    // SCropData. Load calls its counterpart at the same depth; the two must stay in step.
    aspect.Save(settings);
    settings.setValue(QStringLiteral("bIsBottom"), bIsBottom);
    settings.setValue(QStringLiteral("bHasBackground"), bHasBackground);
    settings.setValue(QStringLiteral("eTextSize"), TextSizeToString(eTextSize));
    settings.setValue(QStringLiteral("strText"), strText);
    settings.setValue(QStringLiteral("strFontName"), strFontName);
    settings.endGroup();
}

void SCropData::Load(QSettings& settings)
{
    // Has to come first: each read below passes the member's present value as its default, and
    // without the reset a missing key would keep the value of the previous crop.
    Reset();
    float fLeft = rRectCropRel.Left();
    float fTop = rRectCropRel.Top();
    float fRight = rRectCropRel.Right();
    float fBottom = rRectCropRel.Bottom();
    settings.beginGroup(QStringLiteral("SCropData"));
    bIsCropUsed = settings.value(QStringLiteral("bIsCropUsed"), bIsCropUsed).toBool();
    // A hand-edited NaN or infinity would slip through every clamp; it keeps the reset value.
    fLeft = ReadFiniteFloat(settings, QStringLiteral("fRRectCropRelLeft"), fLeft);
    fTop = ReadFiniteFloat(settings, QStringLiteral("fRRectCropRelTop"), fTop);
    fRight = ReadFiniteFloat(settings, QStringLiteral("fRRectCropRelRight"), fRight);
    fBottom = ReadFiniteFloat(settings, QStringLiteral("fRRectCropRelBottom"), fBottom);
    fAspectRatio = ReadFiniteFloat(settings, QStringLiteral("fAspectRatio"), fAspectRatio);
    fHelperRatio = ReadFiniteFloat(settings, QStringLiteral("fHelperRatio"), fHelperRatio);
    bCenterEnabled = settings.value(QStringLiteral("bCenterEnabled"), bCenterEnabled).toBool();
    bCenterCrop = settings.value(QStringLiteral("bCenterCrop"), bCenterCrop).toBool();
    bFlipHelperX = settings.value(QStringLiteral("bFlipHelperX"), bFlipHelperX).toBool();
    bFlipHelperY = settings.value(QStringLiteral("bFlipHelperY"), bFlipHelperY).toBool();
    eHelper = HelperFromString(settings.value(QStringLiteral("eHelper"), HelperToString(eHelper)).toString());
    aspect.Load(settings);
    bIsBottom = settings.value(QStringLiteral("bIsBottom"), bIsBottom).toBool();
    bHasBackground = settings.value(QStringLiteral("bHasBackground"), bHasBackground).toBool();
    // Falls back in two stages: a missing key yields the name of the reset value, and an unknown
    // name yields eTXT_NORMAL.
    eTextSize = TextSizeFromString(settings.value(QStringLiteral("eTextSize"), TextSizeToString(eTextSize)).toString());
    strText = settings.value(QStringLiteral("strText"), strText).toString();
    // An empty family would leave the caption font to chance; the reset font stays.
    const QString strFont = settings.value(QStringLiteral("strFontName"), strFontName).toString();
    // Trimming serves only this test; a name with outer blanks is stored as it was read.
    if (!strFont.trimmed().isEmpty())
        strFontName = strFont;
    settings.endGroup();
    // The edges pass through the rectangle's setters because a finite number can still lie outside
    // the picture: a stored right edge of 1.4 ends up as 1.0.
    rRectCropRel.SetLeft(fLeft);
    rRectCropRel.SetTop(fTop);
    rRectCropRel.SetRight(fRight);
    rRectCropRel.SetBottom(fBottom);
}

SCropResult::SCropResult() : bCancel(true) { Reset(); }

SCropResult::~SCropResult() = default;

// Puts the flag back to cancelled, so a result that is reused counts as cancelled until it is
// accepted again.
void SCropResult::Reset()
{
    bCancel = true;
    sCropData.Reset();
}

/*
 * Holds one ratio as a preset number plus an A:B pair. Choosing a preset copies its pair from a
 * table indexed by the enum value, except for the picture's own ratio, whose pair is kept
 * separately and survives a change of preset. Each pair is clamped on its way in, and Ratio turns
 * it into a single number, or -1 for none. Settings store the preset by name, so the texts in the
 * table have to stay as they are while the numbers may shift.
 */
#include "HDRCropRatio.h"

#include "ZT_Global.h"

#include <QSettings>

#include <cmath>

namespace
{
// A row's position is its enum value, so the table has to follow the order of ERatios; pcName is
// also the text that Save writes.
struct SPreset {
    const char* pcName;
    float fA;
    float fB;
};

// The A:B pair of every preset; the pair of the picture's own ratio comes
// from the fixed values and is not in this table.
const SPreset s_aPreset[CAspectRatio::iRATIO_COUNT] = {
    {"eRATIO_FREE", -1.0f, -1.0f},
    {"eRATIO_FREE_AB_FIXED", 1.0f, 1.0f},
    {"eRATIO_FREE_AB", 1.0f, 1.0f},
    {"eRATIO_FOTO_00", 10.0f, 7.0f},
    {"eRATIO_FOTO_01", 7.0f, 10.0f},
    {"eRATIO_FOTO_02", 13.0f, 9.0f},
    {"eRATIO_FOTO_03", 9.0f, 13.0f},
    {"eRATIO_FOTO_04", 13.0f, 10.0f},
    {"eRATIO_FOTO_05", 10.0f, 13.0f},
    {"eRATIO_FOTO_06", 15.0f, 10.0f},
    {"eRATIO_FOTO_07", 10.0f, 15.0f},
    {"eRATIO_FOTO_08", 18.0f, 13.0f},
    {"eRATIO_FOTO_09", 13.0f, 18.0f},
    {"eRATIO_FOTO_10", 19.0f, 13.0f},
    {"eRATIO_FOTO_11", 13.0f, 19.0f},
    {"eRATIO_FOTO_12", 24.0f, 18.0f},
    {"eRATIO_FOTO_13", 18.0f, 24.0f},
    {"eRATIO_FOTO_14", 30.0f, 20.0f},
    {"eRATIO_FOTO_15", 20.0f, 30.0f},
    {"eRATIO_MITTELFORMAT_00", 4.0f, 3.0f},
    {"eRATIO_MITTELFORMAT_01", 3.0f, 4.0f},
    {"eRATIO_MITTELFORMAT_02", 6.0f, 6.0f},
    {"eRATIO_MITTELFORMAT_03", 7.0f, 6.0f},
    {"eRATIO_MITTELFORMAT_04", 6.0f, 7.0f},
    {"eRATIO_MITTELFORMAT_05", 9.0f, 6.0f},
    {"eRATIO_MITTELFORMAT_06", 6.0f, 9.0f},
    {"eRATIO_MISC_00", 17.0f, 13.0f},
    {"eRATIO_MISC_01", 13.0f, 17.0f},
    {"eRATIO_MISC_02", 28.0f, 28.0f},
    {"eRATIO_MISC_03", 24.0f, 24.0f},
    {"eRATIO_MISC_04", 11.0f, 8.0f},
    {"eRATIO_MISC_05", 8.0f, 11.0f},
    {"eRATIO_PORTRAIT_00", 2.0f, 1.0f},
    {"eRATIO_PORTRAIT_01", 1.0f, 2.0f},
    {"eRATIO_PORTRAIT_02", 3.0f, 2.0f},
    {"eRATIO_PORTRAIT_03", 2.0f, 3.0f},
    {"eRATIO_PORTRAIT_04", 4.0f, 3.0f},
    {"eRATIO_PORTRAIT_05", 3.0f, 4.0f},
    {"eRATIO_DIN_00", 29.7f, 21.0f},
    {"eRATIO_DIN_01", 21.0f, 29.7f},
    {"eRATIO_DIN_02", 35.3f, 25.0f},
    {"eRATIO_DIN_03", 25.0f, 35.3f},
    {"eRATIO_DIN_04", 32.4f, 22.9f},
    {"eRATIO_DIN_05", 22.9f, 32.4f},
    {"eRATIO_DIN_06", 27.2f, 19.2f},
    {"eRATIO_DIN_07", 19.2f, 27.2f},
    {"eRATIO_GOLDEN_RATIO_00", 16.18f, 10.0f},
    {"eRATIO_GOLDEN_RATIO_01", 10.0f, 16.18f},
    {"eRATIO_POSTCARD_00", 14.8f, 10.0f},
    {"eRATIO_POSTCARD_01", 10.0f, 14.8f},
    {"eRATIO_POSTCARD_02", 23.5f, 12.5f},
    {"eRATIO_POSTCARD_03", 12.5f, 23.5f},
    {"eRATIO_POSTCARD_04", 15.24f, 10.16f},
    {"eRATIO_POSTCARD_05", 10.16f, 15.24f},
    {"eRATIO_POSTCARD_06", 17.78f, 12.7f},
    {"eRATIO_POSTCARD_07", 12.7f, 17.78f},
    {"eRATIO_MONITOR_00", 3.0f, 2.0f},
    {"eRATIO_MONITOR_01", 2.0f, 3.0f},
    {"eRATIO_MONITOR_02", 4.0f, 3.0f},
    {"eRATIO_MONITOR_03", 3.0f, 4.0f},
    {"eRATIO_MONITOR_04", 5.0f, 3.0f},
    {"eRATIO_MONITOR_05", 3.0f, 5.0f},
    {"eRATIO_MONITOR_06", 5.0f, 4.0f},
    {"eRATIO_MONITOR_07", 4.0f, 5.0f},
    {"eRATIO_MONITOR_08", 16.0f, 9.0f},
    {"eRATIO_MONITOR_09", 9.0f, 16.0f},
    {"eRATIO_MONITOR_10", 16.0f, 10.0f},
    {"eRATIO_MONITOR_11", 10.0f, 16.0f},
    {"eRATIO_MONITOR_12", 17.0f, 10.0f},
    {"eRATIO_MONITOR_13", 10.0f, 17.0f},
    {"eRATIO_MONITOR_14", 25.0f, 16.0f},
    {"eRATIO_MONITOR_15", 16.0f, 25.0f},
};

// Item data of the aspect combo box carries the preset under this name.
[[maybe_unused]] const int s_iRatiosMetaType = qRegisterMetaType<CAspectRatio::ERatios>("CAspectRatio::ERatios");
} // namespace

CAspectRatio::CAspectRatio() : m_eRatio(eRATIO_FREE), m_fFixedA(1.0f), m_fFixedB(1.0f), m_afValue{1.0f, 1.0f}
{
    Reset();
}

void CAspectRatio::Reset() { Set(eRATIO_FREE); }

void CAspectRatio::Set(ERatios eRatio)
{
    // The marker -1 survives only when the preset is out of range. A valid preset overwrites it
    // below, and a negative enum value becomes a large unsigned one and is rejected by the same
    // test.
    Helper::ArrFill<float, 2u>(m_afValue, -1.0f);
    const unsigned int uiRatio = static_cast<unsigned int>(eRatio);
    if (uiRatio >= unsigned(iRATIO_COUNT))
        return;
    if (eRatio == eRATIO_FREE_AB_FIXED)
        Set(m_fFixedA, m_fFixedB, eRatio);
    else
        Set(s_aPreset[uiRatio].fA, s_aPreset[uiRatio].fB, eRatio);
}

// The pair is taken as given and not compared with the table, so a typed pair can be stored under
// its preset. For eRATIO_FREE the -1 pair of the table is clamped to 1:1, which is why Ratio has
// to ask for the preset itself.
void CAspectRatio::Set(float fA, float fB, ERatios eRatio)
{
    SetValue(0, fA);
    SetValue(1, fB);
    m_eRatio = eRatio;
}

void CAspectRatio::SetValue(unsigned int uiIdx, float fValue)
{
    if (uiIdx > 1)
        return;
    m_afValue[uiIdx] = Helper::MathClamp<float>(fValue, fASPECT_VALUE_MIN, fASPECT_VALUE_MAX);
}

float CAspectRatio::GetValue(unsigned int uiIdx) const { return uiIdx > 1 ? -1.0f : m_afValue[uiIdx]; }

float CAspectRatio::Ratio() const
{
    // The negated comparisons also catch NaN, and the -1 pair left by a rejected preset. A 16:9
    // pair gives 1.78.
    if (m_eRatio == eRATIO_FREE || !(m_afValue[0] > 0.0f) || !(m_afValue[1] > 0.0f))
        return -1.0f;
    return m_afValue[0] / m_afValue[1];
}

// Depends on the enum order: the two presets up to eRATIO_FREE_AB_FIXED are excluded, all later
// ones pass.
bool CAspectRatio::InputAvailable() const { return m_eRatio > eRATIO_FREE_AB_FIXED; }

void CAspectRatio::SetFixedAB(float fA, float fB)
{
    m_fFixedA = fA;
    m_fFixedB = fB;
}

QString CAspectRatio::ToString(ERatios eRatio) const
{
    // An unknown number gets the name of the free preset, so Save writes a name FromString can
    // read back.
    const unsigned int uiRatio = static_cast<unsigned int>(eRatio);
    if (uiRatio >= unsigned(iRATIO_COUNT))
        return QString::fromLatin1(s_aPreset[eRATIO_FREE].pcName);
    return QString::fromLatin1(s_aPreset[uiRatio].pcName);
}

CAspectRatio::ERatios CAspectRatio::FromString(QString const& strRatio) const
{
    for (int i = 0; i < iRATIO_COUNT; ++i)
        if (strRatio == QLatin1String(s_aPreset[i].pcName))
            return static_cast<ERatios>(i);
    return eRATIO_FREE;
}

void CAspectRatio::Save(QSettings& settings) const
{
    // The current pair is not written: Load derives it from the preset and the fixed pair.
    settings.beginGroup(QStringLiteral("CAspectRatio"));
    settings.setValue(QStringLiteral("m_eRatio"), ToString(m_eRatio));
    settings.setValue(QStringLiteral("m_fFixedA"), m_fFixedA);
    settings.setValue(QStringLiteral("m_fFixedB"), m_fFixedB);
    settings.endGroup();
}

float ReadFiniteFloat(QSettings& settings, QString const& strKey, float fDefault)
{
    // toFloat also accepts texts such as "inf" and "nan", hence the extra check for a finite
    // value.
    bool bOk = false;
    const float fValue = settings.value(strKey, fDefault).toFloat(&bOk);
    return (bOk && std::isfinite(fValue)) ? fValue : fDefault;
}

void CAspectRatio::Load(QSettings& settings)
{
    // Each key defaults to the member's present value, so a missing one changes nothing.
    settings.beginGroup(QStringLiteral("CAspectRatio"));
    m_eRatio = FromString(settings.value(QStringLiteral("m_eRatio"), ToString(m_eRatio)).toString());
    m_fFixedA = ReadFiniteFloat(settings, QStringLiteral("m_fFixedA"), m_fFixedA);
    m_fFixedB = ReadFiniteFloat(settings, QStringLiteral("m_fFixedB"), m_fFixedB);
    settings.endGroup();
    // Has to come after the fixed pair is read, because eRATIO_FREE_AB_FIXED copies it into the
    // current values.
    Set(m_eRatio);
}

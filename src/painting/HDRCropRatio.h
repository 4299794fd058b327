// The aspect ratio a crop rectangle keeps: one of 72 named presets with its
// A:B pair, the picture's own ratio or a ratio typed in by the user. The
// preset names are the stable texts of the settings files.
#pragma once

#include <QMetaType>
#include <QString>

class QSettings;

class CAspectRatio
{
public:
    enum ERatios : int {
        eRATIO_FREE = 0,
        eRATIO_FREE_AB_FIXED,
        eRATIO_FREE_AB,
        eRATIO_FOTO_00,
        eRATIO_FOTO_01,
        eRATIO_FOTO_02,
        eRATIO_FOTO_03,
        eRATIO_FOTO_04,
        eRATIO_FOTO_05,
        eRATIO_FOTO_06,
        eRATIO_FOTO_07,
        eRATIO_FOTO_08,
        eRATIO_FOTO_09,
        eRATIO_FOTO_10,
        eRATIO_FOTO_11,
        eRATIO_FOTO_12,
        eRATIO_FOTO_13,
        eRATIO_FOTO_14,
        eRATIO_FOTO_15,
        eRATIO_MITTELFORMAT_00,
        eRATIO_MITTELFORMAT_01,
        eRATIO_MITTELFORMAT_02,
        eRATIO_MITTELFORMAT_03,
        eRATIO_MITTELFORMAT_04,
        eRATIO_MITTELFORMAT_05,
        eRATIO_MITTELFORMAT_06,
        eRATIO_MISC_00,
        eRATIO_MISC_01,
        eRATIO_MISC_02,
        eRATIO_MISC_03,
        eRATIO_MISC_04,
        eRATIO_MISC_05,
        eRATIO_PORTRAIT_00,
        eRATIO_PORTRAIT_01,
        eRATIO_PORTRAIT_02,
        eRATIO_PORTRAIT_03,
        eRATIO_PORTRAIT_04,
        eRATIO_PORTRAIT_05,
        eRATIO_DIN_00,
        eRATIO_DIN_01,
        eRATIO_DIN_02,
        eRATIO_DIN_03,
        eRATIO_DIN_04,
        eRATIO_DIN_05,
        eRATIO_DIN_06,
        eRATIO_DIN_07,
        eRATIO_GOLDEN_RATIO_00,
        eRATIO_GOLDEN_RATIO_01,
        eRATIO_POSTCARD_00,
        eRATIO_POSTCARD_01,
        eRATIO_POSTCARD_02,
        eRATIO_POSTCARD_03,
        eRATIO_POSTCARD_04,
        eRATIO_POSTCARD_05,
        eRATIO_POSTCARD_06,
        eRATIO_POSTCARD_07,
        eRATIO_MONITOR_00,
        eRATIO_MONITOR_01,
        eRATIO_MONITOR_02,
        eRATIO_MONITOR_03,
        eRATIO_MONITOR_04,
        eRATIO_MONITOR_05,
        eRATIO_MONITOR_06,
        eRATIO_MONITOR_07,
        eRATIO_MONITOR_08,
        eRATIO_MONITOR_09,
        eRATIO_MONITOR_10,
        eRATIO_MONITOR_11,
        eRATIO_MONITOR_12,
        eRATIO_MONITOR_13,
        eRATIO_MONITOR_14,
        eRATIO_MONITOR_15,
    };
    static constexpr int iRATIO_COUNT = 72;

    static constexpr float fASPECT_VALUE_MIN = 1.0f;
    static constexpr float fASPECT_VALUE_MAX = 999.99f;

    CAspectRatio();

    void Reset();
    // Values above the last preset leave the preset and set both values to -1.
    void Set(ERatios eRatio);
    void Set(float fA, float fB, ERatios eRatio);
    // Index 0 is A, 1 is B; the value is clamped into 1..999.99.
    void SetValue(unsigned int uiIdx, float fValue);
    float GetValue(unsigned int uiIdx) const;
    // A / B, or -1 when the preset keeps no ratio.
    float Ratio() const;
    // True for the presets whose A and B the user sees and may type.
    bool InputAvailable() const;
    // The picture's own ratio; takes effect at the next Set(eRATIO_FREE_AB_FIXED).
    void SetFixedAB(float fA, float fB);

    ERatios GetRatio() const { return m_eRatio; }
    float GetFixedA() const { return m_fFixedA; }
    float GetFixedB() const { return m_fFixedB; }

    QString ToString(ERatios eRatio) const;
    ERatios FromString(QString const& strRatio) const;

    void Save(QSettings& settings) const;
    void Load(QSettings& settings);

private:
    ERatios m_eRatio;
    float m_fFixedA;
    float m_fFixedB;
    float m_afValue[2];
};

// A float settings key; a missing key, or one that does not read as a finite
// float (hand-edited files), gives `fDefault`.
float ReadFiniteFloat(QSettings& settings, QString const& strKey, float fDefault);

Q_DECLARE_METATYPE(CAspectRatio::ERatios)

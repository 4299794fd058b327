/*
 * Holds floats whose meaning depends on the mode and shows some of them as text under a title.
 * Point n occupies slots 2n and 2n + 1; in colour mode slots 0 and 1 are the position and 2 to 4
 * are red, green and blue. A second array holds the defaults for ResetToDefaultValues(). SetPos()
 * and SetColor() only store, so the label keeps its old text until setPos(), SetMode() or a reset
 * with redraw calls UpdateDisplay().
 */
#include "hdrpositionpicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr unsigned kPoints = HDRPositionPicker::kValues / 2;

int ColorByte(float c)
{
    // A colour that is no number must not reach an integer conversion.
    if (!std::isfinite(c))
        return 0;
    // Truncates, so 0.5 becomes 127 and only 1.0 or more gives 255; infinity has already become 0
    // above.
    return int(std::clamp(c, 0.0f, 1.0f) * 255.0f);
}
} // namespace

HDRPositionPicker::HDRPositionPicker(EMode mode, const QString& title, QWidget* parent, ESplineMode splineMode)
    : QWidget(parent), m_eSplineMode(splineMode)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_pTitle = new QLabel(title, this);
    m_pTitle->setStyleSheet(QStringLiteral("font: bold;"));
    m_pValueLabel = new QLabel(this);
    m_pValueLabel->setStyleSheet(QStringLiteral("font: 10px;"));
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pValueLabel);
    SetMode(mode);
}

void HDRPositionPicker::SetMode(EMode mode)
{
    m_eMode = mode;
    UpdateDisplay();
}

void HDRPositionPicker::SetPos(float x, float y, unsigned n)
{
    // n is ignored here: the single position sits in slots 0 and 1, and n = 1 would land on red
    // and green.
    if (m_eMode == eCOLOR) {
        m_afValues[0] = x;
        m_afValues[1] = y;
        return;
    }
    if (n >= kPoints)
        return;
    m_afValues[2 * n] = x;
    m_afValues[2 * n + 1] = y;
}

void HDRPositionPicker::setPos(float x, float y, unsigned n)
{
    SetPos(x, y, n);
    UpdateDisplay();
}

void HDRPositionPicker::GetPos(float* x, float* y, unsigned n) const
{
    // An index past the last point leaves the caller's variables untouched, so they need a value
    // beforehand.
    if (n >= kPoints)
        return;
    if (x)
        *x = m_afValues[2 * n];
    if (y)
        *y = m_afValues[2 * n + 1];
}

void HDRPositionPicker::GetValues(float* values) const { std::memcpy(values, m_afValues, sizeof(m_afValues)); }

void HDRPositionPicker::GetDefaultValues(float* values) const
{
    std::memcpy(values, m_afDefaults, sizeof(m_afDefaults));
}

void HDRPositionPicker::SetDefaultValue(float x, float y, unsigned n)
{
    if (n >= kPoints)
        return;
    m_afDefaults[2 * n] = x;
    m_afDefaults[2 * n + 1] = y;
}

void HDRPositionPicker::SetDefaultValue(int r, int g, int b)
{
    // In the other modes slots 2 to 4 can hold point coordinates, so colour mode must be set
    // before a default colour.
    if (m_eMode != eCOLOR)
        return;
    m_afDefaults[2] = float(r) / 255.0f;
    m_afDefaults[3] = float(g) / 255.0f;
    m_afDefaults[4] = float(b) / 255.0f;
}

void HDRPositionPicker::SetDefaultValue(float r, float g, float b)
{
    SetDefaultValue(ColorByte(r), ColorByte(g), ColorByte(b));
}

void HDRPositionPicker::SetColor(int r, int g, int b)
{
    if (m_eMode != eCOLOR)
        return;
    m_afValues[2] = float(r) / 255.0f;
    m_afValues[3] = float(g) / 255.0f;
    m_afValues[4] = float(b) / 255.0f;
}

// Going through bytes limits colours to steps of 1/255: 0.5 becomes 127 and is stored as about
// 0.498.
void HDRPositionPicker::SetColor(float r, float g, float b) { SetColor(ColorByte(r), ColorByte(g), ColorByte(b)); }

void HDRPositionPicker::ResetToDefaultValues(bool redraw)
{
    // The copying cases restore only the slots their mode uses, two per point or five for position
    // plus colour.
    switch (m_eMode) {
    case ePOSITION:
        std::copy_n(m_afDefaults, 2, m_afValues);
        break;
    case eLINE:
        std::copy_n(m_afDefaults, 4, m_afValues);
        break;
    case eTRIANGLE:
        std::copy_n(m_afDefaults, 6, m_afValues);
        break;
    case eSPLINE:
        SetSplineMode(m_eSplineMode, m_uiSplinePreset);
        break;
    case eCOLOR:
        std::copy_n(m_afDefaults, 5, m_afValues);
        break;
    case eGEOMETRY:
        std::copy_n(m_afDefaults, kValues, m_afValues);
        break;
    }
    if (redraw)
        UpdateDisplay();
}

void HDRPositionPicker::SetSplineMode(ESplineMode family, unsigned preset)
{
    m_eSplineMode = family;
    m_uiSplinePreset = preset;
    // Until the family's curve presets come with the curve panel every entry
    // is the straight line: input level = output level.
    for (unsigned i = 0; i < 6; ++i) {
        // Runs from 0 to 1 in steps of 0.2: i = 2 puts 0.4 in slots 4 and 5 of both arrays,
        // replacing earlier defaults there.
        const float v = float(i) / 5.0f;
        m_afDefaults[2 * i] = m_afValues[2 * i] = v;
        m_afDefaults[2 * i + 1] = m_afValues[2 * i + 1] = v;
    }
}

void HDRPositionPicker::UpdateDisplay()
{
    QString text;
    switch (m_eMode) {
    case ePOSITION:
        text = QStringLiteral("%1, %2").arg(m_afValues[0], 0, 'f', 3).arg(m_afValues[1], 0, 'f', 3);
        break;
    case eLINE:
        text = QStringLiteral("%1, %2 - %3, %4")
                   .arg(m_afValues[0], 0, 'f', 3)
                   .arg(m_afValues[1], 0, 'f', 3)
                   .arg(m_afValues[2], 0, 'f', 3)
                   .arg(m_afValues[3], 0, 'f', 3);
        break;
    case eCOLOR:
        text = QStringLiteral("R %1 G %2 B %3")
                   .arg(ColorByte(m_afValues[2]))
                   .arg(ColorByte(m_afValues[3]))
                   .arg(ColorByte(m_afValues[4]));
        break;
    // The remaining modes have no text, and the empty label is hidden below so that it takes no
    // space in the layout.
    default:
        break;
    }
    m_pValueLabel->setText(text);
    m_pValueLabel->setVisible(!text.isEmpty());
}

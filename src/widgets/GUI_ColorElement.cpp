/*
 * Keeps one stored colour and three number fields in step in both directions. Set stores a colour
 * and writes its components into the fields silently; an edit in a field arrives in
 * OnComponentChanged, which rebuilds the colour from the three fields and reports it. Both paths
 * end in SetColorField, which repaints the small field if there is one. The mode fixes the limits
 * and borders at construction and the conversion used afterwards, so the order of the components
 * must be the same in each of these places.
 */
#include "GUI_ColorElement.h"
#include "logcategories.h"

#include "GUI_SpinBox.h"
#include "GUI_ValueModel.h"
#include "hdrmainwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include <iostream>

namespace GUI
{
namespace
{
const char* const kCommonStyle = "QSpinBox::up-button { width: 0px; height: 0px; }"
                                 "QSpinBox::down-button { width: 0px; height: 0px; }"
                                 "QSpinBox { border-style: solid; border-width: 2px; }";
} // namespace

CColorElement::CColorElement(EMode mode, bool bColorField, QWidget* pParent)
    : QWidget(pParent, Qt::WindowFlags()), m_Mode(mode)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_Mode == eRGB)
        CreateRGBElements(layout);
    else if (m_Mode == eHSL)
        CreateHSLElements(layout);
    if (bColorField)
        CreateColorField(layout);
}

void CColorElement::CreateRGBElements(QHBoxLayout* pLayout)
{
    const int maxima[3] = {255, 255, 255};
    const QString border = QStringLiteral("QSpinBox:enabled { border-color: %1; }");
    const QString styles[3] = {border.arg(QStringLiteral("#bf2f2f")), border.arg(QStringLiteral("#1f6f1f")),
                               border.arg(QStringLiteral("#3f3fdf"))};
    CreateElements(pLayout, maxima, QLatin1String(kCommonStyle), styles);
}

void CColorElement::CreateHSLElements(QHBoxLayout* pLayout)
{
    // Hue is an angle in degrees, so 359 is its last value before it wraps to 0; QColor gives
    // saturation and lightness as 0 to 255.
    const int maxima[3] = {359, 255, 255};
    const QString styles[3] = {
        QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, "
                       "stop: 0.00 #2f2faf, stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }"),
        QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, "
                       "stop: 0.00 #3f3f3f, stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }"),
        QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, "
                       "stop: 0.00 #3f3f3f, stop: 1.00 #bfbfbf); }")};
    CreateElements(pLayout, maxima, QLatin1String(kCommonStyle), styles);
}

// Both arrays must hold three entries; entry i belongs to m_pFields[i].
void CColorElement::CreateElements(QHBoxLayout* pLayout, int const* maxima, QString const& style, QString const* styles)
{
    for (int i = 0; i < 3; ++i) {
        m_pFields[i] = CreateElement(maxima[i], style, styles[i]);
        pLayout->addWidget(m_pFields[i]);
        connect(m_pFields[i], &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
    }
}

CSpinBoxExt* CColorElement::CreateElement(int iMax, QString const& style, QString const& extra)
{
    auto* field = new CSpinBoxExt(this, 0, iMax);
    field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    field->setFixedWidth(40);
    field->setAlignment(Qt::AlignRight);
    // The shared rules set the border's style and width, and the appended rule adds only the
    // colour of an enabled field.
    field->SetStyleSheet(style + extra);
    field->SetValue(0, true);
    return field;
}

void CColorElement::CreateColorField(QHBoxLayout* pLayout)
{
    if (!g_pHDRMainWindow)
        return;
    pLayout->addSpacing(5);
    m_pColorField = new QLabel(this);
    m_pColorField->setFixedSize(20, 20);
    // The label stretches the 4 x 4 pixmap to its own size; a single flat colour loses nothing by
    // that.
    m_pColorField->setScaledContents(true);
    SetStyleSheetIfChanged(m_pColorField, QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;"));
    pLayout->addWidget(m_pColorField);
    m_FieldPixmap = QPixmap(4, 4);
    // Forced because m_FieldColor already starts as black: an unforced call would find no
    // difference and leave the label without a pixmap. The pixmap has to exist first, since a null
    // one ends the call early.
    SetColorField(QColor(Qt::black), true);
}

void CColorElement::Set(QColor const& color, bool)
{
    m_Color = color;
    int values[3] = {0, 0, 0};
    if (m_Mode == eRGB) {
        values[0] = color.red();
        values[1] = color.green();
        values[2] = color.blue();
    } else if (m_Mode == eHSL) {
        values[0] = color.hue(); // -1 for a grey: the field clamps it to 0
        values[1] = color.saturation();
        values[2] = color.lightness();
    }
    // Silent, because a report from the first field would run OnComponentChanged and rebuild
    // m_Color from one new and two old components.
    for (int i = 0; i < 3; ++i)
        if (m_pFields[i])
            m_pFields[i]->SetValue(values[i], true);
    SetColorField(color, false);
    update();
}

void CColorElement::SetColorField(QColor const& color, bool bForce)
{
    if (!m_pColorField || m_FieldPixmap.isNull())
        return;
    // QColor's comparison includes the colour model, so the same shade given once as RGB and once
    // as HSL is painted again.
    if (!bForce && color == m_FieldColor)
        return;
    m_FieldPixmap.fill(m_Color);
    m_pColorField->setPixmap(m_FieldPixmap);
    m_FieldColor = color;
}

void CColorElement::SetReadOnly(bool bReadOnly)
{
    for (CSpinBoxExt* field : m_pFields)
        if (field)
            field->setReadOnly(bReadOnly);
}

void CColorElement::SetEnabled(bool bEnabled) { setEnabled(bEnabled); }

void CColorElement::changeEvent(QEvent* e)
{
    // Qt also sends this event when a parent is enabled or disabled, so the fields follow the
    // effective state and not just calls of SetEnabled. A field switched on or off by itself is
    // overwritten at the next change.
    if (e->type() == QEvent::EnabledChange) {
        for (CSpinBoxExt* field : m_pFields)
            if (field)
                field->setEnabled(isEnabled());
        if (m_pColorField)
            m_pColorField->setEnabled(isEnabled());
    }
    QWidget::changeEvent(e);
}

void CColorElement::OnComponentChanged()
{
    zoInfo(lcWidgets).noquote().nospace() << "GUI::CColorElement::OnComponentChanged()";
    // The three fields are created together, so testing the first one covers the other two.
    if (m_Mode == eRGB && m_pFields[0]) {
        m_Color = QColor(m_pFields[0]->GetValue(), m_pFields[1]->GetValue(), m_pFields[2]->GetValue());
    } else if (m_Mode == eHSL && m_pFields[0]) {
        // Writable hue, saturation and lightness fields are read as one HSL colour.
        m_Color = QColor::fromHsl(m_pFields[0]->GetValue(), m_pFields[1]->GetValue(), m_pFields[2]->GetValue());
    }
    SetColorField(m_Color, false);
    emit SigValueChanged();
}
} // namespace GUI

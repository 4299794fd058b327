/*
 * Lays out the white-balance colour row and keeps its colour field in step with three channel spin
 * boxes. The spin boxes hold the colour: they are created through the panel and looked up there
 * again at each use, while this class keeps only the colour last painted. Picking or resetting a
 * colour writes to the spin boxes and emits SigControlUpdate, but does not repaint the field. That
 * happens when Update() is called, which also sets the state of the reset button.
 */
#include "rawmodulecolorpicker.h"

#include "GUI_PushButton.h"
#include "hdrmainwindow.h"
#include "rawmodulecontrols.h"

#include <QHBoxLayout>
#include <QLabel>

#include <climits>

namespace
{
using EItem = CRawModuleGroupData::EItem;
// The order red, green, blue matters: Update() and OnSetColor() use the position here as the index
// into their channel arrays.
constexpr EItem kChannels[] = {CRawModuleGroupData::eITEM_WHITEBALANCE_RED,
                               CRawModuleGroupData::eITEM_WHITEBALANCE_GREEN,
                               CRawModuleGroupData::eITEM_WHITEBALANCE_BLUE};

} // namespace

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* pPanel, int iGroup,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(pPanel, iGroup, desc), m_pPanel(pPanel), m_Pixmap(4, 4)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);
    m_pPipetteButton = MakeButton("Pipette", tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true, 22, 22);
    layout->addWidget(m_pPipetteButton, 0, Qt::AlignRight);
    connect(m_pPipetteButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    layout->addWidget(MakeGap(22), 0, Qt::AlignRight);
    m_pResetButton =
        MakeButton("Reset", tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false, 22, 22);
    layout->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    layout->addWidget(MakeGap(10), 0, Qt::AlignRight);
    for (const EItem item : kChannels) {
        // Without a panel, or when it makes no spin box for the item, the row is built without
        // that channel. The other methods skip it in the same way.
        CRawModuleSpinBox* spin = m_pPanel ? m_pPanel->CreateSpinBox(item, iGroup) : nullptr;
        if (!spin)
            continue;
        layout->addWidget(spin, 0, Qt::AlignRight);
        connect(spin, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
    }
    layout->addWidget(MakeGap(5), 0, Qt::AlignRight);

    m_pColorField = new QLabel(this);
    m_pColorField->setFixedSize(20, 20);
    // Stretches the 4 x 4 pixmap over the whole field, so a tiny one is enough for a plain colour.
    m_pColorField->setScaledContents(true);
    const QString style = QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;");
    // The border colour is a style code that the main window replaces. Without a main window the
    // style is used as it stands.
    m_pColorField->setStyleSheet(g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(style, INT_MAX) : style);
    layout->addWidget(m_pColorField);

    // A new pixmap has undefined content, so it is painted once here, forced so that this does not
    // depend on what m_ShownColor starts with.
    SetColorField(QColor(0, 0, 0, 255), true);
    setTabOrder(m_pResetButton, m_pPipetteButton);
}

// The constructor has already built and connected everything.
void CRawModuleColorPicker::Init() {}

void CRawModuleColorPicker::SetColorField(const QColor& color, bool bForce)
{
    // Update() may be called often; an unchanged colour costs no new pixmap.
    if (!bForce && color == m_ShownColor)
        return;
    m_Pixmap.fill(color);
    m_pColorField->setPixmap(m_Pixmap);
    m_ShownColor = color;
}

void CRawModuleColorPicker::Update()
{
    // A channel without a spin box stays 0 and does not count as changed: red 255, no green and
    // blue 10 show as (255, 0, 10). QColor accepts 0 to 255 per channel and becomes invalid
    // outside that range.
    int channel[3] = {0, 0, 0};
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
        const CRawModuleSpinBox* spin = m_pPanel ? m_pPanel->FindSpinBox(kChannels[i]) : nullptr;
        if (!spin)
            continue;
        channel[i] = spin->GetValue();
        // One channel away from its reset value is enough to enable the reset button.
        changed = changed || !spin->HasResetValue();
    }
    SetColorField(QColor(channel[0], channel[1], channel[2], 255), false);
    m_pResetButton->setEnabled(changed);
}

void CRawModuleColorPicker::OnSetColor(QColor Color)
{
    const int channel[3] = {Color.red(), Color.green(), Color.blue()};
    for (int i = 0; i < 3; ++i)
        if (CRawModuleSpinBox* spin = m_pPanel ? m_pPanel->FindSpinBox(kChannels[i]) : nullptr)
            spin->SetValue(channel[i], true);
    // Reports the change after all three channels are written, and also when no spin box was
    // found.
    OnControlUpdated();
}

void CRawModuleColorPicker::OnResetColor()
{
    for (const EItem item : kChannels)
        if (CRawModuleSpinBox* spin = m_pPanel ? m_pPanel->FindSpinBox(item) : nullptr)
            spin->Reset(true);
    OnControlUpdated();
}

void CRawModuleColorPicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleColorPicker::OnPickColor(bool bState)
{
    // Only the user's toggle starts or stops a pick; relayed states only align the button.
    if (AlignPickButton(m_pPipetteButton, bState))
        emit SigPickColor(bState);
}

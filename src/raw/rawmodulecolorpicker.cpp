#include "rawmodulecolorpicker.h"

#include "GUI_PushButton.h"
#include "hdrmainwindow.h"
#include "rawmodulecontrols.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>

#include <climits>

namespace
{
using EItem = CRawModuleGroupData::EItem;
constexpr EItem kChannels[] = {CRawModuleGroupData::eITEM_WHITEBALANCE_RED,
                               CRawModuleGroupData::eITEM_WHITEBALANCE_GREEN,
                               CRawModuleGroupData::eITEM_WHITEBALANCE_BLUE};

GUI::CPushButton* MakeButton(QWidget* parent, const char* icon, const QString& tooltip, bool checkable)
{
    auto* button = new GUI::CPushButton(parent, false);
    button->setFixedSize(22, 22);
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setCheckable(checkable);
    button->setToolTip(RawModuleTooltip(tooltip));
    return button;
}

QWidget* MakeGap(QWidget* parent, int width)
{
    auto* gap = new QWidget(parent);
    gap->setFixedSize(width, 0);
    return gap;
}
} // namespace

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* pPanel, int iGroup,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(pPanel, iGroup, desc), m_pPanel(pPanel), m_Pixmap(4, 4)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);
    m_pPipetteButton = MakeButton(this, "Pipette", tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true);
    layout->addWidget(m_pPipetteButton, 0, Qt::AlignRight);
    connect(m_pPipetteButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    layout->addWidget(MakeGap(this, 22), 0, Qt::AlignRight);
    m_pResetButton = MakeButton(this, "Reset", tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false);
    layout->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    layout->addWidget(MakeGap(this, 10), 0, Qt::AlignRight);
    for (const EItem item : kChannels) {
        CRawModuleSpinBox* spin = m_pPanel ? m_pPanel->CreateSpinBox(item, iGroup) : nullptr;
        if (!spin)
            continue;
        layout->addWidget(spin, 0, Qt::AlignRight);
        connect(spin, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
    }
    layout->addWidget(MakeGap(this, 5), 0, Qt::AlignRight);

    m_pColorField = new QLabel(this);
    m_pColorField->setFixedSize(20, 20);
    m_pColorField->setScaledContents(true);
    const QString style = QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;");
    m_pColorField->setStyleSheet(g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(style, INT_MAX) : style);
    layout->addWidget(m_pColorField);

    SetColorField(QColor(0, 0, 0, 255), true);
    setTabOrder(m_pResetButton, m_pPipetteButton);
}

void CRawModuleColorPicker::Init() {}

void CRawModuleColorPicker::SetColorField(const QColor& color, bool bForce)
{
    if (!bForce && color == m_ShownColor)
        return;
    m_Pixmap.fill(color);
    m_pColorField->setPixmap(m_Pixmap);
    m_ShownColor = color;
}

void CRawModuleColorPicker::Update()
{
    int channel[3] = {0, 0, 0};
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
        const CRawModuleSpinBox* spin = m_pPanel ? m_pPanel->FindSpinBox(kChannels[i]) : nullptr;
        if (!spin)
            continue;
        channel[i] = spin->GetValue();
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
    if (m_pPipetteButton->isChecked() != bState) {
        const QSignalBlocker block(m_pPipetteButton);
        m_pPipetteButton->setChecked(bState);
    }
    // Only the user's toggle starts or stops a pick; relayed states only align the button.
    if (sender() == m_pPipetteButton)
        emit SigPickColor(bState);
}

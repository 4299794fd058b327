#include "rawmodulerotatepicker.h"

#include "GUI_PushButton.h"
#include "rawmodulecontrols.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QScreen>
#include <QSignalBlocker>

#include <iostream>

std::function<QRect()> CRawModuleRotatePicker::sm_fnScreenGeometry;

namespace
{
GUI::CPushButton* MakeButton(QWidget* parent, const char* icon, const QString& tooltip)
{
    auto* button = new GUI::CPushButton(parent, false);
    button->setFixedSize(22, 22);
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setCheckable(true);
    button->setChecked(false);
    button->setToolTip(RawModuleTooltip(tooltip));
    return button;
}

QWidget* MakeGap(QWidget* parent, int width)
{
    auto* gap = new QWidget(parent);
    gap->setFixedSize(width, 0);
    return gap;
}

QRect ScreenGeometry()
{
    if (CRawModuleRotatePicker::sm_fnScreenGeometry)
        return CRawModuleRotatePicker::sm_fnScreenGeometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
} // namespace

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls* pPanel, int iGroup,
                                               const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(pPanel, iGroup, desc), m_pPanel(pPanel)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pHorizonButton = MakeButton(this, "RAWhorizon", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"));
    layout->addWidget(m_pHorizonButton, 0, Qt::AlignLeft);
    connect(m_pHorizonButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    layout->addWidget(MakeGap(this, 15), 0, Qt::AlignLeft);
    if (CRawModuleSlider* slider =
            m_pPanel ? m_pPanel->CreateSlider(CRawModuleGroupData::eITEM_DISTORTION_ROTATE, iGroup) : nullptr) {
        layout->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    layout->addWidget(MakeGap(this, 15), 0, Qt::AlignRight);
    m_pShowAngleButton =
        MakeButton(this, "RAWShowAngle", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"));
    layout->addWidget(m_pShowAngleButton, 0, Qt::AlignRight);
    connect(m_pShowAngleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

void CRawModuleRotatePicker::Init()
{
    m_bValidSpan = true;
    m_iLineThickness = 1;
    // A thin line is lost on large screens.
    const QRect screen = ScreenGeometry();
    if (screen.width() > 1920 && screen.height() > 1080)
        m_iLineThickness = 3;
}

void CRawModuleRotatePicker::Update()
{
    if (m_pShowAngleButton->isChecked() != m_bValidSpan) {
        const QSignalBlocker block(m_pShowAngleButton);
        m_pShowAngleButton->setChecked(m_bValidSpan);
    }
}

void CRawModuleRotatePicker::OnRotateCircle(bool bState)
{
    std::cout << "CRawModuleRotatePicker::OnRotateCircle: " << (bState ? 1 : 0) << std::endl;
    m_bValidSpan = bState;
    emit SigUpdate(4);
}

void CRawModuleRotatePicker::OnSetRotate(int iRotate)
{
    if (CRawModuleSlider* slider =
            m_pPanel ? m_pPanel->FindSlider(CRawModuleGroupData::eITEM_DISTORTION_ROTATE) : nullptr)
        slider->SetValue(iRotate, true);
    OnControlUpdated();
}

void CRawModuleRotatePicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleRotatePicker::OnPickRotate(bool bState)
{
    if (m_pHorizonButton->isChecked() != bState) {
        const QSignalBlocker block(m_pHorizonButton);
        m_pHorizonButton->setChecked(bState);
    }
    // Only the user's toggle starts or stops a pick; relayed states only align the button.
    if (sender() == m_pHorizonButton)
        emit SigPickRotate(bState);
}

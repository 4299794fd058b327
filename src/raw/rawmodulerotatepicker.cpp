/*
 * Puts a pick button, the rotation slider and a circle switch in one row and turns their changes
 * into signals. The slider holds the angle; this class keeps only the circle flag and a line
 * thickness for others to read. An angle set from outside arrives in OnSetRotate, which passes it
 * to the slider. A click on the circle switch writes m_bValidSpan, and Update carries the flag
 * back to the button.
 */
#include "rawmodulerotatepicker.h"
#include "logcategories.h"

#include "GUI_PushButton.h"
#include "rawmodulecontrols.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSignalBlocker>

#include <iostream>

std::function<QRect()> CRawModuleRotatePicker::sm_fnScreenGeometry;

namespace
{
QRect ScreenGeometry()
{
    if (CRawModuleRotatePicker::sm_fnScreenGeometry)
        return CRawModuleRotatePicker::sm_fnScreenGeometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the rectangle is empty, and Init then keeps the thin line.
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

    m_pHorizonButton =
        MakeButton("RAWhorizon", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"), true, 22, 22);
    layout->addWidget(m_pHorizonButton, 0, Qt::AlignLeft);
    connect(m_pHorizonButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    layout->addWidget(MakeGap(15), 0, Qt::AlignLeft);
    // Without a panel, or when it returns no slider, the row consists of the two buttons alone.
    if (CRawModuleSlider* slider =
            m_pPanel ? m_pPanel->CreateSlider(CRawModuleGroupData::eITEM_DISTORTION_ROTATE, iGroup) : nullptr) {
        layout->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    layout->addWidget(MakeGap(15), 0, Qt::AlignRight);
    m_pShowAngleButton = MakeButton(
        "RAWShowAngle", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"), true, 22, 22);
    layout->addWidget(m_pShowAngleButton, 0, Qt::AlignRight);
    connect(m_pShowAngleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

void CRawModuleRotatePicker::Init()
{
    m_bValidSpan = true;
    m_iLineThickness = 1;
    // A thin line is lost on large screens.
    const QRect screen = ScreenGeometry();
    // Both sides must exceed the limit: 2560 x 1440 gives 3, while 1920 x 1080 and 2560 x 1080
    // keep 1.
    if (screen.width() > 1920 && screen.height() > 1080)
        m_iLineThickness = 3;
}

void CRawModuleRotatePicker::Update()
{
    if (m_pShowAngleButton->isChecked() != m_bValidSpan) {
        // Without the blocker setChecked would run OnRotateCircle and send SigUpdate although
        // nobody clicked.
        const QSignalBlocker block(m_pShowAngleButton);
        m_pShowAngleButton->setChecked(m_bValidSpan);
    }
}

void CRawModuleRotatePicker::OnRotateCircle(bool bState)
{
    zoInfo(lcRaw).noquote().nospace() << "CRawModuleRotatePicker::OnRotateCircle: " << (bState ? 1 : 0);
    m_bValidSpan = bState;
    emit SigUpdate(4);
}

void CRawModuleRotatePicker::OnSetRotate(int iRotate)
{
    if (CRawModuleSlider* slider =
            m_pPanel ? m_pPanel->FindSlider(CRawModuleGroupData::eITEM_DISTORTION_ROTATE) : nullptr)
        slider->SetValue(iRotate, true);
    // Sent whether or not a slider was found.
    OnControlUpdated();
}

void CRawModuleRotatePicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleRotatePicker::OnPickRotate(bool bState)
{
    // AlignPickButton decides whether the toggle counts; if it returns false, no pick signal goes
    // out.
    if (AlignPickButton(m_pHorizonButton, bState))
        emit SigPickRotate(bState);
}

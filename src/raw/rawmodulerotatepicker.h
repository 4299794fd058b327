// The horizon pipette of the RAW adjustment panel around the rotation slider,
// with the switch that draws the valid rotation span while picking.
#pragma once

#include "rawmodulecontrol.h"

#include <QRect>

#include <functional>

namespace GUI
{
class CPushButton;
}

class CRawModuleRotatePicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleRotatePicker(CRawModuleControls* pPanel, int iGroup, const SRawModuleCustomControlDesc& desc);

    void Init() override;
    void Update() override;

    int GetLineThickness() const { return m_iLineThickness; }
    bool IsValidSpanEnabled() const { return m_bValidSpan; }

    GUI::CPushButton* GetHorizonButton() const { return m_pHorizonButton; }
    GUI::CPushButton* GetShowAngleButton() const { return m_pShowAngleButton; }

    // The geometry of the default screen; unset, the primary screen's.
    static std::function<QRect()> sm_fnScreenGeometry;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigControlUpdate();
    void SigPickRotate(bool bState);

public slots:
    void OnControlUpdated();
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnRotateCircle(bool bState);

private:
    bool m_bValidSpan = true;
    int m_iLineThickness = 1;
    CRawModuleControls* m_pPanel;
    GUI::CPushButton* m_pHorizonButton = nullptr;
    GUI::CPushButton* m_pShowAngleButton = nullptr;
};

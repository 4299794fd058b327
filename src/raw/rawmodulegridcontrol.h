// The grid switch of the RAW adjustment panel: an on/off button and two
// sliders for the size and the opacity of the grid drawn over the preview.
// Its state is a viewing aid only; it is not part of the adjustment record.
#pragma once

#include "rawmodulecontrol.h"

namespace GUI
{
class CPushButton;
class CSlider;
} // namespace GUI

class CRawModuleGridControl : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleGridControl(CRawModuleControls* pPanel, int iGroup, const SRawModuleCustomControlDesc& desc);

    void Init() override;
    void Update() override;

    bool IsGridOn() const { return m_bEnabled; }
    float GetSizeRel() const { return m_fSize; }
    float GetOpacityRel() const { return m_fOpacity; }

    GUI::CPushButton* GetEnableButton() const { return m_pEnableButton; }
    GUI::CSlider* GetSizeSlider() const { return m_pSizeSlider; }
    GUI::CSlider* GetOpacitySlider() const { return m_pOpacitySlider; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnGridEnable(bool bState);
    void OnGridSize();
    void OnGridOpacity();

private:
    bool m_bEnabled = false;
    float m_fSize = 0.5f;
    float m_fOpacity = 0.5f;
    CRawModuleControls* m_pPanel;
    GUI::CPushButton* m_pEnableButton = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::CSlider* m_pOpacitySlider = nullptr;
};

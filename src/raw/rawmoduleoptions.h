// The view options of the RAW adjustment dialog: whether the main view works
// on the preview-size picture, whether it scales smoothly, and two sliders
// that mirror the view's zoom and display brightness. They hold view settings
// only; the adjustment record is never touched.
#pragma once

#include "GUI_SectionFrame.h"

#include <QtGlobal>

namespace GUI
{
class CPushButton;
class CSlider;
} // namespace GUI

class CRawModuleOptions : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleOptions(QWidget* pParent);

    // Both switches on; the dialog calls it each time it is shown.
    void Init();
    void Update() { UpdateControls(); }
    // Buttons follow the switches, sliders follow the main view.
    void UpdateControls();

    bool IsPreviewMode() const { return m_bPreviewMode; }
    bool IsSmoothTransform() const { return m_bSmoothTransform; }

    GUI::CPushButton* GetPreviewModeButton() const { return m_pPreviewModeButton; }
    GUI::CPushButton* GetSmoothTransformButton() const { return m_pSmoothTransformButton; }
    GUI::CSlider* GetZoomSlider() const { return m_pZoomSlider; }
    GUI::CSlider* GetBrightnessSlider() const { return m_pBrightnessSlider; }

signals:
    void SigResetZoom();
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnPreviewModeEnable(bool bState);
    void OnSmoothTransformEnable(bool bState);
    void OnZoom();
    void OnBrightness();

private:
    bool m_bPreviewMode = false;
    GUI::CPushButton* m_pPreviewModeButton = nullptr;
    bool m_bSmoothTransform = false;
    GUI::CPushButton* m_pSmoothTransformButton = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    GUI::CSlider* m_pBrightnessSlider = nullptr;
};

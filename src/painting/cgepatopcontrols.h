// The region-shape painter's top bar: outline, sharpness and intensity of the
// selected shape, live while a knob is dragged.
#pragma once

#include "GUI_SectionFrame.h"

class CGeometryPainter;
class HDRSlider;

class CGePaTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // Space between the sliders as a fraction of the dialog's width.
    static constexpr float fSLIDER_SPACER_SCALE = 0.026f;

    CGePaTopControls(CGeometryPainter* pPainter, int iDialogWidth);

    // True: the sliders show the selected shape; false: the shape takes the sliders' values.
    void SyncSliderControls(bool bToSliders);
    void Update();
    void ResetsDialogControls();

    HDRSlider* ExponentSlider() const { return m_pExponent; }
    HDRSlider* SharpnessSlider() const { return m_pSharpness; }
    HDRSlider* IntensitySlider() const { return m_pIntensity; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    CGeometryPainter* m_pPainter;
    HDRSlider* m_pExponent = nullptr;
    HDRSlider* m_pSharpness = nullptr;
    HDRSlider* m_pIntensity = nullptr;
};

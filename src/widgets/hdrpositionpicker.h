// The parameter picker of an operator page: a position, a line, a curve, a
// colour or the region shapes of an operator, held as 256 floats (128 points).
// This form keeps the values, their defaults and the change signal; drawing
// the box and editing in it come with the picker's own panel.
#pragma once

#include <QWidget>

class CPostProcessing;
class QLabel;

class HDRPositionPicker : public QWidget
{
    Q_OBJECT
public:
    enum EMode { ePOSITION = 0, eLINE = 1, eTRIANGLE = 2, eSPLINE = 3, eCOLOR = 4, eGEOMETRY = 5 };
    enum ESplineMode { eSplGradation = 0, eSplEffect = 1 };
    static constexpr int kValues = 256;

    HDRPositionPicker(EMode mode, const QString& title, QWidget* parent, ESplineMode splineMode = eSplGradation);

    void SetMode(EMode mode);
    EMode GetMode() const { return m_eMode; }
    void SetPos(float x, float y, unsigned n);
    void setPos(float x, float y, unsigned n);
    void GetPos(float* x, float* y, unsigned n) const;
    void GetValues(float* values) const;
    void GetDefaultValues(float* values) const;
    void SetDefaultValue(float x, float y, unsigned n);
    void SetDefaultValue(int r, int g, int b);
    void SetDefaultValue(float r, float g, float b);
    void SetColor(int r, int g, int b);
    void SetColor(float r, float g, float b);
    void ResetToDefaultValues(bool redraw);
    void SetSplineMode(ESplineMode family, unsigned preset);
    void SetDisplayColorMode(unsigned mode) { m_uiDisplayColorMode = mode; }
    unsigned GetDisplayColorMode() const { return m_uiDisplayColorMode; }
    void SetPositionType(unsigned type) { m_uiPositionType = type; }
    unsigned GetPositionType() const { return m_uiPositionType; }
    void SetPostProcessing(CPostProcessing* preset) { m_pPostProcessing = preset; }
    void UpdateDisplay();
    void ForceValueUpdate() { emit valueUpdated(); }

signals:
    void valueUpdated();

private:
    EMode m_eMode = EMode(-1);
    float m_afValues[kValues] = {};
    float m_afDefaults[kValues] = {};
    ESplineMode m_eSplineMode = eSplGradation;
    unsigned m_uiSplinePreset = 1;
    unsigned m_uiDisplayColorMode = 0;
    unsigned m_uiPositionType = 0;
    CPostProcessing* m_pPostProcessing = nullptr;
    QLabel* m_pTitle = nullptr;
    QLabel* m_pValueLabel = nullptr;
};

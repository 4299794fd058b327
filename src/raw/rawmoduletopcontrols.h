// The read-out panel of the RAW adjustment dialog: the histogram of the
// picture the main view shows, and the colour under the pointer as a swatch
// and as RGB and HSL numbers. It changes nothing; it only displays.
#pragma once

#include "GUI_Buffer.h"
#include "GUI_SectionFrame.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QSize>

#include <functional>

class QBoxLayout;
struct SRawModuleImageParam;

namespace GUI
{
class CColorElement;
}

class CRawModuleHistogramm : public QLabel
{
    Q_OBJECT
public:
    CRawModuleHistogramm(QSize const& size, QWidget* pParent);

    void Init();
    void Update(SRawModuleImageParam const& image);

    // The engine's histogram drawing; tests replace it to see a failure.
    static std::function<int(const uint16_t* pic, uint32_t* out, int pitch, int w, int h, int bins, int outH,
                             int showLum, int showR, int showG, int showB, int cumulative, int fullGrid)>
        sm_fnCalcHistogram;

private:
    bool Reserve();
    void Show();

    QSize m_Size;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
};

class CRawModuleTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleTopControls(QWidget* pParent);

    void Init();
    void Update() {}
    void UpdateHistogramm(SRawModuleImageParam const& image);

    CRawModuleHistogramm* GetHistogramm() const { return m_pHistogramm; }
    GUI::CColorElement* GetRGB() const { return m_pRGB; }
    GUI::CColorElement* GetHSL() const { return m_pHSL; }
    QLabel* GetColorField() const { return m_pColorField; }
    QColor GetColor() const { return m_Color; }

public slots:
    void OnSetMouseColor(bool bVisible, QColor Color);

protected:
    void CreateColorField(QBoxLayout* pLayout);
    void SetColorField(QColor const& color, bool bForce);

private:
    CRawModuleHistogramm* m_pHistogramm = nullptr;
    GUI::CColorElement* m_pRGB = nullptr;
    GUI::CColorElement* m_pHSL = nullptr;
    QLabel* m_pColorField = nullptr;
    QPixmap m_ColorFieldPixmap;
    QColor m_Color;
};

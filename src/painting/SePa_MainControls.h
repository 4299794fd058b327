// The editor's right-hand column above the mask panel: the zoom controls, the
// mask display settings (overlay opacity and colour) and the closing button.
#pragma once

#include "SePa_ControlBase.h"

#include "GUI_BaseLabel.h"
#include "GUI_SectionFrame.h"
#include "ZT_Global.h"

#include <QColor>
#include <QLabel>

class CShortcutHelper;
class HDRCollapsible;
class QBoxLayout;
class QButtonGroup;
class QPushButton;

namespace GUI
{
class CSlider;
}

// The overview of the editor: the whole source picture scaled into the label
// and a white frame around the part the canvas shows. Pressing or dragging
// moves the canvas's centre there; the wheel zooms the canvas.
class CSePa_Radar : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    explicit CSePa_Radar(CSelectivePainter* pPainter);
    void Reset();
    void Init();
    void Exit();
    void Update(quint32 uiFlags);
    // Throws CExceptionInvalidParameter when the picture does not give one thumbnail pixel in some direction.
    void UpdateImage();
    void CalcParam();
    QPoint iMapToImageAera(QPointF const& rel) const;
    QRect iMapToImageAera(Helper::CRectF const& rel) const;
    QPointF GetImagePosRel(Helper::CPoint const& pos) const;
    Helper::CRectF GetZoomArea() const { return m_ZoomArea; }
    QRect GetImageRect() const { return m_ImageRect; }
    bool IsDragging() const { return m_bDragging; }

signals:
    void SigUpdate(quint32 uiFlags);
    void SigSetZoomCenter(QPointF const& centre);
    void SigWheel(int iDelta);

public slots:
    void OnSetZoomAera(Helper::CRectF const& area) { m_ZoomArea = area; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    CSelectivePainter* m_pPainter; // not owned
    bool m_bDragging = false;
    QRect m_ImageRect;
    Helper::CRectF m_ZoomArea;
};

class CSePa_MainControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    explicit CSePa_MainControls(CSelectivePainter* pSelectivePainter);

    void Init();
    void Exit(bool bSave);
    void Update(quint32 uiFlags);
    CSePa_Radar* GetRadar() const { return m_pRadar; }
    QPushButton* Zoom1To1Button() const { return m_pZoom1To1Button; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }
    HDRCollapsible* RadarCollapsible() const { return m_pRadarCollapsible; }

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnZoom();

private:
    HDRCollapsible* m_pRadarCollapsible = nullptr;
    CSePa_Radar* m_pRadar = nullptr;
    QPushButton* m_pZoom1To1Button = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
};

class CSePa_MaskDisplayControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    explicit CSePa_MaskDisplayControls(CSelectivePainter* pSelectivePainter);

    void Clear();
    void Update(quint32 uiFlags);
    float GetMaskOpacity() const { return m_bMaskOpacityOverwrite ? m_fMaskOpacityOverwrite : m_fMaskOpacity; }
    QColor GetMaskColor() const;
    void SetMaskOpacitySliderStyle();
    void ToggleMaskOpacityOverwrite(float fValue);
    void CreateShortcuts(CShortcutHelper* pHelper);
    GUI::CSlider* MaskOpacitySlider() const { return m_pMaskOpacitySlider; }

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int iButtonId);

private:
    void CreateMaskColorControls(QBoxLayout* pLayout);

    GUI::CSlider* m_pMaskOpacitySlider = nullptr;
    QPushButton* m_apMaskColorButton[8] = {};
    QButtonGroup* m_pColorGroup = nullptr;
    float m_fMaskOpacity = 0.5f;
    float m_fMaskOpacityOverwrite = 0.0f;
    bool m_bMaskOpacityOverwrite = false;
    int m_iMaskColorIdx = 3;
};

class CSePa_PageControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    explicit CSePa_PageControls(CSelectivePainter* pSelectivePainter);
    QPushButton* CloseButton() const { return m_pClose; }

private:
    QPushButton* m_pClose = nullptr;
};

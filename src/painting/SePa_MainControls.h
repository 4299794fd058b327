// The editor's right-hand column above the mask panel: the zoom controls, the
// mask display settings (overlay opacity and colour) and the closing button.
#pragma once

#include "SePa_ControlBase.h"

#include "GUI_SectionFrame.h"
#include "ZT_Global.h"

#include <QColor>
#include <QLabel>

class CShortcutHelper;
class QBoxLayout;
class QButtonGroup;
class QPushButton;

namespace GUI
{
class CSlider;
}

// The overview of the editor. Until the overview picture is built it shows
// nothing and only passes the zoom area on.
class CSePa_Radar : public QLabel
{
    Q_OBJECT

public:
    explicit CSePa_Radar(QWidget* parent);
    void Init() {}
    void Exit() {}
    void Update(quint32) {}
    Helper::CRectF GetZoomArea() const { return m_ZoomArea; }

signals:
    void SigUpdate(quint32 uiFlags);
    void SigSetZoomCenter(QPointF const& centre);
    void SigWheel(int iDelta);

public slots:
    void OnSetZoomAera(Helper::CRectF const& area) { m_ZoomArea = area; }

private:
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

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnZoom();

private:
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

// The stencil painter's zoomable picture view and its stencil model: it maps
// view pixels to positions relative to the picture, zooms and pans, owns the
// 200 stencil slots (always packed from slot 0), turns mouse input into
// edits, runs the best-match search for automatic sources and rebuilds the
// engine record of all stencils. GUI thread only.
#pragma once

#include "GUI_BaseLabel.h"
#include "cstencil.h"
#include "cstencildata.h"

#include <QPointF>
#include <QRectF>

class CStencilPainter;

class CStencilLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;
    // Zoom step of the wheel and the zoom keys.
    static constexpr float fZOOM_DELTA = 1.1f;
    // The largest zoom shows one picture pixel as this many view pixels.
    static constexpr float fZOOM_MAX = 10.0f;
    // Stencils can be edited while the smallest one is at least this many view pixels in radius.
    static constexpr float fRADIUS_MIN = 6.0f;
    static constexpr unsigned int uiNUM_SLOTS = SStencilRawData::uiMAX_STENCILS;
    // The index of no stencil.
    static constexpr unsigned int uiNONE = ~0u;

    explicit CStencilLabel(CStencilPainter* pPainter);
    ~CStencilLabel() override;

    CStencilPainter* Painter() const { return m_pPainter; }

    // ---- view
    // Zoom, panning and mouse state back to the start; the stencils stay.
    void Reset();
    void CalcParam();
    // Geometry, then every stencil, then a repaint.
    void Update();
    QPointF GetImagePos(QPointF const& ptRel) const;
    CImagePosRel GetImagePosRel(QPointF const& pt) const;
    float RadiusRelToRadius(float fRadiusRel) const;
    bool IsStencilEditEnabled() const;

    void Zoom(float fFactor);
    void SetZoomFactor(float fZoom);
    float GetZoomFactor() const { return m_fZoomFactor; }
    float GetZoomFactorMax() const;
    float CalcEnableZoomFactor() const;
    void SetInitialZoom();
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float fStrength);
    QRectF GetZoomRect() const;

    QRectF ImageRect() const { return m_rectImage; }
    QRectF DisplayRect() const { return m_rectDisplay; }
    QPointF ZoomCenter() const { return m_ptZoomCenter; }
    bool IsPanning() const { return m_bPanning; }
    bool IsMouseInside() const { return m_bMouseInside; }
    CImagePosRel const& MousePosRel() const { return m_MousePosRel; }
    // A source search is running (the engine is busy; events still arrive).
    bool IsSearching() const { return m_bSearching; }

    // ---- stencils
    unsigned int GetNumStencils() const;
    bool IsStencilValid(unsigned int i) const;
    // A record in the reset state for an empty slot.
    SStencilData const& GetStencilData(unsigned int i) const;
    // Stores the record as it is (no search, no sorting); false when refused.
    bool SetStencilData(unsigned int i, SStencilData const& data);
    // Rebuilt at every call; valid until the next call.
    SStencilRawData const* GetStencilRawData() const;
    void Clear();
    CStencil* Stencil(unsigned int i) const { return i < uiNUM_SLOTS ? m_apStencils[i] : nullptr; }

    void Select(unsigned int i);
    void Deselect();
    void SelectOther(unsigned int i, bool bForward);
    unsigned int SelectedIdx() const;
    unsigned int MouseOverIdx() const;
    bool IsSelected() const { return SelectedIdx() != uiNONE; }
    bool IsMouseOver() const { return MouseOverIdx() != uiNONE; }
    bool ShowSources() const;

    // The slot of the new stencil after sorting; the stencil count when it is full.
    unsigned int AddStencil(QPointF const& ptPosRel);
    void DeleteSelected();
    void MoveSelected(QPoint const& d);
    bool UpdateStencilData(unsigned int i, bool bSort);
    void FindBestMatch(unsigned int i);
    void DetectCollisions(unsigned int i);
    void SortStencils();

signals:
    void SigUpdate();
    void SigSetNewStencil(bool bState);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(QPointF rfPosRel);
    void OnWheel(int iDelta, QPoint rPos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void HoverStep(QPointF const& pt, bool bPressed);
    void StoreMousePos(QPointF const& pt);
    void DrawStencils(QPainter& painter) const;
    void DrawNewStencilCursor(QPainter& painter) const;
    // The picture's size from the dialog; empty without a picture.
    QSize PictureSize() const;

    CStencilPainter* m_pPainter;
    CStencil* m_apStencils[uiNUM_SLOTS];
    mutable SStencilData m_ScratchData;
    mutable SStencilRawData m_RawData;

    float m_fZoomFactor = 1.0f;
    bool m_bPanning = false;
    bool m_bMouseInside = false;
    QPointF m_ptZoomCenter{0.5, 0.5};
    double m_dPanRatioX = 1.0;
    double m_dPanRatioY = 1.0;
    QPointF m_ptMouse;
    QPointF m_ptPanAnchor;
    QRectF m_rectImage;
    QRectF m_rectDisplay;
    double m_dCenterMinX = 0.0;
    double m_dCenterMinY = 0.0;
    double m_dCenterSpanX = 0.0;
    double m_dCenterSpanY = 0.0;
    CImagePosRel m_MousePosRel;
    bool m_bSearching = false;
};

// The painting canvas of the selective painting editor: shows the picture with
// the effects (or the untouched source while the right button is held), the
// selected mask over it and the brush under the mouse; turns mouse input into
// the painter's strokes, picks and fills; owns the editor's zoom.
#pragma once

#include "GUI_BaseLabel.h"
#include "GUI_Buffer.h"
#include "ZT_Global.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>

class CSelectivePainter;
class CShortcutHelper;
class QCursor;
class QPainter;

// Needs a dialog that outlives it. Update is the entry point for redrawing; the event handlers
// emit SigUpdate instead of calling it themselves.
class CSePa_Image : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    // Factor of one wheel or shortcut step, and the base of the logarithmic zoom strength.
    static constexpr float fZOOM_DELTA = 1.1f;
    // Factor 1 is the fitted view; zooming out stops there.
    static constexpr float fZOOM_FACTOR_MIN = 1.0f;
    // Sizes are screen pixels per picture pixel, unlike factors, which are relative to the fitted
    // view. SizeToZoomFactor converts.
    static constexpr float fZOOM_SIZE_MAX = 10.0f;
    static constexpr float fZOOM_SIZE_1TO1 = 1.0f;

    explicit CSePa_Image(CSelectivePainter* pPainter);
    ~CSePa_Image() override;

    void Reset();
    void Init();
    void Exit();
    void Update(quint32 uiFlags);
    // Throws Helper::CExceptionInvalidParameter for a picture without pixels.
    void UpdateImage();
    void CreateShortcuts(CShortcutHelper* pShortcutHelper);

    // Both limits are enforced: the factor is clamped and CalcParam may move the centre, so the
    // getters can return other values than were passed in.
    void SetZoomParam(QPointF const& centre, float fFactor);
    void SetZoom(QPointF const& centre, float fSize);
    float SizeToZoomFactor(float fSize) const;
    float GetZoomFactorMax() const;
    float GetZoomFactor() const { return m_fZoomFactor; }
    QPointF GetZoomCenter() const { return m_pntZoomCenter; }
    bool Is1To1Zoom() const;
    float GetZoomStrengthRel() const;
    // Takes 0 for the fitted view up to 1 for the largest factor.
    void SetZoomStrengthRel(float fStrengthRel);
    void CalcParam();
    float CalcProjectionScale(QSize const& size) const;
    float GetScale() const { return m_fScale; }
    float GetFitScale() const { return m_fFitScale; }
    Helper::CRectF GetZoomArea() const { return m_ZoomArea; }
    QRect GetPaintingRect() const { return m_PaintingRect; }
    QImage const& GetDisplayImage() const { return m_DisplayImage; }
    QPoint GetBrushPosition() const { return m_pntBrush; }
    bool IsPanning() const { return m_bPanning; }
    bool IsShowingSource() const { return m_bShowingSource; }

    QPointF GetImagePosRel(Helper::CPoint const& pos) const;
    // Gives a pixel inside the picture for non-negative positions, or (-1, -1) for a negative
    // position or a missing picture.
    QPoint GetImagePos(Helper::CPoint const& pos) const;
    static bool IsOnImage(QPointF const& rel);
    QRect iPaintingRect() const;
    void SetBrushPosition(Helper::CPoint const& pos);
    void UpdateCursor();
    void SetCursor(QCursor const& cursor);
    void UpdatePartialRepaint();
    void ClearPartialRepaint();
    QRegion GetPartialRepaintRegion() const;
    void DrawImage(QPainter& painter);
    void DrawBrush(QPainter& painter);

    // Controls drawn onto the mask: none in this program, the hooks stay for extensions.
    bool OnMaskControlsAvailable() const { return false; }
    bool OnMaskControlsControlled() const { return false; }
    bool OnMaskControlsHighlighted() const { return false; }
    bool OnMaskControlsModified() const { return false; }
    bool IsHittingOnMaskControls(QPoint const&) const { return false; }
    void DrawOnMaskControls(QPainter&) {}
    void MouseMoveOnMaskControls(QPoint const&) {}
    void MousePressOnMaskControls(QPoint const&) {}
    void MouseReleaseOnMaskControls(QPoint const&) {}
    void UpdateOnMaskControls() {}
    void SetOnMaskControlsVisible(bool bVisible);

signals:
    // Carries the bits described in Update.
    void SigUpdate(quint32 uiFlags);
    // Emitted by SetZoomParam; CalcParam on its own changes the area without announcing it.
    void SigSetZoomAera(Helper::CRectF const& area);
    void SigImageEntered();

public slots:
    void OnZoomIn();
    void OnZoomOut();
    void OnWheel(int iDelta);
    void OnZoomMin();
    void OnZoom1To1();
    void OnSetZoomCenter(QPointF const& rfPntCenterRel);
    void OnDoubleClick(QPointF const& rfPntImageRel);
    void OnShowOnMaskControls();
    void OnHideOnMaskControls();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void StartPan(QPoint const& pos);

    CSelectivePainter* m_pSelectivePainter; // not owned
    bool m_bPanning = false;
    // Set once a pan in draw mode has passed the drag distance; hides the brush until release.
    bool m_bDragged = false;
    bool m_bShowingSource = false;
    float m_fZoomFactor = 1.0f;
    // Screen pixels per picture pixel at the current zoom; m_fFitScale is the same at factor 1.
    float m_fScale = 1.0f;
    float m_fFitScale = 1.0f;
    // Widget coordinates, (-1, -1) while the mouse is off the picture and no stroke runs.
    QPoint m_pntBrush{-1, -1};
    QPoint m_pntPress{0, 0};
    QPointF m_pntPanReference{0, 0};
    // Point of the picture at the middle of the view, as fractions of its width and height.
    QPointF m_pntZoomCenter{0.5, 0.5};
    // View size over fitted picture size, at least one of them near 1 when the fit fills a side.
    double m_dRatioX = 1.0;
    double m_dRatioY = 1.0;
    // Lets a press on an unchanged point be recognised; cleared by movement.
    QPoint m_pntLastPress{-1, -1};
    // The whole zoomed picture in widget coordinates, including what lies outside the view; empty
    // when there is nothing to show.
    QRect m_PaintingRect;
    Helper::CRectF m_ZoomArea{0, 0, 0, 0};
    // Brush squares of the last two updates, repainted together so the older one is erased.
    QRect m_RepaintPrevious;
    QRect m_RepaintCurrent;
    QImage m_DisplayImage;
    // Holds the pixels m_DisplayImage refers to; replace or destroy it only together with that
    // image.
    Helper::CARGB32Buffer m_DisplayBuffer;
};

// The large preview of the RAW adjustment dialog: the selected exposure with
// the current adjustment, zoom and pan, a display-only brightness, the grid
// overlay, the colour read-out and the colour and horizon picks. Everything
// is painted into an off-screen canvas that is copied to the widget at once.
#pragma once

#include "rawmodulelabel.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>

class CRawModule;
class CShortcutHelper;

class CRawModuleImage : public CRawModuleLabel
{
    Q_OBJECT
public:
    // Exactly one mode is active at a time, which keeps drags and picks from overlapping.
    enum EMode : int { eMODE_NONE, eMODE_DRAG, eMODE_PICK_COLOR, eMODE_PICK_ROTATE };

    static constexpr float fBORDER_SIZE = 3.0f;
    static constexpr float fZOOM_DELTA = 1.1f;
    // Factor 1 is the picture at the size CalcParam fits to the view, so zooming out stops there.
    static constexpr float fZOOM_FACTOR_MIN = 1.0f;
    static constexpr float fZOOM_SIZE_MAX = 10.0f;
    static constexpr float fDOUBLE_CLICK_ZOOM_SIZE = 1.0f;
    // Serves both as the shortest line for which the span is drawn and as the radius the span
    // starts from.
    static constexpr float fMIN_ROTATE_VALID_SPAN_RADIUS = 50.0f;
    // The limits lie evenly around 1, which puts neutral brightness at the relative value 0.5.
    static constexpr float fBRIGHTNESS_STRENGTH_MIN = 0.6f;
    static constexpr float fBRIGHTNESS_STRENGTH_MAX = 1.4f;
    static constexpr float fLOWER_BRIGHTNESS_EXPONENT = 2.0f;
    static constexpr float fUPPER_BRIGHTNESS_EXPONENT = 4.0f;

    explicit CRawModuleImage(CRawModule* pDialog);

    void Init();
    void Exit();
    void CreateShortcuts(CShortcutHelper* pHelper);
    void Update(bool bRecalculate, unsigned int uiIndex, SRawModuleData const& data);

    int GetMode() const { return m_eMode; }
    bool IsGridDrawn() const { return m_bGridDrawn; }
    // Holds only until the next paintEvent, which sets the flag anew.
    void SetGridDrawn(bool bDrawn) { m_bGridDrawn = bDrawn; }
    bool IsMouseOnImage() const { return m_bMouseOnImage; }
    float GetZoomFactor() const { return m_fZoomFactor; }
    float GetBrightness() const { return m_fBrightness; }
    // In widget coordinates as of the last CalcParam; empty when there was no valid view.
    QRectF const& GetImageRect() const { return m_ImageRect; }
    QPointF GetZoomCenter() const { return m_ZoomCenter; }
    int GetRotateState() const { return m_iRotateState; }
    int GetPickedRotate() const { return m_iPickedRotate; }
    int GetRotateSide() const { return m_iRotateSide; }
    bool IsRotateValid() const { return m_bRotateInRange; }
    QLineF const& GetRotateLine() const { return m_RotateLine; }
    void SetRotateLine(QLineF const& line) { m_RotateLine = line; }
    void SetInitialRotate(int iRotate) { m_iInitialRotate = iRotate; }
    QImage const& GetCanvas() const { return m_Canvas; }
    QImage const& GetOverlay() const { return m_Overlay; }
    // The mask wraps the index into the table, so 256 reads entry 0.
    unsigned int GetBrightnessTableEntry(int i) const { return m_auiBrightnessTable[i & 255]; }

    // Zoom.
    float GetZoomFactorMax() const;
    void SetZoomFactor(float fZoom);
    void SetZoom(QPointF const& center, float fSize);
    void Zoom(float fFactor);
    bool IsZoomEnabled() const;
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float fRel);

    // Display brightness.
    void SetBrightness(float fBrightness) { m_fBrightness = fBrightness; }
    float GetBrightnessRel() const;
    void SetBrignessRel(float fRel);
    void SetupBrightnessTable8();
    void AdjustBrightness();

    // Geometry.
    void CalcParam();
    // The result is a fraction of the picture and can lie outside 0 to 1; check with IsOnImage
    // first where that matters.
    QPointF GetImagePosRel(QPoint const& pos) const;
    bool IsOnImage(QPoint const& pos) const;

    // Picking.
    bool PickColor(QColor& color, QPointF const& rel) const;
    void PickColor(QPointF const& rel);
    void MouseColor();
    void StartPickingColor();
    void StopPickingColor();
    void InitRotate();
    void StartPickingRotate();
    void StopPickingRotate();
    void PickRotate(QPoint const& pos);
    // Also updates m_iRotateSide, which DrawRotateValidSpan reads.
    int CalcRotate();
    bool IsRotateInRange(int iRotate) const;

    // Dragging.
    void StartDragging(QPoint& pos);
    void StopDragging();

    // Drawing.
    void DrawImage(QPainter& painter);
    // Returns whether a grid was drawn; paintEvent keeps the answer in m_bGridDrawn.
    bool DrawGrid(QPainter& painter);
    void DrawGrid(QPainter& painter, QColor const& color, QPoint const& offset, int iSpacing);
    void DrawCenter(QPainter& painter, QColor const& color);
    void DrawRotateLine(QPainter& painter);
    void DrawRotateValidSpan(QPainter& painter);
    // The spacing DrawGrid uses for the current contents and grid size.
    int GridSpacing(float fSizeRel) const;

    // Static and therefore shared by all instances, which get it through GetCalcBuffer; its
    // contents belong to no single preview.
    static Helper::CGrowingBuffer<unsigned short> g_usImageBuffer;

signals:
    // Emitted here with false to end a pick; the mode itself changes when OnPickColor is called.
    void SigPickColor(bool bState);
    void SigSetColor(QColor color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);
    void SigMouseColor(bool bVisible, QColor color);

public slots:
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnPickColor(bool bState);
    void OnPickRotate(bool bState);
    void OnResetZoom();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    Helper::CGrowingBuffer<unsigned short>& GetCalcBuffer() override { return g_usImageBuffer; }
    void SpecialUpdate(SRawModuleImageParam const& image) override;

private:
    bool IsValidView() const;
    void RepaintUnderCursor();

    // May be null, and is checked before use throughout this class.
    CRawModule* m_pDialog;
    int m_eMode = eMODE_NONE;
    bool m_bMouseOnImage = false;
    bool m_bResetZoomPending = false;
    bool m_bGridDrawn = false;
    float m_fZoomFactor = 1.0f;
    float m_fBrightness = 1.0f;
    // Fraction of the picture shown in the middle of the view. A drag can push it out of range
    // until CalcParam clamps it.
    QPointF m_ZoomCenter = QPointF(0.5, 0.5);
    QPointF m_PanScale = QPointF(1.0, 1.0);
    // Relative mouse position at the previous drag step, from MousePosToRel.
    QPointF m_LastDragPos = QPointF(0.0, 0.0);
    QRectF m_ImageRect;
    // Kept between paints, so it can still show the previous picture while a calculation is
    // needed.
    QImage m_Canvas;
    // Has the size of the view without the border and holds the picture alone.
    QImage m_Overlay;
    // 1 waits for the start point, 2 follows the mouse with the end point, and 0 means the pick is
    // over.
    int m_iRotateState = 0;
    // Rotations are counted in sixtieths of a degree, so 90 stands for 1.5 degrees.
    int m_iInitialRotate = 0;
    int m_iPickedRotate = 0;
    // Largest rotation allowed in either direction; at 0 only a rotation of 0 is accepted.
    int m_iMaxRotate = 0;
    // Quarter turn the line is nearest to, from 0 to 3, counted counter-clockwise from the right.
    int m_iRotateSide = 0;
    bool m_bRotateInRange = false;
    QLineF m_RotateLine;
    // Brightness the table was built for, or 0 when there is none.
    float m_fTableBrightness = 0.0f;
    unsigned int m_auiBrightnessTable[256] = {};
};

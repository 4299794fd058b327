// The stencil painter's overview: the whole picture with the part the view
// shows framed; a click or drag moves the view there, the wheel zooms it.
// GUI thread only.
#pragma once

#include "GUI_BaseLabel.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>

class CStencilPainter;

class CStencilPainterRadarLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr float fBORDER = 3.0f;
    static constexpr float fCROSS_SIZE = 6.0f;
    // A visible part smaller than this (radar pixels) is marked by a cross.
    static constexpr float fZOOM_RECT_MIN_SIZE = 5.0f;

    explicit CStencilPainterRadarLabel(CStencilPainter* pPainter);

    void Reset();
    void CalcParam();
    void Update();
    QPointF MapToImageAera(QPointF const& ptRel) const;
    QRectF MapToImageAera(QRectF const& rectRel) const;
    QPointF GetImagePosRel(QPointF const& pt) const;
    QRectF DisplayRect() const { return m_rectDisplay; }

signals:
    void SigSetZoomCenter(QPointF);
    void SigWheel(int, QPoint);
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    CStencilPainter* m_pPainter;
    bool m_bPressed = false;
    QRectF m_rectContents;
    QRectF m_rectImage;
    QRectF m_rectDisplay;
};

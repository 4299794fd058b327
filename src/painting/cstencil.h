// One retouch stencil of the stencil view: a slot with a validity flag, the
// stencil's record and its two discs (the covered destination and the copied
// source), each with its own hover and drag state. GUI thread only.
#pragma once

#include "cstencildata.h"

#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRgb>

class QPainter;
class CStencil;
class CStencilLabel;

class CStencilElement
{
public:
    enum EType : int { eDESTINATION = 1, eSOURCE = 2 };
    // Size of the cross that marks a disc while the zoom is too small for editing.
    static constexpr float fCROSS_SIZE = 6.0f;

    CStencilElement(CStencil* pOwner, EType eType);

    void Reset();
    EType Type() const { return m_eType; }
    QPointF PosRel() const;
    // Centre and radius in view pixels.
    QPointF Pos() const;
    float Radius() const;
    // A source placed by hand is no longer searched.
    void SetPosRel(QPointF const& pt);

    bool IsMouseOver() const { return m_bMouseOver; }
    void ClrMouseOver() { m_bMouseOver = false; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool b) { m_bSelected = b; }

    void OnMousePress(QPointF const& ptRel, bool bLeft);
    // Hover test and drag; returns whether the mouse is over this disc.
    bool OnMouseMove(QPointF const& pt, QPointF const& ptRel, bool bPressed);
    void OnPaint(QPainter& painter) const;
    QPen Pen() const;

private:
    CStencil* m_pOwner;
    EType m_eType;
    bool m_bMouseOver = false;
    bool m_bSelected = false;
    QPointF m_ptGrabOffset;
};

class CStencil
{
public:
    static constexpr QRgb RGB_IDLE = 0xFFA0A0A0;
    static constexpr QRgb RGB_MOUSE_OVER = 0xFFE0E064;
    static constexpr QRgb RGB_SELECTED = 0xFFFFFFFF;
    static constexpr QRgb RGB_NEW = 0xFFFFFFFF;

    explicit CStencil(CStencilLabel* pLabel);
    ~CStencil();
    CStencil(CStencil const&) = delete;
    CStencil& operator=(CStencil const&) = delete;

    void Reset();
    bool IsValid() const { return m_bValid; }
    // Copies the record and marks the slot valid.
    void SetData(SStencilData const& data);
    SStencilData const& GetData() const { return m_Data; }
    SStencilData& Data() { return m_Data; }
    // Takes the other slot's record and validity; hover and selection start afresh.
    void CopyData(CStencil const& other);

    CStencilLabel* Label() const { return m_pLabel; }
    CStencilElement* Element(int i) const { return m_apElements[i]; }

    void Select(bool b);
    bool IsSelected() const;
    bool IsMouseOver() const;
    // 0 none, 1 destination, 2 source (the source wins when both are hovered).
    int MouseOverElement() const;
    void ClrMouseOver();
    // Moves the destination by whole picture pixels.
    void Move(QPoint const& d);
    void SetDstPosRel(QPointF const& pt);
    void SetSrcPosRel(QPointF const& pt);
    QPointF DstPos() const;
    QPointF SrcPos() const;
    float Radius() const;
    // Keeps the radius in range, the destination on a picture pixel and the source disc inside the picture.
    void Update();
    // This stencil's source disc touches the other's destination disc.
    bool DetectCollision(CStencil const& other) const;

    void OnMousePress(QPointF const& ptRel, bool bLeft);
    bool OnMouseMove(QPointF const& pt, QPointF const& ptRel, bool bPressed);
    void OnPaint(QPainter& painter) const;
    QPen LinePen() const;

private:
    CStencilLabel* m_pLabel;
    bool m_bValid = false;
    SStencilData m_Data;
    CStencilElement* m_apElements[2];
};

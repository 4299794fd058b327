// One region shape of a filter: its values relative to the picture, and the
// editable shape of the region canvas with its interaction state, pixel
// conversions, hit tests, mouse handling and overlay drawing.
#pragma once

#include "ZT_Global.h"

#include <QColor>
#include <QObject>
#include <QPainter>
#include <QPoint>

class CGeometryLabel;
class CSizeControl;
class HDRPositionPicker;
class QEvent;
class QMouseEvent;

struct SGeometryData {
    enum EKind { eEMPTY = 0, ePOSITIVE = 1, eNEGATIVE = 2 };
    // Floats per shape in the exchange block.
    static constexpr int kValues = 8;

    int iKind = eEMPTY;
    Helper::SRangedValueRel fRadiusX;
    Helper::SRangedValueRel fRadiusY;
    Helper::SRangedValueRel fSharpness;
    Helper::SRangedValueRel fExponent;
    Helper::SRangedValueRel fIntensity;
    Helper::SRangedValueRel fCenterX;
    Helper::SRangedValueRel fCenterY;

    SGeometryData() { Reset(); }
    void Reset();
    bool IsInUse() const { return iKind != eEMPTY; }
    // Kind, radius x, radius y, sharpness, exponent, intensity, centre x, centre y.
    void ToBlock(float* pfBlock) const;
    // The kind rounded (1 positive, 2 negative, anything else empty), the rest
    // clamped; a block holding a value that is not finite is an empty slot.
    void FromBlock(float const* pfBlock);
};

class CGeometry : public QObject
{
    Q_OBJECT
public:
    enum EState : unsigned int { eIDLE = 0, eCENTER_HOVERED = 1, eSELECTED = 2, eMOVING = 3, eRESIZING = 4 };
    // Pixels around the centre that pick up an idle shape.
    static constexpr int kCENTER_HIT = 30;

    CGeometry(CGeometryLabel* pLabel, unsigned int uiSlot);
    ~CGeometry() override;

    unsigned int Slot() const { return m_uiSlot; }
    unsigned int State() const { return m_uiState; }
    QPoint MoveOffset() const { return m_ptMoveOffset; }
    CSizeControl* SizeControl() const { return m_pSizeControl; }
    CGeometryLabel* Label() const { return m_pLabel; }

    bool IsInUse() const { return m_sData.IsInUse(); }
    SGeometryData const& GetData() const { return m_sData; }
    bool IsSelected() const { return m_uiState >= eSELECTED && m_uiState <= eRESIZING; }
    bool IsCenterHitEnabled() const { return m_uiState <= eCENTER_HOVERED; }

    void Reset();
    void SetDefaults(bool bPositive);
    void SetDefaultPosition();
    void CopyData(CGeometry const& other);
    void SetData(SGeometryData const& sData);
    void SetData(HDRPositionPicker const* pPicker);
    void GetData(HDRPositionPicker* pPicker) const;
    void GetData(float* pfBlock) const;

    void Select(bool bSelect);
    void Select();
    void Deselect();
    void Drag(bool bDrag, QPoint const& pt = QPoint());
    void Resizing(bool bResizing);

    QPoint GetCenter() const;
    QPoint GetRadius() const;
    Helper::SRangedRect<int> GetDimension() const;
    void SetPos(QPoint const& pt);
    void SetRadius(QPoint const& pt);
    void Move(QPoint const& ptStep);

    bool IsHittingCenter(QPoint const& pt) const;
    bool IsHittingDimension(QPoint const& pt) const;
    bool IsHitting(QPoint const& pt) const;

    void OnMousePressEvent(QMouseEvent const* pEvent, bool bForce);
    void OnMouseMoveEvent(QMouseEvent const* pEvent);
    void OnMouseReleaseEvent(QMouseEvent const* pEvent);
    void OnLeaveEvent(QEvent const* pEvent);

    void Update();
    void OnPaint(QPainter& painter) const;
    QColor GetColor() const;
    QColor GetLineColor() const;
    QPainter::CompositionMode GetLineCompositionMode(QPainter const& painter) const;
    int GetMinHandleDistance(unsigned int uiAlignment) const;

signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    void DrawBoundery(QPainter& painter) const;
    void DrawDimension(QPainter& painter) const;
    void DrawCenter(QPainter& painter) const;
    void DrawSizeControls(QPainter& painter) const;

    unsigned int m_uiSlot;
    CGeometryLabel* m_pLabel;
    unsigned int m_uiState = eIDLE;
    QPoint m_ptMoveOffset;
    CSizeControl* m_pSizeControl;
    SGeometryData m_sData;
};

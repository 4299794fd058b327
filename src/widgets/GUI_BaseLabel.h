// Bases of the picture views: a label that shows a pixmap, draws overlays on
// it and turns mouse positions into coordinates relative to its contents
// (0 to 1). CBaseLabel works in floating-point geometry, iCBaseLabel is its
// integer twin. GUI thread only.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QPainter;

namespace GUI
{
class CBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget* parent);

    // Never below 0.
    void SetBorderSize(float size);

    // Inside frame and margins.
    QRectF ContentsRect() const;
    // The contents without the border on every side; all zero when the border leaves nothing.
    QRectF SafeContentsRect() const;
    // The shown pixmap at the origin; all zero without a valid pixmap.
    QRectF PixmapRect() const;
    // Position (as the mouse event gives it) over the contents' width and height,
    // each clamped to 0..1; (0, 0) while the contents have no area.
    QPointF MousePosToRel(const QPointF& pos) const;
    QPointF MousePosToRel(const QPoint& pos) const;
    // The interface style's background; black when it cannot be read.
    QColor BackgroundColor() const;
    // One-pixel frame in the style's border colour on the contents' outermost pixels.
    void DrawBorder(QPainter& painter);

private:
    float m_fBorderSize = 0.0f;
};

class iCBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit iCBaseLabel(QWidget* parent);

    void iSetBorderSize(int size);

    QRect iContentsRect() const;
    // Null when the border leaves nothing.
    QRect iSafeContentsRect() const;
    // Null without a valid pixmap.
    QRect iPixmapRect() const;
    QPointF iMousePosToRel(const QPoint& pos) const;
    QColor iBackgroundColor() const;

private:
    int m_iBorderSize = 0;
};
} // namespace GUI

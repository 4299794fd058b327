// The picture area of the super-resolution compare dialog: the picture pair at
// one result pixel per screen pixel, draggable, with a radar overview of the
// whole result and a zoom window that magnifies the mouse's surroundings three
// times. The engine computes the pixels from the dialog's record. GUI thread only.
#pragma once

#include "GUI_BaseLabel.h"
#include "GUI_Buffer.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <utility>

class CSRCompareWindow;
class QPainter;

class CSuRe_Image : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static const QPointF fINITIAL_PIC_CENTER_POS;

    explicit CSuRe_Image(CSRCompareWindow* dialog);
    ~CSuRe_Image() override;

    void Init();
    void Reset();
    void ResetPicTranslation();
    void ResetZoom();
    // The update flags of the dialog's top controls.
    void Update(quint32 flags);
    // Drops the pictures, then frees their buffers.
    void Exit();

    void InitPicTranslation(const QPointF& centre);
    void SetPicCenterPos(const QPointF& centre);
    void SetDragPicTranslation(const QPoint& pos);
    void SetRadarPicTranslation(const QPoint& pos);
    void CommitPicTranslation(const QPoint& translation);
    // Minimum and maximum translation.
    std::pair<QPoint, QPoint> PicTranslationLimit() const;
    QPoint ImageDrawTranslation() const;
    QRectF ViewRange(const QRect& placed, bool inclusive) const;

    bool UpdateImage();
    bool UpdateRadarImage();
    bool UpdateZoom(const QPoint& pos);
    bool UpdateZoomImage();
    bool CreateCheckerboard(const QRect& rect, int percent, Helper::CARGB32Buffer& buffer, QImage& picture);
    void DrawSeparator(QPainter& painter, const QRect& r);
    bool HideZoomFrame();

    bool ShowRadar() const;
    bool ShowZoom() const;
    bool IsRadarAvailable() const { return m_bRadarAvailable; }
    bool IsHittingMainFrame(const QPoint& pos) const;
    bool IsHittingImage(const QPoint& pos) const;
    bool IsHittingRadar(const QPoint& pos) const;
    bool IsHittingRadarImage(const QPoint& pos) const;

    // Geometry in widget pixels, the picture rectangle in result pixels.
    QRect m_rWidget, m_rFrame, m_rPicture, m_rView, m_rPlacedPicture, m_rVisible;
    QRect m_rRadar, m_rRadarFrame, m_rMarker;
    QRect m_rZoomSize, m_rZoomFrame, m_rZoomPicture;
    QPoint m_Translation;
    QPointF m_PicCenter;
    QRectF m_ViewRange, m_ZoomRange;
    QPoint m_LastMousePos, m_LastDragPos;
    int m_iDragState = 0; // 0 none, 1 the picture, 2 in the radar
    bool m_bRadarAvailable = false;
    bool m_bZoomFrameShown = false;
    QPoint m_ZoomSide;
    int m_iZoomDivider = 0;

    QImage m_MainCheckerboard, m_MainView, m_Radar, m_ZoomView, m_ZoomCheckerboard;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Side-by-side display modes show the pair next to each other.
    bool SideBySide() const;
    int DisplayMode() const;
    int ZoomMode() const;
    int Interpolation() const;
    int ResultWidth() const;
    int ResultHeight() const;
    // One picture's width in the current mode (half the picture rectangle side by side).
    int SinglePictureWidth() const;
    // Grows the buffer to w x h; with wrap the picture then uses its memory.
    bool WrapBuffer(Helper::CARGB32Buffer& buffer, QImage& picture, int w, int h, bool wrap);
    // The engine's compare bitmap of the relative range into the buffer, wrapped on success.
    bool RenderBitmap(Helper::CARGB32Buffer& buffer, QImage& picture, const QSize& size, int divider,
                      const QRectF& range);

    CSRCompareWindow* m_pDialog;
    Helper::CARGB32Buffer m_MainCheckerboardBuffer, m_MainViewBuffer, m_RadarBuffer, m_ZoomViewBuffer,
        m_ZoomCheckerboardBuffer;
};

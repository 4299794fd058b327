// What the animated modal viewers (history browser, panorama viewer) share:
// the size of their view on a screen, the view area that turns the mouse into
// signals and the label that shows a frame.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <QString>

class QCursor;
class QHBoxLayout;
class QVBoxLayout;

namespace HDRViewerFrame
{
// The primary screen's size; 1920 x 1080 where there is none.
QSize PrimaryScreenSize();
// A new column in `row` for the view and its controls, centred and at the top.
QVBoxLayout* AddColumn(QHBoxLayout* row);
// Twice as wide as high, starting at 0.9 of the screen's width and lowered in
// steps of 0.05 (17 tries at most, the last one stands) until the height is
// below the screen's; both sides rounded down to a multiple of `multiple`.
QSize ViewSize(const QSize& screen, int multiple);
// A tooltip text in the program's tooltip markup.
QString Tooltip(const QString& text);
} // namespace HDRViewerFrame

// The view of a viewer: a scroll area of fixed size that never scrolls (the
// viewer pans in its own drawing), centres its widget and reports the mouse.
class HDRViewerArea : public QScrollArea
{
    Q_OBJECT
public:
    // What a drag measures from: the previous position (each move reports its
    // own step) or the press (each move reports the whole way since the press).
    enum class EDragFrom { ePrevious, ePress };

    HDRViewerArea(QWidget* parent, EDragFrom dragFrom, const QSize& size, const QCursor& cursor);

    // Where the mouse was last seen over the view; the history frame hovers from it.
    QPoint m_LastPos{-1, -1};

signals:
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void wheelZoom(qint32 iDelta);
    // Only taken when someone listens; else the double click goes on as the scroll area's own.
    void doubleClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const EDragFrom m_eDragFrom;
    QPoint m_PrevPos;
    QPoint m_PressPos;
    int m_iPressScrollX = 0;
    int m_iPressScrollY = 0;
    bool m_bPressed = false;
};

// The frame of a viewer, the area's widget at the area's size: its pixmap
// scaled over its whole area, replacing what was there.
class HDRViewerLabel : public QLabel
{
    Q_OBJECT
public:
    HDRViewerLabel(HDRViewerArea* area, bool mouseTracking);

    // Milliseconds the last frame took.
    float m_fFrameDuration = 1000.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Browses up to 512 pictures of one scene, each computed with another setting,
// in one zoomable, scrollable grid, and lets the user pick one. The callers
// compute the pictures and hand them over by pointer; the browser draws every
// frame itself on a timer into a canvas of its own.
#pragma once

#include "hdrdialogs.h"

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <QStringList>

#include <array>

class CShortcutHelper;
class QPushButton;
class QShortcut;
class QTimer;

// The browser's canvas: draws its pixmap over the whole label.
class algorithmviewQLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The view: never scrolls itself; it reports the mouse to the browser, which pans and zooms.
class algorithmviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent);

    // Kept also without a button held and after the mouse left the view.
    QPoint m_LastPos{-1, -1};
    QPoint m_PreviousPos;
    QPoint m_PressPos;
    bool m_bLeftDown = false;
    // Set while the right button is held: the tile under the cursor shows the reference.
    bool m_bCompare = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void mouseReferenceReleased(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

class HDRAlgorithmBrowser : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Results in m_iSelectedImage besides a variant index.
    static constexpr int kNoChoice = -1;
    static constexpr int kClosedByProgram = -2;
    static constexpr int kMaxVariants = 512;

    explicit HDRAlgorithmBrowser(QWidget* parent);
    ~HDRAlgorithmBrowser() override;

    // The calling order: pictures, reference, amount, captions, exec(), result.
    // `picture` is 8-bit RGB without row padding; the caller keeps it alive until
    // exec() returns. A null picture or a size of 0 or less leaves the slot empty
    // (a placeholder, still under its caption); an index outside 0..511 is ignored.
    void SetImageBufferPointer(unsigned char* picture, int index, int width, int height);
    // Variants 0..count-1 take part (at most 512); slots from count on are emptied.
    void SetImageAmount(int count);
    // Caption i belongs to variant i; a missing one is empty.
    void SetOperatorNames(QStringList names);
    void CloseControlled();
    void CreateShortcuts(CShortcutHelper* helper);
    int GetVisibleImageAmount() const;

    // Columns and rows of the grid for n taking-part variants.
    static QSize GridSize(int n, bool portrait);
    // The redraw period in ms for five measured drawing times (with headroom, snapped).
    static float SyncTimeFromFrameTimes(std::array<double, 5> const& ms);

    // Written by the caller before exec(); outside 0..m_iImageAmount-1: no reference.
    int m_iReferenceImage = 0;
    // Read after exec(): the chosen variant, kNoChoice or kClosedByProgram.
    int m_iSelectedImage = kNoChoice;
    int m_iImageAmount = 0;
    int m_iHoveredImage = -1;
    float m_fSyncTime = 1.0f;

    // State the tests read and set.
    float Presence(int i) const { return Slot(i).fPresence; }
    QString Caption(int i) const { return i >= 0 && i < m_slCaptions.size() ? m_slCaptions[i] : QString(); }
    bool HasPicture(int i) const { return Slot(i).pPicture != nullptr; }
    QSize Grid() const { return {m_iColumns, m_iRows}; }
    float ZoomTarget() const { return m_fZoomTarget; }
    float MaxZoom() const { return m_fMaxZoom; }
    QPointF ScrollTarget() const { return {m_fScrollTargetX, m_fScrollTargetY}; }
    QImage const& Canvas() const { return m_Canvas; }
    algorithmviewQScrollArea* View() const { return m_pView; }
    algorithmviewQLabel* ViewLabel() const { return m_pViewLabel; }
    QPushButton* CompressButton() const { return m_pCompressButton; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* ExitButton() const { return m_pExitButton; }
    QTimer* RedrawTimer() const { return m_pTimer; }

public slots:
    void done(int r) override;
    void calcView();
    void compressClicked();
    void resetClicked();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mouseReferenceReleased(qint32 x, qint32 y);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct SSlot {
        const unsigned char* pPicture = nullptr;
        int iWidth = 0;
        int iHeight = 0;
        float fPresence = 0.5f;
        float fGrow = 0.05f;
    };
    SSlot const& Slot(int i) const;
    void DrawFrame();
    void ClampTargets();
    float ZoomStep() const;
    void DropPictures();

    std::array<SSlot, kMaxVariants> m_Slots;
    QStringList m_slCaptions;
    QImage m_Canvas;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fZoomTarget = 1.0f, m_fZoom = 1.0f;
    float m_fScrollTargetX = 0.5f, m_fScrollTargetY = 0.5f;
    float m_fScrollX = 0.5f, m_fScrollY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fMarginX = 0.1f, m_fMarginY = 0.1f;
    int m_iColumns = 1, m_iRows = 1;
    QTimer* m_pTimer = nullptr;
    algorithmviewQScrollArea* m_pView = nullptr;
    algorithmviewQLabel* m_pViewLabel = nullptr;
    QPushButton* m_pCompressButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
};

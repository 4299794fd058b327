/*
 * Declares the picture preview as a scroll area, an image label inside its reach and an outer
 * widget that points to both. Mouse input is meant to travel outwards as signals: the scroll area
 * reports drags, double clicks and swaps, the label reports wheel, hover and finished strokes.
 * Slots of the outer widget take the same parameter lists, so such signals can be joined to them
 * directly. The outer widget keeps the full picture, its size and the remembered position, while
 * the label keeps the brush state it paints with.
 */
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QVarLengthArray>
#include <QWidget>

// Forward declarations are enough here because these types appear only as pointers; code that
// calls into them has to include their own headers.
class QAction;
class QPushButton;
class QToolBar;
class QVBoxLayout;
class HDRSlider;
namespace GUI
{
// Declared inside its namespace, since a global CComboBox would be a different type from the one
// m_pBrushTypeComboBox points to.
class CComboBox;
}

// Qt's string-based connections compare parameter types as written, so f32 and float do not match
// there although the compiler sees one type. Keep the spelling in signals and slots the same on
// both ends.
typedef float f32;

// The frame in which the preview label scrolls: drags scroll it, the right
// button swaps source and result.
class _QScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget* parent = nullptr);

    QPoint m_ptPressPos;
    quint32 m_uiScrollStartX = 0;
    quint32 m_uiScrollStartY = 0;
    // A separate copy from the label's flag of the same name: setting one leaves the other as it
    // was, so a mode change has to write both.
    bool m_bPaintMode = false;
    bool m_bPressed = false;
    qint32 m_iDragDistanceSq = 0;
    bool m_bLeftButton = false;

signals:
    // The deltas are signed but the start positions are unsigned. A receiver has to convert the
    // start to int before subtracting: 10 minus 30 in quint32 gives 4294967276, not -20, and a
    // range clamp would then pick the wrong end.
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    void doubleClick();
    // Carries the same single bool as HDRImagePreview::OnSwapImage, which names it after the
    // source picture.
    void SigSwapImage(bool bOriginal);
    void drawQuit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The image label of the preview: draws the picture at the label's size and,
// over it, the overview, the engine's texts and the weight-painting brush.
class _QPreviewLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QPreviewLabel(QWidget* parent);
    ~_QPreviewLabel() override;

    // Picture pixel under a label position; (0, 0) while there is no picture.
    QPoint PicturePoint(QPointF pos) const;

    // Plain pointer that is null until someone assigns it; the constructor takes only a parent
    // widget, so the link has to be made separately.
    _QScrollArea* m_pScrollArea = nullptr;
    QLabel* m_pMagnifier = nullptr;
    bool m_bPaintMode = false;
    bool m_bOverviewShown = false;
    // Size and opacity start at 1, the neutral value for a factor; BaseBrushSize gives the size
    // that the user's factor applies to.
    float m_fBrushSize = 1.0f;
    float m_fBrushOpacity = 1.0f;
    unsigned int m_uiBrushRed = 0;
    unsigned int m_uiBrushGreen = 0;
    unsigned int m_uiBrushBlue = 0;
    QImage m_imgBrush;
    // Keeps up to 256 points inside the label itself, 2048 bytes at 8 bytes a point, and moves to
    // the heap only for longer strokes.
    QVarLengthArray<QPoint, 256> m_PointList;
    int m_iFilmFrame = 0;
    QImage m_imgFilmStrip;
    QImage m_imgMotionMapScale;

signals:
    // The list's default inline capacity in Qt is also 256, so this is the same type as
    // m_PointList. It is passed by value, which leaves a receiver's list unaffected when the label
    // later empties or refills its own.
    void drawEnded(QVarLengthArray<QPoint> PointList, f32 fBrushSize, f32 fBrushOpacity);
    // Same parameters as HDRImagePreview::updateStatusBar, as leaveSignal has those of
    // clearStatusBar and wheelZoom those of the slot with its name. A change to one side has to be
    // made on the other.
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint ViewPoint(int x, int y) const;
    void DrawOverview(QPainter& painter, QPixmap const& picture);
    void DrawTextBand(QPainter& painter, int band, int pointSize, QString const& text, QColor colour);
    void DrawBrush(QPainter& painter, float diameter);
    void StampBrush(QPainter& painter, float x, float y, float diameter);
    // Brush size in full-size picture pixels before the user's factor.
    static float BaseBrushSize();
};

// The main picture preview: zoom, scroll, the picture's controls in the image
// and paint tool bars, and the status bar under the picture.
class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    explicit HDRImagePreview(QWidget* parent = nullptr);
    // Takes tool bars supplied by the caller, whereas the constructor above receives none; the
    // getters below expose whichever pointers end up stored.
    HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, QToolBar* paintToolBar);
    ~HDRImagePreview() override;

    void SetPixmap(QPixmap const& pixmap);
    void Clear();
    void FitToScreen();
    void CenterImageToScreen();
    void MoveToPosition(float x, float y);
    void GetPosition(float* x, float* y) const;
    void RememberImagePosition();
    void RecoverImagePosition();
    void SetIsHistogram(bool on);
    bool IsHistogram() const { return m_bIsHistogram; }
    bool IsFitToScreen() const;

    void SetRefreshButtonEnabled(bool bEnabled);
    bool GetRefreshButtonEnabled() const;
    // Only records the wish; the button's state does not change in this call.
    void SetNextRefreshButtonEnabledIgnore(bool on) { m_bIgnoreNextRefreshEnable = on; }
    void SetInitialButtonState();
    void SetPreviewButtonVisible(bool visible);
    // Requests of other windows; each goes through the control's own handlers,
    // as a click by the user would, and only when the state changes.
    void SetPreviewMode(bool on);
    bool IsPreviewModeOn() const;
    void SetRealTimeMode(bool on);
    bool IsRealTimeModeOn() const;
    void SetShowHeatmap(bool on);
    void SetAdditionalShown(bool on);
    void SetFitToScreenOn();
    void ShowActualSize();

    void EnableShowHeatmap();
    void DisableShowHeatmap();
    void EnableShowLimits();
    void DisableShowLimits();

    void EnablePaintMode(bool bEnable, QCursor cursor, float fBrushSize, float fOpacity, unsigned int r, unsigned int g,
                         unsigned int b);
    float GetBrushSliderValue() const;
    float GetBrushOpacitySliderValue() const;
    float GetWeightSliderValue() const;

    // Stores the text without asking for a repaint, so a new text becomes visible only when
    // something else redraws the picture. SetRadiusText works the same way.
    void SetDisplayText(QString text) { m_strDisplayText = std::move(text); }
    QString GetDisplayText() const { return m_strDisplayText; }
    void SetRadiusText(QString text) { m_strRadiusText = std::move(text); }
    QString GetRadiusText() const { return m_strRadiusText; }

    // Returned by value, which is cheap because QPixmap shares its data until one of the copies is
    // modified.
    QPixmap GetPixmap() const;
    // Gives -1 by -1 until a size has been stored, so test it with isValid() before dividing by it
    // or scaling with it.
    QSize GetPixmapSize() const { return m_PixmapSize; }
    int GetZoom() const;
    QToolBar* ImageToolBar() const { return m_pImageToolBar; }
    QToolBar* PaintToolBar() const { return m_pPaintToolBar; }
    _QScrollArea* ScrollArea() const { return m_pScrollArea; }
    _QPreviewLabel* PreviewLabel() const { return m_pPreviewLabel; }

    // Controls, reachable for the main window's shortcuts and states.
    QPushButton* m_pPreviewModeButton = nullptr;
    // A widget placed in a QToolBar is shown or hidden through the QAction that addWidget returns,
    // not through its own setVisible. That is why some controls come as a pair of button and
    // action.
    QAction* m_pPreviewModeAction = nullptr;
    QPushButton* m_pRealTimeModeButton = nullptr;
    QPushButton* m_pRefreshButton = nullptr;
    QPushButton* m_pDisplayQualityButton = nullptr;
    QAction* m_pDisplayQualityAction = nullptr;
    QPushButton* m_pShowLimitsButton = nullptr;
    QAction* m_pShowLimitsAction = nullptr;
    QPushButton* m_pShowHeatmapButton = nullptr;
    QAction* m_pShowHeatmapAction = nullptr;
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitToScreenButton = nullptr;
    QPushButton* m_pAdditionalButton = nullptr;
    QWidget* m_pAdditionalPlaceholder = nullptr;
    QAction* m_pAdditionalPlaceholderAction = nullptr;
    QPushButton* m_pMirrorButton = nullptr;
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pRotateLeftButton = nullptr;
    QPushButton* m_pRotateRightButton = nullptr;
    GUI::CComboBox* m_pBrushTypeComboBox = nullptr;
    HDRSlider* m_pBrushOpacitySlider = nullptr;
    HDRSlider* m_pBrushSlider = nullptr;
    QPushButton* m_pWeightZeroButton = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    QPushButton* m_pWeightFullButton = nullptr;

    QLabel* m_pInfoLabel = nullptr;
    QLabel* m_pExifLabel = nullptr;
    QLabel* m_pPositionTitleLabel = nullptr;
    QLabel* m_pPositionLabel = nullptr;
    QLabel* m_pRedLabel = nullptr;
    QLabel* m_pGreenLabel = nullptr;
    QLabel* m_pBlueLabel = nullptr;
    QLabel* m_pColorLabel = nullptr;

public slots:
    void zoomInClicked();
    void zoomOutClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void previewModeToggled(bool bEnabled);
    void realTimeModeClicked();
    void realTimeModeToggled(bool bEnabled);
    void sliderValueUpdated();
    // With a string-based connection the default lets a signal without arguments reach this slot.
    // A connection by member pointer ignores default arguments and needs a lambda instead.
    void resizeLabel(bool bKeepScrollBarPos = true);
    void updateFrameColor(bool bAmbient);
    void updateDisplayQuality();
    void updateShowLimits();
    void updateShowHeatmap();
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void weightZeroClicked();
    void weightFullClicked();
    void brushTypeIndexChanged();
    void weightSliderValueUpdated();
    void brushOpacitySliderValueUpdated();
    void brushSliderValueUpdated();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void additionalButtonToggled(bool bChecked);
    void OnSwapImage(bool bSource);

signals:
    // These signals carry no state, so a receiver that needs to know whether a button is on has to
    // ask the button.
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();

private:
    void Construct();
    void SetButtonIconsByState();
    void BuildStatusBar(QVBoxLayout* layout);
    // Connects to a slot of the parent by its signature when the parent has it.
    // Connects the buttons and the picture's strokes to the main window that holds the preview.
    void ConnectToMainWindow();

    QToolBar* m_pImageToolBar = nullptr;
    QToolBar* m_pPaintToolBar = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pPreviewLabel = nullptr;
    QPixmap m_Pixmap;
    // Starts as an invalid size, which tells "no picture yet" apart from a real but empty 0 by 0
    // size.
    QSize m_PixmapSize{-1, -1};
    bool m_bIgnoreNextRefreshEnable = false;
    // One byte per channel; the equal start values give a dark neutral grey.
    unsigned char m_aFrameColor[3] = {46, 46, 46};
    bool m_bIsHistogram = false;
    bool m_bAmbientFrame = false;
    // Zero is no usable zoom factor, so it can stand for "nothing remembered yet"; the scroll
    // values alone could not, as 0 is an ordinary scroll position.
    float m_fRememberedZoom = 0.0f;
    float m_fRememberedScrollX = 0.0f;
    float m_fRememberedScrollY = 0.0f;
    QString m_strDisplayText;
    QString m_strRadiusText;
};

// The one main preview and its image label; null while there is none.
extern HDRImagePreview* g_pHDRImagePreview;
extern _QPreviewLabel* g_pPreviewImage;

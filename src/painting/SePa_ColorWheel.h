// The colour page of the editor's central area: a hue and saturation disc
// (smooth, or quantised into rings and sectors), the current colour marked on
// it, a switch between the two discs and a close button. A click on the disc
// sends the picked colour with the id the page was opened with, then closes.
#pragma once

#include "GUI_BaseLabel.h"
#include "GUI_Buffer.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

class CSePa_ColorWheel;
class QPushButton;
class QVBoxLayout;

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    enum EMode : int { eMODE_SMOOTH = 0, eMODE_GRATING = 1 };

    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel* pWheel);

    void EnableMode(EMode eMode);
    // Throws CExceptionInvalidParameter when the smaller side is below 1 pixel.
    void CreateImages();
    void SetCurrentColorPos();
    QColor GetColor(QPoint const& pos) const;
    bool IsHittingImage(QPoint const& pos) const;

    int GetImageIndex() const { return m_iImageIdx; }
    int GetRadius() const { return m_iRadius; }
    QPoint GetMarkerPos() const { return m_MarkerPos; }
    QPoint GetCentre() const { return m_Centre; }
    QImage const& GetImage(int i) const { return m_aImage[i]; }
    bool IsHovering() const { return m_bHovering; }

    static void SetPixel(QRgb* pPixel, QColor const& colA, QColor const& colB, QColor const& colWhite, float fHue,
                         float fWhite);

signals:
    void SigColorSelect(QColor color);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool IsImageIdxValid() const { return m_iImageIdx == 0 || m_iImageIdx == 1; }
    // CreateImages for the event handlers: a side of 0 leaves nothing to draw and throws nothing.
    void CreateImagesSafely();
    void DrawImage(int i, int iSide);
    void UpdateCursor();
    void SetCursor(QCursor const& cursor);

    CSePa_ColorWheel* m_pWheel; // not owned
    QPoint m_MarkerPos;
    int m_iRadius = 0;
    int m_iImageIdx = 0;
    bool m_bHovering = false;
    Helper::CARGB32Buffer m_aBuffer[2];
    QImage m_aImage[2];
    // Side each image was drawn for; a change of side redraws it, so no stale centre is kept.
    int m_aiSide[2] = {0, 0};
    QPoint m_Centre;
};

class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT

public:
    static constexpr float fIMAGE_SCALE = 0.75f;

    explicit CSePa_ColorWheel(QWidget* pParent);
    ~CSePa_ColorWheel() override;

    void Init(int iColorId, QColor const& color);
    void EnableMode(CSePa_ColorWheelLabel::EMode eMode);
    void AdjustImageSize();

    int GetColorId() const { return m_iColorId; }
    QColor const& GetCurrentColor() const { return m_CurrentColor; }
    CSePa_ColorWheelLabel* GetWheel() const { return m_pWheel; }
    QPushButton* GratingButton() const { return m_pGratingButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

signals:
    void SigColorSelect(int iColorId, QColor color);
    void SigClose();

public slots:
    void OnColorSelect(QColor color);
    void OnClose();
    void OnGrating();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreateMainControls(QVBoxLayout* pLayout);
    void CreateBottomControls(QVBoxLayout* pLayout);

    int m_iColorId = 0;
    QColor m_CurrentColor = QColor(0, 0, 0, 0);
    CSePa_ColorWheelLabel* m_pWheel = nullptr;
    QPushButton* m_pGratingButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};

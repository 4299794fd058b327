// The crop dialog's preview: shows the rendered preview pixmap, turns mouse
// and keyboard input into operations on the crop rectangle, paints the
// caption and the rectangle over the pixmap, and reports every change.
#pragma once

#include "GUI_BaseLabel.h"
#include "HDRCropData.h"
#include "ZT_Global.h"

class CCropSelection;
class CCropWindow;
class CShortcutHelper;
class QPainter;

class CCropLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    // `pCropWindow` is the dialog whose working record and handle size the label reads; it must not be null.
    explicit CCropLabel(CCropWindow* pCropWindow);
    ~CCropLabel() override;

    void Reset();
    void Update();
    // The picture's placement in the preview as fractions of the area inside the border.
    void SetImageFrameRel(Helper::SRangedRectRel const& rel);

    bool HasSelection() const;
    bool HasDefaultSelection() const;
    SCropData& GetCropData() const;
    CAspectRatio const& AspectRatio() const;
    int HandleSize() const;
    int BorderSize() const { return 2 * HandleSize(); }
    bool IsMouseInRange(QMouseEvent const*) const { return true; }

    CCropSelection* Selection() const { return m_pSelection; }
    Helper::SRangedRect<int> const& ImageFrame() const { return m_rectImageFrame; }

    void CreateShortcuts(CShortcutHelper* pHelper);

    // The caption of `sData` into `rect`; the background box only with `bBackground`.
    void DrawText(QPainter& painter, Helper::SRangedRect<int> const& rect, SCropData const& sData,
                  bool bBackground) const;
    // The same rule without a label, for the picture writer.
    static void DrawCaption(QPainter& painter, Helper::SRangedRect<int> const& rect, SCropData const& sData,
                            bool bBackground);

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    // Keyboard steps 0..11: left, right, up, down by 1, then by 5, then by 10 pixels.
    void OnMoveSelection(int iIdx);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    bool HasPixmap() const;
    // Handle positions follow the rectangle before anyone is told of the change.
    void Changed(quint32 uiUpdateFlags);

    CCropWindow* m_pCropWindow;
    CCropSelection* m_pSelection;
    Helper::SRangedRect<int> m_rectImageFrame;
};

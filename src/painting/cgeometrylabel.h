// The picture area of the region-shape painter: the 32 shape slots, the
// engine's preview of the current result with the shapes' effect, the two
// rectangles the shapes live in, the list operations of the tool bars, the
// exchange with the position picker, and the overlays painted over the preview.
#pragma once

#include "GUI_BaseLabel.h"
#include "GUI_Buffer.h"
#include "ZT_Global.h"
#include "cgeometry.h"

#include <QSize>

#include <functional>

class CGeometryPainter;
class HDRPositionPicker;

class CGeometryLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr unsigned int kSlots = 32;
    static constexpr unsigned int kNONE = 0xFFFFFFFFu;
    // Pixels between the label's edge and the preview.
    static constexpr int kBORDER = 6;
    static constexpr float fPHASE_CYCLE = 2000.0f;

    // The current result picture (16-bit RGB) and its size; null when there is none.
    using PictureSource = std::function<unsigned short*(int* piWidth, int* piHeight)>;
    // Where the label takes its picture; empty: the main window's current result.
    static PictureSource& PictureSourceHook();
    static unsigned short* GetPicture(int* piWidth, int* piHeight);

    // `pPainter` may be null (a label on its own shows no overlays).
    explicit CGeometryLabel(CGeometryPainter* pPainter);
    ~CGeometryLabel() override;

    void Reset();
    void SetWorkingSize(QSize const& size) { m_WorkingSize = size; }
    QSize WorkingSize() const { return m_WorkingSize; }
    Helper::SRangedRect<int> const& GetImageFrame() const { return m_rectImageFrame; }
    Helper::SRangedRect<int> const& GetFrame() const { return m_rectFrame; }
    // The picture's rectangle in a label of `iW` x `iH` contents pixels; the
    // frame follows it and the shapes' handles are placed again.
    void SetImageFrame(Helper::SRangedRect<int> const& rectImage, int iW, int iH);

    CGeometry* Geometry(unsigned int uiSlot) const { return uiSlot < kSlots ? m_apGeometries[uiSlot] : nullptr; }
    unsigned int GetNumGeometries() const;
    bool IsGeometryInUse() const { return GetNumGeometries() > 0; }
    unsigned int GetUnusedGeometry() const;
    bool IsGeometryUnused() const { return GetUnusedGeometry() < kSlots; }
    unsigned int GetHighestUsedGeometry() const;
    unsigned int GetSelectedGeometry() const;
    bool IsGeometrySelected() const { return GetSelectedGeometry() < kSlots; }

    void DeselectGeometries();
    void SelectGeometry(unsigned int uiSlot);
    void SelectOther(bool bNext);
    void AddGeometry(bool bPositive);
    void InvertGeometry(unsigned int uiSlot);
    void InvertAll();
    void InvertSelectedGeometry();
    void DeleteSelectedGeometry();
    void DuplicateSelectedGeometry();
    void MoveSelectedGeometry(QPoint const& ptStep);
    // A copy of the selected shape's record; reset when nothing is selected.
    SGeometryData GetSelectedData() const;
    void SetSelectedData(SGeometryData const& sData);

    void GetGeometries(HDRPositionPicker* pPicker) const;
    void SetGeometries(HDRPositionPicker const* pPicker);

    bool IsHittingFrame(QPoint const& pt) const;
    float AnimationPhase() const { return m_fPhase; }
    void OnTimer(float fMilliseconds);
    bool HasPixmap() const;

    // What the painter chooses for the overlays and the preview.
    bool ShowGeometries() const;
    int DisplayMode() const;
    float DisplayStrength() const;

    // Renders the preview of the current result; a failed render keeps the old pixmap.
    void Update();
    float const* ShapeBlock() const { return m_afBlock; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    CGeometryPainter* m_pPainter;
    float m_fPhase = 0.0f;
    QSize m_WorkingSize;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    Helper::SRangedRect<int> m_rectFrame;
    Helper::SRangedRect<int> m_rectImageFrame;
    CGeometry* m_apGeometries[kSlots];
    float m_afBlock[kSlots * SGeometryData::kValues];
};

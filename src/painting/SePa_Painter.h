// Turns strokes, picks and fills on the painting canvas into changes of the
// selected mask, and keeps the editor's effect preview and the engine record
// of the selective painting effects up to date.
#pragma once

#include "SePa_Brush.h"
#include "SePa_Data.h"
#include "SePa_PaintParam.h"

#include "GUI_Buffer.h"
#include "ZT_Global.h"

#include <QObject>

#include <functional>

class CSelectivePainter;
class CSePa_ImageContainer;
class CSePa_MaskContainer;
class CSePa_MaskDescription;
class QWidget;

using TSePa_MaskBuffer = Helper::CMono16Buffer;

class CSePa_Painter : public QObject
{
    Q_OBJECT

public:
    enum EMode : int {
        eINACTIVE = 0,
        ePAINT_ADD = 1,
        ePAINT_ADD_CLIP = 2,
        ePAINT_SUB = 3,
        ePAINT_SUB_CLIP = 4,
        eSMOOTH = 5,
        ePICK = 6,      // a region by colour or luminance
        ePICK_MASK = 7, // one mask value
        eFILL = 8
    };
    enum EBlock : int { eBLOCK_NONE = 0, eBLOCK_DRAW = 1, eBLOCK_PICK = 2, eBLOCK_PICK_MASK = 3, eBLOCK_FILL = 4 };

    // What the editor lends the painter: its containers, the brush settings of a mask, its two pictures.
    struct SSources {
        CSePa_MaskContainer* pMasks = nullptr;
        CSePa_ImageContainer* pImages = nullptr;
        std::function<CSePa_PaintParam const&(CSePa_MaskDescription const&)> fnPaintParam;
        std::function<Helper::SImageMetric()> fnHDRImage;
        std::function<Helper::SImageMetric()> fnSourceImage;
        QWidget* pMessageParent = nullptr; // where an engine failure is shown; none: only logged
    };

    explicit CSePa_Painter(CSelectivePainter* pSelectivePainter);
    void SetSources(SSources const& sources) { m_Sources = sources; }

    void Reset();
    void ResetData();
    void SetActive(EMode eMode, int iDataId);
    EMode GetMode() const { return m_eMode; }
    int GetDataId() const { return m_iDataId; }

    bool IsActive() const { return m_eMode != eINACTIVE; }
    int GetBlock() const { return m_iBlock; }
    bool IsDrawMode() const { return m_eMode >= ePAINT_ADD && m_eMode <= eSMOOTH; }
    bool IsClipMode() const { return m_eMode == ePAINT_ADD_CLIP || m_eMode == ePAINT_SUB_CLIP; }
    bool IsPickMode() const { return m_eMode == ePICK; }
    bool IsPickMaskMode() const { return m_eMode == ePICK_MASK; }
    bool IsFillMode() const { return m_eMode == eFILL; }
    SSePa_Brush const& GetBrush() const { return IsDrawMode() ? m_DrawBrush : m_IdleBrush; }
    Helper::SImageMetric GetDestImage() const;
    int MinAddDistance() const;
    bool IsPositionAvailable(Helper::CPoint const& pnt) const;

    // Throws CSePa_ExceptionMasksNotAvailable, Helper::CExceptionInvalidImageMetric or
    // Helper::CExceptionInvalidParameter.
    void tInit();
    void Exit();
    // The record for the editor's preview (bInternal) or for the pipeline, which sets the pictures itself.
    void PrepareData(bool bInternal);
    SSePa_Data const* GetData() const { return &m_Data; }
    void CalcResult(SSePa_Brush const& brush);

    void BeginDrawBlock();
    void GenerateBrush(Helper::CPoint const& pntWidget, Helper::CPoint const& pntImage);
    void CommitBrush();
    bool EndDrawBlock();
    void BeginPickBlock();
    void Pick(Helper::CPoint const& pnt, bool bOverlay);
    bool EndPickBlock();
    void BeginPickMaskBlock();
    void PickMask(Helper::CPoint const& pnt);
    bool EndPickMaskBlock();
    void BeginFillBlock();
    void Fill(Helper::CPoint const& pnt);
    bool EndFillBlock();

    int CommittedBrushes() const { return m_iCommittedBrushes; }

signals:
    void SigUpdate(quint32 uiFlags);
    void SigPixelPicked(int iDataId, TSePa_MaskBuffer::SPixel pixel);
    void SigStopPainting();
    void SigRestoreEditFocus();

private:
    // The block's opening for draw, pick and fill: undo snapshot, and whether the mask was off.
    void OpenEditBlock(EBlock block, char const* pcLog, char const* pcNeedsEnabling);
    CSePa_PaintParam::SParam EffectiveParam() const;
    bool SelectedMaskUsable() const;
    Helper::SImageMetric SourceImage() const;
    Helper::SImageMetric HDRImage() const;

    CSelectivePainter* m_pSelectivePainter; // not owned
    SSources m_Sources;
    EMode m_eMode = eINACTIVE;
    int m_iBlock = eBLOCK_NONE;
    bool m_bMaskWasInactive = false;
    int m_iCommittedBrushes = 0;
    int m_iDataId = -1;
    Helper::CPoint m_pntLastCommitted{-1, -1};
    SSePa_Data m_Data;
    SSePa_Brush m_DrawBrush;
    SSePa_Brush m_IdleBrush;
    Helper::CRGB48Buffer m_Image;
    Helper::CARGB32Buffer m_BrushARGB;
    bool m_bFailureShown = false; // an engine failure is shown once per opening
};

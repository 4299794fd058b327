// Every 16-bit mask of the selective painting editor with its records, the
// three service buffers (clipboard, undo, pick overlay) and the display
// pictures: lookup by description, creation at the picture's size, the main
// window's turns and crop, and the masks' share of a project.
#pragma once

#include "SePa_Brush.h"
#include "SePa_BufferContainer.h"
#include "SePa_MaskDescription.h"
#include "SePa_Param.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPair>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QSettings;

class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<CSePa_MaskBuffer>
{
    Q_OBJECT

public:
    using Base = CSePa_BufferContainer<CSePa_MaskBuffer>;

    static inline const QString ID_STANDARD_MASK = QStringLiteral("StandardMask");
    static inline const QString ID_COMPOSITE_MASK = QStringLiteral("CompositeMask");
    static inline const QString ID_TEXTURE_MASK = QStringLiteral("TextureMask");
    static inline const QString ID_3D_MASK = QStringLiteral("3DMask");
    static inline const QString ID_RESOLUTION = QStringLiteral("MaskResolution");

    explicit CSePa_MaskContainer(CSelectivePainter* pSelectivePainter, QObject* parent = nullptr);
    ~CSePa_MaskContainer() override;

    // Every offered mask and the service buffers at `size`; masks of that size already keep their content.
    void tCreateMasks(Helper::CSize const& size);
    // An opening of the editor: display buffers at the masks' size, nothing selected, no undo, no clipboard.
    void tInit();
    void Exit();
    void Reset();
    void DestroyMasks();
    // Frees the clipboard, undo and overlay buffers, which only an open editor uses
    // (an opening starts with undo and clipboard empty); the masks stay. Returns how
    // many held memory. The next tCreateMasks makes them again.
    int ReleaseServiceBuffers();
    // How many of the clipboard, undo and overlay buffers hold memory.
    int ServiceBuffersHeld() const;
    bool IsInitialised() const { return m_bInitialised; }

    CSePa_MaskBuffer& AccessMaskBuffer(CSePa_MaskDescription const& mask);
    CSePa_MaskBuffer const& AccessMaskBuffer(CSePa_MaskDescription const& mask) const;
    SSePa_MaskBufferParam& GetBufferParam(CSePa_MaskDescription const& mask);
    SSePa_MaskBufferParam const& GetBufferParam(CSePa_MaskDescription const& mask) const;
    SSePa_MaskParam& GetParam(CSePa_MaskDescription const& mask);
    SSePa_MaskParam const& GetParam(CSePa_MaskDescription const& mask) const;
    SSePa_MaskParam& GetMasterParam(CSePa_MaskDescription const& mask);
    SSePa_MaskParam const& GetMasterParam(CSePa_MaskDescription const& mask) const;
    SSePa_MaskBufferParam& GetMasterBufferParam(CSePa_MaskDescription const& mask);
    SSePa_MaskBufferParam const& GetMasterBufferParam(CSePa_MaskDescription const& mask) const;

    // A slot's own buffer and parameter record by kind and index, offered or not; null outside the kind's slots.
    CSePa_MaskBuffer* SlotBuffer(CSePa_MaskDescription::EType type, unsigned int index);
    SSePa_MaskParam* SlotParam(CSePa_MaskDescription::EType type, unsigned int index);

    CSePa_MaskBuffer& AccessSelectedMaskBuffer() { return AccessMaskBuffer(m_SelectedMask); }
    SSePa_MaskBufferParam& GetSelectedMaskBufferParam() { return GetBufferParam(m_SelectedMask); }
    SSePa_MaskParam& GetSelectedMaskParam() { return GetParam(m_SelectedMask); }
    CSePa_MaskBuffer& AccessOverlayMaskBuffer() { return *m_apBuffer[eOVERLAY]; }
    CSePa_MaskDescription const& GetSelectedMask() const { return m_SelectedMask; }
    bool IsMaskSelected() const;

    void SetParam(CSePa_MaskDescription const& mask, SSePa_MaskParam const& param);
    void SetSelectedMaskParam(SSePa_MaskParam const& param) { SetParam(m_SelectedMask, param); }

    // Paste modes, handed to the engine's paste as they are.
    enum ECopyMode : int { eCOPY_SOLID = 0, eCOPY_MAXIMUM = 1, eCOPY_MINIMUM = 2, eCOPY_DIFFERENCE = 3 };
    enum EMaskOperations : int { eOP_ERODE = 0, eOP_DILATE = 1, eOP_SMOOTH = 2 };

    // Display pictures of the selected mask and of the pick overlay, null while not available.
    QImage const& GetSelectedMaskImage() const;
    QImage const& GetOverlayMaskImage() const;
    // The whole picture, or only the brush's square plus 2 pixels for a valid brush.
    void GenerateSelectedMaskImage(SSePa_Brush const& brush);
    void RefreshSelectedMaskImage() { GenerateSelectedMaskImage(SSePa_Brush()); }
    void GenerateOverlayMaskImage();
    bool UtilizeSelectedMask(SSePa_Brush const& brush);
    void UtilizeOverlayMask();
    void ClearOverlayMask();
    // Tint of the display pictures; the display panel hands in its mask colour.
    void SetMaskColor(QColor const& color) { m_MaskColor = color; }
    QColor const& GetMaskColor() const { return m_MaskColor; }
    // How a new selection brings the effect preview up to date; the editor hands in
    // its painter's whole-picture recompute.
    void SetResultRecompute(std::function<void()> fn) { m_fnRecomputeResult = std::move(fn); }

    void CopySelectedMaskToUndo();
    bool CopyUndoToSelectedMask();
    bool IsUndoAvailable() const;
    // The one-level undo snapshot is no longer available.
    void ClearUndo();
    void CopySelectedMaskToClipboard();
    bool IsClipboardAvailable() const;
    bool ClipboardEquatesSelected() const;
    bool CopyClipboardToSelectedMask(ECopyMode mode);

    bool ClearSelectedMask();
    bool InvertSelectedMask();
    bool PerformOnSelectedMask(EMaskOperations operation, bool bStrong);
    // Replaces the selected mask by a picture file the user chooses.
    bool LoadToSelectedMask();
    // Writes the selected mask as a grey picture file the user chooses.
    void SaveSelectedMask() const;

    void tSave(QSettings& settings, QString const& strFolder) const;
    void tLoad(QSettings& settings, QString const& strFolder, QPair<int, int>& version);
    QString FilePath(QString const& strFolder, QString const& strName, unsigned int index) const;

public slots:
    // Selects a mask of an opened editor and asks for the canvas and the mask panel to be refreshed.
    void OnSelectMask(CSePa_MaskDescription const& rMask);

signals:
    void SigUpdate(quint32 uiFlags);

protected:
    void tPerformCrop(SSePa_BufferDesc const& desc, Helper::CRect const& rect, CSePa_MaskBuffer& temp) override;
    void tPerformMirror(SSePa_BufferDesc const& desc, CSePa_MaskBuffer& temp) override;
    void tPerformFlip(SSePa_BufferDesc const& desc, CSePa_MaskBuffer& temp) override;
    void tPerformRotateLeft(SSePa_BufferDesc const& desc, CSePa_MaskBuffer& temp) override;
    void tPerformRotateRight(SSePa_BufferDesc const& desc, CSePa_MaskBuffer& temp) override;
    void tPerformTask(ETask task, SSePa_BufferDesc const& desc, Helper::CRect const& rect, CSePa_MaskBuffer& temp);
    using Base::tPerformTask;

    // Positions in m_apBuffer.
    enum EBuffer : int {
        eCLIPBOARD = 0,
        eUNDO = 1,
        eOVERLAY = 2,
        eSTANDARD = 3,   // 14
        eCOMPOSITE = 17, // 4
        eTEXTURE = 21,   // 16
        eDEPTH = 37,
        eFALLBACK = 38,
        eBUFFER_COUNT = 39
    };
    // Positions in m_apMaskParam.
    enum EParam : int {
        ePARAM_STANDARD = 0,
        ePARAM_COMPOSITE = 14,
        ePARAM_TEXTURE = 18,
        ePARAM_DEPTH = 34,
        ePARAM_FALLBACK = 35,
        ePARAM_COUNT = 36
    };

    bool m_bInitialised;
    bool m_bSelectedMaskImageValid;
    bool m_bOverlayMaskImageValid;
    CSePa_MaskDescription m_SelectedMask;
    CSePa_MaskDescription m_ClipboardMask;
    CSePa_MaskDescription m_UndoMask;
    QImage m_SelectedMaskImage;
    QImage m_OverlayMaskImage;
    QImage m_NullImage;
    Helper::CARGB32Buffer m_SelectedMaskARGB;
    Helper::CARGB32Buffer m_OverlayMaskARGB;
    Helper::CARGB32Buffer m_PartialARGB;
    std::array<std::unique_ptr<CSePa_MaskBuffer>, eBUFFER_COUNT> m_apBuffer;
    std::array<std::unique_ptr<SSePa_MaskParam>, ePARAM_COUNT> m_apMaskParam;
    std::unique_ptr<SSePa_MaskBufferParam> m_pFallbackBufferParam;
    QColor m_MaskColor = QColor(255, 0, 0);
    std::function<void()> m_fnRecomputeResult;

private:
    // A mask of an opened editor is selected and holds pixels.
    bool SelectedHasData();
    // The whole mask converted into `target`, and `image` made over that memory.
    void ConvertWhole(CSePa_MaskBuffer const& mask, Helper::CARGB32Buffer& target, QImage& image) const;
    // Position of the mask's buffer and parameter record; false for a description without slot.
    bool Slot(CSePa_MaskDescription const& mask, int& buffer, int& param) const;
    // Calls fn(type, index, buffer) for every offered mask in storage order (standard, composite, texture, depth map).
    template <typename F> void ForEachOffered(F const& fn) const;
    static bool IsOffered(CSePa_MaskDescription::EType type, unsigned int index);
};

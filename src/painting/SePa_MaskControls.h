// The editor's mask panel: which mask to work on (type and sub-type), its
// switch, intensity and layer effect, the mask operations (undo, invert,
// clear, erode, dilate, smooth, copy, paste, save, load, remove) and, on a
// page per type, the composite picture of the selected mask. The panel owns no
// mask data: it edits the mask container's records and asks for a refresh.
#pragma once

#include "SePa_BufferContainer.h"
#include "SePa_ControlBase.h"
#include "SePa_MaskDescription.h"
#include "SePa_ScrollArea.h"
#include "SePa_Thumbnail.h"

#include <QColor>
#include <QIcon>
#include <QVarLengthArray>

class CShortcutHelper;
class CSePa_TypeControlStack;
class QPushButton;
class QVBoxLayout;

namespace GUI
{
class CComboBox;
class CPushButton;
class CSlider;
} // namespace GUI

// The texture page's handlers show how an edit travels: they write into the record from
// GetSelectedMaskParam(), call Recompute() and then emit SigUpdate. The widget pointers start as
// null and are filled as the pages are built, so code that may run earlier has to test them first.
class CSePa_MaskControls : public CSePa_ControlBase<CSePa_ScrollArea>
{
    Q_OBJECT

public:
    // The 4 comes back in IsTypeIdxValid and in m_apTypeButton. A further type means changing all
    // three together, or a valid index would reach past an array.
    static const CSePa_MaskDescription::EType s_pType[4];
    // Accepts 0 to 3. The -1 that m_iFirstTypeIdx starts with fails this test, so it can stand for
    // "no type yet".
    static bool IsTypeIdxValid(int i) { return i >= 0 && i < 4; }

    explicit CSePa_MaskControls(CSelectivePainter* pSelectivePainter);

    void Reset();
    void Update(quint32 uiUpdateFlags);
    void CreateShortcuts(CShortcutHelper* pHelper);
    QString SubTypeName(int iTypeIdx, unsigned int uiSubTypeIdx) const;
    unsigned int MapToSubTypeIdx(int iTypeIdx, unsigned int uiRow) const;
    bool IsMaskAvailable(CSePa_MaskDescription const& mask) const;
    bool AreControlsEnabled() const;
    void ShowLayerMethodControls(bool bShow);
    // Shows the mask's type and selects its row, as the user would.
    void SelectMask(CSePa_MaskDescription const& mask);

    // Loads a picture file into the selected composite mask's picture.
    bool LoadImage();
    // The selected composite mask's picture becomes the checkerboard again.
    void RemoveImage();
    void UpdateImageParam();

    int GetTypeIdx() const;
    GUI::CComboBox* SubTypeComboBox() const { return m_pSubTypeComboBox; }
    GUI::CComboBox* LayerFXComboBox() const { return m_pLayerFXComboBox; }
    GUI::CPushButton* ActivateButton() const { return m_pActivateButton; }
    GUI::CSlider* IntensitySlider() const { return m_pIntensitySlider; }
    GUI::CPushButton* RemoveButton() const { return m_pRemoveButton; }
    GUI::CPushButton* UndoButton() const { return m_pUndoButton; }
    GUI::CPushButton* InvertButton() const { return m_pInvertButton; }
    GUI::CPushButton* ClearButton() const { return m_pClearButton; }
    GUI::CPushButton* CopyButton() const { return m_pCopyButton; }
    // Hands out the first paste button only. The array starts empty, so at least one button must
    // have been appended before this is called.
    GUI::CPushButton* PasteButton() const { return m_vePasteButton[0]; }
    GUI::CPushButton* SaveButton() const { return m_pSaveButton; }
    GUI::CPushButton* LoadButton() const { return m_pLoadButton; }
    // Neither this getter nor TypeButton checks its index: i must be 0 to 5 here and 0 to 3 there.
    // TXT_Slider is more forgiving and returns null.
    GUI::CPushButton* OperationButton(int i) const { return m_apOperationButton[i]; }
    QPushButton* TypeButton(int i) const { return m_apTypeButton[i]; }
    CSePa_Thumbnail* COM_Thumbnail() const { return m_pCOM_Thumbnail; }
    GUI::CPushButton* COM_TilingButton() const { return m_pCOM_TilingButton; }
    GUI::CPushButton* COM_AutoAspectButton() const { return m_pCOM_AutoAspectButton; }
    GUI::CPushButton* COM_FlipXButton() const { return m_pCOM_FlipXButton; }
    GUI::CPushButton* COM_FlipYButton() const { return m_pCOM_FlipYButton; }
    GUI::CSlider* COM_Slider(int i) const;
    GUI::CPushButton* COM_DefaultsButton() const { return m_pCOM_DefaultsButton; }
    CSePa_Thumbnail* TXT_Thumbnail() const { return m_pTXT_Thumbnail; }
    // The texture page's sliders in page order (Scale first, Distortion vertical last); null outside 0..14.
    GUI::CSlider* TXT_Slider(int i) const;
    GUI::CPushButton* TXT_DefaultsButton() const { return m_pTXT_DefaultsButton; }
    CSePa_Thumbnail::SIconParam const& TextureIconParam() const { return m_TextureIconParam; }
    // Sizes both m_apTXT_Slider and the kSliders table of the texture page. Raising it alone still
    // compiles, but leaves a zero-filled last row whose null reset function would be called while
    // the page is built. A new slider therefore needs a row and a slot as well.
    static constexpr int iTXT_NUM_SLIDERS = 15;

signals:
    // The texture page sends 0x01 after a slider move and 17, which is 0x10 + 0x01, after a new
    // texture was chosen.
    void SigUpdate(quint32 uiFlags);
    void SigStopPainting();
    void SigOpenColorWheel(int iColorId, QColor colCurrent);
    // Carries the index now stored in the selected mask. A new choice comes in through
    // TXT_OnSelect, which checks its range.
    void SigSelectTexture(int iTextureIdx);
    // Delivery over a queued connection needs the description's meta type, which
    // SePa_MaskDescription.cpp registers during static initialisation.
    void SigSelected(CSePa_MaskDescription const& mask);

public slots:
    void OnTypeSelected(int iTypeIdx, bool bForce);
    // With two overloads, a connect by member pointer has to name the wanted one, for instance
    // with qOverload<int>.
    void OnTypeSelected(int iTypeIdx) { OnTypeSelected(iTypeIdx, false); }
    void OnSubTypeSelected(int iCBIdx);
    void OnImageEntered() {}
    void OnLayerFXSelected(int iRow);
    void OnActivate();
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnOperation(int iIdx);
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste(int iCopyMode);
    void OnSave();
    void OnLoad();
    void Common_OnDefaults();

    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();

    void TXT_OnTextureClicked();
    void TXT_OnSelect(int iTextureIdx);
    // The number each of these slots passes is the slider's row in kSliders and its place in
    // m_apTXT_Slider. Reordering the rows means renumbering here, since the compiler can't notice
    // a mismatch.
    void TXT_OnScale() { TXT_OnSlider(0); }
    void TXT_OnScaleH() { TXT_OnSlider(1); }
    void TXT_OnScaleV() { TXT_OnSlider(2); }
    void TXT_OnOffsetH() { TXT_OnSlider(3); }
    void TXT_OnOffsetV() { TXT_OnSlider(4); }
    void TXT_OnLuminance() { TXT_OnSlider(5); }
    void TXT_OnContrast() { TXT_OnSlider(6); }
    void TXT_OnGammaR() { TXT_OnSlider(7); }
    void TXT_OnGammaG() { TXT_OnSlider(8); }
    void TXT_OnGammaB() { TXT_OnSlider(9); }
    void TXT_OnColorSource() { TXT_OnSlider(10); }
    void TXT_OnSpecularity() { TXT_OnSlider(11); }
    void TXT_OnImageStructure() { TXT_OnSlider(12); }
    void TXT_OnDistortH() { TXT_OnSlider(13); }
    void TXT_OnDistortV() { TXT_OnSlider(14); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void InitTypeSelector();
    void InitSubTypeSelector();
    void InitTypeControls();
    void UpdateSubTypeSelector();
    void UpdateControls();
    void UpdateCompositeControls();
    void PerformOperation(int iOperation, bool bStrong);
    // Mirror (false) or flip (true) of the selected composite mask's picture.
    void TurnCompositeImage(bool bFlip);
    // The texture handlers call this after the record is written and before SigUpdate is emitted.
    // Keep that order, so that whoever handles the signal finds the recomputation already done.
    void Recompute();
    void CreateCompositeControls(QVBoxLayout* pLayout);
    void CreateTextureControls(QVBoxLayout* pLayout);
    // Must run before UpdateTextureControls whenever the selected mask or its texture changes: it
    // fills m_TextureIconParam, from which the other method draws the thumbnail.
    void UpdateTextureParam();
    void UpdateTextureControls();
    // Stores slider i's value in its parameter of the selected mask, recomputes and refreshes.
    void TXT_OnSlider(int i);
    // The page's defaults button is handed back through ppButton. The texture page passes the
    // address of m_pTXT_DefaultsButton, which UpdateTextureControls later uses without a null
    // test, so a button has to be stored there.
    void CreateCommonControls(QVBoxLayout* pLayout, GUI::CPushButton** ppButton);
    GUI::CPushButton* MakeButton(QWidget* pParent, char const* pcIcon, char const* pcTooltip, bool bDisabledIcon);
    // The texture page passes a label that is already translated, but the tooltip as its
    // untranslated key. fReset gets the parameter's default value.
    GUI::CSlider* MakeSlider(QWidget* pParent, QString const& label, char const* pcTooltip, float fReset);
    // The composite picture of the selected mask; null unless a composite mask is selected.
    CSePa_ImageBuffer* SelectedCompositeImage() const;
    template <typename F> void SetSelectedParam(F const& fn);

    // Has no initialiser, unlike the pointers below, so the constructor must set it. The handlers
    // reach the mask container through it without a null test.
    CSelectivePainter* m_pParentDialog;
    unsigned int m_uiNumTypes = 0;
    int m_iFirstTypeIdx = -1;
    bool m_bImageIconShown = false;
    // True once the thumbnail has been given the current m_TextureIconParam. It spares a
    // SetTexture call on each refresh, so code that stores another texture id must set it back to
    // false.
    bool m_bTextureIconShown = false;
    QIcon m_IconInactive;
    QIcon m_IconActive;
    // The 256 is the room kept inside the object, not a limit: a longer array moves to the heap.
    QVarLengthArray<unsigned int, 256> m_auiStandardOrder;
    GUI::CComboBox* m_pSubTypeComboBox = nullptr;
    CSePa_Thumbnail::SIconParam m_ImageIconParam;
    CSePa_Thumbnail::SIconParam m_TextureIconParam;
    GUI::CComboBox* m_pLayerFXComboBox = nullptr;
    GUI::CPushButton* m_pActivateButton = nullptr;
    GUI::CSlider* m_pIntensitySlider = nullptr;
    GUI::CPushButton* m_pRemoveButton = nullptr;
    GUI::CPushButton* m_pCOM_TilingButton = nullptr;
    GUI::CPushButton* m_pCOM_AutoAspectButton = nullptr;
    GUI::CPushButton* m_pCOM_FlipXButton = nullptr;
    GUI::CPushButton* m_pCOM_FlipYButton = nullptr;
    GUI::CSlider* m_pCOM_ZoomSlider = nullptr;
    GUI::CSlider* m_pCOM_ScrollHSlider = nullptr;
    GUI::CSlider* m_pCOM_ScrollVSlider = nullptr;
    GUI::CSlider* m_pCOM_LuminanceSlider = nullptr;
    GUI::CSlider* m_pCOM_AspectSlider = nullptr;
    GUI::CPushButton* m_pCOM_DefaultsButton = nullptr;
    GUI::CPushButton* m_pUndoButton = nullptr;
    GUI::CPushButton* m_apOperationButton[6] = {};
    GUI::CPushButton* m_pInvertButton = nullptr;
    GUI::CPushButton* m_pClearButton = nullptr;
    GUI::CPushButton* m_pCopyButton = nullptr;
    QVarLengthArray<GUI::CPushButton*, 256> m_vePasteButton;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pLoadButton = nullptr;
    CSePa_Thumbnail* m_pCOM_Thumbnail = nullptr;
    CSePa_Thumbnail* m_pTXT_Thumbnail = nullptr;
    // Slot i belongs to row i of kSliders. The entries stay null until CreateTextureControls has
    // run.
    GUI::CSlider* m_apTXT_Slider[iTXT_NUM_SLIDERS] = {};
    GUI::CPushButton* m_pTXT_DefaultsButton = nullptr;
    CSePa_TypeControlStack* m_pTypeControlStack = nullptr;
    QPushButton* m_apTypeButton[4] = {};
};

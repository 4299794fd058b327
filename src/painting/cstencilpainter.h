// The modal "Stencil Painter" window: retouches the post-processed picture
// with up to 200 stencils, each covering a disc of the picture with a disc
// copied from elsewhere. It holds the zoomable view with the stencil model,
// the radar overview, the controls and key bindings, the two cached preview
// pixmaps, and the interface through which the project and the pipeline read
// and restore the stencils. GUI thread only.
#pragma once

#include "GUI_Buffer.h"
#include "GUI_Dialog.h"
#include "cstencildata.h"

#include <QPixmap>
#include <QRectF>
#include <QSize>

#include <memory>

class QPushButton;
class QShortcut;
class QVBoxLayout;
class CShortcutHelper;
class CStencilLabel;
class CStencilPainterRadarLabel;
class HDRPixmapCreator;
class HDRSlider;

namespace GUI
{
class COpacityGroupBox;
class COpacityPushButton;
class CSlider;
} // namespace GUI

class CStencilPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    // The window takes this part of the screen's width and height.
    static constexpr float fWINDOW_SCALE = 0.85f;
    static constexpr float fDEFAULT_VARIATION_INTENSITY = 0.5f;
    // The progress category of recalculating all stencils.
    static constexpr unsigned int uiRECALC_CATEGORY = 19;

    explicit CStencilPainter(QWidget* parent);
    ~CStencilPainter() override;

    // Edits the stencils over the caller's 16-bit RGB picture, used only while
    // this runs. False without a picture, when its buffers cannot be had, or
    // when the program closed the window.
    bool Show(unsigned short const* pImage, unsigned int uiWidth, unsigned int uiHeight);
    // No stencils, switches and new-stencil size back to their start.
    void Clear();
    void Reset();

    unsigned int GetNumStencils() const;
    SStencilData const& GetStencilData(unsigned int i) const;
    // Stored as given (a non-finite record is refused, the radius kept to 0.5 at most).
    bool SetStencilData(unsigned int i, SStencilData const& data);
    SStencilRawData const* GetStencilRawData() const;
    QRectF GetZoomRect() const;
    // Preview pixmap 0 (the view's picture) or 1 (the radar's); null without a picture.
    QPixmap const* GetPixmap(unsigned int i);
    void CreateShortcuts(CShortcutHelper* pHelper);

    void SetNewStencil(bool b);
    void SetShowSources(bool b);
    void SetStencilsEnabled(bool b);
    void SetVariationEnabled(bool b);

    // The buffers and pixmap makers for a picture (Show's first step) and their release.
    bool CreateResources(unsigned short const* pImage, unsigned int uiWidth, unsigned int uiHeight);
    void FreeResources();

    // What the view and the radar read.
    bool HasImage() const { return m_pImage != nullptr && m_uiWidth > 0 && m_uiHeight > 0; }
    unsigned short const* GetImage() const { return m_pImage; }
    QSize GetImageSize() const { return HasImage() ? QSize(int(m_uiWidth), int(m_uiHeight)) : QSize(); }
    SStencilData const& GetTemplateData() const { return m_TemplateData; }
    bool IsNewStencil() const { return m_bNewStencil; }
    bool IsShowSources() const { return m_bShowSources; }
    bool IsStencilsActive() const { return m_bStencilsActive; }
    bool IsVariationEnabled() const { return m_bVariation; }
    float GetVariationIntensity() const { return m_fVariationIntensity; }
    bool IsMouseInDialog() const { return m_bMouseInDialog; }
    bool IsPixmapDirty() const { return m_bPixmapDirty; }
    CStencilLabel* View() const { return m_pView; }
    CStencilPainterRadarLabel* Radar() const { return m_pRadar; }

    // Controls, for the window's own tests and the program's screenshots.
    QPushButton* m_pVariationButton = nullptr;
    HDRSlider* m_pIntensitySlider = nullptr;
    QPushButton* m_pStencilsActiveButton = nullptr;
    QPushButton* m_pShowSourcesButton = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    GUI::COpacityGroupBox* m_pStencilGroup = nullptr;
    GUI::COpacityPushButton* m_pNewStencilButton = nullptr;
    GUI::CSlider* m_pNewSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pRecalcAllButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox* m_pSelectedGroup = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;

    // The bindings, null until created or without a configured key:
    // zoom in, zoom out, stencils on, new stencil, delete, size plus, size minus,
    // previous, next, and the moves (left, right, up, down for none, Shift, Ctrl).
    enum EShortcut {
        eSC_ZOOM_IN = 0,
        eSC_ZOOM_OUT,
        eSC_ENABLE_STENCILS,
        eSC_NEW_STENCIL,
        eSC_DELETE_SELECTED,
        eSC_SIZE_PLUS,
        eSC_SIZE_MINUS,
        eSC_SELECT_PREVIOUS,
        eSC_SELECT_NEXT,
        eSC_MOVE_FIRST,
        eSC_COUNT = eSC_MOVE_FIRST + 12
    };
    QShortcut* Shortcut(int i) const { return i >= 0 && i < eSC_COUNT ? m_apShortcuts[i] : nullptr; }

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool b);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool b);
    void OnShowSources(bool b);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool b);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);
    void OnSizePlus();
    void OnSizeMinus();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Each fraction of recalculating all stencils, for the progress window.
    virtual void ReportRecalcProgress(float fFraction);

private:
    // "<H3><p>" + the translated key + "</p></H3><p></p>".
    static QString ToolTip(const char* pcKey);
    void Update();
    void UpdateControls();
    void UpdateShortcuts();
    void CreateRadarControl(QVBoxLayout* pColumn);
    void CreateStencilControl(QVBoxLayout* pColumn);
    void CreateSelectedStencilControl(QVBoxLayout* pColumn);
    void CreatePageControls(QVBoxLayout* pColumn);
    void RebuildPixmap(unsigned int i);
    // The selected stencil's record with a new radius from the size slider, searched again.
    void ApplySizeToSelected();

    CStencilLabel* m_pView = nullptr;
    CStencilPainterRadarLabel* m_pRadar = nullptr;

    float m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    bool m_bShortcutsCreated = false;
    bool m_bPixmapDirty = true;
    bool m_bMouseInDialog = false;
    bool m_bNewStencil = false;
    bool m_bVariation = false;
    bool m_bStencilsActive = true;
    bool m_bShowSources = false;

    unsigned short const* m_pImage = nullptr;
    unsigned int m_uiWidth = 0;
    unsigned int m_uiHeight = 0;
    SStencilData m_TemplateData;
    Helper::CGrowingBuffer<unsigned short> m_WorkBuffer;
    Helper::CGrowingBuffer<unsigned int> m_DisplayBuffer;
    std::unique_ptr<HDRPixmapCreator> m_apPixmapCreators[2];

    QShortcut* m_apShortcuts[eSC_COUNT] = {};
};

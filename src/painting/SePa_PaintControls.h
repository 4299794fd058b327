// The strip above the painting canvas: the seven edit buttons that choose what a
// stroke does, the brush-mode and pick-mode buttons, and the five brush sliders.
// It owns one brush parameter set per mask slot and shows the selected mask's.
#pragma once

#include "SePa_Painter.h"

#include "GUI_SectionFrame.h"

#include <QPair>

#include <array>

class CSelectivePainter;
class CSePa_MaskDescription;
class CSePa_PaintParam;
class CShortcutHelper;
class QBoxLayout;
class QButtonGroup;
class QPushButton;
class QSettings;
class QShortcut;

namespace GUI
{
class CButtonGroup;
class CPushButton;
class CPushButtonHideCapsule;
class CSlider;
class CSliderHideCapsule;
} // namespace GUI

class CSePa_PaintControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    static constexpr int iEDIT_BUTTONS = 7;
    static constexpr int iPARAM_SETS = 36;
    static constexpr int iFALLBACK_SET = 35;

    explicit CSePa_PaintControls(CSelectivePainter* pSelectivePainter);
    ~CSePa_PaintControls() override;

    void Init();
    void Clear();
    void Update();
    void EnableControls();

    CSePa_PaintParam& GetPaintParam(CSePa_MaskDescription const& mask);
    CSePa_PaintParam const& GetPaintParam(CSePa_MaskDescription const& mask) const;
    // Set 0 .. 35 by its place in the table, also for slots the program does not offer.
    CSePa_PaintParam const& GetParamSet(int iSet) const { return *m_apPaintParam[size_t(iSet)]; }

    void SetPainterActive(CSePa_Painter::EMode mode, int iDataId, bool bLock);
    void SetPainterActive(CSePa_Painter::EMode mode, int iDataId) { SetPainterActive(mode, iDataId, true); }

    void tSave(QSettings& settings) const;
    void tLoad(QSettings& settings, QPair<int, int>& version);
    void CreateShortcuts(CShortcutHelper* pHelper);

    // For the window's tests and the shortcut wiring.
    GUI::CPushButton* EditButton(int iId) const { return m_apEditButton[size_t(iId)]; }
    GUI::CSlider* SizeSlider() const;
    GUI::CSlider* ToleranceSlider() const;
    GUI::CSlider* OpacitySlider() const;
    GUI::CSlider* EdgeDetectSlider() const;
    GUI::CSlider* SoftnessSlider() const;
    QPushButton* BrushModeButton(int i) const;
    QPushButton* PickModeButton(int i) const;
    GUI::CSliderHideCapsule* SizeCapsule() const { return m_pSizeCapsule; }
    GUI::CSliderHideCapsule* OpacityCapsule() const { return m_pOpacityCapsule; }
    GUI::CSliderHideCapsule* EdgeDetectCapsule() const { return m_pEdgeDetectCapsule; }
    GUI::CSliderHideCapsule* SoftnessCapsule() const { return m_pSoftnessCapsule; }
    GUI::CPushButtonHideCapsule* ModeCapsule(int i) const { return m_apModeCapsule[size_t(i)]; }
    QShortcut* StopShortcut() const { return m_pStopShortcut; }
    bool IsLocked() const { return m_bLocked; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnEdit(int iButtonId);
    void OnStopPainting();
    void OnBrushMode(int i);
    void OnPickMode(int i);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();
    void OnRestoreEditFocus();

private:
    void CreateEditButtons(QBoxLayout* pLayout);
    void CreateModeButtons(QBoxLayout* pLayout);
    void CreateSlider(QBoxLayout* pLayout);
    CSePa_PaintParam& SelectedParam();
    // The slider's relative position stored by `set` into the selected mask's brush set.
    void StoreSlider(char const* pcLog, GUI::CSlider* pSlider, void (CSePa_PaintParam::*set)(float));

    CSelectivePainter* m_pSelectivePainter; // not owned
    GUI::CSliderHideCapsule* m_pSizeCapsule = nullptr;
    GUI::CSliderHideCapsule* m_pOpacityCapsule = nullptr;
    GUI::CSliderHideCapsule* m_pEdgeDetectCapsule = nullptr;
    GUI::CSliderHideCapsule* m_pSoftnessCapsule = nullptr;
    GUI::CButtonGroup* m_pEditButtonGroup = nullptr;
    std::array<GUI::CPushButton*, iEDIT_BUTTONS> m_apEditButton{};
    std::array<GUI::CPushButtonHideCapsule*, 2> m_apModeCapsule{};
    QButtonGroup* m_pBrushModeGroup = nullptr;
    QButtonGroup* m_pPickModeGroup = nullptr;
    QShortcut* m_pStopShortcut = nullptr;
    int m_iBrushButtonIdx = -1;
    int m_iPickButtonIdx = -1;
    int m_iSizeSliderIdx = -1;
    int m_iToleranceSliderIdx = -1;
    int m_iOpacitySliderIdx = -1;
    int m_iEdgeDetectSliderIdx = -1;
    int m_iSoftnessSliderIdx = -1;
    bool m_bLocked = false;
    std::array<CSePa_PaintParam*, iPARAM_SETS> m_apPaintParam{};
};

// The crop dialog's top tool bar: the aspect preset combo box, the typed A:B
// ratio, the rectangle reset, centre crop, the help drawing (none, golden
// section, thirds, golden spiral), the centre mark and the spiral's flips.
// It writes into the dialog's working record and asks the dialog to refresh.
//
// It also holds the aspect-preset descriptions: one entry per preset, its
// pieces joined by the separator. Entries hold the untranslated source texts;
// a display text is made with GUI::TranslateString (context
// "CCropTopControls", this separator, joiner " "), which translates each piece
// on its own.
#pragma once

#include "GUI_SectionFrame.h"
#include "HDRCropRatio.h"

#include <QString>
#include <QVector>

class CCropWindow;
class QButtonGroup;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
struct SCropData;

namespace GUI
{
class CComboBox;
class CPushButton;
} // namespace GUI

class CCropTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    static const QString strDESC_SEPARATOR;
    static const QString pstrASPECT_ITEM_DESC[CAspectRatio::iRATIO_COUNT];
    // The order in which the presets are offered.
    static const CAspectRatio::ERatios peASPECT_ITEM_RATIO[CAspectRatio::iRATIO_COUNT];

    explicit CCropTopControls(CCropWindow* pCropWindow);

    void Reset();
    void SetUpAspectRatios();
    void UpdateControls(bool bFocus);
    void SyncData(SCropData const& sData);

    GUI::CComboBox* AspectCombo() const { return m_pAspectCombo; }
    QDoubleSpinBox* ValueSpin(int iIdx) const { return m_apValueSpin[iIdx & 1]; }
    QPushButton* HelperButton(int iId) const { return m_apHelperButton[iId & 3]; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    GUI::CPushButton* CenterMarkButton() const { return m_pCenterMarkButton; }
    GUI::CPushButton* CenterCropButton() const { return m_pCenterCropButton; }
    GUI::CPushButton* FlipXButton() const { return m_pFlipXButton; }
    GUI::CPushButton* FlipYButton() const { return m_pFlipYButton; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

private slots:
    void OnAspectSelected(int iIdx);
    void OnAspectValueChanged(int iIdx);
    void OnAspectReset();
    void OnHelperChanged(int iButtonId);
    void OnEnableCenter(bool bState);
    void OnCenterCrop(bool bState);
    void OnHelperFlipX(bool bState);
    void OnHelperFlipY(bool bState);

private:
    void CreateControls(QHBoxLayout* pLayout);

    CCropWindow* m_pCropWindow;
    QPushButton* m_pResetButton = nullptr;
    GUI::CPushButton* m_pCenterMarkButton = nullptr;
    GUI::CPushButton* m_pCenterCropButton = nullptr;
    GUI::CPushButton* m_pFlipXButton = nullptr;
    GUI::CPushButton* m_pFlipYButton = nullptr;
    GUI::CComboBox* m_pAspectCombo = nullptr;
    QLabel* m_pColonLabel = nullptr;
    QButtonGroup* m_pHelperGroup = nullptr;
    QDoubleSpinBox* m_apValueSpin[2] = {nullptr, nullptr};
    QPushButton* m_apHelperButton[4] = {nullptr, nullptr, nullptr, nullptr};
    QVector<CAspectRatio::ERatios> m_vecComboRatio;
    QVector<int> m_vecComboIndex;
    bool m_bAspectsSetUp = false;
};

// The "Compare Window" dock: the split view of the picture before and after
// the current stage, orientation and flip buttons above it, the luminance
// switch, mode button and threshold bar below. GUI thread only.
#pragma once

#include "ccomparelabel.h"

#include <QDockWidget>
#include <QString>

class CLuminanceLabel;
class QButtonGroup;
class QPushButton;

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit CCompareDockWidget(QWidget* pParent, Qt::WindowFlags flags = Qt::WindowFlags());

    void Update();
    // False, and nothing drawn, while the dock is hidden.
    bool Refresh();
    void SetUpdateLocked(bool bLocked, bool bRefresh);
    void Reset();
    // Docked the dock keeps its fixed size; floating it may grow.
    void SetDefaultSizing(bool bAdjustSize);
    void SetFixedSize();
    void SetDynamicSize();
    void EnableControls();
    void UpdateTitle();
    void SetOrientationModeIcon();
    void SetLuminanceModeIcon();

    bool m_bFlipSide = false;
    bool m_bLuminanceEnabled = false;
    bool m_bGrey = false;
    bool m_bUpdateLocked = false;
    int m_iLuminanceMode = 0;
    QString m_strTitle;
    CCompareLabel* m_pCompareLabel = nullptr;
    QPushButton* m_pOrientationButtons[4] = {};
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pLuminanceEnableButton = nullptr;
    QPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceLabel = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;

signals:
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnGreyEnable(bool bChecked);
    void OnLuminanceEnable(bool bChecked);
    void OnLuminanceMode();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

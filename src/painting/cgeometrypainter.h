// The region-shape painter: a modal dialog in which the up to 32 region
// shapes of a filter's position picker are edited over a preview of the
// current picture. Every committed edit goes straight back into the picker.
#pragma once

#include "GUI_Dialog.h"

#include <QSize>

class CGePaBottomControls;
class CGePaTopControls;
class CGeometryLabel;
class CShortcutHelper;
class HDRPositionPicker;
class QLabel;
class QShortcut;
class QTimer;

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    static constexpr int kMOVE_SHORTCUTS = 12;

    explicit CGeometryPainter(QWidget* parent);
    ~CGeometryPainter() override;

    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* helper);
    // Edits the shapes of `pPicker` modally; false for a null picker or a run
    // ended by the program.
    bool Show(HDRPositionPicker* pPicker, QString const& strCaption);
    // Re-renders the preview of a visible dialog; false while hidden.
    bool Refresh();

    void Update();
    void EnableShortcuts(bool bEnable);
    bool ShowGeometries() const { return m_bShowGeometries; }
    int DisplayMode() const;
    float DisplayStrength() const;

    CGeometryLabel* Label() const { return m_pLabel; }
    CGePaTopControls* TopControls() const { return m_pTopControls; }
    CGePaBottomControls* BottomControls() const { return m_pBottomControls; }
    HDRPositionPicker* Picker() const { return m_pPicker; }
    QLabel* CaptionLabel() const { return m_pCaption; }
    QShortcut* MoveShortcut(int i) const { return (i >= 0 && i < kMOVE_SHORTCUTS) ? m_apMoveShortcuts[i] : nullptr; }
    QTimer* AnimationTimer() const { return m_pTimer; }

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int iId);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void StartTimer();
    void StopTimer();
    void ResetsDialogControls();

    int m_iWidth = 0;
    int m_iHeight = 0;
    double m_dTimerReference = 0.0;
    bool m_bShortcutsCreated = false;
    bool m_bShowGeometries = false;
    HDRPositionPicker* m_pPicker = nullptr;
    CGeometryLabel* m_pLabel = nullptr;
    QLabel* m_pCaption = nullptr;
    CGePaTopControls* m_pTopControls = nullptr;
    CGePaBottomControls* m_pBottomControls = nullptr;
    QShortcut* m_apMoveShortcuts[kMOVE_SHORTCUTS] = {};
    QTimer* m_pTimer = nullptr;
};
extern CGeometryPainter* g_pGeometryPainter;

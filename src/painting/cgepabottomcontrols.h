// The region-shape painter's bottom bar: reset and finish, the shape list
// operations, the display mode with its strength menu, and the selection steps.
#pragma once

#include "GUI_SectionFrame.h"

#include <QPoint>

// Names alone are enough here because the header holds only pointers to these classes; code that
// calls into them needs their full headers.
class CGeometryPainter;
class CShortcutHelper;
class QButtonGroup;
class QMenu;
class QPushButton;
class QShortcut;

namespace GUI
{
class CContextMenuPushButton;
}

// State lives here and is pulled by others: both signals carry no arguments, so a receiver reads
// DisplayMode() and DisplayStrength() when one arrives.
class CGePaBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // Sizes m_apShortcuts and bounds Shortcut(); a new shortcut needs this count raised and its
    // place in the array's order.
    static constexpr int kSHORTCUTS = 6;

    explicit CGePaBottomControls(CGeometryPainter* pPainter);

    void Update();
    void ResetsDialogControls();
    void CreateShortcuts(CShortcutHelper* pHelper);
    void EnableShortcuts(bool bEnable);

    int DisplayMode() const { return m_iDisplayMode; }
    float DisplayStrength() const { return m_fDisplayStrength; }
    // Stores the value as given, with no range check and no signal, so the caller has to trigger
    // any redraw.
    void SetDisplayStrength(float f) { m_fDisplayStrength = f; }
    // The display-strength menu with the current strength checked; the caller runs it.
    QMenu* CreateStrengthMenu();

    QPushButton* ResetButton() const { return m_pReset; }
    QPushButton* FinishButton() const { return m_pFinish; }
    QPushButton* AddPosButton() const { return m_pAddPos; }
    QPushButton* AddNegButton() const { return m_pAddNeg; }
    QPushButton* InvertSelectedButton() const { return m_pInvertSelected; }
    QPushButton* DuplicateButton() const { return m_pDuplicate; }
    QPushButton* DeleteButton() const { return m_pDelete; }
    QPushButton* InvertAllButton() const { return m_pInvertAll; }
    // Indices 0 to 2 give a button and anything else nullptr, so 3 or -1 is harmless but the
    // result needs a null check.
    GUI::CContextMenuPushButton* DisplayButton(int i) const { return (i >= 0 && i < 3) ? m_apDisplay[i] : nullptr; }
    QPushButton* SelectNextButton() const { return m_pSelectNext; }
    QPushButton* SelectPreviousButton() const { return m_pSelectPrevious; }
    // Can be null for a valid index too, since the array starts out all null.
    QShortcut* Shortcut(int i) const { return (i >= 0 && i < kSHORTCUTS) ? m_apShortcuts[i] : nullptr; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iMode);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int iButtonId);
    void OnContextmenu(int iId, QPoint rPos);

private:
    // The one member without a default value, so the constructor has to set it.
    CGeometryPainter* m_pPainter;
    bool m_bShortcutsCreated = false;
    float m_fDisplayStrength = 0.5f;
    int m_iDisplayMode = 0;
    QPushButton* m_pReset = nullptr;
    QPushButton* m_pFinish = nullptr;
    QPushButton* m_pAddPos = nullptr;
    QPushButton* m_pAddNeg = nullptr;
    QPushButton* m_pInvertSelected = nullptr;
    QPushButton* m_pDuplicate = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pInvertAll = nullptr;
    // The length 3 is repeated as a literal in DisplayButton(); change both together.
    GUI::CContextMenuPushButton* m_apDisplay[3] = {};
    QButtonGroup* m_pDisplayGroup = nullptr;
    QPushButton* m_pSelectNext = nullptr;
    QPushButton* m_pSelectPrevious = nullptr;
    // delete selected, select previous, select next, display none, selected, all
    QShortcut* m_apShortcuts[kSHORTCUTS] = {};
};

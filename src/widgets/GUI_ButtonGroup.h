// Keeps checkable push buttons under int ids with at most one checked, and
// reports the chosen id; with allow-none the user may uncheck the checked
// button, which leaves none checked (id -1).
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

namespace GUI
{
class CPushButton;

class CButtonGroup : public QObject
{
    Q_OBJECT
public:
    struct SButtonDesc {
        QPointer<CPushButton> pButton; // not owned; null once the button is gone
        int iId;
    };

    CButtonGroup(bool bAllowNone, QObject* pParent);

    // Ignored for a null button, a negative id, a button or an id already in the group.
    void AddButton(CPushButton* pButton, int iId);
    bool IsIndexValid(int iIndex) const;
    int FindButtonById(int iId) const;
    int FindButtonByPtr(CPushButton* pButton) const;
    // All silently unchecked, then the one at the index (if valid) silently checked.
    void UpdateButtonStatesByIdx(int iIndex);
    void UpdateButtonStatesById(int iId);
    // "Enabled" means checked; reports the id unless silent, also for an unknown id.
    void SetEnabledButtonById(int iId, bool bSilent);
    void SetEnabled(bool bEnabled);

signals:
    void SigButtonPressed(int iButtonId);

public slots:
    void OnButtonClicked();

private:
    bool m_bAllowNone;
    std::vector<SButtonDesc> m_Buttons;
};
} // namespace GUI

// The program's combo box: entries that can be made unselectable, silent
// selection by index or user data, a context-menu request for the entry under
// a right click in the open list, a report when the list closes, and a wheel
// that changes the entry only while the box has the keyboard focus.
#pragma once

#include <QComboBox>
#include <QPoint>
#include <QVariant>

namespace GUI
{
class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    CComboBox(QWidget* pParent, bool bIndexSignal);

    void SetCurrentIndex(int iIndex, bool bSilent);
    // The first entry whose user data equals data exactly; nothing when none does.
    void SetCurrentIndexByData(QVariant const& data, bool bSilent);
    bool IsItemSelectable(int iIndex) const;
    int NumSelectableItems() const;
    // Only selectability changes; the entry stays listed and enabled.
    void EnableEntry(int iIndex, bool bEnable);

    void showPopup() override;
    void hidePopup() override;

signals:
    void SigListClosed();
    void SigContextMenu(int iIndex, QPoint globalPos);

public slots:
    void OnCurrentIndexChanged(int iIndex);
    void OnContextMenu(QPoint const& rPos);

protected:
    bool eventFilter(QObject* pObject, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool m_bIndexSignal;
    bool m_bListOpen = false;
};
} // namespace GUI

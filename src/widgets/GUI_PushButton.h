// The panels' push buttons: CPushButton with an icon pair for the enabled and
// disabled state, a switchable tooltip, a modified border, silent checking and
// enter/leave reports; a button that turns a context-menu request into a menu
// id; and a button painted with an opacity.
#pragma once

#include "GUI_Opacity.h"

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QPushButton>

namespace GUI
{
class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    // bWheelWhileDisabled: a disabled button passes the wheel on to its parent.
    CPushButton(QWidget* pParent, bool bWheelWhileDisabled);
    CPushButton(QString const& text, QWidget* pParent, bool bWheelWhileDisabled);

    // Shown from the next show or enabled-state change on.
    void SetIcon(QIcon const& enabled, QIcon const& disabled);
    void UtilizeIcon();
    void SetTooltipEnabled(bool bEnabled);
    void SetModifiedColor(QColor const& color);
    // A border in the modified colour; replaces any other style sheet of the button.
    void SetModified(bool bModified);
    void SetChecked(bool bChecked, bool bSilent);

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent* e) override;

private:
    bool m_bWheelWhileDisabled;
    bool m_bTooltip = true;
    QColor m_ModifiedColor = QColor(Qt::red);
    QIcon m_EnabledIcon;
    QIcon m_DisabledIcon;
};

class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* pParent);

    // -1: no menu.
    void SetContextMenuId(int iId);
    // Only a checked button asks for its menu.
    void SetCheckedOnly(bool bCheckedOnly);

signals:
    void SigContextMenu(int iId, QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    int m_iContextMenuId = -1;
    bool m_bCheckedOnly = false;
};

class COpacityPushButton : public COpacityBase<QPushButton>
{
    Q_OBJECT
public:
    explicit COpacityPushButton(QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* e) override;
};
} // namespace GUI

/*
 * Adapts Qt's push button by intercepting events before the base class sees them. The setters of
 * CPushButton mostly store state that event() consults later: the icon pair is applied on show and
 * on enabled changes, the tooltip flag when a tooltip is requested. The other two classes each
 * replace a single handler, one for context menus and one for painting.
 */
#include "GUI_PushButton.h"

#include "GUI_ValueModel.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>

namespace GUI
{
CPushButton::CPushButton(QWidget* pParent, bool bWheelWhileDisabled)
    : QPushButton(pParent), m_bWheelWhileDisabled(bWheelWhileDisabled)
{
    // In a dialog a push button is auto-default and could be triggered by Enter; both settings are
    // switched off to prevent that.
    setDefault(false);
    setAutoDefault(false);
}

CPushButton::CPushButton(QString const& text, QWidget* pParent, bool bWheelWhileDisabled)
    : QPushButton(text, pParent), m_bWheelWhileDisabled(bWheelWhileDisabled)
{
    setDefault(false);
    setAutoDefault(false);
}

void CPushButton::SetIcon(QIcon const& enabled, QIcon const& disabled)
{
    m_EnabledIcon = enabled;
    m_DisabledIcon = disabled;
}

void CPushButton::UtilizeIcon()
{
    // Without an enabled icon the button keeps the icon it has, even if a disabled one was given.
    // Without a disabled icon the enabled one serves both states.
    if (m_EnabledIcon.isNull())
        return;
    setIcon(!m_DisabledIcon.isNull() && !isEnabled() ? m_DisabledIcon : m_EnabledIcon);
}

void CPushButton::SetTooltipEnabled(bool bEnabled) { m_bTooltip = bEnabled; }

void CPushButton::SetModifiedColor(QColor const& color) { m_ModifiedColor = color; }

void CPushButton::SetModified(bool bModified)
{
    // The colour is read here, so a later SetModifiedColor shows only after the next
    // SetModified(true).
    const QString style = bModified ? ReplaceColorTag(QStringLiteral("QPushButton { border: 2px solid COLOR_TAG; }"),
                                                      QStringLiteral("COLOR_TAG"), m_ModifiedColor)
                                    : QString();
    SetStyleSheetIfChanged(this, style);
}

void CPushButton::SetChecked(bool bChecked, bool bSilent)
{
    if (bSilent)
        blockSignals(true);
    setChecked(bChecked);
    blockSignals(false);
}

bool CPushButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
        UtilizeIcon();
        break;
    case QEvent::HoverEnter:
        if (isEnabled())
            emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled())
            emit SigLeave();
        break;
    case QEvent::ToolTip:
        if (!m_bTooltip) {
            // A tooltip still showing from elsewhere goes away too.
            QToolTip::showText(QPoint(0, 0), QString(), nullptr);
            e->accept();
            return true;
        }
        break;
    case QEvent::Wheel:
        // Qt's button class swallows the wheel while disabled, so the handler is called directly
        // and the base is bypassed.
        if (m_bWheelWhileDisabled && !isEnabled()) {
            wheelEvent(static_cast<QWheelEvent*>(e)); // ignores it: the parent gets it
            return true;
        }
        break;
    default:
        break;
    }
    return QPushButton::event(e);
}

CContextMenuPushButton::CContextMenuPushButton(QWidget* pParent) : QPushButton(pParent) {}

void CContextMenuPushButton::SetContextMenuId(int iId) { m_iContextMenuId = iId; }

void CContextMenuPushButton::SetCheckedOnly(bool bCheckedOnly) { m_bCheckedOnly = bCheckedOnly; }

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* e)
{
    if (isEnabled() && m_iContextMenuId != -1 && (!m_bCheckedOnly || isChecked()))
        emit SigContextMenu(m_iContextMenuId, e->globalPos());
    // The base handler ignores the event, so the parent is offered the request even after the
    // signal.
    QWidget::contextMenuEvent(e);
}

COpacityPushButton::COpacityPushButton(QWidget* pParent) : COpacityBase<QPushButton>(pParent) {}

void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}
} // namespace GUI

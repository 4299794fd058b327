/*
 * Remembers the entry under the pointer when a context menu is requested and passes it on through
 * contextItemAdd when the add action is triggered.
 */
#include "hdrtonemappinglistwidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pAddAct = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuTMadd"), QIcon()), tr("hinzufügen"), this);
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

bool HDRTonemappingListWidget::FillContextMenu(QMenu& menu, QListWidgetItem* item)
{
    if (!item)
        return false;
    menu.addAction(m_pAddAct);
    return true;
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Null over empty space, which opens no menu unless an override accepts it. Set before exec(),
    // because the click handler reads it.
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    if (FillContextMenu(menu, m_pContextItem))
        menu.exec(event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct && m_pContextItem)
        emit contextItemAdd(m_pContextItem);
}

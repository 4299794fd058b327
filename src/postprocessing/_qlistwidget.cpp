/*
 * Offers a context menu for the list's rows and reports reorders made by that menu or by drag and
 * drop. Opening the menu stores the item under the pointer in m_pContextItem; the chosen action
 * then reaches contextClick(), which tells the actions apart by sender() and changes the item,
 * moves it or emits a signal. Both ways of moving take the row order first, let the rows change
 * and compare afterwards, so OldIndexList is ready before orderChanged() goes out.
 */
#include "_qlistwidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>

// Shared by every instance of the class, so a reorder in one list overwrites the record of
// another.
QVarLengthArray<unsigned int, 256> _QListWidget::OldIndexList;

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent)
{
    const struct {
        QAction** member;
        const char* icon;
        const char* text;
    } actions[] = {
        {&m_pActivateAct, "KontextMenuInactive", QT_TR_NOOP("aktivieren")},
        {&m_pDeactivateAct, "KontextMenuActive", QT_TR_NOOP("deaktivieren")},
        {&m_pFilterAllActivateAct, "StacklistAllActive", QT_TR_NOOP("m_pFilterAllActivateAct")},
        {&m_pFilterAllToggleAct, "StacklistUptothis", QT_TR_NOOP("m_pFilterAllToggleAct")},
        {&m_pFilterAllSingleAct, "StacklistOnlythis", QT_TR_NOOP("m_pFilterAllSingleAct")},
        {&m_pFilterAllDeactivateAct, "StacklistAllInActive", QT_TR_NOOP("m_pFilterAllDeactivateAct")},
        {&m_pCopyAct, "KontextMenuDuplicate", QT_TR_NOOP("kopieren")},
        {&m_pResetAct, "KontextMenuToDefault", QT_TR_NOOP("zurücksetzen")},
        {&m_pTopAct, "KontextMenuTop", QT_TR_NOOP("zum Listenanfang")},
        {&m_pBottomAct, "KontextMenuBottom", QT_TR_NOOP("zum Listenende")},
        {&m_pRemoveAct, "KontextMenuDelete", QT_TR_NOOP("entfernen")},
        {&m_pRemoveAllAct, "KontextMenuDeleteAll", QT_TR_NOOP("alle entfernen")},
    };
    // The list owns the actions as their parent, so they outlive each menu they are shown in; a
    // QMenu does not take over an action added to it.
    for (auto const& a : actions) {
        *a.member = new QAction(QIcon::fromTheme(QString::fromLatin1(a.icon), QIcon()), tr(a.text), this);
        connect(*a.member, &QAction::triggered, this, &_QListWidget::contextClick);
    }
}

QList<QListWidgetItem*> _QListWidget::RowItems() const
{
    QList<QListWidgetItem*> items;
    items.reserve(count());
    for (int row = 0; row < count(); ++row)
        items.append(item(row));
    return items;
}

// Moving C to the top of A, B, C gives C, A, B and the record 2, 0, 1. An item not in `before`
// records its own row yet still counts as moved, because indexOf() gave -1; a changed row count
// counts as well.
bool _QListWidget::RecordReorder(QList<QListWidgetItem*> const& before)
{
    OldIndexList.resize(0); // keeps the capacity
    bool moved = before.size() != count();
    for (int row = 0; row < count(); ++row) {
        // By identity: operators of equal names are told apart.
        const qsizetype old = before.indexOf(item(row));
        OldIndexList.append(unsigned(old < 0 ? row : old));
        moved = moved || old != row;
    }
    return moved;
}

void _QListWidget::FillContextMenu(QMenu& menu, QListWidgetItem* item)
{
    if (item) {
        menu.addAction(item->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllActivateAct);
    if (item) {
        menu.addAction(m_pFilterAllToggleAct);
        menu.addAction(m_pFilterAllSingleAct);
    }
    menu.addAction(m_pFilterAllDeactivateAct);
    if (item) {
        menu.addSeparator();
        menu.addAction(m_pCopyAct);
        menu.addAction(m_pResetAct);
        menu.addSeparator();
        // The first row gets no top entry and the last no bottom entry; a lone row gets neither.
        const int r = row(item);
        const bool top = r > 0 && count() > 1;
        const bool bottom = r < count() - 1;
        if (top)
            menu.addAction(m_pTopAct);
        if (bottom)
            menu.addAction(m_pBottomAct);
        if (top || bottom)
            menu.addSeparator();
        menu.addAction(m_pRemoveAct);
    } else {
        menu.addSeparator();
    }
    menu.addAction(m_pRemoveAllAct);
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    FillContextMenu(menu, m_pContextItem);
    menu.exec(event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void _QListWidget::MoveContextItem(bool toTop)
{
    const QList<QListWidgetItem*> before = RowItems();
    {
        // The blocker mutes the list's own signals while the item is out, and its scope ends
        // before orderChanged(), which it would otherwise swallow.
        const QSignalBlocker block(this);
        takeItem(row(m_pContextItem));
        // count() is read after the removal: of four rows three are left, so index 3 appends.
        // takeItem() does not delete the item, and inserting it hands it back to the list.
        insertItem(toTop ? 0 : count(), m_pContextItem);
        setCurrentRow(toTop ? 0 : count() - 1);
    }
    if (RecordReorder(before))
        emit orderChanged();
}

void _QListWidget::contextClick()
{
    QObject* from = sender();
    // The item actions are only offered over a row of this list.
    const bool onItem = m_pContextItem && row(m_pContextItem) >= 0;
    if (from == m_pActivateAct && onItem)
        m_pContextItem->setData(Qt::CheckStateRole, Qt::Checked);
    else if (from == m_pDeactivateAct && onItem)
        m_pContextItem->setData(Qt::CheckStateRole, Qt::Unchecked);
    else if (from == m_pFilterAllActivateAct)
        emit contextFilterAllActivate();
    else if (from == m_pFilterAllToggleAct)
        emit contextFilterAllToggle();
    else if (from == m_pFilterAllSingleAct)
        emit contextFilterAllSingle();
    else if (from == m_pFilterAllDeactivateAct)
        emit contextFilterAllDeactivate();
    else if (from == m_pCopyAct && onItem)
        emit itemContextCopyClicked(m_pContextItem);
    else if (from == m_pResetAct && onItem)
        emit itemContextResetClicked(m_pContextItem);
    else if ((from == m_pTopAct || from == m_pBottomAct) && onItem)
        MoveContextItem(from == m_pTopAct);
    else if (from == m_pRemoveAct && onItem)
        emit itemContextRemoveClicked(m_pContextItem);
    else if (from == m_pRemoveAllAct)
        emit itemContextRemoveAllClicked();
}

void _QListWidget::dropEvent(QDropEvent* event)
{
    // The base class carries out the move, so the old order must be copied first; a drop that
    // leaves each row in place emits nothing.
    const QList<QListWidgetItem*> before = RowItems();
    QListWidget::dropEvent(event);
    if (RecordReorder(before))
        emit orderChanged();
}

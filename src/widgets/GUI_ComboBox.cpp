/*
 * Extends Qt's combo box by watching its list view as well as the box itself. Mouse releases in
 * the open list pass through eventFilter, which holds back right clicks, while the view's
 * context-menu signal leads to OnContextMenu and from there to a report with the row and the
 * screen position. An open flag shared by showPopup and hidePopup ties the closing report to an
 * earlier opening.
 */
#include "GUI_ComboBox.h"
#include "logcategories.h"

#include "ZT_Global.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QWheelEvent>

#include <iostream>

namespace GUI
{
CComboBox::CComboBox(QWidget* pParent, bool bIndexSignal) : QComboBox(pParent), m_bIndexSignal(bIndexSignal)
{
    // StrongFocus accepts the tab key and clicks but not the wheel. With WheelFocus, turning the
    // wheel over the box would focus it first, and the test in wheelEvent would then pass.
    setFocusPolicy(Qt::StrongFocus);
    // Mouse events in the list go to the view's viewport, so the filter has to sit there. Qt runs
    // the filter installed last first, which lets this one stop a release before earlier filters
    // see it.
    view()->viewport()->installEventFilter(this);
    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view(), &QWidget::customContextMenuRequested, this, &CComboBox::OnContextMenu);
    if (m_bIndexSignal)
        connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

void CComboBox::SetCurrentIndex(int iIndex, bool bSilent)
{
    if (bSilent)
        blockSignals(true);
    setCurrentIndex(iIndex);
    if (bSilent)
        blockSignals(false);
}

void CComboBox::SetCurrentIndexByData(QVariant const& data, bool bSilent)
{
    const int index = findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index != -1)
        SetCurrentIndex(index, bSilent);
}

bool CComboBox::IsItemSelectable(int iIndex) const
{
    if (!Helper::MathIsIndexValid(iIndex, count()))
        return false;
    // Without a QStandardItemModel, or without an item in that row, the entry counts as
    // unselectable, and NumSelectableItems leaves it out.
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    QStandardItem* item = standard ? standard->item(iIndex, 0) : nullptr;
    return item && item->isSelectable();
}

int CComboBox::NumSelectableItems() const
{
    int selectable = 0;
    for (int i = 0; i < count(); ++i)
        if (IsItemSelectable(i))
            ++selectable;
    return selectable;
}

void CComboBox::EnableEntry(int iIndex, bool bEnable)
{
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard || !Helper::MathIsIndexValid(iIndex, count()))
        return;
    QStandardItem* item = standard->itemFromIndex(standard->index(iIndex, modelColumn(), rootModelIndex()));
    if (!item || item->isSelectable() == bEnable)
        return;
    item->setSelectable(bEnable);
    repaint();
}

void CComboBox::showPopup()
{
    m_bListOpen = true;
    // Tells listeners which entry the list opens on; with no current entry the index is -1 and
    // nothing is sent.
    if (currentIndex() >= 0)
        emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    // hidePopup can be called while no list is open; the flag keeps such calls from being
    // reported.
    if (m_bListOpen)
        emit SigListClosed();
    m_bListOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::OnCurrentIndexChanged(int) {}

void CComboBox::OnContextMenu(QPoint const& rPos)
{
    const QModelIndex index = view()->indexAt(rPos);
    if (!index.isValid())
        return;
    zoInfo(lcWidgets).noquote().nospace() << "GUI::CComboBox::OnContextMenu() -> Index: " << index.row();
    emit SigContextMenu(index.row(), view()->mapToGlobal(rPos));
}

bool CComboBox::eventFilter(QObject* pObject, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        zoInfo(lcWidgets).noquote().nospace() << "GUI::CComboBox::eventFilter() -> MouseButtonRelease.";
        const Qt::MouseButton button = static_cast<QMouseEvent*>(e)->button();
        if (button == Qt::RightButton) {
            // A right click neither chooses an entry nor closes the list.
            zoInfo(lcWidgets).noquote().nospace() << "GUI::CComboBox::eventFilter() -> RightButton.";
            return true;
        }
        if (button == Qt::LeftButton)
            zoInfo(lcWidgets).noquote().nospace() << "GUI::CComboBox::eventFilter() -> LeftButton.";
    }
    return QComboBox::eventFilter(pObject, e);
}

void CComboBox::wheelEvent(QWheelEvent* e)
{
    if (hasFocus()) {
        zoInfo(lcWidgets).noquote().nospace() << "GUI::CComboBox::wheelEvent -> Proceed.";
        QComboBox::wheelEvent(e);
        return;
    }
    zoInfo(lcWidgets).noquote().nospace() << "GUI::CComboBox::wheelEvent -> Ignored.";
    e->ignore();
}
} // namespace GUI

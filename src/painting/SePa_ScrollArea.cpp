/*
 * Keeps the vertical scroll position over a disabling and re-enabling of the area. The position is
 * stored before disabling, put back after the switch, and dropped as soon as the scroll range
 * changes.
 */
#include "SePa_ScrollArea.h"
#include "logcategories.h"

#include "ZT_Global.h"

#include <QScrollBar>

#include <iostream>

CSePa_ScrollArea::CSePa_ScrollArea(QWidget* parent) : GUI::CScrollArea(parent, true)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

void CSePa_ScrollArea::setEnabled(bool bEnabled)
{
    // A repeated call with the same state must not overwrite the stored position.
    if (isEnabled() == bEnabled)
        return;
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ScrollArea::setEnabled(): " << (bEnabled ? 1 : 0);
    // Taken before the state changes, so that the restore below can undo a scroll movement caused
    // by the switch.
    if (!bEnabled)
        StoreVisibleRegion();
    QWidget::setEnabled(bEnabled);
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::StoreVisibleRegion() { m_iStoredScrollPos = verticalScrollBar()->value(); }

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ScrollArea::RestoreVisibleRegion()";
    QScrollBar* bar = verticalScrollBar();
    // A position outside the present range is skipped, since setValue() would clamp it to a
    // different place.
    if (!IsVisibleRegionAvailable() || !Helper::MathIsInRange(m_iStoredScrollPos, bar->minimum(), bar->maximum()) ||
        bar->value() == m_iStoredScrollPos)
        return;
    bar->setValue(m_iStoredScrollPos);
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored.";
}

void CSePa_ScrollArea::VerticalRangeChanged(int, int)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ScrollArea::VerticalRangeChanged()";
    // The content changed: the old position no longer means the same place.
    ClearVisibleRegion();
}

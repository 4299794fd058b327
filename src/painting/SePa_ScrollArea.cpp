#include "SePa_ScrollArea.h"

#include "ZT_Global.h"

#include <QScrollBar>

#include <iostream>

CSePa_ScrollArea::CSePa_ScrollArea(QWidget* parent) : GUI::CScrollArea(parent, true)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

void CSePa_ScrollArea::setEnabled(bool bEnabled)
{
    if (isEnabled() == bEnabled)
        return;
    std::cout << "CSePa_ScrollArea::setEnabled(): " << (bEnabled ? 1 : 0) << std::endl;
    if (!bEnabled)
        StoreVisibleRegion();
    QWidget::setEnabled(bEnabled);
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::StoreVisibleRegion() { m_iStoredScrollPos = verticalScrollBar()->value(); }

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    std::cout << "CSePa_ScrollArea::RestoreVisibleRegion()" << std::endl;
    QScrollBar* bar = verticalScrollBar();
    if (!IsVisibleRegionAvailable() || !Helper::MathIsInRange(m_iStoredScrollPos, bar->minimum(), bar->maximum()) ||
        bar->value() == m_iStoredScrollPos)
        return;
    bar->setValue(m_iStoredScrollPos);
    std::cout << "CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored." << std::endl;
}

void CSePa_ScrollArea::VerticalRangeChanged(int, int)
{
    std::cout << "CSePa_ScrollArea::VerticalRangeChanged()" << std::endl;
    // The content changed: the old position no longer means the same place.
    ClearVisibleRegion();
}

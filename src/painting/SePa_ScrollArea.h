// A scroll area that keeps its vertical position across being disabled and
// enabled again, unless its content changed height in between.
#pragma once

#include "GUI_ScrollArea.h"

class CSePa_ScrollArea : public GUI::CScrollArea
{
    Q_OBJECT

public:
    explicit CSePa_ScrollArea(QWidget* parent);

    // Hides QWidget::setEnabled: disabling remembers the position, every change restores it.
    void setEnabled(bool bEnabled);
    void StoreVisibleRegion();
    void ClearVisibleRegion() { m_iStoredScrollPos = -1; }
    bool IsVisibleRegionAvailable() const { return m_iStoredScrollPos >= 0; }
    void RestoreVisibleRegion();

public slots:
    void VerticalRangeChanged(int iMin, int iMax);

private:
    int m_iStoredScrollPos = -1;
};

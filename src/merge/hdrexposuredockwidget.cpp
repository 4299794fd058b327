#include "hdrexposuredockwidget.h"

#include "pendingslot.h"

HDRExposureDockWidget::HDRExposureDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool) { m_pShownSeries = series; }

CExposure* HDRExposureDockWidget::GetExposureByWeightColor(int) const { return nullptr; }

void HDRExposureDockWidget::AutoSelectWeightColors() { ZO_PENDING_SLOT(); }

void HDRExposureDockWidget::ClearAllWeightColors() { ZO_PENDING_SLOT(); }

void HDRExposureDockWidget::ScrollToCenter() { ZO_PENDING_SLOT(); }

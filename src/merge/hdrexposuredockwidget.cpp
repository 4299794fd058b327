#include "hdrexposuredockwidget.h"

HDRExposureDockWidget::HDRExposureDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool) { m_pShownSeries = series; }

CExposure* HDRExposureDockWidget::GetExposureByWeightColor(int) const { return nullptr; }

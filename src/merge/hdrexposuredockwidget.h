// The merge stage's exposure list dock.
#pragma once

#include "hdrdockwidget.h"

class CExposure;
class CExposureSeries;

class HDRExposureDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExposureDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void GetInfoText(QString&) override {}
    void UpdateDisplay(CExposureSeries* series, bool refreshRowsOnly);
    CExposure* GetExposureByWeightColor(int color) const;
    void resetLabelHighlights() {}
    // Gives the exposures the weight-painting colours red, green and blue / takes them away.
    void AutoSelectWeightColors();
    void ClearAllWeightColors();
    // Scrolls the list to the master exposure.
    void ScrollToCenter();

    CExposureSeries* m_pShownSeries = nullptr;

signals:
    void weightColorSelected();
};

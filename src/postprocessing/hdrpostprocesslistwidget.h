// The post-processing browser list: besides adding an operator, its context
// menu switches the operator categories the list shows.
#pragma once

#include "hdrtonemappinglistwidget.h"

class HDRPostProcessingDockWidget;

class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT
public:
    // `dock` (not owned) keeps the category switches the menu's icons show.
    HDRPostProcessListWidget(QWidget* parent, HDRPostProcessingDockWidget* dock);

    bool FillContextMenu(QMenu& menu, QListWidgetItem* item) override;

    HDRPostProcessingDockWidget* m_pDockWidget = nullptr;
    QAction* m_pFilterAllAct = nullptr;
    QAction* m_pFilterEnhanceAct = nullptr;
    QAction* m_pFilterGeometryAct = nullptr;
    QAction* m_pFilterExposureAct = nullptr;
    QAction* m_pFilterColorizeAct = nullptr;
    QAction* m_pFilterSmoothAct = nullptr;
    QAction* m_pFilterArtisticAct = nullptr;
    QAction* m_pFilterMaskAct = nullptr;
    QAction* m_pFilterPanoramaAct = nullptr;
    QAction* m_pFilterNoneAct = nullptr;

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

public slots:
    void contextClick() override;
};
